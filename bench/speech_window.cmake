# Speech in the Dictionary window: the GUI thread's time in Speak word and
# Speak paragraph with espeak-ng, against the same commands with no voices.
if(LEXORIN_GUI)
  add_executable(lexorin_bench_speech_window ${CMAKE_CURRENT_LIST_DIR}/speech_window_bench.cpp)
  target_link_libraries(lexorin_bench_speech_window PRIVATE lexorin_app lexorin_speech_ui benchmark::benchmark)
  lexorin_warnings(lexorin_bench_speech_window)
endif()
