#pragma once
// The files of areas and volumes that the outside CAD and photo-measurement programs write:
// their file tests and the reading of a whole file into the records that the variant's
// import operations take. A file is read completely and checked before anything is made:
// size and line bounds, no NUL bytes, every number field finite and in the range its
// target takes, a CAD number without a decimal comma. A number field is read as the longest decimal number at its start (an
// empty or other field reads 0); the records hand it on as that number's plain text.
// Texts stay Windows-1252 as the file holds them.

#include <string>
#include <string_view>
#include <vector>

namespace flaechenimport {

// Bounds of a file the programs write; a larger one is no such file.
inline constexpr size_t kMaxDateigroesse = 4u << 20;  // bytes
inline constexpr size_t kMaxZeilenlaenge = 4096;      // bytes, line end included
inline constexpr size_t kMaxDatensaetze = 5000;       // element and volume lines together

struct TDatensaetze {
    // CAD: the six element fields; photo measurement: fields 5, 6, 7, 8, 11, 12, 13, 14,
    // 17 and 9 of a line, the order the import operation takes.
    std::vector<std::vector<std::string>> Elemente;
    std::vector<std::vector<std::string>> Volumen; // CAD only: the four volume fields
};

struct TFehler {
    size_t Zeile = 0;   // 1-based; 0 for the whole file
    std::string Grund;  // Windows-1252
};

// The file tests: the file (a file-system path) opens and begins with its program's signature.
bool GlaserCadDateiPruefen(const std::string& pfad);
bool FotoaufmassDateiPruefen(const std::string& pfad);

// The records of a whole file, or false with the first fault (`saetze` then empty).
// A last line without a line feed is a line like the others.
bool GlaserCadLesen(std::string_view datei, TDatensaetze& saetze, TFehler& fehler);
bool FotoaufmassLesen(std::string_view datei, TDatensaetze& saetze, TFehler& fehler);

// The longest decimal number at the start of the text (blanks before it skipped, then
// sign, digits, point, exponent); 0 when there is none. May be infinite on overflow.
double ZahlAmAnfang(std::string_view text);

} // namespace flaechenimport
