/*
 * Checks the byte layout of TBaustoffX2 and that copies and assignments keep a comment text of
 * their own.
 */
#include "matbase/TBaustoffX2.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(TBaustoffX2, ImageTableEndsAt381Bytes)
{
    std::string fehler;
    EXPECT_TRUE(TBaustoffX2::ImageLayout().Pruefen(&fehler)) << fehler;
}

TEST(TBaustoffX2, CopiesOwnTheirCommentText)
{
    TBaustoffX2 a;
    // Six letters and the terminating zero fill the 7 bytes exactly.
    std::strcpy(a.NewAnmerkungen(7), "Ziegel");
    a.Rohdichte = 1800;
    TBaustoffX2 b(a);
    TBaustoffX2 c;
    c = a;
    a.NewAnmerkungen(1);
    EXPECT_STREQ(b.AnmerkungenText(), "Ziegel");
    EXPECT_STREQ(c.AnmerkungenText(), "Ziegel");
    EXPECT_EQ(c.Rohdichte, 1800);
    EXPECT_STREQ(a.AnmerkungenText(), "");
    // Self-assignment must not free the text before copying it.
    c = c;
    EXPECT_STREQ(c.AnmerkungenText(), "Ziegel");

    TBaustoffX2 leer;
    EXPECT_EQ(leer.Anmerkungen, nullptr);
    c = leer;
    EXPECT_EQ(c.Anmerkungen, nullptr);
}

} // namespace
