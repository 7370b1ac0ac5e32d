# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPLATFORM=<src/platform> -P public_headers_name_no_qt.cmake
# Compiling without Qt misses a forward declaration such as "class QWidget;": this reads every
# public platform header, those at the top of the folder, for a Qt name outside comments.
cmake_minimum_required(VERSION 3.25)
file(GLOB headers RELATIVE ${PLATFORM} ${PLATFORM}/*.h)
set(faults "")
foreach(header IN LISTS headers)
  file(STRINGS ${PLATFORM}/${header} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*" "" code "${line}")
    if(code MATCHES "(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*|Qt::)")
      string(APPEND faults "${header}:${number} names ${CMAKE_MATCH_2}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "public platform headers that name Qt:\n${faults}")
endif()
list(LENGTH headers count)
message(STATUS "${count} platform headers read")
