/*
 * Runs the dialog for the renewable-heat declaration and prints it. StartEEWaermeG creates the
 * form, copies the record in with Einlesen while the form counts as loading, and then shows it
 * modally; FormularAuslesen is the way back, used on closing, before printing and after clicks
 * that change the set of pages. Controls are found by name through the tables below, so tables,
 * record and dialog template have to agree. The form also serves as the check object: the
 * calculated shares and verdicts are its own members, and the text builders receive it as *this.
 * Printing relies on order, since the title page runs the combined check whose results the later
 * pages print.
 */
#include "certdesk/eewaermeg/TFormEEWaermeG.h"

#include "certdesk/eewaermeg/EEWaermeGTexte.h"
#include "certdesk/start/Certdesk.h"
#include "certdesk/start/CertdeskIds.h"
#include "certdesk/start/Eingabepruefung.h"

#include "core/Zahltext.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "owl/TModule.h"
#include "report/TBerichtDokument.h"
#include "toolbelt/Numerik.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QWidget>

#include <cstring>

namespace {

constexpr int FormEEWaermeG = 10400; // resources/certdesk/eewaermeg.rc
// Two bands of control ids that SetupWindow styles: the first gets the large blue title font, the
// second plain bold. The ids 10921 and 10922 are also picked out singly, to be shown in turn with
// the two obligation groups.
constexpr int ErsterTitel = 10901, LetzterTitel = 10920, ErsteFettschrift = 10921, LetzteFettschrift = 10930;
constexpr UINT IDS_CHARTS = 158, IDS_BERICHT = 159, IDS_UNTERSCHRIFT = 189;
// NamenLaenge has to match the record's name fields, because FormularAuslesen copies the names
// through a parameter of type char[100].
constexpr UINT ZahlLaenge = 61, NamenLaenge = 100; // with the terminator
const char* const Formtitel = "Erneuerbare-Energien-W\xE4rmegesetz - EEW\xE4rmeG";

// The names of the template end in "_EEW", apart from the module's other forms.
std::string E(const char* name) { return std::string(name) + "_EEW"; }
// Used for values the program calculates: 3.456 is shown with the decimals 46. What is shown is
// also what FormularAuslesen reads back, so a calculated value enters the record rounded.
std::string Zahl(double v) { return zahltext::Format("%3.2lf", v); }
// A value of the record with the digits it needs, so that one confirmed untouched comes back
// bit for bit; computed ones keep their two decimals.
std::string Wert(double v) { return zahltext::Noetig(v, 2); }
// N is deduced from the array, so this works on the record's fixed-length fields themselves and
// not on a char pointer.
template <size_t N>
std::string Text(const char (&feld)[N])
{
    // strnlen stops at N, so a field filled to its last byte without a terminator is still read
    // within its bounds.
    return std::string(feld, strnlen(feld, N));
}

// Ties a check box to its field in the record. One row serves creation, copy-in and copy-out
// alike, so a new box needs a row here and a control of the same name plus "_EEW" in the template.
struct TBox {
    const char* Name;
    // A member pointer into TEEWaermeGEingaben. CBNahwaermeBescheinigung is a field of the
    // enclosing record instead, cannot be reached this way, and is handled by hand next to each
    // loop over the table.
    uint8_t TEEWaermeGEingaben::*Feld;
};
// The check boxes in the order of the record.
const TBox Boxen[] = {
    {"CBAktDatum", &TEEWaermeGEingaben::CBAktDatum},
    {"CBKleiner50qm", &TEEWaermeGEingaben::CBKleiner50qm},
    {"CBBefreitesGebaeude", &TEEWaermeGEingaben::CBBefreitesGebaeude},
    {"CBAusnahme", &TEEWaermeGEingaben::CBAusnahme},
    {"CBDennochPruefen", &TEEWaermeGEingaben::CBDennochPruefen},
    {"CBUnterschriftdatei", &TEEWaermeGEingaben::CBUnterschriftdatei},
    {"CBNutzungStrahlung", &TEEWaermeGEingaben::CBNutzungStrahlung},
    {"CBNutzungBioGas", &TEEWaermeGEingaben::CBNutzungBioGas},
    {"CBNutzungBioFluessig", &TEEWaermeGEingaben::CBNutzungBioFluessig},
    {"CBNutzungBioFest", &TEEWaermeGEingaben::CBNutzungBioFest},
    {"CBNutzungGeo", &TEEWaermeGEingaben::CBNutzungGeo},
    {"CBNutzungAbwaerme", &TEEWaermeGEingaben::CBNutzungAbwaerme},
    {"CBNutzungKWK", &TEEWaermeGEingaben::CBNutzungKWK},
    {"CBNutzungEnEV", &TEEWaermeGEingaben::CBNutzungEnEV},
    {"CBNutzungNahwaerme", &TEEWaermeGEingaben::CBNutzungNahwaerme},
    {"CBSolarKeymark", &TEEWaermeGEingaben::CBSolarKeymark},
    {"CBGasBioKWKAnlage", &TEEWaermeGEingaben::CBGasBioKWKAnlage},
    {"CBGasBioErdgasqualitaet", &TEEWaermeGEingaben::CBGasBioErdgasqualitaet},
    {"CBGasBioBesteTechnik", &TEEWaermeGEingaben::CBGasBioBesteTechnik},
    {"CBGasBioEE", &TEEWaermeGEingaben::CBGasBioEE},
    {"CBFluessigBioHeizkessel", &TEEWaermeGEingaben::CBFluessigBioHeizkessel},
    {"CBFluessigBioNachV", &TEEWaermeGEingaben::CBFluessigBioNachV},
    {"CBFluessigBioNachVErfuellt", &TEEWaermeGEingaben::CBFluessigBioNachVErfuellt},
    {"CBFestBioBedingung1", &TEEWaermeGEingaben::CBFestBioBedingung1},
    {"CBFestBioBedingung2", &TEEWaermeGEingaben::CBFestBioBedingung2},
    {"CBFestBioBedingung3", &TEEWaermeGEingaben::CBFestBioBedingung3},
    {"CBWP_elektrisch", &TEEWaermeGEingaben::CBWP_elektrisch},
    {"CBWP_fossil", &TEEWaermeGEingaben::CBWP_fossil},
    {"CBWP_andere", &TEEWaermeGEingaben::CBWP_andere},
    {"CBWP_elektrischWW", &TEEWaermeGEingaben::CBWP_elektrischWW},
    {"CBWP_elektrischZaehler", &TEEWaermeGEingaben::CBWP_elektrischZaehler},
    {"EditWP_fossilZaehler", &TEEWaermeGEingaben::EditWP_fossilZaehler},
    {"CBAbwaermeWP_elektrisch", &TEEWaermeGEingaben::CBAbwaermeWP_elektrisch},
    {"CBAbwaermeWP_fossil", &TEEWaermeGEingaben::CBAbwaermeWP_fossil},
    {"CBAbwaermeRLTMitWRG", &TEEWaermeGEingaben::CBAbwaermeRLTMitWRG},
    {"CBAbwaermeAndereAnlage", &TEEWaermeGEingaben::CBAbwaermeAndereAnlage},
    {"CBAbwaermeWP_elektrischWW", &TEEWaermeGEingaben::CBAbwaermeWP_elektrischWW},
    {"CBAbwaermeWP_elektrischZaehler", &TEEWaermeGEingaben::CBAbwaermeWP_elektrischZaehler},
    {"EditAbwaermeWP_fossilZaehler", &TEEWaermeGEingaben::EditAbwaermeWP_fossilZaehler},
    {"CBAbwaermeWP_AndereAnlageStandDerTechnik", &TEEWaermeGEingaben::CBAbwaermeWP_AndereAnlageStandDerTechnik},
    {"CBKWKEffizienz", &TEEWaermeGEingaben::CBKWKEffizienz},
    {"CBNichtwohngebaeude", &TEEWaermeGEingaben::CBNichtwohngebaeude},
    {"CBEnEVQPKeineAnf", &TEEWaermeGEingaben::CBEnEVQPKeineAnf},
};

// Ties a numeric edit to its field. The constructor copies name and maximum into Zahlen, where the
// handlers and the check before closing find them.
struct TWert {
    const char* Name;
    double TEEWaermeGEingaben::*Feld;
    // Upper limit of the range check when the field is left; the lower limit is 0 for all of them.
    double Hoechst;
    // False for fields whose content depends on a radio group or is calculated: Einlesen fills
    // those separately. FormularAuslesen ignores the flag and writes every row back.
    bool Einlesen; // copied in from the record as it stands
};
// The numeric edits that the record holds, with their maxima.
const TWert Werte[] = {
    {"EditStrahlungDeckungsanteil", &TEEWaermeGEingaben::EditStrahlungDeckungsanteil, 100, true},
    {"EditStrahlungAperturflaeche", &TEEWaermeGEingaben::EditStrahlungAperturflaeche, 100000, true},
    {"EditStrahlungA_N", &TEEWaermeGEingaben::EditStrahlungA_N, 1000000, false},
    {"EditGasBioDeckungsanteil", &TEEWaermeGEingaben::EditGasBioDeckungsanteil, 100, true},
    {"EditFluessigBioDeckungsanteil", &TEEWaermeGEingaben::EditFluessigBioDeckungsanteil, 100, true},
    {"EditFestBioDeckungsanteil", &TEEWaermeGEingaben::EditFestBioDeckungsanteil, 100, true},
    {"EditWP_elektrischDeckungsanteil", &TEEWaermeGEingaben::EditWP_elektrischDeckungsanteil, 100, true},
    {"EditWP_elektrischArbeitszahlVorh", &TEEWaermeGEingaben::EditWP_elektrischArbeitszahlVorh, 100, true},
    {"EditWP_fossilDeckungsanteil", &TEEWaermeGEingaben::EditWP_fossilDeckungsanteil, 100, true},
    {"EditWP_fossilArbeitszahlVorh", &TEEWaermeGEingaben::EditWP_fossilArbeitszahlVorh, 100, true},
    {"EditWP_andereDeckungsanteil", &TEEWaermeGEingaben::EditWP_andereDeckungsanteil, 100, true},
    {"EditAbwaermeWP_elektrischDeckungsanteil", &TEEWaermeGEingaben::EditAbwaermeWP_elektrischDeckungsanteil, 100, true},
    {"EditAbwaermeWP_elektrischArbeitszahlVorh", &TEEWaermeGEingaben::EditAbwaermeWP_elektrischArbeitszahlVorh, 100, true},
    {"EditAbwaermeWP_fossilDeckungsanteil", &TEEWaermeGEingaben::EditAbwaermeWP_fossilDeckungsanteil, 100, true},
    {"EditAbwaermeWP_fossilArbeitszahlVorh", &TEEWaermeGEingaben::EditAbwaermeWP_fossilArbeitszahlVorh, 100, true},
    {"EditAbwaermeRLTMitWRGDeckungsanteil", &TEEWaermeGEingaben::EditAbwaermeRLTMitWRGDeckungsanteil, 100, true},
    {"EditAbwaermeRLTMitWRGGradVorh", &TEEWaermeGEingaben::EditAbwaermeRLTMitWRGGradVorh, 100, true},
    {"EditAbwaermeRLTMitWRGLeistungszahl", &TEEWaermeGEingaben::EditAbwaermeRLTMitWRGLeistungszahl, 100, true},
    {"EditAbwaermeWP_AndereAnlageDeckungsanteil", &TEEWaermeGEingaben::EditAbwaermeWP_AndereAnlageDeckungsanteil, 100, true},
    {"EditKWKDeckungsanteil", &TEEWaermeGEingaben::EditKWKDeckungsanteil, 100, true},
    {"EditQPVorhanden", &TEEWaermeGEingaben::EditQPVorhanden, 10000, false},
    {"EditQPZulaessig", &TEEWaermeGEingaben::EditQPZulaessig, 10000, false},
    {"EditQPUnterschreitung", &TEEWaermeGEingaben::EditQPUnterschreitung, 100, false},
    {"EditHTVorhanden", &TEEWaermeGEingaben::EditHTVorhanden, 10000, false},
    {"EditHTZulaessig", &TEEWaermeGEingaben::EditHTZulaessig, 10000, false},
    {"EditHTUnterschreitung", &TEEWaermeGEingaben::EditHTUnterschreitung, 100, false},
};
// The read-only minimum edits, checked as the others when left.
const char* const Minima[] = {"EditWP_elektrischArbeitszahlMin", "EditWP_fossilArbeitszahlMin",
                              "EditAbwaermeWP_elektrischArbeitszahlMin", "EditAbwaermeWP_fossilArbeitszahlMin",
                              "EditAbwaermeRLTMitWRGGradMin"};

// The position is the measure number m, the same index that NutzungGewaehlt, Anteil, Mindestanteil
// and Erfuellungsgrad take and that is added to the string ids 3031 and 3051. Reordering the pages
// here alone would show the wrong page for a chosen measure.
const char* const Massnahmenseiten[EEWaermeGMassnahmen] = {
    "TabSheetStrahlung", "TabSheetBiomasseGas", "TabSheetBiomasseFluessig", "TabSheetBiomasseFest", "TabSheetGeo",
    "TabSheetAbwaerme",  "TabSheetKWK",         "TabSheetEnEV",             "TabSheetNahwaerme"};
// Used just to attach the click handler, so the order has no effect here, unlike in the list of
// pages.
const char* const Massnahmenboxen[EEWaermeGMassnahmen] = {
    "CBNutzungStrahlung", "CBNutzungBioGas", "CBNutzungBioFluessig", "CBNutzungBioFest", "CBNutzungGeo",
    "CBNutzungAbwaerme",  "CBNutzungKWK",    "CBNutzungEnEV",        "CBNutzungNahwaerme"};

// Whether the range check counts the text as a number: a digit first, or in the second place.
bool IstZahl(const std::string& t)
{
    // The second place lets a sign or a decimal character lead: "-5" and ",5" pass, an empty text
    // and "--5" do not. Nothing after the second character is looked at, and the length is tested
    // before t[1] is read.
    auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    return !t.empty() && (ziffer(t[0]) || (t.size() > 1 && ziffer(t[1])));
}

// Shared by four radio groups. The record stores the position of the choice, so inserting or
// reordering entries would change what stored records mean.
const std::vector<std::string> Bescheinigung = {"Sachkundigen", "Anlagenhersteller",
                                                "Fachbetrieb, der die Anlage eingebaut hat"};

} // namespace

// Creates an object for each control of the template, fills the radio groups and attaches the
// handlers. Most check boxes and edits are not kept in members; later code gets them again by name
// through Feld and Edit. Work that needs the real widgets waits for SetupWindow.
TFormEEWaermeG::TFormEEWaermeG(TWindow* parent)
    : TForm(parent, FormEEWaermeG, &CertdeskModul()), VPEngine1(std::make_unique<TBerichtDokument>())
{
    auto knopf = [this](const char* name) { return new TButton(this, TemplateId(E(name))); };
    BitBtnFertig = knopf("BitBtnFertig");
    BitBtnPreview = knopf("BitBtnPreview");
    BitBtnPrint = knopf("BitBtnPrint");
    BitBtnpdf = knopf("BitBtnpdf");
    BitBtnHelp = knopf("BitBtnHelp");
    DateTimeAusstell = new TDatePicker(this, TemplateId(E("DateTimeAusstell")));
    // Builds a radio group from its texts. The order of the texts sets the item index that goes
    // into the record and that the click handlers compare with 0 or 1.
    auto gruppe = [this](const char* name, std::vector<std::string> items, int spalten) {
        auto* g = new TRadioGroup(this, TemplateId(E(name)));
        g->SetItems(items);
        g->SetColumns(spalten);
        return g;
    };
    // The index goes to Baumassnahme, which has texts for 0 to 2, so the three items must keep
    // this order.
    RGBaumassnahme = gruppe("RGBaumassnahme",
                            {"Zu errichtendes Geb\xE4ude", "Bauliche Erweiterung eines Bestandsgeb\xE4udes",
                             "Bauma\xDFnahme an Bestandsgeb\xE4uden (ohne Erweiterung)"},
                            1);
    // Item 0 is the direct entry of the share; anything else leads to the collector route in
    // RGStrahlungDeckungsanteilClick. The literal is split after \xE4 because a hex escape
    // swallows every following hex digit, and the "c" of "che" is one.
    RGStrahlungDeckungsanteil =
        gruppe("RGStrahlungDeckungsanteil",
               {"Eingabe des Deckungsanteils",
                "Solarkollektoren bei Wohngeb\xE4uden: Mindestanteil erf\xFCllt durch gen\xFCgend Fl\xE4" "che der Solarkollektoren"},
               1);
    // Item 0 asks for a specific aperture area of 0.04, item 1 for 0.03; see
    // RBStrahlungWohngebaeudeClick.
    RBStrahlungWohngebaeude = gruppe("RBStrahlungWohngebaeude",
                                     {"Wohngeb\xE4ude mit h\xF6" "chstens zwei Wohnungen", "Wohngeb\xE4ude mit mehr als zwei Wohnungen"}, 2);
    RG_A_N_Kalorium = gruppe("RG_A_N_Kalorium", {"aus Kalorium", "eigene Eingabe"}, 2);
    RGGasBioBescheinigung = gruppe("RGGasBioBescheinigung", Bescheinigung, 2);
    RGFluessigBioBescheinigung = gruppe("RGFluessigBioBescheinigung", Bescheinigung, 2);
    RGFestBioBescheinigung = gruppe("RGFestBioBescheinigung", Bescheinigung, 2);
    RGKWKAnlagenbetreiber = gruppe("RGKWKAnlagenbetreiber",
                                   {"Der Verpflichtete betreibt die Anlage selbst", "Der Verpflichtete betreibt die Anlage nicht selbst"}, 2);
    RGKWKBescheinigung = gruppe("RGKWKBescheinigung", Bescheinigung, 2);
    // Item 0 fills the four demand fields from the calculation and locks them, item 1 opens them
    // for the user's own values.
    RGEnEV = gruppe("RGEnEV",
                    {"Berechnete Werte aus Kalorium \xFC" "bernehmen",
                     "Prim\xE4r- und Transmissionsw\xE4rmebedarf sind aus anderer Quelle bekannt"},
                    1);
    CBoxGebaeudeBefreit = new TComboBox(this, TemplateId(E("CBoxGebaeudeBefreit")));
    CBoxAusnahme = new TComboBox(this, TemplateId(E("CBoxAusnahme")));
    cxCBWP_elektrischArt = new TComboBox(this, TemplateId(E("cxCBWP_elektrischArt")));
    cxCBAbwaermeWP_elektrischArt = new TComboBox(this, TemplateId(E("cxCBAbwaermeWP_elektrischArt")));
    Label109 = new TLinkLabel(this, TemplateId(E("Label109")));
    Label22 = new TLinkLabel(this, TemplateId(E("Label22")));
    Label55 = new TLinkLabel(this, TemplateId(E("Label55")));
    for (const TBox& b : Boxen) new TCheckBox(this, TemplateId(E(b.Name)));
    new TCheckBox(this, TemplateId(E("CBNahwaermeBescheinigung")));
    // Zahlen gathers each checked edit with its name, maximum and pointer. The loops that attach
    // handlers, check a field on leaving and check all fields before closing run over this list,
    // so an edit left out of it would go unchecked.
    for (const TWert& w : Werte) Zahlen.push_back({w.Name, w.Hoechst, new TEdit(this, TemplateId(E(w.Name)), ZahlLaenge)});
    // The minimum fields join Zahlen but not Werte: they are checked like the others, yet their
    // texts are not written to the record.
    for (const char* m : Minima) Zahlen.push_back({m, 100, new TEdit(this, TemplateId(E(m)), ZahlLaenge)});
    // These two hold free text, so they stay out of Zahlen and get the longer length limit.
    for (const char* n : {"EditWP_andereBezeichnung", "EditAbwaerme_andereBezeichnung"})
        new TEdit(this, TemplateId(E(n)), NamenLaenge);
    // These show results of AperturflaecheBerechnen. They are set up as number fields but stay out
    // of Zahlen, so they have no change or exit handler and do not block closing.
    for (const char* n : {"EditStrahlungSpezAperturflaeche", "EditStrahlungSpezAperturflaecheGefordert"})
        ZahlEdit(new TEdit(this, TemplateId(E(n)), ZahlLaenge));
    for (const TZahlFeld& z : Zahlen) ZahlEdit(z.Edit);

    SetButtonResult(BitBtnFertig, mrOk);
    SetDefaultButton(BitBtnFertig);
    const std::pair<const char*, const char*> hinweise[] = {
        {"BitBtnFertig", "Werte speichern und Dialog schlie\xDF" "en"},
        {"BitBtnPreview", "Seitenansicht Erkl\xE4rung zum EEw\xE4rmeG"},
        {"BitBtnPrint", "Erkl\xE4rung zum EEw\xE4rmeG drucken"},
        {"BitBtnpdf", "Erkl\xE4rung zum EEw\xE4rmeG als pdf-Datei erstellen"},
        {"BitBtnHelp", "Hilfe \xF6" "ffnen"}};
    for (const auto& [name, hinweis] : hinweise) SetHint(E(name), hinweis);

    OnClick(E("BitBtnHelp"), [this](TWindow&) { BitBtnHelpClick(); });
    OnClick(E("BitBtnPreview"), [this](TWindow&) { BitBtnPreviewClick(); });
    OnClick(E("BitBtnPrint"), [this](TWindow&) { BitBtnPrintClick(); });
    OnClick(E("BitBtnpdf"), [this](TWindow&) { BitBtnpdfClick(); });
    // Each of these can change whether the obligation exists or which pages apply, so they share
    // the handler that saves the form and rebuilds the pages.
    for (const char* name : {"RGBaumassnahme", "CBDennochPruefen", "CBKleiner50qm", "CBBefreitesGebaeude", "CBAusnahme"})
        OnClick(E(name), [this](TWindow&) { NutzungClick(); }, SkipWhileLoading);
    for (const char* name : Massnahmenboxen) OnClick(E(name), [this](TWindow&) { NutzungClick(); }, SkipWhileLoading);
    OnClick(E("CBAktDatum"), [this](TWindow&) { CBAktDatumClick(); }, SkipWhileLoading);
    // One pair of handlers serves all numeric edits. The cast to TEdit holds because the names
    // come from Zahlen, which contains nothing but TEdit objects.
    for (const TZahlFeld& z : Zahlen) {
        OnChange(E(z.Name), [this](TWindow& w) { EditOnChange(static_cast<TEdit&>(w)); });
        OnExit(E(z.Name), [this](TWindow& w) { EditOnExit(static_cast<TEdit&>(w)); });
    }
    OnClick(E("RGStrahlungDeckungsanteil"), [this](TWindow&) { RGStrahlungDeckungsanteilClick(); }, SkipWhileLoading);
    OnClick(E("RBStrahlungWohngebaeude"), [this](TWindow&) { RBStrahlungWohngebaeudeClick(); });
    OnClick(E("CBSolarKeymark"), [this](TWindow&) { AperturflaecheBerechnen(); }, SkipWhileLoading);
    OnClick(E("RG_A_N_Kalorium"), [this](TWindow&) { RG_A_N_KaloriumClick(); });
    OnClick(E("CBGasBioKWKAnlage"), [this](TWindow&) { CBGasBioKWKAnlageClick(); });
    OnClick(E("CBGasBioErdgasqualitaet"), [this](TWindow&) { CBGasBioErdgasqualitaetClick(); });
    OnClick(E("CBFluessigBioHeizkessel"), [this](TWindow&) { CBFluessigBioHeizkesselClick(); });
    OnClick(E("CBFluessigBioNachV"), [this](TWindow&) { CBFluessigBioNachVClick(); });
    // The three boxes share a handler because it rereads all three and sets each page from its own
    // box, whichever was clicked.
    for (const char* name : {"CBWP_elektrisch", "CBWP_fossil", "CBWP_andere"})
        OnClick(E(name), [this](TWindow&) { CBWP_elektrischClick(); });
    OnChange(E("cxCBWP_elektrischArt"), [this](TWindow&) { ArbeitszahlMinGeoBerechnen(); }, SkipWhileLoading);
    OnClick(E("CBWP_elektrischWW"), [this](TWindow&) { ArbeitszahlMinGeoBerechnen(); }, SkipWhileLoading);
    for (const char* name : {"CBAbwaermeWP_elektrisch", "CBAbwaermeWP_fossil", "CBAbwaermeRLTMitWRG", "CBAbwaermeAndereAnlage"})
        OnClick(E(name), [this](TWindow&) { CBAbwaermeWP_elektrischClick(); });
    OnChange(E("cxCBAbwaermeWP_elektrischArt"), [this](TWindow&) { ArbeitszahlMinAbwaermeBerechnen(); }, SkipWhileLoading);
    OnClick(E("CBAbwaermeWP_elektrischWW"), [this](TWindow&) { ArbeitszahlMinAbwaermeBerechnen(); }, SkipWhileLoading);
    OnClick(E("RGKWKAnlagenbetreiber"), [this](TWindow&) { RGKWKAnlagenbetreiberClick(); });
    OnClick(E("RGEnEV"), [this](TWindow&) { RGEnEVClick(); });
    OnClick(E("CBEnEVQPKeineAnf"), [this](TWindow&) { CBEnEVQPKeineAnfClick(); });
    OnClick(E("CBNichtwohngebaeude"), [this](TWindow&) { CBNichtwohngebaeudeClick(); });
    Label109->OnClick = [this](TLinkLabel&) { Label109Click("ee_waermeg.pdf"); };
    Label22->OnClick = [this](TLinkLabel&) { Label109Click("bionachv_entwurf.pdf"); };
    // The directive's label opens the document of the ordinance's label, as it always did.
    Label55->OnClick = [this](TLinkLabel&) { Label109Click("bionachv_entwurf.pdf"); };
    OnShow = [this](TForm&) { FormShow(); };

    // Closed otherwise than confirmed: take the changes over after all? Taken over, every
    // numeric field must hold a number first.
    OnClose = [this](TForm& form) {
        // False means nothing more is to be taken over, and the form closes without the checks and
        // the copy-back below.
        if (!AenderungenUebernehmen(form)) return;
        // The date is looked at only after the numbers pass, so the user meets one complaint at a
        // time.
        if (!ZahlenPruefen() || !PruefeDatum(*DateTimeAusstell, "Ausstelldatum")) {
            // Resetting the modal result withdraws the close, so the form stays open on the
            // refused field.
            form.SetModalResult(mrNone);
            return;
        }
        FormularAuslesen();
    };
}

// Defined here, where TBerichtDokument is a complete type: the unique_ptr in VPEngine1 needs that
// to delete the document.
TFormEEWaermeG::~TFormEEWaermeG() = default;

// Takes the name without the "_EEW" ending, which E adds. Passing a name that already has the
// ending would look for it twice.
TWindow* TFormEEWaermeG::Feld(const char* name) const { return FindControl(E(name)); }

TEdit* TFormEEWaermeG::Edit(const char* name) const { return Feld<TEdit>(name); }

// Styles, fills and arranges the controls once their widgets exist. It runs as part of creating
// the form, before Einlesen, which needs the combo boxes filled to be able to select an entry.
void TFormEEWaermeG::SetupWindow()
{
    // The base class goes first: the fonts, list entries and positions below are applied to what
    // it sets up.
    TForm::SetupWindow();
    for (TWindow* w : GetChildren()) {
        QWidget* widget = w->GetWidget();
        // A child may have no widget, and then there is nothing to style.
        if (!widget) continue;
        const int id = w->GetId();
        if (id >= ErsterTitel && id <= LetzterTitel) {
            QFont f = widget->font();
            f.setPointSize(12);
            f.setBold(true);
            widget->setFont(f);
            widget->setStyleSheet("color: #000080");
        } else if (id >= ErsteFettschrift && id <= LetzteFettschrift) {
            QFont f = widget->font();
            f.setBold(true);
            widget->setFont(f);
        }
    }
    // The record stores the position of the chosen entry, so new texts belong at the end of the
    // list.
    for (const char* t : {"Geb\xE4ude zur Aufzucht oder zur Haltung von Tieren",
                          "Geb\xE4ude muss gro\xDF" "fl\xE4" "chig und lang anhaltend ge\xF6" "ffnet bleiben",
                          "unterirdische Bauten",
                          "Unterglasanlage oder Kulturraum f\xFCr Aufzucht, Vermehrung und Verkauf von Pflanzen",
                          "Traglufthalle oderZelt",
                          "Geb\xE4ude, das dazu bestimmt ist, wiederholt aufgestellt und zerlegt zu werden, und provisorisches "
                          "Geb\xE4ude mit einer geplanten Nutzungsdauer von bis zu zwei Jahren",
                          "Geb\xE4uden, das dem Gottesdienst oder anderen religi\xF6sen Zwecken gewidmet ist",
                          "Wohngeb\xE4ude, das f\xFCr eine Nutzungsdauer von weniger als vier Monaten j\xE4hrlich bestimmt ist",
                          "sonstiges Geb\xE4ude, das nach seiner Zweckbestimmung auf eine Innentemperatur von weniger als "
                          "12\xB0" "C beheizt wird",
                          "sonstiges Geb\xE4ude, das j\xE4hrlich weniger als vier Monate beheizt sowie j\xE4hrlich weniger als "
                          "zwei Monate gek\xFChlt wird",
                          "Geb\xE4ude, das Teil oder Nebeneinrichtung einer Anlage ist, die vom Anwendungsbereich des "
                          "Treibhausgas-Emissionshandelsgesetzes vom 8. Juli 2004 (BGBl. I S. 1578) erfasst ist"})
        CBoxGebaeudeBefreit->AddString(t);
    // The same rule of order holds here: the position is what CBoxAusnahme keeps in the record.
    for (const char* t : {"andere \xF6" "ffentlich-rechtliche Pflichten widersprechen der Nutzungspflicht",
                          "im Einzelfall technisch unm\xF6glich",
                          "Befreiung wegen unangemessenem Aufwand oder unbilliger H\xE4rte"})
        CBoxAusnahme->AddString(t);
    // Both lists take the same seven texts, string ids 3071 to 3077. Their position is what
    // ArbeitszahlMin receives as the kind of heat pump.
    for (TComboBox* c : {cxCBWP_elektrischArt, cxCBAbwaermeWP_elektrischArt})
        for (UINT k = 0; k < 7; ++k) c->AddString(CertdeskModul().LoadString(3071 + k).c_str());

    // Only one of the two obligation groups shows at a time, in the same place; the solar
    // page shows either the entry group or the dwelling kind with the collectors below it.
    auto* ja = Feld("GBNutzungspflichtJa");
    auto* nein = Feld("GBNutzungspflichtNein");
    if (ja && nein && ja->GetWidget() && nein->GetWidget()) {
        // Distance from the "yes" group to the "no" group, taken before anything moves. With "yes"
        // at 300 and "no" at 100 it is -200, and the "yes" group and its heading 10922 go up by
        // 200 into the other group's place.
        const int versatz = nein->GetWidget()->y() - ja->GetWidget()->y();
        for (TWindow* w : GetChildren())
            if (w->GetWidget() && (w == ja || w->GetId() == 10922)) w->GetWidget()->move(w->GetWidget()->x(), w->GetWidget()->y() + versatz);
    }
    auto* eingabe = Feld("GPStrahlungEingabe");
    if (eingabe && eingabe->GetWidget() && RBStrahlungWohngebaeude->GetWidget()) {
        QWidget* wohn = RBStrahlungWohngebaeude->GetWidget();
        wohn->move(wohn->x(), eingabe->GetWidget()->y());
        // The collectors start 20 below the dwelling group, which has just taken the top of the
        // entry group. Entry group at 60 and dwelling group 50 high give 130; collectors designed
        // at 300 then move by -170, and an input at 340 lands at 170.
        const int unten = wohn->y() + wohn->height() + 20;
        if (auto* kollektoren = Feld("GPStrahlungSolarkollektoren"); kollektoren && kollektoren->GetWidget()) {
            QWidget* k = kollektoren->GetWidget();
            const int versatz = unten - k->y();
            // A copy of the old rectangle, since it decides which controls belong to the group.
            // The inputs are siblings of the group box and not its children, so moving the box
            // alone would leave them behind.
            const QRect alt = k->geometry();
            // The group's inputs move with it.
            for (TWindow* w : GetChildren()) {
                QWidget* c = w->GetWidget();
                // The parents are compared because geometry counts from the parent: a control on
                // another page could have matching coordinates without lying in this group.
                if (c && c != k && c->parentWidget() == k->parentWidget() && alt.contains(c->geometry()))
                    c->move(c->x(), c->y() + versatz);
            }
            k->move(k->x(), unten);
        }
    }
    for (const char* name : {"PageControl1", "PageControlWP", "PageControlAbwaerme"})
        if (auto* p = Feld<TPageControl>(name)) p->SetActivePage(p->GetPage(0));

    // The page handlers set the dependent controls again each time a page comes up. For the solar
    // page this matters most, because its handler shows and hides single controls that lie on top
    // of the group boxes.
    if (auto* s = Feld<TTabSheet>("TabSheetStrahlung")) s->OnShow = [this](TTabSheet&) { RGStrahlungDeckungsanteilClick(); };
    if (auto* s = Feld<TTabSheet>("TabSheetBiomasseGas"))
        s->OnShow = [this](TTabSheet&) {
            CBGasBioKWKAnlageClick();
            CBGasBioErdgasqualitaetClick();
        };
    if (auto* s = Feld<TTabSheet>("TabSheetBiomasseFluessig"))
        s->OnShow = [this](TTabSheet&) {
            CBFluessigBioHeizkesselClick();
            CBFluessigBioNachVClick();
        };
    if (auto* s = Feld<TTabSheet>("TabSheetGeo"))
        s->OnShow = [this](TTabSheet&) {
            CBWP_elektrischClick();
            ArbeitszahlMinGeoBerechnen();
        };
    if (auto* s = Feld<TTabSheet>("TabSheetAbwaerme"))
        s->OnShow = [this](TTabSheet&) {
            CBAbwaermeWP_elektrischClick();
            ArbeitszahlMinAbwaermeBerechnen();
        };
    if (auto* s = Feld<TTabSheet>("TabSheetKWK")) s->OnShow = [this](TTabSheet&) { RGKWKAnlagenbetreiberClick(); };
}

// A control that is missing or not a check box counts as not set, and so does any state other than
// BF_CHECKED.
bool TFormEEWaermeG::Gesetzt(const char* name) const
{
    auto* b = Feld<TCheckBox>(name);
    return b && b->GetCheck() == BF_CHECKED;
}

// A name without a control is passed over silently, here and in Freigeben, so a misspelt name
// shows up only as a control that does not react.
void TFormEEWaermeG::Zeigen(const char* name, bool sichtbar)
{
    if (TWindow* w = Feld(name)) w->ShowWindow(sichtbar ? SW_SHOW : SW_HIDE);
}

void TFormEEWaermeG::Freigeben(const char* name, bool frei)
{
    if (TWindow* w = Feld(name)) w->EnableWindow(frei);
}

// Copies the record into the controls and then runs the handlers that derive further state.
// StartEEWaermeG calls it inside a TLoading scope. Without a record the controls stay as they were
// created.
void TFormEEWaermeG::Einlesen()
{
    if (!Daten) return;
    const TEEWaermeGEingaben& e = Daten->Eingaben;
    // SetDate comes last in the condition because the call itself sets the picker and reports
    // whether the day exists. A stored date of 0, 0, 0 already stops at the year test, while 30
    // February gets as far as SetDate and is refused there; both end with today's date.
    const int16_t* datum = e.DateTimeAusstell; // year, month, day
    // A year before 1000 or an impossible day: today's date.
    if (e.CBAktDatum || datum[0] < 1000 ||
        !DateTimeAusstell->SetDate(static_cast<uint16_t>(datum[0]), static_cast<uint16_t>(datum[1]), static_cast<uint16_t>(datum[2])))
        DateTimeAusstell->SetToday();
    for (const TBox& b : Boxen)
        if (auto* box = Feld<TCheckBox>(b.Name)) box->SetCheck(e.*b.Feld ? BF_CHECKED : BF_UNCHECKED);
    // Outside the table because the field belongs to the enclosing record. The control is used
    // without a null test, so it has to exist in the template.
    Feld<TCheckBox>("CBNahwaermeBescheinigung")->SetCheck(Daten->CBNahwaermeBescheinigung ? BF_CHECKED : BF_UNCHECKED);
    RGBaumassnahme->SetItemIndex(e.RGBaumassnahme);
    CBoxGebaeudeBefreit->SetSelIndex(e.CBoxGebaeudeBefreit);
    CBoxAusnahme->SetSelIndex(e.CBoxAusnahme);
    RGStrahlungDeckungsanteil->SetItemIndex(e.RGStrahlungDeckungsanteil);
    RBStrahlungWohngebaeude->SetItemIndex(e.RBStrahlungWohngebaeude);
    RG_A_N_Kalorium->SetItemIndex(e.RG_A_N_Kalorium);
    RGGasBioBescheinigung->SetItemIndex(e.RGGasBioBescheinigung);
    RGFluessigBioBescheinigung->SetItemIndex(e.RGFluessigBioBescheinigung);
    RGFestBioBescheinigung->SetItemIndex(e.RGFestBioBescheinigung);
    cxCBWP_elektrischArt->SetSelIndex(e.cxCBWP_elektrischArt);
    cxCBAbwaermeWP_elektrischArt->SetSelIndex(e.cxCBAbwaermeWP_elektrischArt);
    RGKWKAnlagenbetreiber->SetItemIndex(e.RGKWKAnlagenbetreiber);
    RGKWKBescheinigung->SetItemIndex(e.RGKWKBescheinigung);
    RGEnEV->SetItemIndex(e.RGEnEV);
    // Rows without the flag are left to the lines below, which choose between the stored and the
    // calculated value.
    for (const TWert& w : Werte)
        if (w.Einlesen) Edit(w.Name)->SetCaption(Wert(e.*w.Feld).c_str());
    // Wert for the user's own value and Zahl for the calculated one: a stored entry has to survive
    // being opened and confirmed unchanged, whereas the calculated one comes afresh from the
    // record each time.
    Edit("EditStrahlungA_N")
        ->SetCaption((e.RG_A_N_Kalorium != 0 ? Wert(e.EditStrahlungA_N) : Zahl(Daten->A_N_Berechnet)).c_str());
    Edit("EditWP_andereBezeichnung")->SetCaption(Text(e.EditWP_andereBezeichnung).c_str());
    Edit("EditAbwaerme_andereBezeichnung")->SetCaption(Text(e.EditAbwaerme_andereBezeichnung).c_str());
    // One choice governs all four demand fields: either all come from the stored entries or all
    // from the calculation.
    const bool eigene = e.RGEnEV != 0;
    Edit("EditQPVorhanden")->SetCaption((eigene ? Wert(e.EditQPVorhanden) : Zahl(Daten->QPVorhandenBerechnet)).c_str());
    Edit("EditQPZulaessig")->SetCaption((eigene ? Wert(e.EditQPZulaessig) : Zahl(Daten->QPZulaessigBerechnet)).c_str());
    Edit("EditHTVorhanden")->SetCaption((eigene ? Wert(e.EditHTVorhanden) : Zahl(Daten->HTVorhandenBerechnet)).c_str());
    Edit("EditHTZulaessig")->SetCaption((eigene ? Wert(e.EditHTZulaessig) : Zahl(Daten->HTZulaessigBerechnet)).c_str());
    // The program's settings tell no handler: the controls that follow them are brought up
    // to date here, as the handlers that run during the copy-in would.
    RBStrahlungWohngebaeudeClick();
    // Runs before the final area calculation because it may replace the reference area with the
    // calculated one.
    RG_A_N_KaloriumClick();
    CBGasBioKWKAnlageClick();
    CBGasBioErdgasqualitaetClick();
    CBFluessigBioHeizkesselClick();
    CBFluessigBioNachVClick();
    CBWP_elektrischClick();
    CBAbwaermeWP_elektrischClick();
    RGKWKAnlagenbetreiberClick();
    // Has to precede the two calls after it: with the calculated values chosen it sets both check
    // boxes itself, and those calls act on the state of the boxes.
    RGEnEVClick();
    CBEnEVQPKeineAnfClick();
    CBNichtwohngebaeudeClick();
    // The two calculations come last, when the fields they read have their final texts.
    UnterschreitungBerechnen();
    AperturflaecheBerechnen();
}

// The reverse of Einlesen: writes the state of all bound controls into the record, including those
// on hidden pages. It checks nothing itself. OnClose and the report check first; NutzungClick does
// not, so a half-typed number can reach the record there as whatever its leading part gives.
void TFormEEWaermeG::FormularAuslesen()
{
    if (!Daten) return;
    TEEWaermeGEingaben& e = Daten->Eingaben;
    uint16_t j = 0, m = 0, t = 0;
    DateTimeAusstell->GetDate(j, m, t);
    e.DateTimeAusstell[0] = static_cast<int16_t>(j);
    e.DateTimeAusstell[1] = static_cast<int16_t>(m);
    e.DateTimeAusstell[2] = static_cast<int16_t>(t);
    // Normalises each box to 1 or 0.
    for (const TBox& b : Boxen) e.*b.Feld = Gesetzt(b.Name) ? 1 : 0;
    Daten->CBNahwaermeBescheinigung = Gesetzt("CBNahwaermeBescheinigung") ? 1 : 0;
    e.RGBaumassnahme = RGBaumassnahme->GetItemIndex();
    e.CBoxGebaeudeBefreit = CBoxGebaeudeBefreit->GetSelIndex();
    e.CBoxAusnahme = CBoxAusnahme->GetSelIndex();
    e.RGStrahlungDeckungsanteil = RGStrahlungDeckungsanteil->GetItemIndex();
    e.RBStrahlungWohngebaeude = RBStrahlungWohngebaeude->GetItemIndex();
    e.RG_A_N_Kalorium = RG_A_N_Kalorium->GetItemIndex();
    e.RGGasBioBescheinigung = RGGasBioBescheinigung->GetItemIndex();
    e.RGFluessigBioBescheinigung = RGFluessigBioBescheinigung->GetItemIndex();
    e.RGFestBioBescheinigung = RGFestBioBescheinigung->GetItemIndex();
    e.cxCBWP_elektrischArt = cxCBWP_elektrischArt->GetSelIndex();
    e.cxCBAbwaermeWP_elektrischArt = cxCBAbwaermeWP_elektrischArt->GetSelIndex();
    e.RGKWKAnlagenbetreiber = RGKWKAnlagenbetreiber->GetItemIndex();
    e.RGKWKBescheinigung = RGKWKBescheinigung->GetItemIndex();
    e.RGEnEV = RGEnEV->GetItemIndex();
    // Runs over the fields without the Einlesen flag as well, so the record receives what is
    // shown. A calculated demand of 78.456 appears with two decimals and is stored as 78.46.
    for (const TWert& w : Werte) e.*w.Feld = zahltext::FuehrendeZahl(Edit(w.Name)->GetCaption());
    // A name of at most 99 characters (Windows-1252: one byte each) and its terminator.
    auto name = [this](const char* feld, char (&ziel)[100]) {
        const std::string t = Edit(feld)->GetCaption().substr(0, sizeof ziel - 1);
        // Clearing the whole field first supplies the terminator and leaves no remains of a longer
        // earlier name behind a shorter new one.
        std::memset(ziel, 0, sizeof ziel);
        std::memcpy(ziel, t.data(), t.size());
    };
    name("EditWP_andereBezeichnung", e.EditWP_andereBezeichnung);
    name("EditAbwaerme_andereBezeichnung", e.EditAbwaerme_andereBezeichnung);
}

// Returns the tab pages that contain the control, outermost first, because PageControl1 is
// searched before the two page controls for the heat pump and waste heat pages. A control outside
// all pages, or without a widget, gives an empty list.
std::vector<TTabSheet*> TFormEEWaermeG::SeitenVon(const TWindow& control) const
{
    std::vector<TTabSheet*> seiten;
    const QWidget* w = control.GetWidget();
    if (!w) return seiten;
    for (const char* name : {"PageControl1", "PageControlWP", "PageControlAbwaerme"})
        if (auto* p = Feld<TPageControl>(name))
            for (int i = 0; i < p->GetPageCount(); ++i)
                if (p->GetPage(i)->GetPage() && p->GetPage(i)->GetPage()->isAncestorOf(w)) seiten.push_back(p->GetPage(i));
    return seiten;
}

// Finds the first enabled field without a number that the user can reach, reports it, brings it
// into view and returns false. It tests only that there is a number; the range is checked when a
// field is left.
bool TFormEEWaermeG::ZahlenPruefen()
{
    for (const TZahlFeld& z : Zahlen) {
        // Disabled fields are passed over, since the user could not correct them.
        if (!z.Edit->IsWindowEnabled() || IstZahl(z.Edit->GetCaption())) continue;
        const std::vector<TTabSheet*> seiten = SeitenVon(*z.Edit);
        // Every page around the field must have a visible tab: an inner page may be shown while
        // the measure's own page is switched off. With no surrounding page the field counts as
        // reachable.
        bool erreichbar = true;
        for (TTabSheet* s : seiten) erreichbar = erreichbar && s->GetTabVisible();
        // A field on a hidden page cannot be mended: it goes back as 0.
        if (!erreichbar) continue;
        EingabefehlerMelden(false, 0, z.Hoechst);
        // The pages are opened from the outside in before the focus is set, so that the field is
        // on display when it receives the focus.
        for (TTabSheet* s : seiten) s->GetPageControl()->SetActivePage(s);
        z.Edit->SetFocus();
        return false;
    }
    return true;
}

// Brings up what could not be settled during loading. RGStrahlungDeckungsanteilClick returns at
// once while the form is loading, and Einlesen does not set the pages at all, so both are done
// here, after the loading scope has ended.
void TFormEEWaermeG::FormShow()
{
    SeitenAnzeigen();
    // The date is locked as long as the record asks for the current date; CBAktDatumClick keeps
    // this up to date afterwards.
    DateTimeAusstell->EnableWindow(!(Daten && Daten->Eingaben.CBAktDatum));
    ArbeitszahlMinGeoBerechnen();
    ArbeitszahlMinAbwaermeBerechnen();
    RGStrahlungDeckungsanteilClick();
    RGKWKAnlagenbetreiberClick();
}

// Shows groups, headings and tab pages according to the obligation and the chosen measures. It
// reads the record and not the boxes, so after a click FormularAuslesen has to run first, as
// NutzungClick does.
void TFormEEWaermeG::SeitenAnzeigen()
{
    // Has to come first: PflichtBesteht and AnforderungPruefen decide everything shown below.
    NutzungspflichtErmitteln();
    const TEEWaermeGEingaben* e = Daten ? &Daten->Eingaben : nullptr;
    Zeigen("CBoxGebaeudeBefreit", e && e->CBBefreitesGebaeude);
    Zeigen("CBoxAusnahme", e && e->CBAusnahme);
    Zeigen("GBNutzungspflichtJa", PflichtBesteht);
    Zeigen("GBNutzungspflichtNein", !PflichtBesteht);
    for (TWindow* w : GetChildren()) {
        // The two headings belong to the two groups, which share one place on the page, so exactly
        // one of them may be visible at a time.
        if (w->GetId() == 10921) w->ShowWindow(PflichtBesteht ? SW_HIDE : SW_SHOW);
        if (w->GetId() == 10922) w->ShowWindow(PflichtBesteht ? SW_SHOW : SW_HIDE);
    }
    Zeigen("CBDennochPruefen", !PflichtBesteht);
    if (auto* s = Feld<TTabSheet>("TabSheetNutzung")) s->SetTabVisible(AnforderungPruefen);
    // A measure's page needs both: the requirement is to be checked at all, and the measure is
    // chosen. Fields on a page hidden here no longer hold up closing, because ZahlenPruefen passes
    // over them.
    for (int m = 0; m < EEWaermeGMassnahmen; ++m)
        if (auto* s = Feld<TTabSheet>(Massnahmenseiten[m])) s->SetTabVisible(AnforderungPruefen && e && NutzungGewaehlt(*e, m));
}

// Saves the whole form before rebuilding the pages, because SeitenAnzeigen decides from the
// record.
void TFormEEWaermeG::NutzungClick()
{
    if (Loading()) return;
    FormularAuslesen();
    SeitenAnzeigen();
}

// Ticking sets today's date and locks the picker. Unticking only unlocks it and leaves the date
// standing; the earlier one is not brought back.
void TFormEEWaermeG::CBAktDatumClick()
{
    if (Loading()) return;
    if (Gesetzt("CBAktDatum")) {
        DateTimeAusstell->SetToday();
        DateTimeAusstell->EnableWindow(false);
    } else
        DateTimeAusstell->EnableWindow(true);
}

void TFormEEWaermeG::EditOnChange(TEdit& edit)
{
    PruefeZahlText(edit);
    // One handler serves all the edits, so the pointer tells which calculation depends on the one
    // that changed.
    if (&edit == Edit("EditStrahlungAperturflaeche") || &edit == Edit("EditStrahlungA_N")) AperturflaecheBerechnen();
    // The two result fields are not in this list, so the texts that UnterschreitungBerechnen
    // writes start no second calculation.
    for (const char* n : {"EditQPVorhanden", "EditQPZulaessig", "EditHTVorhanden", "EditHTZulaessig"})
        if (&edit == Edit(n)) UnterschreitungBerechnen();
}

void TFormEEWaermeG::EditOnExit(TEdit& edit)
{
    // Putting the focus back leaves the field the user went to: that is not checked.
    if (Pruefend) return;
    // Replaced by the field's own maximum from Zahlen; 100 applies only to an edit that is not
    // listed there.
    double hoechst = 100;
    for (const TZahlFeld& z : Zahlen)
        if (z.Edit == &edit) hoechst = z.Hoechst;
    Pruefend = true;
    // A value outside 0 to the maximum sends the focus back. A share of 120 is refused, since its
    // maximum is 100, while an aperture area of 120 passes with its maximum of 100000.
    if (!PruefeBereich(edit.GetCaption().c_str(), 0, hoechst)) edit.SetFocus();
    Pruefend = false;
}

// Switches the solar page between the direct entry and the collector route. Any index other than
// 0, also no choice at all, shows the collector route.
void TFormEEWaermeG::RGStrahlungDeckungsanteilClick()
{
    if (Loading()) return;
    const bool eingabe = RGStrahlungDeckungsanteil->GetItemIndex() == 0;
    Zeigen("GPStrahlungEingabe", eingabe);
    Zeigen("RBStrahlungWohngebaeude", !eingabe);
    Zeigen("GPStrahlungSolarkollektoren", !eingabe);
    // The controls of the two groups go with them.
    auto* eingabeGruppe = Feld("GPStrahlungEingabe");
    auto* kollektoren = Feld("GPStrahlungSolarkollektoren");
    for (TWindow* gruppe : {eingabeGruppe, kollektoren}) {
        if (!gruppe || !gruppe->GetWidget()) continue;
        // The inputs are siblings of the group box, so hiding the box would leave them on view.
        // They are found by lying within its rectangle, as SetupWindow finds the ones it moves.
        const QRect r = gruppe->GetWidget()->geometry();
        for (TWindow* w : GetChildren()) {
            QWidget* c = w->GetWidget();
            // The two groups and the dwelling choice are left out because their visibility has
            // just been set above; one of them could itself lie within a rectangle.
            if (c && w != eingabeGruppe && w != kollektoren && w != RBStrahlungWohngebaeude &&
                c->parentWidget() == gruppe->GetWidget()->parentWidget() && r.contains(c->geometry()))
                c->setVisible(gruppe == eingabeGruppe ? eingabe : !eingabe);
        }
    }
}

void TFormEEWaermeG::RBStrahlungWohngebaeudeClick()
{
    // Without a kind of residential building no area is required, and the route counts nothing.
    const int art = RBStrahlungWohngebaeude->GetItemIndex();
    // The required collector area per unit of A_N. With an A_N of 150, index 0 asks for 6 and
    // index 1 for 4.5; without a choice the index is negative and the value 0 stands for "no
    // route", which AperturflaecheBerechnen tests for.
    AperturGefordert = art == 0 ? 0.04 : art > 0 ? 0.03 : 0.0;
    // A first text with three decimals. AperturflaecheBerechnen writes the field again, with more
    // places if the two ratios need them to be told apart.
    Edit("EditStrahlungSpezAperturflaecheGefordert")->SetCaption(zahltext::Format("%4.3lf", AperturGefordert).c_str());
    AperturflaecheBerechnen();
}

// Only index 1 opens the field for an entry of the user's own. Any other state locks it and
// replaces its text with the calculated area, so an own value typed before is gone from the field.
void TFormEEWaermeG::RG_A_N_KaloriumClick()
{
    TEdit* an = Edit("EditStrahlungA_N");
    if (RG_A_N_Kalorium->GetItemIndex() == 1)
        an->EnableWindow(true);
    else {
        an->EnableWindow(false);
        an->SetCaption(Zahl(Daten ? Daten->A_N_Berechnet : 0).c_str());
    }
}

// Compares the collector area per A_N with the required ratio, using the texts on show and not the
// record, so it can run on each keystroke. It keeps the ratio and the verdict in members and
// writes both ratios and the verdict sentence to the page.
void TFormEEWaermeG::AperturflaecheBerechnen()
{
    TEdit* flaeche = Edit("EditStrahlungAperturflaeche");
    TEdit* an = Edit("EditStrahlungA_N");
    if (!flaeche || !an) return;
    const double a = zahltext::FuehrendeZahl(flaeche->GetCaption()), n = zahltext::FuehrendeZahl(an->GetCaption());
    // The limit keeps an empty or zero A_N from being divided by; AperturVorhanden then keeps the
    // value it had.
    if (n > 0.001) AperturVorhanden = a / n;
    // Exactly meeting the requirement is enough: 6 over 150 gives 0.04 and passes against 0.04,
    // while 5.9 over 150 gives about 0.0393 and does not.
    AperturAusreichend = AperturVorhanden >= AperturGefordert;
    // Both shares with the places that tell them apart (0,03995 against 0,04000, not 0,040 twice).
    const int stellen = EntscheidendeStellen(AperturVorhanden, AperturGefordert, 3);
    if (TEdit* spez = Edit("EditStrahlungSpezAperturflaeche"))
        spez->SetCaption(zahltext::Format("%4.*lf", stellen, AperturVorhanden).c_str());
    if (TEdit* gefordert = Edit("EditStrahlungSpezAperturflaecheGefordert"))
        gefordert->SetCaption(zahltext::Format("%4.*lf", stellen, AperturGefordert).c_str());
    // The verdict the declaration prints: collectors without the test mark, or no kind of
    // residential building chosen, meet nothing whatever their area.
    if (auto* label = Feld<TStatic>("LabelAperturflaeche"))
        label->SetText(!Gesetzt("CBSolarKeymark")
                           ? "Die Solarkollektoren sind nicht mit dem Pr\xFC" "fzeichen \"Solar Keymark\" zertifiziert, die "
                             "Nutzungspflicht wird so nicht erf\xFCllt."
                       : AperturGefordert <= 0
                           ? "Ohne die Art des Wohngeb\xE4udes ist keine Aperturfl\xE4" "che gefordert, die Nutzungspflicht "
                             "wird so nicht erf\xFCllt."
                       : AperturAusreichend
                           ? "Die Nutzungspflicht wird durch eine gen\xFCgend gro\xDF" "e Fl\xE4" "che der Solarkollektoren erf\xFCllt."
                           : "Die Fl\xE4" "che der Solarkollektoren ist zu klein, die Nutzungspflicht wird nicht vollst\xE4ndig erf\xFCllt.");
}

// Works out by how much the two demand values fall below their limits, from the texts on show, so
// the result follows the typing.
void TFormEEWaermeG::UnterschreitungBerechnen()
{
    auto wert = [this](const char* n) {
        TEdit* e = Edit(n);
        return e ? zahltext::FuehrendeZahl(e->GetCaption()) : 0.0;
    };
    const double uQ = Unterschreitung(wert("EditQPVorhanden"), wert("EditQPZulaessig"));
    const double uH = Unterschreitung(wert("EditHTVorhanden"), wert("EditHTZulaessig"));
    // FormularAuslesen reads these fields too, so the record receives the result with the one
    // decimal shown here.
    if (TEdit* e = Edit("EditQPUnterschreitung")) e->SetCaption(zahltext::Format("%2.1lf", uQ).c_str());
    if (TEdit* e = Edit("EditHTUnterschreitung")) e->SetCaption(zahltext::Format("%2.1lf", uH).c_str());
}

// The certificate choice can be used only while the box is ticked. The selection itself is kept
// when the group is locked.
void TFormEEWaermeG::CBGasBioKWKAnlageClick() { RGGasBioBescheinigung->EnableWindow(Gesetzt("CBGasBioKWKAnlage")); }

// The two boxes and their labels are enabled together, so that the text greys along with its box.
// Ticks already set in them remain.
void TFormEEWaermeG::CBGasBioErdgasqualitaetClick()
{
    const bool an = Gesetzt("CBGasBioErdgasqualitaet");
    for (const char* n : {"CBGasBioBesteTechnik", "Label17", "CBGasBioEE", "Label18"}) Freigeben(n, an);
}

void TFormEEWaermeG::CBFluessigBioHeizkesselClick()
{
    RGFluessigBioBescheinigung->EnableWindow(Gesetzt("CBFluessigBioHeizkessel"));
}

void TFormEEWaermeG::CBFluessigBioNachVClick() { Freigeben("CBFluessigBioNachVErfuellt", Gesetzt("CBFluessigBioNachV")); }

// Shows one inner page for each kind of heat pump that is ticked. This also decides whether empty
// numbers on those pages hold up closing, since ZahlenPruefen asks for visible tabs.
void TFormEEWaermeG::CBWP_elektrischClick()
{
    const std::pair<const char*, const char*> paare[] = {
        {"TabSheetWP_elektrisch", "CBWP_elektrisch"}, {"TabSheetWP_fossil", "CBWP_fossil"}, {"TabSheetWP_andere", "CBWP_andere"}};
    for (const auto& [seite, box] : paare)
        if (auto* s = Feld<TTabSheet>(seite)) s->SetTabVisible(Gesetzt(box));
}

// Looks up the minimum performance figure from the kind of heat pump and whether it also heats
// water. The member keeps the unrounded figure, the read-only field shows two decimals.
void TFormEEWaermeG::ArbeitszahlMinGeoBerechnen()
{
    ArbeitszahlMinGeo = ArbeitszahlMin(cxCBWP_elektrischArt->GetSelIndex(), Gesetzt("CBWP_elektrischWW"));
    Edit("EditWP_elektrischArbeitszahlMin")->SetCaption(Zahl(ArbeitszahlMinGeo).c_str());
}

// The same arrangement for waste heat, with four inner pages in place of three.
void TFormEEWaermeG::CBAbwaermeWP_elektrischClick()
{
    const std::pair<const char*, const char*> paare[] = {{"TabSheetAbwaermeWP_elektrisch", "CBAbwaermeWP_elektrisch"},
                                                         {"TabSheetAbwaermeWP_fossil", "CBAbwaermeWP_fossil"},
                                                         {"TabSheetAbwaermeRLTMitWRG", "CBAbwaermeRLTMitWRG"},
                                                         {"TabSheetAbwaermeAndereAnlage", "CBAbwaermeAndereAnlage"}};
    for (const auto& [seite, box] : paare)
        if (auto* s = Feld<TTabSheet>(seite)) s->SetTabVisible(Gesetzt(box));
}

// The waste heat counterpart of ArbeitszahlMinGeoBerechnen, with its own combo box, box and
// member, so the two pages can differ.
void TFormEEWaermeG::ArbeitszahlMinAbwaermeBerechnen()
{
    ArbeitszahlMinAbwaerme = ArbeitszahlMin(cxCBAbwaermeWP_elektrischArt->GetSelIndex(), Gesetzt("CBAbwaermeWP_elektrischWW"));
    Edit("EditAbwaermeWP_elektrischArbeitszahlMin")->SetCaption(Zahl(ArbeitszahlMinAbwaerme).c_str());
}

// The certificate is asked for only when the obliged party runs the plant itself, which is index
// 0; otherwise the group disappears but keeps its selection.
void TFormEEWaermeG::RGKWKAnlagenbetreiberClick()
{
    RGKWKBescheinigung->ShowWindow(RGKWKAnlagenbetreiber->GetItemIndex() == 0 ? SW_SHOW : SW_HIDE);
}

// Switches the demand fields between the user's own values and the calculated ones. Own values
// only unlock the controls and leave the texts as they are; calculated ones overwrite the texts
// and lock everything.
void TFormEEWaermeG::RGEnEVClick()
{
    const char* const werte[] = {"EditQPVorhanden", "EditQPZulaessig", "EditHTVorhanden", "EditHTZulaessig"};
    if (RGEnEV->GetItemIndex() == 1) {
        for (const char* n : {"CBNichtwohngebaeude", "CBEnEVQPKeineAnf", "Label76"}) Freigeben(n, true);
        for (const char* n : werte) Freigeben(n, true);
        // Without a requirement on QP its two fields stay as the box has them.
        if (Gesetzt("CBEnEVQPKeineAnf")) CBEnEVQPKeineAnfClick();
        return;
    }
    // With no choice made, the controls stay as they are.
    if (RGEnEV->GetItemIndex() != 0) return;
    // Runs parallel to werte, so both lists have to keep the same order. Without a record all four
    // are 0.
    const double berechnet[] = {Daten ? Daten->QPVorhandenBerechnet : 0, Daten ? Daten->QPZulaessigBerechnet : 0,
                                Daten ? Daten->HTVorhandenBerechnet : 0, Daten ? Daten->HTZulaessigBerechnet : 0};
    for (int i = 0; i < 4; ++i) {
        Edit(werte[i])->SetCaption(Zahl(berechnet[i]).c_str());
        Freigeben(werte[i], false);
    }
    auto* nwg = Feld<TCheckBox>("CBNichtwohngebaeude");
    // Taken back from the record, so a change of the box that has not yet been saved is undone
    // when the calculated values are chosen.
    nwg->SetCheck(Daten && Daten->Eingaben.CBNichtwohngebaeude ? BF_CHECKED : BF_UNCHECKED);
    nwg->EnableWindow(false);
    auto* keine = Feld<TCheckBox>("CBEnEVQPKeineAnf");
    // Comes from the calculation and not from the stored entry, as the four values do.
    keine->SetCheck(Daten && Daten->QPKeineAnfBerechnet ? BF_CHECKED : BF_UNCHECKED);
    keine->EnableWindow(false);
    Freigeben("Label76", false);
    // Setting the check in code runs no handler, so the unit labels have to be brought into line
    // by hand.
    CBNichtwohngebaeudeClick();
}

// Ticked, both QP fields become 0 and are locked; the two HT fields are left alone. Unticked, they
// open again only with own values chosen, because the calculated ones are locked by RGEnEVClick.
// The zeros remain until new numbers are entered.
void TFormEEWaermeG::CBEnEVQPKeineAnfClick()
{
    if (Gesetzt("CBEnEVQPKeineAnf")) {
        for (const char* n : {"EditQPVorhanden", "EditQPZulaessig"}) {
            Edit(n)->SetCaption("0");
            Freigeben(n, false);
        }
    } else if (RGEnEV->GetItemIndex() == 1)
        for (const char* n : {"EditQPVorhanden", "EditQPZulaessig"}) Freigeben(n, true);
}

// Changes only the symbol and the unit labels; no value is converted or calculated again.
void TFormEEWaermeG::CBNichtwohngebaeudeClick()
{
    const bool nwg = Gesetzt("CBNichtwohngebaeude");
    if (auto* l = Feld<TStatic>("Label64")) l->SetText(nwg ? "Prim\xE4renergiebedarf QP'" : "Prim\xE4renergiebedarf QP''");
    for (const char* n : {"Label73", "Label72"})
        if (auto* l = Feld<TStatic>(n)) l->SetText(nwg ? "kWh/ma" : "kWh/m\xB2" "a");
}

void TFormEEWaermeG::Label109Click(const char* datei)
{
    if (!Daten) return;
    const std::string ordner = Text(Daten->Programmverzeichnis);
    // Directory and file name are joined without a separator, so Programmverzeichnis has to end
    // with one. The path is held in Windows-1252 and converted before it is opened; if opening
    // fails, the message below tells the user.
    if (DokumentOeffnen(Cp1252ToUtf8(ordner + datei))) return;
    const std::string text = CertdeskText(IDS_DOKUMENT_FEHLT), titel = CertdeskText(IDS_DOKUMENT_OEFFNEN);
    MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

unsigned long TFormEEWaermeG::HilfeKontext() const
{
    // The order follows the help contexts, which count up from 1634. With the page TabSheetGeo
    // active the index is 6 and the context 1640. The bound 11 of the loop has to follow the
    // length of this list.
    const char* const seiten[] = {"TabSheetNutzungspflicht", "TabSheetNutzung", "TabSheetStrahlung", "TabSheetBiomasseGas",
                                  "TabSheetBiomasseFluessig", "TabSheetBiomasseFest", "TabSheetGeo", "TabSheetAbwaerme",
                                  "TabSheetKWK", "TabSheetEnEV", "TabSheetNahwaerme"};
    auto* p = Feld<TPageControl>("PageControl1");
    TTabSheet* aktiv = p ? p->GetActivePage() : nullptr;
    for (unsigned long i = 0; i < 11; ++i)
        if (aktiv && aktiv == Feld<TTabSheet>(seiten[i])) return 1634 + i;
    // The first page's context also serves when no page is active or the active one is not listed.
    return 1634;
}

void TFormEEWaermeG::BitBtnHelpClick()
{
    // Without a help file the button does nothing.
    if (HilfeDateiPfad) WinHelp(Cp1252ToUtf8(HilfeDateiPfad), HELP_CONTEXT, HilfeKontext());
}

// --- the printout

bool TFormEEWaermeG::BildLesbar() const
{
    // No record or an empty path counts as unreadable, so the caller needs no test of its own.
    if (!Daten) return false;
    const std::string pfad = Text(Daten->UnterschriftdateiPfad);
    if (pfad.empty()) return false;
    QImageReader leser(QString::fromStdString(Cp1252ToUtf8(pfad)));
    // A quick test of the image data that does not decode the picture, which is enough to ask the
    // user before the report is built.
    return leser.canRead();
}

// Builds the whole document for preview, print and PDF. It returns false when an entry is refused,
// the user cancels or the charts cannot be set up, and the three callers then produce nothing. The
// document is built anew on each call, so it matches the form at that moment.
bool TFormEEWaermeG::EEWaermeGBerichtErstellen()
{
    // The outputs take the entries the close takes: one refused is named, nothing written.
    if (!Daten || !ZahlenPruefen() || !PruefeDatum(*DateTimeAusstell, "Ausstelldatum")) return false;
    // Everything below reads the record, so the form has to be saved before the signature is
    // looked at and the pages are filled.
    FormularAuslesen();
    const bool unterschrift = Daten->Eingaben.CBUnterschriftdatei && BildLesbar();
    // A signature is wanted but its picture cannot be read: OK goes on without it, any other
    // answer gives up. This is asked before the old document is closed, so cancelling leaves that
    // one as it was.
    if (Daten->Eingaben.CBUnterschriftdatei && !unterschrift) {
        const std::string text = CertdeskText(IDS_UNTERSCHRIFT), titel = CertdeskText(IDS_EINGABEPRUEFUNG);
        if (MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return false;
    }
    // Closes the document of an earlier output, so that the new pages are not added to it.
    VPEngine1->CloseDoc();
    VPEngine1->OpenDoc();
    VPEngine1->SetCaption(Formtitel);
    VPEngine1->SetChartThousandsSeparator(GetSPRINTFThousandsCharacter()); // the pages' number form
    if (!VPEngine1->InitCharts()) {
        const std::string text = CertdeskText(IDS_CHARTS), titel = CertdeskText(IDS_EINGABEPRUEFUNG);
        MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Starts again at 1 for each document, since SeitenrahmenFuellen counts up and a second
    // preview would otherwise carry the numbering on.
    Seitenzaehler = 1;
    const std::string ordner = Text(Daten->Programmverzeichnis);
    TBerichtVorlage* titel = VPEngine1->LoadTemplate(ordner + "EEWaermeGTitel.tpl");
    // Has to come before the other pages are filled: it runs the combined check, and the shares
    // and degrees printed later are read from members of the form.
    TitelseiteFuellen(titel);
    VPEngine1->DumpTemplate(titel);
    if (unterschrift) {
        VPEngine1->SetPenSize(0);
        // Drawn after the template has been put on the page, so the signature lies on top of it.
        VPEngine1->Picture(1090, 2450, 1910, 2670, Text(Daten->UnterschriftdateiPfad), TBerichtDokument::BildUnterschrift);
    }
    if (AnforderungPruefen) {
        for (int m = 0; m < EEWaermeGMassnahmen; ++m) {
            if (!NutzungGewaehlt(Daten->Eingaben, m)) continue;
            // The break comes before each further page and not after it, so the document does not
            // end with an empty one.
            VPEngine1->PageBreak();
            TBerichtVorlage* seite = VPEngine1->LoadTemplate(ordner + "EEWaermeGNutzung.tpl");
            NutzungsseiteFuellen(seite, m);
            VPEngine1->DumpTemplate(seite);
        }
        if (AnzahlMassnahmen > 0) {
            VPEngine1->PageBreak();
            TBerichtVorlage* seite = VPEngine1->LoadTemplate(ordner + "EEWaermeGKombination.tpl");
            KombinationsseiteFuellen(seite);
            VPEngine1->DumpTemplate(seite);
        }
    }
    return true;
}

namespace {
// The data source name under which the templates look for their fields; it has to match the
// templates.
const char* const Quelle = "EEWaermeG";
}

// Fills what the page types have in common: address, date, issuer and page number. Each page
// filler calls it first, once per page, because it also advances the page counter.
void TFormEEWaermeG::SeitenrahmenFuellen(TBerichtVorlage* v)
{
    const TEEWaermeGEingaben& e = Daten->Eingaben;
    // Counted before the test for a missing template, so the numbers of the following pages do not
    // depend on whether this one could be filled.
    const int zahl = Seitenzaehler++;
    if (!v) return;
    v->SetFieldAsString(Quelle, "Objektadresse", Text(Daten->Objektadresse));
    // The record keeps year, month, day, and the page shows them in reverse: 2009, 3, 5 becomes
    // "05.03.2009".
    v->SetFieldAsString(Quelle, "Nachweisdatum", zahltext::Format("%02d.%02d.%d", e.DateTimeAusstell[2], e.DateTimeAusstell[1], e.DateTimeAusstell[0]));
    v->SetFieldAsString(Quelle, "AusstellerZeile1", Text(Daten->AusstellerZeile1));
    v->SetFieldAsString(Quelle, "AusstellerZeile2", Text(Daten->AusstellerZeile2));
    v->SetFieldAsString(Quelle, "AusstellerZeile3", Text(Daten->AusstellerZeile3));
    v->SetFieldAsString(Quelle, "AusstellerZeile4", Text(Daten->AusstellerZeile4));
    v->SetFieldAsString(Quelle, "Copyright", "Kalorium X 5 - Erkl\xE4rung zum EEW\xE4rmeG");
    v->SetFieldAsString(Quelle, "Seitenzahl", std::to_string(zahl));
}

void TFormEEWaermeG::TitelseiteFuellen(TBerichtVorlage* v)
{
    SeitenrahmenFuellen(v);
    // Runs before the test for a missing template, because the later pages need the results even
    // if the title page cannot be filled.
    const int ergebnis = KombinationPruefen();
    if (!v) return;
    const TEEWaermeGEingaben& e = Daten->Eingaben;
    v->SetFieldAsString(Quelle, "ObjektadresseZeile1", Text(Daten->ObjektadresseZeile1));
    v->SetFieldAsString(Quelle, "ObjektadresseZeile2", Text(Daten->ObjektadresseZeile2));
    v->SetFieldAsString(Quelle, "ObjektadresseZeile3", Text(Daten->ObjektadresseZeile3));
    v->SetFieldAsString(Quelle, "Geb\xE4udetyp", Text(Daten->Gebaeudetyp));
    v->SetFieldAsString(Quelle, "Geb\xE4udetypZeile1", Text(Daten->GebaeudetypZeile1));
    v->SetFieldAsString(Quelle, "Geb\xE4udetypZeile2", Text(Daten->GebaeudetypZeile2));
    // Pointers to whole arrays, so that Text still learns the length 80 from the type; a plain
    // char pointer would lose it and not compile.
    const char (*eigentuemer[])[80] = {&Daten->EigentuemerZeile1, &Daten->EigentuemerZeile2, &Daten->EigentuemerZeile3,
                                        &Daten->EigentuemerZeile4, &Daten->EigentuemerZeile5};
    for (int i = 0; i < 5; ++i)
        v->SetFieldAsString(Quelle, "Eigent\xFCmerZeile" + std::to_string(i + 1), Text(*eigentuemer[i]));
    // An unknown building measure gives an empty text, and the field is then left unset instead of
    // being filled with nothing.
    const std::string massnahme = eewaermeg::Baumassnahme(e.RGBaumassnahme);
    if (!massnahme.empty()) v->SetFieldAsString(Quelle, "Baumassnahme", massnahme);
    v->SetFieldAsString(Quelle, "BaulicheBesonderheitenZeile1", eewaermeg::BaulicheBesonderheiten(e));
    v->SetFieldAsString(Quelle, "Nutzungspflicht", eewaermeg::NutzungspflichtText(*this));
    v->SetFieldAsString(Quelle, "Ergebnis", eewaermeg::ErgebnisText(ergebnis));
}

// Fills the page of measure m with up to four table rows, the description and the proof. It relies
// on the results of the combined check, so the title page must have been filled before.
void TFormEEWaermeG::NutzungsseiteFuellen(TBerichtVorlage* v, int m)
{
    SeitenrahmenFuellen(v);
    if (!v) return;
    using eewaermeg::Prozent;
    v->SetFieldAsString(Quelle, "UeberschriftNutzung1", eewaermeg::UeberschriftNutzung1(m));
    v->SetFieldAsString(Quelle, "UeberschriftNutzung2", CertdeskModul().LoadString(3031 + m));
    // Fills one table row. Row and column are joined in the field name: row 2 uses "Nutzung_21"
    // for the name to "Nutzung_24" for the degree. The minimum share belongs to the measure, so it
    // is the same in each row.
    auto zeile = [&](int k, const std::string& name, double anteil, double grad) {
        const std::string z = "Nutzung_" + std::to_string(k);
        v->SetFieldAsString(Quelle, z + "1", name);
        v->SetFieldAsString(Quelle, z + "2", Prozent(anteil));
        v->SetFieldAsString(Quelle, z + "3", Prozent(Mindestanteil[m]));
        v->SetFieldAsString(Quelle, z + "4", Prozent(grad));
    };
    // Geothermal heat is left out because its rows stand for the single heat pumps and not for the
    // measure as a whole.
    if (m != mGeo) zeile(1, CertdeskModul().LoadString(3051 + m), Anteil[m], Erfuellungsgrad[m]);
    // Limited to three rows whatever the count says, as three kinds of heat pump can be ticked.
    if (m == mGeo)
        for (int k = 0; k < GeoAnzahl && k < 3; ++k) zeile(k + 1, GeoBezeichnung[k], GeoAnteil[k], GeoErfuellungsgrad[k]);
    // Starts at row 1 again and so replaces the overall row written above when at least one plant
    // is counted. With none, the overall row stays.
    if (m == mAbwaerme)
        for (int k = 0; k < AbwaermeAnzahl && k < 4; ++k)
            zeile(k + 1, AbwaermeBezeichnung[k], AbwaermeAnteil[k], AbwaermeErfuellungsgrad[k]);
    v->SetFieldAsString(Quelle, "BeschreibungNutzung", eewaermeg::BeschreibungNutzung(*this, m));
    v->SetFieldAsString(Quelle, "Nachweisverpflichtung", eewaermeg::Nachweisverpflichtung(*this, m));
}

// Writes the table of chosen measures directly onto the page, since the number of rows varies and
// fixed template fields would leave gaps. Only the page frame goes through the template.
void TFormEEWaermeG::KombinationsseiteFuellen(TBerichtVorlage* v)
{
    SeitenrahmenFuellen(v);
    using eewaermeg::Prozent;
    // Sets the drawing state explicitly, so the table does not depend on what earlier pages left
    // behind.
    VPEngine1->SetTextColor(TColor(0, 0, 0));
    VPEngine1->SetTextBold(false);
    VPEngine1->SetFontSize(10);
    VPEngine1->SetPenSize(0);
    // Top of the first row; y then moves down by h per chosen measure. Three measures stand at
    // 850, 892 and 934, the sum at 1018 after one empty row, and the conclusion at 1144.
    int y = 850;
    const int h = 42;
    for (int m = 0; m < EEWaermeGMassnahmen; ++m) {
        // Skipped before y is advanced, so measures that are not chosen leave no gap in the table.
        if (!NutzungGewaehlt(Daten->Eingaben, m)) continue;
        VPEngine1->SetTextAlignment(0);
        VPEngine1->Write(220, y, 800, y + h, CertdeskModul().LoadString(3051 + m));
        VPEngine1->SetTextAlignment(2);
        VPEngine1->Write(820, y, 1100, y + h, Prozent(Anteil[m]));
        VPEngine1->Write(1120, y, 1450, y + h, Prozent(Mindestanteil[m]));
        VPEngine1->Write(1470, y, 1880, y + h, Prozent(Erfuellungsgrad[m]));
        y += h;
    }
    y += h;
    VPEngine1->SetTextBold(true);
    VPEngine1->SetTextAlignment(0);
    VPEngine1->Write(220, y, 800, y + h, "Summe der Anteile");
    VPEngine1->SetTextAlignment(2);
    // Uses the horizontal limits of the last column, so that the sum stands beneath the degrees it
    // adds up.
    VPEngine1->Write(1470, y, 1880, y + h, Prozent(SummeErfuellungsgrad));
    y += 3 * h;
    VPEngine1->SetTextAlignment(0);
    VPEngine1->Write(220, y, 1880, y + h, eewaermeg::KombinationFazit(SummeErfuellungsgrad));
    // Puts the text back to normal weight, as it was for the rows.
    VPEngine1->SetTextBold(false);
}

void TFormEEWaermeG::BitBtnPreviewClick()
{
    if (EEWaermeGBerichtErstellen()) VPEngine1->Preview(this);
}

void TFormEEWaermeG::BitBtnPrintClick()
{
    if (EEWaermeGBerichtErstellen()) VPEngine1->PrintDoc(this, true);
}

void TFormEEWaermeG::BitBtnpdfClick()
{
    if (!EEWaermeGBerichtErstellen()) return;
    const std::string pdf = Text(Daten->PdfDatei);
    // The file is written while the arguments are evaluated, so PdfZeigen starts with the outcome
    // already known.
    PdfZeigen(pdf, VPEngine1->WriteDoc(pdf), CertdeskText(IDS_BERICHT));
}

// Runs the dialog on the caller's record and returns true only if it was closed with the
// confirming button. A missing record or a window that cannot be created also gives false. The
// record is used in place through the pointer, so it has to outlive the call.
bool StartEEWaermeG(TEEWaermeGDaten* daten, const char* hilfeDatei, HWND owner)
{
    if (!daten) return false;
    TFormEEWaermeG form(EintrittBeginnen(hilfeDatei, owner));
    // Set before the form is created and filled, because Einlesen and the handlers that run on
    // showing read the record through this pointer.
    form.Daten = daten;
    if (!form.Create()) return false;
    {
        // The braces matter: the loading state ends with this object, before ShowModal. If it
        // lasted longer, NutzungClick and RGStrahlungDeckungsanteilClick would return at once and
        // the pages would not follow the user's choices.
        TForm::TLoading laden(form);
        form.Einlesen();
    }
    // The copy-back runs as the confirmed form closes, while its controls still exist.
    return form.ShowModal() == mrOk;
}
