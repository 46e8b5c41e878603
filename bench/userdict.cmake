# Save word into an editable dictionary of 100,000 entries, with and without
# flushing to the disk (what the crash safety costs).
add_executable(lexorin_bench_userdict ${CMAKE_CURRENT_LIST_DIR}/userdict_bench.cpp)
target_link_libraries(lexorin_bench_userdict PRIVATE lexorin_userdict_core benchmark::benchmark)
lexorin_warnings(lexorin_bench_userdict)
