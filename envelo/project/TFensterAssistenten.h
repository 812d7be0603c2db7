#pragma once
// TFensterAssistenten: the program's aids of the window editor, beside the project window, as
// they open the dialogs of other folders: the area entry with take-off formulas, the F_x
// dialog the component editor shares, the maker lines of the type's glazing and frame in the
// libraries' dialogs, the shading, U_w correction and structural-measure wizards of
// guidesteps and, given the program's state, the library choosers of window type, glazing and
// frame and the data sheets of the type and of the placed window in the main client.

#include "fenster/Fensterhilfen.h"

#include <string>

class TProgrammZustand;
#include <vector>

class TFensterAssistenten : public TFehlendeFensterhilfen
{
public:
    // `bibliothek`: the library folder (with '/') that holds the formula collection.
    // `zustand`: the program's libraries for the choosers (none: no chooser).
    TFensterAssistenten(std::string hilfedatei, std::string bibliothek, TProgrammZustand* zustand = nullptr)
        : Hilfedatei(std::move(hilfedatei)), Bibliothek(std::move(bibliothek)), Zustand(zustand)
    {
    }
    bool Vorhanden(THilfe hilfe) const override
    {
        return hilfe == HilfeFlaeche || hilfe == HilfeF_x || hilfe == HilfeVerschattung || hilfe == HilfeKorrektur ||
               hilfe == HilfeMassnahme || hilfe == HilfeVerglasungHersteller || hilfe == HilfeRahmenHersteller ||
               (Zustand && (hilfe == HilfeFensterWahl || hilfe == HilfeVerglasungWahl || hilfe == HilfeRahmenWahl ||
                            hilfe == HilfeDatenblatt));
    }
    bool FlaecheEingeben(TWindow& parent, const TPFenster& fenster, TDimListe& eintraege, long& position, double& l_g,
                         double& l_p) override;
    bool F_xEingeben(TWindow& parent, TF_xDaten& daten) override;
    bool Verschattung(TWindow& parent, TVerschattungDaten& daten) override;
    bool Korrekturen(TWindow& parent, TKorrekturUwDaten& daten) override;
    // The type's three measures and the U_g of its new glazing go to the wizard's window fields
    // and come back only when it is confirmed.
    bool BaulicheMassnahme(TWindow& parent, TRFenster& fenster) override;
    bool VerglasungBearbeiten(TWindow& parent, TVerglasung& verglasung) override;
    bool RahmenBearbeiten(TWindow& parent, TRahmen& rahmen) override;
    // The window type as its library file holds it; the glazing and frame as the library
    // holds them.
    bool FensterWaehlen(TWindow& parent, TRFenster& gewaehlt) override;
    bool VerglasungWaehlen(TWindow& parent, TVerglasung& gewaehlt) override;
    bool RahmenWaehlen(TWindow& parent, TRahmen& gewaehlt) override;
    // The sheet of the placed window (of the type when none is given), as the project
    // window opens it: an open one comes to the front.
    void DatenblattOeffnen(TWindow& editor, TRFenster& typ, TPFenster* fenster) override;

private:
    std::vector<char> HilfeText() const;
    std::string Hilfedatei;
    std::string Bibliothek;
    TProgrammZustand* Zustand;
};
