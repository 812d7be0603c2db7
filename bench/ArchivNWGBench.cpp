// The non-residential form's archive pass: a write of every key into a new file, and the
// compare of an unchanged form against it (the save question of an unchanged form).

#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Kennwortablage.h"
#include "nichtwohnen/TForm1NWG.h"

#include "owl/TApplication.h"
#include "owl/TModalHandler.h"

#include <benchmark/benchmark.h>

#include "QtMain.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program's application the benchmarks share, ended in main.
std::unique_ptr<TApplication>& Anwendung()
{
    static std::unique_ptr<TApplication> app;
    return app;
}

// Built anew in every call of a benchmark function, which the library may make several times while
// it settles the iteration count. This setup and its removal stay outside the timed loops; only
// the application outlives it.
struct TUmgebung
{
    fs::path Ordner;
    std::unique_ptr<certprint::TForm1NWG> Form;
    TUmgebung()
    {
        // Made by the first environment and reused by later ones, and before the form, since Qt
        // widgets need a running application.
        if (!Anwendung()) Anwendung() = std::make_unique<TApplication>("archiv_nwg_bench", "certprint");
        std::string vorlage = (fs::temp_directory_path() / "archiv_nwg_bench_XXXXXX").string();
        // mkdtemp replaces the six X in place, so vorlage holds the real folder name only after
        // this call.
        if (!::mkdtemp(vorlage.data())) std::abort();
        Ordner = vorlage;
        ::setenv("XDG_CONFIG_HOME", Ordner.c_str(), 1);
        ::setenv("XDG_DATA_HOME", Ordner.c_str(), 1);
        // Set before the form is made. Each call opens a store over a fresh value object, so no
        // form sees passwords kept by another.
        certprint::TForm1NWG::Kennwortablage = [] {
            return certprint::SitzungsablageOeffnen(std::make_shared<certprint::TKennwortwerte>());
        };
        Form = std::make_unique<certprint::TForm1NWG>();
        for (int r = 1; r <= 24; ++r) Form->GridVerbrauch1->SetCell(3, r, "100000");
    }
    ~TUmgebung()
    {
        // Members are destroyed only after this body, so without the reset the form would outlive
        // its folder.
        Form.reset();
        // With an error code, a failed removal doesn't throw; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        fs::remove_all(Ordner, ec);
    }
};

void BM_ArchivSchreiben(benchmark::State& state)
{
    TUmgebung u;
    const std::string datei = (u.Ordner / "a.lumo").string();
    for (auto _ : state) {
        // Takes away the previous iteration's file, so that each pass writes a new one; on the
        // first pass there is none, which is no error. The removal is part of the measured time.
        fs::remove(datei);
        if (!u.Form->ArchivLesenSchreiben(datei, certprint::rwmWrite)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_ArchivSchreiben)->Unit(benchmark::kMillisecond);

void BM_ArchivVergleichen(benchmark::State& state)
{
    TUmgebung u;
    const std::string datei = (u.Ordner / "a.lumo").string();
    // Written once before the timing starts. An error set here keeps the loop from running at all.
    if (!u.Form->ArchivLesenSchreiben(datei, certprint::rwmWrite)) state.SkipWithError("write failed");
    for (auto _ : state)
        if (!u.Form->ArchivLesenSchreiben(datei, certprint::rwmCompare)) state.SkipWithError("differs");
}
BENCHMARK(BM_ArchivVergleichen)->Unit(benchmark::kMillisecond);

// The same file read into the record alone, as the fuzz target reads it.
void BM_ArchivsatzLesen(benchmark::State& state)
{
    TUmgebung u;
    const std::string datei = (u.Ordner / "a.lumo").string();
    if (!u.Form->ArchivLesenSchreiben(datei, certprint::rwmWrite)) state.SkipWithError("write failed");
    for (auto _ : state) {
        const certprint::TArchivsatz satz = certprint::ArchivsatzNWGLesen(datei);
        if (!satz.Fehler.empty()) state.SkipWithError("read failed");
        // The record is made and destroyed within the iteration, so the time covers its release
        // too.
        benchmark::DoNotOptimize(satz.Eintraege().size());
    }
}
BENCHMARK(BM_ArchivsatzLesen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmarksAusfuehren(argc, argv, [] { Anwendung().reset(); });
}
