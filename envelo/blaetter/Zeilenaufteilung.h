#pragma once
// Row splitting of the tables that can run over several pages (envelope, component overview,
// volume, air-volume and area take-offs, requirement and mass tables): which objects, rows or
// entries go on which page, worked out before the pages are emitted. A line is 19 page units;
// the results hold one entry per page, as many as the table needs, so no row is lost.

#include <vector>

// What the logo takes from every page or from the first.
struct TLogoAngaben
{
    int LogoInclude = 0; // 1: a logo is printed
    int Plazierung = 1;  // 0: on the first page only, else on every page
    int LogoHoehe = 0;   // [page units] the logo's height in the page head (+2), 0 without logo
};

inline constexpr int Zeilenhoehe = 19; // [page units] one line of the split tables

// Lines the logo takes: LogoHoehe / 19 + 1 when a logo is printed, else 0.
int LogoZeilen(const TLogoAngaben& logo);

// One page of the envelope or overview table: objects [ErstesObjekt, EndObjekt), the first
// row within the first object and the end row (exclusive) within the last, lines used.
struct TZeilenabschnitt
{
    int ErstesObjekt = 0, EndObjekt = 0, ErsteZeile = 0, EndZeile = 0, Zeilen = 0;
    bool operator==(const TZeilenabschnitt&) const = default;
    // Pages without objects or lines are not emitted.
    bool Ausgeben() const { return ErstesObjekt != EndObjekt && Zeilen > 0; }
};

// The envelope (h 10, o 2, f 2) and overview tables (h 3, o 1, f 2): rows of each object,
// h header lines, o lines per object, f footer lines; druckhoehe [page units] the printable
// height. Every page of the table, also those not to be emitted.
std::vector<TZeilenabschnitt> ZeilenAufteilen(const std::vector<int>& zeilenJeObjekt, int h, int o, int f,
                                              int druckhoehe, const TLogoAngaben& logo);

// One page of a volume or air-volume take-off: entries [ErsterEintrag, EndEintrag).
struct TEintragsbereich
{
    int ErsterEintrag = 0, EndEintrag = 0;
    bool operator==(const TEintragsbereich&) const = default;
};

// Lines of one take-off entry: 1 for a plain one (kind 0), else the lines of its two
// text-line lists; in the area take-off the second list counts at least 1.
int EintragZeilen(int art, int zeilenListe1, int zeilenListe2, bool flaechenberechnung = false);

// The take-offs by the lines of each entry; every page is emitted. An entry that does not
// fit the rest of a page opens the next one whole.
std::vector<TEintragsbereich> AufmassAufteilen(const std::vector<int>& zeilenJeEintrag, int druckhoehe,
                                               const TLogoAngaben& logo);

// One item (placement) of the area take-off: its lines whole, and the lines of each of its
// take-off entries when it must be split.
struct TFlaechenposten
{
    int Zeilen = 1;
    std::vector<int> Eintraege;
};

// One page of the area take-off: facades, items of the first and last facade, take-off
// entries of the first and last item (EndEintrag -1: all of them), lines used.
struct TFlaechenseite
{
    int ErsteFassade = 0, EndFassade = 0, ErsterPosten = 0, EndPosten = 0, ErsterEintrag = 0, EndEintrag = 0,
        Zeilen = 0;
    bool operator==(const TFlaechenseite&) const = default;
    bool Ausgeben() const { return ErsteFassade != EndFassade && Zeilen > 0; }
};

// The area take-off (4 header, 2 footer lines) over the items of each facade.
std::vector<TFlaechenseite> FlaechenAufteilen(const std::vector<std::vector<TFlaechenposten>>& fassaden,
                                              int druckhoehe, const TLogoAngaben& logo);

// One page of a fixed-size table: rows [ErsteZeile, ErsteZeile + Zeilen).
struct TTabellenseitenbereich
{
    int Zeilen = 0, ErsteZeile = 0;
    bool operator==(const TTabellenseitenbereich&) const = default;
};

// n rows, so many per page (at least 1): full pages, then one with the rest.
std::vector<TTabellenseitenbereich> TabelleAufteilen(int zeilen, int zeilenJeSeite);
// Rows per page of the requirement tables, and of the mass table.
inline constexpr int AnforderungszeilenJeSeite = 40;
int MassenzeilenJeSeite(int druckhoehe, const TLogoAngaben& logo);
