#pragma once
// The page "Zahlenformat": the decimal and thousands separators of the sheets' numbers and
// the power of ten from which a number is written in its second form (INI section
// "Zahlendarstellung"), with a sample number.

#include "blaetter/TEinstellungenProperty.h"

#include "einstellungen/TZahlenDarstellungGroessen.h"

#include <cstdint>
#include <string>

class TEdit;
class TSpinEdit;

class TZahlenFormatDialog : public TEinstellungenProperty {
public:
    TZahlenFormatDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand);
    ~TZahlenFormatDialog() override;

    void WerteAnzeigen() override;
    void StandardLesen() override;
    int SaveData() override;

    // "123" thousands "456" decimal "78".
    static std::string Muster(char tausender, char dezimal);
    // The decimal exponent of a limit (the integer part of its logarithm; 0 for a limit below 1)
    // and the limit of an exponent.
    static int Exponent(int32_t grenze);
    static int32_t Grenze(int exponent);

    TZahlenDarstellungGroessen Werte; // the settings object
    // The working separators ('\0': none).
    char Tausender = '.';
    char Dezimal = ',';

    TEdit *Dezimaltrennzeichen, *Tausendertrennzeichen, *Beispiel;
    TSpinEdit* Exponentfeld;

private:
    void ArbeitUebernehmen();
    void CmDezimal();
    void CmTausender();
    void CmExponent();
    void MusterZeigen();
    DECLARE_RESPONSE_TABLE(TZahlenFormatDialog);
};
