#pragma once
// Windows' word comparison of Windows-1252 texts ignoring case: the order library records
// are sorted by name in.
//
// Levels, each consulted only when the ones before find the texts equal:
//  1. base characters: letters without case and accent (ä, á ... sort as a, ß as ss, æ as ae),
//     symbols before digits before letters; hyphen and apostrophe are skipped;
//  2. accents, position by position: the unaccented letter first;
//  3. the case-folded bytes, hyphen and apostrophe weighing more than any other character,
//     so "coop" < "co-op" and the order is total on texts that differ in more than case.
// Texts that differ in case only compare equal (0).

// Negative, 0 or positive; nullptr counts as the empty text.
int lstrcmpiA(const char* a, const char* b);
inline int lstrcmpi(const char* a, const char* b) { return lstrcmpiA(a, b); }
