/*
 * Checks the settings classes against real INI files in a test folder. The tests cover the choice
 * of file, the defaults of an empty folder, malformed values, independence from the locale, round
 * trips of the values and the recognition of logo files. The fixture supplies the folder, a
 * project in it and the path of the project's settings file. Most tests write with one object and
 * read with a fresh one, so that a value can only have come through the file.
 */
#include "support/Gebietsschema.h"
#include "support/GrafikTestHilfen.h"

#include "einstellungen/TAdressGroessen.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtKopfzeileGroessen.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TLogoGroessen.h"
#include "einstellungen/TRahmenGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "win/WinTypes.h"

#include "einstellungen/LogFontVorgabe.h"
#include "model/TGesamtProjekt.h"

#include <QImage>

#include <clocale>
#include <cstring>
#include <optional>
#include <string>

#include <sys/stat.h>

using grafiktest::Inhalt;
using grafiktest::Schreiben;
using grafiktest::TOrdner;

namespace {

// A new project in the test's folder: its settings file is "<folder>unbenannt.ini".
class Einstellungen : public ::testing::Test {
protected:
    // The pointer belongs to ordner.Ordnername and stays valid while that string is unchanged.
    const char* F() const { return ordner.Ordnername.c_str(); }

    // Must be declared before projekt and projektIni: members are initialised in the order of
    // declaration, and both use the folder.
    TOrdner ordner;
    TGesamtProjekt projekt{ordner.Ordnername};
    TGesamtProjekt* const kProjekt = &projekt;
    const std::string projektIni = ordner.Datei("unbenannt.ini");
};

// Compares all bytes, including those behind the end of the face name. Two fonts are equal here
// only if the unused rest of lfFaceName matches too, so records have to be filled in the same way.
bool GleicheSchrift(const LOGFONT& a, const LOGFONT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(Einstellungen, PathsFollowTheFlagsWithGlobalAsFallBack)
{
    const std::string global = ordner.Datei("global.ini"), datei = ordner.Datei("datei.ini");
    // Nothing there yet: every read goes to global.ini.
    EXPECT_EQ(TIniEinstellungenGroessen::ReadIniPath(true, false, nullptr, F()), global);
    // The project is there but its settings file is not, which is enough for the fall-back.
    EXPECT_EQ(TIniEinstellungenGroessen::ReadIniPath(false, true, kProjekt, F()), global);
    EXPECT_EQ(TIniEinstellungenGroessen::ReadIniPath(false, false, nullptr, F()), global);
    // The project flag without a project gives an empty name, and reading treats that like a
    // missing file.
    EXPECT_EQ(TIniEinstellungenGroessen::ReadIniPath(false, true, nullptr, F()), global);

    // The content does not matter here; the choice depends on whether the file exists.
    Schreiben(datei, "[x]\r\n");
    Schreiben(projektIni, "[x]\r\n");
    EXPECT_EQ(TIniEinstellungenGroessen::ReadIniPath(false, false, nullptr, F()), datei);
    EXPECT_EQ(TIniEinstellungenGroessen::ReadIniPath(false, true, kProjekt, F()), projektIni);
    // The global flag wins although both other files now exist. global.ini has still not been
    // created, so its path is given without a check.
    EXPECT_EQ(TIniEinstellungenGroessen::ReadIniPath(true, true, kProjekt, F()), global);

    // Writing never falls back; global beats project; no project, no file.
    EXPECT_EQ(TIniEinstellungenGroessen::WriteIniPath(true, true, kProjekt, F()), global);
    EXPECT_EQ(TIniEinstellungenGroessen::WriteIniPath(false, true, kProjekt, F()), projektIni);
    EXPECT_EQ(TIniEinstellungenGroessen::WriteIniPath(false, false, nullptr, F()), datei);
    // The same arguments that read from global.ini above give no file for writing.
    EXPECT_EQ(TIniEinstellungenGroessen::WriteIniPath(false, true, nullptr, F()), "");

    char pfad[MAX_PATH];
    EXPECT_TRUE(TIniEinstellungenGroessen::GetReadIniPath(true, false, pfad, nullptr, F()));
    EXPECT_EQ(std::string(pfad), global);
    // 300 characters, the separator and "global.ini" make 311, too long for the buffer. pfad still
    // holds the path from the call before, so the empty text shows that a failure clears it.
    const std::string lang(300, 'a');
    EXPECT_FALSE(TIniEinstellungenGroessen::GetReadIniPath(true, false, pfad, nullptr, (lang + "/").c_str()));
    EXPECT_STREQ(pfad, "");
}

TEST_F(Einstellungen, ProjectFlagReadsGlobalUntilTheProjectFileIsWritten)
{
    // The two files get different margins, 11 in global.ini and 22 in the project's file, so the
    // value read tells which file it came from.
    TBtSeitenGroessen global;
    global.Oben = 11;
    global.WriteValues(true, false, nullptr, F());

    TBtSeitenGroessen s;
    s.ReadValues(false, true, kProjekt, F());
    // The project's file does not exist yet, so the 11 comes from global.ini.
    EXPECT_EQ(s.Oben, 11);

    s.Oben = 22;
    s.WriteValues(false, true, kProjekt, F());
    ASSERT_TRUE(std::filesystem::exists(projektIni));
    TBtSeitenGroessen t;
    t.ReadValues(false, true, kProjekt, F());
    EXPECT_EQ(t.Oben, 22);
    // Writing the project's settings must have left global.ini as it was.
    t.ReadValues(true, false, nullptr, F());
    EXPECT_EQ(t.Oben, 11);

    // Without a project nothing is written anywhere.
    s.WriteValues(false, true, nullptr, F());
    EXPECT_FALSE(std::filesystem::exists(ordner.Datei("datei.ini")));
}

TEST_F(Einstellungen, AnEmptyFolderReadsTheDefaultsOfTheKeyTables)
{
    TBtGrafikGroessen g;
    // Values other than the defaults are set first. If reading skipped a missing key instead of
    // applying its default, they would still be there afterwards.
    g.SetDampfColor(TColor(1, 2, 3));
    g.SetSaettigungPen(7, 3);
    g.ReadValues(false, false, nullptr, F());
    EXPECT_EQ(g.TemperaturWFarbe, TColor(0, 0, 255));
    EXPECT_EQ(g.TemperaturSHOFarbe, TColor(0, 255, 0));
    EXPECT_EQ(g.TemperaturSDOFarbe, TColor(255, 0, 0));
    EXPECT_EQ(g.DampfFarbe, TColor(0, 0, 255));
    EXPECT_EQ(g.SaettigungFarbe, TColor(255, 0, 0));
    // Pens "width,style": vapour pressure "1,1", the others "1,0"; colours go into the pens.
    EXPECT_EQ(g.DampfPen, TPen(TColor(0, 0, 255), 1, PS_DASH));
    EXPECT_EQ(g.SaettigungPen, TPen(TColor(255, 0, 0), 1, PS_SOLID));
    EXPECT_EQ(g.TemperaturWPen, TPen(TColor(0, 0, 255), 1, PS_SOLID));
    EXPECT_EQ(g.TemperaturSHOPen, TPen(TColor(0, 255, 0), 1, PS_SOLID));
    EXPECT_EQ(g.TemperaturSDOPen, TPen(TColor(255, 0, 0), 1, PS_SOLID));
    // The width of a LOGPEN is a POINT of which GDI uses only x; y is held at 1 all the same.
    EXPECT_EQ(g.SaettigungLogPen.lopnWidth.y, 1);

    TBtTextGroessen t;
    // The constructor and the key table differ for the footnote colour, so an object that has not
    // been read yet shows another colour than one read from an empty folder.
    EXPECT_EQ(t.Farben[TBtTextGroessen::Fussnote], TColor(255));
    t.ReadValues(false, false, nullptr, F());
    EXPECT_EQ(t.Farben[TBtTextGroessen::Fussnote], TColor::Black); // black after reading, red before
    EXPECT_EQ(t.Farben[TBtTextGroessen::Warnung], TColor(255));
    EXPECT_EQ(t.TabellenHintergrund, TColor(225, 225, 225));
    EXPECT_TRUE(GleicheSchrift(t.LogFonts[TBtTextGroessen::Titel], LogFontVorgabe(-20, 700, 1, "Arial")));
    EXPECT_TRUE(GleicheSchrift(t.LogFonts[TBtTextGroessen::TabellenKopfVertikal],
                               LogFontVorgabe(12, 400, 0, "Arial", 900)));

    TBtSeitenGroessen s;
    s.Oben = s.Glasergrafik = s.FeuchteDaten = 99;
    s.ReadValues(false, false, nullptr, F());
    // std::equal takes its length from the first array alone, so both lists must keep the same 13
    // entries in the same order.
    const int32_t seite[] = {s.Oben, s.Unten, s.Links, s.Rechts, s.Seitenumrandung, s.Kopfzeile, s.Fusszeile,
                             s.Schichtgrafik, s.Glasergrafik, s.Temperaturgrafik, s.Eingabefelder, s.Glaserformeln,
                             s.FeuchteDaten};
    const int32_t seiteSoll[] = {24, 30, 30, 30, 1, 1, 1, 1, 1, 1, 0, 1, 1}; // header and footer on
    EXPECT_TRUE(std::equal(std::begin(seite), std::end(seite), std::begin(seiteSoll)));

    TBtKopfzeileGroessen k;
    // The default of this text is empty, so the old text has to be cleared and not just left
    // alone.
    std::strcpy(k.TextFusszeileR, "alt");
    k.Seite = 5;
    k.ReadValues(false, false, nullptr, F());
    // The project at the header's left, "Seite n von m" in the footer's middle.
    EXPECT_EQ(k.Seite, 3);
    EXPECT_STREQ(k.TextFusszeileR, "");
    EXPECT_STREQ(k.TextKopfzeileL, "&[Projekt]");
    EXPECT_STREQ(k.TextFusszeileM, "&[Seite]");

    TZahlenDarstellungGroessen z;
    z.ReadValues(false, false, nullptr, F());
    // Both separators are empty in a new object; the "." and "," come from reading.
    EXPECT_STREQ(z.sThousand, ".");
    EXPECT_STREQ(z.sDecimal, ",");
    EXPECT_EQ(z.ExponentLimit, 100000);

    TLogoGroessen l;
    l.ReadValues(false, false, nullptr, F());
    EXPECT_EQ(l.LogoInclude, 0);
    EXPECT_EQ(l.Plazierung, 1);
    EXPECT_EQ(l.Orientierung, 0);

    TRahmenGroessen r;
    r.ReadValues(false, false, nullptr, F());
    EXPECT_EQ(r.Rahmenart, 0);
    EXPECT_EQ(r.Farbe, TColor(255));
    EXPECT_EQ(r.Stiftdicke, 1);

    TUnterlegungsGroessen u;
    // A new object holds black, so the grey below can only come from the default text.
    EXPECT_EQ(u.Farben[2], TColor(0));
    u.ReadValues(false, false, nullptr, F());
    for (const TColor& c : u.Farben)
        EXPECT_EQ(c, TColor(225, 225, 225));
}

// Settings written on a German desktop (decimal comma) read back in the C locale, and the
// other way round: written again, each gives the bytes of the other.
TEST_F(Einstellungen, AFileWrittenInOneLocaleReadsBackInTheOther)
{
    // Copied into a string because later setlocale calls may overwrite the text behind the
    // returned pointer.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    TBtTextGroessen t;
    t.SetFormelFont(LogFontVorgabe(-15, 700, 0, "Courier New"));
    t.Farben[TBtTextGroessen::Formel] = TColor(1, 2, 3);
    TZahlenDarstellungGroessen z;
    // sThousand stays empty, so an empty separator has to read back as empty. If it came back as
    // the default ".", the byte comparison below would fail.
    std::strcpy(z.sDecimal, ",");
    z.ExponentLimit = 250000;
    TRahmenGroessen r;
    r.Rahmenart = 3, r.Farbe = TColor(10, 20, 30), r.Stiftdicke = 2;
    TOrdner zweiter;
    const std::string ordner2 = zweiter.Ordnername;
    // Pass 0 writes in the C locale and reads in the German one; pass 1 does the reverse.
    for (int deutsch = 0; deutsch < 2; ++deutsch) {
        // Held in an optional so that the German locale can be ended in the middle of the pass,
        // between writing and reading.
        std::optional<TDeutschesGebietsschema> de;
        if (deutsch) {
            de.emplace();
            ASSERT_TRUE(de->Gesetzt()) << TDeutschesGebietsschema::Hinweis;
        } else std::setlocale(LC_ALL, "C");
        // Removed so that this pass is judged by a file it wrote itself, not by one left from the
        // pass before.
        std::filesystem::remove(ordner.Datei("datei.ini"));
        // The list type is spelled out because the addresses of three different classes have no
        // common type to deduce.
        for (TIniEinstellungenGroessen* e : std::initializer_list<TIniEinstellungenGroessen*>{&t, &z, &r})
            e->WriteValues(false, false, nullptr, F());
        const std::string geschrieben = Inhalt(ordner.Datei("datei.ini"));
        ASSERT_FALSE(geschrieben.empty());

        std::optional<TDeutschesGebietsschema> anders;
        if (deutsch) {
            // The C locale is set explicitly after the reset, so the reading half does not depend
            // on which locale the reset leaves behind.
            de.reset();
            std::setlocale(LC_ALL, "C");
        } else anders.emplace();
        TBtTextGroessen t2;
        TZahlenDarstellungGroessen z2;
        TRahmenGroessen r2;
        std::filesystem::remove(zweiter.Datei("datei.ini"));
        // Reads from the first folder and writes to the second under the other locale. The order
        // t, z, r is the same as above because the two files are compared byte by byte.
        for (TIniEinstellungenGroessen* e : std::initializer_list<TIniEinstellungenGroessen*>{&t2, &z2, &r2}) {
            e->ReadValues(false, false, nullptr, F());
            e->WriteValues(false, false, nullptr, ordner2.c_str());
        }
        EXPECT_EQ(z2.ExponentLimit, 250000) << deutsch;
        EXPECT_EQ(r2.Farbe, r.Farbe) << deutsch;
        EXPECT_TRUE(GleicheSchrift(t2.LogFonts[TBtTextGroessen::Formel], t.LogFonts[TBtTextGroessen::Formel])) << deutsch;
        // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
        EXPECT_TRUE(Inhalt(zweiter.Datei("datei.ini")) == geschrieben) << deutsch;
    }
    // The locale belongs to the whole process, so later tests would otherwise run in the last one
    // set here.
    std::setlocale(LC_ALL, vorher.c_str());
}

TEST_F(Einstellungen, GraphicSettingsRoundTripColoursAndPensButNotFonts)
{
    TBtGrafikGroessen a;
    // All five colours and all five pens differ, so two swapped keys would show up in the
    // comparison.
    a.SetTemperaturWColor(TColor(1, 2, 3));
    a.SetTemperaturSHOColor(TColor(4, 5, 6));
    a.SetTemperaturSDOColor(TColor(7, 8, 9));
    a.SetDampfColor(TColor(10, 11, 12));
    a.SetSaettigungColor(TColor(13, 14, 15));
    a.SetTemperaturWPen(3, PS_DOT);
    a.SetTemperaturSHOPen(4, PS_DASHDOT);
    a.SetTemperaturSDOPen(5, PS_SOLID);
    a.SetDampfPen(6, PS_DASH);
    a.SetSaettigungPen(7, PS_DASHDOTDOT);
    a.SetFont(LogFontVorgabe(-30, 700, 1, "Times New Roman"));
    a.WriteValues(true, false, nullptr, F());

    TBtGrafikGroessen b;
    const LOGFONT eigene = LogFontVorgabe(-16, 400, 0, "Courier New");
    // Differs from the font of a. It must survive the reading, which shows that ReadValues leaves
    // the label font alone.
    b.SetFont(eigene);
    b.ReadValues(true, false, nullptr, F());
    EXPECT_EQ(b.TemperaturWPen, a.TemperaturWPen);
    EXPECT_EQ(b.TemperaturSHOPen, a.TemperaturSHOPen);
    EXPECT_EQ(b.TemperaturSDOPen, a.TemperaturSDOPen);
    EXPECT_EQ(b.DampfPen, a.DampfPen);
    EXPECT_EQ(b.SaettigungPen, a.SaettigungPen);
    EXPECT_EQ(b.SaettigungFarbe, TColor(13, 14, 15));
    // Colour and pen have separate keys; this checks that reading puts the two together in the pen
    // object.
    EXPECT_EQ(b.DampfPen, TPen(TColor(10, 11, 12), 6, PS_DASH));
    EXPECT_TRUE(GleicheSchrift(b.BeschriftungLogFont, eigene));
    EXPECT_TRUE(GleicheSchrift(b.BeschriftungFont.GetLogFont(), eigene));

    const std::string text = Inhalt(ordner.Datei("global.ini"));
    EXPECT_NE(text.find("[BauteilGrafik]\r\n"), std::string::npos);
    EXPECT_NE(text.find("DampfdruckFarbe=10,11,12\r\n"), std::string::npos);
    // The style is stored as its number: PS_DASHDOTDOT is 4, so width 7 with that style gives
    // "7,4".
    EXPECT_NE(text.find("SattdampfLinie=7,4\r\n"), std::string::npos);

    // The copy builds its own objects from the records; the label colour starts at 0.
    a.SetBeschriftungFontColor(TColor(200, 0, 0));
    const TBtGrafikGroessen c(a);
    EXPECT_EQ(c.DampfPen, a.DampfPen);
    EXPECT_EQ(c.SaettigungFarbe, a.SaettigungFarbe);
    // Compares the font object of the copy with the record of the source, so both the copying and
    // the building of the object are covered.
    EXPECT_TRUE(GleicheSchrift(c.BeschriftungFont.GetLogFont(), a.BeschriftungLogFont));
    // The source has (200, 0, 0) at this point, so the copy does not take over the label colour.
    EXPECT_EQ(c.BeschriftungFontFarbe, TColor(0));
}

TEST_F(Einstellungen, MalformedValuesReadAsTheirDefaults)
{
    // Each value is broken in its own way: a word instead of a colour, a pen without its style, a
    // colour part above 255, a font with two colour parts instead of three, a word as limit and a
    // list that is too short. The footnote line is well formed and serves as the counter-check.
    Schreiben(ordner.Datei("global.ini"), "[BauteilGrafik]\r\nDampfdruckFarbe=blau\r\nDampfLinie=3\r\n"
                                          "SattdampfFarbe=0,300,0\r\n"
                                          "[BauteilText]\r\nTitel=-20,0,0,0,700,1,0,0,0,0,0,0,0,Arial,0,0\r\n"
                                          "Fu\xDFnote=-11,0,0,0,400,0,0,0,0,0,0,0,0,Times New Roman,0,128,0\r\n"
                                          "[Zahlendarstellung]\r\nExponentLimit=viel\r\n"
                                          "[Unterlegung]\r\nFarben=255,x\r\n");
    TBtGrafikGroessen g;
    g.ReadValues(true, false, nullptr, F());
    EXPECT_EQ(g.DampfFarbe, TColor(0, 0, 255));
    // The 300 in "0,300,0" is out of range. The whole colour falls back to red; the part is not
    // cut to 255.
    EXPECT_EQ(g.SaettigungFarbe, TColor(255, 0, 0));
    // The 3 is not kept as a width: without a style the complete default "1,1" applies.
    EXPECT_EQ(g.DampfPen, TPen(TColor(0, 0, 255), 1, PS_DASH));

    TBtTextGroessen t;
    t.Farben[TBtTextGroessen::Titel] = TColor(9, 9, 9);
    t.ReadValues(true, false, nullptr, F());
    // The colour set above must not survive either; an incomplete one reads as black.
    EXPECT_EQ(t.Farben[TBtTextGroessen::Titel], TColor::Black);
    EXPECT_EQ(t.Farben[TBtTextGroessen::Fussnote], TColor(0, 128, 0));
    EXPECT_EQ(t.LogFonts[TBtTextGroessen::Fussnote].lfHeight, -11);
    EXPECT_STREQ(t.LogFonts[TBtTextGroessen::Fussnote].lfFaceName, "Times New Roman");

    TZahlenDarstellungGroessen z;
    z.ReadValues(true, false, nullptr, F());
    // Here the result is 0 and not the default 100000, because the key exists and its text merely
    // holds no number.
    EXPECT_EQ(z.ExponentLimit, 0);

    TUnterlegungsGroessen u;
    u.ReadValues(true, false, nullptr, F());
    // The list keeps what can be read: 255 stays, while the "x" and the two missing numbers become
    // 0 instead of the default grey.
    EXPECT_EQ(u.Farben[0], TColor(255));
    EXPECT_EQ(u.Farben[1], TColor(0));
    EXPECT_EQ(u.Farben[3], TColor(0));
}

TEST_F(Einstellungen, EverySettingsClassRoundTrips)
{
    TBtTextGroessen t;
    t.SetFormelFont(LogFontVorgabe(-15, 700, 0, "Courier New"));
    t.SetSchrift(TBtTextGroessen::Fussnote, LogFontVorgabe(-9, 400, 1, "Times New Roman"));
    // Colours are set apart from the fonts because SetSchrift takes only the font.
    t.Farben[TBtTextGroessen::Formel] = TColor(1, 2, 3);
    t.Farben[TBtTextGroessen::Fussnote] = TColor(200, 100, 0);
    t.TabellenHintergrund = TColor(240, 230, 220);
    TBtSeitenGroessen s;
    s.Oben = 40, s.Unten = 41, s.Links = 42, s.Rechts = 43, s.Glasergrafik = 0, s.FeuchteDaten = 0;
    TBtKopfzeileGroessen k;
    k.Seite = 1, k.Datum = 1, k.DateiDatum = 1;
    // A hex escape runs on as long as hex digits follow. It ends here because "r" is not one; a
    // text going on with a to f would have to be split.
    std::strcpy(k.TextKopfzeileL, "Ingenieurb\xFCro");
    std::strcpy(k.TextFusszeileR, "Seite");
    TZahlenDarstellungGroessen z;
    std::strcpy(z.sThousand, "'");
    std::strcpy(z.sDecimal, ".");
    z.ExponentLimit = 1000000;
    TLogoGroessen l;
    // All three differ from their defaults 0, 1 and 0, so a key that was not stored would be
    // noticed.
    l.LogoInclude = 1, l.Plazierung = 0, l.Orientierung = 2;
    // The file need not exist, since reading the settings does not look at it.
    std::strcpy(l.LogoFilename, "/home/planer/logo.png");
    TAdressGroessen a;
    std::strcpy(a.Zeile[0], "Planungsb\xFCro Muster");
    std::strcpy(a.Zeile[4], "12345 Musterstadt");
    TRahmenGroessen r;
    r.Rahmenart = 3, r.Farbe = TColor(10, 20, 30), r.Stiftdicke = 2;
    TUnterlegungsGroessen u;
    // The two colours in between stay 0 and must come back as 0, not as the default grey.
    u.Farben[0] = TColor(1, 1, 1), u.Farben[3] = TColor(250, 250, 250);

    TIniEinstellungenGroessen* alle[] = {&t, &s, &k, &z, &l, &a, &r, &u};
    for (TIniEinstellungenGroessen* e : alle)
        e->WriteValues(false, false, nullptr, F());
    // Writing with both flags off must touch datei.ini alone.
    EXPECT_FALSE(std::filesystem::exists(ordner.Datei("global.ini")));

    TBtTextGroessen t2;
    TBtSeitenGroessen s2;
    TBtKopfzeileGroessen k2;
    TZahlenDarstellungGroessen z2;
    TLogoGroessen l2;
    TAdressGroessen a2;
    TRahmenGroessen r2;
    TUnterlegungsGroessen u2;
    TIniEinstellungenGroessen* gelesen[] = {&t2, &s2, &k2, &z2, &l2, &a2, &r2, &u2};
    for (TIniEinstellungenGroessen* e : gelesen)
        e->ReadValues(false, false, nullptr, F());

    for (int i = 0; i < TBtTextGroessen::AnzahlSchriften; ++i) {
        EXPECT_TRUE(GleicheSchrift(t2.LogFonts[i], t.LogFonts[i])) << i;
        EXPECT_EQ(t2.Farben[i], t.Farben[i]) << i;
    }
    // The font object has to follow the record that was read, not just the record itself.
    EXPECT_TRUE(GleicheSchrift(t2.Fonts[TBtTextGroessen::Formel].GetLogFont(), t.LogFonts[TBtTextGroessen::Formel]));
    EXPECT_EQ(t2.TabellenHintergrund, t.TabellenHintergrund);
    // Relies on the 13 int32_t settings lying next to each other from Oben on. A member of another
    // type among them, or a changed number of settings, has to be reflected here.
    EXPECT_EQ(std::memcmp(&s2.Oben, &s.Oben, 13 * sizeof(int32_t)), 0);
    EXPECT_EQ(k2.Seite + k2.Datum + k2.DateiDatum, 3);
    EXPECT_STREQ(k2.TextKopfzeileL, k.TextKopfzeileL);
    EXPECT_STREQ(k2.TextFusszeileR, "Seite");
    EXPECT_STREQ(z2.sThousand, "'");
    EXPECT_STREQ(z2.sDecimal, ".");
    EXPECT_EQ(z2.ExponentLimit, 1000000);
    EXPECT_EQ(l2.LogoInclude, 1);
    EXPECT_EQ(l2.Plazierung, 0);
    EXPECT_EQ(l2.Orientierung, 2);
    EXPECT_STREQ(l2.LogoFilename, l.LogoFilename);
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(a2.Zeile[i], a.Zeile[i]);
    EXPECT_EQ(r2.Rahmenart, 3);
    EXPECT_EQ(r2.Farbe, r.Farbe);
    EXPECT_EQ(r2.Stiftdicke, 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(u2.Farben[i], u.Farben[i]);

    // The section names and keys as stored files have them (Windows-1252).
    const std::string text = Inhalt(ordner.Datei("datei.ini"));
    // Pins the stored text itself, which a round trip alone would not do. TColor(10, 20, 30) is 10
    // + 20 * 256 + 30 * 65536 = 1971210, and TColor(1, 1, 1) is 1 + 256 + 65536 = 65793. A renamed
    // key would still pass the comparisons above but would no longer find the values in existing
    // files.
    for (const char* zeile : {"[Kopf/Fu\xDFzeile]\r\n", "Fu\xDFnote=-9,0,0,0,400,1,0,0,0,0,0,0,0,Times New Roman,200,100,0\r\n",
                              "Feuchte-Daten=0\r\n", "ExponentLimit=1000000\r\n", "Farbe=1971210\r\n",
                              "Farben=65793,0,0,16448250\r\n", "LogoFilename=/home/planer/logo.png\r\n"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
}

TEST_F(Einstellungen, OnlyAReadablePictureFileIsALogo)
{
    // Name and content are set against each other: "text.png" holds plain text, and "logo" holds a
    // BMP without an extension.
    const std::string png = ordner.Datei("logo.png"), falsch = ordner.Datei("text.png"),
                      ohneEndung = ordner.Datei("logo"), fifo = ordner.Datei("fifo.bmp");
    QImage bild(8, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(QString::fromStdString(png), "PNG"));
    ASSERT_TRUE(bild.save(QString::fromStdString(ohneEndung), "BMP"));
    Schreiben(falsch, "kein Bild");
    // If the fifo could not be created, the check below would pass merely because the file is
    // missing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_TRUE(IstLesbareBilddatei(png.c_str()));
    EXPECT_TRUE(IstLesbareBilddatei(ohneEndung.c_str())); // told by content
    EXPECT_FALSE(IstLesbareBilddatei(falsch.c_str()));
    EXPECT_FALSE(IstLesbareBilddatei(fifo.c_str()));      // would block on reading
    EXPECT_FALSE(IstLesbareBilddatei(ordner.Ordnername.c_str()));
    EXPECT_FALSE(IstLesbareBilddatei(ordner.Datei("fehlt.png").c_str()));
    // A device that opens and delivers data without end, so it has to be turned away before any
    // reading.
    EXPECT_FALSE(IstLesbareBilddatei("/dev/zero"));
    EXPECT_FALSE(IstLesbareBilddatei(""));
    // Root can read a file whatever its mode, so the check would fail there. The mode is set back
    // afterwards because the logo checks below need the picture again.
    if (::geteuid() != 0) {
        ::chmod(png.c_str(), 0);
        EXPECT_FALSE(IstLesbareBilddatei(png.c_str()));
        ::chmod(png.c_str(), 0600);
    }

    TLogoGroessen l;
    std::strcpy(l.LogoFilename, png.c_str());
    // The picture is readable, so the false comes from LogoInclude, which is 0 in a new object.
    EXPECT_FALSE(l.LogoLesbar()); // switched off
    l.LogoInclude = 1;
    EXPECT_TRUE(l.LogoLesbar());
    // The switch stays on; now the content of the file alone decides.
    std::strcpy(l.LogoFilename, falsch.c_str());
    EXPECT_FALSE(l.LogoLesbar());
}

} // namespace
