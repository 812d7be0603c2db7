#pragma once
// The names of the sheet edit files of a project variant: the project's folder and name
// without extension (the base its companions share), the extension and the variant number,
// "Haus.eb12" for variant 12; in decimal digits whatever the program's locale.

#include <string>

inline constexpr const char* EBEndung = ".eb";      // component edit file
inline constexpr const char* FensterEndung = ".fb"; // window edit file
inline constexpr const char* FixEndung = ".pb";     // page-group file

std::string DatenblattDateiname(const std::string& basis, const char* endung, int variante);
