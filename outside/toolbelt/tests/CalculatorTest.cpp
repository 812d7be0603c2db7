// The formula calculator: values, syntax errors with their position and line, run-time
// errors in the record, the limits of outside input, and the rectangle texts of INI values.
#include "toolbelt/ProfileText.h"
#include "toolbelt/TCalculator.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <string>

namespace {

// Grad chooses the angle unit: with 1, sin(30) is 0.5 in degrees; with 0, cos(pi) is -1 in
// radians. Komma additionally admits the comma as decimal character.
struct TFall
{
    const char* Text;
    bool Komma;
    short Grad;
    long double Wert;
};

TEST(Calculator, ComputesFormulas)
{
    // The rows pin precedence and grouping. Minus and division group from the left, 10-4-3 = 3,
    // but powers from the right, 2^3^2 = 2^9 = 512. The power binds tighter than a leading sign,
    // so -2^2 is -4. Empty or comment-only text counts as 0 without an error.
    const TFall faelle[] = {
        {"1,25*2", true, 1, 2.5L},
        {"1.25*2", true, 1, 2.5L}, // the point stays a decimal point with the comma set
        {"1.25*2", false, 1, 2.5L},
        {"2+3*4", false, 1, 14},
        {"(2+3)*4", false, 1, 20},
        {"10-4-3", false, 1, 3},
        {"12/4/3", false, 1, 1},
        {"-2^2", false, 1, -4},
        {"2^3^2", false, 1, 512},
        {"2^-1", false, 1, 0.5L},
        {"(-2)^3", false, 1, -8},
        {"--3", false, 1, 3},
        {"3e2 + .5", false, 1, 300.5L},
        {"1E-2", false, 1, 0.01L},
        {"  sqrt( 16 ) ", false, 1, 4},
        {"SQR(3)+Abs(-2)", false, 1, 11},
        {"sin(30)", false, 1, 0.5L},
        {"cos(pi)", false, 0, -1},
        {"arctan(1)", false, 1, 45},
        {"asin(1)", false, 0, 1.5707963267948966192L},
        {"ln(exp(2))", false, 1, 2},
        {"log(1000)", false, 1, 3},
        {"1e-5000", false, 1, 0},                // too small is 0, not an error
        {"1e300*1e300/1e300", false, 1, 1e300L}, // beyond a double only on the way
        {"", false, 1, 0},
        {"# nur ein Kommentar", false, 1, 0},
        {"2*3 # Kommentar", false, 1, 6},
    };
    for (const TFall& f : faelle) {
        TRuntimeError fehler;
        TCalculator r(&fehler);
        r.SetDezimalkomma(f.Komma);
        const long double w = r.Calculate(f.Text, f.Grad);
        int pos = -1, zeile = -1;
        // Syntax errors come through GetError and run-time errors through the record, so a good
        // formula has to leave both at 0.
        EXPECT_EQ(r.GetError(&pos, &zeile), 0) << f.Text << " at " << pos;
        EXPECT_EQ(fehler.Fehler, 0) << f.Text;
        // For the 1e300 row the tolerance is far below the spacing of neighbouring doubles, so
        // there the two values must be the same double.
        EXPECT_NEAR(static_cast<double>(w), static_cast<double>(f.Wert), 1e-12) << f.Text;
    }
}

TEST(Calculator, KeepsVariablesOfTheDefinitionsForTheFormula)
{
    TRuntimeError fehler;
    TCalculator r(&fehler);
    r.SetDezimalkomma(true);
    // Names ignore case, and comments, blank lines and CR LF line ends are skipped. The text's
    // result is that of its last definition: 2.5 * 1.2 = 3.
    const char* definitionen = "# Gaube\r\nLaenge = 2,5\r\nbreite=1,2 # m\r\n\r\nFlaeche = laenge*Breite\r\n";
    EXPECT_NEAR(static_cast<double>(r.Calculate(definitionen, 1)), 3.0, 1e-15);
    EXPECT_EQ(r.GetError(nullptr, nullptr), 0);
    // Reset must leave the variables alone, because the next formula reads them: 3 * 2 + 2.5 =
    // 8.5.
    r.Reset();
    EXPECT_NEAR(static_cast<double>(r.Calculate("flaeche*2 + LAENGE", 1)), 8.5, 1e-15);
    long double w = 0;
    ASSERT_TRUE(r.Variable("Breite", w));
    EXPECT_EQ(w, 1.2L);
    // A later definition replaces the earlier; umlauts (Windows-1252) are letters.
    r.Calculate("L\xE4nge = 3\nl\xE4nge2 = L\xC4NGE*2", 1);
    // The text wrote the umlaut once in lower and once in upper case (E4 and C4), so case folding
    // has to cover it as well: 3 * 2 = 6.
    ASSERT_TRUE(r.Variable("l\xE4nge2", w));
    EXPECT_EQ(w, 6);
    EXPECT_FALSE(r.Variable("hoehe", w));
}

struct TSyntax
{
    const char* Text;
    bool Komma;
    int Position; // the culprit is the character before it
    int Zeile;
};

TEST(Calculator, ReportsSyntaxErrorsWithPositionAndLine)
{
    const TSyntax faelle[] = {
        {"(1+2", false, 4, 0}, // unbalanced: reading stops at the end
        {"1+2)", false, 4, 0}, // the stray parenthesis
        {"1+*2", false, 3, 0},
        {"2+", false, 2, 0},
        {"1,25*2", false, 2, 0}, // a comma without the comma set
        {"1,2,5", true, 4, 0},   // two decimal characters
        {"1.2,5", true, 4, 0},
        {"2 3", false, 3, 0},
        {"2x", false, 2, 0},
        {"2e", false, 2, 0},
        {"sin 30", false, 5, 0},
        {"a = 1\nb = a +\nc = 2", false, 13, 1},
        {"a = 1\r\nb = c*2", false, 12, 1}, // unknown variable c
        {"x = 1\ny = 2 2", false, 13, 1},
        {"pi = 3", false, 1, 0}, // no constant or function can be defined
        {"sqrt = 2", false, 1, 0},
        {"1 = 2", false, 3, 0},
        {"2 $ 3", false, 3, 0},
    };
    for (const TSyntax& f : faelle) {
        TRuntimeError fehler;
        TCalculator r(&fehler);
        r.SetDezimalkomma(f.Komma);
        // A formula with a syntax error yields 0, which is also a valid result; only GetError
        // tells the two apart.
        EXPECT_EQ(r.Calculate(f.Text, 1), 0) << f.Text;
        int pos = -1, zeile = -1;
        EXPECT_NE(r.GetError(&pos, &zeile), 0) << f.Text;
        EXPECT_EQ(pos, f.Position) << f.Text;
        EXPECT_EQ(zeile, f.Zeile) << f.Text;
        // A syntax error does not touch the run-time record.
        EXPECT_EQ(fehler.Fehler, 0) << f.Text;
    }
    // A failed definition text defines nothing after the error; Reset clears the error only.
    TCalculator r(nullptr);
    r.Calculate("a = 1\nb = )\nc = 3", 1);
    r.Reset();
    EXPECT_EQ(r.GetError(nullptr, nullptr), 0);
    long double w;
    // Definitions take effect one by one: a, read before the error, stays defined, while c after
    // it is never reached.
    EXPECT_TRUE(r.Variable("a", w));
    EXPECT_FALSE(r.Variable("c", w));
    // The next text starts without the error of the last.
    r.Calculate("1+", 1);
    r.Calculate("1+1", 1);
    EXPECT_EQ(r.GetError(nullptr, nullptr), 0);
}

// Meldung holds Windows-1252 bytes. Some literals are split after the escape because a hex escape
// takes in every hex digit that follows: "\xDCbe" would read b and e as part of the number.
struct TLaufzeit
{
    const char* Text;
    int32_t Fehler;
    const char* Meldung;
};

TEST(Calculator, ReportsRunTimeErrorsInTheRecordWithoutASignal)
{
    // Traps switched on as a caller might have them: still no signal may come.
    feenableexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    // Overflow is judged at two points. 10^5000 is already too large for the 80-bit long double of
    // x86, while 1e300*1e300 fits there and fails only as a final result that has to fit a double.
    const TLaufzeit faelle[] = {
        {"1/0", TRuntimeError::DivisionDurchNull, "Division durch Null"},
        {"1/(2-2)", TRuntimeError::DivisionDurchNull, "Division durch Null"},
        {"0^-1", TRuntimeError::DivisionDurchNull, "Division durch Null"},
        {"10^5000", TRuntimeError::Ueberlauf,
         "\xDC"
         "berlauf bei der Berechnung"},
        {"1e4000*1e4000*1e4000", TRuntimeError::Ueberlauf,
         "\xDC"
         "berlauf bei der Berechnung"},
        {"1e99999", TRuntimeError::Ueberlauf,
         "\xDC"
         "berlauf bei der Berechnung"},
        {"exp(100000)", TRuntimeError::Ueberlauf,
         "\xDC"
         "berlauf bei der Berechnung"},
        {"1e300*1e300", TRuntimeError::Ueberlauf,
         "\xDC"
         "berlauf bei der Berechnung"}, // no double holds it
        {"66e3333", TRuntimeError::Ueberlauf,
         "\xDC"
         "berlauf bei der Berechnung"},
        {"sqrt(-1)", TRuntimeError::Definitionsbereich,
         "Ung\xFC"
         "ltiges Argument der Funktion sqrt"},
        {"ln(0)", TRuntimeError::Definitionsbereich,
         "Ung\xFC"
         "ltiges Argument der Funktion ln"},
        {"arcsin(2)", TRuntimeError::Definitionsbereich,
         "Ung\xFC"
         "ltiges Argument der Funktion arcsin"},
        {"tan(90)", TRuntimeError::Definitionsbereich,
         "Ung\xFC"
         "ltiges Argument der Funktion tan"},
        {"(-8)^0.5", TRuntimeError::Definitionsbereich,
         "Ung\xFC"
         "ltiges Argument der Funktion ^"},
    };
    for (const TLaufzeit& f : faelle) {
        TRuntimeError fehler;
        TCalculator r(&fehler);
        EXPECT_EQ(r.Calculate(f.Text, 1), 0) << f.Text;
        EXPECT_EQ(fehler.Fehler, f.Fehler) << f.Text;
        char text[TRuntimeError::MaxText];
        fehler.GetErrorString(text);
        EXPECT_STREQ(text, f.Meldung);
        // The mirror of the syntax test: a run-time error is reported in the record alone, and
        // GetError stays at 0.
        EXPECT_EQ(r.GetError(nullptr, nullptr), 0) << f.Text;
        fehler.Reset();
        EXPECT_EQ(fehler.Fehler, 0);
    }
    // The calculator has to hand back the caller's trap mask unchanged, so this is checked before
    // the traps are switched off.
    EXPECT_EQ(fegetexcept() & (FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    // The mask belongs to the thread and outlives the test; left on, a division by zero in a later
    // test would raise a signal.
    fedisableexcept(FE_ALL_EXCEPT);
    // A message cut to a small buffer stays terminated.
    TRuntimeError fehler;
    fehler.Setzen(TRuntimeError::DivisionDurchNull);
    char kurz[6];
    fehler.GetErrorString(kurz, sizeof kurz);
    // Six bytes hold five letters and the terminator.
    EXPECT_STREQ(kurz, "Divis");
}

TEST(Calculator, BoundsNestingLengthAndVariables)
{
    TCalculator r(nullptr);
    // MaxTiefe - 1 nested parentheses must still be computed, so the limit does not bite too
    // early.
    std::string tief(TCalculator::MaxTiefe - 1, '(');
    tief += "1" + std::string(TCalculator::MaxTiefe - 1, ')');
    EXPECT_EQ(r.Calculate(tief.c_str(), 1), 1);
    EXPECT_EQ(r.GetError(nullptr, nullptr), 0);
    std::string zuTief(5000, '(');
    int pos = 0, zeile = 0;
    EXPECT_EQ(r.Calculate(zuTief.c_str(), 1), 0);
    EXPECT_NE(r.GetError(&pos, &zeile), 0);
    // Reading has to stop at the depth limit, not after all 5000 parentheses; the reported
    // position shows how far it came.
    EXPECT_LE(pos, TCalculator::MaxTiefe + 1);
    // Leading signs count towards the nesting too: --3 is fine, 5000 of them are refused.
    EXPECT_EQ(r.Calculate(std::string(5000, '-').append("1").c_str(), 1), 0);
    EXPECT_NE(r.GetError(nullptr, nullptr), 0);
    EXPECT_EQ(r.Calculate(std::string(TCalculator::MaxTiefe * 2, 's').c_str(), 1), 0);
    EXPECT_NE(r.GetError(nullptr, nullptr), 0); // a name longer than a name may be

    std::string lang(TCalculator::MaxLaenge + 1, ' ');
    // The text is blank and one character too long. The line end at index 10 puts the limit into
    // the second line, so the expected line is 1.
    lang[10] = '\n';
    EXPECT_EQ(r.Calculate(lang.c_str(), 1), 0);
    EXPECT_NE(r.GetError(&pos, &zeile), 0);
    EXPECT_EQ(pos, static_cast<int>(TCalculator::MaxLaenge));
    EXPECT_EQ(zeile, 1);

    std::string viele;
    // The loop includes MaxVariablen itself and so writes one definition too many. With one per
    // line counted from 0, the refused one stands on line MaxVariablen.
    for (size_t i = 0; i <= TCalculator::MaxVariablen; ++i) viele += "v" + std::to_string(i) + " = 1\n";
    r.Calculate(viele.c_str(), 1);
    EXPECT_NE(r.GetError(&pos, &zeile), 0);
    EXPECT_EQ(zeile, static_cast<int>(TCalculator::MaxVariablen));
}

TEST(Calculator, ReadsNumbersWhateverTheLocale)
{
    // Qt programs take the user's locale, in which strtod may want a comma.
    const char* alt = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because the next setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string vorher = alt ? alt : "C";
    // setlocale returns null where the German locale is not installed; the check is then skipped
    // and does not fail.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        TCalculator r(nullptr);
        EXPECT_EQ(r.Calculate("1.5*2", 1), 3);
        EXPECT_EQ(r.GetError(nullptr, nullptr), 0);
    }
    // The locale holds for the whole process, so later tests would otherwise run with the decimal
    // comma.
    std::setlocale(LC_NUMERIC, vorher.c_str());
}

TEST(ProfileText, RectangleRoundTripsAndIsReadAllOrNothing)
{
    char text[64];
    const TRect r(-10, 20, 830, 615);
    // The result is the text length without the terminator, so this rectangle needs 15 bytes.
    EXPECT_EQ(ProfileMakeRectangle(text, r), 14);
    EXPECT_STREQ(text, "-10,20,830,615");
    TRect gelesen;
    ASSERT_TRUE(ProfileParseRectangle(text, gelesen));
    EXPECT_EQ(gelesen, r);
    // A buffer that is too small gets an empty text and -1, never a cut rectangle that could be
    // read back as other numbers.
    EXPECT_EQ(ProfileMakeRectangle(text, 5, r), -1);
    EXPECT_STREQ(text, "");
    for (const char* kaputt : {"", "1,2,3", "1,2,3,4,5", "1,2,x,4", "1,2,,4", "1,2,3,99999999999"}) {
        // Preset with its own values, so that a parser storing fields before it has checked them
        // all would show. "1,2,3,4,5" fails although its first four fields are good.
        TRect bleibt(1, 2, 3, 4);
        EXPECT_FALSE(ProfileParseRectangle(kaputt, bleibt)) << kaputt;
        EXPECT_EQ(bleibt, TRect(1, 2, 3, 4)) << kaputt;
    }
    EXPECT_FALSE(ProfileParseRectangle(nullptr, gelesen));
}

} // namespace
