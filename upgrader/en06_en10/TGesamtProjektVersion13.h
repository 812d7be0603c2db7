#pragma once
// TGesamtProjektVersion13: the whole project of project files of EN_6.00, in the layout that
// EN_7.00 keeps, with its variants (TProjektVersion13).

#include "core/ImageLayout.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en06_en10/TBeschreibungVersion16.h"
#include "upgrader/en06_en10/TProjektVersion13.h"

#include <cstdint>

class TGesamtProjektVersion13 : public TGesamtProjektVarianten<TProjektVersion13>
{
public:
    static constexpr int Version = 6; // "EN_6.00"
    static constexpr int Pruefcode = 12;

    char Dateiname[260];                 // file name
    char BeschreibungsDateiname[260];    // the description file beside it (".pbe")
    TBeschreibungVersion16 Beschreibung; // project description
    uint8_t AktVarianteMerken; // a current variant is stored at AktVarianteIndex
    int32_t AktVarianteIndex;  // its position in file order
    int16_t Wert5079[2];
    char Text5083[2][2047];
    int16_t Wert9177[2][3];    // per group: codes 0, -1, -1
    char Text9189[6][50];
    double Wert9489[2][3];     // per group: 1.08, 0, 0
    double Wert9537[2][3];     // per group: 100, 0, 0
    uint8_t Wert9585[4];
    double Wert9589[2];
    double Wert9605[2];
    double Wert9621[8];
    double Wert9685;           // the value EN_9.00 tests against -100000

    // The defaults of the layout; the file names are the folder (or any prefix), text 7182
    // and ".pro" or ".pbe", left empty when their fields cannot hold them.
    explicit TGesamtProjektVersion13(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 8 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion13, 9701>& ImageLayout();
};
