#pragma once
// The 512-byte header that opens every data file of the suite: maker text, program
// text, file version and file-type code. Readers use it to refuse foreign files and
// files of another kind, and to learn the version of an older file.

#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>
#include <iosfwd>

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

    // Reads 512 bytes at the current position and checks them: 1 accepted, 0 not a
    // file of this kind (also a file shorter than a header), -1 a file of this kind
    // whose version is not in the version set `set`. The header read stays in the
    // object (a short read leaves it cleared), so a caller given -1 can look at
    // Versionstext. The file stays open, positioned behind the header.
    int Lesen(FILE* file, int kind, int set);
    int Lesen(std::istream& stream, int kind, int set);

    // Writes the 512 bytes at the current position; the count of whole headers written.
    int Schreiben(FILE* file) const;
    int Schreiben(std::ostream& stream) const;

    // Whether a version text lies in a version set (0 and codes outside 1 to 35: all).
    static bool InVersionsmenge(const char* version, int set);

    static const image::Layout<TDateiKopf, 512>& ImageLayout();

private:
    int Pruefen(int kind, int set) const;
};
