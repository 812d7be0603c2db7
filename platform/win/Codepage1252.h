#pragma once
// Windows-1252, the code page of every text the system keeps, to and from UTF-8.

#include <string>
#include <string_view>

// Every byte has a character: the five bytes Windows leaves unassigned
// (0x81 0x8D 0x8F 0x90 0x9D) become the control characters U+0081 ... as Windows does.
std::string Cp1252ToUtf8(std::string_view text);
// The Unicode character of one Windows-1252 byte.
char32_t Cp1252ToUnicode(unsigned char b);

// Characters without a Windows-1252 form, and broken UTF-8 sequences, become '?'.
std::string Utf8ToCp1252(std::string_view text);

// Case folding of Windows-1252 letters, accented ones included (Ä -> ä, Š -> š, Ÿ -> ÿ).
unsigned char Cp1252ToLower(unsigned char c);
unsigned char Cp1252ToUpper(unsigned char c);
