// The plant editor's inputs of the three kinds of plant area, each with its words, unit and
// range or its kinds, as the detailed procedure for new buildings reads them.

#include "guidesteps/Anlagenfelder.h"

#include "guidesteps/TAssistent.h"

#include "normtables/Primaerenergiefaktor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <type_traits>

namespace guidesteps::anlagenfelder {
namespace {

// A field of the area, a number or a code, by its member (a member pointer) or by a function
// that gives its place (an element of an array). The fields of members of one type share
// one instantiation: a lambda for each field made this source the slowest of its library
// to compile.
template <class B, class F>
TEingabe<B> Zahl(std::string name, std::string einheit, double min, double max, int stellen, F ort,
                 std::function<bool(const B&)> gilt = {})
{
    // Lesen and Schreiben each keep their own copy of ort, because the field lives on in a table
    // after this call. Min, Max and Stellen are data for the user of the field; Schreiben itself
    // stores what it is given.
    TEingabe<B> e;
    e.Name = std::move(name);
    e.Einheit = std::move(einheit);
    e.Min = min;
    e.Max = max;
    e.Stellen = stellen;
    // ort takes a non-const area so that one function serves reading and writing. It may therefore
    // only find the place and must change nothing, as the area seen here can be a const one.
    e.Lesen = [ort](const B& b) { return static_cast<double>(std::invoke(ort, const_cast<B&>(b))); };
    e.Schreiben = [ort](B& b, double w) {
        auto& m = std::invoke(ort, b);
        using M = std::remove_reference_t<decltype(m)>;
        // The member's type decides the conversion. Into an integer 2.6 is stored as 3, where a
        // plain cast would cut it to 2; a bool becomes true for anything but 0; a floating-point
        // member takes the value as it is.
        if constexpr (std::is_same_v<M, bool>) m = w != 0;
        else if constexpr (std::is_integral_v<M>) m = static_cast<M>(std::lround(w));
        else m = static_cast<M>(w);
    };
    // An empty function stands for a field without a condition. Calling an empty std::function
    // throws, so whoever asks Gilt has to test it first, as TraegerfelderAnfuegen does with its
    // own gilt.
    e.Gilt = std::move(gilt);
    return e;
}

template <class B, class F>
TEingabe<B> Wahl(std::string name, std::vector<std::string> auswahl, F ort, std::function<bool(const B&)> gilt = {})
{
    // The stored code is the index into the list, so the order of the texts is fixed by the codes
    // in the area: a list of 6 texts gives the range 0 to 5. The size has to be read here, before
    // the next line moves the list away.
    TEingabe<B> e = Zahl<B>(std::move(name), "", 0, static_cast<double>(auswahl.size()) - 1, 0, ort, std::move(gilt));
    e.Auswahl = std::move(auswahl);
    return e;
}


const std::vector<std::string> NeinJa = {"nein", "ja"};
const std::vector<std::string> KeinerVorhanden = {"keiner", "vorhanden"};
// A hex escape takes in every hex digit that follows it. "\xDF" directly before "erhalb" would
// swallow the 'e', so the literal is split there; the same goes for the other split texts of this
// file. Code 0 is outside, 1 inside.
const std::vector<std::string> Lage = {"au\xDF"
                                       "erhalb der thermischen H\xFClle",
                                       "innerhalb der thermischen H\xFClle"};

// Both ends are included. The field stores the index and not the number shown: with Stufen(1, 30,
// "Heizbereich ") the code 0 reads "Heizbereich 1" and 29 reads "Heizbereich 30". Lists that start
// at 0 have label and code alike.
std::vector<std::string> Stufen(int von, int bis, const std::string& vor = "")
{
    std::vector<std::string> s;
    for (int i = von; i <= bis; ++i) s.push_back(vor + std::to_string(i));
    return s;
}

// The loop runs over the codes in order, so that the position in the list is the carrier's code.
std::vector<std::string> Traeger()
{
    std::vector<std::string> t;
    for (int i = 0; i < Traegercodes; ++i) t.push_back(Traegervariante(i));
    return t;
}

// A carrier field with its factor and emission preset.
template <class B, class F>
TEingabe<B> Traegerfeld(std::string name, F quelle, std::function<bool(const B&)> gilt = {})
{
    TEingabe<B> e;
    e.Name = std::move(name);
    e.Auswahl = Traeger();
    e.Max = static_cast<double>(e.Auswahl.size()) - 1;
    e.Stellen = 0;
    // quelle gives a tuple of references in the fixed order carrier, factor, emissions; element 0
    // is the code shown.
    e.Lesen = [quelle](const B& b) { return static_cast<double>(std::get<0>(quelle(const_cast<B&>(b)))); };
    e.Schreiben = [quelle](B& b, double w) {
        // The auto copies the tuple but not what it refers to, so TraegerSetzen writes into the
        // area. This needs a quelle built with std::tie: a tuple of values would take the change
        // and lose it.
        auto [traeger, f_p, emissionen] = quelle(b);
        // All three places are handed over, so a choice of carrier can bring its factor and
        // emissions along and the three stay in step.
        TraegerSetzen(traeger, f_p, emissionen, static_cast<int>(std::lround(w)));
    };
    e.Gilt = std::move(gilt);
    return e;
}

// A carrier field and, for the own entry (21), the field of its primary-energy factor, which
// the calculation takes for that carrier.
template <class B, class F>
void TraegerfelderAnfuegen(std::vector<TEingabe<B>>& t, const std::string& name, F quelle, std::function<bool(const B&)> gilt = {})
{
    t.push_back(Traegerfeld<B>(name, quelle, gilt));
    // The factor field applies under the carrier's own condition and with carrier 21. The test for
    // an empty gilt comes first since a carrier field without a condition passes none, and calling
    // it would throw.
    const auto eigen = [quelle, gilt](const B& b) {
        return (!gilt || gilt(b)) && std::get<0>(quelle(const_cast<B&>(b))) == 21;
    };
    // A name made unique by a trailing blank keeps it at the end.
    const size_t ende = name.find_last_not_of(' ') + 1;
    // For a name "X " the part before the blank has length 1, and the new name is "X:
    // Prim\xE4renergiefaktor (eigene Angabe) ", again with the blank at its end. Two carrier
    // fields that differ by that blank thus give two factor names that differ as well.
    t.push_back(Zahl<B>(name.substr(0, ende) + ": Prim\xE4renergiefaktor (eigene Angabe)" + name.substr(ende), "", 0, 10, 2,
                        [quelle](B& b) -> double& { return std::get<1>(quelle(b)); }, eigen));
}

// A kind whose change the carrier follows: a carrier that does not fit the new kind gives
// way to the kind's own (the user may choose another afterwards).
template <class B> TEingabe<B> MitTraegerfolge(TEingabe<B> e, std::function<void(B&)> folge)
{
    // The captures take the field's old functions before the assignment replaces Schreiben, so the
    // wrapper calls the former one and not itself. The old code has to be read before the write.
    // Choosing the same kind again leaves both readings equal and folge does not run, which keeps
    // a carrier the user has set by hand.
    e.Schreiben = [schreiben = e.Schreiben, lesen = e.Lesen, folge](B& b, double w) {
        const double vorher = lesen(b);
        schreiben(b, w);
        if (lesen(b) != vorher) folge(b);
    };
    return e;
}

// --- heating ---

const std::vector<std::string> ErzeugerHA = {
    "Konstanttemperaturkessel (alle Systemtemperaturen)",
    "Niedertemperaturkessel 70/55 \xB0"
    "C",
    "Niedertemperaturkessel 55/45 \xB0"
    "C",
    "Niedertemperaturkessel 35/28 \xB0"
    "C",
    "Brennwertkessel 70/55 \xB0"
    "C",
    "Brennwertkessel 55/45 \xB0"
    "C",
    "Brennwertkessel 35/28 \xB0"
    "C",
    "St\xFC"
    "ckholz-Feuerung",
    "Pellet-Feuerung (direkte und indirekte W\xE4rmeabgabe)",
    "Pellet-Feuerung (nur indirekte W\xE4rmeabgabe an den Heizkreis)",
    "Elektrow\xE4rmepumpe Sole/Wasser 55/45 \xB0"
    "C",
    "Elektrow\xE4rmepumpe Sole/Wasser 35/28 \xB0"
    "C",
    "Elektrow\xE4rmepumpe Wasser/Wasser 55/45 \xB0"
    "C",
    "Elektrow\xE4rmepumpe Wasser/Wasser 35/28 \xB0"
    "C",
    "Elektrow\xE4rmepumpe Luft/Wasser 55/45 \xB0"
    "C",
    "Elektrow\xE4rmepumpe Luft/Wasser 35/28 \xB0"
    "C",
    "Elektrow\xE4rmepumpe Abluft/Wasser (ohne WRG) 55/45 \xB0"
    "C",
    "Elektrow\xE4rmepumpe Abluft/Wasser (ohne WRG) 35/28 \xB0"
    "C",
    "Fern- oder Nahw\xE4rme (BHKW)",
    "Dezentrale KWK",
    "Elektroheizung",
    "Einzelfeuerst\xE4tte",
    "Erzeuger nach eigenen Auslegungstemperaturen"};

// The kind generator g is rated as (generator 0 of kind 22 by its class and heat-pump variant).
int Erzeugerart(const TBereichHA& b, int g)
{
    // Generator 1 needs no resolving: its list in HeizungFelder leaves out the last entry, so kind
    // 22 is not among its choices.
    if (g == 1) return b.ErzeugerD2;
    if (b.ErzeugerD != 22) return b.ErzeugerD;
    // The results are indices into ErzeugerHA. Class 0 gives 0, the constant-temperature boiler;
    // class 1 gives 2 and class 2 gives 5, the low-temperature and the condensing boiler at 55/45.
    switch (b.KesselKlasse) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 5;
    // Heat pumps come in pairs of 55/45 and 35/28 from index 10 on, and this picks the first of a
    // pair: source 0 gives 10 (brine), 3 gives 16 (exhaust air). The clamp keeps a stored source
    // outside 0 to 3 from leaving the heat-pump kinds.
    default: return 10 + 2 * std::clamp<int>(b.WPVarianteD, 0, 3);
    }
}

// A field of generator g: the member of generator 0 or its copy for generator 1.
#define ERZ(x, x2) (g == 0 ? &H::x : &H::x2)

// Appends the fields of all kinds for generator g; which of them apply is left to their
// conditions, asked anew against the area. So a change of kind needs no new table, and the values
// entered for another kind stay in their members.
void ErzeugerFelder(std::vector<TEingabe<TBereichHA>>& t, int g)
{
    using H = TBereichHA;
    const std::string vor = g == 0 ? "Erzeuger 1: " : "Erzeuger 2: ";
    // Generator 0 exists in each area, generator 1 only where the second one is switched on.
    const auto da = [g](const H& b) { return g == 0 || b.Erzeuger2D; };
    const auto art = [g, da](int von, int bis) {
        // The captures are by value because the function is kept in the table after ErzeugerFelder
        // has returned. Both bounds belong to the range.
        return std::function<bool(const H&)>([g, da, von, bis](const H& b) {
            const int k = Erzeugerart(b, g);
            return da(b) && k >= von && k <= bis;
        });
    };
    // The ranges follow the order of ErzeugerHA and do not overlap. An own generator of class 3
    // with source 1 is rated as 10 + 2 * 1 = 12 and so gets the water fields. Kinds 18 to 21, such
    // as district heat, fall into none of them.
    const auto kessel = art(0, 6), bio = art(7, 9), sole = art(10, 11), wasser = art(12, 13), luft = art(14, 15),
               abluft = art(16, 17);
    t.push_back(Zahl<H>(vor + "Nennleistung P_N", "kW", 0, 5000, 2, ERZ(P_N, P_N2), kessel));
    t.push_back(Zahl<H>(vor + "Wirkungsgrad bei Volllast eta_100", "", 0.1, 1.2, 3, ERZ(eta_100, eta_1002), kessel));
    t.push_back(Zahl<H>(vor + "Bereitschaftsverlust q_B,70", "", 0, 0.5, 4, ERZ(q_B70, q_B702), kessel));
    t.push_back(Zahl<H>(vor + "Hilfsenergieleistung P_HE", "kW", 0, 100, 3, ERZ(P_KesselHilfsD, P_KesselHilfsD2), kessel));
    t.push_back(Zahl<H>(vor + "Pr\xFC"
                              "ftemperatur",
                        "\xB0"
                        "C",
                        0, 100, 1, ERZ(theta_Pruef, theta_Pruef2), kessel));
    t.push_back(Wahl<H>(vor + "Bereitschaftsverlust korrigiert (F = 25 D)", NeinJa,
                        ERZ(KesselKorrektur25, KesselKorrektur252), kessel));
    t.push_back(Zahl<H>(vor + "Wirkungsgrad mit Pufferbetrieb eta_1", "", 0, 1.5, 3, ERZ(eta_Bio1, eta_Bio12), bio));
    t.push_back(Zahl<H>(vor + "Wirkungsgrad ohne Pufferbetrieb eta_2", "", 0, 1.5, 3, ERZ(eta_Bio2, eta_Bio22), bio));
    t.push_back(Zahl<H>(vor + "Pufferkennwert", "", 0, 100, 3, ERZ(Bio_Puffer, Bio_Puffer2), bio));
    t.push_back(Zahl<H>(vor + "Anteil der Nennleistung x", "", 0, 1, 3, ERZ(Bio_x, Bio_x2), bio));
    // Bears the same name as the boilers' rated output but has its own member. The two conditions
    // exclude each other, kinds 0 to 6 against 7 to 9, so at most one of them applies.
    t.push_back(Zahl<H>(vor + "Nennleistung P_N", "kW", 0, 5000, 2, ERZ(Bio_P, Bio_P2), bio));
    t.push_back(Zahl<H>(vor + "Puffervolumen V_1", "l", 0, 100000, 1, ERZ(Bio_V1, Bio_V12), bio));
    t.push_back(Zahl<H>(vor + "Puffervolumen V_2", "l", 0, 100000, 1, ERZ(Bio_V2, Bio_V22), bio));
    t.push_back(Zahl<H>(vor + "Faktor der Puffervolumen c", "", 0, 100, 4, ERZ(Bio_c, Bio_c2), bio));
    t.push_back(Zahl<H>(vor + "Hilfsenergieleistung P_HE", "W", 0, 100000, 1, ERZ(Bio_PHilfs, Bio_PHilfs2), bio));
    t.push_back(Zahl<H>(vor + "Hilfsenergie des Pufferbetriebs", "", 0, 100000, 3, ERZ(Bio_PHilfsPuffer, Bio_PHilfsPuffer2), bio));
    t.push_back(Wahl<H>(vor + "Sonderfall 1", NeinJa, ERZ(Bio_Sonder1, Bio_Sonder12), bio));
    t.push_back(Wahl<H>(vor + "Sonderfall 2", NeinJa, ERZ(Bio_Sonder2, Bio_Sonder22), bio));
    t.push_back(Zahl<H>(vor + "Abzug des Sonderfalls", "", 0, 100000, 3, ERZ(Bio_Abzug, Bio_Abzug2), bio));
    t.push_back(Zahl<H>(vor + "Wert des Sonderfalls", "", 0, 100000, 3, ERZ(Bio_Wert, Bio_Wert2), bio));
    // Adds a switch and the row and column it governs. The references captured here are good for
    // this call alone, since korrektur is not stored.
    const auto korrektur = [&](const std::string& wp, auto schalter, auto zeile, auto spalte, const std::function<bool(const H&)>& gilt) {
        t.push_back(Wahl<H>(vor + wp + ": Korrektur nach Tabelle 5.3-8", NeinJa, schalter, gilt));
        // This one is stored, so it copies gilt and schalter. Row and column apply when the heat
        // pump is of the right kind and its switch is on.
        const auto mit = [gilt, schalter](const H& b) { return gilt(b) && std::invoke(schalter, const_cast<H&>(b)); };
        t.push_back(Wahl<H>(vor + wp + ": Zeile der Korrektur", Stufen(0, 7), zeile, mit));
        t.push_back(Wahl<H>(vor + wp + ": Spalte der Korrektur", Stufen(0, 12), spalte, mit));
    };
    t.push_back(Zahl<H>(vor + "Heizleistung der Sole-Wasser-W\xE4rmepumpe", "kW", 0, 5000, 2, ERZ(P_WPSole, P_WPSole2), sole));
    t.push_back(Zahl<H>(vor + "Leistungszahl (Sole/Wasser)", "", 0, 10, 2, ERZ(COP_Sole, COP_Sole2), sole));
    t.push_back(Zahl<H>(vor + "Hilfsenergieleistung der Solepumpe", "kW", 0, 100, 3, ERZ(P_HilfsSole, P_HilfsSole2), sole));
    t.push_back(Wahl<H>(vor + "Klasse nach Tabelle 5.3-7", Stufen(0, 5), ERZ(SoleKlasse, SoleKlasse2), sole));
    korrektur("Sole", ERZ(KorrekturSole, KorrekturSole2), ERZ(KorrekturSoleZeile, KorrekturSoleZeile2),
              ERZ(KorrekturSoleSpalte, KorrekturSoleSpalte2), sole);
    t.push_back(Zahl<H>(vor + "Heizleistung der Wasser-Wasser-W\xE4rmepumpe", "kW", 0, 5000, 2, ERZ(P_WPWasser, P_WPWasser2), wasser));
    t.push_back(Zahl<H>(vor + "Leistungszahl (Wasser/Wasser)", "", 0, 10, 2, ERZ(COP_Wasser, COP_Wasser2), wasser));
    // The member says that the pump is missing, so code 0 is "vorhanden"; the order of the texts
    // must not be turned round to match other lists. The power below applies while the member is
    // 0.
    t.push_back(Wahl<H>(vor + "Brunnenpumpe", {"vorhanden", "keine"}, ERZ(OhneBrunnenpumpe, OhneBrunnenpumpe2), wasser));
    t.push_back(Zahl<H>(vor + "Leistung der Brunnenpumpe", "W", 0, 100000, 1, ERZ(P_HilfsWasser, P_HilfsWasser2),
                        [wasser, g](const H& b) { return wasser(b) && !(g == 0 ? b.OhneBrunnenpumpe : b.OhneBrunnenpumpe2); }));
    t.push_back(Wahl<H>(vor + "Klasse nach Tabelle 5.3-9", Stufen(0, 4), ERZ(WasserKlasse, WasserKlasse2), wasser));
    korrektur("Wasser", ERZ(KorrekturWasser, KorrekturWasser2), ERZ(KorrekturWasserZeile, KorrekturWasserZeile2),
              ERZ(KorrekturWasserSpalte, KorrekturWasserSpalte2), wasser);
    const char* luftpunkt[3] = {"Leistungszahl bei A-7/W35", "Leistungszahl bei A2/W35", "Leistungszahl bei A7/W35"};
    for (int i = 0; i < 3; ++i)
        t.push_back(Zahl<H>(vor + luftpunkt[i], "", 0, 10, 2,
                            [g, i](auto& b) -> auto& { return g == 0 ? b.COP_Luft[i] : b.COP_Luft2[i]; }, luft));
    korrektur("Luft", ERZ(KorrekturLuft, KorrekturLuft2), ERZ(KorrekturLuftZeile, KorrekturLuftZeile2),
              ERZ(KorrekturLuftSpalte, KorrekturLuftSpalte2), luft);
    t.push_back(Zahl<H>(vor + "Leistungszahl (Abluft/Wasser)", "", 0, 10, 2, ERZ(COP_Abluft, COP_Abluft2), abluft));
    korrektur("Abluft", ERZ(KorrekturAbluft, KorrekturAbluft2), ERZ(KorrekturAbluftZeile, KorrekturAbluftZeile2),
              ERZ(KorrekturAbluftSpalte, KorrekturAbluftSpalte2), abluft);
}

std::vector<TEingabe<TBereichHA>> HeizungFelder()
{
    using H = TBereichHA;
    // The order of the calls below is the order of the fields in the finished table.
    std::vector<TEingabe<H>> t;
    const auto zentral = [](const H& b) { return !b.LeitungDezentralD; };
    t.push_back(Wahl<H>("W\xE4rme\xFC"
                        "bergabe",
                        {"freie Heizfl\xE4"
                         "chen (Heizk\xF6rper)",
                         "integrierte Heizfl\xE4"
                         "chen (Fu\xDF"
                         "boden-, Wandheizung)",
                         "elektrische Direktheizung", "Elektro-Speicherheizung", "elektrische Fl\xE4"
                                                                                "chenheizung",
                         "Einzel\xF6"
                         "fen"},
                        &H::UebergabeD));
    // The position applies to the kinds 0, 2 and 3 of the list above; integrated surfaces,
    // electric surfaces and single stoves have none.
    t.push_back(Wahl<H>("Lage der Heizfl\xE4"
                        "chen",
                        {"an der Au\xDF"
                         "enwand",
                         "an der Innenwand"},
                        &H::UebergabeLageD, [](const H& b) { return b.UebergabeD != 1 && b.UebergabeD != 4 && b.UebergabeD != 5; }));
    {
        // ReglerFreiD only serves to build the field: Lesen and Schreiben are replaced below by
        // ones that choose the member by transfer kind.
        TEingabe<H> e = Wahl<H>("Regelung der Raumtemperatur",
                                {"P-Regler (2 K)", "P-Regler (1 K)", "PI-Regler (elektronisch)", "PI-Regler mit Optimierung"},
                                &H::ReglerFreiD, [](const H& b) { return b.UebergabeD == 0 || b.UebergabeD == 1 || b.UebergabeD == 4; });
        // The class of the transfer kind chosen: free surfaces, integrated and electric surfaces, the rest.
        const auto regler = [](H& b) -> int16_t& {
            // One field thus stands for three members. With kind 4 it reads and writes
            // ReglerIntegriertD; after a change to kind 0 it shows ReglerFreiD, and the earlier
            // entry stays where it was. The last member is reached for kinds to which the field
            // does not apply.
            return b.UebergabeD == 0 ? b.ReglerFreiD : b.UebergabeD == 1 || b.UebergabeD == 4 ? b.ReglerIntegriertD : b.ReglerSonstD;
        };
        e.Lesen = [regler](const H& b) { return static_cast<double>(regler(const_cast<H&>(b))); };
        // Replaces the writer made by Zahl, so the rounding has to be done here again.
        e.Schreiben = [regler](H& b, double w) { regler(b) = static_cast<int16_t>(std::lround(w)); };
        t.push_back(std::move(e));
    }
    t.push_back(Wahl<H>("Verteilung", {"zentrales Rohrnetz", "dezentral (ohne Rohrnetz)"}, &H::LeitungDezentralD));
    t.push_back(Wahl<H>("Auslegungstemperaturen",
                        {"90/70 \xB0"
                         "C",
                         "70/55 \xB0"
                         "C",
                         "55/45 \xB0"
                         "C",
                         "35/28 \xB0"
                         "C",
                         "eigene Vor- und R\xFC"
                         "cklauftemperatur"},
                        &H::HeizkreisTemperatur, zentral));
    // Own temperatures are needed in two cases: a central network with the last entry of the list
    // above, or generator 1 of kind 22. The second holds without a network too.
    const auto eigene = [](const H& b) { return (!b.LeitungDezentralD && b.HeizkreisTemperatur == 4) || b.ErzeugerD == 22; };
    t.push_back(Zahl<H>("Vorlauftemperatur", "\xB0"
                                                  "C",
                        20, 110, 1, &H::theta_Vorlauf, eigene));
    t.push_back(Zahl<H>("R\xFC"
                        "cklauftemperatur",
                        "\xB0"
                        "C",
                        10, 100, 1, &H::theta_Ruecklauf, eigene));
    t.push_back(Wahl<H>("Fl\xE4"
                        "chenheizung (eigene Auslegung)",
                        NeinJa, &H::FlaechenheizungD, eigene));
    for (int i = 0; i < 3; ++i) {
        const std::string vor = "Leitung " + std::to_string(i + 1) + ": ";
        // The details of a pipe need both the network and the pipe. The field that switches the
        // pipe on asks for the network alone; under this condition it could not be reached while
        // the pipe is off.
        const auto da = [i](const H& b) { return !b.LeitungDezentralD && b.LeitungHA[i].Vorhanden; };
        t.push_back(Wahl<H>(vor + "vorhanden", NeinJa, [i](auto& b) -> auto& { return b.LeitungHA[i].Vorhanden; }, zentral));
        t.push_back(Wahl<H>(vor + "Art", {"Anbindeleitungen", "Strangleitungen", "Verteilleitungen"},
                            [i](auto& b) -> auto& { return b.LeitungHA[i].LeitungArt; }, da));
        t.push_back(Wahl<H>(vor + "Lage", Lage, [i](auto& b) -> auto& { return b.LeitungHA[i].LeitungInnen; }, da));
        t.push_back(Zahl<H>(vor + "L\xE4nge L", "m", 0, 10000, 2, [i](auto& b) -> auto& { return b.LeitungHA[i].Laenge; }, da));
        t.push_back(Zahl<H>(vor + "W\xE4rmeverlustkoeffizient U", "W/(mK)", 0, 5, 3,
                            [i](auto& b) -> auto& { return b.LeitungHA[i].U_Leitung; }, da));
    }
    // Code 0 is a pump that is there, as the member records its absence. The next fields test it
    // with a negation for that reason.
    t.push_back(Wahl<H>("Heizkreispumpe", {"vorhanden", "keine"}, &H::OhnePumpe, zentral));
    const auto pumpe = [](const H& b) { return !b.LeitungDezentralD && !b.OhnePumpe; };
    t.push_back(Zahl<H>("Leistung der Heizkreispumpe P", "W", 0, 10000, 1, &H::P_Pumpe, pumpe));
    t.push_back(Wahl<H>("Regelung der Heizkreispumpe", {"geregelt", "ungeregelt"}, &H::PumpeUngeregeltD, pumpe));
    t.push_back(Wahl<H>("Pufferspeicher", KeinerVorhanden, &H::PufferD, zentral));
    const auto puffer = [](const H& b) { return !b.LeitungDezentralD && b.PufferD; };
    // The order is the reverse of Lage, since this member counts outside as 1. Using the shared
    // list here would swap the two meanings.
    t.push_back(Wahl<H>("Aufstellung des Pufferspeichers", {"innerhalb der thermischen H\xFClle", "au\xDF"
                                                                                              "erhalb der thermischen H\xFClle"},
                        &H::PufferAussenD, puffer));
    t.push_back(Zahl<H>("Bereitschaftsverlust des Pufferspeichers q_B", "kWh/d", 0, 50, 3, &H::q_B_Puffer, puffer));
    {
        // Three choices are kept in two members: 0 is neither set, 1 is PufferpumpeImmer alone, 2
        // is both. The member given here is used to build the field and then replaced by the
        // functions below.
        TEingabe<H> e = Wahl<H>("Pufferpumpe", {"keine", "l\xE4uft 24 h am Tag", "l\xE4uft 7,92 h am Tag"}, &H::PufferpumpeImmer, puffer);
        // PufferpumpeTeilzeit counts only together with PufferpumpeImmer; set alone it reads as 0,
        // no pump.
        e.Lesen = [](const H& b) { return b.PufferpumpeImmer ? (b.PufferpumpeTeilzeit ? 2.0 : 1.0) : 0.0; };
        e.Schreiben = [](H& b, double w) {
            // The limits lie halfway between the codes. Writing 1 sets the first member and clears
            // the second, and writing 0 clears both, so no rest of an earlier choice remains.
            b.PufferpumpeImmer = w >= 0.5;
            b.PufferpumpeTeilzeit = w >= 1.5;
        };
        t.push_back(std::move(e));
    }
    // PufferpumpeImmer is set for both ways of running, so the power applies to the 7,92 h choice
    // as well.
    t.push_back(Zahl<H>("Leistung der Pufferpumpe", "W", 0, 10000, 1, &H::P_Pufferpumpe,
                        [puffer](const H& b) { return puffer(b) && b.PufferpumpeImmer; }));
    const auto folge1 = [](H& b) { anlagenbereich::TraegerNachfuehren(b, 0); };
    t.push_back(MitTraegerfolge<H>(Wahl<H>("Erzeuger 1", ErzeugerHA, &H::ErzeugerD), folge1));
    t.push_back(Wahl<H>("Erzeuger 1: Art nach eigener Auslegung",
                        {"Konstanttemperaturkessel", "Niedertemperaturkessel", "Brennwertkessel", "Elektrow\xE4rmepumpe",
                         "Elektrow\xE4rmepumpe, leistungsgeregelt"},
                        &H::KesselKlasse, [](const H& b) { return b.ErzeugerD == 22; }));
    // With kind 22 the class decides what the generator is, so its change has to bring the carrier
    // along just as a change of kind does. MitTraegerfolge takes its field by value, which allows
    // the result to replace the element it was copied from.
    t.back() = MitTraegerfolge<H>(t.back(), folge1);
    // Classes 3 and 4 are both heat pumps. This field is not wrapped like the two before it: each
    // of its choices stays an electric heat pump.
    t.push_back(Wahl<H>("Erzeuger 1: W\xE4rmequelle der W\xE4rmepumpe", {"Sole", "Wasser", "Luft", "Abluft"}, &H::WPVarianteD,
                        [](const H& b) { return b.ErzeugerD == 22 && b.KesselKlasse >= 3; }));
    TraegerfelderAnfuegen<H>(t, "Erzeuger 1: Energietr\xE4ger",
                             [](H& b) { return std::tie(b.Energietraeger3, b.f_p3, b.Emissionen3); });
    const auto zwei = [](const H& b) { return b.Erzeuger2D != 0; };
    // The share matters once there are two generators. The two shares are separate fields, and
    // writing one leaves the other unchanged.
    t.push_back(Zahl<H>("Erzeuger 1: Deckungsanteil", "", 0, 1, 3, [](auto& b) -> auto& { return b.AnteilErzeuger[0]; }, zwei));
    ErzeugerFelder(t, 0);
    t.push_back(Wahl<H>("Zweiter W\xE4rmeerzeuger", KeinerVorhanden, &H::Erzeuger2D));
    // end() - 1 drops the own design, leaving codes 0 to 21. Erzeugerart relies on this when it
    // returns the kind of generator 1 as stored; the class and source fields exist for generator 0
    // alone.
    t.push_back(MitTraegerfolge<H>(Wahl<H>("Erzeuger 2", std::vector<std::string>(ErzeugerHA.begin(), ErzeugerHA.end() - 1),
                                           &H::ErzeugerD2, zwei),
                                   [](H& b) { anlagenbereich::TraegerNachfuehren(b, 1); }));
    TraegerfelderAnfuegen<H>(t, "Erzeuger 2: Energietr\xE4ger",
                             [](H& b) { return std::tie(b.Energietraeger4, b.f_p4, b.Emissionen4); }, zwei);
    t.push_back(Zahl<H>("Erzeuger 2: Deckungsanteil", "", 0, 1, 3, [](auto& b) -> auto& { return b.AnteilErzeuger[1]; }, zwei));
    ErzeugerFelder(t, 1);
    return t;
}

// --- hot water ---

const std::vector<std::string> ErzeugerTWW = {"Standard-Heizkessel",
                                              "Kombikessel",
                                              "Niedertemperatur-Heizkessel",
                                              "Brennwert-Heizkessel",
                                              "Elektro-Heizungs-W\xE4rmepumpe, Sole-Wasser",
                                              "Elektro-Heizungs-W\xE4rmepumpe, Wasser-Wasser",
                                              "Elektro-Heizungs-W\xE4rmepumpe, Luft-Wasser",
                                              "Elektro-Heizungs-W\xE4rmepumpe, Abluft-Wasser",
                                              "Elektro-Warmwasser-W\xE4rmepumpe, Abluft ohne W\xDCT",
                                              "Elektro-Warmwasser-W\xE4rmepumpe, Abluft/Zuluft ohne W\xDCT",
                                              "Elektro-Warmwasser-W\xE4rmepumpe, Abluft/Zuluft mit W\xDCT",
                                              "Elektro-Warmwasser-W\xE4rmepumpe, Kellerluft",
                                              "Elektro-Speicher",
                                              "Elektro-Durchlauferhitzer",
                                              "Direkt beheizter Trinkwarmwasserspeicher (Gas)",
                                              "Fern- und Nahw\xE4rme",
                                              "Dezentrale KWK",
                                              "Biomasse-W\xE4rmeerzeuger"};

std::vector<TEingabe<TBereichTWW>> WarmwasserFelder()
{
    using W = TBereichTWW;
    std::vector<TEingabe<W>> t;
    t.push_back(Wahl<W>("Trinkwarmwasserbereitung", {"zentral", "dezentral"}, &W::DezentralTW));
    for (int i = 0; i < 3; ++i) {
        const std::string vor = "Leitung " + std::to_string(i + 1) + ": ";
        // Unlike the heating pipes, these do not depend on the central or decentral choice: a
        // pipe's details apply as soon as it is there.
        const auto da = [i](const W& b) { return b.LeitungTW[i].Vorhanden; };
        t.push_back(Wahl<W>(vor + "vorhanden", NeinJa, [i](auto& b) -> auto& { return b.LeitungTW[i].Vorhanden; }));
        t.push_back(Wahl<W>(vor + "Art", {"Stichleitung", "Zirkulationsleitung", "begleitbeheizte Leitung"},
                            [i](auto& b) -> auto& { return b.LeitungTW[i].LeitungArt; }, da));
        t.push_back(Wahl<W>(vor + "Lage", Lage, [i](auto& b) -> auto& { return b.LeitungTW[i].LeitungInnen; }, da));
        t.push_back(Zahl<W>(vor + "L\xE4nge L", "m", 0, 10000, 2, [i](auto& b) -> auto& { return b.LeitungTW[i].Laenge; }, da));
        t.push_back(Zahl<W>(vor + "W\xE4rmeverlustkoeffizient U", "W/(mK)", 0, 5, 3,
                            [i](auto& b) -> auto& { return b.LeitungTW[i].U_Leitung; }, da));
    }
    t.push_back(Zahl<W>("Leistung der Zirkulationspumpe", "W", 0, 5000, 1, &W::P_Zirkulation, [](const W& b) {
        // One pipe that is present and of kind 1, a circulation pipe, is enough. A pipe switched
        // off keeps its kind in the area, so Vorhanden has to be tested too.
        for (const auto& l : b.LeitungTW)
            if (l.Vorhanden && l.LeitungArt == 1) return true;
        return false;
    }));
    t.push_back(Wahl<W>("Trinkwarmwasserspeicher", KeinerVorhanden, &W::SpeicherD));
    const auto speicher = [](const W& b) { return b.SpeicherD != 0; };
    t.push_back(Wahl<W>("Aufstellung des Speichers", Lage, &W::SpeicherInnenD, speicher));
    t.push_back(Wahl<W>("Speicherart", {"indirekt beheizt", "bivalenter Solarspeicher", "elektrisch beheizt", "gasbeheizt"},
                        &W::SpeicherartD, speicher));
    t.push_back(Zahl<W>("Bereitschaftsverlust des Speichers q_B,S", "kWh/d", 0, 20, 3, &W::q_B_S, speicher));
    t.push_back(Wahl<W>("Bereitschaftsverlust \xD7 5/6 (bivalenter Solarspeicher)", NeinJa, &W::SpeicherKorrektur,
                        [](const W& b) { return b.SpeicherD && b.SpeicherartD == 1; }));
    // Covers the two storage kinds charged from a generator, indirectly heated and bivalent solar;
    // those heated by electricity or gas have neither charging power nor charging pump.
    const auto indirekt = [](const W& b) { return b.SpeicherD && (b.SpeicherartD == 0 || b.SpeicherartD == 1); };
    t.push_back(Zahl<W>("Ladeleistung des Speichers", "kW", 0, 5000, 2, &W::P_Speicherladung, indirekt));
    // As with the heating pump the member records the absence, so code 0 is "vorhanden".
    t.push_back(Wahl<W>("Speicherladepumpe", {"vorhanden", "keine"}, &W::OhneLadepumpe, indirekt));
    t.push_back(Zahl<W>("Leistung der Speicherladepumpe", "W", 0, 5000, 1, &W::P_Ladepumpe,
                        [indirekt](const W& b) { return indirekt(b) && !b.OhneLadepumpe; }));
    t.push_back(MitTraegerfolge<W>(Wahl<W>("Erzeuger", ErzeugerTWW, &W::ErzeugerD),
                                   [](W& b) { anlagenbereich::TraegerNachfuehren(b); }));
    TraegerfelderAnfuegen<W>(t, "Energietr\xE4ger des Erzeugers",
                             [](W& b) { return std::tie(b.Energietraeger2, b.f_p2, b.Emissionen2); });
    // Ranges over the indices of ErzeugerTWW, both ends included: 0 to 3 are the boilers, 4 to 7
    // the heating heat pumps. An entry put in the middle of that list would shift each range after
    // it.
    const auto art = [](int von, int bis) {
        return std::function<bool(const W&)>([von, bis](const W& b) { return b.ErzeugerD >= von && b.ErzeugerD <= bis; });
    };
    t.push_back(Zahl<W>("Nennleistung des Kessels", "kW", 0, 5000, 2, &W::P_Kessel, art(0, 3)));
    t.push_back(Zahl<W>("Wirkungsgrad des Kessels", "", 0.1, 1.2, 3, &W::eta_Kessel, art(0, 3)));
    t.push_back(Zahl<W>("Bereitschaftsverlust des Kessels q_B", "", 0, 0.5, 4, &W::q_B_Kessel, art(0, 3)));
    t.push_back(Zahl<W>("Hilfsenergieleistung des Kessels", "kW", 0, 100, 3, &W::P_KesselHilfs, art(0, 3)));
    // Stored from 0: the third heating area is code 2 and is shown as "Heizbereich 3".
    t.push_back(Wahl<W>("Heizbereich der W\xE4rmepumpe", Stufen(1, 30, "Heizbereich "), &W::HAIndexWP, art(4, 7)));
    t.push_back(Wahl<W>("Elektrische Erg\xE4nzung", NeinJa, &W::ElektroErgaenzung, art(4, 7)));
    t.push_back(Zahl<W>("Leistungszahl der Warmwasser-W\xE4rmepumpe", "", 0, 10, 2, &W::COP_TW, art(8, 11)));
    t.push_back(Zahl<W>("Faktor der Leistungszahl", "", 0, 2, 3, &W::COP_Faktor, art(8, 11)));
    t.push_back(Zahl<W>("Kellerluftfaktor", "", 0, 2, 3, &W::KellerluftFaktor, art(10, 10)));
    t.push_back(Zahl<W>("Abzug der Abluft-W\xE4rmepumpe", "kWh/(m\xB2"
                                                       "a)",
                        0, 100, 2, &W::Q_TW_Abzug, art(11, 11)));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            t.push_back(Zahl<W>("Luftstrom " + std::to_string(i + 1) + ", Kennwert " + std::to_string(j + 1), "", 0, 10000, 3,
                                [i, j](auto& b) -> auto& { return b.Luftvolumen[i][j]; }, art(11, 11)));
    t.push_back(Zahl<W>("Wirkungsgrad des Gasspeichers", "", 0.1, 1.2, 3, &W::eta_Gasspeicher, art(14, 14)));
    t.push_back(Wahl<W>("Heizbereich des Biomasse-Kessels", Stufen(1, 30, "Heizbereich "), &W::HAIndexBiomasse,
                        art(17, 17)));
    t.push_back(Wahl<W>("Ohne Sommerbetrieb des Biomasse-Kessels", NeinJa, &W::BiomasseOhneSommer, art(17, 17)));
    t.push_back(Wahl<W>("Solaranlage", {"keine", "vorhanden"}, &W::SolarD));
    const auto solar = [](const W& b) { return b.SolarD != 0; };
    t.push_back(Wahl<W>("Kollektor", {"Flachkollektor", "Vakuumr\xF6hrenkollektor"}, &W::KollektorArt, solar));
    // The names count from 1 and the array from 0: "k1" is KollektorKennwert[0].
    for (int i = 0; i < 5; ++i)
        t.push_back(Zahl<W>("Kollektorkennwert k" + std::to_string(i + 1), "", 0, 100, 3,
                            [i](auto& b) -> auto& { return b.KollektorKennwert[i]; }, solar));
    t.push_back(Zahl<W>("Kollektorfl\xE4"
                        "che A",
                        "m\xB2", 0, 1000, 2, &W::A_Kollektor, solar));
    t.push_back(Wahl<W>("Neigung (Zeile der Tabelle f_NA)", Stufen(0, 6, "Zeile "), &W::NeigungIndex, solar));
    t.push_back(Wahl<W>("Ausrichtung (Spalte der Tabelle f_NA)", Stufen(0, 8, "Spalte "), &W::AusrichtungIndex, solar));
    // The angle in degrees is a member apart from the table row above; entering one does not set
    // the other.
    t.push_back(Zahl<W>("Kollektorneigung", "\xB0", 0, 90, 1, &W::Neigung, solar));
    t.push_back(Zahl<W>("Volumen des Solarspeichers V_s", "l", 0, 100000, 1, &W::V_Solar, solar));
    t.push_back(Zahl<W>("Speichervolumen V", "l", 0, 100000, 1, &W::V_Speicher, solar));
    t.push_back(Zahl<W>("Bereitschaftsverlust dieses Speichers q_B", "kWh/d", 0, 20, 3, &W::q_B_Solar, solar));
    t.push_back(Zahl<W>("Leistung der Solarpumpe", "W", 0, 5000, 1, &W::P_Solarpumpe, solar));
    // The upper limit is the hours of a year, 365 * 24 = 8760.
    t.push_back(Zahl<W>("Laufzeit der Solarpumpe", "h/a", 0, 8760, 0, &W::t_Solarpumpe, solar));
    return t;
}

// --- ventilation ---

std::vector<TEingabe<TBereichLA>> LueftungFelder()
{
    using L = TBereichLA;
    std::vector<TEingabe<L>> t;
    t.push_back(Wahl<L>("Anlagenart",
                        {"Abluft-Anlage (ohne W\xE4rmer\xFC"
                         "ckgewinnung)",
                         "Abluft / Zuluft - W\xE4rme\xFC"
                         "bertrager (ohne W\xE4rmepumpe)",
                         "Abluft / Zuluft - W\xE4rmepumpe ohne W\xE4rme\xFC"
                         "bertrager",
                         "Abluft / Zuluft - W\xE4rmepumpe mit W\xE4rme\xFC"
                         "bertrager"},
                        &L::AnlagenArtD));
    // The field is wrapped after it was appended: a copy goes in and the result takes its place. A
    // change between the kinds of plant then lets the carrier follow.
    t.back() = MitTraegerfolge<L>(t.back(), [](L& b) { anlagenbereich::TraegerNachfuehren(b); });
    t.push_back(Zahl<L>("Anlagenluftwechsel n", "1/h", 0, 5, 2, &L::n_LuftD));
    t.push_back(Wahl<L>("Anlagenoption nach Tabelle C.2-1", Stufen(0, 3), &L::Uebergabe1D));
    t.push_back(Wahl<L>("Luftausl\xE4sse", {"im Au\xDF"
                                          "enwandbereich",
                                          "im Innenwandbereich"},
                        &L::AuslaesseD));
    t.push_back(Wahl<L>("Regelung", {"Einzelraumregelung", "zentrale Vorregelung", "keine"}, &L::RegelungD));
    // Takes a list and not a range, because the kinds that share a field need not be neighbours:
    // the heat exchanger occurs in 1 and 3.
    const auto art = [](std::initializer_list<int> arten) {
        // The array behind an initializer_list ends with the call of art, while the function
        // returned here is kept in the table; hence the copy into a vector that the function owns.
        std::vector<int> a(arten);
        return std::function<bool(const L&)>([a](const L& b) {
            for (int k : a)
                if (b.AnlagenArtD == k) return true;
            return false;
        });
    };
    t.push_back(Zahl<L>("Ventilatorleistung der Abluftanlage", "W/(m\xB3/h)", 0, 5, 3, &L::P_Abluftventilator, art({0})));
    t.push_back(Zahl<L>("Zusatzleistung der Abluftanlage", "W", 0, 100000, 1, &L::P_ZusatzAbluft, art({0})));
    // The heat pump of kind 2 and that of kind 3 have members of their own, such as WPKlasse and
    // WPKlasse3, so entries for one are kept while the other is chosen.
    t.push_back(Zahl<L>("Spezifische W\xE4rmepumpenleistung", "W/m\xB2", 0, 100, 2, &L::P_WPspezifisch, art({2})));
    t.push_back(Zahl<L>("Leistungszahl der W\xE4rmepumpe", "", 0, 10, 2, &L::COP_WP, art({2})));
    t.push_back(Wahl<L>("Klasse nach Tabelle 5.2-9", Stufen(0, 6), &L::WPKlasse, art({2})));
    t.push_back(Wahl<L>("Abzug von 2 W/m\xB2", NeinJa, &L::WPAbzug, art({2})));
    TraegerfelderAnfuegen<L>(t, "Energietr\xE4ger der W\xE4rmepumpe",
                             [](L& b) { return std::tie(b.Energietraeger3, b.f_p3, b.Emissionen3); }, art({2}));
    t.push_back(Wahl<L>("W\xE4rmepumpenleistung", {"berechnet", "eingegeben"}, &L::P_WPVorgegeben, art({3})));
    t.push_back(Zahl<L>("W\xE4rmepumpenleistung P_WP", "W/m\xB2", 0, 100, 2, &L::P_WPEingabe,
                        [](const L& b) { return b.AnlagenArtD != 3 || b.P_WPVorgegeben; }));
    // The parts and the factor apply while P_WPVorgegeben is 0, the "berechnet" choice above.
    const auto berechnet = [](const L& b) { return b.AnlagenArtD == 3 && !b.P_WPVorgegeben; };
    t.push_back(Zahl<L>("Leistungsanteil 1", "W/m\xB2", 0, 100, 3, &L::P_WPTeil1, berechnet));
    t.push_back(Zahl<L>("Leistungsanteil 2", "W/m\xB2", 0, 100, 3, &L::P_WPTeil2, berechnet));
    t.push_back(Zahl<L>("Faktor der Leistung", "", 0, 100, 3, &L::P_WPFaktor, berechnet));
    for (int i = 0; i < 3; ++i)
        t.push_back(Zahl<L>("Leistungszahl im Betriebspunkt " + std::to_string(i + 1), "", 0, 10, 2,
                            [i](auto& b) -> auto& { return b.COP_WP3[i]; }, art({3})));
    t.push_back(Wahl<L>("Klasse nach Tabelle 5.2-10", Stufen(0, 6), &L::WPKlasse3, art({3})));
    // The blank at the end sets the name apart from the same field of kind 2. It has to stay,
    // though it looks like a slip.
    t.push_back(Wahl<L>("Abzug von 2 W/m\xB2 ", NeinJa, &L::WPAbzug3, art({3})));
    // The blank keeps this carrier apart from the one of kind 2, and TraegerfelderAnfuegen passes
    // it on to the name of the factor field.
    TraegerfelderAnfuegen<L>(t, "Energietr\xE4ger der W\xE4rmepumpe ",
                             [](L& b) { return std::tie(b.Energietraeger4, b.f_p4, b.Emissionen4); }, art({3}));
    t.push_back(Zahl<L>("W\xE4rmebereitstellungsgrad eta_WR\xDC", "", 0, 1, 3, &L::eta_WUET, art({1, 3})));
    t.push_back(Wahl<L>("Nachweis des W\xE4rmebereitstellungsgrads", NeinJa, &L::WUETNachweis1, art({1, 3})));
    t.push_back(Wahl<L>("Nachweis unter Pr\xFC"
                        "fbedingungen",
                        NeinJa, &L::WUETNachweis2, art({1, 3})));
    t.push_back(Zahl<L>("Ventilatorleistung", "W/(m\xB3/h)", 0, 5, 3, &L::P_Ventilator, art({1, 2, 3})));
    t.push_back(Zahl<L>("Zusatzleistung", "W", 0, 100000, 1, &L::P_ZusatzVentilator, art({1, 2, 3})));
    // Each choice opens one of the next three fields: 0 the factor, 1 the proof of efficiency, 2
    // the step of the table.
    t.push_back(Wahl<L>("Ventilator", {"mit Faktor", "mit Zuschlag 0,2", "nach Tabelle 5.2-4"}, &L::VentilatorArtD, art({1, 2, 3})));
    t.push_back(Zahl<L>("Faktor des Ventilators", "", 0, 10, 3, &L::VentilatorFaktor,
                        [](const L& b) { return b.AnlagenArtD >= 1 && b.VentilatorArtD == 0; }));
    t.push_back(Wahl<L>("Wirkungsgrad des Ventilators nachgewiesen", NeinJa, &L::VentilatorNachweis,
                        [](const L& b) { return b.AnlagenArtD >= 1 && b.VentilatorArtD == 1; }));
    t.push_back(Wahl<L>("Stufe nach Tabelle 5.2-4", Stufen(0, 12), &L::VentilatorStufe,
                        [](const L& b) { return b.AnlagenArtD >= 1 && b.VentilatorArtD == 2; }));
    for (int i = 0; i < 5; ++i) {
        const std::string vor = "Kanal " + std::to_string(i + 1) + ": ";
        // Ducts belong to plants with supply air, kinds 1 to 3. Going back to kind 0 hides them
        // without clearing Vorhanden, so the kind is tested as well.
        const auto da = [i](const L& b) { return b.AnlagenArtD >= 1 && b.Kanal[i].Vorhanden; };
        t.push_back(Wahl<L>(vor + "vorhanden", NeinJa, [i](auto& b) -> auto& { return b.Kanal[i].Vorhanden; }, art({1, 2, 3})));
        t.push_back(Wahl<L>(vor + "Luftart (Spalte der Tabelle 5-3)", Stufen(0, 3), [i](auto& b) -> auto& { return b.Kanal[i].LuftKlasse; }, da));
        // Has three places and counts differently from Lage: inside is 2 here, where it is 1 for a
        // pipe.
        t.push_back(Wahl<L>(vor + "Lage",
                            {"au\xDF"
                             "en (Au\xDF"
                             "entemperatur der Heizperiode)",
                             "unbeheizt (13 \xB0"
                             "C)",
                             "innerhalb der thermischen H\xFClle"},
                            [i](auto& b) -> auto& { return b.Kanal[i].KanalLage; }, da));
        t.push_back(Zahl<L>(vor + "W\xE4rmeverlustkoeffizient U", "W/(mK)", 0, 5, 3, [i](auto& b) -> auto& { return b.Kanal[i].U_Kanal; }, da));
        t.push_back(Zahl<L>(vor + "L\xE4nge L", "m", 0, 10000, 2, [i](auto& b) -> auto& { return b.Kanal[i].L_Kanal; }, da));
    }
    t.push_back(Wahl<L>("Luftheizung", {"keine", "vorhanden"}, &L::LuftheizungD));
    const auto heizung = [](const L& b) { return b.LuftheizungD != 0; };
    t.push_back(Wahl<L>("Heizregister", {"elektrisch", "Wasser aus der Heizungsanlage", "Biomasse-W\xE4rmeerzeuger"}, &L::LuftheizungArt,
                        heizung));
    t.push_back(Zahl<L>("Zulufttemperatur", "\xB0"
                                            "C",
                        10, 60, 1, &L::theta_Zuluft, heizung));
    t.push_back(Zahl<L>("Wirkungsgrad des Biomasse-Erzeugers", "", 0.1, 1.5, 3, &L::eta_Luftheizung,
                        [](const L& b) { return b.LuftheizungD && b.LuftheizungArt == 2; }));
    // Applies to water (1) and biomass (2), as an electric coil hangs on no heating area; the
    // efficiency above is for biomass alone. The code counts from 0, so 0 is shown as "Heizbereich
    // 1".
    t.push_back(Wahl<L>("Heizbereich des Heizregisters", Stufen(1, 30, "Heizbereich "), &L::LuftheizungHA,
                        [](const L& b) { return b.LuftheizungD && b.LuftheizungArt > 0; }));
    return t;
}

} // namespace

// The parameter has no name and is not read; its type alone selects the table, so a null pointer
// of the right type will do.
const std::vector<TEingabe<TBereichHA>>& Eingaben(const TBereichHA*)
{
    // Built once, at the first call, and then kept, so the reference stays good while the program
    // runs. That first call needs the word lists above to exist already and must not come from the
    // static initialisation of another source file.
    static const auto t = HeizungFelder();
    return t;
}
const std::vector<TEingabe<TBereichTWW>>& Eingaben(const TBereichTWW*)
{
    static const auto t = WarmwasserFelder();
    return t;
}
const std::vector<TEingabe<TBereichLA>>& Eingaben(const TBereichLA*)
{
    static const auto t = LueftungFelder();
    return t;
}

// Gives the field as one line of text, name and value. It does not ask Gilt, so the caller has to
// leave out fields that do not apply to the area.
template <class B> std::string Zeile(const TEingabe<B>& e, const B& b)
{
    const double w = e.Lesen(b);
    if (!e.Auswahl.empty()) {
        const long i = std::lround(w);
        // A code outside the list is shown as its number instead of being used as an index: with 4
        // texts, code 3 gives the last text and code 7 gives the number 7.
        return e.Name + ": " + (i >= 0 && i < static_cast<long>(e.Auswahl.size()) ? e.Auswahl[i] : ZahlText(w, 0));
    }
    // The blank is added together with the unit, so a value without a unit ends with its last
    // digit.
    return e.Name + ": " + ZahlText(w, e.Stellen) + (e.Einheit.empty() ? "" : " " + e.Einheit);
}
// The body of Zeile stands in this source file, so other files can link only to the instances
// named here. A further kind of area needs its own line.
template std::string Zeile(const TEingabe<TBereichHA>&, const TBereichHA&);
template std::string Zeile(const TEingabe<TBereichTWW>&, const TBereichTWW&);
template std::string Zeile(const TEingabe<TBereichLA>&, const TBereichLA&);

} // namespace guidesteps::anlagenfelder
