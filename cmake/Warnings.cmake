# roman_enable_warnings(<target>): the project's warning set, kept private to
# the target so that nothing leaks into the builds of projects that link it.
function(roman_enable_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${ROMAN_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
