// The settings pages' controls: the decimal spin edit, the colour and line-style boxes and
// the font and line preview buttons, in a dialog of their own.
#include "OwlTestApp.h"

#include "owl/ColorComboBox.h"
#include "owl/DoubleSpinEdit.h"
#include "owl/GrafikODButton.h"
#include "owl/LinesComboBox.h"
#include "owl/TDialog.h"
#include "owl/TModalHandler.h"
#include "owl/TextODButton.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace {

// The controls are made in the constructor, before Create, so a test can set steps and ranges on
// them first. They are handed the dialog as parent, and the raw pointers are never deleted here.
// `farben` goes to the colour box as its item count: 16 fits its built-in table, while another
// count without a table brings up a message box during construction.
class TMusterDialog : public TDialog {
public:
    explicit TMusterDialog(uint16_t farben = 16) : TDialog(nullptr, 610)
    {
        Zahl = new TDoubleSpinEdit(this, 101, 8);
        Farbe = new TColorComboBox(this, 103, 16, farben);
        Linie = new TLinesComboBox(this, 105, 16, 12);
        Text = new TTextODButton(this, 106);
        Grafik = new TGrafikODButton(this, 107);
    }
    TDoubleSpinEdit* Zahl;
    TColorComboBox* Farbe;
    TLinesComboBox* Linie;
    TTextODButton* Text;
    TGrafikODButton* Grafik;
};

// The list of an opened box, drawn as the user sees it.
QImage OffeneListe(TComboBox& box, const std::string& datei)
{
    auto* combo = qobject_cast<QComboBox*>(box.GetWidget());
    EXPECT_TRUE(combo);
    // EXPECT_TRUE only records the failure, and ASSERT cannot be used in a function that returns a
    // value. The null image lets the caller's isNull check end the test.
    if (!combo) return {};
    combo->showPopup();
    // The popup must have handled its show and layout events before it is grabbed.
    QApplication::processEvents();
    // The window around the list is grabbed, not the view itself; Eintrag maps to that same
    // window, so its points can be used directly in this image.
    QWidget* liste = combo->view()->window();
    liste->repaint();
    QImage bild = liste->grab().toImage();
    EXPECT_TRUE(bild.save(QString::fromStdString(BildDatei(datei))));
    combo->hidePopup();
    return bild;
}

QPoint Eintrag(TComboBox& box, int index)
{
    // visualRect counts from the viewport's corner, hence the mapping. The result is the item's
    // top left corner, to which callers add an offset into the sample.
    auto* combo = qobject_cast<QComboBox*>(box.GetWidget());
    return combo->view()->viewport()->mapTo(combo->view()->window(),
                                            combo->view()->visualRect(combo->model()->index(index, 0)).topLeft());
}

} // namespace

TEST(Muster, TheDecimalSpinEditStaysAtItsLimitsAndWritesItsValueWithAPoint)
{
    TestApp();
    TMusterDialog dlg;
    dlg.Zahl->SmallStep = 0.5;
    dlg.Zahl->LargeStep = 2.0;
    dlg.Zahl->SetRange(0.0, 5.0);
    ASSERT_TRUE(dlg.Create());
    TDoubleSpinEdit& spin = *dlg.Zahl;
    auto* zeile = spin.GetWidget()->findChild<QLineEdit*>();
    auto* leiste = spin.GetWidget()->findChild<QScrollBar*>();
    ASSERT_NE(zeile, nullptr);
    ASSERT_NE(leiste, nullptr);
    // Sent straight to the line edit and handled before the call returns, so neither focus nor a
    // visible window is needed.
    const auto taste = [&](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(zeile, &e);
    };
    // The steps build on each other, so their order matters: from 5.0 the scroll bar's add step
    // takes away SmallStep (4.5), then Page Down takes LargeStep (2.5). Values set outside the
    // range land on the nearer limit, -3.25 on 0.0 and 12.0 on 5.0. The text has one decimal and
    // is padded to four characters; 24.25 reads "24.2" while GetValue keeps the full value.
    const struct {
        std::function<void()> schritt;
        double wert;
        const char* text;
    } faelle[] = {
        {[&] { spin.SetValue(5.0); }, 5.0, " 5.0"},
        {[&] { taste(Qt::Key_Up); }, 5.0, " 5.0"},
        {[&] { taste(Qt::Key_PageUp); }, 5.0, " 5.0"},
        {[&] { taste(Qt::Key_Home); }, 5.0, " 5.0"},
        {[&] { leiste->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 4.5, " 4.5"},
        {[&] { taste(Qt::Key_PageDown); }, 2.5, " 2.5"},
        {[&] { spin.SetValue(0.0); }, 0.0, " 0.0"},
        {[&] { taste(Qt::Key_Down); }, 0.0, " 0.0"},
        {[&] { taste(Qt::Key_PageDown); }, 0.0, " 0.0"},
        {[&] { taste(Qt::Key_End); }, 0.0, " 0.0"},
        {[&] { spin.SetValue(-3.25); }, 0.0, " 0.0"},
        {[&] { spin.SetValue(12.0); }, 5.0, " 5.0"},
        {[&] { spin.SetRange(0.0, 30.0); spin.SetValue(24.25); }, 24.25, "24.2"},
    };
    for (const auto& f : faelle) {
        f.schritt();
        EXPECT_DOUBLE_EQ(spin.GetValue(), f.wert) << f.text;
        EXPECT_EQ(dlg.GetDlgItemText(101), f.text);
    }
    dlg.Destroy();
}

TEST(Muster, TheColourBoxFindsAndGivesItsSixteenColours)
{
    TestApp();
    TMusterDialog dlg;
    ASSERT_TRUE(dlg.Create());
    TColorComboBox& farbe = *dlg.Farbe;
    EXPECT_EQ(farbe.GetCount(), 16);
    EXPECT_EQ(farbe.GetSelIndex(), 0);
    EXPECT_EQ(farbe.GetFarbe(10), RGB(255, 251, 240));
    // Red is the lowest byte of a COLORREF, so this is 15793151.
    EXPECT_EQ(farbe.GetFarbe(10), 255u + 251u * 256u + 240u * 65536u);
    // Only an exact match counts: (255, 251, 241) misses item 10 by one step of blue and gives 0.
    // As red is item 0 too, a result of 0 does not tell a hit from a miss.
    const struct {
        COLORREF wert;
        int index;
    } faelle[] = {{RGB(255, 255, 255), 12}, {RGB(0, 0, 0), 15}, {RGB(255, 0, 0), 0}, {RGB(225, 225, 225), 13},
                  {RGB(1, 2, 3), 0},        {RGB(255, 251, 241), 0}};
    for (const auto& f : faelle) EXPECT_EQ(farbe.FindeFarbe(f.wert), f.index) << f.wert;
    // Names are single-byte text in code page 1252, where DF is the sharp s.
    EXPECT_EQ(farbe.GetItem(12).Name, "Wei\xDF");

    // Opened, each item shows its colour square.
    const QImage bild = OffeneListe(farbe, "farben_offen.png");
    ASSERT_FALSE(bild.isNull());
    for (int i : {0, 2, 9, 15})
        EXPECT_EQ(bild.pixelColor(Eintrag(farbe, i) + QPoint(10, 8)), QColor::fromRgb(GetRValue(farbe.GetFarbe(i)), GetGValue(farbe.GetFarbe(i)), GetBValue(farbe.GetFarbe(i))))
            << i;
    dlg.Destroy();
}

TEST(Muster, AColourBoxWithoutItemsAndACountOtherThanSixteenSaysSoAndListsSixteen)
{
    TestApp();
    // The handler has to stand before the dialog, because the box already appears in the dialog's
    // constructor.
    TModalHandler handler;
    handler.MessageBoxAnswer(IDOK);
    TMusterDialog dlg(12);
    ASSERT_EQ(handler.Shown().size(), 1u);
    EXPECT_EQ(handler.Shown()[0].Kind, TModalHandler::TShown::MessageBox);
    EXPECT_EQ(handler.Shown()[0].Caption, "Info");
    EXPECT_EQ(handler.Shown()[0].Text, "ColorArray muss gesetzt werden, wenn Anzahl der Items != 16");
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.Farbe->GetCount(), 16);
    EXPECT_EQ(dlg.Farbe->FindeFarbe(RGB(0, 0, 0)), 15);
    dlg.Destroy();

    // A table of its own is taken as it is, without a word.
    const TColorAndName eigene[] = {{10, 20, 30, "Tief"}, {200, 100, 0, "Orange"}};
    TModalHandler still;
    // This dialog is never created, so the box is asked without a window. It is declared after its
    // parent and therefore destroyed first.
    TDialog leer(nullptr, 610);
    TColorComboBox box(&leer, 103, 16, 2, eigene);
    EXPECT_TRUE(still.Shown().empty());
    EXPECT_EQ(box.GetItemCount(), 2);
    EXPECT_EQ(box.FindeFarbe(RGB(200, 100, 0)), 1);
    EXPECT_EQ(box.GetFarbe(0), RGB(10, 20, 30));
}

TEST(Muster, TheLineBoxFindsStyleAndWidthAndDrawsEachSample)
{
    TestApp();
    TMusterDialog dlg;
    ASSERT_TRUE(dlg.Create());
    TLinesComboBox& linie = *dlg.Linie;
    EXPECT_EQ(linie.GetCount(), 12);
    // Each style has three items, for widths 1 to 3, in the order solid, dash, dash-dot,
    // dash-dot-dot. Dash-dot starts at 6, so width 2 is item 7. PS_DOT and a width of 4 are not in
    // the list and give 0.
    const struct {
        int32_t stil, breite;
        int index;
    } faelle[] = {{PS_DASHDOT, 2, 7}, {PS_DOT, 1, 0}, {PS_SOLID, 3, 2}, {PS_DASH, 1, 3}, {PS_DASHDOTDOT, 3, 11}, {PS_SOLID, 4, 0}};
    for (const auto& f : faelle) {
        TLinienArt gesucht;
        gesucht.Stil = f.stil;
        gesucht.Breite = f.breite;
        EXPECT_EQ(linie.FindeLinie(gesucht), f.index) << f.stil << " " << f.breite;
    }
    TLinienArt l;
    linie.GetLinie(l, 10);
    EXPECT_EQ(l.Stil, PS_DASHDOTDOT);
    EXPECT_EQ(l.Breite, 2);
    EXPECT_EQ(l.Farbe, RGB(0, 0, 0));

    // Opened: a solid sample is unbroken along its middle, the dashed ones have gaps.
    const QImage bild = OffeneListe(linie, "linien_offen.png");
    ASSERT_FALSE(bild.isNull());
    // Counts the dark pixels in one row, 8 below the item's top, leaving out 12 columns at either
    // side. Returns that count and the number of columns looked at: a box 200 wide gives 176.
    const auto schwarz = [&](int index) {
        const QPoint a = Eintrag(linie, index);
        const int breite = linie.GetWidget()->width();
        int n = 0, von = 0;
        for (int x = 12; x < breite - 12; ++x, ++von)
            if (bild.pixelColor(a + QPoint(x, 8)).lightness() < 100) ++n;
        return std::pair(n, von);
    };
    for (int i : {0, 1, 2}) {
        const auto [n, von] = schwarz(i);
        EXPECT_EQ(n, von) << i;
    }
    // The thinnest item of each broken style. Of 176 columns, more than 44 and fewer than 158 must
    // be dark, which leaves room for different dash lengths.
    for (int i : {3, 6, 9}) {
        const auto [n, von] = schwarz(i);
        EXPECT_GT(n, von / 4) << i;
        EXPECT_LT(n, von * 9 / 10) << i;
    }
    dlg.Destroy();
}

TEST(Muster, ThePreviewButtonsDrawTheFontSampleAndTheFrameKinds)
{
    TestApp();
    TMusterDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.Text->Hintergrund = RGB(255, 251, 240);
    dlg.Text->TextFarbe = RGB(0, 0, 255);
    dlg.Grafik->Modus = TGrafikODButton::ModusRahmen;
    dlg.Grafik->Rahmenart = 3;
    dlg.Grafik->StiftFarbe = RGB(255, 0, 0);
    // A LOGPEN's width is in x alone; y is not used.
    dlg.Grafik->Stift.lopnWidth.x = 2;
    dlg.GetWidget()->show();
    EXPECT_TRUE(RenderToPng(dlg, BildDatei("muster.png")));
    auto* knopf = qobject_cast<QPushButton*>(dlg.Text->GetWidget());
    ASSERT_TRUE(knopf);
    EXPECT_FALSE(knopf->isEnabled());

    // The box around the blue text of the sample [pixels].
    const auto blauerText = [&] {
        const QImage bild = knopf->grab().toImage();
        QRect r;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c.blue() > 150 && c.red() < 120) r |= QRect(x, y, 1, 1);
            }
        return r;
    };
    const QRect waagrecht = blauerText();
    EXPECT_GT(waagrecht.width(), 2 * waagrecht.height());
    EXPECT_NEAR(waagrecht.center().x(), knopf->width() / 2, 3);
    EXPECT_NEAR(waagrecht.center().y(), knopf->height() / 2, 3);
    // A font turned by 90 degrees shows the other text, running upwards.
    LOGFONT senkrecht = dlg.Text->LogFont;
    // Both angles are in tenths of a degree, counter-clockwise. The rest of the font is copied, so
    // only the direction changes.
    senkrecht.lfEscapement = senkrecht.lfOrientation = 900;
    dlg.Text->SetFont(std::make_unique<TFont>(senkrecht));
    const QRect senkrechtText = blauerText();
    EXPECT_GT(senkrechtText.height(), senkrechtText.width());
    // The same text turned would be about as tall as the first was wide; being shorter shows that
    // another text was drawn.
    EXPECT_LT(senkrechtText.height(), waagrecht.width());
    EXPECT_TRUE(knopf->grab().save(QString::fromStdString(BildDatei("muster_vtext.png"))));

    // The frame kinds: a red frame for 0 to 3, the background alone beyond.
    auto* grafik = dlg.Grafik->GetWidget();
    // Counts pure red only. Each call grabs the button anew, so a field changed just before
    // already shows.
    const auto rot = [&] {
        const QImage bild = grafik->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == QColor(255, 0, 0)) ++n;
        return n;
    };
    for (int art : {0, 1, 2, 3}) {
        dlg.Grafik->Rahmenart = art;
        EXPECT_GT(rot(), 0) << art;
    }
    dlg.Grafik->Rahmenart = 4;
    EXPECT_EQ(rot(), 0);
    // A line sample is drawn in the pen's colour.
    dlg.Grafik->Modus = TGrafikODButton::ModusLinie;
    EXPECT_GT(rot(), 0);
    dlg.Destroy();
}
