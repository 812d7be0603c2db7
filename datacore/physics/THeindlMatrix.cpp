/*
 * Builds the 4x4 matrix of one layer or one surface resistance and multiplies such matrices. Both
 * assigning methods reset the object to zero first, so nothing of an earlier use remains, and a
 * layer without usable values leaves it at zero.
 */
#include "physics/THeindlMatrix.h"

#include "records/TSchicht.h"

THeindlMatrix::THeindlMatrix() : M{} {}

void THeindlMatrix::SchichtZuordnen(const TSchicht* schicht)
{
    *this = THeindlMatrix();
    if (!schicht) return;
    // Works on a copy, so the layer keeps its own status.
    int status = schicht->HeindlStatus;
    // Values taken from a file may claim status 0 without a usable lambda/delta.
    if (status == 0 && !(schicht->LambdaDurchDelta >= 1e-6)) status = 2;
    switch (status) {
    case 0: {
        const double a = schicht->ChCos;
        const double b = schicht->ShSin;
        const double x = schicht->ChSinPlusShCos;
        const double y = schicht->ChSinMinusShCos;
        const double k = schicht->LambdaDurchDelta; // [W/(m2 K)]
        // The status check above keeps k at 1e-6 or more, so this divisor cannot be zero.
        const double zk = 2.0 * k;
        // For a thin layer x is about 2 * k * RSchicht, so x / zk tends to RSchicht, the value an
        // air layer gets directly.
        const double zeilen[4][4] = {{a, b, x / zk, y / zk},
                                     {-b, a, -y / zk, x / zk},
                                     {-y * k, x * k, a, b},
                                     {-x * k, -y * k, -b, a}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) M[r][c] = zeilen[r][c];
        break;
    }
    case 1: // an air layer: a pure resistance
        WaermeuebergangZuordnen(schicht->RSchicht);
        break;
    default: // not computable: all elements 0
        break;
    }
}

void THeindlMatrix::WaermeuebergangZuordnen(double r)
{
    *this = THeindlMatrix();
    for (int i = 0; i < 4; ++i) M[i][i] = 1.0;
    M[0][2] = r;
    M[1][3] = r;
}

THeindlMatrix HeindlMatrixProdukt(const THeindlMatrix& a, const THeindlMatrix& b)
{
    // Summing into a separate matrix leaves both factors intact. An all-zero factor makes the
    // whole product zero.
    THeindlMatrix p;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += a.M[r][k] * b.M[k][c];
            p.M[r][c] = s;
        }
    return p;
}
