# Linux on another processor, cross-built with Debian's toolchain for
# ROMAN_CROSS_TRIPLE and run here under qemu-user's ROMAN_CROSS_QEMU. The
# programs and tests are linked statically, so that the emulator needs no
# sysroot to find their libraries. Included by the toolchain files that set
# those two.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ROMAN_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ROMAN_CROSS_TRIPLE}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${ROMAN_CROSS_QEMU}-static)
set(CMAKE_FIND_ROOT_PATH /usr/${ROMAN_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
