#pragma once
// TFormDatenaufnahme: the simplifications of the geometric survey of an existing residential
// building, chosen for the current variant (dialog FormDatenaufnahme of resources/certdesk).
// The form works on the caller's record: the copy-in fills the controls under the loading
// guard, the copy-back (FormularAuslesen) writes them back when the form is confirmed; the
// living area is written into the record at once whenever it is recomputed. It shows the
// flat-rate areas that follow from the living area; the user transfers them by hand.

#include "entry/TDatenaufnahmeDaten.h"

#include "owl/TForm.h"

#include <vector>

class TButton;
class TCheckBox;
class TEdit;
class TLinkLabel;
class TRadioGroup;
class TTabSheet;

class TFormDatenaufnahme : public TForm
{
public:
    explicit TFormDatenaufnahme(TWindow* parent);
    ~TFormDatenaufnahme() override;

    TDatenaufnahmeDaten* Daten = nullptr;

    // The record into the controls; call with the form made and under TLoading.
    void Einlesen();
    // The controls into the record.
    void FormularAuslesen();
    // Whether the two counts that can be typed into are whole numbers; otherwise message 116
    // and the focus on the field.
    bool AnzahlenPruefen();
    void PauschaleFlaechenBerechnen();

    void EditOnChange(TEdit& edit);
    void EditOnExit(TEdit& edit);
    void RGWohnflaecheClick();
    void Label109Click();
    void BitBtnHelpClick();
    // The check box of a page: its texts (and edits) enabled while it is checked.
    void BoxClick(TCheckBox& box);

    void SetupWindow() override;

    TButton* BitBtnFertig;
    TButton* BitBtnHelp;
    TCheckBox *CBFenster20Prozent, *CBRollladenkasten10Prozent, *CBVorspruengeUebermessen, *CBDachgaubenUebermessen,
        *CBKellerabgaengeUebermessen, *CBHeizkoerpernische50Prozent;
    TEdit *EAnzahlGauben, *EGaubenLaenge, *EAnzahlKellerabgaenge, *EA_Wohnfl, *EA_Fensterfl, *EA_Rollladenkastenfl,
        *EA_Heizkoerpernischenfl;
    TRadioGroup* RGWohnflaeche;
    TLinkLabel* Label109;

private:
    // The edits a check box switches with its texts.
    std::vector<TEdit*> EditsVon(const TCheckBox& box) const;
    bool Pruefend = false; // a range message is up: leaving another field checks nothing
};

// Shows the form on the record; true when the user confirmed, the record then rewritten.
bool StartDatenaufnahme(TDatenaufnahmeDaten* daten, const char* hilfeDatei, HWND owner);
