#pragma once
// The record of the simplifications of the geometric survey (540 bytes): bytes 0 to 31 go
// to the form and come back, A_N and the program folder are read only.

#include "core/ImageLayout.h"

#include <cstdint>

struct TDatenaufnahmeDaten {
    uint8_t CBFenster20Prozent; // 0
    uint8_t CBRollladenkasten10Prozent; // 1
    uint8_t CBVorspruengeUebermessen; // 2
    uint8_t CBDachgaubenUebermessen; // 3
    int32_t EAnzahlGauben; // 4
    double EGaubenLaenge; // 8: [m]
    uint8_t CBKellerabgaengeUebermessen; // 16
    int32_t EAnzahlKellerabgaenge; // 17
    uint8_t CBHeizkoerpernische50Prozent; // 21
    double EA_Wohnfl; // 22: living area entered [m2]
    int16_t RGWohnflaeche; // 30: 0 entered, 1 A_N / 1.35, 2 A_N / 1.2
    double A_N; // 32: A_N of the calculation, read only
    char Programmverzeichnis[500]; // 40: program folder with a trailing separator, read only

    static const image::Layout<TDatenaufnahmeDaten, 540>& ImageLayout();
};
