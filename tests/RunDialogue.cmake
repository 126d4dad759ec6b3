# Runs the converter on one golden case and checks it byte for byte.
#
#   cmake -DROMAN=<program> -DINPUT=<case.in> -DEXPECTED=<case.out>
#         -DSTART=<start.out> -DWORK=<scratch dir> -P RunDialogue.cmake
#
# The expected standard output is START (the self-test table and banner that
# every run prints) followed by EXPECTED. The exit status must be 0 and
# standard error empty.
foreach(var ROMAN INPUT EXPECTED START WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunDialogue.cmake needs -D${var}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${ROMAN}"
  INPUT_FILE "${INPUT}"
  OUTPUT_FILE "${WORK}/stdout"
  ERROR_FILE "${WORK}/stderr"
  RESULT_VARIABLE status)

file(READ "${START}" start)
file(READ "${EXPECTED}" dialogue)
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
