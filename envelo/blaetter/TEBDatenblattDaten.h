#pragma once
// TEBDatenblattDaten: what the user edited on the data sheet of one section of a component
// construction (four free texts and reserved values), kept in the component edit file
// ".eb<variant>". On disk: construction number, section number, the four free texts, 18
// and 17 reserved bytes, four reserved int32, the 64-byte sequence block.

#include "blaetter/TDatenblattEditfeld.h"
#include "blaetter/TFolgeblock.h"

#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>

// The fixed reserved part behind the texts.
class TEBDatenblattReserve {
public:
    uint8_t Reserve1[18];
    uint8_t Reserve2[17];
    int32_t Werte[4]; // initially 0, 0, 900, 60
    TEBDatenblattReserve();
    bool operator==(const TEBDatenblattReserve&) const = default;
    static const image::Layout<TEBDatenblattReserve, 51>& ImageLayout();
};

class TEBDatenblattDaten {
public:
    int32_t BauteilNummer = -1; // number of the component construction in its variant
    int32_t BereichNummer = -1; // number of the section of that construction
    TDatenblattEditfeld Freitext[4];
    TEBDatenblattReserve Reserve;
    TFolgeblock Folge;

    TEBDatenblattDaten() = default;
    TEBDatenblattDaten(const TEBDatenblattDaten&) = default;
    // Copies numbers, texts and reserved values; the target keeps its sequence block.
    TEBDatenblattDaten& operator=(const TEBDatenblattDaten& r);

    [[nodiscard]] bool Lesen(FILE* datei);
    [[nodiscard]] bool Schreiben(FILE* datei) const;
};

// The default record: numbers -1 and -1, empty texts of height 10, the reserved values.
const TEBDatenblattDaten& EBDatenblattDatenVorgabe();
