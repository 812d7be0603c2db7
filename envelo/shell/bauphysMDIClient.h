#pragma once
// The main window's client: the parent of every child window and the command table of the
// main menu. Its set-up makes and reads the program state's record libraries and the options
// behind the splash picture and then asks itself (WM_KOMMANDOZEILE_OEFFNEN) to open the
// project of the command line. It opens, creates and closes the one project
// (ProjektOeffnen.cpp) and offers an automatically saved copy before a project is read
// (Sicherungskopie.cpp).
//
// Commands whose windows come with parts of the program not built yet have an enabler
// that keeps them disabled; the project commands are enabled exactly while a project is open.

#include "owl/CommonDialogs.h"
#include "owl/TMDI.h"

#include <string>

class TProgrammZustand;
class TStartUpDialog;

// The program the launcher listens as.
inline constexpr const char* LauncherProgramm = "frontdesk";

class bauphysMDIClient : public TMDIClient {
public:
    explicit bauphysMDIClient(TProgrammZustand& zustand);
    ~bauphysMDIClient() override;

    void SetupWindow() override;
    bool CanClose() override;

    // --- the project (ProjektOeffnen.cpp) ---
    void ProjektOeffnen();
    void ProjektOeffnenKonvertieren();
    void NeuesProjektAnlegen();
    void CmProjektSchliessen();
    void CmProjektNeu();
    void CmProjektOeffnen();
    void CmProjektLoeschen();
    // The offer of an automatically saved copy of the project at `pfad` (Windows-1252,
    // the client's project path, which "save as new" changes): 0 go on opening, -1 stop.
    [[nodiscard]] int SicherungskopiePruefen(char* pfad);

    LRESULT EvKommandozeileOeffnen(WPARAM, LPARAM);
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
    int FensterZaehler = 0;

private:
    bool ProjektSchliessenFragen();
    void ProjektFensterAnlegen();
    void BibliothekenKonvertieren(int ergebnis, int art, int datei);
    void SchriftenPruefen();

    void CmSpeichern();
    void CmSpeichernUnter();
    void CmProjekteinstellungen();
    void CmWaermebruecken();
    void CmAnlagenassistent();
    void CmVariantenmanager();
    void CeVariantenmanager(TCommandEnabler& ce);
    void CmProjektverwaltung();
    void CmProjektfensterNachVorne();
    void CmTaschenrechner();
    void CmHilfe();
    void CmSommerschutzHinweis();
    void CmFlaechenheizungHinweis();
    void CmProjektDruckenHinweis();
    void CmProjektSchliessenHinweis();
    void CmEnergieDatenblatt() {}
    void CmFormular(UINT id);
    void CeProjektOffen(TCommandEnabler& ce);
    void CeNichtVorhanden(TCommandEnabler& ce);

    DECLARE_RESPONSE_TABLE(bauphysMDIClient);
};
