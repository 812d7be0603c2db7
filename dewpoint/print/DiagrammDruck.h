#pragma once
// The print-outs and print previews of the Glaser window and the temperature window. A
// print-out paints the window's whole drawing onto one page: the screen's pixel size mapped
// isotropically onto the printable page, the drawing shifted down by 100 screen pixels. A
// preview is a frame laid over the calculation program's MDI client with a bar (previous
// page, next page, one page, two pages, the page display) above one or two preview pages
// of the print-out; it runs in the application's modal loop while the program's main
// window is disabled, and closing it ends the loop with IDCANCEL. The page numbers live in
// the printer's print-dialog data; the frames keep no counter of their own.
//
// Each print-out has one page, page 1 of 1.

#include "owl/Printing.h"
#include "owl/TFrameWindow.h"

#include "gdi/Geometry.h"

#include <memory>

class TBauteilGlaserWindow;
class TBauteilTempWindow;
class TControlBar;
class TLayoutWindow;
class TPreviewPage;
class TPrintDC;

// What both print-outs share: the page test and the scaled painting of a window.
class TDiagrammPrintOut : public TPrintout
{
public:
    TDiagrammPrintOut(TPrinter* printer, const char* title, TWindow* fenster, int skalieren);
    // True for the pages from the lowest to the highest page of the printer's print-dialog data.
    bool HasPage(int page) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

    int Skalieren;       // 1: the screen is mapped onto the page
    TPrinter* Drucker;   // not owned
    int Abbildungsmodus; // MM_ISOTROPIC

protected:
    // The window's own switches around the painting (the temperature window's print switch).
    virtual void VorDemMalen() {}
    virtual void NachDemMalen() {}

private:
    TWindow* Maler; // not owned
};

class TBauteilTempPrintOut : public TDiagrammPrintOut
{
public:
    TBauteilTempPrintOut(TPrinter* printer, const char* title, TBauteilTempWindow* fenster, int skalieren);
    // Page 1 of 1, the selection page 1.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    TBauteilTempWindow* Fenster; // not owned

protected:
    void VorDemMalen() override;
    void NachDemMalen() override;
};

class TBauteilGlaserPrintOut : public TDiagrammPrintOut
{
public:
    TBauteilGlaserPrintOut(TPrinter* printer, const char* title, TBauteilGlaserWindow* fenster, int skalieren);
    // Page 1 of 1, no selection.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    TBauteilGlaserWindow* Fenster; // not owned
};

// The preview frame of a print-out; the two diagram previews below differ only in the
// window and the print-out they are made with.
class TDiagrammVorschau : public TDecoratedFrame
{
public:
    // parent: the diagram window's MDI client, over whose client area the frame lies;
    // ausdruck: the print-out the pages paint (owned); seitenflaeche: the client that
    // arranges the pages (owned by the frame as its client).
    TDiagrammVorschau(TWindow* parent, TPrinter* printer, const char* title, TLayoutWindow* seitenflaeche,
                      TPrintout* ausdruck);
    ~TDiagrammVorschau() override;

    void SetupWindow() override;
    void CmVorherigeSeite();
    void CmNaechsteSeite();
    void CmEineSeite();
    void CmZweiSeiten();
    // A press on the caption is swallowed: the frame cannot be dragged off the client.
    LRESULT EvNCLButtonDown(WPARAM hitTest, LPARAM point);
    void EvClose() override;
    void SeitenanzeigeAktualisieren();
    void CeLeiste(TCommandEnabler& ce);

    TControlBar* Leiste = nullptr;
    TPreviewPage* Seite1 = nullptr;
    TPreviewPage* Seite2 = nullptr;
    TPrinter* Drucker;                    // not owned
    std::unique_ptr<TPrintDC> DruckerDC;  // the printer's page, on which the pages are laid out
    std::unique_ptr<TSize> Seitengroesse; // the printable page [printer pixels]
    std::unique_ptr<TPrintout> Ausdruck;
    TLayoutWindow* Seitenflaeche;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;

    DECLARE_RESPONSE_TABLE(TDiagrammVorschau);
};

class PreviewTempWindow : public TDiagrammVorschau
{
public:
    PreviewTempWindow(TWindow* parent, TPrinter* printer, TBauteilTempWindow* fenster, const char* title,
                      TLayoutWindow* seitenflaeche);
    TBauteilTempWindow* Fenster; // not owned
};

class PreviewGlaserWindow : public TDiagrammVorschau
{
public:
    PreviewGlaserWindow(TWindow* parent, TPrinter* printer, TBauteilGlaserWindow* fenster, const char* title,
                        TLayoutWindow* seitenflaeche);
    TBauteilGlaserWindow* Fenster; // not owned
};

// The preview's run as the windows' preview command makes it: create the frame, run the
// modal loop with the main window disabled, destroy the frame; the loop's result.
int VorschauAusfuehren(TDiagrammVorschau& vorschau);
