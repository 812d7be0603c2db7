#pragma once
// Header and footer of the data sheets: page number, date and file-date switches and the
// six texts left, middle and right (INI section "Kopf/Fußzeile").

#include "einstellungen/TIniEinstellungenGroessen.h"

#include <cstdint>

class TBtKopfzeileGroessen : public TIniEinstellungenGroessen {
public:
    TBtKopfzeileGroessen() = default;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    int32_t Seite = 3; // "Seite n von m"
    int32_t Datum = 0;
    int32_t DateiDatum = 0;
    // Windows-1252
    char TextKopfzeileL[101] = "&[Projekt]";
    char TextFusszeileL[101] = "";
    char TextKopfzeileM[101] = "";
    char TextFusszeileM[101] = "&[Seite]";
    char TextKopfzeileR[101] = "";
    char TextFusszeileR[101] = "";
};
