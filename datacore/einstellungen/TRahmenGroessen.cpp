/*
 * Moves the frame's style, colour and pen width between the members and the INI file. The colour
 * is stored as one decimal number, red in the lowest byte.
 */
#include "einstellungen/TRahmenGroessen.h"

#include "core/Zahltext.h"
#include "win/TIniSektion.h"

#include <cstdlib>
#include <string>

void TRahmenGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Seitenrahmen", ReadIniPath(global, projekt, gp, ordner));
    Rahmenart = s.GetInt("Rahmenart", 0);
    char text[39];
    s.GetString("Farbe", text, sizeof text, "255");
    // The default "255" is pure red. A text that does not start with a number gives 0, which is
    // black.
    Farbe = TColor(static_cast<COLORREF>(zahltext::FuehrendeGanzzahl(text)));
    Stiftdicke = s.GetInt("Stiftdicke", 1);
}

void TRahmenGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Seitenrahmen", WriteIniPath(global, projekt, gp, ordner));
    s.WriteInt("Rahmenart", Rahmenart);
    s.WriteString("Farbe", std::to_string(Farbe.GetValue()).c_str());
    s.WriteInt("Stiftdicke", Stiftdicke);
}
