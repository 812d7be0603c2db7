#pragma once
// TLayoutDialog: the proof selection (dialog 444 "Nachweise - Dialog"). The user chooses the
// sheets to open - the heat protection proof under the regulation, the moisture proof for
// the selected or for every critical component, the component catalogue - and the objects,
// either the placed components and windows of the variant (tree 117) or the constructions
// (tree 118), several rows at once. OK copies the eleven check states into the caller's
// TLayoutDialogStruct; the chosen rows stay in Auswahl, ascending, for the caller to read.

#include "owl/TDialog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TCheckBox;
class TButton;
class TGlyphButton;
class TProjekt;
class TRadioButton;
class TRBauteil;
class TRFenster;
class TTreeList;
class TTreeListInterface;

#pragma pack(push, 1)
// The check states (0 or 1) in the order the dialog makes its boxes and radio buttons.
struct TLayoutDialogStruct
{
    uint16_t EnEVNachweis = 0;        // 114
    uint16_t Feuchtenachweis = 0;     // 107
    uint16_t Bauteilkatalog = 0;      // 103
    uint16_t AVeVerfahren = 0;        // 113
    uint16_t Vereinfacht = 0;         // 101
    uint16_t Bauteilverfahren = 0;    // 115
    uint16_t Eingeschraenkt = 0;      // 102
    uint16_t FeuchteAusgewaehlt = 0;  // 120
    uint16_t FeuchteBedenklich = 0;   // 122
    uint16_t Projektbauteile = 0;     // 111
    uint16_t Bauteilaufbauten = 0;    // 112
};
#pragma pack(pop)
static_assert(sizeof(TLayoutDialogStruct) == 22);

// The selection mode of the proofs: 1 placed components and windows, 0 constructions
// (programm/Datenblaetter.h keeps it for the sheets).

class TLayoutDialog : public TDialog
{
public:
    static constexpr int MaxZeilen = 2000;

    TLayoutDialog(TWindow* parent, const TResId& resId, TLayoutDialogStruct* daten, TProjekt* variante);
    ~TLayoutDialog() override;

    void SetupWindow() override;
    bool HandleQtEvent(QObject* target, QEvent* event) override;

    void BaeumeFuellen();
    void VerfahrenAnzeigen();
    void EvAuswahlGeaendert();
    void EvKontextmenue();
    // delta > 0: the row before the current one of the tree with the focus becomes current.
    void EvMouseWheel(int delta);
    void CmEnEVNachweis();
    void CmFeuchtenachweis();
    void CmAusgewaehlteBauteile();
    void CmBedenklicheBauteile();
    void CmBauteilaufbauten();
    void CmProjektbauteile();
    void CmAlleAuswaehlen();
    void CmKeinBauteil();
    void CmBauteilInfo();
    void CeBauteilInfo(TCommandEnabler& ce);
    void CmHilfe();

    // The rows of the current tree that are selected, ascending; -1 past AnzahlAusgewaehlt.
    std::array<int, MaxZeilen> Auswahl{};
    int AnzahlAusgewaehlt = 0;
    int AnzahlEintraege = 0;

    // The two trees: placed components and windows, constructions.
    TTreeListInterface* Projektbaum() const;
    TTreeListInterface* Aufbaubaum() const;

    // The information sheets of a construction (a component or a window type), modal; the
    // id that ended it. The libraries install them; without them Info shows nothing.
    static std::function<int(TWindow* parent, TRBauteil* typ)> BauteilInfoZeigen;
    static std::function<int(TWindow* parent, TRFenster* typ)> FensterInfoZeigen;

private:
    void Ignorieren() {}
    TTreeListInterface* AktuellerBaum() const;
    void AuswahlLesen();
    void AlleAbwaehlen();
    // The construction a row of the current mode shows: a component type or a window type.
    void ZeileLesen(int zeile, TRBauteil*& typ, TRFenster*& fenster) const;

    TProjekt* Variante;
    TCheckBox* EnEV;
    TCheckBox* Feuchte;
    TCheckBox* Katalog;
    TRadioButton* AVe;
    TRadioButton* Vereinfacht;
    TRadioButton* Bauteilverfahren;
    TRadioButton* Eingeschraenkt;
    TRadioButton* Ausgewaehlte;
    TRadioButton* Bedenkliche;
    TButton* Info;
    TTreeList* Baum117;
    TTreeList* Baum118;
    TRadioButton* Projektbauteile;
    TRadioButton* Bauteilaufbauten;
    TGlyphButton* Ok;
    TGlyphButton* Abbruch;
    TGlyphButton* Hilfe;
    DECLARE_RESPONSE_TABLE(TLayoutDialog);
};
