// Every old layout is entered in the register, contiguous, of its size, and its defaults
// survive a round trip byte for byte.
#include "core/LayoutRegister.h"
#include "upgrader/en16-en19/TGesamtProjektVersion26.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// Checks each registered layout by itself first, then compares the sizes collected on the way with
// a fixed table. EXPECT in the loop lets one broken layout be reported without hiding the ones
// after it.
TEST(Layouts, EveryOldLayoutIsEnteredSoundAndOfItsSize)
{
    // Keyed by record name, so if two entries had the same name, the later size would replace the
    // earlier one.
    std::map<std::string, size_t> groessen;
    for (const auto& e : image::Layouts()) {
        std::string fehler;
        EXPECT_TRUE(e.pruefen(&fehler)) << fehler;
        EXPECT_TRUE(e.rundreise(&fehler)) << fehler;
        groessen[std::string(e.satz)] = e.groesse;
    }
    const std::map<std::string, size_t> erwartet = {
        {"TEinfachBauteilVersion26", 1612}, {"TRBauteilVersion26", 598},     {"TPBauteilVersion26", 486},
        {"TBereichHATransferV26", 911},     {"TBereichTWWTransferV26", 589}, {"TBereichLATransferV26", 485},
        {"TBereichHAV26", 1319},            {"TBereichTWWV26", 1005},        {"TBereichLAV26", 805},
        {"TVerglasungVersion21", 838},      {"TRahmenVersion21", 808},       {"TRFensterVersion21", 2205},
        {"TPFensterVersion21", 605},        {"TProjektVersion21", 20598},    {"TProjektVersion23", 20780},
        {"TProjektVersion24", 22893},       {"TProjektVersion25", 26491},    {"TProjektVersion26", 26557},
        {"TGesamtProjektVersion23", 56835}, {"TGesamtProjektVersion24", 63581},
        {"TGesamtProjektVersion25", 63591}, {"TGesamtProjektVersion26", 63617},
    };
    for (const auto& [satz, groesse] : erwartet) {
        // Has to come before the lookup below, because operator[] would insert a missing name with
        // size 0. The comparison runs from the table to the register, so a layout missing from the
        // table gets no size check.
        ASSERT_EQ(groessen.count(satz), 1u) << satz << " is not entered";
        EXPECT_EQ(groessen[satz], groesse) << satz;
    }
}
