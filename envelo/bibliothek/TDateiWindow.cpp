/*
 * Implements the MDI window around a library dialog: its opening size, its minimum size and what
 * happens on activation. The constructor takes the size from the INI entry of the window's kind,
 * which the dialog writes when it closes, and Create then moves the finished window into the
 * client. Activation messages update the status bar from the shared program state and may refill
 * the dialog's list.
 */
#include "bibliothek/TDateiWindow.h"

#include "bibliothek/TDateiDialog.h"

#include "programm/EnveloIds.h"
#include "programm/Projektfenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "toolbelt/ProfileText.h"
#include "win/Profile.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <cstring>

DEFINE_RESPONSE_TABLE1(TDateiWindow, TMDIChild)
    EV_WM_MDIACTIVATE,
    EV_WM_GETMINMAXINFO,
END_RESPONSE_TABLE;

namespace {
constexpr int KleinBreite = 540, KleinHoehe = 450, GrossBreite = 720, GrossHoehe = 600; // [pixels]
constexpr int MindestBreite = 750, MindestHoehe = 450;                               // [pixels]
} // namespace

const char* TDateiWindow::IniSchluessel(int art)
{
    // The order follows TArt, whose values index this array; a new kind needs an entry here and a
    // higher upper limit below.
    static const char* const schluessel[] = {"BaustoffWahlWindow", "FensterDateiWindow", "BaustoffDateiWindow",
                                             "BauteilDateiWindow", "VerglasungDateiWindow", "RahmenDateiWindow"};
    return art >= 0 && art <= 5 ? schluessel[art] : nullptr;
}

TSize TDateiWindow::Rahmen()
{
    const QStyle* stil = QApplication::style();
    // The fixed values serve when there is no application style; the result is then 8 by 24
    // pixels, the title bar plus one border in height.
    const int rand = stil ? stil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) : 4;
    const int titel = stil ? stil->pixelMetric(QStyle::PM_TitleBarHeight) : 20;
    return TSize(2 * rand, titel + rand);
}

// The dialog stores its own rectangle, the client area of this window: the frame is added
// here, so that a window opened again has the size it was closed with.
TSize TDateiWindow::Fenstergroesse(const char* ini, int art, bool gross)
{
    TSize groesse = gross ? TSize(GrossBreite, GrossHoehe) : TSize(KleinBreite, KleinHoehe);
    const char* schluessel = IniSchluessel(art);
    if (!schluessel) return groesse;
    char text[30];
    GetPrivateProfileString("Einstellungen", schluessel, "", text, sizeof text, ini);
    TRect r;
    // A missing, empty or unreadable entry falls back to the default size.
    if (!text[0] || !ProfileParseRectangle(text, r)) return groesse;
    const int w = r.right - r.left, h = r.bottom - r.top;
    // An extent no screen has counts as none stored.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return groesse;
    const TSize rahmen = Rahmen();
    // A stored client area of 532 x 423 with a frame of 8 x 24 opens as 540 x 447.
    return TSize(w + rahmen.cx, h + rahmen.cy);
}

double TDateiWindow::LayoutFaktorX() { return projektfenster::LayoutFaktorX(); }
double TDateiWindow::LayoutFaktorY() { return projektfenster::LayoutFaktorY(); }

TDateiWindow::TDateiWindow(TMDIClient& parent, TProgrammZustand& zustand, const char* titel, TWindow* dialog, int art)
    : TMDIChild(parent, titel, dialog, false), MDIClient(parent), Zustand(zustand), Art(art)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW;
    const bool gross = QFontMetrics(QApplication::font()).height() > 18;
    const TSize groesse = Fenstergroesse(zustand.IniDateiPfad.c_str(), art, gross);
    Attr.X = 20;
    Attr.Y = 20;
    Attr.W = groesse.cx;
    Attr.H = groesse.cy;
}

bool TDateiWindow::Create()
{
    if (!TMDIChild::Create()) return false;
    // Works on the existing window, so it has to follow the successful creation.
    InsideClient();
    return true;
}

void TDateiWindow::EvMDIActivate(HWND activated, HWND)
{
    if (const TGesamtProjekt* p = Zustand.Projekt()) {
        Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + p->GetFileName(1));
        const char* name = p->AktVariante ? p->AktVariante->Name : "";
        // Name is a fixed-size field, so its length is bounded by the field size and does not
        // depend on a terminator.
        Zustand.VarianteFeld(std::string(name, strnlen(name, sizeof p->AktVariante->Name)));
        Zustand.GeaendertFeld(Text(Zustand.ProjektGeaendert() ? IDS_GEAENDERT : IDS_NICHT_GEAENDERT));
    } else {
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
        Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    }
    // The message reaches both the window gaining and the one losing activation. Both update the
    // status bar, but only the one gaining it refills its list.
    if (BeimAktivierenFuellen && activated == GetHandle() && Dialog) Dialog->BaumFuellen();
}

void TDateiWindow::EvGetMinMaxInfo(MINMAXINFO& info)
{
    info.ptMinTrackSize = POINT{static_cast<int>(MindestBreite * LayoutFaktorX()), static_cast<int>(MindestHoehe * LayoutFaktorY())};
}

void TDateiWindow::SchliessenWennMoeglich(TMDIClient& client, int art)
{
    for (TMDIChild* kind : client.GetMDIChildren()) {
        auto* fenster = dynamic_cast<TDateiWindow*>(kind);
        // CanClose comes last because asking can have effects, such as a dialog storing its column
        // widths; windows of other kinds are not asked.
        if (fenster && fenster->Art == art && fenster->CanClose()) {
            fenster->Destroy();
            delete fenster;
        }
    }
}
