// The project manager window: the description on its pages and back, its two states, the
// start area, the placement and the form documents. Pictures of both states for a person.

#include "FrontdeskTestHilfen.h"

#include "dateien/Beschreibung.h"
#include "verwaltung/PjVerw.h"
#include "verwaltung/Start.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "support/Bildschirmpruefung.h"
#include "win/Codepage1252.h"
#include "win/Registry.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>
#include <filesystem>

namespace {

// Drives one launcher window per test through its public members and checks what arrives in its
// widgets, in the description record, in files and in the registry. SetUp prepares the program
// folder and O before Machen builds the window, because the constructor takes O; a start file must
// therefore be set in O before Machen. DescriptionToForm and FormToDescription carry data between
// record and edits, and most checks compare the two ends. For the length of a test the desktop
// call goes to a recorder, which TearDown replaces by the former one after the window is gone.
class Fenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(U.Programm());
        OrdnerFestlegen(O, U.Programm());
        // The setter hands back the handler it replaces, kept in Desktop for TearDown. The
        // recorder captures this, so it must not stay in place after the fixture ends. It returns
        // false and opens nothing on the desktop.
        Desktop = SetDesktopAufruf([this](const std::string& a) {
            Aufrufe.push_back(a);
            return false;
        });
    }
    void TearDown() override
    {
        // F is null when a test made no window or has already deleted it, as the placement test
        // does.
        if (F) {
            F->Destroy();
            delete F;
        }
        SetDesktopAufruf(Desktop);
    }
    TFormPjVerw& Machen()
    {
        // F is overwritten without a look at its old value. A test that needs a second window must
        // first destroy and delete the first one.
        F = new TFormPjVerw(O, &FrontdeskTestApp());
        F->Attr.W = 1180;
        F->Attr.H = 760;
        EXPECT_TRUE(F->Create());
        F->GetWidget()->resize(1180, 760);
        return *F;
    }
    void Bild(const char* name)
    {
        F->GetWidget()->show();
        // The pending layout and paint events have to run before the grab, or the picture could
        // show a window that is not laid out yet. Pictures go to the working directory.
        QApplication::processEvents();
        F->GetWidget()->grab().save(QString::fromStdString((std::filesystem::current_path() / name).string()));
    }
    // The screen check over every page of the window as it shows.
    std::string Befunde(const std::string& name)
    {
        F->GetWidget()->show();
        std::string befunde;
        // Each finding becomes a line of its own, so a comparison with "" passes when there are
        // none and otherwise prints them all.
        for (const std::string& b : bildschirm::Pruefen(*F->GetWidget(), name)) befunde += "\n  " + b;
        return befunde;
    }
    std::string Beschreibungsdatei(const TBeschreibung& b)
    {
        const std::string pfad = U.Ordner.Datei("Haus.pbe");
        EXPECT_TRUE(WriteBeschreibung(b, pfad.c_str()));
        return pfad;
    }
    static QLineEdit* Zeile(TEdit* e)
    {
        // The control's widget is either the line edit itself or a container that has one inside.
        // A null edit, or a widget with neither, gives nullptr.
        QWidget* w = e ? e->GetWidget() : nullptr;
        if (auto* l = qobject_cast<QLineEdit*>(w)) return l;
        return w ? w->findChild<QLineEdit*>() : nullptr;
    }
    static bool TabSichtbar(TTabSheet* s)
    {
        return s->GetPageControl()->GetTabWidget()->isTabVisible(s->GetPageIndex());
    }

    // U is declared first and so is built first and destroyed last: the application and the test's
    // configuration folder exist before the other members and outlive them.
    TStartumgebung U;
    TOrdner O;
    TFormPjVerw* F = nullptr;
    TDesktopAufruf Desktop;
    std::vector<std::string> Aufrufe;
};

TBeschreibung Beispiel()
{
    TBeschreibung b;
    // The texts are single-byte strings in the Windows code page, where \xFC is ü and \xDF is ß.
    image::SetField(b.Spalte1[0], "2026-014");
    image::SetField(b.Spalte1[1], "14.03.2026");
    image::SetField(b.Spalte1[2], "Wohnhaus M\xFChlweg 3");
    image::SetField(b.Spalte1[3], "M\xFChlweg 3");
    image::SetField(b.Spalte1[4], "34567");
    image::SetField(b.Spalte1[5], "Orvalheim");
    image::SetField(b.Spalte1[8], "Anna Berger");
    image::SetField(b.Spalte1[14], "Ingenieurb\xFCro Kranz");
    image::SetField(b.Spalte1[21], "1962");
    image::SetField(b.Spalte1[23], "");
    image::SetField(b.Spalte2[7], "Architektin Sommer");
    image::SetField(b.Spalte3[1], "1994");
    // The literal is split because a hex escape takes every hex digit that follows: in "\xDFenw"
    // the e would become part of the number.
    image::SetField(b.Freitext, "Sanierung der Au\xDF"
                                "enw\xE4nde");
    // The date of Spalte1[1] once more as numbers: 14.03.2026 gives year 2026, month 3 and day 14.
    b.Jahr = 2026;
    b.Einstellung1 = 3;
    b.Einstellung2 = 14;
    return b;
}

} // namespace

TEST_F(Fenster, WithoutProjectOnlyTheProcedureShowsAndNothingLightsUp)
{
    TFormPjVerw& f = Machen();
    EXPECT_EQ(f.GetCaption(), "KALORIUM EnEV X 5 Projektverwaltung");
    EXPECT_FALSE(f.ProjectOpen());
    // Seiten[0] to Seiten[4] show the description and need a project; Seiten[5] is the procedure
    // and must be the active page here.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(TabSichtbar(f.Seiten[i])) << i;
    EXPECT_TRUE(TabSichtbar(f.Seiten[5]));
    EXPECT_EQ(f.PageControl1->GetActivePage(), f.Seiten[5]);
    EXPECT_FALSE(f.GroupBox2->IsWindowEnabled());
    EXPECT_FALSE(f.StartKnopf->IsWindowEnabled());
    f.UpdateMenuEnabling();
    for (UINT id : {2003u, 2004u, 2005u, 2006u, 2010u}) EXPECT_FALSE(f.FindMenuItem(id)->isEnabled()) << id;
    EXPECT_TRUE(f.FindMenuItem(2020)->isEnabled());
    EXPECT_FALSE(f.FindMenuItem(2033)->isEnabled()) << "no maker address set";
    EXPECT_EQ(f.FindMenuItem(2001)->shortcut(), QKeySequence("Ctrl+N"));
    // A mouse move over the start area must leave it in the button colour while no project is
    // open. With a project the same call turns it to the light colour.
    const QColor knopf = QApplication::palette().color(QPalette::Button);
    f.GroupBox2MouseMove(f.GroupBox2->GetWidget());
    EXPECT_EQ(f.GroupBox2->GetWidget()->palette().color(QPalette::Window), knopf);
    Bild("frontdesk_ohne_projekt.png");
    EXPECT_EQ(Befunde("Projektverwaltung ohne Projekt"), "");
}

// The left panel's list of proofs: each text shows whole in its own lines, one below the
// other inside their group.
TEST_F(Fenster, TheProofsOfTheLeftPanelStandOneBelowTheOtherWhole)
{
    TFormPjVerw& f = Machen();
    Bild("frontdesk_nachweise.png");
    QWidget* gruppe = f.Nachweise->GetWidget();
    ASSERT_NE(gruppe, nullptr);
    // Group and texts are brought into the window's coordinates, since positions relative to
    // different parents cannot be compared.
    const QRect innen(gruppe->mapTo(F->GetWidget(), QPoint(0, 0)), gruppe->size());
    // Starts above every possible top edge, so the first text passes. QRect::bottom() is top +
    // height - 1: a text at 20 with height 16 ends at 35, and a next one at 36 touches it without
    // overlapping.
    int vorherUnten = -1;
    for (int i = 0; i < 6; ++i) {
        auto* text = qobject_cast<QLabel*>(f.NachweisTexte[i]->GetWidget());
        ASSERT_NE(text, nullptr) << i;
        const QRect r(text->mapTo(F->GetWidget(), QPoint(0, 0)), text->size());
        const std::string was = text->text().toStdString();
        EXPECT_GE(r.height(), text->heightForWidth(r.width())) << was << ": its lines are cut";
        EXPECT_GT(r.top(), vorherUnten) << was << ": drawn over the text above";
        EXPECT_TRUE(innen.contains(r)) << was << ": outside its group";
        vorherUnten = r.bottom();
    }
}

TEST_F(Fenster, StartFileOpensWithThePagesFilledAndTheStartAreaLightsUp)
{
    TBeschreibung b = Beispiel();
    const std::string unterschrift = U.Ordner.Datei("unterschrift.png");
    QImage zug(500, 100, QImage::Format_RGB32);
    zug.fill(Qt::white);
    // The curve swings between 20 and 80 and so stays inside the 100 rows of the image.
    for (int x = 20; x < 480; ++x) zug.setPixel(x, 50 + static_cast<int>(30 * std::sin(x / 25.0)), qRgb(20, 30, 120));
    ASSERT_TRUE(zug.save(QString::fromStdString(unterschrift)));
    image::SetField(b.Text260, unterschrift.c_str());
    const std::string pfad = Beschreibungsdatei(b);
    // Set before the window is made: the project is then open after Machen without a further call.
    O.StartFileName = pfad;
    TFormPjVerw& f = Machen();
    EXPECT_TRUE(f.ImageFoto->HasPicture());
    // The picture measures 500 x 100, yet the control keeps its own 320 x 80.
    EXPECT_EQ(f.ImageFoto->GetWidget()->size(), QSize(320, 80));
    EXPECT_EQ(f.DescriptionPath(), pfad);
    EXPECT_TRUE(f.ProjectOpen());
    // A positive value means the description file is held; 0, as after SetNoProjectState below,
    // means it is not.
    EXPECT_GT(f.DescriptionLock(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(TabSichtbar(f.Seiten[i])) << i;
    EXPECT_EQ(f.PageControl1->GetActivePage(), f.Seiten[0]);
    EXPECT_EQ(f.PageControlBearbeiter->GetActivePage(), f.SeiteAdressdaten);
    EXPECT_EQ(f.FeldEdit(1, 2)->GetCaption(), "Wohnhaus M\xFChlweg 3");
    EXPECT_EQ(f.cxMaskEditBaujahrGebaeude->GetCaption(), "1962");
    EXPECT_EQ(f.cxMaskEditBaujahrAnlagentechnik->GetCaption(), "1994");
    EXPECT_EQ(f.MemoKommentar->GetCaption(), "Sanierung der Au\xDF"
                                             "enw\xE4nde");
    uint16_t j, m, t;
    f.DateTimePicker1->GetDate(j, m, t);
    // Year, month and day as one number: 2026 * 10000 + 3 * 100 + 14 = 20260314.
    EXPECT_EQ(j * 10000 + m * 100 + t, 20260314);
    // A read of the held file still works.
    TBeschreibung nochmal;
    EXPECT_EQ(ReadBeschreibung(nochmal, pfad.c_str()), 0);
    const QColor hell = QApplication::palette().color(QPalette::Light);
    const QColor knopf = QApplication::palette().color(QPalette::Button);
    f.GroupBox2MouseMove(f.GroupBox2->GetWidget());
    EXPECT_EQ(f.GroupBox2->GetWidget()->palette().color(QPalette::Window), hell);
    // The handler is told which widget the mouse is over; one outside the start area puts the area
    // back to the button colour.
    f.GroupBox2MouseMove(f.ListBox1->GetWidget());
    EXPECT_EQ(f.GroupBox2->GetWidget()->palette().color(QPalette::Window), knopf);
    // The marked fields on the info-tip colour, the others not.
    const QColor tipp = QApplication::palette().color(QPalette::ToolTipBase);
    EXPECT_EQ(Zeile(f.FeldEdit(1, 2))->palette().color(QPalette::Base), tipp);
    EXPECT_NE(Zeile(f.FeldEdit(1, 0))->palette().color(QPalette::Base), tipp);
    Bild("frontdesk_projekt.png");
    f.PageControl1->SetActivePage(f.Seiten[2]);
    Bild("frontdesk_bearbeiter.png");
    f.PageControlBearbeiter->SetActivePage(f.SeiteUnterschrift);
    Bild("frontdesk_unterschrift.png");
    EXPECT_EQ(Befunde("Projektverwaltung"), "");
    f.SetNoProjectState();
    EXPECT_EQ(f.DescriptionLock(), 0);
}

TEST_F(Fenster, DateAndYearsOfANewAndOfAStoredDescription)
{
    TFormPjVerw& f = Machen();
    const QDate heute = QDate::currentDate();
    // This is a reference to the window's own record, so changes through b are what
    // DescriptionToForm shows next.
    TBeschreibung& b = f.Description();
    // The date text in Spalte1[1] is still empty, which marks a new description: the date becomes
    // today and all three years become the current one, even over the 1950 set here.
    image::SetField(b.Spalte1[21], "1950");
    f.DescriptionToForm();
    uint16_t j, m, t;
    f.DateTimePicker1->GetDate(j, m, t);
    EXPECT_EQ(QDate(j, m, t), heute);
    EXPECT_EQ(QDate(b.Jahr, b.Einstellung1, b.Einstellung2), heute);
    const std::string jahr = std::to_string(heute.year());
    for (TMaskEdit* e : {f.cxMaskEditBaujahrGebaeude, f.cxMaskEditBaujahrAenderung, f.cxMaskEditBaujahrAnlagentechnik})
        EXPECT_EQ(e->GetCaption(), jahr);

    b = TBeschreibung();
    // A date text that is present but unreadable marks a stored description: the picker falls back
    // to 01.01.2000 and the year 1950 stays. Writing back then replaces the unreadable text.
    image::SetField(b.Spalte1[1], "irgendwann");
    image::SetField(b.Spalte1[21], "1950");
    f.DescriptionToForm();
    f.DateTimePicker1->GetDate(j, m, t);
    EXPECT_EQ(QDate(j, m, t), QDate(2000, 1, 1));
    EXPECT_EQ(f.cxMaskEditBaujahrGebaeude->GetCaption(), "1950");
    f.FormToDescription();
    EXPECT_STREQ(b.Spalte1[1], "01.01.2000");
}

TEST_F(Fenster, EntryLimitsOfEveryField)
{
    TFormPjVerw& f = Machen();
    for (const TFeld& feld : BeschreibungsFelder()) {
        if (feld.Zeichen == 0 || std::string(feld.Name).rfind("cxMask", 0) == 0) continue;
        QLineEdit* l = Zeile(f.FeldEdit(feld.Block, feld.Feld));
        ASSERT_NE(l, nullptr) << feld.Name;
        EXPECT_EQ(l->maxLength(), feld.Zeichen) << feld.Name;
    }
    // 259 characters and a terminating null fill 260 bytes.
    EXPECT_EQ(Zeile(f.cxButtonEditUnterschrift)->maxLength(), 259);
    auto* memo = qobject_cast<QPlainTextEdit*>(f.MemoKommentar->GetWidget());
    ASSERT_NE(memo, nullptr);
    // The text is set by program, not typed, so the limit has to hold for that way too: of 3000
    // characters 2047 remain.
    memo->setPlainText(QString(3000, QLatin1Char('x')));
    EXPECT_EQ(memo->toPlainText().size(), 2047);
}

TEST_F(Fenster, FormToDescriptionFillsEveryFieldOfTheRecord)
{
    TFormPjVerw& f = Machen();
    TBeschreibung& b = f.Description();
    // A value that the loop below does not overwrite; it must survive FormToDescription, which may
    // change just what the form shows.
    image::SetField(b.Spalte3[5], "bleibt");
    for (const TFeld& feld : BeschreibungsFelder()) {
        TEdit* e = f.FeldEdit(feld.Block, feld.Feld);
        if (!e) continue;
        const bool jahr = std::string(feld.Name).rfind("cxMask", 0) == 0;
        // Each value follows from the field's place, so a mixed-up field is noticed: block 1,
        // field 21 gets 1900 + 30 + 21 = 1951, and field 2 gets "c" repeated to its full length.
        const std::string text = jahr ? std::to_string(1900 + feld.Block * 30 + feld.Feld)
                                      : std::string(feld.Zeichen, static_cast<char>('a' + feld.Feld % 26));
        e->SetCaption(text.c_str());
    }
    // A leap day has to arrive both as text and as the three numbers.
    f.DateTimePicker1->SetDate(2024, 2, 29);
    f.MemoKommentar->SetCaption("Erste Zeile\nZweite Zeile");
    f.cxButtonEditUnterschrift->SetCaption("/home/anna/unterschrift.jpg");
    f.FormToDescription();
    for (const TFeld& feld : BeschreibungsFelder()) {
        const char* wert = feld.Block == 1   ? b.Spalte1[feld.Feld]
                           : feld.Block == 2 ? b.Spalte2[feld.Feld]
                                             : b.Spalte3[feld.Feld];
        if (feld.Zeichen == 0) continue;
        const bool jahr = std::string(feld.Name).rfind("cxMask", 0) == 0;
        EXPECT_EQ(std::string(wert), jahr ? std::to_string(1900 + feld.Block * 30 + feld.Feld)
                                          : std::string(feld.Zeichen, static_cast<char>('a' + feld.Feld % 26)))
            << feld.Name;
    }
    EXPECT_STREQ(b.Spalte1[1], "29.02.2024");
    EXPECT_EQ(b.Jahr, 2024);
    EXPECT_EQ(b.Einstellung1, 2);
    EXPECT_EQ(b.Einstellung2, 29);
    EXPECT_STREQ(b.Freitext, "Erste Zeile\r\nZweite Zeile") << "line breaks as the file keeps them";
    EXPECT_STREQ(b.Text260, "/home/anna/unterschrift.jpg");
    EXPECT_STREQ(b.Spalte3[5], "bleibt");
}

TEST_F(Fenster, PlacementIsWrittenOnCloseAndAppliedOnShow)
{
    {
        TFormPjVerw& f = Machen();
        EXPECT_EQ(f.FormShow(), SW_SHOWMAXIMIZED) << "nothing stored";
        f.GetWidget()->setGeometry(40, 50, 900, 640);
        EXPECT_TRUE(f.FormClose());
        // The first window must be gone before Machen runs again, and F must be null so that
        // TearDown does not delete it twice if a check below ends the test early.
        F->Destroy();
        delete F;
        F = nullptr;
    }
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\START", 0, KEY_READ, &k), ERROR_SUCCESS);
    // On entry the size tells the call how large the buffer is; without it the value could not be
    // returned.
    DWORD breite = 0, typ = 0, groesse = sizeof breite;
    ASSERT_EQ(RegQueryValueEx(k, "Width", nullptr, &typ, reinterpret_cast<BYTE*>(&breite), &groesse), ERROR_SUCCESS);
    RegCloseKey(k);
    // The width is not compared with the 900 set above but with what the second window takes from
    // it.
    EXPECT_GT(breite, 0u);
    TFormPjVerw& g = Machen();
    EXPECT_EQ(g.FormShow(), SW_SHOWNORMAL);
    EXPECT_EQ(g.Attr.W, static_cast<int>(breite));
    // A key that lacks a value, or a place on no screen, opens maximised.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\START", 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    // 100000 pixels to the right lies on no screen while the other stored values stay usable.
    // FormShow reads the registry at each call, so one window serves both cases.
    const DWORD weit = 100000;
    RegSetValueEx(k, "Left", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&weit), sizeof weit);
    EXPECT_EQ(g.FormShow(), SW_SHOWMAXIMIZED);
    RegDeleteValue(k, "Left");
    EXPECT_EQ(g.FormShow(), SW_SHOWMAXIMIZED);
    RegCloseKey(k);
}

TEST_F(Fenster, ClosingWritesTheOpenDescriptionThroughTheSave)
{
    TFormPjVerw& f = Machen();
    const std::string pfad = Beschreibungsdatei(Beispiel());
    ASSERT_TRUE(f.ProjektOeffnen(pfad));
    // This changes the edit alone; the file gets the number when FormClose saves.
    f.FeldEdit(1, 0)->SetCaption("2026-099");
    EXPECT_TRUE(f.FormClose());
    EXPECT_FALSE(f.ProjectOpen());
    TBeschreibung b;
    ASSERT_EQ(ReadBeschreibung(b, pfad.c_str()), 0);
    EXPECT_STREQ(b.Spalte1[0], "2026-099");
    // An untouched text has to come through the form and back with its ü as the same byte.
    EXPECT_STREQ(b.Spalte1[2], "Wohnhaus M\xFChlweg 3");
}

TEST_F(Fenster, MissingFormDocumentsAndHelpAreTold)
{
    TFormPjVerw& f = Machen();
    // Must exist before the clicks, as it takes the message boxes in place of the user and keeps
    // them in order.
    TScriptedMessageBoxes boxen;
    f.QVRGebudeaufnahmepdf1Click();
    f.QVRGebudeaufnahmexls1Click();
    ASSERT_EQ(boxen.Anzahl(), 2u);
    EXPECT_EQ(boxen.Boxen()[0].caption, "Formulare");
    // rfind with position 0 finds the text just at the start, so this checks how the message
    // begins.
    EXPECT_EQ(boxen.Boxen()[0].text.rfind("Der Acrobat Reader", 0), 0u);
    EXPECT_EQ(boxen.Boxen()[1].text.rfind("Excel konnte", 0), 0u);
    EXPECT_EQ(boxen.Boxen()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    // An empty handler stands for a help that cannot be opened. The former one is put back before
    // the next ASSERT, which could otherwise leave the empty one in place for later tests.
    const THilfeAufruf vorher = SetHilfeAufruf({});
    f.Inhalt1Click();
    SetHilfeAufruf(vorher);
    ASSERT_EQ(boxen.Anzahl(), 3u);
    EXPECT_EQ(boxen.Boxen()[2].caption, "Hilfe");
    f.UpgradeAssistent1Click();
    ASSERT_EQ(boxen.Anzahl(), 4u);
    EXPECT_NE(boxen.Boxen()[3].text.find("Paketen"), std::string::npos);
}
