/*
 * Lets the user pick window types from one library or from all of them: the chooser returns a
 * single key, the insert dialog collects a list. TFensterWahlDialog writes through the caller's
 * key pointer only when exactly one type is accepted. TFensterEinfuegenDialog reuses its list and
 * filter but gathers the picks in a second list, whose rows run parallel to AuswahlSchluessel.
 * Both dialogs remember the places of their controls before the base setup, and sizing is ignored
 * until then.
 */
#include "bibliothek/TFensterWahlDialog.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "owl/Controls.h"
#include "win/MessageBox.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr UINT WfTextFensterEinfuegen = 7275;
// "All" takes position 0, so the library code of a button is its position minus one.
constexpr int WfDatenbankIds[5] = {IDC_FS_ALLE, IDC_BS_DIN, IDC_BS_HERSTELLERDB, IDC_BS_ANWENDER, IDC_BS_ALT};
constexpr int WfWahlIds[7] = {IDC_FR_RAHMEN_LISTE, IDC_BT_LISTE, IDOK, IDCANCEL, 9, IDC_BS_SUCHEN, IDC_BS_INFO};
const TRect WfWahlEinheiten[7] = {{5, 138, 342, 251},  {8, 146, 337, 248},  {290, 5, 342, 21},   {290, 21, 342, 37},
                                  {290, 37, 342, 53},  {290, 97, 342, 113}, {290, 119, 342, 135}};
// The order counts twice: each entry matches the rectangle at the same position below, and EvSize
// treats 0 and 1, 2 and 3, 4 and 5 and the rest as separate groups.
constexpr int WfEinfuegenIds[11] = {IDC_FR_RAHMEN_LISTE, IDC_BT_LISTE, IDC_FS_RAHMEN_GEWAEHLTE, IDC_BW_GEWAEHLTE,
                                    IDC_BW_AUSWAEHLEN,   IDC_BW_AUFHEBEN, IDOK, IDCANCEL, 9, IDC_BS_SUCHEN, IDC_BS_INFO};
const TRect WfEinfuegenEinheiten[11] = {{5, 136, 159, 239},  {8, 144, 156, 237},  {182, 136, 343, 239},
                                        {188, 144, 338, 234}, {163, 171, 176, 185}, {163, 191, 176, 205},
                                        {292, 5, 344, 21},    {292, 21, 344, 37},   {292, 37, 344, 53},
                                        {292, 95, 344, 111},  {292, 119, 344, 135}};

} // namespace

// --- the chooser ---

DEFINE_RESPONSE_TABLE1(TFensterWahlDialog, TFensterBasisDialog)
    EV_WM_SIZE,
    EV_WM_GETMINMAXINFO,
    EV_COMMAND(IDHELP, CmHelp),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DBLCLK, CmUebernehmen),
    EV_COMMAND(CM_WAHL_EINFUEGEN, CmUebernehmen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_COMMAND(IDC_FS_ALLE, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_DIN, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_HERSTELLERDB, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_ANWENDER, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_ALT, CmDatenbankWaehlen),
    EV_COMMAND(CM_WAHL_INFO, CmInfo),
END_RESPONSE_TABLE;

// The key pointer may be null; it is then neither read at the start nor written on acceptance.
// Otherwise it must stay valid as long as the dialog does.
TFensterWahlDialog::TFensterWahlDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand,
                                       TFensterSchluessel* schluessel)
    : TFensterBasisDialog(parent, resId, zustand), Schluessel(schluessel)
{
    for (int i = 0; i < 5; ++i) Datenbank[i] = new TRadioButton(this, WfDatenbankIds[i]);
    SpaltenLesen("FensterWahlWindowSp", "0,0,0,0", Spaltenbreiten.data(), 4);
}

void TFensterWahlDialog::SetupWindow()
{
    // The insert dialog has placed its own controls already.
    if (!PlaetzeGemerkt())
        PlaetzeMerken({std::begin(WfWahlIds), std::end(WfWahlIds)},
                      {std::begin(WfWahlEinheiten), std::end(WfWahlEinheiten)});
    TFensterBasisDialog::SetupWindow();
    // Only after the base setup, which creates the columns.
    BreitenSetzen(*Baum(), Spaltenbreiten.data(), 4);
    for (int i = 0; i < 5; ++i) Datenbank[i]->SetCheck(i == 0 ? BF_CHECKED : BF_UNCHECKED);
    // Preset before the filling, so that the browser already has the caller's key when the list is
    // built.
    if (Schluessel) Browser.AktSchluessel = *Schluessel;
    BaumFuellen();
}

// The user file's button is at position 3 and gives code 2. With "all" checked, or nothing, the
// result is -1.
int TFensterWahlDialog::GezeigteBibliothek() const
{
    for (int i = 1; i < 5; ++i)
        if (Datenbank[i]->GetCheck() == BF_CHECKED) return i - 1;
    return -1;
}

bool TFensterWahlDialog::FilterPruefen(TRFenster* f)
{
    const int code = GezeigteBibliothek();
    // A code of -1 skips the comparison, so types of every library go on to the criteria.
    if (code >= 0 && f->Schluessel.Datenbank != code) return false;
    return TFensterBasisDialog::FilterPruefen(f);
}

void TFensterWahlDialog::CmUebernehmen()
{
    if (!Browser.GenauEiner()) {
        Meldung(GetHandle(), IDS_FS_GENAU_EINEN_UEBERNEHMEN, IDS_FS_UEBERNEHMEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Written only here, so leaving the dialog in another way keeps the caller's key unchanged.
    if (Schluessel) *Schluessel = Browser.AktSchluessel;
    TDialog::CmOk();
}

void TFensterWahlDialog::EvKontextmenue() { Kontextmenue(*Baum(), IDM_BAUSTOFF_UEBERNEHMEN); }

void TFensterWahlDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1119); }

bool TFensterWahlDialog::CanClose()
{
    SpaltenSchreiben("FensterWahlWindowSp", 4, "FensterWahlWindow");
    return TDateiDialog::CanClose();
}

void TFensterWahlDialog::EvSize(UINT, TSize& groesse)
{
    if (!PlaetzeGemerkt()) return; // not laid out yet
    LayoutAnpassen(groesse);
    PlaetzeAnpassen(groesse, 494, 166);
}

void TFensterWahlDialog::EvGetMinMaxInfo(MINMAXINFO& info)
{
    // Gives the smallest size the window can be dragged to. At a factor of 1.25 in both directions
    // it is 675 by 562, the fraction of 562.5 being cut off.
    info.ptMinTrackSize = POINT{static_cast<int>(540 * TDateiWindow::LayoutFaktorX()),
                                static_cast<int>(450 * TDateiWindow::LayoutFaktorY())};
}

// --- the insert dialog ---

DEFINE_RESPONSE_TABLE1(TFensterEinfuegenDialog, TFensterWahlDialog)
    EV_WM_SIZE,
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_BW_AUSWAEHLEN, CmAuswaehlen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DBLCLK, CmAuswaehlen),
    EV_COMMAND(CM_WAHL_EINFUEGEN, CmAuswaehlen),
    EV_COMMAND(IDC_BW_AUFHEBEN, CmAuswahlAufheben),
    EV_CHILD_NOTIFY(IDC_BW_GEWAEHLTE, TLN_DBLCLK, CmAuswahlAufheben),
    EV_COMMAND(CM_WAHL_AUFHEBEN, CmAuswahlAufheben),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_CHILD_NOTIFY(IDC_BW_GEWAEHLTE, TLN_RCLICK, EvAuswahlKontextmenue),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DRAGBEGIN, EvZiehen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DRAGMOVE, EvZiehen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DROP, EvAblegen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DRAGCANCEL, EvZiehenAbbrechen),
    EV_WM_MOUSEWHEEL,
END_RESPONSE_TABLE;

// EigenerSchluessel is not constructed yet when its address is passed. That works because the base
// constructor only stores the pointer and reads through it no earlier than SetupWindow.
TFensterEinfuegenDialog::TFensterEinfuegenDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TFensterWahlDialog(parent, resId, zustand, &EigenerSchluessel)
{
    EigenerZweiter = new TTreeList(this, IDC_BW_GEWAEHLTE);
    Zweiter = EigenerZweiter;
}

// Replaces the list of chosen types, and null returns to the dialog's own one. SetupWindow gives
// its columns to the list set at that time, so a replacement belongs before it.
void TFensterEinfuegenDialog::GewaehlteSetzen(TTreeListInterface* baum) { Zweiter = baum ? baum : EigenerZweiter; }

void TFensterEinfuegenDialog::SetupWindow()
{
    // Has to precede the base setup, which finds places already remembered and so doesn't install
    // the chooser's table.
    PlaetzeMerken({std::begin(WfEinfuegenIds), std::end(WfEinfuegenIds)},
                  {std::begin(WfEinfuegenEinheiten), std::end(WfEinfuegenEinheiten)});
    TFensterWahlDialog::SetupWindow();
    TTreeListInterface& baum = *Baum();
    baum.SetColumnTitle(0, Text(IDS_FS_DATENBANK_FENSTER).c_str());
    baum.EnableDrag(true);
    const auto spalte = [](const std::string& titel, int breite, bool zahl) {
        Spaltenbeschreibung s;
        s.Titel = titel;
        s.Breite = breite;
        s.Ausrichtung = s.TitelAusrichtung = zahl ? TAusrichtung::Rechts : TAusrichtung::Links;
        return s;
    };
    // The four columns correspond to cells 0 to 3 that CmAuswaehlen fills.
    BaumEinrichten(*Zweiter, {spalte(Text(IDS_FS_AUSGEWAEHLTE), 150, false), spalte("U_w", 90, true),
                              spalte(Text(IDS_SPALTE_G_FAKTOR), 90, true), spalte(Text(IDS_SPALTE_FUGENKLASSE), -1, true)});
}

// Adds the selected types to the chosen ones. There is no test for duplicates, so a type picked
// twice appears twice and can be inserted twice.
void TFensterEinfuegenDialog::CmAuswaehlen()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEIN_FENSTER, WfTextFensterEinfuegen, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TTreeListInterface& wahl = *Zweiter;
    for (const TRFenster* f : Browser.Auswahl) {
        // Key and row are added together: row n of the chosen list must always belong to
        // AuswahlSchluessel[n], which is why the new row has to go to the end.
        AuswahlSchluessel.push_back(f->Schluessel);
        const int zeile = wahl.InsertRow(-1, bibliothek_politik::Feld(f->Name).c_str());
        wahl.SetCellText(zeile, 1, QVR_format("%3.2lf", f->U_w).c_str());
        wahl.SetCellText(zeile, 2, QVR_format("%3.2lf", f->Verglasung.g).c_str());
        wahl.SetCellText(zeile, 3, std::to_string(f->Fugenklasse).c_str());
    }
}

void TFensterEinfuegenDialog::CmAuswahlAufheben()
{
    TTreeListInterface& wahl = *Zweiter;
    const std::vector<int> zeilen = wahl.GetSelectedRows();
    if (zeilen.empty()) {
        Meldung(GetHandle(), IDS_KEIN_FENSTER, IDS_FS_NICHT_EINFUEGEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Each removal moves the later rows up by one.
    for (size_t k = 0; k < zeilen.size(); ++k) {
        // With rows 1 and 3 selected, row 1 goes first and the former row 3 is then removed as 3 -
        // 1 = 2. This relies on the rows being given in ascending order.
        const int zeile = zeilen[k] - static_cast<int>(k);
        wahl.DeleteRow(zeile);
        // Removes the key of the same row to keep both lists parallel; the test keeps erase within
        // the vector.
        if (zeile >= 0 && zeile < static_cast<int>(AuswahlSchluessel.size()))
            AuswahlSchluessel.erase(AuswahlSchluessel.begin() + zeile);
    }
    wahl.ClearSelection();
    // Selects the first remaining row, so that repeated use of the command clears the list from
    // the top.
    if (wahl.GetRowCount() > 0) {
        wahl.SetRowSelected(0, true);
        wahl.SetCurrentRow(0);
    }
}

void TFensterEinfuegenDialog::EvKontextmenue() { Kontextmenue(*Baum(), IDM_WAHL_AUSWAEHLEN); }

void TFensterEinfuegenDialog::EvAuswahlKontextmenue() { Kontextmenue(*Zweiter, IDM_WAHL_AUFHEBEN); }

void TFensterEinfuegenDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1137); }

// The base class gets the event first. The chosen list then moves only if it has the focus, by one
// row per event whatever the size of delta, and not above row 0.
void TFensterEinfuegenDialog::EvMouseWheel(UINT tasten, int delta, const TPoint& punkt)
{
    TFensterBasisDialog::EvMouseWheel(tasten, delta, punkt);
    TTreeListInterface& wahl = *Zweiter;
    if (!wahl.HasFocus() || delta == 0) return;
    const int oben = wahl.GetTopRow();
    wahl.SetTopRow(std::max(delta > 0 ? oben - 1 : oben + 1, 0));
}

// Serves both the beginning of a drag and its movements.
void TFensterEinfuegenDialog::EvZiehen() { ZiehenVerfolgen(*Zweiter, IDC_BW_GEWAEHLTE); }

void TFensterEinfuegenDialog::EvAblegen()
{
    // A drop counts only on the chosen list and then does the same as the button; anywhere else
    // nothing is added.
    if (AblegenAuf(IDC_BW_GEWAEHLTE)) CmAuswaehlen();
}

void TFensterEinfuegenDialog::EvSize(UINT, TSize& groesse)
{
    if (!PlaetzeGemerkt()) return; // not laid out yet
    LayoutAnpassen(groesse);
    // The remembered library list serves as the scale: a width of 222 and a height of 151 stand
    // for a factor of 1.
    const TRect liste = Platz(1);
    const int dx = groesse.cx + 8 - static_cast<int>(540 * ((liste.right - liste.left) / 222.0));
    const int dy = groesse.cy + 27 - static_cast<int>(450 * ((liste.bottom - liste.top) / 151.0));
    // Half of the growth goes to each list. At factor 1 a width of 632 gives dx = 632 + 8 - 540 =
    // 100, so both lists become 50 wider, the chosen one also moves 50 to the right, and the
    // button column moves by 100.
    const int hx = dx / 2, hy = dy / 2;
    for (size_t i = 0; i < std::size(WfEinfuegenIds); ++i) {
        TWindow* k = ChildWithId(WfEinfuegenIds[i]);
        if (!k) continue;
        // Starts from the remembered place, not the current one, so repeated sizing doesn't add
        // up.
        const TRect r = Platz(i);
        const int b = r.right - r.left, h = r.bottom - r.top;
        if (i < 2) k->MoveWindow(r.left, r.top, b + hx, h + dy);          // the library's list
        else if (i < 4) k->MoveWindow(r.left + hx, r.top, b + hx, h + dy); // the chosen list
        else if (i < 6) k->MoveWindow(r.left + hx, r.top + hy, b, h);      // ">>", "<<"
        else k->MoveWindow(r.left + dx, r.top, b, h);                      // the button column
    }
}
