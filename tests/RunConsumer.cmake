# Builds and runs a consumer of the numeral library, the way another project
# would use it, in one of three ways (MODE):
#   package     install this build into a scratch prefix, then build the
#               CMake project in tests/consumer with find_package;
#   pkg-config  install likewise, then compile tests/consumer/main.cpp with
#               the flags from pkg-config --cflags --libs numeral;
#   subproject  build tests/subproject, which takes the source tree in with
#               FetchContent and must get no test and no program from it.
#
#   cmake -DMODE=<mode> -DBUILD_DIR=<this build> -DTESTS_DIR=<tests>
#         -DROMAN_SOURCE_DIR=<source tree> -DWORK=<scratch dir>
#         -DGENERATOR=<generator> -DCOMPILER=<c++ compiler> -DFLAGS=<flags>
#         -P RunConsumer.cmake
#
# The consumer is built with this build's compiler and flags, so that a
# sanitizer build links against its own runtime.
foreach(var MODE BUILD_DIR TESTS_DIR ROMAN_SOURCE_DIR WORK GENERATOR COMPILER
    FLAGS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunConsumer.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
include(GNUInstallDirs)

# run(<what> <command>...): runs the command and stops at its first failure;
# its output is left in the variable `output`.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(install_and_check)
  run("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
  foreach(file bin/roman bin/numeral ${CMAKE_INSTALL_MANDIR}/man1/roman.1
      ${CMAKE_INSTALL_MANDIR}/man1/numeral.1
      ${CMAKE_INSTALL_INCLUDEDIR}/numeral/tessel.h
      ${CMAKE_INSTALL_INCLUDEDIR}/numeral/notation.h
      ${CMAKE_INSTALL_INCLUDEDIR}/numeral/number_words.h
      ${CMAKE_INSTALL_INCLUDEDIR}/numeral/scratch_writer.h
      ${CMAKE_INSTALL_DATADIR}/bash-completion/completions/numeral
      ${CMAKE_INSTALL_LIBDIR}/cmake/numeral/numeralConfig.cmake
      ${CMAKE_INSTALL_LIBDIR}/pkgconfig/numeral.pc)
    if(NOT EXISTS "${prefix}/${file}")
      message(FATAL_ERROR "the install lacks ${file}")
    endif()
  endforeach()
endfunction()

separate_arguments(flag_list UNIX_COMMAND "${FLAGS}")
if(MODE STREQUAL "package")
  install_and_check()
  run("configuring the consumer" "${CMAKE_COMMAND}" -G "${GENERATOR}"
    -S "${TESTS_DIR}/consumer" -B "${WORK}/build" "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_CXX_FLAGS=${FLAGS}")
  run("building the consumer" "${CMAKE_COMMAND}" --build "${WORK}/build")
  run("running the consumer" "${WORK}/build/app")
elseif(MODE STREQUAL "pkg-config")
  install_and_check()
  find_program(PKG_CONFIG pkg-config REQUIRED)
  set(ENV{PKG_CONFIG_PATH} "${prefix}/${CMAKE_INSTALL_LIBDIR}/pkgconfig")
  run("pkg-config" "${PKG_CONFIG}" --cflags --libs numeral)
  separate_arguments(pkg_flags UNIX_COMMAND "${output}")
  run("compiling the consumer" "${COMPILER}" -std=c++20 ${flag_list}
    "${TESTS_DIR}/consumer/main.cpp" ${pkg_flags} -o "${WORK}/app")
  run("running the consumer" "${WORK}/app")
elseif(MODE STREQUAL "subproject")
  run("configuring the subproject" "${CMAKE_COMMAND}" -G "${GENERATOR}"
    -S "${TESTS_DIR}/subproject" -B "${WORK}/build"
    "-DROMAN_SOURCE_DIR=${ROMAN_SOURCE_DIR}"
    "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_CXX_FLAGS=${FLAGS}")
  run("building the subproject" "${CMAKE_COMMAND}" --build "${WORK}/build")
  run("listing its tests" "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}/build" -N)
  if(NOT output MATCHES "Total Tests: 1\n")
    message(FATAL_ERROR "the subproject should have its one test only:\n${output}")
  endif()
  run("running its test" "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}/build"
    --output-on-failure)
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
