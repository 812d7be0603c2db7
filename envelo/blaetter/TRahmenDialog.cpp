/*
 * Edits the kind, colour and pen width of a frame beside a live sample. Kind and colour have
 * working copies in Rahmenart and Farbe, while the width lives in the spin edit itself. The change
 * handlers pass each new value to the sample, and SaveData gathers all three into Werte and stores
 * them.
 */
#include "blaetter/TRahmenDialog.h"

#include "blaetter/EinstellungenIds.h"

#include "owl/ColorComboBox.h"
#include "owl/Controls.h"
#include "owl/GrafikODButton.h"
#include "toolbelt/TQVRIntValidator.h"

namespace {

constexpr int KleinsteDicke = 1, GroessteDicke = 8; // [page units]
constexpr const char* Arten[4] = {" Rahmen 1 ", " Rahmen 2 ", " Rahmen 3 ", " Rahmen 4 "};

} // namespace

DEFINE_RESPONSE_TABLE1(TRahmenDialog, TEinstellungenProperty)
    EV_CBN_SELCHANGE(IDC_RAHMENART, CmArt),
    EV_CBN_SELCHANGE(IDC_RAHMENFARBE, CmFarbe),
    EV_EN_CHANGE(IDC_STIFTDICKE, CmStiftdicke),
END_RESPONSE_TABLE;

TRahmenDialog::TRahmenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand)
    : TEinstellungenProperty(resourceId, keinProjekt, zustand)
{
    Arten = new TComboBox(this, IDC_RAHMENART);
    Stiftdicke = new TSpinEdit(this, IDC_STIFTDICKE, 10);
    // The validator and the spin limits below use the same bounds, 1 to 8, and have to change
    // together.
    Stiftdicke->SetValidator(new TQVRIntValidator(KleinsteDicke, GroessteDicke));
    Stiftdicke->SmallStep = 1;
    Stiftdicke->LargeStep = 2;
    Stiftdicke->Minimum = KleinsteDicke;
    Stiftdicke->Maximum = GroessteDicke;
    Farbwahl = new TColorComboBox(this, IDC_RAHMENFARBE, 16, TColorComboBox::MaxFarben);
    Vorschau = new TGrafikODButton(this, IDC_RAHMENVORSCHAU);
    Lesen(Werte, false);
    ArbeitUebernehmen();
}

TRahmenDialog::~TRahmenDialog() = default;

void TRahmenDialog::ArbeitUebernehmen()
{
    Rahmenart = Werte.Rahmenart;
    Farbe = Werte.Farbe;
    Stiftdicke->Value = Werte.Stiftdicke;
}

void TRahmenDialog::SetupWindow()
{
    TPropertyPage::SetupWindow();
    Arten->ClearList();
    // The qualified name is the text table above; plain Arten would be the combo box member.
    for (const char* a : ::Arten) Arten->AddString(a);
    WerteAnzeigen();
    // WerteAnzeigen has only marked the sample for repainting, so what is set from here on still
    // counts for its first paint.
    Vorschau->Modus = TGrafikODButton::ModusRahmen;
    Vorschau->Rahmenart = Rahmenart;
    Vorschau->Stift.lopnWidth.x = Stiftdicke->GetValue();
    Vorschau->Stift.lopnStyle = PS_DASH;
    Vorschau->Hintergrund = RGB(255, 255, 255);
}

void TRahmenDialog::WerteAnzeigen()
{
    Stiftdicke->SetValue(Stiftdicke->Value);
    Farbwahl->SetSelIndex(Farbwahl->FindeFarbe(Farbe));
    Arten->SetSelIndex(Rahmenart);
    Vorschau->StiftFarbe = Farbe;
    Vorschau->Invalidate();
}

void TRahmenDialog::StandardLesen()
{
    Lesen(Werte, true);
    ArbeitUebernehmen();
    if (!GetHandle()) return;
    WerteAnzeigen();
    // Selecting a list entry by program sends no CBN_SELCHANGE, and WerteAnzeigen does not pass
    // the kind to the sample, so the handler is called directly.
    CmArt();
}

void TRahmenDialog::CmArt()
{
    const int i = Arten->GetSelIndex();
    // No selection: the former kind stays.
    if (i < 0) return;
    Rahmenart = i;
    Vorschau->Rahmenart = i;
    Vorschau->Invalidate();
}

void TRahmenDialog::CmFarbe()
{
    const int i = Farbwahl->GetSelIndex();
    if (i < 0) return;
    Farbe = TColor(Farbwahl->GetFarbe(i));
    Vorschau->StiftFarbe = Farbe;
    Vorschau->Invalidate();
}

void TRahmenDialog::CmStiftdicke()
{
    // The notification can also come from SetValue, so the modified flag decides whether
    // ZahlUebernehmen runs; the sample follows either way.
    if (Stiftdicke->IsModified()) ZahlUebernehmen(*Stiftdicke);
    Vorschau->Stift.lopnWidth.x = Stiftdicke->GetValue();
    Vorschau->Invalidate();
}

int TRahmenDialog::SaveData()
{
    Werte.Stiftdicke = Stiftdicke->GetValue();
    Werte.Farbe = Farbe;
    Werte.Rahmenart = Rahmenart;
    WerteSpeichern(Werte);
    return 1;
}
