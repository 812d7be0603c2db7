#pragma once
// TVerglasungHerstellerDialog (6010) and TRahmenHerstellerDialog (6014): the manufacturer
// lines and the description of the glazing or frame held inside a window type, shown
// (mode 1) or edited (mode 0). OK in edit mode puts the texts into the record; no file is
// written: the caller owns the record and saves it with its own data.

#include "owl/TDialog.h"

#include <array>

class TEdit;
class TRahmen;
class TVerglasung;

class THerstellerDialog : public TDialog {
public:
    THerstellerDialog(TWindow* parent, const TResId& resId, char (&zeilen)[5][45], char (&beschreibung)[500], int modus,
                      unsigned long hilfe);
    void SetupWindow() override;
    void CmOk() override;
    void CmHelp();

    std::array<TEdit*, 5> Zeilen;
    TEdit* Beschreibung;

private:
    char (&SatzZeilen)[5][45];
    char (&SatzBeschreibung)[500];
    int Modus;
    unsigned long Hilfe;
    DECLARE_RESPONSE_TABLE(THerstellerDialog);
};

class TVerglasungHerstellerDialog : public THerstellerDialog {
public:
    TVerglasungHerstellerDialog(TWindow* parent, const TResId& resId, TVerglasung* v, int modus);
};

class TRahmenHerstellerDialog : public THerstellerDialog {
public:
    TRahmenHerstellerDialog(TWindow* parent, const TResId& resId, TRahmen* r, int modus);
};
