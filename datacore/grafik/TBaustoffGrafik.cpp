#include "grafik/TBaustoffGrafik.h"

#include "toolbelt/ToolbeltGdi.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <random>

bool TBaustoffGrafik::bSchutzbahnVersetzen = false;

namespace {

// The runtime's generator as the hatches know it: reseeded before each set of values, from
// the runtime's own start value unless a test sets one.
std::minstd_rand zufall;
std::optional<unsigned> zufallsstart;
constexpr unsigned kFesterStart = 1;

constexpr double kPi = 3.14; // the wood's constant, as its spacing was tuned to it

} // namespace

// ---- base

TBaustoffGrafik::TBaustoffGrafik(int dicke) : Dicke(dicke) {}

TBaustoffGrafik& TBaustoffGrafik::operator=(const TBaustoffGrafik& o)
{
    if (this != &o) {
        Name = o.Name;
        Dicke = o.Dicke;
        Groesse = o.Groesse;
        Oben = o.Oben, Unten = o.Unten, Links = o.Links, Rechts = o.Rechts;
        Reservewert1 = o.Reservewert1, Reservewert2 = o.Reservewert2;
        Reserveflag = o.Reserveflag;
        Bahn = o.Bahn;
        FesteGroesse = o.FesteGroesse;
        Festwert = o.Festwert;
    }
    return *this;
}

int TBaustoffGrafik::CalcGrafikSize() const { return FesteGroesse ? Festwert : std::max(Groesse, 3); }

void TBaustoffGrafik::SetPosition(int x, int y, int h, int w)
{
    Oben = y;
    Unten = y + h;
    Links = x;
    Rechts = x + w;
}

void TBaustoffGrafik::DrawBegrenzung(TDC& dc, int breite, bool hochkant) const
{
    const bool eigenerStift = breite > 1;
    if (eigenerStift)
        dc.SelectObject(TPen(TColor::Black, breite, PS_SOLID));
    const TLage lage(hochkant);
    const TSpanne l = Laengs(lage), q = Quer(lage);
    lage.Linie(dc, l.Anfang, q.Anfang, l.Ende, q.Anfang);
    lage.Linie(dc, l.Anfang, q.Ende, l.Ende, q.Ende);
    if (eigenerStift)
        dc.RestorePen();
}

void TBaustoffGrafik::SetZufallsstart(std::optional<unsigned> start) { zufallsstart = start; }

void TBaustoffGrafik::ZufallNeuStarten()
{
    zufall.seed(zufallsstart ? *zufallsstart : kFesterStart);
}

int TBaustoffGrafik::Zufall31() { return static_cast<int>(zufall() & 0x7FFFFFFF); }

int TBaustoffGrafik::Zufall15() { return static_cast<int>((zufall() >> 16) & 0x7FFF); }

int TBaustoffGrafik::ZufallModulo(int m) { return m > 0 ? Zufall31() % m : 0; }

// ---- boundary only

void TDefaultGrafik::Zeichnen(TDC& dc, const TLage& lage, bool) { DrawBegrenzung(dc, 2, lage.Hochkant); }
void TLuftschichtGrafik::Zeichnen(TDC& dc, const TLage& lage, bool) { DrawBegrenzung(dc, 2, lage.Hochkant); }

// ---- wood

THolzLaengsGrafik::THolzLaengsGrafik(int dicke) : TBaustoffGrafik(dicke) { Reserveflag = true; }

int THolzLaengsGrafik::CalcParameters(int laenge, int ausdehnung, Parameters& p) const
{
    const double n = laenge > 16 ? 0.2 * laenge : 3.0;
    p.Abstand = laenge / n;
    // No extent, no points along it: the frequency is never used then.
    p.Frequenz = ausdehnung != 0 ? 2 * kPi / ausdehnung * 0.375 : 0.0;
    p.Phase = kPi / n;
    return static_cast<int>(n);
}

void THolzLaengsGrafik::CalcRandomNumberArrays(unsigned anzahl)
{
    // The first drawing's values stay; a later one that needs more lines gets fresh values
    // for the extra lines only.
    if (ZufallBerechnet && Vorzeichen.size() >= anzahl)
        return;
    ZufallNeuStarten();
    for (size_t i = Vorzeichen.size(); i < anzahl; ++i) {
        Frequenzabweichung.push_back((Zufall31() % 20) * 0.01);
        Vorzeichen.push_back(Zufall31() % 2 == 0 ? 1 : -1);
        Phasenabweichung.push_back((Zufall31() % 10) * 0.01);
        Zusatzwerte.push_back((Zufall31() % 8) * 0.01);
    }
    ZufallBerechnet = true;
}

void THolzLaengsGrafik::CalcRandomArguments(int i, int start, const Parameters& p, RandomValues& v) const
{
    v.Frequenz = p.Frequenz * (1 + Vorzeichen[i] * Frequenzabweichung[i]);
    v.Phase = (Phasenabweichung[i] + 1) * i * p.Phase;
    v.Position = start + (i + 1) * p.Abstand;
}

void THolzLaengsGrafik::Zeichnen(TDC& dc, const TLage& lage, bool)
{
    DrawBegrenzung(dc, 2, lage.Hochkant);
    const TSpanne l = Laengs(lage), q = Quer(lage);
    Parameters p;
    const int anzahl = CalcParameters(q.Laenge(), l.Laenge(), p);
    if (anzahl <= 0)
        return;
    CalcRandomNumberArrays(static_cast<unsigned>(anzahl));
    const double a = lage.Hochkant ? p.Abstand : p.Abstand * 0.5; // amplitude [logical units]
    for (int i = 0; i < anzahl; ++i) {
        RandomValues v;
        CalcRandomArguments(i, q.Anfang, p, v);
        lage.MoveTo(dc, l.Anfang, static_cast<int>(v.Position - std::sin(-v.Phase) * a));
        for (int j = 2; j < l.Laenge(); j += 2)
            lage.LineTo(dc, l.Anfang + j, static_cast<int>(v.Position - std::sin(j * v.Frequenz - v.Phase) * a));
    }
}

// ---- sand

void TSandGrafik::CalcRandomNumberArrays(unsigned anzahl)
{
    if (ZufallBerechnet && KornX.size() >= anzahl)
        return;
    ZufallNeuStarten();
    const int w = Breite(), h = Hoehe();
    for (size_t i = KornX.size(); i < anzahl; ++i) {
        KornX.push_back(ZufallModulo(w));
        KornY.push_back(ZufallModulo(h));
        KornHoehe.push_back(ZufallModulo(h / 8));
        KornBreite.push_back(ZufallModulo(h / 8));
        KornGefuellt.push_back(ZufallModulo(2));
    }
    ZufallBerechnet = true;
}

void TSandGrafik::Zeichnen(TDC& dc, const TLage& lage, bool)
{
    // The grains fall the same in both forms.
    DrawBegrenzung(dc, 2, lage.Hochkant);
    const long long flaeche = static_cast<long long>(Breite()) * Hoehe(); // [logical units^2]
    const int anzahl = flaeche > 0 ? static_cast<int>(flaeche / 80) : 0;
    CalcRandomNumberArrays(static_cast<unsigned>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        dc.SelectStockObject(KornGefuellt[i] == 1 ? BLACK_BRUSH : NULL_BRUSH);
        dc.Ellipse(Links + KornX[i], Oben + KornY[i], Links + KornX[i] + KornBreite[i],
                   Oben + KornY[i] + KornHoehe[i]);
    }
    dc.SelectStockObject(WHITE_BRUSH);
}

// ---- loose fill

namespace {

// The pebble tile: two pebble outlines in black on white, 16 x 8 pixels.
const TBitmap& Kachel()
{
    static const TBitmap kachel = [] {
        QImage bild(16, 8, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(1, 1, 6, 5);
        p.drawEllipse(9, 2, 5, 4);
        return TBitmap(bild);
    }();
    return kachel;
}

} // namespace

TSchuettungGrafik::TSchuettungGrafik(int dicke) : TBaustoffGrafik(dicke)
{
    Festwert = 8;
    FesteGroesse = false;
}

void TSchuettungGrafik::VersatzBerechnen(unsigned anzahl, int modul)
{
    if (ZufallBerechnet && Versatz.size() >= anzahl)
        return;
    ZufallNeuStarten();
    while (Versatz.size() < anzahl)
        Versatz.push_back(Zufall15() % modul);
    ZufallBerechnet = true;
}

void TSchuettungGrafik::Zeichnen(TDC& dc, const TLage& lage, bool)
{
    const TSpanne l = Laengs(lage), q = Quer(lage);
    if (l.Laenge() >= 0 && q.Laenge() >= 0) {
        // The tile is not turned: it steps 16 in x and 8 in y in both forms, in rows lying
        // and in columns upright, each row or column shifted along by its own random offset.
        constexpr TPoint kSchritt(16, 8); // [logical units]
        const int schrittL = lage.Laengs(kSchritt), schrittQ = lage.Quer(kSchritt);
        const int reihen = q.Laenge() / schrittQ + 1, jeReihe = l.Laenge() / schrittL + 1;
        TMemoryDC speicher(dc);
        speicher.SelectObject(Kachel());
        auto kachel = [&](int laengs, int quer) {
            const TPoint p = lage.Punkt(laengs, quer);
            dc.BitBlt(p.x, p.y, KachelBreite, KachelHoehe, speicher, 0, 0, SRCCOPY);
        };
        VersatzBerechnen(static_cast<unsigned>(reihen), schrittL);
        for (int k = 0; k < reihen; ++k) {
            kachel(l.Anfang, q.Anfang + schrittQ * k);
            for (int i = 0; i < jeReihe; ++i)
                kachel(l.Anfang + Versatz[k] + schrittL * i, q.Anfang + schrittQ * k);
        }
        speicher.RestoreBitmap();
    }
    DrawBegrenzung(dc, 2, lage.Hochkant);
}

// ---- protective and sealing sheets

TSchutzbahnGrafik::TSchutzbahnGrafik(int dicke) : TBaustoffGrafik(dicke)
{
    FesteGroesse = true;
    Festwert = 6;
    Bahn = 1;
}

void TSchutzbahnGrafik::Zeichnen(TDC& dc, const TLage& lage, bool)
{
    dc.SelectStockObject(BLACK_BRUSH);
    const TSpanne l = Laengs(lage), q = Quer(lage);
    const int s = Segmentlaenge, m = s > 0 ? l.Laenge() / s : 0, v = bSchutzbahnVersetzen ? 1 : 0;
    for (int i = 0; i < 2 * m; i += 2)
        dc.Rectangle(lage.Rechteck(l.Anfang + (i + v) * s, q.Anfang, l.Anfang + (i + v + 1) * s, q.Ende));
    DrawBegrenzung(dc, 2, lage.Hochkant);
    dc.SelectStockObject(WHITE_BRUSH);
}

TDaemmschichtGrafik::TDaemmschichtGrafik(int dicke) : TBaustoffGrafik(dicke)
{
    FesteGroesse = true;
    Festwert = 6;
    Bahn = 1;
}

void TDaemmschichtGrafik::Zeichnen(TDC& dc, const TLage&, bool)
{
    dc.SelectStockObject(BLACK_BRUSH);
    dc.Rectangle(Links, Oben, Rechts, Unten);
    DrawBegrenzung(dc, 2, true); // the upright boundary in both forms
    dc.SelectStockObject(WHITE_BRUSH);
}

// ---- diagonal families

void TDiagonalGrafik::Zeichnen(TDC& dc, const TLage& lage, bool)
{
    const TSpanne l = Laengs(lage), q = Quer(lage);
    dc.SelectObject(SchwarzerStift());
    int pos = l.Anfang;
    const int ende = l.Ende + q.Laenge();
    for (int k = 0; pos < ende;) {
        if (SchrittZuerst())
            pos += Schritt(k);
        lage.MoveTo(dc, pos, q.Anfang);
        const TPoint ziel = lage.Punkt(pos - q.Laenge(), q.Ende);
        if (Gestrichelt(k))
            DashedLineTo(dc, ziel, 5);
        else
            dc.LineTo(ziel);
        if (!SchrittZuerst())
            pos += Schritt(k);
        ++k;
    }
    dc.RestorePen();
    DrawBegrenzung(dc, 2, lage.Hochkant);
}

// ---- precast concrete

void TBetonfertigteilGrafik::Zeichnen(TDC& dc, const TLage& lage, bool)
{
    const TSpanne l = Laengs(lage), q = Quer(lage);
    dc.SelectObject(SchwarzerStift());
    // The lines across the layer first, then the lines along it.
    for (int a = l.Anfang; a < l.Ende; a += 7)
        lage.Linie(dc, a, q.Anfang, a, q.Ende);
    for (int b = q.Anfang; b < q.Ende; b += 7)
        lage.Linie(dc, l.Anfang, b, l.Ende, b);
    dc.RestorePen();
    DrawBegrenzung(dc, 2, lage.Hochkant);
}

// ---- dotted plaster

void TPutzGrafik2::DrawBoth(TDC& dc)
{
    const int w = Breite(), h = Hoehe();
    const long long flaeche = static_cast<long long>(w) * h; // [logical units^2]
    const int anzahl = flaeche > 0 ? static_cast<int>(flaeche / 30) : 0;
    ZufallNeuStarten();
    std::vector<int> xs(anzahl), ys(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        xs[i] = ZufallModulo(w);
        ys[i] = ZufallModulo(h);
    }
    for (int i = 0; i < anzahl; ++i)
        dc.SetPixel(Links + xs[i], Oben + ys[i], TColor::Black);
}

void TPutzGrafik2::Zeichnen(TDC& dc, const TLage& lage, bool)
{
    DrawBoth(dc);
    DrawBegrenzung(dc, 2, lage.Hochkant);
}

// ---- soft insulation

TDaemmstoffGrafik::TDaemmstoffGrafik(int dicke) : TBaustoffGrafik(dicke) { Reserveflag = true; }

void TDaemmstoffGrafik::Zeichnen(TDC& dc, const TLage& lage, bool)
{
    DrawBegrenzung(dc, 2, lage.Hochkant);
    const TSpanne l = Laengs(lage), q = Quer(lage);
    const int h = q.Laenge();
    // Lying, a layer under 20 units draws the diagonals alone and one up to 40 units gets
    // loops twice as wide and half as high; upright the loops are always round.
    const bool boegen = lage.Hochkant || h >= 20;
    const bool flach = !lage.Hochkant && h >= 20 && h <= 40;
    const int teiler = flach ? 2 : 1;
    int b = 2 * h / 5;
    if (flach)
        b *= 2;
    if (b < 1) // a layer under 3 units has no room for a loop
        return;
    const int hb = b / 2, e = hb / teiler;
    const int qA = q.Anfang + e, qE = q.Anfang + h - e; // where the diagonals start and end across
    lage.Linie(dc, l.Anfang + b, qA, l.Anfang + b + hb, qE);
    const int n = l.Laenge() / b;
    // The loops' boxes along and across: one at the start of the layer, one at its end.
    TRect u(l.Anfang, q.Anfang, l.Anfang + b, q.Anfang + b / teiler);
    TRect d(l.Anfang - hb, q.Anfang + h - b / teiler, l.Anfang - hb + b, q.Anfang + h);
    const int qM = d.bottom - d.Height() / 2;
    auto anfangsBogen = [&] {
        if (boegen)
            lage.Arc(dc, u, TPoint(u.right, qA), TPoint(u.left, qA));
    };
    auto endBogen = [&] {
        if (boegen)
            lage.Arc(dc, d, TPoint(d.left, qM), TPoint(d.right, qM));
    };
    anfangsBogen();
    endBogen();
    if (lage.Hochkant) { // upright the loops at the end start one step further on
        d.Offset(b, 0);
        endBogen();
    }
    lage.Linie(dc, u.left, qA, u.left + hb, qE);
    for (int i = 0; i < n; ++i) {
        u.Offset(b, 0);
        anfangsBogen();
        lage.Linie(dc, u.right, qA, u.right + hb, qE);
        lage.Linie(dc, u.left, qA, u.left - hb, qE);
        d.Offset(b, 0);
        endBogen();
    }
}

// ---- honeycomb

THDaemmstoffGrafik::THDaemmstoffGrafik(int dicke) : TBaustoffGrafik(dicke) { Reserveflag = true; }

void THDaemmstoffGrafik::DoDraw(TDC& dc, TRect, HINSTANCE, bool direkt)
{
    // The caller's clip comes back afterwards, so a drawing limited to part of the page stays limited.
    TRegion vorher;
    const bool hatteClip = dc.GetClipRgn(vorher) == 1;
    TPoint ecken[2] = {TPoint(Links, Oben), TPoint(Rechts + 1, Unten + 1)};
    if (direkt)
        dc.LPtoDP(ecken, 2);
    TRect clip(ecken[0], ecken[1]);
    if (hatteClip)
        clip = clip.Normalized() & vorher.Rect();
    dc.SelectClipRgn(TRegion(clip));
    const int w = Breite(), h = Hoehe();
    for (int j = 0; 5 * j < h; ++j) {
        for (int dx = 0; dx < w; dx += 18) {
            const int cx = Links + dx + 7 + (j % 2 ? 9 : 0), cy = Oben + 5 * j + 5;
            const TPoint sechseck[7] = {{cx - 3, cy - 5}, {cx + 3, cy - 5}, {cx + 6, cy},    {cx + 3, cy + 5},
                                        {cx - 3, cy + 5}, {cx - 6, cy},     {cx - 3, cy - 5}};
            dc.Polygon(sechseck, 7);
        }
    }
    if (hatteClip)
        dc.SelectClipRgn(vorher);
    else
        dc.SelectClipRgn(nullptr);
}

void THDaemmstoffGrafik::Zeichnen(TDC& dc, const TLage& lage, bool direkt)
{
    DoDraw(dc, TRect(), nullptr, direkt); // the same honeycomb in both forms
    DrawBegrenzung(dc, 2, lage.Hochkant);
}
