// The component library: its two sources, byte-exact round trips, cut-off files, the
// lock and its release argument, and taking a type over into the group of its kind.

#include "BauteilTestHilfen.h"

#include "model/TBauteilDatei.h"
#include "support/TestDateien.h"
#include "win/ScriptedMessageBoxes.h"

#include <vector>

using testbau::Baustoff;

namespace {


TRBauteil* Typ(int16_t db, int16_t gruppe, int16_t nr, const char* name, int16_t art = 0)
{
    auto* t = new TRBauteil();
    t->Schluessel.Datenbank = db;
    t->Schluessel.Gruppe = gruppe;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Nummer = nr;
    t->Bauteilart = art;
    image::SetField(t->Name, name);
    bauteiltest::Bereich(*t, 100, {Baustoff(15, 0.7, 1400), Baustoff(240, 0.5, 1200)});
    return t;
}

// A library file as the suite writes it, the types freed afterwards.
std::string Datei(int16_t dateityp, int32_t zaehler, const std::vector<TRBauteil*>& typen,
                  const char* version = TDateiKopf::Version)
{
    std::string s = Bibliotheksbild(dateityp, zaehler, typen, version);
    for (TRBauteil* t : typen) delete t;
    return s;
}

class BauteilDatei : public ::testing::Test {
protected:
    std::string Pfad(int q) const { return q == 2 ? daten.Datei("bt_anw.dat") : prog.Datei("bt_qvr.dat"); }
    TTempOrdner prog{"bt_prog"}, daten{"bt_daten"};
};

TEST_F(BauteilDatei, BothSourcesRoundTripByteForByte)
{
    const std::string hersteller = Datei(7, 4, {Typ(1, 1, 0, "Au\xDF" "enwand"), Typ(1, 3, 0, "Steildach", 2)});
    TRBauteil* mitZeilen = Typ(2, 6, 1, "Bodenplatte", 5);
    mitZeilen->Kommentare.Add(new TTextString(0, "gepr\xFC" "ft"));
    const std::string anwender = Datei(8, 11, {Typ(2, 6, 0, "Kellerwand", 5), mitZeilen});
    Schreiben(Pfad(1), hersteller);
    Schreiben(Pfad(2), anwender);
    TBauteilDatei bib(prog.pfad.c_str(), daten.pfad.c_str());
    EXPECT_EQ(bib.Dateinamen[0][0], '\0'); // no standard and no backup source
    EXPECT_EQ(bib.Dateinamen[3][0], '\0');
    ASSERT_EQ(bib.Oeffnen(1), 0);
    ASSERT_EQ(bib.Oeffnen(2), 0);
    EXPECT_EQ(bib.Liste.GetItemsInContainer(), 4u);
    EXPECT_EQ(bib.LetzteNummer[2], 11);
    EXPECT_STREQ(bib.Index[0].Zeiger->Name, "Au\xDF" "enwand");
    EXPECT_TRUE(bib.Sperre.Gehalten());
    std::remove(Pfad(1).c_str());
    ASSERT_EQ(bib.Speichern(1, true), 1);
    ASSERT_EQ(bib.Speichern(2, true), 1);
    EXPECT_EQ(Inhalt(Pfad(1)), hersteller);
    EXPECT_EQ(Inhalt(Pfad(2)), anwender);
    EXPECT_TRUE(bib.Sperre.Gehalten()); // taken again after the write
}

TEST_F(BauteilDatei, CutOffFileKeepsTheTypesBeforeTheCutAndTheOldFile)
{
    const std::string ganz = Datei(8, 2, {Typ(2, 1, 0, "a"), Typ(2, 1, 1, "b"), Typ(2, 1, 2, "c")});
    const std::string kurz = ganz.substr(0, ganz.size() - 700); // inside the last type's section
    Schreiben(Pfad(2), kurz);
    TBauteilDatei bib(prog.pfad.c_str(), daten.pfad.c_str());
    EXPECT_EQ(bib.Oeffnen(2), 1);
    EXPECT_TRUE(bib.Beschaedigt[2]);
    EXPECT_EQ(bib.Liste.GetItemsInContainer(), 2u);
    TScriptedMessageBoxes boxen;
    ASSERT_EQ(bib.Einfuegen(Typ(2, 1, 2, "neu"), true), 1);
    ASSERT_EQ(boxen.Anzahl(), 1u);
    EXPECT_EQ(Inhalt(Pfad(2) + ".defekt"), kurz);
}

TEST_F(BauteilDatei, ARefusedHeaderReleasesTheLockUntilTheNextSave)
{
    struct Fall {
        std::string bytes;
        int ergebnis;
    } const faelle[] = {
        {Datei(8, 0, {Typ(2, 1, 0, "a")}, "EN_12.00"), 22},
        {Datei(8, 0, {Typ(2, 1, 0, "a")}, "EN_6.00"), 9},
        {Datei(7, 0, {Typ(2, 1, 0, "a")}), 1}, // the maker's file type
    };
    for (const Fall& f : faelle) {
        Schreiben(Pfad(2), f.bytes);
        TBauteilDatei bib(prog.pfad.c_str(), daten.pfad.c_str());
        EXPECT_EQ(bib.Oeffnen(2), f.ergebnis);
        EXPECT_FALSE(bib.Sperre.Gehalten()) << f.ergebnis;
    }
    // The upgrade writes the file without taking the lock; the program's save takes it.
    Schreiben(Pfad(2), faelle[0].bytes);
    TBauteilDatei bib(prog.pfad.c_str(), daten.pfad.c_str());
    EXPECT_EQ(bib.Oeffnen(2), 22);
    bib.LetzteNummer[2] = 0;
    TRBauteil* alt = Typ(2, 1, 0, "aus EN_12.00");
    ASSERT_EQ(bib.Einfuegen(alt, false), 1);
    EXPECT_FALSE(bib.Sperre.Gehalten());
    ASSERT_EQ(bib.Speichern(2, true), 1);
    EXPECT_TRUE(bib.Sperre.Gehalten());
    // While this object holds the lock, a save that does not release it cannot write.
    EXPECT_EQ(bib.Speichern(2, false), 0);
    TBauteilDatei wieder(prog.pfad.c_str(), daten.pfad.c_str());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_STREQ(wieder.Liste[0]->Name, "aus EN_12.00");
}

TEST_F(BauteilDatei, TakingATypeOverMovesItIntoTheGroupOfItsKind)
{
    Schreiben(Pfad(2), Datei(8, 3, {Typ(2, 6, 0, "Bodenplatte", 5), Typ(2, 1, 0, "falsch einsortiert", 5)}));
    TBauteilDatei bib(prog.pfad.c_str(), daten.pfad.c_str());
    ASSERT_EQ(bib.Oeffnen(2), 0);
    TRBauteil* t = bib.Liste[0];
    ASSERT_STREQ(t->Name, "falsch einsortiert");
    {
        TBauteilDatei andere(prog.pfad.c_str(), daten.pfad.c_str()); // another copy holds a lock
        ASSERT_EQ(andere.Oeffnen(2), 0);
        EXPECT_EQ(bib.BauteilUebernehmen(t), 0);
        EXPECT_EQ(t->Schluessel.Gruppe, 1); // back where it was, still the library's
        EXPECT_EQ(bib.Liste.GetItemsInContainer(), 2u);
        EXPECT_EQ(bib.Index.GetItemsInContainer(), 2u);
    }
    ASSERT_EQ(bib.BauteilUebernehmen(t), 1);
    EXPECT_EQ(t->Schluessel.Gruppe, 6);
    EXPECT_EQ(t->Schluessel.Nummer, 0);
    EXPECT_EQ(t->Schluessel.LfdNummer, 4);
    EXPECT_STREQ(bib.Liste[1]->Name, "Bodenplatte");
    EXPECT_EQ(bib.Liste[1]->Schluessel.Nummer, 1); // the slab moved up behind it
    EXPECT_EQ(bib.Index.GetItemsInContainer(), 2u);
    TBauteilDatei wieder(prog.pfad.c_str(), daten.pfad.c_str());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_STREQ(wieder.Liste[0]->Name, "falsch einsortiert");
    EXPECT_EQ(wieder.Liste[0]->Schluessel.Gruppe, 6);
}

} // namespace
