/*
 * Shows the window types in a list narrowed by criteria and runs the commands that change the user
 * file. BaumFuellen copies the controls into Kriterien and lets Browser ask the virtual
 * FilterPruefen about the records; the commands then work on Browser.Auswahl. TFensterDialog hands
 * insert, copy, delete and rename to Befehle, which gets its answers through the overridden host
 * methods, and Befehl tells SatzBearbeiten which command is running. Records are changed through
 * one editor connection shared by all dialogs, which may be null. The library's radio buttons have
 * to be set before the list is filled.
 */
#include "bibliothek/TFensterDialog.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TFensterInfoDialog.h"
#include "programm/BibliothekIds.h"
#include "programm/TFensterEditorAnbindung.h"

#include "programm/Bauteilblaetter.h"
#include "programm/Datenblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/TMDI.h"
#include "toolbelt/TDoubleValidator.h"
#include "toolbelt/TQVRIntValidator.h"
#include "win/MessageBox.h"

#include <filesystem>
#include <iterator>

namespace {

// Borrowed, not owned: nothing here deletes it. Its users test it for null, so with no editor set
// CmAendern opens nothing and CanClose has no editor to ask.
TFensterEditorAnbindung* FsEditorAnbindung = nullptr;

constexpr UINT FsTextName = 7076, FsTextFenstername = 7279;
constexpr int FsFilterIds[5] = {IDC_FR_HERSTELLER_AN, IDC_BS_NAME_AN, IDC_FR_U_AN, IDC_VG_G_AN, IDC_FS_KLASSE_AN};
constexpr int FsEditIds[6] = {IDC_FR_HERSTELLER, IDC_BS_NAME, IDC_FR_U_MIN, IDC_FR_U_MAX, IDC_VG_G_MAX, IDC_FS_KLASSE_MAX};
// Row is the criterion, entries are indices into FsEditIds, and -1 marks an unused second place.
// Criterion 2 (U) therefore owns edits 2 and 3, criterion 3 (g) only edit 4.
constexpr int FsFilterEdit[5][2] = {{0, -1}, {1, -1}, {2, 3}, {4, -1}, {5, -1}};
// In the order of FsEditIds: the texts the edits start with and fall back to when their criterion
// is switched off.
const char* const FsVorgabe[6] = {"", "", "0.00", "9.99", "1.00", "2"};
// The position is the library code that GezeigteBibliothek returns and that the records carry in
// Schluessel.Datenbank, so the order must not change.
constexpr int FsDatenbankIds[4] = {IDC_BS_DIN, IDC_BS_HERSTELLERDB, IDC_BS_ANWENDER, IDC_BS_ALT};
constexpr int FsKnopfIds[4] = {IDC_BS_EINFUEGEN, IDC_BS_AENDERN, IDC_BS_LOESCHEN, IDC_BT_NAME_KNOPF};
// The list's frame, the list and the buttons in the order they take the places below.
constexpr int FsListenIds[12] = {IDC_FR_RAHMEN_LISTE, IDC_BT_LISTE,    IDOK,           9,
                                 IDC_BS_SUCHEN,       IDC_BS_INFO,     IDC_BS_EINFUEGEN, IDC_BS_AENDERN,
                                 IDC_BS_KOPIEREN,     IDC_BS_LOESCHEN, IDC_BT_NAME_KNOPF, IDC_VG_AUSGABE};
// Entry i is the place of control FsListenIds[i]. The two tables are handed over together, so a
// control added to one needs its rectangle at the same position in the other.
const TRect FsListenEinheiten[12] = {{5, 138, 281, 259},   {9, 143, 277, 254},   {292, 17, 344, 33},
                                     {292, 33, 344, 49},   {292, 94, 344, 110},  {292, 138, 344, 154},
                                     {292, 154, 344, 170}, {292, 170, 344, 186}, {292, 186, 344, 202},
                                     {292, 211, 344, 227}, {292, 227, 344, 243}, {292, 243, 344, 259}};

} // namespace

// Returns the connection that was set before, so that a caller can put it back later. Passing null
// disconnects the editor.
TFensterEditorAnbindung* SetFensterEditorAnbindung(TFensterEditorAnbindung* anbindung)
{
    TFensterEditorAnbindung* vorher = FsEditorAnbindung;
    FsEditorAnbindung = anbindung;
    return vorher;
}

TFensterEditorAnbindung* FensterEditorAnbindung() { return FsEditorAnbindung; }

// --- the browser ---

DEFINE_RESPONSE_TABLE1(TFensterBasisDialog, TDateiDialog)
    EV_COMMAND(IDC_BS_SUCHEN, CmSuchen),
    EV_COMMAND(IDC_BS_INFO, CmInfo),
    EV_COMMAND(IDC_FR_HERSTELLER_AN, CmFilterHersteller),
    EV_COMMAND(IDC_BS_NAME_AN, CmFilterName),
    EV_COMMAND(IDC_FR_U_AN, CmFilterU),
    EV_COMMAND(IDC_VG_G_AN, CmFilterG),
    EV_COMMAND(IDC_FS_KLASSE_AN, CmFilterFugen),
    EV_EN_SETFOCUS(IDC_FR_HERSTELLER, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BS_NAME, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_FR_U_MIN, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_FR_U_MAX, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_VG_G_MAX, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_FS_KLASSE_MAX, EvFilterFokus),
    EV_EN_KILLFOCUS(IDC_FR_HERSTELLER, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BS_NAME, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_FR_U_MIN, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_FR_U_MAX, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_VG_G_MAX, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_FS_KLASSE_MAX, EvFilterFokusWeg),
    EV_COMMAND(IDC_BS_STANDARD, EvSortierung),
    EV_COMMAND(IDC_BS_ALPHABET, EvSortierung),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_SELCHANGE, AuswahlAktualisieren),
    EV_COMMAND(CM_BAUTEILDATEN, CmDatenblatt),
    EV_COMMAND_ENABLE(CM_BAUTEILDATEN, CeDatenblatt),
    EV_WM_MOUSEWHEEL,
END_RESPONSE_TABLE;

// zustand.Fenster() is dereferenced for the base class, so the window library must exist before
// the dialog is constructed.
TFensterBasisDialog::TFensterBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TBrowserGastgeber<TFensterPolitik>(parent, resId, zustand, *zustand.Fenster())
{
    for (int i = 0; i < 5; ++i) FilterAn[i] = new TCheckBox(this, FsFilterIds[i]);
    for (int i = 0; i < 6; ++i) FilterEdits[i] = new TEdit(this, FsEditIds[i], i < 2 ? 30 : 10);
    // The limits include the defaults of FsVorgabe: 9.99 and 1.00 are the top of their ranges, and
    // class 2 lies within 0 to 9.
    FilterEdits[2]->SetValidator(new TDoubleValidator(0, 9.99));
    FilterEdits[3]->SetValidator(new TDoubleValidator(0, 9.99));
    FilterEdits[4]->SetValidator(new TDoubleValidator(0, 1));
    FilterEdits[5]->SetValidator(new TQVRIntValidator(0, 9));
    Standard = new TRadioButton(this, IDC_BS_STANDARD);
    Alphabet = new TRadioButton(this, IDC_BS_ALPHABET);
}

void TFensterBasisDialog::SetupWindow()
{
    // Comes first because the controls have no windows until the base class has set up the dialog;
    // the calls below need them.
    TDateiDialog::SetupWindow();
    GruppenboxenMerken(TRect(5, 0, 281, 18), TRect(5, 20, 281, 110), TRect(5, 111, 281, 130));
    // The same state that FilterUmschalten leaves for an unticked criterion: default text, edit
    // disabled.
    for (TCheckBox* c : FilterAn) c->Uncheck();
    for (int i = 0; i < 6; ++i) {
        FilterEdits[i]->SetText(FsVorgabe[i]);
        FilterEdits[i]->EnableWindow(false);
    }
    Standard->SetCheck(BF_CHECKED);
    Alphabet->SetCheck(BF_UNCHECKED);
    // Sets up the columns but doesn't fill the list. The derived dialogs first choose a library
    // and then call BaumFuellen themselves.
    BaumEinrichten(TFensterPolitik::Spalten());
}

// Derived dialogs override this to test the library first and then call it for the group and the
// criteria.
bool TFensterBasisDialog::FilterPruefen(TRFenster* f) { return Browser.GruppePruefen(*f) && Kriterien.Pruefen(*f); }

void TFensterBasisDialog::BaumFuellen()
{
    // Must be set before Fuellen below, as the sort order is not passed along with the call.
    Browser.Alphabet = Alphabet->GetCheck() == BF_CHECKED;
    TFensterPolitik::TKriterien k;
    k.Hersteller = FilterAn[0]->GetCheck() == BF_CHECKED;
    k.Name = FilterAn[1]->GetCheck() == BF_CHECKED;
    k.U = FilterAn[2]->GetCheck() == BF_CHECKED;
    k.G = FilterAn[3]->GetCheck() == BF_CHECKED;
    k.Klasse = FilterAn[4]->GetCheck() == BF_CHECKED;
    // Cut to 44 and 29 characters before conversion; a shorter or empty text passes through substr
    // whole.
    k.HerstellerText = bibliothek_politik::Gross(FilterEdits[0]->GetCaption().substr(0, 44));
    k.NameText = bibliothek_politik::Gross(FilterEdits[1]->GetCaption().substr(0, 29));
    // The numbers are read even if their box is unticked. The disabled edits then hold the
    // defaults, 0.00 and 9.99 for U, and the flags above record that the criterion is off.
    k.UMin = ZahlLesen(FilterEdits[2]);
    k.UMax = ZahlLesen(FilterEdits[3]);
    k.GMax = ZahlLesen(FilterEdits[4]);
    k.KlasseMax = ZahlLesen(FilterEdits[5]);
    // Has to be stored before Fuellen, since FilterPruefen reads Kriterien during the walk. The
    // call in the lambda is virtual, so the library test of the derived dialog takes part.
    Kriterien = k;
    Browser.Fuellen([this](TRFenster& f) { return FilterPruefen(&f); });
}

void TFensterBasisDialog::CmInfo()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEIN_FENSTER, IDS_FENSTER_INFO, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A copy, so that the loop stays valid even if the browser's selection changes while a dialog
    // is running.
    const std::vector<TRFenster*> auswahl = Browser.Auswahl;
    for (TRFenster* f : auswahl) {
        // The 1 makes the sheet read-only. IDOK moves on to the next selected type, IDCANCEL
        // leaves the rest unshown.
        TFensterInfoDialog d(this, IDD_FENSTERINFO, f, 1);
        if (d.Execute() == IDCANCEL) break;
    }
}

void TFensterBasisDialog::CmDatenblatt()
{
    TMDIClient* client = BlattClient();
    // Without a client there is nowhere to put the sheet, so the command ends without a message,
    // before the selection is looked at.
    if (!client) return;
    if (!Browser.GenauEiner()) {
        Meldung(GetHandle(), IDS_FS_GENAU_EINEN_ANZEIGEN, IDS_DATENBLATT_ANZEIGEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    FensterDatenblattZeigen(*client, Zustand, *Browser.Auswahl.front());
}

void TFensterBasisDialog::CeDatenblatt(TCommandEnabler& ce)
{
    ce.Enable(BlattClient() && Datenblaetter().Vorhanden(BlattBauteil));
}

// Unticking criterion 2 puts 0.00 and 9.99 back into edits 2 and 3, disables both and refills the
// list. Ticking it only enables them.
void TFensterBasisDialog::FilterUmschalten(int filter)
{
    const bool an = FilterAn[filter]->GetCheck() == BF_CHECKED;
    for (int e : FsFilterEdit[filter]) {
        if (e < 0) continue;
        if (!an) FilterEdits[e]->SetText(FsVorgabe[e]);
        FilterEdits[e]->EnableWindow(an);
    }
    // After ticking, the list stays as it is until the user has entered a value and starts the
    // search.
    if (!an) CmSuchen();
}

void TFensterBasisDialog::LayoutAnpassen(const TSize& groesse)
{
    GruppenboxenAnpassen(groesse, {IDC_FR_RAHMEN_DATENBANK, IDC_FR_RAHMEN_SUCHE, IDC_FR_RAHMEN_SORTIEREN});
}

// --- the library ---

DEFINE_RESPONSE_TABLE1(TFensterDialog, TFensterBasisDialog)
EV_WM_SIZE, EV_COMMAND(IDHELP, CmHelp), EV_COMMAND(IDC_BS_EINFUEGEN, CmEinfuegen), EV_COMMAND(CM_DB_EINFUEGEN, CmEinfuegen),
    EV_COMMAND(IDC_BS_KOPIEREN, CmKopieren), EV_COMMAND(CM_DB_KOPIEREN, CmKopieren),
    EV_COMMAND(IDC_BS_AENDERN, CmAendern), EV_COMMAND(CM_DB_AENDERN, CmAendern),
    EV_COMMAND(IDC_BS_LOESCHEN, CmLoeschen), EV_COMMAND(CM_DB_LOESCHEN, CmLoeschen),
    EV_COMMAND(IDC_BT_NAME_KNOPF, CmName), EV_COMMAND(CM_DB_NAME, CmName), EV_COMMAND(CM_DB_INFO, CmInfo),
    EV_COMMAND(IDC_BS_DIN, CmDatenbankWaehlen), EV_COMMAND(IDC_BS_HERSTELLERDB, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_ANWENDER, CmDatenbankWaehlen), EV_COMMAND(IDC_BS_ALT, CmDatenbankWaehlen),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DBLCLK, EvDoppelklick), EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_COMMAND_ENABLE(CM_DB_EINFUEGEN, CeBearbeiten), EV_COMMAND_ENABLE(CM_DB_AENDERN, CeBearbeiten),
    EV_COMMAND_ENABLE(CM_DB_LOESCHEN, CeBearbeiten), EV_COMMAND_ENABLE(CM_DB_NAME, CeBearbeiten),
    EV_COMMAND(CM_DB_DATENBLATT, CmDatenblatt), EV_COMMAND_ENABLE(CM_DB_DATENBLATT, CeDatenblatt),
    EV_COMMAND(IDC_VG_AUSGABE, CmAusgabe), END_RESPONSE_TABLE;

// Counts the living library dialogs: the constructor raises it and the destructor lowers it, and
// Offen() depends on the two staying paired.
int TFensterDialog::Anzahl = 0;

TFensterDialog::TFensterDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TFensterBasisDialog(parent, resId, zustand), Befehle(Browser, *this)
{
    for (int i = 0; i < 4; ++i) Datenbank[i] = new TRadioButton(this, FsDatenbankIds[i]);
    for (int i = 0; i < 4; ++i) Knoepfe[i] = new TButton(this, FsKnopfIds[i]);
    ++Anzahl;
    // The default text holds one width for each of the six columns; the count has to agree here,
    // in SetupWindow and in CanClose.
    SpaltenLesen("FensterDateiWindowSp", "0,0,0,0,0,0", Spaltenbreiten.data(), 6);
}

TFensterDialog::~TFensterDialog() { --Anzahl; }

void TFensterDialog::SetupWindow()
{
    // Until the places are remembered, EvSize returns at once.
    PlaetzeMerken({std::begin(FsListenIds), std::end(FsListenIds)},
                  {std::begin(FsListenEinheiten), std::end(FsListenEinheiten)});
    TFensterBasisDialog::SetupWindow();
    // Needs the columns that the base class has just set up.
    BreitenSetzen(*Baum(), Spaltenbreiten.data(), 6);
    // Starts with code 1, the maker file. This has to precede BaumFuellen, because FilterPruefen
    // compares each record with the checked button.
    for (int i = 0; i < 4; ++i) Datenbank[i]->SetCheck(i == 1 ? BF_CHECKED : BF_UNCHECKED);
    BaumFuellen();
    // Matches the start in the maker file: CmDatenbankWaehlen enables these buttons only for code
    // 2.
    for (TButton* k : Knoepfe) k->EnableWindow(false);
    // The print-out is a sheet of the main window's client.
    if (TWindow* ausgabe = ChildWithId(IDC_VG_AUSGABE))
        ausgabe->EnableWindow(BlattClient() && Datenblaetter().Vorhanden(BlattFensterAusgabe));
}

int TFensterDialog::GezeigteBibliothek() const
{
    for (int i = 0; i < 4; ++i)
        if (Datenbank[i]->GetCheck() == BF_CHECKED) return i;
    return 0;
}

bool TFensterDialog::FilterPruefen(TRFenster* f)
{
    // With the user file shown, only records with Datenbank 2 reach the criteria; for the others
    // the base test is skipped.
    return f->Schluessel.Datenbank == GezeigteBibliothek() && TFensterBasisDialog::FilterPruefen(f);
}

void TFensterDialog::CmDatenbankWaehlen()
{
    // Only the user file (code 2) can be edited. CeBearbeiten applies the same test to the menu
    // commands, so the two must be changed together.
    const bool anwender = GezeigteBibliothek() == 2;
    for (TButton* k : Knoepfe) k->EnableWindow(anwender);
    BaumFuellen();
}

void TFensterDialog::EvDoppelklick()
{
    // In the other libraries a double click does nothing, as their records are not to be changed.
    if (GezeigteBibliothek() == 2) CmAendern();
}

void TFensterDialog::EvKontextmenue() { Kontextmenue(*Baum(), IDM_FENSTER_BEARBEITEN); }

void TFensterDialog::CeBearbeiten(TCommandEnabler& ce) { ce.Enable(GezeigteBibliothek() == 2); }

void TFensterDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1118); }

void TFensterDialog::CmEinfuegen()
{
    // SatzBearbeiten receives only the record, so this is how it learns which name prompt to show.
    // It is reset afterwards so that no later call sees a stale command.
    Befehl = TBefehl::Einfuegen;
    Befehle.Einfuegen();
    Befehl = TBefehl::Keiner;
    if (TWindow* liste = ChildWithId(IDC_BT_LISTE)) liste->SetFocus();
}

void TFensterDialog::CmKopieren()
{
    Befehl = TBefehl::Kopieren;
    Befehle.Kopieren();
    Befehl = TBefehl::Keiner;
}

void TFensterDialog::CmAendern()
{
    // The editor takes a single record, so none or several selected types lead to a message
    // instead. A current key with a negative library code opens nothing.
    if (!Browser.GenauEiner()) {
        BefehlsMeldung(Text(IDS_FS_GENAU_EINEN_AENDERN), TFensterPolitik::Texte.AendernTitel, MB_OK | MB_ICONEXCLAMATION);
    } else if (Browser.AktSchluessel.Datenbank >= 0) {
        if (TFensterEditorAnbindung* editor = FensterEditorAnbindung())
            editor->Oeffnen(*this, Zustand, *Browser.Auswahl.front());
    }
    if (TWindow* liste = ChildWithId(IDC_BT_LISTE)) liste->SetFocus();
}

int TFensterDialog::BefehlsMeldung(const std::string& text, UINT titel, UINT typ)
{
    return MessageBox(GetHandle(), text.c_str(), Text(titel).c_str(), typ);
}

// Asks for the name, offering the one already in the record. Cancelling returns false before
// anything is written, so the record stays as it was.
bool TFensterDialog::SatzBearbeiten(TRFenster& satz)
{
    std::string name = bibliothek_politik::Feld(satz.Name);
    const bool kopie = Befehl == TBefehl::Kopieren;
    if (!NamenDialog(kopie ? IDS_FS_KOPIEREN_NACH : IDS_FS_NAME_EINGEBEN, kopie ? FsTextFenstername : FsTextName, name))
        return false;
    image::SetField(satz.Name, name);
    // A new window type is designated by its name; a copy keeps its source's designation.
    if (!kopie) image::SetField(satz.Bezeichnung, name);
    return true;
}

bool TFensterDialog::PlatzPruefen(long bytes, UINT titel)
{
    // Index 2 is the user file, the one the commands write to. The space is checked for the folder
    // that holds it.
    const std::string datei = Zustand.Fenster()->Dateinamen[2];
    return SpeicherplatzPruefen(std::filesystem::path(datei).parent_path().string(), bytes, Text(titel).c_str());
}

bool TFensterDialog::NameEingeben(std::string& name, UINT titel) { return NamenDialog(titel, IDS_FS_NEUER_NAME, name); }

void TFensterDialog::CmAusgabe()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEIN_FENSTER, IDS_FS_AUSGEBEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TMDIClient* client = BlattClient();
    if (!client) return;
    // A contiguous copy whose data() is handed on. The lambda refers to it and to titel by
    // reference, so it may run only while this method is active.
    std::vector<TRFenster*> liste = Browser.Auswahl;
    const std::string titel = Text(IDS_BAUTEIL_DATENBANK_TITEL);
    AusgabeblattZeigen(Fensterverzeichnis().BibliothekFensterblaetter, [&] {
        return Datenblaetter().FensterAusgabe(client, titel.c_str(), BlattFensterAusgabe, BlattOption(),
                                              static_cast<int>(liste.size()), liste.data());
    });
}

// Takes down what may still show the given records. The output sheet goes as a whole, even if only
// one of its types is affected; then the sheets of each record are closed and its editor is told
// to discard it.
void TFensterDialog::FensterDerSaetzeSchliessen(const std::vector<TRFenster*>& saetze)
{
    BlattSchliessen(Fensterverzeichnis().BibliothekFensterblaetter);
    for (const TRFenster* s : saetze) FensterblaetterSchliessen(s);
    if (TFensterEditorAnbindung* editor = FensterEditorAnbindung())
        for (const TRFenster* s : saetze) editor->Verwerfen(*s);
}

// A newly inserted type goes straight into the editor, since the insert itself has asked only for
// its name.
void TFensterDialog::Eingefuegt(TRFenster& satz)
{
    if (TFensterEditorAnbindung* editor = FensterEditorAnbindung()) editor->Oeffnen(*this, Zustand, satz);
}

bool TFensterDialog::CanClose()
{
    // The widths are stored first, and so also when the closing is refused below.
    SpaltenSchreiben("FensterDateiWindowSp", 6, "FensterDateiWindow");
    if (!TDateiDialog::CanClose()) return false;
    FensterblaetterSchliessen(nullptr);
    // An editor can refuse, which keeps the library open. The data sheets are closed by then,
    // while the output sheet closes only after the editors have agreed.
    if (TFensterEditorAnbindung* editor = FensterEditorAnbindung(); editor && !editor->AlleSchliessen()) return false;
    BlattSchliessen(Fensterverzeichnis().BibliothekFensterblaetter);
    return true;
}

void TFensterDialog::EvSize(UINT, TSize& groesse)
{
    if (!PlaetzeGemerkt()) return; // not laid out yet
    LayoutAnpassen(groesse);
    PlaetzeAnpassen(groesse, 402, 181);
}
