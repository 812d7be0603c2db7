#include "TDoubleValidator.h"

#include "Zahlform.h"

#include <charconv>

TDoubleValidator::TDoubleValidator(double min, double max) : Min(min), Max(max) {}

bool TDoubleValidator::IsValidInput(const char* text) const
{
    zahlform::Form f = zahlform::Lesen(text, true);
    return f.gueltig && (!f.negativ || Min < 0);
}

bool TDoubleValidator::IsValid(const char* text) const
{
    zahlform::Form f = zahlform::Lesen(text, true);
    if (!f.gueltig)
        return false;
    double wert = 0.0;
    if (f.zahl.empty())
        wert = 0.0;
    else if (!f.ziffern)
        return false;
    else {
        auto [ende, fehler] = std::from_chars(f.zahl.data(), f.zahl.data() + f.zahl.size(), wert);
        if (fehler != std::errc() || ende != f.zahl.data() + f.zahl.size())
            return false;
    }
    return wert >= Min && wert <= Max;
}
