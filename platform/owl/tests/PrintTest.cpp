#include "OwlTestApp.h"

#include "owl/Printing.h"
#include "owl/TModalHandler.h"

#include "gdi/TPrintDC.h"
#include "support/Druckdienst.h"
#include "support/TestDateien.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTimer>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Pages (two unless told), each with its number in large letters.
class TSeiten : public TPrintout {
public:
    explicit TSeiten(int anzahl = 2) : TPrintout("Datenblatt"), Anzahl(anzahl) {}
    void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override
    {
        minPage = 1;
        maxPage = Anzahl;
        selFrom = selTo = 0;
    }
    bool HasPage(int page) override { return page >= 1 && page <= Anzahl; }
    void PrintPage(int page, TRect& rect, unsigned) override
    {
        Seiten.push_back(page);
        Flaechen.push_back(PageSize);
        if (BeiSeite) BeiSeite(page);
        DC->SetMapMode(MM_ANISOTROPIC);
        DC->SetWindowExt(TSize(2100, 2970));
        DC->SetViewportExt(TSize(rect.Width(), rect.Height()));
        DC->SelectObject(TFont("Arial", -80));
        const std::string text = "Seite " + std::to_string(page) + " von " + std::to_string(Anzahl);
        DC->TextOut(200, 300, text.c_str());
        DC->Rectangle(200, 500, 1900, 2700);
    }
    int Anzahl;
    std::vector<int> Seiten;
    std::vector<TSize> Flaechen;
    std::function<void(int)> BeiSeite; // called as a page begins
};

std::string Ausgabe(const std::string& befehl)
{
    std::string aus;
    FILE* p = ::popen(befehl.c_str(), "r");
    if (!p) return aus;
    char puffer[4096];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
    ::pclose(p);
    return aus;
}

std::string Text(const std::string& pdf) { return Ausgabe("pdftotext -layout '" + pdf + "' - 2>/dev/null"); }

size_t Anzahl(const std::string& text, const std::string& wort)
{
    size_t n = 0;
    for (size_t p = text.find(wort); p != std::string::npos; p = text.find(wort, p + 1)) ++n;
    return n;
}

TEST(Print, TwoPagesThroughThePrinterDialogIntoAPdf)
{
    TestApp();
    TTempOrdner ordner;
    TModalHandler handler;
    const std::string datei = ordner.Datei("druck.pdf");
    handler.PrintDialog(true, [&](TPrintDialogData& d) {
        EXPECT_EQ(d.MinPage, 1);
        EXPECT_EQ(d.MaxPage, 2);
        d.OutputFile = datei;
    });
    TPrinter drucker;
    TSeiten seiten;
    ASSERT_TRUE(drucker.Print(nullptr, seiten, true));
    EXPECT_EQ(seiten.Seiten, (std::vector<int>{1, 2}));
    EXPECT_EQ(drucker.PagesPrinted(), 2);
    EXPECT_GT(seiten.Flaechen[0].cx, 0);
    const std::string text = Text(datei);
    const size_t eins = text.find("Seite 1 von 2"), zwei = text.find("Seite 2 von 2");
    ASSERT_NE(eins, std::string::npos) << text;
    ASSERT_NE(zwei, std::string::npos) << text;
    EXPECT_LT(eins, zwei);
    EXPECT_EQ(Anzahl(text, "\f"), 2u); // two pages
    ASSERT_EQ(handler.Shown().size(), 1u);
    EXPECT_EQ(handler.Shown()[0].Kind, TModalHandler::TShown::Print);
}

TEST(Print, ThePageRangeAndCopiesOfTheDialogAreHonouredAndCancelPrintsNothing)
{
    TestApp();
    TTempOrdner ordner;
    TModalHandler handler;
    const std::string datei = ordner.Datei("seite2.pdf");
    handler.PrintDialog(true, [&](TPrintDialogData& d) {
        d.PageRange = true;
        d.FromPage = d.ToPage = 2;
        d.Copies = 2;
        d.OutputFile = datei;
    });
    handler.PrintDialog(false);
    TPrinter drucker;
    TSeiten seiten;
    ASSERT_TRUE(drucker.Print(nullptr, seiten, true));
    const std::string text = Text(datei);
    EXPECT_EQ(Anzahl(text, "Seite 1 von 2"), 0u) << text;
    EXPECT_EQ(Anzahl(text, "Seite 2 von 2"), 2u) << text; // two copies of page 2
    TSeiten nochmal;
    EXPECT_FALSE(drucker.Print(nullptr, nochmal, true));
    EXPECT_EQ(drucker.GetError(), 2);
    EXPECT_TRUE(nochmal.Seiten.empty());
}

TEST(Print, TheSamePrintoutOntoAPdfWriter)
{
    TestApp();
    TTempOrdner ordner;
    const std::string datei = ordner.Datei("pdfwriter.pdf");
    TPrinter drucker;
    TSeiten seiten;
    ASSERT_TRUE(drucker.PrintToPdf(seiten, datei));
    const std::string text = Text(datei);
    EXPECT_NE(text.find("Seite 1 von 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Seite 2 von 2"), std::string::npos) << text;
    EXPECT_EQ(Anzahl(text, "\f"), 2u);
}

// pdfinfo's page count.
struct TPdfInfo {
    int Seiten = 0;
};

TPdfInfo Info(const std::string& pdf)
{
    TPdfInfo i;
    const std::string aus = Ausgabe("pdfinfo '" + pdf + "' 2>/dev/null");
    if (const size_t p = aus.find("Pages:"); p != std::string::npos) i.Seiten = std::atoi(aus.c_str() + p + 6);
    return i;
}

// Whether the first sheet's text runs down the sheet rather than across it: a landscape page
// lies turned on a portrait sheet. The queue's PDF printer redraws the glyphs, so their places
// are read, not their text: from one glyph to the next a line steps along x, a turned line along y.
bool Gedreht(const std::string& pdf)
{
    const std::string aus = Ausgabe("pdftotext -bbox -f 1 -l 1 '" + pdf + "' - 2>/dev/null");
    // The coordinates are read without the locale: the tests also run on a German one.
    auto zahl = [&](size_t ab, const char* name) {
        double v = 0;
        const size_t p = aus.find(name, ab);
        if (p != std::string::npos) std::from_chars(aus.data() + p + std::strlen(name), aus.data() + aus.size(), v);
        return v;
    };
    std::vector<std::pair<double, double>> glyphen;
    for (size_t p = aus.find("<word xMin="); p != std::string::npos; p = aus.find("<word xMin=", p + 1))
        glyphen.emplace_back(zahl(p, "xMin=\""), zahl(p, "yMin=\""));
    int quer = 0, laengs = 0;
    for (size_t i = 1; i < glyphen.size(); ++i) {
        const double dx = std::abs(glyphen[i].first - glyphen[i - 1].first);
        const double dy = std::abs(glyphen[i].second - glyphen[i - 1].second);
        if (dx < 0.5 && dy > 0.5 && dy < 30) ++laengs;
        if (dy < 0.5 && dx > 0.5 && dx < 30) ++quer;
    }
    return laengs > quer;
}

// What the dialog chose reaches the queue: the printer, the orientation, the page list and
// the pages per sheet, on one printer object that keeps them for the next dialog.
TEST(PrintQueue, TheDialogsChoicesReachTheQueue)
{
    TestApp();
    TDruckdienst dienst;
    ASSERT_TRUE(dienst.Fehler().empty()) << dienst.Fehler();
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_quer")) << dienst.Fehler();
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_zwei")) << dienst.Fehler();
    TModalHandler handler;
    handler.PrintDialog(true, [](TPrintDialogData& d) {
        d.PrinterName = "hw_quer";
        d.Landscape = true;
        d.PageRange = true;
        d.PageList = "2,5";
    });
    TPrinter drucker;
    TSeiten fuenf(5);
    ASSERT_TRUE(drucker.Print(nullptr, fuenf, true)) << drucker.GetError() << dienst.Protokoll();
    EXPECT_EQ(fuenf.Seiten, (std::vector<int>{2, 5}));
    const auto quer = dienst.Ausgaben("hw_quer");
    ASSERT_EQ(quer.size(), 1u) << dienst.Protokoll();
    EXPECT_EQ(Info(quer[0]).Seiten, 2);
    EXPECT_TRUE(Gedreht(quer[0])) << "landscape pages turned on the sheet";

    // The next dialog shows what was chosen; two pages per sheet on the other queue.
    handler.PrintDialog(true, [](TPrintDialogData& d) {
        EXPECT_EQ(d.PrinterName, "hw_quer");
        EXPECT_TRUE(d.Landscape);
        EXPECT_EQ(d.PageList, "2,5");
        d.PrinterName = "hw_zwei";
        d.Landscape = false;
        d.PagesPerSheet = 2;
    });
    TSeiten nochmal(5);
    ASSERT_TRUE(drucker.Print(nullptr, nochmal, true)) << drucker.GetError();
    const auto zwei = dienst.Ausgaben("hw_zwei");
    ASSERT_EQ(zwei.size(), 1u) << dienst.Protokoll();
    EXPECT_EQ(nochmal.Seiten, (std::vector<int>{2, 5}));
    EXPECT_EQ(Info(zwei[0]).Seiten, 1) << "pages 2 and 5 on one sheet";
    EXPECT_EQ(handler.Pending(), 0u);
}

// Runs the step on the modal window of that class as soon as it is open (a nested modal
// window opens from inside the step before); a window that never opens fails the test.
void Sobald(const char* klasse, std::function<void(QWidget&)> schritt, int versuche = 250)
{
    QTimer::singleShot(20, [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->inherits(klasse)) return schritt(*w);
        if (versuche > 0) return Sobald(klasse, schritt, versuche - 1);
        ADD_FAILURE() << klasse << " did not open";
        if (w) QMetaObject::invokeMethod(w, "reject");
    });
}

// A test before may have ended the application's loop (a program's close); Qt's own modal
// dialogs then return at once. The main loop run once takes that back.
void SchleifeFreigeben()
{
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Qt's own print dialog, driven as a user drives it: the printer chosen, the pages "2,5", and
// under "Eigenschaften" landscape with two pages per sheet; the queue gets exactly that.
TEST(PrintQueue, WhatTheRealPrintDialogIsToldReachesTheQueue)
{
    TestApp();
    TDruckdienst dienst;
    ASSERT_TRUE(dienst.Fehler().empty()) << dienst.Fehler();
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_echt")) << dienst.Fehler();
    SchleifeFreigeben();
    TPrinter drucker;
    TSeiten fuenf(5);
    bool eigenschaften = false, gedruckt = false;
    auto annehmen = [](QWidget& dialog) {
        auto* knoepfe = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        for (QAbstractButton* k : knoepfe->buttons())
            if (knoepfe->buttonRole(k) == QDialogButtonBox::AcceptRole) return k->click();
    };
    Sobald("QPrintDialog", [&](QWidget& w) {
        auto* dialog = &w;
        auto* drucker = dialog->findChild<QComboBox*>("printers");
        drucker->setCurrentIndex(drucker->findText("hw_echt"));

        EXPECT_EQ(drucker->currentText(), "hw_echt");
        dialog->findChild<QRadioButton*>("pagesRadioButton")->click();
        auto* liste = dialog->findChild<QLineEdit*>("pagesLineEdit");
        liste->clear();
        QTest::keyClicks(liste, "2,5");
        Sobald("QPrintPropertiesDialog", [&](QWidget& w) {
            QWidget* fenster = &w;
            fenster->findChild<QRadioButton*>("landscape")->click();
            auto* proBlatt = fenster->findChild<QComboBox*>("pagesPerSheetCombo");
            for (int i = 0; i < proBlatt->count(); ++i)
                if (proBlatt->itemText(i).startsWith("2")) proBlatt->setCurrentIndex(i);
            annehmen(*fenster);
            eigenschaften = true;
        });
        dialog->findChild<QPushButton*>("properties")->click();
        annehmen(*dialog);
        gedruckt = true;
    });
    ASSERT_TRUE(drucker.Print(nullptr, fuenf, true)) << drucker.GetError() << dienst.Protokoll();
    EXPECT_TRUE(eigenschaften);
    EXPECT_TRUE(gedruckt);
    EXPECT_EQ(fuenf.Seiten, (std::vector<int>{2, 5}));
    const auto aus = dienst.Ausgaben("hw_echt");
    ASSERT_EQ(aus.size(), 1u) << dienst.Protokoll();
    EXPECT_EQ(Info(aus[0]).Seiten, 1) << "two pages on one sheet";
    EXPECT_FALSE(Gedreht(aus[0])) << "two landscape pages stand upright, one above the other";
    const TPrintDialogData& d = drucker.GetSetup();
    EXPECT_EQ(d.PrinterName, "hw_echt");
    EXPECT_TRUE(d.Landscape);
    EXPECT_EQ(d.PagesPerSheet, 2);
    EXPECT_EQ(d.PageList, "2,5");
}

// "Druckereinrichtung" chooses the printer and its pages' orientation; the print dialog that
// follows opens on that printer and its properties show that orientation.
TEST(PrintQueue, TheSetUpChoosesThePrinterAndThePrintDialogShowsItsChoice)
{
    TestApp();
    TDruckdienst dienst;
    ASSERT_TRUE(dienst.Fehler().empty()) << dienst.Fehler();
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_a")) << dienst.Fehler();
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_b")) << dienst.Fehler();
    auto knopf = [](QWidget& dialog, QDialogButtonBox::ButtonRole rolle) -> QAbstractButton* {
        auto* knoepfe = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        for (QAbstractButton* k : knoepfe->buttons())
            if (knoepfe->buttonRole(k) == rolle) return k;
        return nullptr;
    };
    SchleifeFreigeben();
    TPrinter drucker;
    std::string titel, ok;
    Sobald("QPrintDialog", [&](QWidget& dialog) {
        titel = dialog.windowTitle().toStdString();
        ok = knopf(dialog, QDialogButtonBox::AcceptRole)->text().toStdString();
        auto* drucker = dialog.findChild<QComboBox*>("printers");
        drucker->setCurrentIndex(drucker->findText("hw_b"));
        Sobald("QPrintPropertiesDialog", [&](QWidget& fenster) {
            fenster.findChild<QRadioButton*>("landscape")->click();
            knopf(fenster, QDialogButtonBox::AcceptRole)->click();
        });
        dialog.findChild<QPushButton*>("properties")->click();
        knopf(dialog, QDialogButtonBox::AcceptRole)->click();
    });
    ASSERT_TRUE(drucker.PrinterSetup(nullptr));
    EXPECT_EQ(titel, "Druckereinrichtung");
    EXPECT_EQ(ok, "OK");
    EXPECT_EQ(drucker.GetSetup().PrinterName, "hw_b");
    EXPECT_TRUE(drucker.GetSetup().Landscape);

    std::string gewaehlt;
    bool quer = false;
    Sobald("QPrintDialog", [&](QWidget& dialog) {
        gewaehlt = dialog.findChild<QComboBox*>("printers")->currentText().toStdString();
        Sobald("QPrintPropertiesDialog", [&](QWidget& fenster) {
            quer = fenster.findChild<QRadioButton*>("landscape")->isChecked();
            knopf(fenster, QDialogButtonBox::RejectRole)->click();
        });
        dialog.findChild<QPushButton*>("properties")->click();
        knopf(dialog, QDialogButtonBox::RejectRole)->click();
    });
    TSeiten seiten;
    EXPECT_FALSE(drucker.Print(nullptr, seiten, true));
    EXPECT_EQ(drucker.GetError(), 2);
    EXPECT_EQ(gewaehlt, "hw_b");
    EXPECT_TRUE(quer);
    // A printer object made later starts on the printer chosen last.
    TPrinter neu;
    EXPECT_EQ(neu.GetSetup().PrinterName, "hw_b");
}

// A queue that refuses jobs, and a machine without a printer: the user is told, nothing is
// reported as printed.
TEST(PrintQueue, ARefusedJobAndAMissingPrinterAreSaid)
{
    TestApp();
    TDruckdienst dienst;
    ASSERT_TRUE(dienst.Fehler().empty()) << dienst.Fehler();
    TModalHandler handler;
    handler.PrintDialog(true); // the machine's printers: there are none
    TPrinter ohne;
    TSeiten seiten;
    EXPECT_FALSE(ohne.Print(nullptr, seiten, true));
    EXPECT_EQ(ohne.GetError(), 1);
    EXPECT_TRUE(seiten.Seiten.empty());
    ASSERT_EQ(handler.Shown().size(), 2u);
    EXPECT_EQ(handler.Shown()[1].Kind, TModalHandler::TShown::MessageBox);
    EXPECT_NE(handler.Shown()[1].Text.find("kein Drucker eingerichtet"), std::string::npos) << handler.Shown()[1].Text;
    EXPECT_NE(handler.Shown()[1].Text.find("PDF-Datei"), std::string::npos);

    ASSERT_TRUE(dienst.DruckerEinrichten("hw_zu")) << dienst.Fehler();
    ASSERT_TRUE(dienst.AuftraegeAblehnen("hw_zu")) << dienst.Fehler();
    handler.PrintDialog(true, [](TPrintDialogData& d) { d.PrinterName = "hw_zu"; });
    TPrinter drucker;
    EXPECT_FALSE(drucker.Print(nullptr, seiten, true));
    EXPECT_EQ(drucker.GetError(), 4);
    ASSERT_EQ(handler.Shown().size(), 4u);
    const std::string meldung = handler.Shown()[3].Text;
    EXPECT_NE(meldung.find("hw_zu"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("keine Druckaufträge an"), std::string::npos) << meldung;
    EXPECT_TRUE(dienst.Ausgaben("hw_zu", 1, 2).empty());
}

// The dialog "Drucken" counts the pages as they go out; its button stops the run after the
// page being printed, and the file that was there stays as it was.
TEST(Print, TheProgressDialogCountsThePagesAndCancelKeepsTheFileThatWasThere)
{
    TestApp();
    TTempOrdner ordner;
    const std::string datei = ordner.Datei("gut.pdf");
    {
        TModalHandler handler;
        handler.PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = datei; });
        TPrinter drucker;
        TSeiten zwei;
        ASSERT_TRUE(drucker.Print(nullptr, zwei, true));
    }
    const std::string vorher = Text(datei);
    ASSERT_NE(vorher.find("Seite 2 von 2"), std::string::npos);

    TModalHandler handler;
    handler.PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = datei; });
    TPrinter drucker;
    TSeiten fuenf(5);
    std::vector<std::string> angezeigt;
    fuenf.BeiSeite = [&](int seite) {
        QDialog* fenster = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "Drucken") fenster = d;
        ASSERT_NE(fenster, nullptr);
        angezeigt.push_back(fenster->findChild<QLabel*>("Seite")->text().toStdString());
        EXPECT_NE(fenster->findChild<QLabel*>()->text().toStdString().find("Datenblatt"), std::string::npos);
        if (seite == 2) QTest::mouseClick(fenster->findChild<QPushButton*>("Abbrechen"), Qt::LeftButton);
    };
    EXPECT_FALSE(drucker.Print(nullptr, fuenf, true));
    EXPECT_EQ(drucker.GetError(), 2);
    EXPECT_EQ(fuenf.Seiten, (std::vector<int>{1, 2}));
    EXPECT_EQ(angezeigt, (std::vector<std::string>{"Seite 1 von 5", "Seite 2 von 5"}));
    EXPECT_EQ(Text(datei), vorher);
    size_t dateien = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(ordner.Ordnername)) ++dateien;
    EXPECT_EQ(dateien, 1u) << "no temporary file left";
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Drucken");
}

} // namespace
