#pragma once
// TGesamtProjektVersion15: the whole project of project files of EN_8.00, written out whole,
// with its variants (TProjektVersion15). Its image is that of EN_7.00 with one byte
// inserted at 5074.

#include "core/ImageLayout.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en06_en10/TBeschreibungVersion16.h"
#include "upgrader/en06_en10/TProjektVersion15.h"

#include <cstdint>

class TGesamtProjektVersion15 : public TGesamtProjektVarianten<TProjektVersion15>
{
public:
    static constexpr int Version = 8; // "EN_8.00"
    static constexpr int Pruefcode = 18;

    char Dateiname[260];                 // file name
    char BeschreibungsDateiname[260];    // the description file beside it (".pbe")
    TBeschreibungVersion16 Beschreibung; // project description
    uint8_t Wert5074;          // new in EN_8.00; EN_9.00 does not keep it
    uint8_t AktVarianteMerken; // a current variant is stored at AktVarianteIndex
    int32_t AktVarianteIndex;  // its position in file order
    int16_t Wert5080[2];
    char Text5084[2][2047];
    int16_t Wert9178[2][3];    // per group: 0, -1, -1
    char Text9190[6][50];
    double Wert9490[2][3];     // per group: 1.08, 0, 0
    double Wert9538[2][3];     // per group: 100, 0, 0
    uint8_t Wert9586[4];
    double Wert9590[2];
    double Wert9606[2];
    double Wert9622[8];
    double Wert9686;           // below -100000: EN_9.00 sets its flag at 5080

    // The defaults of the layout; the file names are the folder (or any prefix), text 7182
    // and ".pro" or ".pbe", left empty when their fields cannot hold them.
    explicit TGesamtProjektVersion15(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 10 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion15, 9702>& ImageLayout();
};
