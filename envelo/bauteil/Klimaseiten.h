#pragma once
// The climate settings of a component on the three pages of the climate dialog: the
// moisture proof, the climate of the condensation and evaporation periods, and the
// temperature set of the temperature profile. The pages' records are filled from the
// component with every number rounded to a whole one ("%1.0lf", humidities in percent) and
// taken back with strtod. The dialog itself belongs to the moisture-proof windows; the
// editor opens it through an opener the program installs (none: the command does nothing).

#include <cstdint>

class TRBauteil;
class TWindow;

#pragma pack(push, 1)
struct TKlimaseiten
{
    struct TNachweis
    {
        uint16_t Fuehren;   // radio 117: the diffusion proof is carried out
        uint16_t Erfuellt;  // radio 119: met by the standard's rule
        uint16_t Nicht;     // radio 120: no proof
        char Kommentar[50]; // edit 118
        uint16_t Grenze05;  // radio 123: warn from 0.5 kg/m2
        uint16_t Grenze10;  // radio 122: warn from 1.0 kg/m2
    } Nachweis;
    struct TKlimadaten
    {
        char TauInnen[32], TauAussen[32], TauPhiInnen[32], TauPhiAussen[32], TauDauer[32];
        char VerdInnen[32], VerdAussen[32], VerdPhiInnen[32], VerdPhiAussen[32], VerdDauer[32];
        uint16_t Weber;          // radio 102
        uint16_t Schild;         // radio 103
        uint16_t Eingeben;       // radio 118: the outer-surface temperature is entered
        uint16_t Berechnen;      // radio 117
        char Oberflaeche[32];    // edit 123
        uint16_t TauwasserInVerdunstung; // check box 112
        char Name[50];           // edit 130
    } Klima;
    struct TTemperaturen
    {
        char InnenWinter[32], AussenWinter[32], InnenSommer[32], AussenSommer[32], Hell[32], Dunkel[32];
    } Temperatur;
};
#pragma pack(pop)

void KlimaseitenFuellen(const TRBauteil& bauteil, TKlimaseiten& seiten);
void KlimaseitenUebernehmen(const TKlimaseiten& seiten, TRBauteil& bauteil);

class TKlimaOeffner
{
public:
    virtual ~TKlimaOeffner() = default;
    // The climate dialog on the pages' records, modally: 1 after OK. `art` and `unterart` are
    // the component's kind and the sub-kind of a ceiling or a ground-contact component.
    virtual int Ausfuehren(TWindow* parent, TKlimaseiten& seiten, int art, int unterart) = 0;
};

// Installs the opener (nullptr: none); returns the one before. Not owned.
TKlimaOeffner* SetKlimaOeffner(TKlimaOeffner* oeffner);
TKlimaOeffner* KlimaOeffner();
// Installs the climate sheet of the moisture-proof windows as the opener.
void KlimasheetEinrichten();
