#include "dienste/Zahlen.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace certprint {

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool Leer(char c) { return c == ' ' || c == '\t'; }

// The decimal digits of |wert| as its shortest exact form gives them, and the power of ten
// of the first digit: 1234.5 -> "12345", 3.
void Ziffern(double wert, std::string& ziffern, int& exponent)
{
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific);
    const std::string s(puffer, fehler == std::errc() ? ende : puffer);
    ziffern.clear();
    const size_t e = s.find('e');
    for (size_t i = 0; i < e && i < s.size(); ++i)
        if (Ziffer(s[i])) ziffern.push_back(s[i]);
    exponent = e == std::string::npos ? 0 : std::stoi(s.substr(e + 1));
    if (ziffern.empty()) ziffern = "0";
}

} // namespace

bool DeutscheZahlLesen(std::string_view t, double& wert)
{
    size_t a = 0, e = t.size();
    while (a < e && Leer(t[a])) ++a;
    while (e > a && Leer(t[e - 1])) --e;
    std::string c; // the C form for from_chars
    size_t i = a;
    if (i < e && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') c.push_back('-');
        ++i;
    }
    size_t vor = 0, nach = 0;
    while (i < e && Ziffer(t[i])) c.push_back(t[i++]), ++vor;
    if (i < e && t[i] == ',') {
        c.push_back('.');
        ++i;
        while (i < e && Ziffer(t[i])) c.push_back(t[i++]), ++nach;
    }
    if (vor + nach == 0) return false;
    if (i < e && (t[i] == 'e' || t[i] == 'E')) {
        c.push_back('e');
        ++i;
        if (i < e && (t[i] == '+' || t[i] == '-')) c.push_back(t[i++]);
        size_t exp = 0;
        while (i < e && Ziffer(t[i])) c.push_back(t[i++]), ++exp;
        if (exp == 0) return false;
    }
    if (i != e) return false;
    double v = 0;
    const auto [ende, fehler] = std::from_chars(c.data(), c.data() + c.size(), v);
    if (fehler != std::errc() || ende != c.data() + c.size() || !std::isfinite(v)) return false;
    wert = v;
    return true;
}

double MyStrToFloat(std::string_view text)
{
    double v = 0;
    return DeutscheZahlLesen(text, v) ? v : 0.0;
}

double TextAlsZahl(std::string_view text) { return MyStrToFloat(text); }

std::string FormatFloat(std::string_view muster, double wert)
{
    const size_t punkt = muster.find('.');
    const std::string_view ganz = muster.substr(0, punkt);
    const std::string_view bruch = punkt == std::string_view::npos ? std::string_view() : muster.substr(punkt + 1);
    const bool tausender = ganz.find(',') != std::string_view::npos;
    int mindestGanz = 0, stellen = 0, mindestStellen = 0;
    for (char c : ganz)
        if (c == '0') ++mindestGanz;
    for (char c : bruch) {
        if (c == '0') mindestStellen = ++stellen;
        else if (c == '#') ++stellen;
    }
    if (!std::isfinite(wert)) wert = 0;

    // The digits of the value as a decimal string, rounded half away from zero at `stellen`.
    std::string z;
    int exp = 0;
    Ziffern(wert, z, exp);
    // Position of the decimal point in z: exp + 1 digits before it.
    std::string vorn, hinten;
    const int vorStellen = exp + 1;
    for (int k = 0; k < vorStellen; ++k) vorn.push_back(k >= 0 && k < static_cast<int>(z.size()) ? z[k] : '0');
    for (int k = vorStellen; k < static_cast<int>(z.size()); ++k) hinten.push_back(k >= 0 ? z[k] : '0');
    if (vorStellen < 0) hinten = std::string(-vorStellen, '0') + z;
    bool aufrunden = static_cast<int>(hinten.size()) > stellen && hinten[stellen] >= '5';
    hinten.resize(std::min<size_t>(hinten.size(), stellen));
    hinten.append(stellen - hinten.size(), '0');
    std::string alle = vorn + hinten;
    if (aufrunden) {
        int k = static_cast<int>(alle.size()) - 1;
        for (; k >= 0; --k) {
            if (alle[k] == '9') alle[k] = '0';
            else {
                ++alle[k];
                break;
            }
        }
        if (k < 0) alle.insert(alle.begin(), '1');
    }
    std::string g = alle.substr(0, alle.size() - stellen), b = alle.substr(alle.size() - stellen);
    while (!g.empty() && g[0] == '0') g.erase(g.begin());
    while (static_cast<int>(b.size()) > mindestStellen && b.back() == '0') b.pop_back();
    if (static_cast<int>(g.size()) < mindestGanz) g.insert(0, mindestGanz - g.size(), '0');
    const bool null = g.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
    if (tausender && g.size() > 3) {
        std::string mit;
        for (size_t k = 0; k < g.size(); ++k) {
            if (k > 0 && (g.size() - k) % 3 == 0) mit.push_back('.');
            mit.push_back(g[k]);
        }
        g = mit;
    }
    std::string s = (wert < 0 && !null) ? "-" : "";
    s += g;
    if (!b.empty()) s += "," + b;
    if (g.empty() && b.empty()) s += "0"; // a pattern of '#' only shows a zero as "0"
    return s;
}

std::string FormatFloatText(std::string_view muster, std::string_view text)
{
    return FormatFloat(muster, MyStrToFloat(text));
}

std::string FloatToStr(double wert)
{
    if (!std::isfinite(wert)) return std::isnan(wert) ? "NAN" : (wert < 0 ? "-INF" : "INF");
    if (wert == 0) return "0";
    // to_chars, which no locale changes (printf would write a German desktop's comma).
    char puffer[64];
    const double betrag = std::fabs(wert);
    const bool exponent = betrag >= 1e15 || betrag < 1e-4;
    const auto [ende, fehler] =
        exponent ? std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, 14)
                 : std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 15);
    std::string s(puffer, fehler == std::errc() ? ende : puffer);
    if (exponent) {
        const size_t e = s.find('e');
        std::string mantisse = s.substr(0, e);
        if (mantisse.find('.') != std::string::npos) {
            while (mantisse.back() == '0') mantisse.pop_back();
            if (mantisse.back() == '.') mantisse.pop_back();
        }
        s = mantisse + "E" + std::to_string(std::stoi(s.substr(e + 1)));
    }
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string DatumText(int jahr, int monat, int tag)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", tag, monat, jahr);
    return puffer;
}

bool DatumLesen(std::string_view t, int& jahr, int& monat, int& tag)
{
    if (t.size() != 10 || t[2] != '.' || t[5] != '.') return false;
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!Ziffer(t[i])) return false;
    const auto zahl = [&](size_t von, size_t n) {
        int v = 0;
        for (size_t i = von; i < von + n; ++i) v = v * 10 + (t[i] - '0');
        return v;
    };
    const int d = zahl(0, 2), m = zahl(3, 2), y = zahl(6, 4);
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > tage[m - 1] + (m == 2 && schalt ? 1 : 0)) return false;
    jahr = y, monat = m, tag = d;
    return true;
}

} // namespace certprint
