/*
 * Edits the two separators and the exponent limit of the number format and keeps a sample number
 * in step with them. The separators live in Tausender and Dezimal as single characters, while the
 * exponent lives in its spin edit. The stored limit is a power such as 10000, but the page shows
 * its exponent, so Exponent and Grenze convert on the way in and out. SaveData puts all three back
 * into Werte.
 */
#include "blaetter/TZahlenFormatDialog.h"

#include "blaetter/EinstellungenIds.h"

#include "owl/Controls.h"
#include "toolbelt/TQVRIntValidator.h"

namespace {

constexpr int KleinsterExponent = 4;
constexpr int GroessterExponent = 8;

// An empty field gives '\0', the mark for no separator, and AlsText turns that back into an empty
// string.
char Erstes(const std::string& text) { return text.empty() ? '\0' : text[0]; }

std::string AlsText(char c) { return c ? std::string(1, c) : std::string(); }

} // namespace

DEFINE_RESPONSE_TABLE1(TZahlenFormatDialog, TEinstellungenProperty)
    EV_EN_CHANGE(IDC_DEZIMALTRENNZEICHEN, CmDezimal),
    EV_EN_CHANGE(IDC_TAUSENDERTRENNZEICHEN, CmTausender),
    EV_EN_CHANGE(IDC_EXPONENT, CmExponent),
END_RESPONSE_TABLE;

TZahlenFormatDialog::TZahlenFormatDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand)
    : TEinstellungenProperty(resourceId, keinProjekt, zustand)
{
    Dezimaltrennzeichen = new TEdit(this, IDC_DEZIMALTRENNZEICHEN, 2);
    Tausendertrennzeichen = new TEdit(this, IDC_TAUSENDERTRENNZEICHEN, 2);
    Exponentfeld = new TSpinEdit(this, IDC_EXPONENT, 2);
    Exponentfeld->SetValidator(new TQVRIntValidator(KleinsterExponent, GroessterExponent));
    Exponentfeld->SmallStep = 1;
    Exponentfeld->LargeStep = 2;
    Exponentfeld->Minimum = KleinsterExponent;
    Exponentfeld->Maximum = GroessterExponent;
    Beispiel = new TEdit(this, IDC_ZAHLENMUSTER, 20);
    Lesen(Werte, false);
    ArbeitUebernehmen();
}

TZahlenFormatDialog::~TZahlenFormatDialog() = default;

// With '.' and ',' the result is 123.456,78; without a thousands separator it is 123456,78.
std::string TZahlenFormatDialog::Muster(char tausender, char dezimal)
{
    return "123" + AlsText(tausender) + "456" + AlsText(dezimal) + "78";
}

// Counts how often the limit can be divided by 10: 10000 gives 4, and so does 25000. A limit that
// is not a power of ten is therefore saved as the next lower one, here 10000.
int TZahlenFormatDialog::Exponent(int32_t grenze)
{
    int e = 0;
    for (int64_t g = grenze; g >= 10; g /= 10) ++e;
    return e;
}

// The result fits an int32_t up to exponent 9; the field's range of 4 to 8 stays below that.
int32_t TZahlenFormatDialog::Grenze(int exponent)
{
    int32_t g = 1;
    for (int i = 0; i < exponent; ++i) g *= 10;
    return g;
}

void TZahlenFormatDialog::ArbeitUebernehmen()
{
    Tausender = Werte.sThousand[0];
    Dezimal = Werte.sDecimal[0];
    // Needs the spin edit, so the constructor may call this only after creating it.
    Exponentfeld->Value = Exponent(Werte.ExponentLimit);
}

void TZahlenFormatDialog::StandardLesen()
{
    Lesen(Werte, true);
    ArbeitUebernehmen();
    if (GetHandle()) WerteAnzeigen();
}

void TZahlenFormatDialog::WerteAnzeigen()
{
    Exponentfeld->SetValue(Exponentfeld->Value);
    // Setting the text of an edit field sends a change message, and the handlers then rewrite
    // Tausender and Dezimal. The copies keep the intended characters, which are put back before
    // the final sample is drawn.
    const char t = Tausender, d = Dezimal;
    Dezimaltrennzeichen->SetText(AlsText(d).c_str());
    Tausendertrennzeichen->SetText(AlsText(t).c_str());
    Tausender = t;
    Dezimal = d;
    MusterZeigen();
}

void TZahlenFormatDialog::MusterZeigen() { Beispiel->SetText(Muster(Tausender, Dezimal).c_str()); }

void TZahlenFormatDialog::CmDezimal()
{
    Dezimal = Erstes(Dezimaltrennzeichen->GetCaption());
    MusterZeigen();
}

void TZahlenFormatDialog::CmTausender()
{
    Tausender = Erstes(Tausendertrennzeichen->GetCaption());
    MusterZeigen();
}

void TZahlenFormatDialog::CmExponent()
{
    // Text set by the program is not marked as modified, so only an exponent the user typed is
    // taken over.
    if (Exponentfeld->IsModified()) ZahlUebernehmen(*Exponentfeld);
}

int TZahlenFormatDialog::SaveData()
{
    Werte.sThousand[0] = Tausender;
    // The terminator makes each separator a string of one character, or an empty one when the
    // working character is '\0'.
    Werte.sThousand[1] = '\0';
    Werte.sDecimal[0] = Dezimal;
    Werte.sDecimal[1] = '\0';
    Werte.ExponentLimit = Grenze(Exponentfeld->GetValue());
    WerteSpeichern(Werte);
    return 1;
}
