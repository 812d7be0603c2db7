#pragma once
// The cost arithmetic of the consultant report: the price level after n years, an amount
// with compound interest and the energy costs saved over n years while prices rise and the
// savings earn interest. Factors are 1 + rate (1.05 for 5 %); nothing is rounded.

namespace energiekosten {

// The price level after n years in percent of today's: linear ((p - 1) n + 1) 100,
// else p^n 100.
double Preisfaktor(double p, double n, bool linear);
// x q^n.
double VerzinsterBetrag(double x, double q, double n);
// The sum over n years of a yearly saving k at today's prices, with prices rising by the
// factor qp (compounding, or by (qp - 1) k a year when linear) and the savings earning
// interest at qz; 0 for n = 0. Equal factors take the limit of the general formula,
// n k q^(n-1), so that the result does not jump as qz passes qp.
double KostenUeberJahre(double k, double qz, double qp, double n, bool linear);

} // namespace energiekosten
