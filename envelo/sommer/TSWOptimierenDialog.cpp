/*
 * Shows a room's present mean g and F_C beside three computed limits and writes a chosen limit
 * into the room's windows. SetupWindow computes the figures once, fills the read-only fields and
 * disables the button of a kind whose limit is negative. The three button commands meet in
 * FensterOptimieren, which computes the limit again, asks, and lets the room change its windows.
 * The room, the window list and the variant are references held for the dialog's life, so they
 * must outlive it.
 */
#include "sommer/TSWOptimierenDialog.h"

#include "sommer/SommerIds.h"

#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"

#include "programm/Texte.h"

#include "model/TProjekt.h"

#include "owl/Controls.h"
#include "toolbelt/Numerik.h"
#include "toolbelt/QVRSprintf.h"
#include "win/MessageBox.h"

#include <cstring>
#include <string>

DEFINE_RESPONSE_TABLE1(TSWOptimierenDialog, TDialog)
    EV_COMMAND(IDC_OPT_ART0, CmArt0),
    EV_COMMAND(IDC_OPT_ART1, CmArt1),
    EV_COMMAND(IDC_OPT_ART2, CmArt2),
    EV_COMMAND(IDHELP, CmHelp),
END_RESPONSE_TABLE;

TSWOptimierenDialog::TSWOptimierenDialog(TWindow* parent, const TResId& resId, TProjekt& variante, TSWRaum& raum,
                                         TSWFensterListe& fenster)
    : TDialog(parent, resId), Variante(variante), Raum(raum), Fenster(fenster)
{
    // The loop needs the ids from IDC_OPT_G to IDC_OPT_F_C_ART2 to be consecutive; SetupWindow
    // walks the same range.
    for (UINT id = IDC_OPT_G; id <= IDC_OPT_F_C_ART2; ++id) new TEdit(this, id, 10);
    for (int id : {IDC_OPT_ART0, IDC_OPT_ART1, IDC_OPT_ART2}) new TGlyphButton(this, id);
    new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
}

void TSWOptimierenDialog::SetupWindow()
{
    TDialog::SetupWindow();
    for (UINT id = IDC_OPT_G; id <= IDC_OPT_F_C_ART2; ++id)
        if (auto* e = dynamic_cast<TEdit*>(ChildWithId(id))) e->SetReadOnly(true);
    for (int id : {IDC_OPT_ART0, IDC_OPT_ART1, IDC_OPT_ART2})
        if (auto* k = dynamic_cast<TGlyphButton*>(ChildWithId(id))) k->SetGlyph(IDB_ERFUELLT);
    if (auto* k = dynamic_cast<TGlyphButton*>(ChildWithId(IDCANCEL))) k->SetGlyph(IDB_NICHT_ERFUELLT);
    if (auto* k = dynamic_cast<TGlyphButton*>(ChildWithId(IDHELP))) k->SetGlyph(IDB_UNBEKANNT);
    // The name is a fixed field, so strnlen stops at its size even when no terminator is in it.
    const std::string titel =
        std::string("Optimierung der Fenster von ") + std::string(Raum.Name, strnlen(Raum.Name, sizeof Raum.Name));
    SetCaption(titel.c_str());
    const double g = Raum.SWMittleres_g_Berechnen(Fenster);
    const double fc = Raum.SWMittleres_F_C_Berechnen(Fenster);
    const double optimum[3] = {Raum.SWOptimumBerechnen(Fenster, 0), Raum.SWOptimumBerechnen(Fenster, 1),
                               Raum.SWOptimumBerechnen(Fenster, 2)};
    const auto zeigen = [this](int id, double wert) { SetDlgItemText(id, QVR_format("%4.3lf", wert).c_str()); };
    // Kind 2 keeps the mean g and kind 1 the mean F_C, so these means appear a second time beside
    // the limit computed from them.
    zeigen(IDC_OPT_G, g);
    zeigen(IDC_OPT_G_ART2, g);
    zeigen(IDC_OPT_F_C, fc);
    zeigen(IDC_OPT_F_C_ART1, fc);
    zeigen(IDC_OPT_G_ART0, optimum[0]);
    zeigen(IDC_OPT_F_C_ART0, 1.0);
    zeigen(IDC_OPT_G_ART1, optimum[1]);
    zeigen(IDC_OPT_F_C_ART2, optimum[2]);
    const int knoepfe[3] = {IDC_OPT_ART0, IDC_OPT_ART1, IDC_OPT_ART2};
    // A limit of exactly 0 still counts as computable; a negative one disables the button.
    for (int art = 0; art < 3; ++art)
        if (TWindow* k = ChildWithId(knoepfe[art])) k->EnableWindow(optimum[art] >= 0);
}

void TSWOptimierenDialog::FensterOptimieren(int art)
{
    // The range test comes first because art later indexes frage. The limit is tested here too,
    // since a command message can arrive although its button is disabled.
    if (art < 0 || art > 2 || Raum.SWOptimumBerechnen(Fenster, art) < 0) return;
    const UINT frage[3] = {IDS_OPTIMIERUNG_FRAGE_ART0, IDS_OPTIMIERUNG_FRAGE_ART1, IDS_OPTIMIERUNG_FRAGE_ART2};
    if (Meldung(GetHandle(), frage[art], IDS_OPTIMIERUNG, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    if (!Raum.SWOptimierenAusfuehren(Variante.SommerKlimaregion, Fenster, art)) return;
    // A limit held at its bound (a g or F_C of at most 1) may leave the room above its limit.
    if (!Raum.Erfuellt) {
        // One number of decimals, n, serves both figures, so they can be compared digit by digit.
        const int n = EntscheidendeStellen(Raum.S, Raum.S_zul, 3);
        const std::string werte = QVR_format("S = %.*lf > S_zul = %.*lf", n, Raum.S, n, Raum.S_zul);
        MessageBox(GetHandle(), TextMit(IDS_OPTIMIERUNG_NICHT_ERFUELLT, werte).c_str(), Text(IDS_OPTIMIERUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
    // Also reached after the message above: the windows have been changed by then, and the caller
    // has to learn of it through IDOK.
    CloseWindow(IDOK);
}

void TSWOptimierenDialog::CmHelp() { ProjektHilfe(GetHandle(), HILFE_SW_OPTIMIEREN); }
