// The U_w methods without a dialog: the formulas, the generated tables against the rows the
// standards print, the rule of the 1998 table, the classes of U_f,BW, the psi presets, the
// row of a glazing from the library and the enabling of the structural measure.
#include "fenster/UwTabellen.h"
#include "fenster/UwVerfahren.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const TUwTabellen& Tabellen()
{
    static TUwTabellen t = [] {
        TUwTabellen x;
        UwTabellenFuellen(x);
        return x;
    }();
    return t;
}

std::vector<double> Werte(const std::string& zeile)
{
    std::vector<double> v;
    size_t p = 0;
    while (p < zeile.size()) {
        size_t e = zeile.find(' ', p);
        if (e == std::string::npos) e = zeile.size();
        v.push_back(std::stod(zeile.substr(p, e - p)));
        p = e + 1;
    }
    return v;
}

TEST(UwFormel, FlaechengewichtetMitGlasanteilNieUnterNull)
{
    EXPECT_NEAR(UwFlaechengewichtet(30, 0, 1.1, 0, 1.4), 1.19, 1e-12);
    // Frame 70 % and panel 40 %: the glazing counts as 0.
    EXPECT_NEAR(UwFlaechengewichtet(70, 40, 1.1, 0.5, 1.4), 0.01 * (40 * 0.5 + 70 * 1.4), 1e-12);
    EXPECT_NEAR(UwFlaechengewichtet(20, 10, 1.0, 0.8, 2.0), 0.01 * (70 * 1.0 + 10 * 0.8 + 20 * 2.0), 1e-12);
}

TEST(UwFormel, BemessungswertNieNegativ)
{
    EXPECT_DOUBLE_EQ(UwBemessungswert(0.1, -0.2), 0.0);
    EXPECT_NEAR(UwBemessungswert(1.3, 0.1), 1.4, 1e-12);
}

// The standard window: its glass edges at the two frame shares, the formula written out.
TEST(UwFormel, StandardfensterUndFormel)
{
    EXPECT_NEAR(GlasrandlaengeGleichmaessig(0.3), 4.543, 1e-3);
    EXPECT_NEAR(GlasrandlaengeGleichmaessig(0.2), 4.853, 1e-3);
    const double a = 1.23 * 1.48;
    EXPECT_NEAR(UwNachFormel(0.3, 4.5, 1.1, 1.4, 0.06), (0.7 * a * 1.1 + 0.3 * a * 1.4 + 4.5 * 0.06) / a, 1e-12);
}

// Every row the standards print, looked up as the editor looks it up.
struct TGedruckteZeile
{
    int Verfahren, Anteil, Abstandhalter, Scheiben, Zeile;
    const char* Werte;
};
const TGedruckteZeile kGedruckt[] = {
    {2, 0, 0, 1, 0, "2.7 2.8 2.8 2.9 2.9 3.0 3.1 3.2 3.3 3.4 3.5 3.6 4.5"},
    {2, 0, 0, 1, 7, "2.2 2.3 2.3 2.4 2.4 2.5 2.6 2.7 2.6 2.9 3.0 3.2 4.0"},
    {2, 0, 0, 2, 28, "0.8 0.8 0.9 1.0 1.0 1.1 1.2 1.3 1.4 1.5 1.6 1.8 2.6"},
    {2, 1, 0, 1, 0, "3.0 3.0 3.0 3.1 3.1 3.2 3.2 3.3 3.4 3.5 3.5 3.6 4.1"},
    {2, 1, 0, 1, 28, "0.8 0.8 0.9 0.9 0.9 1.0 1.0 1.1 1.2 1.3 1.4 1.5 1.9"},
    {2, 0, 1, 1, 0, "2.7 2.7 2.8 2.9 2.9 3.0 3.0 3.1 3.2 3.4 3.5 3.6 4.4"},
    {2, 0, 1, 1, 28, "0.7 0.8 0.9 0.9 1.0 1.0 1.1 1.2 1.3 1.4 1.6 1.7 2.5"},
    {2, 1, 1, 1, 0, "2.9 3.0 3.0 3.1 3.1 3.1 3.2 3.2 3.3 3.4 3.5 3.6 4.1"},
    {2, 1, 1, 1, 28, "0.7 0.8 0.8 0.8 0.9 0.9 1.0 1.1 1.1 1.2 1.3 1.4 1.9"},
    {2, 0, 0, 0, 0, "4.2 4.3 4.3 4.4 4.5 4.5 4.6 4.6 4.8 4.9 5.0 5.1 6.1"},
    {2, 0, 1, 0, 0, "4.2 4.3 4.4 4.4 4.5 4.5 4.6 4.7 4.8 4.9 5.0 5.1 6.1"},
    {2, 1, 0, 0, 0, "4.7 4.8 4.8 4.8 4.9 4.9 5.0 5.0 5.1 5.2 5.2 5.3 6.0"},
    {2, 1, 1, 0, 0, "4.7 4.8 4.8 4.8 4.9 4.9 5.0 5.0 5.1 5.2 5.2 5.3 6.0"},
    {5, 0, 0, 0, 0, "4.3 4.4 4.5 4.6 4.8 4.9 5.0 5.1 6.1"},
    {5, 1, 0, 0, 0, "4.8 4.8 4.9 5.0 5.1 5.2 5.2 5.3 5.9"},
    {5, 0, 0, 1, 0, "2.7 2.8 2.9 3.1 3.2 3.4 3.5 3.6 4.4"},
    {5, 0, 0, 1, 11, "1.2 1.3 1.5 1.6 1.7 1.9 2.0 2.1 2.9"},
    {5, 1, 0, 1, 0, "2.9 3.0 3.1 3.2 3.3 3.4 3.4 3.5 4.0"},
    {5, 0, 0, 2, 0, "2.0 2.1 2.2 2.4 2.5 2.7 2.8 2.9 3.7"},
    {5, 0, 0, 2, 9, "0.8 0.9 1.0 1.2 1.3 1.4 1.6 1.7 2.5"},
    {5, 1, 0, 2, 9, "0.7 0.8 0.9 1.0 1.1 1.2 1.2 1.3 1.8"},
    {3, 0, 0, 0, 0, "4.2 4.3 4.3 4.4 4.5 4.6 4.8 4.9 5.0 5.1 6.1"},
    {3, 0, 0, 1, 0, "2.6 2.7 2.8 2.8 2.9 3.1 3.2 3.4 3.5 3.6 4.4"},
    {3, 0, 0, 1, 23, "1.1 1.1 1.2 1.3 1.4 1.5 1.7 1.8 1.9 2.0 2.9"},
    {3, 0, 0, 2, 0, "1.9 2.0 2.1 2.1 2.2 2.4 2.5 2.7 2.8 2.9 3.7"},
    {3, 0, 0, 2, 18, "0.7 0.8 0.9 0.9 1.0 1.2 1.3 1.4 1.6 1.7 2.5"},
    {6, 0, 0, 1, 0, "5.2 5.2 5.2 5.2 5.2"},
    {6, 0, 0, 1, 1, "2.9 3.2 3.3 3.6 4.1"},
    {6, 0, 0, 1, 19, "1.5 1.8 1.9 2.2 2.7"},
    {6, 0, 0, 1, 28, "1.0 1.2 1.4 1.7 2.1"},
};

TEST(UwTabellen, GedruckteZeilen)
{
    for (const TGedruckteZeile& z : kGedruckt) {
        const std::vector<double> werte = Werte(z.Werte);
        for (size_t s = 0; s < werte.size(); ++s) {
            TUwAuswahl a{z.Verfahren, z.Anteil, z.Abstandhalter, z.Scheiben, z.Zeile, static_cast<int>(s)};
            EXPECT_NEAR(UwAusTabelle(Tabellen(), a), werte[s], 1e-9)
                << "method " << z.Verfahren << " share " << z.Anteil << " spacer " << z.Abstandhalter << " kind "
                << z.Scheiben << " row " << z.Zeile << " column " << s;
        }
    }
}

// The generated cells are the formula rounded: every cell but the printed ones that
// docs/decisions.md names lies within the rounding of the formula with its assumptions.
TEST(UwTabellen, GeneriertNachFormel)
{
    const double a = 1.23 * 1.48;
    // U_g 2.6 and U_f 2.6 (metal with thermal break, uncoated, ordinary spacer) at 30 %.
    const double formel = (0.7 * a * 2.6 + 0.3 * a * 2.6 + GlasrandlaengeGleichmaessig(0.3) * 0.08) / a;
    EXPECT_NEAR(formel, 2.80, 0.005);
    EXPECT_NEAR(Tabellen().Uw2006[0][0][7][8], 2.6, 1e-9); // as printed
    // An unprinted row: U_g 1.5 (coated), U_f 1.4 (wood), 20 %, improved spacer (psi 0.06).
    const double mitte = (0.8 * a * 1.5 + 0.2 * a * 1.4 + GlasrandlaengeGleichmaessig(0.2) * 0.06) / a;
    EXPECT_NEAR(Tabellen().Uw2006[1][1][18][3], std::round(mitte * 10) / 10, 1e-9);
    // Triple glazing on the 2006 method reads the one table of double glazing.
    TUwAuswahl zwei{2, 0, 0, 1, 28, 12}, drei{2, 0, 0, 2, 28, 12};
    EXPECT_DOUBLE_EQ(UwAusTabelle(Tabellen(), zwei), UwAusTabelle(Tabellen(), drei));
}

// The row of U_g 2.0 is uncoated glazing in all four 2006 tables: its head is exactly 2.0,
// and each cell is the formula with the uncoated edge value of its column's frame.
TEST(UwTabellen, ZeileUg20OhneBeschichtung)
{
    const double a = 1.23 * 1.48;
    const double psi[2][3] = {{0.06, 0.08, 0.02}, {0.05, 0.06, 0.01}}; // [spacer][frame], uncoated
    const double beschichtet[2][3] = {{0.08, 0.11, 0.05}, {0.06, 0.08, 0.04}};
    ASSERT_EQ(UgZeilen2006.Wert(13), 2.0);
    int anders = 0; // cells where the coated edge value would give another figure
    for (int anteil = 0; anteil < 2; ++anteil)
        for (int h = 0; h < 2; ++h)
            for (int s = 0; s < 13; ++s) {
                const double f = anteil == 0 ? 0.3 : 0.2, u_f = UfSpalten2006[s];
                const int rahmen = u_f >= 7.0 ? 2 : u_f > 2.05 ? 1 : 0;
                const auto uw = [&](double p) {
                    const double l_g = GlasrandlaengeGleichmaessig(f);
                    return std::round(((1 - f) * a * 2.0 + f * a * u_f + l_g * p) / a * 10) / 10;
                };
                EXPECT_NEAR(Tabellen().Uw2006[anteil][h][13][s], uw(psi[h][rahmen]), 1e-9)
                    << "share " << anteil << " spacer " << h << " column " << s;
                anders += uw(psi[h][rahmen]) != uw(beschichtet[h][rahmen]);
            }
    EXPECT_GT(anders, 0);
}

// Shapes: the heads of rows and columns as the choice lists show them.
TEST(UwTabellen, Kopfzeilen)
{
    EXPECT_DOUBLE_EQ(UgZeilen2006.Wert(0), 3.3);
    EXPECT_EQ(UgZeilen2006.Wert(28), 0.5);
    for (const TUgZeilen& z : {UgZeilen2006, UgZeilen2004Zweifach, UgZeilen2004Dreifach, UgZeilen2000Zweifach,
                               UgZeilen2000Dreifach})
        for (int r = 0; r < z.Anzahl; ++r) EXPECT_EQ(z.Wert(r), std::round(z.Wert(r) * 10) / 10) << r;
    for (int r = 0; r < UgZeilen1998; ++r) EXPECT_EQ(UgZeile1998(r), std::round(UgZeile1998(r) * 10) / 10) << r;
    EXPECT_NEAR(UgZeilen2004Zweifach.Wert(23), 1.0, 1e-12);
    EXPECT_NEAR(UgZeilen2004Dreifach.Wert(18), 0.5, 1e-12);
    EXPECT_NEAR(UgZeilen2000Zweifach.Wert(11), 1.1, 1e-12);
    EXPECT_NEAR(UgZeilen2000Dreifach.Wert(9), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(UgZeile1998(0), 5.8);
    EXPECT_DOUBLE_EQ(UgZeile1998(3), 3.0);
    EXPECT_NEAR(UgZeile1998(19), 1.4, 1e-12);
    EXPECT_NEAR(UgZeile1998(28), 0.5, 1e-12);
}

// The tables no formula gives hold only their printed rows; the others are missing, and
// an index outside a table is missing too.
TEST(UwTabellen, FehlendeWerte)
{
    EXPECT_FALSE(UwVorhanden(UwAusTabelle(Tabellen(), {3, 0, 0, 1, 5, 2})));
    EXPECT_FALSE(UwVorhanden(UwAusTabelle(Tabellen(), {6, 0, 0, 1, 10, 0})));
    EXPECT_FALSE(UwVorhanden(UwAusTabelle(Tabellen(), {2, 0, 0, 1, -1, 0})));
    EXPECT_FALSE(UwVorhanden(UwAusTabelle(Tabellen(), {2, 0, 0, 1, 29, 0})));
    EXPECT_FALSE(UwVorhanden(UwAusTabelle(Tabellen(), {2, 0, 0, 1, 0, 13})));
    EXPECT_FALSE(UwVorhanden(UwAusTabelle(Tabellen(), {2, 0, 0, 3, 0, 0})));
    EXPECT_FALSE(UwVorhanden(UwAusTabelle(Tabellen(), {7, 0, 0, 1, 0, 0})));
}

TEST(UwVerfahren, Tabellenmethoden)
{
    struct
    {
        TUwAuswahl Auswahl;
        double Uw;
    } faelle[] = {
        {{2, 0, 0, 1, 28, 12}, 2.6}, // 30 %, U_g 0.5, U_f 7.0
        {{2, 1, 0, 1, 28, 12}, 1.9}, // 20 %
        {{2, 0, 0, 0, 0, 0}, 4.2},   // single glazing, U_f 0.8
    };
    for (const auto& f : faelle) EXPECT_NEAR(UwAusTabelle(Tabellen(), f.Auswahl), f.Uw, 1e-9);
}

TEST(UwVerfahren, Tabelle1998KleineRahmenanteile)
{
    const double t = UwAusTabelle(Tabellen(), {6, 0, 0, 1, 19, 4}); // U_g 1.4, group "3"
    struct
    {
        int Zeile;
        double Tabellenwert, Anteil, Ug, Uw;
    } faelle[] = {
        {19, t, 15, 1.4, 2.2}, {19, t, 16, 1.4, 2.7},
        {19, t, 5, 1.4, 1.4},  {0, 5.2, 10, 5.8, 5.2}, // U_g 5.8 keeps its value
        {19, t, 0, 1.4, 1.4},                          // an empty share reads 0: U_w = U_g
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(Uw1998Anpassen(f.Tabellenwert, f.Zeile, 4, f.Anteil, f.Ug), f.Uw, 1e-9) << f.Anteil;
}

TEST(UwVerfahren, UfKlassen)
{
    const std::pair<double, double> faelle[] = {{1.25, 1.2}, {1.3, 1.4},  {4.0, 7.0}, {0.5, 0.8},
                                                {0.9, 1.0},  {3.99, 3.8}, {2.8, 3.0}};
    for (const auto& [u_f, u_fBW] : faelle) EXPECT_DOUBLE_EQ(UfBemessungswert(u_f), u_fBW) << u_f;
}

TEST(UwVerfahren, PsiVorgaben)
{
    struct
    {
        int Verfahren;
        bool Verbessert;
        int Art, Material;
        const char* Text;
    } faelle[] = {
        {0, false, 0, 0, "0.00"}, {2, false, 0, 2, "0.00"}, {4, false, 1, 0, "0.04"}, {4, false, 2, 2, "0.00"},
        {4, false, 3, 1, "0.08"}, {4, false, 4, 2, "0.02"}, {1, false, 1, 1, "0.08"}, {1, false, 3, 1, "0.11"},
        {1, false, 4, 2, "0.05"}, {1, true, 2, 0, "0.05"},  {1, true, 3, 2, "0.04"},  {1, true, 1, 2, "0.01"},
    };
    for (const auto& f : faelle) {
        const char* t = PsiGVorgabe(f.Verfahren, f.Verbessert, f.Art, f.Material);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t, f.Text) << f.Verfahren << " " << f.Art << " " << f.Material;
    }
    EXPECT_EQ(PsiGVorgabe(2, false, 1, 0), nullptr);
    EXPECT_EQ(PsiGVorgabe(1, false, -1, 0), nullptr);
    EXPECT_STREQ(PsiPVorgabe(0), "0.130");
    EXPECT_STREQ(PsiPVorgabe(2), "0.215");
    EXPECT_STREQ(PsiPVorgabe(6), "0.165");
    EXPECT_EQ(PsiPVorgabe(-1), nullptr);
}

TEST(Bibliothek, VerglasungszeileUndMassnahme)
{
    const std::pair<double, int> zeilen[] = {{1.64, 17}, {2.8, 5}, {3.6, 0}, {0.3, 28}};
    for (const auto& [u_g, zeile] : zeilen) EXPECT_EQ(UgZeile2006Waehlen(u_g), zeile) << u_g;
    struct
    {
        bool Projekt;
        int Art, Verfahren, Sonderfall;
        bool Frei;
    } faelle[] = {{true, 1, 1, 0, true},
                  {true, 1, 1, 1, false},
                  {true, 0, 1, 0, false},
                  {true, 1, 0, 1, true},
                  {false, 0, 0, 0, true}};
    for (const auto& f : faelle)
        EXPECT_EQ(MassnahmeMoeglich(f.Projekt, f.Art, f.Verfahren, f.Sonderfall), f.Frei)
            << f.Art << f.Verfahren << f.Sonderfall;
}

} // namespace
