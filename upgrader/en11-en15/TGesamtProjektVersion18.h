#pragma once
// TGesamtProjektBis13 and its three versions TGesamtProjektVersion18, TGesamtProjektVersion19,
// TGesamtProjektVersion20: the whole projects of project files of EN_11.00, EN_12.00 and
// EN_13.00, all with variants of TProjektVersion21. Their first 11840 bytes are those of
// EN_14.00; the rest, whose size alone tells the three apart, travels by offsets.

#include "core/ImageLayout.h"
#include "model/TEnergietraeger.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en11-en15/TGesamtProjektVersion21.h"
#include "upgrader/en11-en15/TProjektVersion21.h"

#include <cstddef>
#include <cstdint>

// V: n of "EN_n.00"; Rest: the bytes from 11840 to the variant list [bytes].
template <int V, size_t Rest> class TGesamtProjektBis13 : public TGesamtProjektVarianten<TProjektVersion21> {
public:
    static constexpr int Version = V;
    static constexpr int Pruefcode = V + 10;

    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibungVersion22 Beschreibung;
    uint8_t Wert6324;
    uint8_t AktVarianteMerken;
    int32_t AktVarianteIndex;
    uint8_t Wert6330[4630];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert11840[Rest];

    explicit TGesamtProjektBis13(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to V + 2 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektBis13, 11840 + Rest + 8>& ImageLayout();
};

using TGesamtProjektVersion18 = TGesamtProjektBis13<11, 32734>; // "EN_11.00", 44,582 bytes
using TGesamtProjektVersion19 = TGesamtProjektBis13<12, 34809>; // "EN_12.00", 46,657 bytes
using TGesamtProjektVersion20 = TGesamtProjektBis13<13, 40050>; // "EN_13.00", 51,898 bytes

extern template class TGesamtProjektBis13<11, 32734>;
extern template class TGesamtProjektBis13<12, 34809>;
extern template class TGesamtProjektBis13<13, 40050>;
