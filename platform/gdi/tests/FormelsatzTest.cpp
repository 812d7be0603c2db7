// The notation of formula labels, as every printed page reads it.

#include "gdi/Formelsatz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pieces written back: an index as "_x", a letter of the Symbol face as "[x]".
std::string Zerlegt(std::string_view text)
{
    std::string t;
    for (const formelsatz::TStueck& s : formelsatz::Stuecke(text)) {
        if (s.Art == formelsatz::TArt::Index) t += "_" + s.Text;
        else if (s.Art == formelsatz::TArt::Griechisch) t += "[" + s.Text + "]";
        else t += "{" + s.Text + "}";
    }
    return t;
}

TEST(Formelsatz, IndicesGreekLettersAndRelations)
{
    const struct {
        const char *text, *stuecke;
    } faelle[] = {
        {" Fl\xE4" "che A_w ", "{ Fl\xE4" "che A}_w{ }"},
        {"F_C*F_F", "{F}_C{\xB7" "F}_F"},
        {"(l_g * Psi_g) * 3, U*) und c*", "{(l}_g{ \xB7 }[Y]_g{) \xB7 3, U*) und c*}"}, // a footnote's star stays
        {" Q_S,opak ", "{ Q}_S,opak{ }"},
        {" Delta Q_il", "{ }[D]{Q}_il"},           // Delta takes its blank
        {" S = Sum (A_w)", "{ S = }[S]{(A}_w{)}"}, // so does Sum
        {"S <= S_max und 1 >= 0", "{S }[\xA3]{ S}_max{ und 1 }[\xB3]{ 0}"},
        {"H_T' und (A_N)", "{H}_T{' und (A}_N{)}"},
        {" Theta / Phi: 20", "{ }[q]{ / }[F]{: 20}"},
        {"Summe, Philipp, DeltaU", "{Summe, Philipp, DeltaU}"}, // words that only begin so stay words
        {" q_s +Sum a_i", "{ q}_s{ +}[S]{a}_i"}, // a sum sign after a plus
        {"_x", "{_x}"},                                          // a leading underscore is no index
        {"kein Symbol", "{kein Symbol}"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Zerlegt(f.text), f.stuecke) << f.text;
}

} // namespace
