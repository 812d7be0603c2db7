#pragma once
// TPrinter, TPrintout, TPrintDialog, TPrintDialogData: printing: a printout tells how many
// pages it has and paints one page onto the device context it is given; the printer runs it
// on QPrinter (with the printer dialog, page range and copies) or on QPdfWriter. Both
// devices get the same TPrintDC of the drawing layer, so a page paints alike on paper, in a
// PDF and on screen.

#include "owl/TWindow.h"

#include "gdi/Geometry.h"

#include <memory>
#include <string>

class QPrinter;
class TPrintDC;

struct TPrintDialogData {
    int FromPage = 1, ToPage = 1; // the pages to print
    int MinPage = 1, MaxPage = 1; // the range the printout has
    int Copies = 1;
    bool Collate = true;
    bool PageRange = false; // the user chose From..To rather than all pages
    std::string PrinterName; // UTF-8; empty: the default printer
    std::string OutputFile;  // UTF-8; non-empty: print into this PDF file
    bool Landscape = false;  // the page lies on its side (the printer set-up's choice)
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
    // handler in tests); false when the dialog was cancelled or printing failed.
    virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);
    // The printer set-up dialog (through the modal handler's printer dialog in tests): the
    // printer and the orientation of its pages; false when it was cancelled.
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
    // 0, or the failure of the last run (1: no printer, 2: cancelled, 3: device failed).
    int GetError() const { return Error; }

private:
    bool Run(TPrintout& printout, class QPagedPaintDevice& device, int from, int to, int copies);
    TPrintDialogData Setup;
    int Printed = 0;
    int Error = 0;
};
