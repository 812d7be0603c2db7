#pragma once
// The evaluation of a take-off formula: the variable definitions first, then the formula,
// whose lines are joined into one text, so that a formula may run over several lines. A
// decimal comma is read as a point in both. The calculator never raises a floating-point
// signal; an overflow is found from its run-time record, from a value that does not fit a
// double and from the floating-point exception flags, and is told apart from the other
// run-time errors. Also the number texts of the dialogs' value fields.

#include "toolbelt/TCalculator.h"

#include <string>

struct TAuswertung
{
    enum TArt { Ergebnis, VariablenFehler, KeineFormel, FormelFehler, Laufzeitfehler, Ueberlauf } Art = Ergebnis;
    double Wert = 0; // the value; 0 after any error
    // A syntax error: the character to select in the edit's text (with its CR LF line
    // ends), from Position - 1 to Position, and the line shown in the message (from 1).
    int Position = 0;
    int Zeile = 0;
    std::string Laufzeittext; // Windows-1252, the calculator's message of a run-time error
};

// `variablen` and `formel` as the edits hold them (lines ended by CR LF); `grad` 1 when the
// trigonometric functions take degrees.
TAuswertung FormelAuswerten(const std::string& variablen, const std::string& formel, short grad);

// The run-time error record handed to every calculator of the program.
TRuntimeError& Laufzeitfehler();

// "%4.3lf" from -9999999 to 9999999, "%G" beyond, with the program's decimal character.
std::string Zahltext(double wert);
