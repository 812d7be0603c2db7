#pragma once
// TFensterWindow: the MDI child of the window-construction editor, with the editor's dialog
// as its client. It opens at (0, 0) with the size stored in "bauphys.ini" (790 x 480, or
// 1024 x 600 under large fonts, when none is stored), maximised on small screens, keeps the
// status bar in step when activated, and follows project changes that other windows report.
// FensterEditorOeffnen is the one opener: an editor already open on the type comes to the top.

#include "owl/TMDI.h"

class TFensterBearbeitenDialog;
class TFensterhilfen;
class TPFenster;
class TProgrammZustand;
class TRFenster;

class TFensterWindow : public TMDIChild
{
public:
    TFensterWindow(TMDIClient& parent, TProgrammZustand& zustand, const char* title, TFensterBearbeitenDialog* client);
    void EvMDIActivate(HWND activated, HWND deactivated);
    void EvGetMinMaxInfo(MINMAXINFO& info);
    LRESULT EvProjektGeaendert(WPARAM art, LPARAM quelle);
    ~TFensterWindow() override;
    void SetupWindow() override;
    void EvDestroy();

    // The size the window opens with [pixels]; `gross` large fonts.
    static TSize Fenstergroesse(const char* iniDatei, bool gross);

    TMDIClient& MDIClient;
    TProgrammZustand& Zustand;
    TFensterBearbeitenDialog* Dialog;

private:
    DECLARE_RESPONSE_TABLE(TFensterWindow);
};

// Opens the editor on the window type (projektModus 1: a type of the current variant with
// the placed window shown, or none) or brings the open one to the top; the editor window.
TFensterWindow* FensterEditorOeffnen(TMDIClient& client, TProgrammZustand& zustand, TRFenster& typ,
                                     TPFenster* platzierung, int projektModus, TFensterhilfen* hilfen = nullptr);
