// The envelope data sheet (kind 6) of a generated project of 501 placements (334 walls on
// eight facades, 167 windows in them): its layout (recording and measuring passes, the rows
// split over the pages) and the drawing of a page into a picture of the page's size.

#include "blaetter/Datenblattfenster.h"

#include "programm/TProgrammZustand.h"
#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

#include "balance/TEnergiebilanz.h"
#include "dewpoint/text/TText.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TProjekt.h"
#include "support/Grossprojekt.h"

#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "win/MessageBox.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include "EnveloStart.h"
#include "PrivatesHeim.h"
#include "QtMain.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int Waende = 334; // and half as many windows

using TLauf = TBlattLauf;

// The run the benchmarks share, closed in main.
std::unique_ptr<TLauf>& Lauf()
{
    static std::unique_ptr<TLauf> l;
    return l;
}

TLauf& Oeffnen()
{
    if (!Lauf()) Lauf() = std::make_unique<TLauf>();
    TLauf& l = *Lauf();
    if (l.Blatt) return l;
    const fs::path ordner = PrivatesHeim("huelle_bench");
    TGesamtProjekt g(ordner.string() + "/");
    auto* v = new TProjekt();
    projektbau::Grossprojekt(*v, Waende);
    Volumenberechnung(*v);
    ProjektNeuBerechnen(*v);
    g.Varianten.Add(v);
    const fs::path datei = ordner / "huelle.pbt";
    if (!g.SpeichernAls(datei)) std::abort();
    EnveloStarten(datei, l.Dialoge, l.App);
    TProgrammZustand& z = l.App->Zustand();
    if (!z.Projekt() || !z.Projekt()->AktVariante) return l;
    l.Blatt = new TFassadenDatenWindow(*l.App->MdiClient, "Huellflaechen", z);
    if (!l.Blatt->Create()) l.Blatt = nullptr;
    ProcessPendingEvents();
    return l;
}

void BM_HuellflaechenLayout(benchmark::State& state)
{
    TLauf& l = Oeffnen();
    if (!l.Blatt) {
        state.SkipWithError("no sheet");
        return;
    }
    for (auto _ : state) {
        l.Blatt->BloeckeErfassen();
        l.Blatt->SeitenUmbrechen();
    }
    state.counters["Seiten"] = l.Blatt->Text->Seitenanzahl;
}
BENCHMARK(BM_HuellflaechenLayout)->Unit(benchmark::kMillisecond);

void BM_HuellflaechenSeite(benchmark::State& state)
{
    TLauf& l = Oeffnen();
    if (!l.Blatt) {
        state.SkipWithError("no sheet");
        return;
    }
    l.Blatt->BloeckeErfassen();
    l.Blatt->SeitenUmbrechen();
    const int seiten = l.Blatt->Text->Seitenanzahl;
    int seite = 0;
    QImage bild(1260, 891, QImage::Format_RGB32);
    for (auto _ : state) {
        TDC dc(bild);
        l.Blatt->Text->SichtbareSeite = seite++ % seiten;
        TRect r(0, 0, 1260, 891);
        l.Blatt->Paint(dc, false, r);
    }
}
BENCHMARK(BM_HuellflaechenSeite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmarksAusfuehren(argc, argv, [] { Lauf().reset(); });
}
