/*
 * Reads and writes the settings of the fourteen page groups as one file whose body depends on the
 * revision in its header. Dateifolge fixes the order for reading, writing and searching. Older
 * bodies fill only part of the members, the rest keep their values, and the next write stores the
 * full current body.
 */
#include "blaetter/TFixDaten.h"

#include "BlattdatenDatei.h"

#include "blaetter/BlattdatenIds.h"

TFixDaten::TFixDaten(std::string datei) : Name(std::move(datei)) {}

std::array<TSeitengruppenDaten*, 14> TFixDaten::Dateifolge()
{
    // The order is part of the file format: revision 2 holds the first nine, up to Flaechen, and
    // revision 3 all fourteen. Moving an entry would make existing files load into the wrong
    // groups.
    return {&Bauteil, &Fenster, &Projekt,  &Fassade, &Ueberblick, &Verfahren,  &Erneuern,
            &Volumen, &Flaechen, &Energie, &Massen,  &Perioden,   &Temperatur, &GlaserVergleich};
}

TSeitengruppenDaten* TFixDaten::Seitengruppe(int gruppe)
{
    for (TSeitengruppenDaten* r : Dateifolge())
        if (r->Seitengruppe() == gruppe) return r;
    return nullptr;
}

bool TFixDaten::RumpfLesen(FILE* datei, int revision)
{
    if (revision == 1) {
        // The oldest files hold texts only: four of the project sheet, two of each of page
        // groups 6 to 9, then four of which page group 10 keeps the first two.
        if (!Projekt.TexteLesen(datei, 4)) return false;
        for (TSeitengruppenDaten* r : {static_cast<TSeitengruppenDaten*>(&Fassade), static_cast<TSeitengruppenDaten*>(&Ueberblick),
                                       static_cast<TSeitengruppenDaten*>(&Verfahren), static_cast<TSeitengruppenDaten*>(&Erneuern)})
            if (!r->TexteLesen(datei, 2)) return false;
        if (!Volumen.TexteLesen(datei, 2)) return false;
        TDatenblattEditfeld weg;
        // The two texts are dropped, but reading them still makes a file that ends too early fail.
        if (!weg.Lesen(datei) || !weg.Lesen(datei)) return false;
    } else {
        const auto folge = Dateifolge();
        const size_t anzahl = revision == 2 ? 9 : folge.size();
        for (size_t i = 0; i < anzahl; ++i)
            if (!folge[i]->Lesen(datei)) return false;
        if (revision == 3 && !blattdaten::LeseI32(datei, StartseiteGesamt)) return false;
    }
    // Schreiben always stores fourteen groups. If the header still said 2, the next read would
    // stop after nine and lose the other five and the start page.
    if (revision < TDatenblattKopf::AktuelleRevision) Kopf.Aktualisieren();
    return true;
}

bool TFixDaten::Lesen()
{
    const auto gelesen = blattdaten::Lesen(Name, Kopf, TDatenblattKopf::FixDatei,
                                           [&](FILE* f, int revision) { return RumpfLesen(f, revision); });
    // A missing file counts as success and leaves the members as they are. After an error, groups
    // read before it keep what they got.
    if (gelesen != blattdaten::TLesung::Fehler) return true;
    Defekt = true;
    blattdaten::Melden(IDS_BLATTDATEN_OEFFNEN);
    Kopf = TDatenblattKopf(TDatenblattKopf::FixDatei);
    return false;
}

bool TFixDaten::Schreiben()
{
    return blattdaten::Schreiben(Name, Defekt, [&](FILE* f) {
        if (!Kopf.Schreiben(f)) return false;
        for (const TSeitengruppenDaten* r : Dateifolge())
            if (!r->Schreiben(f)) return false;
        // Both closing blocks are written from a fresh default; RumpfLesen ends before them, so
        // nothing from the old file is carried over.
        const TFolgeblock neu;
        return blattdaten::SchreibeI32(f, StartseiteGesamt) && TFolgeblock::ImageLayout().SchreibenDatei(neu, f) &&
               TFolgeblock::ImageLayout().SchreibenDatei(neu, f);
    });
}
