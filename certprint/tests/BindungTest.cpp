// The binding of controls to archive files, its services, the archive list and the archive
// chooser.

#include "CertprintTestHilfen.h"

#include "bindung/Bindung.h"
#include "dienste/TVexaCommons.h"
#include "wohnen/Archivliste.h"
#include "wohnen/TOpenLumoFile.h"
#include "wohnen/WohnenIds.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"

#include "owl/TModalHandler.h"
#include "support/TestDateien.h"
#include "win/Profile.h"
#include <QTableWidget>
#include <QTreeWidget>

#include <QDateEdit>
#include <QImage>
#include <QToolButton>

#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

using namespace certprint;

namespace {

// The error text of the call, "" when it succeeds.
template <class F> std::string Fehler(F&& f)
{
    // Other exceptions pass through and fail the test, so an unexpected error is not mistaken for
    // a binding error.
    try {
        f();
    } catch (const TBindungsFehler& e) {
        return e.what();
    }
    return "";
}

// A chooser on a folder of the tests' own, its window made (not shown) so that its
// controls take values.
class Bindung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application has to exist before a test creates windows.
        certprint_test::App();
        ASSERT_FALSE(Ordner.pfad.empty());
        Datei = Ordner.Datei("a.lumo");
        // The archive starts with an empty section, so each key a test reads is one it has set or
        // written itself.
        Schreiben(Datei, "[S]\r\n");
    }
    std::unique_ptr<TOpenLumoFile> Waehler()
    {
        // Each call gives a fresh chooser on the same folder and list file, so two choosers in one
        // test share just what is on disk.
        auto w = std::make_unique<TOpenLumoFile>(nullptr, Ordner.Ordnername, Ordner.Datei("lumolist_WG.ini"));
        return w;
    }
    // A null value deletes the key, which is how the tests make a key missing rather than empty.
    void Setzen(const char* key, const char* wert) { WritePrivateProfileString("S", key, wert, Datei.c_str()); }
    std::string Wert(const char* key)
    {
        // Opens the file anew, so the value comes from disk and not from the TIniFile under test.
        // The default "<fehlt>" keeps a missing key apart from an empty one.
        TIniFile ini(Datei);
        return ini.ReadString("S", key, "<fehlt>");
    }
    TTempOrdner Ordner{"certprint_bindung"};
    std::string Datei;
    TVexaCommons V;
};

// Runs the same cases over both kinds of button: reading with good and bad values, then compare,
// write and clear. The kinds differ at the clear alone, which unchecks a check box and leaves a
// radio button as it was.
TEST_F(Bindung, CheckBoxesAndRadioButtonsReadOnlyZeroAndOneAndRadioButtonsSurviveAClear)
{
    auto w = Waehler();
    ASSERT_TRUE(w->Create());
    TIniFile ini(Datei);
    const std::string falsch = "Falscher Wert f\xFCr <K> : Wert muss zwischen 0 und 1 sein.";
    // A missing key is accepted as unchecked, while a key that is present but empty is an error,
    // and so is a number with trailing characters such as "1x".
    struct
    {
        const char* wert; // nullptr: no key
        const char* fehler;
        bool an;
    } const faelle[] = {
        {nullptr, "", false},
        {"1", "", true},
        {"0", "", false},
        {"2", falsch.c_str(), false},
        {"ja", falsch.c_str(), false},
        {"", falsch.c_str(), false},
        {"1x", falsch.c_str(), false},
    };
    for (int kind : {rwkCheckBox, rwkRadioButton}) {
        // The cast gives both branches of the conditional one common type, so that the rest of the
        // loop can treat the two controls alike.
        TCheckBox* box = kind == rwkCheckBox ? static_cast<TCheckBox*>(w->ShowAllCheckBox) : w->RadioButtonUpdate;
        for (const auto& f : faelle) {
            Setzen("K", f.wert);
            // Starting unchecked means that a checked box after the read was set by the read.
            box->SetCheck(BF_UNCHECKED);
            EXPECT_EQ(Fehler([&] { V.RWControl(&ini, rwmRead, "S", "K", box, kind); }), f.fehler)
                << (f.wert ? f.wert : "-");
            // After a failed read the state of the box is left unchecked by the test; only the
            // message counts.
            if (!*f.fehler) {
                EXPECT_EQ(box->GetCheck() == BF_CHECKED, f.an) << (f.wert ? f.wert : "-");
            }
        }
        // A missing key reads unchecked but is a difference from an unchecked box.
        Setzen("K", nullptr);
        box->SetCheck(BF_UNCHECKED);
        EXPECT_EQ(Fehler([&] { V.RWControl(&ini, rwmCompare, "S", "K", box, kind); }), "K is changed");
        box->SetCheck(BF_CHECKED);
        V.RWControl(&ini, rwmWrite, "S", "K", box, kind);
        EXPECT_EQ(Wert("K"), "1");
        EXPECT_EQ(Fehler([&] { V.RWControl(&ini, rwmCompare, "S", "K", box, kind); }), "");
        // Clearing does not touch a file, so it works with a null TIniFile.
        V.RWControl(nullptr, rwmClear, "S", "K", box, kind);
        EXPECT_EQ(box->GetCheck() == BF_CHECKED, kind == rwkRadioButton);
    }
}

// Follows one text control and one string through read, compare, change and write, and then covers
// the length limit and a failing write.
TEST_F(Bindung, TextsCompareExactlyAndStringsAndCellsRoundTrip)
{
    auto w = Waehler();
    ASSERT_TRUE(w->Create());
    TIniFile ini(Datei);
    Setzen("T", "Haus Nord");
    V.RWControl(&ini, rwmRead, "S", "T", w->EditFilename, rwkText);
    EXPECT_EQ(w->EditFilename->GetCaption(), "Haus Nord");
    EXPECT_EQ(Fehler([&] { V.RWControl(&ini, rwmCompare, "S", "T", w->EditFilename, rwkText); }), "");
    // The new text differs in the case of one letter alone, and the compare has to report it.
    w->EditFilename->SetCaption("haus Nord");
    EXPECT_EQ(Fehler([&] { V.RWControl(&ini, rwmCompare, "S", "T", w->EditFilename, rwkText); }), "T is changed");
    V.RWControl(&ini, rwmWrite, "S", "T", w->EditFilename, rwkText);
    EXPECT_EQ(Wert("T"), "haus Nord");
    V.RWControl(nullptr, rwmClear, "S", "T", w->EditFilename, rwkText);
    EXPECT_EQ(w->EditFilename->GetCaption(), "");

    std::string s = "abc";
    // The key does not exist yet, so comparing "abc" with it is a difference; the message for a
    // string names the key in angle brackets, unlike the one for a control.
    EXPECT_EQ(Fehler([&] { V.RWString(&ini, rwmCompare, "S", "X", s); }), "string: <X> is changed");
    V.RWString(&ini, rwmWrite, "S", "X", s);
    // Emptied so that the "abc" checked below can come only from the file.
    s.clear();
    V.RWString(&ini, rwmRead, "S", "X", s);
    EXPECT_EQ(s, "abc");

    // A value longer than a read takes is cut to 2047 characters.
    Setzen("L", std::string(3000, 'x').c_str());
    EXPECT_EQ(ini.ReadString("S", "L", "").size(), 2047u);

    // A write that cannot reach its file is an error, not a success.
    TIniFile weg(Ordner.Datei("fehlt/b.lumo"));
    EXPECT_NE(Fehler([&] { V.RWString(&weg, rwmWrite, "S", "X", s); }), "");
}

// The last argument of RWGridColumn chooses the keys: with true, row r uses K_r, and with false
// all rows share K. The conversion part translates between displayed and stored words and hands on
// what it finds in neither list.
TEST_F(Bindung, GridColumnsUseNumberedOrSharedKeysAndConversionPassesUnknownValues)
{
    TStringGrid grid(nullptr, 1, 0, 0, 100, 100);
    // Two columns and four rows, of which row 0 is fixed; the data rows are 1 to 3.
    grid.SetSize(2, 4);
    grid.SetFixed(0, 1);
    TIniFile ini(Datei);
    Setzen("K", "gemeinsam");
    Setzen("K_1", "eins");
    Setzen("K_2", "zwei");
    Setzen("K_3", "drei");
    V.RWGridColumn(&ini, rwmRead, "S", "K", &grid, 1, 1, 3, true);
    EXPECT_EQ(grid.GetCell(1, 1) + grid.GetCell(1, 2) + grid.GetCell(1, 3), "einszweidrei");
    // The cells hold the numbered values at this point, so comparing them with the shared key has
    // to fail.
    EXPECT_EQ(Fehler([&] { V.RWGridColumn(&ini, rwmCompare, "S", "K", &grid, 1, 1, 3, false); }),
              "cell: <K> is changed");
    V.RWGridColumn(&ini, rwmRead, "S", "K", &grid, 1, 1, 3, false);
    EXPECT_EQ(grid.GetCell(1, 1) + grid.GetCell(1, 2) + grid.GetCell(1, 3), "gemeinsamgemeinsamgemeinsam");
    grid.SetCell(1, 2, "neu");
    // All three rows differ from their keys here, and the compare stops at the first, so K_1 is
    // named and not the K_2 of the edited cell.
    EXPECT_EQ(Fehler([&] { V.RWGridColumn(&ini, rwmCompare, "S", "K", &grid, 1, 1, 3, true); }),
              "cell: <K_1> is changed");
    V.RWGridColumn(&ini, rwmWrite, "S", "K", &grid, 1, 1, 3, true);
    EXPECT_EQ(Wert("K_2"), "neu");
    V.RWGridColumn(nullptr, rwmClear, "S", "K", &grid, 1, 1, 3, true);
    EXPECT_EQ(grid.GetCell(1, 2), "");
    // A cell past the grid reads empty.
    V.RWGridCell(&ini, rwmRead, "S", "K_1", &grid, 1, 9);
    EXPECT_EQ(grid.GetCell(1, 9), "");

    // The two lists belong together by index. "2" is stored for both "ja" and "JA", which shows
    // which match wins when there are several.
    const std::string anzeige[] = {"nein", "teilweise", "ja", "JA"};
    const std::string gespeichert[] = {"0", "1", "2", "2"};
    std::string t;
    struct
    {
        bool gespeichertZuAnzeige;
        const char* wert;
        const char* ergebnis;
    } const faelle[] = {
        {true, "1", "teilweise"}, {true, "2", "JA"},   {true, "7", "7"},     {true, "", ""},
        {false, "ja", "2"},       {false, "Ja", "Ja"}, {false, "nein", "0"},
    };
    for (const auto& f : faelle) {
        // The 3 is the last index, not the count: stored "2" becomes "JA" from index 3, so the
        // last match wins. The case must agree, so "Ja" is not found and passes unchanged.
        V.GetConvertArrayValue(f.gespeichertZuAnzeige, 3, f.wert, anzeige, gespeichert, t);
        EXPECT_EQ(t, f.ergebnis) << f.wert;
    }
    Setzen("C", "5");
    V.RWGridCell_ConvertArray(&ini, rwmRead, "S", "C", &grid, 1, 1, 2, anzeige, gespeichert);
    EXPECT_EQ(grid.GetCell(1, 1), "5");
    // An unknown stored value such as "5" is displayed as it is and therefore still equals its
    // key.
    EXPECT_EQ(
        Fehler([&] { V.RWGridCell_ConvertArray(&ini, rwmCompare, "S", "C", &grid, 1, 1, 2, anzeige, gespeichert); }),
        "");
    grid.SetCell(1, 1, "teilweise");
    EXPECT_EQ(
        Fehler([&] { V.RWGridCell_ConvertArray(&ini, rwmCompare, "S", "C", &grid, 1, 1, 2, anzeige, gespeichert); }),
        "cell: <C> is changed");
    V.RWGridCell_ConvertArray(&ini, rwmWrite, "S", "C", &grid, 1, 1, 2, anzeige, gespeichert);
    EXPECT_EQ(Wert("C"), "1");
    grid.SetCell(1, 1, "vielleicht");
    // A displayed text outside the list is written as typed, so the user's entry is not lost.
    V.RWGridCell_ConvertArray(&ini, rwmWrite, "S", "C", &grid, 1, 1, 2, anzeige, gespeichert);
    EXPECT_EQ(Wert("C"), "vielleicht");

    // Colours leave fixed cells and cells in button face alone.
    grid.SetCellColor(1, 2, clBtnFace);
    V.SetGridCellColors(&grid, TColor::LtYellow);
    TColor c;
    EXPECT_FALSE(grid.GetCellColor(1, 0, c));
    ASSERT_TRUE(grid.GetCellColor(1, 2, c));
    EXPECT_EQ(c, clBtnFace);
    ASSERT_TRUE(grid.GetCellColor(1, 3, c));
    EXPECT_EQ(c, TColor::LtYellow);
}

// Loads pictures of different shapes into a container and checks the resulting control size, then
// the error and clearing paths, and last the helpers that build addresses and file names.
TEST_F(Bindung, PicturesFitTheirContainerAndAddressesAndNamesAreFormed)
{
    TWindow fenster(nullptr, "Bild");
    fenster.Attr.W = 400, fenster.Attr.H = 400;
    auto* behaelter = new TStatic(&fenster, 10, "", 0, 0, 200, 200);
    auto* bild = new TPictureView(&fenster, 11, 0, 0, 10, 10);
    ASSERT_TRUE(fenster.Create());
    struct
    {
        // Source size, then expected size in the 200 by 200 container. The smaller of the two
        // ratios scales both sides: 800 by 600 takes 200/800, which gives 200 by 150.
        int w, h, ew, eh;
    } const faelle[] = {{800, 600, 200, 150}, {300, 600, 100, 200}, {600, 240, 200, 80}};
    for (const auto& f : faelle) {
        QImage q(f.w, f.h, QImage::Format_RGB32);
        q.fill(Qt::darkGreen);
        const std::string pfad = Ordner.Datei("b.png");
        ASSERT_TRUE(q.save(QString::fromStdString(pfad), "PNG"));
        V.LoadImageToControl(bild, behaelter, "Foto", pfad, false);
        EXPECT_EQ(bild->Attr.W, f.ew) << f.w << "x" << f.h;
        EXPECT_EQ(bild->Attr.H, f.eh) << f.w << "x" << f.h;
    }
    // A picture set into its container keeps its margin on the far sides too.
    auto* eingerueckt = new TPictureView(&fenster, 12, 220, 20, 10, 10);
    auto* rahmen = new TStatic(&fenster, 13, "", 210, 0, 150, 200);
    // The window was created before these two children were added, so they are created one by one.
    eingerueckt->Create();
    rahmen->Create();
    V.LoadImageToControl(eingerueckt, rahmen, "Foto", Ordner.Datei("b.png"), false);
    EXPECT_EQ(eingerueckt->Attr.W, 130);
    EXPECT_EQ(eingerueckt->Attr.H, 52);
    ASSERT_NE(eingerueckt->GetWidget(), nullptr);
    EXPECT_TRUE(rahmen->GetWidget()->geometry().contains(eingerueckt->GetWidget()->geometry()));
    // A folder cannot be loaded as a picture. The error leaves the earlier picture in place,
    // whereas an empty path further down removes it without an error.
    EXPECT_EQ(Fehler([&] { V.LoadImageToControl(bild, behaelter, "Foto", Ordner.pfad, false); }),
              "Foto kann nicht von der Datei:" + Ordner.pfad + " geladen werden");
    EXPECT_TRUE(bild->HasPicture());
    V.LoadImageToControl(bild, behaelter, "Foto", "", false);
    EXPECT_FALSE(bild->HasPicture());

    std::string a;
    V.MakeObjektAdresse("", "", "", a);
    // The separators stay even when all parts are empty: a comma and a blank after the street, and
    // a blank between postcode and town. The chooser test below expects the same string for an
    // archive without an address.
    EXPECT_EQ(a, ",  ");
    V.MakeObjektAdresse("12345", "Ort", "Weg 1", a);
    EXPECT_EQ(a, "Weg 1, 12345 Ort");
    // Comma, blank and dot each become one underscore, hence the double one after the name; the
    // umlaut is kept.
    EXPECT_EQ(V.StringPflegeDateiname("M\xFCller, Haus 1.pdf"), "M\xFCller__Haus_1_pdf");
    EXPECT_EQ(V.StringPflegeDateiname("a/b\\c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
    // The name is cleaned before the ending is added, so the dot of ".pdf" survives.
    EXPECT_EQ(V.MakePdfFilename("Haus 1", "EA_"), "EA_Haus_1.pdf");
    EXPECT_EQ(V.MakeLumoFilename("ABC123-0XYZ1"), "ABC123-0XYZ1.lumo");
}

// --- the archive list and the chooser ---

void Archiv(const TTempOrdner& o, const std::string& name, const char* strasse, const char* plz, const char* ort)
{
    // Writes the three address keys and no date, so any date listed for such an archive has to
    // come from elsewhere.
    Schreiben(o.Datei(name), std::string("[Allgemeine_Angaben]\r\nObjekt_Strasse=") + strasse +
                                 "\r\nObjekt_PLZ=" + plz + "\r\nObjekt_Ort=" + ort + "\r\n");
}

// Feeds the list parser lines that are blank, too wide, too short and too long, then checks that
// writing and reading back keeps one entry to a line.
TEST(Archivliste, HandEditedLinesCannotBreakTheList)
{
    const std::string vierzig = "a.lumo\tWeg 1, 1 Ort\t01.02.2024" + std::string(40, '\t') + "zuviel";
    TArchivliste l = ArchivlisteAusText("\r\n" + vierzig + "\r\nnur\n" + std::string(5000, 'x') + "\nb\tc");
    // Of five lines four remain: the blank one stays as an entry of empty fields, and the one of
    // 5000 characters is dropped. Each entry is padded or cut to 11 fields, which is how "zuviel"
    // disappears.
    ASSERT_EQ(l.size(), 4u);
    for (const auto& z : l) EXPECT_EQ(z.size(), 11u);
    EXPECT_EQ(l[1][2], "01.02.2024");
    EXPECT_EQ(l[1][10], "");
    EXPECT_EQ(l[2][0], "nur");
    EXPECT_EQ(l[3][1], "c");
    // Tab and line breaks are the separators of the list, so each such character within a field is
    // written as a blank; CR and LF make two.
    l[3][1] = "mit\tTab\r\nund Zeile";
    const TArchivliste zurueck = ArchivlisteAusText(ArchivlisteAlsText(l));
    ASSERT_EQ(zurueck.size(), 4u);
    EXPECT_EQ(zurueck[3][1], "mit Tab  und Zeile");
    std::string viele;
    for (int i = 0; i < 10005; ++i) viele += "x\n";
    EXPECT_EQ(ArchivlisteAusText(viele).size(), ArchivlisteHoechstZeilen);
}

// Takes the chooser through a folder without a matching archive, then one with a match, a near
// match, an undated copy and a stale list line, and finally through showing all archives and
// entering a written one.
TEST_F(Bindung, TheChooserProposesOverwritingOnlyForArchivesOfTheSameAddress)
{
    const std::string adresse = "Weg 1, 12345 Ort";
    {
        auto w = Waehler();
        // The one archive here has no address, so there is nothing to overwrite: the choice falls
        // on a new file and OK is available at once.
        w->ReadFiles(adresse, true);
        EXPECT_FALSE(w->Zustand().UpdateAn);
        EXPECT_TRUE(w->Zustand().Neu);
        EXPECT_TRUE(w->Zustand().OkAn);
    }
    ::remove(Datei.c_str());
    Archiv(Ordner, "eins.lumo", "Weg 1", "12345", "Ort");
    Archiv(Ordner, "zwei.lumo", "weg 1", "12345", "Ort"); // another building: the case differs
    // A hand-copied archive of an old day, and a list line of 40 TABs for a file that is gone.
    Archiv(Ordner, "kopie.lumo", "", "", "");
    struct utimbuf alt
    {
    };
    alt.actime = alt.modtime = 1700000000; // 14.11.2023
    ::utime(Ordner.Datei("kopie.lumo").c_str(), &alt);
    Schreiben(Ordner.Datei("lumolist_WG.ini"), "\r\nweg.lumo" + std::string(40, '\t') + "\r\n");

    auto w = Waehler();
    w->ReadFiles(adresse, true);
    // The clicks below change the state seen through this reference; it is not fetched again.
    const auto& z = w->Zustand();
    ASSERT_EQ(z.Zeilen.size(), 1u);
    EXPECT_EQ(z.Zeilen[0][0], "eins.lumo");
    EXPECT_TRUE(z.UpdateAn);
    EXPECT_FALSE(z.Neu);
    // Overwriting needs a target, so OK stays off until a row is clicked.
    EXPECT_FALSE(z.OkAn);
    EXPECT_TRUE(z.HinweisSichtbar);
    w->GridLumoFilesClickCell(0, 0); // the header selects nothing
    EXPECT_EQ(z.Dateiname, "");
    EXPECT_FALSE(z.OkAn);
    TColor h, s;
    w->GridLumoFilesGetCellColor(0, 0, h, s);
    EXPECT_EQ(h, clBtnFace);
    w->GridLumoFilesClickCell(1, 1);
    EXPECT_EQ(z.Dateiname, "eins.lumo");
    EXPECT_TRUE(z.OkAn);
    w->GridLumoFilesGetCellColor(0, 1, h, s);
    EXPECT_EQ(h, AuswahlBlau);
    EXPECT_EQ(s, TColor::Black);

    // The list keeps every archive of the folder with its address and date, and the gone one.
    TArchivliste l;
    ASSERT_TRUE(ArchivlisteLaden(Ordner.Datei("lumolist_WG.ini"), l));
    // The blank line, the missing weg.lumo and the three archives in the folder. The list keeps
    // the first two although the grid does not show them.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1][0], "weg.lumo");
    bool kopie = false;
    for (const auto& zeile : l)
        if (zeile[0] == "kopie.lumo") {
            kopie = true;
            EXPECT_EQ(zeile[1], ",  ");
            // The archive has no date of its own, so the one listed is the file's modification
            // time set above.
            EXPECT_EQ(zeile[2], "14.11.2023");
        }
    EXPECT_TRUE(kopie);

    // Show all: the three existing archives.
    w->ChangeToOpenFileMode();
    w->ReadFiles(adresse, false);
    EXPECT_EQ(w->Zustand().Zeilen.size(), 3u);
    EXPECT_FALSE(w->Zustand().HinweisSichtbar);
    EXPECT_EQ(w->Zustand().OkText, "\xD6"
                                   "ffnen");

    // An archive written is entered once, with its new address.
    auto v = Waehler();
    // The second call replaces the entry of the first, which is why the count stays at 5 and the
    // later date is found.
    v->AddToLumoFileList(Ordner.Datei("eins.lumo"), "Weg 2, 12345 Ort", "01.01.2025", "", "", "", "");
    v->AddToLumoFileList(Ordner.Datei("eins.lumo"), "Weg 2, 12345 Ort", "02.01.2025", "", "", "", "");
    ASSERT_TRUE(ArchivlisteLaden(Ordner.Datei("lumolist_WG.ini"), l));
    EXPECT_EQ(l.size(), 5u);
    // The archive itself still says "Weg 1"; it is found under "Weg 2" because the address of the
    // list entry is used.
    v->ReadFiles("Weg 2, 12345 Ort", true);
    ASSERT_EQ(v->Zustand().Zeilen.size(), 1u);
    EXPECT_EQ(v->Zustand().Zeilen[0][2], "02.01.2025");
}

// Runs the dialog modally once for each way out: IDYES stands for a new file, IDNO for overwriting
// the chosen row and IDCANCEL for leaving.
TEST_F(Bindung, TheChooserAnswersYesNoOrCancel)
{
    ::remove(Datei.c_str());
    Archiv(Ordner, "eins.lumo", "Weg 1", "12345", "Ort");
    const std::string adresse = "Weg 1, 12345 Ort";
    struct
    {
        int klick; // 0 new, 1 the row, 2 cancel
        int antwort;
    } const faelle[] = {{0, IDYES}, {1, IDNO}, {2, IDCANCEL}};
    for (const auto& f : faelle) {
        auto w = Waehler();
        w->ReadFiles(adresse, true);
        // Has to be set up before Execute, which blocks until the handler has closed the dialog.
        TModalHandler dialoge;
        dialoge.Dialog([&](TWindow& d) {
            auto& c = static_cast<TOpenLumoFile&>(d);
            if (f.klick == 1) {
                EXPECT_FALSE(c.ButtonOk->IsWindowEnabled());
                c.GridLumoFilesClickCell(0, 1);
                EXPECT_TRUE(c.ButtonOk->IsWindowEnabled());
                EXPECT_EQ(c.EditFilename->GetCaption(), "eins.lumo");
                EXPECT_TRUE(RenderToPng(d, certprint_test::Bilddatei("certprint_archivwahl.png")));
            }
            if (f.klick == 0) {
                // The handlers are called directly, so the choice is made first and then the
                // method that reacts to it.
                c.RadioButtonNeu->Check();
                c.RadioButtonClick();
            }
            if (f.klick == 2) c.ButtonCancelClick();
            else c.ButtonOkClick();
        });
        EXPECT_EQ(w->Execute(), f.antwort);
    }
}

} // namespace
