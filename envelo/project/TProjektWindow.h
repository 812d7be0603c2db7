#pragma once
// The project window: the MDI child through which the user works on the open project.
// It hosts the project dialog and keeps its size in "bauphys.ini", written as its window goes.

#include "owl/TMDI.h"

class TGesamtProjekt;
class TProjektDialog;

class TProjektWindow : public TMDIChild {
public:
    TProjektWindow(TMDIClient& parent, TGesamtProjekt* projekt, TWindow* clientWnd);
    ~TProjektWindow() override;
    void EvDestroy();

    TProjektDialog* Dialog = nullptr;
    TGesamtProjekt* Projekt;

private:
    DECLARE_RESPONSE_TABLE(TProjektWindow);
};
