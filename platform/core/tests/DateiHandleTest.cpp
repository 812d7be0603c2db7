// The FILE holder: it closes its file, whichever way the holder ends, and exactly once.

#include "core/DateiHandle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

std::string Inhalt(const std::string& pfad)
{
    TDateiHandle f(pfad, "rb");
    std::string s;
    for (int c; f && (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
}

TEST(DateiHandle, ClosesOnceWhereverItEnds)
{
    const std::string pfad = ::testing::TempDir() + "dateihandle.bin";
    {
        TDateiHandle f(pfad, "wb");
        ASSERT_NE(f.get(), nullptr);
        std::fputs("erst", f);
        TDateiHandle g(std::move(f)); // the file goes with the move
        EXPECT_EQ(f.get(), nullptr);
        EXPECT_TRUE(f.Schliessen()); // nothing to close
        std::fputs(" dann", g);
    }
    EXPECT_EQ(Inhalt(pfad), "erst dann"); // buffered bytes reached the file on destruction

    TDateiHandle h(pfad, "ab");
    std::fputs(".", h);
    ASSERT_TRUE(h.Schliessen());
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(Inhalt(pfad), "erst dann.");

    // Moving onto a holder closes the file it held.
    TDateiHandle a(pfad, "ab"), b(pfad, "rb");
    std::fputs("!", a);
    a = std::move(b);
    EXPECT_EQ(Inhalt(pfad), "erst dann.!");
    EXPECT_EQ(std::fgetc(a), 'e');

    EXPECT_EQ(TDateiHandle((pfad + ".fehlt").c_str(), "rb").get(), nullptr);
    EXPECT_EQ(TDateiHandle(static_cast<const char*>(nullptr), "rb").get(), nullptr);
    std::remove(pfad.c_str());
}

} // namespace
