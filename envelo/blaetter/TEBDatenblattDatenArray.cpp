/*
 * Keeps the edited component sheets of a variant in memory, filled once from the file or from
 * defaults and then searched by construction and section number. Lookups run through the records
 * in order, so of two with the same key the first is the one found and changed. A failed read sets
 * a mark that Schreiben hands on to the file writer.
 */
#include "blaetter/TEBDatenblattDatenArray.h"

#include "BlattdatenDatei.h"

#include "blaetter/BlattdatenIds.h"

TEBDatenblattDatenArray::TEBDatenblattDatenArray(std::string datei) : Name(std::move(datei)) {}

bool TEBDatenblattDatenArray::Lesen(std::span<const TEBDatenblattSchluessel> schluessel)
{
    if (schluessel.empty()) return true;
    const auto gelesen = blattdaten::Lesen(Name, Kopf, TDatenblattKopf::EBDatei, [&](FILE* f, int revision) {
        // Records of revisions 1 and 2 have the body of 3; the next write stores revision 3.
        return blattdaten::SaetzeLesen(f, Kopf.Anzahl, Daten, [&] {
            // The revision must rise together with the body, because SaetzeSchreiben stores this
            // same header in front of the records.
            if (revision < TDatenblattKopf::AktuelleRevision) Kopf.Aktualisieren();
        });
    });
    switch (gelesen) {
    case blattdaten::TLesung::Fehlt:
        for (const auto& s : schluessel) {
            Daten.push_back(EBDatenblattDatenVorgabe());
            Daten.back().BauteilNummer = s.Bauteil;
            Daten.back().BereichNummer = s.Bereich;
        }
        return true;
    case blattdaten::TLesung::Gelesen: return true;
    case blattdaten::TLesung::Fehler: break;
    }
    Defekt = true;
    blattdaten::Melden(IDS_BLATTDATEN_OEFFNEN);
    // The header may hold a foreign or half-checked file's data here, so a fresh one replaces it
    // before anything is written.
    Kopf = TDatenblattKopf(TDatenblattKopf::EBDatei);
    Daten.push_back(EBDatenblattDatenVorgabe());
    return false;
}

bool TEBDatenblattDatenArray::Schreiben()
{
    if (Daten.empty()) return true;
    return blattdaten::Schreiben(Name, Defekt, [&](FILE* f) { return blattdaten::SaetzeSchreiben(f, Kopf, Daten); });
}

TEBDatenblattDaten* TEBDatenblattDatenArray::Suchen(int bauteil, int bereich)
{
    for (auto& d : Daten)
        if (d.BauteilNummer == bauteil && d.BereichNummer == bereich) return &d;
    return nullptr;
}

TEBDatenblattDaten& TEBDatenblattDatenArray::Holen(int bauteil, int bereich)
{
    if (TEBDatenblattDaten* d = Suchen(bauteil, bereich)) return *d;
    Daten.push_back(EBDatenblattDatenVorgabe());
    Daten.back().BauteilNummer = bauteil;
    Daten.back().BereichNummer = bereich;
    return Daten.back();
}

// The key is set last because the copied record brings its own numbers: Setzen(3, 2, Holen(3, 1))
// first copies 3 and 1, then turns the section into 2.
void TEBDatenblattDatenArray::Setzen(int bauteil, int bereich, const TEBDatenblattDaten& daten)
{
    TEBDatenblattDaten* d = Suchen(bauteil, bereich);
    if (!d) {
        Daten.push_back(daten);
        d = &Daten.back();
    } else {
        *d = daten;
    }
    d->BauteilNummer = bauteil;
    d->BereichNummer = bereich;
}
