# The Dictionary window on large dictionaries: activating a group and one
# keystroke in the Russian input box.
if(LEXORIN_GUI)
  add_executable(lexorin_bench_window ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
  target_link_libraries(lexorin_bench_window PRIVATE lexorin_app benchmark::benchmark)
  lexorin_warnings(lexorin_bench_window)
endif()
# The window on real dictionaries given on the command line (WordNet, GCIDE,
# 1,000,000 headwords): start-up to first paint and a keystroke; see
# bench/real_data_figures.sh.
if(LEXORIN_GUI)
  add_executable(lexorin_bench_real_data_window ${CMAKE_CURRENT_LIST_DIR}/real_data_window_bench.cpp)
  target_link_libraries(lexorin_bench_real_data_window PRIVATE lexorin_app benchmark::benchmark)
  lexorin_warnings(lexorin_bench_real_data_window)
endif()
