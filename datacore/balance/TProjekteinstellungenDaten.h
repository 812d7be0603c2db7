#pragma once
// The settings record of the wizard (guidesteps) filled from a variant and written back.

#include "guidesteps/TProjekteinstellungenDaten.h"

class TProjekt;

// Copies the variant's plant settings and the leading blocks of its plant areas (at most
// 30 of each kind) into the settings record of the wizard.
void TabVDatenLesen(const TProjekt& v, TProjekteinstellungenDaten& daten);
// The other way: the plant settings and the plant areas of the record into the variant
// (the areas renumbered from 0).
void TabVDatenSchreiben(const TProjekteinstellungenDaten& daten, TProjekt& v);

// The new-building level of the variant (0 to 6) and the wizard's index of it, both ways;
// -1 for a value outside the table.
int NeubaustufeIndex(int stufe);
int NeubaustufeAusIndex(int index);

// Fills the whole record from the variant (the plant part with TabVDatenLesen) with
// whether the variant may take the simplified procedure; the project texts, the envelope
// area and the folders are the caller's.
void EinstellungenLesen(const TProjekt& v, TProjekteinstellungenDaten& daten);
// Copies a confirmed record back into the variant with the values derived from it: the
// regulation text offsets, the level, the heating and summer codes, the primary-energy
// factor of the heating, the climate object and the plant areas (renumbered from 0).
void EinstellungenSchreiben(const TProjekteinstellungenDaten& daten, TProjekt& v);
