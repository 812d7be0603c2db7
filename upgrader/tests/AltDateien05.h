#pragma once
// bau05::, bau04::, bau03::, bau02::, bau01::: projects of EN_5.00 to EN_1.00 built in code by the meaning of
// their fields, for the fixtures of the tests: a window type with its glazing and frame
// values placed once in a wall, the wall's component type with one section of two layers,
// a comment line; and alt:: writers of their layouts, the inverse of the readers (12 counts).

#include "upgrader/versions-600-en500/records/TProjektVersion10.h"
#include "upgrader/versions-600-en500/records/TProjektVersion11.h"
#include "upgrader/versions-600-en500/records/TProjektVersion12.h"
#include "upgrader/versions-600-en500/records/TProjektVersion8.h"
#include "upgrader/versions-600-en500/records/TProjektVersion9.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bau05 {

// What the fixture holds, by meaning.
namespace kita {
inline constexpr const char* Beschreibung = "Kita Sonnenblume";
inline constexpr const char* Freitext = "Erweiterungsbau von 1998";
inline constexpr const char* Variante = "Bestand";
inline constexpr int16_t Variantennummer = 1;
inline constexpr const char* Textzeile = "Aufnahme vor Ort";

inline constexpr const char* Fenster = "Holzfenster";
inline constexpr const char* Fensterbezeichnung = "IV 68";
inline constexpr int16_t Fensternummer = 4;
inline constexpr double g = 0.62;     // glazing
inline constexpr double U_g = 1.1;    // glazing
inline constexpr double U_f = 1.5;    // frame
inline constexpr double U_w = 1.4;    // window
inline constexpr double Psi_g = 0.08; // glazing edge
inline constexpr int32_t Fugenklasse = 2;
inline constexpr double Rahmenanteil = 25.0;
inline constexpr const char* Fensterkommentar = "Baujahr 1998";

inline constexpr const char* Platzierung = "Fenster Sued";
inline constexpr int16_t Fensterplatznummer = 2;
inline constexpr double Fensterflaeche = 2.5;

inline constexpr const char* Bauteil = "Aussenwand";
inline constexpr int16_t Bauteilnummer = 3;
inline constexpr int16_t Bauteilart = 1;
inline constexpr const char* Bereich = "Regelbereich";
inline constexpr const char* Schicht1 = "Kalksandstein";
inline constexpr double Dicke1 = 175.0, Lambda1 = 0.99;
inline constexpr const char* Schicht2 = "Mineralwolle";
inline constexpr double Dicke2 = 120.0, Lambda2 = 0.035;
inline constexpr const char* Wandname = "Wand Sued";
inline constexpr int16_t Wandnummer = 7;
inline constexpr double Wandflaeche = 20.0;
} // namespace kita

std::unique_ptr<TRFensterVersion12> Fenstertyp();
std::unique_ptr<TPFensterVersion12> Fensterplatzierung();
std::unique_ptr<TRBauteilVersion13> Wandtyp();
std::unique_ptr<TPBauteilVersion12> Wand();
// A project with the elements above, under its name and number.
std::unique_ptr<TProjektVersion12> ProjektEN5(const char* name = kita::Variante,
                                              int16_t nummer = kita::Variantennummer);
std::unique_ptr<TGesamtProjektVersion12> KitaEN5();

} // namespace bau05

namespace bau04 {

std::unique_ptr<TRBauteilVersion11> Wandtyp();
std::unique_ptr<TPBauteilVersion11> Wand();
std::unique_ptr<TProjektVersion11> ProjektEN4(const char* name = bau05::kita::Variante,
                                              int16_t nummer = bau05::kita::Variantennummer);
std::unique_ptr<TGesamtProjektVersion11> KitaEN4();

} // namespace bau04

namespace bau03 {

std::unique_ptr<TProjektVersion10> ProjektEN3(const char* name = bau05::kita::Variante,
                                              int16_t nummer = bau05::kita::Variantennummer);
std::unique_ptr<TGesamtProjektVersion10> KitaEN3();

} // namespace bau03

namespace bau02 {

std::unique_ptr<TProjektVersion9> ProjektEN2(const char* name = bau05::kita::Variante,
                                             int16_t nummer = bau05::kita::Variantennummer);
std::unique_ptr<TGesamtProjektVersion9> KitaEN2();

} // namespace bau02

namespace bau01 {

// The window type and placed window of the fixture in the EN_1.00 layout (no glazing-edge value).
std::unique_ptr<TRFensterVersion8> Fenstertyp();
std::unique_ptr<TPFensterVersion8> Fensterplatzierung();
std::unique_ptr<TProjektVersion8> ProjektEN1(const char* name = bau05::kita::Variante,
                                             int16_t nummer = bau05::kita::Variantennummer);
std::unique_ptr<TGesamtProjektVersion8> KitaEN1();

} // namespace bau01

namespace alt {

bool Schreiben(FILE* f, const TRFensterVersion12& r);
bool Schreiben(FILE* f, const TPFensterVersion12& r);
bool Schreiben(FILE* f, const TPBauteilVersion11& r);
bool Schreiben(FILE* f, const TPBauteilVersion12& r);
bool Schreiben(FILE* f, const TEinfachBauteilVersion11& r);
bool Schreiben(FILE* f, const TRBauteilVersion11& r);

// One project: 12 counts, the image, the elements.
bool Variante(FILE* f, const TProjektVersion12& v);
bool Variante(FILE* f, const TProjektVersion11& v);
// One EN_3.00 project: 8 counts (no summer-protection lists), the image, the elements.
bool Variante(FILE* f, const TProjektVersion10& v);
bool Variante(FILE* f, const TProjektVersion9& v);
bool Schreiben(FILE* f, const TRFensterVersion8& r);
bool Schreiben(FILE* f, const TPFensterVersion8& r);
bool Variante(FILE* f, const TProjektVersion8& v);
// A project file: header, project count, whole-project image, the projects in the order
// given (file order; the list order when none is given).
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion12& g,
                  std::vector<const TProjektVersion12*> reihenfolge = {});
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion11& g);
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion10& g,
                  std::vector<const TProjektVersion10*> reihenfolge = {});
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion9& g,
                  std::vector<const TProjektVersion9*> reihenfolge = {});
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion8& g,
                  std::vector<const TProjektVersion8*> reihenfolge = {});

} // namespace alt
