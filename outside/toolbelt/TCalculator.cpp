/*
 * Evaluates formula texts by recursive descent, computing each value while it is read instead of
 * building a tree. TCalculator::Calculate clears the syntax state, checks the length and hands the
 * text to a TRechnerLauf made for that one call. The run goes down from Ausdruck through Term,
 * Vorzeichen and Potenz to Grundwert, so the depth of the call sets the precedence. Either kind of
 * error sets the run's Abbruch flag, which unwinds the descent with 0. Syntax errors land in the
 * calculator's own fields, run-time errors in the TRuntimeError record, which Calculate does not
 * reset.
 */
#include "toolbelt/TCalculator.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// The result is a format string for Setzen: one text takes the function's name through %s, the
// others ignore that argument.
const char* Meldung(int32_t fehler)
{
    switch (fehler) {
    case TRuntimeError::DivisionDurchNull: return "Division durch Null";
    case TRuntimeError::Ueberlauf:
        // The literal is split because "b" and "e" are hex digits and would otherwise be read as
        // part of the escape.
        return "\xDC"
               "berlauf bei der Berechnung";
    case TRuntimeError::Definitionsbereich:
        return "Ung\xFC"
               "ltiges Argument der Funktion %s";
    default: return "Fehler bei der Berechnung";
    }
}

// Taking unsigned char matters: a plain char above 0x7F may be negative and would fail the test
// for c >= 0x80.
bool Buchstabe(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80; }
bool Ziffer(unsigned char c) { return c >= '0' && c <= '9'; }

// Upper and lower case alike, the accented letters of Windows-1252 included.
char Klein(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
    // Capital and small accented letters lie 32 apart, so 0xDC becomes 0xFC; 0xD7 is the
    // multiplication sign and has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 32);
    return static_cast<char>(c);
}

enum class Fn { Sqrt, Sqr, Abs, Exp, Ln, Log, Sin, Cos, Tan, ArcSin, ArcCos, ArcTan };

struct TFunktion
{
    const char* Name;
    Fn Art;
};
// Names must be in lower case here, since Name() folds the text before the lookup. Two names may
// share one Fn; a domain error then shows the one that was typed, so asin(2) reports "asin".
constexpr TFunktion Funktionen[] = {
    {"sqrt", Fn::Sqrt},   {"sqr", Fn::Sqr},       {"abs", Fn::Abs},     {"exp", Fn::Exp},       {"ln", Fn::Ln},
    {"log", Fn::Log},     {"sin", Fn::Sin},       {"cos", Fn::Cos},     {"tan", Fn::Tan},       {"arcsin", Fn::ArcSin},
    {"asin", Fn::ArcSin}, {"arccos", Fn::ArcCos}, {"acos", Fn::ArcCos}, {"arctan", Fn::ArcTan}, {"atan", Fn::ArcTan},
};

const TFunktion* FunktionSuchen(const std::string& name)
{
    for (const TFunktion& f : Funktionen)
        if (name == f.Name) return &f;
    return nullptr;
}

// Names that no definition may take: Grundwert looks for pi and the functions before the
// variables, so a variable of that name could never be read.
bool Reserviert(const std::string& name) { return name == "pi" || FunktionSuchen(name); }

} // namespace

void TRuntimeError::GetErrorString(char* buffer) const { GetErrorString(buffer, MaxText); }

void TRuntimeError::GetErrorString(char* buffer, size_t size) const
{
    if (!buffer || size == 0) return;
    // Leaves room for the terminator: a size of 10 copies at most 9 characters, a size of 1 gives
    // the empty text.
    const size_t n = std::min(strnlen(Text, MaxText - 1), size - 1);
    std::memcpy(buffer, Text, n);
    buffer[n] = 0;
}

void TRuntimeError::Reset()
{
    Fehler = KeinFehler;
    Text[0] = 0;
}

void TRuntimeError::Setzen(int32_t fehler, const char* funktion)
{
    // Keeps the first error, so a follow-up failure cannot hide the cause.
    if (Fehler != KeinFehler || fehler == KeinFehler) return;
    Fehler = fehler;
    std::snprintf(Text, sizeof Text, Meldung(fehler), funktion ? funktion : "");
}

// One pass over one text: reads and computes at once, so nothing is kept but the variables.
class TRechnerLauf
{
public:
    // The text is not copied and must outlive the run; `laenge` does not count the terminator.
    TRechnerLauf(TCalculator& r, const char* text, size_t laenge, bool grad) : R(r), T(text), N(laenge), Grad(grad) {}

    // Runs the lines in order and hands the last value on by reference, so an empty or comment
    // line leaves it alone: "a = 2", "a*3", "# end" gives 6. Variables defined before a failing
    // line stay defined.
    long double Text()
    {
        long double ergebnis = 0;
        while (P < N && !Abbruch) {
            size_t ende = P;
            while (ende < N && T[ende] != '\n') ++ende;
            ZeilenEnde = ende;
            for (size_t k = P; k < ende; ++k)
                if (T[k] == '#') {
                    ZeilenEnde = k;
                    break;
                }
            Zeile(ergebnis);
            if (Abbruch) break;
            // Continues after the line break and not at ZeilenEnde, which may be the start of a
            // comment. Without a final line break P becomes N + 1 and the loop ends.
            P = ende + 1;
            ++AktZeile;
        }
        return Abbruch ? 0 : ergebnis;
    }

private:
    TCalculator& R;
    const char* T;
    size_t N;
    bool Grad;
    size_t P = 0;          // next character
    size_t ZeilenEnde = 0; // end of the line's expression (a comment or the line break)
    int AktZeile = 0;
    int Tiefe = 0;
    bool Abbruch = false;

    // Gives 0 at the end of the expression, which matches no operator, digit or letter, so the
    // callers need no bounds check of their own.
    unsigned char Zeichen() const { return P < ZeilenEnde ? static_cast<unsigned char>(T[P]) : 0; }
    void Leer()
    {
        while (P < ZeilenEnde && (T[P] == ' ' || T[P] == '\t' || T[P] == '\r')) ++P;
    }

    // Reading stops at character `stelle` (or at the end of its line).
    void Syntax(size_t stelle)
    {
        if (Abbruch) return;
        Abbruch = true;
        R.Syntaxfehler = true;
        // Counts from the start of the whole text, not of the line. "2)" stops at index 1 and
        // reports 2; "2+" stops at its end and is held at 2 by the limit.
        R.FehlerPosition = static_cast<int>(std::min(stelle + 1, ZeilenEnde));
        R.FehlerZeile = AktZeile;
    }
    void Syntax() { Syntax(P); }
    // Returns 0 so that a caller can report and leave in one statement; after an earlier error
    // nothing more is recorded.
    long double Laufzeit(int32_t fehler, const char* funktion = nullptr)
    {
        if (!Abbruch) R.Laufzeit->Setzen(fehler, funktion);
        Abbruch = true;
        return 0;
    }
    // Applied after each step that can leave the range, so infinity and NaN never reach a variable
    // or the next operation.
    long double Pruefen(long double w) { return std::isfinite(w) ? w : Laufzeit(TRuntimeError::Ueberlauf); }

    std::string Name()
    {
        std::string name;
        while (P < ZeilenEnde && (Buchstabe(T[P]) || Ziffer(T[P]))) {
            // A name of 64 characters passes, the 65th stops the reading.
            if (name.size() == TCalculator::MaxName) {
                Syntax();
                return name;
            }
            name += Klein(T[P++]);
        }
        return name;
    }

    // Tries the line as a definition first: it reads a name and, when no "=" follows, goes back to
    // `start` and reads the line as an expression.
    void Zeile(long double& ergebnis)
    {
        Leer();
        if (P >= ZeilenEnde) return;
        // "name =" (not "name ==") begins a definition.
        size_t start = P;
        if (Buchstabe(Zeichen())) {
            std::string name = Name();
            if (Abbruch) return;
            Leer();
            if (Zeichen() == '=') {
                if (Reserviert(name)) return Syntax(start);
                ++P;
                long double w = Ausdruck();
                if (Abbruch) return;
                Leer();
                if (P < ZeilenEnde) return Syntax();
                // Stored only after the whole line has been read, so "x = x + 1" uses the old x
                // and a failing line leaves it unchanged. The limit on variables applies to new
                // names; a known one can still be set when the table is full.
                auto it = R.Variablen.find(name);
                if (it == R.Variablen.end()) {
                    if (R.Variablen.size() >= TCalculator::MaxVariablen) return Syntax(start);
                    R.Variablen.emplace(std::move(name), w);
                } else {
                    it->second = w;
                }
                // A definition's value is no formula's: one beyond a double is kept, not returned.
                ergebnis = std::fabs(w) > std::numeric_limits<double>::max() ? 0 : w;
                return;
            }
            P = start;
        }
        long double w = Ausdruck();
        if (Abbruch) return;
        Leer();
        if (P < ZeilenEnde) return Syntax();
        // Intermediate values may leave the range of a double, a formula's value may not:
        // the callers keep it in a double, where it would turn into infinity.
        if (std::fabs(w) > std::numeric_limits<double>::max()) {
            Laufzeit(TRuntimeError::Ueberlauf);
            return;
        }
        ergebnis = w;
    }

    // Bounds the recursion and with it the stack. Parentheses, signs, powers and function calls
    // share the one counter, and whoever raises it lowers it again on success; after a failure its
    // value no longer matters, as the run ends.
    bool Tiefer()
    {
        if (++Tiefe > TCalculator::MaxTiefe) {
            Syntax();
            return false;
        }
        return true;
    }

    // Sums in a loop, hence left to right: 10-4-3 goes from 10 to 6 to 3.
    long double Ausdruck()
    {
        long double w = Term();
        for (;;) {
            if (Abbruch) return 0;
            Leer();
            const unsigned char c = Zeichen();
            if (c != '+' && c != '-') return w;
            ++P;
            const long double b = Term();
            if (Abbruch) return 0;
            w = Pruefen(c == '+' ? w + b : w - b);
        }
    }

    // Works left to right too, so 8/4/2 is 1. Its operands come from Vorzeichen, which is why 2*-3
    // needs no parentheses.
    long double Term()
    {
        long double w = Vorzeichen();
        for (;;) {
            if (Abbruch) return 0;
            Leer();
            const unsigned char c = Zeichen();
            if (c != '*' && c != '/') return w;
            ++P;
            const long double b = Vorzeichen();
            if (Abbruch) return 0;
            if (c == '*') w = Pruefen(w * b);
            else if (b == 0) return Laufzeit(TRuntimeError::DivisionDurchNull);
            else w = Pruefen(w / b);
        }
    }

    // Takes the sign off before Potenz is called, so -2^2 computes 4 first and then negates it.
    // Each sign is one recursion and counts towards the depth, as in "--3".
    long double Vorzeichen()
    {
        Leer();
        const unsigned char c = Zeichen();
        if (c != '-' && c != '+') return Potenz();
        if (!Tiefer()) return 0;
        ++P;
        long double w = Vorzeichen();
        if (c == '-') w = -w;
        --Tiefe;
        return w;
    }

    long double Potenz()
    {
        const long double basis = Grundwert();
        if (Abbruch) return 0;
        Leer();
        if (Zeichen() != '^') return basis;
        if (!Tiefer()) return 0;
        ++P;
        // Reading the exponent through Vorzeichen also admits a sign there: 2^-1 is 0.5.
        const long double hoch = Vorzeichen(); // right associative: 2^3^2 = 2^9
        if (Abbruch) return 0;
        --Tiefe;
        if (basis == 0 && hoch < 0) return Laufzeit(TRuntimeError::DivisionDurchNull);
        // A negative base needs a whole exponent: (-2)^3 is -8, while (-8)^0.5 has no real value.
        if (basis < 0 && hoch != std::nearbyintl(hoch)) return Laufzeit(TRuntimeError::Definitionsbereich, "^");
        return Pruefen(std::pow(basis, hoch));
    }

    // Reads a number, a parenthesis or a name. An unknown name is reported at its first character,
    // hence the saved `start`.
    long double Grundwert()
    {
        Leer();
        const unsigned char c = Zeichen();
        if (Ziffer(c) || c == '.' || (c == ',' && R.Komma)) return Zahl();
        if (c == '(') {
            if (!Tiefer()) return 0;
            ++P;
            const long double w = Ausdruck();
            if (Abbruch) return 0;
            Leer();
            if (Zeichen() != ')') {
                Syntax();
                return 0;
            }
            ++P;
            --Tiefe;
            return w;
        }
        if (!Buchstabe(c)) {
            Syntax();
            return 0;
        }
        const size_t start = P;
        const std::string name = Name();
        if (Abbruch) return 0;
        if (name == "pi") return Pi;
        if (const TFunktion* f = FunktionSuchen(name)) {
            Leer();
            // The parenthesis is required, so "sin 30" is a syntax error.
            if (Zeichen() != '(') {
                Syntax();
                return 0;
            }
            if (!Tiefer()) return 0;
            ++P;
            const long double x = Ausdruck();
            if (Abbruch) return 0;
            Leer();
            if (Zeichen() != ')') {
                Syntax();
                return 0;
            }
            ++P;
            --Tiefe;
            return Funktion(*f, x);
        }
        const auto it = R.Variablen.find(name);
        if (it == R.Variablen.end()) {
            Syntax(start);
            return 0;
        }
        return it->second;
    }

    long double Zahl()
    {
        // Copied with a point, so the reading does not depend on the process's locale.
        std::string zahl;
        const size_t start = P;
        auto ziffern = [&] {
            while (Ziffer(Zeichen())) zahl += T[P++];
        };
        ziffern();
        const unsigned char c = Zeichen();
        if (c == '.' || (c == ',' && R.Komma)) {
            zahl += '.';
            ++P;
            ziffern();
        }
        // Digits may be missing on one side of the point (".5", "5.") but not on both.
        if (zahl == ".") {
            Syntax(start);
            return 0;
        }
        if (Zeichen() == 'e' || Zeichen() == 'E') {
            const size_t e = P;
            // Always a small "e", so the search for the exponent's sign further down finds it for
            // "2E-3" as well.
            std::string exponent = "e";
            ++P;
            if (Zeichen() == '+' || Zeichen() == '-') exponent += T[P++];
            if (!Ziffer(Zeichen())) {
                // "2e" is no number; a name that begins with e after a number is no product either.
                Syntax(e);
                return 0;
            }
            while (Ziffer(Zeichen())) exponent += T[P++];
            zahl += exponent;
        }
        const unsigned char folgt = Zeichen();
        // Refuses what directly continues a number, such as "1.2.3" or "2x", instead of splitting
        // it in two.
        if (Ziffer(folgt) || folgt == '.' || (folgt == ',' && R.Komma) || Buchstabe(folgt)) {
            Syntax();
            return 0;
        }
        long double w = 0;
        const auto [ende, ec] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), w);
        // from_chars leaves w unchanged here, so the exponent's sign decides: 1e-99999 gives 0,
        // 1e99999 an overflow.
        if (ec == std::errc::result_out_of_range) {
            // Too small for a long double is 0; too large is an overflow.
            bool gross = false;
            const size_t epos = zahl.find('e');
            if (epos != std::string::npos) gross = zahl[epos + 1] != '-';
            else gross = true;
            if (gross) return Laufzeit(TRuntimeError::Ueberlauf);
            return 0;
        }
        if (ec != std::errc() || ende != zahl.data() + zahl.size()) {
            Syntax(start);
            return 0;
        }
        return Pruefen(w);
    }

    long double Funktion(const TFunktion& f, long double x)
    {
        // In degrees the argument is turned into radians and an arc function's result back:
        // sin(30) is 0.5 and arctan(1) is 45.
        const long double winkel = Grad ? x * Pi / 180 : x;
        const long double zurueck = Grad ? 180 / Pi : 1;
        switch (f.Art) {
        case Fn::Sqrt:
            if (x < 0) return Laufzeit(TRuntimeError::Definitionsbereich, f.Name);
            return std::sqrt(x);
        case Fn::Sqr: return Pruefen(x * x);
        case Fn::Abs: return std::fabs(x);
        case Fn::Exp: return Pruefen(std::exp(x));
        case Fn::Ln:
        case Fn::Log:
            if (x <= 0) return Laufzeit(TRuntimeError::Definitionsbereich, f.Name);
            return f.Art == Fn::Ln ? std::log(x) : std::log10(x);
        case Fn::Sin: return std::sin(winkel);
        case Fn::Cos: return std::cos(winkel);
        // tan(270) leaves 90 after fmod and is refused; the rounded angle would otherwise give a
        // huge but finite number that Pruefen lets through.
        case Fn::Tan:
            // In degrees the poles are exact numbers; in radians no number hits one.
            if (Grad && std::fabs(std::fmod(std::fabs(x), 180.0L)) == 90)
                return Laufzeit(TRuntimeError::Definitionsbereich, f.Name);
            return Pruefen(std::tan(winkel));
        case Fn::ArcSin:
        case Fn::ArcCos:
            if (x < -1 || x > 1) return Laufzeit(TRuntimeError::Definitionsbereich, f.Name);
            return (f.Art == Fn::ArcSin ? std::asin(x) : std::acos(x)) * zurueck;
        case Fn::ArcTan: return std::atan(x) * zurueck;
        }
        return 0;
    }
};

TCalculator::TCalculator(TRuntimeError* fehler) : Laufzeit(fehler ? fehler : &Eigener) {}

long double TCalculator::Calculate(const char* text, short degrees)
{
    Syntaxfehler = false;
    FehlerPosition = FehlerZeile = 0;
    // No text gives 0 without an error.
    if (!text) return 0;
    // Looking one character past the limit tells a text of exactly MaxLaenge from a longer one
    // without reading on to its end.
    const size_t laenge = strnlen(text, MaxLaenge + 1);
    if (laenge > MaxLaenge) {
        Syntaxfehler = true;
        FehlerPosition = static_cast<int>(MaxLaenge);
        FehlerZeile = static_cast<int>(std::count(text, text + MaxLaenge, '\n'));
        return 0;
    }
    // No trap while computing: an overflow is found by its result, never by a signal.
    std::fenv_t umgebung;
    std::feholdexcept(&umgebung);
    TRechnerLauf lauf(*this, text, laenge, degrees != 0);
    const long double w = lauf.Text();
    // Puts back the caller's traps and flags; exceptions flagged during the run are dropped.
    std::fesetenv(&umgebung);
    return w;
}

// Without an error both targets stay untouched; either pointer may be null.
int TCalculator::GetError(int* position, int* line) const
{
    if (!Syntaxfehler) return 0;
    if (position) *position = FehlerPosition;
    if (line) *line = FehlerZeile;
    return 1;
}

// Leaves the run-time error record as it is; that one has its own Reset.
void TCalculator::Reset()
{
    Syntaxfehler = false;
    FehlerPosition = FehlerZeile = 0;
}

bool TCalculator::Variable(const char* name, long double& wert) const
{
    if (!name) return false;
    std::string n;
    // Folded as Name() folds it, so "Breite" finds the variable stored as "breite".
    for (const char* c = name; *c; ++c) n += Klein(static_cast<unsigned char>(*c));
    const auto it = Variablen.find(n);
    if (it == Variablen.end()) return false;
    wert = it->second;
    return true;
}
