#include "Optionen.h"

#include "Globale.h"

#include "win/Profile.h"

#include <cstdlib>
#include <string>
#include <strings.h>

namespace {

std::string Lesen(const char* sektion, const char* schluessel, const char* vorgabe)
{
    char puffer[9];
    GetPrivateProfileString(sektion, schluessel, vorgabe, puffer, sizeof puffer, IniDateiPfad.c_str());
    return puffer;
}

// atol, then compared as an unsigned number, so that a negative value counts as huge.
unsigned long AlsVorzeichenlos(const std::string& text) { return static_cast<unsigned long>(std::atol(text.c_str())); }

void FormateSetzen()
{
    FormatQP = DezimalstellenQP == 1 ? "%2.1lf" : DezimalstellenQP == 3 ? "%4.3lf" : "%3.2lf";
    FormatHT = DezimalstellenHT == 3 ? "%4.3lf" : DezimalstellenHT == 4 ? "%5.4lf" : "%3.2lf";
}

} // namespace

bool OptionIstEin(const char* text) { return std::string(text) == "1" || strcasecmp(text, "true") == 0; }

void OptionenLesen()
{
    StatuszeileAnzeigen = OptionIstEin(Lesen("Einstellungen", "Statuszeile", "1").c_str());
    SymbolleisteAnzeigen = OptionIstEin(Lesen("Einstellungen", "Symbolleiste", "1").c_str());
    AutoSpeichernEin = OptionIstEin(Lesen("Speichern", "Auto", "").c_str());
    const unsigned long intervall = AlsVorzeichenlos(Lesen("Speichern", "Intervall", "1"));
    AutoSpeichernIntervall = intervall > 60 ? 60 : static_cast<int>(intervall);
    const unsigned long qp = AlsVorzeichenlos(Lesen("Einstellungen", "DezimalstelleQP", "2"));
    DezimalstellenQP = qp == 0 ? 1 : qp > 3 ? 3 : static_cast<int>(qp);
    const unsigned long ht = AlsVorzeichenlos(Lesen("Einstellungen", "DezimalstelleHT", "2"));
    DezimalstellenHT = ht < 2 ? 2 : ht > 4 ? 4 : static_cast<int>(ht);
    FormateSetzen();
}

void OptionenSchreiben()
{
    const char* ini = IniDateiPfad.c_str();
    WritePrivateProfileString("Einstellungen", "Statuszeile", StatuszeileAnzeigen ? "1" : "0", ini);
    WritePrivateProfileString("Einstellungen", "Symbolleiste", SymbolleisteAnzeigen ? "1" : "0", ini);
    WritePrivateProfileString("Speichern", "Auto", AutoSpeichernEin ? "1" : "0", ini);
    WritePrivateProfileString("Speichern", "Intervall", std::to_string(AutoSpeichernIntervall).c_str(), ini);
    WritePrivateProfileString("Einstellungen", "DezimalstelleQP", std::to_string(DezimalstellenQP).c_str(), ini);
    WritePrivateProfileString("Einstellungen", "DezimalstelleHT", std::to_string(DezimalstellenHT).c_str(), ini);
    FormateSetzen();
}
