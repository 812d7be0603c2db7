/*
 * Checks one edit field's text against a kind of value and, on failure, leaves page, edit and
 * message in three globals before it throws TPruefFehler. The local readers take integers and
 * years; numbers and dates go to DeutscheZahlLesen and DatumLesen. A passing check does not touch
 * the globals, so they keep the last failure.
 */
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "owl/Controls.h"

#include <string_view>

namespace certprint {

TWindow* PruefSeite = nullptr;
TEdit* PruefFeld = nullptr;
std::string Pruefmeldung;

namespace {

std::string_view OhneBlanks(std::string_view t)
{
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// An optional sign and decimal digits, blanks around; within the 32-bit range.
bool Ganzzahl(std::string_view t, long long& wert)
{
    t = OhneBlanks(t);
    bool negativ = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativ = t.front() == '-';
        t.remove_prefix(1);
    }
    // Ten digits are enough for the 32-bit range and cannot overflow w before the range test
    // below. Leading zeros count too, so 00000000001 with its eleven digits is refused.
    if (t.empty() || t.size() > 10) return false;
    long long w = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        w = w * 10 + (c - '0');
    }
    wert = negativ ? -w : w;
    return wert >= -2147483648LL && wert <= 2147483647LL;
}

bool Jahr(std::string_view t)
{
    long long j = 0;
    return Ganzzahl(t, j) && j >= 1000 && j <= 2100;
}

} // namespace

void TVexaCommons::CheckEditField(TWindow* page, TEdit* edit, const std::string& caption, bool required, int kind)
{
    // A null edit reads as an empty text, so it fails only when required.
    const std::string text = edit ? edit->GetCaption() : std::string();
    const char* fehler = nullptr;
    if (text.empty()) {
        if (required) fehler = "> darf nicht leer sein";
    } else {
        long long ganz = 0;
        double zahl = 0;
        int j = 0, m = 0, t = 0;
        switch (kind) {
        case 1:
            if (!Ganzzahl(text, ganz)) fehler = "> enth\xE4lt keine Ganzzahl";
            break;
        case 2:
            if (!DeutscheZahlLesen(text, zahl)) fehler = "> enth\xE4lt keine Zahl";
            break;
        case 3:
            if (!DatumLesen(OhneBlanks(text), j, m, t)) fehler = "> enth\xE4lt kein Datum";
            break;
        case 4:
            if (!Jahr(text)) fehler = "> enth\xE4lt keine g\xFCltige Jahreszahl";
            break;
        case 5:
            // Blanks go first so that they do not use up the four places: 2024/17 is cut to 2024
            // and passes, 999 stays whole and fails.
            if (!Jahr(OhneBlanks(text).substr(0, 4))) fehler = "> beginnt nicht mit g\xFCltiger Jahreszahl";
            break;
        default: break;
        }
    }
    if (!fehler) return;
    PruefSeite = page;
    PruefFeld = edit;
    Pruefmeldung = "Feld: <" + caption + fehler;
    throw TPruefFehler(Pruefmeldung);
}

} // namespace certprint
