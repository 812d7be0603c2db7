#pragma once
// What the pages of the heat-demand certificate work out before they draw: the division of
// the area and U-value tables into page parts, the groups of the placed components and
// windows, the maxima of the heat protection ordinance by A/V, and the numbers the pages print.

#include <optional>
#include <string>
#include <vector>

class TPBauteil;
class TPFenster;
class TProjekt;

namespace wbausweis {

// --- paging of the tables ---

// One part of a group on one page.
struct TTeil
{
    bool Umbruch; // a page break and a new head come before it
    int Anzahl;   // rows of the part
    bool operator==(const TTeil&) const = default;
};

// Splits the groups of a table into page parts. A group smaller than the page's capacity
// stays in one piece: on this page when it brings the rows used below the capacity, else
// on a new page. A larger group fills this page and goes on over new pages; a continuation
// takes all rows left when at most `ganzBis` are left, else a page's capacity.
class TSeitenteiler
{
public:
    // erste: rows of the first page; folge: rows of every further page.
    TSeitenteiler(int erste, int folge) : Kapazitaet(erste), Folge(folge) {}
    std::vector<TTeil> Gruppe(int n, int ganzBis);
    int Belegt = 0; // rows on the current page
    int Kapazitaet; // rows the current page takes
    int Folge;
};

// --- groups ---

// The table a grouping serves: the area tables (normal and low indoor temperatures) have
// five component groups, the U-value table three.
enum class TTabelle { Flaechen, UWerte };

// Group of a placed component: 0 to 4, or -1 when it is not listed.
int Bauteilgruppe(const TPBauteil& p, TTabelle tabelle);
// Window group: 0 north, 1 south, 2 west, 3 east, 4 every other orientation and every
// window tilted by less than 15 degrees.
inline constexpr int FensterSonstige = 4;
int Fenstergruppe(const TPFenster& f);

struct TGruppen
{
    std::vector<TPBauteil*> Bauteile[5];
    std::vector<TPFenster*> Fenster[5];
};
// The variant's placements by group, each group in the order of the placements (kind,
// then number); components without a type are not listed.
TGruppen GruppenBilden(const TProjekt& v, TTabelle tabelle);
// The window rows of the U-value table: the groups in order, each from its highest number down.
std::vector<TPFenster*> Fensterzeilen(const TGruppen& g);

// --- values ---

// The envelope area A (components and windows) and the heated volume V of the variant.
double Huellflaeche(const TProjekt& v);
// A / V, none without a volume.
std::optional<double> AV(const TProjekt& v);
// The annual heating demand of the active balance per m3 of heated volume; none without a volume.
std::optional<double> HeizwaermebedarfJeVolumen(const TProjekt& v);
// The annual transmission heat demand at the variant's low indoor temperature: the balance
// holds none (it clears its transmission series for such a variant), so none.
std::optional<double> TransmissionswaermebedarfNiedrig(const TProjekt& v);
// The whole area of a placed window: the windows of the placement together, less what is placed in them.
double Fensterflaeche(const TPFenster& f);
// U of the window type with the placement's supplement for its installation thermal bridges.
double FensterUWert(const TPFenster& f);

// --- maxima of the heat protection ordinance ---

// A table of maxima over A/V: support points in ascending A/V, linear between them and
// constant beyond the first and the last; the source is named with the table.
struct TStuetzstelle
{
    double AV;   // [1/m]
    double Wert; // [kWh/(m3 a)] or [kWh/(m2 a)]
};
struct THoechstwerttabelle
{
    const char* Quelle;
    std::vector<TStuetzstelle> Stellen; // empty: the table is missing
};
// The maximum at A/V; none when the table is missing.
std::optional<double> Hoechstwert(const THoechstwerttabelle& t, double av);

// The tables the certificate uses: annual heating demand per m3 and per m2 of usable area
// (normal indoor temperatures), annual transmission heat demand per m3 (low indoor temperatures).
const THoechstwerttabelle& HeizwaermeJeVolumen();
const THoechstwerttabelle& HeizwaermeJeNutzflaeche();
const THoechstwerttabelle& TransmissionJeVolumen();

// A value not computed because its table is missing: its cells show the fill text, and the
// section says once why, in a note that begins with TabelleFehlt.
inline constexpr const char* TabelleFehlt = "Tab. fehlt";
inline constexpr const char* NichtBerechnet = "--";
inline constexpr const char* HoechstwerteFehlen = "-- Tab. fehlt: H\xF6" "chstwerte der Verordnung nicht hinterlegt";
inline constexpr const char* GewinnkoeffizientenFehlen =
    "-- Tab. fehlt: solare Gewinnkoeffizienten der Verordnung nicht hinterlegt";

// "%3.2lf" with a decimal point whatever the locale, behind `vor`.
std::string Zahl(const char* vor, double wert);

} // namespace wbausweis
