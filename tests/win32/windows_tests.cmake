# The Windows test programs of the main program's capture side and of
# DLL.dll, console programs that the Linux build runs under Wine. Included by
# hooklib/windows_build.cmake after the hook library's own test programs,
# whose support library (doctest, test windows) they share.
set(WIN32_TESTS ${CMAKE_CURRENT_LIST_DIR})

add_library(capture_win32_test_support STATIC ${WIN32_TESTS}/recording_sink.cpp ${WIN32_TESTS}/child_program.cpp)
target_compile_definitions(capture_win32_test_support PRIVATE LEXORIN_XDOTOOL="${LEXORIN_XDOTOOL}")
target_link_libraries(capture_win32_test_support PUBLIC hooklib_test_support capture_win32)
lexorin_warnings(capture_win32_test_support)

# The test receiver: class "TMainForm", title "Lexorin", a look-up that reports.
add_executable(lexorin_capture_receiver ${WIN32_TESTS}/receiver_program.cpp ${WIN32_TESTS}/recording_sink.cpp)
target_link_libraries(lexorin_capture_receiver PRIVATE capture_win32)
lexorin_warnings(lexorin_capture_receiver)

add_executable(capture_selection_target ${WIN32_TESTS}/selection_target.cpp)
target_link_libraries(capture_selection_target PRIVATE user32 gdi32)
lexorin_warnings(capture_selection_target)

add_executable(capture_hostile_sender ${WIN32_TESTS}/hostile_sender.cpp)
target_include_directories(capture_hostile_sender PRIVATE ${LEXORIN_ROOT})
target_link_libraries(capture_hostile_sender PRIVATE user32)
lexorin_warnings(capture_hostile_sender)

hooklib_test_program(capture_win32_unit_test ${WIN32_TESTS}/unit_test.cpp)
target_link_libraries(capture_win32_unit_test PRIVATE capture_win32_test_support)
add_dependencies(capture_win32_unit_test GlanceHook SelectionHook)

hooklib_test_program(capture_win32_chain_test ${WIN32_TESTS}/chain_test.cpp)
target_link_libraries(capture_win32_chain_test PRIVATE capture_win32_test_support)
add_dependencies(capture_win32_chain_test GlanceHook SelectionHook hooklib_glance_target lexorin_capture_receiver
                 capture_selection_target capture_hostile_sender)
