// The residential form's archive file: its key table, the seal's tables with their code
// lists, the passes over the file, and the open, read and save commands around them.

#include "wohnen/TForm1WG.h"

#include "wohnen/TOpenLumoFile.h"

#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "bindung/Schluesseltabelle.h"
#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"
#include "einstellungen/Ordner.h"

#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <tuple>

namespace certprint {

namespace {

// These strings are section names in the archive file itself, used by the key table and by the
// seal code alike. Changing one means that the keys of archives already written are no longer
// found.
const char* const Evaluierung = "Evaluierung";
const char* const Siegel = "vexa-Guetesiegel";
const char* const Allgemein = "Allgemeine_Angaben";
const char* const Bewertung = "Bewertungsgroessen";
const char* const Bedarf = "Energiebedarf";
const char* const Verbrauch = "Energieverbrauch";
const char* const Empfehlungen = "Modernisierungsempfehlungen";

using Z = TSchluesselzeile;
using A = TZielart;
using P = TDurchlauf;

// The key in the file and the name of the control are separate arguments because they can differ:
// row 56 stores the control Ht under the key HT.
Z Feld(int nr, const char* sek, const char* key, const char* ziel, int kind = rwkText)
{
    return {nr, sek, A::Steuerelement, key, ziel, kind};
}
Z Box(int nr, const char* sek, const char* key, const char* ziel, P pass = P::Immer)
{
    // The pass defaults to rows bound in each pass. The seal's boxes, rows 114 to 116, hand in
    // P::Siegel instead.
    return {nr, sek, A::Steuerelement, key, ziel, rwkCheckBox, pass};
}
Z Text(int nr, const char* sek, const char* key, const char* ziel, P pass = P::Immer)
{
    return {nr, sek, A::Text, key, ziel, rwkText, pass};
}
// A three-value group of edits named basis + "_Ist"/"_1"/"_2" (ist nullptr: none).
Z Gruppe(int nr, const char* sek, const char* key, const char* suffix, const char* ist, const char* v1,
         const char* v2, P pass)
{
    // The suffix belongs to the actual value alone; the variants take "_1" and "_2". So "A_Huelle"
    // with "_Ist" gives A_Huelle_Ist, A_Huelle_1 and A_Huelle_2, while "qh" with an empty suffix
    // gives qh, qh_1 and qh_2. Row 64 passes no actual edit because row 56 already binds the bare
    // key HT.
    return {nr, sek, A::Varianten, key, ist, rwkText, pass, suffix, v1, v2};
}
Z Spalte(int nr, const char* sek, const char* key, const char* grid, int col, int bis)
{
    // A column stands for one key per grid row, from 1 to bis, with the row number appended:
    // "Endenergiebedarf_Heizung" becomes Endenergiebedarf_Heizung_1 to _3. Grid row 0 is not
    // stored.
    return {nr, sek, A::Spalte, key, grid, rwkText, P::Immer, "", nullptr, nullptr, col, 1, bis};
}
Z Zelle(int nr, const char* key, int col, int row)
{
    // A single cell has the same first and last row, and its key is used as it stands, with no row
    // number added.
    return {nr, Empfehlungen, A::Zelle, key, "GridModVergleich", rwkText, P::Immer, "", nullptr, nullptr, col, row, row};
}

// The residential archive file, rows 3 to 124 in the order of a new file (rows 1 and 2,
// the application type and the program's version, are written before them).
const std::vector<Z>& Schluesseltabelle()
{
    // Built once, at the first call. The rows hold plain character pointers, so each key needs
    // storage that lasts as long as the table; string literals do, and the composed keys further
    // down need a static list.
    static const std::vector<Z> t = [] {
        // The row numbers are more than labels. Durchlauf and WGPlaene react to rows 5 and 117 to
        // 122 by number, and Durchlauf also to 66, 82 and 93, so renumbering means changing those
        // places too. Row 5 has to come before the first row bound only with the seal, because the
        // seal flag of the pass is set right after it.
        std::vector<Z> r = {
            Text(3, Evaluierung, "Version_Interface", "InterfaceRelease"),
            Text(4, Evaluierung, "Software", "SoftwareText"),
            Box(5, Siegel, "IstGuetesiegelAusweis", "QSPassCheckBox"),
            Feld(6, Allgemein, "Objekt_Typ", "Objekt_Typ"),
            Feld(7, Allgemein, "Objekt_PLZ", "Objekt_PLZ"),
            Feld(8, Allgemein, "Objekt_Ort", "Objekt_Ort"),
            Feld(9, Allgemein, "Objekt_Strasse", "Objekt_Strasse"),
            Feld(10, Allgemein, "Objekt_Gebaeudeteil", "Objekt_Gebaeudeteil"),
            Feld(11, Allgemein, "Baujahr_Gebaeude", "Baujahr_Gebaeude"),
            Feld(12, Allgemein, "Baujahr_Anlage", "Baujahr_Anlage"),
            Feld(13, Allgemein, "Anzahl_Wohneinheiten", "Anzahl_Wohneinheiten"),
            Feld(14, Allgemein, "Erstellungsdatum", "Erstellungsdatum"),
            Feld(15, Allgemein, "GueltigBis", "GueltigBis"),
            Box(16, Allgemein, "Ausstellgrund_Neubau", "cbNeubau"),
            Box(17, Allgemein, "Ausstellgrund_Vermietung", "cbVermietung"),
            Box(18, Allgemein, "Ausstellgrund_Modernisierung", "cbModernisierung"),
            Box(19, Allgemein, "Ausstellgrund_Sonstiges", "cbSonstiges"),
            Box(20, Allgemein, "Ermittlung_durch_Energiebedarf", "cbBedarf"),
            Box(21, Allgemein, "Ermittlung_durch_Energieverbrauch", "cbVerbrauch"),
            Box(22, Allgemein, "HinweiseZusatzInfos", "cbZusaetzlicheInformationen"),
            Box(23, Allgemein, "Aussteller_AusgabeArt", "Aussteller_AusgabeART"),
            Box(24, Allgemein, "Datenerhebung_Eigentuemer", "cbEigentuemer"),
            Box(25, Allgemein, "Datenerhebung_Aussteller", "cbAussteller"),
            Feld(26, Allgemein, "Aussteller_Firma", "Aussteller_Firma"),
            Feld(27, Allgemein, "Aussteller_Vorname_Name", "Aussteller_Vorname_Name"),
            Feld(28, Allgemein, "Aussteller_Strasse_Nr", "Aussteller_Strasse_Nr"),
            Feld(29, Allgemein, "Aussteller_PLZ_Ort", "Aussteller_PLZ_Ort"),
            Feld(30, Allgemein, "VexaAusstellerNr", "VexaAusstellerNr"),
            Text(31, Allgemein, "AusstellerLogo_Pfad", "AusstellerLogoPfad"),
            Text(32, Allgemein, "AusstellerUnterschrift_Pfad", "AusstellerUnterschriftPfad"),
            Box(33, Allgemein, "Aussteller_AusgabeUnterschrift", "cbUnterschrift"),
            Text(34, Allgemein, "GebaeudeFoto_Pfad", "GebaeudefotoPfad"),
            Gruppe(35, Allgemein, "AN", "", "AN", "tbAN_1", "tbAN_2", P::IstImmer),
            Gruppe(36, Allgemein, "Wohnflaeche", "", "tbWohnflaeche_Ist", "tbWohnflaeche_1", "tbWohnflaeche_2",
                   P::IstImmer),
            Gruppe(37, Bewertung, "A_Huelle", "_Ist", "tbA_Ist", "tbA_1", "tbA_2", P::Siegel),
            Gruppe(38, Bewertung, "AVeVerhaeltnis", "", "tbAzuVe_Ist", "tbAzuVe_1", "tbAzuVe_2", P::IstImmer),
            Gruppe(39, Bewertung, "qh", "", "tbQh_Ist", "tbQh_1", "tbQh_2", P::IstImmer),
            Text(40, Bewertung, "qtw_1", "QtwText1", P::Siegel),
            Text(41, Bewertung, "qtw_2", "QtwText2", P::Siegel),
            Gruppe(42, Bewertung, "eP", "", "tbEP_Ist", "tbEP_1", "tbEP_2", P::IstImmer),
            Gruppe(43, Bewertung, "tHP", "", "tbTHP_Ist", "tbTHP_1", "tbTHP_2", P::IstImmer),
            Gruppe(44, Bewertung, "nLA", "", "tbNA_Ist", "tbNA_1", "tbNA_2", P::IstImmer),
            Gruppe(45, Bewertung, "Ve", "_Ist", "tbVe_Ist", "tbVe_1", "tbVe_2", P::Siegel),
            Gruppe(46, Bewertung, "Vi", "_Ist", "tbVi_Ist", "tbVi_1", "tbVi_2", P::Siegel),
            Gruppe(47, Bewertung, "UWB", "_Ist", "tbUWB_Ist", "tbUWB_1", "tbUWB_2", P::Siegel),
            Gruppe(48, Bewertung, "Q_h_d", "_Ist", "tbQhd_Ist", "tbQhd_1", "tbQhd_2", P::Siegel),
            Gruppe(49, Bewertung, "Q_h_s", "_Ist", "tbQhs_Ist", "tbQhs_1", "tbQhs_2", P::Siegel),
            Gruppe(50, Bewertung, "Q_tw_d", "_Ist", "tbQtwd_Ist", "tbQtwd_1", "tbQtwd_2", P::Siegel),
            Gruppe(51, Bewertung, "Q_tw_s", "_Ist", "tbQtws_Ist", "tbQtws_1", "tbQtws_2", P::Siegel),
            Text(52, Bewertung, "Radio_Lueftung", "RadioLueftungText"),
            Text(53, Bewertung, "qtw", "QtwText"),
            Text(54, Bewertung, "Radio_Verfahren_Qh", "RadioVerfahrenQhText"),
            Text(55, Bewertung, "Radio_Verfahren_eP", "RadioVerfahrenEPText"),
            Feld(56, Bedarf, "HT", "Ht"),
            Feld(57, Bedarf, "qP", "qP"),
            Feld(58, Bedarf, "CO2", "CO2"),
            Feld(59, Bedarf, "qE", "qE"),
            Feld(60, Bedarf, "qP_EnEV", "qP_EnEV"),
            Feld(61, Bedarf, "HT_EnEV", "Ht_EnEV"),
            Gruppe(62, Bedarf, "qP_EnEV_Neubau", "_Ist", "tbEnEVNeuQP_Ist", "tbEnEVNeuQP_1", "tbEnEVNeuQP_2", P::Siegel),
            Gruppe(63, Bedarf, "qP_EnEV_Modernisierung", "_Ist", "tbEnEVModQP_Ist", "tbEnEVModQP_1", "tbEnEVModQP_2",
                   P::Siegel),
            Gruppe(64, Bedarf, "HT", "", nullptr, "tbHT_1", "tbHT_2", P::Siegel),
            Gruppe(65, Bedarf, "HT_EnEV_Neubau", "", nullptr, "tbEnEVNeuHT_1", "tbEnEVNeuHT_2", P::Siegel),
            Gruppe(66, Bedarf, "HT_EnEV_Modernisierung", "_Ist", "tbEnEVModHT_Ist", "tbEnEVModHT_1", "tbEnEVModHT_2",
                   P::Siegel),
            Box(67, Bedarf, "ErneuerbareEnergien_Einsetzbarkeit", "cbEEEinsetzbarkeit"),
            Box(68, Bedarf, "ErneuerbareEnergien_Heizung", "cbEEHeizung"),
            Box(69, Bedarf, "ErneuerbareEnergien_Warmwasser", "cbEEWarmwasser"),
            Box(70, Bedarf, "ErneuerbareEnergien_Lueftung", "cbEELueftung"),
            Box(71, Bedarf, "ErneuerbareEnergien_Kuehlung", "cbEEKuehlung"),
            Box(72, Bedarf, "Lueftungskonzept_Fensterlueftung", "cbFensterlueftung"),
            Box(73, Bedarf, "Lueftungskonzept_Schachtlueftung", "cbSchachtlueftung"),
            Box(74, Bedarf, "Lueftungskonzept_LueftungsanlageOhneWRG", "cbLueftungsanlageOhneWRG"),
            Box(75, Bedarf, "Lueftungskonzept_LueftungsanlageMitWRG", "cbLueftungsanlageMitWRG"),
            Spalte(76, Bedarf, "Endenergiebedarf_Energietraeger", "GridEnergieBedarf", 0, 3),
            Spalte(77, Bedarf, "Endenergiebedarf_Heizung", "GridEnergieBedarf", 1, 3),
            Spalte(78, Bedarf, "Endenergiebedarf_Warmwasser", "GridEnergieBedarf", 2, 3),
            Spalte(79, Bedarf, "Endenergiebedarf_Hilfsgeraete", "GridEnergieBedarf", 3, 3),
            Spalte(80, Bedarf, "Endenergiebedarf_Gesamt", "GridEnergieBedarf", 4, 3),
            Feld(81, Verbrauch, "Energieverbrauchskennwert", "qVerbrauch"),
            Feld(82, Verbrauch, "Warmwasser_enthalten", "rbEVWWenthalten", rwkRadioButton),
            Box(83, Verbrauch, "Wird_gekuehlt", "cbEVKuehlung"),
        };
        const char* verbrauch[] = {"Energieverbrauch_Energietraeger",    "Energieverbrauch_Zeitraum_von",
                                   "Energieverbrauch_Zeitraum_bis",      "Energieverbrauch_Brennstoffmenge",
                                   "Energieverbrauch_Anteil_Warmwasser", "Energieverbrauch_Klimafaktor",
                                   "Energieverbrauch_Kennwert_Heizung",  "Energieverbrauch_Kennwert_Warmwasser",
                                   "Energieverbrauch_Kennwert"};
        // Nine columns take rows 84 to 92, each with 45 keys, whatever number of rows the grid
        // shows. What does not fit the grid is held in VerbrauchWeitereZeilen, and the limit of 45
        // recurs in VerbrauchZelleSetzen and in Durchlauf's extra-cell callback.
        for (int c = 0; c < 9; ++c) r.push_back(Spalte(84 + c, Verbrauch, verbrauch[c], "GridEnergieVerbrauch", c, 45));
        // The file stores one of the two radio buttons. Durchlauf sets the other one from it after
        // a read of this row, as it does for row 82.
        r.push_back(Feld(93, Empfehlungen, "Empfehlungen_moeglich", "rbModMoeglich", rwkRadioButton));
        r.push_back(Spalte(94, Empfehlungen, "Empfehlungen_Bau_Anlagenteil", "GridModTipps", 1, 32));
        r.push_back(Spalte(95, Empfehlungen, "Empfehlungen_Massnahmen", "GridModTipps", 2, 32));
        // These two cells lie in the columns of variant 1 and variant 2 (2 and 4), above the
        // figures bound by the loop below.
        r.push_back(Zelle(96, "Vergleich_gemaessNummern_1", 2, 1));
        r.push_back(Zelle(97, "Vergleich_gemaessNummern_2", 4, 1));
        // Rows 2 to 4 of the comparison by column: actual state, variant 1, its saving, variant 2, its saving.
        const char* basen[] = {"Vergleich_qP", "Vergleich_qE", "Vergleich_CO2"};
        const char* endungen[] = {"_Ist", "_1", "_Prozent_1", "_2", "_Prozent_2"};
        static std::vector<std::string> namen; // the keys live as long as the table
        // The reserve is needed, not a mere speed-up. The table keeps c_str() pointers into these
        // strings, and a vector that grew would move them; short strings may keep their characters
        // inside the object, so earlier pointers would dangle. Five columns times three figures
        // make 15, so a further column or figure needs a larger reserve.
        namen.reserve(15);
        int nr = 98;
        // Columns run outside and figures inside, which fixes the row numbers 98 to 112. For c = 2
        // and b = 1 the number is 98 + 3 + 1 = 102, the key Vergleich_qE_1 and the cell column 2,
        // row 3. The next fixed row, 113, follows directly.
        for (int c = 1; c <= 5; ++c)
            for (int b = 0; b < 3; ++b) {
                namen.push_back(std::string(basen[b]) + endungen[c - 1]);
                r.push_back(Zelle(nr++, namen.back().c_str(), c, b + 2));
            }
        r.push_back(Text(113, Siegel, "GueteSiegelID", "GueteSiegelID", P::SiegelSchreiben));
        r.push_back(Box(114, Siegel, "Vereinfachungen_UWert", "chbVereinfachungenUWert", P::Siegel));
        r.push_back(Box(115, Siegel, "Vereinfachungen_Flaechenermittlung", "chbVereinfachungenFlaechen", P::Siegel));
        r.push_back(Box(116, Siegel, "Vereinfachungen_Anlagentechnik", "chbVereinfachungenAnlage", P::Siegel));
        // These rows have neither key nor target. They mark the places at which the pass calls the
        // Eigene callback, which picks a seal table by the row number.
        for (int n = 117; n <= 122; ++n) r.push_back({n, Siegel, A::Eigene, nullptr, nullptr, rwkText, P::Siegel});
        // In the section the pass is in: the seal's with the seal on, else the recommendations'.
        r.push_back(Gruppe(123, nullptr, "SolaranlageFuerHeizung", "_Ist", "tbSolarH_Ist", "tbSolarH_1", "tbSolarH_2",
                           P::Immer));
        // Without a section of its own this row, like 123, is left out of the place lookup in
        // Archivorte.
        r.push_back(Gruppe(124, nullptr, "SolaranlageFuerWW", "_Ist", "tbSolarWW_Ist", "tbSolarWW_1", "tbSolarWW_2",
                           P::Immer));
        return r;
    }();
    return t;
}

// --- the seal's tables

// A code list: the cell texts and their codes in the file.
struct TCodeliste
{
    // The two lists run in parallel: the code of Text[i] is Code[i], so both must have the same
    // length.
    std::vector<std::string> Text, Code;
};

// Numbers the texts in their order, starting at ersterCode. The yes/no list from 0 gives "0" and
// "1"; the energy sources from 1 give "Erdgas" the code "1" and "Nicht vorhanden" the code "17". A
// text put in the middle shifts the codes of all later ones and so changes the meaning of archives
// already written.
TCodeliste Liste(std::vector<std::string> text, int ersterCode)
{
    TCodeliste l{std::move(text), {}};
    for (size_t i = 0; i < l.Text.size(); ++i) l.Code.push_back(std::to_string(ersterCode + static_cast<int>(i)));
    return l;
}

// The position in this list sets the code in the file, for heating and for hot water. The bytes
// are Windows-1252. The literal with "\xDF" is split because the "e" that follows would otherwise
// be read as a further hex digit.
const std::vector<std::string> Heizanlagen = {"Sonstige Kessel",
                                              "Standardkessel",
                                              "Niedertemperatur-Kessel",
                                              "Brennwert-Kessel",
                                              "Nah-/Fernw\xE4rme",
                                              "Elektro-Speicher, zentral",
                                              "Elektro-Speicher, dezentral",
                                              "El.-Direkthzg./Durchlauferh.",
                                              "Sonstige W\xE4rmepumpen",
                                              "W\xE4rmepumpe Au\xDF" "enluft",
                                              "W\xE4rmepumpe Erdreich",
                                              "W\xE4rmepumpe Abluft",
                                              "W\xE4rmepumpe Grundwasser",
                                              "W\xE4rmepumpe, mehrere",
                                              "Einzelofen, \xF6lbefeuert",
                                              "Einzelofen, Steinkohle",
                                              "Einzelofen, Holz",
                                              "Einzelofen/Durchlauferh., Gas",
                                              "Kraft-W\xE4rme-Kopplung",
                                              "Solarthermische Anlage",
                                              "Dampferzeuger",
                                              "Sonstige"};

// The nine lists, by their number.
const TCodeliste& Codeliste(int n)
{
    // The position in this array is the list number used in the seal tables, so lists may be added
    // at the end but not moved.
    static const TCodeliste listen[] = {
        Liste({"nein", "teilweise", "ja"}, 0),
        Liste({"nein", "ja"}, 0),
        Liste({"Erdgas", "Erdgas E", "Erdgas LL", "Fl\xFCssiggas", "Heiz\xF6l", "Kohle", "Steinkohle", "Braunkohle",
               "Biomasse", "Scheitholz", "Holz-Pellets", "Holzhackschnitzel", "Sonstige Biomasse", "Strom",
               "Nah-/Fernw\xE4rme", "Sonstige", "Nicht vorhanden"},
              1),
        Liste(Heizanlagen, 1),
        [] {
            // The hot-water list puts its extra entry in front and counts from 0. "Sonstige
            // Kessel" therefore keeps code 1, and the 22 plant codes agree with those of the
            // heating list.
            std::vector<std::string> t = {"Mit Heizung kombiniert"};
            t.insert(t.end(), Heizanlagen.begin(), Heizanlagen.end());
            return Liste(t, 0);
        }(),
        Liste({"nicht vorhanden", "vorhanden"}, 0),
        Liste({"nicht erneuern/einbauen", "einbauen oder erneuern"}, 0),
        Liste({"nicht vorhanden", "zentrale Anlage", "dezentrale Anlage"}, 0),
        Liste({"nicht erneuern/einbauen", "zentrale Anlage", "dezentrale Anlage"}, 0),
    };
    // List numbers run from 1 to 9. The 0 that stands for "no list" must be sorted out before the
    // call, as SiegelzelleBinden does.
    return listen[n - 1];
}

// One cell of a seal table: the key (the part put in for "%"), its column, its code list (0: none).
struct TSiegelzelle
{
    const char* Schluessel;
    int Spalte;
    int Liste = 0;
};

// These names are parts of file keys, and their order is that of the grid rows: entry r - 1
// belongs to row r.
const char* const Huellteile[] = {"Dach", "Aussenwand", "Fenster_Tueren", "Boden"};
const char* const Anlagenteile[] = {"Heizung", "Warmwasser", "Solaranlage", "Lueftungsanlage"};

// The keys already carry "_Ist", so this table is bound with an empty suffix.
const std::vector<TSiegelzelle> TabelleA = {
    {"Flaeche_%_Ist", 1}, {"UWert_%_Ist", 2}, {"Anteil_Energieverluste_%_Ist", 3}};
// Bound once for each variant, with "_1" or "_2" appended. The columns differ from the table of
// the actual state: the U-value is in column 5 instead of 2. Column 4 has no key in the file.
const std::vector<TSiegelzelle> TabelleB = {
    {"SanierungBeruecksichtigt_%", 1, 1}, {"Flaeche_%", 2}, {"UWert_%", 5}, {"Anteil_Energieverluste_%", 3}};
// Plant rows by their row: 1 heating, 2 hot water, 3 solar, 4 ventilation.
const std::vector<TSiegelzelle> TabelleC[] = {
    {{"Baujahr_%", 1}, {"Energietraeger_%_Ist", 3, 3}, {"Leistung_%_Ist", 4}, {"fP_%_Ist", 6}, {"eg_%_Ist", 7},
     {"Deckungsanteil_%_Ist", 8}, {"Anlagensystem_Heizung_Ist", 2, 4}},
    {{"Baujahr_%", 1}, {"Energietraeger_%_Ist", 3, 3}, {"Leistung_%_Ist", 4}, {"fP_%_Ist", 6}, {"eg_%_Ist", 7},
     {"Deckungsanteil_%_Ist", 8}, {"Anlagensystem_Warmwasser_Ist", 2, 5}},
    {{"Baujahr_%", 1}, {"SolaranlageVorhanden_Ist", 2, 6}, {"Kollektorflaeche_Solaranlage_Ist", 4}},
    {{"Baujahr_%", 1}, {"Lueftungsanlage_Ist", 2, 8}, {"Wirkungsgrad_Lueftungsanlage_Ist", 4}},
};
// Here, too, the columns are not those of the actual state: the output is in column 5 instead of 4
// and fP in 4 instead of 6. Solar and ventilation have no separate renovation flag; their lists 7
// and 9 say in column 2 whether the plant is to be renewed.
const std::vector<TSiegelzelle> TabelleD[] = {
    {{"SanierungBeruecksichtigt_%", 1, 2}, {"Energietraeger_%", 3, 3}, {"Leistung_%", 5}, {"fP_%", 4}, {"eg_%", 7},
     {"Deckungsanteil_%", 8}, {"Anlagensystem_Heizung", 2, 4}},
    {{"SanierungBeruecksichtigt_%", 1, 2}, {"Energietraeger_%", 3, 3}, {"Leistung_%", 5}, {"fP_%", 4}, {"eg_%", 7},
     {"Deckungsanteil_%", 8}, {"Anlagensystem_Warmwasser", 2, 5}},
    {{"SolaranlageVorhanden", 2, 7}, {"Kollektorflaeche_Solaranlage", 5}},
    {{"Lueftungsanlage", 2, 9}, {"Wirkungsgrad_Lueftungsanlage", 5}},
};

// Replaces the first "%" and appends the suffix: "UWert_%" with "Dach" and "_1" becomes
// UWert_Dach_1. A pattern without "%" gets the suffix alone, so "SolaranlageVorhanden" with "_2"
// becomes SolaranlageVorhanden_2.
std::string SiegelSchluessel(const char* muster, const char* teil, const std::string& suffix)
{
    std::string k = muster;
    if (const auto p = k.find('%'); p != std::string::npos) k.replace(p, 1, teil);
    return k + suffix;
}

// Binds one seal cell in the direction the mode gives. Cells without a code list carry their text
// as it is; the others are converted between the text shown in the grid and the code in the file.
void SiegelzelleBinden(TVexaCommons& v, TIniFile* ini, int mode, const std::string& section, const TSiegelzelle& z,
                       const char* teil, const std::string& suffix, TStringGrid* grid, int zeile)
{
    const std::string key = SiegelSchluessel(z.Schluessel, teil, suffix);
    if (!z.Liste) {
        v.RWGridCell(ini, mode, section, key, grid, z.Spalte, zeile);
        return;
    }
    const TCodeliste& l = Codeliste(z.Liste);
    // The count handed over is the highest index, not the length: 2 for a list of three texts.
    v.RWGridCell_ConvertArray(ini, mode, section, key, grid, z.Spalte, zeile, static_cast<int>(l.Text.size()) - 1,
                              l.Text.data(), l.Code.data());
}

// --- the archive's numbers and names

bool ArchivGecheckt(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

// Lower-cases byte by byte by the Windows-1252 table, so umlauts are covered and the result does
// not depend on the locale.
std::string Kleinbuchstaben(std::string t)
{
    for (char& c : t) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
    return t;
}

bool Vorhanden(const std::string& pfad)
{
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as a name
    // that is taken.
    struct stat st
    {
    };
    return ::lstat(TVexaCommons::Dateiname(pfad).c_str(), &st) == 0;
}

// Releases compared by their dotted numbers; a part that is not a whole number is no release.
bool ReleaseLesen(const std::string& text, std::vector<long>& teile)
{
    // Splits at the dots: "2.0.3" gives 2, 0 and 3. Empty text, "2..3" and "3.0b" are refused.
    // After a refusal the vector may still hold the parts read up to there.
    teile.clear();
    size_t start = 0;
    while (true) {
        const size_t punkt = text.find('.', start);
        const std::string teil = text.substr(start, punkt == std::string::npos ? std::string::npos : punkt - start);
        // Nine digits at most keep stol within the range of a long, even one of 32 bits, so it
        // cannot throw here.
        if (teil.empty() || teil.size() > 9 || teil.find_first_not_of("0123456789") != std::string::npos) return false;
        teile.push_back(std::stol(teil));
        if (punkt == std::string::npos) return true;
        start = punkt + 1;
    }
}

// Compares number by number, so 2.0.10 is above 2.0.3 although it sorts lower as text. Missing
// parts count as 0: "2.1" passes as 2.1.0, while "2.0" fails as 2.0.0. A text that is no release
// fails.
bool ReleaseAusreichend(const std::string& release)
{
    std::vector<long> ist, mindestens;
    if (!ReleaseLesen(release, ist)) return false;
    (void)ReleaseLesen("2.0.3", mindestens);
    while (ist.size() < mindestens.size()) ist.push_back(0);
    return !std::lexicographical_compare(ist.begin(), ist.end(), mindestens.begin(), mindestens.end());
}

// The five base-36 digits of a certificate number's time stamp (minutes since 2004).
constexpr long Basis36Hoch4 = 36L * 36 * 36 * 36;

// Fills the digits from the right, padded with zeros: 35 gives "0000Z" and 36 gives "00010". The
// number must not be negative, and from 36 to the power of 5 on the leading digits would be lost;
// FreieNummer checks that limit before it counts on.
std::string StempelZiffern(long n)
{
    std::string t(5, '0');
    for (int i = 4; i >= 0; --i) {
        const long d = n % 36;
        t[static_cast<size_t>(i)] = static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10);
        n /= 36;
    }
    return t;
}

// The reverse of StempelZiffern: "00010" gives 36. It takes exactly five characters and no
// lower-case letters. The result in n counts only when true is returned.
bool StempelLesen(const std::string& t, long& n)
{
    if (t.size() != 5) return false;
    n = 0;
    for (char c : t) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'Z') d = c - 'A' + 10;
        else return false;
        n = n * 36 + d;
    }
    return true;
}

// The start is midnight of 1 January 2004 in local time; tm_isdst at -1 lets mktime find out about
// daylight saving. The added 30 seconds round to the nearest minute.
long MinutenSeit2004()
{
    std::tm anfang{};
    anfang.tm_year = 104;
    anfang.tm_mon = 0;
    anfang.tm_mday = 1;
    anfang.tm_isdst = -1;
    const std::time_t t0 = std::mktime(&anfang);
    return static_cast<long>((std::difftime(std::time(nullptr), t0) + 30) / 60);
}

std::string Heute()
{
    const std::time_t t = std::time(nullptr);
    std::tm h{};
    localtime_r(&t, &h);
    // The tm fields count years from 1900 and months from 0, hence the two corrections.
    return DatumText(h.tm_year + 1900, h.tm_mon + 1, h.tm_mday);
}

} // namespace

// --- the passes

bool TForm1WG::RWControlVarianten(TIniFile* ini, int mode, const std::string& section, const std::string& basis,
                                  const std::string& suffix, TEdit* ist, TEdit* v1, TEdit* v2, int kind)
{
    // The qualified name is needed: inside the member function the bare name would find this
    // member first and not the free function of the same name.
    return certprint::RWControlVarianten(VexaCommons(), ini, mode, section, basis, suffix, ist, v1, v2, kind);
}

// Presents the grid and the rows held beyond it as one table. A cell that is held nowhere reads as
// empty text.
std::string TForm1WG::VerbrauchZelle(int col, int row) const
{
    if (row < GridEnergieVerbrauch->GetRowCount()) return GridEnergieVerbrauch->GetCell(col, row);
    const auto it = VerbrauchWeitereZeilen.find({col, row});
    return it == VerbrauchWeitereZeilen.end() ? std::string() : it->second;
}

// The counterpart of VerbrauchZelle. Rows the grid has go into the grid, further rows up to 45
// into the map. Beyond row 45 the text is dropped, since the archive has no key for it.
void TForm1WG::VerbrauchZelleSetzen(int col, int row, const std::string& text)
{
    if (row < GridEnergieVerbrauch->GetRowCount()) GridEnergieVerbrauch->SetCell(col, row, text.c_str());
    else if (col >= 0 && col < GridEnergieVerbrauch->GetColCount() && row <= 45) VerbrauchWeitereZeilen[{col, row}] = text;
}

namespace {

void Bewerten(const std::function<void(TEingabeGrid&, int)>& hook, TEingabeGrid* grid, int zeile)
{
    // Both the hook and the grid are optional; without either of them there is nothing to rate.
    if (!hook || !grid) return;
    // A rating that cannot be made (a cell that is no number) leaves the pass going.
    try {
        hook(*grid, zeile);
    } catch (const std::exception&) {
    }
}

} // namespace

void TForm1WG::RWGuetesiegelHuelle(TIniFile* ini, int mode, const std::string& section, TEingabeGrid* grid,
                                   const std::string& suffix)
{
    TVexaCommons& v = VexaCommons();
    // The cells of a row are bound first, since the rating after a read works on that row's
    // values. UWertOhneSanierung then gets the renovation flag from column 1, in all modes and not
    // only on a read. The grid must exist here, even though Bewerten accepts none.
    for (int r = 1; r <= 4; ++r) {
        for (const TSiegelzelle& z : TabelleB) SiegelzelleBinden(v, ini, mode, section, z, Huellteile[r - 1], suffix, grid, r);
        if (mode == rwmRead) Bewerten(SiegelzeileBewerten, grid, r);
        UWertOhneSanierung(grid->GetCell(1, r), grid, r);
    }
}

// The order of the arguments differs from RWGuetesiegelHuelle: suffix before section, and the mode
// last. Suffix and section are both strings, so the compiler does not notice if they are swapped.
void TForm1WG::RWGuetesiegelAnlage(TIniFile* ini, TEingabeGrid* grid, const std::string& suffix,
                                   const std::string& section, int mode)
{
    TVexaCommons& v = VexaCommons();
    for (int r = 1; r <= 4; ++r) {
        for (const TSiegelzelle& z : TabelleD[r - 1])
            SiegelzelleBinden(v, ini, mode, section, z, Anlagenteile[r - 1], suffix, grid, r);
        // Only heating and hot water, rows 1 and 2, are rated; solar and ventilation are merely
        // bound.
        if (mode == rwmRead && r <= 2) Bewerten(SiegelzeileBewerten, grid, r);
    }
}

// Runs one pass of the key table over the form: read, write, compare or clear, depending on mode.
// A record in nur marks a read of part of the form. The table does the plain rows, NachZeile
// reacts after certain rows, and Eigene does the seal's tables. An exception ends the pass, its
// text goes into fehler and false is returned; what was bound before it stays in the form.
bool TForm1WG::Durchlauf(TIniFile* ini, int mode, const TArchivsatz* nur, std::string& fehler)
{
    TVexaCommons& v = VexaCommons();

    // Connects the target names of the table's text rows with the members that hold the values.
    // The names must match the table literally, because an unknown name gives the pass a null
    // target.
    std::map<std::string, std::string*> texte = {
        {"InterfaceRelease", &InterfaceRelease},
        {"SoftwareText", &SoftwareText},
        {"AusstellerLogoPfad", &AusstellerLogoPfad},
        {"AusstellerUnterschriftPfad", &AusstellerUnterschriftPfad},
        {"GebaeudefotoPfad", &GebaeudefotoPfad},
        {"QtwText", &QtwText},
        {"QtwText1", &QtwText1},
        {"QtwText2", &QtwText2},
        {"RadioLueftungText", &RadioLueftungText},
        {"RadioVerfahrenQhText", &RadioVerfahrenQhText},
        {"RadioVerfahrenEPText", &RadioVerfahrenEPText},
        {"GueteSiegelID", &GueteSiegelID},
    };
    TBindungsziele ziele;
    ziele.Steuerelement = [this](const std::string& n) { return dynamic_cast<TControl*>(Feld(n)); };
    ziele.Tabelle = [this](const std::string& n) { return static_cast<TStringGrid*>(Grid(n)); };
    ziele.Text = [&texte](const std::string& n) {
        const auto it = texte.find(n);
        return it == texte.end() ? nullptr : it->second;
    };
    // Only the consumption grid has cells beyond its visible rows, up to row 45. Asking for such a
    // cell creates an empty entry, even in a write; VerbrauchZelle returns empty text in both
    // cases, so that makes no difference.
    ziele.Zusatzzelle = [this](TStringGrid* g, int col, int row) -> std::string* {
        if (g != GridEnergieVerbrauch || row > 45) return nullptr;
        return &VerbrauchWeitereZeilen[{col, row}];
    };
    TArchivLauf lauf(v, ini, mode, ziele);
    lauf.Nur = nur;
    // A read is a file read: the seal's preconditions are checked once it is done.
    // (A read of part of the form, the XML import's, leaves it as its caller set it.)
    const bool warLesen = DateiWirdGelesen;
    if (mode == rwmRead && !nur) DateiWirdGelesen = true;
    // Taken before the pass starts, so that row 5 can tell whether the read or clear has switched
    // the box.
    const bool siegelVorher = ArchivGecheckt(QSPassCheckBox);
    lauf.NachZeile = [&](int nr) {
        switch (nr) {
        case 5:
            // The seal flag of the pass; a read or clear that switched the box runs its handler.
            lauf.Siegel = ArchivGecheckt(QSPassCheckBox);
            if (lauf.Siegel != siegelVorher && (mode == rwmRead || mode == rwmClear)) QSPassCheckBoxClick();
            break;
        case 66:
        case 122:
            // The combined hot-water rule on the variants' plant; also once they are read, so
            // that the grids read obey it. A compare pass changes nothing on the form.
            if (lauf.Siegel && mode == rwmRead) {
                MitHeizungKombiniertAnwenden(2, 2, GridQSMod1Anlage);
                MitHeizungKombiniertAnwenden(2, 2, GridQSMod2Anlage);
            }
            break;
        case 82:
        case 93:
            // One of the two buttons is always checked.
            if (mode == rwmRead) {
                TRadioButton* an = nr == 82 ? rbEVWWenthalten : rbModMoeglich;
                TRadioButton* aus = nr == 82 ? rbEVWWnichtEnthalten : rbModNichtMoeglich;
                // The file knows just the first button of each pair, so the second always gets the
                // opposite state.
                aus->SetCheck(ArchivGecheckt(an) ? BF_UNCHECKED : BF_CHECKED);
            }
            break;
        default: break;
        }
    };
    // Binds the seal's tables for rows 117 to 122. WGPlaene goes through the same tables to decide
    // which keys are read from the file, so a cell added here in a new way has to be added there
    // too, or a read will not have its value.
    lauf.Eigene = [&](const TSchluesselzeile& z) {
        TIniFile* d = ini;
        switch (z.Nr) {
        case 117:
            // The actual state of the building envelope. Each row is rated as soon as its three
            // cells are bound.
            for (int r = 1; r <= 4; ++r) {
                for (const TSiegelzelle& c : TabelleA)
                    SiegelzelleBinden(v, d, mode, Siegel, c, Huellteile[r - 1], "", GridQSAufnahmeHuelle, r);
                if (mode == rwmRead) Bewerten(SiegelzeileBewerten, GridQSAufnahmeHuelle, r);
            }
            break;
        case 118: RWGuetesiegelHuelle(d, mode, Siegel, GridQSMod1Huelle, "_1"); break;
        case 119: RWGuetesiegelHuelle(d, mode, Siegel, GridQSMod2Huelle, "_2"); break;
        case 120:
            // The actual state of the plant. Each grid row has a cell list of its own, as solar
            // and ventilation have other keys than heating and hot water.
            for (int r = 1; r <= 4; ++r) {
                for (const TSiegelzelle& c : TabelleC[r - 1])
                    SiegelzelleBinden(v, d, mode, Siegel, c, Anlagenteile[r - 1], "", GridQSAufnahmeAnlage, r);
                if (mode == rwmRead && r <= 2) Bewerten(SiegelzeileBewerten, GridQSAufnahmeAnlage, r);
            }
            break;
        case 121: RWGuetesiegelAnlage(d, GridQSMod1Anlage, "_1", Siegel, mode); break;
        case 122: RWGuetesiegelAnlage(d, GridQSMod2Anlage, "_2", Siegel, mode); break;
        default: break;
        }
    };

    bool ergebnis = true;
    try {
        // 5.
        if (mode == rwmWrite) {
            // Rows 1 and 2 of the file are not in the key table and are written here, ahead of it.
            ini->WriteString(Evaluierung, "Typ_Applikation", "WG-Druck");
            ini->WriteString(Evaluierung, "Version_Druckapplikation", ProgrammVersion);
            // Set before the table runs, because row 3 writes this member into the file. A write
            // thus changes InterfaceRelease, and SoftwareText too if it was blank; Formularinhalt
            // has to restore both afterwards.
            InterfaceRelease = "3.0.0";
            // A certificate begun here names this program as its software: the user has no field for it.
            if (SoftwareText.find_first_not_of(" \t") == std::string::npos)
                SoftwareText = std::string("vexa-Druckapplikation ") + ProgrammVersion;
        }
        // 6. to 9.
        lauf.Binden(Schluesseltabelle(), 3, 124);
        // The pages follow the two boxes of the basis as they were read, as their clicks make them.
        if (mode == rwmRead || mode == rwmClear) {
            BasisRegel(cbVerbrauch, cbBedarf);
            BasisRegel(cbBedarf, cbVerbrauch);
        }
    } catch (const std::exception& f) {
        fehler = f.what();
        ergebnis = false;
    }
    // Placed after the catch, so the flag is also put back when the pass has failed.
    DateiWirdGelesen = warLesen;
    return ergebnis;
}

// Runs one whole pass against the given file. A read goes through a record, write and compare open
// the file, and a clear has no file at all. For a compare, the result says whether form and file
// agree; SpeichernAbfrage relies on that.
bool TForm1WG::ArchivLesenSchreiben(const std::string& datei, int mode)
{
    TVexaCommons& v = VexaCommons();
    // 1.
    const std::string endung = datei.size() < 4 ? std::string(".lumo") : Kleinbuchstaben(datei.substr(datei.size() - 4));
    // XML is handed over before AktuelleArchivdatei is set here. The last four characters decide,
    // regardless of case; a name shorter than that is taken as an archive.
    if (mode == rwmRead && endung == ".xml") return XmlImportWG(datei, mode);
    // 2. and 3.
    if (mode == rwmRead) AktuelleArchivdatei = datei;
    // The file found damaged on opening is kept aside before the first write over it. If that
    // fails, nothing is written. Once it has worked the name is forgotten, so later saves do not
    // repeat it.
    if (mode == rwmWrite && !DefekteArchivdatei.empty() && datei == DefekteArchivdatei) {
        if (!TVexaCommons::DefekteArchivdateiBehalten(datei)) {
            v.MyShowMessage("Die Archiv-Datei: " + datei + " kann nicht geschrieben werden");
            return false;
        }
        DefekteArchivdatei.clear();
    }
    // The archive folder of the mode (the seal's one too) is made by its first write.
    if (mode == rwmWrite && !Archivordner.empty() && datei.compare(0, Archivordner.size(), Archivordner) == 0)
        ::mkdir(TVexaCommons::Dateiname(Archivordner).c_str(), 0700);
    // A read takes the file into a record first and binds the record to the form.
    std::unique_ptr<TIniFile> ini;
    TArchivsatz satz;
    if (mode == rwmRead) {
        satz = ArchivsatzWGLesen(datei);
        ini = std::make_unique<TIniFile>(satz);
    } else if (mode != rwmClear) {
        // In a clear, ini stays null, and the pass runs without a file.
        ini = std::make_unique<TIniFile>(datei, true);
    }
    std::string fehler;
    bool ergebnis = Durchlauf(ini.get(), mode, nullptr, fehler);
    // 11.
    if (!ergebnis && mode == rwmRead) LetzterLesefehler = fehler;
    // 12. The writes of the pass go into the file in one.
    if (ini && mode == rwmWrite) {
        // UpdateFile is the step that puts the collected values on disk. Its reason for a failure
        // is in ini, so it must be fetched before the object is released below.
        try {
            ini->UpdateFile();
        } catch (const std::exception&) {
            fehler = ini->Grund;
            ergebnis = false;
        }
    }
    ini.reset();
    if (mode == rwmClear) {
        // The extra consumption rows and the three pictures are emptied here separately, as the
        // pictures have no row of their own in the key table, only their paths.
        VerbrauchWeitereZeilen.clear();
        for (TPictureView* b : {ImageGebaeudeFoto, ImageAusstellerLogo, ImageUnterschrift}) b->Clear();
    }
    // 13.
    if (mode == rwmRead) {
        // The edits tbQP, tbQE and tbCO2 have no keys of their own. After a read they are filled
        // from the comparison grid: row 2 gives qP, row 3 qE and row 4 CO2, with column 1 as the
        // actual state and columns 2 and 4 as the variants. Columns 3 and 5 hold savings and are
        // passed over.
        for (auto [basis, zeile] : {std::pair{"tbQP", 2}, std::pair{"tbQE", 3}, std::pair{"tbCO2", 4}}) {
            const std::string b = basis;
            Edit(b + "_Ist")->SetCaption(GridModVergleich->GetCell(1, zeile).c_str());
            Edit(b + "_1")->SetCaption(GridModVergleich->GetCell(2, zeile).c_str());
            Edit(b + "_2")->SetCaption(GridModVergleich->GetCell(4, zeile).c_str());
        }
    }
    // 14. Only a file written is listed and reported saved.
    if (mode == rwmWrite) {
        if (!ergebnis) {
            // Nothing says "gespeichert" over a file that was not written, and the message says why.
            StatusText("Datei: " + datei + " nicht gespeichert");
            v.MyShowMessage("Die Archiv-Datei: " + datei + " kann nicht geschrieben werden" +
                            (fehler.empty() ? std::string() : ".\n\n" + fehler));
        } else {
            std::string adresse;
            v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(),
                                adresse);
            // The list of archives is a file in the data folder. It gets the name, the address as
            // shown in the form and today's date, so that the open dialog can offer the
            // certificate.
            TOpenLumoFile liste(this, Archivordner, DatenOrdner() + "lumolist_WG.ini");
            liste.AddToLumoFileList(datei, adresse, Heute(), "", "", "", "");
            StatusText("Datei: " + AktuelleArchivdatei + " gespeichert");
        }
    }
    return ergebnis;
}

// --- the file as a record

namespace {

// The read unrolled without and with the seal: alike up to the seal's flag (row 5), where
// a read learns which of the two it goes on with.
struct TWGPlaene
{
    // Ohne and Mit are the step lists of a read without and with the seal. Weiche is the number of
    // steps at the start that both share.
    TLeseplan Ohne, Mit;
    size_t Weiche = 0;
};

const TWGPlaene& WGPlaene()
{
    // Made once and then shared by all reads. If the check below throws, the variable counts as
    // not initialised and the next call builds it again.
    static const TWGPlaene p = [] {
        TWGPlaene x;
        size_t weiche[2] = {0, 0};
        for (const bool siegel : {false, true}) {
            TLeseplan& plan = siegel ? x.Mit : x.Ohne;
            // A run made from a plan has no form and no file: going through the key table adds
            // steps to the plan, so reading and binding follow one and the same table.
            TArchivLauf lauf(plan);
            lauf.NachZeile = [&](int nr) {
                if (nr != 5) return;
                // After row 5 the steps so far are counted, and only then is the seal flag set.
                // Whatever depends on the seal therefore lies behind the fork.
                weiche[siegel] = plan.Anzahl();
                lauf.Siegel = siegel;
            };
            // The seal's tables, row by row as the form binds them.
            lauf.Eigene = [&](const TSchluesselzeile& z) {
                const auto zellen = [&](const std::vector<TSiegelzelle>& liste, const char* teil, const char* suffix) {
                    for (const TSiegelzelle& c : liste) plan.Schritt(Siegel, SiegelSchluessel(c.Schluessel, teil, suffix), rwkText);
                };
                // The callback is called once per table row number, so in each of the four turns
                // the switch picks the same table for the next grid row.
                for (int r = 1; r <= 4; ++r) {
                    switch (z.Nr) {
                    case 117: zellen(TabelleA, Huellteile[r - 1], ""); break;
                    case 118: zellen(TabelleB, Huellteile[r - 1], "_1"); break;
                    case 119: zellen(TabelleB, Huellteile[r - 1], "_2"); break;
                    case 120: zellen(TabelleC[r - 1], Anlagenteile[r - 1], ""); break;
                    case 121: zellen(TabelleD[r - 1], Anlagenteile[r - 1], "_1"); break;
                    case 122: zellen(TabelleD[r - 1], Anlagenteile[r - 1], "_2"); break;
                    default: break;
                    }
                }
            };
            lauf.Binden(Schluesseltabelle(), 3, 124);
        }
        // The start of a file is read by Ohne alone, and Mit may take over at the fork. That works
        // only if both plans have the same steps up to there, so a difference stops the read at
        // once instead of mixing up values.
        if (weiche[0] != weiche[1] || !x.Ohne.GleicherAnfang(x.Mit, weiche[0]))
            throw std::logic_error("Archiv: die Lesepl\xE4ne mit und ohne Siegel beginnen verschieden.");
        x.Weiche = weiche[0];
        // Each read begins with Ohne, even one that goes on with Mit, so Ohne is given the step
        // count of Mit as its upper figure.
        x.Ohne.Hoechstens = x.Mit.Anzahl();
        return x;
    }();
    return p;
}

} // namespace

TArchivsatz ArchivsatzWGLesen(const std::string& datei) { return ArchivsatzWGAusText(ArchivBytes(datei)); }

TArchivsatz ArchivsatzWGAusText(std::string_view bytes)
{
    TArchivsatz satz;
    ArchivsatzWGAusText(bytes, satz);
    return satz;
}

// Reads in two stages: first the steps both plans share, then the rest of the plan that the seal
// flag in the file selects. If the first stage fails, it stops, and the record holds what was read
// up to then.
void ArchivsatzWGAusText(std::string_view bytes, TArchivsatz& satz)
{
    const TWGPlaene& p = WGPlaene();
    TProfilAnsicht datei(bytes);
    // A record may be used again, so values of an earlier file are removed first.
    satz.Leeren();
    if (!p.Ohne.Lesen(datei, 0, p.Weiche, satz)) return;
    // The seal's keys are read when the file says it is a seal certificate, as the form's box says.
    const std::string* wert = satz.Wert(Siegel, "IstGuetesiegelAusweis");
    bool an = false;
    // A missing flag, one that cannot be read as yes or no, and a plain no all lead to the plan
    // without the seal.
    const TLeseplan& weiter = wert && JaNeinLesen(*wert, an) && an ? p.Mit : p.Ohne;
    // Goes on at the fork and not at 0, so the shared steps are not read a second time.
    weiter.Lesen(datei, p.Weiche, weiter.Anzahl(), satz);
}

namespace {

// The places of the controls, held texts and grid cells bound in every pass.
struct TArchivorte
{
    // Both maps lead to a pair of section and key. Ziele is searched by the name of the target,
    // Zellen by grid, column and row.
    std::map<std::string, std::pair<std::string, std::string>> Ziele;
    std::map<std::tuple<std::string, int, int>, std::pair<std::string, std::string>> Zellen;
};

const TArchivorte& Archivorte()
{
    static const TArchivorte orte = [] {
        TArchivorte o;
        for (const TSchluesselzeile& z : Schluesseltabelle()) {
            // Seal rows are left out because they are not bound in every pass, and rows without a
            // section because their section depends on the pass.
            if (!z.Sektion || (z.Pass != P::Immer && z.Pass != P::IstImmer)) continue;
            const std::string sek = z.Sektion;
            switch (z.Art) {
            case A::Steuerelement:
            case A::Text: o.Ziele[z.Ziel] = {sek, z.Schluessel}; break;
            case A::Varianten:
                // The actual value gets its suffix here: tbWohnflaeche_Ist leads to the key
                // Wohnflaeche, as the suffix of that row is empty.
                if (z.Ziel) o.Ziele[z.Ziel] = {sek, std::string(z.Schluessel) + z.Suffix};
                if (z.Pass == P::Immer && z.Ziel1) o.Ziele[z.Ziel1] = {sek, std::string(z.Schluessel) + "_1"};
                if (z.Pass == P::Immer && z.Ziel2) o.Ziele[z.Ziel2] = {sek, std::string(z.Schluessel) + "_2"};
                break;
            case A::Spalte:
                // One entry for each stored row of the column: GridEnergieBedarf, column 1, row 2
                // leads to Endenergiebedarf_Heizung_2.
                for (int r = z.Von; r <= z.Bis; ++r)
                    o.Zellen[{z.Ziel, z.Spalte, r}] = {sek, std::string(z.Schluessel) + "_" + std::to_string(r)};
                break;
            case A::Zelle: o.Zellen[{z.Ziel, z.Spalte, z.Von}] = {sek, z.Schluessel}; break;
            case A::Eigene: break;
            }
        }
        return o;
    }();
    return orte;
}

} // namespace

// Tells under which section and key a control or held text is stored. For a name that is not bound
// in every pass it returns false and leaves both outputs untouched.
bool ArchivortWG(const std::string& ziel, std::string& sektion, std::string& schluessel)
{
    const auto& o = Archivorte().Ziele;
    const auto it = o.find(ziel);
    if (it == o.end()) return false;
    std::tie(sektion, schluessel) = it->second;
    return true;
}

// The same for a grid cell: GridModVergleich, column 2, row 3 gives the section
// Modernisierungsempfehlungen and the key Vergleich_qE_1.
bool ArchivortWG(const std::string& tabelle, int col, int row, std::string& sektion, std::string& schluessel)
{
    const auto& o = Archivorte().Zellen;
    const auto it = o.find({tabelle, col, row});
    if (it == o.end()) return false;
    std::tie(sektion, schluessel) = it->second;
    return true;
}

// --- open, read and save


bool TForm1WG::DateiEinlesen(const std::string& datei, bool bildgroessePruefen)
{
    // The two results start out as a success, and each step below runs only if the one before it
    // went well.
    TVexaCommons& v = VexaCommons();
    // 1.
    LeseStatus = "ok";
    DateiWirdGelesen = true;
    bool gelesen = true;
    // 2.
    if (TVexaCommons::KeineArchivdatei(datei)) {
        LeseStatus = TVexaCommons::KeineArchivdateiMeldung(datei);
        gelesen = false;
    } else if (!ArchivLesenSchreiben(datei, rwmRead)) {
        LeseStatus = LetzterLesefehler;
        gelesen = false;
    } else if (!ReleaseAusreichend(InterfaceRelease)) {
        // 3.
        LeseStatus = "Wert f\xFCr \"Interface-Release\" muss mindestens 2.0.3 sein";
        gelesen = false;
    } else {
        // 4.
        try {
            v.LoadImageToControl(ImageGebaeudeFoto, PanelGebaeudefoto, "Geb\xE4udefoto", GebaeudefotoPfad,
                                 bildgroessePruefen);
            v.LoadImageToControl(ImageAusstellerLogo, PanelAusstellerLogo, "Aussteller-Logo", AusstellerLogoPfad,
                                 bildgroessePruefen);
            v.LoadImageToControl(ImageUnterschrift, PanelUnterschrift, "Aussteller-Unterschrift",
                                 AusstellerUnterschriftPfad, bildgroessePruefen);
        } catch (const std::exception& f) {
            // A picture that throws makes the whole read count as failed, although the values are
            // already in the form.
            LeseStatus = f.what();
            gelesen = false;
        }
    }
    // 5.
    if (LeseStatus == "ok") DatenStatusPruefen(true, LeseStatus);
    // 6.
    DateiWirdGelesen = false;
    // Comes after the reading flag has been cleared: during the read the seal's preconditions were
    // put off, and now they are checked once against the complete data.
    GuetesiegelVoraussetzungPruefen();
    // 7.
    // (An XML file the reader refused was reported by the reader.)
    if (LeseStatus != "ok" && !LeseStatus.empty()) v.MyShowMessage(LeseStatus + "\n" + "\n");
    return gelesen;
}

namespace {

// A new archive's name in the folder that names no file yet: an empty number takes the
// placeholder issuer, a number whose name is taken counts its time stamp on by a minute.
std::string FreieNummer(const std::string& ordner, std::string nummer)
{
    // The offset of ten times 36 to the power of 4 lifts the first digit of the stamp to a letter:
    // minute 0 would give "A0000". Placeholder numbers thus start in the range from A on.
    const auto neu = [] { return "999999-" + StempelZiffern(MinutenSeit2004() + 10 * Basis36Hoch4); };
    if (nummer.empty()) nummer = neu();
    // Each turn looks whether the name is taken and counts on by one. The limit on the tries makes
    // sure that the loop ends.
    for (int versuch = 0; versuch < 100000 && Vorhanden(ordner + nummer + ".lumo"); ++versuch) {
        long n = 0;
        // Counting on needs a number ending in a dash and five valid digits, with room for one
        // more. Otherwise, also at "ZZZZZ", which would wrap to "00000", a new placeholder number
        // is begun.
        if (nummer.size() < 6 || nummer[nummer.size() - 6] != '-' || !StempelLesen(nummer.substr(nummer.size() - 5), n) ||
            n + 1 >= 36 * Basis36Hoch4) {
            nummer = neu();
            if (!Vorhanden(ordner + nummer + ".lumo")) break;
            // If the new placeholder is taken as well, its own stamp is read, so that the line
            // below counts on from it and not from the old value of n.
            StempelLesen(nummer.substr(nummer.size() - 5), n);
        }
        // Keeps the issuer and the dash and replaces the stamp: "999999-A000Z" becomes
        // "999999-A0010".
        nummer = nummer.substr(0, nummer.size() - 5) + StempelZiffern(n + 1);
    }
    return nummer;
}

void OrdnerAnlegen(const std::string& ordner)
{
    // An existing folder makes mkdir fail without harm, so the result is not looked at. The mode
    // 0700 gives access to the owner alone.
    if (!ordner.empty()) ::mkdir(TVexaCommons::Dateiname(ordner).c_str(), 0700);
}

} // namespace

// Opens an archive (archivOeffnen) or takes in a file from elsewhere. In the second case the file
// is read once up front, so that its address can be given to the dialog. The answer then decides:
// yes makes a new archive, no uses the archive chosen, anything else cancels. With still there is
// no dialog and the answer is yes.
bool TForm1WG::DateiOeffnen(const std::string& datei, bool archivOeffnen, bool still)
{
    TVexaCommons& v = VexaCommons();
    // 1. The dates of the archive are read in the German form.
    int j = 0, m = 0, t = 0;
    // A trial with a fixed date: if the German form cannot be read, the dates in the archive could
    // not be read either, so the program closes without asking about saving.
    if (!DatumLesen("31.01.2004", j, m, t)) {
        v.MyShowMessage("F\xFCr das Programm ist die Einstellung des deutschen Gebietsschemas erforderlich.\n"
                        "Bitte stellen Sie dies in den L\xE4ndereinstellungen Ihres Betriebssystems ein "
                        "(Systemsteuerung).\n\n=> Import der Daten nicht m\xF6glich, das Programm wird geschlossen.");
        OhneSpeicherfrage = true;
        PostMessage(WM_CLOSE);
        return false;
    }
    const std::string vorher = AktuelleArchivdatei;
    // 2. A read that failed writes no archive and asks for none: the form keeps what it read.
    if (!archivOeffnen) {
        // This first read does not check the picture sizes; the full read after the dialog does.
        const bool gelesen = DateiEinlesen(datei, false);
        if (LeseStatus != "ok") {
            QSPassCheckBox->Uncheck();
            SiegelseitenZeigen();
        }
        if (!gelesen || (still && LeseStatus != "ok")) {
            if (!gelesen) {
                // The read has made the source file the current archive. A free name in the
                // archive folder replaces it, so that a later save does not write over the source.
                AktuelleArchivdatei = Archivordner + v.MakeLumoFilename(FreieNummer(Archivordner, Zertifikatsnummer));
                // With this flag set, SpeichernAbfrage skips the comparison with the file and asks
                // the user.
                UngesichertNachFehler = true;
            }
            return false;
        }
    }
    // 3.
    std::string adresse;
    v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(), adresse);
    // 4.
    int antwort = IDYES;
    std::string gewaehlt;
    if (!still) {
        TOpenLumoFile waehler(this, Archivordner, DatenOrdner() + "lumolist_WG.ini");
        waehler.Hilfedatei = Hilfedatei;
        if (archivOeffnen) waehler.ChangeToOpenFileMode();
        waehler.ReadFiles(adresse, !archivOeffnen);
        antwort = waehler.Execute();
        gewaehlt = waehler.Zustand().Dateiname;
    }
    // 5.
    if (antwort == IDYES) {
        // The form is cleared before the full read, so nothing of the former certificate or of the
        // first read remains where the file has no value.
        ArchivLesenSchreiben("", rwmClear);
        const bool gelesen = DateiEinlesen(datei, true);
        AusstellerdatenHolen(false); // in seal mode the issuer as the agency's data give it
        const bool siegel = ArchivGecheckt(QSPassCheckBox);
        // A seal certificate keeps its number as it is. Any other gets one whose file name is
        // still free, so an existing archive is not written over.
        const std::string nummer = siegel ? Zertifikatsnummer : FreieNummer(Archivordner, Zertifikatsnummer);
        if (!siegel) Zertifikatsnummer = nummer;
        AktuelleArchivdatei = Archivordner + v.MakeLumoFilename(nummer);
        if (!gelesen) UngesichertNachFehler = true;
        else if (!Startwerte().BatchModus) {
            OrdnerAnlegen(Archivordner);
            // The new archive is written at once. If that fails, the form stays marked as unsaved.
            UngesichertNachFehler = !ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite);
        }
    } else if (antwort == IDNO && archivOeffnen && TVexaCommons::KeineArchivdatei(Archivordner + gewaehlt)) {
        // Told once, and the form stays as it was.
        v.MyShowMessage(TVexaCommons::KeineArchivdateiMeldung(Archivordner + gewaehlt) + "\n" + "\n");
        AktuelleArchivdatei = vorher;
    } else if (antwort == IDNO) {
        // A clear can switch the seal box and so run its handler. The folder is kept and put back,
        // because the chosen name belongs to the folder the dialog showed.
        const std::string ordner = Archivordner;
        ArchivLesenSchreiben("", rwmClear);
        Archivordner = ordner;
        // When a file is taken in, the data come from that file, but they are saved below under
        // the archive name chosen.
        const std::string pfad = archivOeffnen ? Archivordner + gewaehlt : datei;
        // A damaged archive is told and left as it is until the user saves.
        const bool beschaedigt = archivOeffnen && TVexaCommons::ArchivBeschaedigt(pfad);
        if (beschaedigt) v.MyShowMessage(TVexaCommons::DefektMeldung(pfad));
        const bool gelesen = DateiEinlesen(pfad, true);
        // Must follow the read, which sets the current archive to the path it has read.
        AktuelleArchivdatei = Archivordner + gewaehlt;
        AusstellerdatenHolen(false);
        // The number is the file name without the five characters of ".lumo": "123456-A0009.lumo"
        // gives 123456-A0009. With the seal on, the number is left alone.
        if (!ArchivGecheckt(QSPassCheckBox) && gewaehlt.size() >= 5) Zertifikatsnummer = gewaehlt.substr(0, gewaehlt.size() - 5);
        // An archive that could not be read whole is not written over with the part read.
        if (beschaedigt) {
            // Remembered so that the first save over this file keeps the damaged one aside
            // beforehand.
            DefekteArchivdatei = AktuelleArchivdatei;
            UngesichertNachFehler = true;
        } else if (gelesen) {
            UngesichertNachFehler = !ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite);
        }
    } else if (!archivOeffnen) {
        // Cancelling while a file is taken in ends the program, without a question about saving.
        OhneSpeicherfrage = true;
        PostMessage(WM_CLOSE);
    } else {
        AktuelleArchivdatei = vorher;
    }
    // 6.
    return true;
}

// Returns true when the caller may go on: the form is saved, agrees with its file, or the user has
// declined to save. False means cancelled or not written. With fragen the question offers a cancel
// button; without it there is only yes or no.
bool TForm1WG::SpeichernAbfrage(bool fragen)
{
    TVexaCommons& v = VexaCommons();
    const auto schreiben = [&] {
        OrdnerAnlegen(Archivordner);
        const bool gut = ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite);
        // The mark is removed only by a successful write, so a failed one leads to the question
        // again next time.
        if (gut) UngesichertNachFehler = false;
        return gut;
    };
    // A form without a certificate number has no archive name yet: it is saved under a
    // name the user gives, never as the bare extension in the archive folder.
    if (!TVexaCommons::ArchivBenannt(AktuelleArchivdatei)) {
        if (fragen) {
            const int antwort = v.MyFrage("Der Energieausweis ist noch nicht gesichert.\nJetzt sichern?",
                                          ApplikationsTitel, MB_YESNOCANCEL | MB_ICONQUESTION);
            if (antwort != IDYES) return antwort == IDNO;
        }
        return MenueSpeichernUnter();
    }
    // 1. and 2.
    if (!UngesichertNachFehler) {
        // A named archive that does not exist yet is written without a question, as there is
        // nothing to write over.
        if (!Vorhanden(AktuelleArchivdatei)) return schreiben();
        // If form and file agree, there is nothing to save and nothing to ask.
        if (ArchivLesenSchreiben(AktuelleArchivdatei, rwmCompare)) return true;
    }
    // 3.
    const std::string text = "Datei  \"" + AktuelleArchivdatei + "\"  " + (fragen ? "sichern?" : "\xFC" "berschreiben?");
    const int antwort = v.MyFrage(text, ApplikationsTitel, (fragen ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION);
    if (antwort == IDYES) return schreiben();
    return antwort == IDNO;
}

// Gives the text the form would have as an archive. It runs an ordinary write pass into an ini
// object that starts empty and is never told to update its file, so nothing reaches the disk.
std::string TForm1WG::Formularinhalt()
{
    // The write pass sets the release and may fill in the software name. Both are saved and put
    // back, so that merely looking at the content does not change the form.
    const std::string release = InterfaceRelease, software = SoftwareText;
    TIniFile ini(AktuelleArchivdatei, std::string());
    std::string fehler;
    Durchlauf(&ini, rwmWrite, nullptr, fehler);
    InterfaceRelease = release, SoftwareText = software;
    return ini.Inhalt();
}

// The question is skipped only for a form that has no archive name, carries no mark of a failure
// and has the same content as LeerInhalt. Otherwise SpeichernAbfrage decides.
bool TForm1WG::VorOeffnenFragen()
{
    if (!TVexaCommons::ArchivBenannt(AktuelleArchivdatei) && !UngesichertNachFehler && Formularinhalt() == LeerInhalt)
        return true;
    return SpeichernAbfrage(true);
}

bool TForm1WG::MenueSpeichernUnter()
{
    TVexaCommons& v = VexaCommons();
    std::string name = AktuelleArchivdatei;
    // Without a proper archive name the address of the building is suggested as the file name.
    if (!TVexaCommons::ArchivBenannt(name)) {
        std::string adresse;
        v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(), adresse);
        name = adresse + ".lumo";
    }
    const size_t schraeg = name.rfind('/');
    // The dialog opens in the archive folder, made here when it does not exist yet: one
    // missing would open it in the folder the program was started from.
    if (!Archivordner.empty()) ::mkdir(TVexaCommons::Dateiname(Archivordner).c_str(), 0700);
    TOpenSaveData daten(OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, "Archiv-Dateien (*.lumo)|*.lumo", Archivordner.c_str(),
                        "lumo");
    // The dialog gets the bare file name, since the folder is handed over separately.
    const std::string vorschlag = schraeg == std::string::npos ? name : name.substr(schraeg + 1);
    // snprintf cuts a suggestion that is too long for the dialog's fixed buffer and always ends it
    // with a zero.
    std::snprintf(daten.FileName, sizeof daten.FileName, "%s", vorschlag.c_str());
    if (TFileSaveDialog(this, daten).Execute() != IDOK) return false;
    if (!TVexaCommons::ArchivBenannt(daten.FileName)) {
        v.MyShowMessage("Bitte geben Sie einen Dateinamen an.");
        return false;
    }
    // The new name is entered before the question about overwriting, so the old one is kept to be
    // restored if the user declines.
    const std::string vorher = AktuelleArchivdatei;
    AktuelleArchivdatei = daten.FileName;
    // Another file is written over only when the user says so; Return keeps it.
    if (Vorhanden(AktuelleArchivdatei) &&
        v.MyFrage("Datei  \"" + AktuelleArchivdatei + "\n\"  \xFC" "berschreiben?", ApplikationsTitel,
                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        AktuelleArchivdatei = vorher;
        return false;
    }
    if (!ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite)) return false;
    UngesichertNachFehler = false;
    return true;
}

} // namespace certprint
