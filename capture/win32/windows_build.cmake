# The main program's Windows capture side as a static library, cross-built
# with the hook library (included by hooklib/windows_build.cmake) so that it
# is tested under Wine against the real GlanceHook.dll and DLL.dll.
set(CAPTURE_WIN32_SOURCES ${CMAKE_CURRENT_LIST_DIR})
add_library(capture_win32 STATIC
  ${CAPTURE_WIN32_SOURCES}/received_record.cpp
  ${CAPTURE_WIN32_SOURCES}/capture_mode_switch.cpp
  ${CAPTURE_WIN32_SOURCES}/registry_helper.cpp
  ${CAPTURE_WIN32_SOURCES}/hook_slots.cpp
  ${CAPTURE_WIN32_SOURCES}/capture_receiver.cpp)
target_include_directories(capture_win32 PUBLIC ${LEXORIN_ROOT})
target_compile_definitions(capture_win32 PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(capture_win32 PUBLIC user32 advapi32)
lexorin_warnings(capture_win32)
