/*
 * Builds a single message box out of a list of periods, one line for each, with text and title
 * taken from the string resources.
 */
#include "certdesk/verbrauchausweis/Klimafaktortext.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/verbrauchausweis/VerbrauchausweisIds.h"

#include "win/MessageBox.h"

void FehlendeKlimafaktorenMelden(HWND owner, const std::vector<TZeitraum>& zeitraeume)
{
    if (zeitraeume.empty()) return;
    std::string text = CertdeskText(IDS_KLIMAFAKTOREN_FEHLEN);
    for (const TZeitraum& z : zeitraeume) {
        text += "\n" + DatumText(z.Von.Tag, z.Von.Monat, z.Von.Jahr);
        // A period whose end is no calendar day is listed by its start alone.
        if (IstKalendertag(z.Bis)) text += " - " + DatumText(z.Bis.Tag, z.Bis.Monat, z.Bis.Jahr);
    }
    MessageBox(owner, text.c_str(), CertdeskText(IDS_KLIMAFAKTOREN_FEHLEN_TITEL).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
