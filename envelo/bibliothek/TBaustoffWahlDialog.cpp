/*
 * Lets the user pick materials and passes them to the one open component window. The radio buttons
 * and the base dialog's filter decide which records the tree shows; Uebernehmen then checks the
 * selection and the number of receiving windows before it hands over the records. The receivers
 * are found through a search function that SetBauteilfensterSuche installs for the whole program,
 * so this dialog knows them only as TSchichtenEmpfaenger. Column widths are read from the ini file
 * in the constructor, applied in SetupWindow and written back in CanClose.
 */
#include "bibliothek/TBaustoffWahlDialog.h"

#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"
#include "programm/TSchichtenEmpfaenger.h"

#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TModule.h"
#include "toolbelt/ProfileText.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

// Button, popup command and double click on a row share one handler, so the checks in Uebernehmen
// hold for each way in.
DEFINE_RESPONSE_TABLE1(TBaustoffWahlDialog, TBaustoffBasisDialog)
    EV_WM_SIZE,
    EV_WM_GETMINMAXINFO,
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_BS_EINFUEGEN, CmEinfuegen),
    EV_COMMAND(CM_WAHL_EINFUEGEN, CmEinfuegen),
    EV_CHILD_NOTIFY(IDC_BS_LISTE, TLN_DBLCLK, CmEinfuegen),
    EV_COMMAND(IDC_BS_ERSETZEN, CmErsetzen),
    EV_COMMAND(CM_WAHL_ERSETZEN, CmErsetzen),
    EV_LBN_SELCHANGE(IDC_BS_GRUPPEN, EvGruppenAuswahl),
    EV_LBN_SELCHANGE(IDC_BS_UNTERGRUPPEN, EvGruppenAuswahl),
    EV_COMMAND(IDC_BS_ALLE, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_DIN, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_HERSTELLERDB, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_ANWENDER, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_ALT, CmDatenbankWaehlen),
    EV_CHILD_NOTIFY(IDC_BS_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_COMMAND(CM_WAHL_INFO, CmInfo),
END_RESPONSE_TABLE;

// Number of living choosers, raised by the constructor and lowered by the destructor; Offen reads
// it.
int TBaustoffWahlDialog::Anzahl = 0;

namespace {

// A local static is built at its first use, so the search can be installed at any point of the
// program's start.
TBauteilfensterSuche& Suche()
{
    static TBauteilfensterSuche suche;
    return suche;
}

// The order carries meaning: index 0 is all libraries, index i above 0 the library with code i -
// 1.
constexpr int DatenbankIds[5] = {IDC_BS_ALLE, IDC_BS_DIN, IDC_BS_HERSTELLERDB, IDC_BS_ANWENDER, IDC_BS_ALT};
// LayoutIds, LayoutEinheiten and Referenz run in parallel. The frame and the list must stay the
// first two, because EvSize stretches these and only shifts the rest.
constexpr int LayoutIds[11] = {IDC_BS_RAHMEN_LISTE, IDC_BS_LISTE, IDOK, 9, IDC_BS_SUCHEN, IDC_BS_INFO,
                               IDC_BS_ERSETZEN, IDC_BS_EINFUEGEN, IDC_BS_IN, IDC_BS_SCHICHT, IDC_BS_AUFBAU};
// "Ersetzen" above "Einfuegen".
const TRect LayoutEinheiten[11] = {{5, 145, 357, 252}, {9, 152, 354, 248}, {363, 17, 415, 33}, {363, 33, 415, 49},
                                   {363, 110, 415, 126}, {363, 150, 415, 166}, {363, 220, 415, 236}, {363, 236, 415, 252},
                                   {369, 191, 406, 199}, {369, 199, 406, 207}, {369, 209, 406, 217}};

} // namespace

// Returns the search that was set before, so that a caller can put it back later.
TBauteilfensterSuche SetBauteilfensterSuche(TBauteilfensterSuche suche)
{
    TBauteilfensterSuche vorher = std::move(Suche());
    Suche() = std::move(suche);
    return vorher;
}

// Without an installed search the list is empty, which Uebernehmen reports like having no
// component window open.
std::vector<TSchichtenEmpfaenger*> OffeneBauteilfenster() { return Suche() ? Suche()() : std::vector<TSchichtenEmpfaenger*>{}; }

TBaustoffWahlDialog::TBaustoffWahlDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand,
                                         const TBaustoffSchluessel* schluessel)
    : TBaustoffBasisDialog(parent, resId, zustand)
{
    for (int i = 0; i < 5; ++i) Datenbank[i] = new TRadioButton(this, DatenbankIds[i]);
    // Without a key the browser keeps the current key it already has.
    if (schluessel) Browser.AktSchluessel = *schluessel;
    char text[69];
    GetPrivateProfileString("Einstellungen", "BaustoffWahlWindowSp", "0,0,0,0,0,0,0,0,0,0", text, sizeof text,
                            zustand.IniDateiPfad.c_str());
    ProfileParseIntegers(text, Spaltenbreiten.data(), 10);
    ++Anzahl;
}

TBaustoffWahlDialog::~TBaustoffWahlDialog() { --Anzahl; }

void TBaustoffWahlDialog::SetupWindow()
{
    // The conversion to pixels needs the dialog's window, so it cannot be done in the constructor.
    // Until it has run, Referenz[1] is empty and EvSize does nothing.
    for (int i = 0; i < 11; ++i) Referenz[i] = MapDialogRect(LayoutEinheiten[i]);
    TBaustoffBasisDialog::SetupWindow();
    if (Spaltenbreiten[0] > 0)
        for (int i = 0; i < 10; ++i) Baum()->SetColumnWidth(i, Spaltenbreiten[i]);
    Baum()->WidenColumnsToTitles(); // a width stored narrower than its title cuts no title
    // GezeigteBibliothek reads these buttons, so they are set before the tree is filled.
    for (int i = 0; i < 5; ++i) Datenbank[i]->SetCheck(i == 0 ? BF_CHECKED : BF_UNCHECKED);
    BaumFuellen();
}

int TBaustoffWahlDialog::GezeigteBibliothek() const
{
    // The third button, index 2, yields code 1. Index 0 is not tested, since "all" and no button
    // at all both end in -1.
    for (int i = 1; i < 5; ++i)
        if (Datenbank[i]->GetCheck() == BF_CHECKED) return i - 1;
    return -1;
}

bool TBaustoffWahlDialog::FilterPruefen(TBaustoff* b)
{
    const int code = GezeigteBibliothek();
    if (code >= 0 && b->Schluessel.Datenbank != code) return false;
    return TBaustoffBasisDialog::FilterPruefen(b);
}

// Each check that fails ends the command before the component is touched: an empty selection, no
// component window, more than one, or a refused question.
void TBaustoffWahlDialog::Uebernehmen(bool ersetzen)
{
    const UINT titel = ersetzen ? IDS_SCHICHT_ERSETZEN : IDS_SCHICHT_EINFUEGEN;
    // A copy of the pointers, not of the records: the list stays the same through the message
    // boxes and the calls into the component window.
    const std::vector<TBaustoff*> auswahl = Browser.Auswahl;
    const int n = static_cast<int>(auswahl.size());
    if (n == 0) {
        Meldung(GetHandle(), IDS_KEIN_BAUSTOFF, titel, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::vector<TSchichtenEmpfaenger*> fenster = OffeneBauteilfenster();
    if (fenster.empty()) {
        Meldung(GetHandle(), ersetzen ? IDS_ERSETZEN_OHNE_BAUTEIL : IDS_EINFUEGEN_OHNE_BAUTEIL, titel, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (fenster.size() > 1) {
        MessageBox(GetHandle(), TextMit(IDS_ZU_VIELE_BAUTEILE, std::to_string(fenster.size())).c_str(), Text(titel).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Four materials go through without a question; from five on, any answer but Yes stops here.
    if (n >= 5 && MessageBox(GetHandle(), TextMit(IDS_VIELE_BAUSTOFFE, std::to_string(n)).c_str(), Text(titel).c_str(),
                             MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TSchichtenEmpfaenger& bauteil = *fenster.front();
    if (ersetzen) bauteil.SchichtErsetzen(auswahl);
    else bauteil.SchichtenEinfuegen(auswahl);
    bauteil.NachVorne();
    // The layers are taken over already: the messages only warn, each once.
    bool muNull = false, lambdaNull = false;
    for (const TBaustoff* b : auswahl) {
        if (b->Schluessel.IsSystemBaustoff()) continue;
        // Mu counts only where no s_d value is given, and lambda only where it is not marked
        // unknown: a record with SdVorgabe 1 and MuMin 0 causes no mu warning.
        if (b->SdVorgabe == 0 && (b->MuMin == 0 || b->MuMax == 0)) muNull = true;
        if (b->LambdaUnbekannt != 1 && b->Lambda == 0) lambdaNull = true;
    }
    if (muNull) Meldung(GetHandle(), IDS_MU_NULL, IDS_EINGABE_PRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
    if (lambdaNull) Meldung(GetHandle(), IDS_LAMBDA_NULL, IDS_EINGABE_PRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
}

void TBaustoffWahlDialog::EvKontextmenue()
{
    Baum()->CancelMode();
    TPoint p;
    // The popup is placed in screen coordinates, which is what GetCursorPos delivers. Its commands
    // come back to this dialog through the response table.
    GetCursorPos(p);
    const TMenu menue(*GetModule(), IDM_BAUSTOFF_UEBERNEHMEN);
    TPopupMenu popup(menue.GetSubMenu(0));
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
}

bool TBaustoffWahlDialog::CanClose()
{
    char text[69];
    int breiten[10];
    for (int i = 0; i < 10; ++i) breiten[i] = Baum()->GetColumnWidth(i);
    // A negative result means the text could not be made; the entry in the ini file then stays as
    // it was.
    if (ProfileMakeIntegers(text, sizeof text, breiten, 10) >= 0)
        WritePrivateProfileString("Einstellungen", "BaustoffWahlWindowSp", text, Zustand.IniDateiPfad.c_str());
    char rechteck[64];
    if (IsWindow() && ProfileMakeRectangle(rechteck, sizeof rechteck, GetWindowRect()) >= 0)
        WritePrivateProfileString("Einstellungen", "BaustoffWahlWindow", rechteck, Zustand.IniDateiPfad.c_str());
    return TBaustoffBasisDialog::CanClose();
}

void TBaustoffWahlDialog::EvSize(UINT, TSize& groesse)
{
    if (Referenz[1].IsEmpty()) return; // not laid out yet
    LayoutAnpassen(groesse);
    const TRect& liste = Referenz[1];
    const int dx = groesse.cx + 8 - static_cast<int>((liste.right - liste.left) / 517.5 * 634.5);
    // The window height belonging to the unstretched list is scaled from the list's height, and dy
    // is what the window has beyond it. With a list 192 pixels high that is 192 / 156 * 450 = 553;
    // a new size of 600 gives 600 + 27 - 553 = 74. It is negative for a smaller window.
    const int dy = groesse.cy + 27 - static_cast<int>((liste.bottom - liste.top) / 156.0 * 450);
    for (int i = 0; i < 11; ++i) {
        TWindow* k = ChildWithId(LayoutIds[i]);
        if (!k) continue;
        const TRect& r = Referenz[i];
        // Places are computed from Referenz and not from the current position, so repeated sizing
        // adds up no rounding errors.
        if (i < 2) k->MoveWindow(r.left, r.top, r.right - r.left + dx, r.bottom - r.top + dy);
        else k->MoveWindow(r.left + dx, r.top, r.right - r.left, r.bottom - r.top);
    }
}

void TBaustoffWahlDialog::EvGetMinMaxInfo(MINMAXINFO& info)
{
    info.ptMinTrackSize = POINT{static_cast<int>(634 * TDateiWindow::LayoutFaktorX()),
                                static_cast<int>(450 * TDateiWindow::LayoutFaktorY())};
}
