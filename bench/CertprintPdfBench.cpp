// A full residential certificate written as a PDF file: both bases, six consumption rows
// and ten recommendations, so that the template's nine pages are all filled before the
// notice pages go.

#include "Ausweisdaten.h"

#include "dienste/Startwerte.h"
#include "einstellungen/Kennwortablage.h"
#include "wohnen/TForm1WG.h"

#include "owl/TApplication.h"
#include "owl/TModalHandler.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

void BM_Energieausweis(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The library may call this function more than once; the static pointer keeps one application
    // for all calls, while folder and form are made again each time.
    static TApplication* app = new TApplication("certprint_pdf_bench", "certprint");
    (void)app;
    const fs::path ordner = fs::temp_directory_path() / "certprint_pdf_bench";
    fs::create_directories(ordner);
    ::setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
    ::setenv("XDG_DATA_HOME", ordner.c_str(), 1);
    certprint::TForm1WG::Kennwortablage = [] {
        return certprint::SitzungsablageOeffnen(std::make_shared<certprint::TKennwortwerte>());
    };
    // Stands before the form is made and filled, so that messages from those steps are held as
    // well.
    TModalHandler dialoge;
    auto f = std::make_unique<certprint::TForm1WG>();
    f->Programmordner = std::string(PROGRAMM_ORDNER) + "/";
    certprint_test::AusweisAusfuellen(*f);
    certprint_test::VerbrauchAusfuellen(*f, 6);
    certprint_test::EmpfehlungenAusfuellen(*f, 10);
    // A reference to the shared start values, not a copy: the target set here is what the output
    // finds, and every iteration writes to the same path.
    certprint::TStartwerte& s = certprint::Startwerte();
    s.PdfZielGegeben = true;
    s.PdfZielDatei = (ordner / "ausweis.pdf").string();
    for (auto _ : state)
        if (!f->PDFAusgabe(10)) {
            // The error alone doesn't leave a range-based loop, which keeps its own count; the
            // break does.
            state.SkipWithError("the output failed");
            break;
        }
    // A message makes the run fail even if every output reported success.
    if (!dialoge.Shown().empty()) state.SkipWithError("a message was shown");
    // Ends the form before its folder is deleted; otherwise it would live until the end of the
    // function.
    f.reset();
    fs::remove_all(ordner);
}
BENCHMARK(BM_Energieausweis)->Unit(benchmark::kMillisecond);

} // namespace
