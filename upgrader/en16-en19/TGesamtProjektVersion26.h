#pragma once
// TGesamtProjektVersion26: the whole project of a project file of EN_19.00, its 63,617-byte
// image with the variants (TProjektVersion26) outside it.
//
// Fields that no operation here interprets carry their image offset in their name; the
// step into the current model carries them by their offsets.

#include "core/ImageLayout.h"
#include "model/TBeschreibung.h"
#include "model/TEnergietraeger.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en16-en19/TProjektVersion26.h"

#include <cstdint>

class TGesamtProjektVersion26 : public TGesamtProjektVarianten<TProjektVersion26> {
public:
    static constexpr int Version = 19;   // "EN_19.00"
    static constexpr int Pruefcode = 29; // the header check code of that version

    char Dateiname[260];               // the project file (Windows-1252)
    char BeschreibungsDateiname[260];  // the description file ".pbe" beside it
    TBeschreibung Beschreibung;
    uint8_t Wert6584[2];
    uint8_t AktVarianteMerken;         // a current variant is stored at AktVarianteIndex
    int32_t AktVarianteIndex;          // its position in file order
    uint8_t Wert6591;
    int16_t Wert6592[2];
    char Text6596[2][2047];
    int16_t Wert10690[6];
    char Text10702[6][50];
    double Wert11002[12];
    uint8_t Wert11098[116];
    int16_t Wert11214;
    char Text11216[12];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert12108;
    uint8_t Wert12109[18];
    uint8_t Wert12127[33826];
    char Text45953[3][80];
    uint8_t Wert46193[3810];
    char Text50003[128];
    char Text50131[5];
    char Text50136[128];
    uint8_t Wert50264[148];
    char Text50412[128];
    char Text50540[5];
    char Text50545[128];
    char Text50673[5];
    char Text50678[128];
    int16_t Wert50806;
    char Text50808[128];               // building type of the comparison values
    double Wert50936;
    double Wert50944;
    int16_t Wert50952[3];
    uint8_t Wert50958;
    char Text50959[260];
    int16_t Wert51219;
    int32_t Wert51221[6];
    int16_t Wert51245;
    int16_t Wert51247;
    double Wert51249[4];
    uint8_t Wert51281[56];
    uint8_t Wert51337[1534];
    char Text52871[30];
    uint8_t Wert52901[25];
    char Text52926[20][20];
    char Text53326[40][256];
    uint8_t Wert63566[4];
    char Text63570[4][5];
    uint8_t Wert63590[2];
    int32_t Wert63592;
    int32_t Wert63596[3];
    uint8_t Wert63608;

    // ordner: the folder of the project, ending with a separator.
    explicit TGesamtProjektVersion26(const char* ordner = "");

    // Reads the project file: 0 read, 1 unreadable, 2 to 21 the code of an older file,
    // -1 cut off (see upgrade::GesamtProjektLesen).
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion26, 63617>& ImageLayout();
};
