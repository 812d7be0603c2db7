#pragma once
// TVolumenFunktionenDialog: the formula collection, from which the formula dialog takes a
// ready formula. One list shows the program's built-in formulas in three groups (plane
// areas, curved surfaces, volumes) and the user's own formulas of "formel.dat" in the
// library folder as a fourth. Own formulas are added, renamed, edited and deleted here; the
// file is written only by OK or "Formel verwenden", so Abbruch drops every change. The
// collection's file stays locked against other writers while the dialog lives.

#include "controls/TTreeList.h"
#include "model/TFormelSammlung.h"
#include "owl/Controls.h"
#include "owl/TDialog.h"

#include <array>
#include <memory>
#include <string>

class TVolumenFunktionenDialog : public TDialog
{
public:
    // Rows of the four groups; own formulas follow the last.
    static constexpr int GruppenZeilen[4] = {0, 13, 19, 32};
    static constexpr int ErsteEigene = 33;

    // `art` is the caller's kind (area or volume); `bibliothek` the library folder with '/'.
    TVolumenFunktionenDialog(TWindow* parent, const TResId& resId, int art, const std::string& bibliothek);
    ~TVolumenFunktionenDialog() override;

    void SetupWindow() override;
    void CmOk() override;
    void Destroy(int retVal = 0) override;

    // The string id of a built-in cell (column 0 name, 1 formula, 2 variables): -1 for a
    // group row, -2 for an own formula's row, 0 for a negative column.
    static int FormelTextId(int zeile, int spalte);

    // What the caller reads after IDOK.
    TFormel Auswahl;
    int Gewaehlt = 0;

    // --- the handlers ---
    void CmHelp();
    void CmNeu();
    void CmLoeschen();
    void CmFormelVerwenden();
    void CmAlleZuklappen();
    void CmAlleAufklappen();
    void ZeileAufklappen();
    void AuswahlGeaendert();
    void ZelleBearbeiten();
    // The in-place editor over a cell (ZelleBearbeiten: the current one).
    void ZelleOeffnen(int zeile, int spalte);
    void BearbeitungAbbrechen();
    void BearbeitungBeenden();
    void EvKontextmenue();
    void CeNurEigene(TCommandEnabler& ce);
    void CeKeineGruppe(TCommandEnabler& ce);

    void FormelbaumFuellen();
    void SchalterAktualisieren();
    static bool IstGruppe(int zeile);
    TFormelSammlung& Sammlung() { return *Formeln; }
    TEdit* Zelleneditor() const { return Zelle; }

    TTreeList* Liste;
    TButton *Neu, *Loeschen, *Verwenden;
    TGlyphButton *Zuklappen, *Aufklappen, *Ok, *Abbruch, *Hilfe;
    std::array<bool, 4> GruppeOffen{};
    int Art;

private:
    // The formula of the selected row's own formula (by position), or none.
    TFormel* EigeneFormel(int zeile) const;
    void ZeileWaehlen(int zeile);
    std::unique_ptr<TFormelSammlung> Formeln;
    TEdit* Zelle = nullptr;
    int ZellZeile = -1, ZellSpalte = -1;
    DECLARE_RESPONSE_TABLE(TVolumenFunktionenDialog);
};
