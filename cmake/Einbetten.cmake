# Writes the bytes of EINGABE as a C++ array SYMBOL (see suite_string_table in Layers.cmake).
file(READ ${EINGABE} hex HEX)
string(LENGTH "${hex}" laenge)
math(EXPR groesse "${laenge} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${AUSGABE}.neu
  "// Made from ${EINGABE} at build time.\n#include <cstddef>\n"
  "extern const unsigned char ${SYMBOL}[] = {${bytes}0};\n"
  "extern const std::size_t ${SYMBOL}Groesse = ${groesse};\n")
file(COPY_FILE ${AUSGABE}.neu ${AUSGABE} ONLY_IF_DIFFERENT)
file(REMOVE ${AUSGABE}.neu)
