#pragma once
// The page "Seite einrichten": the four page margins in centimetres and which parts a sheet
// prints (INI section "Seitenlayout").

#include "blaetter/TEinstellungenProperty.h"

#include "einstellungen/TBtSeitenGroessen.h"

class TCheckBox;
class TDoubleSpinEdit;

class TSeiteEinrichtenDialog : public TEinstellungenProperty {
public:
    TSeiteEinrichtenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand);
    ~TSeiteEinrichtenDialog() override;

    void WerteAnzeigen() override;
    void StandardLesen() override;
    int SaveData() override;

    // The margins as stored [page units] from the shown centimetres: rounded to the nearest
    // unit, so that a margin comes back unchanged however often the page is confirmed.
    static int32_t Einheiten(double zentimeter, double zentimeterProEinheit);

    TBtSeitenGroessen Werte;  // the settings object
    TBtSeitenGroessen Arbeit; // the working values; margins live in the spin edits
    TDoubleSpinEdit *Oben, *Unten, *Links, *Rechts;
    TCheckBox *Umrandung, *Kopfzeile, *Fusszeile, *Schichtgrafik, *Temperaturgrafik, *FeuchteDaten, *Glasergrafik,
        *Glaserformeln, *Eingabefelder;

private:
    void ArbeitUebernehmen();
    void CmSchichtgrafik();
    void CmGlasergrafik();
    void CmFeuchteDaten();
    void CmEinfach();
    void CmRand();
    DECLARE_RESPONSE_TABLE(TSeiteEinrichtenDialog);
};
