#pragma once
// What every reader and step of the upgrade shares: the read statuses, the codes of older
// file versions, the 260-byte path fields, the description-file name beside a project
// file, checked reads of counts, and the place where a damaged file was found.

#include "core/RecordIO.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace upgrade {

// Results of the whole-project readers, of the steps and of the chains of steps. Besides
// these, 2 to 21 are the codes of older file versions ("6.00" 2, "7.00" 3, EN_n.00 n + 3),
// the number the readers hand on to choose the first step.
enum Ergebnis : int {
    Gelesen = 0,          // the file was read in full (a step: carried on)
    Unlesbar = 1,         // cannot be opened, not a project file of this program, an unknown
                          // or newer version, or a path the fields cannot hold
    Abgeschnitten = -1,   // the file ends inside its data or holds fewer elements than it counts
    NichtGespeichert = -2 // upgraded, but the save failed; the old file is unchanged
};
// The result naming the older version of code `code`.
[[nodiscard]] constexpr Ergebnis AeltereVersion(int code) { return static_cast<Ergebnis>(code); }

inline constexpr size_t PfadBreite = 260; // width of every path field of the images [bytes]

// The code of a header's version text when it is older than "EN_<eigeneVersion>.00",
// else 1. The texts are compared over 4, 7 or 8 characters, oldest first, so "EN_1.00"
// never stands for "EN_10.00".
[[nodiscard]] Ergebnis AeltereVersion(const char* versionstext, int eigeneVersion);
// The same as the readers of EN_2.00 and EN_3.00 tell it: "EN_1" and "EN_2" compared over
// 4 characters only, so that any text beginning "EN_1" gives 4.
[[nodiscard]] Ergebnis AeltereVersionKurz(const char* versionstext, int eigeneVersion);

// The Windows-1252 form of a path given in the program's own encoding, for a path field;
// false when the path has characters without such a form or does not fit in the field
// with its terminator. A path is refused, never cut to the name of another file.
[[nodiscard]] bool PfadAlsFeldtext(const std::string& pfad, std::string& feldtext);
// Writes the path into the field; false (the field unchanged) when it is refused.
[[nodiscard]] bool PfadSetzen(char (&feld)[PfadBreite], const std::string& pfad);

// The description file beside a project file: the extension (after the last point of the
// last name, '/' and '\' both separating names) replaced by "pbe", or ".pbe" appended.
std::string Beschreibungsname(const std::string& pfad);

// Checked reads at the file position; false when the file ends before the value.
[[nodiscard]] bool LeseI16(FILE* file, int16_t& wert);
// The first count of a record: Gelesen, Ende (the file ends before it: no record begins
// here) or Abgeschnitten (the file ends inside it).
[[nodiscard]] image::Lesestatus LeseErsteAnzahl(FILE* file, int16_t& wert);
[[nodiscard]] bool LeseBlock(FILE* file, void* ziel, size_t bytes);

// Bytes from the file position to the end of the file; -1 when that cannot be told.
long Restbytes(FILE* file);
// Whether `anzahl` elements of at least `mindestens` bytes each can still follow in the
// file: a count from a damaged file must not make thousands of empty elements.
[[nodiscard]] bool AnzahlPasst(FILE* file, long anzahl, long mindestens);

// Where a reader found a file damaged, for the caller's message.
struct TLesestelle {
    int Variante = -1;         // position of the variant in the file, -1 before the variants
    const char* Teil = "";     // what was being read ("Kopf", "Bild", "RBauteile", ...)
    int Element = -1;          // position of the element in its list, -1 for the variant's own data
    long Dateiposition = -1;   // file position where the read began [bytes]

    void Setzen(int variante, const char* teil, int element, long position)
    {
        Variante = variante;
        Teil = teil;
        Element = element;
        Dateiposition = position;
    }
};

} // namespace upgrade
