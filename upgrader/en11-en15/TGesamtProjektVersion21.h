#pragma once
// TBeschreibungVersion22, TGesamtProjektVersion21, TGesamtProjektVersion22: the project
// description of EN_10.00 to EN_15.00 (the current one without its last text) and the
// whole projects of project files of EN_14.00 and EN_15.00 with their variants
// (TProjektVersion21 and TProjektVersion23). The images name the fields that reading and
// the steps treat apart; the runs between travel by their offsets.

#include "core/ImageLayout.h"
#include "model/TEnergietraeger.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en11-en15/TProjektVersion21.h"
#include "upgrader/en16-en19/TProjektVersion23.h"

#include <cstdint>

class TBeschreibungVersion22 {
public:
    char Spalte1[25][50];  // first set of description texts
    char Freitext[2048];
    int16_t Jahr;
    int16_t Einstellung1;
    int16_t Einstellung2;
    char Spalte2[25][50];  // second set
    char Spalte3[25][50];  // third set

    TBeschreibungVersion22();

    static const image::Layout<TBeschreibungVersion22, 5804>& ImageLayout();
};

class TGesamtProjektVersion21 : public TGesamtProjektVarianten<TProjektVersion21> {
public:
    static constexpr int Version = 14;   // "EN_14.00"
    static constexpr int Pruefcode = 24;

    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibungVersion22 Beschreibung;
    uint8_t Wert6324;
    uint8_t AktVarianteMerken;      // a current variant is stored at AktVarianteIndex
    int32_t AktVarianteIndex;       // its position in file order
    uint8_t Wert6330[4630];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert11840[39720];

    explicit TGesamtProjektVersion21(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 16 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion21, 51568>& ImageLayout();
};

class TGesamtProjektVersion22 : public TGesamtProjektVarianten<TProjektVersion23> {
public:
    static constexpr int Version = 15;   // "EN_15.00"
    static constexpr int Pruefcode = 25;

    char Text0[100];                // a text that only this layout has
    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibungVersion22 Beschreibung;
    uint8_t Wert6424;
    uint8_t AktVarianteMerken;
    int32_t AktVarianteIndex;
    uint8_t Wert6430[4630];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert11940[39760];

    explicit TGesamtProjektVersion22(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 17 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion22, 51708>& ImageLayout();
};
