#pragma once
// The record the variant manager works on: one row per variant (at most 30) with the name,
// description and seven marks it may change, the key results it shows and what else takes
// the variant (which its deletion's question names), the options of its form, the selected
// row and the window of the project dialog. A byte-packed image at
// fixed offsets (in the comments), as the manager's form reads and writes it.

#include "core/ImageLayout.h"

#include <cstdint>

struct TVariantenmanagerDaten
{
    static constexpr int MaxVarianten = 30;
    uint8_t DetailsAnzeigen;                 // 0: "Details anzeigen"
    uint8_t BeiProgrammstartOeffnen;         // 1: open this form at the start (several variants)
    uint8_t LetzteVarianteOeffnen;           // 2: open the variant last opened at the start
    int32_t Anzahl;                          // 3: variants handed over
    int32_t Auswahl;                         // 7: selected row; negative none
    char Namen[MaxVarianten][30];            // 11
    char Beschreibungen[MaxVarianten][2000]; // 911
    int16_t Marken[7]
                  [MaxVarianten]; // 60911: roof, external wall, windows, lower closure, heating, hot water, ventilation
    char Anlagen[MaxVarianten][3000];       // 61331: plant descriptions
    char QP[MaxVarianten][20];              // 151331: existing Q_P''
    char QPZulaessig[MaxVarianten][20];     // 151931
    char HT[MaxVarianten][20];              // 152531: existing H_T'
    char HTZulaessig[MaxVarianten][20];     // 153131
    uint8_t ProzentRegelHT[MaxVarianten];   // 153731
    char eP[MaxVarianten][20];              // 153761
    uint8_t Erfuellt[MaxVarianten];         // 154361
    char A[MaxVarianten][20];               // 154391: envelope area
    char Ve[MaxVarianten][20];              // 154991: heated volume
    char A_N[MaxVarianten][20];             // 155591: usable floor area
    char AVe[MaxVarianten][20];             // 156191
    int16_t Massnahme[MaxVarianten];        // 156791: measure code
    int16_t Anforderung[MaxVarianten];      // 156851: requirement kind
    double Anforderungswert1[MaxVarianten]; // 156911: own requirement values
    double Anforderungswert2[MaxVarianten]; // 157151
    char Freitext[MaxVarianten][100];       // 157391
    int32_t Fenster;                        // 160391: the project dialog's window
    char Verwendung[MaxVarianten][200];     // 160395: what else takes the variant, one line each; empty nothing

    TVariantenmanagerDaten(); // every field 0
    static const image::Layout<TVariantenmanagerDaten, 166395>& ImageLayout();
};
