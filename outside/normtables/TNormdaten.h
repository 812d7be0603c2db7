#pragma once
// The standard data tables of the program: every "*.txt" file of the normtables folder,
// read once on first use and kept. The folder is "normtables" in the program folder
// (the folder of the running program); SetNormtablesFolder names another one.
// The file format is described in resources/normtables/README.

#include "normtables/TNormtabelle.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace normtables {
// The last line of every data file; a file without it was cut off.
constexpr std::string_view Endzeile = "[Ende]";
} // namespace normtables

class TNormdaten {
public:
    static TNormdaten& Instanz();

    // The table of that name, or null when no data file holds it.
    const TNormtabelle* Tabelle(std::string_view name);

    // Look-up in one step: a missing table sets NichtVorhanden and gives KeinWert().
    static double Wert(std::string_view tabelle, const std::vector<int>& codes, double spalte, double zeile,
                       uint8_t& bereich)
    {
        return Wert(tabelle, codes.data(), codes.size(), spalte, zeile, bereich);
    }
    // The codes written out in the call: a look-up then takes no room of its own.
    static double Wert(std::string_view tabelle, std::initializer_list<int> codes, double spalte, double zeile,
                       uint8_t& bereich)
    {
        return Wert(tabelle, codes.begin(), codes.size(), spalte, zeile, bereich);
    }
    static double Wert(std::string_view tabelle, const int* codes, size_t anzahl, double spalte, double zeile,
                       uint8_t& bereich);

    // The source a table names ("Quelle = ..."), "" when no data file holds it.
    std::string Quelle(std::string_view name);

    // Takes another folder; the tables are read again from it on next use.
    void SetOrdner(const std::string& ordner);
    std::string Ordner();

    // What the files held that could not be taken (file, line, reason), for the caller to show.
    std::vector<std::string> Meldungen();

    // The names of the data files none of whose tables is used: not readable, or cut off
    // before their end line (a missing folder is named as the folder).
    std::vector<std::string> UngeleseneDateien();

    // The names of the tables that a look-up asked for and no data file holds, in the order
    // first asked, so that a calculation can name what it missed.
    std::vector<std::string> FehlendeTabellen();

    // Told the names of UngeleseneDateien each time the tables have been loaded and some
    // file could not be read; called on the loading thread, outside the tables' lock.
    void SetMeldungsziel(std::function<void(const std::vector<std::string>& dateien)> ziel);

    // Reads one data file into `tabellen`; a section replaces an earlier one of its name.
    // A file without its end line is reported as cut off and adds no table; false then, and
    // for a file that cannot be read.
    static bool DateiLesen(const std::string& pfad, std::map<std::string, TNormtabelle, std::less<>>& tabellen,
                           std::vector<std::string>& meldungen);

private:
    TNormdaten() = default;
    void Laden(); // with the lock held
    // Loads when not yet loaded (lock held); the names to tell the Meldungsziel of, if any.
    std::vector<std::string> Bereit();
    void Melden(std::vector<std::string> dateien); // without the lock

    std::mutex sperre_;
    bool geladen_ = false;
    std::string ordner_;
    std::map<std::string, TNormtabelle, std::less<>> tabellen_;
    std::vector<std::string> meldungen_;
    std::vector<std::string> ungelesen_;
    std::vector<std::string> fehlend_;
    std::function<void(const std::vector<std::string>&)> ziel_;
};

// While it lives, collects on the calling thread the names of the tables whose look-ups gave
// no value (table, row or value not in the data files), in the order first asked, and the
// look-ups outside a table's range, so that a calculation can name what it lacked. Recorders nest; the innermost one collects.
class TNormAufzeichnung {
public:
    TNormAufzeichnung();
    ~TNormAufzeichnung();
    TNormAufzeichnung(const TNormAufzeichnung&) = delete;
    TNormAufzeichnung& operator=(const TNormAufzeichnung&) = delete;

    // A look-up whose position lay outside its table's axis, so that the edge value was
    // taken: the table, which axis (the columns, or the row axis named by the table), the
    // position asked for and the axis' range. One entry per table and axis, the first asked.
    struct Bereich {
        std::string Tabelle;
        std::string Zeilenachse; // empty: the column axis
        double Wert = 0.0;
        double Von = 0.0;
        double Bis = 0.0;
    };

    std::vector<std::string> Tabellen;
    std::vector<Bereich> Bereiche;

private:
    TNormAufzeichnung* vorige_;
};

// The folder of the data files (tests use their own small files).
void SetNormtablesFolder(const std::string& ordner);
