# The word under the pointer: words read correctly and the time per word,
# through the accessibility tree (a GTK window) and through recognition (a
# plain X client), per script and font size. Runs in a private desktop
# session: bench/pointer_word_figures.sh.
add_executable(lexorin_bench_pointer_word ${CMAKE_CURRENT_LIST_DIR}/pointer_word_bench.cpp
               ${PROJECT_SOURCE_DIR}/tests/capture/pointer/fixture_window.cpp)
target_link_libraries(lexorin_bench_pointer_word PRIVATE lexorin_pointer_word)
target_compile_definitions(lexorin_bench_pointer_word PRIVATE
  LEXORIN_GTK_FIXTURE="${PROJECT_SOURCE_DIR}/tests/capture/pointer/gtk_text_window.py")
lexorin_warnings(lexorin_bench_pointer_word)
