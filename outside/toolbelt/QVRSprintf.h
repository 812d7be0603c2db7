#pragma once
// Formatted printing with the user's number separators.
//
// printf semantics, then in every floating conversion (f F e E g G a A) the decimal
// point becomes the configured decimal character and, when a thousands character is
// set, the integer part is grouped by threes; the field width counts the separators.
// Fixed conversions (f F) round halves away from zero as qvr_round does, so a shown
// value agrees with the rounded value the proofs compare. Integer conversions, %s
// arguments and the format's own text are never touched. %n is not supported and
// stays as text. A floating argument that is NaN or infinite writes "--" in the field's width.

#include <cstdarg>
#include <cstddef>
#include <string>

// The two separators for all later calls: thousands first (0 = no grouping), then
// decimal (0 keeps the point). Until the first call: '.' and ','.
void SetSPRINTFCharacters(char thousands, char decimal);
// The decimal character in force ('.' when none is set).
char GetSPRINTFDecimalCharacter();
// The thousands character in force (0: no grouping).
char GetSPRINTFThousandsCharacter();

// Into a buffer that the caller guarantees to be large enough; returns the length.
int QVR_sprintf(char* dest, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Bounded: writes at most size-1 characters and the terminator; returns the length
// the whole text needs, as snprintf does.
int QVR_snprintf(char* dest, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int QVR_vsnprintf(char* dest, size_t size, const char* format, va_list args);
std::string QVR_format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string QVR_vformat(const char* format, va_list args);
