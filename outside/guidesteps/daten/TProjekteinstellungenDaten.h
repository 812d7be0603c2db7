#pragma once
// The settings record that the settings wizard takes and gives back (it is the wizard's
// interface, so it lives with the wizards, below the project model that fills it): first the plant part (also
// read by the plant description), the variant's plant settings and, of every plant area,
// the leading block of its image (the bytes after its 16-bit number), at most 30 of each
// kind, with the whole area beside it outside the image (see KopienHA); then the general
// settings of the variant: building and regulation codes, the measure and level, use and
// interior temperature, further settings, thermal bridges, the tables, ventilation and
// gains, the heating carrier, the moisture-proof climate, the climate location and the flag
// by which the wizard reports a changed climate.
//
// Image (little-endian, no padding):
//        0   int16            Anlagenverfahren
//        2   3 bytes          MitHA, MitTWW, MitLA
//        5   6 x int16        ModusHA, its second word, ModusTWW, its second word, ModusLA, its second word
//       17   double           Anteil_LA [%]
//       25   TEmissionen      electricity emission record, then its following byte (800)
//      801   int16            StromfaktorRegel
//      803   double           f_p_Strom
//      811   byte             Speicherheizung80
//      812   int32 + 30 x 4751 heating areas: count, blocks
//   143346   int32 + 30 x 2893 hot-water areas: count, blocks
//   230140   int32 + 30 x 4325 ventilation areas: count, blocks
//   359894   the general settings, offsets in the comments (end 375805)

#include "core/ImageLayout.h"
#include "guidesteps/TBereichHA.h"
#include "guidesteps/TBereichLA.h"
#include "guidesteps/TBereichTWW.h"
#include "normtables/TEmissionen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

struct TProjekteinstellungenDaten {
    static constexpr int MaxBereiche = 30;
    static constexpr int BlockHA = 4751;
    static constexpr int BlockTWW = 2893;
    static constexpr int BlockLA = 4325;

    int16_t Anlagenverfahren;  // plant procedure code 0 to 7
    uint8_t MitHA;             // heating areas present
    uint8_t MitTWW;            // hot-water areas present
    uint8_t MitLA;             // ventilation areas present
    int16_t Modi[6];           // ModusHA, second heating word, ModusTWW, second hot-water word, ModusLA, second ventilation word
    double Anteil_LA;          // share served by the ventilation system [%]
    TEmissionen EmissionenStrom; // emission factors of electricity [g/kWh]
    uint8_t EmissionenStromSchalter; // the byte that follows the record in the variant
    int16_t StromfaktorRegel;  // the electricity factor rule's switch
    double f_p_Strom;          // primary-energy factor of electricity [-]
    uint8_t Speicherheizung80; // heated at least 80 % by electric storage heating
    int32_t AnzahlHA;          // heating-area blocks that follow
    uint8_t BloeckeHA[MaxBereiche][BlockHA];
    int32_t AnzahlTWW;         // hot-water blocks that follow
    uint8_t BloeckeTWW[MaxBereiche][BlockTWW];
    int32_t AnzahlLA;          // ventilation blocks that follow
    uint8_t BloeckeLA[MaxBereiche][BlockLA];
    int16_t Gebaeudecodes[8]; // 359894: eight building codes
    int16_t EnEVAusgabe; // 359910: edition code of the regulation rules 0, 1, 2
    int16_t SonderfallAusgabe1; // 359912: code read by the proof-kind decision
    int16_t Bestandsgebaeude; // 359914: 0 new building, 1 measure on an existing building
    int16_t Neubaustufe; // 359916: index of the new-building level in the wizard, -1 none
    int16_t BestandMassnahme; // 359918: 0 outer components, 1 extension, 2 modernisation, 3 none
    uint8_t AVePruefung; // 359920: switch read by the proof-kind decision
    uint8_t SanierungMinus; // 359921: the modernisation goes beyond the new-building level
    int16_t SanierungMinusStufe; // 359922: 0 minus 30 %, otherwise minus 50 %
    uint8_t BestandSchalter[2]; // 359924: two further switches of the measure
    double Prozent_QP; // 359926: lowering of the permitted primary energy [%]
    double Prozent_HT; // 359934: lowering of the permitted H_T' [%]
    uint8_t KesselAustausch; // 359942: a boiler is replaced or the carrier changes
    char Freitext[100]; // 359943: free text, at most 99 characters
    int16_t Gebaeudetyp; // 360043: 0 normal, 1 low, 2 restricted requirements
    int16_t Nutzung; // 360045: 0 residential, 1 office, 2 other
    char NutzungText[50]; // 360047: name of the other use
    int16_t Ausnahmekategorie; // 360097: exemption category 0 to 5 (with class 2)
    double Waermespeicherfaehigkeit; // 360099: [Wh/(m3 K)]
    uint8_t BisDreiGeschosse; // 360107
    uint8_t WarmwasserElektrisch; // 360108
    uint8_t EinZweifamilienhaus; // 360109
    uint8_t KleinesGebaeude; // 360110
    uint8_t OrientierungWest; // 360111
    uint8_t GeschosshoeheEingegeben; // 360112
    double Geschosshoehe; // 360113: [m]
    int16_t HeizcodeAusgabe2; // 360121: heating code for edition 2
    int16_t HeizcodeAusgabe0; // 360123: heating code for edition 0
    int16_t Heizcode2; // 360125: further code
    double c_wirk_NA; // 360127: [Wh/(m3 K)]
    uint8_t Erweiterung[4]; // 360135: at least 30 m3, above 50 %, special case, more than two renewals
    uint8_t Importschalter[4]; // 360139: switches of the area imports
    uint8_t EigeneRandbedingungen; // 360143
    double Randbedingungen[5]; // 360144: inside temperature, gains, night set-back, hot water, air change
    uint8_t WaermebrueckenNachgewiesen; // 360184
    int16_t WBVerfahren; // 360185: 0 to 4
    double H_WB_Detail1; // 360187: [W/K]
    int16_t WBCode; // 360195
    double H_WB_Detail2; // 360197: [W/K]
    double Huellflaeche; // 360205: envelope area A, in only [m2]
    char Projekttext1[200]; // 360213: in only
    char Projekttext2[200]; // 360413: in only
    uint8_t Tabelle50[50][100]; // 360613
    uint8_t Tabelle20[20][100]; // 365613
    double Doppelliste[2][100]; // 367613
    int32_t Ganzzahlliste[4][100]; // 369213
    uint8_t Dichtheitsnachweis; // 370813
    uint8_t ErhoehterLuftwechsel; // 370814: obvious leaks
    uint8_t FugenklasseZwei; // 370815
    uint8_t q_i_Eigen; // 370816
    double q_i_Eingabe; // 370817: [W/m2]
    int16_t Lueftungsanlage; // 370825: 0 none, 1 exhaust, 2 supply and exhaust, other ventilation system
    uint8_t WRGAngerechnet; // 370827: with heat recovery
    int16_t WRGAngabe; // 370828: 1 a heat-recovery efficiency is given
    double eta_WRG; // 370830: [-]
    int16_t TraegerCodeHeizung; // 370838: energy-carrier code of the heating, 0 table factor
    double f_p_Heizung; // 370840: typed primary-energy factor [-]
    uint8_t KlimaGrenze05; // 370848
    double KlimaWerte[13]; // 370849: temperatures, humidities, durations
    int16_t KlimaEckformel; // 370953
    char KlimaName[50]; // 370955
    double Temperaturen[7]; // 371005: temperature set [°C]
    double TemperaturZusatz; // 371061: [°C]
    int16_t Standort[2]; // 371069: radiation and temperature data sets
    int16_t SommerKlimaregion; // 371073
    int16_t Klimacode; // 371075
    double EigeneTemperaturen[13]; // 371077: [°C]
    double EigeneStrahlung[33][13]; // 371181: [W/m2]
    char Klimatexte[3][50]; // 374613: at most 49 characters each
    int16_t HeizgrenzWahl; // 374763
    double Heizperiode[4]; // 374765: heating days, degree days, degree hours, oversizing
    int16_t SommercodeAusgabe2; // 374797
    int16_t SommercodeSonst; // 374799
    uint8_t KlimaGeaendert; // 374801: set by the wizard when the climate changed
    char Bibliotheksordner[500]; // 374802
    char Programmordner[500]; // 375302
    uint8_t VereinfachtesVerfahrenGewuenscht; // 375802: the user asks for the simplified heating-period procedure
    uint8_t VereinfachtesVerfahrenMoeglich; // 375803: in only, the variant may take the simplified procedure
    uint8_t SpeicherheizungZutreffend; // 375804: in only, the building is heated mainly by electric storage heating

    // Outside the image: each area whole beside its block, in the same order, for the
    // inputs the image has no place for (the pipe sections of the heating, the generator
    // shares, the collector kind...). An area without a copy takes a new area's values there.
    std::vector<TBereichHA> KopienHA;
    std::vector<TBereichTWW> KopienTWW;
    std::vector<TBereichLA> KopienLA;
    // Outside the image as well: the entered plant of procedure 5.
    double eP_Vorgabe = 0;     // entered expenditure factor e_P [-]
    int16_t TraegerVorgabe = 0; // carrier code of the entered plant
    double eta_Vorgabe = 0;    // efficiency of the entered plant [%]
    double q_HE_Vorgabe = 0;   // its auxiliary electricity [kWh/(m2 a)]
    // And the fitted e_P of procedure 6 and the system combination of procedure 4.
    int16_t QP_Wahl = 0;         // target: 0 the permitted primary energy, 1 60, 2 40 kWh/(m2 a)
    double ZuschlagProzent = 0;  // deviation from the target [%]
    int16_t SK_Code1 = 0;        // system combination 0 to 3
    int16_t SK_Code2 = 0;        // building-age class 0, 1
    uint8_t SK_Heizoel = 0;      // carrier code of the combination: 0 heating oil, 1 natural gas
    // In only, outside the image: whether the variant may take the simplified procedure with
    // each building measure the first page offers (0 a new building, 1 + the measure on an
    // existing one), living use and a normal inside temperature; -1 where not known, and then
    // VereinfachtesVerfahrenMoeglich stands for every measure.
    int8_t VereinfachtJeMassnahme[5] = {-1, -1, -1, -1, -1};

    TProjekteinstellungenDaten(); // every field 0, the emission record reset

    static const image::Layout<TProjekteinstellungenDaten, 375805>& ImageLayout();
};

// The record's areas of one kind through their named fields: B is TBereichHA, TBereichTWW
// or TBereichLA.
namespace einstellungsbereiche {

template <class B> struct TListe;
template <> struct TListe<TBereichHA> {
    static constexpr int Block = TProjekteinstellungenDaten::BlockHA;
    static int32_t& Anzahl(TProjekteinstellungenDaten& d) { return d.AnzahlHA; }
    static auto& Bloecke(TProjekteinstellungenDaten& d) { return d.BloeckeHA; }
    static auto& Kopien(TProjekteinstellungenDaten& d) { return d.KopienHA; }
};
template <> struct TListe<TBereichTWW> {
    static constexpr int Block = TProjekteinstellungenDaten::BlockTWW;
    static int32_t& Anzahl(TProjekteinstellungenDaten& d) { return d.AnzahlTWW; }
    static auto& Bloecke(TProjekteinstellungenDaten& d) { return d.BloeckeTWW; }
    static auto& Kopien(TProjekteinstellungenDaten& d) { return d.KopienTWW; }
};
template <> struct TListe<TBereichLA> {
    static constexpr int Block = TProjekteinstellungenDaten::BlockLA;
    static int32_t& Anzahl(TProjekteinstellungenDaten& d) { return d.AnzahlLA; }
    static auto& Bloecke(TProjekteinstellungenDaten& d) { return d.BloeckeLA; }
    static auto& Kopien(TProjekteinstellungenDaten& d) { return d.KopienLA; }
};

// The count of areas of the kind, within 0 and MaxBereiche.
template <class B> int Anzahl(const TProjekteinstellungenDaten& d)
{
    const int32_t n = TListe<B>::Anzahl(const_cast<TProjekteinstellungenDaten&>(d));
    return n < 0 ? 0 : n > TProjekteinstellungenDaten::MaxBereiche ? TProjekteinstellungenDaten::MaxBereiche : n;
}

// Area i: its copy (or a new area) with the image part of its block over it.
template <class B> B Bereich(const TProjekteinstellungenDaten& d, int i)
{
    auto& r = const_cast<TProjekteinstellungenDaten&>(d);
    const auto& kopien = TListe<B>::Kopien(r);
    B b = i >= 0 && i < static_cast<int>(kopien.size()) ? kopien[i] : B();
    std::vector<uint8_t> bild(image::LayoutVon<B>::Groesse);
    B::ImageLayout().Schreiben(b, bild.data());
    std::copy(TListe<B>::Bloecke(r)[i], TListe<B>::Bloecke(r)[i] + TListe<B>::Block, bild.data() + 2);
    B::ImageLayout().Lesen(b, bild.data());
    return b;
}

// Sets area i (i up to the count; at the count the area is appended while room is left).
template <class B> void Setzen(TProjekteinstellungenDaten& d, int i, const B& b)
{
    const int n = Anzahl<B>(d);
    if (i < 0 || i > n || i >= TProjekteinstellungenDaten::MaxBereiche) return;
    std::vector<uint8_t> bild(image::LayoutVon<B>::Groesse);
    B::ImageLayout().Schreiben(b, bild.data());
    std::copy(bild.data() + 2, bild.data() + 2 + TListe<B>::Block, TListe<B>::Bloecke(d)[i]);
    auto& kopien = TListe<B>::Kopien(d);
    // Areas before it without a copy get theirs, so that the copies stay in the blocks' order.
    for (int k = static_cast<int>(kopien.size()); k < i; ++k) kopien.push_back(Bereich<B>(d, k));
    if (i < static_cast<int>(kopien.size())) kopien[i] = b;
    else kopien.push_back(b);
    if (i == n) TListe<B>::Anzahl(d) = n + 1;
}

// Removes area i; the areas behind it move up.
template <class B> void Entfernen(TProjekteinstellungenDaten& d, int i)
{
    const int n = Anzahl<B>(d);
    if (i < 0 || i >= n) return;
    auto& bloecke = TListe<B>::Bloecke(d);
    for (int k = i; k + 1 < n; ++k) std::copy(bloecke[k + 1], bloecke[k + 1] + TListe<B>::Block, bloecke[k]);
    auto& kopien = TListe<B>::Kopien(d);
    if (i < static_cast<int>(kopien.size())) kopien.erase(kopien.begin() + i);
    TListe<B>::Anzahl(d) = n - 1;
}

} // namespace einstellungsbereiche

