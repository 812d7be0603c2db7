#pragma once
// What the agency's exchanges take from their surroundings: the authorities the HTTPS and
// mail clients trust besides the system's, their time limits, the clock of the certificate
// numbers and of the daily mailing offer, and who opens the download page. The program
// keeps the defaults; the tests put their loopback servers' authority and a fixed clock here.
// And what the exchanges share: the reading of the replies, the seal check as the user sees
// it, and small text pieces.

#include "exchange/Zeitgrenzen.h"

#include <ctime>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace certprint {

struct TAgenturUmgebung
{
    std::string CaDatei; // empty: the system's authorities only
    exchange::TZeitgrenzen Zeitgrenzen;
    std::function<std::time_t()> Uhr;                    // empty: the system's clock
    std::function<bool(const std::string& url)> Oeffnen; // empty: the desktop's browser
};
TAgenturUmgebung& AgenturUmgebung();

std::time_t Jetzt();
// Writes these keys of the program-wide settings into the settings file at once.
bool EinstellungSpeichern(const std::string& datei, std::initializer_list<const char*> schluessel);
// The day number of the local date (whole days since 30 December 1899).
int Tagesnummer(std::time_t zeit);

// A reply's lines: CR LF, CR and LF all end a line; a last line end adds no empty line.
std::vector<std::string> Antwortzeilen(const std::string& text);
std::string Getrimmt(const std::string& text);
// A new folder of this user's alone in the temporary folder, ending in '/'; empty when it cannot be made.
std::string PrivaterTempOrdner();
// A version of dotted whole numbers ("3.1.10"); false for anything else.
bool VersionLesen(const std::string& text, std::vector<long>& teile);
// <0, 0, >0 as a is older than, equal to or newer than b (missing parts count as 0).
int VersionVergleichen(const std::vector<long>& a, const std::vector<long>& b);

class TVexaCommons;

// The online check of a seal certificate's archive file: the server's errors and warnings
// shown under the caption GuetesiegelTitel, and on OK to warnings the acceptance reported
// for guetesiegelId ("vexa-" + certificate number). True when the certificate may be issued.
inline constexpr const char* GuetesiegelTitel = "Testphase des Elektronischen Plausibilit\xE4tschecks (E-Check)";
bool GuetesiegelOnlinePruefen(TVexaCommons& v, const std::string& archivdatei, const std::string& userid,
                              const std::string& password, const std::string& guetesiegelId);
// The replies of the issuer data and of the seal check, read by their grammar: false with
// the reason (fehler names it; for the seal check one entry at least).
bool AusstellerAntwortLesen(const std::string& antwort, std::string felder[5], std::string& fehler);
bool GuetesiegelAntwortLesen(const std::string& antwort, std::vector<std::string>& warnungen,
                             std::vector<std::string>& fehler);
// The message of a check that found errors or warnings.
std::string GuetesiegelMeldung(const std::vector<std::string>& fehler, const std::vector<std::string>& warnungen);

} // namespace certprint
