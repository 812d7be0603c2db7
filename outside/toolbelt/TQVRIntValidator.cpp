/*
 * Checks whole numbers through zahlform, where the flag false refuses a point; bounds are compared
 * as long long.
 */
#include "toolbelt/TQVRIntValidator.h"

#include "toolbelt/Zahlform.h"

TQVRIntValidator::TQVRIntValidator(int min, int max) : Min(min), Max(max) {}

bool TQVRIntValidator::IsValidInput(const char* text) const { return zahlform::GueltigeEingabe(text, false, Min < 0); }

bool TQVRIntValidator::IsValid(const char* text) const
{
    return zahlform::ImBereich<long long>(text, false, static_cast<long long>(Min), static_cast<long long>(Max));
}
