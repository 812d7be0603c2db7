// Summer heat protection: the solar input value and its permitted value per room in the
// 2001 and the newer procedure against the sums written out here, the limiting values,
// the sun-protection codes, windows made from placed windows, and the file images.
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TSWRaum.h"

#include "support/Dateibilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A group of windows and a room holding those it is given.
struct Gruppe {
    // Neu allocates each window with new and passes it to this list. The tests never delete one
    // themselves, and they reach the windows by index in the order they were added.
    TSWFensterListe fenster{true};

    TSWFenster& Neu(int16_t nummer, double A_w, double g, double F_C, int16_t orientierung, double neigung,
                    double F_F = 0.7)
    {
        auto* w = new TSWFenster();
        w->Nummer = nummer;
        w->A_w = A_w;
        w->g = g;
        w->F_C = F_C;
        w->Orientierung = orientierung;
        w->Neigung = neigung;
        // The limit of 60 degrees is inclusive: a window at 60 is a roof window, one at 60.01 is
        // not. SWBerechnen is tested on both sides of it.
        w->Dachfenster = neigung <= 60 ? 1 : 0;
        w->F_F = F_F;
        fenster.Add(w);
        return *w;
    }
    static void Zuordnen(TSWRaum& raum, std::initializer_list<int16_t> nummern)
    {
        // A room holds only window numbers, not pointers. SWBerechnen looks them up in the list it
        // is given, so that list must be passed on each call.
        for (int16_t n : nummern) raum.FensterListe.Add(TTypNummer(0, n));
    }
};

TEST(SWRaum, NewProcedureWithoutWindows)
{
    TSWRaum raum(true);
    EXPECT_STREQ(raum.Name, "unbenannt");
    raum.A_G = 20;
    raum.A_AW = 12;
    raum.A_D = 30;
    raum.Bauart = 1;
    Gruppe g;
    raum.SWBerechnen(0, g.fenster, true, false);
    // No window: S would be 0 by the formula, but nothing is proved; the room is not met.
    EXPECT_EQ(raum.S, -1.0);
    // Without windows the gross areas are also the net ones: (3.6 + 3.0) / 20 = 0.33, which makes
    // the permitted value below 0.123. An S of 0 would pass against that, hence the marker -1.
    const double f_gew = (0.3 * 12 + 0.1 * 30) / 20;
    EXPECT_DOUBLE_EQ(raum.f_gew, f_gew);
    // Region A, medium construction, night ventilation, glazing of mode 2 (the mean g of
    // no windows counts as 0).
    EXPECT_DOUBLE_EQ(raum.S_zul, 0.04 + 0.1 * f_gew + 0.02 + 0.03);
    EXPECT_EQ(raum.Erfuellt, 0);
    // The older procedure alike.
    TSWRaum alt(false);
    // The older procedure relates its sums to A_HF, where the newer one uses A_G.
    alt.A_HF = 12;
    alt.SWBerechnen(0, g.fenster, false, false);
    EXPECT_EQ(alt.S, -1.0);
    EXPECT_EQ(alt.Erfuellt, 0);
}

TEST(SWRaum, NewProcedureSumsTheRoomsWindows)
{
    Gruppe g;
    g.Neu(1, 4.0, 0.6, 0.5, 0, 90);    // south wall
    g.Neu(2, 2.0, 0.5, 1.0, 7, 60.01); // north, just steeper than a roof window
    g.Neu(3, 1.0, 0.6, 1.0, 8, 60);    // roof window: tilted
    // If this window were counted, A_W would be 16.5 instead of 7.5. Membership comes from the
    // room's numbers alone, not from being in the list.
    g.Neu(4, 9.0, 0.1, 0.1, 0, 90);    // not the room's
    g.Neu(5, 0.5, 0.5, 1.0, 9, 90);    // facing down counts as north
    struct Fall {
        const char* name;
        bool entwurfA1;
        short klima;
        int16_t bauart;
        uint8_t nacht;
        double base, klimaZ, bauartFaktor, bauartAbzug, nachtZ;
    };
    // An unknown region gets no climate supplement instead of failing. In the draft the limit
    // starts from 0.12, and a fixed amount is deducted from the construction supplement.
    const Fall faelle[] = {
        {"2003-07, region B, heavy", false, 1, 0, 1, 0.0, 0.03, 0.115, 0.0, 0.03},
        {"2003-07, region C, light, no night ventilation", false, 2, 2, 0, 0.0, 0.015, 0.06, 0.0, 0.0},
        {"draft A1, region A, medium", true, 0, 1, 1, 0.12, 0.0, 0.125, 0.098, 0.02},
        {"draft A1, unknown region", true, 5, 2, 1, 0.12, 0.0, 0.07, 0.089, 0.02},
    };
    // S is 3.05 / 25 = 0.122 in each case and only the limit moves. With f_gew = 11.95 / 25 =
    // 0.478 the first case permits about 0.174 and is met, while the second permits about 0.102
    // and is not.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSWRaum raum(true);
        raum.A_G = 25;
        raum.A_AW = 15;
        raum.A_D = 20;
        raum.Bauart = f.bauart;
        raum.Nachtlueftung = f.nacht;
        raum.Konvertierungscode = 10; // declared sun-protection glazing
        // Number 77 has no window in the list. It must be skipped without changing any of the
        // sums.
        Gruppe::Zuordnen(raum, {1, 2, 3, 5, 77});
        raum.SWBerechnen(f.klima, g.fenster, true, f.entwurfA1);

        const double A_W = 4.0 + 2.0 + 1.0 + 0.5;
        EXPECT_DOUBLE_EQ(raum.A_W, A_W);
        // Vertical and steep windows are taken off the wall area, the roof window off the roof
        // area. Each window thus reduces exactly one of the two, and its full area enters f_gew
        // only once.
        EXPECT_DOUBLE_EQ(raum.A_AWNetto, 15 - 4.0 - 2.0 - 0.5);
        EXPECT_DOUBLE_EQ(raum.A_DNetto, 20 - 1.0);
        const double S = (4.0 * 0.6 * 0.5 + 2.0 * 0.5 + 1.0 * 0.6 + 0.5 * 0.5) / 25;
        EXPECT_DOUBLE_EQ(raum.S, S);
        const double f_gew = (0.3 * raum.A_AWNetto + A_W + 0.1 * raum.A_DNetto) / 25;
        EXPECT_DOUBLE_EQ(raum.f_gew, f_gew);
        EXPECT_DOUBLE_EQ(raum.f_neig, 1.0 / 25);
        // The north share is relative to the window area, (2.0 + 0.5) / 7.5, whereas the tilted
        // share above is relative to the floor area. Mixing up the two denominators would shift
        // the limit.
        EXPECT_DOUBLE_EQ(raum.f_nord, 2.5 / A_W);
        // The positions are fixed: climate, construction, night ventilation, glazing, tilt, north.
        // The seventh stays 0 in the newer procedure. The mean g here is about 0.57, so the 0.03
        // for glazing comes from the declared code 10 and not from a low g.
        const double z[7] = {f.klimaZ, f.bauartFaktor * f_gew - f.bauartAbzug, f.nachtZ, 0.03,
                             -0.12 * raum.f_neig, 0.1 * raum.f_nord, 0.0};
        double S_zul = f.base;
        for (int i = 0; i < 7; ++i) {
            EXPECT_DOUBLE_EQ(raum.Zuschlaege[i], z[i]) << i;
            S_zul += z[i];
        }
        EXPECT_DOUBLE_EQ(raum.S_zul, S_zul);
        EXPECT_EQ(raum.Erfuellt, S <= S_zul ? 1 : 0);
    }
}

TEST(SWRaum, SunProtectionGlazingByModeAndMeanG)
{
    Gruppe g;
    g.Neu(1, 2.0, 0.45, 1.0, 0, 90);
    g.Neu(2, 2.0, 0.35, 1.0, 0, 90); // mean g 0.4
    struct Fall {
        uint8_t verglasung;
        int16_t code;
        uint8_t g04;
        double g2;       // g of the second window
        double zuschlag;
    };
    // Mode 2 takes the mean g with an inclusive limit: 0.45 and 0.35 average 0.4 and earn 0.03,
    // while 0.3501 gives 0.40005 and earns nothing. Mode 1 ignores g. SonnenschutzG04 grants the
    // supplement even with the glazing flag at 0 and a mean g of 0.675.
    const Fall faelle[] = {
        {0, 20, 0, 0.35, 0.0},  {1, 10, 0, 0.35, 0.03}, {1, 20, 0, 0.35, 0.03}, {1, 21, 0, 0.3501, 0.0},
        {0, 20, 1, 0.9, 0.03},  {1, 11, 0, 0.9, 0.03},
    };
    for (const Fall& f : faelle) {
        TSWRaum raum(true);
        raum.A_G = 10;
        raum.Sonnenschutzverglasung = f.verglasung;
        raum.Konvertierungscode = f.code;
        raum.SonnenschutzG04 = f.g04;
        // The group is shared by all cases, so the second window's g has to be set again before
        // every calculation.
        g.fenster[1]->g = f.g2;
        Gruppe::Zuordnen(raum, {1, 2});
        raum.SWBerechnen(0, g.fenster, true, false);
        EXPECT_EQ(raum.Zuschlaege[TSWRaum::ZuschlagSonnenschutzverglasung], f.zuschlag)
            << int(f.verglasung) << " " << f.code << " " << f.g2;
    }
}

TEST(SWRaum, Procedure2001)
{
    Gruppe g;
    g.Neu(1, 3.0, 0.6, 0.5, 0, 90, 0.7);
    g.Neu(2, 1.0, 0.5, 1.0, 0, 45, 0.8);
    struct Fall {
        double A_HF; // [m2]
        short klima;
        int16_t bauart;
        uint8_t nacht, glas, orient;
        double flaeche; // supplement of the window-area share
    };
    // The last two rows enclose the limit of the window-area share: 4.0 m2 of windows give f =
    // 0.65, still without deduction, and f = 0.651, which costs 0.04.
    const Fall faelle[] = {
        {20.0, 0, 0, 1, 0, 0, 0.0},  {20.0, 2, 1, 1, 1, 1, 0.0}, {10.0, 1, 2, 0, 0, 0, 0.0},
        {4.0 / 0.65, 0, 0, 0, 0, 0, 0.0}, {4.0 / 0.651, 0, 0, 0, 0, 0, -0.04},
    };
    // The climate values are indexed by region, the other two by construction. Night ventilation
    // counts only when it is switched on, but its amount depends on the construction.
    const double klimaZ[3] = {0.0, 0.0, -0.04}, bauartZ[3] = {0.0, -0.03, -0.1}, nachtZ[3] = {0.05, 0.03, 0.03};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.A_HF);
        TSWRaum raum(false);
        EXPECT_EQ(raum.Konvertierungscode, 10);
        raum.A_HF = f.A_HF;
        raum.Bauart = f.bauart;
        raum.Nachtlueftung = f.nacht;
        raum.Sonnenschutzverglasung = f.glas;
        raum.OrientierungZuschlag = f.orient;
        Gruppe::Zuordnen(raum, {1, 2});
        raum.SWBerechnen(f.klima, g.fenster, false, false);
        // Unlike the newer procedure, this one includes the frame factor F_F. The factor 10 / 7
        // scales it so that 0.7 is neutral. For A_HF = 20 the sum 0.63 + 0.40 = 1.03 gives S of
        // about 0.0736.
        const double S = (3.0 * 0.6 * 0.5 * 0.7 + 1.0 * 0.5 * 1.0 * 0.8) / f.A_HF * 10 / 7;
        EXPECT_DOUBLE_EQ(raum.S, S);
        EXPECT_DOUBLE_EQ(raum.f, 4.0 / f.A_HF);
        EXPECT_DOUBLE_EQ(raum.f_neig, 1.0 / f.A_HF);
        const double S_zul = 0.18 + klimaZ[f.klima] + bauartZ[f.bauart] + (f.nacht ? nachtZ[f.bauart] : 0.0) +
                             (f.glas ? 0.04 : 0.0) - 0.12 / f.A_HF + (f.orient ? 0.1 : 0.0) + f.flaeche;
        // The supplements are added here in an order of their own, so the last bits may differ,
        // and a tiny tolerance replaces the exact comparison.
        EXPECT_NEAR(raum.S_zul, S_zul, 1e-15);
        EXPECT_EQ(raum.Zuschlaege[TSWRaum::ZuschlagFensterflaechenanteil], f.flaeche);
        EXPECT_EQ(raum.Erfuellt, S <= raum.S_zul ? 1 : 0);
    }
}

TEST(SWRaum, RoomsWithoutTheDataOfAProof)
{
    Gruppe g;
    g.Neu(1, 2.0, 0.6, 1.0, 0, 90);
    TSWRaum neu(true);
    // This room has neither a floor area nor any assigned window. The mean g then also reports -1
    // and not 0, so callers must check for it before calculating with it.
    neu.SWBerechnen(0, g.fenster, true, false); // A_G 0
    EXPECT_EQ(neu.S, -1.0);
    EXPECT_EQ(neu.Erfuellt, 0); // missing data prove nothing
    EXPECT_EQ(neu.SWMittleres_g_Berechnen(g.fenster), -1.0);
    TSWRaum alt(false);
    alt.SWBerechnen(0, g.fenster, false, false); // A_HF 0
    EXPECT_EQ(alt.S, -1.0);

    TSWRaum ohne(true);
    ohne.A_G = 20;
    // With NachweisMoeglich at 0 the verdict follows Konvertierungscode instead of a calculated S:
    // code 11 leaves the room unmet, code 20 reports it as met.
    ohne.NachweisMoeglich = 0;
    ohne.Konvertierungscode = 11;
    ohne.SWBerechnen(0, g.fenster, true, false);
    EXPECT_EQ(ohne.S, -1.0);
    EXPECT_EQ(ohne.Erfuellt, 0);
    ohne.Konvertierungscode = 20;
    ohne.SWBerechnen(0, g.fenster, true, false);
    EXPECT_EQ(ohne.Erfuellt, 1);
}

TEST(SWRaum, LimitingValuesAndTheirApplication)
{
    Gruppe g;
    g.Neu(1, 3.0, 0.5, 0.5, 0, 90);
    g.Neu(2, 1.0, 0.5, 1.0, 3, 90);
    TSWRaum raum(true);
    raum.A_G = 20;
    raum.A_AW = 10;
    raum.Bauart = 2;
    raum.Nachtlueftung = 0;
    raum.Konvertierungscode = 21; // mode 2 (the mean g decides), second state 1
    Gruppe::Zuordnen(raum, {1, 2});
    raum.SWBerechnen(0, g.fenster, true, false);
    // The net wall is 10 - 4 = 6, so the limit is 0.04 + 0.06 * 0.29 = 0.0574. S is 1.25 / 20 =
    // 0.0625, just above it, which leaves something for the proposals to correct.
    const double S_zul = 0.04 + 0.06 * (0.3 * 6.0 + 4.0) / 20;
    ASSERT_DOUBLE_EQ(raum.S_zul, S_zul);
    EXPECT_EQ(raum.Erfuellt, 0);
    const double fcMittel = (3.0 * 0.5 + 1.0 * 1.0) / 4.0;
    EXPECT_DOUBLE_EQ(raum.SWMittleres_g_Berechnen(g.fenster), 0.5);
    EXPECT_DOUBLE_EQ(raum.SWMittleres_F_C_Berechnen(g.fenster), fcMittel);
    const double gGesamt = S_zul * 20 / 4.0; // below 0.4, and no sun-protection glazing:
    // With the supplement of 0.03 the limit would allow g = 0.0874 * 20 / 4 = 0.437, but above 0.4
    // that supplement is lost again. The other two arts use 0.287, giving an F_C-based g of 0.4592
    // and an F_C of 0.574.
    EXPECT_DOUBLE_EQ(raum.SWOptimumBerechnen(g.fenster, 0), 0.4); // raised by its supplement, held at 0.4
    EXPECT_DOUBLE_EQ(raum.SWOptimumBerechnen(g.fenster, 1), gGesamt / fcMittel);
    EXPECT_DOUBLE_EQ(raum.SWOptimumBerechnen(g.fenster, 2), gGesamt / 0.5);
    EXPECT_EQ(raum.SWOptimumBerechnen(g.fenster, 3), -1.0);

    // Nothing happens for an unknown art; a room without a proof is left as it is.
    EXPECT_FALSE(raum.SWOptimierenAusfuehren(0, g.fenster, 3));
    EXPECT_EQ(raum.Konvertierungscode, 21);
    EXPECT_EQ(raum.Erfuellt, 0);
    TSWRaum ungueltig(true);
    ungueltig.FensterListe.Add(TTypNummer(0, 1));
    // True is returned although no window changes, so the result says that the art is known, not
    // that anything was applied.
    EXPECT_TRUE(ungueltig.SWOptimierenAusfuehren(0, g.fenster, 0));
    EXPECT_EQ(g.fenster[0]->F_C, 0.5);

    // Art 2: every window keeps the mean g and takes the F_C that just meets the limit.
    ASSERT_TRUE(raum.SWOptimierenAusfuehren(0, g.fenster, 2));
    EXPECT_EQ(raum.Konvertierungscode, 21);
    for (const TSWFenster* w : g.fenster) {
        EXPECT_DOUBLE_EQ(w->g, 0.5);
        EXPECT_DOUBLE_EQ(w->F_C, gGesamt / 0.5);
    }
    EXPECT_NEAR(raum.S, raum.S_zul, 1e-15);
}

// Windows of different g and F_C: each proposal applied is the limit shown before any window
// changed, and the room then meets its limit exactly; computed per window, the limit followed
// a list already half changed and left the room above it.
TEST(SWRaum, TheProposalAppliedIsTheOneShown)
{
    for (int art : {0, 1, 2}) {
        SCOPED_TRACE(art);
        // The group is built anew for each art, since the previous pass has overwritten its
        // windows.
        Gruppe g;
        g.Neu(1, 3.0, 0.6, 0.5, 0, 90);
        g.Neu(2, 1.0, 0.8, 0.3, 3, 90);
        TSWRaum raum(true);
        raum.A_G = 20;
        raum.A_AW = 10;
        raum.Bauart = 2;
        raum.Nachtlueftung = 0;
        raum.Sonnenschutzverglasung = 1;
        raum.Konvertierungscode = 20; // mode 2
        Gruppe::Zuordnen(raum, {1, 2});
        raum.SWBerechnen(0, g.fenster, true, false);
        // The means and the proposal are taken before anything is applied. They are weighted by
        // area: g = 2.6 / 4 = 0.65 and F_C = 1.8 / 4 = 0.45, so art 1 proposes 0.287 / 0.45, about
        // 0.638, and art 2 proposes 0.287 / 0.65, about 0.442.
        const double gMittel = raum.SWMittleres_g_Berechnen(g.fenster);
        const double fcMittel = raum.SWMittleres_F_C_Berechnen(g.fenster);
        const double vorschlag = raum.SWOptimumBerechnen(g.fenster, art);
        ASSERT_GT(vorschlag, 0.0);
        ASSERT_LT(vorschlag, 1.0); // not held at its bound
        ASSERT_TRUE(raum.SWOptimierenAusfuehren(0, g.fenster, art));
        for (const TSWFenster* w : g.fenster) {
            // Each art fixes one factor and solves for the other: art 0 sets F_C to 1, art 1 keeps
            // the mean F_C, and art 2 keeps the mean g.
            EXPECT_DOUBLE_EQ(w->g, art == 2 ? gMittel : vorschlag);
            EXPECT_DOUBLE_EQ(w->F_C, art == 0 ? 1.0 : art == 1 ? fcMittel : vorschlag);
        }
        // The g of proposal a) is held at 0.4 to keep the supplement it earns: below the limit.
        if (art == 0) EXPECT_LE(raum.S, raum.S_zul);
        else EXPECT_NEAR(raum.S, raum.S_zul, 1e-12);
        EXPECT_EQ(raum.Erfuellt, 1);
    }
}

TEST(SWRaum, SunProtectionCodes)
{
    struct Fall {
        uint8_t verglasung;
        int16_t code;
        short sg, gv;
    };
    // The tens digit of the code is the mode and the units digit the second state, so 21 decodes
    // to 2 and 1. Without the glazing flag the first result is 0 whatever the tens digit says.
    const Fall faelle[] = {{0, 10, 0, 0}, {0, 21, 0, 1}, {1, 10, 1, 0}, {1, 11, 1, 1}, {1, 20, 2, 0}, {1, 21, 2, 1}};
    for (const Fall& f : faelle) {
        TSWRaum raum(true);
        raum.Sonnenschutzverglasung = f.verglasung;
        raum.Konvertierungscode = f.code;
        EXPECT_EQ(raum.RueckkonvertierungSG(), f.sg) << f.code;
        EXPECT_EQ(raum.RueckkonvertierungGV(), f.gv) << f.code;
        // Decoded and encoded again, the state is the same.
        TSWRaum neu(true);
        neu.KonvertierungSG(f.sg);
        // The bare state 0 or 1 must be stored before KonvertierungGV is called, which combines it
        // with the mode: state 1 and mode 2 become 21.
        neu.Konvertierungscode = f.gv;
        neu.KonvertierungGV(f.sg == 2 ? 2 : 1);
        // Without glazing the mode is lost in decoding, so the original code cannot be rebuilt and
        // only the flag is compared.
        if (f.verglasung) {
            EXPECT_EQ(neu.Konvertierungscode, f.code);
        }
        EXPECT_EQ(neu.Sonnenschutzverglasung, f.sg != 0);
    }
}

TEST(SWFenster, MadeFromAPlacedWindow)
{
    TRFenster typ;
    typ.Verglasung.g = 0.5;
    typ.Rahmenanteil = 30;
    typ.Paneelanteil = 20; // not deducted here
    for (double neigung : {60.0, 60.01}) {
        TPFenster p;
        std::strcpy(p.Name, "Gaube West");
        std::strcpy(p.Sonnenschutz2, "Rollladen");
        p.F_C = 0.3;
        p.RFenster = &typ;
        p.Orientierung = 7;
        p.Neigung = neigung;
        p.NettoFlaeche = 1.5;
        // A_w stays the area of one window, 1.5, and is not multiplied by this count. F_F is 1 -
        // 30 / 100 = 0.7; deducting the panel share too would give 0.5.
        p.Anzahl = 4;
        const TSWFenster w(p);
        EXPECT_STREQ(w.Name, "Gaube West");
        EXPECT_EQ(w.Nummer, -1);
        EXPECT_EQ(w.RaumNummer, -1);
        EXPECT_EQ(w.g, 0.5);
        EXPECT_DOUBLE_EQ(w.F_F, 0.7);
        EXPECT_EQ(w.A_w, 1.5);
        EXPECT_STREQ(w.Sonnenschutz, "Rollladen");
        EXPECT_EQ(w.F_C, 0.3);
        EXPECT_EQ(w.Dachfenster, neigung <= 60 ? 1 : 0);

        // In a room the steeper one counts as north, the other as tilted.
        TSWFensterListe liste(true);
        auto* k = new TSWFenster(w);
        // A converted window starts with number -1 and needs a real one before a room can refer to
        // it. Zero is a valid number.
        k->Nummer = 0;
        liste.Add(k);
        TSWRaum raum(true);
        raum.A_G = 10;
        raum.A_D = 5;
        raum.FensterListe.Add(TTypNummer(0, 0));
        raum.SWBerechnen(0, liste, true, false);
        // The tilted window gives 1.5 / 10 = 0.15 and is left out of the north share although its
        // orientation is 7. The steep one is the only window, so its north share is 1.
        EXPECT_EQ(raum.f_neig, neigung <= 60 ? 0.15 : 0.0);
        EXPECT_EQ(raum.f_nord, neigung <= 60 ? 0.0 : 1.0);
    }
    // Without a window type the constructor falls back to its own g, frame factor and
    // sun-protection text.
    TPFenster ohneTyp;
    const TSWFenster w(ohneTyp);
    EXPECT_EQ(w.g, 0.6);
    EXPECT_EQ(w.F_F, 0.8);
    EXPECT_STREQ(w.Sonnenschutz, "Ohne Sonnenschutzvorrichtungen");
}

TEST(SWRaum, FileImagesOfRoomsAndWindows)
{
    TSWRaum raum(false);
    raum.Nummer = 2;
    // The literal is split because a hex escape takes in every hex digit that follows, and the d
    // would otherwise become part of it.
    std::strcpy(raum.Raumtext, "Dachgeschoss, S\xfc" "dseite");
    raum.A_HF = 14.5;
    raum.S = 0.07;
    raum.Zuschlaege[6] = -0.04;
    raum.FensterListe.Add(TTypNummer(0, 4));
    raum.FensterListe.Add(TTypNummer(0, 1));
    // The size is 4301 fixed bytes plus 4 for each of the two window numbers. The image is 2 bytes
    // longer, as a prefix precedes the record.
    EXPECT_EQ(raum.Speicherbedarf(), 4309);
    const std::string bytes = Dateibild(raum);
    ASSERT_EQ(bytes.size(), 2u + 4301 + 8);
    FILE* f = Lesedatei(bytes);
    TSWRaum gelesen(true);
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Ende);
    std::fclose(f);
    // The second read, at the end of the file, also cleared the window numbers the first had
    // loaded, so an object must not be used further after Ende.
    EXPECT_TRUE(gelesen.FensterListe.IsEmpty());

    // An older file's codes 0 and 1 become 10 and 11.
    for (int16_t alt : {0, 1, 10, 21}) {
        std::string b = bytes;
        // The code lies at offset 2123 of the record, behind the 2-byte prefix. Patching it in the
        // image imitates an older file.
        image::PutI16(reinterpret_cast<uint8_t*>(b.data()), 2 + 2123, alt);
        f = Lesedatei(b);
        ASSERT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
        EXPECT_EQ(gelesen.Konvertierungscode, alt < 10 ? alt + 10 : alt);
        // The same object is read repeatedly and still holds two numbers, so reading replaces the
        // list and does not append.
        EXPECT_EQ(gelesen.FensterListe.GetItemsInContainer(), 2u);
        std::fclose(f);
    }
    f = Lesedatei(bytes);
    ASSERT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    std::fclose(f);
    EXPECT_EQ(Dateibild(gelesen), bytes); // byte for byte
    // The cuts fall inside the prefix, inside the fixed part and inside the last window number.
    // Each must be reported as truncated, distinct from a clean end of file.
    for (size_t n : {1ul, 2000ul, bytes.size() - 3}) {
        f = Lesedatei(bytes.substr(0, n));
        TSWRaum kurz(true);
        EXPECT_EQ(kurz.Oeffnen(f), image::Lesestatus::Abgeschnitten) << n;
        std::fclose(f);
    }

    TSWFenster w;
    w.Nummer = 3;
    w.RaumNummer = 2;
    w.A_w = 1.75;
    EXPECT_EQ(w.Speicherbedarf(), 160);
    const std::string fenster = Dateibild(w);
    // A window's image is exactly its stated size, with no prefix as for a room.
    ASSERT_EQ(fenster.size(), 160u);
    f = Lesedatei(fenster);
    TSWFenster g2;
    EXPECT_EQ(g2.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(g2.Oeffnen(f), image::Lesestatus::Ende);
    std::fclose(f);
    EXPECT_EQ(Dateibild(g2), fenster);
    // The search conditions receive the wanted number through a pointer. The window matches on its
    // own number 3, not on its room number 2.
    int16_t nummer = 3;
    EXPECT_TRUE(SWFensterListCondFunc1(g2, &nummer));
    nummer = 2;
    EXPECT_TRUE(SWRaumListCondFunc1(raum, &nummer));
}

} // namespace
