#pragma once
// A4Pdf, PdfText, TPdfText: PDF files in the tests of the drawing and printing layers. A
// fresh A4 page as the data sheets print it, and the text that pdftotext (package
// poppler-utils, scripts/packages.txt) reads from a file, pages separated by form feeds.

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "support/Zahlenpruefung.h"

#include <memory>
#include <string>
#include <vector>

// A4 with margins of 10 mm at the resolution [dpi]; an old file of the name is removed first.
inline std::unique_ptr<QPdfWriter> A4Pdf(const QString& datei, int dpi)
{
    QFile::remove(datei);
    auto pdf = std::make_unique<QPdfWriter>(datei);
    pdf->setResolution(dpi);
    pdf->setPageSize(QPageSize(QPageSize::A4));
    pdf->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return pdf;
}

struct TPdfText {
    bool Gestartet = false; // pdftotext could be started (it is installed)
    bool Gelesen = false;   // and read the file within 30 s
    QString Text;
};

inline TPdfText PdfText(const QString& datei)
{
    TPdfText t;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
    t.Gestartet = pdftotext.waitForStarted();
    t.Gelesen = t.Gestartet && pdftotext.waitForFinished(30000) && pdftotext.exitStatus() == QProcess::NormalExit &&
                pdftotext.exitCode() == 0;
    if (t.Gelesen) t.Text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    return t;
}

// What a German reader must not see on the file's pages (zahlenpruefung::Zahlbefunde): a number
// with a decimal point, nan or inf; "pdftotext could not read the file" when it could not.
inline std::vector<std::string> PdfZahlbefunde(const QString& datei)
{
    const TPdfText t = PdfText(datei);
    if (!t.Gelesen) return {"pdftotext could not read the file"};
    return zahlenpruefung::Zahlbefunde(t.Text.toStdString());
}
