/*
 * Keeps a registry of keys and typed values in one text file in the user's configuration folder
 * and answers the Reg functions from it. Each Reg function takes the process-wide mutex and hands
 * over to the one Speicher, whose maps mirror the file and are read anew when its identity has
 * changed. Opening a key yields a number that stands for a folded path, and later calls look that
 * path up again, so a handle outlives a reload. Changes go through Aendern, which locks a separate
 * file against other processes, reloads, applies the change and saves the whole text. Lines the
 * parser does not understand are kept and written back.
 */
#include "win/Registry.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// First line of the file, followed by the format number. Einlesen refuses a file that starts
// otherwise, and a refused file is not written either.
const char* const Kennung = "Hitzewacht registry, format ";
constexpr int Format = 1;

// A predefined root: its fixed handle value, the name as written to the file, and the folded name
// that starts the map keys. The third must equal Falten of the second, or lookups by folded path
// would miss it.
struct Wurzel {
    uintptr_t handle;
    std::string name;
    std::string gefaltet;
};
const Wurzel Wurzeln[] = {
    {0x80000000u, "HKEY_CLASSES_ROOT", "hkey_classes_root"},
    {0x80000001u, "HKEY_CURRENT_USER", "hkey_current_user"},
    {0x80000002u, "HKEY_LOCAL_MACHINE", "hkey_local_machine"},
};

// A path without a backslash is taken for a root, so it must come from PfadVon, PfadBilden or a
// path already checked by WurzelVon.
bool IstWurzel(const std::string& pfad) { return pfad.find('\\') == std::string::npos; }

// A key missing from the store: a root has no values yet, any other key was removed.
LONG Fehlt(const std::string& pfad) { return IstWurzel(pfad) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED; }

// The root of a folded full path, or nullptr.
const Wurzel* WurzelVon(const std::string& gefaltet)
{
    // For a path without a backslash find gives npos, and substr then takes the whole text, so a
    // bare root name matches too.
    const std::string kopf = gefaltet.substr(0, gefaltet.find('\\'));
    for (const auto& w : Wurzeln)
        if (w.gefaltet == kopf) return &w;
    return nullptr;
}

// Lower-cases byte by byte in Windows-1252. The results serve as map keys for paths and value
// names, which is what makes lookups ignore case, while the spelling to show is stored beside
// them.
std::string Falten(std::string_view text)
{
    std::string s(text);
    for (char& c : s) c = char(Cp1252ToLower(static_cast<unsigned char>(c)));
    return s;
}

// One value with its raw bytes. For REG_SZ the terminating NUL belongs to daten when the writer
// passed it, so the size given back is the size that was set.
struct Wert {
    std::string name; // as created
    DWORD typ = REG_NONE;
    std::string daten;
};

// One key. The subkeys are not held here: they are separate entries of Speicher::schluessel whose
// folded path begins with this one and a backslash.
struct Schluessel {
    std::string pfad;                   // full path with its root, as created
    std::map<std::string, Wert> werte;  // by folded name
    std::vector<std::string> zeilen;    // comments and lines not understood, kept as they stand
};

// Identity of the file as last read: a save through AtomicSave always gives a new inode.
struct Stand {
    // The defaults stand for a missing file. Two such states compare equal, so a store that does
    // not exist yet is not loaded again on every call.
    bool vorhanden = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t groesse = 0;
    timespec zeit{};
    bool operator==(const Stand& o) const
    {
        return vorhanden == o.vorhanden && dev == o.dev && ino == o.ino && groesse == o.groesse &&
               zeit.tv_sec == o.zeit.tv_sec && zeit.tv_nsec == o.zeit.tv_nsec;
    }
};

Stand StandVon(const std::string& datei)
{
    Stand s;
    struct stat st {};
    if (::stat(datei.c_str(), &st) == 0) {
        s.vorhanden = true;
        s.dev = st.st_dev;
        s.ino = st.st_ino;
        s.groesse = st.st_size;
        s.zeit = st.st_mtim;
    }
    return s;
}

// Holds a path instead of a pointer to the key, because a reload clears the key map. The rights
// are those asked for on opening and are checked at each use.
struct Handle {
    std::string pfad; // folded full path
    REGSAM rechte;
};

// ---------------------------------------------------------------------------------------
// Texts of the file

bool Druckbar(unsigned char b)
{
    // False for bytes that must be written as \x escapes: control characters, which include line
    // breaks and would split the line, and the five bytes to which Windows-1252 assigns no
    // character.
    if (b < 0x20 || b == 0x7F) return false;
    return !(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D);
}

// Writes Windows-1252 bytes as quoted UTF-8 text, the inverse of Entzitieren. Plain characters
// gather in lauf and are converted together; before each escape the run is put out first so that
// the order holds. The bytes A, 0x0A, B become "A\x0aB".
std::string Zitieren(std::string_view bytes)
{
    static const char ziffern[] = "0123456789abcdef";
    std::string out = "\"";
    std::string lauf;
    auto ablegen = [&] {
        out += Cp1252ToUtf8(lauf);
        lauf.clear();
    };
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            ablegen();
            out += '\\';
            out += c;
        } else if (!Druckbar(b)) {
            ablegen();
            out += "\\x";
            out += ziffern[b >> 4];
            out += ziffern[b & 15];
        } else {
            lauf += c;
        }
    }
    ablegen();
    return out + '"';
}

int Hexziffer(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted text at zeile[i] (the opening quote) into Windows-1252 bytes; i ends
// behind the closing quote.
bool Entzitieren(const std::string& zeile, size_t& i, std::string& bytes)
{
    // On failure i and bytes may already have changed, so a caller must drop the whole line.
    if (i >= zeile.size() || zeile[i] != '"') return false;
    ++i;
    bytes.clear();
    // lauf collects UTF-8 and is converted only at a quote, a backslash or the end of the text.
    // These are ASCII, so a multi-byte character is never cut in two.
    std::string lauf;
    auto ablegen = [&] {
        bytes += Utf8ToCp1252(lauf);
        lauf.clear();
    };
    while (i < zeile.size()) {
        const char c = zeile[i];
        if (c == '"') {
            ablegen();
            ++i;
            return true;
        }
        if (c != '\\') {
            lauf += c;
            ++i;
            continue;
        }
        ablegen();
        if (i + 1 >= zeile.size()) return false;
        const char e = zeile[i + 1];
        if (e == '\\' || e == '"') {
            bytes += e;
            i += 2;
        } else if (e == 'x' && i + 3 < zeile.size() && Hexziffer(zeile[i + 2]) >= 0 &&
                   Hexziffer(zeile[i + 3]) >= 0) {
            // An \x escape names a Windows-1252 byte, not a Unicode character, so it goes straight
            // into bytes past the conversion: \x81 gives the single byte 0x81.
            bytes += char(Hexziffer(zeile[i + 2]) * 16 + Hexziffer(zeile[i + 3]));
            i += 4;
        } else {
            return false;
        }
    }
    return false;
}

// Chooses the most readable form that WertLesen turns back into the same type and the same bytes.
// The unnamed default value is written as a bare @; a value really named @ stands in quotes and so
// stays distinct.
std::string WertZeile(const Wert& w)
{
    static const char ziffern[] = "0123456789abcdef";
    std::string z = w.name.empty() ? "@" : Zitieren(w.name);
    z += '=';
    const std::string& d = w.daten;
    if (w.typ == REG_SZ) {
        size_t n = d.size();
        while (n > 0 && d[n - 1] == '\0') --n;
        // n is the length without trailing NULs. Exactly one NUL is the usual case and needs no
        // note; otherwise the full size is written along. The two bytes "ab" without a NUL become
        // sz(2):"ab", and "ab" with two NULs becomes sz(4):"ab".
        const std::string_view text(d.data(), n);
        if (d.size() == n + 1) return z + Zitieren(text);
        return z + "sz(" + std::to_string(d.size()) + "):" + Zitieren(text);
    }
    if (w.typ == REG_DWORD && d.size() == 4) {
        // The bytes are stored lowest first, so they are put together from the last one down: 01
        // 02 00 00 gives dword:00000201. A REG_DWORD of another size goes through the hex form
        // below, which keeps its length.
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(d[k]);
        char puffer[16];
        std::snprintf(puffer, sizeof puffer, "%08x", v);
        return z + "dword:" + puffer;
    }
    char typ[16];
    std::snprintf(typ, sizeof typ, "%x", w.typ);
    z += std::string("hex(") + typ + "):";
    for (size_t k = 0; k < d.size(); ++k) {
        const auto b = static_cast<unsigned char>(d[k]);
        if (k) z += ',';
        z += ziffern[b >> 4];
        z += ziffern[b & 15];
    }
    return z;
}

// Reads digits of the given base from s[i] and leaves i behind the last one. The limit is checked
// after each digit, so with the limits used here wert cannot overflow however long the digits run.
// No digit at all is a failure.
bool ZahlLesen(const std::string& s, size_t& i, int basis, unsigned long long grenze, unsigned long long& wert)
{
    const size_t anfang = i;
    wert = 0;
    while (i < s.size()) {
        const int z = Hexziffer(s[i]);
        if (z < 0 || z >= basis) break;
        wert = wert * basis + z;
        if (wert > grenze) return false;
        ++i;
    }
    return i > anfang;
}

// Steps i over v if the text continues with it, else leaves i alone. i may equal the length, but
// must not exceed it, since compare would then throw.
bool Vorsilbe(const std::string& s, size_t& i, const char* v)
{
    const size_t n = std::strlen(v);
    if (s.compare(i, n, v) != 0) return false;
    i += n;
    return true;
}

// Parses one value line strictly: anything left over or malformed gives nullopt, and Einlesen then
// keeps the line as text instead of taking a half-read value.
std::optional<Wert> WertLesen(const std::string& zeile)
{
    Wert w;
    size_t i = 0;
    if (zeile.compare(0, 2, "@=") == 0) {
        // Stops at the equals sign, which the check shared with quoted names then expects. A
        // quoted empty name is refused, so @ is the one spelling of the default value.
        i = 1;
    } else if (!Entzitieren(zeile, i, w.name) || w.name.empty()) {
        return std::nullopt;
    }
    if (i >= zeile.size() || zeile[i] != '=') return std::nullopt;
    ++i;
    unsigned long long zahl = 0;
    // i may stand at the end of the line here; indexing a std::string at its size gives a NUL,
    // which matches no form and ends in nullopt.
    if (zeile[i] == '"') {
        w.typ = REG_SZ;
        if (!Entzitieren(zeile, i, w.daten)) return std::nullopt;
        // The plain quoted form implies the one terminating NUL that WertZeile left out.
        w.daten += '\0';
    } else if (Vorsilbe(zeile, i, "sz(")) {
        w.typ = REG_SZ;
        if (!ZahlLesen(zeile, i, 10, 0xFFFFFFFFu, zahl) || !Vorsilbe(zeile, i, "):") ||
            !Entzitieren(zeile, i, w.daten) || zahl < w.daten.size())
            return std::nullopt;
        // Puts back the NULs that WertZeile cut from the end. A stated size below the length of
        // the text has been refused above, so this never shortens the data.
        w.daten.resize(zahl, '\0');
    } else if (Vorsilbe(zeile, i, "dword:")) {
        w.typ = REG_DWORD;
        const size_t anfang = i;
        // Exactly eight digits are required, as WertZeile writes them; dword:1 is not understood.
        if (!ZahlLesen(zeile, i, 16, 0xFFFFFFFFu, zahl) || i - anfang != 8) return std::nullopt;
        for (int k = 0; k < 4; ++k) w.daten += char((zahl >> (8 * k)) & 0xFF);
    } else {
        // hex: is accepted as a short form for REG_BINARY. A save writes the type number in
        // brackets, so such a line comes back in the longer form.
        if (Vorsilbe(zeile, i, "hex:")) {
            w.typ = REG_BINARY;
        } else if (Vorsilbe(zeile, i, "hex(") && ZahlLesen(zeile, i, 16, 0xFFFFFFFFu, zahl) &&
                   Vorsilbe(zeile, i, "):")) {
            w.typ = DWORD(zahl);
        } else {
            return std::nullopt;
        }
        // Every byte after the first needs a comma before it, and each takes exactly two digits. A
        // trailing comma fails because no digits follow it, while no bytes at all give an empty
        // value.
        while (i < zeile.size()) {
            if (!w.daten.empty() && !Vorsilbe(zeile, i, ",")) return std::nullopt;
            const size_t anfang = i;
            if (!ZahlLesen(zeile, i, 16, 0xFF, zahl) || i - anfang != 2) return std::nullopt;
            w.daten += char(zahl);
        }
    }
    if (i != zeile.size()) return std::nullopt;
    return w;
}

// ---------------------------------------------------------------------------------------
// The store

class Speicher {
public:
    // The methods do not take this themselves: the exported functions hold it for the whole call,
    // as maps and handles are changed even by opening and reading.
    std::mutex mutex;

    LONG Oeffnen(HKEY basis, const char* unter, REGSAM rechte, bool anlegen, PHKEY ergebnis, DWORD* art);
    LONG Lesen(HKEY h, const char* name, DWORD* typ, BYTE* daten, DWORD* groesse);
    LONG Schreiben(HKEY h, const char* name, DWORD typ, const BYTE* daten, DWORD groesse);
    LONG Loeschen(HKEY h, const char* name);
    LONG Schliessen(HKEY h);
    std::string fehler;

private:
    // The key path a handle stands for; nullptr for an unknown handle.
    const std::string* PfadVon(HKEY h, REGSAM* rechte);
    // The key path of a handle that has the access right.
    LONG Zugang(HKEY h, REGSAM noetig, std::string& pfad);
    void Auffrischen();
    void Einlesen(const std::string& inhalt);
    bool Vorhanden(const std::string& gefaltet) const;
    void Einfuegen(const std::string& pfad);
    std::string Text() const;
    // Runs a change under the lock on the newest contents of the file and saves it.
    template <class F> LONG Aendern(F aenderung);

    // Compared with the current path at each refresh, so a changed environment switches to the
    // other file.
    std::string datei;              // the file read last
    Stand stand;
    bool veraltet = false;          // memory holds a change that could not be saved
    bool lesbar = true;             // false: the file exists but cannot be taken as a store
    std::vector<std::string> kopf;  // lines before the first key
    // Sorted, which lets Text find subkeys with lower_bound. A std::map also keeps its entries in
    // place while others are added, which the pointer aktuell in Einlesen relies on.
    std::map<std::string, Schluessel> schluessel; // by folded path
    std::map<uintptr_t, Handle> handles;
    // Counts up and is not set back when a handle is closed, so a closed handle stays unknown
    // instead of coming to mean another key.
    uintptr_t naechstes = 0x100;
};

std::string KonfigOrdner()
{
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask. HOME comes next, and the user's
    // passwd entry if HOME is unset or empty.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    std::string h = home && *home ? home : "";
    if (h.empty())
        if (const passwd* pw = ::getpwuid(::getuid())) h = pw->pw_dir ? pw->pw_dir : "";
    return h + "/.config";
}

std::string StoreOrdner() { return KonfigOrdner() + "/hitzewacht"; }

// Makes the folder and the ones above it; the suite's own folder is private to the user.
bool OrdnerAnlegen(const std::string& ordner)
{
    // Tries each leading part in turn: for /home/u/.config/hitzewacht these are /home, /home/u and
    // /home/u/.config, and the full path follows after the loop. Folders that exist answer EEXIST,
    // which counts as success.
    for (size_t p = 1; p != std::string::npos; p = ordner.find('/', p + 1)) {
        const std::string teil = ordner.substr(0, p);
        if (teil.size() > 1 && ::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // EEXIST is also the answer when a plain file has that name, so the result is checked to be a
    // folder.
    struct stat st {};
    return ::stat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Brings memory in line with the file, and returns at once if path and identity are unchanged.
// Everything read before is dropped on a reload; the handles stay.
void Speicher::Auffrischen()
{
    const std::string neu = RegistryStorePath();
    const Stand jetzt = StandVon(neu);
    if (neu == datei && jetzt == stand && !veraltet) return;
    veraltet = false;
    datei = neu;
    // Taken before the contents are read. If the file is replaced in between, the identity held
    // here is the older one, and the next call sees a difference and reads again.
    stand = jetzt;
    kopf.clear();
    schluessel.clear();
    fehler.clear();
    lesbar = true;
    // No file means an empty but usable store: lesbar stays true, so the first change can create
    // it.
    if (!jetzt.vorhanden) return;
    std::string inhalt;
    struct stat st {};
    if (::stat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ReadWholeFile(datei, inhalt) != 0) {
        // Aendern saves nothing while this is false, so a file that could not be read is not
        // overwritten with an empty store.
        lesbar = false;
        fehler = datei + ": cannot be read";
        return;
    }
    Einlesen(inhalt);
}

// Fills kopf and schluessel from the text. The caller must have cleared them, since entries are
// added to what is there.
void Speicher::Einlesen(const std::string& inhalt)
{
    std::vector<std::string> zeilen;
    size_t p = 0;
    while (p < inhalt.size()) {
        size_t e = inhalt.find('\n', p);
        if (e == std::string::npos) e = inhalt.size();
        std::string z = inhalt.substr(p, e - p);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(std::move(z));
        p = e + 1;
    }
    if (zeilen.empty()) return; // an empty file is an empty store
    std::string erste = zeilen[0];
    // A UTF-8 byte order mark from an editor is tolerated; it is not written back.
    if (erste.compare(0, 3, "\xEF\xBB\xBF") == 0) erste.erase(0, 3);
    const std::string erwartet = Kennung + std::to_string(Format);
    if (erste != erwartet) {
        // An unknown format number counts as unreadable too, which keeps this program from
        // rewriting a file whose lines it might misread.
        lesbar = false;
        fehler = datei + ":1: " +
                 (erste.compare(0, std::strlen(Kennung), Kennung) == 0 ? "format not known to this program"
                                                                        : "not a registry store");
        return;
    }
    Schluessel* aktuell = nullptr;
    bool fremd = false; // below a key line not understood: its values are not this key's
    for (size_t n = 1; n < zeilen.size(); ++n) {
        const std::string& z = zeilen[n];
        if (z.empty()) continue;
        bool verstanden = z[0] == ';';
        if (!verstanden && z.size() > 2 && z.front() == '[' && z.back() == ']') {
            const std::string pfad = Utf8ToCp1252(z.substr(1, z.size() - 2));
            // Empty path parts at the end or in the middle. One at the start already fails
            // WurzelVon, because the text before the first backslash is then empty.
            const bool leer = pfad.back() == '\\' || pfad.find("\\\\") != std::string::npos;
            fremd = !WurzelVon(Falten(pfad)) || leer;
            if (!fremd) {
                Einfuegen(pfad);
                // Einfuegen has made the entry, so this finds it. A key line that occurs twice
                // leads to the same entry, and for a value named twice the later line wins.
                aktuell = &schluessel[Falten(pfad)];
                continue;
            }
        } else if (!verstanden && aktuell && !fremd) {
            if (auto w = WertLesen(z)) {
                aktuell->werte[Falten(w->name)] = std::move(*w);
                continue;
            }
        }
        // Only the first such line is reported. zeilen counts from 0 and the message from 1, hence
        // n + 1. The lines below a foreign key line join its text in the same list and so stay
        // beneath it when saved.
        if (!verstanden && fehler.empty()) fehler = datei + ":" + std::to_string(n + 1) + ": not understood: " + z;
        (aktuell ? aktuell->zeilen : kopf).push_back(z);
    }
}

bool Speicher::Vorhanden(const std::string& gefaltet) const { return schluessel.count(gefaltet) != 0; }

// Enters the key and the keys above it; a key that exists keeps the case it had.
void Speicher::Einfuegen(const std::string& pfad)
{
    // Cuts the path at each backslash in turn, from the root down. At the last part p is npos,
    // substr gives the whole path, and the loop ends after entering it.
    for (size_t p = pfad.find('\\'); ; p = pfad.find('\\', p + 1)) {
        const std::string teil = pfad.substr(0, p);
        auto [it, neu] = schluessel.try_emplace(Falten(teil));
        if (neu) it->second.pfad = teil;
        if (p == std::string::npos) break;
    }
}

// Builds the whole file. Within a key the values come first and the kept lines after them, so a
// new value never lands below a foreign key line, where the next load would not take it for this
// key's.
std::string Speicher::Text() const
{
    std::string t = Kennung + std::to_string(Format) + "\n";
    for (const auto& z : kopf) t += z + "\n";
    for (auto it = schluessel.begin(); it != schluessel.end(); ++it) {
        const Schluessel& s = it->second;
        if (IstWurzel(s.pfad) && s.werte.empty() && s.zeilen.empty()) continue;
        const std::string unter = it->first + "\\";
        // The next entry of the map need not be a subkey: a blank sorts before a backslash, so "a
        // b" stands between "a" and "a\c". The search therefore starts at the path with its
        // backslash.
        const auto kind = schluessel.lower_bound(unter);
        const bool hatUnter = kind != schluessel.end() && kind->first.compare(0, unter.size(), unter) == 0;
        if (hatUnter && s.werte.empty() && s.zeilen.empty()) continue; // implied by its subkeys
        // A key without values or subkeys still gets its line, as nothing else in the file would
        // tell that it exists.
        t += "\n[" + Cp1252ToUtf8(s.pfad) + "]\n";
        for (const auto& [name, w] : s.werte) t += WertZeile(w) + "\n";
        for (const auto& z : s.zeilen) t += z + "\n";
    }
    return t;
}

// Roots are recognised by their fixed values without an entry in handles and have full access. The
// pointer for an opened key is valid until that handle is closed.
const std::string* Speicher::PfadVon(HKEY h, REGSAM* rechte)
{
    const auto n = reinterpret_cast<uintptr_t>(h);
    for (const auto& w : Wurzeln)
        if (w.handle == n) {
            if (rechte) *rechte = KEY_ALL_ACCESS;
            return &w.gefaltet;
        }
    const auto it = handles.find(n);
    if (it == handles.end()) return nullptr;
    if (rechte) *rechte = it->second.rechte;
    return &it->second.pfad;
}

LONG Speicher::Zugang(HKEY h, REGSAM noetig, std::string& pfad)
{
    REGSAM rechte = 0;
    const std::string* p = PfadVon(h, &rechte);
    if (!p) return ERROR_INVALID_HANDLE;
    if (!(rechte & noetig)) return ERROR_ACCESS_DENIED;
    pfad = *p;
    return ERROR_SUCCESS;
}

// The order matters: lock, reload, change, save. Reloading before the lock would let another
// process save in between, and its change would be lost. The change must return an error before
// touching anything, since only success leads to a save.
template <class F> LONG Speicher::Aendern(F aenderung)
{
    const std::string ordner = StoreOrdner();
    if (!OrdnerAnlegen(ordner)) return ERROR_CANTWRITE;
    // The lock lies on a file of its own because each save gives the store a new inode; a lock on
    // the store itself would stay with the replaced file. Closing the descriptor at the end
    // releases it.
    const int sperre = ::open((ordner + "/registry.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (sperre < 0) return ERROR_CANTWRITE;
    // A signal can end the wait with EINTR; the lock is then asked for again.
    while (::flock(sperre, LOCK_EX) != 0 && errno == EINTR) {
    }
    Auffrischen();
    LONG r = lesbar ? aenderung() : ERROR_CANTWRITE;
    if (r == ERROR_SUCCESS) {
        if (AtomicSave(datei, Text())) {
            // Records our own save as known, so the next call does not read back what memory
            // already holds.
            stand = StandVon(datei);
        } else {
            r = ERROR_CANTWRITE;
            veraltet = true; // the file still holds the old contents: take them again
        }
    }
    ::close(sperre);
    return r;
}

// Splits a key path below a key; empty parts are refused, one trailing backslash is allowed.
LONG PfadBilden(const std::string& basis, const char* unter, std::string& pfad)
{
    pfad = basis;
    // Without a subkey the path is the base itself, so opening a key with nullptr gives a second
    // handle to the same key.
    if (!unter || !*unter) return ERROR_SUCCESS;
    std::string u = unter;
    if (u.back() == '\\') u.pop_back();
    if (u.empty() || u.front() == '\\' || u.find("\\\\") != std::string::npos) return ERROR_BAD_PATHNAME;
    for (char c : u)
        if (static_cast<unsigned char>(c) < 0x20) return ERROR_INVALID_PARAMETER;
    pfad += "\\" + u;
    return ERROR_SUCCESS;
}

// Serves both opening and creating. The file is changed only if the key is missing and anlegen is
// set; every success hands out a new handle, even for a root or a key that is already open.
LONG Speicher::Oeffnen(HKEY basis, const char* unter, REGSAM rechte, bool anlegen, PHKEY ergebnis, DWORD* art)
{
    if (!ergebnis) return ERROR_INVALID_PARAMETER;
    *ergebnis = nullptr;
    Auffrischen();
    const std::string* basisPfad = PfadVon(basis, nullptr);
    if (!basisPfad) return ERROR_INVALID_HANDLE;
    const bool basisIstWurzel = IstWurzel(*basisPfad);
    // A handle can outlast its key when the file was changed from outside. Roots need no entry to
    // be valid.
    if (!basisIstWurzel && !Vorhanden(*basisPfad)) return ERROR_KEY_DELETED;
    // The path of the base as created, so that a new subkey keeps the case of the keys above it.
    const std::string basisEcht = basisIstWurzel ? WurzelVon(*basisPfad)->name : schluessel[*basisPfad].pfad;
    std::string pfad;
    if (const LONG r = PfadBilden(basisEcht, unter, pfad); r != ERROR_SUCCESS) return r;
    const std::string gefaltet = Falten(pfad);
    const bool istWurzel = IstWurzel(pfad);
    DWORD wie = REG_OPENED_EXISTING_KEY;
    if (!istWurzel && !Vorhanden(gefaltet)) {
        // With an unreadable store the key may well exist in the file, so the answer is a read
        // error and not "not found".
        if (!anlegen) return lesbar ? ERROR_FILE_NOT_FOUND : ERROR_CANTREAD;
        const LONG r = Aendern([&] {
            if (Vorhanden(gefaltet)) return ERROR_SUCCESS; // another program made it meanwhile
            Einfuegen(pfad);
            wie = REG_CREATED_NEW_KEY;
            return ERROR_SUCCESS;
        });
        if (r != ERROR_SUCCESS) return r;
    }
    const uintptr_t n = naechstes;
    naechstes += 4;
    handles[n] = Handle{gefaltet, rechte};
    *ergebnis = reinterpret_cast<HKEY>(n);
    if (art) *art = wie;
    return ERROR_SUCCESS;
}

// Gives type, size or data as the caller asks for them. Without a buffer it reports the size
// alone, which lets a caller allocate first.
LONG Speicher::Lesen(HKEY h, const char* name, DWORD* typ, BYTE* daten, DWORD* groesse)
{
    if (daten && !groesse) return ERROR_INVALID_PARAMETER;
    Auffrischen();
    std::string pfad;
    if (const LONG r = Zugang(h, KEY_QUERY_VALUE, pfad); r != ERROR_SUCCESS) return r;
    const auto s = schluessel.find(pfad);
    if (s == schluessel.end()) return Fehlt(pfad);
    const auto w = s->second.werte.find(Falten(name ? name : ""));
    if (w == s->second.werte.end()) return ERROR_FILE_NOT_FOUND;
    const DWORD n = DWORD(w->second.daten.size());
    if (typ) *typ = w->second.typ;
    LONG r = ERROR_SUCCESS;
    if (daten) {
        // Nothing is copied in part. For a value of 3 bytes and a buffer of 2 the result is
        // ERROR_MORE_DATA and *groesse becomes 3; the comparison must come before that assignment.
        if (*groesse < n) r = ERROR_MORE_DATA;
        else std::memcpy(daten, w->second.daten.data(), n);
    }
    if (groesse) *groesse = n;
    return r;
}

// The rights are checked before Aendern, as they depend on the handle alone; whether the key still
// exists is checked inside, on the contents just reloaded.
LONG Speicher::Schreiben(HKEY h, const char* name, DWORD typ, const BYTE* daten, DWORD groesse)
{
    if (!daten && groesse) return ERROR_INVALID_PARAMETER;
    std::string pfad;
    if (const LONG r = Zugang(h, KEY_SET_VALUE, pfad); r != ERROR_SUCCESS) return r;
    return Aendern([&] {
        const bool wurzel = IstWurzel(pfad);
        if (!wurzel && !Vorhanden(pfad)) return ERROR_KEY_DELETED;
        Schluessel& s = schluessel[pfad];
        // A root may have no entry until its first value, and the one just made has an empty path.
        // Without the name, Text would write a key line that cannot be read back.
        if (wurzel) s.pfad = WurzelVon(pfad)->name;
        Wert neu{name ? name : "", typ, std::string(reinterpret_cast<const char*>(daten), groesse)};
        s.werte[Falten(neu.name)] = std::move(neu);
        return ERROR_SUCCESS;
    });
}

LONG Speicher::Loeschen(HKEY h, const char* name)
{
    std::string pfad;
    if (const LONG r = Zugang(h, KEY_SET_VALUE, pfad); r != ERROR_SUCCESS) return r;
    return Aendern([&] {
        const auto s = schluessel.find(pfad);
        if (s == schluessel.end()) return Fehlt(pfad);
        // Removes the value but leaves the key, even when it was the last value. A missing value
        // is an error, so the file is not saved for it.
        return s->second.werte.erase(Falten(name ? name : "")) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

// Closing a root succeeds and changes nothing. Closing another handle twice gives
// ERROR_INVALID_HANDLE the second time.
LONG Speicher::Schliessen(HKEY h)
{
    const auto n = reinterpret_cast<uintptr_t>(h);
    for (const auto& w : Wurzeln)
        if (w.handle == n) return ERROR_SUCCESS;
    return handles.erase(n) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// The one store of the process, made at the first call. C++ makes the initialisation of a local
// static thread-safe, so its mutex can be taken from any thread straight away.
Speicher& Store()
{
    static Speicher s;
    return s;
}

} // namespace

LONG RegOpenKeyEx(HKEY hKey, const char* subKey, DWORD options, REGSAM samDesired, PHKEY result)
{
    std::lock_guard<std::mutex> l(Store().mutex);
    return Store().Oeffnen(hKey, subKey, samDesired, false, result, nullptr);
}

// Opens the key if it exists and otherwise makes it with all keys missing above it; disposition,
// when given, tells which of the two happened.
LONG RegCreateKeyEx(HKEY hKey, const char* subKey, DWORD reserved, const char* keyClass, DWORD options,
                    REGSAM samDesired, const void* security, PHKEY result, DWORD* disposition)
{
    std::lock_guard<std::mutex> l(Store().mutex);
    return Store().Oeffnen(hKey, subKey, samDesired, true, result, disposition);
}

LONG RegQueryValueEx(HKEY hKey, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* cbData)
{
    if (reserved) return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> l(Store().mutex);
    return Store().Lesen(hKey, valueName, type, data, cbData);
}

LONG RegSetValueEx(HKEY hKey, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD cbData)
{
    std::lock_guard<std::mutex> l(Store().mutex);
    return Store().Schreiben(hKey, valueName, type, data, cbData);
}

LONG RegDeleteValue(HKEY hKey, const char* valueName)
{
    std::lock_guard<std::mutex> l(Store().mutex);
    return Store().Loeschen(hKey, valueName);
}

LONG RegCloseKey(HKEY hKey)
{
    std::lock_guard<std::mutex> l(Store().mutex);
    return Store().Schliessen(hKey);
}

// Takes no lock, and must not: Auffrischen calls it while the mutex is held, and locking a
// std::mutex again from the same thread is not allowed.
std::string RegistryStorePath() { return StoreOrdner() + "/registry"; }

// The message from the last load, or empty. It does not look at the file itself, so a Reg call
// must come first; a failed save shows in that call's return code and not here.
std::string RegistryStoreFehler()
{
    std::lock_guard<std::mutex> l(Store().mutex);
    return Store().fehler;
}
