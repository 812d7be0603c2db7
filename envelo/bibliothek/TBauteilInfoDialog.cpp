/*
 * Fills the sheet of one component and rebuilds its layer table whenever another section is
 * chosen. SetupWindow writes the head data once, lists the sections, sets up the columns and then
 * calls SchichtenAnzeigen, which BereichWechseln calls again after moving Bereich to the new
 * section. Bereich is the state they share, and it may be null, which leaves the table empty.
 * Table output goes through Tabelle(), so a substitute set beforehand receives the same calls as
 * the real control.
 */
#include "bibliothek/TBauteilInfoDialog.h"

#include "bibliothek/TBibliotheksPolitiken.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "model/TRBauteil.h"
#include "owl/Controls.h"
#include "records/TEinfachBauteil.h"
#include "records/SchichtWiderstand.h"
#include "toolbelt/QVRSprintf.h"

#include <cstdio>

namespace {

constexpr UINT BiTextDeckeErste = 7467, BiTextUebergang = 7373, BiTextInnen = 7374, BiTextAussen = 7375,
               BiTextSumme = 7364;
// These text ids are not consecutive, so Erdart indexes a table, whereas Deckenart is simply added
// to BiTextDeckeErste.
constexpr UINT BiTextErdart[4] = {7252, 7245, 7472, 7254};
constexpr int BiSpalten = 12;
constexpr UINT BiNamenIds[5] = {7085, 7350, 7351, 7352, 7353};
// The first five entries stay empty because BiSpaltentitel takes those titles from BiNamenIds. The
// escapes are single Windows-1252 bytes; a hex escape swallows the hex digits that follow it, so
// the next character must not be one.
const char* const BiNamen[BiSpalten] = {"", "", "", "", "", "R", "\xb5_min", "\xb5_max", "s_d", "C", "W_T", "W_V"};
const char* const BiEinheiten[BiSpalten] = {"",        "[mm]",   "[kg/m\xb3]", "[kg/m\xb2]", "[W/mK]",  "[m\xb2K/W]",
                                            "[ - ]",   "[ - ]",  "[ m ]",     "[J/kgK]",   "[kg/m\xb2]", "[kg/m\xb2]"};
const TColor BiSummenfarbe(255, 255, 127), BiSchwarz(0, 0, 0), BiGrau(192, 192, 192);

// A text or cell of the info window: the sheets' number form of the settings.
std::string BiZahl(const char* format, double wert) { return QVR_format(format, wert); }

// Decimals by size: below the first bound `viele`, below the second one fewer, else none.
std::string BiStufenzahl(double wert, double erste, double zweite, int viele)
{
    // With bounds 10 and 100 and `viele` 2, the value 9.5 gets two decimals, 10 gets one and 100
    // gets none: a value equal to a bound belongs to the next step. `viele` must be at least 2, or
    // the last step would pass a negative precision.
    const int stellen = wert < erste ? viele : wert < zweite ? viele - 1 : viele - 2;
    return QVR_format("%1.*lf", stellen, wert);
}

std::string BiSpaltentitel(int spalte, bool einheiten)
{
    // Column 0 has no unit and keeps its name in both modes; columns 1 to 4 take their names from
    // the program texts, the rest from BiNamen.
    if (spalte == 0 || (!einheiten && spalte < 5)) return Text(BiNamenIds[spalte]).substr(0, 29);
    return einheiten ? BiEinheiten[spalte] : BiNamen[spalte];
}

} // namespace

DEFINE_RESPONSE_TABLE1(TBauteilInfoDialog, TDialog)
    EV_CBN_SELCHANGE(IDC_BI_BEREICHE, BereichWechseln),
    EV_CHILD_NOTIFY(IDC_BI_TABELLE, TLN_TITLECLICK, EinheitenUmschalten),
END_RESPONSE_TABLE;

TBauteilInfoDialog::TBauteilInfoDialog(TWindow* parent, const TResId& resId, TRBauteil* bauteil)
    : TDialog(parent, resId), Bauteil(bauteil)
{
    const int ids[4] = {IDC_BI_BAUTEIL, IDC_BI_ART, IDC_BI_UNTERART, IDC_BI_U};
    for (int i = 0; i < 4; ++i) Texte[i] = new TStatic(this, ids[i], 45);
    Bereiche = new TComboBox(this, IDC_BI_BEREICHE);
    EigeneTabelle = new TTreeList(this, IDC_BI_TABELLE);
    TabelleRolle = EigeneTabelle;
    // The sheet opens on the section numbered 0; SetupWindow and SchichtenAnzeigen both allow for
    // there being none.
    Bereich = Bauteil->Bereiche.FirstThat([](const TEinfachBauteil& b) { return b.Nummer == 0; });
}

// Null switches back to the dialog's own control, so Tabelle() has a table to return in either
// case.
void TBauteilInfoDialog::TabelleSetzen(TTreeListInterface* tabelle) { TabelleRolle = tabelle ? tabelle : EigeneTabelle; }

void TBauteilInfoDialog::SetupWindow()
{
    TDialog::SetupWindow();
    Texte[0]->SetText(bibliothek_politik::Feld(Bauteil->Name).c_str());
    Texte[1]->SetText(TBauteilPolitik::ArtName(Bauteil->Bauteilart).c_str());
    std::string unterart;
    // The range tests keep the computed id and the table index valid: Deckenart 2 gives text 7469,
    // while a value outside 0 to 4 leaves the sub-kind blank.
    if (Bauteil->Bauteilart == 4 && Bauteil->Deckenart >= 0 && Bauteil->Deckenart <= 4)
        unterart = Text(BiTextDeckeErste + Bauteil->Deckenart);
    else if (Bauteil->Bauteilart == 5 && Bauteil->Erdart >= 0 && Bauteil->Erdart <= 3)
        unterart = Text(BiTextErdart[Bauteil->Erdart]);
    Texte[2]->SetText(unterart.c_str());
    Texte[3]->SetText(BiZahl("%4.3lf", Bauteil->k_Wert).c_str());
    int zeile = 0;
    for (const TEinfachBauteil* b : Bauteil->Bereiche) {
        char text[64];
        // The visible number counts from 1 although Nummer starts at 0: a first section with a
        // share of 60 reads "1 (60%)".
        zahltext::Drucken(text, sizeof text, "%d (%1.0lf%%)", ++zeile, b->Flaechenanteil);
        Bereiche->AddString(text);
    }
    // List position and Nummer are taken as equal here and in BereichWechseln, so the sections
    // must be numbered from 0 in the order of the list.
    if (Bereich) Bereiche->SetSelIndex(Bereich->Nummer);

    TTreeListInterface& t = *Tabelle();
    std::vector<Spaltenbeschreibung> spalten(BiSpalten);
    for (int s = 0; s < BiSpalten; ++s) {
        spalten[s].Titel = BiSpaltentitel(s, false);
        spalten[s].Breite = s == 0 ? 120 : s == BiSpalten - 1 ? -1 : 30;
        spalten[s].Ausrichtung = s == 0 ? TAusrichtung::Links : TAusrichtung::Rechts;
        spalten[s].TitelAusrichtung = spalten[s].Ausrichtung;
    }
    t.SetColumns(spalten);
    LOGFONT lf{};
    // A negative height asks for the character height, not the cell height. The same LOGFONT
    // serves both fonts; the weight alone changes in between.
    lf.lfHeight = -11;
    lf.lfWeight = 700;
    image::SetField(lf.lfFaceName, "MS Sans Serif");
    t.SetSecondFont(TFont(lf));
    lf.lfWeight = 400;
    t.SetFont(TFont(lf));
    t.SetRowHeaderTitle("[ ? ]");
    t.SetBackgroundColor(TColor(255, 255, 255));
    // The rows must be in place before the columns are sized to their contents.
    SchichtenAnzeigen();
    t.SizeColumnsToContents();
}

void TBauteilInfoDialog::BereichWechseln()
{
    const int nummer = Bereiche->GetSelIndex();
    Bereich = Bauteil->Bereiche.FirstThat([nummer](const TEinfachBauteil& b) { return b.Nummer == nummer; });
    SchichtenAnzeigen();
}

void TBauteilInfoDialog::EinheitenUmschalten()
{
    EinheitenAnzeigen = !EinheitenAnzeigen;
    // Titles alone change; the cells keep their values, and column 0 is left out because its title
    // is the same in both modes.
    for (int s = 1; s < BiSpalten; ++s) Tabelle()->SetColumnTitle(s, BiSpaltentitel(s, EinheitenAnzeigen).c_str());
}

void TBauteilInfoDialog::SchichtenAnzeigen()
{
    TTreeListInterface& t = *Tabelle();
    // Clearing comes before the null test, so a choice without a section does not leave the
    // previous layers standing.
    t.ClearRows();
    if (!Bereich) return;
    const TEinfachBauteil& b = *Bereich;
    // Below this bound the condensate and evaporation cells and the s_d sum show a dash; the s_d
    // of the single layers does not depend on it.
    const bool feuchte = b.Diffusion.Tauwassermenge >= -1999;
    // For another kind of input neither diffusion factor is marked black, and the table is
    // disabled at the end.
    const bool geschichtet = b.Eingabeart == 0;

    int z = t.InsertRow(-1, Text(BiTextUebergang).c_str());
    t.SetRowHeader(z, Text(BiTextInnen).c_str());
    t.SetCellText(z, 5, BiZahl("%4.3lf", Bauteil->Rsi).c_str());
    for (const TSchicht& s : b.Schichten) {
        z = t.InsertRow(-1, bibliothek_politik::Feld(s.Name).c_str());
        t.SetCellText(z, 1, BiStufenzahl(s.Dicke, 10, 100, 2).c_str());
        t.SetCellText(z, 2, BiZahl("%1.0lf", s.Rohdichte).c_str());
        t.SetCellText(z, 3, s.Flaechenmasse == -1 ? "-" : BiZahl("%1.0lf", s.Flaechenmasse).c_str());
        t.SetCellText(z, 4, BiZahl("%4.3lf", s.Lambda).c_str());
        // A layer without conductivity counts as nearly insulating.
        const double r = SchichtWiderstand(s.Dicke, s.Lambda);
        t.SetCellText(z, 5, BiZahl("%4.3lf", r).c_str());
        // Such a layer still shows thickness, density, conductivity and resistance; the `continue`
        // leaves columns 9 to 11 empty and the text colours untouched.
        if (s.Schluessel.IsSystemBaustoff()) {
            for (int k = 6; k <= 8; ++k) t.SetCellText(z, k, "-");
            continue;
        }
        // When s_d is given directly, both factors show a dash and column 8 alone carries the
        // value.
        t.SetCellText(z, 6, s.SdVorgabe ? "-" : BiZahl("%1.0lf", s.MuMin).c_str());
        t.SetCellText(z, 7, s.SdVorgabe ? "-" : BiZahl("%1.0lf", s.MuMax).c_str());
        t.SetCellText(z, 8, BiStufenzahl(s.SdSchicht, 1, 10, 2).c_str());
        t.SetCellText(z, 9, BiZahl("%1.0lf", s.SpezWaermekapazitaet).c_str());
        t.SetCellText(z, 10, feuchte ? BiZahl("%4.3lf", s.Tauwassermenge[0]).c_str() : "-");
        t.SetCellText(z, 11, feuchte ? BiZahl("%4.3lf", s.VerdunstungsmengeEbene).c_str() : "-");
        // The factor the moisture proof uses is black, the other grey.
        const bool oben = s.MuOberwert != 0;
        t.SetCellTextColor(z, 6, geschichtet && !oben ? BiSchwarz : BiGrau);
        t.SetCellTextColor(z, 7, geschichtet && oben ? BiSchwarz : BiGrau);
    }
    z = t.InsertRow(-1, Text(BiTextUebergang).c_str());
    t.SetRowHeader(z, Text(BiTextAussen).c_str());
    t.SetCellText(z, 5, BiZahl("%4.3lf", Bauteil->Rse).c_str());

    z = t.InsertRow(-1, "");
    t.SetRowHeader(z, Text(BiTextSumme).c_str());
    t.SetCellText(z, 1, BiZahl("%1.0lf", b.DickeGesamt).c_str());
    t.SetCellText(z, 3, BiZahl("%1.0lf", b.Flaechenmasse).c_str());
    // The resistance is the reciprocal of the section's U-value, not a sum of the rows above: 0.25
    // gives 4.000. The lower bound avoids a division by zero and caps the result at 1000000.
    t.SetCellText(z, 5, BiZahl("%4.3lf", b.k_Wert < 0.000001 ? 1000000.0 : 1.0 / b.k_Wert).c_str());
    t.SetCellText(z, 9, "-");
    // The total uses wider bounds than the layers: two decimals below 100, one below 1000, then
    // none.
    t.SetCellText(z, 8, feuchte ? BiStufenzahl(b.SdGesamt, 100, 1000, 2).c_str() : "-");
    t.SetCellText(z, 10, feuchte ? BiZahl("%4.3lf", b.Diffusion.Tauwassermenge).c_str() : "-");
    t.SetCellText(z, 11, feuchte ? BiZahl("%4.3lf", b.Diffusion.Verdunstungsmenge).c_str() : "-");
    for (int k = 0; k < BiSpalten; ++k) t.SetCellBackground(z, k, BiSummenfarbe);
    t.EnableWindow(geschichtet);
}
