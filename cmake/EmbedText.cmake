# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the text of INPUT into OUTPUT as a C++ header holding it as
# `inline constexpr std::string_view NAME`, so that the program carries the
# file and reads no path at run time. Run as cmake -DINPUT=... -DOUTPUT=...
# -DNAME=... -P EmbedText.cmake.
file(READ "${INPUT}" text)
set(delimiter "olvasti_embedded")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string's closing delimiter")
endif()
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT} by cmake/EmbedText.cmake; do not edit.\n"
  "#pragma once\n#include <string_view>\n"
  "inline constexpr std::string_view ${NAME} = R\"${delimiter}(${text})${delimiter}\";\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
