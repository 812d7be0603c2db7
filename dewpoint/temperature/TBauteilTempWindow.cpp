/*
 * Draws the winter temperature curve through the layers of one section of a building component, in
 * an MDI child window that can also print and preview itself. Paint looks the section up afresh on
 * each call, derives the scales from total thickness and temperature span, then draws frame, layer
 * bands, curve, ticks and labels in that order. The helpers for axis texts and arrows pass
 * positions on through TextRechteck and TextGroesse, so their order of calls matters. The three
 * printer commands share one printer, created on demand if the opener gave none.
 */
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "toolbelt/QVRSprintf.h"
#include "dewpoint/glaser/DiagrammTexte.h"
#include "dewpoint/print/DiagrammDruck.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"
#include "records/TTemperatur.h"

#include "toolbelt/ToolbeltGdi.h"

#include "owl/Preview.h"
#include "owl/Printing.h"
#include "owl/SystemMetrics.h"
#include "win/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Cuts towards zero instead of rounding, so 287.5 becomes 287. The drawing's coordinates go
// through here, and rounding instead would shift lines by a pixel.
int TempGanz(double wert) { return static_cast<int>(wert); }

// The frame's fractions of 720 x 600 are taken in extended precision, as the drawing has
// always had them: 0.7 x 720 and 0.6 x 600 fall just short of 504 and 360, at 503 and 359.
int Rahmenmass(double anteil, int mass) { return static_cast<int>(static_cast<long double>(anteil) * mass); }

TFont ArialFett(int hoehe) { return TFont("Arial", hoehe, 0, 0, 0, FW_BOLD); }

// DT_VCENTER takes effect only together with DT_SINGLELINE, so the two must stay paired.
constexpr unsigned kZeile = DT_CENTER | DT_SINGLELINE | DT_VCENTER;

} // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(TBauteilTempWindow, TMDIChild)
    EV_COMMAND(CM_FILEPRINT, CmFilePrint),
    EV_COMMAND(CM_FILEPRINTERSETUP, CmFilePrintSetup),
    EV_COMMAND(CM_FILEPRINTPREVIEW, CmFilePrintPreview),
    EV_WM_SIZE,
END_RESPONSE_TABLE;
// clang-format on

TBauteilTempWindow::TBauteilTempWindow(TMDIClient& parent, const char* title, TPrinter* printer, int* druckAktiv,
                                       const char* projektName, TRBauteil* bauteil, int bereichNummer, TKlima* klima,
                                       TTemperatur* temperatur, TDiagrammFensterliste fensterliste,
                                       TBtGrafikGroessen* grafikGroessen, TBtTextGroessen* textGroessen)
    : TMDIChild(parent, title), DruckAktiv(druckAktiv), BereichNummer(bereichNummer), Bauteil(bauteil), Klima(klima),
      Temperatur(temperatur), DruckerVomOeffner(printer), Fensterliste(std::move(fensterliste)),
      Projektname(projektName ? projektName : ""), GrafikGroessen(grafikGroessen), TextGroessen(textGroessen)
{
    Attr.X = 5;
    Attr.Y = 5;
    Attr.W = 600;
    Attr.H = 405;
    // The window is 600 wide, so on a screen narrower than 800 it opens maximised instead. Attr is
    // read when the window is created, hence its place in the constructor.
    if (GetSystemMetrics(SM_CXSCREEN) < 800) Attr.Style |= WS_MAXIMIZE;
    SetBkgndColor(TColor::White); // the system's window colour, which the drawing leaves showing
}

// Destroying the window here, in the destructor's body, means that the members of this class still
// exist while it goes.
TBauteilTempWindow::~TBauteilTempWindow() { Destroy(0); }

void TBauteilTempWindow::SetupWindow()
{
    TMDIChild::SetupWindow();
    // xAxisBeschriftung reads this: 1 gives the smaller font of height 12, any other value 14.
    Druckausgabe = 0;
}

// The base class is asked first, so a refused close leaves the opener's list untouched. Once
// closing is allowed the callback is told about this window and then cleared, so that a second
// call does not report it again.
bool TBauteilTempWindow::CanClose()
{
    if (!TMDIChild::CanClose()) return false;
    if (Fensterliste) Fensterliste(this);
    Fensterliste = nullptr;
    return true;
}

// Repaints the whole client area with its background erased. The drawing does not scale with the
// window: Paint takes its measures from constants and the screen height.
void TBauteilTempWindow::EvSize(UINT, TSize&) { Invalidate(true); }

// A printer passed in by the opener is used but not owned. Without one, the first call creates
// EigenerDrucker and stores its address in DruckerVomOeffner, so later calls return the same
// printer and its setup is kept between commands.
TPrinter* TBauteilTempWindow::DruckerHolen()
{
    if (!DruckerVomOeffner) {
        EigenerDrucker = std::make_unique<TPrinter>();
        DruckerVomOeffner = EigenerDrucker.get();
    }
    return DruckerVomOeffner;
}

void TBauteilTempWindow::CmFilePrint()
{
    if (!GetApplication()) return;
    // DruckerHolen has to run before the Print call below, which uses DruckerVomOeffner directly
    // and relies on it being filled.
    TBauteilTempPrintOut ausdruck(DruckerHolen(), GetCaption().c_str(), this, 1);
    // The flag belongs to the opener and may be absent. It is 1 only while the print call runs.
    if (DruckAktiv) *DruckAktiv = 1;
    DruckerVomOeffner->Print(this, ausdruck, true);
    if (DruckAktiv) *DruckAktiv = 0;
}

void TBauteilTempWindow::CmFilePrintSetup()
{
    if (!GetApplication()) return;
    DruckerHolen()->PrinterSetup(this);
}

void TBauteilTempWindow::CmFilePrintPreview()
{
    if (!GetApplication()) return;
    // Called for its effect alone: it fills DruckerVomOeffner, which the preview is given below.
    DruckerHolen();
    if (DruckAktiv) *DruckAktiv = 1;
    char titel[30] = {};
    LoadString(nullptr, IDS_DRUCKVORSCHAU, titel, sizeof titel);
    {
        // The inner block ends the preview window's life before the flag goes back to 0.
        PreviewTempWindow vorschau(GetParentO(), DruckerVomOeffner, this, titel, new TLayoutWindow(nullptr));
        VorschauAusfuehren(vorschau);
    }
    if (DruckAktiv) *DruckAktiv = 0;
}

namespace {

// A heading in its box: on one line in the largest size of the font, down to 8 units, that
// keeps it inside the box and clear of its rules; else wrapped at its blanks, centred in the
// box's height, in that smallest size.
void Kopftext(TDC& dc, const std::string& text, const TRect& box)
{
    const TFont vorher = dc.GetFont();
    LOGFONT f = vorher.GetLogFont();
    // A negative lfHeight means character height, a positive one cell height. The sign is kept so
    // that shrinking changes the size but not its meaning.
    const int vorzeichen = f.lfHeight < 0 ? -1 : 1;
    // Off the box's thick rules by a third of the font's height and half the pen, a leading
    // blank counting towards it.
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    // With a height of 16 and an internal leading of 3 the margin is (13 + 2) / 3 + 1 = 6. A
    // leading blank 4 wide leaves 2 to add on the left, while the right side keeps the full 6.
    const int rand = (tm.tmHeight - tm.tmInternalLeading + 2) / 3 + 1; // [logical units]
    const int vorn = text.empty() || text.front() != ' ' ? 0 : static_cast<int>(dc.GetTextExtent(" ").cx);
    const TRect innen(box.left + std::max(0, rand - vorn), box.top, box.right - rand, box.bottom);
    const int breite = innen.Width();
    // The condition measures with the font now selected, so the current size is tried before any
    // smaller one. From height 16 the candidates are 15, 14 and so on down to 8.
    for (int h = std::abs(f.lfHeight) - 1; h >= 8 && dc.GetTextExtent(text.c_str()).cx > breite; --h) {
        f.lfHeight = vorzeichen * h;
        dc.SelectObject(TFont(f));
    }
    // Measured again because the loop also ends when the sizes run out, with the text still too
    // wide.
    if (dc.GetTextExtent(text.c_str()).cx <= breite) {
        dc.DrawText(text.c_str(), -1, innen, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    } else {
        TRect mass(innen.left, 0, innen.right, 0);
        // DT_CALCRECT draws nothing; it extends the rectangle to the height of the wrapped text.
        // Text 20 high in a box 28 high then starts 4 below the top, and text taller than the box
        // starts at its top.
        dc.DrawText(text.c_str(), -1, mass, DT_CALCRECT | DT_WORDBREAK);
        const int oben = box.top + std::max(0, (box.Height() - mass.Height()) / 2);
        dc.DrawText(text.c_str(), -1, TRect(innen.left, oben, innen.right, box.bottom), DT_WORDBREAK | DT_LEFT);
    }
    dc.SelectObject(vorher);
}

} // namespace

// Bauteil may be null, which leaves the window empty. Once a section with layers is found,
// Temperatur, TextGroessen and GrafikGroessen must be set, as they are used without a test.
void TBauteilTempWindow::Paint(TDC& dc, bool, TRect&)
{
    // 1, 2: fonts, pens and the section.
    const TPen duenn(TColor::Black, 1), dick(TColor::Black, 2);
    int16_t nummer = static_cast<int16_t>(BereichNummer);
    Bereich = Bauteil ? Bauteil->Bereiche.FirstThat(EBListCondFunc1, &nummer) : nullptr;
    AnzahlSchichten = Bereich ? Bereich->AnzahlSchichten() : 0;
    const int n = AnzahlSchichten;
    // Leaves before any font or pen is selected, so there is nothing to restore.
    if (n <= 0) return;
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);

    // 3: thicknesses and inner-face winter temperatures by layer number.
    std::vector<double> d(static_cast<size_t>(n)), theta(static_cast<size_t>(n) + 1);
    double D = 0; // [mm]
    for (unsigned i = 0; i < Bereich->Schichten.GetItemsInContainer(); ++i) {
        const TSchicht& s = Bereich->Schichten[i];
        // The layer's own zero-based number decides its place, so the container need not be
        // sorted. A number outside 0 to n - 1 falls back to the position in the container.
        const int k = s.Nummer >= 0 && s.Nummer < n ? s.Nummer : static_cast<int>(i);
        d[k] = s.Dicke;
        theta[k] = s.Temperaturverlauf[0];
        D += s.Dicke;
    }
    // n layers have n + 1 faces: the inner face of each layer, and last the outer surface.
    theta[n] = Bereich->Aussenoberflaeche.Temperaturverlauf[0];
    const double thetaI = Temperatur->TInnenWinter, thetaE = Temperatur->TAussenWinter; // [°C]

    // 4, 5: the frame and the heading boxes.
    dc.SetBkMode(TRANSPARENT);
    const TRect R(Rahmenmass(0.1, 720), Rahmenmass(0.02, 600), Rahmenmass(0.7, 720), Rahmenmass(0.6, 600));
    // The heading height follows the screen, not the window: at 1080 lines it is 5% of 864, so the
    // boxes run from 12 to 55.
    const int kopfUnten = TempGanz(0.05 * TempGanz(0.8 * GetSystemMetrics(SM_CYSCREEN)) + R.top);
    const int teiler = TempGanz(0.5 * (R.right - R.left) + R.left);
    const TRect projektBox(R.left, R.top, teiler, kopfUnten), bauteilBox(teiler, R.top, R.right, kopfUnten);

    // 6.
    const TBrush grau(TColor(225, 225, 225));
    if (Bauteil->Nummer >= 0) {
        dc.FillRect(projektBox, grau);
        Kopftext(dc, " Projekt: " + Projektname, projektBox);
    }
    dc.FillRect(bauteilBox, grau);
    char text[128];
    // BereichNummer counts from zero and is shown from one. snprintf keeps the text within the
    // buffer, cutting it after 127 characters.
    std::snprintf(text, sizeof text, "%s%s%s%i", " Bauteil: ", Bauteil->Name, ",      Bereich: ", BereichNummer + 1);
    Kopftext(dc, text, bauteilBox);

    // 7.
    const auto linie = [&](int x0, int y0, int x1, int y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };
    dc.SelectObject(dick);
    linie(R.left, R.top, R.left, R.bottom);
    linie(R.left, R.bottom, R.right, R.bottom);
    linie(R.right, R.bottom, R.right, R.top);
    linie(R.right, R.top, R.left, R.top);
    linie(R.left, R.top, R.right, R.top);
    linie(R.left, kopfUnten, R.right, kopfUnten);
    linie(teiler, R.top, teiler, kopfUnten);

    // Without a thickness or a temperature span the scales are unset: frame and headings only.
    const double dT = std::fabs(thetaI - thetaE); // [K]
    // Written as !(x > 0) so that NaN is caught too, since any comparison with NaN is false. Both
    // values are divisors for the scales below.
    if (!(D > 0) || !(dT > 0) || !std::isfinite(D) || !std::isfinite(dT)) {
        dc.RestorePen();
        dc.RestoreFont();
        return;
    }

    // 8: the diagram area.
    const double rb = R.right - R.left, rh = R.bottom - R.top;
    // Inset by a fifth on each side: the frame 72, 12, 503, 359 gives the area 158, 81, 416, 289,
    // which is 258 wide and 208 high.
    Diagramm = TRect(TempGanz(R.left + 0.2 * rb), TempGanz(R.top + 0.2 * rh), TempGanz(R.right - 0.2 * rb),
                     TempGanz(R.bottom - 0.2 * rh));
    dc.SelectObject(duenn);
    dc.Rectangle(Diagramm);
    const int W = Diagramm.Width(), H = Diagramm.Height();
    const int uX = TempGanz(0.01 * W), uY = TempGanz(0.01 * H);

    // 9: the scales.
    MassstabX = W / D;
    // Three quarters of the height, because the two air temperatures each lie an eighth from the
    // edge. A height of 208 and a span of 30 K give 5.2 units per kelvin.
    MassstabY = 0.75 * H / dT;

    // 10: the layer bands.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    Baender.assign(static_cast<size_t>(n) + 1, 0);
    Baender[0] = Diagramm.left;
    // The edges stay unrounded and are cut only when drawn, so errors do not add up. Layers of 100
    // and 330 mm at 0.6 units per mm give 158, 218 and 416.
    for (int k = 1; k <= n; ++k) Baender[k] = Baender[k - 1] + d[k - 1] * MassstabX;
    linie(TempGanz(Baender[0]), Diagramm.top, TempGanz(Baender[0]), Diagramm.bottom);
    const int hoehe = dc.GetTextExtent("0").cy;
    for (int k = 1; k <= n; ++k) {
        // The last edge is left out because the diagram's rectangle already draws it.
        if (k < n) linie(TempGanz(Baender[k]), Diagramm.top, TempGanz(Baender[k]), Diagramm.bottom);
        char zahl[16];
        std::snprintf(zahl, sizeof zahl, "%d", k);
        dc.TextOut(TempGanz(Baender[k - 1] + 0.5 * d[k - 1] * MassstabX), Diagramm.top - (hoehe + uY), zahl);
    }

    // 11: the warmer air one eighth below the top, the colder one eighth above the bottom.
    const int oben = TempGanz(Diagramm.top + 0.125 * H), unten = TempGanz(Diagramm.bottom - 0.125 * H);
    const int yI = thetaI > thetaE ? oben : unten;
    const int yE = thetaI > thetaE ? unten : oben;

    // 12: the winter temperature line.
    dc.SelectObject(GrafikGroessen->TemperaturWPen);
    // The curve runs level in the inside air for 5 units, then slopes over the next 5 to the
    // temperature of the inner face. The outer side mirrors this.
    dc.MoveTo(TempGanz(Baender[0] - 10), yI);
    DrawLineToXY(dc, TempGanz(Baender[0] - 5), yI, 10);
    // With 20 °C inside at y = 107 and 5.2 units per kelvin, a face at 18 °C lies at 117 and one
    // at -10 °C at 263, the level of the outside air. With the inside colder the difference turns
    // negative and the curve rises.
    for (int k = 0; k <= n; ++k)
        DrawLineToXY(dc, TempGanz(Baender[k]), TempGanz(yI + (thetaI - theta[k]) * MassstabY), 10);
    DrawLineToXY(dc, TempGanz(Baender[n] + 5), yE, 10);
    DrawLineToXY(dc, TempGanz(Baender[n] + 10), yE, 10);
    dc.RestorePen();

    // 13: the temperature ticks, every whole kelvin of the span, however wide.
    const int r = static_cast<int>(std::fabs(thetaE)) % 5;
    Temperaturstriche.clear();
    for (int k = 0; k <= dT; ++k) {
        // r moves the first tick off the outside temperature: at -12 °C it is 2, so tick 0 stands
        // for -10 °C. Dividing by the double dT keeps the fraction until the final cut.
        const int y = TempGanz(yE - ((r + k) * (yE - yI)) / dT);
        // Every kelvin is stored though only each fifth is drawn, so that the labels can look up
        // their tick by its number of kelvins.
        Temperaturstriche.push_back(y);
        if (k % 5 == 0) linie(Diagramm.left - 2 * uX, y, Diagramm.left, y);
    }

    // 14: the thickness ticks.
    Skalierung(D);
    // AnzahlTeilstriche counts intervals, so there is one tick more, at zero.
    Dickenstriche.assign(static_cast<size_t>(AnzahlTeilstriche) + 1, 0);
    for (int j = 0; j <= AnzahlTeilstriche; ++j) {
        Dickenstriche[j] = TempGanz(Baender[0] + j * MassstabX * Teilung);
        linie(Dickenstriche[j], Diagramm.bottom, Dickenstriche[j], Diagramm.bottom + 2 * uY);
    }

    // 15: the thickness labels in metres and "[m]".
    int letzteRechts = Diagramm.left;
    for (int j = 0; j <= AnzahlTeilstriche; j += 5) {
        char zahl[32];
        // The two factors turn millimetres into metres: with a step of 20 mm, tick 5 is labelled
        // 0.10.
        QVR_snprintf(zahl, sizeof zahl, "%3.2lf", j * (Teilung * 0.01) * 0.1);
        const TSize t = dc.GetTextExtent(zahl);
        TextRechteck = TRect(Dickenstriche[j] - t.cx / 2 - uX, Diagramm.bottom + 3 * uY,
                             Dickenstriche[j] + t.cx / 2 + uX, Diagramm.bottom + 3 * uY + t.cy);
        dc.DrawText(zahl, -1, TextRechteck, DT_CENTER);
        letzteRechts = TextRechteck.right;
    }
    dc.RestoreFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    // The last label can reach past the diagram, so the unit goes to the right of whichever ends
    // further out.
    const int mx = letzteRechts >= Diagramm.right ? letzteRechts : Diagramm.right;
    dc.TextOut(mx + uX, Diagramm.bottom + 2 * uY, "[m]");

    // 16.
    Ueberschrift(dc, Diagramm);

    // 17: the temperature labels, every 10 K from the first tick.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    // Only the right edge is set, as the loop reads nothing else. Each label keeps it, which
    // aligns them on the right, and yAxisBeschriftung picks it up afterwards.
    TextRechteck.right = Diagramm.left - 8 * uX;
    for (int j = 0; j <= static_cast<int>(dT) / 10; ++j) {
        // From -12 °C outside to 20 °C inside r is 2, giving -10, 0, 10 and 20. The index 10 * j
        // never exceeds the span, so its tick exists.
        const double wert = thetaI > thetaE ? thetaE + r + 10 * j : thetaE - r - 10 * j; // [°C]
        char zahl[32];
        QVR_snprintf(zahl, sizeof zahl, "%3.1lf", wert);
        const TSize t = dc.GetTextExtent(zahl);
        const int y = Temperaturstriche[static_cast<size_t>(10 * j)];
        TextRechteck = TRect(TextRechteck.right - t.cx, y - t.cy / 2 - uY, TextRechteck.right, y + t.cy / 2 + uY);
        dc.DrawText(zahl, -1, TextRechteck, kZeile);
    }

    // 18.
    yAxisBeschriftung(dc, Diagramm);
    // Each arrow must directly follow its text: this one centres on the TextRechteck left by
    // yAxisBeschriftung, and PaintArrow_x needs the TextGroesse set by xAxisBeschriftung.
    PaintArrow_y(dc, Diagramm);
    xAxisBeschriftung(dc, Diagramm);
    PaintArrow_x(dc, Diagramm);
    dc.RestorePen();
    dc.RestoreFont();
}

// Chooses the tick step for the thickness axis. The thickness is brought by powers of ten to
// between 100 and 1000, a step of 10, 20, 30 or 40 is picked there, and the step is scaled back.
// This keeps the axis to at most 25 intervals.
void TBauteilTempWindow::Skalierung(double dicke)
{
    // Cleared before the test, so an unusable thickness leaves no intervals instead of those of
    // the last call.
    AnzahlTeilstriche = 0;
    Teilung = 0;
    // The loops below need a positive finite thickness.
    if (!(dicke > 0) || !std::isfinite(dicke)) return;
    double x = dicke;
    int e = 0;
    const bool gross = x > 100;
    if (gross)
        while (x >= 1000) x *= 0.1, ++e;
    else
        while (x <= 100) x *= 10, ++e;
    int s = 10;
    if (x > 250 && x <= 500) s = 20;
    else if (x > 500 && x <= 750) s = 30;
    else if (x > 750) s = 40;
    // 45 mm becomes 450 with e = 1 and a step of 20: 22 intervals of 2 mm, the last tick at 44 mm.
    // 430 mm needs no scaling and gets 21 intervals of 20 mm.
    AnzahlTeilstriche = static_cast<int>(x) / s;
    Teilung = gross ? s * std::pow(10.0, e) : s / std::pow(10.0, e);
}

void TBauteilTempWindow::Ueberschrift(TDC& dc, TRect& bereich)
{
    const TFont gross = ArialFett(14); // also on the printed page
    const int u = TempGanz(0.01 * bereich.Width());
    dc.SelectObject(gross);
    const TSize innen = dc.GetTextExtent("Innen");
    // The headings stand above the unit over the temperature axis, clear of it.
    const int rechts = bereich.left - 15 * u, oben = std::min(bereich.top - 5 * u, bereich.top - innen.cy - u);
    dc.DrawText("Innen", -1, TRect(rechts - innen.cx, oben, rechts, oben + innen.cy), kZeile);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // would be read as part of it. The degree sign before "C" is split for the same reason.
    const TSize aussen = dc.GetTextExtent("Au\xDF"
                                          "en");
    const int links = bereich.right + 10 * u;
    dc.DrawText("Au\xDF"
                "en",
                -1, TRect(links, oben, links + aussen.cx, oben + aussen.cy), kZeile);
    dc.RestoreFont();
}

void TBauteilTempWindow::yAxisBeschriftung(TDC& dc, TRect& bereich)
{
    const TFont schrift = ArialFett(14);
    const int u = TempGanz(0.01 * bereich.Width());
    const int H = bereich.Height();
    dc.SelectObject(schrift);
    const TSize einheit = dc.GetTextExtent("[\xB0"
                                           "C]");
    // Taken before TextRechteck is overwritten below: it is the right edge of the temperature
    // labels.
    const int rechts = TextRechteck.right;
    const int einheitLinks = bereich.left - einheit.cx - 5 * u;
    const TRect einheitBox(einheitLinks, bereich.top, einheitLinks + einheit.cx, bereich.top + einheit.cy);
    dc.DrawText("[\xB0"
                "C]",
                -1, einheitBox, kZeile);
    const TSize t = dc.GetTextExtent("T");
    // Covers the middle half of the diagram's height, so the letter stands at mid-height, and its
    // horizontal centre also places the arrow.
    TextRechteck = TRect(einheitBox.left - t.cx - 13 * u, TempGanz(bereich.top + 0.25 * H), rechts,
                         TempGanz(bereich.bottom - 0.25 * H));
    dc.DrawText("T", -1, TextRechteck, kZeile);
    TextGroesse = t;
    dc.RestoreFont();
}

void TBauteilTempWindow::PaintArrow_y(TDC& dc, TRect& bereich)
{
    const TPen stift(TColor::Black, 2);
    dc.SelectObject(stift);
    const int uX = TempGanz(0.01 * bereich.Width()), uY = TempGanz(0.01 * bereich.Height());
    const int x = (TextRechteck.right - TextRechteck.left) / 2 + TextRechteck.left;
    // Starts at 35% of the height, above the centred letter, and points upwards. For the area from
    // 81 to 289 the shaft runs from 153 to 113.
    const int y0 = TempGanz(bereich.top + 0.35 * bereich.Height());
    const int spitze = y0 - 20 * uY;
    Pfeil = {x, y0, 20 * uY, 3 * uX, 3 * uY};
    dc.MoveTo(x, y0);
    dc.LineTo(x, spitze);
    dc.MoveTo(x, spitze);
    dc.LineTo(x - 3 * uX, spitze + 3 * uY);
    dc.MoveTo(x, spitze);
    dc.LineTo(x + 3 * uX, spitze + 3 * uY);
    dc.RestorePen();
}

void TBauteilTempWindow::xAxisBeschriftung(TDC& dc, TRect& bereich)
{
    const TFont schrift = ArialFett(Druckausgabe == 1 ? 12 : 14);
    dc.SelectObject(schrift);
    const char* text = " Schichtdicke d ";
    // Kept in the member because PaintArrow_x derives its height from it.
    TextGroesse = dc.GetTextExtent(text);
    dc.TextOut(TempGanz(bereich.left + 0.5 * bereich.Width() - TextGroesse.cx / 2), bereich.bottom + 3 * TextGroesse.cy,
               text);
    dc.RestoreFont();
}

void TBauteilTempWindow::PaintArrow_x(TDC& dc, TRect& bereich)
{
    const TPen stift(TColor::Black, 2);
    dc.SelectObject(stift);
    const int uX = TempGanz(0.01 * bereich.Width()), uY = TempGanz(0.01 * bereich.Height());
    const int h = TextGroesse.cy;
    const int x0 = bereich.right - 20 * uX;
    // Puts the shaft just above the axis text, which begins three text heights below the diagram.
    // With h = 14, uY = 2 and the bottom at 289 it lies at 330, the text at 331.
    const int y0 = bereich.bottom + 2 * h + 3 * uY + h / 2;
    Pfeil = {x0, y0, 20 * uX, 2 * uX, 2 * uY};
    dc.MoveTo(x0, y0);
    dc.LineTo(bereich.right, y0);
    dc.MoveTo(bereich.right, y0);
    dc.LineTo(bereich.right - 2 * uX, y0 - 2 * uY);
    dc.MoveTo(bereich.right, y0);
    dc.LineTo(bereich.right - 2 * uX, y0 + 2 * uY);
    dc.RestorePen();
}
