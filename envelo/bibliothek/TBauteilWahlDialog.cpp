/*
 * Runs two lists side by side: the library browser inherited from TBauteilBasisDialog and the
 * choice, whose rows are mirrored by AuswahlSchluessel. Button, menu, double click and drop all
 * end in CmAuswaehlen, which appends a row and a key together; CmAuswahlAufheben removes both at
 * the same position. That pairing is the rule to keep, because the keys are the result and the
 * rows are only their display. The three library buttons merely refill the browser through
 * FilterPruefen and leave the choice alone.
 */
#include "bibliothek/TBauteilWahlDialog.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "programm/BibliothekIds.h"

#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "toolbelt/ProfileText.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

namespace {
constexpr UINT WaTextBauteilEinfuegen = 7268, WaTextTyp = 7132;
} // namespace

DEFINE_RESPONSE_TABLE1(TBauteilWahlDialog, TBauteilBasisDialog)
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_BW_AUSWAEHLEN, CmAuswaehlen),
    EV_COMMAND(CM_WAHL_EINFUEGEN, CmAuswaehlen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DBLCLK, CmAuswaehlen),
    EV_COMMAND(IDC_BW_AUFHEBEN, CmAuswahlAufheben),
    EV_CHILD_NOTIFY(IDC_BW_GEWAEHLTE, TLN_DBLCLK, CmAuswahlAufheben),
    EV_COMMAND(IDC_BW_ALLE, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BT_HERSTELLER, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_ANWENDER, CmDatenbankWaehlen),
    EV_LBN_SELCHANGE(IDC_BS_GRUPPEN, EvGruppenAuswahl),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DROP, EvAblegen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DRAGBEGIN, EvZiehen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DRAGMOVE, EvZiehen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DRAGCANCEL, EvZiehenAbbrechen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_CHILD_NOTIFY(IDC_BW_GEWAEHLTE, TLN_RCLICK, EvAuswahlKontextmenue),
    EV_COMMAND(CM_WAHL_AUFHEBEN, CmAuswahlAufheben),
    EV_COMMAND(CM_WAHL_INFO, CmInfo),
END_RESPONSE_TABLE;

TBauteilWahlDialog::TBauteilWahlDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TBauteilBasisDialog(parent, resId, zustand)
{
    Alle = new TRadioButton(this, IDC_BW_ALLE);
    Hersteller = new TRadioButton(this, IDC_BT_HERSTELLER);
    Anwender = new TRadioButton(this, IDC_BS_ANWENDER);
    EigenerZweiter = new TTreeList(this, IDC_BW_GEWAEHLTE);
    Zweiter = EigenerZweiter;
    // The default "0,0" makes a missing entry recognisable: SetupWindow takes a first width of 0
    // as nothing stored and uses 170 instead.
    SpaltenLesen("BauteilWahlWindowSp", "0,0", Spaltenbreiten.data(), 2);
}

// Null restores the dialog's own list. A substitute has to be set before SetupWindow, which
// creates the columns on whichever list is current.
void TBauteilWahlDialog::GewaehlteSetzen(TTreeListInterface* baum) { Zweiter = baum ? baum : EigenerZweiter; }

void TBauteilWahlDialog::SetupWindow()
{
    TBauteilBasisDialog::SetupWindow();
    TTreeListInterface& baum = *Baum();
    if (Spaltenbreiten[0] > 0)
        for (int i = 0; i < 2; ++i) baum.SetColumnWidth(i, Spaltenbreiten[i]);
    else
        baum.SetColumnWidth(0, 170);
    baum.SetColumnTitle(0, Text(IDS_BW_DATENBANK_BAUTEILE).c_str());
    baum.WidenColumnsToTitles(); // a width stored narrower than its title cuts no title
    baum.EnableDrag(true);

    Spaltenbeschreibung name, typ;
    name.Titel = Text(IDS_BW_AUSGEWAEHLTE);
    name.Breite = 170;
    typ.Titel = Text(WaTextTyp);
    typ.Breite = -1;
    BaumEinrichten(*Zweiter, {name, typ});

    // The buttons are set before the list is filled because FilterPruefen reads them for each
    // component it tests.
    Alle->SetCheck(BF_CHECKED);
    Hersteller->SetCheck(BF_UNCHECKED);
    Anwender->SetCheck(BF_UNCHECKED);
    BaumFuellen();
}

// The codes 1 and 2 are those stored in Schluessel.Datenbank, so FilterPruefen can compare them
// directly; 0 switches the library test off.
int TBauteilWahlDialog::GezeigteBibliothek() const
{
    if (Hersteller->GetCheck() == BF_CHECKED) return 1;
    if (Anwender->GetCheck() == BF_CHECKED) return 2;
    return 0;
}

bool TBauteilWahlDialog::FilterPruefen(TRBauteil* b)
{
    const int code = GezeigteBibliothek();
    // With the maker library shown the code is 1, so a component with Datenbank 2 drops out before
    // group and criteria are tested.
    if (code != 0 && b->Schluessel.Datenbank != code) return false;
    return TBauteilBasisDialog::FilterPruefen(b);
}

void TBauteilWahlDialog::CmAuswaehlen()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEIN_BAUTEIL, WaTextBauteilEinfuegen, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TTreeListInterface& wahl = *Zweiter;
    for (const TRBauteil* b : Browser.Auswahl) {
        // Key and row are both added at the end, in the same pass, so row i of the choice belongs
        // to key i. Duplicates are not filtered out.
        AuswahlSchluessel.push_back(b->Schluessel);
        const int zeile = wahl.InsertRow(-1, bibliothek_politik::Feld(b->Name).c_str());
        wahl.SetCellText(zeile, 1, TBauteilPolitik::ArtName(b->Bauteilart).c_str());
        wahl.SetCurrentRow(zeile);
    }
}

void TBauteilWahlDialog::CmAuswahlAufheben()
{
    TTreeListInterface& wahl = *Zweiter;
    // The positions are collected before the first deletion and refer to the list as it was then.
    const std::vector<int> zeilen = wahl.GetSelectedRows();
    if (zeilen.empty()) {
        Meldung(GetHandle(), IDS_KEIN_BAUTEIL, IDS_BW_NICHT_EINFUEGEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Each removal moves the later rows up by one.
    for (size_t k = 0; k < zeilen.size(); ++k) {
        // With rows 1 and 3 selected, row 1 goes first and the former row 3 is then deleted at 3 -
        // 1 = 2. This correction relies on the positions being in ascending order.
        const int zeile = zeilen[k] - static_cast<int>(k);
        wahl.DeleteRow(zeile);
        if (zeile >= 0 && zeile < static_cast<int>(AuswahlSchluessel.size()))
            AuswahlSchluessel.erase(AuswahlSchluessel.begin() + zeile);
    }
    // Selecting the first remaining row lets repeated removals empty the list from the top without
    // a new click.
    wahl.ClearSelection();
    if (wahl.GetRowCount() > 0) {
        wahl.SetRowSelected(0, true);
        wahl.SetCurrentRow(0);
    }
}

void TBauteilWahlDialog::Ablegen(HWND fenster)
{
    TWindow* ziel = ChildWithId(IDC_BW_GEWAEHLTE);
    // The last test matters when the list has no window yet: its handle and `fenster` would both
    // be null and compare equal. The drop mark is cleared below even if nothing was taken over.
    if (ziel && fenster == ziel->GetHandle() && fenster) CmAuswaehlen();
    Zweiter->SetDropTarget(-1);
}

void TBauteilWahlDialog::EvAblegen()
{
    if (AblegenAuf(IDC_BW_GEWAEHLTE)) CmAuswaehlen();
}

void TBauteilWahlDialog::EvZiehen() { ZiehenVerfolgen(*Zweiter, IDC_BW_GEWAEHLTE); }

// Each list opens its own menu, one for adding to the choice and one for removing from it.
void TBauteilWahlDialog::EvKontextmenue() { Kontextmenue(*Baum(), IDM_WAHL_AUSWAEHLEN); }

void TBauteilWahlDialog::EvAuswahlKontextmenue() { Kontextmenue(*Zweiter, IDM_WAHL_AUFHEBEN); }

void TBauteilWahlDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1112); }

bool TBauteilWahlDialog::CanClose()
{
    // The entry name must match the one read in the constructor. The widths are written before the
    // base class decides, so they are stored even if closing is then refused.
    SpaltenSchreiben("BauteilWahlWindowSp", 2);
    return TDateiDialog::CanClose();
}
