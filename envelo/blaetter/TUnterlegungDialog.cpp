/*
 * Lets the user give each of four shaded areas a colour from a colour box. One index, 0 to 3,
 * links the names in Bereiche, the list rows, the working colours and the stored colours, so their
 * orders must match. WerteAnzeigen loads the working colours, the two handlers select an area and
 * recolour it, and SaveData writes all four back.
 */
#include "blaetter/TUnterlegungDialog.h"

#include "blaetter/EinstellungenIds.h"

#include "owl/ColorComboBox.h"
#include "owl/Controls.h"
#include "owl/TextODButton.h"

namespace {

// Windows-1252, in the order of the colours.
constexpr const char* Bereiche[4] = {" Titelseite ", " Projekt-/Bauteil: K\xF6pfe ", " Tabellen-/Grafik: K\xF6pfe",
                                     " Text, Anforderungen etc. "};

} // namespace

DEFINE_RESPONSE_TABLE1(TUnterlegungDialog, TEinstellungenProperty)
    EV_LBN_SELCHANGE(IDC_AUSWAHL, CmAuswahl),
    EV_CBN_SELCHANGE(IDC_FARBE, CmFarbe),
END_RESPONSE_TABLE;

TUnterlegungDialog::TUnterlegungDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand)
    : TEinstellungenProperty(resourceId, keinProjekt, zustand)
{
    Liste = new TListBox(this, IDC_AUSWAHL);
    Farbwahl = new TColorComboBox(this, IDC_FARBE, 16, TColorComboBox::MaxFarben);
    Vorschau = new TTextODButton(this, IDC_VORSCHAU);
    // Only Werte is filled here; the working colours follow in WerteAnzeigen, which therefore has
    // to run before SaveData.
    Lesen(Werte, false);
}

TUnterlegungDialog::~TUnterlegungDialog() = default;

void TUnterlegungDialog::Zeigen(const TColor& farbe)
{
    Vorschau->Hintergrund = farbe;
    Vorschau->Invalidate();
}

void TUnterlegungDialog::WerteAnzeigen()
{
    Liste->ClearList();
    for (const char* b : Bereiche) Liste->AddString(b);
    Farbwahl->ClearList();
    for (int i = 0; i < Farbwahl->GetItemCount(); ++i) Farbwahl->AddString("");
    for (int i = 0; i < 4; ++i) Farben[i] = Werte.Farben[i];
    Zeigen(Farben[0]);
    // Selecting by program sends no message, so list, colour box, preview and Auswahl are each set
    // by hand to the first area.
    Farbwahl->SetSelIndex(Farbwahl->FindeFarbe(Farben[0]));
    Auswahl = 0;
    Liste->SetSelIndex(0);
}

void TUnterlegungDialog::StandardLesen()
{
    Lesen(Werte, true);
    // Without a window only Werte takes the standard colours.
    if (!GetHandle()) return;
    WerteAnzeigen();
    // Back on the first area, which takes the box's colour (its first when the restored one is not offered).
    Farben[0] = TColor(Farbwahl->GetFarbe(Farbwahl->GetSelIndex()));
    Zeigen(Farben[0]);
}

void TUnterlegungDialog::CmAuswahl()
{
    const int i = Liste->GetSelIndex();
    if (i < 0 || i >= 4) return;
    Auswahl = i;
    // This does not trigger CmFarbe, so merely looking at an area leaves its colour unchanged,
    // even one the box does not offer.
    Farbwahl->SetSelIndex(Farbwahl->FindeFarbe(Farben[i]));
    Zeigen(Farben[i]);
}

void TUnterlegungDialog::CmFarbe()
{
    const int i = Farbwahl->GetSelIndex();
    // With nothing selected in the box the area keeps its colour.
    if (i < 0) return;
    Farben[Auswahl] = TColor(Farbwahl->GetFarbe(i));
    Zeigen(Farben[Auswahl]);
}

int TUnterlegungDialog::SaveData()
{
    for (int i = 0; i < 4; ++i) Werte.Farben[i] = Farben[i];
    WerteSpeichern(Werte);
    return 1;
}
