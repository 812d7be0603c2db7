#pragma once
// TDateiFixDaten: the column widths and start pages of the component and window sheets of
// objects outside a project (library records, constructions of no project), one file
// "datei.pbf" for all such sheets of the user. Each such window owns its own store.

#include "blaetter/TDatenblattKopf.h"
#include "blaetter/TSeitengruppenDaten.h"

#include <string>

class TDateiFixDaten {
public:
    explicit TDateiFixDaten(std::string datei);

    TBauteilSpaltenDaten Bauteil; // page group 4
    TFensterSpaltenDaten Fenster; // page group 5
    TDatenblattKopf Kopf{TDatenblattKopf::FixDatei};

    // As TFixDaten: revisions 2 and 3 hold both records, revision 1 nothing (the header
    // then says 3, so that what the next write stores is read back).
    bool Lesen();
    bool Schreiben();

    // The record of page group 4 or 5; nullptr for any other group.
    TSeitengruppenDaten* Seitengruppe(int gruppe);

    const std::string& Datei() const { return Name; }
    bool Beschaedigt() const { return Defekt; }

    // The file's name in a folder (with its trailing '/').
    static std::string Dateiname(const std::string& ordner) { return ordner + "datei.pbf"; }

private:
    std::string Name;
    bool Defekt = false;
};
