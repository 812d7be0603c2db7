/*
 * Puts the window-construction dialog into an MDI child and connects it with the rest of the
 * program. FensterEditorOeffnen builds the dialog and its frame, links them, registers the frame
 * in the list of open editors and creates it last. Activation and project-change messages then
 * make the dialog re-read its placed window, with its Aktualisieren flag set for the length of the
 * call. The size travels through the ini file: the constructor reads it and EvDestroy writes it.
 */
#include "fenster/TFensterWindow.h"

#include "fenster/TFensterBearbeitenDialog.h"

#include "programm/ChartDaten.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/Projektfenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "win/Profile.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cstring>
#include <string>

// clang-format off
DEFINE_RESPONSE_TABLE1(TFensterWindow, TMDIChild)
    EV_WM_MDIACTIVATE,
    EV_WM_GETMINMAXINFO,
    EV_WM_DESTROY,
    EV_MESSAGE(WM_PROJEKT_NEU_BERECHNET, EvProjektGeaendert),
END_RESPONSE_TABLE;
// clang-format on

namespace {
constexpr int KleinBreite = 790, KleinHoehe = 480, GrossBreite = 1024, GrossHoehe = 600; // [pixels]

bool GrosseSchrift() { return QFontMetrics(QApplication::font()).height() > 18; }
} // namespace

TSize TFensterWindow::Fenstergroesse(const char* ini, bool gross)
{
    // A missing entry reads as 0, so a width without a height also gives the default for both.
    const int w = GetPrivateProfileInt("Einstellungen", "FensterWindowX", 0, ini);
    const int h = GetPrivateProfileInt("Einstellungen", "FensterWindowY", 0, ini);
    // A size no screen has counts as none stored.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return gross ? TSize(GrossBreite, GrossHoehe) : TSize(KleinBreite, KleinHoehe);
    return TSize(w, h);
}

TFensterWindow::TFensterWindow(TMDIClient& parent, TProgrammZustand& zustand, const char* title,
                               TFensterBearbeitenDialog* client)
    : TMDIChild(parent, title, client, false), MDIClient(parent), Zustand(zustand), Dialog(client)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW;
    const bool gross = GrosseSchrift();
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // With no screen reported, 1280 is assumed, which lies above both limits below, so the window
    // is not maximised.
    const int breite = bildschirm ? bildschirm->geometry().width() : 1280;
    if (breite < (gross ? 1100 : 1000)) Attr.Style |= WS_MAXIMIZE;
    const TSize groesse = Fenstergroesse(zustand.IniDateiPfad.c_str(), gross);
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = groesse.cx;
    Attr.H = groesse.cy;
}

// EvDestroy makes the same call; this one also covers a frame that is deleted without having
// received WM_DESTROY.
TFensterWindow::~TFensterWindow() { ChartEditorGeschlossen(this); }

void TFensterWindow::SetupWindow()
{
    TMDIChild::SetupWindow();
    // The chart window gives way when it covers the editor.
    ChartEditorGezeigt(this, GetWidget());
}

void TFensterWindow::EvDestroy()
{
    ChartEditorGeschlossen(this);
    const TRect r = GetWindowRect();
    // A rectangle without extent is not stored, so the last usable size stays in the file. Edges
    // at 100 and 890 store a width of 790.
    if (r.right > r.left && r.bottom > r.top) {
        const std::string ini = Zustand.IniDateiPfad;
        WritePrivateProfileString("Einstellungen", "FensterWindowX", std::to_string(r.right - r.left).c_str(),
                                  ini.c_str());
        WritePrivateProfileString("Einstellungen", "FensterWindowY", std::to_string(r.bottom - r.top).c_str(),
                                  ini.c_str());
    }
}

void TFensterWindow::EvMDIActivate(HWND activated, HWND)
{
    // Windows sends this message to the child losing activation as well as to the one gaining it;
    // only the latter may fill the status fields, or the two would overwrite each other.
    if (activated != GetHandle()) return;
    if (const TGesamtProjekt* p = Zustand.Projekt()) {
        Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + p->GetFileName(1));
        const char* name = p->AktVariante ? p->AktVariante->Name : "";
        Zustand.VarianteFeld(std::string(name, strnlen(name, 30)));
        Zustand.GeaendertFeld(Text(Zustand.ProjektGeaendert() ? IDS_GEAENDERT : IDS_NICHT_GEAENDERT));
    } else {
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
        Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    }
    // In library mode there is no placed window to re-read. The flag must be set before the call
    // and cleared after it: left at 1, it would go on marking later input as a refresh.
    if (Dialog && Dialog->ProjektModus) {
        Dialog->Aktualisieren = 1;
        Dialog->ProjektfensterAktualisieren();
        Dialog->Aktualisieren = 0;
    }
}

void TFensterWindow::EvGetMinMaxInfo(MINMAXINFO& info)
{
    // The smallest size grows with the layout factors: a factor of 1.5 in both directions gives
    // 1185 x 720. The cast drops fractions of a pixel.
    info.ptMinTrackSize = POINT{static_cast<int>(KleinBreite * projektfenster::LayoutFaktorX()),
                                static_cast<int>(KleinHoehe * projektfenster::LayoutFaktorY())};
}

LRESULT TFensterWindow::EvProjektGeaendert(WPARAM, LPARAM quelle)
{
    // Edits in the dialog post this message too, and reacting to them would re-read the record the
    // dialog has just written.
    if (quelle == 1) return 0; // the editors' own refresh
    if (Dialog && Dialog->ProjektModus) {
        Dialog->Aktualisieren = 1;
        Dialog->ProjektfensterAktualisieren();
        Dialog->Aktualisieren = 0;
    }
    return 0;
}

TFensterWindow* FensterEditorOeffnen(TMDIClient& client, TProgrammZustand& zustand, TRFenster& typ,
                                     TPFenster* platzierung, int projektModus, TFensterhilfen* hilfen)
{
    TFensterListe& liste = Fensterverzeichnis().Fenstereditoren;
    // The address of the type identifies its editor, so two types with equal contents get separate
    // windows. When one is found, platzierung, projektModus and hilfen are not used; the caller
    // has to set the placement itself. The result is null if the registered window is not a
    // TFensterWindow.
    if (const TListenfenster* e = ErstesFenster(liste, FensterWindowCondFunc, &typ)) {
        e->Fenster->BringWindowToTop();
        return dynamic_cast<TFensterWindow*>(e->Fenster);
    }
    auto* dialog = new TFensterBearbeitenDialog(zustand, &typ, platzierung, hilfen);
    // The mode, the link to the frame and the list entry are all in place before Create, because
    // creating the window runs SetupWindow and can already send messages to the frame.
    dialog->ProjektModus = projektModus;
    auto* fenster = new TFensterWindow(client, zustand, "", dialog);
    dialog->Rahmenfenster = fenster;
    TListenfenster eintrag;
    eintrag.Fenster = fenster;
    eintrag.RFenster = &typ;
    eintrag.Projekt = projektModus != 0;
    FensterEintragen(liste, eintrag);
    fenster->Create();
    return fenster;
}
