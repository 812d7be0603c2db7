#pragma once
// TBereichHAV26, TBereichTWWV26, TBereichLAV26 with their transfer blocks: the heating,
// hot-water and ventilation plant areas as project files of EN_9.00 to EN_19.00 store
// them. Each record is its image alone: the area number, the transfer block (the plant
// settings with their energy carriers, each a code, a primary-energy factor and a CO2
// equivalent) and the results. The current records replace every CO2 double by an
// emissions record; the last step carries the doubles into them.
//
// Runs that no operation here interprets carry their offset in their name: in the
// transfer blocks the offset within the block, in the records the record offset.

#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>

struct TBereichHATransferV26 {
    char Name[20];
    uint8_t Wert20[41];
    int16_t Energietraeger1; // carrier code
    double f_p1;             // primary-energy factor of that carrier [-]
    double CO2_1;            // CO2 equivalent of that carrier [g/kWh]
    uint8_t Wert79[4];
    int16_t Energietraeger2;
    double f_p2;
    double CO2_2;
    uint8_t Wert101[8];
    double Anteile[3];       // shares of the three heat generators [-]
    uint8_t Wert133[132];
    int16_t Energietraeger3;
    double f_p3;
    double CO2_3;
    uint8_t Wert283[256];
    int16_t Energietraeger4;
    double f_p4;
    double CO2_4;
    uint8_t Wert557[236];
    uint8_t Wert793[8];      // set by no constructor
    uint8_t Wert801[91];
    uint8_t Wert892;         // set by no constructor
    int16_t Energietraeger5;
    double f_p5;
    double CO2_5;

    static const image::Layout<TBereichHATransferV26, 911>& ImageLayout();
};

struct TBereichTWWTransferV26 {
    char Name[20];
    uint8_t Wert20[62];
    int16_t Energietraeger1;
    double f_p1;
    double CO2_1;            // [g/kWh]
    uint8_t Wert100[122];
    int16_t Energietraeger2;
    double f_p2;
    double CO2_2;
    uint8_t Wert240[33];
    uint8_t Wert273[4];      // set by no constructor
    uint8_t Wert277[291];
    int16_t Energietraeger3;
    double f_p3;
    double CO2_3;
    uint8_t Wert586[3];

    static const image::Layout<TBereichTWWTransferV26, 589>& ImageLayout();
};

struct TBereichLATransferV26 {
    char Name[20];
    uint8_t Wert20[62];
    int16_t Energietraeger1;
    double f_p1;
    double CO2_1;            // [g/kWh]
    uint8_t Wert100[5];
    int16_t Energietraeger2;
    double f_p2;
    double CO2_2;
    uint8_t Wert123[51];
    int16_t Energietraeger3;
    double f_p3;
    double CO2_3;
    uint8_t Wert192[60];
    int16_t Energietraeger4;
    double f_p4;
    double CO2_4;
    uint8_t Wert270[197];
    int16_t Energietraeger5;
    double f_p5;
    double CO2_5;

    static const image::Layout<TBereichLATransferV26, 485>& ImageLayout();
};

class TBereichHAV26 {
public:
    int16_t Nummer;                 // number of the area; equality and order
    TBereichHATransferV26 Transfer; // at record offset 2
    double Ergebnisse913[19];
    double CO2Ergebnisse1065[3];    // CO2 results
    double Ergebnisse1089[3];
    double Ergebnisse1113[3];
    double CO2Ergebnisse1137[3];
    double Ergebnisse1161[2];
    uint8_t Ergebnisse1177[110];
    double CO2Ergebnis1287;
    double Ergebnis1295;
    double CO2Ergebnis1303;
    double Ergebnis1311;

    TBereichHAV26();
    bool operator==(const TBereichHAV26& o) const { return Nummer == o.Nummer; }
    bool operator<(const TBereichHAV26& o) const { return Nummer < o.Nummer; }

    // The whole image in one block. Reading: Gelesen, Ende or Abgeschnitten; writing: the
    // number of complete records written (1 or 0).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    static const image::Layout<TBereichHAV26, 1319>& ImageLayout();
};

class TBereichTWWV26 {
public:
    int16_t Nummer;
    TBereichTWWTransferV26 Transfer;
    double Ergebnisse591[20];
    double CO2Ergebnisse751[3];
    double Ergebnisse775[3];
    double Ergebnisse799[3];
    double CO2Ergebnisse823[3];
    double Ergebnisse847[2];
    uint8_t Ergebnisse863[110];
    double CO2Ergebnis973;
    double Ergebnis981;
    double CO2Ergebnis989;
    double Ergebnis997;

    TBereichTWWV26();
    bool operator==(const TBereichTWWV26& o) const { return Nummer == o.Nummer; }
    bool operator<(const TBereichTWWV26& o) const { return Nummer < o.Nummer; }

    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    static const image::Layout<TBereichTWWV26, 1005>& ImageLayout();
};

class TBereichLAV26 {
public:
    int16_t Nummer;
    TBereichLATransferV26 Transfer;
    double Ergebnisse487[17];
    double CO2Ergebnisse623[2];
    double Ergebnisse639[5];
    double CO2Ergebnisse679[2];
    uint8_t Ergebnisse695[78];
    double CO2Ergebnis773;
    double Ergebnis781;
    double CO2Ergebnis789;
    double Ergebnis797;

    TBereichLAV26();
    bool operator==(const TBereichLAV26& o) const { return Nummer == o.Nummer; }
    bool operator<(const TBereichLAV26& o) const { return Nummer < o.Nummer; }

    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    static const image::Layout<TBereichLAV26, 805>& ImageLayout();
};
