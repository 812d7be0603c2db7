// A text fitted into its box on a page.

#include "blaetter/Einpassen.h"

#include "gdi/Formelsatz.h"
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace einpassen {

std::vector<std::string> Umbrechen(TDC& dc, std::string_view text, int breite, bool zeichenweise)
{
    const auto passt = [&](const std::string& zeile) { return dc.GetTextExtent(zeile.c_str()).cx <= breite; };
    std::vector<std::string> zeilen;
    std::string zeile;
    size_t i = 0;
    while (i < text.size()) {
        const size_t ende = std::min(text.find(' ', i), text.size());
        const std::string wort(text.substr(i, ende - i));
        i = ende + 1;
        if (wort.empty()) continue;
        const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
        if (passt(laenger)) {
            zeile = laenger;
            continue;
        }
        if (passt(wort)) {
            zeilen.push_back(zeile);
            zeile = wort;
            continue;
        }
        // The word's parts after each hyphen, on as few lines as they fit.
        std::string trenner = zeile.empty() ? "" : " ";
        for (size_t anfang = 0; anfang < wort.size();) {
            const size_t strich = wort.find('-', anfang);
            const size_t stop = strich == std::string::npos ? wort.size() : strich + 1;
            const std::string teil = wort.substr(anfang, stop - anfang);
            anfang = stop;
            if (zeile.empty() || passt(zeile + trenner + teil)) {
                zeile += trenner + teil;
            } else {
                zeilen.push_back(zeile);
                zeile = teil;
            }
            trenner.clear();
            while (zeichenweise && zeile.size() > 1 && !passt(zeile)) {
                size_t n = zeile.size() - 1;
                while (n > 1 && !passt(zeile.substr(0, n))) --n;
                zeilen.push_back(zeile.substr(0, n));
                zeile.erase(0, n);
            }
        }
    }
    if (!zeile.empty()) zeilen.push_back(zeile);
    zeilen.erase(std::remove(zeilen.begin(), zeilen.end(), std::string()), zeilen.end());
    return zeilen;
}

int Innenrand(TDC& dc)
{
    TEXTMETRIC m;
    dc.GetTextMetrics(m);
    return (m.tmHeight - m.tmInternalLeading + 2) / 3;
}

namespace {

// A line's widths [logical units]: whole, to its first visible character, to the end of its
// last one, and its trailing blanks' (measured on their own, as DrawText ends a right-aligned
// line's visible characters that far from its edge).
struct TAusmasse {
    int Ganz = 0, Vorn = 0, Ende = 0, Hinten = 0;
};

TAusmasse Ausmasse(TDC& dc, const std::string& zeile)
{
    TAusmasse a;
    a.Ganz = a.Vorn = a.Ende = dc.GetTextExtent(zeile.c_str()).cx;
    const size_t erstes = zeile.find_first_not_of(' ');
    if (erstes == std::string::npos) return a;
    const size_t letztes = zeile.find_last_not_of(' ');
    a.Vorn = dc.GetTextExtent(zeile.substr(0, erstes).c_str()).cx;
    a.Ende = dc.GetTextExtent(zeile.substr(0, letztes + 1).c_str()).cx;
    a.Hinten = dc.GetTextExtent(zeile.substr(letztes + 1).c_str()).cx;
    return a;
}

// Where a line starts in r [logical units]: a centred line in r's middle; a left-aligned
// line's first visible character `rand` from r's left edge, a right-aligned line's last one
// `rand` from its right edge, the line's blanks counting towards that, as far as its other
// end stays in r (a cell too narrow for the margin gives up what it lacks).
int Anfang(const TRect& r, const TAusmasse& a, unsigned ausrichtung, int rand)
{
    if (ausrichtung & DT_CENTER) return r.left + (r.Width() - a.Ganz) / 2;
    if (ausrichtung & DT_RIGHT) {
        const int x = r.right - a.Ganz;
        return x - std::clamp(rand - a.Hinten, 0, std::max(0, x + a.Vorn - r.left));
    }
    return r.left + std::clamp(rand - a.Vorn, 0, std::max(0, r.right - r.left - a.Ende));
}

} // namespace

int Ausrichtungsrand(TDC& dc, unsigned ausrichtung)
{
    const int rand = Innenrand(dc);
    if (!(ausrichtung & DT_RIGHT) || (ausrichtung & DT_CENTER)) return rand;
    return std::max<int>(rand, dc.GetTextExtent("  ").cx);
}

namespace {

// Whether the visible characters of the line, placed in r as EinzeiligZeichnen places it,
// keep `rand` from the edge it is aligned to and `gegen` from the other.
bool Sichtbar(TDC& dc, const std::string& zeile, const TRect& r, unsigned ausrichtung, int rand, int gegen)
{
    if (zeile.find_first_not_of(' ') == std::string::npos) return true;
    const TAusmasse a = Ausmasse(dc, zeile);
    const int x = Anfang(r, a, ausrichtung, rand);
    const bool rechts = (ausrichtung & DT_RIGHT) && !(ausrichtung & DT_CENTER);
    const int links = rechts ? gegen : rand, bis = rechts ? rand : gegen;
    return x + a.Vorn >= r.left + links && x + a.Ende <= r.right - bis;
}

// The top of a single line's cell in r, as EinzeiligZeichnen places it.
int ZeilenOben(const TEXTMETRIC& m, const TRect& r)
{
    if (r.Height() >= m.tmHeight) return r.top + (r.Height() - m.tmHeight) / 2;
    return std::max<int>(r.bottom - m.tmHeight, r.top - m.tmInternalLeading);
}

// Whether a piece has letters that reach below the baseline.
bool MitUnterlaenge(const std::string& t)
{
    return t.find_first_of("gjpqy,;()[]{}Q|\xB5\xE7\xC7") != std::string::npos;
}

// One line in r's height, in the device context's font, on the baseline a line of the cell's
// font `zelle` takes in r: where r holds that font's cell, the cell is centred, its internal
// leading over the capitals keeping the accents (Ä, Ü) off the rule above, as its descent
// keeps the tails off the rule below. In a lower box the cell rises until its descenders end at
// r's foot, the accents then reaching over r's top, but never so far that the capitals leave r.
// A line set smaller to fit keeps that baseline, so that it stands on one line with its row.
// Its first or last visible character (as it is aligned) keeps `rand` from r's edge, as far as
// its other end stays in r. The line is not clipped to r, since it has been measured to fit r's
// width.
void EinzeiligZeichnen(TDC& dc, const std::string& zeile, const TRect& r, unsigned ausrichtung, const TEXTMETRIC& zelle,
                       int rand)
{
    TEXTMETRIC m;
    dc.GetTextMetrics(m);
    TRect feld = r;
    if (!(ausrichtung & DT_CENTER) && zeile.find_first_not_of(' ') != std::string::npos) {
        const TAusmasse a = Ausmasse(dc, zeile);
        const int x = Anfang(r, a, ausrichtung, rand);
        if (ausrichtung & DT_RIGHT) feld.right = std::min<int>(x + a.Ganz, r.right);
        else feld.left = std::max<int>(x, r.left);
    }
    if (m.tmHeight == zelle.tmHeight && m.tmAscent == zelle.tmAscent && r.Height() >= m.tmHeight) {
        dc.DrawText(zeile.c_str(), -1, feld, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | ausrichtung);
        return;
    }
    if (m.tmHeight == zelle.tmHeight && m.tmAscent == zelle.tmAscent) {
        // The foot of the part of r at whose middle the cell stands.
        const int fuss = 2 * ZeilenOben(m, r) - r.top + m.tmHeight; // [logical units]
        dc.DrawText(zeile.c_str(), -1, TRect(feld.left, r.top, feld.right, fuss), DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | ausrichtung);
        return;
    }
    // Set smaller: its cell ends where its descent does under the row's baseline.
    const int fuss = ZeilenOben(zelle, r) + zelle.tmAscent + m.tmDescent; // [logical units]
    dc.DrawText(zeile.c_str(), -1, TRect(feld.left, r.top, feld.right, fuss), DT_SINGLELINE | DT_BOTTOM | DT_NOCLIP | ausrichtung);
}

} // namespace

bool PasstEinzeilig(TDC& dc, std::string_view text, int breite)
{
    const TFont vorher = dc.GetFont();
    LOGFONT klein = vorher.GetLogFont();
    klein.lfHeight = (klein.lfHeight < 0 ? -1 : 1) * std::min(std::abs(klein.lfHeight), static_cast<LONG>(Notschrift));
    dc.SelectObject(TFont(klein));
    const std::string t(text);
    const bool passt = dc.GetTextExtent(t.c_str()).cx <= breite;
    dc.SelectObject(vorher);
    return passt;
}

bool PasstGanz(TDC& dc, std::string_view text, const TRect& r)
{
    const std::string ganz(text);
    if (ganz.find_first_not_of(' ') == std::string::npos || r.Width() <= 0) return true;
    const TFont vorher = dc.GetFont();
    LOGFONT klein = vorher.GetLogFont();
    klein.lfHeight = (klein.lfHeight < 0 ? -1 : 1) * std::min(std::abs(klein.lfHeight), static_cast<LONG>(Notschrift));
    dc.SelectObject(TFont(klein));
    const int zeilenhoehe = dc.GetTextExtent("X").cy;
    bool passt = zeilenhoehe <= r.Height() && Sichtbar(dc, ganz, r, DT_LEFT, 0, 0);
    if (!passt) {
        // As TextEinpassen wraps it: one leading blank before each line.
        const std::string vorn = ganz.front() == ' ' ? " " : "";
        const int breite = r.Width() - dc.GetTextExtent(vorn.c_str()).cx;
        const std::vector<std::string> zeilen = Umbrechen(dc, text, breite, false);
        passt = static_cast<int>(zeilen.size()) * zeilenhoehe <= r.Height();
        for (const std::string& l : zeilen)
            if (dc.GetTextExtent((vorn + l).c_str()).cx > r.Width()) passt = false;
    }
    dc.SelectObject(vorher);
    return passt;
}

std::vector<std::string> Adresszeilen(TDC& dc, const std::vector<std::vector<std::string>>& teile, int breite,
                                      size_t zeilen)
{
    std::vector<std::string> aus;
    for (size_t i = 0; i < teile.size(); ++i) {
        std::string ganz;
        for (const std::string& t : teile[i]) ganz += t;
        // The rows the lines after this one still need, one each.
        const size_t danach = teile.size() - i - 1;
        if (teile[i].size() > 1 && !PasstEinzeilig(dc, ganz, breite) && aus.size() + teile[i].size() + danach <= zeilen) {
            for (const std::string& t : teile[i]) {
                const size_t anfang = t.find_first_not_of(' ');
                aus.push_back(anfang == std::string::npos ? std::string(" ") : " " + t.substr(anfang));
            }
        } else {
            aus.push_back(ganz);
        }
    }
    return aus;
}

void TextEinpassen(TDC& dc, std::string_view text, const TRect& r, unsigned format, bool einzeilig)
{
    const unsigned ausrichtung = format & (DT_CENTER | DT_RIGHT);
    const std::string ganz(text);
    // What counts are the text's visible characters; a blank text, or a box of no width (a
    // column switched off), is drawn as it stands.
    const bool leer = ganz.find_first_not_of(' ') == std::string::npos;
    TEXTMETRIC zelle;
    dc.GetTextMetrics(zelle);
    const int rand = Ausrichtungsrand(dc, ausrichtung), gegen = Innenrand(dc); // [logical units]
    if (leer || r.Width() <= 0 || (einzeilig && Sichtbar(dc, ganz, r, ausrichtung, rand, gegen))) {
        if (!einzeilig) {
            dc.DrawText(ganz.c_str(), -1, r, DT_WORDBREAK | ausrichtung);
            return;
        }
        EinzeiligZeichnen(dc, ganz, r, ausrichtung, zelle, rand);
        return;
    }
    const TFont vorher = dc.GetFont();
    LOGFONT schrift = vorher.GetLogFont();
    const int groesse = std::abs(schrift.lfHeight);
    const int vorzeichen = schrift.lfHeight < 0 ? -1 : 1;
    const int kleinste = std::min(groesse, KleinsteSchrift);
    const auto groesseWaehlen = [&](int h) {
        schrift.lfHeight = vorzeichen * h;
        dc.SelectObject(TFont(schrift));
    };
    // A text that began with blanks keeps one before each of its lines, as the space to the rule.
    const std::string vorn = !text.empty() && text.front() == ' ' ? " " : "";
    std::vector<std::string> zeilen;
    const auto passen = [&] {
        for (const std::string& l : zeilen)
            if (dc.GetTextExtent((vorn + l).c_str()).cx > r.Width()) return false;
        return static_cast<int>(zeilen.size()) * dc.GetTextExtent("X").cy <= r.Height();
    };
    // One line: the largest size down to Notschrift at which it fits, and the largest at which
    // it keeps its margins too, which it takes (else it gives up what the margins lack).
    int einzeiligGroesse = 0, randGroesse = 0;
    if (einzeilig)
        for (int h = groesse; h >= std::min(kleinste, Notschrift) && !randGroesse; --h) {
            groesseWaehlen(h);
            if (!einzeiligGroesse && Sichtbar(dc, ganz, r, ausrichtung, 0, 0)) einzeiligGroesse = h;
            if (einzeiligGroesse && Sichtbar(dc, ganz, r, ausrichtung, rand, gegen)) randGroesse = h;
        }
    // Wrapped: the largest size down to KleinsteSchrift at which all its lines fit; failing
    // that (and one line), on down to Notschrift, so that the whole text stays readable.
    int umbruchGroesse = 0;
    const int notfall = std::min(kleinste, Notschrift);
    for (int h = groesse; h >= notfall && !umbruchGroesse && h > einzeiligGroesse; --h) {
        groesseWaehlen(h);
        zeilen = Umbrechen(dc, text, r.Width() - dc.GetTextExtent(vorn.c_str()).cx, false);
        if (passen()) umbruchGroesse = h;
    }
    // The larger of the two; one line when they are equal.
    if (einzeilig && einzeiligGroesse && einzeiligGroesse >= umbruchGroesse) {
        groesseWaehlen(randGroesse ? randGroesse : einzeiligGroesse);
        EinzeiligZeichnen(dc, ganz, r, ausrichtung, zelle, rand);
        dc.SelectObject(vorher);
        return;
    }
    if (umbruchGroesse) {
        groesseWaehlen(umbruchGroesse);
        zeilen = Umbrechen(dc, text, r.Width() - dc.GetTextExtent(vorn.c_str()).cx, false);
    } else {
        groesseWaehlen(notfall);
        zeilen = Umbrechen(dc, text, r.Width() - dc.GetTextExtent(vorn.c_str()).cx, true);
    }
    std::string ausgabe;
    for (const std::string& l : zeilen) ausgabe += (ausgabe.empty() ? "" : "\n") + vorn + l;
    TRect feld = r;
    if (einzeilig || (format & DT_VCENTER)) {
        const int hoehe = static_cast<int>(zeilen.size()) * dc.GetTextExtent("X").cy;
        if (hoehe < r.Height()) {
            feld.top = r.top + (r.Height() - hoehe) / 2;
            feld.bottom = feld.top + hoehe;
        }
    }
    dc.DrawText(ausgabe.c_str(), -1, feld, ausrichtung);
    dc.SelectObject(vorher);
}

namespace {

using formelsatz::TArt;
using formelsatz::TStueck;

std::vector<TStueck> Formelstuecke(std::string_view text) { return formelsatz::Stuecke(text); }

} // namespace

std::vector<std::pair<std::string, bool>> Symbolstuecke(std::string_view text)
{
    std::vector<std::pair<std::string, bool>> stuecke;
    for (const TStueck& t : Formelstuecke(text)) {
        const bool symbol = t.Art == TArt::Griechisch;
        std::string stueck = t.Art == TArt::Index ? "_" + t.Text : t.Text;
        if (!stuecke.empty() && !symbol && !stuecke.back().second) stuecke.back().first += stueck;
        else stuecke.emplace_back(std::move(stueck), symbol);
    }
    return stuecke;
}

void FormelEinpassen(TDC& dc, std::string_view text, const TRect& r, unsigned format)
{
    const std::vector<TStueck> teile = Formelstuecke(text);
    if (teile.size() == 1 && teile[0].Art == TArt::Text) {
        TextEinpassen(dc, text, r, format, true);
        return;
    }
    const TFont vorher = dc.GetFont();
    const int groesse = std::abs(vorher.GetLogFont().lfHeight);
    using TSchriften = formelsatz::Schriften;
    const auto schriften = [&](int h) { return TSchriften(vorher, h); };
    const auto schrift = [](const TSchriften& s, TArt a) -> const TFont& { return s.Von(a); };
    // The run's widths: whole, to its first visible character, to the end of its last one,
    // and its trailing blanks'.
    const auto breiten = [&](const TSchriften& s) {
        TAusmasse a;
        a.Vorn = -1;
        for (const TStueck& t : teile) {
            dc.SelectObject(schrift(s, t.Art));
            const size_t erstes = t.Text.find_first_not_of(' ');
            if (erstes != std::string::npos) {
                if (a.Vorn < 0) a.Vorn = a.Ganz + dc.GetTextExtent(t.Text.substr(0, erstes).c_str()).cx;
                a.Ende = a.Ganz + dc.GetTextExtent(t.Text.substr(0, t.Text.find_last_not_of(' ') + 1).c_str()).cx;
            }
            a.Ganz += dc.GetTextExtent(t.Text.c_str()).cx;
        }
        a.Vorn = std::max(a.Vorn, 0);
        a.Hinten = a.Ganz - a.Ende;
        return a;
    };
    const unsigned ausrichtung = format & (DT_CENTER | DT_RIGHT);
    // The cell's font: its margin from the rules and its baseline, which a run set smaller keeps.
    TEXTMETRIC zelle;
    dc.SelectObject(schriften(groesse).Text);
    dc.GetTextMetrics(zelle);
    const int rand = Ausrichtungsrand(dc, ausrichtung), gegen = Innenrand(dc); // [logical units]
    const bool rechts = (ausrichtung & DT_RIGHT) && !(ausrichtung & DT_CENTER);
    // The largest size at which the run keeps its margins, else at which it fits at all.
    int h = 0;
    for (const bool mit : {true, false})
        for (int g = groesse; g >= std::min(groesse, Notschrift) && !h; --g) {
            const TAusmasse a = breiten(schriften(g));
            const int x = Anfang(r, a, ausrichtung, mit ? rand : 0);
            const int links = !mit ? 0 : rechts ? gegen : rand, bis = !mit ? 0 : rechts ? rand : gegen;
            if (x + a.Vorn >= r.left + links && x + a.Ende <= r.right - bis) h = g;
        }
    if (!h) h = std::min(groesse, Notschrift);
    const TSchriften s = schriften(h);
    const TAusmasse a = breiten(s);
    const int x = Anfang(r, a, ausrichtung, rand);
    // The line stands where a plain text of the cell stands, so that a row's baselines agree.
    // Lowered indices may lift it until their ink ends at r's foot, a unit under the baseline
    // of an index without tails, but no higher than where the symbols' capitals and the
    // indices' ink stand centred in r.
    TEXTMETRIC ms, mi;
    dc.SelectObject(s.Index);
    dc.GetTextMetrics(mi);
    dc.SelectObject(s.Text);
    dc.GetTextMetrics(ms);
    int basis = ZeilenOben(zelle, r) + zelle.tmAscent; // [logical units]
    bool mitIndex = false, mitUnterlaenge = false;
    for (const TStueck& t : teile)
        if (t.Art == TArt::Index) mitIndex = true, mitUnterlaenge = mitUnterlaenge || MitUnterlaenge(t.Text);
    if (mitIndex) {
        const int oberkante = ms.tmAscent - ms.tmInternalLeading;
        const int unterkante = formelsatz::Senkung(ms) + (mi.tmDescent + 1) / 2;
        const int mitte = r.top + (r.Height() - oberkante - unterkante) / 2 + oberkante;
        const int fuss = r.bottom - formelsatz::Senkung(ms) - (mitUnterlaenge ? mi.tmDescent : 1);
        basis = std::max(mitte, std::min(basis, fuss));
    }
    formelsatz::Schreiben(dc, teile, s, x, basis);
    dc.SelectObject(vorher);
}

namespace {

bool Wortzeichen(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u >= 0xC0;
}

// The pieces of a part of a paragraph, formulas from a mark to the next; `formel` says whether
// the part starts inside one and is left as the part ends.
std::vector<TStueck> Absatzstuecke(std::string_view teil, bool& formel)
{
    std::vector<TStueck> stuecke;
    while (!teil.empty()) {
        const size_t m = std::min(teil.find(Formelmarke), teil.size());
        const std::string_view stueck = teil.substr(0, m);
        if (formel) {
            for (TStueck& t : Formelstuecke(stueck)) stuecke.push_back(std::move(t));
        } else if (!stueck.empty()) {
            stuecke.push_back({std::string(stueck), TArt::Text});
        }
        if (m == teil.size()) break;
        formel = !formel;
        teil.remove_prefix(m + 1);
    }
    return stuecke;
}

} // namespace

std::string SymboleSetzen(std::string_view text, const std::vector<std::string>& schonen)
{
    static const struct {
        std::string_view Klar, Formel;
    } symbole[] = {{"QP''", "Q''_P"}, {"QP", "Q_P"}, {"H'T", "H'_T"}, {"HT", "H_T"}, {"Qh", "Q_h"}, {"Qw", "Q_W"},
                   {"QW", "Q_W"},     {"Qt", "Q_t"}, {"Qr", "Q_r"},   {"Qi", "Q_i"}, {"qi", "q_i"}, {"Ve", "V_e"},
                   {"AN", "A_N"},     {"eP", "e_P"}, {"Phi", "Phi"},  {"c_wirk", "c_wirk"}, {"kW_peak", "kW_peak"}};
    std::string s;
    s.reserve(text.size() + 32);
    size_t i = 0;
    while (i < text.size()) {
        bool gesetzt = false;
        for (const std::string& n : schonen) {
            if (n.empty() || text.substr(i, n.size()) != n) continue;
            s += n;
            i += n.size();
            gesetzt = true;
            break;
        }
        if (gesetzt) continue;
        if (i == 0 || !Wortzeichen(text[i - 1])) {
            for (const auto& y : symbole) {
                const size_t e = i + y.Klar.size();
                if (text.substr(i, y.Klar.size()) != y.Klar || (e < text.size() && Wortzeichen(text[e]))) continue;
                s += Formelmarke;
                s += y.Formel;
                s += Formelmarke;
                i = e;
                gesetzt = true;
                break;
            }
        }
        if (gesetzt) continue;
        if (text.substr(i, 3) == " * ") {
            s += " \xB7 ";
            i += 3;
            continue;
        }
        s += text[i++];
    }
    return s;
}

int AbsatzZeichnen(TDC& dc, std::string_view text, TRect& r, bool messen)
{
    if (text.find(Formelmarke) == std::string_view::npos) {
        const std::string t(text);
        return messen ? dc.DrawText(t.c_str(), -1, r, DT_WORDBREAK | DT_CALCRECT) : dc.DrawText(t.c_str(), -1, r, DT_WORDBREAK);
    }
    const TFont vorher = dc.GetFont();
    const formelsatz::Schriften s(vorher, std::abs(vorher.GetLogFont().lfHeight));
    TEXTMETRIC tm;
    dc.SelectObject(s.Text);
    dc.GetTextMetrics(tm);
    const int zeilenhoehe = tm.tmHeight; // [logical units]
    const int breite = r.Width();        // [logical units]
    // The lines as pieces, each with whether it starts inside a formula.
    struct TZeile {
        std::string_view Text;
        bool Formel;
    };
    std::vector<TZeile> zeilen;
    bool formel = false;
    const auto weite = [&](std::string_view teil, bool f) { return formelsatz::Breite(dc, Absatzstuecke(teil, f), s); };
    const auto absatz = [&](std::string_view a) {
        const size_t vorn = a.find_first_not_of(' ');
        if (vorn == std::string_view::npos) {
            zeilen.push_back({a, formel});
            Absatzstuecke(a, formel);
            return;
        }
        std::vector<std::pair<size_t, size_t>> woerter;
        for (size_t i = vorn; i < a.size();) {
            const size_t e = std::min(a.find(' ', i), a.size());
            woerter.emplace_back(woerter.empty() ? 0 : i, e);
            i = a.find_first_not_of(' ', e);
            if (i == std::string_view::npos) break;
        }
        size_t anfang = woerter[0].first, ende = woerter[0].second;
        const auto zeile_dazu = [&](size_t bis) {
            const std::string_view z = a.substr(anfang, ende - anfang);
            zeilen.push_back({z, formel});
            Absatzstuecke(a.substr(anfang, bis - anfang), formel);
        };
        for (size_t k = 1; k < woerter.size(); ++k) {
            if (weite(a.substr(anfang, woerter[k].second - anfang), formel) <= breite) {
                ende = woerter[k].second;
            } else {
                // A word that does not fit starts the next line; one wider than the line stays whole.
                zeile_dazu(woerter[k].first);
                anfang = woerter[k].first;
                ende = woerter[k].second;
            }
        }
        zeile_dazu(a.size());
    };
    for (size_t b = 0; b < text.size();) {
        size_t e = std::min(text.find_first_of("\r\n", b), text.size());
        absatz(text.substr(b, e - b));
        if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ++e;
        b = e + 1;
    }
    const int hoehe = static_cast<int>(zeilen.size()) * zeilenhoehe;
    if (messen) {
        int breiteste = 0;
        for (const TZeile& z : zeilen) breiteste = std::max(breiteste, weite(z.Text, z.Formel));
        r.right = r.left + breiteste;
        r.bottom = r.top + hoehe;
    } else {
        for (size_t i = 0; i < zeilen.size(); ++i) {
            bool f = zeilen[i].Formel;
            const std::vector<TStueck> stuecke = Absatzstuecke(zeilen[i].Text, f);
            if (!stuecke.empty())
                formelsatz::Schreiben(dc, stuecke, s, r.left, r.top + static_cast<int>(i) * zeilenhoehe + tm.tmAscent);
        }
    }
    dc.SelectObject(vorher);
    return hoehe;
}

} // namespace einpassen
