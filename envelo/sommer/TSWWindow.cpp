/*
 * Hosts one room list dialog in an MDI child and keeps at most one window per edition in reach
 * through the entries of Fensterverzeichnis. SWRaumlisteOeffnen raises an open window or builds
 * the dialog, wraps it in a window, links the two and creates them. SetupWindow then maximizes the
 * window or fits it to the dialog, and a recalculation message later refreshes the dialog's
 * contents.
 */
#include "sommer/TSWWindow.h"

#include "sommer/SommerIds.h"
#include "sommer/TSWDialog.h"

#include "programm/Projektfenster.h"

#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>

DEFINE_RESPONSE_TABLE1(TSWWindow, TMDIChild)
    EV_MESSAGE(WM_PROJEKT_NEU_BERECHNET, EvProjektGeaendert),
END_RESPONSE_TABLE;

namespace {
constexpr int Breite = 780, Hoehe = 480; // [pixels] before the dialog scale
}

TSWWindow::TSWWindow(TMDIClient& parent, const char* title, TWindow* client) : TMDIChild(parent, title, client)
{
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = static_cast<int>(Breite * projektfenster::LayoutFaktorX());
    Attr.H = static_cast<int>(Hoehe * projektfenster::LayoutFaktorY());
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const int breite = bildschirm ? bildschirm->geometry().width() : 1920;
    // On a screen 1024 wide the window opens maximized with the normal font (1024 < 1100) but not
    // with the small one (1024 >= 1000). Without a primary screen 1920 is assumed, which never
    // maximizes.
    Maximiert = breite < (projektfenster::KleineSchrift() ? 1000 : 1100);
}

void TSWWindow::SetupWindow()
{
    TMDIChild::SetupWindow();
    auto* rahmen = qobject_cast<QMdiSubWindow*>(GetWidget());
    if (!rahmen) return;
    if (Maximiert) {
        rahmen->showMaximized();
        return;
    }
    // With the dialog font's metrics the dialog may be larger than the opening size; the
    // window then grows so that the whole dialog shows.
    if (const TDialogTemplate* t = Dialog ? Dialog->GetTemplate() : nullptr) {
        const TRect innen = Dialog->MapDialogRect(TRect(0, 0, t->Cx, t->Cy));
        const QStyle* stil = rahmen->style();
        const int rand = stil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, rahmen);
        const int titel = stil->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, rahmen);
        // The frame counts on both sides, the title bar once: a dialog of 800 x 500 with a frame
        // of 4 and a title of 24 needs 808 x 532. expandedTo takes the larger value in each
        // direction, so the window is never made smaller here.
        const QSize noetig(innen.Width() + 2 * rand, innen.Height() + titel + 2 * rand);
        rahmen->resize(rahmen->size().expandedTo(noetig));
    }
}

LRESULT TSWWindow::EvProjektGeaendert(WPARAM, LPARAM)
{
    // Dialog and Zustand are set after construction, so a message may find them null; without an
    // open project there is nothing to show.
    if (!Dialog || !Zustand || !Zustand->ProjektOffen()) return 0;
    Dialog->BaumFuellen();
    Dialog->KennwerteAnzeigen();
    return 0;
}

TSWWindow* SWRaumlisteOeffnen(TMDIClient& client, TProgrammZustand& zustand, bool neueNorm)
{
    TEinzelfenster& eintrag = neueNorm ? Fensterverzeichnis().Raumliste : Fensterverzeichnis().Raumliste2001;
    if (eintrag.Offen && eintrag.Fenster) {
        eintrag.Fenster->BringWindowToTop();
        return dynamic_cast<TSWWindow*>(eintrag.Fenster);
    }
    TGesamtProjekt* p = zustand.Projekt();
    if (!p || !p->AktVariante) return nullptr;
    auto* dialog = new TSWDialog(nullptr, IDD_SW_RAUMLISTE, neueNorm, zustand);
    // The edition is tested first, so the variant's A1 switch has no influence on the 2001 title.
    const UINT titel = !neueNorm                               ? IDS_SW_TITEL_2001
                       : p->AktVariante->SWBerechnungsvariante ? IDS_SW_TITEL_A1
                                                               : IDS_SW_TITEL_2003;
    auto* fenster = new TSWWindow(client, Text(titel).c_str(), dialog);
    // The links must be in place before Create, because SetupWindow reads Dialog to fit the
    // window's size.
    fenster->Dialog = dialog;
    fenster->Zustand = &zustand;
    dialog->Fenster = fenster;
    dialog->Client = &client;
    fenster->Create();
    return fenster;
}

TSWDialog* SWRaumliste(int welches)
{
    // 1 selects the 2003 list; any other value falls to the 2001 list.
    const TEinzelfenster& e = welches == 1 ? Fensterverzeichnis().Raumliste : Fensterverzeichnis().Raumliste2001;
    const auto* w = e.Offen ? dynamic_cast<const TSWWindow*>(e.Fenster) : nullptr;
    return w ? w->Dialog : nullptr;
}
