/*
 * Moves the sheet settings between the stored object Werte and the controls through a working
 * copy, Arbeit. Reading fills Werte, ArbeitUebernehmen copies it into Arbeit and turns the margins
 * into centimetres in the spin edits, and WerteAnzeigen puts both on screen. While the page is
 * open the check box handlers change Arbeit alone, so Werte keeps the last read or saved state
 * until SaveData gathers everything and stores it. Some boxes depend on others: switching a
 * leading box also sets, enables or disables its dependents.
 */
#include "blaetter/TSeiteEinrichtenDialog.h"

#include "blaetter/EinstellungenIds.h"
#include "blaetter/TDatenWindow.h"

#include "owl/Controls.h"
#include "owl/DoubleSpinEdit.h"
#include "toolbelt/TDoubleValidator.h"

#include <cmath>

namespace {

// Each id ties a control object to its control in the dialog resource and to its response table
// entry, so the constructor and the table have to use the same name.
enum : int {
    IdOben = IDC_RAND_OBEN,
    IdUnten = IDC_RAND_UNTEN,
    IdLinks = IDC_RAND_LINKS,
    IdRechts = IDC_RAND_RECHTS,
    IdEingabefelder = IDC_EINGABEFELDER,
    IdUmrandung = IDC_SEITENUMRANDUNG,
    IdGlaserformeln = IDC_GLASERFORMELN,
    IdGlasergrafik = IDC_GLASERGRAFIK,
    IdTemperaturgrafik = IDC_TEMPERATURGRAFIK,
    IdKopfzeile = IDC_KOPFZEILE,
    IdFusszeile = IDC_FUSSZEILE,
    IdSchichtgrafik = 121,
    IdFeuchteDaten = 101,
};

TDoubleSpinEdit* Rand(TWindow* seite, int id)
{
    auto* s = new TDoubleSpinEdit(seite, id, 10);
    s->SetValidator(new TDoubleValidator(0, 99.99));
    s->SmallStep = 0.1;
    s->LargeStep = 1.0;
    s->Minimum = 0;
    s->Maximum = 200;
    return s;
}

// Only a stored 1 counts as on; 0 and any other number show an empty box.
void Zeigen(TCheckBox* box, int32_t wert) { box->SetCheck(wert == 1 ? BF_CHECKED : BF_UNCHECKED); }

// The reverse of Zeigen: whatever is not plainly checked gives 0, so Arbeit receives only 0 or 1
// from a box.
int32_t Wert(const TCheckBox* box) { return box->GetCheck() == BF_CHECKED ? 1 : 0; }

} // namespace

// Boxes with dependents have a handler of their own, while the six that switch nothing else share
// CmEinfach. A new box needs an entry here, or its clicks never reach Arbeit.
DEFINE_RESPONSE_TABLE1(TSeiteEinrichtenDialog, TEinstellungenProperty)
    EV_COMMAND(IdSchichtgrafik, CmSchichtgrafik),
    EV_COMMAND(IdGlasergrafik, CmGlasergrafik),
    EV_COMMAND(IdFeuchteDaten, CmFeuchteDaten),
    EV_COMMAND(IdUmrandung, CmEinfach),
    EV_COMMAND(IdKopfzeile, CmEinfach),
    EV_COMMAND(IdFusszeile, CmEinfach),
    EV_COMMAND(IdTemperaturgrafik, CmEinfach),
    EV_COMMAND(IdGlaserformeln, CmEinfach),
    EV_COMMAND(IdEingabefelder, CmEinfach),
    EV_EN_CHANGE(IdOben, CmRand),
    EV_EN_CHANGE(IdUnten, CmRand),
    EV_EN_CHANGE(IdLinks, CmRand),
    EV_EN_CHANGE(IdRechts, CmRand),
END_RESPONSE_TABLE;

TSeiteEinrichtenDialog::TSeiteEinrichtenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand)
    : TEinstellungenProperty(resourceId, keinProjekt, zustand)
{
    Oben = Rand(this, IdOben);
    Unten = Rand(this, IdUnten);
    Links = Rand(this, IdLinks);
    Rechts = Rand(this, IdRechts);
    Umrandung = new TCheckBox(this, IdUmrandung);
    Kopfzeile = new TCheckBox(this, IdKopfzeile);
    Fusszeile = new TCheckBox(this, IdFusszeile);
    Schichtgrafik = new TCheckBox(this, IdSchichtgrafik);
    Temperaturgrafik = new TCheckBox(this, IdTemperaturgrafik);
    FeuchteDaten = new TCheckBox(this, IdFeuchteDaten);
    Glasergrafik = new TCheckBox(this, IdGlasergrafik);
    Glaserformeln = new TCheckBox(this, IdGlaserformeln);
    Eingabefelder = new TCheckBox(this, IdEingabefelder);
    // The controls must exist by now, because ArbeitUebernehmen writes the margins straight into
    // the spin edits.
    Lesen(Werte, false);
    ArbeitUebernehmen();
}

TSeiteEinrichtenDialog::~TSeiteEinrichtenDialog() = default;

// Truncating instead would let a margin creep down. At 0.03 cm per unit, 1 cm is 33.33 units and
// is stored as 33; shown again as 0.99 cm, it may divide to just under 33, which still rounds to
// 33.
int32_t TSeiteEinrichtenDialog::Einheiten(double zentimeter, double zentimeterProEinheit)
{
    return static_cast<int32_t>(std::lround(zentimeter / zentimeterProEinheit));
}

// Vertical margins use the Y factor and horizontal ones the X factor; SaveData has to divide by
// the same pairs. Only the Value members change here, the visible text follows in WerteAnzeigen.
void TSeiteEinrichtenDialog::ArbeitUebernehmen()
{
    Arbeit = Werte;
    Oben->Value = Werte.Oben * ZentimeterProEinheitY;
    Unten->Value = Werte.Unten * ZentimeterProEinheitY;
    Links->Value = Werte.Links * ZentimeterProEinheitX;
    Rechts->Value = Werte.Rechts * ZentimeterProEinheitX;
}

void TSeiteEinrichtenDialog::StandardLesen()
{
    Lesen(Werte, true);
    ArbeitUebernehmen();
    // Without a window there is nothing to draw on yet; the new values wait in Arbeit and the spin
    // edits.
    if (GetHandle()) WerteAnzeigen();
}

void TSeiteEinrichtenDialog::WerteAnzeigen()
{
    for (TDoubleSpinEdit* s : {Oben, Unten, Links, Rechts}) s->SetValue(s->Value);
    Zeigen(Umrandung, Arbeit.Seitenumrandung);
    Zeigen(Kopfzeile, Arbeit.Kopfzeile);
    Zeigen(Fusszeile, Arbeit.Fusszeile);
    Zeigen(Schichtgrafik, Arbeit.Schichtgrafik);
    const bool schicht = Arbeit.Schichtgrafik == 1;
    for (TCheckBox* b : {Temperaturgrafik, Glasergrafik, Glaserformeln}) b->EnableWindow(schicht);
    // Parts of a layer graphic that is switched off are cleared in Arbeit before their boxes are
    // drawn, so a leftover stored 1 is neither shown nor saved.
    if (!schicht) Arbeit.Temperaturgrafik = Arbeit.Glasergrafik = Arbeit.Glaserformeln = 0;
    Zeigen(Glasergrafik, Arbeit.Glasergrafik);
    Zeigen(Temperaturgrafik, Arbeit.Temperaturgrafik);
    Zeigen(Eingabefelder, Arbeit.Eingabefelder);
    Zeigen(Glaserformeln, Arbeit.Glaserformeln);
    Zeigen(FeuchteDaten, Arbeit.FeuchteDaten);
    const bool feuchte = Arbeit.FeuchteDaten == 1;
    Glasergrafik->EnableWindow(feuchte);
    Glaserformeln->EnableWindow(feuchte);
    if (!feuchte) {
        Glasergrafik->Uncheck();
        Glaserformeln->Uncheck();
    }
}

// All three dependents follow the box in both directions: switching it on also checks them,
// whatever they were before.
void TSeiteEinrichtenDialog::CmSchichtgrafik()
{
    const int32_t an = Wert(Schichtgrafik);
    Arbeit.Schichtgrafik = Arbeit.Temperaturgrafik = Arbeit.Glasergrafik = Arbeit.Glaserformeln = an;
    for (TCheckBox* b : {Temperaturgrafik, Glasergrafik, Glaserformeln}) {
        Zeigen(b, an);
        b->EnableWindow(an == 1);
    }
}

// Glaserformeln hangs on this box, which itself hangs on Schichtgrafik and FeuchteDaten; the
// change is passed down only, never up.
void TSeiteEinrichtenDialog::CmGlasergrafik()
{
    const int32_t an = Wert(Glasergrafik);
    Arbeit.Glasergrafik = Arbeit.Glaserformeln = an;
    Zeigen(Glaserformeln, an);
    Glaserformeln->EnableWindow(an == 1);
}

void TSeiteEinrichtenDialog::CmFeuchteDaten()
{
    const int32_t an = Wert(FeuchteDaten);
    Arbeit.FeuchteDaten = Arbeit.Glasergrafik = Arbeit.Glaserformeln = an;
    for (TCheckBox* b : {Glasergrafik, Glaserformeln}) {
        Zeigen(b, an);
        b->EnableWindow(an == 1);
    }
}

// Reads all six boxes again whichever one was clicked, which does no harm because Arbeit already
// matches the others. The three leading boxes are left out, as their handlers keep their values.
void TSeiteEinrichtenDialog::CmEinfach()
{
    Arbeit.Seitenumrandung = Wert(Umrandung);
    Arbeit.Kopfzeile = Wert(Kopfzeile);
    Arbeit.Fusszeile = Wert(Fusszeile);
    Arbeit.Temperaturgrafik = Wert(Temperaturgrafik);
    Arbeit.Glaserformeln = Wert(Glaserformeln);
    Arbeit.Eingabefelder = Wert(Eingabefelder);
}

// Only a margin the user typed is read back: the shown text has one decimal, the value more.
void TSeiteEinrichtenDialog::CmRand()
{
    for (TDoubleSpinEdit* s : {Oben, Unten, Links, Rechts})
        if (s->IsModified()) ZahlUebernehmen(*s);
}

int TSeiteEinrichtenDialog::SaveData()
{
    // The copy comes first because it also brings the old margins from Arbeit, which the next four
    // lines replace with those in the spin edits.
    Werte = Arbeit;
    Werte.Oben = Einheiten(Oben->GetValue(), ZentimeterProEinheitY);
    Werte.Unten = Einheiten(Unten->GetValue(), ZentimeterProEinheitY);
    Werte.Links = Einheiten(Links->GetValue(), ZentimeterProEinheitX);
    Werte.Rechts = Einheiten(Rechts->GetValue(), ZentimeterProEinheitX);
    WerteSpeichern(Werte);
    return 1;
}
