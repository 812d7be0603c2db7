/*
 * Checks the summer heat protection of one room: the solar gain S of its windows is compared with
 * the permitted S_zul, and the result goes to Erfuellt. The room stores only window numbers, so
 * the calculations are handed the window list in which these are looked up. SWBerechnen has to run
 * before the means, the optimum and the optimisation, which divide by the A_W and build on the
 * S_zul it leaves behind. Optimising changes the windows themselves and then recalculates the
 * room.
 */
#include "model/TSWRaum.h"

#include "core/LayoutRegister.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

#include <algorithm>

const image::LayoutVon<TSWRaum>& TSWRaum::ImageLayout()
{
    using R = TSWRaum;
    // The gap at 33 keeps four bytes of the image for the window list, which the field table does
    // not carry. Copying, reading and writing therefore handle FensterListe separately.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Name>(2, ""),
        image::F<&R::Aufgeklappt>(32),
        image::Luecke<R>(33, 4), // window list
        image::F<&R::Raumtext>(37, ""),
        image::F<&R::NachweisMoeglich>(2084, 1),
        image::F<&R::A_G>(2085),
        image::F<&R::A_AW>(2093),
        image::F<&R::A_D>(2101),
        image::F<&R::A_HF>(2109),
        image::F<&R::OrientierungZuschlag>(2117),
        image::F<&R::Bauart>(2118),
        image::F<&R::Nachtlueftung>(2120, 1),
        image::F<&R::Sonnenschutzverglasung>(2121, 1),
        image::F<&R::SonnenschutzG04>(2122),
        image::F<&R::Konvertierungscode>(2123, 20),
        image::F<&R::Hinweistext>(2125, ""),
        image::F<&R::Erfuellt>(4172, 1),
        image::F<&R::S_zul>(4173),
        image::F<&R::S>(4181, -1.0),
        image::F<&R::Zuschlaege>(4189),
        image::F<&R::A_W>(4245),
        image::F<&R::A_AWNetto>(4253),
        image::F<&R::A_DNetto>(4261),
        image::F<&R::f_gew>(4269),
        image::F<&R::f_neig>(4277),
        image::F<&R::f_nord>(4285),
        image::F<&R::f>(4293),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TSWRaum>();

namespace {

constexpr double kMinFlaeche = 0.001; // areas below this count as missing [m2]

// Asked only for windows steeper than 60 degrees; a flatter one counts as tilted whatever its
// orientation.
bool IstNord(int16_t orientierung)
{
    return orientierung == 5 || orientierung == 6 || orientierung == 7 || orientierung == 9;
}

} // namespace

TSWRaum::TSWRaum(bool neuesVerfahren)
{
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, DatacoreText(IDS_UNBENANNT)); // "unbenannt"
    Sonnenschutzverglasung = neuesVerfahren ? 1 : 0;
    // Code 20 with the flag set reads back as mode 2. In the older procedure the flag is 0, so the
    // mode is 0 whatever the code.
    Konvertierungscode = neuesVerfahren ? 20 : 10;
}

TSWRaum::TSWRaum(const TSWRaum& o)
{
    ImageLayout().Kopieren(o, *this);
    for (const TTypNummer& t : o.FensterListe) FensterListe.Add(t);
}

TSWRaum& TSWRaum::operator=(const TSWRaum& o)
{
    // Without this test, assigning a room to itself would flush the very list that is copied
    // afterwards.
    if (this == &o) return *this;
    FensterListe.Flush();
    ImageLayout().Kopieren(o, *this);
    for (const TTypNummer& t : o.FensterListe) FensterListe.Add(t);
    return *this;
}

bool SWRaumListCondFunc1(const TSWRaum& raum, void* key)
{
    return key && raum.Nummer == *static_cast<const int16_t*>(key);
}

image::Lesestatus TSWRaum::Oeffnen(FILE* file)
{
    // The list is emptied before anything is read, so old entries are gone even when the file
    // turns out to be at its end.
    FensterListe.Flush();
    uint8_t zahl[2];
    // The count stands before the image but its entries follow after it, so it is kept in zahl
    // until the image has been read. Speichern writes in the same order.
    const image::Lesestatus s = image::LeseBlock(file, zahl, 2);
    if (s != image::Lesestatus::Gelesen) return s;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Older files wrote the units digit alone; a code below 0 (a damaged file) is read as
    // 10, so no code grows at every read.
    if (Konvertierungscode < 0) Konvertierungscode = 10;
    else if (Konvertierungscode < 10) Konvertierungscode = static_cast<int16_t>(Konvertierungscode + 10);
    const int n = image::GetI16(zahl, 0);
    if (n > 0 && !TypNummernLesen(file, n, FensterListe)) return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

bool TSWRaum::Speichern(FILE* file) const
{
    uint8_t zahl[2];
    image::PutI16(zahl, 0, static_cast<int16_t>(FensterListe.GetItemsInContainer()));
    if (!image::SchreibeBlock(file, zahl, 2) || !ImageLayout().SchreibenDatei(*this, file)) return false;
    return TypNummernSchreiben(file, FensterListe);
}

int TSWRaum::Speicherbedarf() const
{
    return static_cast<int>(image::LayoutVon<TTypNummer>::Groesse * FensterListe.GetItemsInContainer() +
                            image::LayoutVon<TSWRaum>::Groesse);
}

// Visits the listed windows in list order. A number that finds no window is skipped without
// notice, and one listed twice is counted twice. The callback gets the window itself, not a copy,
// which is how the optimisation can change it from a const method.
template <class F> void TSWRaum::FensterDurchlaufen(const TSWFensterListe& fenster, F f) const
{
    for (const TTypNummer& t : FensterListe) {
        int16_t nummer = t.Nummer;
        if (TSWFenster* w = fenster.FirstThat(SWFensterListCondFunc1, &nummer)) f(*w);
    }
}

// Also protects the callers from dividing by an A_W near zero. A_W is the sum from the last
// SWBerechnen, not a fresh one.
bool TSWRaum::OhneNachweis() const { return !NachweisMoeglich || A_G < kMinFlaeche || A_W < kMinFlaeche; }

void TSWRaum::SWBerechnen(short klimaregion, const TSWFensterListe& fenster, bool neuesVerfahren, bool entwurfA1)
{
    const short modus = RueckkonvertierungSG();
    // Supplements are set only where their condition holds, so values from an earlier run must be
    // cleared first.
    std::fill(std::begin(Zuschlaege), std::end(Zuschlaege), 0.0);
    Erfuellt = 1;
    // With the proof switched off, the units digit of the code decides the result: 0 leaves the
    // room as met, 1 marks it as not met.
    if (!NachweisMoeglich) {
        S = -1.0;
        if (RueckkonvertierungGV() == 1) Erfuellt = 0;
        return;
    }
    // These flags guard the table lookups below. A code outside 0 to 2 would index past the
    // arrays; instead its supplement stays 0.
    const bool klimaBekannt = klimaregion >= 0 && klimaregion <= 2;
    const bool bauartBekannt = Bauart >= 0 && Bauart <= 2;

    // Missing data (no floor or facade area, no window) leave S at -1: nothing is proved, and
    // the room is not met.
    if (neuesVerfahren) {
        if (A_G < kMinFlaeche) {
            S = -1.0;
            Erfuellt = 0;
            return;
        }
        // S and A_W are members that the loop adds to, so they must restart at 0 or each
        // recalculation would grow them. The net areas start from the gross ones and lose each
        // window on its own side, roof or wall.
        S = 0.0;
        A_W = 0.0;
        A_AWNetto = A_AW;
        A_DNetto = A_D;
        double gSumme = 0.0, geneigt = 0.0, nord = 0.0; // [m2]
        FensterDurchlaufen(fenster, [&](const TSWFenster& w) {
            A_W += w.A_w;
            gSumme += w.g * w.A_w;
            if (w.Dachfenster) A_DNetto -= w.A_w;
            else A_AWNetto -= w.A_w;
            if (w.Neigung <= TSWFenster::DachfensterNeigung) geneigt += w.A_w;
            else if (IstNord(w.Orientierung)) nord += w.A_w;
            S += w.A_w * w.g * w.F_C;
        });
        // One window of 4 m2 with g 0.6 and F_C 0.5 over a floor of 20 m2 gives S = 1.2 / 20 =
        // 0.06.
        S /= A_G;
        // With a gross facade of 10 m2, that 4 m2 window and no roof, the net wall is 6 m2 and
        // f_gew = (1.8 + 4) / 20 = 0.29.
        f_gew = (0.3 * A_AWNetto + A_W + 0.1 * A_DNetto) / A_G;
        f_neig = geneigt / A_G;
        const bool mitFenstern = A_W > kMinFlaeche;
        // The north share relates to the window area, whereas f_neig relates to the floor area;
        // hence the guard against a room without windows.
        f_nord = mitFenstern ? nord / A_W : 0.0;
        const double gMittel = mitFenstern ? gSumme / A_W : 0.0;

        // Supplements of DIN 4108-2:2003-07, or of the draft E DIN 4108-2/A1:2002-02.
        static constexpr double kKlima[2][3] = {{0.04, 0.03, 0.015}, {0.0, -0.01, -0.025}};
        static constexpr double kBauartFaktor[2][3] = {{0.115, 0.1, 0.06}, {0.14, 0.125, 0.07}};
        static constexpr double kBauartAbzug[2][3] = {{0.0, 0.0, 0.0}, {0.098, 0.098, 0.089}};
        const int a1 = entwurfA1 ? 1 : 0;
        if (klimaBekannt) Zuschlaege[ZuschlagKlimaregion] = kKlima[a1][klimaregion];
        if (bauartBekannt) Zuschlaege[ZuschlagBauart] = kBauartFaktor[a1][Bauart] * f_gew - kBauartAbzug[a1][Bauart];
        if (Nachtlueftung && bauartBekannt) Zuschlaege[ZuschlagNachtlueftung] = Bauart == 0 ? 0.03 : 0.02;
        // Mode 1 earns the supplement outright, mode 2 only when the area-weighted mean g is at
        // most 0.4. SonnenschutzG04 grants it in any mode.
        if (modus == 1 || (modus == 2 && gMittel <= 0.4) || SonnenschutzG04)
            Zuschlaege[ZuschlagSonnenschutzverglasung] = 0.03;
        Zuschlaege[ZuschlagNeigung] = -0.12 * f_neig;
        Zuschlaege[ZuschlagOrientierung] = 0.1 * f_nord;
        S_zul = entwurfA1 ? 0.12 : 0.0;
        // The loop ends before the window-share supplement, which only the other branch sets.
        for (int i = 0; i < ZuschlagFensterflaechenanteil; ++i) S_zul += Zuschlaege[i];
    } else {
        if (A_HF < kMinFlaeche) {
            S = -1.0;
            Erfuellt = 0;
            return;
        }
        S = 0.0;
        A_W = 0.0;
        double geneigt = 0.0; // [m2]
        FensterDurchlaufen(fenster, [&](const TSWFenster& w) {
            A_W += w.A_w;
            if (w.Neigung <= TSWFenster::DachfensterNeigung) geneigt += w.A_w;
            S += w.A_w * w.g * w.F_C * w.F_F;
        });
        // A 2 m2 window with g 0.6, F_C 1 and F_F 0.7 over 20 m2 gives 0.042 * 10 / 7 = 0.06, the
        // same as without any frame factor. A smaller frame raises S, a larger one lowers it.
        S = S / A_HF * 10.0 / 7.0; // F_F relative to the reference share 0.7
        f = A_W / A_HF;
        f_neig = geneigt / A_HF;

        // Supplements of DIN 4108-2:2001-03.
        static constexpr double kBauart[3] = {0.0, -0.03, -0.1};
        if (klimaregion == 2) Zuschlaege[ZuschlagKlimaregion] = -0.04;
        if (bauartBekannt) Zuschlaege[ZuschlagBauart] = kBauart[Bauart];
        if (Nachtlueftung && bauartBekannt) Zuschlaege[ZuschlagNachtlueftung] = Bauart == 0 ? 0.05 : 0.03;
        if (Sonnenschutzverglasung || SonnenschutzG04) Zuschlaege[ZuschlagSonnenschutzverglasung] = 0.04;
        Zuschlaege[ZuschlagNeigung] = -0.12 * f_neig;
        if (OrientierungZuschlag) Zuschlaege[ZuschlagOrientierung] = 0.1;
        if (f > 0.65) Zuschlaege[ZuschlagFensterflaechenanteil] = -0.04;
        S_zul = 0.18;
        for (double z : Zuschlaege) S_zul += z;
    }
    // A room without a window has S = 0 by the formula but proves nothing.
    if (A_W < kMinFlaeche) {
        S = -1.0;
        Erfuellt = 0;
        return;
    }
    // S equal to S_zul still passes, since Erfuellt was set to 1 at the start.
    if (S > S_zul) Erfuellt = 0;
}

double TSWRaum::SWMittleres_g_Berechnen(const TSWFensterListe& fenster) const
{
    if (OhneNachweis()) return -1.0;
    double summe = 0.0;
    FensterDurchlaufen(fenster, [&](const TSWFenster& w) { summe += w.g * w.A_w; });
    // Dividing by the stored A_W gives a true mean only while the window list and areas are those
    // of the last SWBerechnen.
    return summe / A_W;
}

double TSWRaum::SWMittleres_F_C_Berechnen(const TSWFensterListe& fenster) const
{
    if (OhneNachweis()) return -1.0;
    double summe = 0.0;
    FensterDurchlaufen(fenster, [&](const TSWFenster& w) { summe += w.F_C * w.A_w; });
    return summe / A_W;
}

double TSWRaum::SWOptimumBerechnen(const TSWFensterListe& fenster, int art) const
{
    if (OhneNachweis()) return -1.0;
    const double gMittel = SWMittleres_g_Berechnen(fenster);
    const double fcMittel = SWMittleres_F_C_Berechnen(fenster);
    // Mode 0 is treated as mode 2, so a proposal may count on the supplement for a low g. The
    // optimisation stores the mode the same way.
    const short modus = RueckkonvertierungSG() == 1 ? 1 : 2;
    const bool verglasung = modus == 1 || gMittel <= 0.4 || SonnenschutzG04;

    // Largest product of g and F_C that still meets S_zul. S_zul 0.06, floor 20 m2 and windows 4
    // m2 give 0.3; a mean g of 0.6 then allows F_C up to 0.5.
    double gGesamt = S_zul * A_G / A_W;
    const double fcGrenze = gMittel > 0 ? std::min(gGesamt / gMittel, 1.0) : -1.0;
    double gGrenze = fcMittel > 0 ? std::min(gGesamt / fcMittel, 1.0) : -1.0;
    if (!verglasung) {
        // Without sun-protection glazing a g of at most 0.4 earns its supplement.
        if (fcMittel > 0 && gGrenze <= 0.4) gGrenze = std::min((S_zul + 0.03) * A_G / A_W / fcMittel, 0.4);
        // Continuing with 0.3: the supplement raises the limit to 0.09 * 20 / 4 = 0.45, but above
        // 0.4 it would be lost again, so the result is capped at 0.4.
        if (gGesamt <= 0.4) gGesamt = std::min((S_zul + 0.03) * A_G / A_W, 0.4);
    }
    switch (art) {
    case 0: return std::min(gGesamt, 1.0);
    case 1: return gGrenze;
    case 2: return fcGrenze;
    default: return -1.0;
    }
}

bool TSWRaum::SWOptimierenAusfuehren(short klimaregion, TSWFensterListe& fenster, int art)
{
    if (art < 0 || art > 2) return false;
    // Nothing can be proved here, so the windows stay untouched, yet the call counts as
    // successful; false is kept for an unknown art.
    if (OhneNachweis()) return true;
    const short m = RueckkonvertierungSG() == 1 ? 1 : 2;
    KonvertierungSG(m);
    // Reduces the code to its units digit before the tens are added again: 21 becomes 1 and, with
    // m = 2, 21 once more.
    Konvertierungscode = RueckkonvertierungGV();
    KonvertierungGV(m);

    // The means and the limit are those the proposal showed, taken once before any window
    // changes: computed per window, they would follow a list already half changed.
    const double gMittel = SWMittleres_g_Berechnen(fenster);
    const double fcMittel = SWMittleres_F_C_Berechnen(fenster);
    const double grenze = SWOptimumBerechnen(fenster, art);
    const std::string ohne = DatacoreText(IDS_OHNE_SONNENSCHUTZ); // "Ohne Sonnenschutzvorrichtungen"
    // Giving all windows the same g and F_C makes S equal A_W * g * F_C / A_G, the relation from
    // which the limit was derived.
    FensterDurchlaufen(fenster, [&](TSWFenster& w) {
        switch (art) {
        case 0:
            w.F_C = 1.0;
            image::SetField(w.Sonnenschutz, ohne);
            w.g = grenze;
            break;
        case 1:
            w.F_C = fcMittel;
            w.g = grenze;
            break;
        default:
            w.g = gMittel;
            w.F_C = grenze;
            break;
        }
    });
    // The changed windows make the stored S, supplements and Erfuellt outdated, so the room is
    // calculated anew, by the new procedure without the draft.
    SWBerechnen(klimaregion, fenster, true, false);
    return true;
}

void TSWRaum::KonvertierungSG(short k) { Sonnenschutzverglasung = k != 0 ? 1 : 0; }

short TSWRaum::RueckkonvertierungSG() const
{
    if (!Sonnenschutzverglasung) return 0;
    // The tens digit carries the mode and the units digit the value of RueckkonvertierungGV: 11
    // means mode 1 with 1, 20 means mode 2 with 0.
    return Konvertierungscode == 10 || Konvertierungscode == 11 ? 1 : 2;
}

// Adds to the code rather than replacing it, so the code must hold only its units digit
// beforehand; called on 20 with k = 2 it would give 40.
void TSWRaum::KonvertierungGV(short k) { Konvertierungscode = static_cast<int16_t>(Konvertierungscode + (k == 2 ? 20 : 10)); }

short TSWRaum::RueckkonvertierungGV() const { return Konvertierungscode == 10 || Konvertierungscode == 20 ? 0 : 1; }
