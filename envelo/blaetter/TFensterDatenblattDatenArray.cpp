/*
 * Holds the edited window sheets of a variant, read from file or made from defaults, and finds
 * them by a linear search for the window number. Holen and Setzen append a record when the number
 * is new, and Schreiben stores the whole list behind the header.
 */
#include "blaetter/TFensterDatenblattDatenArray.h"

#include "BlattdatenDatei.h"

#include "blaetter/BlattdatenIds.h"

TFensterDatenblattDatenArray::TFensterDatenblattDatenArray(std::string datei) : Name(std::move(datei)) {}

bool TFensterDatenblattDatenArray::Lesen(std::span<const int32_t> schluessel)
{
    if (schluessel.empty()) return true;
    const auto gelesen = blattdaten::Lesen(Name, Kopf, TDatenblattKopf::FensterDatei, [&](FILE* f, int) {
        // The empty callback leaves the header alone: a file read with revision 1 is written back
        // with revision 1.
        return blattdaten::SaetzeLesen(f, Kopf.Anzahl, Daten, [] {});
    });
    switch (gelesen) {
    case blattdaten::TLesung::Fehlt:
        // Keys are not checked for duplicates: 5, 2, 5 gives three records, of which Suchen only
        // reaches the first 5.
        for (int32_t s : schluessel) {
            Daten.push_back(FensterDatenblattDatenVorgabe());
            Daten.back().FensterNummer = s;
        }
        return true;
    case blattdaten::TLesung::Gelesen: return true;
    case blattdaten::TLesung::Fehler: break;
    }
    Defekt = true;
    blattdaten::Melden(IDS_FENSTERBLATT_OEFFNEN);
    Kopf = TDatenblattKopf(TDatenblattKopf::FensterDatei);
    // This record keeps the default number until someone changes it, and it makes the store
    // non-empty, so the next Schreiben does write.
    Daten.push_back(FensterDatenblattDatenVorgabe());
    return false;
}

bool TFensterDatenblattDatenArray::Schreiben()
{
    if (Daten.empty()) return true;
    return blattdaten::Schreiben(Name, Defekt, [&](FILE* f) { return blattdaten::SaetzeSchreiben(f, Kopf, Daten); });
}

TBtFensterDatenblattDaten* TFensterDatenblattDatenArray::Suchen(int fenster)
{
    for (auto& d : Daten)
        if (d.FensterNummer == fenster) return &d;
    return nullptr;
}

TBtFensterDatenblattDaten& TFensterDatenblattDatenArray::Holen(int fenster)
{
    if (TBtFensterDatenblattDaten* d = Suchen(fenster)) return *d;
    Daten.push_back(FensterDatenblattDatenVorgabe());
    Daten.back().FensterNummer = fenster;
    return Daten.back();
}

void TFensterDatenblattDatenArray::Setzen(int fenster, const TBtFensterDatenblattDaten& daten)
{
    TBtFensterDatenblattDaten* d = Suchen(fenster);
    if (!d) {
        Daten.push_back(daten);
        d = &Daten.back();
    } else {
        *d = daten;
    }
    // The argument decides the number, not the record passed in, so a sheet can be copied from one
    // window to another.
    d->FensterNummer = fenster;
}
