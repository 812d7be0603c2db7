/*
 * Moves the options between the program state and its INI file. Reading turns short texts into
 * switches and clamped numbers, writing stores the state's current values, and both end by
 * deriving the two printf formats, so that these stay in step with the decimals.
 */
#include "shell/Optionen.h"

#include "programm/TProgrammZustand.h"

#include "win/Profile.h"

#include <cstdlib>
#include <string>
#include <strings.h>

namespace {

std::string Lesen(const TProgrammZustand& z, const char* sektion, const char* schluessel, const char* vorgabe)
{
    // Room for eight characters and the closing NUL; a longer entry is cut off.
    char puffer[9];
    GetPrivateProfileString(sektion, schluessel, vorgabe, puffer, sizeof puffer, z.IniDateiPfad.c_str());
    return puffer;
}

// atol, then compared as an unsigned number, so that a negative value counts as huge.
unsigned long AlsVorzeichenlos(const std::string& text) { return static_cast<unsigned long>(std::atol(text.c_str())); }

void FormateSetzen(TProgrammZustand& z)
{
    z.FormatQP = z.DezimalstellenQP == 1 ? "%2.1lf" : z.DezimalstellenQP == 3 ? "%4.3lf" : "%3.2lf";
    z.FormatHT = z.DezimalstellenHT == 3 ? "%4.3lf" : z.DezimalstellenHT == 4 ? "%5.4lf" : "%3.2lf";
}

} // namespace

bool OptionIstEin(const char* text) { return std::string(text) == "1" || strcasecmp(text, "true") == 0; }

void OptionenLesen(TProgrammZustand& z)
{
    z.StatuszeileAnzeigen = OptionIstEin(Lesen(z, "Einstellungen", "Statuszeile", "1").c_str());
    z.SymbolleisteAnzeigen = OptionIstEin(Lesen(z, "Einstellungen", "Symbolleiste", "1").c_str());
    z.AutoSpeichernEin = OptionIstEin(Lesen(z, "Speichern", "Auto", "").c_str());
    // A negative entry ends at the upper bound: "-5" becomes a huge unsigned number and gives 60.
    // Text without a leading number gives 0, which is kept.
    const unsigned long intervall = AlsVorzeichenlos(Lesen(z, "Speichern", "Intervall", "1"));
    z.AutoSpeichernIntervall = intervall > 60 ? 60 : static_cast<int>(intervall);
    const unsigned long qp = AlsVorzeichenlos(Lesen(z, "Einstellungen", "DezimalstelleQP", "2"));
    // Zero, also the result of unreadable text, is raised to 1, while "-1" ends at 3.
    z.DezimalstellenQP = qp == 0 ? 1 : qp > 3 ? 3 : static_cast<int>(qp);
    const unsigned long ht = AlsVorzeichenlos(Lesen(z, "Einstellungen", "DezimalstelleHT", "2"));
    z.DezimalstellenHT = ht < 2 ? 2 : ht > 4 ? 4 : static_cast<int>(ht);
    FormateSetzen(z);
}

void OptionenSchreiben(TProgrammZustand& z)
{
    const char* ini = z.IniDateiPfad.c_str();
    WritePrivateProfileString("Einstellungen", "Statuszeile", z.StatuszeileAnzeigen ? "1" : "0", ini);
    WritePrivateProfileString("Einstellungen", "Symbolleiste", z.SymbolleisteAnzeigen ? "1" : "0", ini);
    WritePrivateProfileString("Speichern", "Auto", z.AutoSpeichernEin ? "1" : "0", ini);
    // Numbers are written as they stand; the bounds apply on the next read, so 90 is stored as 90
    // and read back as 60.
    WritePrivateProfileString("Speichern", "Intervall", std::to_string(z.AutoSpeichernIntervall).c_str(), ini);
    WritePrivateProfileString("Einstellungen", "DezimalstelleQP", std::to_string(z.DezimalstellenQP).c_str(), ini);
    WritePrivateProfileString("Einstellungen", "DezimalstelleHT", std::to_string(z.DezimalstellenHT).c_str(), ini);
    FormateSetzen(z);
}
