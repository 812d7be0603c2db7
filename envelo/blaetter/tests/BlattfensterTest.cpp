// The sheet windows among the program's other windows, on the sample project: the proof's
// window closes, maximises and resizes by its frame as every MDI child does, and Exit chosen
// there ends the program; after printing the window shows its page and the status bar says
// it; the window editor opens the window sheets; a sheet's menu and a double click on an
// envelope row open the editor of what they show.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/BlattIds.h"
#include "blaetter/SeitenbearbeitungIds.h"
#include "blaetter/TDatenWindow.h"
#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterWindow.h"
#include "programm/EnveloIds.h"
#include "programm/FensterIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/TStatusBarZeit.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "dewpoint/text/TText.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Menus.h"
#include "owl/Printing.h"
#include "owl/TModalHandler.h"
#include "support/Rahmenbedienung.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <filesystem>
#include <string>

namespace {

class TBlattfenster : public TBlattTest
{
protected:
    void SetUp() override
    {
        Auswahl = AuswahlProjektbauteile;
        Option = BlattOption();
        TBlattTest::SetUp();
    }
    void TearDown() override
    {
        for (const TListenfenster& e : std::vector<TListenfenster>(Fensterverzeichnis().Fenstereditoren))
            if (auto* f = dynamic_cast<TFensterWindow*>(e.Fenster)) {
                f->Dialog->Geaendert = 0;
                if (f->CanClose()) f->CloseAndDelete();
            }
        ProcessPendingEvents();
        TBlattTest::TearDown();
        // The proof selection's mode outlives the dialog: the next tests find it as it was.
        AuswahlProjektbauteile = Auswahl;
        BlattOption() = Option;
    }
    TProjekt& V() { return *Zustand().Projekt()->AktVariante; }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    TProjektDialog& Dialog() { return *Zustand().ProjektDialog; }
    // The proof as the user opens it: the project window's button, the selection dialog's OK.
    TDatenWindow* NachweisOeffnen()
    {
        Dialoge->Dialog([](TWindow& d) { d.SendMessage(WM_COMMAND, IDOK); });
        TWindow* knopf = Dialog().ChildWithId(IDC_NACHWEISE);
        if (!knopf) return nullptr;
        QTest::mouseClick(knopf->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        return dynamic_cast<TDatenWindow*>(Fensterverzeichnis().Waermeschutznachweis.Fenster);
    }
    static QMdiSubWindow* Rahmen_(TWindow& w) { return qobject_cast<QMdiSubWindow*>(w.GetWidget()); }
    int Auswahl = 0, Option = 0;
    std::string Seitenfeld() const { return Zustand().Statuszeile->VarianteGadget().GetText(); }
};

TEST_F(TBlattfenster, TheProofWindowClosesMaximisesAndResizesAsEveryChild)
{
    // The frame's title bar and border as the mouse works them: maximise, restore, resize;
    // the sheet's own mouse handlers take nothing of it.
    const auto rahmenBedienen = [](QMdiSubWindow& rahmen) {
        EXPECT_TRUE(rahmen.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(rahmen.windowFlags() & Qt::WindowMaximizeButtonHint);
        rahmen.showNormal();
        ProcessPendingEvents();
        TitelKlick(rahmen, QStyle::SC_TitleBarMaxButton);
        ProcessPendingEvents();
        EXPECT_TRUE(rahmen.isMaximized());
        rahmen.showNormal();
        ProcessPendingEvents();
        EXPECT_FALSE(rahmen.isMaximized());
        TitelKlick(rahmen, QStyle::SC_TitleBarLabel, true);
        ProcessPendingEvents();
        EXPECT_TRUE(rahmen.isMaximized());
        rahmen.showNormal();
        ProcessPendingEvents();
        // Room for the drag inside the client, as a user's window has it on a small desktop too.
        const QSize platz = rahmen.mdiArea()->viewport()->size() - QSize(60, 60);
        rahmen.setGeometry(QRect(QPoint(0, 0), rahmen.size().boundedTo(platz)));
        ProcessPendingEvents();
        const QSize neu = rahmen.size() + QSize(40, 30);
        EXPECT_EQ(EckeZiehen(rahmen, QPoint(40, 30)), Qt::SizeFDiagCursor);
        ProcessPendingEvents();
        EXPECT_EQ(rahmen.size(), neu);
    };
    {
        SCOPED_TRACE("the project window");
        ASSERT_NE(Zustand().ProjektFenster, nullptr);
        rahmenBedienen(*Rahmen_(*Zustand().ProjektFenster));
    }
    TDatenWindow* w = NachweisOeffnen();
    ASSERT_NE(w, nullptr) << ::testing::PrintToString(BoxTexte());
    // Nothing holds the program in a loop of its own while the sheet is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    {
        SCOPED_TRACE("the proof");
        rahmenBedienen(*Rahmen_(*w));
    }

    // Ctrl+F4 on the window, as on any child.
    QMdiSubWindow* rahmen = Rahmen_(*w);
    w->BringWindowToTop();
    w->GetClientWidget()->setFocus();
    ProcessPendingEvents();
    QTest::keyClick(w->GetClientWidget(), Qt::Key_F4, Qt::ControlModifier);
    ProcessPendingEvents();
    EXPECT_FALSE(Fensterverzeichnis().Waermeschutznachweis.Offen);

    // The title bar's close button closes the frame.
    w = NachweisOeffnen();
    ASSERT_NE(w, nullptr);
    Rahmen_(*w)->showNormal();
    ProcessPendingEvents();
    TitelKlick(*Rahmen_(*w), QStyle::SC_TitleBarCloseButton);
    ProcessPendingEvents();
    EXPECT_FALSE(Fensterverzeichnis().Waermeschutznachweis.Offen);
    EXPECT_TRUE(Zustand().ProjektOffen());
}

// "Projekt" > "Beenden" while the proof is the active window ends the program at the first
// choice, as from any other window.
TEST_F(TBlattfenster, ExitWhileTheProofIsActiveEndsTheProgram)
{
    TDatenWindow* w = NachweisOeffnen();
    ASSERT_NE(w, nullptr);
    w->BringWindowToTop();
    ProcessPendingEvents();
    ASSERT_EQ(Client().GetActiveMDIChild(), w);
    Zustand().SetGeaendert(false);
    ASSERT_TRUE(Menuewahl(CM_EXIT));
    ProcessPendingEvents();
    EXPECT_FALSE(Rahmen()->IsWindow());
    EXPECT_TRUE(Client().GetMDIChildren().empty());
}

TEST_F(TBlattfenster, AfterPrintingTheWindowShowsItsPageAndTheStatusBarSaysIt)
{
    TDatenWindow* w = NachweisOeffnen();
    ASSERT_NE(w, nullptr);
    const int seiten = w->Text->Seitenanzahl;
    ASSERT_GE(seiten, 3);
    w->BringWindowToTop();
    ProcessPendingEvents();
    ASSERT_TRUE(w->IstAktiv());
    // Page 3 through "Gehe zu Seite".
    Dialoge->Dialog([](TWindow& d) {
        d.SetDlgItemText(IDC_SEITENNUMMER, "3");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    w->SendMessage(WM_COMMAND, CM_GEHE_ZU_SEITE);
    w->UpdateWindow();
    ProcessPendingEvents();
    ASSERT_EQ(w->Text->SichtbareSeite, 2);
    const std::string seite3 = "Seite 3           3 / " + std::to_string(seiten);
    EXPECT_EQ(Seitenfeld(), seite3);
    const int position = w->Text->ScrollPosition;

    const std::string pdf = Datei("Nachweis.pdf");
    Dialoge->PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = pdf; });
    w->SendMessage(WM_COMMAND, CM_BLATT_DRUCKEN);
    w->UpdateWindow();
    ProcessPendingEvents();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(w->Text->SichtbareSeite, 2);
    EXPECT_EQ(w->Text->ScrollPosition, position);
    EXPECT_EQ(Seitenfeld(), seite3);
}

// A sheet opened from the main menu takes the keys from the window that had them: Ctrl+F4
// closes it at once, without a click into it first.
TEST_F(TBlattfenster, ASheetOpenedFromTheMenuTakesTheKeys)
{
    QWidget* fenster = Rahmen()->GetWidget()->window();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    Zustand().ProjektFenster->BringWindowToTop();
    Dialog().ChildWithId(IDC_NACHWEISE)->GetWidget()->setFocus();
    ProcessPendingEvents();
    Dialoge->Dialog([](TWindow& d) { d.SendMessage(WM_COMMAND, IDOK); });
    Rahmen()->SendMessage(WM_COMMAND, CM_NACHWEISE);
    ProcessPendingEvents();
    auto* w = dynamic_cast<TDatenWindow*>(Fensterverzeichnis().Waermeschutznachweis.Fenster);
    ASSERT_NE(w, nullptr) << ::testing::PrintToString(BoxTexte());
    // The selection dialog has closed; the desktop gives the main window back its activation.
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    QWidget* tasten = QApplication::focusWidget();
    ASSERT_NE(tasten, nullptr) << "no widget takes the keys";
    EXPECT_TRUE(w->GetWidget()->isAncestorOf(tasten));
    QTest::keyClick(tasten, Qt::Key_F4, Qt::ControlModifier);
    ProcessPendingEvents();
    EXPECT_FALSE(Fensterverzeichnis().Waermeschutznachweis.Offen);
}

// Printed, the sheet has the keyboard again, as before the print dialog and the run's own
// dialog took it: Ctrl+F4 right after printing closes it, without a click into it first.
TEST_F(TBlattfenster, CtrlF4RightAfterPrintingClosesTheSheet)
{
    TDatenWindow* w = NachweisOeffnen();
    ASSERT_NE(w, nullptr);
    QWidget* fenster = w->GetWidget()->window();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    w->BringWindowToTop();
    w->GetClientWidget()->setFocus();
    ProcessPendingEvents();
    const std::string pdf = Datei("Nachweis.pdf");
    Dialoge->PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = pdf; });
    w->SendMessage(WM_COMMAND, CM_BLATT_DRUCKEN);
    ProcessPendingEvents();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(QApplication::activeWindow(), fenster);
    QWidget* tasten = QApplication::focusWidget();
    ASSERT_NE(tasten, nullptr) << "no widget takes the keys";
    EXPECT_TRUE(w->GetWidget()->isAncestorOf(tasten));
    QTest::keyClick(tasten, Qt::Key_F4, Qt::ControlModifier);
    ProcessPendingEvents();
    EXPECT_FALSE(Fensterverzeichnis().Waermeschutznachweis.Offen);
}

TEST_F(TBlattfenster, TheWindowEditorOpensTheSheetsOfItsPlacedWindowAndOfItsType)
{
    ASSERT_GT(V().PFensterListe.GetItemsInContainer(), 0u);
    TPFenster* platziert = V().PFensterListe[0];
    ASSERT_NE(platziert->RFenster, nullptr);
    TRFenster& typ = *platziert->RFenster;
    TFensterWindow* editor = FensterEditorOeffnen(Client(), Zustand(), typ, platziert, 1);
    ASSERT_NE(editor, nullptr);
    ProcessPendingEvents();
    TFensterListe& blaetter = Fensterverzeichnis().Fensterdatenblaetter;

    // The list's popup: "Datenblatt" of the placed window.
    Dialoge->PopupMenu(CM_PF_DATENBLATT);
    editor->Dialog->EvListeKontextmenue();
    ProcessPendingEvents();
    ASSERT_FALSE(Dialoge->Popups().empty());
    bool frei = false;
    for (const TShownMenuItem& i : Dialoge->Popups().back().Items)
        if (i.Id == CM_PF_DATENBLATT) frei = i.Enabled;
    EXPECT_TRUE(frei);
    ASSERT_EQ(blaetter.size(), 1u);
    EXPECT_EQ(blaetter[0].PFenster, platziert);
    EXPECT_NE(dynamic_cast<TDatenWindow*>(blaetter[0].Fenster), nullptr);

    // The main menu's "Bauteil-/Fensterdaten" while the editor is the active window: the type's sheet.
    editor->BringWindowToTop();
    ProcessPendingEvents();
    ASSERT_TRUE(Menuewahl(CM_BAUTEILDATEN));
    ASSERT_EQ(blaetter.size(), 2u);
    EXPECT_EQ(blaetter[1].RFenster, &typ);
    EXPECT_EQ(blaetter[1].PFenster, nullptr);
    // Asked again, the open sheet comes to the front.
    editor->BringWindowToTop();
    ProcessPendingEvents();
    ASSERT_TRUE(Menuewahl(CM_BAUTEILDATEN));
    EXPECT_EQ(blaetter.size(), 2u);
}

TEST_F(TBlattfenster, ASheetOpensTheEditorOfWhatItShows)
{
    ASSERT_GT(V().RBauteile.GetItemsInContainer(), 0u);
    TRBauteil& typ = *V().RBauteile[0];
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().BauteilDatenblatt(Client(), "Blatt", &typ, nullptr));
    ASSERT_NE(w, nullptr);
    w->UpdateWindow();
    ProcessPendingEvents();
    // The sheet's menu, "Bauteil bearbeiten" (1121).
    Dialoge->PopupMenu(CM_BLATT_BAUTEIL_BEARBEITEN);
    QTest::mouseClick(w->GetClientWidget(), Qt::RightButton, {}, QPoint(120, 140));
    ProcessPendingEvents();
    ASSERT_EQ(Fensterverzeichnis().Bauteileditoren.size(), 1u);
    EXPECT_EQ(Fensterverzeichnis().Bauteileditoren[0].RBauteil, &typ);
    TWindow* editor = Fensterverzeichnis().Bauteileditoren[0].Fenster;
    ASSERT_NE(editor, nullptr);
    editor->CloseWindow();
    ProcessPendingEvents();
    EXPECT_TRUE(Fensterverzeichnis().Bauteileditoren.empty());
}

// The envelope sheet's table: over a row of a placed element the cursor says that it opens,
// and a double click opens its editor.
TEST_F(TBlattfenster, ADoubleClickOnAnEnvelopeRowOpensItsEditor)
{
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Blatt", BlattHuellflaechen));
    ASSERT_NE(w, nullptr);
    w->BringWindowToTop();
    w->GetWidget()->showMaximized();
    ProcessPendingEvents();
    // The first envelope table of the sheet, shown on its page.
    int tabelle = -1;
    for (int i = 1; i < w->Blockanzahl && tabelle < 0; ++i)
        if (w->Bloecke[static_cast<size_t>(i)].Seitengruppe == 6 && w->Bloecke[static_cast<size_t>(i)].Tabellenart == 2)
            tabelle = i;
    ASSERT_GT(tabelle, 1);
    const TBlock b = w->Bloecke[static_cast<size_t>(tabelle)];
    w->Text->SichtbareSeite = b.Seite - 1;
    QWidget* flaeche = w->GetClientWidget();
    flaeche->repaint();
    ProcessPendingEvents();
    // Its first row of a placed element (a facade's row names its facade).
    int zeile = -1;
    for (int z = 10; z < 30 && zeile < 0; ++z) {
        const int16_t art = w->Zeilenobjekt[static_cast<size_t>(z)].Typ, nr = w->Zeilenobjekt[static_cast<size_t>(z)].Nummer;
        const int mitte = (w->ZeileY[static_cast<size_t>(z)] + w->ZeileY[static_cast<size_t>(z) + 1]) / 2;
        if (art >= 0 && nr >= 0 && w->ZeileY[static_cast<size_t>(z) + 1] > w->ZeileY[static_cast<size_t>(z)] &&
            b.Rechteck.Contains(TPoint((b.Rechteck.left + b.Rechteck.right) / 2, mitte)))
            zeile = z;
    }
    ASSERT_GE(zeile, 0) << "no row of an element in the table";
    const TPoint v = w->Verschiebung();
    const int y = (w->ZeileY[static_cast<size_t>(zeile)] + w->ZeileY[static_cast<size_t>(zeile) + 1]) / 2;
    const QPoint punkt((b.Rechteck.left + b.Rechteck.right) / 2 + 7 - v.x, y - v.y);
    QTest::mouseMove(flaeche, punkt);
    ProcessPendingEvents();
    EXPECT_EQ(w->Mauscursor, ZeileOeffnenCursor);
    QTest::mouseDClick(flaeche, Qt::LeftButton, {}, punkt);
    ProcessPendingEvents();
    EXPECT_EQ(Fensterverzeichnis().Bauteileditoren.size() + Fensterverzeichnis().Fenstereditoren.size(), 1u);
    for (const TListenfenster& e : std::vector<TListenfenster>(Fensterverzeichnis().Bauteileditoren))
        if (e.Fenster) e.Fenster->CloseWindow();
    ProcessPendingEvents();
}

} // namespace
