/*
 * Moves five manufacturer lines and a description between a record's fixed char arrays and the
 * edits of a dialog. The base class holds references to the arrays, so the record must outlive the
 * dialog. SetupWindow fills the edits, and CmOk writes them back in mode 0 only. The two derived
 * constructors merely choose the record's arrays and the help number.
 */
#include "bibliothek/THerstellerDialog.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "programm/BibliothekIds.h"

#include "core/ByteImage.h"
#include "model/TRahmen.h"
#include "model/TVerglasung.h"
#include "owl/Controls.h"

DEFINE_RESPONSE_TABLE1(THerstellerDialog, TDialog)
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDOK, CmOk),
END_RESPONSE_TABLE;

THerstellerDialog::THerstellerDialog(TWindow* parent, const TResId& resId, char (&zeilen)[5][45],
                                     char (&beschreibung)[500], int modus, unsigned long hilfe)
    : TDialog(parent, resId), SatzZeilen(zeilen), SatzBeschreibung(beschreibung), Modus(modus), Hilfe(hilfe)
{
    // Line i belongs to control IDC_RA_HERSTELLER_ERSTE + i, so the five ids must stay
    // consecutive.
    for (int i = 0; i < 5; ++i) Zeilen[i] = new TEdit(this, IDC_RA_HERSTELLER_ERSTE + i, 45);
    Beschreibung = new TEdit(this, IDC_RA_BESCHREIBUNG, 499);
}

void THerstellerDialog::SetupWindow()
{
    TDialog::SetupWindow();
    Beschreibung->SetText(bibliothek_politik::Feld(SatzBeschreibung).c_str());
    for (int i = 0; i < 5; ++i) Zeilen[i]->SetText(bibliothek_politik::Feld(SatzZeilen[i]).c_str());
    // Every mode other than 0 locks the edits, the same test by which CmOk leaves the record
    // alone.
    if (Modus != 0) {
        Beschreibung->SetReadOnly(true);
        for (TEdit* e : Zeilen) e->SetReadOnly(true);
    }
}

void THerstellerDialog::CmOk()
{
    if (Modus == 0) {
        // The cuts to 498 and 44 characters keep each text shorter than its array of 500 or 45
        // bytes.
        image::SetField(SatzBeschreibung, Beschreibung->GetCaption().substr(0, 498));
        for (int i = 0; i < 5; ++i) image::SetField(SatzZeilen[i], Zeilen[i]->GetCaption().substr(0, 44));
    }
    CloseWindow(IDOK);
}

void THerstellerDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), Hilfe); }

TVerglasungHerstellerDialog::TVerglasungHerstellerDialog(TWindow* parent, const TResId& resId, TVerglasung* v, int modus)
    : THerstellerDialog(parent, resId, v->Herstellerzeilen, v->Beschreibungstext, modus, 1598)
{
}

TRahmenHerstellerDialog::TRahmenHerstellerDialog(TWindow* parent, const TResId& resId, TRahmen* r, int modus)
    : THerstellerDialog(parent, resId, r->Herstellerzeilen, r->Beschreibungstext, modus, 1600)
{
}
