#pragma once
// The number texts of the certificate pages: printf's text for the format and the values,
// each floating conversion in the sheets' one number form (toolbelt's formatted printing:
// the settings' decimal character, thousands grouped, halves rounded away from zero).
// Floating conversions (f F e E g G) take a double, %s a text (Windows-1252), %d and %i an
// int (never grouped); "%%" is a percent sign. A conversion the pages never pass stays as
// text. A value that is NaN or infinite (not computed) writes "--".

#include <cstddef>
#include <string>

// Into the caller's buffer, terminated, at most size-1 characters; returns the length the
// whole text needs.
int ZahltextDrucken(char* ziel, size_t groesse, const char* format, ...) __attribute__((format(printf, 3, 4)));
std::string Zahltext(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The note of a page that shows an emission not known ("--"): the emission factors of its
// carriers are missing. Written once per page, in the page's field "EmissionHinweis" or comment.
inline constexpr const char* EmissionsfaktorenFehlen = "Emissionsfaktoren nicht hinterlegt";
