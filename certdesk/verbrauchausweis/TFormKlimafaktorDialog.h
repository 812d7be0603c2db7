#pragma once
// TFormKlimafaktorDialog: what the two climate-factor dialogs of a billing period share (by
// weather station, TFormWitterungDialog; by postcode, TFormWitterungPLZDialog): the postcode,
// the period from its start to the day before its anniversary, the factor as text with the
// button that looks it up and the notice shown when the data lack it, and the buttons
// "Klimafaktor übernehmen" (mrOk), "Abbrechen" (mrCancel) and "Hilfe". The caller makes a
// dialog for one period, sets Datenverzeichnis (the data folder, Windows-1252, ending with a
// separator), the postcode, the start (then cxDateEdit1PropertiesChange) and the factor, shows
// it modally and takes the factor's text (Uebernommen) only on mrOk; the dialog closes with mrOk
// only on a factor the certificate can use (KlimafaktorLesen), and says so otherwise.

#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"

#include "owl/TForm.h"

#include <string>
#include <vector>

class TButton;
class TDatePicker;
class TEdit;
class TMaskEdit;
class TStatic;

class TFormKlimafaktorDialog : public TForm
{
public:
    ~TFormKlimafaktorDialog() override;

    std::string Datenverzeichnis;
    // The text of EditKlimafaktor as the dialog closed with mrOk (the edit goes with the window).
    std::string Uebernommen;

    // The end shown for the start: the day before the same day a year later.
    void cxDateEdit1PropertiesChange();
    // Looks the factor of the period up into EditKlimafaktor; the notice shows when none is found.
    virtual void BitBtnKlimafaktorClick() = 0;
    void BitBtnHelpClick();
    // The start of the period as the date edit holds it.
    TDatum Beginn() const;

    void SetupWindow() override;

    TMaskEdit* cxMaskEditPLZ;
    TDatePicker *cxDateEdit1, *cxDateEdit2;
    TEdit* EditKlimafaktor;
    TStatic* LabelKlimafaktor;
    TButton *BitBtnKlimafaktor, *BitBtnFertig, *BitBtnCancel, *BitBtnHelp;

protected:
    // The dialog `id` of the module's templates, whose names carry `suffix`; the headings are
    // shown bold.
    TFormKlimafaktorDialog(TWindow* parent, int id, const std::string& suffix, std::vector<std::string> ueberschriften);
    // A control of the template by its name without the suffix.
    template <class T> T* Mach(const char* name);
    // The factor text into the edit, the notice shown when it is empty.
    void KlimafaktorZeigen(const std::string& text);

private:
    std::string Suffix;
    std::vector<std::string> Ueberschriften;
};
