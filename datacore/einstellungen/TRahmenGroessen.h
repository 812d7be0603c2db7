#pragma once
// The frame around the printable area of the data sheets (INI section "Seitenrahmen").

#include "gdi/TColor.h"
#include "einstellungen/TIniEinstellungenGroessen.h"

#include <cstdint>

class TRahmenGroessen : public TIniEinstellungenGroessen {
public:
    TRahmenGroessen() = default;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    int32_t Rahmenart = 0;  // 0 rectangle, 1 with logo box, 2 rounded, 3 rounded with logo box
    TColor Farbe;
    int32_t Stiftdicke = 1; // [page units]
};
