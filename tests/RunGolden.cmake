# Runs a program on one golden case and checks it byte for byte: standard
# output, standard error and the exit status.
#
#   cmake -DPROGRAM=<program> -DWORK=<scratch dir>
#         [-DARGS=<file, one argument a line>]
#         [-DINPUT=<file>|closed|directory|endless:<line>|piped:<file>]
#         [-DOUTPUT=captured|full|closed|early-reader] [-DIGNORE_SIGPIPE=ON]
#         [-DPREFIX=<file>] [-DEXPECTED=<file>] [-DEXPECTED_ERR=<file>]
#         [-DEXPECTED_STATUS=<n>] [-DLAUNCHER=<tool;args>] [-DANY_REASON=ON]
#         -P RunGolden.cmake
#
# Standard input is a file (default /dev/null), closed, a directory,
# `endless:LINE`, the line repeated for ever (yes LINE), or `piped:FILE`,
# the file through a pipe (cat FILE |). Standard output is
# captured and must be PREFIX followed by EXPECTED; or it is /dev/full,
# closed, or a pipe whose reader leaves after 64 bytes, and is then not
# compared. Standard error must equal EXPECTED_ERR (empty when not given) and
# the status EXPECTED_STATUS (0 when not given); a death by signal N counts
# as status 128+N, as in the shell. LAUNCHER, when given, runs the program
# under a tool such as valgrind, which must then stay silent too. With
# ANY_REASON, a line of standard error "PROGRAM: read error: REASON" (or
# write error) matches whatever the system's REASON, which differs between
# C runtimes.
#
# ARGS holds one argument a line, each exactly as it stands: an empty line
# is an empty argument.
#
# A case file, the arguments included, may write {C*N} for N copies of C,
# a character (UTF-8 or ASCII) or a few, so that long tokens and answers
# need not be spelt out; an input that does so must hold no NUL byte.
#
# With the environment variable ROMAN_UPDATE_GOLDEN set, the case is not
# checked: EXPECTED and EXPECTED_ERR (when given) are rewritten from what the
# program printed, unless they use {C*N}.
# A script run with -P starts with every policy unset, where if() looks up
# a quoted word as a variable too: "EXPECTED" would become the expected
# file's path, and an update would take file(READ)'s way, which drops CR and
# stops at NUL, instead of copying the output.
cmake_minimum_required(VERSION 3.25)
foreach(var PROGRAM WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunGolden.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT DEFINED INPUT)
  set(INPUT /dev/null)
endif()
if(NOT DEFINED OUTPUT)
  set(OUTPUT captured)
endif()
if(NOT DEFINED EXPECTED_STATUS)
  set(EXPECTED_STATUS 0)
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# expand_repeats(<var>): replaces each {C*N} in the variable's value.
function(expand_repeats var)
  set(text "${${var}}")
  while(text MATCHES "{([^*{}]+)\\*([0-9]+)}")
    string(REPEAT "${CMAKE_MATCH_1}" ${CMAKE_MATCH_2} run)
    string(REPLACE "${CMAKE_MATCH_0}" "${run}" text "${text}")
  endwhile()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# uses_repeats(<var> <file>): whether the file holds a {C*N}. (file(STRINGS)
# would not see one of a character beyond ASCII.)
function(uses_repeats var file)
  file(READ "${file}" text)
  if(text MATCHES "{[^*{}]+\\*[0-9]+}")
    set(${var} TRUE PARENT_SCOPE)
  else()
    set(${var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# read_golden(<var> <file>): the file's expanded text, empty for no file.
function(read_golden var file)
  set(text "")
  if(file)
    file(READ "${file}" text)
    expand_repeats(text)
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The launcher arrives with its list separators escaped, as add_test needs.
string(REPLACE "\\;" ";" launcher "${LAUNCHER}")
# The arguments, one a line, go to the shell in a file of their own, which
# it reads line by line: a CMake list would drop the empty ones.
set(arguments_file "")
if(ARGS)
  read_golden(arguments "${ARGS}")
  set(arguments_file "${WORK}/args")
  file(WRITE "${arguments_file}" "${arguments}")
endif()

# The shell runs the program as  { "$@" <in >out; echo $? >status; } | reader
# with the paths passed as $1 (input), $2 (output), $3 (status file) and $4
# (the arguments, each line one, added to "$@" exactly as they stand).
set(in_redirect "<\"$in\"")
set(feeder "")
if(INPUT STREQUAL "closed")
  set(in_redirect "<&-")
elseif(INPUT STREQUAL "directory")
  set(INPUT "${WORK}")
elseif(INPUT MATCHES "^endless:(.*)$")
  set(feeder "yes \"$in\" 2>/dev/null | ")
  set(in_redirect "")
  set(INPUT "${CMAKE_MATCH_1}")
else()
  if(INPUT MATCHES "^piped:(.*)$")
    set(feeder "cat \"$in\" | ")
    set(in_redirect "")
    set(INPUT "${CMAKE_MATCH_1}")
  endif()
  uses_repeats(repeats "${INPUT}")
  if(repeats)
    read_golden(input "${INPUT}")
    file(WRITE "${WORK}/stdin" "${input}")
    set(INPUT "${WORK}/stdin")
  endif()
endif()
set(output_path "${WORK}/stdout")
set(out_redirect ">\"$out\"")
set(reader "")
if(OUTPUT STREQUAL "full")
  set(output_path /dev/full)
elseif(OUTPUT STREQUAL "closed")
  set(out_redirect ">&-")
elseif(OUTPUT STREQUAL "early-reader")
  set(out_redirect "")
  set(reader " | head -c 64 >/dev/null")
elseif(NOT OUTPUT STREQUAL "captured")
  message(FATAL_ERROR "unknown OUTPUT ${OUTPUT}")
endif()
set(trap "")
if(IGNORE_SIGPIPE)
  set(trap "trap '' PIPE; ")
endif()
set(script "in=$1 out=$2 status=$3 args=$4; shift 4; \
if [ -n \"$args\" ]; then while IFS= read -r a || [ -n \"$a\" ]; do \
set -- \"$@\" \"$a\"; done <\"$args\"; fi; ${trap}${feeder}\
{ \"$@\" ${in_redirect} ${out_redirect}; echo $? >\"$status\"; }${reader}")

# Generous: an endless input must end by itself, however slow the machine.
execute_process(
  COMMAND sh -c "${script}" sh "${INPUT}" "${output_path}" "${WORK}/status"
    "${arguments_file}" ${launcher} "${PROGRAM}"
  ERROR_FILE "${WORK}/stderr"
  TIMEOUT 900
  RESULT_VARIABLE shell_status)
if(NOT shell_status STREQUAL "0")
  message(FATAL_ERROR "the run did not end: ${shell_status}")
endif()
file(READ "${WORK}/status" status)
string(STRIP "${status}" status)
file(READ "${WORK}/stderr" stderr)
set(stdout "")
if(OUTPUT STREQUAL "captured")
  file(READ "${WORK}/stdout" stdout)
endif()
read_golden(prefix "${PREFIX}")

if(DEFINED ENV{ROMAN_UPDATE_GOLDEN})
  string(LENGTH "${prefix}" prefix_length)
  string(SUBSTRING "${stdout}" 0 ${prefix_length} stdout_start)
  if(NOT stdout_start STREQUAL prefix)
    message(FATAL_ERROR "the output does not start with ${PREFIX}")
  endif()
  string(SUBSTRING "${stdout}" ${prefix_length} -1 stdout_rest)
  foreach(pair "EXPECTED;stdout_rest" "EXPECTED_ERR;stderr")
    list(GET pair 0 file_var)
    list(GET pair 1 text_var)
    if(${file_var})
      uses_repeats(repeats "${${file_var}}")
      if(repeats)
        message(STATUS "kept ${${file_var}}: it uses {C*N}")
      elseif(file_var STREQUAL "EXPECTED" AND prefix STREQUAL "")
        # Copied, not read: file(READ) drops the CR of a CR LF.
        file(COPY_FILE "${WORK}/stdout" "${EXPECTED}")
      else()
        file(WRITE "${${file_var}}" "${${text_var}}")
      endif()
    endif()
  endforeach()
  return()
endif()

set(failures "")
if(NOT status STREQUAL EXPECTED_STATUS)
  string(APPEND failures "exit status ${status}, expected ${EXPECTED_STATUS}\n")
endif()
read_golden(expected_err "${EXPECTED_ERR}")
if(ANY_REASON)
  foreach(var stderr expected_err)
    string(REGEX REPLACE "(read|write) error: [^\n]*" "\\1 error: REASON"
      ${var} "${${var}}")
  endforeach()
endif()
if(NOT stderr STREQUAL expected_err)
  string(APPEND failures "standard error differs:\n${stderr}\nexpected:\n"
    "${expected_err}\n")
endif()
if(OUTPUT STREQUAL "captured")
  set(repeats FALSE)
  if(EXPECTED)
    uses_repeats(repeats "${EXPECTED}")
  endif()
  if(EXPECTED AND NOT repeats AND prefix STREQUAL "")
    # Copied, not read: file(READ) drops the CR of a CR LF.
    file(COPY_FILE "${EXPECTED}" "${WORK}/expected")
  else()
    read_golden(expected "${EXPECTED}")
    file(WRITE "${WORK}/expected" "${prefix}${expected}")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/expected" "${WORK}/stdout"
    RESULT_VARIABLE differs)
  if(differs)
    string(APPEND failures
      "standard output differs from the golden file; compare\n"
      "  ${WORK}/expected\n  ${WORK}/stdout\n")
  endif()
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
