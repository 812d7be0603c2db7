// The notes of the energy and heat demand certificate: running texts in framed blocks,
// one text of the string table each, and the KfW confirmation with its own verdict on the
// variant's primary energy and transmission heat loss.

#include "blaetter/TDatenWindow.h"
#include "blaetter/ausweise/AusweisIds.h"
#include "blaetter/ausweise/Ausweisdaten.h"

#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"
#include "toolbelt/Numerik.h"
#include "toolbelt/QVRSprintf.h"

#include <cmath>
#include <string>

using namespace ausweis;

namespace {

// Folds "no project" and "project without a current variant" into one null, so that callers test
// once.
const TProjekt* Variante(const TGesamtProjekt* p) { return p ? p->AktVariante : nullptr; }

// A figure of the confirmation with the sheet's separators.
std::string Punktzahl(double wert) { return QVR_format("%3.2lf", wert); }

} // namespace

// --- the single-text notes ---

namespace {

// Builds the note in the window's Blocktext and draws it from there. The parameter text must not
// refer to Blocktext itself, because the first assignment overwrites it. The text colour is black
// again afterwards, whatever the drawing left set.
void Hinweis(TDatenWindow& w, TDC& dc, int zeichnen, const char* vor, const std::string& text, const char* nach)
{
    w.Blocktext = vor;
    w.Blocktext += text;
    w.Blocktext += nach;
    w.TextblockZeichnen(dc, w.Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

} // namespace

void TDatenWindow::AusweisHinweisBedarfswerteZeichnen(TDC& dc, int zeichnen)
{
    // The literal repeats the method's name and does not follow a rename; the same holds for the
    // other methods here.
    AktBlock.Seitenfunktion = "AusweisHinweisBedarfswerteZeichnen";
    Hinweis(*this, dc, zeichnen, "\n", ::Text(IDS_EA_HINWEIS_BEDARFSWERTE), "\n");
}

// The text's one "%3.2lf" takes Q''_P of the reported result set; the table's text is
// never used as a format.
void TDatenWindow::AusweisHinweisSpeicherheizungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisSpeicherheizungZeichnen";
    const TProjekt* v = Variante(Projekt);
    std::string text = ::Text(IDS_EA_HINWEIS_SPEICHERHEIZUNG + (v ? Textversatz(*v) : 10000u));
    const size_t platz = text.find("%3.2lf");
    // Only the first placeholder is replaced, and 6 is its length. Without a variant it is cut out
    // and leaves nothing; a text without the placeholder is printed unchanged.
    if (platz != std::string::npos)
        text.replace(platz, 6, v ? QVR_format("%3.2lf", v->QPDoppelStrich[Ergebnis(*v)]) : std::string());
    Hinweis(*this, dc, zeichnen, "\n", text, "\n");
}

void TDatenWindow::AusweisHinweisFreiwilligZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisFreiwilligZeichnen";
    Hinweis(*this, dc, zeichnen, "\n", ::Text(IDS_EA_HINWEIS_FREIWILLIG), "\n");
}

void TDatenWindow::AusweisHinweisMonolithZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisMonolithZeichnen";
    Hinweis(*this, dc, zeichnen, "\n", ::Text(IDS_EA_HINWEIS_MONOLITH), "\n");
}

void TDatenWindow::AusweisHinweisAnlagenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAnlagenZeichnen";
    Hinweis(*this, dc, zeichnen, "\n", ::Text(IDS_EA_HINWEIS_ANLAGEN), "");
}

void TDatenWindow::AusweisHinweisAufstellungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAufstellungZeichnen";
    Hinweis(*this, dc, zeichnen, "\n", ::Text(IDS_EA_HINWEIS_AUFSTELLUNG), "");
}

void TDatenWindow::AusweisHinweisAnlassZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAnlassZeichnen";
    Hinweis(*this, dc, zeichnen, "\n", ::Text(IDS_EA_HINWEIS_ANLASS), "");
}

void TDatenWindow::WaermebedarfsausweisHinweisZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisHinweisZeichnen";
    Hinweis(*this, dc, zeichnen, "", ::Text(IDS_EA_HINWEIS_TRANSMISSION), "");
}

// --- the KfW confirmation ---

namespace {

// The confirmation's text for the variant. The page list emits it only for the KfW proofs
// 1 to 3, the only ones with limits; any other value gets no text.
std::string KfWBestaetigung(const TProjekt& v)
{
    const int kfw = KfWNachweis(v);
    if (kfw < 1 || kfw > 3) return std::string();
    // One index for both figures, so that Q''_P and H'T come from the same result set.
    const size_t E = Ergebnis(v);
    const double qp = v.QPDoppelStrich[E], ht = v.HTStrich[E], htMax = HTStrichMax(v);
    const int s = v.ZusatzanforderungCode();
    const bool neubauWohnen = v.Bestandsgebaeude == 0 && v.Nutzung == 0;
    // The meaning of f depends on the branch: for proofs 1 and 2 it is the share by which H'T must
    // lie below htMax, for proof 3 the H'T limit itself. The two tests of okH below differ for
    // that reason.
    double qLim = 40.0, f = 0.45;
    std::string L, R, Z;
    // Selects the wording: 0 judges both figures of an Energiesparhaus, 1 is the same without a
    // usable primary energy, 2 judges a renovation on both figures, 3 a renovation without a
    // verdict on primary energy.
    int m = 0;
    if (kfw == 1) {
        qLim = 60.0, f = 0.30, L = "60", R = "30";
        static constexpr double F60[5] = {0.30, 0.0, 0.0, -0.2727272727272725, 0.0};
        // The range check on s guards the table access; a code outside 0 to 4, or another kind of
        // building, keeps 0.30. A share of 0.0 makes htMax itself the limit, and a negative one
        // raises it: with htMax 0.55, the entry for s = 3 gives 1.2727 * 0.55 = 0.70.
        if (neubauWohnen && s >= 0 && s <= 4) f = F60[s];
    } else if (kfw == 2) {
        L = "40", R = "45";
        static constexpr double F40[5] = {0.45, 0.0, -0.2727272727272725, 0.0, 0.0};
        if (neubauWohnen && s >= 0 && s <= 4) f = F40[s];
    } else {
        qLim = QPDoppelStrichMax(v), f = htMax;
        const int nachweis = WelcherNachweisEnEV(v);
        // Both limits shrink by the same factor, 140 to 100 for instance. This has to come before
        // L and R are formatted, so that the printed limits are those tested below.
        if (nachweis == 6 || nachweis == 7) qLim *= 0.7142857142857143, f *= 0.7142857142857143;
        L = Punktzahl(qLim), R = Punktzahl(f);
        m = 2;
        if (v.SanierungMinus) Z = v.SanierungMinusStufe == 0 ? " minus 30%" : " minus 50%";
    }
    const std::string qTxt = Punktzahl(qp), hTxt = Punktzahl(ht);
    // The demand fails only if it exceeds the limit both as calculated and rounded to two places:
    // against 40, 40.004 passes as 40.00 and 40.006 fails as 40.01. A NaN compares false and would
    // pass here, which is why the branches below test isfinite.
    bool okQ = !(qp > qLim && qvr_round(qp, 2) > qLim), okH = true;
    const bool sonderheizung = v.Sonderheizung >= 1 && v.Sonderheizung <= 4;
    // A figure not computed is never confirmed: an H'T not computed is not confirmed, a Q_P''
    // not computed is worded as a factor that cannot be determined.
    if (m == 0) {
        // The limit is (1 - f) * htMax, and again both the exact and the rounded comparison must
        // fail. With htMax 0.52 and f 0.30 it is 0.364: an H'T of 0.3645 rounds to 0.36 and
        // passes, 0.366 rounds to 0.37 and fails. Only htMax is rounded on the limit's side, not
        // the product.
        okH = std::isfinite(ht) && !((1.0 - f) * htMax < ht && (1.0 - f) * qvr_round(htMax, 2) < qvr_round(ht, 2));
        // From here the verdict rests on okH alone; wording 1 does not read okQ.
        if (OhneAnlagenwerte(v) || !std::isfinite(qp)) okQ = true, m = 1;
    } else {
        // Here f is already the limit, so it is compared directly: against 0.50, 0.504 passes as
        // 0.50 and 0.506 fails as 0.51.
        okH = std::isfinite(ht) && !(ht > f && qvr_round(f, 2) < qvr_round(ht, 2));
        // The order matters: with one of the special heatings the primary energy is waived and okQ
        // stays true even if the figure is not finite. Otherwise a figure that is not finite sets
        // okQ to false, and the closing sentence becomes the negative one.
        if (sonderheizung) okQ = true, m = 3;
        else if (!std::isfinite(qp)) okQ = false, m = 3;
    }

    std::string t;
    const std::string ht1 = " des Geb\xE4udes bezogene spezifische Transmissionsw\xE4rmeverlust liegt ";
    // The literals are split after some escapes because a hex escape takes in every hex digit that
    // follows: the "c" of "chstwert" would otherwise become part of \xF6. Keep the splits when
    // editing these texts.
    const std::string unter = " % unter dem in der EnEV angegebenen H\xF6" "chstwert.\n\n";
    const std::string erfuellt = "Die KfW-Anforderungen sind erf\xFCllt.\n\n";
    const std::string nichtErfuellt = "Die KfW-Anforderungen sind NICHT erf\xFCllt.\n\n";
    if (m == 0) {
        t = "\nErrichtung oder Ersterwerb eines KfW-Energiesparhauses " + L;
        t += "\n\nEs ist der Bau, die Herstellung oder der Ersterwerb eines KfW-Energiesparhauses " + L;
        t += " geplant. Der Jahres-";
        t += "Prim\xE4renergiebedarf QP, berechnet nach der Energieeinsparverordnung (EnEV) in der jeweils g\xFCltigen "
             "Fassung, betr\xE4gt ";
        // If both figures hold, one sentence joins them with "gleichzeitig"; otherwise each gets
        // its own sentence with its own verdict, so that the reader sees which one failed.
        if (okQ && okH)
            t += "nicht mehr als " + L + " kWh je m\xB2 Geb\xE4udenutzfl\xE4" "che AN und der auf die w\xE4rme\xFC" "bertragende "
                 "Umfassungsfl\xE4" "che" + ht1 + "gleichzeitig um mindestens " + R + unter + erfuellt;
        else
            t += std::string(okQ ? "nicht mehr als " : "MEHR als ") + L +
                 " kWh je m\xB2 Geb\xE4udenutzfl\xE4" "che AN. Der auf die w\xE4rme\xFC" "bertragende Umfassungsfl\xE4" "che" +
                 ht1 + (okH ? "um mindestens " : "NICHT um mindestens ") + R + unter + nichtErfuellt;
    } else if (m == 1) {
        t = "\nErrichtung oder Ersterwerb eines KfW-Energiesparhauses " + L + "\n\n";
        t += std::string("Die Anlagenaufwandszahl nach der DIN 4701 kann nicht ermittelt werden. Es wird ") +
             (okH ? "" : "NICHT ") + "best\xE4tigt, dass der auf die w\xE4rme\xFC" "bertragende";
        t += " Umfassungsfl\xE4" "che des Geb\xE4udes bezogene spezifische Transmissionsw\xE4rmeverlust um mindestens " + R +
             " % unter dem in der EnEV angegebenen H\xF6" "chstwert liegt.\n\n";
        // Only the negative verdict is added. Without a primary energy, a good H'T alone does not
        // state that the KfW requirements are met.
        if (!okH) t += nichtErfuellt;
    } else {
        t = "\nEnergetische Sanierung auf Neubau-Niveau nach EnEV" + Z + "\n\n";
        t += "Neubau-Anforderung nach EnEV" + Z + " f\xFCr den Prim\xE4renergiebedarf QP'': ";
        t += m == 2 ? L + " kWh/m\xB2\n" : std::string("keine Anforderung\n");
        t += "Neubau-Anforderung nach EnEV" + Z + " f\xFCr den spezifischen Transmissionsw\xE4rmeverlust H'T: " + R +
             " W/m\xB2K\n\n";
        if (m == 2) {
            t += "Der berechnete Prim\xE4renergiebedarf QP, berechnet nach der Energieeinsparverordnung (EnEV) in der "
                 "jeweils g\xFCltigen Fassung, betr\xE4gt\n" + qTxt + " kWh/m\xB2";
            t += okQ ? " <= " + L + " kWh/m\xB2" + "\nAnforderung erf\xFCllt!\n\n"
                     : " > " + L + " kWh/m\xB2" + "\nAnforderung NICHT erf\xFCllt!\n\n";
        } else {
            t += "Die Anlagenaufwandszahl und damit der Prim\xE4renergiebedarf k\xF6nnen nicht ermittelt werden.\n\n";
        }
        t += "Der auf die w\xE4rme\xFC" "bertragende Umfassungsfl\xE4" "che des Geb\xE4udes bezogene spezifische "
             "Transmissionsw\xE4rmeverlust betr\xE4gt\n" + hTxt + " W/m\xB2K";
        t += okH ? " <= " + R + " W/m\xB2K" + "\nAnforderung erf\xFCllt!\n\n"
                 : " > " + R + " W/m\xB2K" + "\nAnforderung NICHT erf\xFCllt!\n\n";
        t += okQ && okH ? erfuellt : nichtErfuellt;
    }
    // Each of the wordings ends with the signature line; only the early return for other proofs
    // leaves it out.
    t += "\n\n\n Datum und Unterschrift:      " + std::string(178, '.') + " \n ";
    return t;
}

} // namespace

void TDatenWindow::AusweisKfWBestaetigungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisKfWBestaetigungZeichnen";
    const TProjekt* v = Variante(Projekt);
    // Without a variant the block is still passed on for drawing, with an empty text.
    Blocktext = v ? KfWBestaetigung(*v) : std::string();
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}
