#include "einstellungen/TBtKopfzeileGroessen.h"

#include "win/TIniSektion.h"

namespace {

constexpr const char* kSektion = "Kopf/Fu\xDF" "zeile";
constexpr unsigned kPuffer = 100; // [characters]

struct TText {
    const char* Schluessel;
    char (TBtKopfzeileGroessen::*Wert)[101];
};

const TText kTexte[] = {
    {"TextKopfzeileL", &TBtKopfzeileGroessen::TextKopfzeileL},
    {"TextFusszeileL", &TBtKopfzeileGroessen::TextFusszeileL},
    {"TextKopfzeileM", &TBtKopfzeileGroessen::TextKopfzeileM},
    {"TextFusszeileM", &TBtKopfzeileGroessen::TextFusszeileM},
    {"TextKopfzeileR", &TBtKopfzeileGroessen::TextKopfzeileR},
    {"TextFusszeileR", &TBtKopfzeileGroessen::TextFusszeileR},
};

} // namespace

void TBtKopfzeileGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s(kSektion, ReadIniPath(global, projekt, gp, ordner));
    Seite = s.GetInt("Seite", 0);
    Datum = s.GetInt("Datum", 0);
    DateiDatum = s.GetInt("DateiDatum", 0);
    for (const TText& t : kTexte)
        s.GetString(t.Schluessel, this->*t.Wert, kPuffer, "");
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
