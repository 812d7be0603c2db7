#pragma once
// TDateiKopf, TDateiErgebnis: the 512-byte header that opens every data file of the suite
// (maker text, program text, file version and file-type code), and the results of the data
// files' readers and writers by name. Readers use the header to refuse foreign files and
// files of another kind, and to learn the version of an older file.

#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>
#include <iosfwd>

// The results of the readers and writers that open a data file of their own (the
// description, the energy carriers, the record libraries, ...), by name.
enum TDateiErgebnis : int {
    DateiGelesen = 0,      // read
    DateiNichtGelesen = 1, // not read: missing where it must exist, foreign, damaged
    DateiGeschrieben = 1,  // written (with it, a record taken in or removed)
    DateiNichtGeschrieben = 0 // not written; the file stays as it was
};

class TDateiKopf {
public:
    char Firmentext[50];   // maker text
    char Programmtext[30]; // program text
    char Versionstext[10]; // file version, "EN_20.00" for every current file but the description
    int16_t Dateityp;      // file-type code, see the table in TDateiKopf.cpp
    char Zusatztext[420];  // free text

    static constexpr const char* Firma = "QVR Software GmbH Orvalheim";
    static constexpr const char* Programm = "Hitzewacht 1995";
    static constexpr const char* Version = "EN_20.00";

    // The current texts, file type 0, every other byte zero.
    TDateiKopf();

    // Lesen's results.
    static constexpr int Angenommen = 1;     // a file of this kind in a version of the set
    static constexpr int Fremd = 0;          // not a file of this kind (also one shorter than a header)
    static constexpr int AndereVersion = -1; // a file of this kind whose version is not in the set

    // Reads 512 bytes at the current position and checks them against the file-type code
    // `kind` and the version set `set`. The header read stays in the object (a short read
    // leaves it cleared), so a caller given AndereVersion can look at Versionstext. The
    // file stays open, positioned behind the header.
    [[nodiscard]] int Lesen(FILE* file, int kind, int set);
    [[nodiscard]] int Lesen(std::istream& stream, int kind, int set);

    // Writes the 512 bytes at the current position; the count of whole headers written.
    [[nodiscard]] int Schreiben(FILE* file) const;
    [[nodiscard]] int Schreiben(std::ostream& stream) const;

    // Whether a version text lies in a version set (0 and codes outside 1 to 35: all).
    static bool InVersionsmenge(const char* version, int set);

    static const image::Layout<TDateiKopf, 512>& ImageLayout();

private:
    int Pruefen(int kind, int set) const;
};
