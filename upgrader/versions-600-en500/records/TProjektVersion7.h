#pragma once
// TProjektVersion7, TGesamtProjektVersion7: a project and the whole project of a project
// file of "7.00" with its reader, as in TProjektVersion6.h. The file holds 8 list counts;
// a window is kind 11 in the type numbers and placement lists of "7.00".

#include "upgrader/versions-600-en500/records/TBauteilVersion7.h"
#include "upgrader/versions-600-en500/records/TFensterVersion7.h"
#include "upgrader/versions-600-en500/records/TProjektVersion6.h"

#include <cstdint>
#include <cstdio>

class TProjektVersion7 : public TVariantenlisten67<TRBauteilVersion7, TPBauteilVersion7, TRFensterVersion7,
                                                   TPFensterVersion7, TFassadeVersion7>
{
public:
    static constexpr bool OhneBereiche = true;
    static constexpr bool EineDimListe = true;
    static constexpr bool OhneSommerschutz = true;
    static constexpr int16_t Fensterart = 11; // the kind of a window in the type numbers

    char Name[30];
    int16_t Nummer; // project number; order of the project list
    int16_t Wert32[2];
    int16_t Wert36[9];
    double Wert54; // compared with 1.5 for the class at 196 of EN_1.00
    int16_t Wert62[6];
    int16_t Wert74;
    int16_t Wert76;
    int16_t Wert78[4];
    int16_t Wert86;
    int16_t Wert88;
    int16_t Code90; // recoded into 200 and 202 of EN_1.00
    int16_t Code92; // recoded into 205 and 257 of EN_1.00
    int16_t Wert94[2];
    int16_t Wert98; // 262 of EN_1.00 is set while it is not 0
    int16_t Wert100;
    int16_t Wert102; // 261 of EN_1.00 is set while it is not 0
    int16_t Wert104;
    TKlima Klima;
    TTemperatur Temperaturen;
    double Wert374;
    char Texte[9][30]; // project texts; those of the first project describe the whole project in EN_1.00
    int16_t Wert692[3];
    double Wert698[21];
    double Wert866;
    double Wert874[5];
    double Wert914;
    double Wert922;
    double Wert930;
    int16_t Wert938;
    int16_t Wert940[4];
    double Wert948[2];
    uint8_t Wert964;
    double Wert965;
    int16_t Wert973;
    double Wert975;
    TOrt Ort;
    THeizsystem Heizsystem;
    TWarmwasserbedarf Warmwasser;
    TJahresverbrauch Jahresverbrauch;
    uint8_t Wert1336[64];

    TProjektVersion7();
    bool operator<(const TProjektVersion7& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion7& o) const { return Nummer == o.Nummer; }
    // One project at the file position: 8 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    static const image::Layout<TProjektVersion7, 1400>& ImageLayout();
};

// The whole project of a "7.00" file, 270 bytes.
class TGesamtProjektVersion7 : public TGesamtProjektVarianten<TProjektVersion7>
{
public:
    static constexpr int Version = 0; // "7.00"
    static constexpr int Pruefcode = 3;

    char Dateiname[260];
    int16_t Wert260; // not carried

    static constexpr uint8_t AktVarianteMerken = 0;
    static constexpr int32_t AktVarianteIndex = 0;

    explicit TGesamtProjektVersion7(const char* ordner = "");
    // 0 read, 1 unreadable (also EN_1.00 and later), 2 "6.00", -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion7, 270>& ImageLayout();
};
