/*
 * Moves one window construction's edit record between memory and its file. Lesen and Schreiben go
 * through number, texts and sequence block in the same order and stop at the first failure, so the
 * two must be changed together.
 */
#include "blaetter/TBtFensterDatenblattDaten.h"

#include "BlattdatenDatei.h"

TBtFensterDatenblattDaten& TBtFensterDatenblattDaten::operator=(const TBtFensterDatenblattDaten& r)
{
    if (this == &r) return *this;
    FensterNummer = r.FensterNummer;
    for (int i = 0; i < 2; ++i) Freitext[i] = r.Freitext[i];
    return *this;
}

bool TBtFensterDatenblattDaten::Lesen(FILE* datei)
{
    if (!blattdaten::LeseI32(datei, FensterNummer)) return false;
    // A failure here leaves the number, and perhaps the first text, already overwritten.
    for (auto& t : Freitext)
        if (!t.Lesen(datei)) return false;
    return TFolgeblock::ImageLayout().LesenDatei(Folge, datei) == image::Lesestatus::Gelesen;
}

bool TBtFensterDatenblattDaten::Schreiben(FILE* datei) const
{
    if (!blattdaten::SchreibeI32(datei, FensterNummer)) return false;
    for (const auto& t : Freitext)
        if (!t.Schreiben(datei)) return false;
    return TFolgeblock::ImageLayout().SchreibenDatei(Folge, datei);
}

const TBtFensterDatenblattDaten& FensterDatenblattDatenVorgabe()
{
    static const TBtFensterDatenblattDaten vorgabe;
    return vorgabe;
}
