#include "owl/Printing.h"

#include "owl/TModalHandler.h"

#include "gdi/TPrintDC.h"
#include "win/Codepage1252.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

TPrintout::TPrintout(const char* title) : Title(title ? title : "") {}
TPrintout::~TPrintout() = default;

void TPrintout::SetPrintParams(TPrintDC* dc, TSize pageSize)
{
    DC = dc;
    PageSize = pageSize;
}

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = 1;
    maxPage = 1;
    selFromPage = selToPage = 0;
}

TPrinter::TPrinter(TWindow*) {}
TPrinter::~TPrinter() = default;

bool TPrinter::Run(TPrintout& printout, QPagedPaintDevice& device, int from, int to, int copies)
{
    Printed = 0;
    TPrintDC dc(device);
    const QRect seite = device.pageLayout().paintRectPixels(device.logicalDpiX());
    printout.SetPrintParams(&dc, TSize(seite.width(), seite.height()));
    printout.BeginPrinting();
    bool erste = true;
    for (int kopie = 0; kopie < copies; ++kopie) {
        printout.BeginDocument(from, to, 0);
        for (int seiteNr = from; seiteNr <= to && printout.HasPage(seiteNr); ++seiteNr) {
            if (!erste) dc.StartPage();
            erste = false;
            TRect rechteck(0, 0, seite.width(), seite.height());
            dc.SaveDC();
            printout.PrintPage(seiteNr, rechteck, 0);
            dc.RestoreDC();
            dc.EndPage();
            ++Printed;
        }
        printout.EndDocument();
    }
    printout.EndPrinting();
    printout.SetPrintParams(nullptr, TSize());
    return true;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt)
{
    Error = 0;
    int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
    printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
    if (maxPage > 0) {
        Setup.MinPage = minPage;
        Setup.MaxPage = maxPage;
        if (!Setup.PageRange) {
            Setup.FromPage = minPage;
            Setup.ToPage = maxPage;
        }
    }
    if (prompt) {
        bool ok = false;
        if (TModalHandler* h = TModalHandler::Current()) {
            ok = h->RunPrintDialog(Setup);
        } else {
            QPrinter printer(QPrinter::HighResolution);
            printer.setFromTo(Setup.FromPage, Setup.ToPage);
            printer.setCopyCount(Setup.Copies);
            QPrintDialog dlg(&printer, parent ? parent->GetWidget() : nullptr);
            dlg.setMinMax(Setup.MinPage, Setup.MaxPage);
            ok = dlg.exec() == QDialog::Accepted;
            if (ok) {
                Setup.PageRange = printer.printRange() == QPrinter::PageRange;
                if (Setup.PageRange) {
                    Setup.FromPage = printer.fromPage();
                    Setup.ToPage = printer.toPage();
                }
                Setup.Copies = printer.copyCount();
                Setup.PrinterName = printer.printerName().toStdString();
                Setup.OutputFile = printer.outputFileName().toStdString();
            }
        }
        if (!ok) {
            Error = 2;
            return false;
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!Setup.OutputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(Setup.OutputFile));
    } else if (!Setup.PrinterName.empty()) {
        printer.setPrinterName(QString::fromStdString(Setup.PrinterName));
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        Error = 1;
        return false;
    }
    printer.setPageOrientation(Setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(Cp1252ToUtf8(printout.GetTitle())));
    const int from = Setup.PageRange ? Setup.FromPage : Setup.MinPage;
    const int to = Setup.PageRange ? Setup.ToPage : (Setup.MaxPage > 0 ? Setup.MaxPage : 9999);
    // The printer makes the copies where it can; otherwise the pages are sent again.
    int kopien = std::max(1, Setup.Copies);
    printer.setCopyCount(kopien);
    if (printer.supportsMultipleCopies()) kopien = 1;
    if (!printer.isValid()) {
        Error = 3;
        return false;
    }
    return Run(printout, printer, from, std::max(from, to), kopien);
}

bool TPrinter::PrinterSetup(TWindow* parent)
{
    Error = 0;
    bool ok = false;
    if (TModalHandler* h = TModalHandler::Current()) {
        ok = h->RunPrintDialog(Setup);
    } else {
        QPrinter printer(QPrinter::HighResolution);
        if (!Setup.PrinterName.empty()) printer.setPrinterName(QString::fromStdString(Setup.PrinterName));
        printer.setPageOrientation(Setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPageSetupDialog dlg(&printer, parent ? parent->GetWidget() : nullptr);
        ok = dlg.exec() == QDialog::Accepted;
        if (ok) {
            Setup.PrinterName = printer.printerName().toStdString();
            Setup.Landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        }
    }
    if (!ok) Error = 2;
    return ok;
}

namespace {

// A printer's device that draws nowhere: a page is laid out on it.
class TSeitengeraet : public gdi::TDCBackend {
public:
    explicit TSeitengeraet(const gdi::TDeviceInfo& info) : Info(info) {}
    gdi::TDeviceInfo Device() const override { return Info; }
    bool Draw(const gdi::TPrimitive&, const gdi::TDCState&) override { return true; }
    std::unique_ptr<gdi::TDCBackend> Compatible() const override { return std::make_unique<TSeitengeraet>(Info); }

private:
    gdi::TDeviceInfo Info;
};

} // namespace

std::unique_ptr<TPrintDC> TPrinter::CreatePreviewDC(int resolution, bool landscape)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const QRect voll = layout.fullRectPixels(resolution), nutzbar = layout.paintRectPixels(resolution);
    gdi::TDeviceInfo d;
    d.Width = nutzbar.width();
    d.Height = nutzbar.height();
    d.DpiX = d.DpiY = resolution;
    d.WidthMM = static_cast<int>(std::lround(nutzbar.width() * 25.4 / resolution));
    d.HeightMM = static_cast<int>(std::lround(nutzbar.height() * 25.4 / resolution));
    d.PhysicalWidth = voll.width();
    d.PhysicalHeight = voll.height();
    d.PhysicalOffsetX = nutzbar.left() - voll.left();
    d.PhysicalOffsetY = nutzbar.top() - voll.top();
    d.Technology = DT_RASPRINTER;
    d.BitsPixel = 24;
    return std::make_unique<TPrintDC>(std::make_unique<TSeitengeraet>(d));
}

bool TPrinter::PrintToPdf(TPrintout& printout, const std::string& path, int resolution)
{
    Error = 0;
    int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
    printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
    QPdfWriter pdf(QString::fromStdString(path));
    pdf.setResolution(resolution);
    pdf.setTitle(QString::fromStdString(Cp1252ToUtf8(printout.GetTitle())));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setPageOrientation(Setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return Run(printout, pdf, minPage, maxPage > 0 ? maxPage : 9999, 1);
}
