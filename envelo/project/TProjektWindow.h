#pragma once
// The project window: the MDI child through which the user works on the open project.
// It hosts the project dialog and keeps its size in "bauphys.ini", written as its window goes.

#include "owl/TMDI.h"

class TGesamtProjekt;
class TProgrammZustand;
class TProjektDialog;

class TProjektWindow : public TMDIChild {
public:
    // The window shows the state's open project.
    TProjektWindow(TMDIClient& parent, TProgrammZustand& zustand, TWindow* clientWnd);
    ~TProjektWindow() override;
    void EvDestroy();

    TProgrammZustand& Zustand;
    TProjektDialog* Dialog = nullptr;
    TGesamtProjekt* Projekt;

private:
    DECLARE_RESPONSE_TABLE(TProjektWindow);
};
