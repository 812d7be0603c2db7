// The renovation chapters of the project sheet for a measure on an existing building: the
// change of outer components with the measures the placed component types, window types and
// curtain walls are marked with, grouped as in annex 3 of the regulation with the U-value
// requirements of each group and the notes on a boiler exchange and a significant change;
// then the extension, the retrofit obligations of the owner and the duty to maintain the
// energy quality. Each page is one framed text block; the headings are title blocks. The
// texts quote the regulation in the edition of the variant.

#include "blaetter/TDatenWindow.h"
#include "blaetter/bauphysik/RenovierungIds.h"

#include "gdi/TColor.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "programm/Texte.h"

#include <cstring>
#include <string>

// The measure table and the ranges in the group pages use fixed indices into this filter. A new
// entry needs a new table row and a check of each range behind it.
static_assert(TRBauteil::AnzahlAenderungen == 27, "the change filter of the window has 27 entries");

namespace {

// A text of the edition in force.
std::string MitVersatz(const TProjekt& v, UINT basis)
{
    // The sum is formed in a signed 64-bit type and cast back afterwards. With a Wert227 of 10000
    // the base 8044 becomes 18044; with 0 it stays as it is.
    return Text(static_cast<UINT>(static_cast<long long>(basis) + v.Wert227));
}

// One measure of the filter: its label and its item text.
struct TMassnahme {
    // Begins with the line break that puts the item on a new line.
    const char* Marke;
    UINT Text;
};
// The position in the table is the index in the filter: 0 to 5 walls, 6 to 8 windows, 9 doors, 10
// to 14 steep roofs, 15 to 18 flat roofs, 19 to 24 unheated rooms and ground, 25 and 26 curtain
// walls. Reordering rows would print the wrong measure without any error.
constexpr TMassnahme Massnahmen[27] = {
    {"\n1a) ", IDS_RN_AW_A}, {"\n1b) ", IDS_RN_AW_B}, {"\n1c) ", IDS_RN_AW_C}, {"\n1d) ", IDS_RN_AW_D},
    {"\n1e) ", IDS_RN_AW_E}, {"\n1f) ", IDS_RN_AW_F}, {"\n2a) ", IDS_RN_ERSETZT}, {"\n2b) ", IDS_RN_FE_B},
    {"\n2c) ", IDS_RN_FE_C}, {"\n", IDS_RN_TUEREN}, {"\n4.1a) ", IDS_RN_SD_A}, {"\n4.1b) ", IDS_RN_DACH_B},
    {"\n4.1c) ", IDS_RN_DACH_C}, {"\n4.1d) ", IDS_RN_DAEMMSCHICHTEN}, {"\n4.1e) ", IDS_RN_SD_E},
    {"\n4.2a) ", IDS_RN_FD_A}, {"\nb) ", IDS_RN_DACH_B}, {"\nc) ", IDS_RN_DACH_C}, {"\nd) ", IDS_RN_DAEMMSCHICHTEN},
    {"\n5a) ", IDS_RN_UB_A}, {"\n5b) ", IDS_RN_UB_B}, {"\n5c) ", IDS_RN_UB_C}, {"\n5d) ", IDS_RN_UB_D},
    {"\n5e) ", IDS_RN_UB_E}, {"\n5f)", IDS_RN_DAEMMSCHICHTEN}, {"\n6a) ", IDS_RN_ERSETZT}, {"\n6b) ", IDS_RN_VF_B},
};

// Both ends are included and nothing is checked, so callers must stay within 0 to 26. A range with
// von above bis yields false.
bool EinerGesetzt(const bool* filter, int von, int bis)
{
    for (int i = von; i <= bis; ++i)
        if (filter[i]) return true;
    return false;
}

// The set measures of [von, bis], each as label, item and line break.
std::string Massnahmenliste(const bool* filter, int von, int bis)
{
    std::string s;
    for (int i = von; i <= bis; ++i) {
        if (!filter[i]) continue;
        // The label brings a break in front and one is added behind, so two neighbouring items are
        // separated by a blank line.
        s += Massnahmen[i].Marke + Text(Massnahmen[i].Text) + "\n";
        // Entry 3 is item 1d. The core insulation sentence follows it directly and therefore
        // stands before 1e.
        if (i == 3) s += Text(IDS_RN_KERNDAEMMUNG) + "\n";
    }
    return s;
}

// The lead-in of the window requirement ("...Dachflächenfenster: ") of the full text.
std::string Fensteranforderung(const std::string& text)
{
    // Cuts behind the first colon and blank, keeping both: "U_w: 1,7" becomes "U_w: ". A text
    // without them is returned whole.
    const size_t ende = text.find(": ");
    return ende == std::string::npos ? text : text.substr(0, ende + 2);
}

} // namespace

// --- the count and the shared pieces ---

int TDatenWindow::AnzahlAenderungsanforderungen() const
{
    // Cleared before the project is checked, so that without a variant no marks of an earlier call
    // remain. The filter is a member that the group pages read after this call.
    std::memset(AenderungsFilter, 0, sizeof AenderungsFilter);
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return 0;
    v->FilterAenderungBauteile(AenderungsFilter);
    int n = 0;
    for (const bool gesetzt : AenderungsFilter)
        if (gesetzt) ++n;
    // The boiler exchange and the significant change count although they have no filter entry. The
    // result can thus be 1 with an empty filter, which is why the group pages also test their own
    // range.
    if (v->KesselAustausch == 1) ++n;
    if (v->Ausweisschalter2 == 1) ++n;
    return n;
}

// Last step of the text pages: Blocktext must be complete by now, since it is passed on as it
// stands. The text colour is black afterwards, whatever was set before.
void TDatenWindow::RenovierungsblockZeichnen(TDC& dc, int zeichnen)
{
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::RenovierungsKapitelZeichnen(TDC& dc, unsigned basis, int zeichnen, bool mitVersatz)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // Inside the class, Text is a member, so the free function needs the leading colons. Without a
    // variant, or with mitVersatz false, the heading comes from the base number.
    const std::string titel = "\n " + (v && mitVersatz ? MitVersatz(*v, basis) : ::Text(basis)) + "\n";
    // Leaves one place of the buffer for the terminator; a longer title is cut off.
    const size_t n = std::min(titel.size(), Titeltext.size() - 1);
    std::memcpy(Titeltext.data(), titel.data(), n);
    Titeltext[n] = '\0';
    // The caller's font is put back after the title block, so the heading's font does not carry
    // over into later drawing.
    const TFont alteSchrift = dc.GetFont();
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SelectObject(alteSchrift);
}

namespace {

// A page that has nothing to say takes no room.
void Leer(TBlock& b) { b.Hoehe = b.InhaltHoehe = 0; }

} // namespace

// --- the chapter headings ---

void TDatenWindow::KapitelAenderungAussenbauteile(TDC& dc, int zeichnen)
{
    // Set first in each page, before any early return, so that an empty block carries its page
    // name too. It is a literal and does not follow when the method is renamed.
    AktBlock.Seitenfunktion = "KapitelAenderungAussenbauteile";
    RenovierungsKapitelZeichnen(dc, IDS_RN_KAPITEL_AENDERUNG, zeichnen);
}

void TDatenWindow::KapitelErweiterung(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelErweiterung";
    RenovierungsKapitelZeichnen(dc, IDS_RN_KAPITEL_ERWEITERUNG, zeichnen);
}

void TDatenWindow::KapitelNachruestung(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelNachruestung";
    RenovierungsKapitelZeichnen(dc, IDS_RN_KAPITEL_NACHRUESTUNG, zeichnen);
}

void TDatenWindow::KapitelAufrechterhaltung(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelAufrechterhaltung";
    RenovierungsKapitelZeichnen(dc, IDS_RN_KAPITEL_AUFRECHTERHALTUNG, zeichnen);
}

// --- the groups of the change of outer components ---

void TDatenWindow::ErneuerungAussenwaendeZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungAussenwaendeZeichnen";
    // A page that returns early leaves this single blank in the shared text, not the text of the
    // page before.
    Blocktext = " ";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // The order of the tests matters: the count fills the filter which the range test then reads.
    // Swapped, the range test would see the marks of an earlier call.
    if (!v || AnzahlAenderungsanforderungen() <= 0 || !EinerGesetzt(AenderungsFilter, 0, 5)) return Leer(AktBlock);
    Blocktext += "\n1. " + ::Text(IDS_RN_AUSSENWAENDE) + "\n" + Massnahmenliste(AenderungsFilter, 0, 5);
    // Building type 1 has one value for all wall items. Otherwise the letters in the line tell
    // which of the two values applies to which item of the list above.
    if (v->Gebaeudetyp == 1)
        Blocktext += "\n" + ::Text(IDS_RN_ANF_AUSSENWAENDE) + ": U_AW = 0,75 W/(m\xB2K)";
    else
        Blocktext += "\n" + ::Text(IDS_RN_ANF_AUSSENWAENDE) + ": U_AW = 0,45 (a, c, f) " + ::Text(IDS_RN_BZW) +
                     " 0,35 (b, d, e) W/(m\xB2K)";
    Blocktext += "\n";
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::ErneuerungFensterZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungFensterZeichnen";
    Blocktext = " ";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v || AnzahlAenderungsanforderungen() <= 0 || !EinerGesetzt(AenderungsFilter, 6, 8)) return Leer(AktBlock);
    // Entries 6 to 8 are the items 2a to 2c. For building type 1 the requirement below is put
    // together from the lead-in of one text and the value of another.
    Blocktext += "\n2. " + ::Text(IDS_RN_FENSTER) + "\n" + Massnahmenliste(AenderungsFilter, 6, 8);
    // The low-temperature line keeps the window editor's text of the requirement.
    if (v->Gebaeudetyp == 1)
        Blocktext += "\n" + Fensteranforderung(::Text(IDS_RN_ANF_FENSTER)) + ::Text(IDS_RN_ANF_FENSTER_NIEDRIG) + " W/(m\xB2K)";
    else
        Blocktext += "\n" + ::Text(IDS_RN_ANF_FENSTER);
    Blocktext += "\n";
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::ErneuerungAussentuerenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungAussentuerenZeichnen";
    Blocktext = " ";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v || AnzahlAenderungsanforderungen() <= 0 || !EinerGesetzt(AenderungsFilter, 9, 9)) return Leer(AktBlock);
    Blocktext += "\n\n3. " + ::Text(IDS_RN_AUSSENTUEREN) + "\n" + Massnahmenliste(AenderungsFilter, 9, 9);
    // Building type 1 gets the list without a requirement line.
    if (v->Gebaeudetyp != 1) Blocktext += "\n" + ::Text(IDS_RN_ANF_AUSSENTUEREN);
    Blocktext += "\n";
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::ErneuerungDaecherZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungDaecherZeichnen";
    Blocktext = " ";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // The range covers both roof kinds, so the common heading appears once if either has a
    // measure.
    if (!v || AnzahlAenderungsanforderungen() <= 0 || !EinerGesetzt(AenderungsFilter, 10, 18)) return Leer(AktBlock);
    const bool niedrig = v->Gebaeudetyp == 1;
    Blocktext += "\n4. " + ::Text(IDS_RN_DAECHER) + "\n";
    // The two parts are independent. With only entry 16 set, the page shows heading 4, no 4.1, and
    // item b under 4.2.
    if (EinerGesetzt(AenderungsFilter, 10, 14))
        Blocktext += "\n4.1 " + ::Text(IDS_RN_STEILDAECHER) + "\n" + Massnahmenliste(AenderungsFilter, 10, 14) + "\n" +
                     ::Text(IDS_RN_ANF_STEILDAECHER) + (niedrig ? ": U_D = 0,4 W/(m\xB2K)" : ": U_D = 0,3 W/(m\xB2K)");
    // The requirement differs from that of the steep roofs only outside building type 1: 0,25 here
    // against 0,3 there.
    if (EinerGesetzt(AenderungsFilter, 15, 18))
        Blocktext += "\n\n4.2 " + ::Text(IDS_RN_FLACHDAECHER) + "\n" + Massnahmenliste(AenderungsFilter, 15, 18) + "\n" +
                     ::Text(IDS_RN_ANF_FLACHDAECHER) + (niedrig ? ": U_D = 0,4 W/(m\xB2K)" : ": U_D = 0,25 W/(m\xB2K)");
    Blocktext += "\n";
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::ErneuerungGegenUnbeheiztZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungGegenUnbeheiztZeichnen";
    Blocktext = " ";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v || AnzahlAenderungsanforderungen() <= 0 || !EinerGesetzt(AenderungsFilter, 19, 24)) return Leer(AktBlock);
    // Outside building type 1 the requirement takes two lines: 0,40 for b and e, 0,50 for a, c, d
    // and f. The row of blanks in the literal indents the second line.
    Blocktext += "\n5. " + ::Text(IDS_RN_UNBEHEIZT) + "\n" + Massnahmenliste(AenderungsFilter, 19, 24);
    if (v->Gebaeudetyp == 1)
        Blocktext += "\n" + ::Text(IDS_RN_ANF_UNBEHEIZT_NIEDRIG);
    else
        Blocktext += "\n" + ::Text(IDS_RN_ANF_UNBEHEIZT) + ": b) " + ::Text(IDS_RN_UND) +
                     " e) U_G = U_u = 0,40 W/(m\xB2K) \n                    a), c), d) " + ::Text(IDS_RN_UND) +
                     " f) U_G = U_u = 0,50 W/(m\xB2K)";
    Blocktext += "\n";
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::ErneuerungVorhangfassadenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungVorhangfassadenZeichnen";
    Blocktext = " ";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // No range test here, because the notes further down can fill the page without a curtain wall
    // entry. What was written is tracked in etwas.
    if (!v || AnzahlAenderungsanforderungen() <= 0) return Leer(AktBlock);
    bool etwas = false;
    if (AenderungsFilter[25] || AenderungsFilter[26]) {
        Blocktext += "\n\n6. " + ::Text(IDS_RN_VORHANGFASSADEN) + "\n" + Massnahmenliste(AenderungsFilter, 25, 26) + "\n" +
                     ::Text(v->Gebaeudetyp == 1 ? IDS_RN_ANF_VORHANG_NIEDRIG : IDS_RN_ANF_VORHANG) + "\n";
        etwas = true;
    }
    // For an existing building with BestandMassnahme 0 both notes may appear, one below the other.
    if (v->Bestandsgebaeude == 1 && v->BestandMassnahme == 0) {
        if (v->KesselAustausch == 1) {
            Blocktext += "\n\n" + ::Text(IDS_RN_KESSELAUSTAUSCH) + "\n";
            etwas = true;
        }
        if (v->Ausweisschalter2 == 1) {
            Blocktext += "\n" + ::Text(IDS_RN_WESENTLICH) + "\n\n" + ::Text(IDS_RN_WESENTLICH_ERNEUERUNG) + "\n";
            etwas = true;
        }
    }
    // With BestandMassnahme 1 there is no boiler note, and the significant change ends with the 50
    // percent text. Other values of BestandMassnahme give neither form.
    if (v->Bestandsgebaeude == 1 && v->BestandMassnahme == 1 && v->Ausweisschalter2 == 1) {
        Blocktext += "\n" + ::Text(IDS_RN_WESENTLICH) + "\n\n" + ::Text(IDS_RN_UEBER_50_PROZENT) + "\n";
        etwas = true;
    }
    // Reached with a positive count too: a boiler exchange counts as 1, but its note needs
    // Bestandsgebaeude 1.
    if (!etwas) return Leer(AktBlock);
    RenovierungsblockZeichnen(dc, zeichnen);
}

// --- extension, retrofit, maintenance ---

void TDatenWindow::ErweiterungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErweiterungZeichnen";
    Blocktext = " ";
    // Unlike the group pages, this one is drawn without a variant as well, then with a single
    // blank as its text.
    if (const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr) {
        // Either flag alone is enough to suppress the sentence that there is no extension.
        if (v->ErweiterungMin30m3 == 1 || v->ErweiterungUeber50 == 1) {
            if (v->ErweiterungMin30m3 == 1) Blocktext += "\n" + MitVersatz(*v, IDS_RN_ERWEITERUNG) + "\n";
            if (v->Ausweisschalter2 == 1) Blocktext += "\n" + ::Text(IDS_RN_UEBER_50_PROZENT) + "\n";
        } else {
            Blocktext += "\n" + ::Text(IDS_RN_KEINE_ERWEITERUNG) + "\n";
        }
    }
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::NachruestungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "NachruestungZeichnen";
    Blocktext = " ";
    if (const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr) {
        // Each retrofit text goes through the edition offset here, so the calls below name base
        // numbers only. The lambda dereferences v and may be used only inside this branch.
        const auto dazu = [&](UINT id) { Blocktext += "\n" + MitVersatz(*v, id) + "\n"; };
        if (v->ZusatzinfoWert1 == 1) dazu(IDS_RN_KESSEL_1978);
        // The burner text needs ZusatzinfoWert2 as a switch; ZusatzinfoWert3 then picks the
        // variety, and a value outside 0 to 2 adds nothing.
        if (v->ZusatzinfoWert2 == 1) {
            if (v->ZusatzinfoWert3 == 2) dazu(IDS_RN_BRENNER);
            else if (v->ZusatzinfoWert3 == 0) dazu(IDS_RN_BRENNER_NT);
            else if (v->ZusatzinfoWert3 == 1) dazu(IDS_RN_BRENNER_BRENNWERT);
        }
        // The exceptions are read from index 1 on and are independent, so several can follow one
        // another.
        if (v->Kesselausnahmen[1] == 1) dazu(IDS_RN_AUSNAHME_BRENNSTOFF);
        if (v->Kesselausnahmen[2] == 1) dazu(IDS_RN_AUSNAHME_WARMWASSER);
        if (v->Kesselausnahmen[3] == 1) dazu(IDS_RN_AUSNAHME_KUECHENHERD);
        if (v->Kesselleistung == 0) dazu(IDS_RN_UNTER_4_KW);
        else if (v->Kesselleistung == 2) dazu(IDS_RN_UEBER_400_KW);
        // These three duties are added for every variant, whatever its boiler data.
        dazu(IDS_RN_LEITUNGEN);
        dazu(IDS_RN_GESCHOSSDECKE);
        dazu(IDS_RN_SELBSTNUTZER);
    }
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::AufrechterhaltungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AufrechterhaltungZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // Without a variant the text of the base number is used, so this page has content in either
    // case.
    Blocktext = "\n" + (v ? MitVersatz(*v, IDS_RN_AUFRECHTERHALTUNG) : ::Text(IDS_RN_AUFRECHTERHALTUNG)) + "\n\n";
    RenovierungsblockZeichnen(dc, zeichnen);
}
