/*
 * Stores the four shading colours as one comma-separated list of decimal numbers under a single
 * key, so they are read and written together.
 */
#include "einstellungen/TUnterlegungsGroessen.h"

#include "toolbelt/ProfileText.h"
#include "win/TIniSektion.h"

void TUnterlegungsGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Unterlegung", ReadIniPath(global, projekt, gp, ordner));
    char vorgabe[39];
    const long grau[4] = {14803425, 14803425, 14803425, 14803425}; // RGB(225,225,225)
    // The default passes through the same text form as a stored value, so one parsing path serves
    // both.
    ProfileMakeLongIntegers(vorgabe, sizeof vorgabe, grau, 4);
    char text[39];
    s.GetString("Farben", text, sizeof text, vorgabe);
    long werte[4];
    // Grey applies when the key is missing. Within a stored list, an unreadable or missing number
    // becomes 0: "255,x" gives 255, 0, 0, 0.
    ProfileParseLongIntegers(text, werte, 4);
    for (int i = 0; i < 4; ++i)
        Farben[i] = TColor(static_cast<COLORREF>(werte[i]));
}

void TUnterlegungsGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Unterlegung", WriteIniPath(global, projekt, gp, ordner));
    const long werte[4] = {static_cast<long>(Farben[0].GetValue()), static_cast<long>(Farben[1].GetValue()),
                           static_cast<long>(Farben[2].GetValue()), static_cast<long>(Farben[3].GetValue())};
    // Four colours of up to 16777215 need 4 * 8 digits, 3 commas and the terminator, 36 characters
    // in all.
    char text[39];
    if (ProfileMakeLongIntegers(text, sizeof text, werte, 4) >= 0)
        s.WriteString("Farben", text);
}
