#pragma once
// Runs of fields that the sections and component types of neighbouring old versions share
// at the same offsets: each run's members stand once, in a base struct of those records,
// and its fields once, in a block that each record's layout takes into its table.

#include "core/ImageLayout.h"
#include "model/TBauteilSchluessel.h"
#include "records/TDiffusion.h"
#include "records/TKlima.h"
#include "records/TSchicht.h"
#include "records/TTaupunkt.h"
#include "records/TTemperatur.h"

#include <array>
#include <cstdint>

namespace upgrade {

// Bytes 0 to 1308 of a section of EN_1.00 to EN_6.00, with its layers.
struct TEinfachBauteilteilEN1bis6
{
    char Name[30];
    int16_t Nummer;             // number in its component type; key of the section list
    int16_t Wert36[2];
    char Text40[50];
    int16_t Wert90[2];
    TSchichtListe Schichten;    // the layers, by layer number
    TSchicht Aussenoberflaeche; // embedded layer record: material part and layer part
    double Flaechenanteil;      // area share of the section in the component [%]
    int16_t Eingabeart;         // 0 layered section, 1 a section of fixed U-value
    char UWertText[100];
    int16_t Wert837;
    double UWert;               // U-value of the section
    double Wert847[3];
    TDiffusion Diffusion;       // with the dew-point record behind it: the moisture proof's results
    TTaupunkt Taupunkt;
    double Wert1133[2];
    int16_t Wert1149;
    double Wert1151;
    int16_t Wert1159;
    double Wert1161[2];
    int16_t Wert1177;
    int16_t Wert1179;
    double Korrektur1181;       // U-value correction applied on request
    int16_t Wert1189;
    double Wert1191;
    double Korrektur1199;       // U-value correction, counted only above 0.005
    int16_t Wert1207;
    double Wert1209[5];
    double Wert1249[4];
    uint8_t Wert1281;
    double Wert1282[3];
    uint8_t Wert1306[2];
};

template <class R> constexpr auto EinfachBauteilteilEN1bis6Felder()
{
    using G = TEinfachBauteilteilEN1bis6;
    return std::array{
        image::F<&G::Name, R>(0, ""),
        image::F<&G::Nummer, R>(30, -1),
        image::Luecke<R>(32, 4), // drawing object
        image::F<&G::Wert36, R>(36),
        image::F<&G::Text40, R>(40, ""),
        image::F<&G::Wert90, R>(90),
        image::Luecke<R>(94, 4), // layer list
        image::S<&G::Aussenoberflaeche, R>(98),
        image::F<&G::Flaechenanteil, R>(727, 100.0),
        image::F<&G::Eingabeart, R>(735),
        image::F<&G::UWertText, R>(737, ""),
        image::F<&G::Wert837, R>(837),
        image::F<&G::UWert, R>(839),
        image::F<&G::Wert847, R>(847),
        image::S<&G::Diffusion, R>(871),
        image::S<&G::Taupunkt, R>(917),
        image::F<&G::Wert1133, R>(1133),
        image::F<&G::Wert1149, R>(1149),
        image::F<&G::Wert1151, R>(1151),
        image::F<&G::Wert1159, R>(1159, -1),
        image::F<&G::Wert1161, R>(1161),
        image::F<&G::Wert1177, R>(1177, 1),
        image::F<&G::Wert1179, R>(1179),
        image::F<&G::Korrektur1181, R>(1181),
        image::F<&G::Wert1189, R>(1189, -1),
        image::F<&G::Wert1191, R>(1191),
        image::F<&G::Korrektur1199, R>(1199),
        image::F<&G::Wert1207, R>(1207),
        image::F<&G::Wert1209, R>(1209),
        image::F<&G::Wert1249, R>(1249, -1.0),
        image::F<&G::Wert1281, R>(1281),
        image::F<&G::Wert1282, R>(1282),
        image::F<&G::Wert1306, R>(1306),
    };
}

// Bytes 0 to 409 of a component type of EN_5.00 to EN_19.00. Its placements, comment lines
// and sections are lists outside the image, kept by each version.
struct TRBauteilteilEN5bis19
{
    TBauteilSchluessel Schluessel; // key; order and equality when the type has no number
    char Name[30];
    int16_t Nummer;                // number in the variant; -1 none (a library record)
    int16_t Wert48[8];
    uint8_t Wert64;
    int16_t Wert65;
    int16_t Bauteilart;            // component kind, the kind half of its placement entries
    int16_t Wert69;
    uint8_t Wert71[2];
    int16_t Wert73[4];
    double Rsi;                    // inner surface resistance [m2 K/W]
    double Rse;                    // outer surface resistance [m2 K/W]
    TKlima Klima;                  // climate of the moisture proof
    TTemperatur Temperaturen;
    double Wert365;
    uint8_t Wert373;
    uint8_t Wert382[27];
};

template <class R> constexpr auto RBauteilteilEN5bis19Felder()
{
    using G = TRBauteilteilEN5bis19;
    return std::array{
        image::S<&G::Schluessel, R>(0),
        image::F<&G::Name, R>(12, ""),
        image::F<&G::Nummer, R>(42, -1),
        image::Luecke<R>(44, 4), // placement list
        image::F<&G::Wert48, R>(48),
        image::F<&G::Wert64, R>(64, 1),
        image::F<&G::Wert65, R>(65),
        image::F<&G::Bauteilart, R>(67),
        image::F<&G::Wert69, R>(69),
        image::F<&G::Wert71, R>(71),
        image::F<&G::Wert73, R>(73),
        image::F<&G::Rsi, R>(81, 0.13),
        image::F<&G::Rse, R>(89, 0.04),
        image::S<&G::Klima, R>(97),
        image::S<&G::Temperaturen, R>(309),
        image::F<&G::Wert365, R>(365, -1.0),
        image::F<&G::Wert373, R>(373, 1),
        image::Luecke<R>(374, 4), // comment lines
        image::Luecke<R>(378, 4), // sections
        image::F<&G::Wert382, R>(382),
    };
}

} // namespace upgrade
