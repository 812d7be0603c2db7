#pragma once
// The standard data tables as the program reports them: the data files it could not read,
// told once the tables have been loaded, and the tables a calculation asked for in vain.

#include <string>
#include <vector>

// From now on, each loading of the tables that could not read a data file shows its names
// after the event in progress (the tables are loaded inside calculations and drawings).
void NormtabellenMeldungEinrichten();

// The message naming the data files that could not be read.
std::string UngeleseneNormtabellenText(const std::vector<std::string>& dateien);

// The paragraph naming the tables that look-ups did not find, for the calculation's range
// warnings; "" when every table asked for was there.
std::string FehlendeNormtabellenText();

class TProjekt;

// The warning on the variant's expenditure factor whose range text is `bereichstext`: when
// the factor is not computed for want of tables, which ones and how a user adds them (a
// missing table is no question of range); otherwise the range text with each value, its
// field and the table's range that the last plant calculation left, and the tables missed.
std::string AnlagenaufwandszahlWarnung(const TProjekt& v, const std::string& bereichstext);
