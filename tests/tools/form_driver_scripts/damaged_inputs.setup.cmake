# One case a damaged setting or database file; every other file as a first
# start leaves it. The per-user store asks for the language dialog, so that
# each case starts the same way.
set(DRIVER_CASES
  langid_no_number
  langid_beyond_16_bits
  langid_1e308
  langid_print_no_number
  langid_print_beyond_16_bits
  showdialog_unreadable
  search_option_beyond_16_bits
  full_screen_beyond_16_bits
  preview_1e308
  table_kind_beyond_16_bits
  table_kind_3
  table_kind_minus_1
  settings_file_of_random_bytes
  address_line_of_200000_characters
  database_of_random_bytes
  database_of_zero_bytes
  database_with_damaged_schema
  database_with_damaged_table
  table_lacking_a_key_column
  table_lacking_its_sort_column
  table_with_a_rowid_column)

set(sample_table "\"AL1-ST1A EN 50182\"")

function(prepare_driver_case case)
  set(database "${DATA_FOLDER}/seildat60.mdb")
  if(case MATCHES "^database_")
    driver_data_folder()
  else()
    driver_sample_database(seildat60.mdb)
  endif()

  if(case STREQUAL "langid_no_number")
    driver_user_settings("[MultiLang]\nLangId=abc\n")
  elseif(case STREQUAL "langid_beyond_16_bits")
    driver_user_settings("[MultiLang]\nLangId=70000\n")
  elseif(case STREQUAL "langid_1e308")
    driver_user_settings("[MultiLang]\nLangId=1e308\n")
  elseif(case STREQUAL "langid_print_no_number")
    driver_user_settings("[MultiLang]\nLangId_print=abc\n")
  elseif(case STREQUAL "langid_print_beyond_16_bits")
    driver_user_settings("[MultiLang]\nLangId_print=70000\n")
  elseif(case STREQUAL "showdialog_unreadable")
    driver_user_settings("[MultiLang]\nShowDialog=vielleicht\n")
  elseif(case STREQUAL "search_option_beyond_16_bits")
    driver_settings_file("[Seildatei]\nSuchoption=70000\n")
  elseif(case STREQUAL "full_screen_beyond_16_bits")
    driver_settings_file("[Seildatei]\nVollbildmodus=40000\n")
  elseif(case STREQUAL "preview_1e308")
    driver_settings_file("[Plendor]\nDruckvorschau=1e308\n")
  elseif(case STREQUAL "table_kind_beyond_16_bits")
    driver_settings_file("[Plendor]\nShow_conductor_or_TBB_Tables=99999999999\n")
  elseif(case STREQUAL "table_kind_3")
    driver_settings_file("[Plendor]\nShow_conductor_or_TBB_Tables=3\n")
  elseif(case STREQUAL "table_kind_minus_1")
    driver_settings_file("[Plendor]\nShow_conductor_or_TBB_Tables=-1\n")
  elseif(case STREQUAL "settings_file_of_random_bytes")
    driver_fixture(random "${DATA_FOLDER}/flb_8261.ini" 4096 11)
  elseif(case STREQUAL "address_line_of_200000_characters")
    string(REPEAT "Kabelwerk " 20000 address)
    driver_settings_file("[Seildatei]\nFirmenadresse1=${address}\n")
  elseif(case STREQUAL "database_of_random_bytes")
    driver_fixture(random "${database}" 4096 12)
  elseif(case STREQUAL "database_of_zero_bytes")
    file(TOUCH "${database}")
  elseif(case STREQUAL "database_with_damaged_schema")
    driver_sample_database(seildat60.mdb)
    driver_fixture(overwrite "${database}" 100 3996 13)
  elseif(case STREQUAL "database_with_damaged_table")
    driver_sample_database(seildat60.mdb)
    driver_fixture(overwrite "${database}" 4096 4096 14)
  elseif(case STREQUAL "table_lacking_a_key_column")
    # Listed first by its name, were it listed at all.
    driver_fixture(sql "${database}" "CREATE TABLE \"AAA OHNE NORMJAHR\" AS SELECT * FROM ${sample_table}")
    driver_fixture(sql "${database}" "ALTER TABLE \"AAA OHNE NORMJAHR\" RENAME COLUMN Normjahr TO Jahr")
  elseif(case STREQUAL "table_lacking_its_sort_column")
    driver_fixture(sql "${database}" "CREATE TABLE \"AAA OHNE QUERSCHNITT\" AS SELECT * FROM ${sample_table}")
    driver_fixture(sql "${database}" "ALTER TABLE \"AAA OHNE QUERSCHNITT\" RENAME COLUMN Seilquerschnitt TO Querschnitt")
  elseif(case STREQUAL "table_with_a_rowid_column")
    driver_fixture(sql "${database}" "ALTER TABLE ${sample_table} ADD COLUMN rowid TEXT")
    driver_fixture(sql "${database}" "UPDATE ${sample_table} SET rowid = 'fremd'")
  endif()
endfunction()
