// Glazing and frame records: the derived grid values and classes against values worked
// out by hand from the grid rules, copies that keep their texts terminated, file images.
#include "model/TRahmen.h"
#include "model/TVerglasung.h"

#include "support/Dateibilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// One case: the three inputs set before the call, then the pane class, grid values and rows
// expected after it.
struct VerglasungFall {
    const char* name;
    double U_g;            // [W/(m2 K)]
    int16_t art;           // kind of glazing
    int16_t klasseVorher;  // pane class before the call
    int16_t klasse;        // pane class after it
    double U_g01, U_g01Begrenzt, U_g02, U_g02Begrenzt;
    int16_t zeile[6];      // U_gZeile1 ... U_gZeile6
};

TEST(Verglasung, DerivedValuesFollowTheGridsAndThePaneClass)
{
    // Kinds 1 and 3 lead to pane class 1, kinds 2 and 4 to class 2. In each case row 4 equals 33 -
    // 10 x U_g02: 1.2 gives 21, and 5.7 gives -24.
    const VerglasungFall faelle[] = {
        // A new record: U_g 0 is read as 0.5 on the one-decimal grid and 0.4 on the limited ones.
        {"default", 0.0, 4, 2, 2, 0.5, 0.4, 0.5, 0.4, {28, 14, 9, 28, 29, 19}},
        {"2.6 double", 2.6, 3, 2, 1, 2.6, 2.6, 2.6, 2.6, {7, 3, 0, 7, 7, 0}},
        // Single glazing keeps 5.7 in the limited fields; the rows come from the unlimited
        // values, so row 4 is negative.
        {"5.7 single", 5.7, 0, 0, 0, 5.7, 5.7, 5.7, 5.7, {0, 0, 0, -24, 0, 0}},
        // Kind 0 leaves the pane class as it was.
        {"kind 0 after kind 4", 1.1, 0, 2, 2, 1.1, 1.1, 1.2, 1.2, {22, 10, 5, 21, 22, 12}},
        {"1.1 triple", 1.1, 4, 2, 2, 1.1, 1.1, 1.2, 1.2, {22, 10, 5, 21, 22, 12}},
        {"3.3 double", 3.3, 1, 0, 1, 3.3, 3.3, 3.3, 3.3, {1, 0, 0, 0, 0, 0}},
        {"0.7 triple", 0.7, 2, 1, 2, 0.7, 0.7, 0.8, 0.8, {26, 12, 7, 25, 26, 16}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TVerglasung v;
        v.U_g = f.U_g;
        v.Verglasungsart = f.art;
        // Preset because kind 0 keeps the class it finds; for the other kinds the cases with a
        // different preset show that it is replaced.
        v.Scheibenklasse = f.klasseVorher;
        // Derives everything from U_g, kind and class, so those three must be set before the call.
        v.WerteNachEingabeSetzen();
        EXPECT_EQ(v.Scheibenklasse, f.klasse);
        EXPECT_DOUBLE_EQ(v.U_g01, f.U_g01);
        EXPECT_DOUBLE_EQ(v.U_g01Begrenzt, f.U_g01Begrenzt);
        EXPECT_DOUBLE_EQ(v.U_g02, f.U_g02);
        EXPECT_DOUBLE_EQ(v.U_g02Begrenzt, f.U_g02Begrenzt);
        const int16_t zeilen[6] = {v.U_gZeile1, v.U_gZeile2, v.U_gZeile3, v.U_gZeile4, v.U_gZeile5, v.U_gZeile6};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(zeilen[i], f.zeile[i]) << "U_gZeile" << i + 1;
    }
}

TEST(Verglasung, AnUnusableU_gGivesRowsInsteadOfAnUndefinedConversion)
{
    // None of these values fits an int16_t, and in C++ converting such a double directly to an
    // integer is undefined.
    for (double u : {1e300, -1e300, std::nan("")}) {
        TVerglasung v;
        v.U_g = u;
        v.WerteNachEingabeSetzen();
        for (int16_t z : {v.U_gZeile1, v.U_gZeile2, v.U_gZeile3, v.U_gZeile4, v.U_gZeile5, v.U_gZeile6}) {
            EXPECT_GE(z, -32768);
            EXPECT_LE(z, 32767);
        }
    }
}

TEST(Rahmen, ClassesTakeTheFirstBoundTheValueDoesNotExceed)
{
    struct Fall {
        double U_fBW; // [W/(m2 K)]
        int16_t gruppe, klasse;
    };
    // The bounds are inclusive: 0.8 is still class 0, 0.80001 is class 1. Classes are finer than
    // groups at the low end: group 0 covers classes 0 and 1, group 1 covers 2 and 3, and from
    // group 2 on the class is the group plus 2. Above 3.8 the last class takes the rest.
    const Fall faelle[] = {{0.5, 0, 0},     {0.8, 0, 0}, {0.80001, 0, 1}, {1.0, 0, 1}, {1.2, 1, 2},
                           {1.3, 1, 3},     {1.8, 2, 4}, {2.2, 3, 5},     {2.5, 4, 6}, {3.0, 5, 7},
                           {3.4, 6, 8},     {3.8, 7, 9}, {3.80001, 8, 10}, {5.0, 8, 10}};
    for (const auto& f : faelle) {
        TRahmen r;
        r.U_fBW = f.U_fBW;
        r.WerteNachEingabeSetzen();
        EXPECT_EQ(r.U_fGruppe, f.gruppe) << f.U_fBW;
        EXPECT_EQ(r.U_fKlasse, f.klasse) << f.U_fBW;
    }
}

TEST(VerglasungRahmen, DefaultsAndStorageEstimates)
{
    TVerglasung v;
    EXPECT_EQ(v.Schluessel.Datenbank, -1);
    EXPECT_EQ(v.Schluessel.LfdNummer, -1);
    EXPECT_DOUBLE_EQ(v.g, 0.6);
    EXPECT_EQ(v.Verglasungsart, 4);
    EXPECT_EQ(v.Scheibenklasse, 2);
    // A new record does not hold the rows derived from its own U_g of 0: here rows 2 and 4 are 11
    // and 23, while WerteNachEingabeSetzen turns them into 14 and 28.
    EXPECT_EQ(v.U_gZeile2, 11);
    EXPECT_EQ(v.U_gZeile4, 23);
    EXPECT_EQ(v.Speicherbedarf(), 1019); // (848 + 2) x 1.2 formed just below 1020
    TRahmen r;
    EXPECT_DOUBLE_EQ(r.U_f, 0.8);
    EXPECT_DOUBLE_EQ(r.U_fBW, 0.8);
    // (811 + 2) x 1.2 = 975.6, with the fraction dropped.
    EXPECT_EQ(r.Speicherbedarf(), 975);
}

// Fills both text fields to the last byte. Such a text must not be passed to strlen or printed;
// only its copies end inside the field.
template <class R> void VolleBeschreibung(R& r)
{
    std::memset(r.Beschreibungstext, 'x', sizeof r.Beschreibungstext); // no terminator at all
    std::memset(r.Name, 'n', sizeof r.Name);
}

TEST(VerglasungRahmen, CopiesEndTheirTextsInsideTheField)
{
    TVerglasung v;
    VolleBeschreibung(v);
    v.g = 0.5;
    TVerglasung kopie(v);
    // The copy's last byte becomes the terminator: 499 of 500 characters remain, and 29 of 30 in
    // the name.
    EXPECT_EQ(std::strlen(kopie.Beschreibungstext), 499u);
    EXPECT_EQ(std::strlen(kopie.Name), 29u);
    EXPECT_DOUBLE_EQ(kopie.g, 0.5);
    TRahmen r;
    VolleBeschreibung(r);
    TRahmen ziel;
    // Assignment has to end the texts just as the copy constructor does.
    ziel = r;
    EXPECT_EQ(std::strlen(ziel.Beschreibungstext), 499u);
    ziel = ziel; // assignment to itself changes nothing
    EXPECT_EQ(std::strlen(ziel.Beschreibungstext), 499u);
}

TEST(VerglasungRahmen, ImagesRoundTripAndShortFilesAreReported)
{
    TVerglasung v;
    v.Schluessel.Datenbank = 2;
    v.Schluessel.Nummer = 7;
    v.Schluessel.LfdNummer = 41;
    std::strcpy(v.Name, "W\xe4rmeschutz 1,1");
    v.U_g = 1.1;
    v.Sonderverglasung = 1;
    // Four different bytes, so a swapped byte order or a skipped reserve field would change the
    // image.
    v.Reserve1 = 0x01020304;
    v.Reserve2[1] = 0xfffefdfcu;
    v.WerteNachEingabeSetzen();
    const std::string bytes = Dateibild(v);
    ASSERT_EQ(bytes.size(), 848u);

    FILE* f = Lesedatei(bytes);
    TVerglasung gelesen;
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    // A read that starts at the very end reports Ende; one that starts but runs out of bytes
    // reports Abgeschnitten. A caller can so tell a finished list from a damaged file.
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Ende); // nothing begins at the end
    std::fclose(f);
    // Comparing images covers every stored field, while operator== looks at the key alone.
    EXPECT_EQ(Dateibild(gelesen), bytes);
    EXPECT_TRUE(gelesen == v);

    f = Lesedatei(bytes.substr(0, 500));
    TVerglasung kurz;
    EXPECT_EQ(kurz.Oeffnen(f), image::Lesestatus::Abgeschnitten);
    std::fclose(f);
    // After 500 of 848 bytes no partial values may show: the record still has the image of a new
    // one.
    EXPECT_EQ(Dateibild(kurz), Dateibild(TVerglasung())); // left as it was

    TRahmen r;
    r.Schluessel.Datenbank = 1;
    r.U_fBW = 1.3;
    r.U_fGruppeWahl = 4;
    r.Abstandhalter = 1;
    std::strcpy(r.Herstellerzeilen[4], "Profil 82 mm");
    r.WerteNachEingabeSetzen();
    const std::string rahmen = Dateibild(r);
    ASSERT_EQ(rahmen.size(), 811u);
    // One whole frame record and the first 10 bytes of a second, so the first read succeeds and
    // the next is cut off.
    f = Lesedatei(rahmen + rahmen.substr(0, 10));
    TRahmen g2;
    EXPECT_EQ(g2.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(Dateibild(g2), rahmen);
    EXPECT_EQ(g2.Oeffnen(f), image::Lesestatus::Abgeschnitten);
    std::fclose(f);
}

TEST(VerglasungRahmen, KeysDecideEqualityAndOrder)
{
    TVerglasung a, b;
    // The leading key parts are made equal so that Nummer alone decides the order.
    a.Schluessel.Datenbank = b.Schluessel.Datenbank = 1;
    a.Schluessel.Gruppe = b.Schluessel.Gruppe = 0;
    a.Schluessel.Untergruppe = b.Schluessel.Untergruppe = 0;
    a.Schluessel.Nummer = 1;
    b.Schluessel.Nummer = 2;
    a.U_g = 3.0; // values do not count
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a == b);
    b.Schluessel.Nummer = 1;
    // LfdNummer is 99 here and -1 in a, and the records still count as equal.
    b.Schluessel.LfdNummer = 99;
    EXPECT_TRUE(a == b);
}

} // namespace
