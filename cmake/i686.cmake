# 32-bit Linux on i686, under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ROMAN_CROSS_TRIPLE i686-linux-gnu)
set(ROMAN_CROSS_QEMU i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
