#pragma once
// The warning that a file does not fit the free space: text 7130 with the kilobytes needed,
// the place and the kilobytes free. On this system the place is where the file system of
// the folder is mounted, where the text once named a drive letter.

#include <filesystem>
#include <functional>
#include <string>

// The highest folder above `ordner` on the same device (the folder itself when it cannot be
// examined).
std::string Einhaengepunkt(const std::filesystem::path& ordner);
// Text 7130 filled: needed and free in kB of 1000, the place of the folder's file system.
std::string SpeicherkapazitaetText(unsigned long long noetig, const std::filesystem::path& ordner,
                                   unsigned long long frei);

// Whether `bytes` are free on the file system of the folder the file is written to;
// otherwise the warning of the free space under the caption (naming where that file system
// is mounted), and false. A file system that tells nothing lets the write be tried.
bool SpeicherplatzPruefen(const std::string& ordner, long bytes, const char* titel);
// Who tells the free space of a folder in place of the file system (tests); returns the
// one before. Empty: the file system.
using TFreierPlatzQuelle = std::function<bool(const std::string& ordner, unsigned long long& frei)>;
TFreierPlatzQuelle SetFreierPlatzQuelle(TFreierPlatzQuelle quelle);
