// The proof sheet (kind 0) of a project over all its component and window types (the sample
// project, argument 0, and a generated one of 300 components): the three
// passes of a rebuild (recording, measuring, drawing the shown page), and a page turn, the
// drawing pass of one page into a picture of the page's size.

#include "blaetter/Datenblattfenster.h"
#include "shell/TProgrammDatenblaetter.h"

#include "programm/TProgrammZustand.h"
#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

#include "dewpoint/text/TText.h"

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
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
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// n components, or the sample project of the program folder for n = 0.
fs::path Vorbereiten(int n)
{
    const fs::path ordner = PrivatesHeim("blatt_bench");
    if (n == 0) {
        const fs::path datei = ordner / "Beispielhaus.pbt";
        std::error_code fehler;
        fs::copy_file(fs::path(PROGRAMM_ORDNER) / "Beispielhaus.pbt", datei, fs::copy_options::overwrite_existing,
                      fehler);
        if (fehler) std::abort();
        return datei;
    }
    TGesamtProjekt g(ordner.string() + "/");
    auto* v = new TProjekt();
    projektbau::Grossprojekt(*v, n);
    Volumenberechnung(*v);
    ProjektNeuBerechnen(*v);
    g.Varianten.Add(v);
    const fs::path datei = ordner / "bench.pbt";
    if (!g.SpeichernAls(datei)) std::abort();
    return datei;
}

using TLauf = TBlattLauf;

// The runs the benchmarks share, by project size, closed in main.
std::map<int, TLauf>& Laeufe()
{
    static std::map<int, TLauf> laeufe;
    return laeufe;
}

TLauf& Oeffnen(int n)
{
    TLauf& l = Laeufe()[n];
    if (l.Blatt) return l;
    const fs::path projekt = Vorbereiten(n);
    EnveloStarten(projekt, l.Dialoge, l.App);
    TProgrammZustand& z = l.App->Zustand();
    TProjekt* v = z.Projekt() ? z.Projekt()->AktVariante : nullptr;
    if (!v) return l;
    std::vector<int> b(400, 0), f(400, 0);
    int nb = 0, nf = 0;
    for (const TRBauteil* t : v->RBauteile)
        if (nb < 400) b[nb++] = t->Nummer;
    for (const TRFenster* t : v->RFensterListe)
        if (nf < 400) f[nf++] = t->Nummer;
    l.Blatt = new TWaermeschutzWindow(*l.App->MdiClient, "Nachweis", z, 0, nb, nf, b.data(), f.data());
    if (!l.Blatt->Create()) l.Blatt = nullptr;
    ProcessPendingEvents();
    return l;
}

void Zeichnen(TDatenWindow& w, int seite)
{
    QImage bild(891, 1260, QImage::Format_RGB32);
    TDC dc(bild);
    w.Text->SichtbareSeite = seite;
    TRect r(0, 0, 891, 1260);
    w.Paint(dc, false, r);
}

void BM_DreiDurchlaeufe(benchmark::State& state)
{
    TLauf& l = Oeffnen(static_cast<int>(state.range(0)));
    if (!l.Blatt) {
        state.SkipWithError("no sheet");
        return;
    }
    for (auto _ : state) {
        l.Blatt->BloeckeErfassen();
        l.Blatt->SeitenUmbrechen();
        Zeichnen(*l.Blatt, 0);
    }
    state.counters["Bloecke"] = l.Blatt->Blockanzahl;
    state.counters["Seiten"] = l.Blatt->Text->Seitenanzahl;
}
BENCHMARK(BM_DreiDurchlaeufe)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

// The budget of a page turn is 30 ms.
void BM_Seitenwechsel(benchmark::State& state)
{
    TLauf& l = Oeffnen(static_cast<int>(state.range(0)));
    if (!l.Blatt) {
        state.SkipWithError("no sheet");
        return;
    }
    const int seiten = l.Blatt->Text->Seitenanzahl;
    int seite = 0;
    for (auto _ : state) Zeichnen(*l.Blatt, seite++ % seiten);
}
BENCHMARK(BM_Seitenwechsel)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmarksAusfuehren(argc, argv, [] { Laeufe().clear(); });
}
