// The upgrades of old window, glazing, frame and component library files: the file read
// whole before anything moves, the backup a complete copy, one write of the slot's file,
// and the result of every end; files of old layouts written by the fixture writers.

#include "AltDateien.h"
#include "AltDateien05.h"
#include "AltDateien67.h"
#include "Projektbau26.h"

#include "model/TBaustoffDatei.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"
#include "support/TestDateien.h"
#include "upgrader/common/Bibliotheksschritte.h"
#include "upgrader/common/Bibliotheksumstellung.h"
#include "upgrader/en11-en15/TConvert_InENVX3.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"

#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace fs = std::filesystem;
using upgrade::Umstellausgang;
using upgrade::TUmstellergebnis;

// Every file of the folder with its bytes: what "no file touched" compares.
std::map<std::string, std::string> Ordnerstand(const TTempOrdner& o)
{
    // Keyed by file name because a directory is listed in no fixed order. Two states are equal
    // when the same names hold the same bytes, so an extra backup shows as well as a changed byte.
    std::map<std::string, std::string> stand;
    for (const auto& e : fs::directory_iterator(o.pfad)) stand[e.path().filename().string()] = Inhalt(e.path().string());
    return stand;
}

bool I32(FILE* f, int32_t wert)
{
    uint8_t b[4];
    image::PutI32(b, 0, wert);
    return image::SchreibeBlock(f, b, 4);
}

// An old library file: header of that version and file type, the counter, the records.
template <class R>
void Altbibliothek(const std::string& pfad, const char* version, int16_t dateityp, int32_t zaehler,
                   const std::vector<const R*>& saetze)
{
    // The ASSERTs leave this helper and not the calling test, which runs on with whatever file
    // there is; the tests' own checks then fail too.
    FILE* f = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    bool ok = alt::Kopf(f, version, dateityp) && I32(f, zaehler);
    // After the first failed write the short circuit skips the remaining records; the file is
    // still closed before `ok` is checked.
    for (const R* r : saetze) ok = ok && alt::Schreiben(f, *r);
    ASSERT_EQ(std::fclose(f), 0);
    ASSERT_TRUE(ok);
}

// Lends plain pointers to the records; the vector passed in keeps owning them and has to outlive
// their use.
template <class R> std::vector<const R*> Zeiger(const std::vector<std::unique_ptr<R>>& v)
{
    std::vector<const R*> z;
    for (const auto& r : v) z.push_back(r.get());
    return z;
}

std::unique_ptr<TRFensterVersion21> Fenster21(const char* name, int16_t gruppe, int16_t nummer)
{
    auto t = std::make_unique<TRFensterVersion21>();
    image::SetField(t->Name, name);
    // Edition 2 matches slot 2, the user file, into which the tests using this record mostly write
    // it.
    t->Schluessel.Datenbank = 2;
    t->Schluessel.Gruppe = gruppe;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Nummer = nummer;
    t->Verglasung.U_g[0] = 1.1;
    t->Rahmen.U_f = 1.4;
    return t;
}

std::unique_ptr<TRBauteilVersion26> Bauteil26(const char* name, int16_t gruppe, int16_t position)
{
    auto t = std::make_unique<TRBauteilVersion26>();
    image::SetField(t->Name, name);
    t->Schluessel.Datenbank = 2;
    t->Schluessel.Gruppe = gruppe;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Nummer = position;
    // Every record gets the same running number 7, so that numbers given anew by the upgrade (41,
    // 42 and so on from a counter of 40) cannot be mistaken for stored ones.
    t->Schluessel.LfdNummer = 7;
    t->Bauteilart = 1;
    t->Bereiche.Add(bau::Bereich("Regelbereich", 0, 100.0, {bau::Schicht("Beton", 200.0, 2.1, 0)}));
    return t;
}

// Counts the writes of slot files and lets them through, or fails them.
struct TSchreibzaehler {
    // Declared before `vorher` and so set to 0 before the counting writer is put in place by the
    // initialiser of that member.
    int Schreibvorgaenge = 0;
    // The writer that was in use before, handed back by the exchange. The destructor puts it back,
    // so counting or failing ends with the scope, also when an ASSERT leaves the test early.
    upgrade::TSlotschreiber vorher;
    // The writer put in captures `this`, so the object must stay where it was built while it is
    // active; a test that needs it conditionally holds it by unique_ptr. With `scheitern` the save
    // function is not called at all and the write reports failure.
    explicit TSchreibzaehler(bool scheitern)
        : vorher(upgrade::SlotschreiberEinsetzen([this, scheitern](const std::string&, const std::function<bool()>& s) {
              ++Schreibvorgaenge;
              return scheitern ? false : s();
          }))
    {
    }
    ~TSchreibzaehler() { upgrade::SlotschreiberEinsetzen(std::move(vorher)); }
};

TEST(Fensterbibliotheken, AWindowFileOfEN10IsUpgradedOnTheEN6ChainWithABackupCopyAndOneWrite)
{
    TTempOrdner o("fensterbib");
    TFensterDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
    // Slot 2 goes with file type 6 in the header of a window library; the slot picks the file name
    // and the type has to fit it.
    const std::string pfad = datei.Dateinamen[2];
    std::vector<std::unique_ptr<TRFensterVersion21>> alt;
    alt.push_back(Fenster21("Holzfenster", 1, 0));
    alt.push_back(Fenster21("Kunststofffenster", 1, 1));
    alt.push_back(Fenster21("Alufenster", 2, 0));
    Altbibliothek(pfad, "EN_10.00", 6, 12, Zeiger(alt));
    // Kept before the step runs, as the step replaces the content under this path.
    const std::string altInhalt = Inhalt(pfad);
    // For an old layout Oeffnen answers a code instead of DateiGelesen. The code selects the step
    // in the table; EN_10.00 gives 9.
    ASSERT_EQ(datei.Oeffnen(2), 9);

    TSchreibzaehler zaehler(false);
    TConvert_InENVX3 schritt("", "");
    const TUmstellergebnis e = schritt.ConvertFensterDateiENV6_ENVX3(&datei, 2);
    ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
    EXPECT_EQ(e.Endung, "BAK");
    EXPECT_EQ(e.Saetze, 3);
    EXPECT_EQ(zaehler.Schreibvorgaenge, 1) << "one write for all records";
    EXPECT_EQ(Inhalt(o.Datei("fnst_anw.BAK")), altInhalt) << "the backup is the old file, byte for byte";
    // The counter is taken over as stored: window types are not numbered anew, unlike component
    // types, whose counter grows with each record.
    EXPECT_EQ(datei.LetzteNummer[2], 12);
    EXPECT_EQ(datei.Liste.GetItemsInContainer(), 3u);
    EXPECT_EQ(datei.Index.GetItemsInContainer(), 3u);

    // The new file is current and gives the records back.
    TFensterDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
    ASSERT_EQ(neu.Oeffnen(2), DateiGelesen);
    EXPECT_EQ(neu.LetzteNummer[2], 12);
    ASSERT_EQ(neu.Liste.GetItemsInContainer(), 3u);
    EXPECT_STREQ(neu.Liste[0]->Name, "Holzfenster");
    EXPECT_STREQ(neu.Liste[1]->Name, "Kunststofffenster");
    EXPECT_STREQ(neu.Liste[2]->Name, "Alufenster");
    EXPECT_DOUBLE_EQ(neu.Liste[0]->Verglasung.U_g, 1.1);
    EXPECT_DOUBLE_EQ(neu.Liste[0]->Rahmen.U_f, 1.4);
}

// From the meaning of the fields: a window type of EN_3.00 reaches the current record with
// its glazing, frame and comment.
TEST(Fensterbibliotheken, AWindowFileOfEN3ReachesTheCurrentWindowTypeWithGlazingAndFrame)
{
    using namespace bau05::kita;
    TTempOrdner o("fensterbib3");
    TFensterDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
    auto typ = bau05::Fenstertyp();
    // The file goes into slot 1, so the record is given edition 1 and the header file type 5.
    typ->Schluessel.Datenbank = 1;
    Altbibliothek<TRFensterVersion12>(datei.Dateinamen[1], "EN_3.00", 5, 3, {typ.get()});
    ASSERT_EQ(datei.Oeffnen(1), 6);
    // Goes through the table as a caller holding just the code would: kind of library and code in,
    // step out, and null when there is none.
    const upgrade::TBibliotheksschritt* s = upgrade::Bibliotheksschritt(upgrade::Fenstertypen, 6);
    ASSERT_NE(s, nullptr);
    const TUmstellergebnis e = (*s)(&datei, 1);
    ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
    EXPECT_EQ(e.Saetze, 1);

    TFensterDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
    ASSERT_EQ(neu.Oeffnen(1), DateiGelesen);
    ASSERT_EQ(neu.Liste.GetItemsInContainer(), 1u);
    const TRFenster& f = *neu.Liste[0];
    EXPECT_STREQ(f.Name, Fenster);
    EXPECT_STREQ(f.Bezeichnung, Fensterbezeichnung);
    EXPECT_DOUBLE_EQ(f.Verglasung.g, g);
    EXPECT_DOUBLE_EQ(f.Verglasung.U_g, U_g);
    EXPECT_DOUBLE_EQ(f.Rahmen.U_f, U_f);
    EXPECT_DOUBLE_EQ(f.Psi_g, Psi_g);
    EXPECT_EQ(f.Fugenklasse, Fugenklasse) << "slots 0 and 1 get class 3 only from 6.00 and 7.00 files";
    ASSERT_EQ(f.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(f.Beschreibung[0]->Text, Fensterkommentar);
}

// Records of one key too keep their file order.
TEST(Fensterbibliotheken, NGlazingsAndFramesGiveNRecordsInFileOrder)
{
    TTempOrdner o("verglasungbib");
    TVerglasungDatei verglasungen(o.Ordnername.c_str(), o.Ordnername.c_str());
    TRahmenDatei rahmen(o.Ordnername.c_str(), o.Ordnername.c_str());
    std::vector<std::unique_ptr<TVerglasungVersion21>> v;
    std::vector<std::unique_ptr<TRahmenVersion21>> r;
    for (int i = 0; i < 4; ++i) {
        v.push_back(std::make_unique<TVerglasungVersion21>());
        image::SetField(v.back()->Name, ("Glas " + std::to_string(i)).c_str());
        v.back()->Schluessel.Datenbank = 3;
        v.back()->Schluessel.Gruppe = 1;
        // The numbers become 0, 1, 2, 2. Records 2 and 3 share a key, so only their names and
        // values tell whether they kept their order.
        v.back()->Schluessel.Nummer = static_cast<int16_t>(std::min(i, 2)); // the last two of one key
        v.back()->U_g[0] = 1.0 + i;
        r.push_back(std::make_unique<TRahmenVersion21>());
        image::SetField(r.back()->Name, ("Rahmen " + std::to_string(i)).c_str());
        // The frame takes the key of the glazing of the same index, and so the repeated key as
        // well.
        r.back()->Schluessel = v.back()->Schluessel;
        r.back()->U_f = 2.0 + i;
    }
    // Glazings and frames of slot 3 carry file types 23 and 26. The versions EN_14.00 and EN_6.00
    // are far apart and are taken by steps of the same chain.
    Altbibliothek(verglasungen.Dateinamen[3], "EN_14.00", 23, 4, Zeiger(v));
    Altbibliothek(rahmen.Dateinamen[3], "EN_6.00", 26, 4, Zeiger(r));
    TConvert_InENVX3 schritt("", "");
    EXPECT_EQ(schritt.ConvertVerglasungDateiENV6_ENVX3(&verglasungen, 3).Saetze, 4);
    EXPECT_EQ(schritt.ConvertRahmenDateiENV6_ENVX3(&rahmen, 3).Saetze, 4);

    TVerglasungDatei v2(o.Ordnername.c_str(), o.Ordnername.c_str());
    TRahmenDatei r2(o.Ordnername.c_str(), o.Ordnername.c_str());
    ASSERT_EQ(v2.Oeffnen(3), DateiGelesen);
    ASSERT_EQ(r2.Oeffnen(3), DateiGelesen);
    ASSERT_EQ(v2.Liste.GetItemsInContainer(), 4u);
    ASSERT_EQ(r2.Liste.GetItemsInContainer(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(std::string(v2.Liste[i]->Name), "Glas " + std::to_string(i));
        EXPECT_DOUBLE_EQ(v2.Liste[i]->U_g, 1.0 + i);
        EXPECT_EQ(std::string(r2.Liste[i]->Name), "Rahmen " + std::to_string(i));
        EXPECT_DOUBLE_EQ(r2.Liste[i]->U_f, 2.0 + i);
    }
}

TEST(Bibliotheksumstellung, AnEmptyLibraryIsRewrittenWithItsCounterAndNoRecords)
{
    TTempOrdner o("leerebib");
    TFensterDatei fenster(o.Ordnername.c_str(), o.Ordnername.c_str());
    TBauteilDatei bauteile(o.Ordnername.c_str(), o.Ordnername.c_str());
    // No records but a counter of 57: the counter belongs to the file and has to survive although
    // nothing is there to be numbered.
    Altbibliothek<TRFensterVersion21>(fenster.Dateinamen[0], "EN_8.00", 4, 57, {});
    Altbibliothek<TRBauteilVersion26>(bauteile.Dateinamen[1], "EN_17.00", 7, 23, {});
    const TUmstellergebnis f = TConvert_InENVX3("", "").ConvertFensterDateiENV6_ENVX3(&fenster, 0);
    const TUmstellergebnis b = TConvert_InENVX5("", "").ConvertBauteilDateiENV7_ENVX5(&bauteile, 1);
    EXPECT_EQ(f.Ausgang, Umstellausgang::Umgestellt);
    EXPECT_EQ(b.Ausgang, Umstellausgang::Umgestellt);
    EXPECT_EQ(f.Saetze, 0);
    EXPECT_EQ(b.Saetze, 0);
    // 512 bytes of header and 4 of counter make 516, so no byte of a record follows.
    EXPECT_EQ(Inhalt(fenster.Dateinamen[0]).size(), 516u);
    EXPECT_EQ(Inhalt(bauteile.Dateinamen[1]).size(), 516u);
    TFensterDatei f2(o.Ordnername.c_str(), o.Ordnername.c_str());
    TBauteilDatei b2(o.Ordnername.c_str(), o.Ordnername.c_str());
    ASSERT_EQ(f2.Oeffnen(0), DateiGelesen);
    ASSERT_EQ(b2.Oeffnen(1), DateiGelesen);
    EXPECT_EQ(f2.LetzteNummer[0], 57);
    EXPECT_EQ(b2.LetzteNummer[1], 23);
}

// From the meaning of the fields: component types of EN_5.00 and EN_3.00 reach the current
// record with their sections and layers.
TEST(Bauteilbibliotheken, ComponentFilesOfEN5AndEN3ReachTheCurrentTypeWithLayers)
{
    using namespace bau05::kita;
    TTempOrdner o("bauteilbib5");
    struct TFall {
        const char* Version;
        int Code;
    };
    // EN_5.00 opens with code 8 and EN_3.00 with code 6; the two versions hold different record
    // types, hence the choice by code below.
    for (const TFall& fall : {TFall{"EN_5.00", 8}, TFall{"EN_3.00", 6}}) {
        SCOPED_TRACE(fall.Version);
        TBauteilDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
        // Both passes share one folder. The first leaves an upgraded file and its backup, and both
        // go so that the second pass starts as the first did.
        fs::remove(datei.Dateinamen[2]);
        fs::remove(o.Datei("bt_anw.BAK"));
        // The wall is a temporary that lives to the end of the statement, which is long enough for
        // the pointer in the list: the helper has written and closed the file by then.
        if (fall.Code == 8) Altbibliothek<TRBauteilVersion13>(datei.Dateinamen[2], fall.Version, 8, 0, {bau05::Wandtyp().get()});
        else Altbibliothek<TRBauteilVersion11>(datei.Dateinamen[2], fall.Version, 8, 0, {bau04::Wandtyp().get()});
        ASSERT_EQ(datei.Oeffnen(2), fall.Code);
        const upgrade::TBibliotheksschritt* s = upgrade::Bibliotheksschritt(upgrade::Bauteile, fall.Code);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ((*s)(&datei, 2).Ausgang, Umstellausgang::Umgestellt);

        TBauteilDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
        ASSERT_EQ(neu.Oeffnen(2), DateiGelesen);
        ASSERT_EQ(neu.Liste.GetItemsInContainer(), 1u);
        const TRBauteil& t = *neu.Liste[0];
        EXPECT_STREQ(t.Name, Bauteil);
        // The stored counter is 0, so the first record gets 1.
        EXPECT_EQ(t.Schluessel.LfdNummer, 1) << "numbered on from the stored counter";
        ASSERT_EQ(t.Bereiche.GetItemsInContainer(), 1u);
        const auto& b = *t.Bereiche[0];
        EXPECT_STREQ(b.Name, Bereich);
        ASSERT_EQ(b.Schichten.GetItemsInContainer(), 2u);
        EXPECT_STREQ(b.Schichten.begin()->Name, Schicht1);
        EXPECT_DOUBLE_EQ(b.Schichten.begin()->Dicke, Dicke1);
        EXPECT_DOUBLE_EQ(b.Schichten.begin()->Lambda, Lambda1);
        EXPECT_STREQ(std::next(b.Schichten.begin())->Name, Schicht2);
        EXPECT_DOUBLE_EQ(std::next(b.Schichten.begin())->Lambda, Lambda2);
    }
}

// Records are inserted one after the other in file order, and an insertion at a number moves those
// of the same key group at or above it up by one. For {2, 1, 0}: the first stands at 2; inserting
// at 1 moves it to 3; inserting at 0 moves it to 4 and the second to 2, giving {4, 2, 0}. For {1,
// 1} the second insertion moves the first record to 2. Ascending numbers meet nothing to move.
TEST(Bauteilbibliotheken, ComponentTypesAreNumberedFromTheCounterAndPlacedAsTheInsertionPlacesThem)
{
    struct TFall {
        // Key numbers by position in the file: as stored, and as expected after the upgrade for
        // the same record.
        std::vector<int16_t> Gespeichert, Erwartet;
    };
    const std::vector<TFall> faelle = {{{0, 1, 2}, {0, 1, 2}}, {{2, 1, 0}, {4, 2, 0}}, {{1, 1}, {2, 1}}};
    for (const TFall& fall : faelle) {
        TTempOrdner o("bauteilbib12");
        TBauteilDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
        std::vector<std::unique_ptr<TRBauteilVersion26>> alt;
        for (size_t i = 0; i < fall.Gespeichert.size(); ++i)
            alt.push_back(Bauteil26(("Wand " + std::to_string(i)).c_str(), 2, fall.Gespeichert[i]));
        alt.push_back(Bauteil26("Dach", 5, 0)); // another key group: not moved
        Altbibliothek(datei.Dateinamen[2], "EN_12.00", 8, 40, Zeiger(alt));
        // EN_12.00 has a code of its own for components, 22, where windows of that age give 9.
        ASSERT_EQ(datei.Oeffnen(2), 22);
        const TUmstellergebnis e = TConvert_InENVX5("", "").ConvertBauteilDateiENV7_ENVX5(&datei, 2);
        ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
        EXPECT_EQ(e.Saetze, static_cast<long>(alt.size()));
        // Each record takes one running number, the roof included: with three walls and the roof
        // the counter goes from 40 to 44.
        EXPECT_EQ(datei.LetzteNummer[2], 40 + static_cast<int32_t>(alt.size()));

        TBauteilDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
        ASSERT_EQ(neu.Oeffnen(2), DateiGelesen);
        EXPECT_EQ(neu.LetzteNummer[2], 40 + static_cast<int32_t>(alt.size()));
        // Looked up by name because the insertion may change the places in the list, and the names
        // hold the index in the old file.
        std::map<std::string, const TRBauteil*> nachName;
        for (const TRBauteil* t : neu.Liste) nachName[t->Name] = t;
        for (size_t i = 0; i < fall.Gespeichert.size(); ++i) {
            // Asking the map for a name it lacks puts in a null pointer, which the ASSERT below
            // catches before it is used.
            const TRBauteil* t = nachName["Wand " + std::to_string(i)];
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->Schluessel.Nummer, fall.Erwartet[i]) << "record " << i;
            // Running numbers follow the file order and not the new places: the first record gets
            // 41 even where it ends up behind the others. The stored 7 is replaced.
            EXPECT_EQ(t->Schluessel.LfdNummer, 41 + static_cast<int32_t>(i)) << "record " << i;
            EXPECT_EQ(t->Schluessel.Datenbank, 2);
        }
        ASSERT_NE(nachName["Dach"], nullptr);
        // The roof has key number 0 in group 5; the insertions into group 2 do not move it.
        EXPECT_EQ(nachName["Dach"]->Schluessel.Nummer, 0);
    }
}

// A file the upgrade must not take: each gives its result, and the folder stays as it was
// (no backup, no new file, the library as before).
TEST(Bibliotheksumstellung, MissingForeignAndCutOffFilesAreLeftAsTheyWereWithTheirResults)
{
    auto fenster = Fenster21("Holzfenster", 1, 0);
    std::string gut;
    {
        TTempOrdner o("fremd");
        // The same record twice gives two records of equal length, from which the length of one is
        // worked out below.
        Altbibliothek<TRFensterVersion21>(o.Datei("f"), "EN_10.00", 6, 3, {fenster.get(), fenster.get()});
        gut = Inhalt(o.Datei("f"));
    }
    // What follows the 516 bytes of header and counter, halved, is the length of one record.
    const size_t satz = (gut.size() - 516) / 2;
    struct TFall {
        const char* Name;
        std::string Inhalt; // empty: no file
        Umstellausgang Ausgang;
        // 0 when the trouble lies in the file as a whole, its header or its counter; otherwise the
        // number of the record, counted from 1.
        long Satznummer;
    };
    std::string andereArt = gut;
    // Byte 90 of the header holds the file type: 6 becomes 5.
    andereArt[90] = 5; // a maker file in the user slot
    std::string andereVersion = gut;
    // The version stands at offset 80. "EN_3.00" is one character shorter than "EN_10.00", so a
    // zero byte fills the eighth place; the explicit length keeps that zero in the string.
    andereVersion.replace(80, 8, std::string("EN_3.00\0", 8));
    std::string aktuell = gut;
    aktuell.replace(80, 8, "EN_20.00");
    // A header that does not fit is FremdeDatei; a fitting header with incomplete data behind it
    // is BeschaedigteDatei. 514 bytes end in the middle of the counter. Half a record after the
    // counter is damage in record 1, and one byte off the end is damage in record 2. A stray byte
    // after two whole records counts as the start of a third, hence 3.
    const std::vector<TFall> faelle = {
        {"missing", "", Umstellausgang::DateiFehlt, 0},
        {"garbage", std::string(700, 'x'), Umstellausgang::FremdeDatei, 0},
        {"header cut short", gut.substr(0, 300), Umstellausgang::FremdeDatei, 0},
        {"another file type", andereArt, Umstellausgang::FremdeDatei, 0},
        {"a version of another layout", andereVersion, Umstellausgang::FremdeDatei, 0},
        {"the current version", aktuell, Umstellausgang::FremdeDatei, 0},
        {"counter cut short", gut.substr(0, 514), Umstellausgang::BeschaedigteDatei, 0},
        {"first record cut short", gut.substr(0, 516 + satz / 2), Umstellausgang::BeschaedigteDatei, 1},
        {"last record cut short", gut.substr(0, gut.size() - 1), Umstellausgang::BeschaedigteDatei, 2},
        {"a stray byte at the end", gut + std::string(1, '\0'), Umstellausgang::BeschaedigteDatei, 3},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TTempOrdner o("fremd");
        TFensterDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
        // The missing case leaves the slot without a file; an empty string stands for that, so no
        // case can mean a file of length zero.
        if (!fall.Inhalt.empty()) Schreiben(datei.Dateinamen[2], fall.Inhalt);
        const auto vorher = Ordnerstand(o);
        // The writer lets writes through, so a write that should not happen would show twice: in
        // the count and in the state of the folder.
        TSchreibzaehler zaehler(false);
        const TUmstellergebnis e = TConvert_InENVX3("", "").ConvertFensterDateiENV6_ENVX3(&datei, 2);
        EXPECT_EQ(e.Ausgang, fall.Ausgang);
        EXPECT_EQ(e.Satznummer, fall.Satznummer);
        EXPECT_TRUE(e.Endung.empty());
        EXPECT_EQ(zaehler.Schreibvorgaenge, 0);
        EXPECT_EQ(Ordnerstand(o), vorher);
        EXPECT_EQ(datei.Liste.GetItemsInContainer(), 0u);
        // -1 is the counter of a slot not read, so the refused file's 3 has not reached the
        // library.
        EXPECT_EQ(datei.LetzteNummer[2], -1);
    }
}

TEST(Bibliotheksumstellung, ASlotOutsideTheStepsTableChangesNoFile)
{
    TTempOrdner o("slot");
    TVerglasungDatei verglasungen(o.Ordnername.c_str(), o.Ordnername.c_str());
    TBauteilDatei bauteile(o.Ordnername.c_str(), o.Ordnername.c_str());
    TFensterDatei fenster(o.Ordnername.c_str(), o.Ordnername.c_str());
    // Gives the folder a file whose bytes can be compared; an empty folder would show new files
    // but no changed ones.
    Schreiben(o.Datei("verg_din.dat"), "old");
    const auto vorher = Ordnerstand(o);
    // The step for glazings does not know slot 0; elsewhere in these tests they are upgraded in
    // slots 1 to 3.
    EXPECT_EQ(TConvert_InENVX3("", "").ConvertVerglasungDateiENV6_ENVX3(&verglasungen, 0).Ausgang,
              Umstellausgang::SlotAusserhalb);
    // For windows the slots run from 0 to 3, so 4 and -1 lie just outside at either end.
    EXPECT_EQ(TConvert_InENVX3("", "").ConvertFensterDateiENV2_ENVX3(&fenster, 4).Ausgang,
              Umstellausgang::SlotAusserhalb);
    EXPECT_EQ(TConvert_InENVX3("", "").ConvertFensterDateiENV2_ENVX3(&fenster, -1).Ausgang,
              Umstellausgang::SlotAusserhalb);
    // Component libraries have steps for slots 1 and 2, so both 3 and 0 are refused.
    EXPECT_EQ(TConvert_InENVX5("", "").ConvertBauteilDateiENV4_ENVX5(&bauteile, 3).Ausgang,
              Umstellausgang::SlotAusserhalb);
    EXPECT_EQ(TConvert_InENVX5("", "").ConvertBauteilDateiENV4_ENVX5(&bauteile, 0).Ausgang,
              Umstellausgang::SlotAusserhalb);
    // A null library gets the same answer, although slot 1 itself would be valid.
    EXPECT_EQ(TConvert_InENVX5("", "").ConvertBauteilDateiENV4_ENVX5(nullptr, 1).Ausgang,
              Umstellausgang::SlotAusserhalb);
    EXPECT_EQ(Ordnerstand(o), vorher);
}

// A save that fails (here the write itself, and a lock another program holds on the file)
// leaves the old file and no backup, and the library holds what it held before.
TEST(Bibliotheksumstellung, AFailingSaveLeavesTheOldFileAndTheLibraryAsTheyWere)
{
    // The first pass makes the writer fail, the second leaves the writer in place and locks the
    // file. Both have to end in the same state.
    for (const bool sperre : {false, true}) {
        SCOPED_TRACE(sperre ? "locked" : "write fails");
        TTempOrdner o("scheitert");
        TBauteilDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
        // Has the same key as the record in the file, edition 2, group 2, subgroup 0, number 0.
        // Inserting the upgraded wall there would push this one to number 1, so a failed save has
        // to undo the move as well as the insertion.
        TRBauteil* eigener = new TRBauteil();
        image::SetField(eigener->Name, "Eigener");
        eigener->Schluessel.Datenbank = 2;
        eigener->Schluessel.Gruppe = 2;
        eigener->Schluessel.Untergruppe = 0;
        eigener->Schluessel.Nummer = 0;
        datei.Liste.Add(eigener); // held before the upgrade; an upgraded record in front moves it
        std::vector<std::unique_ptr<TRBauteilVersion26>> alt;
        alt.push_back(Bauteil26("Wand", 2, 0));
        Altbibliothek(datei.Dateinamen[2], "EN_16.00", 8, 40, Zeiger(alt));
        const auto vorher = Ordnerstand(o);
        // Set to the value of a slot not read. The step counts on from the stored 40, and the
        // check for -1 below shows that this count was not left behind.
        datei.LetzteNummer[2] = -1;

        // Built just for the pass with the failing writer; both this and the lock are released at
        // the end of the pass, before the folder object declared ahead of them goes.
        std::unique_ptr<TSchreibzaehler> zaehler;
        TDateiSperre fremd;
        if (sperre) ASSERT_TRUE(fremd.Nehmen(datei.Dateinamen[2]));
        else zaehler = std::make_unique<TSchreibzaehler>(true);
        const TUmstellergebnis e = TConvert_InENVX5("", "").ConvertBauteilDateiENV7_ENVX5(&datei, 2);
        EXPECT_EQ(e.Ausgang, Umstellausgang::SpeichernGescheitert);
        EXPECT_TRUE(e.Endung.empty());
        EXPECT_EQ(Ordnerstand(o), vorher);
        ASSERT_EQ(datei.Liste.GetItemsInContainer(), 1u);
        // The very object that was added, not an equal copy: pointers held to it from elsewhere
        // stay good.
        EXPECT_EQ(datei.Liste[0], eigener);
        EXPECT_EQ(eigener->Schluessel.Nummer, 0);
        EXPECT_EQ(datei.LetzteNummer[2], -1);
        // The index is checked apart from the list, as an upgrade fills both.
        EXPECT_EQ(datei.Index.GetItemsInContainer(), 0u);
    }
}

TEST(Bibliotheksumstellung, WithEveryBackupNameTakenNothingIsWritten)
{
    TTempOrdner o("keinesicherung");
    TRahmenDatei rahmen(o.Ordnername.c_str(), o.Ordnername.c_str());
    Altbibliothek<TRahmenVersion21>(rahmen.Dateinamen[1], "EN_9.00", 24, 0, {});
    Schreiben(o.Datei("rahmen_qvr.BAK"), "");
    // Backup endings are BAK and then the numbers from 100 to the last allowed one; with these
    // files each of them is taken.
    for (int n = 100; n <= upgrade::LetzteSicherungsnummer; ++n) Schreiben(o.Datei("rahmen_qvr." + std::to_string(n)), "");
    // An empty ending means that no name is free, and the step then stops before writing instead
    // of going on without a backup.
    EXPECT_EQ(upgrade::Sicherungsendung(rahmen.Dateinamen[1]), "");
    const auto vorher = Ordnerstand(o);
    const TUmstellergebnis e = TConvert_InENVX3("", "").ConvertRahmenDateiENV6_ENVX3(&rahmen, 1);
    EXPECT_EQ(e.Ausgang, Umstellausgang::KeineSicherung);
    EXPECT_TRUE(e.Endung.empty());
    EXPECT_EQ(Ordnerstand(o), vorher);
    // One name free again: taken.
    fs::remove(o.Datei("rahmen_qvr.517"));
    const TUmstellergebnis z = TConvert_InENVX3("", "").ConvertRahmenDateiENV6_ENVX3(&rahmen, 1);
    EXPECT_EQ(z.Ausgang, Umstellausgang::Umgestellt);
    EXPECT_EQ(z.Endung, "517");
}

// Which codes of which kind have a step here: every code of these ranges' readers.
TEST(Bibliotheksumstellung, TheStepsOfTheseRangesAreInTheTable)
{
    struct TFall {
        int Art;
        std::vector<int> Codes;
    };
    const std::vector<TFall> faelle = {{upgrade::Fenstertypen, {2, 3, 4, 5, 6, 7, 8, 9}},
                                       {upgrade::Verglasungen, {9}},
                                       {upgrade::Rahmen, {9}},
                                       {upgrade::Bauteile, {2, 3, 4, 5, 6, 7, 8, 9, 22}},
                                       {upgrade::Baustoffe, {2, 3}}};
    for (const TFall& f : faelle)
        for (int code : f.Codes) EXPECT_NE(upgrade::Bibliotheksschritt(f.Art, code), nullptr) << f.Art << " " << code;
    // A step given another kind's library changes nothing.
    TTempOrdner o("falscheart");
    TRahmenDatei rahmen(o.Ordnername.c_str(), o.Ordnername.c_str());
    // The step for glazings gets a library of frames with a slot valid for both. It checks the
    // kind of library it was handed and answers as for an unknown slot.
    EXPECT_EQ((*upgrade::Bibliotheksschritt(upgrade::Verglasungen, 9))(&rahmen, 1).Ausgang,
              Umstellausgang::SlotAusserhalb);
}

TEST(Fensterbibliotheken, AWindowFileOfEN1ReachesTheCurrentWindowTypeOnTheEN2Chain)
{
    using namespace bau05::kita;
    TTempOrdner o("fensterbib1");
    TFensterDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
    auto typ = bau01::Fenstertyp();
    // One record written twice, with file type 19, which the window libraries use for slot 3.
    Altbibliothek<TRFensterVersion8>(datei.Dateinamen[3], "EN_1.00", 19, 8, {typ.get(), typ.get()});
    ASSERT_EQ(datei.Oeffnen(3), 4);
    const TUmstellergebnis e = (*upgrade::Bibliotheksschritt(upgrade::Fenstertypen, 4))(&datei, 3);
    ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
    EXPECT_EQ(e.Saetze, 2);
    TFensterDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
    ASSERT_EQ(neu.Oeffnen(3), DateiGelesen);
    ASSERT_EQ(neu.Liste.GetItemsInContainer(), 2u);
    const TRFenster& f = *neu.Liste[0];
    EXPECT_STREQ(f.Name, Fenster);
    EXPECT_DOUBLE_EQ(f.Verglasung.U_g, U_g);
    EXPECT_DOUBLE_EQ(f.Rahmen.U_f, U_f);
    // The records of slot 3 carry edition 3 after the upgrade.
    EXPECT_EQ(f.Schluessel.Datenbank, 3);
}

// Materials of 7.00 files read with the slot's file type: the backup slot's is 18.
TEST(Baustoffbibliotheken, A700FileForTheBackupSlotIsReadWithType18AndOneOfType3IsRefusedThere)
{
    TTempOrdner o("baustoffbib");
    TBaustoffDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
    auto ziegel = bau67::Ziegel7();
    // File type 3 belongs to the material library of slot 2. The content is otherwise in order, so
    // the refusal rests on the type alone.
    ASSERT_TRUE(alt::Baustoffdatei<TBaustoffVersion7>(datei.Dateinamen[3], "7.00", 3, 9, {ziegel.get()}));
    const auto vorher = Ordnerstand(o);
    TConvert_InENV1 schritt("", "");
    const TUmstellergebnis fremd = schritt.ConvertBaustoffDateiV7_ENV1(&datei, 3);
    EXPECT_EQ(fremd.Ausgang, Umstellausgang::FremdeDatei);
    // The same step object is used for the accepted file below, so a refused file must not leave
    // anything in it that disturbs the next call.
    EXPECT_EQ(Ordnerstand(o), vorher) << "left byte for byte, no backup";
    EXPECT_EQ(datei.Liste.GetItemsInContainer(), 0u);

    // Replaces the refused file under the same path; apart from the file type, 18 in place of 3,
    // it is written from the same values.
    ASSERT_TRUE(alt::Baustoffdatei<TBaustoffVersion7>(datei.Dateinamen[3], "7.00", 18, 9, {ziegel.get()}));
    const TUmstellergebnis e = schritt.ConvertBaustoffDateiV7_ENV1(&datei, 3);
    ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
    EXPECT_EQ(e.Saetze, 1);
    TBaustoffDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
    ASSERT_EQ(neu.Oeffnen(3), DateiGelesen);
    ASSERT_EQ(neu.Liste.GetItemsInContainer(), 1u);
    EXPECT_STREQ(neu.Liste[0]->Name, bau67::ziegel::Name);
    EXPECT_EQ(neu.Liste[0]->Schluessel.Datenbank, 3) << "taken into the slot's edition";
    // 6.00 files know no backup edition.
    EXPECT_EQ(schritt.ConvertBaustoffDateiV6_ENV1(&datei, 3).Ausgang, Umstellausgang::SlotAusserhalb);
}

TEST(Baustoffbibliotheken, ThreeMaterialsOf600And700StandInFileOrderInTheListAndTheIndex)
{
    using namespace bau67::ziegel;
    // The code is also the one Oeffnen gives: 2 for 6.00 and 3 for 7.00.
    for (const int code : {2, 3}) {
        SCOPED_TRACE(code);
        TTempOrdner o("baustoffbib3");
        TBaustoffDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
        // Not in alphabetical order, so that the list, which keeps the file order, and the index,
        // which sorts by name, give different sequences.
        const char* namen[] = {"Kalkputz", "Beton", "Ziegel"};
        std::vector<std::unique_ptr<TBaustoffVersion6>> v6;
        std::vector<std::unique_ptr<TBaustoffVersion7>> v7;
        for (int i = 0; i < 3; ++i) {
            v6.push_back(bau67::Ziegel6());
            v7.push_back(bau67::Ziegel7());
            image::SetField(v6.back()->Name, namen[i]);
            image::SetField(v7.back()->Name, namen[i]);
            // Rising key numbers 0, 1, 2, so that the file order is also the order of the keys.
            v6.back()->Schluessel.Nummer = v7.back()->Schluessel.Nummer = static_cast<int16_t>(i);
        }
        // Both sets are built in each pass, but just the one that fits the code is written.
        if (code == 2) ASSERT_TRUE(alt::Baustoffdatei(datei.Dateinamen[2], "6.00", 3, 30, Zeiger(v6)));
        else ASSERT_TRUE(alt::Baustoffdatei(datei.Dateinamen[2], "7.00", 3, 30, Zeiger(v7)));
        ASSERT_EQ(datei.Oeffnen(2), code);
        const TUmstellergebnis e = (*upgrade::Bibliotheksschritt(upgrade::Baustoffe, code))(&datei, 2);
        ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
        EXPECT_EQ(e.Saetze, 3);
        // Materials keep their running numbers, so the counter stays at 30 after three records.
        EXPECT_EQ(datei.LetzteNummer[2], 30);
        ASSERT_EQ(datei.Liste.GetItemsInContainer(), 3u);
        ASSERT_EQ(datei.Index.GetItemsInContainer(), 3u);
        for (unsigned i = 0; i < 3; ++i) EXPECT_STREQ(datei.Liste[i]->Name, namen[i]);
        // The index is by name.
        EXPECT_STREQ(datei.Index[0].Zeiger->Name, "Beton");
        EXPECT_STREQ(datei.Index[1].Zeiger->Name, "Kalkputz");
        EXPECT_STREQ(datei.Index[2].Zeiger->Name, "Ziegel");
        // Index 2 is the third record, which keeps all of the brick's values except its name and
        // key number.
        const TBaustoff& z = *datei.Liste[2];
        EXPECT_DOUBLE_EQ(z.Rohdichte, Rohdichte);
        EXPECT_DOUBLE_EQ(z.Lambda, Lambda);
        EXPECT_DOUBLE_EQ(z.Dicke, Dicke);
    }
}

// A 7.00 material library laid out by hand, byte by byte, from the description of the
// format: header, counter, then per material its line count, its 362 bytes and its lines.
TEST(Baustoffbibliotheken, AHandWritten700LibraryIsUpgraded)
{
    // The header is 512 bytes, zero where nothing is written. This test builds its file without
    // the fixture writers, so an error shared by writer and reader cannot cancel itself out.
    std::string d(512, '\0');
    std::memcpy(&d[0], "QVR Software GmbH Orvalheim", 27);
    std::memcpy(&d[50], "Hitzewacht 1995", 15);
    std::memcpy(&d[80], "7.00", 4);
    d[90] = 3; // the user file
    // 0x2a is 42, lowest byte first. The length is given because the string would otherwise end at
    // its first zero byte.
    d += std::string("\x2a\0\0\0", 4); // last number 42
    const auto material = [](const char* name, int16_t nummer, double rohdichte, double lambda, bool zeile) {
        std::string m;
        // The count of lines, two bytes with the lowest first, stands ahead of the image.
        m += zeile ? std::string("\x01\0", 2) : std::string("\0\0", 2);
        std::string bild(362, '\0');
        // Edition, group, subgroup and number, two bytes each, fill bytes 0 to 7 of the image. The
        // running number follows at 8 and the name at 12, with room up to the density at 47; the
        // conductivity stands at 55.
        const int16_t schluessel[4] = {2, 3, 0, nummer};
        std::memcpy(&bild[0], schluessel, 8);
        const int32_t lfd = 17;
        std::memcpy(&bild[8], &lfd, 4);
        std::memcpy(&bild[12], name, std::strlen(name));
        // Copied bytewise because offsets 47 and 55 are not aligned for a double.
        std::memcpy(&bild[47], &rohdichte, 8);
        std::memcpy(&bild[55], &lambda, 8);
        m += bild;
        if (zeile) {
            // A line takes 131 bytes, its text starting at byte 2; the two bytes before it stay
            // zero.
            std::string z(131, '\0');
            std::memcpy(&z[2], "Herstellerangabe", 16);
            m += z;
        }
        return m;
    };
    d += material("Porenbeton", 0, 500.0, 0.16, true) + material("Gipskarton", 1, 900.0, 0.25, false);

    TTempOrdner o("baustoffhand");
    TBaustoffDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
    Schreiben(datei.Dateinamen[2], d);
    ASSERT_EQ(datei.Oeffnen(2), 3);
    const TUmstellergebnis e = TConvert_InENV1("", "").ConvertBaustoffDateiV7_ENV1(&datei, 2);
    ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
    // The backup is compared with the string built above, so it is a copy of the old bytes and not
    // a rewritten form.
    EXPECT_EQ(Inhalt(o.Datei("bs_anw.BAK")), d);
    TBaustoffDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
    ASSERT_EQ(neu.Oeffnen(2), DateiGelesen);
    EXPECT_EQ(neu.LetzteNummer[2], 42);
    ASSERT_EQ(neu.Liste.GetItemsInContainer(), 2u);
    const TBaustoff& p = *neu.Liste[0];
    EXPECT_STREQ(p.Name, "Porenbeton");
    EXPECT_EQ(p.Schluessel.Gruppe, 3);
    // The stored running number is kept: the upgrade does not number materials anew from the
    // counter of 42.
    EXPECT_EQ(p.Schluessel.LfdNummer, 17);
    EXPECT_DOUBLE_EQ(p.Rohdichte, 500.0);
    EXPECT_DOUBLE_EQ(p.Lambda, 0.16);
    // The description is held by pointer, so it is checked before its lines are read.
    ASSERT_NE(p.Beschreibung, nullptr);
    ASSERT_EQ(p.Beschreibung->GetItemsInContainer(), 1u);
    EXPECT_STREQ((*p.Beschreibung)[0]->Text, "Herstellerangabe");
    EXPECT_STREQ(neu.Liste[1]->Name, "Gipskarton");
    EXPECT_DOUBLE_EQ(neu.Liste[1]->Lambda, 0.25);
    // The same file cut inside its last material is damaged there and stays.
    TTempOrdner o2("baustoffhand2");
    TBaustoffDatei kurz(o2.Ordnername.c_str(), o2.Ordnername.c_str());
    // The second material has no line and takes 2 + 362 = 364 bytes, the last ones of the file.
    // With 100 bytes gone the cut lies inside its image, so record 2 is the damaged one.
    Schreiben(kurz.Dateinamen[2], d.substr(0, d.size() - 100));
    const TUmstellergebnis k = TConvert_InENV1("", "").ConvertBaustoffDateiV7_ENV1(&kurz, 2);
    EXPECT_EQ(k.Ausgang, Umstellausgang::BeschaedigteDatei);
    EXPECT_EQ(k.Satznummer, 2);
    EXPECT_EQ(Inhalt(kurz.Dateinamen[2]), d.substr(0, d.size() - 100));
    EXPECT_FALSE(fs::exists(o2.Datei("bs_anw.BAK")));
}

// Window types and component types of 6.00 and 7.00 by the meaning of their fields (the
// project fixture's window and wall); the joint permeability value 1.5 gives class 2 on
// the chain.
constexpr double Fugenwert67 = 1.5;
constexpr int Fugenklasse67 = 2;
constexpr const char* Fensterzeile67 = "Holz-Isolierglas";

// Serves both versions, whose records share the field names used here except the one for U_w.
// Which field means what shows in the test of the 6.00 file below: Wert78 arrives as g, Wert110[0]
// as the frame's U_f and Wert110[1] as the glazing's U_g.
template <class RF> std::unique_ptr<RF> Fenster67(short slot, int16_t nummer)
{
    using namespace bau67::haus;
    auto t = std::make_unique<RF>();
    image::SetField(t->Name, Fenster);
    t->Nummer = -1;
    // The edition is the slot the file is meant for, so that the records fit the library they are
    // written to.
    t->Schluessel.Datenbank = slot;
    t->Schluessel.Gruppe = 1;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Nummer = nummer;
    t->Wert78 = g;
    t->Wert86 = Fugenwert67;
    t->Wert110[0] = U_f;
    t->Wert110[1] = U_g;
    // Chosen at compile time: the branch not taken is not instantiated, so it may name a field the
    // record type lacks.
    if constexpr (std::is_same_v<RF, TRFensterVersion6>) t->Wert373 = U_w;
    else t->Wert389 = U_w;
    auto* zeile = new TTextString();
    zeile->Nummer = 0;
    image::SetField(zeile->Text, Fensterzeile67);
    t->Beschreibung.AddNachGleichen(zeile);
    return t;
}

// `art`: the wall's kind in that version (6 in 6.00, 7 in 7.00; 6 again in the current one).
template <class RB, class B, class S> std::unique_ptr<RB> Wand67(int16_t art, int16_t position)
{
    using namespace bau67::haus;
    auto t = std::make_unique<RB>();
    image::SetField(t->Name, Wand);
    t->Nummer = -1;
    t->Schluessel.Datenbank = 2;
    // The kind also serves as the key group, so walls of 6.00 stand in group 6 and those of 7.00
    // in group 7.
    t->Schluessel.Gruppe = art;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Nummer = position;
    t->Bauteilart = art;
    auto* bereich = new B();
    bereich->Nummer = 0;
    S schicht;
    // Assigning through the base class fills just the material part of the layer with the brick's
    // values. Thickness and conductivity have to be set after this, or the brick's 0.81 would
    // replace the 0.8 the tests expect.
    if constexpr (std::is_same_v<RB, TRBauteilVersion6>) static_cast<TBaustoffVersion6&>(schicht) = *bau67::Ziegel6();
    else static_cast<TBaustoffVersion7&>(schicht) = *bau67::Ziegel7();
    schicht.Nummer = 0;
    schicht.Dicke = Schichtdicke;
    schicht.Lambda = Schichtlambda;
    bereich->Schichten.AddNachGleichen(schicht);
    // The section is complete before it joins the type, and the type now holds the pointer;
    // nothing here deletes it.
    t->Bereiche.AddNachGleichen(bereich);
    return t;
}

std::unique_ptr<TRBauteilVersion6> Wand6(int16_t position = 0)
{
    // 6 is the kind of an inner wall in 6.00; in 7.00 the same wall has kind 7, and after the
    // upgrade both have 6.
    return Wand67<TRBauteilVersion6, TEinfachBauteilVersion6, TSchichtVersion6>(6, position);
}
std::unique_ptr<TRBauteilVersion7> Wand7(int16_t position = 0)
{
    return Wand67<TRBauteilVersion7, TEinfachBauteilVersion7, TSchichtVersion7>(7, position);
}

// Standard and maker files of 6.00 and 7.00 give their window types class 3, the user file
// keeps the class of the chain; a 6.00 or 7.00 file has no backup slot.
TEST(Fensterbibliotheken, WindowTypesOf600And700TakeClass3InSlots0And1AndTheChainsClassInSlot2)
{
    struct TFall {
        const char* Version;
        int Code;
        short Slot;
        int Klasse;
    };
    // File type by slot: 4, 5 and 6 for slots 0, 1 and 2.
    const int16_t dateityp[] = {4, 5, 6};
    const std::vector<TFall> faelle = {{"6.00", 2, 0, 3}, {"6.00", 2, 1, 3}, {"6.00", 2, 2, Fugenklasse67},
                                       {"7.00", 3, 0, 3}, {"7.00", 3, 1, 3}, {"7.00", 3, 2, Fugenklasse67}};
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.Version) + " slot " + std::to_string(fall.Slot));
        TTempOrdner o("fensterbib67");
        TFensterDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
        const std::string pfad = datei.Dateinamen[fall.Slot];
        if (fall.Code == 2) {
            // Two records per file, so that the class is seen to be set on every record and not
            // just on the first.
            auto a = Fenster67<TRFensterVersion6>(fall.Slot, 0), b = Fenster67<TRFensterVersion6>(fall.Slot, 1);
            Altbibliothek<TRFensterVersion6>(pfad, fall.Version, dateityp[fall.Slot], 5, {a.get(), b.get()});
        } else {
            auto a = Fenster67<TRFensterVersion7>(fall.Slot, 0), b = Fenster67<TRFensterVersion7>(fall.Slot, 1);
            Altbibliothek<TRFensterVersion7>(pfad, fall.Version, dateityp[fall.Slot], 5, {a.get(), b.get()});
        }
        ASSERT_EQ(datei.Oeffnen(fall.Slot), fall.Code);
        TSchreibzaehler zaehler(false);
        const TUmstellergebnis e = (*upgrade::Bibliotheksschritt(upgrade::Fenstertypen, fall.Code))(&datei, fall.Slot);
        ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
        EXPECT_EQ(e.Saetze, 2);
        EXPECT_EQ(e.Endung, "BAK");
        EXPECT_EQ(zaehler.Schreibvorgaenge, 1);

        TFensterDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
        ASSERT_EQ(neu.Oeffnen(fall.Slot), DateiGelesen);
        EXPECT_EQ(neu.LetzteNummer[fall.Slot], 5);
        ASSERT_EQ(neu.Liste.GetItemsInContainer(), 2u);
        for (const TRFenster* f : neu.Liste) {
            // Slots 0 and 1 expect 3 whatever the record says; slot 2 expects 2, which the chain
            // derives from the stored 1.5. The input is the same in each case apart from edition,
            // key number and version.
            EXPECT_EQ(f->Fugenklasse, fall.Klasse);
            EXPECT_EQ(f->Schluessel.Datenbank, fall.Slot);
        }
    }
    TTempOrdner o("fensterbib67slot");
    TFensterDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
    auto typ = Fenster67<TRFensterVersion6>(3, 0);
    // The file suits slot 3 by its type 19, so the refusal below is due to the slot and not to a
    // header that does not fit.
    Altbibliothek<TRFensterVersion6>(datei.Dateinamen[3], "6.00", 19, 0, {typ.get()});
    const auto vorher = Ordnerstand(o);
    EXPECT_EQ(TConvert_InENVX3("", "").ConvertFensterDateiV6_ENVX3(&datei, 3).Ausgang, Umstellausgang::SlotAusserhalb);
    // The file is a 6.00 one and still the 7.00 step answers SlotAusserhalb and not FremdeDatei:
    // the slot's verdict takes precedence over the file's.
    EXPECT_EQ(TConvert_InENVX3("", "").ConvertFensterDateiV7_ENVX3(&datei, 3).Ausgang, Umstellausgang::SlotAusserhalb);
    EXPECT_EQ(Ordnerstand(o), vorher);
}

// From the meaning of the fields: a window type of a 6.00 user file reaches the current
// record with its glazing, frame and comment.
TEST(Fensterbibliotheken, AWindowFileOf600ReachesTheCurrentWindowTypeWithGlazingAndFrame)
{
    using namespace bau67::haus;
    TTempOrdner o("fensterbib6");
    TFensterDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
    // Key number 4 with no records before it: windows keep the stored number, and the upgrade does
    // not close the gap.
    auto typ = Fenster67<TRFensterVersion6>(2, 4);
    Altbibliothek<TRFensterVersion6>(datei.Dateinamen[2], "6.00", 6, 9, {typ.get()});
    const std::string altInhalt = Inhalt(datei.Dateinamen[2]);
    ASSERT_EQ(datei.Oeffnen(2), 2);
    const TUmstellergebnis e = TConvert_InENVX3("", "").ConvertFensterDateiV6_ENVX3(&datei, 2);
    ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
    EXPECT_EQ(Inhalt(o.Datei("fnst_anw.BAK")), altInhalt);

    TFensterDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
    ASSERT_EQ(neu.Oeffnen(2), DateiGelesen);
    ASSERT_EQ(neu.Liste.GetItemsInContainer(), 1u);
    const TRFenster& f = *neu.Liste[0];
    EXPECT_STREQ(f.Name, Fenster);
    EXPECT_EQ(f.Schluessel.Gruppe, 1);
    EXPECT_EQ(f.Schluessel.Nummer, 4);
    EXPECT_DOUBLE_EQ(f.Verglasung.g, g);
    EXPECT_DOUBLE_EQ(f.Verglasung.U_g, U_g);
    EXPECT_DOUBLE_EQ(f.Rahmen.U_f, U_f);
    EXPECT_DOUBLE_EQ(f.U_w, U_w);
    // Class 2 and not 3, because this is the user file.
    EXPECT_EQ(f.Fugenklasse, Fugenklasse67);
    ASSERT_EQ(f.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(f.Beschreibung[0]->Text, Fensterzeile67);
}

// From the meaning of the fields: component types of 6.00 and 7.00 files reach the current
// record with their sections and layers, numbered on from the stored counter and placed as
// the insertion places them.
TEST(Bauteilbibliotheken, ComponentFilesOf600And700ReachTheCurrentTypeWithLayers)
{
    using namespace bau67::haus;
    for (const int code : {2, 3}) {
        SCOPED_TRACE(code);
        TTempOrdner o("bauteilbib67");
        TBauteilDatei datei(o.Ordnername.c_str(), o.Ordnername.c_str());
        if (code == 2) {
            // Stored with descending numbers, so that each insertion moves the walls already
            // placed.
            auto a = Wand6(2), b = Wand6(1), c = Wand6(0);
            Altbibliothek<TRBauteilVersion6>(datei.Dateinamen[2], "6.00", 8, 40, {a.get(), b.get(), c.get()});
        } else {
            auto a = Wand7(2), b = Wand7(1), c = Wand7(0);
            Altbibliothek<TRBauteilVersion7>(datei.Dateinamen[2], "7.00", 8, 40, {a.get(), b.get(), c.get()});
        }
        ASSERT_EQ(datei.Oeffnen(2), code);
        TSchreibzaehler zaehler(false);
        const TUmstellergebnis e = (*upgrade::Bibliotheksschritt(upgrade::Bauteile, code))(&datei, 2);
        ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
        EXPECT_EQ(e.Saetze, 3);
        EXPECT_EQ(zaehler.Schreibvorgaenge, 1);

        TBauteilDatei neu(o.Ordnername.c_str(), o.Ordnername.c_str());
        ASSERT_EQ(neu.Oeffnen(2), DateiGelesen);
        // The counter of 40 plus three records.
        EXPECT_EQ(neu.LetzteNummer[2], 43);
        ASSERT_EQ(neu.Liste.GetItemsInContainer(), 3u);
        // All three walls have the same name, so the running number is what identifies them: 41 is
        // the first record of the file, 43 the last.
        std::map<int32_t, const TRBauteil*> nachLfd;
        for (const TRBauteil* t : neu.Liste) nachLfd[t->Schluessel.LfdNummer] = t;
        // Wall 41 was stored at 2 and is moved twice, to 4; wall 42 at 1 is moved once, to 2; wall
        // 43 goes to 0 and stays.
        const int16_t positionen[] = {4, 2, 0};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const TRBauteil* t = nachLfd[41 + i];
            ASSERT_NE(t, nullptr);
            EXPECT_STREQ(t->Name, Wand);
            // Both versions end at kind 6: the 7 of a 7.00 wall is translated, the 6 of a 6.00
            // wall means the same.
            EXPECT_EQ(t->Bauteilart, 6);
            EXPECT_EQ(t->Schluessel.Datenbank, 2);
            EXPECT_EQ(t->Schluessel.Nummer, positionen[i]);
            ASSERT_EQ(t->Bereiche.GetItemsInContainer(), 1u);
            const auto& b = *t->Bereiche[0];
            ASSERT_EQ(b.Schichten.GetItemsInContainer(), 1u);
            // The layer's name comes from the brick, its conductivity of 0.8 from the layer
            // itself: both parts of the layer got through the chain.
            EXPECT_STREQ(b.Schichten.begin()->Name, bau67::ziegel::Name);
            EXPECT_DOUBLE_EQ(b.Schichten.begin()->Dicke, Schichtdicke);
            EXPECT_DOUBLE_EQ(b.Schichten.begin()->Lambda, Schichtlambda);
        }
    }
}

// The four upgrades of 6.00 and 7.00 files: a missing, a foreign and a cut-off file each
// give their result and leave the folder as it was.
TEST(Bibliotheksumstellung, MissingForeignAndCutOff600And700FilesAreLeftAsTheyWere)
{
    struct TSchritt {
        const char* Name;
        std::function<std::string(const TTempOrdner&)> Gut; // writes a good file, returns its path
        std::function<TUmstellergebnis(const TTempOrdner&)> Umstellen;
    };
    // The library object is built just to ask for the file name of slot 2; the caller gets a copy
    // of the string, as the object ends with the call.
    const auto fensterpfad = [](const TTempOrdner& o) -> std::string {
        return TFensterDatei(o.Ordnername.c_str(), o.Ordnername.c_str()).Dateinamen[2];
    };
    const auto bauteilpfad = [](const TTempOrdner& o) -> std::string {
        return TBauteilDatei(o.Ordnername.c_str(), o.Ordnername.c_str()).Dateinamen[2];
    };
    // Takes a member function of the step class and gives back a callable for the table. Library
    // and step are built anew in each call, so no case sees the state of another.
    const auto fenster = [](auto methode) {
        return [methode](const TTempOrdner& o) {
            TFensterDatei d(o.Ordnername.c_str(), o.Ordnername.c_str());
            TConvert_InENVX3 schritt("", "");
            return (schritt.*methode)(&d, 2);
        };
    };
    const auto bauteil = [](auto methode) {
        return [methode](const TTempOrdner& o) {
            TBauteilDatei d(o.Ordnername.c_str(), o.Ordnername.c_str());
            TConvert_InENVX5 schritt("", "");
            return (schritt.*methode)(&d, 2);
        };
    };
    // The writers of good files capture the path helpers above by reference, so the table must not
    // outlive this test. Each writes two copies of one record, which makes the last record number
    // 2.
    const std::vector<TSchritt> schritte = {
        {"windows 6.00",
         [&](const TTempOrdner& o) {
             auto t = Fenster67<TRFensterVersion6>(2, 0);
             Altbibliothek<TRFensterVersion6>(fensterpfad(o), "6.00", 6, 1, {t.get(), t.get()});
             return fensterpfad(o);
         },
         fenster(&TConvert_InENVX3::ConvertFensterDateiV6_ENVX3)},
        {"windows 7.00",
         [&](const TTempOrdner& o) {
             auto t = Fenster67<TRFensterVersion7>(2, 0);
             Altbibliothek<TRFensterVersion7>(fensterpfad(o), "7.00", 6, 1, {t.get(), t.get()});
             return fensterpfad(o);
         },
         fenster(&TConvert_InENVX3::ConvertFensterDateiV7_ENVX3)},
        {"components 6.00",
         [&](const TTempOrdner& o) {
             auto t = Wand6();
             Altbibliothek<TRBauteilVersion6>(bauteilpfad(o), "6.00", 8, 1, {t.get(), t.get()});
             return bauteilpfad(o);
         },
         bauteil(&TConvert_InENVX5::ConvertBauteilDateiV6_ENVX5)},
        {"components 7.00",
         [&](const TTempOrdner& o) {
             auto t = Wand7();
             Altbibliothek<TRBauteilVersion7>(bauteilpfad(o), "7.00", 8, 1, {t.get(), t.get()});
             return bauteilpfad(o);
         },
         bauteil(&TConvert_InENVX5::ConvertBauteilDateiV7_ENVX5)},
    };
    for (const TSchritt& s : schritte) {
        SCOPED_TRACE(s.Name);
        struct TFall {
            const char* Name;
            // Changes the good file's bytes before they are written back; a null function means
            // that the file is removed instead.
            std::function<void(const std::string& pfad, std::string& inhalt)> Aendern; // null: no file
            Umstellausgang Ausgang;
            long Satznummer;
        };
        // Offset 80 is the first character of the version, so swapping 6 and 7 there turns each
        // file into one of the neighbouring version, which the step has to refuse too. Type 5 at
        // offset 90 fits neither the windows of slot 2 (6) nor its components (8).
        const std::vector<TFall> faelle = {
            {"missing", nullptr, Umstellausgang::DateiFehlt, 0},
            {"another version", [](const std::string&, std::string& d) { d[80] = d[80] == '6' ? '7' : '6'; },
             Umstellausgang::FremdeDatei, 0},
            {"another file type", [](const std::string&, std::string& d) { d[90] = 5; }, Umstellausgang::FremdeDatei,
             0},
            {"last record cut short", [](const std::string&, std::string& d) { d.pop_back(); },
             Umstellausgang::BeschaedigteDatei, 2},
        };
        for (const TFall& fall : faelle) {
            SCOPED_TRACE(fall.Name);
            TTempOrdner o("fremd67");
            const std::string pfad = s.Gut(o);
            std::string d = Inhalt(pfad);
            if (fall.Aendern) {
                fall.Aendern(pfad, d);
                Schreiben(pfad, d);
            } else {
                fs::remove(pfad);
            }
            // Taken after the change or the removal: the state to be kept is that of the altered
            // folder.
            const auto vorher = Ordnerstand(o);
            TSchreibzaehler zaehler(false);
            const TUmstellergebnis e = s.Umstellen(o);
            EXPECT_EQ(e.Ausgang, fall.Ausgang);
            EXPECT_EQ(e.Satznummer, fall.Satznummer);
            EXPECT_TRUE(e.Endung.empty());
            EXPECT_EQ(zaehler.Schreibvorgaenge, 0);
            EXPECT_EQ(Ordnerstand(o), vorher);
        }
    }
}

} // namespace

namespace fixpunkt {

// Every library step, every slot it knows: the file the step writes is what opening and
// saving it in the current program writes, byte for byte, so the first edit of a record
// rewrites no other record's values.
struct TSlotTyp {
    short Slot;
    // The file type the header of an old file needs for this slot; it differs by kind of library,
    // for instance 1 to 3 and 18 for materials but 4 to 6 and 19 for windows.
    int16_t Dateityp;
};

// D is the library class and R the old record type. For each slot an old file is written, upgraded
// by the step its code selects, opened by a fresh library and saved again; the bytes before and
// after that save must agree. `saetze` gets the slot, for records that carry it as their edition.
template <class D, class R>
void PruefenAlle(const char* version, std::initializer_list<TSlotTyp> slots, int art,
                 const std::function<std::vector<std::unique_ptr<R>>(short)>& saetze)
{
    for (const TSlotTyp& s : slots) {
        SCOPED_TRACE(std::string(version) + ", slot " + std::to_string(s.Slot));
        TTempOrdner o("fixpunktbib");
        // Declared outside the block below, as the library that ran the step ends with that block
        // and the comparison comes later.
        std::string upgegradet;
        {
            D datei(o.Ordnername.c_str(), o.Ordnername.c_str());
            // The records are temporaries that live until the statement ends, so the borrowed
            // pointers are good while the file is written.
            Altbibliothek<R>(datei.Dateinamen[s.Slot], version, s.Dateityp, 3, Zeiger(saetze(s.Slot)));
            const int code = datei.Oeffnen(s.Slot);
            const upgrade::TBibliotheksschritt* schritt = upgrade::Bibliotheksschritt(art, code);
            ASSERT_NE(schritt, nullptr) << "code " << code;
            const TUmstellergebnis e = (*schritt)(&datei, s.Slot);
            ASSERT_EQ(e.Ausgang, Umstellausgang::Umgestellt);
            // A step that wrote no records would pass the comparison without proving anything.
            EXPECT_GT(e.Saetze, 0);
            upgegradet = Inhalt(datei.Dateinamen[s.Slot]);
        }
        D neu(o.Ordnername.c_str(), o.Ordnername.c_str());
        ASSERT_EQ(neu.Oeffnen(s.Slot), DateiGelesen);
        // Opening may answer "read" and still mark the slot as damaged, so the mark is checked
        // before the save is taken as a fair comparison.
        ASSERT_FALSE(neu.Beschaedigt[s.Slot]);
        if constexpr (std::is_same_v<D, TBauteilDatei>) ASSERT_EQ(neu.Speichern(s.Slot, true), DateiGeschrieben);
        else ASSERT_EQ(neu.Speichern(s.Slot), DateiGeschrieben);
        const std::string gespeichert = Inhalt(neu.Dateinamen[s.Slot]);
        // Finds the first differing byte for the message. If one file is the beginning of the
        // other, this is the length of the shorter one.
        size_t erstes = 0;
        while (erstes < gespeichert.size() && erstes < upgegradet.size() && gespeichert[erstes] == upgegradet[erstes])
            ++erstes;
        EXPECT_EQ(gespeichert.size(), upgegradet.size());
        EXPECT_TRUE(gespeichert == upgegradet) << "first difference at byte " << erstes;
    }
}

// The fixture's wall with every layer under one number, as a damaged or foreign file may
// hold them: the chain keeps the file's order, the current reader its own.
template <class R> std::unique_ptr<R> GleicheSchichtnummern(std::unique_ptr<R> t)
{
    for (auto* b : t->Bereiche) {
        // The layers are copied out first because Flush empties the container. Changing numbers
        // and adding again with AddNachGleichen puts each layer behind those of the same number,
        // so the sequence stays while all numbers become 0.
        std::vector<TSchicht> schichten(b->Schichten.begin(), b->Schichten.end());
        b->Schichten.Flush();
        for (TSchicht& s : schichten) {
            s.Nummer = 0;
            b->Schichten.AddNachGleichen(s);
        }
    }
    return t;
}

template <class R> std::vector<std::unique_ptr<R>> Zwei(std::unique_ptr<R> a, std::unique_ptr<R> b)
{
    std::vector<std::unique_ptr<R>> v;
    // Moved in one at a time: a braced list would have to copy its elements, which a unique_ptr
    // does not allow.
    v.push_back(std::move(a));
    v.push_back(std::move(b));
    return v;
}

TEST(Bibliotheksumstellung, EveryStepWritesWhatOpeningAndSavingItsFileWrites)
{
    using upgrade::Baustoffe, upgrade::Bauteile, upgrade::Fenstertypen, upgrade::Verglasungen, upgrade::Rahmen;
    PruefenAlle<TBaustoffDatei, TBaustoffVersion6>("6.00", {{0, 1}, {1, 2}, {2, 3}}, Baustoffe,
                                                   [](short) { return Zwei(bau67::Ziegel6(), bau67::Ziegel6()); });
    PruefenAlle<TBaustoffDatei, TBaustoffVersion7>("7.00", {{0, 1}, {1, 2}, {2, 3}, {3, 18}}, Baustoffe,
                                                   [](short) { return Zwei(bau67::Ziegel7(), bau67::Ziegel7()); });
    // The first wall is stored at 1 and the second at 0, so the insertion moves the first one to
    // 2. The saved file has to agree on the new places as well as on the contents.
    PruefenAlle<TBauteilDatei, TRBauteilVersion6>("6.00", {{1, 7}, {2, 8}}, Bauteile,
                                                  [](short) { return Zwei(Wand6(1), Wand6(0)); });
    PruefenAlle<TBauteilDatei, TRBauteilVersion7>("7.00", {{1, 7}, {2, 8}}, Bauteile,
                                                  [](short) { return Zwei(Wand7(1), Wand7(0)); });
    PruefenAlle<TBauteilDatei, TRBauteilVersion11>("EN_2.00", {{1, 7}, {2, 8}}, Bauteile,
                                                   [](short) {
                                                       // The second wall has layers of equal number. If the
                                                       // step wrote them in another sequence than the
                                                       // current reader gives them, the save would swap
                                                       // them and the bytes would differ.
                                                       return Zwei(bau04::Wandtyp(),
                                                                   GleicheSchichtnummern(bau04::Wandtyp()));
                                                   });
    PruefenAlle<TBauteilDatei, TRBauteilVersion13>("EN_6.00", {{1, 7}, {2, 8}}, Bauteile, [](short) {
        return Zwei(bau05::Wandtyp(), GleicheSchichtnummern(bau05::Wandtyp()));
    });
    // Two names in one key group with descending numbers, so that here too a record is moved.
    PruefenAlle<TBauteilDatei, TRBauteilVersion26>("EN_12.00", {{1, 7}, {2, 8}}, Bauteile, [](short) {
        return Zwei(Bauteil26("Wand", 2, 1), Bauteil26("Decke", 2, 0));
    });
    // These window records take the slot as their edition, hence the use of the parameter that
    // most other calls ignore.
    PruefenAlle<TFensterDatei, TRFensterVersion6>("6.00", {{0, 4}, {1, 5}, {2, 6}}, Fenstertypen, [](short s) {
        return Zwei(Fenster67<TRFensterVersion6>(s, 0), Fenster67<TRFensterVersion6>(s, 1));
    });
    PruefenAlle<TFensterDatei, TRFensterVersion7>("7.00", {{0, 4}, {1, 5}, {2, 6}}, Fenstertypen, [](short s) {
        return Zwei(Fenster67<TRFensterVersion7>(s, 0), Fenster67<TRFensterVersion7>(s, 1));
    });
    PruefenAlle<TFensterDatei, TRFensterVersion8>("EN_1.00", {{0, 4}, {1, 5}, {2, 6}, {3, 19}}, Fenstertypen,
                                                  [](short) { return Zwei(bau01::Fenstertyp(), bau01::Fenstertyp()); });
    PruefenAlle<TFensterDatei, TRFensterVersion12>("EN_4.00", {{0, 4}, {1, 5}, {2, 6}, {3, 19}}, Fenstertypen,
                                                   [](short) { return Zwei(bau05::Fenstertyp(), bau05::Fenstertyp()); });
    PruefenAlle<TFensterDatei, TRFensterVersion21>("EN_12.00", {{0, 4}, {1, 5}, {2, 6}, {3, 19}}, Fenstertypen,
                                                   [](short) {
                                                       return Zwei(Fenster21("Holzfenster", 1, 0),
                                                                   Fenster21("Alufenster", 1, 1));
                                                   });
    PruefenAlle<TVerglasungDatei, TVerglasungVersion21>("EN_7.00", {{1, 21}, {2, 22}, {3, 23}}, Verglasungen,
                                                        [](short) {
                                                            auto a = std::make_unique<TVerglasungVersion21>();
                                                            auto b = std::make_unique<TVerglasungVersion21>();
                                                            image::SetField(a->Name, "Glas 1");
                                                            image::SetField(b->Name, "Glas 2");
                                                            // The first glazing keeps the preset key; the number
                                                            // set here tells the second one apart from it.
                                                            b->Schluessel.Nummer = 1;
                                                            return Zwei(std::move(a), std::move(b));
                                                        });
    // Frames, like glazings, have steps from slot 1 on; the file types go on from the glazings' 21
    // to 23 with 24 to 26.
    PruefenAlle<TRahmenDatei, TRahmenVersion21>("EN_13.00", {{1, 24}, {2, 25}, {3, 26}}, Rahmen, [](short) {
        auto a = std::make_unique<TRahmenVersion21>();
        auto b = std::make_unique<TRahmenVersion21>();
        image::SetField(a->Name, "Rahmen 1");
        image::SetField(b->Name, "Rahmen 2");
        b->Schluessel.Nummer = 1;
        return Zwei(std::move(a), std::move(b));
    });
}

} // namespace fixpunkt
