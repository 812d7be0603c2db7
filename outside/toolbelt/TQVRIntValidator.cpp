#include "TQVRIntValidator.h"

#include "Zahlform.h"

#include <charconv>

TQVRIntValidator::TQVRIntValidator(int min, int max) : Min(min), Max(max) {}

bool TQVRIntValidator::IsValidInput(const char* text) const
{
    zahlform::Form f = zahlform::Lesen(text, false);
    return f.gueltig && (!f.negativ || Min < 0);
}

bool TQVRIntValidator::IsValid(const char* text) const
{
    zahlform::Form f = zahlform::Lesen(text, false);
    if (!f.gueltig)
        return false;
    long long wert = 0;
    if (f.zahl.empty())
        wert = 0;
    else if (!f.ziffern)
        return false;
    else {
        auto [ende, fehler] = std::from_chars(f.zahl.data(), f.zahl.data() + f.zahl.size(), wert);
        if (fehler != std::errc() || ende != f.zahl.data() + f.zahl.size())
            return false;
    }
    return wert >= Min && wert <= Max;
}
