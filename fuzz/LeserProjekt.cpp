// Readers of the project file and of the material, window, glazing, frame and component libraries.

#include "LeserHilfen.h"

#include "model/TBaustoffDatei.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TAnlageneingaben.h"
#include "model/TAusweisdaten.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"
#include "support/Projektbau.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"
#include "win/ScriptedMessageBoxes.h"

#include <cmath>
#include <memory>
#include <string>

namespace fuzz {

namespace {

// ---- project file -------------------------------------------------------------------------

// A small house in two variants: a wall with a window and a door, a roof and a volume.
void Variante(TGesamtProjekt& p, const char* name)
{
    using namespace projektbau;
    auto* v = new TProjekt();
    image::SetField(v->Name, name);
    v->Nummer = static_cast<int16_t>(p.Varianten.GetItemsInContainer());
    TFassade& sued = Fassade(*v, "S\xfc" "d", FassadeAussenluft, 180, 90, true);
    TFassade& dach = Fassade(*v, "Dach", FassadeAussenluft, 0, 0, false);
    TBaustoff putz;
    image::SetField(putz.Name, "Kalkputz");
    putz.Lambda = 0.7;
    putz.Rohdichte = 1400;
    putz.MuMin = putz.MuMax = 10;
    TBaustoff wolle;
    image::SetField(wolle.Name, "Mineralwolle");
    wolle.Lambda = 0.035;
    wolle.Rohdichte = 30;
    wolle.MuMin = wolle.MuMax = 1;
    TRBauteil& wand = Bauteil(*v, "Au\xdf" "enwand", BauteilartAussenwand, 0, 0.13,
                              {Bereich(100, {Schicht(putz, 15), Schicht(wolle, 160)})});
    TRBauteil& decke = Bauteil(*v, "Dach", BauteilartSteildach, 0, 0.10, {Bereich(100, {Schicht(wolle, 240)})});
    TPBauteil& w = Platzieren(*v, wand, sued, "Wand S\xfc" "d", 40);
    Platzieren(*v, decke, dach, "Dach", 60);
    TRFenster& typ = Fenstertyp(*v, "Fenster 1.3", 1.3);
    Fenster(*v, typ, w, sued, "F1", 1.2, 1.4, 2);
    Volumen(*v, "Haus", 300);
    p.Varianten.Add(v);
    p.AktVariante = v;
}

std::vector<TMuster> ProjektMuster()
{
    const std::string ordner = Ordner("projekt", true);
    const std::string pfad = ordner + "haus.pbt";
    {
        TGesamtProjekt p(ordner);
        Variante(p, "Bestand");
        Variante(p, "Saniert");
        if (!p.SpeichernAls(pfad)) Verletzt("projekt", "cannot write the sample");
    }
    // Reading recalculates: the sample is what a save of the read project writes.
    TGesamtProjekt gelesen;
    if (gelesen.Oeffnen(pfad) != 0 || !gelesen.Speichern()) Verletzt("projekt", "the sample does not read back");
    TMuster m;
    m.Daten = DateiLesen(pfad);
    // Header, variant count and the project's image: a file cut inside them is refused,
    // one cut inside the variants is read as far as it goes.
    m.Kopf = 512 + 2 + image::LayoutVon<TGesamtProjekt>::Groesse;
    m.Schritt = 61; // each cut past them reads and saves whole variants
    return {m};
}

// Reads the bytes as a project file where they lie. A refused file stays as it is; a
// file read whole or cut off saves, keeps a cut-off original as ".defekt", reads back
// with as many variants, and a second save writes the same bytes.
Befund ProjektLesen(std::string_view d)
{
    const char* name = "projekt";
    const std::string ordner = Ordner("projekt_lesen", true);
    const std::string pfad = ordner + "haus.pbt";
    DateiSchreiben(pfad, d);
    TScriptedMessageBoxes boxen;
    unsigned anzahl;
    bool kurz;
    static std::string gespeichert; // room kept from input to input
    {
        TGesamtProjekt p;
        const int ergebnis = p.Oeffnen(pfad);
        if (ergebnis != 0) {
            if (!DateiGleich(pfad, d)) Verletzt(name, "a refused file was changed");
            return Befund::Fehler;
        }
        anzahl = p.Varianten.GetItemsInContainer();
        kurz = p.Beschaedigt();
        if (!p.Speichern()) Verletzt(name, "a project read could not be saved");
        if (kurz && (!FileExists(pfad + ".defekt") || !DateiGleich(pfad + ".defekt", d)))
            Verletzt(name, "a cut-off file was saved over without its copy");
        DateiLesen(pfad, gespeichert);
    }
    // A save that gave back the bytes read, without a settings file beside them, leaves
    // what the first read found: the second round would read and save the same again.
    if (!kurz && gespeichert == d && !FileExists(ordner + "haus.ini")) return Befund::Ganz;
    TGesamtProjekt wieder;
    if (wieder.Oeffnen(pfad) != 0 || wieder.Beschaedigt()) Verletzt(name, "a saved project does not read back");
    if (wieder.Varianten.GetItemsInContainer() != anzahl) Verletzt(name, "variants read were lost on saving");
    if (!wieder.Speichern() || !DateiGleich(pfad, gespeichert)) Verletzt(name, "a second save changes the file");
    return kurz ? Befund::Kurz : Befund::Ganz;
}

// ---- window, glazing, frame and component libraries -----------------------------------------

template <class D> int Speichern(D& bib)
{
    if constexpr (requires { bib.Speichern(0, true); }) return bib.Speichern(DatenbankAnwender, true);
    else return bib.Speichern(DatenbankAnwender);
}

template <class D, class R> int Einfuegen(D& bib, R* r)
{
    if constexpr (requires { bib.Einfuegen(r, true); }) return bib.Einfuegen(r, true);
    else return bib.Einfuegen(r);
}

template <class D> std::string Bibliotheksdatei(const char* name, const std::string& prog, const std::string& daten)
{
    D bib(prog.c_str(), daten.c_str());
    if (!bib.HatQuelle(DatenbankAnwender)) Verletzt(name, "the library has no user file");
    return bib.Dateinamen[DatenbankAnwender];
}

// A user library of three records, each a default record of its own group and name.
template <class D, class R> std::vector<TMuster> BibliothekMuster(const char* name)
{
    const std::string prog = Ordner((std::string(name) + "_prog").c_str(), true);
    const std::string daten = Ordner((std::string(name) + "_daten").c_str(), true);
    const std::string pfad = Bibliotheksdatei<D>(name, prog, daten);
    TMuster m;
    m.Kopf = 512;
    {
        D bib(prog.c_str(), daten.c_str());
        if (bib.Oeffnen(DatenbankAnwender) != DateiGelesen) Verletzt(name, "cannot start the sample library");
        m.Grenzen.push_back(512 + 4);
        for (int i = 0; i < 3; ++i) {
            auto* r = new R();
            r->Schluessel.Datenbank = DatenbankAnwender;
            r->Schluessel.Gruppe = static_cast<int16_t>(1 + i % 2);
            r->Schluessel.Nummer = static_cast<int16_t>(i);
            image::SetField(r->Name, ("Satz " + std::to_string(i)).c_str());
            if (Einfuegen(bib, r) != DateiGeschrieben) Verletzt(name, "cannot write the sample library");
            m.Grenzen.push_back(DateiLesen(pfad).size());
        }
    }
    m.Daten = DateiLesen(pfad);
    m.Grenzen.pop_back(); // the whole file
    return {m};
}

// The bytes as the user library; whatever it read must come back from its save.
template <class D> Befund BibliothekLesen(const char* name, std::string_view d)
{
    // Emptied each time: a damaged file leaves its ".defekt" copy.
    const std::string prog = Ordner((std::string(name) + "_prog").c_str(), true);
    const std::string daten = Ordner((std::string(name) + "_daten").c_str(), true);
    const std::string pfad = Bibliotheksdatei<D>(name, prog, daten);
    DateiSchreiben(pfad, d);
    TScriptedMessageBoxes boxen;
    int ergebnis;
    size_t anzahl;
    bool beschaedigt;
    static std::string gespeichert; // room kept from input to input
    {
        D bib(prog.c_str(), daten.c_str());
        ergebnis = bib.Oeffnen(DatenbankAnwender);
        anzahl = bib.Liste.GetItemsInContainer();
        beschaedigt = bib.Beschaedigt[DatenbankAnwender];
        if (ergebnis == 0 && anzahl && !bib.Index.GetItemsInContainer()) Verletzt(name, "records without index entries");
        if (ergebnis >= 2) return Befund::Fehler; // an older version: the upgrade's task
        if (Speichern(bib) != DateiGeschrieben)
            Verletzt(name, "the library could not be saved" +
                               (boxen.Anzahl() ? ": " + boxen.Boxen().back().text : std::string(" (no reason given)")));
        if (beschaedigt && !FileExists(pfad + ".defekt")) Verletzt(name, "a damaged file was saved over without a copy");
        DateiLesen(pfad, gespeichert);
    }
    D wieder(prog.c_str(), daten.c_str());
    if (wieder.Oeffnen(DatenbankAnwender) != 0 || wieder.Beschaedigt[DatenbankAnwender])
        Verletzt(name, "a saved library does not read back");
    if (wieder.Liste.GetItemsInContainer() != anzahl)
        Verletzt(name, "records read were lost on saving (" + std::to_string(anzahl) + " read, " +
                           std::to_string(wieder.Liste.GetItemsInContainer()) + " saved)");
    const size_t boxenVorher = boxen.Anzahl();
    if (Speichern(wieder) != DateiGeschrieben)
        Verletzt(name, "the saved library could not be saved again" +
                           (boxen.Anzahl() > boxenVorher ? ": " + boxen.Boxen().back().text : std::string(" (no reason given)")));
    if (!DateiGleich(pfad, gespeichert)) Verletzt(name, "a second save changes the file");
    return ergebnis == 0 && !beschaedigt ? Befund::Ganz : Befund::Fehler;
}

} // namespace

// One line per library: its samples and its reader.
#define FUZZ_BIBLIOTHEK(name, D, R)                                                               \
    std::vector<TMuster> name##Muster() { return BibliothekMuster<D, R>(#name); }                \
    Befund name##Lesen(std::string_view d) { return BibliothekLesen<D>(#name, d); }
namespace {
FUZZ_BIBLIOTHEK(fensterdatei, TFensterDatei, TRFenster)
FUZZ_BIBLIOTHEK(verglasungdatei, TVerglasungDatei, TVerglasung)
FUZZ_BIBLIOTHEK(rahmendatei, TRahmenDatei, TRahmen)
FUZZ_BIBLIOTHEK(bauteildatei, TBauteilDatei, TRBauteil)
} // namespace
#undef FUZZ_BIBLIOTHEK

Befund BaustoffdateiLesen(std::string_view d) { return BibliothekLesen<TBaustoffDatei>("baustoffdatei", d); }

namespace {

// ---- certificate data of the project's settings file -----------------------------------

std::vector<TMuster> AusweisdatenMuster()
{
    TGesamtProjekt p(Ordner("ausweisdaten", true));
    for (int i = 0; i < 2; ++i) {
        auto* v = new TProjekt();
        v->Nummer = static_cast<int16_t>(i);
        p.Varianten.Add(v);
    }
    TAusweisEingaben& e = p.Varianten[0u]->AusweisEingaben;
    image::SetField(e.BeheizungText, " Gas-Brennwert 100% ü" "ber Heizkörper");
    e.ErneuerbareAnteil = 12.5, e.WohnflaecheAngegeben = 1, e.Wohnflaeche = 145.25, e.Lueftungsart = 2;
    image::SetField(p.Varianten[1u]->AusweisEingaben.LueftungsartText, "Schacht");
    return {{ausweisdaten::Abschnitt(p), {}, 0}};
}

// The lines as the section of two variants: every text taken ends within its field, and
// what was taken writes lines that read back to the same lines.
Befund AusweisdatenLesen(std::string_view d)
{
    // Two projects for the run (a variant is costly to make); each input starts from the
    // certificate data of new variants, the only part of them the lines reach.
    const auto projekt = [] {
        auto p = std::make_unique<TGesamtProjekt>(Ordner("ausweisdaten"));
        for (int i = 0; i < 2; ++i) {
            auto* v = new TProjekt();
            v->Nummer = static_cast<int16_t>(i);
            p->Varianten.Add(v);
        }
        return p;
    };
    static const auto erstes = projekt(), zweites = projekt();
    const auto neu = [](TGesamtProjekt& g) -> TGesamtProjekt& {
        for (TProjekt* v : g.Varianten) v->AusweisEingaben = TAusweisEingaben();
        return g;
    };
    TGesamtProjekt* p = &neu(*erstes);
    ausweisdaten::AusZeilenLesen(*p, std::string(d));
    for (const TProjekt* v : p->Varianten) {
        const TAusweisEingaben& e = v->AusweisEingaben;
        for (const char* t : {e.BeheizungText + sizeof e.BeheizungText - 1, e.WarmwasserText + sizeof e.WarmwasserText - 1,
                              e.ErneuerbareText + sizeof e.ErneuerbareText - 1,
                              e.LueftungsartText + sizeof e.LueftungsartText - 1})
            if (*t != '\0') Verletzt("ausweisdaten", "a text fills its field without its terminator");
        if (!std::isfinite(e.Wohnflaeche) || !std::isfinite(e.ErneuerbareAnteil))
            Verletzt("ausweisdaten", "a number taken is not finite");
    }
    const std::string zeilen = ausweisdaten::Abschnitt(*p);
    TGesamtProjekt* q = &neu(*zweites);
    ausweisdaten::AusZeilenLesen(*q, zeilen);
    if (ausweisdaten::Abschnitt(*q) != zeilen) Verletzt("ausweisdaten", "the lines written do not read back");
    return Befund::Ganz;
}

// ---- plant inputs of the project's settings file -----------------------------------------

// Two variants with their areas, for the section's lines.
std::unique_ptr<TGesamtProjekt> AnlagenProjekt()
{
    auto p = std::make_unique<TGesamtProjekt>(Ordner("anlageneingaben"));
    for (int i = 0; i < 2; ++i) {
        auto* v = new TProjekt();
        v->Nummer = static_cast<int16_t>(i);
        p->Varianten.Add(v);
    }
    return p;
}

std::vector<TMuster> AnlageneingabenMuster()
{
    auto p = AnlagenProjekt();
    TProjekt& v = *p->Varianten[0u];
    v.BereicheHA[0]->LeitungHA[1].Laenge = 17.25;
    v.BereicheHA[0]->AnteilErzeuger[0] = 0.75;
    v.BereicheTWW[0]->KollektorArt = 1;
    v.TraegerVorgabe = 1, v.eta_Vorgabe = 96.5, v.q_HE_Vorgabe = 1.5;
    v.SK_Code1 = 3, v.SK_Code2 = 1, v.SK_Heizoel = 1;
    const std::string text = "[" + std::string(anlageneingaben::Sektion) + "]\n" + anlageneingaben::Abschnitt(*p);
    return {{text, {}, 0}};
}

// The bytes as the settings file beside a project of two variants: every value taken lies in
// its range (a carrier of the table, an efficiency of 0 to 1000 %, a system combination of
// its lists, finite shares), and the
// lines the inputs write read back to the same lines.
Befund AnlageneingabenLesen(std::string_view d)
{
    static const auto erstes = AnlagenProjekt(), zweites = AnlagenProjekt();
    const auto neu = [](TGesamtProjekt& g) -> TGesamtProjekt& {
        for (TProjekt* v : g.Varianten) {
            const auto frisch = [](auto& b, auto vorgabe) {
                vorgabe.Nummer = b.Nummer;
                b = vorgabe;
            };
            frisch(*v->BereicheHA[0], TBereichHA());
            frisch(*v->BereicheTWW[0], TBereichTWW());
            frisch(*v->BereicheLA[0], TBereichLA());
            v->TraegerVorgabe = 0, v->eta_Vorgabe = 0, v->q_HE_Vorgabe = 0;
            v->SK_Code1 = v->SK_Code2 = 0, v->SK_Heizoel = 0;
        }
        return g;
    };
    TGesamtProjekt& p = neu(*erstes);
    const TProfilPuffer ini(Ordner("anlageneingaben") + "fuzz.ini", std::string(d));
    anlageneingaben::Lesen(p, ini);
    for (const TProjekt* v : p.Varianten) {
        if (v->TraegerVorgabe < 0 || v->TraegerVorgabe > 22) Verletzt("anlageneingaben", "a carrier outside the table was taken");
        if (!(v->eta_Vorgabe >= 0 && v->eta_Vorgabe <= 1000)) Verletzt("anlageneingaben", "an efficiency outside its range was taken");
        if (v->SK_Code1 < 0 || v->SK_Code1 > 3 || v->SK_Code2 < 0 || v->SK_Code2 > 1 || v->SK_Heizoel > 1)
            Verletzt("anlageneingaben", "a system combination outside its lists was taken");
        for (double a : v->BereicheHA[0]->AnteilErzeuger)
            if (!std::isfinite(a)) Verletzt("anlageneingaben", "a share taken is not finite");
    }
    const std::string zeilen = anlageneingaben::Abschnitt(p);
    TGesamtProjekt& q = neu(*zweites);
    const TProfilPuffer wieder(Ordner("anlageneingaben") + "wieder.ini", "[" + std::string(anlageneingaben::Sektion) + "]\n" + zeilen);
    anlageneingaben::Lesen(q, wieder);
    if (anlageneingaben::Abschnitt(q) != zeilen) Verletzt("anlageneingaben", "the lines written do not read back");
    return Befund::Ganz;
}

} // namespace

void ProjektLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"anlageneingaben", AnlageneingabenMuster, AnlageneingabenLesen, SchnittBeliebig, Befund::Beliebig});
    leser.push_back({"ausweisdaten", AusweisdatenMuster, AusweisdatenLesen, SchnittBeliebig, Befund::Beliebig});
    leser.push_back({"projekt", ProjektMuster, ProjektLesen, SchnittKurz, Befund::Fehler});
    leser.push_back({"fensterdatei", fensterdateiMuster, fensterdateiLesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"verglasungdatei", verglasungdateiMuster, verglasungdateiLesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"rahmendatei", rahmendateiMuster, rahmendateiLesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bauteildatei", bauteildateiMuster, bauteildateiLesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
