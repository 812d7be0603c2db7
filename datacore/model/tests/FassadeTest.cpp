// Placed components and facades: file forms, temperature-correction factors, orphans,
// the facade recomputation with its areas and gains, the ground factors by B' and the
// sunspace gains, checked against the formulas written out in the test.

#include "BauteilTestHilfen.h"

#include "model/TFassade.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "normtables/TMeteorologischeDaten.h"
#include "win/ScriptedMessageBoxes.h"

#include <cmath>
#include <memory>

using bauteiltest::Lesen;
using testbau::Baustoff;

namespace {


// Days per month of a year without a leap day, for turning mean powers into monthly energy.
constexpr int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The variant's own climate data: irradiance 100 x row + month + 1 [W/m2].
std::unique_ptr<TMeteorologischeDaten> Klima()
{
    // A value shows where it was read: 1506 is row 15, month index 5. The part for the month stays
    // below 100, so two rows cannot be confused.
    double strahlung[33][13];
    double temperatur[13] = {};
    for (int r = 0; r < 33; ++r)
        for (int m = 0; m < 13; ++m) strahlung[r][m] = 100.0 * r + m + 1;
    return std::make_unique<TMeteorologischeDaten>(TMeteorologischeDaten::EigeneStrahlung,
                                                   TMeteorologischeDaten::EigeneTemperatur, temperatur, strahlung);
}

// A small variant: types, placements and windows, owned here as the variant owns them.
struct TVariante {
    TRBauteilListe typen{true};
    TPBauteilListe bauteile{true};
    TPFensterListe fenster{true};
    TFassade fassade;

    // Adds a component type numbered by its position; placements find it by this number. The
    // subtype goes into both the ceiling and the ground field, so one parameter serves either
    // kind.
    TRBauteil& Typ(int16_t art, double u, int16_t unterart = 0)
    {
        auto* t = new TRBauteil();
        t->Nummer = static_cast<int16_t>(typen.GetItemsInContainer());
        t->Bauteilart = art;
        t->Deckenart = t->Erdart = unterart;
        t->k_Wert = u;
        typen.Add(t);
        return *t;
    }
    // Adds a placement and enters it in the facade. Linking needs the type's number and the type
    // already in the list, so Typ has to be called first.
    TPBauteil& Bauteil(TRBauteil& typ, double flaeche)
    {
        auto* p = new TPBauteil();
        // Placements and windows share one number range: after walls 0 and 1 the next window is 2.
        // Counting both lists keeps the numbers distinct as long as nothing is removed.
        p->Nummer = static_cast<int16_t>(bauteile.GetItemsInContainer() + fenster.GetItemsInContainer());
        p->RBauteilNummer = typ.Nummer;
        p->Verknuepfen(typen);
        p->Flaeche = p->NettoFlaeche = flaeche;
        bauteile.Add(p);
        fassade.PlatzierungListe.Add(TTypNummer(typ.Bauteilart, p->Nummer));
        return *p;
    }
    TPFenster& Fenster(TRFenster& typ, double flaeche)
    {
        auto* w = new TPFenster();
        w->Nummer = static_cast<int16_t>(bauteile.GetItemsInContainer() + fenster.GetItemsInContainer());
        // The window's type stays with the caller and is linked by pointer, without a lookup by
        // number in typen.
        w->RFenster = &typ;
        // All four areas get the same value, so a result does not depend on which of them a
        // formula uses.
        w->Flaeche = w->NettoFlaeche = w->GesamtFlaeche = w->GesamtNettoFlaeche = flaeche;
        fenster.Add(w);
        fassade.PlatzierungListe.Add(TTypNummer(TTypNummer::Fenster, w->Nummer));
        return *w;
    }
    // klima may be null while the opaque gains are switched off: areas and mean U-value do not
    // need it.
    bool Berechnen(const TMeteorologischeDaten* klima, bool opak = false, bool normal = true, bool west = false)
    {
        return fassade.GroessenBerechnenEnEV(
            bauteile, fenster, klima,
            {.NormaleInnentemperatur = normal, .OrientierungWest = west, .SolareGewinneOpakerBauteile = opak});
    }
};

TEST(PBauteil, RoundTripsByteForByteAndIsUnlinkedAfterReading)
{
    TRBauteil typ;
    TPBauteil p;
    p.Nummer = 3;
    p.RBauteil = &typ;
    image::SetField(p.Name, "Wand S\xFC" "d");
    image::SetField(p.Kurztext, "AW1");
    p.DimListe.Add(new TDimVolumen());
    p.DimListe[0]->Formel->Add(new TTextString(0, "2*3"));
    p.PlatzierungListe.Add(TTypNummer(10, 4));
    p.PlatzierungListe.Add(TTypNummer(0, 7)); // hosted entries keep their stored kinds
    p.F_x[1] = 0.6;
    p.Q_S_TWD[13] = 2.5;
    std::string bytes = Dateibild(p);
    bytes[4 + 405] = 1; // a reserved byte of another writer
    TPBauteil gelesen;
    // Set beforehand to show that reading clears the link. A placement just read needs Verknuepfen
    // before its type can be used.
    gelesen.RBauteil = &typ;
    ASSERT_EQ(Lesen(gelesen, bytes), image::Lesestatus::Gelesen);
    EXPECT_EQ(gelesen.RBauteil, nullptr);
    EXPECT_EQ(gelesen.PlatzierungListe[0], TTypNummer(0, 7));
    EXPECT_EQ(Dateibild(gelesen), bytes);
    // The cuts fall before the first byte, inside the 4 leading bytes, one byte short of the
    // 486-byte fixed part, and one byte short of the end. No bytes at all is the normal end of the
    // data, a partial record is not.
    for (size_t n : {size_t{0}, size_t{3}, size_t{4 + 485}, bytes.size() - 1}) {
        TPBauteil kurz;
        EXPECT_EQ(Lesen(kurz, bytes.substr(0, n)), n == 0 ? image::Lesestatus::Ende : image::Lesestatus::Abgeschnitten) << n;
    }
    const TPBauteil kopie(p);
    EXPECT_EQ(kopie.RBauteil, &typ); // a copy keeps its type
    // The type is shared with the original, but the dimensions are the copy's own objects, so a
    // change to one record does not reach the other.
    EXPECT_NE(kopie.DimListe[0], p.DimListe[0]);
    EXPECT_EQ(Dateibild(kopie), Dateibild(p));
    EXPECT_EQ(TPBauteil().Speicherbedarf(), 583); // 486 x 1.2 = 583.2
}

TEST(PBauteil, TemperatureCorrectionFactorsByKind)
{
    struct Fall {
        int16_t art, unterart;
        double fx0, fx1;
    } const faelle[] = {
        {0, 0, 1.0, 1.0}, {1, 0, 0.8, 0.8}, {4, 1, 1.0, 1.0}, {4, 2, 0.8, 0.8}, {4, 4, 0.5, 0.5},
        {4, 7, 0.3, 0.3}, // other ceilings keep their factors
        {5, 0, 1.0, 0.6}, {6, 0, 0.5, 0.5}, {7, 0, 0.0, 0.0}, {9, 0, 1.0, 1.0},
    };
    for (const Fall& f : faelle) {
        TRBauteil typ;
        typ.Bauteilart = f.art;
        typ.Deckenart = f.unterart;
        TPBauteil p;
        p.RBauteil = &typ;
        // 0.3 is no standard factor, so a value that F_xSetzen leaves alone, as for ceiling 7, can
        // be told from one it sets.
        p.F_x[0] = p.F_x[1] = 0.3;
        EXPECT_TRUE(p.F_xSetzen());
        EXPECT_DOUBLE_EQ(p.F_x[0], f.fx0) << f.art << "/" << f.unterart;
        EXPECT_DOUBLE_EQ(p.F_x[1], f.fx1) << f.art << "/" << f.unterart;
        // With F_xEigen set the user's factor wins: 0.7 is not replaced by the standard one.
        p.F_xEigen = 1;
        p.F_x[0] = 0.7;
        p.F_xSetzen();
        EXPECT_DOUBLE_EQ(p.F_x[0], 0.7);
    }
}

TEST(PBauteil, AnOrphanNeitherCrashesNorCounts)
{
    TVariante v;
    TRBauteil& wand = v.Typ(BauteilartAussenwand, 0.3);
    v.Bauteil(wand, 10);
    TPBauteil& waise = v.Bauteil(wand, 5);
    // No type has the number 42. The failed link leaves the placement without a type, and
    // F_xSetzen then reports false instead of choosing a factor.
    waise.RBauteilNummer = 42;
    EXPECT_FALSE(waise.Verknuepfen(v.typen));
    EXPECT_FALSE(waise.F_xSetzen());
    // Sorted inserts with an orphan in the list work; it comes first.
    TPBauteilListe liste(false);
    // The loop already inserts the orphan and the next line adds it again, so it is compared both
    // with a linked placement and with an orphan.
    for (TPBauteil* p : v.bauteile) liste.Add(p);
    liste.Add(&waise);
    EXPECT_EQ(liste[0], &waise);
    EXPECT_TRUE(v.Berechnen(nullptr));
    // Of the 15 m2 placed, 10 count, and the mean is 10 x 0.3 / 10. With the orphan in just one of
    // the two sums the mean would be off.
    EXPECT_DOUBLE_EQ(v.fassade.FlaecheGesamt, 10);
    EXPECT_DOUBLE_EQ(v.fassade.U_Mittel, 0.3);
    EXPECT_EQ(waise.InUmfassung, 0);
    EXPECT_DOUBLE_EQ(v.fassade.F_xErdberuehrteBTSetzen(&waise, true, v.bauteile), 1.0);
}

TEST(Fassade, RoundTripsByteForByteWithItsDefaults)
{
    TFassade f;
    EXPECT_STREQ(f.Name, "unbenannt");
    EXPECT_STREQ(f.Sonnenschutz2, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_STREQ(f.Wandoberflaeche, "heller Anstrich");
    EXPECT_EQ(f.Speicherbedarf(), 1875); // 1563 x 1.2 = 1875.6
    f.PlatzierungListe.Add(TTypNummer(10, 2));
    f.PlatzierungListe.Add(TTypNummer(0, 1));
    f.Kommentare.Add(new TTextString(0, "Nordseite"));
    f.Reserve1560[1] = 5;
    const std::string bytes = Dateibild(f);
    // 4 leading bytes and 1563 of fixed part; the remaining 8 + 131 bytes hold the two placement
    // entries and the comment.
    ASSERT_EQ(bytes.size(), 4u + 1563 + 8 + 131);
    TFassade gelesen;
    ASSERT_EQ(bauteiltest::Lesen(gelesen, bytes), image::Lesestatus::Gelesen);
    // Added second but read back first: the entries are sorted by kind, so (0, 1) stands before
    // (10, 2).
    EXPECT_EQ(gelesen.PlatzierungListe[0], TTypNummer(0, 1));
    EXPECT_EQ(gelesen.GetIndex(TTypNummer(10, 2)), 1);
    EXPECT_EQ(Dateibild(gelesen), bytes);
    EXPECT_EQ(Dateibild(TFassade(gelesen)), bytes); // the facade's reserved bytes are copied
    TFassade kurz;
    EXPECT_NE(bauteiltest::Lesen(kurz, bytes.substr(0, bytes.size() - 1)), image::Lesestatus::Gelesen);
}

TEST(Fassade, IrradianceByOrientationAndTilt)
{
    const auto klima = Klima();
    // Each orientation has four rows by tilt: orientation 3 starts at row 12, which still holds at
    // 37.5 degrees, and ends with row 15 for the vertical. A tilt of 15 degrees and orientation 8
    // lead to row 32, orientation -2 counts as 0, and 9 has no irradiance.
    struct Fall {
        int16_t orientierung;
        double neigung;
        int zeile; // -1: none
    } const faelle[] = {
        {3, 15, 32}, {3, 37.5, 12}, {3, 37.6, 13}, {3, 75, 14}, {3, 90, 15},
        {8, 90, 32}, {7, 60, 30},   {-2, 90, 3},   {9, 90, -1},
    };
    for (const Fall& f : faelle) {
        TFassade fassade;
        fassade.Orientierung = f.orientierung;
        fassade.Neigung = f.neigung;
        // Month index 5 adds 6 to the row's hundreds, so row 13 has to give 1306.
        EXPECT_DOUBLE_EQ(fassade.I_S(klima.get(), 5), f.zeile < 0 ? 0.0 : 100.0 * f.zeile + 6)
            << f.orientierung << " " << f.neigung;
    }
    TFassade ohne;
    EXPECT_TRUE(std::isnan(ohne.I_S(nullptr, 0))); // no climate data: not available, not 0
}

TEST(Fassade, PartyWallsCountOnlyWhereTheyShouldButAlwaysEnterTheMeanU)
{
    TVariante v;
    v.fassade.Fassadentyp = FassadeNachbargebaeude;
    TRBauteil& trennwand = v.Typ(BauteilartGebaeudetrennwand, 0.5);
    TRBauteil& wand = v.Typ(BauteilartAussenwand, 0.25);
    TRFenster fensterTyp;
    v.Bauteil(trennwand, 20);
    TPBauteil& aussen = v.Bauteil(wand, 10);
    TPFenster& fenster = v.Fenster(fensterTyp, 2);
    // A window goes with the kind of its host: set into the party wall, it counts just when that
    // wall counts.
    fenster.TraegerArt = BauteilartGebaeudetrennwand;
    for (int zaehlt : {0, 1}) {
        v.fassade.TrennwandZaehlt = static_cast<int16_t>(zaehlt);
        ASSERT_TRUE(v.Berechnen(nullptr, false, true, true));
        // The sum of U x area covers all three surfaces in both rounds but is divided by the
        // counted area: 10 m2 without the party wall, 20 + 10 + 2 = 32 m2 with it.
        const double ua = 20 * 0.5 + 10 * 0.25 + 2 * fensterTyp.U_wBW; // [W/K]
        const double flaeche = zaehlt ? 32 : 10;                          // [m2]
        EXPECT_DOUBLE_EQ(v.fassade.FlaecheGesamt, flaeche) << zaehlt;
        EXPECT_DOUBLE_EQ(v.fassade.FlaecheFenster, zaehlt ? 2 : 0) << zaehlt;
        EXPECT_DOUBLE_EQ(v.fassade.U_Mittel, ua / flaeche) << zaehlt;
        EXPECT_EQ(fenster.InUmfassung, zaehlt);
        EXPECT_EQ(aussen.InUmfassung, 1);
    }
    EXPECT_EQ(v.fassade.Zaehlt, 0); // neighbour facades never count for the window share
    EXPECT_EQ(v.fassade.Orientierung, 4); // taken as west, and it stays so
}

TEST(Fassade, OpaqueGainsFromTheIrradianceOrNotAvailable)
{
    const auto klima = Klima();
    TVariante v;
    v.fassade.Orientierung = 0; // south, 90 degrees: row 3
    TRBauteil& wand = v.Typ(BauteilartAussenwand, 0.4);
    wand.DunkleOberflaeche = 1;
    TPBauteil& p = v.Bauteil(wand, 12);
    ASSERT_TRUE(v.Berechnen(klima.get(), true));
    double jahr = 0;
    for (int m = 0; m < 12; ++m) {
        const double i = 300.0 + m + 1; // [W/m2]
        // The factor 0.024 turns watts over a day into kWh (24 h / 1000). January: 0.4 x 12 x 0.04
        // = 0.192 m2, times 0.8 x 301 - 20 = 220.8 W/m2, gives 42.39 W, and over 31 days about
        // 31.54 kWh.
        const double q = 0.4 * 12 * 0.04 * (0.8 * i - 0.5 * 40) * 0.024 * kTage[m]; // [kWh]
        EXPECT_NEAR(v.fassade.Q_S_Opak[m], q, 1e-9) << m;
        jahr += q;
    }
    // Index 12 of the facade holds the year's sum, while the placement has its yearly sum at index
    // 0.
    EXPECT_NEAR(v.fassade.Q_S_Opak[12], jahr, 1e-9);
    EXPECT_NEAR(p.Q_S_Opak[0], jahr, 1e-9);

    // Without irradiance data the gains are not available, and the call says so.
    TMeteorologischeDaten ohne(TMeteorologischeDaten::EigeneStrahlung, TMeteorologischeDaten::EigeneTemperatur,
                               nullptr, nullptr);
    // Missing data gives false and NaN, so it cannot be mistaken for a gain of 0.
    EXPECT_FALSE(v.Berechnen(&ohne, true));
    EXPECT_TRUE(std::isnan(v.fassade.Q_S_Opak[12]));
    EXPECT_TRUE(std::isnan(p.Q_S_Opak[0]));
    EXPECT_DOUBLE_EQ(v.fassade.U_Mittel, 0.4); // areas are computed all the same

    // A facade without irradiation has no gains, and needs no climate data.
    v.fassade.Orientierung = TFassade::KeineStrahlung;
    // The NaN values of the call before have to give way to 0, in the facade and in the placement.
    EXPECT_TRUE(v.Berechnen(&ohne, true));
    EXPECT_DOUBLE_EQ(v.fassade.Q_S_Opak[12], 0);
    EXPECT_DOUBLE_EQ(p.Q_S_Opak[0], 0);
}

TEST(Fassade, GroundFactorsByBStrich)
{
    struct Fall {
        int16_t erdreichart, erdart;
        double perimeter; // [m] for a slab of 100 m2
        bool niedrig, normal, erhoehen, perimeterdaemmung;
        double fx;
    } const faelle[] = {
        {0, 0, 50, false, true, false, false, 0.45},   // B' 4
        {0, 0, 40, true, true, false, false, 0.5},     // B' 5
        {0, 0, 20, false, true, false, false, 0.4},    // B' 10
        {0, 0, 10, false, true, true, false, 0.25 * 1.15}, // B' 20, raised
        {2, 0, 50, false, true, false, false, 0.45},   // situation 2 without variants counts as 0
        {3, 1, 10, false, true, true, false, 0.9},     // no factor k
        {4, 2, 10, true, true, false, false, 0.6},
        {5, 3, 20, false, true, false, true, 0.5},
        {5, 3, 20, false, true, false, false, 0.65},
        {0, 0, 0, false, true, false, false, 0.25},    // perimeter 0: B' 2000 x area
        {1, 0, 50, true, false, false, false, 0.55},   // low inside temperatures
        {6, 0, 50, false, true, false, false, 1.0},    // no row: the standard factor
    };
    // B' is the area over half the perimeter, for example 100 / (50 / 2) = 4. Perimeter 0 would
    // divide by zero, so a fixed 2000 per m2 takes its place, and the slab ends up with the factor
    // for a very large B'.
    for (const Fall& f : faelle) {
        TVariante v;
        v.fassade.Fassadentyp = FassadeErdreich;
        v.fassade.Erdreichart = f.erdreichart;
        v.fassade.Perimeter = f.perimeter;
        v.fassade.F_xErhoehen = f.erhoehen;
        v.fassade.Perimeterdaemmung = f.perimeterdaemmung;
        // The flag for the low case enters through the type's U-value, 0.8 or 1.2, and is not
        // passed to the facade.
        TRBauteil& boden = v.Typ(BauteilartErdberuehrt, f.niedrig ? 0.8 : 1.2, f.erdart);
        TPBauteil& p = v.Bauteil(boden, 100);
        EXPECT_NEAR(v.fassade.F_xErdberuehrteBTSetzen(&p, f.normal, v.bauteile), f.fx, 1e-12)
            << f.erdreichart << "/" << f.erdart << " P " << f.perimeter;
    }
    TVariante v;
    v.fassade.Fassadentyp = FassadeErdreich;
    TPBauteil& wand = v.Bauteil(v.Typ(BauteilartErdberuehrt, 0.3, ErdartKellerwand), 30);
    v.Bauteil(v.Typ(BauteilartErdberuehrt, 0.3, ErdartBodenplatte), 80);
    v.fassade.Perimeter = 0;
    v.fassade.PerimeterBerechnen(v.bauteile);
    // The slab's 80 m2 alone make up B', 2000 x 80; the 30 m2 of cellar wall are summed
    // separately.
    EXPECT_DOUBLE_EQ(v.fassade.B_Strich, 160000);
    EXPECT_DOUBLE_EQ(v.fassade.FlaecheKellerwand, 30);
    EXPECT_DOUBLE_EQ(wand.UWert, 0.3);
    // The user's own factor: no perimeter computation.
    wand.F_xEigen = 1;
    wand.F_x[0] = 0.77;
    // No area and perimeter can give -1, so finding it unchanged shows that B' was not computed
    // again.
    v.fassade.B_Strich = -1;
    EXPECT_DOUBLE_EQ(v.fassade.F_xErdberuehrteBTSetzen(&wand, true, v.bauteile), 0.77);
    EXPECT_DOUBLE_EQ(v.fassade.B_Strich, -1);
}

TEST(Fassade, AGroundFactorForAnotherKindTellsTheUserOnceInABulkRecalculation)
{
    TVariante v;
    v.fassade.Fassadentyp = FassadeErdreich;
    TRBauteil& wand = v.Typ(BauteilartAussenwand, 0.3);
    TPBauteil& a = v.Bauteil(wand, 10);
    TPBauteil& b = v.Bauteil(wand, 10);
    image::SetField(a.Name, "Sockel");
    image::SetField(b.Name, "Schacht");
    // Differs from the standard factor, so the 1.0 below cannot be the old value handed back.
    a.F_x[0] = 0.2;
    TScriptedMessageBoxes boxen;
    EXPECT_DOUBLE_EQ(v.fassade.F_xErdberuehrteBTSetzen(&a, true, v.bauteile), 1.0); // the standard factor
    ASSERT_EQ(boxen.Anzahl(), 1u);
    EXPECT_EQ(boxen.Boxen()[0].caption, "Erdberührtes Bauteil");
    EXPECT_NE(boxen.Boxen()[0].text.find("\"Sockel\""), std::string::npos) << boxen.Boxen()[0].text;
    {
        // Messages raised while this object lives are held back and shown in one box when it goes
        // out of scope, hence one box inside the block and two behind it.
        TMeldungenSammeln sammeln; // as reading a project does
        // Six calls for two placements: the repeats must not lengthen the collected message.
        for (int i = 0; i < 3; ++i)
            for (TPBauteil* p : {&a, &b}) v.fassade.F_xErdberuehrteBTSetzen(p, true, v.bauteile);
        EXPECT_EQ(boxen.Anzahl(), 1u);
    }
    ASSERT_EQ(boxen.Anzahl(), 2u);
    const std::string& text = boxen.Boxen()[1].text;
    EXPECT_NE(text.find("\"Sockel\""), std::string::npos);
    EXPECT_NE(text.find("\"Schacht\""), std::string::npos);
    EXPECT_EQ(text.find("Sockel"), text.rfind("Sockel")); // each placement once
}

TEST(Fassade, SunspaceGainsThroughTheWallAndItsWindows)
{
    const auto klima = Klima();
    TVariante v;
    v.fassade.Fassadentyp = FassadeUnbeheizt;
    v.fassade.Unbeheiztart = 2;
    v.fassade.Orientierung = 3; // east, 90 degrees: row 15
    v.fassade.GlasvorbauBodenflaeche = 12;
    EXPECT_TRUE(v.fassade.IsGlasvorbau());
    TRBauteil& wand = v.Typ(BauteilartAussenwand, 0.5);
    wand.Rse = 0.04;
    v.Bauteil(wand, 15);
    TRFenster fensterTyp;
    fensterTyp.F_F = 0.7;
    fensterTyp.Verglasung.g = 0.6;
    TPFenster& fenster = v.Fenster(fensterTyp, 3);
    // The window has its own orientation and tilt. With the facade's values both wall and window
    // read row 15.
    fenster.Orientierung = 3;
    fenster.Neigung = 90;
    fenster.F_C = 0.9;
    fenster.F_W = 0.9;
    ASSERT_TRUE(v.fassade.SolareGewinneGlasvorbau(v.fenster, v.bauteile, klima.get()));
    // The wall's area x U x Rse, 0.3 m2: the share of the heat absorbed outside that passes
    // inwards.
    const double uar = 15 * 0.5 * 0.04;                        // [m2]
    const double glas = (1 - 0.3) * 1.0 * 1.0 * 0.9 * 0.6;      // [-]
    const double f = glas * (1 - 0.5);                          // glazing kind 2
    for (int m : {0, 6}) {
        const double i = 1500.0 + m + 1, h = 3200.0 + m + 1;    // [W/m2]
        const double w = i * 3 * 0.9 * 0.7 * 0.9 * 0.6;          // [W]
        // January, i = 1501 and h = 3201: the wall gives 0.3 x 0.4 x 1501 = 180.12 W and the
        // window w = 1531.92 W, together 647.15 W behind the glazing. The floor's 23047.2 W less
        // the wall's 180.12 W, times f = 0.189, add 4321.88 W. The result is 4969.03 W, a mean
        // power not multiplied by days.
        const double q = glas * (uar * 0.4 * i + w) + (0.6 * 12 * h - uar * 0.4 * i) * f;
        EXPECT_NEAR(v.fassade.Q_S_Glasvorbau[m], q, 1e-9) << m;
    }
    // Without climate data the earlier gains are overwritten with NaN, so old numbers cannot pass
    // for current ones.
    EXPECT_FALSE(v.fassade.SolareGewinneGlasvorbau(v.fenster, v.bauteile, nullptr));
    EXPECT_TRUE(std::isnan(v.fassade.Q_S_Glasvorbau[0]));
}

} // namespace
