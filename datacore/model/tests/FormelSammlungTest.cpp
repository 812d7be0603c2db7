/*
 * Exercises a formula collection kept as one file in a folder: a 512-byte header, then one record
 * after another. The objects in a test are built on the same temporary folder, so what one saves
 * the next one reads, and a test can also cut or replace the bytes in between. Opening reports
 * whether the file was missing, read, foreign or of another version. Saving returns 1 on success
 * and 0 when another open object stands in the way.
 */
#include "records/TDateiKopf.h"
#include "model/TFormelSammlung.h"

#include "support/Dateibilder.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

TFormel Formel(const char* name, const char* formel = "", const char* variablen = "", char einheit = '0')
{
    TFormel f;
    f.Name = name;
    f.Formel = formel;
    f.Variablen = variablen;
    f.Winkeleinheit = einheit;
    return f;
}

TEST(FormelSammlung, EmptyCollectionIsAHeaderAndFormulasGoInNameOrder)
{
    TTempOrdner o;
    {
        TFormelSammlung s(o.Ordnername.c_str());
        EXPECT_EQ(s.Oeffnen(), TFormelSammlung::NichtOffen);
        EXPECT_EQ(s.Speichern(), 1);
        EXPECT_EQ(std::filesystem::file_size(s.Pfad()), 512u);
    }
    {
        TFormelSammlung s(o.Ordnername.c_str());
        EXPECT_EQ(s.Oeffnen(), TFormelSammlung::Gelesen);
        EXPECT_TRUE(s.Liste().IsEmpty());
        // b goes in before A, yet A is expected first in the file and in the list after reading.
        s.Liste().Add(new TFormel(Formel("b")));
        s.Liste().Add(new TFormel(Formel("A", "a*b\r\nc", "a=1", '1')));
        EXPECT_EQ(s.Speichern(), 1);
        // A record is the angle unit, then name, formula and variables, each ended by a zero byte:
        // 14 bytes for A, 5 for b. The literal is split because \0 followed by the digit 0 would
        // be read as one octal escape.
        EXPECT_EQ(Inhalt(s.Pfad()).substr(512), std::string("1A\0a*b\r\nc\0a=1\0" "0b\0\0\0", 19));
    }
    TFormelSammlung s(o.Ordnername.c_str());
    EXPECT_EQ(s.Oeffnen(), TFormelSammlung::Gelesen);
    ASSERT_EQ(s.Liste().GetItemsInContainer(), 2u);
    EXPECT_EQ(s.Liste()[0]->Formel, "a*b\r\nc");
    EXPECT_EQ(s.Liste()[0]->Winkeleinheit, '1');
    EXPECT_EQ(s.Liste()[1]->Name, "b");
}

TEST(FormelSammlung, DamagedFilesKeepWhatWasReadAndOldVersionsAreRefused)
{
    TTempOrdner o;
    std::string pfad;
    {
        TFormelSammlung s(o.Ordnername.c_str());
        s.Liste().Add(new TFormel(Formel("eins", "1", "x=1")));
        s.Liste().Add(new TFormel(Formel("zwei", "2", "y=2")));
        ASSERT_EQ(s.Speichern(), 1);
        pfad = s.Pfad();
    }
    std::string ganz = Inhalt(pfad);
    // Takes off the closing zero byte and the 2, so the second record has no end and is dropped
    // while the first stays.
    Schreiben(pfad, ganz.substr(0, ganz.size() - 2)); // inside "y=2"
    TFormelSammlung s(o.Ordnername.c_str());
    EXPECT_EQ(s.Oeffnen(), TFormelSammlung::Fremd);
    ASSERT_EQ(s.Liste().GetItemsInContainer(), 1u);
    EXPECT_EQ(s.Liste()[0]->Name, "eins");

    Schreiben(pfad, Kopfbild(13, "4.00"));
    TFormelSammlung t(o.Ordnername.c_str());
    EXPECT_EQ(t.Oeffnen(), TFormelSammlung::AndereVersion);
    // With the version text unchanged, the other number alone turns the result from AndereVersion
    // to Fremd.
    Schreiben(pfad, Kopfbild(1, "4.00"));
    TFormelSammlung u(o.Ordnername.c_str());
    EXPECT_EQ(u.Oeffnen(), TFormelSammlung::Fremd);
}

TEST(FormelSammlung, NoCopyCanSaveWhileAnotherHoldsItsLock)
{
    TTempOrdner o;
    TFormelSammlung erste(o.Ordnername.c_str());
    erste.Liste().Add(new TFormel(Formel("a")));
    ASSERT_EQ(erste.Speichern(), 1);
    std::string vorher = Inhalt(erste.Pfad());

    TFormelSammlung zweite(o.Ordnername.c_str());
    EXPECT_EQ(zweite.Oeffnen(), TFormelSammlung::Gelesen);
    zweite.Liste().Add(new TFormel(Formel("b")));
    EXPECT_EQ(zweite.Speichern(), 0);
    // The first object is blocked too, although it could save before the second one opened the
    // file.
    EXPECT_EQ(erste.Speichern(), 0);
    EXPECT_EQ(Inhalt(erste.Pfad()), vorher);
}

} // namespace
