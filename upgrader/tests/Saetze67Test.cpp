// The records of "6.00" and "7.00": their layouts and readers (one record after another, as
// the library upgrades read them, and the look-ups by key), the group defaults of the heat
// capacity, and the record conversions of the two steps into EN_1.00 with both kind maps.

#include "AltDateien.h"
#include "AltDateien67.h"

#include "core/ByteImage.h"
#include "model/TDimVolumen.h"
#include "support/TestDateien.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"
#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>

using namespace bau67::ziegel;

namespace {

// `if constexpr` drops the branch that does not fit M, so each instantiation compiles a single
// return and no conversion between the two record types is needed. Calling this with a third type
// would land in the 7.00 branch and fail to compile.
template <class M> std::unique_ptr<M> Ziegel()
{
    if constexpr (std::is_same_v<M, TBaustoffVersion6>) return bau67::Ziegel6();
    else return bau67::Ziegel7();
}

// Two materials of a library file read one after another, then the end of the file.
template <class M> void ZweiStoffeLesen(const std::string& pfad, const char* version)
{
    // The two records differ on purpose in number and in description: the second has no lines, so
    // reading it into a record that still holds the first one's line shows whether the reader
    // empties the list. The function returns void because the ASSERT macros leave it by a plain
    // return; a failure ends this helper, not the test that called it.
    auto erster = Ziegel<M>();
    auto zweiter = Ziegel<M>();
    zweiter->Schluessel.Nummer = 8;
    zweiter->Beschreibung.Flush(Delete);
    ASSERT_TRUE(alt::Baustoffdatei<M>(pfad, version, 3, 41, {erster.get(), zweiter.get()}));
    FILE* f = std::fopen(pfad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The records begin behind a header of 512 bytes and 4 bytes of counters, which the record
    // reader knows nothing about. The caller has to place the file there first.
    ASSERT_EQ(std::fseek(f, 512 + 4, SEEK_SET), 0);
    M m;
    ASSERT_EQ(m.Oeffnen(f), image::Lesestatus::Gelesen);
    // A record is a 16-bit line count, the image and 131 bytes for each line. With one line the
    // first record ends at 516 + 2 + 350 + 131 = 999 for 6.00 and at 1011 for 7.00.
    EXPECT_EQ(std::ftell(f), static_cast<long>(512 + 4 + 2 + image::LayoutVon<M>::Groesse + 131));
    EXPECT_STREQ(m.Name, Name);
    EXPECT_DOUBLE_EQ(m.Lambda, Lambda);
    EXPECT_DOUBLE_EQ(m.Dicke, Dicke);
    ASSERT_EQ(m.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(m.Beschreibung[0]->Text, Kommentar);
    ASSERT_EQ(m.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(m.Schluessel.Nummer, 8);
    EXPECT_EQ(m.Beschreibung.GetItemsInContainer(), 0u) << "the lines of the record before are gone";
    // This read uses the record already filled by the second one, so the check that follows can
    // tell that a clean end of file leaves the fields untouched.
    EXPECT_EQ(m.Oeffnen(f), image::Lesestatus::Ende) << "the end of a library";
    EXPECT_EQ(m.Schluessel.Nummer, 8) << "the record stays as it was";
    std::fclose(f);

    // Cut anywhere inside a record, the record is cut off, never the end of the library.
    const std::string ganz = Inhalt(pfad);
    // This is the one cut that leaves a readable file: the first record is whole and not a single
    // byte of the second is there. One byte less damages the first record, one byte more starts a
    // second that cannot be finished.
    const size_t grenze = 512 + 4 + 2 + image::LayoutVon<M>::Groesse + 131; // behind the first record
    std::set<size_t> schnitte = {grenze - 1, grenze, grenze + 1, ganz.size() - 1};
    // The cuts start at 517, one byte into the line count. A cut at 516 would leave no record at
    // all, and the first read would then report the end, which the expectation below does not
    // provide for. For 7.00 the steps of 13 hit the boundary themselves (517 + 38 * 13 = 1011);
    // the set keeps it once, and the expectation is chosen by value and not by where the cut came
    // from.
    for (size_t s = 517; s < ganz.size(); s += 13) schnitte.insert(s);
    for (size_t s : schnitte) {
        // Each round writes the file anew from the copy in memory, so the cuts do not build on
        // each other and their order does not matter.
        Schreiben(pfad, ganz.substr(0, s));
        FILE* g = std::fopen(pfad.c_str(), "rb");
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(std::fseek(g, 512 + 4, SEEK_SET), 0);
        M n;
        image::Lesestatus e = n.Oeffnen(g);
        // The second read happens only when the first record was whole. For cuts before the
        // boundary the status of the first read counts, for the others that of the second.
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
    // Count and image are written without any lines. The && chain fixes the order, count first,
    // and stops at the first write that fails. The first record claims 30000 lines while only the
    // 364 bytes of the next one follow it.
    ASSERT_TRUE(alt::I16(f, 30000) && TBaustoffVersion7::ImageLayout().SchreibenDatei(*z, f));
    ASSERT_TRUE(alt::I16(f, -2) && TBaustoffVersion7::ImageLayout().SchreibenDatei(*z, f));
    std::rewind(f);
    TBaustoffVersion7 m;
    EXPECT_EQ(m.Oeffnen(f), image::Lesestatus::Abgeschnitten);
    // A failed read gives no promise about the file position, so the second record is addressed
    // directly: it starts behind the 2 count bytes and the 362 image bytes of the first.
    ASSERT_EQ(std::fseek(f, 2 + 362, SEEK_SET), 0);
    EXPECT_EQ(m.Oeffnen(f), image::Lesestatus::Abgeschnitten);
    std::fclose(f);
}

TEST(Baustoff67, TheHeatCapacityFollowsTheGroup)
{
    // Groups 1 to 4, 8 and 9 share 1000, groups 5 and 7 take 1500 and group 6 takes 2100. The
    // remaining rows cover groups without a default, among them 0 and a negative one.
    const struct
    {
        int16_t gruppe;
        double c;
    } faelle[] = {{1, 1000.0}, {2, 1000.0}, {3, 1000.0}, {4, 1000.0}, {8, 1000.0}, {9, 1000.0}, {5, 1500.0},
                  {7, 1500.0}, {6, 2100.0}, {10, 0.0},   {11, 0.0},   {12, 0.0},   {0, 0.0},    {-1, 0.0}};
    for (const auto& f : faelle) {
        TBaustoffVersion6 m;
        // The odd starting value makes the zero rows meaningful: a group without a default has to
        // overwrite the field with 0.0, and a method that left it alone would show 77.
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
    // The rows pair the source in the key with the file type its library must carry: 0 with 1, 1
    // with 2, 2 with 3, and 3 with 18 for the 7.00 reader only. A known source with another file
    // type makes the file unreadable, while a source the reader does not know ends as not found.
    // That is why source 3 in a file of type 3 gives the two readers different answers.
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
        // The stored records take the source of the row as well, so a miss comes from the number,
        // the file type or an unknown source and not from a source that merely differs between key
        // and record.
        z7->Schluessel.Datenbank = z6->Schluessel.Datenbank = f.quelle;
        ASSERT_TRUE(alt::Baustoffdatei<TBaustoffVersion7>(pfad, f.version, f.dateityp, 0, {z7.get()}));
        TBaustoffVersion7 m7;
        EXPECT_EQ(m7.Oeffnen(key, pfad.c_str()), f.erwartet7) << f.dateityp << " " << f.quelle;
        // The same path is written again in the 6.00 layout with its own version text. The version
        // column of the table therefore applies to the 7.00 file alone.
        ASSERT_TRUE(alt::Baustoffdatei<TBaustoffVersion6>(pfad, "6.00", f.dateityp, 0, {z6.get()}));
        TBaustoffVersion6 m6;
        EXPECT_EQ(m6.Oeffnen(key, pfad.c_str()), f.erwartet6) << f.dateityp << " " << f.quelle;
        if (f.erwartet6 == TSuchergebnis::Gefunden) {
            EXPECT_STREQ(m6.Name, Name);
        }
    }
    TBaustoffVersion7 m;
    EXPECT_EQ(m.Oeffnen(z7->Schluessel, ordner.Datei("fehlt.dat").c_str()), TSuchergebnis::NichtGefunden);
}

TEST(Baustoff67, AMaterialTravelsFrom6Over7IntoTheCurrentMaterial)
{
    auto z6 = bau67::Ziegel6();
    z6->Sd = 0.5;
    z6->SdVorgabe = 1;
    // The field is filled to its last byte to test the bound of the text copy: the converted text
    // must come out as 44 characters and a terminator, and a copy that trusted the source to be
    // terminated would run on into the next field.
    std::memset(z6->Herstellerzeilen[4], 'h', sizeof z6->Herstellerzeilen[4]); // 45 characters, no terminator
    z6->Wert334 = 3;
    z6->Wert336 = 52.5;
    z6->Wert344[0] = 4;
    z6->Wert344[2] = 9;
    TBaustoffVersion7 z7;
    // The 7.00 image is 12 bytes longer than the 6.00 one (362 against 350). These values are set
    // before the conversion because it may only write what the old record has; clearing the target
    // first would lose them.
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

    // The entries of Wert344 get fields of their own in the current material: [0] becomes
    // Baustoffklasse, [2] Schichtgrafik, [3] Jahr and [4] Monat. The 6 set before the first step
    // thus arrives as the month, and the 12 from Wert358 as Reserve4.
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

namespace {

// One component type of the kind `art` with a section and two placement entries stored with kind 3.
template <class T, class B> void TypLesen67(int16_t art)
{
    T typ;
    // The type's own kind must differ from the 3 stored with its entries. If both were equal, the
    // check that the reader replaces the stored kind would pass without proving anything.
    typ.Nummer = 4;
    typ.Bauteilart = art;
    image::SetField(typ.Name, "Wand");
    typ.PBauteilListe.Add(TTypNummer(3, 9));
    typ.PBauteilListe.Add(TTypNummer(3, 2));
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // counts: one section, no lines, two entries; the image; the section; the entries
    B b;
    b.Nummer = 0;
    // The image holds neither the section nor the entries, so the test writes those parts by hand.
    // The order of the three counts is fixed: a reader takes them before the image and relies on
    // them for how much follows it.
    ASSERT_TRUE(alt::I16(f, 1) && alt::I16(f, 0) && alt::I16(f, 2) && T::ImageLayout().SchreibenDatei(typ, f));
    // the section: three layers stored out of order, numbers 1, 0 and 0 again
    ASSERT_TRUE(alt::I16(f, 3) && B::ImageLayout().SchreibenDatei(b, f));
    for (int i : {1, 0, 2}) {
        // The layer type comes from the section, so the same body serves both versions. In file
        // order the layers are number 1 with 120.0, number 0 with 175.0 and number 0 with 12.5.
        // Sorted by number, with equal numbers kept in file order, they read back as 175.0, 12.5,
        // 120.0.
        decltype(b.Schicht) s;
        s.Nummer = static_cast<int16_t>(i == 2 ? 0 : i);
        s.Dicke = i == 0 ? 175.0 : i == 1 ? 120.0 : 12.5;
        ASSERT_TRUE(alt::Schreiben(f, s));
    }
    // The entries are pairs of kind and number, (3, 9) and then (3, 2). They are stored with the
    // larger number first so that the check for number 2 at index 0 proves that the list is held
    // in order.
    ASSERT_TRUE(alt::I16(f, 3) && alt::I16(f, 9) && alt::I16(f, 3) && alt::I16(f, 2));
    std::rewind(f);
    T gelesen;
    ASSERT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(std::fgetc(f), EOF) << "the record takes its counted bytes";
    EXPECT_STREQ(gelesen.Name, "Wand");
    ASSERT_EQ(gelesen.PBauteilListe.GetItemsInContainer(), 2u);
    for (const TTypNummer& t : gelesen.PBauteilListe) EXPECT_EQ(t.Typ, art) << "held with the type's own kind";
    EXPECT_EQ(gelesen.PBauteilListe[0].Nummer, 2);
    ASSERT_EQ(gelesen.Bereiche.GetItemsInContainer(), 1u);
    const auto& schichten = gelesen.Bereiche[0]->Schichten;
    ASSERT_EQ(schichten.GetItemsInContainer(), 3u);
    EXPECT_EQ(schichten[0].Nummer, 0);
    EXPECT_DOUBLE_EQ(schichten[0].Dicke, 175.0) << "equal numbers in file order";
    EXPECT_DOUBLE_EQ(schichten[1].Dicke, 12.5);
    EXPECT_EQ(schichten[2].Nummer, 1);
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Ende) << "the end of a library";
    std::fclose(f);
}

} // namespace

TEST(Saetze67, TheLayoutsHaveTheirSizes)
{
    // The growth between the versions explains the shifted fields in the conversion tests: a layer
    // grows by 12 bytes like the material inside it, a section by 38, a component type by 33 and a
    // window type by 16. The placed window keeps its 181 bytes.
    const struct
    {
        size_t ist, soll;
        const char* satz;
    } faelle[] = {
        {image::LayoutVon<TSchichtVersion6>::Groesse, 600, "TSchichtVersion6"},
        {image::LayoutVon<TEinfachBauteilVersion6>::Groesse, 1136, "TEinfachBauteilVersion6"},
        {image::LayoutVon<TRBauteilVersion6>::Groesse, 457, "TRBauteilVersion6"},
        {image::LayoutVon<TPBauteilVersion6>::Groesse, 105, "TPBauteilVersion6"},
        {image::LayoutVon<TRFensterVersion6>::Groesse, 381, "TRFensterVersion6"},
        {image::LayoutVon<TPFensterVersion6>::Groesse, 181, "TPFensterVersion6"},
        {image::LayoutVon<TFassadeVersion6>::Groesse, 220, "TFassadeVersion6"},
        {image::LayoutVon<TSchichtVersion7>::Groesse, 612, "TSchichtVersion7"},
        {image::LayoutVon<TEinfachBauteilVersion7>::Groesse, 1174, "TEinfachBauteilVersion7"},
        {image::LayoutVon<TRBauteilVersion7>::Groesse, 490, "TRBauteilVersion7"},
        {image::LayoutVon<TPBauteilVersion7>::Groesse, 113, "TPBauteilVersion7"},
        {image::LayoutVon<TRFensterVersion7>::Groesse, 397, "TRFensterVersion7"},
        {image::LayoutVon<TPFensterVersion7>::Groesse, 181, "TPFensterVersion7"},
        {image::LayoutVon<TFassadeVersion7>::Groesse, 479, "TFassadeVersion7"},
    };
    for (const auto& f : faelle) EXPECT_EQ(f.ist, f.soll) << f.satz;
    // A component type of counts 0 takes 6 + 457 bytes.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // The 6 bytes are the three 16-bit counts for sections, lines and entries. Writer and reader
    // must both stop at 463; a difference would shift each record that follows in a library.
    ASSERT_TRUE(alt::Schreiben(f, TRBauteilVersion6()));
    EXPECT_EQ(std::ftell(f), 6 + 457);
    std::rewind(f);
    TRBauteilVersion6 t;
    EXPECT_EQ(t.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(std::ftell(f), 6 + 457);
    std::fclose(f);
}

TEST(Saetze67, AComponentTypeHoldsItsEntriesWithItsKindAndItsLayersInOrder)
{
    TypLesen67<TRBauteilVersion6, TEinfachBauteilVersion6>(5);
    TypLesen67<TRBauteilVersion7, TEinfachBauteilVersion7>(5);
}

TEST(Saetze67, AtTheEndOfAFileOnlyComponentTypesAndPlacedWindowsTellTheEnd)
{
    // An empty file is at its end from the start, so one handle serves all the reads. The
    // difference matters to callers: a loop that reads until the end works for component types and
    // placed windows, but for the other records the caller must know beforehand that one follows,
    // since a plain end looks like a cut record there.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(TRBauteilVersion6().Oeffnen(f), image::Lesestatus::Ende);
    EXPECT_EQ(TRBauteilVersion7().Oeffnen(f), image::Lesestatus::Ende);
    EXPECT_EQ(TPFensterVersion6().Oeffnen(f), image::Lesestatus::Ende);
    EXPECT_EQ(TPFensterVersion7().Oeffnen(f), image::Lesestatus::Ende);
    EXPECT_EQ(TRFensterVersion6().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(TRFensterVersion7().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(TPBauteilVersion6().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(TPBauteilVersion7().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(TFassadeVersion6().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(TFassadeVersion7().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    std::fclose(f);
}

TEST(Saetze67, WindowTypesPlacedWindowsAndFacadesReadBackWhole)
{
    // Three records of different types stand back to back without separators. A reader that takes
    // one byte too many or too few spoils the next record, and the final check for the end of the
    // file catches the last one.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    TRFensterVersion7 typ;
    typ.Nummer = 3;
    typ.Wert86 = 1.5;
    typ.Wert389 = 2.9;
    image::SetField(typ.Herstellerzeilen[4], "Fensterbau Klein");
    typ.PFensterListe.Add(TTypNummer(11, 8));
    auto* zeile = new TTextString();
    image::SetField(zeile->Text, "Kastenfenster");
    typ.Beschreibung.AddNachGleichen(zeile);
    TPFensterVersion6 platziert;
    platziert.Nummer = 8;
    platziert.RFensterNummer = 3;
    platziert.Orientierung = 5;
    platziert.Wirt[0] = 6;
    platziert.Wirt[1] = 1;
    platziert.PlatzierungListe.Add(TTypNummer(3, 1)); // kept with the kind stored
    platziert.DimListe.AddNachGleichen(new TDimVolumen());
    TFassadeVersion7 fassade;
    fassade.Nummer = 2;
    fassade.Art = 1;
    fassade.Wert475 = 77;
    fassade.PlatzierungListe.Add(TTypNummer(11, 8));
    ASSERT_TRUE(alt::Schreiben(f, typ) && alt::Schreiben(f, platziert) && alt::Schreiben(f, fassade));
    std::rewind(f);
    TRFensterVersion7 t;
    TPFensterVersion6 p;
    TFassadeVersion7 a;
    ASSERT_EQ(t.Oeffnen(f), image::Lesestatus::Gelesen);
    ASSERT_EQ(p.Oeffnen(f), image::Lesestatus::Gelesen);
    ASSERT_EQ(a.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(std::fgetc(f), EOF);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(t.Wert86, 1.5);
    EXPECT_DOUBLE_EQ(t.Wert389, 2.9);
    EXPECT_STREQ(t.Herstellerzeilen[4], "Fensterbau Klein");
    ASSERT_EQ(t.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_EQ(t.PFensterListe[0].Typ, 11);
    EXPECT_EQ(p.Orientierung, 5);
    EXPECT_EQ(p.Wirt[0], 6);
    EXPECT_EQ(p.PlatzierungListe[0].Typ, 3);
    EXPECT_EQ(p.DimListe.GetItemsInContainer(), 1u);
    // The file gives the placed window only the number of its window type. Reading does not
    // resolve it, so the pointer is still null and must not be followed before something else has
    // set it.
    EXPECT_EQ(p.RFenster, nullptr);
    EXPECT_EQ(a.Art, 1);
    EXPECT_EQ(a.Wert475, 77);
    // Neither this value nor the name was set above. They are the defaults of a new facade and
    // must survive writing and reading like the values that were set.
    EXPECT_DOUBLE_EQ(a.Wert283[3], 0.02);
    EXPECT_STREQ(a.Name, "unbenannt");
}

TEST(Saetze67, TheWindowKeyReadersFindTheirRecordInLibrariesOfTheirVersions)
{
    TTempOrdner ordner("fenstersuche67");
    const std::string pfad = ordner.Datei("fenster.dat");
    // The generic parameter lets one lambda write both record versions behind any header, fitting
    // or not. The file is closed before the result of the writes is checked, so a failed write
    // does not leave it open for the next row.
    const auto datei = [&](const char* version, int16_t typ, const auto& r) {
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const uint8_t zaehler[4] = {};
        const bool ok = alt::Kopf(f, version, typ) && image::SchreibeBlock(f, zaehler, 4) && alt::Schreiben(f, r);
        ASSERT_EQ(std::fclose(f), 0);
        ASSERT_TRUE(ok);
    };
    // The 6.00 reader takes files of "5.00" and "6.00", the 7.00 reader those of "7.00" and
    // "EN_1.00"; "EN_2.00" suits neither. The file type must also fit the source: 4 for source 0,
    // 6 for source 2, and 19 for source 3, which the 6.00 reader does not know and answers with
    // not found. Source 7 is unknown to both.
    const struct
    {
        const char* version;
        int16_t typ, quelle;
        TSuchergebnis sechs, sieben;
    } faelle[] = {
        {"6.00", 4, 0, TSuchergebnis::Gefunden, TSuchergebnis::DateiUnlesbar},
        {"5.00", 6, 2, TSuchergebnis::Gefunden, TSuchergebnis::DateiUnlesbar},
        {"7.00", 6, 2, TSuchergebnis::DateiUnlesbar, TSuchergebnis::Gefunden},
        {"EN_1.00", 19, 3, TSuchergebnis::NichtGefunden, TSuchergebnis::Gefunden},
        {"EN_2.00", 5, 1, TSuchergebnis::DateiUnlesbar, TSuchergebnis::DateiUnlesbar},
        {"7.00", 5, 2, TSuchergebnis::DateiUnlesbar, TSuchergebnis::DateiUnlesbar},
        {"7.00", 6, 7, TSuchergebnis::NichtGefunden, TSuchergebnis::NichtGefunden},
    };
    for (const auto& f : faelle) {
        TRFensterVersion6 r6;
        r6.Schluessel.Datenbank = f.quelle;
        r6.Schluessel.Nummer = 4;
        TRFensterVersion7 r7;
        r7.Schluessel = r6.Schluessel;
        datei(f.version, f.typ, r6);
        TRFensterVersion6 l6;
        EXPECT_EQ(l6.Oeffnen(r6.Schluessel, pfad.c_str()), f.sechs) << f.version << " " << f.typ;
        // The file is written again with the 7.00 record under the same header. The two images
        // differ in length (381 and 397 bytes), so the file left from the check above would not
        // suit this reader.
        datei(f.version, f.typ, r7);
        TRFensterVersion7 l7;
        EXPECT_EQ(l7.Oeffnen(r7.Schluessel, pfad.c_str()), f.sieben) << f.version << " " << f.typ;
        TFensterSchluessel anderer = r7.Schluessel;
        anderer.Nummer = 5;
        // Only where the file is accepted and the source is known does the number decide the
        // answer. In the other rows the look-up fails earlier, and another number would show
        // nothing new.
        if (f.sieben == TSuchergebnis::Gefunden) {
            EXPECT_EQ(l7.Oeffnen(anderer, pfad.c_str()), TSuchergebnis::NichtGefunden);
        }
    }
}

TEST(Schritt67, TheFirstKindMapRecodesKindsAndTheirFields)
{
    const TConvert_InV7::TArt7 vorgabe{0, 0, 0, 2, 0}; // the 7.00 defaults at 66, 68, 69, 71, 73
    // The input columns are kind, sub-kind and the value at 431; fields a rule does not touch keep
    // the defaults passed in. The value at 431 splits 3/2 into the new kinds 3 and 4. Sub-kinds 4
    // to 6 of kind 4 become kind 6 with 0 to 2 at 73, and kinds 7 to 9 become kind 2 with 0 to 2
    // at 71. Pairs without a rule, such as 4/1 and 12/0, stay at kind 0.
    const struct
    {
        int16_t art, unterart, wert431;
        TConvert_InV7::TArt7 neu;
    } faelle[] = {
        {0, 0, 2, {0, 0, 0, 2, 0}}, {0, 1, 2, {0, 1, 0, 2, 0}},  {1, 0, 2, {0, 0, 0, 2, 0}}, {2, 0, 2, {1, 0, 0, 2, 0}},
        {3, 2, 2, {3, 0, 0, 2, 0}}, {3, 2, 1, {4, 0, 0, 2, 0}},  {3, 0, 2, {5, 0, 2, 2, 0}}, {4, 4, 2, {6, 0, 0, 2, 0}},
        {4, 5, 2, {6, 0, 0, 2, 1}}, {4, 6, 2, {6, 0, 0, 2, 2}},  {4, 7, 2, {5, 0, 3, 2, 0}}, {4, 1, 2, {0, 0, 0, 2, 0}},
        {5, 0, 2, {5, 0, 1, 2, 0}}, {6, 0, 2, {7, 0, 0, 2, 0}},  {7, 0, 2, {2, 0, 0, 0, 0}}, {8, 0, 2, {2, 0, 0, 1, 0}},
        {9, 0, 2, {2, 0, 0, 2, 0}}, {12, 0, 2, {0, 0, 0, 2, 0}},
    };
    for (const auto& f : faelle) {
        const auto n = TConvert_InV7::Bauteilart7(f.art, f.unterart, f.wert431, vorgabe);
        EXPECT_EQ(n.Art, f.neu.Art) << f.art << "/" << f.unterart << "/" << f.wert431;
        EXPECT_EQ(n.Wert68, f.neu.Wert68) << f.art << "/" << f.unterart;
        EXPECT_EQ(n.Wert69, f.neu.Wert69) << f.art << "/" << f.unterart;
        EXPECT_EQ(n.Wert71, f.neu.Wert71) << f.art << "/" << f.unterart;
        EXPECT_EQ(n.Wert73, f.neu.Wert73) << f.art << "/" << f.unterart;
    }
    // The result -1 marks a kind without a counterpart, here 8 and 11. It is a signal to the
    // caller and no kind to store: the record conversion then leaves the new record's default in
    // place.
    for (const auto& [alt, neu] :
         {std::pair{0, 0}, {1, 1}, {2, 6}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, -1}, {9, 8}, {10, 9}, {11, -1}})
        EXPECT_EQ(TConvert_InENV1::Bauteilart11(static_cast<int16_t>(alt)), neu) << alt;
}

TEST(Schritt67, AWallOfKind6KeepsItsLayerThroughBothSteps)
{
    // A 6.00 component type "Wand" of kind 6: one section with one layer of 0.24 m of a
    // material with conductivity 0.8, placed twice.
    TRBauteilVersion6 wand6;
    image::SetField(wand6.Name, "Wand");
    wand6.Nummer = 1;
    wand6.Bauteilart = 6;
    wand6.Rsi = 0.125;
    wand6.Wert449 = 3.25;
    wand6.Schluessel.Datenbank = 2;
    wand6.PBauteilListe.Add(TTypNummer(6, 1));
    wand6.PBauteilListe.Add(TTypNummer(6, 2));
    auto* kommentar = new TTextString();
    image::SetField(kommentar->Text, "Bestand");
    wand6.Kommentare.AddNachGleichen(kommentar);
    auto* bereich6 = new TEinfachBauteilVersion6();
    bereich6->Nummer = 0;
    bereich6->Wert1128 = 4.5;
    bereich6->Wert710[0] = 2.1;
    TSchichtVersion6 schicht6;
    // The assignment through the base class fills only the material part of the layer. It has to
    // come before the lines below, because thickness and conductivity belong to that part and
    // would be overwritten with the brick's values.
    static_cast<TBaustoffVersion6&>(schicht6) = *bau67::Ziegel6();
    schicht6.Nummer = 0;
    schicht6.Dicke = 240.0;
    schicht6.Lambda = 0.8;
    schicht6.Wert544[6] = 1.5;
    bereich6->Schichten.AddNachGleichen(schicht6);
    wand6.Bereiche.AddNachGleichen(bereich6);

    TRBauteilVersion7 wand7;
    // The conversion also re-keys the placement entries: they were stored with kind 6 and must
    // follow the type to kind 7, or they would no longer match the kind of the type that holds
    // them.
    TConvert_InV7("", "").ConvertRBauteil(&wand7, &wand6);
    EXPECT_EQ(wand7.Bauteilart, 7);
    EXPECT_EQ(wand7.Schluessel.Gruppe, 8) << "the key's group is the new kind + 1";
    EXPECT_EQ(wand7.Schluessel.Datenbank, 2);
    EXPECT_STREQ(wand7.Name, "Wand");
    EXPECT_DOUBLE_EQ(wand7.Rsi, 0.125);
    EXPECT_DOUBLE_EQ(wand7.Wert482, 3.25) << "449 moved to 482";
    ASSERT_EQ(wand7.PBauteilListe.GetItemsInContainer(), 2u);
    for (const TTypNummer& t : wand7.PBauteilListe) EXPECT_EQ(t.Typ, 7);
    ASSERT_EQ(wand7.Kommentare.GetItemsInContainer(), 1u);
    ASSERT_EQ(wand7.Bereiche.GetItemsInContainer(), 1u);
    const TEinfachBauteilVersion7& bereich7 = *wand7.Bereiche[0];
    // The shifts follow from the layouts: 1128 + 38 = 1166 is the growth of the whole section from
    // 1136 to 1174 bytes, and 710 + 12 = 722 that of a single layer.
    EXPECT_DOUBLE_EQ(bereich7.Wert1166, 4.5) << "+38";
    EXPECT_DOUBLE_EQ(bereich7.Wert722[0], 2.1) << "+12";
    ASSERT_EQ(bereich7.Schichten.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(bereich7.Schichten[0].Dicke, 240.0);
    EXPECT_DOUBLE_EQ(bereich7.Schichten[0].Lambda, 0.8);
    EXPECT_DOUBLE_EQ(bereich7.Schichten[0].Wert556[6], 1.5) << "+12";
    EXPECT_STREQ(bereich7.Schichten[0].Name, Name);

    TRBauteilVersion11 wand11;
    // The second step works on the result of the first and not on a fresh record, so a value lost
    // on the way to 7.00 shows up here too. The kind returns to 6 because the second map takes 7
    // to 6, and the key's group and the entries go back with it.
    TConvert_InENV1("", "").ConvertRBauteil(&wand11, &wand7);
    EXPECT_EQ(wand11.Bauteilart, 6) << "6 -> 7 -> 6";
    EXPECT_EQ(wand11.Schluessel.Gruppe, 7);
    EXPECT_STREQ(wand11.Name, "Wand");
    EXPECT_DOUBLE_EQ(wand11.Rsi, 0.125);
    ASSERT_EQ(wand11.PBauteilListe.GetItemsInContainer(), 2u);
    for (const TTypNummer& t : wand11.PBauteilListe) EXPECT_EQ(t.Typ, 6);
    ASSERT_EQ(wand11.Bereiche.GetItemsInContainer(), 1u);
    const TEinfachBauteilVersion11& bereich11 = *wand11.Bereiche[0];
    EXPECT_DOUBLE_EQ(bereich11.UWert, 2.1) << "722 to 839";
    ASSERT_EQ(bereich11.Schichten.GetItemsInContainer(), 1u);
    const TSchicht& s = bereich11.Schichten[0];
    EXPECT_DOUBLE_EQ(s.Dicke, 240.0);
    EXPECT_DOUBLE_EQ(s.Lambda, 0.8);
    EXPECT_STREQ(s.Name, Name);
    EXPECT_DOUBLE_EQ(s.GTi, 1.0);
    ASSERT_EQ(s.Beschreibung->GetItemsInContainer(), 1u);

    // The second map: kind 5 of sub-kind 3 gives 4 and 4; kind 8 keeps the new default 0,
    // and the key's group follows it.
    for (const auto& [art, unterart, neueArt, neueUnterart] :
         {std::tuple{5, 3, 4, 4}, {5, 1, 4, 1}, {8, 0, 0, 0}, {2, 2, 6, 2}}) {
        // The row 5/3 continues a case of the first map: a 6.00 type of kind 4 and sub-kind 7
        // becomes 5 with 3 at 69, and from there 4 with 4 at 73. The sub-kinds 1 and 2 in the
        // other rows pass unchanged.
        TRBauteilVersion7 t7;
        t7.Bauteilart = static_cast<int16_t>(art);
        t7.Wert69 = static_cast<int16_t>(unterart);
        TRBauteilVersion11 t11;
        TConvert_InENV1("", "").ConvertRBauteil(&t11, &t7);
        EXPECT_EQ(t11.Bauteilart, neueArt) << art;
        EXPECT_EQ(t11.Wert73[0], neueUnterart) << art;
        EXPECT_EQ(t11.Schluessel.Gruppe, neueArt + 1) << art;
    }
}

TEST(Schritt67, WindowTypesTakeTheirNewKindsClassesAndShares)
{
    TRFensterVersion6 f6;
    f6.Nummer = 2;
    f6.Wert86 = 1.5;
    f6.Wert102 = 20.0;
    f6.Wert373 = 2.8;
    f6.Wert363[2] = 4;
    // Windows have a kind number of their own in these lists, and it moves as well: 10 in 6.00, 11
    // in 7.00 and 10 again after the second step.
    f6.PFensterListe.Add(TTypNummer(10, 5));
    image::SetField(f6.Herstellerzeilen[2], "Glas Meier");
    TRFensterVersion7 f7;
    TConvert_InV7("", "").ConvertRFenster(&f7, &f6);
    EXPECT_EQ(f7.Nummer, 2);
    EXPECT_DOUBLE_EQ(f7.Wert389, 2.8) << "373 moved to 389";
    EXPECT_EQ(f7.Wert363[2], 4);
    EXPECT_EQ(f7.Wert363[3], 0) << "new, the default";
    EXPECT_STREQ(f7.Herstellerzeilen[2], "Glas Meier");
    ASSERT_EQ(f7.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(f7.PFensterListe[0].Typ, 11);

    // The class depends on a threshold at 1.5 that belongs to the upper side: 1.5 and 3.0 give
    // class 2, while 1.49 and 0.0 give class 3. Only this field of the 7.00 record changes between
    // the rounds, and each round converts into a new target.
    for (const auto& [wert86, klasse] : {std::pair{1.5, 2}, {1.49, 3}, {3.0, 2}, {0.0, 3}}) {
        f7.Wert86 = wert86;
        TRFensterVersion8 f8;
        TConvert_InENV1("", "").ConvertRFenster(&f8, &f7);
        EXPECT_EQ(f8.Fugenklasse, klasse) << wert86;
        EXPECT_DOUBLE_EQ(f8.Rahmenanteil, 20.0);
        // The share is stored in percent and its complement as a fraction: 20.0 gives 1 - 20 / 100
        // = 0.8.
        EXPECT_DOUBLE_EQ(f8.Wert121, 0.8) << "one minus the share at 102";
        EXPECT_DOUBLE_EQ(f8.U_w, 2.8);
        EXPECT_EQ(f8.Wert367[2], 4);
        ASSERT_EQ(f8.PFensterListe.GetItemsInContainer(), 1u);
        EXPECT_EQ(f8.PFensterListe[0].Typ, 10);
    }

    // Of the kinds tried here only 1 changes. It becomes 2, the same value an old 2 keeps, so the
    // two cannot be told apart after the conversion.
    for (const auto& [alt, neu] : {std::pair{1, 2}, {3, 3}, {0, 0}, {2, 2}}) {
        TFassadeVersion6 a6;
        a6.Art = static_cast<int16_t>(alt);
        a6.Neigung = 60.0;
        a6.PlatzierungListe.Add(TTypNummer(6, 1));
        TFassadeVersion7 a7;
        TConvert_InV7("", "").ConvertFassade(&a7, &a6);
        EXPECT_EQ(a7.Art, neu) << alt;
        EXPECT_DOUBLE_EQ(a7.Neigung, 60.0);
        EXPECT_DOUBLE_EQ(a7.Wert225, 2.0) << "new, the default";
        ASSERT_EQ(a7.PlatzierungListe.GetItemsInContainer(), 1u);
        EXPECT_EQ(a7.PlatzierungListe[0].Typ, 6) << "re-keyed by the project, not here";
    }
}
