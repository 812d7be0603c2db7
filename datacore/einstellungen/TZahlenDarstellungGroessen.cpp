/*
 * Loads and stores the two separators and the exponent limit. The limit is read as text and
 * narrowed by hand, so a missing key gives 100000 while an unreadable value gives 0.
 */
#include "einstellungen/TZahlenDarstellungGroessen.h"

#include "core/Zahltext.h"
#include "win/TIniSektion.h"

#include <climits>
#include <cstdlib>

void TZahlenDarstellungGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Zahlendarstellung", ReadIniPath(global, projekt, gp, ordner));
    // The size of 2 leaves room for one character and its terminator.
    s.GetString("sThousand", sThousand, sizeof sThousand, ".");
    s.GetString("sDecimal", sDecimal, sizeof sDecimal, ",");
    char text[29];
    s.GetString("ExponentLimit", text, sizeof text, "100000");
    // Not a number reads as 0; a number beyond the 32-bit range is held at its end.
    long long wert = zahltext::FuehrendeGanzzahl(text);
    // The limits are applied while the value is still 64 bits wide; after the cast the overflow
    // could no longer be seen. 3000000000 becomes 2147483647.
    if (wert > INT32_MAX)
        wert = INT32_MAX;
    if (wert < INT32_MIN)
        wert = INT32_MIN;
    ExponentLimit = static_cast<int32_t>(wert);
}

void TZahlenDarstellungGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Zahlendarstellung", WriteIniPath(global, projekt, gp, ordner));
    s.WriteString("sThousand", sThousand);
    s.WriteString("sDecimal", sDecimal);
    s.WriteInt("ExponentLimit", ExponentLimit);
}
