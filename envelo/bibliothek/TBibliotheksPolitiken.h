#pragma once
// The policies that make the generic browser and commands the component, window-type,
// glazing and frame libraries': columns and cell formats, the search criteria, the
// defaults of a new record, where a copy into the user library goes and the texts of the
// commands. The criteria are read from the dialog's controls before a fill; Pruefen is the
// library's own part of the filter (the browser adds group and sub-group).

#include "bibliothek/TBefehlsTexte.h"

#include "controls/TTreeListInterface.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"

#include <cstring>
#include <string>
#include <vector>

namespace bibliothek_politik {
// A fixed text field as a text (Windows-1252).
template <size_t N> std::string Feld(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }
// Only a to z change; the letters beyond are compared as they are.
std::string Gross(std::string s);
// "-" for year 0, else "05/2004".
std::string Datum(int monat, int jahr);
// Whether one of the five manufacturer lines contains the upper-cased text.
bool HerstellerEnthaelt(const char (&zeilen)[5][45], const std::string& gross);
void DatumSetzen(int16_t& jahr, int16_t& monat);
} // namespace bibliothek_politik

struct TBauteilPolitik {
    using Satz = TRBauteil;
    using Schluessel = TBauteilSchluessel;
    using Datei = TBauteilDatei;
    static constexpr int Gruppen = 10; // "Alle" and the nine groups
    static constexpr int Untergruppen = 1;
    static constexpr bool KopieMitLeerzeileMelden = true;

    struct TKriterien {
        bool Name = false, U = false, Dicke = false;
        std::string NameText; // upper-cased
        double UMin = 0, UMax = 9.99, DickeMin = 0, DickeMax = 9999;
        bool Pruefen(const TRBauteil& b) const;
    };

    static std::vector<Spaltenbeschreibung> Spalten();
    static void ZeileZeigen(TTreeListInterface& baum, int zeile, const TRBauteil& b);
    static std::string UntergruppenName(int) { return ""; }
    // Row g of the group list: "%2d" and two spaces before the name; row 0 "Alle".
    static std::string GruppenZeile(int g);
    // The name of kind k (0 to 8); empty for any other.
    static std::string ArtName(int k);
    static const TBefehlsTexte Texte;
    // Kind and surface values of a new component by its group (kind = group - 1).
    static void Voreinstellen(TRBauteil& b);
    static void DatumSetzen(TRBauteil&) {}
    // First in its group of the user library, no project, no placements.
    static void InAnwenderEinordnen(TRBauteil& b);
};

struct TFensterPolitik {
    using Satz = TRFenster;
    using Schluessel = TFensterSchluessel;
    using Datei = TFensterDatei;
    static constexpr int Untergruppen = 1;
    static constexpr bool KopieMitLeerzeileMelden = true;

    struct TKriterien {
        bool Hersteller = false, Name = false, U = false, G = false, Klasse = false;
        std::string HerstellerText, NameText; // upper-cased
        double UMin = 0, UMax = 9.99, GMax = 1, KlasseMax = 2;
        bool Pruefen(const TRFenster& f) const; // the name criterion searches the designation
    };

    static std::vector<Spaltenbeschreibung> Spalten();
    static void ZeileZeigen(TTreeListInterface& baum, int zeile, const TRFenster& f);
    static std::string UntergruppenName(int) { return ""; }
    static const TBefehlsTexte Texte;
    static void Voreinstellen(TRFenster&) {}
    static void DatumSetzen(TRFenster& f) { bibliothek_politik::DatumSetzen(f.Jahr, f.Monat); }
    // At the head of group 0, sub-group 0, outside any project, without placements.
    static void InAnwenderEinordnen(TRFenster& f);
};

struct TVerglasungPolitik {
    using Satz = TVerglasung;
    using Schluessel = TFensterSchluessel;
    using Datei = TVerglasungDatei;
    static constexpr int Untergruppen = 1;
    static constexpr bool KopieMitLeerzeileMelden = true;

    struct TKriterien {
        bool Hersteller = false, Name = false, U = false, G = false;
        std::string HerstellerText, NameText;
        double UMin = 0, UMax = 9.99, GMax = 1;
        bool Pruefen(const TVerglasung& v) const;
    };

    static std::vector<Spaltenbeschreibung> Spalten();
    static void ZeileZeigen(TTreeListInterface& baum, int zeile, const TVerglasung& v);
    static std::string UntergruppenName(int) { return ""; }
    static const TBefehlsTexte Texte;
    static void Voreinstellen(TVerglasung&) {}
    static void DatumSetzen(TVerglasung& v) { bibliothek_politik::DatumSetzen(v.Jahr, v.Monat); }
    static void InAnwenderEinordnen(TVerglasung& v);
};

struct TRahmenPolitik {
    using Satz = TRahmen;
    using Schluessel = TFensterSchluessel;
    using Datei = TRahmenDatei;
    static constexpr int Untergruppen = 1;
    static constexpr bool KopieMitLeerzeileMelden = true;

    struct TKriterien {
        bool Hersteller = false, Name = false, U = false;
        std::string HerstellerText, NameText;
        double UMin = 0, UMax = 9.99;
        bool Pruefen(const TRahmen& r) const; // U is U_f,BW
    };

    static std::vector<Spaltenbeschreibung> Spalten();
    static void ZeileZeigen(TTreeListInterface& baum, int zeile, const TRahmen& r);
    static std::string UntergruppenName(int) { return ""; }
    static const TBefehlsTexte Texte;
    static void Voreinstellen(TRahmen&) {}
    static void DatumSetzen(TRahmen& r) { bibliothek_politik::DatumSetzen(r.Jahr, r.Monat); }
    static void InAnwenderEinordnen(TRahmen& r);
};
