# DLL.dll, the selection hook library, cross-built with the hook library
# (included by hooklib/windows_build.cmake, which links everything
# statically). It exports MouseProc and KeyboardProc only.
set(SELECTHOOK_SOURCES ${CMAKE_CURRENT_LIST_DIR})
add_library(SelectionHook SHARED
  ${SELECTHOOK_SOURCES}/selection_hook.cpp
  ${SELECTHOOK_SOURCES}/selection_copy.cpp
  ${SELECTHOOK_SOURCES}/clipboard_snapshot.cpp
  ${LEXORIN_ROOT}/hooklib/registry_helper.cpp
  ${SELECTHOOK_SOURCES}/DLL.def)
target_include_directories(SelectionHook PRIVATE ${LEXORIN_ROOT})
target_compile_definitions(SelectionHook PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(SelectionHook PRIVATE user32 advapi32)
set_target_properties(SelectionHook PROPERTIES PREFIX "" OUTPUT_NAME DLL)
lexorin_warnings(SelectionHook)
