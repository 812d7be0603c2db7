#pragma once
// The sheet edits as the data-sheet windows use them: free texts, column widths and first
// page numbers kept in stores beside the project (".eb" component sheets, ".fb" window
// sheets, ".pb" the page groups' fixed data) or, for sheets of records outside a project,
// in "datei.pbf" of the user-data folder.
//
// TBlattspeicher is the one face a store shows the window; the stores themselves come from
// the installed maker (BlattspeicherMacherSetzen). Until one is installed the stores live in
// memory only, hold the built-in column widths and first page 1, and read and write nothing.
//
// The project's three stores are shared by every open project sheet (TProjektBlattdaten):
// the first sheet to open reads them, the last to close frees them. They belong to one
// variant: when the current variant is another, what was changed is written and the new
// variant's stores are read (a component number of one variant means another component in
// the next).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TGesamtProjekt;

enum class TSpeicherArt { Bauteile, Fenster, Projekt, Datei };

// The keys the component and window stores are read with: (component number, section
// number) of every section of every component type of the variant; every window type's number.
struct TBlattSchluessel
{
    std::vector<std::pair<int, int>> Bauteile;
    std::vector<int> Fenster;
};

class TBlattspeicher
{
public:
    virtual ~TBlattspeicher() = default;
    // Reads the file; a missing or unreadable file leaves the store as made. The component
    // store takes the component keys, the window store the window keys.
    virtual bool Lesen(const TBlattSchluessel& schluessel) = 0;
    virtual bool Schreiben() = 0;
    // The page-group stores (kinds Projekt and Datei): the first page number of the page
    // group (0: the start of the project's fixed data); nullptr when the store keeps none.
    virtual int32_t* Startseite(int gruppe) { return nullptr; }
    // The stored widths [%] of column set `satz` of the page group (0 the first set, 1 the
    // second, 2 and 3 the further sets of group 2), 32 doubles; nullptr when the store keeps none.
    virtual double* Spalten(int gruppe, int satz) { return nullptr; }
};

// Makes a store of the kind on the file (a full path, UTF-8).
using TBlattspeicherMacher = std::function<std::unique_ptr<TBlattspeicher>(TSpeicherArt art, const std::string& datei)>;
// Installs the maker of the stores (an empty function restores the stores in memory).
void BlattspeicherMacherSetzen(TBlattspeicherMacher macher);
std::unique_ptr<TBlattspeicher> BlattspeicherMachen(TSpeicherArt art, const std::string& datei);
// A store in memory of the kind: the built-in widths, first pages 1, no file.
std::unique_ptr<TBlattspeicher> BlattspeicherImSpeicher(TSpeicherArt art);

// The built-in widths [%] of a page group's column set, 32 entries (unused entries 50); the
// widths a store starts with and a reset to standard widths restores. Page group 4's second
// set holds two runs: entries 1 to 11 with moisture data, 12 to 22 without (index 0 unused).
const double* Standardspalten(int gruppe, int satz);
inline constexpr int SpaltenJeSatz = 32;

// The file names of a project's stores: folder + file name without extension + ".eb" /
// ".fb" / ".pb" + the variant number ("Haus.eb12").
std::string Blattdateiname(const TGesamtProjekt& projekt, TSpeicherArt art, int variante);

// The stores shared by the project's open sheets.
struct TProjektBlattdaten
{
    int Fensterzahl = 0;  // project sheets that use the stores
    int Variante = -1;    // the variant the stores belong to
    std::string Projektdatei; // the project file they lie beside
    std::unique_ptr<TBlattspeicher> Bauteile, Fenster, Fixdaten;
    // Changed since the stores were read, by any sheet.
    bool BauteileGeaendert = false, FensterGeaendert = false, FixdatenGeaendert = false;
    int Lesungen = 0; // times the stores were read, for the tests

    // A project sheet opens: the stores are read when none are loaded or they belong to
    // another variant (what changed is written first); the count rises.
    void Anmelden(TGesamtProjekt& projekt, const TBlattSchluessel& schluessel);
    // The current variant is another than the stores': what changed is written and the new
    // variant's stores are read. Nothing while no sheet is open.
    void VarianteFolgen(TGesamtProjekt& projekt, const TBlattSchluessel& schluessel);
    // A project sheet closes: writes what it changed; the last one frees the stores.
    void Abmelden(bool bauteile, bool fenster, bool fixdaten);

private:
    void Laden(TGesamtProjekt& projekt, const TBlattSchluessel& schluessel);
    void GeaendertesSchreiben();
};

TProjektBlattdaten& ProjektBlattdaten();
