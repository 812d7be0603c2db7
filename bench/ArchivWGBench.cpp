// A write and a compare pass of the residential form over a full seal archive (about 700
// keys): the whole form's bindings through the file held in memory and written in one; and
// the same file read into the record alone, as the fuzz target reads it.

#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "dienste/Startwerte.h"
#include "einstellungen/Kennwortablage.h"
#include "wohnen/TForm1WG.h"

#include "owl/TApplication.h"
#include "win/MessageBox.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TUmgebung
{
    fs::path Ordner;
    std::unique_ptr<certprint::TForm1WG> Form;
    std::string Datei;
};

TUmgebung& Umgebung()
{
    // The initializer runs once, on the first call; all benchmarks then work on the same form and
    // file.
    static TUmgebung u = [] {
        TUmgebung x;
        std::string vorlage = (fs::temp_directory_path() / "archiv_bench_XXXXXX").string();
        if (!::mkdtemp(vorlage.data())) std::abort();
        x.Ordner = vorlage;
        ::setenv("XDG_CONFIG_HOME", vorlage.c_str(), 1);
        ::setenv("XDG_DATA_HOME", vorlage.c_str(), 1);
        // Never deleted, so the application still stands when the static environment destroys its
        // form at program exit.
        static TApplication* app = new TApplication("certprint_bench", "certprint");
        (void)app;
        // Answers each message box with its default button, so that no pass waits for a person.
        SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT type) { return DefaultButtonId(type); });
        certprint::TForm1WG::Kennwortablage = [] {
            return certprint::SitzungsablageOeffnen(std::make_shared<certprint::TKennwortwerte>());
        };
        x.Form = std::make_unique<certprint::TForm1WG>();
        certprint::TForm1WG& f = *x.Form;
        f.QSPassCheckBox->Check();
        // Latin-1 byte for the umlaut. A hex escape takes in all hex digits that follow: it ends
        // here because n is none, while a letter from a to f would need a split literal.
        f.Edit("Objekt_Ort")->SetCaption("M\xFCnster");
        // Every one of the 405 cells gets its own value with a decimal comma, since c stays below
        // 10: row 12, column 3 holds "123,5", and the range runs from "10,5" to "458,5".
        for (int r = 1; r <= 45; ++r)
            for (int c = 0; c < 9; ++c) f.VerbrauchZelleSetzen(c, r, std::to_string(r * 10 + c) + ",5");
        for (int r = 1; r <= 32; ++r) f.GridModTipps->SetCell(2, r, "D\xE4mmung der obersten Geschossdecke");
        x.Datei = (x.Ordner / "siegel.lumo").string();
        // The file is written during setup, so comparing and reading find it whichever benchmarks
        // the command line selects. Without it they would have nothing to work on, hence the
        // abort.
        if (!f.ArchivLesenSchreiben(x.Datei, certprint::rwmWrite)) std::abort();
        return x;
    }();
    return u;
}

// Writes over the shared file in each pass without removing it first. The form isn't changed in
// between, so the comparing benchmark can follow in any order.
void ArchivSchreiben(benchmark::State& state)
{
    TUmgebung& u = Umgebung();
    for (auto _ : state)
        if (!u.Form->ArchivLesenSchreiben(u.Datei, certprint::rwmWrite)) state.SkipWithError("write failed");
}
BENCHMARK(ArchivSchreiben)->Unit(benchmark::kMillisecond);

void ArchivVergleichen(benchmark::State& state)
{
    TUmgebung& u = Umgebung();
    for (auto _ : state)
        if (!u.Form->ArchivLesenSchreiben(u.Datei, certprint::rwmCompare)) state.SkipWithError("differs");
}
BENCHMARK(ArchivVergleichen)->Unit(benchmark::kMillisecond);

void ArchivsatzLesen(benchmark::State& state)
{
    TUmgebung& u = Umgebung();
    for (auto _ : state) {
        const certprint::TArchivsatz satz = certprint::ArchivsatzWGLesen(u.Datei);
        if (!satz.Fehler.empty()) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(satz.Eintraege().size());
    }
}
BENCHMARK(ArchivsatzLesen)->Unit(benchmark::kMicrosecond);

void ArchivsatzSchreiben(benchmark::State& state)
{
    TUmgebung& u = Umgebung();
    // Read once outside the loop, so only the writing is timed. The target is a second file, which
    // leaves the shared archive as the other benchmarks expect it.
    const certprint::TArchivsatz satz = certprint::ArchivsatzWGLesen(u.Datei);
    const std::string ziel = (u.Ordner / "satz.lumo").string();
    for (auto _ : state) {
        // Each pass starts without a target file; the removal counts towards the measured time.
        std::filesystem::remove(ziel);
        certprint::ArchivsatzSchreiben(satz, ziel);
    }
}
BENCHMARK(ArchivsatzSchreiben)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    // Must come after the platform variable is set, because this call creates the application and
    // Qt picks its platform then. It also keeps the setup out of every benchmark function.
    Umgebung();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
