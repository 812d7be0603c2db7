#pragma once
// TGesamtProjektVersion18, TGesamtProjektVersion19, TGesamtProjektVersion20: the whole
// projects of project files of EN_11.00, EN_12.00 and EN_13.00, all with variants of
// TProjektVersion21. Their first 11840 bytes are those of EN_14.00; the rest travels by
// offsets.

#include "core/ImageLayout.h"
#include "model/TEnergietraeger.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en11-en15/TGesamtProjektVersion21.h"
#include "upgrader/en11-en15/TProjektVersion21.h"

#include <cstdint>

class TGesamtProjektVersion18 : public TGesamtProjektVarianten<TProjektVersion21> {
public:
    static constexpr int Version = 11;   // "EN_11.00"
    static constexpr int Pruefcode = 21;

    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibungVersion22 Beschreibung;
    uint8_t Wert6324;
    uint8_t AktVarianteMerken;
    int32_t AktVarianteIndex;
    uint8_t Wert6330[4630];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert11840[32734];

    explicit TGesamtProjektVersion18(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 13 the code of an older file, -1 cut off.
    int Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion18, 44582>& ImageLayout();
};

class TGesamtProjektVersion19 : public TGesamtProjektVarianten<TProjektVersion21> {
public:
    static constexpr int Version = 12;   // "EN_12.00"
    static constexpr int Pruefcode = 22;

    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibungVersion22 Beschreibung;
    uint8_t Wert6324;
    uint8_t AktVarianteMerken;
    int32_t AktVarianteIndex;
    uint8_t Wert6330[4630];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert11840[34809];

    explicit TGesamtProjektVersion19(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 14 the code of an older file, -1 cut off.
    int Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion19, 46657>& ImageLayout();
};

class TGesamtProjektVersion20 : public TGesamtProjektVarianten<TProjektVersion21> {
public:
    static constexpr int Version = 13;   // "EN_13.00"
    static constexpr int Pruefcode = 23;

    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibungVersion22 Beschreibung;
    uint8_t Wert6324;
    uint8_t AktVarianteMerken;
    int32_t AktVarianteIndex;
    uint8_t Wert6330[4630];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert11840[40050];

    explicit TGesamtProjektVersion20(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 15 the code of an older file, -1 cut off.
    int Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion20, 51898>& ImageLayout();
};
