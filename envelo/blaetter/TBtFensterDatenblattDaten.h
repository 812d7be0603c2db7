#pragma once
// TBtFensterDatenblattDaten: what the user edited on the data sheet of one window
// construction (two free texts), kept in the window edit file ".fb<variant>". On disk:
// window construction number, the two free texts, the 64-byte sequence block.

#include "blaetter/TDatenblattEditfeld.h"
#include "blaetter/TFolgeblock.h"

#include <cstdint>
#include <cstdio>

class TBtFensterDatenblattDaten {
public:
    int32_t FensterNummer = -1; // number of the window construction in its variant
    TDatenblattEditfeld Freitext[2];
    TFolgeblock Folge;

    TBtFensterDatenblattDaten() = default;
    TBtFensterDatenblattDaten(const TBtFensterDatenblattDaten&) = default;
    // Copies number and texts; the target keeps its sequence block.
    TBtFensterDatenblattDaten& operator=(const TBtFensterDatenblattDaten& r);

    [[nodiscard]] bool Lesen(FILE* datei);
    [[nodiscard]] bool Schreiben(FILE* datei) const;
};

// The default record: number -1, empty texts of height 10.
const TBtFensterDatenblattDaten& FensterDatenblattDatenVorgabe();
