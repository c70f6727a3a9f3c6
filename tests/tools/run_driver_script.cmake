# Runs one driver script in its own folders and compares its output byte for byte; the
# run's own folder stands in it as "<work>".
#
# Beside NAME.script stands NAME.expected, its output, and what the script needs:
#   a first line "# sample database"  the starter database in the data folder, as an
#                                    installation leaves it; "# sample databases" also puts
#                                    a second one, "second.mdb", into the working folder
#   NAME.user-settings.ini           the program's per-user store, as earlier runs leave it
#   NAME.flb_8261.ini                the settings file in the data folder
#   NAME.open.dat                    the password file the run must leave, byte for byte
#   NAME.setup.cmake                 prepares the folders further with the functions below,
#       as it is read. When it sets DRIVER_CASES to a list of names instead, the script runs
#       once per case, each in fresh folders prepared by its function prepare_driver_case(CASE),
#       and "=== case CASE" stands before the output of each run. After every run of a script
#       with a setup file
#       the output names each file of the data and settings folders that the run added,
#       changed or removed ("=== changed data/Zelvik V.6.1/flb_8261.ini"), or says
#       "=== no file changed".
#
# Functions for a setup file; DATA_FOLDER is the program's data folder "Zelvik V.6.1",
# which only they make:
#   driver_data_folder()           the data folder, empty
#   driver_sample_database(NAME)   the starter database as DATA_FOLDER/NAME
#   driver_settings_file(TEXT)     the settings file flb_8261.ini holding TEXT
#   driver_user_settings(TEXT)     the per-user store holding TEXT
#   driver_fixture(ARGS...)        driver-fixture: random, overwrite or sql on a file, for
#                                  damaged and foreign files made at test time
#   driver_earlier_hand_over(SEED) an earlier hand-over: a hand-over file of random bytes and
#                                  a settings file with its section and every path key
#                                  in place, so that start-up writes nothing
#   driver_full_disk()             the run finds the data folder, with its files, on a full
#                                  disk (full_disk/run_on_full_disk.sh); where the machine
#                                  cannot mount one the test is skipped with the reason

cmake_minimum_required(VERSION 3.21)

set(FULL_DISK_RUNNER "${CMAKE_CURRENT_LIST_DIR}/full_disk/run_on_full_disk.sh")
set(DRIVER_WRAPPER "")

function(driver_data_folder)
  file(MAKE_DIRECTORY "${DATA_FOLDER}")
endfunction()

function(make_sample_database path)
  execute_process(COMMAND ${INITDB} "${path}" OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "zelvik60-initdb failed: ${result}")
  endif()
endfunction()

function(driver_sample_database name)
  driver_data_folder()
  make_sample_database("${DATA_FOLDER}/${name}")
endfunction()

function(driver_settings_file text)
  driver_data_folder()
  file(WRITE "${DATA_FOLDER}/flb_8261.ini" "${text}")
endfunction()

function(driver_user_settings text)
  file(WRITE "${CASE_WORK}/config/zelvik60/user-settings.ini" "${text}")
endfunction()

function(driver_earlier_hand_over seed)
  driver_fixture(random "${DATA_FOLDER}/Einseil1.dat" 714 ${seed})
  driver_settings_file("[Seildatei]
Seildatenbanknamepluspfad=/opt/zelvik/zelvik60
Einseil1_dat=${DATA_FOLDER}/Einseil1.dat
Seildatenbankaccess=${DATA_FOLDER}/seildat60.mdb
[Seildaten]
Bezeichnung1=Hawk
Normjahr=1999
")
endfunction()

function(driver_full_disk)
  set(DRIVER_WRAPPER bash "${FULL_DISK_RUNNER}" "${DATA_FOLDER}" PARENT_SCOPE)
endfunction()

function(driver_fixture)
  execute_process(COMMAND ${FIXTURE} ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "driver-fixture ${ARGN} failed: ${result}\n${errors}")
  endif()
endfunction()

# "PATH|SHA256" of every file in the data and settings folders. The writers'
# lock files (".NAME.lock", empty, kept beside each file written) hold no data.
function(snapshot_files out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CASE_WORK}"
    "${CASE_WORK}/data/*" "${CASE_WORK}/config/*")
  set(entries "")
  foreach(path IN LISTS files)
    get_filename_component(name "${path}" NAME)
    if(name MATCHES "^\\..+\\.lock$")
      file(SIZE "${CASE_WORK}/${path}" size)
      if(size EQUAL 0)
        continue()
      endif()
    endif()
    file(SHA256 "${CASE_WORK}/${path}" hash)
    list(APPEND entries "${path}|${hash}")
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# One line for each file that was added, changed or removed between two snapshots.
function(file_changes before after out)
  set(lines "")
  set(before_paths "")
  foreach(entry IN LISTS before)
    string(REGEX REPLACE "[|][0-9a-f]+$" "" path "${entry}")
    list(APPEND before_paths "${path}")
    if("${entry}" IN_LIST after)
      continue()
    endif()
    set(kind removed)
    foreach(other IN LISTS after)
      string(REGEX REPLACE "[|][0-9a-f]+$" "" other_path "${other}")
      if(other_path STREQUAL path)
        set(kind changed)
      endif()
    endforeach()
    list(APPEND lines "=== ${kind} ${path}")
  endforeach()
  foreach(entry IN LISTS after)
    string(REGEX REPLACE "[|][0-9a-f]+$" "" path "${entry}")
    if(NOT "${path}" IN_LIST before_paths)
      list(APPEND lines "=== added ${path}")
    endif()
  endforeach()
  if(NOT lines)
    set(lines "=== no file changed")
  endif()
  list(SORT lines)
  list(JOIN lines "\n" text)
  set(${out} "${text}\n" PARENT_SCOPE)
endfunction()

function(prepare_folders)
  file(REMOVE_RECURSE "${CASE_WORK}")
  file(MAKE_DIRECTORY "${CASE_WORK}/data" "${CASE_WORK}/config" "${CASE_WORK}/home")
  file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
  if(first_line MATCHES "^# sample database")
    driver_sample_database(seildat60.mdb)
  endif()
  if(first_line MATCHES "^# sample databases")
    make_sample_database("${CASE_WORK}/second.mdb")
  endif()
  string(REGEX REPLACE "\\.script$" ".flb_8261.ini" settings_file ${SCRIPT})
  if(EXISTS ${settings_file})
    driver_data_folder()
    file(COPY_FILE ${settings_file} "${DATA_FOLDER}/flb_8261.ini")
  endif()
  string(REGEX REPLACE "\\.script$" ".user-settings.ini" user_settings ${SCRIPT})
  if(EXISTS ${user_settings})
    file(MAKE_DIRECTORY "${CASE_WORK}/config/zelvik60")
    file(COPY_FILE ${user_settings} "${CASE_WORK}/config/zelvik60/user-settings.ini")
  endif()
endfunction()

function(run_driver out)
  set(ENV{XDG_DATA_HOME} "${CASE_WORK}/data")
  set(ENV{XDG_CONFIG_HOME} "${CASE_WORK}/config")
  set(ENV{HOME} "${CASE_WORK}/home")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  # The script's output does not follow the machine's locale (decimal separator, texts).
  set(ENV{LC_ALL} C.UTF-8)
  unset(ENV{LANG})
  unset(ENV{LANGUAGE})
  # No script sees the machine's print service, not even through "system printers".
  set(ENV{CUPS_SERVER} "${CASE_WORK}/no-print-service")
  execute_process(COMMAND ${DRIVER_WRAPPER} ${DRIVER}
    INPUT_FILE ${SCRIPT}
    WORKING_DIRECTORY "${CASE_WORK}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(DRIVER_WRAPPER AND result EQUAL 77)
    message(FATAL_ERROR "driver script skipped: ${output}")
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "form-driver exited with ${result}\n${errors}")
  endif()
  # The run's own folder differs from machine to machine: "<work>" stands for it.
  string(REPLACE "${CASE_WORK}" "<work>" output "${output}")
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Runs the script in the prepared folders and gives its output, with the file report when asked.
function(run_case out report)
  snapshot_files(before)
  run_driver(output)
  if(report)
    snapshot_files(after)
    file_changes("${before}" "${after}" changes)
    string(APPEND output "${changes}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(CASE_WORK "${WORK}")
set(DATA_FOLDER "${CASE_WORK}/data/Zelvik V.6.1")
prepare_folders()
string(REGEX REPLACE "\\.script$" ".setup.cmake" setup ${SCRIPT})
set(DRIVER_CASES "")
set(with_report FALSE)
if(EXISTS ${setup})
  # Without cases the setup file prepares the folders as it is read.
  include(${setup})
  set(with_report TRUE)
endif()

if(DRIVER_CASES)
  file(REMOVE_RECURSE "${WORK}")
  set(actual "")
  foreach(case IN LISTS DRIVER_CASES)
    set(CASE_WORK "${WORK}/${case}")
    set(DATA_FOLDER "${CASE_WORK}/data/Zelvik V.6.1")
    prepare_folders()
    prepare_driver_case(${case})
    run_case(output ${with_report})
    string(APPEND actual "=== case ${case}\n${output}")
  endforeach()
else()
  run_case(actual ${with_report})
endif()

file(WRITE "${WORK}/actual.txt" "${actual}")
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
  execute_process(COMMAND diff -u ${EXPECTED} "${WORK}/actual.txt" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${difference}")
endif()
