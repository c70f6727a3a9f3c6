# Runs one driver script in its own folders and compares its output byte for byte.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/config ${WORK}/home)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{HOME} ${WORK}/home)
set(ENV{QT_QPA_PLATFORM} offscreen)
# A script whose first line begins "# sample database" finds the starter
# database in the data folder, as an installation leaves it.
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line MATCHES "^# sample database")
  file(MAKE_DIRECTORY "${WORK}/data/Zelvik V.6.1")
  execute_process(COMMAND ${INITDB} "${WORK}/data/Zelvik V.6.1/seildat60.mdb"
    OUTPUT_QUIET RESULT_VARIABLE initdb_result)
  if(NOT initdb_result EQUAL 0)
    message(FATAL_ERROR "zelvik60-initdb failed: ${initdb_result}")
  endif()
endif()
# "# sample databases" also puts a second starter database, "second.mdb",
# into the working folder, for switching the program to another file.
if(first_line MATCHES "^# sample databases")
  execute_process(COMMAND ${INITDB} "${WORK}/second.mdb"
    OUTPUT_QUIET RESULT_VARIABLE initdb_result)
  if(NOT initdb_result EQUAL 0)
    message(FATAL_ERROR "zelvik60-initdb failed: ${initdb_result}")
  endif()
endif()
# A settings file prepared beside the script goes into the data folder.
string(REGEX REPLACE "\\.script$" ".flb_8261.ini" settings_file ${SCRIPT})
if(EXISTS ${settings_file})
  file(MAKE_DIRECTORY "${WORK}/data/Zelvik V.6.1")
  file(COPY_FILE ${settings_file} "${WORK}/data/Zelvik V.6.1/flb_8261.ini")
endif()
# A store prepared for the program, as a user's earlier runs leave it.
string(REGEX REPLACE "\\.script$" ".user-settings.ini" user_settings ${SCRIPT})
if(EXISTS ${user_settings})
  file(MAKE_DIRECTORY ${WORK}/config/zelvik60)
  file(COPY_FILE ${user_settings} ${WORK}/config/zelvik60/user-settings.ini)
endif()
execute_process(COMMAND ${DRIVER}
  INPUT_FILE ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
file(WRITE ${WORK}/actual.txt "${actual}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "form-driver exited with ${result}\n${errors}")
endif()
# A .open.dat beside the script is the password file the run must leave, byte for byte.
string(REGEX REPLACE "\\.script$" ".open.dat" expected_password_file ${SCRIPT})
if(EXISTS ${expected_password_file})
  set(password_file "${WORK}/data/Zelvik V.6.1/open.dat")
  if(NOT EXISTS "${password_file}")
    message(FATAL_ERROR "the run left no password file")
  endif()
  file(READ ${expected_password_file} expected_password HEX)
  file(READ "${password_file}" actual_password HEX)
  if(NOT actual_password STREQUAL expected_password)
    message(FATAL_ERROR "password file differs: expected ${expected_password}, found ${actual_password}")
  endif()
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual.txt OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${difference}")
endif()
