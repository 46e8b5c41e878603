# The capture record as the Windows receiver gets it from any process.
lexorin_fuzz_target(fuzz_capture_record ${CMAKE_CURRENT_LIST_DIR}/capture_record_fuzz.cpp lexorin_capture_win32_core)
lexorin_warnings(fuzz_capture_record)
