// Row splitting of the long tables: which rows go on which page, none lost.

#include "blaetter/Zeilenaufteilung.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using A = TZeilenabschnitt;

// Keeps the sections whose Ausgeben() is true, in their original order, so an expected list names
// just the pages that are put out. An input without rows therefore compares against an empty list.
std::vector<A> Ausgegeben(const std::vector<A>& alle)
{
    std::vector<A> aus;
    for (const A& a : alle)
        if (a.Ausgeben()) aus.push_back(a);
    return aus;
}

// Rows of each object that the emitted pages hold, summed over the pages.
std::vector<int> ZeilenGedruckt(const std::vector<A>& seiten, size_t objekte)
{
    std::vector<int> n(objekte, 0);
    for (const A& a : seiten) {
        // Sections that span several objects are skipped: ErsteZeile then counts in the first
        // object and EndZeile in the last, so the difference would mix two tables. {0, 2, 399, 7,
        // 12} would give 7 - 399 = -392. The caller must pass an objekte greater than any
        // ErstesObjekt counted here.
        if (a.EndObjekt - a.ErstesObjekt == 1) n[a.ErstesObjekt] += a.EndZeile - a.ErsteZeile;
    }
    return n;
}

TEST(Zeilenaufteilung, EnvelopeAndOverviewTablesArePagedWithoutLosingRows)
{
    const TLogoAngaben ohneLogo;
    const TLogoAngaben logoErsteSeite{1, 0, 100}; // 100 / 19 + 1 = 6 lines
    // The first number switches the logo on for page 1, the second for the pages after it, and the
    // third is its height.
    const TLogoAngaben logoJedeSeite{1, 1, 100};
    struct Case {
        const char* name;
        std::vector<int> zeilen;
        int h, o, f, druckhoehe;
        TLogoAngaben logo;
        // Expected sections: first object, end object, first row, end row, lines used; both ends
        // are exclusive. In the facade cases an object's share costs two lines besides its rows,
        // so 10 + 2 and 9 + 2 fill the 23 lines of {0, 2, 0, 9, 23}, and the second facade goes on
        // at row 9.
        std::vector<A> seiten;
    };
    const Case cases[] = {
        {"50 placements of the first facade", {50}, 10, 2, 2, 800, ohneLogo,
         {{0, 1, 0, 21, 23}, {0, 1, 21, 42, 23}, {0, 1, 42, 50, 10}}},
        {"a printable height above 800 gives no more lines", {50}, 10, 2, 2, 1000, ohneLogo,
         {{0, 1, 0, 21, 23}, {0, 1, 21, 42, 23}, {0, 1, 42, 50, 10}}},
        {"a short page loses two lines", {50}, 10, 2, 2, 762, ohneLogo,
         {{0, 1, 0, 19, 21}, {0, 1, 19, 38, 21}, {0, 1, 38, 50, 14}}},
        {"a facade ending at the page end", {21, 2}, 10, 2, 2, 800, ohneLogo, {{0, 1, 0, 21, 23}, {1, 2, 0, 2, 4}}},
        {"two full pages, then the next facade", {42, 3}, 10, 2, 2, 800, ohneLogo,
         {{0, 1, 0, 21, 23}, {0, 1, 21, 42, 23}, {1, 2, 0, 3, 5}}},
        {"the rest of a page, then a full one", {10, 30}, 10, 2, 2, 800, ohneLogo,
         {{0, 2, 0, 9, 23}, {1, 2, 9, 30, 23}}},
        {"no facades", {}, 10, 2, 2, 800, ohneLogo, {}},
        {"facades without placements", {0, 0}, 10, 2, 2, 800, ohneLogo, {}},
        {"overview, one line per object", {29, 1}, 3, 1, 2, 800, ohneLogo, {{0, 1, 0, 29, 30}, {1, 2, 0, 1, 2}}},
        {"logo on page 1 only: the lines come back from page 2", {5, 5, 5, 5, 5, 5}, 10, 2, 2, 800, logoErsteSeite,
         {{0, 2, 0, 5, 14}, {2, 5, 0, 5, 21}, {5, 6, 0, 5, 7}}},
        {"logo on every page", {5, 5, 5, 5, 5, 5}, 10, 2, 2, 800, logoJedeSeite,
         {{0, 2, 0, 5, 14}, {2, 4, 0, 5, 14}, {4, 6, 0, 5, 14}}},
    };
    for (const Case& c : cases) {
        const auto alle = ZeilenAufteilen(c.zeilen, c.h, c.o, c.f, c.druckhoehe, c.logo);
        EXPECT_EQ(Ausgegeben(alle), c.seiten) << c.name;
    }
}

TEST(Zeilenaufteilung, ALongTableHasAnEntryForEveryPage)
{
    // 400 rows of one facade: 20 pages, twice the first size of the arrays; the last row
    // shares its page with the next facade.
    const auto seiten = Ausgegeben(ZeilenAufteilen({400, 7}, 10, 2, 2, 800, {}));
    // Must stop the test on a wrong size, because the checks below index entries 18 and 19.
    ASSERT_EQ(seiten.size(), 20u);
    // Nineteen full pages of 21 rows give 399. The last page holds both facades, so the helper
    // leaves out its rows and the second count stays 0.
    EXPECT_EQ(ZeilenGedruckt(seiten, 2), (std::vector<int>{399, 0}));
    EXPECT_EQ(seiten[18], (A{0, 1, 378, 399, 23}));
    // Row 399 of the first facade and 7 rows of the second, with two extra lines for each: 3 + 9 =
    // 12.
    EXPECT_EQ(seiten[19], (A{0, 2, 399, 7, 12}));
}

TEST(Zeilenaufteilung, TakeOffsOpenANewPageForAnEntryThatDoesNotFit)
{
    using E = TEintragsbereich;
    auto eben = [](int n) { return std::vector<int>(static_cast<size_t>(n), 1); };
    // Builds n one-line entries followed by one of the given height: mit(47, 5) needs 52 lines and
    // breaks before the tall entry, mit(47, 2) needs exactly 49 and stays on one page.
    auto mit = [&](int n, int zeilen) {
        auto v = eben(n);
        v.push_back(zeilen);
        return v;
    };
    struct Case {
        const char* name;
        std::vector<int> zeilen;
        int druckhoehe;
        TLogoAngaben logo;
        std::vector<E> seiten;
    };
    // Ranges are half-open entry indices. Unlike the row tables, an empty list still yields one
    // page, {0, 0}. An entry too tall for any page is not split: the page before it is closed even
    // when empty, then it gets a page of its own.
    const Case cases[] = {
        {"no entries", {}, 1260, {}, {{0, 0}}},
        {"49 plain entries fill a page", eben(49), 1260, {}, {{0, 49}}},
        {"the 50th opens the next", eben(50), 1260, {}, {{0, 49}, {49, 50}}},
        {"formula entry of 5 lines after 47", mit(47, 5), 1260, {}, {{0, 47}, {47, 48}}},
        {"formula entry of 2 lines after 47 still fits", mit(47, 2), 1260, {}, {{0, 48}}},
        {"a first entry taller than a page", {60, 1}, 1260, {}, {{0, 0}, {0, 1}, {1, 2}}},
        {"a shorter page: 49 - 2", eben(48), 1222, {}, {{0, 47}, {47, 48}}},
        {"logo on every page: 49 - 6", eben(44), 1260, {1, 1, 100}, {{0, 43}, {43, 44}}},
        {"logo on page 1 only is not counted", eben(44), 1260, {1, 0, 100}, {{0, 44}}},
    };
    for (const Case& c : cases) EXPECT_EQ(AufmassAufteilen(c.zeilen, c.druckhoehe, c.logo), c.seiten) << c.name;

    const auto viele = AufmassAufteilen(eben(49 * 12 + 3), 1260, {});
    // Twelve full pages end at entry 588, and the remaining 3 make the thirteenth. The size is
    // asserted first since back() needs a non-empty vector.
    ASSERT_EQ(viele.size(), 13u);
    EXPECT_EQ(viele.back(), (E{588, 591}));
    EXPECT_EQ((EintragZeilen(0, 4, 0)), 1);
    EXPECT_EQ((EintragZeilen(3, 2, 0)), 2);
    EXPECT_EQ((EintragZeilen(3, 2, 0, true)), 3); // the area take-off counts the second list as 1 at least
}

// A page is given as start and exclusive end of facades, items and entries, then its lines. An
// entry end of -1 goes with a last item that was placed whole. For the split item, 45 + 2 + 2 is
// 49 and the split adds one line, giving 50; the next page starts at entry 2.
TEST(Zeilenaufteilung, AreaTakeOffSplitsAnItemByItsEntries)
{
    using S = TFlaechenseite;
    struct Case {
        const char* name;
        // Facades, then their items: total lines, and the lines of the entries where a split is
        // possible. The entries add up to the total, as 2 + 2 + 3 + 3 = 10.
        std::vector<std::vector<TFlaechenposten>> fassaden;
        std::vector<S> seiten;
    };
    const Case cases[] = {
        {"two items and the facade sum", {{{3, {}}, {3, {}}}}, {{0, 1, 0, 2, 0, -1, 7}}},
        {"no facades", {}, {{0, 0, 0, 0, 0, 0, 0}}},
        {"an item split by its entries",
         {{{45, {}}, {10, {2, 2, 3, 3}}}},
         {{0, 1, 0, 2, 0, 2, 50}, {0, 1, 1, 2, 2, 4, 8}}},
        {"an item without entries on a full page", {{{49, {}}, {3, {}}}}, {{0, 1, 0, 1, 0, -1, 49}, {0, 1, 1, 2, 0, 0, 3}}},
        {"the next facade after a split item",
         {{{48, {}}, {4, {1, 3}}}, {{2, {}}}},
         {{0, 1, 0, 2, 0, 1, 50}, {0, 2, 1, 1, 1, -1, 8}}},
    };
    for (const Case& c : cases) EXPECT_EQ(FlaechenAufteilen(c.fassaden, 1260, {}), c.seiten) << c.name;
}

TEST(Zeilenaufteilung, FixedSizeTablesTakeWholePagesThenTheRest)
{
    using T = TTabellenseitenbereich;
    struct Case {
        int zeilen;
        std::vector<T> seiten;
    };
    // Pairs are row count and first row. 80 rows end exactly with the second page and add no empty
    // third one; 95 leave 15 rows starting at 80.
    const Case cases[] = {
        {0, {}}, {40, {{40, 0}}}, {41, {{40, 0}, {1, 40}}}, {80, {{40, 0}, {40, 40}}}, {95, {{40, 0}, {40, 40}, {15, 80}}},
    };
    for (const Case& c : cases) EXPECT_EQ(TabelleAufteilen(c.zeilen, AnforderungszeilenJeSeite), c.seiten) << c.zeilen;

    EXPECT_EQ(MassenzeilenJeSeite(1260, {}), 54);
    EXPECT_EQ(MassenzeilenJeSeite(1260, {1, 1, 100}), 48);
    EXPECT_EQ(MassenzeilenJeSeite(1260, {1, 0, 100}), 54);
    // Even a height too small for the table gives one row per page, so paging by this count still
    // moves forward.
    EXPECT_EQ(MassenzeilenJeSeite(100, {}), 1);
}

} // namespace
