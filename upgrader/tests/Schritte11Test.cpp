// The steps of EN_11.00 to EN_16.00 on the cases that decide what an upgraded project
// holds: window records into the current model, the code maps of the variant and of the
// whole project, the dated texts and the numbered list of EN_13.00, the air-change rule,
// and old records that stay as they were.

#include "AltDateien11.h"

#include "core/LayoutRegister.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TNormdaten.h"
#include "support/Gebietsschema.h"
#include "upgrader/common/Bildvorgaben.h"
#include "upgrader/en11-en15/TConvert_InENVX21.h"
#include "upgrader/en11-en15/TConvert_InENVX3.h"
#include "upgrader/en11-en15/TConvert_InENVX31.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Turns a record into the bytes of its layout. Many fields below are checked by offset in this
// image, and taking it before and after a conversion shows whether the old record was touched.
template <class R> std::vector<uint8_t> Bild(const R& r)
{
    std::vector<uint8_t> b(image::LayoutVon<R>::Groesse);
    R::ImageLayout().Schreiben(r, b.data());
    return b;
}

// The record with its image changed by `aendern` at its offsets.
template <class R, class F> void BildAendern(R& r, F aendern)
{
    // Starts from the record's current bytes and reads the result back into the same record, so
    // fields that `aendern` does not touch keep their values.
    std::vector<uint8_t> b = Bild(r);
    aendern(b.data());
    R::ImageLayout().Lesen(r, b.data());
}

// One converter serves the tests of the step to EN_15.00, whichever of them run and in whatever
// order. A Convert call must therefore leave nothing behind in it that changes the result of a
// later call.
TConvert_InENVX3 X3("", "ziel.pbt");

// An EN_14.00 variant without elements, its image changed, carried to EN_15.00.
template <class F> std::vector<uint8_t> Variante15(F aendern)
{
    TProjektVersion21 alt;
    // With the lists emptied, the conversion deals with the variant's own fields, and the image
    // returned below depends on nothing but the change made here.
    upgrade::VariantenlistenLeeren(alt);
    BildAendern(alt, aendern);
    TProjektVersion23 neu;
    X3.ConvertProjekt(&neu, &alt);
    return Bild(neu);
}

} // namespace

// ---------------------------------------------------------------- window records

TEST(Fenster11, GlazingAndFrameMoveTheirFieldsAndKeepTheNewDefaults)
{
    TVerglasungVersion21 gAlt;
    gAlt.U_g[0] = 1.1;
    gAlt.Wert69[0] = 0.55;
    gAlt.Glasart[0] = 7;
    gAlt.Wert93[1] = 19;
    std::memset(gAlt.Text97, 'x', sizeof gAlt.Text97); // fills its field without terminator
    image::SetField(gAlt.Herstellerzeilen[4], "Glas GmbH");
    gAlt.Wert830 = 4.5;
    TVerglasung g;
    X3.ConvertVerglasung(&g, &gAlt);
    const std::vector<uint8_t> b = Bild(g);
    EXPECT_DOUBLE_EQ(g.U_g, 1.1);
    // The old value from offset 69 now lies at 77, and its former place holds a new field that
    // must stay 0.0. A copy by equal offsets would put 0.55 here.
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 69), 0.0);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 77), 0.55);
    EXPECT_EQ(image::GetI16(b.data(), 93), 7);
    // The 23 was not set in the old record; it is the new record's own value and must survive the
    // conversion. The old 19 arrives behind it, at 105.
    EXPECT_EQ(image::GetI16(b.data(), 101), 23);
    EXPECT_EQ(image::GetI16(b.data(), 105), 19);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(b.data() + 107)), 499u);
    // The lines are 45 bytes each, so index 4 starts at 607 + 180 = 787.
    EXPECT_EQ(image::GetText(b.data(), 607 + 4 * 45, 45), "Glas GmbH");
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 840), 4.5);

    TRahmenVersion21 rAlt;
    rAlt.U_fBW = 1.7;
    rAlt.Klasse = 5;
    rAlt.Wert800 = 2.5;
    TRahmen r;
    X3.ConvertRahmen(&r, &rAlt);
    const std::vector<uint8_t> rb = Bild(r);
    EXPECT_DOUBLE_EQ(r.U_fBW, 1.7);
    EXPECT_EQ(rb[55], 0);
    EXPECT_EQ(image::GetI16(rb.data(), 66), 0);
    EXPECT_EQ(r.U_fKlasse, 5);
    EXPECT_DOUBLE_EQ(image::GetF64(rb.data(), 803), 2.5);
}

TEST(Fenster11, TheU_wMethodCodesAboveZeroRiseByTwo)
{
    // Codes above zero make room for two new ones: 1 becomes 3 and 4 becomes 6. Zero and the
    // negative code stay as they are, so the shift must not be applied without the test for above
    // zero.
    const struct {
        int16_t alt, neu;
    } faelle[] = {{0, 0}, {1, 3}, {2, 4}, {4, 6}, {-1, -1}};
    for (const auto& f : faelle) {
        TRFensterVersion21 alt;
        alt.U_wVerfahren = f.alt;
        alt.Psi_p = 0.2;
        image::SetField(alt.Text2061, "Eigene Korrektur");
        TRFenster neu;
        X3.ConvertRFenster(&neu, &alt);
        EXPECT_EQ(neu.U_wVerfahren, f.neu) << f.alt;
        EXPECT_DOUBLE_EQ(neu.Psi_p, 0.2);
        EXPECT_STREQ(neu.KorrekturText, "Eigene Korrektur");
        // The window type starts without a description and without placements.
        EXPECT_TRUE(neu.Beschreibung.IsEmpty());
        EXPECT_TRUE(neu.PFensterListe.IsEmpty());
    }
}

TEST(Fenster11, APlacedWindowKeepsItsEdgeLengthsAndFindsItsTypeByNumber)
{
    auto v = bau11::VarianteEN14();
    TPFensterVersion21& alt = *v->PFensterListe[0];
    // The old byte is set so that the check below means something: F_xEigen is still expected to
    // be 0.
    alt.Wert432 = 1;
    std::memset(alt.Text433, 'y', sizeof alt.Text433);
    alt.DimListe.Add(new TDimVolumen());

    TProjektVersion23 neuVariante;
    upgrade::VariantenlistenLeeren(neuVariante);
    auto* typ = new TRFenster();
    // The link is found by comparing numbers in the list of the new variant, which is why the
    // variant is passed as third argument. The type has to be in that list before the placement is
    // converted.
    typ->Nummer = alt.RFensterNummer;
    neuVariante.RFensterListe.Add(typ);
    TPFenster neu;
    X3.ConvertPFenster(&neu, &alt, &neuVariante);
    EXPECT_EQ(neu.RFenster, typ);
    EXPECT_DOUBLE_EQ(neu.l_g, bau11::kita::l_g);
    EXPECT_DOUBLE_EQ(neu.l_p, bau11::kita::l_p);
    EXPECT_EQ(neu.F_xEigen, 0);
    EXPECT_EQ(std::strlen(neu.F_xText), 99u);
    EXPECT_EQ(neu.DimListe.GetItemsInContainer(), 1u);

    // The same type stays in the list under another number, so the search now finds nothing. The
    // placement is still converted, name included, and just its link stays empty.
    typ->Nummer = 77;
    TPFenster ohneTyp;
    X3.ConvertPFenster(&ohneTyp, &alt, &neuVariante);
    EXPECT_EQ(ohneTyp.RFenster, nullptr);
    EXPECT_STREQ(ohneTyp.Name, bau11::kita::Fenster);
}

// ---------------------------------------------------------------- variant EN_14.00 to EN_15.00

TEST(Variante11, ThePlantExpenditureMethodIsRenumbered)
{
    // Old methods 2 to 6 become 1, 2, 4, 5 and 3; 1, 7 and -1 become 0. Old method 1 also picks an
    // example by its selection: 0 gives 3, 2 gives 31 and 5 gives 60, while 6 and -1 lie outside
    // the choice and give 0. A -1 in the last column marks the rows in which no example is set.
    static const struct {
        int16_t methode, auswahl, neu, beispiel;
    } faelle[] = {
        {0, 0, 0, -1}, {1, 0, 0, 3},  {1, 2, 0, 31}, {1, 5, 0, 60}, {1, 6, 0, 0}, {1, -1, 0, 0},
        {2, 0, 1, -1}, {3, 0, 2, -1}, {4, 0, 4, -1}, {5, 0, 5, -1}, {6, 0, 3, -1}, {7, 0, 0, -1}, {-1, 0, 0, -1},
    };
    for (const auto& f : faelle) {
        TProjektVersion21 alt;
        upgrade::VariantenlistenLeeren(alt);
        BildAendern(alt, [&](uint8_t* b) {
            image::PutI16(b, 10777, f.methode);
            image::PutI16(b, 10779, f.auswahl);
            image::PutI16(b, 10781, 11);
            image::PutF64(b, 10783, 1.3);   // primary-energy factor of the method
            image::PutF64(b, 10791, 290.0); // its CO2 equivalent [g/kWh]
            // These old example fields get values that differ from those of the method, such as
            // 1.1 against 1.3. The result then shows from which of the two places a number was
            // taken.
            for (int i = 0; i < 6; ++i) image::PutI16(b, 11928 + 2 * i, 9);
            image::PutI16(b, 11940, 44);
            image::PutI32(b, 11942, 44);
            b[11946] = 1;
            image::PutF64(b, 11949, 1.1);
        });
        TProjektVersion23 neu;
        X3.ConvertProjekt(&neu, &alt);
        const std::vector<uint8_t> b = Bild(neu);
        const std::string fall = std::to_string(f.methode) + "/" + std::to_string(f.auswahl);
        EXPECT_EQ(image::GetI16(b.data(), 10799), f.neu) << fall;
        // The selection itself is carried as it stands, even the values 6 and -1 for which no
        // example exists.
        EXPECT_EQ(image::GetI16(b.data(), 10801), f.auswahl) << fall;
        // For old method 1 the example's number stands in the 16-bit and in the 32-bit field, the
        // six codes and the flag become 0, and factor and CO2 equivalent come from the method's
        // own fields. For other methods the old example fields are carried unchanged, 30 bytes
        // further on.
        if (f.beispiel >= 0) {
            EXPECT_EQ(image::GetI16(b.data(), 11958), 0) << fall;
            EXPECT_EQ(image::GetI16(b.data(), 11970), f.beispiel) << fall;
            EXPECT_EQ(image::GetI32(b.data(), 11972), f.beispiel) << fall;
            EXPECT_EQ(b[11976], 0) << fall;
            EXPECT_EQ(image::GetI16(b.data(), 11995), 11) << fall;
            EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 11997), 1.3) << fall;
            EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 12005), 290.0) << fall;
        } else {
            EXPECT_EQ(image::GetI16(b.data(), 11958), 9) << fall;
            EXPECT_EQ(image::GetI16(b.data(), 11970), 44) << fall;
            EXPECT_EQ(b[11976], 1) << fall;
            EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 11997), 1.1) << fall;
        }
    }
}

TEST(Variante11, CodesAreMappedAsEn15NumbersThem)
{
    // One old code feeds three new fields. The first two take it over as it is; the third gives 2
    // for 5 and 0 for 3, 1 and 0, while the negative code passes unchanged into all three.
    const struct {
        int16_t alt, a266, a268, a270;
    } code249[] = {{5, 5, 5, 2}, {3, 3, 3, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}, {-2, -2, -2, -2}};
    for (const auto& c : code249) {
        const auto b = Variante15([&](uint8_t* a) { image::PutI16(a, 249, c.alt); });
        EXPECT_EQ(image::GetI16(b.data(), 266), c.a266) << c.alt;
        EXPECT_EQ(image::GetI16(b.data(), 268), c.a268) << c.alt;
        EXPECT_EQ(image::GetI16(b.data(), 270), c.a270) << c.alt;
    }
    // At 319 a positive 7 rises to 8, while 0 and -3 stay. At 20461 the 4 falls to 3, so old 3 and
    // old 4 meet in one code, and 5 keeps its number: there is no general shift.
    const struct {
        int16_t alt, neu;
    } code319[] = {{7, 8}, {0, 0}, {-3, -3}}, auswahl[] = {{4, 3}, {3, 3}, {5, 5}};
    for (const auto& c : code319)
        EXPECT_EQ(image::GetI16(Variante15([&](uint8_t* a) { image::PutI16(a, 319, c.alt); }).data(), 341), c.neu);
    for (const auto& c : auswahl)
        EXPECT_EQ(image::GetI16(Variante15([&](uint8_t* a) { image::PutI16(a, 20461, c.alt); }).data(), 20651), c.neu);
}

TEST(Variante11, TheShareIsComputedOnlyFromKnownValues)
{
    // Two of the four inputs vary and the other two stay at 1.0 and 3.0, so a change in the result
    // can come from nothing but the arguments.
    const auto mit = [](double b20472, double b19828) {
        const auto b = Variante15([&](uint8_t* a) {
            image::PutF64(a, 20472, b20472);
            image::PutF64(a, 19412, 1.0);
            image::PutF64(a, 19444, 3.0);
            image::PutF64(a, 19828, b19828);
        });
        return image::GetF64(b.data(), 10841);
    };
    // With usable inputs the share is computed and may exceed one hundred, as the 200.0 shows. A
    // value of 0.001 at 20472 or a zero at 19828 counts as not known, and the field then holds
    // 90.0.
    EXPECT_DOUBLE_EQ(mit(5.0, 2.0), 200.0);
    EXPECT_DOUBLE_EQ(mit(0.001, 2.0), 90.0);
    EXPECT_DOUBLE_EQ(mit(5.0, 0.0), 90.0);
}

TEST(Variante11, NewFieldsHoldTheirStatedValuesAndTheCo2EquivalentIsLookedUpAnew)
{
    const auto b = Variante15([](uint8_t* a) {
        image::PutF64(a, 12117, 999.0); // a stored CO2 equivalent [g/kWh]
        for (int i = 0; i < 3; ++i) image::PutI16(a, 156 + 2 * i, 5);
        // Fills the old text up to the double at 20590 without a terminator. The new field has 56
        // bytes, 20708 to 20763, so 55 characters and a terminator are expected.
        std::memset(a + 20526, 'z', 64);
        image::PutF64(a, 20590, 3.25);
    });
    // The library's value (not-a-number while its table is missing), not the stored 999.
    const double nachgeschlagen = GetCO2Aequivalent(18, 311.0, nullptr), ist = image::GetF64(b.data(), 12175);
    EXPECT_TRUE(ist == nachgeschlagen || (std::isnan(ist) && std::isnan(nachgeschlagen))) << ist;
    EXPECT_EQ(image::GetI16(b.data(), 191), 1);
    EXPECT_EQ(image::GetI32(b.data(), 193), 0);
    // The three old codes were set to 5 above, so these zeros show that they are reset and not
    // carried.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(image::GetI16(b.data(), 165 + 2 * i), 0);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 12100), 100.0);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(b.data() + 20708)), 55u);
    // A new value stands between the text and the carried double: 0.7 is preset at 20764, and the
    // old 3.25 follows at 20772.
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 20764), 0.7);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 20772), 3.25);
}

TEST(Variante11, TheOldVariantStaysAsItWasAndTheNewOnePointsOnlyIntoItself)
{
    auto alt = bau11::VarianteEN14();
    // The image is taken before the step and compared after it. The links are checked separately
    // through their addresses, because a step that redirected the old placements to the new types
    // would leave the old variant dependent on the new one.
    const std::vector<uint8_t> vorher = Bild(*alt);
    const TRBauteilVersion26* alterTyp = alt->RBauteile[0];
    TProjektVersion23 neu;
    X3.ConvertProjekt(&neu, alt.get());
    EXPECT_EQ(Bild(*alt), vorher);
    EXPECT_EQ(alt->PBauteile[0]->RBauteil, alterTyp);
    EXPECT_EQ(alt->PFensterListe[0]->RFenster, alt->RFensterListe[0]);
    EXPECT_EQ(neu.PBauteile[0]->RBauteil, neu.RBauteile[0]);
    EXPECT_EQ(neu.PFensterListe[0]->RFenster, neu.RFensterListe[0]);

    // A copy of an EN_14.00 variant likewise.
    TProjektVersion21 kopie(*alt);
    // The copy must link its placements to its own types. Pointers copied as they are would still
    // lead into the original and dangle once it is gone.
    EXPECT_EQ(kopie.PBauteile[0]->RBauteil, kopie.RBauteile[0]);
    EXPECT_EQ(kopie.PFensterListe[0]->RFenster, kopie.RFensterListe[0]);

    // An empty variant converts to empty lists, without the new record's default plant areas.
    TProjektVersion21 leer;
    upgrade::VariantenlistenLeeren(leer);
    TProjektVersion23 leerNeu;
    X3.ConvertProjekt(&leerNeu, &leer);
    // A fresh EN_15.00 variant brings plant areas of its own, so the step has to clear the lists
    // before it fills them. The climate data, by contrast, exist even for a variant without
    // elements.
    EXPECT_TRUE(leerNeu.BereicheHA.IsEmpty());
    EXPECT_TRUE(leerNeu.RFensterListe.IsEmpty());
    EXPECT_NE(leerNeu.Klimadaten, nullptr);
}

// ---------------------------------------------------------------- whole projects

TEST(GesamtProjekt11, En14CodesAndShortTextsReachEn15)
{
    TGesamtProjektVersion21 alt;
    image::SetField(alt.Beschreibung.Spalte3[0], "dritte Spalte");
    // Two text columns are set because they fare differently: the second is carried, the third is
    // dropped and stays empty in the new project.
    image::SetField(alt.Beschreibung.Spalte2[0], "zweite Spalte");
    alt.Energietraeger2.Preis[0] = 9.0;
    BildAendern(alt, [](uint8_t* b) {
        image::PutI16(b, 44230, -1);
        // The codes rise by two above zero, as the window method codes do: 1 becomes 3 and 4
        // becomes 6, while -1 and 0 stay.
        const int16_t codes[4] = {-1, 0, 1, 4};
        for (int i = 0; i < 4; ++i) image::PutI16(b, 46156 + 2 * i, codes[i]);
        // The old texts have 128 bytes and the new ones 5, so 127 characters shrink to "kkkk" with
        // a terminator. The empty text shows that nothing is put in its place.
        image::PutText(b, 44891, 128, std::string(127, 'k'));
        image::PutText(b, 45019, 128, "");
    });
    TGesamtProjektVersion22 neu;
    X3.ConvertGesamtProjekt(&neu, &alt);
    const auto b = Bild(neu);
    EXPECT_STREQ(neu.Dateiname, "ziel.pbt");
    EXPECT_EQ(image::GetI16(b.data(), 44328), 1);
    const int16_t erwartet[4] = {-1, 0, 3, 6};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(image::GetI16(b.data(), 46279 + 2 * i), erwartet[i]);
    EXPECT_EQ(image::GetText(b.data(), 44989, 5), "kkkk");
    EXPECT_EQ(image::GetText(b.data(), 45122, 5), "");
    EXPECT_STREQ(neu.Beschreibung.Spalte2[0], "zweite Spalte");
    EXPECT_STREQ(neu.Beschreibung.Spalte3[0], "");
    EXPECT_DOUBLE_EQ(neu.Energietraeger2.Preis[0], TEnergietraeger().Preis[0]);
    EXPECT_EQ(neu.AktVariante, nullptr);
}

TEST(GesamtProjekt11, En15FlagsRowsAndTheAirChangeRuleReachEn16)
{
    // The new rate follows from the codes and never from the 5.5 stored in the file. With both
    // bytes set it is 0.6 for code 0 and 1.0 for code 2; with both bytes clear it is 0.7 for
    // either code.
    const struct {
        uint8_t b10561;
        int16_t i197;
        uint8_t b10562;
        double rate; // [1/h]
    } regeln[] = {{1, 0, 1, 0.6}, {1, 2, 1, 1.0}, {0, 0, 0, 0.7}, {0, 2, 0, 0.7}};
    for (const auto& r : regeln) {
        TGesamtProjektVersion22 alt;
        image::SetField(alt.Text0, "nur EN_15.00");
        image::SetField(alt.Beschreibung.Spalte3[24], "dritte Spalte");
        BildAendern(alt, [](uint8_t* b) {
            image::PutI32(b, 51695, 7);
            b[51699] = 1;
            // Four old doubles fill ten rows of the new project. A row takes 32 bytes, so the last
            // one starts at 51730 + 288 = 52018; the same four values are also expected once at
            // 50934.
            upgrade::DoublesSchreiben(b, 46287, {1, 2, 3, 4});
        });
        auto* v = new TProjektVersion23();
        BildAendern(*v, [&](uint8_t* b) {
            b[10561] = r.b10561;
            image::PutI16(b, 197, r.i197);
            b[10562] = r.b10562;
            image::PutF64(b, 20764, 5.5); // a rate stored in the file
        });
        alt.Varianten.Add(v);
        TGesamtProjektVersion23 neu;
        TConvert_InENVX31("", "ziel.pbt").ConvertGesamtProjekt(&neu, &alt);
        const auto b = Bild(neu);
        EXPECT_STREQ(neu.Dateiname, "ziel.pbt");
        EXPECT_EQ(b[48981], 1);
        EXPECT_EQ(b[48982], 1);
        for (int zeile = 0; zeile < 10; ++zeile)
            for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 51730 + 32 * zeile + 8 * i), i + 1.0);
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 50934 + 8 * i), i + 1.0);
        EXPECT_STREQ(neu.Beschreibung.Spalte3[24], "dritte Spalte");
        // The string is built from the whole image, zero bytes included, so the search covers
        // every field and does not end at the first terminator.
        EXPECT_EQ(std::string(b.begin(), b.end()).find("nur EN_15.00"), std::string::npos);
        ASSERT_EQ(neu.Varianten.GetItemsInContainer(), 1u);
        EXPECT_DOUBLE_EQ(image::GetF64(Bild(*neu.Varianten[0]).data(), 20764), r.rate);
        // `v` belongs to the old project's list and is still valid, as `alt` lives to the end of
        // the loop body.
        EXPECT_DOUBLE_EQ(image::GetF64(Bild(*v).data(), 20764), 5.5) << "the old variant is not changed";
    }
    TGesamtProjektVersion22 ohne;
    TGesamtProjektVersion23 neu;
    TConvert_InENVX31("", "z").ConvertGesamtProjekt(&neu, &ohne);
    // Counterpart to the flag checked in the loop: an old project with untouched presets must
    // leave it at 0.
    EXPECT_EQ(Bild(neu)[48981], 0);
}

TEST(GesamtProjekt11, En13DateTextsBecomeDates)
{
    // Parts are brought into range one by one. A missing or unreadable part counts as 0 and is
    // raised to the lower bound, so "15.11" gets the year 1900 and "x.y.z" becomes 1.1.1900. The
    // year ends at 2100, and two digits are not completed: "12.03.09" gives 1900, not 2009. April
    // 31 falls back to 30, month 13 to 12, and a fourth number is ignored.
    const struct {
        const char* text;
        uint16_t tag, monat, jahr;
    } faelle[] = {
        {"12.03.2009", 12, 3, 2009}, {"31.04.2009", 30, 4, 2009}, {"30.02.2008", 28, 2, 2008},
        {"0.0.0", 1, 1, 1900},       {"12.03.09", 12, 3, 1900},   {"1.1.2150", 1, 1, 2100},
        {"-1.5.2009", 31, 5, 2009},  {"1.2.2009.17", 1, 2, 2009}, {"15.11", 15, 11, 1900},
        {"", 1, 1, 1900},            {"x.y.z", 1, 1, 1900},       {"31.13.2000", 31, 12, 2000},
    };
    for (const auto& f : faelle) {
        // The size 15 is that of the field in the old record and is larger than these literals, so
        // the reading has to stop at the terminator.
        const upgrade::TDatum d = upgrade::DatumAusText(f.text, 15);
        EXPECT_EQ(d.Tag, f.tag) << f.text;
        EXPECT_EQ(d.Monat, f.monat) << f.text;
        EXPECT_EQ(d.Jahr, f.jahr) << f.text;
    }
    // A text filling its field is read within it.
    const char voll[15] = {'1', '.', '2', '.', '2', '0', '0', '9', '9', '9', '9', '9', '9', '9', '9'};
    // The field has no terminator, so the size alone ends the reading. The year is then
    // 20099999999, more than 32 bits can hold, and must end at the bound 2100 without wrapping
    // round.
    EXPECT_EQ(upgrade::DatumAusText(voll, sizeof voll).Jahr, 2100);
}

// On a German desktop the C library reads a decimal comma; the numbers of old files and of
// the standard data files keep their point and read the same.
TEST(GesamtProjekt11, NumbersOfOldFilesAndStandardDataReadTheSameInAGermanLocale)
{
    TDeutschesGebietsschema de;
    // Without the locale in force the checks below would pass and prove nothing, so the test stops
    // here.
    ASSERT_TRUE(de.Gesetzt()) << TDeutschesGebietsschema::Hinweis;
    TGesamtProjektVersion20 alt;
    BildAendern(alt, [](uint8_t* b) {
        // The texts lie 20 bytes apart and become doubles 8 bytes apart, index by index. A leading
        // blank and an exponent are accepted: " -2.25e1" gives -22.5.
        image::PutText(b, 35584 + 20, 20, "12.5");
        image::PutText(b, 35584 + 40, 20, " -2.25e1");
        image::PutText(b, 35584 + 60, 20, "3,5");
    });
    TGesamtProjektVersion21 neu;
    TConvert_InENVX23("", "ziel.pbt").ConvertGesamtProjekt(&neu, &alt);
    const auto b = Bild(neu);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 35408 + 8), 12.5);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 35408 + 16), -22.5);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 35408 + 24), 3.0) << "the C form stops at a comma";

    const std::string ordner = ::testing::TempDir() + "gebietsschema/";
    std::filesystem::create_directories(ordner);
    {
        // The stream lives in a block of its own, so it is closed and its text written out before
        // DateiLesen opens the file.
        std::ofstream out(ordner + "t.txt", std::ios::binary | std::ios::trunc);
        out << "[T]\nQuelle = Probe\n1 = 2.7\n[Ende]\n";
    }
    std::map<std::string, TNormtabelle, std::less<>> tabellen;
    std::vector<std::string> meldungen;
    TNormdaten::DateiLesen(ordner + "t.txt", tabellen, meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    uint8_t bereich = 0;
    // Checked as an assertion because `at` below would throw if the table were missing.
    ASSERT_EQ(tabellen.count("T"), 1u);
    // A reader that followed the locale would stop at the point and deliver 2 instead of 2.7.
    EXPECT_EQ(tabellen.at("T").Wert({1}, normtables::KeinWert(), 0, bereich), 2.7);
}

TEST(GesamtProjekt11, En13EntriesAndTheNumberedListReachEn14)
{
    TGesamtProjektVersion20 alt;
    BildAendern(alt, [](uint8_t* b) {
        image::PutText(b, 35284, 15, "12.03.2009");
        image::PutText(b, 35434, 15, "11.03.2010");
        b[35274 + 1] = 1;
        // This end lies before its start. The step replaces it by the start plus one year,
        // 31.12.2101, although that passes the bound of 2100 that applies to years read from a
        // text.
        image::PutText(b, 35284 + 15, 15, "31.12.2100");
        image::PutText(b, 35434 + 15, 15, "1.1.2000");
        image::PutText(b, 35584 + 20, 20, "12.5");
        image::PutText(b, 35584 + 40, 20, "keine Zahl");
        image::PutText(b, 36384, 50, "Zählerstand");
        // group 0: an item below the limit without texts, one above it, one with both texts
        image::PutF64(b, 40884, 0.05);
        image::PutF64(b, 40884 + 8, 0.2);
        image::PutText(b, 36884 + 400, 100, "A");
        image::PutText(b, 36984 + 400, 100, "B");
        // group 2: one item after the two entries of group 0
        image::PutText(b, 36884 + 1600, 100, "Strom");
        image::PutF64(b, 41044 + 16, 0.3);
        // These two codes follow the rule that values above zero rise by two: 1 arrives as 3 at
        // 46156, and -1 stays -1 at 46158.
        image::PutI16(b, 46486, 1);
        image::PutI16(b, 46488, -1);
    });
    TGesamtProjektVersion21 neu;
    TConvert_InENVX23("", "ziel.pbt").ConvertGesamtProjekt(&neu, &alt);
    const auto b = Bild(neu);
    // Reads the date parts, which are stored as unsigned 16-bit numbers. Years, months and days
    // lie in separate rows of ten, 20 bytes apart, so entry 1 is found 2 bytes behind entry 0 in
    // each row.
    const auto i16 = [&](uint32_t o) { return image::GetU16(b.data(), o); };
    EXPECT_EQ(image::GetI32(b.data(), 35284), 2);
    EXPECT_EQ(i16(35288), 2009);
    EXPECT_EQ(i16(35308), 3);
    EXPECT_EQ(i16(35328), 12);
    EXPECT_EQ(i16(35348), 2010);
    EXPECT_EQ(i16(35368), 3);
    EXPECT_EQ(i16(35388), 11);
    EXPECT_EQ(i16(35348 + 2), 2101) << "a year after the start, without a limit";
    EXPECT_EQ(i16(35368 + 2), 12);
    EXPECT_EQ(i16(35388 + 2), 31);
    EXPECT_EQ(i16(35288 + 4), 1900) << "an empty start text";
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 35408 + 8), 12.5);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 35408 + 16), 0.0);
    EXPECT_EQ(image::GetText(b.data(), 35728, 50), "Zählerstand");

    // The item with 0.05 and no texts is left out. The item with 0.2 is listed for its value, the
    // other two for their texts, which makes three entries.
    EXPECT_EQ(image::GetI32(b.data(), 36228), 3);
    // The two texts of an item are joined by a blank that is written even when one or both are
    // empty, hence " " and "Strom " beside "A B".
    EXPECT_EQ(image::GetText(b.data(), 36432, 200), " ");
    EXPECT_EQ(image::GetText(b.data(), 36432 + 200, 200), "A B");
    EXPECT_EQ(image::GetText(b.data(), 36432 + 400, 200), "Strom ");
    // The numbering runs on across the groups: the first entry of group 2 is number 3, not 1.
    EXPECT_EQ(image::GetText(b.data(), 36232 + 20, 10), "3");
    EXPECT_EQ(b[40592 + 0], 1);
    EXPECT_EQ(b[40592 + 1], 1);
    // Marks which group an entry belongs to. Entries 0 and 1 are marked in the first row, and
    // entry 2 at 40 + 2 for group 2 and not at 2 in the first row.
    EXPECT_EQ(b[40592 + 40 + 2], 1);
    EXPECT_EQ(b[40592 + 2], 0);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 40432), 0.2);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 40693 + 16), 0.3);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 40693 + 40), 0.05) << "the sixth value keeps its preset";
    EXPECT_EQ(image::GetI16(b.data(), 46156), 3);
    EXPECT_EQ(image::GetI16(b.data(), 46158), -1);
    EXPECT_EQ(neu.AktVariante, nullptr);
}

TEST(Layouts11, TheWholeProjectLayoutsOfEn11ToEn15AreEnteredSoundAndOfTheirSize)
{
    const std::map<std::string, size_t> erwartet = {
        {"TBeschreibungVersion22", 5804},   {"TGesamtProjektVersion18", 44582}, {"TGesamtProjektVersion19", 46657},
        {"TGesamtProjektVersion20", 51898}, {"TGesamtProjektVersion21", 51568}, {"TGesamtProjektVersion22", 51708},
    };
    // Names that are not expected are skipped in the loop, so without this count a layout missing
    // from the register would go unnoticed.
    size_t gefunden = 0;
    for (const auto& e : image::Layouts()) {
        const auto it = erwartet.find(std::string(e.satz));
        if (it == erwartet.end()) continue;
        ++gefunden;
        std::string fehler;
        EXPECT_TRUE(e.pruefen(&fehler)) << fehler;
        // Both checks write their reason into `fehler`. The message is streamed after the call has
        // failed, so it shows the text of the check in question.
        EXPECT_TRUE(e.rundreise(&fehler)) << fehler;
        EXPECT_EQ(e.groesse, it->second) << it->first;
    }
    EXPECT_EQ(gefunden, erwartet.size());
}
