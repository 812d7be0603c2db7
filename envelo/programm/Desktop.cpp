/*
 * Forwards help requests to the window layer's WinHelp and turns a missing help file into a
 * message for the user.
 */
#include "programm/Desktop.h"

#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include "win/MessageBox.h"

bool WinHelp(HWND owner, const std::string& hilfeDatei, UINT befehl, unsigned long kontext)
{
    // Passing three arguments picks the window layer's overload, so this does not call itself.
    const THilfeErgebnis ergebnis = WinHelp(hilfeDatei, befehl, kontext);
    if (ergebnis == THilfeErgebnis::DateiFehlt)
        MessageBox(owner, TextMit(IDS_HILFEDATEI_FEHLT, AlsText(hilfeDatei)).c_str(), Text(IDS_INFO).c_str(),
                   MB_OK | MB_ICONINFORMATION);
    return ergebnis == THilfeErgebnis::Erledigt;
}

std::string TBibliotheksHilfe::Datei;

void TBibliotheksHilfe::Zeigen(HWND owner, unsigned long kontext) { WinHelp(owner, Datei, HELP_CONTEXT, kontext); }
