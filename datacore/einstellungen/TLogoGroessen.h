#pragma once
// The firm's logo on the data sheets: whether it is printed, on which pages, its alignment
// and its picture file (INI section "Logo").

#include "einstellungen/TIniEinstellungenGroessen.h"

#include <cstdint>

class TLogoGroessen : public TIniEinstellungenGroessen {
public:
    TLogoGroessen() = default;
    TLogoGroessen(const TLogoGroessen&) = default;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    // The logo may be loaded: it is switched on and LogoFilename names a readable picture
    // file (an ordinary file of a picture format). An INI file can name any path, so
    // nothing else is ever opened as a logo.
    bool LogoLesbar() const;

    int32_t LogoInclude = 0;  // 1 print a logo
    int32_t Plazierung = 1;   // 0 first page only, 1 every page
    int32_t Orientierung = 0; // 0 left, 1 centred, 2 right
    char LogoFilename[260] = ""; // Windows-1252
};

// path (Windows-1252) names an ordinary, readable file in one of the picture formats the
// sheets show (BMP, PNG, JPEG).
bool IstLesbareBilddatei(const char* path);
