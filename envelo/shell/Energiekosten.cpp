// The energy consultant report's record: every variant's results, the report's inputs that
// the project keeps, and the confirmed inputs back into the project.

#include "shell/Energiekosten.h"
#include "shell/Beschreibungsfelder.h"
#include "shell/Projektfelder.h"

#include "programm/Texte.h"
#include "project/Variantenmanager.h"

#include "balance/TAnforderungspruefung.h"
#include "balance/TAnlagenberechnung.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

using feld::Lesen;
using feld::Schreiben;

namespace {

// Randbedingungen adds the variant's location index to this, so location 3 takes string 8653. The
// names must lie in one unbroken run of 40 string numbers in index order.
constexpr UINT IDS_KLIMASTANDORT = 8650; // + location index: the climate locations' names
// The first index behind the named locations 0 to 39. It has no string of its own; the name then
// comes from the variant's own text.
constexpr int EigenerStandort = 40;


// The twenty report parts, kept by the project in five fields.
template <class P> auto Berichtsteile(P& p)
{
    using B = std::conditional_t<std::is_const_v<P>, const uint8_t*, uint8_t*>;
    // The position in this array is the link to CBEBericht: entry k here belongs to flag k there,
    // when reading and when storing alike. Swapping two entries would move the user's choice to
    // another report part. The pointers lead into the project itself, read-only for a const
    // project and writable otherwise, so they hold only as long as it does.
    return std::array<B, 20>{&p.Wert12108[0], &p.Wert12108[1], &p.Wert12110,    &p.Wert12111[0], &p.Wert12111[1],
                             &p.Wert12111[2], &p.Wert12111[3], &p.Wert12111[4], &p.Wert12116,    &p.Wert12117[0],
                             &p.Wert12117[1], &p.Wert12117[2], &p.Wert12117[3], &p.Wert12117[4], &p.Wert12117[5],
                             &p.Wert12117[6], &p.Wert12117[7], &p.Wert12117[8], &p.Wert12117[9], &p.Wert12117[10]};
}

// The six date rows of the billing periods: start year, month, day, end year, month, day.
template <class P> auto Periodendaten(P& p)
{
    using Z = std::conditional_t<std::is_const_v<P>, const int16_t*, int16_t*>;
    // Years have a field of their own, while months and days share one of twenty values: 0 to 9
    // are the months and 10 to 19 the days. Period 2 thus starts in month Wert35603[2] on day
    // Wert35603[12].
    return std::array<Z, 6>{p.Wert35583, p.Wert35603, p.Wert35603 + 10, p.Wert35643, p.Wert35663, p.Wert35663 + 10};
}


// The procedure's line of the boundary conditions.
const char* Verfahrenstext(int verfahren)
{
    // Any value other than 1, 2 or 3 gives the diagram procedure, so 0 needs no case of its own.
    switch (verfahren) {
    case 1: return "Tabellenverfahren";
    case 2: return "Detailliertes Verfahren";
    case 3: return "Detailliertes Verf. Bestand";
    default: return "Diagrammverfahren";
    }
}

// The measure code and requirement kind, as the variant manager hands them over.
void Nachweissituation(const TProjekt& v, int16_t& code, int16_t& nummer)
{
    code = Massnahmencode(v);
    nummer = Anforderungsart(v);
}

// The component and window entries of slot i, at most 200; a placement whose placed
// object is missing is skipped.
void Eintraege(const TProjekt& v, int i, TEnergiekostenDaten& d)
{
    // Only the component procedure has limits for the single component. Under the other procedures
    // the limit is stored as -1 and the requirement as 0, which a reader of the record must not
    // take for a real limit.
    const bool bauteilverfahren = WelchesVerfahren(v) == VerfahrenBauteile;
    // The counter runs on through both loops, so the windows follow directly behind the components
    // and share the 200 places with them.
    int k = 0;
    for (const TRBauteil* t : v.RBauteile) {
        for (const TTypNummer& e : t->PBauteilListe) {
            // Leaves only the inner loop; the outer one goes on, but stops here again at the first
            // entry of each further type, so nothing is written past the table.
            if (k >= TEnergiekostenDaten::Eintraege) break;
            // The type lists its placements by number. One type placed three times gives three
            // rows, with the name and area of each placement and the U-value of the shared type.
            const TPBauteil* b = PBauteilMitNummer(v.PBauteile, e.Nummer);
            // Skipping without counting k keeps the rows free of gaps.
            if (!b) continue;
            d.EArt[k][i] = t->Bauteilart;
            image::SetField(d.EName[k][i], feld::Text(b->Name));
            d.EFlaeche[k][i] = b->Flaeche;
            d.EU[k][i] = t->k_Wert;
            d.EUMax[k][i] = bauteilverfahren ? t->UMax : -1.0;
            d.EAnforderung[k][i] = bauteilverfahren ? t->AnforderungAenderung : 0;
            ++k;
        }
    }
    for (const TRFenster* t : v.RFensterListe) {
        for (const TTypNummer& e : t->PFensterListe) {
            if (k >= TEnergiekostenDaten::Eintraege) break;
            const TPFenster* w = v.PFensterMitNummer(e.Nummer);
            if (!w) continue;
            d.EArt[k][i] = TTypNummer::Fenster;
            image::SetField(d.EName[k][i], feld::Text(w->Name));
            d.EFlaeche[k][i] = w->GesamtFlaeche;
            // The window's U-value is made up of the type's value and the surcharge of this one
            // placement: 1.3 and 0.1 give 1.4. Two placements of the same type can therefore show
            // different values.
            d.EU[k][i] = t->U_w + w->DeltaU_Psi;
            d.EUMax[k][i] = bauteilverfahren ? t->U_wMax : -1.0;
            d.EAnforderung[k][i] = bauteilverfahren ? t->AnforderungU_w : 0;
            ++k;
        }
    }
    // Rows from k on are not touched here and may hold values of an earlier run, so readers have
    // to stop at this count.
    d.VAnzahlEintraege[i] = k;
}

void Randbedingungen(const TProjekt& v, int i, TEnergiekostenDaten& d)
{
    // The eight lines have fixed places: location, procedure, indoor temperature, internal gains,
    // night setback, hot water, air change and volume. Each one is written on every call, the
    // location even when it is blank, so no line of an earlier variant stays behind.
    char(&z)[8][80] = d.VRandbedingungen[i];
    if (v.Abweichung2 == EigenerStandort) image::SetField(z[0], feld::Text(v.Text19454));
    else if (v.Abweichung2 >= 0 && v.Abweichung2 < EigenerStandort)
        image::SetField(z[0], Text(IDS_KLIMASTANDORT + v.Abweichung2));
    else image::SetField(z[0], "");
    // Stays in place for the plant procedures without a case below, such as 6.
    const char* verfahren = "eP-Werte aus Tabelle";
    switch (v.Anlagenverfahren) {
    case 0:
    case 1:
    case 2:
    case 3:
    // 7 is shown under the same name as 0; 1 to 3 keep their own number.
    case 7: verfahren = Verfahrenstext(v.Anlagenverfahren == 7 ? 0 : v.Anlagenverfahren); break;
    case 4: verfahren = "Ausgew. Systemkombination"; break;
    // Here the name follows a second field of the variant, not the plant procedure itself.
    case 5: verfahren = Verfahrenstext(v.Wert10985); break;
    default: break;
    }
    image::SetField(z[1], verfahren);
    image::SetField(z[2], QVR_format("%1.0lf%s", v.Theta_i, "\xB0 C"));

    const int art = v.Nutzung;
    // Use 1 gives 6 W/m², use 2 the entered value if one is switched on, and everything else 5.
    // Own boundary conditions replace the result in the next line, for use 2 as well.
    double q_i = art == 1 ? 6.0 : art == 2 && v.q_i_Eigen ? v.q_i_Eingabe : 5.0;
    if (v.EigeneRandbedingungen) q_i = v.InterneGewinne;
    image::SetField(z[3], QVR_format("%2.1lf%s", q_i, " W/m\xB2"));

    double t_NA = art == 1 ? 10.0 : art == 2 ? v.BilanzZusatz.t_NA_Sonstige : 7.0;
    // Unlike the internal gains, use 2 is left out: its hours already come from an entry of its
    // own in BilanzZusatz, and the general entry would overwrite them.
    if (v.EigeneRandbedingungen && art != 2) t_NA = v.Nachtabschaltung;
    image::SetField(z[4], QVR_format("%2.1lf%s", t_NA, " h/d"));

    double q_tw = 0.0;
    // Without normal indoor temperature the demand stays 0, even with own boundary conditions.
    // With it, the own value comes first, then 12.5 for use 0, and 0 for any other use.
    if (v.NormaleInnentemperatur) q_tw = v.EigeneRandbedingungen ? v.Warmwasserbedarf : art == 0 ? 12.5 : 0.0;
    // The unit is split into two literals because a hex escape takes in every hex digit that
    // follows: written in one piece, the a would become part of the character code of the
    // superscript 2.
    image::SetField(z[5], QVR_format("%2.1lf%s", q_tw,
                                     " kWh/m\xB2"
                                     "a"));

    double n = 0.0;
    // Without a ventilation system the rate is 0.6 with a proof of airtightness and 0.7 without
    // one; an existing building with raised air change gets 1.0 in either case. With a system, the
    // certificate's rate counts if it is above 0.1, otherwise 0.4. An own rate replaces all of
    // these afterwards.
    if (v.Lueftungsanlage < 1) {
        n = v.Dichtheitsnachweis ? 0.6 : 0.7;
        if (v.Bestandsgebaeude != 0 && v.ErhoehterLuftwechsel) n = 1.0;
    } else {
        n = v.n_Ausweis > 0.1 ? v.n_Ausweis : 0.4;
    }
    if (v.EigeneRandbedingungen) n = v.Luftwechsel;
    image::SetField(z[6], QVR_format("%3.2lf%s", n, " /h"));
    image::SetField(z[7], QVR_format("%1.0lf%s", v.V, " m\xB3"));
}

void VarianteFuellen(TProjekt& v, int i, TEnergiekostenDaten& d)
{
    // Picks the balance whose results are shown. The sums, the requirement values and the loss
    // groups are all read with this one index, so that they belong to the same calculation.
    const int b = v.GueltigerVerfahrensindex();
    // The night setback and the solar gains choose their annual column by different rules: the
    // first by the variant's annual index, the second by the procedure index. The two can differ
    // within one variant and must not be merged into one variable.
    const int spalte = v.Jahreswertindex == 13 ? 13 : 12;
    const int gewinnspalte = b == 0 ? 12 : 13;

    d.VAusgabe[i] = v.EnEVAusgabe;
    image::SetField(d.VName[i], feld::Text(v.Name));
    image::SetField(d.VBeschreibung[i], feld::Text(v.Text23057));
    image::SetField(d.VAnlagenbeschreibung[i], TAnlagenberechnung(v).AnlagensystemBeschreibung());
    d.VAnlagenHinweis[i] = AnlagenHinweis(v);

    for (int k = 0; k < 22; ++k) d.VQE_Traeger[i][k] = v.Ausweis_QE_Traeger[k];
    const double waerme = TAnlagenberechnung::Endenergiebedarf1(v);
    d.VEndenergieWaerme[i] = waerme;
    d.VQPDoppelStrich[i] = v.QPDoppelStrich[b];
    PJStruct pj{};
    // Has to run before the loss groups are copied further down, since pj holds only zeros until
    // then.
    v.SetPjGroessen(pj);
    d.VQ_T[i] = v.Q_T_Summe[b];
    d.VQ_V[i] = v.Q_V_Summe[b];
    d.VQ_W[i] = v.Q_W;
    d.VQ_NA[i] = v.Q_NA[spalte];
    // The three gains are stored with their sign turned, so that plain adding gives the balance.
    // Losses of 100, 40 and 20 with gains of 20, 5 and 15 and no night setback value make a sum of
    // 120.
    d.VQ_i[i] = -v.Q_i_genutzt_Summe[b];
    d.VQ_S_opak[i] = -v.Q_S_opak[gewinnspalte];
    d.VQ_S[i] = -v.Q_S_genutzt[gewinnspalte];
    const double summe = d.VQ_T[i] + d.VQ_V[i] + d.VQ_W[i] + d.VQ_NA[i] + d.VQ_i[i] + d.VQ_S_opak[i] + d.VQ_S[i];
    d.VSumme[i] = summe;
    // The cooling's energy is taken out of the total here and out of the primary energy below; it
    // stands in fields of its own, and a reader who wants the full figure has to add it again.
    d.VEndenergie[i] = waerme + TAnlagenberechnung::Endenergiebedarf2(v) - v.Q_E_Kuehlung;
    // Guards the division. With no end energy the field is not written and keeps its old content,
    // which is 0 if EnergiekostenVariantenLeeren ran before.
    if (d.VEndenergie[i] > 0) d.VVerhaeltnis[i] = summe / d.VEndenergie[i] * 100;
    d.Ve_P[i] = v.eP_TabV[b];
    d.VPrimaerenergie[i] = v.Q_P[b] - v.Q_P_Kuehlung;
    d.VQE_Kuehlung[i] = v.Q_E_Kuehlung;
    d.VQP_Kuehlung[i] = v.Q_P_Kuehlung;
    // The same guard for the shares. Gains keep their minus sign: with a sum of 120, a
    // transmission of 100 gives 83.3 % and internal gains of -20 give -16.7 %. The seven balance
    // shares add up to 100, while end and primary energy are only set in relation to the sum and
    // may exceed it.
    if (summe > 0) {
        d.VAnteilTransmission[i] = d.VQ_T[i] / summe * 100;
        d.VAnteilLueftung[i] = d.VQ_V[i] / summe * 100;
        d.VAnteilWarmwasser[i] = d.VQ_W[i] / summe * 100;
        d.VAnteilNachtabsenkung[i] = d.VQ_NA[i] / summe * 100;
        d.VAnteilInnere[i] = d.VQ_i[i] / summe * 100;
        d.VAnteilOpak[i] = d.VQ_S_opak[i] / summe * 100;
        d.VAnteilSolar[i] = d.VQ_S[i] / summe * 100;
        d.VAnteilEndenergie[i] = d.VEndenergie[i] / summe * 100;
        d.VAnteilPrimaerenergie[i] = d.VPrimaerenergie[i] / summe * 100;
    }
    for (int g = 0; g < 8; ++g) d.VGruppenanteil[g][i] = pj.Verlustgruppe[b][g];
    // The two emission records as their images, whole, and the CO2 equivalent of each.
    TEmissionen::ImageLayout().Schreiben(v.EmissionenTabV, d.VEmissionen[i]);
    TEmissionen::ImageLayout().Schreiben(v.EmissionenTabVSpezifisch, d.VEmissionenSpezifisch[i]);
    d.VEmission[i] = v.EmissionenTabV.Werte[TEmissionen::CO2Aequivalent];
    d.VEmissionSpezifisch[i] = v.EmissionenTabVSpezifisch.Werte[TEmissionen::CO2Aequivalent];

    TAnforderungspruefung a(v);
    const double q = a.QPDoppelSTrichMaxStandardBerechnen();
    // The check's results also go into the variant, which is why it is passed by a changeable
    // reference.
    v.BilanzZusatz.QPDoppelStrichMaxStandard = q;
    // The limits of the rating bands, derived from the permitted value; the last two are also
    // capped at 60 and 40. For q = 100 they are 140, 100, 70, 50, 60 and 40; for q = 80 the fifth
    // is 56, below its cap, and the sixth is 40 instead of 44.
    const double qBand[6] = {q * 1.4, q, q * 0.7, q * 0.5, std::min(q * 0.7, 60.0), std::min(q * 0.55, 40.0)};
    for (int k = 0; k < 6; ++k) d.VQPBand[k][i] = qBand[k];
    double h = a.HTSTrichMaxStandardBerechnen();
    v.BilanzZusatz.HTStrichMaxStandard = h;
    const bool regel76 = a.ProzentRegelHTStrichAnwenden();
    d.VRegel76[i] = regel76;
    // Lowers the stored value and the local h together, before the bands are formed, so that both
    // rest on the reduced figure. From 0.50 it becomes 0.38, and the first band limit 0.532
    // instead of 0.70.
    if (regel76) v.BilanzZusatz.HTStrichMaxStandard = h = h * 0.76;
    // The same factors as for the primary energy, but without upper caps on the last two.
    const double hBand[6] = {h * 1.4, h, h * 0.7, h * 0.5, h * 0.7, h * 0.55};
    for (int k = 0; k < 6; ++k) d.VHTBand[k][i] = hBand[k];
    d.VHTStrich[i] = v.HTStrich[b];
    d.VA_N[i] = v.A_N;

    Nachweissituation(v, d.VNachweiscode[i], d.VNachweisnummer[i]);
    for (int m = 0; m < 7; ++m) d.VMarken[m][i] = v.Wert33410[m];
    d.VProzent_QP[i] = v.Prozent_QP;
    d.VProzent_HT[i] = v.Prozent_HT;
    image::SetField(d.VAnforderungstext[i], feld::Text(v.Text261));
    Eintraege(v, i, d);
    Randbedingungen(v, i, d);
}

} // namespace

TEnergiekostenDaten& Energiekostendaten()
{
    // Created on the first call and kept until the program ends. make_unique value-initialises the
    // record, which gives the zeros at the start. The static pointer owns it; callers get a
    // reference and must not free it.
    static const std::unique_ptr<TEnergiekostenDaten> d = std::make_unique<TEnergiekostenDaten>();
    return *d;
}

void EnergiekostenVariantenLeeren(TEnergiekostenDaten* d)
{
    // A null record is quietly ignored, here as in the other functions that return nothing; only
    // EnergiekostenProjektdatenFuellen reports it, by returning false.
    if (!d) return;
    for (int i = 0; i < TEnergiekostenDaten::Varianten; ++i) {
        // Texts are emptied by their first character alone; the bytes behind it remain and mean
        // nothing.
        d->VName[i][0] = 0;
        d->VBeschreibung[i][0] = 0;
        d->VAnlagenbeschreibung[i][0] = 0;
        // The entry tables have the row first and the variant second, so clearing one variant
        // means going through all 200 rows.
        for (int k = 0; k < TEnergiekostenDaten::Eintraege; ++k) d->EName[k][i][0] = 0;
        for (auto& z : d->VRandbedingungen[i]) z[0] = 0;
        d->VAusgabe[i] = 0;
        d->VAnlagenHinweis[i] = 0;
        d->VNachweiscode[i] = 0;
        d->VNachweisnummer[i] = 0;
        for (double& x : d->VQE_Traeger[i]) x = 0;
        // Contains the ratio and the nine shares that VarianteFuellen sets only for a positive
        // divisor. Without this reset, a variant with a sum of 0 would show the percentages of the
        // previous run. A further value set under a condition belongs in this list too.
        for (double* f : {d->VEndenergieWaerme,
                          d->VQPDoppelStrich,
                          d->VQ_T,
                          d->VQ_V,
                          d->VQ_W,
                          d->VQ_NA,
                          d->VQ_i,
                          d->VQ_S_opak,
                          d->VQ_S,
                          d->VSumme,
                          d->VVerhaeltnis,
                          d->Ve_P,
                          d->VEndenergie,
                          d->VPrimaerenergie,
                          d->VQE_Kuehlung,
                          d->VQP_Kuehlung,
                          d->VAnteilTransmission,
                          d->VAnteilLueftung,
                          d->VAnteilWarmwasser,
                          d->VAnteilNachtabsenkung,
                          d->VAnteilInnere,
                          d->VAnteilSolar,
                          d->VAnteilOpak,
                          d->VAnteilEndenergie,
                          d->VAnteilPrimaerenergie,
                          d->VEmission,
                          d->VEmissionSpezifisch,
                          d->VA_N})
            f[i] = 0;
        for (auto& g : d->VGruppenanteil) g[i] = 0;
        for (auto& band : d->VQPBand) band[i] = 0;
        for (auto& band : d->VHTBand) band[i] = 0;
    }
}

void EnergiekostenVariantenFuellen(TGesamtProjekt& p, TEnergiekostenDaten* d)
{
    if (!d) return;
    int i = 0;
    for (TProjekt* v : p.Varianten) {
        if (i >= TEnergiekostenDaten::Varianten) break; // the record has room for 30
        if (v) VarianteFuellen(*v, i, *d);
        // Counts for a null entry as well, so a slot number stays equal to the position in the
        // list: with the second of three entries null, slots 0 and 2 are filled and slot 1 is left
        // as it was.
        ++i;
    }
}

bool EnergiekostenProjektdatenFuellen(const TGesamtProjekt& p, const std::string& programmPfad, TEnergiekostenDaten* d,
                                      std::string* zuLang)
{
    if (!d) return false;
    const std::string ordner = AlsText(programmPfad);
    // Checked before anything is written, so a refusal leaves the record unchanged. The comparison
    // includes equality because the closing zero needs a place: a field of 260 bytes takes 259
    // characters. The length is that of the converted text, while the message gets the path as it
    // was passed.
    if (ordner.size() >= sizeof d->Vorlagenordner) {
        if (zuLang) *zuLang = programmPfad;
        return false;
    }
    // Looked up by variant number and possibly null; that is why the area and volume below are
    // tested before reading.
    const TProjekt* bestand = p.AllgProjektAuswaehlen(p.BerichtVarianten[0]);

    for (int k = 0; k < 22; ++k) {
        d->TraegerEinheit[k] = p.Energietraeger1.Einheit[k];
        d->TraegerHeizwert[k] = p.Energietraeger1.Heizwert[k];
        d->TraegerPreis[k] = p.Energietraeger1.Preis[k];
    }
    const auto teile = Berichtsteile(p);
    for (int k = 0; k < 20; ++k) d->CBEBericht[k] = *teile[k];
    d->RGEBerichtEmissionenAnzeigen = p.Wert12128;
    d->CBEBerichtModernBewertung = p.Wert12132[0];
    d->CBEBerichtRand = p.Wert12132[1];
    d->CBEBerichtAnhang = p.Wert12132[2];
    d->CBUnterschriftdatei = p.Wert12135;
    d->CBWohnflaeche = p.Wert11198;
    // Reading here and Schreiben in EnergiekostenZurueckschreiben form a pair and have to use the
    // same type, double.
    d->EditWohnflaeche = Lesen<double>(p.Wert11199);
    for (int k = 0; k < 3; ++k) d->DateTimeAusstell[k] = p.Wert11207[k];
    d->CBAktDatum = p.Wert11213;
    d->RGAussteller = p.Wert11214;
    // The 10 is the number of places in the two tables filled below; the same bound is applied
    // when storing. All ten places are copied regardless of the count.
    d->AnzahlVorschlaege = feld::Anzahl(p.Wert12170, 10);
    // Place 0 of BerichtVarianten is the existing state and places 1 to 10 are the suggestions,
    // hence the shift by one in the loop. The marks in Wert12196 have no such extra place and are
    // read unshifted.
    d->CBVarianteBestand = p.BerichtVarianten[0];
    for (int k = 0; k < 10; ++k) {
        d->Vorschlagsvarianten[k] = p.BerichtVarianten[1 + k];
        d->Vorschlagsmarken[k] = p.Wert12196[k];
    }
    d->RGNutzerverhalten = p.Wert12206;
    d->EditEnergiebedarfVerbrauchswerte = Lesen<double>(p.Wert12208);
    d->EditNutzungsfaktor1 = p.Wert12216[0];
    d->EditNutzungsfaktor2 = p.Wert12216[1];
    for (int k = 0; k < 5; ++k) {
        d->CBFoto[k] = p.Wert12232[k];
        feld::Text(d->Fotodateien[k], p.Text12237[k]);
    }
    for (int k = 0; k < 4; ++k) {
        d->Verbrauchstraeger[k] = p.Wert35537[k];
        // One field holds two groups of four: the carriers at 0 to 3 and their units at 4 to 7.
        d->Verbrauchseinheit[k] = p.Wert35537[4 + k];
        // The flags are a flat 4 by 4 table with the use as row and the carrier as column; use 2
        // of carrier 1 stands at 4 * 2 + 1 = 9.
        for (int j = 0; j < 4; ++j) d->CBNutzung[j][k] = p.Wert35553[4 * j + k];
    }
    for (int k = 0; k < 10; ++k) d->PeriodeGewaehlt[k] = p.Wert35569[k];
    d->AnzahlPerioden = feld::Anzahl(p.Wert35579, 10);
    const auto daten = Periodendaten(p);
    for (int z = 0; z < 6; ++z)
        for (int k = 0; k < 10; ++k) d->Perioden[z][k] = daten[z][k];
    for (int k = 0; k < 10; ++k) {
        for (int j = 0; j < 4; ++j) d->Verbrauch[k][j] = p.Wert35703[k][j];
        feld::Text(d->Periodentext[k], p.Text36023[k]);
    }

    // The description's texts.
    const TBeschreibungsfelder t{p.Beschreibung};
    image::SetField(d->Objektadresse, t.Objektadresse()); // one line, as the title page and the heads print it
    image::SetField(d->EigentuemerZeile[0], t.Eigentuemer(0));
    image::SetField(d->EigentuemerZeile[1], t.Eigentuemer(1));
    image::SetField(d->EigentuemerZeile[2], t.EigentuemerStrasse());
    image::SetField(d->EigentuemerZeile[3], t.EigentuemerPLZOrt());
    for (int k = 0; k < 3; ++k) image::SetField(d->AusstellerZeile[k], t.Aussteller(k));
    image::SetField(d->AusstellerZeile[3], t.AusstellerPLZOrt());
    image::SetField(d->Unterschriftdatei, t.Unterschrift());
    image::SetField(d->Gebaeudetyp, t.Gebaeudetyp());
    image::SetField(d->GebaeudetypZeile[0], t.GebaeudetypZeile(0));
    image::SetField(d->GebaeudetypZeile[1], t.GebaeudetypZeile(1));
    image::SetField(d->Baujahr, t.Baujahr());

    // The project's own entry comes first, and the description's plant year only fills an empty
    // one. Once EnergiekostenZurueckschreiben has stored the field, the filled-in year counts as
    // the project's own entry and a later change in the description no longer shows.
    if (p.Text12136[0] != 0) feld::Text(d->EditBaujahrHA, p.Text12136);
    else image::SetField(d->EditBaujahrHA, t.Anlagenjahr());
    feld::Text(d->EditAnzahlWE, p.Text12146[0]);
    feld::Text(d->EditAnzahlVollgeschosse, p.Text12146[1]);

    d->BestandA_N = bestand ? bestand->A_N : 0.0;
    d->BestandV_e = bestand ? bestand->V_e : 0.0;
    d->Auswahlindex[0] = p.Wert12166[0];
    d->Auswahlindex[1] = p.Wert12166[1];
    feld::Text(d->MemoBewertungBestand, p.Text13537);
    feld::Text(d->MemoBewertungMod, p.Text14537);
    for (int k = 0; k < 4; ++k) {
        // Eight texts in one field: 0 to 3 describe the existing state, 4 to 7 the modernisation.
        feld::Text(d->MemoBeschreibung[k], p.Text19537[k]);
        feld::Text(d->MemoModBeschreibung[k], p.Text19537[4 + k]);
    }
    for (int k = 0; k < 12; ++k) {
        d->ExterneTexte[k] = p.Wert46688[k];
        feld::Text(d->ExterneTextdateien[k], p.Text46700[k]);
    }
    d->UnabhKostenZeilen = feld::Anzahl(p.Wert36523, 20);
    d->ModZeilen = feld::Anzahl(p.Wert41107, 20);
    // All 20 rows are copied, not only the counted ones, so rows behind the count survive the way
    // into the record and back.
    for (int r = 0; r < 20; ++r) {
        feld::Text(d->UnabhKostenNummer[r], p.Text36527[r]);
        feld::Text(d->UnabhKostenText[r], p.Text36727[r]);
        d->UnabhKostenBetrag[r] = p.Wert40727[r];
        // Flag tables have the flag first and the row second. The cost table has 11 flags per row,
        // the measures table below only 10.
        for (int k = 0; k < 11; ++k) d->UnabhKostenMarken[k][r] = p.Wert40887[k][r];
        feld::Text(d->ModNummer[r], p.Text41111[r]);
        feld::Text(d->ModText[r], p.Text41311[r]);
        d->ModBetrag[r] = p.Wert45311[r];
        for (int k = 0; k < 10; ++k) d->ModMarken[k][r] = p.Wert45471[k][r];
    }
    d->Tarifschalter = p.Wert45671;
    for (int k = 0; k < 11; ++k) {
        d->Tarif1[k] = p.Wert45672[k];
        d->TarifMarke[k] = p.Wert45760[k];
        d->Tarif2[k] = p.Wert45771[0][k];
        d->Tarif3[k] = p.Wert45771[1][k];
    }
    for (int k = 0; k < 17; ++k) d->CBAnlage[k] = p.Wert45947[k];
    for (int k = 0; k < 9; ++k) feld::Text(d->Weitere[k], p.Text45964[k]);
    image::SetField(d->Vorlagenordner, ordner);
    return true;
}

void EnergiekostenAusweisfelderFuellen(const TGesamtProjekt& p, TEnergiekostenDaten* d)
{
    if (!d) return;
    // From here on the assignments match those in EnergiekostenProjektdatenFuellen. The project's
    // layout is spelled out in both places and a third time in EnergiekostenZurueckschreiben, so a
    // change to one mapping has to be made in all three.
    d->CBVarianteBestand = p.BerichtVarianten[0];
    for (int k = 0; k < 10; ++k) {
        d->Vorschlagsvarianten[k] = p.BerichtVarianten[1 + k];
        d->Vorschlagsmarken[k] = p.Wert12196[k];
    }
    for (int k = 0; k < 5; ++k) {
        d->CBFoto[k] = p.Wert12232[k];
        feld::Text(d->Fotodateien[k], p.Text12237[k]);
    }
    for (int k = 0; k < 4; ++k) {
        d->Verbrauchstraeger[k] = p.Wert35537[k];
        d->Verbrauchseinheit[k] = p.Wert35537[4 + k];
        for (int j = 0; j < 4; ++j) d->CBNutzung[j][k] = p.Wert35553[4 * j + k];
    }
    for (int k = 0; k < 10; ++k) d->PeriodeGewaehlt[k] = p.Wert35569[k];
    d->AnzahlPerioden = feld::Anzahl(p.Wert35579, 10);
    const auto daten = Periodendaten(p);
    for (int z = 0; z < 6; ++z)
        for (int k = 0; k < 10; ++k) d->Perioden[z][k] = daten[z][k];
    for (int k = 0; k < 10; ++k) {
        for (int j = 0; j < 4; ++j) d->Verbrauch[k][j] = p.Wert35703[k][j];
        feld::Text(d->Periodentext[k], p.Text36023[k]);
    }
    d->ModZeilen = feld::Anzahl(p.Wert41107, 20);
    for (int r = 0; r < 20; ++r) {
        feld::Text(d->ModNummer[r], p.Text41111[r]);
        feld::Text(d->ModText[r], p.Text41311[r]);
        d->ModBetrag[r] = p.Wert45311[r];
        // Flags 5 to 9 of each row are not touched and keep what the report last put there.
        for (int k = 0; k < 5; ++k) d->ModMarken[k][r] = p.Wert45471[k][r];
    }
}

// The counterpart of EnergiekostenProjektdatenFuellen, field by field. The description's texts,
// the area and volume of the existing state and the template folder are not stored: they are
// derived anew on each filling, and changes to them in the record do not reach the project.
void EnergiekostenZurueckschreiben(const TEnergiekostenDaten* d, TGesamtProjekt& p)
{
    if (!d) return;
    for (int k = 0; k < 22; ++k) {
        p.Energietraeger1.Einheit[k] = d->TraegerEinheit[k];
        p.Energietraeger1.Heizwert[k] = d->TraegerHeizwert[k];
        p.Energietraeger1.Preis[k] = d->TraegerPreis[k];
    }
    // With a changeable project the same helper yields writable pointers, so the order of the
    // report parts is the one used for reading.
    const auto teile = Berichtsteile(p);
    for (int k = 0; k < 20; ++k) *teile[k] = d->CBEBericht[k];
    p.Wert12128 = d->RGEBerichtEmissionenAnzeigen;
    p.Wert12132[0] = d->CBEBerichtModernBewertung;
    p.Wert12132[1] = d->CBEBerichtRand;
    p.Wert12132[2] = d->CBEBerichtAnhang;
    p.Wert12135 = d->CBUnterschriftdatei;
    p.Wert11198 = d->CBWohnflaeche;
    Schreiben(p.Wert11199, d->EditWohnflaeche);
    for (int k = 0; k < 3; ++k) p.Wert11207[k] = d->DateTimeAusstell[k];
    p.Wert11213 = d->CBAktDatum;
    p.Wert11214 = d->RGAussteller;
    feld::Text(p.Text12136, d->EditBaujahrHA);
    feld::Text(p.Text12146[0], d->EditAnzahlWE);
    feld::Text(p.Text12146[1], d->EditAnzahlVollgeschosse);
    p.Wert12166[0] = d->Auswahlindex[0];
    p.Wert12166[1] = d->Auswahlindex[1];
    // Bounded again on the way back, since the forms may have changed the count in the meantime.
    p.Wert12170 = feld::Anzahl(d->AnzahlVorschlaege, 10);
    p.BerichtVarianten[0] = d->CBVarianteBestand;
    for (int k = 0; k < 10; ++k) {
        p.BerichtVarianten[1 + k] = d->Vorschlagsvarianten[k];
        p.Wert12196[k] = d->Vorschlagsmarken[k];
    }
    p.Wert12206 = d->RGNutzerverhalten;
    Schreiben(p.Wert12208, d->EditEnergiebedarfVerbrauchswerte);
    p.Wert12216[0] = d->EditNutzungsfaktor1;
    p.Wert12216[1] = d->EditNutzungsfaktor2;
    for (int k = 0; k < 5; ++k) {
        p.Wert12232[k] = d->CBFoto[k];
        feld::Text(p.Text12237[k], d->Fotodateien[k]);
    }
    feld::Text(p.Text13537, d->MemoBewertungBestand);
    feld::Text(p.Text14537, d->MemoBewertungMod);
    for (int k = 0; k < 4; ++k) {
        feld::Text(p.Text19537[k], d->MemoBeschreibung[k]);
        feld::Text(p.Text19537[4 + k], d->MemoModBeschreibung[k]);
    }
    for (int k = 0; k < 12; ++k) {
        p.Wert46688[k] = d->ExterneTexte[k];
        feld::Text(p.Text46700[k], d->ExterneTextdateien[k]);
    }
    for (int k = 0; k < 4; ++k) {
        p.Wert35537[k] = d->Verbrauchstraeger[k];
        p.Wert35537[4 + k] = d->Verbrauchseinheit[k];
        for (int j = 0; j < 4; ++j) p.Wert35553[4 * j + k] = d->CBNutzung[j][k];
    }
    for (int k = 0; k < 10; ++k) p.Wert35569[k] = d->PeriodeGewaehlt[k];
    p.Wert35579 = feld::Anzahl(d->AnzahlPerioden, 10);
    // Row pointers into the project; the assignments below write straight into its date fields.
    const auto daten = Periodendaten(p);
    for (int z = 0; z < 6; ++z)
        for (int k = 0; k < 10; ++k) daten[z][k] = d->Perioden[z][k];
    for (int k = 0; k < 10; ++k) {
        for (int j = 0; j < 4; ++j) p.Wert35703[k][j] = d->Verbrauch[k][j];
        feld::Text(p.Text36023[k], d->Periodentext[k]);
    }
    p.Wert36523 = feld::Anzahl(d->UnabhKostenZeilen, 20);
    p.Wert41107 = feld::Anzahl(d->ModZeilen, 20);
    for (int r = 0; r < 20; ++r) {
        feld::Text(p.Text36527[r], d->UnabhKostenNummer[r]);
        feld::Text(p.Text36727[r], d->UnabhKostenText[r]);
        p.Wert40727[r] = d->UnabhKostenBetrag[r];
        for (int k = 0; k < 11; ++k) p.Wert40887[k][r] = d->UnabhKostenMarken[k][r];
        feld::Text(p.Text41111[r], d->ModNummer[r]);
        feld::Text(p.Text41311[r], d->ModText[r]);
        p.Wert45311[r] = d->ModBetrag[r];
        for (int k = 0; k < 10; ++k) p.Wert45471[k][r] = d->ModMarken[k][r];
    }
    p.Wert45671 = d->Tarifschalter;
    for (int k = 0; k < 11; ++k) {
        p.Wert45672[k] = d->Tarif1[k];
        p.Wert45760[k] = d->TarifMarke[k];
        p.Wert45771[0][k] = d->Tarif2[k];
        p.Wert45771[1][k] = d->Tarif3[k];
    }
    for (int k = 0; k < 17; ++k) p.Wert45947[k] = d->CBAnlage[k];
    for (int k = 0; k < 9; ++k) feld::Text(p.Text45964[k], d->Weitere[k]);
}

void VerbrauchsdatenFuellen(const TGesamtProjekt& p, TVerbrauchausweisDaten* d)
{
    if (!d) return;
    d->CBFoto = p.Wert51449;
    feld::Text(d->EditFoto, p.Text51450);
    for (int k = 0; k < 4; ++k) {
        // The first two selection rows share one field of eight values, the third has its own.
        d->Verbrauchsauswahl[0][k] = p.Wert51772[k];
        d->Verbrauchsauswahl[1][k] = p.Wert51772[4 + k];
        d->Verbrauchsauswahl[2][k] = p.Wert51788[k];
        d->VerbrauchWert[k] = p.Wert51796[k];
    }
    d->Klimafaktorquelle = p.Wert51828;
    // Laid out like the rows of Periodendaten, years alone and months and days together, but over
    // the certificate's own fields.
    const int16_t* daten[6] = {p.Wert51832, p.Wert51852, p.Wert51852 + 10, p.Wert51892, p.Wert51912, p.Wert51912 + 10};
    for (int z = 0; z < 6; ++z)
        for (int k = 0; k < 10; ++k) d->Perioden[z][k] = daten[z][k];
    d->AnzahlPerioden = feld::Anzahl(p.Wert51952, 10);
    for (int k = 0; k < 10; ++k) {
        d->Klimafaktor[k] = p.Wert51956[k];
        // The second half of the same twenty values; vacancy and additional area below are split
        // in the same way.
        d->Korrekturfaktor[k] = p.Wert51956[10 + k];
        d->Leerstand[k] = p.Wert52116[k];
        d->Zusatzflaeche[k] = p.Wert52116[10 + k];
        for (int j = 0; j < 4; ++j) {
            d->Verbrauch[k][j] = p.Wert52276[0][k][j];
            d->WarmwasserAnteil[k][j] = p.Wert52276[1][k][j];
        }
    }
    d->AnzahlEmpfehlungen = feld::Anzahl(p.Wert53417, 20);
    for (int r = 0; r < 20; ++r) {
        feld::Text(d->EmpfehlungNummer[r], p.Text53421[r]);
        feld::Text(d->EmpfehlungText[r], p.Text53821[r]);
        // The forty texts are two blocks of twenty: row 3 has its text at 3 and its remark at 23.
        feld::Text(d->EmpfehlungBemerkung[r], p.Text53821[20 + r]);
    }
    for (int k = 0; k < 3; ++k) d->Ausweisvarianten[k] = p.AusweisVarianten[k];
    d->CheckBoxVariante1 = p.Wert53402[0];
    d->CheckBoxVariante2 = p.Wert53402[1];
}

int16_t AnlagenHinweis(const TProjekt& v)
{
    int16_t h = 0;
    switch (v.Anlagenverfahren) {
    case 0:
    case 7:
        if (v.HeizwaermeQuelle == 2) h = 4;
        // Comes after the test of the heat source and overrides it: source 2 with a demand of 65
        // gives 4, with 95 it gives 3. The bounds 40 and 90 themselves still count as inside.
        if (v.q_h_Bezug < 40 || v.q_h_Bezug > 90) h = 3;
        break;
    case 1:
    case 2:
    case 3:
        if (v.HeizwaermeQuelle == 2) h = 4;
        // Replaces a 4 set just before, so a variant without any of the three plant areas gets 2
        // whatever its heat source.
        if (!v.MitHA && !v.MitTWW && !v.MitLA) h = 2;
        break;
    case 4:
        if (v.HeizwaermeQuelle == 2) h = 4;
        break;
    case 6: h = 1; break;
    // Procedure 5 and unknown values get no note.
    default: break;
    }
    return h;
}
