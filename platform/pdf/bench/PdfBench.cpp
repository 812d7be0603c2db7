// A certificate's output: a 13-page template opened, 400 texts and 20 pictures drawn, the
// unneeded pages deleted and one moved, the file saved.

#include "pdf/TPdfDokument.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using pdf::TPdfDokument;
using pdf::TStandardFont;

// Builds a folder of input files, then times the path from loading the template to saving the
// finished certificate. The benchmark holds this environment as a static created before its timing
// loop, so building the files is not measured, repeated runs share them, and the folder is removed
// when the process ends. Each iteration starts with a new document object, so no page, font or
// picture carries over from the one before.
struct TUmgebung {
    TUmgebung()
    {
        // The platform is chosen when the application object is built, so this has to come before
        // it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps using argc and argv after its constructor returns, so both must
        // outlive this one.
        static int argc = 1;
        static char name[] = "platform_pdf_bench";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        const fs::path basis = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        ordner = basis / ("pdf_bench_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        // The template: 13 pre-printed pages with frames, headings and a background picture.
        QImage hintergrund(600, 200, QImage::Format_RGB32);
        hintergrund.fill(qRgb(230, 240, 250));
        QPainter(&hintergrund).fillRect(50, 50, 500, 100, QColor(0, 120, 60));
        hintergrund.save(Pfad("kopf.png").c_str());
        TPdfDokument v;
        v.NewDocument();
        v.SelectFont(v.AddStandardFont(TStandardFont::HelveticaBold));
        for (int s = 1; s <= 13; ++s) {
            if (s > 1) v.NewPage();
            v.AddImageFromFile(Pfad("kopf.png").c_str());
            v.DrawScaledImage(10, 10, 0.8);
            for (int z = 0; z < 40; ++z) {
                v.SetLineWidth(0.2);
                v.DrawLine(15, 60 + z * 5.5, 195, 60 + z * 5.5);
                v.DrawText(15, 59 + z * 5.5, ("Feld " + std::to_string(z)).c_str());
            }
        }
        if (v.SaveToFile(Pfad("vorlage.pdf").c_str()) != 1) std::abort();
        // The pictures of a certificate: photo, logo, signature and the scale arrows.
        QImage foto(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) foto.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        foto.save(Pfad("foto.jpg").c_str(), "JPEG", 85);
        QImage logo(300, 100, QImage::Format_ARGB32);
        logo.fill(Qt::white);
        QPainter(&logo).fillRect(20, 20, 260, 60, Qt::darkBlue);
        logo.save(Pfad("logo.png").c_str());
        QImage unterschrift(400, 150, QImage::Format_RGB32);
        unterschrift.fill(Qt::white);
        {
            // The block ends the painter before the image is saved below.
            QPainter p(&unterschrift);
            p.setPen(QPen(Qt::black, 4));
            p.drawLine(20, 120, 380, 30);
        }
        unterschrift.save(Pfad("unterschrift.bmp").c_str());
        QImage pfeil(60, 60, QImage::Format_ARGB32);
        pfeil.fill(Qt::transparent);
        QPainter(&pfeil).fillRect(20, 0, 20, 60, Qt::black);
        pfeil.save(Pfad("pfeil.png").c_str());
    }
    ~TUmgebung()
    {
        std::error_code ec;
        // The error_code form does not throw when the removal fails, which would end the process
        // here.
        fs::remove_all(ordner, ec);
    }
    std::string Pfad(const char* name) const { return (ordner / name).string(); }
    fs::path ordner;
};

void BM_ZertifikatFuellenUndSpeichern(benchmark::State& state)
{
    static TUmgebung u;
    const std::string bilder[] = {u.Pfad("foto.jpg"), u.Pfad("logo.png"), u.Pfad("unterschrift.bmp"), u.Pfad("pfeil.png")};
    for (auto _ : state) {
        TPdfDokument pdf;
        if (pdf.LoadFromFile(u.Pfad("vorlage.pdf").c_str()) != 1) state.SkipWithError("template");
        const int normal = pdf.AddStandardFont(TStandardFont::Helvetica);
        const int fett = pdf.AddStandardFont(TStandardFont::HelveticaBold);
        pdf.SetTransparencyGroup();
        for (int t = 0; t < 400; ++t) {
            // Rows fill across the pages: t = 0 to 12 lie at 20 mm on pages 1 to 13, t = 13 starts
            // again on page 1 at 28 mm, and t = 399 lies at 260 mm.
            pdf.SelectPage(1 + t % 13);
            pdf.SelectFont(t % 7 ? normal : fett);
            // Selecting a font sets the size back to 12, so the size has to follow it.
            pdf.SetTextSize(9);
            pdf.SetTextAlign(t % 3);
            // The literal is split because a hex escape takes in every hex digit after it, and the
            // "e" would become part of it.
            pdf.DrawText(100, 20 + (t / 13) * 8.0, "Stra\xdf" "e 12, 12345 M\xfcnchen");
        }
        for (int b = 0; b < 20; ++b) {
            pdf.SelectPage(1 + b % 13);
            pdf.AddImageFromFile(bilder[b % 4].c_str());
            // Only the signature is masked; adding a picture selects it without a mask, so the
            // mask is set anew each time.
            if (b % 4 == 2) pdf.SetImageMask(0.9, 0.9, 0.9, 1, 1, 1);
            pdf.DrawScaledImage(20, 200, 0.1);
        }
        pdf.SetInformation(pdf::TInformation::Title, "vexa Energieausweis");
        // Deleting from the back keeps the numbers of the pages still to be deleted; after page 1
        // went, the old page 2 would be page 1.
        for (int s : {9, 8, 2, 1}) {
            pdf.SelectPage(s);
            pdf.DeletePage();
        }
        // Nine pages are left (3 to 7 and 10 to 13 of the template), so this is the template's
        // page 6.
        pdf.SelectPage(4);
        pdf.MovePage(1);
        if (pdf.SaveToFile(u.Pfad("ausweis.pdf").c_str()) != 1) state.SkipWithError("save");
    }
}
BENCHMARK(BM_ZertifikatFuellenUndSpeichern)->Unit(benchmark::kMillisecond);

} // namespace
