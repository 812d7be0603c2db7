#pragma once
// The author's address on the data sheets, five lines (INI section "Adresse").

#include "einstellungen/TIniEinstellungenGroessen.h"

class TAdressGroessen : public TIniEinstellungenGroessen {
public:
    TAdressGroessen() = default;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    char Zeile[5][80] = {}; // "Zeile1" to "Zeile5", Windows-1252
};
