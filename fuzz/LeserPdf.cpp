// The readers of certprint's outside files: PDF templates and picture files.

#include "LeserHilfen.h"

#include "gdi/Bilddatei.h"
#include "pdf/TPdfDokument.h"

#include <QBuffer>
#include <QApplication>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

namespace fuzz {

namespace {

// Qt's image readers are plugins, which want an application object; a widget one, since
// the forms' readers of the same run build windows on it.
void QtSicherstellen()
{
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

QByteArray Bildbytes(const char* format, int breite, int hoehe)
{
    QtSicherstellen();
    QImage b(breite, hoehe, QImage::Format_ARGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            b.setPixel(x, y, x < breite / 2 ? qRgba(255, 255, 255, 255) : qRgba(200, 30 + y * 10, 20, 180));
    QByteArray d;
    QBuffer puffer(&d);
    puffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&puffer, format).write(b)) Verletzt("bilddatei", std::string("cannot write a sample ") + format);
    return d;
}

// ---- templates ------------------------------------------------------------------------

std::vector<TMuster> VorlageMuster()
{
    const std::string ordner = Ordner("pdfvorlage", true);
    const QByteArray png = Bildbytes("png", 8, 8);
    DateiSchreiben(ordner + "bild.png", std::string_view(png.constData(), static_cast<size_t>(png.size())));
    pdf::TPdfDokument v;
    v.NewDocument();
    v.SelectFont(v.AddStandardFont(pdf::TStandardFont::Helvetica));
    v.DrawText(20, 20, "Seite 1 (Vorlage) M\xfcller");
    v.NewPage();
    v.SetLineDash(1, 1);
    v.DrawLine(20, 30, 100, 30);
    v.SetFillColorCMYK(0.2, 0.4, 0, 0.1);
    v.DrawBox(20, 40, 30, 10);
    v.AddImageFromFile((ordner + "bild.png").c_str());
    v.DrawScaledImage(60, 40, 2);
    v.SetInformation(pdf::TInformation::Title, "Vorlage");
    if (v.SaveToFile((ordner + "vorlage.pdf").c_str()) != 1) Verletzt("pdfvorlage", "cannot write the sample");
    TMuster m;
    m.Daten = DateiLesen(ordner + "vorlage.pdf");
    m.Schritt = 7;
    return {m};
}

// Before the last cross-reference offset a cut template has no end to read from; behind
// it, a cut may land in the end line's digits or its end mark.
Befund VorlageSchnitt(const TMuster& m, size_t laenge)
{
    if (laenge == m.Daten.size()) return Befund::Ganz;
    return laenge <= m.Daten.rfind("startxref") ? Befund::Fehler : Befund::Beliebig;
}

// A template read whole takes text, boxes and page moves and saves into a file that reads
// back with the same pages; a refused one is empty and saves nothing.
Befund VorlageLesen(std::string_view d)
{
    const char* name = "pdfvorlage";
    const std::string ordner = Ordner("pdfvorlage");
    DateiSchreiben(ordner + "fuzz.pdf", d);
    pdf::TPdfDokument pdf;
    if (pdf.LoadFromFile((ordner + "fuzz.pdf").c_str()) != 1) {
        if (pdf.PageCount() != 0 || pdf.SaveToFile((ordner + "nie.pdf").c_str()) != 0)
            Verletzt(name, "a refused template is not empty");
        return Befund::Fehler;
    }
    if (pdf.EncryptionStatus() == 1) {
        const int r = pdf.DecryptWithPassword("fuzz");
        if (r != 1 && r != 2) {
            if (pdf.PageCount() != 0) Verletzt(name, "a locked template shows pages");
            return Befund::Fehler;
        }
    }
    const int seiten = pdf.PageCount();
    if (seiten < 1) Verletzt(name, "a template read whole has no pages");
    // Unchanged, the template's save is a fixed point of loading and saving.
    if (pdf.SaveToFile((ordner + "u1.pdf").c_str()) != 1) Verletzt(name, "an unchanged template does not save");
    {
        pdf::TPdfDokument u;
        if (u.LoadFromFile((ordner + "u1.pdf").c_str()) != 1 || u.SaveToFile((ordner + "u2.pdf").c_str()) != 1)
            Verletzt(name, "a saved unchanged template does not read back");
        if (DateiLesen(ordner + "u1.pdf") != DateiLesen(ordner + "u2.pdf"))
            Verletzt(name, "an unchanged template saves to other bytes the second time");
    }
    const int font = pdf.AddStandardFont(pdf::TStandardFont::HelveticaBold);
    for (int s = 1; s <= std::min(seiten, 16); ++s) {
        if (pdf.SelectPage(s) != 1) Verletzt(name, "a page of the template cannot be selected");
        pdf.SelectFont(font);
        if (pdf.DrawText(10, 10, "Gef\xfcllt (1)") != 1 || pdf.DrawBox(5, 5, 10, 10) != 1)
            Verletzt(name, "a page of the template cannot be drawn on");
    }
    pdf.SelectPage(seiten);
    if (pdf.MovePage(1) != 1) Verletzt(name, "the last page cannot be moved to the front");
    const int rest = seiten > 1 ? pdf.DeletePage() : 0;
    if (rest != std::max(seiten - 1, 0) || pdf.PageCount() != std::max(seiten - 1, 1))
        Verletzt(name, "deleting a page gives the wrong count");
    pdf.SetInformation(pdf::TInformation::Author, "fuzz");
    if (pdf.SaveToFile((ordner + "gefuellt.pdf").c_str()) != 1) Verletzt(name, "a template read whole does not save");
    pdf::TPdfDokument wieder;
    if (wieder.LoadFromFile((ordner + "gefuellt.pdf").c_str()) != 1 || wieder.PageCount() != pdf.PageCount())
        Verletzt(name, "a saved template does not read back");
    return Befund::Ganz;
}

// ---- pictures --------------------------------------------------------------------------

std::vector<TMuster> BildMuster()
{
    std::vector<TMuster> m;
    // A JPEG first: a cut anywhere is seen (its end marker is missing).
    for (const char* f : {"jpeg", "png", "bmp", "ico"}) {
        const QByteArray b = Bildbytes(f, 12, 10);
        TMuster t;
        t.Daten.assign(b.constData(), static_cast<size_t>(b.size()));
        // Every read decodes the picture and stores it in a PDF: the headers are cut at every
        // byte, the pixel data at every fifth.
        t.Voll = 64;
        t.Schritt = 5;
        m.push_back(std::move(t));
    }
    return m;
}

// A picture read is within the bounds, and the PDF layer stores and draws it, masked too.
Befund BildLesen(std::string_view d)
{
    const char* name = "bilddatei";
    QtSicherstellen();
    gdi::TBild bild;
    const auto ergebnis = gdi::BildAusDaten(QByteArray(d.data(), static_cast<qsizetype>(d.size())), bild);
    const std::string ordner = Ordner("bilddatei");
    DateiSchreiben(ordner + "bild", d);
    pdf::TPdfDokument pdf;
    pdf.NewDocument();
    const int id = pdf.AddImageFromFile((ordner + "bild").c_str());
    if ((id > 0) != (ergebnis == gdi::TBildErgebnis::Gelesen)) Verletzt(name, "file and bytes read differently");
    if (ergebnis != gdi::TBildErgebnis::Gelesen) {
        if (!bild.Bild.isNull()) Verletzt(name, "a refused picture left pixels");
        return Befund::Fehler;
    }
    if (int64_t(bild.Bild.width()) * bild.Bild.height() > gdi::BildHoechstPixel) Verletzt(name, "a picture over the bound");
    if (pdf.ImageWidth() != bild.Bild.width() || pdf.ImageHeight() != bild.Bild.height())
        Verletzt(name, "the PDF layer sees another size");
    // Large pictures are drawn and stored by the tests; here their compression would only
    // spend the fuzzer's time (the readers above have decoded them).
    if (int64_t(bild.Bild.width()) * bild.Bild.height() > 250'000) return Befund::Ganz;
    if (pdf.DrawScaledImage(10, 10, 0.5) != 1 || pdf.SetImageMask(0.9, 0.9, 0.9, 1, 1, 1) != 1 ||
        pdf.DrawScaledImage(10, 100, 0.5) != 1)
        Verletzt(name, "a picture read cannot be drawn");
    if (pdf.SaveToFile((ordner + "bild.pdf").c_str()) != 1) Verletzt(name, "a document with the picture does not save");
    return Befund::Ganz;
}

} // namespace

void PdfLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"pdfvorlage", VorlageMuster, VorlageLesen, VorlageSchnitt, Befund::Fehler});
    leser.push_back({"bilddatei", BildMuster, BildLesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
