#include "druck/Formpruefung.h"

#include "core/Zahltext.h"
#include "win/Codepage1252.h"

#include <algorithm>
#include <cmath>

namespace certprint {

namespace {

// What a box may exceed by before it counts [mm]: the rounding of the points in the
// coordinate files.
constexpr double Toleranz = 0.05;

// The core of a line, as shares of its height: cap height (0.7 of the size) and 0.12 of the
// size below the baseline, the size being 1 / 0.947 of the standard fonts' line height.
constexpr double KernOben = 0.7 / 0.947, KernUnten = 0.12 / 0.947;

bool Sichtbar(const std::string& t) { return t.find_first_not_of(' ') != std::string::npos; }

// How far under the baseline a text without descenders keeps a line [mm].
constexpr double Grundlinienabstand = 0.2;

// Does the text (Windows-1252) hold a character that reaches below the baseline?
bool MitUnterlaenge(const std::string& t)
{
    return t.find_first_of("gjpqy,;()[]{}Q|_\xB5\xE7\xC7") != std::string::npos;
}

// The letters' box of a text of `zeilen` lines whose first baseline is y.
TFeldkasten Buchstabenkasten(const std::string& t, double l, double r, double y, double zeile, double zeilen)
{
    const double unten = MitUnterlaenge(t) ? UnterlaengeJeZeile * zeile : Grundlinienabstand;
    return {l, y - OberlaengeJeZeile * zeile, r, y + (zeilen - 1) * zeile + unten};
}

// The characters of a text a reader finds: neither blanks, line breaks nor the ellipsis that
// marks a cut.
size_t Zeichen(const std::string& t)
{
    return static_cast<size_t>(
        std::count_if(t.begin(), t.end(), [](char c) { return c != ' ' && c != '\r' && c != '\n' && c != '\x85'; }));
}

// A long text's first 40 characters, its line breaks as blanks.
std::string Anfang(std::string t)
{
    std::replace(t.begin(), t.end(), '\n', ' ');
    std::replace(t.begin(), t.end(), '\r', ' ');
    return t.size() > 40 ? t.substr(0, 40) + "..." : t;
}

// What a cut text shows at its end (its last 40 characters, line breaks as blanks), so that
// the finding quotes the ellipsis the page prints.
std::string Ende(std::string t)
{
    std::replace(t.begin(), t.end(), '\n', ' ');
    std::replace(t.begin(), t.end(), '\r', ' ');
    return t.size() > 40 ? t.substr(t.size() - 40) : t;
}

std::string Mm(double wert) { return zahltext::Format("%.1f", wert); }

std::string Kasten(const TFeldkasten& k)
{
    return "(" + Mm(k.Links) + "," + Mm(k.Oben) + ")-(" + Mm(k.Rechts) + "," + Mm(k.Unten) + ")";
}

// Does the segment enter the box (its inside, not its edges)? Liang-Barsky over the open box.
bool Schneidet(const TFormpruefung::TLinie& l, const TFeldkasten& k)
{
    double t0 = 0, t1 = 1;
    const double dx = l.X2 - l.X1, dy = l.Y2 - l.Y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.X1 - k.Links, k.Rechts - l.X1, l.Y1 - k.Oben, k.Unten - l.Y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

bool Ueberlappen(const TFeldkasten& a, const TFeldkasten& b)
{
    return std::min(a.Rechts, b.Rechts) - std::max(a.Links, b.Links) > Toleranz &&
           std::min(a.Unten, b.Unten) - std::max(a.Oben, b.Oben) > Toleranz;
}

} // namespace

int TFormpruefung::DrawScaledImage(double l, double o, double s)
{
    const int ergebnis = Z.DrawScaledImage(l, o, s);
    if (ergebnis) {
        const double mm = s * 25.4 / 72; // one point per pixel at the scale [mm]
        Bilder.push_back({Seite, Bilddatei.substr(Bilddatei.find_last_of("/\\") + 1),
                          {l, o, l + Z.ImageWidth() * mm, o + Z.ImageHeight() * mm}, Texte.size(), Maske});
    }
    return ergebnis;
}

int TFormpruefung::SelectPage(int seite)
{
    const int ergebnis = Z.SelectPage(seite);
    if (ergebnis) Seite = seite;
    return ergebnis;
}

void TFormpruefung::Feld(const std::string& feld, const std::string& text, const TFeldkasten* kasten)
{
    if (feld.empty()) {
        Aktuell = -1;
        return;
    }
    TFeldinhalt f{Seite, feld, text, {}};
    if (kasten) f.Kaesten.push_back(*kasten);
    Felder.push_back(std::move(f));
    Aktuell = static_cast<int>(Felder.size()) - 1;
}

void TFormpruefung::FeldFortsetzen(const std::string& feld, const TFeldkasten* kasten)
{
    if (Aktuell < 0) return Feld(feld, "", kasten);
    if (kasten) Felder[static_cast<size_t>(Aktuell)].Kaesten.push_back(*kasten);
}

int TFormpruefung::DrawText(double x, double y, const char* text)
{
    const std::string t = text;
    if (Sichtbar(t)) {
        // Blanks at either end take no ink.
        const size_t a = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
        const double vor = Z.GetTextWidth(t.substr(0, a).c_str());
        const double breite = Z.GetTextWidth(t.substr(a, e - a + 1).c_str());
        const double ganz = Z.GetTextWidth(text);
        const double start = Ausrichtung == 2 ? x - ganz : Ausrichtung == 1 ? x - ganz / 2 : x;
        const double zeile = Z.GetTextHeight();
        const double l = start + vor, r = l + breite;
        Texte.push_back({Seite, Aktuell, t, Z.TextSize(),
                         {l, y - OberlaengeJeZeile * zeile, r, y + UnterlaengeJeZeile * zeile},
                         {l, y - KernOben * zeile, r, y + KernUnten * zeile},
                         Buchstabenkasten(t, l, r, y, zeile, 1)});
    }
    return Z.DrawText(x, y, text);
}

int TFormpruefung::DrawWrappedText(double x, double y, double breite, const char* text)
{
    const std::string t = text;
    if (Sichtbar(t)) {
        const double zeile = Z.GetTextHeight();
        const double zeilen = zeile > 0 ? std::max(1.0, std::round(Z.GetWrappedTextHeight(breite, text) / zeile)) : 1;
        // One line takes its own width inside the box; more take the box's.
        const double w = zeilen > 1 ? breite : std::min(breite, Z.GetTextWidth(text));
        const double start = Ausrichtung == 2 ? x + breite - w : Ausrichtung == 1 ? x + (breite - w) / 2 : x;
        Texte.push_back({Seite, Aktuell, t, Z.TextSize(),
                         {start, y - OberlaengeJeZeile * zeile, start + w, y + (zeilen - 1 + UnterlaengeJeZeile) * zeile},
                         {start, y - KernOben * zeile, start + w, y + (zeilen - 1 + KernUnten) * zeile},
                         Buchstabenkasten(t, start, start + w, y, zeile, zeilen)});
    }
    return Z.DrawWrappedText(x, y, breite, text);
}

std::vector<std::string> TFormpruefung::Befunde(const TFeldkasten& bereich) const
{
    std::vector<std::string> befunde;
    const auto seite = [](int s) { return "page " + std::to_string(s) + ": "; };
    const auto zitat = [](const std::string& t) { return "\"" + Cp1252ToUtf8(t) + "\""; };
    for (const TFeldinhalt& f : Felder) {
        std::string gezeichnet;
        size_t n = 0;
        for (const TText& t : Texte)
            if (t.Feld == &f - Felder.data()) {
                gezeichnet += (gezeichnet.empty() ? "" : " ") + t.Text;
                n += Zeichen(t.Text);
            }
        if (n < Zeichen(f.Text))
            befunde.push_back(seite(f.Seite) + f.Name + " cut: " + std::to_string(n) + " of " +
                              std::to_string(Zeichen(f.Text)) + " characters shown, ending " + zitat(Ende(gezeichnet)));
    }
    for (const TText& t : Texte) {
        const TFeldkasten& i = t.Tinte;
        if (t.Feld >= 0) {
            const TFeldinhalt& f = Felder[static_cast<size_t>(t.Feld)];
            // A text stands in the box of its field's line it lies in most.
            const TFeldkasten* k = nullptr;
            double best = -1e300;
            for (const TFeldkasten& kk : f.Kaesten) {
                const double d = std::min(i.Unten, kk.Unten) - std::max(i.Oben, kk.Oben);
                if (d > best) best = d, k = &kk;
            }
            if (k) {
                const std::string wo = " in " + f.Name + " " + Kasten(*k) + ", " + zahltext::Format("%g", t.Groesse) + " pt";
                if (i.Links < k->Links - Toleranz || i.Rechts > k->Rechts + Toleranz)
                    befunde.push_back(seite(t.Seite) + zitat(Anfang(t.Text)) + " wider than its box: " + Mm(i.Rechts - i.Links) +
                                      " mm" + wo);
                else if (i.Oben < k->Oben - Toleranz || i.Unten > k->Unten + Toleranz)
                    befunde.push_back(seite(t.Seite) + zitat(Anfang(t.Text)) + " higher than its box: " + Kasten(i) + wo);
            }
        }
        if (const auto l = Vorlagenlinien.find(t.Seite); l != Vorlagenlinien.end())
            for (const TLinie& s : l->second)
                if (Schneidet(s, t.Buchstaben)) {
                    befunde.push_back(seite(t.Seite) + zitat(Anfang(t.Text)) + " crossed by the form's line (" +
                                      Mm(s.X1) + "," + Mm(s.Y1) + ")-(" + Mm(s.X2) + "," + Mm(s.Y2) + ")");
                    break;
                }
        if (const auto v = Vordrucke.find(t.Seite); v != Vordrucke.end())
            for (const TVordruck& d : v->second)
                if (Ueberlappen(t.Kern, d.Kern))
                    befunde.push_back(seite(t.Seite) + zitat(Anfang(t.Text)) + " over the form's \"" + d.Text + "\" " +
                                      Kasten(t.Kern));
        for (const TBild& b : Bilder)
            if (b.Seite == t.Seite && Ueberlappen(t.Buchstaben, b.Kasten)) {
                const bool unter = static_cast<size_t>(&t - Texte.data()) < b.Vorher;
                befunde.push_back(seite(t.Seite) + zitat(Anfang(t.Text)) + (unter ? " under" : " over") +
                                  " the picture " + Cp1252ToUtf8(b.Datei) + " " + Kasten(b.Kasten));
            }
        if (i.Links < bereich.Links - Toleranz || i.Rechts > bereich.Rechts + Toleranz ||
            i.Oben < bereich.Oben - Toleranz || i.Unten > bereich.Unten + Toleranz)
            befunde.push_back(seite(t.Seite) + zitat(Anfang(t.Text)) + " past the printable area " + Kasten(i));
    }
    // The form's own texts clear of its own lines: a head run into its box's frame. Along the
    // line a text keeps 0.3 mm from a line's middle, the half of its stroke and a little air.
    constexpr double Luft = 0.3; // [mm]
    for (const auto& [s, drucke] : Vordrucke)
        if (const auto l = Vorlagenlinien.find(s); l != Vorlagenlinien.end())
            for (const TVordruck& d : drucke)
                for (const TLinie& li : l->second)
                    if (Schneidet(li, {d.Kern.Links - Luft, d.Kern.Oben, d.Kern.Rechts + Luft, d.Kern.Unten})) {
                        befunde.push_back(seite(s) + "the form's \"" + d.Text + "\" crossed by the form's line (" +
                                          Mm(li.X1) + "," + Mm(li.Y1) + ")-(" + Mm(li.X2) + "," + Mm(li.Y2) + ")");
                        break;
                    }
    for (const TBild& b : Bilder) {
        const auto l = Vorlagenlinien.find(b.Seite);
        if (b.Maskiert || l == Vorlagenlinien.end()) continue;
        // A line whose middle runs within 0.1 mm of the picture's edge loses most of its
        // stroke (0.25 mm) under the ground: the arrows' tips end on the scale's frame.
        constexpr double Strich = 0.1; // [mm]
        const TFeldkasten innen{b.Kasten.Links - Strich, b.Kasten.Oben - Strich, b.Kasten.Rechts + Strich,
                                b.Kasten.Unten + Strich};
        for (const TLinie& s : l->second)
            if (Schneidet(s, innen)) {
                befunde.push_back(seite(b.Seite) + "the picture " + Cp1252ToUtf8(b.Datei) + " " + Kasten(b.Kasten) +
                                  " covers the form's line (" + Mm(s.X1) + "," + Mm(s.Y1) + ")-(" + Mm(s.X2) + "," +
                                  Mm(s.Y2) + ") with its ground");
                break;
            }
    }
    for (size_t a = 0; a < Texte.size(); ++a)
        for (size_t b = a + 1; b < Texte.size(); ++b) {
            const TText &s = Texte[a], &t = Texte[b];
            if (s.Seite != t.Seite) continue;
            if (Ueberlappen(s.Kern, t.Kern))
                befunde.push_back(seite(s.Seite) + zitat(Anfang(s.Text)) + " over " + zitat(Anfang(t.Text)) + " " +
                                  Kasten(s.Kern));
        }
    return befunde;
}

} // namespace certprint
