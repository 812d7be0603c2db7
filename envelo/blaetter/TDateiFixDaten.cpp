/*
 * Keeps the component and window column records of sheets outside a project in one file. Header
 * and both records are read and written in the same fixed order, and Seitengruppe finds a record
 * by its page group.
 */
#include "blaetter/TDateiFixDaten.h"

#include "BlattdatenDatei.h"

#include "blaetter/BlattdatenIds.h"

TDateiFixDaten::TDateiFixDaten(std::string datei) : Name(std::move(datei)) {}

TSeitengruppenDaten* TDateiFixDaten::Seitengruppe(int gruppe)
{
    if (gruppe == Bauteil.Seitengruppe()) return &Bauteil;
    if (gruppe == Fenster.Seitengruppe()) return &Fenster;
    return nullptr;
}

bool TDateiFixDaten::Lesen()
{
    const auto gelesen = blattdaten::Lesen(Name, Kopf, TDatenblattKopf::FixDatei, [&](FILE* f, int revision) {
        if (revision == 1) {
            // Nothing to read; written back as revision 1, the next write could not be read.
            Kopf.Aktualisieren();
            return true;
        }
        return Bauteil.Lesen(f) && Fenster.Lesen(f);
    });
    if (gelesen != blattdaten::TLesung::Fehler) return true;
    // The mark is never cleared here and goes along with each later write. Only the header is
    // reset: a component record read before the failure keeps its new values.
    Defekt = true;
    blattdaten::Melden(IDS_BLATTDATEN_OEFFNEN);
    Kopf = TDatenblattKopf(TDatenblattKopf::FixDatei);
    return false;
}

bool TDateiFixDaten::Schreiben()
{
    return blattdaten::Schreiben(Name, Defekt,
                                 [&](FILE* f) { return Kopf.Schreiben(f) && Bauteil.Schreiben(f) && Fenster.Schreiben(f); });
}
