# German at a first start; English as an earlier run chose it, the dialog still asked for.
set(DRIVER_CASES german english)

function(prepare_driver_case case)
  if(case STREQUAL "english")
    driver_user_settings("[MultiLang]\nLangId=2\nShowDialog=-1\n")
  endif()
endfunction()
