// The energy certificate's record: header and building data from the project and its
// description, the consumption data, every variant's results (with the certificate's own
// rules for the electricity factor), and the confirmed inputs back into the project.

#include "shell/Beschreibungsfelder.h"
#include "shell/Energiekosten.h"
#include "shell/Projektfelder.h"

#include "programm/Texte.h"

#include "balance/TAnforderungsErgebnis.h"
#include "balance/TAnforderungspruefung.h"
#include "balance/TAnlagenberechnung.h"
#include "balance/TEnergiebilanz.h"
#include "model/TBereichHA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "texte/DatacoreTexte.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <limits>

using feld::Lesen;
using feld::Schreiben;

namespace {

// The carriers' names in the data model's table (datacore's texts 9501 to 9523).
constexpr UINT TraegernameErster = 9501, TraegernameLetzter = 9523;

// A text kept by the project in consecutive byte fields, up to its first zero.
std::string AusweisBytesText(std::initializer_list<const uint8_t*> bytes)
{
    // The bytes are passed one by one because such a text can run across the border of two
    // members, where a plain character pointer could not follow it.
    std::string s;
    for (const uint8_t* b : bytes) {
        // No terminator is required: if none of the listed bytes is zero, all of them form the
        // text. The bytes '1', '9', 0, '7' give "19".
        if (*b == 0) break;
        s += static_cast<char>(*b);
    }
    return s;
}
// Counterpart of AusweisBytesText. A longer text is cut at the last byte and a shorter one is
// padded with zeros: "1987" into five bytes leaves the fifth 0, and an empty text clears them all.
// A text as long as the list leaves no zero at its end.
void AusweisTextInBytes(std::initializer_list<uint8_t*> bytes, const std::string& text)
{
    size_t i = 0;
    for (uint8_t* b : bytes) *b = i < text.size() ? static_cast<uint8_t>(text[i++]) : 0;
}

// The project's text when it has one, else the description's, each with its own length.
template <size_t N, size_t M>
void AusweisTextOderBeschreibung(char (&ziel)[N], const char (&projekt)[M], const std::string& beschreibung,
                                 size_t maxBeschreibung = N - 1)
{
    // The first character alone decides. The limit maxBeschreibung applies to the description's
    // text and not to the project's: with a limit of 4, a description "1987/95" arrives as "1987".
    if (projekt[0] != 0) feld::Text(ziel, projekt);
    else image::SetField(ziel, beschreibung.substr(0, maxBeschreibung));
}

// Joins the owner's parts with commas and leaves out empty ones after the first, so that no
// doubled separators appear.
std::string AusweisEigentuemerzeile(const TBeschreibungsfelder& t)
{
    std::string s = t.Eigentuemer(0);
    for (const std::string& teil : {t.Eigentuemer(1), t.EigentuemerStrasse(), t.EigentuemerPLZ()})
        if (!teil.empty()) s += ", " + teil;
    // The town follows its postcode after a blank, as in "12345 Ort"; without a postcode it is set
    // off by a comma like the other parts.
    if (!t.EigentuemerOrt().empty()) s += (t.EigentuemerPLZ().empty() ? ", " : " ") + t.EigentuemerOrt();
    return s;
}

// Translates a plant procedure into the record's class 1 to 4. The numbers are not in the same
// order: 1 becomes 2, 2 becomes 1, 3 becomes 4, and anything else, 0 included, becomes 3. Class 5
// is assigned by AusweisVarianteFuellen itself.
int AusweisAnlagenklasse(int verfahren)
{
    switch (verfahren) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    default: return 3;
    }
}

// The plant areas whose results a sum takes: all, or the first alone in mode 0 (the plant
// calculation computes no other then).
template <class Liste> size_t AusweisBereichszahl(const Liste& l, int modus)
{
    // An empty list gives 0 in either mode, so the loops over it do not run.
    const size_t n = l.GetItemsInContainer();
    return modus == 0 ? std::min<size_t>(n, 1) : n;
}

// The distribution and storage losses of the heating and hot-water areas, each weighted by
// its share of the area; only the table and detailed procedures have areas.
void AusweisBereichssummen(const TProjekt& v, int i, TVerbrauchausweisDaten& d)
{
    // For the other procedures the sums keep the zeros that AusweisVariantenLeeren put there. The
    // additions below rely on the same zeros: filling a slot twice without clearing it would
    // double the losses.
    if (v.Anlagenverfahren < 1 || v.Anlagenverfahren > 3) return;
    if (v.MitHA)
        for (size_t k = 0, n = AusweisBereichszahl(v.BereicheHA, v.ModusHA); k < n; ++k) {
            const TBereichHA* b = v.BereicheHA[k];
            if (!b) continue;
            // AnteilFlaeche is a percentage, hence the 0.01. Two areas of 60 and 40 percent with
            // losses of 10 and 20 give 6 + 8 = 14.
            d.VHA_qd[i] += 0.01 * b->AnteilFlaeche * b->q_H_d;
            d.VHA_qs[i] += 0.01 * b->AnteilFlaeche * b->q_H_s;
        }
    if (v.MitTWW)
        for (size_t k = 0, n = AusweisBereichszahl(v.BereicheTWW, v.ModusTWW); k < n; ++k) {
            const TBereichTWW* b = v.BereicheTWW[k];
            if (!b) continue;
            d.VTWW_qd[i] += 0.01 * b->AnteilFlaeche * b->q_TW_d;
            d.VTWW_qs[i] += 0.01 * b->AnteilFlaeche * b->q_TW_s;
        }
}

// The agency codes and the values of the first heating and the first hot-water area; a
// variant without such an area (or whose plant has none) hands 0.
void AusweisErsteBereiche(const TProjekt& v, int i, TVerbrauchausweisDaten& d)
{
    // The codes belong to the variant and are handed over even when it has no such area.
    d.VCodeErzeugerHA[i] = v.CodeErzeugerHA;
    d.VCodeTraegerHA[i] = v.CodeTraegerHA;
    d.VCodeErzeugerTWW[i] = v.CodeErzeugerTWW;
    d.VCodeTraegerTWW[i] = v.CodeTraegerTWW;
    const TBereichHA* ha = v.MitHA ? v.BereicheHA.At(0) : nullptr;
    if (ha) {
        // The alpha shares are fractions and the record takes percent, so 0.35 becomes 35. f_p and
        // e go over unscaled.
        d.VHA_alpha2[i] = ha->alpha_H[2] * 100;
        d.VHA_f_p[i] = ha->f_p_H[0];
        d.VHA_e[i] = ha->e_H[0];
        d.VHA_alpha0[i] = ha->alpha_H[0] * 100;
    }
    const TBereichTWW* tw = v.MitTWW ? v.BereicheTWW.At(0) : nullptr;
    if (tw) {
        d.VTWW_alpha2[i] = tw->alpha_TW[2] * 100;
        d.VTWW_f_p[i] = tw->f_p_TW[0];
        d.VTWW_e[i] = tw->e_TW[0];
        d.VTWW_alpha0[i] = tw->alpha_TW[0] * 100;
    }
}

// The certificate's component group of a component type: 0 roofs and top ceilings, 1 walls,
// 2 windows and doors, 3 floors and lower ceilings.
int AusweisBauteilgruppe(const TRBauteil& t)
{
    // A type not named here falls into group 0, so a new kind of wall or floor must be added or
    // its area will be counted with the roofs.
    switch (t.Bauteilart) {
    case BauteilartAussenwand:
    case BauteilartAbseitenwand:
    case BauteilartTrennwand:
    case BauteilartGebaeudetrennwand: return 1;
    case BauteilartSteildach:
    case BauteilartFlachdach: return 0;
    case BauteilartAussentuer: return 2;
    case BauteilartDecke:
        // A ceiling is sorted by what lies beyond it: downwards to outside air it counts with the
        // walls, downwards to an unheated room with the floors, otherwise with the roofs.
        return t.Deckenart == DeckeNachUntenAussenluft ? 1 : t.Deckenart == DeckeNachUntenUnbeheizt ? 3 : 0;
    case BauteilartErdberuehrt:
        switch (t.Erdart) {
        case ErdartKellerwand: return 1;
        case ErdartBodenplatte:
        case ErdartAufgestaendert:
        case ErdartKellerdecke: return 3;
        default: return 0;
        }
    default: return 0;
    }
}

// Area, mean U-value and share of H_T of the four component groups, over the placed
// components and windows that count in the envelope, each with the net area the envelope
// and its transmission take; a placement without its type is left out, as everywhere.
void AusweisBauteilgruppen(const TProjekt& v, int b, int i, TVerbrauchausweisDaten& d)
{
    // The sums start at zero on each call; `ua` collects U-value times area, to be divided by the
    // area once all parts are in.
    double flaeche[4] = {}, ua[4] = {}, h[4] = {};
    for (const TPBauteil* p : v.PBauteile) {
        // Parts outside the envelope are skipped too, so the areas add up to envelope parts and
        // not to everything placed.
        if (!p || !p->InUmfassung || !p->RBauteil) continue;
        const int g = AusweisBauteilgruppe(*p->RBauteil);
        flaeche[g] += p->NettoFlaeche;
        ua[g] += p->RBauteil->k_Wert * p->NettoFlaeche;
        h[g] += p->H_T[b];
    }
    for (const TPFenster* w : v.PFensterListe) {
        // Windows go straight into group 2, where the outer doors from the loop above are already
        // summed.
        if (!w || !w->InUmfassung || !w->RFenster) continue;
        flaeche[2] += w->GesamtNettoFlaeche;
        // The window's own surcharge DeltaU_Psi is added to its U_w, so the group's mean includes
        // it.
        ua[2] += (w->RFenster->U_w + w->DeltaU_Psi) * w->GesamtNettoFlaeche;
        h[2] += w->H_T[b];
    }
    for (int g = 0; g < 4; ++g) {
        d.VGruppeFlaeche[i][g] = flaeche[g];
        // The mean is weighted by area: 20 m² at 0.2 and 10 m² at 0.5 give 9 / 30 = 0.3. An empty
        // group gets 0 instead of a division by zero.
        d.VGruppeU[i][g] = flaeche[g] > 0.001 ? ua[g] / flaeche[g] : 0.0;
        // The share is a percentage of H_T_ohneWB: 30 out of 120 gives 25. A total near zero, or
        // one that is not a number, fails the comparison and gives 0.
        d.VGruppeAnteil[i][g] = v.H_T_ohneWB[b] > 0.01 ? h[g] / v.H_T_ohneWB[b] * 100 : 0.0;
    }
}

// Fills slot i from the variant's computed results, so the variant must have been calculated
// before. Slot i must lie within the record's arrays and must have been cleared, because several
// values are set under a condition only and otherwise keep their zero.
void AusweisVarianteFuellen(TProjekt& v, int i, TVerbrauchausweisDaten& d)
{
    // The index b selects the procedure's entry in the balance sums, in H_T and in e_P.
    const int b = v.GueltigerVerfahrensindex();
    const int gewinnspalte = b == 0 ? 12 : 13;
    // This column follows Jahreswertindex while the one for the solar gains follows b, so the two
    // can differ: b = 0 with Jahreswertindex 13 reads column 13 of Q_NA and column 12 of the
    // gains.
    const int spalte = v.Jahreswertindex == 13 ? 13 : 12;

    d.Ausgabe[i] = v.EnEVAusgabe;
    d.Verfahrensklasse[i] = static_cast<int16_t>(WelchesVerfahren(v));
    image::SetField(d.VName[i], feld::Text(v.Name));
    // In this array the mark comes first and the variant second. The seventh mark, Wert33410[6],
    // is not handed over here but takes part in the ventilation code below.
    for (int m = 0; m < 6; ++m) d.VMarken[m][i] = v.Wert33410[m];

    d.VLueftungscode[i] = 0;
    d.VWRG[i] = 0;
    if (v.Lueftungsanlage != 0) {
        d.VLueftungscode[i] = v.Wert15351 == 0 ? 1 : v.Wert15351 == 1 ? 2 : 0;
        // This combination withdraws the code again, but the heat recovery below is still handed
        // over in percent.
        if (v.Wert33410[6] == 0 && v.Bestandsgebaeude == 1) d.VLueftungscode[i] = 0;
        d.VWRG[i] = v.eta_WRG * 100;
    }

    d.VAnlagenHinweis[i] = AnlagenHinweis(v);
    d.VAnlagenverfahren[i] = v.Anlagenverfahren;
    d.VA_N[i] = v.A_N;
    d.VWohnflaeche[i] = Lesen<double>(v.Wert28627);
    const double a = v.Bauteilflaeche + v.Fensterflaeche;
    d.VA[i] = a;
    // Envelope area over volume: 400 m² and 800 m³ give 0.5. Without a volume the slot stays 0.
    if (v.V_e > 0.1) d.VAVe[i] = a / v.V_e;

    PJStruct pj{};
    v.SetPjGroessen(pj);
    const double endenergie = TAnlagenberechnung::Endenergiebedarf1(v) + TAnlagenberechnung::Endenergiebedarf2(v);
    // The values per floor area need an A_N; without one all four stay 0.
    if (v.A_N > 0.1) {
        // Losses plus Q_NA less the used gains, per floor area. With losses of 9000 and 4000, a
        // Q_NA of 500, gains of 2000, 100 and 3400 and an A_N of 200, this is 8000 / 200 = 40.
        d.Vq_h[i] = (v.Q_T_Summe[b] + v.Q_V_Summe[b] + v.Q_NA[spalte] - v.Q_i_genutzt_Summe[b] -
                     v.Q_S_opak[gewinnspalte] - v.Q_S_genutzt[gewinnspalte]) /
                    v.A_N;
        d.VQ_W[i] = v.Q_W / v.A_N;
        d.VQ_P[i] = v.Q_P[b] / v.A_N;
        d.VQ_E[i] = endenergie / v.A_N;
    }
    // Without any primary energy limit and with one of these special heatings, -100 replaces the
    // two figures as a marker. This has to come after the division above, which would overwrite
    // it.
    if (v.QPDoppelStrichMax[0] <= 0 && v.QPStrichMax <= 0 && v.Sonderheizung >= 1 && v.Sonderheizung <= 4 &&
        v.Ausweisschalter1 == 0) {
        d.VQ_P[i] = -100;
        d.VQ_E[i] = -100;
    }
    // An e_P the proof did not compute reaches the certificate as not computed, with what it lacks.
    std::vector<std::string> fehlt = AnlagenaufwandszahlFehlt(v, b);
    d.Ve_P[i] = fehlt.empty() ? v.eP_TabV[b] : std::numeric_limits<double>::quiet_NaN();
    // A factor of its own (entered, say) over a heating demand not computed: what the proof lacks.
    if (fehlt.empty() && !std::isfinite(v.Q_P[b])) fehlt = NachweisBegruendung(v).Fehlt;
    std::string zeilen;
    // The reasons are joined by line breaks with none at the end. In the second case above the
    // text is filled although Ve_P already holds a number, since Ve_P was set before the list was
    // replaced.
    for (const std::string& z : fehlt) zeilen += (zeilen.empty() ? "" : "\n") + z;
    image::SetField(d.VNachweisFehlt[i], zeilen);
    d.VHTStrich[i] = v.HTStrich[b];
    // The limit is read from entry 0 whatever b is, while the value it is compared with comes from
    // entry b. VQPMax below does the same.
    d.VHTMax[i] = v.HTStrichMax[0];
    d.VHeiztage[i] = v.t_HPAnlage;

    // Without a ventilation plant the airtightness proof decides: code 2 and rate 0.6 with it,
    // code 1 and rate 0.7 without.
    if (v.Lueftungsanlage <= 0) {
        d.VLuftdichtheit[i] = v.Dichtheitsnachweis ? 2 : 1;
        d.VLuftwechsel[i] = v.Dichtheitsnachweis ? 0.6 : 0.7;
        if (v.Bestandsgebaeude != 0) {
            // In an existing building the rate is 1.0 with or without the proof. The code keeps
            // its 1 or 2 unless the raised air change turns it into 4.
            d.VLuftwechsel[i] = 1.0;
            if (v.ErhoehterLuftwechsel) d.VLuftdichtheit[i] = 4;
        }
    } else {
        d.VLuftdichtheit[i] = 3;
        // The plant's own rate counts only above 0.1; a rate of 0 is taken as not given and
        // becomes 0.4.
        d.VLuftwechsel[i] = v.n_Ausweis > 0.1 ? v.n_Ausweis : 0.4;
    }

    d.VVerfahren[i] = v.VereinfachtesVerfahren ? 2 : 1;
    switch (v.Anlagenverfahren) {
    case 4:
    case 6: d.VAnlagenklasse[i] = 5; break;
    // Procedure 5 takes its class from the procedure number kept in Wert10985 and not from its own
    // number.
    case 5: d.VAnlagenklasse[i] = static_cast<int32_t>(AusweisAnlagenklasse(v.Wert10985)); break;
    default:
        // Procedure 7 is treated like 0 and gets class 3.
        d.VAnlagenklasse[i] =
            static_cast<int32_t>(AusweisAnlagenklasse(v.Anlagenverfahren == 7 ? 0 : v.Anlagenverfahren));
    }
    d.VV_e[i] = v.V_e;
    d.VV[i] = v.V;
    // Procedures 1 and 2 use fixed surcharges. 3 and 4 spread their detailed loss over the
    // envelope area: 12 W/K over 400 m² gives 0.03. Without an area, or with another procedure, it
    // is 0.1.
    switch (v.WBVerfahren) {
    case 1: d.VWaermebrueckenzuschlag[i] = 0.15; break;
    case 2: d.VWaermebrueckenzuschlag[i] = 0.05; break;
    case 3: d.VWaermebrueckenzuschlag[i] = a > 0 ? v.H_WB_Detail1 / a : 0.1; break;
    case 4: d.VWaermebrueckenzuschlag[i] = a > 0 ? v.H_WB_Detail2 / a : 0.1; break;
    default: d.VWaermebrueckenzuschlag[i] = 0.1;
    }
    AusweisBereichssummen(v, i, d);

    TAnforderungspruefung pruefung(v);
    d.VQPMax[i] = v.QPDoppelStrichMax[0];
    const double q = pruefung.QPDoppelSTrichMaxStandardBerechnen();
    d.VQPMaxStandard[i] = q;
    // The second limit is 1.4 times the first, so 100 gives 140.
    d.VQPMaxStandard14[i] = q * 1.4;
    double h = pruefung.HTSTrichMaxStandardBerechnen();
    // The reduction must come before both assignments, so that the 1.4-fold value carries it too:
    // 0.50 becomes 0.38, and 0.532 with the factor.
    if (pruefung.ProzentRegelHTStrichAnwenden()) h *= 0.76;
    d.VHTMaxStandard[i] = h;
    d.VHTMaxStandard14[i] = h * 1.4;
    d.VEmission[i] = v.EmissionenTabVSpezifisch.Werte[TEmissionen::CO2Aequivalent];

    int16_t code = 0;
    if (v.Bestandsgebaeude == 0 && v.Nutzung == 0) code = static_cast<int16_t>(v.ZusatzanforderungCode());
    // Placed after the new-building case because it takes precedence and replaces that code. The
    // result is 7, or with SanierungMinus 8 for stage 0 and 9 for any other stage.
    if (v.BestandMassnahme == 2) {
        code = 7;
        if (v.SanierungMinus) code = v.SanierungMinusStufe != 0 ? 9 : 8;
    }
    d.VAnforderung[i] = code;

    for (int k = 0; k < 3; ++k) {
        const int c = v.Ausweis_Code[k];
        // A negative code marks an unused place, whose name and values stay cleared.
        if (c < 0) continue;
        // The carriers' names are the data model's texts; a code beyond them names none.
        if (c <= static_cast<int>(TraegernameLetzter - TraegernameErster))
            image::SetField(d.VTraegername[k][i], DatacoreText(TraegernameErster + static_cast<UINT>(c)).substr(0, 50));
        // The amounts are copied even when the code has no name. The table covers codes 0 to 22:
        // code 3 reads text 9504, and code 30 leaves the name empty but keeps its figures.
        d.Vq_Heizung[k][i] = v.Ausweis_q_Heizung[k];
        d.Vq_Warmwasser[k][i] = v.Ausweis_q_Warmwasser[k];
        d.Vq_Hilfsenergie[k][i] = v.Ausweis_q_Hilfsenergie[k];
        d.Vq[k][i] = v.Ausweis_q[k];
    }
    AusweisBauteilgruppen(v, b, i, d);
    AusweisErsteBereiche(v, i, d);
    // The names follow steps of 8 bytes: index 1 goes with 10914 + 8 = 10922, index 3 with 10938.
    // Index 0 is not handed over.
    d.VWert10922[i] = Lesen<double>(v.Wert10914, 1);
    d.VWert10930[i] = Lesen<double>(v.Wert10914, 2);
    d.VWert10938[i] = Lesen<double>(v.Wert10914, 3);
    d.VWert10946[i] = v.Wert10946;
}

// The per-variant arrays of all 30 slots: numbers 0, texts empty.
void AusweisVariantenLeeren(TVerbrauchausweisDaten& d)
{
    // Zero bytes serve as the number 0 and as an empty text alike, so plain memory clearing is
    // enough here.
    std::memset(d.Ausgabe, 0, sizeof d.Ausgabe);
    std::memset(d.Verfahrensklasse, 0, sizeof d.Verfahrensklasse);
    // From the names to the plant years' flags every member is per variant but the flags
    // between them, which the fill sets again.
    std::memset(d.VName, 0,
                offsetof(TVerbrauchausweisDaten, CB_ErneuerbareEnergie_Einsetzbarkeit) -
                    offsetof(TVerbrauchausweisDaten, VName));
    // This range and the ones around it run from one member up to, but not including, another.
    // They depend on the order of declaration: a member moved or inserted between the two ends is
    // cleared with them, and one moved out is not.
    std::memset(d.VTraegername, 0,
                offsetof(TVerbrauchausweisDaten, CBMitGuetesiegel) - offsetof(TVerbrauchausweisDaten, VTraegername));
    std::memset(d.VGruppeFlaeche, 0,
                offsetof(TVerbrauchausweisDaten, CBVereinfachungenBei_U) -
                    offsetof(TVerbrauchausweisDaten, VGruppeFlaeche));
    std::memset(d.VNachweisFehlt, 0, sizeof d.VNachweisFehlt);
    std::memset(d.VCodeErzeugerHA, 0,
                offsetof(TVerbrauchausweisDaten, Bezugsflaeche) - offsetof(TVerbrauchausweisDaten, VCodeErzeugerHA));
}

} // namespace

// Recalculates certain variants with a replaced input and then puts the input back, so their
// results follow the rule while their inputs look unchanged. It has to run before
// EnergieausweisFuellen, which reads those results. The returned pointers, still owned by the
// project, name the variants whose results no longer match their inputs.
std::vector<TProjekt*> AusweisErsatzregelnAnwenden(TGesamtProjekt& p)
{
    std::vector<TProjekt*> ersetzt;
    int i = 0;
    for (TProjekt* v : p.Varianten) {
        // Empty places are counted too, so the limit covers the same variants that
        // EnergieausweisFuellen hands over.
        if (i++ >= TVerbrauchausweisDaten::Varianten || !v) continue;
        if (v->Anlagenverfahren == 0 && (v->AnlageNrBeiblatt2007 == 75 || v->AnlageNrBeiblatt2007 == 77)) {
            const int32_t nr = v->AnlageNrBeiblatt2007;
            // Plant 75 is calculated as 74 and 77 as 76. The number is restored after the
            // calculation, since an earlier restore would undo the rule.
            v->AnlageNrBeiblatt2007 = nr - 1;
            ProjektNeuBerechnen(*v);
            v->AnlageNrBeiblatt2007 = nr;
            ersetzt.push_back(v);
        } else if (v->Anlagenverfahren >= 1 && v->Anlagenverfahren <= 3 && v->Speicherheizung80 &&
                   v->Sonderheizung == 5) {
            // The second rule works the same way: the switch is off during the calculation alone.
            // The procedures of the two rules exclude each other, so a variant enters the list at
            // most once.
            v->Speicherheizung80 = 0;
            ProjektNeuBerechnen(*v);
            v->Speicherheizung80 = 1;
            ersetzt.push_back(v);
        }
    }
    return ersetzt;
}

bool EnergieausweisFuellen(TGesamtProjekt& p, const std::string& programmPfad, TVerbrauchausweisDaten* d,
                           std::string* zuLang)
{
    // A missing record or a path that fails its check ends the fill with false before any variant
    // slot is cleared. The paths are checked in turn, so earlier ones may already stand in the
    // record.
    if (!d) return false;
    if (!PfadInFeld(d->Programmverzeichnis, programmPfad, zuLang) ||
        !PfadInFeld(d->PdfDatei, p.GetEnergieausweisPDFName().string(), zuLang) ||
        !PfadInFeld(d->Archivdatei, p.GetLumoName().string(), zuLang))
        return false;
    // Clearing must come before the rest of the fill: slots beyond the project's variants would
    // otherwise keep those of an earlier fill, and flags lying within the cleared ranges would
    // lose their values.
    AusweisVariantenLeeren(*d);

    const TBeschreibungsfelder t{p.Beschreibung};
    d->RGEnergieausweis = p.Wert49820[0];
    d->RGTyp = p.Wert49820[1];
    for (int k = 0; k < 4; ++k) d->CBSeite[k] = p.Wert49824[k];
    d->CBAushang = p.Wert49824[4];
    d->CBEmpfehlungen = p.Wert49824[5];
    d->CBHinweis = p.Wert49830[0];
    d->CBHinweis2 = p.Wert49830[1];
    d->CBUnterschriftdatei = p.Wert49830[2];
    d->CBVerbrauchserfassung = p.Wert49830[3];
    d->CBEigentuemer = p.Wert49830[4];
    image::SetField(d->Eigentuemer, AusweisEigentuemerzeile(t));
    // One array holds both dates, entries 0 to 2 the issue and 3 to 5 the expiry.
    for (int k = 0; k < 3; ++k) {
        d->DateTimeAusstell[k] = p.Wert49835[k];
        d->DateTimeGueltig[k] = p.Wert49835[3 + k];
    }
    d->CBAktDatum = p.Wert49847;
    d->CBDatum = p.Wert49848;
    // The description is a proposal for fields the project has not stored yet.
    // EnergieausweisZurueckschreiben stores whatever the field holds, so after a confirmation
    // later changes to the description no longer show here.
    AusweisTextOderBeschreibung(d->EGebaeudetyp, p.Text49849[0], t.Gebaeudetyp());
    AusweisTextOderBeschreibung(d->EAdresse, p.Text49849[1], t.Strasse());
    // The description's postcode is limited to 5 characters, and its years below to 4.
    AusweisTextOderBeschreibung(d->EPLZ, p.Text49849[2], t.PLZ(), 5);
    AusweisTextOderBeschreibung(d->EOrt, p.Text49849[3], t.Ort());
    feld::Text(d->EGebaeudeteil, p.Text49849[4]);
    AusweisTextOderBeschreibung(d->EBaujahrGebaeude, p.Text50489, t.Baujahr(), 4);
    feld::Text(d->EBaujahrGebaeudeText, p.Text50494);
    AusweisTextOderBeschreibung(d->EBaujahrAnlagentechnik, p.Text50622, t.Anlagenjahr(), 4);
    feld::Text(d->EBaujahrAnlagentechnikText, p.Text50627[0]);
    feld::Text(d->EAnzahlWohnungen, p.Text50627[1]);
    d->CBTatsWohnflaeche = p.Wert50883;
    d->EditTatsWohnflaeche = Lesen<double>(p.Wert50884);
    d->CBAnlass = p.Wert50892[0];
    d->CBDatenerhebungDurch = p.Wert50892[1];
    d->CBKuehlung = p.Wert50896[0];
    d->CBZusaetzlicheInfo = p.Wert50896[1];
    // This year lies across two members: its first byte is the last one used of Wert50896, the
    // others are in Wert50899.
    const std::string baujahrNW =
        AusweisBytesText({&p.Wert50896[2], &p.Wert50899[0], &p.Wert50899[1], &p.Wert50899[2], &p.Wert50899[3]});
    image::SetField(d->EBaujahrGebaeudeNW, baujahrNW.empty() ? t.Baujahr().substr(0, 4) : baujahrNW);
    feld::Text(d->EBaujahrGebaeudeNWText, p.Text50903);
    AusweisTextOderBeschreibung(d->EBaujahrWaermeErzeugerNW, p.Text51031, t.Anlagenjahr(), 4);
    feld::Text(d->EBaujahrWaermeErzeugerNWText, p.Text51036);
    feld::Text(d->EBaujahrKlimaNW, p.Text51164);
    feld::Text(d->EBaujahrKlimaNWText, p.Text51169);
    d->CBAnlassNW = p.Wert51297;
    feld::Text(d->EGebaeudekategorie, p.Text51299);
    d->EVergleichHeizenergie = p.Wert51427;
    d->EVergleichStrom = p.Wert51435;
    for (int k = 0; k < 3; ++k) d->CBSonderzone[k] = p.Wert51443[k];
    d->A_NQuelle = p.Wert51710;
    // The variants chosen last time; A_N "from the proof" is the chosen existing state's, the
    // active variant's only while no existing state is chosen.
    for (int k = 0; k < 3; ++k) d->Ausweisvarianten[k] = p.AusweisVarianten[k];
    // The stored choice can be negative or point past the variants after some were removed, or at
    // an empty place. In those cases the active variant steps in.
    const int bestand = p.AusweisVarianten[0];
    const TProjekt* nachweis = bestand >= 0 && bestand < static_cast<int>(p.Varianten.GetItemsInContainer()) &&
                                       bestand < TVerbrauchausweisDaten::Varianten && p.Varianten[bestand]
                                   ? p.Varianten[bestand]
                                   : p.AktVariante;
    const double a_N = nachweis ? nachweis->A_N : 0.0;
    // Source 3 means the area from the proof, so the stored number is ignored and a recalculated
    // A_N shows up at once. The proof's area is also handed over by itself, whatever the source.
    d->A_N = p.Wert51710 == 3 ? a_N : Lesen<double>(p.Wert51712, 0);
    d->A_NNachweis = a_N;
    d->EA_Wohnfl = Lesen<double>(p.Wert51712, 1);
    d->EV_e = Lesen<double>(p.Wert51712, 2);
    d->RGWohngebaeude = p.Wert51736[0];
    d->RGFlaeche = p.Wert51736[1];
    d->EditNGF[0] = Lesen<double>(p.Wert51740, 0);
    d->EditNGF[1] = Lesen<double>(p.Wert51740, 1);
    // The four areas are spread over three members, and the write-back uses the same split.
    d->EditNGF[2] = p.Wert51756;
    d->EditNGF[3] = Lesen<double>(p.Wert51764);
    // The issuer's lines and the signature file come from the description and are not written
    // back, so an edit in the record would not reach the project.
    for (int k = 0; k < 3; ++k) image::SetField(d->Aussteller[k], t.Aussteller(k));
    image::SetField(d->Aussteller[3], t.AusstellerPLZOrt());
    image::SetField(d->Aussteller[4], t.AusstellerZeile5());
    image::SetField(d->Unterschriftdatei, t.Unterschrift());

    VerbrauchsdatenFuellen(p, d);
    // Six rows of ten entries lie in four members, two of which hold two rows in succession: row
    // 2, entry 7 is Wert52936[17]. The write-back needs the same order of rows.
    const int16_t* strom[6] = {p.Wert52916, p.Wert52936, p.Wert52936 + 10, p.Wert52976, p.Wert52996, p.Wert52996 + 10};
    for (int z = 0; z < 6; ++z)
        for (int k = 0; k < 10; ++k) d->Stromperioden[z][k] = strom[z][k];
    d->AnzahlStromperioden = feld::Anzahl(p.Wert53036, 10);
    for (int k = 0; k < 10; ++k) {
        d->StromErsterWert[k] = p.Wert53040[k];
        d->StromLeerstand[k] = p.Wert53120[k];
        // Wert53120 packs three series of ten: entries 0 to 9, 10 to 19 and 20 to 29.
        d->StromMenge[k] = p.Wert53120[10 + k];
        d->StromZusatzflaeche[k] = p.Wert53120[20 + k];
    }
    for (int k = 0; k < 6; ++k) d->CBStromFuer[k] = p.Wert53360[k];
    {
        // The first character of this text sits behind the six flags in Wert53360[6] and the rest
        // in Wert53367: "Pumpen" is kept as 'P' and "umpen". If the first is zero the rest is not
        // read, so a leftover there stays hidden.
        std::initializer_list<const uint8_t*> sonstige = {&p.Wert53360[6]};
        std::string s = AusweisBytesText(sonstige);
        if (!s.empty())
            s += std::string(reinterpret_cast<const char*>(p.Wert53367),
                             strnlen(reinterpret_cast<const char*>(p.Wert53367), sizeof p.Wert53367));
        image::SetField(d->StromSonstige, s);
    }
    d->Empfehlungseinstellung = p.Wert53414;
    d->Empfehlungsschalter = p.Wert53416;
    for (int k = 0; k < 22; ++k) {
        d->TraegerEinheit[k] = p.Energietraeger1.Einheit[k];
        d->TraegerHeizwert[k] = p.Energietraeger1.Heizwert[k];
        d->TraegerPreis[k] = p.Energietraeger1.Preis[k];
    }

    int i = 0;
    for (TProjekt* v : p.Varianten) {
        if (i >= TVerbrauchausweisDaten::Varianten) break;
        if (v) AusweisVarianteFuellen(*v, i, *d);
        // The index also advances over an empty place, so a slot's number remains the variant's
        // index, which the chosen variants refer to.
        ++i;
    }

    uint8_t* ee[10] = {&d->CB_ErneuerbareEnergie_Einsetzbarkeit,
                       &d->CB_ErneuerbareEnergie_Heizung,
                       &d->CB_ErneuerbareEnergie_Warmwasser,
                       &d->CB_ErneuerbareEnergie_Lueftung,
                       &d->CB_ErneuerbareEnergie_Kuehlung,
                       &d->CB_ErneuerbareEnergie_Beleuchtung,
                       &d->CB_Fensterlueftung,
                       &d->CB_Schachtlueftung,
                       &d->CB_LueftungsanlageOhneWRG,
                       &d->CB_LueftungsanlageMitWRG};
    // The flags start at entry 2, because the write-back uses entries 0 and 1 for the two
    // CheckBoxVariante members. The order of the pointers must match the list in
    // EnergieausweisZurueckschreiben.
    for (int k = 0; k < 10; ++k) *ee[k] = p.Wert53402[2 + k];
    d->CBMitGuetesiegel = p.Wert64061[0];
    d->CBVereinfachungenBei_U = p.Wert64061[1];
    d->CBVereinfachungenBei_A = p.Wert64061[2];
    d->CBVereinfachungenBei_eP = p.Wert64061[3];
    for (int k = 0; k < 4; ++k) {
        // Four years follow the four flags, five bytes apart: year 0 starts at entry 4, year 3 at
        // 19. Four digits are read and the fifth byte is left for the zero.
        const uint8_t* j = &p.Wert64061[4 + 5 * k];
        const std::string jahr = AusweisBytesText({j, j + 1, j + 2, j + 3});
        image::SetField(d->Anlagenjahre[k], jahr.empty() ? t.Anlagenjahr().substr(0, 4) : jahr);
    }
    d->CBSolarVorhanden = p.Wert64085[0];
    d->CBLueftungVorhanden = p.Wert64085[1];
    return true;
}

// Takes the confirmed record into the project with the same layout that EnergieausweisFuellen
// reads. Variant results are not written back. A null record leaves the project as it is.
void EnergieausweisZurueckschreiben(const TVerbrauchausweisDaten* d, TGesamtProjekt& p)
{
    if (!d) return;
    p.Wert49820[0] = d->RGEnergieausweis;
    p.Wert49820[1] = d->RGTyp;
    for (int k = 0; k < 4; ++k) p.Wert49824[k] = d->CBSeite[k];
    p.Wert49824[4] = d->CBAushang;
    p.Wert49824[5] = d->CBEmpfehlungen;
    p.Wert49830[0] = d->CBHinweis;
    p.Wert49830[1] = d->CBHinweis2;
    p.Wert49830[2] = d->CBUnterschriftdatei;
    p.Wert49830[3] = d->CBVerbrauchserfassung;
    p.Wert49830[4] = d->CBEigentuemer;
    for (int k = 0; k < 3; ++k) {
        p.Wert49835[k] = d->DateTimeAusstell[k];
        p.Wert49835[3 + k] = d->DateTimeGueltig[k];
    }
    p.Wert49847 = d->CBAktDatum;
    p.Wert49848 = d->CBDatum;
    feld::Text(p.Text49849[0], d->EGebaeudetyp);
    feld::Text(p.Text49849[1], d->EAdresse);
    feld::Text(p.Text49849[2], d->EPLZ);
    feld::Text(p.Text49849[3], d->EOrt);
    feld::Text(p.Text49849[4], d->EGebaeudeteil);
    feld::Text(p.Text50489, d->EBaujahrGebaeude);
    feld::Text(p.Text50494, d->EBaujahrGebaeudeText);
    feld::Text(p.Text50622, d->EBaujahrAnlagentechnik);
    feld::Text(p.Text50627[0], d->EBaujahrAnlagentechnikText);
    feld::Text(p.Text50627[1], d->EAnzahlWohnungen);
    p.Wert50883 = d->CBTatsWohnflaeche;
    Schreiben(p.Wert50884, d->EditTatsWohnflaeche);
    p.Wert50892[0] = d->CBAnlass;
    p.Wert50892[1] = d->CBDatenerhebungDurch;
    p.Wert50896[0] = d->CBKuehlung;
    p.Wert50896[1] = d->CBZusaetzlicheInfo;
    // Cutting to 4 characters for five bytes guarantees a zero in the last one; a shorter year
    // clears the remaining bytes as well.
    AusweisTextInBytes({&p.Wert50896[2], &p.Wert50899[0], &p.Wert50899[1], &p.Wert50899[2], &p.Wert50899[3]},
                       feld::Text(d->EBaujahrGebaeudeNW).substr(0, 4));
    feld::Text(p.Text50903, d->EBaujahrGebaeudeNWText);
    feld::Text(p.Text51031, d->EBaujahrWaermeErzeugerNW);
    feld::Text(p.Text51036, d->EBaujahrWaermeErzeugerNWText);
    feld::Text(p.Text51164, d->EBaujahrKlimaNW);
    feld::Text(p.Text51169, d->EBaujahrKlimaNWText);
    p.Wert51297 = d->CBAnlassNW;
    feld::Text(p.Text51299, d->EGebaeudekategorie);
    p.Wert51427 = d->EVergleichHeizenergie;
    p.Wert51435 = d->EVergleichStrom;
    for (int k = 0; k < 3; ++k) p.Wert51443[k] = d->CBSonderzone[k];
    p.Wert51449 = d->CBFoto;
    feld::Text(p.Text51450, d->EditFoto);
    p.Wert51710 = d->A_NQuelle;
    // The area is stored even when its source is the proof. It has no effect then, since the next
    // fill takes the proof's area as long as the source stays 3.
    Schreiben(p.Wert51712, d->A_N, 0);
    Schreiben(p.Wert51712, d->EA_Wohnfl, 1);
    Schreiben(p.Wert51712, d->EV_e, 2);
    p.Wert51736[0] = d->RGWohngebaeude;
    p.Wert51736[1] = d->RGFlaeche;
    Schreiben(p.Wert51740, d->EditNGF[0], 0);
    Schreiben(p.Wert51740, d->EditNGF[1], 1);
    p.Wert51756 = d->EditNGF[2];
    Schreiben(p.Wert51764, d->EditNGF[3]);

    // The first two selection rows share Wert51772, entries 0 to 3 and 4 to 7, while the third has
    // a member of its own.
    for (int k = 0; k < 4; ++k) {
        p.Wert51772[k] = d->Verbrauchsauswahl[0][k];
        p.Wert51772[4 + k] = d->Verbrauchsauswahl[1][k];
        p.Wert51788[k] = d->Verbrauchsauswahl[2][k];
        p.Wert51796[k] = d->VerbrauchWert[k];
    }
    p.Wert51828 = d->Klimafaktorquelle;
    // Laid out like the electricity periods: six rows in four members, with the second row of a
    // shared member starting at entry 10.
    int16_t* daten[6] = {p.Wert51832, p.Wert51852, p.Wert51852 + 10, p.Wert51892, p.Wert51912, p.Wert51912 + 10};
    for (int z = 0; z < 6; ++z)
        for (int k = 0; k < 10; ++k) daten[z][k] = d->Perioden[z][k];
    p.Wert51952 = feld::Anzahl(d->AnzahlPerioden, 10);
    for (int k = 0; k < 10; ++k) {
        p.Wert51956[k] = d->Klimafaktor[k];
        p.Wert51956[10 + k] = d->Korrekturfaktor[k];
        p.Wert52116[k] = d->Leerstand[k];
        p.Wert52116[10 + k] = d->Zusatzflaeche[k];
        for (int j = 0; j < 4; ++j) {
            // The first index separates the amounts (0) from the hot-water shares (1), followed by
            // the period and the column.
            p.Wert52276[0][k][j] = d->Verbrauch[k][j];
            p.Wert52276[1][k][j] = d->WarmwasserAnteil[k][j];
        }
    }
    int16_t* strom[6] = {p.Wert52916, p.Wert52936, p.Wert52936 + 10, p.Wert52976, p.Wert52996, p.Wert52996 + 10};
    for (int z = 0; z < 6; ++z)
        for (int k = 0; k < 10; ++k) strom[z][k] = d->Stromperioden[z][k];
    p.Wert53036 = feld::Anzahl(d->AnzahlStromperioden, 10);
    for (int k = 0; k < 10; ++k) {
        p.Wert53040[k] = d->StromErsterWert[k];
        p.Wert53120[k] = d->StromLeerstand[k];
        p.Wert53120[10 + k] = d->StromMenge[k];
        p.Wert53120[20 + k] = d->StromZusatzflaeche[k];
    }
    for (int k = 0; k < 6; ++k) p.Wert53360[k] = d->CBStromFuer[k];
    {
        const std::string s = feld::Text(d->StromSonstige);
        // The text is split again into its first character and the rest. The test for an empty
        // text is needed because substr(1) throws on one; a single character leaves an empty rest.
        p.Wert53360[6] = s.empty() ? 0 : static_cast<uint8_t>(s[0]);
        image::SetField(reinterpret_cast<char*>(p.Wert53367), sizeof p.Wert53367, s.empty() ? "" : s.substr(1));
    }
    p.Wert53414 = d->Empfehlungseinstellung;
    p.Wert53416 = d->Empfehlungsschalter;
    p.Wert53417 = feld::Anzahl(d->AnzahlEmpfehlungen, 20);
    // All 20 rows are written regardless of the count, so rows beyond it take the record's content
    // too. Text53821 holds the texts in rows 0 to 19 and the remarks in 20 to 39: the remark of
    // row 3 is in row 23.
    for (int r = 0; r < 20; ++r) {
        feld::Text(p.Text53421[r], d->EmpfehlungNummer[r]);
        feld::Text(p.Text53821[r], d->EmpfehlungText[r]);
        feld::Text(p.Text53821[20 + r], d->EmpfehlungBemerkung[r]);
    }
    for (int k = 0; k < 22; ++k) {
        p.Energietraeger1.Einheit[k] = d->TraegerEinheit[k];
        p.Energietraeger1.Heizwert[k] = d->TraegerHeizwert[k];
        p.Energietraeger1.Preis[k] = d->TraegerPreis[k];
    }
    // This choice is the preset of the next fill, and its first entry then decides whose A_N
    // counts as the proof's.
    for (int k = 0; k < 3; ++k) p.AusweisVarianten[k] = d->Ausweisvarianten[k];
    p.Wert53402[0] = d->CheckBoxVariante1;
    p.Wert53402[1] = d->CheckBoxVariante2;
    const uint8_t* ee[10] = {&d->CB_ErneuerbareEnergie_Einsetzbarkeit,
                             &d->CB_ErneuerbareEnergie_Heizung,
                             &d->CB_ErneuerbareEnergie_Warmwasser,
                             &d->CB_ErneuerbareEnergie_Lueftung,
                             &d->CB_ErneuerbareEnergie_Kuehlung,
                             &d->CB_ErneuerbareEnergie_Beleuchtung,
                             &d->CB_Fensterlueftung,
                             &d->CB_Schachtlueftung,
                             &d->CB_LueftungsanlageOhneWRG,
                             &d->CB_LueftungsanlageMitWRG};
    // Both sides shift by two entries and list the flags in the same order; a change on one side
    // alone would swap the user's ticks.
    for (int k = 0; k < 10; ++k) p.Wert53402[2 + k] = *ee[k];
    p.Wert64061[0] = d->CBMitGuetesiegel;
    p.Wert64061[1] = d->CBVereinfachungenBei_U;
    p.Wert64061[2] = d->CBVereinfachungenBei_A;
    p.Wert64061[3] = d->CBVereinfachungenBei_eP;
    for (int k = 0; k < 4; ++k) {
        uint8_t* j = &p.Wert64061[4 + 5 * k];
        // All five bytes are written here, so the zero after a year is set as well and a shorter
        // year leaves no old digits behind.
        AusweisTextInBytes({j, j + 1, j + 2, j + 3, j + 4}, feld::Text(d->Anlagenjahre[k]).substr(0, 4));
    }
    p.Wert64085[0] = d->CBSolarVorhanden;
    p.Wert64085[1] = d->CBLueftungVorhanden;
}
