#pragma once
// TProgrammZustand: the calculation program's state in one object, which the application
// owns and hands by reference to its client, windows and dialogs: the folders and files
// fixed at start, the program options, the five record libraries, the one open project
// with its project window and dialog, and the main window's status bar.
//
// The object owns the libraries and the project, and it alone changes whether a project is
// open, changed or without a file of its own.
//
// Paths are kept as the file system names them (UTF-8), folders with a trailing '/'.

#include "programm/ProjektSperre.h"

#include <memory>
#include <string>

class TBaustoffDatei;
class TBauteilDatei;
class TFensterDatei;
class TGesamtProjekt;
class TProjektDialog;
class TProjektWindow;
class TRahmenDatei;
class TStatusBarZeit;
class TVerglasungDatei;
struct TMruListe;

class TProgrammZustand {
public:
    TProgrammZustand();
    ~TProgrammZustand();
    TProgrammZustand(const TProgrammZustand&) = delete;
    TProgrammZustand& operator=(const TProgrammZustand&) = delete;

    // --- folders and files (fixed by the application object) ---
    std::string ProgrammPfad;   // the folder the program runs from
    std::string FormularPfad;   // <parent of the program folder>/Formulare/
    std::string DatenbankPfad;  // <parent>/Datenbanken/, or the registry value Daten2
    std::string DatenPfad;      // the registry value Daten3 with '/', else the user's data folder
    std::string IniDateiPfad;   // DatenPfad + "bauphys.ini"
    std::string HilfeDateiPfad; // the installed help file

    // --- program options (bauphys.ini, the registry) ---
    bool StatuszeileAnzeigen = true;
    bool SymbolleisteAnzeigen = true;
    bool AutoSpeichernEin = false;
    int AutoSpeichernIntervall = 1; // minutes between automatic saves, 0 to 60
    int DezimalstellenQP = 2;       // 1 to 3
    int DezimalstellenHT = 2;       // 2 to 4
    std::string FormatQP = "%3.2lf"; // printf format of Q''_P values
    std::string FormatHT = "%3.2lf"; // printf format of H'_T values
    bool DruckerBanding = false;     // printouts print in bands
    int Sonderausgabe = 0;           // the special edition's switch (registry EXTRAS)

    // --- the record libraries of the program folder and the library folder ---
    // Made (empty, unread) on the folders fixed above; the main client reads them.
    void BibliothekenAnlegen();
    void BibliothekenFreigeben();
    TBaustoffDatei* Baustoffe() const { return BaustoffDatei.get(); }
    TFensterDatei* Fenster() const { return FensterDatei.get(); }
    TVerglasungDatei* Verglasungen() const { return VerglasungDatei.get(); }
    TRahmenDatei* Rahmen() const { return RahmenDatei.get(); }
    TBauteilDatei* Bauteile() const { return BauteilDatei.get(); }

    // --- the open project ---
    // The project, or nullptr while none is open.
    TGesamtProjekt* Projekt() const { return GesamtProjekt.get(); }
    bool ProjektOffen() const { return GesamtProjekt != nullptr; }
    bool ProjektGeaendert() const { return Geaendert; }
    // A project made by the new-project command that has no file yet.
    bool ProjektUnbenannt() const { return Unbenannt; }
    // A new empty project on the program folder in place of the open one, unchanged.
    TGesamtProjekt& ProjektAnlegen(bool unbenannt);
    // Deletes the open project: none is open, changed or without a name afterwards, and its
    // lock is released.
    void ProjektSchliessen();
    // The lock on the open project's file; a project opened while another program holds its
    // lock is open read-only: it is never saved under its own name.
    TProjektSperre Sperre;
    bool NurLesen() const { return Schreibgeschuetzt; }
    void SetNurLesen(bool nurLesen) { Schreibgeschuetzt = nurLesen; }
    void SetGeaendert(bool geaendert);
    void SetUnbenannt(bool unbenannt);

    // The project's window and dialog while they exist; the windows set and clear these.
    TProjektWindow* ProjektFenster = nullptr;
    TProjektDialog* ProjektDialog = nullptr;
    // Set while the window menu's close-all runs: the project closed with its window
    // leaves the program running on its main window.
    bool ProgrammBleibt = false;

    // --- the main window's status bar (set by the application while it exists) ---
    TStatusBarZeit* Statuszeile = nullptr;
    // The bar's three fields, where a status bar exists.
    void DateiFeld(const std::string& text) const;
    void VarianteFeld(const std::string& text) const;
    void GeaendertFeld(const std::string& text) const;

    // The list of recently used files; the program keeps none yet (its menu has no place).
    std::unique_ptr<TMruListe> MruListe;

private:
    std::unique_ptr<TBaustoffDatei> BaustoffDatei;
    std::unique_ptr<TFensterDatei> FensterDatei;
    std::unique_ptr<TVerglasungDatei> VerglasungDatei;
    std::unique_ptr<TRahmenDatei> RahmenDatei;
    std::unique_ptr<TBauteilDatei> BauteilDatei;
    std::unique_ptr<TGesamtProjekt> GesamtProjekt;
    bool Geaendert = false;
    bool Unbenannt = false;
    bool Schreibgeschuetzt = false;
};
