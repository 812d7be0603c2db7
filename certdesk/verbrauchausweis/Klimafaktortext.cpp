#include "certdesk/verbrauchausweis/Klimafaktortext.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/verbrauchausweis/VerbrauchausweisIds.h"

#include "core/Zahltext.h"
#include "win/MessageBox.h"

namespace {
constexpr double KlimafaktorMin = 0.5, KlimafaktorMax = 2.0;
}

std::optional<double> KlimafaktorLesen(const std::string& text)
{
    const std::optional<double> f = zahltext::Zahl(text, true);
    if (!f || *f < KlimafaktorMin || *f > KlimafaktorMax) return std::nullopt;
    return f;
}

void FehlendeKlimafaktorenMelden(HWND owner, const std::vector<TZeitraum>& zeitraeume)
{
    if (zeitraeume.empty()) return;
    std::string text = CertdeskText(IDS_KLIMAFAKTOREN_FEHLEN);
    for (const TZeitraum& z : zeitraeume) {
        text += "\n" + DatumText(z.Von.Tag, z.Von.Monat, z.Von.Jahr);
        if (IstKalendertag(z.Bis)) text += " - " + DatumText(z.Bis.Tag, z.Bis.Monat, z.Bis.Jahr);
    }
    MessageBox(owner, text.c_str(), CertdeskText(IDS_KLIMAFAKTOREN_FEHLEN_TITEL).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
