/*
 * Reads the standard tables from the .txt files of one folder and answers look-ups in them. The
 * first query loads the whole folder: Laden parses each file with DateiLesen and merges the
 * results by table name. SetOrdner only marks the data as stale, so the next query that calls
 * Bereit loads again. The state of the shared instance is guarded by sperre_, while reports of
 * unread files go out after the lock is released. Wert also notes missing values and range exits
 * in the recording active on the calling thread.
 */
#include "normtables/TNormdaten.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The result is a view into s and lasts only as long as that text. Trimming also removes the '\r'
// of Windows line ends, which getline leaves in place.
std::string_view Trimmen(std::string_view s)
{
    const char* ws = " \t\r\n";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

std::vector<std::string_view> Woerter(std::string_view s)
{
    std::vector<std::string_view> w;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t a = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > a) w.push_back(s.substr(a, i - a));
    }
    return w;
}

// Accepts a word only if it is used up completely: "2,7" stops at the comma and fails. True does
// not mean a number is there, since "-" yields KeinWert; callers that need one test IstWert too.
bool Zahl(std::string_view w, double& d)
{
    if (w == "-") {
        d = normtables::KeinWert();
        return true;
    }
    if (!w.empty() && w[0] == '+') w.remove_prefix(1);
    auto r = std::from_chars(w.data(), w.data() + w.size(), d);
    // "inf" and "nan" are no value of a table: from_chars would take them ("-" is the empty cell).
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(d);
}

bool Ganzzahl(std::string_view w, int& n)
{
    if (!w.empty() && w[0] == '+') w.remove_prefix(1);
    auto r = std::from_chars(w.data(), w.data() + w.size(), n);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

// The first character alone decides, so "-1 0" is a row, while a property name must not begin with
// a digit or sign.
bool IstZeilenschluessel(std::string_view k)
{
    return !k.empty() && (std::isdigit(static_cast<unsigned char>(k[0])) || k[0] == '-' || k[0] == '+');
}

std::string StandardOrdner()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path ordner = ec ? fs::path() : exe.parent_path() / "normtables";
    if (!ordner.empty() && fs::is_directory(ordner, ec)) return ordner.string();
    // Test programs run outside the program folder; the build tells them where it is.
    if (const char* p = std::getenv("PROGRAM_DIR"); p && *p) return (fs::path(p) / "normtables").string();
    return ordner.string();
}

} // namespace

TNormdaten& TNormdaten::Instanz()
{
    static TNormdaten daten;
    return daten;
}

// Returns false, leaving tabellen unchanged, when the file cannot be opened or lacks its end line.
// Skipped lines and unusable tables only add messages, and the result is still true.
bool TNormdaten::DateiLesen(const std::string& pfad, std::map<std::string, TNormtabelle, std::less<>>& tabellen,
                            std::vector<std::string>& meldungen)
{
    std::ifstream f(pfad, std::ios::binary);
    const std::string dateiname = fs::path(pfad).filename().string();
    if (!f) {
        meldungen.push_back(dateiname + ": cannot be read");
        return false;
    }
    auto melden = [&](int nr, const std::string& text) {
        meldungen.push_back(dateiname + ":" + std::to_string(nr) + ": " + text);
    };

    // The file's tables count only once its end line has been read: a file cut off in its
    // last line could otherwise turn "2.7" into "2" without a word.
    std::map<std::string, TNormtabelle, std::less<>> eigene;
    bool ende = false;
    TNormtabelle* t = nullptr;
    std::string zeile;
    int nr = 0;
    while (std::getline(f, zeile)) {
        ++nr;
        std::string_view z = zeile;
        // A byte order mark would otherwise hide the '[' or '#' of the first line.
        if (nr == 1 && z.substr(0, 3) == "\xEF\xBB\xBF") z.remove_prefix(3);
        z = Trimmen(z);
        if (z.empty() || z[0] == '#' || z[0] == ';') continue;
        if (ende) {
            melden(nr, "line after the end line skipped");
            continue;
        }
        if (z == normtables::Endzeile) {
            ende = true;
            continue;
        }

        if (z.front() == '[') {
            std::string_view name = z.back() == ']' ? Trimmen(z.substr(1, z.size() - 2)) : std::string_view();
            if (name.empty()) {
                melden(nr, "section without a name; its lines are skipped");
                // Dropping t keeps the following rows out of the previous section.
                t = nullptr;
                continue;
            }
            TNormtabelle neu;
            neu.Name = std::string(name);
            // A section name repeated in the file starts an empty table that replaces the first
            // one. t stays valid while more sections are added, since std::map does not move its
            // elements.
            t = &(eigene[neu.Name] = std::move(neu));
            continue;
        }

        size_t gleich = z.find('=');
        if (gleich == std::string_view::npos) {
            melden(nr, "line without '=' skipped");
            continue;
        }
        if (!t) {
            melden(nr, "line outside a section skipped");
            continue;
        }
        std::string_view schluessel = Trimmen(z.substr(0, gleich));
        std::string_view wert = Trimmen(z.substr(gleich + 1));

        if (IstZeilenschluessel(schluessel)) {
            auto k = Woerter(schluessel);
            TNormtabelle::Zeile r;
            bool gut = true;
            // With a row axis the last word is the position, not a code: "3 150" gives code 3 at
            // position 150, without an axis the codes 3 and 150.
            size_t codes = t->Zeilenachse.empty() ? k.size() : k.size() - 1;
            if (!t->Zeilenachse.empty() && k.empty()) gut = false;
            for (size_t i = 0; gut && i < codes; ++i) {
                int n;
                gut = Ganzzahl(k[i], n);
                r.Codes.push_back(n);
            }
            // "-" passes Zahl but is no position, hence IstWert.
            if (gut && !t->Zeilenachse.empty()) gut = Zahl(k.back(), r.Position) && normtables::IstWert(r.Position);
            if (!gut) {
                melden(nr, "row key \"" + std::string(schluessel) + "\" is not a list of numbers; row skipped");
                continue;
            }
            for (auto w : Woerter(wert)) {
                double d;
                if (!Zahl(w, d)) {
                    gut = false;
                    break;
                }
                r.Werte.push_back(d);
            }
            if (!gut || r.Werte.empty()) {
                melden(nr, "row values are not numbers; row skipped");
                continue;
            }
            if (!t->Spalten.empty() && r.Werte.size() != t->Spalten.size()) {
                melden(nr, "row has " + std::to_string(r.Werte.size()) + " values for " +
                               std::to_string(t->Spalten.size()) + " columns; row skipped");
                continue;
            }
            // The later of two rows with equal codes and position wins, at the place of the
            // earlier.
            auto gleicheZeile = std::find_if(t->Zeilen.begin(), t->Zeilen.end(), [&](const auto& a) {
                return a.Codes == r.Codes && a.Position == r.Position;
            });
            if (gleicheZeile != t->Zeilen.end()) *gleicheZeile = std::move(r);
            else t->Zeilen.push_back(std::move(r));
            continue;
        }

        if (schluessel == "Quelle") {
            t->Quelle = std::string(wert);
        } else if (schluessel == "Spalten" || schluessel == "Zeilenachse") {
            // The axes shape the rows: declared after a row they would change its meaning.
            if (!t->Zeilen.empty()) {
                melden(nr, std::string(schluessel) + " after the first row; table [" + t->Name + "] not used");
                t->Fehlerhaft = true;
                continue;
            }
            if (schluessel == "Zeilenachse") {
                t->Zeilenachse = std::string(wert);
                continue;
            }
            t->Spalten.clear();
            bool gut = true;
            for (auto w : Woerter(wert)) {
                double d;
                // Strict order lets front and back stand for the range in BereichVermerken; "100
                // 150 150" is refused.
                gut = gut && Zahl(w, d) && normtables::IstWert(d) && (t->Spalten.empty() || d > t->Spalten.back());
                t->Spalten.push_back(d);
            }
            if (!gut) {
                melden(nr, "columns must be ascending numbers; table [" + t->Name + "] not used");
                t->Fehlerhaft = true;
            }
        } else {
            // Keywords are matched exactly; every other key is kept as a property, as Name, Modus
            // and Werte are for TEmissionen.
            t->Eigenschaften.emplace_back(std::string(schluessel), std::string(wert));
        }
    }
    if (!ende) {
        meldungen.push_back(dateiname + ": cut off (no end line \"" + std::string(normtables::Endzeile) +
                            "\"); its tables are not used");
        return false;
    }
    // A table of the same name from an earlier file is replaced whole, not merged row by row.
    for (auto& [name, tabelle] : eigene) tabellen[name] = std::move(tabelle);
    return true;
}

// The caller holds sperre_. Clearing tabellen_ ends the life of every table pointer handed out
// before.
void TNormdaten::Laden()
{
    tabellen_.clear();
    meldungen_.clear();
    ungelesen_.clear();
    fehlend_.clear();
    if (ordner_.empty()) ordner_ = StandardOrdner();
    std::error_code ec;
    std::vector<fs::path> dateien;
    for (fs::directory_iterator it(ordner_, ec), ende; !ec && it != ende; it.increment(ec))
        if (it->path().extension() == ".txt" && it->is_regular_file(ec)) dateien.push_back(it->path());
    if (ec || !fs::is_directory(ordner_)) {
        meldungen_.push_back(ordner_ + ": folder of the standard data tables not found");
        ungelesen_.push_back(ordner_);
    }
    // Directory order is unspecified; sorting fixes which file wins when two hold the same table:
    // that of "b.txt" replaces that of "a.txt".
    std::sort(dateien.begin(), dateien.end());
    for (const auto& d : dateien)
        if (!DateiLesen(d.string(), tabellen_, meldungen_)) ungelesen_.push_back(d.filename().string());
    // Set after a failed load too, so a missing folder is not searched again at each query.
    geladen_ = true;
}

// The caller holds sperre_. The unread files are returned only by the call that loaded, and only
// with a target set, so they are reported at most once per load.
std::vector<std::string> TNormdaten::Bereit()
{
    if (geladen_) return {};
    Laden();
    return ziel_ ? ungelesen_ : std::vector<std::string>();
}

// Must run without sperre_. The target is copied under the lock and called outside it, so it may
// query this object itself; with the lock held, that would block on the non-recursive mutex.
void TNormdaten::Melden(std::vector<std::string> dateien)
{
    if (dateien.empty()) return;
    std::function<void(const std::vector<std::string>&)> ziel;
    {
        std::lock_guard<std::mutex> l(sperre_);
        ziel = ziel_;
    }
    if (ziel) ziel(dateien);
}

// The pointer refers into tabellen_ and holds until the next load, such as the one after
// SetOrdner. An unknown name gives nullptr and is noted once in fehlend_.
const TNormtabelle* TNormdaten::Tabelle(std::string_view name)
{
    std::vector<std::string> melden;
    const TNormtabelle* t = nullptr;
    {
        std::lock_guard<std::mutex> l(sperre_);
        melden = Bereit();
        auto it = tabellen_.find(name);
        if (it != tabellen_.end()) t = &it->second;
        else if (std::find(fehlend_.begin(), fehlend_.end(), name) == fehlend_.end()) fehlend_.emplace_back(name);
    }
    Melden(std::move(melden));
    return t;
}

namespace {
thread_local TNormAufzeichnung* aufzeichnung = nullptr;

void OhneWert(std::string_view tabelle)
{
    TNormAufzeichnung* a = aufzeichnung;
    if (a && std::find(a->Tabellen.begin(), a->Tabellen.end(), tabelle) == a->Tabellen.end())
        a->Tabellen.emplace_back(tabelle);
}
// Records which axis of `t` the look-up left: the columns when the position lies outside
// them, else the row axis over the rows of those codes.
void BereichVermerken(const TNormtabelle& t, const int* codes, size_t anzahl, double spalte, double zeile)
{
    TNormAufzeichnung::Bereich e;
    e.Tabelle = t.Name;
    // For columns 100 to 500 and spalte 600 it notes 600, 100 and 500. A NaN spalte fails both
    // comparisons and goes on to the row axis.
    if (!t.Spalten.empty() && (spalte < t.Spalten.front() || spalte > t.Spalten.back())) {
        e.Wert = spalte;
        e.Von = t.Spalten.front();
        e.Bis = t.Spalten.back();
    } else if (!t.Zeilenachse.empty()) {
        bool erste = true;
        for (const TNormtabelle::Zeile& z : t.Zeilen) {
            if (z.Codes.size() != anzahl || !std::equal(z.Codes.begin(), z.Codes.end(), codes)) continue;
            // Rows stand in file order, so the range is gathered as minimum and maximum: positions
            // 60, 40, 90 give 40 to 90.
            e.Von = erste ? z.Position : std::min(e.Von, z.Position);
            e.Bis = erste ? z.Position : std::max(e.Bis, z.Position);
            erste = false;
        }
        e.Zeilenachse = t.Zeilenachse;
        e.Wert = zeile;
    } else {
        return;
    }
    std::vector<TNormAufzeichnung::Bereich>& b = aufzeichnung->Bereiche;
    for (const TNormAufzeichnung::Bereich& x : b)
        if (x.Tabelle == e.Tabelle && x.Zeilenachse == e.Zeilenachse) return;
    b.push_back(std::move(e));
}

} // namespace

// Recordings nest: the new one takes over and the destructor restores the one before, so they must
// end in reverse order on the thread that made them.
TNormAufzeichnung::TNormAufzeichnung() : vorige_(aufzeichnung) { aufzeichnung = this; }

TNormAufzeichnung::~TNormAufzeichnung() { aufzeichnung = vorige_; }

double TNormdaten::Wert(std::string_view tabelle, const int* codes, size_t anzahl, double spalte, double zeile,
                        uint8_t& bereich)
{
    const TNormtabelle* t = Instanz().Tabelle(tabelle);
    if (!t) {
        bereich |= normtables::NichtVorhanden;
        OhneWert(tabelle);
        return normtables::KeinWert();
    }
    // A byte of its own, because bereich may still carry bits of earlier calls and the test below
    // concerns this one.
    uint8_t b = 0;
    const double w = t->Wert(codes, anzahl, spalte, zeile, b);
    bereich |= b;
    if (!normtables::IstWert(w)) OhneWert(tabelle);
    else if ((b & normtables::Ausserhalb) && aufzeichnung) BereichVermerken(*t, codes, anzahl, spalte, zeile);
    return w;
}

std::string TNormdaten::Quelle(std::string_view name)
{
    const TNormtabelle* t = Tabelle(name);
    return t ? t->Quelle : std::string();
}

void TNormdaten::SetOrdner(const std::string& ordner)
{
    std::lock_guard<std::mutex> l(sperre_);
    ordner_ = ordner;
    geladen_ = false;
}

std::string TNormdaten::Ordner()
{
    std::lock_guard<std::mutex> l(sperre_);
    if (ordner_.empty()) ordner_ = StandardOrdner();
    return ordner_;
}

std::vector<std::string> TNormdaten::Meldungen()
{
    std::vector<std::string> melden, m;
    {
        std::lock_guard<std::mutex> l(sperre_);
        melden = Bereit();
        m = meldungen_;
    }
    Melden(std::move(melden));
    return m;
}

std::vector<std::string> TNormdaten::UngeleseneDateien()
{
    std::vector<std::string> melden, u;
    {
        std::lock_guard<std::mutex> l(sperre_);
        melden = Bereit();
        u = ungelesen_;
    }
    Melden(std::move(melden));
    return u;
}

// Does not trigger a load, so before the first query the list is empty.
std::vector<std::string> TNormdaten::FehlendeTabellen()
{
    std::lock_guard<std::mutex> l(sperre_);
    return fehlend_;
}

void TNormdaten::SetMeldungsziel(std::function<void(const std::vector<std::string>&)> ziel)
{
    std::lock_guard<std::mutex> l(sperre_);
    ziel_ = std::move(ziel);
}

void SetNormtablesFolder(const std::string& ordner) { TNormdaten::Instanz().SetOrdner(ordner); }
