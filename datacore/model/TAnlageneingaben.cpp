#include "model/TAnlageneingaben.h"

#include "model/Eingabenabschnitt.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include <charconv>
#include <cstring>
#include <cstdint>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

namespace anlageneingaben {

namespace {

// Every input of an area that the image has no place for, by its key: f(name, member).
template <class F> void Felder(TBereichHA& b, F&& f)
{
    for (int i = 0; i < 3; ++i) {
        const std::string l = "LeitungHA" + std::to_string(i) + ".";
        f(l + "Vorhanden", b.LeitungHA[i].Vorhanden);
        f(l + "LeitungArt", b.LeitungHA[i].LeitungArt);
        f(l + "LeitungInnen", b.LeitungHA[i].LeitungInnen);
        f(l + "Laenge", b.LeitungHA[i].Laenge);
        f(l + "U_Leitung", b.LeitungHA[i].U_Leitung);
    }
    f("DezentralArtB", b.DezentralArtB);
    f("DezentralOptionB", b.DezentralOptionB);
    f("ElektroArtB", b.ElektroArtB);
    f("LeistungsKlasseHB", b.LeistungsKlasseHB);
    f("HeizkreisB", b.HeizkreisB);
    f("Uebergabe", b.Uebergabe);
    f("UebergabeLage", b.UebergabeLage);
    f("ReglerFrei", b.ReglerFrei);
    f("ReglerIntegriert", b.ReglerIntegriert);
    f("ReglerSonst", b.ReglerSonst);
    f("UebergabeHilfsenergie", b.UebergabeHilfsenergie);
    f("LeitungDezentral", b.LeitungDezentral);
    f("VerteilungInnen", b.VerteilungInnen);
    f("StraengeInnen", b.StraengeInnen);
    f("Pufferspeicher", b.Pufferspeicher);
    f("PufferOhneHilfsenergie", b.PufferOhneHilfsenergie);
    f("PufferHilfsenergieErhoeht", b.PufferHilfsenergieErhoeht);
    f("ErzeugerUnten", b.ErzeugerUnten);
    f("Erzeuger2Vorhanden", b.Erzeuger2Vorhanden);
    f("Erzeuger2Unten", b.Erzeuger2Unten);
    for (int i = 0; i < 3; ++i) f("AnteilErzeuger" + std::to_string(i), b.AnteilErzeuger[i]);
    f("SolarHeizung", b.SolarHeizung);
}

template <class F> void Felder(TBereichTWW& b, F&& f)
{
    f("VerteilungArt", b.VerteilungArt);
    f("Zirkulation", b.Zirkulation);
    f("VerteilungInnen", b.VerteilungInnen);
    f("VerteilungHalbiert", b.VerteilungHalbiert);
    f("VerteilungAbzug", b.VerteilungAbzug);
    for (int i = 0; i < 4; ++i) {
        f("Dezentral" + std::to_string(i), b.Dezentral[i]);
        f("DezentralAnteil" + std::to_string(i), b.DezentralAnteil[i]);
    }
    f("Speicher", b.Speicher);
    f("SpeicherAussen", b.SpeicherAussen);
    f("VerteilungOhneHilfsenergie", b.VerteilungOhneHilfsenergie);
    f("Erzeuger", b.Erzeuger);
    f("Kesselart", b.Kesselart);
    f("WPQuelle", b.WPQuelle);
    f("WPQuelleTW", b.WPQuelleTW);
    f("Solar", b.Solar);
    f("SolarSchalterA", b.SolarSchalterA);
    f("SolarSchalterB", b.SolarSchalterB);
    f("SolarKlein", b.SolarKlein);
    f("HAIndexWP", b.HAIndexWP);
    f("ElektroErgaenzung", b.ElektroErgaenzung);
    f("HAIndexBiomasse", b.HAIndexBiomasse);
    f("BiomasseOhneSommer", b.BiomasseOhneSommer);
    f("KollektorArt", b.KollektorArt);
    f("StandardkesselAlt", b.StandardkesselAlt);
    f("NTKesselArt", b.NTKesselArt);
    f("KesselPlus", b.KesselPlus);
    f("LeistungsKlasse", b.LeistungsKlasse);
    f("DurchlaufNeu", b.DurchlaufNeu);
}

template <class F> void Felder(TBereichLA& b, F&& f)
{
    f("WRG", b.WRG);
    f("VentilatorZusatz", b.VentilatorZusatz);
    f("Luftheizung", b.Luftheizung);
    for (int i = 0; i < 3; ++i) f("KanalAnteil" + std::to_string(i), b.KanalAnteil[i]);
    f("Uebergabe1", b.Uebergabe1);
    f("Auslaesse", b.Auslaesse);
    f("Regelung", b.Regelung);
    f("HilfsArtOhneWUT", b.HilfsArtOhneWUT);
    f("HilfsArtMitWUT", b.HilfsArtMitWUT);
}

// Values in the C form, the shortest text that reads back as the same number.
std::string Text(bool w) { return w ? "1" : "0"; }
std::string Text(int16_t w) { return eingabenabschnitt::Zahltext(w); }
std::string Text(double w) { return eingabenabschnitt::Zahltext(w); }

bool Wert(std::string_view t, bool& w)
{
    if (t != "0" && t != "1") return false;
    w = t == "1";
    return true;
}
bool Wert(std::string_view t, int16_t& w) { return eingabenabschnitt::ZahlLesen(t, w); }
bool Wert(std::string_view t, double& w) { return eingabenabschnitt::ZahlLesen(t, w); }

// The texts of a new area's fields, in the order of Felder.
template <class B> std::vector<std::string> Vorgabetexte()
{
    B neu;
    std::vector<std::string> texte;
    Felder(neu, [&](const std::string&, auto& m) { texte.push_back(Text(m)); });
    return texte;
}

// The keys and values of one area that differ from a new area's (`vorgaben`).
template <class B>
void Zeilen(const B& b, const std::vector<std::string>& vorgaben, const std::string& praefix,
            std::vector<std::string>& zeilen)
{
    size_t i = 0;
    Felder(const_cast<B&>(b), [&](const std::string& name, auto& m) {
        const std::string t = Text(m);
        if (t != vorgaben[i++]) zeilen.push_back(praefix + name + "=" + t);
    });
}

template <class L>
void ListeZeilen(const L& liste, const std::vector<std::string>& vorgaben, const std::string& praefix,
                 std::vector<std::string>& zeilen)
{
    for (const auto* b : liste) Zeilen(*b, vorgaben, praefix + std::to_string(b->Nummer) + ".", zeilen);
}

template <class L>
bool ListeLesen(L& liste, const std::string& praefix, const std::map<std::string, std::string, std::less<>>& werte)
{
    bool genommen = false;
    for (auto* b : liste) {
        const std::string p = praefix + std::to_string(b->Nummer) + ".";
        // Areas of equal numbers (a damaged file) take the values of the first.
        Felder(*b, [&](const std::string& name, auto& m) {
            const auto w = werte.find(p + name);
            if (w != werte.end() && Wert(w->second, m)) genommen = true;
        });
    }
    return genommen;
}

std::vector<std::string> AlleZeilen(const TGesamtProjekt& projekt)
{
    // A new area of each kind, once for every area of the project.
    const std::vector<std::string> ha = Vorgabetexte<TBereichHA>(), tww = Vorgabetexte<TBereichTWW>(),
                                   la = Vorgabetexte<TBereichLA>();
    std::vector<std::string> zeilen;
    for (const TProjekt* v : projekt.Varianten) {
        const std::string p = "V" + std::to_string(v->Nummer) + ".";
        ListeZeilen(v->BereicheHA, ha, p + "HA", zeilen);
        ListeZeilen(v->BereicheTWW, tww, p + "TWW", zeilen);
        ListeZeilen(v->BereicheLA, la, p + "LA", zeilen);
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
    for (TProjekt* v : projekt.Varianten) {
        const std::string p = "V" + std::to_string(v->Nummer) + ".";
        genommen = ListeLesen(v->BereicheHA, p + "HA", werte) | genommen;
        genommen = ListeLesen(v->BereicheTWW, p + "TWW", werte) | genommen;
        genommen = ListeLesen(v->BereicheLA, p + "LA", werte) | genommen;
    }
    return genommen;
}

} // namespace anlageneingaben
