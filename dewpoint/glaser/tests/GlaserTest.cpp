// The Glaser sheet on the recording device, painted at the size the Glaser window gives it on
// a screen of 1024 x 768 pixels: the scales, the cases of the formula block, the result
// row, the marks and layer numbers, and the texts with index.

#include "DiagrammTestApp.h"

#include "core/Zahltext.h"
#include "toolbelt/QVRSprintf.h"
#include "dewpoint/glaser/TBauteilGlaser.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"

#include "owl/SystemMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Paints single sheets into a recording device and checks both the records and the layout fields
// that Maler keeps, such as Diagramm1 or DruckOben. One Maler serves the whole test, so those
// fields describe the latest Malen. A test that paints twice has to read them in between.
class GlaserBlatt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DiagrammTestApp();
        SetScreenSizeForTests(TSize(1024, 768));
        UG.Farben[2] = TColor(225, 225, 225); // as the settings read without an INI file
    }
    void TearDown() override { SetScreenSizeForTests(TSize()); }

    // The sheet as the Glaser window paints it on 1024 x 768.
    void Malen(TRecordingDC& dc, TRBauteil& typ, int formeln = 0, int umgekehrt = 0, const char* name = "Musterhaus")
    {
        // Blatt is const, so each call hands PaintGlaser a fresh copy of the rectangle.
        TRect r = Blatt;
        Maler.PaintGlaser(dc, r, &typ, 0, name, &GG, &TG, &UG, umgekehrt, formeln);
    }

    // The pressure ticks at the left edge of the first diagram.
    std::vector<int> Druckstriche(const TRecordingDC& dc) const
    {
        std::vector<int> y;
        for (const gdi::TRecord& l : Linien(dc)) {
            // A tick is a horizontal line that starts left of the diagram and ends exactly on its
            // edge. The order of drawing is kept, which lets the scale test take the first as the
            // lowest and the last as the top.
            const TPoint a = l.Prim.Points[0], b = l.Prim.Points[1];
            if (b.x == Maler.Diagramm1.left && a.x < b.x && a.y == b.y) y.push_back(a.y);
        }
        return y;
    }

    int Zeilenhoehe() const
    {
        TRecordingDC dc;
        // Measures in the font of the table headings, because the positions in the result row are
        // counted in lines of that font.
        dc.SelectObject(TG.Fonts[TBtTextGroessen::TabellenKopf]);
        return dc.GetTextExtent(" ", 1).cy;
    }

    TBtGrafikGroessen GG;
    TBtTextGroessen TG;
    TUnterlegungsGroessen UG;
    // Declared after the settings it points to, so it is constructed after them and destroyed
    // before them.
    TBauteilGlaser Maler{&GG, &TG, &UG};
    const TRect Blatt{20, 15, 972, 768}; // 0.02, 0.02, 0.95 and 1.0 of the screen
};

// A whole number grouped by threes with points, as the sheets print pressures.
std::string Gruppiert(int n)
{
    std::string t = std::to_string(n);
    // Works from the right, so an insertion does not shift the places still to come: 1000000
    // becomes 1000.000 and then 1.000.000. Stopping above 0 keeps a point from leading a number
    // such as 500.
    for (int i = static_cast<int>(t.size()) - 3; i > 0; i -= 3) t.insert(static_cast<size_t>(i), ".");
    return t;
}

// Three layers whose thaw saturation pressures peak at pmax [Pa].
std::unique_ptr<TRBauteil> MitDruck(double pmax, double sd = 1.0)
{
    // `sd` is the total, shared evenly: the default of 1.0 gives each of the three layers a third.
    auto typ = Bauteiltyp({100, 100, 100}, sd / 3);
    TEinfachBauteil& eb = Bereich0(*typ);
    eb.Schichten[0].Saettigungsdampfdruck[0] = pmax;
    // Half the peak, so the greatest pressure stands at layer 0 alone and the scale has to look
    // for the maximum.
    eb.Schichten[1].Saettigungsdampfdruck[0] = pmax / 2;
    // Case 2 is a wall without condensate, so neither marks nor formulas mix with the scales under
    // test.
    eb.Taupunkt.Fall = 2;
    return typ;
}

TEST_F(GlaserBlatt, ThePressureScaleStepsWithTheGreatestSaturationPressure)
{
    // In each row `oben` is `striche` times `teilung`, as in 25 * 500 = 12500, and lies above
    // `pmax`. The numbers stand at every fifth step: 500 with a step of 100, 5.000 with one of
    // 1000.
    const struct
    {
        double pmax;                     // [Pa]
        int oben, striche, teilung;      // [Pa], count, [Pa]
        std::vector<std::string> zahlen; // the numbered steps, grouped as the tables print them
    } faelle[] = {
        {2000, 3000, 30, 100, {"500", "1.000", "1.500", "2.000", "2.500"}},
        {12000, 12500, 25, 500, {"2.500", "5.000", "7.500", "10.000"}},
        {60000,
         65000,
         65,
         1000,
         {"5.000", "10.000", "15.000", "20.000", "25.000", "30.000", "35.000", "40.000", "45.000", "50.000", "55.000", "60.000"}},
        {101325, 105000, 105, 1000, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pmax);
        auto typ = MitDruck(f.pmax);
        TRecordingDC dc(TSize(1024, 768));
        Malen(dc, *typ);
        EXPECT_EQ(Maler.DruckOben, f.oben);
        EXPECT_EQ(Maler.DruckStriche, f.striche);
        EXPECT_EQ(Maler.DruckTeilung, f.teilung);
        // Every tick on both diagrams, the last at the top edge, every fifth long.
        const std::vector<int> y = Druckstriche(dc);
        ASSERT_EQ(y.size(), static_cast<size_t>(f.striche));
        EXPECT_EQ(y.back(), Maler.Diagramm1.top);
        // The lowest tick lies one step above the bottom edge, since the zero line has no tick of
        // its own.
        EXPECT_EQ(y.front(), Maler.Diagramm1.bottom - (Maler.Diagramm1.bottom - Maler.Diagramm1.top) / f.striche);
        for (const std::string& z : f.zahlen) EXPECT_TRUE(HatText(dc, z)) << z;
        EXPECT_FALSE(HatText(dc, Gruppiert(f.oben))) << "the top stays unnumbered";
        // An empty list stands for the long scale to 105000. It would have twenty numbers, so only
        // the highest, 100.000, is looked up.
        if (f.zahlen.empty()) {
            EXPECT_TRUE(HatText(dc, "100.000"));
        }
    }
}

TEST_F(GlaserBlatt, TheSdScaleDividesTheTotalIntoAtMostTwentySixSteps)
{
    // The count is the total divided by the step and cut to a whole number: 0.35 / 0.02 = 17.5
    // gives 17, and 12.5 / 1 gives 12. `ohne` holds steps that must stay unnumbered, among them
    // 12, which is even but the last tick.
    const struct
    {
        double sd; // [m]
        int anzahl;
        double teilung; // [m]
        std::vector<std::string> zahlen, ohne;
    } faelle[] = {
        {0.35, 17, 0.02, {"0,00", "0,06", "0,12", "0,18", "0,24", "0,30"}, {"0,02", "0,32"}},
        {12.5, 12, 1, {"   0", "   2", "   4", "   6", "   8", "  10"}, {"   1", "  12"}},
        {10, 25, 0.4, {}, {}},
        {100, 10, 10, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sd);
        auto typ = MitDruck(2000, f.sd);
        TRecordingDC dc(TSize(1024, 768));
        Malen(dc, *typ);
        EXPECT_EQ(Maler.AnzahlTeilstriche, f.anzahl);
        EXPECT_NEAR(Maler.Teilung, f.teilung, 1e-12);
        // One more than the number of steps, because the tick at 0 is stored as well.
        ASSERT_EQ(Maler.Teilstriche1.size(), static_cast<size_t>(f.anzahl) + 1);
        // The width stands for the whole s_d; the last tick may fall short of the right edge.
        EXPECT_LE(Maler.Teilstriche1.back(), Maler.Diagramm1.right);
        const std::vector<std::string> inhalte = Textinhalte(dc);
        // Twice, because the winter and the summer diagram each carry the scale.
        for (const std::string& z : f.zahlen) EXPECT_EQ(std::count(inhalte.begin(), inhalte.end(), z), 2) << z;
        for (const std::string& z : f.ohne) EXPECT_FALSE(HatText(dc, z)) << z;
    }
}

TEST_F(GlaserBlatt, WithoutAPositiveSdTheSheetKeepsItsFrameAndEmptyDiagrams)
{
    // NaN is listed because it fails every comparison: a check for "less than or equal to 0" alone
    // would let it through. Infinity passes a check for "greater than 0" in the same way.
    for (double sd : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(sd);
        auto typ = MitDruck(2000);
        // Only the total is overwritten; the layers keep their own positive s_d, so the sheet has
        // to judge by SdGesamt.
        Bereich0(*typ).SdGesamt = sd;
        TRecordingDC dc(TSize(1024, 768));
        Malen(dc, *typ);
        EXPECT_EQ(Maler.AnzahlTeilstriche, 0);
        EXPECT_TRUE(Maler.Grenzen1.empty());
        EXPECT_TRUE(Druckstriche(dc).empty());
        EXPECT_TRUE(HatText(dc, " Winter "));
        EXPECT_TRUE(HatText(dc, " Sommer "));
        EXPECT_FALSE(HatText(dc, "1")) << "no layer numbers";
        for (const gdi::TRecord& l : Linien(dc))
            EXPECT_FALSE(l.State.Pen == TPen(TColor::LtRed, 2) && l.Prim.Points[1].y - l.Prim.Points[0].y == 30)
                << "no marks";
    }
}

// Case 3: one plane at the boundary of layer 2 of three; the figures as the proof leaves them.
std::unique_ptr<TRBauteil> EineEbene()
{
    // Each layer has an s_d of 0.5. Seen from the boundary of layer 2, 1.0 lies inside and 0.5
    // outside, in the same ratio as the resistances 1.5 and 0.75 below.
    auto typ = Bauteiltyp({20, 150, 10}, 0.5);
    typ->Klima.DauerTau = 1440;
    typ->Klima.DauerVerdunstung = 2160;
    TEinfachBauteil& eb = Bereich0(*typ);
    TTaupunkt& tp = eb.Taupunkt;
    tp.Fall = 3;
    tp.Anfang[0] = tp.Ende[0] = 2;
    tp.Art[0] = 1;
    tp.ZInnenT[0] = 1.5;
    tp.ZAussenT[0] = 0.75;
    tp.ZInnenV[0] = 1.5;
    tp.ZAussenV[0] = 0.75;
    // Stored in kilograms but shown in grams: 0.0002468 appears as 0,247.
    tp.gInnenT[0] = 0.0002468;
    tp.gAussenT[0] = 0.0001234;
    // A negative flux; the sheet shows its size without the sign, 0,300.
    tp.gInnenV[0] = -0.0003;
    tp.gAussenV[0] = 0.0004;
    // Agrees with the fluxes and hours above: (0.0002468 - 0.0001234) * 1440 is about 0.178, and
    // (0.0003 + 0.0004) * 2160 is 1.512.
    eb.Diffusion.Tauwassermenge = 0.178;
    eb.Diffusion.Verdunstungsmenge = 1.512;
    // In the arrays of the layers and surfaces, index 0 is the thaw period and index 1 the
    // evaporation period.
    eb.Schichten[0].Dampfdruck[0] = 1168;
    eb.Schichten[0].Dampfdruck[1] = 1200;
    eb.Schichten[2].Saettigungsdampfdruck[0] = 312;
    eb.Schichten[2].Saettigungsdampfdruck[1] = 1700;
    eb.Schichten[2].Tauebene[0] = 1;
    // Puts the plane exactly on the boundary of layer 2, which has 0.5 of s_d outside it.
    eb.Schichten[2].SdTauebene = eb.Schichten[2].SdAussen;
    eb.Schichten[0].Saettigungsdampfdruck[0] = 2000;
    eb.Aussenoberflaeche.Dampfdruck[0] = 208;
    eb.Aussenoberflaeche.Dampfdruck[1] = 1200;
    return typ;
}

// Case 4: planes at layers 1 and 3 of four.
std::unique_ptr<TRBauteil> ZweiEbenen(int zusatz)
{
    auto typ = Bauteiltyp({20, 100, 100, 10}, 0.5);
    TEinfachBauteil& eb = Bereich0(*typ);
    TTaupunkt& tp = eb.Taupunkt;
    tp.Fall = 4;
    tp.Anfang[0] = tp.Ende[0] = 1;
    tp.Anfang[1] = tp.Ende[1] = 3;
    tp.Art[0] = tp.Art[1] = 1;
    // The resistances follow the layers of 0.5 at 1.5 per metre of s_d: one layer inside the first
    // plane gives 0.75, three inside the second give 2.25. The difference, 1.5, is ZZwischen.
    tp.ZInnenT[0] = 0.75, tp.ZInnenT[1] = 2.25;
    tp.ZAussenT[0] = 2.25, tp.ZAussenT[1] = 0.75;
    tp.ZInnenV[0] = 0.75, tp.ZInnenV[1] = 2.25;
    tp.ZAussenV[0] = 2.25, tp.ZAussenV[1] = 0.75;
    tp.ZZwischen = 1.5;
    tp.gInnenT[0] = 0.0005, tp.gAussenT[0] = 0.0002, tp.gInnenT[1] = 0.0002, tp.gAussenT[1] = 0.0001;
    // gAussenV[0] and gInnenV[1] are not set here. They belong to the fluxes between a plane and
    // its far side, which the test expects the sheet to work out from the pressures.
    tp.gInnenV[0] = -0.0004, tp.gAussenV[1] = 0.0006;
    // The plane that `zusatz` names gets 0 hours for its outward flux; with 0 both planes keep
    // theirs.
    tp.DauerInnen[0] = 1000, tp.DauerInnen[1] = 300, tp.DauerAussen[0] = zusatz == 1 ? 0 : 400,
    tp.DauerAussen[1] = zusatz == 2 ? 0 : 1500;
    // Fits the thaw fluxes over 1440 hours: (0.0005 - 0.0002) * 1440 = 0.432 and (0.0002 - 0.0001)
    // * 1440 = 0.144.
    tp.TauwasserEbene[0] = 0.432, tp.TauwasserEbene[1] = 0.144;
    tp.ZuerstTrocken = static_cast<int16_t>(zusatz);
    eb.Diffusion.Verdunstungsmenge = 2.5;
    eb.Schichten[0].Dampfdruck[1] = 1200;
    for (int j : {1, 3}) {
        eb.Schichten[j].Saettigungsdampfdruck[0] = 500.0 * j;
        // 1501 and 1503 differ so that a result shows which plane's pressure went into it.
        eb.Schichten[j].Saettigungsdampfdruck[1] = 1500.0 + j;
        eb.Schichten[j].Tauebene[0] = 1;
        eb.Schichten[j].SdTauebene = eb.Schichten[j].SdAussen;
    }
    eb.Aussenoberflaeche.Dampfdruck[1] = 1100;
    return typ;
}

// Case 5: a zone from layer 1 to layer 3 whose middle lies inside layer 2.
std::unique_ptr<TRBauteil> EinBereich()
{
    auto typ = Bauteiltyp({20, 100, 100, 10}, 0.5);
    TEinfachBauteil& eb = Bereich0(*typ);
    TTaupunkt& tp = eb.Taupunkt;
    tp.Fall = 5;
    tp.Anfang[0] = 1;
    tp.Ende[0] = 3;
    tp.Art[0] = 2;
    tp.pSattV[0] = 1600;
    eb.Schichten[1].Tauebene[0] = 1;
    eb.Schichten[1].SdTauebene = 1.25; // between layer 2's boundary (1.0) and layer 1's (1.5)
    eb.Schichten[2].Tauebene[0] = -1;
    // Gives 20, 18, 16 and 14 degrees from the inside out, so a temperature taken between two
    // boundaries can be told from either of them.
    for (int j = 0; j < 4; ++j) eb.Schichten[j].Temperatur[1] = 20.0 - 2 * j;
    eb.Diffusion.Tauwassermenge = 0.25;
    return typ;
}

TEST_F(GlaserBlatt, TheCaseLineStandsAloneWhereNoFormulasFollow)
{
    const struct
    {
        int fall;
        const char* zeile;
    } faelle[] = {
        {1, "  Formelausgabe nicht m\xF6glich, da Tauwasser in Verdunstungsperiode anf\xE4llt "},
        {2, "  Kein Tauwasserausfall "},
        {6, "  Formelausgabe nicht m\xF6glich, da mehr als zwei Taupunkte auftreten "},
        {7, "  Formelausgabe nicht m\xF6glich, da Tauwasser in einem Taupunkt und zus\xE4tzlich in einem Bereich "
            "auftritt "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        auto typ = MitDruck(2000);
        Bereich0(*typ).Taupunkt.Fall = static_cast<int16_t>(f.fall);
        TRecordingDC dc(TSize(1024, 768));
        // The formulas are asked for here, so a height of 0 shows that the case alone rules them
        // out.
        Malen(dc, *typ, 1);
        EXPECT_EQ(Maler.FormelHoehe, 0);
        const gdi::TTextRun* zeile = Text(dc, f.zeile);
        ASSERT_NE(zeile, nullptr);
        EXPECT_EQ(zeile->DrawTextRect, TRect(20, 738, 972, 768)) << "at the bottom, 30 high";
        // In the formula lines the m is a text of its own; in the result row it is the end of a
        // longer text, which HatText does not match.
        EXPECT_FALSE(HatText(dc, "m")) << "no amount lines";
    }
}

TEST_F(GlaserBlatt, TheFormulaBoxesOfOnePlaneShowTheFiguresInTheirFormats)
{
    auto typ = EineEbene();
    TRecordingDC dc(TSize(1024, 768));
    Malen(dc, *typ, 1);
    EXPECT_EQ(Maler.FormelHoehe, 200);
    EXPECT_TRUE(HatText(dc, "  Tauwasserausfall in einem Taupunkt "));
    // Pressures "%4.0lf", resistances "%4.2lf" times 10 to the 6 (raised), fluxes [g/(m2 h)]
    // and amounts "%4.3lf", hours "%3.0lf".
    for (const char* t : {"1.168", " 312", " 208",  "1.700",  "1.200",  "1,50",  "0,75",      "\xB7" "10", "0,247", "0,123",
                          "1.440", "2.160", "0,178", "0,300", "0,400", "1,512", " kg/m\xB2", "\xB7" " ( g", "- g",   "+ g"})
        EXPECT_TRUE(HatText(dc, t)) << t;
    const gdi::TTextRun* zehn = Text(dc, "\xB7" "10");
    const gdi::TTextRun* sechs = Text(dc, "6");
    ASSERT_NE(zehn, nullptr);
    ASSERT_NE(sechs, nullptr);
    // Device y grows downwards, so the smaller value is the higher text.
    EXPECT_LT(sechs->Reference.y, zehn->Reference.y) << "the exponent is raised";
    // FormelTexte holds the formatted figures and FormelWerte the plain numbers. Each has its own
    // numbering, and these lines pin some of the slots.
    EXPECT_EQ(Maler.FormelTexte[0], "1.440");
    EXPECT_EQ(Maler.FormelTexte[13], "0,300");
    EXPECT_EQ(Maler.FormelWerte[4], 312);
    EXPECT_EQ(Maler.FormelWerte[10], 1.5);
}

TEST_F(GlaserBlatt, TwoPlanesReserveThreeHundredAndAddTheFluxesTheirZusatzNames)
{
    for (int zusatz : {0, 1, 2}) {
        SCOPED_TRACE(zusatz);
        auto typ = ZweiEbenen(zusatz);
        TRecordingDC dc(TSize(1024, 768));
        Malen(dc, *typ, 1);
        EXPECT_EQ(Maler.FormelHoehe, 300);
        // Both planes are marked.
        int marken = 0;
        // Two in all: the planes are marked in one diagram and not repeated in the other.
        for (const gdi::TRecord& l : Linien(dc))
            if (l.State.Pen.GetColor() == TColor::LtRed && l.Prim.Points[1].y - l.Prim.Points[0].y == 30) ++marken;
        EXPECT_EQ(marken, 2);
        EXPECT_TRUE(HatText(dc, "W,T1"));
        EXPECT_TRUE(HatText(dc, "W,T2"));
        EXPECT_TRUE(HatText(dc, "1,50")) << "the resistance between the planes";
        EXPECT_EQ(HatText(dc, "zus"), zusatz != 0);
        const TEinfachBauteil& eb = Bereich0(*typ);
        if (zusatz == 1) {
            // The second plane's inner resistance carries the additional flux.
            const double g = (1503.0 - 1200.0) / 2.25 * 0.001;
            EXPECT_EQ(Maler.FormelTexte[15], QVR_format("%4.3lf", g));
            EXPECT_EQ(Maler.FormelWerte[20], eb.Taupunkt.ZInnenV[1]);
            // The hours of the second plane's inward flux, DauerInnen[1].
            EXPECT_TRUE(HatText(dc, "300"));
        }
        if (zusatz == 2) {
            // Here the first plane dries outwards through all the layers beyond it: (1501 - 1100)
            // / 2.25 * 0.001 gives 0,178. The 400 below is its DauerAussen[0].
            EXPECT_EQ(Maler.FormelTexte[17], QVR_format("%4.3lf", (1501.0 - 1100.0) / 2.25 * 0.001));
            EXPECT_TRUE(HatText(dc, "400"));
        }
        EXPECT_EQ(Maler.FormelTexte[5], "0,432");
        EXPECT_EQ(Maler.FormelTexte[6], "0,144");
    }
}

TEST_F(GlaserBlatt, AZoneGivesOneMarkAndOneExtraPointAtItsMiddle)
{
    auto typ = EinBereich();
    TEinfachBauteil& eb = Bereich0(*typ);
    TRecordingDC dc(TSize(1024, 768));
    Malen(dc, *typ, 1);
    EXPECT_EQ(Maler.FormelHoehe, 200);
    EXPECT_EQ(Maler.Extrapunkte, 1);
    // Four layer boundaries, the outer surface and the extra point. From the inside out the s_d
    // values are 2.0, 1.5, 1.25, 1.0, 0.5 and 0, which puts the extra point at index 2.
    ASSERT_EQ(Maler.Verdunstungskurve.size(), 4u + 1 + 1);
    // The extra point: the saturation pressure at the middle, its temperature halfway
    // between the boundaries of layers 2 (s_d 1.0, 16 °C) and 1 (s_d 1.5, 18 °C).
    EXPECT_EQ(Maler.Verdunstungskurve[2].second, 1.25);
    // At 17 degrees this is about 1938 Pa; the pressure comes from the temperature in between, not
    // from the mean of two pressures.
    EXPECT_NEAR(Maler.Verdunstungskurve[2].first, 288.68 * std::pow(1.098 + 17.0 / 100, 8.02), 0.5); // [Pa]
    // s_d counts from the outside while x runs from the inside, so the mark lies 2.0 - 1.25 = 0.75
    // m to the right of the left edge.
    EXPECT_EQ(Maler.LetzteMarke.x, static_cast<int>(Maler.Diagramm1.left + (2.0 - 1.25) * Maler.MassstabX));
    EXPECT_EQ(Maler.LetzteMarke.y, Maler.Diagramm1.top + 2 * Maler.EinheitY);
    int schaefte = 0;
    for (const gdi::TRecord& l : Linien(dc))
        if (l.State.Pen == TPen(TColor::LtRed, 2) && l.Prim.Points[1].y - l.Prim.Points[0].y == 30) ++schaefte;
    EXPECT_EQ(schaefte, 1) << "one mark for the zone";
    EXPECT_TRUE(HatText(dc, " + 0,5 \xB7"));
    EXPECT_TRUE(HatText(dc, "0,5 \xB7 "));
    EXPECT_TRUE(HatText(dc, "1.600"));
    // A figure too long for an eight-character slot is shown whole.
    eb.Diffusion.Tauwassermenge = 12345.678;
    // A new device, because the first still holds the texts of the earlier painting.
    TRecordingDC dc2(TSize(1024, 768));
    Malen(dc2, *typ, 1);
    EXPECT_TRUE(HatText(dc2, "12.345,678"));
}

TEST_F(GlaserBlatt, CondensateInTheEvaporationPeriodMovesTheAmountsUp)
{
    const int h = Zeilenhoehe();
    // The top of the result row, 12 % of the sheet's height above its bottom: 768 - 90.36 cut to
    // 677.
    const int Yr = static_cast<int>(768 - 0.12 * (768 - 15));
    for (int flag : {0, 1}) {
        for (int beruecksichtigt : {0, 1}) {
            SCOPED_TRACE(flag * 10 + beruecksichtigt);
            auto typ = EineEbene();
            Bereich0(*typ).TauwasserInVerdunstung = static_cast<int16_t>(flag);
            typ->TauwasserInVerdunstungBeruecksichtigen = static_cast<int16_t>(beruecksichtigt);
            TRecordingDC dc(TSize(1024, 768));
            Malen(dc, *typ);
            const gdi::TTextRun* menge = Text(dc, " Tauwassermenge m");
            ASSERT_NE(menge, nullptr);
            // Without the flag the line is centred in the row, 45 below its top less half a line.
            // With it the amounts move to one line below the top and leave room for the notice.
            EXPECT_EQ(menge->Reference, TPoint(30, flag ? Yr + h : Yr + (768 - Yr) / 2 - h / 2));
            // 496 is the middle of the sheet, (20 + 972) / 2; both amounts stand on the same line.
            EXPECT_EQ(Text(dc, " Verdunstungsmenge m")->Reference, TPoint(496 + 10, menge->Reference.y));
            const gdi::TTextRun* z1 = Text(dc, " Tauwasserausfall: Rechnerisch nicht ber\xFC"
                                               "cksichtigt ! ");
            const gdi::TTextRun* z2 = Text(dc, " (nach DIN 4108-3, A.6.3.1)");
            const gdi::TTextRun* z3 = Text(dc, " Tauwasserausfall: Rechnerisch ber\xFC"
                                               "cksichtigt ! ");
            const gdi::TTextRun* z4 = Text(dc, " (In Widerspruch zur DIN 4108-3, A.6.3.1)");
            // The flag decides whether a notice appears and the switch decides which one. The
            // switch alone, without such condensate, prints nothing.
            EXPECT_EQ(z1 != nullptr && z2 != nullptr, flag && !beruecksichtigt);
            EXPECT_EQ(z3 != nullptr && z4 != nullptr, flag && beruecksichtigt);
            if (z1) {
                EXPECT_EQ(z1->Reference, TPoint(506, Yr + 2 * h));
            }
            if (z4) {
                EXPECT_EQ(z4->Reference, TPoint(506, Yr + 3 * h));
            }
        }
    }
}

TEST_F(GlaserBlatt, TheHeadingNamesProjectOrLibraryComponentAndSection)
{
    auto typ = EineEbene();
    TRecordingDC dc(TSize(1024, 768));
    Malen(dc, *typ);
    const gdi::TTextRun* projekt = Text(dc, " Projekt: Musterhaus");
    ASSERT_NE(projekt, nullptr);
    // The heading row is 5 % of 80 % of the screen's height; its text starts two units in, its
    // blank and those a third of its font's height and half the rule off the row's left rule.
    EXPECT_EQ(projekt->DrawTextRect, TRect(20 + 2, 15, 496, 15 + 30));
    // The section index 0 is printed as 1.
    EXPECT_TRUE(HatText(dc, " Bauteil: Au\xDF"
                            "enwand,      Bereich: 1"));

    // A negative number marks a component type from the library. The heading then leaves the
    // project out, although Malen still passes its name.
    typ->Nummer = -1;
    TRecordingDC bibliothek(TSize(1024, 768));
    Malen(bibliothek, *typ);
    EXPECT_TRUE(HatText(bibliothek, " Bauteil aus Bauteildatenbank"));
    EXPECT_FALSE(HatText(bibliothek, " Projekt: Musterhaus"));
}

TEST_F(GlaserBlatt, LayerNumbersCountToTheStrongVentilationAndArePushedApart)
{
    // Layer 2 of four is the standard library's strongly ventilated air layer: two layers count.
    auto typ = Bauteiltyp({20, 40, 100, 10}, 0.5);
    TEinfachBauteil& eb = Bereich0(*typ);
    // Reset first, so that nothing of the key set by Bauteiltyp remains beside the three fields
    // that follow.
    eb.Schichten[2].Schluessel = TBaustoffSchluessel();
    eb.Schichten[2].Schluessel.Datenbank = DatenbankDIN;
    eb.Schichten[2].Schluessel.Gruppe = GruppeLuftschichten;
    eb.Schichten[2].Schluessel.Nummer = 3;
    eb.Aussenoberflaeche.Saettigungsdampfdruck[0] = 777;
    TRecordingDC dc(TSize(1024, 768));
    Malen(dc, *typ, 0, 1);
    EXPECT_EQ(Maler.AnzahlSchichten, 2);
    EXPECT_EQ(Maler.Grenzen1.size(), 3u);
    // The last counted boundary lies on the right edge, although the two counted layers hold only
    // 1.0 of the stored total of 2.0.
    EXPECT_EQ(Maler.Grenzen1[2], Maler.Diagramm1.right);
    EXPECT_FALSE(HatText(dc, "3"));
    // Reverse numbering: the outermost counted layer is 1, in both diagrams.
    const auto texte = Texte(dc);
    std::vector<int> zwei, eins;
    for (const auto& t : texte) {
        if (t.Raw == "2") zwei.push_back(t.Reference.x);
        if (t.Raw == "1") eins.push_back(t.Reference.x);
    }
    ASSERT_EQ(zwei.size(), 2u);
    ASSERT_EQ(eins.size(), 2u);
    // The first hit of each is compared: the inner layer stands on the left and now carries the 2.
    EXPECT_LT(zwei[0], eins[0]);

    // Sixty thin layers: all drawn, the crowded numbers pushed right by the previous width,
    // the last at its own centre.
    std::vector<double> dicken(60, 10.0);
    auto viele = Bauteiltyp(dicken, 0.01);
    TRecordingDC dc60(TSize(1024, 768));
    Malen(dc60, *viele);
    EXPECT_EQ(Maler.AnzahlSchichten, 60);
    EXPECT_EQ(Maler.Grenzen1.size(), 61u);
    std::vector<int> x(61, 0);
    int gefunden = 0;
    // Takes only texts that are exactly a whole number from 1 to 60. Comparing with to_string
    // drops scale figures with blanks, points or commas, and !x[k] keeps the first place found
    // instead of the repeat in the second diagram.
    for (const auto& t : Texte(dc60)) {
        const int k = std::atoi(t.Raw.c_str());
        if (k >= 1 && k <= 60 && t.Raw == std::to_string(k) && !x[k]) {
            x[k] = t.Reference.x;
            ++gefunden;
        }
    }
    EXPECT_EQ(gefunden, 60);
    // Stops before 60, because the last number stays at its own centre and need not lie to the
    // right of the pushed 59.
    for (int k = 2; k < 60; ++k) EXPECT_GT(x[k], x[k - 1]) << k;
    // The left boundary of layer 60 plus half its drawn width, 0.5 * 0.01 m times the scale.
    const double mitte = Maler.Grenzen1[59] + 0.5 * Maler.MassstabX * 0.01;
    EXPECT_EQ(x[60], static_cast<int>(mitte)) << "the last number is not pushed";
    EXPECT_GT(x[59], static_cast<int>(Maler.Grenzen1[58] + 0.5 * Maler.MassstabX * 0.01)) << "crowded ones are";
}

TEST_F(GlaserBlatt, IndexTextsReturnWhereTheNextPieceStarts)
{
    TRecordingDC dc;
    // Empty texts have no width, so only the fixed gap of 5 is added to 100.
    EXPECT_EQ(Maler.IndexMitReturn(dc, 100, 50, "", "", 1, 1), 105);
    EXPECT_TRUE(Texte(dc).empty());

    // The expected widths are measured in the two fonts the call uses, and the font is restored so
    // that the call starts from the device's own.
    dc.SelectObject(TG.Fonts[TBtTextGroessen::Formel]);
    const TSize t = dc.GetTextExtent("m");
    dc.SelectObject(TG.Fonts[TBtTextGroessen::FormelIndex]);
    const TSize i = dc.GetTextExtent("W,T");
    dc.RestoreFont();
    // The sixth argument places the index low (1) or high (0), the seventh draws (1) or only
    // measures (0). The returned x is the same for both positions.
    EXPECT_EQ(Maler.IndexMitReturn(dc, 100, 50, "m", "W,T", 1, 1), 100 + t.cx + i.cx + 5);
    EXPECT_EQ(Maler.IndexMitReturn(dc, 100, 50, "m", "W,T", 0, 1), 100 + t.cx + i.cx + 5);
    const auto texte = Texte(dc);
    ASSERT_EQ(texte.size(), 4u);
    // Each call draws the text and then its index, so entries 1 and 3 are the indices. The low one
    // starts three quarters of its height above the text's lower edge, the high one a quarter
    // above its top.
    EXPECT_EQ(texte[1].Reference, TPoint(100 + t.cx, 50 + t.cy - static_cast<int>(0.75 * i.cy)));
    EXPECT_EQ(texte[3].Reference, TPoint(100 + t.cx, 50 - static_cast<int>(0.25 * i.cy)));
    // The symbol font draws the Z of the resistances.
    EXPECT_GT(Maler.SymIndexMitReturn(dc, 0, 0, "Z", "i", 1, 0), 5);
    EXPECT_EQ(Texte(dc).size(), 4u) << "measuring draws nothing";
}

} // namespace
