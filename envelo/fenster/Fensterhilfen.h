#pragma once
// TFensterhilfen: what the window editor opens beyond itself, reached through one narrow
// interface: the area entry with take-off formulas, the own F_x, the shading, corrections and
// structural-measure wizards, the window data sheet and the library choosers with the record
// dialogs of glazing and frame. TFehlendeFensterhilfen stands in while the program has none
// of them: the buttons and menu entries of an aid that is missing stay disabled.

#include "core/Container.h"
#include "guidesteps/Assistentendaten.h"

#include <cstdint>
#include <memory>

class TPFenster;
class TProgrammZustand;
class TRFenster;
class TRahmen;
class TVerglasung;
class TWindow;
class TDimVolumen;
using TDimListe = TISListImp<TDimVolumen>;

// The own temperature correction factor of a placed window, as the F_x dialog edits it.
struct TF_xDaten
{
    uint16_t Eigen = 0; // 1: "Eigene Eingabe des Korrekturfaktors F_x"
    char Wert[32] = {}; // F_x as text
    char Kommentar[99] = {};
};

// The shading stretch of a placed window (TVerschattungDaten) and the U_w corrections of a
// window type (TKorrekturUwDaten) travel in the wizards' own records.

class TFensterhilfen
{
public:
    virtual ~TFensterhilfen() = default;
    enum THilfe {
        HilfeFlaeche,
        HilfeF_x,
        HilfeVerschattung,
        HilfeKorrektur,
        HilfeMassnahme,
        HilfeDatenblatt,
        HilfeFensterWahl,
        HilfeVerglasungWahl,
        HilfeRahmenWahl,
        HilfeVerglasungHersteller,
        HilfeRahmenHersteller
    };
    virtual bool Vorhanden(THilfe hilfe) const = 0;
    // Each returns true when the user confirmed; the record then holds the new values.
    // The area entry edits the dimension entries of the placed window (a copy the editor
    // owns) and its edge lengths l_g, l_p [m].
    // The position number comes back with them.
    virtual bool FlaecheEingeben(TWindow& parent, const TPFenster& fenster, TDimListe& eintraege, long& position,
                                 double& l_g, double& l_p) = 0;
    virtual bool F_xEingeben(TWindow& parent, TF_xDaten& daten) = 0;
    virtual bool Verschattung(TWindow& parent, TVerschattungDaten& daten) = 0;
    virtual bool Korrekturen(TWindow& parent, TKorrekturUwDaten& daten) = 0;
    virtual bool BaulicheMassnahme(TWindow& parent, TRFenster& fenster) = 0;
    virtual void DatenblattOeffnen(TWindow& editor, TRFenster& typ, TPFenster* fenster) = 0;
    virtual bool FensterWaehlen(TWindow& parent, TRFenster& gewaehlt) = 0;
    virtual bool VerglasungWaehlen(TWindow& parent, TVerglasung& gewaehlt) = 0;
    virtual bool RahmenWaehlen(TWindow& parent, TRahmen& gewaehlt) = 0;
    virtual bool VerglasungBearbeiten(TWindow& parent, TVerglasung& verglasung) = 0;
    virtual bool RahmenBearbeiten(TWindow& parent, TRahmen& rahmen) = 0;
};

class TFehlendeFensterhilfen : public TFensterhilfen
{
public:
    bool Vorhanden(THilfe) const override { return false; }
    bool FlaecheEingeben(TWindow&, const TPFenster&, TDimListe&, long&, double&, double&) override { return false; }
    bool F_xEingeben(TWindow&, TF_xDaten&) override { return false; }
    bool Verschattung(TWindow&, TVerschattungDaten&) override { return false; }
    bool Korrekturen(TWindow&, TKorrekturUwDaten&) override { return false; }
    bool BaulicheMassnahme(TWindow&, TRFenster&) override { return false; }
    void DatenblattOeffnen(TWindow&, TRFenster&, TPFenster*) override {}
    bool FensterWaehlen(TWindow&, TRFenster&) override { return false; }
    bool VerglasungWaehlen(TWindow&, TVerglasung&) override { return false; }
    bool RahmenWaehlen(TWindow&, TRahmen&) override { return false; }
    bool VerglasungBearbeiten(TWindow&, TVerglasung&) override { return false; }
    bool RahmenBearbeiten(TWindow&, TRahmen&) override { return false; }
};

// The program's own aids (TFensterAssistenten, beside the project window, which sees the
// dialogs and wizards they open), for an editor opened without any.
std::unique_ptr<TFensterhilfen> ProgrammFensterhilfen(TProgrammZustand& zustand);
