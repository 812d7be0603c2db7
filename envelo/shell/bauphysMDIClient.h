#pragma once
// The main window's client: the parent of every child window and the command table of the
// main menu. Its set-up makes and reads the program state's record libraries and the options
// behind the splash picture; the program's start then has it open the project of the command
// line before the main window is first shown (StartVorDemZeigen), so that the window's first
// paint is its last one. It opens, creates and closes the one project
// (ProjektOeffnen.cpp), upgrades a project file of an older version (ProjektKonvertieren.cpp)
// and offers an automatically saved copy before a project is read (Sicherungskopie.cpp).
//
// The project commands are enabled exactly while a project is open; the two commands the
// program has no window for (the proofs' collection and the unused entry) stay disabled.

#include "owl/CommonDialogs.h"
#include "owl/TMDI.h"

#include <string>

class TProgrammZustand;
class TProjekt;
class TStartUpDialog;

// The program the launcher listens as.
inline constexpr const char* LauncherProgramm = "frontdesk";

class bauphysMDIClient : public TMDIClient {
public:
    explicit bauphysMDIClient(TProgrammZustand& zustand);
    ~bauphysMDIClient() override;

    void SetupWindow() override;
    bool CanClose() override;
    // The start's work before the main window is first shown: the command line's project
    // opened into the hidden window.
    void StartVorDemZeigen();
    // The splash picture closed, right before the main window is first shown.
    void StartbildSchliessen();
    // Right after the main window is shown: the bars the options hide are hidden, and the
    // chart tool window of a project opened before is made.
    void StartNachDemZeigen();

    // --- the project (ProjektOeffnen.cpp) ---
    void ProjektOeffnen();
    void ProjektOeffnenKonvertieren();
    void NeuesProjektAnlegen();
    // Makes the chart window in its stored placement and fills it.
    void ChartFensterAnlegen();
    void CmProjektSchliessen();
    // The window menu's close-all: every child asked to close, the project window too
    // (which closes the project); the program goes on with its main window.
    void CmAlleSchliessen();
    void CmProjektNeu();
    void CmProjektOeffnen();
    void CmProjektLoeschen();
    // The entry of the recent-files list with command number `befehl` (8001 to 8009): opens
    // its project, or offers a new one where the file is gone. The program keeps no such list
    // (the program state's stays empty), so no menu item leads here; without a list nothing
    // happens.
    void CmMruDatei(UINT befehl);
    // The offer of an automatically saved copy of the project at `pfad` (Windows-1252,
    // the client's project path, which "save as new" changes): 0 go on opening, -1 stop.
    [[nodiscard]] int SicherungskopiePruefen(char* pfad);

    // --- an older project file upgraded (ProjektKonvertieren.cpp) ---
    // The upgrade of the file at the project path, of version code 2 to 22, into the open
    // (fresh) project, saved over the file: true when the file is to be opened again.
    // Refusing ends the program; a failure has told the user and leaves nothing open.
    bool ProjektKonvertieren(int code);
    // The question 7015; any answer but Yes ends the program (false).
    bool KonvertierungBestaetigen(int code);
    // The byte-for-byte backup "<name>.BAK" beside the project file; every refusal or
    // failure ends the program (false).
    bool SicherungskopieAnlegen(const std::string& pfad);
    // The description file ".pbe" beside the project, and the launcher told to read it again.
    void BeschreibungSpeichernMelden();
    void WSVOKonvertierungHinweis();
    // The name of a file version shown to the user, by version code; "" for 0, 1 and others.
    static const char* Versionsname(int code);
    static std::string Sicherungspfad(const std::string& pfad);

    void KommandozeileOeffnen();
    // Takes the lock of the project file; when another program holds it, asks whether to
    // open the project read-only (true) or not at all (false).
    bool SperreNehmen(const std::string& pfad);
    // A dropped file: an empty output window titled with its path.
    void DateiFensterOeffnen(const char* pfad);
    void DateiLaden();

    TProgrammZustand& Zustand;
    // The project path (Windows-1252) and the open and save settings of the project files.
    TOpenSaveDialog::TData ProjektDateiDaten;
    int HilfeBenutzt = 0;
    TStartUpDialog* StartDialog = nullptr;
    // A project opened before the main window was shown waits for it with its chart window,
    // which stays above the main window only when made after it.
    bool ChartWartet = false;
    int FensterZaehler = 0;

    // --- the data sheets of the current variant (Datenblattbefehle.cpp) ---
    // The summer heat protection sheet of the 2001 edition (false) or of the later ones.
    void SWDatenblattAnzeigen(bool neueNorm);

private:
    bool ProjektSchliessenFragen();
    bool KonvertierungLaeuft = false;
    void ProjektFensterAnlegen();
    void BibliothekenKonvertieren(int ergebnis, int art, int datei);
    void SchriftenPruefen();

    void CmSpeichern();
    void CmSpeichernUnter();
    void CmProjekteinstellungen();
    void CmAnlagentechnik();
    void CmWaermebruecken();
    void CmGebaeudevolumen();
    void CmLuftvolumen();
    void CmAnlagenassistent();
    void CmVariantenmanager();
    void CeVariantenmanager(TCommandEnabler& ce);
    void CmProjektverwaltung();
    void CmProjektfensterNachVorne();
    void CmDiagrammEinAus(); // shows or hides the chart window
    void CmTaschenrechner();
    void CmHilfe();
    void CmSommerschutzHinweis();
    // The summer heat protection room lists of the two editions (sommer/TSWWindow.h).
    void CmSWRaumliste2001();
    void CmSWRaumliste2003();
    void CmFlaechenheizungHinweis();
    void CmProjektDruckenHinweis();
    void CmProjektSchliessenHinweis();
    void CmEnergieDatenblatt() {}
    // --- the certificate module's forms and the CO2 comparison (Zertifikatsbefehle.cpp) ---
    void EEWaermeGStarten();
    void DatenaufnahmeStarten();
    void CmKfWCO2Nachweis();
    void CeEEWaermeG(TCommandEnabler& ce);
    void CeDatenaufnahme(TCommandEnabler& ce);
    void EnergiekostenStarten();
    void EnergieausweisStarten();
    void CeEnergiekosten(TCommandEnabler& ce);
    void CeEnergieausweis(TCommandEnabler& ce);
    // After a confirmed form: changed, the open windows refreshed, "Geändert" shown.
    void ZertifikatGeaendert();
    void PfadZuLangMelden(const std::string& pfad);
    void CmFormular(UINT id);
    void CmProjektdialogBefehl(UINT id);
    // --- the data sheets (Datenblattbefehle.cpp) ---
    TProjekt* Variante() const;
    void Hinweis(UINT text, UINT titel);
    void CeDatenblatt(TCommandEnabler& ce);
    void CmProjektDatenblatt();
    void CmHuellflaechenDatenblatt();
    void CmBauteilUebersicht();
    void CmVolumenFlaechenDatenblatt();
    void CmMassenermittlung();
    void CmAnlagenbewertung();
    void CmEnergiebedarfsausweis();
    void CmWaermebedarfsausweis();
    void CmSWDatenblatt2001() { SWDatenblattAnzeigen(false); }
    void CmSWDatenblatt2003() { SWDatenblattAnzeigen(true); }
    void CmBauteilVergleich();
    void CeBauteilVergleich(TCommandEnabler& ce);
    void CmOptionen(); // TOptionenDialog.cpp
    // --- imports of areas and volumes (Importbefehle.cpp) ---
    void GlaserCadImport();
    void FotoaufmassImport();
    void FlaechenImport(bool cad);
    TOpenSaveDialog::TData CadDateiDaten{OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                         "Glaser -isb cad- Dateien *.hfl |*.hlf|Alle Dateien *.* |*.*", nullptr, "hlf"};
    TOpenSaveDialog::TData FotoDateiDaten{OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                          "Fotoaufma\xdf Dateien *.txt |*.txt|Alle Dateien *.* |*.*", nullptr, "txt"};
    void CeProjektOffen(TCommandEnabler& ce);
    void CeNichtVorhanden(TCommandEnabler& ce);
    void CeNachweise(TCommandEnabler& ce);
    // --- the libraries (Bibliotheksbefehle.cpp) ---
    void CmBibliothek(UINT befehl);
    void CeBibliothek(TCommandEnabler& ce);
    void CmPauschalIWU();
    void CmPauschalDatenaufnahme();
    void CmEnergietraeger(UINT befehl);

    DECLARE_RESPONSE_TABLE(bauphysMDIClient);
};
