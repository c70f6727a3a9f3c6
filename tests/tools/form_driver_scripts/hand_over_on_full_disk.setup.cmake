# An earlier hand-over in the hand-over file and the settings section, every
# path key in place, and the data folder on a disk with no byte free.
driver_fixture(random "${DATA_FOLDER}/Einseil1.dat" 714 28)
driver_settings_file("[Seildatei]
Seildatenbanknamepluspfad=/opt/zelvik/zelvik60
Einseil1_dat=${DATA_FOLDER}/Einseil1.dat
Seildatenbankaccess=${DATA_FOLDER}/seildat60.mdb
[Seildaten]
Bezeichnung1=Hawk
Normjahr=1999
")
driver_full_disk()
