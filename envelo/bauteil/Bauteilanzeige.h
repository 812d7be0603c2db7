#pragma once
// What the component editor shows of a layer, a section and a placed component, as texts:
// the cells of the layer tree and of the tree of placed components, the sum of a section's
// U-value corrections. Numbers take the sheets' number form (toolbelt's separators, a decimal
// comma and the thousands point on a German desktop).

#include <string>

class TEinfachBauteil;
class TSchicht;

namespace bauteilanzeige {

// Thickness or s_d: no decimals from 100 up, one from 10 up, else two.
std::string Gestuft(double wert);
// The layer's thermal resistance [m2 K/W]: 0 for a material of unknown conductivity; a
// conductivity of 0.000001 or less counts as that value.
double SchichtR(const TSchicht& s);
// The corrections that change the section's U-value, summed [W/(m2 K)].
double Korrektursumme(const TEinfachBauteil& b, bool umkehrdach);
// The component code the structural-measure wizard takes, from the kind and a ceiling's
// sub-kind: 0 walls, 1 pitched roofs and ceilings to the roof space, 2 flat roofs, 3 against
// unheated rooms or the ground, 5 external doors.
int Massnahmencode(int bauteilart, int deckenart);
// printf into a std::string, in the sheets' number form.
std::string Format(const char* format, double wert);
// A cell's number as an edit over it takes it: without the thousands mark and with a point
// (the edit shows its decimal character); any other text as it stands.
std::string ZahlFuerEdit(const std::string& zelle);

} // namespace bauteilanzeige
