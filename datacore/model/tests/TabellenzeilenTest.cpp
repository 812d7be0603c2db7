// The rows of the printed tables: the sample project's rows against the figures of the
// house worked out here, the columns that depend on kinds and measures, and values from a
// damaged file or an empty variant that must not overflow a column or divide by zero.

#include "PlatzierungTestHilfen.h"
#include "model/TNachweiswahl.h"

#include "model/TGesamtProjekt.h"
#include "model/TTabellenzeilen.h"
#include "toolbelt/QVRSprintf.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

using namespace platzierung;

namespace {

constexpr double kGrenze = 1.0e5; // threshold of the whole, grouped form in these tests

const TArtnamen& Artnamen()
{
    // The literals break after \xdf and \xfc-style escapes wherever the next letter is a hex
    // digit: "\xdfenwand" would take the e into the escape. Before the u of "Geb\xe4udetrennwand"
    // no break is needed.
    static const TArtnamen namen = {"Au\xdf" "enwand", "Abseitenwand", "Steildach", "Flachdach", "Decke",
                                    "Erdreich", "Trennwand", "Geb\xe4udetrennwand", "Au\xdf" "ent\xfcr", "Sonstige"};
    return namen;
}

// The row's columns joined by "|", as far as the expected text goes.
std::string Anfang(const TTabellenzeile& z, const std::string& erwartet)
{
    std::string s;
    for (int i = 0; i < z.Anzahl(); ++i) s += std::string(i ? "|" : "") + z[i];
    // Cutting to the expected length leaves later columns out of the comparison. A row that is too
    // short stays short, so it still fails against the expected text.
    return s.substr(0, erwartet.size());
}

// A project whose current variant the test builds.
struct Projekt {
    TGesamtProjekt g;
    // The list and AktVariante get this same pointer, so whatever a test writes through v is what
    // the formatters read from g.
    TProjekt* v = new TProjekt();
    Projekt()
    {
        v->Nummer = 0;
        g.Varianten.Add(v);
        g.AktVariante = v;
    }
};

// Returns the first entry whose name matches byte for byte, or null when there is none.
template <class Liste> auto* MitName(const Liste& liste, const char* name)
{
    for (auto* e : liste)
        if (std::strcmp(e->Name, name) == 0) return e;
    // The cast gives both return statements the same pointer type; a bare nullptr would not fit
    // the deduced return type.
    return static_cast<decltype(liste[0])>(nullptr);
}

// Thermal transmittance of a layered component [W/(m2 K)]: 1 / (Rsi + sum d / lambda + Rse).
double U(double rsi, double rse, std::initializer_list<std::pair<double, double>> schichten)
{
    double r = rsi + rse;
    for (auto [d, lambda] : schichten) r += d / lambda;
    return 1.0 / r;
}

} // namespace

TEST(Tabellenzeilen, TheSampleProjectsRowsShowTheFiguresOfTheHouse)
{
    // Without the variable there is no path to build, so the test ends here instead of passing a
    // null pointer on.
    const char* ordner = std::getenv("PROGRAM_DIR");
    ASSERT_NE(ordner, nullptr);
    // Point for thousands, comma for decimals. This has to come before the first row: the literals
    // such as "1,00 " depend on it, and the texts built with QVR_format follow the same setting.
    SetSPRINTFCharacters('.', ',');
    // Set up before the project is opened, so that the count at the end covers loading as well as
    // formatting.
    TScriptedMessageBoxes boxen;
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(std::filesystem::path(ordner) / "Beispielhaus.pbt"), 0);
    const TProjekt& v = *g.AktVariante;
    // Selects the entry of H_T_ohneWB that the loss share in column 12 is measured against.
    const int c = v.GueltigerVerfahrensindex();

    // The house: walls of 36 m x 5.5 m, ceiling and slab of 80 m2 each; windows and the door
    // in the walls. Gypsum plaster 15, sand-lime brick 175, EPS 035 160, lime plaster 10 [mm].
    const double huelle = 36.0 * 5.5 + 2 * 80.0; // [m2]
    // Sums to 4.5 + 4.2 + 5.25 + 2.5 + 1.6 + 12 = 30.05 m2.
    const double fenster = 2.0 * 2.25 + 2 * 1.5 * 1.4 + 3 * 1.25 * 1.4 + 2 * 1.0 * 1.25 + 2 * 0.8 * 1.0 +
                           2 * (2 * 1.25 * 1.4 + 2 * 1.0 * 1.25); // [m2]
    // The resistances add up to 0.17 + 0.021 + 0.177 + 4.571 + 0.010 = 4.950 m2 K/W, so U is about
    // 0.202 W/(m2 K). The insulation supplies nearly all of it.
    const double uWand = U(0.13, 0.04, {{0.015, 0.70}, {0.175, 0.99}, {0.16, 0.035}, {0.01, 1.0}});
    // The gross south wall of 55 m2 less 13.95 m2 of windows leaves 41.05 m2.
    const double wandSued = 10.0 * 5.5 - (2.0 * 2.25 + 2 * 1.5 * 1.4 + 3 * 1.25 * 1.4); // [m2]
    // All outer walls together: 198 - 30.05 of windows - 2.31 of door = 165.64 m2.
    const double waende = 36.0 * 5.5 - fenster - 1.1 * 2.1;                            // [m2]

    const TPBauteil* p = MitName(v.PBauteile, "Wand S\xfc" "d");
    ASSERT_NE(p, nullptr);
    // Columns 0 to 12. The same row object serves the later calls too, so each check below must
    // follow the formatter call it belongs to.
    TTabellenzeile z(13);
    ASSERT_TRUE(FormatBauteilDaten(&g, TTypNummer(BauteilartAussenwand, p->Nummer), Artnamen(), z, kGrenze));
    EXPECT_STREQ(z[0], " AW ");
    EXPECT_STREQ(z[1], "  Au\xdf" "enwand");
    EXPECT_STREQ(z[2], " Wand S\xfc" "d");
    EXPECT_STREQ(z[3], "  Au\xdf" "enluft");
    // Taking both surface resistances off 1 / U leaves the layers alone: 4.95 - 0.17 = 4.78.
    EXPECT_EQ(z[5], QVR_format("%3.2lf ", 1.0 / uWand - 0.13 - 0.04)); // the layers' resistance
    EXPECT_EQ(z[7], QVR_format("%4.3lf ", uWand));
    EXPECT_STREQ(z[8], "1,00 ");
    EXPECT_EQ(z[9], QVR_format("%3.2lf ", wandSued));
    // 41.05 of 358 m2 of envelope gives 11.5 %. The envelope counts gross areas, windows and door
    // included.
    EXPECT_EQ(z[10], QVR_format("%3.1lf ", wandSued / huelle * 100.0));
    // Area times U: 41.05 x 0.202 = 8.29 W/K.
    EXPECT_EQ(z[11], QVR_format("%3.2lf ", wandSued * uWand));
    if (v.H_T_ohneWB[c] > 0) {
        EXPECT_EQ(z[12], QVR_format("%3.1lf ", wandSued * uWand / v.H_T_ohneWB[c] * 100.0));
    } else {
        EXPECT_STREQ(z[12], " -- "); // no computed loss: no share
    }

    const TPFenster* tuer = MitName(v.PFensterListe, "Terrassent\xfcr EG");
    ASSERT_NE(tuer, nullptr);
    ASSERT_TRUE(FormatBauteilDaten(&g, TTypNummer(TTypNummer::Fenster, tuer->Nummer), Artnamen(), z, kGrenze));
    // A window has no layers, so the columns on build-up and limits hold dashes and the first
    // figure is its U-value.
    const std::string fensterzeile = " F | Fenster| Terrassent\xfcr EG| -- | --  | --  | --  |1,300 ";
    EXPECT_EQ(Anfang(z, fensterzeile), fensterzeile);
    EXPECT_STREQ(z[9], "4,50 ");
    EXPECT_EQ(z[10], QVR_format("%3.1lf ", 4.5 / huelle * 100.0));

    const TFassade* sued = v.FassadeMitNummer(0);
    TTabellenzeile fz(16);
    ASSERT_TRUE(FormatFassadenDaten(&g, *sued, fz, kGrenze));
    // A facade counts with its gross area: 55 of 358 m2 is 15.4 %.
    const std::string fassadenzeile = " Fassade| S\xfc" "dfassade| S\xfc" "d|55,00 |15,4 |";
    EXPECT_EQ(Anfang(fz, fassadenzeile), fassadenzeile);
    // Mean U weighted by area. The 13.95 m2 that are not wall are windows at 1.3, so (41.05 x
    // 0.202 + 13.95 x 1.3) / 55 gives about 0.481.
    EXPECT_EQ(fz[5], QVR_format("%4.3lf ", (wandSued * uWand + (55.0 - wandSued) * 1.3) / 55.0));

    // Facades 4 and 5 are the horizontal surfaces, the ceiling below the Dachraum and the slab.
    // Their heading rows name the boundary in column 1 and leave the component figures dashed.
    const TFassade* dachraum = v.FassadeMitNummer(4);
    ASSERT_TRUE(FormatBauteilTabFassadenDaten(&g, *dachraum, z, kGrenze));
    const std::string kopfzeile =
        " | H\xfcllfl\xe4" "che zu unbeheiztem Raum| Dachraum| -- | --  | --  | --  | --  | --  |80,00 ";
    EXPECT_EQ(Anfang(z, kopfzeile), kopfzeile);
    const TFassade* erdreich = v.FassadeMitNummer(5);
    ASSERT_TRUE(FormatBauteilTabFassadenDaten(&g, *erdreich, z, kGrenze));
    EXPECT_STREQ(z[1], " Bodenplatte auf Erdreich");

    ASSERT_TRUE(FormatBauteilTabReferenzDaten(&g, *MitName(v.RBauteile, "Au\xdf" "enwand KS mit WDVS"), z, kGrenze));
    EXPECT_STREQ(z[1], " Bauteilaufbau");
    // A type's row sums over its placements: the 165.64 m2 of all outer walls, not the 41.05 m2 of
    // the south wall. These rows also put a space in front of each number.
    EXPECT_EQ(z[9], QVR_format(" %3.2lf ", waende));
    EXPECT_EQ(z[10], QVR_format(" %3.1lf ", waende / huelle * 100.0));
    EXPECT_EQ(z[11], QVR_format(" %3.0lf ", waende * uWand));
    ASSERT_TRUE(FormatFensterTabReferenzDaten(&g, *v.RFensterListe[0], z, kGrenze));
    // The first window type is expected to carry the whole 30.05 m2, which is 8.4 % of the
    // envelope.
    EXPECT_EQ(z[9], QVR_format(" %3.2lf ", fenster));
    EXPECT_EQ(z[10], QVR_format(" %3.1lf ", fenster / huelle * 100.0));
    EXPECT_EQ(boxen.Anzahl(), 0u);
}

// Column 0 carries the short code and column 3 the boundary. For a ceiling both depend on
// Deckenart as well; for a ventilated outer wall only the boundary text changes.
TEST(Tabellenzeilen, TheKindColumnsFollowKindAndSubKind)
{
    const struct {
        int16_t art, deckenart;
        bool hinterlueftet;
        const char* kuerzel;
        const char* grenze;
    } faelle[] = {
        {BauteilartAussenwand, 0, false, " AW ", "  Au\xdf" "enluft"},
        {BauteilartAussenwand, 0, true, " AW ", "  Au\xdf" "enluft (Hinterl\xfc" "ftet)"},
        {BauteilartFlachdach, 0, false, " D ", "  Au\xdf" "enluft nach oben"},
        {BauteilartDecke, DeckeNachUntenAussenluft, false, " DL ", "  Au\xdf" "enluft nach unten"},
        {BauteilartDecke, DeckeNachUntenUnbeheizt, false, " G ", "  niedrig/unbeheizter Raum"},
        {BauteilartDecke, 7, false, "", ""},
        {BauteilartGebaeudetrennwand, 0, false, " AB ", "  Nachbargeb\xe4ude"},
        {12, 0, false, "", ""},
    };
    // Sub-kind 7 and kind 12, which lies past the ten names in Artnamen, leave both columns empty,
    // yet the call still returns true.
    for (const auto& fall : faelle) {
        // A new project per case, so each variant holds just the one placement under test.
        Projekt pr;
        TFassade& f = Fassade(*pr.v, "Nord", 7);
        TRBauteil& t = Typ(*pr.v, "Typ", fall.art);
        t.Deckenart = fall.deckenart;
        t.Hinterlueftet = fall.hinterlueftet;
        TPBauteil& p = Bauteil(*pr.v, t, f, 10.0);
        TTabellenzeile z(13);
        ASSERT_TRUE(FormatBauteilDaten(&pr.g, TTypNummer(fall.art, p.Nummer), Artnamen(), z, kGrenze));
        EXPECT_STREQ(z[0], fall.kuerzel) << fall.art << "/" << fall.deckenart;
        EXPECT_STREQ(z[3], fall.grenze) << fall.art << "/" << fall.deckenart;
    }
}

// Column 6 holds the limit and column 7 the U-value. For a window, both depend on which measures
// are flagged in its type.
TEST(Tabellenzeilen, AChangedExistingBuildingShowsTheLimitsOfTheMeasures)
{
    Projekt pr;
    TProjekt& v = *pr.v;
    v.Bestandsgebaeude = 1;
    v.BestandMassnahme = 0;
    v.AVePruefung = 0;
    TFassade& f = Fassade(v, "Nord", 7);
    TRBauteil& t = Typ(v, "Wand");
    TPBauteil& p = Bauteil(v, t, f, 10.0);
    TRFenster& r = Fenstertyp(v, "Fenster", 1.4);
    TPFenster& w = Fenster(v, r, f, 1.0);
    SetSPRINTFCharacters('.', ',');
    // Serves only as extra information in the failure messages below.
    const int nachweis = WelcherNachweisEnEV(v);

    TTabellenzeile z(13);
    t.UMax = 0.24;
    // With the flag set, the hardship text takes the place of the limit 0.24, although UMax stays
    // set.
    t.AnforderungAlsErfuellt = 1;
    ASSERT_TRUE(FormatBauteilDaten(&pr.g, TTypNummer(BauteilartAussenwand, p.Nummer), Artnamen(), z, kGrenze));
    EXPECT_STREQ(z[6], " H\xe4rtefall: \xa7\xa7" "16,17 ");
    ASSERT_TRUE(FormatRBauteilDaten(&pr.g, p, Artnamen(), z, kGrenze));
    EXPECT_STREQ(z[6], "0,24 "); // this row never shows the hardship text
    t.AnforderungAlsErfuellt = 0;
    ASSERT_TRUE(FormatBauteilDaten(&pr.g, TTypNummer(BauteilartAussenwand, p.Nummer), Artnamen(), z, kGrenze));
    EXPECT_STREQ(z[6], "0,24 ");

    // Measures a, b (window replaced or added) and c (new glazing).
    const struct {
        uint8_t a, b, c;
        const char* umax;
        const char* u;
    } faelle[] = {
        {1, 0, 0, "1,30 ", "1,400 "},
        {0, 1, 0, "1,30 ", "1,400 "},
        {0, 0, 1, "1,10*", "1,000*"},
        {1, 0, 1, "1,30/1,10*", "1,40/1,00*"},
    };
    // The window type is shared by all cases, so each pass sets all three flags anew; otherwise a
    // measure from the previous case would still count.
    for (const auto& fall : faelle) {
        r.Massnahmen[0] = fall.a;
        r.Massnahmen[1] = fall.b;
        r.Massnahmen[2] = fall.c;
        r.U_wMax = 1.3;
        r.U_gMax = 1.1;
        r.U_gMassnahme = 1.0;
        ASSERT_TRUE(FormatBauteilDaten(&pr.g, TTypNummer(TTypNummer::Fenster, w.Nummer), Artnamen(), z, kGrenze));
        EXPECT_STREQ(z[6], fall.umax) << int(fall.a) << int(fall.b) << int(fall.c) << " proof kind " << nachweis;
        EXPECT_STREQ(z[7], fall.u) << int(fall.a) << int(fall.b) << int(fall.c);
    }
}

TEST(Tabellenzeilen, NoValueOverflowsAColumnAndAShareOfNothingIsNoShare)
{
    SetSPRINTFCharacters('.', ',');
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Below kGrenze a value keeps two decimals, so 99999.994 reads 99.999,99. From kGrenze on it
    // is shown whole, 100000 as 100.000. Magnitudes far beyond that switch to an exponent, and NaN
    // and the infinities become dashes.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {12.345, "12,35 "},          {-5.0, "-5,00 "},           {1234.5, "1.234,50 "},
        {99999.994, "99.999,99 "},   {kGrenze, "100.000 "},       {1.0e300, "1E+300 "},
        {123456789.5, "123.456.790 "},
        {-1.0e300, "-1E+300 "},      {DBL_MAX, "1,798E+308 "},    {-DBL_MAX, "-1,798E+308 "},
        {nan, " -- "},               {inf, " -- "},               {-inf, " -- "},
    };
    for (const auto& fall : faelle) {
        Projekt pr;
        TFassade& f = Fassade(*pr.v, "Nord", 7);
        f.FlaecheGesamt = fall.wert;
        std::memset(f.Name, 'x', sizeof f.Name); // a name without its terminator
        TTabellenzeile z(16);
        ASSERT_TRUE(FormatFassadenDaten(&pr.g, f, z, kGrenze));
        EXPECT_STREQ(z[3], fall.text) << fall.wert;
        // The copy stops at the field's 30 characters, so the missing terminator does not carry it
        // into the neighbouring members.
        EXPECT_EQ(std::string(z[1]), " " + std::string(30, 'x'));
        // A length below Breite means that the terminator lies within the column too.
        for (int i = 0; i < z.Anzahl(); ++i) EXPECT_LT(std::strlen(z[i]), TTabellenzeile::Breite);
    }

    // An empty variant: envelope, window area and losses all 0, so no share is formed.
    Projekt pr;
    TFassade& f = Fassade(*pr.v, "Nord", 7);
    TRBauteil& t = Typ(*pr.v, "Wand");
    TPBauteil& p = Bauteil(*pr.v, t, f, 0.0);
    // These totals are the divisors of the loss and gain shares. With them at 0 an unguarded
    // division would give NaN or infinity.
    for (double& e : pr.v->H_T_ohneWB) e = 0.0;
    for (double& e : pr.v->Q_S_genutzt) e = 0.0;
    BTStruct b;
    SetBTGroessen(p, b, &pr.g);
    // 0 / 0 would be NaN, which equals nothing, so comparing with 0.0 catches a missing guard as
    // well.
    EXPECT_EQ(b.Anteil[0], 0.0);
    EXPECT_EQ(b.Anteil[1], 0.0);
    FassadeStruct s;
    SetFassGroessen(f, s, &pr.g);
    for (double a : s.Anteil) EXPECT_EQ(a, 0.0);
    TTabellenzeile z(13);
    ASSERT_TRUE(FormatBauteilDaten(&pr.g, TTypNummer(BauteilartAussenwand, p.Nummer), Artnamen(), z, kGrenze));
    // The computed share is 0, but the row prints dashes, so it cannot be mistaken for a real
    // share of 0 %.
    EXPECT_STREQ(z[10], " -- ");
    EXPECT_STREQ(z[12], " -- ");
    TTabellenzeile fz(16);
    ASSERT_TRUE(FormatFassadenDaten(&pr.g, f, fz, kGrenze));
    EXPECT_STREQ(fz[4], " -- ");
    EXPECT_STREQ(fz[9], " -- "); // no opaque gains in the year

    // A row shorter than the formatter's keeps to its own columns; no current variant writes nothing.
    TTabellenzeile kurz(3);
    ASSERT_TRUE(FormatFassadenDaten(&pr.g, f, kurz, kGrenze));
    EXPECT_EQ(kurz.Anzahl(), 3);
    // Reading one past the last column yields an empty string.
    EXPECT_STREQ(kurz[3], "");
    // Only the pointer to the current variant is cleared; the variant itself still exists, so f
    // and p stay valid for the calls below.
    pr.g.AktVariante = nullptr;
    TTabellenzeile leer(16);
    EXPECT_FALSE(FormatFassadenDaten(&pr.g, f, leer, kGrenze));
    EXPECT_STREQ(leer[0], "");
    SetBTGroessen(p, b, &pr.g);
    EXPECT_EQ(b.Anteil[2], 0.0);
}

TEST(Tabellenzeilen, ASectionsShareIsItsPartOfThePlacementsAreaAndLoss)
{
    Projekt pr;
    TProjekt& v = *pr.v;
    TFassade& f = Fassade(v, "Nord", 7);
    TRBauteil& t = Typ(v, "Wand");
    TPBauteil& p = Bauteil(v, t, f, 20.0);
    auto* holz = new TEinfachBauteil();
    // In percent of the placement's area.
    holz->Flaechenanteil = 25.0;
    holz->k_Wert = 0.4;
    t.Bereiche.Add(holz);
    t.k_Wert = 0.25;
    // The section's loss is taken from this figure, scaled by area share and U ratio: 5 x 0.25 x
    // 0.4 / 0.25 = 2 W/K.
    p.H_T[0] = p.H_T[1] = 5.0; // 20 m2 at 0.25 W/(m2 K)
    v.Bauteilflaeche = 40.0;
    // No windows, so the 40 m2 of components are the whole envelope and the section's 5 m2 make
    // 12.5 %.
    v.Fensterflaeche = 0.0;
    v.H_T_ohneWB[0] = 10.0;
    // The second total stays 0 while the placement's own loss is 5, so the share must come out as
    // 0 and not as infinity.
    v.H_T_ohneWB[1] = 0.0;
    EBStruct eb;
    SetEBGroessen(*holz, &p, eb, &pr.g);
    EXPECT_DOUBLE_EQ(eb.Wert[0], 5.0);                   // a quarter of 20 m2
    EXPECT_DOUBLE_EQ(eb.Wert[1], 12.5);                  // of 40 m2
    EXPECT_DOUBLE_EQ(eb.Wert[2], 5.0 * 0.25 * 0.4 / 0.25); // 5 m2 at 0.4 W/(m2 K)
    EXPECT_DOUBLE_EQ(eb.Wert[4], 20.0);                  // of 10 W/K
    EXPECT_EQ(eb.Wert[5], 0.0);                          // a total of 0
}
