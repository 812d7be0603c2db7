/*
 * Runs the modal form in which the consultant report's data are edited, from the record into the
 * controls and back. StartEnergiekosten creates the form, Einlesen fills it while the loading
 * state holds, and FormularAuslesen copies the controls back and recalculates the figures, on
 * closing and also when the price or amortisation page opens. The record is the state the pages
 * share: units, prices and rates reach it from their own handlers, while most other entries live
 * in the controls until the copy-back. Controls are found by name, but report parts, texts and
 * grid columns by index, so the order of the tables matters.
 */
#include "certdesk/energiekosten/TFormEnergiekosten.h"

#include "certdesk/energiekosten/Ergebnisfelder.h"
#include "certdesk/energiekosten/Kennwerte.h"
#include "certdesk/energiekosten/Kostenrechnung.h"
#include "certdesk/start/Certdesk.h"
#include "certdesk/start/CertdeskIds.h"
#include "certdesk/start/Eingabepruefung.h"

#include "core/Zahltext.h"
#include "owl/BandedTableView.h"
#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "report/TBerichtDokument.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QDate>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

using namespace energiekosten;

namespace energiekosten {

namespace {

// Replaceable source of today's date. While it is empty, HeuteTag takes the system date; a
// function set here steers the proposed billing period and the report date alike.
THeute Heute;

QDate Als(TTag t) { return QDate(t.Jahr, t.Monat, t.Tag); }
TTag Als(QDate d) { return {d.year(), d.month(), d.day()}; }

TTag HeuteTag() { return Heute ? Heute() : Als(QDate::currentDate()); }

} // namespace

// Hands back the function that was in force, so the caller can put it back afterwards; an empty
// one returns to the system date.
THeute SetHeute(THeute heute) { return std::exchange(Heute, std::move(heute)); }

// Proposes the first day of the next billing period. With rows present it is the day after the
// latest end, in whatever order the ends come: ends on 31.12.2022 and 31.12.2021 give 1.1.2023.
// Ends that are no valid date are passed over, and if none is later than 1.1.1990 that day stays
// the proposal.
TTag VorgeschlagenerBeginn(const std::vector<TTag>& enden, bool keineZeilen, TTag heute)
{
    // Today in May 2024 gives 1.1.2020, today in February 2024 gives 1.1.2019: before April the
    // proposal goes one year further back. The parameter heute is used only here.
    if (keineZeilen) return {heute.Jahr - (heute.Monat >= 4 ? 4 : 5), 1, 1};
    QDate beginn(1990, 1, 1);
    for (const TTag& e : enden) {
        const QDate ende = Als(e);
        if (ende.isValid() && ende > beginn) beginn = ende.addDays(1);
    }
    return Als(beginn);
}

// Last day of a period of one year: a start on 1.1.2023 ends on 31.12.2023, one on 1.3.2023 ends
// on 29.2.2024. A start that is no valid date comes back unchanged.
TTag PeriodenEnde(TTag beginn)
{
    const QDate tag = Als(beginn);
    if (!tag.isValid()) return beginn;
    // 29 February has no counterpart in the following year, so the QDate built below would be
    // invalid; the period from 29.2.2024 is set to end on 28.2.2025.
    if (tag.month() == 2 && tag.day() == 29) return {tag.year() + 1, 2, 28};
    return Als(QDate(tag.year() + 1, tag.month(), tag.day()).addDays(-1));
}

TTag NaechsterTag(TTag tag)
{
    const QDate d = Als(tag);
    return d.isValid() ? Als(d.addDays(1)) : tag;
}

// Decides whether a path may be handed to the desktop: the extension must be .rtf in upper or
// lower case, and the path must name an existing regular file. The content is not looked at here;
// RtfDateiPruefen does that.
bool RtfBearbeitbar(const std::string& pfad)
{
    std::error_code f;
    // Captions and record texts are Windows-1252 while the path is built from UTF-8; without the
    // conversion a name with an umlaut would not be found.
    const std::filesystem::path p(Cp1252ToUtf8(pfad));
    std::string endung = p.extension().string();
    std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
    // The overload with an error code returns false on a failure, such as a folder without access,
    // instead of throwing.
    return endung == ".rtf" && std::filesystem::is_regular_file(p, f);
}

} // namespace energiekosten

namespace {

constexpr int FormEnergiekosten = 7000; // resources/certdesk/energiekosten.rc
constexpr unsigned long HilfeKontext = 1605;
// The last four are bases of runs in the string table: a carrier id, a unit index or a storey
// index is added to them. Unit 2, for instance, is IDS_EINHEIT + 2 = 1703. Inserting a text in the
// middle of a run shifts the ones after it.
constexpr UINT IDS_BERICHT = 159, IDS_RTF_BEARBEITEN = 161, IDS_RTF_KEINE_ANWENDUNG = 162, IDS_RTF_NEU = 163,
               IDS_RTF_UNGUELTIG = 164, IDS_DATEI_LOESCHEN = 165, IDS_VERBINDUNG_LOESEN = 166,
               IDS_ZEHN_PERIODEN = 168, IDS_ZWANZIG_ZEILEN = 179, IDS_UEBERNEHMEN = 185, IDS_UEBERNEHMEN_FRAGE = 186,
               IDS_UEBERNOMMEN = 187, IDS_ZEHN_VORSCHLAEGE = 191, IDS_TRAEGER = 1601, IDS_KURZNAME = 1641,
               IDS_EINHEIT = 1701, IDS_GESCHOSS = 1721;
constexpr int Einheiten = 6;
const char* const Endung = "Eb"; // every name of the form's script ends so
const char* const Euro = "\x80";
const char* const VarianteGeloescht = "Variante gel\xF6scht"; // a proposal whose variant the project no longer has
const char* const Bilder[7] = {"gruengruengruen.png", "gruengruengelb.png", "gruengelbgelb.png", "gelbgelbrot.png",
                               "gelbrotrot.png",      "rotrotrot.png",      "gelbgelbgelb.png"};
// Name parts of the five photo slots. The first one has no digit, so slot 0 is EditFotoEb and slot
// 1 is EditFoto1Eb, and the slot number cannot simply be appended to the name.
const char* const Fotos[5] = {"", "1", "2", "3", "4"};
const char* const RtfFilter = "rtf-Dateien (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*";

// Reads a fixed text field of the record up to its first zero byte, or to its full width when it
// holds none.
template <size_t N> std::string Text(const char (&feld)[N]) { return std::string(feld, strnlen(feld, N)); }
// Writes a text into a fixed field of the record. It is cut to N - 1 bytes so that a terminating
// zero fits, and the rest of the field is zeroed, which leaves nothing of a longer earlier text
// behind.
template <size_t N> void Setzen(char (&feld)[N], const std::string& text)
{
    const size_t n = std::min(N - 1, text.size());
    std::memcpy(feld, text.data(), n);
    std::memset(feld + n, 0, N - n);
}

std::string Zahl(const char* format, double v) { return zahltext::Format(format, v); }
double Wert(const std::string& text) { return zahltext::FuehrendeZahl(text); }
bool An(const TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }
void Setze(TCheckBox* b, bool an) { if (b) b->SetCheck(an ? BF_CHECKED : BF_UNCHECKED); }
void Zeigen(TWindow* w, bool sichtbar) { if (w) w->ShowWindow(sichtbar ? SW_SHOW : SW_HIDE); }

// The record's 23 report-part flags in the order of their names.
uint8_t* Teilfeld(TEnergiekostenDaten& d, int i)
{
    // Parts 0 to 19 lie in one array, 20 to 22 in fields of their own. The index is the same as in
    // Berichtsteile, which ties each check box to its flag; changing one order without the other
    // would store the boxes under wrong parts.
    if (i < 20) return &d.CBEBericht[i];
    return i == 20 ? &d.CBEBerichtModernBewertung : i == 21 ? &d.CBEBerichtRand : &d.CBEBerichtAnhang;
}

} // namespace

// The check boxes of the report parts. Their position matters: Teilfeld maps it to the record,
// BerichtVorgabe holds its short selection by it, and SeitenEinstellen and BerichtTeileFreigeben
// address some parts by index.
const char* const TFormEnergiekosten::Berichtsteile[23] = {
    "CBEBerichtTitelSeite",        "CBEBerichtInhaltsverzeichnis",  "CBEBerichtFotos",
    "CBEBerichtZustand",           "CBEBerichtUeberblick",          "CBEBerichtBauteilliste",
    "CBEBerichtAnlagentechnik",    "CBEBerichtVerbrauch",           "CBEBerichtVerbrauchskosten",
    "CBEBerichtKosten",            "CBEBerichtBedarf",              "CBEBerichtModern",
    "CBEBerichtModernSpar",        "CBEBerichtModUeberblick",       "CBEBerichtModernBauteilliste",
    "CBEBerichtModernAnlagentechnik", "CBEBerichtModernKosten",     "CBEBerichtModernWirtschaft",
    "CBEBerichtModernBedarf",      "CBEBerichtModernVergleich",     "CBEBerichtModernBewertung",
    "CBEBerichtRand",              "CBEBerichtAnhang"};

// Creates a control on the form and enters it in Teile under its name without the suffix, while
// the template is asked for the name with it. Neu<TButton>("BitBtnNeu") thus binds to BitBtnNeuEb.
// Later look-ups by Box, Edit or Knopf rely on this entry.
template <class T> T* TFormEnergiekosten::Neu(const std::string& name)
{
    T* w = new T(this, TemplateId(name + Endung));
    Teile[name] = w;
    return w;
}

TCheckBox* TFormEnergiekosten::Box(const std::string& name) const { return dynamic_cast<TCheckBox*>(Teil(name)); }
TEdit* TFormEnergiekosten::Edit(const std::string& name) const { return dynamic_cast<TEdit*>(Teil(name)); }
TButton* TFormEnergiekosten::Knopf(const std::string& name) const { return dynamic_cast<TButton*>(Teil(name)); }
TComboBox* TFormEnergiekosten::Auswahl(const std::string& name) const { return dynamic_cast<TComboBox*>(Teil(name)); }
TTabSheet* TFormEnergiekosten::Seite(const std::string& name) const { return dynamic_cast<TTabSheet*>(Teil(name)); }
// Looks in the form's own table first and asks the form for the suffixed name only when the table
// has no entry.
TWindow* TFormEnergiekosten::Teil(const std::string& name) const
{
    const auto i = Teile.find(name);
    return i == Teile.end() ? FindControl(name + Endung) : i->second;
}

// Builds the control objects, then the grids' bands and columns, then the handlers. The order
// counts: grid setup and handlers use pointers and column indices that the steps before have set.
// No record data are read here; that happens in Einlesen, once the window exists.
TFormEnergiekosten::TFormEnergiekosten(TWindow* parent)
    : TForm(parent, FormEnergiekosten, &CertdeskModul()), VPEngine1(std::make_unique<TBerichtDokument>())
{
    VPEngine1->SetCaption("Seitenansicht Energieberaterbericht");
    VPEngine1->SetJobName("Energieberaterbericht");
    const auto n = [](const std::string& s, int i) { return s + std::to_string(i); };
    for (const char* b : {"BitBtnFertig", "BitBtnPreview", "BitBtnPrint", "BitBtnpdf", "BitBtnHelp",
                          "BitBtnBerichtVollstaendig", "BitBtnBerichtKurz", "BitBtnBerichtKeine", "BitBtnUebernahme",
                          "BitBtnNeuVorschlag", "BitBtnLoeschenVorschlag", "BitBtnNeuEmpfehlung",
                          "BitBtnLoeschenEmpfehlung", "BitBtnNummerieren", "BitBtnAktualisieren", "BitBtnRTFAuswaehlen",
                          "BitBtnRTFNeu", "BitBtnRTFOeffnen", "BitBtnRTFKopieren", "BitBtnRTFLoeschen", "BitBtnNeu",
                          "BitBtn3Neu", "BitBtnLoeschen", "BitBtnAendern", "BitBtnNeuUnabhKosten",
                          "BitBtnLoeschenUnabhKosten", "BitBtnNeuNummerierenUnabhKosten", "BitBtnAktualisieren2"})
        Neu<TButton>(b);
    for (const char* b : Berichtsteile) Neu<TCheckBox>(b);
    for (const char* b : {"CBUnterschriftdatei", "CBZinsenFuerAlle", "CBBewertung", "CBWohnflaeche", "CBAktDatum",
                          "CBExterneTexteB", "CBExterneTexteV"})
        Neu<TCheckBox>(b);
    for (const char* s : {"Label130", "LabelWohnflaecheEinheit", "LabelRtfBewertung", "LabelKeller", "LabelDach",
                          "LabelVerbrauchswerte", "LabelBerechnet", "LabelFaktor1", "LabelFaktor2"})
        Neu<TStatic>(s);
    for (const char* g : {"GPBewertung", "GPGeschosse", "GBVerbrauchswerte", "GBNutzerverhalten"}) Neu<TGroupBox>(g);
    for (const char* c : {"CBVarianteBestand", "CBKellergeschoss", "CBDachgeschoss"}) Neu<TComboBox>(c);
    const std::pair<const char*, UINT> edits[] = {
        {"MemoBewertungMod", 5000}, {"EditBewertung", 260}, {"EditWohnflaeche", 30}, {"EditAnzahlWE", 10},
        {"EditAnzahlVollgeschosse", 10}, {"EditBaujahrHA", 10}, {"MemoBewertungBestand", 1000},
        {"EditEnergiebedarfVerbrauchswerte", 30}, {"EditBerechneterEnergiebedarf", 30}, {"EditNutzungsfaktor1", 30},
        {"EditNutzungsfaktor2", 30}};
    // The number is the text limit passed to the edit. These controls bypass Neu because its
    // constructor call has no such argument, so they are entered in Teile by hand.
    for (const auto& [name, laenge] : edits) Teile[name] = new TEdit(this, TemplateId(std::string(name) + Endung), laenge);
    for (const char* n : {"EditWohnflaeche", "EditEnergiebedarfVerbrauchswerte", "EditBerechneterEnergiebedarf",
                          "EditNutzungsfaktor1", "EditNutzungsfaktor2"})
        ZahlEdit(Edit(n));
    for (int i = 0; i < 5; ++i) {
        const std::string f = Fotos[i];
        Neu<TCheckBox>("CBFoto" + f);
        Teile["EditFoto" + f] = new TEdit(this, TemplateId("EditFoto" + f + Endung), 260);
        Neu<TButton>("BitBtnFoto" + f);
        ImageFoto[i] = Neu<TPictureView>("ImageFoto" + f);
        Neu<TStatic>("LabelFoto" + f);
    }
    for (int i = 1; i <= 4; ++i) {
        for (const char* art : {"B", "V"}) {
            const std::string a = art;
            Teile[n("EditRtfDatei" + a, i)] = new TEdit(this, TemplateId(n("EditRtfDatei" + a, i) + Endung), 260);
            Neu<TStatic>(n("LabelRtf" + a, i));
            for (const char* k : {"BitBtnAuswaehlen", "BitBtnNeu", "BitBtnBearbeiten", "BitBtnKopieren", "BitBtnLoeschen"})
                Neu<TButton>(n(k + a, i));
        }
        Teile[n("MemoBeschreibung", i)] = new TEdit(this, TemplateId(n("MemoBeschreibung", i) + Endung), 2000);
        Teile[n("MemoModBeschreibung", i)] = new TEdit(this, TemplateId(n("MemoModBeschreibung", i) + Endung), 2000);
        Neu<TComboBox>(n("CBET", i));
        Neu<TComboBox>(n("CBEE", i));
        for (const char* b : {"CBRaumheizung", "CBWarmwasser", "CBKochen", "CBLicht"}) Neu<TCheckBox>(n(b, i));
        Neu<TButton>(n("BitBtnETrVerbauchAendern", i));
        Neu<TButton>(n("BitBtnELoeschen", i));
    }
    for (int i = 1; i <= 17; ++i) Neu<TCheckBox>(n("CBAnlage", i));
    for (int i = 1; i <= 9; ++i) Teile[n("EditAnlage", i)] = new TEdit(this, TemplateId(n("EditAnlage", i) + Endung), 80);
    PageControlEnergiekosten = Neu<TPageControl>("PageControlEnergiekosten");
    PageControlMod = Neu<TPageControl>("PageControlMod");
    PageControlPreise = Neu<TPageControl>("PageControlPreise");
    PageControlZustand = Neu<TPageControl>("PageControlZustand");
    PageControlModBeschreibung = Neu<TPageControl>("PageControlModBeschreibung");
    for (const char* s : {"TabSheetVorgehen", "TabSheetMod", "TabSheetIst", "TabSheetVarianten", "TabSheetMassnahmen",
                          "TabSheetZinsen", "TabSheetAmortisation", "TabSheetErgebnis", "TabSheetAngaben", "TabSheetFoto",
                          "TabSheetBeschreibung", "TabSheetZustand1", "TabSheetZustand2", "TabSheetZustand3",
                          "TabSheetZustand4", "TabSheetBewertungB", "TabSheetVerbrauchserfassung", "TabSheetPreise",
                          "TabSheetEnergiepreise", "TabSheetUnabhKosten", "TabSheetNutzerverhalten",
                          "TabSheetModVorschl", "TabSheetVorschlag1", "TabSheetVorschlag2", "TabSheetVorschlag3",
                          "TabSheetVorschlag4", "TabSheetAnhang"})
        Neu<TTabSheet>(s);
    RGEBerichtEmissionenAnzeigen = Neu<TRadioGroup>("RGEBerichtEmissionenAnzeigen");
    RGAussteller = Neu<TRadioGroup>("RGAussteller");
    RGNutzerverhalten = Neu<TRadioGroup>("RGNutzerverhalten");
    DateTimeAusstell = Neu<TDatePicker>("DateTimeAusstell");
    tbvVar = Neu<TBandedTableView>("tbvVar");
    tbvMod = Neu<TBandedTableView>("tbvMod");
    tbvModSumme = Neu<TBandedTableView>("tbvModSumme");
    tbvUnabhKosten = Neu<TBandedTableView>("tbvUnabhKosten");
    tbvUnabhKostenSumme = Neu<TBandedTableView>("tbvUnabhKostenSumme");
    tbvZinsen = Neu<TBandedTableView>("tbvZinsen");
    tbvAmortisation = Neu<TBandedTableView>("tbvAmortisation");
    tbvPeriode = Neu<TBandedTableView>("tbvPeriode");
    tbvETr = Neu<TBandedTableView>("tbvETr");

    // The record stores the index of the chosen item, so the order of these lists must stay as it
    // is. A new item in the middle would change the meaning of stored choices.
    RGEBerichtEmissionenAnzeigen->SetItems({"nur CO2-\xC4quivalent", "nur die Wichtigsten", "alle"});
    // The literal is split after \xFC because a hex escape takes every hex digit that follows; the
    // f of the next word part would otherwise become part of the character.
    RGAussteller->SetItems({"Bauvorlageberechtigter", "Vor - Ort - Berater oder Energieberater der VBZ",
                            "Ausstellungsberechtigt f\xFCr Energieverbrauchsausweise nach \xA7 13 EnEV",
                            "Gepr\xFC" "fter Geb\xE4udeenergieberater im Handwerk oder mit vergleichb. Qualifikation"});
    // Index 1 uses the factor worked out from the consumption values, index 2 the entered one, and
    // anything else counts as 1.0; FormularAuslesen and RGNutzerverhaltenClick test for these
    // numbers.
    RGNutzerverhalten->SetItems({"Nutzerverhalten nicht ber\xFC" "cksichtigen",
                                 "Faktor aus Verbrauchswerten bestimmen", "Faktor eingeben"});

    // --- the grids
    {
        TBandedTableView& g = *tbvVar;
        const int vorschlaege = g.AddBand("Modernisierungsvorschl\xE4ge"), varianten = g.AddBand("Varianten");
        Spalte.VarNr = g.AddColumn(vorschlaege, "tbvVarNr", "Nr.");
        g.Column(Spalte.VarNr).ReadOnly = true;
        g.Column(Spalte.VarNr).MaxLength = 9;
        g.Column(Spalte.VarNr).Width = 40;
        Spalte.VarVerwenden = g.AddColumn(vorschlaege, "tbvVarVerwenden", "Im Bericht anzeigen", TColumnKind::Check);
        Spalte.VarVariante = g.AddColumn(varianten, "tbvVarVariante", "Zugeordnete Variante", TColumnKind::DropDown);
        g.Column(Spalte.VarVariante).Width = 200;
        Spalte.VarBeschreibung = g.AddColumn(varianten, "tbvVarBeschreibung", "Beschreibung", TColumnKind::Memo);
        g.Column(Spalte.VarBeschreibung).ReadOnly = true;
        g.Column(Spalte.VarBeschreibung).Width = 300;
        // A proposal's row is also its index in the V columns, the rates and the results; sorting
        // would break that link.
        g.SetSortingAllowed(false);
        g.Column(Spalte.VarVariante).OnEditValueChanged = [this](TBandedTableView&, int zeile, int) {
            VarianteGewaehlt(zeile);
        };
    }
    // Sets up the two cost grids, which share most of their columns, and hands the column indices
    // back through the reference parameters. With ist set the grid gets an extra column for the
    // existing state and accepts negative amounts; without it the investment check applies.
    const auto kosten = [](TBandedTableView& g, const char* prefix, bool ist, int& nr, int& text, int& betrag, int& istSpalte,
                           int* v, const char* kostentitel) {
        const int band = g.AddBand(""), zuordnung = g.AddBand("Zuordnung zu den Vorschl\xE4gen");
        nr = g.AddColumn(band, std::string(prefix) + "Nr", "Nr.");
        g.Column(nr).MaxLength = 9;
        g.Column(nr).Width = 40;
        text = g.AddColumn(band, std::string(prefix) + "Beschreibung", "Beschreibung");
        g.Column(text).MaxLength = 199;
        g.Column(text).Width = 260;
        betrag = g.AddColumn(band, std::string(prefix) + "Kosten", kostentitel, TColumnKind::Number);
        g.Column(betrag).Decimals = 2;
        g.Column(betrag).DisplayFormat = std::string(",0.00 ") + Euro;
        g.Column(betrag).Width = 90;
        if (!ist)
            // An investment is no income: a cost below 0 is refused with a word.
            g.Column(betrag).OnValidate = [](TBandedTableView&, int, int, std::string& t, bool& gueltig, std::string& fehler) {
                // Looks at the typed text rather than a number: a leading minus sign counts only
                // with a digit other than 0 after it. "-5" is refused, "-0,00" passes, and an
                // empty cell is left alone.
                const size_t a = t.find_first_not_of(' ');
                if (a != std::string::npos && t[a] == '-' && t.find_first_of("123456789", a) != std::string::npos) {
                    gueltig = false;
                    fehler = "Investitionskosten sind ein Betrag ab 0 \x80; \"" + t + "\" wird nicht \xFC" "bernommen.";
                }
            };
        if (ist) {
            istSpalte = g.AddColumn(zuordnung, std::string(prefix) + "VIst", "Ist", TColumnKind::Check);
            g.Column(istSpalte).Width = 30;
        }
        // v[k] becomes the column of proposal k; the later code goes by these indices, not by the
        // captions V1 to V10.
        for (int k = 0; k < 10; ++k) {
            v[k] = g.AddColumn(zuordnung, std::string(prefix) + "V" + std::to_string(k + 1), "V" + std::to_string(k + 1),
                               TColumnKind::Check);
            g.Column(v[k]).Width = 30;
        }
    };
    // Takes the place of the column index for the existing state, which the grid of measures does
    // not have.
    int keine = 0;
    kosten(*tbvMod, "tbvMod", false, Spalte.ModNr, Spalte.ModBeschreibung, Spalte.ModKosten, keine, Spalte.ModV,
           "Investitionskosten");
    kosten(*tbvUnabhKosten, "UnabhKosten", true, Spalte.UKNr, Spalte.UKBeschreibung, Spalte.UKKosten, Spalte.UKIst,
           Spalte.UKV, "Kosten pro Jahr");
    // A totals grid has a single record and one column per state. With ist the existing state is
    // column 0 and proposal k column k + 1, without it proposal k is column k; MassnahmenSummen
    // and UnabhKostenSummen write by these numbers.
    const auto summen = [](TBandedTableView& g, bool ist, const char* prefix) {
        const int band = g.AddBand("Summen");
        const int n = ist ? 11 : 10;
        for (int k = 0; k < n; ++k) {
            const std::string titel = ist && k == 0 ? "Ist" : "V" + std::to_string(ist ? k : k + 1);
            const int c = g.AddColumn(band, prefix + titel + "Summe", titel, TColumnKind::Number);
            g.Column(c).ReadOnly = true;
            g.Column(c).DisplayFormat = std::string(",0.00 ") + Euro;
        }
        g.SetSortingAllowed(false);
        // The one row must exist before anything is summed, since the sums are set in record 0.
        g.AppendRecord();
    };
    summen(*tbvModSumme, false, "tbvMod");
    summen(*tbvUnabhKostenSumme, true, "tbvUK");
    tbvMod->Column(Spalte.ModKosten).OnEditValueChanged = [this](TBandedTableView&, int, int) { MassnahmenSummen(); };
    for (int k = 0; k < 10; ++k) {
        tbvMod->Column(Spalte.ModV[k]).OnChange = [this](TBandedTableView&, int, int) { MassnahmenSummen(); };
        tbvUnabhKosten->Column(Spalte.UKV[k]).OnChange = [this](TBandedTableView&, int, int) { UnabhKostenSummen(); };
    }
    tbvUnabhKosten->Column(Spalte.UKIst).OnChange = [this](TBandedTableView&, int, int) { UnabhKostenSummen(); };
    tbvUnabhKosten->Column(Spalte.UKKosten).OnEditValueChanged = [this](TBandedTableView&, int, int) {
        UnabhKostenSummen();
    };
    {
        TBandedTableView& g = *tbvZinsen;
        const int band = g.AddBand(""), preis = g.AddBand("Energiepreise"), zins = g.AddBand("Zinss\xE4tze in %");
        Spalte.ZNummer = g.AddColumn(band, "tbvZinsenNummer", "Nummer");
        g.Column(Spalte.ZNummer).ReadOnly = true;
        g.Column(Spalte.ZNummer).Width = 160;
        // All three rates are entered in percent from 0 to 500 in steps of 0.1; the record holds
        // them as fractions, and ZinsenFuellen and ZinsZeileLesen convert.
        const auto spin = [&](int b, const char* name, const char* titel) {
            const int c = g.AddColumn(b, name, titel, TColumnKind::Spin);
            g.Column(c).Decimals = 2;
            g.Column(c).Increment = 0.1;
            g.Column(c).Minimum = 0;
            g.Column(c).Maximum = 500;
            g.Column(c).DisplayFormat = "0.00";
            return c;
        };
        Spalte.ZSteigerung = spin(preis, "tbvZinsenSteigerung", "Steigerung in %");
        Spalte.ZLinear = g.AddColumn(preis, "tbvZinsenLinear", "Lineare Kostensteigerung", TColumnKind::Check);
        Spalte.ZInvestition = spin(zins, "tbvZinsenInvestition", "f\xFCr Investitionskosten");
        Spalte.ZEinsparung = spin(zins, "tbvZinsenEinsparung", "f\xFCr eingesparte Energiekosten");
        g.SetSortingAllowed(false);
    }
    {
        TBandedTableView& g = *tbvAmortisation;
        const int band = g.AddBand("Amortisation der Modernisierungsvorschl\xE4ge");
        Spalte.AVorschlag = g.AddColumn(band, "tbvAmortisationVorschlag", "Vorschlag");
        // The 30 rows of a proposal repeat its number; merged, they read as one cell.
        g.Column(Spalte.AVorschlag).Merge = true;
        g.Column(Spalte.AVorschlag).Width = 60;
        Spalte.AZeitraum = g.AddColumn(band, "tbvAmortisationZeitraum", "Zeitraum");
        Spalte.APreisindex = g.AddColumn(band, "tbvAmortisationPreisindex", "Preisindex");
        const auto euro = [&](const char* name, const char* titel) {
            const int c = g.AddColumn(band, name, titel, TColumnKind::Number);
            g.Column(c).DisplayFormat = std::string(",0 ") + Euro + ";-,0 " + Euro;
            g.Column(c).Alignment = TCellAlignment::Right;
            return c;
        };
        Spalte.AEinsparung = euro("tbvAmortisationEinsparung", "Einsparung");
        Spalte.AInvestition = euro("tbvAmortisationInvestition", "Investitionskosten");
        Spalte.AAmortisation = euro("tbvAmortisationAmortisation", "Amortisation");
        for (int c = 0; c < g.GetColumnCount(); ++c) {
            g.Column(c).ReadOnly = true;
            g.Column(c).Sortable = false;
        }
        g.SetSortingAllowed(false);
    }
    {
        TBandedTableView& g = *tbvPeriode;
        const int mittel = g.AddBand("Mittelwert"), zeitraum = g.AddBand("Abrechnungszeitraum"),
                  traeger = g.AddBand("Energietr\xE4ger"),
                  text = g.AddBand("Nutzungs\xE4nderungen oder Modernisierungsma\xDFnahmen");
        Spalte.PMittelwert = g.AddColumn(mittel, "tbvPeriodeMittelwert", "verwendet f\xFCr Mittelwertberechnung",
                                         TColumnKind::Check);
        g.Column(Spalte.PMittelwert).Width = 110;
        Spalte.PVon = g.AddColumn(zeitraum, "tbvPeriodeVon", "von", TColumnKind::Date);
        Spalte.PBis = g.AddColumn(zeitraum, "tbvPeriodeBis", "bis", TColumnKind::Date);
        for (int i = 0; i < 4; ++i) {
            // The caption stays empty here because it depends on the carrier of the slot;
            // CBETChange names the column with carrier and unit or hides it.
            Spalte.PE[i] = g.AddColumn(traeger, "tbvPeriodeE" + std::to_string(i + 1), "", TColumnKind::Number);
            g.Column(Spalte.PE[i]).Decimals = 2;
        }
        Spalte.PBeschreibung = g.AddColumn(text, "tbvPeriodeBeschreibung", "Beschreibung");
        g.Column(Spalte.PBeschreibung).MaxLength = 49;
        g.Column(Spalte.PBeschreibung).Width = 180;
        g.SetMultiSelect(true);
    }
    {
        TBandedTableView& g = *tbvETr;
        const int band = g.AddBand("Energietr\xE4ger");
        Spalte.TName = g.AddColumn(band, "tbvETrName", "Brennstoff");
        g.Column(Spalte.TName).Width = 300;
        Spalte.TEinheit = g.AddColumn(band, "tbvETrEinheit", "Einheit");
        Spalte.THeizwert = g.AddColumn(band, "tbvETrHeizwert", "Heizwert in kWh / Einheit", TColumnKind::Number);
        g.Column(Spalte.THeizwert).DisplayFormat = "0.00";
        Spalte.TPreis = g.AddColumn(band, "tbvETrPreis", "Preis / Einheit", TColumnKind::Number);
        g.Column(Spalte.TPreis).DisplayFormat = std::string("0.0000 ") + Euro;
        for (int c = 0; c < g.GetColumnCount(); ++c) g.Column(c).ReadOnly = true;
        g.OnDblClick = [this](TBandedTableView&) { BitBtnAendernClick(); };
    }
    for (TBandedTableView* g : {tbvMod, tbvUnabhKosten, tbvPeriode}) g->SetMultiSelect(true);
    for (TBandedTableView* g : {tbvVar, tbvMod, tbvModSumme, tbvUnabhKosten, tbvUnabhKostenSumme, tbvZinsen, tbvAmortisation,
                                tbvPeriode, tbvETr})
        g->SetColumnAutoWidth(true);

    // --- handlers
    SetButtonResult(Knopf("BitBtnFertig"), mrOk);
    SetDefaultButton(Knopf("BitBtnFertig"));
    // The handlers are member functions, wired from tables: one call written out for each
    // would make the constructor many times larger to compile.
    using TKlick = void (TFormEnergiekosten::*)();
    using TKlickMit = void (TFormEnergiekosten::*)(int);
    // The last argument says whether the handler also runs while the controls are being filled.
    // The default lets it run; CBZinsenFuerAlle is the exception below.
    const auto klick = [this](const std::string& name, TKlick f, TWhileLoading w = RunWhileLoading) {
        OnClick(name + Endung, [this, f](TWindow&) { (this->*f)(); }, w);
    };
    const auto klickMit = [this](const std::string& name, TKlickMit f, int wert) {
        OnClick(name + Endung, [this, f, wert](TWindow&) { (this->*f)(wert); });
    };
    using T = TFormEnergiekosten;
    for (const auto& [name, f] : {std::pair<const char*, TKlick>{"BitBtnHelp", &T::BitBtnHelpClick},
                                  {"BitBtnPreview", &T::BitBtnPreviewClick},
                                  {"BitBtnPrint", &T::BitBtnPrintClick},
                                  {"BitBtnpdf", &T::BitBtnpdfClick},
                                  {"BitBtnUebernahme", &T::BitBtnUebernahmeClick},
                                  {"BitBtnNeuVorschlag", &T::BitBtnNeuVorschlagClick},
                                  {"BitBtnLoeschenVorschlag", &T::BitBtnLoeschenVorschlagClick},
                                  {"BitBtnNeuEmpfehlung", &T::BitBtnNeuEmpfehlungClick},
                                  {"BitBtnLoeschenEmpfehlung", &T::BitBtnLoeschenEmpfehlungClick},
                                  {"BitBtnNummerieren", &T::BitBtnNummerierenClick},
                                  {"BitBtnAktualisieren", &T::MassnahmenSummen},
                                  {"BitBtnNeuUnabhKosten", &T::BitBtnNeuUnabhKostenClick},
                                  {"BitBtnLoeschenUnabhKosten", &T::BitBtnLoeschenUnabhKostenClick},
                                  {"BitBtnNeuNummerierenUnabhKosten", &T::BitBtnNeuNummerierenUnabhKostenClick},
                                  {"BitBtnAktualisieren2", &T::UnabhKostenSummen},
                                  {"BitBtnLoeschen", &T::BitBtnLoeschenClick},
                                  {"BitBtnAendern", &T::BitBtnAendernClick},
                                  {"RGNutzerverhalten", &T::RGNutzerverhaltenClick},
                                  {"CBWohnflaeche", &T::CBWohnflaecheClick},
                                  {"CBAktDatum", &T::CBAktDatumClick},
                                  {"CBExterneTexteB", &T::CBExterneTexteBClick},
                                  {"CBExterneTexteV", &T::CBExterneTexteVClick},
                                  {"CBBewertung", &T::CBBewertungClick}})
        klick(name, f);
    // One handler serves all parts because pages and boxes depend on several parts at once and are
    // worked out afresh on each click.
    for (const char* b : Berichtsteile) klick(b, &T::CBEBerichtClick);
    for (const auto& [name, wert] : {std::pair<const char*, int>{"BitBtnBerichtVollstaendig", 0},
                                     {"BitBtnBerichtKurz", 1},
                                     {"BitBtnBerichtKeine", 2}})
        klickMit(name, &T::BerichtVorgabe, wert);
    // Its handler reads the rate grid back into the record, which must not happen while the box is
    // being filled from that same record.
    klick("CBZinsenFuerAlle", &T::CBZinsenFuerAlleClick, SkipWhileLoading);
    klickMit("BitBtnNeu", &T::BitBtn3NeuClick, 1);
    klickMit("BitBtn3Neu", &T::BitBtn3NeuClick, 3);
    for (int i = 0; i < 5; ++i) {
        klick(std::string("CBFoto") + Fotos[i], &T::CBFotoClick);
        klickMit(std::string("BitBtnFoto") + Fotos[i], &T::BitBtnFotoClick, i);
    }
    for (int i = 1; i <= 4; ++i) {
        // Controls count from 1, the record's slots and Spalte.PE from 0, hence i - 1.
        OnChange(n("CBET", i) + Endung, [this, i](TWindow&) { CBETChange(i - 1); });
        klickMit(n("BitBtnETrVerbauchAendern", i), &T::BitBtnETrVerbauchAendernClick, i - 1);
        klickMit(n("BitBtnELoeschen", i), &T::BitBtnELoeschenClick, i - 1);
        for (int a = 0; a < 2; ++a) {
            const std::string art = a == 0 ? "B" : "V";
            // Number of the external text: 0 to 3 for the B group, 4 to 7 for V, and 8 for the
            // single one wired below. V with i = 3 gives 1 * 4 + 3 - 1 = 6. RtfEdit and
            // ExterneTextdateien use the same count.
            const int k = a * 4 + i - 1;
            for (const auto& [name, f] : {std::pair<const char*, TKlickMit>{"BitBtnAuswaehlen", &T::BitBtnRTFAuswaehlenClick},
                                          {"BitBtnNeu", &T::BitBtnRTFNeuClick},
                                          {"BitBtnBearbeiten", &T::BitBtnRTFOeffnenClick},
                                          {"BitBtnKopieren", &T::BitBtnRTFKopierenClick},
                                          {"BitBtnLoeschen", &T::BitBtnRTFLoeschenClick}})
                klickMit(n(name + art, i), f, k);
        }
    }
    for (const auto& [name, f] : {std::pair<const char*, TKlickMit>{"BitBtnRTFAuswaehlen", &T::BitBtnRTFAuswaehlenClick},
                                  {"BitBtnRTFNeu", &T::BitBtnRTFNeuClick},
                                  {"BitBtnRTFOeffnen", &T::BitBtnRTFOeffnenClick},
                                  {"BitBtnRTFKopieren", &T::BitBtnRTFKopierenClick},
                                  {"BitBtnRTFLoeschen", &T::BitBtnRTFLoeschenClick}})
        klickMit(name, f, 8);
    for (const char* e : {"EditWohnflaeche", "EditEnergiebedarfVerbrauchswerte", "EditNutzungsfaktor2"}) {
        OnChange(std::string(e) + Endung, [this](TWindow& w) { EditOnChange(static_cast<TEdit&>(w)); });
        OnExit(std::string(e) + Endung, [this](TWindow& w) { EditOnExit(static_cast<TEdit&>(w)); });
    }
    SetHint("BitBtnBerichtVollstaendigEb", "Alle markieren: Vollst\xE4ndiger Bericht");
    SetHint("BitBtnBerichtKurzEb", "Kurzbericht Energiekosten");
    SetHint("BitBtnBerichtKeineEb", "Alle demarkieren");
    for (int i = 1; i <= 4; ++i) {
        SetHint(n("BitBtnETrVerbauchAendern", i) + Endung, "Einheit und Heizwert \xE4ndern");
        SetHint(n("BitBtnELoeschen", i) + Endung, "Energietr\xE4ger l\xF6schen");
        for (const char* art : {"B", "V"})
            SetHint(n(std::string("BitBtnAuswaehlen") + art, i) + Endung, "Bestehende rtf-Datei ausw\xE4hlen");
    }
    SetHint("BitBtnRTFAuswaehlenEb", "Bestehende rtf-Datei ausw\xE4hlen");

    // Closed otherwise than confirmed: take the changes over after all? Taken over, the
    // pages go back into the record while the controls still exist.
    OnClose = [this](TForm& form) {
        // When the changes are not to be taken over, the form closes without the copy-back.
        if (!AenderungenUebernehmen(form)) return;
        // A date typed that is none keeps the form open with it, never replaced.
        if (!PruefeDatum(*DateTimeAusstell, "Datum des Berichts")) {
            form.SetModalResult(mrNone);
            return;
        }
        FormularAuslesen();
    };
}

TFormEnergiekosten::~TFormEnergiekosten() = default;

void TFormEnergiekosten::SetupWindow()
{
    // The base class call comes first, because lists, pages and enabled states can be set only
    // once the controls have windows.
    TForm::SetupWindow();
    PageControlEnergiekosten->SetActivePage(Seite("TabSheetVorgehen"));
    for (const char* c : {"CBKellergeschoss", "CBDachgeschoss"}) {
        TComboBox* b = Auswahl(c);
        b->ClearList();
        for (UINT i = 0; i < 4; ++i) b->AddString(CertdeskText(IDS_GESCHOSS + i).c_str());
    }
    // The unit follows the carrier's unit in the record, set by CBETChange, and is changed only
    // through the dialog; the box just shows it.
    for (int i = 1; i <= 4; ++i) Auswahl("CBEE" + std::to_string(i))->EnableWindow(false);
    // Both values are worked out, the first from the variant and the second in EditOnChange, so
    // they can be read but not typed in.
    for (const char* e : {"EditBerechneterEnergiebedarf", "EditNutzungsfaktor1"}) Edit(e)->SetReadOnly(true);
    // From here on the pages refresh themselves as they come up. Results and captions depend on
    // entries from other pages, so they are built when shown and not kept up to date in between.
    Seite("TabSheetMod")->OnShow = [this](TTabSheet&) {
        PageControlMod->SetActivePage(Seite("TabSheetIst"));
        CBBewertungClick();
    };
    Seite("TabSheetZinsen")->OnShow = [this](TTabSheet&) { ZinsenFuellen(); };
    Seite("TabSheetZinsen")->OnHide = [this](TTabSheet&) {
        // While the form is being filled the grid rows are not the user's entries and must not go
        // into the record.
        if (Loading()) return;
        ZinsenAuslesen();
        // The grid holds rows only while it shows: a proposal deleted meanwhile moves the
        // rates in the record, and the old rows must not be read back over them.
        tbvZinsen->ClearRecords();
    };
    Seite("TabSheetAmortisation")->OnShow = [this](TTabSheet&) { AmortisationFuellen(); };
    Seite("TabSheetMassnahmen")->OnShow = [this](TTabSheet&) { TabSheetMassnahmenShow(); };
    Seite("TabSheetUnabhKosten")->OnShow = [this](TTabSheet&) { TabSheetUnabhKostenShow(); };
    Seite("TabSheetPreise")->OnShow = [this](TTabSheet&) { TabSheetPreiseShow(); };
    // Einlesen selects the carriers but does not name the period columns, and a unit may have been
    // changed on the price page; both are brought up to date here.
    Seite("TabSheetVerbrauchserfassung")->OnShow = [this](TTabSheet&) {
        for (int i = 0; i < 4; ++i) CBETChange(i);
    };
    Seite("TabSheetFoto")->OnShow = [this](TTabSheet&) { TabSheetFotoShow(); };
    Seite("TabSheetAngaben")->OnShow = [this](TTabSheet&) { CBAktDatumClick(); };
    Seite("TabSheetBeschreibung")->OnShow = [this](TTabSheet&) {
        PageControlZustand->SetActivePage(Seite(An(Box("CBEBerichtZustand")) ? "TabSheetZustand1" : "TabSheetBewertungB"));
        CBExterneTexteBClick();
    };
    Seite("TabSheetModVorschl")->OnShow = [this](TTabSheet&) {
        PageControlModBeschreibung->SetActivePage(Seite("TabSheetVorschlag1"));
        CBExterneTexteVClick();
    };
    SeitenEinstellen();
    CheckBoxVariante1Click();
    BerichtTeileFreigeben();
    CBWohnflaecheClick();
}

// Shows a text from the string table with a title from there too. The first %s in it is replaced
// by wert; a text without %s is shown unchanged.
void TFormEnergiekosten::Melden(UINT text, UINT titel, UINT art, const std::string& wert)
{
    std::string t = CertdeskText(text);
    // Replaced by hand and not by a format call, so a percent sign inside the value is not read as
    // a format.
    if (const size_t s = t.find("%s"); s != std::string::npos) t.replace(s, 2, wert);
    MessageBox(GetHandle(), t.c_str(), CertdeskText(titel).c_str(), art);
}

// An id outside 0 to 21 gives an empty name instead of some other text from the string table.
std::string TFormEnergiekosten::Traegername(int id) const
{
    return id >= 0 && id < Traeger ? CertdeskText(IDS_TRAEGER + static_cast<UINT>(id)) : "";
}

// --- copy-in and copy-back

void TFormEnergiekosten::Einlesen()
{
    // Fills the controls from the record, in an order that lets later steps rely on earlier ones:
    // first the variant names, then the lists of the boxes, then the selections in them. A
    // selection set before its list is filled would find no entry. It has to run under TLoading,
    // as in StartEnergiekosten, so that the rate handlers stay out.
    if (!Daten) return;
    TEnergiekostenDaten& d = *Daten;
    const auto n = [](const std::string& s, int i) { return s + std::to_string(i); };
    Variantennamen.clear();
    // The list ends at the first empty name, so a position in Variantennamen is also the variant
    // index in the record. Skipping a gap would shift every index after it.
    for (int v = 0; v < TEnergiekostenDaten::Varianten && d.VName[v][0]; ++v) Variantennamen.push_back(Text(d.VName[v]));
    tbvVar->Column(Spalte.VarVariante).Items = Variantennamen;
    tbvVar->ColumnsChanged();
    tbvVar->ClearRecords();
    for (int i = 0; i < Vorschlagszahl(d); ++i) {
        const int r = tbvVar->AppendRecord();
        tbvVar->SetText(r, Spalte.VarNr, std::to_string(i + 1));
        tbvVar->SetCheck(r, Spalte.VarVerwenden, d.Vorschlagsmarken[i]);
        const int v = d.Vorschlagsvarianten[i];
        // An index that names no variant (one deleted in the project) shows no variant and says so.
        if (v >= 0 && v < static_cast<int>(Variantennamen.size())) {
            tbvVar->SetIndex(r, Spalte.VarVariante, v);
            tbvVar->SetText(r, Spalte.VarBeschreibung, Text(d.VBeschreibung[v]));
        } else
            tbvVar->SetText(r, Spalte.VarBeschreibung, VarianteGeloescht);
    }
    TComboBox* bestand = Auswahl("CBVarianteBestand");
    bestand->ClearList();
    for (const std::string& name : Variantennamen) bestand->AddString(name.c_str());
    bestand->SetSelIndex(d.CBVarianteBestand >= 0 && d.CBVarianteBestand < static_cast<int>(Variantennamen.size())
                             ? d.CBVarianteBestand
                             : -1);
    // An index that names no variant leaves the box unselected; the cue text then says why it is
    // empty.
    bestand->SetCueBanner(bestand->GetSelIndex() < 0 ? VarianteGeloescht : "");
    for (int i = 1; i <= 4; ++i) {
        for (const char* art : {"CBET", "CBEE"}) {
            TComboBox* b = Auswahl(n(art, i));
            b->ClearList();
            const bool traeger = std::string(art) == "CBET";
            // The last carrier id, 21, is left out of this list; it can appear in the demand but
            // not as a measured carrier.
            for (int k = 0; k < (traeger ? Traeger - 1 : Einheiten); ++k)
                b->AddString(CertdeskText((traeger ? IDS_TRAEGER : IDS_EINHEIT) + static_cast<UINT>(k)).c_str());
        }
    }
    for (int i = 0; i < 23; ++i) Setze(Box(Berichtsteile[i]), *Teilfeld(d, i));
    RGEBerichtEmissionenAnzeigen->SetItemIndex(d.RGEBerichtEmissionenAnzeigen);
    Setze(Box("CBUnterschriftdatei"), d.CBUnterschriftdatei);
    Setze(Box("CBAktDatum"), d.CBAktDatum);
    // The stored date is used only when the box for today's date is off, the year is at least 1000
    // and SetDate accepts the date; otherwise the picker shows today. SetDate is the last operand,
    // so it runs only after the other two tests have passed.
    if (d.CBAktDatum || d.DateTimeAusstell[0] < 1000 ||
        !DateTimeAusstell->SetDate(static_cast<uint16_t>(d.DateTimeAusstell[0]), static_cast<uint16_t>(d.DateTimeAusstell[1]),
                                   static_cast<uint16_t>(d.DateTimeAusstell[2])))
        DateTimeAusstell->SetToday();
    Setze(Box("CBWohnflaeche"), d.CBWohnflaeche);
    Edit("EditWohnflaeche")->SetCaption(zahltext::Noetig(d.EditWohnflaeche, 2).c_str());
    Edit("EditAnzahlWE")->SetCaption(Text(d.EditAnzahlWE).c_str());
    Edit("EditAnzahlVollgeschosse")->SetCaption(Text(d.EditAnzahlVollgeschosse).c_str());
    Edit("EditBaujahrHA")->SetCaption(Text(d.EditBaujahrHA).c_str());
    Auswahl("CBKellergeschoss")->SetSelIndex(d.Auswahlindex[0]);
    Auswahl("CBDachgeschoss")->SetSelIndex(d.Auswahlindex[1]);
    RGAussteller->SetItemIndex(d.RGAussteller);
    Edit("MemoBewertungBestand")->SetCaption(Text(d.MemoBewertungBestand).c_str());
    for (int i = 0; i < 4; ++i) {
        Edit(n("MemoBeschreibung", i + 1))->SetCaption(Text(d.MemoBeschreibung[i]).c_str());
        Edit(n("MemoModBeschreibung", i + 1))->SetCaption(Text(d.MemoModBeschreibung[i]).c_str());
    }
    for (int i = 0; i < 4; ++i) {
        const int c = d.Verbrauchstraeger[i], e = d.Verbrauchseinheit[i];
        // Numbers outside the list, such as the -1 stored for an unused slot, leave the box
        // without a selection.
        Auswahl(n("CBET", i + 1))->SetSelIndex(c >= 0 && c < Traeger - 1 ? c : -1);
        Auswahl(n("CBEE", i + 1))->SetSelIndex(e >= 0 && e < Einheiten ? e : -1);
        const char* nutzung[] = {"CBRaumheizung", "CBWarmwasser", "CBKochen", "CBLicht"};
        for (int u = 0; u < 4; ++u) Setze(Box(n(nutzung[u], i + 1)), d.CBNutzung[u][i]);
    }
    tbvPeriode->ClearRecords();
    for (int p = 0; p < Periodenzahl(d); ++p) {
        const int r = tbvPeriode->AppendRecord();
        tbvPeriode->SetCheck(r, Spalte.PMittelwert, d.PeriodeGewaehlt[p]);
        // Perioden holds one row per date part: 0 to 2 are year, month and day of the start, 3 to
        // 5 those of the end.
        tbvPeriode->SetDate(r, Spalte.PVon, d.Perioden[0][p], d.Perioden[1][p], d.Perioden[2][p]);
        tbvPeriode->SetDate(r, Spalte.PBis, d.Perioden[3][p], d.Perioden[4][p], d.Perioden[5][p]);
        for (int i = 0; i < 4; ++i) tbvPeriode->SetNumber(r, Spalte.PE[i], d.Verbrauch[p][i]);
        tbvPeriode->SetText(r, Spalte.PBeschreibung, Text(d.Periodentext[p]));
    }
    if (tbvPeriode->GetRecordCount() > 0) tbvPeriode->SelectRecord(0);
    RGNutzerverhalten->SetItemIndex(d.RGNutzerverhalten);
    Edit("EditEnergiebedarfVerbrauchswerte")->SetCaption(zahltext::Noetig(d.EditEnergiebedarfVerbrauchswerte).c_str());
    // Without a variant for the existing state the calculated demand shows as 0, and EditOnChange
    // then works out no factor.
    const int bestandV = VarianteVonZustand(d, 0);
    Edit("EditBerechneterEnergiebedarf")->SetCaption(Zahl("%1.0lf", bestandV >= 0 ? d.VEndenergieWaerme[bestandV] : 0).c_str());
    Edit("EditNutzungsfaktor1")->SetCaption(Zahl("%3.2lf", d.EditNutzungsfaktor1).c_str());
    Edit("EditNutzungsfaktor2")->SetCaption(zahltext::Noetig(d.EditNutzungsfaktor2, 2).c_str());
    for (int i = 0; i < 5; ++i) {
        Setze(Box(std::string("CBFoto") + Fotos[i]), d.CBFoto[i]);
        Edit(std::string("EditFoto") + Fotos[i])->SetCaption(Text(d.Fotodateien[i]).c_str());
    }
    for (int k = 0; k < 11; ++k) tbvUnabhKostenSumme->SetNumber(0, k, 0);
    tbvUnabhKosten->ClearRecords();
    for (int i = 0; i < UnabhKostenzahl(d); ++i) {
        const int r = tbvUnabhKosten->AppendRecord();
        tbvUnabhKosten->SetText(r, Spalte.UKNr, Text(d.UnabhKostenNummer[i]));
        tbvUnabhKosten->SetText(r, Spalte.UKBeschreibung, Text(d.UnabhKostenText[i]));
        tbvUnabhKosten->SetNumber(r, Spalte.UKKosten, d.UnabhKostenBetrag[i]);
        // Entry 10 of the marks is the existing state, 0 to 9 are the proposals, as in the result
        // slots.
        tbvUnabhKosten->SetCheck(r, Spalte.UKIst, d.UnabhKostenMarken[10][i]);
        for (int k = 0; k < 10; ++k) tbvUnabhKosten->SetCheck(r, Spalte.UKV[k], d.UnabhKostenMarken[k][i]);
    }
    for (int k = 0; k < 10; ++k) tbvModSumme->SetNumber(0, k, 0);
    tbvMod->ClearRecords();
    for (int i = 0; i < Massnahmenzahl(d); ++i) {
        const int r = tbvMod->AppendRecord();
        tbvMod->SetText(r, Spalte.ModNr, Text(d.ModNummer[i]));
        tbvMod->SetText(r, Spalte.ModBeschreibung, Text(d.ModText[i]));
        tbvMod->SetNumber(r, Spalte.ModKosten, d.ModBetrag[i]);
        for (int k = 0; k < 10; ++k) tbvMod->SetCheck(r, Spalte.ModV[k], d.ModMarken[k][i]);
    }
    Setze(Box("CBZinsenFuerAlle"), d.Tarifschalter);
    // Of the nine switches this form uses 0, 4 and 8, the first of each group of texts, while all
    // nine file names are in use.
    Setze(Box("CBExterneTexteB"), d.ExterneTexte[0]);
    Setze(Box("CBExterneTexteV"), d.ExterneTexte[4]);
    Setze(Box("CBBewertung"), d.ExterneTexte[8]);
    for (int k = 0; k < 9; ++k) RtfEdit(k)->SetCaption(Text(d.ExterneTextdateien[k]).c_str());
    Edit("MemoBewertungMod")->SetCaption(Text(d.MemoBewertungMod).c_str());
    for (int i = 0; i < 17; ++i) Setze(Box(n("CBAnlage", i + 1)), d.CBAnlage[i]);
    for (int i = 0; i < 9; ++i) Edit(n("EditAnlage", i + 1))->SetCaption(Text(d.Weitere[i]).c_str());

    // What a click on the boxes and groups set here would do.
    SeitenEinstellen();
    // Needs the rows of tbvVar, because the page for the proposals' texts shows only when there is
    // at least one.
    CheckBoxVariante1Click();
    BerichtTeileFreigeben();
    CBFotoClick();
    CBAktDatumClick();
    RGNutzerverhaltenClick();
    CBWohnflaecheClick();
    CBExterneTexteBClick();
    CBExterneTexteVClick();
    CBBewertungClick();
}

// Copies the controls into the record and recalculates the report's figures. It runs on closing
// but also when the price or amortisation page opens, so it may be called any number of times with
// the form open. Lists are rewritten in full: entries beyond the current rows are cleared, so that
// deleted rows leave nothing behind.
void TFormEnergiekosten::FormularAuslesen()
{
    if (!Daten) return;
    TEnergiekostenDaten& d = *Daten;
    const auto n = [](const std::string& s, int i) { return s + std::to_string(i); };
    // Proposals.
    const int vorschlaege = std::min(tbvVar->GetRowCount(), 10);
    d.AnzahlVorschlaege = vorschlaege;
    for (int i = 0; i < 10; ++i) {
        d.Vorschlagsmarken[i] = 0;
        d.Vorschlagsvarianten[i] = 0;
    }
    for (int i = 0; i < vorschlaege; ++i) {
        const int r = tbvVar->GetRecordIndex(i);
        d.Vorschlagsmarken[i] = tbvVar->GetCheck(r, Spalte.VarVerwenden);
        d.Vorschlagsvarianten[i] = static_cast<int16_t>(tbvVar->GetIndex(r, Spalte.VarVariante));
    }
    // No selection is stored as -1, which VarianteVonZustand takes as no variant.
    d.CBVarianteBestand = static_cast<int16_t>(Auswahl("CBVarianteBestand")->GetSelIndex());
    for (int i = 0; i < 23; ++i) *Teilfeld(d, i) = An(Box(Berichtsteile[i]));
    d.RGEBerichtEmissionenAnzeigen = RGEBerichtEmissionenAnzeigen->GetItemIndex();
    d.CBUnterschriftdatei = An(Box("CBUnterschriftdatei"));
    d.CBAktDatum = An(Box("CBAktDatum"));
    uint16_t jahr = 0, monat = 0, tag = 0;
    DateTimeAusstell->GetDate(jahr, monat, tag);
    d.DateTimeAusstell[0] = static_cast<int16_t>(jahr);
    d.DateTimeAusstell[1] = static_cast<int16_t>(monat);
    d.DateTimeAusstell[2] = static_cast<int16_t>(tag);
    d.CBWohnflaeche = An(Box("CBWohnflaeche"));
    d.EditWohnflaeche = Wert(Edit("EditWohnflaeche")->GetCaption());
    Setzen(d.EditAnzahlWE, Edit("EditAnzahlWE")->GetCaption());
    Setzen(d.EditAnzahlVollgeschosse, Edit("EditAnzahlVollgeschosse")->GetCaption());
    Setzen(d.EditBaujahrHA, Edit("EditBaujahrHA")->GetCaption());
    d.Auswahlindex[0] = static_cast<int16_t>(Auswahl("CBKellergeschoss")->GetSelIndex());
    d.Auswahlindex[1] = static_cast<int16_t>(Auswahl("CBDachgeschoss")->GetSelIndex());
    d.RGAussteller = static_cast<int16_t>(RGAussteller->GetItemIndex());
    Setzen(d.MemoBewertungBestand, Edit("MemoBewertungBestand")->GetCaption());
    for (int i = 0; i < 4; ++i) {
        Setzen(d.MemoBeschreibung[i], Edit(n("MemoBeschreibung", i + 1))->GetCaption());
        Setzen(d.MemoModBeschreibung[i], Edit(n("MemoModBeschreibung", i + 1))->GetCaption());
    }
    for (int i = 0; i < 4; ++i) {
        d.Verbrauchstraeger[i] = static_cast<int16_t>(Auswahl(n("CBET", i + 1))->GetSelIndex());
        d.Verbrauchseinheit[i] = static_cast<int16_t>(Auswahl(n("CBEE", i + 1))->GetSelIndex());
        const char* nutzung[] = {"CBRaumheizung", "CBWarmwasser", "CBKochen", "CBLicht"};
        for (int u = 0; u < 4; ++u) d.CBNutzung[u][i] = An(Box(n(nutzung[u], i + 1)));
    }
    // Billing periods, in the order shown.
    d.AnzahlPerioden = 0;
    for (int p = 0; p < 10; ++p) {
        d.PeriodeGewaehlt[p] = 0;
        // Start values for rows without a date: when GetDate returns false below, 999-1-1 stays in
        // the record.
        d.Perioden[0][p] = d.Perioden[3][p] = 999;
        d.Perioden[1][p] = d.Perioden[2][p] = d.Perioden[4][p] = d.Perioden[5][p] = 1;
        for (int i = 0; i < 4; ++i) d.Verbrauch[p][i] = 0;
        Setzen(d.Periodentext[p], "");
    }
    for (int r = 0; r < std::min(tbvPeriode->GetRowCount(), 10); ++r) {
        // GetRecordIndex turns the row as shown into the record that the cell calls expect; the
        // two differ once the grid is sorted.
        const int s = tbvPeriode->GetRecordIndex(r);
        // Remembers which grid record went into which entry of the record, since the order shown
        // may differ from the order of entry.
        PeriodeZeile[r] = s;
        ++d.AnzahlPerioden;
        d.PeriodeGewaehlt[r] = tbvPeriode->GetCheck(s, Spalte.PMittelwert);
        int j, m, t;
        if (tbvPeriode->GetDate(s, Spalte.PVon, j, m, t)) {
            d.Perioden[0][r] = static_cast<int16_t>(j), d.Perioden[1][r] = static_cast<int16_t>(m),
            d.Perioden[2][r] = static_cast<int16_t>(t);
        }
        if (tbvPeriode->GetDate(s, Spalte.PBis, j, m, t)) {
            d.Perioden[3][r] = static_cast<int16_t>(j), d.Perioden[4][r] = static_cast<int16_t>(m),
            d.Perioden[5][r] = static_cast<int16_t>(t);
        }
        for (int i = 0; i < 4; ++i)
            d.Verbrauch[r][i] = tbvPeriode->IsEmpty(s, Spalte.PE[i]) ? 0 : tbvPeriode->GetNumber(s, Spalte.PE[i]);
        Setzen(d.Periodentext[r], tbvPeriode->GetDisplayText(s, Spalte.PBeschreibung));
    }
    d.RGNutzerverhalten = static_cast<int16_t>(RGNutzerverhalten->GetItemIndex());
    d.EditEnergiebedarfVerbrauchswerte = Wert(Edit("EditEnergiebedarfVerbrauchswerte")->GetCaption());
    d.EditNutzungsfaktor1 = Wert(Edit("EditNutzungsfaktor1")->GetCaption());
    d.EditNutzungsfaktor2 = Wert(Edit("EditNutzungsfaktor2")->GetCaption());
    for (int i = 0; i < 5; ++i) {
        d.CBFoto[i] = An(Box(std::string("CBFoto") + Fotos[i]));
        Setzen(d.Fotodateien[i], Edit(std::string("EditFoto") + Fotos[i])->GetCaption());
    }
    // Independent costs and measures, in the order shown; the rest cleared.
    const int zeilenU = std::min(tbvUnabhKosten->GetRowCount(), 20);
    d.UnabhKostenZeilen = zeilenU;
    for (int i = 0; i < 20; ++i) {
        // s = -1 marks an entry beyond the last row; each assignment below then stores an empty
        // text, 0 or false.
        const int s = i < zeilenU ? tbvUnabhKosten->GetRecordIndex(i) : -1;
        Setzen(d.UnabhKostenNummer[i], s >= 0 ? tbvUnabhKosten->GetDisplayText(s, Spalte.UKNr) : "");
        Setzen(d.UnabhKostenText[i], s >= 0 ? tbvUnabhKosten->GetDisplayText(s, Spalte.UKBeschreibung) : "");
        d.UnabhKostenBetrag[i] = s >= 0 && !tbvUnabhKosten->IsEmpty(s, Spalte.UKKosten) ? tbvUnabhKosten->GetNumber(s, Spalte.UKKosten) : 0;
        for (int k = 0; k < 10; ++k) d.UnabhKostenMarken[k][i] = s >= 0 && tbvUnabhKosten->GetCheck(s, Spalte.UKV[k]);
        d.UnabhKostenMarken[10][i] = s >= 0 && tbvUnabhKosten->GetCheck(s, Spalte.UKIst);
    }
    const int zeilenM = std::min(tbvMod->GetRowCount(), 20);
    d.ModZeilen = zeilenM;
    for (int i = 0; i < 20; ++i) {
        const int s = i < zeilenM ? tbvMod->GetRecordIndex(i) : -1;
        Setzen(d.ModNummer[i], s >= 0 ? tbvMod->GetDisplayText(s, Spalte.ModNr) : "");
        Setzen(d.ModText[i], s >= 0 ? tbvMod->GetDisplayText(s, Spalte.ModBeschreibung) : "");
        d.ModBetrag[i] = s >= 0 && !tbvMod->IsEmpty(s, Spalte.ModKosten) ? tbvMod->GetNumber(s, Spalte.ModKosten) : 0;
        for (int k = 0; k < 10; ++k) d.ModMarken[k][i] = s >= 0 && tbvMod->GetCheck(s, Spalte.ModV[k]);
    }
    ZinsenAuslesen();
    // Must be set before the calculations below, which read the factor from the record; 1.0 leaves
    // the calculated demand as it is.
    Nutzungsfaktor(d) = d.RGNutzerverhalten == 1 ? d.EditNutzungsfaktor1 : d.RGNutzerverhalten == 2 ? d.EditNutzungsfaktor2 : 1.0;
    d.ExterneTexte[0] = An(Box("CBExterneTexteB"));
    d.ExterneTexte[4] = An(Box("CBExterneTexteV"));
    d.ExterneTexte[8] = An(Box("CBBewertung"));
    for (int k = 0; k < 9; ++k) Setzen(d.ExterneTextdateien[k], RtfEdit(k)->GetCaption());
    Setzen(d.MemoBewertungMod, Edit("MemoBewertungMod")->GetCaption());
    for (int i = 0; i < 17; ++i) d.CBAnlage[i] = An(Box(n("CBAnlage", i + 1)));
    for (int i = 0; i < 9; ++i) Setzen(d.Weitere[i], Edit(n("EditAnlage", i + 1))->GetCaption());

    // The figures.
    const auto name = [this](int id) { return Traegername(id); };
    // The existing state is calculated first because each saving below is its yearly cost minus
    // the proposal's. 5000 euro against 3800 euro gives a saving of 1200 euro; a proposal that
    // costs more gives a negative one.
    BedarfKostenBerechnen(d, 0, name);
    for (int k = 0; k < 10; ++k) {
        Investitionskosten(d, k) = 0;
        if (VorschlagGenutzt(d, k)) BedarfKostenBerechnen(d, k + 1, name);
        Einsparung(d, k) = Energiekosten(d, Bestand) - Energiekosten(d, k);
        // Sums the measures ticked for proposal k; a measure ticked for several proposals counts
        // in full in each of them.
        double summe = 0;
        for (int j = 0; j < Massnahmenzahl(d); ++j)
            if (d.ModMarken[k][j]) summe += d.ModBetrag[j];
        Investitionskosten(d, k) = summe;
    }
    // These two read the periods, consumption slots and proposals stored above, so they come last.
    VerbrauchMittelwerteBerechnen(d);
    EnergietraegerTabelleBerechnen(d, name);
}

// --- report contents

void TFormEnergiekosten::CBEBerichtClick()
{
    // The three steps work from the present state of the controls, so they can be repeated at
    // will. SeitenEinstellen sets the tabs first, and CheckBoxVariante1Click adds those that also
    // depend on proposals or on two parts.
    SeitenEinstellen();
    CheckBoxVariante1Click();
    BerichtTeileFreigeben();
}

// Hides the listed pages and groups and then shows those whose report part is chosen. Since each
// run starts from the hidden state, no page has to remember why it was visible. Switching only the
// page of the box just clicked would fail where a page serves several parts, such as
// TabSheetPreise.
void TFormEnergiekosten::SeitenEinstellen()
{
    const auto an = [this](const char* name) { return An(Box(name)); };
    for (const char* b : {"BitBtnPreview", "BitBtnPrint", "BitBtnpdf"}) Zeigen(Knopf(b), true);
    for (const char* t : {"GPGeschosse", "LabelKeller", "LabelDach", "CBKellergeschoss", "CBDachgeschoss", "RGAussteller",
                          "GPBewertung", "CBExterneTexteB"})
        Zeigen(Teil(t), false);
    for (const char* s : {"TabSheetMod", "TabSheetAngaben", "TabSheetFoto", "TabSheetBeschreibung", "TabSheetZustand1",
                          "TabSheetZustand2", "TabSheetZustand3", "TabSheetZustand4", "TabSheetBewertungB",
                          "TabSheetVerbrauchserfassung", "TabSheetPreise", "TabSheetNutzerverhalten",
                          "TabSheetModVorschl", "TabSheetAnhang"})
        Seite(s)->SetTabVisible(false);
    Seite("TabSheetVorgehen")->SetTabVisible(true);

    // Becomes true when at least one of the listed parts is chosen; it alone decides whether
    // preview, print and PDF are enabled.
    bool bericht = false;
    for (const char* b : {"CBEBerichtTitelSeite", "CBEBerichtInhaltsverzeichnis", "CBEBerichtFotos", "CBEBerichtZustand",
                          "CBEBerichtUeberblick", "CBEBerichtBauteilliste", "CBEBerichtAnlagentechnik",
                          "CBEBerichtVerbrauch", "CBEBerichtKosten", "CBEBerichtBedarf", "CBEBerichtRand", "CBEBerichtAnhang"})
        bericht = bericht || an(b);
    // Index 12 to 20 are the parts below CBEBerichtModern. Their boxes keep their ticks when that
    // box is cleared, so they count only while it is ticked.
    if (an("CBEBerichtModern"))
        for (int i = 12; i <= 20; ++i) bericht = bericht || an(Berichtsteile[i]);
    for (const char* b : {"BitBtnPreview", "BitBtnPrint", "BitBtnpdf"}) Knopf(b)->EnableWindow(bericht);

    const bool titel = an("CBEBerichtTitelSeite"), zustand = an("CBEBerichtZustand"), kosten = an("CBEBerichtKosten"),
               verbrauchskosten = an("CBEBerichtVerbrauchskosten");
    for (const char* t : {"GPGeschosse", "LabelKeller", "LabelDach", "CBKellergeschoss", "CBDachgeschoss"})
        Zeigen(Teil(t), titel);
    Seite("TabSheetAngaben")->SetTabVisible(titel);
    Seite("TabSheetBeschreibung")->SetTabVisible(verbrauchskosten || zustand || kosten);
    Zeigen(Teil("CBExterneTexteB"), zustand);
    for (int i = 1; i <= 4; ++i) Seite("TabSheetZustand" + std::to_string(i))->SetTabVisible(zustand);
    Seite("TabSheetBewertungB")->SetTabVisible(kosten);
    Seite("TabSheetPreise")->SetTabVisible(verbrauchskosten || kosten || an("CBEBerichtModernKosten"));
    Seite("TabSheetVerbrauchserfassung")->SetTabVisible(an("CBEBerichtVerbrauch"));
    Seite("TabSheetNutzerverhalten")->SetTabVisible(kosten);
    Seite("TabSheetFoto")->SetTabVisible(titel || an("CBEBerichtFotos"));
    Seite("TabSheetAnhang")->SetTabVisible(an("CBEBerichtAnhang"));
    Seite("TabSheetMod")->SetTabVisible(true);
    Zeigen(Teil("GPBewertung"), true);
}

void TFormEnergiekosten::CheckBoxVariante1Click()
{
    const auto an = [this](const char* name) { return An(Box(name)); };
    if (an("CBEBerichtModernBewertung")) Seite("TabSheetErgebnis")->SetTabVisible(true);
    Seite("TabSheetModVorschl")->SetTabVisible(tbvVar->GetRecordCount() > 0 && an("CBEBerichtModernSpar"));
    // The economics need both the costs and their own box; the pages for rates and amortisation
    // appear and vanish together.
    const bool wirtschaft = an("CBEBerichtModernKosten") && an("CBEBerichtModernWirtschaft");
    Seite("TabSheetZinsen")->SetTabVisible(wirtschaft);
    Seite("TabSheetAmortisation")->SetTabVisible(wirtschaft);
}

// Disables everything first and then enables what the ticked boxes allow. Disabling a box does not
// untick it: its state comes back into use when the parent part is ticked again, and
// FormularAuslesen stores it either way.
void TFormEnergiekosten::BerichtTeileFreigeben()
{
    for (const char* b : Berichtsteile) Box(b)->EnableWindow(false);
    RGEBerichtEmissionenAnzeigen->EnableWindow(false);
    for (const char* t : {"Label130", "BitBtnBerichtVollstaendig", "BitBtnBerichtKurz", "BitBtnBerichtKeine"})
        Teil(t)->EnableWindow(false);
    for (int i = 0; i < 8; ++i) Box(Berichtsteile[i])->EnableWindow(true);
    Box("CBEBerichtVerbrauchskosten")->EnableWindow(An(Box("CBEBerichtVerbrauch")));
    for (const char* b : {"CBEBerichtKosten", "CBEBerichtBedarf", "CBEBerichtModern"}) Box(b)->EnableWindow(true);
    if (An(Box("CBEBerichtModern"))) {
        for (const char* b : {"CBEBerichtModernSpar", "CBEBerichtModUeberblick", "CBEBerichtModernBauteilliste",
                              "CBEBerichtModernAnlagentechnik", "CBEBerichtModernKosten", "CBEBerichtModernBedarf",
                              "CBEBerichtModernVergleich", "CBEBerichtModernBewertung"})
            Box(b)->EnableWindow(true);
        // Two levels deep: this part needs CBEBerichtModernKosten besides CBEBerichtModern.
        Box("CBEBerichtModernWirtschaft")->EnableWindow(An(Box("CBEBerichtModernKosten")));
        RGEBerichtEmissionenAnzeigen->EnableWindow(An(Box("CBEBerichtModernVergleich")));
    }
    for (const char* t : {"CBEBerichtRand", "CBEBerichtAnhang", "Label130", "BitBtnBerichtVollstaendig",
                          "BitBtnBerichtKurz", "BitBtnBerichtKeine"})
        Teil(t)->EnableWindow(true);
}

void TFormEnergiekosten::BerichtVorgabe(int art)
{
    // Per part in the record's order: full, short (-1 unchanged), none.
    static constexpr int kurz[23] = {1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, -1, 1, 1, 0, 0, 0, 1, 0};
    // The parameter art is 0 for the full report, 2 for none and anything else for the short one.
    // In the short list the -1 at place 15 leaves CBEBerichtModernAnlagentechnik as the user set
    // it.
    for (int i = 0; i < 23; ++i) {
        const int soll = art == 0 ? 1 : art == 2 ? 0 : kurz[i];
        if (soll >= 0) Setze(Box(Berichtsteile[i]), soll == 1);
        CBEBerichtClick();
    }
}

// --- photos, date and texts

void TFormEnergiekosten::CBFotoClick()
{
    // Shows or hides the picture and label of each slot and enables its button. The file name in
    // the edit stays when a photo is switched off, so ticking the box again brings it back into
    // use.
    for (int i = 0; i < 5; ++i) {
        const std::string f = Fotos[i];
        const bool an = An(Box("CBFoto" + f));
        Knopf("BitBtnFoto" + f)->EnableWindow(an);
        Zeigen(ImageFoto[i], an);
        Zeigen(Teil("LabelFoto" + f), an);
    }
}

void TFormEnergiekosten::BitBtnFotoClick(int slot)
{
    if (slot < 0 || slot > 4) return;
    TOpenSaveData daten(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                        "Bilddateien (*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|Alle Dateien (*.*)|*.*");
    if (TFileOpenDialog(this, daten).Execute() != IDOK) return;
    TEdit* edit = Edit(std::string("EditFoto") + Fotos[slot]);
    edit->SetCaption(daten.FileName);
    // A file that loads as a picture goes into the record at once, because TabSheetFotoShow loads
    // the pictures from the record and not from the edits.
    if (ImageFoto[slot]->LoadFromFile(daten.FileName) && Daten) Setzen(Daten->Fotodateien[slot], edit->GetCaption());
}

void TFormEnergiekosten::TabSheetFotoShow()
{
    CBFotoClick();
    if (!Daten) return;
    for (int i = 0; i < 5; ++i)
        if (Daten->Fotodateien[i][0]) ImageFoto[i]->LoadFromFile(Text(Daten->Fotodateien[i]).c_str());
}

// With the box ticked the picker takes today's date and is locked. Unticking only unlocks it: the
// date shown stays as the starting point for an entry of one's own.
void TFormEnergiekosten::CBAktDatumClick()
{
    const bool heute = An(Box("CBAktDatum"));
    if (heute) {
        const TTag t = HeuteTag();
        DateTimeAusstell->SetDate(static_cast<uint16_t>(t.Jahr), static_cast<uint16_t>(t.Monat), static_cast<uint16_t>(t.Tag));
    }
    DateTimeAusstell->EnableWindow(!heute);
}

// Maps the number of an external text to its edit: 2 gives EditRtfDateiB3, 6 gives EditRtfDateiV3.
// Everything outside 0 to 7 falls to EditBewertung, so callers have to pass 0 to 8.
TEdit* TFormEnergiekosten::RtfEdit(int k) const
{
    if (k >= 0 && k < 4) return Edit("EditRtfDateiB" + std::to_string(k + 1));
    if (k >= 4 && k < 8) return Edit("EditRtfDateiV" + std::to_string(k - 3));
    return Edit("EditBewertung");
}

std::string TFormEnergiekosten::RtfFeld(int k) const { return RtfEdit(k)->GetCaption(); }

namespace {

// The controls of one text: the memo, and the label, edit and five buttons of its file.
std::vector<std::string> Textteile(int k, bool datei)
{
    // Text 8 has control names without letter and number, so they cannot be built by the pattern
    // below.
    if (k == 8) {
        if (!datei) return {"MemoBewertungMod"};
        return {"LabelRtfBewertung", "EditBewertung", "BitBtnRTFAuswaehlen", "BitBtnRTFNeu", "BitBtnRTFOeffnen",
                "BitBtnRTFKopieren", "BitBtnRTFLoeschen"};
    }
    // k % 4 + 1 restarts the count for the second group: k = 6 gives V and 3, hence
    // EditRtfDateiV3.
    const std::string a = k < 4 ? "B" : "V", i = std::to_string(k % 4 + 1);
    if (!datei) return {(k < 4 ? "MemoBeschreibung" : "MemoModBeschreibung") + i};
    return {"LabelRtf" + a + i, "EditRtfDatei" + a + i, "BitBtnAuswaehlen" + a + i, "BitBtnNeu" + a + i,
            "BitBtnBearbeiten" + a + i, "BitBtnKopieren" + a + i, "BitBtnLoeschen" + a + i};
}

} // namespace

// The memo and the file controls of a text share one choice: ticked shows the files, unticked the
// memos. Both contents are kept, and only the display changes.
void TFormEnergiekosten::CBExterneTexteBClick()
{
    const bool datei = An(Box("CBExterneTexteB"));
    for (int k = 0; k < 4; ++k) {
        for (const std::string& t : Textteile(k, true)) Zeigen(Teil(t), datei);
        for (const std::string& t : Textteile(k, false)) Zeigen(Teil(t), !datei);
    }
}

void TFormEnergiekosten::CBExterneTexteVClick()
{
    const bool datei = An(Box("CBExterneTexteV"));
    for (int k = 4; k < 8; ++k) {
        for (const std::string& t : Textteile(k, true)) Zeigen(Teil(t), datei);
        for (const std::string& t : Textteile(k, false)) Zeigen(Teil(t), !datei);
    }
}

void TFormEnergiekosten::CBBewertungClick()
{
    const bool datei = An(Box("CBBewertung"));
    for (const std::string& t : Textteile(8, true)) Zeigen(Teil(t), datei);
    for (const std::string& t : Textteile(8, false)) Zeigen(Teil(t), !datei);
}

void TFormEnergiekosten::BitBtnRTFAuswaehlenClick(int k)
{
    TOpenSaveData daten(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, RtfFilter, nullptr, "rtf");
    if (TFileOpenDialog(this, daten).Execute() == IDOK) RtfEdit(k)->SetCaption(daten.FileName);
}

// Creates an empty RTF document, links it and opens it for editing. The link changes only after
// the file has been written, so a failed attempt leaves the earlier one in place.
void TFormEnergiekosten::BitBtnRTFNeuClick(int k)
{
    TOpenSaveData daten(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, RtfFilter, nullptr, "rtf");
    const std::string titel = CertdeskText(IDS_RTF_NEU);
    if (TFileSaveDialog(this, daten, titel.c_str()).Execute() != IDOK) return;
    {
        // The surrounding block ends the stream's life: the file is written out and closed before
        // another program opens it.
        std::ofstream datei(std::filesystem::path(Cp1252ToUtf8(daten.FileName)), std::ios::binary | std::ios::trunc);
        datei << "{\\rtf}";
        if (!datei) {
            Melden(IDS_RTF_KEINE_ANWENDUNG, IDS_RTF_BEARBEITEN, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    RtfEdit(k)->SetCaption(daten.FileName);
    BitBtnRTFOeffnenClick(k);
}

// With no file linked yet the user picks one first, and that choice stays linked even if opening
// it fails afterwards. The check and the call are joined by ||, so DokumentOeffnen runs only for a
// path that RtfBearbeitbar accepts; either failure leads to the same message.
void TFormEnergiekosten::BitBtnRTFOeffnenClick(int k)
{
    TEdit* edit = RtfEdit(k);
    if (edit->GetCaption().empty()) {
        TOpenSaveData daten(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, RtfFilter, nullptr, "rtf");
        if (TFileOpenDialog(this, daten).Execute() != IDOK) return;
        edit->SetCaption(daten.FileName);
    }
    // Only an RTF file goes to the desktop: a program or script named here is never started.
    const std::string pfad = edit->GetCaption();
    if (!RtfBearbeitbar(pfad) || !DokumentOeffnen(Cp1252ToUtf8(pfad)))
        Melden(IDS_RTF_KEINE_ANWENDUNG, IDS_RTF_BEARBEITEN, MB_OK | MB_ICONWARNING);
}

// Saves the linked file under a new name and then links the copy, so that further editing leaves
// the first file as it is. When copying fails the old link stays.
void TFormEnergiekosten::BitBtnRTFKopierenClick(int k)
{
    TEdit* edit = RtfEdit(k);
    if (edit->GetCaption().empty()) return;
    TOpenSaveData daten(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, RtfFilter, nullptr, "rtf");
    if (TFileSaveDialog(this, daten).Execute() != IDOK) return;
    std::error_code f;
    const std::filesystem::path von(Cp1252ToUtf8(edit->GetCaption())), nach(Cp1252ToUtf8(daten.FileName));
    // Copying a file onto itself is skipped. For a target that does not exist yet equivalent
    // returns false, and copy_file sets f anew, so the test after it sees only the copy's result.
    if (std::filesystem::equivalent(von, nach, f)) return;
    std::filesystem::copy_file(von, nach, std::filesystem::copy_options::overwrite_existing, f);
    if (!f) edit->SetCaption(daten.FileName);
}

// Clears the link after a question; the file itself stays on the disk.
void TFormEnergiekosten::BitBtnRTFLoeschenClick(int k)
{
    TEdit* edit = RtfEdit(k);
    if (edit->GetCaption().empty()) return;
    std::string t = CertdeskText(IDS_VERBINDUNG_LOESEN);
    if (const size_t s = t.find("%s"); s != std::string::npos) t.replace(s, 2, edit->GetCaption());
    if (MessageBox(GetHandle(), t.c_str(), CertdeskText(IDS_DATEI_LOESCHEN).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES)
        edit->SetCaption("");
}

// Settles which file the report takes for text k and leaves its path in form.RtfDatei. The name
// comes from the record, not from the edit, so an entry just typed counts only after
// FormularAuslesen. Without a name the empty document from the template folder steps in if it
// exists; with neither, the result is false after a message.
bool RtfDateiPruefen(TFormEnergiekosten& form, int k)
{
    if (!form.Daten || k < 0 || k > 8) return false;
    TEnergiekostenDaten& d = *form.Daten;
    form.RtfDatei = Text(d.ExterneTextdateien[k]);
    // The two parts are joined as they are, so Vorlagenordner has to end in a path separator.
    const std::string leer = Text(d.Vorlagenordner) + "qvr_empty.rtf";
    std::error_code f;
    if (form.RtfDatei.empty() && std::filesystem::is_regular_file(std::filesystem::path(Cp1252ToUtf8(leer)), f))
        form.RtfDatei = leer;
    bool gueltig = false;
    if (!form.RtfDatei.empty()) {
        std::ifstream datei(std::filesystem::path(Cp1252ToUtf8(form.RtfDatei)), std::ios::binary);
        char kopf[5] = {};
        // A file shorter than five bytes fails in read already, so the comparison sees only a full
        // header.
        gueltig = datei.read(kopf, 5) && std::memcmp(kopf, "{\\rtf", 5) == 0;
    }
    if (!gueltig) {
        std::string t = CertdeskText(IDS_RTF_UNGUELTIG);
        if (const size_t s = t.find("%s"); s != std::string::npos) t.replace(s, 2, form.RtfDatei);
        MessageBox(form.GetHandle(), t.c_str(), CertdeskText(IDS_BERICHT).c_str(), MB_OK | MB_ICONWARNING);
    }
    return gueltig;
}

// Entries are collected in pass 0 only, since further passes would add each heading again. The
// return value tells whether the entry was taken: it is false in other passes and once the
// InhaltHoechst places are full. The page noted is the counter's value at the moment of the call.
bool InhaltsverzeichnisEintrag(TFormEnergiekosten& form, const std::string& titel, int ebene)
{
    if (form.Durchlauf != 0 || form.InhaltAnzahl < 0 || form.InhaltAnzahl >= TFormEnergiekosten::InhaltHoechst) return false;
    form.InhaltTitel[static_cast<size_t>(form.InhaltAnzahl)] = titel;
    form.InhaltSeite[form.InhaltAnzahl] = form.Seitenzaehler;
    form.InhaltEbene[form.InhaltAnzahl] = ebene;
    ++form.InhaltAnzahl;
    return true;
}

// --- carriers, prices, periods and user behaviour

void TFormEnergiekosten::CBETChange(int slot)
{
    // Brings a consumption slot in line with its chosen carrier: the unit box, the two buttons,
    // and caption and visibility of the slot's column in the period grid. It works from the
    // carrier box and the record alone, so it can be repeated at any time and is called after each
    // change of a unit.
    if (slot < 0 || slot > 3 || !Daten) return;
    const std::string i = std::to_string(slot + 1);
    TComboBox* traeger = Auswahl("CBET" + i);
    TComboBox* einheit = Auswahl("CBEE" + i);
    const int id = traeger->GetSelIndex();
    const int spalte = Spalte.PE[slot];
    // Without a carrier the column is hidden, while the numbers entered in it are not cleared
    // here.
    if (id < 0 || id >= Traeger) {
        einheit->SetSelIndex(-1);
        Knopf("BitBtnETrVerbauchAendern" + i)->EnableWindow(false);
        Knopf("BitBtnELoeschen" + i)->EnableWindow(false);
        tbvPeriode->SetColumnVisible(spalte, false);
        return;
    }
    const int e = static_cast<int16_t>(Daten->TraegerEinheit[id]);
    einheit->SetSelIndex(e >= 0 && e < Einheiten ? e : -1);
    Knopf("BitBtnETrVerbauchAendern" + i)->EnableWindow(true);
    Knopf("BitBtnELoeschen" + i)->EnableWindow(true);
    std::string titel = CertdeskText(IDS_KURZNAME + static_cast<UINT>(id)) + " [";
    if (einheit->GetSelIndex() >= 0) titel += CertdeskText(IDS_EINHEIT + static_cast<UINT>(einheit->GetSelIndex()));
    tbvPeriode->SetColumnCaption(spalte, titel + "]");
    tbvPeriode->SetColumnVisible(spalte, true);
}

void TFormEnergiekosten::BitBtnELoeschenClick(int slot)
{
    if (slot < 0 || slot > 3) return;
    Auswahl("CBET" + std::to_string(slot + 1))->SetSelIndex(-1);
    CBETChange(slot);
}

namespace {

// Each number with the decimals it needs, so that OK on an untouched dialog stores the same
// values (a calorific value rounded to 10.6 would raise every consumption figure).
THeizwertAngaben Heizwertangaben(const TEnergiekostenDaten& d, int id, const std::string& name, int stellen)
{
    THeizwertAngaben a;
    a.Name = name;
    a.Einheit = static_cast<int16_t>(d.TraegerEinheit[id]);
    a.Heizwert = zahltext::Noetig(d.TraegerHeizwert[id], stellen);
    a.Preis = zahltext::Noetig(d.TraegerPreis[id], 2);
    return a;
}

// A text the dialog hands back as it was filled keeps the stored value bit for bit.
void HeizwertUebernehmen(TEnergiekostenDaten& d, int id, const THeizwertAngaben& vorher, const THeizwertAngaben& a)
{
    // The unit is an index and goes over as it is; the two numbers are parsed only when their text
    // differs.
    d.TraegerEinheit[id] = a.Einheit;
    if (a.Heizwert != vorher.Heizwert) d.TraegerHeizwert[id] = zahltext::FuehrendeZahl(a.Heizwert);
    if (a.Preis != vorher.Preis) d.TraegerPreis[id] = zahltext::FuehrendeZahl(a.Preis);
}

} // namespace

void TFormEnergiekosten::BitBtnETrVerbauchAendernClick(int slot)
{
    if (slot < 0 || slot > 3 || !Daten) return;
    const int id = Auswahl("CBET" + std::to_string(slot + 1))->GetSelIndex();
    if (id < 0 || id >= Traeger) return;
    // vorher keeps the texts as they were filled in, for HeizwertUebernehmen to compare with what
    // the dialog hands back.
    const THeizwertAngaben vorher = Heizwertangaben(*Daten, id, CertdeskText(IDS_KURZNAME + static_cast<UINT>(id)), 1);
    THeizwertAngaben a = vorher;
    if (HeizwertDialogZeigen(this, a)) HeizwertUebernehmen(*Daten, id, vorher, a);
    // All four slots, because two of them may use the same carrier and would otherwise show
    // different units.
    for (int i = 0; i < 4; ++i) CBETChange(i);
}

// Lists the carriers that matter to the project: needed by the existing state or a used proposal,
// or chosen in a consumption slot. The copy-back comes first, because the choice is read from the
// record and entries on other pages may still be only in the controls.
void TFormEnergiekosten::TabSheetPreiseShow()
{
    PageControlPreise->SetActivePage(Seite("TabSheetEnergiepreise"));
    FormularAuslesen();
    if (!Daten) return;
    TEnergiekostenDaten& d = *Daten;
    tbvETr->ClearRecords();
    const int bestand = VarianteVonZustand(d, 0);
    for (int c = 0; c < Traeger; ++c) {
        bool gelistet = bestand >= 0 && d.VQE_Traeger[bestand][c] > 0.001;
        for (int k = 0; k < 10 && !gelistet; ++k)
            gelistet = VorschlagGenutzt(d, k) && d.VQE_Traeger[VarianteVonZustand(d, k + 1)][c] > 0.001;
        for (int i = 0; i < 4 && !gelistet; ++i) gelistet = d.Verbrauchstraeger[i] == c;
        if (!gelistet) continue;
        const int r = tbvETr->AppendRecord();
        const int e = static_cast<int16_t>(d.TraegerEinheit[c]);
        tbvETr->SetText(r, Spalte.TName, Traegername(c));
        tbvETr->SetText(r, Spalte.TEinheit, e >= 0 && e < Einheiten ? CertdeskText(IDS_EINHEIT + static_cast<UINT>(e)) : "");
        tbvETr->SetNumber(r, Spalte.THeizwert, d.TraegerHeizwert[c]);
        tbvETr->SetNumber(r, Spalte.TPreis, d.TraegerPreis[c]);
        // Keeps the carrier id of each row, since carriers that are not listed take no row; with
        // carriers 1 and 4 listed, row 1 belongs to id 4.
        TraegerZeile[r] = c;
    }
    if (tbvETr->GetRecordCount() > 0) tbvETr->SelectRecord(0);
}

void TFormEnergiekosten::BitBtnAendernClick()
{
    if (!Daten) return;
    const std::vector<int> auswahl = tbvETr->GetSelectedRecords();
    // The selected record indexes TraegerZeile, which is filled for up to 22 rows, hence the same
    // limit for it as for the id found there.
    if (auswahl.empty() || auswahl[0] < 0 || auswahl[0] >= Traeger) return;
    const int r = auswahl[0], c = TraegerZeile[r];
    if (c < 0 || c >= Traeger) return;
    const THeizwertAngaben vorher = Heizwertangaben(*Daten, c, tbvETr->GetDisplayText(r, Spalte.TName), 2);
    THeizwertAngaben a = vorher;
    if (!HeizwertDialogZeigen(this, a)) return;
    tbvETr->SetText(r, Spalte.TEinheit,
                    a.Einheit >= 0 && a.Einheit < Einheiten ? CertdeskText(IDS_EINHEIT + static_cast<UINT>(a.Einheit)) : "");
    HeizwertUebernehmen(*Daten, c, vorher, a);
    tbvETr->SetNumber(r, Spalte.THeizwert, Daten->TraegerHeizwert[c]);
    tbvETr->SetNumber(r, Spalte.TPreis, Daten->TraegerPreis[c]);
    for (int i = 0; i < 4; ++i) CBETChange(i);
}

// Adds the given number of periods of one year each, end to end, from the day the dialog confirms.
// The grid takes ten at most: with eight present, three more give two rows and then the message.
void TFormEnergiekosten::BitBtn3NeuClick(int anzahl)
{
    const int m = tbvPeriode->GetRecordCount();
    if (m >= 10) {
        Melden(IDS_ZEHN_PERIODEN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONWARNING);
        return;
    }
    std::vector<TTag> enden;
    for (int r = 0; r < tbvPeriode->GetRowCount(); ++r) {
        int j, mo, t;
        if (tbvPeriode->GetDate(tbvPeriode->GetRecordIndex(r), Spalte.PBis, j, mo, t)) enden.push_back({j, mo, t});
    }
    TTag beginn = VorgeschlagenerBeginn(enden, m == 0, HeuteTag());
    if (!DatumDialogZeigen(this, beginn, false)) return;
    tbvPeriode->ClearSelection();
    int letzte = -1;
    for (int j = 0; j < anzahl; ++j) {
        if (m + j >= 10) {
            Melden(IDS_ZEHN_PERIODEN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONWARNING);
            break;
        }
        // From 1.1.2020 three rounds give the years 2020, 2021 and 2022, each starting on the day
        // after the last one ended.
        const TTag ende = PeriodenEnde(beginn);
        letzte = tbvPeriode->AppendRecord();
        // A new period is ticked and its amounts are 0, so it lowers the averages until its values
        // are entered.
        tbvPeriode->SetCheck(letzte, Spalte.PMittelwert, true);
        tbvPeriode->SetDate(letzte, Spalte.PVon, beginn.Jahr, beginn.Monat, beginn.Tag);
        tbvPeriode->SetDate(letzte, Spalte.PBis, ende.Jahr, ende.Monat, ende.Tag);
        for (int i = 0; i < 4; ++i) tbvPeriode->SetNumber(letzte, Spalte.PE[i], 0);
        tbvPeriode->SetText(letzte, Spalte.PBeschreibung, "");
        beginn = NaechsterTag(ende);
    }
    if (letzte >= 0) tbvPeriode->SelectRecord(letzte);
}

void TFormEnergiekosten::BitBtnLoeschenClick() { tbvPeriode->DeleteSelection(); }

void TFormEnergiekosten::RGNutzerverhaltenClick()
{
    const int art = RGNutzerverhalten->GetItemIndex();
    for (const char* t : {"GBVerbrauchswerte", "LabelVerbrauchswerte", "EditEnergiebedarfVerbrauchswerte", "LabelBerechnet",
                          "EditBerechneterEnergiebedarf", "LabelFaktor1", "EditNutzungsfaktor1"})
        Zeigen(Teil(t), art == 1);
    // The entered factor stands where the consumption values would (the script puts it there).
    for (const char* t : {"GBNutzerverhalten", "LabelFaktor2", "EditNutzungsfaktor2"}) Zeigen(Teil(t), art == 2);
}

// Each change of the consumption value works the factor out again: 18000 kWh against a calculated
// 20000 gives 0.9. The other wired fields only have their text checked.
void TFormEnergiekosten::EditOnChange(TEdit& edit)
{
    PruefeZahlText(edit);
    if (&edit != Edit("EditEnergiebedarfVerbrauchswerte") || !Daten) return;
    TEnergiekostenDaten& d = *Daten;
    const int v = VarianteVonZustand(d, 0);
    const double berechnet = v >= 0 ? d.VEndenergieWaerme[v] : 0; // [kWh/a]
    // A calculated demand of 1 kWh or less is treated as missing; the factor stays as it was,
    // without a division by zero.
    if (berechnet <= 1) return;
    d.EditEnergiebedarfVerbrauchswerte = Wert(edit.GetCaption());
    d.EditNutzungsfaktor1 = d.EditEnergiebedarfVerbrauchswerte / berechnet;
    Edit("EditNutzungsfaktor1")->SetCaption(Zahl("%3.2lf", d.EditNutzungsfaktor1).c_str());
}

void TFormEnergiekosten::EditOnExit(TEdit& edit)
{
    // Putting the focus back leaves the field the user went to: that is not checked.
    if (Pruefend) return;
    Pruefend = true;
    const double hoechst = &edit == Edit("EditWohnflaeche")       ? 100000
                           : &edit == Edit("EditNutzungsfaktor2") ? 100
                                                                  : 100000000000.0;
    // A value outside the range sends the focus back to the field; the guard set above stays in
    // force until that is done.
    if (!PruefeBereich(edit.GetCaption().c_str(), 0, hoechst)) edit.SetFocus();
    Pruefend = false;
}

void TFormEnergiekosten::CBWohnflaecheClick()
{
    const bool an = An(Box("CBWohnflaeche"));
    Edit("EditWohnflaeche")->EnableWindow(an);
    Teil("LabelWohnflaecheEinheit")->EnableWindow(an);
}

// --- proposals, measures, independent costs and the take-over

void TFormEnergiekosten::VarianteGewaehlt(int zeile)
{
    // Works on the list read in by Einlesen, whose positions are variant indices; a row without a
    // valid choice loses its description.
    if (!Daten || zeile < 0 || zeile >= tbvVar->GetRecordCount()) return;
    const int v = tbvVar->GetIndex(zeile, Spalte.VarVariante);
    tbvVar->SetText(zeile, Spalte.VarBeschreibung,
                    v >= 0 && v < static_cast<int>(Variantennamen.size()) ? Text(Daten->VBeschreibung[v]) : "");
}

void TFormEnergiekosten::BitBtnNeuVorschlagClick()
{
    if (tbvVar->GetRecordCount() >= 10) {
        Melden(IDS_ZEHN_VORSCHLAEGE, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONWARNING);
        return;
    }
    const int r = tbvVar->AppendRecord();
    tbvVar->SetText(r, Spalte.VarNr, std::to_string(r + 1));
    tbvVar->SetCheck(r, Spalte.VarVerwenden, true);
    // With three variants the first new row proposes index 1, the second index 2, and the third
    // falls back to 0 because index 3 does not exist.
    tbvVar->SetIndex(r, Spalte.VarVariante, static_cast<int>(Variantennamen.size()) > r + 1 ? r + 1 : 0);
    VarianteGewaehlt(r);
    CheckBoxVariante1Click();
}

// Removes the selected proposal and closes the gap wherever proposals are kept by number: the row
// numbers, the V columns of both cost grids and the rates in the record. These have to move
// together, or the costs and rates of later proposals would belong to the wrong one.
void TFormEnergiekosten::BitBtnLoeschenVorschlagClick()
{
    const std::vector<int> auswahl = tbvVar->GetSelectedRecords();
    if (auswahl.empty()) return;
    const int r = tbvVar->GetRowIndex(auswahl[0]), m = tbvVar->GetRecordCount();
    if (r < 0 || r >= m) return;
    // Numbers are corrected while the row is still there: with r = 1 of four, rows 2 and 3 become
    // "2" and "3".
    for (int i = r + 1; i < m; ++i) tbvVar->SetText(tbvVar->GetRecordIndex(i), Spalte.VarNr, std::to_string(i));
    tbvVar->DeleteRecord(tbvVar->GetRecordIndex(r));
    const auto schieben = [&](TBandedTableView& g, const int* spalten) {
        for (int s = 0; s < g.GetRecordCount(); ++s) {
            // With four proposals and r = 1, V2 takes the ticks of V3 and V3 those of V4.
            for (int l = r; l <= m - 2 && l < 9; ++l) g.SetCheck(s, spalten[l], g.GetCheck(s, spalten[l + 1]));
            // The columns from the old last proposal on are cleared, V4 to V10 in that example, so
            // a proposal added later starts without ticks.
            for (int l = std::max(m - 1, 0); l < 10; ++l) g.SetCheck(s, spalten[l], false);
        }
    };
    schieben(*tbvMod, Spalte.ModV);
    schieben(*tbvUnabhKosten, Spalte.UKV);
    if (Daten) {
        TEnergiekostenDaten& d = *Daten;
        // Entry 10, the rates for all proposals, is not part of the shift. Entry 9 has no
        // successor to copy from and is set to 5 percent for each rate, unticked.
        for (int e = r; e < 9; ++e) {
            d.Tarif1[e] = d.Tarif1[e + 1];
            d.TarifMarke[e] = d.TarifMarke[e + 1];
            d.Tarif3[e] = d.Tarif3[e + 1];
            d.Tarif2[e] = d.Tarif2[e + 1];
        }
        d.Tarif1[9] = 0.05;
        d.TarifMarke[9] = 0;
        d.Tarif3[9] = 0.05;
        d.Tarif2[9] = 0.05;
    }
    MassnahmenSummen();
    UnabhKostenSummen();
    CheckBoxVariante1Click();
}

void TFormEnergiekosten::BitBtnNeuEmpfehlungClick()
{
    if (tbvMod->GetRecordCount() >= 20) {
        Melden(IDS_ZWANZIG_ZEILEN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONWARNING);
        return;
    }
    const int r = tbvMod->AppendRecord();
    tbvMod->SetText(r, Spalte.ModNr, std::to_string(tbvMod->GetRecordCount()));
    for (int k = 0; k < 10; ++k) tbvMod->SetCheck(r, Spalte.ModV[k], false);
}

void TFormEnergiekosten::BitBtnLoeschenEmpfehlungClick()
{
    // A deletion changes the totals without any cell being edited, so the sums are called for
    // here.
    tbvMod->DeleteSelection();
    MassnahmenSummen();
}

void TFormEnergiekosten::BitBtnNummerierenClick()
{
    if (Daten) Daten->ModZeilen = tbvMod->GetRowCount();
    for (int i = 0; i < tbvMod->GetRowCount(); ++i) tbvMod->SetText(tbvMod->GetRecordIndex(i), Spalte.ModNr, std::to_string(i + 1));
}

// Sums each proposal's ticked costs over all records of the grid; order plays no part, so sorting
// need not be heeded. Amounts without a tick appear in no total.
void TFormEnergiekosten::MassnahmenSummen()
{
    double summe[10] = {};
    for (int s = 0; s < tbvMod->GetRecordCount(); ++s) {
        const double k = tbvMod->IsEmpty(s, Spalte.ModKosten) ? 0 : tbvMod->GetNumber(s, Spalte.ModKosten);
        for (int v = 0; v < 10; ++v)
            if (tbvMod->GetCheck(s, Spalte.ModV[v])) summe[v] += k;
    }
    for (int v = 0; v < 10; ++v) tbvModSumme->SetNumber(0, v, summe[v]);
}

void TFormEnergiekosten::TabSheetMassnahmenShow()
{
    const int p = tbvVar->GetRecordCount();
    // Only as many columns as there are proposals: with three, V1 to V3 show in both grids.
    for (int k = 0; k < 10; ++k) {
        tbvMod->SetColumnVisible(Spalte.ModV[k], k < p);
        tbvModSumme->SetColumnVisible(k, k < p);
    }
    MassnahmenSummen();
}

void TFormEnergiekosten::BitBtnNeuUnabhKostenClick()
{
    if (tbvUnabhKosten->GetRecordCount() >= 20) {
        Melden(IDS_ZWANZIG_ZEILEN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONWARNING);
        return;
    }
    const int r = tbvUnabhKosten->AppendRecord();
    tbvUnabhKosten->SetText(r, Spalte.UKNr, std::to_string(tbvUnabhKosten->GetRecordCount()));
    tbvUnabhKosten->SetCheck(r, Spalte.UKIst, false);
    for (int k = 0; k < 10; ++k) tbvUnabhKosten->SetCheck(r, Spalte.UKV[k], false);
}

void TFormEnergiekosten::BitBtnLoeschenUnabhKostenClick()
{
    tbvUnabhKosten->DeleteSelection();
    UnabhKostenSummen();
}

void TFormEnergiekosten::BitBtnNeuNummerierenUnabhKostenClick()
{
    if (Daten) Daten->UnabhKostenZeilen = tbvUnabhKosten->GetRowCount();
    for (int i = 0; i < tbvUnabhKosten->GetRowCount(); ++i)
        tbvUnabhKosten->SetText(tbvUnabhKosten->GetRecordIndex(i), Spalte.UKNr, std::to_string(i + 1));
}

void TFormEnergiekosten::UnabhKostenSummen()
{
    // Place 0 is the existing state and place v + 1 proposal v, matching the columns of the totals
    // grid. The record orders them differently, with the existing state at 10.
    double summe[11] = {};
    for (int s = 0; s < tbvUnabhKosten->GetRecordCount(); ++s) {
        const double k = tbvUnabhKosten->IsEmpty(s, Spalte.UKKosten) ? 0 : tbvUnabhKosten->GetNumber(s, Spalte.UKKosten);
        if (tbvUnabhKosten->GetCheck(s, Spalte.UKIst)) summe[0] += k;
        for (int v = 0; v < 10; ++v)
            if (tbvUnabhKosten->GetCheck(s, Spalte.UKV[v])) summe[v + 1] += k;
    }
    for (int v = 0; v < 11; ++v) tbvUnabhKostenSumme->SetNumber(0, v, summe[v]);
}

void TFormEnergiekosten::TabSheetUnabhKostenShow()
{
    const int p = tbvVar->GetRecordCount();
    for (int k = 0; k < 10; ++k) {
        tbvUnabhKosten->SetColumnVisible(Spalte.UKV[k], k < p);
        // One further on than in the grid above, since column 0 belongs to the existing state and
        // is not hidden.
        tbvUnabhKostenSumme->SetColumnVisible(k + 1, k < p);
    }
    UnabhKostenSummen();
}

// Copies entries of the second record, Verbrauchsdaten, into the controls after a question. The
// form's own record is not written here; that is left to the copy-back. Variants, the first photo
// and the carriers are replaced, while periods and recommendations are appended to the rows
// already there.
void TFormEnergiekosten::BitBtnUebernahmeClick()
{
    if (!Verbrauchsdaten) return;
    const TVerbrauchausweisDaten& a = *Verbrauchsdaten;
    if (MessageBox(GetHandle(), CertdeskText(IDS_UEBERNEHMEN_FRAGE).c_str(), CertdeskText(IDS_UEBERNEHMEN).c_str(),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    const int varianten = static_cast<int>(Variantennamen.size());
    const auto variante = [&](int v) { return v >= 0 && v < varianten ? v : -1; };
    TComboBox* bestand = Auswahl("CBVarianteBestand");
    bestand->SetSelIndex(variante(a.Ausweisvarianten[0]));
    bestand->SetCueBanner(bestand->GetSelIndex() < 0 ? VarianteGeloescht : "");
    // The first two proposals are overwritten below, so two rows must exist.
    while (tbvVar->GetRecordCount() < 2) {
        const int r = tbvVar->AppendRecord();
        tbvVar->SetText(r, Spalte.VarNr, std::to_string(r + 1));
    }
    for (int i = 0; i < 2; ++i) {
        const int r = tbvVar->GetRecordIndex(i);
        tbvVar->SetCheck(r, Spalte.VarVerwenden, i == 0 ? a.CheckBoxVariante1 : a.CheckBoxVariante2);
        const int v = variante(a.Ausweisvarianten[i + 1]);
        tbvVar->SetIndex(r, Spalte.VarVariante, v);
        tbvVar->SetText(r, Spalte.VarBeschreibung, v < 0 ? VarianteGeloescht : Daten ? Text(Daten->VBeschreibung[v]) : "");
    }
    Setze(Box("CBFoto"), a.CBFoto);
    Edit("EditFoto")->SetCaption(Text(a.EditFoto).c_str());
    CBFotoClick();
    for (int i = 0; i < 4; ++i) {
        const int c = a.Verbrauchsauswahl[0][i], e = a.Verbrauchsauswahl[1][i];
        Auswahl("CBET" + std::to_string(i + 1))->SetSelIndex(c >= 0 && c < Traeger - 1 ? c : -1);
        Auswahl("CBEE" + std::to_string(i + 1))->SetSelIndex(e >= 0 && e < Einheiten ? e : -1);
    }
    // The count comes from the other record and is limited to ten before the arrays are indexed
    // with it; the loop also ends when the grid is full. With seven rows present and five offered,
    // three are added.
    const int perioden = std::clamp(static_cast<int>(a.AnzahlPerioden), 0, 10);
    for (int p = 0; p < perioden && tbvPeriode->GetRecordCount() < 10; ++p) {
        const int r = tbvPeriode->AppendRecord();
        tbvPeriode->SetCheck(r, Spalte.PMittelwert, true);
        tbvPeriode->SetDate(r, Spalte.PVon, a.Perioden[0][p], a.Perioden[1][p], a.Perioden[2][p]);
        tbvPeriode->SetDate(r, Spalte.PBis, a.Perioden[3][p], a.Perioden[4][p], a.Perioden[5][p]);
        for (int i = 0; i < 4; ++i) tbvPeriode->SetNumber(r, Spalte.PE[i], a.Verbrauch[p][i]);
        tbvPeriode->SetText(r, Spalte.PBeschreibung, "");
    }
    if (perioden > 0 && tbvPeriode->GetRecordCount() > 0) tbvPeriode->SelectRecord(0);
    const int empfehlungen = std::clamp(static_cast<int>(a.AnzahlEmpfehlungen), 0, 20);
    for (int e = 0; e < empfehlungen && tbvMod->GetRecordCount() < 20; ++e) {
        const int r = tbvMod->AppendRecord();
        tbvMod->SetText(r, Spalte.ModNr, Text(a.EmpfehlungNummer[e]));
        tbvMod->SetText(r, Spalte.ModBeschreibung, Text(a.EmpfehlungBemerkung[e]));
        // Recommendations enter at 0 euro and without a tick, so the totals stay right without a
        // new sum.
        tbvMod->SetNumber(r, Spalte.ModKosten, 0);
        for (int k = 0; k < 10; ++k) tbvMod->SetCheck(r, Spalte.ModV[k], false);
    }
    // Needed after the carriers were set: it names the columns and shows the unit the record has
    // for each carrier.
    for (int i = 0; i < 4; ++i) CBETChange(i);
    CheckBoxVariante1Click();
    MessageBox(GetHandle(), CertdeskText(IDS_UEBERNOMMEN).c_str(), CertdeskText(IDS_UEBERNEHMEN).c_str(), MB_OK);
}

// --- rates and amortisation

void TFormEnergiekosten::ZinsenFuellen()
{
    // Fills the rate grid from the record, either one row for all proposals from entry 10 or one
    // row per proposal. The tick alone decides which, so it must be set before the call.
    if (Loading() || !Daten) return;
    const TEnergiekostenDaten& d = *Daten;
    tbvZinsen->ClearRecords();
    const auto zeile = [&](const std::string& titel, int e) {
        const int r = tbvZinsen->AppendRecord();
        tbvZinsen->SetText(r, Spalte.ZNummer, titel);
        // The grid shows percent, the record holds fractions: 0.05 appears as 5.
        tbvZinsen->SetNumber(r, Spalte.ZSteigerung, d.Tarif1[e] * 100);
        tbvZinsen->SetCheck(r, Spalte.ZLinear, d.TarifMarke[e]);
        tbvZinsen->SetNumber(r, Spalte.ZInvestition, d.Tarif3[e] * 100);
        tbvZinsen->SetNumber(r, Spalte.ZEinsparung, d.Tarif2[e] * 100);
    };
    if (An(Box("CBZinsenFuerAlle")))
        zeile("g\xFCltig f\xFCr alle Vorschl\xE4ge", 10);
    else
        for (int i = 0; i < std::min(tbvVar->GetRecordCount(), 10); ++i) zeile("f\xFCr Vorschlag " + std::to_string(i + 1), i);
}

namespace {

// Row r of the rate grid into entry e of the four rate arrays.
void ZinsZeileLesen(const TBandedTableView& g, const TFormEnergiekosten::TSpalten& s, int r, TEnergiekostenDaten& d, int e)
{
    // Mind the numbering: Tarif3 belongs to the investment and Tarif2 to the savings, as in
    // ZinsenFuellen and AmortisationFuellen.
    d.Tarif1[e] = g.GetNumber(r, s.ZSteigerung) * 0.01;
    d.TarifMarke[e] = g.GetCheck(r, s.ZLinear);
    d.Tarif3[e] = g.GetNumber(r, s.ZInvestition) * 0.01;
    d.Tarif2[e] = g.GetNumber(r, s.ZEinsparung) * 0.01;
}

} // namespace

void TFormEnergiekosten::ZinsenAuslesen()
{
    if (!Daten) return;
    TEnergiekostenDaten& d = *Daten;
    d.Tarifschalter = An(Box("CBZinsenFuerAlle"));
    // An empty grid holds no entries, so the rates in the record stand. The switch itself is
    // stored before this test, since the box can be read whether or not the grid has rows.
    if (tbvZinsen->GetRecordCount() == 0) return;
    if (d.Tarifschalter) {
        ZinsZeileLesen(*tbvZinsen, Spalte, 0, d, 10);
        return;
    }
    // Only the rows the grid holds: a proposal added since it was filled keeps its rates.
    for (int i = 0; i < std::min({tbvVar->GetRecordCount(), tbvZinsen->GetRecordCount(), 10}); ++i)
        ZinsZeileLesen(*tbvZinsen, Spalte, i, d, i);
}

// Order matters: the rows are saved under the mode they were filled in, then the switch changes
// and the grid is filled for the new mode. Refilling first would lose rates just typed. The rates
// of the other mode stay in the record, so switching back finds them again.
void TFormEnergiekosten::CBZinsenFuerAlleClick()
{
    if (Loading() || !Daten) return;
    TEnergiekostenDaten& d = *Daten;
    const bool alle = An(Box("CBZinsenFuerAlle"));
    // The grid still shows the rows of the mode before.
    if (alle) {
        for (int i = 0; i < std::min({tbvVar->GetRecordCount(), tbvZinsen->GetRecordCount(), 10}); ++i)
            ZinsZeileLesen(*tbvZinsen, Spalte, i, d, i);
    } else if (tbvZinsen->GetRecordCount() > 0)
        ZinsZeileLesen(*tbvZinsen, Spalte, 0, d, 10);
    d.Tarifschalter = alle;
    ZinsenFuellen();
}

void TFormEnergiekosten::AmortisationFuellen()
{
    if (Loading() || !Daten) return;
    // The savings and investments shown here come from the record, so the copy-back with its
    // calculation has to run first.
    FormularAuslesen();
    TEnergiekostenDaten& d = *Daten;
    TBandedTableView& g = *tbvAmortisation;
    // Up to ten proposals with 30 rows each are added between BeginUpdate and EndUpdate, so a way
    // out of the loop must not skip the second call.
    g.BeginUpdate();
    g.ClearRecords();
    for (int p = 0; p < 10; ++p) {
        if (!VorschlagGenutzt(d, p)) continue;
        // Entry 10 holds the rates for all proposals, entry p those of proposal p alone.
        const int q = d.Tarifschalter ? 10 : p;
        for (int n = 1; n <= 30; ++n) {
            const int r = g.AppendRecord();
            g.SetText(r, Spalte.AVorschlag, std::to_string(p + 1));
            g.SetText(r, Spalte.AZeitraum, "nach " + std::to_string(n) + (n == 1 ? " Jahr" : " Jahren"));
            // At 5 percent after two years the index shows 110 either way: 110.25 compounded and
            // 110 linear, printed without decimals.
            g.SetText(r, Spalte.APreisindex, Zahl("%1.0lf", Preisfaktor(1 + d.Tarif1[q], n, d.TarifMarke[q])));
            // Example for the first year: a yearly saving of 1000 euro and an investment of 10000
            // euro at 5 percent give s = 1000, i = 10500 and a remainder of 9500 euro. The
            // remainder falls below 0 once the savings have outgrown the investment.
            const double s = KostenUeberJahre(Einsparung(d, p), 1 + d.Tarif2[q], 1 + d.Tarif1[q], n, d.TarifMarke[q]);
            const double i = VerzinsterBetrag(Investitionskosten(d, p), 1 + d.Tarif3[q], n);
            g.SetNumber(r, Spalte.AEinsparung, s);
            g.SetNumber(r, Spalte.AInvestition, i);
            g.SetNumber(r, Spalte.AAmortisation, i - s);
        }
    }
    g.EndUpdate();
}

void TFormEnergiekosten::BitBtnHelpClick()
{
    if (HilfeDateiPfad) WinHelp(Cp1252ToUtf8(HilfeDateiPfad), HELP_CONTEXT, HilfeKontext);
}

// Opens the form on the given record and returns true only when it was closed with mrOk. A null
// record or a window that cannot be created gives false. verbrauch may be null, in which case the
// take-over button does nothing. The form is a local object and works on the caller's records
// directly, so both must stay valid until the call returns.
bool StartEnergiekosten(TEnergiekostenDaten* daten, TVerbrauchausweisDaten* verbrauch, const char* hilfeDatei, HWND owner)
{
    if (!daten) return false;
    TFormEnergiekosten form(EintrittBeginnen(hilfeDatei, owner));
    form.Daten = daten;
    form.Verbrauchsdaten = verbrauch;
    const std::string ordner = Text(daten->Vorlagenordner);
    for (int i = 0; i < 7; ++i) form.Bewertungsbild[i] = ordner + Bilder[i];
    if (!form.Create()) return false;
    {
        // The block bounds the loading state: it ends before ShowModal, since the rate and
        // amortisation pages fill nothing while Loading() is true.
        TForm::TLoading laden(form);
        form.Einlesen();
    }
    // The copy-back runs as the confirmed form closes, while its controls still exist.
    return form.ShowModal() == mrOk;
}
