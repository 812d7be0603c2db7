#pragma once
// TFensterDatenblattDatenArray: the free texts of the window data sheets of one project
// variant, one record per window construction, in the order they came, and their file
// ".fb<variant>" beside the project. All data-sheet windows of the project share one store.

#include "blaetter/TBtFensterDatenblattDaten.h"
#include "blaetter/TDatenblattKopf.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>

class TFensterDatenblattDatenArray {
public:
    explicit TFensterDatenblattDatenArray(std::string datei);

    // As the component store, keyed by window construction numbers: revisions 1 to 3 are
    // read alike and the header stays as read.
    bool Lesen(std::span<const int32_t> schluessel);
    bool Schreiben();

    TBtFensterDatenblattDaten& Holen(int fenster);
    void Setzen(int fenster, const TBtFensterDatenblattDaten& daten);

    size_t Anzahl() const { return Daten.size(); }
    const TBtFensterDatenblattDaten& operator[](size_t i) const { return Daten[i]; }
    const std::string& Datei() const { return Name; }
    bool Beschaedigt() const { return Defekt; }

    TDatenblattKopf Kopf{TDatenblattKopf::FensterDatei};

private:
    TBtFensterDatenblattDaten* Suchen(int fenster);
    std::deque<TBtFensterDatenblattDaten> Daten;
    std::string Name;
    bool Defekt = false;
};
