// Primary energy with the cooling surcharge and its emissions, the plant sheets' list of
// carriers and the certificate's carrier table from plant areas and for an entered plant,
// the final-energy totals and the quality-seal codes. The carrier settings and emission
// records are the test's own, so no standard table is needed.

#include "balance/TAnlagenberechnung.h"
#include "balance/TEnergiebilanz.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "support/Projektbau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Every carrier counted in kWh with the second factor 0.5 per kWh, heating oil in litres
// of 10 kWh.
void Traegereinstellungen(TProjekt& p)
{
    for (int c = 0; c < TEnergietraeger::Anzahl; ++c) {
        p.Energietraeger.Einheit[c] = 0;
        p.Energietraeger.Heizwert[c] = 1.0;
        p.Energietraeger.Preis[c] = 0.5;
    }
    p.Energietraeger.Einheit[0] = 1;
    p.Energietraeger.Heizwert[0] = 10.0;
}

// An emission record whose value i is (i + 1) x faktor [g/kWh].
TEmissionen Emissionen(double faktor, int32_t modus = 0)
{
    TEmissionen e;
    for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) e.Werte[i] = (i + 1) * faktor;
    e.Modus = modus;
    return e;
}

// Three heating generators with the carriers 0, 2 and 5 and a hot-water generator with
// carrier 8, on an area share of 100 % and a usable area of 100 m2; 40 kWh/a of auxiliary
// electricity.
void Bereiche(TProjekt& p)
{
    p.MitHA = p.MitTWW = 1;
    p.MitLA = 0;
    p.ModusHA = p.ModusTWW = p.ModusLA = 1;
    TBereichHA& h = *p.BereicheHA[0];
    h.AnteilFlaeche = 100.0;
    const int16_t th[3] = {0, 2, 5};
    const double qe[3] = {1000.0, 500.0, 200.0}; // [kWh/a]
    const double qp[3] = {11.0, 5.5, 0.4};       // [kWh/(m2 a)]
    for (int i = 0; i < 3; ++i) {
        h.TraegerH[i] = th[i];
        h.Q_HE_i[i] = qe[i];
        h.q_HP[i] = qp[i];
    }
    TBereichTWW& w = *p.BereicheTWW[0];
    w.AnteilFlaeche = 100.0;
    w.TraegerTW[0] = 8;
    w.Q_TWE_i[0] = 300.0;
    w.q_TWP[0] = 3.0;
    w.TraegerTW[1] = w.TraegerTW[2] = -2;
    w.Q_TWE_i[1] = w.Q_TWE_i[2] = 0.0;
    p.QHE_TabV = 40.0;
    p.Q_E_Kuehlung = 0.0;
}

TEST(Energietraeger, ListeDerAnlagenblaetter)
{
    TProjekt p;
    Bereiche(p);
    for (double& q : p.Traeger_QP) q = 0.0;
    TAnlagenberechnung(p).EnergietraegerBerechnen(100.0);
    // The first two carriers keep their codes, the third slot collects 5 and 8 under 22.
    EXPECT_EQ(p.Traeger_Code[0], 0);
    EXPECT_EQ(p.Traeger_Code[1], 2);
    EXPECT_EQ(p.Traeger_Code[2], 22);
    EXPECT_DOUBLE_EQ(p.Traeger_QE[0], 1000.0);
    EXPECT_DOUBLE_EQ(p.Traeger_QE[1], 500.0);
    EXPECT_DOUBLE_EQ(p.Traeger_QE[2], 500.0);
    // Primary energy: q_P x share x A_N = 11 x 1 x 100, 5.5 x 100, (0.4 + 3) x 100.
    EXPECT_DOUBLE_EQ(p.Traeger_QP[0], 1100.0);
    EXPECT_DOUBLE_EQ(p.Traeger_QP[1], 550.0);
    EXPECT_DOUBLE_EQ(p.Traeger_QP[2], 340.0);
}

TEST(Energietraeger, ListeNurBerechneteBereiche)
{
    // Mode 0 computes the first area alone: a second area's figures are not its results.
    TProjekt p;
    Bereiche(p);
    p.ModusHA = 0;
    auto* zweiter = new TBereichHA(*p.BereicheHA[0]);
    zweiter->TraegerH[0] = 7;
    p.BereicheHA.Add(zweiter);
    TAnlagenberechnung(p).EnergietraegerBerechnen(100.0);
    EXPECT_DOUBLE_EQ(p.Traeger_QE[0], 1000.0);
    p.ModusHA = 1;
    TAnlagenberechnung(p).EnergietraegerBerechnen(100.0);
    // Both areas: carrier 2 twice in slot 1; 5, 7, 5 again and 8 in slot 2.
    EXPECT_DOUBLE_EQ(p.Traeger_QE[0], 1000.0);
    EXPECT_DOUBLE_EQ(p.Traeger_QE[1], 1000.0);
    EXPECT_DOUBLE_EQ(p.Traeger_QE[2], 200.0 + 1000.0 + 200.0 + 300.0);
}

TEST(Energietraeger, AusweisAusBereichenMitZusammenlegung)
{
    TProjekt p;
    Traegereinstellungen(p);
    Bereiche(p);
    p.Anlagenverfahren = 1;
    TAnlagenberechnung(p).EnergietraegerBerechnenEPass(100.0);
    // Rows 0, 2, 5 and 22 (carrier 8); the auxiliary electricity then merges rows 2 and 3
    // into row 2 (coded 22) and takes row 3.
    EXPECT_EQ(p.Ausweis_Code[0], 0);
    EXPECT_EQ(p.Ausweis_Code[1], 2);
    EXPECT_EQ(p.Ausweis_Code[2], 22);
    EXPECT_EQ(p.Ausweis_Code[3], 18);
    EXPECT_EQ(p.Ausweis_Kennung[0], 1);
    EXPECT_EQ(p.Ausweis_Kennung[2], 0);
    EXPECT_DOUBLE_EQ(p.Ausweis_QE[0], 1000.0);
    EXPECT_DOUBLE_EQ(p.Ausweis_QE_F1[0], 100.0); // litres of 10 kWh
    EXPECT_DOUBLE_EQ(p.Ausweis_QP[0], 50.0);     // 100 x 0.5
    EXPECT_DOUBLE_EQ(p.Ausweis_QE[2], 500.0);    // 200 of carrier 5 and 300 of carrier 8
    EXPECT_DOUBLE_EQ(p.Ausweis_q_Heizung[2], 2.0);
    EXPECT_DOUBLE_EQ(p.Ausweis_q_Warmwasser[2], 3.0);
    EXPECT_EQ(p.Ausweis_Heizung[2], 1);
    EXPECT_EQ(p.Ausweis_Warmwasser[2], 1);
    EXPECT_DOUBLE_EQ(p.Ausweis_QE[3], 40.0);
    EXPECT_DOUBLE_EQ(p.Ausweis_q_Hilfsenergie[3], 0.4);
    EXPECT_EQ(p.Ausweis_Hilfsenergie[3], 1);
    EXPECT_EQ(p.Ausweis_Heizung[3], 0);
    EXPECT_DOUBLE_EQ(p.Ausweis_QE_Traeger[5], 200.0);
    EXPECT_DOUBLE_EQ(p.Ausweis_QE_Traeger[8], 300.0);
    EXPECT_DOUBLE_EQ(p.Ausweis_QE_Traeger[18], 40.0);
    // QP: 50 + 500 x 0.5 + 250 + 20 = 570, per m2 5.7.
    EXPECT_DOUBLE_EQ(p.Ausweis_QP_Summe, 50.0 + 250.0 + 250.0 + 20.0);
    EXPECT_DOUBLE_EQ(p.Ausweis_QP_Summe_AN, 5.7);
}

TEST(Energietraeger, HilfsenergieInDerStromzeile)
{
    // A heat pump's electricity row takes the auxiliary electricity; a carrier without a
    // positive first factor gives no figure in units (NaN), never a division by 0.
    TProjekt p;
    Traegereinstellungen(p);
    Bereiche(p);
    p.BereicheHA[0]->TraegerH[1] = 18;
    p.Energietraeger.Heizwert[5] = 0.0;
    p.Anlagenverfahren = 2;
    TAnlagenberechnung(p).EnergietraegerBerechnenEPass(100.0);
    EXPECT_EQ(p.Ausweis_Code[1], 18);
    EXPECT_DOUBLE_EQ(p.Ausweis_QE[1], 540.0);
    EXPECT_EQ(p.Ausweis_Code[2], 5);
    EXPECT_TRUE(std::isnan(p.Ausweis_QE_F1[2]));
    EXPECT_EQ(p.Ausweis_Code[3], 22); // carrier 8, the fourth
}

// Procedure 5: e_P 1.3, efficiency 90 %, q_h 80 and q_tw 12.5 kWh/(m2 a) on 100 m2,
// factors 1.1 (carrier 1) and 2.6 (electricity).
void EingegebeneAnlage(TProjekt& p)
{
    Traegereinstellungen(p);
    p.Anlagenverfahren = 5;
    p.eP_Vorgabe = 1.3;
    p.eta_Vorgabe = 90.0;
    p.TraegerVorgabe = 1;
    p.f_p_Vorgabe_Traeger = 1.1;
    p.f_p_Vorgabe_Strom = 2.6;
    p.EmissionenVorgabeTraeger = Emissionen(1.0);
    p.EmissionenVorgabeStrom = Emissionen(2.0);
    p.Verfahrensindex = 0;
    p.Jahreswertindex = 12;
    p.Q_h[12] = 8000.0;
    p.Q_W = 1250.0;
}

TEST(Energietraeger, EingegebeneAnlage)
{
    TProjekt p;
    EingegebeneAnlage(p);
    TAnlagenberechnung(p).EnergietraegerBerechnenEPass(100.0);

    const double qP = (80.0 + 12.5) * 1.3;         // 120.25
    const double q0 = (80.0 + 12.5) / 0.9;         // 102.777...
    const double q1 = (qP - q0 * 1.1) / 2.6;       // auxiliary electricity
    EXPECT_DOUBLE_EQ(p.eP_TabV[0], 1.3);
    EXPECT_DOUBLE_EQ(p.q_h_Bezug, 80.0);
    EXPECT_DOUBLE_EQ(p.q_tw, 12.5);
    EXPECT_DOUBLE_EQ(p.qP_TabV, qP);
    EXPECT_EQ(p.Ausweis_Code[0], 1);
    EXPECT_DOUBLE_EQ(p.Ausweis_q[0], q0);
    EXPECT_DOUBLE_EQ(p.Ausweis_QE[0], q0 * 100.0);
    EXPECT_DOUBLE_EQ(p.Ausweis_q_Heizung[0], q0 * 80.0 / 92.5);
    EXPECT_DOUBLE_EQ(p.Ausweis_q_Warmwasser[0], q0 * 12.5 / 92.5);
    EXPECT_EQ(p.Ausweis_Code[1], 18);
    EXPECT_DOUBLE_EQ(p.Ausweis_q[1], q1);
    EXPECT_DOUBLE_EQ(p.Ausweis_q_Hilfsenergie[1], q1);
    EXPECT_EQ(p.Ausweis_Warmwasser[0], 1); // residential
    EXPECT_EQ(p.Ausweis_Code[2], -2);
    EXPECT_DOUBLE_EQ(p.n_Ausweis, 0.4);
    // Emissions per m2: (q0 x 1 + q1 x 2) x 0.001 for the first value; per year x A_N.
    EXPECT_NEAR(p.EmissionenTabVSpezifisch.Werte[0], (q0 + 2.0 * q1) * 0.001, 1e-12);
    EXPECT_NEAR(p.EmissionenTabV.Werte[0], (q0 + 2.0 * q1) * 0.1, 1e-10);
    EXPECT_STREQ(p.EmissionenTabVSpezifisch.Name, "Gesamt");
    // The final energies of the certificate's first page.
    p.A_N = 100.0;
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::Endenergiebedarf1(p), q0 * 100.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::Endenergiebedarf2(p), q1 * 100.0);
    p.HeizwaermeQuelle = 2;
    EXPECT_EQ(TAnlagenberechnung::Endenergiebedarf1(p), 0.0);
    EXPECT_EQ(TAnlagenberechnung::Endenergiebedarf2(p), 0.0);
}

TEST(Energietraeger, WiederholteBerechnungGleich)
{
    // Two runs of the certificate table on the same inputs give the same table.
    TProjekt p;
    EingegebeneAnlage(p);
    TAnlagenberechnung(p).EnergietraegerBerechnenEPass(100.0);
    const double qp = p.Ausweis_QP_Summe, e = p.EmissionenTabV.Werte[3];
    TAnlagenberechnung(p).EnergietraegerBerechnenEPass(100.0);
    EXPECT_EQ(p.Ausweis_QP_Summe, qp);
    EXPECT_EQ(p.EmissionenTabV.Werte[3], e);
}

// Cooling kind 1 on 50 % of 150 m2 under the 2007 rules: Q_P_Kuehlung = 16.2 x 0.5 x 150
// = 1215 kWh/a and Q_E_Kuehlung = 1215 / 2.7 = 450 kWh/a.
TEST(Primaerenergie, KuehlungUndIhreEmissionen)
{
    for (int verfahren = 0; verfahren <= 7; ++verfahren) {
        TProjekt p;
        p.Anlagenverfahren = static_cast<int16_t>(verfahren);
        p.Kuehlung = 1;
        p.Anteil_Kuehlung = 50.0;
        p.A_N = 150.0;
        p.Q_P_Kuehlung = 1215.0;
        p.Q_E_Kuehlung = 450.0;
        p.Q[0] = 10000.0;
        p.Q_h[13] = 9000.0;
        p.Q_W = 1875.0;
        p.e_P[0] = 1.2;
        p.e_P[1] = 1.1;
        p.EmissionenStrom = p.EmissionenBeiblattStrom = p.EmissionenVorgabeStrom = p.EmissionenSKStrom =
            Emissionen(0.5);
        // The plant run of the procedure leaves reset totals (procedures 6 and 7 none).
        p.EmissionenTabV.Zuruecksetzen();
        p.EmissionenTabVSpezifisch.Zuruecksetzen();
        TAnlagenberechnung(p).Q_P_Berechnen();
        EXPECT_DOUBLE_EQ(p.Q[1], 10875.0) << verfahren;
        EXPECT_DOUBLE_EQ(p.Q_P[0], 12000.0 + 1215.0) << verfahren;
        EXPECT_DOUBLE_EQ(p.Q_P[1], 10875.0 * 1.1 + 1215.0) << verfahren;
        // Value 2 of the electricity record is 1.0 g/kWh: 450 x 1 x 0.001, per m2 / 150.
        EXPECT_DOUBLE_EQ(p.EmissionenTabV.Werte[1], 0.45) << verfahren;
        EXPECT_DOUBLE_EQ(p.EmissionenTabVSpezifisch.Werte[1], 0.003) << verfahren;
        if (verfahren >= 6) {
            // No plant run rebuilds these totals: a second call must not add again.
            TAnlagenberechnung(p).Q_P_Berechnen();
            EXPECT_DOUBLE_EQ(p.EmissionenTabV.Werte[1], 0.45) << verfahren;
            EXPECT_DOUBLE_EQ(p.Q_P[0], 13215.0) << verfahren;
        }
    }
}

TEST(Primaerenergie, OhneKuehlungsZuschlagNachRegeln2002)
{
    TProjekt p;
    p.EnEVAusgabe = 2;
    p.Kuehlung = 1;
    p.Q_P_Kuehlung = 1215.0;
    p.Q[0] = 10000.0;
    p.e_P[0] = 1.2;
    TAnlagenberechnung(p).Q_P_Berechnen();
    EXPECT_DOUBLE_EQ(p.Q_P[0], 12000.0);
}

TEST(Primaerenergie, NichtBerechneteAnlageBleibtNaN)
{
    TProjekt p;
    p.Q[0] = 10000.0;
    p.e_P[0] = p.e_P[1] = std::nan("");
    TAnlagenberechnung(p).Q_P_Berechnen();
    EXPECT_TRUE(std::isnan(p.Q_P[0]));
    EXPECT_TRUE(std::isnan(p.Q_P[1]));
}

// The variant's image and its carrier results as bytes, for comparing two runs.
std::vector<uint8_t> Ergebnisbild(const TProjekt& p)
{
    std::vector<uint8_t> bild(image::LayoutVon<TProjekt>::Groesse);
    TProjekt::ImageLayout().Schreiben(p, bild.data());
    const auto dazu = [&bild](const auto& feld) {
        const auto* b = reinterpret_cast<const uint8_t*>(&feld);
        bild.insert(bild.end(), b, b + sizeof feld);
    };
    dazu(p.Traeger_Code), dazu(p.Traeger_QE), dazu(p.Traeger_QP), dazu(p.Ausweis_Kennung);
    dazu(p.Ausweis_QE), dazu(p.Ausweis_QE_F1), dazu(p.Ausweis_q), dazu(p.Ausweis_q_F1);
    dazu(p.Ausweis_q_Heizung), dazu(p.Ausweis_q_Warmwasser), dazu(p.Ausweis_q_Hilfsenergie);
    dazu(p.Ausweis_QP), dazu(p.Ausweis_qP), dazu(p.Ausweis_Heizung), dazu(p.Ausweis_Warmwasser);
    dazu(p.Ausweis_Hilfsenergie), dazu(p.Ausweis_QP_Summe), dazu(p.Ausweis_QP_Summe_AN), dazu(p.n_Ausweis);
    dazu(p.SK_AusserhalbBereich);
    return bild;
}

TEST(Primaerenergie, EnEVZweimalGleichFuerJedesAnlagenverfahren)
{
    for (int verfahren = 0; verfahren <= 7; ++verfahren) {
        TProjekt v;
        TFassade& f = projektbau::Fassade(v, "Sued", FassadeAussenluft, 0, 90.0, true);
        TBaustoff mauer;
        mauer.Lambda = 0.5;
        mauer.Rohdichte = 1200.0;
        TRBauteil& wand = projektbau::Bauteil(v, "Wand", BauteilartAussenwand, 0, 0.13,
                                              {projektbau::Bereich(100, {projektbau::Schicht(mauer, 240)})});
        TPBauteil& w = projektbau::Platzieren(v, wand, f, "Wand", 120.0);
        TRFenster& typ = projektbau::Fenstertyp(v, "Fenster", 1.3);
        projektbau::Fenster(v, typ, w, f, "F", 1.5, 1.2, 4);
        projektbau::Volumen(v, "Haus", 400.0);
        Volumenberechnung(v);
        v.Anlagenverfahren = static_cast<int16_t>(verfahren);
        v.Kuehlung = 1;
        v.Anteil_Kuehlung = 50.0;
        v.eP_Vorgabe = 1.2;
        v.eta_Vorgabe = 90.0;
        ProjektNeuBerechnen(v);
        ASSERT_EQ(CanStartEnEV(v), 0);
        ASSERT_GT(v.Q_h[13], 0.0);
        ASSERT_GT(v.Q_E_Kuehlung, 0.0);
        const std::vector<uint8_t> erst = Ergebnisbild(v);
        TEnergiebilanz(v).Berechnen();
        EXPECT_EQ(Ergebnisbild(v), erst) << "procedure " << verfahren;
    }
}

TEST(Energietraeger, Guetesiegelcodes)
{
    const std::pair<int, int> faelle[] = {{0, 5},   {1, 1},   {2, 4},   {3, 7},   {4, 8},  {5, 10}, {6, 12},
                                          {7, 11},  {8, 15},  {17, 15}, {18, 14}, {20, 14}, {21, 16}, {22, 16},
                                          {23, 1},  {-1, 1},  {-2, 1}};
    for (const auto& [code, siegel] : faelle)
        EXPECT_EQ(TAnlagenberechnung::Energietraeger_Vexa_Guetesiegel_Setzen(code), siegel) << code;
}

} // namespace
