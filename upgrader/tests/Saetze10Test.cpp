// The records of EN_9.00 and EN_10.00 project files: their layouts, the defaults of new
// records, and the whole-project readers with their version ladder, current variant,
// file names and round trip through the fixture writers.

#include "AltDateien10.h"

#include "core/LayoutRegister.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TMeteorologischeDaten.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Equal values, or both unknown (the library gives NaN for what its data files lack).
bool Gleich(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// Gives the bytes a record has in the file. It also serves parts of a record that have a layout of
// their own, such as an area or the climate of a variant.
template <class R> std::vector<uint8_t> Bild(const R& r)
{
    std::vector<uint8_t> b(image::LayoutVon<R>::Groesse);
    R::ImageLayout().Schreiben(r, b.data());
    return b;
}

template <class R> uint32_t Offset(const char* feld)
{
    // A name the layout does not know gives 4294967295 instead of a null access, so a renamed
    // field shows up as a wrong offset under its description.
    const auto* f = R::ImageLayout().FeldNamens(feld);
    return f ? f->offset : ~0u;
}

} // namespace

TEST(Layouts10, TheLayoutsOfEn9AndEn10AreEnteredSoundOfTheirSizeAndWithTheirFieldsInPlace)
{
    std::map<std::string, size_t> groessen;
    for (const auto& e : image::Layouts()) groessen[std::string(e.satz)] = e.groesse;
    const std::map<std::string, size_t> erwartet = {
        {"TBeschreibungVersion16", 4554}, {"TProjektVersion16", 9611},        {"TGesamtProjektVersion16", 11343},
        {"TProjektVersion17", 10388},     {"TGesamtProjektVersion17", 43283},
    };
    for (const auto& [satz, groesse] : erwartet) {
        // Asserted first because operator[] below would enter a missing name with size 0.
        ASSERT_EQ(groessen.count(satz), 1u) << satz << " is not entered";
        EXPECT_EQ(groessen[satz], groesse) << satz;
    }
    // The fields that the readers and steps treat apart, at their offsets.
    const struct
    {
        uint32_t ist, soll;
        const char* was;
    } felder[] = {
        {Offset<TGesamtProjektVersion16>("Beschreibung"), 520, "EN_9.00 description"},
        {Offset<TGesamtProjektVersion16>("AktVarianteMerken"), 5075, "EN_9.00 current-variant flag"},
        {Offset<TGesamtProjektVersion16>("AktVarianteIndex"), 5076, "EN_9.00 current-variant index"},
        {Offset<TGesamtProjektVersion17>("AktVarianteMerken"), 6325, "EN_10.00 current-variant flag"},
        {Offset<TGesamtProjektVersion17>("AktVarianteIndex"), 6326, "EN_10.00 current-variant index"},
        {Offset<TGesamtProjektVersion17>("Energietraeger1"), 10960, "EN_10.00 first carriers"},
        {Offset<TGesamtProjektVersion17>("Energietraeger2"), 11400, "EN_10.00 second carriers"},
        {Offset<TProjektVersion16>("Klima"), 4687, "EN_9.00 moisture-proof climate"},
        {Offset<TProjektVersion16>("Klimawerte"), 5023, "EN_9.00 climate values"},
        {Offset<TProjektVersion17>("Klima"), 4688, "EN_10.00 moisture-proof climate"},
        {Offset<TProjektVersion17>("Wetterstation"), 5022, "EN_10.00 temperature data set"},
        {Offset<TProjektVersion17>("Klimawerte"), 5024, "EN_10.00 climate values"},
        {Offset<TProjektVersion17>("Energietraeger"), 8740, "EN_10.00 variant carriers"},
    };
    // The offsets come from the layouts at run time, by field name. Entering a field before one of
    // these moves it and fails here, even if the record's total size were kept by a shorter field
    // elsewhere.
    for (const auto& f : felder) EXPECT_EQ(f.ist, f.soll) << f.was;
}

TEST(Varianten10, NewVariantsHoldTheTextsFactorsClimateAndPlantAreasOfTheirConstructors)
{
    // The new variants hold factors for two carriers, 0 and 18. The expected values are asked from
    // the library with the same preset values, so no number from its data is fixed in the test.
    const double faktor0 = GetPrimaerenergiefaktor(0, 0, 1, 1.1), co2_0 = GetCO2Aequivalent(0, 311.0, nullptr);
    const double faktor18 = GetPrimaerenergiefaktor(18, 0, 1, 1.1), co2_18 = GetCO2Aequivalent(18, 311.0, nullptr);
    const double nullen[13] = {};
    // Climate values as the library gives them for data set 0, with thirteen zeros handed in as
    // own temperatures. The variant's Klimawerte must match this object's temperatures.
    const TMeteorologischeDaten klima(0, 0, nullen, nullptr);

    // Takes both versions of the variant. The two texts are handed in because their members have
    // different names, and the offsets because the records differ in length. Each offset names a
    // primary energy factor, with the CO2 equivalent 8 bytes behind it.
    const auto pruefen = [&](const auto& v, const char* zentral, const char* keine, const std::vector<uint8_t>& b,
                             std::initializer_list<uint32_t> faktoren0, std::initializer_list<uint32_t> faktoren18) {
        EXPECT_STREQ(v.Name, "Standardprojekt");
        EXPECT_EQ(v.Nummer, 0);
        EXPECT_STREQ(zentral, "zentral");
        EXPECT_STREQ(keine, "keine");
        for (uint32_t o : faktoren0) {
            EXPECT_TRUE(Gleich(image::GetF64(b.data(), o), faktor0)) << o;
            EXPECT_TRUE(Gleich(image::GetF64(b.data(), o + 8), co2_0)) << o + 8;
        }
        for (uint32_t o : faktoren18) {
            EXPECT_TRUE(Gleich(image::GetF64(b.data(), o), faktor18)) << o;
            EXPECT_TRUE(Gleich(image::GetF64(b.data(), o + 8), co2_18)) << o + 8;
        }
        for (int m = 0; m < 13; ++m) EXPECT_TRUE(Gleich(v.Klimawerte[m], klima.Temperatur[m])) << "month " << m;
        ASSERT_NE(v.Klimadaten, nullptr);
        // An ASSERT that fails in here leaves only this inner lambda, so the other kinds of area
        // are still checked. It also keeps liste[0] from being used on an empty list.
        const auto bereich = [](const auto& liste, const char* was) {
            ASSERT_EQ(liste.GetItemsInContainer(), 1u) << was;
            EXPECT_STREQ(liste[0]->Transfer.Name, "Bereich 1") << was;
            EXPECT_EQ(liste[0]->Nummer, 0) << was;
            EXPECT_DOUBLE_EQ(image::GetF64(Bild(*liste[0]).data(), 22), 100.0) << was;
        };
        bereich(v.BereicheHA, "heating");
        bereich(v.BereicheTWW, "hot water");
        bereich(v.BereicheLA, "ventilation");
        EXPECT_EQ(v.RBauteile.GetItemsInContainer() + v.PFensterListe.GetItemsInContainer(), 0u);
    };
    {
        SCOPED_TRACE("EN_9.00");
        TProjektVersion16 v;
        // The last two pairs lie back to back: 9513 and 9521 belong to carrier 0, 9529 and 9537 to
        // carrier 18.
        pruefen(v, v.Text424, v.Text475, Bild(v), {572, 1738, 9513}, {1898, 9529});
        for (const auto& t : v.Text1927) EXPECT_STREQ(t, "-");
    }
    {
        SCOPED_TRACE("EN_10.00");
        TProjektVersion17 v;
        // The early pairs lie one byte further than in EN_9.00, 572 to 573, the last two 769 bytes
        // further, 9513 to 10282. The distance of 16 between those two is the same.
        pruefen(v, v.Text425, v.Text476, Bild(v), {573, 1739, 10282}, {1899, 10298});
        for (const auto& t : v.Text1928) EXPECT_STREQ(t, "-");
        for (const auto& t : v.Text4328) EXPECT_STREQ(t, "-");
        EXPECT_EQ(image::GetI32(Bild(v).data(), 5329), 12);
    }
}

TEST(GesamtProjekte10, NewWholeProjectsCarryTheirFileNamesAndDescriptionDefaults)
{
    TGesamtProjektVersion16 en9("/daten/projekte/");
    EXPECT_STREQ(en9.Dateiname, "/daten/projekte/unbenannt.pro");
    EXPECT_STREQ(en9.BeschreibungsDateiname, "/daten/projekte/unbenannt.pbe");
    TGesamtProjektVersion17 en10("C:\\Projekte\\");
    EXPECT_STREQ(en10.Dateiname, "C:\\Projekte\\unbenannt.pro");
    const std::vector<uint8_t> b9 = Bild(en9), b10 = Bild(en10);
    // These defaults lie at the same offsets in both versions, so one loop covers both images.
    for (const auto* b : {&b9, &b10}) {
        EXPECT_EQ(image::GetI16(b->data(), 3818), 2000);
        EXPECT_EQ(image::GetI16(b->data(), 3820), 1);
        EXPECT_EQ(image::GetI16(b->data(), 3822), 1);
    }
    // The second 16-bit value of the row that starts at 9179.
    EXPECT_EQ(image::GetI16(b9.data(), 9179 + 2), -1);
    EXPECT_EQ(image::GetI16(b9.data(), 9185), 0);
    // 24 bytes on is the fourth double of its row, here and in the next line.
    EXPECT_DOUBLE_EQ(image::GetF64(b9.data(), 9491 + 24), 0.81);
    EXPECT_DOUBLE_EQ(image::GetF64(b9.data(), 9539 + 24), 100.0);
    EXPECT_EQ(image::GetText(b9.data(), 11322, 12), "99-999");
    EXPECT_EQ(image::GetText(b10.data(), 11868, 10), "1");
    EXPECT_EQ(image::GetI32(b10.data(), 40126), 1);
    EXPECT_EQ(en9.Varianten.GetItemsInContainer() + en10.Varianten.GetItemsInContainer(), 0u);
    EXPECT_EQ(en10.AktVariante, nullptr);

    // Names that the 260-byte fields cannot hold are refused, not cut to another file's name.
    const std::string lang(300, 'o');
    // 300 characters are already more than the field takes before the file name is even appended,
    // so the result is empty.
    EXPECT_STREQ(TGesamtProjektVersion16(lang.c_str()).Dateiname, "");
    EXPECT_STREQ(TGesamtProjektVersion17(lang.c_str()).BeschreibungsDateiname, "");
}

TEST(Leser10, EveryReaderNamesTheVersionInTheHeaderOrRefusesIt)
{
    TTempOrdner ordner("leiter10");
    const std::string pfad = ordner.Datei("alt.pbt");
    // Writes a file of just the header and a count of 0, over the one of the case before. That is
    // enough for the version to be judged, and too little for a whole project.
    const auto kopf = [&](const char* version, int16_t dateityp) {
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(alt::Kopf(f, version, dateityp) && alt::I16(f, 0));
        std::fclose(f);
    };
    const struct
    {
        int reader; // 9 or 10
        const char* version;
        int16_t dateityp;
        // An older version has a number of its own, by which the caller can choose the step: 2 for
        // 6.00, 9 for EN_6.00, 12 for EN_9.00. The result 1 refuses the file: the version is
        // unknown or newer than the reader, as EN_10.00 is for the EN_9.00 reader, or the file
        // type is not 0, whatever the version.
        int erwartet;
    } faelle[] = {
        {10, "EN_6.00", 0, 9},
        {10, "EN_11.00", 0, 1},
        {10, "EN_9.00", 0, 12},
        {10, "EN_1.00", 0, 4},
        {10, "6.00", 0, 2},
        {10, "7.00", 0, 3},
        {10, "EN_20.00", 0, 1},
        {10, "EN_10.00", 1, 1},
        {10, "EN_6.00", 1, 1},
        {9, "6.00", 0, 2},
        {9, "EN_8.00", 0, 11},
        {9, "EN_10.00", 0, 1},
        {9, "EN_9.00", 3, 1},
        // A header of the reader's own version followed by nothing but the count: cut off.
        {9, "EN_9.00", 0, upgrade::Abgeschnitten},
        {10, "EN_10.00", 0, upgrade::Abgeschnitten},
    };
    for (const auto& f : faelle) {
        kopf(f.version, f.dateityp);
        // Both results are cast to int so that they can be compared with the table, which mixes
        // plain numbers with named results.
        const int ist = f.reader == 9 ? static_cast<int>(TGesamtProjektVersion16().Oeffnen(pfad.c_str()))
                                      : static_cast<int>(TGesamtProjektVersion17().Oeffnen(pfad.c_str()));
        EXPECT_EQ(ist, f.erwartet) << "EN_" << f.reader << ".00 reader, header " << f.version << ", file type "
                                   << f.dateityp;
    }
    // A file that cannot be opened has no header to judge and gets a result of its own.
    EXPECT_EQ(TGesamtProjektVersion17().Oeffnen(ordner.Datei("fehlt.pbt").c_str()), upgrade::Unlesbar);
}

TEST(Leser10, TheCurrentVariantIsCountedInFileOrder)
{
    TTempOrdner ordner("aktuell10");
    const std::string pfad = ordner.Datei("drei.pbt");
    auto g = std::make_unique<TGesamtProjektVersion17>("");
    std::vector<const TProjektVersion17*> dateiordnung;
    // Descending on purpose of the test: the list will hold 1, 3, 5 while the file holds 5, 3, 1,
    // so the two ways of counting give different variants.
    for (int16_t nummer : {5, 3, 1}) {
        auto* v = new TProjektVersion17();
        v->Nummer = nummer;
        g->Varianten.Add(v);
        // Keeps the order of the file for the writer, because the list has already sorted the
        // variants. The pointers are only borrowed from the project.
        dateiordnung.push_back(v);
    }
    const struct
    {
        uint8_t merken;
        int32_t index;
        int erwartet; // the number of the current variant, -1 none
    } faelle[] = {{1, 2, 1}, {1, 0, 5}, {1, 5, -1}, {1, -1, -1}, {0, 2, 5}};
    for (const auto& f : faelle) {
        g->AktVarianteMerken = f.merken;
        g->AktVarianteIndex = f.index;
        ASSERT_TRUE(alt::Projektdatei(pfad, *g, dateiordnung));
        // A new object for each case, so no current variant is left over from the one before.
        TGesamtProjektVersion17 gelesen;
        ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), upgrade::Gelesen);
        ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 3u);
        EXPECT_EQ(gelesen.Varianten[0]->Nummer, 1) << "the list orders by number";
        EXPECT_EQ(gelesen.AktVariante ? gelesen.AktVariante->Nummer : -1, f.erwartet)
            << "flag " << int(f.merken) << ", index " << f.index;
    }
}

TEST(Leser10, TheDescriptionFileLiesBesideTheProjectFile)
{
    TTempOrdner ordner("pbe10");
    // Covers replacing an ending, adding one where there is none, and replacing only the last of
    // two: kita.alt.pbt goes with kita.alt.pbe.
    for (const char* name : {"kita.pbt", "kita", "kita.alt.pbt"}) {
        const std::string pfad = ordner.Datei(name);
        ASSERT_TRUE(alt::Projektdatei(pfad, *bau10::KitaEN9()));
        TGesamtProjektVersion16 g;
        ASSERT_EQ(g.Oeffnen(pfad.c_str()), upgrade::Gelesen) << name;
        EXPECT_EQ(g.Dateiname, pfad);
        // Four characters are the length of ".pbt"; the name without an ending is kept whole.
        const std::string basis = std::string(name) == "kita" ? pfad : pfad.substr(0, pfad.size() - 4);
        EXPECT_EQ(g.BeschreibungsDateiname, basis + ".pbe") << name;
    }
}

// A fixture written, read and written again gives the same bytes; the read variant holds the
// file's elements (not the constructor's plant areas), with the links of the reader.
TEST(Leser10, WrittenProjectsReadBackToTheSameBytesWithTheirLinks)
{
    TTempOrdner ordner("rund10");
    // Takes the project to write and an empty one to read into. Being generic, it needs only
    // members that both versions name alike.
    const auto rundreise = [&](auto g, auto leer) {
        // Both files at one path: the reader takes the path as the file name.
        const std::string a = ordner.Datei("a.pbt"), b = a;
        // The reader sets both names from the path it opens. Giving the fixture the same names
        // beforehand lets the files be compared from the first byte, with no stretch left out.
        image::SetField(g->Dateiname, a);
        image::SetField(g->BeschreibungsDateiname, ordner.Datei("a.pbe"));
        ASSERT_TRUE(alt::Projektdatei(a, *g));
        // Has to be read now, since the second writing goes to the same path and replaces the
        // file.
        const std::string geschrieben = Inhalt(a);
        ASSERT_EQ(leer->Oeffnen(a.c_str()), upgrade::Gelesen);
        ASSERT_TRUE(alt::Projektdatei(b, *leer));
        EXPECT_TRUE(Inhalt(b) == geschrieben);
        ASSERT_EQ(leer->Varianten.GetItemsInContainer(), 1u);
        const auto& v = *leer->Varianten[0];
        // One area, not two: the constructor's own has given way to the one from the file.
        ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
        EXPECT_STREQ(v.BereicheHA[0]->Transfer.Name, "Heizung");
        ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
        EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
        ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
        EXPECT_EQ(v.PFensterListe[0]->RFenster, v.RFensterListe[0]);
        EXPECT_EQ(v.TypNummern.GetItemsInContainer(), 2u) << "one entry per component type and window type";
        EXPECT_EQ(v.BaustoffSummen.GetItemsInContainer(), 0u);
        EXPECT_STREQ(leer->Beschreibung.Spalte2[0], bau10::kita::Beschreibung2);
    };
    {
        SCOPED_TRACE("EN_9.00");
        rundreise(bau10::KitaEN9(), std::make_unique<TGesamtProjektVersion16>());
    }
    {
        SCOPED_TRACE("EN_10.00");
        rundreise(bau10::KitaEN10(), std::make_unique<TGesamtProjektVersion17>());
    }
}

TEST(Leser10, AnEn9VariantKeepsTheClimateDataObjectOfItsConstructorAndReadsItsClimateInputs)
{
    TTempOrdner ordner("klima9");
    const std::string pfad = ordner.Datei("k.pbt");
    auto g = bau10::KitaEN9();
    TProjektVersion16& v = *g->Varianten[0];
    v.Wetterstation = TMeteorologischeDaten::EigeneTemperatur;
    // Gives -5.0 to 7.0, a different value for each of the thirteen entries, so a shifted read
    // would be seen. The last one, -5 + 12 = 7, is checked below.
    for (int m = 0; m < 13; ++m) v.Klimawerte[m] = -5.0 + m;
    ASSERT_TRUE(alt::Projektdatei(pfad, *g));
    TGesamtProjektVersion16 gelesen;
    ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    const TProjektVersion16& w = *gelesen.Varianten[0];
    EXPECT_EQ(w.Wetterstation, TMeteorologischeDaten::EigeneTemperatur);
    EXPECT_DOUBLE_EQ(w.Klimawerte[12], 7.0);
    // Reading fills the variant's climate fields but does not rebuild the climate object from
    // them. Code that uses Klimadaten after reading must not expect it to follow Wetterstation;
    // making a copy of the variant does bring the two together.
    EXPECT_EQ(w.Klimadaten->Temperaturdatensatz, 0) << "the object of the constructor";
}

TEST(Varianten10, ACopyIsIndependentAndLinksItsPlacementsToItsOwnTypes)
{
    const auto pruefen = [](auto v) {
        // A value the copy must not take over, unlike the rest of the variant: 7 in the source, 0
        // in the copy.
        v->Wert156[0] = 7;
        v->Wetterstation = TMeteorologischeDaten::EigeneTemperatur;
        // Strips the reference from the type of *v, so that make_unique calls the copy constructor
        // of whichever version was handed in.
        const auto kopie = std::make_unique<std::remove_cvref_t<decltype(*v)>>(*v);
        EXPECT_EQ(kopie->Wert156[0], 0) << "reset by every copy";
        EXPECT_STREQ(kopie->Name, v->Name);
        EXPECT_EQ(Bild(kopie->Klima), Bild(v->Klima));
        ASSERT_NE(kopie->Klimadaten, v->Klimadaten);
        // Only the field of the source was changed, not its climate object. The copy therefore has
        // to build its object from Wetterstation rather than duplicate the existing one.
        EXPECT_EQ(kopie->Klimadaten->Temperaturdatensatz, TMeteorologischeDaten::EigeneTemperatur);
        ASSERT_EQ(kopie->PBauteile.GetItemsInContainer(), 1u);
        EXPECT_NE(kopie->RBauteile[0], v->RBauteile[0]);
        // The copy has types of its own, so its placements must be linked again; links to the
        // source's types would dangle after its deletion.
        EXPECT_EQ(kopie->PBauteile[0]->RBauteil, kopie->RBauteile[0]);
        EXPECT_EQ(kopie->PFensterListe[0]->RFenster, kopie->RFensterListe[0]);
        EXPECT_EQ(kopie->BereicheHA.GetItemsInContainer(), v->BereicheHA.GetItemsInContainer());
    };
    pruefen(bau10::VarianteEN9());
    pruefen(bau10::VarianteEN10());
}
