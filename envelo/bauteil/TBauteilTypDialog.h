#pragma once
// TBauteilTypDialog (1210, "Bauteil-Einstellungen"): the settings of a component type around
// its layers, on the caller's copy: its kind with the sub-kinds of ceilings and of
// ground-contact components, R_si and R_se with their proposals by kind, the climate
// temperatures that follow from the kind, the switches of the minimum heat protection with
// the resulting minimum R, the exception for existing buildings, the measure flags of the
// component-change wizard and the description lines. Every click writes the controls into
// the copy and recomputes its requirements; the caller takes the copy over after OK.

#include "programm/BauteilIds.h"
#include "programm/ProjektDialoge.h"

#include <array>

class TCheckBox;
class TEdit;
class TProjekt;
class TRadioButton;
class TRBauteil;
class TStatic;


class TBauteilTypDialog : public TProjektKleinDialog
{
public:
    // `variante` is the variant of a project component (nullptr for a library record).
    TBauteilTypDialog(TWindow* parent, const TResId& resId, TRBauteil* bauteil, TProjekt* variante,
                      const char* hilfedatei = "");
    void SetupWindow() override;
    void CmOk() override;
    void CmBaulicheMassnahme();
    void CmHinterlueftet();
    void EvBauteilTyp();
    void EvDeckenart();
    void EvErdreichart();
    void MindestwaermeschutzAktualisieren();
    void WerteUebernehmen();
    void MassnahmeFreigeben();
    void HinterlueftetFreigeben();

    // The proposals of a kind (0 to 9) or sub-kind: R_si, R_se (-1: 0.080 when rear-ventilated,
    // else 0.040) and the heat-flow direction.
    struct TVorschlag
    {
        double Rsi, Rse;
        int Richtung;
    };
    static TVorschlag Vorschlag(int art);
    static TVorschlag DeckenVorschlag(int deckenart);
    static TVorschlag ErdVorschlag(int erdart);
    // The group code the component-change wizard is started with.
    int Gruppencode() const;

    TRBauteil* Bauteil;
    TProjekt* Variante;
    std::string Hilfedatei;
    std::array<TRadioButton*, 10> Arten;
    std::array<TRadioButton*, 5> Decken;
    std::array<TRadioButton*, 4> Erdreich;
    TCheckBox *Hinterlueftet, *Dunkel, *Umkehrdach, *Raeume10, *Randdaemmung, *Nachbar, *Pruefen, *Rahmen,
        *Rollladen, *Leicht, *Ausnahme;
    TEdit *Rsi, *Rse, *Beschreibung;
    TStatic* RMin;
    TButton* Massnahme;

private:
    int Gewaehlt(const TRadioButton* const* knoepfe, int n) const;
    void VorschlagSchreiben(const TVorschlag& v);
    DECLARE_RESPONSE_TABLE(TBauteilTypDialog);
};
