#pragma once
// TPrinter, TPrintout, TPrintDialog, TPrintDialogData: printing: a printout tells how many
// pages it has and paints one page onto the device context it is given; the printer runs it
// on QPrinter (with the printer dialog, page list and copies) or on QPdfWriter. Both
// devices get the same TPrintDC of the drawing layer, so a page paints alike on paper, in a
// PDF and on screen. A printer object keeps one QPrinter for its life: what the set-up and
// the print dialog chose (printer, paper, orientation, pages per sheet, duplex, the queue's
// own options) is what the pages are printed with, and what the next dialog shows.

#include "owl/TWindow.h"

#include "gdi/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QPrinter;
class TPrintDC;

struct TPrintDialogData {
    int FromPage = 1, ToPage = 1; // the pages to print: the first and last of the page list
    int MinPage = 1, MaxPage = 1; // the range the printout has
    int Copies = 1;
    bool Collate = true;
    bool PageRange = false;  // the user chose pages rather than all of them
    std::string PageList;    // the pages chosen as the dialog writes them ("2,5", "1-3,7"); empty: From..To
    int PageSet = 0;         // of those pages: 0 every one, 1 the odd, 2 the even numbers
    std::string PrinterName; // UTF-8; empty: the default printer
    std::string OutputFile;  // UTF-8; non-empty: print into this PDF file
    bool Landscape = false;  // the page lies on its side (the printer set-up's choice)
    int PagesPerSheet = 1;   // pages the queue puts on one sheet
    int Duplex = 0;          // 0 one-sided, 1 both sides along the long edge, 2 along the short edge
    bool Reverse = false;    // the last page first
    int Error = 0;           // the data cannot serve a print (0: they can); a cancelled dialog is none
};

class TPrintDialog {
public:
    using TData = TPrintDialogData;
};

class TPrintout {
public:
    explicit TPrintout(const char* title);
    virtual ~TPrintout();
    TPrintout(const TPrintout&) = delete;
    TPrintout& operator=(const TPrintout&) = delete;

    // The context and the printable page [device pixels] for the pages to come.
    virtual void SetPrintParams(TPrintDC* dc, TSize pageSize);
    // The pages the printout has (maxPage 0: unknown) and a selection (none: from > to).
    virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
    virtual void BeginPrinting() {}
    virtual void BeginDocument(int startPage, int endPage, unsigned flags) {}
    virtual bool HasPage(int page) { return page == 1; }
    virtual void PrintPage(int page, TRect& rect, unsigned flags) {}
    virtual void EndDocument() {}
    virtual void EndPrinting() {}

    const std::string& GetTitle() const { return Title; } // Windows-1252
    void SetBanding(bool banding) { Banding = banding; }
    bool WantBanding() const { return Banding; }
    TPrintDC* GetPrintDC() const { return DC; }

protected:
    std::string Title;
    bool Banding = false;
    TPrintDC* DC = nullptr;
    TSize PageSize; // [device pixels]
};

class TPrinter {
public:
    explicit TPrinter(TWindow* owner = nullptr);
    virtual ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Runs the printout: the printer dialog first when prompt is set (through the modal
    // handler in tests), then the pages with the dialog "Drucken" that counts them and can
    // cancel (a job begun at a queue is withdrawn from it); false when the dialog was
    // cancelled or printing failed. A failure is told to the user with its cause (a queue
    // that refuses the job, a print service that does not answer, a file that cannot be
    // written), and a machine without a printer says so and offers the PDF file.
    virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);
    // The printer set-up dialog (through the modal handler's printer dialog in tests): the
    // printer, its paper, the orientation of its pages and its options, kept for the next
    // print; false when it was cancelled.
    virtual bool PrinterSetup(TWindow* parent);
    // The same printout into a PDF file through QPdfWriter, all pages.
    bool PrintToPdf(TPrintout& printout, const std::string& path, int resolution = 300);
    // A context with the device the printout goes to in PrintToPdf (A4 at 300 dpi with
    // margins of 10 mm), for laying out pages without printing them (the print preview);
    // landscape lays the page on its side.
    static std::unique_ptr<TPrintDC> CreatePreviewDC(int resolution = 300, bool landscape = false);
    TPrintDialogData& GetSetup() { return Setup; }
    // Pages printed by the last run.
    int PagesPrinted() const { return Printed; }
    // 0, or the failure of the last run (1: no printer, 2: cancelled, 3: device failed,
    // 4: the job was refused).
    int GetError() const { return Error; }
    // The printer the pages go to, with what the dialogs chose.
    QPrinter& Device();

private:
    bool Run(TWindow* parent, TPrintout& printout, class QPagedPaintDevice& device, const std::vector<int>& pages,
             int copies);
    void TakeSetup();    // the set-up's choices onto the device
    void ReadDevice();   // the device's choices into the set-up
    std::unique_ptr<QPrinter> Printer;
    TPrintDialogData Setup;
    std::map<std::string, std::string> Dateien; // the PDF file chosen last for each printout's title (UTF-8)
    int Printed = 0;
    int Error = 0;
};
