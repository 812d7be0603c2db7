#pragma once
// The names of the variants in the variant manager: a name is unique among the other
// variants, at most 29 characters (the record's field less its terminator), and a name that is
// taken gets a counter in brackets, or its bracketed number counted up.

#include <string>
#include <vector>

// Longest variant name [characters].
inline constexpr size_t VariantennameLaenge = 29;

// Whether another variant than row `zeile` has that name, byte for byte (case matters).
bool VariantennameVorhanden(const std::vector<std::string>& namen, const std::string& name, int zeile);
// The name, cut to 29 characters, made unique among the other variants: "Variante 0" becomes
// "Variante 0(1)", "Haus (3)" becomes "Haus (4)", and a counter of two digits takes three
// characters more of the name ("Haus(9)" becomes "H(10)").
std::string EindeutigerVariantenname(const std::vector<std::string>& namen, const std::string& name, int zeile);
