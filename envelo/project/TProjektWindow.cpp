#include "project/TProjektWindow.h"

#include "programm/ProjektIds.h"
#include "programm/ChartDaten.h"
#include "project/TProjektDialog.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "owl/TApplication.h"
#include "owl/TFrameWindow.h"
#include "win/Profile.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <string>
#include <utility>

DEFINE_RESPONSE_TABLE1(TProjektWindow, TMDIChild)
    EV_WM_MDIACTIVATE,
    EV_WM_GETMINMAXINFO,
    EV_MESSAGE(WM_PROJEKT_GEAENDERT, EvProjektGeaendert),
    EV_WM_DESTROY,
END_RESPONSE_TABLE;

namespace {

TProjektWindow::TProgrammende& Programmende()
{
    static TProjektWindow::TProgrammende ende;
    return ende;
}

void ProgrammBeenden()
{
    if (Programmende()) {
        Programmende()();
        return;
    }
    if (const TApplication* app = TApplication::Current())
        if (TFrameWindow* hauptfenster = app->GetMainWindow()) hauptfenster->PostMessage(WM_CLOSE);
}

constexpr int KleinBreite = 780, KleinHoehe = 480, GrossBreite = 1050, GrossHoehe = 600; // [pixels]

} // namespace

TProjektWindow::TProgrammende TProjektWindow::SetProgrammende(TProgrammende ende)
{
    TProgrammende vorher = std::move(Programmende());
    Programmende() = std::move(ende);
    return vorher;
}

bool TProjektWindow::KleineSchrift() { return QFontMetrics(QApplication::font()).height() < 19; }

TSize TProjektWindow::Fenstergroesse(const char* ini, bool klein)
{
    int w = static_cast<int>(GetPrivateProfileInt("Einstellungen", "ProjektWindowX", 0, ini));
    int h = static_cast<int>(GetPrivateProfileInt("Einstellungen", "ProjektWindowY", 0, ini));
    // A size no screen has (negative, or beyond any display) counts as none stored.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        w = klein ? KleinBreite : GrossBreite;
        h = klein ? KleinHoehe : GrossHoehe;
    }
    return TSize(w, h);
}

TProjektWindow::TProjektWindow(TMDIClient& parent, TProgrammZustand& zustand, TWindow* clientWnd)
    : TMDIChild(parent, nullptr, clientWnd), Zustand(zustand), Projekt(zustand.Projekt())
{
    const bool klein = KleineSchrift();
    const TSize groesse = Fenstergroesse(Zustand.IniDateiPfad.c_str(), klein);
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = groesse.cx;
    Attr.H = groesse.cy;
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const int breite = bildschirm ? bildschirm->geometry().width() : 1920;
    Maximiert = breite < (klein ? 1000 : 1100);
    // Shown maximized at once: the frame is not laid out at its normal size first.
    if (Maximiert) Attr.Style |= WS_MAXIMIZE;
}

void TProjektWindow::SetupWindow()
{
    // The dialog's setup fills the trees; the activation that comes with showing the window
    // during this setup finds them current. In a main window not shown yet (the program's
    // start opens the project before it shows the window) the first activation comes when the
    // main window is shown, and finds them current as well.
    BaeumeFrisch = true;
    TMDIChild::SetupWindow();
    const QWidget* w = GetWidget();
    if (!w || w->window()->isVisible()) BaeumeFrisch = false;
    if (Maximiert && GetWidget()) GetWidget()->showMaximized();
}

// The size is written while the window is whole, however it goes.
void TProjektWindow::EvDestroy()
{
    const QWidget* w = GetWidget();
    if (w) {
        const QRect r = w->isMaximized() || w->isMinimized() ? w->normalGeometry() : w->frameGeometry();
        const char* ini = Zustand.IniDateiPfad.c_str();
        if (r.width() > 0 && r.height() > 0) {
            WritePrivateProfileString("Einstellungen", "ProjektWindowX", std::to_string(r.width()).c_str(), ini);
            WritePrivateProfileString("Einstellungen", "ProjektWindowY", std::to_string(r.height()).c_str(), ini);
        }
    }
    // With the project closed the program ends; a project opened in its place (a new one,
    // another file) keeps it running, and so does the window menu's close-all. The question
    // is asked once the close has run its course.
    if (TWindow* client = GetParentO(); client && !Zustand.ProgrammBleibt) {
        TProgrammZustand* zustand = &Zustand;
        QTimer::singleShot(0, client->Context(), [zustand] {
            if (!zustand->ProjektOffen()) ProgrammBeenden();
        });
    }
}

TProjektWindow::~TProjektWindow()
{
    if (Zustand.ProjektFenster == this) Zustand.ProjektFenster = nullptr;
    if (Zustand.ProjektDialog == Dialog) Zustand.ProjektDialog = nullptr;
}

void TProjektWindow::EvMDIActivate(HWND activated, HWND)
{
    if (activated != GetHandle() || !Zustand.ProjektOffen() || !Dialog) return;
    // Filled a moment ago by the dialog's setup: a large project's trees are not filled twice.
    if (!std::exchange(BaeumeFrisch, false)) {
        Dialog->ProjektdatenAnzeigen();
        Dialog->BauteilaufbauBaumFuellen();
        Dialog->HuellflaechenBaumFuellen();
    }
    const TGesamtProjekt* p = Zustand.Projekt();
    Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + p->GetFileName(1));
    Zustand.VarianteFeld(p->AktVariante ? p->AktVariante->Name : "");
    Zustand.GeaendertFeld(Text(Zustand.ProjektGeaendert() ? IDS_GEAENDERT : IDS_NICHT_GEAENDERT));
}

void TProjektWindow::EvGetMinMaxInfo(MINMAXINFO& info)
{
    const TSize m = projektlayout::Mindestgroesse(TProjektDialog::LayoutFaktoren);
    info.ptMinTrackSize = POINT{m.cx, m.cy};
}

LRESULT TProjektWindow::EvProjektGeaendert(WPARAM, LPARAM)
{
    if (!Dialog || !Zustand.ProjektOffen()) return 0;
    Dialog->ProjektdatenAnzeigen();
    Dialog->BauteilaufbauBaumFuellen();
    Dialog->HuellflaechenBaumFuellen();
    // The chart shows what the project window shows, whichever command changed it.
    ChartDatenAktualisieren(Zustand);
    return 0;
}
