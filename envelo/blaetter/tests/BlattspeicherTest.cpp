// The sheet edit files behind the stores the data-sheet windows share: what the first sheet
// reads, what a second sheet sees, what closing writes, and that a variant switch never
// lets a sheet read another variant's files.

#include "blaetter/Blattdaten.h"
#include "blaetter/TBlattdatenSpeicher.h"
#include "blaetter/TDateiFixDaten.h"
#include "blaetter/TEBDatenblattDatenArray.h"
#include "blaetter/TFensterDatenblattDatenArray.h"
#include "blaetter/TFixDaten.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "support/Gebietsschema.h"
#include "support/TestDateien.h"
#include "win/FileHelpers.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each test gets a project named Haus.pbt in a folder of its own, with variants 0 and 1 and
// variant 0 selected. The variant number ends the store file names: Haus.eb0 belongs to variant 0,
// Haus.eb1 to variant 1.
class Blattspeicher : public ::testing::Test {
protected:
    void SetUp() override
    {
        BlattdatenSpeicherEinrichten();
        projekt = std::make_unique<TGesamtProjekt>(ordner.Ordnername);
        ASSERT_TRUE(projekt->DateinameSetzen(ordner.Datei("Haus.pbt")));
        for (int n = 0; n < 2; ++n) {
            auto* v = new TProjekt();
            v->Nummer = static_cast<int16_t>(n);
            projekt->Varianten.Add(v);
        }
        ASSERT_EQ(projekt->ProjektAuswaehlen(0), 1);
    }
    // Signs off sheets a test left registered, as the variant-switch test does. The shared stores
    // outlive the fixture, so a leftover count would make the next test's first sheet look like a
    // second one. It runs while the project still exists.
    void TearDown() override
    {
        while (ProjektBlattdaten().Fensterzahl > 0) ProjektBlattdaten().Abmelden(false, false, false);
        BlattspeicherMacherSetzen({});
    }
    std::string Datei(const char* name) const { return ordner.Datei(name); }

    // Declared before the project, so it is destroyed after it.
    TTempOrdner ordner{"blattspeicher"};
    std::unique_ptr<TGesamtProjekt> projekt;
    // Two component keys and one window number; hence the two component records and the window
    // record 5 expected below.
    TBlattSchluessel schluessel{{{1, 0}, {1, 1}}, {5}};
    TScriptedMessageBoxes boxen;
};

TEST_F(Blattspeicher, SheetsOfAProjectShareTheStoresAndWriteWhatTheyChanged)
{
    TProjektBlattdaten& d = ProjektBlattdaten();
    d.Anmelden(*projekt, schluessel);
    ASSERT_NE(AktEBDatenblattDaten(), nullptr);
    ASSERT_NE(AktFensterDatenblattDaten(), nullptr);
    ASSERT_NE(AktFixDaten(), nullptr);
    EXPECT_EQ(AktEBDatenblattDaten()->Anzahl(), 2u); // no files: a default record per key
    EXPECT_EQ(AktFensterDatenblattDaten()->Holen(5).FensterNummer, 5);
    EXPECT_EQ(AktFixDaten()->Datei(), Datei("Haus.pb0"));

    // A second sheet reads nothing and works on the same stores.
    d.Anmelden(*projekt, schluessel);
    EXPECT_EQ(d.Lesungen, 1);
    // The hex escape ends before the m; a following letter from a to f would be read as part of
    // it.
    AktEBDatenblattDaten()->Holen(1, 1).Freitext[2].Text = "D\xe4mmung";
    *d.Fixdaten->Startseite(0) = 4;
    d.Fixdaten->Spalten(4, 1)[12] = 41.0; // slot 12: the second layout of the layer table
    // The flags stand for component, window and project edits in that order, so Haus.eb0 and
    // Haus.pb0 appear and Haus.fb0 does not.
    d.Abmelden(true, false, true);
    EXPECT_TRUE(FileExists(Datei("Haus.eb0")));
    EXPECT_FALSE(FileExists(Datei("Haus.fb0")));
    EXPECT_TRUE(FileExists(Datei("Haus.pb0")));
    ASSERT_NE(AktFixDaten(), nullptr); // the other sheet keeps working on them
    d.Abmelden(false, false, false);
    EXPECT_EQ(AktFixDaten(), nullptr);

    TEBDatenblattDatenArray eb(Datei("Haus.eb0"));
    // A key no sheet used: the text found at (1, 1) below can then only come from the file.
    const TEBDatenblattSchluessel k[] = {{9, 9}};
    ASSERT_TRUE(eb.Lesen(k));
    EXPECT_EQ(eb.Holen(1, 1).Freitext[2].Text, "D\xe4mmung");
    TFixDaten pb(Datei("Haus.pb0"));
    ASSERT_TRUE(pb.Lesen());
    EXPECT_EQ(pb.StartseiteGesamt, 4);
    // Slots count from 1 and Breite from 0, so slot 12 is Breite[11]. Its neighbour still holding
    // 8.0 rules out a shift by one.
    EXPECT_EQ(pb.Bauteil.Spalten[1].Breite[11], 41.0);
    EXPECT_EQ(pb.Bauteil.Spalten[1].Breite[10], 8.0);

    // Opened again, the sheets see what was written.
    d.Anmelden(*projekt, schluessel);
    EXPECT_EQ(d.Fixdaten->Spalten(4, 1)[12], 41.0);
    EXPECT_EQ(*d.Fixdaten->Startseite(0), 4);
    // A page group without a start page gives null, so callers must check before they dereference.
    EXPECT_EQ(d.Fixdaten->Startseite(11), nullptr);
    EXPECT_TRUE(boxen.Boxen().empty());
}

TEST_F(Blattspeicher, AnUneditedCloseWritesNothingAndAVariantSwitchReadsThatVariantsFiles)
{
    TProjektBlattdaten& d = ProjektBlattdaten();
    d.Anmelden(*projekt, schluessel);
    d.Abmelden(false, false, false);
    // Not even Haus.pbt exists, since the fixture only set its name.
    EXPECT_EQ(ordner.Eintraege(), 0u);

    d.Anmelden(*projekt, schluessel);
    AktEBDatenblattDaten()->Holen(1, 0).Freitext[0].Text = "Variante 0";
    // Set by hand because no sheet signs off before the switch; this mark gets the text into
    // Haus.eb0.
    d.BauteileGeaendert = true;
    ASSERT_EQ(projekt->ProjektAuswaehlen(1), 1);
    d.Anmelden(*projekt, schluessel); // a sheet opened after the switch
    EXPECT_EQ(AktEBDatenblattDaten()->Datei(), Datei("Haus.eb1"));
    EXPECT_EQ(AktEBDatenblattDaten()->Holen(1, 0).Freitext[0].Text, "");
    TEBDatenblattDatenArray eb0(Datei("Haus.eb0"));
    const TEBDatenblattSchluessel k[] = {{9, 9}};
    ASSERT_TRUE(eb0.Lesen(k));
    EXPECT_EQ(eb0.Holen(1, 0).Freitext[0].Text, "Variante 0");
}

TEST_F(Blattspeicher, FileNamesCarryTheVariantInDecimalDigitsInEveryLocale)
{
    // Needs a name: a temporary would end with this statement, before the file names are built.
    TDeutschesGebietsschema de;
    EXPECT_EQ(Blattdateiname(*projekt, TSpeicherArt::Bauteile, 12), Datei("Haus.eb12"));
    EXPECT_EQ(Blattdateiname(*projekt, TSpeicherArt::Fenster, 0), Datei("Haus.fb0"));
    EXPECT_EQ(Blattdateiname(*projekt, TSpeicherArt::Projekt, 29), Datei("Haus.pb29"));
}

TEST_F(Blattspeicher, ASheetOutsideTheProjectKeepsItsWidthsInDateiPbf)
{
    const std::string pfad = TDateiFixDaten::Dateiname(ordner.Ordnername);
    auto s = BlattspeicherMachen(TSpeicherArt::Datei, pfad);
    // The folder is new, so there is no file to read; reading still succeeds and leaves default
    // widths such as 32.0.
    ASSERT_TRUE(s->Lesen({}));
    ASSERT_NE(DateiFixDatenVon(s.get()), nullptr);
    EXPECT_EQ(s->Spalten(5, 0)[1], 32.0);
    EXPECT_EQ(s->Spalten(1, 0), nullptr);
    s->Spalten(5, 0)[2] = 21.5;
    *s->Startseite(4) = 3;
    ASSERT_TRUE(s->Schreiben());
    // A separate store on the same path, so both values must have passed through the file.
    auto wieder = BlattspeicherMachen(TSpeicherArt::Datei, pfad);
    ASSERT_TRUE(wieder->Lesen({}));
    EXPECT_EQ(wieder->Spalten(5, 0)[2], 21.5);
    EXPECT_EQ(*wieder->Startseite(4), 3);
}

} // namespace
