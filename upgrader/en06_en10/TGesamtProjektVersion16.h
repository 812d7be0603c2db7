#pragma once
// TGesamtProjektVersion16: the whole project of project files of EN_9.00, written out whole,
// with its variants (TProjektVersion16).

#include "core/ImageLayout.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en06_en10/TBeschreibungVersion16.h"
#include "upgrader/en06_en10/TProjektVersion16.h"

#include <cstdint>

class TGesamtProjektVersion16 : public TGesamtProjektVarianten<TProjektVersion16>
{
public:
    static constexpr int Version = 9; // "EN_9.00"
    static constexpr int Pruefcode = 19;

    char Dateiname[260];                 // file name
    char BeschreibungsDateiname[260];    // the description file beside it (".pbe")
    TBeschreibungVersion16 Beschreibung; // project description
    uint8_t Wert5074;
    uint8_t AktVarianteMerken; // a current variant is stored at AktVarianteIndex
    int32_t AktVarianteIndex;  // its position in file order
    uint8_t Wert5080;          // a flag; the step to EN_10.00 makes it the code at 43270
    int16_t Wert5081[2];
    char Text5085[2][2047];
    int16_t Wert9179[2][3]; // per group: 0, -1, -1
    char Text9191[6][50];
    double Wert9491[2][3]; // per group: 0.81, 0, 0
    double Wert9539[2][3]; // per group: 100, 0, 0
    uint8_t Wert9587[4];
    double Wert9591[2];
    double Wert9607[2];
    double Wert9623[8];
    int16_t Wert9687;
    uint8_t Wert9689;
    double Wert9690;
    double Wert9698; // a number that EN_10.00 keeps as the text at 11868
    double Wert9706; // a number that EN_10.00 keeps as the text at 11858
    int16_t Wert9714;
    int16_t Wert9716[2];
    uint8_t Wert9720[2];
    char Text9722[16][100];
    char Text11322[12];
    uint8_t Wert11334;

    // The defaults of the layout; the file names are the folder (or any prefix), text 7182
    // and ".pro" or ".pbe", left empty when their fields cannot hold them.
    explicit TGesamtProjektVersion16(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 11 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion16, 11343>& ImageLayout();
};
