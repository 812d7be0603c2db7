#pragma once
// TValidator, TValidatorOf: what an edit asks of the validator attached to it: on each key
// whether the text may stand while it is typed (a key that would make it wrong is refused),
// and on leaving the field and before its dialog closes with OK whether it is complete
// (otherwise the validator's message is shown and the focus stays in the edit). The range
// validators of toolbelt are attached as they are (TEdit::SetValidator wraps them); a
// number validator that names a decimal character lets the user type it and the edit hands
// its text on with a point, the form the dialogs read back (core/Zahltext.h).

#include "core/Zahltext.h"

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

class TValidator
{
public:
    virtual ~TValidator() = default;
    // Texts in Windows-1252, with a point as the decimal character.
    virtual bool IsValidInput(const char* text) const = 0;
    virtual bool IsValid(const char* text) const = 0;
    // The message for a text that IsValid refuses (Windows-1252).
    virtual std::string ErrorText() const { return "Die Eingabe ist ung\xFCltig."; }
    // The decimal character typed in place of the point; 0 for none.
    virtual char DecimalCharacter() const { return 0; }
    // The thousands character a number may carry besides the decimal character; 0 for none
    // (a point before groups of three is one all the same where the decimal character is not).
    virtual char ThousandsCharacter() const { return 0; }
    // The message for a key refused while typing (Windows-1252); empty: refused without one.
    virtual std::string RefusedKeyText() const { return ""; }
};

// Any class with IsValidInput(const char*) and IsValid(const char*), owned; its range
// (Minimum, Maximum) goes into the message when it has one.
template <class V> class TValidatorOf : public TValidator
{
public:
    explicit TValidatorOf(V* validator) : Inner(validator) {}
    bool IsValidInput(const char* text) const override { return Inner->IsValidInput(text); }
    bool IsValid(const char* text) const override { return Inner->IsValid(text); }
    char DecimalCharacter() const override
    {
        if constexpr (requires(const V& v) { v.DecimalCharacter(); }) return Inner->DecimalCharacter();
        else return 0;
    }
    char ThousandsCharacter() const override
    {
        if constexpr (requires(const V& v) { v.ThousandsCharacter(); }) return Inner->ThousandsCharacter();
        else return 0;
    }
    std::string ErrorText() const override
    {
        if constexpr (requires(const V& v) {
                          v.Minimum();
                          v.Maximum();
                      }) {
            const bool ganz = std::is_integral_v<decltype(Inner->Minimum())>;
            std::string text = std::string("Bitte geben Sie ") + (ganz ? "eine ganze Zahl" : "eine Zahl") + " von " +
                               Zahl(static_cast<double>(Inner->Minimum())) + " bis " +
                               Zahl(static_cast<double>(Inner->Maximum())) + " ein.";
            return text;
        } else {
            return TValidator::ErrorText();
        }
    }
    // A number of a range names its range when a key is refused.
    std::string RefusedKeyText() const override
    {
        if constexpr (requires(const V& v) {
                          v.Minimum();
                          v.Maximum();
                      })
            return ErrorText();
        else return {};
    }
    V& Validator() const { return *Inner; }

private:
    std::string Zahl(double v) const
    {
        // The range in the form the edit shows numbers: "99.999.999", "-999.999,99".
        const char d = DecimalCharacter();
        if (!d || d == '.') return zahltext::Lesetext(v, 0, '.', 0);
        return zahltext::Lesetext(v, 0, d, ThousandsCharacter() ? ThousandsCharacter() : '.');
    }
    std::unique_ptr<V> Inner;
};
