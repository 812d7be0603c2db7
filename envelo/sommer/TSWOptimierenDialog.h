#pragma once
// The optimisation of a room's windows in the 2003 edition (dialog 1015): the present
// area-weighted means of g and F_C beside the three limiting values, and a button for each
// that writes its values into every window of the room. A kind whose limit cannot be
// computed (a negative value) is shown as it is and its button stays disabled, so that no
// negative g or F_C ever reaches a window. Ends with IDOK once an optimisation was applied.

#include "model/TSWRaum.h"

#include "owl/TDialog.h"

class TProjekt;

class TSWOptimierenDialog : public TDialog
{
public:
    TSWOptimierenDialog(TWindow* parent, const TResId& resId, TProjekt& variante, TSWRaum& raum,
                        TSWFensterListe& fenster);
    void SetupWindow() override;
    // Kind 0: g of every window with F_C 1 (no sun protection); 1: g with the mean F_C;
    // 2: F_C with the mean g. Asks first; a cancelled question keeps the dialog open.
    void FensterOptimieren(int art);
    void CmArt0() { FensterOptimieren(0); }
    void CmArt1() { FensterOptimieren(1); }
    void CmArt2() { FensterOptimieren(2); }
    void CmHelp();

private:
    TProjekt& Variante;
    TSWRaum& Raum;
    TSWFensterListe& Fenster;
    DECLARE_RESPONSE_TABLE(TSWOptimierenDialog);
};
