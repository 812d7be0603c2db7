// The non-residential form: its pages, the totals of its grids, the field rules and hints,
// and its archive file key by key.

#include "Ausweisdaten.h"
#include "CertprintTestHilfen.h"

#include "agentur/Agentur.h"
#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "controls/TEingabeGrid.h"
#include "dienste/Startwerte.h"
#include "dienste/TFileDrop.h"
#include "dienste/TVexaCommons.h"
#include "druck/PdfKit.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/Kennwortablage.h"
#include "nichtwohnen/Bandtacho.h"
#include "nichtwohnen/NichtwohnenIds.h"
#include "nichtwohnen/TForm1NWG.h"
#include "wohnen/Archivliste.h"
#include "wohnen/TForm1WG.h"
#include "wohnen/TOpenLumoFile.h"
#include "wohnen/WohnenIds.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"
#include "owl/TModalHandler.h"
#include "support/Layoutpruefung.h"
#include "support/PdfTestHilfen.h"
#include "support/Bildschirmpruefung.h"
#include "support/TestDateien.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"

#include <QAction>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <tuple>
#include <cstring>
#include <map>
#include <sstream>
#include <fstream>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include <gtest/gtest.h>

using namespace certprint;

namespace {

using certprint_test::Utf8;
// Strict comparison: a state other than BF_CHECKED counts as off, so the negated tests below need
// no second comparison with BF_UNCHECKED.
bool An(TCheckBox* b) { return b->GetCheck() == BF_CHECKED; }

// Gives each test a newly made form whose configuration and data folders lie inside that test's
// own temporary folder. Archives, the archive list and the settings written by one test therefore
// cannot be met by the next. PdfNWG and FormlayoutNWG build on it and add content and output
// targets.
class FormularNWG : public ::testing::Test
{
protected:
    // The order counts. The application object and the start values come first, then the two
    // folder variables and the password hook, and the form last: its archive and settings paths
    // already point below Basis when the first test line runs, so the variables must be in place
    // before it is made.
    void SetUp() override
    {
        // Qt needs its application object before the first widget exists, so this stands ahead of
        // the making of the form.
        certprint_test::App();
        // The start values are shared by the whole process. PdfNWG writes its output target into
        // them, and without this reset the next test would begin with that target.
        certprint_test::StartZuruecksetzen({});
        ::setenv("XDG_CONFIG_HOME", Basis.pfad.c_str(), 1);
        ::setenv("XDG_DATA_HOME", Basis.pfad.c_str(), 1);
        // Each call of the hook opens a session store over a new TKennwortwerte, so nothing kept
        // by one call shows up in the next. It is set before the form is made, so a call during
        // construction would meet it as well.
        TForm1NWG::Kennwortablage = [] { return SitzungsablageOeffnen(std::make_shared<TKennwortwerte>()); };
        F = std::make_unique<TForm1NWG>();
    }
    // Takes down in the reverse order of SetUp: the form goes while its hook and its folder
    // variables still hold, and the process-wide values follow.
    void TearDown() override
    {
        // Destroyed here and not left to the fixture's destructor, because by then the hook and
        // the environment would already be gone.
        F.reset();
        TForm1NWG::Kennwortablage = nullptr;
        // Reset here too, although the import test does so at its end: a failed ASSERT leaves a
        // test early, and the stopped clock would then reach the tests after it.
        AgenturUmgebung().Uhr = nullptr;
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }
    // Writes a single-coloured picture of w by h pixels into the temporary folder and returns its
    // path. Qt takes the picture format from the suffix of the name. A failed save is reported by
    // EXPECT, which does not stop, so the path comes back in that case too.
    std::string Bild(const char* name, int w, int h)
    {
        const std::string p = Basis.Datei(name);
        QImage b(w, h, QImage::Format_RGB32);
        b.fill(Qt::darkCyan);
        EXPECT_TRUE(b.save(QString::fromStdString(p)));
        return p;
    }
    // Reads one key straight from a file, past the form. The default "<fehlt>" keeps a key that is
    // absent apart from one that is there with an empty value; several tests rest on that
    // difference.
    std::string Wert(const std::string& datei, const char* sektion, const char* key, const char* def = "<fehlt>")
    {
        // The text is cut at 2047 characters and its closing zero. The longest value looked up
        // below is a description of 1200 characters, so it arrives whole.
        char buf[2048];
        GetPrivateProfileString(sektion, key, def, buf, sizeof buf, datei.c_str());
        return buf;
    }
    // Declared before F on purpose: members are destroyed in reverse order, so the form is gone
    // before its folder is.
    TTempOrdner Basis{"certprint_formular_nwg"};
    std::unique_ptr<TForm1NWG> F;
};

// --- the form

TEST_F(FormularNWG, TheFormHasItsSevenPagesMenusAndPresets)
{
    EXPECT_EQ(F->GetCaption(), TForm1NWG::Titel);
    // ASSERT and not EXPECT, since the loop below asks for the pages 0 to 6 by index.
    ASSERT_EQ(F->PageControl1->GetPageCount(), 7);
    // The texts are Windows-1252 bytes. A literal is split where the letter after a hex escape is
    // itself a hex digit: "\xFCftung" in one piece would read the f as part of the number.
    const char* titel[] = {"Allgemeine Angaben",
                           "Angaben zum Aussteller",
                           "Angaben zum Geb\xE4ude",
                           "Energiebedarf",
                           "Erneuerbare Energien/L\xFC"
                           "ftung",
                           "Energieverbrauch",
                           "Modernisierungsempfehlungen"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(F->PageControl1->GetPage(i)->GetCaption(), titel[i]);
    // The captions keep their typos.
    EXPECT_EQ(F->cbZusaetzlicheInformationen->GetCaption(),
              "zus\xE4tzliche Informationen zur energetischen Qualtit\xE4t beigef\xFCgt");
    EXPECT_EQ(F->cbUnterschrift->GetCaption(), "Ausgabe der Unterschift-Datei");
    // A demand certificate: its two pages show, the consumption page does not.
    EXPECT_TRUE(An(F->cbBedarf));
    // The demand and the consumption box are independent check boxes, so the second one needs its
    // own test.
    EXPECT_FALSE(An(F->cbVerbrauch));
    EXPECT_TRUE(F->TabBedarf->GetTabVisible());
    EXPECT_TRUE(F->TabEneuerbar->GetTabVisible());
    EXPECT_FALSE(F->TabVerbrauch->GetTabVisible());
    // The preset carrier fills the rows 1 to 3, as many as the consumption page prints before the
    // annex is needed; row 4 must be empty, which shows where the preset ends.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(F->GridVerbrauch1->GetCell(0, r), "Heiz\xF6l EL");
    EXPECT_EQ(F->GridVerbrauch1->GetCell(0, 4), "");
    // Grid sizes: the heading row and the data rows.
    const std::pair<TEingabeGrid*, std::pair<int, int>> groessen[] = {
        {F->GridZonen, {4, 18}},      {F->GridSonderZonen, {1, 5}},
        {F->GridEndenergie, {7, 4}},  {F->GridVerteilungEnergiebedarf, {7, 4}},
        {F->GridVerbrauch1, {9, 26}}, {F->GridVerbrauch2, {3, 17}},
        {F->GridModTipps, {3, 33}},   {F->GridModVergleich, {6, 5}}};
    // The pairs give columns first, then rows with the heading row counted: {4, 18} for the zones
    // is row 0 and 17 zones, {9, 26} for the consumption is row 0 and the rows 1 to 25, of which
    // 24 are stored.
    for (const auto& [g, cr] : groessen) {
        EXPECT_EQ(g->GetColCount(), cr.first);
        EXPECT_EQ(g->GetRowCount(), cr.second);
    }
    // Column 0 of the zones holds the row's own number, so the last row reads "17".
    EXPECT_EQ(F->GridZonen->GetCell(0, 17), "17");
    EXPECT_EQ(F->GridVerteilungEnergiebedarf->GetCell(0, 3), "Prim\xE4renergie");
    // The totals column is grey and not edited; the comparison's row 1 neither in 1, 3 and 5.
    TColor farbe;
    // farbe has no value until the call succeeds, hence the ASSERT before it is compared.
    ASSERT_TRUE(F->GridEndenergie->GetCellColor(6, 2, farbe));
    EXPECT_EQ(farbe, clBtnFace);
    // Bearbeiten is the path of a user's edit and answers false when the cell refuses it. SetCell
    // writes past such rules, which is why other tests can still put a text into a totals cell.
    EXPECT_FALSE(F->GridEndenergie->Bearbeiten(6, 2, "1"));
    EXPECT_FALSE(F->GridVerbrauch1->Bearbeiten(8, 2, "1"));
    // Column 7 stands directly beside the totals column 8 of the consumption grid: the grey begins
    // at the total and not one column early.
    ASSERT_TRUE(F->GridVerbrauch1->GetCellColor(7, 24, farbe));
    EXPECT_EQ(farbe, clWindow);
    for (int c : {1, 3, 5}) EXPECT_FALSE(F->GridModVergleich->Bearbeiten(c, 1, "1"));
    // Row 1 takes the numbers of the recommendations a variant is made of, so a list such as "1,
    // 2" has to pass as free text.
    EXPECT_TRUE(F->GridModVergleich->Bearbeiten(2, 1, "1, 2"));
    // Editors: the carriers with free text, positive numbers for the zones' area and share.
    struct
    {
        TEingabeGrid* grid;
        int col;
        TEditorArt art;
    } const editoren[] = {{F->GridEndenergie, 0, edComboEdit},  {F->GridVerbrauch1, 0, edComboEdit},
                          {F->GridZonen, 2, edPositiveNumeric}, {F->GridZonen, 3, edPositiveNumeric},
                          {F->GridZonen, 1, edNormal},          {F->GridVerbrauch1, 1, edNormal}};
    for (const auto& e : editoren) {
        // Set to edNormal before each question, so that an answer from the row before cannot stand
        // in for one that was not given.
        TEditorArt art = edNormal;
        ASSERT_TRUE(e.grid->EditorFuer(e.col, 2, art));
        EXPECT_EQ(art, e.art) << e.col;
    }
    TEditorArt liste = edNormal;
    // Asked in row 25, the last row of the grid and one that is not stored, so the carriers are
    // offered there as well. The list is looked at after this question has been put for the
    // carrier column.
    ASSERT_TRUE(F->GridVerbrauch1->EditorFuer(0, 25, liste));
    ASSERT_EQ(F->GridVerbrauch1->ComboListe.size(), 11u);
    EXPECT_EQ(F->GridVerbrauch1->ComboListe.front(), "Heiz\xF6l EL");
    EXPECT_EQ(F->GridVerbrauch1->ComboListe.back(), "Nahw\xE4rme");
    EXPECT_TRUE(F->GridEndenergie->Bearbeiten(0, 2, "Biogas"));
    // The counterpart of edPositiveNumeric above: the editor kind is not just a display matter, a
    // negative number is refused by the edit path too.
    EXPECT_FALSE(F->GridZonen->Bearbeiten(2, 1, "-5"));
    // The derived values are not typed into; all three pictures take dropped files.
    EXPECT_TRUE(F->FileDropGebaeudeFoto->EnableDrop());
    EXPECT_TRUE(F->FileDropAusstellerLogo->EnableDrop());
    EXPECT_TRUE(F->FileDropUnterschrift->EnableDrop());
    // The menus, the table commands off, the held values of the set-up.
    for (UINT id : {CM_MENUEDATEINEU, CM_MENUEARCHIVOEFFNEN, CM_MENUESPEICHERNUNTER, CM_VERSIONPRUEFEN, CM_MENUEINFO})
        ASSERT_NE(F->FindMenuItem(id), nullptr) << id;
    // The menu text comes from Qt as UTF-8, so the Windows-1252 literal is converted before the
    // comparison. The & marks the shortcut letter and belongs to the text.
    EXPECT_EQ(F->FindMenuItem(CM_MENUEARCHIVOEFFNEN)->text().toStdString(), Utf8("Datei \xF6&ffnen ..."));
    EXPECT_TRUE(F->FindMenuItem(CM_MENUESPEICHERNUNTER)->isVisible());
    // No grid has been entered yet, so there is no row the command could work on.
    // TheTableCommandsFollowTheFocus shows it being switched on and off.
    EXPECT_FALSE(F->FindMenuItem(CM_MENUTABZEILELOESCHEN)->isEnabled());
    // No online help address is built in, so its entry is off rather than doing nothing.
    ASSERT_NE(F->FindMenuItem(CM_MENUEONLINEHELP), nullptr);
    EXPECT_FALSE(F->FindMenuItem(CM_MENUEONLINEHELP)->isEnabled());
    // Without a certificate number the archive path is the folder plus the bare extension. That
    // path marks a form that has no name yet, and the save tests check that no archive is ever
    // written under it.
    EXPECT_EQ(F->AktuelleArchivdatei, Basis.Ordnername + "hitzewacht/certprint/Archiv_NWG/.lumo");
    EXPECT_EQ(F->Einstellungsdatei, Basis.Ordnername + "hitzewacht/certprint/vexa.ini");
    EXPECT_EQ(F->InterfaceRelease, "2.0.4");
    EXPECT_EQ(F->Mailbetreff, "NWG-Druckapplikation: lumo-Dateien");
    // The mailing takes this form's folders, list file and subject, and forgets the form with it.
    F->VersandEinrichten();
    // A reference to the shared record and not a copy, so it shows what VersandEinrichten has just
    // entered.
    const TVexaCommons::TVersandOrte& o = VexaCommons().Versand;
    EXPECT_EQ(o.Archivordner, F->Archivordner);
    EXPECT_EQ(o.Listendatei, Basis.Ordnername + "hitzewacht/certprint/lumolist_NWG.ini");
    EXPECT_EQ(o.Betreff, "NWG-Druckapplikation: lumo-Dateien");
    // The addresses are compared, not the texts: the mailing points at the form's own member and
    // so follows each later change of the current archive. It must not be used once the form is
    // gone.
    EXPECT_EQ(o.AktuelleArchivdatei, &F->AktuelleArchivdatei);
    // The share of the band at which the reference value stands. It sets the length of the scale:
    // a reference of 100 gives 100 / 0.33 = 303.03 at the right end. The two distances after it
    // are the gaps in millimetres between the labels.
    EXPECT_EQ(F->Bezugsplatzierung, 0.33);
    EXPECT_EQ(F->Beschriftungsabstand, 5.0);
    EXPECT_EQ(F->Endbeschriftungsabstand, 2.0);
    EXPECT_EQ(F->BereitText, "Bereit");
    // The start's factory makes this form for a non-residential certificate.
    EXPECT_NE(dynamic_cast<TForm1NWG*>(FormularFabrik()(true).get()), nullptr);
}

// Fills something into the pages, takes a picture of each of the seven and then lets the screen
// check go over the whole window. The pictures are for the eye; the findings at the end decide.
TEST_F(FormularNWG, TheSevenPagesRendered)
{
    // The consumption page is hidden in a new form and has to be shown before it can be made the
    // active page. The box only holds the state; the rule that shows the page runs in the click
    // handler called next.
    F->cbVerbrauch->Check();
    F->cbVerbrauchClick();
    F->Objekt_Strasse->SetCaption("Am Markt 7");
    F->Objekt_PLZ->SetCaption("12345");
    F->Objekt_Ort->SetCaption("Musterstadt");
    F->Objekt_AdresseExit();
    // The three pictures have the shapes 4:3, 3:1 and 1:2, so the picture controls have to take
    // both a wide and a tall one.
    F->FileDropGebaeudeFoto->Drop(TDropInfo({Bild("haus.png", 640, 480)}, TPoint(1, 1), true));
    F->FileDropAusstellerLogo->Drop(TDropInfo({Bild("logo.png", 300, 100)}, TPoint(1, 1), true));
    F->FileDropUnterschrift->Drop(TDropInfo({Bild("unterschrift.png", 200, 400)}, TPoint(1, 1), true));
    F->GridZonen->SetCell(1, 1, "B\xFCro");
    F->GridZonen->SetCell(2, 1, "1200");
    F->GridZonen->SetCell(3, 1, "80");
    F->GridEndenergie->SetCell(0, 1, "Erdgas H");
    // Column c gets 10 * c for the final energy and 20 * c for the primary energy, which makes the
    // totals 150,0 and 300,0.
    for (int c = 1; c <= 5; ++c) {
        F->GridEndenergie->SetCell(c, 1, std::to_string(10 * c).c_str());
        F->GridVerteilungEnergiebedarf->SetCell(c, 3, std::to_string(20 * c).c_str());
    }
    F->GridVerbrauch1->SetCell(1, 1, "01.01.2008");
    F->GridVerbrauch1->SetCell(6, 1, "95,5");
    F->GridVerbrauch1->SetCell(7, 1, "12");
    F->qP_Neubau->SetCaption("250");
    F->qP_NeubauChange();
    // The cells above were written by SetCell and not through the edit path, so the totals are
    // brought up to date in one go.
    F->AlleSummenBerechnen();
    F->GridModTipps->SetCell(1, 1,
                             "Au\xDF"
                             "enwand");
    F->GridModTipps->SetCell(2, 1, "W\xE4rmed\xE4mmung 14 cm");
    // Shown before the pictures are taken, so that the window has its real size and its controls
    // are laid out.
    F->Zeigen();
    for (int i = 0; i < F->PageControl1->GetPageCount(); ++i) {
        // Answers false when the page cannot be made active. The ASSERT keeps the loop from saving
        // the picture of one page under the number of another.
        ASSERT_TRUE(F->PageControl1->SetActivePage(F->PageControl1->GetPage(i)));
        // A page just made active is laid out and painted through the event queue, so the queue is
        // emptied before the picture.
        ProcessPendingEvents();
        EXPECT_TRUE(RenderToPng(*F, certprint_test::Bilddatei("certprint_nwg_seite" + std::to_string(i + 1) + ".png")));
    }
    // Every page with its items: each text whole in its control, each control inside its frame.
    std::string befunde;
    // The findings are collected into one text, so a failure lists them together and not just the
    // first.
    for (const std::string& b : bildschirm::Pruefen(*F->GetWidget(), "Nichtwohngebaeude")) befunde += "\n  " + b;
    EXPECT_EQ(befunde, "");
}

// --- totals, derived values and the annex test

TEST_F(FormularNWG, TotalsFollowEveryChangedRow)
{
    // The cases run on one form and leave their values behind. That is intended: a recomputation
    // for one row has to leave the totals of the rows before it right.
    struct
    {
        const char* fall;
        TEingabeGrid* grid;
        int zeile;
        // The cells are entered in this order, and the last one is the one given to the edit path,
        // so it decides which column's change is tried.
        std::vector<std::pair<int, std::string>> zellen; // column, text
        int summenspalte;
        std::string summe;
    } const faelle[] = {
        {"primary energy: empty, a decimal comma, a text and 0",
         F->GridVerteilungEnergiebedarf,
         3,
         {{1, "10"}, {2, ""}, {3, "2,5"}, {4, "x"}, {5, "0"}},
         6,
         "12,5"},
        {"a decimal point is no separator", F->GridVerteilungEnergiebedarf, 1, {{1, "12.5"}, {2, "1"}}, 6, "1,0"},
        {"nothing at all is 0,0", F->GridVerteilungEnergiebedarf, 2, {}, 6, "0,0"},
        {"final energy without a carrier",
         F->GridEndenergie,
         2,
         {{0, ""}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}},
         6,
         ""},
        {"final energy with its carrier",
         F->GridEndenergie,
         2,
         {{0, "Strommix"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}},
         6,
         "15,0"},
        {"consumption with empty figures", F->GridVerbrauch1, 4, {{6, ""}, {7, ""}}, 8, ""},
        {"consumption below 0", F->GridVerbrauch1, 4, {{6, "-5"}, {7, "3"}}, 8, ""},
        {"consumption of 0,1", F->GridVerbrauch1, 4, {{6, "0,1"}, {7, "0"}}, 8, "0,1"},
        {"the last stored row", F->GridVerbrauch1, 24, {{6, "1"}, {7, "2"}}, 8, "3,0"},
    };
    // Two paths have to give the same total: the edit of a single cell and the recomputation of
    // all grids. Each is tested against a stale text put into the total first.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Empties the row up to the column before the total. Fixed columns are left out, since
        // they hold headings or numbers and not input.
        for (int c = 0; c < f.grid->GetColCount() - 1; ++c)
            if (c >= f.grid->GetFixedCols()) f.grid->SetCell(c, f.zeile, "");
        // A text that no calculation yields. Without it, a case that expects an empty total would
        // pass on a total that was never touched.
        f.grid->SetCell(f.summenspalte, f.zeile, "alt");
        // The user's edit of the row's last cell recomputes it; so does the whole recomputation.
        for (const auto& [c, t] : f.zellen) f.grid->SetCell(c, f.zeile, t.c_str());
        // A case without cells has no last column, so column 1 is edited with the empty text it
        // already holds.
        const int letzte = f.zellen.empty() ? 1 : f.zellen.back().first;
        // Enters the cell's own text again, so the value does not change and the recomputation is
        // the only thing under test.
        ASSERT_TRUE(f.grid->Bearbeiten(letzte, f.zeile, f.grid->GetCell(letzte, f.zeile)));
        // Traced for the first case: 10, nothing, 2,5, "x" and 0 give 12,5, as a text that is no
        // number counts as 0. "12.5" is such a text too, so with 1 beside it the total is 1,0. The
        // consumption shows nothing when its sum is not above 0: -5 and 3 give -2, hence "".
        EXPECT_EQ(f.grid->GetCell(f.summenspalte, f.zeile), f.summe);
        f.grid->SetCell(f.summenspalte, f.zeile, "alt");
        F->AlleSummenBerechnen();
        EXPECT_EQ(f.grid->GetCell(f.summenspalte, f.zeile), f.summe);
    }
    // qP_Ist mirrors the total of row 3, the primary energy. The later cases changed the rows 1
    // and 2 and other grids and have left it alone.
    EXPECT_EQ(F->qP_Ist->GetCaption(), "12,5");
    // Row 25 of the consumption is not stored and not summed by the recomputation.
    F->GridVerbrauch1->SetCell(6, 25, "1");
    // The stale text doubles as the proof: it must still be there afterwards.
    F->GridVerbrauch1->SetCell(8, 25, "alt");
    F->AlleSummenBerechnen();
    EXPECT_EQ(F->GridVerbrauch1->GetCell(8, 25), "alt");

    // qP_Altbau is 1.4 times qP_Neubau in the program's own number text.
    struct
    {
        const char* neubau;
        const char* altbau;
    } const werte[] = {{"250", "350"}, {"100", "140"}, {"123,4", "172,76"}, {"abc", ""}, {"", ""}, {"12.5", ""}};
    // 123,4 * 1.4 = 172,76 shows that the decimals are kept as they come, while 350 gets no ",0"
    // as the grid totals do. An input that is no number empties the field, so no old value stays
    // beside a new input.
    for (const auto& w : werte) {
        F->qP_Altbau->SetCaption("alt");
        F->qP_Neubau->SetCaption(w.neubau);
        F->qP_NeubauChange();
        EXPECT_EQ(F->qP_Altbau->GetCaption(), w.altbau) << w.neubau;
    }
    // Typed into the edit, the change handler runs by itself.
    F->qP_Neubau->SetCaption("10");
    // The change notice may wait in the event queue, so the queue is worked off before the result
    // is read.
    ProcessPendingEvents();
    EXPECT_EQ(F->qP_Altbau->GetCaption(), "14");
}

// Tries the limits from both sides: six zones fit for the demand, three rows of heat and three of
// electricity for the consumption. Each limit counts only while its own basis is checked, so nine
// zones need no annex for a consumption certificate and nine rows none for a demand certificate.
TEST_F(FormularNWG, TheAnnexPageIsNeededForMoreZonesOrRows)
{
    struct
    {
        bool bedarf, verbrauch;
        int v1, v2, zonen;
        bool anlage;
    } const faelle[] = {{true, false, 9, 9, 6, false}, {true, false, 0, 0, 7, true}, {false, true, 3, 3, 9, false},
                        {false, true, 4, 0, 0, true},  {false, true, 0, 4, 0, true}, {true, true, 3, 3, 6, false},
                        {true, true, 4, 0, 6, true}};
    for (const auto& f : faelle) {
        // Both boxes are set directly and their click handlers are not called, so the rule that
        // keeps one basis checked does not come into it.
        F->cbBedarf->SetCheck(f.bedarf ? BF_CHECKED : BF_UNCHECKED);
        F->cbVerbrauch->SetCheck(f.verbrauch ? BF_CHECKED : BF_UNCHECKED);
        EXPECT_EQ(F->AnlageErforderlich(f.v1, f.v2, f.zonen), f.anlage)
            << f.bedarf << f.verbrauch << " " << f.v1 << " " << f.v2 << " " << f.zonen;
    }
}

// --- field rules

TEST_F(FormularNWG, TheBasisBoxesShowTheirPagesAndOneStaysOn)
{
    // Consumption only: its page shows, the demand pages go, the zones are grey and disabled.
    F->cbVerbrauch->Check();
    F->cbVerbrauchClick();
    // Consumption is already on at this point, so taking the demand away still leaves a basis. The
    // rule for the last box is tried on its own further down.
    F->cbBedarf->Uncheck();
    F->cbBedarfClick();
    EXPECT_TRUE(F->TabVerbrauch->GetTabVisible());
    EXPECT_FALSE(F->TabBedarf->GetTabVisible());
    EXPECT_FALSE(F->TabEneuerbar->GetTabVisible());
    EXPECT_FALSE(F->GridZonen->IsWindowEnabled());
    EXPECT_FALSE(F->ZonenAuswahlSichtbar);
    TColor farbe;
    // The lower right cell of the grid is asked, so the grey is known to reach the last zone and
    // not just the first.
    ASSERT_TRUE(F->GridZonen->GetCellColor(3, 17, farbe));
    EXPECT_EQ(farbe, clBtnFace);
    // Unchecking the last basis checks the other one.
    F->cbVerbrauch->Uncheck();
    // The demand is off, so this would leave no basis at all. The handler then checks the demand
    // box and shows its pages, just as if the user had chosen it.
    F->cbVerbrauchClick();
    EXPECT_TRUE(An(F->cbBedarf));
    EXPECT_TRUE(F->TabBedarf->GetTabVisible());
    EXPECT_FALSE(F->TabVerbrauch->GetTabVisible());
    EXPECT_TRUE(F->GridZonen->IsWindowEnabled());
    EXPECT_TRUE(F->ZonenAuswahlSichtbar);
    EXPECT_EQ(F->ZonenAuswahlfarbe, TColor(182, 202, 234));
    // The first input cell is white again: the grey of the disabled grid does not stay behind.
    ASSERT_TRUE(F->GridZonen->GetCellColor(1, 1, farbe));
    EXPECT_EQ(farbe, clWindow);
    F->cbBedarf->Uncheck();
    // The same rule from the other side. Consumption went off a few lines above, so it is the one
    // that comes back.
    F->cbBedarfClick();
    EXPECT_TRUE(An(F->cbVerbrauch));
    EXPECT_TRUE(F->TabVerbrauch->GetTabVisible());
    EXPECT_FALSE(F->TabBedarf->GetTabVisible());
    // A click on the box itself runs its rule.
    F->cbBedarf->Check();
    // Steuerung takes a control's id and the notice it sends, as the window would pass it on. The
    // notice does not change the box itself, so the check is set before.
    F->Steuerung(F->cbBedarf->GetId(), BN_CLICKED);
    EXPECT_TRUE(F->TabBedarf->GetTabVisible());
}

TEST_F(FormularNWG, FieldRulesOfCollectionPicturesOtherUseAndCaption)
{
    // Who collected the data: one of the two stays checked, both may be.
    F->cbEigentuemer->Uncheck();
    // With both boxes off, the handler of the box just unchecked sets the other one. That is why
    // the first half ends with cbEigentuemer checked and the second, run through the other
    // handler, with cbAussteller.
    F->cbAussteller->Uncheck();
    F->cbAusstellerClick();
    EXPECT_TRUE(An(F->cbEigentuemer));
    F->cbEigentuemer->Uncheck();
    F->cbEigentuemerClick();
    EXPECT_TRUE(An(F->cbAussteller));
    // Checking the second box must not take the first away: the rule sets a lower bound of one,
    // not an either-or.
    F->cbEigentuemer->Check();
    F->cbEigentuemerClick();
    EXPECT_TRUE(An(F->cbEigentuemer) && An(F->cbAussteller));

    // A picture dropped on the logo's panel is the logo; removing it unchecks its output.
    const std::string logo = Bild("logo.png", 200, 100);
    // The drop goes to the panel's own handler, which has to pick the right picture among three.
    // That the building photo stays empty shows it did not land elsewhere.
    F->FileDropAusstellerLogo->Drop(TDropInfo({logo}, TPoint(1, 1), true));
    EXPECT_TRUE(F->ImageAusstellerLogo->HasPicture());
    EXPECT_EQ(F->AusstellerLogoPfad, logo);
    EXPECT_FALSE(F->ImageGebaeudeFoto->HasPicture());
    F->Aussteller_AusgabeART->Check();
    // Removing clears three things together: the picture, its path, which is what the archive
    // stores, and the box that sends the logo to the output.
    F->btnEntfernenAusstellerLogoClick();
    EXPECT_FALSE(F->ImageAusstellerLogo->HasPicture());
    EXPECT_EQ(F->AusstellerLogoPfad, "");
    EXPECT_FALSE(An(F->Aussteller_AusgabeART));
    // The signature the same way, by double click; a bad file keeps the picture and takes the path.
    TModalHandler boxen;
    // TModalHandler answers in place of the user. The answers are queued before the call that
    // opens the dialog, because a modal dialog does not return until it is answered; what was
    // shown is recorded in order.
    boxen.FileName(Bild("unterschrift.png", 300, 60));
    F->GraphikLaden(F->ImageUnterschrift);
    EXPECT_TRUE(F->ImageUnterschrift->HasPicture());
    const std::string kaputt = Basis.Datei("kaputt.jpg");
    // The suffix says picture and the content does not, so the loading fails although the file
    // exists and can be opened.
    Schreiben(kaputt, "kein Bild");
    boxen.MessageBoxAnswer(IDOK);
    F->FileDropUnterschrift->Drop(TDropInfo({kaputt}, TPoint(1, 1), true));
    // Shown() counts over the life of the handler, so the file dialog of the signature is still
    // entry 0 and the message is entry 1. The ASSERT guards the index below.
    ASSERT_EQ(boxen.Shown().size(), 2u); // the file dialog, then the message
    EXPECT_EQ(boxen.Shown()[1].Text, "Fehler beim Laden der Graphik-Datei.");
    EXPECT_TRUE(F->ImageUnterschrift->HasPicture());
    EXPECT_EQ(F->AusstellerUnterschriftPfad, kaputt);
    F->cbUnterschrift->Check();
    F->btnEntfernenUnterschriftClick();
    EXPECT_FALSE(An(F->cbUnterschrift));
    EXPECT_EQ(F->AusstellerUnterschriftPfad, "");

    // The other use of electricity: its text is enabled with the box and keeps its text.
    F->StromverbrauchSonstigesText->SetCaption("Aufzug");
    F->StromverbrauchHatSonstiges->Uncheck();
    F->StromverbrauchHatSonstigesClick();
    EXPECT_FALSE(F->StromverbrauchSonstigesText->IsWindowEnabled());
    F->StromverbrauchHatSonstiges->Check();
    F->StromverbrauchHatSonstigesClick();
    EXPECT_TRUE(F->StromverbrauchSonstigesText->IsWindowEnabled());
    EXPECT_EQ(F->StromverbrauchSonstigesText->GetCaption(), "Aufzug");

    // The caption follows the street at once, through the edits' change.
    F->Objekt_PLZ->SetCaption("12345");
    F->Objekt_Ort->SetCaption("Ort");
    ProcessPendingEvents();
    EXPECT_EQ(F->GetCaption(), TForm1NWG::Titel);
    F->Objekt_Strasse->SetCaption("Weg 1");
    ProcessPendingEvents();
    EXPECT_EQ(F->GetCaption(), std::string(TForm1NWG::Titel) + " [Objekt: Weg 1, 12345 Ort]");
    F->Objekt_Strasse->SetCaption("");
    ProcessPendingEvents();
    EXPECT_EQ(F->GetCaption(), TForm1NWG::Titel);

    // A field marked by the check gets its colour back once it is entered.
    F->FeldMarkieren(F->Hauptnutzung);
    EXPECT_EQ(F->Hauptnutzung->GetWidget()->palette().color(QPalette::Base), QColor(255, 255, 0));
    F->Steuerung(F->Hauptnutzung->GetId(), EN_SETFOCUS);
    EXPECT_EQ(F->Hauptnutzung->GetWidget()->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_TRUE(F->Markiert.empty());
}

TEST_F(FormularNWG, TheTableCommandsFollowTheFocus)
{
    // A shared record that outlives the form, so each grid entered here is also left again:
    // TabelleAktiv would otherwise stay on for the next test.
    TVexaCommons& v = VexaCommons();
    // Row r gets the first of January of 2000 + r, so each text names the row it came from and a
    // shift can be read off directly.
    for (int r = 1; r <= 15; ++r) F->GridVerbrauch2->SetCell(0, r, ("01.01." + std::to_string(2000 + r)).c_str());
    F->GridVerbrauch2->Betreten();
    EXPECT_TRUE(v.TabelleAktiv);
    EXPECT_TRUE(v.TabelleZeilenNachruecken);
    EXPECT_TRUE(F->FindMenuItem(CM_MENUTABZEILELOESCHEN)->isEnabled());
    // The command works on the selected row, so row 2 is chosen before it is sent.
    ASSERT_TRUE(F->GridVerbrauch2->SelectCell(0, 2));
    F->MenueSymbolleiste(CM_MENUTABZEILELOESCHEN);
    // Row 3 has moved up into row 2. Row 16, the last of the grid, was empty before and takes no
    // copy of its neighbour.
    EXPECT_EQ(F->GridVerbrauch2->GetCell(0, 2), "01.01.2003");
    EXPECT_EQ(F->GridVerbrauch2->GetCell(0, 16), "");
    F->GridVerbrauch2->Verlassen();
    EXPECT_FALSE(v.TabelleAktiv);
    EXPECT_FALSE(F->FindMenuItem(CM_MENUTABZEILELOESCHEN)->isEnabled());
    // The demand grids only empty a row; their totals column is not selected.
    F->GridEndenergie->Betreten();
    // In the consumption grids a deleted row is closed up. In the demand grids a row has a meaning
    // of its own, such as the primary energy in row 3, so moving rows up would put figures under
    // the wrong heading.
    EXPECT_FALSE(v.TabelleZeilenNachruecken);
    ASSERT_TRUE(F->GridEndenergie->SelectCell(1, 1));
    // The refused selection leaves the record at the cell chosen before, column 1 of row 1, so a
    // table command would still work on a cell that can be edited.
    F->GridEndenergie->SelectCell(6, 2);
    EXPECT_EQ(v.TabelleZeile, 1);
    EXPECT_EQ(v.TabelleSpalte, 1);
    F->GridEndenergie->Verlassen();
}

// --- hints

TEST_F(FormularNWG, EveryInfoLabelShowsItsHintAndFieldsWithoutOneHaveNone)
{
    // Qt keeps the hint as Unicode. Taking it back to Windows-1252 lets it be compared with the
    // byte literals used throughout.
    const auto hinweis = [](TWindow* w) { return Utf8ToCp1252(w->GetWidget()->toolTip().toStdString()); };
    // 39 labels, each visible with a text.
    EXPECT_EQ(F->Infos().size(), 39u);
    // isHidden asks for the label's own state. isVisible would be false here for each label, since
    // the window has not been shown.
    for (const auto& [name, info] : F->Infos()) {
        EXPECT_FALSE(info->GetWidget()->isHidden()) << name;
        EXPECT_FALSE(hinweis(info).empty()) << name;
    }
    EXPECT_EQ(hinweis(F->Info("infoPLZOrt")), "Geben Sie hier die Postleitzahl und den Ort des Geb\xE4udes an.");
    EXPECT_EQ(hinweis(F->Objekt_PLZ), "Geben Sie hier die Postleitzahl des Geb\xE4udes an.");
    EXPECT_EQ(hinweis(F->Objekt_Ort), "Geben Sie hier den Ort des Geb\xE4udes an.");
    // The label and its field are compared with each other, so a change of the text needs one line
    // here and cannot leave the two apart.
    EXPECT_EQ(hinweis(F->Info("InfoGueltigBis")), hinweis(F->GueltigBis));
    EXPECT_EQ(hinweis(F->GueltigBis),
              "Geben Sie hier das Datum ein, bis zu dem der Energieausweis g\xFCltig ist.\n\n"
              "In der EnEV ist festgelegt, dass ein Energieausweis 10 Jahre ab Ausstellungsdatum g\xFCltig ist.");
    // The hints are compared letter by letter in the spelling the form shows.
    EXPECT_EQ(hinweis(F->Feld("Baujahr_Klimaanlage")),
              "Geben Sie hier das Baujahr der Klimanlage an, falls vorhanden.\n"
              "Bei der Angabe mehrer\xE8r Jahre muss am Anfang eine 4-stellige Jaheszahl steht.");
    // Takes what stands after the last line break. For a hint without a break, rfind gives npos,
    // npos + 1 is 0, and the whole text would be compared.
    EXPECT_EQ(hinweis(F->GridZonen).substr(hinweis(F->GridZonen).rfind('\n') + 1),
              "Hierzu muss der Schalter \"weitere Zonen in Anlage\" aktiviert werden");
    EXPECT_EQ(hinweis(F->StromverbrauchSonstigesText),
              " Geben Sie hier ein, welche sonstigen Zwecke der Stromverbrauch enthalten ist.");
    // Groups share one text.
    for (const char* n : {"StromverbrauchHatBeleuchtung", "StromverbrauchHatLueftung", "StromverbrauchHatKuehlung",
                          "StromverbrauchHatHeizung", "StromverbrauchHatWW", "StromverbrauchHatSonstiges"})
        EXPECT_EQ(hinweis(F->Feld(n)), "Geben Sie hier an, wof\xFCr der erfasste Stromverbrauch verwendet wurde.") << n;
    for (const char* n :
         {"ErneuerbarHeizung", "ErneuerbarWW", "ErneuerbarBeleuchtung", "ErneuerbarKuehlung", "ErneuerbarLueftung"})
        EXPECT_EQ(hinweis(F->Feld(n)),
                  "Geben Sie hier an, f\xFCr welche Bereiche erneuerbare Energien eingesetzt werden.")
            << n;
    // These fields have no text of their own, and the test holds them to an empty hint, so a text
    // given by mistake from a neighbouring field is noticed.
    for (const char* n : {"cbAusstellerLogoTransp", "Aussteller_AusgabeART", "cbUnterschrift", "qP_Ist", "qP_Altbau"})
        EXPECT_EQ(hinweis(F->Feld(n)), "") << n;
}

// --- the archive file

// An exchange file opened shows the pages its two boxes of the basis ask for, whatever the
// form showed before.
TEST_F(FormularNWG, AnExchangeFileOpensWithThePagesItsBasisAsksFor)
{
    // The two texts are the values written to the file, the two flags the pages expected after
    // reading it.
    struct TFall { const char *Bedarf, *Verbrauch; bool BedarfSeite, VerbrauchSeite; };
    // One form reads the four files in a row. The last case repeats the first, but now the form
    // comes from a demand certificate, so the demand page has to go and the consumption page to
    // come back.
    for (const TFall& fall : {TFall{"0", "1", false, true}, {"1", "1", true, true}, {"1", "0", true, false},
                              {"0", "1", false, true}}) {
        const std::string datei = Basis.Datei("verbrauch.lumo");
        // As short as an exchange file can be here: type, release and the two boxes. The keys that
        // are absent do not stop the read.
        Schreiben(datei, "[Evaluierung]\r\nTyp_Applikation=NWG-Druck\r\nVersion_Interface=2.0.4\r\n"
                         "[Allgemeine_Angaben]\r\nNachEnergiebedarf=" + std::string(fall.Bedarf) +
                             "\r\nNachEnergieverbrauch=" + fall.Verbrauch + "\r\n");
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
        EXPECT_EQ(F->TabBedarf->GetTabVisible(), fall.BedarfSeite) << fall.Bedarf << fall.Verbrauch;
        EXPECT_EQ(F->TabVerbrauch->GetTabVisible(), fall.VerbrauchSeite) << fall.Bedarf << fall.Verbrauch;
    }
}

TEST_F(FormularNWG, TheArchiveRoundTripsAndTheCompareFindsStoredChangesOnly)
{
    const std::string datei = Basis.Datei("a.lumo");
    F->Objekt_Strasse->SetCaption("Am Markt 7");
    F->Objekt_PLZ->SetCaption("12345");
    F->Objekt_Ort->SetCaption("Musterstadt");
    // The box is set without its click handler, so the consumption page is still hidden. It is the
    // later read that has to show it.
    F->cbVerbrauch->Check();
    F->cbAushang->Check();
    F->rbModMoeglich->Check();
    // Row 15 of the electricity readings goes into the key that ends in _15: the row number is the
    // key's suffix.
    F->GridVerbrauch2->SetCell(2, 15, "4711");
    F->GridVerbrauch1->SetCell(6, 3, "80");
    // In the comparison, row and column are both part of the key: row 3 is the final energy and
    // column 3 the saving of variant 1, hence Vergleich_qE_Prozent_1.
    F->GridModVergleich->SetCell(3, 3, "12");
    F->GebaeudefotoPfad = "/bilder/haus.jpg";
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    EXPECT_EQ(Wert(datei, "Evaluierung", "Typ_Applikation"), "NWG-Druck");
    EXPECT_EQ(Wert(datei, "Evaluierung", "Version_Druckapplikation"), "3.1.1");
    EXPECT_EQ(Wert(datei, "Evaluierung", "Version_Interface"), "2.0.4");
    EXPECT_EQ(Wert(datei, "Energieverbrauch", "VerbrauchStrom_Menge_15"), "4711");
    EXPECT_EQ(Wert(datei, "Modernisierungsempfehlungen", "Vergleich_qE_Prozent_1"), "12");
    EXPECT_EQ(Wert(datei, "Modernisierungsempfehlungen", "Empfehlungen_moeglich"), "1");
    EXPECT_EQ(Wert(datei, "Energieverbrauch", "Verbrauch1_KennwertH_3"), "80");
    // The totals are not stored.
    EXPECT_EQ(Wert(datei, "Energieverbrauch", "Verbrauch1_KennwertGesamt_3"), "<fehlt>");
    EXPECT_EQ(Wert(datei, "Energiebedarf", "qP_Ist"), "<fehlt>");
    // The write enters the archive list and says so.
    TArchivliste liste;
    // Loaded from the list file and not asked of the form, so the entry is known to have reached
    // the disk.
    ASSERT_TRUE(ArchivlisteLaden(F->Listendatei, liste));
    // Entry 0 is not an archive, so one saved file gives a list of two and the archive stands at
    // index 1.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[1][0], "a.lumo");
    EXPECT_EQ(liste[1][1], "Am Markt 7, 12345 Musterstadt");

    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
    // Row 25 of the consumption and the totals are not stored: no difference.
    F->GridVerbrauch1->SetCell(3, 25, "1");
    // A total that does not match its row: the compare must not look at it, or a form would count
    // as changed without an input.
    F->GridEndenergie->SetCell(6, 1, "99");
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
    // A compare answers true for equal and false for a difference. Changing the value and changing
    // it back shows that it looks at the values and not at a flag set by the edit.
    F->GridVerbrauch2->SetCell(2, 15, "4712");
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmCompare));
    F->GridVerbrauch2->SetCell(2, 15, "4711");
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
    // A yes/no key without value is unreadable in a compare; a missing text key is an empty edit.
    ASSERT_TRUE(WritePrivateProfileString("Allgemeine_Angaben", "Objekt_Gebaeudeteil", nullptr, datei.c_str()));
    // A null value deletes the key from a profile file. A text key that is gone reads as empty,
    // and the form's field is empty too, so both sides agree.
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
    ASSERT_TRUE(WritePrivateProfileString("Allgemeine_Angaben", "Ausstellgrund_Aushang", nullptr, datei.c_str()));
    // For a yes/no key there is no such neutral value: absent is neither 0 nor 1, and the compare
    // reports a difference.
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmCompare));

    // Clear, then read: the form holds the file again.
    ASSERT_TRUE(F->ArchivLesenSchreiben("", rwmClear));
    // The caption follows the street, so it is also the sign that clearing has worked through the
    // edits.
    EXPECT_EQ(F->GetCaption(), TForm1NWG::Titel);
    EXPECT_EQ(F->GebaeudefotoPfad, "");
    EXPECT_EQ(F->InterfaceRelease, "");
    EXPECT_EQ(F->GridVerbrauch2->GetCell(2, 15), "");
    EXPECT_TRUE(F->rbModMoeglich->GetCheck() == BF_CHECKED); // radio buttons keep their state
    // Put back so that the read returns the box to checked and the compare at the end can find
    // both sides equal again.
    ASSERT_TRUE(WritePrivateProfileString("Allgemeine_Angaben", "Ausstellgrund_Aushang", "1", datei.c_str()));
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
    // A read makes the file the current archive, which is the one a later save goes to.
    EXPECT_EQ(F->AktuelleArchivdatei, datei);
    EXPECT_EQ(F->GridVerbrauch2->GetCell(2, 15), "4711");
    EXPECT_EQ(F->GebaeudefotoPfad, "/bilder/haus.jpg");
    EXPECT_EQ(F->InterfaceRelease, "2.0.4");
    EXPECT_TRUE(An(F->cbAushang));
    // Shown by the read itself: the box was set without its handler before the file was written.
    EXPECT_TRUE(F->TabVerbrauch->GetTabVisible());
    EXPECT_EQ(F->GetCaption(), std::string(TForm1NWG::Titel) + " [Objekt: Am Markt 7, 12345 Musterstadt]");
    // 80 for heating and nothing for warm water give 80,0. The column is absent from the file, so
    // this can only come from the recomputation after the read.
    EXPECT_EQ(F->GridVerbrauch1->GetCell(8, 3), "80,0"); // rebuilt
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
}

// The file read into the record alone holds, key by key, what the form holds once it has
// loaded the same file; a read that stops does so at the same key with the same message.
TEST_F(FormularNWG, TheRecordReadAloneHoldsWhatTheFormLoads)
{
    const std::string datei = Basis.Datei("satz.lumo"), wieder = Basis.Datei("wieder.lumo");
    // An umlaut shows that the record and the form read the file's bytes in the same code page.
    F->Objekt_Ort->SetCaption("M\xFCnster");
    F->cbVerbrauch->Check();
    F->cbAushang->Check();
    F->rbModMoeglich->Check();
    F->GridZonen->SetCell(2, 1, "800");
    F->GridVerbrauch2->SetCell(2, 15, "4711");
    F->GridModVergleich->SetCell(3, 3, "12");
    F->GebaeudefotoPfad = "/bilder/haus.jpg";
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    // Cleared, so that the values found after the read come from the file and are not left over
    // from the input above.
    F->ArchivLesenSchreiben("", rwmClear);
    // Reads without a form and comes before the form's own read, so nothing the form does can have
    // helped it.
    const TArchivsatz satz = ArchivsatzNWGLesen(datei);
    EXPECT_EQ(satz.Fehler, "");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead)) << F->LetzterLesefehler;
    ASSERT_TRUE(F->ArchivLesenSchreiben(wieder, rwmWrite));
    // The form is used as a passage: file to form to second file. If the records of both files are
    // equal, the form holds neither more nor less than the record.
    EXPECT_TRUE(ArchivsatzNWGLesen(wieder) == satz);
    // Wert gives a pointer that is null for an absent key, so it is tested before the first
    // dereference.
    ASSERT_NE(satz.Wert("Energieverbrauch", "VerbrauchStrom_Menge_15"), nullptr);
    EXPECT_EQ(*satz.Wert("Energieverbrauch", "VerbrauchStrom_Menge_15"), F->GridVerbrauch2->GetCell(2, 15));
    EXPECT_EQ(*satz.Wert("Allgemeine_Angaben", "Gebaeudefoto_Pfad"), F->GebaeudefotoPfad);
    EXPECT_EQ(*satz.Wert("Allgemeine_Angaben", "Ausstellgrund_Aushang"), "1");

    std::string text = Inhalt(datei);
    const size_t p = text.find("Ausstellgrund_Aushang=1");
    ASSERT_NE(p, std::string::npos);
    // 23 is the length of "Ausstellgrund_Aushang=1". The replacement has the same length, so the
    // rest of the file is untouched, and 2 lies just outside the permitted 0 and 1.
    Schreiben(datei, text.replace(p, 23, "Ausstellgrund_Aushang=2"));
    const TArchivsatz halb = ArchivsatzNWGLesen(datei);
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmRead));
    // Both readers have to tell the same story, since a file refused by one must not pass the
    // other.
    EXPECT_EQ(halb.Fehler, F->LetzterLesefehler);
    ASSERT_FALSE(halb.Eintraege().empty());
    // The key that stopped the read is the last entry, so it has been taken into the record
    // itself; what would follow it in the table is not there.
    EXPECT_EQ(halb.Eintraege().back().Schluessel, "Ausstellgrund_Aushang");
}

TEST_F(FormularNWG, AReadStopsAtABadYesNoValueAndTheRadioPartnersEndChecked)
{
    const std::string datei = Basis.Datei("b.lumo");
    // "ja" is the bad value. One key with a value stands on either side of it, and Sonderzone_1 at
    // the end, so the stop can be located from the form afterwards.
    Schreiben(datei, "[Evaluierung]\r\nSoftware=certdesk\r\n[Allgemeine_Angaben]\r\nObjekt_Ort=Ort\r\n"
                     "NachEnergieverbrauch=1\r\nAusstellgrund_Neubau=1\r\nAusstellgrund_Vermietung=ja\r\n"
                     "Datenerhebung_Eigentuemer=1\r\nSonderzone_1=Labor\r\n");
    // Values that the file does not hold. Whether each is gone or still there afterwards tells if
    // its key was reached.
    F->Hauptnutzung->SetCaption("vorher");
    F->cbAushang->Check();
    F->GridSonderZonen->SetCell(0, 1, "vorher");
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmRead));
    EXPECT_EQ(F->LetzterLesefehler,
              "Falscher Wert f\xFCr <Ausstellgrund_Vermietung> : Wert muss zwischen 0 und 1 sein.");
    // Rows 3 to 24 hold the file's values, the rest is unchanged.
    EXPECT_EQ(F->SoftwareText, "certdesk");
    EXPECT_EQ(F->Objekt_Ort->GetCaption(), "Ort");
    // The read follows the key table and not the file. Hauptnutzung is absent from the file but
    // comes before the stop, so it has been emptied.
    EXPECT_EQ(F->Hauptnutzung->GetCaption(), "");
    EXPECT_TRUE(An(F->cbNeubau));
    // Comes after the stop and keeps its check. In the same way Datenerhebung_Eigentuemer=1 is in
    // the file but was not reached, so that box stays off.
    EXPECT_TRUE(An(F->cbAushang));
    EXPECT_FALSE(An(F->cbEigentuemer));
    EXPECT_EQ(F->GridSonderZonen->GetCell(0, 1), "vorher");

    // The two radio keys: "0", "1" and missing.
    struct
    {
        const char* wert; // nullptr: no key
        bool enthalten;
    } const faelle[] = {{"0", false}, {"1", true}, {nullptr, false}};
    // An absent key has to act like "0": the partner button is the one checked, so a pair is not
    // left with neither of the two chosen.
    for (const auto& f : faelle) {
        std::string text = "[Energieverbrauch]\r\n";
        if (f.wert) text += std::string("Warmwasser_enthalten=") + f.wert + "\r\n";
        text += "[Modernisierungsempfehlungen]\r\n";
        if (f.wert) text += std::string("Empfehlungen_moeglich=") + f.wert + "\r\n";
        Schreiben(datei, text);
        // Radio buttons keep their state even through a clear, so all four are switched off by
        // hand. What is checked afterwards comes from the read alone.
        F->rbEVWWenthalten->Uncheck();
        F->rbEVWWnichtEnthalten->Uncheck();
        F->rbModMoeglich->Uncheck();
        F->rbModNichtMoeglich->Uncheck();
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
        EXPECT_EQ(F->rbEVWWenthalten->GetCheck() == BF_CHECKED, f.enthalten) << (f.wert ? f.wert : "-");
        EXPECT_EQ(F->rbEVWWnichtEnthalten->GetCheck() == BF_CHECKED, !f.enthalten);
        EXPECT_EQ(F->rbModMoeglich->GetCheck() == BF_CHECKED, f.enthalten);
        EXPECT_EQ(F->rbModNichtMoeglich->GetCheck() == BF_CHECKED, !f.enthalten);
    }
}

TEST_F(FormularNWG, ANewFileFromAnEmptyFormHoldsEveryKey)
{
    const std::string datei = Basis.Datei("neu.lumo");
    // The presets go as well, so the file shows what a write makes of empty fields and not of the
    // values of the set-up.
    ASSERT_TRUE(F->ArchivLesenSchreiben("", rwmClear));
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    // Every key of the table, in its sections, in file order.
    size_t schluessel = 0;
    for (const TNWGSchluessel& s : NWGSchluesseltabelle()) {
        // A grid column is one entry in the table and stands for a key per row: rows 1 to 24 make
        // 24 - 1 + 1 = 24 keys. The other kinds stand for one.
        const int zeilen = s.Art == TNWGSchluessel::GridSpalte ? s.LetzteZeile - s.ErsteZeile + 1 : 1;
        schluessel += zeilen;
        // Of a column only the last row's key is looked up. It is the one that would be absent if
        // the rows ended too early.
        const std::string key = s.Art == TNWGSchluessel::GridSpalte
                                    ? std::string(s.Schluessel) + "_" + std::to_string(s.LetzteZeile)
                                    : s.Schluessel;
        const std::string wert = Wert(datei, s.Sektion, key.c_str());
        // Boxes and radio buttons have no empty state in a file, so an unchecked one is written as
        // 0. The entries with Nr up to 3 are left out of the test for empty: the type and the
        // releases, which a write fills in itself, are among them.
        if (s.Art == TNWGSchluessel::JaNein || s.Art == TNWGSchluessel::Radio)
            EXPECT_TRUE(wert == "0" || wert == "1") << key << "=" << wert;
        else if (s.Nr > 3) EXPECT_EQ(wert, "") << key;
    }
    // 469 keys in all, split up by blocks of the table. A key added to the table or a changed row
    // range shows up here, so the sum has to be taken along with the table.
    EXPECT_EQ(schluessel, 4u + 31u + 55u + 15u + 33u + 12u + 237u + 1u + 64u + 17u);
    // Clearing has taken both bases away, and the write stores them as they are; the rule that
    // keeps one checked belongs to the clicks.
    EXPECT_EQ(Wert(datei, "Allgemeine_Angaben", "NachEnergieverbrauch"), "0");
    EXPECT_EQ(Wert(datei, "Allgemeine_Angaben", "Ausstellgrund_Aushang"), "0");
    EXPECT_EQ(Wert(datei, "Energieverbrauch", "Warmwasser_enthalten"), "0");
    EXPECT_EQ(Wert(datei, "Evaluierung", "Version_Interface"), "2.0.4");
    const std::string text = Inhalt(datei);
    size_t vorher = 0;
    for (const char* sektion : {"[Evaluierung]", "[Allgemeine_Angaben]", "[Energiebedarf]", "[Energieverbrauch]",
                                "[Modernisierungsempfehlungen]"}) {
        const size_t p = text.find(sektion);
        ASSERT_NE(p, std::string::npos) << sektion;
        // Each section has to begin after the one before it. Starting from 0 the first comparison
        // holds wherever that section stands.
        EXPECT_GE(p, vorher) << sektion;
        vorher = p;
    }
    // The names of the zones 1 to 17 come before the first area: a grid is written column by
    // column and not row by row.
    EXPECT_LT(text.find("Gebaeudezone_17="), text.find("GebaeudezoneFlaeche_1="));
}

TEST_F(FormularNWG, AnExchangeFileWithOtherCasedKeysAndForeignKeysThatStay)
{
    const std::string datei = Basis.Datei("export.lumo");
    // GebaeudeFoto_Pfad and Verbrauchstrom_Menge_1 differ from the form's own keys in their
    // capitals. Key names in a profile file are compared without regard to case, so both have to
    // be found. Objekt_Typ is a key the form does not know.
    Schreiben(datei, "[Evaluierung]\r\nTyp_Applikation=NWG-Druck\r\nVersion_Interface=2.0.3\r\n"
                     "Software=\"KALORIUM EnEV X\"\r\n"
                     "[Allgemeine_Angaben]\r\nObjekt_Typ=B\xFCrogeb\xE4ude\r\nGebaeudeFoto_Pfad=C:\\Bilder\\a.jpg\r\n"
                     "NachEnergiebedarf=0\r\nNachEnergieverbrauch=1\r\nDatenerhebung_Eigentuemer=1\r\n"
                     "Datenerhebung_Aussteller=0\r\nSonderzone_3=Labor\r\n"
                     "[Energieverbrauch]\r\nVerbrauchstrom_ZeitraumBis_1=31.12.2008\r\nVerbrauchstrom_Menge_1=5000\r\n"
                     "Verbrauch1_KennwertH_1=95,5\r\nVerbrauch1_KennwertWW_1=10\r\n"
                     "[Modernisierungsempfehlungen]\r\nVergleich_qP_1=80,5\rkWh\r\n");
    ASSERT_TRUE(F->ArchivLesenSchreiben("", rwmClear));
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
    EXPECT_EQ(F->InterfaceRelease, "2.0.3");
    // A pair of quotes around a value is taken off by the profile read, as Windows does it.
    EXPECT_EQ(F->SoftwareText, "KALORIUM EnEV X"); // without its quotes
    EXPECT_EQ(F->GebaeudefotoPfad, "C:\\Bilder\\a.jpg");
    EXPECT_EQ(F->GridVerbrauch2->GetCell(1, 1), "31.12.2008");
    EXPECT_EQ(F->GridVerbrauch2->GetCell(2, 1), "5000");
    EXPECT_EQ(F->GridSonderZonen->GetCell(0, 3), "Labor");
    EXPECT_EQ(F->GridSonderZonen->GetCell(0, 4), "");
    // A carriage return alone inside a value is a blank, as a save would store it.
    EXPECT_EQ(F->GridModVergleich->GetCell(2, 2), "80,5 kWh");
    // 95,5 and 10 from the file; the total is not among its keys.
    EXPECT_EQ(F->GridVerbrauch1->GetCell(8, 1), "105,5");
    EXPECT_FALSE(An(F->cbBedarf));
    EXPECT_TRUE(An(F->cbVerbrauch));
    EXPECT_TRUE(F->TabVerbrauch->GetTabVisible());
    EXPECT_FALSE(F->TabBedarf->GetTabVisible());
    // A write into the file keeps the keys this form does not name.
    F->Hauptnutzung->SetCaption("B\xFCro");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    EXPECT_EQ(Wert(datei, "Allgemeine_Angaben", "Objekt_Typ"), "B\xFCrogeb\xE4ude");
    EXPECT_EQ(Wert(datei, "Allgemeine_Angaben", "Hauptnutzung"), "B\xFCro");
    // Read as 2.0.3 and written as 2.0.4: a save stores the release of the program that wrote the
    // file, not the one it came from.
    EXPECT_EQ(Wert(datei, "Evaluierung", "Version_Interface"), "2.0.4");
    // The compare passes although the file has a key the form lacks, so foreign keys do not count
    // as a difference.
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
}

TEST_F(FormularNWG, AWriteThatCannotReachItsFileIsToldAndReturnsFalse)
{
    // A folder under the archive's name cannot be written as a file, whoever runs the test. Taking
    // away the write permission would not stop a privileged user.
    ASSERT_EQ(::mkdir(Basis.Datei("ordner.lumo").c_str(), 0700), 0);
    TModalHandler boxen;
    boxen.MessageBoxAnswer(IDOK);
    EXPECT_FALSE(F->ArchivLesenSchreiben(Basis.Datei("ordner.lumo"), rwmWrite));
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_NE(boxen.Shown()[0].Text.find("kann nicht geschrieben werden"), std::string::npos);
    TArchivliste liste;
    // Either there is no list yet or it holds no archive. A failed write must not leave an entry
    // that leads nowhere.
    EXPECT_FALSE(ArchivlisteLaden(F->Listendatei, liste) && liste.size() > 1);
}

// The saves of `datei` while `lauf` runs: each save renames a finished file into place.
int Speicherungen(const std::string& datei, const std::function<void()>& lauf)
{
    const std::filesystem::path pfad(datei);
    // Non-blocking, so that the read loop below ends with an error once the queue is empty and
    // does not wait for further saves.
    const int fd = ::inotify_init1(IN_NONBLOCK);
    EXPECT_GE(fd, 0);
    // The folder is watched and not the file: a rename puts another file in its place, and a watch
    // on the old one would not see it. IN_MOVED_TO reports the arrival under the final name, so
    // writing the temporary file is not counted.
    EXPECT_GE(::inotify_add_watch(fd, pfad.parent_path().c_str(), IN_MOVED_TO), 0);
    // The watch is set by now and the kernel queues what happens, so the events can be read after
    // the run has ended.
    lauf();
    int n = 0;
    // The bytes are read as inotify_event, so the buffer needs that type's alignment.
    alignas(inotify_event) char puffer[1 << 16];
    // One read returns as many whole events as fit. They differ in length, as the name follows the
    // header and its room is given by len, so the inner loop steps by header plus len.
    for (ssize_t len; (len = ::read(fd, puffer, sizeof puffer)) > 0;)
        for (char* p = puffer; p < puffer + len; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) {
            const auto* e = reinterpret_cast<inotify_event*>(p);
            // Other files of the folder raise events too, and an event without a name has len 0;
            // both are passed over.
            if (e->len && pfad.filename() == e->name) ++n;
        }
    ::close(fd);
    return n;
}

TEST_F(FormularNWG, AWritePassSavesItsFileOnceAndAFailedOneLeavesTheOldFileWhole)
{
    // A comment, a section and a key that the form does not know. They show whether a write edits
    // the file or replaces it.
    const std::string alt = "; eigene Zeilen\r\n[Eigenes]\r\nx=1\r\n";
    const std::string datei = Basis.Datei("a.lumo");
    Schreiben(datei, alt);
    F->Objekt_Ort->SetCaption("Ort");
    // Row 24 is the last row stored, so its key belongs to the end of a grid column.
    F->GridVerbrauch1->SetCell(3, 24, "100000");
    // The pass writes several hundred keys. One rename means they are gathered and saved together,
    // so a reader meets the old file or the complete new one.
    EXPECT_EQ(Speicherungen(datei, [&] { EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite)); }), 1);
    EXPECT_EQ(Wert(datei, "Eigenes", "x"), "1");
    EXPECT_EQ(Wert(datei, "Energieverbrauch", "Verbrauch1_Menge_24"), "100000");
    // A compare and a read leave the file alone.
    EXPECT_EQ(Speicherungen(datei, [&] { EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare)); }), 0);
    EXPECT_EQ(Speicherungen(datei, [&] { EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead)); }), 0);
    EXPECT_EQ(F->Objekt_Ort->GetCaption(), "Ort");

    // A save that cannot be made (no temporary file fits beside a name this long) is told,
    // returns false, enters no list and leaves the old file as it was, with nothing beside it.
    const std::string lang = Basis.Datei(std::string(245, 'n') + ".lumo");
    // 245 letters and ".lumo" are 250 bytes. That fits the usual limit of 255 for a name, so the
    // file itself can be made, while a longer temporary name beside it cannot.
    Schreiben(lang, alt);
    TModalHandler boxen;
    boxen.MessageBoxAnswer(IDOK);
    // A changed value, so that the write has something it would store; the file must still hold
    // the old text afterwards.
    F->Objekt_Ort->SetCaption("anders");
    EXPECT_FALSE(F->ArchivLesenSchreiben(lang, rwmWrite));
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_NE(boxen.Shown()[0].Text.find("kann nicht geschrieben werden"), std::string::npos);
    // Compared byte for byte, which a file begun and left half written would not pass.
    EXPECT_EQ(Inhalt(lang), alt);
    std::set<std::string> namen;
    // Gathers the archives and whatever has "speichert" in its name, so that a leftover of the
    // failed save shows up. Comparing the whole set also finds a file that should not be there
    // under another name ending in .lumo.
    for (const auto& e : std::filesystem::directory_iterator(Basis.pfad))
        if (e.path().extension() == ".lumo" || e.path().filename().string().find("speichert") != std::string::npos)
            namen.insert(e.path().filename().string());
    EXPECT_EQ(namen, (std::set<std::string>{"a.lumo", std::string(245, 'n') + ".lumo"}));
    TArchivliste liste;
    ASSERT_TRUE(ArchivlisteLaden(F->Listendatei, liste));
    ASSERT_EQ(liste.size(), 2u); // a.lumo only
}

// --- open, read, check and save

// An exchange file of certdesk for a consumption certificate that passes the check.
std::string Exportdatei(const std::string& release = "2.0.3")
{
    // With "-" the release line is left out altogether, while an empty text would write the key
    // without a value. The values pass the mandatory check as they stand, so a test needs to spoil
    // just the one it is about.
    return "[Evaluierung]\r\nTyp_Applikation=NWG-Druck\r\n" +
           (release == "-" ? std::string() : "Version_Interface=" + release + "\r\n") +
           "Software=KALORIUM EnEV "
           "X\r\n[Allgemeine_Angaben]\r\nGueltigBis=31.12.2030\r\nErstellungsdatum=01.01.2021\r\n"
           "Objekt_PLZ=12345\r\nObjekt_Ort=Musterstadt\r\nObjekt_Strasse=Am Markt 7\r\nHauptnutzung=B\xFCro\r\n"
           "Baujahr_Gebaeude=1972\r\nBaujahr_Waermeerzeuger=1995\r\nNettogrundflaeche=1200\r\n"
           "Aussteller_Firma=Planung GmbH\r\nAussteller_Vorname_Name=Hans Muster\r\nAussteller_Strasse_Nr=Weg 1\r\n"
           "Aussteller_PLZ_Ort=54321 "
           "Stadt\r\nVexaAusstellerNr=123456\r\nNachEnergiebedarf=0\r\nNachEnergieverbrauch=1\r\n"
           "Datenerhebung_Eigentuemer=1\r\nDatenerhebung_Aussteller=0\r\n"
           "[Energieverbrauch]\r\nWarmwasser_enthalten=1\r\nVerbrauch1_ZeitraumVon_1=01.01.2008\r\n"
           "Verbrauch1_ZeitraumBis_1=31.12.2008\r\nVerbrauch1_Menge_1=100000\r\nVerbrauchskennwertHeizungWW=95,5\r\n"
           "VergleichskennwertHeizungWW=120\r\nVerbrauchskennwertStrom=30\r\nVergleichskennwertStrom=25\r\n";
}

TEST_F(FormularNWG, TheMandatoryFieldCheckStopsAtTheFirstFailureAndMarksItsField)
{
    const std::string datei = Basis.Datei("voll.lumo");
    Schreiben(datei, Exportdatei());
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
    // The starting point has to pass on its own, or the cases below would stop at the wrong field
    // and still look like failures of the check.
    ASSERT_TRUE(F->PflichtfelderPruefen()) << Pruefmeldung;
    struct
    {
        const char* fall;
        std::function<void(TForm1NWG&)> aendern;
        std::string meldung; // "" passes
        const char* seite;
        const char* feld; // marked; nullptr: none
        bool fokus;
    } const faelle[] = {
        {"no issue date", [](TForm1NWG& f) { f.Erstellungsdatum->SetCaption(""); }, "", nullptr, nullptr, false},
        {"a day that does not exist", [](TForm1NWG& f) { f.Erstellungsdatum->SetCaption("32.01.2009"); },
         "Feld: <Erstellungsdatum> enth\xE4lt kein Datum", "TabAllgemein", "Erstellungsdatum", true},
        {"no issuer town", [](TForm1NWG& f) { f.Aussteller_PLZ_Ort->SetCaption(""); },
         "Feld: <Aussteller PLZ/Ort> darf nicht leer sein", "TabSheet1", "Aussteller_PLZ_Ort", true},
        {"no air conditioning", [](TForm1NWG& f) { f.Baujahr_Klimaanlage->SetCaption(""); }, "", nullptr, nullptr,
         false},
        {"letters before the year", [](TForm1NWG& f) { f.Baujahr_Klimaanlage->SetCaption("ca. 1990"); },
         "Feld: <Baujahr Klimaanlage> beginnt nicht mit g\xFCltiger Jahreszahl", "TabGebaeude", "Baujahr_Klimaanlage",
         true},
        {"no demand figures without the demand", [](TForm1NWG& f) { f.qP_Neubau->SetCaption(""); }, "", nullptr,
         nullptr, false},
        {"no primary energy with the demand",
         [](TForm1NWG& f) {
             // Checking the demand brings its fields into the check. qP_Ist is the first of them
             // to be empty; in the case before, an empty demand field did no harm because the
             // demand was off.
             f.cbBedarf->Check();
             f.cbBedarfClick();
             f.qP_Ist->SetCaption("");
         },
         "Feld: <Prim\xE4renergiebedarf Ist-Wert> darf nicht leer sein", "TabBedarf", "qP_Ist", false},
        {"a start date without leading zeros",
         [](TForm1NWG& f) {
             // The same day as 01.01.2008, but day and month need two digits each. The end date
             // beside it is right, so the message can only mean the start.
             f.GridVerbrauch1->SetCell(1, 2, "1.1.2008");
             f.GridVerbrauch1->SetCell(2, 2, "31.12.2008");
         },
         "Energieverbrauch: Datumswert nicht im Format DD.MM.YYYY, zeile:2", "TabGebaeude", nullptr, false},
        {"rows after an empty start date are not checked",
         [](TForm1NWG& f) {
             // Row 3 holds a date that row 2 was refused for in the case above. An empty start
             // date ends the table for the check, so row 3 is not looked at and the check passes.
             f.GridVerbrauch1->SetCell(1, 3, "1.1.2008");
             f.GridVerbrauch1->SetCell(1, 2, "");
         },
         "", nullptr, nullptr, false},
        {"too much consumption", [](TForm1NWG& f) { f.GridVerbrauch1->SetCell(3, 1, "1000000000"); },
         "Energieverbrauch: Wert ist zu gross, zeile:1", nullptr, nullptr, false},
        {"just enough consumption", [](TForm1NWG& f) { f.GridVerbrauch1->SetCell(3, 1, "999999999"); }, "", nullptr,
         nullptr, false},
        {"an electricity reading without its end", [](TForm1NWG& f) { f.GridVerbrauch2->SetCell(0, 1, "01.01.2008"); },
         "Energieverbrauch Strom: Datumswert nicht im Format DD.MM.YYYY, zeile:1", nullptr, nullptr, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Cleared and read again for each case, so a change made by one case does not decide the
        // next.
        F->ArchivLesenSchreiben("", rwmClear);
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
        // Set so that a change of page can be told from none: a failure in a grid marks no field,
        // and the page is expected to be still this one.
        F->PageControl1->SetActivePage(F->TabGebaeude);
        // Emptied because a case that marks no focus expects null here and would otherwise find
        // the field of an earlier case.
        F->Fokusfeld = nullptr;
        f.aendern(*F);
        // A case passes exactly when it expects no message, so one text carries both expectations.
        EXPECT_EQ(F->PflichtfelderPruefen(), f.meldung.empty());
        EXPECT_EQ(Pruefmeldung, f.meldung);
        // The field is null for a failure in a grid and for a check that passes.
        EXPECT_EQ(PruefFeld, f.feld ? F->Feld(f.feld) : nullptr);
        if (f.seite) EXPECT_EQ(F->PageControl1->GetActivePage(), F->Feld(f.seite));
        if (f.feld) {
            EXPECT_EQ(F->Feld(f.feld)->GetWidget()->palette().color(QPalette::Base), QColor(255, 255, 0));
            // Marking and focus are two things. qP_Ist is marked but not given the focus, since
            // its value is derived from a grid and cannot be typed.
            EXPECT_EQ(F->Fokusfeld, f.fokus ? F->Feld(f.feld) : nullptr);
            // The colour belongs to the widget and is taken back by hand, so the next case starts
            // with an unmarked field.
            F->MarkierungZuruecksetzen(F->Feld(f.feld));
        }
    }
}

TEST_F(FormularNWG, AnImportBecomesANewArchiveWhenItsReleaseAndCheckPass)
{
    const std::string datei = Basis.Datei("export.lumo");
    // The new archive is named by the certificate number of the issuer and the minute.
    AgenturUmgebung().Uhr = [] { return std::time_t(1700000000); };
    // The name contains the minute. The clock was stopped just before, so the name built here and
    // the one the import builds later are the same, even if the test runs across a full minute.
    const std::string archiv = F->Archivordner + F->ZertifikatsnummerBilden("123456") + ".lumo";
    // rfind with position 0 tests for a beginning: the file name starts with the issuer's number
    // and a hyphen.
    EXPECT_EQ(archiv.rfind(F->Archivordner + "123456-", 0), 0u) << archiv;
    // The release: compared number by number, at least 2.0.2.
    struct
    {
        const char* release;
        bool gut;
    } const stufen[] = {{"2.0.3", true},  {"2.0.2", true},  {"2.0.10", true}, {"10.0.0", true}, {"2.1", true},
                        {"2.0.1", false}, {"1.9.9", false}, {"", false},      {"2.0.x", false}, {"2..2", false}};
    // 2.0.10 is enough because 10 is more than 2, where a comparison as text would put it below.
    // 2.1 passes with a part fewer. A part that is empty or no number makes the release
    // insufficient, as does an empty text.
    for (const auto& r : stufen) EXPECT_EQ(InterfaceReleaseGenuegt(r.release, "2.0.2"), r.gut) << r.release;
    // The element type of the table above has no name, so it is taken from the table itself;
    // remove_reference is needed because indexing an array gives a reference.
    const std::remove_reference_t<decltype(stufen[0])> releases[] = {{"2.0.1", false}, {"-", false}, {"2.0.3", true}};
    for (const auto& r : releases) {
        SCOPED_TRACE(r.release);
        ::unlink(archiv.c_str());
        Schreiben(datei, Exportdatei(r.release));
        TModalHandler boxen;
        // A file that is accepted raises no message, so an answer is queued just for the refused
        // ones.
        if (!r.gut) boxen.MessageBoxAnswer(IDOK);
        // The second argument chooses between opening an archive, true, and importing the given
        // file, false. With the third one true the import runs silently and does not show the
        // chooser.
        EXPECT_EQ(F->DateiOeffnen(datei, false, true), r.gut);
        // LeseStatus carries the reason of a refusal, so it is printed when the two disagree.
        EXPECT_EQ(F->LeseStatus == "ok", r.gut) << F->LeseStatus;
        // A silent import makes its new archive; one that is refused makes none.
        EXPECT_EQ(::access(archiv.c_str(), F_OK) == 0, r.gut);
        // A refused file leaves no issuer number: its name is the number-less one.
        EXPECT_EQ(F->AktuelleArchivdatei, r.gut ? archiv : F->Archivordner + ".lumo");
        if (!r.gut) {
            ASSERT_EQ(boxen.Shown().size(), 1u);
            EXPECT_EQ(boxen.Shown()[0].Text.rfind("Die Datei hat die Schnittstellen-Version <", 0), 0u);
        }
    }
    // The new archive holds the import, in the program's release.
    EXPECT_EQ(Wert(archiv, "Evaluierung", "Version_Interface"), "2.0.4");
    // A value from the import: the new archive is filled from the form and not just created.
    EXPECT_EQ(Wert(archiv, "Allgemeine_Angaben", "Hauptnutzung"), "B\xFCro");
    // A second import does not replace it.
    WritePrivateProfileString("Allgemeine_Angaben", "Hauptnutzung", "alt", archiv.c_str());
    TModalHandler boxen;
    boxen.MessageBoxAnswer(IDOK);
    // The clock still stands, so the import builds the same name and finds it taken. The call
    // answers true, as the file itself was read; only the storing is left out.
    EXPECT_TRUE(F->DateiOeffnen(datei, false, true));
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_NE(boxen.Shown()[0].Text.find("wird nicht ersetzt"), std::string::npos);
    EXPECT_EQ(Wert(archiv, "Allgemeine_Angaben", "Hauptnutzung"), "alt");
    AgenturUmgebung().Uhr = nullptr;
}

TEST_F(FormularNWG, AnImportThatFailsItsCheckMakesNoArchiveAndAsksNothing)
{
    const std::string datei = Basis.Datei("export.lumo");
    Schreiben(datei, Exportdatei() + "[Allgemeine_Angaben]\r\n");
    // The empty text leaves the key in place without a value. The first mandatory field is thus
    // there and still not filled.
    WritePrivateProfileString("Allgemeine_Angaben", "GueltigBis", "", datei.c_str());
    const std::string vorher = F->AktuelleArchivdatei;
    TModalHandler boxen;
    boxen.MessageBoxAnswer(IDOK);
    // Not silent, so a file that passed would now bring up the chooser. The check comes before it.
    EXPECT_FALSE(F->DateiOeffnen(datei, false, false));
    ASSERT_EQ(boxen.Shown().size(), 1u); // the message, no chooser
    EXPECT_EQ(boxen.Shown()[0].Text, Utf8("Feld: <G\xFCltig bis> darf nicht leer sein\n\n"));
    EXPECT_EQ(F->AktuelleArchivdatei, vorher); // never the exchange file
    // Not even the archive folder has been made.
    EXPECT_EQ(::access(F->Archivordner.c_str(), F_OK), -1);
    EXPECT_EQ(F->Hauptnutzung->GetCaption(), "B\xFCro"); // what was read stays
}

// Datei › "Öffnen" through the menu: a form with nothing typed opens the chooser at once;
// one with typed changes is asked about first, and Cancel keeps them without a chooser.
TEST_F(FormularNWG, OpeningAnotherArchiveAsksBeforeTypedChangesAreDropped)
{
    TModalHandler dialoge;
    // The queued function gets the dialog once it is open and plays the user. The cast is sound
    // because the archive chooser is the one dialog this menu command opens.
    dialoge.Dialog([](TWindow& d) { static_cast<TOpenLumoFile&>(d).ButtonCancelClick(); });
    F->FindMenuItem(CM_MENUEARCHIVOEFFNEN)->trigger();
    ASSERT_EQ(dialoge.Shown().size(), 1u);
    EXPECT_EQ(dialoge.Shown()[0].Kind, TModalHandler::TShown::Dialog);
    // Typed key by key like a user's input, so it counts as a change that could be lost.
    certprint_test::Tippen(*F->Hauptnutzung, "getippt");
    dialoge.MessageBoxAnswer(IDCANCEL);
    F->FindMenuItem(CM_MENUEARCHIVOEFFNEN)->trigger();
    // Each queued answer has been used. Together with the count of two shown windows this proves
    // that Cancel did not go on to the chooser.
    EXPECT_EQ(dialoge.Pending(), 0u);
    ASSERT_EQ(dialoge.Shown().size(), 2u);
    EXPECT_EQ(dialoge.Shown()[1].Text, "Der Energieausweis ist noch nicht gesichert.\nJetzt sichern?");
    EXPECT_EQ(F->Hauptnutzung->GetCaption(), "getippt");
}

TEST_F(FormularNWG, TheChooserDecidesWhereAnImportOrAnOpenGoes)
{
    const std::string datei = Basis.Datei("export.lumo");
    Schreiben(datei, Exportdatei());
    // An import overwrites the archive chosen (No).
    ASSERT_EQ(::mkdir(F->Archivordner.c_str(), 0700), 0);
    // The name carries a certificate number, which the form has to take over along with the file.
    const std::string alt = F->Archivordner + "123456-ABCDE.lumo";
    // The address equals that of the export, and the use differs: "alt" here, "Büro" in the
    // export. The use found at the end tells which of the two was written last.
    Schreiben(alt, "[Allgemeine_Angaben]\r\nObjekt_PLZ=12345\r\nObjekt_Ort=Musterstadt\r\nObjekt_Strasse=Am Markt 7\r\n"
                   "Hauptnutzung=alt\r\n");
    {
        TModalHandler dialoge;
        dialoge.Dialog([](TWindow& d) {
            auto& c = static_cast<TOpenLumoFile&>(d);
            // Column 0 of row 1, the first archive below the heading. It is the one just written,
            // as the folder holds no other.
            c.GridLumoFilesClickCell(0, 1);
            c.ButtonOkClick();
        });
        EXPECT_TRUE(F->DateiOeffnen(datei, false, false));
    }
    EXPECT_EQ(F->AktuelleArchivdatei, alt);
    // Taken from the file name without folder and extension, so later saves and proposals keep to
    // the number of the archive chosen.
    EXPECT_EQ(F->Zertifikatsnummer, "123456-ABCDE");
    EXPECT_EQ(Wert(alt, "Allgemeine_Angaben", "Hauptnutzung"), "B\xFCro");
    // Open mode, cancelled: the form stays as it was.
    F->Hauptnutzung->SetCaption("getippt");
    {
        TModalHandler dialoge;
        dialoge.Dialog([](TWindow& d) { static_cast<TOpenLumoFile&>(d).ButtonCancelClick(); });
        // With the second argument true there is no file to import, hence the empty name.
        // Cancelling is no error here and answers true.
        EXPECT_TRUE(F->DateiOeffnen("", true, false));
    }
    EXPECT_EQ(F->Hauptnutzung->GetCaption(), "getippt");
    // The program goes on after a cancelled opening; compare the cancelled import at the end,
    // which ends it.
    EXPECT_FALSE(F->Beendet);
    // Open mode: the archive chosen is read and written back in the program's release.
    WritePrivateProfileString("Evaluierung", "Version_Interface", "2.0.3", alt.c_str());
    {
        TModalHandler dialoge;
        dialoge.Dialog([](TWindow& d) {
            auto& c = static_cast<TOpenLumoFile&>(d);
            // The same dialog serves both purposes, so it is asked which one it was opened for.
            EXPECT_TRUE(c.OffenModus());
            c.GridLumoFilesClickCell(0, 1);
            c.ButtonOkClick();
        });
        EXPECT_TRUE(F->DateiOeffnen("", true, false));
    }
    EXPECT_EQ(F->Hauptnutzung->GetCaption(), "B\xFCro");
    // The key was set back to 2.0.3 just before. Finding 2.0.4 proves that the archive was written
    // again and not just read.
    EXPECT_EQ(Wert(alt, "Evaluierung", "Version_Interface"), "2.0.4");
    // An import cancelled ends the program without the save question.
    {
        TModalHandler dialoge;
        dialoge.Dialog([](TWindow& d) { static_cast<TOpenLumoFile&>(d).ButtonCancelClick(); });
        // True again, although cancelled: the call has been dealt with, and what follows is told
        // by the two flags below.
        EXPECT_TRUE(F->DateiOeffnen(datei, false, false));
        EXPECT_EQ(dialoge.Shown().size(), 1u);
    }
    EXPECT_TRUE(F->OhneSpeicherfrage);
    EXPECT_TRUE(F->Beendet);
}

TEST_F(FormularNWG, TheSaveQuestionAndSaveAs)
{
    // Right after the set-up "Speichern unter ..." proposes a name, never the bare extension.
    {
        TModalHandler boxen;
        // An empty name stands for a file dialog that was cancelled.
        boxen.FileName("");
        F->MenueSymbolleiste(CM_MENUESPEICHERNUNTER);
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Kind, TModalHandler::TShown::FileSave);
        EXPECT_EQ(boxen.Shown()[0].Text, "Energieausweis.lumo");
    }
    // No file yet: the save writes it without a question.
    const std::string datei = Basis.Datei("s.lumo");
    // A path to a file that does not exist yet: there is nothing to overwrite or to compare with,
    // so no question is due.
    F->AktuelleArchivdatei = datei;
    {
        TModalHandler boxen;
        EXPECT_TRUE(F->SpeichernAbfrage(true));
        EXPECT_TRUE(boxen.Shown().empty());
    }
    EXPECT_EQ(Wert(datei, "Evaluierung", "Typ_Applikation"), "NWG-Druck");
    // Unchanged: nothing is asked. Changed: Yes writes, No keeps the file, Cancel keeps the form.
    struct
    {
        // Chooses the wording of the question, "sichern?" for true and "überschreiben?" for false.
        // The question itself is put in both cases once something has changed.
        bool fragen;
        int antwort;
        bool weiter;
        const char* danach;
    } const faelle[] = {{true, IDCANCEL, false, ""}, {true, IDNO, true, ""}, {false, IDYES, true, "neu"}};
    for (const auto& f : faelle) {
        TModalHandler boxen;
        // Form and file agree at this point and no answer is queued, so the call has to return
        // true without a question. The single window counted below confirms it.
        EXPECT_TRUE(F->SpeichernAbfrage(f.fragen));
        F->Hauptnutzung->SetCaption("neu");
        boxen.MessageBoxAnswer(f.antwort);
        // The result tells the caller whether to go on. No goes on without saving and answers
        // true, the same as Yes; only Cancel holds the caller back.
        EXPECT_EQ(F->SpeichernAbfrage(f.fragen), f.weiter);
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Text, Utf8("Datei  \"" + datei + "\"  " +
                                              (f.fragen ? "sichern?"
                                                        : "\xFC"
                                                          "berschreiben?")));
        EXPECT_EQ(Wert(datei, "Allgemeine_Angaben", "Hauptnutzung"), f.danach);
        // Field and file are both set back to empty, so the next case starts unchanged again.
        F->Hauptnutzung->SetCaption("");
        WritePrivateProfileString("Allgemeine_Angaben", "Hauptnutzung", "", datei.c_str());
    }
    // Save as onto an existing file: No keeps the old archive path and writes nothing.
    const std::string andere = Basis.Datei("andere.lumo");
    Schreiben(andere, "[X]\r\n");
    {
        TModalHandler boxen;
        // Two answers for one call: the name chosen in the file dialog, then the reply to the
        // question about the file of that name.
        boxen.FileName(andere);
        boxen.MessageBoxAnswer(IDNO);
        F->SpeichernUnter();
        ASSERT_EQ(boxen.Shown().size(), 2u);
        EXPECT_EQ(boxen.Shown()[1].Text, "Datei  \"" + andere + "\n\"  " +
                                             Utf8("\xFC"
                                                  "berschreiben?"));
    }
    // The path changes only with a save that took place. Otherwise the next plain save would go to
    // the file the user has just declined to replace.
    EXPECT_EQ(F->AktuelleArchivdatei, datei);
    EXPECT_EQ(Inhalt(andere), "[X]\r\n");
    {
        TModalHandler boxen;
        boxen.FileName(andere);
        boxen.MessageBoxAnswer(IDYES);
        F->SpeichernUnter();
    }
    // After Yes the chosen file becomes the current archive.
    EXPECT_EQ(F->AktuelleArchivdatei, andere);
    EXPECT_EQ(Wert(andere, "Evaluierung", "Typ_Applikation"), "NWG-Druck");
}

TEST_F(FormularNWG, AFormWithoutNumberAsksForANameAndReturnKeepsAnExistingFile)
{
    ::mkdir(F->Archivordner.c_str(), 0700);
    const std::string gespeichert = F->Archivordner + "123456-0ABCD.lumo";
    Schreiben(gespeichert, "[Allgemeine_Angaben]\r\nHauptnutzung=B\xFCro\r\n");
    ASSERT_TRUE(F->Zertifikatsnummer.empty());
    TModalHandler boxen;
    // "Speichern" asks for a name; Return on the question about the existing file keeps it.
    boxen.FileName(Utf8(gespeichert));
    // Without a certificate number there is no archive name, so a plain save turns into a save
    // under a name to be chosen. Just the name has been queued; the question that follows gets the
    // answer of Return, its default button.
    F->MenueSymbolleiste(CM_NWGTOOLSPEICHERN);
    ASSERT_EQ(boxen.Shown().size(), 2u);
    EXPECT_EQ(boxen.Shown()[0].Kind, TModalHandler::TShown::FileSave);
    // The default is No, so an unthinking Return cannot overwrite an archive.
    EXPECT_EQ(boxen.Shown()[1].Result, IDNO);
    EXPECT_EQ(Inhalt(gespeichert), "[Allgemeine_Angaben]\r\nHauptnutzung=B\xFCro\r\n");
    // Closing asks before anything is written; No leaves no nameless archive behind.
    boxen.MessageBoxAnswer(IDNO);
    // True lets the window close. The declined question has been dealt with and is not put a
    // second time.
    EXPECT_TRUE(F->FormCloseQuery());
    EXPECT_EQ(boxen.Shown().size(), 3u);
    // The nameless path of the set-up, folder plus ".lumo", must not have become a file.
    EXPECT_FALSE(FileExists(F->Archivordner + ".lumo"));
}

// "Speichern unter" of a form without a certificate number proposes the object's address,
// and with no address a plain name; never the bare extension.
TEST_F(FormularNWG, SaveAsProposesANameOfTheObject)
{
    TModalHandler boxen;
    boxen.FileName("");
    // The first call comes before an address is entered, the second after, so both proposals are
    // seen on one form.
    F->SpeichernUnter();
    F->Objekt_PLZ->SetCaption("12345");
    F->Objekt_Ort->SetCaption("Ort");
    F->Objekt_Strasse->SetCaption("Weg 1");
    boxen.FileName("");
    F->SpeichernUnter();
    ASSERT_EQ(boxen.Shown().size(), 2u);
    EXPECT_EQ(boxen.Shown()[0].Text, "Energieausweis.lumo");
    std::string adresse;
    // The expected name is built by the same function that makes the object's address text, so the
    // test does not repeat its rules for separators.
    VexaCommons().MakeObjektAdresse("12345", "Ort", "Weg 1", adresse);
    EXPECT_EQ(boxen.Shown()[1].Text, adresse + ".lumo");
    // The folder is made by the save dialog itself: nothing in the test creates it.
    struct stat st{};
    EXPECT_TRUE(::stat(F->Archivordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << "the dialog opens in the archive folder";
}

// --- band scales and the distribution chart

// Records the drawings; a text is 'c' millimetres wide per character at every size.
class TNWGRekorder : public TPdfKit
{
public:
    // The width per character can be chosen, because whether labels fit beside each other depends
    // on it.
    explicit TNWGRekorder(double c = 1.0) : C(c) {}
    // Selecting a font sets the size back to 12, so a drawing routine has to set its size after
    // the font and not before.
    int SelectFont(int) override
    {
        Groesse = 12;
        return 1;
    }
    void SetTextSize(double p) override { Groesse = p; }
    double TextSize() const override { return Groesse; }
    void SetTextAlign(int a) override { Ausrichtung = a; }
    int DrawText(double x, double y, const char* text) override
    {
        // The alignment is stored with the text, since it is a setting of the moment and may have
        // changed by the time a test looks.
        Texte.push_back({x, y, text, Ausrichtung});
        return 1;
    }
    // Characters times C, whatever the size. With C = 1 a label of four characters is 4 mm wide,
    // so positions can be worked out by hand.
    double GetTextWidth(const char* text) const override { return std::string(text).size() * C; }
    double GetTextHeight() const override { return Groesse * 0.4; }
    double GetWrappedTextHeight(double, const char*) const override { return GetTextHeight(); }
    int DrawWrappedText(double, double, double, const char*) override { return 1; }
    void SetLineWidth(double b) override { Linienbreite = b; }
    int DrawLine(double x1, double y1, double x2, double y2) override
    {
        // Width and dash are those in force when the line is drawn; they end up at the places 4
        // and 5.
        Linien.push_back({x1, y1, x2, y2, Linienbreite, Strich});
        return 1;
    }
    void SetFillColor(double, double, double) override {}
    // The colour stays in force for the boxes drawn after it. The RGB variant above records
    // nothing, so the boxes show CMYK values only.
    void SetFillColorCMYK(double c, double m, double y, double k) override { Farbe = {c, m, y, k}; }
    void SetLineDash(double an, double) override { Strich = an; }
    int DrawBox(double l, double o, double b, double h) override
    {
        // Of the colour just the first two parts are kept, at the places 4 and 5 behind left, top,
        // width and height.
        Kaesten.push_back({l, o, b, h, Farbe[0], Farbe[1]});
        return 1;
    }
    int AddImageFromFile(const char*) override { return 1; }
    // Each picture counts as 100 by 200 pixels, whatever file is named, so the arrows have a known
    // size without a picture file.
    int ImageWidth() const override { return 100; }
    int ImageHeight() const override { return 200; }
    int DrawScaledImage(double l, double o, double) override
    {
        // Only the corner is stored. A test works out the size from the scale it has passed
        // itself.
        Bilder.push_back({l, o});
        return 1;
    }
    int SetImageMask(double, double, double, double, double, double) override { return 1; }

    struct TText
    {
        double x, y;
        std::string text;
        int ausrichtung;
    };
    std::vector<TText> Texte;
    std::vector<std::array<double, 6>> Linien, Kaesten;
    std::vector<std::pair<double, double>> Bilder;
    std::array<double, 4> Farbe{};
    double C, Groesse = 12, Linienbreite = 0, Strich = 0;
    int Ausrichtung = 0;
};

TEST(Bandtacho, ScaleTextsStepsAndTheDistributionAxis)
{
    EXPECT_EQ(SkalenText(0), "0");
    EXPECT_EQ(SkalenText(250), "250");
    // The dot separates thousands as in German, so 1.000 is one thousand.
    EXPECT_EQ(SkalenText(1000), "1.000");
    EXPECT_EQ(SkalenText(12500), "12.500");
    EXPECT_EQ(Maximum3(1, 7, 3), 7);
    struct
    {
        // The columns are the largest sum, the step, the end of the axis and the number of steps.
        // The end is the next step above the sum: 250 in fifties gives 300. A sum that lies on a
        // step gets one more, so 300 gives 350 and the tallest bar stays below the end.
        double summe, schritt, maximum;
        int schritte;
    } const achsen[] = {{250, 50, 300, 6}, {2400, 500, 2500, 5}, {300, 50, 350, 7},
                        {99, 10, 100, 10}, {0, 0, 0, 0},         {-5, 0, 0, 0}};
    for (const auto& a : achsen) {
        // The three sums are unequal so that the largest has to be found. For -5 the largest is
        // the 0 of the third sum, and no axis results.
        const TVerteilungsachse x = VerteilungsachseBerechnen(a.summe, a.summe / 2, 0);
        EXPECT_EQ(x.Schritt, a.schritt) << a.summe;
        EXPECT_EQ(x.Maximum, a.maximum) << a.summe;
        EXPECT_EQ(x.Schritte, a.schritte) << a.summe;
    }
}

TEST(Bandtacho, TheScaleTakesTheFirstStepThatKeepsItsLabelsApart)
{
    struct
    {
        // The expected label has a blank after ">" when it was lowered by a step. In the first
        // case F is 303.03 and the last multiple 300 fits, ">300"; in the second there is no room,
        // and 290 is taken. The fourth case has F = 120 / 0.5 = 240 and step 20, so it ends at
        // 220.
        const char* fall;
        double referenz, platzierung, W, c; // c: text width per character [mm]
        double schritt, M;
        const char* letzter;
    } const faelle[] = {
        {"a wide band keeps 300", 100, 0.33, 1000, 1.0, 10, 300, ">300"},
        {"step 10, the last label lowered", 100, 0.33, 190, 0.4, 10, 290, "> 290"},
        {"wider labels take step 20", 100, 0.33, 180, 1.5, 20, 280, "> 280"},
        {"half placement", 120, 0.5, 180, 1.0, 20, 220, "> 220"},
    };
    // Makes a measuring function for a given character width. It takes the place of the font, so
    // the layout can be tested without a page.
    const auto breite = [](double c) { return [c](const std::string& t) { return t.size() * c; }; };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const TBandskala s = BandskalaBerechnen(f.referenz, f.platzierung, f.W, 5.0, 2.0, breite(f.c));
        // The right end of the scale depends on reference and placement alone, not on the step or
        // the labels.
        EXPECT_NEAR(s.F, f.referenz / f.platzierung, 1e-9);
        EXPECT_EQ(s.Schritt, f.schritt);
        EXPECT_EQ(s.M, f.M);
        ASSERT_FALSE(s.Beschriftungen.empty());
        EXPECT_EQ(s.Beschriftungen.back().Text, f.letzter);
        EXPECT_EQ(s.Beschriftungen.front().Text, "0");
        // "0" centred at h0 and the closing label clear of the band's border.
        EXPECT_DOUBLE_EQ(s.Beschriftungen.front().Links, Skalenrand);
        // The right edge of the closing label, its start plus its width, lies one margin inside
        // the band.
        EXPECT_NEAR(s.Beschriftungen.back().Links + s.Beschriftungen.back().Text.size() * f.c, f.W - Skalenrand, 1e-9);
        // Neighbouring labels keep 5 mm, the last regular one 2 mm before the closing label.
        for (size_t i = 1; i + 1 < s.Beschriftungen.size(); ++i) {
            const auto& a = s.Beschriftungen[i - 1];
            // The gap is measured from the right edge of one label to the left edge of the next,
            // with a small allowance for rounding.
            EXPECT_GE(s.Beschriftungen[i].Links - (a.Links + a.Text.size() * f.c), 5.0 - 1e-9) << i;
        }
        const auto& vorletzter = s.Beschriftungen[s.Beschriftungen.size() - 2];
        EXPECT_GE(s.Beschriftungen.back().Links - (vorletzter.Links + vorletzter.Text.size() * f.c), 2.0 - 1e-9);
        // The resting place for arrows beyond the scale is worked out from ">" and the last
        // multiple within F, ">300" at step 10, even where the drawn label was lowered to "> 290".
        // With W = 1000 and 1 mm per character it lies 2 mm and the margin before the band's end.
        EXPECT_NEAR(s.LetzteMitte,
                    f.W - (std::string(">") + SkalenText(std::trunc(s.F / f.schritt) * f.schritt)).size() * f.c / 2 -
                        Skalenrand,
                    1e-9);
    }
    // The F of 303.03 from 100 at 0.33.
    EXPECT_NEAR(BandskalaBerechnen(100, 0.33, 1000, 5, 2, breite(1)).F, 303.03, 0.01);
    // No reference: no scale; a scale that cannot be divided.
    EXPECT_EQ(BandskalaBerechnen(0, 0.33, 180, 5, 2, breite(1)).F, 0);
    // Without a reference the list is empty too, so a caller that draws the labels in a loop draws
    // nothing.
    EXPECT_TRUE(BandskalaBerechnen(0, 0.33, 180, 5, 2, breite(1)).Beschriftungen.empty());
    // At 3 * 10^12 no step keeps the labels apart. F is 0 as for a missing reference, and
    // Unteilbar tells the two apart, which decides whether the user gets a message.
    const TBandskala zuviel = BandskalaBerechnen(1e12, 0.33, 180, 5, 2, breite(1));
    EXPECT_TRUE(zuviel.Unteilbar);
    EXPECT_EQ(zuviel.F, 0);
    // The arrow: at its value, at the last label above M, at 0 for a negative value.
    const TBandskala s = BandskalaBerechnen(100, 0.33, 1000, 5, 2, breite(1));
    // 150 lies at about half of 303.03. The position is that share of the way from h0 to the
    // band's end, less half the arrow's width of 4 mm, so the tip points at the value.
    EXPECT_NEAR(PfeilLinks(s, 1000, 150, 4), s.h0 + (1000 - s.h0) * 150 / s.F - 2, 1e-9);
    // 301 is below F but above the last label 300, and that is enough for the resting place: the
    // limit is M and not F.
    EXPECT_NEAR(PfeilLinks(s, 1000, 301, 4), s.LetzteMitte - 2, 1e-9);
    EXPECT_NEAR(PfeilLinks(s, 1000, -20, 4), s.h0 - 2, 1e-9);
}

TEST_F(FormularNWG, TheBandsAndTheChartDrawOnThePage)
{
    TNWGRekorder pdf;
    // Start values that no scale yields, so it can be seen that the call has set the results even
    // when it draws nothing.
    double h0 = -1, mitte = -1, M = -1;
    // Reference 0: nothing at all, the arrows neither.
    EXPECT_EQ(F->PDFScaleBandTacho(pdf, 1, 20, 100, 180, 0, 0.33, 8, h0, mitte, M), 0);
    // The F of 0 from the scale is handed on, and the arrow takes it as the sign that there is no
    // band.
    F->PDFBandTachoWert(pdf, "Dieses Geb\xE4ude", 20, 90, 180, 50, 0, h0, mitte, M, "50,0", "kWh", "PfeilSchwarz.png",
                        0.2, false);
    EXPECT_TRUE(pdf.Texte.empty());
    EXPECT_TRUE(pdf.Bilder.empty());
    EXPECT_EQ(h0, 0);
    // A scale that cannot be divided is told and draws nothing.
    {
        TModalHandler boxen;
        boxen.MessageBoxAnswer(IDOK);
        // The same 10^12 as in the scale's own test. Here the result becomes a message, and F is 0
        // so that the arrows after it stay away.
        EXPECT_EQ(F->PDFScaleBandTacho(pdf, 1, 20, 100, 180, 1e12, 0.33, 8, h0, mitte, M), 0);
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(
            boxen.Shown()[0].Text,
            Utf8("PDFScaleBandTacho: Keine Unterteilung m\xF6glich, Referenz-Wert:1000000000000, Platzierung:0,33"));
        EXPECT_TRUE(pdf.Texte.empty());
    }
    // A scale, then the own value far above its last label: the arrow at the last label, the
    // texts to its left when the value block is wider than the caption.
    const double F0 = F->PDFScaleBandTacho(pdf, 1, 20, 100, 180, 100, 0.33, 8, h0, mitte, M);
    EXPECT_NEAR(F0, 303.03, 0.01);
    EXPECT_EQ(pdf.Texte.front().text, "0");
    EXPECT_EQ(pdf.Texte.back().text.rfind(">", 0), 0u);
    // Removes the scale's labels, so the counts below belong to the arrow alone.
    pdf.Texte.clear();
    // Pixels to millimetres at 72 per inch, 25.4 / 72 = 0.35277778, times the scale of 0.2: 100
    // pixels give about 7.06 mm in width and 200 about 14.11 mm in height.
    const double b = 100 * 0.35277778 * 0.2, a = 200 * 0.35277778 * 0.2;
    F->PDFBandTachoWert(pdf, "X", 20, 90, 180, 999, F0, h0, mitte, M, "999,0",
                        "kWh/(m\xB2\xB7"
                        "a)",
                        "PfeilSchwarz.png", 0.2, false);
    ASSERT_EQ(pdf.Bilder.size(), 1u);
    // 999 is beyond the last label, so the arrow's middle is at the resting place. 20 is the left
    // edge of the band on the page.
    EXPECT_NEAR(pdf.Bilder[0].first, 20 + mitte - b / 2, 1e-9);
    // The arrow stands on the height 90 that was passed, so its top lies higher by its own height;
    // y grows downwards.
    EXPECT_NEAR(pdf.Bilder[0].second, 90 - a, 1e-9);
    ASSERT_EQ(pdf.Texte.size(), 3u);
    EXPECT_LT(pdf.Texte[0].x, pdf.Bilder[0].first); // the caption left of the arrow
    EXPECT_EQ(pdf.Texte[1].text, "999,0");
    // A negative value stands at 0, the texts to the right; a comparison arrow below the band.
    pdf.Bilder.clear();
    pdf.Texte.clear();
    F->PDFBandTachoWert(pdf, "Dieses Geb\xE4ude", 20, 90, 180, -5, F0, h0, mitte, M, "-5,0", "kWh", "PfeilSchwarz.png",
                        0.2, false);
    EXPECT_NEAR(pdf.Bilder[0].first, 20 + h0 - b / 2, 1e-9);
    // The text begins to the right of the arrow, since at the left end there is no room before it.
    EXPECT_GT(pdf.Texte[0].x, pdf.Bilder[0].first + b);
    pdf.Bilder.clear();
    pdf.Texte.clear();
    F->PDFBandTachoVergleich(pdf, 1, 20, 110, 180, 100, F0, h0, mitte, M, 1, 7, 7, "EnEV-Anforderungswert", "Neubau",
                             " 1)", "PfeilGrau.png", 0.15, true, true);
    ASSERT_EQ(pdf.Texte.size(), 3u);
    // Below the band the given height is the arrow's top and not its foot, so nothing is
    // subtracted.
    EXPECT_NEAR(pdf.Bilder[0].second, 110, 1e-9);
    EXPECT_LT(pdf.Texte[0].x, pdf.Bilder[0].first);
    EXPECT_EQ(pdf.Texte[2].text, " 1)");

    // The chart: all sums 0 draw nothing; a sum of 250 gives the axis 0 to 300 in 50s.
    TNWGRekorder diagramm;
    double maximum = -1, mitten[3] = {};
    F->PDFEnergieverteilungAchsen(diagramm, 10, 100, 70, 40, 8, 1, 0, 0, 0, maximum, mitten);
    EXPECT_EQ(maximum, 0);
    EXPECT_TRUE(diagramm.Texte.empty() && diagramm.Linien.empty());
    // The largest of the three sums decides the axis. 250 gives steps of 50 up to 300, the first
    // row of the axis table above.
    F->PDFEnergieverteilungAchsen(diagramm, 10, 100, 70, 40, 8, 1, 250, 100, 20, maximum, mitten);
    EXPECT_EQ(maximum, 300);
    // The middles of the columns, which the bars are later centred on. The first and the last lie
    // 40 mm apart.
    EXPECT_DOUBLE_EQ(mitten[0], 20);
    EXPECT_DOUBLE_EQ(mitten[2], 60);
    // Seven numbers from 0 to 300 in fifties and four captions. The numbers come first, so index 6
    // is the topmost.
    ASSERT_EQ(diagramm.Texte.size(), 7u + 4u);
    EXPECT_EQ(diagramm.Texte[6].text, "300");
    EXPECT_EQ(diagramm.Texte[6].ausrichtung, 2);
    EXPECT_EQ(diagramm.Texte.back().text, "\"Gesamtenergieeffizienz\"");
    EXPECT_EQ(diagramm.Texte.back().ausrichtung, 1);
    // A horizontal line for each of the seven numbers and one more.
    ASSERT_EQ(diagramm.Linien.size(), 7u + 1u);
    EXPECT_EQ(diagramm.Linien[0][4], 0.2); // the zero line solid
    EXPECT_EQ(diagramm.Linien[0][5], 0);
    EXPECT_EQ(diagramm.Linien[3][4], 0.1); // the others dashed
    EXPECT_EQ(diagramm.Linien[3][5], 1);
    // The bars stack up in the columns' colours.
    double oben = 100;
    // 150 of 300 is half of the 60 mm high axis, so the bar is 30 mm high. oben is moved from 100
    // up to 70, where the next part of the same column would stand. The bar is 10 mm wide around
    // 20, so it begins at 15.
    F->PDFEnergieverteilungBalken(diagramm, oben, 300, 150, 20, 60, 10, 0, 1, 1, 0);
    EXPECT_DOUBLE_EQ(oben, 70);
    ASSERT_EQ(diagramm.Kaesten.size(), 1u);
    EXPECT_DOUBLE_EQ(diagramm.Kaesten[0][0], 15);
    EXPECT_DOUBLE_EQ(diagramm.Kaesten[0][1], 70);
    EXPECT_DOUBLE_EQ(diagramm.Kaesten[0][3], 30);
    EXPECT_EQ(Verteilungsfarben[1].C, 37);
}

// --- the PDF output

// The template page each page of the file shows, by its heading.
std::vector<int> Vorlagenseiten(const std::string& datei, std::vector<std::string>* texte = nullptr)
{
    // Takes the text of the whole document; the pages in it are separated by form feeds.
    const TPdfText t = PdfText(QString::fromStdString(datei));
    EXPECT_TRUE(t.Gelesen) << datei;
    std::vector<int> seiten;
    const QStringList teile = t.Text.split(QChar('\f'));
    // A form feed also closes the last page, so the piece after it is normally empty and no page.
    // It is counted only if it holds text.
    for (int i = 0; i + 1 < teile.size() || (i < teile.size() && !teile[i].trimmed().isEmpty()); ++i) {
        const QString& x = teile[i];
        // The order is part of the rule, as the first match wins: "Weitere
        // Modernisierungsempfehlungen" contains "Modernisierungsempfehlungen", so the longer
        // heading has to be tried first or page 8 would pass for page 7.
        const std::pair<const char*, int> kennung[] = {{"Anlage: Verbrauchsdaten", 9},
                                                       {"Weitere Modernisierungsempfehlungen", 8},
                                                       {"Modernisierungsempfehlungen", 7},
                                                       {"Seite 4", 6},
                                                       {"Seite 3", 5},
                                                       {"Seite 2", 4},
                                                       {"Seite 1", 3},
                                                       {"Erfasster Energieverbrauch", 2},
                                                       {"Berechneter Energiebedarf", 1}};
        // Stays 0 for a page without a known heading. The 0 goes into the list, so such a page
        // shows in the comparison and is not skipped.
        int n = 0;
        for (const auto& [text, nummer] : kennung)
            if (x.contains(QString::fromUtf8(text))) {
                n = nummer;
                break;
            }
        seiten.push_back(n);
        if (texte) texte->push_back(x.toStdString());
    }
    return seiten;
}

// Adds what an output needs: a certificate that passes the check, with both bases, some figures
// for the demand, the target file and the folder of the templates. Its tests alter single values
// of this state.
class PdfNWG : public FormularNWG
{
protected:
    void SetUp() override
    {
        // The form and the temporary folder have to exist before anything is filled in.
        FormularNWG::SetUp();
        const std::string datei = Basis.Datei("export.lumo");
        Schreiben(datei, Exportdatei());
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
        // Demand and consumption.
        F->cbBedarf->Check();
        F->cbBedarfClick();
        // 20, 40, 60, 80 and 100 in the row of the primary energy. Their total of 300,0 is what
        // the demand page has to show.
        for (int c = 1; c <= 5; ++c) F->GridVerteilungEnergiebedarf->SetCell(c, 3, std::to_string(20 * c).c_str());
        F->GridEndenergie->SetCell(0, 1, "Erdgas H");
        F->GridEndenergie->SetCell(1, 1, "80,5");
        F->qP_Neubau->SetCaption("250");
        F->qP_NeubauChange();
        F->qP_Soll->SetCaption("260");
        F->GridVerbrauch2->SetCell(0, 1, "01.01.2008");
        F->GridVerbrauch2->SetCell(1, 1, "31.12.2008");
        F->GridVerbrauch2->SetCell(2, 1, "30000");
        F->GridModTipps->SetCell(1, 1,
                                 "Au\xDF"
                                 "enwand");
        F->GridModTipps->SetCell(2, 1, "W\xE4rmed\xE4mmung");
        // With a target given, the output goes there and no save dialog opens. Both values are
        // shared, and the SetUp of the next test resets them.
        Startwerte().PdfZielGegeben = true;
        Startwerte().PdfZielDatei = Pdf;
        Einstellungen().standard_page_order = true;
        // The templates belong to the program and not to the test, so their folder comes from the
        // environment; without it the current folder is tried.
        const char* programm = std::getenv("PROGRAM_DIR");
        F->Vorlagenpfad = std::string(programm ? programm : ".") + "/Vorlagen/";
        // Without the program folder's templates every output here would fail: say so once.
        ASSERT_TRUE(std::filesystem::exists(F->Vorlagenpfad + "coor_nwg.ovr"))
            << "PROGRAM_DIR must name the program folder with its templates";
    }
    void TearDown() override
    {
        // The page order is a shared setting that one test changes. It is put back here because
        // the reset of the start values does not name it.
        Einstellungen().standard_page_order = true;
        FormularNWG::TearDown();
    }
    // The output, with no message on the way (every field found where the page asks for it).
    bool Ausgabe(int art)
    {
        // No answer is queued on purpose: a message that appears anyway is recorded and turned
        // into a failure with its text.
        TModalHandler boxen;
        const bool ok = F->PDFAusgabe(art);
        for (const auto& b : boxen.Shown()) ADD_FAILURE() << b.Text;
        return ok;
    }
    // Seven zones and four heat rows: more than their pages hold.
    void ZonenUndZeilen()
    {
        // One zone more than the demand page holds and, below, one heat row more than the
        // consumption page holds, so exactly the last of each moves to the annex.
        for (int r = 1; r <= 7; ++r) {
            F->GridZonen->SetCell(1, r, ("Zone " + std::to_string(r)).c_str());
            F->GridZonen->SetCell(2, r, "100");
            F->GridZonen->SetCell(3, r, "10");
        }
        for (int r = 1; r <= 4; ++r) {
            F->GridVerbrauch1->SetCell(0, r, "Erdgas H");
            F->GridVerbrauch1->SetCell(1, r, ("01.01.200" + std::to_string(r)).c_str());
            F->GridVerbrauch1->SetCell(2, r, ("31.12.200" + std::to_string(r)).c_str());
            F->GridVerbrauch1->SetCell(3, r, "100000");
        }
    }
    // Can use Basis in its initialiser because the members of the base class are made before those
    // of this one.
    std::string Pdf = Basis.Datei("ausgabe.pdf");
};

// The page writers into a recorder, against the shipped coordinate file: whatever the form
// holds, every field each page block asks for is found where it stands (a look-up that fails
// is told), and each page is written when its case needs it.
TEST_F(PdfNWG, EveryPageWriterFindsItsFieldsInTheCoordinateFile)
{
    // Made before the table of cases, as the third case holds a reference to it.
    const std::string bild = Bild("logo.png", 300, 100);
    struct TFall
    {
        const char* name;
        // The cases run on one form and build on each other. The third keeps the nine
        // recommendations of the second, which is why page 8 is expected there although the case
        // does not enter any.
        std::function<void(TForm1NWG&)> setzen;
        std::set<int> seiten;
    };
    const TFall faelle[] = {
        {"demand and consumption", [](TForm1NWG&) {}, {1, 2, 3, 4, 5, 7}},
        {"demand only, seven zones, nine recommendations, every cross",
         [](TForm1NWG& f) {
             f.cbVerbrauch->Uncheck();
             for (int r = 1; r <= 7; ++r) {
                 f.GridZonen->SetCell(1, r, ("Zone " + std::to_string(r)).c_str());
                 f.GridZonen->SetCell(2, r, "100");
             }
             for (int r = 1; r <= 9; ++r) f.GridModTipps->SetCell(1, r, ("Teil " + std::to_string(r)).c_str());
             // Crosses are separate fields in the coordinate file, so each box is checked once to
             // have its place looked up. The consumption stays off, as the case is about the
             // demand alone, and the logo box would replace the issuer's lines.
             for (const auto& [name, w] : f.Felder())
                 if (auto* b = dynamic_cast<TCheckBox*>(w); b && b != f.cbVerbrauch && b != f.Aussteller_AusgabeART)
                     b->Check();
         },
         {1, 2, 3, 4, 7, 8, 9}},
        {"consumption only, four heat and power rows, a long address and use, four special zones, logo, "
         "signature and photo",
         [&bild](TForm1NWG& f) {
             // Set directly, so the seven zones from the case before are still in the grid. They
             // bring no annex now; the four rows do.
             f.cbBedarf->Uncheck();
             f.cbVerbrauch->Check();
             for (int r = 1; r <= 4; ++r) {
                 f.GridVerbrauch1->SetCell(0, r, "Erdgas H");
                 f.GridVerbrauch1->SetCell(1, r, ("01.01.200" + std::to_string(r)).c_str());
                 f.GridVerbrauch1->SetCell(2, r, ("31.12.200" + std::to_string(r)).c_str());
                 f.GridVerbrauch1->SetCell(3, r, "100000");
                 f.GridVerbrauch2->SetCell(0, r, ("01.01.200" + std::to_string(r)).c_str());
                 f.GridVerbrauch2->SetCell(1, r, ("31.12.200" + std::to_string(r)).c_str());
                 f.GridVerbrauch2->SetCell(2, r, "30000");
                 f.GridSonderZonen->SetCell(0, r, ("Sonderzone mit langem Namen " + std::to_string(r)).c_str());
             }
             f.Objekt_Strasse->SetCaption("Gewerbepark an der alten Ziegelei, Halle 14, Eingang Nord");
             f.Hauptnutzung->SetCaption("Verwaltungsgeb\xE4ude mit Lager, Werkstatt und Ausstellungsfl\xE4"
                                        "che");
             f.Aussteller_AusgabeART->Check();
             // One picture serves for all three, since the places of the pictures matter here and
             // not their content.
             f.AusstellerLogoPfad = f.AusstellerUnterschriftPfad = f.GebaeudefotoPfad = bild;
             f.cbUnterschrift->Check();
         },
         {1, 2, 3, 5, 7, 8, 9}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TModalHandler boxen;
        fall.setzen(*F);
        F->AlleSummenBerechnen();
        // The output sets these when it loads its fonts. The page writer is called without it
        // here, so the two numbers are given by hand.
        F->SchriftNormal = 1;
        F->SchriftFett = 2;
        // Loaded again for each case, so the look-ups start from the coordinate file as it is on
        // disk.
        ASSERT_TRUE(VexaCommons().LoadCoor(F->Vorlagenpfad + "coor_nwg.ovr"));
        certprint_test::TAufzeichner k;
        F->PDFSeitenSchreiben(k);
        std::set<int> seiten;
        // The pages something was written to. Page 6, the explanations, is in none of the sets, as
        // the form adds nothing to it; it comes from the template alone.
        for (const auto& e : k.Eintraege) seiten.insert(e.Seite);
        EXPECT_EQ(seiten, fall.seiten);
        // A look-up that finds no field opens a message, so the recorded messages name the fields
        // that are absent.
        for (const auto& b : boxen.Shown()) ADD_FAILURE() << b.Text;
    }
}

TEST_F(PdfNWG, MissingTemplatesGiveTheProgramsMessageAndNoFile)
{
    // A folder that exists and is empty, so the paths are good and only the templates are not
    // there.
    const std::string leer = Basis.Datei("programm/Vorlagen/");
    std::filesystem::create_directories(leer);
    F->Vorlagenpfad = leer;
    TModalHandler boxen;
    EXPECT_FALSE(F->PDFAusgabe(10));
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_NE(boxen.Shown()[0].Text.find(Utf8("nicht m\xF6glich!")), std::string::npos) << boxen.Shown()[0].Text;
    // The message has to name the folder that was searched, so a wrong installation can be told
    // from a damaged one.
    EXPECT_NE(boxen.Shown()[0].Text.find(leer), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Pdf));
}

// The comparison of the variants as a client reads it: each row's label on the line of its
// own figures (pdftotext of the written file).
TEST_F(PdfNWG, TheComparisonLabelsStandBesideTheirFigures)
{
    // One line per quantity, in the order of the grid rows 2 to 4, which is why the index is r -
    // 2. The columns are the present state, then value and saving for each of the two variants.
    const char* werte[][5] = {{"120", "90", "25", "80", "33"}, {"100", "70", "30", "60", "40"}, {"30", "20", "33", "15", "50"}};
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) F->GridModVergleich->SetCell(c, r, werte[r - 2][c - 1]);
    ASSERT_TRUE(Ausgabe(10));
    const std::string txt = Pdf + ".txt";
    // The option -layout keeps what stands side by side on the page on one line of the text, and
    // that is what the test is about.
    ASSERT_EQ(std::system(("pdftotext -layout '" + Pdf + "' '" + txt + "'").c_str()), 0);
    std::ifstream in(txt);
    // The figures appear with one decimal and the savings in per cent without, so 120 becomes
    // 120,0 while 25 stays 25.
    const struct
    {
        const char* label;
        const char* figuren;
    } soll[] = {{"Prim\xC3\xA4renergiebedarf", "120,0 90,0 25 80,0 33"},
                {"Endenergiebedarf", "100,0 70,0 30 60,0 40"},
                {"CO2-Emissionen", "30,0 20,0 33 15,0 50"}};
    std::map<std::string, std::string> gefunden;
    for (std::string z; std::getline(in, z);)
        for (const auto& s : soll) {
            const size_t p = z.find(s.label);
            // The labels also occur elsewhere in the certificate. A line without ",0" after the
            // label holds no figures of the comparison and is passed over.
            if (p == std::string::npos || z.find(",0", p) == std::string::npos) continue;
            // What follows the label is split at blanks and put together again with single ones,
            // so the width of the gaps on the page does not matter.
            std::istringstream rest(z.substr(p + std::strlen(s.label)));
            std::string teil, zahlen;
            while (rest >> teil) zahlen += (zahlen.empty() ? "" : " ") + teil;
            // Only an exact match is kept. Should there be none, the final comparison finds an
            // empty text for the label and fails with its name.
            if (zahlen == s.figuren) gefunden[s.label] = zahlen;
        }
    for (const auto& s : soll) EXPECT_EQ(gefunden[s.label], s.figuren) << s.label;
}

// Every page of the certificate and of the notice as a client reads it: each label with its
// own figure beside it (on its line, in its column or above it), read back from the written
// file with the words' places.
TEST_F(PdfNWG, EveryPageShowsEachLabelBesideItsFigure)
{
    using certprint_test::TLage;
    for (auto [n, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"GueltigBis", "15.12.2036"},  {"Erstellungsdatum", "16.12.2026"}, {"Baujahr_Gebaeude", "1965"},
             {"Baujahr_Waermeerzeuger", "1995"}, {"Baujahr_Klimaanlage", "2001"}, {"Nettogrundflaeche", "1234"},
             {"Objekt_Strasse", "Am Markt 7"}, {"Objekt_Gebaeudeteil", "Nordfl\xFCgel"}, {"HT_Ist", "0,48"},
             {"HT_Soll", "0,52"}})
        F->Edit(n)->SetCaption(t);
    // The demand is on from the set-up, so with this both bases are checked and the pages 4 and 5
    // both hold figures.
    F->cbVerbrauch->Check();
    F->cbVerbrauchClick();
    // The figures differ from each other within a row, so a value printed in the neighbouring
    // column cannot pass for the right one.
    const char* ende[] = {"Erdgas H", "80,5", "12,5", "30,5", "4,5", "6,5"};
    for (int c = 0; c <= 5; ++c) F->GridEndenergie->SetCell(c, 1, ende[c]);
    F->GridZonen->SetCell(1, 1, "Verwaltung");
    F->GridZonen->SetCell(2, 1, "800");
    F->GridZonen->SetCell(3, 1, "65");
    const char* verbrauch[] = {"Erdgas H", "01.01.2008", "31.12.2008", "100000", "25", "1,12", "95,5", "10,5"};
    for (int c = 0; c <= 7; ++c) F->GridVerbrauch1->SetCell(c, 1, verbrauch[c]);
    TEingabeGrid* v = F->GridModVergleich;
    const char* werte[][5] = {{"120", "90", "25", "80", "33"}, {"100", "70", "30", "60", "40"}, {"30", "20", "33", "15", "50"}};
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) v->SetCell(c, r, werte[r - 2][c - 1]);
    v->SetCell(2, 1, "1, 2");
    // These are numbers of template pages as Vorlagenseiten gives them, not positions in the
    // written file. The head with the building's data stands on all three.
    const std::vector<int> kopf = {1, 2, 3};
    // Each entry gives the pages it applies to, the label, the figure and where the figure stands
    // as seen from the label. A label may occur twice on a page with different figures, such as
    // "Anforderungswert" with 260,0 and 0,52.
    const certprint_test::TLabelPaar paare[] = {
        {kopf, "G\xC3\xBCltig bis:", "15.12.2036", TLage::Rechts},
        {kopf, "Adresse", "Am Markt 7,", TLage::Rechts},
        {kopf, "Geb\xC3\xA4udeteil", "Nordfl\xC3\xBCgel", TLage::Rechts},
        {kopf, "Baujahr Geb\xC3\xA4ude", "1965", TLage::Rechts},
        {kopf, "Baujahr W\xC3\xA4rmeerzeuger", "1995", TLage::Rechts},
        {kopf, "Baujahr Klimaanlage", "2001", TLage::Rechts},
        {kopf, "Nettogrundfl\xC3\xA4" "che", "1.234 m\xC2\xB2", TLage::Rechts},
        {{1, 2, 3, 7}, "Datum", "16.12.2026", TLage::Ueber},
        {{4}, "Anforderungswert", "260,0", TLage::Rechts},
        {{4}, "H'_T Ist-Wert", "0,48", TLage::Rechts},
        {{4}, "Anforderungswert", "0,52", TLage::Rechts},
        {{4}, "Energietr\xC3\xA4ger", "Erdgas H", TLage::Unter},
        {{4}, "Heizung", "80,5", TLage::Unter},
        {{4}, "Warmwasser", "12,5", TLage::Unter},
        {{4}, "Beleuchtung", "30,5", TLage::Unter},
        {{4}, "L\xC3\xBC" "ftung", "4,5", TLage::Unter},
        {{4}, "K\xC3\xBChlung", "6,5", TLage::Unter},
        {{4}, "Zone", "Verwaltung", TLage::Unter},
        {{4}, "Fl\xC3\xA4" "che [m\xC2\xB2]", "800", TLage::Unter},
        {{4}, "Anteil [%]", "65", TLage::Unter},
        {{5}, "Energietr\xC3\xA4ger", "Erdgas H", TLage::Unter},
        {{5}, "von", "01.01.2008", TLage::Unter},
        {{5}, "bis", "31.12.2008", TLage::Unter},
        {{5}, "Verbrauch [kWh]", "100.000", TLage::Unter},
        {{5}, "Anteil WW", "25", TLage::Unter},
        {{5}, "Klimafaktor", "1,12", TLage::Unter},
        {{5}, "Heizung", "95,5", TLage::Unter},
        {{5}, "Warmwasser", "10,5", TLage::Unter},
        {{5}, "Ablesewert [kWh]", "30.000", TLage::Unter},
        {{7}, "Adresse", "Am Markt 7,", TLage::Rechts},
        {{7}, "Bau- oder Anlagenteile", "Au\xC3\x9F" "enwand", TLage::Unter},
        {{7}, "Ma\xC3\x9Fnahmenbeschreibung", "W\xC3\xA4rmed\xC3\xA4mmung", TLage::Unter},
        {{7}, "Modernisierung gem\xC3\xA4\xC3\x9F Nummern:", "1, 2", TLage::Rechts},
        {{7}, "Variante 1", "1, 2", TLage::Ueber},
        {{7}, "Prim\xC3\xA4renergiebedarf", "120,0", TLage::Rechts},
        {{7}, "Endenergiebedarf", "100,0", TLage::Rechts},
        {{7}, "CO_2-Emissionen", "30,0", TLage::Rechts},
        {{7}, "Ist-Zustand", "120,0", TLage::Unter},
        {{7}, "Variante 1", "90,0", TLage::Unter},
        {{7}, "Variante 2", "80,0", TLage::Unter},
        {{7}, "Einsparung [%]", "25", TLage::Unter},
        {{7}, "Einsparung [%]", "33", TLage::Unter},
    };
    std::map<int, bool> gesehen;
    // 10 is the certificate and 20 the notice. Together they cover the pages 1 to 7, which one
    // output alone does not.
    for (int art : {10, 20}) {
        SCOPED_TRACE(art);
        ASSERT_TRUE(Ausgabe(art));
        const auto seiten = certprint_test::Seitenwoerter(Pdf);
        ASSERT_FALSE(seiten.empty());
        std::vector<std::string> texte;
        const std::vector<int> nummern = Vorlagenseiten(Pdf, &texte);
        // Two readings of the same file are joined by the page index, so they have to agree on the
        // number of pages.
        ASSERT_EQ(nummern.size(), seiten.size());
        for (size_t i = 0; i < seiten.size(); ++i) {
            const int nr = nummern[i];
            gesehen[nr] = true;
            certprint_test::PaareAufSeitePruefen(seiten[i], nr, paare);
            // The distribution's rows of useful and final energy hold nothing: no total of
            // 0,0 beside them; the primary energy's row has its total.
            if (nr == 4) {
                // 20 + 40 + 60 + 80 + 100 = 300, the total of the row filled in the set-up.
                EXPECT_TRUE(certprint_test::Beieinander(seiten[i], "Prim\xC3\xA4renergie", "300,0", TLage::Rechts));
                for (const auto& w : seiten[i]) EXPECT_NE(w.Text, "0,0");
            }
        }
    }
    // Without this, a page that is no longer written would take its pairs with it and the test
    // would still pass. Asking the map for an absent page gives false.
    for (int nr : {1, 2, 3, 4, 5, 6, 7}) EXPECT_TRUE(gesehen[nr]) << nr;
}

TEST_F(PdfNWG, ThePagesOfTheCertificateAndOfTheNotice)
{
    struct
    {
        const char* fall;
        bool bedarf, verbrauch, reihenfolge;
        int art;
        // Numbers of template pages in the order of the file. With neither basis the notice
        // consists of the one page that would open the certificate: 3 in the usual order, 6 when
        // the explanations come first.
        std::vector<int> seiten;
    } const faelle[] = {
        {"certificate, demand only", true, false, true, 10, {3, 4, 5, 6, 7}},
        {"explanations first", true, false, false, 10, {6, 3, 4, 5, 7}},
        {"certificate, both", true, true, true, 10, {3, 4, 5, 6, 7}},
        {"notice, both", true, true, true, 20, {1, 2}},
        {"notice, consumption only", false, true, true, 20, {2}},
        {"notice, neither", false, false, true, 20, {3}},
        {"notice, neither, explanations first", false, false, false, 20, {6}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Set without the handlers, because with them the case with neither basis could not be
        // reached.
        F->cbBedarf->SetCheck(f.bedarf ? BF_CHECKED : BF_UNCHECKED);
        F->cbVerbrauch->SetCheck(f.verbrauch ? BF_CHECKED : BF_UNCHECKED);
        Einstellungen().standard_page_order = f.reihenfolge;
        ASSERT_TRUE(Ausgabe(f.art));
        EXPECT_EQ(F->PdfDatei(), Pdf);
        // The order is compared as well as the pages, which is what the setting for the page order
        // changes.
        EXPECT_EQ(Vorlagenseiten(Pdf), f.seiten);
    }
}

TEST_F(PdfNWG, SpecialZonesZonesAndRowsBeyondThePageGoToTheAnnex)
{
    // Two short special zones on one line; one in row 2 alone without a separator.
    F->GridSonderZonen->SetCell(0, 1, "Labor");
    F->GridSonderZonen->SetCell(0, 2, "Lager");
    ASSERT_TRUE(Ausgabe(20));
    std::vector<std::string> texte;
    Vorlagenseiten(Pdf, &texte);
    ASSERT_EQ(texte.size(), 2u);
    // Both names on one line, joined by a comma and a blank.
    EXPECT_NE(texte[0].find("Labor, Lager"), std::string::npos);
    F->GridSonderZonen->SetCell(0, 1, "");
    ASSERT_TRUE(Ausgabe(20));
    texte.clear();
    Vorlagenseiten(Pdf, &texte);
    EXPECT_NE(texte[0].find("Lager"), std::string::npos);
    // Row 1 is empty now. The separator belongs between two names, so the first name found must
    // not bring one along.
    EXPECT_EQ(texte[0].find(", Lager"), std::string::npos);

    // Seven zones and four heat rows: six and three on their pages, the rest on the annex.
    ZonenUndZeilen();
    ASSERT_TRUE(Ausgabe(10));
    texte.clear();
    const std::vector<int> seiten = Vorlagenseiten(Pdf, &texte);
    // The indexes used below follow from this list: 1 is the demand page, 2 the consumption page
    // and 5 the annex.
    ASSERT_EQ(seiten, (std::vector<int>{3, 4, 5, 6, 7, 9}));
    EXPECT_NE(texte[1].find("Zone 6"), std::string::npos);
    // The seventh zone must move and not be printed twice.
    EXPECT_EQ(texte[1].find("Zone 7"), std::string::npos);
    EXPECT_NE(texte[5].find("Zone 7"), std::string::npos);
    EXPECT_NE(texte[2].find("Weitere Verbrauchsdaten auf gesondertem Blatt"), std::string::npos);
    // The end dates name the rows: 2003 is the third and still on the page, 2004 the fourth and on
    // the annex.
    EXPECT_NE(texte[2].find("31.12.2003"), std::string::npos);
    EXPECT_EQ(texte[2].find("31.12.2004"), std::string::npos);
    EXPECT_NE(texte[5].find("31.12.2004"), std::string::npos);
    // Nine recommendations bring page 8.
    for (int r = 1; r <= 9; ++r) F->GridModTipps->SetCell(1, r, ("Teil " + std::to_string(r)).c_str());
    ASSERT_TRUE(Ausgabe(10));
    texte.clear();
    // The page of further recommendations is put in before the annex, so the index 5 now means
    // page 8.
    EXPECT_EQ(Vorlagenseiten(Pdf, &texte), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(texte[5].find("Teil 9"), std::string::npos);
    EXPECT_EQ(texte[4].find("Teil 9"), std::string::npos);

    // All pages as pictures: the certificate, then the notice.
    F->Aussteller_AusgabeART->Uncheck();
    for (const auto& [art, name] : {std::pair{10, "certprint_nwg_ausweis"}, std::pair{20, "certprint_nwg_aushang"}}) {
        ASSERT_TRUE(Ausgabe(art));
        // A low resolution is enough, as the pictures are looked at and not compared. One picture
        // results for each page.
        const std::string befehl = "pdftoppm -r 60 -png '" + Pdf + "' '" + certprint_test::Bilddatei(name) + "'";
        EXPECT_EQ(std::system(befehl.c_str()), 0);
    }
}

TEST_F(PdfNWG, TheOtherFieldsOfEachBlockAreFoundToo)
{
    // A long address in two lines, the building's use in two lines, the logo instead of the
    // issuer's lines, the signature and the photo; two lines of special zones.
    F->Objekt_Strasse->SetCaption("Gewerbepark an der alten Ziegelei, Halle 14, Eingang Nord");
    // Longer than one line of its field, so the second line's place in the coordinate file is
    // needed too.
    F->Hauptnutzung->SetCaption("Verwaltungsgeb\xE4ude mit Lager, Werkstatt und Ausstellungsfl\xE4" "che");
    for (int r = 1; r <= 4; ++r)
        F->GridSonderZonen->SetCell(0, r, ("Sonderzone mit langem Namen " + std::to_string(r)).c_str());
    F->AusstellerLogoPfad = Bild("logo.png", 300, 100);
    F->AusstellerUnterschriftPfad = Bild("unterschrift.png", 300, 80);
    F->GebaeudefotoPfad = Bild("foto.png", 400, 300);
    F->Aussteller_AusgabeART->Check();
    F->cbUnterschrift->Check();
    // A transparent logo takes another way through the drawing, so both settings are tried with
    // both kinds of output.
    for (bool transparent : {false, true}) {
        F->cbAusstellerLogoTransp->SetCheck(transparent ? BF_CHECKED : BF_UNCHECKED);
        for (int art : {10, 20}) {
            SCOPED_TRACE(art);
            ASSERT_TRUE(Ausgabe(art));
            std::vector<std::string> texte;
            Vorlagenseiten(Pdf, &texte);
            ASSERT_FALSE(texte.empty());
            // The address of the long street still ends with postcode and town, so the break into
            // two lines has lost nothing at the end.
            EXPECT_NE(texte[0].find("12345 Musterstadt"), std::string::npos);
            EXPECT_EQ(texte[0].find("Hans Muster"), std::string::npos); // the logo stands for the lines
        }
    }
    // A picture that cannot be read stops the output with its message.
    F->GebaeudefotoPfad = Basis.Datei("fehlt.png");
    TModalHandler boxen;
    boxen.MessageBoxAnswer(IDOK);
    // Called directly and not through Ausgabe, which would report the expected message as a
    // failure.
    EXPECT_FALSE(F->PDFAusgabe(10));
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_EQ(boxen.Shown()[0].Text, Utf8("Zugriff auf Graphik f\xFCr [Geb\xE4udefoto] nicht m\xF6glich!"));
}

TEST_F(PdfNWG, AFailedCheckACancelledSaveDialogAndAFileThatCannotBeSaved)
{
    // The check first: its message, no file.
    F->GueltigBis->SetCaption("");
    {
        TModalHandler boxen;
        boxen.MessageBoxAnswer(IDOK);
        // The check runs before a dialog or a file, so the message is the one window shown.
        EXPECT_FALSE(F->PDFAusgabe(10));
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Text, Utf8("Feld: <G\xFCltig bis> darf nicht leer sein"));
    }
    F->GueltigBis->SetCaption("31.12.2030");
    // A file given without a page word asks where; cancelled, nothing is written.
    Startwerte().Ausgabeart = 30;
    {
        TModalHandler boxen;
        boxen.FileName("");
        // With 30 as the kind of output the given target is not taken as final, and the user is
        // asked. A cancelled question ends the output with false.
        EXPECT_FALSE(F->PDFAusgabe(10));
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Kind, TModalHandler::TShown::FileSave);
        // The proposal is made from the address. Blank and comma each become an underscore, so ",
        // " gives two of them.
        EXPECT_EQ(boxen.Shown()[0].Text, " Am_Markt_7__12345_Musterstadt_Ausweis.pdf");
    }
    // The path is empty unless a file was written, so a caller cannot open the result of an
    // earlier or a cancelled output.
    EXPECT_EQ(F->PdfDatei(), "");
    EXPECT_FALSE(std::filesystem::exists(Pdf));
    // A target in a folder that is not there: the true cause, no retry.
    Startwerte().Ausgabeart = 10;
    Startwerte().PdfZielDatei = Basis.Datei("fehlt/a.pdf");
    {
        TModalHandler boxen;
        // The folder does not appear by asking again, so there is one message and no choice to
        // repeat.
        EXPECT_FALSE(F->PDFAusgabe(10));
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Text, "Die pdf-Datei " + Basis.Datei("fehlt/a.pdf") +
                                             " kann nicht geschrieben werden.\nDer Ordner der Datei ist nicht vorhanden.");
    }
    EXPECT_EQ(F->PdfDatei(), "");
}

} // namespace

namespace {

// The non-residential certificate with every page written: special zones, seven zones, four
// heat rows and nine recommendations bring the annex and the further recommendations.
class FormlayoutNWG : public PdfNWG
{
protected:
    // Brings the form to the state in which each of the nine pages has something on it, so the
    // layout check leaves no page out.
    void AllesAusfuellen()
    {
        F->GridSonderZonen->SetCell(0, 1, "Labor");
        F->GridSonderZonen->SetCell(0, 2, "Lager");
        ZonenUndZeilen();
        for (int r = 1; r <= 9; ++r) F->GridModTipps->SetCell(1, r, ("Teil " + std::to_string(r)).c_str());
        // With the logo off, the issuer's lines are printed as text and can be measured.
        F->Aussteller_AusgabeART->Uncheck();
        F->cbVerbrauch->Check();
        F->cbVerbrauchClick();
    }
    // Hands the page writer to the layout check as a function. The check supplies the drawing kit
    // and the numbers of the two fonts, the form writes into it, and the result is compared with
    // the boxes of the layout file. The findings come back as texts.
    std::vector<std::string> Pruefen(const std::string& name)
    {
        // Totals are printed too, so they have to be up to date before the pages are written.
        F->AlleSummenBerechnen();
        return certprint_test::FormularPruefen(F->Vorlagenpfad + "template_NWG.t4d", F->Vorlagenpfad + "coor_nwg.ovr",
                                               name, [&](TPdfKit& kit, int normal, int fett) {
                                                   F->SchriftNormal = normal;
                                                   F->SchriftFett = fett;
                                                   F->PDFSeitenSchreiben(kit);
                                               },
                                               certprint_test::Layoutordner() + "template_NWG.layout");
    }
};

// Every text the form writes with the tests' sample data stays inside its box and the
// printable area, clear of every other, on all nine pages.
TEST_F(FormlayoutNWG, TheSampleCertificateHasNoFinding)
{
    AllesAusfuellen();
    TModalHandler boxen;
    // The findings are judged before the messages, but the handler was set up first, so a message
    // during the writing is caught and does not block.
    certprint_test::BefundePruefen(Pruefen("certprint_layout_nwg"));
    for (const auto& b : boxen.Shown()) ADD_FAILURE() << b.Text;
}

// The same with every free text typed at length, as a user types it into the form's edits
// and cells, each far beyond what it takes: the use, street, town, building part, the
// issuer's lines and the other power use, zones, special zones, carriers, the variants'
// measures and the recommendations.
TEST_F(FormlayoutNWG, NamesTypedAtLengthStayInsideTheirBoxes)
{
    AllesAusfuellen();
    const auto lang = [](size_t n, const char* wort) { return layout::Lang(n, wort); };
    F->StromverbrauchHatSonstiges->Check();
    // Enables the text of the other power use, which could not be typed into otherwise.
    F->StromverbrauchHatSonstigesClick();
    // Field, word to repeat and the number of characters the field takes. The limits differ
    // because each follows from the box the text is printed in.
    for (auto [e, wort, genommen] : std::initializer_list<std::tuple<TEdit*, const char*, size_t>>{
             {F->Hauptnutzung, "Verwaltungsgeb\xE4ude", 100},
             {F->Objekt_Strasse, "Lindenallee", 100},
             {F->Objekt_Ort, "Frankfurt am Main", 60},
             {F->Objekt_Gebaeudeteil, "Geb\xE4udeteil", 127},
             {F->Aussteller_Vorname_Name, "Ingenieurin", 127},
             {F->Aussteller_Firma, "Ingenieurb\xFCro", 100},
             {F->Aussteller_Strasse_Nr, "Lindenallee", 127},
             {F->Aussteller_PLZ_Ort, "Frankfurt am Main", 70},
             {F->StromverbrauchSonstigesText, "Aufzugsanlage", 60}}) {
        // 300 characters are typed, more than the largest limit of 127, so each field has to cut.
        certprint_test::Tippen(*e, lang(300, wort));
        // One byte is one character in Windows-1252, so the limit can be applied to the bytes of
        // the text.
        EXPECT_EQ(e->GetCaption(), lang(300, wort).substr(0, genommen));
    }
    // The cells: each typed text, and what the cell takes of it.
    struct TZelle
    {
        TEingabeGrid* grid;
        int col, von, bis;
        // A column, the first and the last row, the text and what a cell takes. The limit can
        // differ within one grid: the measures of variant 1 take 60 characters and those of
        // variant 2 only 45.
        std::string text;
        size_t genommen;
    } const zellen[] = {
        {F->GridSonderZonen, 0, 1, 4, lang(60, "Rechenzentrum"), 32},
        {F->GridZonen, 1, 1, 7, lang(100, "B\xFCro und Verwaltung"), 55},
        {F->GridEndenergie, 0, 1, 3, lang(100, "Fernw\xE4rme"), 55},
        {F->GridModVergleich, 2, 1, 1, lang(100, "1, 2, 3, 4, 5"), 60},
        {F->GridModVergleich, 4, 1, 1, lang(100, "1, 2, 3, 4, 5"), 45},
        {F->GridVerbrauch1, 0, 1, 4, lang(60, "Fernw\xE4rme"), 40},
        {F->GridModTipps, 1, 1, 9,
         lang(200, "Au\xDF"
                   "enwand"),
         110},
        {F->GridModTipps, 2, 1, 9, lang(1200, "Beschreibungszeile"), 255},
    };
    for (const TZelle& z : zellen)
        for (int r = z.von; r <= z.bis; ++r) {
            certprint_test::Tippen(*z.grid, z.col, r, z.text);
            // Each row is tested, since in the comparison grid the limit belongs to a single cell
            // and not to the column.
            EXPECT_EQ(z.grid->GetCell(z.col, r), z.text.substr(0, z.genommen)) << z.col << "," << r;
        }
    TModalHandler boxen;
    certprint_test::BefundePruefen(Pruefen("certprint_layout_nwg_lang"));
    for (const auto& b : boxen.Shown()) ADD_FAILURE() << b.Text;
}

// Three special zones of the most the calculation program's exchange file brings (38
// characters each, longer than a zone typed) share the head's two lines whole.
TEST_F(FormlayoutNWG, ThreeSpecialZonesOfTheExchangeFilesLengthPrintWhole)
{
    AllesAusfuellen();
    // 38 characters are more than the 32 a user can type, so the cells are filled by SetCell,
    // which does not cut, as a read from a file would.
    for (int r = 1; r <= 3; ++r) F->GridSonderZonen->SetCell(0, r, layout::Lang(38, "Rechenzentrum").c_str());
    TModalHandler boxen;
    certprint_test::BefundePruefen(Pruefen("certprint_layout_nwg_sonderzonen"));
    for (const auto& b : boxen.Shown()) ADD_FAILURE() << b.Text;
}

// What a cell takes as typed, at its limit and past it: typed and pasted alike, a carrier
// chosen from the list whole, and a text longer than the limit that the cell holds (from a
// file) only shortened, never lengthened, until it is within the limit.
TEST_F(FormlayoutNWG, ACellTakesAsTypedWhatItsBoxHolds)
{
    const auto lang = [](size_t n) { return layout::Lang(n, "Rechenzentrum"); };
    struct
    {
        const char* fall;
        // The text in the cell before, the text entered and, as the last member, what is expected.
        // The flag in between pastes the text in one piece instead of typing it.
        std::string vorher, text;
        bool einfuegen;
        std::string danach;
    } const faelle[] = {
        {"at the limit", "", lang(32), false, lang(32)},
        {"one past it", "", lang(33), false, lang(32)},
        {"pasted past it", "", lang(60), true, lang(32)},
        {"pasted over a longer text", lang(50), lang(60), true, lang(50)},
        {"a longer text typed over", lang(50), "Labor", false, "Labor"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        F->GridSonderZonen->SetCell(0, 1, f.vorher.c_str());
        certprint_test::Tippen(*F->GridSonderZonen, 0, 1, f.text, f.einfuegen);
        EXPECT_EQ(F->GridSonderZonen->GetCell(0, 1), f.danach);
    }
    // A longer text kept: a key typed at its end is refused, one deleted is taken.
    F->GridSonderZonen->SetCell(0, 2, lang(50).c_str());
    QTableWidget* t = F->GridSonderZonen->GetTable();
    ASSERT_NE(t, nullptr);
    // Qt counts row first, the grid column first, so the cell (0, 2) is the index (2, 0).
    const QModelIndex i = t->model()->index(2, 0);
    t->setCurrentIndex(i);
    t->edit(i);
    // The cell's editor exists only while it is being edited, so it is fetched after edit and
    // tested before use.
    auto* zeile = qobject_cast<QLineEdit*>(t->indexWidget(i));
    ASSERT_NE(zeile, nullptr);
    // Puts the cursor at the end and selects nothing. With the text selected, the first key would
    // replace it.
    zeile->end(false);
    QTest::keyClicks(zeile, "xy");
    EXPECT_EQ(zeile->text().toStdString(), lang(50));
    QTest::keyClick(zeile, Qt::Key_Backspace);
    QTest::keyClicks(zeile, "xy");
    // One character was deleted, which leaves 49. That is still above 32, so the two keys typed
    // next are refused again.
    EXPECT_EQ(zeile->text().toStdString(), lang(49));
    // Return takes the editor's text into the cell; until then GetCell would not show it.
    QTest::keyClick(zeile, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(F->GridSonderZonen->GetCell(0, 2), lang(49));
    // Every carrier of the list is taken whole, chosen or typed.
    for (size_t n = 0; n < Energietraegerliste().size(); ++n) {
        const std::string& traeger = Energietraegerliste()[n];
        // 40 is what a carrier cell takes as typed. A longer name added to the list would be cut
        // when typed, so it is noticed here.
        EXPECT_LE(traeger.size(), 40u) << traeger;
        // The last argument is the position in the list, the same one the name above was taken
        // from.
        EXPECT_TRUE(F->GridVerbrauch1->ListeWaehlen(0, 1, static_cast<int>(n)));
        EXPECT_EQ(F->GridVerbrauch1->GetCell(0, 1), traeger);
        certprint_test::Tippen(*F->GridVerbrauch1, 0, 2, traeger);
        EXPECT_EQ(F->GridVerbrauch1->GetCell(0, 2), traeger);
    }
    // The program's own edit path keeps to the same limit.
    EXPECT_TRUE(F->GridSonderZonen->Bearbeiten(0, 3, lang(60)));
    // Cut and not refused: the edit answers true and stores the first 32 of 60 characters.
    EXPECT_EQ(F->GridSonderZonen->GetCell(0, 3), lang(32));
}

// Typing into a filled carrier cell, as the user starts typing on the chosen cell: the text
// typed replaces the cell's, as in every other cell.
TEST_F(FormlayoutNWG, TypingIntoAFilledCarrierCellReplacesItsText)
{
    F->GridVerbrauch1->SetCell(0, 1, "Heiz\xF6l EL");
    F->GridSonderZonen->SetCell(0, 1, "Labor");
    // One grid with a list for its cells and one with a plain edit, as the two use different
    // editors and have to behave alike.
    for (TEingabeGrid* g : {F->GridVerbrauch1, F->GridSonderZonen}) {
        QTableWidget* t = g->GetTable();
        ASSERT_NE(t, nullptr);
        t->window()->show();
        // Key events go to the widget with the focus, and a hidden window cannot give it, so the
        // window is shown first.
        t->setFocus();
        t->setCurrentIndex(t->model()->index(1, 0));
        // The first key opens the cell's editor, the next ones go to it.
        QTest::keyClick(t, 'E');
        // The first key has opened the editor and must already be in it, in place of the old text.
        QWidget* editor = t->indexWidget(t->model()->index(1, 0));
        ASSERT_NE(editor, nullptr);
        // A list cell has a combo box with an edit inside it, the other an edit alone. The further
        // keys have to go to the edit in both cases.
        auto* box = qobject_cast<QComboBox*>(editor);
        QWidget* zeile = box ? box->lineEdit() : editor;
        QTest::keyClicks(zeile, "rdgas H");
        QTest::keyClick(zeile, Qt::Key_Return);
        QCoreApplication::processEvents();
        // Had the first key been added to the old text, "Heizöl EL" would still stand before it.
        EXPECT_EQ(g->GetCell(0, 1), "Erdgas H");
    }
}

// An archive whose texts are longer than the cells take as typed (an old file, one written
// elsewhere) is read whole and saved back whole; the PDF output prints them cut, each ending
// in the ellipsis, and says once which fields it cut and on which page of the file.
TEST_F(FormlayoutNWG, AnArchiveWithOverlongTextsReadsWholeAndTheOutputNamesTheCutFields)
{
    // The lengths lie above what the fields take as typed: 60 against 32 for a special zone, 55
    // against 40 for a carrier, 1200 against 255 for a description and 200 against 100 for the
    // street.
    const std::string zone = layout::Lang(60, "Rechenzentrum"), traeger = layout::Lang(55, "Fernw\xE4rme"),
                      beschreibung = layout::Lang(1200, "Beschreibungszeile"),
                      strasse = layout::Lang(200, "Lindenallee");
    // Set by the program and not typed, so no limit applies. That is how a file's texts reach the
    // form.
    F->Objekt_Strasse->SetCaption(strasse.c_str());
    for (int r = 1; r <= 4; ++r) F->GridSonderZonen->SetCell(0, r, zone.c_str());
    F->GridVerbrauch1->SetCell(0, 1, traeger.c_str());
    F->GridVerbrauch1->SetCell(1, 1, "01.01.2008");
    F->GridVerbrauch1->SetCell(2, 1, "31.12.2008");
    F->GridVerbrauch1->SetCell(3, 1, "100000");
    F->GridModTipps->SetCell(2, 1, beschreibung.c_str());
    F->cbVerbrauch->Check();
    F->cbVerbrauchClick();
    const std::string datei = Basis.Datei("lang.lumo"), wieder = Basis.Datei("wieder.lumo");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    // Emptied first, so the long texts found afterwards can only have come from the file.
    ASSERT_TRUE(F->ArchivLesenSchreiben("", rwmClear));
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead)) << F->LetzterLesefehler;
    EXPECT_EQ(F->Objekt_Strasse->GetCaption(), strasse);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(F->GridSonderZonen->GetCell(0, r), zone);
    EXPECT_EQ(F->GridVerbrauch1->GetCell(0, 1), traeger);
    EXPECT_EQ(F->GridModTipps->GetCell(2, 1), beschreibung);
    ASSERT_TRUE(F->ArchivLesenSchreiben(wieder, rwmWrite));
    // Reading and saving leave each key as it was, so an archive does not lose text by being
    // opened.
    EXPECT_TRUE(ArchivsatzNWGLesen(wieder) == ArchivsatzNWGLesen(datei));
    // Read from the file itself, so a cut made in the same way on both sides would not go
    // unnoticed.
    EXPECT_EQ(Wert(wieder, "Modernisierungsempfehlungen", "Empfehlungen_Massnahmen_1"), beschreibung);

    // The certificate: the street in the heads of the first page and the recommendations'
    // (the file's page 5), the carrier on the consumption page (page 3) and the description;
    // the notices: the special zones and the street.
    const std::string kopf = "Diese Texte sind l\xE4nger, als ihr Feld im Formular fasst, und stehen in der pdf-Datei "
                             "gek\xFCrzt (am Ende \x85):\n\n";
    const std::string schluss = "\n\nK\xFCrzen Sie diese Texte, damit das Formular sie vollst\xE4ndig zeigt.";
    // The pages are counted in the written file, which begins with template page 3: template page
    // 5 is page 3 and template page 7 is page 5. A field printed twice is named once with both
    // pages.
    const std::pair<int, std::string> ausgaben[] = {
        {10, "Geb\xE4ude Stra\xDF"
             "e (Seiten 1 und 5)\n"
             "Energieverbrauch: Energietr\xE4ger, Zeile 1 (Seite 3)\n"
             "Modernisierungsempfehlungen: Ma\xDFnahmenbeschreibung, Zeile 1 (Seite 5)"},
        {20, "Sonderzonen (Seiten 1 und 2)\nGeb\xE4ude Stra\xDF"
             "e (Seiten 1 und 2)"},
    };
    for (const auto& [art, felder] : ausgaben) {
        SCOPED_TRACE(art);
        TModalHandler boxen;
        boxen.MessageBoxAnswer(IDOK);
        // The output succeeds although texts were cut; the message informs and does not stop it.
        ASSERT_TRUE(F->PDFAusgabe(art));
        // One message for the whole output, and not one for each field or page.
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Text, Utf8(kopf + felder + schluss));
        // Each page named shows its cut by the ellipsis.
        std::vector<std::string> texte;
        Vorlagenseiten(Pdf, &texte);
        ASSERT_EQ(texte.size(), art == 10 ? 5u : 2u);
        // The page numbers count from 1 as in the message, so 1 is subtracted for the index. The
        // sign looked for is the same ellipsis, now as UTF-8.
        for (size_t seite : art == 10 ? std::vector<size_t>{1, 3, 5} : std::vector<size_t>{1, 2})
            EXPECT_NE(texte[seite - 1].find("\xE2\x80\xA6"), std::string::npos) << "page " << seite;
    }
}

} // namespace
