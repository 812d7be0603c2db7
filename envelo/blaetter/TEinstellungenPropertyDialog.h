#pragma once
// The sheet "Einstellungen": how the data sheets are laid out and printed, one tabbed page
// per settings kind. Pages that exist are added by the opener in their tab order; on OK
// every page is first asked whether it may close (its files can be written), then each
// saves. "Als Standard übernehmen" makes every page also write "global.ini" on OK;
// "Standardeinstellungen" shows what "global.ini" holds.

#include "dewpoint/propsheet/TPropertyDialog.h"

#include "blaetter/TLogoEinstellungenDialog.h"

class TButton;
class TEinstellungenProperty;
class TGrafikEinstellungenDialog;
class TKopfzeileDialog;
class TProgrammZustand;
class TRahmenDialog;
class TSeiteEinrichtenDialog;
class TTextEinstellungenDialog;
class TUnterlegungDialog;
class TZahlenFormatDialog;
struct TKopfzeileData;

class TEinstellungenPropertyDialog : public TPropertyDialog {
public:
    // logo: the record the logo page fills on OK; kopfzeile: the opening window's header and
    // footer record, rewritten on OK (either may be nullptr).
    TEinstellungenPropertyDialog(TWindow* parent, const TResId& resource, TLogoTransfer* logo, TKopfzeileData* kopfzeile,
                                 bool keinProjekt, TProgrammZustand& zustand, Tab::Style style = Tab::SingleHeight);
    ~TEinstellungenPropertyDialog() override;

    // Adds the pages as tabs in their order.
    void SeitenHinzufuegen();
    // Ends the tab area 10 units above the default buttons (8 left of them with ButtonsOnRight).
    void AdjustMargin(TRect& tabArea) override;
    void CmAlsStandard();
    void CmStandardeinstellungen();
    void CmHilfe();

    bool KeinProjekt;
    // The pages in their tab order; the sheet owns them.
    TSeiteEinrichtenDialog* SeiteEinrichten;
    TRahmenDialog* Rahmen;
    TKopfzeileDialog* Kopfzeile;
    TLogoEinstellungenDialog* Logo;
    TTextEinstellungenDialog* Text;
    TUnterlegungDialog* Unterlegung;
    TGrafikEinstellungenDialog* Grafik;
    TZahlenFormatDialog* Zahlenformat;
    TButton *AlsStandard, *Standardeinstellungen;

private:
    TProgrammZustand& Zustand;
    DECLARE_RESPONSE_TABLE(TEinstellungenPropertyDialog);
};
