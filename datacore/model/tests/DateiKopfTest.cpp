/*
 * Checks the 512-byte file header as bytes: a header is filled in memory, written to a string or a
 * file, and read back with an expected file kind and a version set. The result separates three
 * cases: 1 for a match, 0 when the maker text, the length or the kind is wrong, and -1 when just
 * the version text is outside the set. The kind is decided before the version, so a header that
 * fails both gives 0.
 */
#include "records/TDateiKopf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace {

std::string Bild(const TDateiKopf& k)
{
    std::ostringstream out;
    EXPECT_EQ(k.Schreiben(out), 1);
    return out.str();
}

TDateiKopf Kopf(const char* version, int16_t typ)
{
    TDateiKopf k;
    image::SetField(k.Versionstext, version);
    k.Dateityp = typ;
    return k;
}

// The check's result by its number: 1 accepted, 0 foreign, -1 another version.
int Lies(const std::string& bytes, int kind, int set, TDateiKopf* ziel = nullptr)
{
    std::istringstream in(bytes);
    TDateiKopf k;
    const int r = static_cast<int>(k.Lesen(in, kind, set));
    // The header is handed back even when it was refused, so a test can look at what was read.
    if (ziel) *ziel = k;
    return r;
}

TEST(DateiKopf, ConstructorWritesTheCurrentTextsAndZerosElsewhere)
{
    std::string b = Bild(TDateiKopf());
    ASSERT_EQ(b.size(), 512u);
    EXPECT_EQ(b.substr(0, 27), "QVR Software GmbH Orvalheim");
    EXPECT_EQ(b.substr(50, 15), "Hitzewacht 1995");
    EXPECT_EQ(b.substr(80, 8), "EN_20.00");
    // Both ends are included: zeros(27, 49) covers the 23 bytes between the 27-character first
    // text and the second text at offset 50.
    auto zeros = [&](size_t von, size_t bis) {
        for (size_t i = von; i <= bis; ++i)
            if (b[i] != 0) return false;
        return true;
    };
    EXPECT_TRUE(zeros(27, 49));
    EXPECT_TRUE(zeros(65, 79));
    EXPECT_TRUE(zeros(88, 511));
    EXPECT_EQ(Lies(b, 0, 35), 1);
}

TEST(DateiKopf, VersionSets)
{
    struct Fall { const char* version; int set; int erwartet; };
    const Fall faelle[] = {
        {"EN_19.00", 35, -1}, {"EN_20.00", 35, 1},  {"", 0, 1},          {"", 36, 1},
        {"xyz", -1, 1},       {"EN_1.00", 32, 1},   {"EN_20.00", 32, 1}, {"7.00", 32, -1},
        {"5.00", 33, 1},      {"4.00", 33, -1},     {"4.00", 2, 1},      {"4.00", 4, -1},
        {"4.00", 17, -1},     {"EN_10.00", 5, -1},  {"EN_10.00", 20, 1}, {"EN_19.00", 29, 1},
        {"EN_11.00", 20, -1}, {"EN_6.00", 31, 1},   {"EN_5.00", 31, -1}, {"EN_15.00", 34, 1},
        {"EN_14.00", 34, -1}, {"7.00", 13, 1},      {"EN_7.00", 13, -1}, {"EN_6.00", 15, 1},
        {"EN_1.00", 6, 1},    {"EN_2.00", 8, 1},    {"6.00", 1, 1},      {"EN_7.00", 30, 1},
    };
    for (const Fall& f : faelle) {
        TDateiKopf gelesen;
        EXPECT_EQ(Lies(Bild(Kopf(f.version, 0)), 0, f.set, &gelesen), f.erwartet)
            << '"' << f.version << "\" in set " << f.set;
        // A refused header still fills the version text, so a caller can name the version it
        // found.
        EXPECT_STREQ(gelesen.Versionstext, f.version);
    }
}

TEST(DateiKopf, ForeignShortAndOtherKindsAreNotAccepted)
{
    std::string b = Bild(Kopf("EN_19.00", 0));
    EXPECT_EQ(Lies(b, 3, 35), 0);
    EXPECT_EQ(Lies(b, 3, 0), 0);
    EXPECT_EQ(Lies("", 0, 0), 0);
    // One byte short of a full header counts as foreign, even for set 0, which accepts an empty
    // version text.
    EXPECT_EQ(Lies(b.substr(0, 511), 0, 0), 0);

    std::string fremd = b;
    fremd[5] = 'x';
    EXPECT_EQ(Lies(fremd, 0, 0), 0);
    std::string laenger = b;
    laenger[27] = 'X'; // a 28th character after the maker text
    EXPECT_EQ(Lies(laenger, 0, 35), -1); // accepted as ours, refused only for its version
    EXPECT_EQ(Lies(laenger, 0, 0), 1);

    std::string ffff = Bild(Kopf("EN_20.00", -1));
    EXPECT_EQ(Lies(ffff, -1, 35), 1);
    // The kind is a signed 16-bit number in the file: FF FF reads back as -1 and does not match
    // 65535.
    EXPECT_EQ(Lies(ffff, 65535, 35), 0);
}

TEST(DateiKopf, FileReadStopsBehindTheHeader)
{
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    TDateiKopf k = Kopf("EN_20.00", 13);
    EXPECT_EQ(k.Schreiben(f), 1);
    std::fputs("rest", f);
    std::rewind(f);
    TDateiKopf r;
    EXPECT_EQ(r.Lesen(f, 13, 33), TDateiKopf::Angenommen);
    EXPECT_EQ(std::ftell(f), 512);
    std::fclose(f);
}

} // namespace
