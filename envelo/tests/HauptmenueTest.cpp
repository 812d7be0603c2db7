// Commands of the main menu. The imports of areas and volumes from the files of the outside
// CAD and photo-measurement programs: the reading of a whole file into records with its
// bounds, and both commands on an open project, with the import facade, the refresh and the
// closing message; a faulty file is refused before the project changes. The options: their
// reading from the INI file, the options dialog with its pictures, and what OK and Cancel do.

#include "EnveloTestHilfen.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/bauphysMDIChild.h"
#include "shell/Bibliotheksfenster.h"
#include "shell/FlaechenImport.h"
#include "shell/Optionen.h"
#include "shell/TOptionenDialog.h"
#include "shell/bauphysMDIClient.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"
#include "shell/TProgrammBibliotheken.h"

#include "core/ByteImage.h"
#include "model/TDimVolumen.h"
#include "model/TEnergietraeger.h"
#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/TProgrammBotschaften.h"
#include "win/Profile.h"
#include "owl/TMDI.h"
#include "owl/TWindow.h"

#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

namespace {

using namespace flaechenimport;
using TFelder = std::vector<std::string>;
using namespace std::string_literals;

// The name fields are fixed arrays that may be full without a terminator, so the length is bounded
// by the array size N, which is taken from the argument.
template <size_t N> std::string Bildtext(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }

const std::string kCadKopf = "isb2ENEV Version 1.0\r\nElemente\r\n";

// A photo-measurement line of 19 fields; the others numbered by their place.
std::string FotoZeile(const std::string& code, const std::string& name, const std::string& einzeln,
                      const std::string& anzahl, const std::string& gesamt, const std::string& einheit = "m\xb2",
                      const std::string& neigung = "90", const std::string& ausrichtung = "S")
{
    // The order of the parameters is not that of the line: the code is field 5, the name 6, the
    // orientation 7, the tilt 8, the area of one piece 12, the count 13, the total 14 and the unit
    // 17. The unit is given as the single byte of the superscript two in Latin-1.
    return "1\t2\t3\t4\t" + code + "\t" + name + "\t" + ausrichtung + "\t" + neigung + "\t1\t10\t11\t" + einzeln + "\t" +
           anzahl + "\t" + gesamt + "\t15\t16\t" + einheit + "\t18\t19\r\n";
}

TEST(FlaechenImportLesen, CadSectionsFieldsAndLenientNumbers)
{
    // The same records are handed to each reading in turn; a reading replaces what the one before
    // left, as the element 0 looked at after each call shows.
    TDatensaetze s;
    TFehler f;
    // The third line short: no elements, the line after it skipped, the rest volumes.
    ASSERT_TRUE(GlaserCadLesen(kCadKopf + "\r\nVolumen\r\nEG\t10\t8\t200\t\t\r\nOG\t10\t8\t12.5", s, f)) << f.Grund;
    EXPECT_TRUE(s.Elemente.empty());
    ASSERT_EQ(s.Volumen.size(), 2u); // the last line without a line feed is taken
    // The empty fields after the fourth are dropped from a volume, so the two tabs at the end of
    // the line leave no trace.
    EXPECT_EQ(s.Volumen[0], (TFelder{"EG", "10", "8", "200"}));
    EXPECT_EQ(s.Volumen[1][3], "12.5");

    // Surplus tabs go to the last field; a non-numeric area reads 0; the tilt of a wall is
    // not looked at, a roof's is.
    ASSERT_TRUE(GlaserCadLesen(kCadKopf + "W\tWand_Aussen\tMW\tsteil\t\t 42.50 m2\tx\ty\r\n"
                                          "D\tDach\t\t15.01\t\t\r\n\r\nKopf\r\nV\ta\tb\t1e3\r\n",
                               s, f))
        << f.Grund;
    // The empty fifth line ends the elements and "Kopf" is skipped as the heading of the volumes,
    // so W and D are elements and V is the volume.
    ASSERT_EQ(s.Elemente.size(), 2u);
    // The sixth field starts with " 42.50 m2" and carries the surplus tabs; the number at its
    // start is kept as "42.5". The tilt "steil" of the wall stays text.
    EXPECT_EQ(s.Elemente[0], (TFelder{"W", "Wand_Aussen", "MW", "steil", "", "42.5"}));
    EXPECT_EQ(s.Elemente[1][3], "15.01");
    EXPECT_EQ(s.Elemente[1][5], "0");
    // The number is rewritten without its exponent: "1e3" becomes "1000".
    EXPECT_EQ(s.Volumen.at(0)[3], "1000");

    ASSERT_TRUE(GlaserCadLesen(kCadKopf + "W\tWand_Aussen\tMW\t0\t\t1\tmehr\tund mehr\r\n", s, f));
    EXPECT_EQ(s.Elemente.at(0)[5], "1"); // the surplus text reads no number
}

TEST(FlaechenImportLesen, PhotoMeasurementCommasUnitsAndTheEnd)
{
    TDatensaetze s;
    TFehler f;
    // The header takes one line and three records follow; the empty line after them ends the
    // reading, so "nach dem Ende" must not appear.
    const std::string datei = "ProjektID\tKopf\r\n" + FotoZeile("WA", "Wand", "12,5", "2", "25") +
                              FotoZeile("FA", "", "1,44", "2,7", "") + FotoZeile("WA", "lfm", "x", "y", "z", "m") +
                              "\r\n" + FotoZeile("DA", "nach dem Ende", "1", "1", "1");
    ASSERT_TRUE(FotoaufmassLesen(datei, s, f)) << f.Grund;
    ASSERT_EQ(s.Elemente.size(), 3u); // the short line ends the reading
    // Fields 5, 6, 7, 8, 11, 12, 13, 14, 17 and 9.
    EXPECT_EQ(s.Elemente[0], (TFelder{"WA", "Wand", "S", "90", "11", "12.5", "2", "25", "m\xb2", "1"}));
    // Decimal commas become points, also in the count, which stays "2.7" here; only the import
    // makes a whole number of it.
    EXPECT_EQ(s.Elemente[1][5], "1.44");
    EXPECT_EQ(s.Elemente[1][6], "2.7");
    EXPECT_EQ(s.Elemente[2][5], "x"); // another unit: handed over as it stands, to make nothing

    // Only the header, without a line feed.
    ASSERT_TRUE(FotoaufmassLesen("ProjektID", s, f));
    // Also shows that the three records of the reading before are gone.
    EXPECT_TRUE(s.Elemente.empty());
}

TEST(FlaechenImportLesen, FaultyFilesAreRefusedNamingTheLine)
{
    // As many characters as the bound names, which is already one too many; the last check of this
    // test takes one character fewer.
    const std::string langeZeile(kMaxZeilenlaenge, 'x');
    std::string vieleZeilen = kCadKopf;
    for (size_t i = 0; i <= kMaxDatensaetze; ++i) vieleZeilen += "W\tWand_Aussen\t\t\t\t1\n";
    // The lines count from 1; 0 stands for a fault of the whole file, as with its size. The texts
    // with a NUL are built with the s suffix or with a length, because a plain literal would end
    // at the NUL and the case would test nothing. A NUL is refused even in a line whose content is
    // skipped, such as the heading of the volumes.
    const struct {
        const char* name;
        bool cad;
        std::string datei;
        size_t zeile;
    } faelle[] = {
        {"NUL in a field", true, kCadKopf + "W\tWand_Aussen\t\t\t\t1\r\nX\tWand\0_Innen\t\t\t\t1\r\n"s, 4},
        {"NUL in an ignored line", true, kCadKopf + "\r\nKopf\0\r\n"s, 4},
        {"negative area", true, kCadKopf + "W\tWand_Aussen\t\t\t\t-1\r\n", 3},
        {"overflowing area", true, kCadKopf + "W\tWand_Aussen\t\t\t\t1e999\r\n", 3},
        {"area too large", true, kCadKopf + "W\tWand_Aussen\t\t\t\t1000001\r\n", 3},
        {"window tilt beyond 180", true, kCadKopf + "F\tFenster_Aussen\t\t181\tSüd\t1\r\n", 3},
        {"decimal comma in a CAD area", true, kCadKopf + "W\tWand_Aussen\t\t\t\t12,5\r\n", 3},
        {"decimal comma in a CAD volume", true, kCadKopf + "\r\nV\r\nV\ta\tb\t 200,25\r\n", 5},
        {"volume too large", true, kCadKopf + "\r\nV\r\nV\ta\tb\t1e9\r\n", 5},
        {"line too long", true, kCadKopf + langeZeile + "\n", 3},
        {"too many records", true, vieleZeilen, 3 + kMaxDatensaetze},
        {"photo count negative", false, "ProjektID\r\n" + FotoZeile("FA", "", "1", "-2", ""), 2},
        {"photo total area overflowing", false, "ProjektID\r\n" + FotoZeile("WA", "", "1", "1", "9e400"), 2},
        {"photo NUL in the unit", false, "ProjektID\r\n" + FotoZeile("WA", "", "1", "1", "1", std::string("m\0", 2)),
         2},
        {"file too large", false, "ProjektID\r\n" + std::string(kMaxDateigroesse, '\n'), 0},
    };
    for (const auto& c : faelle) {
        TDatensaetze s;
        // A record from before lies in the result, so the check below shows that a refusal empties
        // it and does not leave old or half-read records behind.
        s.Elemente.push_back({"vorher"});
        TFehler f;
        const bool ok = c.cad ? GlaserCadLesen(c.datei, s, f) : FotoaufmassLesen(c.datei, s, f);
        EXPECT_FALSE(ok) << c.name;
        // Besides the line there has to be a reason, since the closing message tells the user
        // both.
        EXPECT_EQ(f.Zeile, c.zeile) << c.name;
        EXPECT_FALSE(f.Grund.empty()) << c.name;
        EXPECT_TRUE(s.Elemente.empty() && s.Volumen.empty()) << c.name;
    }
    // A line of exactly the bound is taken.
    TDatensaetze s;
    TFehler f;
    // With its line feed, this line is exactly kMaxZeilenlaenge characters long.
    EXPECT_TRUE(GlaserCadLesen(kCadKopf + std::string(kMaxZeilenlaenge - 1, 'x') + "\n", s, f)) << f.Grund;
}

TEST(FlaechenImportLesen, NumberAtTheStart)
{
    // The number ends at the first character that does not belong to it: "12,5" gives 12 because
    // the comma is no decimal sign here, and "1e+" gives 1 because an exponent without digits is
    // left out. Leading blanks are passed over, but "- 1" gives 0. The words "nan" and "inf" are
    // no numbers.
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"", 0},        {"abc", 0},     {"  12.5x", 12.5}, {"12,5", 12},  {"-3", -3},   {"+.5", 0.5},
                  {"1e3", 1000},  {"1e", 1},      {"1e+", 1},        {".", 0},      {"1e-999", 0}, {"nan", 0},
                  {"inf", 0},     {"7.", 7},      {"- 1", 0},        {"2E2m²", 200}};
    for (const auto& c : faelle) EXPECT_DOUBLE_EQ(ZahlAmAnfang(c.text), c.wert) << c.text;
    // An overflow comes back as infinity and not as 0, so that the readers can refuse it, as they
    // do with the area 1e999; an underflow such as 1e-999 is simply 0.
    EXPECT_TRUE(std::isinf(ZahlAmAnfang("1e999")));
}

// ---- the commands on an open project

class TImport : public TEnveloTest {
protected:
    // Opens a copy of the sample project for each test, so an import changes no file that another
    // test reads.
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
        ASSERT_NE(P().AktVariante, nullptr);
        // Clears the mark of the opening; if it is set later, the command has set it.
        Zustand().SetGeaendert(false);
        // Installed after the start, so Posts holds the posts of the commands alone. It takes the
        // place of the real posting, so the windows are not told.
        SetPostfunktion([this](TWindow*, UINT, WPARAM wp, LPARAM lp) { Posts.emplace_back(wp, lp); });
    }
    void TearDown() override
    {
        // The function writes into this fixture, so it goes before the program is taken down and
        // can post again.
        SetPostfunktion({});
        TEnveloTest::TearDown();
    }
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
    TProjekt& V() { return *P().AktVariante; }

    // Runs the command on a file of that content (the question and the notice confirmed).
    void Importieren(UINT befehl, const std::string& inhalt)
    {
        // Writes the content into the test's own folder, with the ending that fits the command.
        const std::string pfad = Datei(befehl == CM_IMPORT_CAD ? "haus.hlf" : "haus.txt");
        DateiSchreiben(pfad, inhalt);
        // The answer of the file dialog has to be ready before the command, which asks for it
        // while it runs. Boxes of earlier steps are cleared, so Boxen.back() afterwards belongs to
        // this import.
        Dialoge->FileName(pfad);
        Boxen.clear();
        Befehl(befehl);
    }
    // The variant as its file record holds it.
    std::string VarianteBytes()
    {
        // Writes the variant as the project file would hold it and reads it back as bytes. The
        // result is empty if the temporary file or the writing fails, so a caller has to rule out
        // an empty text before comparing.
        std::string bytes;
        FILE* f = std::tmpfile();
        if (!f) return bytes;
        if (V().Speichern(f)) {
            // Between writing to and reading from the same stream C asks for a repositioning; this
            // one also goes back to the start.
            std::rewind(f);
            // The character is kept in an int, because as a char the byte 0xFF could not be told
            // from the end of the file.
            for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<char>(c));
        }
        std::fclose(f);
        return bytes;
    }
    const TPFenster* FensterNamens(const std::string& name)
    {
        // Goes by the name of the window's type, passes over windows without one and answers null
        // if none fits.
        for (const TPFenster* w : V().PFensterListe)
            if (w->RFenster && Bildtext(w->RFenster->Name) == name) return w;
        return nullptr;
    }
    // Needs at least one facade, since the count is unsigned and 0 - 1 would wrap round.
    TFassade* LetzteFassade() { return V().Fassaden.At(V().Fassaden.GetItemsInContainer() - 1); }
    std::vector<std::pair<WPARAM, LPARAM>> Posts;
};

TEST_F(TImport, CadFileTwiceGivesTwoFacadesTheVolumesTwiceAndRoofsByTheirTilt)
{
    ASSERT_TRUE(Aktiviert(CM_IMPORT_CAD));
    // The sample project has contents of its own, so every check below compares with these counts
    // and with this volume.
    const unsigned fassaden = V().Fassaden.GetItemsInContainer();
    const unsigned typen = V().RBauteile.GetItemsInContainer();
    const unsigned volumen = V().Gebaeudevolumen.GetItemsInContainer();
    const double V_e = V().V_e;
    // The two roofs stand on either side of the limit: 15 degrees is still flat, 15.01 is steep.
    // The literal "S\xfc" is closed before the d, which would otherwise be read as another
    // hexadecimal digit of the escape.
    const std::string datei = kCadKopf +
                              "Dach flach\tDach\tKies\t15\t\t80\r\n"
                              "Dach steil\tDach\tZiegel\t15.01\t\t90\r\n"
                              "Fenster S\tFenster_Aussen\tHolz\t90\tS\xfc" "d\t2.4\r\n"
                              "\r\nVolumen\r\n"
                              "EG\t10\t8\t200\t\t";
    Importieren(CM_IMPORT_CAD, datei);

    ASSERT_EQ(V().Fassaden.GetItemsInContainer(), fassaden + 1);
    TFassade* f = LetzteFassade();
    // The number is the facade's place counted from 0, so with n facades before, the new one gets
    // n.
    EXPECT_EQ(f->Nummer, static_cast<int16_t>(fassaden));
    EXPECT_EQ(Bildtext(f->Name), "H\xfcllfl\xe4" "che Glaser -isb cad-");
    EXPECT_EQ(f->FassadeZusatz, 1);
    // The roofs make the two new types; the window goes into its own list.
    ASSERT_EQ(V().RBauteile.GetItemsInContainer(), typen + 2);
    // Answers -1 for a name that is not there, which equals neither of the two kinds expected
    // below.
    const auto art = [&](const char* name) {
        for (const TRBauteil* t : V().RBauteile)
            if (Bildtext(t->Name) == name) return static_cast<int>(t->Bauteilart);
        return -1;
    };
    EXPECT_EQ(art("Dach flach"), BauteilartFlachdach);
    EXPECT_EQ(art("Dach steil"), BauteilartSteildach);
    const TPFenster* w = FensterNamens("Fenster S");
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(w->Flaeche, 2.4);
    // "Süd" is turned into the orientation number 0.
    EXPECT_EQ(w->Orientierung, 0);
    EXPECT_EQ(V().Gebaeudevolumen.GetItemsInContainer(), volumen + 1);
    EXPECT_DOUBLE_EQ(V().V_e, V_e + 200);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    // The refresh reaches the open windows, and the closing message counts both kinds.
    EXPECT_FALSE(Posts.empty());
    // Each post carries the kind 2 with the value 0, the same pair as after other changes of the
    // whole project.
    for (const auto& p : Posts) EXPECT_EQ(p, (std::pair<WPARAM, LPARAM>(2, 0)));
    ASSERT_FALSE(Boxen.empty());
    // Three components are the two roofs and the window. The box text is compared with the umlauts
    // of this source, while the name fields of the records hold them as single Latin-1 bytes.
    EXPECT_NE(Boxen.back().Text.find("Es wurden 3 Bauteile und 1 Volumina eingefügt."), std::string::npos)
        << Boxen.back().Text;

    // The same file once more adds everything again: nothing is matched with the first import, so
    // there is a second facade of the same name and the volume grows by another 200.
    Importieren(CM_IMPORT_CAD, datei);
    EXPECT_EQ(V().Fassaden.GetItemsInContainer(), fassaden + 2);
    EXPECT_EQ(Bildtext(LetzteFassade()->Name), "H\xfcllfl\xe4" "che Glaser -isb cad-");
    EXPECT_DOUBLE_EQ(V().V_e, V_e + 400);
}

TEST_F(TImport, PhotoMeasurementCommasCountsAndOtherUnits)
{
    const unsigned typen = V().RBauteile.GetItemsInContainer();
    const unsigned fenster = V().PFensterListe.GetItemsInContainer();
    // The three lines are a wall, a window and a line in metres. The first two have no name and
    // get one from their code, "Wand außen" and "Fenster außen".
    Importieren(CM_IMPORT_FOTOAUFMASS, "ProjektID\r\n" + FotoZeile("WA", "", "12,5", "2", "25") +
                                           FotoZeile("FA", "", "1,44", "2,7", "") +
                                           FotoZeile("WA", "Sockel", "3", "1", "3", "m") + "\r\n");
    EXPECT_EQ(Bildtext(LetzteFassade()->Name), "H\xfcllfl\xe4" "che dtc-Fotoaufma\xdf");
    ASSERT_EQ(V().RBauteile.GetItemsInContainer(), typen + 1); // the line in metres makes nothing
    bool wand = false;
    // Any type of that name will do, as the place in the list is not what is checked.
    for (const TRBauteil* t : V().RBauteile) wand = wand || Bildtext(t->Name) == "Wand au\xdf" "en";
    EXPECT_TRUE(wand);
    ASSERT_EQ(V().PFensterListe.GetItemsInContainer(), fenster + 1);
    const TPFenster* w = FensterNamens("Fenster au\xdf" "en");
    ASSERT_NE(w, nullptr);
    // The count "2,7" is cut to a whole 2, not rounded to 3.
    EXPECT_EQ(w->Anzahl, 2);
    EXPECT_DOUBLE_EQ(w->Flaeche, 1.44);
    EXPECT_DOUBLE_EQ(w->F_h, 0.75);
    ASSERT_FALSE(Boxen.empty());
    // Three is the number of lines read: the one in metres is counted although the project gets
    // one new type and one new window.
    EXPECT_NE(Boxen.back().Text.find("Es wurden 3 Bauteile eingefügt."), std::string::npos) << Boxen.back().Text;
    EXPECT_FALSE(Posts.empty());
}

TEST_F(TImport, RefusedFilesAndCancelledStepsLeaveTheProjectAlone)
{
    // The whole record is kept, because counts alone would miss a changed field; the bytes are
    // compared once at the end, after all refused and cancelled attempts.
    const std::string vorher = VarianteBytes();
    ASSERT_FALSE(vorher.empty());
    const unsigned fassaden = V().Fassaden.GetItemsInContainer();
    // Run after each step: no new facade, no mark of a change and no post to a window.
    const auto unveraendert = [&](const char* fall) {
        EXPECT_EQ(V().Fassaden.GetItemsInContainer(), fassaden) << fall;
        EXPECT_FALSE(Zustand().ProjektGeaendert()) << fall;
        EXPECT_TRUE(Posts.empty()) << fall;
    };
    // A wrong signature, a faulty line, another program's file.
    Importieren(CM_IMPORT_CAD, "isb2ENEV Version 0.9\r\n");
    EXPECT_EQ(Boxen.back().Text, "Keine gültige Glaser -isb cad- Datei!");
    unveraendert("signature");
    Importieren(CM_IMPORT_CAD, kCadKopf + "W\tWand_Aussen\t\t\t\t5\r\nX\tWand_Aussen\t\t\t\t-5\r\n");
    EXPECT_NE(Boxen.back().Text.find("Zeile 4: Die Fläche"), std::string::npos) << Boxen.back().Text;
    unveraendert("faulty line");
    // The head of a CAD file does not start like a photo-measurement file, so the signature
    // refuses it.
    Importieren(CM_IMPORT_FOTOAUFMASS, kCadKopf);
    EXPECT_EQ(Boxen.back().Text, "Keine gültige dtc-Fotoaufmaß - Datei!");
    unveraendert("photo signature");
    // The question cancelled; the file dialog cancelled; a file that is gone.
    Antworten({IDCANCEL});
    Boxen.clear();
    Befehl(CM_IMPORT_CAD); // no file dialog follows
    // One box is the question itself; a second one would mean that the command went on after the
    // cancel.
    EXPECT_EQ(Boxen.size(), 1u);
    unveraendert("question");
    // An empty name is what the file dialog gives when it is cancelled.
    Dialoge->FileName("");
    Befehl(CM_IMPORT_CAD);
    unveraendert("file dialog");
    // The name is chosen but the file was never written, so the reading has to report it as
    // missing.
    Dialoge->FileName(Datei("weg.hlf"));
    Boxen.clear();
    Befehl(CM_IMPORT_CAD);
    EXPECT_EQ(Boxen.back().Text, "Datei nicht gefunden!");
    unveraendert("missing file");
    EXPECT_TRUE(VarianteBytes() == vorher);

    // Without a project both imports are disabled in the menu and cannot run into a missing
    // variant.
    Zustand().ProjektSchliessen();
    EXPECT_FALSE(Aktiviert(CM_IMPORT_CAD));
    EXPECT_FALSE(Aktiviert(CM_IMPORT_FOTOAUFMASS));
}

// ---- the options

class TOptionen : public TEnveloTest {
protected:
    // Starts the program without a project file, since the options belong to the program and not
    // to a project.
    void SetUp() override
    {
        TEnveloTest::SetUp();
        Starten("");
        ASSERT_NE(Rahmen(), nullptr);
    }
    std::string Ini() { return Zustand().IniDateiPfad; }
    // The buffer of 16 characters is enough for the short numbers of this dialog.
    static std::string TextVon(const TEdit& e)
    {
        char text[16] = {};
        e.GetText(text, sizeof text);
        return text;
    }
    // Asks for the widget's own hidden mark. isVisible() would also be false while a parent is not
    // shown, and the answer would then depend on the frame.
    bool StatuszeileSichtbar() { return !Rahmen()->GetStatusBar()->GetWidget()->isHidden(); }
};

TEST_F(TOptionen, ReadingTakesTheDefaultsAndClampsEveryValue)
{
    // The places are held to 1 to 3 for QP and to 2 to 4 for HT, the interval to at most 60. A
    // negative value lands at the upper end and not at the lower: -1 gives 3 places and -5 gives
    // 60 minutes' worth of interval. A stored interval of 0 is kept, and a text without a number
    // counts as 0. For the switches "true" in any case and "1" mean on, "yes" does not.
    const struct {
        const char* ini;
        bool statuszeile, auto_;
        int intervall, qp, ht;
        const char *formatQP, *formatHT;
    } faelle[] = {
        {"", true, false, 1, 2, 2, "%3.2lf", "%3.2lf"},
        {"[Einstellungen]\nStatuszeile=TRUE\nDezimalstelleQP=0\nDezimalstelleHT=1\n[Speichern]\nAuto=true\nIntervall=0\n",
         true, true, 0, 1, 2, "%2.1lf", "%3.2lf"},
        {"[Einstellungen]\nStatuszeile=true\nDezimalstelleQP=-1\nDezimalstelleHT=9\n[Speichern]\nAuto=yes\nIntervall=75\n",
         true, false, 60, 3, 4, "%4.3lf", "%5.4lf"},
        {"[Einstellungen]\nStatuszeile=yes\nDezimalstelleQP=3\nDezimalstelleHT=3\n[Speichern]\nAuto=1\nIntervall=-5\n",
         false, true, 60, 3, 3, "%4.3lf", "%4.3lf"},
        {"[Einstellungen]\nStatuszeile=0\n[Speichern]\nAuto=0\nIntervall=abc\n", false, false, 0, 2, 2, "%3.2lf",
         "%3.2lf"},
    };
    for (const auto& f : faelle) {
        // Replaces the whole INI file, so a key missing in a case is really missing and its
        // default shows.
        DateiSchreiben(Ini(), f.ini);
        OptionenLesen(Zustand());
        const TProgrammZustand& z = Zustand();
        EXPECT_EQ(z.StatuszeileAnzeigen, f.statuszeile) << f.ini;
        EXPECT_EQ(z.AutoSpeichernEin, f.auto_) << f.ini;
        EXPECT_EQ(z.AutoSpeichernIntervall, f.intervall) << f.ini;
        EXPECT_EQ(z.DezimalstellenQP, f.qp) << f.ini;
        EXPECT_EQ(z.DezimalstellenHT, f.ht) << f.ini;
        // The width is one more than the places: 2 places give "%3.2lf", 3 give "%4.3lf".
        EXPECT_EQ(z.FormatQP, f.formatQP) << f.ini;
        EXPECT_EQ(z.FormatHT, f.formatHT) << f.ini;
    }
}

TEST_F(TOptionen, DialogShowsTheStoredValuesAndItsArrowsKeepTheRanges)
{
    // The places are not in the file, so the dialog starts with the default of 2 for both.
    DateiSchreiben(Ini(), "[Speichern]\nAuto=1\nIntervall=0\n");
    bool gesehen = false;
    Dialoge->Dialog([&](TWindow& w) {
        // The cast to a reference throws if another dialog has opened, so a wrong one cannot be
        // answered by mistake.
        auto& d = dynamic_cast<TOptionenDialog&>(w);
        gesehen = true;
        EXPECT_TRUE(RenderToPng(d, (std::filesystem::current_path() / "envelo_optionen.png").string()));
        EXPECT_EQ(TextVon(*d.Intervall), "0"); // shown as stored until an arrow moves it
        EXPECT_EQ(d.Auto->GetCheck(), static_cast<UINT>(BF_CHECKED));
        // From 0 a step down would leave the range, and the value is lifted to the lower bound 1.
        // So 0 can be stored and shown, but the arrows do not lead back to it.
        d.Intervall->EvVScroll(SB_LINEDOWN, 0, HWND{});
        EXPECT_EQ(d.Intervall->GetValue(), 1);
        d.Intervall->SetValue(58);
        // From 58 a page up would go past the end and stops at 60.
        d.Intervall->EvVScroll(SB_PAGEUP, 0, HWND{});
        EXPECT_EQ(d.Intervall->GetValue(), 60);
        EXPECT_EQ(TextVon(*d.Intervall), "60");
        // Four steps are more than the range has, so the value ends at the bound: 1 for QP here,
        // and 4 for HT after the steps up.
        for (int i = 0; i < 4; ++i) d.QP->EvVScroll(SB_PAGEDOWN, 0, HWND{});
        EXPECT_EQ(d.QP->GetValue(), 1);
        for (int i = 0; i < 4; ++i) d.HT->EvVScroll(SB_LINEUP, 0, HWND{});
        EXPECT_EQ(d.HT->GetValue(), 4);
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    // Read after the INI file was written above and before the command, so the comparison covers
    // the dialog alone.
    const std::string vorher = DateiInhalt(Ini());
    const bool sichtbar = StatuszeileSichtbar();
    Befehl(CM_OPTIONEN);
    EXPECT_TRUE(gesehen);
    // Cancel writes nothing and toggles nothing; the state keeps what the INI file holds.
    EXPECT_EQ(DateiInhalt(Ini()), vorher);
    EXPECT_EQ(StatuszeileSichtbar(), sichtbar);
    EXPECT_EQ(Zustand().AutoSpeichernIntervall, 0);
}

TEST_F(TOptionen, OkWritesAllSixKeysAndTogglesOnlyWhatChanged)
{
    // An empty file leaves all six options at their defaults, and so the keys found below were
    // written by OK.
    DateiSchreiben(Ini(), "");
    ASSERT_TRUE(StatuszeileSichtbar());
    std::vector<std::pair<WPARAM, LPARAM>> posts;
    SetPostfunktion([&](TWindow*, UINT, WPARAM wp, LPARAM lp) { posts.emplace_back(wp, lp); });
    // Confirms the dialog without touching a field.
    Dialoge->EndDialog(IDOK);
    // Whether a project is open after this start decides if there is a window to post to.
    const bool offen = Zustand().ProjektOffen();
    Befehl(CM_OPTIONEN);
    const std::string ini = DateiInhalt(Ini());
    for (const char* schluessel :
         {"Statuszeile=1", "Symbolleiste=1", "Auto=0", "Intervall=1", "DezimalstelleQP=2", "DezimalstelleHT=2"})
        EXPECT_NE(ini.find(schluessel), std::string::npos) << schluessel << " in\n" << ini;
    // The status bar is switched only if its option changed; a switch at every OK would have
    // hidden it here.
    EXPECT_TRUE(StatuszeileSichtbar());
    EXPECT_EQ(posts.empty(), !offen); // open sheets show the new decimals

    Dialoge->Dialog([](TWindow& w) {
        auto& d = dynamic_cast<TOptionenDialog&>(w);
        // Changes two of the options, and the bar, the format and the file have to follow at once,
        // without a new start.
        d.Statuszeile->Uncheck();
        d.QP->SetValue(3);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(CM_OPTIONEN);
    EXPECT_FALSE(StatuszeileSichtbar());
    EXPECT_EQ(Zustand().FormatQP, "%4.3lf");
    EXPECT_NE(DateiInhalt(Ini()).find("Statuszeile=0"), std::string::npos);
    // The function refers to the local posts, so it has to go before the test returns.
    SetPostfunktion({});
}

// ---- the forwarded project commands, the libraries, help and the forms

class TMenue : public TEnveloTest {
protected:
    // Opens the sample project and then sets up the files of the libraries, which the database
    // commands of these tests need.
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
        ASSERT_NE(Zustand().ProjektDialog, nullptr);
        BibliothekenEinrichten();
    }
    void TearDown() override
    {
        // Takes away the hooks that single tests may have set, before the base class ends the
        // program; they refer to variables of tests that are already over.
        SetBibliotheksfenster(nullptr);
        SetHilfeAufruf({});
        SetDesktopAufruf({});
        TEnveloTest::TearDown();
    }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    // Finds the library windows among all MDI children by their type and kind, so the project
    // window and the sheets are left out. The list is a snapshot and its pointers are invalid once
    // a window has been closed.
    std::vector<TDateiWindow*> Bibliotheksfenster(int art)
    {
        std::vector<TDateiWindow*> fenster;
        for (TMDIChild* k : Client().GetMDIChildren())
            if (auto* d = dynamic_cast<TDateiWindow*>(k); d && d->Art == art) fenster.push_back(d);
        return fenster;
    }
    // A material chooser as the component editor opens it; `verweigert` refuses to close.
    TDateiWindow* ChooserOeffnen(bool verweigert)
    {
        // A chooser whose consent to close can be withheld; without the refusal the answer of the
        // real dialog counts.
        struct TWahl : TBaustoffWahlDialog {
            TWahl(TProgrammZustand& z, bool v) : TBaustoffWahlDialog(nullptr, IDD_BAUSTOFFWAHL, z, nullptr), Nein(v) {}
            bool CanClose() override { return !Nein && TBaustoffWahlDialog::CanClose(); }
            bool Nein;
        };
        auto* dialog = new TWahl(Zustand(), verweigert);
        auto* fenster = new TDateiWindow(Client(), Zustand(), "Baustoffauswahl", dialog, TDateiWindow::BaustoffWahl);
        fenster->Dialog = dialog;
        EXPECT_TRUE(fenster->Create());
        // Lets the creation take full effect before the caller sends the next command. The window
        // belongs to the test, which removes it with Schliessen() unless the program closes it.
        ProcessPendingEvents();
        return fenster;
    }
    void Schliessen(TMDIChild* fenster)
    {
        // Destroys the window without asking the dialog, so a chooser that refuses to close goes
        // as well. The object is deleted here, and the pointer must not be used afterwards.
        fenster->Destroy();
        delete fenster;
        ProcessPendingEvents();
    }
};

TEST_F(TMenue, ForwardedCommandsNeedAProjectAndTheThermalBridgeFlagFallsBack)
{
    // The settings wizard sees the flag: 1 for the thermal bridges alone, 2 for the plant
    // areas, and 0 again after.
    std::vector<int> seiten;
    // Each command opens the settings wizard; the handler notes the flag while the wizard is open
    // and then cancels. The thermal bridges give 1, the two settings commands 0 and the plant 2.
    for (UINT befehl : {CM_WAERMEBRUECKEN, CM_PROJEKTEINSTELLUNGEN, CM_PROJEKTEINSTELLUNGEN_AUFRUFEN, CM_ANLAGENTECHNIK}) {
        Dialoge->Dialog([&](TWindow& w) {
            seiten.push_back(Zustand().ProjektDialog->WaermebrueckenSeite);
            w.SendMessage(WM_COMMAND, IDCANCEL);
        });
        Befehl(befehl);
        // The flag has to fall back after a cancel too, or the next ordinary call of the settings
        // would open in the restricted form.
        EXPECT_EQ(Zustand().ProjektDialog->WaermebrueckenSeite, 0) << befehl;
    }
    EXPECT_EQ(seiten, (std::vector<int>{1, 0, 0, 2}));
    const UINT befehle[] = {CM_PROJEKT_SPEICHERN, CM_PROJEKTEINSTELLUNGEN, CM_ANLAGENTECHNIK, CM_WAERMEBRUECKEN, CM_GEBAEUDEVOLUMEN,
                            CM_LUFTVOLUMEN, CM_ANLAGENASSISTENT};
    for (UINT befehl : befehle) EXPECT_TRUE(Aktiviert(befehl)) << befehl;
    Zustand().ProjektSchliessen();
    // The same commands are looked at before and after the close, so their being disabled comes
    // from the missing project.
    for (UINT befehl : befehle) EXPECT_FALSE(Aktiviert(befehl)) << befehl;
}

// The construction and envelope entries of "Bearbeiten" are the project dialog's commands:
// enabled while a project is open, and each does what the project window's button does.
TEST_F(TMenue, TheConstructionAndEnvelopeEntriesAreTheProjectDialogsCommands)
{
    const UINT befehle[] = {CM_BAUTEIL_NEU,         CM_BAUTEIL_AENDERN,       CM_BAUTEIL_KOPIEREN, CM_BAUTEIL_LOESCHEN,
                            CM_BAUTEIL_NAME_KOPIEREN, CM_BAUTEIL_AUS_DATENBANK, CM_FLAECHE_NEU,      CM_FLAECHE_AENDERN,
                            CM_FLAECHE_KOPIEREN,    CM_FLAECHE_LOESCHEN};
    for (UINT befehl : befehle)
        if (befehl != CM_BAUTEIL_NAME_KOPIEREN) EXPECT_TRUE(Aktiviert(befehl)) << befehl; // that one the project window answers by its row
    // A group row current: the construction's change asks for a construction first.
    Zustand().ProjektDialog->AktGruppe = 0;
    // Compared as a difference, since boxes from the start may already be in the list.
    const size_t boxen = Boxen.size();
    // With a group row current there is no construction to change, and the command answers with
    // one box instead of a dialog.
    Befehl(CM_BAUTEIL_AENDERN);
    ASSERT_EQ(Boxen.size(), boxen + 1);
    EXPECT_EQ(Boxen.back().Titel.empty(), false);
    // A new envelope area opens its dialog; cancelled, nothing is added.
    TProjekt& v = *Zustand().Projekt()->AktVariante;
    const unsigned fassaden = v.Fassaden.GetItemsInContainer();
    int dialoge = 0;
    // Counts how often a dialog opens, so the test also fails if the command does nothing at all.
    Dialoge->Dialog([&](TWindow& w) {
        ++dialoge;
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    Befehl(CM_FLAECHE_NEU);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(v.Fassaden.GetItemsInContainer(), fassaden);
    Zustand().ProjektSchliessen();
    // Here the copying of the name is included: without a project window there is no row that
    // could enable it.
    for (UINT befehl : befehle) EXPECT_FALSE(Aktiviert(befehl)) << befehl;
}

TEST_F(TMenue, MaterialLibraryOpensOnceAndTheChooserMakesWayWhenItCan)
{
    EXPECT_TRUE(Aktiviert(CM_BAUSTOFFDATENBANK));
    // The window is made through the event queue, so the events are processed before it is looked
    // for.
    Befehl(CM_BAUSTOFFDATENBANK);
    ProcessPendingEvents();
    ASSERT_EQ(Bibliotheksfenster(TDateiWindow::BaustoffDatei).size(), 1u);
    TDateiWindow* bibliothek = Bibliotheksfenster(TDateiWindow::BaustoffDatei).front();
    EXPECT_EQ(std::string(bibliothek->GetCaption()), "Baustoff-Datenbank");
    // Twice: the one window comes to the front.
    TDateiWindow* anderes = ChooserOeffnen(true);
    // The chooser that refuses to close lies in front now. The second command must not make
    // another library window but has to raise the first one above it.
    Befehl(CM_BAUSTOFFDATENBANK);
    ProcessPendingEvents();
    EXPECT_EQ(Bibliotheksfenster(TDateiWindow::BaustoffDatei).size(), 1u);
    EXPECT_EQ(Client().GetActiveMDIChild(), bibliothek);
    Schliessen(anderes);
    Schliessen(bibliothek);
    // The mark of an open library has to go with its window, otherwise the next command would look
    // for a window that is gone.
    EXPECT_FALSE(TBaustoffDialog::Offen());

    // A chooser that can close closes; one that refuses stays beside the library.
    for (bool verweigert : {false, true}) {
        // The first round closes the chooser, and none is left; in the second it refuses, and one
        // stays. The library opens in both rounds, so a refusal does not hold it up.
        ChooserOeffnen(verweigert);
        Befehl(CM_BAUSTOFFDATENBANK);
        ProcessPendingEvents();
        EXPECT_EQ(Bibliotheksfenster(TDateiWindow::BaustoffWahl).size(), verweigert ? 1u : 0u) << verweigert;
        EXPECT_EQ(TBaustoffWahlDialog::Offen(), verweigert);
        ASSERT_EQ(Bibliotheksfenster(TDateiWindow::BaustoffDatei).size(), 1u) << verweigert;
        // Makes room for the next round, which again expects exactly one library window.
        Schliessen(Bibliotheksfenster(TDateiWindow::BaustoffDatei).front());
    }
    // The library works without a project.
    Zustand().ProjektSchliessen();
    EXPECT_TRUE(Aktiviert(CM_BAUSTOFFDATENBANK));
}

TEST_F(TMenue, TheRecordLibrariesOpenOnceEachWithTheirTitles)
{
    struct TFall
    {
        UINT Befehl;
        int Art;
        const char* Titel;
    };
    // Each library has its own window kind and title; the loop runs the same steps for all four,
    // so they have to behave alike.
    for (const TFall& f : {TFall{CM_BAUTEILDATENBANK, TDateiWindow::BauteilDatei, "Bauteil-Datenbank"},
                           TFall{CM_FENSTERDATENBANK, TDateiWindow::FensterDatei, "Fenster-Datenbank"},
                           TFall{CM_VERGLASUNGSDATENBANK, TDateiWindow::VerglasungDatei, "Verglasungen-Datenbank"},
                           TFall{CM_RAHMENDATENBANK, TDateiWindow::RahmenDatei, "Rahmen-Datenbank"}}) {
        SCOPED_TRACE(f.Titel);
        EXPECT_TRUE(Aktiviert(f.Befehl));
        Befehl(f.Befehl);
        ProcessPendingEvents();
        ASSERT_EQ(Bibliotheksfenster(f.Art).size(), 1u);
        TDateiWindow* fenster = Bibliotheksfenster(f.Art).front();
        EXPECT_EQ(std::string(fenster->GetCaption()), f.Titel);
        // A second choice brings the one window to the front.
        Befehl(CM_BAUSTOFFDATENBANK);
        // The material library now lies in front, which makes the following choice a real test of
        // raising the window.
        ProcessPendingEvents();
        Befehl(f.Befehl);
        ProcessPendingEvents();
        EXPECT_EQ(Bibliotheksfenster(f.Art).size(), 1u);
        EXPECT_EQ(Client().GetActiveMDIChild(), fenster);
        // Both windows are closed, so the next library starts with none open and its count of 1
        // holds.
        Schliessen(fenster);
        Schliessen(Bibliotheksfenster(TDateiWindow::BaustoffDatei).front());
    }
    // Without a project too.
    Zustand().ProjektSchliessen();
    // The libraries are files of the program, so they stay available after the project has been
    // closed.
    for (UINT befehl : {CM_BAUTEILDATENBANK, CM_FENSTERDATENBANK, CM_VERGLASUNGSDATENBANK, CM_RAHMENDATENBANK})
        EXPECT_TRUE(Aktiviert(befehl)) << befehl;
}

TEST_F(TMenue, FlatRateTablesAreShownForReferenceOnly)
{
    Zustand().SetGeaendert(false);
    int gesehen = 0;
    // Both tables have a caption with the same beginning, and the search at position 0 checks just
    // that beginning. OK leaves the project unmarked, as nothing is taken over.
    for (UINT befehl : {CM_BAUTEILDATENBANK_PAUSCHAL_IWU, CM_BAUTEILDATENBANK_PAUSCHAL}) {
        Dialoge->Dialog([&](TWindow& w) {
            ++gesehen;
            EXPECT_EQ(w.GetCaption().rfind("Pauschale U-Werte", 0), 0u) << w.GetCaption();
            w.SendMessage(WM_COMMAND, IDOK);
        });
        Befehl(befehl);
    }
    // Each handler ran once, so neither command passed by without showing its table.
    EXPECT_EQ(gesehen, 2);
    EXPECT_FALSE(Zustand().ProjektGeaendert());
}

TEST_F(TMenue, HelpOpensTheTopicOfTheActiveWindowElseTheFinder)
{
    // A small file stands in for the help, and the hook below takes the calls, so no viewer is
    // started.
    DateiSchreiben(Datei("hilfe.html"), "<html></html>");
    Zustand().HilfeDateiPfad = Datei("hilfe.html");
    std::vector<std::pair<UINT, unsigned long>> aufrufe;
    SetHilfeAufruf([&](const std::string&, UINT befehl, unsigned long kontext) {
        // Keeps the kind of the call and the topic; true tells the program that the help was
        // opened.
        aufrufe.emplace_back(befehl, kontext);
        return true;
    });
    // The project window, a sheet of the directory, and a window the table does not know.
    Zustand().ProjektFenster->BringWindowToTop();
    ProcessPendingEvents();
    // The project window is in front and has the topic 1120.
    Befehl(CM_HILFE);
    auto* blatt = new bauphysMDIChild(Client(), "Projekt-Datenblatt", Zustand());
    ASSERT_TRUE(blatt->Create());
    // The topic comes from the place in the directory and not from the window's title: entered as
    // the project data sheet, this window leads to 1139.
    Fensterverzeichnis().Projektdatenblatt.Eintragen(blatt);
    blatt->BringWindowToTop();
    ProcessPendingEvents();
    Befehl(CM_HILFE);
    // The same window stays in front but is no longer in the directory, so the next call finds no
    // topic and opens the finder with 0.
    Fensterverzeichnis().Projektdatenblatt.Austragen();
    Befehl(CM_HILFE);
    Schliessen(blatt);
    EXPECT_EQ(aufrufe, (std::vector<std::pair<UINT, unsigned long>>{
                           {HELP_CONTEXT, 1120}, {HELP_CONTEXT, 1139}, {HELP_FINDER, 0}}));
    // Marks that help has been used in this session; it is 1 after three calls and does not count
    // them.
    EXPECT_EQ(dynamic_cast<bauphysMDIClient&>(Client()).HilfeBenutzt, 1);
}

TEST_F(TMenue, AFormThatCannotBeOpenedSaysSoByItsKind)
{
    // The path ends with a slash, because the names of the forms are appended to it directly.
    Zustand().FormularPfad = Datei("Formulare/");
    std::filesystem::create_directories(Zustand().FormularPfad);
    // Two of the four forms are put in place. For the other two the desktop would succeed, so
    // their message can come only from the missing file.
    DateiSchreiben(Zustand().FormularPfad + "tga-2.pdf", "%PDF-1.4\n");
    DateiSchreiben(Zustand().FormularPfad + "energie_vob_rl.pdf", "%PDF-1.4\n");
    std::vector<std::string> adressen;
    bool gelingt = false;
    // Notes the address and answers as the current case wants; no viewer is started.
    SetDesktopAufruf([&](const std::string& a) {
        adressen.push_back(a);
        return gelingt;
    });
    const struct {
        UINT befehl;
        bool gelingt;
        const char* meldung; // "" none
    } faelle[] = {
        // The forms are not shipped with the program: a missing one says so by its kind.
        {CM_FORMULAR_AUFNAHME_PDF, true, "Der Acrobat Reader konnte nicht"},
        {CM_FORMULAR_AUFNAHME_XLS, true, "Excel konnte nicht"},
        // There, but the desktop has no program for it.
        {CM_FORMULAR_VOB_RICHTLINIE, false, "Der Acrobat Reader konnte nicht"},
        {CM_FORMULAR_TGA, true, ""},
    };
    for (const auto& f : faelle) {
        gelingt = f.gelingt;
        Boxen.clear();
        Befehl(f.befehl);
        // An empty message stands for success, where no box may appear. Otherwise the box text has
        // to begin with the words for the kind of form.
        if (*f.meldung) {
            ASSERT_EQ(Boxen.size(), 1u) << f.befehl;
            EXPECT_EQ(Boxen[0].Text.rfind(f.meldung, 0), 0u) << Boxen[0].Text;
            EXPECT_EQ(Boxen[0].Titel, "Formulare");
        } else {
            EXPECT_TRUE(Boxen.empty()) << f.befehl;
        }
    }
    // The desktop is handed the file itself, never a command line.
    ASSERT_EQ(adressen.size(), 2u);
    EXPECT_NE(adressen[1].find("Formulare/tga-2.pdf"), std::string::npos) << adressen[1];
}

TEST_F(TMenue, EnergyCarriersCancelledChangeNothingConfirmedReachEveryVariant)
{
    TGesamtProjekt& p = *Zustand().Projekt();
    // A second variant is added to show that the prices reach all variants and not just the
    // current one. Its number is the count before the adding, which is its place from 0.
    auto* zweite = new TProjekt(*p.AktVariante);
    zweite->Nummer = static_cast<int16_t>(p.Varianten.GetItemsInContainer());
    p.Varianten.Add(zweite);
    // A value that no calculation is expected to give marks both variants; it disappears when a
    // variant is recalculated and stays if it is not.
    for (TProjekt* v : p.Varianten) v->Wert147[0] = -12345;
    Zustand().SetGeaendert(false);
    std::vector<std::pair<WPARAM, LPARAM>> posts;
    SetPostfunktion([&](TWindow*, UINT, WPARAM wp, LPARAM lp) { posts.emplace_back(wp, lp); });
    TEnergietraegerDatei datei(Zustand().DatenbankPfad.c_str());
    // Removed so that the command has to make the file itself.
    std::filesystem::remove(datei.Pfad());
    // Kept from before the change, to be compared with the library later.
    const double preis = p.Energietraeger1.Preis[3];

    // Cancelled: the library file is made from the settings, nothing else happens.
    Dialoge->EndDialog(IDCANCEL);
    Befehl(CM_ENERGIETRAEGER_PREISE);
    EXPECT_TRUE(std::filesystem::exists(datei.Pfad()));
    EXPECT_FALSE(Zustand().ProjektGeaendert());
    EXPECT_TRUE(posts.empty());
    // The marks are still there, so a cancel has recalculated nothing.
    for (const TProjekt* v : p.Varianten) EXPECT_EQ(v->Wert147[0], -12345);

    // The project's prices confirmed: every variant takes them and is recalculated.
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "envelo_energietraeger.png").string()));
        // The fields of the prices start at 1400, one for each carrier, so this is Preis[3]. The
        // number is entered with a decimal comma and arrives as 0.25.
        w.SetDlgItemText(1400 + 3, "0,25");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(CM_ENERGIETRAEGER_PREISE);
    EXPECT_EQ(p.Energietraeger1.Preis[3], 0.25);
    for (const TProjekt* v : p.Varianten) {
        EXPECT_EQ(v->Energietraeger.Preis[3], 0.25);
        EXPECT_NE(v->Wert147[0], -12345);
    }
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    // One post for the whole change, not one for each variant.
    EXPECT_EQ(posts, (std::vector<std::pair<WPARAM, LPARAM>>{{2, 0}}));
    TEnergietraeger gelesen;
    // Read into a record of its own, so the file is seen as it is and not as the project holds it.
    ASSERT_EQ(datei.Oeffnen(&gelesen), DateiGelesen);
    EXPECT_EQ(gelesen.Preis[3], preis); // the library keeps its own

    // The library: its file takes the values, the project keeps its own.
    Dialoge->Dialog([](TWindow& w) {
        // The calorific values start at 1300, so this is the first of them, Heizwert[0].
        w.SetDlgItemText(1300 + 0, "12,5");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(CM_ENERGIETRAEGERDATENBANK);
    ASSERT_EQ(datei.Oeffnen(&gelesen), DateiGelesen);
    EXPECT_EQ(gelesen.Heizwert[0], 12.5);
    // The way back is closed as well: a change in the library does not touch the prices and values
    // of an open project.
    EXPECT_NE(p.Energietraeger1.Heizwert[0], 12.5);

    // A library file with a unit the program does not know: the wizard asks for one and
    // takes nothing until it has it.
    gelesen.Einheit[5] = 99;
    // Puts the unit 99 into the sixth entry on disk; the bytes read next already contain it, so
    // the comparison below shows whether the wizard wrote anything.
    ASSERT_EQ(datei.Speichern(&gelesen), DateiGeschrieben);
    const std::string vorher = DateiInhalt(datei.Pfad());
    Boxen.clear();
    posts.clear();
    Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); });
    Befehl(CM_ENERGIETRAEGERDATENBANK);
    ASSERT_FALSE(Boxen.empty());
    // The first box has to ask for the unit; it is looked up by position because more may follow.
    EXPECT_NE(Boxen[0].Text.find("Einheit"), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(DateiInhalt(datei.Pfad()), vorher);
    EXPECT_TRUE(posts.empty());
    SetPostfunktion({});

    Zustand().ProjektSchliessen();
    EXPECT_FALSE(Aktiviert(CM_ENERGIETRAEGER_PREISE));
    EXPECT_FALSE(Aktiviert(CM_ENERGIETRAEGERDATENBANK));
}

TEST_F(TMenue, FreeSpaceCheckOfTheFileSystemWrittenTo)
{
    const std::string ordner = Ordner;
    unsigned long long platz = 0;
    std::string gefragt;
    // The hook reads platz anew at each call, so the loop sets the free space by changing that
    // variable. It also notes the folder it was asked about.
    SetFreierPlatzQuelle([&](const std::string& o, unsigned long long& frei) {
        gefragt = o;
        frei = platz;
        return true;
    });
    const struct {
        unsigned long long frei;
        bool genug;
    } faelle[] = {{10512, true}, {10511, false}};
    for (const auto& f : faelle) {
        platz = f.frei;
        Boxen.clear();
        EXPECT_EQ(SpeicherplatzPruefen(ordner, 10512, "Baustoff einf\xfcgen"), f.genug) << f.frei;
        EXPECT_EQ(gefragt, ordner);
        if (f.genug) {
            EXPECT_TRUE(Boxen.empty());
            continue;
        }
        ASSERT_EQ(Boxen.size(), 1u);
        // The title goes in with a Latin-1 byte for the umlaut and is compared with the umlaut of
        // this source.
        EXPECT_EQ(Boxen[0].Titel, "Baustoff einfügen");
        // The kilobytes needed and free, and the place where the file system is mounted.
        EXPECT_NE(Boxen[0].Text.find("Speicherbedarf: 10 kB"), std::string::npos) << Boxen[0].Text;
        EXPECT_NE(Boxen[0].Text.find("Laufwerk /"), std::string::npos) << Boxen[0].Text;
        // Needed and free both read 10 kB, because 10512 / 1024 and 10511 / 1024 are cut to 10.
        // The decision is taken on bytes, so the two equal numbers in the message do not
        // contradict it.
        EXPECT_NE(Boxen[0].Text.find(": 10 kB."), std::string::npos) << Boxen[0].Text;
    }
    // A file system that tells nothing lets the write be tried.
    SetFreierPlatzQuelle([](const std::string&, unsigned long long&) { return false; });
    // Asks for a gigabyte, to show that an unknown free space is not treated as none.
    EXPECT_TRUE(SpeicherplatzPruefen(ordner, 1 << 30, "Baustoff einf\xfcgen"));
    SetFreierPlatzQuelle({});
}

TEST_F(TMenue, CalculatorOfTheSettingsTheProjectWindowAndTheNotices)
{
    // A calculator the settings name that cannot start says so; one that starts says nothing.
    const struct {
        std::string programm;
        // The first program is a path in the test's folder where no file was written. The second
        // is the system command "true", which starts and ends at once without a window.
        size_t boxen;
    } faelle[] = {{Datei("kein_rechner"), 1}, {"true", 0}};
    for (const auto& f : faelle) {
        // Written between two calls without a new start, so the command has to read the setting
        // each time.
        WritePrivateProfileString("Einstellungen", "Taschenrechner", f.programm.c_str(), Zustand().IniDateiPfad.c_str());
        Boxen.clear();
        Befehl(CM_TASCHENRECHNER);
        ASSERT_EQ(Boxen.size(), f.boxen) << f.programm;
        if (f.boxen) {
            EXPECT_EQ(Boxen[0].Text, "Laden des Taschenrechners nicht erfolgreich");
            EXPECT_EQ(Boxen[0].Titel, "Fehler");
        }
    }
    // The project window comes to the front from behind a library window.
    Befehl(CM_BAUSTOFFDATENBANK);
    ProcessPendingEvents();
    // Makes sure that the library really lies in front; otherwise the command would have nothing
    // to prove.
    ASSERT_NE(Client().GetActiveMDIChild(), Zustand().ProjektFenster);
    Befehl(CM_PROJEKTFENSTER_NACH_VORNE);
    ProcessPendingEvents();
    EXPECT_EQ(Client().GetActiveMDIChild(), Zustand().ProjektFenster);
    // The two notices tell and do nothing else.
    Boxen.clear();
    Befehl(CM_PROJEKT_DRUCKEN_HINWEIS);
    Befehl(CM_PROJEKT_SCHLIESSEN_HINWEIS);
    ASSERT_EQ(Boxen.size(), 2u);
    EXPECT_EQ(Boxen[0].Titel, "Projekt drucken");
    EXPECT_EQ(Boxen[1].Titel, "Projekt schließen");
    // Neither notice may close the project, although one of them is about closing.
    EXPECT_TRUE(Zustand().ProjektOffen());
}

// "Projektverwaltung" brings a launcher that answers to the front and starts none; where none
// answers, it starts the launcher beside the program, with no arguments and once while that one
// comes up; where there is none to start, it says so.
TEST_F(TMenue, ProjectManagementLeadsToTheLauncherAlways)
{
    namespace fs = std::filesystem;
    // Kept to be put back at the end, since the test points the program's folder elsewhere twice.
    const std::string vorher = Zustand().ProgrammPfad;
    const std::string ordner = Datei("programm/"), spur = Datei("gestartet.txt");
    fs::create_directories(ordner);
    {
        // The stream stands in a block of its own, so the script is completely written and closed
        // before it is started.
        std::ofstream skript(ordner + LauncherProgramm);
        // The script adds a line with the number of its arguments to the trace file, so one start
        // without arguments leaves "0" once and a second start would add another line. It then
        // lives for a second and leaves the ".ende" file as the sign that it is finishing.
        skript << "#!/bin/sh\necho \"$#\" >> '" << spur << "'\nsleep 1\ntouch '" << spur << ".ende'\n";
    }
    // Without the right to execute, the script could not be started.
    fs::permissions(ordner + LauncherProgramm, fs::perms::owner_all);
    Zustand().ProgrammPfad = ordner;
    {
        int vorne = 0;
        // Plays a running launcher under its name and counts the requests to come to the front. It
        // exists only inside this block; after it, nobody answers.
        TProgrammBotschaften launcher(LauncherProgramm, [&](const TProgrammBotschaft& m) {
            vorne += m.Nachricht == WM_PJVERW_NACH_VORNE;
            return LRESULT(1);
        });
        ASSERT_TRUE(launcher.Bereit());
        Befehl(CM_PROJEKTVERWALTUNG);
        EXPECT_EQ(vorne, 1);
    }
    // Gives a launcher started by mistake the time to leave its trace; without the pause the check
    // could pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(spur)) << "a launcher that answers is not started again";
    Boxen.clear();
    Befehl(CM_PROJEKTVERWALTUNG);
    Befehl(CM_PROJEKTVERWALTUNG); // while the one started comes up
    // Waits for the trace in steps of 20 milliseconds, at most about five seconds, and goes on as
    // soon as it is there.
    for (int i = 0; i < 250 && !fs::exists(spur); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A second launcher from the second command would write a little later, so it gets this time
    // before the lines are compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(DateiInhalt(spur), "0\n") << "started once, with no arguments";
    EXPECT_TRUE(Boxen.empty());
    // This folder has no launcher in it, so from here on a start has to fail.
    Zustand().ProgrammPfad = Datei("leer/");
    // Once the one started has ended (seen within a few seconds), none is there to start.
    for (int i = 0; i < 250 && !fs::exists(spur + ".ende"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The program may still take the first launcher for one coming up, and then the command stays
    // silent. It is therefore repeated, at most 50 times, and the loop ends with the first box,
    // which is why exactly one is expected.
    for (int i = 0; i < 50 && Boxen.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Befehl(CM_PROJEKTVERWALTUNG);
    }
    // The repeated commands have started nothing more.
    EXPECT_EQ(DateiInhalt(spur), "0\n");
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Die Projektverwaltung konnte nicht gestartet werden.");
    Zustand().ProgrammPfad = vorher;
}

} // namespace
