# Runs the converter on one golden case and checks it byte for byte.
#
#   cmake -DROMAN=<program> -DINPUT=<case.in> -DEXPECTED=<case.out>
#         -DSTART=<start.out> -DWORK=<scratch dir> [-DLAUNCHER=<tool;args>]
#         -P RunDialogue.cmake
#
# The expected standard output is START (the self-test table and banner that
# every run prints) followed by EXPECTED. The exit status must be 0 and
# standard error empty. LAUNCHER, when given, runs the program under a tool
# such as valgrind, which must then stay silent and exit 0 too.
#
# INPUT may be the word "closed": the program then runs with its standard
# input closed. A case file may write {C*N} for N copies of the character C,
# so that long tokens and answers need not be spelt out; an input that does
# so must hold no NUL byte.
foreach(var ROMAN INPUT EXPECTED START WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunDialogue.cmake needs -D${var}=...")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK}")

# expand_repeats(<var>): replaces each {C*N} in the variable's value.
function(expand_repeats var)
  set(text "${${var}}")
  while(text MATCHES "{(.)\\*([0-9]+)}")
    string(REPEAT "${CMAKE_MATCH_1}" ${CMAKE_MATCH_2} run)
    string(REPLACE "${CMAKE_MATCH_0}" "${run}" text "${text}")
  endwhile()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

set(command ${LAUNCHER} "${ROMAN}")
set(input_option INPUT_FILE "${INPUT}")
if(INPUT STREQUAL "closed")
  set(command sh -c "exec \"$@\" <&-" sh ${command})
  set(input_option "")
else()
  file(STRINGS "${INPUT}" repeats REGEX "{.\\*[0-9]+}")
  if(repeats)
    file(READ "${INPUT}" input)
    expand_repeats(input)
    file(WRITE "${WORK}/stdin" "${input}")
    set(input_option INPUT_FILE "${WORK}/stdin")
  endif()
endif()

execute_process(
  COMMAND ${command}
  ${input_option}
  OUTPUT_FILE "${WORK}/stdout"
  ERROR_FILE "${WORK}/stderr"
  RESULT_VARIABLE status)

file(READ "${START}" start)
file(READ "${EXPECTED}" dialogue)
expand_repeats(dialogue)
file(WRITE "${WORK}/expected" "${start}${dialogue}")

set(failures "")
if(NOT status STREQUAL "0")
  string(APPEND failures "exit status ${status}, expected 0\n")
endif()
file(SIZE "${WORK}/stderr" stderr_size)
if(NOT stderr_size EQUAL 0)
  file(READ "${WORK}/stderr" stderr)
  string(APPEND failures "standard error is not empty:\n${stderr}\n")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/expected" "${WORK}/stdout"
  RESULT_VARIABLE differs)
if(differs)
  string(APPEND failures
    "standard output differs from the golden file; compare\n"
    "  ${WORK}/expected\n  ${WORK}/stdout\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
