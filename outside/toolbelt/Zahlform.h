#pragma once
// The shape of a number typed into an edit, shared by the two validators (not public).

#include <charconv>
#include <string>

namespace zahlform {

struct Form {
    bool gueltig = false;     // blanks, sign, digits (and one point), blanks: nothing else
    bool negativ = false;
    bool ziffern = false;     // at least one digit
    std::string zahl;         // sign, digits and point without the blanks
};

inline Form Lesen(const char* text, bool mitPunkt)
{
    Form f;
    if (!text) {
        f.gueltig = true;
        return f;
    }
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '+' || *p == '-') {
        f.negativ = *p == '-';
        if (f.negativ)
            f.zahl += '-';
        ++p;
    }
    bool punkt = false;
    for (; (*p >= '0' && *p <= '9') || (mitPunkt && *p == '.' && !punkt); ++p) {
        punkt = punkt || *p == '.';
        f.ziffern = f.ziffern || *p != '.';
        f.zahl += *p;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    f.gueltig = *p == '\0';
    return f;
}

// Input that may still become a number of a range with this lower end.
inline bool GueltigeEingabe(const char* text, bool mitPunkt, bool negativErlaubt)
{
    Form f = Lesen(text, mitPunkt);
    return f.gueltig && (!f.negativ || negativErlaubt);
}

// A finished text whose number lies in [min, max]; an empty text counts as 0.
template <class T> bool ImBereich(const char* text, bool mitPunkt, T min, T max)
{
    Form f = Lesen(text, mitPunkt);
    if (!f.gueltig)
        return false;
    T wert = 0;
    if (!f.zahl.empty()) {
        if (!f.ziffern)
            return false;
        auto [ende, fehler] = std::from_chars(f.zahl.data(), f.zahl.data() + f.zahl.size(), wert);
        if (fehler != std::errc() || ende != f.zahl.data() + f.zahl.size())
            return false;
    }
    return wert >= min && wert <= max;
}

} // namespace zahlform
