// The records of EN_8.00 project files and the step to EN_9.00: the layouts, the plant
// areas and their defaults, the reader, and the maps of the step (carrier codes, shares,
// hot-water codes, the whole project's flag, the CO2 equivalents of converted carriers).

#include "AltDateien08.h"

#include "core/LayoutRegister.h"
#include "normtables/Primaerenergiefaktor.h"
#include "support/TestDateien.h"
#include "upgrader/en06_en10/TConvert_InENV9.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Turns a record into its file image by letting its layout write into a buffer of exactly the
// layout's size. The vector starts zeroed, so a byte the layout did not write would show as 0.
// Tests compare these images to cover whole records at once instead of field after field.
template <class R> std::vector<uint8_t> Bild08(const R& r)
{
    std::vector<uint8_t> b(image::LayoutVon<R>::Groesse);
    R::ImageLayout().Schreiben(r, b.data());
    return b;
}

// The way back from Bild08. The size of the vector is not checked here, so pass an image of at
// least the layout's size of the same R, as Muster08<R> builds it.
template <class R> void BildSetzen08(R& r, const std::vector<uint8_t>& b) { R::ImageLayout().Lesen(r, b.data()); }

// An image of every byte set from a running counter, with the area number `nummer` and the
// name "Bereich 7", behind whose terminator the counter's bytes stay.
template <class R> std::vector<uint8_t> Muster08(int16_t nummer)
{
    std::vector<uint8_t> b(image::LayoutVon<R>::Groesse);
    // The value wraps at 256, and as 7 is odd it repeats only after 256 bytes. A field read a few
    // bytes off its place therefore gets other values: byte 0 would be 3, byte 1 is 10, byte 36 is
    // 255 and byte 37 is 6.
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7 + 3);
    image::PutI16(b.data(), 0, nummer);
    // Ten bytes are the nine characters and the terminator, at 2 to 11. Bytes 12 to 20 keep the
    // counter, so the round trip also shows whether what lies behind the terminator survives.
    std::memcpy(b.data() + 2, "Bereich 7", 10);
    // Byte 21 is the last of the 20-byte name that starts at 2. The counter would leave 150 there;
    // with 0 the field is closed at its end too.
    b[21] = 0;
    return b;
}

// The expected CO2 equivalent comes from the library itself, with the preset 311.0, so the tests
// hold for whatever values the library's data give. The result can be NaN, which a caller has to
// compare apart.
double Co2_08(int code) { return GetCO2Aequivalent(code, 311.0, nullptr); }

} // namespace

TEST(Layouts08, TheLayoutsOfEn8AreEnteredOfTheirSizes)
{
    // Keyed by record name, so the order in which layouts are entered does not matter. Of two
    // entries with one name, the later size would stand.
    std::map<std::string, size_t> groessen;
    for (const auto& e : image::Layouts()) groessen[std::string(e.satz)] = e.groesse;
    const std::map<std::string, size_t> erwartet = {
        {"TBereichHATransferV15", 867}, {"TBereichTWWTransferV15", 560}, {"TBereichLATransferV15", 411},
        {"TBereichHAV15", 1211},        {"TBereichTWWV15", 912},         {"TBereichLAV15", 683},
        {"TProjektVersion15", 9313},    {"TGesamtProjektVersion15", 9702},
    };
    for (const auto& [satz, groesse] : erwartet) {
        // Has to come before the lookup below: operator[] on a missing name would insert a size of
        // 0 and report a wrong size instead of a missing entry.
        ASSERT_EQ(groessen.count(satz), 1u) << satz << " is not entered";
        EXPECT_EQ(groessen[satz], groesse) << satz;
        std::string fehler;
        // The map keeps only sizes, so the register is walked again to find the entry itself and
        // run its own check, which fills the error text shown on failure.
        for (const auto& e : image::Layouts())
            if (e.satz == satz) EXPECT_TRUE(e.pruefen(&fehler)) << fehler;
    }
    // The size the area reports has to agree with the layout's. For heating, the 2-byte number and
    // the transfer block of 867 bytes end at 869, where the results begin, and the whole comes to
    // 1211.
    EXPECT_EQ(TBereichHAV15().Speicherbedarf(), 1211);
    EXPECT_EQ(TBereichTWWV15().Speicherbedarf(), 912);
    EXPECT_EQ(TBereichLAV15().Speicherbedarf(), 683);
}

TEST(Bereiche08, NewAreasHoldTheirSettingsAndStandBeforeArea0)
{
    const TBereichHAV15 ha;
    const TBereichTWWV15 tww;
    const TBereichLAV15 la;
    EXPECT_EQ(ha.Nummer, -1);
    EXPECT_STREQ(ha.Transfer.Name, "unbenannt");
    EXPECT_STREQ(la.Transfer.Name, "unbenannt");
    // The settings are read from images rather than members, which ties each default to its place
    // in the file as well as to its value.
    const auto hb = Bild08(ha), wb = Bild08(tww), lb = Bild08(la);
    // A sample of the settings, at their record offsets.
    const struct {
        const std::vector<uint8_t>& bild;
        uint32_t offset;
        double wert;
    } doubles[] = {{hb, 79, 3.0},   {hb, 95, 1.0},     {hb, 132, 55.0}, {hb, 455, 160.0}, {hb, 861, 1.1},
                   {hb, 925, 1.0},  {hb, 933, 0.0},    {wb, 86, 1.1},   {wb, 442, 1750.0}, {lb, 30, 100.0},
                   {lb, 397, 0.45}, {lb, 413, 0.0}},
      zahlen[] = {{hb, 36, 3}, {hb, 77, 12}, {hb, 771, 12}, {wb, 537, 2}, {wb, 552, 1}, {lb, 84, 12}, {lb, 309, 2}};
    // Compared exactly, without tolerance: the defaults are stored values, not computed ones, so
    // 1.1 has to come back as the same double.
    for (const auto& d : doubles) EXPECT_EQ(image::GetF64(d.bild.data(), d.offset), d.wert) << d.offset;
    for (const auto& z : zahlen) EXPECT_EQ(image::GetI16(z.bild.data(), z.offset), z.wert) << z.offset;
    // These settings are one byte wide, so they are taken by index; GetI16 would take in the
    // neighbouring byte too.
    EXPECT_EQ(wb[76], 1);
    EXPECT_EQ(lb[264], 1);
    EXPECT_EQ(lb[265], 1);
    // Equal numbers are equal and neither is less; a new area stands before area 0.
    TBereichHAV15 null, null2;
    null.Nummer = null2.Nummer = 0;
    EXPECT_TRUE(null == null2);
    EXPECT_FALSE(null < null2 || null2 < null);
    // Area 0 is added first and the new area with -1 second, yet the new one is expected at index
    // 0: the list orders by number, not by the order of adding.
    TISListImp<TBereichHAV15> liste;
    liste.Add(new TBereichHAV15(null));
    liste.Add(new TBereichHAV15());
    EXPECT_EQ(liste[0]->Nummer, -1);
    EXPECT_EQ(liste[1]->Nummer, 0);
    // Both areas were made with new and handed over as pointers, so the list is told to delete
    // them while emptying itself.
    liste.Flush(Delete);
}

// Writes a patterned record, reads it into a fresh one and hands the image of that back through
// `gelesen`. It returns void because ASSERT macros need that. A failing ASSERT leaves only this
// helper, and `gelesen` then still holds the previous, differently sized image or nothing, so the
// caller's comparison fails as well.
template <class R> void Rundreise08(FILE* f, std::vector<uint8_t>& gelesen)
{
    R alt;
    BildSetzen08(alt, Muster08<R>(5));
    // The three kinds share one file, each written from its start. The bytes of a longer
    // predecessor, 1211 before 912 before 683, may stay behind the new record, so the reader must
    // take no more than its own size.
    std::rewind(f);
    ASSERT_EQ(alt.Speichern(f), 1);
    // Needed for more than the position: on a stream opened for update, C requires a repositioning
    // or flush between writing and reading.
    std::rewind(f);
    R neu;
    ASSERT_EQ(neu.Oeffnen(f), image::Lesestatus::Gelesen);
    gelesen = Bild08(neu);
    // A copy carries every byte too.
    EXPECT_EQ(Bild08(R(neu)), gelesen);
}

TEST(Bereiche08, AreasReadBackByteForByteAndACutAreaStaysAsItWas)
{
    TTempOrdner ordner("bereiche08");
    const std::string pfad = ordner.Datei("b.bin");
    FILE* f = std::fopen(pfad.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> b;
    Rundreise08<TBereichHAV15>(f, b);
    EXPECT_EQ(b, Muster08<TBereichHAV15>(5));
    Rundreise08<TBereichTWWV15>(f, b);
    EXPECT_EQ(b, Muster08<TBereichTWWV15>(5));
    Rundreise08<TBereichLAV15>(f, b);
    EXPECT_EQ(b, Muster08<TBereichLAV15>(5));
    std::fclose(f);

    // 100 bytes of a heating area: cut off, the area unchanged; nothing at all: the end.
    f = std::fopen(pfad.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    const auto muster = Muster08<TBereichHAV15>(5);
    // Opening with w+b again emptied the file, so these 100 of 1211 bytes are all it holds.
    ASSERT_EQ(std::fwrite(muster.data(), 1, 100, f), 100u);
    std::rewind(f);
    TBereichHAV15 ha;
    // Taken before the read, so that a reader that fills fields before it notices the cut would be
    // caught by the comparison below.
    const auto vorher = Bild08(ha);
    EXPECT_EQ(ha.Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(Bild08(ha), vorher);
    // The failed read has used up the 100 bytes, so the next one starts at the end of the file.
    // Finding not a single byte is the regular end, finding too few is a cut.
    EXPECT_EQ(ha.Oeffnen(f), image::Lesestatus::Ende);
    std::fclose(f);
}

TEST(Varianten08, ANewVariantHoldsOneAreaOfEachKindAndItsTexts)
{
    const TProjektVersion15 v;
    EXPECT_STREQ(v.Name, "Standardprojekt");
    EXPECT_STREQ(v.Text423, "zentral");
    EXPECT_STREQ(v.Text474, "keine");
    for (const auto& t : v.Text1842) EXPECT_STREQ(t, "-");
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
    ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
    const auto ha = Bild08(*v.BereicheHA[0]), la = Bild08(*v.BereicheLA[0]);
    // An area made by itself has number -1; the one the variant's constructor enters is numbered 0
    // and named.
    EXPECT_EQ(image::GetI16(ha.data(), 0), 0);
    EXPECT_EQ(image::GetText(ha.data(), 2, 20), "Bereich 1");
    EXPECT_EQ(image::GetF64(ha.data(), 22), 100.0);
    EXPECT_EQ(image::GetF64(la.data(), 22), 100.0);
    EXPECT_STREQ(v.BereicheTWW[0]->Transfer.Name, "Bereich 1");
    // The counts are unsigned, so one sum of 0 shows that each of the four lists is empty.
    EXPECT_EQ(v.RBauteile.GetItemsInContainer() + v.PBauteile.GetItemsInContainer() +
                  v.Textzeilen1.GetItemsInContainer() + v.Fassaden.GetItemsInContainer(),
              0u);
    EXPECT_NE(v.Klimadaten, nullptr);
    const TGesamtProjektVersion15 g("/daten/");
    EXPECT_STREQ(g.Dateiname, "/daten/unbenannt.pro");
    EXPECT_EQ(g.Wert5074, 1);
    EXPECT_STREQ(g.Text9190[5], "--");
    EXPECT_EQ(g.Wert9490[1][0], 1.08);
    EXPECT_EQ(g.Wert9178[1][2], -1);
}

TEST(Leser08, AReadVariantHoldsTheAreasOfTheFileAndTheWholeProjectItsByteAt5074)
{
    TTempOrdner ordner("leser08");
    const std::string pfad = ordner.Datei("kita.pbt");
    auto g = bau08::KitaEN8();
    // Neither the default 1 nor a plain 0, so a reader that left the default or reduced the byte
    // to yes or no would be noticed.
    g->Wert5074 = 7;
    ASSERT_TRUE(alt::Projektdatei(pfad, *g));
    TGesamtProjektVersion15 gelesen("");
    ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    EXPECT_EQ(gelesen.Wert5074, 7);
    EXPECT_STREQ(gelesen.Dateiname, pfad.c_str());
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion15& v = *gelesen.Varianten[0];
    // The constructor has already entered a heating area. A reader that only added would end with
    // two, so a count of 1 together with the name from the file shows that the default was
    // replaced.
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheHA[0]->Transfer.Name, bau08::kita::Heizung);
    EXPECT_EQ(v.BereicheHA[0]->Transfer.Energietraeger1, bau08::kita::Heiztraeger);
    EXPECT_STREQ(v.BereicheLA[0]->Transfer.Name, bau08::kita::Lueftung);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    // The link is a pointer and has to be set anew after reading. It must lead to the type held by
    // this same variant, hence the comparison of addresses.
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, v.RFensterListe[0]);
    // The same bytes when written again, but the two file names the reader sets.
    const std::string nochmal = ordner.Datei("nochmal.pbt");
    ASSERT_TRUE(alt::Projektdatei(nochmal, gelesen));
    // The header takes 512 bytes, the count 2 and the two names 260 each, so the comparison starts
    // at byte 1034.
    const size_t namen = 512 + 2 + 520;
    EXPECT_TRUE(Inhalt(nochmal).substr(namen) == Inhalt(pfad).substr(namen));
    // An EN_9.00 reader names the file's version; the EN_8.00 reader names EN_7.00's.
    EXPECT_EQ(TGesamtProjektVersion16("").Oeffnen(pfad.c_str()), upgrade::AeltereVersion(11));
}

TEST(Schritt09, CarrierCodesMapAsTheTableOfEn9)
{
    // Codes up to 5 stay, 6 to 11 rise by 2 and from 12 on by 6. Only the low 16 bits count:
    // 0x10006 is taken as 6 and gives 8. 32761 + 6 is just 32767, the largest 16-bit value; 32762
    // would overflow and stays as it is.
    const std::pair<int, int> faelle[] = {{-1, -1}, {0, 0}, {5, 5},   {6, 8},   {11, 13},
                                          {12, 18}, {16, 22}, {0x10006, 8}, {32761, 32767}, {32762, 32762}};
    for (const auto& [alt, neu] : faelle) EXPECT_EQ(ConvertEnergietraegerCode(alt), neu) << alt;
    for (int n = -5; n < 200; ++n) {
        const int c = ConvertEnergietraegerCode(n);
        // The jumps leave gaps: 5 stays 5 and 6 becomes 8, 11 becomes 13 and 12 becomes 18. So 6,
        // 7 and 14 to 17 can never come out of the step.
        EXPECT_FALSE(c == 6 || c == 7 || (c >= 14 && c <= 17)) << n;
    }
}

TEST(Schritt09, HeatingSharesBelowTheLimitBecomeTheFirstGeneratorsAlone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limit is 0.01 and applies to the shares singly: 0.009 and 0.005 add up to 0.014 and are
    // still replaced by 1, 0, 0. A share of exactly 0.01 is enough to keep all three. NaN does not
    // reach the limit and counts as too small.
    const struct {
        double alt[3], neu[3];
    } faelle[] = {
        {{0, 0, 0}, {1, 0, 0}},           {{0.009, 0.005, 0}, {1, 0, 0}},     {{-3, 0, 0}, {1, 0, 0}},
        {{nan, nan, 0}, {1, 0, 0}},       {{0, 0.01, 0}, {0, 0.01, 0}},       {{0.5, 0.25, 0.25}, {0.5, 0.25, 0.25}},
    };
    for (const auto& f : faelle) {
        TBereichHAV15 alt;
        for (int i = 0; i < 3; ++i) alt.Transfer.Anteile[i] = f.alt[i];
        TBereichHAV26 neu;
        TConvert_InENV9::ConvertTBereichHA(&neu, &alt);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(neu.Transfer.Anteile[i], f.neu[i]) << f.alt[0] << " " << i;
    }
}

TEST(Schritt09, AreasKeepTheirFactorsAndTakeTheCo2EquivalentOfTheConvertedCarrier)
{
    TBereichHAV15 ha;
    ha.Nummer = 3;
    image::SetField(ha.Transfer.Name, "Kessel");
    // One code from each range of the map: 15 + 6 = 21, 6 + 2 = 8, 11 + 2 = 13, 16 + 6 = 22, and 3
    // stays.
    const int16_t codes[5] = {15, 6, 11, 16, 3};
    int16_t* felder[5] = {&ha.Transfer.Energietraeger1, &ha.Transfer.Energietraeger2, &ha.Transfer.Energietraeger3,
                          &ha.Transfer.Energietraeger4, &ha.Transfer.Energietraeger5};
    for (int i = 0; i < 5; ++i) *felder[i] = codes[i];
    ha.Transfer.f_p1 = 1.3;
    ha.Transfer.f_p5 = 0.2;
    ha.Transfer.Wert525[761 - 525] = 0x5a; // block offset 761 arrives at 793
    ha.Ergebnisse869[0] = 11.0;
    // The last double of the old record, 1091 + 14 * 8 = 1203 of 1211 bytes. In the new area it is
    // a field of its own, Ergebnis1311.
    ha.Ergebnisse1091[14] = 77.0;
    TBereichHAV26 n;
    TConvert_InENV9::ConvertTBereichHA(&n, &ha);
    EXPECT_EQ(n.Nummer, 3);
    EXPECT_STREQ(n.Transfer.Name, "Kessel");
    const int16_t neu[5] = {n.Transfer.Energietraeger1, n.Transfer.Energietraeger2, n.Transfer.Energietraeger3,
                            n.Transfer.Energietraeger4, n.Transfer.Energietraeger5};
    const double co2[5] = {n.Transfer.CO2_1, n.Transfer.CO2_2, n.Transfer.CO2_3, n.Transfer.CO2_4, n.Transfer.CO2_5};
    const int16_t erwartet[5] = {21, 8, 13, 22, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(neu[i], erwartet[i]) << i;
        const double soll = Co2_08(erwartet[i]);
        // NaN is unequal to itself, so a carrier without a value in the library needs the second
        // condition.
        EXPECT_TRUE(co2[i] == soll || (std::isnan(co2[i]) && std::isnan(soll))) << i;
    }
    // Carrier 21 holds its own values: the library gives the preset 311 g/kWh, which the
    // new record's default carrier would not.
    EXPECT_EQ(n.Transfer.CO2_1, 311.0);
    EXPECT_EQ(n.Transfer.f_p1, 1.3);
    EXPECT_EQ(n.Transfer.f_p5, 0.2);
    // The index is 236 on both sides: the run of bytes moves as a whole, 32 further into the
    // block.
    EXPECT_EQ(n.Transfer.Wert557[793 - 557], 0x5a);
    EXPECT_EQ(n.Ergebnisse913[0], 11.0);
    EXPECT_EQ(n.Ergebnis1311, 77.0);

    // Hot water: 1 becomes 2 at block offsets 531 and 533, every other value stays.
    for (const auto& [alt, soll] : {std::pair{1, 2}, {0, 0}, {2, 2}, {3, 3}}) {
        TBereichTWWV15 w;
        w.Transfer.Verteilung531 = static_cast<int16_t>(alt);
        w.Transfer.Verteilung533 = static_cast<int16_t>(alt);
        w.Transfer.Energietraeger3 = 12;
        TBereichTWWV26 wn;
        TConvert_InENV9::ConvertTBereichTWW(&wn, &w);
        const auto b = Bild08(wn);
        // The offsets 549 and 551 count from the start of the transfer block; the area's 2-byte
        // number lies before it.
        EXPECT_EQ(image::GetI16(b.data(), 2 + 549), soll) << alt;
        EXPECT_EQ(image::GetI16(b.data(), 2 + 551), soll) << alt;
        EXPECT_EQ(wn.Transfer.Energietraeger3, 18);
        // Not set above, so this is the default factor, which stays although the carrier changes
        // from 12 to 18.
        EXPECT_EQ(wn.Transfer.f_p3, 1.1);
    }
    // Ventilation: four carriers converted; the fifth of EN_9.00 keeps its default.
    TBereichLAV15 l;
    l.Transfer.Energietraeger4 = 7;
    l.Transfer.f_p4 = 0.6;
    TBereichLAV26 ln;
    const TBereichLAV26 neuesLA;
    TConvert_InENV9::ConvertTBereichLA(&ln, &l);
    // Not set above either: the old default carrier is converted like any other, and 18 can only
    // come from 12.
    EXPECT_EQ(ln.Transfer.Energietraeger1, 18);
    EXPECT_EQ(ln.Transfer.Energietraeger4, 9);
    EXPECT_EQ(ln.Transfer.f_p4, 0.6);
    EXPECT_EQ(ln.Transfer.Energietraeger5, neuesLA.Transfer.Energietraeger5);
    EXPECT_EQ(Bild08(ln.Transfer).size(), 485u);
}

TEST(Schritt09, TheWholeProjectFlagTellsAValueBelowMinus100000)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limit itself still gives 0. NaN gives 1, so the condition acts as "not at least
    // -100000", which differs from "below -100000" just for NaN.
    const std::pair<double, int> faelle[] = {{-100000.0, 0}, {-100000.5, 1}, {-1000000.0, 1}, {0.0, 0}, {nan, 1}};
    for (const auto& [wert, flag] : faelle) {
        TGesamtProjektVersion15 alt("");
        alt.Wert9686 = wert;
        alt.AktVarianteMerken = 1;
        alt.AktVarianteIndex = 2;
        image::SetField(alt.Beschreibung.Spalte1[0], "Zeile 1");
        image::SetField(alt.Beschreibung.Spalte2[0], "zweiter Satz");
        image::SetField(alt.Text9190[3], "Text 3");
        alt.Wert9622[4] = 4.5; // old 9654 to new 9655
        alt.Wert9622[7] = 5.5; // old 9678: not carried
        TGesamtProjektVersion16 neu("");
        TConvert_InENV9("/quelle/", "/ziel/neu.pbt").ConvertGesamtProjekt(&neu, &alt);
        EXPECT_EQ(neu.Wert5080, flag) << wert;
        EXPECT_STREQ(neu.Dateiname, "/ziel/neu.pbt");
        EXPECT_EQ(neu.AktVarianteMerken, 1);
        EXPECT_EQ(neu.AktVarianteIndex, 2);
        EXPECT_STREQ(neu.Beschreibung.Spalte1[0], "Zeile 1");
        EXPECT_STREQ(neu.Beschreibung.Spalte2[0], "") << "the second set of description texts is not carried";
        EXPECT_STREQ(neu.Text9191[3], "Text 3");
        EXPECT_EQ(neu.Wert9623[4], 4.5);
        // The target at index 7 exists in the new record but keeps its zero, although the old one
        // held 5.5.
        EXPECT_EQ(neu.Wert9623[7], 0.0);
    }
}

TEST(Schritt09, AVariantIsCarriedByOffsetAndItsListsReplaceThoseOfTheNewVariant)
{
    auto alt = bau08::VarianteEN8();
    std::memset(alt->Text361, 'x', sizeof alt->Text361); // no terminator within the field
    alt->Wert5212[(6876 - 5212) / 8] = 9.5;              // old 6876 to new 6996
    alt->Wert5212[(7628 - 5212) / 8] = 2.25;              // old 7628 to new 6884 and 7748
    alt->Wert4871 = 21.0;
    TProjektVersion16 neu;
    TConvert_InENV9("", "ziel.pbt").ConvertProjekt(&neu, alt.get());
    const auto b = Bild08(neu);
    // The field has 60 bytes from 362 to 421. All 60 were x, so the step has to give up the last
    // one for a terminator, which leaves 59.
    EXPECT_EQ(image::GetText(b.data(), 362, 60), std::string(59, 'x'));
    EXPECT_EQ(b[421], 0);
    EXPECT_EQ(image::GetF64(b.data(), 6996), 9.5);
    // One old double fills two places, 864 bytes apart; both must be written or the new record
    // disagrees with itself.
    EXPECT_EQ(image::GetF64(b.data(), 6884), 2.25);
    EXPECT_EQ(image::GetF64(b.data(), 7748), 2.25);
    EXPECT_EQ(neu.Wert4955, 21.0);
    EXPECT_STREQ(neu.Text424, "zentral");
    ASSERT_EQ(neu.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_STREQ(neu.BereicheHA[0]->Transfer.Name, bau08::kita::Heizung);
    EXPECT_EQ(neu.BereicheHA[0]->Transfer.Energietraeger1, bau08::kita::HeiztraegerNeu);
    EXPECT_EQ(neu.BereicheLA[0]->Transfer.Energietraeger1, bau08::kita::LufttraegerNeu);
    ASSERT_EQ(neu.RBauteile.GetItemsInContainer(), 1u);
    // Linked to the converted type of the new variant. A link carried over from the old variant
    // would dangle once that is deleted.
    EXPECT_EQ(neu.PBauteile[0]->RBauteil, neu.RBauteile[0]);
    EXPECT_EQ(neu.PFensterListe[0]->RFenster, neu.RFensterListe[0]);
    EXPECT_EQ(neu.TypNummern.GetItemsInContainer(), alt->TypNummern.GetItemsInContainer());

    // An old variant with empty lists leaves none of the new variant's default areas.
    TProjektVersion15 leer;
    // Needed because the constructor itself enters one area of each kind; without it the old
    // variant would not be empty.
    upgrade::VariantenlistenLeeren(leer);
    TProjektVersion16 n2;
    TConvert_InENV9("", "ziel.pbt").ConvertProjekt(&n2, &leer);
    EXPECT_EQ(n2.BereicheHA.GetItemsInContainer() + n2.BereicheTWW.GetItemsInContainer() +
                  n2.BereicheLA.GetItemsInContainer(),
              0u);
}

TEST(Varianten08, ACopyIsIndependentAndLinksItsPlacementsToItsOwnTypes)
{
    auto v = bau08::VarianteEN8();
    v->Wert156[1] = 4;
    const TProjektVersion15 kopie(*v);
    // The whole image has to agree, so the value just set in Wert156 must be copied along with
    // everything else.
    EXPECT_EQ(Bild08(kopie), Bild08(*v));
    ASSERT_EQ(kopie.RBauteile.GetItemsInContainer(), 1u);
    EXPECT_NE(kopie.RBauteile[0], v->RBauteile[0]);
    EXPECT_EQ(kopie.PBauteile[0]->RBauteil, kopie.RBauteile[0]);
    EXPECT_EQ(kopie.PFensterListe[0]->RFenster, kopie.RFensterListe[0]);
    ASSERT_EQ(kopie.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_NE(kopie.BereicheHA[0], v->BereicheHA[0]);
    EXPECT_EQ(Bild08(*kopie.BereicheHA[0]), Bild08(*v->BereicheHA[0]));
    EXPECT_NE(kopie.Klimadaten.get(), v->Klimadaten.get());
    // With the source gone, a copy that shared its areas would now read freed memory in the line
    // below.
    v.reset();
    EXPECT_STREQ(kopie.BereicheLA[0]->Transfer.Name, bau08::kita::Lueftung);
}
