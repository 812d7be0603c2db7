// Validators on edits, the input dialog, owner-drawn controls, glyph buttons and the scroller.
#include "OwlTestApp.h"

#include "owl/Controls.h"
#include "owl/FontDialog.h"
#include "owl/Scroller.h"
#include "owl/TDialog.h"
#include "owl/TModalHandler.h"

#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/TDoubleValidator.h"
#include "toolbelt/TDoubleValidator2.h"
#include "toolbelt/TQVRIntValidator.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// The colour box of the settings pages as its painting code is written: a filled square and
// the name, the focus frame over a focused item.
class TFarbBox : public TComboBox
{
public:
    // The box keeps a reference, so the log must outlive it. The tests therefore declare the TLog
    // ahead of the dialog, which is then destroyed first.
    TFarbBox(TWindow* parent, int id, TLog& log) : TComboBox(parent, id), Log(log) {}
    void SetupWindow() override
    {
        TComboBox::SetupWindow();
        // The strings are empty because the visible names come from the painting code, which picks
        // them by itemID. What counts here is that there are four items, as many as the tables in
        // ODADrawEntire have entries.
        for (int i = 0; i < 4; ++i) AddString("");
        SetSelIndex(0);
    }
    void MeasureItem(MEASUREITEMSTRUCT& m) override { m.itemHeight = 16; }
    void ODADrawEntire(DRAWITEMSTRUCT& d) override
    {
        // Both tables are indexed by itemID, so a new entry in one needs its partner in the other,
        // a further AddString in SetupWindow and a higher bound in the check below. The names are
        // single-byte text, with \xFC for the u umlaut.
        static const char* namen[] = {"Rot", "Gr\xFCn", "Blau", "Gelb"};
        static const TColor farben[] = {TColor(255, 0, 0), TColor(0, 255, 0), TColor(0, 0, 255), TColor(255, 255, 0)};
        // The tests parse this line, so its form is fixed: "entire 0 " is nine characters long,
        // and the state is read as a number from position 9 on. That position holds for ids of one
        // digit.
        Log.push_back("entire " + std::to_string(static_cast<int>(d.itemID)) + " " + std::to_string(d.itemState) +
                      " h" + std::to_string(d.rcItem.Height()));
        TDC dc(d.hDC);
        const TRect& r = d.rcItem;
        // An id of 4 or more has no entry in the tables, so nothing but the focus frame can be
        // drawn for it.
        if (d.itemID < 4) {
            dc.SelectObject(TBrush(farben[d.itemID]));
            // With the measured height of 16 the square covers x from 2 to 22 and y from 2 to 14
            // inside the item. The owner-draw test samples the point (10, 8), which must stay
            // within it.
            dc.Rectangle(r.left + 2, r.top + 2, r.left + 22, r.top + 16 - 2);
            dc.SetBkMode(TRANSPARENT);
            dc.SelectObject(TFont("Arial", -11));
            dc.DrawText(namen[d.itemID], -1, TRect(r.left + 30, r.top, r.right + 30, r.bottom),
                        DT_VCENTER | DT_SINGLELINE);
            dc.RestoreObjects();
        }
        if (d.itemState & ODS_FOCUS) dc.DrawFocusRect(r);
    }
    // Logs under its own word, so that a test can tell a focus call from a full drawing of the
    // same item.
    void ODAFocus(DRAWITEMSTRUCT& d) override
    {
        Log.push_back("focus " + std::to_string(static_cast<int>(d.itemID)));
        TDC dc(d.hDC);
        dc.DrawFocusRect(d.rcItem);
    }
    TLog& Log;
};

// A list that paints nothing and just records which drawing call arrived. The height of 20 set in
// MeasureItem should come back in the item rectangle, which gives log lines such as "list 0 h20".
class TListe : public TListBox
{
public:
    TListe(TWindow* parent, int id, TLog& log) : TListBox(parent, id), Log(log) {}
    void MeasureItem(MEASUREITEMSTRUCT& m) override { m.itemHeight = 20; }
    void ODADrawEntire(DRAWITEMSTRUCT& d) override
    {
        Log.push_back("list " + std::to_string(d.itemID) + " h" + std::to_string(d.rcItem.Height()));
    }
    void ODASelect(DRAWITEMSTRUCT& d) override { Log.push_back("select " + std::to_string(d.itemID)); }
    TLog& Log;
};

// Records the control type and the width of the rectangle it was given. The test compares that
// width with the width of the button's widget, so the rectangle has to span the whole button.
class TMuster : public TButton
{
public:
    TMuster(TWindow* parent, int id, TLog& log) : TButton(parent, id), Log(log) {}
    void ODADrawEntire(DRAWITEMSTRUCT& d) override
    {
        Log.push_back("button " + std::to_string(d.CtlType) + " " + std::to_string(d.rcItem.Width()));
        TDC dc(d.hDC);
        dc.FillRect(d.rcItem, TBrush(TColor(0, 128, 0)));
    }
    TLog& Log;
};

// The shared fixture: one dialog with a colour box, a list, two checked edits and a drawn button,
// all writing to the log of the test. Children and validators are handed over as plain pointers
// and are not deleted here. Tests that need another range for Zahl replace its validator after
// construction.
class TEigenDialog : public TDialog
{
public:
    explicit TEigenDialog(TLog& log) : TDialog(nullptr, 600)
    {
        Farbe = new TFarbBox(this, 103, log);
        Liste = new TListe(this, 104, log);
        Zahl = new TEdit(this, 110, 11);
        Ganz = new TEdit(this, 111, 5);
        Knopf = new TMuster(this, 120, log);
        // Zahl takes 0 to 10 and Ganz takes 1 to 99. The expected messages quote these limits, so
        // changing them means changing the texts in the tests too.
        Zahl->SetValidator(new TDoubleValidator(0, 10));
        Ganz->SetValidator(new TQVRIntValidator(1, 99));
    }
    TFarbBox* Farbe;
    TListe* Liste;
    TEdit *Zahl, *Ganz;
    TMuster* Knopf;
};

// Guard for the number characters, which are global and would otherwise leak from one test into
// the next. The destructor sets the point for thousands and the comma for decimals again, whatever
// the test has chosen in between.
struct Dezimalkomma
{
    Dezimalkomma() { SetSPRINTFCharacters('.', ','); }
    ~Dezimalkomma() { SetSPRINTFCharacters('.', ','); }
};

TEST(Validators, KeysThatSpoilTheNumberAreRefusedAndTheDecimalCommaReadsBackAsAPoint)
{
    TestApp();
    Dezimalkomma komma;
    TLog log;
    TEigenDialog d(log);
    ASSERT_TRUE(d.Create());
    d.GetWidget()->show();
    auto* zeile = qobject_cast<QLineEdit*>(d.Zahl->GetWidget());
    ASSERT_TRUE(zeile);
    QTest::keyClicks(zeile, "1,25");
    EXPECT_EQ(zeile->text().toStdString(), "1,25");
    EXPECT_EQ(d.Zahl->GetCaption(), "1.25"); // as strtod reads it
    EXPECT_TRUE(d.Zahl->IsValid());
    zeile->clear();
    // The keys 1, comma and 2 are taken, the second comma is dropped and the 3 is still accepted,
    // which leaves "1,23".
    QTest::keyClicks(zeile, "1,2,3"); // the second comma is refused
    EXPECT_EQ(zeile->text().toStdString(), "1,23");
    auto* ganz = qobject_cast<QLineEdit*>(d.Ganz->GetWidget());
    QTest::keyClicks(ganz, "1x2");
    EXPECT_EQ(ganz->text().toStdString(), "12");

    // A text the program set (or pasted) that is no number in range keeps the dialog open with the message.
    d.Zahl->SetText("1,2,3");
    // The handler has to exist before OK is sent, because the message raised by the check is read
    // back from its Shown() list.
    TModalHandler handler;
    // Ganz still holds 12, which lies within 1 to 99, so the one message expected here comes from
    // Zahl.
    d.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(d.IsWindow());
    ASSERT_EQ(handler.Shown().size(), 1u);
    EXPECT_EQ(handler.Shown()[0].Kind, TModalHandler::TShown::MessageBox);
    EXPECT_EQ(handler.Shown()[0].Text, "Bitte geben Sie eine Zahl von 0 bis 10 ein.");
    // 11 is above the limit of 10. IsValid answers without a message box: the count checked after
    // the next OK is 2, with no entry for this call.
    d.Zahl->SetText("11");
    EXPECT_FALSE(d.Zahl->IsValid());
    d.Zahl->SetText("9,5");
    // Zahl is now valid with 9,5, so the check goes on to Ganz, where 0 lies below the lower limit
    // of 1.
    d.Ganz->SetText("0");
    d.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(handler.Shown().size(), 2u);
    EXPECT_EQ(handler.Shown()[1].Text, "Bitte geben Sie eine ganze Zahl von 1 bis 99 ein.");
    // With both fields in range the same OK command closes the dialog, which shows that the
    // refusals above left it usable.
    d.Ganz->SetText("42");
    d.SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(d.IsWindow());
}

// Typed as a German user types, a number is kept as meant and, once the field is left, shown
// with the decimal comma whichever mark was typed; a key the number cannot take is refused
// with the range message, never dropped unnoticed.
TEST(Validators, TypedFormsAreKeptAsMeantAndShownWithTheCommaOnceLeft)
{
    TestApp();
    Dezimalkomma komma;
    TLog log;
    TEigenDialog d(log);
    // Replaces the validator for 0 to 10 set in the constructor, since the table below needs
    // negative and larger numbers.
    d.Zahl->SetValidator(new TDoubleValidator2(-1000000, 1000000));
    ASSERT_TRUE(d.Create());
    d.GetWidget()->show();
    d.GetWidget()->activateWindow();
    // Leaving a field is a focus change, and Qt gives widgets the keyboard focus only in an active
    // window. Without this wait the Tab below could go nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.GetWidget()));
    d.Ganz->SetText("42"); // the field the Tab goes to passes its own check when left again
    auto* zeile = qobject_cast<QLineEdit*>(d.Zahl->GetWidget());
    ASSERT_TRUE(zeile);
    // Each row gives the keys typed, the text GetCaption returns afterwards (with a point), the
    // text the widget shows (with a comma) and whether one message is due. In "1e9" the e is
    // refused with a message and "19" remains. "1.400" reads as 1400, but "0.625" stays a fraction
    // because of its leading zero, and "1.2345" because four digits follow the point.
    const struct
    {
        const char *Getippt, *Behalten, *Gezeigt;
        bool Meldung;
    } faelle[] = {
        {"12,5", "12.5", "12,5", false},    {"12.5", "12.5", "12,5", false},      {"-12,5", "-12.5", "-12,5", false},
        {"1e9", "19", "19", true},          {"1.000,5", "1000.5", "1000,5", false}, {"", "", "", false},
        // a point before groups of three is the thousands sign, as the program writes it
        {"1.400", "1400", "1400", false},   {"-12.345", "-12345", "-12345", false}, {"0.625", "0.625", "0,625", false},
        {"0,625", "0.625", "0,625", false}, {"1.2345", "1.2345", "1,2345", false},
    };
    for (const auto& f : faelle) {
        // A new handler for each row starts the count of messages at zero, so a message from one
        // row cannot be taken for one of the next.
        TModalHandler h;
        zeile->setFocus();
        zeile->clear();
        QTest::keyClicks(zeile, f.Getippt);
        // Lets queued events run before the field is left, and once more after the Tab, so that
        // the checks see the settled state.
        ProcessPendingEvents();
        QTest::keyClick(zeile, Qt::Key_Tab);
        ProcessPendingEvents();
        EXPECT_FALSE(zeile->hasFocus()) << f.Getippt;
        EXPECT_EQ(d.Zahl->GetCaption(), f.Behalten) << f.Getippt;
        EXPECT_EQ(zeile->text().toStdString(), f.Gezeigt) << f.Getippt;
        ASSERT_EQ(h.Shown().size(), f.Meldung ? 1u : 0u) << f.Getippt;
        if (f.Meldung) EXPECT_EQ(h.Shown()[0].Text, "Bitte geben Sie eine Zahl von -1.000.000 bis 1.000.000 ein.");
    }
    d.Destroy();
}

// A figure whose points were read as thousands signs and that the range refuses is named as
// it was read, so the user sees why "1.400" is too large for a field up to 100.
TEST(Validators, AFigureReadWithThousandsSignsIsNamedAsReadWhenTheRangeRefusesIt)
{
    TestApp();
    Dezimalkomma komma;
    TLog log;
    TEigenDialog d(log);
    d.Zahl->SetValidator(new TDoubleValidator2(0, 100));
    ASSERT_TRUE(d.Create());
    d.GetWidget()->show();
    d.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.GetWidget()));
    d.Ganz->SetText("42");
    auto* zeile = qobject_cast<QLineEdit*>(d.Zahl->GetWidget());
    ASSERT_TRUE(zeile);
    zeile->setFocus();
    zeile->clear();
    QTest::keyClicks(zeile, "1.400");
    // Created after the typing, so the list holds just what the OK command raises. The focus is
    // still in the field: the text is checked as typed, not after a reformatting on leaving.
    TModalHandler h;
    d.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(d.IsWindow());
    ASSERT_EQ(h.Shown().size(), 1u);
    // The expected text is UTF-8. The literal is split after \x9E because a hex escape takes in
    // the hex digits that follow it, here the 1 of "1.400".
    EXPECT_EQ(h.Shown()[0].Text, "\xE2\x80\x9E" "1.400\xE2\x80\x9C ist als 1400 gelesen (der Punkt trennt die Tausender). "
                                 "Bitte geben Sie eine Zahl von 0 bis 100 ein.");
    d.Destroy();
}

TEST(Validators, WithThePointAsDecimalCharacterACommaIsRefusedAndTheSecondValidatorChecksAlike)
{
    TestApp();
    Dezimalkomma zurueck;
    // Must come after the guard: its constructor sets the comma, and its destructor brings the
    // comma back when the test ends.
    SetSPRINTFCharacters(0, '.');
    TLog log;
    TEigenDialog d(log);
    ASSERT_TRUE(d.Create());
    d.Zahl->SetValidator(new TDoubleValidator2(-5, 5));
    auto* zeile = qobject_cast<QLineEdit*>(d.Zahl->GetWidget());
    // The comma is refused and the other keys are kept, so the field holds "-15", which is below
    // the limit of -5. Typed with a point, the same number is -1.5 and passes.
    QTest::keyClicks(zeile, "-1,5");
    EXPECT_EQ(zeile->text().toStdString(), "-15");
    EXPECT_FALSE(d.Zahl->IsValid());
    zeile->clear();
    QTest::keyClicks(zeile, "-1.5");
    EXPECT_TRUE(d.Zahl->IsValid());
    d.Destroy();
}

TEST(Validators, LeavingAnInvalidFieldShowsTheMessageAndKeepsTheFocus)
{
    TestApp();
    TLog log;
    TEigenDialog d(log);
    ASSERT_TRUE(d.Create());
    d.GetWidget()->show();
    d.GetWidget()->activateWindow();
    QApplication::processEvents();
    auto* zeile = qobject_cast<QLineEdit*>(d.Zahl->GetWidget());
    // The field must own the focus first, otherwise moving to Ganz would not count as leaving it.
    // The 12 set next is above the limit of 10.
    zeile->setFocus();
    d.Zahl->SetText("12");
    TModalHandler handler;
    // The check runs while the focus moves. Exactly one message may result, so giving the focus
    // back to the field must not set off a second one.
    d.Ganz->GetWidget()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(handler.Shown().size(), 1u);
    EXPECT_EQ(handler.Shown()[0].Caption, "Eingabefehler");
    EXPECT_TRUE(zeile->hasFocus());
    d.Destroy();
}

// A title longer than the dialog's standard width widens the dialog, so the title bar shows it
// whole; prompt and edit widen with it and the buttons stay at the right edge.
TEST(InputDialog, ALongTitleWidensTheDialog)
{
    TestApp();
    char name[30] = "Wand";
    TModalHandler handler;
    // The callback is given ahead of time and runs while Execute has the dialog open. It has to
    // end the dialog itself with a command, whose id Execute then returns.
    handler.Dialog([](TWindow& dlg) {
        QWidget* w = dlg.GetWidget();
        ASSERT_NE(w, nullptr);
        QFont fett = QApplication::font();
        fett.setBold(true);
        // The title is measured in a bold font, and 100 pixels are asked for on top of the text.
        // The width depends on the font of the machine, so the test sets a lower bound and no
        // exact value.
        EXPECT_GE(w->width(), QFontMetrics(fett).horizontalAdvance(w->windowTitle()) + 100);
        // The button measured is the one with the id IDCANCEL. Its right edge must lie within the
        // last 30 pixels of the dialog, and so must that of the edit.
        const QWidget* ok = dlg.ChildWithId(IDCANCEL)->GetWidget();
        const QWidget* edit = dlg.ChildWithId(TInputDialog::ID_INPUT)->GetWidget();
        EXPECT_LE(ok->geometry().right(), w->width());
        EXPECT_GT(ok->geometry().right(), w->width() - 30);
        EXPECT_GT(edit->geometry().right(), w->width() - 30);
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
    });
    TInputDialog dlg(nullptr, "Bauteil in Bauteil-Datenbank speichern", "Bauteilname", name, sizeof name);
    EXPECT_EQ(dlg.Execute(), IDCANCEL);
}

TEST(InputDialog, ATextLongerThanTheBufferIsCutToItsSize)
{
    TestApp();
    struct
    {
        char Name[30];
        // These bytes lie directly behind the name, so a copy that runs past its 30 bytes would
        // change them. The mark is seven characters and the terminator, eight bytes in all, and is
        // compared at the end.
        char Wache[8];
    } puffer;
    std::strcpy(puffer.Name, "unbenannt");
    std::memcpy(puffer.Wache, "WACHE!!", 8);
    TModalHandler handler;
    std::string gesehen;
    handler.Dialog([&](TWindow& dlg) {
        gesehen = dlg.GetDlgItemText(TInputDialog::ID_INPUT);
        EXPECT_EQ(dlg.GetDlgItemText(TInputDialog::ID_PROMPT), "Name");
        // 300 characters go into a buffer of 30 bytes, so 29 of them and the terminator should
        // arrive.
        dlg.SetDlgItemText(TInputDialog::ID_INPUT, std::string(300, '\xE4').c_str());
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    // The title is given in single-byte text, while the handler reports it in UTF-8, as the
    // caption checked below shows. The literal breaks off after \xE4 because the c of "che" is a
    // hex digit and would be read into the escape.
    TInputDialog dlg(nullptr,
                     "H\xFCllfl\xE4"
                     "che kopieren",
                     "Name", puffer.Name, sizeof puffer.Name);
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(gesehen, "unbenannt");
    EXPECT_EQ(std::strlen(puffer.Name), 29u);
    EXPECT_EQ(std::string(puffer.Name), std::string(29, '\xE4'));
    EXPECT_EQ(std::memcmp(puffer.Wache, "WACHE!!", 8), 0);
    ASSERT_EQ(handler.Shown().size(), 1u);
    EXPECT_EQ(handler.Shown()[0].Caption, "H\xC3\xBC"
                                          "llfl\xC3\xA4"
                                          "che kopieren");

    // Cancelled, the buffer stays as it was; with a validator, OK waits for a valid text.
    handler.Dialog([](TWindow& dlg) {
        dlg.SetDlgItemText(TInputDialog::ID_INPUT, "anders");
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
    });
    // The size given is 11 although the buffer holds 29 characters. After Cancel all 29 must still
    // be there, so neither the new text nor a shortening to the smaller size may reach it.
    TInputDialog abbruch(nullptr, "Kurzname eingeben", "Kurzname", puffer.Name, 11);
    EXPECT_EQ(abbruch.Execute(), IDCANCEL);
    EXPECT_EQ(std::string(puffer.Name), std::string(29, '\xE4'));
    char zahl[10] = "5";
    handler.Dialog([](TWindow& dlg) {
        // 50 lies outside 1 to 9, so the first OK leaves the dialog open. The second, with 7,
        // closes it and writes the buffer. The handler from the top of the test is still alive and
        // takes the message.
        dlg.SetDlgItemText(TInputDialog::ID_INPUT, "50");
        dlg.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(dlg.IsWindow());
        dlg.SetDlgItemText(TInputDialog::ID_INPUT, "7");
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    TInputDialog geprueft(nullptr, "Zahl", "Zahl", zahl, sizeof zahl, nullptr,
                          new TValidatorOf<TQVRIntValidator>(new TQVRIntValidator(1, 9)));
    EXPECT_EQ(geprueft.Execute(), IDOK);
    EXPECT_STREQ(zahl, "7");
}

TEST(Edit, GivesItsSelectionAndReplacesItWithInsertedText)
{
    TestApp();
    TDialog d(nullptr, 600);
    auto* feld = new TEdit(&d, 110, 11);
    ASSERT_TRUE(d.Create());
    feld->SetText("abcdef");
    int von = -1, bis = -1;
    // The end of a selection is exclusive: 1 to 3 covers "bc". Insert puts "XY" in its place,
    // which gives "aXYdef" with the caret at 3.
    feld->SetSelection(1, 3);
    feld->GetSelection(von, bis);
    EXPECT_EQ(von, 1);
    EXPECT_EQ(bis, 3);
    feld->Insert("XY");
    EXPECT_EQ(feld->GetCaption(), "aXYdef");
    feld->GetSelection(von, bis);
    EXPECT_EQ(von, 3); // the caret behind the inserted text
    EXPECT_EQ(bis, 3);
    feld->Insert("\xE4");
    // The literal is split because d, e and f are hex digits and would otherwise become part of
    // the escape.
    EXPECT_EQ(feld->GetCaption(), "aXY\xE4" "def");
    d.Destroy();
}

// A typing limit stops keys and pastes at it; a longer text the program sets stays whole and
// only shortens. The limit given before the edit exists holds once it does.
TEST(Edit, ATypingLimitStopsKeysAndPastesButNeverCutsATextTheProgramSets)
{
    TestApp();
    TDialog d(nullptr, 600);
    auto* feld = new TEdit(&d, 110);
    // Set while the edit has no widget yet, so the limit has to be remembered and applied on
    // creation.
    feld->LimitText(5);
    ASSERT_TRUE(d.Create());
    auto* zeile = qobject_cast<QLineEdit*>(feld->GetWidget());
    ASSERT_NE(zeile, nullptr);
    QTest::keyClicks(zeile, "abcdefg");
    EXPECT_EQ(feld->GetCaption(), "abcde");
    zeile->selectAll();
    QApplication::clipboard()->setText("1234567");
    QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld->GetCaption(), "12345");
    // Eight characters, three over the limit, stay whole because the program set them. From here
    // on typing can only shorten the text.
    feld->SetText("abcdefgh");
    EXPECT_EQ(feld->GetCaption(), "abcdefgh");
    zeile->end(false);
    QTest::keyClicks(zeile, "x");
    EXPECT_EQ(feld->GetCaption(), "abcdefgh");
    // Seven characters are left after the deletion. That is still over the limit of 5, so the x
    // that follows is refused as well.
    QTest::keyClick(zeile, Qt::Key_Backspace);
    QTest::keyClicks(zeile, "x");
    EXPECT_EQ(feld->GetCaption(), "abcdefg");
    // The first key replaces the whole selection, which makes room again. Of the seven keys five
    // fit, and "xyzzz" remains.
    zeile->selectAll();
    QTest::keyClicks(zeile, "xyzzzzz");
    EXPECT_EQ(feld->GetCaption(), "xyzzz");
    // A limit of 0 means no limit, so the two keys are added behind the five characters.
    feld->LimitText(0);
    QTest::keyClicks(zeile, "12");
    EXPECT_EQ(feld->GetCaption(), "xyzzz12");
    d.Destroy();
}

// A character Windows-1252 cannot hold never becomes "?": a single-line and a multi-line edit
// refuse it as it is typed, with one message each time.
TEST(Edit, ACharacterWindows1252CannotHoldIsRefusedWithAMessage)
{
    TestApp();
    TDialog d(nullptr, 600);
    auto* zeile = new TEdit(&d, 110, 40);
    auto* mehrzeilig = new TEdit(&d, 111, "", 0, 40, 200, 60, 40, true);
    ASSERT_TRUE(d.Create());
    for (TEdit* feld : {zeile, mehrzeilig}) {
        // One handler per edit, so the single message expected below is counted for the
        // single-line and the multi-line field separately.
        TModalHandler h;
        feld->SetText("U = 0,2");
        QWidget* w = feld->GetWidget();
        // The cursor goes to the end so that the typed keys land behind the text and the first
        // seven characters can be compared unchanged.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->end(false);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->moveCursor(QTextCursor::End);
        // The character has no key code of its own in Qt, so the event carries it as text with an
        // unknown key.
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUtf8("≈"), Qt::NoModifier);
        // An ordinary key afterwards must still be taken and must not raise a second message.
        QTest::keyClicks(w, "5");
        ProcessPendingEvents();
        EXPECT_EQ(feld->GetCaption().find('?'), std::string::npos) << feld->GetCaption();
        EXPECT_EQ(feld->GetCaption().substr(0, 7), "U = 0,2") << feld->GetCaption();
        EXPECT_NE(feld->GetCaption().find('5'), std::string::npos) << feld->GetCaption();
        ASSERT_EQ(h.Shown().size(), 1u);
        EXPECT_EQ(h.Shown()[0].Text, "Die Eingabe enthält ein Zeichen, das nicht gespeichert werden kann.\n"
                                     "Bitte verwenden Sie nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252).");
        EXPECT_EQ(h.Shown()[0].Caption, "Eingabe");
    }
    d.Destroy();
}

TEST(FontDialog, TheHandlerChoosesOrCancelsAndACancelledDialogChangesNothing)
{
    TestApp();
    TChooseFontData daten;
    daten.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    daten.LogFont.lfHeight = -12;
    std::strcpy(daten.LogFont.lfFaceName, "Arial");
    TModalHandler handler;
    // The answers are used in the order they are given. This one changes the height and then
    // cancels, so the -40 must not reach the caller's data, which stays at -12. The second
    // confirms, and its -20 and its colour are taken over.
    handler.FontDialog(false, [](TChooseFontData& f) { f.LogFont.lfHeight = -40; });
    handler.FontDialog(true, [](TChooseFontData& f) {
        EXPECT_STREQ(f.LogFont.lfFaceName, "Arial");
        f.LogFont.lfHeight = -20;
        f.Color = RGB(255, 0, 0);
    });
    EXPECT_EQ(TChooseFontDialog(nullptr, daten).Execute(), IDCANCEL);
    EXPECT_EQ(daten.LogFont.lfHeight, -12);
    EXPECT_EQ(TChooseFontDialog(nullptr, daten).Execute(), IDOK);
    EXPECT_EQ(daten.LogFont.lfHeight, -20);
    EXPECT_EQ(daten.Color, RGB(255, 0, 0));
    ASSERT_EQ(handler.Shown().size(), 2u);
    EXPECT_EQ(handler.Shown()[1].Kind, TModalHandler::TShown::Font);
    // No answer is left over, so both dialogs really asked the handler.
    EXPECT_EQ(handler.Pending(), 0u);
}

TEST(OwnerDraw, ComboListAndButtonPaintTheirItemsThroughTDCOnTheItemRectangle)
{
    TestApp();
    TLog log;
    TEigenDialog d(log);
    ASSERT_TRUE(d.Create());
    d.Liste->AddString("");
    d.Liste->AddString("");
    d.Liste->SetSelIndex(1);
    d.GetWidget()->show();
    auto* combo = qobject_cast<QComboBox*>(d.Farbe->GetWidget());
    ASSERT_TRUE(combo);
    // The items are painted in the open list, so it has to be shown before the log and the picture
    // can be checked.
    combo->showPopup();
    QApplication::processEvents();
    QWidget* liste = combo->view()->window();
    liste->repaint();
    const QImage bild = liste->grab().toImage();
    EXPECT_TRUE(bild.save(QString::fromStdString(BildDatei("farbbox.png"))));
    // Each item is drawn in its own 16-pixel rectangle; its colour square reached the screen.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(std::find_if(log.begin(), log.end(),
                               [i](const std::string& s) {
                                   // The blank after the number belongs to the prefix, so that
                                   // item 1 would not match a line for item 10.
                                   return s.rfind("entire " + std::to_string(i) + " ", 0) == 0 &&
                                          s.find(" h16") != std::string::npos;
                               }),
                  log.end())
            << i;
    // The picture covers the whole popup window, while visualRect counts from the viewport of the
    // view. The corner of item 2 is therefore mapped to the window first.
    const QPoint innen =
        combo->view()->viewport()->mapTo(liste, combo->view()->visualRect(combo->model()->index(2, 0)).topLeft());
    // Ten pixels right and eight down is inside the square, and the third entry of the colour
    // table is pure blue.
    EXPECT_EQ(bild.pixelColor(innen + QPoint(10, 8)), QColor(0, 0, 255));
    // The highlighted item of the list is selected and focused: ODAFocus follows ODADrawEntire.
    EXPECT_NE(std::find_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("focus ", 0) == 0; }),
              log.end());
    combo->hidePopup();
    // Opening the list has already logged item 0. Without the clearing, such an older line could
    // be found in place of the one for the closed box.
    log.clear();
    combo->repaint();
    // The face of the box shows the selected item with ODS_COMBOBOXEDIT.
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& s) {
                               // stoi starts at the state behind "entire 0 " and stops at the
                               // blank before the height.
                               return s.rfind("entire 0 ", 0) == 0 && (std::stoi(s.substr(9)) & ODS_COMBOBOXEDIT);
                           }),
              log.end());
    // Rendering the dialog also paints the list and the button. The log was emptied above, so the
    // lines searched for next come from painting after that point.
    EXPECT_TRUE(RenderToPng(d, BildDatei("eigene_zeichnung.png")));
    EXPECT_NE(std::find(log.begin(), log.end(), "list 0 h20"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "select 1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "button " + std::to_string(ODT_BUTTON) + " " + std::to_string(d.Knopf->GetWidget()->width())),
              log.end());
    d.Destroy();
}

class TBildKnopfDialog : public TDialog
{
public:
    TBildKnopfDialog() : TDialog(nullptr, 300) { Ok = new TGlyphButton(this, IDOK); }
    void SetupWindow() override
    {
        TDialog::SetupWindow();
        // The second call names a bitmap that cannot be loaded and must return false. The test
        // then still finds an icon of 16 by 16 pixels, so the failed call has to leave the first
        // bitmap in place.
        Geladen = Ok->SetGlyph(1010);
        Fehlt = Ok->SetGlyph(4711);
    }
    TGlyphButton* Ok;
    // Each starts with the opposite of the expected result, so the test also fails if SetupWindow
    // never runs.
    bool Geladen = false, Fehlt = true;
};

TEST(OwnerDraw, AGlyphButtonShowsItsBitmapBesideItsText)
{
    TestApp();
    TBildKnopfDialog d;
    ASSERT_TRUE(d.Create());
    EXPECT_TRUE(d.Geladen);
    EXPECT_FALSE(d.Fehlt);
    auto* knopf = qobject_cast<QPushButton*>(d.Ok->GetWidget());
    ASSERT_TRUE(knopf);
    EXPECT_FALSE(knopf->icon().isNull());
    EXPECT_EQ(knopf->iconSize(), QSize(16, 16));
    EXPECT_EQ(knopf->text().toStdString(), "OK");
    d.Destroy();
}

// A window of twelve lines of 10 pixels that scrolls by lines.
class TScrollFenster : public TWindow
{
public:
    TScrollFenster() : TWindow(nullptr, "Scroll")
    {
        Attr.Style |= WS_VSCROLL;
        Attr.W = 200;
        Attr.H = 100;
        // One vertical unit is 10 pixels and the vertical range ends at 100. Positions are thus
        // counted in lines, and the pixel offset is ten times the position.
        SetScroller(new TScroller(this, 1, 10, 0, 100));
    }
    // Draws nothing and keeps the rectangle and the window origin it was given, for the test to
    // compare after UpdateWindow.
    void Paint(TDC& dc, bool, TRect& r) override
    {
        Gemalt = r;
        Ursprung = dc.GetWindowOrg();
    }
    TRect Gemalt;
    TPoint Ursprung;
};

TEST(Scroller, KeepsItsPositionThroughAResizeAndMovesByBarsKeysAndWheel)
{
    TestApp();
    TScrollFenster w;
    ASSERT_TRUE(w.Create());
    w.GetWidget()->show();
    TScroller& s = *w.GetScroller();
    s.ScrollTo(0, 40);
    w.GetWidget()->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(s.YPos, 40);
    // A page is counted in units as well, so it is the client height divided by 10. It has to
    // follow the resize, while the position stays at 40.
    EXPECT_EQ(s.YPage, w.GetClientRect().Height() / 10);
    // The scroll bar takes its width from the client area, so the 300 pixels are not all available
    // for painting.
    EXPECT_EQ(w.GetClientRect().Width(), 300 - s.BarExtent().cx);
    s.ScrollTo(0, 500);
    EXPECT_EQ(s.YPos, 100); // kept within the range
    s.ScrollTo(0, 40);

    w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(s.YPos, 41);
    // The thumb position is absolute: it sets 70 directly and is not added to the 41 reached
    // before.
    w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 70), 0);
    EXPECT_EQ(s.YPos, 70);
    QTest::keyClick(w.GetClientWidget(), Qt::Key_Up);
    EXPECT_EQ(s.YPos, 69);
    // An angle of -120 is one notch of the wheel towards the user, which scrolls down.
    QWheelEvent rad(QPointF(5, 5), w.GetClientWidget()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.GetClientWidget(), &rad);
    EXPECT_EQ(s.YPos, 72); // three lines a notch
    // AutoOrg moves the painting by the position; without it the window sees the origin unmoved.
    w.UpdateWindow();
    // Position 72 times 10 pixels gives 720. The rectangle to paint is in the same shifted
    // coordinates and so starts at 720 too.
    EXPECT_EQ(w.Ursprung, TPoint(0, 720));
    EXPECT_EQ(w.Gemalt.top, 720);
    // The position remains 72, but the origin is no longer moved, so a window with this setting
    // has to take the offset into account in its own painting.
    s.AutoOrg = false;
    w.UpdateWindow();
    EXPECT_EQ(w.Ursprung, TPoint(0, 0));
    w.Destroy();
}

} // namespace
