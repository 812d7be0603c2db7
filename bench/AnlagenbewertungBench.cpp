// The plant assessment sheet (kind 15) of the sample project's variant with three heating
// and three ventilation areas, each kind divided by floor-area share, assessed by the table
// procedure: the three passes of a rebuild (recording, measuring, drawing the first page),
// and the drawing pass of each calculation sheet's page into a picture of the page's size.
// The budget is 50 ms per page.

#include "blaetter/Datenblattfenster.h"

#include "programm/TProgrammZustand.h"
#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

#include "dewpoint/text/TText.h"

#include "balance/TEnergiebilanz.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "win/MessageBox.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include "EnveloStart.h"
#include "PrivatesHeim.h"
#include "QtMain.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

using TLauf = TBlattLauf;

// The run the benchmarks share, closed in main.
std::unique_ptr<TLauf>& Lauf()
{
    static std::unique_ptr<TLauf> l;
    return l;
}

// Three areas of each kind, 50, 30 and 20 % of the usable area.
void Aufteilen(TProjekt& v)
{
    static constexpr double Anteile[3] = {50.0, 30.0, 20.0};
    v.Anlagenverfahren = 1;
    v.HeizwaermeQuelle = 2;
    v.A_N_Vorgabe = 150.0;
    v.q_hVorgabe = 60.0;
    v.MitHA = v.MitLA = v.MitTWW = 1;
    v.ModusHA = v.ModusLA = 1;
    if (v.BereicheHA.GetItemsInContainer() == 0) v.BereicheHA.Add(new TBereichHA());
    while (v.BereicheHA.GetItemsInContainer() > 1) v.BereicheHA.DetachPointer(v.BereicheHA[1u], 1);
    const TBereichHA vorlage = *v.BereicheHA[0u];
    v.BereicheHA.Flush(1);
    v.BereicheLA.Flush(1);
    for (int i = 0; i < 3; ++i) {
        auto* h = new TBereichHA(vorlage);
        h->Nummer = static_cast<int16_t>(i);
        h->AnteilFlaeche = Anteile[i];
        std::snprintf(h->Name, sizeof h->Name, "Strang %d", i + 1);
        v.BereicheHA.Add(h);
        auto* l = new TBereichLA();
        l->Nummer = static_cast<int16_t>(i);
        l->AnteilFlaeche = Anteile[i];
        l->UebertragerArt = 2;
        l->WRG = l->Luftheizung = i != 2;
        std::snprintf(l->Name, sizeof l->Name, "Zone %d", i + 1);
        v.BereicheLA.Add(l);
    }
    (void)ProjektNeuBerechnen(v);
}

TLauf& Oeffnen()
{
    if (!Lauf()) Lauf() = std::make_unique<TLauf>();
    TLauf& l = *Lauf();
    if (l.Blatt) return l;
    const fs::path datei = PrivatesHeim("anlagen_bench") / "Beispielhaus.pbt";
    std::error_code fehler;
    fs::copy_file(fs::path(PROGRAMM_ORDNER) / "Beispielhaus.pbt", datei, fs::copy_options::overwrite_existing, fehler);
    if (fehler) std::abort();
    EnveloStarten(datei, l.Dialoge, l.App);
    TProgrammZustand& z = l.App->Zustand();
    TProjekt* v = z.Projekt() ? z.Projekt()->AktVariante : nullptr;
    if (!v) return l;
    Aufteilen(*v);
    l.Blatt = new TAnlagenbewertungWindow(*l.App->MdiClient, "Anlagenbewertung", z);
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

void BM_AnlagenbewertungDreiDurchlaeufe(benchmark::State& state)
{
    TLauf& l = Oeffnen();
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
BENCHMARK(BM_AnlagenbewertungDreiDurchlaeufe)->Unit(benchmark::kMillisecond);

// One calculation sheet's page drawn: the hot-water, ventilation and heating sheets are
// the last seven pages (one hot-water sheet, three of each divided kind).
void BM_AnlagenbewertungBerechnungsblatt(benchmark::State& state)
{
    TLauf& l = Oeffnen();
    if (!l.Blatt) {
        state.SkipWithError("no sheet");
        return;
    }
    const int seiten = l.Blatt->Text->Seitenanzahl;
    const int erste = seiten > 7 ? seiten - 7 : 0;
    int seite = 0;
    for (auto _ : state) Zeichnen(*l.Blatt, erste + seite++ % (seiten - erste));
    state.counters["Seiten"] = seiten;
}
BENCHMARK(BM_AnlagenbewertungBerechnungsblatt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmarksAusfuehren(argc, argv, [] { Lauf().reset(); });
}
