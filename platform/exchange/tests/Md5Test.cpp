#include "exchange/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace exchange;

// Expected digests from RFC 1321's test suite and, for the padding boundaries, from an
// independent MD5 implementation.
struct TFall {
    std::string text;
    const char* digest;
};

const TFall Faelle[] = {
    {"", "D41D8CD98F00B204E9800998ECF8427E"},
    {"abc", "900150983CD24FB0D6963F7D28E17F72"},
    {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    {"\xe4", "C15BCC5577F9FADE4B4A3256190A59B0"}, // a-umlaut as its one Windows-1252 byte
    {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
    {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
    {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57EDF4A22BE3C955AC49DA2E2107B67A"},
};

TEST(Md5, DigestsOfTheReferenceTexts)
{
    for (const TFall& f : Faelle) {
        EXPECT_EQ(Md5DigestToHex(Md5OfString(f.text)), f.digest) << f.text.size() << " bytes";
        EXPECT_EQ(Md5DigestToHex(Md5OfBuffer(f.text.data(), f.text.size())), f.digest) << f.text.size() << " bytes";
    }
}

// Updates in pieces across the 64-byte blocks give the digest of the whole, and a context
// starts afresh after its final.
TEST(Md5, PiecewiseUpdatesAndReuseOfTheContext)
{
    const std::string text = Faelle[7].text;
    TMd5Kontext k;
    TMd5Digest d;
    for (size_t schnitt : {size_t{1}, size_t{55}, size_t{63}, size_t{64}, size_t{65}}) {
        Md5Init(k);
        Md5Update(k, text.data(), schnitt);
        Md5Update(k, text.data() + schnitt, 0);
        Md5Update(k, text.data() + schnitt, text.size() - schnitt);
        Md5Final(k, d);
        EXPECT_EQ(Md5DigestToHex(d), Faelle[7].digest) << schnitt;
    }
    Md5Update(k, "abc", 3); // after a final, without Md5Init
    Md5Final(k, d);
    EXPECT_EQ(Md5DigestToHex(d), Faelle[1].digest);
}

} // namespace
