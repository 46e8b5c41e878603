# The settings values read at start, through the settings table.
if(TARGET lexorin_app_core)
  lexorin_fuzz_target(fuzz_settings_values ${CMAKE_CURRENT_LIST_DIR}/settings_values_fuzz.cpp lexorin_app_core)
  lexorin_warnings(fuzz_settings_values)
endif()
