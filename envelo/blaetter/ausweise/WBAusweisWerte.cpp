/*
 * Turns a variant's stored balance figures and its placed components and windows into the rows and
 * numbers that the certificate prints. GruppenBilden sorts the placements into groups,
 * Fensterzeilen flattens the window groups into table rows, and the value functions read or divide
 * what the balance has left in the variant. None of these changes the variant. The one object with
 * a memory is TSeitenteiler: each call of Gruppe starts from the rows that the previous call left
 * on the page, so groups have to be passed in printing order.
 */
#include "blaetter/ausweise/WBAusweisWerte.h"

#include "toolbelt/QVRSprintf.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"

#include <algorithm>

namespace wbausweis {

// With a first page of 10, Folge 20 and 4 rows used, Gruppe(6, ..) opens a new page, because 4 + 6
// is not below 10. Folge must be positive, or a rest above ganzBis would never shrink.
std::vector<TTeil> TSeitenteiler::Gruppe(int n, int ganzBis)
{
    std::vector<TTeil> teile;
    if (n <= 0) return teile;
    if (n < Kapazitaet) {
        if (Belegt + n < Kapazitaet) {
            teile.push_back({false, n});
            Belegt += n;
        } else {
            Kapazitaet = Folge;
            teile.push_back({true, n});
            Belegt = n;
        }
        return teile;
    }
    // Belegt can exceed Kapazitaet after a last part of up to ganzBis rows, hence the floor of 0.
    const int hier = std::max(0, Kapazitaet - Belegt);
    if (hier > 0) teile.push_back({false, hier});
    int rest = n - hier;
    Belegt = Kapazitaet;
    while (rest > 0) {
        Kapazitaet = Folge;
        // Capacity 10, 4 used, Folge 20, ganzBis 22, n = 50: 6 rows stay here, then 20, 20 and 4
        // follow, and Belegt ends at 4.
        const int teil = rest <= ganzBis ? rest : Folge;
        teile.push_back({true, teil});
        rest -= teil;
        Belegt = teil;
    }
    return teile;
}

int Bauteilgruppe(const TPBauteil& p, TTabelle tabelle)
{
    if (!p.RBauteil) return -1;
    const int art = p.RBauteil->Bauteilart, lage = p.RBauteil->Deckenart;
    const bool uWerte = tabelle == TTabelle::UWerte;
    switch (art) {
    case BauteilartAussenwand:
    case BauteilartAbseitenwand:
    case BauteilartAussentuer: return 0;
    case BauteilartSteildach:
    case BauteilartFlachdach: return 1;
    case BauteilartErdberuehrt: return 2;
    case BauteilartTrennwand: return uWerte ? 2 : 4;
    case BauteilartDecke:
        switch (lage) {
        case DeckeNachObenAussenluft:
        case DeckeUnterDachraum:
        case DeckeNachObenUnbeheizt: return 1;
        case DeckeNachUntenUnbeheizt: return 2;
        case DeckeNachUntenAussenluft: return uWerte ? 2 : 3;
        default: return -1;
        }
    default: return -1;
    }
}

int Fenstergruppe(const TPFenster& f)
{
    // Tested before the orientation, so a nearly flat window facing north still lands in
    // FensterSonstige.
    if (f.Neigung < 15.0) return FensterSonstige;
    switch (f.Orientierung) {
    case 7: return 0;
    case 0: return 1;
    case 4: return 2;
    case 3: return 3;
    default: return FensterSonstige;
    }
}

TGruppen GruppenBilden(const TProjekt& v, TTabelle tabelle)
{
    TGruppen g;
    for (TPBauteil* p : v.PBauteile)
        if (const int k = Bauteilgruppe(*p, tabelle); k >= 0) g.Bauteile[k].push_back(p);
    for (TPFenster* f : v.PFensterListe) g.Fenster[Fenstergruppe(*f)].push_back(f);
    // Each placement goes before the first one that is not less than it.
    for (auto& l : g.Bauteile) std::stable_sort(l.begin(), l.end(), [](auto* a, auto* b) { return *a < *b; });
    for (auto& l : g.Fenster) std::stable_sort(l.begin(), l.end(), [](auto* a, auto* b) { return *a < *b; });
    return g;
}

std::vector<TPFenster*> Fensterzeilen(const TGruppen& g)
{
    std::vector<TPFenster*> z;
    // Inserting by reverse iterators turns the ascending order within a group round, while the
    // groups keep their sequence.
    for (const auto& l : g.Fenster) z.insert(z.end(), l.rbegin(), l.rend());
    return z;
}

double Huellflaeche(const TProjekt& v) { return v.Bauteilflaeche + v.Fensterflaeche; }

std::optional<double> AV(const TProjekt& v)
{
    // Written as a negated comparison so that a NaN volume also yields no value.
    if (!(v.V_e > 0.0)) return std::nullopt;
    return Huellflaeche(v) / v.V_e;
}

namespace {

int Jahreswert(const TProjekt& v) { return v.Jahreswertindex == 13 ? 13 : 12; }

} // namespace

std::optional<double> HeizwaermebedarfJeVolumen(const TProjekt& v)
{
    if (!(v.V_e > 0.0)) return std::nullopt;
    return v.Q_h[Jahreswert(v)] / v.V_e;
}

std::optional<double> TransmissionswaermebedarfNiedrig(const TProjekt& v)
{
    if (!v.NormaleInnentemperatur) return std::nullopt;
    return v.Q_T[Jahreswert(v)];
}

double Fensterflaeche(const TPFenster& f) { return f.GesamtNettoFlaeche; }

double FensterUWert(const TPFenster& f) { return (f.RFenster ? f.RFenster->U_w : 0.0) + f.DeltaU_Psi; }

std::optional<double> Hoechstwert(const THoechstwerttabelle& t, double av)
{
    const auto& s = t.Stellen;
    if (s.empty()) return std::nullopt;
    if (av <= s.front().AV) return s.front().Wert;
    if (av >= s.back().AV) return s.back().Wert;
    for (size_t i = 1; i < s.size(); ++i)
        if (av <= s[i].AV) {
            const double d = s[i].AV - s[i - 1].AV;
            // Two support points with the same A/V would otherwise divide by zero.
            if (!(d > 0.0)) return s[i].Wert;
            // Between (0.2, 50) and (0.4, 60), an av of 0.3 gives 50 + 0.1 / 0.2 * 10 = 55.
            return s[i - 1].Wert + (av - s[i - 1].AV) / d * (s[i].Wert - s[i - 1].Wert);
        }
    // A NaN av fails every comparison above and ends here.
    return s.back().Wert;
}

// The maxima are those of the ordinance on energy-saving thermal insulation of buildings
// (Wärmeschutzverordnung vom 16. August 1994, BGBl. I S. 2121), Anlage 1 Tabelle 1 and, for
// low indoor temperatures, Anlage 2. The support points go in only as checked against the
// published text; until then each table is missing and the certificate says so.
const THoechstwerttabelle& HeizwaermeJeVolumen()
{
    static const THoechstwerttabelle t{"WärmeschutzV 1995, Anlage 1 Tabelle 1, Q'H [kWh/(m3 a)]", {}};
    return t;
}

const THoechstwerttabelle& HeizwaermeJeNutzflaeche()
{
    static const THoechstwerttabelle t{"WärmeschutzV 1995, Anlage 1 Tabelle 1, Q''H [kWh/(m2 a)]", {}};
    return t;
}

const THoechstwerttabelle& TransmissionJeVolumen()
{
    static const THoechstwerttabelle t{"WärmeschutzV 1995, Anlage 2, Q'T [kWh/(m3 a)]", {}};
    return t;
}

std::string Zahl(const char* vor, double wert) { return QVR_format("%s%3.2lf", vor ? vor : "", wert); }

} // namespace wbausweis
