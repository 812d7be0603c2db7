#pragma once
// The hand-over of the project to the certificate module's forms and back, and the funding
// bank's CO2 comparison. The module shows one modal form per entry on a record that envelo
// fills from the project; only a confirmed form (true) changes the project.
//
// The program's start installs the module's forms (zertifikate/); until then the entries are
// empty and their commands stay disabled. Tests install stand-ins that read and edit the
// records as the forms would.

#include "entry/TDatenaufnahmeDaten.h"
#include "entry/TEEWaermeGDaten.h"
#include "entry/TEnergiekostenDaten.h"
#include "entry/TVerbrauchausweisDaten.h"

#include "win/WinTypes.h"

#include <functional>
#include <string>

class TGesamtProjekt;
class TProjekt;
struct TKfWCO2Daten;

// The module's entries: the record, the program's help file and the owner window.
struct TZertifikatsmodul {
    std::function<bool(TEEWaermeGDaten&, const std::string& hilfe, HWND owner)> EEWaermeG;
    std::function<bool(TDatenaufnahmeDaten&, const std::string& hilfe, HWND owner)> Datenaufnahme;
    std::function<bool(TEnergiekostenDaten&, TVerbrauchausweisDaten&, const std::string& hilfe, HWND owner)>
        Energiekosten;
    std::function<bool(TVerbrauchausweisDaten&, TEnergiekostenDaten&, const std::string& hilfe, HWND owner)>
        Verbrauchausweis;
};
// The installed entries (none at first); returns the ones before.
TZertifikatsmodul SetZertifikatsmodul(TZertifikatsmodul modul);
const TZertifikatsmodul& Zertifikatsmodul();

// --- the renewable-heat check ---
// The record from the variant's stored inputs, the project description (street, town,
// owner, issuer, signature), the paths and the calculation's comparison values. false, with
// nothing filled, when a path does not fit its field whole (`zuLang` names it).
bool EEWaermeGFuellen(const TGesamtProjekt& projekt, const TProjekt& v, const std::string& programmPfad,
                      TEEWaermeGDaten& d, std::string* zuLang = nullptr);
// A confirmed record back into the variant's inputs; the non-residential flag is derived on
// every run and never stored.
void EEWaermeGZurueckschreiben(const TEEWaermeGDaten& d, TProjekt& v);

// --- the simplifications of the geometric survey ---
// false when the program folder does not fit its field.
bool DatenaufnahmeFuellen(const TProjekt& v, const std::string& programmPfad, TDatenaufnahmeDaten& d);
void DatenaufnahmeZurueckschreiben(const TDatenaufnahmeDaten& d, TProjekt& v);

// --- the CO2 comparison of the funding bank ---
// The names of the first ten variants and the project's inputs of the comparison.
void KfWFuellen(const TGesamtProjekt& projekt, TKfWCO2Daten& d);
// Everything but the names back into the project; counts and indices as the wizard gave
// them, the texts terminated.
void KfWZurueckschreiben(const TKfWCO2Daten& d, TGesamtProjekt& projekt);
