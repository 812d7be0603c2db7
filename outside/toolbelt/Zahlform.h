#pragma once
// The shape of a number typed into an edit, shared by the two validators (not public).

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

} // namespace zahlform
