/*
 * Checks decimal text through zahlform, where the flag true admits one point, and a lower bound
 * below zero is what allows a minus sign to be typed.
 */
#include "toolbelt/TDoubleValidator.h"

#include "toolbelt/QVRSprintf.h"
#include "toolbelt/Zahlform.h"

TDoubleValidator::TDoubleValidator(double min, double max) : Min(min), Max(max) {}

bool TDoubleValidator::IsValidInput(const char* text) const { return zahlform::GueltigeEingabe(text, true, Min < 0); }

bool TDoubleValidator::IsValid(const char* text) const { return zahlform::ImBereich<double>(text, true, Min, Max); }

char TDoubleValidator::DecimalCharacter() const { return GetSPRINTFDecimalCharacter(); }

char TDoubleValidator::ThousandsCharacter() const { return GetSPRINTFThousandsCharacter(); }
