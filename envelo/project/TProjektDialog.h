#pragma once
// The project dialog: the client of the project window. It saves the project (save and
// save as, with the backups of the side files), writes the automatic-save copy on its
// timer and closes the project in its CanClose, asking to save a changed project.
//
// The trees of facades, components and windows and the editors they open come with the
// project editor; until then the dialog shows an overview of the project and its current
// variant, and its commands that need the editor are not offered.

#include "owl/CommonDialogs.h"
#include "owl/TWindow.h"

#include <string>

class TProgrammZustand;
class TProjektWindow;

class TProjektDialog : public TWindow {
public:
    TProjektDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TProjektDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // False when a project without a file of its own was not named, or the file could not
    // be written (the project then stays changed and its automatic-save copy stays).
    [[nodiscard]] bool ProjektSpeichern();
    [[nodiscard]] bool ProjektSpeichernUnter();
    void AutoSicherungLoeschen();
    void EvTimer(UINT id);
    // One tick of the automatic save (timer 2).
    void AutoSpeichern();

    TProgrammZustand& Zustand;
    TProjektWindow* ProjektFenster = nullptr;
    // The automatic-save copy: its path once written, the ticks since the last copy.
    std::string AutoSicherungsPfad;
    bool AutoSicherungVorhanden = false;
    int AutoSpeichernZaehler = 0;
    TOpenSaveDialog::TData SpeichernUnterDaten;

private:
    bool PlatzPruefen(const std::string& ziel);
    void SeitenDateienSichern(const std::string& basis);
    DECLARE_RESPONSE_TABLE(TProjektDialog);
};
