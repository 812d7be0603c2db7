/*
 * Shows a material record in dialogs and, in mode 0, writes the edits back on OK; in the other
 * mode the same dialogs only display. The ordinary and the system material dialog share the
 * handling of hatch, sub-group, manufacturer lines and description through templates over their
 * equally named members. Both work directly on the record passed in, filling the controls in
 * WerteAnzeigen and reading them in WerteUebernehmen, and open the dialog for further data on the
 * same record. A small fourth dialog chooses a group through a transfer buffer.
 */
#include "bibliothek/TBaustoffInfoDialog.h"

#include "bibliothek/TBaustoffPolitik.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/Desktop.h"
#include "programm/Texte.h"
#include "records/TBaustoff.h"

#include "owl/Controls.h"
#include "core/ByteImage.h"
#include "owl/TransferData.h"
#include "toolbelt/TDoubleValidator.h"
#include "records/SchichtWiderstand.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>

// The two check boxes have handlers because each switches other edits on or off at once, not only
// on OK.
DEFINE_RESPONSE_TABLE1(TBaustoffInfoDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_BI_WEITERE, CmWeitereDaten),
    EV_COMMAND(IDC_BI_SD_AN, CmLuftschichtdicke),
    EV_COMMAND(IDC_BI_LAMBDA_UNBEKANNT, CmLambdaUnbekannt),
    EV_CBN_SELCHANGE(IDC_BI_SCHRAFFUR, EvGrafikAuswahl),
END_RESPONSE_TABLE;

DEFINE_RESPONSE_TABLE1(TBaustoffSystemInfoDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_BI_WEITERE, CmWeitereDaten),
    EV_CBN_SELCHANGE(IDC_BSI_SCHRAFFUR, EvGrafikAuswahl),
END_RESPONSE_TABLE;

DEFINE_RESPONSE_TABLE1(TBaustoffHerstellerDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDHELP, CmHelp),
END_RESPONSE_TABLE;

// OK and Cancel are left to TDialog; there is no record to write here.
DEFINE_RESPONSE_TABLE1(TBaustoffGruppeDialog, TDialog)
    EV_COMMAND(IDHELP, CmHelp),
END_RESPONSE_TABLE;

namespace {

constexpr int HerstellerIds[5] = {IDC_BI_HERSTELLER1, IDC_BI_HERSTELLER2, IDC_BI_HERSTELLER3, IDC_BI_HERSTELLER4,
                                  IDC_BI_HERSTELLER5};

// The format decides how many decimals reach the edit, and OK reads the edit back: a lambda of
// 0.0354 shown with %4.3lf is 0.035 in the text.
std::string Zahl(const char* format, double wert)
{
    char text[64];
    zahltext::Drucken(text, sizeof text, format, wert);
    return text;
}

// At most 30 characters of the edit as strtod reads them; an empty edit gives 0.
double Wert(const TEdit* e) { return zahltext::FuehrendeZahl(e->GetCaption().substr(0, 30).c_str()); }

void Setzen(TEdit* e, const std::string& text) { e->SetText(text.c_str()); }

// A template because the two dialogs have no common base but TDialog; each must have members of
// exactly these names. The dialog, as parent, deletes the controls.
template <class D> void GemeinsamAnlegen(D& d, int untergruppeId, int schraffurId, int grafikId)
{
    d.Untergruppe = new TComboBox(&d, untergruppeId);
    d.Schraffur = new TComboBox(&d, schraffurId);
    d.Grafik = new TSchichtgrafikButton(&d, grafikId);
    d.Beschreibung = new TEdit(&d, IDC_BI_BESCHREIBUNG);
    for (int i = 0; i < 5; ++i) d.Hersteller[i] = new TEdit(&d, HerstellerIds[i], 45);
}

// Entries are added in index order, so a row number equals the sub-group number or the hatch
// entry. GemeinsamAnzeigen and GemeinsamUebernehmen rely on that, so the combo boxes must not
// sort.
template <class D> void ListenFuellen(D& d)
{
    for (int k = 0; k < TBaustoffPolitik::Untergruppen; ++k) d.Untergruppe->AddString(TBaustoffPolitik::UntergruppenName(k).c_str());
    for (int e = 0; e < TSchichtgrafikButton::Eintraege; ++e)
        d.Schraffur->AddString(TSchichtgrafikButton::EintragName(e).c_str());
    d.SetCaption(Text(d.Modus == 0 ? IDS_BAUSTOFF_BEARBEITEN : IDS_BAUSTOFF_INFORMATION).c_str());
}

// Hatch, sub-group, manufacturer lines and description of the record.
template <class D> void GemeinsamAnzeigen(D& d)
{
    const TBaustoff& b = *d.Baustoff;
    // The record holds a hatch code, the combo box a row; EintragVonCode translates here and
    // Schraffurcode[] translates back on OK.
    const int eintrag = TSchichtgrafikButton::EintragVonCode(b.Schichtgrafik);
    d.Schraffur->SetSelIndex(eintrag);
    d.Grafik->GrafikIndex = eintrag;
    d.Grafik->Invalidate();
    // A negative sub-group, for instance -1, is shown as row 0, and OK then stores 0.
    d.Untergruppe->SetSelIndex(b.Schluessel.Untergruppe >= 0 ? b.Schluessel.Untergruppe : 0);
    for (int i = 0; i < 5; ++i) Setzen(d.Hersteller[i], TBaustoffPolitik::Feld(b.Herstellerzeilen[i]));
    std::string text;
    if (b.Beschreibung)
        for (const TTextString* z : *b.Beschreibung) text += TBaustoffPolitik::Feld(z->Text);
    Setzen(d.Beschreibung, text);
    // Marks the text as untouched, so that OK rewrites the description only after the user has
    // edited it.
    d.Beschreibung->ClearModify();
}

// Copies the shared controls into the record. A combo box without a selection (-1) leaves its
// field as it was, since -1 is neither a valid index into Schraffurcode nor a sub-group.
template <class D> void GemeinsamUebernehmen(D& d)
{
    TBaustoff& b = *d.Baustoff;
    const int eintrag = d.Schraffur->GetSelIndex();
    if (eintrag >= 0) b.Schichtgrafik = static_cast<int16_t>(TSchichtgrafikButton::Schraffurcode[eintrag]);
    if (d.Untergruppe->GetSelIndex() >= 0) b.Schluessel.Untergruppe = static_cast<int16_t>(d.Untergruppe->GetSelIndex());
    for (int i = 0; i < 5; ++i) image::SetField(b.Herstellerzeilen[i], d.Hersteller[i]->GetCaption());
    // An untouched description keeps its stored division into lines; rewriting would join them and
    // cut them anew.
    if (!d.Beschreibung->IsModified()) return;
    // Lines of 127 characters, the last one shorter, numbered from 0.
    const std::string text = d.Beschreibung->GetCaption();
    b.Beschreibung->Flush(Delete);
    int16_t nummer = 0;
    for (size_t p = 0; p < text.size(); p += 127, ++nummer)
        b.Beschreibung->AddNachGleichen(new TTextString(nummer, text.substr(p, 127).c_str()));
    d.Beschreibung->ClearModify();
}

// The inner dialog's OK writes the record at once, before the outer dialog's OK. The outer
// WerteUebernehmen does not touch the fields written there, so it cannot overwrite them. Passing
// Modus on keeps a read-only view read-only.
template <class D> void WeitereDaten(D& d)
{
    TBaustoffHerstellerDialog weitere(&d, IDD_BAUSTOFFHERSTELLER, d.Baustoff, d.Modus);
    weitere.Execute();
}

} // namespace

// --- 7788 -------------------------------------------------------------------------------

TBaustoffInfoDialog::TBaustoffInfoDialog(TWindow* parent, const TResId& resId, TBaustoff* baustoff, int modus)
    : TDialog(parent, resId), Baustoff(baustoff), Modus(modus)
{
    Name = new TEdit(this, IDC_BI_NAME, 35);
    Dichte = new TEdit(this, IDC_BI_DICHTE, 10);
    Lambda = new TEdit(this, IDC_BI_LAMBDA, 10);
    MuMin = new TEdit(this, IDC_BI_MU_MIN, 10);
    MuMax = new TEdit(this, IDC_BI_MU_MAX, 10);
    C = new TEdit(this, IDC_BI_C, 10);
    Dicke = new TEdit(this, IDC_BI_DICKE, 10);
    Sd = new TEdit(this, IDC_BI_SD, 10);
    // The validators limit what may be typed; the conversion in Wert has no range check of its
    // own.
    Dichte->SetValidator(new TDoubleValidator(0, 9999));
    Lambda->SetValidator(new TDoubleValidator(0, 99999));
    MuMin->SetValidator(new TDoubleValidator(0, 99999999));
    MuMax->SetValidator(new TDoubleValidator(0, 99999999));
    C->SetValidator(new TDoubleValidator(0, 99999));
    Dicke->SetValidator(new TDoubleValidator(0, 99999));
    Sd->SetValidator(new TDoubleValidator(0, 99999999));
    SdAn = new TCheckBox(this, IDC_BI_SD_AN);
    LambdaUnbekannt = new TCheckBox(this, IDC_BI_LAMBDA_UNBEKANNT);
    GemeinsamAnlegen(*this, IDC_BI_UNTERGRUPPE, IDC_BI_SCHRAFFUR, IDC_BI_GRAFIK);
    SdText = new TStatic(this, IDC_BI_SD_TEXT);
    SdEinheit = new TStatic(this, IDC_BI_SD_EINHEIT);
    MuMinText = new TStatic(this, IDC_BI_MU_MIN_TEXT);
    MuMaxText = new TStatic(this, IDC_BI_MU_MAX_TEXT);
    LambdaText = new TStatic(this, IDC_BI_LAMBDA_TEXT);
    LambdaEinheit = new TStatic(this, IDC_BI_LAMBDA_EINHEIT);
}

// The lists must be filled before WerteAnzeigen selects rows in them. Outside mode 0 the edits
// become read-only, which still lets their text be selected and scrolled; check boxes and combo
// boxes have no such state here and are disabled.
void TBaustoffInfoDialog::SetupWindow()
{
    TDialog::SetupWindow();
    ListenFuellen(*this);
    WerteAnzeigen();
    if (Modus == 0) return;
    for (TEdit* e : {Name, Dichte, Lambda, MuMin, MuMax, C, Dicke, Sd, Beschreibung}) e->SetReadOnly(true);
    for (TEdit* e : Hersteller) e->SetReadOnly(true);
    for (TWindow* w : std::initializer_list<TWindow*>{SdAn, LambdaUnbekannt, Schraffur, Untergruppe}) w->EnableWindow(false);
}

void TBaustoffInfoDialog::WerteAnzeigen()
{
    const TBaustoff& b = *Baustoff;
    Setzen(Name, TBaustoffPolitik::Feld(b.Name));
    Setzen(Dichte, Zahl("%1.0lf", b.Rohdichte));
    Setzen(Lambda, Zahl("%4.3lf", b.Lambda));
    Setzen(C, Zahl("%1.0lf", b.SpezWaermekapazitaet));
    // Setting the check in code sends no command, so the handler is called directly to fill and
    // enable the s_d and mu edits.
    SdAn->SetCheck(b.SdVorgabe != 0 ? BF_CHECKED : BF_UNCHECKED);
    CmLuftschichtdicke();
    LambdaUnbekannt->SetCheck(b.LambdaUnbekannt == 1 ? BF_CHECKED : BF_UNCHECKED);
    // Has to follow the filling of Lambda: for an unknown lambda it empties the edit again.
    CmLambdaUnbekannt();
    GemeinsamAnzeigen(*this);
}

// The record's stored s_d, mu and thickness go back into the edits, replacing what was typed.
void TBaustoffInfoDialog::CmLuftschichtdicke()
{
    const TBaustoff& b = *Baustoff;
    // The material is described either by s_d or by mu, so one side is enabled and the other
    // emptied. The record is unchanged until OK: with a stored mu of 50 to 100, ticking and
    // unticking the box brings back 50 and 100, even if 60 had been typed.
    const bool an = SdAn->GetCheck() == BF_CHECKED;
    SdText->EnableWindow(an);
    SdEinheit->EnableWindow(an);
    Sd->EnableWindow(an);
    Setzen(Sd, an ? TBaustoffPolitik::MitStellen(b.Sd) : std::string());
    MuMinText->EnableWindow(!an);
    MuMaxText->EnableWindow(!an);
    MuMin->EnableWindow(!an);
    MuMax->EnableWindow(!an);
    Setzen(MuMin, an ? std::string() : Zahl("%1.0lf", b.MuMin));
    Setzen(MuMax, an ? std::string() : Zahl("%1.0lf", b.MuMax));
    Setzen(Dicke, TBaustoffPolitik::MitStellen(b.Dicke));
}

// Ticking discards the number in the edit. Unticking puts in 0.000 only when the edit is empty, so
// that the call from WerteAnzeigen leaves a known lambda such as 0.035 alone.
void TBaustoffInfoDialog::CmLambdaUnbekannt()
{
    const bool an = LambdaUnbekannt->GetCheck() == BF_CHECKED;
    if (an) Setzen(Lambda, "");
    else if (Lambda->GetCaption().empty()) Setzen(Lambda, "0.000");
    Lambda->EnableWindow(!an);
    LambdaText->EnableWindow(!an);
    LambdaEinheit->EnableWindow(!an);
}

// The preview draws by its own index, not the combo box's, so it has to be set and repainted.
void TBaustoffInfoDialog::EvGrafikAuswahl()
{
    Grafik->GrafikIndex = Schraffur->GetSelIndex();
    Grafik->Invalidate(true);
}

// The edits are read before TDialog::CmOk, because that ends the dialog and with it the controls.
void TBaustoffInfoDialog::CmOk()
{
    if (Modus == 0) WerteUebernehmen();
    TDialog::CmOk();
}

void TBaustoffInfoDialog::WerteUebernehmen()
{
    TBaustoff& b = *Baustoff;
    image::SetField(b.Name, Name->GetCaption());
    b.Rohdichte = Wert(Dichte);
    // With lambda unknown the edit is empty, so 0 is stored here and the flag on the next line
    // tells it from a typed 0.
    b.Lambda = Wert(Lambda);
    b.LambdaUnbekannt = LambdaUnbekannt->GetCheck() == BF_CHECKED ? 1 : 0;
    b.SpezWaermekapazitaet = Wert(C);
    b.Dicke = Wert(Dicke);
    // The flag decides which side counts. With s_d given, both mu become 0; with mu given, the
    // record keeps its old Sd, which CmLuftschichtdicke shows again when the box is ticked.
    if (SdAn->GetCheck() == BF_CHECKED) {
        b.SdVorgabe = 1;
        b.Sd = Wert(Sd);
        b.MuMin = b.MuMax = 0;
    } else {
        b.SdVorgabe = 0;
        b.MuMin = Wert(MuMin);
        b.MuMax = Wert(MuMax);
    }
    GemeinsamUebernehmen(*this);
}

void TBaustoffInfoDialog::CmWeitereDaten() { WeitereDaten(*this); }

// --- 7789 -------------------------------------------------------------------------------

TBaustoffSystemInfoDialog::TBaustoffSystemInfoDialog(TWindow* parent, const TResId& resId, TBaustoff* baustoff, int modus)
    : TDialog(parent, resId), Baustoff(baustoff), Modus(modus)
{
    Name = new TEdit(this, IDC_BSI_NAME, 35);
    R = new TEdit(this, IDC_BSI_R, 10);
    Dicke = new TEdit(this, IDC_BI_DICKE, 10);
    Dichte = new TEdit(this, IDC_BSI_DICHTE, 10);
    Absorption = new TEdit(this, IDC_BSI_ABSORPTION, 10);
    GTi = new TEdit(this, IDC_BSI_GTI, 10);
    // The resistance R is typed here instead of lambda; WerteUebernehmen converts it.
    R->SetValidator(new TDoubleValidator(0, 99));
    Dicke->SetValidator(new TDoubleValidator(0, 99999));
    Dichte->SetValidator(new TDoubleValidator(0, 9999));
    GTi->SetValidator(new TDoubleValidator(0, 1));
    // A number edit like the others (shown and typed with the settings' decimal character); the
    // weakly ventilated air layer narrows it to its openings' area.
    Absorption->SetValidator(new TDoubleValidator(0, 99999));
    Langwellig = new TCheckBox(this, IDC_BSI_LANGWELLIG);
    GemeinsamAnlegen(*this, IDC_BSI_UNTERGRUPPE, IDC_BSI_SCHRAFFUR, IDC_BSI_GRAFIK);
    AbsorptionText = new TStatic(this, IDC_BSI_ABSORPTION_TEXT);
    GTiText = new TStatic(this, IDC_BSI_GTI_TEXT);
    TwdText = new TStatic(this, IDC_BSI_TWD_TEXT);
    Mm2 = new TStatic(this, IDC_BSI_MM2);
}

// WerteAnzeigen does more than fill in: it also hides controls by group and may lock R, so R can
// be read-only in mode 0 too.
void TBaustoffSystemInfoDialog::SetupWindow()
{
    TDialog::SetupWindow();
    ListenFuellen(*this);
    WerteAnzeigen();
    if (Modus == 0) return;
    for (TEdit* e : {Dichte, R, Dicke, Name, Absorption, GTi, Beschreibung}) e->SetReadOnly(true);
    for (TEdit* e : Hersteller) e->SetReadOnly(true);
    for (TWindow* w : std::initializer_list<TWindow*>{Langwellig, Schraffur, Untergruppe}) w->EnableWindow(false);
}

void TBaustoffSystemInfoDialog::WerteAnzeigen()
{
    const TBaustoff& b = *Baustoff;
    const auto& k = b.Schluessel;
    Mm2->ShowWindow(SW_HIDE);
    // The fields for solar absorption and the g-value belong to transparent insulation. They are
    // hidden first, so that the air layer case below can show again just those it reuses.
    if (k.Gruppe != GruppeTransparenteDaemmung)
        for (TWindow* w : std::initializer_list<TWindow*>{AbsorptionText, Absorption, GTi, Langwellig, GTiText, TwdText})
            w->ShowWindow(SW_HIDE);
    if (k.IsSchwachBeluefteteLuftschichtNachEN6946_2008()) {
        // The absorption edit serves here as the opening area, with its own range of 500 to 1500;
        // the edit for GTi and the check box are not shown again.
        Absorption->SetValidator(new TDoubleValidator(500, 1500));
        Absorption->ShowWindow(SW_SHOW);
        // The literals are split after the umlauts because a hex escape takes in all hex digits
        // that follow: unsplit, the f of "ftete" would become part of the character code.
        TwdText->SetText("Schwach bel\xfc" "ftete Luftschicht:");
        AbsorptionText->SetText("Fl\xe4" "che der \xd6" "ffnungen");
        GTiText->SetText(k.Nummer == 11 ? "je m\xb2 Oberfl\xe4" "che" : "je m L\xe4" "nge (in hor. Richtung)");
        for (TWindow* w : std::initializer_list<TWindow*>{TwdText, AbsorptionText, GTiText, Mm2}) w->ShowWindow(SW_SHOW);
    }
    Setzen(Name, TBaustoffPolitik::Feld(b.Name));
    // The record stores lambda, not R, so R is computed for display and turned back into lambda on
    // OK.
    Setzen(R, Zahl("%4.3lf", TBaustoffPolitik::Widerstand(b)));
    Setzen(Dicke, TBaustoffPolitik::MitStellen(b.Dicke));
    Setzen(Dichte, Zahl("%1.0lf", b.Rohdichte));
    // An absorption such as 0.65 needs the two decimals, as %1.0lf would show it as 1; an opening
    // area such as 1200 is shown whole.
    Setzen(Absorption, Zahl(k.Gruppe == GruppeTransparenteDaemmung ? "%3.2lf" : "%1.0lf", b.Absorptionsgrad));
    Setzen(GTi, Zahl("%3.2lf", b.GTi));
    Langwellig->SetCheck(b.AbstrahlungInGTi ? BF_CHECKED : BF_UNCHECKED);
    GemeinsamAnzeigen(*this);
    // The R of a standard air layer follows from its thickness.
    if (k.IsLuftschichtNachEN6946() > 0) R->SetReadOnly(true);
}

void TBaustoffSystemInfoDialog::EvGrafikAuswahl()
{
    Grafik->GrafikIndex = Schraffur->GetSelIndex();
    Grafik->Invalidate(true);
}

void TBaustoffSystemInfoDialog::CmOk()
{
    if (Modus == 0) WerteUebernehmen();
    TDialog::CmOk();
}

// Hidden edits are read as well, which is why WerteAnzeigen fills them for every group; an empty
// one would store 0.
void TBaustoffSystemInfoDialog::WerteUebernehmen()
{
    TBaustoff& b = *Baustoff;
    image::SetField(b.Name, Name->GetCaption());
    // Kept in a local because the record has no field for it here; it is used only when the
    // material is not a standard air layer.
    const double r = Wert(R); // [m2 K/W]
    b.Dicke = Wert(Dicke);
    b.Rohdichte = Wert(Dichte);
    b.Absorptionsgrad = Wert(Absorption);
    b.GTi = Wert(GTi);
    b.AbstrahlungInGTi = Langwellig->GetCheck() == BF_CHECKED ? 1 : 0;
    // Both branches need the new thickness. For a standard air layer the record derives its values
    // from it and the R in the edit is ignored; otherwise lambda is calculated from thickness and
    // R.
    if (b.Schluessel.IsLuftschichtNachEN6946() > 0) b.LuftschichtdickeAendern(b.Dicke);
    else b.Lambda = LambdaAusWiderstand(b.Dicke, r);
    GemeinsamUebernehmen(*this);
    // Comes last so that it overrides the density read above. The dialog has no mu edits, so air
    // layers get their 1.0 here, while for other groups this method sets no mu.
    if (b.Schluessel.Gruppe == GruppeLuftschichten) {
        b.MuMin = b.MuMax = 1.0;
        b.Rohdichte = 1.3; // [kg/m3], whatever was typed
    }
}

void TBaustoffSystemInfoDialog::CmWeitereDaten() { WeitereDaten(*this); }

// --- 7790 -------------------------------------------------------------------------------

TBaustoffHerstellerDialog::TBaustoffHerstellerDialog(TWindow* parent, const TResId& resId, TBaustoff* baustoff, int modus)
    : TDialog(parent, resId), Baustoff(baustoff), Modus(modus)
{
    // Changes three fields only: Rw and the two class numbers. The library buttons are for
    // display.
    Rw = new TEdit(this, IDC_BH_RW, 10);
    Rw->SetValidator(new TDoubleValidator(0, 99));
    Baustoffklasse = new TComboBox(this, IDC_BH_BAUSTOFFKLASSE);
    Feuerwiderstand = new TComboBox(this, IDC_BH_FEUERWIDERSTAND);
    const int ids[4] = {IDC_BH_DIN, IDC_BH_HERSTELLER, IDC_BH_ANWENDER, IDC_BH_ALT};
    for (int i = 0; i < 4; ++i) Bibliothek[i] = new TRadioButton(this, ids[i]);
}

void TBaustoffHerstellerDialog::SetupWindow()
{
    TDialog::SetupWindow();
    const TBaustoff& b = *Baustoff;
    Setzen(Rw, Zahl("%1.0lf", b.Rw));
    for (int i = 0; i < 4; ++i) {
        // Just the button of the record's own library is checked and enabled, so the user cannot
        // pick another: Datenbank 2 leaves Bibliothek[2] active and 0, 1 and 3 grey.
        const bool eigene = b.Schluessel.Datenbank == i;
        Bibliothek[i]->SetCheck(eigene ? BF_CHECKED : BF_UNCHECKED);
        Bibliothek[i]->EnableWindow(eigene);
    }
    // The row number is what the record stores, so B1 is 3, F90 is 3 and W30 is 6. Inserting or
    // reordering entries would change the meaning of stored records; a new class can only go at
    // the end.
    for (const char* k : {"k.A.", "A1", "A2", "B1", "B2", "B3", "AB"}) Baustoffklasse->AddString(k);
    for (const char* k : {"k.A.", "F30", "F60", "F90", "F120", "F180", "W30", "W60", "W90", "W120", "W180"})
        Feuerwiderstand->AddString(k);
    Baustoffklasse->SetSelIndex(b.Baustoffklasse);
    Feuerwiderstand->SetSelIndex(b.Feuerwiderstandsklasse);
    SetCaption(Text(Modus == 0 ? IDS_BAUSTOFF_BEARBEITEN : IDS_BAUSTOFF_INFORMATION).c_str());
    if (Modus == 0) return;
    Rw->SetReadOnly(true);
    Baustoffklasse->EnableWindow(false);
    Feuerwiderstand->EnableWindow(false);
}

void TBaustoffHerstellerDialog::CmOk()
{
    if (Modus == 0) {
        Baustoff->Rw = Wert(Rw);
        // No selection gives -1, which becomes 0, the entry "k.A.".
        Baustoff->Baustoffklasse = static_cast<int16_t>(std::max(Baustoffklasse->GetSelIndex(), 0));
        Baustoff->Feuerwiderstandsklasse = static_cast<int16_t>(std::max(Feuerwiderstand->GetSelIndex(), 0));
    }
    TDialog::CmOk();
}

// --- 7791 -------------------------------------------------------------------------------

TBaustoffGruppeDialog::TBaustoffGruppeDialog(TWindow* parent, const TResId& resId, TComboBoxData* daten)
    : TDialog(parent, resId)
{
    // The combo box is filled from the caller's data when the dialog opens, and the choice goes
    // back there on OK. The dialog keeps only the pointer, so daten must outlive it.
    Gruppe = new TComboBox(this, IDC_BG_GRUPPE);
    SetTransferBuffer(daten);
}
