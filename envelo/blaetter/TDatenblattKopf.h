#pragma once
// TDatenblattKopf: the 512-byte header of the sheet edit files (the free texts, column
// widths and start pages of the data sheets): company text, program text, version text,
// file kind, revision and record count. The header object keeps what a file held, so a
// file is written back with the header it was read with, unless its reader upgrades it.

#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>

class TDatenblattKopf {
public:
    char Firmentext[50];    // compared on its first 26 bytes
    char Programmtext[30];  // compared on its first 14 bytes
    char Versionstext[10];  // not compared
    int32_t Dateiart;       // 5 component, 6 window, 7 page-group file and "datei.pbf"
    int32_t Revision;       // 3 in every header the program makes; 1 to 3 are read
    int32_t Anzahl;         // records that follow (component and window edit files)
    uint8_t Reserviert[410];

    static constexpr const char* Firma = "QVR Software GmbH Orvalbek";
    static constexpr const char* Programm = "Hitzwacht 1995";
    static constexpr const char* Version = "5.00";
    static constexpr int FirmaVergleich = 26;    // bytes compared [bytes]
    static constexpr int ProgrammVergleich = 14; // bytes compared [bytes]
    static constexpr int AktuelleRevision = 3;

    static constexpr int EBDatei = 5;
    static constexpr int FensterDatei = 6;
    static constexpr int FixDatei = 7;

    // Lesen's result for a file whose 512 bytes could not be read; 0 is a foreign header.
    static constexpr int NichtGelesen = -1;

    // The program's own header of that kind: the three texts, revision 3, no records.
    explicit TDatenblattKopf(int art = 0);
    // The revision the next write stores: version text "5.00" and revision 3.
    void Aktualisieren();

    // Reads 512 bytes into the object (a short read leaves it as it was) and checks them:
    // NichtGelesen, 0 for another company, program or kind or a revision outside 1 to 3,
    // else the stored revision.
    [[nodiscard]] int Lesen(FILE* datei, int erwarteteArt);
    [[nodiscard]] bool Schreiben(FILE* datei) const;

    static const image::Layout<TDatenblattKopf, 512>& ImageLayout();
};
