/*
 * Lets the user choose survey simplifications on a tabbed form and keeps them in a record owned by
 * the caller. StartDatenaufnahme sets the record, creates the form, copies the values in under the
 * loading guard and then runs the form modally. While it is open, clicks, page changes and typing
 * grey or enable fields and recompute the flat-rate areas from the living area. On closing, the
 * OnClose handler decides whether the counts are checked and the controls are copied back. The
 * controls hold the working state, except the living area, which each recomputation also writes to
 * the record.
 */
#include "certdesk/datenaufnahme/TFormDatenaufnahme.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/start/CertdeskIds.h"
#include "certdesk/start/Eingabepruefung.h"

#include "core/Zahltext.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QFont>
#include <QWidget>

#include <cstring>

namespace {

constexpr int FormDatenaufnahme = 1000; // resources/certdesk/datenaufnahme.rc
// The texts a check box switches, the bold headings and the pages' titles.
constexpr int ErsterSchalttext = 1101, LetzterSchalttext = 1125, ErsteUeberschrift = 1081, LetzteUeberschrift = 1082,
              ErsterTitel = 1091, LetzterTitel = 1098;
constexpr unsigned long HilfeKontext = 1611;
constexpr UINT FeldLaenge = 61; // 60 characters and the terminator
constexpr double HoechsteAnzahl = 1000, HoechsteLaenge = 1e7; // [-], [m] and [m2]

// For computed areas, which are shown with two decimals; a value taken from the record goes
// through Wert instead, so that no digits are lost.
std::string Zahl(double v) { return zahltext::Format("%3.2lf", v); }
// A value of the record with the digits it needs, so that one confirmed untouched comes back
// bit for bit.
std::string Wert(double v) { return zahltext::Noetig(v, 2); }

// A whole number: an optional sign and digits, within the record's 32 bits.
bool Ganzzahl(const std::string& t)
{
    size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    // An empty text or a lone sign has no digit and fails here. The limit of ten digits keeps the
    // number well inside a long long before the range test below: 2147483648 has ten digits and is
    // refused only there.
    if (i == t.size() || t.size() - i > 10) return false;
    for (size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9') return false;
    const long long v = zahltext::FuehrendeGanzzahl(t);
    return v >= INT32_MIN && v <= INT32_MAX;
}

} // namespace

TFormDatenaufnahme::TFormDatenaufnahme(TWindow* parent) : TForm(parent, FormDatenaufnahme, &CertdeskModul())
{
    BitBtnFertig = new TButton(this, TemplateId("BitBtnFertig"));
    BitBtnHelp = new TButton(this, TemplateId("BitBtnHelp"));
    CBFenster20Prozent = new TCheckBox(this, TemplateId("CBFenster20Prozent"));
    CBRollladenkasten10Prozent = new TCheckBox(this, TemplateId("CBRollladenkasten10Prozent"));
    CBVorspruengeUebermessen = new TCheckBox(this, TemplateId("CBVorspruengeUebermessen"));
    CBDachgaubenUebermessen = new TCheckBox(this, TemplateId("CBDachgaubenUebermessen"));
    EAnzahlGauben = new TEdit(this, TemplateId("EAnzahlGauben"), FeldLaenge);
    EGaubenLaenge = new TEdit(this, TemplateId("EGaubenLaenge"), FeldLaenge);
    CBKellerabgaengeUebermessen = new TCheckBox(this, TemplateId("CBKellerabgaengeUebermessen"));
    EAnzahlKellerabgaenge = new TEdit(this, TemplateId("EAnzahlKellerabgaenge"), FeldLaenge);
    CBHeizkoerpernische50Prozent = new TCheckBox(this, TemplateId("CBHeizkoerpernische50Prozent"));
    RGWohnflaeche = new TRadioGroup(this, TemplateId("RGWohnflaeche"));
    EA_Wohnfl = new TEdit(this, TemplateId("EA_Wohnfl"), FeldLaenge);
    EA_Fensterfl = new TEdit(this, TemplateId("EA_Fensterfl"), FeldLaenge);
    EA_Rollladenkastenfl = new TEdit(this, TemplateId("EA_Rollladenkastenfl"), FeldLaenge);
    EA_Heizkoerpernischenfl = new TEdit(this, TemplateId("EA_Heizkoerpernischenfl"), FeldLaenge);
    Label109 = new TLinkLabel(this, TemplateId("Label109"));
    for (TEdit* e : {EGaubenLaenge, EA_Wohnfl, EA_Fensterfl, EA_Rollladenkastenfl, EA_Heizkoerpernischenfl}) ZahlEdit(e);
    // The order of the items is the index stored in the record and tested in RGWohnflaecheClick: 0
    // direct entry, 1 and 2 derived from A_N. The literals are split after \xE4 where a "c"
    // follows, because the compiler would read that letter as part of the hex escape.
    RGWohnflaeche->SetItems({"Direkte Eingabe - Wohnfl\xE4" "che ist bekannt",
                             "Wohnfl\xE4" "che aus Geb\xE4udenutzfl\xE4" "che AN bestimmen: Ein- oder Zweifamilienhaus mit beheiztem Keller",
                             "Wohnfl\xE4" "che aus Geb\xE4udenutzfl\xE4" "che AN bestimmen: Sonstiges Wohngeb\xE4ude"});

    SetButtonResult(BitBtnFertig, mrOk);
    SetDefaultButton(BitBtnFertig);
    OnClick("BitBtnHelp", [this](TWindow&) { BitBtnHelpClick(); });
    // The edits a user can type into. The three flat-rate areas are left out: they are filled only
    // by PauschaleFlaechenBerechnen.
    for (const char* name : {"EAnzahlGauben", "EGaubenLaenge", "EAnzahlKellerabgaenge", "EA_Wohnfl"}) {
        OnChange(name, [this](TWindow& w) { EditOnChange(static_cast<TEdit&>(w)); });
        OnExit(name, [this](TWindow& w) { EditOnExit(static_cast<TEdit&>(w)); });
    }
    for (const char* name : {"CBFenster20Prozent", "CBRollladenkasten10Prozent", "CBVorspruengeUebermessen",
                             "CBDachgaubenUebermessen", "CBKellerabgaengeUebermessen", "CBHeizkoerpernische50Prozent"})
        OnClick(name, [this](TWindow& w) { BoxClick(static_cast<TCheckBox&>(w)); });
    OnClick("RGWohnflaeche", [this](TWindow&) { RGWohnflaecheClick(); });
    Label109->OnClick = [this](TLinkLabel&) { Label109Click(); };

    // Closed otherwise than confirmed: take the changes over after all? Taken over, the
    // counts must be whole numbers first.
    OnClose = [this](TForm& form) {
        if (!AenderungenUebernehmen(form)) return;
        if (!AnzahlenPruefen()) {
            // Takes the closing back, so the form stays open on the field that AnzahlenPruefen has
            // focused.
            form.SetModalResult(mrNone);
            return;
        }
        // Reached by the confirmed form as well as by one whose changes are taken over after the
        // question.
        FormularAuslesen();
    };
}

TFormDatenaufnahme::~TFormDatenaufnahme() = default;

void TFormDatenaufnahme::SetupWindow()
{
    TForm::SetupWindow();
    // The resource gives no handle on these labels but their ids, so the fonts are set by id range
    // once the widgets exist; a child without a widget is passed over.
    for (TWindow* w : GetChildren()) {
        QWidget* widget = w->GetWidget();
        if (!widget) continue;
        const int id = w->GetId();
        if (id >= ErsterTitel && id <= LetzterTitel) {
            QFont f = widget->font();
            f.setPointSize(14);
            f.setBold(true);
            widget->setFont(f);
        } else if (id >= ErsteUeberschrift && id <= LetzteUeberschrift) {
            QFont f = widget->font();
            f.setBold(true);
            widget->setFont(f);
        }
    }
    // Each page shows the state of its check box; the area page its method.
    const std::pair<const char*, TCheckBox*> seiten[] = {
        {"TabSheetFenster", CBFenster20Prozent},       {"TabSheetRollladen", CBRollladenkasten10Prozent},
        {"TabSheetVorspruenge", CBVorspruengeUebermessen}, {"TabSheetGauben", CBDachgaubenUebermessen},
        {"TabSheetKeller", CBKellerabgaengeUebermessen}, {"TabSheetNischen", CBHeizkoerpernische50Prozent}};
    // The lambda copies the box pointer under a new name, since a structured binding cannot be
    // captured directly in C++17 and the array is gone when the page is shown.
    for (const auto& [name, box] : seiten)
        if (auto* s = Control<TTabSheet>(name)) s->OnShow = [this, b = box](TTabSheet&) { BoxClick(*b); };
    if (auto* s = Control<TTabSheet>("TabSheetPauschal")) s->OnShow = [this](TTabSheet&) { RGWohnflaecheClick(); };
    if (auto* p = Control<TPageControl>("PageControlDatenaufnahme")) p->SetActivePage(Control<TTabSheet>("TabSheetStart"));
}

// Only the pages for dormers and cellar stairs have edits tied to their box; for the other boxes
// the list is empty and BoxClick switches texts alone.
std::vector<TEdit*> TFormDatenaufnahme::EditsVon(const TCheckBox& box) const
{
    if (&box == CBDachgaubenUebermessen) return {EAnzahlGauben, EGaubenLaenge};
    if (&box == CBKellerabgaengeUebermessen) return {EAnzahlKellerabgaenge};
    return {};
}

void TFormDatenaufnahme::BoxClick(TCheckBox& box)
{
    const bool an = box.GetCheck() == BF_CHECKED;
    // The switched texts of all pages share one id range, so the parent widget tells which of them
    // belong to the page of this box.
    const QWidget* seite = box.GetWidget() ? box.GetWidget()->parentWidget() : nullptr;
    for (TWindow* w : GetChildren())
        if (w->GetId() >= ErsterSchalttext && w->GetId() <= LetzterSchalttext && w->GetWidget() &&
            w->GetWidget()->parentWidget() == seite)
            w->EnableWindow(an);
    for (TEdit* e : EditsVon(box)) e->EnableWindow(an);
}

// Fills the controls from the record and leaves out the three flat-rate areas, which are derived
// and never stored. Without a record the controls stay as they are.
void TFormDatenaufnahme::Einlesen()
{
    if (!Daten) return;
    TDatenaufnahmeDaten& d = *Daten;
    CBFenster20Prozent->SetCheck(d.CBFenster20Prozent ? BF_CHECKED : BF_UNCHECKED);
    CBRollladenkasten10Prozent->SetCheck(d.CBRollladenkasten10Prozent ? BF_CHECKED : BF_UNCHECKED);
    CBVorspruengeUebermessen->SetCheck(d.CBVorspruengeUebermessen ? BF_CHECKED : BF_UNCHECKED);
    CBDachgaubenUebermessen->SetCheck(d.CBDachgaubenUebermessen ? BF_CHECKED : BF_UNCHECKED);
    EAnzahlGauben->SetCaption(std::to_string(d.EAnzahlGauben).c_str());
    EGaubenLaenge->SetCaption(Wert(d.EGaubenLaenge).c_str());
    CBKellerabgaengeUebermessen->SetCheck(d.CBKellerabgaengeUebermessen ? BF_CHECKED : BF_UNCHECKED);
    EAnzahlKellerabgaenge->SetCaption(std::to_string(d.EAnzahlKellerabgaenge).c_str());
    CBHeizkoerpernische50Prozent->SetCheck(d.CBHeizkoerpernische50Prozent ? BF_CHECKED : BF_UNCHECKED);
    // The method is set before the living area's text. A click handled at this point would read
    // the field too early, which is why RGWohnflaecheClick does nothing under the loading guard.
    RGWohnflaeche->SetItemIndex(d.RGWohnflaeche);
    EA_Wohnfl->SetCaption(Wert(d.EA_Wohnfl).c_str());
}

// Tests the counts once more at closing because the check on leaving a field accepts fractions:
// 2.5 lies between 0 and 1000 but is no whole number. Stops at the first field that fails.
bool TFormDatenaufnahme::AnzahlenPruefen()
{
    for (TEdit* e : {EAnzahlGauben, EAnzahlKellerabgaenge}) {
        // A field greyed by its box cannot be mended: it goes back as its leading whole number.
        if (!e->IsWindowEnabled() || Ganzzahl(e->GetCaption())) continue;
        EingabefehlerMelden(false, 0, HoechsteAnzahl);
        // The field's page comes forward so that the focus can reach it.
        if (auto* seiten = Control<TPageControl>("PageControlDatenaufnahme"))
            for (int i = 0; i < seiten->GetPageCount(); ++i)
                if (e->GetWidget() && e->GetWidget()->parentWidget() == seiten->GetPage(i)->GetPage())
                    seiten->SetActivePage(seiten->GetPage(i));
        e->SetFocus();
        return false;
    }
    return true;
}

// Reads greyed fields too, so values survive an unchecked box. A text that is not wholly a number
// gives its leading part: a greyed count of 2.5 goes back as 2.
void TFormDatenaufnahme::FormularAuslesen()
{
    if (!Daten) return;
    TDatenaufnahmeDaten& d = *Daten;
    d.CBFenster20Prozent = CBFenster20Prozent->GetCheck() == BF_CHECKED;
    d.CBRollladenkasten10Prozent = CBRollladenkasten10Prozent->GetCheck() == BF_CHECKED;
    d.CBVorspruengeUebermessen = CBVorspruengeUebermessen->GetCheck() == BF_CHECKED;
    d.CBDachgaubenUebermessen = CBDachgaubenUebermessen->GetCheck() == BF_CHECKED;
    d.CBKellerabgaengeUebermessen = CBKellerabgaengeUebermessen->GetCheck() == BF_CHECKED;
    d.CBHeizkoerpernische50Prozent = CBHeizkoerpernische50Prozent->GetCheck() == BF_CHECKED;
    d.EAnzahlGauben = static_cast<int32_t>(zahltext::FuehrendeGanzzahl(EAnzahlGauben->GetCaption()));
    d.EAnzahlKellerabgaenge = static_cast<int32_t>(zahltext::FuehrendeGanzzahl(EAnzahlKellerabgaenge->GetCaption()));
    d.EGaubenLaenge = zahltext::FuehrendeZahl(EGaubenLaenge->GetCaption());
    d.EA_Wohnfl = zahltext::FuehrendeZahl(EA_Wohnfl->GetCaption());
    d.RGWohnflaeche = static_cast<int16_t>(RGWohnflaeche->GetItemIndex());
}

void TFormDatenaufnahme::PauschaleFlaechenBerechnen()
{
    // Works from the text shown, not from the unrounded result. With A_N = 100 and method 1 the
    // field shows 74.07, so 74.07 is stored and the areas become 14.81, 1.48 and 7.41.
    const double wohnflaeche = zahltext::FuehrendeZahl(EA_Wohnfl->GetCaption()); // [m2]
    // Written at once, so the record's living area can change even when the form is later dropped.
    if (Daten) Daten->EA_Wohnfl = wohnflaeche;
    const double fenster = 0.2 * wohnflaeche; // [m2]
    EA_Fensterfl->SetCaption(Zahl(fenster).c_str());
    // Roller shutter boxes and radiator niches are shares of the window area, not of the living
    // area: 95 m2 gives 19.00 of windows, then 1.90 and 9.50.
    EA_Rollladenkastenfl->SetCaption(Zahl(0.1 * fenster).c_str());
    EA_Heizkoerpernischenfl->SetCaption(Zahl(0.5 * fenster).c_str());
}

void TFormDatenaufnahme::EditOnChange(TEdit& edit)
{
    // Comes first because it may take characters out of the text; the areas must follow from what
    // is left.
    PruefeZahlText(edit);
    if (&edit == EA_Wohnfl) PauschaleFlaechenBerechnen();
}

void TFormDatenaufnahme::EditOnExit(TEdit& edit)
{
    // Putting the focus back leaves the field the user went to: that is not checked.
    if (Pruefend) return;
    // Set before the check, because its message and the SetFocus after it move the focus and can
    // raise further exit events, which would otherwise start checks of their own.
    Pruefend = true;
    const double hoechst = &edit == EAnzahlGauben || &edit == EAnzahlKellerabgaenge ? HoechsteAnzahl : HoechsteLaenge;
    if (!PruefeBereich(edit.GetCaption().c_str(), 0, hoechst)) edit.SetFocus();
    Pruefend = false;
}

void TFormDatenaufnahme::RGWohnflaecheClick()
{
    // During the copy-in the field does not hold the record's value yet; going on would overwrite
    // Daten->EA_Wohnfl with its old text.
    if (Loading() || !Daten) return;
    double v = Daten->A_N; // [m2]
    const int art = RGWohnflaeche->GetItemIndex();
    if (art == 0) {
        EA_Wohnfl->EnableWindow(true);
        // Direct entry takes over whatever the field shows, so switching here from a derived
        // method keeps that area as the starting value.
        Daten->EA_Wohnfl = zahltext::FuehrendeZahl(EA_Wohnfl->GetCaption());
        v = Daten->EA_Wohnfl;
    } else
        EA_Wohnfl->EnableWindow(false);
    // A_N of 135 gives 100 by method 1, and 120 gives 100 by method 2.
    if (art == 1) v = Daten->A_N * (1 / 1.35);
    if (art == 2) v = Daten->A_N * (1 / 1.2);
    // Typed values keep the digits they need, so 87.654 is not cut to 87.65; derived ones are
    // rounded to two decimals. The text must be set before the areas are computed, as they are
    // read from it.
    EA_Wohnfl->SetCaption((art == 0 ? Wert(v) : Zahl(v)).c_str());
    PauschaleFlaechenBerechnen();
}

void TFormDatenaufnahme::Label109Click()
{
    if (!Daten) return;
    // The length is bounded by the array, so a folder that fills it without a terminator is not
    // read past its end. The file name is appended directly, so the folder must end with a
    // separator.
    const std::string ordner(Daten->Programmverzeichnis, strnlen(Daten->Programmverzeichnis, sizeof Daten->Programmverzeichnis));
    if (DokumentOeffnen(Cp1252ToUtf8(ordner + "regeln_datenaufnahme.pdf"))) return;
    const std::string text = CertdeskText(IDS_DOKUMENT_FEHLT), titel = CertdeskText(IDS_DOKUMENT_OEFFNEN);
    MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void TFormDatenaufnahme::BitBtnHelpClick()
{
    if (HilfeDateiPfad) WinHelp(Cp1252ToUtf8(HilfeDateiPfad), HELP_CONTEXT, HilfeKontext);
}

// Returns false without a record or when the form cannot be created. The record must outlive the
// call, as the form works on it through a plain pointer.
bool StartDatenaufnahme(TDatenaufnahmeDaten* daten, const char* hilfeDatei, HWND owner)
{
    if (!daten) return false;
    TFormDatenaufnahme form(EintrittBeginnen(hilfeDatei, owner));
    form.Daten = daten;
    if (!form.Create()) return false;
    {
        // The block ends the loading state before ShowModal; were it still on, RGWohnflaecheClick
        // would ignore the user's choice of method.
        TForm::TLoading laden(form);
        form.Einlesen();
    }
    // The copy-back runs as the confirmed form closes, while its controls still exist.
    return form.ShowModal() == mrOk;
}
