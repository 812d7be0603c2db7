#pragma once
// A font record with the given fields and every other field 0, as the settings' defaults are.

#include "gdi/GdiRecords.h"

#include <cstring>

// height [logical units], escapement and orientation [0.1 degree]
inline LOGFONT LogFontVorgabe(int hoehe, int gewicht, uint8_t kursiv, const char* name, int winkel = 0)
{
    LOGFONT f;
    std::memset(&f, 0, sizeof f);
    f.lfHeight = hoehe;
    f.lfEscapement = winkel;
    f.lfOrientation = winkel;
    f.lfWeight = gewicht;
    f.lfItalic = kursiv;
    std::strncpy(f.lfFaceName, name, LF_FACESIZE - 1);
    return f;
}
