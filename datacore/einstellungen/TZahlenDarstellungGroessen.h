#pragma once
// Number format of the data sheets: thousands and decimal separator and the limit from
// which numbers are written in exponent form (INI section "Zahlendarstellung").

#include "einstellungen/TIniEinstellungenGroessen.h"

#include <cstdint>

class TZahlenDarstellungGroessen : public TIniEinstellungenGroessen {
public:
    TZahlenDarstellungGroessen() = default;
    TZahlenDarstellungGroessen(const TZahlenDarstellungGroessen&) = default;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    char sThousand[2] = ""; // one character, Windows-1252
    char sDecimal[2] = "";  // one character, Windows-1252
    int32_t ExponentLimit = 100000;
};
