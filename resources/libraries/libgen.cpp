// libgen: builds a library file of the suite's own data from a readable source table,
// through the library's own writer, and reads it back to prove it.
//
//   libgen <source 0|1> <table.csv> <program folder>     materials: "bs_din.dat", "bs_qvr.dat"
//   libgen verglasung <table.csv> <program folder>      glazings: "verg_qvr.dat"
//   libgen rahmen <table.csv> <program folder>          frames: "rahmen_qvr.dat"
//
// The glazing and frame libraries have no standard edition; the suite ships their maker
// edition. Any fault in the table stops with its line number and a non-zero exit, so the
// build fails rather than ship a doubtful library.

#include "win/Codepage1252.h"
#include "model/TBaustoffDatei.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Material reads fields 0 to 15 without checking; Erzeugen compares the field count first, so a
// new column must be added in both.
constexpr int kFelder = 16;

struct Fehler {
    int zeile;
    std::string text;
};

// Splits at every semicolon, without quoting, so a field cannot contain one. getline drops an
// empty last field, which is put back here: "a;b;" gives three fields.
std::vector<std::string> Zerlegen(const std::string& zeile)
{
    std::vector<std::string> felder;
    std::string feld;
    std::istringstream s(zeile);
    while (std::getline(s, feld, ';')) felder.push_back(feld);
    if (!zeile.empty() && zeile.back() == ';') felder.emplace_back();
    return felder;
}

// An empty field means "not given" and returns nothing; a field with other content must be a
// number to its very end. "1,5" stops at the comma and is a fault, not 1.
std::optional<double> Zahl(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    // The point is the decimal mark whatever the locale.
    double d = 0.0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (fehler != std::errc() || ende != text.data() + text.size()) throw std::string("keine Zahl: \"" + text + "\"");
    return d;
}

double Pflicht(const std::string& text, const char* was)
{
    auto d = Zahl(text);
    if (!d) throw std::string(std::string(was) + " fehlt");
    return *d;
}

int16_t Ganz(const std::string& text, const char* was)
{
    const double d = Pflicht(text, was);
    // The cast drops the fraction, so 2.5 becomes 2 and no longer equals d.
    if (d != static_cast<int16_t>(d)) throw std::string(std::string(was) + " ist keine ganze Zahl");
    return static_cast<int16_t>(d);
}

// A Windows-1252 text of at most `max` bytes, or a fault.
std::string Text(const std::string& utf8, size_t max, const char* was)
{
    const std::string t = Utf8ToCp1252(utf8);
    // Converting back and comparing finds characters that Windows-1252 cannot hold. The length is
    // checked after conversion, so an umlaut counts as one byte, not two.
    if (Cp1252ToUtf8(t) != utf8) throw std::string(std::string(was) + " hat Zeichen ohne Windows-1252-Form");
    if (t.size() > max)
        throw std::string(std::string(was) + " ist " + std::to_string(t.size()) + " Zeichen lang, erlaubt " +
                          std::to_string(max));
    return t;
}

// Builds one material from a row and hands it to the caller. Faults are thrown as text; the catch
// block deletes the half-filled object and passes the fault on to Erzeugen, which adds the file
// and line.
TBaustoff* Material(const std::vector<std::string>& f, int16_t quelle)
{
    auto* b = new TBaustoff();
    try {
        TBaustoffSchluessel& k = b->Schluessel;
        k.Datenbank = quelle;
        k.Gruppe = Ganz(f[0], "Gruppe");
        k.Untergruppe = Ganz(f[1], "Untergruppe");
        if (k.Gruppe < 1 || k.Gruppe > 13) throw std::string("Gruppe außerhalb 1 bis 13");
        // -1 marks an empty number, which Erzeugen replaces with the next free one of the group
        // and sub-group.
        k.Nummer = f[2].empty() ? -1 : Ganz(f[2], "Nummer");
        image::SetField(b->Name, Text(f[3], sizeof b->Name - 1, "Name"));
        if (!b->Name[0]) throw std::string("Name fehlt");
        b->Rohdichte = Pflicht(f[4], "Rohdichte");
        b->MuMin = Pflicht(f[6], "MuMin");
        b->MuMax = Pflicht(f[7], "MuMax");
        b->Dicke = Zahl(f[9]).value_or(0.0);
        b->Schichtgrafik = Ganz(f[10], "Grafik");
        b->Baustoffklasse = Ganz(f[11], "Klasse");
        // Empty optional fields leave what the constructor set.
        if (auto g = Zahl(f[12])) b->GTi = *g;
        if (auto a = Zahl(f[13])) b->Absorptionsgrad = *a;
        if (auto c = Zahl(f[8])) b->SpezWaermekapazitaet = *c;
        else b->VoreinstellungSpezifischeWaermekapazitaet();

        if (f[5] == "EN6946") {
            if (k.Gruppe != 9 || k.Datenbank != DatenbankDIN) throw std::string("EN6946 nur für Luftschichten der Norm");
            // The 2008 kinds take their conductivity from the unventilated kind of their direction.
            const bool neu2008 = k.IsSchwachBeluefteteLuftschichtNachEN6946_2008();
            const int16_t nummer = k.Nummer;
            // The number is lowered by 6 only for the check and the calculation, then restored, so
            // the material is stored under the number in the table.
            if (neu2008) k.Nummer = static_cast<int16_t>(nummer - 6);
            if (!k.IsLuftschichtNachEN6946()) throw std::string("Nummer ist keine Luftschicht nach EN ISO 6946");
            if (b->LuftschichtdickeAendern(b->Dicke) < 0) throw std::string("Dicke der Luftschicht ungültig");
            k.Nummer = nummer;
        } else {
            b->Lambda = Pflicht(f[5], "Lambda");
        }
        // Stands after both branches, so a conductivity worked out for an air layer has to meet
        // the same limits as one from the table. MuMin and MuMax may be equal.
        if (b->Rohdichte <= 0 || b->Lambda <= 0 || b->MuMin <= 0 || b->MuMax < b->MuMin || b->Dicke < 0 ||
            b->SpezWaermekapazitaet < 0)
            throw std::string("Wert außerhalb des sinnvollen Bereichs");

        if (f[14].empty()) throw std::string("Quelle fehlt");
        // The limit includes the prefix "Quelle: ", which leaves 120 bytes for the source itself.
        b->Beschreibung->Add(new TTextString(0, Text("Quelle: " + f[14], 128, "Quelle").c_str()));
        if (!f[15].empty()) b->Beschreibung->Add(new TTextString(1, Text(f[15], 128, "Hinweis").c_str()));
    } catch (...) {
        delete b;
        throw;
    }
    return b;
}

// The source's text: "Quelle: <source>", then the optional note, one line each.
std::string Beschreibung(const std::string& quelle, const std::string& hinweis, size_t max)
{
    if (quelle.empty()) throw std::string("Quelle fehlt");
    std::string t = "Quelle: " + quelle;
    // Prefix and line break count towards max as well, since the length is checked on the joined
    // text.
    if (!hinweis.empty()) t += "\r\n" + hinweis;
    return Text(t, max, "Quelle und Hinweis");
}

// Key and name of a glazing or frame row: fields Gruppe, Untergruppe, Nummer, Name.
template <class R> void SchluesselUndName(R& r, const std::vector<std::string>& f)
{
    r.Schluessel.Datenbank = DatenbankHersteller;
    r.Schluessel.Gruppe = Ganz(f[0], "Gruppe");
    r.Schluessel.Untergruppe = Ganz(f[1], "Untergruppe");
    r.Schluessel.Nummer = f[2].empty() ? -1 : Ganz(f[2], "Nummer");
    image::SetField(r.Name, Text(f[3], sizeof r.Name - 1, "Name"));
    if (!r.Name[0]) throw std::string("Name fehlt");
}

// Gruppe;Untergruppe;Nummer;Name;Verglasungsart;U_g;g;Sonderverglasung;Quelle;Hinweis
TVerglasung* Glasart(const std::vector<std::string>& f)
{
    auto* v = new TVerglasung();
    try {
        SchluesselUndName(*v, f);
        v->Verglasungsart = Ganz(f[4], "Verglasungsart");
        if (v->Verglasungsart < 0 || v->Verglasungsart > 4) throw std::string("Verglasungsart außerhalb 0 bis 4");
        // Set before WerteNachEingabeSetzen, which runs once all fields of the row are in.
        if (v->Verglasungsart == VerglasungEinscheiben) v->Scheibenklasse = 0;
        v->U_g = Pflicht(f[5], "U_g");
        v->g = Pflicht(f[6], "g");
        v->Sonderverglasung = static_cast<uint8_t>(Ganz(f[7], "Sonderverglasung"));
        if (v->U_g <= 0 || v->U_g > 6 || v->g <= 0 || v->g > 1 || v->Sonderverglasung > 1)
            throw std::string("Wert außerhalb des sinnvollen Bereichs");
        image::SetField(v->Beschreibungstext, Beschreibung(f[8], f[9], sizeof v->Beschreibungstext - 1));
        v->WerteNachEingabeSetzen();
    } catch (...) {
        delete v;
        throw;
    }
    return v;
}

// Gruppe;Untergruppe;Nummer;Name;Rahmenart;U_f;Quelle;Hinweis (U_f,BW is U_f)
TRahmen* Rahmenart(const std::vector<std::string>& f)
{
    auto* r = new TRahmen();
    try {
        SchluesselUndName(*r, f);
        r->Rahmenart = Ganz(f[4], "Rahmenart");
        if (r->Rahmenart < 0 || r->Rahmenart > 2) throw std::string("Rahmenart außerhalb 0 bis 2");
        r->U_f = Pflicht(f[5], "U_f");
        if (r->U_f <= 0 || r->U_f > 10) throw std::string("Wert außerhalb des sinnvollen Bereichs");
        // The table has one value for the frame, so both fields get it.
        r->U_fBW = r->U_f;
        image::SetField(r->Beschreibungstext, Beschreibung(f[6], f[7], sizeof r->Beschreibungstext - 1));
        r->WerteNachEingabeSetzen();
    } catch (...) {
        delete r;
        throw;
    }
    return r;
}

// Reads the table row by row into a library of source `quelle`, numbering the rows of
// each group and sub-group, writes the source's file and reads it back.
template <class D, class Z, class R>
int Erzeugen(int16_t quelle, const std::string& tabelle, const std::string& ordner, size_t felder,
             R* (*zeile)(const std::vector<std::string>&, int16_t), const char* was)
{
    std::ifstream ein(tabelle, std::ios::binary);
    if (!ein) {
        std::fprintf(stderr, "%s: nicht lesbar\n", tabelle.c_str());
        return 1;
    }
    D bib(ordner.c_str(), ordner.c_str());
    // A new pair starts at 0. Rows with the numbers empty, 5, empty in one sub-group become 0, 5
    // and 6.
    std::map<std::pair<int16_t, int16_t>, int16_t> naechste; // next free number per group and sub-group
    std::set<std::tuple<int16_t, int16_t, int16_t>> vergeben;
    int32_t lfd = -1;
    std::string text;
    for (int nr = 1; std::getline(ein, text); ++nr) {
        // The file is opened in binary, so a Windows line end leaves its carriage return here; it
        // would otherwise end up in the last field.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        const auto f = Zerlegen(text);
        try {
            if (f.size() != felder)
                throw std::string(std::to_string(f.size()) + " Felder statt " + std::to_string(felder));
            R* r = zeile(f, quelle);
            auto& k = r->Schluessel;
            auto& frei = naechste[{k.Gruppe, k.Untergruppe}];
            if (k.Nummer < 0) k.Nummer = frei;
            // The maximum keeps the next free number from falling back when a smaller explicit
            // number follows a larger one.
            frei = std::max<int16_t>(frei, static_cast<int16_t>(k.Nummer + 1));
            // Checked before the row enters the list, so on a duplicate the record is still ours
            // to delete.
            if (!vergeben.insert({k.Gruppe, k.Untergruppe, k.Nummer}).second) {
                delete r;
                throw std::string("Schlüssel doppelt vergeben");
            }
            // Runs through the whole table across all groups, starting at 0; a table without rows
            // leaves it at -1.
            k.LfdNummer = ++lfd;
            bib.Liste.Add(r);
            bib.Index.Add(Z(r));
        } catch (const std::string& fehler) {
            // nr also counts blank and comment lines, because continue still passes through ++nr,
            // so it matches the line shown in an editor.
            std::fprintf(stderr, "%s:%d: %s\n", tabelle.c_str(), nr, fehler.c_str());
            return 1;
        }
    }
    bib.LetzteNummer[quelle] = lfd;
    if (bib.Speichern(quelle) != 1) {
        std::fprintf(stderr, "%s: nicht geschrieben\n", bib.Dateinamen[quelle]);
        return 1;
    }

    // A second library object reads the file from disk, so the comparison does not rest on what
    // bib holds in memory. Success is 0 for Oeffnen but 1 for Speichern.
    D probe(ordner.c_str(), ordner.c_str());
    if (probe.Oeffnen(quelle) != 0 || probe.Liste.GetItemsInContainer() != bib.Liste.GetItemsInContainer() ||
        probe.LetzteNummer[quelle] != lfd) {
        std::fprintf(stderr, "%s: lässt sich nicht zurücklesen\n", bib.Dateinamen[quelle]);
        return 1;
    }
    std::printf("%s: %u %s\n", bib.Dateinamen[quelle], probe.Liste.GetItemsInContainer(), was);
    return 0;
}

} // namespace

// Returns 0 when the library was written and read back, 1 for a fault in the table or file, and 2
// for a wrong call. Any other argument count leaves art empty, which matches no branch.
int main(int argc, char** argv)
{
    const std::string art = argc == 4 ? argv[1] : "";
    if (art == "0" || art == "1")
        return Erzeugen<TBaustoffDatei, TBSZeiger>(static_cast<int16_t>(std::atoi(argv[1])), argv[2], argv[3],
                                                   kFelder, Material, "Baustoffe");
    // The 10 is the number of fields Glasart reads, as the 8 below is for Rahmenart. The plus sign
    // turns the lambda into a function pointer, from which the template can deduce the record
    // type.
    if (art == "verglasung")
        return Erzeugen<TVerglasungDatei, TVerglasungZeiger>(
            DatenbankHersteller, argv[2], argv[3], 10,
            +[](const std::vector<std::string>& f, int16_t) { return Glasart(f); }, "Verglasungen");
    if (art == "rahmen")
        return Erzeugen<TRahmenDatei, TRahmenZeiger>(
            DatenbankHersteller, argv[2], argv[3], 8,
            +[](const std::vector<std::string>& f, int16_t) { return Rahmenart(f); }, "Rahmen");
    std::fprintf(stderr, "libgen <Quelle 0|1 | verglasung | rahmen> <Tabelle.csv> <Programmordner>\n");
    return 2;
}
