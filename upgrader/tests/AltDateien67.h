#pragma once
// alt:: writers of the layouts of "6.00" and "7.00" for the tests, the inverse of their
// readers (counts, image, elements), and bau67:: records of those versions built in code
// by the meaning of their fields.

#include "upgrader/versions-600-en500/records/TBaustoffVersion6.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bau67 {

namespace ziegel {
inline constexpr const char* Name = "Vollziegel 1800";
inline constexpr int16_t Gruppe = 4, Untergruppe = 2, Nummer = 7;
inline constexpr double Rohdichte = 1800.0;
inline constexpr double Lambda = 0.81;
inline constexpr double MuMin = 5.0, MuMax = 10.0;
inline constexpr double Dicke = 240.0;
inline constexpr double Waermekapazitaet = 1000.0;
inline constexpr const char* Hersteller = "Ziegelwerk Brandt";
inline constexpr const char* Kommentar = "nach Tabelle 1";
} // namespace ziegel

// A brick of the user library (source 2), with one comment line.
std::unique_ptr<TBaustoffVersion6> Ziegel6();
std::unique_ptr<TBaustoffVersion7> Ziegel7();

} // namespace bau67

namespace alt {

bool Schreiben(FILE* f, const TBaustoffVersion6& r);
bool Schreiben(FILE* f, const TBaustoffVersion7& r);

// A material library file: header of that version and file type, the 4-byte counter, the records.
template <class M>
bool Baustoffdatei(const std::string& pfad, const char* version, int16_t dateityp, int32_t zaehler,
                   const std::vector<const M*>& stoffe);

} // namespace alt
