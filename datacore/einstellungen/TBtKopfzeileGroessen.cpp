/*
 * Moves three page-number and date switches and six header and footer texts between the object and
 * one INI section. The texts run through a table of key, member and default that reading and
 * writing share, so a key cannot differ between the two.
 */
#include "einstellungen/TBtKopfzeileGroessen.h"

#include "win/TIniSektion.h"

namespace {

// \xDF is the sharp s in Windows-1252. A hex escape takes in every hex digit that follows, so the
// literal is split to end it there.
constexpr const char* kSektion = "Kopf/Fu\xDF" "zeile";
// Must not exceed the 101 bytes of the text fields it is used for.
constexpr unsigned kPuffer = 100; // [characters]

struct TText {
    const char* Schluessel;
    char (TBtKopfzeileGroessen::*Wert)[101];
    const char* Vorgabe;
};

// The shipped header names the project, the shipped footer numbers the page "Seite n von m"
// (page format 3); a file that holds its own texts keeps them.
const TText kTexte[] = {
    {"TextKopfzeileL", &TBtKopfzeileGroessen::TextKopfzeileL, "&[Projekt]"},
    {"TextFusszeileL", &TBtKopfzeileGroessen::TextFusszeileL, ""},
    {"TextKopfzeileM", &TBtKopfzeileGroessen::TextKopfzeileM, ""},
    {"TextFusszeileM", &TBtKopfzeileGroessen::TextFusszeileM, "&[Seite]"},
    {"TextKopfzeileR", &TBtKopfzeileGroessen::TextKopfzeileR, ""},
    {"TextFusszeileR", &TBtKopfzeileGroessen::TextFusszeileR, ""},
};

} // namespace

void TBtKopfzeileGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s(kSektion, ReadIniPath(global, projekt, gp, ordner));
    // These defaults repeat the member initialisers; change both together.
    Seite = s.GetInt("Seite", 3);
    Datum = s.GetInt("Datum", 0);
    DateiDatum = s.GetInt("DateiDatum", 0);
    for (const TText& t : kTexte)
        s.GetString(t.Schluessel, this->*t.Wert, kPuffer, t.Vorgabe);
}

void TBtKopfzeileGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s(kSektion, WriteIniPath(global, projekt, gp, ordner));
    s.WriteInt("Seite", Seite);
    s.WriteInt("Datum", Datum);
    s.WriteInt("DateiDatum", DateiDatum);
    for (const TText& t : kTexte)
        s.WriteString(t.Schluessel, this->*t.Wert);
}
