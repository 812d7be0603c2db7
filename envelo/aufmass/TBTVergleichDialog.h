#pragma once
// TBTVergleichDialog: two component sections to compare, each from any variant of the open
// project, and the diagram to compare them in (temperature profile or Glaser diagram). OK
// checks that both sections can show that diagram; the caller reads the chosen types and
// sections and opens the comparison sheet. The dialog changes nothing in the project.

#include "controls/TTreeList.h"
#include "owl/Controls.h"
#include "owl/TDialog.h"

#include <array>
#include <functional>

class TEinfachBauteil;
class TGesamtProjekt;
class TProjekt;
class TRBauteil;

class TBTVergleichDialog : public TDialog
{
public:
    TBTVergleichDialog(TWindow* parent, const TResId& resId, TGesamtProjekt* projekt);
    ~TBTVergleichDialog() override;

    void SetupWindow() override;
    void CmOk() override;

    // The results, per side (0 left, 1 right); null while nothing is chosen.
    std::array<TRBauteil*, 2> Bauteil{};
    std::array<TEinfachBauteil*, 2> Bereich{};
    int16_t Diagrammart = 0; // 0 temperature profile, 1 Glaser diagram

    void BaumFuellen(int seite);
    void AuswahlLesen(int seite);
    void AlleZuklappen(int seite);
    void AlleAufklappen(int seite);
    void BauteilInfo(int seite);
    void VarianteWaehlen(int seite);
    void ZeileAufklappen(int seite);
    void DiagrammartWaehlen();
    void CmHelp();

    // The component library's information sheet of a type, run modally; installed at start
    // with the libraries. Unset, the two "Bauteil-Info" buttons stay disabled.
    static std::function<void(TWindow* parent, TRBauteil* typ)> InfoZeigen;

    std::array<TTreeList*, 2> Baum{};
    std::array<TComboBox*, 2> Varianten{};
    std::array<TButton*, 2> Info{};
    std::array<TProjekt*, 2> Variante{};
    TRadioButton *Temperatur, *Glaser;

private:
    void VarianteLinksWaehlen() { VarianteWaehlen(0); }
    void VarianteRechtsWaehlen() { VarianteWaehlen(1); }
    void ZeileAufklappenLinks() { ZeileAufklappen(0); }
    void ZeileAufklappenRechts() { ZeileAufklappen(1); }
    void AuswahlLinks() { AuswahlLesen(0); }
    void AuswahlRechts() { AuswahlLesen(1); }
    void ZuLinks() { AlleZuklappen(0); }
    void ZuRechts() { AlleZuklappen(1); }
    void AufLinks() { AlleAufklappen(0); }
    void AufRechts() { AlleAufklappen(1); }
    void InfoLinks() { BauteilInfo(0); }
    void InfoRechts() { BauteilInfo(1); }
    TGesamtProjekt* Projekt;
    std::array<TGlyphButton*, 4> Klappen{};
    TGlyphButton *Ok, *Abbruch, *Hilfe;
    DECLARE_RESPONSE_TABLE(TBTVergleichDialog);
};
