#pragma once
// TDateiKopf, TDateiErgebnis, TSpeicherergebnis: the 512-byte header that opens every data
// file of the suite (maker text, program text, file version and file-type code), and the
// results of the data files' readers and of their saves. Readers use the header to refuse
// foreign files and files of another kind, and to learn the version of an older file.

#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>
#include <iosfwd>

// The results of the readers that open a whole data file of their own (the project, the
// description, the energy carriers, the record libraries, ...). The number is what the
// readers hand on: 2 and higher is the code of the older version found in the header
// (nothing read), which the caller passes to the file upgrade.
enum TDateiErgebnis : int {
    DateiGelesen = 0,     // read
    DateiNichtGelesen = 1 // not read: missing where it must exist, foreign, damaged
};
// The result for the older version of code `code` (2 and higher).
[[nodiscard]] constexpr TDateiErgebnis AeltereDateiversion(int code) { return static_cast<TDateiErgebnis>(code); }
// Whether a result names an older version, and its code.
[[nodiscard]] constexpr bool IstAeltereVersion(TDateiErgebnis e) { return e >= 2; }

// The results of the saves of a data file (with them, a record taken into or removed from
// a library); the number is the count of files written.
enum TSpeicherergebnis : int {
    DateiNichtGeschrieben = 0, // not written; the file stays as it was
    DateiGeschrieben = 1       // written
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
    enum class Pruefung {
        Angenommen = 1,    // a file of this kind in a version of the set
        Fremd = 0,         // not a file of this kind (also one shorter than a header)
        AndereVersion = -1 // a file of this kind whose version is not in the set
    };
    static constexpr Pruefung Angenommen = Pruefung::Angenommen;
    static constexpr Pruefung Fremd = Pruefung::Fremd;
    static constexpr Pruefung AndereVersion = Pruefung::AndereVersion;

    // Reads 512 bytes at the current position and checks them against the file-type code
    // `kind` and the version set `set`. The header read stays in the object (a short read
    // leaves it cleared), so a caller given AndereVersion can look at Versionstext. The
    // file stays open, positioned behind the header.
    [[nodiscard]] Pruefung Lesen(FILE* file, int kind, int set);
    [[nodiscard]] Pruefung Lesen(std::istream& stream, int kind, int set);

    // Writes the 512 bytes at the current position; the count of whole headers written.
    [[nodiscard]] int Schreiben(FILE* file) const;
    [[nodiscard]] int Schreiben(std::ostream& stream) const;

    // Whether a version text lies in a version set (0 and codes outside 1 to 35: all).
    static bool InVersionsmenge(const char* version, int set);

    static const image::Layout<TDateiKopf, 512>& ImageLayout();

private:
    Pruefung Pruefen(int kind, int set) const;
};
