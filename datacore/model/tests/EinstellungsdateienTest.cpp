#include "TBeschreibung.h"
#include "TDateiKopf.h"
#include "TEnergietraeger.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Ordner {
    fs::path pfad;
    Ordner() : pfad(fs::temp_directory_path() / ("einst-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(pfad);
        fs::create_directories(pfad);
    }
    ~Ordner() { fs::remove_all(pfad); }
    std::string Text() const { return pfad.string() + "/"; }
};

std::string Inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Schreibe(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string Kopf(int16_t typ)
{
    TDateiKopf k;
    k.Dateityp = typ;
    std::ostringstream out;
    k.Schreiben(out);
    return out.str();
}

TEST(Energietraeger, MissingFileIsCreatedFromTheSettingsPassedIn)
{
    Ordner o;
    TEnergietraegerDatei datei(o.Text().c_str());
    TEnergietraeger t;
    t.Preis[3] = 0.31;
    EXPECT_EQ(datei.Oeffnen(&t), 0);
    EXPECT_EQ(fs::file_size(datei.Pfad()), 952u);
    TEnergietraeger r;
    EXPECT_EQ(datei.Oeffnen(&r), 0);
    EXPECT_EQ(TEnergietraeger::ImageLayout().Bild(r), TEnergietraeger::ImageLayout().Bild(t));
    EXPECT_EQ(r.Einheit[2], 3);
    EXPECT_EQ(r.Heizwert[2], 12.8);
}

TEST(Energietraeger, ShortFileTakesDefaultsAndForeignFileChangesNothing)
{
    Ordner o;
    TEnergietraegerDatei datei(o.Text().c_str());
    TEnergietraeger einheiten;
    for (auto& e : einheiten.Einheit) e = 5;
    auto bild = TEnergietraeger::ImageLayout().Bild(einheiten);
    Schreibe(datei.Pfad(), Kopf(27) + std::string(reinterpret_cast<const char*>(bild.data()), 88));
    TEnergietraeger r;
    r.Heizwert[0] = 99;
    EXPECT_EQ(datei.Oeffnen(&r), 0);
    EXPECT_EQ(r.Einheit[0], 5);
    EXPECT_EQ(r.Heizwert[0], 10.0);
    EXPECT_EQ(r.Preis[21], 0);

    Schreibe(datei.Pfad(), Kopf(1) + std::string(440, '\0'));
    TEnergietraeger u;
    u.Preis[0] = 7;
    EXPECT_EQ(datei.Oeffnen(&u), 1);
    EXPECT_EQ(u.Preis[0], 7);
}

TEST(Energietraeger, UnwritableFolderLeavesNoFileAndReportsIt)
{
    TEnergietraegerDatei datei("/nonexistent-folder/");
    TEnergietraeger t;
    EXPECT_EQ(datei.Speichern(&t), 0);
}

TEST(Beschreibung, SavedDescriptionReadsBackByteForByte)
{
    Ordner o;
    std::string pfad = o.Text() + "projekt.pbe";
    TBeschreibung b;
    image::SetField(b.Spalte1[2], "Bauvorhaben M\xFChlweg 3");
    image::SetField(b.Text260, "unterschrift.jpg");
    b.Jahr = 2026;
    ASSERT_TRUE(b.Speichern(pfad.c_str()));
    std::string datei = Inhalt(pfad);
    ASSERT_EQ(datei.size(), 512u + 6064u);
    EXPECT_EQ(datei.substr(80, 5), std::string("2.00\0", 5));
    TBeschreibung r;
    EXPECT_EQ(r.Oeffnen(pfad.c_str()), 0);
    EXPECT_EQ(TBeschreibung::ImageLayout().Bild(r), TBeschreibung::ImageLayout().Bild(b));

    Schreibe(pfad, Kopf(21) + datei.substr(512));
    TBeschreibung u;
    EXPECT_EQ(u.Oeffnen(pfad.c_str()), 1);
    EXPECT_EQ(u.Jahr, 2000);
    EXPECT_EQ(u.Oeffnen((o.Text() + "fehlt.pbe").c_str()), 1);

    // Another program's version text is read all the same.
    std::string fremdeVersion = datei;
    fremdeVersion.replace(80, 4, "3.10");
    Schreibe(pfad, fremdeVersion.substr(0, 512 + 200));
    TBeschreibung kurz;
    image::SetField(kurz.Freitext, "bleibt");
    EXPECT_EQ(kurz.Oeffnen(pfad.c_str()), 0);
    EXPECT_STREQ(kurz.Spalte1[2], "Bauvorhaben M\xFChlweg 3");
    EXPECT_STREQ(kurz.Freitext, "bleibt");
}

TEST(Beschreibung, DayOfTheYearBecomesADateText)
{
    struct Fall { double tag; int imMonat; const char* text; };
    const Fall faelle[] = {
        {0, 1, "1. Januar"},      {58, 28, "28. Februar"},   {59, 1, "1. M\xE4rz"},
        {364, 31, "31. Dezember"}, {30.999, 31, "31. Januar"}, {31.0, 1, "1. Februar"},
        {-1, 0, "0. Januar"},      {-3.5, -2, "-2. Januar"},  {400, 67, "67. Dezember"},
    };
    for (const Fall& f : faelle) {
        char text[16];
        DatumstextAusTagDesJahres(f.tag, text);
        EXPECT_EQ(TagImMonat(f.tag), f.imMonat) << f.tag;
        EXPECT_STREQ(text, f.text) << f.tag;
    }
}

} // namespace
