// The services: German numbers and dates whatever the locale, and the file drop.

#include "CertprintTestHilfen.h"

#include "dienste/TFileDrop.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "owl/Controls.h"
#include "owl/TDialog.h"
#include "support/Gebietsschema.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

using namespace certprint;

namespace {

TEST(Zahlen, GermanTextsAreReadAndWrittenWhateverTheLocale)
{
    TDeutschesGebietsschema de; // and the same in the C locale, as the checks below are locale-free
    for (int runde = 0; runde < 2; ++runde) {
        if (runde == 1) std::setlocale(LC_ALL, "C");
        struct
        {
            const char* text;
            double wert;
        } const lesen[] = {
            {"1,234", 1.234}, {" -12,5 ", -12.5}, {"+3", 3}, {",5", 0.5}, {"7,", 7},
            {"1,5E3", 1500},  {"2e-2", 0.02},     {"", 0},   {"abc", 0},  {"1.234", 0},
            {"1.234,5", 0},   {"1,2,3", 0},       {"-", 0},  {"1e", 0},   {"12 3", 0},
        };
        for (const auto& l : lesen) EXPECT_DOUBLE_EQ(MyStrToFloat(l.text), l.wert) << l.text;
        EXPECT_DOUBLE_EQ(TextAlsZahl("13,2"), 13.2);

        struct
        {
            const char* muster;
            double wert;
            const char* text;
        } const formen[] = {
            {"##,##0.0", 1234567.25, "1.234.567,3"},
            {"##,##0.0", 0.05, "0,1"},
            {"##,##0.0", -0.04, "0,0"},
            {"##,##0.0", 999.95, "1.000,0"},
            {"0.00", 0.125, "0,13"},
            {"0.00", -2.5, "-2,50"},
            {"###,##0", 1234.5, "1.235"},
            {"###,###,##0", 1e9, "1.000.000.000"},
            {"0", 2.5, "3"},
            {"0", -2.5, "-3"},
            {"####0", 12345.4, "12345"},
            {"##0", 0, "0"},
            {"##0.00", 13.2, "13,20"},
            {"0.0", 0.25, "0,3"},
            {"0.0", 1e-300, "0,0"},
        };
        for (const auto& f : formen) EXPECT_EQ(FormatFloat(f.muster, f.wert), f.text) << f.muster << " " << f.wert;
        EXPECT_EQ(FormatFloatText("##,##0.0", "1234,56"), "1.234,6");
        EXPECT_EQ(FormatFloatText("0.00", "kein"), "0,00");

        EXPECT_EQ(FloatToStr(13.2), "13,2");
        EXPECT_EQ(FloatToStr(-0.5), "-0,5");
        EXPECT_EQ(FloatToStr(100), "100");
        EXPECT_EQ(FloatToStr(1.5e20), "1,5E20");
        EXPECT_EQ(FloatToStr(1e-7), "1E-7");
        EXPECT_NEAR(MyStrToFloat(FloatToStr(1.0 / 3.0)), 1.0 / 3.0, 1e-14);

        int j = 0, m = 0, t = 0;
        EXPECT_EQ(DatumText(2008, 7, 5), "05.07.2008");
        EXPECT_TRUE(DatumLesen("29.02.2008", j, m, t));
        EXPECT_EQ(j * 10000 + m * 100 + t, 20080229);
        for (const char* falsch :
             {"29.02.2007", "31.04.2004", "1.1.2004", "00.01.2004", "01.13.2004", "01-01-2004", "01.01.0000"})
            EXPECT_FALSE(DatumLesen(falsch, j, m, t)) << falsch;
        certprint_test::StartZuruecksetzen({});
        EXPECT_TRUE(VexaCommons().CheckDecimalPoint());
    }
}

class Ablage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        certprint_test::App();
        Fenster = std::make_unique<TWindow>(nullptr, "Ablage");
        Fenster->Attr.W = 300, Fenster->Attr.H = 200;
        Feld = new TStatic(Fenster.get(), 10, "Bild", 10, 10, 200, 100);
        ASSERT_TRUE(Fenster->Create());
    }
    // A drop of the files at the point, as the desktop delivers it to the widget.
    void Fallen(TWindow& ziel, const std::vector<std::string>& dateien, QPoint punkt = QPoint(20, 30))
    {
        QMimeData daten;
        QList<QUrl> urls;
        for (const auto& d : dateien) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(d)));
        daten.setUrls(urls);
        QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel.GetWidget(), &hinein);
        QDropEvent fallen(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel.GetWidget(), &fallen);
    }
    std::unique_ptr<TWindow> Fenster;
    TStatic* Feld = nullptr;
};

TEST_F(Ablage, DroppedFilesArriveInTheirOrderWithTheirFullPaths)
{
    TFileDrop ablage;
    int aufrufe = 0;
    ablage.OnDrop = [&](TFileDrop& a) {
        EXPECT_EQ(&a, &ablage);
        ++aufrufe;
    };
    ablage.SetDropControl(Feld);
    EXPECT_TRUE(ablage.EnableDrop());
    const std::string lang = "/tmp/" + std::string(280, 'x') + "/M\xC3\xBChle.jpg";
    ASSERT_GT(lang.size(), 290u);
    Fallen(*Feld, {"/tmp/a.jpg", lang, "/tmp/c d.png"});
    EXPECT_EQ(aufrufe, 1);
    ASSERT_EQ(ablage.FileCount(), 3);
    EXPECT_EQ(ablage.Files(), (std::vector<std::string>{"/tmp/a.jpg", "/tmp/" + std::string(280, 'x') + "/M\xFChle.jpg",
                                                        "/tmp/c d.png"}));
    EXPECT_EQ(ablage.DropPoint().x, 20);
    EXPECT_EQ(ablage.DropPoint().y, 30);
    // Switched off, nothing arrives, and the last drop stays.
    ablage.SetEnableDrop(false);
    Fallen(*Feld, {"/tmp/neu.jpg"});
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(ablage.FileCount(), 3);
}

TEST_F(Ablage, TheSameControlIsHookedOnceAndAComponentWithoutOneTakesNothing)
{
    TFileDrop ohne;
    ohne.SetEnableDrop(true);
    EXPECT_FALSE(ohne.EnableDrop());

    TFileDrop ablage;
    int aufrufe = 0;
    ablage.OnDrop = [&](TFileDrop&) { ++aufrufe; };
    ablage.SetDropControl(Feld);
    ablage.SetDropControl(Feld);
    Fallen(*Feld, {"/tmp/a.jpg"});
    EXPECT_EQ(aufrufe, 1);
    // Released once, the control takes no more drops: it was hooked only once.
    ablage.SetDropControl(nullptr);
    EXPECT_FALSE(ablage.EnableDrop());
    Fallen(*Feld, {"/tmp/b.jpg"});
    EXPECT_EQ(aufrufe, 1);
    // Another control: the first is let go.
    auto* zweites = new TStatic(Fenster.get(), 11, "Logo", 10, 120, 200, 50);
    zweites->Create();
    ablage.SetDropControl(Feld);
    ablage.SetDropControl(zweites);
    Fallen(*Feld, {"/tmp/c.jpg"});
    EXPECT_EQ(aufrufe, 1);
    Fallen(*zweites, {"/tmp/d.jpg"});
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(ablage.Files(), std::vector<std::string>{"/tmp/d.jpg"});
}

} // namespace

namespace {

TEST_F(Ablage, AComponentOutlivingItsControlLetsItGo)
{
    auto ablage = std::make_unique<TFileDrop>();
    ablage->SetDropControl(Feld);
    Fenster.reset(); // the form and its control go first
    ablage->SetEnableDrop(false);
    ablage.reset();
}

} // namespace
