/*
 * Writes small settings files into a temporary folder, cuts or relabels them, and checks what the
 * readers take over. A file is a 512-byte header followed by the object's byte image, so a test
 * can end it inside a chosen field by counting bytes. The readers return 0 when content was taken,
 * also from a short file, and 1 when the file is refused. A missing energy carrier file is
 * created, while a missing description gives 1. The date helpers are tested without files.
 */
#include "model/TBeschreibung.h"
#include "records/TDateiKopf.h"
#include "model/TEnergietraeger.h"

#include "support/Dateibilder.h"
#include "support/TestDateien.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string Kopf(int16_t typ) { return Kopfbild(typ); }

TEST(Energietraeger, MissingFileIsCreatedFromTheSettingsPassedIn)
{
    TTempOrdner o;
    TEnergietraegerDatei datei(o.Ordnername.c_str());
    TEnergietraeger t;
    t.Preis[3] = 0.31;
    EXPECT_EQ(datei.Oeffnen(&t), 0);
    // 512 bytes of header plus 440 of image: 22 units of 4 bytes, then 22 energy contents and 22
    // prices of 8 bytes each.
    EXPECT_EQ(std::filesystem::file_size(datei.Pfad()), 952u);
    TEnergietraeger r;
    EXPECT_EQ(datei.Oeffnen(&r), 0);
    EXPECT_EQ(TEnergietraeger::ImageLayout().Bild(r), TEnergietraeger::ImageLayout().Bild(t));
    EXPECT_EQ(r.Einheit[2], 3);
    EXPECT_EQ(r.Heizwert[2], 12.8);
}

TEST(Energietraeger, ShortFileTakesDefaultsAndForeignFileChangesNothing)
{
    TTempOrdner o;
    TEnergietraegerDatei datei(o.Ordnername.c_str());
    TEnergietraeger einheiten;
    for (auto& e : einheiten.Einheit) e = 5;
    auto bild = TEnergietraeger::ImageLayout().Bild(einheiten);
    // The image ends behind the units (22 x 4 = 88 bytes), so energy contents and prices have to
    // come from the defaults.
    Schreiben(datei.Pfad(), Kopf(27) + std::string(reinterpret_cast<const char*>(bild.data()), 88));
    TEnergietraeger r;
    // Neither in the file nor a default: if 99 survived, the reader would have kept the object's
    // old contents.
    r.Heizwert[0] = 99;
    EXPECT_EQ(datei.Oeffnen(&r), 0);
    EXPECT_EQ(r.Einheit[0], 5);
    EXPECT_EQ(r.Heizwert[0], 10.0);
    EXPECT_EQ(r.Preis[21], 0);

    // The image has its full 440 bytes, so the refusal comes from the kind, 1 instead of 27, and
    // not from the length.
    Schreiben(datei.Pfad(), Kopf(1) + std::string(440, '\0'));
    TEnergietraeger u;
    u.Preis[0] = 7;
    EXPECT_EQ(datei.Oeffnen(&u), 1);
    EXPECT_EQ(u.Preis[0], 7);
}

TEST(Energietraeger, UnwritableFolderLeavesNoFileAndReportsIt)
{
    TEnergietraegerDatei datei("/nonexistent-folder/");
    TEnergietraeger t;
    // The folder does not exist, so no file can be created. Here 0 stands for the failure, whereas
    // 0 from Oeffnen means that the contents were taken.
    EXPECT_EQ(datei.Speichern(&t), 0);
}

TEST(Beschreibung, SavedDescriptionReadsBackByteForByte)
{
    TTempOrdner o;
    std::string pfad = o.Ordnername + "projekt.pbe";
    TBeschreibung b;
    image::SetField(b.Spalte1[2], "Bauvorhaben M\xFChlweg 3");
    image::SetField(b.Text260, "unterschrift.jpg");
    b.Jahr = 2026;
    ASSERT_TRUE(b.Speichern(pfad.c_str()));
    std::string datei = Inhalt(pfad);
    ASSERT_EQ(datei.size(), 512u + 6064u);
    EXPECT_EQ(datei.substr(80, 5), std::string("5.00\0", 5));
    TBeschreibung r;
    EXPECT_EQ(r.Oeffnen(pfad.c_str()), 0);
    EXPECT_EQ(TBeschreibung::ImageLayout().Bild(r), TBeschreibung::ImageLayout().Bild(b));

    // The same image behind a header of kind 21 is refused, and the object keeps the year it was
    // constructed with.
    Schreiben(pfad, Kopf(21) + datei.substr(512));
    TBeschreibung u;
    EXPECT_EQ(u.Oeffnen(pfad.c_str()), 1);
    EXPECT_EQ(u.Jahr, 2000);
    EXPECT_EQ(u.Oeffnen((o.Ordnername + "fehlt.pbe").c_str()), 1);

    // Another program's version text is read all the same.
    std::string fremdeVersion = datei;
    // As long as "5.00", so the bytes behind the version text keep their offsets.
    fremdeVersion.replace(80, 4, "3.10");
    // 200 bytes hold four texts of 50 bytes: Spalte1[2] at 100 to 149 is whole, while Freitext
    // lies behind the cut.
    Schreiben(pfad, fremdeVersion.substr(0, 512 + 200));
    TBeschreibung kurz;
    image::SetField(kurz.Freitext, "bleibt");
    EXPECT_EQ(kurz.Oeffnen(pfad.c_str()), 0);
    EXPECT_STREQ(kurz.Spalte1[2], "Bauvorhaben M\xFChlweg 3");
    EXPECT_STREQ(kurz.Freitext, "") << "the part not read takes the defaults";
}

// A file that ends inside its image: every number and text held in full is read, the
// rest takes its default (never what the object held), and the user is told once.
TEST(KurzeDateien, WhatTheFileDoesNotHoldInFullTakesItsDefaults)
{
    TTempOrdner o;
    TScriptedMessageBoxes boxen;

    TEnergietraegerDatei datei(o.Ordnername.c_str());
    TEnergietraeger voll;
    for (int i = 0; i < TEnergietraeger::Anzahl; ++i) {
        voll.Einheit[i] = 5;
        voll.Heizwert[i] = 99.5;
        voll.Preis[i] = 3.0;
    }
    auto bild = TEnergietraeger::ImageLayout().Bild(voll);
    // The units, the first energy content and half of the second.
    Schreiben(datei.Pfad(), Kopf(27) + std::string(reinterpret_cast<const char*>(bild.data()), 88 + 8 + 4));
    TEnergietraeger t;
    t.Heizwert[1] = 7.0;
    t.Preis[5] = 1.0;
    EXPECT_EQ(datei.Oeffnen(&t), 0);
    EXPECT_EQ(t.Einheit[21], 5);
    EXPECT_EQ(t.Heizwert[0], 99.5);
    EXPECT_EQ(t.Heizwert[1], 10.0) << "half a number takes the default";
    EXPECT_EQ(t.Preis[5], 0.0);
    // One message covers all the values that were cut off, and it names the file.
    ASSERT_EQ(boxen.Anzahl(), 1u);
    EXPECT_NE(boxen.Boxen()[0].text.find(datei.Pfad()), std::string::npos);

    const std::string pfad = o.Ordnername + "projekt.pbe";
    TBeschreibung b;
    image::SetField(b.Spalte1[1], "ganz");
    image::SetField(b.Spalte1[2], "halb abgeschnitten");
    b.Jahr = 2026;
    ASSERT_TRUE(b.Speichern(pfad.c_str()));
    // Spalte1[2] starts at byte 100 of the image and keeps 5 of its 50 bytes. A text cut like this
    // is dropped whole, not shortened to "halb ".
    Schreiben(pfad, Inhalt(pfad).substr(0, 512 + 2 * 50 + 5));
    TBeschreibung r;
    image::SetField(r.Spalte1[2], "alt");
    image::SetField(r.Text260, "alt.jpg");
    r.Jahr = 1999;
    EXPECT_EQ(r.Oeffnen(pfad.c_str()), 0);
    EXPECT_STREQ(r.Spalte1[1], "ganz");
    EXPECT_STREQ(r.Spalte1[2], "");
    EXPECT_STREQ(r.Text260, "");
    EXPECT_EQ(r.Jahr, 2000);
    EXPECT_EQ(boxen.Anzahl(), 2u);

    ASSERT_TRUE(b.Speichern(pfad.c_str()));
    EXPECT_EQ(r.Oeffnen(pfad.c_str()), 0);
    EXPECT_EQ(boxen.Anzahl(), 2u) << "a whole file is not reported";
}

TEST(Beschreibung, DayOfTheYearBecomesADateText)
{
    // Days count from 0 in a year of 365 days and fractions are cut off: 58 is 58 - 31 + 1 = 28
    // February, 59 the first of March. Days outside the year count on in January or December, so
    // 400 gives 400 - 334 + 1 = 67 December.
    struct Fall { double tag; int imMonat; const char* text; };
    const Fall faelle[] = {
        {0, 1, "1. Januar"},      {58, 28, "28. Februar"},   {59, 1, "1. M\xE4rz"},
        {364, 31, "31. Dezember"}, {30.999, 31, "31. Januar"}, {31.0, 1, "1. Februar"},
        {-1, 0, "0. Januar"},      {-3.5, -2, "-2. Januar"},  {400, 67, "67. Dezember"},
        // beyond an int (a damaged climate): held before the cast
        {1e300, 99666, "99666. Dezember"}, {-1e300, -100000, "-100000. Januar"}, {std::nan(""), 0, "0. Januar"},
    };
    for (const Fall& f : faelle) {
        // Just large enough: "99666. Dezember" and "-100000. Januar" have 15 characters plus the
        // terminator, so the limits on the day also keep the text inside the buffer.
        char text[16];
        DatumstextAusTagDesJahres(f.tag, text);
        EXPECT_EQ(TagImMonat(f.tag), f.imMonat) << f.tag;
        EXPECT_STREQ(text, f.text) << f.tag;
    }
}

} // namespace
