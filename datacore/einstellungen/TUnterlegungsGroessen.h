#pragma once
// The four shading colours of the data sheets (INI section "Unterlegung"): the first fills
// the cover page, the third highlighted cells, the fourth text and title blocks.

#include "gdi/TColor.h"
#include "einstellungen/TIniEinstellungenGroessen.h"

class TUnterlegungsGroessen : public TIniEinstellungenGroessen {
public:
    TUnterlegungsGroessen() = default;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    TColor Farben[4];
};
