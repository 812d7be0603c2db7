#include "model/TAnlageneingaben.h"

#include "model/Eingabenabschnitt.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"

#include <charconv>
#include <cstring>
#include <cstdint>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

namespace anlageneingaben {

namespace {

// A field's key inside its area: a head, for an element of an array its index, and a tail
// ("LeitungHA", 0, ".Laenge" is "LeitungHA0.Laenge"). Set down in a caller's buffer only
// where a key is needed: a save and an open go through every field of every area.
struct TName {
    std::string_view kopf;
    int index = -1;
    std::string_view rest = {};
    void Anhaengen(std::string& s) const
    {
        s.append(kopf);
        if (index >= 0) {
            char ziffern[12];
            s.append(ziffern, std::to_chars(ziffern, ziffern + sizeof ziffern, index).ptr);
        }
        s.append(rest);
    }
};

// Every input of an area that the image has no place for, by its key: f(name, member).
template <class F> void Felder(TBereichHA& b, F&& f)
{
    for (int i = 0; i < 3; ++i) {
        f(TName{"LeitungHA", i, ".Vorhanden"}, b.LeitungHA[i].Vorhanden);
        f(TName{"LeitungHA", i, ".LeitungArt"}, b.LeitungHA[i].LeitungArt);
        f(TName{"LeitungHA", i, ".LeitungInnen"}, b.LeitungHA[i].LeitungInnen);
        f(TName{"LeitungHA", i, ".Laenge"}, b.LeitungHA[i].Laenge);
        f(TName{"LeitungHA", i, ".U_Leitung"}, b.LeitungHA[i].U_Leitung);
    }
    f(TName{"DezentralArtB"}, b.DezentralArtB);
    f(TName{"DezentralOptionB"}, b.DezentralOptionB);
    f(TName{"ElektroArtB"}, b.ElektroArtB);
    f(TName{"LeistungsKlasseHB"}, b.LeistungsKlasseHB);
    f(TName{"HeizkreisB"}, b.HeizkreisB);
    f(TName{"Uebergabe"}, b.Uebergabe);
    f(TName{"UebergabeLage"}, b.UebergabeLage);
    f(TName{"ReglerFrei"}, b.ReglerFrei);
    f(TName{"ReglerIntegriert"}, b.ReglerIntegriert);
    f(TName{"ReglerSonst"}, b.ReglerSonst);
    f(TName{"UebergabeHilfsenergie"}, b.UebergabeHilfsenergie);
    f(TName{"LeitungDezentral"}, b.LeitungDezentral);
    f(TName{"VerteilungInnen"}, b.VerteilungInnen);
    f(TName{"StraengeInnen"}, b.StraengeInnen);
    f(TName{"Pufferspeicher"}, b.Pufferspeicher);
    f(TName{"PufferOhneHilfsenergie"}, b.PufferOhneHilfsenergie);
    f(TName{"PufferHilfsenergieErhoeht"}, b.PufferHilfsenergieErhoeht);
    f(TName{"ErzeugerUnten"}, b.ErzeugerUnten);
    f(TName{"Erzeuger2Vorhanden"}, b.Erzeuger2Vorhanden);
    f(TName{"Erzeuger2Unten"}, b.Erzeuger2Unten);
    for (int i = 0; i < 3; ++i) f(TName{"AnteilErzeuger", i}, b.AnteilErzeuger[i]);
    f(TName{"SolarHeizung"}, b.SolarHeizung);
}

template <class F> void Felder(TBereichTWW& b, F&& f)
{
    f(TName{"VerteilungArt"}, b.VerteilungArt);
    f(TName{"Zirkulation"}, b.Zirkulation);
    f(TName{"VerteilungInnen"}, b.VerteilungInnen);
    f(TName{"VerteilungHalbiert"}, b.VerteilungHalbiert);
    f(TName{"VerteilungAbzug"}, b.VerteilungAbzug);
    for (int i = 0; i < 4; ++i) {
        f(TName{"Dezentral", i}, b.Dezentral[i]);
        f(TName{"DezentralAnteil", i}, b.DezentralAnteil[i]);
    }
    f(TName{"Speicher"}, b.Speicher);
    f(TName{"SpeicherAussen"}, b.SpeicherAussen);
    f(TName{"VerteilungOhneHilfsenergie"}, b.VerteilungOhneHilfsenergie);
    f(TName{"Erzeuger"}, b.Erzeuger);
    f(TName{"Kesselart"}, b.Kesselart);
    f(TName{"WPQuelle"}, b.WPQuelle);
    f(TName{"WPQuelleTW"}, b.WPQuelleTW);
    f(TName{"Solar"}, b.Solar);
    f(TName{"SolarSchalterA"}, b.SolarSchalterA);
    f(TName{"SolarSchalterB"}, b.SolarSchalterB);
    f(TName{"SolarKlein"}, b.SolarKlein);
    f(TName{"HAIndexWP"}, b.HAIndexWP);
    f(TName{"ElektroErgaenzung"}, b.ElektroErgaenzung);
    f(TName{"HAIndexBiomasse"}, b.HAIndexBiomasse);
    f(TName{"BiomasseOhneSommer"}, b.BiomasseOhneSommer);
    f(TName{"KollektorArt"}, b.KollektorArt);
    f(TName{"StandardkesselAlt"}, b.StandardkesselAlt);
    f(TName{"NTKesselArt"}, b.NTKesselArt);
    f(TName{"KesselPlus"}, b.KesselPlus);
    f(TName{"LeistungsKlasse"}, b.LeistungsKlasse);
    f(TName{"DurchlaufNeu"}, b.DurchlaufNeu);
}

template <class F> void Felder(TBereichLA& b, F&& f)
{
    f(TName{"WRG"}, b.WRG);
    f(TName{"VentilatorZusatz"}, b.VentilatorZusatz);
    f(TName{"Luftheizung"}, b.Luftheizung);
    for (int i = 0; i < 3; ++i) f(TName{"KanalAnteil", i}, b.KanalAnteil[i]);
    f(TName{"Uebergabe1"}, b.Uebergabe1);
    f(TName{"Auslaesse"}, b.Auslaesse);
    f(TName{"Regelung"}, b.Regelung);
    f(TName{"HilfsArtOhneWUT"}, b.HilfsArtOhneWUT);
    f(TName{"HilfsArtMitWUT"}, b.HilfsArtMitWUT);
}

// The entered plant of procedure 5 and the system combination of procedure 4, kept with
// their variant ("V0.Vorgabe.eta_Vorgabe"); the entered e_P and procedure 6's target and
// deviation have their places in the image.
template <class F> void VariantenFelder(TProjekt& v, F&& f)
{
    f(TName{"TraegerVorgabe"}, v.TraegerVorgabe);
    f(TName{"eta_Vorgabe"}, v.eta_Vorgabe);
    f(TName{"q_HE_Vorgabe"}, v.q_HE_Vorgabe);
    f(TName{"SK_Code1"}, v.SK_Code1);
    f(TName{"SK_Code2"}, v.SK_Code2);
    f(TName{"SK_Heizoel"}, v.SK_Heizoel);
}

// Values in the C form, the shortest text that reads back as the same number, set down in
// the object's own room.
class TWerttext {
public:
    std::string_view operator()(bool w) { return w ? "1" : "0"; }
    std::string_view operator()(int16_t w) { return eingabenabschnitt::Zahltext(w, zeichen_); }
    std::string_view operator()(uint8_t w) { return eingabenabschnitt::Zahltext(static_cast<int16_t>(w), zeichen_); }
    std::string_view operator()(double w) { return eingabenabschnitt::Zahltext(w, zeichen_); }

private:
    char zeichen_[eingabenabschnitt::ZahltextBreite];
};

bool Wert(std::string_view t, bool& w)
{
    if (t != "0" && t != "1") return false;
    w = t == "1";
    return true;
}
bool Wert(std::string_view t, int16_t& w) { return eingabenabschnitt::ZahlLesen(t, w); }
bool Wert(std::string_view t, uint8_t& w)
{
    int16_t z = 0;
    if (!eingabenabschnitt::ZahlLesen(t, z) || z < 0 || z > 255) return false;
    w = static_cast<uint8_t>(z);
    return true;
}
bool Wert(std::string_view t, double& w) { return eingabenabschnitt::ZahlLesen(t, w); }

// The texts of a new area's fields, in the order of Felder; a new area is the same at
// every save, so they are found once.
template <class B> const std::vector<std::string>& Vorgabetexte()
{
    static const std::vector<std::string> texte = [] {
        B neu;
        std::vector<std::string> t;
        TWerttext text;
        Felder(neu, [&](const TName&, auto& m) { t.emplace_back(text(m)); });
        return t;
    }();
    return texte;
}

// The keys and values of one area that differ from a new area's (`vorgaben`); `schluessel`
// holds the area's part of the key ("V0.HA1.") and is left so.
template <class B>
void Zeilen(const B& b, const std::vector<std::string>& vorgaben, std::string& schluessel,
            std::vector<std::string>& zeilen)
{
    const size_t praefix = schluessel.size();
    size_t i = 0;
    TWerttext text;
    Felder(const_cast<B&>(b), [&](const TName& name, auto& m) {
        const std::string_view t = text(m);
        if (t == vorgaben[i++]) return;
        name.Anhaengen(schluessel);
        std::string& zeile = zeilen.emplace_back(schluessel);
        zeile.append(1, '=').append(t);
        schluessel.resize(praefix);
    });
}

// Appends an area's number and the dot behind it to the key.
void Nummer(std::string& schluessel, int16_t nummer)
{
    char ziffern[8];
    schluessel.append(ziffern, std::to_chars(ziffern, ziffern + sizeof ziffern, nummer).ptr).push_back('.');
}

template <class L>
void ListeZeilen(const L& liste, const std::vector<std::string>& vorgaben, std::string& schluessel,
                 std::vector<std::string>& zeilen)
{
    const size_t praefix = schluessel.size();
    for (const auto* b : liste) {
        Nummer(schluessel, b->Nummer);
        Zeilen(*b, vorgaben, schluessel, zeilen);
        schluessel.resize(praefix);
    }
}

template <class L> bool ListeLesen(L& liste, std::string& schluessel, const eingabenabschnitt::TWerte& werte)
{
    const size_t praefix = schluessel.size();
    bool genommen = false;
    for (auto* b : liste) {
        Nummer(schluessel, b->Nummer);
        // An area the section holds no key of has nothing to take.
        const auto erster = werte.lower_bound(schluessel);
        if (erster != werte.end() && erster->first.starts_with(schluessel)) {
            const size_t bereich = schluessel.size();
            // Areas of equal numbers (a damaged file) take the values of the first.
            Felder(*b, [&](const TName& name, auto& m) {
                name.Anhaengen(schluessel);
                const auto w = werte.find(schluessel);
                if (w != werte.end() && Wert(w->second, m)) genommen = true;
                schluessel.resize(bereich);
            });
        }
        schluessel.resize(praefix);
    }
    return genommen;
}

// Sets the key to a variant's part of it and its list's ("V0.HA").
void Variante(std::string& schluessel, int16_t nummer, const char* liste)
{
    schluessel.assign(1, 'V');
    Nummer(schluessel, nummer);
    schluessel.append(liste);
}

std::vector<std::string> AlleZeilen(const TGesamtProjekt& projekt)
{
    const std::vector<std::string>& ha = Vorgabetexte<TBereichHA>();
    const std::vector<std::string>& tww = Vorgabetexte<TBereichTWW>();
    const std::vector<std::string>& la = Vorgabetexte<TBereichLA>();
    static const std::vector<std::string> vorgabe = [] {
        TEnergietraegerFelder neu;
        std::vector<std::string> t;
        TWerttext text;
        t.emplace_back(text(neu.TraegerVorgabe));
        t.emplace_back(text(neu.eta_Vorgabe));
        t.emplace_back(text(neu.q_HE_Vorgabe));
        t.emplace_back(text(neu.SK_Code1));
        t.emplace_back(text(neu.SK_Code2));
        t.emplace_back(text(neu.SK_Heizoel));
        return t;
    }();
    std::vector<std::string> zeilen;
    std::string schluessel;
    for (const TProjekt* v : projekt.Varianten) {
        Variante(schluessel, v->Nummer, "Vorgabe.");
        size_t i = 0;
        TWerttext text;
        VariantenFelder(const_cast<TProjekt&>(*v), [&](const TName& name, auto& m) {
            const std::string_view t = text(m);
            if (t == vorgabe[i++]) return;
            std::string& zeile = zeilen.emplace_back(schluessel);
            name.Anhaengen(zeile);
            zeile.append(1, '=').append(t);
        });
        Variante(schluessel, v->Nummer, "HA");
        ListeZeilen(v->BereicheHA, ha, schluessel, zeilen);
        Variante(schluessel, v->Nummer, "TWW");
        ListeZeilen(v->BereicheTWW, tww, schluessel, zeilen);
        Variante(schluessel, v->Nummer, "LA");
        ListeZeilen(v->BereicheLA, la, schluessel, zeilen);
    }
    return zeilen;
}

} // namespace

std::string Abschnitt(const TGesamtProjekt& projekt) { return eingabenabschnitt::Text(AlleZeilen(projekt)); }

bool Schreiben(const TGesamtProjekt& projekt, TProfilPuffer& ini)
{
    return eingabenabschnitt::Schreiben(Sektion, AlleZeilen(projekt), ini);
}

bool Lesen(TGesamtProjekt& projekt, const TProfilPuffer& ini)
{
    const std::vector<std::string> zeilen = eingabenabschnitt::Lesen(Sektion, ini);
    const eingabenabschnitt::TWerte werte = eingabenabschnitt::Werte(std::vector<std::string_view>(zeilen.begin(), zeilen.end()));
    if (werte.empty()) return false;
    bool genommen = false;
    std::string schluessel;
    for (TProjekt* v : projekt.Varianten) {
        Variante(schluessel, v->Nummer, "Vorgabe.");
        const size_t praefix = schluessel.size();
        bool traeger = false;
        VariantenFelder(*v, [&](const TName& name, auto& m) {
            name.Anhaengen(schluessel);
            const auto w = werte.find(schluessel);
            if (w != werte.end() && Wert(w->second, m)) {
                genommen = true;
                traeger = traeger || name.kopf == "TraegerVorgabe";
            }
            schluessel.resize(praefix);
        });
        // Values outside their ranges are not taken: a carrier outside the table, an efficiency
        // outside 0 to 1000 %, a negative auxiliary energy.
        if (v->TraegerVorgabe < 0 || v->TraegerVorgabe > 22) v->TraegerVorgabe = 0;
        if (!(v->eta_Vorgabe >= 0 && v->eta_Vorgabe <= 1000)) v->eta_Vorgabe = 0;
        if (!(v->q_HE_Vorgabe >= 0 && v->q_HE_Vorgabe <= 1000)) v->q_HE_Vorgabe = 0;
        // A system combination outside its four systems, two age classes and two carriers.
        if (v->SK_Code1 < 0 || v->SK_Code1 > 3) v->SK_Code1 = 0;
        if (v->SK_Code2 < 0 || v->SK_Code2 > 1) v->SK_Code2 = 0;
        if (v->SK_Heizoel > 1) v->SK_Heizoel = 0;
        if (traeger) {
            v->f_p_Vorgabe_Traeger = GetPrimaerenergiefaktor(v->TraegerVorgabe, 0, 0, 1.1);
            v->EmissionenVorgabeTraeger.StandardVexa(v->TraegerVorgabe);
        }
        Variante(schluessel, v->Nummer, "HA");
        genommen = ListeLesen(v->BereicheHA, schluessel, werte) | genommen;
        Variante(schluessel, v->Nummer, "TWW");
        genommen = ListeLesen(v->BereicheTWW, schluessel, werte) | genommen;
        Variante(schluessel, v->Nummer, "LA");
        genommen = ListeLesen(v->BereicheLA, schluessel, werte) | genommen;
    }
    return genommen;
}

} // namespace anlageneingaben
