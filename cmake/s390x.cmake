# 64-bit big-endian Linux on s390x, under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ROMAN_CROSS_TRIPLE s390x-linux-gnu)
set(ROMAN_CROSS_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
