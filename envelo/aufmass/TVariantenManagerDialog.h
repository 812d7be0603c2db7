#pragma once
// TVariantenManagerDialog: the program's own dialog for the variants of the open project:
// the list of variants with their proof verdict, the chosen variant's comment and key
// figures, copying, renaming and deleting variants, and the two options for the start of
// the program. The variants are managed through the certificate module's manager; no
// command opens this dialog.

#include "controls/TTreeList.h"
#include "owl/Controls.h"
#include "owl/TDialog.h"

#include <string>

class TProgrammZustand;

class TVariantenManagerDialog : public TDialog
{
public:
    static constexpr int MaxVarianten = 30;

    TVariantenManagerDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TVariantenManagerDialog() override;

    void SetupWindow() override;
    void CmOk() override;
    void Destroy(int retVal = 0) override;

    void CmHelp();
    void CmVarianteKopieren();
    void CmVarianteLoeschen();
    void EvVarianteGewaehlt();
    void EvNameBearbeiten();
    // True when the name was taken (or none was being edited).
    bool EvNameBearbeitenBeenden();
    void BearbeitungAbbrechen();
    void EvKontextmenue();
    void CeLoeschen(TCommandEnabler& ce);
    void EvOption();

    void VariantenbaumFuellen();
    void KommentarAnzeigen();
    void KommentarUebernehmen();
    void NachweisAnzeigen();
    TEdit* Namenseditor() const { return Zelle; }

    TTreeList* Baum;
    TButton *Kopieren, *Umbenennen, *Loeschen;
    TEdit* Kommentar;
    TCheckBox *BeiStart, *LetzteVariante;
    int Aktuell = 0; // list position of the current variant

private:
    TProgrammZustand& Zustand;
    TEdit* Zelle = nullptr;
    TGlyphButton *Ok, *Hilfe;
    DECLARE_RESPONSE_TABLE(TVariantenManagerDialog);
};
