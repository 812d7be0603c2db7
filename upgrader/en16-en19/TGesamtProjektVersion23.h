#pragma once
// TGesamtProjektVersion23, TGesamtProjektVersion24, TGesamtProjektVersion25: the whole
// projects of project files of EN_16.00, EN_17.00 and EN_18.00 with their variants
// (TProjektVersion23, 24 and 25). The images name the fields that reading and the steps
// between these versions treat apart; the runs between them travel unchanged.

#include "core/ImageLayout.h"
#include "model/TBeschreibung.h"
#include "model/TEnergietraeger.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en16-en19/TProjektVersion23.h"

#include <cstdint>
#include <string>

class TGesamtProjektVersion23 : public TGesamtProjektVarianten<TProjektVersion23> {
public:
    static constexpr int Version = 16;   // "EN_16.00"
    static constexpr int Pruefcode = 26;

    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibung Beschreibung;
    uint8_t Wert6584;
    uint8_t AktVarianteMerken;
    int32_t AktVarianteIndex;
    uint8_t Wert6590[4616];
    int16_t Wert11206;
    char Text11208[12];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert12100[3];
    uint8_t Wert12103;
    uint8_t Wert12104[6];
    uint8_t Wert12110;
    uint8_t Wert12111[42];
    int16_t Wert12153[6];           // entries 1 to 6 of an int16[11] in EN_17.00
    uint8_t Wert12165[5];           // entries 1 to 5 of a byte[10] in EN_17.00
    uint8_t Wert12170[28801];
    uint8_t Wert40971[4464];
    uint8_t Wert45435;
    double Wert45436[6];            // entries 1 to 5 and 11 of a double[11] in EN_17.00
    uint8_t Wert45484[6];           // entries 1 to 5 and 11 of a byte[11]
    double Wert45490[6];            // likewise
    double Wert45538[6];            // likewise
    uint8_t Wert45586[3387];
    int16_t Wert48973;              // a code; 3 and more become 2 in EN_17.00
    uint8_t Wert48975[6];
    uint8_t Wert48981;
    uint8_t Wert48982[13];
    uint8_t Wert48995[646];
    char Text49641[128];
    char Text49769[5];
    char Text49774[128];
    uint8_t Wert49902[139];
    char Text50041[128];
    char Text50169[5];
    char Text50174[128];
    char Text50302[5];
    char Text50307[128];
    uint8_t Wert50435[441];
    uint8_t Wert50876[34];
    uint8_t Wert50910[1633];
    uint8_t Wert52543[11];
    char Text52554[8][20];          // texts 1 to 8 of a list of 20 in EN_17.00
    char Text52714[8][256];
    char Text54762[8][256];
    int32_t Wert56810;
    uint8_t Wert56814[13];

    explicit TGesamtProjektVersion23(const char* ordner = "");
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion23, 56835>& ImageLayout();
};

class TGesamtProjektVersion24 : public TGesamtProjektVarianten<TProjektVersion24> {
public:
    static constexpr int Version = 17;   // "EN_17.00"
    static constexpr int Pruefcode = 27;

    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibung Beschreibung;
    uint8_t Wert6584[2];
    uint8_t AktVarianteMerken;
    int32_t AktVarianteIndex;
    uint8_t Wert6591[4637];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert12108[37232];
    uint8_t Wert49340[662];
    char Text50002[128];
    char Text50130[5];
    char Text50135[128];
    uint8_t Wert50263[128];
    uint8_t Wert50391[11];
    char Text50402[128];
    char Text50530[5];
    char Text50535[128];
    char Text50663[5];
    char Text50668[128];
    uint8_t Wert50796[441];
    uint8_t Wert51237[34];
    uint8_t Wert51271[12289];
    uint8_t Wert63560[13];

    explicit TGesamtProjektVersion24(const char* ordner = "");
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    // Whether a variant other than the one at list position `position` (-1: none) has
    // exactly this name.
    bool IstNameVorhanden(const std::string& name, int position) const;
    // The name, or when another variant has it, the name with its number in brackets
    // appended or counted on ("Haus" -> "Haus(1)", "Haus(9)" -> "Haus(10)"), shortened only
    // as far as the 29 characters of the name field require.
    std::string GueltigenNamenSetzen(const std::string& name, int position) const;

    static const image::Layout<TGesamtProjektVersion24, 63581>& ImageLayout();
};

class TGesamtProjektVersion25 : public TGesamtProjektVarianten<TProjektVersion25> {
public:
    static constexpr int Version = 18;   // "EN_18.00"
    static constexpr int Pruefcode = 28;

    char Dateiname[260];
    char BeschreibungsDateiname[260];
    TBeschreibung Beschreibung;
    uint8_t Wert6584[2];
    uint8_t AktVarianteMerken;
    int32_t AktVarianteIndex;
    uint8_t Wert6591[4637];
    TEnergietraeger Energietraeger1;
    TEnergietraeger Energietraeger2;
    uint8_t Wert12108[37895];
    char Text50003[128];
    char Text50131[5];
    char Text50136[128];
    uint8_t Wert50264[148];
    char Text50412[128];
    char Text50540[5];
    char Text50545[128];
    char Text50673[5];
    char Text50678[128];
    uint8_t Wert50806[441];
    uint8_t Wert51247[34];
    uint8_t Wert51281[12285];
    int32_t Wert63566;
    uint8_t Wert63570[13];

    explicit TGesamtProjektVersion25(const char* ordner = "");
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion25, 63591>& ImageLayout();
};
