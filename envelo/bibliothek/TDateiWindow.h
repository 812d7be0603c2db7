#pragma once
// TDateiWindow: the MDI child that hosts one library dialog (materials, windows, glazings,
// frames, components, the material chooser) and nothing else. It opens at (20, 20) with the
// size its kind's dialog stored in "bauphys.ini" when it closed (the dialog's own
// rectangle, which the window's frame surrounds), holds the minimum tracking size, shows
// the open project in the status bar when activated, and refills the dialog's list on
// activation unless BeimAktivierenFuellen is cleared.

#include "owl/TMDI.h"

class TDateiDialog;
class TProgrammZustand;

class TDateiWindow : public TMDIChild {
public:
    // The kinds, each with its INI key (section "Einstellungen").
    enum TArt { BaustoffWahl = 0, FensterDatei = 1, BaustoffDatei = 2, BauteilDatei = 3, VerglasungDatei = 4, RahmenDatei = 5 };
    static const char* IniSchluessel(int art); // nullptr for any other kind

    TDateiWindow(TMDIClient& parent, TProgrammZustand& zustand, const char* titel, TWindow* dialog, int art);

    void EvMDIActivate(HWND activated, HWND deactivated);
    void EvGetMinMaxInfo(MINMAXINFO& info);
    // Made where the client places it, then moved wholly inside the client.
    bool Create() override;

    // The outer size the window opens with [pixels]: the stored client rectangle's extent
    // plus the frame, else 540 x 450 (720 x 600 with large fonts).
    static TSize Fenstergroesse(const char* iniDatei, int art, bool grosseSchrift);
    // What the MDI frame adds to a client area [pixels].
    static TSize Rahmen();
    // The layout scale factors of the program (1.0 until the project dialog measured them).
    static double LayoutFaktorX();
    static double LayoutFaktorY();
    // Closes every library window of that kind on the client that agrees (its CanClose); one
    // that refuses stays open.
    static void SchliessenWennMoeglich(TMDIClient& client, int art);

    TMDIClient& MDIClient;
    TProgrammZustand& Zustand;
    TDateiDialog* Dialog = nullptr; // set by the creator before Create
    bool BeimAktivierenFuellen = true;
    int Art;

private:
    DECLARE_RESPONSE_TABLE(TDateiWindow);
};
