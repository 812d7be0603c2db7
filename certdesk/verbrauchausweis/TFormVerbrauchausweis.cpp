/*
 * Runs the modal form in which the data of an energy certificate are edited, and moves them
 * between the caller's record and the controls. StartVerbrauchausweis creates the window, has
 * Einlesen copy the record in and shows the form; Laden keeps calculating handlers quiet
 * meanwhile. A calculation first calls FormularAuslesen so that the record mirrors the controls,
 * then works on the record and writes results back into the grid rows named by Zeilenindex.
 * Preview, print, pdf and export receive the record with callbacks into the form. A confirmed
 * close copies the controls back one last time.
 */
#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"

#include "certdesk/dialoge/TFormHeizwertDialog.h"
#include "certdesk/energieausweis/EnergieausweisDruck.h"
#include "certdesk/energiekosten/EnergiekostenDialoge.h"
#include "certdesk/start/Certdesk.h"
#include "certdesk/start/CertdeskIds.h"
#include "certdesk/start/Eingabepruefung.h"
#include "certdesk/verbrauchausweis/Agenturexport.h"
#include "certdesk/verbrauchausweis/Klimafaktoren.h"
#include "certdesk/verbrauchausweis/Klimafaktortext.h"
#include "certdesk/verbrauchausweis/VerbrauchausweisIds.h"
#include "certdesk/verbrauchausweis/Verbrauchsrechnung.h"

#include "core/ByteImage.h"
#include "core/Zahltext.h"
#include "owl/BandedTableView.h"
#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "owl/TModule.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QDate>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

// StartVerbrauchausweis sets this while its form lives and puts it back to null on the way out.
TFormVerbrauchausweis* FormVerbrauchausweis = nullptr;

namespace verbrauchausweis_form {

constexpr int FormVerbrauchausweisId = 7200; // resources/certdesk/verbrauchausweis.rc
constexpr unsigned long HilfeKontext = 1608;
constexpr int Traeger = 21;      // carrier ids 0..20 in the slot lists
constexpr int AlleTraeger = 22;  // ids 0..21 in the record's carrier table
// Einheiten, WWArten and Sonderzonen are also the lengths of the runs of string ids that Fuellen
// loads, so they have to agree with the resource strings. Varianten is the number of variant slots
// that Einlesen scans and that guards each access to VA_N.
constexpr int Einheiten = 6, WWArten = 6, Sonderzonen = 18, Varianten = 30;
// The most rows the buttons let the period grids and the recommendation grid hold.
// FormularAuslesen writes the same limits as plain 10 and 20, so a change has to reach those
// places and the record's arrays too.
constexpr int Perioden = 10, Empfehlungen = 20;
constexpr int JahreHeizung = 3, JahreStrom = 4; // an empty table proposes a start so many years back
constexpr double WWAnteilUebernahme = 18;       // [%] of each quantity taken over from the consultant report
// Upper limits for the range check in EditOnExit; the larger one applies to EA_N, EA_Wohnfl and
// EV_e.
constexpr double Flaechenmax = 1000000, Nutzflaechenmax = 100000000; // [m2], [m2] and [m3]

// The position of an entry is what the record stores in CBAnlass, so entries must not change
// places; a reordered list would give stored certificates another occasion.
const char* const Anlaesse[] = {"Neubau", "Vermietung / Verkauf", "Modernisierung (\xC4nderung / Erweiterung)",
                                "Sonstiges (freiwillig)"};
// One more entry stands before the last here, so "Sonstiges (freiwillig)" has index 4 in this list
// and index 3 in Anlaesse. The two selections are therefore kept in separate record fields.
const char* const AnlaesseNW[] = {"Neubau", "Vermietung / Verkauf", "Modernisierung (\xC4nderung / Erweiterung)",
                                  "Aushang bei \xF6" "ffentlichen Geb\xE4uden", "Sonstiges (freiwillig)"};
// The shares written into a slot's edit by its hot-water mode; mode 3 takes the user's value.
const char* const WWAnteile[] = {"18.00", "50.00", "5.00", nullptr, "100.00", "0.00"};

// A line of the information list. The calorific value is text because several entries are ranges
// such as 9.5 - 10.28; SetupWindow copies the rows into ListViewInfo, and the form calculates
// nothing from them.
struct TInfoZeile {
    const char *Traeger, *Abk, *Einheit, *Heizwert;
};
const TInfoZeile InfoHeizwerte[] = {
    {"Heiz\xF6l leicht", "l", "Liter", "10.5"},
    {"Heiz\xF6l schwer", "kg", "Kilogramm", "10.9"},
    {"Heiz\xF6l extraleicht", "l", "Liter", "10.0"},
    {"Heiz\xF6l extraleicht", "kg", "Kilogramm", "11.83"},
    {"Erdgas", "m\xB3", "Kubikmeter", "9.5 - 10.28"},
    {"Erdgas", "kg", "Kilogramm", "13.9"},
    {"Stadtgas", "m\xB3", "Kubikmeter", "4.4 - 5.6"},
    {"Fl\xFCssiggas", "kg", "Kilogramm", "12.8"},
    {"Ethin", "kg", "Kilogramm", "13.4"},
    {"Ethan", "kg", "Kilogramm", "13.0"},
    {"Propan", "kg", "Kilogramm", "12.8"},
    {"Butan", "kg", "Kilogramm", "12.8"},
    {"Steinkohle", "kg", "Kilogramm", "7 - 9"},
    {"Steinkohle-Briketts", "kg", "Kilogramm", "8.3 - 9.0"},
    {"Rohbraunkohle", "kg", "Kilogramm", "4.7"},
    {"Braunkohle-Briketts", "kg", "Kilogramm", "5.3 - 5.6"},
    {"Koks", "kg", "Kilogramm", "7.5 - 8.2"},
    {"Holz (weich)", "rm", "Raummeter", "1300 - 1500"},
    {"Holz (mittelhart)", "rm", "Raummeter", "1500 - 1900"},
    {"Holz (hart)", "rm", "Raummeter", "1900 - 2400"},
    {"Holz-Briketts", "kg", "Kilogramm", "4.6"},
    {"Holz-Hackschnitzel", "Srm", "Sch\xFCttraummeter", "650 - 850"},
    {"Holz-Pellets", "kg", "Kilogramm", "4.9 - 5.0"},
    {"Feuchtes Holz (60% Wassergehalt)", "kg", "Kilogramm", "0.5 - 0.9"},
    {"Trockenes Holz (20% Wassergehalt)", "kg", "Kilogramm", "2.2 - 3.6"},
    {"Tanne (bezogen auf Trockengewicht)", "kg", "Kilogramm", "4.5"},
    {"Tanne (wasserfrei)", "kg", "Kilogramm", "5.3"},
    {"Laubholz: Ahorn", "rm", "Raummeter", "1675"},
    {"Laubholz: Birke", "rm", "Raummeter", "1810"},
    {"Laubholz: Buche", "rm", "Raummeter", "1850"},
    {"Laubholz: Eiche", "rm", "Raummeter", "1890"},
    {"Laubholz: Erle", "rm", "Raummeter", "1400"},
    {"Laubholz: Esche", "rm", "Raummeter", "1870"},
    {"Laubholz: Pappel", "rm", "Raummeter", "1110"},
    {"Laubholz: Robinie", "rm", "Raummeter", "2040"},
    {"Laubholz: Weide", "rm", "Raummeter", "1440"},
};

// A number edit shows its value with the digits it needs, at least two decimals, so that a value
// shown and confirmed untouched is read back bit for bit (a stored 12,345 is not rounded).
std::string Zahl(double v) { return zahltext::Noetig(v, 2); }
// A figure the form computes from other fields shows (and stores) two decimals.
std::string Gerechnet(double v) { return zahltext::Format("%3.2lf", v); }
// For the two comparison values: the whole number the field shows is also what FormularAuslesen
// reads back.
std::string Ganz(double v) { return zahltext::Format("%1.0lf", v); }
double Wert(const TEdit* e) { return zahltext::FuehrendeZahl(e->GetCaption()); }

// A_N as its field shows it: taken over from a proof that computed none, nothing (the number
// edit takes no fill text), never a 0 or -1 as if it were an area.
std::string Nutzflaechentext(const TVerbrauchausweisDaten& d, bool gerechnet = false)
{
    // Kind 2 is the certificate from consumption alone, source 3 the take-over from the proof.
    // Writing the test as a negated comparison also catches a value that is no number, for which
    // A_N > 0 is false.
    if (d.RGEnergieausweis == 2 && d.A_NQuelle == 3 && !(d.A_N > 0)) return {};
    return gerechnet ? Gerechnet(d.A_N) : Zahl(d.A_N);
}

// The record keeps its texts in fixed char arrays. strnlen stops at the end of the array, so a
// text that fills the field without a terminating zero is still read correctly, where strlen would
// run on into the next field.
template <size_t N> std::string Feld(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }
template <size_t N> void Text(TEdit* e, const char (&f)[N]) { e->SetCaption(Feld(f).c_str()); }
// The array is passed by reference, so its length is part of the type and reaches SetField
// together with the field.
template <size_t N> void Zurueck(char (&f)[N], const TEdit* e) { image::SetField(f, e->GetCaption()); }

void Haken(TCheckBox* b, uint8_t an) { b->SetCheck(an ? BF_CHECKED : BF_UNCHECKED); }
// Only a full check mark counts as 1; an undetermined box reads as 0.
uint8_t Haken(const TCheckBox* b) { return b->GetCheck() == BF_CHECKED ? 1 : 0; }

// Tests the half-open range 0 to anzahl - 1. The index -1 of an empty selection fails, which is
// why the result of GetSelIndex can be passed in directly.
bool Gueltig(int index, int anzahl) { return index >= 0 && index < anzahl; }

// A choice of the record into a list: an index outside the list clears it.
void Auswahl(TComboBox* c, int index) { c->SetSelIndex(Gueltig(index, c->GetCount()) ? index : -1); }

// A variant of the record into its list: one the list does not hold (deleted in the project
// after it was chosen) is named as such while no other is chosen.
void VarianteWaehlen(TComboBox* c, int index)
{
    Auswahl(c, index);
    // The notice shows only while nothing is selected. The empty text in the other case removes a
    // notice that an earlier call may have left behind.
    c->SetCueBanner(c->GetSelIndex() < 0 ? "Variante gel\xF6scht" : "");
}

// Loads consecutive string ids, so entry i is the text of erste + i and the list index equals the
// code stored in the record. A new entry in the middle of the resource strings would shift the
// stored codes.
void Fuellen(TComboBox* c, UINT erste, int anzahl)
{
    c->ClearList();
    for (int i = 0; i < anzahl; ++i) c->AddString(CertdeskText(erste + static_cast<UINT>(i)).c_str());
}

// The fields of a text of the reference tables, split at its first `teile` - 1 separators.
std::vector<std::string> Felder(const std::string& text, int teile)
{
    std::vector<std::string> f;
    std::string rest = text;
    // Splits at most teile - 1 times: with teile = 3 the text a;b;c;d gives a, b and c;d, so a
    // separator in the last field stays text. A text with fewer separators gives fewer fields.
    for (int i = 0; i + 1 < teile; ++i) {
        const size_t p = rest.find(';');
        if (p == std::string::npos) break;
        f.push_back(rest.substr(0, p));
        rest = rest.substr(p + 1);
    }
    f.push_back(rest);
    return f;
}

TDatum Datum(const TDatePicker* p)
{
    uint16_t j = 0, m = 0, t = 0;
    p->GetDate(j, m, t);
    return {j, m, t};
}

// The slot 1..4 of a control of the four slots; slot 1 for any other sender.
template <class T> int SlotVon(const TWindow& sender, T* const (&liste)[4])
{
    // The sender is found by its address, so the names of the controls play no part. The fallback
    // keeps k - 1, which the callers use as an array index, within 0 to 3.
    for (int k = 0; k < 4; ++k)
        if (liste[k] == &sender) return k + 1;
    return 1;
}

TDatum Heute()
{
    const QDate h = QDate::currentDate();
    return {h.year(), h.month(), h.day()};
}

void Datum(TBandedTableView& g, int r, int c, const TDatum& d) { g.SetDate(r, c, d.Jahr, d.Monat, d.Tag); }

// The first day of period `i` of a date block (year, month, day, end year, month, day).
template <class T, size_t N> TDatum Von(const T (&feld)[6][N], int i) { return {feld[0][i], feld[1][i], feld[2][i]}; }
// Rows 3 to 5 of the block hold year, month and day of the end; the second index is the period.
// Von reads rows 0 to 2 in the same way.
template <class T, size_t N> TDatum Bis(const T (&feld)[6][N], int i) { return {feld[3][i], feld[4][i], feld[5][i]}; }

void Melden(HWND owner, UINT text, UINT titel, UINT art)
{
    MessageBox(owner, CertdeskText(text).c_str(), CertdeskText(titel).c_str(), art);
}

void Setzen(TDatePicker* p, const TDatum& d)
{
    // A date that does not exist in the calendar leaves the picker as it is.
    if (IstKalendertag(d))
        p->SetDate(static_cast<uint16_t>(d.Jahr), static_cast<uint16_t>(d.Monat), static_cast<uint16_t>(d.Tag));
}

} // namespace verbrauchausweis_form

using namespace verbrauchausweis_form;

// Creates the control on the template entry with the suffix VA and registers it under the plain
// name, which is the one OnClick, OnChange and SetHint use below. The plain name and the template
// name therefore have to differ by exactly this suffix.
template <class T> T* TFormVerbrauchausweis::Mach(const char* name)
{
    T* c = new T(this, TemplateId(std::string(name) + "VA"));
    Name(name, c);
    return c;
}

// Looks a control up by its template name with the suffix. KarteikartenEinstellen asks by the
// plain name instead and so depends on SetupWindow having registered the pages under it.
template <class T> T* TFormVerbrauchausweis::Seite(const char* name) const
{
    return Control<T>(std::string(name) + "VA");
}

TFormVerbrauchausweis::TFormVerbrauchausweis(TWindow* parent)
    : TForm(parent, FormVerbrauchausweisId, &CertdeskModul())
{
    BitBtnFertig = Mach<TButton>("BitBtnFertig");
    BitBtnvexa = Mach<TButton>("BitBtnvexa");
    BitBtnPreview = Mach<TButton>("BitBtnPreview");
    BitBtnPrint = Mach<TButton>("BitBtnPrint");
    BitBtnpdf = Mach<TButton>("BitBtnpdf");
    BitBtnHelp = Mach<TButton>("BitBtnHelp");
    RGEnergieausweis = Mach<TRadioGroup>("RGEnergieausweis");
    RGTyp = Mach<TRadioGroup>("RGTyp");
    Label109 = Mach<TLinkLabel>("Label109");
    Label110 = Mach<TLinkLabel>("Label110");
    CBSeite1 = Mach<TCheckBox>("CBSeite1");
    CBSeite2 = Mach<TCheckBox>("CBSeite2");
    CBSeite3 = Mach<TCheckBox>("CBSeite3");
    CBSeite4 = Mach<TCheckBox>("CBSeite4");
    CBAushang = Mach<TCheckBox>("CBAushang");
    CBEmpfehlungen = Mach<TCheckBox>("CBEmpfehlungen");
    CBVerbrauchserfassung = Mach<TCheckBox>("CBVerbrauchserfassung");
    CBEigentuemer = Mach<TCheckBox>("CBEigentuemer");
    CBHinweis = Mach<TCheckBox>("CBHinweis");
    CBHinweis2 = Mach<TCheckBox>("CBHinweis2");
    CBUnterschriftdatei = Mach<TCheckBox>("CBUnterschriftdatei");
    CBVarianteBestand = Mach<TComboBox>("CBVarianteBestand");
    CBVarianteMod1 = Mach<TComboBox>("CBVarianteMod1");
    CBVarianteMod2 = Mach<TComboBox>("CBVarianteMod2");
    CheckBoxVariante1 = Mach<TCheckBox>("CheckBoxVariante1");
    CheckBoxVariante2 = Mach<TCheckBox>("CheckBoxVariante2");

    DateTimeAusstell = Mach<TDatePicker>("DateTimeAusstell");
    DateTimeGueltig = Mach<TDatePicker>("DateTimeGueltig");
    CBAktDatum = Mach<TCheckBox>("CBAktDatum");
    CBDatum = Mach<TCheckBox>("CBDatum");
    // Edits need a text length, for which Mach has no parameter; apart from that this does the
    // same.
    const auto edit = [this](const char* name, UINT laenge) {
        TEdit* e = new TEdit(this, TemplateId(std::string(name) + "VA"), laenge);
        Name(name, e);
        return e;
    };
    const auto maske = [this](const char* name, UINT laenge, const char* maske, bool muster) {
        auto* e = new TMaskEdit(this, TemplateId(std::string(name) + "VA"), laenge);
        Name(name, e);
        // muster chooses between two ways of limiting the entry: a regular expression, or an edit
        // mask with a placeholder for each position.
        if (muster) e->SetPattern(maske);
        else e->SetEditMask(maske);
        return e;
    };
    constexpr UINT Text128 = 128, Jahr = 5, Zahlfeld = 21;
    // Every field of a number's length is a number edit with the decimal comma.
    const auto zahl = [&edit](const char* name, UINT laenge) {
        TEdit* e = edit(name, laenge);
        ZahlEdit(e);
        return e;
    };
    EAdresse = edit("EAdresse", Text128);
    cxMaskEditPLZ = maske("cxMaskEditPLZ", Text128, "00000;1;_", false);
    EOrt = edit("EOrt", Text128);
    EGebaeudeteil = edit("EGebaeudeteil", Text128);
    EGebaeudetyp = edit("EGebaeudetyp", Text128);
    cxMaskEditBaujahrGebaeude = maske("cxMaskEditBaujahrGebaeude", Jahr, "0000;1;_", false);
    EBaujahrGebaeude = edit("EBaujahrGebaeude", Text128);
    cxMaskEditBaujahrAnlagentechnik = maske("cxMaskEditBaujahrAnlagentechnik", Jahr, "0000;1;_", false);
    EBaujahrAnlagentechnik = edit("EBaujahrAnlagentechnik", Text128);
    EAnzahlWohnungen = edit("EAnzahlWohnungen", Text128);
    CBTatsWohnflaeche = Mach<TCheckBox>("CBTatsWohnflaeche");
    EditTatsWohnflaeche = zahl("EditTatsWohnflaeche", Zahlfeld);
    CBAnlass = Mach<TComboBox>("CBAnlass");
    CBKuehlung = Mach<TCheckBox>("CBKuehlung");
    cxMaskEditBaujahrGebaeudeNW = maske("cxMaskEditBaujahrGebaeudeNW", Jahr, "0000;1;_", false);
    EBaujahrGebaeudeNW = edit("EBaujahrGebaeudeNW", Text128);
    cxMaskEditBaujahrWaermeErzeugerNW = maske("cxMaskEditBaujahrWaermeErzeugerNW", Jahr, "0000;1;_", false);
    EBaujahrWaermeErzeugerNW = edit("EBaujahrWaermeErzeugerNW", Text128);
    // A regular expression instead of the mask of the other year fields: it accepts four digits or
    // nothing at all, so the field may stay empty.
    cxMaskEditBaujahrKlimaNW = maske("cxMaskEditBaujahrKlimaNW", Jahr, "(\\d{4})?", true);
    EBaujahrKlimaNW = edit("EBaujahrKlimaNW", Text128);
    CBAnlassNW = Mach<TComboBox>("CBAnlassNW");
    CBDatenerhebungDurch = Mach<TComboBox>("CBDatenerhebungDurch");
    CBZusaetzlicheInfo = Mach<TCheckBox>("CBZusaetzlicheInfo");

    CBMitGuetesiegel = Mach<TCheckBox>("CBMitGuetesiegel");
    CBVereinfachungenBei_U = Mach<TCheckBox>("CBVereinfachungenBei_U");
    CBVereinfachungenBei_A = Mach<TCheckBox>("CBVereinfachungenBei_A");
    CBVereinfachungenBei_eP = Mach<TCheckBox>("CBVereinfachungenBei_eP");
    cxMaskEditBaujahrHeizung = maske("cxMaskEditBaujahrHeizung", Jahr, "0000;1;_", false);
    cxMaskEditBaujahrWW = maske("cxMaskEditBaujahrWW", Jahr, "0000;1;_", false);
    cxMaskEditBaujahrSolar = maske("cxMaskEditBaujahrSolar", Jahr, "0000;1;_", false);
    cxMaskEditBaujahrLueftung = maske("cxMaskEditBaujahrLueftung", Jahr, "0000;1;_", false);
    CBSolarVorhanden = Mach<TCheckBox>("CBSolarVorhanden");
    CBLueftungVorhanden = Mach<TCheckBox>("CBLueftungVorhanden");
    CB_ErneuerbareEnergie_Einsetzbarkeit = Mach<TCheckBox>("CB_ErneuerbareEnergie_Einsetzbarkeit");
    CB_ErneuerbareEnergie_Heizung = Mach<TCheckBox>("CB_ErneuerbareEnergie_Heizung");
    CB_ErneuerbareEnergie_Warmwasser = Mach<TCheckBox>("CB_ErneuerbareEnergie_Warmwasser");
    CB_ErneuerbareEnergie_Lueftung = Mach<TCheckBox>("CB_ErneuerbareEnergie_Lueftung");
    CB_ErneuerbareEnergie_Kuehlung = Mach<TCheckBox>("CB_ErneuerbareEnergie_Kuehlung");
    CB_ErneuerbareEnergie_Beleuchtung = Mach<TCheckBox>("CB_ErneuerbareEnergie_Beleuchtung");
    CB_Fensterlueftung = Mach<TCheckBox>("CB_Fensterlueftung");
    CB_Schachtlueftung = Mach<TCheckBox>("CB_Schachtlueftung");
    CB_LueftungsanlageOhneWRG = Mach<TCheckBox>("CB_LueftungsanlageOhneWRG");
    CB_LueftungsanlageMitWRG = Mach<TCheckBox>("CB_LueftungsanlageMitWRG");

    tbvKategorie = Mach<TBandedTableView>("tbvKategorie");
    tbvNutzung = Mach<TBandedTableView>("tbvNutzung");
    EGebaeudekategorie = edit("EGebaeudekategorie", Text128);
    EVergleichHeizenergie = zahl("EVergleichHeizenergie", Zahlfeld);
    EVergleichStrom = zahl("EVergleichStrom", Zahlfeld);
    CBSonderzone1 = Mach<TComboBox>("CBSonderzone1");
    CBSonderzone2 = Mach<TComboBox>("CBSonderzone2");
    CBSonderzone3 = Mach<TComboBox>("CBSonderzone3");
    BitBtnSonderzoneLoeschen1 = Mach<TButton>("BitBtnSonderzoneLoeschen1");
    BitBtnSonderzoneLoeschen2 = Mach<TButton>("BitBtnSonderzoneLoeschen2");
    BitBtnSonderzoneLoeschen3 = Mach<TButton>("BitBtnSonderzoneLoeschen3");
    RGFlaeche = Mach<TRadioGroup>("RGFlaeche");
    EditNGF0 = zahl("EditNGF0", Zahlfeld);
    LabelFlaeche = Mach<TStatic>("LabelFlaeche");
    EditBGF = zahl("EditBGF", Zahlfeld);
    EditfFlaeche = zahl("EditfFlaeche", Zahlfeld);
    EditNGF = zahl("EditNGF", Zahlfeld);
    tbvFlaeche = Mach<TBandedTableView>("tbvFlaeche");
    RGA_N = Mach<TRadioGroup>("RGA_N");
    EA_Wohnfl = zahl("EA_Wohnfl", Zahlfeld);
    RGWohngebaeude = Mach<TRadioGroup>("RGWohngebaeude");
    EV_e = zahl("EV_e", Zahlfeld);
    EA_N = zahl("EA_N", Zahlfeld);
    CBFoto = Mach<TCheckBox>("CBFoto");
    EditFoto = edit("EditFoto", 260);

    // The template numbers the four carrier slots from 1 and the arrays count from 0: CBET1 is
    // CBET[0]. The handlers follow the same rule, with k for the number in the name and s = k - 1
    // for the index.
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        CBET[k] = Mach<TComboBox>(("CBET" + n).c_str());
        BitBtnELoeschen[k] = Mach<TButton>(("BitBtnELoeschen" + n).c_str());
        CBEE[k] = Mach<TComboBox>(("CBEE" + n).c_str());
        BitBtnETrVerbauchAendern[k] = Mach<TButton>(("BitBtnETrVerbauchAendern" + n).c_str());
        CBEWW[k] = Mach<TComboBox>(("CBEWW" + n).c_str());
        EEWW[k] = edit(("EEWW" + n).c_str(), Zahlfeld);
        LabelEPROZ[k] = Mach<TStatic>(("LabelEPROZ" + n).c_str());
    }
    LabelWWDezentral = Mach<TStatic>("LabelWWDezentral");
    cxCBKlimafaktoren = Mach<TComboBox>("cxCBKlimafaktoren");
    tbvPeriode = Mach<TBandedTableView>("tbvPeriode");
    // These names count from 0 in the template too, unlike the carrier slots.
    for (int i = 0; i < 6; ++i) CBStromFuer[i] = Mach<TCheckBox>(("CBStromFuer" + std::to_string(i)).c_str());
    EditStromSonstiges = edit("EditStromSonstiges", 30);
    tbvStrom = Mach<TBandedTableView>("tbvStrom");
    RGEmpfehlungMoeglich = Mach<TRadioGroup>("RGEmpfehlungMoeglich");
    CBWeitereEmpfehlungen = Mach<TCheckBox>("CBWeitereEmpfehlungen");
    tbvEmpfehlung = Mach<TBandedTableView>("tbvEmpfehlung");
    tbvETr = Mach<TBandedTableView>("tbvETr");
    BitBtnAendern = Mach<TButton>("BitBtnAendern");
    BitBtn1 = Mach<TButton>("BitBtn1");
    BitBtnNeu = Mach<TButton>("BitBtnNeu");
    BitBtn3Neu = Mach<TButton>("BitBtn3Neu");
    BitBtnLoeschen = Mach<TButton>("BitBtnLoeschen");
    BitBtnAktualisieren = Mach<TButton>("BitBtnAktualisieren");
    BitBtnNeuStrom = Mach<TButton>("BitBtnNeuStrom");
    BitBtn3NeuStrom = Mach<TButton>("BitBtn3NeuStrom");
    BitBtnLoeschenStrom = Mach<TButton>("BitBtnLoeschenStrom");
    BitBtnAktualisierenStrom = Mach<TButton>("BitBtnAktualisierenStrom");
    BitBtnNeuEmpfehlung = Mach<TButton>("BitBtnNeuEmpfehlung");
    BitBtnEinfuegenEmpfehlung = Mach<TButton>("BitBtnEinfuegenEmpfehlung");
    BitBtnLoeschenEmpfehlung = Mach<TButton>("BitBtnLoeschenEmpfehlung");
    BitBtnNeuNummerierenEmpfehlung = Mach<TButton>("BitBtnNeuNummerierenEmpfehlung");
    BitBtnUebernahme = Mach<TButton>("BitBtnUebernahme");
    BitBtnBerichtVollstaendig = Mach<TButton>("BitBtnBerichtVollstaendig");
    BitBtnBerichtKeine = Mach<TButton>("BitBtnBerichtKeine");
    BitBtnFoto = Mach<TButton>("BitBtnFoto");
    ImageFoto = Mach<TPictureView>("ImageFoto");
    ListViewInfo = Mach<TBandedTableView>("ListViewInfo");

    // The index of the choice is the code in the record: 0 demand, 1 demand and consumption, 2
    // consumption. The visibility of the pages and the calculation of A_N depend on these numbers,
    // so the order is fixed.
    RGEnergieausweis->SetItems({"berechnetem Energiebedarf", "berechnetem Energiebedarf und aus erfasstem Verbrauch",
                                "aus erfasstem Verbrauch"});
    // Stored as RGTyp: 0 lets WohngebaeudeBestimmen decide by the chosen variant, 1 means
    // residential and 2 non-residential.
    RGTyp->SetItems({"Automatisch einstellen", "Wohngeb\xE4ude", "Nichtwohngeb\xE4ude"});
    // The index is stored as A_NQuelle. RGA_NClick arranges the page by it and
    // GebaeudenutzflaecheBerechnen selects the formula by it, so both switches follow this order.
    RGA_N->SetItems({"Direkte Eingabe", "Aus Wohnfl\xE4" "che", "Aus beheiztem Geb\xE4udevolumen",
                     "\xDC" "bernahme aus Nachweisprogramm Kalorium"});
    RGWohngebaeude->SetItems({"Ein- oder Zweifamilienhaus mit beheiztem Keller A_N = 1,35 * A_Wohnfl",
                              "Sonstiges Wohngeb\xE4ude A_N = 1,20 * A_Wohnfl"});
    // The index also picks the factor column in tbvFlaecheDblClick and the caption in
    // RGFlaecheClick. Index 0 is the one case in which the area is entered directly and no factor
    // is applied.
    RGFlaeche->SetItems({"Nettogrundfl\xE4" "che NGF", "Hauptnutzfl\xE4" "che HNF", "Nutzfl\xE4" "che NF",
                         "Bruttogrundfl\xE4" "che BGF"});
    RGEmpfehlungMoeglich->SetItems({"sind m\xF6glich", "sind nicht m\xF6glich"});
    // The columns have to exist before TabellenFuellen and Einlesen write cells, since both
    // address them by index.
    Spalten();
    KlimaEinrichten();

    SetButtonResult(BitBtnFertig, mrOk);
    SetDefaultButton(BitBtnFertig);
    SetHint("BitBtnFertig", "Werte speichern und Dialog schlie\xDF" "en");
    SetHint("BitBtnvexa", "Starten \"vexa - Energieausweis f\xFCr Geb\xE4ude\"");
    SetHint("BitBtnPreview", "Seitenansicht Energieausweis QVR");
    SetHint("BitBtnPrint", "Energieausweis QVR drucken");
    SetHint("BitBtnpdf", "Energieausweis QVR als pdf-Datei erstellen");
    SetHint("BitBtnHelp", "Hilfe \xF6" "ffnen");
    SetHint("BitBtn1", "Ausgew\xE4hlten Datensatz bearbeiten");
    for (int k = 1; k <= 4; ++k) {
        SetHint("BitBtnETrVerbauchAendern" + std::to_string(k), "Einheit und Heizwert \xE4ndern");
        SetHint("BitBtnELoeschen" + std::to_string(k), "Energietr\xE4ger l\xF6schen");
        SetHint("BitBtnSonderzoneLoeschen" + std::to_string(k), "Auswahl l\xF6schen");
    }

    // The buttons and boxes whose click runs a member function, wired from tables: one handler
    // written out for each would make the constructor many times larger to compile.
    using T = TFormVerbrauchausweis;
    using TKlicks = std::initializer_list<std::pair<const char*, void (T::*)()>>;
    const auto klicks = [this](TKlicks tabelle) {
        for (const auto& [name, f] : tabelle) {
            // A lambda cannot capture a structured binding before C++20, hence the copy under a
            // name of its own.
            const auto handler = f;
            OnClick(name, [this, handler](TWindow&) { (this->*handler)(); });
        }
    };
    // Controls that share a handler can do so because it looks at their common state and not at
    // the sender: CBSolarVorhandenClick and CheckBoxVariante1Click each evaluate both of their
    // boxes, and RGEnergieausweisClick reads the kind and the type together.
    klicks({{"BitBtnHelp", &T::BitBtnHelpClick},
            {"BitBtnPreview", &T::BitBtnPreviewClick},
            {"BitBtnPrint", &T::BitBtnPrintClick},
            {"BitBtnpdf", &T::BitBtnpdfClick},
            {"BitBtnvexa", &T::BitBtnvexaClick},
            {"RGEnergieausweis", &T::RGEnergieausweisClick},
            {"RGTyp", &T::RGEnergieausweisClick},
            {"CBDatum", &T::CBDatumClick},
            {"CBAktDatum", &T::CBAktDatumClick},
            {"RGA_N", &T::RGA_NClick},
            {"RGWohngebaeude", &T::RGWohngebaeudeClick},
            {"CBSolarVorhanden", &T::CBSolarVorhandenClick},
            {"CBLueftungVorhanden", &T::CBSolarVorhandenClick},
            {"CheckBoxVariante1", &T::CheckBoxVariante1Click},
            {"CheckBoxVariante2", &T::CheckBoxVariante1Click},
            {"RGFlaeche", &T::RGFlaecheClick},
            {"BitBtnAendern", &T::BitBtnAendernClick},
            {"BitBtnLoeschen", &T::BitBtnLoeschenClick},
            {"BitBtnLoeschenStrom", &T::BitBtnLoeschenStromClick},
            {"BitBtnAktualisieren", &T::BitBtnAktualisierenClick},
            {"BitBtnAktualisierenStrom", &T::BitBtnAktualisierenStromClick},
            {"BitBtnNeuEmpfehlung", &T::BitBtnNeuEmpfehlungClick},
            {"BitBtnEinfuegenEmpfehlung", &T::BitBtnEinfuegenEmpfehlungClick},
            {"BitBtnLoeschenEmpfehlung", &T::BitBtnLoeschenEmpfehlungClick},
            {"BitBtnNeuNummerierenEmpfehlung", &T::BitBtnNeuNummerierenEmpfehlungClick},
            {"BitBtnUebernahme", &T::BitBtnUebernahmeClick},
            {"CBFoto", &T::CBFotoClick},
            {"BitBtnFoto", &T::BitBtnFotoClick},
            {"BitBtn1", &T::BitBtnAendernClick}});
    // The picker reports changes made by code too if the control does so; DateTimeAusstellChange
    // therefore tests Laden before it derives the end date.
    DateTimeAusstell->OnChange = [this](TDatePicker&) { DateTimeAusstellChange(); };
    Label109->OnClick = [this](TLinkLabel& l) { Label28Click(l); };
    Label110->OnClick = [this](TLinkLabel& l) { Label28Click(l); };
    tbvKategorie->OnDblClick = [this](TBandedTableView&) { tbvKategorieDblClick(); };
    tbvNutzung->OnDblClick = [this](TBandedTableView&) { tbvNutzungDblClick(); };
    tbvFlaeche->OnDblClick = [this](TBandedTableView&) { tbvFlaecheDblClick(); };
    tbvETr->OnDblClick = [this](TBandedTableView&) { BitBtnAendernClick(); };
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        // One handler serves the whole row of buttons and finds its slot by the sender's address.
        // CBETChange takes the number instead, because other methods call it for a slot without
        // any sender.
        OnClick("BitBtnSonderzoneLoeschen" + n, [this](TWindow& w) { BitBtnSonderzoneLoeschen1Click(static_cast<TButton&>(w)); });
        OnChange("CBET" + n, [this, k](TWindow&) { CBETChange(k); });
        OnChange("CBEWW" + n, [this](TWindow& w) { CBEWW1Change(static_cast<TComboBox&>(w)); });
        OnClick("BitBtnETrVerbauchAendern" + n,
                [this](TWindow& w) { BitBtnETrVerbauchAendern1Click(static_cast<TButton&>(w)); });
        OnClick("BitBtnELoeschen" + n, [this](TWindow& w) { BitBtnELoeschen1Click(static_cast<TButton&>(w)); });
    }
    SetHint("BitBtnNeu", "Einen Abrechnungszeitraum einf\xFCgen");
    SetHint("BitBtn3Neu", "Drei aufeinanderfolgende Abrechnungszeitr\xE4ume einf\xFCgen");
    SetHint("BitBtnNeuStrom", "Einen Abrechnungszeitraum einf\xFCgen");
    SetHint("BitBtn3NeuStrom", "Drei aufeinanderfolgende Abrechnungszeitr\xE4ume einf\xFCgen");
    for (const char* name : {"BitBtnLoeschen", "BitBtnLoeschenStrom", "BitBtnLoeschenEmpfehlung"})
        SetHint(name, "Ausgew\xE4hlten Datensatz l\xF6schen");
    SetHint("BitBtnNeuEmpfehlung", "Einen Datensatz anh\xE4ngen");
    SetHint("BitBtnEinfuegenEmpfehlung", "Einen Datensatz vor dem markierten Datensatz einf\xFCgen");
    SetHint("BitBtnNeuNummerierenEmpfehlung", "Die Datens\xE4tze der aktuellen Anzeige nach durch nummerieren");
    SetHint("BitBtnFoto", "Bilddatei \xF6" "ffnen");
    SetHint("BitBtnBerichtVollstaendig", "Alle markieren: Vollst\xE4ndiger Energieausweis");
    SetHint("BitBtnBerichtKeine", "Alle demarkieren");
    for (const char* name : {"BitBtnNeu", "BitBtn3Neu"})
        OnClick(name, [this](TWindow& w) { BitBtn3NeuClick(static_cast<TButton&>(w)); });
    for (const char* name : {"BitBtnNeuStrom", "BitBtn3NeuStrom"})
        OnClick(name, [this](TWindow& w) { BitBtn3NeuStromClick(static_cast<TButton&>(w)); });
    for (const char* name : {"BitBtnBerichtVollstaendig", "BitBtnBerichtKeine"})
        OnClick(name, [this](TWindow& w) { BitBtnBerichtVollstaendigClick(static_cast<TButton&>(w)); });
    // Two checks work together on these fields: OnChange recalculates and looks at the text while
    // it is typed, OnExit tests the range once the entry is complete. A range test during typing
    // would already object to half a number.
    for (const char* name : {"EditTatsWohnflaeche", "EditNGF0", "EditBGF", "EditfFlaeche", "EA_N", "EA_Wohnfl", "EV_e",
                             "EEWW1", "EEWW2", "EEWW3", "EEWW4"}) {
        OnChange(name, [this](TWindow& w) { EditOnChange(static_cast<TEdit&>(w)); });
        OnExit(name, [this](TWindow& w) { EditOnExit(static_cast<TEdit&>(w)); });
    }

    // The start page is shown as the form opens.
    OnShow = [this](TForm&) { TabSheetStartShow(); };
    // Closed otherwise than confirmed: take the changes over after all? The copy-back runs
    // as the confirmed form closes, while its controls still exist.
    OnClose = [this](TForm& form) {
        // If the changes are not wanted the form closes without the final copy-back. What the
        // handlers wrote into the record while the form was open is not undone here.
        if (!AenderungenUebernehmen(form)) return;
        // A date typed that is none keeps the form open with it, never replaced.
        if (!DatenGueltig()) {
            form.SetModalResult(mrNone);
            return;
        }
        FormularAuslesen();
    };
}

TFormVerbrauchausweis::~TFormVerbrauchausweis() = default;

// Sets up the bands and columns of the grids. The indices that AddColumn returns are kept in
// Periode and Strom; the remaining grids are addressed by plain numbers in the order of creation,
// so a column inserted in the middle there has to be followed in each place that reads or writes
// cells.
void TFormVerbrauchausweis::Spalten()
{
    const auto zahl = [](TBandedTableView& g, int band, const char* name, const char* titel, const char* format) {
        const int c = g.AddColumn(band, name, titel, TColumnKind::Number);
        g.Column(c).DisplayFormat = format;
        g.Column(c).Decimals = 4;
        g.Column(c).Alignment = TCellAlignment::Right;
        return c;
    };
    // Locks a column and hands its index on, so that the call can be wrapped round the one that
    // creates the column.
    const auto fest = [](TBandedTableView& g, int c) {
        g.Column(c).ReadOnly = true;
        return c;
    };
    // Shares and vacancies: spins up to 100, shown with a percent sign.
    const auto prozent = [](TBandedTableView& g, int band, const char* name, const char* titel) {
        const int c = g.AddColumn(band, name, titel, TColumnKind::Spin);
        TGridColumn& s = g.Column(c);
        s.DisplayFormat = "0.00 %";
        s.Minimum = 0, s.Maximum = 100, s.Decimals = 2;
        s.Alignment = TCellAlignment::Right;
        return c;
    };
    const auto durchschnitt = [](TBandedTableView& g, int c) {
        g.Column(c).Footer = TFooterKind::Average;
        g.Column(c).FooterFormat = "Durchschnitt: 0.00";
    };
    // Overlapping periods are allowed; the column after the dates says which rows overlap
    // (hidden while none does).
    const auto hinweis = [this](TBandedTableView& g, int band, const char* name, int von, int bis) {
        const int c = g.AddColumn(band, name, "Hinweis");
        g.Column(c).ReadOnly = true;
        g.Column(c).Sortable = false;
        g.Column(c).Width = 116;
        g.Column(c).Visible = false;
        // Both date columns call the check for the whole grid, because one changed date can also
        // create or remove an overlap in other rows. The columns must exist already, so this
        // helper is called after von and bis are added.
        for (int d : {von, bis}) g.Column(d).OnEditValueChanged = [this](TBandedTableView& t, int, int) { UeberschneidungenZeigen(t); };
        return c;
    };
    {
        TBandedTableView& g = *tbvPeriode;
        const int zeitraum = g.AddBand("Abrechnungszeitraum");
        const int faktoren = g.AddBand("Korrekturfaktoren");
        const int flaeche = g.AddBand("Fl\xE4" "che (\xFC" "ber den ganzen Abrechnungszeitraum)");
        const int mengen = g.AddBand("Brennstoffmenge: Gesamt und Anteil Warmwasser");
        const int kennwerte = g.AddBand("Energieverbrauchskennwert in kWh/m\xB2" "a");
        Periode.Von = g.AddColumn(zeitraum, "tbvPeriodeVon", "von", TColumnKind::Date);
        Periode.Bis = g.AddColumn(zeitraum, "tbvPeriodeBis", "bis", TColumnKind::Date);
        Periode.Ueberschneidung = hinweis(g, zeitraum, "tbvPeriodeUeberschneidung", Periode.Von, Periode.Bis);
        Periode.Klimafaktor = zahl(g, faktoren, "tbvPeriodeKlimafaktor", "Klima", "0.00");
        Periode.Bereinigung = zahl(g, faktoren, "tbvPeriodeBereinigung", "Bereinigung", "0.00");
        Periode.Leerstand = prozent(g, flaeche, "tbvPeriodeLeerstand", "Leerstand");
        Periode.Delta_A = zahl(g, flaeche, "tbvPeriodeDelta_A", "Bauliche Ver\xE4nderung in m\xB2", "0.00");
        // Captions for slots that have no carrier yet. CBETChange replaces them with the carrier's
        // short name and unit, or hides the columns while the slot is empty.
        const char* titel[] = {"Menge [Liter]", "Energietr\xE4ger 2", "Energietr\xE4ger 3", "Energietr\xE4ger 4"};
        for (int k = 0; k < 4; ++k) {
            const std::string n = std::to_string(k + 1);
            Periode.E[k] = zahl(g, mengen, ("tbvPeriodeE" + n).c_str(), titel[k], ",0.00");
            Periode.EWW[k] = prozent(g, mengen, ("tbvPeriodeE" + n + "WW").c_str(), "WW");
        }
        // The three result columns are locked: KennwerteAnzeigen fills them from the record, and
        // FormularAuslesen does not read them back.
        Periode.Heizung = fest(g, zahl(g, kennwerte, "tbvPeriodeHeizung", "Heizung", "0.00"));
        Periode.WW = fest(g, zahl(g, kennwerte, "tbvPeriodeWW", "Warmwasser", "0.00"));
        Periode.Kennwert = fest(g, zahl(g, kennwerte, "tbvPeriodeKennwert", "Kennwert", "0.00"));
        durchschnitt(g, Periode.Kennwert);
        // As narrow as their contents, so that one carrier's columns fit the page; the mean needs room.
        const std::pair<int, int> breiten[] = {{Periode.Von, 72}, {Periode.Bis, 72}, {Periode.Klimafaktor, 50},
                                               {Periode.Bereinigung, 72}, {Periode.Leerstand, 66}, {Periode.Delta_A, 72},
                                               {Periode.Heizung, 66}, {Periode.WW, 72}, {Periode.Kennwert, 124}};
        for (const auto& [c, breite] : breiten) g.Column(c).Width = breite;
        for (int k = 0; k < 4; ++k) g.Column(Periode.EWW[k]).Width = 62;
        g.SetMultiSelect(true);
        g.SetFooterVisible(true);
    }
    {
        TBandedTableView& g = *tbvStrom;
        const int zeitraum = g.AddBand("Abrechnungszeitraum");
        const int faktor = g.AddBand("Korrekturfaktor");
        const int flaeche = g.AddBand("Nettogrundfl\xE4" "che (\xFC" "ber den ganzen Abrechnungszeitraum)");
        const int ablesung = g.AddBand("Ablesewert");
        const int kennwert = g.AddBand("Energieverbrauchskennwert");
        Strom.Von = g.AddColumn(zeitraum, "tbvStromVon", "von", TColumnKind::Date);
        Strom.Bis = g.AddColumn(zeitraum, "tbvStromBis", "bis", TColumnKind::Date);
        Strom.Ueberschneidung = hinweis(g, zeitraum, "tbvStromUeberschneidung", Strom.Von, Strom.Bis);
        Strom.Bereinigung = zahl(g, faktor, "tbvStromBereinigung", "Bereinigung", "0.00");
        Strom.Leerstand = prozent(g, flaeche, "tbvStromLeerstand", "Leerstand");
        Strom.Delta_A = zahl(g, flaeche, "tbvStromDelta_A", "Bauliche Ver\xE4nderung in m\xB2", "0.00");
        Strom.E1 = zahl(g, ablesung, "tbvStromE1", "Strom [kWh]", ",0.00");
        Strom.Kennwert = fest(g, zahl(g, kennwert, "tbvStromKennwert", "Kennwert  [kWh/m\xB2" "a]", "0.00"));
        durchschnitt(g, Strom.Kennwert);
        g.Column(Strom.Delta_A).Width = 150;
        g.Column(Strom.Kennwert).Width = 124;
        g.SetMultiSelect(true);
        g.SetFooterVisible(true);
    }
    {
        TBandedTableView& g = *tbvEmpfehlung;
        const int b = g.AddBand("Empfohlene Modernisierungsma\xDFnahmen");
        const int nr = g.AddColumn(b, "tbvEmpfehlungNr", "Nr.");
        g.Column(nr).MaxLength = 19;
        g.Column(nr).Width = 50;
        const int teile = g.AddColumn(b, "tbvEmpfehlungTeile", "Bau- oder Anlagenteile");
        g.Column(teile).MaxLength = 255;
        g.Column(teile).Width = 220;
        const int c = g.AddColumn(b, "tbvEmpfehlungBeschreibung", "Ma\xDFnahmebeschreibung");
        g.Column(c).MaxLength = 255;
        g.Column(c).Width = 560;
        // The order of the rows is part of the content. FormularAuslesen stores the
        // recommendations by record index, and the numbering runs by row, so sorting by a column
        // would pull the two apart.
        g.SetSortingAllowed(false);
        g.SetMultiSelect(true);
        g.SetRowAutoHeight(true);
    }
    {
        TBandedTableView& g = *tbvETr;
        const int b = g.AddBand("Energietr\xE4ger");
        fest(g, g.AddColumn(b, "tbvETrBrennstoff", "Brennstoff"));
        g.Column(0).Width = 260;
        fest(g, g.AddColumn(b, "tbvETrEinheit", "Einheit"));
        fest(g, zahl(g, b, "tbvETrHeizwert", "Heizwert in kWh / Einheit", "0.00"));
        fest(g, zahl(g, b, "tbvETrPreis", "Preis / Einheit", "0.0000 \x80"));
        // A row stands for a carrier through Zeilenindex, filled row by row in
        // TabSheetHeizwerteShow, so the rows keep the order in which they were added.
        g.SetSortingAllowed(false);
    }
    {
        TBandedTableView& g = *ListViewInfo;
        const int b = g.AddBand("Heizwerte");
        for (const char* titel : {"Energietr\xE4ger", "Einheit (Abk.)", "Einheit", "Heizwert in kWh / Einheit"})
            fest(g, g.AddColumn(b, std::string("ListViewInfo") + titel, titel));
        g.Column(0).Width = 260;
        g.SetSortingAllowed(false);
    }
    // Builds a read-only lookup table with one or two bands. band2 may be null, as for tbvFlaeche,
    // and s2 is then not looked at.
    const auto tabelle = [&](TBandedTableView& g, const char* band1, std::vector<std::pair<const char*, const char*>> s1,
                             const char* band2, std::vector<std::pair<const char*, const char*>> s2) {
        const int a = g.AddBand(band1);
        for (const auto& [name, titel] : s1) fest(g, g.AddColumn(a, name, titel));
        if (band2) {
            const int b = g.AddBand(band2);
            for (const auto& [name, titel] : s2) fest(g, g.AddColumn(b, name, titel));
        }
        g.SetMultiSelect(true);
    };
    tabelle(*tbvKategorie, "Bauwerkszuordnungskatalog (BWZK))",
            {{"tbvKategorieNr", "Lfd. Nr."}, {"tbvKategorieBWZK", "Ziffer BWZK"}, {"tbvKategorieTyp", "Geb\xE4udetyp"}},
            "Vergleichswerte [kWh/m\xB2" "a]", {{"tbvKategorieHeizenergie", "Heizung und WW"}, {"tbvKategorieStrom", "Strom"}});
    tbvKategorie->Column(2).Width = 320;
    tbvKategorie->Column(3).Width = 100;
    tabelle(*tbvNutzung, "Nutzung",
            {{"tbvNutzungNr", "Lfd. Nr."}, {"tbvNutzungGruppe", "Nutzungsgruppe"}, {"tbvNutzungNutzung", "Nutzung"}},
            "Vergleichswerte [kWh/m\xB2" "a]", {{"tbvNutzungHeizenergie", "Heizung und WW"}, {"tbvNutzungStrom", "Strom"}});
    tbvNutzung->Column(2).Width = 300;
    tbvNutzung->Column(3).Width = 100;
    tabelle(*tbvFlaeche, "Umrechnungsfaktoren zur Berechnung der Bezugsfl\xE4" "che",
            {{"tbvFlaecheBWZK", "Ziffer BWZK"}, {"tbvFlaecheTyp", "Geb\xE4udetyp"}, {"tbvFlaecheHNF", "HNF"},
             {"tbvFlaecheNF", "NF"}, {"tbvFlaecheNGF", "NGF"}, {"tbvFlaecheBGF", "BGF"}},
            nullptr, {});
    tbvFlaeche->Column(1).Width = 320;
}

// Completes what needs finished widgets: looks up the page controls, notes which controls lie in
// each group box, fills the fixed lists and attaches the page handlers. It runs as the window is
// created, before StartVerbrauchausweis has Einlesen copy the record in, so nothing here may count
// on loaded values.
void TFormVerbrauchausweis::SetupWindow()
{
    TForm::SetupWindow();
    PageControl1 = Seite<TPageControl>("PageControl1");
    PageControl2 = Seite<TPageControl>("PageControl2");
    // The template's names carry the form's suffix; the pages are known by their own names.
    for (const char* name : {"TabSheetStart", "TabSheetVarianten", "TabSheetAllgemein", "TabSheetGueteSiegel",
                             "TabSheetSonstigesAngaben", "TabSheetKategorie", "TabSheetFlaeche", "TabSheetA_N",
                             "TabSheetFoto", "TabSheetVerbrauch", "TabSheetVerbrauchStrom", "TabSheetEmpfehlungen",
                             "TabSheetHeizwerte", "TabSheetInfoHeizwerte", "TabSheetDefinitionen", "TabSheet1",
                             "TabSheet2", "PageControl1", "PageControl2"})
        Name(name, Seite<TWindow>(name));
    // Each group box knows the controls that stand inside it in the template.
    for (const char* gruppe : {"GPGebaeude", "GPGebaeudeNW", "GPHinweise", "GBA_Wohnfl", "GBV_e", "GBA_N", "GBNetto1",
                               "GBNetto2", "GBUmrechnungsfaktor", "LabelDoppleklick"}) {
        QWidget* g = Gruppe(gruppe);
        // Membership is decided by geometry: a control belongs to the group if it has the same
        // parent and its rectangle lies wholly within the box. This has to happen while the
        // controls still stand where the template puts them, before any group is moved. The box
        // itself goes in first, since GruppeVerschieben measures from the first entry.
        std::vector<QWidget*>& inhalt = Gruppen[gruppe];
        inhalt.clear();
        if (!g) continue;
        inhalt.push_back(g);
        // This is a single label and not a box; it is moved and hidden alone.
        if (std::strcmp(gruppe, "LabelDoppleklick") == 0) continue;
        for (TWindow* c : GetChildren()) {
            QWidget* w = c->GetWidget();
            if (w && w != g && w->parentWidget() == g->parentWidget() && g->geometry().contains(w->geometry()))
                inhalt.push_back(w);
        }
    }

    for (auto* c : {CBAnlass}) {
        c->ClearList();
        for (const char* t : Anlaesse) c->AddString(t);
    }
    CBAnlassNW->ClearList();
    for (const char* t : AnlaesseNW) CBAnlassNW->AddString(t);
    CBDatenerhebungDurch->ClearList();
    for (const char* t : {"Eigent\xFCmer", "Aussteller"}) CBDatenerhebungDurch->AddString(t);
    cxCBKlimafaktoren->ClearList();
    for (const char* t : {"Ortsgenaue Klimafaktoren vom Deutschen Wetterdienst verwenden",
                          "Klimafaktoren gem\xE4\xDF \"Regelverfahren\" verwenden"})
        cxCBKlimafaktoren->AddString(t);

    // Pages bring themselves up to date as they are shown, so a change on one page, such as
    // another building type, does not have to be passed on to the others. A page the lookup does
    // not find is skipped.
    const auto zeigen = [this](const char* seite, std::function<void()> f) {
        if (auto* s = Seite<TTabSheet>(seite)) s->OnShow = [f](TTabSheet&) { f(); };
    };
    zeigen("TabSheetStart", [this] { TabSheetStartShow(); });
    zeigen("TabSheetAllgemein", [this] { TabSheetAllgemeinShow(); });
    zeigen("TabSheetA_N", [this] { RGA_NClick(); });
    zeigen("TabSheetGueteSiegel", [this] { CBSolarVorhandenClick(); });
    zeigen("TabSheetSonstigesAngaben", [this] { TabSheetSonstigesAngabenShow(); });
    zeigen("TabSheetFlaeche", [this] { RGFlaecheClick(); });
    zeigen("TabSheetVerbrauch", [this] { TabSheetVerbrauchShow(); });
    zeigen("TabSheetVerbrauchStrom", [this] { TabSheetVerbrauchStromShow(); });
    zeigen("TabSheetFoto", [this] { TabSheetFotoShow(); });
    zeigen("TabSheetHeizwerte", [this] { TabSheetHeizwerteShow(); });

    // What the constructor of the form does once its controls exist.
    CheckBoxVariante1Click();
    // Called by hand like the handler above, so that the photo button and the picture match the
    // box before any data are loaded.
    CBFotoClick();
    if (PageControl2) PageControl2->SetActivePage(Seite<TTabSheet>("TabSheet1"));
    if (PageControl1) PageControl1->SetActivePage(Seite<TTabSheet>("TabSheetStart"));
    ListViewInfo->BeginUpdate();
    for (const TInfoZeile& z : InfoHeizwerte) {
        const int r = ListViewInfo->AppendRecord();
        ListViewInfo->SetText(r, 0, z.Traeger);
        ListViewInfo->SetText(r, 1, z.Abk);
        ListViewInfo->SetText(r, 2, z.Einheit);
        ListViewInfo->SetText(r, 3, z.Heizwert);
    }
    ListViewInfo->EndUpdate();
    TabellenFuellen();
}

// ---- groups that show, hide and move with their contents

QWidget* TFormVerbrauchausweis::Gruppe(const char* gruppe) const
{
    const TWindow* w = Seite<TWindow>(gruppe);
    // Gives null if there is no such control or it has no widget; the callers test for that before
    // they read a position.
    return w ? w->GetWidget() : nullptr;
}

// operator[] adds an empty list for a name it does not know, so showing or moving such a group
// simply does nothing.
std::vector<QWidget*>& TFormVerbrauchausweis::Inhalt(const char* gruppe) { return Gruppen[gruppe]; }

void TFormVerbrauchausweis::GruppeZeigen(const char* gruppe, bool sichtbar)
{
    for (QWidget* w : Inhalt(gruppe)) w->setVisible(sichtbar);
}

void TFormVerbrauchausweis::GruppeVerschieben(const char* gruppe, int x, int y)
{
    const std::vector<QWidget*>& inhalt = Inhalt(gruppe);
    if (inhalt.empty()) return;
    // The offset is measured at the box and applied to each member, so the arrangement inside
    // stays the same. A box at (10, 200) sent to (10, 20) moves its contents by (0, -180) as well.
    const QPoint weg = QPoint(x, y) - inhalt.front()->pos();
    for (QWidget* w : inhalt) w->move(w->pos() + weg);
}

// ---- entry, copy-in and copy-back

bool StartVerbrauchausweis(TVerbrauchausweisDaten* daten, TEnergiekostenDaten* energiekosten, const char* hilfeDatei,
                           HWND owner)
{
    // A missing record and a window that cannot be created both return false, the same as a
    // cancelled form. energiekosten may be null; the take-over button then does nothing.
    if (!daten) return false;
    TFormVerbrauchausweis form(EintrittBeginnen(hilfeDatei, owner));
    FormVerbrauchausweis = &form;
    // The destructor clears the global pointer on each way out, the early return and an exception
    // included. Being declared after form, this object is destroyed before it, so the pointer does
    // not outlive the form.
    struct TEnde {
        ~TEnde() { FormVerbrauchausweis = nullptr; }
    } ende;
    // Both pointers are set before Create, since page handlers that can run during the set-up look
    // at Daten.
    form.Daten = daten;
    form.EnergiekostenDaten = energiekosten;
    if (!form.Create()) return false;
    {
        TForm::TLoading laden(form);
        // Setting controls during the copy-in can trigger their handlers. Without this flag
        // GebaeudenutzflaecheBerechnen would call FormularAuslesen on a half-filled form and
        // overwrite the record with fields that have not been loaded yet. Code added to a handler
        // that writes to the record has to respect the flag too.
        form.Laden = true;
        form.Einlesen();
        form.WohngebaeudeBestimmen();
        form.Laden = false;
    }
    return form.ShowModal() == mrOk;
}

void TFormVerbrauchausweis::WohngebaeudeBestimmen()
{
    // Residential is the default. RGTyp 2 forces non-residential and 1 leaves the default; 0 looks
    // at the variant of the existing state, whose Ausgabe of 1 means non-residential. If no valid
    // variant is chosen the building stays residential.
    IstWohngebaeude = true;
    if (!Daten) return;
    if (Daten->RGTyp == 2) IstWohngebaeude = false;
    else if (Daten->RGTyp == 0) {
        const int v = Daten->Ausweisvarianten[0];
        if (Gueltig(v, Varianten) && Daten->Ausgabe[v] == 1) IstWohngebaeude = false;
    }
}

// Copies the record into the controls; FormularAuslesen is the way back, so a new field needs a
// line in both. The order matters: lists are filled before an entry is selected, the issue date is
// set before the end date derived from it, and the figures are calculated before the grids that
// show them.
void TFormVerbrauchausweis::Einlesen()
{
    if (!Daten) return;
    TVerbrauchausweisDaten& d = *Daten;
    // 1. The variants, named with their requirement set.
    for (TComboBox* c : {CBVarianteBestand, CBVarianteMod1, CBVarianteMod2}) c->ClearList();
    // The first empty name ends the list. As no slot is skipped before that, the list index equals
    // the variant index, which the record stores.
    for (int i = 0; i < Varianten && d.VName[i][0]; ++i) {
        std::string name = Feld(d.VName[i]);
        // The codes start at 1, hence the id before the first one: code 1 loads
        // IDS_ANFORDERUNGSART_ERSTE itself. Code 0 leaves the name without an addition.
        if (d.VAnforderung[i] > 0) name += " (" + CertdeskText(static_cast<UINT>(IDS_ANFORDERUNGSART_ERSTE - 1 + d.VAnforderung[i])) + ")";
        for (TComboBox* c : {CBVarianteBestand, CBVarianteMod1, CBVarianteMod2}) c->AddString(name.c_str());
    }
    VarianteWaehlen(CBVarianteBestand, d.Ausweisvarianten[0]);
    VarianteWaehlen(CBVarianteMod1, d.Ausweisvarianten[1]);
    VarianteWaehlen(CBVarianteMod2, d.Ausweisvarianten[2]);
    // 2. Check boxes of the proposals and of the other data.
    Haken(CheckBoxVariante1, d.CheckBoxVariante1);
    Haken(CheckBoxVariante2, d.CheckBoxVariante2);
    // Hides the variant lists of the proposals whose boxes were just loaded as unticked.
    CheckBoxVariante1Click();
    Haken(CB_ErneuerbareEnergie_Einsetzbarkeit, d.CB_ErneuerbareEnergie_Einsetzbarkeit);
    Haken(CB_ErneuerbareEnergie_Heizung, d.CB_ErneuerbareEnergie_Heizung);
    Haken(CB_ErneuerbareEnergie_Warmwasser, d.CB_ErneuerbareEnergie_Warmwasser);
    Haken(CB_ErneuerbareEnergie_Lueftung, d.CB_ErneuerbareEnergie_Lueftung);
    Haken(CB_ErneuerbareEnergie_Kuehlung, d.CB_ErneuerbareEnergie_Kuehlung);
    Haken(CB_ErneuerbareEnergie_Beleuchtung, d.CB_ErneuerbareEnergie_Beleuchtung);
    Haken(CB_Fensterlueftung, d.CB_Fensterlueftung);
    Haken(CB_Schachtlueftung, d.CB_Schachtlueftung);
    Haken(CB_LueftungsanlageOhneWRG, d.CB_LueftungsanlageOhneWRG);
    Haken(CB_LueftungsanlageMitWRG, d.CB_LueftungsanlageMitWRG);
    // 3. The lists.
    for (int k = 0; k < 4; ++k) {
        Fuellen(CBET[k], IDS_TRAEGER_LANG, Traeger);
        Fuellen(CBEE[k], IDS_EINHEIT_ERSTE, Einheiten);
        Fuellen(CBEWW[k], IDS_WWART_ERSTE, WWArten);
    }
    for (TComboBox* c : {CBSonderzone1, CBSonderzone2, CBSonderzone3}) Fuellen(c, IDS_SONDERZONE_ERSTE, Sonderzonen);
    // 4. Kind and type; their handler shows the pages while the record stays as it is.
    RGEnergieausweis->SetItemIndex(d.RGEnergieausweis);
    RGTyp->SetItemIndex(d.RGTyp);
    RGEnergieausweisClick();
    // 5. Print options and the date flags.
    const std::pair<TCheckBox*, uint8_t> optionen[] = {
        {CBSeite1, d.CBSeite[0]}, {CBSeite2, d.CBSeite[1]}, {CBSeite3, d.CBSeite[2]}, {CBSeite4, d.CBSeite[3]},
        {CBAushang, d.CBAushang}, {CBEmpfehlungen, d.CBEmpfehlungen}, {CBVerbrauchserfassung, d.CBVerbrauchserfassung},
        {CBEigentuemer, d.CBEigentuemer}, {CBHinweis, d.CBHinweis}, {CBHinweis2, d.CBHinweis2},
        {CBUnterschriftdatei, d.CBUnterschriftdatei}, {CBAktDatum, d.CBAktDatum}, {CBDatum, d.CBDatum}};
    for (const auto& [box, an] : optionen) Haken(box, an);
    // 6. The issue date: today when none is set or it is always today.
    const TDatum ausgestellt{d.DateTimeAusstell[0], d.DateTimeAusstell[1], d.DateTimeAusstell[2]};
    // A year below 1000 stands for a date that was not set; a stored date that is no calendar day
    // is treated in the same way, so the picker does not have to show it.
    if (d.DateTimeAusstell[0] < 1000 || d.CBAktDatum || !IstKalendertag(ausgestellt)) DateTimeAusstell->SetToday();
    else Setzen(DateTimeAusstell, ausgestellt);
    // 7. The valid-until date: ten years on, the picker showing the day before.
    const TDatum gueltig{d.DateTimeGueltig[0], d.DateTimeGueltig[1], d.DateTimeGueltig[2]};
    if (d.DateTimeGueltig[0] < 1000 || d.CBDatum || !IstKalendertag(gueltig)) {
        // For an issue date of 15.03.2024 the record receives 15.03.2034 and the picker shows
        // 14.03.2034.
        const TDatum bis = Jahrestag(Datum(DateTimeAusstell), 10);
        d.DateTimeGueltig[0] = static_cast<int16_t>(bis.Jahr);
        d.DateTimeGueltig[1] = static_cast<int16_t>(bis.Monat);
        d.DateTimeGueltig[2] = static_cast<int16_t>(bis.Tag);
        Setzen(DateTimeGueltig, Vortag(bis));
    } else
        Setzen(DateTimeGueltig, gueltig);
    // 8. The building pages, the photo, the areas, the quality seal and the carrier slots.
    Text(EGebaeudetyp, d.EGebaeudetyp);
    Text(EAdresse, d.EAdresse);
    Text(cxMaskEditPLZ, d.EPLZ);
    Text(EOrt, d.EOrt);
    Text(EGebaeudeteil, d.EGebaeudeteil);
    Text(cxMaskEditBaujahrGebaeude, d.EBaujahrGebaeude);
    Text(EBaujahrGebaeude, d.EBaujahrGebaeudeText);
    Text(cxMaskEditBaujahrAnlagentechnik, d.EBaujahrAnlagentechnik);
    Text(EBaujahrAnlagentechnik, d.EBaujahrAnlagentechnikText);
    Text(EAnzahlWohnungen, d.EAnzahlWohnungen);
    Haken(CBTatsWohnflaeche, d.CBTatsWohnflaeche);
    EditTatsWohnflaeche->SetCaption(Zahl(d.EditTatsWohnflaeche).c_str());
    Auswahl(CBAnlass, d.CBAnlass);
    Auswahl(CBDatenerhebungDurch, d.CBDatenerhebungDurch);
    Haken(CBKuehlung, d.CBKuehlung);
    Haken(CBZusaetzlicheInfo, d.CBZusaetzlicheInfo);
    Text(cxMaskEditBaujahrGebaeudeNW, d.EBaujahrGebaeudeNW);
    Text(EBaujahrGebaeudeNW, d.EBaujahrGebaeudeNWText);
    Text(cxMaskEditBaujahrWaermeErzeugerNW, d.EBaujahrWaermeErzeugerNW);
    Text(EBaujahrWaermeErzeugerNW, d.EBaujahrWaermeErzeugerNWText);
    Text(cxMaskEditBaujahrKlimaNW, d.EBaujahrKlimaNW);
    Text(EBaujahrKlimaNW, d.EBaujahrKlimaNWText);
    Auswahl(CBAnlassNW, d.CBAnlassNW);
    Text(EGebaeudekategorie, d.EGebaeudekategorie);
    EVergleichHeizenergie->SetCaption(Ganz(d.EVergleichHeizenergie).c_str());
    EVergleichStrom->SetCaption(Ganz(d.EVergleichStrom).c_str());
    Auswahl(CBSonderzone1, d.CBSonderzone[0]);
    Auswahl(CBSonderzone2, d.CBSonderzone[1]);
    Auswahl(CBSonderzone3, d.CBSonderzone[2]);
    Haken(CBFoto, d.CBFoto);
    Text(EditFoto, d.EditFoto);
    RGA_N->SetItemIndex(d.A_NQuelle);
    // The field is filled from the record for each source; RGA_NClick does not recalculate it
    // while Laden is set.
    EA_N->SetCaption(Nutzflaechentext(d).c_str());
    EA_Wohnfl->SetCaption(Zahl(d.EA_Wohnfl).c_str());
    EV_e->SetCaption(Zahl(d.EV_e).c_str());
    RGWohngebaeude->SetItemIndex(d.RGWohngebaeude);
    RGFlaeche->SetItemIndex(d.RGFlaeche);
    EditNGF0->SetCaption(Zahl(d.EditNGF[0]).c_str());
    EditBGF->SetCaption(Zahl(d.EditNGF[1]).c_str());
    EditfFlaeche->SetCaption(Zahl(d.EditNGF[2]).c_str());
    // The stored product is set after its two factors. Setting those can recalculate EditNGF
    // through EditOnChange, and the stored value has to be the one that remains.
    EditNGF->SetCaption(Zahl(d.EditNGF[3]).c_str());
    Haken(CBMitGuetesiegel, d.CBMitGuetesiegel);
    Haken(CBVereinfachungenBei_U, d.CBVereinfachungenBei_U);
    Haken(CBVereinfachungenBei_A, d.CBVereinfachungenBei_A);
    Haken(CBVereinfachungenBei_eP, d.CBVereinfachungenBei_eP);
    Haken(CBSolarVorhanden, d.CBSolarVorhanden);
    Haken(CBLueftungVorhanden, d.CBLueftungVorhanden);
    // Anlagenjahre holds heating, ventilation, hot water and solar in this order. FormularAuslesen
    // uses the same indices, so a change here has to be made there too.
    Text(cxMaskEditBaujahrHeizung, d.Anlagenjahre[0]);
    Text(cxMaskEditBaujahrLueftung, d.Anlagenjahre[1]);
    Text(cxMaskEditBaujahrWW, d.Anlagenjahre[2]);
    Text(cxMaskEditBaujahrSolar, d.Anlagenjahre[3]);
    for (int k = 0; k < 4; ++k) {
        // A carrier id or unit outside the lists counts as none.
        Auswahl(CBET[k], d.Verbrauchsauswahl[0][k]);
        Auswahl(CBEE[k], d.Verbrauchsauswahl[1][k]);
        Auswahl(CBEWW[k], d.Verbrauchsauswahl[2][k]);
        EEWW[k]->SetCaption(Zahl(d.VerbrauchWert[k]).c_str());
        // Brings the slot's controls, its column captions and their visibility into line with the
        // carrier. For a valid carrier the unit then comes from TraegerEinheit.
        CBETChange(k + 1);
    }
    // 9. The figures of the stored periods, for their result columns.
    VerbrauchBerechnen();
    // 10. The heating periods, 11. the electricity periods: counts beyond the slots count as none.
    tbvPeriode->BeginUpdate();
    tbvPeriode->ClearRecords();
    // Selected before any period is added, so the source of the factors is in place when the rows
    // appear.
    Auswahl(cxCBKlimafaktoren, d.Klimafaktorquelle);
    const int perioden = AnzahlPeriodenGueltig(d);
    for (int i = 0; i < perioden; ++i) {
        const int r = tbvPeriode->AppendRecord();
        tbvPeriode->SetDate(r, Periode.Von, d.Perioden[0][i], d.Perioden[1][i], d.Perioden[2][i]);
        tbvPeriode->SetDate(r, Periode.Bis, d.Perioden[3][i], d.Perioden[4][i], d.Perioden[5][i]);
        tbvPeriode->SetNumber(r, Periode.Klimafaktor, d.Klimafaktor[i]);
        tbvPeriode->SetNumber(r, Periode.Bereinigung, d.Korrekturfaktor[i]);
        tbvPeriode->SetNumber(r, Periode.Leerstand, d.Leerstand[i]);
        tbvPeriode->SetNumber(r, Periode.Delta_A, d.Zusatzflaeche[i]);
        for (int k = 0; k < 4; ++k) {
            tbvPeriode->SetNumber(r, Periode.E[k], d.Verbrauch[i][k]);
            tbvPeriode->SetNumber(r, Periode.EWW[k], d.WarmwasserAnteil[i][k]);
        }
        tbvPeriode->SetNumber(r, Periode.Heizung, d.PeriodeHeizung[i]);
        tbvPeriode->SetNumber(r, Periode.WW, d.PeriodeWarmwasser[i]);
        tbvPeriode->SetNumber(r, Periode.Kennwert, d.PeriodeKennwert[i]);
        // Zeilenindex serves three lists at once: entries from 22 on map a heating period's slot
        // to its grid row, those from 32 on do so for electricity, and the ones below 22 map a row
        // of tbvETr to its carrier id. With ten periods each the ranges do not touch; a higher
        // limit would make them collide.
        Zeilenindex[22 + i] = r;
    }
    tbvPeriode->EndUpdate();
    if (perioden > 0) tbvPeriode->SelectRecord(0);
    tbvStrom->BeginUpdate();
    tbvStrom->ClearRecords();
    const int strom = AnzahlStromPeriodenGueltig(d);
    for (int i = 0; i < strom; ++i) {
        const int r = tbvStrom->AppendRecord();
        tbvStrom->SetDate(r, Strom.Von, d.Stromperioden[0][i], d.Stromperioden[1][i], d.Stromperioden[2][i]);
        tbvStrom->SetDate(r, Strom.Bis, d.Stromperioden[3][i], d.Stromperioden[4][i], d.Stromperioden[5][i]);
        // Despite its name StromErsterWert holds the period's correction factor, the one in the
        // column "Bereinigung".
        tbvStrom->SetNumber(r, Strom.Bereinigung, d.StromErsterWert[i]);
        tbvStrom->SetNumber(r, Strom.Leerstand, d.StromLeerstand[i]);
        tbvStrom->SetNumber(r, Strom.Delta_A, d.StromZusatzflaeche[i]);
        tbvStrom->SetNumber(r, Strom.E1, d.StromMenge[i]);
        tbvStrom->SetNumber(r, Strom.Kennwert, d.StromKennwert[i]);
        Zeilenindex[32 + i] = r;
    }
    tbvStrom->EndUpdate();
    if (strom > 0) tbvStrom->SelectRecord(0);
    // The hint columns hold nothing that is stored; they are derived from the dates once both
    // grids are filled.
    UeberschneidungenZeigen(*tbvPeriode);
    UeberschneidungenZeigen(*tbvStrom);
    // 12. Electricity uses and the recommendation settings.
    for (int i = 0; i < 6; ++i) Haken(CBStromFuer[i], d.CBStromFuer[i]);
    Text(EditStromSonstiges, d.StromSonstige);
    RGEmpfehlungMoeglich->SetItemIndex(d.Empfehlungseinstellung);
    Haken(CBWeitereEmpfehlungen, d.Empfehlungsschalter);
    // 13. The recommendations.
    tbvEmpfehlung->BeginUpdate();
    tbvEmpfehlung->ClearRecords();
    const int empfehlungen = AnzahlEmpfehlungenGueltig(d);
    for (int i = 0; i < empfehlungen; ++i) {
        const int r = tbvEmpfehlung->AppendRecord();
        tbvEmpfehlung->SetText(r, 0, Feld(d.EmpfehlungNummer[i]));
        tbvEmpfehlung->SetText(r, 1, Feld(d.EmpfehlungText[i]));
        tbvEmpfehlung->SetText(r, 2, Feld(d.EmpfehlungBemerkung[i]));
    }
    tbvEmpfehlung->EndUpdate();
    if (empfehlungen > 0) {
        tbvEmpfehlung->ClearSelection();
        tbvEmpfehlung->SelectRecord(0);
    }
}

// Writes the state of the controls into the record. It runs far more often than at the close,
// before calculations, for the calorific value page and for outputs, so it asks nothing, shows no
// message and takes the entries as they stand.
void TFormVerbrauchausweis::FormularAuslesen()
{
    if (!Daten) return;
    TVerbrauchausweisDaten& d = *Daten;
    // 1. Kind and type, print options, variants, the other data.
    d.RGEnergieausweis = static_cast<int16_t>(RGEnergieausweis->GetItemIndex());
    d.RGTyp = static_cast<int16_t>(RGTyp->GetItemIndex());
    d.CBSeite[0] = Haken(CBSeite1);
    d.CBSeite[1] = Haken(CBSeite2);
    d.CBSeite[2] = Haken(CBSeite3);
    d.CBSeite[3] = Haken(CBSeite4);
    d.CBAushang = Haken(CBAushang);
    d.CBEmpfehlungen = Haken(CBEmpfehlungen);
    d.CBVerbrauchserfassung = Haken(CBVerbrauchserfassung);
    d.CBEigentuemer = Haken(CBEigentuemer);
    d.CBHinweis = Haken(CBHinweis);
    d.CBHinweis2 = Haken(CBHinweis2);
    d.CBUnterschriftdatei = Haken(CBUnterschriftdatei);
    // Without a selection -1 is stored, and this also happens to a variant that VarianteWaehlen
    // could not find. Code that uses the index therefore has to test it with Gueltig first.
    d.Ausweisvarianten[0] = static_cast<int16_t>(CBVarianteBestand->GetSelIndex());
    d.Ausweisvarianten[1] = static_cast<int16_t>(CBVarianteMod1->GetSelIndex());
    d.Ausweisvarianten[2] = static_cast<int16_t>(CBVarianteMod2->GetSelIndex());
    d.CheckBoxVariante1 = Haken(CheckBoxVariante1);
    d.CheckBoxVariante2 = Haken(CheckBoxVariante2);
    d.CB_ErneuerbareEnergie_Einsetzbarkeit = Haken(CB_ErneuerbareEnergie_Einsetzbarkeit);
    d.CB_ErneuerbareEnergie_Heizung = Haken(CB_ErneuerbareEnergie_Heizung);
    d.CB_ErneuerbareEnergie_Warmwasser = Haken(CB_ErneuerbareEnergie_Warmwasser);
    d.CB_ErneuerbareEnergie_Lueftung = Haken(CB_ErneuerbareEnergie_Lueftung);
    d.CB_ErneuerbareEnergie_Kuehlung = Haken(CB_ErneuerbareEnergie_Kuehlung);
    d.CB_ErneuerbareEnergie_Beleuchtung = Haken(CB_ErneuerbareEnergie_Beleuchtung);
    d.CB_Fensterlueftung = Haken(CB_Fensterlueftung);
    d.CB_Schachtlueftung = Haken(CB_Schachtlueftung);
    d.CB_LueftungsanlageOhneWRG = Haken(CB_LueftungsanlageOhneWRG);
    d.CB_LueftungsanlageMitWRG = Haken(CB_LueftungsanlageMitWRG);
    // 2. Both dates.
    for (auto [picker, feld] : {std::pair{DateTimeAusstell, d.DateTimeAusstell}, std::pair{DateTimeGueltig, d.DateTimeGueltig}}) {
        // feld is a pointer here: std::pair takes the array by value, which decays, so the
        // assignments reach the record itself and not a copy.
        const TDatum t = Datum(picker);
        feld[0] = static_cast<int16_t>(t.Jahr);
        feld[1] = static_cast<int16_t>(t.Monat);
        feld[2] = static_cast<int16_t>(t.Tag);
    }
    // 3. Date flags, building, photo and area pages.
    d.CBAktDatum = Haken(CBAktDatum);
    d.CBDatum = Haken(CBDatum);
    Zurueck(d.EGebaeudetyp, EGebaeudetyp);
    Zurueck(d.EAdresse, EAdresse);
    Zurueck(d.EPLZ, cxMaskEditPLZ);
    Zurueck(d.EOrt, EOrt);
    Zurueck(d.EGebaeudeteil, EGebaeudeteil);
    Zurueck(d.EBaujahrGebaeude, cxMaskEditBaujahrGebaeude);
    Zurueck(d.EBaujahrGebaeudeText, EBaujahrGebaeude);
    Zurueck(d.EBaujahrAnlagentechnik, cxMaskEditBaujahrAnlagentechnik);
    Zurueck(d.EBaujahrAnlagentechnikText, EBaujahrAnlagentechnik);
    Zurueck(d.EAnzahlWohnungen, EAnzahlWohnungen);
    d.CBTatsWohnflaeche = Haken(CBTatsWohnflaeche);
    d.EditTatsWohnflaeche = Wert(EditTatsWohnflaeche);
    d.CBAnlass = static_cast<int16_t>(CBAnlass->GetSelIndex());
    d.CBDatenerhebungDurch = static_cast<int16_t>(CBDatenerhebungDurch->GetSelIndex());
    d.CBKuehlung = Haken(CBKuehlung);
    d.CBZusaetzlicheInfo = Haken(CBZusaetzlicheInfo);
    Zurueck(d.EBaujahrGebaeudeNW, cxMaskEditBaujahrGebaeudeNW);
    Zurueck(d.EBaujahrGebaeudeNWText, EBaujahrGebaeudeNW);
    Zurueck(d.EBaujahrWaermeErzeugerNW, cxMaskEditBaujahrWaermeErzeugerNW);
    Zurueck(d.EBaujahrWaermeErzeugerNWText, EBaujahrWaermeErzeugerNW);
    Zurueck(d.EBaujahrKlimaNW, cxMaskEditBaujahrKlimaNW);
    Zurueck(d.EBaujahrKlimaNWText, EBaujahrKlimaNW);
    d.CBAnlassNW = static_cast<int16_t>(CBAnlassNW->GetSelIndex());
    Zurueck(d.EGebaeudekategorie, EGebaeudekategorie);
    d.EVergleichHeizenergie = Wert(EVergleichHeizenergie);
    d.EVergleichStrom = Wert(EVergleichStrom);
    d.CBSonderzone[0] = static_cast<int16_t>(CBSonderzone1->GetSelIndex());
    d.CBSonderzone[1] = static_cast<int16_t>(CBSonderzone2->GetSelIndex());
    d.CBSonderzone[2] = static_cast<int16_t>(CBSonderzone3->GetSelIndex());
    d.CBFoto = Haken(CBFoto);
    Zurueck(d.EditFoto, EditFoto);
    d.A_NQuelle = static_cast<int16_t>(RGA_N->GetItemIndex());
    // Takes the field as it is shown, even when A_N is calculated. GebaeudenutzflaecheBerechnen
    // relies on that: it calls this method first and then replaces the value for the sources that
    // have a formula.
    d.A_N = Wert(EA_N);
    d.EA_Wohnfl = Wert(EA_Wohnfl);
    d.EV_e = Wert(EV_e);
    d.RGWohngebaeude = static_cast<int16_t>(RGWohngebaeude->GetItemIndex());
    d.RGFlaeche = static_cast<int16_t>(RGFlaeche->GetItemIndex());
    // The four entries are the net floor area typed directly, the other kind of area, its
    // conversion factor and the product of both. The reference area of a non-residential building
    // further down takes [0] for the first kind of area and [3] for the others.
    d.EditNGF[0] = Wert(EditNGF0);
    d.EditNGF[1] = Wert(EditBGF);
    d.EditNGF[2] = Wert(EditfFlaeche);
    d.EditNGF[3] = Wert(EditNGF);
    // 4. The reference areas; a proposal without a variant has none (0), which the print
    // run's input check reports.
    if (IstWohngebaeude) {
        // The three entries are the existing state and the two proposals. A certificate from
        // consumption uses the one A_N for all of them, while the other kinds take the area of
        // each chosen variant.
        for (int k = 0; k < 3; ++k) {
            const int v = d.Ausweisvarianten[k];
            d.Bezugsflaeche[k] = d.RGEnergieausweis == 2 ? d.A_N : Gueltig(v, Varianten) ? d.VA_N[v] : 0.0;
        }
    } else
        d.Bezugsflaeche[0] = d.RGFlaeche == 0 ? d.EditNGF[0] : d.EditNGF[3];
    // 5. Quality seal, the carrier slots and the climate factors' source.
    d.CBMitGuetesiegel = Haken(CBMitGuetesiegel);
    d.CBVereinfachungenBei_U = Haken(CBVereinfachungenBei_U);
    d.CBVereinfachungenBei_A = Haken(CBVereinfachungenBei_A);
    d.CBVereinfachungenBei_eP = Haken(CBVereinfachungenBei_eP);
    d.CBSolarVorhanden = Haken(CBSolarVorhanden);
    d.CBLueftungVorhanden = Haken(CBLueftungVorhanden);
    Zurueck(d.Anlagenjahre[0], cxMaskEditBaujahrHeizung);
    Zurueck(d.Anlagenjahre[1], cxMaskEditBaujahrLueftung);
    Zurueck(d.Anlagenjahre[2], cxMaskEditBaujahrWW);
    Zurueck(d.Anlagenjahre[3], cxMaskEditBaujahrSolar);
    for (int k = 0; k < 4; ++k) {
        d.Verbrauchsauswahl[0][k] = static_cast<int16_t>(CBET[k]->GetSelIndex());
        d.Verbrauchsauswahl[1][k] = static_cast<int16_t>(CBEE[k]->GetSelIndex());
        d.Verbrauchsauswahl[2][k] = static_cast<int16_t>(CBEWW[k]->GetSelIndex());
        d.VerbrauchWert[k] = Wert(EEWW[k]);
    }
    d.Klimafaktorquelle = cxCBKlimafaktoren->GetSelIndex();
    // 6. Every period slot empty, 7. the heating grid into its slots in the order shown.
    PeriodenZuruecksetzen(d);
    const auto zahl = [](const TBandedTableView& g, int r, int c, double& ziel) {
        if (!g.GetDisplayText(r, c).empty()) ziel = g.GetNumber(r, c);
    };
    // teil is the first of three consecutive rows for year, month and day, 0 for the start of a
    // period and 3 for its end. An empty or unreadable cell leaves all three as the reset made
    // them.
    const auto datum = [](const TBandedTableView& g, int r, int c, int16_t (&feld)[6][10], int teil, int slot) {
        int j = 0, m = 0, t = 0;
        if (g.GetDisplayText(r, c).empty() || !g.GetDate(r, c, j, m, t)) return;
        feld[teil][slot] = static_cast<int16_t>(j);
        feld[teil + 1][slot] = static_cast<int16_t>(m);
        feld[teil + 2][slot] = static_cast<int16_t>(t);
    };
    d.AnzahlPerioden = 0;
    for (int r = 0; r < tbvPeriode->GetRecordCount(); ++r) {
        // The slot is the row's place on screen and not its record number, so a sorted grid is
        // stored as the user sees it. If record 0 stands in the third row it goes to slot 2, and
        // Zeilenindex[24] becomes 0. A negative row or one past the ten slots is left out and not
        // counted.
        const int s = tbvPeriode->GetRowIndex(r);
        if (s < 0 || s >= 10) continue;
        Zeilenindex[22 + s] = r;
        ++d.AnzahlPerioden;
        datum(*tbvPeriode, r, Periode.Von, d.Perioden, 0, s);
        datum(*tbvPeriode, r, Periode.Bis, d.Perioden, 3, s);
        zahl(*tbvPeriode, r, Periode.Klimafaktor, d.Klimafaktor[s]);
        zahl(*tbvPeriode, r, Periode.Bereinigung, d.Korrekturfaktor[s]);
        zahl(*tbvPeriode, r, Periode.Leerstand, d.Leerstand[s]);
        zahl(*tbvPeriode, r, Periode.Delta_A, d.Zusatzflaeche[s]);
        for (int k = 0; k < 4; ++k) {
            zahl(*tbvPeriode, r, Periode.E[k], d.Verbrauch[s][k]);
            zahl(*tbvPeriode, r, Periode.EWW[k], d.WarmwasserAnteil[s][k]);
        }
    }
    // 8. The electricity grid likewise.
    d.AnzahlStromperioden = 0;
    for (int r = 0; r < tbvStrom->GetRecordCount(); ++r) {
        const int s = tbvStrom->GetRowIndex(r);
        if (s < 0 || s >= 10) continue;
        // Kept up to date on each copy-back, since StromKennwerteAnzeigen writes its results
        // through this entry. After sorting or deleting, an old mapping would put figures into the
        // wrong rows.
        Zeilenindex[32 + s] = r;
        ++d.AnzahlStromperioden;
        datum(*tbvStrom, r, Strom.Von, d.Stromperioden, 0, s);
        datum(*tbvStrom, r, Strom.Bis, d.Stromperioden, 3, s);
        zahl(*tbvStrom, r, Strom.Bereinigung, d.StromErsterWert[s]);
        zahl(*tbvStrom, r, Strom.Leerstand, d.StromLeerstand[s]);
        zahl(*tbvStrom, r, Strom.Delta_A, d.StromZusatzflaeche[s]);
        zahl(*tbvStrom, r, Strom.E1, d.StromMenge[s]);
    }
    // 9. Electricity uses and the recommendation settings, 10. the recommendations.
    for (int i = 0; i < 6; ++i) d.CBStromFuer[i] = Haken(CBStromFuer[i]);
    Zurueck(d.StromSonstige, EditStromSonstiges);
    d.Empfehlungseinstellung = static_cast<int16_t>(RGEmpfehlungMoeglich->GetItemIndex());
    d.Empfehlungsschalter = Haken(CBWeitereEmpfehlungen);
    // No more than the 20 slots are stored, the limit the add buttons observe too. The record
    // index can be used directly here because sorting is switched off in this grid.
    d.AnzahlEmpfehlungen = std::min(tbvEmpfehlung->GetRecordCount(), 20);
    for (int i = 0; i < d.AnzahlEmpfehlungen; ++i) {
        image::SetField(d.EmpfehlungNummer[i], tbvEmpfehlung->GetDisplayText(i, 0));
        image::SetField(d.EmpfehlungText[i], tbvEmpfehlung->GetDisplayText(i, 1));
        image::SetField(d.EmpfehlungBemerkung[i], tbvEmpfehlung->GetDisplayText(i, 2));
    }
    EmpfehlungenZuruecksetzen(d, d.AnzahlEmpfehlungen);
}

// ---- certificate kind, building type and the building pages

void TFormVerbrauchausweis::RGEnergieausweisClick()
{
    if (!Daten) return;
    TVerbrauchausweisDaten& d = *Daten;
    // While loading, the record leads and the controls have just been set from it. On a click it
    // is the other way round, and the choice goes into the record at once, because the page
    // visibility and the building type are read from there.
    if (!Laden) {
        d.RGEnergieausweis = static_cast<int16_t>(RGEnergieausweis->GetItemIndex());
        // Only a consumption certificate lets the user force the building type.
        if (d.RGEnergieausweis == 2) RGTyp->EnableWindow(true);
        else {
            // Back to automatic, so that a type the user forced earlier does not stay in effect
            // for a kind that bases the type on the variant.
            RGTyp->SetItemIndex(0);
            RGTyp->EnableWindow(false);
        }
        d.RGTyp = static_cast<int16_t>(RGTyp->GetItemIndex());
    }
    WohngebaeudeBestimmen();
    // Limited to direct entry, index 0, as the other sources supply A_N themselves. An entry of
    // 0.1 or more is the user's own and stays; an empty field or a 0 is filled in.
    if (!Laden && d.RGEnergieausweis == 2 && IstWohngebaeude && RGA_N->GetItemIndex() == 0 && !(Wert(EA_N) >= 0.1)) {
        // A consumption certificate without an A_N of its own keeps the area the demand kinds
        // computed its figures with (the existing state's), so the A_N page and the grid agree.
        const int v = CBVarianteBestand->GetSelIndex();
        if (Gueltig(v, Varianten) && d.VA_N[v] >= 0.1) EA_N->SetCaption(Zahl(d.VA_N[v]).c_str());
    }
    KarteikartenEinstellen();
}

// One table decides which pages can be seen, by the kind of certificate and the building type.
// Kind 2 with a residential building shows A_N, consumption, both calorific value pages and the
// definitions, and hides the variants and the area page. A kind outside 0 to 2 hides all pages of
// the table; pages that are not in it are left alone.
void TFormVerbrauchausweis::KarteikartenEinstellen()
{
    if (!Daten) return;
    const int art = Daten->RGEnergieausweis;
    const bool r = IstWohngebaeude, bedarf = art == 0 || art == 1, verbrauch = art == 1 || art == 2;
    const bool gueltig = art >= 0 && art <= 2;
    const std::pair<const char*, bool> seiten[] = {
        {"TabSheetVarianten", bedarf},
        {"TabSheetGueteSiegel", r && bedarf},
        {"TabSheetSonstigesAngaben", bedarf},
        {"TabSheetKategorie", !r},
        {"TabSheetFlaeche", !r},
        {"TabSheetA_N", r && art == 2},
        {"TabSheetVerbrauch", verbrauch},
        {"TabSheetVerbrauchStrom", !r && verbrauch},
        {"TabSheetHeizwerte", verbrauch},
        {"TabSheetInfoHeizwerte", verbrauch},
        {"TabSheetDefinitionen", verbrauch},
    };
    for (const auto& [name, sichtbar] : seiten)
        if (auto* s = Control<TTabSheet>(name)) s->SetTabVisible(gueltig && sichtbar);
}

void TFormVerbrauchausweis::TabSheetStartShow()
{
    KlimaZeitraeumeAnzeigen();
    // The same rule as in RGEnergieausweisClick, repeated because that method does not touch the
    // enabled state while the record is loaded.
    if (Daten) RGTyp->EnableWindow(Daten->RGEnergieausweis == 2);
}

// With the box ticked the end date follows from the issue date and is locked; otherwise the user
// may edit it. The other date handlers call this method as well, so a moved issue date takes the
// end date with it.
void TFormVerbrauchausweis::CBDatumClick()
{
    if (Haken(CBDatum)) {
        const TDatum bis = Jahrestag(Datum(DateTimeAusstell), 10);
        if (Daten) {
            Daten->DateTimeGueltig[0] = static_cast<int16_t>(bis.Jahr);
            Daten->DateTimeGueltig[1] = static_cast<int16_t>(bis.Monat);
            Daten->DateTimeGueltig[2] = static_cast<int16_t>(bis.Tag);
        }
        // The record receives the full tenth anniversary, the picker the last day before it.
        Setzen(DateTimeGueltig, Vortag(bis));
        DateTimeGueltig->EnableWindow(false);
    } else
        DateTimeGueltig->EnableWindow(true);
}

void TFormVerbrauchausweis::CBAktDatumClick()
{
    if (Haken(CBAktDatum)) {
        DateTimeAusstell->SetToday();
        // The issue date may just have moved to today, so the end date that depends on it is
        // worked out again.
        CBDatumClick();
        DateTimeAusstell->EnableWindow(false);
    } else
        DateTimeAusstell->EnableWindow(true);
}

void TFormVerbrauchausweis::DateTimeAusstellChange()
{
    // During the copy-in Einlesen sets both dates from the record; deriving the end here would
    // replace a stored one.
    if (!Laden) CBDatumClick();
}

void TFormVerbrauchausweis::TabSheetAllgemeinShow()
{
    // The two building groups share one place: the non-residential one is moved onto the
    // residential one, and further down one of them is shown. Repeating the move each time the
    // page appears does no harm, as the offset is then zero.
    if (QWidget* g = Gruppe("GPGebaeude")) GruppeVerschieben("GPGebaeudeNW", g->x(), g->y());
    // Applies the date boxes to both pickers, their locked state included, which the copy-in of
    // the boxes does not do itself.
    CBAktDatumClick();
    DateTimeAusstellChange();
    GruppeZeigen("GPGebaeude", IstWohngebaeude);
    GruppeZeigen("GPGebaeudeNW", !IstWohngebaeude);
    const QWidget* sichtbar = Gruppe(IstWohngebaeude ? "GPGebaeude" : "GPGebaeudeNW");
    // bottom() of a QRect is top + height - 1, so the first 1 leads to the free line below and 3
    // is the gap. A group at y = 50 with a height of 100 has its bottom at 149 and puts the hints
    // at 153.
    if (const QWidget* h = Gruppe("GPHinweise"); h && sichtbar) GruppeVerschieben("GPHinweise", h->x(), sichtbar->geometry().bottom() + 1 + 3);
}

// Arranges the A_N page for the chosen source and then recalculates. Both input groups are hidden
// and the field is locked first, so each case merely opens what it needs; GBA_N moves directly
// below the input in use, or to the top if there is none.
void TFormVerbrauchausweis::RGA_NClick()
{
    GruppeZeigen("GBA_Wohnfl", false);
    GruppeZeigen("GBV_e", false);
    EA_N->EnableWindow(false);
    const QWidget* wohnfl = Gruppe("GBA_Wohnfl");
    const QWidget* ve = Gruppe("GBV_e");
    const QWidget* an = Gruppe("GBA_N");
    if (wohnfl && ve && an) {
        // This group keeps its place, so its top edge is the fixed reference for the others.
        // Positions of the moved groups would depend on the source chosen before.
        const int oben = wohnfl->y();
        switch (RGA_N->GetItemIndex()) {
        case 0:
            EA_N->EnableWindow(true);
            GruppeVerschieben("GBA_N", an->x(), oben);
            break;
        case 1:
            GruppeZeigen("GBA_Wohnfl", true);
            GruppeVerschieben("GBA_N", an->x(), wohnfl->geometry().bottom() + 1 + 10);
            break;
        case 2:
            GruppeVerschieben("GBV_e", ve->x(), oben);
            GruppeZeigen("GBV_e", true);
            // Computed from the reference line and the height of the volume group, with the same
            // gap of 10 as in the case above.
            GruppeVerschieben("GBA_N", an->x(), oben + ve->height() + 10);
            break;
        case 3: GruppeVerschieben("GBA_N", an->x(), oben); break;
        default: break;
        }
    }
    if (!Laden) GebaeudenutzflaecheBerechnen();
}

void TFormVerbrauchausweis::RGWohngebaeudeClick()
{
    if (!Laden) GebaeudenutzflaecheBerechnen();
}

void TFormVerbrauchausweis::GebaeudenutzflaecheBerechnen()
{
    if (!Daten) return;
    // Brings the inputs and the chosen source into the record first, because the formulas below
    // read them from there.
    FormularAuslesen();
    TVerbrauchausweisDaten& d = *Daten;
    if (d.RGEnergieausweis == 2) {
        switch (d.A_NQuelle) {
        // A living area of 100 gives 135 for the first house type and 120 for the other.
        case 1: d.A_N = d.EA_Wohnfl * (RGWohngebaeude->GetItemIndex() == 0 ? 1.35 : 1.2); break;
        // A heated volume of 500 gives an A_N of 160.
        case 2: d.A_N = d.EV_e * 0.32; break;
        // A proof that computed no A_N (the component method, no volume) gives none.
        // The proof's A_N is the chosen existing state's, which the demand figures use.
        case 3: {
            const int v = d.Ausweisvarianten[0];
            // The variant counts only if it still has a name; otherwise A_NNachweis takes its
            // place. The next line turns a negative result into 0, which Nutzflaechentext shows as
            // an empty field.
            const double a_N = Gueltig(v, Varianten) && d.VName[v][0] ? d.VA_N[v] : d.A_NNachweis;
            d.A_N = a_N > 0 ? a_N : 0.0;
            break;
        }
        // Direct entry: A_N stays as FormularAuslesen has just read it from the field.
        default: break;
        }
    } else {
        // A demand certificate takes the A_N of its existing state; without one there is none.
        const int v = d.Ausweisvarianten[0];
        d.A_N = Gueltig(v, Varianten) ? d.VA_N[v] : 0.0;
    }
    // Sources 1 and 2 are products and get two decimals: 87.77 * 1.35 = 118.4895 appears as
    // 118.49. The other values keep the digits they have, so that showing and reading them back
    // does not change them.
    EA_N->SetCaption(Nutzflaechentext(d, d.RGEnergieausweis == 2 && (d.A_NQuelle == 1 || d.A_NQuelle == 2)).c_str());
}

void TFormVerbrauchausweis::CBSolarVorhandenClick()
{
    cxMaskEditBaujahrSolar->ShowWindow(Haken(CBSolarVorhanden) ? SW_SHOW : SW_HIDE);
    cxMaskEditBaujahrLueftung->ShowWindow(Haken(CBLueftungVorhanden) ? SW_SHOW : SW_HIDE);
}

void TFormVerbrauchausweis::TabSheetSonstigesAngabenShow()
{
    // The lighting box is offered for non-residential buildings alone; a hidden box keeps its
    // mark.
    CB_ErneuerbareEnergie_Beleuchtung->ShowWindow(IstWohngebaeude ? SW_HIDE : SW_SHOW);
}

void TFormVerbrauchausweis::Label28Click(TLinkLabel& label)
{
    if (!Daten) return;
    const std::string datei =
        &label == Label109 ? "Bekanntm_WG_Verbrauchskennwerte.pdf" : "NWG-Regeln-Energieverbrauchskennwerten.pdf";
    // Folder and file name are simply joined, so Programmverzeichnis has to end with a separator.
    // The path is converted from Windows-1252 before it is opened, and the message below appears
    // if opening it reports a failure.
    if (DokumentOeffnen(Cp1252ToUtf8(Feld(Daten->Programmverzeichnis) + datei))) return;
    const std::string text = CertdeskText(IDS_DOKUMENT_FEHLT), titel = CertdeskText(IDS_DOKUMENT_OEFFNEN);
    MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void TFormVerbrauchausweis::CheckBoxVariante1Click()
{
    // The lists are hidden and not cleared, so a chosen variant survives the unticking and comes
    // back with the next tick. FormularAuslesen stores it together with the state of the box.
    CBVarianteMod1->ShowWindow(Haken(CheckBoxVariante1) ? SW_SHOW : SW_HIDE);
    CBVarianteMod2->ShowWindow(Haken(CheckBoxVariante2) ? SW_SHOW : SW_HIDE);
}

void TFormVerbrauchausweis::BitBtnHelpClick()
{
    // Without a help file the button does nothing.
    if (HilfeDateiPfad) WinHelp(Cp1252ToUtf8(HilfeDateiPfad), HELP_CONTEXT, HilfeKontext);
}

// ---- non-residential category, special zones and net floor area

void TFormVerbrauchausweis::TabellenFuellen()
{
    // Each string id from erste to letzte, both included, is one row with its fields separated by
    // semicolons. teile is the number of columns of the grid, so Felder cannot return more fields
    // than there are columns.
    const auto fuellen = [](TBandedTableView& g, UINT erste, UINT letzte, int teile) {
        g.BeginUpdate();
        g.ClearRecords();
        for (UINT id = erste; id <= letzte; ++id) {
            const int r = g.AppendRecord();
            const std::vector<std::string> f = Felder(CertdeskModul().LoadString(id), teile);
            for (size_t c = 0; c < f.size(); ++c) g.SetText(r, static_cast<int>(c), f[c]);
        }
        g.EndUpdate();
    };
    fuellen(*tbvKategorie, IDS_KATEGORIE_ERSTE, IDS_KATEGORIE_LETZTE, 5);
    fuellen(*tbvNutzung, IDS_NUTZUNG_ERSTE, IDS_NUTZUNG_LETZTE, 5);
    fuellen(*tbvFlaeche, IDS_FLAECHE_ERSTE, IDS_FLAECHE_LETZTE, 6);
}

void TFormVerbrauchausweis::tbvKategorieDblClick()
{
    // Without a selected row the double click takes nothing over.
    const std::vector<int> gewaehlt = tbvKategorie->GetSelectedRecords();
    if (gewaehlt.empty()) return;
    const int r = gewaehlt.front();
    // Columns 2, 3 and 4 are the building type and the comparison values for heating and
    // electricity, as Spalten has created them. If columns move there, the numbers here and in
    // tbvNutzungDblClick have to follow.
    EGebaeudekategorie->SetCaption(tbvKategorie->GetDisplayText(r, 2).c_str());
    EVergleichHeizenergie->SetCaption(tbvKategorie->GetDisplayText(r, 3).c_str());
    EVergleichStrom->SetCaption(tbvKategorie->GetDisplayText(r, 4).c_str());
}

void TFormVerbrauchausweis::tbvNutzungDblClick()
{
    const std::vector<int> gewaehlt = tbvNutzung->GetSelectedRecords();
    if (gewaehlt.empty()) return;
    // Several rows can be selected; the first one counts. Both catalogues write the same three
    // fields, so the latest double click replaces what the other table had supplied.
    const int r = gewaehlt.front();
    EGebaeudekategorie->SetCaption(tbvNutzung->GetDisplayText(r, 2).c_str());
    EVergleichHeizenergie->SetCaption(tbvNutzung->GetDisplayText(r, 3).c_str());
    EVergleichStrom->SetCaption(tbvNutzung->GetDisplayText(r, 4).c_str());
}

void TFormVerbrauchausweis::BitBtnSonderzoneLoeschen1Click(TButton& sender)
{
    // -1 clears the list, and FormularAuslesen stores exactly that as the absence of a zone.
    if (&sender == BitBtnSonderzoneLoeschen1) CBSonderzone1->SetSelIndex(-1);
    else if (&sender == BitBtnSonderzoneLoeschen2) CBSonderzone2->SetSelIndex(-1);
    else if (&sender == BitBtnSonderzoneLoeschen3) CBSonderzone3->SetSelIndex(-1);
}

void TFormVerbrauchausweis::RGFlaecheClick()
{
    const QWidget* netto1 = Gruppe("GBNetto1");
    const QWidget* netto2 = Gruppe("GBNetto2");
    const QWidget* faktor = Gruppe("GBUmrechnungsfaktor");
    if (netto1 && netto2 && faktor) {
        // GBNetto2 goes to the place of GBNetto1, as one or the other is shown, and the factor
        // group and the label are stacked below it. The order of the moves matters: each step
        // reads the geometry of the group that was moved just before.
        GruppeVerschieben("GBNetto2", netto2->x(), netto1->y());
        GruppeVerschieben("GBUmrechnungsfaktor", faktor->x(), netto2->geometry().bottom() + 1 + 1);
        if (const QWidget* l = Gruppe("LabelDoppleklick"))
            GruppeVerschieben("LabelDoppleklick", l->x(), faktor->geometry().bottom() + 1 + 1);
    }
    const int art = RGFlaeche->GetItemIndex();
    GruppeZeigen("GBNetto1", art == 0);
    for (const char* g : {"GBNetto2", "GBUmrechnungsfaktor", "LabelDoppleklick"}) GruppeZeigen(g, art != 0);
    const char* titel[] = {nullptr, "Hauptnutzfl\xE4" "che HNF", "Nutzfl\xE4" "che NF", "Bruttogrundfl\xE4" "che BGF"};
    // Entry 0 of titel is null and must not reach SetCaption; the range test keeps it out, and a
    // missing choice of -1 as well.
    if (art >= 1 && art <= 3) LabelFlaeche->SetCaption(titel[art]);
}

void TFormVerbrauchausweis::tbvFlaecheDblClick()
{
    const std::vector<int> gewaehlt = tbvFlaeche->GetSelectedRecords();
    const int art = RGFlaeche->GetItemIndex();
    // The factor's column by the kind of area: NGF, HNF, NF, BGF.
    constexpr int spalte[] = {4, 2, 3, 5};
    // With no row selected or no kind of area chosen the factor stays as it is, and the product is
    // still worked out from the fields.
    if (!gewaehlt.empty() && art >= 0 && art <= 3)
        EditfFlaeche->SetCaption(tbvFlaeche->GetDisplayText(gewaehlt.front(), spalte[art]).c_str());
    NettogrundflaecheBerechnen();
}

void TFormVerbrauchausweis::NettogrundflaecheBerechnen()
{
    // Works on the fields alone and does not touch the record, so it needs no guard against the
    // copy-in. An area of 1000 with a factor of 0.85 gives 850.
    EditNGF->SetCaption(Gerechnet(Wert(EditBGF) * Wert(EditfFlaeche)).c_str());
}

// ---- energy carriers and calorific values


void TFormVerbrauchausweis::CBETChange(int k)
{
    // k counts from 1, like the numbers in the control names. Anything outside 1 to 4 is refused
    // before it becomes an array index.
    if (k < 1 || k > 4 || !Daten) return;
    const int s = k - 1;
    // Hidden at the start and shown again at the end, so the early return for an empty slot leaves
    // the list hidden.
    CBEWW[s]->ShowWindow(SW_HIDE);
    const int id = CBET[s]->GetSelIndex();
    const std::vector<TWindow*> steuer = {BitBtnELoeschen[s], CBEE[s], BitBtnETrVerbauchAendern[s], EEWW[s], LabelEPROZ[s]};
    if (!Gueltig(id, Traeger)) {
        // An empty slot loses its unit, and its controls and both grid columns disappear. The
        // cells are hidden and not cleared.
        CBEE[s]->SetSelIndex(-1);
        for (TWindow* w : steuer) w->ShowWindow(SW_HIDE);
        tbvPeriode->SetColumnVisible(Periode.E[s], false);
        tbvPeriode->SetColumnVisible(Periode.EWW[s], false);
        return;
    }
    // The carrier's unit; a unit outside the list shows none.
    Auswahl(CBEE[s], Daten->TraegerEinheit[id]);
    const int einheit = CBEE[s]->GetSelIndex();
    // The unit is put in brackets for the column caption; a carrier without a valid unit gets an
    // empty pair.
    const std::string einheitText = "[" + (einheit >= 0 ? CertdeskText(IDS_EINHEIT_ERSTE + static_cast<UINT>(einheit)) : "") + "]";
    for (TWindow* w : steuer) w->ShowWindow(SW_SHOW);
    CBEWW[s]->ShowWindow(SW_SHOW);
    tbvPeriode->SetColumnCaption(Periode.E[s], CertdeskText(IDS_TRAEGER_KURZ + static_cast<UINT>(id)) + " " + einheitText);
    tbvPeriode->SetColumnVisible(Periode.E[s], true);
    tbvPeriode->SetColumnVisible(Periode.EWW[s], true);
}

void TFormVerbrauchausweis::TabSheetVerbrauchShow()
{
    // The slots and the figures are worked out anew each time the page appears, because the units,
    // the building type or the areas may have changed elsewhere.
    for (int k = 1; k <= 4; ++k) CBETChange(k);
    // Mode 3 is the one in which the user types the share; its entry in WWAnteile is null for that
    // reason.
    for (int s = 0; s < 4; ++s) EEWW[s]->EnableWindow(CBEWW[s]->GetSelIndex() == 3);
    LabelWWDezentral->ShowWindow(IstWohngebaeude ? SW_SHOW : SW_HIDE);
    KennwerteAnzeigen();
}

void TFormVerbrauchausweis::CBEWW1Change(TComboBox& sender)
{
    const int k = SlotVon(sender, CBEWW);
    const int s = k - 1;
    const int m = CBEWW[s]->GetSelIndex();
    // Locked for each mode that prescribes a share. Mode 3 opens the field again and returns
    // without a take-over, which EditOnExit then starts once the user has typed a value and left
    // the field.
    EEWW[s]->EnableWindow(false);
    if (m == 3) {
        EEWW[s]->EnableWindow(true);
        return;
    }
    // The range test keeps an empty selection of -1 from being used as an index, and the second
    // test skips an entry without a text.
    if (Gueltig(m, WWArten) && WWAnteile[m]) EEWW[s]->SetCaption(WWAnteile[m]);
    // Setting the text does not leave the field, so EditOnExit does not come into play. The
    // question whether the existing periods take the new share over has to be started here.
    WarmwasseranteilUebernehmen(s);
}

// Edits unit, calorific value and price of one carrier in a dialog. stellen is the least number of
// decimals shown for the calorific value; zeile is the row of tbvETr to refresh, or -1 when a
// slot's button opened the dialog and no list has to follow.
void TFormVerbrauchausweis::HeizwertDialog(int id, const std::string& name, int stellen, int zeile)
{
    if (!Daten || !Gueltig(id, AlleTraeger)) return;
    TVerbrauchausweisDaten& d = *Daten;
    TFormHeizwertDialog dialog(this);
    // The window has to exist before its controls are filled.
    if (!dialog.Create()) return;
    // Each number with the decimals it needs, so that OK on an untouched dialog stores the
    // same values; a text left as it was keeps the stored value.
    const std::string heizwert = zahltext::Noetig(d.TraegerHeizwert[id], stellen);
    const std::string preis = zahltext::Noetig(d.TraegerPreis[id], 2);
    dialog.EditName->SetCaption(name.c_str());
    // A stored unit that the list does not know leaves the selection empty.
    Auswahl(dialog.CBEinheit, d.TraegerEinheit[id]);
    dialog.EditHeizwert->SetCaption(heizwert.c_str());
    dialog.EditPreis->SetCaption(preis.c_str());
    if (dialog.ShowModal() != mrOk) return;
    // The results come from members of the dialog and not from its controls, which may be gone
    // once it has closed.
    d.TraegerEinheit[id] = dialog.EinheitIndex;
    if (dialog.HeizwertText != heizwert) d.TraegerHeizwert[id] = zahltext::FuehrendeZahl(dialog.HeizwertText);
    if (dialog.PreisText != preis) d.TraegerPreis[id] = zahltext::FuehrendeZahl(dialog.PreisText);
    if (zeile >= 0) {
        tbvETr->SetText(zeile, 1, dialog.EinheitText);
        tbvETr->SetNumber(zeile, 2, d.TraegerHeizwert[id]);
        tbvETr->SetNumber(zeile, 3, d.TraegerPreis[id]);
    }
    // All four slots are refreshed, because the same carrier can stand in more than one of them
    // and its unit appears in each caption.
    for (int k = 1; k <= 4; ++k) CBETChange(k);
}

void TFormVerbrauchausweis::BitBtnETrVerbauchAendern1Click(TButton& sender)
{
    if (!Daten) return;
    const int s = SlotVon(sender, BitBtnETrVerbauchAendern) - 1;
    const int id = CBET[s]->GetSelIndex();
    if (!Gueltig(id, Traeger)) return;
    // The slot's button shows the calorific value with at least one decimal.
    HeizwertDialog(id, CertdeskText(IDS_TRAEGER_KURZ + static_cast<UINT>(id)), 1, -1);
}

void TFormVerbrauchausweis::TabSheetHeizwerteShow()
{
    if (!Daten) return;
    // The loop reads the chosen carriers from the record, so the current choice in the slots has
    // to be copied there first.
    FormularAuslesen();
    const TVerbrauchausweisDaten& d = *Daten;
    tbvETr->BeginUpdate();
    tbvETr->ClearRecords();
    for (int id = 0; id < AlleTraeger; ++id) {
        bool benutzt = false;
        // The outer loop runs over the carrier ids and not over the slots, so a carrier used in
        // two slots gives one row, and the rows come in the order of the ids. An empty slot holds
        // -1 and matches none.
        for (int k = 0; k < 4; ++k) benutzt = benutzt || d.Verbrauchsauswahl[0][k] == id;
        if (!benutzt) continue;
        const int r = tbvETr->AppendRecord();
        const int einheit = d.TraegerEinheit[id];
        tbvETr->SetText(r, 0, CertdeskText(IDS_TRAEGER_LANG + static_cast<UINT>(id)));
        tbvETr->SetText(r, 1, Gueltig(einheit, Einheiten) ? CertdeskText(IDS_EINHEIT_ERSTE + static_cast<UINT>(einheit)) : "");
        tbvETr->SetNumber(r, 2, d.TraegerHeizwert[id]);
        tbvETr->SetNumber(r, 3, d.TraegerPreis[id]);
        // Tells BitBtnAendernClick which carrier the row stands for. There are at most 22 rows, so
        // the entries stay below those of the heating periods, which start at 22.
        Zeilenindex[r] = id;
    }
    tbvETr->EndUpdate();
    if (tbvETr->GetRecordCount() > 0) tbvETr->SelectRecord(0);
}

void TFormVerbrauchausweis::BitBtnAendernClick()
{
    const std::vector<int> gewaehlt = tbvETr->GetSelectedRecords();
    if (tbvETr->GetRecordCount() == 0 || gewaehlt.empty()) return;
    const int r = gewaehlt.front();
    // Keeps r within the part of Zeilenindex that holds carrier ids; beyond it the array holds
    // grid rows.
    if (!Gueltig(r, AlleTraeger)) return;
    // The list shows the calorific value with at least two decimals.
    HeizwertDialog(Zeilenindex[r], tbvETr->GetDisplayText(r, 0), 2, r);
}

void TFormVerbrauchausweis::EditOnChange(TEdit& edit)
{
    // A_N follows the living area or the volume with each change of the text. The guard matters
    // because the calculation copies the whole form into the record.
    if ((&edit == EA_Wohnfl || &edit == EV_e) && !Laden) GebaeudenutzflaecheBerechnen();
    // The product needs no such guard, as it leaves the record alone.
    if (&edit == EditBGF || &edit == EditfFlaeche) NettogrundflaecheBerechnen();
    PruefeZahlText(edit);
}

void TFormVerbrauchausweis::EditOnExit(TEdit& edit)
{
    // Putting the focus back leaves the field the user went to: that one is not checked.
    if (Pruefend) return;
    // The general limit for areas; the lines below replace it for A_N and its inputs, for the
    // conversion factor with 10 and for the hot-water shares with 100. The lower limit is 0 for
    // each field.
    double hoechst = Flaechenmax;
    if (&edit == EA_N || &edit == EA_Wohnfl || &edit == EV_e) hoechst = Nutzflaechenmax;
    else if (&edit == EditfFlaeche) hoechst = 10;
    int slot = -1;
    for (int s = 0; s < 4; ++s)
        if (&edit == EEWW[s]) slot = s, hoechst = 100;
    // Set around the check because its message and SetFocus can both move the focus and so call
    // this method again for another field. It has to be cleared on each path, or no field would be
    // checked any more.
    Pruefend = true;
    const bool gut = PruefeBereich(edit.GetCaption().c_str(), 0, hoechst);
    if (!gut) edit.SetFocus();
    Pruefend = false;
    // Compares with the value last stored, so passing through an unchanged field asks nothing.
    // WarmwasseranteilUebernehmen stores the new share by its copy-back, and the question
    // therefore comes once for each change.
    if (gut && slot >= 0 && Daten && Wert(&edit) != Daten->VerbrauchWert[slot]) WarmwasseranteilUebernehmen(slot);
}

void TFormVerbrauchausweis::WarmwasseranteilUebernehmen(int slot)
{
    if (Laden || slot < 0 || slot > 3 || !Daten) return;
    // Puts the new share into VerbrauchWert and renews Zeilenindex; the loop below needs both.
    FormularAuslesen();
    const int perioden = AnzahlPeriodenGueltig(*Daten);
    if (perioden < 1) return;
    const std::string text = CertdeskText(IDS_WWANTEIL_FRAGE), titel = CertdeskText(IDS_WERTE_UEBERNEHMEN);
    // On No the share stays in the slot for periods added later, and the existing periods keep
    // theirs.
    if (MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    tbvPeriode->BeginUpdate();
    for (int p = 0; p < perioden; ++p) tbvPeriode->SetNumber(Zeilenindex[22 + p], Periode.EWW[slot], Daten->VerbrauchWert[slot]);
    tbvPeriode->EndUpdate();
    KennwerteAnzeigen();
}

// ---- billing periods and consumption figures

void TFormVerbrauchausweis::VerbrauchBerechnen()
{
    // The leading colons select the global function of the same name; without them the method
    // would look for itself.
    if (Daten) ::VerbrauchBerechnen(*Daten, IstWohngebaeude);
}

// Read, calculate, show, in this order: the copy-back also renews the mapping from slots to rows,
// without which the figures could land in the wrong rows of a sorted grid.
void TFormVerbrauchausweis::KennwerteAnzeigen()
{
    if (!Daten) return;
    FormularAuslesen();
    VerbrauchBerechnen();
    const TVerbrauchausweisDaten& d = *Daten;
    const int perioden = AnzahlPeriodenGueltig(d);
    // A period without an area has no figure: its empty cells stay out of the footer's mean too.
    const bool mitFlaeche = d.Bezugsflaeche[0] >= 0.001;
    tbvPeriode->BeginUpdate();
    for (int p = 0; p < perioden; ++p) {
        const int r = Zeilenindex[22 + p];
        // A vacancy or a change of area can leave a period without any effective area, and then
        // its cells are emptied. If the building has no area at all mitFlaeche is false, and the
        // calculated numbers are shown as they are.
        const bool leer = mitFlaeche && !(WirksameFlaeche(d.Bezugsflaeche[0], d.Zusatzflaeche[p], d.Leerstand[p]) > 0);
        const std::pair<int, double> werte[] = {
            {Periode.Heizung, d.PeriodeHeizung[p]}, {Periode.WW, d.PeriodeWarmwasser[p]}, {Periode.Kennwert, d.PeriodeKennwert[p]}};
        for (const auto& [spalte, wert] : werte) {
            if (leer) tbvPeriode->ClearValue(r, spalte);
            else tbvPeriode->SetNumber(r, spalte, wert);
        }
    }
    tbvPeriode->EndUpdate();
}

// The electricity counterpart of KennwerteAnzeigen, with the rows from entry 32 of Zeilenindex on
// and a single result column.
void TFormVerbrauchausweis::StromKennwerteAnzeigen()
{
    if (!Daten) return;
    FormularAuslesen();
    VerbrauchBerechnen();
    const TVerbrauchausweisDaten& d = *Daten;
    // The electricity grid refers to the net floor area, which non-residential buildings have. For
    // a residential one no cell is emptied for want of an area.
    const bool mitFlaeche = !IstWohngebaeude && d.Bezugsflaeche[0] >= 0.001;
    tbvStrom->BeginUpdate();
    for (int p = 0; p < AnzahlStromPeriodenGueltig(d); ++p) {
        const int r = Zeilenindex[32 + p];
        if (mitFlaeche && !(WirksameFlaeche(d.Bezugsflaeche[0], d.StromZusatzflaeche[p], d.StromLeerstand[p]) > 0))
            tbvStrom->ClearValue(r, Strom.Kennwert);
        else
            tbvStrom->SetNumber(r, Strom.Kennwert, d.StromKennwert[p]);
    }
    tbvStrom->EndUpdate();
}

// Goes from the postcode to the weather station and from there to its index;
// KlimafaktorNachschlagen takes a negative index as no station.
int TFormVerbrauchausweis::Stationsindex() const { return WetterstationIndex(WetterstationAusPLZ(cxMaskEditPLZ->GetCaption())); }

std::optional<double> TFormVerbrauchausweis::KlimafaktorNachschlagen(const TDatum& beginn, int station) const
{
    if (!Daten) return std::nullopt;
    const std::string verzeichnis = Feld(Daten->Programmverzeichnis);
    // The value is the position in cxCBKlimafaktoren: 1 is the "Regelverfahren", which goes by
    // weather station, and any other value looks the factor up by postcode. In both cases
    // KlimafaktorLesen decides whether the text found is a usable factor, so "not found" and "not
    // usable" both end as an empty result.
    if (Daten->Klimafaktorquelle == 1) {
        if (station < 0) return std::nullopt;
        return KlimafaktorLesen(KlimafaktorWetterstation(verzeichnis, beginn, static_cast<std::int16_t>(station)));
    }
    return KlimafaktorLesen(KlimafaktorPLZ(verzeichnis, beginn, cxMaskEditPLZ->GetCaption()));
}

std::vector<int> TFormVerbrauchausweis::PeriodenOhneKlimafaktor() const
{
    std::vector<int> ohne;
    if (!Daten) return ohne;
    const TVerbrauchausweisDaten& d = *Daten;
    const int station = Stationsindex();
    // A factor typed in its place is the user's own and needs no note.
    for (int i = 0; i < AnzahlPeriodenGueltig(d); ++i) {
        const TDatum beginn{d.Perioden[0][i], d.Perioden[1][i], d.Perioden[2][i]};
        // A factor that shows as 1.00 counts as 1, so 1.004 is looked at and 1.01 is taken as the
        // user's own. The comparison stands first and spares the lookup for the other periods. A
        // factor of 1 that the data really contain is not reported, since the lookup then
        // succeeds.
        if (std::abs(d.Klimafaktor[i] - 1.0) < 0.005 && !KlimafaktorNachschlagen(beginn, station)) ohne.push_back(i);
    }
    return ohne;
}

// Proposes a start for new periods and lets the user change it. The ends of the existing rows are
// gathered so that the proposal can take them into account; a row without a readable end is left
// out. The result is false if the user cancels or the date is no calendar day, and the caller must
// not use beginn then.
bool TFormVerbrauchausweis::PeriodenbeginnFragen(TBandedTableView& g, int bisSpalte, int jahre, TDatum& beginn)
{
    std::vector<TDatum> enden;
    for (int r = 0; r < g.GetRecordCount(); ++r) {
        int j = 0, m = 0, t = 0;
        if (!g.GetDisplayText(r, bisSpalte).empty() && g.GetDate(r, bisSpalte, j, m, t)) enden.push_back({j, m, t});
    }
    const TDatum vorschlag = Periodenvorschlag(enden, g.GetRecordCount() == 0, Heute(), jahre);
    energiekosten::TTag tag{vorschlag.Jahr, vorschlag.Monat, vorschlag.Tag};
    if (!energiekosten::DatumDialogZeigen(this, tag, false)) return false;
    beginn = {tag.Jahr, tag.Monat, tag.Tag};
    return IstKalendertag(beginn);
}

// Marks the rows whose periods share at least one day with another row, for either grid; the grid
// passed in decides which set of columns is used. Each row is compared with all others, which is
// cheap with ten rows at most.
void TFormVerbrauchausweis::UeberschneidungenZeigen(TBandedTableView& g)
{
    const bool heizung = &g == tbvPeriode;
    const int von = heizung ? Periode.Von : Strom.Von, bis = heizung ? Periode.Bis : Strom.Bis;
    const int hinweis = heizung ? Periode.Ueberschneidung : Strom.Ueberschneidung;
    // Each row's first and last day; a row without both dates overlaps nothing.
    std::vector<std::optional<std::pair<qint64, qint64>>> tage(static_cast<size_t>(g.GetRecordCount()));
    for (int r = 0; r < g.GetRecordCount(); ++r) {
        int j1 = 0, m1 = 0, t1 = 0, j2 = 0, m2 = 0, t2 = 0;
        if (g.GetDisplayText(r, von).empty() || g.GetDisplayText(r, bis).empty() || !g.GetDate(r, von, j1, m1, t1) ||
            !g.GetDate(r, bis, j2, m2, t2))
            continue;
        const QDate a(j1, m1, t1), b(j2, m2, t2);
        // Day numbers turn the comparison into one of integers. std::minmax puts a period entered
        // backwards into the right order. It returns references to temporaries, which are copied
        // into the optional within this statement; keeping its result in an auto variable would
        // leave them dangling.
        if (a.isValid() && b.isValid()) tage[static_cast<size_t>(r)] = std::minmax(a.toJulianDay(), b.toJulianDay());
    }
    g.BeginUpdate();
    bool eine = false;
    for (size_t r = 0; r < tage.size(); ++r) {
        bool ueber = false;
        // Two periods overlap when each begins no later than the other ends, limits included. The
        // whole years 2020 and 2021 share no day, but if the second began on 31.12.2020 both rows
        // would be marked. The search ends at the first hit, and a row without dates is not
        // searched for.
        for (size_t o = 0; o < tage.size() && tage[r] && !ueber; ++o)
            ueber = o != r && tage[o] && tage[o]->first <= tage[r]->second && tage[r]->first <= tage[o]->second;
        g.SetText(static_cast<int>(r), hinweis, ueber ? "\xFC" "berschneidet sich" : "");
        eine = eine || ueber;
    }
    // Shown only while there is an overlap, so that the usual columns keep their room.
    if (g.Column(hinweis).Visible != eine) g.SetColumnVisible(hinweis, eine);
    g.EndUpdate();
}

// The common path of the buttons that add one or three periods: it asks for a start, appends
// periods that follow one another and has zeile fill the remaining cells of each row. jahre sets
// how far back the proposal lies for an empty table.
void TFormVerbrauchausweis::PeriodenAnfuegen(TBandedTableView& g, int vonSpalte, int bisSpalte, int jahre, int anzahl,
                                             const std::function<void(int, const TDatum&)>& zeile)
{
    const int n = g.GetRecordCount();
    // Tested before the question, so a full table does not first ask for a date it cannot use.
    if (n >= Perioden) {
        Melden(GetHandle(), IDS_ZEHN_PERIODEN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TDatum beginn;
    if (!PeriodenbeginnFragen(g, bisSpalte, jahre, beginn)) return;
    g.ClearSelection();
    g.BeginUpdate();
    int letzte = -1;
    for (int j = 0; j < anzahl; ++j) {
        // With eight rows present and three wanted, two are added and the third ends the loop with
        // the message. The rows added before it stay.
        if (n + j >= Perioden) {
            Melden(GetHandle(), IDS_ZEHN_PERIODEN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
            break;
        }
        const TDatum ende = Periodenende(beginn);
        letzte = g.AppendRecord();
        Datum(g, letzte, vonSpalte, beginn);
        Datum(g, letzte, bisSpalte, ende);
        zeile(letzte, beginn);
        // The next period starts on the day after this one ends, so the new periods leave no gap
        // and do not overlap one another.
        beginn = Folgetag(ende);
    }
    g.EndUpdate();
    UeberschneidungenZeigen(g);
    // letzte is still -1 if nothing was appended, for example with an anzahl of 0.
    if (letzte >= 0) g.SelectRecord(letzte);
}

void TFormVerbrauchausweis::BitBtn3NeuClick(TButton& sender)
{
    // The station and the slots' shares are taken once for all new periods.
    const int station = Stationsindex();
    double anteil[4];
    for (int k = 0; k < 4; ++k) anteil[k] = Wert(EEWW[k]);
    TBandedTableView& g = *tbvPeriode;
    // A period without a factor takes 1 (no weather correction), and the user is told so.
    std::vector<TZeitraum> ohneFaktor;
    // The callback runs for each new row before PeriodenAnfuegen returns, so it may hold the local
    // variables by reference. The button decides between three periods and one.
    PeriodenAnfuegen(g, Periode.Von, Periode.Bis, JahreHeizung, &sender == BitBtn3Neu ? 3 : 1, [&](int r, const TDatum& beginn) {
        // Brings the record's shares level with the fields. EditOnExit then finds no difference
        // for a share these periods already carry and does not offer to take it over again.
        if (Daten)
            for (int k = 0; k < 4; ++k) Daten->VerbrauchWert[k] = anteil[k];
        const std::optional<double> faktor = KlimafaktorNachschlagen(beginn, station);
        if (!faktor) ohneFaktor.push_back({beginn, Periodenende(beginn)});
        g.SetNumber(r, Periode.Klimafaktor, faktor.value_or(1.0));
        g.SetNumber(r, Periode.Bereinigung, 1);
        // The result columns start at 0 as well; the figures appear when KennwerteAnzeigen next
        // runs.
        for (int c : {Periode.Leerstand, Periode.Delta_A, Periode.Heizung, Periode.WW, Periode.Kennwert}) g.SetNumber(r, c, 0);
        for (int k = 0; k < 4; ++k) {
            g.SetNumber(r, Periode.E[k], 0);
            g.SetNumber(r, Periode.EWW[k], anteil[k]);
        }
    });
    // The periods are gathered and reported in one message after the grid has been updated, and
    // not one by one while the rows are being added.
    FehlendeKlimafaktorenMelden(GetHandle(), ohneFaktor);
}

void TFormVerbrauchausweis::BitBtn3NeuStromClick(TButton& sender)
{
    TBandedTableView& g = *tbvStrom;
    // Electricity is not corrected for the weather, so the callback has no use for the start date
    // and sets just the correction factor to 1.
    PeriodenAnfuegen(g, Strom.Von, Strom.Bis, JahreStrom, &sender == BitBtn3NeuStrom ? 3 : 1, [&](int r, const TDatum&) {
        g.SetNumber(r, Strom.Bereinigung, 1);
        for (int c : {Strom.Leerstand, Strom.Delta_A, Strom.E1, Strom.Kennwert}) g.SetNumber(r, c, 0);
    });
}

void TFormVerbrauchausweis::BitBtnLoeschenClick()
{
    // Works on the grid alone; the next copy-back renumbers the slots. The overlap marks have to
    // be renewed, because a deleted row may have been the partner of one that remains.
    tbvPeriode->DeleteSelection();
    UeberschneidungenZeigen(*tbvPeriode);
}

void TFormVerbrauchausweis::BitBtnLoeschenStromClick()
{
    tbvStrom->DeleteSelection();
    UeberschneidungenZeigen(*tbvStrom);
}

void TFormVerbrauchausweis::BitBtnAktualisierenClick() { KennwerteAnzeigen(); }

void TFormVerbrauchausweis::BitBtnAktualisierenStromClick() { StromKennwerteAnzeigen(); }

void TFormVerbrauchausweis::TabSheetVerbrauchStromShow() { StromKennwerteAnzeigen(); }

void TFormVerbrauchausweis::BitBtnELoeschen1Click(TButton& sender)
{
    const int k = SlotVon(sender, BitBtnELoeschen);
    // Clearing the list by code is followed by an explicit call, which hides the slot's controls
    // and columns and removes the unit.
    CBET[k - 1]->SetSelIndex(-1);
    CBETChange(k);
}

// ---- modernisation recommendations

int TFormVerbrauchausweis::EmpfehlungEinfuegen(int vor, int nummer)
{
    tbvEmpfehlung->BeginUpdate();
    // vor is a record index to insert before, and a negative one appends. The index of the new
    // record is returned, so that the caller can select it.
    const int r = vor < 0 ? tbvEmpfehlung->AppendRecord() : tbvEmpfehlung->InsertRecord(vor);
    tbvEmpfehlung->SetText(r, 0, std::to_string(nummer));
    tbvEmpfehlung->EndUpdate();
    return r;
}

void TFormVerbrauchausweis::BitBtnNeuEmpfehlungClick()
{
    const int n = tbvEmpfehlung->GetRecordCount();
    if (n >= Empfehlungen) {
        Melden(GetHandle(), IDS_ZWANZIG_EMPFEHLUNGEN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The number follows from the place: with four rows present the new one becomes 5, whatever
    // numbers the user has typed above it.
    const int r = EmpfehlungEinfuegen(-1, n + 1);
    tbvEmpfehlung->ClearSelection();
    tbvEmpfehlung->SelectRecord(r);
}

void TFormVerbrauchausweis::BitBtnEinfuegenEmpfehlungClick()
{
    const std::vector<int> gewaehlt = tbvEmpfehlung->GetSelectedRecords();
    if (tbvEmpfehlung->GetRecordCount() >= Empfehlungen) {
        Melden(GetHandle(), IDS_ZWANZIG_EMPFEHLUNGEN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Without a marked row there is nothing to insert before: the row is appended.
    if (gewaehlt.empty()) {
        BitBtnNeuEmpfehlungClick();
        return;
    }
    // The number goes by the place on screen, the insertion by the record index, hence the
    // conversion both ways. Inserting before the third row gives p = 2 and the number 3; the rows
    // behind it keep their old numbers until the renumbering button is used.
    const int p = tbvEmpfehlung->GetRowIndex(gewaehlt.front());
    EmpfehlungEinfuegen(tbvEmpfehlung->GetRecordIndex(p), p + 1);
}

void TFormVerbrauchausweis::BitBtnLoeschenEmpfehlungClick()
{
    tbvEmpfehlung->DeleteSelection();
    // Nothing is left that could be selected.
    if (tbvEmpfehlung->GetRecordCount() == 0) return;
    tbvEmpfehlung->ClearSelection();
    tbvEmpfehlung->SelectRecord(tbvEmpfehlung->GetRecordIndex(0));
}

void TFormVerbrauchausweis::BitBtnNeuNummerierenEmpfehlungClick()
{
    tbvEmpfehlung->BeginUpdate();
    // Runs over the rows as displayed and overwrites whatever the number column contains, typed
    // numbers included.
    for (int i = 0; i < tbvEmpfehlung->GetRowCount(); ++i) tbvEmpfehlung->SetText(tbvEmpfehlung->GetRecordIndex(i), 0, std::to_string(i + 1));
    tbvEmpfehlung->EndUpdate();
}

// ---- take-over from the consultant report, photo and page selection

void TFormVerbrauchausweis::BitBtnUebernahmeClick()
{
    // Takes data over from the consultant report and needs both records. Single choices replace
    // those in the form, while periods and measures are added to the ones present. The values go
    // into the controls, and the record follows by the copy-back, which KennwerteAnzeigen triggers
    // for the first part.
    if (!Daten || !EnergiekostenDaten) return;
    const TEnergiekostenDaten& e = *EnergiekostenDaten;
    if (MessageBox(GetHandle(), CertdeskText(IDS_UEBERNAHME_FRAGE).c_str(), CertdeskText(IDS_WERTE_UEBERNEHMEN).c_str(),
                   MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
        return;
    // Variants, proposals, photo and carriers are overwritten.
    VarianteWaehlen(CBVarianteBestand, e.CBVarianteBestand);
    VarianteWaehlen(CBVarianteMod1, e.Vorschlagsvarianten[0]);
    VarianteWaehlen(CBVarianteMod2, e.Vorschlagsvarianten[1]);
    Haken(CheckBoxVariante1, e.Vorschlagsmarken[0]);
    Haken(CheckBoxVariante2, e.Vorschlagsmarken[1]);
    CheckBoxVariante1Click();
    Haken(CBFoto, e.CBFoto[0]);
    EditFoto->SetCaption(Feld(e.Fotodateien[0]).c_str());
    // Brings the photo button and the picture into line with the box just set.
    CBFotoClick();
    for (int k = 0; k < 4; ++k) {
        Auswahl(CBET[k], e.Verbrauchstraeger[k]);
        CBETChange(k + 1);
        // Has to come after CBETChange, which selects the carrier's unit from this form's own
        // table and would replace the unit of the report.
        Auswahl(CBEE[k], e.Verbrauchseinheit[k]);
    }
    // Periods and measures are appended, as far as the tables have room.
    const int n = tbvPeriode->GetRecordCount();
    // A stored count outside 0 to 10 is brought into that range, so that a wrong count cannot
    // drive the loop past the period slots.
    const int perioden = std::clamp(static_cast<int>(e.AnzahlPerioden), 0, Perioden);
    const int station = Stationsindex();
    std::vector<TZeitraum> ohneFaktor;
    tbvPeriode->BeginUpdate();
    // With six rows present and five in the report, j runs from 0 to 3 and four periods are added;
    // the fifth has no room.
    for (int j = 0; j < perioden && n + j < Perioden; ++j) {
        const TDatum von = Von(e.Perioden, j), bis = Bis(e.Perioden, j);
        const std::optional<double> faktor = KlimafaktorNachschlagen(von, station);
        if (!faktor) ohneFaktor.push_back({von, bis});
        const int r = tbvPeriode->AppendRecord();
        Datum(*tbvPeriode, r, Periode.Von, von);
        Datum(*tbvPeriode, r, Periode.Bis, bis);
        tbvPeriode->SetNumber(r, Periode.Klimafaktor, faktor.value_or(1.0));
        tbvPeriode->SetNumber(r, Periode.Bereinigung, 1);
        tbvPeriode->SetNumber(r, Periode.Leerstand, 0);
        tbvPeriode->SetNumber(r, Periode.Delta_A, 0);
        for (int k = 0; k < 4; ++k) {
            tbvPeriode->SetNumber(r, Periode.E[k], e.Verbrauch[j][k]);
            // The report gives no hot-water shares, so each carrier starts with the fixed one. The
            // shares in the form's slots are not used here, unlike in BitBtn3NeuClick.
            tbvPeriode->SetNumber(r, Periode.EWW[k], WWAnteilUebernahme);
        }
    }
    tbvPeriode->EndUpdate();
    UeberschneidungenZeigen(*tbvPeriode);
    if (perioden > 0 && tbvPeriode->GetRecordCount() > 0) {
        tbvPeriode->ClearSelection();
        tbvPeriode->SelectRecord(tbvPeriode->GetRecordIndex(0));
    }
    // Copies the form back and calculates, so the new periods show their figures at once.
    KennwerteAnzeigen();
    const int m = tbvEmpfehlung->GetRecordCount();
    const int massnahmen = std::clamp(static_cast<int>(e.ModZeilen), 0, Empfehlungen);
    tbvEmpfehlung->BeginUpdate();
    // The same double limit as for the periods, with 20 rows in place of 10.
    for (int l = 0; l < massnahmen && m + l < Empfehlungen; ++l) {
        const int r = tbvEmpfehlung->AppendRecord();
        tbvEmpfehlung->SetText(r, 0, Feld(e.ModNummer[l]));
        // The report supplies a number and a text; the building component in between is left for
        // the user to fill in.
        tbvEmpfehlung->SetText(r, 1, "");
        tbvEmpfehlung->SetText(r, 2, Feld(e.ModText[l]));
    }
    tbvEmpfehlung->EndUpdate();
    Melden(GetHandle(), IDS_UEBERNOMMEN, IDS_WERTE_UEBERNEHMEN, MB_OK);
    FehlendeKlimafaktorenMelden(GetHandle(), ohneFaktor);
}

void TFormVerbrauchausweis::CBFotoClick()
{
    const bool an = Haken(CBFoto);
    // Unticking hides the picture and locks the button, while the file name stays in its field.
    BitBtnFoto->EnableWindow(an);
    ImageFoto->ShowWindow(an ? SW_SHOW : SW_HIDE);
}

void TFormVerbrauchausweis::BitBtnFotoClick()
{
    TOpenSaveData wahl(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       "Bilddateien (*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|Alle Dateien (*.*)|*.*");
    if (TFileOpenDialog(this, wahl).Execute() != IDOK) return;
    EditFoto->SetCaption(wahl.FileName);
    // A file that does not open or is no picture leaves the picture and the record's photo as they were.
    if (!energieausweis::Lesbar(wahl.FileName) || !ImageFoto->LoadFromFile(wahl.FileName)) return;
    if (Daten) Zurueck(Daten->EditFoto, EditFoto);
}

void TFormVerbrauchausweis::TabSheetFotoShow()
{
    CBFotoClick();
    // Einlesen sets the file name without loading the picture, so it is loaded when the page
    // appears. An unreadable file is not attempted.
    if (Daten && energieausweis::Lesbar(Feld(Daten->EditFoto))) ImageFoto->LoadFromFile(Feld(Daten->EditFoto).c_str());
}

void TFormVerbrauchausweis::BitBtnBerichtVollstaendigClick(TButton& sender)
{
    // Serves both buttons: the one for none clears the boxes and the other ticks them. The boxes
    // for owner, notes and signature file are left as they are.
    const uint8_t an = &sender == BitBtnBerichtKeine ? 0 : 1;
    for (TCheckBox* b : {CBSeite1, CBSeite2, CBSeite3, CBSeite4, CBAushang, CBEmpfehlungen}) Haken(b, an);
}

TEnergieausweisDruck& TFormVerbrauchausweis::Druck()
{
    // Created on first use and kept for the life of the form, so that preview, print and pdf work
    // with the same object.
    if (!VPEDruck) VPEDruck = std::make_unique<TEnergieausweisDruck>();
    return *VPEDruck;
}

TAusweisFormular TFormVerbrauchausweis::Ausweisformular()
{
    // The page set follows the building type as the form shows it now.
    FormularAuslesen();
    // Has to follow the copy-back, because it reads the type and the chosen variant from the
    // record.
    WohngebaeudeBestimmen();
    TAusweisFormular f;
    f.IstWohngebaeude = IstWohngebaeude;
    // A line outside 0 to 39 gives an empty name instead of an access past the table.
    f.Traegername = [](int zeile) { return zeile >= 0 && zeile < 40 ? Traegername()[static_cast<size_t>(zeile)] : std::string(); };
    // The callbacks hold the form's address, so the bundle may be used only while the form exists.
    // IstWohngebaeude, by contrast, is a copy of the state at this moment.
    f.FormularAuslesen = [this] { FormularAuslesen(); };
    f.VerbrauchBerechnen = [this] { VerbrauchBerechnen(); };
    f.PeriodenOhneKlimafaktor = [this] { return PeriodenOhneKlimafaktor(); };
    return f;
}

bool TFormVerbrauchausweis::EingabenPruefen()
{
    // Copies the form and settles the building type before the check, which reads both. Daten has
    // to be set here.
    FormularAuslesen();
    WohngebaeudeBestimmen();
    return energieausweis::EingabenPruefen(*Daten, IstWohngebaeude);
}

bool TFormVerbrauchausweis::EnergieausweisErstellen() { return Daten && Druck().EnergieausweisErstellen(*Daten, Ausweisformular()); }

bool TFormVerbrauchausweis::DatenGueltig()
{
    // The second date is not tested once the first has been refused.
    return PruefeDatum(*DateTimeAusstell, "Ausstelldatum") && PruefeDatum(*DateTimeGueltig, "G\xFCltig bis");
}

// Every output takes the entries the close takes: one the form refuses is named and nothing
// is written, never the last valid value in its place.
void TFormVerbrauchausweis::BitBtnPreviewClick()
{
    // Ausweisformular() is evaluated before Ansicht starts and copies the controls into the
    // record, so the preview shows the present entries. The date check stands before it, which
    // means that a refused date prevents the copy-back as well.
    if (Daten && DatenGueltig()) Druck().Ansicht(*Daten, Ausweisformular(), this);
}

void TFormVerbrauchausweis::BitBtnPrintClick()
{
    if (Daten && DatenGueltig()) Druck().Drucken(*Daten, Ausweisformular(), this);
}

void TFormVerbrauchausweis::BitBtnpdfClick()
{
    if (Daten && DatenGueltig()) Druck().PdfDatei(*Daten, Ausweisformular());
}

void TFormVerbrauchausweis::BitBtnvexaClick()
{
    // Uses the same record and callbacks as the printed outputs, so the export and the paper start
    // from one state.
    if (Daten && DatenGueltig()) agentur::AgenturExport(*Daten, Ausweisformular());
}
