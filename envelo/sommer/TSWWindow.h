#pragma once
// The summer heat protection room list's window: the MDI child that hosts TSWDialog, one
// per edition. SWRaumlisteOeffnen is what the main menu's two commands do: bring an open
// list to the top, or make the window and its dialog on the current variant.

#include "owl/TMDI.h"

class TProgrammZustand;
class TSWDialog;

class TSWWindow : public TMDIChild
{
public:
    TSWWindow(TMDIClient& parent, const char* title, TWindow* client);
    void SetupWindow() override;
    // WM_USER+510: the tree and the two figures shown again.
    LRESULT EvProjektGeaendert(WPARAM, LPARAM);

    TSWDialog* Dialog = nullptr;
    TProgrammZustand* Zustand = nullptr;
    bool Maximiert = false; // opened maximized on a narrow screen

private:
    DECLARE_RESPONSE_TABLE(TSWWindow);
};

// neueNorm: the 2003 edition (command 6104), else the 2001 edition (6103). The window, or
// nullptr without an open project.
TSWWindow* SWRaumlisteOeffnen(TMDIClient& client, TProgrammZustand& zustand, bool neueNorm);
// The open room list of the edition (0 DIN 4108-2:2001-03, 1 :2003-07), or nullptr: what the
// project window reaches when a placed window is dragged onto a room tree.
TSWDialog* SWRaumliste(int welches);
