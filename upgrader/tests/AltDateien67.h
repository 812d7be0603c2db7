#pragma once
// alt:: writers of the layouts of "6.00" and "7.00" for the tests, the inverse of their
// readers (counts, image, elements), and bau67:: records of those versions built in code
// by the meaning of their fields.

#include "upgrader/versions-600-en500/records/TBaustoffVersion6.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion7.h"
#include "upgrader/versions-600-en500/records/TFensterVersion7.h"
#include "upgrader/versions-600-en500/records/TProjektVersion7.h"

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

// A project by the meaning of its fields: a component type "Wand" of the kind of an
// inner wall (6 in "6.00", 7 in "7.00") with one section of one layer of 240 mm of a
// material of conductivity 0.8, placed once on a facade, and a window type placed once in
// that wall; one text line.
namespace haus {
inline constexpr const char* Wand = "Wand";
inline constexpr int16_t Wandtyp = 1, Wandnummer = 3;
inline constexpr const char* Wandname = "Wand Nord";
inline constexpr double Wandflaeche = 12.0;
inline constexpr double Schichtdicke = 240.0, Schichtlambda = 0.8;
inline constexpr const char* Fenster = "Holzfenster";
inline constexpr int16_t Fenstertyp = 2, Fensternummer = 5;
inline constexpr const char* Fenstername = "Fenster Nord";
inline constexpr double g = 0.75, U_f = 1.9, U_g = 2.8, U_w = 2.6;
inline constexpr double Fensterflaeche = 1.5;
inline constexpr int16_t Fassadennummer = 1;
inline constexpr const char* Fassade = "Nordseite";
inline constexpr const char* Textzeile = "Bestand 1975";
inline constexpr const char* Ortstext = "Hauptstrasse 4";
} // namespace haus

std::unique_ptr<TProjektVersion6> Projekt6(const char* name = "Bestand", int16_t nummer = 1);
std::unique_ptr<TProjektVersion7> Projekt7(const char* name = "Bestand", int16_t nummer = 1);
std::unique_ptr<TGesamtProjektVersion6> Haus6();
std::unique_ptr<TGesamtProjektVersion7> Haus7();

} // namespace bau67

namespace alt {

bool Schreiben(FILE* f, const TBaustoffVersion6& r);
bool Schreiben(FILE* f, const TBaustoffVersion7& r);
bool Schreiben(FILE* f, const TSchichtVersion6& r);
bool Schreiben(FILE* f, const TSchichtVersion7& r);
bool Schreiben(FILE* f, const TEinfachBauteilVersion6& r);
bool Schreiben(FILE* f, const TEinfachBauteilVersion7& r);
bool Schreiben(FILE* f, const TRBauteilVersion6& r);
bool Schreiben(FILE* f, const TRBauteilVersion7& r);
bool Schreiben(FILE* f, const TPBauteilVersion6& r);
bool Schreiben(FILE* f, const TPBauteilVersion7& r);
bool Schreiben(FILE* f, const TRFensterVersion6& r);
bool Schreiben(FILE* f, const TRFensterVersion7& r);
bool Schreiben(FILE* f, const TPFensterVersion6& r);
bool Schreiben(FILE* f, const TPFensterVersion7& r);
bool Schreiben(FILE* f, const TFassadeVersion6& r);
bool Schreiben(FILE* f, const TFassadeVersion7& r);

bool Variante(FILE* f, const TProjektVersion6& v);
bool Variante(FILE* f, const TProjektVersion7& v);
// A project file: header, project count, whole-project image, the projects in the order
// given (file order; the list order when none is given).
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion6& g,
                  std::vector<const TProjektVersion6*> reihenfolge = {});
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion7& g,
                  std::vector<const TProjektVersion7*> reihenfolge = {});

// A material library file: header of that version and file type, the 4-byte counter, the records.
template <class M>
bool Baustoffdatei(const std::string& pfad, const char* version, int16_t dateityp, int32_t zaehler,
                   const std::vector<const M*>& stoffe);

} // namespace alt
