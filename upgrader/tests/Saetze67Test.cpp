// The materials of "6.00" and "7.00": their layouts and readers (one record after another,
// as the material-library upgrade reads them, and the look-up by key), the group defaults
// of the heat capacity, and the two steps that carry a material into the current TBaustoff.

#include "AltDateien.h"
#include "AltDateien67.h"

#include "core/ByteImage.h"
#include "support/TestDateien.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"
#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>

using namespace bau67::ziegel;

namespace {

template <class M> std::unique_ptr<M> Ziegel()
{
    if constexpr (std::is_same_v<M, TBaustoffVersion6>) return bau67::Ziegel6();
    else return bau67::Ziegel7();
}

// Two materials of a library file read one after another, then the end of the file.
template <class M> void ZweiStoffeLesen(const std::string& pfad, const char* version)
{
    auto erster = Ziegel<M>();
    auto zweiter = Ziegel<M>();
    zweiter->Schluessel.Nummer = 8;
    zweiter->Beschreibung.Flush(Delete);
    ASSERT_TRUE(alt::Baustoffdatei<M>(pfad, version, 3, 41, {erster.get(), zweiter.get()}));
    FILE* f = std::fopen(pfad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fseek(f, 512 + 4, SEEK_SET), 0);
    M m;
    ASSERT_EQ(m.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(std::ftell(f), static_cast<long>(512 + 4 + 2 + image::LayoutVon<M>::Groesse + 131));
    EXPECT_STREQ(m.Name, Name);
    EXPECT_DOUBLE_EQ(m.Lambda, Lambda);
    EXPECT_DOUBLE_EQ(m.Dicke, Dicke);
    ASSERT_EQ(m.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(m.Beschreibung[0]->Text, Kommentar);
    ASSERT_EQ(m.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(m.Schluessel.Nummer, 8);
    EXPECT_EQ(m.Beschreibung.GetItemsInContainer(), 0u) << "the lines of the record before are gone";
    EXPECT_EQ(m.Oeffnen(f), image::Lesestatus::Ende) << "the end of a library";
    EXPECT_EQ(m.Schluessel.Nummer, 8) << "the record stays as it was";
    std::fclose(f);

    // Cut anywhere inside a record, the record is cut off, never the end of the library.
    const std::string ganz = Inhalt(pfad);
    const size_t grenze = 512 + 4 + 2 + image::LayoutVon<M>::Groesse + 131; // behind the first record
    std::set<size_t> schnitte = {grenze - 1, grenze, grenze + 1, ganz.size() - 1};
    for (size_t s = 517; s < ganz.size(); s += 13) schnitte.insert(s);
    for (size_t s : schnitte) {
        Schreiben(pfad, ganz.substr(0, s));
        FILE* g = std::fopen(pfad.c_str(), "rb");
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(std::fseek(g, 512 + 4, SEEK_SET), 0);
        M n;
        image::Lesestatus e = n.Oeffnen(g);
        if (e == image::Lesestatus::Gelesen) e = n.Oeffnen(g);
        EXPECT_EQ(e, s == grenze ? image::Lesestatus::Ende : image::Lesestatus::Abgeschnitten) << "cut after " << s;
        std::fclose(g);
    }
}

} // namespace

TEST(Baustoff67, TheLayoutsHaveTheirSizesAndTheReadersTakeOneRecordEach)
{
    EXPECT_EQ(image::LayoutVon<TBaustoffVersion6>::Groesse, 350u);
    EXPECT_EQ(image::LayoutVon<TBaustoffVersion7>::Groesse, 362u);
    TTempOrdner ordner("baustoff67");
    ZweiStoffeLesen<TBaustoffVersion6>(ordner.Datei("bs6.dat"), "6.00");
    ZweiStoffeLesen<TBaustoffVersion7>(ordner.Datei("bs7.dat"), "7.00");

    // A count beyond what the file holds is damage, and so is a negative one.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const auto z = bau67::Ziegel7();
    ASSERT_TRUE(alt::I16(f, 30000) && TBaustoffVersion7::ImageLayout().SchreibenDatei(*z, f));
    ASSERT_TRUE(alt::I16(f, -2) && TBaustoffVersion7::ImageLayout().SchreibenDatei(*z, f));
    std::rewind(f);
    TBaustoffVersion7 m;
    EXPECT_EQ(m.Oeffnen(f), image::Lesestatus::Abgeschnitten);
    ASSERT_EQ(std::fseek(f, 2 + 362, SEEK_SET), 0);
    EXPECT_EQ(m.Oeffnen(f), image::Lesestatus::Abgeschnitten);
    std::fclose(f);
}

TEST(Baustoff67, TheHeatCapacityFollowsTheGroup)
{
    const struct
    {
        int16_t gruppe;
        double c;
    } faelle[] = {{1, 1000.0}, {2, 1000.0}, {3, 1000.0}, {4, 1000.0}, {8, 1000.0}, {9, 1000.0}, {5, 1500.0},
                  {7, 1500.0}, {6, 2100.0}, {10, 0.0},   {11, 0.0},   {12, 0.0},   {0, 0.0},    {-1, 0.0}};
    for (const auto& f : faelle) {
        TBaustoffVersion6 m;
        m.SpezWaermekapazitaet = 77.0;
        m.Schluessel.Gruppe = f.gruppe;
        m.VoreinstellungSpezifischeWaermekapazitaet();
        EXPECT_DOUBLE_EQ(m.SpezWaermekapazitaet, f.c) << f.gruppe;
    }
}

TEST(Baustoff67, TheKeyReadersFindTheirRecordInTheLibraryOfTheirSource)
{
    TTempOrdner ordner("baustoffsuche67");
    const std::string pfad = ordner.Datei("bs.dat");
    auto z7 = bau67::Ziegel7();
    auto z6 = bau67::Ziegel6();
    const struct
    {
        const char* version;
        int16_t dateityp, quelle, nummer;
        TSuchergebnis erwartet7, erwartet6;
    } faelle[] = {
        {"7.00", 1, 0, 7, TSuchergebnis::Gefunden, TSuchergebnis::Gefunden},
        {"7.00", 2, 1, 7, TSuchergebnis::Gefunden, TSuchergebnis::Gefunden},
        {"7.00", 3, 2, 7, TSuchergebnis::Gefunden, TSuchergebnis::Gefunden},
        {"7.00", 18, 3, 7, TSuchergebnis::Gefunden, TSuchergebnis::NichtGefunden},
        {"7.00", 3, 2, 9, TSuchergebnis::NichtGefunden, TSuchergebnis::NichtGefunden},
        {"7.00", 3, 3, 7, TSuchergebnis::DateiUnlesbar, TSuchergebnis::NichtGefunden},
        {"7.00", 4, 2, 7, TSuchergebnis::DateiUnlesbar, TSuchergebnis::DateiUnlesbar},
        // no library holds a key of another source: no file is opened
        {"7.00", 3, 4, 7, TSuchergebnis::NichtGefunden, TSuchergebnis::NichtGefunden},
        {"7.00", 3, -1, 7, TSuchergebnis::NichtGefunden, TSuchergebnis::NichtGefunden},
    };
    for (const auto& f : faelle) {
        TBaustoffSchluessel key = z7->Schluessel;
        key.Datenbank = f.quelle;
        key.Nummer = f.nummer;
        z7->Schluessel.Datenbank = z6->Schluessel.Datenbank = f.quelle;
        ASSERT_TRUE(alt::Baustoffdatei<TBaustoffVersion7>(pfad, f.version, f.dateityp, 0, {z7.get()}));
        TBaustoffVersion7 m7;
        EXPECT_EQ(m7.Oeffnen(key, pfad.c_str()), f.erwartet7) << f.dateityp << " " << f.quelle;
        ASSERT_TRUE(alt::Baustoffdatei<TBaustoffVersion6>(pfad, "6.00", f.dateityp, 0, {z6.get()}));
        TBaustoffVersion6 m6;
        EXPECT_EQ(m6.Oeffnen(key, pfad.c_str()), f.erwartet6) << f.dateityp << " " << f.quelle;
        if (f.erwartet6 == TSuchergebnis::Gefunden) EXPECT_STREQ(m6.Name, Name);
    }
    TBaustoffVersion7 m;
    EXPECT_EQ(m.Oeffnen(z7->Schluessel, ordner.Datei("fehlt.dat").c_str()), TSuchergebnis::NichtGefunden);
}

TEST(Baustoff67, AMaterialTravelsFrom6Over7IntoTheCurrentMaterial)
{
    auto z6 = bau67::Ziegel6();
    z6->Sd = 0.5;
    z6->SdVorgabe = 1;
    std::memset(z6->Herstellerzeilen[4], 'h', sizeof z6->Herstellerzeilen[4]); // 45 characters, no terminator
    z6->Wert334 = 3;
    z6->Wert336 = 52.5;
    z6->Wert344[0] = 4;
    z6->Wert344[2] = 9;
    TBaustoffVersion7 z7;
    z7.Wert344[4] = 6; // behind the old image: keeps what the new record holds
    z7.Wert358 = 12;
    TConvert_InV7("", "").ConvertBaustoff(&z7, z6.get());
    EXPECT_EQ(z7.Schluessel, z6->Schluessel);
    EXPECT_STREQ(z7.Name, Name);
    EXPECT_DOUBLE_EQ(z7.Rohdichte, Rohdichte);
    EXPECT_DOUBLE_EQ(z7.Sd, 0.5);
    EXPECT_EQ(z7.SdVorgabe, 1);
    EXPECT_STREQ(z7.Herstellerzeilen[0], Hersteller);
    EXPECT_EQ(std::string(z7.Herstellerzeilen[4]), std::string(44, 'h'));
    EXPECT_EQ(z7.Wert334, 3);
    EXPECT_DOUBLE_EQ(z7.Wert336, 52.5);
    EXPECT_EQ(z7.Wert344[0], 4);
    EXPECT_EQ(z7.Wert344[2], 9);
    EXPECT_EQ(z7.Wert344[4], 6);
    EXPECT_EQ(z7.Wert358, 12);
    ASSERT_EQ(z7.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(z7.Beschreibung[0]->Text, Kommentar);

    z7.Wert344[3] = 1998;
    z7.Wert354 = 1;
    TBaustoff b;
    TConvert_InENV1("", "").ConvertBaustoff(&b, &z7);
    EXPECT_EQ(b.Schluessel, z6->Schluessel);
    EXPECT_STREQ(b.Name, Name);
    EXPECT_DOUBLE_EQ(b.Lambda, Lambda);
    EXPECT_DOUBLE_EQ(b.MuMin, MuMin);
    EXPECT_DOUBLE_EQ(b.MuMax, MuMax);
    EXPECT_DOUBLE_EQ(b.Dicke, Dicke);
    EXPECT_DOUBLE_EQ(b.SpezWaermekapazitaet, Waermekapazitaet);
    EXPECT_DOUBLE_EQ(b.Sd, 0.5);
    EXPECT_EQ(b.SdVorgabe, 1);
    EXPECT_DOUBLE_EQ(b.GTi, 1.0) << "new values keep the current material's defaults";
    EXPECT_DOUBLE_EQ(b.Absorptionsgrad, 0.9);
    EXPECT_STREQ(b.Herstellerzeilen[0], Hersteller);
    EXPECT_EQ(std::string(b.Herstellerzeilen[4]), std::string(44, 'h'));
    EXPECT_EQ(b.Reserve1, 3);
    EXPECT_DOUBLE_EQ(b.Rw, 52.5);
    EXPECT_EQ(b.Baustoffklasse, 4);
    EXPECT_EQ(b.Schichtgrafik, 9);
    EXPECT_EQ(b.Jahr, 1998);
    EXPECT_EQ(b.Monat, 6);
    EXPECT_EQ(b.LambdaUnbekannt, 1);
    EXPECT_EQ(b.Reserve4, 12);
    ASSERT_EQ(b.Beschreibung->GetItemsInContainer(), 1u);
    EXPECT_STREQ((*b.Beschreibung)[0]->Text, Kommentar);
}
