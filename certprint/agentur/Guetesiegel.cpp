// The seal certificate's online check as the user sees it: the server's findings in one
// message, and the report of warnings the issuer accepted.

#include "agentur/Agentur.h"

#include "dienste/TVexaCommons.h"

#include "win/MessageBox.h"

namespace certprint {

// Errors come first and close with the demand to correct them. The closing question about "OK" and
// "Abbrechen" is added for warnings alone, because GuetesiegelOnlinePruefen offers both buttons
// just in that case. Two empty lists give an empty text, so the caller handles that case before it
// calls.
std::string GuetesiegelMeldung(const std::vector<std::string>& fehler, const std::vector<std::string>& warnungen)
{
    std::string text;
    if (!fehler.empty()) {
        text = "Bei der elektronischen Plausibilit\xE4tspr\xFC"
               "fung f\xFCr das vexa-G\xFCtesiegel wurden folgende "
               "Fehler festgestellt:\n";
        for (const std::string& f : fehler) text += "   " + f + "\n";
        text += "\nDer Energieausweis mit vexa-G\xFCtesiegel kann nur nach einer Korrektur dieser Fehler ausgestellt "
                "werden!\n\n";
    }
    if (!warnungen.empty()) {
        // With errors the warnings are appended to the text built above; without them this branch
        // starts the text and so assigns it.
        if (!fehler.empty())
            text += "\nZus\xE4tzlich wurden folgende Warnungen festgestellt. Bitte pr\xFC"
                    "fen Sie die folgenden "
                    "Warnungen, bevor Sie den Energieausweis fertigstellen:\n";
        else
            text = "Bei der elektronischen Plausibilit\xE4tspr\xFC"
                   "fung f\xFCr das vexa-G\xFCtesiegel wurden "
                   "unplausible Angaben festgestellt. Bitte pr\xFC"
                   "fen Sie die folgenden Warnungen bevor Sie den "
                   "Energieausweis fertigstellen:\n\n";
        for (const std::string& w : warnungen) text += "  " + w + "\n";
        if (fehler.empty())
            text += "\nWenn alle aufgef\xFChrten Parameter trotz Warnmeldung korrekt sind, best\xE4tigen Sie dies "
                    "bitte, indem Sie auf \"OK\" klicken. Andernfalls klicken Sie bitte auf \"Abbrechen\" und "
                    "pr\xFC"
                    "fen bzw. korrigieren die genannten Parameter.";
    }
    return text;
}

bool GuetesiegelOnlinePruefen(TVexaCommons& v, const std::string& archivdatei, const std::string& userid,
                              const std::string& password, const std::string& guetesiegelId)
{
    std::vector<std::string> warnungen, fehler;
    // The return value is kept apart from the two lists: the lists choose the message, while
    // ergebnis decides the outcome where no error was listed.
    bool ergebnis = v.CheckGuetesiegel(archivdatei, userid, password, warnungen, fehler);
    if (fehler.empty() && warnungen.empty()) {
        v.MyShowMessage2("Die elektronische Plausibilit\xE4tspr\xFC"
                         "fung wurde erfolgreich durchgef\xFChrt.       "
                         "       ",
                         GuetesiegelTitel);
        return ergebnis;
    }
    const std::string text = GuetesiegelMeldung(fehler, warnungen);
    // A single error settles it: the box has just an OK button, and the result is false whatever
    // the check returned and however many warnings came along.
    if (!fehler.empty()) {
        v.MyFrage(text, GuetesiegelTitel, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
        return false;
    }
    if (v.MyFrage(text, GuetesiegelTitel, MB_OKCANCEL | MB_ICONWARNING | MB_SETFOREGROUND) != IDOK) return false;
    // The acceptance is reported after the user's OK; any other answer has left before. The OK
    // cannot turn a failed check into a good one, since ergebnis is still what is returned.
    v.GuetesiegelAkzeptiert(userid, password, guetesiegelId);
    return ergebnis;
}

} // namespace certprint
