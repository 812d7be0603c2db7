#pragma once
// The consultant report as a document of the report engine: the builder appends the pages
// the report parts choose, each from its template of the data folder ("EBeratung...tpl",
// data source "Energieberatung"), filled from the record, with the charts, the scale arrows
// and the component ratings drawn onto it. A report with contents is built twice: the first
// pass records the titles and page numbers that the contents pages of the second print.

#include "entry/TEnergiekostenDaten.h"

#include <array>
#include <string>

class TBerichtDokument;
class TBerichtVorlage;
class TFormEnergiekosten;

// Builds the report into the form's VPEngine1; pass 0 counts, pass 1 is the final one and
// runs the checks. False when a check failed or was refused, a template, picture or user
// text could not be read (each with its message), or charts cannot be drawn.
bool EBeratungBerichtErstellen(TFormEnergiekosten& form, int durchlauf);

namespace ebericht {

extern const char* const Quelle; // "Energieberatung"

// The variant of state s (0 the existing state, k + 1 proposal k), -1 for none; the slot of
// the state's figures (10, or k).
int Variante(const TEnergiekostenDaten& d, int s);
inline int Slot(int s) { return s == 0 ? 10 : s - 1; }
// The emission of kind e (0 to 14) of variant v [kg/a].
double Emission(const TEnergiekostenDaten& d, int v, int e);
// The kind's name with " - Emissionen in kg/a"; empty for a negative kind.
std::string EmissionName(int e);
// The printf format that shows x with about four significant digits.
const char* ZahlFormatWaehlen(double x);
// Toolbelt's number text of one value (the user's decimal character).
std::string Tb(const char* format, double wert, const char* einheit = "", const char* einheit2 = "");

// The page fillers; each sets the header and footer first (and counts the page).
void SeitenkopfFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
void TitelseiteFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
int InhaltsverzeichnisSchreiben(TFormEnergiekosten& f, TBerichtVorlage* v, int erster);
void ZustandBeschreibungFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
void VorschlagBeschreibungFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
void AnforderungenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int s);
// The seven rows of the overview's "Erfüllung der Anforderungen" for variant var, judged from
// its computed Q_P'' (qpIst [kWh/(m2a)]), H_T' and components against the limits of the page's
// bars: primary energy and transmission at the new-building level, the same + 40 %, the
// components, the two efficiency houses.
enum { NichtBeurteilt = 0, Erfuellt = 1, Verfehlt = 2 };
std::array<int, 7> Anforderungsurteile(const TEnergiekostenDaten& d, int var, double qpIst);
// The page of proposal k whose variant was deleted in the project after the report took it.
void OhneVarianteFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int k);
int BauteillisteSchreiben(TFormEnergiekosten& f, TBerichtVorlage* v, int s, int erster);
void AnlagentechnikFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int s);
void VerbrauchFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
void VerbrauchskostenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
void BestandKostenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
bool ModernisierungKostenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int k);
void ModernisierungFortsetzungFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int k);
void UnabhKostenSeiteFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int r);
void EnergiebilanzFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int s);
void WirtschaftlichkeitFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int k);
void VergleichTabelleFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
void EmissionTabelleFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, const int (&arten)[4]);
void EmissionDiagrammeFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int e1, int e2);
void ErgebnisFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
void RandbedingungenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);
void AnlagenverzeichnisFuellen(TFormEnergiekosten& f, TBerichtVorlage* v);

// The grade of a component's U-value by its kind: 1 best to 6 worst, 0 not rated.
int Bewertungsstufe(int art, double u);
// The grade's picture at the end of the row at (x, y); false when the picture cannot be read.
bool BauteilBewertung(TFormEnergiekosten& f, int j, int v, int x, int y);

// The charts drawn onto the current page.
void BilanzDiagramm(TFormEnergiekosten& f, int s);
void TransmissionDiagramm(TFormEnergiekosten& f, int s);
void AnforderungDiagramm(TFormEnergiekosten& f, int s);
void VergleichEndenergieDiagramm(TFormEnergiekosten& f);
void VergleichKostenDiagramm(TFormEnergiekosten& f);
void VergleichPrimaerenergieDiagramm(TFormEnergiekosten& f);
void VergleichCO2Diagramm(TFormEnergiekosten& f);
// True when the emission is not known; with `hinweis` its chart then notes the missing factors.
bool VergleichEmissionDiagramm(TFormEnergiekosten& f, int e, int platz, int xStart, bool hinweis);
// The year in which the compounded investment falls below the savings, 0 for none in 30.
int AmortisationDiagramm(TFormEnergiekosten& f, int k);
// The arrow's left edge on the energy scale for a value per m²: 2 units per kWh, at most 900.
int Pfeilposition(double wert);
// The two arrows with their values; false when an arrow picture cannot be read.
bool Skalenpfeile(TFormEnergiekosten& f, double primaer, double end);

} // namespace ebericht
