// The element records of the outside CAD and photo-measurement programs, split into lines
// and fields as their files hold them and handed to the variant's import operations: a
// refused record leaves the variant as it was, and whatever was imported saves, reads back
// and saves again to the same bytes.

#include "LeserHilfen.h"

#include "model/TGesamtProjekt.h"
#include "support/Projektbau.h"
#include "win/FileHelpers.h"
#include "win/ScriptedMessageBoxes.h"

#include "shell/FlaechenImport.h"

#include <string>
#include <vector>

namespace fuzz {

namespace {

// The file's lines, each without its line end, and whether it is short (fewer than 3
// bytes with its line end).
struct TZeile {
    std::string text;
    bool kurz;
};

std::vector<TZeile> Zeilen(std::string_view d)
{
    std::vector<TZeile> zeilen;
    size_t a = 0;
    while (a < d.size()) {
        size_t e = d.find('\n', a);
        const size_t ende = e == std::string_view::npos ? d.size() : e + 1;
        std::string text;
        for (size_t i = a; i < ende; ++i)
            if (d[i] != '\r' && d[i] != '\n') text.push_back(d[i]);
        zeilen.push_back({text, ende - a < 3});
        a = ende;
    }
    return zeilen;
}

// At most n fields separated by tabs; the text behind further tabs goes to the last field.
std::vector<std::string> Felder(const std::string& zeile, size_t n)
{
    std::vector<std::string> f(1);
    for (char c : zeile) {
        if (c == '\t') {
            if (f.size() < n) f.emplace_back();
        } else f.back().push_back(c);
    }
    return f;
}

struct TAnzahlen {
    unsigned typen, bauteile, fenstertypen, fenster, volumen;
    bool operator==(const TAnzahlen&) const = default;
};

TAnzahlen Zaehlen(const TProjekt& v)
{
    return {v.RBauteile.GetItemsInContainer(), v.PBauteile.GetItemsInContainer(),
            v.RFensterListe.GetItemsInContainer(), v.PFensterListe.GetItemsInContainer(),
            v.Gebaeudevolumen.GetItemsInContainer()};
}

// One record handed to its operation: a refusal changes nothing, a success adds elements.
template <class F> bool Uebergeben(const char* name, TProjekt& v, F importieren)
{
    const TAnzahlen vorher = Zaehlen(v);
    const bool gemacht = importieren();
    const TAnzahlen nachher = Zaehlen(v);
    if (!gemacht && !(nachher == vorher)) Verletzt(name, "a refused record changed the variant");
    if (gemacht && nachher == vorher) Verletzt(name, "an imported record added nothing");
    return gemacht;
}

// The variant with what was imported, saved, read back and saved again.
void Speichern(const char* name, TProjekt* v)
{
    const std::string ordner = Ordner(name, true);
    const std::string pfad = ordner + "import.pbt", ini = ordner + "import.ini";
    const TAnzahlen anzahlen = Zaehlen(*v);
    {
        TGesamtProjekt p(ordner);
        p.Varianten.Add(v);
        p.AktVariante = v;
        if (!p.SpeichernAls(pfad)) Verletzt(name, "an imported project could not be saved");
    }
    // What the save wrote, in room kept from input to input.
    static TProjektdateien erste, zweite;
    erste.Lesen(pfad, ini);
    // A read recalculates: its save is the fixed point.
    {
        TGesamtProjekt p;
        if (p.Oeffnen(pfad) != 0 || p.Beschaedigt() || !p.AktVariante)
            Verletzt(name, "an imported project does not read back");
        if (!(Zaehlen(*p.AktVariante) == anzahlen)) Verletzt(name, "imported elements were lost on saving");
        if (!p.Speichern()) Verletzt(name, "a read project could not be saved");
    }
    // A read and save that gave back the files it read would give them again: the second
    // round is needed only where the first changed them.
    if (erste.Gleich(pfad, ini)) return;
    zweite.Lesen(pfad, ini);
    TGesamtProjekt wieder;
    if (wieder.Oeffnen(pfad) != 0 || !wieder.Speichern() || !zweite.Gleich(pfad, ini))
        Verletzt(name, "a second save changes the file");
}

TProjekt* ImportVariante()
{
    auto* v = new TProjekt();
    image::SetField(v->Name, "Import");
    v->Nummer = 0;
    projektbau::Fassade(*v, "H\xfc" "llfl\xe4" "che", FassadeAussenluft, 0, 90, true);
    return v;
}

// ---- CAD file: header, an ignored line, element lines up to a short line, then volume
// lines, the line after each short line ignored.

std::vector<TMuster> CadMuster()
{
    TMuster m;
    m.Daten = "isb2ENEV Version 1.0\r\nElemente\r\n"
              "Wand EG\tWand_Aussen\tMauerwerk 36,5 cm\t90\tKeine\t42.5\r\n"
              "Fenster S\tFenster_Aussen\tHolz\t90\tS\xfc" "d\t2.4\r\n"
              "Dach\tDach\t\t35\t\t80\r\n"
              "Boden\tGrund\tEstrich\t0\t\t60.25\r\n"
              "\r\n"
              "Volumen\r\n"
              "Erdgeschoss\t10 x 8\t2.5\t200\t\t\r\n"
              "Dachgeschoss\t10 x 8\t2.2\t176.5\t\t\r\n";
    return {m};
}

Befund CadLesen(std::string_view d)
{
    const char* name = "cadimport";
    if (d.substr(0, 20) != "isb2ENEV Version 1.0") return Befund::Fehler;
    TScriptedMessageBoxes boxen;
    TProjekt* v = ImportVariante();
    TFassade* f = v->Fassaden.At(0);
    const std::vector<TZeile> zeilen = Zeilen(d);
    bool alle = true, volumen = false, ueberspringen = false;
    for (size_t i = 2; i < zeilen.size(); ++i) {
        const TZeile& z = zeilen[i];
        if (ueberspringen) {
            ueberspringen = false;
            continue;
        }
        if (z.kurz) {
            volumen = ueberspringen = true;
            continue;
        }
        if (!volumen) {
            const std::vector<std::string> felder = Felder(z.text, 6);
            alle = Uebergeben(name, *v, [&] { return v->CadGlaserBauteilNeu(f, felder); }) && alle;
        } else {
            std::vector<std::string> felder = Felder(z.text, 6);
            if (felder.size() > 4) felder.resize(4);
            alle = Uebergeben(name, *v, [&] { return v->CadGlaserVolumenNeu(felder); }) && alle;
        }
    }
    Speichern(name, v);
    return alle ? Befund::Ganz : Befund::Fehler;
}

// ---- photo-measurement file: header, element lines of 19 fields up to the first short line.

std::vector<TMuster> FotoMuster()
{
    const auto zeile = [](const char* code, const char* bezeichnung, const char* ausrichtung, const char* neigung,
                          const char* einzeln, const char* anzahl, const char* gesamt, const char* schatten) {
        return std::string("1\t2\t3\t4\t") + code + "\t" + bezeichnung + "\t" + ausrichtung + "\t" + neigung + "\t" +
               schatten + "\t10\t11\t" + einzeln + "\t" + anzahl + "\t" + gesamt + "\t15\t16\tm\xb2\t18\t19\r\n";
    };
    TMuster m;
    m.Daten = "ProjektID\tKopf\r\n" + zeile("WA", "Wand Nord", "N", "90", "12,5", "2", "25", "") +
              zeile("FA", "", "S", "90", "1,44", "3", "4,32", "1") + zeile("DA", "Dach", "", "40", "60", "1", "60", "") +
              zeile("KE", "", "", "0", "80,5", "1", "80,5", "") + "\r\n";
    return {m};
}

Befund FotoLesen(std::string_view d)
{
    const char* name = "fotoimport";
    if (d.substr(0, 9) != "ProjektID") return Befund::Fehler;
    TScriptedMessageBoxes boxen;
    TProjekt* v = ImportVariante();
    TFassade* f = v->Fassaden.At(0);
    const std::vector<TZeile> zeilen = Zeilen(d);
    bool alle = true;
    for (size_t i = 1; i < zeilen.size() && !zeilen[i].kurz; ++i) {
        std::vector<std::string> felder = Felder(zeilen[i].text, 19);
        felder.resize(19);
        // Fields 5, 6, 7, 8, 11, 12, 13, 14, 17 and 9, numbered from 1.
        const std::vector<std::string> genommen = {felder[4],  felder[5],  felder[6],  felder[7],  felder[10],
                                                   felder[11], felder[12], felder[13], felder[16], felder[8]};
        const bool einheit = genommen[8] == "m\xb2";
        const bool gemacht = Uebergeben(name, *v, [&] { return v->dtcFotoaufmassBauteilNeu(f, genommen); });
        // A record of another unit is skipped without a message; every other refusal is reported.
        if (einheit && !gemacht) alle = false;
    }
    Speichern(name, v);
    return alle ? Befund::Ganz : Befund::Fehler;
}

// ---- whole files as the calculation program reads them: a file the reading takes hands
// the operations records they all take; a refused one names its fault and gives nothing.

Befund GanzLesen(const char* name, std::string_view d, bool cad)
{
    if (d.substr(0, cad ? 20 : 9) != (cad ? "isb2ENEV Version 1.0" : "ProjektID")) return Befund::Fehler;
    flaechenimport::TDatensaetze s;
    flaechenimport::TFehler fehler;
    if (!(cad ? flaechenimport::GlaserCadLesen(d, s, fehler) : flaechenimport::FotoaufmassLesen(d, s, fehler))) {
        if (fehler.Grund.empty() || !s.Elemente.empty() || !s.Volumen.empty())
            Verletzt(name, "a refused file gave records or no reason");
        return Befund::Fehler;
    }
    TScriptedMessageBoxes boxen;
    TProjekt* v = ImportVariante();
    TFassade* f = v->Fassaden.At(0);
    for (const auto& e : s.Elemente) {
        const bool genommen = cad ? v->CadGlaserBauteilNeu(f, e) : v->dtcFotoaufmassBauteilNeu(f, e);
        if (!genommen && (cad || e.at(8) == "m\xb2")) Verletzt(name, "a checked element was refused");
    }
    for (const auto& e : s.Volumen)
        if (!v->CadGlaserVolumenNeu(e)) Verletzt(name, "a checked volume was refused");
    Speichern(name, v);
    return Befund::Ganz;
}

Befund CadGanzLesen(std::string_view d) { return GanzLesen("cadlesen", d, true); }
Befund FotoGanzLesen(std::string_view d) { return GanzLesen("fotolesen", d, false); }

} // namespace

void ImportLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"cadimport", CadMuster, CadLesen, SchnittBeliebig, Befund::Fehler});
    leser.push_back({"fotoimport", FotoMuster, FotoLesen, SchnittBeliebig, Befund::Fehler});
    leser.push_back({"cadlesen", CadMuster, CadGanzLesen, SchnittBeliebig, Befund::Fehler});
    leser.push_back({"fotolesen", FotoMuster, FotoGanzLesen, SchnittBeliebig, Befund::Fehler});
}

} // namespace fuzz
