# The warning set every target of ours builds with: lexorin_warnings(target)
# for a program or library; tests get it through lexorin_test_support.
set(LEXORIN_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
function(lexorin_warnings target)
  target_compile_options(${target} PRIVATE ${LEXORIN_WARNING_FLAGS})
endfunction()
