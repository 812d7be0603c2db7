// One stage of the evaporation period: the first and the last condensation plane of the
// thaw period (or the middles of their zones) held at saturation, the curves inside,
// between and outside them, their evaporation rates, the time until the first of them
// dries out, and the condensate that forms meanwhile.

#include "Dampfdruckkurve.h"
#include "GlaserKonstanten.h"
#include "physics/Saettigungsdruck.h"
#include "records/TEinfachBauteil.h"

#include <algorithm>
#include <vector>

using namespace glaser;

namespace {

bool Vollstaendig(const TSchichtFeld& s, int n)
{
    for (int i = 0; i <= n; ++i)
        if (!s[i]) return false;
    return true;
}

// The middle of a condensation zone: a node that splits layer m, or boundary m + 1
// itself when the middle lies exactly on it.
struct TZonenmitte {
    TSchicht* Knoten = nullptr;
    bool Eingefuegt = false; // Knoten is a node of its own, not a boundary of the array
    int m = -1;              // layer holding the middle
    double SdInnen = 0;      // s_d of layer m inside the middle [m]
};

// A node of the working memory as a new layer holds the fields the curves read.
void KnotenLeeren(TSchicht& k)
{
    for (int p = 0; p < 2; ++p) {
        k.Temperatur[p] = k.Saettigungsdampfdruck[p] = k.Dampfdruck[p] = 0;
        k.DiffStromEin[p] = k.DiffStromAus[p] = k.Tauwassermenge[p] = 0;
        k.Tauebene[p] = 0;
    }
    k.MuRechenwert = 0;
    k.MuOberwert = 0;
    k.SdSchicht = k.SdAussen = k.SdTauebene = 0;
    k.VerdunstungsmengeEbene = k.DauerInnenEbene = k.DauerAussenEbene = 0;
}

} // namespace

void TEinfachBauteil::VerdunstungBerechnen(TSchichtFeld& A, TDiffusion& diffusion, double& t, short n, int limit)
{
    if (n < 1 || !Vollstaendig(A, n)) return;
    glaser::TArbeit& w = Arbeit();
    Verdunstung(w, Zeiger(w, A, n), diffusion, t, n, limit, TauwasserInVerdunstung);
}

void glaser::Verdunstung(TArbeit& w, TSchicht* const* A, TDiffusion& diffusion, double& t, int n, int limit,
                         int16_t& tauwasserInVerdunstung)
{
    // The marks and condensate of period 1 start at 0: every part's curve clears those of
    // its boundaries, and the parts cover the array.

    // Condensate formed in the stage counts against the evaporation.
    auto abziehen = [&](TSchicht& b) {
        const double wasser = b.Tauwassermenge[1]; // [kg/m2]
        if (wasser == 0) return; // the amounts start at +0 and so never are -0
        diffusion.Verdunstungsmenge -= wasser;
        b.VerdunstungsmengeEbene -= wasser;
        if (wasser > kTauwasserVerdunstung) tauwasserInVerdunstung = 1;
    };
    auto kondensatAbziehen = [&] {
        for (int i = 0; i < n; ++i) abziehen(*A[i]);
    };

    int f = diffusion.ErsteTauebene[0];
    int l = diffusion.LetzteTauebene[0];
    if (diffusion.AnzahlTauebenen[0] <= 0 || f < 1 || l < f || l > n - 1) {
        Taupunkte(w, A, n, {diffusion.AnzahlTauebenen[1], diffusion.ErsteTauebene[1], diffusion.LetzteTauebene[1]}, 1,
                  limit);
        Tauwasser(A, t, n, 1);
        kondensatAbziehen();
        t = 0;
        return;
    }

    diffusion.AnzahlTauebenen[1] = 0;
    diffusion.ErsteTauebene[1] = -1;
    diffusion.LetzteTauebene[1] = -1;

    // Planes found by a part are kept at their own boundary of the array; the first
    // is the innermost, the last the outermost, as for the planes left wet below.
    auto ebeneVermerken = [&](int b) {
        int16_t& erste = diffusion.ErsteTauebene[1];
        int16_t& letzte = diffusion.LetzteTauebene[1];
        if (erste == -1 || b < erste) erste = static_cast<int16_t>(b);
        if (letzte == -1 || b > letzte) letzte = static_cast<int16_t>(b);
    };

    // One part: its curve with the saturation limit of the stage, its planes merged.
    // index gives each entry's boundary of the array (-1 an inserted middle); without it
    // the part is the array's run of boundaries from ab. geteilt, when given, is the layer
    // split at a zone middle for this part. Inline at each of its calls: a section of few
    // layers would pay more for the call than for its part's curve.
    auto teilBerechnen = [&](TSchicht* const* knoten, const int* index, int ab, int anzahl, TSchicht* geteilt,
                             double sdGeteilt) __attribute__((always_inline)) {
        if (anzahl < 1) return;
        double sdGanz = 0; // [m]
        if (geteilt) {
            sdGanz = geteilt->SdSchicht;
            geteilt->SdSchicht = sdGeteilt;
        }
        int16_t anzahlLokal = 0, ersteLokal = -1, letzteLokal = -1;
        const TEbenen ebenen{anzahlLokal, ersteLokal, letzteLokal};
        if (limit != 0) TaupunkteUnterSaettigung<1>(w, knoten, anzahl, ebenen, nullptr);
        else Taupunkte(w, knoten, anzahl, ebenen, 1, limit);
        if (geteilt) geteilt->SdSchicht = sdGanz;
        if (anzahlLokal <= 0) return;
        diffusion.AnzahlTauebenen[1] = static_cast<int16_t>(diffusion.AnzahlTauebenen[1] + anzahlLokal);
        for (int pos : {static_cast<int>(ersteLokal), static_cast<int>(letzteLokal)})
            if (pos >= 0 && pos <= anzahl) {
                const int b = index ? index[pos] : ab + pos;
                if (b >= 0) ebeneVermerken(b);
            }
    };

    // A zone's first boundary keeps its middle in SdTauebene; a plane keeps its own
    // SdAussen there. A middle outside the section's boundaries counts as a plane.
    auto istZone = [&](int b) {
        const double y = A[b]->SdTauebene; // [m]
        return y != A[b]->SdAussen && y < A[b]->SdAussen && y > A[n - 1]->SdAussen;
    };

    auto mitteBilden = [&](int start, double y, TSchicht& eigen) {
        TZonenmitte mi;
        int m = start;
        while (m + 1 <= n - 1 && A[m + 1]->SdAussen > y) ++m;
        TSchicht& s = *A[m];
        const double ganz = s.SdSchicht;                                            // [m]
        const double innen = std::clamp(s.SdAussen - y, 0.0, std::max(ganz, 0.0)); // [m]
        mi.m = m;
        mi.SdInnen = innen;
        if (!(ganz - innen > 0)) {
            // The middle lies on boundary m + 1: it is held at saturation in the
            // node's place, and the zone's rate is taken there.
            mi.Knoten = A[m + 1];
            mi.SdInnen = ganz;
        } else {
            TSchicht& k = eigen;
            KnotenLeeren(k);
            k.SdSchicht = ganz - innen;
            k.SdAussen = y;
            const double t0 = s.Temperatur[1], t1 = A[m + 1]->Temperatur[1]; // [°C]
            const double t = ganz > 0 ? t0 + innen * (t1 - t0) / ganz : t0; // [°C]
            k.Temperatur[1] = t;
            // A middle at a boundary's temperature (an even evaporation period) takes that
            // boundary's pressure: each temperature's pressure is computed once.
            k.Saettigungsdampfdruck[1] = t == t0   ? s.Saettigungsdampfdruck[1]
                                         : t == t1 ? A[m + 1]->Saettigungsdampfdruck[1]
                                                   : Saettigungsdruck(t);
            mi.Knoten = &k;
            mi.Eingefuegt = true;
        }
        mi.Knoten->Dampfdruck[1] = mi.Knoten->Saettigungsdampfdruck[1];
        return mi;
    };

    // A part or the collection holds at most every boundary and the two middles: the
    // buffers grow once and are then written in place.
    const auto platz = static_cast<size_t>(n) + 3;
    if (w.Knoten.size() < platz) {
        w.Knoten.resize(platz);
        w.Index.resize(platz);
        w.Sammlung.resize(platz);
        w.SammlungIndex.resize(platz);
    }
    TSchicht** const knoten = w.Knoten.data();
    int* const index = w.Index.data();
    int anzahl = 0; // entries of the part
    auto anfuegen = [&](TSchicht* b, int i) {
        knoten[anzahl] = b;
        index[anzahl++] = i;
    };

    // Inner part: from the inner surface to the first plane or zone middle. A part that is
    // a run of the array's boundaries is taken in place.
    const bool zone1 = istZone(f);
    TZonenmitte mitte1;
    if (zone1) {
        mitte1 = mitteBilden(f, A[f]->SdTauebene, w.Mitte[0]);
        for (int i = 0; i <= mitte1.m; ++i) anfuegen(A[i], i);
        anfuegen(mitte1.Knoten, mitte1.Eingefuegt ? -1 : mitte1.m + 1);
    } else {
        A[f]->Dampfdruck[1] = A[f]->Saettigungsdampfdruck[1];
    }
    // A last plane inside the first part's reach cannot be evaporated apart from it.
    const int innenGrenze = !zone1 ? f : (mitte1.Eingefuegt ? mitte1.m : mitte1.m + 1); // last array boundary in it
    if (l != f && l <= innenGrenze) l = f;
    if (zone1) teilBerechnen(knoten, index, 0, anzahl - 1, A[mitte1.m], mitte1.SdInnen);
    else teilBerechnen(A, nullptr, 0, f, nullptr, 0);

    // Outer part: from the last plane or zone middle to the outer surface.
    const bool zweiEbenen = l != f;
    const bool zone2 = zweiEbenen ? istZone(l) : zone1;
    TZonenmitte mitte2 = mitte1; // one zone: the same middle carries both flux densities
    if (zweiEbenen) {
        if (zone2) mitte2 = mitteBilden(zone1 ? mitte1.m : f, A[l]->SdTauebene, w.Mitte[1]);
        else A[l]->Dampfdruck[1] = A[l]->Saettigungsdampfdruck[1];
    }
    anzahl = 0;
    if (zone2 && mitte2.Eingefuegt) {
        anfuegen(mitte2.Knoten, -1);
        for (int i = mitte2.m + 1; i <= n; ++i) anfuegen(A[i], i);
        teilBerechnen(knoten, index, 0, anzahl - 1, nullptr, 0);
    } else {
        const int ab = zone2 ? mitte2.m + 1 : l;
        teilBerechnen(A + ab, nullptr, ab, n - ab, nullptr, 0);
    }

    // Every node from the inner to the outer surface, the inserted middles in place; without
    // such a middle the array itself, whose entry i is boundary i (no index).
    const int nach1 = zone1 && mitte1.Eingefuegt ? mitte1.m : -1; // the boundary a middle follows, -1 none
    const int nach2 = zweiEbenen && zone2 && mitte2.Eingefuegt ? mitte2.m : -1;
    TSchicht* const* sammlung = A;
    const int* sammlungIndex = nullptr;
    int gesammelt = n + 1;
    if (nach1 >= 0 || nach2 >= 0) {
        TSchicht** const alle = w.Sammlung.data();
        int* const alleIndex = w.SammlungIndex.data();
        gesammelt = 0;
        for (int i = 0; i <= n; ++i) {
            alle[gesammelt] = A[i];
            alleIndex[gesammelt++] = i;
            if (i == nach1) {
                alle[gesammelt] = mitte1.Knoten;
                alleIndex[gesammelt++] = -1;
            }
            if (i == nach2) {
                alle[gesammelt] = mitte2.Knoten;
                alleIndex[gesammelt++] = -1;
            }
        }
        sammlung = alle;
        sammlungIndex = alleIndex;
    }

    TSchicht* erster = zone1 ? mitte1.Knoten : A[f];
    TSchicht* letzter = zone2 ? mitte2.Knoten : A[l];

    // Middle part: between the first and the last, both at saturation. Planes between
    // them are ordinary boundaries here.
    if (zweiEbenen) {
        const auto von = std::find(sammlung, sammlung + gesammelt, erster) - sammlung;
        const auto bis = std::find(sammlung, sammlung + gesammelt, letzter) - sammlung;
        if (von < bis && bis < gesammelt) {
            for (auto i = von; i <= bis; ++i) sammlung[i]->Dampfdruck[1] = sammlung[i]->Saettigungsdampfdruck[1];
            const bool teilen = zone2 && mitte2.Eingefuegt;
            teilBerechnen(sammlung + von, sammlungIndex ? sammlungIndex + von : nullptr, static_cast<int>(von),
                          static_cast<int>(bis - von), teilen ? A[mitte2.m] : nullptr, mitte2.SdInnen);
        }
    }

    // Rates and the stage's duration: until the first of the two planes dries out.
    const double w1 = A[f]->Tauwassermenge[0]; // [kg/m2]
    const double r1 = erster->DiffStromAus[1] - erster->DiffStromEin[1]; // [kg/(m2 h)]
    double r2 = 0;                                                        // [kg/(m2 h)]
    double t1 = 0, d = 0;                                                 // [h]
    bool ersteTrocken = false, letzteTrocken = false;
    if (erster->DiffStromEin[1] + kEpsilon < erster->DiffStromAus[1]) {
        t1 = w1 / r1;
        d = t1;
        ersteTrocken = true;
    }
    if (zweiEbenen) {
        r2 = letzter->DiffStromAus[1] - letzter->DiffStromEin[1];
        if (letzter->DiffStromEin[1] + kEpsilon < letzter->DiffStromAus[1]) {
            const double t2 = A[l]->Tauwassermenge[0] / r2; // [h]
            if (d > 0 && t2 <= d) {
                letzteTrocken = true;
                ersteTrocken = t1 == t2;
                d = t2;
            } else if (!ersteTrocken) {
                // The first plane does not dry at all: the last one ends the stage, it
                // must not evaporate more than it holds.
                letzteTrocken = true;
                d = t2;
            }
        }
    }
    if (d <= 0) {
        d = t;
    } else if (d > t) {
        d = t;
        ersteTrocken = letzteTrocken = false;
    }
    t -= d;

    diffusion.Verdunstungsmenge += r1 * d;
    A[f]->VerdunstungsmengeEbene += r1 * d;
    if (zone1) A[f]->DiffStromAus[1] = mitte1.Knoten->DiffStromAus[1];
    if (zweiEbenen) {
        diffusion.Verdunstungsmenge += r2 * d;
        A[l]->VerdunstungsmengeEbene += r2 * d;
        if (zone2) A[l]->DiffStromAus[1] = mitte2.Knoten->DiffStromAus[1];
    }
    A[f]->DauerInnenEbene += d;
    A[l]->DauerAussenEbene += d;

    // Condensate of the stage over the collection, boundaries 0 to n-1 booked in their order.
    const int m = gesammelt - 1;
    for (int i = 0; i < m; ++i) {
        TSchicht& b = *sammlung[i];
        if (i > 0) b.Tauwassermenge[1] = b.Tauebene[1] != 0 ? d * (b.DiffStromEin[1] - b.DiffStromAus[1]) : 0.0;
        if (!sammlungIndex || sammlungIndex[i] >= 0) abziehen(b);
    }

    auto nochNass = [&](int b, double rest) {
        A[b]->Tauwassermenge[1] += rest;
        if (A[b]->Tauebene[1] != 0) return;
        A[b]->Tauebene[1] = 1;
        ++diffusion.AnzahlTauebenen[1];
        ebeneVermerken(b);
    };
    if (!ersteTrocken) nochNass(f, w1 - r1 * d);
    if (zweiEbenen && !letzteTrocken) nochNass(l, A[l]->Tauwassermenge[0] - r2 * d);

    // All dry: the first plane's rate goes on for the rest of the period, so the amount
    // is what the period could dry out.
    if (diffusion.AnzahlTauebenen[1] == 0) {
        diffusion.Verdunstungsmenge += r1 * t;
        A[f]->VerdunstungsmengeEbene += r1 * t;
        A[f]->DauerInnenEbene += t;
        A[f]->DauerAussenEbene += t;
        t = 0;
    }
}
