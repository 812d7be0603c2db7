/*
 * Takes dialogs made from resource templates through creation, data transfer, notifications, keys,
 * modal loops and destruction. The small dialog classes here wrap controls of the templates and
 * log what their response tables receive, and the tests compare those logs and the transfer
 * records. Modal dialogs are run in two ways: under a TModalHandler, which plays prepared steps in
 * the user's place and records what was shown, or in a real loop guarded by TWachhund. Transfer
 * follows the order in which the wrappers were constructed, so constructors and records have to be
 * changed together.
 */
#include "OwlTestApp.h"

#include "owl/Controls.h"
#include "owl/TDialog.h"
#include "owl/TModalHandler.h"
#include "owl/TModule.h"

#include "support/Ressourcenabbild.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QResource>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace {

#pragma pack(push, 1)
// Laid out in the order the dialog constructs its controls.
struct TBauteilDaten {
    // The packing leaves no gaps between the fields, so the record's size is the sum of what the
    // controls need. 20 bytes hold 19 characters and the end zero.
    char Name[20];
    uint16_t Neu;
    uint16_t Alt;
    uint16_t Aktiv;
    TComboBoxData Art;
    TListBoxData Schichten;
    char Anzahl[4];
};
#pragma pack(pop)

class TBauteilDialog : public TDialog {
public:
    // The order of construction decides which field belongs to which control: 103 and 104 come
    // before 102 here because Neu and Alt stand before Aktiv in the record. Exchanging two of
    // these lines without the fields would move values into the wrong controls. The wrappers are
    // children of the dialog, so nothing deletes them here.
    TBauteilDialog(TWindow* parent, TBauteilDaten* daten) : TDialog(parent, 200)
    {
        Name = new TEdit(this, 101, sizeof daten->Name);
        Neu = new TRadioButton(this, 103);
        Alt = new TRadioButton(this, 104);
        Aktiv = new TCheckBox(this, 102);
        Art = new TComboBox(this, 105);
        Schichten = new TListBox(this, 106);
        Anzahl = new TSpinEdit(this, 107, sizeof daten->Anzahl);
        // With these values a page step from 18 is stopped at 20, which the spin edit test relies
        // on.
        Anzahl->Maximum = 20;
        Anzahl->LargeStep = 5;
        // The record is read at set-up and written on OK, so it has to live as long as the dialog
        // is in use.
        SetTransferBuffer(daten);
    }
    TEdit* Name;
    TRadioButton *Neu, *Alt;
    TCheckBox* Aktiv;
    TComboBox* Art;
    TListBox* Schichten;
    TSpinEdit* Anzahl;
    // Grows with each logged notification; tests clear it before the action they look at.
    std::vector<std::string> Meldungen;

    void EvName() { Meldungen.push_back("101 EN_CHANGE"); }
    void EvAktiv() { Meldungen.push_back("102 BN_CLICKED"); }
    void EvAlt() { Meldungen.push_back("104 BN_CLICKED"); }
    void EvArt() { Meldungen.push_back("105 CBN_SELCHANGE"); }
    void EvSchichten() { Meldungen.push_back("106 LBN_SELCHANGE"); }
    void CmPruefen() { Meldungen.push_back("110 Cm"); }
    DECLARE_RESPONSE_TABLE(TBauteilDialog);
};

// 103 has no entry, so a click on that radio button leaves no trace in Meldungen.
DEFINE_RESPONSE_TABLE1(TBauteilDialog, TDialog)
    EV_EN_CHANGE(101, EvName),
    EV_BN_CLICKED(102, EvAktiv),
    EV_BN_CLICKED(104, EvAlt),
    EV_CBN_SELCHANGE(105, EvArt),
    EV_LBN_SELCHANGE(106, EvSchichten),
    EV_COMMAND(110, CmPruefen),
END_RESPONSE_TABLE;

void Fuellen(TBauteilDaten& d)
{
    std::memset(d.Name, 0, sizeof d.Name);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // of "enwand" is one.
    std::strcpy(d.Name, "Au\xDF" "enwand");
    d.Neu = 0;
    d.Alt = 1;
    d.Aktiv = 1;
    // Cleared first, so that filling a record again does not append the entries a second time.
    d.Art.Clear();
    for (const char* a : {"Massiv", "Holzbau", "Leichtbau"}) d.Art.AddString(a);
    d.Art.Select(1);
    d.Schichten.Clear();
    for (const char* s : {"Putz", "Ziegel", "D\xE4mmung"}) d.Schichten.AddString(s);
    d.Schichten.Select(2);
    std::strcpy(d.Anzahl, "12");
}

// Goes by the window handle, so it also finds the objects the layer made for controls that nobody
// wrapped. An object of another class gives null, which is how the tests check the kind of a
// control.
template <class T>
T* Objekt(TWindow& dlg, int id)
{
    return dynamic_cast<T*>(TWindow::GetWindowPtr(dlg.GetDlgItem(id)));
}

TEST(Dialog, EveryControlOfTheTemplateIsFoundByIdAndPlacedInDialogUnits)
{
    TestApp();
    TBauteilDaten daten{};
    Fuellen(daten);
    TBauteilDialog dlg(nullptr, &daten);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetCaption(), "Bauteil bearbeiten");

    // The system's objects are bound to their controls; the others got objects of the layer.
    EXPECT_EQ(dlg.GetDlgItem(101), dlg.Name->GetHandle());
    EXPECT_EQ(dlg.GetDlgItem(107), dlg.Anzahl->GetHandle());
    EXPECT_NE(Objekt<TEdit>(dlg, 101), nullptr);
    EXPECT_NE(Objekt<TCheckBox>(dlg, 102), nullptr);
    EXPECT_NE(Objekt<TRadioButton>(dlg, 103), nullptr);
    EXPECT_NE(Objekt<TComboBox>(dlg, 105), nullptr);
    EXPECT_NE(Objekt<TListBox>(dlg, 106), nullptr);
    EXPECT_NE(Objekt<TSpinEdit>(dlg, 107), nullptr);
    EXPECT_NE(Objekt<TStatic>(dlg, 108), nullptr);
    EXPECT_NE(Objekt<TGroupBox>(dlg, 109), nullptr);
    EXPECT_NE(Objekt<TButton>(dlg, 110), nullptr);
    EXPECT_NE(Objekt<TButton>(dlg, IDOK), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(4711), 0u);
    // Texts are passed in a single-byte encoding: \xB2 is the raised two.
    EXPECT_EQ(dlg.GetDlgItemText(108), "U = 0,24 W/(m\xB2K)");
    EXPECT_EQ(dlg.GetDlgItemText(109), "Zustand");
    EXPECT_EQ(dlg.GetDefaultId(), IDOK);
    auto* bild = qobject_cast<QLabel*>(Objekt<TStatic>(dlg, 111)->GetWidget());
    ASSERT_NE(bild, nullptr);
    EXPECT_FALSE(bild->pixmap().isNull());

    // A dialog unit: a quarter of the average character width, an eighth of the height.
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    const QFontMetrics fm(font);
    // This is the average over the 52 letters, rounded to the nearest pixel. A sum of 338 pixels
    // gives 338 / 26 = 13 and (13 + 1) / 2 = 7, where 338 / 52 = 6.5 would have been cut to 6.
    const int breite = (fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    // 40 units across are ten quarters of four, so ten character widths; 80 units down are ten
    // character heights.
    EXPECT_EQ(dlg.MapDialogRect(TRect(0, 0, 40, 80)), TRect(0, 0, 10 * breite, 10 * fm.height()));
    // The OK button stands at 118, 135 in the template and is 50 by 14 units large. Its widget has
    // to match the mapped rectangle to the pixel.
    const TRect ok = dlg.MapDialogRect(TRect(118, 135, 168, 149));
    const QWidget* knopf = Objekt<TButton>(dlg, IDOK)->GetWidget();
    EXPECT_EQ(knopf->geometry(), QRect(ok.left, ok.top, ok.Width(), ok.Height()));
    const TRect ganz = dlg.MapDialogRect(TRect(0, 0, 232, 156));
    EXPECT_EQ(dlg.GetClientRect(), ganz);

    // A label keeps its mnemonic, which moves the focus to the control after it.
    const auto labels = dlg.GetWidget()->findChildren<QLabel*>();
    // The label has no wrapper in the dialog class, so it is looked up by its text, ampersand
    // included.
    const auto bezeichnung = std::find_if(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "&Bezeichnung:"; });
    ASSERT_NE(bezeichnung, labels.end());
    EXPECT_EQ((*bezeichnung)->buddy(), dlg.Name->GetWidget());

    EXPECT_TRUE(RenderToPng(dlg, BildDatei("owl_dialog.png")));
    dlg.Destroy();
    EXPECT_EQ(dlg.GetDlgItem(101), 0u);
    // The seven wrappers from the constructor outlive the window, which is what allows the dialog
    // to be created again.
    EXPECT_EQ(dlg.GetChildren().size(), 7u); // the layer's own objects went with the window
}

TEST(Dialog, TransferFillsTheControlsAtSetUpAndTheRecordOnOkOnly)
{
    TestApp();
    TBauteilDaten daten{};
    Fuellen(daten);
    TModalHandler handler;
    // The step is queued before Execute and runs once the dialog has been set up. The cast holds
    // because the next dialog executed is a TBauteilDialog.
    handler.Dialog([](TWindow& w) {
        auto& dlg = static_cast<TBauteilDialog&>(w);
        EXPECT_EQ(dlg.GetDlgItemText(101), "Au\xDF" "enwand");
        EXPECT_EQ(dlg.IsDlgButtonChecked(103), BF_UNCHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(104), BF_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(102), BF_CHECKED);
        EXPECT_EQ(dlg.Art->GetSelIndex(), 1);
        EXPECT_EQ(dlg.Art->GetString(1), "Holzbau");
        EXPECT_EQ(dlg.Schichten->GetSelIndex(), 2);
        EXPECT_EQ(dlg.GetDlgItemText(107), "12");
        dlg.SetDlgItemText(101, "Innenwand mit einem viel zu langen Namen");
        dlg.CheckDlgButton(103, BF_CHECKED);
        dlg.CheckDlgButton(104, BF_UNCHECKED);
        dlg.CheckDlgButton(102, BF_UNCHECKED);
        dlg.Art->SetSelIndex(2);
        dlg.Schichten->SetSelIndex(0);
        dlg.SetDlgItemText(107, "7");
        // Stands for the user's OK: it moves the controls' values into the record and ends the
        // dialog, so changes to the controls have to come before it.
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    TBauteilDialog dlg(nullptr, &daten);
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_STREQ(daten.Name, "Innenwand mit einem"); // cut to the record's 19 characters
    EXPECT_EQ(daten.Neu, 1);
    EXPECT_EQ(daten.Alt, 0);
    EXPECT_EQ(daten.Aktiv, 0);
    EXPECT_EQ(daten.Art.GetSelIndex(), 2);
    EXPECT_EQ(daten.Art.GetSelection(), "Leichtbau");
    EXPECT_EQ(daten.Art.GetStrings().size(), 3u);
    EXPECT_EQ(daten.Schichten.GetSelIndex(), 0);
    EXPECT_STREQ(daten.Anzahl, "7");

    // Cancel leaves the record as it was.
    handler.Dialog([](TWindow& w) {
        w.SetDlgItemText(101, "anders");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    TBauteilDialog zweiter(nullptr, &daten);
    EXPECT_EQ(zweiter.Execute(), IDCANCEL);
    EXPECT_STREQ(daten.Name, "Innenwand mit einem");
    // Both steps were used up, so neither dialog ended without its script.
    EXPECT_EQ(handler.Pending(), 0u);
    ASSERT_EQ(handler.Shown().size(), 2u);
    EXPECT_EQ(handler.Shown()[0].Kind, TModalHandler::TShown::Dialog);
    EXPECT_EQ(handler.Shown()[0].Resource, TResId(200));
    EXPECT_EQ(handler.Shown()[0].Caption, "Bauteil bearbeiten");
    EXPECT_EQ(handler.Shown()[0].Result, IDOK);
    EXPECT_EQ(handler.Shown()[1].Result, IDCANCEL);
}

TEST(Dialog, NotificationsOfTheUsersActionsReachTheDialogsTable)
{
    TestApp();
    TBauteilDaten daten{};
    Fuellen(daten);
    TBauteilDialog dlg(nullptr, &daten);
    ASSERT_TRUE(dlg.Create());
    // Setting up the controls may have logged something already.
    dlg.Meldungen.clear();
    // Looks the control up at each call and returns its Qt widget, so that the actions below work
    // on Qt's side as a user would, not through the wrappers.
    const auto widget = [&](int id) { return TWindow::GetWindowPtr(dlg.GetDlgItem(id))->GetWidget(); };
    // The actions are real changes: Fuellen left the combo box at 1 and the list at 2, and Qt
    // signals nothing for an index that is current already. Button 104 is checked from the start,
    // and a click on it must notify all the same.
    const struct {
        std::function<void()> aktion;
        const char* meldung;
    } faelle[] = {
        {[&] { qobject_cast<QLineEdit*>(widget(101))->setText("Dach"); }, "101 EN_CHANGE"},
        {[&] { qobject_cast<QAbstractButton*>(widget(102))->click(); }, "102 BN_CLICKED"},
        {[&] { qobject_cast<QAbstractButton*>(widget(104))->click(); }, "104 BN_CLICKED"},
        {[&] { qobject_cast<QComboBox*>(widget(105))->setCurrentIndex(2); }, "105 CBN_SELCHANGE"},
        {[&] { qobject_cast<QListWidget*>(widget(106))->setCurrentRow(1); }, "106 LBN_SELCHANGE"},
        {[&] { qobject_cast<QAbstractButton*>(widget(110))->click(); }, "110 Cm"},
    };
    for (const auto& f : faelle) {
        dlg.Meldungen.clear();
        f.aktion();
        // ASSERT, since the next line reads the first entry.
        ASSERT_EQ(dlg.Meldungen.size(), 1u) << f.meldung;
        EXPECT_EQ(dlg.Meldungen[0], f.meldung);
    }
    // Auto radio buttons of one group exclude each other; the check box is apart.
    qobject_cast<QAbstractButton*>(widget(103))->click();
    EXPECT_EQ(dlg.IsDlgButtonChecked(103), BF_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(104), BF_UNCHECKED);
    // Selections the program makes are no notifications, as in Windows.
    dlg.Meldungen.clear();
    // Each of the three calls changes something, so the silence is not due to values that were
    // there before: the combo box stood at 2, the list at 1, and the click above had cleared the
    // check box.
    dlg.Art->SetSelIndex(0);
    dlg.Schichten->SetSelIndex(2);
    dlg.Aktiv->SetCheck(BF_CHECKED);
    EXPECT_TRUE(dlg.Meldungen.empty());
    // Every click on an entry notifies once, the click on the entry already selected too.
    auto* liste = qobject_cast<QListWidget*>(widget(106));
    // Shown so that the list is laid out and the entry has a real place to click on.
    dlg.GetWidget()->show();
    // The first click moves the selection from 2 to 0; the two after it hit the selected entry,
    // where Qt reports no change of row.
    for (int klick = 0; klick < 3; ++klick) {
        dlg.Meldungen.clear();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        EXPECT_EQ(dlg.Meldungen, std::vector<std::string>{"106 LBN_SELCHANGE"}) << klick;
        EXPECT_EQ(dlg.Schichten->GetSelIndex(), 0);
    }
    dlg.Destroy();
}

TEST(Dialog, SpinEditStepsByKeysAndItsScrollBarWithinItsRange)
{
    TestApp();
    TBauteilDaten daten{};
    Fuellen(daten);
    TBauteilDialog dlg(nullptr, &daten);
    ASSERT_TRUE(dlg.Create());
    TSpinEdit& spin = *dlg.Anzahl;
    spin.SetValue(18);
    // The spin edit's widget is made of a line edit and a scroll bar. The test works on both parts
    // directly.
    auto* zeile = dlg.Anzahl->GetWidget()->findChild<QLineEdit*>();
    auto* leiste = dlg.Anzahl->GetWidget()->findChild<QScrollBar*>();
    ASSERT_NE(zeile, nullptr);
    ASSERT_NE(leiste, nullptr);
    // Hands the press to the line edit without needing the focus. A line edit inserts the text an
    // event carries, so the digit brings its text along, while the stepping keys are known by
    // their code alone.
    const auto taste = [&](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_5 ? QStringLiteral("5") : QString());
        QCoreApplication::sendEvent(zeile, &e);
    };
    // The rows build on one another and must stay in this order: each starts from the value the
    // row before it left. End goes to the minimum and Home to the maximum, and the scroll bar's
    // add step lowers the value, since adding moves a vertical bar downwards.
    const struct {
        std::function<void()> schritt;
        int wert;
    } faelle[] = {
        {[&] { taste(Qt::Key_PageUp); }, 20}, // 18 + 5, clamped to the maximum
        {[&] { taste(Qt::Key_Down); }, 19},
        {[&] { taste(Qt::Key_PageDown); }, 14},
        {[&] { taste(Qt::Key_End); }, 0},
        {[&] { taste(Qt::Key_Home); }, 20},
        {[&] { leiste->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 19},
        {[&] { leiste->triggerAction(QAbstractSlider::SliderSingleStepSub); }, 20},
        {[&] { spin.SetValue(-3); }, 0},
    };
    for (const auto& f : faelle) {
        f.schritt();
        EXPECT_EQ(spin.GetValue(), f.wert);
        EXPECT_EQ(dlg.GetDlgItemText(107), std::to_string(f.wert));
    }
    // Other keys stay the edit's own: the digit is typed, the value waits for the next step.
    taste(Qt::Key_5);
    EXPECT_EQ(spin.GetValue(), 0);
    EXPECT_EQ(dlg.GetDlgItemText(107), "05");
    dlg.Destroy();
}

TEST(Dialog, AMissingTemplateOrControlIsReportedWithItsId)
{
    TestApp();
    TModalHandler handler;
    TDialog fehlt(nullptr, 999);
    // -1 is neither IDOK nor IDCANCEL, so a caller can tell a template that was not found from a
    // cancelled dialog.
    EXPECT_EQ(fehlt.Execute(), -1);
    ASSERT_EQ(handler.Shown().size(), 1u);
    EXPECT_EQ(handler.Shown()[0].Kind, TModalHandler::TShown::MessageBox);
    EXPECT_NE(handler.Shown()[0].Text.find("Dialog 999"), std::string::npos) << handler.Shown()[0].Text;

    TDialog dlg(nullptr, 300);
    // Template 300 has no control 555, and its IDOK is a button and no combo box. Both mistakes
    // come in one message, and the dialog is created in spite of them.
    new TEdit(&dlg, 555, 10);
    auto* falsch = new TComboBox(&dlg, IDOK);
    ASSERT_TRUE(dlg.Create());
    ASSERT_EQ(handler.Shown().size(), 2u);
    const std::string& text = handler.Shown()[1].Text;
    EXPECT_NE(text.find("Steuerelement 1 ist Button, erwartet ComboBox"), std::string::npos) << text;
    EXPECT_NE(text.find("Steuerelement 555 fehlt"), std::string::npos) << text;
    EXPECT_EQ(falsch->GetSelIndex(), -1); // a wrapper without its control answers, never crashes
    EXPECT_EQ(falsch->AddString("x"), -1);
    dlg.Destroy();

    // A malformed script: its file and line; what was read before the fault stays.
    TModule kaputt("kaputt");
    EXPECT_EQ(kaputt.ResourceError(), "kaputt/kaputt.rc, line 9: expected ',', found 'END'");
    EXPECT_EQ(kaputt.LoadString(1), "gut");
    EXPECT_NE(handler.Shown().back().Text.find("kaputt/kaputt.rc, line 9"), std::string::npos);
    // A damaged reading is not kept: the next module of the folder reports it as well.
    const size_t gezeigt = handler.Shown().size();
    // Another name for the same folder. Modules share the reading of a sound folder, so the new
    // message is what shows that this one was not taken over.
    TModule nochmal("kaputt-2", "kaputt");
    EXPECT_EQ(nochmal.ResourceError(), kaputt.ResourceError());
    EXPECT_EQ(handler.Shown().size(), gezeigt + 1);
}

// A dialog opens centred over its owner, and wholly on the owner's screen where the owner
// stands at an edge or reaches past it.
TEST(Dialog, ADialogOpensCentredOverItsOwnerAndWhollyOnItsScreen)
{
    TestApp();
    TWindow fenster(nullptr, "Besitzer");
    ASSERT_TRUE(fenster.Create());
    QWidget* w = fenster.GetWidget();
    w->resize(300, 200);
    w->show();
    const QRect schirm = w->screen()->availableGeometry();
    // The owner is 300 by 200, so the offset 150, 100 puts its centre on the screen's. At the
    // bottom right only 100 by 50 pixels of it fit on the screen, and at the top left 100 by 50
    // remain visible.
    struct TFall {
        const char* Wo;
        QPoint Ort;
    } faelle[] = {{"middle", schirm.center() - QPoint(150, 100)},
                  {"bottom right, half off", schirm.bottomRight() - QPoint(100, 50)},
                  {"top left, half off", schirm.topLeft() - QPoint(200, 150)}};
    for (const TFall& f : faelle) {
        w->move(f.Ort);
        // Lets the move take effect before the dialog asks where its owner is.
        QApplication::processEvents();
        TDialog dlg(&fenster, 300);
        ASSERT_TRUE(dlg.Create()) << f.Wo;
        const QRect r = dlg.GetWidget()->geometry();
        EXPECT_TRUE(schirm.contains(r)) << f.Wo << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // In the other two cases the owner's centre lies outside the screen, so a dialog cannot be
        // both centred there and wholly visible. The 2 pixels allow for halves lost in rounding.
        if (f.Ort == faelle[0].Ort) EXPECT_LE((r.center() - w->geometry().center()).manhattanLength(), 2) << f.Wo;
    }
    // The place itself: the frame's extent counts, a window larger than the screen keeps its top-left corner on it.
    EXPECT_EQ(AufDemSchirm(schirm.bottomRight(), QSize(100, 50), QSize(10, 30), w->screen()),
              QPoint(schirm.left() + schirm.width() - 110, schirm.top() + schirm.height() - 80));
    EXPECT_EQ(AufDemSchirm(QPoint(40, 40), schirm.size() * 2, QSize(), w->screen()), schirm.topLeft());
}

TEST(Dialog, ModulesOfOneFolderShareOneReadingOfItsScripts)
{
    TestApp();
    TModule a("owltest-a", "owltest");
    TModule b("owltest-b", "owltest");
    // Compares addresses: the two modules refer to one object, not to two with equal contents.
    EXPECT_EQ(&a.Resources(), &b.Resources());
    EXPECT_NE(a.FindDialog(300), nullptr);
    // Each module keeps its own string table under its name.
    EXPECT_NE(a.GetInstance(), b.GetInstance());
    EXPECT_EQ(a.LoadString(1010), "Projekt speichern");
    EXPECT_EQ(b.LoadString(1010), "Projekt speichern");

    // The folder was read from the image the build made of it, and that holds what its scripts say.
    TResourceScript skripte;
    for (const char* datei : {"formular.rc", "modalform.rc", "owltest.rc"}) {
        QFile f(QString(OWLTEST_RESSOURCEN "/") + datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei;
        const QByteArray text = f.readAll();
        // Each script is added to the same object, so after the loop skripte holds the three
        // together.
        ASSERT_TRUE(ParseResourceScript(text.constData(), static_cast<size_t>(text.size()), std::string("owltest/") + datei, skripte));
    }
    // The texts are kept in each module's own table and not in the shared resources, which is why
    // they are compared separately at the end.
    EXPECT_TRUE(a.Resources().Strings.empty());
    EXPECT_EQ(testhilfen::Ressourcenabbild(a.Resources()), testhilfen::Ressourcenabbild(skripte));
    testhilfen::TexteWieGelesen(a.StringTable(), skripte);
}

// The build keeps each PNG picture decoded beside it, and a window shows that form: pixel for
// pixel the picture Qt's reader makes of the file.
TEST(Dialog, APictureIsShownAsItsFileReadsPixelForPixel)
{
    TestApp();
    TModule m("owltest-bilder", "owltest");
    const struct {
        UINT Id;
        const char* Datei;
    } bilder[] = {{1010, "speichern.png"}, {24337, "drucken.png"}, {5001, "einstellungen.png"}, {111, "logo.png"}};
    for (const auto& b : bilder) {
        const QString pfad = QStringLiteral(":/owltest/bilder/") + QString::fromLatin1(b.Datei);
        EXPECT_TRUE(QResource(pfad + QStringLiteral(".roh")).isValid()) << b.Datei;
        // Both sides are brought to one format, so that the comparison is about pixels and not
        // about how they are stored.
        const QImage datei = QImage(pfad).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(datei.isNull()) << b.Datei;
        EXPECT_EQ(m.LoadBitmap(TResId(b.Id)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), datei) << b.Datei;
        // Shown from the program's own bytes, not from a copy.
        const QResource roh(pfad + QStringLiteral(".roh"));
        // The first pixel must lie 16 bytes into the decoded data; equal addresses prove that
        // nothing was copied on the way. constBits matters here, because bits would make the image
        // detach and copy.
        EXPECT_EQ(m.LoadBitmap(TResId(b.Id)).toImage().constBits(), roh.data() + 16) << b.Datei;
    }
    // The icon, with its one size.
    const QImage symbol = QImage(QStringLiteral(":/owltest/bilder/programm.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(m.LoadIcon(TResId(1001)).pixmap(symbol.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), symbol);
}

// A dialog whose OK asks first. With any answer but Yes the base CmOk is not called and the dialog
// stays open.
class TFrageDialog : public TDialog {
public:
    TFrageDialog() : TDialog(nullptr, 300) {}
    void CmOk() override
    {
        if (MessageBox(GetHandle(), "\xC4nderungen speichern?", "Frage", MB_YESNO | MB_ICONQUESTION) == IDYES) TDialog::CmOk();
    }
};

TEST(Dialog, TheModalHandlerAnswersDialogsAndMessageBoxesAndRecordsThem)
{
    TestApp();
    TModalHandler handler;
    // The step sends OK twice, and each time a message box opens inside that call.
    handler.Dialog([](TWindow& dlg) {
        dlg.SendMessage(WM_COMMAND, IDOK); // answered No: the dialog stays
        EXPECT_TRUE(dlg.IsWindow());
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    // Queued ahead of Execute although they are needed within the step above. They are used in
    // order, so the first OK meets No and the second Yes.
    handler.MessageBoxAnswer(IDNO);
    handler.MessageBoxAnswer(IDYES);
    TFrageDialog frage;
    EXPECT_EQ(frage.Execute(), IDOK);
    EXPECT_FALSE(frage.IsWindow());

    // No step for the next: it ends with Cancel, marked as not scripted.
    TFrageDialog ohne;
    EXPECT_EQ(ohne.Execute(), IDCANCEL);

    const auto& s = handler.Shown();
    ASSERT_EQ(s.size(), 4u);
    // The dialog is entered when it opens and thus stands before the two boxes asked inside it,
    // although its result is known last.
    EXPECT_EQ(s[0].Kind, TModalHandler::TShown::Dialog);
    EXPECT_EQ(s[0].Caption, "Frage");
    EXPECT_EQ(s[0].Result, IDOK);
    for (int i : {1, 2}) {
        EXPECT_EQ(s[i].Kind, TModalHandler::TShown::MessageBox);
        // The text was given with the single byte \xC4 and is recorded as UTF-8, so the same
        // letter takes two bytes here.
        EXPECT_EQ(s[i].Text, "\xC3\x84nderungen speichern?");
        EXPECT_EQ(s[i].Caption, "Frage");
        EXPECT_EQ(s[i].Type, MB_YESNO | MB_ICONQUESTION);
    }
    EXPECT_EQ(s[1].Result, IDNO);
    EXPECT_EQ(s[2].Result, IDYES);
    EXPECT_EQ(s[3].Result, IDCANCEL);
    EXPECT_FALSE(s[3].Scripted);
}

#pragma pack(push, 1)
struct TNurName {
    char Name[20];
};
// The combo box comes first, against the order of the ids 101 and 105, so that a transfer going by
// id or by template would misplace both fields.
struct TArtUndName {
    TComboBoxData Art;
    char Name[20];
};
#pragma pack(pop)

// Only the system's wrappers take part in transfer, in the order they were constructed; a
// record of another size than their fields is reported with the dialog's id and never
// read or written.
TEST(Dialog, TheTransferRecordMustHoldExactlyTheFieldsOfTheWrappedControls)
{
    TestApp();
    TNurName name{};
    TArtUndName artUndName;
    // A row constructs its wrappers, names a record with its size, fills it, and gives the message
    // expected at Create. pruefen runs with the dialog made, so it can look at what set-up brought
    // into the controls and then start a transfer back.
    const struct {
        const char* fall;
        std::function<void(TDialog&)> objekte;
        void* satz;
        size_t groesse;
        std::function<void()> fuellen;
        const char* meldung; // "" for none
        std::function<void(TDialog&)> pruefen;
    } faelle[] = {
        {"only the edit wrapped: the layer's check box, radio buttons, combo and list box have no field",
         [](TDialog& d) { new TEdit(&d, 101, sizeof(TNurName::Name)); }, &name, sizeof name,
         [&] { std::strcpy(name.Name, "Dach"); }, "",
         [&](TDialog& d) {
             EXPECT_EQ(d.GetDlgItemText(101), "Dach");
             EXPECT_EQ(d.IsDlgButtonChecked(102), BF_UNCHECKED);
             d.SetDlgItemText(101, "Wand");
             // Copies from the controls into the record without any OK.
             d.TransferData(tdGetData);
             EXPECT_STREQ(name.Name, "Wand");
         }},
        {"wrappers constructed in another order than the template's: the record follows the construction",
         [](TDialog& d) {
             new TComboBox(&d, 105);
             new TEdit(&d, 101, sizeof(TArtUndName::Name));
         },
         &artUndName, sizeof artUndName,
         [&] {
             artUndName.Art.Clear();
             artUndName.Art.AddString("Massiv");
             // The second argument selects the entry, which is what the combo box shows after
             // set-up.
             artUndName.Art.AddString("Holzbau", true);
             std::strcpy(artUndName.Name, "Decke");
         },
         "",
         [&](TDialog& d) {
             EXPECT_EQ(d.GetDlgItemText(101), "Decke");
             EXPECT_EQ(d.GetDlgItemText(105), "Holzbau");
         }},
        {"a record two bytes short of the edit and the check box",
         [](TDialog& d) {
             new TEdit(&d, 101, sizeof(TNurName::Name));
             new TCheckBox(&d, 102);
         },
         &name, sizeof name, [&] { std::strcpy(name.Name, "Boden"); },
         "Dialog 200: der \xC3\x9C" "bertragungspuffer hat 20 Bytes, die Steuerelemente brauchen 22 Bytes.",
         [&](TDialog& d) {
             // The empty edit shows that the record was not read at set-up. The value left in the
             // record after the transfer below shows that it was not written either.
             EXPECT_EQ(d.GetDlgItemText(101), "");
             d.SetDlgItemText(101, "anders");
             d.TransferData(tdGetData);
             EXPECT_STREQ(name.Name, "Boden");
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // A handler for each row, so that Shown counts the messages of that row alone.
        TModalHandler handler;
        // Filled before Create, since set-up is what carries the record into the controls.
        f.fuellen();
        TDialog dlg(nullptr, 200);
        f.objekte(dlg);
        // satz is a void pointer and tells nothing about its extent, so the size is passed along;
        // this is the number compared with the controls' fields.
        dlg.SetTransferBuffer(f.satz, f.groesse);
        ASSERT_TRUE(dlg.Create());
        // Looks at the first character: an empty text means that no message is expected.
        if (*f.meldung) {
            ASSERT_EQ(handler.Shown().size(), 1u);
            EXPECT_EQ(handler.Shown()[0].Text, f.meldung);
        } else {
            // What follows << is evaluated only when the check fails, so the first entry is not
            // read from an empty list.
            EXPECT_TRUE(handler.Shown().empty()) << handler.Shown()[0].Text;
        }
        f.pruefen(dlg);
        dlg.Destroy();
    }
}

// The table catches the click on OK and logs it without closing. A dialog that is still open
// therefore shows that the click went to the entry and was not turned into the OK command.
class TKnopfDialog : public TDialog {
public:
    TKnopfDialog() : TDialog(nullptr, 200) {}
    void EvOkGeklickt() { Log.push_back("1 BN_CLICKED"); }
    std::vector<std::string> Log;
    DECLARE_RESPONSE_TABLE(TKnopfDialog);
};
DEFINE_RESPONSE_TABLE1(TKnopfDialog, TDialog)
    EV_BN_CLICKED(IDOK, EvOkGeklickt),
END_RESPONSE_TABLE;

// Delivers the press at once and straight to the widget, so neither focus nor an event loop is
// needed.
void Taste(QWidget* ziel, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &e);
}

TEST(Dialog, EnterClicksTheDefaultButtonSoThatItsNotificationEntryAnswers)
{
    TestApp();
    TKnopfDialog dlg;
    ASSERT_TRUE(dlg.Create());
    // The key goes to the dialog itself and not to the button, so it is the dialog that has to
    // find its default button.
    Taste(dlg.GetWidget(), Qt::Key_Return);
    EXPECT_EQ(dlg.Log, std::vector<std::string>{"1 BN_CLICKED"});
    EXPECT_TRUE(dlg.IsWindow()); // the entry took the click; no OK followed
    TWindow::GetWindowPtr(dlg.GetDlgItem(IDOK))->EnableWindow(false);
    // Key_Enter is the key of the number pad, Key_Return the one of the main block.
    Taste(dlg.GetWidget(), Qt::Key_Enter);
    EXPECT_EQ(dlg.Log.size(), 1u); // a disabled default button is not pressed
    dlg.Destroy();

    // Without an entry the click is the button's command: OK closes.
    TDialog frage(nullptr, 300);
    ASSERT_TRUE(frage.Create());
    Taste(frage.GetWidget(), Qt::Key_Return);
    EXPECT_FALSE(frage.IsWindow());
    // The button's own click ends the dialog from inside the button's signal, whose
    // connection goes with the window.
    ASSERT_TRUE(frage.Create());
    qobject_cast<QAbstractButton*>(TWindow::GetWindowPtr(frage.GetDlgItem(IDOK))->GetWidget())->click();
    EXPECT_FALSE(frage.IsWindow());
    // Runs the deletions that closing put off, so that they happen within this test.
    ProcessPendingEvents();
}

TEST(Dialog, EveryKeyPressReachesTheApplicationOnceWhateverItsAddress)
{
    TestApp();
    TBauteilDaten daten{};
    Fuellen(daten);
    TBauteilDialog dlg(nullptr, &daten);
    ASSERT_TRUE(dlg.Create());
    QWidget* edit = dlg.Name->GetWidget();
    // Three presses made one after the other in the same place; the edit hands F1 on to the
    // dialog, which is the same press.
    alignas(QKeyEvent) unsigned char platz[sizeof(QKeyEvent)];
    // The counter belongs to the application shared by the tests, so only its growth counts.
    const int vorher = TestApp().HilfeTasten;
    for (QWidget* ziel : {edit, dlg.GetWidget(), edit}) {
        // Placement new gives the three events one and the same address. Code that knew a press
        // again by its address alone would count one instead of three. The destructor is called by
        // hand because the buffer does not own the event.
        auto* e = new (platz) QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, e);
        e->~QKeyEvent();
    }
    EXPECT_EQ(TestApp().HilfeTasten - vorher, 3);
    dlg.Destroy();
}

TEST(Dialog, AControlUsedAfterItsDialogWasDestroyedAnswersAsOneWithoutAWindow)
{
    TestApp();
    TBauteilDaten daten{};
    Fuellen(daten);
    TBauteilDialog dlg(nullptr, &daten);
    ASSERT_TRUE(dlg.Create());
    dlg.Destroy();
    // The first round runs while the widgets may still wait for their deletion.
    // ProcessPendingEvents at its end deletes them, so the second round meets the wrappers with
    // nothing behind them.
    for (const char* wann : {"before the event loop ran", "after it deleted the widgets"}) {
        SCOPED_TRACE(wann);
        EXPECT_EQ(dlg.Art->GetSelIndex(), -1);
        EXPECT_EQ(dlg.Art->AddString("Neu"), -1);
        EXPECT_EQ(dlg.Art->GetCount(), 0);
        EXPECT_EQ(dlg.Schichten->SetSelIndex(1), -1);
        EXPECT_EQ(dlg.Aktiv->GetCheck(), BF_UNCHECKED);
        dlg.Aktiv->SetCheck(BF_CHECKED);
        EXPECT_FALSE(dlg.Name->IsModified());
        // Without a window the wrapper keeps the text itself, and the dialog still finds it by the
        // id.
        dlg.Name->SetCaption("Sockel");
        EXPECT_EQ(dlg.GetDlgItemText(101), "Sockel");
        dlg.Anzahl->SetValue(3);
        ProcessPendingEvents();
    }
    // Made again, the dialog is whole and fills its controls from the record once more.
    ASSERT_TRUE(dlg.Create());
    // The record wins over what was set in between: "Sockel" is gone from the edit.
    EXPECT_EQ(dlg.Art->GetSelIndex(), 1);
    EXPECT_EQ(dlg.GetDlgItemText(101), "Au\xDF" "enwand");
    dlg.Destroy();
}

// A dialog that posts itself a message in its set-up and starts two timers, one due at once.
class TSelbstDialog : public TDialog {
public:
    TSelbstDialog(TWindow* parent, const TResId& id) : TDialog(parent, id) {}
    void SetupWindow() override
    {
        TDialog::SetupWindow();
        // Posted and not sent, so it arrives after set-up, when events are handled. That places
        // BeiNachricht inside the modal run.
        PostMessage(WM_USER + 7);
        // A minute is far longer than the test lasts, so a tick of timer 5 comes from FireTimer.
        // Timer 6 is due as soon as events are handled.
        SetTimer(5, 60000);
        SetTimer(6, 0);
    }
    LRESULT EvNachricht(WPARAM, LPARAM)
    {
        ++Nachrichten;
        // Counted before the call and nothing of the object used after it, because the callback
        // may destroy this dialog.
        if (BeiNachricht) BeiNachricht(*this);
        return 0;
    }
    void EvTimer(UINT id)
    {
        Ticks.push_back(id);
        // Stops itself at its first tick, so 6 appears once in Ticks.
        if (id == 6) KillTimer(6);
    }
    int Nachrichten = 0;
    std::vector<UINT> Ticks;
    std::function<void(TSelbstDialog&)> BeiNachricht;
    DECLARE_RESPONSE_TABLE(TSelbstDialog);
};
DEFINE_RESPONSE_TABLE1(TSelbstDialog, TDialog)
    EV_MESSAGE(WM_USER + 7, EvNachricht),
    EV_WM_TIMER,
END_RESPONSE_TABLE;

TEST(Dialog, UnderTheModalHandlerPostedMessagesAndTimersArriveAndEndDialogTransfers)
{
    TestApp();
    TModalHandler handler;
    handler.Dialog([](TWindow& w) {
        auto& d = static_cast<TSelbstDialog&>(w);
        // The posted message and the due timer have been delivered before the step runs.
        EXPECT_EQ(d.Nachrichten, 1);
        EXPECT_EQ(d.Ticks, std::vector<UINT>{6});
        // FireTimer answers whether the window has such a timer, so a killed one gives false and
        // adds no tick.
        EXPECT_TRUE(FireTimer(d, 5));
        EXPECT_FALSE(FireTimer(d, 6)); // killed at its tick
        EXPECT_EQ(d.Ticks, (std::vector<UINT>{6, 5}));
        d.PostMessage(WM_COMMAND, IDOK); // delivered as the loop would: it ends the dialog
    });
    TSelbstDialog erster(nullptr, 300);
    EXPECT_EQ(erster.Execute(), IDOK);

    TNurName satz{};
    std::strcpy(satz.Name, "alt");
    TSelbstDialog zweiter(nullptr, 200);
    new TEdit(&zweiter, 101, sizeof satz.Name);
    zweiter.SetTransferBuffer(&satz);
    // Changes the edit before the handler ends the dialog, so the record tells whether the end
    // carried the text over.
    zweiter.BeiNachricht = [](TSelbstDialog& d) { d.SetDlgItemText(101, "gesetzt"); };
    // Ends the next dialog with this result and without a step of its own. Cancel must leave "alt"
    // in the record.
    handler.EndDialog(IDCANCEL);
    EXPECT_EQ(zweiter.Execute(), IDCANCEL);
    EXPECT_STREQ(satz.Name, "alt");
    // The same dialog runs a second time: set-up puts "alt" into the edit, the message replaces
    // it, and OK now writes it to the record.
    handler.EndDialog(IDOK);
    EXPECT_EQ(zweiter.Execute(), IDOK);
    EXPECT_STREQ(satz.Name, "gesetzt");

    // One entry for erster and two for the runs of zweiter.
    ASSERT_EQ(handler.Shown().size(), 3u);
    for (const auto& s : handler.Shown()) EXPECT_TRUE(s.Scripted);
    EXPECT_EQ(handler.Pending(), 0u);
}

// Ends every loop with a failure when a modal loop would hang the test.
struct TWachhund {
    TWachhund()
    {
        // The timer is tied to Ziel, so a watchdog destroyed in time takes its timer along and the
        // failure is not reported.
        QTimer::singleShot(5000, &Ziel, [] {
            ADD_FAILURE() << "a modal loop did not end";
            QCoreApplication::exit(1);
        });
    }
    QObject Ziel;
};

TEST(Dialog, DestroyingTheOwnerOfTwoNestedDialogsEndsBothLoops)
{
    TestApp();
    TWachhund wachhund;
    // On the heap, because it is deleted by hand below, together with the two dialogs.
    auto* besitzer = new TWindow(nullptr, "Besitzer");
    ASSERT_TRUE(besitzer->Create());
    auto* aussen = new TSelbstDialog(besitzer, 300);
    int innen = 0;
    // The outer dialog's message opens the inner one inside the outer loop, and the inner one's
    // message destroys the owner of both. The inner Execute has to return first, so that innen is
    // set before the outer one ends.
    aussen->BeiNachricht = [&](TSelbstDialog& d) {
        auto* inneres = new TSelbstDialog(&d, 300);
        inneres->BeiNachricht = [&](TSelbstDialog&) { besitzer->Destroy(); };
        innen = inneres->Execute();
    };
    EXPECT_EQ(aussen->Execute(), IDCANCEL);
    EXPECT_EQ(innen, IDCANCEL);
    // Destroying the owner took away the windows but not the objects, so aussen can still be asked
    // here.
    EXPECT_FALSE(aussen->IsWindow());
    EXPECT_FALSE(TestApp().InModal());
    delete besitzer; // the dialogs are its children
    ProcessPendingEvents();
}

TEST(Dialog, ADialogDeletedInItsOwnLoopEndsItAndIsNotTouchedAfter)
{
    TestApp();
    TWachhund wachhund;
    auto* dlg = new TSelbstDialog(nullptr, 300);
    dlg->BeiNachricht = [](TSelbstDialog& d) { DeleteWindowLater(&d); };
    // dlg must not be used after this call, since the object is deleted through its own message.
    // Execute has to bring back its result without it.
    EXPECT_EQ(dlg->Execute(), IDCANCEL);
    EXPECT_FALSE(TestApp().InModal());

    // The same under the modal handler: its step deletes the dialog.
    TModalHandler handler;
    // Here the object is gone when the step returns, so the handler must not touch the dialog to
    // record the end.
    handler.Dialog([](TWindow& w) { delete &w; });
    EXPECT_EQ((new TSelbstDialog(nullptr, 300))->Execute(), IDCANCEL);
    ASSERT_EQ(handler.Shown().size(), 1u);
    EXPECT_TRUE(handler.Shown()[0].Scripted);
    ProcessPendingEvents();
}

} // namespace
