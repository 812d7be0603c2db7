// The calculation-basis chapter of the project sheet: its heading, the standards and
// regulations the calculation rests on, the definitions and exceptions of the regulation that
// apply to the variant, and the boundary conditions of the balance (inside temperature, heat
// storage capacity, internal gains, hot water, night set-back, airtightness, climate data).
// Each page is one framed text block put together from the string table and the variant's
// settings; the texts with a number take it through ZahlEinsetzen, never as a format.

#include "blaetter/TDatenWindow.h"
#include "blaetter/Einpassen.h"
#include "blaetter/bauphysik/Berechnungsgrundlagen.h"
#include "blaetter/bauphysik/BerechnungsgrundlagenIds.h"
#include "programm/ZertifikatIds.h"

#include "gdi/TColor.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"
#include "core/Zahltext.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace berechnungsgrundlagen {

namespace {

// The length of a conversion "%[width][.precision][l]f" at text[i], 0 when there is none;
// width and precision are given back.
size_t Umwandlung(const std::string& text, size_t i, int& breite, int& stellen)
{
    // Reads the pattern from left to right and gives up at the first character that does not fit.
    // For "%3.2lf" it returns 6 with width 3 and precision 2. Flags such as a minus or a blank are
    // not accepted, so a percent sign in running text is not taken for a conversion.
    if (text[i] != '%') return 0;
    size_t j = i + 1;
    breite = 0;
    // The precision printf uses when the text names none; a bare point, as in "%3.f", sets it to
    // 0.
    stellen = 6;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && breite < 100) breite = breite * 10 + (text[j++] - '0');
    if (j < text.size() && text[j] == '.') {
        ++j;
        stellen = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && stellen < 100)
            stellen = stellen * 10 + (text[j++] - '0');
    }
    if (j < text.size() && text[j] == 'l') ++j;
    // Digits stop being read once the number has reached 100, which bounds both values. In
    // "%1234f" the 4 is left over, no f follows at this place, and the result is 0.
    if (j < text.size() && text[j] == 'f') return j + 1 - i;
    return 0;
}

bool EinerVon(int n, std::initializer_list<int> werte)
{
    for (const int w : werte)
        if (n == w) return true;
    return false;
}

// A text of the edition in force (the variant's text offset added), of the third edition too.
std::string Ausgabe(const TProjekt& v, UINT basis, bool mitZweitem = false)
{
    // Added in a wider type and checked before the cast, as string ids have 16 bits. A base of
    // 60000 with an offset of 10000 would wrap to another text; here it gives an empty one.
    const long long n = static_cast<long long>(basis) + v.Wert227 + (mitZweitem ? v.Wert231 : 0);
    return n > 0 && n <= 65535 ? Text(static_cast<UINT>(n)) : std::string();
}

std::string Feldtext(const char* feld, size_t groesse) { return std::string(feld, strnlen(feld, groesse)); }

// The exception switches of the variant's settings (image offsets 452 to 455) and its
// building mass class (offset 428, 0 light, 1 heavy), which no calculation reads.
bool Baudenkmal(const TProjekt& v) { return v.Wert452[0] != 0; }
bool GleichwertigeMassnahmen(const TProjekt& v) { return v.Wert452[1] != 0; }
bool KleinesGebaeudeBis100(const TProjekt& v) { return v.Wert452[2] != 0; }
bool Haertefall(const TProjekt& v) { return v.Wert452[3] != 0; }
int Bauweise(const TProjekt& v) { return v.Wert428; }

// The heat storage line "c_wirk = 50.00 Wh/(m³ K) * Ve (beheiztes Gebäudevolumen)."
std::string Speicherzeile(double c)
{
    return "c_wirk =" + ZahlEinsetzen(" %3.2lf ", c) + "Wh/(m\xB3 K) * Ve (" +
           Text(IDS_BG_BEHEIZTES_VOLUMEN) + ").";
}

// The sentence on the internal gains by the building's use.
std::string InterneGewinne(const TProjekt& v)
{
    // Own boundary conditions alone do not make a deviation: for the uses 0 and 1 an own value
    // equal to the standard 5.0 or 6.0 keeps the standard sentence. The comparison is exact, so
    // 5.01 already counts as deviating.
    const bool eigen = v.EigeneRandbedingungen != 0;
    const auto satz = [](UINT text, double qi) { return ZahlEinsetzen(Text(text), qi); };
    switch (v.Nutzung) {
    case 0: return !eigen || v.InterneGewinne == 5.0 ? satz(IDS_BG_QI_WOHNEN, 5.0) : satz(IDS_BG_QI_ABWEICHEND, v.InterneGewinne);
    case 1: return !eigen || v.InterneGewinne == 6.0 ? satz(IDS_BG_QI_BUERO, 6.0) : satz(IDS_BG_QI_ABWEICHEND, v.InterneGewinne);
    case 2:
        // For use 2 the own boundary conditions win over the separately entered value, and the
        // default of 5.0 comes last.
        if (eigen) return satz(IDS_BG_QI_ANDERE_REGELN, v.InterneGewinne);
        return v.q_i_Eigen ? satz(IDS_BG_QI_ANDERE_REGELN, v.q_i_Eingabe) : satz(IDS_BG_QI_SONSTIGE, 5.0);
    default: return std::string();
    }
}

// The sentence on the night set-back: 7, 10 or the other buildings' hours by the use, the own
// hours with the own boundary conditions (not for other buildings).
std::string Nachtabschaltung(const TProjekt& v)
{
    // Any use other than 1 and 2 takes 7 hours. For use 0 with own conditions, 7 hours keep the
    // ordinary sentence, while 8 hours print with the deviating one.
    double stunden = v.Nutzung == 1 ? 10.0 : v.Nutzung == 2 ? v.BilanzZusatz.t_NA_Sonstige : 7.0;
    bool abweichend = false;
    if (v.EigeneRandbedingungen && v.Nutzung != 2) {
        abweichend = v.Nachtabschaltung != stunden;
        stunden = v.Nachtabschaltung;
    }
    return ZahlEinsetzen(Text(abweichend ? IDS_BG_NACHTABSCHALTUNG_ABWEICHEND : IDS_BG_NACHTABSCHALTUNG), stunden);
}

} // namespace

// Fills the first conversion of the text with the value and copies the rest. The text itself does
// not reach the formatter, so a stray percent sign or a second conversion is printed as it stands
// and cannot read a missing argument. Without a conversion the value goes unused.
std::string ZahlEinsetzen(const std::string& text, double wert)
{
    std::string s;
    s.reserve(text.size() + 16);
    bool eingesetzt = false;
    for (size_t i = 0; i < text.size(); ++i) {
        int breite = 0, stellen = 0;
        // Tested before the conversion. In "%%f" the second sign would otherwise start a
        // conversion of its own and swallow the value.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            s += '%';
            ++i;
        } else if (const size_t n = eingesetzt ? 0 : Umwandlung(text, i, breite, stellen); n > 0) {
            // Width and precision go in as arguments: " %3.2lf " with 50 gives 50 with two
            // decimals between the two blanks.
            s += QVR_format("%*.*f", breite, stellen, wert);
            eingesetzt = true;
            // The loop's own step adds the last character, so the index moves by one less than the
            // length.
            i += n - 1;
        } else {
            s += text[i];
        }
    }
    return s;
}

// Counts by the same rules as ZahlEinsetzen, pair of signs first, but goes on after the first hit:
// a result above 1 means a text of which only one conversion would be filled. A percent sign that
// is neither a pair nor a conversion is reported through the pointer, which may be null.
int Umwandlungen(const std::string& text, bool* fremdesProzent)
{
    int n = 0;
    bool fremd = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        int breite = 0, stellen = 0;
        if (i + 1 < text.size() && text[i + 1] == '%') ++i;
        else if (const size_t l = Umwandlung(text, i, breite, stellen); l > 0) ++n, i += l - 1;
        else fremd = true;
    }
    if (fremdesProzent) *fremdesProzent = fremd;
    return n;
}

// Names the table texts that go through ZahlEinsetzen here. The first has the figure 0: it is
// passed with a filler value, just to turn its doubled percent signs into single ones. A change of
// these calls has to be followed in this list.
std::vector<TZahltext> Zahltexte()
{
    return {{IDS_BG_WB_015, 0},
            {IDS_BG_INNENTEMPERATUR, 1},
            {IDS_BG_INNENTEMPERATUR_ABWEICHEND, 1},
            {IDS_BG_QI_WOHNEN, 1},
            {IDS_BG_QI_BUERO, 1},
            {IDS_BG_QI_SONSTIGE, 1},
            {IDS_BG_QI_ANDERE_REGELN, 1},
            {IDS_BG_QI_ABWEICHEND, 1},
            {IDS_BG_WARMWASSER_ABWEICHEND, 1},
            {IDS_BG_NACHTABSCHALTUNG, 1},
            {IDS_BG_NACHTABSCHALTUNG_ABWEICHEND, 1}};
}

std::string Strahlungsdatensatz(const TProjekt& v, int k)
{
    // Index 16, just behind the sixteen table sets 0 to 15, is the variant's own data set and
    // takes its name from the record. It must be tested before the range check, which would reject
    // it.
    if (k == 16) return Feldtext(v.Text22938, sizeof v.Text22938);
    if (k < 0 || k > 15) return std::string();
    return Text(IDS_BG_STRAHLUNGSDATEN_ERSTER + static_cast<UINT>(k));
}

std::string Temperaturdatensatz(const TProjekt& v, int k)
{
    // Built like the radiation sets, with forty table entries 0 to 39 and the variant's own set at
    // 40. Any other index gives an empty name.
    if (k == 40) return Feldtext(v.Text19454, sizeof v.Text19454);
    if (k < 0 || k > 39) return std::string();
    // The certificate hand-over keeps the stored name of set 1; the sheet prints it right.
    if (k == 1) return Text(IDS_BG_NORDERNEY);
    return Text(IDS_KLIMASTANDORT_0 + static_cast<UINT>(k));
}

std::string Normenliste(const TProjekt& v)
{
    std::string s = "\n" + Text(IDS_BG_NORMEN) + "\n\n";
    // The order of the ids is the order on the page. Two of the entries change with the edition
    // and are fetched with the variant's offset; the others have one text for all editions.
    for (const UINT id : {IDS_BG_ENEV, IDS_BG_DIN4108_2, IDS_BG_DIN4108_3, IDS_BG_DIN4108_4, IDS_BG_DIN4108_6,
                          IDS_BG_ISO6946, IDS_BG_ISO10077, IDS_BG_ISO13370, IDS_BG_DIN4701_10, IDS_BG_DIN4701_12,
                          IDS_BG_PAS1027, IDS_BG_LAMBDA})
        s += (id == IDS_BG_ENEV || id == IDS_BG_DIN4701_10 ? Ausgabe(v, id) : Text(id)) + "\n";
    return s;
}

std::string Definitionen(const TProjekt& v, int art)
{
    // For an existing building the page applies to the proofs 2, 3, 6 and 8 alone; the empty
    // string tells the caller to give the block no height.
    if (v.Bestandsgebaeude != 0 && !EinerVon(art, {2, 3, 6, 8})) return std::string();
    const std::string transmission = Ausgabe(v, IDS_BG_ANNAHMEN_TRANSMISSION, true);
    // The building type picks the opening, but the proofs 4 and 5 replace it by the transmission
    // text. That replacement assigns the whole string, so it has to stay ahead of the first
    // paragraph appended below.
    std::string s = "\n" + (v.Gebaeudetyp == 0 ? Text(IDS_BG_ANNAHMEN_HEIZWAERME) : transmission);
    if (art == 4 || art == 5) s = "\n" + transmission;

    const auto absatz = [&s](const std::string& kopf, const std::string& text) { s += "\n\n" + kopf + "\n" + text; };
    // The four switches are independent and several paragraphs can follow one another. Two of them
    // share the heading for an exception and differ in their text.
    if (Baudenkmal(v)) absatz(Text(IDS_BG_BAUDENKMAL), Text(IDS_BG_BAUDENKMAL_TEXT));
    if (GleichwertigeMassnahmen(v)) absatz(Text(IDS_BG_AUSNAHME), Text(IDS_BG_MASSNAHMEN_TEXT));
    if (KleinesGebaeudeBis100(v)) absatz(Text(IDS_BG_AUSNAHME), Text(IDS_BG_KLEINES_GEBAEUDE_TEXT));
    if (Haertefall(v)) absatz(Text(IDS_BG_HAERTEFALL), Text(IDS_BG_HAERTEFALL_TEXT));

    absatz(Ausgabe(v, IDS_BG_HUELLFLAECHE), Text(IDS_BG_HUELLFLAECHE_TEXT));
    absatz(Ausgabe(v, IDS_BG_VOLUMEN), Text(IDS_BG_VOLUMEN_TEXT));
    // Without an entered air volume the page states the rule, 0.76 of Ve up to three storeys and
    // 0.80 otherwise, not a figure. An entered volume is printed with two decimals.
    if (v.V_LuftEingegeben == 0)
        absatz(Ausgabe(v, IDS_BG_LUFTVOLUMEN),
               Text(IDS_BG_LUFTVOLUMEN_AUS_VE) + "   V = " +
                   (v.BisDreiGeschosse ? "0,76 * Ve   " + Text(IDS_BG_DREI_GESCHOSSE) : std::string("0,80 * Ve ")));
    else
        absatz(Ausgabe(v, IDS_BG_LUFTVOLUMEN),
               Text(IDS_BG_LUFTVOLUMEN_ERMITTELT) + "   V = " + QVR_format("%3.2lf", v.V) + " m\xB3");
    // The usable area derived from the volume is stated for use 0 alone.
    if (v.Nutzung == 0) absatz(Ausgabe(v, IDS_BG_NUTZFLAECHE), Text(IDS_BG_NUTZFLAECHE_TEXT) + "   AN = 0,32 * Ve ");

    if (v.VereinfachtesVerfahren) {
        absatz(Ausgabe(v, IDS_BG_WB_VEREINFACHT), Ausgabe(v, IDS_BG_WB_PLANUNGSBEISPIELE));
    } else {
        s += "\n\n" + Ausgabe(v, IDS_BG_WB);
        // The heading is already written, so an unknown procedure leaves it without a line below.
        // The procedures 3 and 4 share one text.
        switch (v.WBVerfahren) {
        case 0: s += "\n" + Text(IDS_BG_WB_010); break;
        case 1: s += "\n" + ZahlEinsetzen(Text(IDS_BG_WB_015), 0.0); break;
        case 2: s += "\n" + Text(IDS_BG_WB_005); break;
        case 3:
        case 4: s += "\n" + Text(IDS_BG_WB_GENAU); break;
        default: break;
        }
    }
    return s + "\n";
}

// Puts the page together from top to bottom. The simplified procedure skips temperature, storage
// capacity and night set-back and takes other texts for gains, airtightness and climate. An empty
// result means that the page does not apply.
std::string Randbedingungen(const TProjekt& v, int art)
{
    bool block = v.Bestandsgebaeude == 0 || EinerVon(art, {2, 3, 6, 8});
    // Overrides the line above: for the proofs 4, 5 and 7 the certificate switch decides alone,
    // for new buildings as well.
    if (EinerVon(art, {4, 5, 7})) block = v.Ausweisschalter1 != 0;
    if (!block || v.Gebaeudetyp != 0) return std::string();
    const bool vereinfacht = v.VereinfachtesVerfahren != 0;
    const bool eigen = v.EigeneRandbedingungen != 0;

    std::string s;
    if (!vereinfacht) {
        // The standard sentence holds for exactly 19.0; both sentences print the variant's own
        // value.
        s += "\n" + ZahlEinsetzen(Text(v.Theta_i == 19.0 ? IDS_BG_INNENTEMPERATUR : IDS_BG_INNENTEMPERATUR_ABWEICHEND),
                                  v.Theta_i);
        s += "\n\n" + Text(IDS_BG_SPEICHERFAEHIGKEIT) + "\n";
        // A mass class other than 0 or 1 adds no word, and the line stays blank.
        if (Bauweise(v) == 0) s += Text(IDS_BG_LEICHT);
        else if (Bauweise(v) == 1) s += Text(IDS_BG_SCHWER);
        s += "\n" + Text(IDS_BG_C_WIRK) + "\n" + Speicherzeile(v.Waermespeicherfaehigkeit);
        s += "\n" + Text(IDS_BG_C_WIRK_NA) + "\n" + Speicherzeile(v.c_wirk_NA);
    }

    s += "\n\n";
    if (!vereinfacht)
        s += Text(IDS_BG_GEWINNE) + "\n" + Text(IDS_BG_GEWINNE_PHI) + "\n" + InterneGewinne(v);
    else
        s += Ausgabe(v, IDS_BG_GEWINNE_VEREINFACHT) + "\n" + Text(IDS_BG_GEWINNE_QI_22);

    // Without own conditions hot water is mentioned for use 0 alone, with the standard 12.5. With
    // own conditions the paragraph appears for each use, and the standard wording needs both use 0
    // and a value of exactly 12.5.
    if (!eigen) {
        if (v.Nutzung == 0) s += "\n\n" + Ausgabe(v, IDS_BG_WARMWASSER) + "\n" + Text(IDS_BG_WARMWASSER_12_5);
    } else {
        s += "\n\n" + Ausgabe(v, IDS_BG_WARMWASSER) + "\n" +
             (v.Nutzung == 0 && v.Warmwasserbedarf == 12.5
                  ? Text(IDS_BG_WARMWASSER_12_5)
                  : ZahlEinsetzen(Text(IDS_BG_WARMWASSER_ABWEICHEND), v.Warmwasserbedarf));
    }

    if (!vereinfacht) s += "\n\n" + Nachtabschaltung(v);

    s += "\n\n" + Text(vereinfacht ? IDS_BG_DICHTHEIT_D1 : IDS_BG_DICHTHEIT_D3) + "\n" +
         Text(v.Dichtheitsnachweis ? IDS_BG_DICHTHEIT_GEMESSEN : IDS_BG_DICHTHEIT_NICHT_GEMESSEN);

    s += "\n\n";
    // The reference climate is named when the proof is one under public law and both data set
    // indices are 0. A single index other than 0 is enough to print the names of both sets in its
    // place.
    if (vereinfacht)
        s += Text(IDS_BG_KLIMA_D1) + "\n" + Text(IDS_BG_GRADTAGZAHLFAKTOR);
    else if (OeffentlichRechtlicherNachweis(v) && v.Abweichung1 == 0 && v.Abweichung2 == 0)
        s += Text(IDS_BG_KLIMA_D3) + "\n" + Text(IDS_BG_REFERENZKLIMA);
    else
        s += Text(IDS_BG_KLIMA_ABWEICHEND) + "\n" + Text(IDS_BG_STRAHLUNG) + Strahlungsdatensatz(v, v.Abweichung1) +
             "\n" + Text(IDS_BG_AUSSENTEMPERATUR) + Temperaturdatensatz(v, v.Abweichung2);
    return s + "\n";
}

// A page with nothing to say takes no room.
static void Leer(TBlock& b) { b.Hoehe = b.InhaltHoehe = 0; }

} // namespace berechnungsgrundlagen

// --- the page functions ---

void TDatenWindow::KapitelBerechnungsgrundlagen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelBerechnungsgrundlagen";
    TiteltextSetzen("\n" + ::Text(IDS_BG_KAPITEL) + "\n");
    // The title block may leave another font selected; the one found on entry is put back.
    const TFont alteSchrift = dc.GetFont();
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::NormenlisteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "NormenlisteZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // Without a variant the block gets zero height, so that the following block moves up.
    if (!v) return berechnungsgrundlagen::Leer(AktBlock);
    // Kept in a member, not in a local string, because TextblockAbschliessen goes on with this
    // text.
    Blocktext = berechnungsgrundlagen::Normenliste(*v);
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::EnEVDefinitionenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "EnEVDefinitionenZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    const std::string text = v ? berechnungsgrundlagen::Definitionen(*v, WelcherNachweisEnEV(*v)) : std::string();
    // Covers both a missing variant and a page that does not apply to the proof.
    if (text.empty()) return berechnungsgrundlagen::Leer(AktBlock);
    Blocktext = einpassen::SymboleSetzen(text);
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::WaermespeicherfaehigkeitZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermespeicherfaehigkeitZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    const std::string text = v ? berechnungsgrundlagen::Randbedingungen(*v, WelcherNachweisEnEV(*v)) : std::string();
    // Also protects the lines below, which read through `v`: without a variant the text is empty
    // and the method ends here.
    if (text.empty()) return berechnungsgrundlagen::Leer(AktBlock);
    // The climate data sets' own names are the user's and keep their letters.
    Blocktext = einpassen::SymboleSetzen(text, {berechnungsgrundlagen::Strahlungsdatensatz(*v, v->Abweichung1),
                                                berechnungsgrundlagen::Temperaturdatensatz(*v, v->Abweichung2)});
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

// Appends a line end to the text left in Blocktext and sets that text again as a block. It
// therefore has to follow a page function that filled Blocktext; the pages that end with no height
// leave the earlier text in place.
void TDatenWindow::TextblockAbschliessen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "TextblockAbschliessen";
    Blocktext += "\n";
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}
