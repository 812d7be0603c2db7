/*
 * Holds the program's shared state with the values it has until start-up and the options replace
 * them, and offers helpers for texts, message boxes and paths. Ending the process goes through one
 * replaceable hook, which is looked up on every call.
 */
#include "Globale.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"
#include "win/StringTable.h"

#include <cstdlib>

std::string ProgrammPfad;
std::string FormularPfad;
std::string DatenbankPfad;
std::string DatenPfad;
std::string IniDateiPfad;
std::string HilfeDateiPfad;

TGesamtProjekt* AktGesamtProjekt = nullptr;
int ProjektOffen = 0;
int ProjektGeaendert = 0;
int ProjektUnbenannt = 0;
TProjektWindow* AktProjektFenster = nullptr;

bool StatuszeileAnzeigen = true;
bool SymbolleisteAnzeigen = true;
bool AutoSpeichernEin = false;
int AutoSpeichernIntervall = 1;
int DezimalstellenQP = 2;
int DezimalstellenHT = 2;
std::string FormatQP = "%3.2lf";
std::string FormatHT = "%3.2lf";
bool DruckerBanding = false;
int Sonderausgabe = 0;

TBaustoffDatei* AktBaustoffDatei = nullptr;
TFensterDatei* AktFensterDatei = nullptr;
TVerglasungDatei* AktVerglasungDatei = nullptr;
TRahmenDatei* AktRahmenDatei = nullptr;
TBauteilDatei* AktBauteilDatei = nullptr;

TStatusBarZeit* AktStatuszeile = nullptr;

namespace {

TProzessEnde& Ende()
{
    // Built on first use, so the hook is ready even for code that runs during static
    // initialisation.
    static TProzessEnde ende;
    return ende;
}

} // namespace

void ProzessBeenden(int code)
{
    // With a hook installed this function returns, so callers need a valid path after it.
    if (Ende()) {
        Ende()(code);
        return;
    }
    std::_Exit(code);
}

TProzessEnde SetProzessEnde(TProzessEnde ende)
{
    TProzessEnde vorher = std::move(Ende());
    Ende() = std::move(ende);
    return vorher;
}

std::string Text(UINT id) { return LoadStringText(id); }

std::string TextMit(UINT id, const std::string& einsetzen)
{
    std::string t = Text(id);
    // "%s" is sought first and only one placeholder is replaced: "%d von %s" with "3" gives "%d
    // von 3". A text with neither comes back unchanged.
    for (const char* platz : {"%s", "%d"})
        if (const auto p = t.find(platz); p != std::string::npos) return t.replace(p, 2, einsetzen);
    return t;
}

int Meldung(HWND owner, UINT text, UINT caption, UINT type)
{
    return MessageBox(owner, Text(text).c_str(), Text(caption).c_str(), type);
}

std::string AlsPfad(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

std::string AlsText(const std::string& pfad) { return Utf8ToCp1252(pfad); }
