#pragma once
// The consumption figures of the certificate: from the quantities of the heating and
// hot-water periods and of the electricity periods into the record's result block (energies
// per period and per consumption row, figures per square metre and year, their means) and
// the carrier names of the rows. Reads the record's inputs only; the form copies its controls
// in first.

#include "entry/TVerbrauchausweisDaten.h"

// The area a period's figures relate to: the reference area with the building change, less
// the vacant share [m2]; `bezugsflaeche` and `deltaA` [m2], `leerstand` [%].
double WirksameFlaeche(double bezugsflaeche, double deltaA, double leerstand);

// Every result field from the inputs. A period without an effective area has figures of 0 and
// stays out of the mean, so that an empty building does not lower it; electricity figures
// only for a non-residential building, with neither a climate nor a correction factor.
void VerbrauchBerechnen(TVerbrauchausweisDaten& d, bool istWohngebaeude);
