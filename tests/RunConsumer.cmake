# Installs the project into a scratch prefix, then configures, builds and
# runs the consumer project in tests/consumer against that prefix, as
# another project would use the package.
#
#   cmake -DBUILD_DIR=<this build> -DSOURCE_DIR=<tests/consumer>
#         -DWORK=<scratch dir> -DGENERATOR=<generator>
#         -DCOMPILER=<c++ compiler> -DFLAGS=<its flags> -P RunConsumer.cmake
#
# The consumer is built with this build's compiler and flags, so that a
# sanitizer build links against its own runtime.
foreach(var BUILD_DIR SOURCE_DIR WORK GENERATOR COMPILER FLAGS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunConsumer.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")

# run(<what> <command>...): runs the command and stops at its first failure.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
endfunction()

run("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
include(GNUInstallDirs)
foreach(file bin/roman bin/numeral ${CMAKE_INSTALL_MANDIR}/man1/roman.1
    ${CMAKE_INSTALL_MANDIR}/man1/numeral.1
    ${CMAKE_INSTALL_INCLUDEDIR}/numeral/tessel.h
    ${CMAKE_INSTALL_LIBDIR}/cmake/numeral/numeralConfig.cmake)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
run("configuring the consumer" "${CMAKE_COMMAND}" -G "${GENERATOR}"
  -S "${SOURCE_DIR}" -B "${WORK}/build" "-DCMAKE_PREFIX_PATH=${prefix}"
  "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_CXX_FLAGS=${FLAGS}")
run("building the consumer" "${CMAKE_COMMAND}" --build "${WORK}/build")
run("running the consumer" "${WORK}/build/app")
