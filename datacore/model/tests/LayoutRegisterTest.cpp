// Every record layout of the process, walked once: contiguous, of its size, and the
// defaults survive a round trip byte for byte.
#include "core/LayoutRegister.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(LayoutRegister, EveryLayoutIsSoundAndRoundTripsItsDefaults)
{
    std::set<std::string> namen;
    for (const auto& e : image::Layouts()) {
        std::string fehler;
        EXPECT_TRUE(e.pruefen(&fehler)) << fehler;
        EXPECT_TRUE(e.rundreise(&fehler)) << fehler;
        EXPECT_GT(e.felder, 0u) << e.satz;
        EXPECT_TRUE(namen.insert(std::string(e.satz)).second) << e.satz << " entered twice";
    }
    // The layouts of the records of every library the model links.
    for (const char* satz : {"TBaustoff", "TBaustoffX2", "TEmissionen", "TKlima", "TSchicht", "TEinfachBauteil",
                             "TDateiKopf", "TBeschreibung", "TBaustoffSchluessel", "TTypNummer", "TRBauteil",
                             "TPBauteil", "TFassade",
                             "TVerglasung", "TRahmen", "TBereichHA", "TBereichTWW", "TBereichLA",
                             "TRFenster", "TPFenster", "TSWFenster", "TSWRaum", "TProjekt", "TGesamtProjekt",
                             "TProjekteinstellungenDaten", "TEEWaermeGEingaben"})
        EXPECT_EQ(namen.count(satz), 1u) << satz << " is not entered";
}
