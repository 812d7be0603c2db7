#include "OwlTestApp.h"

#include "owl/Printing.h"
#include "owl/TModalHandler.h"

#include "gdi/TPrintDC.h"
#include "support/Druckdienst.h"
#include "support/TestDateien.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Pages (two unless told), each with its number in large letters.
class TSeiten : public TPrintout {
public:
    explicit TSeiten(int anzahl = 2, const char* titel = "Datenblatt") : TPrintout(titel), Anzahl(anzahl) {}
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

// The print service of this test program: one daemon for every test, each with printers of
// its own names.
class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        ASSERT_TRUE(Dienst.Fehler().empty()) << Dienst.Fehler();
        ASSERT_TRUE(Dienst.Fortsetzen()) << Dienst.Fehler();
        Vorher = SetMessageBoxHandler([this](HWND, const std::string& text, const std::string&, UINT type) {
            Meldungen.push_back(text);
            return (type & MB_TYPEMASK) == MB_OKCANCEL ? Antwort : IDOK;
        });
    }
    void TearDown() override { SetMessageBoxHandler(std::move(Vorher)); }
    TDruckdienst& Dienst = TDruckdienst::Gemeinsam();
    std::vector<std::string> Meldungen; // the boxes shown, answered OK (a question: with Antwort)
    int Antwort = IDCANCEL;
    MessageBoxHandler Vorher;
};

// What was chosen in the modal handler's dialog reaches the queue: the printer, the
// orientation, the page list and the pages per sheet, on one printer object that keeps them
// for the next dialog.
TEST_F(PrintQueue, TheDialogsChoicesReachTheQueue)
{
    TDruckdienst& dienst = Dienst;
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
    const auto blaetter = Druckblaetter(quer[0]);
    ASSERT_EQ(blaetter.size(), 2u) << Beschreibung(blaetter);
    EXPECT_EQ(blaetter[0].Seiten, (std::vector<int>{2}));
    EXPECT_EQ(blaetter[1].Seiten, (std::vector<int>{5}));
    EXPECT_TRUE(blaetter[0].Gedreht) << "landscape pages turned on the sheet";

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
    const auto eines = Druckblaetter(zwei[0]);
    ASSERT_EQ(eines.size(), 1u) << Beschreibung(eines);
    EXPECT_EQ(eines[0].Seiten, (std::vector<int>{2, 5})) << "pages 2 and 5 on one sheet";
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

QAbstractButton* Knopf(QWidget& dialog, QDialogButtonBox::ButtonRole rolle)
{
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractButton* k : knoepfe->buttons())
        if (knoepfe->buttonRole(k) == rolle) return k;
    return nullptr;
}

// What a user does in Qt's print dialog: the printer, the pages typed, the copies, and under
// "Eigenschaften" the orientation and the pages per sheet (0: the properties left alone);
// `vorDemDrucken` runs just before "Drucken".
struct TWahl {
    TWahl(std::string drucker, std::string seiten = {}, bool quer = false, int proBlatt = 0)
        : Drucker(std::move(drucker)), Seiten(std::move(seiten)), Quer(quer), ProBlatt(proBlatt)
    {
    }
    std::string Drucker;
    std::string Seiten; // empty: all pages
    bool Quer;
    int ProBlatt;
    int Kopien = 1;
    int Satz = 0; // "Seiten": 0 every page, 1 the odd, 2 the even ones
    std::function<void(QWidget&)> VorDemDrucken;
};

void ImDruckdialog(const TWahl& wahl)
{
    Sobald("QPrintDialog", [wahl](QWidget& dialog) {
        auto* drucker = dialog.findChild<QComboBox*>("printers");
        drucker->setCurrentIndex(drucker->findText(QString::fromStdString(wahl.Drucker)));
        EXPECT_EQ(drucker->currentText().toStdString(), wahl.Drucker);
        if (!wahl.Seiten.empty()) {
            QTest::mouseClick(dialog.findChild<QRadioButton*>("pagesRadioButton"), Qt::LeftButton);
            auto* liste = dialog.findChild<QLineEdit*>("pagesLineEdit");
            liste->clear();
            QTest::keyClicks(liste, QString::fromStdString(wahl.Seiten));
        }
        if (wahl.Satz) {
            // By its text, English or German ("Odd Pages", "Ungerade Seiten"); the dialog is
            // accepted whatever is found, so that a failure does not leave it open.
            auto* satz = dialog.findChild<QComboBox*>("pageSetCombo");
            EXPECT_TRUE(satz && satz->isEnabled());
            int gefunden = -1;
            for (int i = 0; satz && i < satz->count(); ++i) {
                const QString t = satz->itemText(i).toLower();
                const bool ungerade = t.startsWith("odd") || t.startsWith("ungerade");
                const bool gerade = t.startsWith("even") || t.startsWith("gerade");
                if ((wahl.Satz == 1 && ungerade) || (wahl.Satz == 2 && gerade)) gefunden = i;
            }
            EXPECT_GE(gefunden, 0);
            if (gefunden >= 0) satz->setCurrentIndex(gefunden);
        }
        if (wahl.Kopien > 1) {
            dialog.findChild<QSpinBox*>("copies")->setValue(wahl.Kopien);
            dialog.findChild<QCheckBox*>("collate")->setChecked(true);
        }
        if (wahl.ProBlatt > 0) {
            Sobald("QPrintPropertiesDialog", [wahl](QWidget& fenster) {
                fenster.findChild<QRadioButton*>(wahl.Quer ? "landscape" : "portrait")->click();
                auto* proBlatt = fenster.findChild<QComboBox*>("pagesPerSheetCombo");
                for (int i = 0; i < proBlatt->count(); ++i)
                    if (proBlatt->itemText(i).section(' ', 0, 0) == QString::number(wahl.ProBlatt))
                        proBlatt->setCurrentIndex(i);
                Knopf(fenster, QDialogButtonBox::AcceptRole)->click();
            });
            dialog.findChild<QPushButton*>("properties")->click();
        }
        if (wahl.VorDemDrucken) wahl.VorDemDrucken(dialog);
        Knopf(dialog, QDialogButtonBox::AcceptRole)->click();
    });
}

// Qt's own print dialog, driven as a user drives it: the page lists, alone and with two pages
// a sheet, upright and landscape, and the odd or even pages of lists of two runs; the queue
// prints exactly those pages in that order, once each, and the printer object keeps what was
// chosen.
TEST_F(PrintQueue, WhatTheRealPrintDialogIsToldReachesTheQueue)
{
    ASSERT_TRUE(Dienst.DruckerEinrichten("hw_echt")) << Dienst.Fehler();
    SchleifeFreigeben();
    struct TFall {
        const char* Seiten;
        int ProBlatt;
        bool Quer;
        std::vector<std::vector<int>> Blaetter;
        int Satz = 0;
    };
    const TFall faelle[] = {
        {"2,5", 1, false, {{2}, {5}}},
        {"3-4,7", 1, true, {{3}, {4}, {7}}},
        {"1,3-4", 1, false, {{1}, {3}, {4}}},
        {"2,5", 2, true, {{2, 5}}},
        {"3-4,7", 2, false, {{3, 4}, {7}}},
        {"1,3-4", 2, true, {{1, 3}, {4}}},
        {"2-3,5-8", 1, false, {{2}, {6}, {8}}, 2},
        {"1-2,4-7", 1, false, {{1}, {5}, {7}}, 1}, // Qt's dialog takes no page set with pages per sheet
    };
    size_t auftraege = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.Seiten) + (f.Quer ? " quer" : " hoch") + " x" + std::to_string(f.ProBlatt) +
                     (f.Satz == 1 ? " ungerade" : f.Satz == 2 ? " gerade" : ""));
        TWahl wahl{"hw_echt", f.Seiten, f.Quer, f.ProBlatt};
        wahl.Satz = f.Satz;
        ImDruckdialog(wahl);
        TPrinter drucker;
        TSeiten acht(8);
        ASSERT_TRUE(drucker.Print(nullptr, acht, true)) << drucker.GetError() << Dienst.Protokoll();
        const auto aus = Dienst.Ausgaben("hw_echt", ++auftraege);
        ASSERT_EQ(aus.size(), auftraege) << Dienst.Protokoll();
        const auto blaetter = Druckblaetter(aus.back());
        std::vector<std::vector<int>> seiten;
        for (const TDruckblatt& b : blaetter) {
            seiten.push_back(b.Seiten);
            // A landscape page alone lies turned; two of them stand upright one above the other.
            EXPECT_EQ(b.Gedreht, f.Quer != (f.ProBlatt == 2)) << Beschreibung(blaetter);
        }
        EXPECT_EQ(seiten, f.Blaetter) << Beschreibung(blaetter);
        const TPrintDialogData& d = drucker.GetSetup();
        EXPECT_EQ(d.PrinterName, "hw_echt");
        EXPECT_EQ(d.Landscape, f.Quer);
        EXPECT_EQ(d.PagesPerSheet, f.ProBlatt);
        EXPECT_EQ(d.PageList, f.Seiten);
        EXPECT_EQ(d.PageSet, f.Satz);
        EXPECT_TRUE(Meldungen.empty()) << Meldungen.front();
    }
}

// Two collated copies through the dialog come out as two runs of the pages.
TEST_F(PrintQueue, TwoCollatedCopiesComeOutInOrder)
{
    ASSERT_TRUE(Dienst.DruckerEinrichten("hw_kopien")) << Dienst.Fehler();
    SchleifeFreigeben();
    TWahl wahl{"hw_kopien"};
    wahl.Kopien = 2;
    ImDruckdialog(wahl);
    TPrinter drucker;
    TSeiten drei(3);
    ASSERT_TRUE(drucker.Print(nullptr, drei, true)) << drucker.GetError();
    const auto aus = Dienst.Ausgaben("hw_kopien");
    ASSERT_EQ(aus.size(), 1u) << Dienst.Protokoll();
    std::vector<int> seiten;
    for (const TDruckblatt& b : Druckblaetter(aus[0])) seiten.insert(seiten.end(), b.Seiten.begin(), b.Seiten.end());
    EXPECT_EQ(seiten, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

// "Abbrechen" after the first page: the job the run began is withdrawn, so the queue holds
// no job and prints nothing; where the service does not let it go, the user is told.
TEST_F(PrintQueue, ACancelAfterTheFirstPageLeavesNoJobAtTheQueue)
{
    ASSERT_TRUE(Dienst.DruckerEinrichten("hw_abbruch")) << Dienst.Fehler();
    ASSERT_TRUE(Dienst.DruckerEinrichten("hw_festhalten")) << Dienst.Fehler();
    ASSERT_TRUE(Dienst.RuecknahmeVerbieten("hw_festhalten")) << Dienst.Fehler();
    SchleifeFreigeben();
    for (const char* name : {"hw_abbruch", "hw_festhalten"}) {
        SCOPED_TRACE(name);
        Meldungen.clear();
        ImDruckdialog({name});
        TPrinter drucker;
        TSeiten fuenf(5);
        fuenf.BeiSeite = [&](int seite) {
            if (seite != 2) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "Drucken")
                    QTest::mouseClick(d->findChild<QPushButton*>("Abbrechen"), Qt::LeftButton);
        };
        EXPECT_FALSE(drucker.Print(nullptr, fuenf, true));
        EXPECT_EQ(drucker.GetError(), 2);
        EXPECT_EQ(fuenf.Seiten, (std::vector<int>{1, 2}));
        EXPECT_TRUE(Dienst.Ausgaben(name, 1, 0).empty()) << "nothing printed";
        if (std::string(name) == "hw_abbruch") {
            EXPECT_EQ(Dienst.Auftraege(name), "") << "no job left at the queue";
            EXPECT_TRUE(Meldungen.empty()) << Meldungen.front();
        } else {
            ASSERT_EQ(Meldungen.size(), 1u);
            EXPECT_NE(Meldungen[0].find("nicht aus der Warteschlange von „hw_festhalten“"), std::string::npos)
                << Meldungen[0];
            EXPECT_NE(Meldungen[0].find("bleibt dort angehalten und wird nicht gedruckt"), std::string::npos)
                << Meldungen[0];
            EXPECT_NE(Dienst.Auftraege(name), "") << "the job held at the queue";
        }
    }
}

// A print service that does not answer, before the dialog and between the dialog and
// "Drucken", is said as such, not as a machine without a printer.
TEST_F(PrintQueue, AStoppedServiceIsSaid)
{
    ASSERT_TRUE(Dienst.DruckerEinrichten("hw_dienst")) << Dienst.Fehler();
    SchleifeFreigeben();
    ASSERT_TRUE(Dienst.Anhalten());
    TPrinter vorher;
    TSeiten seiten;
    EXPECT_FALSE(vorher.Print(nullptr, seiten, true)); // the box is answered "Abbrechen"
    EXPECT_EQ(vorher.GetError(), 2);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("Der Druckdienst ist nicht erreichbar."), std::string::npos) << Meldungen[0];
    EXPECT_NE(Meldungen[0].find("PDF-Datei"), std::string::npos) << Meldungen[0];
    ASSERT_TRUE(Dienst.Fortsetzen()) << Dienst.Fehler();

    Meldungen.clear();
    TWahl wahl{"hw_dienst"};
    wahl.VorDemDrucken = [this](QWidget&) { EXPECT_TRUE(Dienst.Anhalten()); };
    ImDruckdialog(wahl);
    TPrinter danach;
    EXPECT_FALSE(danach.Print(nullptr, seiten, true));
    EXPECT_EQ(danach.GetError(), 3);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("„hw_dienst“"), std::string::npos) << Meldungen[0];
    EXPECT_NE(Meldungen[0].find("Der Druckdienst ist nicht erreichbar."), std::string::npos) << Meldungen[0];
    EXPECT_TRUE(seiten.Seiten.empty());
    ASSERT_TRUE(Dienst.Fortsetzen()) << Dienst.Fehler();
}

// "Druckereinrichtung" chooses the printer and its pages' orientation; the print dialog that
// follows opens on that printer and its properties show that orientation.
TEST_F(PrintQueue, TheSetUpChoosesThePrinterAndThePrintDialogShowsItsChoice)
{
    TDruckdienst& dienst = Dienst;
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_a")) << dienst.Fehler();
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_b")) << dienst.Fehler();
    auto knopf = Knopf;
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

// The next print of the same printer object opens the dialog on what the last one chose: the
// printer, the page list as it was typed, landscape and two pages a sheet; printed as it
// stands, the queue gets the same sheets again.
TEST_F(PrintQueue, TheNextDialogKeepsWhatWasChosen)
{
    ASSERT_TRUE(Dienst.DruckerEinrichten("hw_wieder")) << Dienst.Fehler();
    SchleifeFreigeben();
    TPrinter drucker;
    ImDruckdialog({"hw_wieder", "3,4,7", true, 2});
    TSeiten erste(7);
    ASSERT_TRUE(drucker.Print(nullptr, erste, true)) << drucker.GetError();

    std::string gewaehlt, liste;
    bool seitenliste = false, quer = false;
    std::string proBlatt;
    Sobald("QPrintDialog", [&](QWidget& dialog) {
        gewaehlt = dialog.findChild<QComboBox*>("printers")->currentText().toStdString();
        seitenliste = dialog.findChild<QRadioButton*>("pagesRadioButton")->isChecked();
        liste = dialog.findChild<QLineEdit*>("pagesLineEdit")->text().toStdString();
        Sobald("QPrintPropertiesDialog", [&](QWidget& fenster) {
            quer = fenster.findChild<QRadioButton*>("landscape")->isChecked();
            proBlatt = fenster.findChild<QComboBox*>("pagesPerSheetCombo")->currentText().toStdString();
            Knopf(fenster, QDialogButtonBox::RejectRole)->click();
        });
        dialog.findChild<QPushButton*>("properties")->click();
        Knopf(dialog, QDialogButtonBox::AcceptRole)->click();
    });
    TSeiten zweite(7);
    ASSERT_TRUE(drucker.Print(nullptr, zweite, true)) << drucker.GetError();
    EXPECT_EQ(gewaehlt, "hw_wieder");
    EXPECT_TRUE(seitenliste);
    EXPECT_EQ(liste, "3,4,7");
    EXPECT_TRUE(quer);
    EXPECT_EQ(proBlatt.substr(0, 1), "2") << proBlatt;
    EXPECT_EQ(zweite.Seiten, (std::vector<int>{3, 4, 7}));
    const auto aus = Dienst.Ausgaben("hw_wieder", 2);
    ASSERT_EQ(aus.size(), 2u) << Dienst.Protokoll();
    for (const std::string& pdf : aus) {
        const auto blaetter = Druckblaetter(pdf);
        ASSERT_EQ(blaetter.size(), 2u) << Beschreibung(blaetter);
        EXPECT_EQ(blaetter[0].Seiten, (std::vector<int>{3, 4})) << Beschreibung(blaetter);
        EXPECT_EQ(blaetter[1].Seiten, (std::vector<int>{7})) << Beschreibung(blaetter);
        EXPECT_FALSE(blaetter[0].Gedreht) << "two landscape pages upright on the sheet";
    }
}

// Into a PDF file each printout proposes its own name in the dialog: the dialog opens with the
// printer carrying this printout's title (Qt's proposal on a desktop), its title in the folder
// of the last file after another printout's file, and the file chosen for it last when it is
// printed again.
TEST_F(PrintQueue, EachPrintoutProposesAFileOfItsOwn)
{
    ASSERT_TRUE(Dienst.DruckerEinrichten("hw_datei")) << Dienst.Fehler();
    SchleifeFreigeben();
    TTempOrdner ordner;
    const std::string eigen = ordner.Datei("Übersicht eigen.pdf");
    TPrinter drucker;
    {
        // A print to the queue first, so that the printer carries a title of its own.
        ImDruckdialog({"hw_datei"});
        TSeiten vorher(1, "W\xe4rmeschutznachweis");
        ASSERT_TRUE(drucker.Print(nullptr, vorher, true)) << drucker.GetError();
    }
    struct TFall {
        const char* Titel;
        std::string Vorschlag; // the file the dialog proposes; empty: Qt's own proposal
        std::string Gewaehlt;  // the file typed; empty: the proposal kept
    };
    const TFall faelle[] = {
        {"Bauteil-\xdc" "bersicht", "", eigen},
        {"W\xe4rmeschutznachweis", ordner.Datei("Wärmeschutznachweis.pdf"), ""},
        {"Bauteil-\xdc" "bersicht", eigen, ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Titel);
        std::string vorschlag, titel;
        Sobald("QPrintDialog", [&](QWidget& dialog) {
            titel = drucker.Device().docName().toStdString();
            auto* liste = dialog.findChild<QComboBox*>("printers");
            liste->setCurrentIndex(liste->count() - 1); // "Print to File (PDF)", as the user picks it
            auto* name = dialog.findChild<QLineEdit*>("filename");
            EXPECT_NE(name, nullptr);
            if (name) vorschlag = name->text().toStdString();
            if (name && !f.Gewaehlt.empty()) name->setText(QString::fromStdString(f.Gewaehlt));
            // Qt's dialog asks before it lets an existing file be written over.
            if (name && std::filesystem::exists(name->text().toStdString()))
                Sobald("QMessageBox", [](QWidget& frage) {
                    for (QAbstractButton* k : frage.findChildren<QAbstractButton*>())
                        if (auto* b = frage.findChild<QDialogButtonBox*>(); b && b->buttonRole(k) == QDialogButtonBox::YesRole) k->click();
                });
            Knopf(dialog, QDialogButtonBox::AcceptRole)->click();
        });
        TSeiten seiten(1, f.Titel);
        ASSERT_TRUE(drucker.Print(nullptr, seiten, true)) << drucker.GetError();
        EXPECT_EQ(titel, Cp1252ToUtf8(f.Titel));
        if (!f.Vorschlag.empty()) EXPECT_EQ(vorschlag, f.Vorschlag);
        const std::string geschrieben = f.Gewaehlt.empty() ? vorschlag : f.Gewaehlt;
        EXPECT_EQ(drucker.GetSetup().OutputFile, geschrieben);
        EXPECT_NE(Text(geschrieben).find("Seite 1 von 1"), std::string::npos) << geschrieben;
    }
    EXPECT_TRUE(Meldungen.empty()) << Meldungen.front();
}

// A queue that refuses jobs, and a service without a printer: the user is told, nothing is
// reported as printed.
TEST_F(PrintQueue, ARefusedJobAndAMissingPrinterAreSaid)
{
    ASSERT_TRUE(Dienst.DruckerEinrichten("hw_zu")) << Dienst.Fehler();
    ASSERT_TRUE(Dienst.AuftraegeAblehnen("hw_zu")) << Dienst.Fehler();
    SchleifeFreigeben();
    ImDruckdialog({"hw_zu"});
    TPrinter drucker;
    TSeiten seiten;
    EXPECT_FALSE(drucker.Print(nullptr, seiten, true));
    EXPECT_EQ(drucker.GetError(), 4);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("„hw_zu“"), std::string::npos) << Meldungen[0];
    EXPECT_NE(Meldungen[0].find("keine Druckaufträge an"), std::string::npos) << Meldungen[0];
    EXPECT_EQ(Dienst.Auftraege("hw_zu"), "");
    EXPECT_TRUE(Dienst.Ausgaben("hw_zu", 1, 0).empty());

    // No printer at all: the box says so and offers the PDF file; "Abbrechen" prints nothing.
    ASSERT_TRUE(Dienst.AlleDruckerEntfernen()) << Dienst.Fehler();
    Meldungen.clear();
    TPrinter ohne;
    EXPECT_FALSE(ohne.Print(nullptr, seiten, true));
    EXPECT_EQ(ohne.GetError(), 2);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("kein Drucker eingerichtet"), std::string::npos) << Meldungen[0];
    EXPECT_NE(Meldungen[0].find("PDF-Datei"), std::string::npos) << Meldungen[0];
    EXPECT_TRUE(seiten.Seiten.empty());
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
