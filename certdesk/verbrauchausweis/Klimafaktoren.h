#pragma once
// The climate factors of the billing periods: the weather station of a postcode, and the factor
// texts of a period's start from the station file or the yearly postcode files of the data folder.
// An empty text means the data lack the factor; the caller then keeps 1.0. A text that is given
// is a factor the certificate can use: a value of a file that is no number, or lies outside
// KlimafaktorMin..KlimafaktorMax, counts as missing.

#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"

#include <cstdint>
#include <optional>
#include <string>

// The station name a postcode belongs to, or "nicht vergeben".
std::string WetterstationAusPLZ(const std::string& plz);
// The index 0..38 of a station name (exact bytes), -1 for any other text.
int WetterstationIndex(const std::string& name);
// The factor text of the station file for the period starting on `beginn`; empty where the file,
// the month section or the station's key is missing or the index lies outside 0..38.
std::string KlimafaktorWetterstation(const std::string& datenverzeichnis, const TDatum& beginn, std::int16_t station);
// The factor text of the yearly postcode file for the period starting on `beginn`; empty where
// the file, the month section or the postcode's key is missing.
std::string KlimafaktorPLZ(const std::string& datenverzeichnis, const TDatum& beginn, const std::string& plz);

// The 39 stations, numbered 0..38; their names are the texts 1800 + index of the module's table.
constexpr int Wetterstationen = 39;
std::string WetterstationName(int index);

// The files of the data folder (Windows-1252 names, joined to the folder without a separator).
inline constexpr const char* WetterstationDatei = "Wetterstationen.qvr";
inline constexpr const char* PLZZeitraumDatei = "KlimafaktorenNachPLZ_Zeitraum.QVR";
// "KlimafaktorenNachPLZ_" year ".QVR"
std::string PLZJahresdatei(int jahr);

// The month section of a one-year period starting on `beginn`: a start after the 15th counts
// from the next month ("2006-01" for 16.12.2005).
std::string KlimaAbschnitt(const TDatum& beginn);

// The first ("Erster") or last ("Letzter") period the station file (wetterstationen) or the
// postcode files hold factors for, as the file's section "Zeitraum" names it; empty when missing.
std::string KlimaZeitraum(const std::string& datenverzeichnis, bool wetterstationen, const char* schluessel);

// The factors a certificate takes [-]: typed or read, outside these bounds a factor is refused.
inline constexpr double KlimafaktorMin = 0.5, KlimafaktorMax = 2.0;
// A factor text as a number: the whole text, with a decimal point or comma ("1,05" is 1.05),
// within KlimafaktorMin..KlimafaktorMax; none for anything else.
std::optional<double> KlimafaktorLesen(const std::string& text);
