/*
 * Browses the glazing library: a base dialog with search filters and sorting, and on top of it the
 * library dialog that edits records. Any change of filter or library ends in BaumFuellen, which
 * gathers the criteria from the controls and lets the browser ask the virtual FilterPruefen about
 * its records. The library dialog narrows that test to one library and opens the editing controls
 * for library 2 only. Insert and copy run through Befehle, which is given this dialog for
 * messages, names and checks. List widths are read in the constructor and stored in CanClose.
 */
#include "bibliothek/TVerglasungDialog.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TVerglasungEingabeDialog.h"
#include "programm/BibliothekIds.h"

#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "toolbelt/TDoubleValidator.h"
#include "win/MessageBox.h"

#include <filesystem>
#include <iterator>

namespace {

constexpr UINT VgTextName = 7076;
// The position is the filter number, used alike for FilterAn, VgFilterEdit and the argument of
// FilterUmschalten.
constexpr int VgFilterIds[4] = {IDC_FR_HERSTELLER_AN, IDC_BS_NAME_AN, IDC_FR_U_AN, IDC_VG_G_AN};
constexpr int VgEditIds[5] = {IDC_FR_HERSTELLER, IDC_BS_NAME, IDC_FR_U_MIN, IDC_FR_U_MAX, IDC_VG_G_MAX};
// The edits that belong to each filter, as positions in VgEditIds, with -1 for none. Filter 2 has
// two of them, edits 2 and 3, for the lower and upper U limit.
constexpr int VgFilterEdit[4][2] = {{0, -1}, {1, -1}, {2, 3}, {4, -1}};
// In the order of VgEditIds. The numbers are the ends of the ranges the validators accept, so a
// numeric filter starts at its widest.
const char* const VgVorgabe[5] = {"", "", "0.00", "9.99", "1.00"};
constexpr int VgDatenbankIds[3] = {IDC_BS_HERSTELLERDB, IDC_BS_ANWENDER, IDC_BS_ALT};
// The buttons that are enabled for library 2 only. The copy button is not among them, so changing
// the library leaves it as it is.
constexpr int VgKnopfIds[4] = {IDC_BS_EINFUEGEN, IDC_BS_AENDERN, IDC_BS_LOESCHEN, IDC_BT_NAME_KNOPF};
// The list's frame, the list and the buttons in the order they take the places below.
constexpr int VgListenIds[12] = {IDC_FR_RAHMEN_LISTE, IDC_BT_LISTE,    IDOK,           9,
                                 IDC_BS_SUCHEN,       IDC_BS_INFO,     IDC_BS_EINFUEGEN, IDC_BS_AENDERN,
                                 IDC_BS_KOPIEREN,     IDC_BS_LOESCHEN, IDC_BT_NAME_KNOPF, IDC_VG_AUSGABE};
// Rectangle i is the place of control i in VgListenIds, so both arrays must be changed together.
// The list, number 1, lies inside its frame, number 0.
const TRect VgListenEinheiten[12] = {{5, 138, 281, 259},   {9, 143, 277, 254},   {292, 17, 344, 33},
                                     {292, 33, 344, 49},   {292, 94, 344, 110},  {292, 138, 344, 154},
                                     {292, 154, 344, 170}, {292, 170, 344, 186}, {292, 186, 344, 202},
                                     {292, 211, 344, 227}, {292, 227, 344, 243}, {292, 243, 344, 259}};

} // namespace

// --- the browser ---

DEFINE_RESPONSE_TABLE1(TVerglasungBasisDialog, TDateiDialog)
    EV_COMMAND(IDC_BS_SUCHEN, CmSuchen),
    EV_COMMAND(IDC_BS_INFO, CmInfo),
    EV_COMMAND(CM_DB_INFO, CmInfo),
    EV_COMMAND(IDC_FR_HERSTELLER_AN, CmFilterHersteller),
    EV_COMMAND(IDC_BS_NAME_AN, CmFilterName),
    EV_COMMAND(IDC_FR_U_AN, CmFilterU),
    EV_COMMAND(IDC_VG_G_AN, CmFilterG),
    EV_EN_SETFOCUS(IDC_FR_HERSTELLER, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_NAME, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_FR_U_MIN, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_FR_U_MAX, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_VG_G_MAX, EvFilterFokus),
    EV_EN_KILLFOCUS(IDC_FR_HERSTELLER, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_NAME, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_FR_U_MIN, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_FR_U_MAX, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_VG_G_MAX, EvFilterFokusWeg),
    EV_COMMAND(IDC_BS_STANDARD, EvSortierung),
    EV_COMMAND(IDC_BS_ALPHABET, EvSortierung),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_SELCHANGE, AuswahlAktualisieren),
    EV_WM_MOUSEWHEEL,
END_RESPONSE_TABLE;

// The glazing library is dereferenced here, so the program state must already hold one when the
// dialog is built.
TVerglasungBasisDialog::TVerglasungBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TBrowserGastgeber<TVerglasungPolitik>(parent, resId, zustand, *zustand.Verglasungen())
{
    for (int i = 0; i < 4; ++i) FilterAn[i] = new TCheckBox(this, VgFilterIds[i]);
    for (int i = 0; i < 5; ++i) FilterEdits[i] = new TEdit(this, VgEditIds[i], i < 2 ? 30 : 10);
    FilterEdits[2]->SetValidator(new TDoubleValidator(0, 9.99));
    FilterEdits[3]->SetValidator(new TDoubleValidator(0, 9.99));
    FilterEdits[4]->SetValidator(new TDoubleValidator(0, 1));
    Standard = new TRadioButton(this, IDC_BS_STANDARD);
    Alphabet = new TRadioButton(this, IDC_BS_ALPHABET);
}

void TVerglasungBasisDialog::SetupWindow()
{
    TDateiDialog::SetupWindow();
    // The boxes for database, search and sorting, in the order in which LayoutAnpassen names their
    // ids.
    GruppenboxenMerken(TRect(5, 0, 281, 18), TRect(5, 20, 281, 110), TRect(5, 111, 281, 130));
    for (TCheckBox* c : FilterAn) c->Uncheck();
    for (int i = 0; i < 5; ++i) {
        FilterEdits[i]->SetText(VgVorgabe[i]);
        FilterEdits[i]->EnableWindow(false);
    }
    Standard->SetCheck(BF_CHECKED);
    Alphabet->SetCheck(BF_UNCHECKED);
    // Only the columns are set up. Filling is left to the derived dialogs, whose filters depend on
    // radio buttons that they set after this call.
    BaumEinrichten(TVerglasungPolitik::Spalten());
}

bool TVerglasungBasisDialog::FilterPruefen(TVerglasung* v) { return Browser.GruppePruefen(*v) && Kriterien.Pruefen(*v); }

void TVerglasungBasisDialog::BaumFuellen()
{
    // The sort order is passed on before Fuellen, which builds the list.
    Browser.Alphabet = Alphabet->GetCheck() == BF_CHECKED;
    TVerglasungPolitik::TKriterien k;
    k.Hersteller = FilterAn[0]->GetCheck() == BF_CHECKED;
    k.Name = FilterAn[1]->GetCheck() == BF_CHECKED;
    k.U = FilterAn[2]->GetCheck() == BF_CHECKED;
    k.G = FilterAn[3]->GetCheck() == BF_CHECKED;
    k.HerstellerText = bibliothek_politik::Gross(FilterEdits[0]->GetCaption().substr(0, 44));
    k.NameText = bibliothek_politik::Gross(FilterEdits[1]->GetCaption().substr(0, 29));
    k.UMin = ZahlLesen(FilterEdits[2]);
    k.UMax = ZahlLesen(FilterEdits[3]);
    k.GMax = ZahlLesen(FilterEdits[4]);
    // The criteria are replaced as a whole before the list is filled, because FilterPruefen reads
    // them for the records it is asked about.
    Kriterien = k;
    // The call goes through the virtual FilterPruefen, so the library test of a derived dialog
    // takes part without a BaumFuellen of its own.
    Browser.Fuellen([this](TVerglasung& v) { return FilterPruefen(&v); });
}

void TVerglasungBasisDialog::CmInfo()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEINE_VERGLASUNG, IDS_VERGLASUNG_INFO, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The loop runs over a copy, so a change to Browser.Auswahl while one of the dialogs is open
    // cannot disturb it.
    const std::vector<TVerglasung*> auswahl = Browser.Auswahl;
    for (TVerglasung* v : auswahl) {
        // Mode 1 without a library: the record is only shown. Cancel ends the series, any other
        // result goes on to the next selected record.
        TVerglasungEingabeDialog d(this, IDD_VERGLASUNGINFO, v, 1, nullptr);
        if (d.Execute() == IDCANCEL) break;
    }
}

// Switching a filter off puts its default texts back, locks its edits and searches again, so the
// list loses the restriction at once. Switching it on only unlocks the edits; the list waits for
// the user's search. For filter 2, switching off restores 0.00 and 9.99.
void TVerglasungBasisDialog::FilterUmschalten(int filter)
{
    const bool an = FilterAn[filter]->GetCheck() == BF_CHECKED;
    for (int e : VgFilterEdit[filter]) {
        if (e < 0) continue;
        if (!an) FilterEdits[e]->SetText(VgVorgabe[e]);
        FilterEdits[e]->EnableWindow(an);
    }
    if (!an) CmSuchen();
}

void TVerglasungBasisDialog::LayoutAnpassen(const TSize& groesse)
{
    GruppenboxenAnpassen(groesse, {IDC_FR_RAHMEN_DATENBANK, IDC_FR_RAHMEN_SUCHE, IDC_FR_RAHMEN_SORTIEREN});
}

// --- the library ---

DEFINE_RESPONSE_TABLE1(TVerglasungDialog, TVerglasungBasisDialog)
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

// Counts the living library dialogs: the constructor raises it, the destructor lowers it.
int TVerglasungDialog::Anzahl = 0;

// Befehle is built with the browser, which the base class has already constructed at this point,
// and with this dialog as its partner.
TVerglasungDialog::TVerglasungDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TVerglasungBasisDialog(parent, resId, zustand), Befehle(Browser, *this)
{
    for (int i = 0; i < 3; ++i) Datenbank[i] = new TRadioButton(this, VgDatenbankIds[i]);
    for (int i = 0; i < 4; ++i) Knoepfe[i] = new TButton(this, VgKnopfIds[i]);
    ++Anzahl;
    // Only read here; SetupWindow applies the widths once the base has set up the list's columns.
    // Key and column count must match those in CanClose.
    SpaltenLesen("VerglasungDateiWindowSp", "0,0,0,0", Spaltenbreiten.data(), 4);
}

TVerglasungDialog::~TVerglasungDialog() { --Anzahl; }

void TVerglasungDialog::SetupWindow()
{
    PlaetzeMerken({std::begin(VgListenIds), std::end(VgListenIds)},
                  {std::begin(VgListenEinheiten), std::end(VgListenEinheiten)});
    TVerglasungBasisDialog::SetupWindow();
    BreitenSetzen(*Baum(), Spaltenbreiten.data(), 4);
    // The first library is chosen before BaumFuellen, since FilterPruefen asks the buttons which
    // library is shown.
    for (int i = 0; i < 3; ++i) Datenbank[i]->SetCheck(i == 0 ? BF_CHECKED : BF_UNCHECKED);
    BaumFuellen();
    if (TWindow* ausgabe = ChildWithId(IDC_VG_AUSGABE)) ausgabe->ShowWindow(SW_HIDE);
    // Fits the starting choice: library 1 is shown, and these buttons serve library 2.
    for (TButton* k : Knoepfe) k->EnableWindow(false);
}

int TVerglasungDialog::GezeigteBibliothek() const
{
    for (int i = 0; i < 3; ++i)
        if (Datenbank[i]->GetCheck() == BF_CHECKED) return i + 1;
    // With no button checked the first library counts as shown, so the result stays within 1 to 3.
    return 1;
}

bool TVerglasungDialog::FilterPruefen(TVerglasung* v)
{
    // The library is compared first, so the search criteria are tested only on records of the
    // library shown.
    return v->Schluessel.Datenbank == GezeigteBibliothek() && TVerglasungBasisDialog::FilterPruefen(v);
}

// Buttons and list change together, so the editing buttons never stay enabled over another
// library's records. Double click and popup items follow the same rule in EvDoppelklick and
// CeBearbeiten.
void TVerglasungDialog::CmDatenbankWaehlen()
{
    const bool anwender = GezeigteBibliothek() == 2;
    for (TButton* k : Knoepfe) k->EnableWindow(anwender);
    BaumFuellen();
}

void TVerglasungDialog::EvDoppelklick()
{
    if (GezeigteBibliothek() == 2) CmAendern();
}

void TVerglasungDialog::CeBearbeiten(TCommandEnabler& ce) { ce.Enable(GezeigteBibliothek() == 2); }

void TVerglasungDialog::EvKontextmenue() { Kontextmenue(*Baum(), IDM_RAHMEN_BEARBEITEN); }

void TVerglasungDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1597); }

void TVerglasungDialog::CmEinfuegen()
{
    Befehle.Einfuegen();
    if (TWindow* liste = ChildWithId(IDC_BT_LISTE)) liste->SetFocus();
}

void TVerglasungDialog::CmKopieren()
{
    // SatzBearbeiten picks the copy texts for its name dialog by this flag. It must be cleared
    // afterwards, or the next insertion would ask for its name with the title for copying.
    Kopie = true;
    Befehle.Kopieren();
    Kopie = false;
}

void TVerglasungDialog::CmAendern()
{
    if (!Browser.GenauEiner()) {
        BefehlsMeldung(Text(IDS_VG_GENAU_EINEN_AENDERN), IDS_VG_AENDERN, MB_OK | MB_ICONEXCLAMATION);
    } else if (Browser.AktSchluessel.Datenbank > 0) {
        // Mode 0 with the library passed along, so OK in the dialog can save. The list is then
        // rebuilt, because changed values may alter the order or no longer pass the filters.
        TVerglasungEingabeDialog d(this, IDD_VERGLASUNGINFO, Browser.Auswahl.front(), 0, Zustand.Verglasungen());
        if (d.Execute() == IDOK) BaumFuellen();
    }
    // The focus returns to the list after the message and after the dialog alike.
    if (TWindow* liste = ChildWithId(IDC_BT_LISTE)) liste->SetFocus();
}

int TVerglasungDialog::BefehlsMeldung(const std::string& text, UINT titel, UINT typ)
{
    return MessageBox(GetHandle(), text.c_str(), Text(titel).c_str(), typ);
}

bool TVerglasungDialog::SatzBearbeiten(TVerglasung& satz)
{
    // The name is edited in a local copy and goes into the record only when the name dialog is
    // confirmed; on false the record is unchanged.
    std::string name = bibliothek_politik::Feld(satz.Name);
    if (!NamenDialog(Kopie ? IDS_VG_KOPIEREN_NACH : IDS_VG_NAME_EINGEBEN, Kopie ? IDS_VG_NAME : VgTextName, name))
        return false;
    image::SetField(satz.Name, name);
    return true;
}

bool TVerglasungDialog::PlatzPruefen(long bytes, UINT titel)
{
    // Space is checked for the folder that holds the file named at index 2, hence the parent path.
    const std::string datei = Zustand.Verglasungen()->Dateinamen[2];
    return SpeicherplatzPruefen(std::filesystem::path(datei).parent_path().string(), bytes, Text(titel).c_str());
}

bool TVerglasungDialog::NameEingeben(std::string& name, UINT titel) { return NamenDialog(titel, IDS_VG_NEUER_NAME, name); }

// Opens the new record for editing straight away. Cancel skips the refill here, OK rebuilds the
// list with the entered values.
void TVerglasungDialog::Eingefuegt(TVerglasung& satz)
{
    TVerglasungEingabeDialog d(this, IDD_VERGLASUNGINFO, &satz, 0, Zustand.Verglasungen());
    if (d.Execute() == IDOK) BaumFuellen();
}

bool TVerglasungDialog::CanClose()
{
    SpaltenSchreiben("VerglasungDateiWindowSp", 4, "VerglasungDateiWindow");
    return TDateiDialog::CanClose();
}

void TVerglasungDialog::EvSize(UINT, TSize& groesse)
{
    // A size message can arrive before SetupWindow has recorded the controls' places, and there is
    // nothing to scale from until then.
    if (!PlaetzeGemerkt()) return; // not laid out yet
    LayoutAnpassen(groesse);
    PlaetzeAnpassen(groesse, 402, 181);
}
