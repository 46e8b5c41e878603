# Speech: time from Speak to the first sample, the GUI thread's time in a
# speech call, synthesis speed as a multiple of real time.
add_executable(lexorin_bench_speech ${CMAKE_CURRENT_LIST_DIR}/speech_bench.cpp)
target_link_libraries(lexorin_bench_speech PRIVATE lexorin_speech_core)
lexorin_warnings(lexorin_bench_speech)
