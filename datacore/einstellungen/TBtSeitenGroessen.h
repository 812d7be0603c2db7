#pragma once
// Page margins, page frame, header and footer switches and the parts a component sheet
// prints (INI section "Seitenlayout"). The data-sheet framework gives them their meaning.

#include "einstellungen/TIniEinstellungenGroessen.h"

#include <cstdint>

class TBtSeitenGroessen : public TIniEinstellungenGroessen {
public:
    TBtSeitenGroessen() = default;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    int32_t Oben = 24;   // page margin [page units]
    int32_t Unten = 30;  // page margin [page units]
    int32_t Links = 30;  // page margin [page units]
    int32_t Rechts = 30; // page margin [page units]
    int32_t Seitenumrandung = 1;
    int32_t Kopfzeile = 1;
    int32_t Fusszeile = 1;
    int32_t Schichtgrafik = 1;
    int32_t Glasergrafik = 1;
    int32_t Temperaturgrafik = 1;
    int32_t Eingabefelder = 0;
    int32_t Glaserformeln = 1;
    int32_t FeuchteDaten = 1;
};
