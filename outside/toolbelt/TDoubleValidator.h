#pragma once
// Range check for an edit that takes a decimal number. The dialogs fill their edits with
// the C formatting and read them back with strtod, so the text is checked in that form:
// a point as decimal separator, no exponent. A comma is refused rather than let through,
// since strtod would stop at it and silently store a different number.

class TDoubleValidator {
public:
    TDoubleValidator(double min, double max);
    virtual ~TDoubleValidator() = default;

    // Text while it is typed: blanks, an optional sign (minus only when the range has
    // negative numbers), digits and at most one point.
    virtual bool IsValidInput(const char* text) const;
    // Finished text: a number from min to max, both included; blanks around it are
    // allowed. An empty text counts as 0, as strtod reads it back.
    virtual bool IsValid(const char* text) const;

    // The decimal character the user types (toolbelt's setting, as QVR_sprintf shows
    // numbers); an edit that lets it in hands the text on with a point.
    char DecimalCharacter() const;
    // The settings' thousands character, which an edit leaves out before the check.
    char ThousandsCharacter() const;

    double Minimum() const { return Min; }
    double Maximum() const { return Max; }

private:
    double Min; // lower bound, in the unit of the edit
    double Max; // upper bound, in the unit of the edit
};
