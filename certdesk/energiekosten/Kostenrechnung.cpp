/*
 * Closed formulas for price level, compound interest and saved costs, computed from the arguments
 * alone without any shared state.
 */
#include "certdesk/energiekosten/Kostenrechnung.h"

#include <cmath>

namespace energiekosten {

double Preisfaktor(double p, double n, bool linear)
{
    return linear ? ((p - 1) * n + 1) * 100 : std::pow(p, n) * 100;
}

double VerzinsterBetrag(double x, double q, double n) { return x * std::pow(q, n); }

double KostenUeberJahre(double k, double qz, double qp, double n, bool linear)
{
    if (n == 0) return 0;
    if (!linear) {
        if (qz == qp) return n * k * std::pow(qz, n - 1);
        return k * (std::pow(qz, n) - std::pow(qp, n)) / (qz - qp);
    }
    const double t = (qp - 1) * k; // the yearly increment [euro]
    // The general form divides by qz - 1; without interest the increments just add up: t times 0 +
    // 1 + ... + (n - 1).
    if (qz == 1) return t * n * (n - 1) * 0.5 + n * k;
    const double qn = std::pow(qz, n);
    return k * (qn - 1) / (qz - 1) + t * ((qn - 1) / ((qz - 1) * (qz - 1)) - n / (qz - 1));
}

} // namespace energiekosten
