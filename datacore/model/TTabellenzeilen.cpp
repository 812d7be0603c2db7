/*
 * Turns a facade, a placed component, a placed window or a construction type into the column texts
 * of one table row, always for the project's current variant. A formatter first resolves the
 * variant and, where it is given a placement, looks that up by number; it returns false before
 * touching the row if either is absent. Raw values then pass through the share helpers, which
 * divide by the variant's totals and leave a share empty when the total is not positive, and
 * through the number helpers, which turn them into text. The Set functions use the same share
 * helpers but deliver numbers, with 0 in place of an empty share. The variant's areas, losses and
 * gains must therefore be computed before anything here is called.
 */
#include "model/TTabellenzeilen.h"

#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRLarge.h"
#include "toolbelt/QVRSprintf.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "model/TNachweiswahl.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Blanks are part of both texts, because a column is printed exactly as it was set.
constexpr const char* kOhneWert = " -- ";        // a column without a value
constexpr const char* kOhneWertBreit = " --  "; // the same where the column holds two trailing blanks
constexpr double kFestBis = 1.0e15; // a fixed-format number this large would not fit its column

// Width and decimals of a column's fixed format ("%3.2lf" and so on).
struct TFormat {
    // A minimum, not a limit: printf widens the text when the number needs more room, so 1234.5 in
    // F32 gives "1234.50".
    int breite;
    int nachkomma;
};
// The digits of each name are width and decimals: 0.24 prints as "0.240" with F43, and 7 as "  7"
// with F30.
constexpr TFormat F30{3, 0}, F31{3, 1}, F32{3, 2}, F43{4, 3};

// A number column: vor, the number, nach. At or above t, and beyond what a fixed column
// holds, whole and grouped (toolbelt's large form); no number at all gives " -- ".
std::string Zahl(double wert, TFormat f, double t, const char* vor = "", const char* nach = " ")
{
    // Tested first because NaN fails every comparison and would otherwise fall through to the
    // large form. vor and nach are dropped here, so a "/" or "*" asked for by the caller does not
    // appear beside a missing value.
    if (!std::isfinite(wert)) return kOhneWert;
    // Two separate limits: t only bounds upwards, so the magnitude test is what catches a huge
    // negative number, or a huge positive one when the caller's t is larger still. With t = 10000,
    // 9999.5 stays fixed as "9999.50", while 10000 and -2e15 both take the large form.
    if (wert < t && std::fabs(wert) < kFestBis)
        return vor + QVR_format("%*.*lf", f.breite, f.nachkomma, wert) + nach;
    return vor + QVR_formatLarge(wert) + nach;
}

std::string Prozent(const std::optional<double>& anteil, double t, const char* vor = "")
{
    // Tells an empty share from a real 0: the first prints " -- ", the second "0.0 ".
    return anteil ? Zahl(*anteil, F31, t, vor) : kOhneWert;
}

std::optional<double> Anteil(double wert, double summe)
{
    // Written as a negated comparison so that a NaN total is refused along with 0 and negative
    // ones. A window area of 30 in a facade of 120 gives 25.
    if (!(summe > 0.0)) return std::nullopt;
    return wert / summe * 100.0;
}

// The length search stops at the field size, so a name that fills its whole array without a
// terminator is still read within bounds.
template <size_t N> std::string Feldtext(const char (&feld)[N]) { return std::string(feld, strnlen(feld, N)); }

// Leading blank that separates a text from the column before it; an empty text therefore becomes a
// single blank, not an empty column.
std::string Text(const std::string& s) { return " " + s; }

std::string Stringtext(UINT id, size_t max)
{
    std::string s = DatacoreText(id);
    // Cuts to max bytes, which equals characters here because the texts are single-byte
    // Windows-1252.
    if (s.size() > max) s.resize(max);
    return s;
}

std::string OrientierungText(int16_t orientierung)
{
    // The value is added to a resource id below, so anything outside the range would fetch an
    // unrelated text. The orientation texts must keep consecutive ids in the order of the
    // orientation numbers, up to UntenAussenluft.
    if (orientierung < 0 || orientierung > TPFenster::UntenAussenluft) return {};
    return Stringtext(IDS_ORIENTIERUNG_ERSTER + static_cast<UINT>(orientierung), 29);
}

std::string FassadentypText(const TFassade& f)
{
    // 0 stands for no text, and stays when the facade type or its sub-kind is unknown; the result
    // is then empty.
    UINT id = 0;
    switch (f.Fassadentyp) {
    case FassadeAussenluft: id = f.IstFassade ? IDS_FASSADE : IDS_HUELLFLAECHE; break;
    case FassadeErdreich:
        // Sub-kinds 0 to 2 share one text, while 3 to 6 select four consecutive ids: 5 gives
        // IDS_AUFGESTAENDERTE_BODENPLATTE + 2. Renumbering these ids breaks the selection without
        // a compile error.
        if (f.Erdreichart >= 0 && f.Erdreichart <= 2) id = IDS_BODENPLATTE_AUF_ERDREICH;
        else if (f.Erdreichart >= 3 && f.Erdreichart <= 6) id = IDS_AUFGESTAENDERTE_BODENPLATTE + static_cast<UINT>(f.Erdreichart - 3);
        break;
    case FassadeUnbeheizt:
        if (f.Unbeheiztart >= 0 && f.Unbeheiztart <= 2) id = IDS_HUELLE_UNBEHEIZTER_RAUM + static_cast<UINT>(f.Unbeheiztart);
        break;
    case FassadeNachbargebaeude: id = IDS_GEBAEUDETRENNWAND; break;
    default: break;
    }
    return id ? Stringtext(id, 49) : std::string();
}

std::string Artname(const TArtnamen& artnamen, int art)
{
    // Callers pass -1 for a placement without a type, which lands here and yields an empty name.
    // The upper bound is the row count of TArtnamen.
    if (art < 0 || art >= 10) return {};
    return Feldtext(artnamen[art]);
}

// Kind abbreviation and boundary text of a component type; both empty for a kind or
// ceiling sub-kind the table has no row for.
struct TArtZeile {
    // The abbreviation carries its own blanks because it goes into column 0 unchanged. A grenze of
    // 0 means no boundary text and must be tested before the id is looked up.
    const char* kuerzel = "";
    UINT grenze = 0;
};

TArtZeile ArtZeile(const TRBauteil& t)
{
    // The kind alone decides the row, except for an outer wall, where rear ventilation changes the
    // boundary, and a ceiling, where the sub-kind decides both texts. A ceiling over an unheated
    // room thus counts as " G ", one under it as " D ".
    switch (t.Bauteilart) {
    case BauteilartAussenwand: return {" AW ", t.Hinterlueftet ? IDS_AUSSENLUFT_HINTERLUEFTET : IDS_AUSSENLUFT};
    case BauteilartAbseitenwand: return {" AW ", IDS_AUSSENLUFT_HINTERLUEFTET};
    case BauteilartSteildach: return {" D ", IDS_AUSSENLUFT};
    case BauteilartFlachdach: return {" D ", IDS_AUSSENLUFT_NACH_OBEN};
    case BauteilartDecke:
        switch (t.Deckenart) {
        case DeckeNachObenAussenluft: return {" D ", IDS_AUSSENLUFT_NACH_OBEN};
        case DeckeNachUntenAussenluft: return {" DL ", IDS_AUSSENLUFT_NACH_UNTEN};
        case DeckeUnterDachraum: return {" D ", IDS_DACHRAUM};
        case DeckeNachObenUnbeheizt: return {" D ", IDS_NIEDRIG_UNBEHEIZTER_RAUM};
        case DeckeNachUntenUnbeheizt: return {" G ", IDS_NIEDRIG_UNBEHEIZTER_RAUM};
        default: return {};
        }
    case BauteilartErdberuehrt: return {" G ", IDS_ERDREICH};
    case BauteilartTrennwand: return {" AB ", IDS_UNBEHEIZTER_RAUM};
    case BauteilartGebaeudetrennwand: return {" AB ", IDS_NACHBARGEBAEUDE};
    case BauteilartAussentuer: return {" AW ", IDS_AUSSENLUFT};
    case BauteilartSonstige: return {" AW ", IDS_AUSSENLUFT};
    default: return {};
    }
}

// Covers both a null project and a project without a current variant, so callers need a single
// test.
const TProjekt* Variante(const TGesamtProjekt* projekt) { return projekt ? projekt->AktVariante : nullptr; }

double Huelle(const TProjekt& v) { return v.Bauteilflaeche + v.Fensterflaeche; } // envelope area [m2]

std::array<std::optional<double>, 3> BTAnteile(const TPBauteil& p, const TProjekt& v)
{
    // Elements 1 and 2 belong to calculation columns 0 and 1, which is why the formatters read b[1
    // + c]. Each loss is divided by the total of its own column; mixing the two would compare
    // different procedures.
    return {Anteil(p.NettoFlaeche, Huelle(v)), Anteil(p.H_T[0], v.H_T_ohneWB[0]), Anteil(p.H_T[1], v.H_T_ohneWB[1])};
}

std::array<std::optional<double>, 6> FassAnteile(const TFassade& f, const TProjekt& v)
{
    // The formatters read s[1], s[2 + c] and s[4 + c]; the window share in [0] reaches callers
    // only through FassadeStruct. Reordering the elements changes both the printed columns and
    // that struct.
    return {Anteil(f.FlaecheFenster, f.FlaecheGesamt), Anteil(f.FlaecheGesamt, Huelle(v)),
            Anteil(f.H_T[0], v.H_T_ohneWB[0]),         Anteil(f.H_T[1], v.H_T_ohneWB[1]),
            Anteil(f.Q_S[0], v.Q_S_genutzt[12]),       Anteil(f.Q_S[1], v.Q_S_genutzt[13])};
}

std::array<std::optional<double>, 6> FensterAnteile(const TPFenster& w, const TProjekt& v)
{
    // Same offsets for loss and gains as for a facade, but here [0] is the envelope share and [1]
    // the share of the window area, which the rows do not print. The monthly gains are set against
    // entry 12 of Q_S_genutzt, the simplified ones against entry 13.
    return {Anteil(w.GesamtNettoFlaeche, Huelle(v)),  Anteil(w.GesamtNettoFlaeche, v.Fensterflaeche),
            Anteil(w.H_T[0], v.H_T_ohneWB[0]),        Anteil(w.H_T[1], v.H_T_ohneWB[1]),
            Anteil(w.Q_SMonat, v.Q_S_genutzt[12]),    Anteil(w.Q_SVereinfacht, v.Q_S_genutzt[13])};
}

template <size_t N> void Fuellen(double (&ziel)[N], const std::array<std::optional<double>, N>& anteile)
{
    // An empty share becomes 0 here, so a reader of the structs cannot tell a missing total from a
    // true zero; the printed rows keep that difference by using the optional directly.
    for (size_t i = 0; i < N; ++i) ziel[i] = anteile[i].value_or(0.0);
}

// An existing building whose components are changed, proved component by component.
bool GeaenderterBestand(const TProjekt& v)
{
    // All three conditions must hold. This decides whether limiting U values are shown even when
    // the proof kind alone would not ask for them.
    return v.Bestandsgebaeude == 1 && v.BestandMassnahme == 0 && v.AVePruefung == 0;
}

double Verschattung(double F_h, double F_o, double F_f) { return F_h * F_o * F_f; } // F_S [-]

// Columns 0 to 9 and 11 of the component row of the overview by envelope areas; the
// hardship text only when asked for, Umax by the proof kind only when asked for.
void BauteilSpalten(const TProjekt& v, const TPBauteil& p, const TArtnamen& artnamen, TTabellenzeile& z, double t,
                    bool mitNachweisart)
{
    // Selects the calculation column for F_x and H_T, so both come from the same procedure.
    const int c = v.GueltigerVerfahrensindex();
    // May be null. The type's columns then stay blank or show " -- ", while name, F_x, area and
    // loss come from the placement and are still printed.
    const TRBauteil* typ = p.RBauteil;
    const TArtZeile art = typ ? ArtZeile(*typ) : TArtZeile{};
    z.Setzen(0, art.kuerzel);
    z.Setzen(1, "  " + Artname(artnamen, typ ? typ->Bauteilart : -1));
    z.Setzen(2, Text(Feldtext(p.Name)));
    z.Setzen(3, art.grenze ? "  " + DatacoreText(art.grenze) : std::string());
    // Both resistance columns depend on a required minimum: without one, the existing resistance
    // is not shown either, even if U is known.
    if (typ && typ->RMin > 0) {
        z.Setzen(4, Zahl(typ->RMin, F32, t));
        // The component's own resistance is the total 1/U less the two surface resistances: U =
        // 0.24 with 0.13 and 0.04 gives 4.167 - 0.17 = 3.997, printed "4.00". The bound on U
        // avoids a division by zero; at or below it the column shows 0.00.
        const double r = typ->k_Wert > 0.001 ? 1.0 / typ->k_Wert - typ->Rsi - typ->Rse : 0.0;
        z.Setzen(5, Zahl(r, F32, t));
    } else {
        z.Setzen(4, kOhneWertBreit);
        z.Setzen(5, kOhneWertBreit);
    }
    const int nachweis = WelcherNachweisEnEV(v);
    // Needs a positive limit and a reason to show it: a proof kind from 9 to 12, counted only with
    // mitNachweisart, or a changed existing building, which counts in either case.
    const bool mitUmax = typ && typ->UMax > 0 &&
                         ((mitNachweisart && nachweis >= 9 && nachweis <= 12) || GeaenderterBestand(v));
    // Three outcomes: no limit, the hardship text, or the number. The hardship text replaces the
    // number only where a limit would have been shown. Its literal is split after the section
    // signs because a hexadecimal escape takes in every following hex digit, and "16" would
    // otherwise become part of it.
    if (!mitUmax) z.Setzen(6, kOhneWertBreit);
    else if (mitNachweisart && typ->AnforderungAlsErfuellt)
        z.Setzen(6, " " + DatacoreText(IDS_HAERTEFALL) + ": \xa7\xa7" "16,17 "); // "Härtefall"
    else z.Setzen(6, Zahl(typ->UMax, F32, t));
    z.Setzen(7, typ ? Zahl(typ->k_Wert, F43, t) : kOhneWert);
    z.Setzen(8, Zahl(p.F_x[c], F32, t));
    z.Setzen(9, Zahl(p.NettoFlaeche, F32, t));
    z.Setzen(11, Zahl(p.H_T[c], F32, t));
}

} // namespace

// --- shares ---

void SetBTGroessen(const TPBauteil& p, BTStruct& b, const TGesamtProjekt* projekt)
{
    const TProjekt* v = Variante(projekt);
    // Without a variant the array is value-initialised to empty shares, which Fuellen turns into
    // zeros, so the struct is always completely written.
    Fuellen(b.Anteil, v ? BTAnteile(p, *v) : std::array<std::optional<double>, 3>{});
}

void SetFassGroessen(const TFassade& f, FassadeStruct& s, const TGesamtProjekt* projekt)
{
    const TProjekt* v = Variante(projekt);
    Fuellen(s.Anteil, v ? FassAnteile(f, *v) : std::array<std::optional<double>, 6>{});
}

void SetFensterGroessen(const TPFenster& w, FensterStruct& s, const TGesamtProjekt* projekt)
{
    const TProjekt* v = Variante(projekt);
    Fuellen(s.Anteil, v ? FensterAnteile(w, *v) : std::array<std::optional<double>, 6>{});
}

void SetEBGroessen(const TEinfachBauteil& bereich, const TPBauteil* p, EBStruct& eb, const TGesamtProjekt* projekt)
{
    // Cleared before the early return, so that a missing placement or variant leaves zeros and not
    // the caller's old values.
    for (double& w : eb.Wert) w = 0.0;
    const TProjekt* v = Variante(projekt);
    if (!p || !v) return;
    // The section's share is stored in percent; 40 becomes 0.4, and a net area of 50 then gives a
    // section of 20.
    const double anteil = bereich.Flaechenanteil * 0.01; // [-]
    eb.Wert[0] = p->NettoFlaeche * anteil;
    eb.Wert[1] = Anteil(eb.Wert[0], Huelle(*v)).value_or(0.0);
    // The section's part of the placement's loss: its U times its area against the type's mean U.
    const TRBauteil* typ = p->RBauteil;
    // A loss of 12 with a share of 0.4, a section U of 0.30 and a type U of 0.24 gives 12 * 0.4 *
    // 0.30 / 0.24 = 6. The parts add up to the placement's loss only if the type's U is the area
    // mean of its sections. A type without a positive U yields 0 instead of a division by zero.
    for (int i = 0; i < 2; ++i) {
        eb.Wert[2 + i] = typ && typ->k_Wert > 0 ? p->H_T[i] * anteil * bereich.k_Wert / typ->k_Wert : 0.0;
        eb.Wert[4 + i] = Anteil(eb.Wert[2 + i], v->H_T_ohneWB[i]).value_or(0.0);
    }
}

TReferenzsummen BauteilflaechenanteilBerechnen(const TProjekt& v, const TRBauteil& typ)
{
    const int c = v.GueltigerVerfahrensindex();
    TReferenzsummen s;
    // The type lists its placements by kind and number. Window entries and numbers not found in
    // this variant are skipped, and an entry listed twice would be added twice.
    for (const TTypNummer& e : typ.PBauteilListe)
        if (!e.IstFenster())
            if (const TPBauteil* p = PBauteilMitNummer(v.PBauteile, e.Nummer)) {
                s.Flaeche += p->NettoFlaeche;
                s.H_T += p->H_T[c];
            }
    // Formed from the finished sums, not added up from single shares, so an absent total gives one
    // empty share.
    s.Flaechenanteil = Anteil(s.Flaeche, Huelle(v));
    s.Verlustanteil = Anteil(s.H_T, v.H_T_ohneWB[c]);
    return s;
}

TReferenzsummen FensterflaechenanteilBerechnen(const TProjekt& v, const TRFenster& typ)
{
    const int c = v.GueltigerVerfahrensindex();
    TReferenzsummen s;
    // Counterpart of the component sum with the kind test reversed, since window and component
    // numbers are looked up in different lists.
    for (const TTypNummer& e : typ.PFensterListe)
        if (e.IstFenster())
            if (const TPFenster* w = v.PFensterMitNummer(e.Nummer)) {
                s.Flaeche += w->GesamtNettoFlaeche;
                s.H_T += w->H_T[c];
            }
    // Relative to the whole envelope, not to the window area, so that component and window types
    // are comparable in the same column.
    s.Flaechenanteil = Anteil(s.Flaeche, Huelle(v));
    s.Verlustanteil = Anteil(s.H_T, v.H_T_ohneWB[c]);
    return s;
}

// --- rows ---

bool FormatFassadenDaten(const TGesamtProjekt* projekt, const TFassade& f, TTabellenzeile& z, double t)
{
    const TProjekt* v = Variante(projekt);
    if (!v) return false;
    const int c = v->GueltigerVerfahrensindex();
    const int j = v->GueltigerJahreswertindex();
    const auto s = FassAnteile(f, *v);
    // Orientation and shading are shown only for a facade to the outside air; the others get " --
    // " in columns 2 and 12.
    const bool aussenluft = f.Fassadentyp == FassadeAussenluft;
    // Gains are suppressed when the variant is not at normal indoor temperature, even if a value
    // is stored. Their amount and share appear or vanish together.
    const bool gewinne = v->NormaleInnentemperatur && f.Q_S[c] > 0;
    const double F_S = Verschattung(f.F_h, f.F_o, f.F_f);
    z.Setzen(0, Text(FassadentypText(f)));
    z.Setzen(1, Text(Feldtext(f.Name)));
    z.Setzen(2, aussenluft ? Text(OrientierungText(f.Orientierung)) : kOhneWert);
    z.Setzen(3, Zahl(f.FlaecheGesamt, F32, t));
    z.Setzen(4, Prozent(s[1], t));
    z.Setzen(5, Zahl(f.U_Mittel, F43, t));
    // The temperature factor belongs to the single placements, whose rows fill this column; the
    // facade's summary has none.
    z.Setzen(6, kOhneWertBreit);
    z.Setzen(7, Zahl(f.H_T[c], F32, t));
    z.Setzen(8, Prozent(s[2 + c], t));
    z.Setzen(9, f.Q_S_Opak[j] > 0 ? Zahl(f.Q_S_Opak[j], F31, t) : kOhneWert);
    z.Setzen(10, kOhneWertBreit);
    z.Setzen(11, kOhneWert);
    z.Setzen(12, aussenluft && F_S > 0 ? Zahl(F_S, F32, t) : kOhneWert);
    z.Setzen(13, kOhneWert);
    z.Setzen(14, gewinne ? Zahl(f.Q_S[c], F30, t) : kOhneWert);
    z.Setzen(15, gewinne ? Prozent(s[4 + c], t) : kOhneWert);
    return true;
}

bool FormatFassadenBauteilDaten(const TGesamtProjekt* projekt, const TFassade& f, const TTypNummer& platzierung,
                                double t, const TArtnamen& artnamen, TTabellenzeile& z)
{
    const TProjekt* v = Variante(projekt);
    if (!v) return false;
    const int c = v->GueltigerVerfahrensindex();
    const int j = v->GueltigerJahreswertindex();

    // The kind must be tested first: the number alone does not say which of the variant's two
    // lists it refers to.
    if (platzierung.IstFenster()) {
        const TPFenster* w = v->PFensterMitNummer(platzierung.Nummer);
        if (!w) return false;
        const TRFenster* r = w->RFenster;
        const auto s = FensterAnteile(*w, *v);
        // Picks the gains of the procedure in column c, matching the share s[4 + c] printed beside
        // them.
        const double gewinn = c == 0 ? w->Q_SMonat : w->Q_SVereinfacht; // [kWh/a]
        const bool gewinne = v->NormaleInnentemperatur && gewinn > 0;
        const double F_S = Verschattung(w->F_h, w->F_o, w->F_f);
        z.Setzen(0, Text(DatacoreText(IDS_FENSTER))); // "Fenster"
        z.Setzen(1, Text(Feldtext(w->Name)));
        // A window has its own orientation and shading factors, whereas an opaque component below
        // takes both from its facade.
        z.Setzen(2, Text(OrientierungText(w->Orientierung)));
        z.Setzen(3, Zahl(w->GesamtNettoFlaeche, F32, t));
        z.Setzen(4, Prozent(s[0], t));
        // The printed U includes the supplement stored with the placement: 1.30 + 0.05 gives
        // "1.350". Windows of one type can therefore show different values.
        z.Setzen(5, r ? Zahl(r->U_wBW + w->DeltaU_Psi, F43, t) : kOhneWert);
        z.Setzen(6, Zahl(w->F_x[c], F32, t));
        z.Setzen(7, Zahl(w->H_T[c], F32, t));
        z.Setzen(8, Prozent(s[2 + c], t));
        z.Setzen(9, kOhneWert);
        z.Setzen(10, kOhneWert); // no irradiation value of its own
        z.Setzen(11, r ? Zahl(r->Verglasung.g, F32, t, " ") : kOhneWert);
        z.Setzen(12, F_S > 0 ? Zahl(F_S, F32, t, " ") : kOhneWert);
        z.Setzen(13, w->A_Eff > 0 ? Zahl(w->A_Eff, F31, t, " ") : kOhneWert);
        z.Setzen(14, gewinne ? Zahl(gewinn, F30, t) : kOhneWert);
        z.Setzen(15, gewinne ? Prozent(s[4 + c], t) : kOhneWert);
        return true;
    }

    const TPBauteil* p = PBauteilMitNummer(v->PBauteile, platzierung.Nummer);
    if (!p) return false;
    const TRBauteil* typ = p->RBauteil;
    const auto b = BTAnteile(*p, *v);
    // A component without a type still gets its row; only the name of its kind and its U value are
    // missing.
    z.Setzen(0, "  " + Artname(artnamen, typ ? typ->Bauteilart : -1));
    z.Setzen(1, Text(Feldtext(p->Name)));
    z.Setzen(2, f.Fassadentyp == FassadeAussenluft ? Text(OrientierungText(f.Orientierung)) : kOhneWert);
    z.Setzen(3, Zahl(p->NettoFlaeche, F32, t));
    z.Setzen(4, Prozent(b[0], t));
    z.Setzen(5, typ ? Zahl(typ->k_Wert, F43, t) : kOhneWert);
    z.Setzen(6, Zahl(p->F_x[c], F32, t));
    z.Setzen(7, Zahl(p->H_T[c], F32, t));
    z.Setzen(8, Prozent(b[1 + c], t));
    z.Setzen(9, p->Q_S_Opak[c] > 0 ? Zahl(p->Q_S_Opak[c], F31, t) : kOhneWert);
    // Sets the solar columns to no value first, so the branch below need only overwrite what
    // applies, and a reused row keeps no text from its previous use.
    for (int i = 10; i <= 15; ++i) z.Setzen(i, kOhneWert);
    // A negative g marks a type without transparent insulation; 0 counts as having it and is
    // printed.
    if (typ && typ->gTWDBauteil >= 0) {
        // Transparent insulation: its g, the facade's shading, the gain coefficient and the gains.
        const double F_S = Verschattung(f.F_h, f.F_o, f.F_f);
        z.Setzen(11, Zahl(typ->gTWDBauteil, F32, t));
        z.Setzen(12, F_S > 0 ? Zahl(F_S, F32, t) : kOhneWert);
        z.Setzen(13, p->TWDFaktor > 0 ? Zahl(p->TWDFaktor, F31, t) : kOhneWert);
        // Without positive gains or normal indoor temperature, columns 14 and 15 keep the " -- "
        // set above.
        if (p->Q_S_TWD[j] > 0 && v->NormaleInnentemperatur) {
            z.Setzen(14, Zahl(p->Q_S_TWD[j], F31, t));
            // Numerator and total use the same index j, so the share stays within one procedure.
            z.Setzen(15, Prozent(Anteil(p->Q_S_TWD[j], v->Q_S_genutzt[j]), t));
        }
    }
    return true;
}

bool FormatBauteilDaten(const TGesamtProjekt* projekt, const TTypNummer& platzierung, const TArtnamen& artnamen,
                        TTabellenzeile& z, double t)
{
    const TProjekt* v = Variante(projekt);
    if (!v) return false;
    const int c = v->GueltigerVerfahrensindex();

    if (!platzierung.IstFenster()) {
        const TPBauteil* p = PBauteilMitNummer(v->PBauteile, platzierung.Nummer);
        if (!p) return false;
        const auto b = BTAnteile(*p, *v);
        // Fills everything but columns 10 and 12, which are the shares added next.
        BauteilSpalten(*v, *p, artnamen, z, t, true);
        z.Setzen(10, Prozent(b[0], t));
        z.Setzen(12, Prozent(b[1 + c], t));
        return true;
    }

    const TPFenster* w = v->PFensterMitNummer(platzierung.Nummer);
    if (!w) return false;
    const TRFenster* r = w->RFenster;
    const auto s = FensterAnteile(*w, *v);
    z.Setzen(0, " F ");
    z.Setzen(1, Text(DatacoreText(IDS_FENSTER))); // "Fenster"
    z.Setzen(2, Text(Feldtext(w->Name)));
    z.Setzen(3, kOhneWert);
    z.Setzen(4, kOhneWertBreit);
    z.Setzen(5, kOhneWertBreit);
    // Defaults for a window without a type; the branches below replace them step by step, so the
    // order of these assignments matters.
    std::string umax = kOhneWertBreit;
    std::string u = kOhneWert;
    if (r) {
        const int nachweis = WelcherNachweisEnEV(*v);
        const double uw = r->U_wBW + w->DeltaU_Psi; // [W/(m2 K)]
        // Set by the proof kind first; for a changed existing building the measures below may
        // overwrite it. If none of the three is chosen, this value stays.
        if (nachweis >= 9 && nachweis <= 12) umax = Zahl(r->U_wMax, F32, t);
        u = Zahl(uw, F43, t);
        if (GeaenderterBestand(*v)) {
            // Measures a (replaced) or b (added window) bound U_w, c (new glazing) U_g.
            const bool ab = r->Massnahmen[0] || r->Massnahmen[1];
            const bool glas = r->Massnahmen[2] != 0;
            // Exactly one group chosen gives one limit and the U value it applies to; "*" marks
            // glazing values. With both, the two pairs share their columns, for instance
            // "1.30/1.10*" beside "1.35/1.10*", and U drops to two decimals to save width.
            if (ab && !glas) umax = Zahl(r->U_wMax, F32, t);
            else if (glas && !ab) {
                umax = Zahl(r->U_gMax, F32, t, "", "*");
                u = Zahl(r->U_gMassnahme, F43, t, "", "*");
            } else if (ab && glas) {
                umax = Zahl(r->U_wMax, F32, t, "", "/") + Zahl(r->U_gMax, F32, t, "", "*");
                u = Zahl(uw, F32, t, "", "/") + Zahl(r->U_gMassnahme, F32, t, "", "*");
            }
        }
    }
    z.Setzen(6, umax);
    z.Setzen(7, u);
    z.Setzen(8, Zahl(w->F_x[c], F32, t));
    z.Setzen(9, Zahl(w->GesamtNettoFlaeche, F32, t));
    z.Setzen(10, Prozent(s[0], t));
    z.Setzen(11, Zahl(w->H_T[c], F32, t));
    z.Setzen(12, Prozent(s[2 + c], t));
    return true;
}

bool FormatRBauteilDaten(const TGesamtProjekt* projekt, const TPBauteil& p, const TArtnamen& artnamen,
                         TTabellenzeile& z, double t)
{
    const TProjekt* v = Variante(projekt);
    // Refuses a placement whose type is a window, but accepts one without a type. Columns 10 and
    // 12 are not written and keep what the row held before.
    if (!v || (p.RBauteil && p.RBauteil->Bauteilart == TTypNummer::Fenster)) return false;
    BauteilSpalten(*v, p, artnamen, z, t, false);
    return true;
}

bool FormatBauteilTabFassadenDaten(const TGesamtProjekt* projekt, const TFassade& f, TTabellenzeile& z, double t)
{
    const TProjekt* v = Variante(projekt);
    if (!v) return false;
    const int c = v->GueltigerVerfahrensindex();
    const auto s = FassAnteile(f, *v);
    // Carries the facade's values in the layout of the component overview, where type, name, area
    // and loss sit in other columns than on the envelope data sheet. All 13 columns are set, so
    // the row can be reused.
    z.Setzen(0, " ");
    z.Setzen(1, Text(FassadentypText(f)));
    z.Setzen(2, Text(Feldtext(f.Name)));
    z.Setzen(3, kOhneWert);
    for (int i = 4; i <= 8; ++i) z.Setzen(i, kOhneWertBreit);
    z.Setzen(9, Zahl(f.FlaecheGesamt, F32, t));
    z.Setzen(10, Prozent(s[1], t));
    z.Setzen(11, Zahl(f.H_T[c], F32, t));
    z.Setzen(12, Prozent(s[2 + c], t));
    return true;
}

namespace {

void ReferenzZeile(const std::string& name, const TReferenzsummen& s, TTabellenzeile& z, double t)
{
    // Columns 3 to 8 describe a single placement and have no value for a sum over several.
    z.Setzen(0, " ");
    z.Setzen(1, Text(DatacoreText(IDS_BAUTEILAUFBAU))); // "Bauteilaufbau"
    z.Setzen(2, Text(name));
    z.Setzen(3, kOhneWert);
    for (int i = 4; i <= 8; ++i) z.Setzen(i, kOhneWertBreit);
    z.Setzen(9, Zahl(s.Flaeche, F32, t, " "));
    z.Setzen(10, Prozent(s.Flaechenanteil, t, " "));
    // Whole numbers here, unlike the loss in the placement rows: 36.4 prints as 36.
    z.Setzen(11, Zahl(s.H_T, F30, t, " "));
    z.Setzen(12, Prozent(s.Verlustanteil, t, " "));
}

} // namespace

bool FormatBauteilTabReferenzDaten(const TGesamtProjekt* projekt, const TRBauteil& typ, TTabellenzeile& z, double t)
{
    const TProjekt* v = Variante(projekt);
    if (!v) return false;
    // A type without placements in the variant still gives a row and true, with area and loss 0;
    // its shares are then 0.0 or, without a positive total, " -- ".
    ReferenzZeile(Feldtext(typ.Name), BauteilflaechenanteilBerechnen(*v, typ), z, t);
    return true;
}

bool FormatFensterTabReferenzDaten(const TGesamtProjekt* projekt, const TRFenster& typ, TTabellenzeile& z, double t)
{
    const TProjekt* v = Variante(projekt);
    if (!v) return false;
    // Shares the row layout with the component types, so both kinds line up in one table.
    ReferenzZeile(Feldtext(typ.Name), FensterflaechenanteilBerechnen(*v, typ), z, t);
    return true;
}
