#pragma once
// TCalculator, TRuntimeError: the formula calculator of the take-off dialogs.
//
// A text is read line by line ("\n" ends a line, "\r" counts as a blank, "#" starts a
// comment to the end of its line). A line "name = expression" defines a variable, which the
// calculator keeps for later texts; any other line is an expression, and Calculate returns
// the value of the last one (of the last definition when the text has none).
//
// Expressions: numbers ("12", "1.25", "3e-2"), variables, + - * / ^ (power, right
// associative, above the signs: -2^2 = -4), parentheses, the constant pi and the functions
// sqrt, sqr, abs, exp, ln, log (base 10), sin, cos, tan, arcsin, arccos, arctan (asin,
// acos, atan alike). Names are letters, digits and "_", beginning with a letter or "_",
// upper and lower case alike. The angle flag of Calculate says whether the trigonometric
// functions take and give degrees (1) or radians (0).
//
// The decimal character is the point; with SetDezimalkomma(true) a comma is read as well,
// so "1,25" and "1.25" are the same number (a number may have only one of them).
//
// Values are computed in long double; a formula's value must fit a double, as the callers
// keep it in one (a variable's value need not, and a text ending in such a definition
// returns 0).
//
// Errors. A text that cannot be read is a syntax error: GetError gives the position just
// after the character where reading stopped (0-based, so the character before it is the
// culprit) and its 0-based line; the result is 0. A value that cannot be computed (division
// by zero, overflow, a function outside its domain) is a run-time error: the record's first
// field becomes non-zero and holds its message; the result is 0. The evaluation never
// raises a floating-point signal, whatever the process's floating-point traps are.
//
// A text is outside input: it is read in one pass, at most MaxLaenge characters, nested at
// most MaxTiefe deep, with at most MaxVariablen variables; beyond that it is a syntax error.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class TRuntimeError
{
public:
    enum : int32_t { KeinFehler = 0, DivisionDurchNull = 1, Ueberlauf = 2, Definitionsbereich = 3 };
    static constexpr size_t MaxText = 128; // the longest message with its terminating zero [bytes]

    int32_t Fehler = KeinFehler; // first field: non-zero after a run-time error

    // The message (Windows-1252), "" without an error; at most MaxText bytes are written.
    void GetErrorString(char* buffer) const;
    void GetErrorString(char* buffer, size_t size) const;
    void Reset();
    // Records an error; the first since the last Reset is kept.
    void Setzen(int32_t fehler, const char* funktion = nullptr);

private:
    char Text[MaxText] = {};
};

class TCalculator
{
public:
    static constexpr size_t MaxLaenge = 65536; // characters of one text
    static constexpr int MaxTiefe = 100;       // nested parentheses, signs, powers and function calls
    static constexpr size_t MaxVariablen = 1000;
    static constexpr size_t MaxName = 64; // characters of a name

    // `fehler` is the record that run-time errors go to (the process-wide one); null: one
    // of the calculator's own.
    explicit TCalculator(TRuntimeError* fehler);

    // `text` zero-terminated, Windows-1252; `degrees` 1 degrees, 0 radians.
    long double Calculate(const char* text, short degrees);
    // Non-zero after a syntax error in the last text, with its position and line.
    int GetError(int* position, int* line) const;
    // Clears the syntax error; the variables stay.
    void Reset();

    void SetDezimalkomma(bool komma) { Komma = komma; }
    bool IsDezimalkomma() const { return Komma; }
    // The value of a variable defined before; false when there is none.
    bool Variable(const char* name, long double& wert) const;

private:
    TRuntimeError Eigener;
    TRuntimeError* Laufzeit;
    std::map<std::string, long double> Variablen;
    bool Komma = false;
    bool Syntaxfehler = false;
    int FehlerPosition = 0;
    int FehlerZeile = 0;
    friend class TRechnerLauf;
};
