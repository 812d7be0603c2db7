#pragma once
// The project window: the MDI child through which the user works on the open project. It
// hosts the project dialog, keeps its size in "bauphys.ini" (written while its window still
// exists, read at the next opening), refreshes panel and trees when it is activated and on
// every recalculation (WM_USER+510), and holds the dialog's minimum tracking size. Closing
// it closes the project, and with the project closed the program ends.

#include "owl/TMDI.h"

#include <functional>

class TGesamtProjekt;
class TProgrammZustand;
class TProjektDialog;

class TProjektWindow : public TMDIChild {
public:
    // The window shows the state's open project.
    TProjektWindow(TMDIClient& parent, TProgrammZustand& zustand, TWindow* clientWnd);
    ~TProjektWindow() override;
    void SetupWindow() override;
    void EvDestroy();
    void EvMDIActivate(HWND activated, HWND deactivated);
    void EvGetMinMaxInfo(MINMAXINFO& info);
    LRESULT EvProjektGeaendert(WPARAM art, LPARAM);

    // The size the window opens with [pixels]: "ProjektWindowX" and "ProjektWindowY", or
    // 780 x 480 (small fonts) or 1050 x 600 (large fonts) when either is missing or 0.
    static TSize Fenstergroesse(const char* iniDatei, bool kleineSchrift);
    // The screen's system font is small (text under 19 pixels high).
    static bool KleineSchrift();

    TProgrammZustand& Zustand;
    TProjektDialog* Dialog = nullptr;
    TGesamtProjekt* Projekt;
    bool Maximiert = false; // opened maximized on a narrow screen
    // While the window is being set up: the dialog's setup fills the trees, and the
    // activation of the window shown finds them current.
    bool BaeumeFrisch = false;

    // How the program ends once the project is closed: by default the main window closes,
    // which ends the application's loop. Tests put a recorder in its place (an empty one
    // restores the default); returns the one before.
    using TProgrammende = std::function<void()>;
    static TProgrammende SetProgrammende(TProgrammende ende);

private:
    DECLARE_RESPONSE_TABLE(TProjektWindow);
};
