/*
 * Builds and runs a modal property sheet of three pages, each working on a record its caller owns.
 * A page's constructor makes its controls in the field order of the record and then sets the
 * record as transfer buffer, so creation order and byte layout have to stay in step. The button
 * handlers change control texts and checks, which reach the records through the transfer on OK.
 * Numbers are parsed from the texts in two places: for the climate page's range question and for
 * handing the temperature set to a list of component types. Titles and messages come from the
 * program's string table, the dialog templates from dewpoint's module.
 */
#include "dewpoint/dialogs/KlimaDialoge.h"

#include "core/Zahltext.h"
#include "dewpoint/dialogs/KlimaIds.h"
#include "dewpoint/dialogs/TTauwasserDialog.h"
#include "dewpoint/glaser/DiagrammTexte.h"
#include "dewpoint/propsheet/TPropertyDialog.h"

#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"
#include "records/TTemperatur.h"

#include "toolbelt/TDoubleValidator.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "win/StringTable.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

// Has to match the char[32] fields of the records: a different limit would shift each field behind
// the edit in the transfer.
constexpr int kZahlLaenge = 32; // length limit of the edits with a validator
// Matches the char[50] comment fields in the same way.
constexpr int kKommentarLaenge = 50;

// The limits von and bis are enforced by the validator, not while the record is copied in.
TEdit* Zahlenfeld(TWindow* seite, int id, double von, double bis)
{
    auto* e = new TEdit(seite, id, kZahlLaenge);
    e->SetValidator(new TDoubleValidator(von, bis));
    return e;
}

// The first line of an edit, cut to `laenge` characters, read as a decimal number: a text
// that is no number counts as 0.
double Zahl(const TEdit& edit, int laenge)
{
    // Longer texts are cut to this buffer; the zero fill leaves an empty edit as "".
    char puffer[256] = {};
    edit.GetText(puffer, sizeof puffer);
    std::string text = puffer;
    // Without a line break find_first_of gives npos, and substr then keeps the whole text.
    text = text.substr(0, text.find_first_of("\r\n"));
    // Only longer texts are resized, because resize would pad a shorter one with zero bytes. With
    // laenge 20 a text of 25 characters loses its last five.
    if (static_cast<int>(text.size()) > laenge) text.resize(static_cast<size_t>(laenge));
    return zahltext::FuehrendeZahl(text.c_str());
}

// Loads a text with a null module handle, so from the program's own table and not from dewpoint's.
// laenge includes the terminator: 120 gives at most 119 characters.
std::string ProgrammText(UINT id, int laenge)
{
    std::string puffer(static_cast<size_t>(laenge), '\0');
    const int n = LoadString(nullptr, id, puffer.data(), laenge);
    // LoadString returns the length without the terminator, and 0 for a missing id, which becomes
    // an empty string.
    puffer.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return puffer;
}

void Hilfe(const std::string& datei, unsigned long kontext)
{
    static_cast<void>(WinHelp(datei, HELP_CONTEXT, kontext));
}

} // namespace

// ---- proof page

TKlimaNachweisDialog::TKlimaNachweisDialog(int resourceId, TModule* module, const char* helpFile,
                                           TKlimaNachweisStruct& record)
    : TPropertyPage(resourceId, module), HilfeDatei(helpFile ? helpFile : "")
{
    // The order of these six lines is the record's layout: radios at bytes 0, 2 and 4, the comment
    // at 6, the warnings at 56 and 58. The controls need no members, as nothing but the transfer
    // uses them.
    new TRadioButton(this, IDC_NACHWEIS_FUEHREN);
    new TRadioButton(this, IDC_NACHWEIS_ERFUELLT);
    new TRadioButton(this, IDC_NACHWEIS_NICHT_FUEHREN);
    new TEdit(this, IDC_NACHWEIS_KOMMENTAR, kKommentarLaenge);
    new TRadioButton(this, IDC_WARNUNG_05);
    new TRadioButton(this, IDC_WARNUNG_10);
    // The page works on the caller's record itself, so the record must outlive the page.
    SetTransferBuffer(&record);
}

TKlimaNachweisDialog::~TKlimaNachweisDialog() = default;

void TKlimaNachweisDialog::CallHelp() { Hilfe(HilfeDatei, 1105); }

// ---- climate page

// clang-format off
DEFINE_RESPONSE_TABLE1(TBauteilKlimaDatenDialog, TPropertyPage)
    EV_COMMAND(IDC_DIN_STANDARD, HandleBauteilKlimaStandardButton),
    EV_COMMAND(IDC_OBERFL_EINGEBEN, HandleRadioButton),
    EV_COMMAND(IDC_OBERFL_BERECHNEN, HandleRadioButton),
END_RESPONSE_TABLE;
// clang-format on

TBauteilKlimaDatenDialog::TBauteilKlimaDatenDialog(int resourceId, TModule* module, const char* helpFile,
                                                   TBauteilKlimaDatenStruct& record, int kind, int subKind)
    : TPropertyPage(resourceId, module), HilfeDatei(helpFile ? helpFile : ""), Art(kind), Unterart(subKind)
{
    struct TFeld
    {
        int id;
        double von, bis;
    };
    // Table order is both the record's field order and the index order of Klima. The validators'
    // limits are wider than the range about which CanClose asks: -25 is accepted after a question,
    // -45 is refused.
    static constexpr std::array<TFeld, 10> felder{{{IDC_TAU_TEMP_INNEN, -40, 100},
                                                   {IDC_TAU_TEMP_AUSSEN, -40, 100},
                                                   {IDC_TAU_FEUCHTE_INNEN, 0, 100},
                                                   {IDC_TAU_FEUCHTE_AUSSEN, 0, 100},
                                                   {IDC_TAU_DAUER, 0, 8760},
                                                   {IDC_VERD_TEMP_INNEN, -40, 100},
                                                   {IDC_VERD_TEMP_AUSSEN, -40, 100},
                                                   {IDC_VERD_FEUCHTE_INNEN, 0, 100},
                                                   {IDC_VERD_FEUCHTE_AUSSEN, 0, 100},
                                                   {IDC_VERD_DAUER, 0, 8760}}};
    // HandleBauteilKlimaStandardButton and CanClose use fixed indices into Klima, so a reordered
    // table must be followed there.
    for (size_t i = 0; i < felder.size(); ++i) Klima[i] = Zahlenfeld(this, felder[i].id, felder[i].von, felder[i].bis);
    // The ten edits fill bytes 0 to 319; the radios follow from 320 in the order Weber, Schild,
    // Eingeben, Berechnen.
    Weber = new TRadioButton(this, IDC_ECK_WEBER);
    Schild = new TRadioButton(this, IDC_ECK_SCHILD);
    Eingeben = new TRadioButton(this, IDC_OBERFL_EINGEBEN);
    Berechnen = new TRadioButton(this, IDC_OBERFL_BERECHNEN);
    OberflTemp = Zahlenfeld(this, IDC_OBERFL_TEMP, -40, 100);
    TauwasserVerdunstung = new TCheckBox(this, IDC_TAUWASSER_VERDUNSTUNG);
    Kommentar = new TEdit(this, IDC_KLIMA_KOMMENTAR, kKommentarLaenge);
    // A push button takes no part in the transfer: the record ends with the comment, 362 + 50 =
    // 412 bytes.
    new TButton(this, IDC_DIN_STANDARD);
    SetTransferBuffer(&record);
}

TBauteilKlimaDatenDialog::~TBauteilKlimaDatenDialog() = default;

void TBauteilKlimaDatenDialog::SetupWindow()
{
    // Has to come first: HandleRadioButton reads the radio button, which shows the record's state
    // only after the base class has set up the window.
    TPropertyPage::SetupWindow();
    HandleRadioButton();
}

// Reads the state of Eingeben instead of asking which button was pressed, so both radio commands
// and direct calls can share it.
void TBauteilKlimaDatenDialog::HandleRadioButton() { OberflTemp->EnableWindow(Eingeben->GetCheck() == BF_CHECKED); }

// Overwrites the climate fields, the surface temperature and the comment in the controls; the
// corner formula stays as chosen.
void TBauteilKlimaDatenDialog::HandleBauteilKlimaStandardButton()
{
    // Edits 105, 106, 107, 108, 113, 114, 115, 116, 109, 110 in the order they were made.
    static constexpr const char* din[10] = {"20", "-10", "50", "80", "1440", "12", "12", "70", "70", "2160"};
    for (TEdit* e : Klima) e->Clear();
    OberflTemp->Clear();
    for (size_t i = 0; i < 10; ++i) Klima[i]->SetText(din[i]);
    // Both roof kinds get 20 whatever their sub-kind; a ceiling gets 20 only with outside air
    // above it, and 12 otherwise, like the remaining kinds.
    const bool dach = Art == BauteilartSteildach || Art == BauteilartFlachdach ||
                      (Art == BauteilartDecke && Unterart == DeckeNachObenAussenluft);
    OberflTemp->SetText(dach ? "20" : "12");
    TauwasserVerdunstung->Uncheck();
    Eingeben->Check();
    Berechnen->Uncheck();
    // Setting the checks from code brings no radio command, so the edit is enabled by this call.
    HandleRadioButton();
    Kommentar->SetText(ProgrammText(IDS_DIN_RANDBEDINGUNGEN, 120).c_str());
}

bool TBauteilKlimaDatenDialog::CanClose()
{
    // Indices 0 and 1 are the thaw temperatures, 5 and 6 those of the evaporation period.
    // Humidities and durations are left out, since 50 or 1440 would lie outside the range.
    const TEdit* geprueft[] = {Klima[0], Klima[1], Klima[5], Klima[6], OberflTemp};
    bool ausserhalb = false;
    for (const TEdit* e : geprueft) {
        const double t = Zahl(*e, kZahlLaenge);
        // The limits themselves pass: 30 raises no question, 30.5 does. A text that is no number
        // reads as 0 and is left to the validators.
        if (t < -20 || t > 30) {
            ausserhalb = true;
            break;
        }
    }
    if (ausserhalb) {
        const std::string titel = ProgrammText(IDS_KLIMA_WARNUNG, 120), text = ProgrammText(IDS_KLIMA_BEREICH, 500);
        // Cancel keeps the page open before any validator is asked. OK merely goes on: 150 is
        // still refused by the edit's limit of 100.
        if (MessageBox(text.c_str(), titel.c_str(), MB_ICONQUESTION | MB_OKCANCEL) == IDCANCEL) return false;
    }
    return TPropertyPage::CanClose();
}

void TBauteilKlimaDatenDialog::CallHelp() { Hilfe(HilfeDatei, 1105); }

// ---- temperature page

// clang-format off
DEFINE_RESPONSE_TABLE1(TTemperaturDialog, TPropertyPage)
    EV_COMMAND(IDC_TEMP_STANDARD, HandleStandardButton),
    EV_COMMAND(IDC_FUER_ALLE, HandleUebernehmenButton),
END_RESPONSE_TABLE;
// clang-format on

TTemperaturDialog::TTemperaturDialog(int resourceId, TModule* module, const char* helpFile, TTemperaturStruct& record,
                                     bool applyToAll, TISListImp<TRBauteil>* bauteile)
    : TPropertyPage(resourceId, module), HilfeDatei(helpFile ? helpFile : ""), FuerAlle(applyToAll), Bauteile(bauteile)
{
    // Field order of the record, six texts of 32 bytes; HandleStandardButton and
    // HandleUebernehmenButton index Felder by it.
    static constexpr int ids[6] = {IDC_WINTER_INNEN,  IDC_WINTER_AUSSEN,    IDC_SOMMER_INNEN,
                                   IDC_SOMMER_AUSSEN, IDC_OBERFLAECHE_HELL, IDC_OBERFLAECHE_DUNKEL};
    for (size_t i = 0; i < 6; ++i) Felder[i] = Zahlenfeld(this, ids[i], -50, 100);
    new TButton(this, IDC_TEMP_STANDARD);
    new TButton(this, IDC_FUER_ALLE);
    SetTransferBuffer(&record);
}

TTemperaturDialog::~TTemperaturDialog() = default;

void TTemperaturDialog::SetupWindow()
{
    TPropertyPage::SetupWindow();
    // The flag acts only here, by disabling the button; HandleUebernehmenButton does not test it
    // again.
    if (!FuerAlle)
        if (TWindow* knopf = ChildWithId(IDC_FUER_ALLE)) knopf->EnableWindow(false);
}

void TTemperaturDialog::HandleStandardButton()
{
    static constexpr const char* werte[6] = {"20", "-10", "20", "12", "25", "65"};
    for (size_t i = 0; i < 6; ++i) Felder[i]->SetText(werte[i]);
}

void TTemperaturDialog::HandleUebernehmenButton()
{
    // A text its validator refuses would reach every component type as a number it never
    // was: it is reported in its edit and nothing changes.
    for (TEdit* e : Felder)
        if (!e->IsValid(true)) return;
    const std::string titel = ProgrammText(IDS_TEMPERATUR_UEBERNEHMEN, 120),
                      text = ProgrammText(IDS_TEMPERATUR_ALLE, 500);
    if (MessageBox(text.c_str(), titel.c_str(), MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    // Without a list the question has been asked, but a Yes changes nothing.
    if (!Bauteile) return;

    // Starts from the defaults, so the value that has no edit on this page keeps its default
    // instead of the component's former one.
    TTemperatur t;
    t.TInnenWinter = Zahl(*Felder[0], 20);
    t.TAussenWinter = Zahl(*Felder[1], 20);
    t.TInnenSommer = Zahl(*Felder[2], 20);
    t.TAussenSommer = Zahl(*Felder[3], 20);
    t.TOberflaecheHell = Zahl(*Felder[4], 20);
    t.TOberflaecheDunkel = Zahl(*Felder[5], 20);
    for (unsigned i = 0; i < Bauteile->GetItemsInContainer(); ++i) {
        TRBauteil& b = *(*Bauteile)[i];
        // Stored before the loop over the sections, which computes their profiles from
        // b.Temperaturen.
        b.Temperaturen = t;
        for (unsigned k = 0; k < b.Bereiche.GetItemsInContainer(); ++k)
            b.Bereiche[k]->TemperaturVerlauf(b.Temperaturen, b.Rsi, b.Rse, b.Umkehrdach);
    }
}

void TTemperaturDialog::CallHelp() { Hilfe(HilfeDatei, 1165); }

// ---- the sheet

int KlimaDialogAusfuehren(TWindow* parent, const char* helpFile, TKlimaNachweisStruct& nachweis,
                          TBauteilKlimaDatenStruct& klima, TTemperaturStruct& temperatur, int kind, int subKind,
                          bool applyToAll, TISListImp<TRBauteil>* bauteile)
{
    TModule& modul = DewpointModul();
    TPropertyDialog sheet(parent, IDD_KLIMA, Tab::SingleHeight, &modul);
    const std::pair<int, UINT> glyphen[] = {
        {IDOK, IDB_GLYPHE_OK}, {IDCANCEL, IDB_GLYPHE_ABBRUCH}, {IDHELP, IDB_GLYPHE_HILFE}};
    for (const auto& [id, bild] : glyphen) (new TGlyphButton(&sheet, id))->SetGlyph(bild, &modul);
    // The order of the Add calls is the order of the tabs: proof 0, climate 1, temperature 2.
    sheet.Add(ProgrammText(IDS_KLIMA_NACHWEIS, 120).c_str(),
              new TKlimaNachweisDialog(IDD_KLIMA_NACHWEIS, &modul, helpFile, nachweis));
    sheet.Add(ProgrammText(IDS_KLIMA_BEDINGUNGEN, 120).c_str(),
              new TBauteilKlimaDatenDialog(IDD_KLIMA_DATEN, &modul, helpFile, klima, kind, subKind));
    sheet.Add(ProgrammText(IDS_KLIMA_VERLAUF, 120).c_str(),
              new TTemperaturDialog(IDD_KLIMA_TEMPERATUR, &modul, helpFile, temperatur, applyToAll, bauteile));
    return sheet.Execute();
}
