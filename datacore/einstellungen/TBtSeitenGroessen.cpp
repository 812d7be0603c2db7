/*
 * Moves the page layout numbers between the object and one INI section. A single table pairs each
 * key with its member and default, and both directions walk it, so a new setting needs one row
 * here besides its member.
 */
#include "einstellungen/TBtSeitenGroessen.h"

#include "win/TIniSektion.h"

namespace {

// Wert is a pointer to member: it names a field of the class, and this->*f.Wert reaches that field
// in the object at hand.
struct TFeld {
    const char* Schluessel;
    int32_t TBtSeitenGroessen::*Wert;
    int32_t Vorgabe;
};

// Header and footer ship switched on, so that every page handed over is numbered; a file
// that holds its own switches keeps them.
const TFeld kFelder[] = {
    {"Oben", &TBtSeitenGroessen::Oben, 24},
    {"Unten", &TBtSeitenGroessen::Unten, 30},
    {"Links", &TBtSeitenGroessen::Links, 30},
    {"Rechts", &TBtSeitenGroessen::Rechts, 30},
    {"Seitenumrandung", &TBtSeitenGroessen::Seitenumrandung, 1},
    {"Kopfzeile", &TBtSeitenGroessen::Kopfzeile, 1},
    {"Fusszeile", &TBtSeitenGroessen::Fusszeile, 1},
    {"Schichtgrafik", &TBtSeitenGroessen::Schichtgrafik, 1},
    {"Glasergrafik", &TBtSeitenGroessen::Glasergrafik, 1},
    {"Temperaturgrafik", &TBtSeitenGroessen::Temperaturgrafik, 1},
    {"Eingabefelder", &TBtSeitenGroessen::Eingabefelder, 0},
    {"Glaserformeln", &TBtSeitenGroessen::Glaserformeln, 1},
    {"Feuchte-Daten", &TBtSeitenGroessen::FeuchteDaten, 1},
};

} // namespace

void TBtSeitenGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Seitenlayout", ReadIniPath(global, projekt, gp, ordner));
    // A missing key sets the table's default over the present value: Links holding 10 becomes 30.
    // The member initialisers repeat these defaults and have to match.
    for (const TFeld& f : kFelder)
        this->*f.Wert = s.GetInt(f.Schluessel, f.Vorgabe);
}

void TBtSeitenGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Seitenlayout", WriteIniPath(global, projekt, gp, ordner));
    for (const TFeld& f : kFelder)
        s.WriteInt(f.Schluessel, this->*f.Wert);
}
