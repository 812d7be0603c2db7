/*
 * Evaluates a formula in two passes over one calculator, first the variable definitions and then
 * the formula, and sorts the outcome into one kind of result. Run-time errors are looked at before
 * overflow, and overflow before syntax errors. The run-time record is one object shared by all
 * calls, so it is cleared before such an error is returned.
 */
#include "aufmass/Formelauswertung.h"

#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// Swaps one character for one, so positions in the result are also positions in the edit's text.
// Every comma is replaced, wherever it stands.
std::string MitPunkt(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The lines of an edit's text, without their CR LF.
std::vector<std::string> Zeilen(const std::string& text)
{
    // Never returns an empty list: empty text gives one empty line, and a CR LF at the end gives
    // an empty last line.
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    while (anfang <= text.size()) {
        const size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return zeilen;
}

} // namespace

TRuntimeError& Laufzeitfehler()
{
    static TRuntimeError fehler;
    return fehler;
}

std::string Zahltext(double wert)
{
    // NaN fails both comparisons and so takes "%G".
    if (wert >= -9999999.0 && wert <= 9999999.0) return QVR_format("%4.3lf", wert);
    return QVR_format("%G", wert);
}

TAuswertung FormelAuswerten(const std::string& variablen, const std::string& formel, short grad)
{
    TAuswertung a;
    TRuntimeError& laufzeit = Laufzeitfehler();
    TCalculator rechner(&laufzeit);
    // Flags left by earlier arithmetic would otherwise be read below as an overflow of this
    // formula.
    std::feclearexcept(FE_ALL_EXCEPT);

    rechner.Calculate(MitPunkt(variablen).c_str(), grad);
    int position = 0, zeile = 0;
    if (rechner.GetError(&position, &zeile)) {
        a.Art = TAuswertung::VariablenFehler;
        a.Position = position;
        a.Zeile = zeile + 1;
        return a;
    }
    if (formel.empty()) {
        a.Art = TAuswertung::KeineFormel;
        return a;
    }

    // The lines joined without a separator; where each begins in the joined text and in the edit.
    const std::vector<std::string> zeilen = Zeilen(formel);
    std::string text;
    std::vector<size_t> imText, imFeld;
    size_t feld = 0;
    for (const std::string& z : zeilen) {
        imText.push_back(text.size());
        imFeld.push_back(feld);
        text += MitPunkt(z);
        feld += z.size() + 2;
    }
    rechner.Reset();
    const long double wert = rechner.Calculate(text.c_str(), grad);
    // The flags must be read before they are cleared. The size test is needed because a long
    // double can hold finite values beyond DBL_MAX.
    const bool ueberlauf = std::fetestexcept(FE_OVERFLOW) != 0 || !std::isfinite(wert) || std::fabs(wert) > DBL_MAX;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (laufzeit.Fehler != TRuntimeError::KeinFehler) {
        if (laufzeit.Fehler == TRuntimeError::Ueberlauf) {
            a.Art = TAuswertung::Ueberlauf;
        } else {
            a.Art = TAuswertung::Laufzeitfehler;
            char meldung[TRuntimeError::MaxText];
            laufzeit.GetErrorString(meldung, sizeof meldung);
            a.Laufzeittext = meldung;
        }
        laufzeit.Reset();
        return a;
    }
    if (ueberlauf) {
        a.Art = TAuswertung::Ueberlauf;
        return a;
    }
    if (rechner.GetError(&position, &zeile)) {
        // The position counts in the joined text: back to the line it lies in and to the
        // edit's text, whose lines end with CR LF.
        size_t i = 0;
        while (i + 1 < imText.size() && static_cast<size_t>(std::max(position - 1, 0)) >= imText[i + 1]) ++i;
        a.Art = TAuswertung::FormelFehler;
        // Lines "2+" and "3*)" join to "2+3*)", with imText 0, 2 and imFeld 0, 4. Position 5 lies
        // in line i = 1 and becomes 4 + (5 - 2) = 7, the bracket in the edit's text.
        a.Position = static_cast<int>(imFeld[i] + (static_cast<size_t>(position) - imText[i]));
        a.Zeile = static_cast<int>(i) + 1;
        return a;
    }
    a.Wert = static_cast<double>(wert);
    return a;
}
