#pragma once
// The calculation program's globals: the folders and files fixed once at start, the
// open project, the program options, the five record libraries and the status bar.
// Every window of the program reads them; only the start-up, the project's opening and
// closing and the options change them.
//
// Paths are kept as the file system names them (UTF-8), folders with a trailing '/'.

#include "win/WinTypes.h"

#include <functional>
#include <string>

class TGesamtProjekt;
class TStatusBarZeit;
class TProjektWindow;
class TBaustoffDatei;
class TFensterDatei;
class TVerglasungDatei;
class TRahmenDatei;
class TBauteilDatei;

// --- folders and files (fixed by the application object) ---
extern std::string ProgrammPfad;   // the folder the program runs from
extern std::string FormularPfad;   // <parent of the program folder>/Formulare/
extern std::string DatenbankPfad;  // <parent>/Datenbanken/, or the registry value Daten2
extern std::string DatenPfad;      // the registry value Daten3 with '/', else the user's data folder
extern std::string IniDateiPfad;   // DatenPfad + "bauphys.ini"
extern std::string HilfeDateiPfad; // the installed help file

// --- the open project ---
extern TGesamtProjekt* AktGesamtProjekt; // the one open project, or nullptr
extern int ProjektOffen;                 // 1 while a project is open
extern int ProjektGeaendert;             // 1 while changes are unsaved
extern int ProjektUnbenannt;             // 1 while a project made by the new-project command has no file
extern TProjektWindow* AktProjektFenster; // its project window

// --- program options (bauphys.ini) ---
extern bool StatuszeileAnzeigen;
extern bool SymbolleisteAnzeigen;
extern bool AutoSpeichernEin;
extern int AutoSpeichernIntervall; // minutes between automatic saves, 0 to 60
extern int DezimalstellenQP;       // 1 to 3
extern int DezimalstellenHT;       // 2 to 4
extern std::string FormatQP;       // printf format of Q''_P values
extern std::string FormatHT;       // printf format of H'_T values
extern bool DruckerBanding;        // printouts print in bands
extern int Sonderausgabe;          // the special edition's switch (registry EXTRAS)

// --- record libraries (made and read by the main client) ---
extern TBaustoffDatei* AktBaustoffDatei;
extern TFensterDatei* AktFensterDatei;
extern TVerglasungDatei* AktVerglasungDatei;
extern TRahmenDatei* AktRahmenDatei;
extern TBauteilDatei* AktBauteilDatei;

// --- the main window's status bar ---
extern TStatusBarZeit* AktStatuszeile;

// Ends the process at once with the exit code, without closing windows or saving: the
// user refused a question the command-line project depends on, or the launcher closed
// the project. Tests install a hook in its place (an empty one restores the exit).
void ProzessBeenden(int code);
using TProzessEnde = std::function<void(int)>;
TProzessEnde SetProzessEnde(TProzessEnde ende);

// A text of the program's string table (Windows-1252), "" when missing.
std::string Text(UINT id);
// The text with one "%s" (or "%d") replaced, as the message boxes show it.
std::string TextMit(UINT id, const std::string& einsetzen);
// The message box with texts of the string table, owned by a window handle.
int Meldung(HWND owner, UINT text, UINT caption, UINT type);

// The file-system path of a Windows-1252 text and back.
std::string AlsPfad(const std::string& cp1252);
std::string AlsText(const std::string& pfad);
