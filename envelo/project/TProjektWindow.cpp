#include "project/TProjektWindow.h"

#include "project/TProjektDialog.h"

#include "programm/TProgrammZustand.h"

#include "win/Profile.h"

#include <string>

DEFINE_RESPONSE_TABLE1(TProjektWindow, TMDIChild)
    EV_WM_DESTROY,
END_RESPONSE_TABLE;

TProjektWindow::TProjektWindow(TMDIClient& parent, TProgrammZustand& zustand, TWindow* clientWnd)
    : TMDIChild(parent, nullptr, clientWnd), Zustand(zustand), Projekt(zustand.Projekt())
{
    const char* ini = Zustand.IniDateiPfad.c_str();
    Attr.W = static_cast<int>(GetPrivateProfileInt("Einstellungen", "ProjektWindowX", 640, ini));
    Attr.H = static_cast<int>(GetPrivateProfileInt("Einstellungen", "ProjektWindowY", 420, ini));
    if (Attr.W < 200 || Attr.W > 8000) Attr.W = 640;
    if (Attr.H < 150 || Attr.H > 8000) Attr.H = 420;
}

// The size is kept while the window is whole, however it goes.
void TProjektWindow::EvDestroy()
{
    const TRect r = GetWindowRect();
    const char* ini = Zustand.IniDateiPfad.c_str();
    WritePrivateProfileString("Einstellungen", "ProjektWindowX", std::to_string(r.right - r.left).c_str(), ini);
    WritePrivateProfileString("Einstellungen", "ProjektWindowY", std::to_string(r.bottom - r.top).c_str(), ini);
}

TProjektWindow::~TProjektWindow()
{
    if (Zustand.ProjektFenster == this) Zustand.ProjektFenster = nullptr;
    if (Zustand.ProjektDialog == Dialog) Zustand.ProjektDialog = nullptr;
}
