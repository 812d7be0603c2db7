#pragma once
// The values of an archive or exchange file as a form's key table reads them, without the
// form: every key in the order the table reads it, with the text the read gave (its default
// for a missing key), and the first value the table refused. A form reads its file into
// such a record and then binds the record to its controls; the fuzz targets and the
// benchmarks read the record alone.

#include "win/Profile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace certprint {

class TLeseplan;

// A section and a key, compared as written.
struct TSchluesselname
{
    std::string_view Sektion, Schluessel;
    bool operator==(const TSchluesselname&) const = default;
};
struct TSchluesselnameHash
{
    size_t operator()(const TSchluesselname& n) const
    {
        const size_t a = std::hash<std::string_view>{}(n.Sektion), b = std::hash<std::string_view>{}(n.Schluessel);
        return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
    }
};

class TArchivsatz
{
public:
    struct TEintrag
    {
        // Names kept for the whole run (a key table's), so that a record holds no copy of them.
        std::string_view Sektion, Schluessel;
        std::string Wert;
        bool operator==(const TEintrag& b) const
        {
            // (The names of one table are the same views.)
            const auto gleich = [](std::string_view x, std::string_view y) {
                return (x.data() == y.data() && x.size() == y.size()) || x == y;
            };
            return gleich(Sektion, b.Sektion) && gleich(Schluessel, b.Schluessel) && Wert == b.Wert;
        }
    };
    // A key read again keeps its place and takes the new value.
    void Setzen(std::string_view sektion, std::string_view schluessel, std::string_view wert);
    // The value of a key of the record; nullptr: the record holds no such key.
    const std::string* Wert(std::string_view sektion, std::string_view schluessel) const;
    const std::vector<TEintrag>& Eintraege() const { return Liste; }
    // No key, no refusal, no message; the list's storage stays for the next read.
    void Leeren();

    // The refusal that stopped the read; empty: the file was read whole.
    std::string Fehler;
    // A file that could not be read at all (an XML file that does not parse): what the user
    // is told. The record is empty then.
    std::string Meldung;

    bool operator==(const TArchivsatz& b) const { return Liste == b.Liste && Fehler == b.Fehler && Meldung == b.Meldung; }

private:
    friend class TLeseplan;
    friend void ArchivsatzText(const TArchivsatz& satz, std::string& text);
    std::vector<TEintrag> Liste;
    // A record read by a plan holds the plan's first keys and finds them by the plan's index;
    // one set by hand has its own.
    const TLeseplan* Plan = nullptr;
    std::unordered_map<TSchluesselname, size_t, TSchluesselnameHash> Index;
};

// The keys a read of a file into a record takes, in their order, each as the binding call
// of its kind reads it (a check box or radio button: 0 or 1, a missing key 0): a form's key
// table unrolled once, so that a read makes no name and looks up no row.
class TLeseplan
{
public:
    void Schritt(std::string_view sektion, std::string_view schluessel, int kind);
    size_t Anzahl() const { return Schritte.size(); }
    // Steps von to bis (exclusive) of the file into the record, which holds the steps before
    // von of this plan (or of one with the same first steps); false at the first value
    // refused, with the record's Fehler set.
    bool Lesen(TProfilAnsicht& datei, size_t von, size_t bis, TArchivsatz& satz) const;
    // Where a key of the plan stands in a record it read; npos for one it does not read.
    size_t Platz(std::string_view sektion, std::string_view schluessel) const;
    bool GleicherAnfang(const TLeseplan& b, size_t anzahl) const;
    // The keys a record read by this plan may come to hold, when a read goes on with another.
    size_t Hoechstens = 0;
    // The bytes of a new file with the values of a record this plan read, as ArchivsatzText
    // makes them; false when a name or a value needs the write key by key.
    bool Text(const TArchivsatz& satz, std::string& text) const;

private:
    struct TSchritt
    {
        TSchluesselname Name;
        // The names as the file compares them, made once.
        TProfilAnsicht::TName Sektion, Schluessel;
        int Kind;
        size_t Platz;
    };
    // A key of the plan where it stands in a record: the section it goes under in a new
    // file (numbered in the order the sections come first) and its name as written there.
    struct TPlatz
    {
        uint32_t Gruppe;
        std::string_view Schluessel;
    };
    std::vector<TSchritt> Schritte;
    std::unordered_map<TSchluesselname, size_t, TSchluesselnameHash> Plaetze;
    std::vector<TPlatz> Orte;
    std::vector<std::string_view> Gruppen; // each section's name as written
    std::unordered_set<std::string> Gefaltet; // the keys of the first places, folded, by section
    // The first places whose names a write puts into their lines as they stand, no key
    // repeating another of its section but for case or blanks.
    size_t Direkt = 0;
};

// A name kept for the whole run: the same text gives the same view.
std::string_view DauerhafterName(std::string_view name);

// Every value of the record as it stands, in its order, written into the file in one save
// (raises TBindungsFehler when the file cannot be written).
void ArchivsatzSchreiben(const TArchivsatz& satz, const std::string& datei);
// The bytes of a new file with every value of the record, as that write makes them.
std::string ArchivsatzText(const TArchivsatz& satz);
// The same into `text`, which keeps its storage.
void ArchivsatzText(const TArchivsatz& satz, std::string& text);
// The bytes of a file as a read of it takes them (none for one that cannot be read).
std::string ArchivBytes(const std::string& datei);

} // namespace certprint
