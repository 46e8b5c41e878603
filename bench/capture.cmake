# Capture on X11: from the Shift key's X event to both entries shown, for a
# word and for a 2,000-character selection, against the same look-up typed
# into the input box. Run it on an X server (see the file's head).
if(LEXORIN_GUI)
  add_executable(lexorin_bench_capture ${CMAKE_CURRENT_LIST_DIR}/capture_bench.cpp)
  target_link_libraries(lexorin_bench_capture PRIVATE lexorin_app benchmark::benchmark)
  lexorin_warnings(lexorin_bench_capture)
endif()
