#pragma once
// TBereichHAV15, TBereichTWWV15, TBereichLAV15 with their transfer blocks: the heating,
// hot-water and ventilation plant areas as project files of EN_8.00 store them. Each
// record is its image alone: the area number, the transfer block (the plant settings,
// each energy carrier a code followed by its primary-energy factor) and the area's own
// block of results. EN_9.00 adds a CO2 equivalent behind every factor and renumbers the
// carriers (TConvert_InENV9).
//
// Runs that no operation here interprets carry their offset in their name: in the
// transfer blocks the offset within the block, in the records the record offset.

#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>

struct TBereichHATransferV15 {
    char Name[20];
    uint8_t Wert20[41];
    int16_t Energietraeger1; // carrier code of EN_8.00
    double f_p1;             // primary-energy factor of that carrier [-]
    uint8_t Wert71[4];
    int16_t Energietraeger2;
    double f_p2;
    uint8_t Wert85[8];
    double Anteile[3];       // shares of the three heat generators [-]
    uint8_t Wert117[132];
    int16_t Energietraeger3;
    double f_p3;
    uint8_t Wert259[256];
    int16_t Energietraeger4;
    double f_p4;
    uint8_t Wert525[332];
    int16_t Energietraeger5;
    double f_p5;

    static const image::Layout<TBereichHATransferV15, 867>& ImageLayout();
};

struct TBereichTWWTransferV15 {
    char Name[20];
    uint8_t Wert20[62];
    int16_t Energietraeger1;
    double f_p1;
    uint8_t Wert92[122];
    int16_t Energietraeger2;
    double f_p2;
    uint8_t Wert224[33];
    uint8_t Wert257[4];      // set by no constructor
    uint8_t Wert261[270];
    int16_t Verteilung531;   // two codes; EN_9.00 turns 1 into 2
    int16_t Verteilung533;
    uint8_t Wert535[15];
    int16_t Energietraeger3;
    double f_p3;

    static const image::Layout<TBereichTWWTransferV15, 560>& ImageLayout();
};

struct TBereichLATransferV15 {
    char Name[20];
    uint8_t Wert20[62];
    int16_t Energietraeger1;
    double f_p1;
    uint8_t Wert92[5];
    int16_t Energietraeger2;
    double f_p2;
    uint8_t Wert107[51];
    int16_t Energietraeger3;
    double f_p3;
    uint8_t Wert168[60];
    int16_t Energietraeger4;
    double f_p4;
    uint8_t Wert238[173];

    static const image::Layout<TBereichLATransferV15, 411>& ImageLayout();
};

class TBereichHAV15 {
public:
    int16_t Nummer;                 // number of the area; equality and order
    TBereichHATransferV15 Transfer; // at record offset 2
    double Ergebnisse869[27];
    int16_t Ergebnisse1085[3];
    double Ergebnisse1091[15];

    // Number -1, the name "unbenannt" (at most 19 characters), the settings of EN_8.00.
    TBereichHAV15();
    bool operator==(const TBereichHAV15& o) const { return Nummer == o.Nummer; }
    bool operator<(const TBereichHAV15& o) const { return Nummer < o.Nummer; }

    // The whole image in one block. Reading: Gelesen, Ende or Abgeschnitten (the area as
    // it was); writing: the number of complete records written (1 or 0).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    static const image::Layout<TBereichHAV15, 1211>& ImageLayout();
};

class TBereichTWWV15 {
public:
    int16_t Nummer;
    TBereichTWWTransferV15 Transfer;
    double Ergebnisse562[28];
    int16_t Ergebnisse786[3];
    double Ergebnisse792[15];

    TBereichTWWV15();
    bool operator==(const TBereichTWWV15& o) const { return Nummer == o.Nummer; }
    bool operator<(const TBereichTWWV15& o) const { return Nummer < o.Nummer; }

    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    static const image::Layout<TBereichTWWV15, 912>& ImageLayout();
};

class TBereichLAV15 {
public:
    int16_t Nummer;
    TBereichLATransferV15 Transfer;
    double Ergebnisse413[22];
    int16_t Ergebnisse589[2];
    uint8_t Ergebnisse593[2];
    double Ergebnisse595[11];

    TBereichLAV15();
    bool operator==(const TBereichLAV15& o) const { return Nummer == o.Nummer; }
    bool operator<(const TBereichLAV15& o) const { return Nummer < o.Nummer; }

    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    static const image::Layout<TBereichLAV15, 683>& ImageLayout();
};
