#pragma once
// Periodic heat-transfer matrix of a layer or a surface resistance, in the real 4x4 form
// of a complex 2x2 matrix: z_kl = M[2k][2l] + i M[2k][2l+1], and every 2x2 block reads
// (re, im; -im, re). The real product of two such matrices is their complex product.

class TSchicht;

class THeindlMatrix {
public:
    // Elements; z11 relates temperature amplitudes [-], z12 temperature to heat flux
    // [m2 K/W], z21 heat flux to temperature [W/(m2 K)], z22 heat fluxes [-].
    double M[4][4];

    THeindlMatrix();

    // The matrix of a layer whose periodic values are computed (TSchicht::WaermespeicherBerechnen).
    void SchichtZuordnen(const TSchicht* schicht);
    // The matrix of a surface resistance r [m2 K/W]: the identity with z12 = r.
    void WaermeuebergangZuordnen(double r);
};

// a x b
THeindlMatrix HeindlMatrixProdukt(const THeindlMatrix& a, const THeindlMatrix& b);
