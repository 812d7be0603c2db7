// The project sheet's structure and its first pages: the chapter headings, the contents
// page, the text on the annual heating energy demand, the project data page, the project
// picture, the primary energy page with the six standard plants and the plant description
// pages. They print what the last recalculation left in the current variant.

#include "blaetter/TDatenWindow.h"
#include "blaetter/Einpassen.h"
#include "blaetter/TFirmenLogo.h"
#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/Projektblatt.h"
#include "blaetter/bauphysik/ProjektblattIds.h"

#include "balance/TAnlagenberechnung.h"
#include "balance/TProjekteinstellungenDaten.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "balance/TAnlageTabV.h"
#include "model/TBeschreibung.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "programm/TProgrammZustand.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

using namespace projektblatt;

namespace {

constexpr double Breitenanteil = 0.1945945945945946; // table width unit per printable width

bool EinerVon(int n, std::initializer_list<int> werte) { return std::find(werte.begin(), werte.end(), n) != werte.end(); }

std::string Feld(const char* text, size_t n) { return bauphysik::Feld(text, n); }

} // namespace

// Null without a project or without a current variant. The pages test for it and then print an
// empty grid or only their fixed texts.
const TProjekt* TDatenWindow::Projektvariante() const { return Projekt ? Projekt->AktVariante : nullptr; }

// The limit from the number settings, or 100000 while no settings object exists.
double TDatenWindow::Exponentgrenze() const
{
    return ZahlenGroessen ? static_cast<double>(ZahlenGroessen->ExponentLimit) : 100000.0;
}

// Sets the column widths from percentages: row layout of Spaltenlayout from entry ab on, or the
// given standard when those entries are all zero. The choice is made for the whole row. One entry
// other than zero makes every column follow the layout, so its zeros become columns without width.
void TDatenWindow::ProjektblattSpalten(int layout, int ab, std::initializer_list<double> standard)
{
    const auto& l = Spaltenlayout[static_cast<size_t>(layout)];
    bool gesetzt = false;
    // Only as many entries are tested as the standard has, so ab plus that number must stay within
    // the layout row.
    for (size_t i = 0; i < standard.size(); ++i)
        if (l[static_cast<size_t>(ab) + i] != 0) gesetzt = true;
    const double w = (Druckbereich.right - Druckbereich.left) * Breitenanteil;
    Spaltenbreite.fill(0.0);
    size_t i = 0;
    for (double s : standard) {
        const double prozent = gesetzt ? l[static_cast<size_t>(ab) + i] : s;
        // Widths are stored from index 1, so the first percentage belongs to Spaltenbreite[1]. A
        // value of 30 becomes 0.3 of the width unit w.
        Spaltenbreite[i + 1] = prozent * 0.01 * w;
        ++i;
    }
}

// Empties the cell rectangles of rows 0 to zeilen and columns 0 to spalten, both bounds included
// and held to the array's size. ZellenLeeren(49, 2) thus clears fifty rows and three columns. The
// pages call it after TabelleZeichnen and before they write their rows, so rows left unwritten
// keep an empty rectangle.
void TDatenWindow::ZellenLeeren(int zeilen, int spalten)
{
    for (int r = 0; r < std::min(zeilen + 1, MaxZeilen); ++r)
        for (int c = 0; c < std::min(spalten + 1, MaxSpalten); ++c) ZelleAn(r, c) = TRect();
}

// --- chapter headings and the heating energy text ---

void TDatenWindow::KapitelProjektdaten(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelProjektdaten";
    const std::string t = "\n " + Blatttext(IDS_PB_PROJEKTDATEN) + "\n";
    TitelblockZeichnen(dc, t.c_str(), zeichnen);
}

void TDatenWindow::KapitelPrimaerenergie(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelPrimaerenergie";
    const std::string t = "\n" + Blatttext(IDS_PB_PRIMAERENERGIE) + "\n";
    TitelblockZeichnen(dc, t.c_str(), zeichnen);
}

// The heading follows the proof kind. Kinds 1 and 3 name the transmission loss, kinds 4 and 5 do
// so only while Ausweisschalter1 is not set, and the others keep the heating heading, as does a
// sheet without a variant.
void TDatenWindow::KapitelHeizwaermebedarf(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelHeizwaermebedarf";
    std::string titel = Blatttext(IDS_PB_HEIZWAERME);
    if (const TProjekt* v = Projektvariante()) {
        const int k = WelcherNachweisEnEV(*v);
        if (EinerVon(k, {1, 3}) || (EinerVon(k, {4, 5}) && !v->Ausweisschalter1))
            titel = Ausgabetext(*v, IDS_PB_TRANSMISSIONSVERLUST);
    }
    const std::string t = "\n" + titel + "\n";
    TitelblockZeichnen(dc, t.c_str(), zeichnen);
}

void TDatenWindow::HeizenergiebedarfTextZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeizenergiebedarfTextZeichnen";
    // The text is kept in the member, so the pointer passed on stays valid after this method until
    // Blocktext is assigned again.
    Blocktext = einpassen::SymboleSetzen(Blatttext(IDS_PB_HEIZENERGIE_TEXT));
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    // Leaves black as the text colour for whatever is drawn next.
    dc.SetTextColor(TColor(0, 0, 0));
}

// --- contents ---

// Fifty rows of two columns whatever the number of entries, so that the page keeps its
// height; the entries stand in rows 4, 6, 8, ... with their dot leaders meeting at the
// column border.
void TDatenWindow::InhaltsverzeichnisZeichnen(TDC& dc, int)
{
    AktBlock.Seitenfunktion = "InhaltsverzeichnisZeichnen";
    const double w = (Druckbereich.right - Druckbereich.left) * Breitenanteil;
    Spaltenbreite.fill(0.0);
    Spaltenbreite[1] = 0.9 * w;
    Spaltenbreite[2] = 0.1 * w;
    AnzahlSpalten = 2;
    AnzahlZeilen = 50;
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Titel]);
    const std::string titel = Blatttext(IDS_PB_INHALT);
    const TRect& b = AktBlock.Rechteck;
    // The heading takes the first 20 units and the table begins 20 below it: with the block's top
    // at 100 the heading fills 100 to 120 and the grid starts at 140.
    AktBlock.Inhalt = TRect(b.left, b.top, b.right, b.top + 20);
    // Unclipped: the title font's line is a little higher than the heading's 20 units, and
    // the 20 below it are free.
    if (AktBlockGezeigt()) dc.DrawText(titel.c_str(), -1, AktBlock.Inhalt, DT_WORDBREAK | DT_NOCLIP);
    AktBlock.Inhalt.top = AktBlock.Inhalt.bottom + 20;
    TabelleZeichnen(dc, 50, 2, 0);
    ZellenLeeren(49, 2);
    const int ausrichtung[2] = {0, 1};
    // The leaders run up to each column's end and no further: as many dots as the cell holds
    // within its margins (a right-aligned page number's trailing blanks counting towards its
    // margin) beside the chapter's name and before its page number.
    const auto fuellen = [&dc](const std::string& vorn, const char* punkt, const std::string& hinten, int breite, unsigned ausrichtung) {
        // The width left for text after the inner margin and the margin of the alignment, less one
        // unit. The alignment given here must match the one the cell is written with.
        const int frei = breite - einpassen::Innenrand(dc) - einpassen::Ausrichtungsrand(dc, ausrichtung) - 1;
        const auto sichtbar = [&](const std::string& z) {
            // Trailing blanks are not measured. For a text of blanks only, find_last_not_of
            // returns npos, and npos + 1 wraps to 0, so the empty string is measured.
            return static_cast<int>(dc.GetTextExtent(z.substr(0, z.find_last_not_of(' ') + 1).c_str()).cx);
        };
        // A leader is added only if the whole text still fits with it, so the result never exceeds
        // the room because of its dots; a name that already fills the cell gets none. punkt needs
        // a visible character, since blanks at the end do not count and the loop would not finish.
        std::string t = vorn;
        while (sichtbar(t + punkt + hinten) <= frei) t += punkt;
        return t + hinten;
    };
    int zeile = 2;
    // Inhalt holds a chapter's name followed by its page number, and the body moves i on once more
    // to fetch the number. The limit of 30 allows fifteen pairs at most, the last of them in row
    // 32.
    for (int i = 0; i < static_cast<int>(Inhalt.size()) && i < 30; ++i) {
        const char* eintrag = Inhalt[static_cast<size_t>(i)].data();
        if (dc.GetTextExtent(eintrag).cx <= 2) continue;
        zeile += 2;
        ZellentextSetzen(0, fuellen(eintrag, " .", "", SpalteX[1] - SpalteX[0], DT_LEFT));
        ++i;
        // A list that ends with a name has no page number left. The cell then holds leaders only.
        const char* seite = i < static_cast<int>(Inhalt.size()) ? Inhalt[static_cast<size_t>(i)].data() : "";
        ZellentextSetzen(1, fuellen("", ". ", seite, SpalteX[2] - SpalteX[1], DT_RIGHT));
        // An entry is two grid rows high, so it is written only if both rows lie within the fifty.
        if (zeile + 2 <= 50) TabellenzeileSchreiben(dc, zeile, 2, 2, ausrichtung, 0);
    }
    // The rows above reset the block to their own bottom: the page keeps all fifty.
    AktBlock.Inhalt.bottom = ZeileY[50];
    // Measured from the block's top and not from the table's, so that the heading is part of the
    // height.
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - AktBlock.Rechteck.top;
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    dc.SelectObject(alteSchrift);
}

// --- project data ---

namespace {

// The rows of the project data page, as label and value.
struct TProjektdatenZeilen
{
    // The rows are collected first and written in one go at the end, so a section can add or leave
    // out rows without keeping count of grid positions.
    std::vector<std::pair<std::string, std::string>> Zeilen;
    void Leer() { Zeilen.emplace_back(" ", " "); }
    // Appends the colon itself. Labels that already end in one go into Zeilen directly.
    void Zeile(const std::string& label, const std::string& wert) { Zeilen.emplace_back(label + ": ", wert); }
    // A further value under the label above, with the label cell left blank.
    void Folge(const std::string& wert) { Zeilen.emplace_back(" ", wert); }
};

// Gives a blank instead of nothing, so the row is kept even when the condition does not hold.
std::string Wenn(bool bedingung, UINT id) { return bedingung ? Blatttext(id) : std::string(" "); }

// A text of the table as a format without arguments ("%%" prints as one percent sign).
std::string OhneArgumente(const std::string& text) { return bauphysik::Formatiert(text); }

} // namespace

// Collects the page's rows from the description and the variant, writes them into a grid of fifty
// and then cuts the block to the rows used. The proof kind k decides which sections appear.
// Without a variant only the empty grid is drawn.
void TDatenWindow::ProjektdatenZeichnen(TDC& dc, int)
{
    AktBlock.Seitenfunktion = "ProjektdatenZeichnen";
    const TProjekt* v = Projektvariante();
    SpaltenLayoutSetzen();
    // The standard is 2 percent for the indent, 30 for the labels and 68 for the values. The last
    // two columns have no width by default but are still filled with every row.
    ProjektblattSpalten(4, 1, {2, 30, 68, 0, 0});
    AnzahlSpalten = 5;
    AnzahlZeilen = 50;
    TabelleZeichnen(dc, 50, 5, 0);
    if (!v) return;
    ZellenLeeren(50, 5);
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);

    TProjektdatenZeilen z;
    // The blank row at the top also guarantees that at least one row is written, which the use of
    // row r - 1 at the end relies on.
    z.Zeilen.emplace_back(" ", " ");
    // The description as its file holds it now; the project's copy when it cannot be read.
    TBeschreibung& beschreibung = Projekt->Beschreibung;
    if (!Projekt->BeschreibungsPfad().empty()) {
        // The file is read into a copy, so a failed read leaves the project's description
        // untouched. A successful one replaces it in the project itself, not just on this page.
        TBeschreibung neu = beschreibung;
        const std::string pfad = Projekt->BeschreibungsPfad().string();
        if (neu.Oeffnen(pfad.c_str()) == DateiGelesen) beschreibung = neu;
    }
    // Reads through the reference, so it sees the description refreshed above.
    const auto zeile = [&](int n) { return Feld(beschreibung.Spalte1[n], sizeof beschreibung.Spalte1[n]); };
    z.Zeile(Blatttext(IDS_PB_BAUVORHABEN), zeile(2));
    z.Folge(zeile(3));
    z.Folge(bauphysik::PlzOrt(zeile(4), zeile(5)));
    z.Leer();

    const double code = v->Zusatzanforderung;
    // A new building (0) gets its requirement, an existing one (1) its measure. Any other value
    // adds no row here.
    if (v->Bestandsgebaeude == 0) {
        UINT text = IDS_PB_ZU_ERRICHTEN;
        if (v->Nutzung == 0) {
            static constexpr UINT kfw[7] = {0, 8817, 8808, 8809, 8814, 8821, 8822};
            // The code is stored as a double and matched against the whole numbers 1 to 6. Any
            // other value keeps the general text for a new building, and entry 0 of the table is
            // never read.
            for (int c = 1; c <= 6; ++c)
                if (code == c) text = kfw[c];
        }
        z.Zeile(Blatttext(IDS_PB_BAUMASSNAHME), Blatttext(text));
        // Code 4 carries its own limits: the user's text if there is one, then the percentages for
        // primary energy and for transmission loss, each on a row of its own.
        if (code == 4) {
            // The user's text stands as entered; only the program's own texts are formats.
            const std::string eigen = Feld(v->Text261, sizeof v->Text261);
            if (!eigen.empty()) z.Folge(eigen);
            z.Folge(Format("%s%1.0lf%s", "Prim\xE4renergiebedarf: Zul. H\xF6" "chstwert der EnEV muss um ", v->Prozent_QP,
                           "% unterschritten werden"));
            z.Folge(Format("%s%1.0lf%s", "Transmissionsw\xE4rmeverlust: Zul. H\xF6" "chstwert der EnEV mus um ",
                           v->Prozent_HT, "% unterschritten werden"));
        }
    } else if (v->Bestandsgebaeude == 1) {
        const std::string label = Blatttext(IDS_PB_MASSNAHME);
        switch (v->BestandMassnahme) {
        case 0: z.Zeile(label, Blatttext(IDS_PB_AENDERUNG)); break;
        case 1: {
            std::string wert = " ";
            std::string folge;
            // Later conditions override earlier ones: in edition 2 an extension over 50 replaces
            // the text for the minimum volume. The two assignments to folge need different
            // editions, so at most one of them applies.
            if (v->ErweiterungMin30m3) wert = Ausgabetext(*v, IDS_PB_ERWEITERUNG_MIN, false);
            if (v->EnEVAusgabe == 2 && v->ErweiterungUeber50) {
                wert = OhneArgumente(Blatttext(IDS_PB_ERWEITERUNG_50));
                folge = Blatttext(IDS_PB_WESENTLICH);
            }
            if (v->EnEVAusgabe == 0 && v->ErweiterungSonderfall) folge = Blatttext(IDS_PB_DACHAUSBAU);
            z.Zeile(label, wert);
            if (!folge.empty()) z.Folge(folge);
            break;
        }
        case 2:
            // Without SanierungMinus the plain renovation text is used. With it, stage 0 selects
            // the 30 text and every other stage the 50 text.
            z.Zeile(label, Blatttext(!v->SanierungMinus ? IDS_PB_SANIERUNG
                                : v->SanierungMinusStufe == 0 ? IDS_PB_SANIERUNG_30 : IDS_PB_SANIERUNG_50));
            break;
        case 3: z.Zeile(label, "Keine Ma\xDFnahme"); break;
        default: z.Zeile(label, " "); break;
        }
    }
    z.Leer();

    // Building type and its special cases.
    std::string typ = " ";
    if (v->Gebaeudetyp == 0) {
        // The three texts have consecutive ids in the order of Nutzung. The range check keeps
        // another value from picking an unrelated text.
        if (v->Nutzung >= 0 && v->Nutzung <= 2) typ = Blatttext(IDS_PB_GEBAEUDE_WOHNEN + static_cast<UINT>(v->Nutzung));
    } else if (v->Gebaeudetyp == 1) {
        typ = Blatttext(IDS_PB_GEBAEUDE_NIEDRIG);
    } else if (v->Gebaeudetyp == 2) {
        typ = Blatttext(IDS_PB_GEBAEUDE_EINGESCHRAENKT);
    }
    z.Zeile(Blatttext(IDS_PB_GEBAEUDETYP), typ);
    // For this type and use the row always appears; it is blank when hot water is not made
    // electrically.
    if (v->Gebaeudetyp == 0 && v->Nutzung == 0) z.Folge(Wenn(v->WarmwasserElektrisch == 1, IDS_PB_WARMWASSER_STROM));
    if (const std::string art = Feld(v->Text363, sizeof v->Text363); art != " ") z.Folge(art);
    if (v->Gebaeudetyp == 2) {
        const int t = v->Wert415;
        // Values 1 to 5 map to consecutive ids from the first one on, so 3 takes the base id plus
        // 2. Others leave a blank row.
        z.Folge(t == 0 ? Blatttext(IDS_PB_TIERAUFZUCHT)
                : t >= 1 && t <= 5 ? Blatttext(IDS_PB_OFFENE_BETRIEBSGEBAEUDE + static_cast<UINT>(t - 1)) : std::string(" "));
    } else {
        if (v->OrientierungWest) z.Folge(Blatttext(IDS_PB_FERTIGHAUS));
        if (v->BisDreiGeschosse) z.Folge(Blatttext(IDS_PB_DREI_GESCHOSSE));
        if (v->KleinesGebaeude) z.Folge(Ausgabetext(*v, IDS_PB_KLEINES_GEBAEUDE, false));
        if (v->EinZweifamilienhaus) z.Folge(Blatttext(IDS_PB_EIN_ZWEIFAMILIENHAUS));
    }

    // Procedure.
    const int k = WelcherNachweisEnEV(*v);
    // From here on k and vereinfacht control the page. In the choice of the procedure's name k
    // comes first, so kinds 1, 3, 4 and 5 keep their own text even when the simplified procedure
    // is set.
    const bool vereinfacht = v->VereinfachtesVerfahren != 0;
    std::string verfahren;
    if (k == 15) verfahren = Blatttext(IDS_PB_KESSEL_INBETRIEBNAHME);
    else if (EinerVon(k, {1, 3, 4, 5})) verfahren = Ausgabetext(*v, IDS_PB_SPEZ_TRANSMISSION);
    else if (k >= 9 && k <= 14) verfahren = Blatttext(IDS_PB_BAUTEILVERFAHREN);
    else if (vereinfacht) verfahren = Format(Blatttext(IDS_PB_VEREINFACHT).c_str(), v->Fensterflaechenanteil * 100.0);
    else verfahren = Blatttext(IDS_PB_MONATSBILANZVERFAHREN);
    z.Zeile(Blatttext(IDS_PB_BERECHNUNGSVERFAHREN), verfahren);
    z.Leer();

    // Thermal bridges are left out for kinds 9 to 15 and for the simplified procedure.
    if (!(k >= 9 && k <= 15) && !vereinfacht) {
        // Methods 3 and 4 share one text; they differ in the value printed on the following row,
        // H_WB_Detail1 or H_WB_Detail2.
        static constexpr UINT wb[5] = {IDS_PB_WB_010, IDS_PB_WB_015, IDS_PB_WB_005, IDS_PB_WB_GENAU, IDS_PB_WB_GENAU};
        z.Zeile(Blatttext(IDS_PB_WAERMEBRUECKEN), v->WBVerfahren >= 0 && v->WBVerfahren <= 4 ? Blatttext(wb[v->WBVerfahren]) : " ");
        if (v->WBVerfahren == 3 || v->WBVerfahren == 4)
            z.Folge(Format(Ausgabetext(*v, IDS_PB_WB_WERT).c_str(), v->WBVerfahren == 3 ? v->H_WB_Detail1 : v->H_WB_Detail2));
        z.Leer();
    }
    if (v->Passivhausanforderung) {
        // The label brings its own colon, so the row is added directly; Zeile would put a second
        // one behind it.
        z.Zeilen.emplace_back("Passivhaus: ", Format("%s%3.2lf%s", "Anforderung betr\xE4gt: ", v->PassivhausGrenzwert,
                                                     " kWh/m\xB2" "a"));
        z.Leer();
    }
    if (v->Niedrigenergieanforderung) {
        z.Zeilen.emplace_back("Erh\xF6hte Anforderung: ",
                              Format("%s%3.2lf%s", "Erh\xF6hte Anforderung liegt ", v->NiedrigenergieUnterschreitung,
                                     " % unter EnEV-Anforderung."));
        z.Leer();
    }
    // Unlike the thermal bridges, the heating section stays for kind 15 and for the simplified
    // procedure.
    if (!(k >= 9 && k <= 14)) {
        static constexpr UINT heizung[7] = {7821, 7825, 7824, 7822, 7823, 7826, 7827};
        // The heating areas' generators, where the plant editor rates them, say what the plant
        // is; the settings' statements otherwise.
        const THeizungsbefund befund = HeizungNachErzeugern(*v);
        const int h = befund.Bekannt ? befund.Heizsystem : v->Sonderheizung;
        z.Zeile(Blatttext(IDS_PB_HEIZSYSTEM), h >= 0 && h <= 6 ? Blatttext(heizung[h]) : " ");
        // Only heating system 0 has rows for the boiler's fuel and output.
        if (h == 0) {
            const int b = befund.Bekannt ? befund.Brennstoff : v->Kesselbrennstoff;
            // The output needs a check of its own: a finding may be known and still carry a
            // negative output, and then the setting is used.
            const int l = befund.Bekannt && befund.Leistung >= 0 ? befund.Leistung : v->Kesselleistung;
            z.Zeile(Blatttext(IDS_PB_HEIZKESSEL), b >= 0 && b <= 2 ? Blatttext(IDS_PB_BRENNSTOFF_ERSTER + static_cast<UINT>(b)) : " ");
            z.Folge(l >= 0 && l <= 2 ? Blatttext(IDS_PB_LEISTUNG_ERSTER + static_cast<UINT>(l)) : " ");
            z.Leer();
        }
        // The cooling row belongs to editions 0 and 1 only.
        if (v->EnEVAusgabe == 0 || v->EnEVAusgabe == 1) {
            const int c = v->Kuehlung;
            z.Zeile(Blatttext(IDS_PB_KUEHLUNG), c >= 0 && c <= 5 ? Blatttext(IDS_PB_KUEHLART_ERSTER + static_cast<UINT>(c)) : " ");
        }
        const int l = v->Lueftungsanlage;
        std::string lueftung = " ";
        if (l == 0) lueftung = Blatttext(IDS_PB_KEINE);
        else if (l == 1 || l == 2) {
            const std::string anlage = Blatttext(l == 1 ? IDS_PB_ABLUFTANLAGE : IDS_PB_ZU_ABLUFTANLAGE);
            // A plant that serves less than the whole building is preceded by its share, such as
            // "60 Prozent"; at 100 the name stands alone.
            lueftung = v->Anteil_LA < 100 ? Format("%1.0lf%s%s", v->Anteil_LA, " Prozent Geb\xE4udeanteil mit ", anlage.c_str())
                                          : anlage;
        }
        z.Zeile(Blatttext(IDS_PB_LUEFTUNGSANLAGE), lueftung);
        if (l == 1 || l == 2) z.Folge(Blatttext(v->WRGAngerechnet ? IDS_PB_MIT_WRG : IDS_PB_OHNE_WRG));
    }
    // The air change row has conditions of its own: it is missing for kinds 1 and 3, which do
    // print the heating section, and for 9 to 14.
    if (!EinerVon(k, {1, 3}) && !(k >= 9 && k <= 14)) {
        const int l = v->Lueftungsanlage;
        if (l >= 0 && l <= 2) {
            std::string wert = Format("%s%3.2lf%s", "", v->Luftwechsel, " 1/h") + ", ";
            // Without a ventilation plant the tightness comes from Dichtheitsnachweis, with one
            // from LA_BedingungA.
            const bool dicht = l == 0 ? v->Dichtheitsnachweis != 0 : v->LA_BedingungA != 0;
            wert += Blatttext(dicht ? IDS_PB_MIT_DICHTHEIT : IDS_PB_OHNE_DICHTHEIT);
            // The remark on leaks is added only to an existing building without a ventilation
            // plant.
            if (l == 0 && v->Bestandsgebaeude == 1 && v->ErhoehterLuftwechsel) wert += ", " + Blatttext(IDS_PB_UNDICHTHEITEN);
            z.Zeilen.emplace_back(Blatttext(IDS_PB_LUFTWECHSELRATE) + " n: ", wert);
            if (l == 2) z.Zeile(Blatttext(IDS_PB_WRG_GRAD), Format("%s%3.2lf%s", "", v->eta_WRG, " "));
        }
    }
    z.Leer();

    const int ausrichtung[5] = {0, 0, 0, 0, 0};
    int r = 0;
    for (const auto& [label, wert] : z.Zeilen) {
        // Rows beyond the fifty of the grid are dropped. r ends as the number of rows written, so
        // r - 1 is the last of them.
        if (r >= 50) break;
        ZellentextSetzen(0, " ");
        ZellentextSetzen(1, label);
        ZellentextSetzen(2, wert);
        ZellentextSetzen(3, " ");
        ZellentextSetzen(4, " ");
        TabellenzeileSchreiben(dc, r, 5, 1, ausrichtung, 1);
        ++r;
    }
    if (AktBlockGezeigt()) TabellenrahmenBisZeile(dc, r - 1);
    // The block ends with the last row written and gives back the rest of the grid, so what
    // follows on the page can move up.
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom = ZelleAn(r - 1, 0).bottom;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Rechteck.bottom - AktBlock.Rechteck.top;
    dc.SelectObject(alteSchrift);
}

// --- the project picture ---

void TDatenWindow::ProjektGrafikSeite(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ProjektGrafikSeite";
    // The picture is drawn only in a drawing pass and not while Erfassen is set; otherwise the
    // method just records its name.
    if (!Erfassen && zeichnen == 1) ProjektGrafikZeichnen(dc, zeichnen);
}

// True only if the file exists and the logo object accepts it, the same two tests
// ProjektGrafikZeichnen makes before it draws. The two should stay alike, or a page could be
// planned for a picture that is then not drawn.
bool TDatenWindow::ProjektGrafikVorhanden() const
{
    const std::filesystem::path datei = std::filesystem::path(Zustand.ProgrammPfad) / "ProjektGrafik.bmp";
    std::error_code fehler;
    // The overload with an error code reports a path that cannot be examined as false instead of
    // throwing.
    if (!std::filesystem::is_regular_file(datei, fehler)) return false;
    return TFirmenLogo(datei.string().c_str(), Zustand.IniDateiPfad).IsOK();
}

// The picture of the program folder through the logo object; a missing or unreadable
// file leaves the block empty (and the page list gives it no height).
void TDatenWindow::ProjektGrafikZeichnen(TDC& dc, int zeichnen)
{
    if (!zeichnen) return;
    const std::filesystem::path datei = std::filesystem::path(Zustand.ProgrammPfad) / "ProjektGrafik.bmp";
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return;
    TFirmenLogo bild(datei.string().c_str(), Zustand.IniDateiPfad);
    if (!bild.IsOK()) return;
    // The picture is placed in the block's rectangle first; Zeichnen receives no position of its
    // own.
    bild.PositionSetzen(AktBlock.Rechteck, 0);
    bild.Zeichnen(dc, Text->Drucken != 0);
}

// --- primary energy and the plant descriptions ---

namespace {

// The rows of a standard plant from row 5 on: section, heating, hot water, ventilation.
using TAnlagenzeile = std::array<const char*, 4>;

// Returns the rows of standard plant 0 to 5, or an empty list for any other number. The lists are
// static, built on the first call, so the returned reference stays valid. The longest has eleven
// rows, which is all the grid of twenty can take beside the five head rows and the four closing
// ones of PrimaerenergieZeichnen.
const std::vector<TAnlagenzeile>& Anlagenzeilen(int nummer)
{
    // Some literals are split after an escape because \x takes every hexadecimal digit that
    // follows. Written in one piece, the b and e of "bergabe" would become part of the character's
    // code.
    static const std::vector<TAnlagenzeile> anlage1 = {
        {" \xDC" "bergabe ", " Radiatoren mit Thermostatventil 1K ", " - ", " - "},
        {" Speicherung", " - ", " indirekt beheizter Speicher ", " - "},
        {"", "", " au\xDF" "erhalb der thermischen H\xFClle ", ""},
        {" Verteilung", " max. Vorlauf-/R\xFC" "cklauftemp. 70\xB0" "C/55\xB0" "C, ", " horiz. Verteilung au\xDF" "erhalb der ", " - "},
        {"", " horiz. Verteilung au\xDF" "erhalb der ", " thermischen H\xFClle, mit Zirkulation ", ""},
        {"", " thermischen H\xFClle, vertikale Str\xE4nge ", "", ""},
        {"", " innenliegend, geregelte Pumpe ", "", ""},
        {" Erzeugung", " Niedertemperaturkessel au\xDF" "erhalb ", " zentral, Niedertemperaturkessel ", " - "},
        {"", " der thermischen H\xFClle ", "", ""}};
    // Plant 2 is plant 1 with four cells replaced by position: the flow temperature, the
    // distribution line below it and the two generators. A row inserted into anlage1 before them
    // shifts these indices.
    static const std::vector<TAnlagenzeile> anlage2 = [] {
        std::vector<TAnlagenzeile> z = anlage1;
        z[3][1] = " max. Vorlauf-/R\xFC" "cklauftemp. 55\xB0" "C/45\xB0" "C, ";
        z[4][1] = " horiz. Verteilung au\xDF" "erhalb der  ";
        z[7][1] = " Brennwertkessel au\xDF" "erhalb ";
        z[7][2] = " zentral, Brennwertkessel ";
        return z;
    }();
    static const std::vector<TAnlagenzeile> anlage3 = {
        {" \xDC" "bergabe ", " Radiatoren mit Thermostatventil 1K ", " - ", " - "},
        {" Speicherung", " - ", " indirekt beheizter Speicher ", " - "},
        {"", "", " innerhalb der thermischen H\xFClle ", ""},
        {" Verteilung", " innerhalb der thermischen H\xFClle, ", " geb\xE4udezentral, ", " - "},
        {"", " Str\xE4nge innenliegend, 55/45\xB0" "C, ", " ohne Zirkulation, ", ""},
        {"", " geregelte Pumpe ", " horizontale Verteilung", ""},
        {"", "", " innerhalb der thermischen H\xFClle", ""},
        {" Erzeugung", " Brennwertkessel, Gas, ", " Brennwertkessel und ", " - "},
        {"", " innerhalb der thermischen H\xFClle ", " Solaranlage ", ""}};
    static const std::vector<TAnlagenzeile> anlage4 = {
        {" \xDC" "bergabe ", " Radiatoren mit Thermostatventil 1K ", " - ", " L\xFC" "ftungsanlage mit Lufttemperaturen "},
        {"", "", "", " kleiner 20\xB0" "C "},
        {" Speicherung", " - ", " indirekt beheizter Speicher ", " - "},
        {"", "", " innerhalb der thermischen H\xFClle ", ""},
        {" Verteilung", " max. Vorlauf-/R\xFC" "cklauftemp. 55\xB0" "C/45\xB0" "C, ", " horiz. Verteilung innerhalb der ",
         " zentrale Zu- und Abluftanlage, "},
        {"", " horiz. Verteilung innerhalb der ", " thermischen H\xFClle, mit Zirkulation ", " Luftwechsel 0,4/h"},
        {"", " thermischen H\xFClle, vertikale Str\xE4nge ", "", " DC-Ventilatoren"},
        {"", " innenliegend, geregelte Pumpe ", "", ""},
        {" Erzeugung", " Brennwertkessel innerhalb ", " zentral, Brennwertkessel ", " W\xE4rmer\xFC" "ckgewinnung 80% "},
        {"", " der thermischen H\xFClle ", "", ""}};
    static const std::vector<TAnlagenzeile> anlage5 = {
        {" \xDC" "bergabe ", " Fl\xE4" "chenheizung mit Einzelraumregelung 2K ", " - ", " - "},
        {" Speicherung", " Pufferspeicher au\xDF" "erhalb der ", " indirekt beheizter Speicher ", " - "},
        {"", " thermischen H\xFClle ", " au\xDF" "erhalb der thermischen H\xFClle ", ""},
        {" Verteilung", " max. Vorlauf-/R\xFC" "cklauftemp. 35\xB0" "C/28\xB0" "C, ", " horiz. Verteilung innerhalb der ", " - "},
        {"", " horiz. Verteilung au\xDF" "erhalb ", " thermischen H\xFClle, keine Zirkulation ", ""},
        {"", " der thermischen H\xFClle, vertikale Str\xE4nge ", "", ""},
        {"", " innenliegend, geregelte Pumpe ", "", ""},
        {" Erzeugung", " Sole/Wasser-W\xE4rmepumpe au\xDF" "erhalb ", " zentral, Sole/Wasser-W\xE4rmepumpe ", " - "},
        {"", " der thermischen H\xFClle ", "", ""}};
    static const std::vector<TAnlagenzeile> anlage6 = {
        {" \xDC" "bergabe ", " Direktheizung ", " - ", " Luftausl\xE4sse im Au\xDF" "enwandbereich, "},
        {"", "", "", " ohne Einzelraumregelung, "},
        {"", "", "", " mit zentraler Vorregelung "},
        {" Speicherung", " - ", " - ", " - "},
        {" Verteilung", " - ", " - ", " innerhalb der thermischen H\xFClle, "},
        {"", "", "", " zentrale Zu-und Abluftanlage, "},
        {"", "", "", " Luftwechsel 0,6/h, "},
        {"", "", "", " DC-Ventilatoren "},
        {" Erzeugung", " dezentrale elektrische ", " wohnungszentral, ", " Abluft/Zuluft W\xE4rmepumpe mit W\xE4rme-"},
        {"", " Direktheizung ", " elektrischer Durchlauferhitzer ", " \xFC" "bertr\xE4ger innerhalb der thermischen "},
        {"", "", "", " H\xFClle, W\xE4rmer\xFC" "ckgewinnung 60% "}};
    static const std::vector<TAnlagenzeile> keine;
    switch (nummer) {
    case 0: return anlage1;
    case 1: return anlage2;
    case 2: return anlage3;
    case 3: return anlage4;
    case 4: return anlage5;
    case 5: return anlage6;
    default: return keine;
    }
}

// The numbers count from 0 while the names count from 1, so number 3 gives "Anlage 4". A number
// out of range gives a blank.
const char* Anlagenname(int nummer)
{
    static const char* const namen[6] = {
        " Anlage 1 - Niedertemperaturkessel mit geb\xE4udezentraler Trinkwassererw\xE4rmung ",
        " Anlage 2 - Brennwertkessel mit geb\xE4udezentraler Trinkwassererw\xE4rmung ",
        " Anlage 3 - Brennwertkessel und solar unterst\xFCtzte Trinkwassererw\xE4rmung ",
        " Anlage 4 - Brennwertkessel und L\xFC" "ftungsanlage mit W\xE4rmer\xFC" "ckgewinnung ",
        " Anlage 5 - W\xE4rmepumpe mit geb\xE4udezentraler Trinkwassererw\xE4rmung ",
        " Anlage 6 - Dezentrale elektrische Direktheizung mit L\xFC" "ftungsanlage, dezentrale Trinkwassererw\xE4rmung "};
    return nummer >= 0 && nummer < 6 ? namen[nummer] : " ";
}

} // namespace

// Draws a wrapped text and directly below it an empty grid of twenty rows and four columns, into
// which the caller may write. The table-head font remains selected afterwards, so callers save
// their font before the call and restore it themselves.
void TDatenWindow::AnlagentextblockZeichnen(TDC& dc, const std::string& text)
{
    const double w = (Druckbereich.right - Druckbereich.left) * Breitenanteil;
    Spaltenbreite.fill(0.0);
    const double anteile[4] = {0.10, 0.32, 0.29, 0.29};
    for (int i = 0; i < 4; ++i) Spaltenbreite[static_cast<size_t>(i + 1)] = anteile[i] * w;
    AnzahlSpalten = 4;
    AnzahlZeilen = 20;
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    // Zeroing the whole buffer first and copying at most its size less one leaves the text
    // terminated. A longer text is cut.
    Titeltext.assign(Titeltext.size(), 0);
    std::memcpy(Titeltext.data(), text.data(), std::min(text.size(), Titeltext.size() - 1));
    const TRect& b = AktBlock.Rechteck;
    // The table begins a line under the text as it is broken at the block's width.
    TRect mass(b.left, b.top, b.right, b.top);
    // This call only measures: it sets the bottom of mass to where the wrapped text ends. The
    // result is needed even if the block is not shown, since the table's position depends on it.
    einpassen::AbsatzZeichnen(dc, Titeltext.data(), mass, true);
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    TRect textflaeche(b.left, b.top, b.right, mass.bottom + tm.tmHeight);
    if (AktBlockGezeigt()) {
        // Drawing works on a copy, so that textflaeche keeps the bottom edge from which the table
        // starts.
        TRect absatz = textflaeche;
        einpassen::AbsatzZeichnen(dc, Titeltext.data(), absatz, false);
    }
    // An empty strip at the text's lower edge gives TabelleZeichnen its starting point.
    AktBlock.Inhalt = TRect(b.left, textflaeche.bottom, b.right, textflaeche.bottom);
    TabelleZeichnen(dc, 20, 4, 0);
}

// Prints the explanatory text with the description of the plant system, and for plant procedure 7
// also the table of the chosen standard plant with its e_P. With other procedures, or without a
// variant, the grid stays empty.
void TDatenWindow::PrimaerenergieZeichnen(TDC& dc, int)
{
    AktBlock.Seitenfunktion = "PrimaerenergieZeichnen";
    const TProjekt* v = Projektvariante();
    const TFont alteSchrift = dc.GetFont();
    std::string beschreibung;
    if (v) beschreibung = TAnlagenberechnung(const_cast<TProjekt&>(*v)).AnlagensystemBeschreibung();
    AnlagentextblockZeichnen(dc, einpassen::SymboleSetzen(Blatttext(IDS_PB_PRIMAERENERGIE_TEXT)) + "\n" + beschreibung);
    ZellenLeeren(19, 4);
    if (v && v->Anlagenverfahren == 7) {
        const int links[4] = {0, 0, 0, 0};
        // Writes one row with the section, heating, hot water and ventilation cells.
        const auto zeile = [&](int r, const char* a, const char* b, const char* c, const char* d) {
            ZellentextSetzen(0, a);
            ZellentextSetzen(1, b);
            ZellentextSetzen(2, c);
            ZellentextSetzen(3, d);
            TabellenzeileSchreiben(dc, r, 4, 1, links, 1);
        };
        // Writes one text across all four columns. As it writes a single cell and not a table row,
        // it moves the block's bottom and height on by itself.
        const auto ueberAlle = [&](int r, const std::string& text) {
            ZellentextSetzen(0, text);
            ZelleSchreibenEinzeilig(dc, 0, 4, r, 1, 0, 1);
            AktBlock.Inhalt.bottom = ZelleAn(r, 0).bottom;
            AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - AktBlock.Inhalt.top;
        };
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
        ueberAlle(0, " " + Blatttext(IDS_PB_ANLAGENBESCHREIBUNG) + ": ");
        ueberAlle(1, Anlagenname(v->BeispielanlageNr));
        zeile(2, " ", " ", " ", " ");
        zeile(3, " ", " Heizung ", " Trinkwassererw\xE4rmung ", " L\xFC" "ftung ");
        zeile(4, " ", " ", " ", " ");
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
        // The plant's rows start at 5. Since their number differs from plant to plant, the closing
        // rows follow by counting r on: with eleven rows these take 16 to 19, the last of the
        // grid.
        int r = 5;
        for (const TAnlagenzeile& z : Anlagenzeilen(v->BeispielanlageNr)) zeile(r++, z[0], z[1], z[2], z[3]);
        zeile(r++, " ", " ", " ", " ");
        const int i = v->GueltigerVerfahrensindex();
        ueberAlle(r++, " " + Format(Blatttext(IDS_PB_EP).c_str(), v->e_P[i]));
        // The second figure needs normal indoor temperature, a ventilation plant, a positive
        // eta_WRG_Angabe and the full procedure. Otherwise a blank row takes its place, so the
        // table keeps its length.
        const bool stern = v->NormaleInnentemperatur && v->Lueftungsanlage != 0 && v->eta_WRG_Angabe > 0 &&
                           !v->VereinfachtesVerfahren;
        ueberAlle(r++, stern ? " " + Format(Blatttext(IDS_PB_EP_STERN).c_str(), v->e_P_Anzeige) : std::string(" "));
        zeile(r, " ", " ", " ", " ");
    }
    dc.SelectObject(alteSchrift);
}

// Reads the variant into a fresh settings record and has TAnlageTabV describe it. Without a
// variant the list has the same number of entries, all empty, so callers can index it alike.
std::vector<std::string> TDatenWindow::Anlagenbeschreibungstexte() const
{
    const TProjekt* v = Projektvariante();
    if (!v) return std::vector<std::string>(TAnlageTabV::AnzahlTeile);
    auto daten = std::make_unique<TProjekteinstellungenDaten>();
    TabVDatenLesen(*v, *daten);
    return TAnlageTabV().Beschreibung(*daten);
}

// Prints two neighbouring parts of the plant description above an empty grid; Beschreibungsindex
// selects the first of them.
void TDatenWindow::AnlagentabelleZeichnen(TDC& dc, int)
{
    AktBlock.Seitenfunktion = "AnlagentabelleZeichnen";
    // The prepared Anlagentexte are used only if they are complete. With any other number of parts
    // the texts are worked out anew from the variant.
    const std::vector<std::string> texte = static_cast<int>(Anlagentexte.size()) == TAnlageTabV::AnzahlTeile
                                               ? Anlagentexte
                                               : Anlagenbeschreibungstexte();
    // An index outside the parts is held to the first or the last one.
    const int k = std::clamp(Beschreibungsindex, 0, TAnlageTabV::AnzahlTeile - 1);
    const auto teil = [&](int n) { return n < static_cast<int>(texte.size()) ? texte[static_cast<size_t>(n)] : std::string(); };
    std::string text = teil(k);
    // Index 4 prints parts 4 and 5 together, while from 19 on a part stands alone. teil returns an
    // empty text for a part that does not exist.
    if (k < 19) text += teil(k + 1);
    const TFont alteSchrift = dc.GetFont();
    AnlagentextblockZeichnen(dc, text);
    ZellenLeeren(19, 4);
    dc.SelectObject(alteSchrift);
}
