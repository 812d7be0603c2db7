/*
 * Splits a formula label into pieces and then measures or draws them. Stuecke turns the text into
 * an ordered list of text, index and Symbol pieces; Schriften supplies one font for each kind;
 * Breite and Schreiben walk the same list with the same fonts, so the measured width matches the
 * distance the drawing advances. Both leave the font of the last piece selected in the device
 * context.
 */
#include "gdi/Formelsatz.h"

#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace formelsatz {

namespace {

// Ends an index or a Greek word. Neither "_" nor a comma or full stop counts, so "M_1,2" has the
// index "1,2" and a second "_" stays inside the index.
bool Trenner(char c)
{
    return c == ' ' || c == '/' || c == '(' || c == ')' || c == ':' || c == '*' || c == '=' || c == '+' || c == '-' ||
           c == '<' || c == '>' || c == '\'' || c == '\xB7';
}

} // namespace

std::vector<TStueck> Stuecke(std::string_view text)
{
    static const struct {
        std::string_view Wort;
        const char* Zeichen; // in the Symbol face
    } griechisch[] = {{"Psi", "Y"}, {"Delta", "D"}, {"Theta", "q"}, {"Phi", "F"}, {"Sum", "S"}};
    // Relations written with two characters, anywhere in the text.
    static const struct {
        std::string_view Zeichen;
        const char* Symbol; // in the Symbol face
    } relationen[] = {{"<=", "\xA3"}, {">=", "\xB3"}};
    std::vector<TStueck> teile;
    // Ordinary characters arrive one at a time; joining them to a preceding Text piece keeps a run
    // together, so it is measured and drawn as a whole.
    const auto text_dazu = [&](std::string_view t) {
        if (t.empty()) return;
        if (!teile.empty() && teile.back().Art == TArt::Text) teile.back().Text += t;
        else teile.push_back({std::string(t), TArt::Text});
    };
    // "Psi_0 * N" gives "Y" in Symbol, the index "0" and one Text piece holding blank, raised dot,
    // blank and N.
    size_t i = 0;
    while (i < text.size()) {
        // A "_" at the very start has nothing to be attached to and stays ordinary text.
        if (text[i] == '_' && i > 0) {
            size_t e = i + 1;
            while (e < text.size() && !Trenner(text[e])) ++e;
            const std::string_view index = text.substr(i + 1, e - i - 1);
            teile.push_back({std::string(index), TArt::Index});
            i = e;
            continue;
        }
        // A "*" between two operands is the multiplication sign of the notation, the raised dot; a
        // "*" after the last operand or before a closing bracket (a footnote's "U*)") stays.
        if (text[i] == '*') {
            const size_t vor = text.find_last_not_of(' ', i == 0 ? std::string_view::npos : i - 1);
            const size_t nach = text.find_first_not_of(' ', i + 1);
            if (i > 0 && vor != std::string_view::npos && text[vor] != '(' && nach != std::string_view::npos &&
                text[nach] != ')' && text[nach] != '*') {
                text_dazu("\xB7");
                ++i;
                continue;
            }
        }
        bool gefunden = false;
        // An index stops at "<" or ">", so in "x_1<=2" the relation is still found here after the
        // index "1".
        for (const auto& r : relationen) {
            if (text.substr(i, r.Zeichen.size()) != r.Zeichen) continue;
            teile.push_back({r.Symbol, TArt::Griechisch});
            i += r.Zeichen.size();
            gefunden = true;
            break;
        }
        if (gefunden) continue;
        const bool wortanfang = i == 0 || text[i - 1] == ' ' || text[i - 1] == '(' || text[i - 1] == '+';
        for (const auto& g : griechisch) {
            if (!wortanfang || text.substr(i, g.Wort.size()) != g.Wort) continue;
            const size_t e = i + g.Wort.size();
            // "Summe" stays text because "m" follows "Sum"; a "_" is let through so that the
            // letter can carry an index.
            if (e < text.size() && text[e] != '_' && !Trenner(text[e])) continue;
            teile.push_back({g.Zeichen, TArt::Griechisch});
            i = e + ((g.Wort == "Delta" || g.Wort == "Sum") && e < text.size() && text[e] == ' ' ? 1 : 0);
            gefunden = true;
            break;
        }
        if (gefunden) continue;
        text_dazu(text.substr(i, 1));
        ++i;
    }
    return teile;
}


Schriften::Schriften(const TFont& grund, int hoehe)
{
    // The sign of lfHeight decides between character and cell height, so it is kept and only the
    // amount is replaced. hoehe itself is expected to be positive.
    LOGFONT t = grund.GetLogFont(), i = t;
    const int vorzeichen = t.lfHeight < 0 ? -1 : 1;
    t.lfHeight = vorzeichen * hoehe;
    // Adding 3 rounds to the nearest unit: 10 gives 63 / 7 = 9. A height of 5 would give 4 and is
    // raised to 6, larger than the text itself.
    i.lfHeight = vorzeichen * std::max(6, (hoehe * 6 + 3) / 7);
    LOGFONT g = t;
    std::snprintf(g.lfFaceName, sizeof g.lfFaceName, "%s", "Symbol");
    g.lfItalic = 0;
    g.lfCharSet = SYMBOL_CHARSET;
    Text = TFont(t);
    Index = TFont(i);
    Griechisch = TFont(g);
}

const TFont& Schriften::Von(TArt a) const
{
    switch (a) {
    case TArt::Index: return Index;
    case TArt::Griechisch: return Griechisch;
    default: return Text;
    }
}

int Breite(TDC& dc, const std::vector<TStueck>& teile, const Schriften& s)
{
    int b = 0;
    for (const TStueck& t : teile) {
        dc.SelectObject(s.Von(t.Art));
        b += dc.GetTextExtent(t.Text.c_str()).cx;
    }
    return b;
}

void Schreiben(TDC& dc, const std::vector<TStueck>& teile, const Schriften& s, int x, int basis)
{
    TEXTMETRIC ms;
    dc.SelectObject(s.Text);
    dc.GetTextMetrics(ms);
    // Taken from the text font before the loop, so that all indices drop by the same amount.
    const int senkung = Senkung(ms);
    for (const TStueck& t : teile) {
        dc.SelectObject(s.Von(t.Art));
        TEXTMETRIC m;
        // Each font has its own ascent; subtracting it turns the common baseline into the top edge
        // of that piece. With basis 100, an ascent of 20 starts at 80, an index with ascent 17 and
        // lowering 4 at 87. This relies on the device context aligning text at its top.
        dc.GetTextMetrics(m);
        if (t.Text.find_first_not_of(' ') != std::string::npos)
            dc.TextOut(x, basis + (t.Art == TArt::Index ? senkung : 0) - m.tmAscent, t.Text.c_str());
        x += dc.GetTextExtent(t.Text.c_str()).cx;
    }
}

// One fifth of the character height: tmHeight 23 less leading 3 gives 4. Small fonts still get 2.
int Senkung(const TEXTMETRIC& text) { return std::max(2, (text.tmHeight - text.tmInternalLeading) / 5); }

} // namespace formelsatz
