/*
 * Lets the user choose a font and colour for each list entry and derives further fonts from them
 * on saving. Werte is copied into the arrays Schriften and Farben, which are indexed by font, not
 * by list position; EintragTabelle translates between the two. The font dialog changes only these
 * arrays, and EintragZeigen draws the selected entry from them. SaveData writes them back to
 * Werte, adds the derived fonts and stores the result.
 */
#include "blaetter/TTextEinstellungenDialog.h"

#include "blaetter/EinstellungenIds.h"

#include "owl/Controls.h"
#include "owl/FontDialog.h"
#include "owl/TextODButton.h"

#include <cstring>
#include <memory>

namespace {

using S = TBtTextGroessen;

struct TEintrag {
    const char* Text; // Windows-1252
    S::TSchrift Schrift;
};

// The row number is also the list index, so the list box has to keep the strings in the order they
// were added. Reordering rows is harmless as long as text and font stay together.
constexpr TEintrag EintragTabelle[TTextEinstellungenDialog::Eintraege] = {
    {" Nachweise: Titel ", S::Titel},
    {" Datenbl\xE4tter: Kommentar ", S::Kommentar},
    {" Datenbl\xE4tter: Warnungen ", S::Warnung},
    {" Datenbl\xE4tter: Fu\xDFnote ", S::Fussnote},
    {" Tabellen: K\xF6pfe ", S::TabellenKopf},
    {" Tabellen: K\xF6pfe Vertikal ", S::TabellenKopfVertikal},
    {" Tabellen: Einheiten ", S::Einheiten},
    {" Tabellen: Felder ", S::Tabelle},
    {" Kopfzeile ", S::Kopfzeile},
    {" Fu\xDFzeile ", S::Fusszeile},
    {" Grafik: Beschriftung ", S::Beschriftung},
    {" Glaser-Formel ", S::Formel},
};

constexpr int SenkrechtWinkel = 900; // [0.1 degree]

// Works on a copy and changes only the face name, so size, weight and angle carry over. Clearing
// the field and copying at most LF_FACESIZE - 1 characters keeps the name terminated.
LOGFONT MitName(LOGFONT f, const char* name)
{
    std::memset(f.lfFaceName, 0, LF_FACESIZE);
    std::strncpy(f.lfFaceName, name, LF_FACESIZE - 1);
    return f;
}

} // namespace

DEFINE_RESPONSE_TABLE1(TTextEinstellungenDialog, TEinstellungenProperty)
    EV_LBN_SELCHANGE(IDC_AUSWAHL, CmAuswahl),
    EV_COMMAND(IDC_SCHRIFTART, CmSchriftart),
END_RESPONSE_TABLE;

TTextEinstellungenDialog::TTextEinstellungenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand)
    : TEinstellungenProperty(resourceId, keinProjekt, zustand)
{
    Liste = new TListBox(this, IDC_AUSWAHL);
    Schriftart = new TButton(this, IDC_SCHRIFTART);
    Vorschau = new TTextODButton(this, IDC_VORSCHAU);
    Werte = std::make_unique<TBtTextGroessen>();
    Lesen(*Werte, false);
    ArbeitUebernehmen();
}

TTextEinstellungenDialog::~TTextEinstellungenDialog() = default;

S::TSchrift TTextEinstellungenDialog::Schrift(int eintrag) { return EintragTabelle[eintrag].Schrift; }

void TTextEinstellungenDialog::ArbeitUebernehmen()
{
    for (int i = 0; i < S::AnzahlSchriften; ++i) {
        Schriften[i] = Werte->LogFonts[i];
        Farben[i] = Werte->Farben[i];
    }
}

void TTextEinstellungenDialog::SetupWindow()
{
    // The list can be filled only once the base call has set up the window and its controls.
    TPropertyPage::SetupWindow();
    Liste->ClearList();
    for (const TEintrag& e : EintragTabelle) Liste->AddString(e.Text);
    WerteAnzeigen();
    Auswahl = 0;
    Liste->SetSelIndex(0);
    // Selecting by program sends no selection message, so CmAuswahl does not run and the preview
    // has to be drawn here.
    EintragZeigen();
}

void TTextEinstellungenDialog::WerteAnzeigen()
{
    // Starts again from Werte, so choices not yet taken over by SaveData are lost when this runs.
    ArbeitUebernehmen();
    Vorschau->Hintergrund = RGB(255, 255, 255);
}

void TTextEinstellungenDialog::StandardLesen()
{
    Werte = std::make_unique<TBtTextGroessen>();
    Lesen(*Werte, true);
    ArbeitUebernehmen();
    if (!GetHandle()) return;
    WerteAnzeigen();
    // The selected entry stays the same and is drawn again with its standard font, as
    // WerteAnzeigen does not touch the preview's font.
    EintragZeigen();
}

void TTextEinstellungenDialog::EintragZeigen()
{
    const S::TSchrift s = Schrift(Auswahl);
    Vorschau->SetFont(std::make_unique<TFont>(Schriften[s]));
    Vorschau->TextFarbe = Farben[s];
    Vorschau->Invalidate();
}

void TTextEinstellungenDialog::CmAuswahl()
{
    const int i = Liste->GetSelIndex();
    // Without a selection the index is negative; the previous entry then stays current, which
    // keeps Auswahl valid for the table.
    if (i < 0 || i >= Eintraege) return;
    Auswahl = i;
    EintragZeigen();
}

// The dialog works on a copy, so cancelling leaves font and colour as they were.
void TTextEinstellungenDialog::CmSchriftart()
{
    const S::TSchrift s = Schrift(Auswahl);
    const bool senkrecht = s == S::TabellenKopfVertikal;
    TChooseFontData d;
    d.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_FORCEFONTEXIST;
    d.FontType = SCREEN_FONTTYPE;
    d.LogFont = Schriften[s];
    d.Color = Farben[s];
    if (senkrecht) d.LogFont.lfEscapement = d.LogFont.lfOrientation = SenkrechtWinkel;
    TWindow* sheet = GetParentWindow();
    if (TChooseFontDialog(sheet ? sheet : this, d).Execute() == IDOK) {
        // Set once more after the dialog, so that the vertical heads stay turned by 90 degrees
        // whatever angle came back with the chosen font.
        if (senkrecht) d.LogFont.lfEscapement = d.LogFont.lfOrientation = SenkrechtWinkel;
        Schriften[s] = d.LogFont;
        Farben[s] = d.Color;
    }
    EintragZeigen();
}

int TTextEinstellungenDialog::SaveData()
{
    for (const TEintrag& e : EintragTabelle) {
        Werte->SetSchrift(e.Schrift, Schriften[e.Schrift]);
        Werte->Farben[e.Schrift] = TColor(Farben[e.Schrift]);
    }
    // The derived fonts have no list entry and are rebuilt at every save, so they follow a change
    // to the table heads or the formula.
    Werte->SetSchrift(S::Symbol, MitName(Schriften[S::TabellenKopf], "Symbol"));
    Werte->Farben[S::Symbol] = TColor(Farben[S::TabellenKopf]);
    LOGFONT index = Schriften[S::Formel];
    // A negative lfHeight gives the character height, so adding 4 makes the index smaller: -16
    // becomes -12.
    index.lfHeight += 4;
    Werte->SetSchrift(S::FormelIndex, index);
    Werte->SetSchrift(S::FormelSymbol, MitName(Schriften[S::Formel], "Symbol"));
    WerteSpeichern(*Werte);
    return 1;
}
