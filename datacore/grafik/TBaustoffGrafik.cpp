#include "grafik/TBaustoffGrafik.h"

#include "toolbelt/ToolbeltGdi.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <ctime>
#include <random>

bool TBaustoffGrafik::bSchutzbahnVersetzen = false;

namespace {

// The runtime's generator as the hatches know it: reseeded before each set of values.
std::minstd_rand zufall;
std::optional<unsigned> zufallsstart;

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
    if (hochkant) {
        dc.MoveTo(Links, Oben);
        dc.LineTo(Links, Unten);
        dc.MoveTo(Rechts, Oben);
        dc.LineTo(Rechts, Unten);
    } else {
        dc.MoveTo(Links, Oben);
        dc.LineTo(Rechts, Oben);
        dc.MoveTo(Links, Unten);
        dc.LineTo(Rechts, Unten);
    }
    if (eigenerStift)
        dc.RestorePen();
}

void TBaustoffGrafik::SetZufallsstart(std::optional<unsigned> start) { zufallsstart = start; }

void TBaustoffGrafik::ZufallNeuStarten()
{
    zufall.seed(zufallsstart ? *zufallsstart : static_cast<unsigned>(std::time(nullptr)));
}

int TBaustoffGrafik::Zufall31() { return static_cast<int>(zufall() & 0x7FFFFFFF); }

int TBaustoffGrafik::Zufall15() { return static_cast<int>((zufall() >> 16) & 0x7FFF); }

int TBaustoffGrafik::ZufallModulo(int m) { return m > 0 ? Zufall31() % m : 0; }

// ---- boundary only

void TDefaultGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) { DrawBegrenzung(dc, 2, false); }
void TDefaultGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) { DrawBegrenzung(dc, 2, true); }
void TLuftschichtGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) { DrawBegrenzung(dc, 2, false); }
void TLuftschichtGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) { DrawBegrenzung(dc, 2, true); }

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

void THolzLaengsGrafik::Linien(TDC& dc, bool hochkant)
{
    DrawBegrenzung(dc, 2, hochkant);
    const int laenge = hochkant ? Breite() : Hoehe();
    const int ausdehnung = hochkant ? Hoehe() : Breite();
    Parameters p;
    const int anzahl = CalcParameters(laenge, ausdehnung, p);
    if (anzahl <= 0)
        return;
    CalcRandomNumberArrays(static_cast<unsigned>(anzahl));
    const double a = hochkant ? p.Abstand : p.Abstand * 0.5; // amplitude [logical units]
    for (int i = 0; i < anzahl; ++i) {
        RandomValues v;
        CalcRandomArguments(i, hochkant ? Links : Oben, p, v);
        const int quer0 = static_cast<int>(v.Position - std::sin(-v.Phase) * a);
        if (hochkant)
            dc.MoveTo(quer0, Oben);
        else
            dc.MoveTo(Links, quer0);
        for (int j = 2; j < ausdehnung; j += 2) {
            const int quer = static_cast<int>(v.Position - std::sin(j * v.Frequenz - v.Phase) * a);
            if (hochkant)
                dc.LineTo(quer, Oben + j);
            else
                dc.LineTo(Links + j, quer);
        }
    }
}

void THolzLaengsGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) { Linien(dc, false); }
void THolzLaengsGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) { Linien(dc, true); }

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

void TSandGrafik::Koerner(TDC& dc, bool hochkant)
{
    DrawBegrenzung(dc, 2, hochkant);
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

void TSandGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) { Koerner(dc, false); }
void TSandGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) { Koerner(dc, true); }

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

void TSchuettungGrafik::Kacheln(TDC& dc, bool hochkant)
{
    const int w = Breite(), h = Hoehe();
    if (w >= 0 && h >= 0) {
        const int spalten = w / 16 + 1, zeilen = h / 8 + 1;
        TMemoryDC speicher(dc);
        speicher.SelectObject(Kachel());
        auto kachel = [&](int x, int y) { dc.BitBlt(x, y, KachelBreite, KachelHoehe, speicher, 0, 0, SRCCOPY); };
        if (hochkant) {
            VersatzBerechnen(static_cast<unsigned>(spalten), 8);
            for (int k = 0; k < spalten; ++k) {
                kachel(Links + 16 * k, Oben);
                for (int i = 0; i < zeilen; ++i)
                    kachel(Links + 16 * k, Oben + Versatz[k] + 8 * i);
            }
        } else {
            VersatzBerechnen(static_cast<unsigned>(zeilen), 16);
            for (int k = 0; k < zeilen; ++k) {
                kachel(Links, Oben + 8 * k);
                for (int i = 0; i < spalten; ++i)
                    kachel(Links + Versatz[k] + 16 * i, Oben + 8 * k);
            }
        }
        speicher.RestoreBitmap();
    }
    DrawBegrenzung(dc, 2, hochkant);
}

void TSchuettungGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) { Kacheln(dc, false); }
void TSchuettungGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) { Kacheln(dc, true); }

// ---- protective and sealing sheets

TSchutzbahnGrafik::TSchutzbahnGrafik(int dicke) : TBaustoffGrafik(dicke)
{
    FesteGroesse = true;
    Festwert = 6;
    Bahn = 1;
}

void TSchutzbahnGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool)
{
    dc.SelectStockObject(BLACK_BRUSH);
    const int s = Segmentlaenge, m = s > 0 ? Breite() / s : 0, v = bSchutzbahnVersetzen ? 1 : 0;
    for (int i = 0; i < 2 * m; i += 2)
        dc.Rectangle(Links + (i + v) * s, Oben, Links + (i + v + 1) * s, Oben + Hoehe());
    DrawBegrenzung(dc, 2, false);
    dc.SelectStockObject(WHITE_BRUSH);
}

void TSchutzbahnGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool)
{
    dc.SelectStockObject(BLACK_BRUSH);
    const int s = Segmentlaenge, m = s > 0 ? Hoehe() / s : 0, v = bSchutzbahnVersetzen ? 1 : 0;
    for (int i = 0; i < 2 * m; i += 2)
        dc.Rectangle(Links, Oben + (i + v) * s, Links + Breite(), Oben + (i + v + 1) * s);
    DrawBegrenzung(dc, 2, true);
    dc.SelectStockObject(WHITE_BRUSH);
}

TDaemmschichtGrafik::TDaemmschichtGrafik(int dicke) : TBaustoffGrafik(dicke)
{
    FesteGroesse = true;
    Festwert = 6;
    Bahn = 1;
}

void TDaemmschichtGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool)
{
    dc.SelectStockObject(BLACK_BRUSH);
    dc.Rectangle(Links, Oben, Rechts, Unten);
    DrawBegrenzung(dc, 2, true);
    dc.SelectStockObject(WHITE_BRUSH);
}

void TDaemmschichtGrafik::DrawHochkant(TDC& dc, TRect r, HINSTANCE modul, bool direkt) { Draw(dc, r, modul, direkt); }

// ---- diagonal families

void TDiagonalGrafik::Linien(TDC& dc, bool hochkant)
{
    const int w = Breite(), h = Hoehe();
    dc.SelectObject(SchwarzerStift());
    int pos = hochkant ? Oben : Links;
    const int ende = hochkant ? Unten + w : Rechts + h;
    for (int k = 0; pos < ende;) {
        if (SchrittZuerst())
            pos += Schritt(k);
        if (hochkant)
            dc.MoveTo(Links, pos);
        else
            dc.MoveTo(pos, Oben);
        const TPoint ziel = hochkant ? TPoint(Rechts, pos - w) : TPoint(pos - h, Unten);
        if (Gestrichelt(k))
            DashedLineTo(dc, ziel, 5);
        else
            dc.LineTo(ziel);
        if (!SchrittZuerst())
            pos += Schritt(k);
        ++k;
    }
    dc.RestorePen();
    DrawBegrenzung(dc, 2, hochkant);
}

void TDiagonalGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) { Linien(dc, false); }
void TDiagonalGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) { Linien(dc, true); }

// ---- precast concrete

void TBetonfertigteilGrafik::Gitter(TDC& dc, bool hochkant)
{
    dc.SelectObject(SchwarzerStift());
    auto senkrecht = [&] {
        for (int x = Links; x < Rechts; x += 7) {
            dc.MoveTo(x, Oben);
            dc.LineTo(x, Unten);
        }
    };
    auto waagerecht = [&] {
        for (int y = Oben; y < Unten; y += 7) {
            dc.MoveTo(Links, y);
            dc.LineTo(Rechts, y);
        }
    };
    if (hochkant) {
        waagerecht();
        senkrecht();
    } else {
        senkrecht();
        waagerecht();
    }
    dc.RestorePen();
    DrawBegrenzung(dc, 2, hochkant);
}

void TBetonfertigteilGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) { Gitter(dc, false); }
void TBetonfertigteilGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) { Gitter(dc, true); }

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

void TPutzGrafik2::Draw(TDC& dc, TRect, HINSTANCE, bool)
{
    DrawBoth(dc);
    DrawBegrenzung(dc, 2, false);
}

void TPutzGrafik2::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool)
{
    DrawBoth(dc);
    DrawBegrenzung(dc, 2, true);
}

// ---- soft insulation

TDaemmstoffGrafik::TDaemmstoffGrafik(int dicke) : TBaustoffGrafik(dicke) { Reserveflag = true; }

namespace {

void Linie(TDC& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

} // namespace

void TDaemmstoffGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool)
{
    DrawBegrenzung(dc, 2, false);
    const int w = Breite(), h = Hoehe();
    const bool boegen = h >= 20;
    const bool flach = h >= 20 && h <= 40;
    const int q = flach ? 2 : 1;
    int b = 2 * h / 5;
    if (flach)
        b *= 2;
    if (b < 1) // a layer under 3 units has no room for a loop
        return;
    const int hb = b / 2, e = hb / q;
    const int yU = Oben + e, yL = Oben + h - e;
    Linie(dc, Links + b, yU, Links + b + hb, yL);
    const int n = w / b;
    TRect u(Links, Oben, Links + b, Oben + b / q);
    TRect d(Links - hb, Oben + h - b / q, Links - hb + b, Oben + h);
    const int yM = d.bottom - d.Height() / 2;
    auto obenBogen = [&] {
        if (boegen)
            dc.Arc(u, TPoint(u.right, yU), TPoint(u.left, yU));
    };
    auto untenBogen = [&] {
        if (boegen)
            dc.Arc(d, TPoint(d.left, yM), TPoint(d.right, yM));
    };
    obenBogen();
    untenBogen();
    Linie(dc, u.left, yU, u.left + hb, yL);
    for (int i = 0; i < n; ++i) {
        u.Offset(b, 0);
        obenBogen();
        Linie(dc, u.right, yU, u.right + hb, yL);
        Linie(dc, u.left, yU, u.left - hb, yL);
        d.Offset(b, 0);
        untenBogen();
    }
}

void TDaemmstoffGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool)
{
    DrawBegrenzung(dc, 2, true);
    const int w = Breite(), h = Hoehe();
    const int b = 2 * w / 5;
    if (b < 1)
        return;
    const int hb = b / 2;
    Linie(dc, Links + hb, Oben + b, Links + w - hb, Oben + b + hb);
    const int n = h / b;
    TRect u(Links, Oben, Links + b, Oben + b);
    TRect d(Links + w - b, Oben - hb, Links + w, Oben - hb + b);
    auto linkerBogen = [&] { dc.Arc(u, TPoint(Links + hb, u.top), TPoint(Links + hb, u.bottom)); };
    auto rechterBogen = [&] {
        const int xm = d.right - d.Width() / 2;
        dc.Arc(d, TPoint(xm, d.bottom), TPoint(xm, d.top));
    };
    linkerBogen();
    rechterBogen();
    d.Offset(0, b);
    rechterBogen();
    Linie(dc, Links + hb, Oben, Links + w - hb, Oben + hb);
    for (int i = 0; i < n; ++i) {
        u.Offset(0, b);
        linkerBogen();
        Linie(dc, Links + hb, u.bottom, Links + w - hb, u.bottom + hb);
        Linie(dc, Links + hb, u.top, Links + w - hb, u.top - hb);
        d.Offset(0, b);
        rechterBogen();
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

void THDaemmstoffGrafik::Draw(TDC& dc, TRect r, HINSTANCE modul, bool direkt)
{
    DoDraw(dc, r, modul, direkt);
    DrawBegrenzung(dc, 2, false);
}

void THDaemmstoffGrafik::DrawHochkant(TDC& dc, TRect r, HINSTANCE modul, bool direkt)
{
    DoDraw(dc, r, modul, direkt);
    DrawBegrenzung(dc, 2, true);
}
