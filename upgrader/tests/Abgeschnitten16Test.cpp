// Damaged project files of EN_16.00, EN_17.00 and EN_18.00: cut anywhere inside their
// counts, images or element lists, or counting more than they hold, each reader reports
// the file as cut off, and the chain never saves anything from it.

#include "AltDateien16.h"

#include "support/Sanitizer.h"
#include "support/TestDateien.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "win/FileHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// A cut below 512 bytes leaves no whole header and must give Unlesbar. From 512 on the header is
// complete, so even a file that ends right there, before its variant count, must give
// Abgeschnitten.
constexpr size_t kKopf = 512;

struct TFall {
    const char* version;
    std::function<bool(const std::string&)> schreiben;
    std::function<int(const std::string&)> lesen; // the version's own reader
    // Both sizes locate the counts inside the file, so they must match what the writer puts out. A
    // wrong one would make the tests patch bytes in the middle of an image.
    size_t gesamtbild, variantenbild;             // image bytes [bytes]
};

// Reads into a fresh record on each call, so nothing left from one damaged file can influence the
// result for the next.
template <class G> int Lesen(const std::string& pfad)
{
    G g;
    return g.Oeffnen(pfad.c_str());
}

const TFall faelle[] = {
    {"EN_16.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt16()); },
     Lesen<TGesamtProjektVersion23>, 56835, 20780},
    {"EN_17.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt17()); },
     Lesen<TGesamtProjektVersion24>, 63581, 22893},
    {"EN_18.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt18()); },
     Lesen<TGesamtProjektVersion25>, 63591, 26491},
};

} // namespace

TEST(AbgeschnitteneDatei16, EveryCutInsideTheDataIsReportedAsCutOff)
{
    TTempOrdner ordner("schnitt16");
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.version);
        const std::string ganzPfad = ordner.Datei("ganz.pbt"), pfad = ordner.Datei("geschnitten.pbt");
        ASSERT_TRUE(fall.schreiben(ganzPfad));
        const std::string ganz = Inhalt(ganzPfad);
        // Header, 2-byte variant count and project image come before the first variant; its 16
        // counts of 2 bytes and its image come before the element lists. For EN_16.00 that gives
        // 512 + 2 + 56835 = 57349 and 57349 + 32 + 20780 = 78161.
        const size_t varianten = kKopf + 2 + fall.gesamtbild, elemente = varianten + 32 + fall.variantenbild;
        ASSERT_GT(ganz.size(), elemente);
        // The fixed cuts sit on and beside the borders between sections, which the strides below
        // could step over. The set drops cuts that coincide.
        std::set<size_t> schnitte = {0, kKopf - 1, kKopf, kKopf + 1, varianten - 1, varianten, varianten + 31,
                                     elemente - 1, elemente, ganz.size() - 1};
        for (size_t s = 0; s < elemente; s += 997) schnitte.insert(s);
        // The element lists get a much finer stride than the images, because their many short
        // records put borders close together. The full length is left out, since an uncut file
        // must read as Gelesen.
        for (size_t s = elemente; s < ganz.size(); s += 13 * support::SanitizerWeite) schnitte.insert(s);
        for (size_t s : schnitte) {
            Schreiben(pfad, ganz.substr(0, s));
            const int erwartet = s < kKopf ? upgrade::Unlesbar : upgrade::Abgeschnitten;
            ASSERT_EQ(fall.lesen(pfad), erwartet) << "cut after " << s << " of " << ganz.size() << " bytes";
        }
        EXPECT_EQ(fall.lesen(ganzPfad), upgrade::Gelesen);
    }
}

TEST(AbgeschnitteneDatei16, CountsBeyondWhatTheFileHoldsAreDamage)
{
    TTempOrdner ordner("zaehler16");
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.version);
        const std::string pfad = ordner.Datei("datei.pbt");
        ASSERT_TRUE(fall.schreiben(pfad));
        const std::string ganz = Inhalt(pfad);
        const size_t varianten = kKopf + 2 + fall.gesamtbild;
        // In order: the variant count, the first, fifth and sixteenth count of the first variant,
        // and the first two bytes of its element lists.
        for (size_t offset : {kKopf, varianten, varianten + 8, varianten + 30, varianten + 32 + fall.variantenbild}) {
            // Each round patches a new copy, so exactly one count is wrong at a time.
            std::string bytes = ganz;
            // 32000 still fits a signed 16-bit number, so the reader meets a count that is too
            // large and not a negative one.
            image::PutI16(reinterpret_cast<uint8_t*>(bytes.data()), offset, 32000);
            Schreiben(pfad, bytes);
            EXPECT_EQ(fall.lesen(pfad), upgrade::Abgeschnitten) << "count at " << offset;
        }
    }
}

TEST(AbgeschnitteneDatei16, ATruncatedFileNeverYieldsASavedProject)
{
    TTempOrdner ordner("nichtspeichern16");
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.version);
        const std::string quelle = ordner.Datei("quelle.pbt"), ziel = ordner.Datei("ziel.pbt");
        ASSERT_TRUE(fall.schreiben(quelle));
        // The source is read completely before the next line overwrites it; the cut bytes are kept
        // for the comparison at the end.
        const std::string geschnitten = Inhalt(quelle).substr(0, Inhalt(quelle).size() - 40);
        Schreiben(quelle, geschnitten);
        TGesamtProjekt neu(ordner.Ordnername);
        EXPECT_EQ(upgrade::ProjektAktualisieren(neu, quelle.c_str(), ziel.c_str()), upgrade::Abgeschnitten);
        EXPECT_FALSE(FileExists(ziel));
        EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u);
        // Here source and target are the same path, so a write of any kind would destroy the
        // user's only copy. The file must still hold the same bytes afterwards.
        TGesamtProjekt inPlace(ordner.Ordnername);
        EXPECT_EQ(upgrade::ProjektAktualisieren(inPlace, quelle.c_str(), quelle.c_str()), upgrade::Abgeschnitten);
        EXPECT_EQ(Inhalt(quelle), geschnitten);
    }
}
