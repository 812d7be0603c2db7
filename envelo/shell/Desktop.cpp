/*
 * Hands files to the desktop through Qt and starts a calculator as a detached process; help
 * requests go first to a replaceable handler held in one program-wide static.
 */
#include "shell/Desktop.h"

#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include "win/FileHelpers.h"
#include "win/MessageBox.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool DokumentOeffnen(const std::string& pfad)
{
    if (!FileExists(pfad)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad)));
}

namespace {
THilfeAufruf& Hilfeaufruf()
{
    static THilfeAufruf aufruf;
    return aufruf;
}
} // namespace

THilfeAufruf SetHilfeAufruf(THilfeAufruf aufruf)
{
    THilfeAufruf vorher = std::move(Hilfeaufruf());
    Hilfeaufruf() = std::move(aufruf);
    return vorher;
}

bool WinHelp(HWND owner, const std::string& hilfeDatei, UINT befehl, unsigned long kontext)
{
    if (Hilfeaufruf()) return Hilfeaufruf()(hilfeDatei, befehl, kontext);
    // Answered before the file check, so quitting never reports a missing help file.
    if (befehl == HELP_QUIT) return true;
    if (!FileExists(hilfeDatei)) {
        MessageBox(owner, TextMit(IDS_HILFEDATEI_FEHLT, AlsText(hilfeDatei)).c_str(), Text(IDS_INFO).c_str(), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(hilfeDatei));
    // Context 120 gives the anchor #120; other commands ignore kontext and open the file without
    // an anchor.
    if (befehl == HELP_CONTEXT) url.setFragment(QString::number(kontext));
    return QDesktopServices::openUrl(url);
}

bool TaschenrechnerStarten()
{
    for (const char* programm : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        const QString pfad = QStandardPaths::findExecutable(programm);
        // A program that is found but fails to start does not end the search; the next name is
        // tried.
        if (!pfad.isEmpty() && QProcess::startDetached(pfad, {})) return true;
    }
    return false;
}
