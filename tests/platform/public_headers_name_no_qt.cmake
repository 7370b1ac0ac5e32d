# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPLATFORM=<src/platform> -DCHECK=<headers_without_qt.cpp> -P public_headers_name_no_qt.cmake
# Compiling without Qt misses a forward declaration such as "class QWidget;": this reads every
# public platform header for a Qt name outside comments, and checks that the compile check
# includes each of them. The headers for the platform's own sources alone are named below.
cmake_minimum_required(VERSION 3.25)
set(private_headers native_events.h qt_bridge.h qt_mouse_events.h scaling.h screen_fit.h)

file(READ ${CHECK} check)
file(GLOB headers RELATIVE ${PLATFORM} ${PLATFORM}/*.h)
set(faults "")
foreach(header IN LISTS headers)
  if(header IN_LIST private_headers)
    continue()
  endif()
  string(FIND "${check}" "\n#include \"platform/${header}\"" included)
  if(included EQUAL -1)
    string(APPEND faults "${header} is missing from the compile check\n")
  endif()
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
