// The residential form: its pages and controls, the grid's editors and files, the field
// rules, the pictures, the table commands and the shared text operations.

#include "CertprintTestHilfen.h"

#include "bindung/Bindung.h"
#include "controls/TEingabeGrid.h"
#include "dienste/TFileDrop.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Kennwortablage.h"
#include "wohnen/TForm1WG.h"
#include "wohnen/WohnenIds.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"
#include "owl/TModalHandler.h"
#include "support/Bildschirmpruefung.h"
#include "support/TestDateien.h"
#include "win/Codepage1252.h"

#include <QAction>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <tuple>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

using namespace certprint;

namespace {

using certprint_test::Utf8;

// Fixture for the tests of the whole form. Each test gets its own temporary folder as XDG
// configuration and data home, so the archive paths the form derives lie inside it, and a password
// store made for the test instead of the one the form would otherwise use.
class FormularWG : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget is built, so this comes ahead of
        // any form.
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        ::setenv("XDG_CONFIG_HOME", Basis.pfad.c_str(), 1);
        ::setenv("XDG_DATA_HOME", Basis.pfad.c_str(), 1);
        // The factory makes a new TKennwortwerte on each call, so two calls share no values. It
        // captures nothing of the fixture and stays valid whenever the form calls it.
        TForm1WG::Kennwortablage = [] { return SitzungsablageOeffnen(std::make_shared<TKennwortwerte>()); };
    }
    void TearDown() override
    {
        // The hook is static and the environment belongs to the process; both would reach into the
        // next test if left set. The form is a local of the test body and is already destroyed
        // when this runs.
        TForm1WG::Kennwortablage = nullptr;
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }
    // Builds the form without showing it. Tests that measure or render call Zeigen themselves; the
    // others work on the hidden controls.
    std::unique_ptr<TForm1WG> Form() { return std::make_unique<TForm1WG>(); }
    // Writes a one-coloured picture of w by h pixels into the test's folder and returns its path.
    // QImage::save takes the format from the suffix, so the name needs a known one such as .png.
    // The check is an EXPECT because gtest's ASSERT can't be used in a function that returns a
    // value.
    std::string Bild(const char* name, int w, int h)
    {
        const std::string p = Basis.Datei(name);
        QImage b(w, h, QImage::Format_RGB32);
        // A new QImage has undefined pixels; filling it gives the file a defined content.
        b.fill(Qt::darkCyan);
        EXPECT_TRUE(b.save(QString::fromStdString(p)));
        return p;
    }
    // As a member it is built before SetUp runs, which reads its path for the environment, and it
    // outlives the forms made in the test body.
    TTempOrdner Basis{"certprint_formular_wg"};
};

// --- the grid

TEST(EingabeGrid, EditorsDecideWhatAnEditTakes)
{
    certprint_test::App();
    TEingabeGrid g(nullptr, 1, 0, 0, 300, 200);
    // Three columns and three rows with column 0 and row 0 as heads leave the cells 1..2 / 1..2
    // open to edits.
    g.SetSize(3, 3);
    g.SetFixed(1, 1);
    // The grid asks per cell which editor applies. For a list column the handler also has to put
    // the entries into the grid's ComboListe, because the art alone doesn't say what may be
    // chosen.
    g.OnGetEditorType = [](TEingabeGrid& x, int col, int, TEditorArt& art) {
        if (col == 1) {
            art = edComboList;
            x.ComboListe = {"nein", "ja"};
        } else {
            art = edPositiveNumeric;
        }
    };
    // This handler names its row before its column, the other way round from OnGetEditorType and
    // OnCellsChanged. The refused cell 2/2 reads the same either way, so take care when adding
    // another one.
    g.OnCanEditCell = [](TEingabeGrid&, int row, int col, bool& darf) { darf = !(row == 2 && col == 2); };
    // The value comes by reference, so a handler can refuse it through gueltig or replace it:
    // "1,50" is accepted and lands in the cell as "1,5".
    g.OnCellValidate = [](TEingabeGrid&, int, int, std::string& wert, bool& gueltig) {
        if (wert == "0") gueltig = false;
        if (wert == "1,50") wert = "1,5";
    };
    // Collects the change notices, so that refused entries can be shown to raise none.
    std::vector<std::pair<int, int>> geaendert;
    g.OnCellsChanged = [&](TEingabeGrid&, int c, int r) { geaendert.emplace_back(c, r); };
    // The cases build on each other in one grid. danach is the cell's content after the attempt,
    // so a refusal shows the last accepted value: "-3" leaves the "12,5" of the case before it,
    // "0" leaves "1,5". Reordering the cases changes what is expected.
    struct
    {
        int col, row;
        const char* text;
        bool genommen;
        const char* danach;
    } const faelle[] = {
        {1, 1, "ja", true, "ja"},        // an entry of the fixed list
        {1, 1, "vielleicht", false, "ja"}, // not in the list
        {2, 1, "12,5", true, "12,5"},    // a positive number
        {2, 1, "-3", false, "12,5"},     // no sign
        {2, 1, "1,2,3", false, "12,5"},  // one comma only
        {2, 1, "1,50", true, "1,5"},     // the handler changes the value
        {2, 1, "0", false, "1,5"},       // the handler refuses it
        {2, 2, "7", false, ""},          // the handler refuses the edit
        {0, 1, "x", false, ""},          // a fixed cell
        {2, 5, "9", false, ""},          // beyond the last row: nothing is written
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(g.Bearbeiten(f.col, f.row, f.text), f.genommen);
        EXPECT_EQ(g.GetCell(f.col, f.row), f.danach);
    }
    // Three of the ten attempts were taken: "ja", "12,5" and "1,50". This is counted before the
    // choices from the list below, which could add notices of their own.
    EXPECT_EQ(geaendert.size(), 3u);
    // A choice from the list is told with its index before it is taken.
    int gewaehlt = -1;
    g.OnComboChange = [&](TEingabeGrid&, int, int, int i, const std::string& t) {
        gewaehlt = i;
        EXPECT_EQ(t, "nein");
    };
    EXPECT_TRUE(g.ListeWaehlen(1, 2, 0));
    EXPECT_EQ(gewaehlt, 0);
    EXPECT_EQ(g.GetCell(1, 2), "nein");
    // The list has two entries, so index 2 is the first one past its end and is refused.
    EXPECT_FALSE(g.ListeWaehlen(1, 2, 2));
}

// Takes the grid's item delegate through the steps Qt uses for an edit, creating the editor and
// writing its text to the model, without focus or key events. This reaches the conversion from the
// editor's Unicode text to the cell's Windows-1252 text.
TEST(EingabeGrid, ACharacterTheArchiveCannotHoldIsRefusedWithAMessage)
{
    certprint_test::App();
    TEingabeGrid g(nullptr, 1, 0, 0, 300, 200);
    g.SetSize(3, 3);
    g.SetFixed(1, 1);
    g.SetCell(1, 1, "alt");
    // The Qt table is fetched after Create, and the text set before it has to survive as "alt" in
    // the first case below.
    ASSERT_TRUE(g.Create());
    QTableWidget* t = g.GetTable();
    ASSERT_NE(t, nullptr);
    const QModelIndex i = t->model()->index(1, 1);
    QStyleOptionViewItem o;
    // The viewport is the parent, as it would be if the view itself opened the editor.
    QWidget* editor = t->itemDelegate()->createEditor(t->viewport(), o, i);
    auto* e = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(e, nullptr);
    // Each entry holds the typed text in UTF-8, the cell afterwards in Windows-1252 and the number
    // of messages. U+2248 has no place in that code page, so the cell keeps "alt"; the umlaut has
    // one, and its two bytes C3 A4 become the single E4. The refusal comes first because it needs
    // the old text still in the cell.
    for (const auto& [eingabe, soll, meldungen] : {std::tuple{"U \xE2\x89\x88 0,20", "alt", 1u},
                                                  std::tuple{"U \xC3\xA4 0,20", "U \xE4 0,20", 0u}}) {
        // A new handler per entry, so the boxes are counted from zero each time.
        TModalHandler boxen;
        e->setText(QString::fromUtf8(eingabe));
        t->itemDelegate()->setModelData(e, t->model(), i);
        EXPECT_EQ(g.GetCell(1, 1), soll);
        ASSERT_EQ(boxen.Shown().size(), meldungen);
        // rfind with position 0 asks whether the text begins with the phrase; the rest of the
        // message is left open. Message texts are UTF-8, unlike the cells.
        if (meldungen) EXPECT_EQ(boxen.Shown()[0].Text.rfind("Die Eingabe enth\xC3\xA4lt ein Zeichen", 0), 0u);
    }
    // The view did not open this editor and won't close it, so the test deletes it. Deleting it
    // also takes it out of the viewport's children, and the grid doesn't delete it a second time.
    delete editor;
}

// Saves a grid and reads it into a second one that was given no size, so columns and rows must
// come from the file alone.
TEST(EingabeGrid, CellsGoToADelimitedFileAndBack)
{
    certprint_test::App();
    TTempOrdner ordner("certprint_grid");
    TEingabeGrid g(nullptr, 1, 0, 0, 300, 200);
    // Writer and reader must be set to the same delimiter, or the reader would split the lines at
    // other places.
    g.SetDelimiter('\t');
    g.SetSize(3, 2);
    g.SetFixed(0, 1);
    g.SetCell(0, 0, "Kopf");
    // These two cells hold the characters that structure the file. Each is replaced by one blank,
    // so the tab gives "a b" and the carriage return with line feed gives two blanks in "Zeile
    // zwei". Written as they are, they would add a column or a row and the 3 by 2 size would not
    // come back.
    g.SetCell(1, 1, "a\tb");
    g.SetCell(2, 1, "Zeile\r\nzwei");
    const std::string datei = ordner.Datei("g.txt");
    ASSERT_TRUE(g.SaveToFile(datei));
    TEingabeGrid h(nullptr, 2, 0, 0, 300, 200);
    h.SetDelimiter('\t');
    ASSERT_TRUE(h.LoadFromFile(datei));
    EXPECT_EQ(h.GetColCount(), 3);
    EXPECT_EQ(h.GetRowCount(), 2);
    EXPECT_EQ(h.GetCell(0, 0), "Kopf");
    EXPECT_EQ(h.GetCell(1, 1), "a b");
    EXPECT_EQ(h.GetCell(2, 1), "Zeile  zwei");
    // A folder, a missing file and one too large are refused and change nothing.
    Schreiben(ordner.Datei("gross.txt"), std::string(TEingabeGrid::HoechstBytes + 1, 'x'));
    for (const std::string& p : {ordner.pfad, ordner.Datei("fehlt.txt"), ordner.Datei("gross.txt")}) {
        EXPECT_FALSE(h.LoadFromFile(p)) << p;
        EXPECT_EQ(h.GetCell(0, 0), "Kopf");
    }
    // A picture stands in its cell until it is removed; outside the grid none is kept.
    QImage bild(8, 8, QImage::Format_RGB32);
    // The null check is what counts here; the picture's pixels are undefined and aren't looked at.
    h.SetCellPicture(1, 1, bild);
    h.SetCellPicture(9, 9, bild);
    EXPECT_NE(h.GetCellPicture(1, 1), nullptr);
    EXPECT_EQ(h.GetCellPicture(9, 9), nullptr);
    // A null QImage is how a picture is taken out of its cell.
    h.SetCellPicture(1, 1, QImage());
    EXPECT_EQ(h.GetCellPicture(1, 1), nullptr);
}

// --- the shared operations

TEST(Formularhilfen, TextsAreCutAndFormatted)
{
    TVexaCommons v;
    // ClipString cuts at the last occurrence of the character and drops it with what follows:
    // "Haus am See" becomes "Haus am", not "Haus". If the character is missing, the text stays as
    // it was and the result is false.
    struct
    {
        const char* text;
        char zeichen;
        bool gefunden;
        const char* danach;
    } const schnitte[] = {{"Haus am See", ' ', true, "Haus am"}, {"Nord-Ost", '-', true, "Nord"},
                          {"ohne", ' ', false, "ohne"},          {"", ' ', false, ""},
                          {"Ende ", ' ', true, "Ende"}};
    for (const auto& s : schnitte) {
        std::string t = s.text;
        EXPECT_EQ(v.ClipString(t, s.zeichen), s.gefunden) << s.text;
        EXPECT_EQ(t, s.danach);
    }
    EXPECT_TRUE(v.IsEmptyString(""));
    EXPECT_TRUE(v.IsEmptyString("   "));
    // Blanks alone count as empty, a tab does not.
    EXPECT_FALSE(v.IsEmptyString(" \t"));
    // The pattern is written with a point, the result with a comma. Text that is no number is
    // formatted as zero.
    EXPECT_EQ(v.FormatFloatText("0.0", "abc"), "0,0");
    // The variant for optional fields: blanks give an empty text instead of "0,0".
    EXPECT_EQ(v.FormatFloatText_KeepEmpty("0.0", "  "), "");
    // 1.25 is exact in binary, so this is a true tie. It is rounded away from zero to 1,3;
    // rounding to the even digit, as printf commonly does, would give 1,2.
    EXPECT_EQ(v.FormatFloatText_KeepEmpty("0.0", "1,25"), "1,3");
}

TEST(Pdfanzeige, OnlyAReadableLocalFileGoesToTheDesktop)
{
    certprint_test::App();
    certprint_test::StartZuruecksetzen({});
    TTempOrdner ordner("certprint_pdf");
    const std::string pdf = ordner.Datei("a.pdf");
    Schreiben(pdf, "%PDF-1.4");
    bool viewer = true;
    std::vector<std::string> geoeffnet;
    // Replaces the call to the desktop by one that records its argument and answers with viewer,
    // where false plays a system without a PDF program. The previous call is returned and kept for
    // putting back, because the lambda refers to locals of this test.
    TDesktopAufruf alt = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet.push_back(a);
        return viewer;
    });
    const std::string vorne = "Die Pdf-Datei kann nicht angezeigt werden.\n";
    struct
    {
        std::string pfad;
        bool viewer;
        std::string meldung; // "" none
    } const faelle[] = {
        {"", true, "pdf-Datei kann nicht angezeigt werden."},
        {ordner.Datei("fehlt.pdf"), true, vorne + "Die Datei " + ordner.Datei("fehlt.pdf") + " ist nicht vorhanden."},
        {ordner.pfad, true, vorne + "Die Datei " + ordner.pfad + " kann nicht gelesen werden."},
        // Without a viewer the message names where the file is.
        {pdf, false, vorne + "Es ist kein Programm zum Anzeigen von pdf-Dateien eingerichtet.\nDie pdf-Datei wurde geschrieben: " + pdf},
        {pdf, true, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        viewer = f.viewer;
        geoeffnet.clear();
        TModalHandler boxen;
        // The result is true in each case, also when a message was shown, so a caller can't tell
        // from it whether the file was displayed.
        EXPECT_TRUE(VexaCommons().OpenPDF(f.pfad));
        // An ASSERT, because the next line reads the first box and needs it to exist.
        ASSERT_EQ(boxen.Shown().size(), f.meldung.empty() ? 0u : 1u);
        if (!f.meldung.empty()) EXPECT_EQ(boxen.Shown()[0].Text, f.meldung);
        // The desktop is asked only for the file that is there.
        EXPECT_EQ(geoeffnet.size(), f.pfad == pdf ? 1u : 0u);
    }
    // A file with an umlaut in its name is found where the PDF writer put it (UTF-8).
    Schreiben(Cp1252ToUtf8(ordner.Datei("B\xFCro.pdf")), "%PDF-1.4");
    viewer = true;
    geoeffnet.clear();
    {
        TModalHandler boxen;
        // The caller passes the name in Windows-1252, with FC for the umlaut, while the file on
        // disk carries the UTF-8 bytes C3 BC. OpenPDF has to convert before it looks for the file.
        EXPECT_TRUE(VexaCommons().OpenPDF(ordner.Datei("B\xFCro.pdf")));
        EXPECT_TRUE(boxen.Shown().empty());
    }
    ASSERT_EQ(geoeffnet.size(), 1u);
    // The desktop gets the path percent-encoded, so the two UTF-8 bytes appear as %C3%BC.
    EXPECT_NE(geoeffnet[0].find("B%C3%BCro.pdf"), std::string::npos) << geoeffnet[0];
    // The recorder refers to locals that end with this test, so the earlier call goes back in
    // before they do.
    SetDesktopAufruf(alt);
}

// --- the form

TEST_F(FormularWG, TheFormHasItsNinePagesMenusAndPresets)
{
    auto f = Form();
    EXPECT_EQ(f->GetCaption(), TForm1WG::Titel);
    // Asserted first, since the loop below dereferences nine pages.
    ASSERT_EQ(f->PageControl1->GetPageCount(), 9);
    // Captions are Windows-1252. The last literal is split after \xDF because a hex escape takes
    // in every hex digit that follows, and the e of "en" would be one.
    const char* titel[] = {"Allgemeine Angaben", "Angaben zum Aussteller", "Energiebedarf", "Energieverbrauch",
                           "Modernisierungsempfehlungen", "G\xFCtesiegel: Geb\xE4udeaufnahme",
                           "G\xFCtesiegel: Modernisierungsempfehlungen 1", "G\xFCtesiegel: Modernisierungsempfehlungen 2",
                           "G\xFCtesiegel: Kenngr\xF6\xDF" "en"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f->PageControl1->GetPage(i)->GetCaption(), titel[i]);
    EXPECT_EQ(f->cbZusaetzlicheInformationen->GetCaption(),
              "zus\xE4tzliche Informationen zur energetischen Qualtit\xE4t beigef\xFCgt");
    // The demand certificate is preset: its page shows, the consumption page does not.
    EXPECT_TRUE(f->cbBedarf->GetCheck() == BF_CHECKED);
    EXPECT_TRUE(f->TabSheetEnergiebedarf->GetTabVisible());
    EXPECT_FALSE(f->TabSheetEnergieverbrauch->GetTabVisible());
    // The seal's pages wait for the seal mode.
    for (TTabSheet* s : {f->TabSheetQSAufnahme, f->TabSheetQSModTipps1, f->TabSheetQSModTipps2, f->TabSheetQSParameters})
        EXPECT_FALSE(s->GetTabVisible());
    // The same carrier stands one row lower in the consumption grid than in the demand grid, so a
    // row number can't be carried over from one to the other.
    EXPECT_EQ(f->GridEnergieBedarf->GetCell(0, 3), "Heiz\xF6l EL");
    EXPECT_EQ(f->GridEnergieVerbrauch->GetCell(0, 4), "Heiz\xF6l EL");
    EXPECT_EQ(f->GridEnergieVerbrauch->GetCell(0, 5), "");
    EXPECT_EQ(f->GridEnergieVerbrauch->GetRowCount(), 26);
    // Column 0 of the tips holds the row's own number.
    EXPECT_EQ(f->GridModTipps->GetCell(0, 32), "32");
    // Row 1 of the comparison is not edited in the columns without a value.
    TColor farbe;
    for (int c : {1, 3, 5}) {
        // Asserted because farbe is filled by this call and would otherwise be compared without a
        // value.
        ASSERT_TRUE(f->GridModVergleich->GetCellColor(c, 1, farbe));
        EXPECT_EQ(farbe, clBtnFace);
        EXPECT_FALSE(f->GridModVergleich->Bearbeiten(c, 1, "1"));
    }
    // Column 2 of the same row does take an edit, so the lock goes by column and not by the whole
    // row.
    EXPECT_TRUE(f->GridModVergleich->Bearbeiten(2, 1, "1, 2"));
    // The carriers' drop-down takes free text too.
    TEditorArt art = edNormal;
    // The drop-down's entries are looked at after this call, because the editor's handler supplies
    // them when a cell's editor is asked for.
    ASSERT_TRUE(f->GridEnergieBedarf->EditorFuer(0, 2, art));
    EXPECT_EQ(art, edComboEdit);
    ASSERT_EQ(f->GridEnergieBedarf->ComboListe.size(), 11u);
    EXPECT_EQ(f->GridEnergieBedarf->ComboListe.back(), "Nahw\xE4rme");
    EXPECT_TRUE(f->GridEnergieBedarf->Bearbeiten(0, 2, "Biogas"));
    // The key figures: three edits each.
    for (const char* n : {"tbA_Ist", "tbEnEVModQP_2", "tbSolarWW_1"}) EXPECT_NE(f->Edit(n), nullptr) << n;
    // Hints: the text on the field and on its "i".
    const QString hinweis = QString::fromStdString(
        Utf8("Geben Sie hier das Datum ein, bis zu dem der Energieausweis g\xFCltig ist.\n\n"
             "In der EnEV ist festgelegt, dass ein Energieausweis 10 Jahre ab Ausstellungsdatum g\xFCltig ist."));
    // The expected text is written in Windows-1252 and converted once, since Qt's tool tips are
    // Unicode.
    EXPECT_EQ(f->GueltigBis->GetWidget()->toolTip(), hinweis);
    EXPECT_EQ(f->Info("GueltigBis")->GetWidget()->toolTip(), hinweis);
    EXPECT_FALSE(f->Info("GueltigBis")->GetWidget()->isHidden());
    EXPECT_EQ(f->Feld("cbAussteller")->GetWidget()->toolTip(), f->Feld("cbEigentuemer")->GetWidget()->toolTip());
    // The menus, the table commands off.
    for (UINT id : {CM_MENUEDATEINEU, CM_MENUEARCHIVOEFFNEN, CM_MENUESPEICHERNUNTER, CM_MENUEINFO})
        ASSERT_NE(f->FindMenuItem(id), nullptr) << id;
    EXPECT_TRUE(f->FindMenuItem(CM_MENUESPEICHERNUNTER)->isVisible());
    // It is switched on when a grid is entered, see the test on deleting rows.
    EXPECT_FALSE(f->FindMenuItem(CM_MENUTABZEILELOESCHEN)->isEnabled());
    // The preset path has nothing in front of its suffix: the form has no archive name yet. In
    // that state closing asks whether to save.
    EXPECT_EQ(f->AktuelleArchivdatei, Basis.Ordnername + "hitzewacht/certprint/Archiv_WG/.lumo");
}

TEST_F(FormularWG, TheLastBasisAndTheLastCollectorStayOn)
{
    auto f = Form();
    // Unchecking the only basis checks the other one and shows its page.
    f->cbBedarf->Uncheck();
    // The state is set first and the click handler then called by hand, because the handler
    // decides from the state it finds.
    f->cbBedarfClick();
    EXPECT_TRUE(f->cbVerbrauch->GetCheck() == BF_CHECKED);
    EXPECT_TRUE(f->TabSheetEnergieverbrauch->GetTabVisible());
    EXPECT_FALSE(f->TabSheetEnergiebedarf->GetTabVisible());
    f->cbVerbrauch->Uncheck();
    f->cbVerbrauchClick();
    EXPECT_TRUE(f->cbBedarf->GetCheck() == BF_CHECKED);
    EXPECT_TRUE(f->TabSheetEnergiebedarf->GetTabVisible());
    EXPECT_FALSE(f->TabSheetEnergieverbrauch->GetTabVisible());
    // The same for who collected the data.
    f->cbEigentuemer->Uncheck();
    f->cbAussteller->Uncheck();
    f->cbAusstellerClick();
    EXPECT_TRUE(f->cbEigentuemer->GetCheck() == BF_CHECKED);
    f->cbEigentuemer->Uncheck();
    f->cbEigentuemerClick();
    EXPECT_TRUE(f->cbAussteller->GetCheck() == BF_CHECKED);
}

TEST_F(FormularWG, TheSealNeedsADemandCertificateByTheIssuerButNotWhileAFileIsRead)
{
    auto f = Form();
    // Kept in Windows-1252 and converted where it is compared with the box's UTF-8 text.
    const std::string meldung = "vexa-G\xFCtesiegel nur mit bedarfsbasiertem Energieausweis und Erfassung durch Aussteller";
    struct
    {
        bool bedarf, aussteller, lesen, bleibt;
    } const faelle[] = {{true, true, false, true}, {false, true, false, false}, {true, false, false, false},
                        {false, true, true, true}};
    for (const auto& fall : faelle) {
        // The other box of each pair is on beforehand, so a case that unchecks the demand basis or
        // the issuer still leaves one of each pair checked, a state the form allows.
        f->cbVerbrauch->Check();
        f->cbEigentuemer->Check();
        f->cbBedarf->SetCheck(fall.bedarf ? BF_CHECKED : BF_UNCHECKED);
        f->cbAussteller->SetCheck(fall.aussteller ? BF_CHECKED : BF_UNCHECKED);
        // While a file is read its values arrive one after another, so an incomplete combination
        // is accepted for the time being: the fourth case has no demand basis and still keeps the
        // seal, without a message.
        f->DateiWirdGelesen = fall.lesen;
        TModalHandler boxen;
        f->QSPassCheckBox->Check();
        f->QSPassCheckBoxClick();
        // With demand basis and issuer the seal stays. If one of them is missing and no file is
        // being read, the handler takes the check out again, hides the seal's page and shows one
        // message.
        EXPECT_EQ(f->QSPassCheckBox->GetCheck() == BF_CHECKED, fall.bleibt);
        EXPECT_EQ(f->TabSheetQSParameters->GetTabVisible(), fall.bleibt);
        ASSERT_EQ(boxen.Shown().size(), fall.bleibt ? 0u : 1u);
        if (!fall.bleibt) EXPECT_EQ(boxen.Shown()[0].Text, Utf8(meldung));
        // The form is used for the next case too, so the seal and the reading flag go back to
        // their start values.
        f->QSPassCheckBox->Uncheck();
        f->DateiWirdGelesen = false;
    }
}

TEST_F(FormularWG, CaptionCopiesAndTheCombinedHotWaterRow)
{
    auto f = Form();
    f->Objekt_Strasse->SetCaption("Weg 1");
    f->Objekt_PLZ->SetCaption("12345");
    f->Objekt_Ort->SetCaption("Ort");
    // The caption is put together from the three fields, here "Weg 1", "12345" and "Ort" to
    // "[Objekt: Weg 1, 12345 Ort]".
    f->AdresseChange();
    EXPECT_EQ(f->GetCaption(), "vexa - Energieausweis f\xFCr Wohngeb\xE4ude [Objekt: Weg 1, 12345 Ort]");
    // Postcode and town are still filled in; the missing street alone takes the whole bracket out
    // of the caption.
    f->Objekt_Strasse->SetCaption("");
    f->AdresseChange();
    EXPECT_EQ(f->GetCaption(), "vexa - Energieausweis f\xFCr Wohngeb\xE4ude");

    f->AN->SetCaption("120,5");
    f->ANChange();
    f->Ht->SetCaption("0,45");
    f->HtChange();
    f->Ht_EnEV->SetCaption("0,6");
    f->Ht_EnEVChange();
    // The figures are copied as typed text, with the comma and without reformatting.
    EXPECT_EQ(f->Edit("tbAN_Ist")->GetCaption(), "120,5");
    EXPECT_EQ(f->Edit("tbHT_Ist")->GetCaption(), "0,45");
    EXPECT_EQ(f->Edit("tbEnEVNeuHT_Ist")->GetCaption(), "0,6");

    TEingabeGrid* g = f->GridQSAufnahmeAnlage;
    // Row 1 is the plant the hot water row refers to. Row 2 is then set to "Mit Heizung
    // kombiniert", which makes it follow row 1.
    g->SetCell(3, 1, "Heiz\xF6l");
    g->SetCell(4, 1, "20");
    g->SetCell(5, 1, "kW");
    g->SetCell(2, 2, "Mit Heizung kombiniert");
    // Setting the cell's text is not enough; this call applies the choice. It copies the columns 3
    // and 5 from the row above and greys and locks column 4.
    f->MitHeizungKombiniertAnwenden(2, 2, g);
    EXPECT_EQ(g->GetCell(3, 2), "Heiz\xF6l");
    EXPECT_EQ(g->GetCell(5, 2), "kW");
    TColor farbe;
    ASSERT_TRUE(g->GetCellColor(4, 2, farbe));
    EXPECT_EQ(farbe, clBtnFace);
    EXPECT_FALSE(g->Bearbeiten(4, 2, "30"));
    // Any locking must be undone by another choice, otherwise the row could not be filled in by
    // hand again: column 4 gets the window colour back and takes "30".
    g->SetCell(2, 2, "Standardkessel");
    f->MitHeizungKombiniertAnwenden(2, 2, g);
    ASSERT_TRUE(g->GetCellColor(4, 2, farbe));
    EXPECT_EQ(farbe, clWindow);
    EXPECT_TRUE(g->Bearbeiten(4, 2, "30"));
}

TEST_F(FormularWG, APhotoIsDroppedOnlyOnItsPanelAndABadFileKeepsThePicture)
{
    auto f = Form();
    const std::string foto = Bild("foto.png", 400, 300);
    // On the form as it opens, the photo's panel takes drops while logo and signature refuse them.
    EXPECT_TRUE(f->FileDropGebaeudeFoto->EnableDrop());
    EXPECT_FALSE(f->FileDropAusstellerLogo->EnableDrop());
    EXPECT_FALSE(f->FileDropUnterschrift->EnableDrop());
    // Two files are dropped and the first is used: the width is 400, not the 10 of the second.
    f->FileDropGebaeudeFoto->Drop(TDropInfo({foto, Bild("zwei.png", 10, 10)}, TPoint(1, 1), true));
    EXPECT_TRUE(f->ImageGebaeudeFoto->HasPicture());
    EXPECT_EQ(f->ImageGebaeudeFoto->GetPicture().width(), 400);
    EXPECT_EQ(f->GebaeudefotoPfad, foto);
    // Drop is called directly here, so it has to heed the refusal itself and leave the logo
    // without a picture.
    f->FileDropAusstellerLogo->Drop(TDropInfo({foto}, TPoint(1, 1), true));
    EXPECT_FALSE(f->ImageAusstellerLogo->HasPicture());
    // A file that is no picture: the message, the old picture, the new path.
    const std::string kaputt = Basis.Datei("kaputt.jpg");
    Schreiben(kaputt, "kein Bild");
    TModalHandler boxen;
    // The answer is laid down before the drop, because the box opens and is answered inside that
    // call.
    boxen.MessageBoxAnswer(IDOK);
    f->FileDropGebaeudeFoto->Drop(TDropInfo({kaputt}, TPoint(1, 1), true));
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_EQ(boxen.Shown()[0].Text, "Fehler beim Laden der Graphik-Datei.");
    EXPECT_EQ(f->ImageGebaeudeFoto->GetPicture().width(), 400);
    EXPECT_EQ(f->GebaeudefotoPfad, kaputt);
    // A picture chosen by double click on the logo; removing it unchecks its output.
    boxen.FileName(Bild("logo.png", 200, 100));
    f->GraphikLaden(f->ImageAusstellerLogo);
    EXPECT_TRUE(f->ImageAusstellerLogo->HasPicture());
    // Checked first so that removal has something to undo: picture, path and the output box are
    // reset together, and no output is left on for a logo that is gone.
    f->Aussteller_AusgabeART->Check();
    f->btnEntfernenAusstellerLgoClick();
    EXPECT_FALSE(f->ImageAusstellerLogo->HasPicture());
    EXPECT_EQ(f->AusstellerLogoPfad, "");
    EXPECT_FALSE(f->Aussteller_AusgabeART->GetCheck() == BF_CHECKED);
    f->btnEntfernenGebaeudeFotoClick();
    EXPECT_FALSE(f->ImageGebaeudeFoto->HasPicture());
    EXPECT_EQ(f->GebaeudefotoPfad, "");
}

TEST_F(FormularWG, DeletingARowMovesTheTipsUpButOnlyEmptiesTheComparison)
{
    auto f = Form();
    // A reference to the shared object the form works with; a copy would not show the change of
    // TabelleAktiv below.
    TVexaCommons& v = VexaCommons();
    for (int r = 1; r <= 32; ++r) f->GridModTipps->SetCell(1, r, ("Teil " + std::to_string(r)).c_str());
    // Entering the grid makes it the active table and switches the table commands on. The selected
    // cell then says which row or column they act on.
    f->GridModTipps->Betreten();
    EXPECT_TRUE(f->FindMenuItem(CM_MENUTABZEILELOESCHEN)->isEnabled());
    ASSERT_TRUE(f->GridModTipps->SelectCell(1, 3));
    f->MenueSymbolleiste(CM_MENUTABZEILELOESCHEN);
    EXPECT_EQ(f->GridModTipps->GetCell(1, 2), "Teil 2");
    // Row 3 is removed, so "Teil 4" stands in row 3, "Teil 32" in row 31, and the last row is left
    // empty. The grid keeps its number of rows.
    for (int r = 3; r <= 31; ++r) EXPECT_EQ(f->GridModTipps->GetCell(1, r), "Teil " + std::to_string(r + 1));
    EXPECT_EQ(f->GridModTipps->GetCell(1, 32), "");
    EXPECT_EQ(f->GridModTipps->GetCell(0, 3), "3"); // the numbers stay
    // Leaving the grid takes back the active table, so a command from the menu can't hit a grid
    // the user is no longer in.
    f->GridModTipps->Verlassen();
    EXPECT_FALSE(v.TabelleAktiv);
    EXPECT_FALSE(f->FindMenuItem(CM_MENUTABZEILELOESCHEN)->isEnabled());
    // Off: nothing happens.
    f->MenueSymbolleiste(CM_MENUTABALLLOESCHEN);
    EXPECT_EQ(f->GridModTipps->GetCell(1, 1), "Teil 1");

    TEingabeGrid* g = f->GridModVergleich;
    // Each cell gets its own row and column as text, so a shifted value would show where it came
    // from. SetCell also fills the cells of row 1 that Bearbeiten refuses; the lock holds for
    // edits, not for the program.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) g->SetCell(c, r, (std::to_string(r) + "/" + std::to_string(c)).c_str());
    g->Betreten();
    ASSERT_TRUE(g->SelectCell(2, 2));
    f->MenueSymbolleiste(CM_MENUTABZEILELOESCHEN);
    // In the comparison each row has a fixed meaning, named in column 0. The row is therefore
    // emptied in place, and "3/2" stays in row 3.
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(g->GetCell(c, 2), "");
    EXPECT_EQ(g->GetCell(2, 3), "3/2");
    // The selection is still 2/2, so this clears column 2 and leaves its neighbour with "4/3".
    f->MenueSymbolleiste(CM_MENUTABSPALTELOESCHEN);
    EXPECT_EQ(g->GetCell(2, 4), "");
    // The label in column 0 outlasts the deletion. The literal is split after \xB2 because the a
    // that follows would be read as part of the hex escape.
    EXPECT_EQ(g->GetCell(0, 4), Utf8ToCp1252(Cp1252ToUtf8("CO2-Emissionen [kg/(m\xB2" "a)]")));
    EXPECT_EQ(g->GetCell(3, 4), "4/3");
    f->MenueSymbolleiste(CM_MENUTABALLLOESCHEN);
    EXPECT_EQ(g->GetCell(3, 4), "");
    // Emptying the whole table spares the head row.
    EXPECT_EQ(g->GetCell(1, 0), "Ist-Zustand");
    g->Verlassen();
}

TEST_F(FormularWG, HelpInfoAndClosing)
{
    auto f = Form();
    TModalHandler boxen;
    // Two answers, one for each of the boxes the next two commands open.
    boxen.MessageBoxAnswer(IDOK);
    boxen.MessageBoxAnswer(IDOK);
    f->MenueSymbolleiste(CM_MENUEHILFE);
    f->MenueSymbolleiste(CM_MENUEINFO);
    ASSERT_EQ(boxen.Shown().size(), 2u);
    EXPECT_EQ(boxen.Shown()[0].Text, "Die Hilfe ist nicht installiert.");
    EXPECT_NE(boxen.Shown()[1].Text.find("Version: 3.1.1 (Druckapplikation)"), std::string::npos);
    EXPECT_EQ(boxen.Shown()[1].Text.rfind(Utf8(TForm1WG::Titel) + "\n\n", 0), 0u);
    // The archive folder opens only once it exists.
    std::vector<std::string> geoeffnet;
    // Records what would be opened and reports success, so no file manager starts during the test.
    TDesktopAufruf alt = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet.push_back(a);
        return true;
    });
    // For the message shown while the archive folder is missing.
    boxen.MessageBoxAnswer(IDOK);
    f->MenueSymbolleiste(CM_MENUEEXPLORER);
    EXPECT_TRUE(geoeffnet.empty());
    // mkdir creates one level. Its success shows that the parent folder was already there and the
    // archive folder itself was not.
    ASSERT_EQ(::mkdir(f->Archivordner.c_str(), 0700), 0);
    f->MenueSymbolleiste(CM_MENUEEXPLORER);
    // Put back before the assertions, so that a failing one can't leave the form's later calls
    // with this test's lambda.
    SetDesktopAufruf(alt);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_NE(geoeffnet[0].find("Archiv_WG"), std::string::npos);
    // Closing a form that has no archive name yet asks whether to save it; No ends the form.
    boxen.MessageBoxAnswer(IDNO);
    EXPECT_TRUE(f->FormCloseQuery());
    // The handler keeps the earlier boxes too, so the latest one is taken from the end.
    EXPECT_EQ(boxen.Shown().back().Text, "Der Energieausweis ist noch nicht gesichert.\nJetzt sichern?");
    // The menu command asks the same question again and needs its own answer.
    boxen.MessageBoxAnswer(IDNO);
    f->MenueSymbolleiste(CM_MENUEBEENDEN);
    EXPECT_TRUE(f->Beendet);
    // The form is already ended at this point, so the call returns 0 at once instead of waiting
    // for input.
    EXPECT_EQ(f->Ausfuehren(), 0);
}

TEST(Datenstatus, TheValueChecks)
{
    TVexaCommons v;
    // The first three flags say what is allowed: an empty text, a negative value, zero. The last
    // two are the expected results as a decimal and as a whole number. "-2" fails without the
    // second flag and passes with it, "0" needs the third, and "1,5" passes as a decimal but not
    // as a whole number. "12 %" and "1.5" fail with every permission given, because the form of
    // the text is wrong.
    struct
    {
        const char* text;
        bool leer, negativ, null, zahl, ganz;
    } const zahlen[] = {{"", true, false, false, true, true},     {"", false, true, true, false, false},
                        {"1,5", false, false, false, true, false}, {"-2", false, false, true, false, false},
                        {"-2", false, true, false, true, true},     {"0", false, true, false, false, false},
                        {"0", false, false, true, true, true},      {"12 %", true, true, true, false, false},
                        {"1.5", true, true, true, false, false}};
    for (const auto& z : zahlen) {
        EXPECT_EQ(v.FloatDatenStatus(z.text, z.leer, z.negativ, z.null), z.zahl) << z.text;
        EXPECT_EQ(v.IntDatenStatus(z.text, z.leer, z.negativ, z.null), z.ganz) << z.text;
    }
    // DD.MM.YYYY wants two-digit days and months and a day that exists, so "31.02.2008" fails.
    // YYYY+ takes one year or several separated by commas, with leading blanks. The year bounds
    // exclude their ends: 1000 and 2100 are refused, 1001 passes. An unknown pattern such as
    // "JJJJ" gives false.
    struct
    {
        const char* text;
        const char* muster;
        bool gut;
    } const daten[] = {{"01.01.2008", "DD.MM.YYYY", true}, {"1.1.2008", "DD.MM.YYYY", false},
                       {"31.02.2008", "DD.MM.YYYY", false}, {"1965, 1980", "YYYY+", true},
                       {"  1965", "YYYY+", true},           {"65", "YYYY+", false},
                       {"2100", "YYYY", false},             {"1001", "YYYY", true},
                       {"1000", "YYYY", false},             {"2008", "JJJJ", false}};
    for (const auto& d : daten) EXPECT_EQ(v.DateDatenStatus(d.text, d.muster), d.gut) << d.text << " " << d.muster;
}

TEST_F(FormularWG, TheDataStatusNamesEachMissingOrBadEntry)
{
    auto f = Form();
    // Fills in a complete certificate on the demand basis, whose report is "ok". Each case starts
    // from this and spoils one thing, so the report can be compared as a whole text.
    const auto ausfuellen = [&f] {
        for (auto [n, t] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"GueltigBis", "01.01.2030"}, {"Erstellungsdatum", "01.01.2020"}, {"Objekt_Typ", "EFH"},
                 {"Objekt_PLZ", "12345"}, {"Objekt_Ort", "Ort"}, {"Objekt_Strasse", "Weg 1"},
                 {"Anzahl_Wohneinheiten", "2"}, {"Aussteller_Firma", "F"}, {"Aussteller_Vorname_Name", "N"},
                 {"Aussteller_Strasse_Nr", "S"}, {"Aussteller_PLZ_Ort", "P"}, {"AN", "150,5"},
                 {"Baujahr_Gebaeude", "1965"}, {"Baujahr_Anlage", "1995"}, {"qP", "120"}, {"qE", "100"},
                 {"qVerbrauch", "90"}})
            f->Edit(n)->SetCaption(t);
        f->SoftwareText = "certdesk";
        f->QSPassCheckBox->Uncheck();
        f->cbBedarf->Check();
        f->cbVerbrauch->Uncheck();
    };
    const std::string anfang = "DatenStatus:\n";
    const std::string allgemein = "- Allgemeine Angaben: ";
    // import selects the check after an import, aendern changes the filled-in form, and bericht is
    // the full expected report. An empty validity date is reported twice, as missing and as badly
    // formatted, whereas an empty plant year counts as missing alone.
    struct
    {
        const char* fall;
        bool import;
        std::function<void(TForm1WG&)> aendern;
        std::string bericht;
    } const faelle[] = {
        {"complete", false, [](TForm1WG&) {}, "ok"},
        {"no validity date", false, [](TForm1WG& x) { x.GueltigBis->SetCaption(""); },
         anfang + allgemein + "fehlende Angaben zu [G\xFCltig bis]\n" + allgemein + "falsches Format bei [G\xFCltig bis]"},
        {"years given as a list", false, [](TForm1WG& x) { x.Baujahr_Gebaeude->SetCaption("1965, 1980"); }, "ok"},
        {"a two-digit year", false, [](TForm1WG& x) { x.Baujahr_Gebaeude->SetCaption("65"); },
         anfang + allgemein + "falsches Format bei [Baujahr Geb\xE4ude]"},
        {"2100", false, [](TForm1WG& x) { x.Baujahr_Anlage->SetCaption("2100"); },
         anfang + allgemein + "falsches Format bei [Baujahr Anlage]"},
        {"no plant year", false, [](TForm1WG& x) { x.Baujahr_Anlage->SetCaption(""); },
         anfang + allgemein + "fehlende Angaben zu [Baujahr Anlage]"},
        {"a plant year of a blank, as older exports wrote it", false, [](TForm1WG& x) { x.Baujahr_Anlage->SetCaption(" "); },
         anfang + allgemein + "fehlende Angaben zu [Baujahr Anlage]"},
        {"a bad issue date", false, [](TForm1WG& x) { x.Erstellungsdatum->SetCaption("1.1.2020"); },
         anfang + allgemein + "falsches Format bei [Austellungsdatum]"},
        {"no issuer in seal mode", false,
         [](TForm1WG& x) {
             // The seal mode drops the demand for the issuer's details, so four empty fields still
             // give "ok".
             x.QSPassCheckBox->Check();
             for (TEdit* e : {x.Aussteller_Firma, x.Aussteller_Vorname_Name, x.Aussteller_Strasse_Nr, x.Aussteller_PLZ_Ort})
                 e->SetCaption("");
         },
         "ok"},
        {"no issuer street", false, [](TForm1WG& x) { x.Aussteller_Strasse_Nr->SetCaption(""); },
         anfang + allgemein + "fehlende Angaben zu [Aussteller Sra\xDF" "e Nr.]"},
        {"percent in the comparison", false, [](TForm1WG& x) { x.GridModVergleich->SetCell(2, 3, "12 %"); },
         anfang + "- Modernisierungsempfehlungen: kein numerischer Wert bei Variantenvergleich, zeile:3, spalte:2\n"
                  "   Bei den Prozentangaben darf kein %-Zeichen eingegeben werden."},
        {"a negative demand cell", false, [](TForm1WG& x) { x.GridEnergieBedarf->SetCell(2, 1, "-1"); },
         anfang + "- Energiebedarf: fehlende Angaben zu [Energiebedarf], zeile:1, spalte:3"},
        {"consumption rows until the first empty one", false,
         [](TForm1WG& x) {
             // The demand basis stays checked as well; its cells were emptied and add nothing to
             // the report.
             x.cbVerbrauch->Check();
             TStringGrid* g = x.GridEnergieVerbrauch;
             // Row 2 has a one-digit day and month and is the one reported. Row 3 is left empty
             // and ends the check, so the bad value set in row 4 must not appear.
             for (int r : {1, 2, 4}) {
                 g->SetCell(1, r, "01.01.2008");
                 g->SetCell(2, r, r == 2 ? "1.1.2009" : "31.12.2008");
                 g->SetCell(3, r, "1000");
             }
             g->SetCell(3, 4, "x"); // row 4 comes after the empty row 3
         },
         anfang + "- Energieverbrauch: Datumswert nicht im Format DD.MM.YYYY, zeile:2"},
        {"import: the program and a choice", true,
         [](TForm1WG& x) {
             // Of the three choices "1,5" and "3" are reported while "5" is accepted, so the
             // report has two lines for them besides the one for the software.
             x.SoftwareText.clear();
             x.RadioLueftungText = "1,5";
             x.RadioVerfahrenEPText = "5";
             x.RadioVerfahrenQhText = "3";
             x.GueltigBis->SetCaption(""); // not checked after an import
         },
         anfang + "- Evaluierung: fehlende Angaben zu [Verwendete Software]\n"
                  "- Bewertungsgroessen: fehlende Angaben zu [Radio_Lueftung]\n"
                  "- Bewertungsgroessen: fehlende Angaben zu [Radio_Verfahren_Qh]"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // The order matters: first the complete form, then the emptied grids, then the case's
        // change. Otherwise values of the case before would show up in the report or the change
        // would be wiped out.
        ausfuellen();
        for (int r = 1; r <= 4; ++r)
            for (int c = 0; c < 6; ++c) {
                // Column 0 holds the labels and is spared; its turn in the loop goes to column 1,
                // which is simply emptied twice. Rows 1 to 4 cover what the cases write.
                f->GridModVergleich->SetCell(c == 0 ? 1 : c, r, "");
                f->GridEnergieBedarf->SetCell(c == 0 ? 1 : c, r, "");
                f->GridEnergieVerbrauch->SetCell(c == 0 ? 1 : c, r, "");
            }
        f->RadioLueftungText = f->RadioVerfahrenEPText = f->RadioVerfahrenQhText = "";
        fall.aendern(*f);
        std::string bericht;
        f->DatenStatusPruefen(fall.import, bericht);
        EXPECT_EQ(bericht, fall.bericht);
    }
}

// The consumption grid's head: every word of each heading within its column and the
// heading's lines within the row, as the grid wraps them.
TEST_F(FormularWG, TheConsumptionHeadIsShownWhole)
{
    auto f = Form();
    f->cbVerbrauch->Check();
    f->cbVerbrauchClick();
    // The form must be shown before anything is measured, so that column widths and row heights
    // have their final values.
    f->Zeigen();
    QTableWidget* t = f->GridVerbrauchHeader->GetTable();
    ASSERT_NE(t, nullptr);
    const QFontMetrics fm(t->font());
    for (int c = 0; c < t->columnCount(); ++c) {
        const QString text = QString::fromStdString(Utf8(f->GridVerbrauchHeader->GetCell(c, 0)));
        if (text.isEmpty()) continue;
        const int breite = t->columnWidth(c) - 6; // the cell's margins [pixels]
        // A copy, since replace changes the string in place and the untouched heading is needed
        // for the height below.
        QString teile = text;
        // A line may break after a hyphen, so a blank is put behind it before splitting:
        // "Nord-Ost" would give "Nord-" and "Ost", each measured with the hyphen it is drawn with.
        for (const QString& wort : teile.replace(QLatin1Char('-'), QStringLiteral("- ")).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(fm.horizontalAdvance(wort), breite) << text.toStdString();
        // The rectangle has the column's width and far more height than needed, so the wrapped
        // text's own height comes out and can be held against the row.
        EXPECT_LE(fm.boundingRect(QRect(0, 0, breite, 1000), Qt::TextWordWrap, text).height(), t->rowHeight(0))
            << text.toStdString();
    }
}

TEST_F(FormularWG, TheNinePagesRendered)
{
    auto f = Form();
    f->QSPassCheckBox->Check();
    // The issuer has to be checked before the seal's handler runs, which would otherwise take the
    // seal back. The demand basis is preset; with the consumption basis added, the pages of both
    // bases and of the seal are open together.
    f->cbAussteller->Check();
    f->QSPassCheckBoxClick();
    f->cbVerbrauch->Check();
    f->cbVerbrauchClick();
    f->Objekt_Strasse->SetCaption("Lindenweg 4");
    f->Objekt_PLZ->SetCaption("12345");
    f->Objekt_Ort->SetCaption("Musterstadt");
    f->AdresseChange();
    // The three pictures differ in shape, wide and tall, so the pages are drawn with differing
    // proportions.
    f->FileDropGebaeudeFoto->Drop(TDropInfo({Bild("haus.png", 640, 480)}, TPoint(1, 1), true));
    f->FileDropAusstellerLogo->Drop(TDropInfo({Bild("logo.png", 300, 100)}, TPoint(1, 1), true));
    f->FileDropUnterschrift->Drop(TDropInfo({Bild("unterschrift.png", 200, 400)}, TPoint(1, 1), true));
    f->GridModTipps->SetCell(1, 1, "Au\xDF" "enwand");
    f->GridModTipps->SetCell(2, 1, "W\xE4rmed\xE4mmung 14 cm");
    f->GridQSAufnahmeAnlage->SetCellPicture(9, 1, QImage(16, 16, QImage::Format_RGB32));
    f->Zeigen();
    for (int i = 0; i < f->PageControl1->GetPageCount(); ++i) {
        ASSERT_TRUE(f->PageControl1->SetActivePage(f->PageControl1->GetPage(i)));
        // Changing the page leaves layout and paint events in the queue; they are worked off
        // before the picture is taken.
        ProcessPendingEvents();
        // The files count from 1, so page index 0 is written as certprint_wg_seite1.png.
        EXPECT_TRUE(RenderToPng(*f, certprint_test::Bilddatei("certprint_wg_seite" + std::to_string(i + 1) + ".png")));
    }
    // Every page with its items: each text whole in its control, each control inside its frame.
    std::string befunde;
    // The findings are gathered into one text and compared once, so a failure lists them together
    // instead of stopping at the first.
    for (const std::string& b : bildschirm::Pruefen(*f->GetWidget(), "Wohngebaeude")) befunde += "\n  " + b;
    EXPECT_EQ(befunde, "");
}

} // namespace
