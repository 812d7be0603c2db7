#pragma once
// TWaermeBedarfsAusweisWindow: the heat-demand certificate under section 12 of the heat
// protection ordinance (WSchVO) for the current variant, as one tall strip of pages laid out
// through the window's page text layout. Screen, printer and preview run the same paint; the
// paint draws the procedure that fits the variant (low indoor temperatures, the simplified
// proof, else normal indoor temperatures) and only the pages near the one shown. The opener
// enters the window in the directory's slot; the window clears the slot's flag when it agrees
// to close.

#include "programm/bauphysMDIChild.h"

#include "gdi/TColor.h"

class TPBauteil;
class TPFenster;
class TProjekt;
class TText;

class TWaermeBedarfsAusweisWindow : public bauphysMDIChild
{
public:
    TWaermeBedarfsAusweisWindow(TMDIClient& parent, const char* title, TProgrammZustand& zustand);
    ~TWaermeBedarfsAusweisWindow() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void SetupWindow() override;
    bool CanClose() override;

    // Page count 1, drawing on, print mode off; the page geometry.
    void SeitenzaehlerSetzen();
    void SeitenlayoutSetzen();

    void CmNaechstesFenster();
    void CmVorherigesFenster();
    void CmFilePrint();
    void CmFilePrintSetup();
    void CmFilePrintPreview();
    void CeFilePrint(TCommandEnabler& ce);
    void EvSize(UINT sizeType, TSize& size);
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
    void EvVScroll(UINT scrollCode, UINT thumbPos, HWND scrollBar);
    LRESULT EvProjektGeaendert(WPARAM, LPARAM);

    // The frame drawn around every page, in the coordinates of a page (its top at 0).
    TRect Seitenrahmen() const;

    // The variant the certificate shows; nullptr without one.
    TProjekt* Variante() const;

    // The page sequences of the three procedures.
    void AusweisNormaleInnentemperaturZeichnen(TDC& dc);
    void AusweisVereinfachtZeichnen(TDC& dc);
    void AusweisNiedrigeInnentemperaturZeichnen(TDC& dc);

    // Head, building designation, section I and the notes of the normal procedure.
    void KopfZeichnen(TText& t, TDC& dc);
    void GebaeudebezeichnungZeichnen(TText& t, TDC& dc);
    void JahresHeizwaermebedarfZeichnen(TText& t, TDC& dc);
    void FlaechenbezugZeichnen(TText& t, TDC& dc);
    void HinweiseZeichnen(TText& t, TDC& dc);
    // Section II, the items considered, footnotes, and the signature block all share.
    void WeitereMerkmaleZeichnen(TText& t, TDC& dc);
    void BeruecksichtigteMerkmaleZeichnen(TText& t, TDC& dc);
    void FussnotenZeichnen(TText& t, TDC& dc);
    void UnterschriftZeichnen(TText& t, TDC& dc);
    // The signature block at three quarters of the page; with the room test on the next page
    // when fewer than 10 lines are left above the bottom margin.
    void UnterschriftPlatzieren(TText& t, TDC& dc, bool raumtest);
    // The simplified proof.
    void KopfVereinfachtZeichnen(TText& t, TDC& dc);
    void UWerteEinleitungZeichnen(TText& t, TDC& dc);
    void JahresHeizwaermebedarfVereinfachtZeichnen(TText& t, TDC& dc);
    void HinweisVereinfachtZeichnen(TText& t, TDC& dc);
    // Low indoor temperatures.
    void KopfNiedrigZeichnen(TText& t, TDC& dc);
    void TransmissionswaermebedarfZeichnen(TText& t, TDC& dc);
    void TransmissionswaermebedarfVergleichZeichnen(TText& t, TDC& dc);
    void HinweiseNiedrigZeichnen(TText& t, TDC& dc);

    // The area table of the normal procedure.
    void FlaechentabelleZeichnen(TText& t, TDC& dc);
    void FlaechentabelleKopfZeichnen(TText& t, TDC& dc);
    void FlaechentabelleRasterZeichnen(TText& t, TDC& dc, int n, int gruppe);
    void TeilflaecheZeichnen(TText& t, TDC& dc, int n, int gruppe);
    void BauteilzeileZeichnen(TText& t, TDC& dc, TPBauteil& p, int zeile);
    void FensterzeileZeichnen(TText& t, TDC& dc, TPFenster& f, int zeile);
    // The U-value table of the simplified proof.
    void UWertTabelleZeichnen(TText& t, TDC& dc);
    void UWertTabellenkopfZeichnen(TText& t, TDC& dc);
    void FensterTabellenkopfZeichnen(TText& t, TDC& dc);
    void UWertRasterZeichnen(TText& t, TDC& dc, int n, int gruppe);
    void UWertGruppenbezeichnungZeichnen(TText& t, TDC& dc, int n, int gruppe);
    void FenstergruppenbezeichnungZeichnen(TText& t, TDC& dc, int n, int gruppe);
    void UWertBauteilzeileZeichnen(TText& t, TDC& dc, TPBauteil& p, int zeile);
    void UWertFensterzeileZeichnen(TText& t, TDC& dc, TPFenster& f, int zeile);
    void MittlererFensterUWertZeichnen(TText& t, TDC& dc);
    // The area table of low indoor temperatures.
    void FlaechentabelleNiedrigZeichnen(TText& t, TDC& dc);
    void TabellenkopfNiedrigZeichnen(TText& t, TDC& dc);
    void TabellengitterNiedrigZeichnen(TText& t, TDC& dc, int n, int gruppe);
    void GruppenbezeichnungNiedrigZeichnen(TText& t, TDC& dc, int n, int gruppe);
    void BauteilzeileNiedrigZeichnen(TText& t, TDC& dc, TPBauteil& p, int zeile);
    void FensterzeileNiedrigZeichnen(TText& t, TDC& dc, TPFenster& f, int zeile);

    TColor Linienfarbe = TColor::Black;
    // Which sequence the last paint ran: 0 none, 1 normal, 2 simplified, 3 low indoor temperatures.
    int Verfahren = 0;

private:
    DECLARE_RESPONSE_TABLE(TWaermeBedarfsAusweisWindow);
};
