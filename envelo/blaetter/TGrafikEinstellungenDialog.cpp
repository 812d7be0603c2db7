/*
 * Lets the user change five curve colours and pens on working arrays, while the settings object
 * stays as read until the page is saved. Values go from Werte through WerteAnzeigen into Farben
 * and Stifte; the change handlers alter the entry at Auswahl and repaint the sample, and SaveData
 * puts the five entries back into Werte. The list texts, both arrays and the calls in SaveData
 * share one order of curves, so a moved or added curve has to change in all of them.
 */
#include "blaetter/TGrafikEinstellungenDialog.h"

#include "blaetter/EinstellungenIds.h"

#include "owl/ColorComboBox.h"
#include "owl/Controls.h"
#include "owl/GrafikODButton.h"
#include "owl/LinesComboBox.h"

namespace {

// Windows-1252, in the order of the working values.
constexpr const char* KurvenTexte[TGrafikEinstellungenDialog::Kurven] = {
    " Dampfdruck ", " S\xE4ttigungsdruck/Temperatur ", " Temperatur Winter ",
    " Temperatur Sommer, helle Oberfl\xE4" "che ", " Temperatur Sommer, dunkle Oberfl\xE4" "che "};

// Reduces a pen to the style and width by which the line list is searched. The colour is left out
// because the curve's colour is kept in Farben.
TLinienArt AlsLinie(const LOGPEN& stift)
{
    TLinienArt l;
    l.Stil = static_cast<int32_t>(stift.lopnStyle);
    l.Breite = stift.lopnWidth.x;
    return l;
}

} // namespace

DEFINE_RESPONSE_TABLE1(TGrafikEinstellungenDialog, TEinstellungenProperty)
    EV_LBN_SELCHANGE(IDC_AUSWAHL, CmAuswahl),
    EV_CBN_SELCHANGE(IDC_FARBE, CmFarbe),
    EV_CBN_SELCHANGE(IDC_STIFT, CmLinie),
END_RESPONSE_TABLE;

TGrafikEinstellungenDialog::TGrafikEinstellungenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand)
    : TEinstellungenProperty(resourceId, keinProjekt, zustand)
{
    Liste = new TListBox(this, IDC_AUSWAHL);
    Farbwahl = new TColorComboBox(this, IDC_FARBE, 16, TColorComboBox::MaxFarben);
    Linienwahl = new TLinesComboBox(this, IDC_STIFT, 16, TLinesComboBox::MaxLinien);
    Vorschau = new TGrafikODButton(this, IDC_VORSCHAU);
    Lesen(Werte, false);
}

TGrafikEinstellungenDialog::~TGrafikEinstellungenDialog() = default;

void TGrafikEinstellungenDialog::SetupWindow()
{
    TPropertyPage::SetupWindow();
    Vorschau->Hintergrund = RGB(255, 255, 255);
    Liste->ClearList();
    for (const char* k : KurvenTexte) Liste->AddString(k);
    Farbwahl->ClearList();
    // The texts are blank: a row is known by its index alone, which CmFarbe turns back into a
    // colour through GetFarbe.
    for (int i = 0; i < Farbwahl->GetItemCount(); ++i) Farbwahl->AddString(" ");
    Linienwahl->ClearList();
    for (int i = 0; i < Linienwahl->GetItemCount(); ++i) Linienwahl->AddString(" ");
    WerteAnzeigen();
    Auswahl = 0;
    Liste->SetSelIndex(0);
    Vorschau->Modus = TGrafikODButton::ModusLinie;
}

void TGrafikEinstellungenDialog::WerteAnzeigen()
{
    const TBtGrafikGroessen& w = Werte;
    const TColor farben[Kurven] = {w.DampfFarbe, w.SaettigungFarbe, w.TemperaturWFarbe, w.TemperaturSHOFarbe,
                                   w.TemperaturSDOFarbe};
    const LOGPEN stifte[Kurven] = {w.DampfLogPen, w.SaettigungLogPen, w.TemperaturWLogPen, w.TemperaturSHOLogPen,
                                   w.TemperaturSDOLogPen};
    for (int i = 0; i < Kurven; ++i) {
        Farben[i] = farben[i];
        Stifte[i] = stifte[i];
    }
    Vorschau->Hintergrund = RGB(255, 255, 255);
    // KurveZeigen shows the curve at Auswahl, so the index is 0 just for that call. With curve 3
    // selected, the controls show curve 0 afterwards while Auswahl is 3 again, which is why
    // StandardLesen calls KurveZeigen once more.
    const int vorher = Auswahl;
    Auswahl = 0;
    KurveZeigen();
    Auswahl = vorher;
}

void TGrafikEinstellungenDialog::KurveZeigen()
{
    Farbwahl->SetSelIndex(Farbwahl->FindeFarbe(Farben[Auswahl]));
    Linienwahl->SetSelIndex(Linienwahl->FindeLinie(AlsLinie(Stifte[Auswahl])));
    Vorschau->StiftFarbe = Farben[Auswahl];
    Vorschau->Stift = Stifte[Auswahl];
    Vorschau->Invalidate();
}

void TGrafikEinstellungenDialog::StandardLesen()
{
    Lesen(Werte, true);
    // Without a window there are no controls to fill; SetupWindow later shows the values just
    // read.
    if (!GetHandle()) return;
    WerteAnzeigen();
    KurveZeigen();
}

void TGrafikEinstellungenDialog::CmAuswahl()
{
    const int i = Liste->GetSelIndex();
    // Keeps Auswahl a valid index into Farben and Stifte; an empty selection gives a negative
    // index.
    if (i < 0 || i >= Kurven) return;
    Auswahl = i;
    KurveZeigen();
}

void TGrafikEinstellungenDialog::CmFarbe()
{
    const int i = Farbwahl->GetSelIndex();
    if (i < 0) return;
    Farben[Auswahl] = Farbwahl->GetFarbe(i);
    Vorschau->StiftFarbe = Farben[Auswahl];
    Vorschau->Invalidate();
}

void TGrafikEinstellungenDialog::CmLinie()
{
    const int i = Linienwahl->GetSelIndex();
    if (i < 0) return;
    TLinienArt l;
    Linienwahl->GetLinie(l, i);
    // The rest of the LOGPEN stays as it was, its colour member included.
    Stifte[Auswahl].lopnStyle = static_cast<uint32_t>(l.Stil);
    Stifte[Auswahl].lopnWidth.x = l.Breite;
    Vorschau->Stift = Stifte[Auswahl];
    Vorschau->Invalidate();
}

int TGrafikEinstellungenDialog::SaveData()
{
    // The setter takes the width before the style, the reverse of their order in LOGPEN. Both are
    // unsigned, so the compiler would not notice a swap.
    const auto stift = [&](int i, void (TBtGrafikGroessen::*farbe)(const TColor&),
                           void (TBtGrafikGroessen::*setzen)(unsigned, unsigned)) {
        (Werte.*farbe)(TColor(Farben[i]));
        (Werte.*setzen)(static_cast<unsigned>(Stifte[i].lopnWidth.x), Stifte[i].lopnStyle);
    };
    stift(0, &TBtGrafikGroessen::SetDampfColor, &TBtGrafikGroessen::SetDampfPen);
    stift(1, &TBtGrafikGroessen::SetSaettigungColor, &TBtGrafikGroessen::SetSaettigungPen);
    stift(2, &TBtGrafikGroessen::SetTemperaturWColor, &TBtGrafikGroessen::SetTemperaturWPen);
    stift(3, &TBtGrafikGroessen::SetTemperaturSHOColor, &TBtGrafikGroessen::SetTemperaturSHOPen);
    stift(4, &TBtGrafikGroessen::SetTemperaturSDOColor, &TBtGrafikGroessen::SetTemperaturSDOPen);
    WerteSpeichern(Werte);
    return 1;
}
