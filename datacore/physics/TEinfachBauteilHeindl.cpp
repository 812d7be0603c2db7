// Periodic (steady sinusoidal) heat transfer through a section: the layer matrices and
// the two surface resistances multiplied, for case I (constant inside air temperature)
// and case II (no heat flow at the inside).

#include "records/TEinfachBauteil.h"
#include "physics/THeindlMatrix.h"

#include <cmath>
#include <vector>

namespace {

// The periodic values of a layer, kept to restore them when the section is not computable.
struct Periodenwerte {
    int16_t status;
    double r, b, k, chCos, shSin, plus, minus;

    explicit Periodenwerte(const TSchicht& s)
        : status(s.HeindlStatus), r(s.RSchicht), b(s.Waermeeindringkoeffizient), k(s.LambdaDurchDelta),
          chCos(s.ChCos), shSin(s.ShSin), plus(s.ChSinPlusShCos), minus(s.ChSinMinusShCos) {}
    void Zurueck(TSchicht& s) const
    {
        s.HeindlStatus = status;
        s.RSchicht = r;
        s.Waermeeindringkoeffizient = b;
        s.LambdaDurchDelta = k;
        s.ChCos = chCos;
        s.ShSin = shSin;
        s.ChSinPlusShCos = plus;
        s.ChSinMinusShCos = minus;
    }
};

// Phase of a complex number as a time within the period t [h], between 0 and t.
double Phase(double re, double im, double t)
{
    double p = std::atan2(im, re) * t / (2.0 * 3.1415927);
    return p < 0 ? p + t : p;
}

} // namespace

void TEinfachBauteil::WaermespeicherBerechnen(double t, double rsi, double rse)
{
    if (Eingabeart != 0) {
        HeindlBerechnet = 0;
        return;
    }
    if (Schichten.IsEmpty()) return;

    // One layer without values leaves every layer as it was: keep the old values, which
    // are all that the computation changes in a layer, instead of copying whole layers.
    std::vector<Periodenwerte> alt;
    alt.reserve(Schichten.GetItemsInContainer());
    for (TSchicht& s : Schichten) {
        alt.emplace_back(s);
        s.WaermespeicherBerechnen(t);
        if (s.HeindlStatus == 2) {
            unsigned i = 0;
            for (TSchicht& z : Schichten)
                if (i < alt.size()) alt[i++].Zurueck(z);
            HeindlBerechnet = 0;
            return;
        }
    }
    HeindlBerechnet = 1;

    THeindlMatrix zL, z; // each further layer multiplies from the outside (left)
    zL.WaermeuebergangZuordnen(0.0);
    for (const TSchicht& s : Schichten) {
        z.SchichtZuordnen(&s);
        zL = HeindlMatrixProdukt(z, zL);
    }
    THeindlMatrix zSi, zSe;
    zSi.WaermeuebergangZuordnen(rsi);
    zSe.WaermeuebergangZuordnen(rse);

    const THeindlMatrix aussenL = HeindlMatrixProdukt(zSe, zL);
    const THeindlMatrix ges = HeindlMatrixProdukt(aussenL, zSi);
    const double z12 = std::hypot(ges.M[0][2], ges.M[0][3]); // [m2 K/W]
    UDynamisch = z12 >= 1e-6 ? 1.0 / z12 : 1000000.0;
    Amplitudendaempfung = rsi >= 1e-6 ? z12 / rsi : z12 * 1000000.0;
    Phasenverschiebung = Phase(ges.M[0][2], ges.M[0][3], t);

    AmplitudendaempfungII = std::hypot(aussenL.M[0][0], aussenL.M[0][1]);
    PhasenverschiebungII = Phase(aussenL.M[0][0], aussenL.M[0][1], t);
}
