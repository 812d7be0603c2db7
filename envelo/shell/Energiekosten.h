#pragma once
// The energy consultant report and the energy certificate: the records the certificate
// module's forms read, filled from the project, its description and every variant's
// results, and the forms' confirmed inputs stored back into the project.

#include "entry/TEnergiekostenDaten.h"
#include "entry/TVerbrauchausweisDaten.h"

#include <string>
#include <vector>

class TGesamtProjekt;
class TProjekt;

// The one consultant record of the program, zero at start and filled in place by every run
// of the report and of the certificate; a field a run does not fill keeps what the last run
// or the module left there.
TEnergiekostenDaten& Energiekostendaten();

// --- the consultant report ---
// Clears the per-variant part of all 30 slots.
void EnergiekostenVariantenLeeren(TEnergiekostenDaten* d);
// One slot per variant in list order (the first 30). The standard permitted values go
// into each variant as well.
void EnergiekostenVariantenFuellen(TGesamtProjekt& projekt, TEnergiekostenDaten* d);
// The report's inputs kept by the project, the description's texts and the existing-state
// variant's A_N and V_e (0 when no variant has that number). false, with `zuLang` naming
// it, when the program folder does not fit its field.
bool EnergiekostenProjektdatenFuellen(const TGesamtProjekt& projekt, const std::string& programmPfad,
                                      TEnergiekostenDaten* d, std::string* zuLang = nullptr);
// The report's confirmed inputs back into the project, texts with the project's lengths.
void EnergiekostenZurueckschreiben(const TEnergiekostenDaten* d, TGesamtProjekt& projekt);
// The report fields the certificate refreshes: the chosen variants, photos, consumption
// carriers, billing periods and the measures table with the first five of its flag rows.
void EnergiekostenAusweisfelderFuellen(const TGesamtProjekt& projekt, TEnergiekostenDaten* d);
// The consumption data that the report can take over from the certificate inputs.
void VerbrauchsdatenFuellen(const TGesamtProjekt& projekt, TVerbrauchausweisDaten* d);

// The plant-method note of a variant: 0 none, 1 other generators, 2 no plant areas, 3 heating
// demand outside 40 to 90 kWh/m2, 4 heating demand entered (a later rule wins).
int16_t AnlagenHinweis(const TProjekt& v);

// --- the energy certificate ---
// The variants of the list (the first 30) whose certificate figures need another rule:
// plant 75 or 77 of the diagram procedure, electric storage heating under the table and
// detailed procedures. Each is recalculated with the rule, its settings then restored.
std::vector<TProjekt*> AusweisErsatzregelnAnwenden(TGesamtProjekt& projekt);
// The certificate record from the project, its description and every variant. false, with
// `zuLang` naming it, when a path does not fit its field whole.
bool EnergieausweisFuellen(TGesamtProjekt& projekt, const std::string& programmPfad, TVerbrauchausweisDaten* d,
                           std::string* zuLang = nullptr);
// The confirmed certificate inputs back into the project.
void EnergieausweisZurueckschreiben(const TVerbrauchausweisDaten* d, TGesamtProjekt& projekt);
