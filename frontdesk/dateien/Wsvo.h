#pragma once
// The project file of the old program for the former thermal insulation regulation (".pro"),
// as the launcher carries it over: copied byte for byte to the new project's file, which the
// calculation program upgrades when it opens it.

#include <string>

// Copies the regular file `von` to `nach` (both Windows-1252) through the atomic save: true
// when the copy is complete; on false an existing `nach` is left as it was.
bool WsvoKopieren(const std::string& von, const std::string& nach);
