// The launcher's reader of project description files: its current layout, the three older
// ones it converts and the newer version it reads after asking.

#include "LeserHilfen.h"

#include "dateien/Beschreibung.h"
#include "dateien/Adressen.h"
#include "dateien/Datkopf.h"
#include "dateien/Wsvo.h"
#include "dateien/Zuletzt.h"

#include "core/ByteImage.h"
#include "win/FileHelpers.h"
#include "win/Registry.h"
#include "win/ScriptedMessageBoxes.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

namespace {

std::string Kopf(const char* version)
{
    TDateiKopf k;
    InitDateiKopf(k);
    image::SetField(k.Versionstext, version);
    const auto b = TDateiKopf::ImageLayout().Bild(k);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

template <class R> std::string Rumpf(const R& r)
{
    const auto b = R::ImageLayout().Bild(r);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

template <class R> void Fuellen(R& r)
{
    for (int i = 0; i < 25; ++i) image::SetField(r.Spalte1[i], ("Zeile " + std::to_string(i)).c_str());
    image::SetField(r.Freitext, "Sanierung der Au\xdf"
                                "enw\xe4nde\r\nzweite Zeile");
    r.Jahr = 2019;
}

std::vector<TMuster> Muster()
{
    const std::string pfad = Ordner("launcherbeschreibung") + "projekt.pbe";
    TBeschreibung b;
    Fuellen(b);
    image::SetField(b.Spalte2[7], "Architektin");
    image::SetField(b.Spalte3[0], "BY-2019-0815");
    image::SetField(b.Text260, "/home/anna/unterschrift.jpg");
    if (!WriteBeschreibung(b, pfad.c_str())) Verletzt("launcherbeschreibung", "cannot write the sample");
    TBeschreibungV1 v1;
    Fuellen(v1);
    TBeschreibungV2 v2;
    Fuellen(v2);
    image::SetField(v2.Spalte2[0], "Zeile 3");
    TBeschreibungV21 v21;
    Fuellen(v21);
    image::SetField(v21.Spalte3[1], "1994");
    return {{DateiLesen(pfad), {}, 512},         {Kopf("1.00") + Rumpf(v1), {}, 512},
            {Kopf("1.50") + Rumpf(v2), {}, 512}, {Kopf("2.00") + Rumpf(v21), {}, 512},
            {Kopf("2.00") + Rumpf(b), {}, 512},  {Kopf("5.01") + Rumpf(b), {}, 512}};
}

std::string Bild(const TBeschreibung& b) { return Rumpf(b); }

// What every read must keep: a refused file leaves the record as it was, a read one has
// every text ended within its field, reads the same again, and its save reads back unchanged.
Befund Lesen(std::string_view d)
{
    const char* name = "launcherbeschreibung";
    const std::string pfad = Ordner(name) + "projekt.pbe";
    DateiSchreiben(pfad, d);
    TScriptedMessageBoxes ja; // every question answered Yes
    TBeschreibung b;
    image::SetField(b.Spalte3[24], "vorher");
    image::SetField(b.Text260, "vorher.jpg");
    const std::string vorher = Bild(b);
    bool abgeschnitten = true;
    const int code = ReadBeschreibung(b, pfad.c_str(), &abgeschnitten);
    if (code != 0 && code != 1 && code != 8) Verletzt(name, "result " + std::to_string(code));
    if (code != 0) {
        if (Bild(b) != vorher) Verletzt(name, "a refused file changed the record");
        if (abgeschnitten) Verletzt(name, "a refused file is told as cut");
        return Befund::Fehler;
    }
    if (abgeschnitten && d.size() >= 512 + TBeschreibung::ImageLayout().Groesse)
        Verletzt(name, "a whole file is told as cut");
    if (abgeschnitten) {
        // Kept whole before anything is written over it.
        std::string kopie;
        if (!BeschreibungAufbewahren(pfad.c_str(), kopie) || DateiLesen(kopie) != std::string(d))
            Verletzt(name, "the cut file is not kept as it was");
        std::remove(kopie.c_str());
    }
    const auto ende = [&](const char* feld, size_t breite) {
        if (::strnlen(feld, breite) >= breite) Verletzt(name, "a text runs past its field");
    };
    for (int i = 0; i < 25; ++i) ende(b.Spalte1[i], 50), ende(b.Spalte2[i], 50), ende(b.Spalte3[i], 50);
    ende(b.Freitext, sizeof b.Freitext);
    ende(b.Text260, sizeof b.Text260);
    TBeschreibung zweite;
    image::SetField(zweite.Spalte3[24], "vorher");
    image::SetField(zweite.Text260, "vorher.jpg");
    if (ReadBeschreibung(zweite, pfad.c_str()) != 0 || Bild(zweite) != Bild(b)) Verletzt(name, "a second read differs");
    const std::string neu = Ordner(name) + "gespeichert.pbe";
    if (!WriteBeschreibung(b, neu.c_str())) Verletzt(name, "the read record cannot be saved");
    const size_t fragen = ja.Anzahl();
    TBeschreibung zurueck;
    if (ReadBeschreibung(zurueck, neu.c_str()) != 0 || Bild(zurueck) != Bild(b) || ja.Anzahl() != fragen)
        Verletzt(name, "the saved record does not read back unchanged");
    return Befund::Ganz;
}

// A cut inside the header is refused; behind it the file gives what it holds.
Befund Schnitt(const TMuster& m, size_t laenge) { return laenge < m.Kopf ? Befund::Fehler : Befund::Ganz; }

} // namespace


// The recent projects' values as the registry store hands them over. The input is up to six
// values, each a type byte, a 16-bit length (low byte first) and that many data bytes; they
// are stored as "File0" onwards of a key of the fuzzer's own store and read back.
namespace zuletzt {

constexpr const char* Schluessel = "Software\\QVR\\Bauphysik\\MRU";

void Speicher()
{
    static const std::string ordner = Ordner("launcherzuletzt_config", true);
    ::setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
}

std::string Wert(unsigned char typ, const std::string& daten)
{
    const size_t n = daten.size();
    return std::string(1, static_cast<char>(typ)) + static_cast<char>(n & 0xff) + static_cast<char>(n >> 8) + daten;
}

std::vector<TMuster> Muster()
{
    std::string d;
    for (const char* p : {"/home/anna/Projekte/Haus.pbe", "/home/anna/Projekte/Schule.pbe", ""})
        d += Wert(REG_SZ, std::string(p) + std::string(260 - std::strlen(p), '\0'));
    return {{d, {}, 0}, {Wert(REG_SZ, "kurz") + Wert(REG_BINARY, std::string(260, 0x41)), {}, 0}};
}

Befund Lesen(std::string_view d)
{
    const char* name = "launcherzuletzt";
    Speicher();
    HKEY k = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, Schluessel, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr) !=
        ERROR_SUCCESS)
        Verletzt(name, "cannot make the key");
    for (int i = 0; i < ZuletztPlaetze; ++i) RegDeleteValue(k, ("File" + std::to_string(i)).c_str());
    size_t pos = 0;
    int werte = 0;
    for (; werte < ZuletztPlaetze && pos + 3 <= d.size(); ++werte) {
        const auto typ = static_cast<unsigned char>(d[pos]);
        const size_t n = static_cast<unsigned char>(d[pos + 1]) | static_cast<size_t>(static_cast<unsigned char>(d[pos + 2])) << 8;
        pos += 3;
        const std::string daten(d.substr(pos, std::min(n, d.size() - pos)));
        pos += daten.size();
        const std::string wert = "File" + std::to_string(werte);
        RegSetValueEx(k, wert.c_str(), 0, typ, reinterpret_cast<const BYTE*>(daten.data()), static_cast<DWORD>(daten.size()));
    }
    RegCloseKey(k);
    std::array<std::string, ZuletztPlaetze> plaetze;
    const int gelesen = ZuletztGenutzteLesen(Schluessel, plaetze);
    const std::vector<std::string> liste = ZuletztGenutzteListe(Schluessel);
    if (gelesen < 0 || gelesen > werte) Verletzt(name, "more places read than stored");
    if (liste.size() > static_cast<size_t>(werte)) Verletzt(name, "more entries listed than stored");
    for (const std::string& p : liste)
        if (p.empty() || p.size() > ZuletztPfadZeichen || p.find('\0') != std::string::npos)
            Verletzt(name, "a listed path is empty, too long or holds a zero byte");
    for (int i = 0; i < ZuletztPlaetze; ++i) {
        const std::string& p = plaetze[i];
        if (p.size() > ZuletztPfadZeichen || p.find('\0') != std::string::npos) Verletzt(name, "a place is too long");
        if (i >= gelesen && !p.empty()) Verletzt(name, "a place behind the first unreadable one is filled");
    }
    return gelesen == werte ? Befund::Ganz : Befund::Fehler;
}

} // namespace zuletzt

// The address book: a whole read has every text ended within its field, writes back and
// reads back the same images; a refused file leaves the list as it was.
namespace adressen {

std::string Bilder(const TAdressverwaltung& l)
{
    std::string s;
    for (const auto& a : l.Eintraege) {
        const auto b = TAdresse::ImageLayout().Bild(*a);
        s.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return s;
}

std::vector<TMuster> Muster()
{
    const std::string pfad = Ordner("launcheradressen") + AdressdateiName;
    TAdressverwaltung l;
    for (const char* name : {"Bauherr M\xfcller", "Architekturb\xfcro", "Ingenieurin"}) {
        auto a = std::make_unique<TAdresse>();
        a->Setzen(0, name);
        a->Setzen(1, name);
        a->Setzen(5, "80331");
        a->Reserviert[2][7] = 0xAB;
        l.Add(std::move(a));
    }
    if (!WriteAdressen(l, pfad)) Verletzt("launcheradressen", "cannot write the sample");
    const std::string d = DateiLesen(pfad);
    if (!WriteAdressen(TAdressverwaltung(), pfad)) Verletzt("launcheradressen", "cannot write the sample");
    return {{d, {}, 512}, {DateiLesen(pfad), {}, 512}};
}

Befund Lesen(std::string_view d)
{
    const char* name = "launcheradressen";
    // Emptied each time: a refused book leaves its ".defekt" copy.
    const std::string pfad = Ordner(name, true) + AdressdateiName;
    DateiSchreiben(pfad, d);
    TAdressverwaltung l;
    l.Add(std::make_unique<TAdresse>());
    l.Eintraege[0]->Setzen(0, "vorher");
    const std::string vorher = Bilder(l);
    const int code = ReadAdressen(l, pfad);
    if (code != 0 && code != 1) Verletzt(name, "result " + std::to_string(code));
    if (code != 0) {
        if (Bilder(l) != vorher) Verletzt(name, "a refused file changed the list");
        // A save over the refused book keeps its bytes as "<name>.defekt" first.
        if (!WriteAdressen(TAdressverwaltung(), pfad)) Verletzt(name, "an empty book cannot be saved");
        if (!FileExists(pfad + ".defekt") || !DateiGleich(pfad + ".defekt", d))
            Verletzt(name, "a refused book was saved over without a copy");
        return Befund::Fehler;
    }
    // A count that does not describe the file exactly is a damaged book.
    if (d.size() != 514 + 1050 * (l.Eintraege.size() - 1)) Verletzt(name, "a book whose count is wrong was read");
    for (const auto& a : l.Eintraege)
        for (const auto& feld : a->Feld)
            if (::strnlen(feld, TAdresse::Breite) >= static_cast<size_t>(TAdresse::Breite))
                Verletzt(name, "a text runs past its field");
    l.Eintraege.erase(l.Eintraege.begin());
    const std::string neu = Ordner(name) + "gespeichert.dat";
    if (!WriteAdressen(l, neu)) Verletzt(name, "the read list cannot be saved");
    TAdressverwaltung zurueck;
    if (ReadAdressen(zurueck, neu) != 0 || Bilder(zurueck) != Bilder(l))
        Verletzt(name, "the saved list does not read back unchanged");
    return Befund::Ganz;
}

// A cut inside the header or the count is refused, as is one inside the records the count
// promises; the sample with three records is whole only at its full length.
Befund Schnitt(const TMuster& m, size_t laenge) { return laenge == m.Daten.size() ? Befund::Ganz : Befund::Fehler; }

} // namespace adressen

// An old program's project offered to the launcher: the description reader tells it by its
// header (8), and the conversion's copy then holds the same bytes while the old file stays.
namespace wsvo {

std::string Projektkopf()
{
    TDateiKopf k;
    InitDateiKopf(k);
    k.Dateityp = 0;
    image::SetField(k.Versionstext, "2.00");
    const auto b = TDateiKopf::ImageLayout().Bild(k);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

std::vector<TMuster> Muster()
{
    return {{Projektkopf() + std::string(300, '\x11'), {}, 512}, {Projektkopf(), {}, 512}};
}

Befund Lesen(std::string_view d)
{
    const char* name = "launcherwsvo";
    const std::string pro = Ordner(name) + "alt.pro", pbt = Ordner(name) + "neu.pbt";
    DateiSchreiben(pro, d);
    DateiSchreiben(pbt, "vorher");
    TScriptedMessageBoxes ja;
    TBeschreibung b;
    const int code = ReadBeschreibung(b, pro.c_str());
    if (code != 8) {
        if (code != 0 && code != 1) Verletzt(name, "result " + std::to_string(code));
        return Befund::Fehler;
    }
    if (!WsvoKopieren(pro, pbt)) Verletzt(name, "the project cannot be copied");
    if (!DateiGleich(pbt, d) || !DateiGleich(pro, d)) Verletzt(name, "the copy or the old file differs");
    return Befund::Ganz;
}

// A project header needs the whole header; behind it any length is a project.
Befund Schnitt(const TMuster& m, size_t laenge) { return laenge < m.Kopf ? Befund::Fehler : Befund::Ganz; }

} // namespace wsvo

void FrontdeskLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"launcherbeschreibung", Muster, Lesen, Schnitt, Befund::Fehler});
    leser.push_back({"launcherzuletzt", zuletzt::Muster, zuletzt::Lesen, SchnittBeliebig, Befund::Beliebig});
    leser.push_back({"launcheradressen", adressen::Muster, adressen::Lesen, adressen::Schnitt, Befund::Fehler});
    leser.push_back({"launcherwsvo", wsvo::Muster, wsvo::Lesen, wsvo::Schnitt, Befund::Fehler});
}

} // namespace fuzz
