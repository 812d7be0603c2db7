#pragma once
// TGesamtProjektVersion17: the whole project of project files of EN_10.00, written out whole,
// with its variants (TProjektVersion17).

#include "core/ImageLayout.h"
#include "model/TEnergietraeger.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en06_en10/TProjektVersion17.h"
#include "upgrader/en11-en15/TGesamtProjektVersion21.h"

#include <cstdint>

class TGesamtProjektVersion17 : public TGesamtProjektVarianten<TProjektVersion17>
{
public:
    static constexpr int Version = 10; // "EN_10.00"
    static constexpr int Pruefcode = 20;

    char Dateiname[260];                 // file name
    char BeschreibungsDateiname[260];    // the description file beside it (".pbe")
    TBeschreibungVersion22 Beschreibung; // project description
    uint8_t Wert6324;
    uint8_t AktVarianteMerken; // a current variant is stored at AktVarianteIndex
    int32_t AktVarianteIndex;  // its position in file order
    uint8_t Wert6330;
    int16_t Wert6331[2];
    char Text6335[2][2047];
    int16_t Wert10429;
    int16_t Wert10431[2];
    int16_t Wert10435;
    int16_t Wert10437[2];
    char Text10441[6][50];
    double Wert10741;
    double Wert10749[2];
    double Wert10765;
    double Wert10773[2];
    double Wert10789;
    double Wert10797[2];
    double Wert10813;
    double Wert10821[2];
    uint8_t Wert10837[4];
    double Wert10841[12];
    uint8_t Wert10937;
    double Wert10938;
    int16_t Wert10946;
    char Text10948[12];
    TEnergietraeger Energietraeger1; // the whole project's energy-carrier settings
    TEnergietraeger Energietraeger2; // second energy-carrier settings
    uint8_t Wert11840[2];
    uint8_t Wert11842[16];
    char Text11858[10]; // a number as decimal text
    char Text11868[10]; // a number as decimal text
    char Text11878[10];
    int16_t Wert11888[2];
    int16_t Wert11892[6];
    uint8_t Wert11904[5];
    int16_t Wert11909;
    double Wert11911;
    double Wert11919[2];
    uint8_t Wert11935;
    char Text11936[260];
    char Text12196[1000];
    char Text13196[5000];
    char Text18196[8][2000];
    int16_t Wert34196[8];
    uint8_t Wert34212[16];
    char Text34228[20][15];
    char Text34528[40][20];
    char Text35328[10][50];
    char Text35828[40][100];
    double Wert39828[20];
    double Wert39988[5];
    uint8_t Wert40028[5];
    double Wert40033[10];
    uint8_t Wert40113[13];
    int32_t Wert40126;
    uint8_t Wert40130[12];
    char Text40142[12][260];
    double Wert43262;
    int32_t Wert43270; // 1 or 2: the flag at 5080 of EN_9.00
    uint8_t Wert43274;

    // The defaults of the layout; the file names are the folder (or any prefix), text 7182
    // and ".pro" or ".pbe", left empty when their fields cannot hold them.
    explicit TGesamtProjektVersion17(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to 12 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion17, 43283>& ImageLayout();
};
