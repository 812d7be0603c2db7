/*
 * Runs a dialog that browses building materials: two lists choose group and subgroup, and five
 * optional criteria narrow what the tree shows. SetupWindow fills the lists, resets the criteria
 * and restores the sort order from the ini file, where CanClose stores it again. BaumFuellen
 * copies the state of the controls into Browser and Kriterien, and only then lets Browser.Fuellen
 * test materials through FilterPruefen. CmInfo works on the selection kept in Browser.Auswahl, and
 * the layout methods stretch three frames from rectangles recorded during setup.
 */
#include "bibliothek/TBaustoffBasisDialog.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "owl/Controls.h"
#include "owl/TMDI.h"
#include "toolbelt/TDoubleValidator.h"
#include "win/Profile.h"
#include "core/ByteImage.h"

#include <QPushButton>

#include <cstdlib>
#include <algorithm>
#include <cstdio>

DEFINE_RESPONSE_TABLE1(TBaustoffBasisDialog, TDateiDialog)
    EV_COMMAND(IDC_BS_SUCHEN, CmSuchen),
    EV_COMMAND(IDC_BS_INFO, CmInfo),
    EV_COMMAND(IDC_BS_HERSTELLER_AN, CmHerstellerFilter),
    EV_COMMAND(IDC_BS_NAME_AN, CmNameFilter),
    EV_COMMAND(IDC_BS_LAMBDA_AN, CmLambdaFilter),
    EV_COMMAND(IDC_BS_MU_AN, CmMuFilter),
    EV_COMMAND(IDC_BS_DICHTE_AN, CmDichteFilter),
    EV_EN_SETFOCUS(IDC_BS_HERSTELLER, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_NAME, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_LAMBDA_MIN, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_LAMBDA_MAX, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_MU_MIN, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_MU_MAX, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_DICHTE_MIN, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_DICHTE_MAX, EvFilterFokus),
    EV_EN_KILLFOCUS(IDC_BS_HERSTELLER, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_NAME, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_LAMBDA_MIN, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_LAMBDA_MAX, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_MU_MIN, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_MU_MAX, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_DICHTE_MIN, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_DICHTE_MAX, EvFilterFokusWeg),
    EV_COMMAND(IDC_BS_STANDARD, EvSortierung),
    EV_COMMAND(IDC_BS_ALPHABET, EvSortierung),
    EV_CHILD_NOTIFY(IDC_BS_LISTE, TLN_SELCHANGE, AuswahlAktualisieren),
    EV_WM_MOUSEWHEEL,
END_RESPONSE_TABLE;

namespace {

// The position in this array is the edit number used throughout: FilterEdits and Vorgabe follow
// the same order, and the numbers in FilterEdit point into it. Reordering one means reordering all
// of them.
constexpr int EditIds[8] = {IDC_BS_HERSTELLER, IDC_BS_NAME, IDC_BS_LAMBDA_MIN, IDC_BS_LAMBDA_MAX,
                            IDC_BS_MU_MIN,     IDC_BS_MU_MAX, IDC_BS_DICHTE_MIN, IDC_BS_DICHTE_MAX};
// The position here is the filter number, which also selects the row of FilterEdit. Filter 2, for
// example, owns edits 2 and 3, the two lambda bounds; the -1 in the first two rows means there is
// no second edit.
constexpr int FilterIds[5] = {IDC_BS_HERSTELLER_AN, IDC_BS_NAME_AN, IDC_BS_LAMBDA_AN, IDC_BS_MU_AN, IDC_BS_DICHTE_AN};
// The edits of each filter and the defaults of the ranges.
constexpr int FilterEdit[5][2] = {{0, -1}, {1, -1}, {2, 3}, {4, 5}, {6, 7}};
const char* const Vorgabe[8] = {"", "", "0.000", "999.9", "0", "99999999", "0", "9999"};

// Only a to z change: the letters beyond (umlauts) are compared as they are.
std::string Gross(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Reads at most the first 30 characters. The temporary string lives until the end of the full
// expression, so the pointer from c_str() stays valid during the call.
double Zahl(TEdit* e) { return zahltext::FuehrendeZahl(e->GetCaption().substr(0, 30).c_str()); }

} // namespace

// The database must already be loaded, because the pointer from Baustoffe() is dereferenced here.
// Browser starts without a tree and gets one at the end of the body, once the control exists.
TBaustoffBasisDialog::TBaustoffBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TDateiDialog(parent, resId), Zustand(zustand), Browser(*zustand.Baustoffe(), nullptr)
{
    Gruppen = new TListBox(this, IDC_BS_GRUPPEN);
    Untergruppen = new TListBox(this, IDC_BS_UNTERGRUPPEN);
    for (int i = 0; i < 5; ++i) FilterAn[i] = new TCheckBox(this, FilterIds[i]);
    for (int i = 0; i < 8; ++i) FilterEdits[i] = new TEdit(this, EditIds[i], i < 2 ? 35 : 10);
    FilterEdits[2]->SetValidator(new TDoubleValidator(0, 999.99));
    FilterEdits[3]->SetValidator(new TDoubleValidator(0, 999.99));
    FilterEdits[4]->SetValidator(new TDoubleValidator(0, 999999999));
    FilterEdits[5]->SetValidator(new TDoubleValidator(0, 999999999));
    FilterEdits[6]->SetValidator(new TDoubleValidator(0, 9999));
    FilterEdits[7]->SetValidator(new TDoubleValidator(0, 9999));
    Standard = new TRadioButton(this, IDC_BS_STANDARD);
    Alphabet = new TRadioButton(this, IDC_BS_ALPHABET);
    EigenerBaum = new TTreeList(this, IDC_BS_LISTE);
    Browser.Baum = EigenerBaum;
    TBibliotheksHilfe::Datei = zustand.HilfeDateiPfad;
}

TBaustoffBasisDialog::~TBaustoffBasisDialog() = default;

// Replaces the tree that Browser fills; null goes back to the dialog's own control.
void TBaustoffBasisDialog::BaumSetzen(TTreeListInterface* baum) { Browser.Baum = baum ? baum : EigenerBaum; }

// The base class comes first, since the lists, edits and tree can be filled only once their
// windows exist.
void TBaustoffBasisDialog::SetupWindow()
{
    TDateiDialog::SetupWindow();
    LayoutVorbereiten();
    for (int i = 0; i < TBaustoffPolitik::Gruppen; ++i) {
        char zeile[64];
        // The number is padded to two places so that the names line up: group 3 gives " 3", two
        // spaces and the name. Text beyond 63 characters is cut off.
        std::snprintf(zeile, sizeof zeile, "%2d%s%s", i, "  ", TBaustoffPolitik::GruppenName(i).c_str());
        Gruppen->AddString(zeile);
    }
    Gruppen->SetSelIndex(0);
    // Row 0 stands for no restriction, so subgroup k sits in row k + 1. Browser gets the same text
    // through AlleText.
    Untergruppen->AddString(Text(IDS_BAUSTOFFGRUPPE_ERSTER).c_str());
    for (int k = 0; k < TBaustoffPolitik::Untergruppen; ++k) Untergruppen->AddString(TBaustoffPolitik::UntergruppenName(k).c_str());
    Untergruppen->SetSelIndex(0);
    Browser.AlleText = Text(IDS_BAUSTOFFGRUPPE_ERSTER);
    for (TCheckBox* c : FilterAn) c->Uncheck();
    for (int i = 0; i < 8; ++i) {
        FilterEdits[i]->SetText(Vorgabe[i]);
        FilterEdits[i]->EnableWindow(false);
    }
    // A missing entry yields 0 and therefore the standard order; only the value 1 selects the
    // alphabet.
    const bool alphabet =
        GetPrivateProfileInt("Einstellungen", "BaustoffSortierung", 0, Zustand.IniDateiPfad.c_str()) == 1;
    Standard->SetCheck(alphabet ? BF_UNCHECKED : BF_CHECKED);
    Alphabet->SetCheck(alphabet ? BF_CHECKED : BF_UNCHECKED);

    TTreeListInterface& baum = *Baum();
    baum.SetMultiSelect(true);
    baum.SetColumns(TBaustoffPolitik::Spalten());
    baum.SetBackgroundColor(TColor(255, 255, 255));
    LOGFONT lf{};
    lf.lfHeight = -11; // 8 points at 96 pixels per inch
    lf.lfWeight = 400;
    image::SetField(lf.lfFaceName, "MS Sans Serif");
    baum.SetFont(TFont(lf));
    baum.WidenColumnsToTitles(); // the font of the screen may need more room than the widths give
}

// Takes a snapshot of the criteria before a fill, so the edits are not read again for every
// material and the search texts are converted to upper case just once. Bounds are read even when
// their filter is off; the flags decide whether they count.
void TBaustoffBasisDialog::KriterienLesen()
{
    TKriterien k;
    k.Hersteller = FilterAn[0]->GetCheck() == BF_CHECKED;
    k.Name = FilterAn[1]->GetCheck() == BF_CHECKED;
    k.Lambda = FilterAn[2]->GetCheck() == BF_CHECKED;
    k.Mu = FilterAn[3]->GetCheck() == BF_CHECKED;
    k.Dichte = FilterAn[4]->GetCheck() == BF_CHECKED;
    k.HerstellerText = Gross(FilterEdits[0]->GetCaption());
    k.NameText = Gross(FilterEdits[1]->GetCaption());
    k.LambdaMin = Zahl(FilterEdits[2]);
    k.LambdaMax = Zahl(FilterEdits[3]);
    k.MuMin = Zahl(FilterEdits[4]);
    k.MuMax = Zahl(FilterEdits[5]);
    k.DichteMin = Zahl(FilterEdits[6]);
    k.DichteMax = Zahl(FilterEdits[7]);
    Kriterien = k;
}

// Active criteria are combined with AND, and the group check comes first. Bounds are inclusive.
bool TBaustoffBasisDialog::FilterPruefen(TBaustoff* b)
{
    if (!Browser.GruppePruefen(*b)) return false;
    const TKriterien& k = Kriterien;
    if (k.Hersteller) {
        bool gefunden = false;
        // One matching line is enough. An empty search text matches any line, but a material
        // without manufacturer lines is still rejected while this filter is on.
        for (const auto& zeile : b->Herstellerzeilen)
            if (Gross(TBaustoffPolitik::Feld(zeile)).find(k.HerstellerText) != std::string::npos) gefunden = true;
        if (!gefunden) return false;
    }
    if (k.Name && Gross(TBaustoffPolitik::Feld(b->Name)).find(k.NameText) == std::string::npos) return false;
    if (k.Lambda && (b->Lambda < k.LambdaMin || b->Lambda > k.LambdaMax)) return false;
    // The material's whole range of mu must lie inside the bounds.
    if (k.Mu && (b->MuMin < k.MuMin || b->MuMax > k.MuMax)) return false;
    // With bounds 5 to 10 for mu, a material with 5 to 15 has already been dropped by the check
    // above, although the ranges overlap.
    if (k.Dichte && (b->Rohdichte < k.DichteMin || b->Rohdichte > k.DichteMax)) return false;
    return true;
}

void TBaustoffBasisDialog::BaumFuellen()
{
    // GetSelIndex is negative when nothing is selected; that counts as row 0. Both rows must be
    // read before ClearList below discards the selection.
    Browser.Gruppe = std::max(Gruppen->GetSelIndex(), 0);
    Browser.Untergruppenzeile = std::max(Untergruppen->GetSelIndex(), 0);
    Browser.Alphabet = Alphabet->GetCheck() == BF_CHECKED;
    KriterienLesen();
    Browser.Fuellen([this](TBaustoff& b) { return FilterPruefen(&b); });
    // The subgroup list is rebuilt from what Browser holds after the fill, and the row is then
    // selected again from Browser.
    Untergruppen->ClearList();
    for (const std::string& zeile : Browser.Untergruppenliste) Untergruppen->AddString(zeile.c_str());
    Untergruppen->SetSelIndex(Browser.Untergruppenzeile);
}

void TBaustoffBasisDialog::FensterSchliessen()
{
    // Inside an MDI child the frame has to close, taking the dialog with it; otherwise the dialog
    // destroys itself. Either way CanClose is asked first and can refuse.
    if (auto* fenster = dynamic_cast<TMDIChild*>(GetParentO())) {
        if (fenster->CanClose()) fenster->CloseAndDelete();
        return;
    }
    if (CanClose()) Destroy(IDOK);
}

bool TBaustoffBasisDialog::CanClose()
{
    // The sort order is written on every call, even if the base class then refuses to close.
    WritePrivateProfileString("Einstellungen", "BaustoffSortierung", Standard->GetCheck() == BF_CHECKED ? "0" : "1",
                              Zustand.IniDateiPfad.c_str());
    return TDateiDialog::CanClose();
}

int TBaustoffBasisDialog::SatzDialog(TBaustoff& baustoff, int modus)
{
    if (baustoff.Schluessel.IsSystemBaustoff()) {
        TBaustoffSystemInfoDialog d(this, IDD_BAUSTOFFSYSTEMINFO, &baustoff, modus);
        return d.Execute();
    }
    TBaustoffInfoDialog d(this, IDD_BAUSTOFFINFO, &baustoff, modus);
    return d.Execute();
}

void TBaustoffBasisDialog::CmInfo()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEIN_BAUSTOFF, IDS_BAUSTOFF_INFO, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Iterates over a copy, so a change to Browser.Auswahl while a dialog is open cannot
    // invalidate the loop. Cancel in one dialog skips the remaining materials.
    const std::vector<TBaustoff*> auswahl = Browser.Auswahl;
    for (TBaustoff* b : auswahl)
        if (SatzDialog(*b, 1) == IDCANCEL) break;
}

void TBaustoffBasisDialog::EvMouseWheel(UINT, int delta, const TPoint&)
{
    TTreeListInterface& baum = *Baum();
    if (!baum.HasFocus() || delta == 0) return;
    const int oben = baum.GetTopRow();
    // Three rows per event, stopping at the top: from row 2, scrolling up gives -1, which becomes
    // 0.
    baum.SetTopRow(std::max(delta > 0 ? oben - 3 : oben + 3, 0));
}

// Switching a filter off restores its defaults, locks its edits and searches at once. Switching it
// on merely unlocks the edits, because the user has yet to enter a value.
void TBaustoffBasisDialog::FilterUmschalten(int filter)
{
    const bool an = FilterAn[filter]->GetCheck() == BF_CHECKED;
    for (int e : FilterEdit[filter]) {
        if (e < 0) continue;
        if (!an) FilterEdits[e]->SetText(Vorgabe[e]);
        FilterEdits[e]->EnableWindow(an);
    }
    if (!an) CmSuchen();
}

// Enter in a criterion searches; elsewhere it closes.
void TBaustoffBasisDialog::EvFilterFokus()
{
    if (auto* suchen = qobject_cast<QPushButton*>(ChildWithId(IDC_BS_SUCHEN) ? ChildWithId(IDC_BS_SUCHEN)->GetWidget() : nullptr))
        suchen->setDefault(true);
}

void TBaustoffBasisDialog::EvFilterFokusWeg()
{
    if (auto* ok = qobject_cast<QPushButton*>(ChildWithId(IDOK) ? ChildWithId(IDOK)->GetWidget() : nullptr))
        ok->setDefault(true);
}

// Converts dialog units to pixels once. LayoutAnpassen always starts from these rectangles, so
// repeated resizing does not accumulate rounding errors.
void TBaustoffBasisDialog::LayoutVorbereiten()
{
    Referenz[0] = MapDialogRect(TRect(5, 2, 353, 18));
    Referenz[1] = MapDialogRect(TRect(188, 23, 353, 122));
    Referenz[2] = MapDialogRect(TRect(5, 125, 353, 143));
}

void TBaustoffBasisDialog::LayoutAnpassen(const TSize& groesse)
{
    const int w = Referenz[0].right - Referenz[0].left;
    // The extra width may be negative. With w = 522 the subtracted part is 634, so a client width
    // of 626 gives 0 and 726 widens the frames by 100; position and height stay as recorded.
    const int dx = groesse.cx + 8 - static_cast<int>(w / 522.0 * 634.5);
    const int ids[3] = {IDC_BS_RAHMEN_DATENBANK, IDC_BS_RAHMEN_SUCHE, IDC_BS_RAHMEN_SORTIEREN};
    for (int i = 0; i < 3; ++i)
        if (TWindow* k = ChildWithId(ids[i])) {
            const TRect& r = Referenz[i];
            k->MoveWindow(r.left, r.top, r.right - r.left + dx, r.bottom - r.top);
        }
}
