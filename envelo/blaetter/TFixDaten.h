#pragma once
// TFixDaten: the texts, column widths and start pages of the page groups of a project
// variant's sheets, in the page-group file ".pb<variant>" beside the project: the 14 page
// groups in file order 4, 5, 1, 6, 7, 8, 9, 10, 11, 2, 3, 12, 13, 14, the start page of page
// group 0 and two sequence blocks that are written but never read.

#include "blaetter/TDatenblattKopf.h"
#include "blaetter/TFolgeblock.h"
#include "blaetter/TSeitengruppenDaten.h"

#include <array>
#include <cstdint>
#include <string>

class TFixDaten {
public:
    explicit TFixDaten(std::string datei);

    TBauteilSpaltenDaten Bauteil;                      // page group 4
    TFensterSpaltenDaten Fenster;                      // 5
    TProjektDatenblattDaten Projekt;                   // 1
    TFassadenDatenblattDaten Fassade;                  // 6
    TBauteilUeberblickDaten Ueberblick;                // 7
    TBauteilVerfahrenDaten Verfahren;                  // 8
    TBauteilErneuernDaten Erneuern;                    // 9
    TVolumenberechnungDaten Volumen;                   // 10
    TFlaechenberechnungDaten Flaechen;                 // 11
    TEnergieDatenblattDaten Energie;                   // 2
    TMassenermittlungDatenblattDaten Massen;           // 3
    TPeriodenDatenblattDaten Perioden;                 // 12
    TTemperaturDatenblattDaten Temperatur;             // 13
    TGlaserVergleichsDatenblattDaten GlaserVergleich;  // 14
    int32_t StartseiteGesamt = 1; // start page of page group 0: proofs and the whole project sheet
    TFolgeblock Folge1, Folge2;
    TDatenblattKopf Kopf{TDatenblattKopf::FixDatei};

    // Without the file nothing is read. Else the body of the header's revision (1: the texts
    // of page groups 1, 6 to 9 and two of 10; 2: the first nine records; 3: all), stopping
    // at the first failing step; after revisions 1 and 2 the header says 3. A file that
    // fails keeps what was read before, tells the user and stays on disk until the next
    // write keeps it as "<file>.defekt". True when the file was missing or read whole.
    bool Lesen();
    // Writes the revision-3 body. False, with a message and the old file untouched, when
    // the file could not be written.
    bool Schreiben();

    // The record of page group 1 to 14; nullptr for any other group.
    TSeitengruppenDaten* Seitengruppe(int gruppe);
    // The 14 records in file order.
    std::array<TSeitengruppenDaten*, 14> Dateifolge();

    const std::string& Datei() const { return Name; }
    bool Beschaedigt() const { return Defekt; }

private:
    bool RumpfLesen(FILE* datei, int revision);
    std::string Name;
    bool Defekt = false;
};
