#include "OwlTestApp.h"

#include "owl/Controls.h"
#include "owl/TDialog.h"
#include "owl/TModalHandler.h"
#include "owl/TModule.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <cstring>

namespace {

#pragma pack(push, 1)
// Laid out in the order the dialog constructs its controls.
struct TBauteilDaten {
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
    TBauteilDialog(TWindow* parent, TBauteilDaten* daten) : TDialog(parent, 200)
    {
        Name = new TEdit(this, 101, sizeof daten->Name);
        Neu = new TRadioButton(this, 103);
        Alt = new TRadioButton(this, 104);
        Aktiv = new TCheckBox(this, 102);
        Art = new TComboBox(this, 105);
        Schichten = new TListBox(this, 106);
        Anzahl = new TSpinEdit(this, 107, sizeof daten->Anzahl);
        Anzahl->Maximum = 20;
        Anzahl->LargeStep = 5;
        SetTransferBuffer(daten);
    }
    TEdit* Name;
    TRadioButton *Neu, *Alt;
    TCheckBox* Aktiv;
    TComboBox* Art;
    TListBox* Schichten;
    TSpinEdit* Anzahl;
    std::vector<std::string> Meldungen;

    void EvName() { Meldungen.push_back("101 EN_CHANGE"); }
    void EvAktiv() { Meldungen.push_back("102 BN_CLICKED"); }
    void EvAlt() { Meldungen.push_back("104 BN_CLICKED"); }
    void EvArt() { Meldungen.push_back("105 CBN_SELCHANGE"); }
    void EvSchichten() { Meldungen.push_back("106 LBN_SELCHANGE"); }
    void CmPruefen() { Meldungen.push_back("110 Cm"); }
    DECLARE_RESPONSE_TABLE(TBauteilDialog);
};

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
    std::strcpy(d.Name, "Au\xDF" "enwand");
    d.Neu = 0;
    d.Alt = 1;
    d.Aktiv = 1;
    d.Art.Clear();
    for (const char* a : {"Massiv", "Holzbau", "Leichtbau"}) d.Art.AddString(a);
    d.Art.Select(1);
    d.Schichten.Clear();
    for (const char* s : {"Putz", "Ziegel", "D\xE4mmung"}) d.Schichten.AddString(s);
    d.Schichten.Select(2);
    std::strcpy(d.Anzahl, "12");
}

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
    const int breite = (fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    EXPECT_EQ(dlg.MapDialogRect(TRect(0, 0, 40, 80)), TRect(0, 0, 10 * breite, 10 * fm.height()));
    const TRect ok = dlg.MapDialogRect(TRect(118, 135, 168, 149));
    const QWidget* knopf = Objekt<TButton>(dlg, IDOK)->GetWidget();
    EXPECT_EQ(knopf->geometry(), QRect(ok.left, ok.top, ok.Width(), ok.Height()));
    const TRect ganz = dlg.MapDialogRect(TRect(0, 0, 232, 156));
    EXPECT_EQ(dlg.GetClientRect(), ganz);

    EXPECT_TRUE(RenderToPng(dlg, BildDatei("owl_dialog.png")));
    dlg.Destroy();
    EXPECT_EQ(dlg.GetDlgItem(101), 0u);
    EXPECT_EQ(dlg.GetChildren().size(), 7u); // the layer's own objects went with the window
}

TEST(Dialog, TransferFillsTheControlsAtSetUpAndTheRecordOnOkOnly)
{
    TestApp();
    TBauteilDaten daten{};
    Fuellen(daten);
    TModalHandler handler;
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
    dlg.Meldungen.clear();
    const auto widget = [&](int id) { return TWindow::GetWindowPtr(dlg.GetDlgItem(id))->GetWidget(); };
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
        ASSERT_EQ(dlg.Meldungen.size(), 1u) << f.meldung;
        EXPECT_EQ(dlg.Meldungen[0], f.meldung);
    }
    // Auto radio buttons of one group exclude each other; the check box is apart.
    qobject_cast<QAbstractButton*>(widget(103))->click();
    EXPECT_EQ(dlg.IsDlgButtonChecked(103), BF_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(104), BF_UNCHECKED);
    // Selections the program makes are no notifications, as in Windows.
    dlg.Meldungen.clear();
    dlg.Art->SetSelIndex(0);
    dlg.Schichten->SetSelIndex(2);
    dlg.Aktiv->SetCheck(BF_CHECKED);
    EXPECT_TRUE(dlg.Meldungen.empty());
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
    auto* zeile = dlg.Anzahl->GetWidget()->findChild<QLineEdit*>();
    auto* leiste = dlg.Anzahl->GetWidget()->findChild<QScrollBar*>();
    ASSERT_NE(zeile, nullptr);
    ASSERT_NE(leiste, nullptr);
    const auto taste = [&](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_5 ? QStringLiteral("5") : QString());
        QCoreApplication::sendEvent(zeile, &e);
    };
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
    EXPECT_EQ(fehlt.Execute(), -1);
    ASSERT_EQ(handler.Shown().size(), 1u);
    EXPECT_EQ(handler.Shown()[0].Kind, TModalHandler::TShown::MessageBox);
    EXPECT_NE(handler.Shown()[0].Text.find("Dialog 999"), std::string::npos) << handler.Shown()[0].Text;

    TDialog dlg(nullptr, 300);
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
}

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
    handler.Dialog([](TWindow& dlg) {
        dlg.SendMessage(WM_COMMAND, IDOK); // answered No: the dialog stays
        EXPECT_TRUE(dlg.IsWindow());
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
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
    EXPECT_EQ(s[0].Kind, TModalHandler::TShown::Dialog);
    EXPECT_EQ(s[0].Caption, "Frage");
    EXPECT_EQ(s[0].Result, IDOK);
    for (int i : {1, 2}) {
        EXPECT_EQ(s[i].Kind, TModalHandler::TShown::MessageBox);
        EXPECT_EQ(s[i].Text, "\xC3\x84nderungen speichern?");
        EXPECT_EQ(s[i].Caption, "Frage");
        EXPECT_EQ(s[i].Type, MB_YESNO | MB_ICONQUESTION);
    }
    EXPECT_EQ(s[1].Result, IDNO);
    EXPECT_EQ(s[2].Result, IDYES);
    EXPECT_EQ(s[3].Result, IDCANCEL);
    EXPECT_FALSE(s[3].Scripted);
}

} // namespace
