/*
 * Edits one component of the open project or of the library in an MDI window whose client is a
 * dialog with a layer table and a table of the component's placements. The dialog changes the live
 * record directly and keeps a copy from its construction. A change to the construction is
 * computed, marked in Geaendert, reported to the other windows and then displayed. Closing goes
 * through CanClose, which keeps the live record or has the copy put back. The window stores its
 * size and, when activated or told of a recalculation, makes the dialog find its placement again
 * by number.
 */
#include "bauteil/TBauteilDialog.h"

#include "bauteil/Bauteilanzeige.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h" // the layer columns share the material library's texts

#include "programm/ChartDaten.h"
#include "programm/EnveloIds.h"
#include "programm/HuellTexte.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/Projektfenster.h"
#include "programm/Speicherplatz.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "model/TBauteilDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/ProfileText.h"
#include "toolbelt/QVRSprintf.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstring>

using bauteilanzeige::Format;
using bauteilanzeige::Gestuft;

namespace {

// Default sizes for a small and a large interface font; they apply until a usable size is stored
// in the ini file.
constexpr int KleinBreite = 780, KleinHoehe = 480, GrossBreite = 1024, GrossHoehe = 600; // [pixels]
const TColor Summenfarbe(255, 255, 127);
const TColor Grau(192, 192, 192);
const TColor Schwarz(0, 0, 0);

// The limit of 18 pixels decides two things in the window's constructor: the default size and the
// screen width below which the window opens maximised.
bool KleineSchrift() { return QFontMetrics(QApplication::font()).height() <= 18; }

// A name may fill its array without a closing zero, so the length is bounded by the field: "Wand"
// in a field of 4 bytes gives all four letters and reads nothing behind them.
std::string Name(const char* feld, size_t n) { return std::string(feld, strnlen(feld, n)); }

// A text of the table with its placeholders filled by printf.
std::string Muster(UINT id, double a, double b)
{
    // Both numbers are always passed. A text with a single placeholder uses the first and ignores
    // the second, which is why such a caller hands over 0 for it.
    char puffer[512];
    QVR_sprintf(puffer, Text(id).c_str(), a, b);
    return puffer;
}

// Enough free space in the library folder for a record of that size; else the message.
bool Platz(const std::string& ordner, long bytes, const char* titel)
{
    unsigned long long frei = 0;
    // Only a known shortage blocks the saving. If the free space cannot be determined, the write
    // is allowed to go ahead and its own result decides.
    if (!FreierSpeicherplatz(ordner, frei)) return true;
    // The sign is tested before the cast, because a negative size would turn into a huge unsigned
    // number and be reported as a shortage.
    if (bytes <= 0 || frei >= static_cast<unsigned long long>(bytes)) return true;
    const std::string text = SpeicherkapazitaetText(static_cast<unsigned long long>(bytes), ordner, frei);
    MessageBox(0, text.c_str(), titel, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    return false;
}

} // namespace

// --- the window ---

DEFINE_RESPONSE_TABLE1(TBauteilWindow, TMDIChild)
EV_WM_MDIACTIVATE, EV_WM_GETMINMAXINFO,
    EV_MESSAGE(WM_PROJEKT_NEU_BERECHNET, EvProjektGeaendert), EV_WM_DESTROY, END_RESPONSE_TABLE;

// Width and height count as a pair: one unusable value discards both, so a stored width is not
// combined with a default height. A stored 1200 x 0 opens as 1024 x 600, or as 780 x 480 with the
// small font.
TSize TBauteilWindow::Fenstergroesse(const char* ini, bool klein)
{
    const int w = static_cast<int>(GetPrivateProfileInt("Einstellungen", "BauteilWindowX", 0, ini));
    const int h = static_cast<int>(GetPrivateProfileInt("Einstellungen", "BauteilWindowY", 0, ini));
    // A size no screen has counts as none stored.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return klein ? TSize(KleinBreite, KleinHoehe) : TSize(GrossBreite, GrossHoehe);
    return TSize(w, h);
}

// A screen 1024 pixels wide is enough for the small font (1024 is not below 1000) but opens the
// editor maximised with the large one (1024 is below 1100).
bool TBauteilWindow::MaximiertOeffnen(int breite, bool klein) { return breite < (klein ? 1000 : 1100); }

TBauteilWindow::TBauteilWindow(TMDIClient& parent, TProgrammZustand& zustand, TBauteilDialog* dialog)
    : TMDIChild(parent, "", dialog), Zustand(zustand), Client(parent), Dialog(dialog)
{
    const bool klein = KleineSchrift();
    const TSize g = Fenstergroesse(Zustand.IniDateiPfad.c_str(), klein);
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = g.cx;
    Attr.H = g.cy;
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // Without a primary screen 1920 is assumed, which lies above both limits and so opens the
    // window at its normal size.
    Maximiert = MaximiertOeffnen(bildschirm ? bildschirm->geometry().width() : 1920, klein);
    // The back pointer lets the dialog set the caption and close this window. The dialog may be
    // null, hence the tests in the methods below.
    if (dialog) dialog->Fenster = this;
}

void TBauteilWindow::SetupWindow()
{
    TMDIChild::SetupWindow();
    // Decided in the constructor but carried out here, because the widget exists only after the
    // base class has set up the window.
    if (Maximiert && GetWidget()) GetWidget()->showMaximized();
    // The chart window gives way when it covers the editor.
    ChartEditorGezeigt(this, GetWidget());
}

void TBauteilWindow::EvDestroy()
{
    // Comes before the early return below, so the chart window learns of the closing even when
    // there is no widget left to measure.
    ChartEditorGeschlossen(this);
    const QWidget* w = GetWidget();
    if (!w) return;
    // For a maximised or minimised window the normal geometry is stored; otherwise the next start
    // would take the full screen or an icon as the window's size.
    const QRect r = w->isMaximized() || w->isMinimized() ? w->normalGeometry() : w->frameGeometry();
    const char* ini = Zustand.IniDateiPfad.c_str();
    // An empty rectangle is not written, so the size stored earlier stays in the ini file.
    if (r.width() > 0 && r.height() > 0) {
        WritePrivateProfileString("Einstellungen", "BauteilWindowX", std::to_string(r.width()).c_str(), ini);
        WritePrivateProfileString("Einstellungen", "BauteilWindowY", std::to_string(r.height()).c_str(), ini);
    }
}

// Reports the closing again for the case that the window is deleted without having received the
// destroy message.
TBauteilWindow::~TBauteilWindow() { ChartEditorGeschlossen(this); }

void TBauteilWindow::SchichtenEinfuegen(const std::vector<TBaustoff*>& baustoffe)
{
    if (Dialog) Dialog->SchichtenEinfuegen(baustoffe);
}

void TBauteilWindow::SchichtErsetzen(const std::vector<TBaustoff*>& baustoffe)
{
    if (Dialog) Dialog->SchichtErsetzen(baustoffe);
}

void TBauteilWindow::NachVorne() { BringWindowToTop(); }

void TBauteilWindow::EvMDIActivate(HWND activated, HWND)
{
    // The message goes to the window that loses the activation as well as to the one that gains
    // it. Only the gaining window may write the status fields, or the two would overwrite each
    // other.
    if (activated != GetHandle()) return;
    if (!Zustand.ProjektOffen()) {
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
        Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    } else {
        const TGesamtProjekt* p = Zustand.Projekt();
        Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + p->GetFileName(1));
        Zustand.VarianteFeld(p->AktVariante ? Name(p->AktVariante->Name, sizeof p->AktVariante->Name) : "");
        Zustand.GeaendertFeld(Text(Zustand.ProjektGeaendert() ? IDS_GEAENDERT : IDS_NICHT_GEAENDERT));
    }
    // Placements can be added, removed or reassigned in other windows while this one is in the
    // background, so the table and the current placement are brought up to date on return.
    if (Dialog && Dialog->Projekt) Dialog->ProjektbauteilAktualisieren();
}

void TBauteilWindow::EvGetMinMaxInfo(MINMAXINFO& info)
{
    // The same 780 x 480 as the small default size, scaled with the layout: a factor of 1.25 in
    // both directions gives 975 x 600.
    info.ptMinTrackSize = POINT{static_cast<int>(780 * projektfenster::LayoutFaktorX()),
                                static_cast<int>(480 * projektfenster::LayoutFaktorY())};
}

LRESULT TBauteilWindow::EvProjektGeaendert(WPARAM, LPARAM)
{
    // The message can arrive while the dialog has no window handle yet or no longer has one; its
    // controls must not be touched then.
    if (!Dialog || !Dialog->GetHandle()) return 0;
    Dialog->MassnahmeKnopfAktivieren();
    // The first argument 0 means display without computing. The sender has already recalculated,
    // and since this handler reports no change itself, the message cannot go round in circles.
    Dialog->ErgebnisseAnzeigen(0, 0, 0, 2);
    if (Dialog->Projekt) Dialog->ProjektbauteilAktualisieren();
    return 0;
}

// --- the dialog ---

DEFINE_RESPONSE_TABLE1(TBauteilDialog, TDialog)
EV_WM_SIZE, EV_COMMAND(IDOK, CmOk), EV_COMMAND(IDCANCEL, CmCancel), EV_COMMAND(IDHELP, CmHelp), EV_WM_KEYDOWN,
    EV_COMMAND(IDC_BT_NEU, CmSchichtNeu), EV_COMMAND(CM_BT_SCHICHT_NEU, CmSchichtNeu),
    EV_COMMAND(IDC_BT_BAUSTOFF, CmBaustoffAusDatenbank), EV_COMMAND(CM_BT_AUS_DATENBANK, CmBaustoffAusDatenbank),
    EV_COMMAND(IDC_BT_AENDERN, CmSchichtAendern), EV_COMMAND(CM_BT_SCHICHT_AENDERN, CmSchichtAendern),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_ROWDBLCLK, CmSchichtAendern), EV_COMMAND(IDC_BT_LOESCHEN, CmSchichtLoeschen),
    EV_COMMAND(CM_BT_SCHICHT_LOESCHEN, CmSchichtLoeschen), EV_COMMAND(CM_BT_SCHICHT_KOPIEREN, CmSchichtKopieren),
    EV_COMMAND(CM_BT_BAUSTOFF_SPEICHERN, CmBaustoffSpeichern), EV_COMMAND(IDC_BT_U_WERT, CmUWertEingabe),
    EV_COMMAND(IDC_BT_DIREKT, CmUWertEingabe), EV_COMMAND(IDC_BT_TYP, CmBauteilTyp), EV_COMMAND(IDC_BT_KLIMA, CmKlima),
    EV_COMMAND(IDC_BT_TAUWASSER, CmTauwasser), EV_COMMAND(IDC_BT_MASSNAHME, CmBaulicheMassnahme),
    EV_COMMAND(IDC_BT_KORREKTUREN, CmKorrekturenU), EV_COMMAND(CM_BT_OPTIMIEREN, CmSchichtOptimieren),
    EV_COMMAND(IDC_BT_BEREICHE, CmBereiche), EV_COMMAND(CM_TEMPERATURGRAFIK, CmTemperaturGrafik),
    EV_COMMAND(CM_GLASERGRAFIK, CmGlaserGrafik), EV_COMMAND(CM_BT_TEMPERATURGRAFIK, CmTemperaturGrafik),
    EV_COMMAND(CM_BT_GLASERGRAFIK, CmGlaserGrafik), EV_COMMAND(CM_BT_DATENBLATT, CmDatenblatt),
    EV_COMMAND(CM_BAUTEILDATEN, CmDatenblatt), EV_COMMAND(CM_BT_PERIODISCH, CmPeriodisch),
    EV_COMMAND(CM_PERIODISCHER_WAERMEDURCHGANG, CmPeriodisch), EV_COMMAND(CM_BT_TEMPERATURVERLAUF, CmTemperaturverlauf),
    EV_COMMAND(CM_TEMPERATURVERLAUF, CmTemperaturverlauf),
    EV_COMMAND(CM_BT_PROJEKTBAUTEIL_DATENBLATT, CmProjektbauteilDatenblatt),
    EV_COMMAND_ENABLE(CM_BT_DATENBLATT, CeDatenblatt), EV_COMMAND_ENABLE(CM_BAUTEILDATEN, CeDatenblatt),
    EV_COMMAND_ENABLE(CM_BT_PERIODISCH, CeDatenblatt), EV_COMMAND_ENABLE(CM_PERIODISCHER_WAERMEDURCHGANG, CeDatenblatt),
    EV_COMMAND_ENABLE(CM_BT_TEMPERATURVERLAUF, CeDatenblatt), EV_COMMAND_ENABLE(CM_TEMPERATURVERLAUF, CeDatenblatt),
    EV_COMMAND_ENABLE(CM_BT_PROJEKTBAUTEIL_DATENBLATT, CeDatenblatt),
    EV_COMMAND(IDC_BT_HEIZUNG, CmFlaechenheizungVorSchicht), EV_COMMAND(IDC_BT_SCHICHTAUFBAU, CmSchichtaufbau),
    EV_CBN_SELCHANGE(IDC_BT_HEIZUNG_SCHICHT, EvFlaechenheizungSchichtGewaehlt),
    EV_COMMAND(IDC_BT_ABDICHTUNG, CmAbdichtungSchicht),
    EV_CBN_SELCHANGE(IDC_BT_ABDICHTUNG_SCHICHT, EvAbdichtungSchichtGewaehlt),
    EV_CBN_SELCHANGE(IDC_BT_BEREICH, EvBereichGewaehlt),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_SELCHANGE, SchichtKnoepfeAktivieren),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_RCLICK, SchichtaufbauKontextmenue),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_MENUKEY, SchichtaufbauKontextmenue),
    EV_CHILD_NOTIFY(IDC_BT_PROJEKTBAUTEILE, TLN_RCLICK, ProjektbauteileKontextmenue),
    EV_CHILD_NOTIFY(IDC_BT_PROJEKTBAUTEILE, TLN_MENUKEY, ProjektbauteileKontextmenue),
    EV_CHILD_NOTIFY(IDC_BT_PROJEKTBAUTEILE, TLN_SELCHANGE, EvProjektbauteilGewaehlt),
    EV_CHILD_NOTIFY(IDC_BT_PROJEKTBAUTEILE, TLN_RETURN, EvZuordnungKlick),
    EV_CHILD_NOTIFY(IDC_BT_PROJEKTBAUTEILE, TLN_DBLCLK, CmFlaecheEingeben), EV_COMMAND(CM_BT_FLAECHE, CmFlaecheEingeben),
    EV_COMMAND(CM_BT_FLAECHENHEIZUNG, CmFlaechenheizung), EV_COMMAND(CM_BT_IN_DATENBANK, CmInDatenbankSpeichern),
    EV_COMMAND(CM_IN_DATENBANK_SPEICHERN, CmInDatenbankSpeichern), EV_COMMAND(CM_BT_F_X, CmFxEingeben),
    EV_COMMAND_ENABLE(CM_BT_SCHICHT_NEU, CeSchichtNeu), EV_COMMAND_ENABLE(CM_BT_SCHICHT_AENDERN, CeSchichtAendern),
    EV_COMMAND_ENABLE(CM_BT_SCHICHT_KOPIEREN, CeSchichtGewaehlt),
    EV_COMMAND_ENABLE(CM_BT_BAUSTOFF_SPEICHERN, CeSchichtGewaehlt), EV_COMMAND_ENABLE(CM_BT_OPTIMIEREN, CeSchichtGewaehlt),
    EV_COMMAND_ENABLE(CM_BT_SCHICHT_LOESCHEN, CeSchichtGewaehlt), EV_WM_MOUSEWHEEL,
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_DBLCLK, EvSchichtZelleBearbeiten),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_EDITCANCEL, EvSchichtBearbeitenAbbrechen),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_EDITACCEPT, EvSchichtBearbeitenBeenden),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_DRAGBEGIN, EvSchichtZiehen),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_DRAGMOVE, EvSchichtZiehen),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_DROP, EvSchichtAblegen),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_DRAGCANCEL, EvSchichtZiehenEnde),
    EV_CHILD_NOTIFY(IDC_BT_SCHICHTEN, TLN_TITLECLICK, EvSpaltentitelWechseln), END_RESPONSE_TABLE;

TBauteilDialog::TBauteilDialog(TWindow* parent, TProgrammZustand& zustand, TRBauteil* bauteil, int bereich,
                               TPBauteil* pbauteil)
    : TDialog(parent, IDD_BAUTEIL), Zustand(zustand), Bauteil(bauteil), AktPBauteil(pbauteil)
{
    Schichten = new TTreeList(this, IDC_BT_SCHICHTEN);
    Projektbauteile = new TTreeList(this, IDC_BT_PROJEKTBAUTEILE);
    Art = new TStatic(this, IDC_BT_ART);
    MittelText = new TStatic(this, IDC_BT_MITTEL_TEXT);
    Mittel = new TStatic(this, IDC_BT_MITTEL);
    UText = new TStatic(this, IDC_BT_U_TEXT);
    U = new TStatic(this, IDC_BT_U);
    Urteil = new TStatic(this, IDC_BT_TAUWASSER_URTEIL);
    KeineProjektbauteile = new TStatic(this, IDC_BT_KEINE_PROJEKTBAUTEILE);
    Typ = new TButton(this, IDC_BT_TYP);
    Klima = new TButton(this, IDC_BT_KLIMA);
    Massnahme = new TButton(this, IDC_BT_MASSNAHME);
    Bereiche = new TButton(this, IDC_BT_BEREICHE);
    Korrekturen = new TButton(this, IDC_BT_KORREKTUREN);
    Tauwasser = new TButton(this, IDC_BT_TAUWASSER);
    Neu = new TButton(this, IDC_BT_NEU);
    Aendern = new TButton(this, IDC_BT_AENDERN);
    Loeschen = new TButton(this, IDC_BT_LOESCHEN);
    Baustoff = new TButton(this, IDC_BT_BAUSTOFF);
    UWert = new TButton(this, IDC_BT_U_WERT);
    Bereich = new TComboBox(this, IDC_BT_BEREICH);
    HeizungSchicht = new TComboBox(this, IDC_BT_HEIZUNG_SCHICHT);
    AbdichtungSchicht = new TComboBox(this, IDC_BT_ABDICHTUNG_SCHICHT);
    Heizung = new TCheckBox(this, IDC_BT_HEIZUNG);
    Abdichtung = new TCheckBox(this, IDC_BT_ABDICHTUNG);
    Schichtaufbau = new TRadioButton(this, IDC_BT_SCHICHTAUFBAU);
    Direkt = new TRadioButton(this, IDC_BT_DIREKT);
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    Hilfe = new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);

    // Taken before FlaechenanteilNeu can touch the record, so the copy is the component as it came
    // in. Zuruecksetzen copies it back when the user declines to save.
    Sicherung = std::make_unique<TRBauteil>(*Bauteil);
    TProjekt* v = Zustand.Projekt() ? Zustand.Projekt()->AktVariante : nullptr;
    // When the caller names no placement, the first one of the current variant is used. A
    // component without placements leaves the pointer null and the index as it was initialised.
    if (!AktPBauteil && v && Bauteil->PBauteilListe.GetItemsInContainer() > 0) AktPBauteil = v->FirstPBauteil(Bauteil);
    if (AktPBauteil) {
        AktPBauteilIndex = Bauteil->GetIndexPBauteil(AktPBauteil->Nummer);
        // The number is kept beside the pointer because ProjektbauteilAktualisieren finds the
        // placement again by number, without touching a pointer that may have become invalid.
        AktPBauteilNummer = AktPBauteil->Nummer;
    }
    // The argument is false only for a component with a project number in an open variant whose
    // inside temperature is not normal; a library record counts as normally heated even while such
    // a variant is open.
    if (Bauteil->AnzahlBereiche() == 0)
        Bauteil->FlaechenanteilNeu(Bauteil->Nummer < 0 || !v || v->NormaleInnentemperatur != 0);
    // A requested section outside the range falls back to section 0: asking for 3 in a component
    // with two sections opens 0.
    AktBereich = Bauteil->Bereich(bereich >= 0 && bereich < Bauteil->AnzahlBereiche() ? bereich : 0);
    // If no section carries the number looked up, the first in the list is taken. With an empty
    // list AktBereich stays null, and the display methods test for that.
    if (!AktBereich) AktBereich = Bauteil->Bereiche.GetItemsInContainer() ? *Bauteil->Bereiche.begin() : nullptr;

    char text[100] = {};
    GetPrivateProfileString("Einstellungen", "BauteilWindowSp", "0,0,0,0,0,0,0,0,0,0", text, sizeof text,
                            Zustand.IniDateiPfad.c_str());
    // Zero means that no width is stored. SetupWindow then uses 60, and a zero in the first entry
    // makes it fit the columns to their contents. The twelfth column has no entry, as it gets -1
    // there.
    Spaltenbreiten.assign(11, 0);
    ProfileParseIntegers(text, Spaltenbreiten.data(), 11);
    ProjektSpaltenbreiten = {145, 80, 95, 80, 80, 80};
}

TBauteilDialog::~TBauteilDialog() = default;

TProjekt* TBauteilDialog::Variante() const
{
    // Null for a library record even while a project is open. A caller's test of the result
    // therefore covers both cases, and the project's proof rules are not applied to the library.
    return Projekt && Zustand.Projekt() ? Zustand.Projekt()->AktVariante : nullptr;
}

void TBauteilDialog::SetupWindow()
{
    TDialog::SetupWindow();
    std::vector<Spaltenbeschreibung> s(12);
    const char* titel[12] = {nullptr, nullptr, nullptr, nullptr, nullptr, "R / R_T",
                             "µ_min", "µ_max", "s_d",   "C",     "m_W,T", "m_W,V"};
    const UINT titelIds[5] = {IDS_BIBLIOTHEK_BAUSTOFF, IDS_SPALTE_DICKE, IDS_SPALTE_DICHTE, IDS_FL_MASSE,
                              IDS_SPALTE_LAMBDA};
    for (int i = 0; i < 12; ++i) {
        s[i].Titel = i < 5 ? Text(titelIds[i]) : AlsText(titel[i]);
        s[i].Breite = i < 11 ? (Spaltenbreiten[i] > 0 ? Spaltenbreiten[i] : 60) : -1;
        if (i > 0) s[i].Ausrichtung = TAusrichtung::Rechts;
    }
    Schichten->SetColumns(s);
    Schichten->SetRowHeaderTitle("[ ? ]");
    Schichten->EnableDrag(true);

    std::vector<Spaltenbeschreibung> p(7);
    p[0].Titel = Text(IDS_PROJEKTBAUTEIL);
    p[1].Titel = Text(IDS_KURZNAME);
    p[2].Titel = Text(IDS_HUELLFLAECHE);
    p[3].Titel = Text(IDS_FLAECHE) + AlsText(" [m²]");
    p[4].Titel = "F_x [ - ]";
    p[5].Titel = "H_T [W/K]";
    p[6].Titel = "Delta H_T,FH [W/K]";
    for (int i = 0; i < 7; ++i) {
        if (i >= 3 && i < 6) p[i].Ausrichtung = TAusrichtung::Rechts;
        if (i == 6) p[i].Ausrichtung = TAusrichtung::Rechts;
        p[i].Breite = i < 6 ? ProjektSpaltenbreiten[i] : -1;
    }
    Projektbauteile->SetColumns(p);

    // The copies of the placements are made before any editing is possible, so that Zuruecksetzen
    // has their original values.
    if (!Projekt) KeineProjektbauteile->SetText("");
    else PlatzierungenSichern();
    if (AktPBauteil) ProjektbauteileZeigen();
    else ProjektbauteileVerbergen();

    if (AktBereich && AktBereich->EditorSchalter >= 1) Heizung->Check();
    if (AktBereich && AktBereich->AbdichtungSchicht >= 1) Abdichtung->Check();
    BereicheFuellen();
    MassnahmeKnopfAktivieren();
    // With 0 as the first argument nothing is computed, and the other three arguments have no
    // effect.
    ErgebnisseAnzeigen(0, 1, 1, 2);
    SchichtBaumFuellen();
    SchichtKnoepfeAktivieren();
    // Reset after the controls are filled, so nothing set on the way counts as an edit by the
    // user; otherwise CanClose would ask about changes nobody made.
    Geaendert = 0;
    // Must follow SchichtBaumFuellen, since the columns can be fitted only to rows that are
    // already there.
    if (Spaltenbreiten[0] == 0) Schichten->SizeColumnsToContents();
    LayoutVorbereiten();
}

void TBauteilDialog::BereicheFuellen()
{
    Bereich->ClearList();
    int auswahl = 0, i = 0;
    for (const TEinfachBauteil* b : Bauteil->Bereiche) {
        // The display counts from 1 and rounds the share: a first section with 84.6 percent reads
        // "1 (85%)". The index in the list still counts from 0.
        Bereich->AddString((std::to_string(i + 1) + " (" + Format("%1.0lf", b->Flaechenanteil) + "%)").c_str());
        if (b == AktBereich) auswahl = i;
        ++i;
    }
    Bereich->SetSelIndex(auswahl);
}

// --- recomputation ---

void TBauteilDialog::BauteilBerechnen(int feuchte, int huelle, int bereiche, bool bilanz)
{
    // Works upwards from the sections to the component, then to its placements and, if asked, to
    // the envelope model and the balance. `bereiche` 1 computes the current section, 2 each
    // section, another value none. Without a variant the proof and procedure are 0, the inside
    // temperature counts as normal, and the work ends with the component.
    TProjekt* v = Variante();
    const int nachweis = v ? WelcherNachweisEnEV(*v) : 0;
    const int verfahren = v ? WelchesVerfahren(*v) : 0;
    const bool normal = v ? v->NormaleInnentemperatur != 0 : true;
    TBerechnungsvorgaben vorgaben;
    // The sections take the surface resistances and the kind from the component through this
    // record, so a change of these in the component reaches a section only when it is computed
    // again.
    vorgaben.UWert.Rsi = Bauteil->Rsi;
    vorgaben.UWert.Rse = Bauteil->Rse;
    vorgaben.UWert.Bauteilart = Bauteil->Bauteilart;
    vorgaben.UWert.Erdart = Bauteil->Erdart;
    vorgaben.UWert.Umkehrdach = Bauteil->Umkehrdach != 0;
    vorgaben.TauwasserInVerdunstung = Bauteil->TauwasserInVerdunstungBeruecksichtigen;
    // `feuchte` controls both the full calculation of the sections and the component's moisture
    // result further down; the two belong together.
    vorgaben.Alles = feuchte != 0;
    if (bereiche == 1 && AktBereich) AktBereich->Berechnungen(Bauteil->Klima, Bauteil->Temperaturen, vorgaben);
    if (bereiche == 2)
        for (TEinfachBauteil* b : Bauteil->Bereiche) b->Berechnungen(Bauteil->Klima, Bauteil->Temperaturen, vorgaben);
    if (feuchte) Bauteil->FeuchteBerechnen(0);
    Bauteil->EnEV(nachweis, verfahren, normal);
    if (v) {
        // The placements are always updated with the component, whereas the envelope and the
        // balance wait for their flags.
        v->PBauteileNeuBerechnen(Bauteil);
        if (huelle) v->ModellNeuBerechnen();
        if (bilanz) v->BilanzNeuBerechnen();
    }
}

void TBauteilDialog::KonstruktionGeaendert(int bereiche)
{
    // Neither envelope nor balance is computed here; the message below tells the other windows
    // that the construction has changed.
    if (AktBereich) BauteilBerechnen(1, 0, bereiche, false);
    Geaendert = 1;
    BauteilGrafikGeaendert = 1;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
    // Comes last and without computing, because the figures were produced at the start of this
    // method.
    ErgebnisseAnzeigen(0, 0, 0, bereiche);
}

// --- display ---

void TBauteilDialog::ErgebnisseAnzeigen(int berechnen, int feuchte, int huelle, int bereiche)
{
    // Without a section there is nothing to show or compute, and the code below dereferences
    // AktBereich freely.
    if (!AktBereich) {
        U->SetText("");
        Art->SetText("");
        return;
    }
    if (berechnen) BauteilBerechnen(feuchte, huelle, bereiche);
    char mittel[64], bereich[64];
    QVR_sprintf(mittel, "%4.3lf", Bauteil->k_Wert);
    QVR_sprintf(bereich, "%4.3lf", AktBereich->k_Wert);
    // Eingabeart 0 is a section built from layers; otherwise its U-value was entered directly. The
    // condensate mark is read for layers only, so a mark left in a section with a direct U-value
    // shows no assessment.
    const bool geschichtet = AktBereich->Eingabeart == 0;
    // A considerable condensate amount (the proof's second mark) shows its assessment.
    const bool erheblich = geschichtet && AktBereich->Diffusion.Meldungen[1] != 0;
    Tauwasser->ShowWindow(erheblich ? SW_SHOW : SW_HIDE);
    Urteil->ShowWindow(erheblich ? SW_SHOW : SW_HIDE);
    if (erheblich) {
        // The assessment selects one of three consecutive texts. The clamp keeps an unexpected
        // stored value from reaching a text beyond them: 7 is shown as 2.
        const int urteil = std::clamp<int>(AktBereich->TauwasserUnbedenklich, 0, 2);
        Urteil->SetText(Text(IDS_NICHT_GEPRUEFT + static_cast<UINT>(urteil)).c_str());
    }
    EingabeartZeigen(geschichtet);

    // Filling the table may clear its rows and with them the current row, so it is remembered and
    // set again; a negative row means there was none.
    const int zeile = Projektbauteile->GetCurrentRow();
    ProjektbauteilBaumFuellen();
    if (zeile >= 0) Projektbauteile->SetCurrentRow(zeile);

    Mittel->SetText(mittel);
    U->SetText(bereich);
    // The cases are tested in order of precedence: an inverted roof hides the kind of component,
    // and a component touching the ground is named by its Erdart, for example 2 as the cellar
    // wall. A value outside the tested ranges leaves the old text in place.
    if (Bauteil->Umkehrdach) {
        Art->SetText(Text(IDS_UMKEHRDACH).c_str());
    } else if (Bauteil->Bauteilart == BauteilartErdberuehrt) {
        const UINT ids[4] = {IDS_BT_BODENPLATTE, IDS_AUFGEST_BODENPLATTE, IDS_BT_KELLERWAND, IDS_BT_KELLERDECKE};
        if (Bauteil->Erdart >= 0 && Bauteil->Erdart <= 3) Art->SetText(Text(ids[Bauteil->Erdart]).c_str());
    } else if (Bauteil->Bauteilart >= 0 && Bauteil->Bauteilart <= 8) {
        Art->SetText(Text(IDS_BAUTEILART_ERSTER + Bauteil->Bauteilart).c_str());
    }
    const bool umkehr = Bauteil->Umkehrdach != 0;
    if (!AktBereich->IstUWertKorrigiert(umkehr)) UText->SetText(Text(IDS_U_WERT).c_str());
    else UText->SetText(Muster(IDS_U_WERT_KORRIGIERT, bauteilanzeige::Korrektursumme(*AktBereich, umkehr), 0).c_str());
}

void TBauteilDialog::EingabeartZeigen(bool geschichtet)
{
    Schichtaufbau->SetCheck(geschichtet ? BF_CHECKED : BF_UNCHECKED);
    Direkt->SetCheck(geschichtet ? BF_UNCHECKED : BF_CHECKED);
    // The layer buttons and the U-value button take turns, so only the commands that fit the way
    // of input can be reached.
    for (TButton* b : {Neu, Baustoff, Aendern, Loeschen}) b->ShowWindow(geschichtet ? SW_SHOW : SW_HIDE);
    UWert->ShowWindow(geschichtet ? SW_HIDE : SW_SHOW);
    // EditorSchalter holds the number of the layer chosen for the heating, counted from 1, and
    // anything below 1 means no heating. AbdichtungSchicht works the same way for the sealing.
    const bool heizung = AktBereich && AktBereich->EditorSchalter >= 1;
    const bool abdichtung = AktBereich && AktBereich->AbdichtungSchicht >= 1;
    Heizung->SetCheck(heizung ? BF_CHECKED : BF_UNCHECKED);
    Abdichtung->SetCheck(abdichtung ? BF_CHECKED : BF_UNCHECKED);
    Heizung->EnableWindow(geschichtet);
    Abdichtung->EnableWindow(geschichtet);
    HeizungSchicht->EnableWindow(geschichtet && heizung);
    AbdichtungSchicht->EnableWindow(geschichtet && abdichtung);
    // The list index counts from 0 and the layer number from 1: number 3 selects index 2, whose
    // entry reads "3". The test for `heizung` keeps number 0 from becoming index -1 here.
    if (geschichtet && heizung) HeizungSchicht->SetSelIndex(AktBereich->EditorSchalter - 1);
    if (geschichtet && abdichtung) AbdichtungSchicht->SetSelIndex(AktBereich->AbdichtungSchicht - 1);
    Schichten->EnableWindow(geschichtet);
}

std::string TBauteilDialog::Titel() const
{
    const std::string name = Name(Bauteil->Name, sizeof Bauteil->Name);
    char puffer[256];
    if (!AktBereich) {
        std::snprintf(puffer, sizeof puffer, Text(IDS_TITEL_KEIN_BEREICH).c_str(), name.c_str());
        return puffer;
    }
    // Nummer counts from 0, so the title adds 1: section 0 of two is shown as the first of two.
    // snprintf cuts a name that is too long for the buffer.
    std::snprintf(puffer, sizeof puffer, Text(Projekt ? IDS_TITEL_PROJEKT : IDS_TITEL_DATENBANK).c_str(), name.c_str(),
                  AktBereich->Nummer + 1, Bauteil->AnzahlBereiche());
    return puffer;
}

void TBauteilDialog::SchichtBaumFuellen()
{
    // An edit over a cell would lie over another row once the rows are made again.
    EvSchichtBearbeitenAbbrechen();
    if (!AktBereich) {
        Schichten->ClearRows();
        if (Fenster) Fenster->SetCaption(Titel().c_str());
        return;
    }
    // Read before any row is cleared, so that the position can be restored at the end of the
    // filling.
    const int aktuell = Schichten->GetCurrentRow();
    const int n = AktBereich->AnzahlSchichten();
    // The same number of rows: they stay and take only the cells that changed, so the table
    // repaints only those; else it is filled anew.
    const bool bleiben = Schichten->GetRowCount() == n + 3;
    // The three extra rows are the heat transfer inside, the heat transfer outside and the sum.
    // With four layers the table has seven rows: 0 inside, 1 to 4 the layers, 5 outside and 6 the
    // sum. The row tests in SchichtKnoepfeAktivieren rely on this arrangement.
    if (!bleiben) Schichten->ClearRows();
    int naechste = 0;
    // Returns the row index whether the row is new or reused. It counts along by itself, so it
    // must be called exactly once per row and from top to bottom.
    const auto zeile = [&](const char* text) {
        if (!bleiben) return Schichten->AddRow(text);
        Schichten->SetCellText(naechste, 0, text);
        return naechste++;
    };
    const std::string waermeuebergang = Text(IDS_WAERMEUEBERGANG);
    int z = zeile(waermeuebergang.c_str());
    Schichten->SetCellText(z, 5, Format("%4.3lf", Bauteil->Rsi).c_str());
    Schichten->SetRowHeader(z, Text(IDS_INNEN).c_str());
    for (const TSchicht& s : AktBereich->Schichten) SchichtZeileSetzen(s, zeile(Name(s.Name, sizeof s.Name).c_str()));
    z = zeile(waermeuebergang.c_str());
    Schichten->SetCellText(z, 5, Format("%4.3lf", Bauteil->Rse).c_str());
    Schichten->SetRowHeader(z, Text(IDS_AUSSEN).c_str());

    z = zeile("");
    const TEinfachBauteil& b = *AktBereich;
    Schichten->SetCellText(z, 1, Format("%1.0lf", b.DickeGesamt).c_str());
    Schichten->SetCellText(z, 3, Format("%1.0lf", b.Flaechenmasse).c_str());
    const double u0 = b.UWertOhneKorrektur(Bauteil->Umkehrdach != 0);
    // R_T is the reciprocal of the U-value without corrections: 0.25 gives 4.000. A U-value close
    // to zero yields the fixed 1000000 instead of a division by zero.
    const double rt = u0 < 0.000001 ? 1000000.0 : 1.0 / u0;
    Schichten->SetCellText(z, 5,
                           (Format("%4.3lf", b.Waermedurchlasswiderstand) + " / " + Format("%4.3lf", rt)).c_str());
    Schichten->SetCellText(z, 9, "-");
    // An amount below -1999 takes the text for "not computable". SchichtZeileSetzen tests the same
    // limit for the single layers, so the two must be changed together.
    if (b.Diffusion.Tauwassermenge >= -1999) {
        Schichten->SetCellText(z, 8, Gestuft(b.SdGesamt).c_str());
        Schichten->SetCellText(z, 10, Format("%4.3lf", b.Diffusion.Tauwassermenge).c_str());
        Schichten->SetCellText(z, 11, Format("%4.3lf", b.Diffusion.Verdunstungsmenge).c_str());
    } else {
        for (int c : {8, 10, 11}) Schichten->SetCellText(z, c, Text(IDS_NICHT_BERECHENBAR).c_str());
    }
    Schichten->SetRowHeader(z, Text(IDS_SUMME).c_str());
    for (int c = 0; c < 12; ++c) Schichten->SetCellBackground(z, c, Summenfarbe);
    // No figure and no "nicht berechenbar" is cut by a column narrower than its text.
    Schichten->WidenColumnsToContents();

    // The outside row is the fallback selection: it allows a new layer and a change but no
    // deletion. The earlier row replaces it below if it still exists, which may not be so after a
    // layer was deleted.
    Schichten->SelectRow(n + 1);
    if (aktuell >= 0 && aktuell < Schichten->GetRowCount()) Schichten->SetCurrentRow(aktuell);

    const bool geschichtet = b.Eingabeart == 0;
    // A section without layers has nothing a heating or a sealing could refer to, so both boxes
    // stay locked even when it is built from layers.
    Heizung->EnableWindow(n > 0 && geschichtet);
    Abdichtung->EnableWindow(n > 0 && geschichtet);
    // The layer numbers 1 to n; a list that holds them already stays as it is and does not
    // repaint (the numbers taken over below set its choice).
    for (TComboBox* liste : {HeizungSchicht, AbdichtungSchicht}) {
        if (liste->GetCount() == n) {
            // With a direct U-value the choice is cleared; the layer numbers are not taken over in
            // that case.
            if (!geschichtet) liste->SetSelIndex(-1);
            continue;
        }
        liste->ClearList();
        for (int k = 1; k <= n; ++k) liste->AddString(std::to_string(k).c_str());
    }
    // A layer number that no longer exists is none.
    if (geschichtet) {
        FlaechenheizungUebernehmen();
        AbdichtungUebernehmen();
    }
    // The caption contains the section number and the name, so it is renewed with the table.
    if (Fenster) Fenster->SetCaption(Titel().c_str());
}

void TBauteilDialog::SchichtZeileSetzen(const TSchicht& s, int z)
{
    Schichten->SetCellText(z, 1, Gestuft(s.Dicke).c_str());
    Schichten->SetCellText(z, 2, Format("%1.0lf", s.Rohdichte).c_str());
    // A mass of -1 marks a layer without one and is shown as a dash, as are the other values that
    // do not apply.
    Schichten->SetCellText(z, 3, s.Flaechenmasse == -1 ? "-" : Format("%1.0lf", s.Flaechenmasse).c_str());
    Schichten->SetCellText(z, 4, s.LambdaUnbekannt ? " -- " : Format("%4.3lf", s.Lambda).c_str());
    Schichten->SetCellText(z, 5, Format("%4.3lf", bauteilanzeige::SchichtR(s)).c_str());
    // These materials show no diffusion values, so columns 6 to 11 get dashes and the rest of the
    // method is skipped.
    if (s.Schluessel.IsSystemBaustoff()) {
        for (int c = 6; c <= 11; ++c) Schichten->SetCellText(z, c, "-");
        // A reused row may still have grey text from an ordinary layer that stood there before, so
        // the colour is set back explicitly.
        for (int c : {6, 7}) Schichten->SetCellTextColor(z, c, Schwarz);
        return;
    }
    // Where s_d is given directly, the two µ values have no meaning for the layer and only s_d is
    // shown.
    Schichten->SetCellText(z, 6, s.SdVorgabe ? "-" : Format("%1.0lf", s.MuMin).c_str());
    Schichten->SetCellText(z, 7, s.SdVorgabe ? "-" : Format("%1.0lf", s.MuMax).c_str());
    Schichten->SetCellText(z, 8, Gestuft(s.SdSchicht).c_str());
    Schichten->SetCellText(z, 9, Format("%1.0lf", s.SpezWaermekapazitaet).c_str());
    // Follows the whole section and not the single layer: if its moisture result is not
    // computable, the amounts stored in the layers are not shown.
    const bool berechnet = AktBereich && AktBereich->Diffusion.Tauwassermenge >= -1999;
    Schichten->SetCellText(z, 10, berechnet ? Format("%4.3lf", s.Tauwassermenge[0]).c_str() : "-");
    Schichten->SetCellText(z, 11, berechnet ? Format("%4.3lf", s.VerdunstungsmengeEbene).c_str() : "-");
    const bool geschichtet = AktBereich && AktBereich->Eingabeart == 0;
    // MuOberwert decides which of the two µ values stands in black; the other is grey. With a
    // direct U-value both are grey, since no layer value is in use.
    Schichten->SetCellTextColor(z, 6, geschichtet && !s.MuOberwert ? Schwarz : Grau);
    Schichten->SetCellTextColor(z, 7, geschichtet && s.MuOberwert ? Schwarz : Grau);
}

void TBauteilDialog::ProjektbauteilBaumFuellen()
{
    TProjekt* v = Variante();
    // A library record has no variant and therefore no placements, so the table is emptied.
    if (!v) {
        Projektbauteile->ClearRows();
        return;
    }
    // Collected first, because their number decides whether the rows can stay. Numbers without a
    // placement in the variant are left out.
    std::vector<const TPBauteil*> platzierungen;
    for (const TTypNummer& e : Bauteil->PBauteilListe)
        if (const TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer)) platzierungen.push_back(p);
    // The same number of rows: they stay and take only the cells that changed.
    const bool bleiben = Projektbauteile->GetRowCount() == static_cast<int>(platzierungen.size()) + 1;
    if (!bleiben) Projektbauteile->ClearRows();
    int naechste = 0;
    const auto zeile = [&](const char* text) {
        if (!bleiben) return Projektbauteile->AddRow(text);
        Projektbauteile->SetCellText(naechste, 0, text);
        return naechste++;
    };
    // The procedure the sheets and the window editor show (the tables' choice of a stored file
    // counts, an index outside the pair is the first).
    const int k = v->GueltigerVerfahrensindex();
    // The additional heat loss is shown only when the component is marked for it. The sum is built
    // in either case, but its cell then shows dashes too.
    const bool heizung = Bauteil->BereichMarkiert != 0;
    double flaeche = 0, ht = 0, fh = 0;
    for (const TPBauteil* p : platzierungen) {
        const int z = zeile(Name(p->Name, sizeof p->Name).c_str());
        Projektbauteile->SetCellText(z, 1, Name(p->Kurztext, sizeof p->Kurztext).c_str());
        // A placement may have no facade that can be found; its cell then stays empty.
        const TFassade* f = v->FassadeMitNummer(p->FassadeNummer);
        Projektbauteile->SetCellText(z, 2, f ? Name(f->Name, sizeof f->Name).c_str() : "");
        Projektbauteile->SetCellText(z, 3, Format("%3.2lf", p->NettoFlaeche).c_str());
        // The exclamation marks point out a factor marked by F_xEigen: "0.80 !!" instead of
        // "0.80".
        Projektbauteile->SetCellText(z, 4, (Format("%3.2lf", p->F_x[k]) + (p->F_xEigen ? " !!" : "")).c_str());
        Projektbauteile->SetCellText(z, 5, Format("%2.1lf", p->H_T[k]).c_str());
        Projektbauteile->SetCellText(z, 6, heizung ? Format("%2.1lf", p->H_Zusatz[k]).c_str() : " -- ");
        flaeche += p->NettoFlaeche;
        ht += p->H_T[k];
        fh += p->H_Zusatz[k];
    }
    const int z = zeile(Text(IDS_SUMME).c_str());
    Projektbauteile->SetCellText(z, 3, Format("%3.2lf", flaeche).c_str());
    Projektbauteile->SetCellText(z, 5, Format("%2.1lf", ht).c_str());
    Projektbauteile->SetCellText(z, 6, heizung ? Format("%2.1lf", fh).c_str() : " -- ");
    for (int c = 0; c < 7; ++c) Projektbauteile->SetCellBackground(z, c, Summenfarbe);
    // The index is -1 when there is no current placement; the selection is left alone then.
    if (AktPBauteilIndex >= 0) Projektbauteile->SelectRow(AktPBauteilIndex);
}

void TBauteilDialog::ProjektbauteileZeigen()
{
    KeineProjektbauteile->ShowWindow(SW_HIDE);
    Projektbauteile->ShowWindow(SW_SHOW);
    ProjektbauteilBaumFuellen();
}

void TBauteilDialog::ProjektbauteileVerbergen()
{
    KeineProjektbauteile->ShowWindow(SW_SHOW);
    Projektbauteile->ShowWindow(SW_HIDE);
}

void TBauteilDialog::ProjektbauteilAktualisieren()
{
    TProjekt* v = Variante();
    if (!v) return;
    // Pointer, index and number are set together, so they describe the same placement or none at
    // all.
    const auto erster = [&] {
        AktPBauteil = v->FirstPBauteil(Bauteil);
        AktPBauteilIndex = AktPBauteil ? 0 : -1;
        AktPBauteilNummer = AktPBauteil ? AktPBauteil->Nummer : -1;
    };
    if (!AktPBauteil) {
        erster();
        if (AktPBauteil) ProjektbauteileZeigen();
    } else {
        // The lookup uses the stored number and does not follow the old pointer. A placement that
        // was removed, or that now belongs to another component, gives way to the first one left,
        // and without any the table is hidden.
        TPBauteil* p = PBauteilMitNummer(v->PBauteile, AktPBauteilNummer);
        if (!p || p->RBauteilNummer != Bauteil->Nummer) {
            erster();
            if (!AktPBauteil) ProjektbauteileVerbergen();
        } else {
            AktPBauteil = p;
        }
    }
    if (AktPBauteil) {
        ProjektbauteilBaumFuellen();
        // The fill has selected a row; this call derives pointer, index and number from that row,
        // so the three follow the table.
        EvProjektbauteilGewaehlt();
    }
}

void TBauteilDialog::EvProjektbauteilGewaehlt()
{
    TProjekt* v = Variante();
    const int n = static_cast<int>(Bauteil->PBauteilListe.GetItemsInContainer());
    int zeile = Projektbauteile->GetSelectedRow();
    if (!v || zeile < 0 || n == 0) return;
    // The sum row below the placements is not a placement itself and leads to the last one: with
    // three placements, row 3 becomes row 2.
    if (zeile >= n) {
        zeile = n - 1;
        Projektbauteile->SelectRow(zeile);
    }
    int i = 0;
    for (const TTypNummer& e : Bauteil->PBauteilListe)
        if (i++ == zeile) {
            // The lookup can fail for a number the variant does not know. The pointer is then null
            // and the stored number -1.
            AktPBauteil = PBauteilMitNummer(v->PBauteile, e.Nummer);
            AktPBauteilIndex = zeile;
            AktPBauteilNummer = AktPBauteil ? AktPBauteil->Nummer : -1;
        }
}

void TBauteilDialog::SchichtKnoepfeAktivieren()
{
    const int n = AktBereich ? AktBereich->AnzahlSchichten() : 0;
    const int r = Schichten->GetSelectedRow();
    // With three layers the sum is row 5 and allows none of the three commands. Otherwise rows 0
    // to 4 can be changed, 1 to 4 accept a new layer and 1 to 3 can be deleted. Without a
    // selection only deleting is locked.
    if (r == n + 2) {
        for (TButton* b : {Neu, Aendern, Loeschen}) b->EnableWindow(false);
        return;
    }
    Aendern->EnableWindow(true);
    Neu->EnableWindow(r != 0);
    Loeschen->EnableWindow(r > 0 && r <= n);
}

void TBauteilDialog::MassnahmeKnopfAktivieren()
{
    bool an = false;
    // A dividing wall between buildings never offers the button. Other kinds offer it for a
    // library record or without a variant; in a project the building must exist already, with
    // BestandMassnahme 0, or 1 as long as ErweiterungMin30m3 is not set.
    if (Bauteil->Bauteilart != BauteilartGebaeudetrennwand) {
        const TProjekt* v = Variante();
        if (Bauteil->Nummer < 0 || !v) an = true;
        else if (v->Bestandsgebaeude == 1 && v->BestandMassnahme == 0) an = true;
        else if (v->Bestandsgebaeude == 1 && v->BestandMassnahme == 1 && !v->ErweiterungMin30m3) an = true;
    }
    Massnahme->EnableWindow(an);
}

// --- storing and closing ---

int TBauteilDialog::SpeichernPruefen()
{
    // The result 1 lets the saving go on and 0 stops it. A library record passes at once, because
    // the proofs below belong to a project.
    if (!Projekt) return 1;
    // The question appears only when the proof has failed, as the second operand is not evaluated
    // otherwise; OK saves all the same and Cancel returns to the editor.
    if (Bauteil->RollladenkastenNachweis == NachweisNichtErfuellt &&
        MessageBox(GetHandle(), Text(IDS_ROLLLADEN_WARNUNG).c_str(), Text(IDS_ROLLLADEN_TITEL).c_str(),
                   MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
        return 0;
    const TProjekt* v = Variante();
    // This limit matters only under procedure 1; the message shows the permitted U-value next to
    // the one reached.
    if (v && WelchesVerfahren(*v) == 1 && Bauteil->AnforderungAenderung == NachweisNichtErfuellt &&
        MessageBox(GetHandle(), Muster(IDS_BAUTEILVERFAHREN_WARNUNG, Bauteil->UMax, Bauteil->k_Wert).c_str(),
                   Text(IDS_BAUTEILVERFAHREN_TITEL).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
        return 0;
    // A considerable condensate amount not yet assessed is assessed now, section by section.
    int i = 0;
    for (TEinfachBauteil* b : Bauteil->Bereiche) {
        if (b->Eingabeart == 0 && b->Diffusion.Meldungen[1] != 0 && b->TauwasserUnbedenklich == 0) {
            // The section becomes the current one and is fully displayed first, so the user sees
            // what the assessment is about. It stays current afterwards. The outcome of the
            // assessment does not stop the saving.
            AktBereich = b;
            Bereich->SetSelIndex(i);
            ErgebnisseAnzeigen(0, 0, 0, 1);
            SchichtBaumFuellen();
            CmTauwasser();
        }
        // Counts the skipped sections too, because `i` must match the index in the list of
        // sections.
        ++i;
    }
    return 1;
}

// The library record goes to its file; false (the editor stays open) when there is no
// room or the file could not be written.
bool TBauteilDialog::BibliothekSchreiben(bool ok)
{
    TBauteilDatei* datei = Zustand.Bauteile();
    if (!datei) return false;
    if (!Platz(Zustand.DatenbankPfad, Bauteil->Speicherbedarf(), Text(IDS_BAUTEIL_AENDERN).c_str())) return false;
    TSpeicherergebnis e;
    // On OK the record is first handed to the library and the file is written only if that
    // succeeded. On the way through CanClose the group is set here and the file written directly.
    if (ok) {
        e = datei->BauteilUebernehmen(Bauteil);
        if (e == DateiGeschrieben) e = datei->Speichern(Bauteil->Schluessel.Datenbank, true);
    } else {
        // Groups count from 1 and kinds from 0, so kind 0 goes to group 1.
        Bauteil->Schluessel.Gruppe = static_cast<int16_t>(Bauteil->Bauteilart + 1);
        e = datei->Speichern(Bauteil->Schluessel.Datenbank, true);
    }
    if (e == DateiGeschrieben) return true;
    MessageBox(GetHandle(), Text(IDS_BT_KEIN_ZUGRIFF).c_str(), Text(IDS_BT_SPEICHERN).c_str(),
               MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void TBauteilDialog::CmOk()
{
    // Enter in a cell's edit takes the cell; the editor stays open.
    if (Zelle && !(Ok->GetWidget() && QApplication::focusWidget() == Ok->GetWidget())) {
        if (EvSchichtBearbeitenBeenden()) Schichten->SetFocus();
        return;
    }
    if (Ok->GetHandle() && QApplication::focusWidget() && QApplication::focusWidget() != Ok->GetWidget() &&
        Schichten->HasFocus())
        return; // Enter in the layer tree never closes the editor
    // The checks come before the writing, and the writing before any flag is reset; a refusal at
    // either point leaves the editor open with its changes still marked.
    if (!SpeichernPruefen()) return;
    if (!Projekt && !BibliothekSchreiben(true)) return;
    // The project holds the live record, so the edits are already in it; it only has to be marked
    // as changed.
    if (Projekt && Geaendert) {
        Zustand.SetGeaendert(true);
        Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    }
    // Must be cleared before CanClose, which would otherwise ask whether to save what has just
    // been saved. The call is still needed because it stores the column widths.
    Geaendert = 0;
    if (!CanClose()) return;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktionUebernommen, 0);
    // Stays last: the window takes the dialog with it, so no member may be used after this call.
    if (Fenster) Fenster->CloseAndDelete();
}

// A copy of the type as a new record of the user library, under a name the user gives.
// It takes the group of its kind as every record of the library does (kind + 1).
void TBauteilDialog::CmInDatenbankSpeichern()
{
    TBauteilDatei* datei = Zustand.Bauteile();
    if (!datei) return;
    // Name and key are changed in a copy, so the component being edited keeps its own. If the user
    // cancels or the space is short, the copy is freed on return.
    auto kopie = std::make_unique<TRBauteil>(*Bauteil);
    TInputDialog name(this, Text(IDS_BAUTEIL_IN_BIBLIOTHEK).c_str(), Text(IDS_BAUTEILNAME).c_str(), kopie->Name,
                      sizeof kopie->Name);
    if (name.Execute() != IDOK) return;
    if (!Platz(Zustand.DatenbankPfad, kopie->Speicherbedarf() + 512L, Text(IDS_BAUTEIL_EINFUEGEN).c_str())) return;
    // From here on the copy loses its ties to the project: it gets a user library key, the number
    // -1, which the code treats as not belonging to a project, and an empty list, as placements
    // exist only in a project.
    kopie->Schluessel.Datenbank = DatenbankAnwender;
    kopie->Schluessel.Gruppe = static_cast<int16_t>(kopie->Bauteilart + 1);
    kopie->Schluessel.Untergruppe = 0;
    kopie->Schluessel.Nummer = 0;
    kopie->Nummer = -1;
    kopie->PBauteilListe.Flush();
    // Ownership passes on success alone; after a failure the copy is freed at the end of the
    // method.
    if (datei->Einfuegen(kopie.get(), true) == DateiGeschrieben) {
        kopie.release(); // the library's now
        MessageBox(GetHandle(), Text(IDS_BAUTEIL_GESPEICHERT).c_str(), Text(IDS_BAUTEIL_GESPEICHERT_TITEL).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    MessageBox(GetHandle(), Text(IDS_BIBLIOTHEK_GESPERRT).c_str(), Text(IDS_BAUTEIL_GESPEICHERT_TITEL).c_str(),
               MB_OK | MB_ICONEXCLAMATION);
}

void TBauteilDialog::CmCancel()
{
    // The question about unsaved changes, and the saving or restoring that follows from it, happen
    // inside CanClose; false means that the editor stays open.
    if (!CanClose()) return;
    if (Fenster) Fenster->CloseAndDelete();
}

void TBauteilDialog::CmHelp() { ProjektHilfe(GetHandle(), 1102); }

bool TBauteilDialog::CanClose()
{
    if (!TDialog::CanClose()) return false;
    // The widths are stored before the question, so they survive even if the user then cancels the
    // closing. A column reported with width 0 keeps its former value.
    for (int i = 0; i < 11; ++i) {
        const int b = Schichten->GetColumnWidth(i);
        if (b > 0) Spaltenbreiten[i] = b;
    }
    char text[100];
    ProfileMakeIntegers(text, sizeof text, Spaltenbreiten.data(), 11);
    WritePrivateProfileString("Einstellungen", "BauteilWindowSp", text, Zustand.IniDateiPfad.c_str());
    if (!Geaendert) {
        return true;
    }
    const std::string name = Name(Bauteil->Name, sizeof Bauteil->Name);
    char frage[512];
    if (Projekt) {
        const TProjekt* v = Variante();
        std::snprintf(frage, sizeof frage, Text(IDS_BT_FRAGE_PROJEKT).c_str(), name.c_str(),
                      v ? Name(v->Name, sizeof v->Name).c_str() : "");
    } else {
        std::snprintf(frage, sizeof frage, Text(IDS_BT_FRAGE_DATENBANK).c_str(), name.c_str());
    }
    const int antwort =
        MessageBox(GetHandle(), frage, Text(IDS_BT_SCHLIESSEN).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (antwort == IDCANCEL) return false;
    // Yes has to write the file for a library record. For a project component it is enough to mark
    // the project as changed, because the live record already carries the edits.
    if (antwort == IDYES) {
        if (!SpeichernPruefen()) return false;
        // A record that could not be written keeps its editor open, as OK does.
        if (!Projekt && !BibliothekSchreiben(false)) return false;
        if (Projekt) {
            Zustand.SetGeaendert(true);
            Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
        }
        Geaendert = 0;
        ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
        return true;
    }
    // The edits were made in the live record, so No has to undo them actively. The message
    // afterwards makes the other windows drop the figures they took from the edited state.
    Zuruecksetzen();
    Geaendert = 0;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
    return true;
}

void TBauteilDialog::Verwerfen()
{
    // Does the same as No in the closing question, but without asking and without storing the
    // column widths. An unchanged component is neither restored nor reported.
    if (Geaendert) {
        Zuruecksetzen();
        ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
    }
    Geaendert = 0;
}

// The Glaser and temperature diagrams of the sections added while the editor was open.
void TBauteilDialog::DiagrammeNeuerBereicheSchliessen()
{
    if (!Zustand.ProjektDialog || !Sicherung || Sicherung->Nummer < 0) return;
    // Section numbers from this count upwards do not exist in the copy. If it has two sections, 0
    // and 1, the diagrams of section 2 and above are closed.
    const int vorher = Sicherung->AnzahlBereiche();
    // The windows are gathered first, since destroying one inside the loop would change the list
    // being walked.
    std::vector<TWindow*> weg;
    // Each window's entry goes as it closes.
    for (const TFensterListe* liste : {&Fensterverzeichnis().Glaserdiagramme, &Fensterverzeichnis().Temperaturdiagramme})
        for (const TListenfenster& e : *liste)
            if (e.RBauteil && e.RBauteil->Nummer == Sicherung->Nummer && e.Bereich >= vorher) weg.push_back(e.Fenster);
    for (TWindow* w : weg) {
        w->Destroy();
        DeleteWindowLater(w);
    }
}

void TBauteilDialog::PlatzierungenSichern()
{
    // Emptied first, so a repeated call replaces the copies instead of adding second ones for the
    // same placements.
    PBauteilSicherungen.clear();
    if (TProjekt* v = Projekt ? Variante() : nullptr)
        for (const TTypNummer& e : Bauteil->PBauteilListe)
            if (const TPBauteil* pb = PBauteilMitNummer(v->PBauteile, e.Nummer))
                PBauteilSicherungen.push_back(std::make_unique<TPBauteil>(*pb));
}

namespace {

bool GleichePlatzierungen(const TTypNummerListe& a, const TTypNummerListe& b)
{
    // The counts are compared first because std::equal reads as many elements from `b` as `a` has.
    // The order matters as well: the same numbers in another order count as different.
    return a.GetItemsInContainer() == b.GetItemsInContainer() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace

// No in the closing question: the type and its placed components as they were.
void TBauteilDialog::Zuruecksetzen()
{
    BauteilGrafikGeaendert = 1;
    // Comes before the restore, while the sections these diagrams refer to still exist.
    DiagrammeNeuerBereicheSchliessen();
    // The current list is kept, so placements added or removed elsewhere while the editor was open
    // are not undone with the component's own data.
    Sicherung->PBauteilListe = Bauteil->PBauteilListe;
    TProjekt* v = Variante();
    if (v) {
        for (const TTypNummer& e : Bauteil->PBauteilListe) {
            TPBauteil* live = PBauteilMitNummer(v->PBauteile, e.Nummer);
            // A placement that has disappeared since is skipped; one added since has no copy in
            // PBauteilSicherungen and stays as it is.
            if (!live) continue;
            for (auto& s : PBauteilSicherungen)
                if (s->Nummer == e.Nummer) {
                    // The areas as they were: computed again only where the hosted placements
                    // changed, so a restored placement keeps its values bit for bit.
                    const bool traeger = s->TraegerArt != live->TraegerArt || s->TraegerNummer != live->TraegerNummer ||
                                         !GleichePlatzierungen(s->PlatzierungListe, live->PlatzierungListe);
                    // What carries the placement, and what it carries, may have changed in other
                    // windows. These links are taken from the live placement into the copy before
                    // the copy overwrites it.
                    s->TraegerArt = live->TraegerArt;
                    s->TraegerNummer = live->TraegerNummer;
                    s->PlatzierungListe = live->PlatzierungListe;
                    *live = *s;
                    // Has to follow the assignment, because it is the copied areas that no longer
                    // fit the newer links.
                    if (traeger) v->FlaecheBerechnen(live);
                }
        }
    }
    // The restore replaces the type's sections: the current one is found again by its number.
    const int bereich = AktBereich ? AktBereich->Nummer : 0;
    // Cleared before the sections are replaced, so no code called in between can use a section
    // that no longer exists.
    AktBereich = nullptr;
    if (Projekt && v) v->BauteilUebernehmen(*Sicherung);
    else *Bauteil = *Sicherung;
    AktBereich = Bauteil->Bereich(bereich);
    // The current section may have been added during the editing and be gone now: with section 2
    // current and two sections in the copy, section 0 is shown.
    if (!AktBereich) AktBereich = Bauteil->Bereich(0);
    // Computes the moisture, each section, the placements and the envelope again from the restored
    // data. Reporting the change and clearing Geaendert are left to the callers.
    BauteilBerechnen(1, 1, 2);
}
