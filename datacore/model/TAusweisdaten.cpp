#include "model/TAusweisdaten.h"

#include "model/Eingabenabschnitt.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

namespace ausweisdaten {

namespace {

struct TText {
    char* text;
    size_t groesse;
};

// Every field of the certificate data by its key: f(name, member).
template <class F> void Felder(TAusweisEingaben& e, F&& f)
{
    f("AnlagenblaetterBeigefuegt", e.AnlagenblaetterBeigefuegt);
    f("WaermebrueckenBerechnungBeigefuegt", e.WaermebrueckenBerechnungBeigefuegt);
    f("MessprotokollBeigefuegt", e.MessprotokollBeigefuegt);
    f("SommerschutzBerechnungBeigefuegt", e.SommerschutzBerechnungBeigefuegt);
    f("WohnflaecheAngegeben", e.WohnflaecheAngegeben);
    f("Wohnflaeche", e.Wohnflaeche);
    f("BeheizungWahl", e.BeheizungWahl);
    f("BeheizungText", TText{e.BeheizungText, sizeof e.BeheizungText});
    f("WarmwasserWahl", e.WarmwasserWahl);
    f("WarmwasserText", TText{e.WarmwasserText, sizeof e.WarmwasserText});
    f("ErneuerbareWahl", e.ErneuerbareWahl);
    f("ErneuerbareText", TText{e.ErneuerbareText, sizeof e.ErneuerbareText});
    f("ErneuerbareAnteil", e.ErneuerbareAnteil);
    f("Lueftungsart", e.Lueftungsart);
    f("LueftungsartText", TText{e.LueftungsartText, sizeof e.LueftungsartText});
    f("AnlagenwerteBerechnen", e.AnlagenwerteBerechnen);
}

// Values in the C form, the shortest text that reads back as the same number.
std::string Text(uint8_t w) { return std::to_string(w); }
std::string Text(int16_t w) { return eingabenabschnitt::Zahltext(w); }
std::string Text(double w) { return eingabenabschnitt::Zahltext(w); }
std::string Text(const TText& t)
{
    static const char ziffern[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < t.groesse && t.text[i]; ++i) {
        const auto c = static_cast<unsigned char>(t.text[i]);
        if (c > ' ' && c <= '~' && c != '%') {
            s.push_back(static_cast<char>(c));
        } else {
            s.push_back('%');
            s.push_back(ziffern[c >> 4]);
            s.push_back(ziffern[c & 15]);
        }
    }
    return s;
}

bool Wert(std::string_view t, uint8_t& w)
{
    int16_t x = 0;
    if (!eingabenabschnitt::ZahlLesen(t, x) || x < 0 || x > 255) return false;
    w = static_cast<uint8_t>(x);
    return true;
}
bool Wert(std::string_view t, int16_t& w) { return eingabenabschnitt::ZahlLesen(t, w); }
bool Wert(std::string_view t, double& w) { return eingabenabschnitt::ZahlLesen(t, w); }
int Hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
// A text that does not decode, holds a zero byte or does not fit its field with its
// terminator is passed over: the field keeps what it had.
bool Wert(std::string_view t, TText w)
{
    std::string s;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') {
            s.push_back(t[i]);
            continue;
        }
        if (i + 2 >= t.size()) return false;
        const int a = Hex(t[i + 1]), b = Hex(t[i + 2]);
        if (a < 0 || b < 0 || (a == 0 && b == 0)) return false;
        s.push_back(static_cast<char>(a * 16 + b));
        i += 2;
    }
    if (s.size() >= w.groesse) return false;
    std::memset(w.text, 0, w.groesse);
    std::memcpy(w.text, s.data(), s.size());
    return true;
}

std::vector<std::string> AlleZeilen(const TGesamtProjekt& projekt)
{
    std::vector<std::string> zeilen;
    TAusweisEingaben neu;
    std::vector<std::string> vorgaben;
    Felder(neu, [&](const std::string&, const auto& m) { vorgaben.push_back(Text(m)); });
    for (const TProjekt* v : projekt.Varianten) {
        const std::string p = "V" + std::to_string(v->Nummer) + ".";
        size_t i = 0;
        Felder(const_cast<TAusweisEingaben&>(v->AusweisEingaben), [&](const std::string& name, const auto& m) {
            const std::string t = Text(m);
            if (t != vorgaben[i++]) zeilen.push_back(p + name + "=" + t);
        });
    }
    return zeilen;
}

bool Nehmen(TGesamtProjekt& projekt, const eingabenabschnitt::TWerte& werte)
{
    bool genommen = false;
    for (TProjekt* v : projekt.Varianten) {
        const std::string p = "V" + std::to_string(v->Nummer) + ".";
        // Variants of equal numbers (a damaged file) take the values of the first.
        Felder(v->AusweisEingaben, [&](const std::string& name, auto&& m) {
            const auto w = werte.find(p + name);
            if (w != werte.end() && Wert(w->second, m)) genommen = true;
        });
    }
    return genommen;
}

} // namespace

std::string Abschnitt(const TGesamtProjekt& projekt) { return eingabenabschnitt::Text(AlleZeilen(projekt)); }

bool Schreiben(const TGesamtProjekt& projekt, TProfilPuffer& ini)
{
    return eingabenabschnitt::Schreiben(Sektion, AlleZeilen(projekt), ini);
}

bool AusZeilenLesen(TGesamtProjekt& projekt, const std::string& zeilen)
{
    std::vector<std::string_view> liste;
    size_t ab = 0;
    while (ab < zeilen.size()) {
        size_t ende = zeilen.find('\n', ab);
        if (ende == std::string::npos) ende = zeilen.size();
        liste.emplace_back(zeilen.data() + ab, ende - ab);
        ab = ende + 1;
    }
    const eingabenabschnitt::TWerte werte = eingabenabschnitt::Werte(liste);
    return !werte.empty() && Nehmen(projekt, werte);
}

bool Lesen(TGesamtProjekt& projekt, const TProfilPuffer& ini)
{
    const std::vector<std::string> zeilen = eingabenabschnitt::Lesen(Sektion, ini);
    const eingabenabschnitt::TWerte werte = eingabenabschnitt::Werte(std::vector<std::string_view>(zeilen.begin(), zeilen.end()));
    return !werte.empty() && Nehmen(projekt, werte);
}

} // namespace ausweisdaten
