/*
 * Turns what TNormdaten knows of unread files and missing tables into German message texts. Unread
 * files go to a message box through a callback registered with TNormdaten, while missing tables go
 * into the warning that AnlagenaufwandszahlWarnung puts together.
 */
#include "programm/Normtabellen.h"

#include "programm/Texte.h"

#include "balance/TAnforderungsErgebnis.h"
#include "guidesteps/Anlagenverfahren.h"
#include "model/TProjekt.h"
#include "normtables/TNormdaten.h"
#include "win/MessageBox.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cmath>

std::string UngeleseneNormtabellenText(const std::vector<std::string>& dateien)
{
    std::string text = "Diese Dateien der Normtabellen konnten nicht gelesen werden (nicht lesbar oder ohne ihre "
                       "letzte Zeile \"" + std::string(normtables::Endzeile) + "\"):\n";
    for (const std::string& d : dateien) text += "\n" + AlsText(d);
    return text + "\n\nIhre Tabellen fehlen den Berechnungen.";
}

void NormtabellenMeldungEinrichten()
{
    TNormdaten::Instanz().SetMeldungsziel([](const std::vector<std::string>& dateien) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        // The text is built now and carried by value, since the box opens only when the event loop
        // gets to it and the file list belongs to the caller.
        QMetaObject::invokeMethod(
            app, [text = UngeleseneNormtabellenText(dateien)] {
                MessageBox(0, text.c_str(), "Normtabellen", MB_OK | MB_ICONEXCLAMATION);
            },
            Qt::QueuedConnection);
    });
}

std::string FehlendeNormtabellenText()
{
    const std::vector<std::string> fehlend = TNormdaten::Instanz().FehlendeTabellen();
    if (fehlend.empty()) return std::string();
    // Starts with a blank line because the result is appended directly to another text.
    std::string text = "\n\nDiese Normtabellen fehlen den Berechnungen:";
    for (const std::string& t : fehlend) text += "\n" + AlsText(t);
    return text;
}

// Causes are tried in order: plant deficiencies, then missing tables, both only while e_P is not
// finite, and last the range text, which also serves a finite e_P.
std::string AnlagenaufwandszahlWarnung(const TProjekt& v, const std::string& bereichstext)
{
    // A factor not computed for plant areas that do not rate the building, or for want of its
    // tables, is no question of range.
    if (const std::string maengel = AnlagenmaengelText(v); !std::isfinite(v.e_P[v.GueltigerVerfahrensindex()]) && !maengel.empty())
        return maengel;
    const std::string fehlend = FehlendeTabellenText(v);
    if (!std::isfinite(v.e_P[v.GueltigerVerfahrensindex()]) && !fehlend.empty())
        return "Die Anlagenaufwandszahl eP konnte nicht ermittelt werden (" + Anlagenverfahrensname(v.Anlagenverfahren) +
               ").\n\n" + fehlend;
    const std::string bereich = TabellenbereichText(v);
    // With an empty bereich and no table missed, bereichstext comes back unchanged.
    return (bereich.empty() ? bereichstext : bereichstext + "\n\n" + bereich) + FehlendeNormtabellenText();
}
