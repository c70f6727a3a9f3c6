# An earlier hand-over, and every path key in place, so that start-up writes nothing.
driver_earlier_hand_over(21)
