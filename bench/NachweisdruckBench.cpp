// The thermal-insulation proof (sheet kind 0) written as a PDF file through the program's
// printing, on the sample project (argument 0) and on generated projects of 30, 300 and 3,000
// placed components, beside a bound: the same primitives, recorded once from the same print
// run, drawn with plain QPainter calls into a QPdfWriter of the same page. The counter
// "je_Seite" is the processor time of one page; it stays the same at every size when printing is
// linear in its pages.

#include "blaetter/Datenblattfenster.h"
#include "shell/TBauphysPrintout.h"

#include "programm/TProgrammZustand.h"

#include "dewpoint/text/TText.h"

#include "gdi/RecordingBackend.h"
#include "gdi/TPrintDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Printing.h"
#include "support/Grossprojekt.h"

#include "balance/TEnergiebilanz.h"
#include "model/THuellErgebnis.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include "EnveloStart.h"
#include "PrivatesHeim.h"
#include "QtMain.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each call makes a new folder and points HOME and the XDG variables at it, so two calls never
// return the same path. Code that needs several files side by side must keep the result, as
// Vorbereiten does.
fs::path Ordner() { return PrivatesHeim("nachweisdruck_bench"); }

// n placed components, or the sample project of the program folder for n = 0.
fs::path Vorbereiten(int n)
{
    const fs::path ordner = Ordner();
    if (n == 0) {
        // The sample is copied, so the program opens the copy and not the file in the program
        // folder. A failed copy ends the process, since no size 0 run is possible without it.
        const fs::path datei = ordner / "Beispielhaus.pbt";
        std::error_code fehler;
        fs::copy_file(fs::path(PROGRAMM_ORDNER) / "Beispielhaus.pbt", datei, fs::copy_options::overwrite_existing,
                      fehler);
        if (fehler) std::abort();
        return datei;
    }
    TGesamtProjekt g(ordner.string() + "/");
    auto* v = new TProjekt();
    // The order matters: the project is filled first, then its volume and the full balance are
    // calculated, and only the calculated variant is added and saved.
    projektbau::Grossprojekt(*v, n);
    Volumenberechnung(*v);
    ProjektNeuBerechnen(*v);
    g.Varianten.Add(v);
    const fs::path datei = ordner / ("druck" + std::to_string(n) + ".pbt");
    if (!g.SpeichernAls(datei)) std::abort();
    return datei;
}

// One run at a time: a sheet of another size closes the program of the last one.
struct TDrucklauf : TBlattLauf {
    // -1 matches none of the registered sizes, so the first Oeffnen always starts the program.
    int Groesse = -1;
    // One inner vector per page, in print order. Empty means not recorded yet: Oeffnen clears it
    // on a change of size and Aufzeichnen fills it.
    std::vector<std::vector<gdi::TRecord>> Seiten; // what each printed page drew, for the bound
};

// The run outlives main as a function-local static, so main's closing callback has to release App
// and Dialoge before that.
TDrucklauf& Lauf()
{
    static TDrucklauf lauf;
    return lauf;
}

// Returns the shared run with its sheet open, or null if the project has no active variant or the
// window can't be created. The pointer stays the same for every size, but its contents are
// replaced when n changes.
TDrucklauf* Oeffnen(int n)
{
    TDrucklauf& l = Lauf();
    // Both tests are needed: after a failed opening Groesse already holds n while Blatt is null,
    // and the next call must start again.
    if (l.Groesse == n && l.Blatt) return &l;
    if (l.App) {
        l.App->MdiClient->CloseChildren();
        ProcessPendingEvents();
        l.App.reset();
        l.Dialoge.reset();
    }
    // Blatt is a plain pointer to a window of the program just closed. It is cleared before the
    // early returns below, so a failed start can't leave the old sheet paired with the new size.
    l.Blatt = nullptr;
    l.Seiten.clear();
    l.Groesse = n;
    EnveloStarten(Vorbereiten(n), l.Dialoge, l.App);
    TProgrammZustand& z = l.App->Zustand();
    TProjekt* v = z.Projekt() ? z.Projekt()->AktVariante : nullptr;
    if (!v) return nullptr;
    // The sheet takes the numbers of all placed components and windows as two arrays with their
    // counts. Without windows the count is 0 and f.data() may be null.
    std::vector<int> b, f;
    for (const TRBauteil* t : v->RBauteile) b.push_back(t->Nummer);
    for (const TRFenster* t : v->RFensterListe) f.push_back(t->Nummer);
    l.Blatt = new TWaermeschutzWindow(*l.App->MdiClient, "Nachweis", z, 0, static_cast<int>(b.size()),
                                      static_cast<int>(f.size()), b.data(), f.data());
    if (!l.Blatt->Create()) {
        l.Blatt = nullptr;
        return nullptr;
    }
    ProcessPendingEvents();
    return &l;
}

// The PDF device as the program's printing sets it up.
void Einrichten(QPdfWriter& pdf)
{
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setPageOrientation(QPageLayout::Portrait);
}

// The primitives of every page, recorded by the same printout on a device of the PDF page's size.
void Aufzeichnen(TDrucklauf& l)
{
    // The benchmark function may be entered several times for one size, so a recording already
    // present is kept.
    if (!l.Seiten.empty()) return;
    // Only asked for its page rectangle; nothing is painted on it.
    QPdfWriter muster(QString::fromStdString((Ordner() / "muster.pdf").string()));
    Einrichten(muster);
    const QRect seite = muster.pageLayout().paintRectPixels(300);
    TPrintDC dc(std::make_unique<gdi::TRecordingBackend>(TSize(seite.width(), seite.height()), 300));
    // The context hands out its device read-only; the recording is ours to empty page by page.
    auto& aufnahme = const_cast<gdi::TRecordingBackend&>(
        dynamic_cast<const gdi::TRecordingBackend&>(std::as_const(dc).Backend()));
    TBauphysPrintout ausdruck(nullptr, "Nachweis", l.Blatt, true);
    ausdruck.SetPrintParams(&dc, TSize(seite.width(), seite.height()));
    ausdruck.BeginPrinting();
    // Pages count from 1 and end at the first one HasPage refuses. Saving and restoring the
    // context around each page keeps one page's settings from reaching the next.
    for (int p = 1; ausdruck.HasPage(p); ++p) {
        TRect r(0, 0, seite.width(), seite.height());
        dc.SaveDC();
        ausdruck.PrintPage(p, r, 0);
        dc.RestoreDC();
        l.Seiten.push_back(std::move(aufnahme.Kept));
        // A moved-from vector has no guaranteed contents; clearing it makes the next page start
        // empty.
        aufnahme.Kept.clear();
    }
    ausdruck.EndPrinting();
    ausdruck.SetPrintParams(nullptr, TSize());
}

QColor Farbe(const TColor& c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// One recorded primitive with plain QPainter calls, in device units.
void Malen(QPainter& p, const gdi::TRecord& r, std::map<std::pair<std::string, int>, QFont>& schriften)
{
    const gdi::TPrimitive& g = r.Prim;
    const gdi::TDCState& s = r.State;
    const gdi::TMapping& m = s.Mapping;
    const auto punkt = [&](const TPoint& q) { const TPoint d = m.ToDevice(q); return QPoint(d.x, d.y); };
    const auto rechteck = [&](const TRect& q) {
        const TRect d = m.ToDevice(q);
        return QRect(d.left, d.top, d.right - d.left, d.bottom - d.top);
    };
    // Sets the brush as well as the pen. The width is scaled and held at 1 device unit or more:
    // width 2 at scale 3 gives 6, width 1 at scale 0.5 gives 1.
    const auto stift = [&] {
        if (s.Pen.GetStyle() == PS_NULL) p.setPen(Qt::NoPen);
        else p.setPen(QPen(Farbe(s.Pen.GetColor()), std::max(1.0, s.Pen.GetWidth() * m.ScaleX())));
        if (s.Brush.GetStyle() == BS_NULL) p.setBrush(Qt::NoBrush);
        else p.setBrush(Farbe(s.Brush.GetColor()));
    };
    if (s.Clip) p.setClipRect(QRect(s.Clip->left, s.Clip->top, s.Clip->Width(), s.Clip->Height()));
    else p.setClipping(false);
    switch (g.Kind) {
    case gdi::TKind::LineTo:
        stift();
        if (g.Points.size() >= 2) p.drawLine(punkt(g.Points[0]), punkt(g.Points[1]));
        break;
    case gdi::TKind::Rectangle:
    case gdi::TKind::FocusRect:
        stift();
        p.drawRect(rechteck(g.Rect));
        break;
    case gdi::TKind::RoundRect:
        stift();
        // The corner is stored as a full width and height while Qt takes radii, hence the halving:
        // 10 at scale 3 gives a radius of 15.
        p.drawRoundedRect(rechteck(g.Rect), g.Corner.cx * m.ScaleX() / 2, g.Corner.cy * m.ScaleY() / 2);
        break;
    case gdi::TKind::Ellipse:
    case gdi::TKind::Arc:
    case gdi::TKind::Chord:
    case gdi::TKind::Pie:
        stift();
        p.drawEllipse(rechteck(g.Rect));
        break;
    case gdi::TKind::Polygon:
    case gdi::TKind::Polyline: {
        stift();
        QPolygon linie;
        for (const TPoint& q : g.Points) linie << punkt(q);
        if (g.Kind == gdi::TKind::Polygon) p.drawPolygon(linie);
        else p.drawPolyline(linie);
        break;
    }
    case gdi::TKind::SetPixel:
        if (!g.Points.empty()) p.fillRect(QRect(punkt(g.Points[0]), QSize(1, 1)), Farbe(g.PixelColor));
        break;
    case gdi::TKind::FillRect:
        // A brush recorded with the call wins over the one selected in the state.
        p.fillRect(rechteck(g.Rect), Farbe(g.FillBrush ? g.FillBrush->GetColor() : s.Brush.GetColor()));
        break;
    case gdi::TKind::Text: {
        const LOGFONT& f = s.Font.GetLogFont();
        const int hoehe = std::max(1, static_cast<int>(std::abs(f.lfHeight) * m.ScaleY()));
        // The sign of the height holds the weight: 40 pixels bold has the key -40, normal 40. A
        // new key gets a default font, which the size test below replaces; later texts with that
        // key reuse the finished one.
        QFont& schrift = schriften[{f.lfFaceName, hoehe * (f.lfWeight >= 700 ? -1 : 1)}];
        if (schrift.pixelSize() != hoehe) {
            schrift = QFont(QString::fromLatin1(f.lfFaceName));
            schrift.setPixelSize(hoehe);
            schrift.setBold(f.lfWeight >= 700);
        }
        p.setFont(schrift);
        p.setPen(Farbe(s.TextColor));
        // drawText expects the left end of the baseline, so both offsets are added to the
        // reference point before mapping.
        const TPoint start(g.Text.Reference.x + g.Text.OriginX, g.Text.Reference.y + g.Text.BaselineY);
        p.drawText(punkt(start), QString::fromStdString(g.Text.Utf8));
        break;
    }
    case gdi::TKind::BitBlt:
    case gdi::TKind::StretchDIBits:
        if (g.Picture)
            p.drawImage(QRect(g.DestDevice.left, g.DestDevice.top, g.DestDevice.Width(), g.DestDevice.Height()),
                        *g.Picture);
        break;
    }
}

void BM_NachweisAlsPdf(benchmark::State& state)
{
    // Starting the program and opening the sheet stay outside the timed loop; creating the printer
    // and the printout is timed with the printing.
    TDrucklauf* l = Oeffnen(static_cast<int>(state.range(0)));
    if (!l) {
        state.SkipWithError("no sheet");
        return;
    }
    const std::string pdf = (Ordner() / "nachweis.pdf").string();
    int seiten = 0;
    for (auto _ : state) {
        TPrinter drucker;
        TBauphysPrintout ausdruck(&drucker, "Nachweis", l->Blatt, true);
        if (!drucker.PrintToPdf(ausdruck, pdf)) {
            state.SkipWithError("not printed");
            return;
        }
        seiten = drucker.PagesPrinted();
    }
    state.counters["Seiten"] = seiten;
    // The rate is pages times iterations per second of processor time, then inverted: 12 pages in
    // 10 iterations taking 0.6 s give 200 pages per second, shown as 5 ms.
    state.counters["je_Seite"] =
        benchmark::Counter(seiten, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NachweisAlsPdf)->Arg(0)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(1);

void BM_PdfSchranke(benchmark::State& state)
{
    TDrucklauf* l = Oeffnen(static_cast<int>(state.range(0)));
    if (!l) {
        state.SkipWithError("no sheet");
        return;
    }
    // Recorded before the loop, so only the replay is timed.
    Aufzeichnen(*l);
    const QString pdf = QString::fromStdString((Ordner() / "schranke.pdf").string());
    for (auto _ : state) {
        QPdfWriter schreiber(pdf);
        Einrichten(schreiber);
        QPainter p(&schreiber);
        // A new font cache for each document, so building the fonts counts in every iteration.
        std::map<std::pair<std::string, int>, QFont> schriften;
        bool erste = true;
        for (const std::vector<gdi::TRecord>& seite : l->Seiten) {
            // The writer begins with a page already open, so a new one is needed only between
            // pages.
            if (!erste) schreiber.newPage();
            erste = false;
            for (const gdi::TRecord& r : seite) Malen(p, r, schriften);
        }
        // Ending the painter completes the PDF inside the timed iteration.
        p.end();
    }
    const double seiten = static_cast<double>(l->Seiten.size());
    state.counters["Seiten"] = seiten;
    state.counters["je_Seite"] =
        benchmark::Counter(seiten, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PdfSchranke)->Arg(0)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmarksAusfuehren(argc, argv, [] {
        TDrucklauf& l = Lauf();
        // App is null if no benchmark opened a sheet, for instance when a filter selected none.
        if (!l.App) return;
        l.App->MdiClient->CloseChildren();
        ProcessPendingEvents();
        l.App.reset();
        l.Dialoge.reset();
    });
}
