#pragma once
// The print preview of an output window: a frame over the main client with a bar of page
// buttons and one or two preview pages that show the printer's pages at screen scale.
// PreviewWBAusweisWindow is the heat-demand certificate's: a captioned frame that cannot be
// closed only through its caption, up to ten pages, no print or close button, the pages placed by their orientation.

#include "shell/TBauphysPrintout.h"

#include "owl/Preview.h"
#include "owl/TFrameWindow.h"

#include <functional>
#include <memory>

class TButtonGadget;
class TControlBar;
class TPrintDC;
class TTextGadget;
class bauphysMDIChild;

class TBauphysPreviewWindow : public TDecoratedFrame
{
public:
    // The client is the frame's; the printer and the window outlive the frame.
    TBauphysPreviewWindow(TWindow* parent, TPrinter* drucker, bauphysMDIChild* fenster, const char* titel,
                          TLayoutWindow* client);
    ~TBauphysPreviewWindow() override;

    void SetupWindow() override;
    // The pages are placed again for the new size.
    void EvSize(UINT art, TSize& groesse);

    void CmPrevious();
    void CmNext();
    void CmOneUp();
    void CmTwoUp();
    void CmPrint();
    void CmDone();
    void CePrevious(TCommandEnabler& ce);
    void CeNext(TCommandEnabler& ce);
    void CeTwoUp(TCommandEnabler& ce);
    void CePrint(TCommandEnabler& ce);
    // The arrow buttons and the page text after the pages shown changed.
    void SeitenanzeigeAktualisieren();

    // Where the preview lays its pages out (tests: another page); empty: the printer's.
    using TDruckerDCQuelle = std::function<std::unique_ptr<TPrintDC>()>;
    static TDruckerDCQuelle SetDruckerDCQuelle(TDruckerDCQuelle quelle);

    bauphysMDIChild* Fenster;
    TControlBar* Leiste = nullptr;
    TPreviewPage* Seite1 = nullptr;
    TPreviewPage* Seite2 = nullptr;
    TPrinter* Drucker;
    std::unique_ptr<TPrintDC> DruckerDC;
    TSize Seitengroesse; // the printable page [printer pixels]
    std::unique_ptr<TBauphysPrintout> Ausdruck;
    TLayoutWindow* Flaeche;

protected:
    TBauphysPreviewWindow(TWindow* parent, TPrinter* drucker, bauphysMDIChild* fenster, const char* titel,
                          TLayoutWindow* client, bool ausweis);
    TButtonGadget* Knopf(int id) const;
    TTextGadget* Seitentext() const;
    void SeiteEinsAnordnen();
    void SeiteZweiAnordnen();
    bool Ausweis;

private:
    DECLARE_RESPONSE_TABLE(TBauphysPreviewWindow);
};

class PreviewWBAusweisWindow : public TBauphysPreviewWindow
{
public:
    PreviewWBAusweisWindow(TWindow* parent, TPrinter* drucker, bauphysMDIChild* fenster, const char* titel,
                           TLayoutWindow* client)
        : TBauphysPreviewWindow(parent, drucker, fenster, titel, client, true)
    {
    }
    // Closing it ends the preview.
    void EvClose() override;
};
