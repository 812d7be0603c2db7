// The library window: its size across openings, the refill on activation, and a picture
// of the material library for a person to look at.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"

#include "programm/EnveloIds.h"
#include "programm/TStatusBarZeit.h"

#include "owl/Controls.h"
#include "owl/TMDI.h"
#include "toolbelt/ProfileText.h"
#include "win/Profile.h"

namespace {

// Exercises the library window from outside: the size it derives from the ini file, what it
// refills when activated, and its closing. The tests work through the fixture's Zustand, which
// names the ini file and holds the libraries, and through its list, which takes the dialog's rows
// so that they can be counted.
class TFenster : public TBibliothekTest {};

TEST_F(TFenster, SizeComesFromTheStoredRectanglePlusTheFrame)
{
    const char* ini = Zustand.IniDateiPfad.c_str();
    const TSize rahmen = TDateiWindow::Rahmen();
    EXPECT_EQ(TDateiWindow::Fenstergroesse(ini, 2, false), TSize(540, 450));
    // With the flag set, the default grows by a third in both directions: 540 by 450 becomes 720
    // by 600.
    EXPECT_EQ(TDateiWindow::Fenstergroesse(ini, 2, true), TSize(720, 600));
    WritePrivateProfileString("Einstellungen", "BaustoffDateiWindow", "100,100,700,560", ini);
    // The four stored numbers are left, top, right and bottom of the inside, so 700 - 100 gives
    // 600 and 560 - 100 gives 460. The frame is added on top of that.
    EXPECT_EQ(TDateiWindow::Fenstergroesse(ini, 2, false), TSize(600 + rahmen.cx, 460 + rahmen.cy));
    // Another kind's key, kind 6 and a text that is no rectangle keep the default.
    EXPECT_EQ(TDateiWindow::Fenstergroesse(ini, 0, false), TSize(540, 450));
    EXPECT_EQ(TDateiWindow::Fenstergroesse(ini, 6, false), TSize(540, 450));
    WritePrivateProfileString("Einstellungen", "BaustoffWahlWindow", "100,100,kaputt", ini);
    EXPECT_EQ(TDateiWindow::Fenstergroesse(ini, 0, false), TSize(540, 450));
    // With a frame of zero the sum checked above would also hold if the frame were never added.
    EXPECT_GT(rahmen.cx, 0);
    EXPECT_GT(rahmen.cy, 0);
}

// Client has to stay declared before Rahmen: members are initialised in the order of declaration,
// and the frame's constructor already dereferences the client.
struct TRahmenfenster {
    TRahmenfenster() : Client(new TMDIClient), Rahmen("Test", IDM_HAUPTMENUE, *Client)
    {
        Rahmen.Create();
        Rahmen.ShowWindow(SW_SHOW);
    }
    TMDIClient* Client;
    TDecoratedMDIFrame Rahmen;
};

// The window opened again has the size it was closed with: it does not shrink by its frame.
TEST_F(TFenster, TheWindowKeepsItsSizeAcrossOpenings)
{
    Aufnehmen({{0, 5, 20, 0, "Mineralwolle 035"}});
    TRahmenfenster r;
    r.Rahmen.MoveWindow(0, 0, 1400, 1000);
    // 910 - 10 by 570 - 10 is an inside of 900 by 560, the size that both rounds expect.
    WritePrivateProfileString("Einstellungen", "BaustoffDateiWindow", "10,10,910,570", Zustand.IniDateiPfad.c_str());
    TSize zuletzt;
    // The second round opens from what the first one stored. If either storing or opening left the
    // frame out of account, the size would drift by one frame here.
    for (int runde = 0; runde < 2; ++runde) {
        auto* dialog = new TBaustoffDialog(nullptr, IDD_BAUSTOFFDATENBANK, Zustand);
        auto* fenster = new TDateiWindow(*r.Client, Zustand, "Baustoff-Datenbank", dialog, TDateiWindow::BaustoffDatei);
        fenster->Dialog = dialog;
        // Both directions are linked because this test closes through the dialog's own button. The
        // other tests set only the window's pointer and call CloseAndDelete.
        dialog->Fenster = fenster;
        ASSERT_TRUE(fenster->Create());
        ProcessPendingEvents();
        const TRect innen = dialog->GetClientRect();
        EXPECT_EQ(innen.Width(), 900) << runde;
        EXPECT_EQ(innen.Height(), 560) << runde;
        // "Schliessen" closes the window, which stores the dialog's rectangle.
        dialog->SendMessage(WM_COMMAND, IDOK);
        ProcessPendingEvents();
        EXPECT_TRUE(r.Client->GetMDIChildren().empty());
        char text[40];
        // The empty default turns a missing key into a text that is no rectangle, which stops the
        // test at the parse below.
        GetPrivateProfileString("Einstellungen", "BaustoffDateiWindow", "", text, sizeof text, Zustand.IniDateiPfad.c_str());
        TRect gespeichert;
        ASSERT_TRUE(ProfileParseRectangle(text, gespeichert)) << text;
        zuletzt = TSize(gespeichert.Width(), gespeichert.Height());
        EXPECT_EQ(zuletzt, TSize(900, 560)) << runde;
    }
}

TEST_F(TFenster, ActivationRefillsUnlessSwitchedOff)
{
    Aufnehmen({{0, 5, 20, 0, "Erster"}});
    TRahmenfenster r;
    auto* dialog = new TBaustoffDialog(nullptr, IDD_BAUSTOFFDATENBANK, Zustand);
    // Set before Create, so that the first fill already goes into the test's list.
    dialog->BaumSetzen(&Liste);
    auto* fenster = new TDateiWindow(*r.Client, Zustand, "Baustoff-Datenbank", dialog, TDateiWindow::BaustoffDatei);
    fenster->Dialog = dialog;
    EXPECT_EQ(TRect(fenster->Attr.X, fenster->Attr.Y, fenster->Attr.W, fenster->Attr.H), TRect(20, 20, 540, 450));
    ASSERT_TRUE(fenster->Create());
    ProcessPendingEvents();
    // One record and the empty row make two rows; the record added next makes three, but only once
    // a refill has run.
    EXPECT_EQ(Liste.GetRowCount(), 2);
    Aufnehmen({{0, 5, 20, 1, "Von anderswo gespeichert"}});
    fenster->BeimAktivierenFuellen = false;
    // The lParam of WM_MDIACTIVATE names the window being activated, the wParam the one being
    // deactivated. Sending the message directly runs the handler without a second window.
    fenster->SendMessage(WM_MDIACTIVATE, 0, static_cast<LPARAM>(fenster->GetHandle()));
    EXPECT_EQ(Liste.GetRowCount(), 2);
    fenster->BeimAktivierenFuellen = true;
    fenster->SendMessage(WM_MDIACTIVATE, 0, static_cast<LPARAM>(fenster->GetHandle()));
    EXPECT_EQ(Liste.GetRowCount(), 3);
    // With no project open the status bar says so.
    TStatusBarZeit* zeile = new TStatusBarZeit(&r.Rahmen);
    zeile->Create();
    Zustand.Statuszeile = zeile;
    zeile->DateiGadget().SetText("alt");
    zeile->VarianteGadget().SetText("Variante 1");
    fenster->SendMessage(WM_MDIACTIVATE, static_cast<WPARAM>(fenster->GetHandle()), 0); // also when deactivated
    EXPECT_EQ(zeile->DateiGadget().GetText(), "Kein Projekt offen");
    EXPECT_EQ(zeile->VarianteGadget().GetText(), "");
    EXPECT_EQ(zeile->GeaendertGadget().GetText(), "Nicht ge\xe4ndert");
    // The status bar has r's frame as its parent, and r ends with this test body while Zustand
    // belongs to the fixture, so the pointer must not stay behind.
    Zustand.Statuszeile = nullptr;
    // The minimum tracking size.
    MINMAXINFO info;
    fenster->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 750);
    EXPECT_EQ(info.ptMinTrackSize.y, 450);
    fenster->CloseAndDelete();
    ProcessPendingEvents();
}

// For a person to look at: the user library of a few materials, group 5 chosen.
TEST_F(TFenster, RendersTheMaterialLibrary)
{
    Aufnehmen({{2, 5, 20, 0, "Mineralwolle 035", 1, 1, 0.035, 30},
               {2, 5, 20, 1, "Mineralwolle 040", 1, 1, 0.040, 20},
               {2, 5, 21, 0, "EPS 035 Fassadend\xe4mmplatte", 20, 100, 0.035, 15},
               {2, 5, 22, 0, "XPS 035 Perimeterd\xe4mmung", 80, 200, 0.035, 35},
               {2, 5, 29, 0, "Holzfaserd\xe4mmplatte 040", 5, 5, 0.040, 160},
               {2, 4, 14, 0, "Hochlochziegel 0,8", 5, 10, 0.39, 800}});
    for (TBaustoff* b : Bibliothek().Liste) {
        b->Jahr = 2024;
        b->Monat = 5;
        image::SetField(b->Herstellerzeilen[0], "Musterwerk");
    }
    TRahmenfenster r;
    r.Rahmen.MoveWindow(0, 0, 1100, 760);
    auto* dialog = new TBaustoffDialog(nullptr, IDD_BAUSTOFFDATENBANK, Zustand);
    auto* fenster = new TDateiWindow(*r.Client, Zustand, "Baustoff-Datenbank", dialog, TDateiWindow::BaustoffDatei);
    fenster->Dialog = dialog;
    ASSERT_TRUE(fenster->Create());
    // In this dialog the button's index is the library's code, so button 2 is the user library the
    // records carry. Setting the checks runs no command, hence the explicit calls of the handlers.
    for (int i = 0; i < 4; ++i) dialog->Datenbank[i]->SetCheck(i == 2 ? BF_CHECKED : BF_UNCHECKED);
    dialog->CmDatenbankWaehlen();
    dialog->Gruppen->SetSelIndex(5);
    dialog->EvGruppenAuswahl();
    ProcessPendingEvents();
    EXPECT_TRUE(RenderToPng(r.Rahmen, BildDatei("baustoffdatenbank.png")));
    fenster->CloseAndDelete();
    ProcessPendingEvents();
}

} // namespace
