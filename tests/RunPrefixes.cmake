# Feeds the converter every prefix of a dialogue transcript, cut at each
# byte, and checks that every run still ends with the farewell line, exit
# status 0 and an empty standard error.
#
#   cmake -DROMAN=<program> -DINPUT=<transcript> -DWORK=<scratch dir>
#         [-DLAUNCHER=<tool;args>] -P RunPrefixes.cmake
#
# LAUNCHER, when given, runs the program under a tool such as an emulator.
#
# The transcript must hold no NUL byte.
foreach(var ROMAN INPUT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunPrefixes.cmake needs -D${var}=...")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "\\;" ";" launcher "${LAUNCHER}")

set(farewell "Thank you, please come again!\n")
string(LENGTH "${farewell}" farewell_length)
file(SIZE "${INPUT}" input_size)
set(failures "")
foreach(length RANGE 0 ${input_size})
  if(length EQUAL 0)
    set(prefix "")
  else()
    file(READ "${INPUT}" prefix LIMIT ${length})
  endif()
  file(WRITE "${WORK}/stdin" "${prefix}")
  execute_process(
    COMMAND ${launcher} "${ROMAN}"
    INPUT_FILE "${WORK}/stdin"
    OUTPUT_VARIABLE stdout
    ERROR_VARIABLE stderr
    RESULT_VARIABLE status)
  string(LENGTH "${stdout}" stdout_length)
  math(EXPR tail_start "${stdout_length} - ${farewell_length}")
  if(tail_start LESS 0)
    set(tail "")
  else()
    string(SUBSTRING "${stdout}" ${tail_start} -1 tail)
  endif()
  if(NOT status STREQUAL "0" OR NOT stderr STREQUAL "" OR NOT tail STREQUAL farewell)
    string(APPEND failures "prefix of ${length} bytes: status ${status}, "
      "stderr '${stderr}', output ends '${tail}'\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
