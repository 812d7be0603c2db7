// projektgen: builds the sample project that ships with the programs, a detached house,
// from the materials of the standard material library and the frames of the frame
// library, through the project's own writer, and reads it back to prove it.
//
//   projektgen <program folder>
//
// Writes "<program folder>/Beispielhaus.pbt". The house: two full storeys of 10 m x 8 m
// (external dimensions) with a gross storey height of 2.75 m on a slab on the ground,
// a top-floor ceiling under an unheated roof space, external walls of sand-lime brick with
// an external thermal insulation composite system, windows on all four sides, a timber
// entrance door, a gas condensing boiler with central hot water and storage, rated in the
// detailed plant procedure of DIN V 4701-10 chapter 5. The window share stays
// far below 30 %, so the simplified heating-period procedure applies. A material or frame
// missing from the libraries stops the build rather than ship a different house.

#include "balance/TEnergiebilanz.h"

#include "model/TBaustoffDatei.h"
#include "model/TBereichHA.h"
#include "model/TBereichTWW.h"
#include "model/TBeschreibung.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TRahmenDatei.h"
#include "normtables/Primaerenergiefaktor.h"
#include "support/Projektbau.h"
#include "win/MessageBox.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace pb = projektbau;

namespace {

struct Fehler {
    std::string text;
};

constexpr int16_t kErdgas = 1;            // carrier code of natural gas
constexpr int16_t kBrennwertkessel5545 = 5; // heating generator "Brennwertkessel 55/45°C"
constexpr int16_t kBrennwertHeizkessel = 3; // hot-water generator "Brennwert-Heizkessel"
constexpr int16_t kDetailliertesVerfahren = 2; // plant procedure: detailed procedure of DIN V 4701-10
constexpr int16_t kBrennwertkessel5545D = 5; // detailed heating generator "Brennwertkessel 55/45°C"
constexpr int16_t kBrennwertHeizkesselD = 3; // detailed hot-water generator "Brennwert-Heizkessel"

// A library record by its name, as the library holds it (Windows-1252).
template <class Bibliothek> auto& Satz(Bibliothek& bibliothek, const char* name, const char* was)
{
    for (auto* r : bibliothek.Liste)
        if (std::strcmp(r->Name, name) == 0) return *r;
    throw Fehler{std::string(was) + " \"" + name + "\" fehlt in der Bibliothek"};
}

void Bauen(TGesamtProjekt& g, TBaustoffDatei& baustoffe, TRahmenDatei& rahmen)
{
    const auto m = [&](const char* name) -> const TBaustoff& { return Satz(baustoffe, name, "Baustoff"); };
    auto* v = new TProjekt();
    image::SetField(v->Name, "Einfamilienhaus");
    v->Nummer = 0;

    // Envelope groups: the four outside walls count for the window share.
    TFassade& sued = pb::Fassade(*v, "S\xfc" "dfassade", FassadeAussenluft, 0, 90.0, true);
    TFassade& ost = pb::Fassade(*v, "Ostfassade", FassadeAussenluft, 3, 90.0, true);
    TFassade& nord = pb::Fassade(*v, "Nordfassade", FassadeAussenluft, 7, 90.0, true);
    TFassade& west = pb::Fassade(*v, "Westfassade", FassadeAussenluft, 4, 90.0, true);
    TFassade& dachraum = pb::Fassade(*v, "Dachraum", FassadeUnbeheizt, TFassade::KeineStrahlung, 0.0, false);
    TFassade& erdreich = pb::Fassade(*v, "Erdreich", FassadeErdreich, TFassade::KeineStrahlung, 0.0, false);

    // Component types, layers from the inside out [mm]; inner surface resistances after
    // DIN EN ISO 6946 (horizontal 0.13, upwards 0.10, downwards 0.17 m2 K/W).
    TRBauteil& wand = pb::Bauteil(*v, "Au\xdf" "enwand KS mit WDVS", BauteilartAussenwand, 0, 0.13,
                                  {pb::Bereich(100, {pb::Schicht(m("Kalkgips-, Gips-, Anhydritputz"), 15),
                                                     pb::Schicht(m("Kalksandstein 1800 kg/m\xb3"), 175),
                                                     pb::Schicht(m("Polystyrol-Partikelschaum WLS 035"), 160),
                                                     pb::Schicht(m("Kalk-, Kalkzement-, hydr. Kalkputz"), 10)})});
    TRBauteil& decke = pb::Bauteil(*v, "Decke zum Dachraum", BauteilartDecke, DeckeUnterDachraum, 0.10,
                                   {pb::Bereich(100, {pb::Schicht(m("Kalkgips-, Gips-, Anhydritputz"), 10),
                                                      pb::Schicht(m("Stahlbeton 2 % Bewehrung"), 180),
                                                      pb::Schicht(m("Mineralwolle (MW) WLS 035"), 240),
                                                      pb::Schicht(m("Spanplatte 600 kg/m\xb3"), 19)})});
    TRBauteil& boden = pb::Bauteil(*v, "Bodenplatte", BauteilartErdberuehrt, ErdartBodenplatte, 0.17,
                                   {pb::Bereich(100, {pb::Schicht(m("Zementestrich"), 50),
                                                      pb::Schicht(m("Polystyrol-Partikelschaum WLS 035"), 40),
                                                      pb::Schicht(m("PE-Folie (PE niedriger Dichte)"), 0.2),
                                                      pb::Schicht(m("Stahlbeton 2 % Bewehrung"), 200),
                                                      pb::Schicht(m("Polystyrol-Extruderschaum WLS 035"), 120)})});
    TRBauteil& tuer = pb::Bauteil(*v, "Haust\xfcr Holz", BauteilartAussentuer, 0, 0.13,
                                  {pb::Bereich(100, {pb::Schicht(m("Laubholz 700 kg/m\xb3"), 68)})});

    // The envelope: 36 m of walls 5.5 m high, 80 m2 of top-floor ceiling and of slab [m2].
    TPBauteil& wandSued = pb::Platzieren(*v, wand, sued, "Wand S\xfc" "d", 10.0 * 5.5);
    TPBauteil& wandOst = pb::Platzieren(*v, wand, ost, "Wand Ost", 8.0 * 5.5);
    TPBauteil& wandNord = pb::Platzieren(*v, wand, nord, "Wand Nord", 10.0 * 5.5);
    TPBauteil& wandWest = pb::Platzieren(*v, wand, west, "Wand West", 8.0 * 5.5);
    pb::Platzieren(*v, decke, dachraum, "Decke OG", 10.0 * 8.0);
    pb::Platzieren(*v, boden, erdreich, "Bodenplatte", 10.0 * 8.0);
    pb::Einsetzen(wandNord, pb::Platzieren(*v, tuer, nord, "Haust\xfcr", 1.1 * 2.1));

    // Windows: PVC frames of the frame library; U_w as declared for the product.
    TRFenster& fenster = pb::Fenstertyp(*v, "Kunststofffenster", 1.3);
    fenster.Rahmen = Satz(rahmen, "PVC-Hohlprofil, 3 Kammern", "Rahmen");
    pb::Fenster(*v, fenster, wandSued, sued, "Terrassent\xfcr EG", 2.0, 2.25);
    pb::Fenster(*v, fenster, wandSued, sued, "Wohnen EG", 1.5, 1.4, 2);
    pb::Fenster(*v, fenster, wandSued, sued, "Zimmer OG", 1.25, 1.4, 3);
    pb::Fenster(*v, fenster, wandNord, nord, "K\xfc" "che, Flur", 1.0, 1.25, 2);
    pb::Fenster(*v, fenster, wandNord, nord, "Bad, Treppe", 0.8, 1.0, 2);
    for (auto [wandSeite, seite] : {std::pair{&wandOst, &ost}, std::pair{&wandWest, &west}}) {
        pb::Fenster(*v, fenster, *wandSeite, *seite, "Zimmer", 1.25, 1.4, 2);
        pb::Fenster(*v, fenster, *wandSeite, *seite, "Nebenraum", 1.0, 1.25, 2);
    }

    // Heated volume after the external dimensions, and the simplified procedure.
    pb::Volumen(*v, "Geb\xe4ude 10 x 8 x 5,5 m", 10.0 * 8.0 * 5.5);
    Volumenberechnung(*v);
    A_N_Berechnen(*v);
    v->VereinfachtesVerfahrenGewuenscht = 1;

    // Plant: a gas condensing boiler in the heated building with central hot water,
    // circulation and storage; pipes insulated to the table.
    v->Kesselanlage = 1;
    v->Kesselbrennstoff = 1;
    v->NTBrennwertkessel = 1;
    for (int i = 0; i < 5; ++i) v->VerteilungVorhanden[i] = v->VerteilungErfuellt[i] = 1;
    v->RohrleitungenVorhanden = 1;
    v->DaemmdickenTabelleErfuellt = 1;
    const auto mitGas = [](auto& bereich, const char* name) -> auto& {
        image::SetField(bereich.Name, name);
        bereich.Energietraeger1 = kErdgas;
        bereich.f_p1 = GetPrimaerenergiefaktor(kErdgas, 0, 0, 1.1);
        bereich.Emissionen1.StandardVexa(kErdgas);
        return bereich;
    };
    mitGas(*v->BereicheHA[0], "Heizung").Erzeuger = kBrennwertkessel5545;
    mitGas(*v->BereicheTWW[0], "Trinkwarmwasser").Eingabe870 = kBrennwertHeizkessel;

    // The plant in the detailed procedure of DIN V 4701-10 chapter 5, so that the proof
    // shows each loss and generator figure of the house's own plant.
    v->Anlagenverfahren = kDetailliertesVerfahren;
    TBereichHA& heizung = *v->BereicheHA[0];
    heizung.UebergabeD = 0;       // free heating surfaces (radiators) ...
    heizung.UebergabeLageD = 0;   // ... on inside walls, not in front of glazing
    heizung.ReglerFreiD = 1;      // thermostatic valves, P-controller 1 K
    heizung.HeizkreisTemperatur = 2; // 55/45 °C
    heizung.OhnePumpe = 0;
    heizung.P_Pumpe = 25.0;       // high-efficiency circulating pump [W] ...
    heizung.PumpeUngeregeltD = 0; // ... with its own speed control
    heizung.PufferD = 0;          // no buffer storage
    heizung.ErzeugerD = kBrennwertkessel5545D;
    heizung.P_N = 11.0;           // nominal power of the wall-hung boiler [kW]
    heizung.Erzeuger2D = 0;       // one generator for the whole heating
    heizung.Energietraeger3 = kErdgas; // its carrier, factor and emission preset
    heizung.f_p3 = GetPrimaerenergiefaktor(kErdgas, 0, 0, 1.1);
    heizung.Emissionen3.StandardVexa(kErdgas);

    TBereichTWW& wasser = *v->BereicheTWW[0];
    wasser.DezentralTW = 0;       // central hot water with circulation
    wasser.P_Zirkulation = 25.0;  // circulation pump [W]
    // Branch lines of 30 m and a circulation loop of 15 m, all inside the heated house;
    // with circulation the house has no trace-heated pipe.
    wasser.LeitungTW[0] = {true, 0, true, 30.0, 0.2, 0, 0};
    wasser.LeitungTW[1] = {true, 1, true, 15.0, 0.2, 0, 1};
    wasser.LeitungTW[2].Vorhanden = false;
    wasser.SpeicherD = 1;         // an indirectly heated storage of 150 l ...
    wasser.SpeicherInnenD = 1;    // ... inside the thermal envelope
    wasser.SpeicherartD = 0;
    wasser.q_B_S = 1.4;           // its standby loss as declared for the product [kWh/d]
    wasser.P_Speicherladung = 11.0; // charged by the boiler [kW] ...
    wasser.P_Ladepumpe = 25.0;    // ... through its charging pump [W]
    wasser.OhneLadepumpe = 0;
    wasser.ErzeugerD = kBrennwertHeizkesselD;
    wasser.P_Kessel = 11.0;       // the same boiler [kW]
    wasser.SolarD = 0;
    wasser.Energietraeger2 = kErdgas;
    wasser.f_p2 = GetPrimaerenergiefaktor(kErdgas, 0, 0, 1.1);
    wasser.Emissionen2.StandardVexa(kErdgas);
    // The variant's heating carrier, which the settings wizard shows, is the plant's gas.
    v->TraegerCodeHeizung = kErdgas;
    v->f_p_Heizung = GetPrimaerenergiefaktor(kErdgas, 0, v->EnEVAusgabe, 1.1);

    ProjektNeuBerechnen(*v);
    g.Varianten.Add(v);
    g.AktVariante = v;
    // The description as a user fills it in: the project's name (the page headers show it),
    // the building project, its address and its year of construction (the report heads).
    image::SetField(g.Beschreibung.Spalte1[0], "Beispielhaus");
    image::SetField(g.Beschreibung.Spalte1[2], "Einfamilienhaus (Beispielprojekt)");
    image::SetField(g.Beschreibung.Spalte1[3], "Lindenweg 4");
    image::SetField(g.Beschreibung.Spalte1[4], "12345");
    image::SetField(g.Beschreibung.Spalte1[5], "Musterstadt");
    image::SetField(g.Beschreibung.Spalte1[21], "2009");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "projektgen <Programmordner>\n");
        return 2;
    }
    // Any message box (a damaged library, a refused path) fails the build.
    bool gemeldet = false;
    SetMessageBoxHandler([&](HWND, const std::string& text, const std::string&, UINT) {
        std::fprintf(stderr, "projektgen: %s\n", text.c_str());
        gemeldet = true;
        return IDOK;
    });
    const std::filesystem::path ordner = argv[1];
    const std::string o = ordner.string() + "/";
    TBaustoffDatei baustoffe(o.c_str(), o.c_str());
    TRahmenDatei rahmen(o.c_str(), o.c_str());
    if (baustoffe.Oeffnen(0) != 0 || baustoffe.Liste.IsEmpty() || rahmen.Oeffnen(1) != 0) {
        std::fprintf(stderr, "projektgen: Bibliotheken in %s nicht lesbar\n", o.c_str());
        return 1;
    }
    const std::filesystem::path ziel = ordner / "Beispielhaus.pbt";
    try {
        TGesamtProjekt g(o);
        Bauen(g, baustoffe, rahmen);
        if (!g.SpeichernAls(ziel)) return 1;
        // The launcher's description file beside it, so that the launcher opens it as any project.
        if (g.Beschreibung.Speichern((ordner / "Beispielhaus.pbe").c_str()) != DateiGeschrieben) return 1;
    } catch (const Fehler& f) {
        std::fprintf(stderr, "projektgen: %s\n", f.text.c_str());
        return 1;
    }
    // Read back: the file must be whole and give the house again.
    TGesamtProjekt zurueck;
    if (zurueck.Oeffnen(ziel) != 0 || zurueck.Beschaedigt() || zurueck.Varianten.GetItemsInContainer() != 1 ||
        zurueck.Varianten[0]->PBauteile.GetItemsInContainer() != 7 || gemeldet) {
        std::fprintf(stderr, "projektgen: %s liest sich nicht zurück\n", ziel.c_str());
        return 1;
    }
    TBeschreibung beschreibung;
    if (beschreibung.Oeffnen((ordner / "Beispielhaus.pbe").c_str()) != DateiGelesen ||
        std::string(beschreibung.Spalte1[0]) != "Beispielhaus") {
        std::fprintf(stderr, "projektgen: Beispielhaus.pbe liest sich nicht zurück\n");
        return 1;
    }
    return 0;
}
