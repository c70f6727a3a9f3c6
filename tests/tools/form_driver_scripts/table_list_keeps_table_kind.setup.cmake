# 64 copies of the sample's conductor table beside it: 63 tables on the chooser's
# buttons, the last two in the list of further tables.
foreach(number RANGE 1 64)
  string(LENGTH "${number}" digits)
  if(digits EQUAL 1)
    set(number "0${number}")
  endif()
  driver_fixture(sql "${DATA_FOLDER}/seildat60.mdb"
    "CREATE TABLE \"ZUSATZ ${number}\" AS SELECT * FROM \"AL1-ST1A EN 50182\"")
endforeach()
