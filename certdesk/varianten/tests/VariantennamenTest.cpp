/*
 * Runs EindeutigerVariantenname over a table of name lists and checks that a taken name gets the
 * next free counter, that the result fits into VariantennameLaenge and that VariantennameVorhanden
 * finds it in no other row.
 */
#include "certdesk/varianten/Variantennamen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Variantennamen, ATakenNameGetsACounterWithinTwentyNineCharacters)
{
    // lang29 is exactly at the limit, so its counter has to displace three letters: 26 letters and
    // "(1)" make 29 again. lang30 is one too long and loses its closing C although no other row
    // holds it.
    const std::string lang29(29, 'A'), lang30 = std::string(29, 'B') + "C";
    struct TFall {
        std::vector<std::string> Namen;
        std::string Name;
        int Zeile;
        std::string Ergebnis;
    } faelle[] = {
        {{"Bestand", "Variante 1"}, "Neu", 1, "Neu"},
        {{"Bestand", "Variante 0"}, "Variante 0", 0, "Variante 0(1)"},
        {{"Bestand", "Variante 0", "Variante 0(1)"}, "Variante 0", 0, "Variante 0(2)"},
        {{"Haus (3)", "x"}, "Haus (3)", 1, "Haus (4)"},
        {{"Haus (3)", "Haus (4)", "x"}, "Haus (3)", 2, "Haus (5)"},
        {{"Variante 0(9)", "x"}, "Variante 0(9)", 1, "Variant(10)"},
        {{"Haus(9)", "x"}, "Haus(9)", 1, "H(10)"},
        {{lang29, "x"}, lang29, 1, std::string(26, 'A') + "(1)"},
        {{"x"}, lang30, 0, std::string(29, 'B')},
        // Its own row does not count; case matters.
        {{"Bestand"}, "Bestand", 0, "Bestand"},
        {{"bestand", "x"}, "Bestand", 1, "Bestand"},
        // A bracket without a number, or with zero, starts the counter.
        {{"Haus ()", "x"}, "Haus ()", 1, "Haus ()(1)"},
        {{"Haus (0)", "x"}, "Haus (0)", 1, "Haus (0)(1)"},
    };
    for (const TFall& f : faelle) {
        const std::string r = EindeutigerVariantenname(f.Namen, f.Name, f.Zeile);
        EXPECT_EQ(r, f.Ergebnis) << f.Name;
        EXPECT_LE(r.size(), VariantennameLaenge) << f.Name;
        EXPECT_FALSE(VariantennameVorhanden(f.Namen, r, f.Zeile)) << f.Name;
    }
}
