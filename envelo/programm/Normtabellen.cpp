#include "programm/Normtabellen.h"

#include "programm/Texte.h"

#include "normtables/TNormdaten.h"
#include "win/MessageBox.h"

#include <QCoreApplication>
#include <QMetaObject>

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
    std::string text = "\n\nDiese Normtabellen fehlen den Berechnungen:";
    for (const std::string& t : fehlend) text += "\n" + AlsText(t);
    return text;
}
