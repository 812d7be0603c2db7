/*
 * Exercises form controls through a dialog and checks both what the wrapper objects report and
 * what the Qt widgets beneath them hold. TFormular ties one C++ object to each control id; a test
 * creates the dialog, drives it by calls or by simulated keys and mouse, and ends with Destroy().
 * Widgets are read only after Create() has succeeded. Date parsing, menu entries and the folder
 * dialog are tested without that form. Texts on the wrapper side are Windows-1252 bytes, so
 * expected values there carry escapes such as \xE4, while the Qt side is compared with UTF-8
 * literals. Where a modal box is expected, a TModalHandler in scope supplies the answers and
 * records what was shown.
 */
#include "OwlTestApp.h"

#include "owl/FolderDialog.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/MenuItems.h"
#include "owl/PageControl.h"
#include "owl/TDialog.h"
#include "owl/TFrameWindow.h"
#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QStyle>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The dialog most tests share. Its controls are given by id alone, with no position or size,
// because those come from template 700; an id here that differs from the template breaks the tie
// between object and control.
class TFormular : public TDialog
{
public:
    TFormular() : TDialog(nullptr, 700)
    {
        Seiten = new TPageControl(this, 701);
        // Blatt[i] ends up as the sheet with id 702 + i, so Blatt[0] is 702 and Blatt[5] is 707.
        // The tests rely on this order when they index pages.
        for (int id = 702; id <= 707; ++id) Blatt.push_back(new TTabSheet(this, id));
        Nummer = new TEdit(this, 710, 50);
        Datum = new TDatePicker(this, 711);
        Baujahr = new TMaskEdit(this, 712, 5);
        Aenderung = new TMaskEdit(this, 713, 5);
        Adressen = new TListView(this, 714);
        Tabelle = new TStringGrid(this, 715);
        Link = new TLinkLabel(this, 716);
        Innen = new TPageControl(this, 720);
        Unterschrift = new TButtonEdit(this, 723, 260);
        Foto = new TPictureView(this, 724);
        // Two ways of checking the same kind of field: a mask that wants exactly four digits, and
        // a regular expression whose trailing "?" also lets the field stay empty. Only the second
        // field gets its own error text, so the tests can tell that message from the default one.
        Baujahr->SetEditMask("0000;1;_");
        Aenderung->SetPattern("(\\d{4})?");
        Aenderung->SetErrorText("Bitte vier Ziffern oder nichts.");
    }
    TPageControl *Seiten, *Innen;
    // Holds the outer sheets only. The pages of Innen have no member here and are reached through
    // Innen->GetPage().
    std::vector<TTabSheet*> Blatt;
    TEdit* Nummer;
    TDatePicker* Datum;
    TMaskEdit *Baujahr, *Aenderung;
    TListView* Adressen;
    TStringGrid* Tabelle;
    TLinkLabel* Link;
    TButtonEdit* Unterschrift;
    TPictureView* Foto;
};

// A BMP header announcing a picture of that size (the pixels need not follow).
void BmpKopf(const std::string& pfad, int breite, int hoehe)
{
    // The remaining bytes start as zero, so only the header fields that differ from zero are
    // written below.
    unsigned char k[54] = {'B', 'M'};
    // BMP stores numbers with the lowest byte first, whatever the machine does. A width of 10000
    // is 0x2710 and is written as 10 27 00 00.
    const auto u32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) k[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    // The file size is the one a complete picture would have, 54 header bytes plus three per
    // pixel, without row padding. For 10000 x 7000 that is 210000054, which still fits into 32
    // bits.
    u32(2, 54 + 3u * breite * hoehe);
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<uint32_t>(breite));
    u32(22, static_cast<uint32_t>(hoehe));
    k[26] = 1;
    k[28] = 24;
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(k), sizeof k);
}

// Writes a plainly coloured picture into the temporary folder and returns its full path, ready for
// LoadFromFile. The format is given explicitly rather than taken from the file name. A failed save
// is reported but does not stop the test.
std::string Bild(const QTemporaryDir& ordner, const char* name, int breite, int hoehe, const char* format)
{
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(QColor(40, 90, 160));
    const std::string pfad = ordner.path().toStdString() + "/" + name;
    EXPECT_TRUE(b.save(QString::fromStdString(pfad), format));
    return pfad;
}

// Flattens the menu into its texts from top to bottom, so that one comparison checks order, count
// and captions together. Separators show up as "-".
std::vector<std::string> Eintraege(const TMenuItems& m)
{
    std::vector<std::string> r;
    for (int i = 0; i < m.GetItemCount(); ++i) r.push_back(m.GetItemText(i));
    return r;
}

} // namespace

// Compares Qt parents: a control belongs to a sheet when its widget's parent is that sheet's page
// widget. The page counts are asserted first, as the later lines index into the pages.
TEST(Formular, EveryControlComesFromTheTemplateByItsClassAndSitsOnItsSheet)
{
    TestApp();
    TFormular f;
    ASSERT_TRUE(f.Create());
    ASSERT_EQ(f.Seiten->GetPageCount(), 6);
    EXPECT_EQ(f.Innen->GetPageCount(), 2);
    EXPECT_EQ(f.Innen->GetPage(1)->GetCaption(), "Unterschrift");
    // The inner page control stands on "Bearbeiter", the picture on the inner "Unterschrift".
    EXPECT_EQ(f.Innen->GetWidget()->parentWidget(), f.Blatt[2]->GetPage());
    EXPECT_EQ(f.Foto->GetWidget()->parentWidget(), f.Innen->GetPage(1)->GetPage());
    EXPECT_EQ(f.Nummer->GetWidget()->parentWidget(), f.Blatt[0]->GetPage());
    // Below the nested page control's sheet, the next outer sheets take their own controls again.
    EXPECT_EQ(f.ChildWithId(730)->GetWidget()->parentWidget(), f.Blatt[4]->GetPage());
    // Still the dialog's controls.
    EXPECT_EQ(f.GetDlgItem(724), f.Foto->GetHandle());
    // The caption itself is "&Vorgehensweise"; the page is found by the text without the mnemonic
    // sign.
    EXPECT_EQ(f.Seiten->FindPage("Vorgehensweise"), f.Blatt[5]);
    // The mnemonic: Alt+B shows "Bauherr".
    f.GetWidget()->show();
    // Qt delivers shortcuts only to an active window, so the dialog is shown and activated and the
    // events are processed before the key is sent.
    f.GetWidget()->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(f.GetWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(f.Seiten->GetActivePage(), f.Blatt[1]);
    f.Destroy();
}

// Records page changes in one list, with "weg " in front of a page being left, so that the order
// of the two kinds of event can be checked as well as their number.
TEST(Formular, HiddenTabsMoveTheActivePageAndOnShowTellsEachNewPage)
{
    TestApp();
    TFormular f;
    ASSERT_TRUE(f.Create());
    // The handlers hold this list by reference, and it goes out of scope before the dialog object
    // does. The dialog is therefore destroyed while the list still exists.
    std::vector<std::string> gezeigt;
    for (TTabSheet* b : f.Blatt) b->OnShow = [&](TTabSheet& s) { gezeigt.push_back(s.GetCaption()); };
    // The page left is told before the page shown.
    f.Blatt[0]->OnHide = [&](TTabSheet& s) { gezeigt.push_back("weg " + s.GetCaption()); };
    EXPECT_EQ(f.Seiten->GetActivePage(), f.Blatt[0]);
    // No project: five tabs hidden, "Vorgehensweise" shown.
    for (int i = 0; i < 5; ++i) f.Blatt[static_cast<size_t>(i)]->SetTabVisible(false);
    f.Blatt[5]->SetTabVisible(true);
    EXPECT_EQ(f.Seiten->GetActivePage(), f.Blatt[5]);
    EXPECT_EQ(gezeigt.front(), "weg &Projektbeschreibung");
    EXPECT_EQ(gezeigt.back(), "&Vorgehensweise");
    EXPECT_FALSE(f.Seiten->SetActivePage(f.Blatt[1])); // a hidden tab cannot become active
    EXPECT_EQ(f.Seiten->GetActivePage(), f.Blatt[5]);
    // A project open: the tabs back, and the first page takes over from "Vorgehensweise".
    for (int i = 0; i < 5; ++i) f.Blatt[static_cast<size_t>(i)]->SetTabVisible(true);
    // Showing tabs again does not move the selection; the first page takes over only through the
    // explicit SetActivePage below.
    EXPECT_EQ(f.Seiten->GetActivePage(), f.Blatt[5]);
    // Emptied so that the next comparison sees this one change alone. Blatt[5] has no OnHide
    // handler, hence a single entry is expected.
    gezeigt.clear();
    ASSERT_TRUE(f.Seiten->SetActivePage(f.Blatt[0]));
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"&Projektbeschreibung"}));
    EXPECT_TRUE(f.Blatt[0]->IsActive());
    // Hiding the active one moves on to the next visible tab.
    f.Blatt[1]->SetTabVisible(false);
    f.Blatt[0]->SetTabVisible(false);
    EXPECT_EQ(f.Seiten->GetActivePage(), f.Blatt[2]);
    f.Destroy();

    // Made in code: sheets and their controls on a page control of a dialog made in code too.
    TFormular g;
    auto* code = new TPageControl(&g, 790, 0, 0, 300, 200);
    auto* eins = new TTabSheet(code, 791, "&Eins");
    auto* zwei = new TTabSheet(code, 792, "&Zwei");
    // Set before any widget exists. The check on the tab widget after Create() proves that the
    // hidden state is remembered and applied then.
    zwei->SetTabVisible(false);
    // The parent is the sheet, not the dialog, and that alone decides on which page the edit is
    // placed.
    auto* feld = new TEdit(eins, 793, "x", 10, 10, 100, 20, 10);
    ASSERT_TRUE(g.Create());
    ASSERT_EQ(code->GetPageCount(), 2);
    EXPECT_EQ(feld->GetWidget()->parentWidget(), eins->GetPage());
    EXPECT_FALSE(code->GetTabWidget()->isTabVisible(1));
    EXPECT_EQ(code->GetActivePage(), eins);
    g.Destroy();
}

// Covers both ways into the field: SetDate, which refuses an impossible day by returning false,
// and typing, where the text may be wrong while the stored date stays valid.
TEST(Formular, ADateThatDoesNotExistIsRefusedAndChangesNothing)
{
    TestApp();
    TFormular f;
    ASSERT_TRUE(f.Create());
    EXPECT_TRUE(f.Datum->SetDate(2000, 1, 1));
    uint16_t j = 0, m = 0, t = 0;
    f.Datum->GetDate(j, m, t);
    EXPECT_EQ(j, 2000);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(f.Datum->GetCaption(), "01.01.2000");
    // Day, month and year are each tried out of range. 2000 is a leap year with 29 days in
    // February, so the 30th fails there, while in 2001 the 29th already does.
    for (auto [jj, mm, tt] :
         {std::tuple{2000, 2, 30}, {2001, 2, 29}, {2000, 13, 1}, {2000, 0, 1}, {0, 1, 1}, {2000, 4, 31}})
        EXPECT_FALSE(f.Datum->SetDate(static_cast<uint16_t>(jj), static_cast<uint16_t>(mm), static_cast<uint16_t>(tt)));
    EXPECT_TRUE(f.Datum->SetDate(2000, 2, 29));
    auto* zeile = qobject_cast<QLineEdit*>(f.Datum->GetWidget());
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->text(), "29.02.2000");
    // Its button shows the style's arrow (read when first drawn) as the style draws it.
    ASSERT_EQ(zeile->actions().size(), 1);
    // Compared with the running style's own icon instead of a fixed picture, since the arrow looks
    // different from style to style.
    const QIcon pfeil = zeile->actions().front()->icon(), stil = zeile->style()->standardIcon(QStyle::SP_ArrowDown);
    EXPECT_EQ(pfeil.availableSizes(), stil.availableSizes());
    for (const int seite : {16, 24}) EXPECT_EQ(pfeil.pixmap(seite).toImage(), stil.pixmap(seite).toImage()) << seite;
    // The user's typing is told once it is a day and read back; shown in the one form when left.
    int geaendert = 0;
    f.Datum->OnChange = [&](TDatePicker&) { ++geaendert; };
    zeile->setFocus();
    zeile->selectAll();
    // The first key replaces the selected text, and the seven shorter texts on the way, such as
    // "2412202", are not dates. Only the eighth digit completes one, so OnChange comes once.
    QTest::keyClicks(zeile, "24122024");
    EXPECT_EQ(geaendert, 1);
    EXPECT_TRUE(f.Datum->TextIsDate());
    f.Datum->GetDate(j, m, t);
    // Packs the date into one number: 2024 * 10000 + 12 * 100 + 24 = 20241224.
    EXPECT_EQ(j * 10000 + m * 100 + t, 20241224);
    emit zeile->editingFinished(); // the field left
    EXPECT_EQ(zeile->text(), "24.12.2024");
    // A text that is no day stays as typed; the date stays the one before.
    zeile->selectAll();
    QTest::keyClicks(zeile, "31.02.2026");
    emit zeile->editingFinished();
    EXPECT_EQ(zeile->text(), "31.02.2026");
    EXPECT_FALSE(f.Datum->TextIsDate());
    // From here the typed text and the date differ: GetTypedText returns what stands in the field,
    // GetDateText the last valid day.
    EXPECT_EQ(f.Datum->GetTypedText(), "31.02.2026");
    EXPECT_EQ(f.Datum->GetDateText(), "24.12.2024");
    EXPECT_EQ(geaendert, 1);
    f.Destroy();
}

// Calls the parser directly and needs no dialog. Accepted are day and month with one or two digits
// between dots, or eight digits without dots, with blanks around them ignored. The year needs four
// digits and starts at 1601: 01.01.1601 passes and 31.12.1600 does not.
TEST(Formular, DatesAreReadAsAGermanDesktopTypesThem)
{
    // Datum is the expected day as year * 10000 + month * 100 + day, so "1.6.2024" gives 20240601;
    // 0 means the text must be refused.
    struct TFall { const char* Text; int Datum; };
    for (const TFall& fall : {TFall{"01.06.2024", 20240601}, {"1.6.2024", 20240601}, {" 01062024 ", 20240601},
                              {"29.02.2024", 20240229}, {"31.12.9999", 99991231}, {"01.01.1601", 16010101},
                              {"29.02.2023", 0}, {"31022026", 0}, {"00.01.2000", 0}, {"1.6.24", 0}, {"010624", 0},
                              {"01.06.2024x", 0}, {"01-06-2024", 0}, {"31.12.1600", 0}, {"", 0}, {"..", 0}}) {
        // No date contains -1, so a value still at -1 after a refusal shows that the parser left
        // its output alone.
        int j = -1, m = -1, t = -1;
        const bool gelesen = DatumLesen(fall.Text, j, m, t);
        EXPECT_EQ(gelesen, fall.Datum != 0) << fall.Text;
        if (gelesen) EXPECT_EQ(j * 10000 + m * 100 + t, fall.Datum) << fall.Text;
        else EXPECT_EQ(j, -1) << fall.Text;
    }
}

// Checks two moments: while typing, keys that cannot fit are dropped; on leaving the field, an
// entry that is still incomplete brings a message and takes the focus back.
TEST(Formular, MasksTakeFourDigitsAndThePatternAlsoNothing)
{
    TestApp();
    TFormular f;
    ASSERT_TRUE(f.Create());
    f.GetWidget()->show();
    f.GetWidget()->activateWindow();
    QApplication::processEvents();
    auto* baujahr = qobject_cast<QLineEdit*>(f.Baujahr->GetWidget());
    auto* aenderung = qobject_cast<QLineEdit*>(f.Aenderung->GetWidget());
    ASSERT_TRUE(baujahr && aenderung);
    // The "a" and "x" are dropped and 1, 9, 8, 5 fill the mask, so the final 7 finds no place.
    QTest::keyClicks(baujahr, "19a85x7");
    EXPECT_EQ(f.Baujahr->GetCaption(), "1985"); // letters and a fifth digit are refused
    EXPECT_TRUE(f.Baujahr->IsComplete());

    // One case of leaving a field: the entry, and whether the focus may go on to the next control.
    // The same flag also predicts IsComplete() and whether a message appears.
    struct TFall
    {
        TMaskEdit* Feld;
        const char* Text;
        bool Genommen;
    };
    // Each case has its own handler, so a message from the case before cannot be counted again.
    for (const TFall& fall :
         {TFall{f.Baujahr, "1985", true}, TFall{f.Baujahr, "198", false}, TFall{f.Baujahr, "", false},
          TFall{f.Aenderung, "", true}, TFall{f.Aenderung, "2003", true}, TFall{f.Aenderung, "20", false}}) {
        // Leaving the field: an incomplete entry shows the message and keeps the focus.
        TModalHandler handler;
        // SetText can store an incomplete text without complaint; the check comes with the focus
        // change. The field must hold the focus first, or moving it to Nummer would not leave this
        // field.
        fall.Feld->SetText(fall.Text);
        fall.Feld->GetWidget()->setFocus();
        f.Nummer->GetWidget()->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(fall.Feld->IsComplete(), fall.Genommen) << fall.Text;
        EXPECT_EQ(handler.Shown().empty(), fall.Genommen) << fall.Text;
        EXPECT_EQ(fall.Feld->GetWidget()->hasFocus(), !fall.Genommen) << fall.Text;
        if (!fall.Genommen && !handler.Shown().empty()) {
            EXPECT_EQ(handler.Shown()[0].Text,
                      fall.Feld == f.Baujahr ? "Der Eingabewert ist ungültig" : "Bitte vier Ziffern oder nichts.");
        }
        // Mended, so that the next case starts with no field to complain.
        fall.Feld->SetText(fall.Feld == f.Baujahr ? "1985" : "");
        f.Nummer->GetWidget()->setFocus(Qt::TabFocusReason);
    }
    // A pattern refuses keys that could never make a match.
    f.Aenderung->SetText("");
    // "2" can still grow into four digits and is kept, "x" cannot and is dropped, then 0, 0 and 3
    // complete "2003". The last 1 would be a fifth digit.
    QTest::keyClicks(aenderung, "2x0031");
    EXPECT_EQ(f.Aenderung->GetCaption(), "2003");
    // Characters Windows-1252 cannot hold are refused, not changed into "?", with one message
    // once the typing is done.
    f.Nummer->SetText("");
    auto* nummer = qobject_cast<QLineEdit*>(f.Nummer->GetWidget());
    {
        TModalHandler handler;
        // Inserted one character at a time, so that a refused one does not take its neighbours
        // with it. "Ł" and "ź" have no place in Windows-1252; "ó" and the euro sign do, as F3 and
        // 80.
        for (const QChar c : QString::fromUtf8("Łódź €5")) nummer->insert(QString(c));
        // The literal is split because a hex escape takes in every hex digit that follows: "\xF3d"
        // and "\x805" would each be read as one number.
        EXPECT_EQ(f.Nummer->GetCaption(), "\xF3"
                                          "d \x80"
                                          "5");
        // The message is posted rather than shown at once. Two characters were refused, yet only
        // one message may arrive.
        ProcessPendingEvents();
        ASSERT_EQ(handler.Shown().size(), 1u);
        EXPECT_EQ(handler.Shown()[0].Text, "Die Eingabe enthält ein Zeichen, das nicht gespeichert werden kann.\n"
                                           "Bitte verwenden Sie nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252).");
    }
    f.Baujahr->SetText("1985");
    f.Aenderung->SetText("");
    f.Destroy();
}

// First checks the fitting arithmetic by itself, then loading through the control, and finally
// that each refused file leaves the last good picture in place.
TEST(Formular, APictureFitsItsBoxAndABadFileLeavesItAsItWas)
{
    TestApp();
    QTemporaryDir ordner;
    // The smaller of the two scales counts, and the rest is split evenly. For 500 x 100 in 320 x
    // 80 the scales are 0.64 and 0.8, giving 320 x 64 with (80 - 64) / 2 = 8 above. The square
    // becomes 80 x 80 with 120 on the left, and 50 x 10 is enlarged to the same 320 x 64.
    EXPECT_EQ(TPictureView::FitInto(QSize(500, 100), QSize(320, 80)), QRect(0, 8, 320, 64));
    EXPECT_EQ(TPictureView::FitInto(QSize(100, 100), QSize(320, 80)), QRect(120, 0, 80, 80));
    EXPECT_EQ(TPictureView::FitInto(QSize(50, 10), QSize(320, 80)), QRect(0, 8, 320, 64));

    TFormular f;
    ASSERT_TRUE(f.Create());
    // The box gets the size used in the calculations above, so PictureRect() must give the same
    // sizes, 320 x 64 and 80 x 80.
    f.Foto->MoveWindow(16, 72, 320, 80);
    EXPECT_FALSE(f.Foto->HasPicture());
    ASSERT_TRUE(f.Foto->LoadFromFile(Bild(ordner, "breit.png", 500, 100, "PNG").c_str()));
    EXPECT_EQ(f.Foto->PictureRect().size(), QSize(320, 64));
    ASSERT_TRUE(f.Foto->LoadFromFile(Bild(ordner, "quadrat.jpg", 100, 100, "JPEG").c_str()));
    EXPECT_EQ(f.Foto->PictureRect().size(), QSize(80, 80));
    ASSERT_TRUE(f.Foto->LoadFromFile(Bild(ordner, "unterschrift.bmp", 500, 100, "BMP").c_str()));

    // Refused at once, the picture staying as it was: 70 megapixels announced, a FIFO, a
    // folder, a file over 20 MiB, one of another format, one cut short, a missing one.
    BmpKopf(ordner.path().toStdString() + "/riesig.bmp", 10000, 7000);
    const std::string fifo = ordner.path().toStdString() + "/fifo.png";
    // Nothing ever writes to this FIFO. An ordinary blocking open for reading would wait forever,
    // so the loader has to turn it away without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string gross = ordner.path().toStdString() + "/gross.png";
    std::filesystem::copy_file(ordner.path().toStdString() + "/breit.png", gross);
    // One byte above 20 MiB, 20971521 in all. The front of the file is still the good PNG, so its
    // size is what has to get it refused.
    std::filesystem::resize_file(gross, 20 * 1024 * 1024 + 1);
    Bild(ordner, "symbol.ppm", 16, 16, "PPM");
    std::string kurz = ordner.path().toStdString() + "/kurz.jpg";
    std::filesystem::copy_file(ordner.path().toStdString() + "/quadrat.jpg", kurz);
    // Half of a good JPEG: it starts like a real picture, so looking at the first bytes is not
    // enough to refuse it.
    std::filesystem::resize_file(kurz, std::filesystem::file_size(kurz) / 2);
    // The BMP loaded last is the picture every refusal must leave unchanged. QImage compares
    // pixels, not just identity.
    const QImage vorher = f.Foto->GetPicture();
    for (const char* name : {"riesig.bmp", "fifo.png", "", "gross.png", "symbol.ppm", "kurz.jpg", "fehlt.png"}) {
        const std::string pfad = ordner.path().toStdString() + "/" + name;
        EXPECT_FALSE(f.Foto->LoadFromFile(pfad.c_str())) << name;
        EXPECT_EQ(f.Foto->GetPicture(), vorher) << name;
    }
    EXPECT_FALSE(f.Foto->LoadFromFile(nullptr));
    f.Destroy();
}

// Follows the entries through sorting, renaming and deleting. Indexes are positions in the sorted
// list and shift with each of these steps, while the data pointer stays with its entry.
TEST(Formular, TheListKeepsItsEntriesSortedAsLstrcmpiAAndTellsSelectionClicksAndReleases)
{
    TestApp();
    TFormular f;
    ASSERT_TRUE(f.Create());
    TListView& l = *f.Adressen;
    l.AddColumn("Name", 150);
    int daten[4] = {};
    // The count before the insertion picks the data slot, so the slots follow the order of adding:
    // "b" gets 0, "A" 1, "\xE4" 2 and "a" 3. After sorting, the first entry "A" therefore carries
    // slot 1, and slot 0 is found at index 3.
    for (const char* t : {"b", "A", "\xE4", "a"}) l.AddItem(t, &daten[l.GetCount()]);
    std::vector<std::string> folge;
    for (int i = 0; i < l.GetCount(); ++i) folge.push_back(l.GetItemText(i));
    // "A" and "a" compare equal: they keep the order they came in; "ä" sorts after "a".
    EXPECT_EQ(folge, (std::vector<std::string>{"A", "a", "\xE4", "b"}));
    EXPECT_EQ(l.GetItemData(0), &daten[1]);
    EXPECT_EQ(l.FindData(&daten[0]), 3);
    EXPECT_EQ(l.GetTree()->topLevelItem(2)->text(0), QString::fromUtf8("ä"));

    std::vector<std::pair<int, bool>> auswahl;
    int doppelt = 0, losgelassen = 0;
    l.OnSelectItem = [&](TListView&, int i, bool s) { auswahl.emplace_back(i, s); };
    l.OnDblClick = [&](TListView&) { ++doppelt; };
    l.OnMouseUp = [&](TListView& v, int, const TPoint&) {
        ++losgelassen;
        EXPECT_EQ(v.GetSelIndex(), 1); // the row under the pointer is selected by then
    };
    // A selection made by the program is told like one made by the user. Nothing was selected
    // before, so no deselection comes first.
    ASSERT_TRUE(l.SetSelIndex(3));
    EXPECT_EQ(auswahl, (std::vector<std::pair<int, bool>>{{3, true}}));
    // A renamed entry moves and stays selected.
    EXPECT_EQ(l.SetItemText(3, 0, "0b"), 0); // digits sort before letters
    EXPECT_EQ(l.GetSelIndex(), 0);
    EXPECT_TRUE(l.GetTree()->topLevelItem(0)->isSelected());
    // The user's click, double click and release.
    f.GetWidget()->show();
    QApplication::processEvents();
    auswahl.clear();
    QWidget* fenster = l.GetTree()->viewport();
    // Taken after the dialog is shown, when the rows have been laid out. The point is relative to
    // the viewport, which is also the widget that receives the mouse.
    const QPoint zeile1 = l.GetTree()->visualItemRect(l.GetTree()->topLevelItem(1)).center();
    QTest::mouseClick(fenster, Qt::LeftButton, {}, zeile1);
    ProcessPendingEvents();
    // The old row is told as deselected before the new one is told as selected.
    EXPECT_EQ(auswahl, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    EXPECT_EQ(losgelassen, 1);
    QTest::mouseDClick(fenster, Qt::LeftButton, {}, zeile1);
    ProcessPendingEvents();
    EXPECT_EQ(doppelt, 1);
    // Deleting the selected entry leaves none selected.
    EXPECT_TRUE(l.DeleteItem(1));
    EXPECT_EQ(l.GetSelIndex(), -1);
    EXPECT_FALSE(l.DeleteItem(9));
    f.Destroy();
}

// The wrapper names a cell by column and then row, whereas QTableWidget wants row and then column.
// Cell (3, 2) here is item(2, 3) there, and the checks below swap the numbers accordingly.
TEST(Formular, TheGridKeepsItsFixedCellsAndReadOnlyCellsAndTellsTheCellSelected)
{
    TestApp();
    TFormular f;
    ASSERT_TRUE(f.Create());
    TStringGrid& g = *f.Tabelle;
    g.SetSize(4, 3);
    g.SetFixed(1, 1);
    g.SetCell(1, 0, "Jahr");
    g.SetCell(0, 1, "Gas");
    g.SetCell(1, 1, "12,5");
    g.SetCellReadOnly(2, 1, true);
    g.SetCellColor(3, 2, TColor(255, 255, 225));
    // Outside the 4 x 3 grid: the text is dropped without enlarging the grid, and reading the cell
    // gives an empty string.
    g.SetCell(9, 9, "weg");
    EXPECT_EQ(g.GetCell(9, 9), "");
    std::vector<std::pair<int, int>> gewaehlt;
    g.OnSelectCell = [&](TStringGrid&, int c, int r) { gewaehlt.emplace_back(c, r); };
    EXPECT_FALSE(g.SelectCell(0, 1)); // fixed
    EXPECT_TRUE(g.SelectCell(2, 2));
    QTableWidget* t = g.GetTable();
    // Row 1, column 3, which the handler reports as {3, 1}. The refused fixed cell before it
    // leaves no entry in the list.
    t->setCurrentCell(1, 3); // as the user moves
    EXPECT_EQ(gewaehlt, (std::vector<std::pair<int, int>>{{2, 2}, {3, 1}}));
    EXPECT_FALSE(t->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(t->item(1, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(t->item(1, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g.IsCellReadOnly(2, 1));
    EXPECT_EQ(t->item(2, 3)->background().color(), QColor(255, 255, 225));
    t->item(1, 1)->setText(QString::fromUtf8("13,0 €"));
    EXPECT_EQ(g.GetCell(1, 1), "13,0 \x80");
    // This letter cannot be stored in Windows-1252, so the cell keeps the text it had instead of a
    // replacement character.
    t->item(1, 1)->setText(QString::fromUtf8("Ł"));
    EXPECT_EQ(g.GetCell(1, 1), "13,0 \x80");
    g.SetSize(2, 2); // cells that fall away lose their texts
    EXPECT_EQ(g.GetCell(1, 1), "13,0 \x80");
    EXPECT_EQ(g.GetCell(3, 2), "");
    f.Destroy();
}

// Every insertion and deletion moves the entries below it, so the positions used here hold only in
// this order of steps.
TEST(Formular, MenuEntriesAreInsertedAndDeletedByPositionWithTheirHandlers)
{
    TestApp();
    TFrameWindow rahmen(nullptr, "Rahmen");
    ASSERT_TRUE(rahmen.AssignMenu(100));
    ASSERT_TRUE(rahmen.Create());
    TMenuItems datei(rahmen, 0);
    ASSERT_TRUE(datei.IsOK());
    EXPECT_FALSE(TMenuItems(rahmen, 9).IsOK());
    // The menu starts with four entries, which puts "Beenden" at index 3. After the separator goes
    // in at index 2, index 3 is the place right behind it.
    const int erster = datei.GetItemCount() - 1; // in front of "Beenden"
    ASSERT_EQ(erster, 3);
    std::vector<std::string> geklickt;
    // Six entries between two separators, each put in at the top as a recent file is.
    EXPECT_TRUE(datei.InsertSeparator(erster - 1));
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "/projekte/p" + std::to_string(i) + ".pbe";
        // The name is copied into the handler because it ends with the loop pass. Inserting always
        // at index 3 pushes older entries down, so p6 ends on top and p1 at index 8.
        EXPECT_TRUE(datei.InsertItem(erster, name.c_str(), [&geklickt, name] { geklickt.push_back(name); }));
    }
    // Right behind p1, at index 9. The menu's own separator moves to 10 and "Beenden" to 11, which
    // explains the two "-" in a row below.
    EXPECT_TRUE(datei.InsertSeparator(erster + 6));
    EXPECT_FALSE(datei.InsertItem(datei.GetItemCount() + 1, "zu weit", {}));
    EXPECT_EQ(Eintraege(datei),
              (std::vector<std::string>{"&Speichern", "&Drucken...", "-", "/projekte/p6.pbe", "/projekte/p5.pbe",
                                        "/projekte/p4.pbe", "/projekte/p3.pbe", "/projekte/p2.pbe", "/projekte/p1.pbe",
                                        "-", "-", "&Beenden\tAlt+F4"}));
    // A handler, not a command, answers; it may delete its own entry.
    datei.InsertItem(erster + 8, "/projekte/selbst.pbe", [&] {
        geklickt.push_back("selbst");
        datei.DeleteItem(erster + 8);
    });
    // Index 4 is p5, as p6 stands at 3.
    EXPECT_TRUE(datei.ChooseItem(erster + 1));
    EXPECT_TRUE(datei.ChooseItem(erster + 8));
    EXPECT_FALSE(datei.ChooseItem(2)); // a separator
    ProcessPendingEvents();
    EXPECT_EQ(geklickt, (std::vector<std::string>{"/projekte/p5.pbe", "selbst"}));
    // The oldest and then the newest entry deleted by position.
    EXPECT_TRUE(datei.DeleteItem(erster + 5));
    EXPECT_TRUE(datei.DeleteItem(erster));
    EXPECT_FALSE(datei.DeleteItem(40));
    ProcessPendingEvents();
    EXPECT_EQ(Eintraege(datei),
              (std::vector<std::string>{"&Speichern", "&Drucken...", "-", "/projekte/p5.pbe", "/projekte/p4.pbe",
                                        "/projekte/p3.pbe", "/projekte/p2.pbe", "-", "-", "&Beenden\tAlt+F4"}));
    rahmen.Destroy();
}

// The path the user would type and the answer to the question are given to the handler beforehand.
// The chosen folder is handed back through the string passed to the constructor, which changes
// only on IDOK.
TEST(Formular, ATypedFolderIsCreatedAfterYesAndNotAfterNo)
{
    TestApp();
    QTemporaryDir ordner;
    const std::string basis = ordner.path().toStdString();
    std::string gewaehlt = basis;
    {
        TModalHandler handler;
        handler.FileName(basis + "/neu");
        handler.MessageBoxAnswer(IDNO);
        TFolderDialog d(nullptr, gewaehlt, "Speicherort f\xFCr Projektdateien");
        EXPECT_EQ(d.Execute(), IDCANCEL);
        EXPECT_FALSE(std::filesystem::exists(basis + "/neu"));
        EXPECT_EQ(gewaehlt, basis);
        // Two things were shown: the folder dialog and then the question. The mask leaves only the
        // button type, so an icon in the flags does not matter.
        ASSERT_EQ(handler.Shown().size(), 2u);
        EXPECT_EQ(handler.Shown()[1].Type & MB_TYPEMASK, MB_YESNO);
    }
    {
        TModalHandler handler;
        // The closing slash is not part of the result, which comes back as basis + "/neu".
        handler.FileName(basis + "/neu/");
        handler.MessageBoxAnswer(IDYES);
        TFolderDialog d(nullptr, gewaehlt);
        EXPECT_EQ(d.Execute(), IDOK);
        EXPECT_TRUE(std::filesystem::is_directory(basis + "/neu"));
        EXPECT_EQ(gewaehlt, basis + "/neu");
    }
    {
        // An existing folder is taken without a question; two levels are never made at once.
        TModalHandler handler;
        handler.FileName(basis);
        TFolderDialog d(nullptr, gewaehlt);
        EXPECT_EQ(d.Execute(), IDOK);
        EXPECT_EQ(gewaehlt, basis);
        // The parent "/a" is missing too, so nothing is created and no question needs an answer.
        handler.FileName(basis + "/a/b");
        EXPECT_EQ(d.Execute(), IDCANCEL);
        EXPECT_FALSE(std::filesystem::exists(basis + "/a"));
        std::ofstream(basis + "/datei") << "x";
        handler.FileName(basis + "/datei");
        EXPECT_EQ(d.Execute(), IDCANCEL);
        // Every prepared answer has been used up; one left over would mean a dialog was not
        // opened.
        EXPECT_EQ(handler.Pending(), 0u);
    }
}

// Fills the form with typical content and renders two pages to PNG files. The test checks that
// rendering succeeds, not how the pictures look.
TEST(Formular, TheFormRendersWithTabsDateMasksListAndPicture)
{
    TestApp();
    QTemporaryDir ordner;
    TFormular f;
    ASSERT_TRUE(f.Create());
    f.Nummer->SetText("2024-017");
    f.Datum->SetDate(2000, 1, 1);
    f.Baujahr->SetText("1985");
    f.Aenderung->SetText("");
    f.Adressen->AddColumn("Name", 160);
    for (const char* n : {"Bauherr M\xFCller", "architekturb\xFCro Stein", "\xC4rztehaus Nord", "Bearbeiter Schulz"})
        f.Adressen->AddItem(n, nullptr);
    f.Adressen->SetSelIndex(1);
    f.Tabelle->SetSize(3, 4);
    f.Tabelle->SetFixed(1, 1);
    const char* zellen[4][3] = {
        {"", "2022", "2023"}, {"Gas", "12.400", "11.950"}, {"Strom", "3.100", "2.980"}, {"Holz", "", "400"}};
    // The table is written row by row, but SetCell takes the column first, so the indexes are
    // swapped. The coloured cell (2, 2) is the one with "2.980".
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) f.Tabelle->SetCell(c, r, zellen[r][c]);
    f.Tabelle->SetCellColor(2, 2, TColor(255, 255, 225));
    // Split for the same reason as in the mask test: the "ff" of "ffnen" would be read as part of
    // the hex escape.
    f.Link->SetToolTipText("Die Webseite \xF6"
                           "ffnen");
    f.Link->SetAddress("https://www.beispiel.de");
    EXPECT_EQ(f.Link->GetWidget()->toolTip(), QString::fromUtf8("Die Webseite öffnen"));
    EXPECT_EQ(f.Link->GetWidget()->cursor().shape(), Qt::PointingHandCursor);
    f.GetWidget()->show();
    QApplication::processEvents();
    EXPECT_TRUE(RenderToPng(f, BildDatei("owl_formular.png")));

    // The signature page: an edit with its button, and the picture scaled into its box.
    QImage unterschrift(500, 100, QImage::Format_RGB32);
    unterschrift.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved; a painter must be finished
        // with its image by then.
        QPainter p(&unterschrift);
        p.setPen(QPen(QColor(20, 40, 120), 5));
        p.drawLine(20, 70, 120, 30);
        p.drawLine(120, 30, 200, 75);
        p.drawLine(200, 75, 300, 25);
        p.drawLine(300, 25, 480, 60);
    }
    const std::string pfad = ordner.path().toStdString() + "/unterschrift.jpg";
    ASSERT_TRUE(unterschrift.save(QString::fromStdString(pfad), "JPEG"));
    int knopf = 0;
    // Stands in for choosing a file: the click puts the path into the edit, and the picture is
    // then loaded from the edit's own text, so the whole way from button to picture is covered.
    f.Unterschrift->OnButtonClick = [&](TButtonEdit& e, int) {
        ++knopf;
        e.SetText(pfad.c_str());
    };
    f.Unterschrift->ClickButton();
    EXPECT_EQ(knopf, 1);
    EXPECT_TRUE(f.Foto->LoadFromFile(f.Unterschrift->GetCaption().c_str()));
    // Both page controls have to be switched, as the signature page lies inside the third outer
    // sheet and shows only when that sheet does.
    f.Seiten->SetActivePage(f.Blatt[2]);
    f.Innen->SetActivePage(f.Innen->GetPage(1));
    QApplication::processEvents();
    EXPECT_TRUE(RenderToPng(f, BildDatei("owl_formular_unterschrift.png")));
    f.Destroy();
}
