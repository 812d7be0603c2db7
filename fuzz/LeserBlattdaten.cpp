// The sheet edit files of the data sheets: the component, window and page-group files
// beside a project and "datei.pbf". Each read of the bytes by a fresh store: a failure is
// told once and leaves the file as it was; whatever was read saves, a damaged file first
// as "<file>.defekt"; the save reads back whole and saves again to the same bytes.

#include "Leser.h"
#include "LeserHilfen.h"

#include "blaetter/TDateiFixDaten.h"
#include "blaetter/TEBDatenblattDatenArray.h"
#include "blaetter/TFensterDatenblattDatenArray.h"
#include "blaetter/TFixDaten.h"
#include "win/FileHelpers.h"
#include "win/ScriptedMessageBoxes.h"

#include <cstdio>
#include <string>

namespace fuzz {

namespace {

const TEBDatenblattSchluessel EBSchluessel[] = {{1, 0}, {1, 1}, {4, 0}};
const int32_t FensterSchluessel[] = {2, 3};

bool Lesen(TEBDatenblattDatenArray& s) { return s.Lesen(EBSchluessel); }
bool Lesen(TFensterDatenblattDatenArray& s) { return s.Lesen(FensterSchluessel); }
bool Lesen(TFixDaten& s) { return s.Lesen(); }
bool Lesen(TDateiFixDaten& s) { return s.Lesen(); }

std::string Pfad(const char* name) { return Ordner(name, true) + "Haus.blatt0"; }

template <class S> Befund StoreLesen(const char* name, std::string_view d)
{
    const std::string pfad = Pfad(name);
    DateiSchreiben(pfad, d);
    TScriptedMessageBoxes boxen;
    S s(pfad);
    const bool ganz = Lesen(s);
    if (boxen.Anzahl() != (ganz ? 0u : 1u)) Verletzt(name, "a failed read must be told once, a whole one not at all");
    if (!DateiGleich(pfad, d)) Verletzt(name, "a read changed the file");
    if (!s.Schreiben()) Verletzt(name, "what was read does not save");
    if (!ganz && (!FileExists(pfad + ".defekt") || !DateiGleich(pfad + ".defekt", d)))
        Verletzt(name, "a damaged file was saved over without a copy");
    static std::string gespeichert; // room kept from input to input
    DateiLesen(pfad, gespeichert);
    S wieder(pfad);
    if (!Lesen(wieder)) Verletzt(name, "a saved file does not read back");
    if (!wieder.Schreiben() || !DateiGleich(pfad, gespeichert)) Verletzt(name, "a second read changes the file");
    if (boxen.Anzahl() != (ganz ? 0u : 1u)) Verletzt(name, "a save or a second read told the user something");
    return ganz ? Befund::Ganz : Befund::Fehler;
}

template <class S, class F> std::vector<TMuster> StoreMuster(const char* name, F fuellen, size_t schritt = 1)
{
    const std::string pfad = Pfad(name);
    S s(pfad);
    TScriptedMessageBoxes boxen;
    if (!Lesen(s)) Verletzt(name, "a missing file does not read");
    fuellen(s);
    if (!s.Schreiben()) Verletzt(name, "cannot write the sample");
    TMuster m;
    m.Daten = DateiLesen(pfad);
    m.Kopf = 512;
    m.Schritt = schritt;
    return {m};
}

std::vector<TMuster> EBMuster()
{
    return StoreMuster<TEBDatenblattDatenArray>("blatteb", [](TEBDatenblattDatenArray& s) {
        s.Holen(1, 1).Freitext[0].Text = "Au\xdf" "enwand Nord";
        s.Holen(4, 0).Freitext[3].Text = "Sanierung 2005";
        s.Holen(4, 0).Freitext[3].Texthoehe = 28;
    });
}

std::vector<TMuster> FensterMuster()
{
    return StoreMuster<TFensterDatenblattDatenArray>("blattfb", [](TFensterDatenblattDatenArray& s) {
        s.Holen(3).Freitext[1].Text = "Holzfenster";
    });
}

// The page-group file: the two sequence blocks at its end are not read, so a cut in them
// is a whole file.
std::vector<TMuster> FixMuster()
{
    auto m = StoreMuster<TFixDaten>(
        "blattpb",
        [](TFixDaten& s) {
            s.Projekt.Freitext[1].Text = "Bauherr";
            s.Energie.Spalten[2].Breite[3] = 12.5;
            s.Temperatur.Startseite = 7;
            s.StartseiteGesamt = 2;
        },
        5);
    for (size_t l = m[0].Daten.size() - 128; l < m[0].Daten.size(); ++l) m[0].Grenzen.push_back(l);
    return m;
}

std::vector<TMuster> DateiFixMuster()
{
    return StoreMuster<TDateiFixDaten>("blattpbf", [](TDateiFixDaten& s) {
        s.Bauteil.Spalten[1].Breite[14] = 9;
        s.Fenster.Startseite = 3;
    });
}

Befund EBLesen(std::string_view d) { return StoreLesen<TEBDatenblattDatenArray>("blatteb", d); }
Befund FensterLesen(std::string_view d) { return StoreLesen<TFensterDatenblattDatenArray>("blattfb", d); }
Befund FixLesen(std::string_view d) { return StoreLesen<TFixDaten>("blattpb", d); }
Befund DateiFixLesen(std::string_view d) { return StoreLesen<TDateiFixDaten>("blattpbf", d); }

} // namespace

void BlattdatenLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"blatteb", EBMuster, EBLesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"blattfb", FensterMuster, FensterLesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"blattpb", FixMuster, FixLesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"blattpbf", DateiFixMuster, DateiFixLesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
