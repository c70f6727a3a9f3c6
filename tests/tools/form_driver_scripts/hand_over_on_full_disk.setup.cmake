# An earlier hand-over, every path key in place, and the data folder on a
# disk with no byte free.
driver_earlier_hand_over(28)
driver_full_disk()
