#pragma once
// The material record of the material database. The calculation program takes
// materials over from it and makes them into it, field by field at fixed offsets of
// its 381-byte image; the comment text is one allocation that the record owns.

#include "core/ImageLayout.h"

#include <cstdint>

class TBaustoffX2 {
public:
    int16_t Anwender;               // 1 when the material comes from the user library
    int32_t LfdNummer;              // running library number
    int16_t Datenbank;              // source: 0 standard, 1 maker, 2 user, 3 backup
    int16_t Gruppe;                 // material group
    int32_t Nummer;                 // number within the group
    char Name[35];                  // Windows-1252
    double Rohdichte;               // density [kg/m3]
    double Lambda;                  // thermal conductivity [W/(m K)]
    double MuMin;                   // lower diffusion resistance factor [-]
    double MuMax;                   // upper diffusion resistance factor [-]
    double Dicke;                   // thickness [mm]
    double SpezWaermekapazitaet;    // specific heat capacity [J/(kg K)]
    double Sd;                      // diffusion-equivalent air-layer thickness [m]
    int16_t SdVorgabe;              // 1: described by Sd instead of the two factors
    double GTi;                     // total solar energy transmittance of transparent insulation [-]
    uint8_t AbstrahlungInGTi;       // 1: long-wave emission already in GTi
    double Absorptionsgrad;         // absorption coefficient [-] (air layers: opening area [mm2])
    char Herstellerzeilen[5][45];   // maker data
    char* Anmerkungen;              // comment text, NUL-terminated, owned; nullptr for none
    int16_t Reserve1;               // the material's reserved word
    double Rw;                      // weighted sound reduction index [dB]
    int16_t Baustoffklasse;         // building-material class index
    int16_t Feuerwiderstandsklasse; // fire-resistance class index
    int16_t Schichtgrafik;          // hatch kind
    int16_t Reserve2;
    int16_t Reserve3;
    int32_t LambdaUnbekannt;        // 1: conductivity not known
    int32_t Reserve4;

    TBaustoffX2();
    TBaustoffX2(const TBaustoffX2& o);
    TBaustoffX2& operator=(const TBaustoffX2& o);
    ~TBaustoffX2();

    // Replaces the comment text by a zero-filled buffer of at least `size` bytes (at
    // least one) and returns it; the record frees it.
    char* NewAnmerkungen(int size);

    // The comment text, never null.
    const char* AnmerkungenText() const { return Anmerkungen ? Anmerkungen : ""; }

    // The image has a pointer place at 349 that carries no meaning outside memory.
    static const image::Layout<TBaustoffX2, 381>& ImageLayout();
};
