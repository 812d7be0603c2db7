#pragma once
// The layout check of a page drawn on the recording device: every text that its clip or its
// cell cuts, that lies over another text, that a line crosses, or that reaches past the
// page's frame; and every line or fill past the frame. The boxes are the ones the painter
// draws the glyphs in, turned by the font's escapement, in device units:
// - the ink box runs from the first to the last visible character and from the top of the
//   tallest letters (ascent less internal leading) to the bottom of the descenders; a clip or
//   a cell must hold it, and so must the frame;
// - the core box runs from cap height to a little below the baseline, a unit in from either
//   end; no other text's core may enter it;
// - the letters' box runs from the first to the last visible character and from the top of the
//   tallest letters down to a unit under the baseline, or down to the bottom of the
//   descenders where the text has any (g, p, a comma, a bracket); no line may enter it, so
//   that a rule along the baseline or the cap line, or through the tail of a comma, is a
//   finding. A line counts as
//   far as its clip lets it be drawn; a text drawn on an opaque ground covers the lines drawn
//   before it (a dimension figure that interrupts its dimension line).

#include "core/Zahltext.h"
#include "gdi/FontMetrics.h"
#include "gdi/TDCBackend.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace layout {

enum class TBefundArt { Abgeschnitten, UeberZelle, UeberText, UeberLinie, UeberRahmen, AmStrich, AusDerSpalte };

struct TKasten {
    double l = 0, t = 0, r = 0, b = 0; // [device units]
    bool Leer() const { return r <= l || b <= t; }
    TKasten Schnitt(const TKasten& o) const { return {std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)}; }
};

struct TBefund {
    TBefundArt Art;
    std::string Text;   // UTF-8; empty for a line or fill past the frame
    std::string Mit;    // what it collides with
    TKasten Kasten;     // the text's ink box, or the shape's box
    std::string Beschreibung() const
    {
        const std::string box = zahltext::Format(" [%.0f,%.0f..%.0f,%.0f]", Kasten.l, Kasten.t, Kasten.r, Kasten.b);
        const std::string t = "\"" + Text + "\"";
        switch (Art) {
        case TBefundArt::Abgeschnitten: return t + " cut by its clip " + Mit + box;
        case TBefundArt::UeberZelle: return t + " wider than its cell " + Mit + box;
        case TBefundArt::UeberText: return t + " over \"" + Mit + "\"" + box;
        case TBefundArt::UeberLinie: return t + " crossed by the line " + Mit + box;
        case TBefundArt::UeberRahmen: return (Text.empty() ? Mit : t) + " past the frame" + box;
        case TBefundArt::AmStrich: return t + " touches the rule " + Mit + box;
        case TBefundArt::AusDerSpalte: return t + " not on its column's right edge " + Mit + box;
        }
        return t;
    }
};

namespace detail {

inline TKasten Geraet(const gdi::TMapping& m, const TRect& r)
{
    const TRect d = m.ToDevice(r);
    return {double(d.left), double(d.top), double(d.right), double(d.bottom)};
}

inline std::string Punkte(const TKasten& k) { return zahltext::Format("(%.0f,%.0f)-(%.0f,%.0f)", k.l, k.t, k.r, k.b); }

struct TTextKaesten {
    TKasten Tinte, Kern, Sichtbar, Buchstaben;
    std::optional<TKasten> Clip;
};

// A box of the text's own frame (along the line, down from the reference) on the device.
inline TKasten Drehen(const gdi::TRecord& r, double x0, double y0, double x1, double y1)
{
    const gdi::TMapping& m = r.State.Mapping;
    // The reference unrounded, so that a box edge on a line's logical place lands on the
    // line's device pixel: rounded twice, it could end a unit past it at the print scale.
    const TPoint& p = r.Prim.Text.Reference;
    const double ox = double(p.x - m.WindowOrg.x) * m.ViewportExt.cx / m.WindowExt.cx + m.ViewportOrg.x;
    const double oy = double(p.y - m.WindowOrg.y) * m.ViewportExt.cy / m.WindowExt.cy + m.ViewportOrg.y;
    const double a = r.State.Font.GetLogFont().lfEscapement * M_PI / 1800.0;
    const double sx = std::abs(m.ScaleX()), sy = std::abs(m.ScaleY());
    TKasten k{1e300, 1e300, -1e300, -1e300};
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        const double dx = (x * std::cos(a) + y * std::sin(a)) * sx + ox;
        const double dy = (-x * std::sin(a) + y * std::cos(a)) * sy + oy;
        k.l = std::min(k.l, dx), k.r = std::max(k.r, dx), k.t = std::min(k.t, dy), k.b = std::max(k.b, dy);
    }
    // On the device's pixels, as its lines are: a text whose descent ends on a rule's pixel
    // touches it as little at the print scale as on a page drawn one unit to the pixel.
    return {std::round(k.l), std::round(k.t), std::round(k.r), std::round(k.b)};
}

// The characters that reach below the baseline.
inline bool MitUnterlaenge(const std::u32string& c, size_t von, size_t bis)
{
    static const std::u32string unterlaengen = U"gjpqy,;()[]{}Q|_\u00B5\u00E7\u00C7";
    for (size_t i = von; i < bis; ++i)
        if (unterlaengen.find(c[i]) != std::u32string::npos) return true;
    return false;
}

inline std::optional<TTextKaesten> Kaesten(const gdi::TRecord& r)
{
    const gdi::TTextRun& run = r.Prim.Text;
    const std::u32string& c = run.Chars;
    size_t erstes = 0, letztes = c.size();
    while (erstes < c.size() && (c[erstes] == U' ' || c[erstes] == U'\t')) ++erstes;
    while (letztes > erstes && (c[letztes - 1] == U' ' || c[letztes - 1] == U'\t')) --letztes;
    if (erstes >= letztes || run.Positions.size() != c.size()) return std::nullopt;
    const TEXTMETRIC& tm = r.State.Font.Metrics().Metrics();
    const double em = tm.tmHeight - tm.tmInternalLeading;
    const double x0 = run.OriginX + run.Positions[erstes];
    const double x1 = run.OriginX + (letztes < c.size() ? run.Positions[letztes] : double(run.Extent.cx));
    const double base = run.BaselineY;
    TTextKaesten k;
    k.Tinte = Drehen(r, x0, base - (tm.tmAscent - tm.tmInternalLeading), x1, base + tm.tmDescent);
    k.Kern = Drehen(r, x0 + 1, base - 0.7 * em, x1 - 1, base + 0.12 * em);
    // The font's descent reaches the deepest tail, and its ascent less the leading a little
    // over the capitals; the baseline of a text without tails keeps a unit to its rule.
    constexpr double Abstand = 1; // [device units]
    const double unten = MitUnterlaenge(c, erstes, letztes) ? tm.tmDescent : Abstand;
    // Along the line the letters' side bearings, a unit at either end, are no ink.
    k.Buchstaben = Drehen(r, x0 + 1, base - (tm.tmAscent - tm.tmInternalLeading), x1 - 1, base + unten);
    if (r.State.Clip) k.Clip = TKasten{double(r.State.Clip->left), double(r.State.Clip->top), double(r.State.Clip->right), double(r.State.Clip->bottom)};
    if (run.TextClip) {
        const TKasten t{double(run.TextClip->left), double(run.TextClip->top), double(run.TextClip->right), double(run.TextClip->bottom)};
        k.Clip = k.Clip ? k.Clip->Schnitt(t) : t;
    }
    k.Sichtbar = k.Clip ? k.Kern.Schnitt(*k.Clip) : k.Kern;
    // What the clip hides is no ink, but the margin under the baseline reaches past its edge.
    if (k.Clip)
        k.Buchstaben =
            k.Buchstaben.Schnitt({k.Clip->l - Abstand, k.Clip->t - Abstand, k.Clip->r + Abstand, k.Clip->b + Abstand});
    return k;
}

inline bool Ueberragt(const TKasten& innen, const TKasten& aussen, double toleranz)
{
    return innen.l < aussen.l - toleranz || innen.t < aussen.t - toleranz || innen.r > aussen.r + toleranz ||
           innen.b > aussen.b + toleranz;
}

// Does the segment from a to b enter the box (its inside, not its edges)?
inline bool SchneidetKasten(double ax, double ay, double bx, double by, const TKasten& k)
{
    // Liang-Barsky over the open box.
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - k.l, k.r - ax, ay - k.t, k.b - ay};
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

struct TStrecke {
    double ax, ay, bx, by;
    size_t Nummer = 0; // the record that draws it, in drawing order
};

// The part of the segment inside the box (its edges included); none when it stays outside.
inline std::optional<TStrecke> Beschnitten(const TStrecke& s, const TKasten& k)
{
    double t0 = 0, t1 = 1;
    const double dx = s.bx - s.ax, dy = s.by - s.ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.ax - k.l, k.r - s.ax, s.ay - k.t, k.b - s.ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return TStrecke{s.ax + t0 * dx, s.ay + t0 * dy, s.ax + t1 * dx, s.ay + t1 * dy, s.Nummer};
}

inline std::vector<TStrecke> Strecken(const gdi::TRecord& r)
{
    const gdi::TPrimitive& p = r.Prim;
    const gdi::TMapping& m = r.State.Mapping;
    std::vector<TStrecke> s;
    if (r.State.Pen.GetStyle() == PS_NULL) return s;
    auto dazu = [&](const TPoint& a, const TPoint& b) {
        const TPoint da = m.ToDevice(a), db = m.ToDevice(b);
        if (da == db) return;
        s.push_back({double(da.x), double(da.y), double(db.x), double(db.y)});
    };
    switch (p.Kind) {
    case gdi::TKind::LineTo: dazu(p.Points[0], p.Points[1]); break;
    case gdi::TKind::Rectangle:
    case gdi::TKind::RoundRect: {
        const TRect& q = p.Rect;
        // The pen runs inside the box's right and bottom edge, as the device draws it.
        const TPoint a(q.left, q.top), b(q.right - 1, q.top), c(q.right - 1, q.bottom - 1), d(q.left, q.bottom - 1);
        dazu(a, b), dazu(b, c), dazu(c, d), dazu(d, a);
        break;
    }
    case gdi::TKind::Polyline:
    case gdi::TKind::Polygon:
        for (size_t i = 1; i < p.Points.size(); ++i) dazu(p.Points[i - 1], p.Points[i]);
        if (p.Kind == gdi::TKind::Polygon && p.Points.size() > 2) dazu(p.Points.back(), p.Points.front());
        break;
    default: break;
    }
    return s;
}

} // namespace detail

// The findings of one page; `rahmen` the area (device units) that every text, line and fill
// must stay inside, none for no such check.
inline std::vector<TBefund> Pruefen(const std::vector<gdi::TRecord>& records, const std::optional<TRect>& rahmen)
{
    using namespace detail;
    constexpr double Toleranz = 1; // [device units]
    std::vector<TBefund> befunde;
    struct TText {
        const gdi::TRecord* R;
        TTextKaesten K;
        size_t Nummer;
    };
    std::vector<TText> texte;
    std::vector<TStrecke> linien;
    const std::optional<TKasten> rand =
        rahmen ? std::optional<TKasten>(TKasten{double(rahmen->left), double(rahmen->top), double(rahmen->right), double(rahmen->bottom)})
               : std::nullopt;
    for (size_t nummer = 0; nummer < records.size(); ++nummer) {
        const gdi::TRecord& r = records[nummer];
        if (r.Prim.Kind == gdi::TKind::Text) {
            // A text the device's clip region hides whole (a neighbouring page's, drawn around
            // the one printed) is not on the page; one its own box hides is a text cut.
            const std::optional<TKasten> region =
                r.State.Clip ? std::optional<TKasten>(TKasten{double(r.State.Clip->left), double(r.State.Clip->top),
                                                              double(r.State.Clip->right), double(r.State.Clip->bottom)})
                             : std::nullopt;
            if (auto k = Kaesten(r); k && !(region && (region->Leer() || k->Tinte.Schnitt(*region).Leer())))
                texte.push_back({&r, *k, nummer});
            continue;
        }
        const std::vector<TStrecke> s = Strecken(r);
        for (TStrecke l : s) {
            l.Nummer = nummer;
            if (!r.State.Clip) linien.push_back(l);
            else if (const auto b = Beschnitten(l, {double(r.State.Clip->left), double(r.State.Clip->top), double(r.State.Clip->right), double(r.State.Clip->bottom)}))
                linien.push_back(*b);
        }
        if (!rand) continue;
        std::optional<TKasten> form;
        if (r.Prim.Kind == gdi::TKind::FillRect || r.Prim.Kind == gdi::TKind::Rectangle || r.Prim.Kind == gdi::TKind::RoundRect)
            form = Geraet(r.State.Mapping, r.Prim.Rect);
        for (const TStrecke& l : s) {
            const TKasten k{std::min(l.ax, l.bx), std::min(l.ay, l.by), std::max(l.ax, l.bx), std::max(l.ay, l.by)};
            form = form ? TKasten{std::min(form->l, k.l), std::min(form->t, k.t), std::max(form->r, k.r), std::max(form->b, k.b)} : k;
        }
        if (form && r.State.Clip) form = form->Schnitt(TKasten{double(r.State.Clip->left), double(r.State.Clip->top), double(r.State.Clip->right), double(r.State.Clip->bottom)});
        if (form && !form->Leer() && Ueberragt(*form, *rand, 2))
            befunde.push_back({TBefundArt::UeberRahmen, "", r.Prim.Kind == gdi::TKind::FillRect ? "the fill " + Punkte(*form) : "the line " + Punkte(*form), *form});
    }
    for (const TText& t : texte) {
        const gdi::TTextRun& run = t.R->Prim.Text;
        if (t.K.Clip && Ueberragt(t.K.Tinte, *t.K.Clip, Toleranz))
            befunde.push_back({TBefundArt::Abgeschnitten, run.Utf8, Punkte(*t.K.Clip), t.K.Tinte});
        else if (run.FromDrawText && !run.TextClip && !(run.DrawTextFormat & DT_WORDBREAK && !(run.DrawTextFormat & DT_SINGLELINE))) {
            const TKasten zelle = Geraet(t.R->State.Mapping, run.DrawTextRect);
            if (!zelle.Leer() && (t.K.Tinte.l < zelle.l - Toleranz || t.K.Tinte.r > zelle.r + Toleranz))
                befunde.push_back({TBefundArt::UeberZelle, run.Utf8, Punkte(zelle), t.K.Tinte});
        }
        if (rand) {
            const TKasten sichtbar = t.K.Clip ? t.K.Tinte.Schnitt(*t.K.Clip) : t.K.Tinte;
            if (!sichtbar.Leer() && Ueberragt(sichtbar, *rand, Toleranz))
                befunde.push_back({TBefundArt::UeberRahmen, run.Utf8, "", sichtbar});
        }
        if (t.K.Sichtbar.Leer()) continue;
        const bool deckend = t.R->State.BkMode == OPAQUE;
        for (const TStrecke& l : linien)
            if (!(deckend && l.Nummer < t.Nummer) && SchneidetKasten(l.ax, l.ay, l.bx, l.by, t.K.Buchstaben)) {
                befunde.push_back({TBefundArt::UeberLinie, run.Utf8, Punkte({l.ax, l.ay, l.bx, l.by}), t.K.Tinte});
                break;
            }
    }
    for (size_t i = 0; i < texte.size(); ++i)
        for (size_t j = i + 1; j < texte.size(); ++j) {
            const TKasten s = texte[i].K.Sichtbar.Schnitt(texte[j].K.Sichtbar);
            if (s.r - s.l <= 0.5 || s.b - s.t <= 0.5) continue;
            const gdi::TTextRun& a = texte[i].R->Prim.Text;
            const gdi::TTextRun& b = texte[j].R->Prim.Text;
            // The same text drawn twice in one place (a shadow, a bold stroke) is one text.
            if (a.Utf8 == b.Utf8 && std::abs(texte[i].K.Kern.l - texte[j].K.Kern.l) < 2 && std::abs(texte[i].K.Kern.t - texte[j].K.Kern.t) < 2)
                continue;
            befunde.push_back({TBefundArt::UeberText, a.Utf8, b.Utf8, texte[i].K.Tinte});
        }
    return befunde;
}

// The checks of a table's cells, beyond Pruefen: each text that comes closer to a vertical rule
// beside it than a quarter of its font's height (its ink from the first to the last visible
// character, from the rule's edge, the rule running along its letters' height), and each figure
// with decimals (digits with their comma, points and sign) whose right end differs by more than
// a unit and less than its font's height from that of most such figures between the same two
// vertical rules (a column's figures right-aligned on one edge).
inline std::vector<TBefund> Zellenbefunde(const std::vector<gdi::TRecord>& records)
{
    using namespace detail;
    struct TSenkrecht {
        TStrecke S;
        double Halb; // half the pen's width [device units]
    };
    std::vector<TSenkrecht> senkrecht;
    for (const gdi::TRecord& r : records)
        for (const TStrecke& l : Strecken(r))
            if (std::abs(l.ax - l.bx) < 0.5)
                senkrecht.push_back({l, r.State.Pen.GetWidth() * std::abs(r.State.Mapping.ScaleX()) / 2});
    struct TZahl {
        std::string Text;
        TKasten Tinte;
        double Em; // the font's height [device units]
    };
    std::map<std::pair<double, double>, std::vector<TZahl>> spalten;
    std::vector<TBefund> befunde;
    for (const gdi::TRecord& r : records) {
        if (r.Prim.Kind != gdi::TKind::Text || r.State.Font.GetLogFont().lfEscapement != 0) continue;
        const auto k = Kaesten(r);
        if (!k) continue;
        const TKasten& t = k->Tinte;
        const TEXTMETRIC& tm = r.State.Font.Metrics().Metrics();
        const double em = (tm.tmHeight - tm.tmInternalLeading) * std::abs(r.State.Mapping.ScaleX());
        const double abstand = 0.25 * em;
        double links = -1e300, rechts = 1e300;
        for (const auto& [l, halb] : senkrecht) {
            if (std::max(l.ay, l.by) <= k->Buchstaben.t || std::min(l.ay, l.by) >= k->Buchstaben.b) continue;
            if (l.ax <= t.l) links = std::max(links, l.ax);
            if (l.ax >= t.r) rechts = std::min(rechts, l.ax);
            // From the rule's edge.
            if ((l.ax <= t.l && t.l - l.ax - halb < abstand) || (l.ax >= t.r && l.ax - t.r - halb < abstand)) {
                befunde.push_back({TBefundArt::AmStrich, r.Prim.Text.Utf8, Punkte({l.ax, l.ay, l.bx, l.by}), t});
                break;
            }
        }
        const std::string& u = r.Prim.Text.Utf8;
        const size_t a = u.find_first_not_of(' '), e = u.find_last_not_of(' ');
        if (a == std::string::npos || links < -1e299 || rechts > 1e299) continue;
        const std::string z = u.substr(a, e - a + 1);
        if (z.find(',') == std::string::npos || z.find_first_not_of("0123456789,.-+") != std::string::npos) continue;
        spalten[{links, rechts}].push_back({u, t, em});
    }
    for (const auto& [rand, zahlen] : spalten) {
        // The edge most of them end on.
        std::map<long, int> enden;
        for (const TZahl& z : zahlen) ++enden[std::lround(z.Tinte.r)];
        const long kante = std::max_element(enden.begin(), enden.end(), [](const auto& x, const auto& y) { return x.second < y.second; })->first;
        // A figure an em or more off that edge stands in a place of its own (a box's lines).
        for (const TZahl& z : zahlen)
            if (std::abs(z.Tinte.r - kante) > 1 && std::abs(z.Tinte.r - kante) < z.Em)
                befunde.push_back({TBefundArt::AusDerSpalte, z.Text, zahltext::Format("%ld", kante), z.Tinte});
    }
    return befunde;
}

// A text of exactly n characters of words (Windows-1252), so that a field or cell can wrap
// it: the fixtures that fill a record's names to their caps for the check.
inline std::string Lang(size_t n, const char* wort)
{
    std::string t;
    while (t.size() < n) t += std::string(wort) + " ";
    t = t.substr(0, n);
    if (t.back() == ' ') t.back() = 'x';
    return t;
}

} // namespace layout
