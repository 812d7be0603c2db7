#pragma once
// The plant part of the settings record that envelo hands to the settings wizard and to
// the plant description: the variant's plant settings and, of every plant area, the
// leading block of its image (the bytes after its 16-bit number), at most 30 of each kind.
//
// Image (little-endian, no padding):
//        0   int16            Anlagenverfahren
//        2   3 bytes          MitHA, MitTWW, MitLA
//        5   6 x int16        ModusHA, its second word, ModusTWW, its second word, ModusLA, its second word
//       17   double           Anteil_LA [%]
//       25   TEmissionen      electricity emission record, then its following byte (800)
//      801   int16            StromfaktorRegel
//      803   double           f_p_Strom
//      811   byte             Speicherheizung80
//      812   int32 + 30 x 4751 heating areas: count, blocks
//   143346   int32 + 30 x 2893 hot-water areas: count, blocks
//   230140   int32 + 30 x 4325 ventilation areas: count, blocks (end 359894)

#include "core/ImageLayout.h"
#include "normtables/TEmissionen.h"

#include <cstdint>

class TProjekt;

struct TProjekteinstellungenDaten {
    static constexpr int MaxBereiche = 30;
    static constexpr int BlockHA = 4751;
    static constexpr int BlockTWW = 2893;
    static constexpr int BlockLA = 4325;

    int16_t Anlagenverfahren;  // plant procedure code 0 to 7
    uint8_t MitHA;             // heating areas present
    uint8_t MitTWW;            // hot-water areas present
    uint8_t MitLA;             // ventilation areas present
    int16_t Modi[6];           // ModusHA, second heating word, ModusTWW, second hot-water word, ModusLA, second ventilation word
    double Anteil_LA;          // share served by the ventilation system [%]
    TEmissionen EmissionenStrom; // emission factors of electricity [g/kWh]
    uint8_t EmissionenStromSchalter; // the byte that follows the record in the variant
    int16_t StromfaktorRegel;  // the electricity factor rule's switch
    double f_p_Strom;          // primary-energy factor of electricity [-]
    uint8_t Speicherheizung80; // heated at least 80 % by electric storage heating
    int32_t AnzahlHA;          // heating-area blocks that follow
    uint8_t BloeckeHA[MaxBereiche][BlockHA];
    int32_t AnzahlTWW;         // hot-water blocks that follow
    uint8_t BloeckeTWW[MaxBereiche][BlockTWW];
    int32_t AnzahlLA;          // ventilation blocks that follow
    uint8_t BloeckeLA[MaxBereiche][BlockLA];

    TProjekteinstellungenDaten(); // every field 0, the emission record reset

    static const image::Layout<TProjekteinstellungenDaten, 359894>& ImageLayout();
};

// Copies the variant's plant settings and the leading blocks of its plant areas (at most
// 30 of each kind) into the settings record of the wizard.
void TabVDatenLesen(const TProjekt& v, TProjekteinstellungenDaten& daten);
