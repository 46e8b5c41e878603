# The Wine tests of the main program's capture side and of DLL.dll, in the
# hook library's Wine prefix (included by hooklib/wine_tests.cmake, which
# defines the runner, the prefix fixture and the Windows build folder).
foreach(test_name capture_win32_unit capture_win32_chain)
  add_test(NAME ${test_name} COMMAND ${wine_runner} ${windows_bin}/${test_name}_test.exe)
endforeach()
set_tests_properties(capture_win32_unit capture_win32_chain PROPERTIES
  FIXTURES_REQUIRED hooklib_wine_prefix
  ENVIRONMENT "${wine_environment}"
  RESOURCE_LOCK hooklib_wine_prefix
  TIMEOUT 300
  LABELS wine)

add_test(NAME selecthook_binary_interface
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${LEXORIN_MINGW_OBJDUMP} -DLIBRARY=${windows_bin}/DLL.dll
          "-DEXPORTS=KeyboardProc;MouseProc" -P ${LEXORIN_HOOKLIB_TEST_SOURCES}/check_binary_interface.cmake)
set_tests_properties(selecthook_binary_interface PROPERTIES LABELS wine)
