// The header check, the reader with its old layouts and the writer of description files.

#include "dateien/Beschreibung.h"
#include "dateien/Datkopf.h"

#include "support/TestDateien.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Tests the header check and the reading and writing of description files, which are a 512-byte
// header followed by one record. Kopfbild and Bild turn structures into their file bytes, and the
// tests join, cut or alter these to get files of any version or state. The header check returns a
// code, and ReadBeschreibung acts on it: it reads at once, asks through a message box first, or
// refuses. The scripted boxes supply the answers and count the questions, so they have to exist
// before the read starts. Records are compared by their file image, which covers the fields of the
// layout but no padding in memory.
std::string Kopfbild(const char* version, int16_t typ)
{
    TDateiKopf k;
    InitDateiKopf(k);
    image::SetField(k.Versionstext, version);
    k.Dateityp = typ;
    const auto b = TDateiKopf::ImageLayout().Bild(k);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// Runs the check on a real file, as it works on an open handle. `menge` selects the set of known
// versions, 2 or 3 in these tests.
int Pruefen(const std::string& bild, int typ, int menge)
{
    TTempOrdner o("kopf");
    const std::string pfad = o.Datei("k.pbe");
    std::ofstream(pfad, std::ios::binary) << bild;
    TDateiHandle f(pfad, "rb");
    TDateiKopf k;
    const int code = CheckDateiKopf(k, f, typ, menge);
    // The check has to leave the position right behind the header, where the record starts. A
    // short file is read to its end: 511 bytes leave it at 511.
    EXPECT_EQ(std::ftell(f), bild.size() >= 512 ? 512 : static_cast<long>(bild.size()));
    return code;
}

// A record whose every field holds something of its own.
TBeschreibung Gefuellt()
{
    TBeschreibung b;
    // The text names both column and row, so an entry that lands in the wrong place shows up in
    // the comparison.
    for (int i = 0; i < 25; ++i) {
        image::SetField(b.Spalte1[i], ("Eins " + std::to_string(i)).c_str());
        image::SetField(b.Spalte2[i], ("Zwei " + std::to_string(i)).c_str());
        image::SetField(b.Spalte3[i], ("Drei " + std::to_string(i)).c_str());
    }
    // The last three characters are single bytes above 0x7F, which have to pass through the file
    // unchanged.
    image::SetField(b.Freitext, "Zeile 1\nZeile 2 mit \xE4\xF6\xFC");
    b.Jahr = 2026;
    b.Einstellung1 = 12;
    b.Einstellung2 = 16;
    image::SetField(b.Text260, "/home/anna/unterschrift.jpg");
    return b;
}

std::string Bild(const TBeschreibung& b)
{
    const auto bild = TBeschreibung::ImageLayout().Bild(b);
    return std::string(reinterpret_cast<const char*>(bild.data()), bild.size());
}

void DateiSchreiben(const std::string& pfad, const std::string& daten)
{
    std::ofstream(pfad, std::ios::binary) << daten;
}

std::string Lesen(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    // Reads through the stream buffer, which skips no white space, so line breaks and zero bytes
    // arrive as they are in the file.
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

TEST(Datkopf, CodesOfBothVersionSets)
{
    // The same version can mean different things: 1.50 gives 4 in set 2 but 0 in set 3. Code 0 is
    // current, 7 is newer, 8 goes with type 0 in the file, and 1 covers unknown versions and other
    // wrong types, such as a 20 where 21 is expected.
    const struct
    {
        const char* version;
        int16_t typ;
        int erwartet, menge;
        int code;
    } faelle[] = {
        {"5.00", 20, 20, 2, 0}, {"3.05", 20, 20, 2, 0}, {"3.10", 20, 20, 2, 0}, {"4.00", 20, 20, 2, 0},
        {"3.20", 20, 20, 2, 1}, {"2.50", 20, 20, 2, 1}, {"4.10", 20, 20, 2, 1}, {"10.00", 20, 20, 2, 1},
        {"5.01", 20, 20, 2, 7}, {"1.00", 20, 20, 2, 2}, {"", 20, 20, 2, 4},     {"1.50", 20, 20, 2, 4},
        {"2.00", 20, 20, 2, 6}, {"1.91", 20, 20, 2, 6}, {"2.01", 20, 20, 2, 6}, {"5.00", 0, 20, 2, 8},
        {"5.00", 0, 21, 3, 8},  {"5.00", 20, 21, 3, 1}, {"1.50", 21, 21, 3, 0}, {"1.00", 21, 21, 3, 2},
        {"5.01", 21, 21, 3, 7}, {"2.50", 21, 21, 3, 1}, {"5.00", 21, 21, 3, 0}, {"5.00", 27, 20, 2, 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Pruefen(Kopfbild(f.version, f.typ), f.erwartet, f.menge), f.code)
            << '"' << f.version << "\" type " << f.typ << " as " << f.erwartet;
}

TEST(Datkopf, ForeignMakerProgramOrShortHeaderIsNotOfThisKind)
{
    std::string fremd = Kopfbild("5.00", 20);
    fremd[26] = 'X'; // the last of the 27 characters compared
    EXPECT_EQ(Pruefen(fremd, 20, 2), 1);
    std::string programm = Kopfbild("5.00", 20);
    // The program text starts at byte 50 and has 15 characters, so this changes its last one.
    programm[50 + 14] = 'X';
    EXPECT_EQ(Pruefen(programm, 20, 2), 1);
    std::string dahinter = Kopfbild("5.00", 20);
    // Byte 27 is the zero that ends the text. The header still passes, so the comparison goes by
    // length and not up to the terminator.
    dahinter[27] = 'X'; // beyond the compared part
    EXPECT_EQ(Pruefen(dahinter, 20, 2), 0);
    EXPECT_EQ(Pruefen(Kopfbild("5.00", 20).substr(0, 511), 20, 2), 1);
    // The version text fills its field with no terminator: only four characters count.
    std::string voll = Kopfbild("5.00", 20);
    // The field covers bytes 80 to 89, and the type follows at 90. Ten characters therefore fill
    // it to the last byte without touching the type.
    std::memcpy(&voll[80], "5.00xxxxxx", 10);
    EXPECT_EQ(Pruefen(voll, 20, 2), 0);
}

TEST(Datkopf, WrittenHeaderHasItsTextsAndZerosBehindThem)
{
    const std::string k = Kopfbild("5.00", 20);
    ASSERT_EQ(k.size(), 512u);
    // The zero is appended as a character, because a string built from a literal stops before its
    // own. The 28 bytes are thus 27 of text and the terminator.
    EXPECT_EQ(k.substr(0, 28), std::string("QVR Software GmbH Orvalheim") + '\0');
    EXPECT_EQ(k.substr(50, 16), std::string("Hitzewacht 1995") + '\0');
    EXPECT_EQ(k.substr(80, 5), std::string("5.00") + '\0');
    // The type is stored low byte first, so 20 is 14 00 in hexadecimal.
    EXPECT_EQ(k[90], 20);
    EXPECT_EQ(k[91], 0);
    EXPECT_EQ(k.find_first_not_of('\0', 92), std::string::npos);
}

TEST(Beschreibung, WrittenRecordReadsBackByteEqual)
{
    TTempOrdner o("pbe");
    const std::string pfad = o.Datei("haus.pbe");
    const TBeschreibung b = Gefuellt();
    ASSERT_TRUE(WriteBeschreibung(b, pfad.c_str()));
    const std::string datei = Lesen(pfad);
    ASSERT_EQ(datei.size(), 512u + 6064u);
    EXPECT_EQ(datei.substr(0, 512), Kopfbild("5.00", 20));
    // No answers are scripted, as a current file has to be read without a question.
    TScriptedMessageBoxes boxen;
    TBeschreibung gelesen;
    EXPECT_EQ(ReadBeschreibung(gelesen, pfad.c_str()), 0);
    EXPECT_EQ(Bild(gelesen), Bild(b));
    EXPECT_EQ(boxen.Anzahl(), 0u);
}

TEST(Beschreibung, FailedWriteKeepsTheOldFile)
{
    TTempOrdner o("pbe");
    const std::string pfad = o.Datei("haus.pbe");
    ASSERT_TRUE(WriteBeschreibung(Gefuellt(), pfad.c_str()));
    const std::string vorher = Lesen(pfad);
    EXPECT_FALSE(WriteBeschreibung(TBeschreibung(), o.Datei("fehlt/haus.pbe").c_str()));
    EXPECT_FALSE(WriteBeschreibung(TBeschreibung(), ""));
    // A folder where the file should be: nothing is replaced.
    std::filesystem::create_directory(o.Datei("ordner.pbe"));
    EXPECT_FALSE(WriteBeschreibung(TBeschreibung(), o.Datei("ordner.pbe").c_str()));
    EXPECT_EQ(Lesen(pfad), vorher);
}

TEST(Beschreibung, Version200OfTheFullRecordAsksAndKeepsTheCallersSignature)
{
    TTempOrdner o("pbe");
    const std::string pfad = o.Datei("alt.pbe");
    DateiSchreiben(pfad, Kopfbild("2.00", 20) + Bild(Gefuellt()));
    TBeschreibung b;
    // Differs from the path in the file, so the result shows whose text was kept.
    image::SetField(b.Text260, "mein.bmp");
    TScriptedMessageBoxes boxen({IDYES});
    EXPECT_EQ(ReadBeschreibung(b, pfad.c_str()), 0);
    // Ends the test when no box came up, since the lines below access the first one.
    ASSERT_EQ(boxen.Anzahl(), 1u);
    EXPECT_EQ(boxen.Boxen()[0].caption, "Früheres Dateiformat");
    EXPECT_NE(boxen.Boxen()[0].text.find("\"" + pfad + "\""), std::string::npos);
    EXPECT_EQ(boxen.Boxen()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // The file holds the full record, so all of it is taken over except Text260, which stays as
    // the caller had it.
    TBeschreibung erwartet = Gefuellt();
    image::SetField(erwartet.Text260, "mein.bmp");
    EXPECT_EQ(Bild(b), Bild(erwartet));
}

TEST(Beschreibung, OldLayoutsFillWhatTheyHoldAndKeepTheRest)
{
    // Fixtures of the two oldest layouts, made from their own tables.
    TBeschreibungV1 v1;
    image::SetField(v1.Spalte1[0], "V1-Nummer");
    image::SetField(v1.Freitext, "alter Kommentar");
    v1.Jahr = 1998;
    v1.Monat = 5;
    v1.Tag = 7;
    const auto b1 = TBeschreibungV1::ImageLayout().Bild(v1);
    TBeschreibungV2 v2;
    image::SetField(v2.Spalte1[24], "V2-Zeile");
    image::SetField(v2.Spalte2[3], "V2-Fax");
    const auto b2 = TBeschreibungV2::ImageLayout().Bild(v2);
    const struct
    {
        const char* version;
        std::string rumpf;
    } faelle[] = {
        {"1.00", std::string(reinterpret_cast<const char*>(b1.data()), b1.size())},
        {"1.50", std::string(reinterpret_cast<const char*>(b2.data()), b2.size())},
        {"", std::string(reinterpret_cast<const char*>(b2.data()), b2.size())},
    };
    for (const auto& f : faelle) {
        TTempOrdner o("pbe");
        const std::string pfad = o.Datei("alt.pbe");
        DateiSchreiben(pfad, Kopfbild(f.version, 20) + f.rumpf);
        // Every field is filled before the read, so one the old layout lacks keeps a text that can
        // be recognised.
        TBeschreibung b = Gefuellt();
        TScriptedMessageBoxes boxen({IDYES});
        EXPECT_EQ(ReadBeschreibung(b, pfad.c_str()), 0) << f.version;
        EXPECT_EQ(boxen.Anzahl(), 1u);
        const bool ersteForm = std::string(f.version) == "1.00";
        // A field the layout does hold is taken over even when it is blank: in the second form the
        // blank first row replaces "Eins 0".
        EXPECT_STREQ(b.Spalte1[0], ersteForm ? "V1-Nummer" : "");
        EXPECT_STREQ(b.Spalte1[24], ersteForm ? "" : "V2-Zeile");
        EXPECT_STREQ(b.Spalte2[3], ersteForm ? "Zwei 3" : "V2-Fax") << "block 2 kept by V1 only";
        // Neither old layout brings Spalte3 or Text260, so both keep the caller's values in all
        // cases.
        EXPECT_STREQ(b.Spalte3[7], "Drei 7");
        EXPECT_STREQ(b.Text260, "/home/anna/unterschrift.jpg");
        // The caller's 2026 survives in neither form.
        EXPECT_EQ(b.Jahr, ersteForm ? 1998 : 2000);
    }
}

TEST(Beschreibung, DecliningLeavesRecordAndFileUntouched)
{
    TTempOrdner o("pbe");
    // Two different questions, for an older version and for a newer one. Declining either gives 1,
    // the same result as for a file that cannot be read.
    for (const char* version : {"2.00", "5.01"}) {
        const std::string pfad = o.Datei(std::string(version) + ".pbe");
        // The record in the file is a blank one, so anything read before the answer would wipe out
        // texts of the filled record.
        DateiSchreiben(pfad, Kopfbild(version, 20) + Bild(TBeschreibung()));
        const std::string vorher = Lesen(pfad);
        TBeschreibung b = Gefuellt();
        TScriptedMessageBoxes boxen({IDNO});
        EXPECT_EQ(ReadBeschreibung(b, pfad.c_str()), 1) << version;
        EXPECT_EQ(Bild(b), Bild(Gefuellt()));
        EXPECT_EQ(Lesen(pfad), vorher);
        ASSERT_EQ(boxen.Anzahl(), 1u);
        if (std::string(version) == "5.01") {
            EXPECT_EQ(boxen.Boxen()[0].caption, "Datei öffnen");
        }
    }
}

TEST(Beschreibung, ProjectFilesForeignAndShortFiles)
{
    TTempOrdner o("pbe");
    TScriptedMessageBoxes boxen;
    TBeschreibung b = Gefuellt();
    DateiSchreiben(o.Datei("p.pbe"), Kopfbild("EN_20.00", 0) + std::string(100, 'x'));
    EXPECT_EQ(ReadBeschreibung(b, o.Datei("p.pbe").c_str()), 8);
    // 6576 is 512 + 6064, the exact size of a proper file, so only the content of the header can
    // lead to the refusal.
    DateiSchreiben(o.Datei("f.pbe"), std::string(6576, 'x'));
    EXPECT_EQ(ReadBeschreibung(b, o.Datei("f.pbe").c_str()), 1);
    EXPECT_EQ(ReadBeschreibung(b, o.Datei("fehlt.pbe").c_str()), 1);
    // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a reader that simply opened the path would hang.
    ASSERT_EQ(::mkfifo(o.Datei("fifo.pbe").c_str(), 0600), 0);
    EXPECT_EQ(ReadBeschreibung(b, o.Datei("fifo.pbe").c_str()), 1) << "returns at once";
    EXPECT_EQ(ReadBeschreibung(b, o.Ordnername.c_str()), 1);
    // Five refusals in a row, with code 8 or 1, must not have changed a single field.
    EXPECT_EQ(Bild(b), Bild(Gefuellt()));
    // A current file that ends inside the comment: what is there, the rest as it was.
    TBeschreibung neu;
    image::SetField(neu.Spalte1[0], "kurz");
    // Spalte1 lies within the first 1300 bytes and is read, while Spalte2 lies behind the cut and
    // keeps the caller's text. A short record is no error, unlike a short header.
    DateiSchreiben(o.Datei("k.pbe"), Kopfbild("5.00", 20) + Bild(neu).substr(0, 1300));
    EXPECT_EQ(ReadBeschreibung(b, o.Datei("k.pbe").c_str()), 0);
    EXPECT_STREQ(b.Spalte1[0], "kurz");
    EXPECT_STREQ(b.Spalte2[0], "Zwei 0");
    // Texts without their zero stay within their fields.
    std::string voll = Kopfbild("5.00", 20) + std::string(6064, 'A');
    DateiSchreiben(o.Datei("v.pbe"), voll);
    EXPECT_EQ(ReadBeschreibung(b, o.Datei("v.pbe").c_str()), 0);
    // The last byte of each field is given up for the terminator. Without that, strlen would run
    // on into the next field, as the whole record is filled with A.
    EXPECT_EQ(std::strlen(b.Spalte1[0]), 49u);
    EXPECT_EQ(std::strlen(b.Freitext), 2047u);
    EXPECT_EQ(std::strlen(b.Text260), 259u);
    EXPECT_EQ(boxen.Anzahl(), 0u);
}

TEST(Beschreibung, ReadsWhileTheWindowHoldsTheFile)
{
    TTempOrdner o("pbe");
    const std::string pfad = o.Datei("offen.pbe");
    ASSERT_TRUE(WriteBeschreibung(Gefuellt(), pfad.c_str()));
    const int halt = ::open(pfad.c_str(), O_RDONLY);
    ASSERT_GE(halt, 0);
    // flock treats every separate open as its own holder, even within one process, so no child is
    // needed here. The shared lock lets other shared ones in but would keep out a reader that
    // asked for an exclusive one.
    ASSERT_EQ(::flock(halt, LOCK_SH | LOCK_NB), 0);
    TBeschreibung b;
    EXPECT_EQ(ReadBeschreibung(b, pfad.c_str()), 0);
    EXPECT_EQ(Bild(b), Bild(Gefuellt()));
    ::close(halt);
}
