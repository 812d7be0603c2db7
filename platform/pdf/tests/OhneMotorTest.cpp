// A process whose PDF engine cannot be loaded: every document answers as one without a
// document, and the loader's reason is said once on stderr. A program of its own, as the
// engine is loaded once per process.

#include "PdfMotor.h"
#include "PdfPruefung.h"
#include "pdf/TPdfDokument.h"
#include "support/TestDateien.h"

#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using pdf::TInformation;
using pdf::TPdfDokument;
using pdf::TStandardFont;

TEST(OhneMotor, EveryCallAnswersAsWithoutADocumentAndTheReasonIsSaidOnce)
{
    GuiAppSicherstellen();
    TTempOrdner ordner{"pdfohnemotor"};
    // A PDF and a picture that the engine reads.
    const std::string vorlage = ordner.Datei("vorlage.pdf"), bild = ordner.Datei("bild.png");
    {
        QPdfWriter w(QString::fromStdString(vorlage));
        QPainter p(&w);
        p.drawText(100, 100, "Seite");
    }
    QImage b(4, 4, QImage::Format_RGB32);
    b.fill(Qt::red);
    ASSERT_TRUE(b.save(QString::fromStdString(bild)));

    const std::string fehlt = ordner.Datei("libplatform_pdf_qpdf.so");
    pdf::detail::MotorDateiSetzen(fehlt);
    ::testing::internal::CaptureStderr();
    TPdfDokument pdf, zweites;
    const std::string meldung = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(meldung.find(fehlt), std::string::npos) << meldung; // dlerror's text names the file
    EXPECT_EQ(meldung.find(fehlt), meldung.rfind(fehlt)) << meldung;

    EXPECT_EQ(pdf.LoadFromFile(vorlage.c_str()), 0);
    EXPECT_EQ(pdf.EncryptionStatus(), 0);
    EXPECT_EQ(pdf.DecryptWithPassword("geheim"), -1);
    pdf.NewDocument();
    EXPECT_EQ(pdf.PageCount(), 0);
    EXPECT_EQ(pdf.SelectedPage(), 0);
    EXPECT_EQ(pdf.NewPage(), 0);
    EXPECT_EQ(pdf.SelectPage(1), 0);
    EXPECT_EQ(pdf.MovePage(1), 0);
    EXPECT_EQ(pdf.DeletePage(), 0);
    EXPECT_EQ(pdf.SetInformation(TInformation::Title, "Titel"), 0);
    EXPECT_EQ(pdf.SetTransparencyGroup(), 0);

    const int font = pdf.AddStandardFont(TStandardFont::Helvetica);
    EXPECT_EQ(font, 0);
    EXPECT_EQ(pdf.SelectFont(1), 0);
    pdf.SetTextSize(10);
    EXPECT_EQ(pdf.TextSize(), 10);
    EXPECT_EQ(pdf.DrawText(20, 20, "Text"), 0);
    EXPECT_EQ(pdf.GetTextWidth("Text"), 0);
    EXPECT_EQ(pdf.GetTextHeight(), 0);
    EXPECT_EQ(pdf.GetWrappedTextHeight(50, "Text"), 0);
    EXPECT_EQ(pdf.DrawWrappedText(20, 20, 50, "Text"), 0);
    EXPECT_EQ(pdf.DrawLine(10, 10, 50, 50), 0);
    EXPECT_EQ(pdf.DrawBox(10, 10, 50, 50), 0);

    EXPECT_EQ(pdf.AddImageFromFile(bild.c_str()), 0);
    EXPECT_EQ(pdf.SelectImage(1), 0);
    EXPECT_EQ(pdf.ImageWidth(), 0);
    EXPECT_EQ(pdf.DrawScaledImage(10, 10, 1), 0);
    EXPECT_EQ(pdf.SetImageMask(0, 0, 0, 1, 1, 1), 0);

    const std::string ziel = ordner.Datei("ziel.pdf");
    EXPECT_EQ(pdf.SaveToFile(ziel.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(ziel));
    pdf.RemoveDocument();
    EXPECT_EQ(pdf.TextSize(), 12);
}

} // namespace
