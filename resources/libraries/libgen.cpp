// libgen: builds a material library file of the suite's own data from a readable source
// table, through the library's own writer, and reads it back to prove it.
//
//   libgen <source 0|1> <table.csv> <program folder>
//
// Source 0 writes "bs_din.dat", source 1 "bs_qvr.dat" into the program folder. Any fault
// in the table stops with its line number and a non-zero exit, so the build fails rather
// than ship a doubtful library.

#include "win/Codepage1252.h"
#include "model/TBaustoffDatei.h"

#include <algorithm>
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

constexpr int kFelder = 16;

struct Fehler {
    int zeile;
    std::string text;
};

std::vector<std::string> Zerlegen(const std::string& zeile)
{
    std::vector<std::string> felder;
    std::string feld;
    std::istringstream s(zeile);
    while (std::getline(s, feld, ';')) felder.push_back(feld);
    if (!zeile.empty() && zeile.back() == ';') felder.emplace_back();
    return felder;
}

std::optional<double> Zahl(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* ende = nullptr;
    const double d = std::strtod(text.c_str(), &ende);
    if (errno != 0 || ende != text.c_str() + text.size()) throw std::string("keine Zahl: \"" + text + "\"");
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
    if (d != static_cast<int16_t>(d)) throw std::string(std::string(was) + " ist keine ganze Zahl");
    return static_cast<int16_t>(d);
}

// A Windows-1252 text of at most `max` bytes, or a fault.
std::string Text(const std::string& utf8, size_t max, const char* was)
{
    const std::string t = Utf8ToCp1252(utf8);
    if (Cp1252ToUtf8(t) != utf8) throw std::string(std::string(was) + " hat Zeichen ohne Windows-1252-Form");
    if (t.size() > max)
        throw std::string(std::string(was) + " ist " + std::to_string(t.size()) + " Zeichen lang, erlaubt " +
                          std::to_string(max));
    return t;
}

TBaustoff* Material(const std::vector<std::string>& f, int16_t quelle)
{
    auto* b = new TBaustoff();
    try {
        TBaustoffSchluessel& k = b->Schluessel;
        k.Datenbank = quelle;
        k.Gruppe = Ganz(f[0], "Gruppe");
        k.Untergruppe = Ganz(f[1], "Untergruppe");
        if (k.Gruppe < 1 || k.Gruppe > 13) throw std::string("Gruppe außerhalb 1 bis 13");
        k.Nummer = f[2].empty() ? -1 : Ganz(f[2], "Nummer");
        image::SetField(b->Name, Text(f[3], sizeof b->Name - 1, "Name"));
        if (!b->Name[0]) throw std::string("Name fehlt");
        b->Rohdichte = Pflicht(f[4], "Rohdichte");
        b->MuMin = Pflicht(f[6], "MuMin");
        b->MuMax = Pflicht(f[7], "MuMax");
        b->Dicke = Zahl(f[9]).value_or(0.0);
        b->Schichtgrafik = Ganz(f[10], "Grafik");
        b->Baustoffklasse = Ganz(f[11], "Klasse");
        if (auto g = Zahl(f[12])) b->GTi = *g;
        if (auto a = Zahl(f[13])) b->Absorptionsgrad = *a;
        if (auto c = Zahl(f[8])) b->SpezWaermekapazitaet = *c;
        else b->VoreinstellungSpezifischeWaermekapazitaet();

        if (f[5] == "EN6946") {
            if (k.Gruppe != 9 || k.Datenbank != DatenbankDIN) throw std::string("EN6946 nur für Luftschichten der Norm");
            // The 2008 kinds take their conductivity from the unventilated kind of their direction.
            const bool neu2008 = k.IsSchwachBeluefteteLuftschichtNachEN6946_2008();
            const int16_t nummer = k.Nummer;
            if (neu2008) k.Nummer = static_cast<int16_t>(nummer - 6);
            if (!k.IsLuftschichtNachEN6946()) throw std::string("Nummer ist keine Luftschicht nach EN ISO 6946");
            if (b->LuftschichtdickeAendern(b->Dicke) < 0) throw std::string("Dicke der Luftschicht ungültig");
            k.Nummer = nummer;
        } else {
            b->Lambda = Pflicht(f[5], "Lambda");
        }
        if (b->Rohdichte <= 0 || b->Lambda <= 0 || b->MuMin <= 0 || b->MuMax < b->MuMin || b->Dicke < 0 ||
            b->SpezWaermekapazitaet < 0)
            throw std::string("Wert außerhalb des sinnvollen Bereichs");

        if (f[14].empty()) throw std::string("Quelle fehlt");
        b->Beschreibung->Add(new TTextString(0, Text("Quelle: " + f[14], 128, "Quelle").c_str()));
        if (!f[15].empty()) b->Beschreibung->Add(new TTextString(1, Text(f[15], 128, "Hinweis").c_str()));
    } catch (...) {
        delete b;
        throw;
    }
    return b;
}

int Erzeugen(int16_t quelle, const std::string& tabelle, const std::string& ordner)
{
    std::ifstream ein(tabelle, std::ios::binary);
    if (!ein) {
        std::fprintf(stderr, "%s: nicht lesbar\n", tabelle.c_str());
        return 1;
    }
    TBaustoffDatei bib(ordner.c_str(), ordner.c_str());
    std::map<std::pair<int16_t, int16_t>, int16_t> naechste; // next free number per group and sub-group
    std::set<std::tuple<int16_t, int16_t, int16_t>> vergeben;
    int32_t lfd = -1;
    std::string zeile;
    for (int nr = 1; std::getline(ein, zeile); ++nr) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#') continue;
        const auto felder = Zerlegen(zeile);
        try {
            if (felder.size() != kFelder)
                throw std::string(std::to_string(felder.size()) + " Felder statt " + std::to_string(kFelder));
            TBaustoff* b = Material(felder, quelle);
            auto& k = b->Schluessel;
            auto& frei = naechste[{k.Gruppe, k.Untergruppe}];
            if (k.Nummer < 0) k.Nummer = frei;
            frei = std::max<int16_t>(frei, static_cast<int16_t>(k.Nummer + 1));
            if (!vergeben.insert({k.Gruppe, k.Untergruppe, k.Nummer}).second) {
                delete b;
                throw std::string("Schlüssel doppelt vergeben");
            }
            k.LfdNummer = ++lfd;
            bib.Liste.Add(b);
            bib.Index.Add(TBSZeiger(b));
        } catch (const std::string& text) {
            std::fprintf(stderr, "%s:%d: %s\n", tabelle.c_str(), nr, text.c_str());
            return 1;
        }
    }
    bib.LetzteNummer[quelle] = lfd;
    if (bib.Speichern(quelle) != 1) {
        std::fprintf(stderr, "%s: nicht geschrieben\n", bib.Dateinamen[quelle]);
        return 1;
    }

    TBaustoffDatei probe(ordner.c_str(), ordner.c_str());
    if (probe.Oeffnen(quelle) != 0 || probe.Liste.GetItemsInContainer() != bib.Liste.GetItemsInContainer() ||
        probe.LetzteNummer[quelle] != lfd) {
        std::fprintf(stderr, "%s: lässt sich nicht zurücklesen\n", bib.Dateinamen[quelle]);
        return 1;
    }
    std::printf("%s: %u Baustoffe\n", bib.Dateinamen[quelle], probe.Liste.GetItemsInContainer());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::string(argv[1]) != "0" && std::string(argv[1]) != "1")) {
        std::fprintf(stderr, "libgen <Quelle 0|1> <Tabelle.csv> <Programmordner>\n");
        return 2;
    }
    return Erzeugen(static_cast<int16_t>(std::atoi(argv[1])), argv[2], argv[3]);
}
