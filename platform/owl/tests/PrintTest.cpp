#include "OwlTestApp.h"

#include "owl/Printing.h"
#include "owl/TModalHandler.h"

#include "gdi/TPrintDC.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Two pages, each with its number in large letters.
class TSeiten : public TPrintout {
public:
    TSeiten() : TPrintout("Datenblatt") {}
    void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override
    {
        minPage = 1;
        maxPage = 2;
        selFrom = selTo = 0;
    }
    bool HasPage(int page) override { return page >= 1 && page <= 2; }
    void PrintPage(int page, TRect& rect, unsigned) override
    {
        Seiten.push_back(page);
        Flaechen.push_back(PageSize);
        DC->SetMapMode(MM_ANISOTROPIC);
        DC->SetWindowExt(TSize(2100, 2970));
        DC->SetViewportExt(TSize(rect.Width(), rect.Height()));
        DC->SelectObject(TFont("Arial", -80));
        const std::string text = "Seite " + std::to_string(page) + " von 2";
        DC->TextOut(200, 300, text.c_str());
        DC->Rectangle(200, 500, 1900, 2700);
    }
    std::vector<int> Seiten;
    std::vector<TSize> Flaechen;
};

std::string Text(const std::string& pdf)
{
    std::string aus;
    FILE* p = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (!p) return aus;
    char puffer[4096];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
    ::pclose(p);
    return aus;
}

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

} // namespace
