// The plant result texts: the short cells that the plant-assessment and certificate sheets
// print for the first heating, hot-water and ventilation area, the printed generator
// shares, the agency codes of the generators and carriers, and the multi-line description
// of the plant system. Texts are kept in Windows-1252 like every text of the records; the
// literals below are written in UTF-8 and converted where they are set.

#include "balance/TAnlagenberechnung.h"

#include "balance/TAnforderungsErgebnis.h"
#include "toolbelt/QVRSprintf.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"
#include "win/Codepage1252.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

using Zelle = char[120];

// Replaces the whole cell. The parameter is a reference to the array, not a pointer, so the cell's
// size of 120 stays part of its type. The text has to be UTF-8; text that is already Windows-1252
// goes through SetzenAusTabelle or image::SetField instead, because converting it again would
// spoil its umlauts.
void Setzen(Zelle& z, std::string_view utf8)
{
    image::SetField(z, Utf8ToCp1252(utf8));
}

// A text of datacore's string table (already Windows-1252).
void SetzenAusTabelle(Zelle& z, unsigned id)
{
    image::SetField(z, DatacoreText(id));
}

// Only the added part is converted, since the cell already holds Windows-1252. The new content is
// first built in a string of its own and then written back over the cell. The cell must have been
// given its base text before, or the addition lands behind the "-" placeholder.
void Anhaengen(Zelle& z, std::string_view utf8)
{
    image::SetField(z, std::string(z) + Utf8ToCp1252(utf8));
}

// The format must take exactly one double. With "%3.2lf" a finite value has at least four
// characters, as in 1.00, so the width 3 adds no blanks.
std::string Zahl(const char* format, double wert)
{
    char puffer[64];
    QVR_snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

// Generator texts of the table procedure for kinds 0 to 12 (heating generator 0 and 1, air
// heater), with the agency code of each.
struct Erzeugertext {
    const char* text;
    int code;
};
// The position of a row is the generator kind, so rows cannot be reordered or inserted without
// changing what stored records mean: kind 5 is "BW-Kessel 55/45°C" with code 4. Readers check for
// 0 to 12 before they index. The air heater and the second heating generator use the text only,
// not the code.
constexpr Erzeugertext kErzeugerHA[] = {
    {"KT-Kessel", 2},
    {"NT-Kessel 70/55°C", 3},
    {"NT-Kessel 55/45°C", 3},
    {"NT-Kessel 35/28°C", 3},
    {"BW-Kessel 70/55°C", 4},
    {"BW-Kessel 55/45°C", 4},
    {"BW-Kessel 35/28°C", 4},
    {"BW-Kessel verbessert 70/55°C", 4},
    {"BW-Kessel verbessert 55/45°C", 4},
    {"BW-Kessel verbessert 35/28°C", 4},
    {"Stückholz-Feuerung", 3},
    {"Pellet-Feuerung", 3},
    {"Pellet-Feuerung", 3},
};

// The agency code of a single-room furnace, refined by its carrier.
int EinzelfeuerstaetteCode(int traeger)
{
    // The carrier ranges are tested in turn and anything outside them, negative numbers included,
    // ends at 15. Carrier 6 gives 17, carrier 19 gives 7 and carrier 14 gives 15.
    if (traeger == 1 || traeger == 2) return 18;
    if (traeger == 3 || traeger == 4) return 16;
    if (traeger >= 5 && traeger <= 7) return 17;
    if (traeger >= 18 && traeger <= 20) return 7;
    return 15;
}

// Two control settings come in, but one counts at most: reglerFrei for kind 0, reglerIntegriert
// for kinds 1 and 4, each kind with its own wording. Kind 0 with reglerFrei 1 gives "Freie
// Heizflächen, P-Regler 1K". An unknown kind leaves the cell as the caller prepared it.
void UebergabeText(Zelle& z, int16_t uebergabe, int16_t reglerFrei, int16_t reglerIntegriert)
{
    static constexpr const char* frei[] = {", P-Regler 2K", ", P-Regler 1K", ", elektr. Regeleinr.", ", opt. elektr. Regeleinr."};
    static constexpr const char* integriert[] = {", Regler 2K", ", Regler 0,5K", ", elektr. Regeleinr.", ", opt. elektr. Regeleinr."};
    static constexpr const char* flaeche[] = {", Regler 2K", ", Regler 1K", ", elektr. Regeleinr.", ", opt. elektr. Regeleinr."};
    // A control setting outside 0 to 3 yields an empty suffix, so the transfer text still appears
    // without it. The parameter type accepts only tables of exactly four entries, which keeps the
    // bound 4 and the tables in step at compile time.
    const auto regler = [](const char* const(&texte)[4], int16_t r) { return r >= 0 && r < 4 ? texte[r] : ""; };
    switch (uebergabe) {
    case 0: Setzen(z, std::string("Freie Heizflächen") + regler(frei, reglerFrei)); break;
    case 1: Setzen(z, std::string("Integrierte Heizflächen") + regler(integriert, reglerIntegriert)); break;
    case 2: Setzen(z, "Direkte Elektroheizung"); break;
    case 3: Setzen(z, "Elektrospeicherheizung"); break;
    case 4: Setzen(z, std::string("Elektrische Flächenheizung") + regler(flaeche, reglerIntegriert)); break;
    case 5: Setzen(z, "Dezentrale Einzelfeuerstätten"); break;
    default: break;
    }
}

void VerteilungTextHA(Zelle& z, bool dezentral, bool innen, bool straengeInnen, bool ungeregelt)
{
    // A decentral system is described by this one text; the flags for position, risers and pump
    // are then ignored.
    if (dezentral) {
        Setzen(z, "Dezentrales Leitungssystem");
        return;
    }
    Setzen(z, innen ? "Verteilung innerhalb th. Hülle" : "Verteilung außerhalb th. Hülle");
    Anhaengen(z, straengeInnen ? ", Stränge innenliegend" : ", Stränge außenliegend");
    Anhaengen(z, ungeregelt ? ", Pumpe ungeregelt" : ", Pumpe geregelt");
}

void SpeicherTextHA(Zelle& z, bool aussen, int16_t temperatur)
{
    Setzen(z, aussen ? "Speicherung außerhalb th. Hülle" : "Speicherung innerhalb th. Hülle");
    // Only 0 stands for 55/45°C; any other stored value prints 35/28°C.
    Anhaengen(z, temperatur == 0 ? ", 55/45°C" : ", 35/28°C");
}

void VerteilungTextTWW(Zelle& z, bool zentral, bool innen, bool zirkulation)
{
    if (!zentral) {
        Setzen(z, "dezentrale oder wohnungszentrale Verteilung");
        return;
    }
    Setzen(z, innen ? "Verteilung innerhalb der thermischen Hülle" : "Verteilung außerhalb der thermischen Hülle");
    Anhaengen(z, zirkulation ? ", mit Zirkulation" : ", ohne Zirkulation");
}

// Appends only, so the storage text has to be set first. The callers do this even for an unknown
// storage kind, where they set an empty text to remove the "-".
void AufstellungText(Zelle& z, bool innen)
{
    Anhaengen(z, innen ? ", Aufstellung innerhalb der thermischen Hülle" : ", Aufstellung außerhalb der thermischen Hülle");
}

void AuslaesseText(Zelle& z, int16_t auslaesse, int16_t regelung)
{
    // Any outlet value other than 0 reads as the inner-wall position. The control suffix is
    // stricter: a value other than 0 or 1 adds nothing.
    Setzen(z, auslaesse == 0 ? "Luftauslässe im Außenwandbereich" : "Luftauslässe im Innenwandbereich");
    if (regelung == 0) Anhaengen(z, ", Einzelraumregelung");
    if (regelung == 1) Anhaengen(z, ", zentrale Vorregelung");
}

} // namespace

// Fills the cells in three independent blocks for heating, hot water and ventilation, each
// branching on the plant procedure: 1 reads the fields without suffix, 2 mostly those ending in D,
// 3 mostly those ending in B. A cell's number has a fixed meaning across the procedures, for
// example 11 for the heating generator and 8 for the hot-water generator, and
// AnlagensystemBeschreibung relies on these numbers.
void TAnlagenberechnung::TabVStringsBerechnen()
{
    // The "-" marks a cell without content. Resetting first means that no text of an earlier run
    // survives when a part of the plant is dropped, and Zeile later skips the cells that still
    // hold it.
    for (auto& z : v.TabVText) Setzen(z, "-");
    for (auto& z : v.AnteilTextHA) Setzen(z, "-");
    for (auto& z : v.AnteilTextTWW) Setzen(z, "-");

    // A null pointer stands for a kind of area that the variant does not have, and its block below
    // is skipped. Further areas of the same kind do not appear in these cells.
    TBereichHA* ha = v.MitHA ? v.BereicheHA.At(0) : nullptr;
    TBereichTWW* tww = v.MitTWW ? v.BereicheTWW.At(0) : nullptr;
    TBereichLA* la = v.MitLA ? v.BereicheLA.At(0) : nullptr;
    const int verfahren = v.Anlagenverfahren;
    // Other procedures keep the "-" cells. Because only 1 to 3 get past this line, the last else
    // of the heating and hot-water blocks can stand for procedure 3 without another test.
    if (verfahren < 1 || verfahren > 3) return;

    if (ha != nullptr) {
        for (int i = 0; i < 3; ++i) Setzen(v.AnteilTextHA[i], Zahl("%3.2lf", ha->alpha_H[i]));
        const int traeger = ha->TraegerH[0];
        if (verfahren == 1) {
            UebergabeText(v.TabVText[1], ha->Uebergabe, ha->ReglerFrei, ha->ReglerIntegriert);
            VerteilungTextHA(v.TabVText[4], ha->LeitungDezentral, ha->VerteilungInnen != 0, ha->StraengeInnen != 0,
                             ha->PumpeUngeregelt != 0);
            if (ha->Pufferspeicher) SpeicherTextHA(v.TabVText[7], ha->PufferAussen != 0, ha->PufferTemperatur);
            const int16_t e = ha->Erzeuger;
            // The comma joins text and code into one statement, so that the else-if chain can go
            // on without braces. Splitting it at the comma without adding braces would break the
            // chain.
            if (e >= 0 && e <= 12) Setzen(v.TabVText[11], kErzeugerHA[e].text), v.CodeErzeugerHA = kErzeugerHA[e].code;
            else if (e >= 13 && e <= 16) {
                // Indexed by kind minus 13: the four heat-pump kinds share one text and differ
                // only in the code, so kind 14 gives 11 and kind 16 gives 12.
                static constexpr int codes[] = {13, 11, 10, 12};
                Setzen(v.TabVText[11], "Elektro-WP"), v.CodeErzeugerHA = codes[e - 13];
            } else if (e == 17)
                Setzen(v.TabVText[11], "Nah-/ Fernwärme"), v.CodeErzeugerHA = traeger == 14 || traeger == 15 ? 19 : 5;
            else if (e == 18) Setzen(v.TabVText[11], "Elektro-Hzg"), v.CodeErzeugerHA = 6;
            else if (e == 19)
                Setzen(v.TabVText[11], "Einzelfeuerstätte"), v.CodeErzeugerHA = EinzelfeuerstaetteCode(traeger);
            if (ha->Erzeuger2Vorhanden) {
                // The second generator adds a text but no code, so CodeErzeugerHA keeps describing
                // the first one. Its kind 13 is an electric heater, whereas 13 for the first
                // generator is a heat pump.
                const int16_t e2 = ha->Erzeuger2;
                if (e2 >= 0 && e2 <= 12) Setzen(v.TabVText[12], kErzeugerHA[e2].text);
                if (e2 == 13) Setzen(v.TabVText[12], "elektr. Heizer");
            }
            if (ha->SolarHeizung) Setzen(v.TabVText[13], "Solar");
        } else if (verfahren == 2) {
            UebergabeText(v.TabVText[1], ha->UebergabeD, ha->ReglerFreiD, ha->ReglerIntegriertD);
            Setzen(v.TabVText[4], ha->LeitungDezentralD ? "Dezentrales Leitungssystem" : "Zentrales Leitungssystem");
            Anhaengen(v.TabVText[4], ha->PumpeUngeregeltD ? ", Pumpe ungeregelt" : ", Pumpe geregelt");
            // PufferTemperatur has no variant per procedure: all three read the same field, while
            // the flags for the buffer and its position are separate.
            if (ha->PufferD) SpeicherTextHA(v.TabVText[7], ha->PufferAussenD != 0, ha->PufferTemperatur);
            const int16_t e = ha->ErzeugerD;
            if (e >= 0 && e <= 21) {
                // The string ids from IDS_ERZEUGER_HEIZUNG_ERSTER on must stay consecutive and in
                // the order of the kinds 0 to 21, because the id is formed by addition. The code
                // table below follows the same order, and the second generator uses the same ids.
                SetzenAusTabelle(v.TabVText[11], IDS_ERZEUGER_HEIZUNG_ERSTER + e);
                static constexpr int codes[] = {2, 3, 3, 3, 4, 4, 4, 3, 3, 3, 11, 11, 13, 13, 10, 10, 12, 12, 5, 19, 6, 15};
                // Kind 21 takes its code from the carrier instead of the table. The table still
                // has an entry for it, so that its length matches the range tested above.
                v.CodeErzeugerHA = e == 21 ? EinzelfeuerstaetteCode(traeger) : codes[e];
            } else if (e == 22 && ha->KesselKlasse >= 0 && ha->KesselKlasse <= 4) {
                char text[120];
                // The table text serves as the format and is given the supply and return
                // temperatures as two doubles, in this order. The result is already Windows-1252
                // and is therefore written with SetField directly, not through Setzen.
                QVR_snprintf(text, sizeof text, DatacoreText(IDS_KESSELKLASSE_ERSTER + ha->KesselKlasse).c_str(), ha->theta_Vorlauf,
                              ha->theta_Ruecklauf);
                image::SetField(v.TabVText[11], text);
                static constexpr int klassen[] = {2, 3, 4};
                static constexpr int varianten[] = {11, 13, 10, 12};
                // Classes 0 to 2 map straight to the codes 2, 3 and 4. Classes 3 and 4 are coded
                // by WPVarianteD instead: variant 1 gives 13, and a variant outside 0 to 3 falls
                // back to 10.
                if (ha->KesselKlasse <= 2) v.CodeErzeugerHA = klassen[ha->KesselKlasse];
                else v.CodeErzeugerHA = ha->WPVarianteD >= 0 && ha->WPVarianteD <= 3 ? varianten[ha->WPVarianteD] : 10;
            }
            if (ha->Erzeuger2D && ha->ErzeugerD2 >= 0 && ha->ErzeugerD2 <= 21)
                SetzenAusTabelle(v.TabVText[12], IDS_ERZEUGER_HEIZUNG_ERSTER + ha->ErzeugerD2);
            if (ha->SolarHeizung) Setzen(v.TabVText[13], "Solar");
        } else {
            // Overwrites the shares printed from alpha_H above: procedure 3 shows the first
            // generator with the whole demand, 1.00, and the other two with 0.00.
            Setzen(v.AnteilTextHA[0], Zahl("%3.2lf", 1.0));
            Setzen(v.AnteilTextHA[1], Zahl("%3.2lf", 0.0));
            Setzen(v.AnteilTextHA[2], Zahl("%3.2lf", 0.0));
            UebergabeText(v.TabVText[1], ha->UebergabeB, ha->ReglerFreiB, ha->ReglerIntegriertB);
            VerteilungTextHA(v.TabVText[4], ha->LeitungDezentralB, ha->VerteilungInnenB != 0, ha->StraengeInnenB != 0,
                             ha->PumpeUngeregeltB != 0);
            if (ha->PufferB) SpeicherTextHA(v.TabVText[7], ha->PufferAussenB != 0, ha->PufferTemperatur);
            static constexpr Erzeugertext bestand[] = {
                {"Umstell-/Wechsel- brandkessel", 1}, {"Feststoff- Kessel", 1}, {"Standard- Heizkessel", 2},
                {"Niedertemperatur- Kessel", 3},     {"Brennwert- Kessel", 4}, {"Dezentrales Brennstoffsystem", 15},
                {"Elektro-Heizungs- Wärmepumpe", 10}, {"Fern- oder Nahwärme", 5}, {"Elektrisch", 6}};
            const int16_t e = ha->ErzeugerHB;
            if (e >= 0 && e <= 8) {
                Setzen(v.TabVText[11], bestand[e].text);
                // The code of the table is set first and then refined for kinds 5, 6 and 8. This
                // order supplies the fallback: kind 8 with ElektroArtB 1 ends at 8, but with a
                // value outside 0 to 2 it keeps the 6 of the table.
                v.CodeErzeugerHA = bestand[e].code;
                if (e == 5) v.CodeErzeugerHA = EinzelfeuerstaetteCode(traeger);
                static constexpr int wp[] = {13, 11, 10, 10};
                if (e == 6 && ha->WPVarianteHB >= 0 && ha->WPVarianteHB <= 3) v.CodeErzeugerHA = wp[ha->WPVarianteHB];
                static constexpr int elektro[] = {7, 8, 6};
                if (e == 8 && ha->ElektroArtB >= 0 && ha->ElektroArtB <= 2) v.CodeErzeugerHA = elektro[ha->ElektroArtB];
            }
        }
        v.CodeTraegerHA = Energietraeger_Vexa_Guetesiegel_Setzen(traeger);
    }

    if (tww != nullptr) {
        // Unlike the heating shares, these are printed from alpha_TW under all three procedures.
        for (int i = 0; i < 3; ++i) Setzen(v.AnteilTextTWW[i], Zahl("%3.2lf", tww->alpha_TW[i]));
        const int traeger = tww->TraegerTW[0];
        if (verfahren == 1) {
            // The flags differ in sense: 0 in VerteilungArt means central and 0 in Zirkulation
            // means with circulation, while VerteilungInnen means inside when it is not 0.
            // VerteilungTextTWW expects plain yes/no values, so the translation happens here.
            VerteilungTextTWW(v.TabVText[3], tww->VerteilungArt == 0, tww->VerteilungInnen != 0, tww->Zirkulation == 0);
            if (tww->Speicher) {
                static constexpr const char* arten[] = {"indirekt beheizter Speicher", "Elektro-Nachtspeicher",
                                                        "Elektro-Tagesspeicher", "1 Elektro Kleinspeicher je 80 m²",
                                                        "Bivalenter Solarspeicher", "Gasbeheizter Trinkwasserspeicher"};
                Setzen(v.TabVText[6], tww->Speicherart >= 0 && tww->Speicherart <= 5 ? arten[tww->Speicherart] : "");
                AufstellungText(v.TabVText[6], tww->SpeicherAussen == 0);
            }
            const int16_t e = tww->Erzeuger;
            if (e == 0) {
                static constexpr Erzeugertext kessel[] = {{"KT-Kessel", 2},       {"NT-Kessel", 3},
                                                          {"BW-Kessel", 4},       {"BW-Kessel verbessert", 4},
                                                          {"Kombi-Kessel NT", 3}, {"Kombi-Kessel NT", 3},
                                                          {"Kombi-Kessel BW", 4}, {"Kombi-Kessel BW", 4}};
                if (tww->Kesselart >= 0 && tww->Kesselart <= 7)
                    Setzen(v.TabVText[8], kessel[tww->Kesselart].text), v.CodeErzeugerTWW = kessel[tww->Kesselart].code;
            } else if (e == 1) Setzen(v.TabVText[8], "Stückholz- Feuerung"), v.CodeErzeugerTWW = 3;
            else if (e == 2 || e == 3) Setzen(v.TabVText[8], "Pellet- Feuerung"), v.CodeErzeugerTWW = 3;
            else if (e == 4)
                Setzen(v.TabVText[8], "Nah-/ Fernwärme"), v.CodeErzeugerTWW = traeger == 14 || traeger == 15 ? 19 : 5;
            else if (e == 5) Setzen(v.TabVText[8], "Dezentrale KWK"), v.CodeErzeugerTWW = 19;
            else if (e == 6 || e == 7) {
                Setzen(v.TabVText[8], "El. Heizungs-WP");
                if (e == 7) Setzen(v.TabVText[10], "El. Ergänz- ungs-Hzg");
                static constexpr int quellen[] = {13, 11, 10, 11};
                // Kinds 6 and 7 share text and code; kind 7 additionally fills cell 10. An unknown
                // heat source falls back to 10.
                v.CodeErzeugerTWW = tww->WPQuelle >= 0 && tww->WPQuelle <= 3 ? quellen[tww->WPQuelle] : 10;
            } else if (e == 8) Setzen(v.TabVText[8], "El. Trinkw.-WP"), v.CodeErzeugerTWW = 9;
            else if (e == 9) Setzen(v.TabVText[8], "El. Tagesspeicher"), v.CodeErzeugerTWW = 6;
            else if (e == 10 || e == 11) Setzen(v.TabVText[8], "Durchlauf- erhitzer"), v.CodeErzeugerTWW = 8;
            else if (e == 12) Setzen(v.TabVText[8], "Gas-Speicherwass- ererwärmer"), v.CodeErzeugerTWW = 1;
            if (tww->Solar) Setzen(v.TabVText[9], "Solare TWW");
        } else if (verfahren == 2) {
            Setzen(v.TabVText[3],
                   tww->DezentralTW ? "Dezentrale Trinkwarmwasserbereitung" : "Zentrale Trinkwarmwasserbereitung");
            // The flags are gathered over all pipes that are present before anything is appended,
            // so that each suffix appears once at most, however many pipes carry it, and
            // circulation comes before trace heating whatever the order of the pipes.
            bool zirkulation = false, begleit = false;
            for (const TBereichTWW::Leitung& l : tww->LeitungTW) {
                if (!l.Vorhanden) continue;
                zirkulation = zirkulation || l.LeitungArt == 1;
                begleit = begleit || l.LeitungArt == 2;
            }
            if (zirkulation) Anhaengen(v.TabVText[3], ", mit Zirkulation");
            if (begleit) Anhaengen(v.TabVText[3], ", mit Begleitheizung");
            if (tww->SpeicherD) {
                static constexpr const char* arten[] = {"indirekt beheizter Speicher", "Bivalenter Solarspeicher",
                                                        "Elektrisch beheizter Speicher", "Gasbeheizter Trinkwasserspeicher"};
                Setzen(v.TabVText[6], tww->SpeicherartD >= 0 && tww->SpeicherartD <= 3 ? arten[tww->SpeicherartD] : "");
                AufstellungText(v.TabVText[6], tww->SpeicherInnenD == 1);
            }
            const int16_t e = tww->ErzeugerD;
            if (e >= 0 && e <= 17) {
                // As with the heating generators, the ids must be consecutive in the order of the
                // kinds, here 0 to 17, and the code table needs one entry for each.
                SetzenAusTabelle(v.TabVText[8], IDS_ERZEUGER_TWW_ERSTER + e);
                static constexpr int codes[] = {2, 2, 3, 4, 11, 13, 10, 12, 12, 12, 12, 10, 6, 8, 1, 5, 19, 3};
                v.CodeErzeugerTWW = codes[e];
            }
            // Kinds 4 to 7 claim cell 9 for the supplementary heater and push the solar text to
            // cell 10. With SolarD set, kind 5 fills both cells, while kind 2 has "Solar" in cell
            // 9.
            const bool ergaenzung = e >= 4 && e <= 7;
            if (ergaenzung) Setzen(v.TabVText[9], "elektrische Ergänzungsheizung");
            if (tww->SolarD) Setzen(v.TabVText[ergaenzung ? 10 : 9], "Solar");
        } else {
            VerteilungTextTWW(v.TabVText[3], tww->VerteilungArtB == 0, tww->VerteilungInnenB == 1,
                              tww->ZirkulationB == 0);
            if (tww->SpeicherB) {
                static constexpr const char* arten[] = {"indirekt beheizter Speicher", "elektrisch beheizter Speicherr",
                                                        "Gasbeheizter Trinkwasserspeicher"};
                Setzen(v.TabVText[6], tww->SpeicherartB >= 0 && tww->SpeicherartB <= 2 ? arten[tww->SpeicherartB] : "");
                AufstellungText(v.TabVText[6], tww->SpeicherAussenB != 0);
            }
            static constexpr Erzeugertext bestand[] = {
                {"Umstell-/Wechsel- brandkessel", 1},    {"Feststoff- Kessel", 1},   {"Standard- Heizkessel", 2},
                {"Niedertemperatur- Kessel", 3},        {"Brennwert- Kessel", 4},   {"Gasbeheizter Trinkwasserspeicher", 1},
                {"Elektro-Heizungs- Wärmepumpe", 10},    {"Fern- oder Nahwärme", 5}, {"Elektro- Durchlauferhitzer", 8}};
            const int16_t e = tww->ErzeugerB;
            if (e >= 0 && e <= 8) Setzen(v.TabVText[8], bestand[e].text), v.CodeErzeugerTWW = bestand[e].code;
        }
        v.CodeTraegerTWW = Energietraeger_Vexa_Guetesiegel_Setzen(traeger);
    }

    // Ventilation is described for procedures 1 and 2 only. Under procedure 3 its cells keep the
    // "-", and the system description then has no ventilation line.
    if (la != nullptr && verfahren == 1) {
        AuslaesseText(v.TabVText[2], la->Auslaesse, la->Regelung);
        Setzen(v.TabVText[5],
               la->KanalAnteil[2] <= 50.0 ? "Verteilleitung außerhalb th. Hülle"
                                          : "Verteilleitung innerhalb th. Hülle");
        static constexpr const char* uebertrager[] = {"ohne", "WÜT 0,6", "WÜT 0,8"};
        if (la->UebertragerArt >= 0 && la->UebertragerArt <= 2) Setzen(v.TabVText[14], uebertrager[la->UebertragerArt]);
        if (la->WRG) Setzen(v.TabVText[15], la->Ventilatorart == 0 ? "AC- Ventilator" : "DC- Ventilator");
        if (la->Luftheizung) {
            const int16_t e = la->LuftErzeuger;
            if (e >= 0 && e <= 12) Setzen(v.TabVText[16], kErzeugerHA[e].text);
            if (e == 13) Setzen(v.TabVText[16], "Elekto- Heizstab");
        }
    } else if (la != nullptr && verfahren == 2) {
        AuslaesseText(v.TabVText[2], la->AuslaesseD, la->RegelungD);
        const int16_t art = la->AnlagenArtD;
        if (art >= 0 && art <= 3) SetzenAusTabelle(v.TabVText[5], IDS_LUEFTUNGSANLAGE_ERSTER + art);
        // The plant kind decides which figures appear: 1 and 3 show the exchanger's value, 2 and 3
        // the heat pump's power. Kind 3 therefore fills both cells, taking the power from
        // P_WPEingabe, whereas kind 2 uses P_WPspezifisch.
        Setzen(v.TabVText[14], art == 1 || art == 3 ? "WÜT " + Zahl("%3.2lf", la->eta_WUET) : std::string("ohne"));
        if (art == 2 || art == 3) {
            const double leistung = art == 2 ? la->P_WPspezifisch : la->P_WPEingabe; // [W/m2]
            Setzen(v.TabVText[15], "Leistung " + Zahl("%2.1lf", leistung) + " W/m²");
            static constexpr const char* heizung[] = {"Stromheizung", "Pumpenwasser- heizung", "Biomasse Wärmeerzeuger"};
            // Set first as the default, so that "ohne" remains when there is no air heating or its
            // kind is outside 0 to 2.
            Setzen(v.TabVText[16], "ohne");
            if (la->LuftheizungD && la->LuftheizungArt >= 0 && la->LuftheizungArt <= 2)
                Setzen(v.TabVText[16], heizung[la->LuftheizungArt]);
        } else {
            Setzen(v.TabVText[15], "ohne");
            Setzen(v.TabVText[16], "ohne");
        }
    }
}

namespace {

// A text of the string table with one or two numbers put in (Windows-1252 stays as it is).
std::string Formatiert(unsigned id, double a, double b = 0.0)
{
    char puffer[1024];
    // Both numbers are passed in any case; a text with one placeholder leaves b unused. The
    // placeholders in the string table have to be for doubles, in the order a, b.
    QVR_snprintf(puffer, sizeof puffer, DatacoreText(id).c_str(), a, b);
    return puffer;
}

std::string Cp(std::string_view utf8)
{
    return Utf8ToCp1252(utf8);
}

// One line of the system description: a label and the cells that are not empty.
void Zeile(std::string& text, std::string_view bezeichnung, std::initializer_list<const char*> zellen)
{
    std::string teile;
    for (const char* z : zellen) {
        // Empty cells and "-" are dropped before the separator is set, so no stray semicolon
        // arises. The label "Heizung" with the cells "Pellet-Feuerung", "-" and "Solar" gives
        // "Heizung: Pellet-Feuerung; Solar".
        if (z[0] == '\0' || std::string_view(z) == "-") continue;
        if (!teile.empty()) teile += "; ";
        teile += z;
    }
    // Without a filled cell the label is left out as well. The line break goes in front of a
    // further line, so the text neither begins nor ends with one.
    if (teile.empty()) return;
    if (!text.empty()) text += "\n";
    text += Cp(bezeichnung) + ": " + teile;
}

// Label of a plant of the older supplement 1 by its number.
std::string Beiblatt1Bezeichnung(long nr)
{
    // The stored number counts from 0, and the two inserted labels 60a and 61a shift the numbering
    // behind them: 59 gives "60", 60 gives "60a", 61 gives "61", 62 gives "61a" and 63 gives "62".
    if (nr < 60) return std::to_string(nr + 1);
    if (nr == 60) return "60a";
    if (nr == 61) return "61";
    if (nr == 62) return "61a";
    return std::to_string(nr - 1);
}

} // namespace

// Returns a clause that starts with a colon and has no full stop, because
// AnlagensystemBeschreibung puts it between its own sentence and the closing stop. An empty string
// means there is nothing to add.
std::string TAnlagenberechnung::FehlendeTabelleBestand() const
{
    // The existing-building procedure takes the transfer loss from table C.3-1, which the
    // program does not ship: a heating area without it has no expenditure.
    if (v.Anlagenverfahren != 3 || !v.MitHA) return std::string();
    // In mode 0 only the first area is looked at. The minimum with the number of areas keeps the
    // loop from running when the container is empty.
    const unsigned n = v.ModusHA == 0 ? std::min(1u, v.BereicheHA.GetItemsInContainer()) : v.BereicheHA.GetItemsInContainer();
    for (unsigned i = 0; i < n; ++i)
        if (!std::isfinite(v.BereicheHA[i]->q_H_ce))
            return Cp(": Die Tabelle C.3-1 der DIN V 4701-10 (Wärmeverluste der Übergabe), die das Verfahren für "
                      "die Heizung braucht, wird nicht mitgeliefert");
    return std::string();
}

// For procedures 1 to 3 this reads the cells of TabVText, so TabVStringsBerechnen must have run on
// the current data. The pieces are joined as Windows-1252: new literals with umlauts have to go
// through Cp, while table texts and cells must not.
std::string TAnlagenberechnung::AnlagensystemBeschreibung() const
{
    const int bilanz = v.GueltigerVerfahrensindex();
    const double e = v.e_P[bilanz];
    // The modified factor is shown for a monthly balance with a credited heat recovery.
    const bool mitStern = v.NormaleInnentemperatur != 0 && v.Lueftungsanlage != 0 && v.eta_WRG_Angabe > 0.0 &&
        v.VereinfachtesVerfahren == 0;
    const std::string system = DatacoreText(IDS_SYSTEMBESCHREIBUNG);
    std::string text;
    switch (v.Anlagenverfahren) {
    case 1:
    case 2:
    case 3: {
        static constexpr unsigned kopf[] = {IDS_EP_TABELLENVERFAHREN, IDS_EP_DETAILLIERT, IDS_EP_DETAILLIERT_4701_12};
        // A factor of zero or below is treated like one that is not finite: the sentence about the
        // undetermined factor replaces the number. The plant description follows in both cases.
        if (std::isfinite(e) && e > 0.0) {
            text = "\n" + Formatiert(kopf[v.Anlagenverfahren - 1], e) + " ";
            if (mitStern) text += "\n" + Formatiert(IDS_EP_STERN, v.e_P_Anzeige);
        } else {
            // A factor not computed is said as such, never as determined with a fill text.
            static constexpr const char* verfahren[] = {
                "dem Tabellenverfahren der DIN V 4701-10", "dem detaillierten Verfahren der DIN V 4701-10",
                "dem detaillierten Verfahren der DIN V 4701-10 in Verbindung mit der DIN V 4701-12"};
            text = "\n" + Cp("Die primärenergiebezogene Gesamt-Anlagenaufwandszahl konnte nach ") +
                   Cp(verfahren[v.Anlagenverfahren - 1]) + Cp(" nicht bestimmt werden") + FehlendeTabelleBestand() +
                   ".";
        }
        // The description of the plant from its result cells (the table texts of the
        // first area of each kind).
        std::string beschreibung;
        Zeile(beschreibung, "Heizung",
              {v.TabVText[11], v.TabVText[12], v.TabVText[13], v.TabVText[1], v.TabVText[4], v.TabVText[7]});
        Zeile(beschreibung, "Trinkwassererwärmung",
              {v.TabVText[8], v.TabVText[9], v.TabVText[10], v.TabVText[3], v.TabVText[6]});
        Zeile(beschreibung, "Lüftung", {v.TabVText[5], v.TabVText[14], v.TabVText[15], v.TabVText[16], v.TabVText[2]});
        text += "\n\n" + system + ":\n\n" + beschreibung;
        break;
    }
    case 4:
        text = "\n" + Formatiert(IDS_EP_SYSTEMKOMBINATION, e) + " \n\n" + system + ":\n\n" + DatacoreText(IDS_SYSTEMKOMBINATION_ERSTER + v.SK_Code1) + "\n" +
            DatacoreText(IDS_BAUALTERSKLASSE_ERSTER + v.SK_Code2) + Cp("\nEnergieträger: ") + DatacoreText(IDS_ENERGIETRAEGER_ERSTER + v.SK_Heizoel);
        break;
    case 5: {
        // The factor is the user's, not computed: said so, with the carrier it was entered for.
        const std::string beschreibung =
            v.AnlagenbeschreibungText.empty() ? Cp("(keine Beschreibung eingegeben)") : v.AnlagenbeschreibungText;
        const int c = v.TraegerVorgabe;
        // The difference of the last and first id is the highest valid carrier index. The check
        // keeps a value outside it from picking an unrelated string, and "--" is printed instead.
        const std::string traeger = c >= 0 && c <= IDS_ENERGIETRAEGER_LETZTER - IDS_ENERGIETRAEGER_ERSTER
                                        ? DatacoreText(IDS_ENERGIETRAEGER_ERSTER + static_cast<unsigned>(c))
                                        : std::string("--");
        text = "\n" + DatacoreText(IDS_ANLAGENBESCHREIBUNG) + ": \n" + beschreibung + "\n" +
               Cp("Die Anlagenaufwandszahl ist vom Anwender eingegeben, nicht berechnet; Energieträger: ") + traeger +
               "\n" + Formatiert(IDS_EP_EINGABE, e);
        if (mitStern) text += "\n" + Formatiert(IDS_EP_STERN_EINGABE, v.e_P_Anzeige);
        break;
    }
    case 6:
        // The surcharge fills the first placeholder of the text and the factor the second.
        text = "\n" + Formatiert(IDS_EP_ANGEPASST, v.ZuschlagProzent, e);
        if (mitStern) text += "\n" + Formatiert(IDS_EP_STERN_EINGABE, v.e_P_Anzeige);
        break;
    case 0:
        if (v.EnEVAusgabe == 0 || v.EnEVAusgabe == 1) {
            // Here the plant number is printed as stored, whereas the older supplement in the
            // other branch needs Beiblatt1Bezeichnung to turn its number into a label.
            const std::string nr = std::to_string(v.AnlageNrBeiblatt2007);
            text = "\r\n" + DatacoreText(IDS_ANLAGE_BEIBLATT1_2007) + "\r\n" + Cp("Anlage ") + nr + "\r\n\r\n" + system + ":\r\n\r\n" +
                   Cp("Anlagensystem ") + nr + Cp(" des Beiblatts 1 zu DIN V 4701-10 (2007-02)");
        } else {
            const long nr = v.AnlageNrBeiblatt1;
            const std::string bezeichnung = Beiblatt1Bezeichnung(nr);
            text = "\r\n";
            if (bezeichnung == "60a" || bezeichnung == "61a") text += "\r\n" + DatacoreText(IDS_AUSNAHME_STROM);
            char kopf[256];
            // Formatiert passes only doubles, but this placeholder takes the label as a string, so
            // the text is formatted here. Anything beyond 255 characters would be cut off.
            std::snprintf(kopf, sizeof kopf, DatacoreText(IDS_ANLAGE_BEIBLATT1).c_str(), bezeichnung.c_str());
            text += kopf + Cp("Anlage ") + bezeichnung;
            if (v.AnlageNrBeiblatt1Zusatz) text += "\r\n" + DatacoreText(IDS_PRODUKTKENNWERTE);
            const std::string teil = Cp("nach Anlage ") + bezeichnung + Cp(" des Beiblatts 1");
            text += "\r\n\r\n" + system + ":\r\n\r\n" + DatacoreText(IDS_TRINKWASSERERWAERMUNG) + ":\r\n" + teil + "\r\n\r\n" +
                    DatacoreText(IDS_LUEFTUNG) + ":\r\n" + teil + "\r\n\r\n" + DatacoreText(IDS_HEIZUNG) + ":\r\n" + teil;
        }
        break;
    default: break;
    }
    // A factor not computed names the tables it lacked and how they are added; a look-up
    // outside a table's range names the value and the range.
    if (!std::isfinite(e)) {
        if (const std::string maengel = AnlagenmaengelText(v); !maengel.empty()) text += "\n\n" + maengel;
        const std::string fehlend = FehlendeTabellenText(v);
        if (!fehlend.empty()) text += "\n\n" + fehlend;
    }
    // Stands outside the test for a finite factor on purpose of the report: a look-up beyond a
    // table's range is told even when a factor was computed.
    const std::string bereich = TabellenbereichText(v);
    if (!bereich.empty()) text += "\n\n" + bereich;
    return text;
}
