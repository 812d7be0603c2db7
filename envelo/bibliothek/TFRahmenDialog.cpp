/*
 * Shows the frame library as a filtered, sortable list and carries out the commands that edit it.
 * TRahmenBasisDialog holds the filters, the sorting and the info command; TFRahmenDialog adds the
 * choice among three databases, the editing buttons and the stored layout. BaumFuellen copies the
 * state of the controls into Kriterien and has Browser test the records with FilterPruefen.
 * Inserting and copying run through Befehle, which works with this dialog for names, messages and
 * the input dialog. Editing buttons are enabled only while the second database is shown.
 */
#include "bibliothek/TFRahmenDialog.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TRahmenEingabeDialog.h"
#include "programm/BibliothekIds.h"

#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TMDI.h"
#include "owl/TModule.h"
#include "toolbelt/ProfileText.h"
#include "toolbelt/TDoubleValidator.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr UINT RaTextName = 7076;
constexpr int RaFilterIds[3] = {IDC_FR_HERSTELLER_AN, IDC_BS_NAME_AN, IDC_FR_U_AN};
constexpr int RaEditIds[4] = {IDC_FR_HERSTELLER, IDC_BS_NAME, IDC_FR_U_MIN, IDC_FR_U_MAX};
// For each filter, the indices of its edits in RaEditIds; -1 stands for no second edit. The third
// filter is a range and owns edits 2 and 3.
constexpr int RaFilterEdit[3][2] = {{0, -1}, {1, -1}, {2, 3}};
const char* const RaVorgabe[4] = {"", "", "0.00", "9.99"};
constexpr int RaDatenbankIds[3] = {IDC_BS_HERSTELLERDB, IDC_BS_ANWENDER, IDC_BS_ALT};
constexpr int RaKnopfIds[4] = {IDC_BS_EINFUEGEN, IDC_BS_AENDERN, IDC_BS_LOESCHEN, IDC_BT_NAME_KNOPF};
// The list's frame, the list and the buttons in the order they take the places below.
constexpr int RaListenIds[12] = {IDC_FR_RAHMEN_LISTE, IDC_BT_LISTE,       IDOK,           9,
                                 IDC_BS_SUCHEN,       IDC_BS_INFO,        IDC_BS_EINFUEGEN, IDC_BS_AENDERN,
                                 IDC_BS_KOPIEREN,     IDC_BS_LOESCHEN,    IDC_BT_NAME_KNOPF, 0};
// Runs parallel to RaListenIds, in dialog units. The first two entries grow with the window, and
// the list must stay at index 1, because PlaetzeAnpassen derives its scale from that place. The
// last place has id 0 and therefore moves no control.
const TRect RaListenEinheiten[12] = {{5, 138, 281, 259},   {9, 143, 277, 254},   {292, 17, 344, 33},
                                     {292, 33, 344, 49},   {292, 94, 344, 110},  {292, 138, 344, 154},
                                     {292, 154, 344, 170}, {292, 170, 344, 186}, {292, 186, 344, 202},
                                     {292, 211, 344, 227}, {292, 227, 344, 243}, {292, 243, 344, 259}};

} // namespace

// --- the browser ---

DEFINE_RESPONSE_TABLE1(TRahmenBasisDialog, TDateiDialog)
    EV_COMMAND(IDC_BS_SUCHEN, CmSuchen),
    EV_COMMAND(IDC_BS_INFO, CmInfo),
    EV_COMMAND(CM_DB_INFO, CmInfo),
    EV_COMMAND(IDC_FR_HERSTELLER_AN, CmFilterHersteller),
    EV_COMMAND(IDC_BS_NAME_AN, CmFilterName),
    EV_COMMAND(IDC_FR_U_AN, CmFilterU),
    EV_EN_SETFOCUS(IDC_FR_HERSTELLER, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_NAME, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_FR_U_MIN, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_FR_U_MAX, EvFilterFokus),
    EV_EN_KILLFOCUS(IDC_FR_HERSTELLER, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_NAME, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_FR_U_MIN, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_FR_U_MAX, EvFilterFokusWeg),
    EV_COMMAND(IDC_BS_STANDARD, EvSortierung),
    EV_COMMAND(IDC_BS_ALPHABET, EvSortierung),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_SELCHANGE, AuswahlAktualisieren),
    EV_WM_MOUSEWHEEL,
END_RESPONSE_TABLE;

// The library is dereferenced here, so it must exist in the program state before the dialog is
// constructed.
TRahmenBasisDialog::TRahmenBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TBrowserGastgeber<TRahmenPolitik>(parent, resId, zustand, *zustand.Rahmen())
{
    for (int i = 0; i < 3; ++i) FilterAn[i] = new TCheckBox(this, RaFilterIds[i]);
    for (int i = 0; i < 4; ++i) FilterEdits[i] = new TEdit(this, RaEditIds[i], i < 2 ? 30 : 10);
    // Both limits of the range accept the same span, which matches the defaults 0.00 and 9.99.
    FilterEdits[2]->SetValidator(new TDoubleValidator(0, 9.99));
    FilterEdits[3]->SetValidator(new TDoubleValidator(0, 9.99));
    Standard = new TRadioButton(this, IDC_BS_STANDARD);
    Alphabet = new TRadioButton(this, IDC_BS_ALPHABET);
}

TRahmenBasisDialog::~TRahmenBasisDialog() = default;

void TRahmenBasisDialog::SetupWindow()
{
    // The base call comes first, since the lines below work on the windows of the controls.
    TDateiDialog::SetupWindow();
    GruppenboxenMerken(TRect(5, 0, 281, 18), TRect(5, 20, 281, 110), TRect(5, 111, 281, 130));
    for (TCheckBox* c : FilterAn) c->Uncheck();
    // With all filters unchecked the edits start locked and hold their defaults, the same state
    // FilterUmschalten restores when a filter is switched off.
    for (int i = 0; i < 4; ++i) {
        FilterEdits[i]->SetText(RaVorgabe[i]);
        FilterEdits[i]->EnableWindow(false);
    }
    Standard->SetCheck(BF_CHECKED);
    Alphabet->SetCheck(BF_UNCHECKED);
    BaumEinrichten(TRahmenPolitik::Spalten());
}

bool TRahmenBasisDialog::FilterPruefen(TRahmen* r) { return Browser.GruppePruefen(*r) && Kriterien.Pruefen(*r); }

void TRahmenBasisDialog::BaumFuellen()
{
    Browser.Alphabet = Alphabet->GetCheck() == BF_CHECKED;
    // The criteria are gathered once per fill, so the edits are not read again for each record.
    // Text is cut to 44 and 29 characters before the comparison form is made, and an emptied upper
    // limit reads as 0, not as 9.99.
    TRahmenPolitik::TKriterien k;
    k.Hersteller = FilterAn[0]->GetCheck() == BF_CHECKED;
    k.Name = FilterAn[1]->GetCheck() == BF_CHECKED;
    k.U = FilterAn[2]->GetCheck() == BF_CHECKED;
    k.HerstellerText = bibliothek_politik::Gross(FilterEdits[0]->GetCaption().substr(0, 44));
    k.NameText = bibliothek_politik::Gross(FilterEdits[1]->GetCaption().substr(0, 29));
    k.UMin = ZahlLesen(FilterEdits[2]);
    k.UMax = ZahlLesen(FilterEdits[3]);
    Kriterien = k;
    Browser.Fuellen([this](TRahmen& r) { return FilterPruefen(&r); });
}

void TRahmenBasisDialog::CmInfo()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEIN_RAHMEN, IDS_RAHMEN_INFO, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The loop runs over a copy, because the selection in Browser can change while a dialog is
    // open.
    const std::vector<TRahmen*> auswahl = Browser.Auswahl;
    for (TRahmen* r : auswahl) {
        TRahmenEingabeDialog d(this, IDD_RAHMENINFO, r, 1, nullptr);
        // Cancel ends the whole series: with three frames selected, cancelling the second keeps
        // the third from being shown.
        if (d.Execute() == IDCANCEL) break;
    }
}

// Switching a filter on only unlocks its edits, and the list stays as it is until a search.
// Switching it off restores the defaults and searches at once, so the list never keeps a
// restriction whose filter is off. Filter 2, for example, resets edits 2 and 3 to 0.00 and 9.99.
void TRahmenBasisDialog::FilterUmschalten(int filter)
{
    const bool an = FilterAn[filter]->GetCheck() == BF_CHECKED;
    for (int e : RaFilterEdit[filter]) {
        if (e < 0) continue;
        if (!an) FilterEdits[e]->SetText(RaVorgabe[e]);
        FilterEdits[e]->EnableWindow(an);
    }
    if (!an) CmSuchen();
}

void TRahmenBasisDialog::LayoutAnpassen(const TSize& groesse)
{
    // The ids must come in the order in which SetupWindow passed the rectangles: database, search,
    // sorting.
    GruppenboxenAnpassen(groesse, {IDC_FR_RAHMEN_DATENBANK, IDC_FR_RAHMEN_SUCHE, IDC_FR_RAHMEN_SORTIEREN});
}

// --- the library ---

DEFINE_RESPONSE_TABLE1(TFRahmenDialog, TRahmenBasisDialog)
EV_WM_SIZE, EV_COMMAND(IDHELP, CmHelp), EV_COMMAND(IDC_BS_EINFUEGEN, CmEinfuegen), EV_COMMAND(CM_DB_EINFUEGEN, CmEinfuegen),
    EV_COMMAND(IDC_BS_KOPIEREN, CmKopieren), EV_COMMAND(CM_DB_KOPIEREN, CmKopieren),
    EV_COMMAND(IDC_BS_AENDERN, CmAendern), EV_COMMAND(CM_DB_AENDERN, CmAendern),
    EV_COMMAND(IDC_BS_LOESCHEN, CmLoeschen), EV_COMMAND(CM_DB_LOESCHEN, CmLoeschen),
    EV_COMMAND(IDC_BT_NAME_KNOPF, CmName), EV_COMMAND(CM_DB_NAME, CmName),
    EV_COMMAND(IDC_BS_HERSTELLERDB, CmDatenbankWaehlen), EV_COMMAND(IDC_BS_ANWENDER, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_ALT, CmDatenbankWaehlen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DBLCLK, EvDoppelklick), EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_COMMAND_ENABLE(CM_DB_EINFUEGEN, CeBearbeiten), EV_COMMAND_ENABLE(CM_DB_AENDERN, CeBearbeiten),
    EV_COMMAND_ENABLE(CM_DB_LOESCHEN, CeBearbeiten), EV_COMMAND_ENABLE(CM_DB_NAME, CeBearbeiten), END_RESPONSE_TABLE;

// Number of living dialogs of this class, raised in the constructor and lowered in the destructor.
int TFRahmenDialog::Anzahl = 0;

TFRahmenDialog::TFRahmenDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TRahmenBasisDialog(parent, resId, zustand), Befehle(Browser, *this)
{
    for (int i = 0; i < 3; ++i) Datenbank[i] = new TRadioButton(this, RaDatenbankIds[i]);
    for (int i = 0; i < 4; ++i) Knoepfe[i] = new TButton(this, RaKnopfIds[i]);
    ++Anzahl;
    // The default of zeros tells BreitenSetzen that no widths are stored.
    SpaltenLesen("RahmenDateiWindowSp", "0,0,0", Spaltenbreiten.data(), 3);
}

TFRahmenDialog::~TFRahmenDialog() { --Anzahl; }

void TFRahmenDialog::SetupWindow()
{
    // Once the places are remembered, EvSize no longer returns early.
    PlaetzeMerken({std::begin(RaListenIds), std::end(RaListenIds)}, {std::begin(RaListenEinheiten), std::end(RaListenEinheiten)});
    TRahmenBasisDialog::SetupWindow();
    // Follows the base setup, which installs the columns these widths belong to.
    BreitenSetzen(*Baum(), Spaltenbreiten.data(), 3);
    // A database has to be chosen before the list is filled, because FilterPruefen compares each
    // record with it. The first one is shown at the start, so the editing buttons are disabled
    // below.
    for (int i = 0; i < 3; ++i) Datenbank[i]->SetCheck(i == 0 ? BF_CHECKED : BF_UNCHECKED);
    BaumFuellen();
    for (TButton* k : Knoepfe) k->EnableWindow(false);
}

// Turns the radio buttons into the 1-based number that the records carry in Schluessel.Datenbank:
// the second button gives 2. If none is checked, the first database counts as shown.
int TFRahmenDialog::GezeigteBibliothek() const
{
    for (int i = 0; i < 3; ++i)
        if (Datenbank[i]->GetCheck() == BF_CHECKED) return i + 1;
    return 1;
}

bool TFRahmenDialog::FilterPruefen(TRahmen* r)
{
    return r->Schluessel.Datenbank == GezeigteBibliothek() && TRahmenBasisDialog::FilterPruefen(r);
}

void TFRahmenDialog::CmDatenbankWaehlen()
{
    // Only database 2 can be edited. CeBearbeiten and EvDoppelklick apply the same condition to
    // the menu and the double click; copying is not among the restricted commands and stays
    // available from every database.
    const bool anwender = GezeigteBibliothek() == 2;
    for (TButton* k : Knoepfe) k->EnableWindow(anwender);
    BaumFuellen();
}

void TFRahmenDialog::EvDoppelklick()
{
    if (GezeigteBibliothek() == 2) CmAendern();
}

void TFRahmenDialog::CeBearbeiten(TCommandEnabler& ce) { ce.Enable(GezeigteBibliothek() == 2); }

void TFRahmenDialog::EvKontextmenue() { Kontextmenue(*Baum(), IDM_RAHMEN_BEARBEITEN); }

void TFRahmenDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1599); }

void TFRahmenDialog::CmEinfuegen()
{
    Befehle.Einfuegen();
    if (TWindow* liste = ChildWithId(IDC_BT_LISTE)) liste->SetFocus();
}

void TFRahmenDialog::CmKopieren()
{
    // The flag tells SatzBearbeiten which titles to show while the copy command runs, and it has
    // to be cleared afterwards so that a later insertion asks with its own texts.
    Kopie = true;
    Befehle.Kopieren();
    Kopie = false;
}

void TFRahmenDialog::CmAendern()
{
    if (!Browser.GenauEiner()) {
        // Changing needs exactly one selected frame; none or several lead to this message.
        BefehlsMeldung(Text(IDS_RA_GENAU_EINEN_AENDERN), IDS_RA_AENDERN, MB_OK | MB_ICONEXCLAMATION);
    } else if (Browser.AktSchluessel.Datenbank > 0) {
        // Unlike the info command, which passes 1 and no library, this call hands over the library
        // itself. The list is rebuilt only after OK.
        TRahmenEingabeDialog d(this, IDD_RAHMENINFO, Browser.Auswahl.front(), 0, Zustand.Rahmen());
        if (d.Execute() == IDOK) BaumFuellen();
    }
    if (TWindow* liste = ChildWithId(IDC_BT_LISTE)) liste->SetFocus();
}

int TFRahmenDialog::BefehlsMeldung(const std::string& text, UINT titel, UINT typ)
{
    return MessageBox(GetHandle(), text.c_str(), Text(titel).c_str(), typ);
}

bool TFRahmenDialog::SatzBearbeiten(TRahmen& satz)
{
    std::string name = bibliothek_politik::Feld(satz.Name);
    // On Cancel the record keeps its name, and the false result reports the refusal to the caller.
    if (!NamenDialog(Kopie ? IDS_RA_KOPIEREN_NACH : IDS_RA_NAME_EINGEBEN, Kopie ? IDS_RA_NAME : RaTextName, name))
        return false;
    image::SetField(satz.Name, name);
    return true;
}

bool TFRahmenDialog::PlatzPruefen(long bytes, UINT titel)
{
    // The space is checked in the folder of the library's third file name, not in the current
    // directory.
    const std::string datei = Zustand.Rahmen()->Dateinamen[2];
    return SpeicherplatzPruefen(std::filesystem::path(datei).parent_path().string(), bytes, Text(titel).c_str());
}

bool TFRahmenDialog::NameEingeben(std::string& name, UINT titel)
{
    return NamenDialog(titel, IDS_RA_NEUER_NAME, name);
}

void TFRahmenDialog::Eingefuegt(TRahmen& satz)
{
    // The new record goes straight into the input dialog; the list is refilled here only if that
    // ends with OK.
    TRahmenEingabeDialog d(this, IDD_RAHMENINFO, &satz, 0, Zustand.Rahmen());
    if (d.Execute() == IDOK) BaumFuellen();
}

bool TFRahmenDialog::CanClose()
{
    // Stored before the base class is asked, so widths and rectangle are written even if closing
    // is then refused. The second key is the one TDateiWindow reads for this kind of window, which
    // is how the next one opens at the same size.
    SpaltenSchreiben("RahmenDateiWindowSp", 3, "RahmenDateiWindow");
    return TDateiDialog::CanClose();
}

void TFRahmenDialog::EvSize(UINT, TSize& groesse)
{
    if (!PlaetzeGemerkt()) return; // not laid out yet
    LayoutAnpassen(groesse);
    // The reference extent is a list of 402 x 181 pixels. At that width a client 632 pixels wide
    // gives 632 + 8 - 540 = 100, so the list widens by 100 and the buttons move right by 100.
    PlaetzeAnpassen(groesse, 402, 181);
}
