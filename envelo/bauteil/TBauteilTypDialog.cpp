/*
 * Edits what kind of component a TRBauteil is, and what follows from the kind. Choosing a radio
 * button proposes the surface resistances and a direction, enables the check boxes that fit the
 * kind and clears the others. The handlers then store the controls in the component, have it
 * compute its required resistance and show the result. The component is thus changed while the
 * dialog is open, not first on OK. A null Variante means that there is no project variant to take
 * climate and rules from, and fixed values step in.
 */
#include "bauteil/TBauteilTypDialog.h"

#include "bauteil/Bauteilanzeige.h"
#include "bauteil/Faktordialoge.h"

#include "core/ByteImage.h"
#include "guidesteps/guidesteps.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "owl/Controls.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/TDoubleValidator.h"
#include "toolbelt/Zahlfeld.h"

#include <cstdlib>
#include <cstring>

namespace {

// The order is part of the data: Gewaehlt returns the index of the checked button, which is stored
// as Bauteilart, and the Bauteilart constants index Arten directly. Moving an id would give stored
// components another kind.
constexpr int TypArtIds[10] = {IDC_BT_TYP_AUSSENWAND, IDC_BT_TYP_ABSEITENWAND, IDC_BT_TYP_STEILDACH, IDC_BT_TYP_FLACHDACH, IDC_BT_TYP_DECKE, IDC_BT_TYP_ERDBERUEHRT, IDC_BT_TYP_TRENNWAND_UNBEHEIZT, IDC_BT_TYP_GEBAEUDETRENNWAND, IDC_BT_TYP_AUSSENTUER, IDC_BT_TYP_BESONDERES};
// Likewise the index is the stored Deckenart.
constexpr int TypDeckenIds[5] = {IDC_BT_TYP_NACH_OBEN_AUSSENLUFT, IDC_BT_TYP_NACH_UNTEN_AUSSENLUFT, IDC_BT_TYP_UNTER_DACHRAUM, IDC_BT_TYP_NACH_OBEN_UNBEHEIZT, IDC_BT_TYP_NACH_UNTEN_UNBEHEIZT};
// Likewise the index is the stored Erdart.
constexpr int TypErdIds[4] = {IDC_BT_TYP_BODENPLATTE, IDC_BT_TYP_AUFGESTAENDERT, IDC_BT_TYP_KELLERWAND, IDC_BT_TYP_KELLERDECKE};
// A marker in the proposal tables, outside the range of 0 to 10 that the edit accepts, so
// VorschlagSchreiben can find it by plain comparison.
constexpr double HinterlueftetRse = -1; // 0.080 when rear-ventilated, else 0.040

bool TypAn(const TCheckBox* b) { return b->GetCheck() == BF_CHECKED; }
void TypZeigen(TCheckBox* b, bool an) { b->SetCheck(an ? BF_CHECKED : BF_UNCHECKED); }
// Clears as well as disables, so that WerteUebernehmen stores a flag as off once the kind no
// longer has it.
void TypAus(TCheckBox* b)
{
    b->SetCheck(BF_UNCHECKED);
    b->EnableWindow(false);
}

} // namespace

DEFINE_RESPONSE_TABLE1(TBauteilTypDialog, TProjektKleinDialog)
EV_COMMAND(IDC_BT_TYP_MASSNAHME, CmBaulicheMassnahme), EV_COMMAND(IDC_BT_TYP_HINTERLUEFTET, CmHinterlueftet), EV_COMMAND(IDC_BT_TYP_AUSSENWAND, EvBauteilTyp),
    EV_COMMAND(IDC_BT_TYP_ABSEITENWAND, EvBauteilTyp), EV_COMMAND(IDC_BT_TYP_STEILDACH, EvBauteilTyp), EV_COMMAND(IDC_BT_TYP_FLACHDACH, EvBauteilTyp),
    EV_COMMAND(IDC_BT_TYP_DECKE, EvBauteilTyp), EV_COMMAND(IDC_BT_TYP_ERDBERUEHRT, EvBauteilTyp), EV_COMMAND(IDC_BT_TYP_TRENNWAND_UNBEHEIZT, EvBauteilTyp),
    EV_COMMAND(IDC_BT_TYP_GEBAEUDETRENNWAND, EvBauteilTyp), EV_COMMAND(IDC_BT_TYP_AUSSENTUER, EvBauteilTyp), EV_COMMAND(IDC_BT_TYP_BESONDERES, EvBauteilTyp),
    EV_COMMAND(IDC_BT_TYP_NACH_OBEN_AUSSENLUFT, EvDeckenart), EV_COMMAND(IDC_BT_TYP_NACH_UNTEN_AUSSENLUFT, EvDeckenart), EV_COMMAND(IDC_BT_TYP_UNTER_DACHRAUM, EvDeckenart),
    EV_COMMAND(IDC_BT_TYP_NACH_OBEN_UNBEHEIZT, EvDeckenart), EV_COMMAND(IDC_BT_TYP_NACH_UNTEN_UNBEHEIZT, EvDeckenart), EV_COMMAND(IDC_BT_TYP_BODENPLATTE, EvErdreichart),
    EV_COMMAND(IDC_BT_TYP_AUFGESTAENDERT, EvErdreichart), EV_COMMAND(IDC_BT_TYP_KELLERWAND, EvErdreichart), EV_COMMAND(IDC_BT_TYP_KELLERDECKE, EvErdreichart),
    EV_COMMAND(IDC_BT_TYP_UMKEHRDACH, MindestwaermeschutzAktualisieren), EV_COMMAND(IDC_BT_TYP_RANDDAEMMUNG, MindestwaermeschutzAktualisieren),
    EV_COMMAND(IDC_BT_TYP_RAEUME_UEBER_10, MindestwaermeschutzAktualisieren), EV_COMMAND(IDC_BT_TYP_MINDEST_PRUEFEN, MindestwaermeschutzAktualisieren),
    EV_COMMAND(IDC_BT_TYP_RAHMENBAUART, MindestwaermeschutzAktualisieren), EV_COMMAND(IDC_BT_TYP_ROLLLADEN, MindestwaermeschutzAktualisieren),
    EV_COMMAND(IDC_BT_TYP_LEICHT, MindestwaermeschutzAktualisieren), END_RESPONSE_TABLE;

// Variante is kept only for a component with a number of 0 or more; for others it becomes null,
// and the methods below test just that pointer. Bauteil must be present by the time the window
// opens, as SetupWindow dereferences it.
TBauteilTypDialog::TBauteilTypDialog(TWindow* parent, const TResId& resId, TRBauteil* bauteil, TProjekt* variante,
                                     const char* hilfedatei)
    : TProjektKleinDialog(parent, resId, 1103), Bauteil(bauteil), Variante(bauteil && bauteil->Nummer >= 0 ? variante : nullptr),
      Hilfedatei(hilfedatei ? hilfedatei : "")
{
    for (int i = 0; i < 10; ++i) Arten[i] = new TRadioButton(this, TypArtIds[i]);
    for (int i = 0; i < 5; ++i) Decken[i] = new TRadioButton(this, TypDeckenIds[i]);
    for (int i = 0; i < 4; ++i) Erdreich[i] = new TRadioButton(this, TypErdIds[i]);
    Hinterlueftet = new TCheckBox(this, IDC_BT_TYP_HINTERLUEFTET);
    Dunkel = new TCheckBox(this, IDC_BT_TYP_DUNKEL);
    Umkehrdach = new TCheckBox(this, IDC_BT_TYP_UMKEHRDACH);
    Raeume10 = new TCheckBox(this, IDC_BT_TYP_RAEUME_UEBER_10);
    Randdaemmung = new TCheckBox(this, IDC_BT_TYP_RANDDAEMMUNG);
    Nachbar = new TCheckBox(this, IDC_BT_TYP_NACHBARBEBAUUNG);
    Pruefen = new TCheckBox(this, IDC_BT_TYP_MINDEST_PRUEFEN);
    Rahmen = new TCheckBox(this, IDC_BT_TYP_RAHMENBAUART);
    Rollladen = new TCheckBox(this, IDC_BT_TYP_ROLLLADEN);
    Leicht = new TCheckBox(this, IDC_BT_TYP_LEICHT);
    Ausnahme = new TCheckBox(this, IDC_BT_TYP_AUSNAHME);
    Rsi = new TEdit(this, IDC_BT_TYP_RSI, 10);
    Rsi->SetValidator(new TDoubleValidator(0, 10));
    Rse = new TEdit(this, IDC_BT_TYP_RSE, 10);
    Rse->SetValidator(new TDoubleValidator(0, 10));
    Beschreibung = new TEdit(this, IDC_BT_TYP_BESCHREIBUNG);
    RMin = new TStatic(this, IDC_BT_TYP_R_MIN);
    Massnahme = new TButton(this, IDC_BT_TYP_MASSNAHME);
}

// Gives Rsi, Rse and direction for a kind. Ceilings and parts touching the ground have tables of
// their own, which EvBauteilTyp asks instead; partitions get the inside value on both faces.
TBauteilTypDialog::TVorschlag TBauteilTypDialog::Vorschlag(int art)
{
    switch (art) {
    case BauteilartAussenwand: return {0.13, HinterlueftetRse, 2};
    case BauteilartAbseitenwand: return {0.13, 0.13, 2};
    case BauteilartSteildach: return {0.10, HinterlueftetRse, 2};
    case BauteilartFlachdach: return {0.10, HinterlueftetRse, 1};
    case BauteilartTrennwand:
    case BauteilartGebaeudetrennwand: return {0.13, 0.13, 2};
    default: return {0.13, 0.04, 2};
    }
}

// Ceilings to the outside air leave Rse to the ventilation flag; those to an attic or an unheated
// room take the same value on both faces. The default is the downward one to an unheated room.
TBauteilTypDialog::TVorschlag TBauteilTypDialog::DeckenVorschlag(int deckenart)
{
    switch (deckenart) {
    case DeckeNachObenAussenluft: return {0.10, HinterlueftetRse, 1};
    case DeckeNachUntenAussenluft: return {0.17, HinterlueftetRse, 0};
    case DeckeUnterDachraum:
    case DeckeNachObenUnbeheizt: return {0.10, 0.10, 1};
    default: return {0.17, 0.17, 0};
    }
}

// Floor slab and cellar wall lie against the ground and get no outer resistance, the raised floor
// gets 0.04. The default is the cellar ceiling, with 0.17 on both faces.
TBauteilTypDialog::TVorschlag TBauteilTypDialog::ErdVorschlag(int erdart)
{
    switch (erdart) {
    case ErdartBodenplatte: return {0.17, 0.0, 0};
    case ErdartAufgestaendert: return {0.17, 0.04, 0};
    case ErdartKellerwand: return {0.13, 0.0, 2};
    default: return {0.17, 0.17, 0};
    }
}

// Index of the first checked button among the first n, or -1 when none is checked. Callers use n
// to leave buttons out, as WerteUebernehmen does with the tenth kind.
int TBauteilTypDialog::Gewaehlt(const TRadioButton* const* knoepfe, int n) const
{
    for (int i = 0; i < n; ++i)
        if (knoepfe[i]->GetCheck() == BF_CHECKED) return i;
    return -1;
}

// Writes a proposal over whatever the two edits hold. For the marker, the check box and Rse both
// follow the flag stored in the component: 1 gives 0.080, 0 gives 0.040.
void TBauteilTypDialog::VorschlagSchreiben(const TVorschlag& v)
{
    Rsi->SetText(EditZahl("%4.3lf", v.Rsi).c_str());
    double rse = v.Rse;
    if (rse == HinterlueftetRse) {
        TypZeigen(Hinterlueftet, Bauteil->Hinterlueftet == 1);
        rse = Bauteil->Hinterlueftet ? 0.08 : 0.04;
    }
    Rse->SetText(EditZahl("%4.3lf", rse).c_str());
    // Stored at once, because no control shows the direction and WerteUebernehmen therefore cannot
    // pick it up later.
    Bauteil->Zusatzwert2 = static_cast<int16_t>(v.Richtung);
}

// Shows the stored values and makes no proposals, so resistances typed by hand survive reopening
// the dialog.
void TBauteilTypDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    TRBauteil& b = *Bauteil;
    for (auto* r : Arten) r->SetCheck(BF_UNCHECKED);
    for (auto* r : Decken) r->SetCheck(BF_UNCHECKED);
    for (auto* r : Erdreich) r->SetCheck(BF_UNCHECKED);
    // The tenth kind cannot be chosen by the user, but its button is still checked for a component
    // that has it.
    Arten[9]->ShowWindow(SW_HIDE);
    Hinterlueftet->SetCheck(BF_UNCHECKED);
    // Hidden, yet still in use: its check state carries the ventilation flag back in
    // WerteUebernehmen.
    Hinterlueftet->ShowWindow(SW_HIDE);
    // Must come before MassnahmeFreigeben and the tests below, which read the kind from the
    // buttons and not from the component.
    if (b.Bauteilart >= 0 && b.Bauteilart <= 9) Arten[b.Bauteilart]->SetCheck(BF_CHECKED);
    Rsi->SetText(zahlfeld::Text(b.Rsi, 3).c_str());
    Rse->SetText(zahlfeld::Text(b.Rse, 3).c_str());
    char text[32];
    // A negative RMin stands for no requirement and is shown as dashes.
    if (b.RMin < 0) RMin->SetText(" -- ");
    else {
        QVR_sprintf(text, "%4.3lf", b.RMin);
        RMin->SetText(text);
    }
    MassnahmeFreigeben();
    TWindow* ausnahmen = ChildWithId(201);
    if (!Variante) {
        TypZeigen(Hinterlueftet, b.Hinterlueftet == 1);
        if (ausnahmen) ausnahmen->EnableWindow(false);
        TypAus(Ausnahme);
    } else if (WelchesVerfahren(*Variante) == 1) {
        // The exception is open only for a variant whose procedure is 1. In the other branches the
        // box is cleared, and the next WerteUebernehmen stores the flag as off.
        TypZeigen(Ausnahme, b.AnforderungAlsErfuellt != 0);
    } else {
        if (ausnahmen) ausnahmen->EnableWindow(false);
        TypAus(Ausnahme);
    }
    HinterlueftetFreigeben();
    TypZeigen(Hinterlueftet, b.Hinterlueftet == 1);
    TypZeigen(Pruefen, b.MindestwaermeschutzPruefen == 1);
    TypZeigen(Rahmen, b.Rahmenbauart == 1);
    TypZeigen(Rollladen, b.RollladenkastenPruefen == 1);
    TypZeigen(Leicht, b.LeichtbauPruefen == 1);
    // Only disabled, not cleared: the stored flags stay visible and are kept.
    if (Variante && Variante->NormaleInnentemperatur) {
        Leicht->EnableWindow(false);
        Rollladen->EnableWindow(false);
    }
    const bool decke = Arten[BauteilartDecke]->GetCheck() == BF_CHECKED;
    for (auto* r : Decken) r->EnableWindow(decke);
    // A stored kind of ceiling outside 0 to 4 leaves the group without a choice.
    if (decke && b.Deckenart >= 0 && b.Deckenart < 5) Decken[b.Deckenart]->SetCheck(BF_CHECKED);
    Randdaemmung->SetCheck(BF_UNCHECKED);
    const bool erde = Arten[BauteilartErdberuehrt]->GetCheck() == BF_CHECKED;
    for (auto* r : Erdreich) r->EnableWindow(erde);
    if (erde && b.Erdart >= 0 && b.Erdart < 4) Erdreich[b.Erdart]->SetCheck(BF_CHECKED);
    if (erde && b.Erdart == ErdartBodenplatte) {
        Randdaemmung->EnableWindow(true);
        TypZeigen(Randdaemmung, b.BodenplatteOhneRMin != 0);
    } else {
        Randdaemmung->EnableWindow(false);
    }
    // Shows a stored flag only where the kind has it. A wall with Umkehrdach set shows the box
    // empty, and the next WerteUebernehmen stores it as off.
    const auto option = [](TCheckBox* box, bool an, bool wert) {
        box->EnableWindow(an);
        TypZeigen(box, an && wert);
    };
    option(Dunkel, b.Bauteilart == BauteilartSteildach || b.Bauteilart == BauteilartFlachdach, b.DunkleOberflaeche != 0);
    option(Umkehrdach, b.Bauteilart == BauteilartFlachdach, b.Umkehrdach != 0);
    option(Raeume10, b.Bauteilart == BauteilartTrennwand, b.Wohnungstrennung != 0);
    option(Nachbar, b.Bauteilart == BauteilartGebaeudetrennwand, b.GebaeudetrennwandRMin != 0);
    std::string kommentar;
    // The pieces are joined without separators, since WerteUebernehmen cuts the text at fixed
    // lengths and not at line ends. The length is bounded because a full piece need not end in a
    // zero.
    for (const TTextString* z : b.Kommentare) kommentar += std::string(z->Text, strnlen(z->Text, sizeof z->Text));
    Beschreibung->SetText(kommentar.c_str());
    // Filling the edit must not count as a change, or the comment lines would be rebuilt for
    // nothing.
    Beschreibung->ClearModify();
}

// Enables the button for building measures. It stays off for a wall to a neighbouring building.
// Without a variant it is on; with one, the building must be an existing one, with
// BestandMassnahme 0, or 1 while ErweiterungMin30m3 is not set.
void TBauteilTypDialog::MassnahmeFreigeben()
{
    bool an = false;
    if (Arten[BauteilartGebaeudetrennwand]->GetCheck() != BF_CHECKED) {
        if (!Variante) an = true;
        else if (Variante->Bestandsgebaeude == 1 && Variante->BestandMassnahme == 0) an = true;
        else if (Variante->Bestandsgebaeude == 1 && Variante->BestandMassnahme == 1 && !Variante->ErweiterungMin30m3)
            an = true;
    }
    Massnahme->EnableWindow(an);
}

// Enables the box first, because an earlier kind may have turned it off, then clears and disables
// it for kinds without rear ventilation. The ceiling indexes 2 to 4 are those to an attic or an
// unheated room.
void TBauteilTypDialog::HinterlueftetFreigeben()
{
    Hinterlueftet->EnableWindow(true);
    const bool decke = Arten[BauteilartDecke]->GetCheck() == BF_CHECKED;
    const int d = Gewaehlt(Decken.data(), 5);
    const bool aus = (decke && (d == 2 || d == 3 || d == 4)) || Arten[BauteilartTrennwand]->GetCheck() == BF_CHECKED ||
                     Arten[BauteilartGebaeudetrennwand]->GetCheck() == BF_CHECKED ||
                     Arten[BauteilartAussentuer]->GetCheck() == BF_CHECKED ||
                     Arten[BauteilartErdberuehrt]->GetCheck() == BF_CHECKED;
    if (aus) TypAus(Hinterlueftet);
}

// Replaces a typed Rse as well; the two texts are the values VorschlagSchreiben uses for the flag.
void TBauteilTypDialog::CmHinterlueftet() { Rse->SetText(TypAn(Hinterlueftet) ? "0.080" : "0.040"); }

// Rebuilds the dialog for a newly chosen kind. The order counts: the subgroups are set before the
// boxes that depend on them, and storing comes last, when the controls agree with each other.
void TBauteilTypDialog::EvBauteilTyp()
{
    TRBauteil& b = *Bauteil;
    // Emptied first, so that no resistance of the former kind remains if no proposal follows.
    Rsi->SetText("");
    Rse->SetText("");
    MassnahmeFreigeben();
    const int art = Gewaehlt(Arten.data(), 10);
    const bool dach = art == BauteilartSteildach || art == BauteilartFlachdach;
    if (!Variante) {
        // The climate values go straight into the component. Without a variant roofs get 20 and
        // other kinds 12, and ThetaAussenTau is left as it is.
        b.Klima.ThetaOberflaecheVerdunstung = dach ? 20.0 : 12.0;
    } else {
        b.Klima.ThetaOberflaecheVerdunstung = dach ? Variante->Wert19278 : Variante->Klima.ThetaOberflaecheVerdunstung;
        b.Klima.ThetaAussenTau = art == BauteilartErdberuehrt ? Variante->Klima.TemperaturZusatz2
                                 : art == BauteilartTrennwand ? Variante->Klima.TemperaturZusatz1
                                                              : Variante->Klima.ThetaAussenTau;
    }
    HinterlueftetFreigeben();
    for (auto* r : Decken) {
        r->SetCheck(BF_UNCHECKED);
        r->EnableWindow(art == BauteilartDecke);
    }
    for (auto* r : Erdreich) {
        r->SetCheck(BF_UNCHECKED);
        r->EnableWindow(art == BauteilartErdberuehrt);
    }
    if (art == BauteilartDecke) {
        // Takes up the kind stored last. WerteUebernehmen skips a group without a choice, so going
        // from ceiling 3 to a wall and back selects 3 again; an invalid number becomes 0.
        const int d = b.Deckenart >= 0 && b.Deckenart < 5 ? b.Deckenart : 0;
        Decken[d]->SetCheck(BF_CHECKED);
        VorschlagSchreiben(DeckenVorschlag(d));
    } else if (art == BauteilartErdberuehrt) {
        const int e = b.Erdart >= 0 && b.Erdart < 4 ? b.Erdart : 0;
        Erdreich[e]->SetCheck(BF_CHECKED);
        VorschlagSchreiben(ErdVorschlag(e));
    } else if (art >= 0) {
        VorschlagSchreiben(Vorschlag(art));
    }
    // Enabling leaves the check state alone, while a box that does not fit is cleared too.
    const auto frei = [](TCheckBox* box, bool an) {
        if (an) box->EnableWindow(true);
        else TypAus(box);
    };
    frei(Dunkel, dach);
    frei(Umkehrdach, art == BauteilartFlachdach);
    frei(Raeume10, art == BauteilartTrennwand);
    frei(Nachbar, art == BauteilartGebaeudetrennwand);
    // Reads the ground group, which has just been set above.
    frei(Randdaemmung, art == BauteilartErdberuehrt && Gewaehlt(Erdreich.data(), 4) == ErdartBodenplatte);
    MindestwaermeschutzAktualisieren();
}

// The ventilation box comes first, since a ceiling to an unheated room has to lose it; then the
// proposal for the new kind replaces both resistances.
void TBauteilTypDialog::EvDeckenart()
{
    HinterlueftetFreigeben();
    Rsi->SetText("");
    Rse->SetText("");
    const int d = Gewaehlt(Decken.data(), 5);
    if (d >= 0) VorschlagSchreiben(DeckenVorschlag(d));
    MindestwaermeschutzAktualisieren();
}

void TBauteilTypDialog::EvErdreichart()
{
    HinterlueftetFreigeben();
    Rsi->SetText("");
    Rse->SetText("");
    const int e = Gewaehlt(Erdreich.data(), 4);
    if (e >= 0) VorschlagSchreiben(ErdVorschlag(e));
    // Edge insulation is offered for the floor slab alone; for other kinds it is cleared, so that
    // it is not stored.
    if (e == ErdartBodenplatte) Randdaemmung->EnableWindow(true);
    else TypAus(Randdaemmung);
    MindestwaermeschutzAktualisieren();
}

// Copies the controls into the component. It runs after almost any choice and again on OK, so
// repeating it must change nothing further.
void TBauteilTypDialog::WerteUebernehmen()
{
    TRBauteil& b = *Bauteil;
    // Only nine buttons are asked, so a component of the tenth kind keeps its number. A group
    // without a choice leaves the stored value in place.
    if (const int art = Gewaehlt(Arten.data(), 9); art >= 0) b.Bauteilart = static_cast<int16_t>(art);
    if (const int d = Gewaehlt(Decken.data(), 5); d >= 0) b.Deckenart = static_cast<int16_t>(d);
    if (const int e = Gewaehlt(Erdreich.data(), 4); e >= 0) b.Erdart = static_cast<int16_t>(e);
    b.DunkleOberflaeche = TypAn(Dunkel);
    b.Umkehrdach = TypAn(Umkehrdach);
    // Some boxes go by another name than their field: Randdaemmung is BodenplatteOhneRMin,
    // Raeume10 is Wohnungstrennung. SetupWindow uses the same pairs.
    b.BodenplatteOhneRMin = TypAn(Randdaemmung);
    b.Wohnungstrennung = TypAn(Raeume10);
    b.MindestwaermeschutzPruefen = TypAn(Pruefen);
    b.Rahmenbauart = TypAn(Rahmen);
    b.RollladenkastenPruefen = TypAn(Rollladen);
    b.LeichtbauPruefen = TypAn(Leicht);
    b.Hinterlueftet = TypAn(Hinterlueftet);
    b.GebaeudetrennwandRMin = TypAn(Nachbar);
    b.AnforderungAlsErfuellt = TypAn(Ausnahme);
    // A resistance left as it was shown is the stored one, bit for bit.
    b.Rsi = zahlfeld::ZurueckAusEdit(Rsi->GetCaption().substr(0, 29).c_str(), b.Rsi, 3);
    b.Rse = zahlfeld::ZurueckAusEdit(Rse->GetCaption().substr(0, 29).c_str(), b.Rse, 3);
    if (Beschreibung->IsModified()) {
        // Lines of 127 characters, the last one shorter, numbered from 0.
        const std::string text = Beschreibung->GetCaption();
        b.Kommentare.Flush(Delete);
        int16_t nummer = 0;
        // A text of 300 characters becomes pieces of 127, 127 and 46 with the numbers 0, 1 and 2;
        // an empty text leaves no piece.
        for (size_t p = 0; p < text.size(); p += 127, ++nummer)
            b.Kommentare.AddNachGleichen(new TTextString(nummer, text.substr(p, 127).c_str()));
        // Keeps the following calls from rebuilding the same lines.
        Beschreibung->ClearModify();
    }
}

// The component computes from its own fields, so the controls must be stored before EnEV runs; the
// result is then read from RMin. Without a variant, zeros and true take the place of its settings.
void TBauteilTypDialog::MindestwaermeschutzAktualisieren()
{
    WerteUebernehmen();
    if (!Variante) Bauteil->EnEV(0, 0, true);
    else Bauteil->EnEV(WelcherNachweisEnEV(*Variante), WelchesVerfahren(*Variante), Variante->NormaleInnentemperatur != 0);
    char text[32] = " -- ";
    if (Bauteil->RMin >= 0) QVR_sprintf(text, "%4.3lf", Bauteil->RMin);
    RMin->SetText(text);
}

// Stores once more, because typed resistances, the description and boxes such as Dunkel, Nachbar
// and Ausnahme have no handler that stores them.
void TBauteilTypDialog::CmOk()
{
    WerteUebernehmen();
    TProjektKleinDialog::CmOk();
}

// Only a ceiling passes on its subgroup; other kinds give -1 in its place.
int TBauteilTypDialog::Gruppencode() const
{
    const int art = Gewaehlt(Arten.data(), 10);
    return bauteilanzeige::Massnahmencode(art, art == BauteilartDecke ? Gewaehlt(Decken.data(), 5) : -1);
}

// Hands the measures to the guided dialog in a copy and writes them back only if it reports
// success, so a cancel leaves the component as it was.
void TBauteilTypDialog::CmBaulicheMassnahme()
{
    TRBauteil& b = *Bauteil;
    TBauteilAnforderungDaten daten;
    std::memcpy(daten.Massnahmen, b.Aenderungen, sizeof daten.Massnahmen);
    std::memset(daten.FensterMassnahmen, 0, sizeof daten.FensterMassnahmen);
    daten.FensterWert1 = 0;
    daten.FensterWert2 = 0;
    // Entry 26 travels in a field of its own and is put back separately below.
    daten.Aussentuer = b.Aenderungen[26];
    // A local copy, because the call takes a writable character pointer.
    std::string hilfe = Hilfedatei;
    if (!StartBauteilAenderung(&daten, Gruppencode(), hilfe.data(), reinterpret_cast<void*>(GetHandle()))) return;
    std::memcpy(b.Aenderungen, daten.Massnahmen, sizeof daten.Massnahmen);
    b.Aenderungen[26] = daten.Aussentuer;
}
