# An earlier hand-over in the hand-over file and the settings section, and
# every path key in place, so that start-up writes nothing.
driver_fixture(random "${DATA_FOLDER}/Einseil1.dat" 714 21)
driver_settings_file("[Seildatei]
Seildatenbanknamepluspfad=/opt/zelvik/zelvik60
Einseil1_dat=${DATA_FOLDER}/Einseil1.dat
Seildatenbankaccess=${DATA_FOLDER}/seildat60.mdb
[Seildaten]
Bezeichnung1=Hawk
Normjahr=1999
")
