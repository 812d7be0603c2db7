// The requirements page of the project sheet: which requirements of the energy saving
// regulation apply to the variant (a paragraph chosen by the proof kind and the edition), the
// demand figures, the present and permitted Q_P and H'_T with their verdicts, and the verdict
// paragraph. Every figure is the one the last recalculation left in the variant; the page
// computes only the envelope sum, the specific heating and hot-water demands and the texts.
//
// The paragraphs are texts of the string table in which '%s' stands for the building's name
// and "%%" for a percent sign. They are filled here by Ausfuellen, which knows no other
// conversion, so that a text of the table can never make the page read a value it was not
// given.

#include "blaetter/TDatenWindow.h"
#include "blaetter/Einpassen.h"
#include "blaetter/bauphysik/AnforderungenIds.h"
#include "blaetter/bauphysik/Anforderungsseite.h"

#include "balance/TAnforderungsErgebnis.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "toolbelt/QVRLarge.h"
#include "toolbelt/QVRSprintf.h"

#include <array>
#include <cmath>
#include <string>

namespace anforderungsseite {

// One pass from left to right, and the inserted name is not scanned again, so a percent sign in
// the name stays as typed. "100%% %s" with "Haus" becomes "100% Haus"; a lone '%', also at the
// very end, is copied unchanged.
std::string Ausfuellen(const std::string& text, const std::string& name)
{
    std::string s;
    s.reserve(text.size() + name.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            s += '%';
            ++i;
        } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            s += name;
            ++i;
        } else {
            s += text[i];
        }
    }
    return s;
}

std::string Gebaeudename(const TProjekt& v)
{
    // Decided before the use of the building, so this case overrides every name below.
    if (v.Bestandsgebaeude == 1 && v.BestandMassnahme == 2) return Text(IDS_AF_SANIERUNG);
    switch (v.Nutzung) {
    case 0: {
        // The field is a double that is compared exactly with whole numbers; 0 or anything not
        // listed falls through to the plain residential building.
        const double z = v.Zusatzanforderung;
        if (z == 1.0) return Text(IDS_AF_EEWAERMEG);
        if (z == 2.0) return Text(IDS_AF_KFW_60);
        if (z == 3.0) return Text(IDS_AF_KFW_40);
        if (z == 4.0) return Text(IDS_AF_SELBSTDEFINIERT);
        if (z == 5.0) return Text(IDS_AF_EFFIZIENZHAUS_70);
        if (z == 6.0) return Text(IDS_AF_EFFIZIENZHAUS_55);
        return Text(IDS_AF_WOHNGEBAEUDE);
    }
    case 1: return Text(IDS_AF_BUEROGEBAEUDE);
    default: return Text(IDS_AF_GEBAEUDE);
    }
}

namespace {

// A text number of the edition in force: the base plus one or both of the variant's offsets.
UINT MitA(const TProjekt& v, UINT basis) { return static_cast<UINT>(static_cast<long long>(basis) + v.Wert227); }
// For the third edition 7846 + 10000 + 5000 gives 22846, which is IDS_AF_NIEDRIG_AUSGABE3. Use
// this only for base numbers that have a text for both offsets; those with a 2007 text alone go
// through MitA.
UINT MitAB(const TProjekt& v, UINT basis)
{
    return static_cast<UINT>(static_cast<long long>(basis) + v.Wert227 + v.Wert231);
}

// Callers that pass {} as the name make a '%s' in the text vanish instead of leaving it visible.
std::string Formatiert(UINT id, const std::string& name) { return Ausfuellen(Text(id), name); }
// The text does not pass through Ausfuellen, so percent signs and '%s' in it would appear exactly
// as stored.
std::string Gerahmt(UINT id) { return "\n" + Text(id) + "\n"; }

} // namespace

// Later assignments win: the simplified procedure replaces the new-building text, and a kind
// handled in the switch replaces both. Kinds 4 and 7 with a Sonderheizung outside 1 to 4 keep what
// was set before, which is an empty text unless the simplified procedure applies.
std::string Erlaeuterung(const TProjekt& v, int art)
{
    const std::string n = Gebaeudename(v);
    const bool vereinfacht = v.VereinfachtesVerfahren != 0;
    const int heizung = v.Sonderheizung;
    std::string t;
    if (art == 0 || vereinfacht) t = Formatiert(MitA(v, IDS_AF_NEUBAU), n);
    if (vereinfacht) t = Formatiert(MitA(v, IDS_AF_VEREINFACHT), n);
    switch (art) {
    case 1: t = Formatiert(MitAB(v, IDS_AF_NIEDRIG), n); break;
    case 2: t = Formatiert(MitA(v, IDS_AF_ERWEITERUNG), {}); break;
    case 3: t = Formatiert(MitAB(v, IDS_AF_ERWEITERUNG_NIEDRIG), {}); break;
    case 4:
        if (heizung == 1) t = Formatiert(IDS_AF_KWK, n);
        else if (heizung == 2) t = Formatiert(IDS_AF_ERNEUERBAR, n);
        else if (heizung == 3) t = Formatiert(IDS_AF_EINZELFEUER, n);
        else if (heizung == 4) t = Formatiert(MitAB(v, IDS_AF_SONSTIGE), n);
        break;
    // Heating 1 takes 7853 whatever the edition. A heating outside 1 to 4, or heating 4 in the
    // special case of edition 1, takes the same base with both offsets, for example 17853 or
    // 22853.
    case 5:
        if (heizung == 1) t = Formatiert(IDS_AF_ERW_KWK, {});
        else if (heizung == 2) t = Formatiert(IDS_AF_ERW_ERNEUERBAR, {});
        else if (heizung == 3) t = Formatiert(IDS_AF_ERW_EINZELFEUER, {});
        else if (heizung == 4)
            t = Formatiert(MitAB(v, v.EnEVAusgabe == 1 && v.SonderfallAusgabe1 == 1 ? IDS_AF_ERW_KWK : IDS_AF_ERW_SONSTIGE), {});
        else t = Formatiert(MitAB(v, IDS_AF_ERW_KWK), {});
        break;
    case 7:
        if (heizung == 1) t = Formatiert(IDS_AF_AVE_KWK, {});
        else if (heizung == 2) t = Formatiert(IDS_AF_AVE_ERNEUERBAR, {});
        else if (heizung == 3) t = Formatiert(IDS_AF_AVE_EINZELFEUER, {});
        else if (heizung == 4) t = Formatiert(MitA(v, IDS_AF_AVE_SONSTIGE), {});
        break;
    case 9: t = Gerahmt(MitA(v, IDS_AF_KLEIN_NEUBAU)); break;
    case 10: t = Gerahmt(IDS_AF_KLEIN_NEUBAU_NIEDRIG); break;
    case 11: t = Gerahmt(MitA(v, IDS_AF_KLEIN_ERWEITERUNG)); break;
    case 12: t = Gerahmt(IDS_AF_KLEIN_ERWEITERUNG_NIEDRIG); break;
    case 13: t = Gerahmt(MitA(v, IDS_AF_AENDERUNG)); break;
    case 14: t = Gerahmt(IDS_AF_AENDERUNG_NIEDRIG); break;
    case 15: t = Gerahmt(MitA(v, IDS_AF_NUR_KESSEL)); break;
    case 6: t = Gerahmt(v.BestandMassnahme == 3 ? IDS_AF_AVE_OHNE_MASSNAHME : IDS_AF_AVE); break;
    case 8: t = Gerahmt(IDS_AF_AVE_NIEDRIG); break;
    default: break;
    }
    return t;
}

// Lists the text numbers that Erlaeuterung sends through Ausfuellen, with 1 where it supplies the
// building's name and 0 where it supplies an empty one. A new Formatiert call there needs its
// entry here. Numbers can occur twice, such as 17844, which does not depend on the second offset,
// so users of the list must accept duplicates.
std::vector<TFormattext> Formattexte()
{
    std::vector<TFormattext> t;
    for (const long long a : {0LL, 10000LL})
        for (const long long b : {0LL, 5000LL}) {
            // The second offset exists only on top of the first, which leaves the sums 0, 10000
            // and 15000.
            if (a == 0 && b != 0) continue;
            const auto mit = [&](UINT basis, bool beide) { return static_cast<UINT>(basis + a + (beide ? b : 0)); };
            for (const UINT id : {IDS_AF_NEUBAU, IDS_AF_VEREINFACHT}) t.push_back({mit(id, false), 1});
            t.push_back({mit(IDS_AF_NIEDRIG, true), 1});
            t.push_back({mit(IDS_AF_ERWEITERUNG, false), 0});
            t.push_back({mit(IDS_AF_ERWEITERUNG_NIEDRIG, true), 0});
            t.push_back({mit(IDS_AF_SONSTIGE, true), 1});
            t.push_back({mit(IDS_AF_ERW_KWK, true), 0});
            t.push_back({mit(IDS_AF_ERW_SONSTIGE, true), 0});
            t.push_back({mit(IDS_AF_AVE_SONSTIGE, false), 0});
        }
    for (const UINT id : {IDS_AF_KWK, IDS_AF_ERNEUERBAR, IDS_AF_EINZELFEUER}) t.push_back({id, 1});
    for (const UINT id : {IDS_AF_ERW_KWK, IDS_AF_ERW_ERNEUERBAR, IDS_AF_ERW_EINZELFEUER, IDS_AF_AVE_KWK,
                          IDS_AF_AVE_ERNEUERBAR, IDS_AF_AVE_EINZELFEUER})
        t.push_back({id, 0});
    return t;
}

// The names of a list as one sentence after its lead.
std::string Aufzaehlung(UINT einleitung, const std::vector<std::string>& namen)
{
    // An empty list gives an empty text without the lead, so Urteil can append the result
    // unconditionally.
    if (namen.empty()) return {};
    std::string t = " " + Text(einleitung);
    for (size_t i = 0; i < namen.size(); ++i) {
        // An item that is a sentence of its own ends where the list goes on.
        std::string n = namen[i];
        // Without this, {"A.", "B"} would read "A.; B." instead of "A; B.", since the list sets
        // its own final full stop.
        if (!n.empty() && n.back() == '.') n.pop_back();
        t += (i == 0 ? " " : "; ") + n;
    }
    return t + ".";
}

// First settles the cases without a judgement, then picks one paragraph by kind and by which
// checks failed, and finally appends what could not be proved. Kinds 0, 2 and 6 are judged on Q_P
// and H'T together, the other kinds up to 8 on H'T alone, and the remaining ones only on the
// overall verdict.
std::string Urteil(const TProjekt& v, int art)
{
    if (v.BestandMassnahme == 3) return {};
    // The overall verdict and its reasons are the ones every window shows; the paragraph
    // names the checks of the table above as the table judges them.
    const TNachweisbegruendung g = NachweisBegruendung(v);
    if (g.Urteil == UrteilNichtGefuehrt) return Text(IDS_AF_NICHT_GEFUEHRT) + Aufzaehlung(IDS_AF_ES_FEHLT, g.Fehlt);
    // The further requirements: one failed, or none failed but one is not proved (then they
    // are not called met), or all met.
    const bool zusatz = !g.WeitereNichtErfuellt, offen = zusatz && g.WeitereFehlen;
    std::string text;
    // A Q_P'' not computed is called neither met nor failed: the paragraph then speaks of H'T
    // alone, as the kinds that check only H'T.
    if (art == 1 || art == 3 || art == 4 || art == 5 || art == 7 || art == 8 ||
        (g.QPFehlt && (art == 0 || art == 2 || art == 6))) {
        // Only the H'T result and the further requirements choose the text here; these numbers
        // carry both edition offsets, unlike those of the branches that follow.
        if (!g.HTNichtErfuellt) {
            text = Text(MitAB(v, zusatz ? IDS_AF_HT_ALLES_ERFUELLT : IDS_AF_HT_ZUSATZ_NICHT_ERFUELLT));
        } else {
            text = Text(MitAB(v, offen    ? IDS_AF_HT_ALLEIN_ZUSATZ_OFFEN
                                 : zusatz ? IDS_AF_HT_ZUSATZ_ERFUELLT
                                          : IDS_AF_HT_NICHTS_ERFUELLT));
        }
    } else if (art != 0 && art != 2 && art != 6) {
        // Kinds outside 0 to 8, whose explanation is a framed paragraph, get a plain met or not
        // met without naming a single check.
        text = Text(g.Urteil == UrteilErfuellt ? IDS_AF_ENEV_ERFUELLT : IDS_AF_ENEV_NICHT_ERFUELLT);
    } else if (!g.QPNichtErfuellt && !g.HTNichtErfuellt) {
        text = Text(zusatz ? IDS_AF_ALLES_ERFUELLT : IDS_AF_ZUSATZ_NICHT_ERFUELLT);
    } else if (g.QPNichtErfuellt && g.HTNichtErfuellt) {
        // Both checks failed here, so IDS_AF_ZUSATZ_ERFUELLT stands for "both failed, but the
        // further requirements are met", not for a success.
        text = Text(offen    ? IDS_AF_NICHTS_ERFUELLT_ZUSATZ_OFFEN
                    : zusatz ? IDS_AF_ZUSATZ_ERFUELLT
                             : IDS_AF_NICHTS_ERFUELLT);
    } else if (g.QPNichtErfuellt) {
        text = Text(offen    ? IDS_AF_QP_NICHT_ZUSATZ_OFFEN
                    : zusatz ? IDS_AF_QP_NICHT_ZUSATZ_ERFUELLT
                             : IDS_AF_QP_NICHT_ZUSATZ_NICHT);
    } else {
        text = Text(offen    ? IDS_AF_HT_NICHT_ZUSATZ_OFFEN
                    : zusatz ? IDS_AF_HT_NICHT_ZUSATZ_ERFUELLT
                             : IDS_AF_HT_NICHT_ZUSATZ_NICHT);
    }
    // What could not be proved beside a failure.
    return text + Aufzaehlung(IDS_AF_NICHT_NACHGEWIESEN, g.Fehlt);
}

// Values from grenze upwards change to QVR_formatLarge: with a limit of 100000, 99999.5 prints as
// "99999.50" and 100000 goes to the large format. Passing HUGE_VAL as the limit keeps every finite
// value in fixed notation.
std::string Zahlformat(double wert, double grenze, const char* einheit)
{
    if (std::isnan(wert)) return " -- ";
    if (wert < grenze) return QVR_format("%3.2lf%s", wert, einheit);
    return QVR_formatLarge(wert) + einheit;
}

// Only 1 and 3 decimals are special, any other setting gives two. The blanks on both sides keep
// the figure off the column's rules.
std::string QPZahl(double wert, int dezimalstellen)
{
    if (std::isnan(wert)) return " -- ";
    switch (dezimalstellen) {
    case 1: return QVR_format("%s%2.1lf%s", " ", wert, " ");
    case 3: return QVR_format("%s%4.3lf%s", " ", wert, " ");
    default: return QVR_format("%s%3.2lf%s", " ", wert, " ");
    }
}

// Accepts 3 and 4 decimals, unlike QPZahl with 1 and 3: 0.4567 prints as " 0.457 " with 3 and as "
// 0.46 " with a setting of 1.
std::string HTZahl(double wert, int dezimalstellen)
{
    if (std::isnan(wert)) return " -- ";
    switch (dezimalstellen) {
    case 3: return QVR_format("%s%4.3lf%s", " ", wert, " ");
    case 4: return QVR_format("%s%5.4lf%s", " ", wert, " ");
    default: return QVR_format("%s%3.2lf%s", " ", wert, " ");
    }
}

// The verdict of a check whose figures may be missing: a figure that was not computed is
// judged neither way (the verdict paragraph names it as missing). Set off by a blank as the
// figures beside it, so that the right-aligned word keeps clear of its column's rule.
std::string Pruefungstext(int zustand, bool ohneAnforderung, bool berechnet)
{
    // Asked before the missing figures, so a check that does not apply reads as "none" even if its
    // figures were never computed.
    if (zustand == 0 || ohneAnforderung) return " " + Text(IDS_AF_KEINE) + " ";
    if (!berechnet) return " -- ";
    // Any state other than 0 and 1 counts as not met.
    return " " + Text(zustand == 1 ? IDS_AF_ERFUELLT : IDS_AF_NICHT_ERFUELLT) + " ";
}

// A symbol with its raised index, both in the font selected, from the point given.
void TextMitIndexZeichnen(TDC& dc, int x, int y, const char* text, const char* index)
{
    dc.TextOut(x, y, text);
    const TSize breite = dc.GetTextExtent(text);
    // The index starts where the text ends and is raised by a third of its height: a text 40 wide
    // and 18 high at (100, 50) puts the index at (140, 44).
    dc.TextOut(x + breite.cx, y - breite.cy / 3, index);
}

} // namespace anforderungsseite

using namespace anforderungsseite;

// Runs through the whole layout whether or not the page is shown, because the block's height
// results from it; the drawing done directly here depends on zeigen. textunten carries the lower
// edge from section to section: explanation, energy demand, requirements, verdict.
void TDatenWindow::AnforderungenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungenZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) {
        // Without a variant the block takes no room in the layout.
        AktBlock.Hoehe = AktBlock.InhaltHoehe = 0;
        return;
    }
    const bool zeigen = zeichnen == 1 && AktBlockGezeigt();
    const TFont alteSchrift = dc.GetFont();
    const TFont& kopfschrift = TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    dc.SelectObject(kopfschrift);

    const int art = WelcherNachweisEnEV(*v);
    // Selects the entry of the procedure in force in the arrays of present values and checks; the
    // permitted values further down are read from index 0 instead.
    const int s = v->GueltigerVerfahrensindex();
    const bool vereinfacht = v->VereinfachtesVerfahren != 0;
    const bool wohnen = v->Nutzung == 0;
    const bool ohneMassnahme = v->BestandMassnahme == 3;
    const double grenze = ZahlenGroessen ? ZahlenGroessen->ExponentLimit : 100000.0;
    // A copy, so that the changes made to AktBlock.Rechteck at the end do not shift the edges
    // measured from it.
    const TRect block = AktBlock.Rechteck;

    // The explanatory paragraph.
    const std::string erlaeuterung = einpassen::SymboleSetzen(Erlaeuterung(*v, art));
    if (zeigen) {
        TRect r(block.left, block.top + 20, block.right, block.top + 100);
        einpassen::AbsatzZeichnen(dc, erlaeuterung, r, false);
    }
    // The explanation has a fixed space of 80 units and is not measured, so the next section
    // starts at the same height however long the text is.
    int textunten = block.top + 120;

    // Kinds above 8 show only the explanation and the verdict, unless the simplified procedure
    // applies.
    const bool tabellen = art == 0 || art == 2 || vereinfacht || (art >= 1 && art <= 8);
    if (tabellen) {
        // Lets kinds 4, 5 and 7 show their energy demand and present Q_P even though Q_P is not
        // checked for them.
        const bool sonderfall = (art == 4 || art == 5 || art == 7) && v->Ausweisschalter1 != 0;
        const int pruefungQP = v->PruefungQP[s];
        const int pruefungHT = v->PruefungHT[s];
        const bool kuehlung = (v->EnEVAusgabe == 0 || v->EnEVAusgabe == 1) && wohnen && v->Kuehlung != 0;
        const double A_N = v->A_N;

        // The energy demand.
        if (pruefungQP != 0 || sonderfall) {
            // The table takes its upper edge from Inhalt.top, so this has to be set before
            // TabelleZeichnen.
            AktBlock.Inhalt.top = textunten;
            Spaltenbreite.fill(0.0);
            SpaltenbreitenSetzen({0, 25, 15, 10, 50}, 4);
            TabelleZeichnen(dc, 10, 4, 0);
            dc.SelectObject(kopfschrift);
            const int ausrichtung[] = {0, 1, 0, 0};
            int zeile = 0;
            // Counts the rows as it writes them, because the cooling row is optional; afterwards
            // zeile is 5 or 6, and ZeileY[zeile] is the lower edge of the last row.
            const auto schreiben = [&](const std::string& a, const std::string& b, const std::string& c,
                                       const std::string& d) {
                ZellentextSetzen(0, a);
                ZellentextSetzen(1, b);
                ZellentextSetzen(2, c);
                ZellentextSetzen(3, d);
                TabellenzeileSchreiben(dc, zeile++, 4, 1, ausrichtung, 0);
            };
            const double Q_h = v->Q_h[v->GueltigerJahreswertindex()];
            // The symbols of the labels and of the rules with their indices lowered.
            Formelspalten = 1u | 1u << 3;
            // Inside the class, Text is the layout member used at the end of this method, so the
            // string table function needs the leading "::".
            schreiben(::Text(IDS_AF_HEIZWAERMEBEDARF) + " Q_h", Zahlformat(Q_h, grenze, " "), " kWh/a ", " ");
            // The divisor must exceed 1, otherwise 0 is printed instead of a huge or undefined
            // quotient; a NaN area or volume also takes that way.
            if (wohnen)
                schreiben(::Text(IDS_AF_SPEZ_HEIZWAERMEBEDARF) + " Q''_h",
                          Zahlformat(A_N > 1.0 ? Q_h / A_N : 0.0, HUGE_VAL, " "), " kWh/m\xB2" "a ", " ");
            else
                schreiben(::Text(IDS_AF_SPEZ_HEIZWAERMEBEDARF) + " Q'_h",
                          Zahlformat(v->V_e > 1.0 ? Q_h / v->V_e : 0.0, HUGE_VAL, " "), " kWh/m\xB3" "a ", " ");
            // The rule shows the demand per m2: 1875 kWh/a over 150 m2 gives 12.5. The same 12.5
            // is printed as a fixed figure when the area is not above 1.
            schreiben(::Text(IDS_AF_WARMWASSER) + " Q_W", Zahlformat(v->Q_W, grenze, " "), " kWh/a ",
                      wohnen ? QVR_format("%s%2.1lf%s", " Q_W = ", A_N > 1.0 ? v->Q_W / A_N : 12.5,
                                          "(kWh/m\xB2" "a)\xB7" "A_N ")
                             : std::string(" "));
            // Changes only the label; the number printed is e_P[s] in both cases.
            const bool modifiziert =
                v->NormaleInnentemperatur != 0 && v->Lueftungsanlage != 0 && v->eta_WRG_Angabe > 0.0 && !vereinfacht;
            schreiben(modifiziert ? ::Text(IDS_AF_AUFWANDSZAHL_MODIFIZIERT) + " e_P*" : ::Text(IDS_AF_AUFWANDSZAHL) + " e_P",
                      Zahlformat(v->e_P[s], grenze, " "), " ", "  ");
            // The share is held in percent and printed as a factor, so 50 appears as 0.50. A
            // specific cooling demand that was not computed replaces the whole rule by dashes.
            if (kuehlung)
                schreiben(::Text(IDS_AF_KUEHLUNG) + " Q_c", Zahlformat(v->Q_P_Kuehlung, grenze, " "), " kWh/a ",
                          std::isnan(v->q_P_Kuehlung)
                              ? std::string(" -- ")
                              : QVR_format("%s%2.1lf%s%3.2lf", " Q_c = ", v->q_P_Kuehlung, "(kWh/m\xB2" "a)\xB7" "A_N\xB7",
                                           0.01 * v->Anteil_Kuehlung));
            schreiben(::Text(IDS_AF_PRIMAERENERGIE) + " Q_P", Zahlformat(v->Q_P[s], grenze, " "), " kWh/a ",
                      kuehlung ? " Q_P = (Q_h + Q_W)\xB7" "e_P + Q_c" : " Q_P = (Q_h + Q_W)\xB7" "e_P ");
            // The mask stays in force until it is changed, so it is cleared before the next table
            // sets its own.
            Formelspalten = 0;
            textunten = ZeileY[zeile] + 20;
        }

        // The requirements.
        AktBlock.Inhalt.top = textunten;
        Spaltenbreite.fill(0.0);
        // The second column has a share of 0, which is why its cell is blank in every row below.
        SpaltenbreitenSetzen({0, 40, 0, 15, 15, 15, 15}, 6);
        // Clears the cell rectangles left over from the table above, which has other columns.
        for (auto& z : Zelle) z = TRect();
        TabelleZeichnen(dc, 50, 6, 0);
        dc.SelectObject(kopfschrift);
        PJStruct pj{};
        v->SetPjGroessen(pj);
        // Unlike in the first table the row numbers are given explicitly, because the frame drawn
        // later relies on rows 0 to 8 being where they are.
        const auto zeile = [&](int nr, std::array<std::string, 6> texte, const int* ausrichtung, int fuellen) {
            for (int i = 0; i < 6; ++i) ZellentextSetzen(i, texte[static_cast<size_t>(i)]);
            TabellenzeileSchreiben(dc, nr, 6, 1, ausrichtung, fuellen);
        };
        const int kopf[] = {0, 2, 2, 2, 2, 2};
        Formelspalten = 1u; // the labels' symbols
        // The rows under and over a rule of the frame a little higher, so that their capitals,
        // indices and descenders keep clear of it.
        for (const int r : {0, 2, 6, 8}) ZeileErhoehen(r, 4);
        const double A = v->Bauteilflaeche + v->Fensterflaeche;
        zeile(0, {" A     " + ::Text(IDS_AF_HUELLFLAECHE), "  ", Zahlformat(A, grenze, " m\xB2 "), " ", " ", " "}, kopf, 0);
        zeile(1, {" V_e    " + ::Text(IDS_AF_VOLUMEN), "  ", Zahlformat(v->V_e, grenze, " m\xB3 "), " ", " ", " "}, kopf, 0);

        // The A/Ve cell over columns 3 to 5 of rows 0 to 2.
        const TRect ave(SpalteX[3], ZeileY[0], SpalteX[6], ZeileY[3]);
        // The fill joins nine grid cells into one area; the frame comes later, so its lines are
        // not painted over by it.
        if (zeigen) {
            dc.FillRect(ave, TBrush(Zellenfarbe));
            const std::string text = v->V_e <= 0.0 ? std::string(" A/V_e = -- ")
                : pj.AV < grenze                   ? QVR_format("%s%3.2lf%s", " A/V_e =  ", pj.AV, " ")
                                                   : " A/V_e =  " + QVR_formatLarge(pj.AV) + " ";
            einpassen::FormelEinpassen(dc, text, ave, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
            const TPoint mitte((ave.left + ave.right) / 2, (ave.top + ave.bottom) / 2);
            // The unit sits at a fixed distance from the middle of the cell, not behind the
            // measured text, so a longer ratio text does not move it.
            anforderungsseite::TextMitIndexZeichnen(dc, mitte.x + 40, mitte.y - 8, "m", "-1");
            dc.SelectObject(alteSchrift);
            dc.SelectObject(kopfschrift);
        }

        // Stays at dashes for non-residential buildings and for an area that is NaN or negative.
        std::string nutzflaeche = " -- ";
        if (wohnen && !std::isnan(A_N)) {
            if (A_N >= grenze) nutzflaeche = QVR_formatLarge(A_N) + " m\xB2 ";
            else if (A_N >= 0.0) nutzflaeche = QVR_format("%3.2lf%s", A_N, " m\xB2 ");
        }
        zeile(2, {" A_N   " + ::Text(IDS_AF_NUTZFLAECHE), "  ", nutzflaeche, " ", " ", " "}, kopf, 0);
        zeile(3, {" ", " ", " ", " ", " ", " "}, kopf, 1);
        zeile(4, {" " + ::Text(IDS_AF_ENERGIEBEDARF), " ", ::Text(IDS_AF_VORHANDEN), ::Text(IDS_AF_ZULAESSIG),
                  ::Text(IDS_AF_ANFORDERUNGEN), ::Text(IDS_AF_BEMERKUNGEN)},
              kopf, 1);
        zeile(5, {" ", " ", " ", " ", " ", " "}, kopf, 1);

        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
        const int werte[] = {0, 1, 1, 1, 1, 1};
        const int dezimalQP = Zustand.DezimalstellenQP;
        const int dezimalHT = Zustand.DezimalstellenHT;
        // Residential buildings are judged per usable area, all others per heated volume; present
        // value, permitted value and label must switch together.
        const double qpVorhanden = wohnen ? v->QPDoppelStrich[s] : v->QPStrich[s];
        const double qpZulaessig = wohnen ? v->QPDoppelStrichMax[0] : v->QPStrichMax;
        const bool qpAnforderung = pruefungQP != 0 && !ohneMassnahme;
        // The present value also appears for the special case without a check, but the permitted
        // one only where a requirement applies. A missing figure on either side turns the verdict
        // into dashes, since a comparison with NaN would prove nothing.
        zeile(6,
              {" " + ::Text(IDS_AF_PRIMAERENERGIE) + (wohnen ? " Q''_P = Q_P/A_N [kWh/m\xB2" "a]" : " Q'_P = Q_P/V_e [kWh/m\xB3" "a]"),
               " ", pruefungQP != 0 || sonderfall ? QPZahl(qpVorhanden, dezimalQP) : std::string(" -- "),
               qpAnforderung ? QPZahl(qpZulaessig, dezimalQP) : std::string(" -- "),
               Pruefungstext(pruefungQP, ohneMassnahme, !std::isnan(qpVorhanden) && !std::isnan(qpZulaessig)), " "},
              werte, 0);
        zeile(7, {" ", " ", " ", " ", " ", " "}, werte, 0);
        const double htVorhanden = v->HTStrich[s];
        const double htZulaessig = v->HTStrichMax[0];
        // The present H'T is shown even when it is not checked; the verdict cell then says that
        // there is no requirement.
        zeile(8,
              {" " + ::Text(MitAB(*v, IDS_AF_TRANSMISSION)) + " H'_T [W/(m\xB2K)]", " ", HTZahl(htVorhanden, dezimalHT),
               ohneMassnahme ? std::string(" -- ") : HTZahl(htZulaessig, dezimalHT),
               Pruefungstext(pruefungHT, ohneMassnahme, !std::isnan(htVorhanden) && !std::isnan(htZulaessig)), " "},
              werte, 0);
        Formelspalten = 0;
        dc.SelectObject(alteSchrift);

        // Drawn after the rows and the filled A/V_e cell, so that the lines lie on top.
        if (zeigen) {
            const TPen alterStift = dc.GetPen();
            dc.SelectObject(*Stift[0]);
            const int links = SpalteX[0], rechts = SpalteX[6], oben = ZeileY[0], unten = ZeileY[9];
            dc.MoveTo(links, oben);
            dc.LineTo(rechts, oben);
            dc.MoveTo(links, oben);
            dc.LineTo(links, unten);
            dc.MoveTo(links, unten);
            dc.LineTo(rechts, unten);
            dc.MoveTo(rechts, oben);
            dc.LineTo(rechts, unten);
            for (const int z : {3, 6}) {
                dc.MoveTo(links, ZeileY[z]);
                dc.LineTo(rechts, ZeileY[z]);
            }
            dc.MoveTo(SpalteX[3], ZeileY[0]);
            dc.LineTo(SpalteX[3], ZeileY[3]);
            // The column rules start at row 3, because above it the last three columns are joined
            // and need only the single line at SpalteX[3].
            for (int i = 1; i <= 5; ++i) {
                dc.MoveTo(SpalteX[i], ZeileY[3]);
                dc.LineTo(SpalteX[i], ZeileY[9]);
            }
            dc.SelectObject(alterStift);
        }
        textunten = ZeileY[9];
    }

    // The verdict.
    dc.SelectObject(kopfschrift);
    const std::string urteil = einpassen::SymboleSetzen(Urteil(*v, art));
    // The verdict gets at least 100 units. With textunten at 500 the rectangle spans 520 to 620;
    // if the text measures down to 680, the bottom moves to 680.
    TRect r(block.left, textunten + 20, block.right, textunten + 120);
    // A verdict that names more than the rectangle holds takes the height it needs.
    TRect mass = r;
    // Measured in a copy and also when nothing is shown, because the block height below depends on
    // it.
    einpassen::AbsatzZeichnen(dc, urteil, mass, true);
    if (mass.bottom > r.bottom) r.bottom = mass.bottom;
    if (zeigen) {
        TRect absatz = r;
        einpassen::AbsatzZeichnen(dc, urteil, absatz, false);
    }
    dc.SelectObject(alteSchrift);

    // The tables moved Inhalt.top down for their own use; it has to go back to the block's top, or
    // the content area would begin at the last table.
    AktBlock.Inhalt.top = block.top;
    AktBlock.Inhalt.right = block.right;
    // One line height is left free under the verdict when the layout is present and has one.
    AktBlock.Inhalt.bottom = r.bottom + (Text && Text->Zeilenhoehe > 0 ? Text->Zeilenhoehe : 0);
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    // Set in every pass, so that the layout knows the height of the block before it is drawn.
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - block.top;
}
