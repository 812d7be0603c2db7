// The residential form's import of the XML interface file: the element map in its order,
// the demand, consumption and recommendation rows, and the two variants of the comparison.

#include "wohnen/TForm1WG.h"

#include "bindung/Bindung.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "exchange/TXmlDokument.h"
#include "owl/Controls.h"
#include "owl/ListView.h"

#include <QTableWidget>
#include <QTreeWidget>

#include <stdexcept>

namespace certprint {

namespace {

using exchange::TXmlElement;

// A yes/no, text, number (2) or date (3) element bound to a named control.
struct TXmlFeld
{
    const char* Element;
    const char* Ziel;
    int Kind;
    int Typ = 0;
};

const TXmlFeld AllgemeinFelder[] = {
    {"reason_construction", "cbNeubau", rwkCheckBox},
    {"reason_rental_sale", "cbVermietung", rwkCheckBox},
    {"reason_modernisation", "cbModernisierung", rwkCheckBox},
    {"reason_other", "cbSonstiges", rwkCheckBox},
    {"demand_based_certificate", "cbBedarf", rwkCheckBox},
    {"consumption_based_certificate", "cbVerbrauch", rwkCheckBox},
    {"has_additional_info", "cbZusaetzlicheInformationen", rwkCheckBox},
};
const TXmlFeld GebaeudeFelder[] = {
    {"building_type_category", "Objekt_Typ", rwkText}, {"bu_post_code", "Objekt_PLZ", rwkText},
    {"bu_city", "Objekt_Ort", rwkText},                {"bu_street_no", "Objekt_Strasse", rwkText},
    {"building_part", "Objekt_Gebaeudeteil", rwkText}, {"year1_building", "Baujahr_Gebaeude", rwkText},
    {"year_installation", "Baujahr_Anlage", rwkText},  {"n_apartments", "Anzahl_Wohneinheiten", rwkText},
};
const TXmlFeld AusstellerFelder[] = {
    {"company", "Aussteller_Firma", rwkText},         {"name_firstname", "Aussteller_Vorname_Name", rwkText},
    {"street_no", "Aussteller_Strasse_Nr", rwkText},  {"zipcode_city", "Aussteller_PLZ_Ort", rwkText},
    {"vexa_issuer_number", "VexaAusstellerNr", rwkText},
};
const TXmlFeld BedarfFelder[] = {
    {"ratio_envelope_volume", "tbAzuVe_Ist", rwkText, 2}, {"q_h", "tbQh_Ist", rwkText, 2},
    {"e_P", "tbEP_Ist", rwkText, 2},                      {"H_T", "Ht", rwkText, 2},
    {"q_P", "qP", rwkText, 2},                            {"CO2", "CO2", rwkText, 2},
    {"q_E", "qE", rwkText, 2},                            {"q_P_EnEV", "qP_EnEV", rwkText, 2},
    {"H_T_EnEV", "Ht_EnEV", rwkText, 2},
};
const TXmlFeld ErneuerbarFelder[] = {
    {"has_been_considered", "cbEEEinsetzbarkeit", rwkCheckBox}, {"applicable_heating", "cbEEHeizung", rwkCheckBox},
    {"applicable_dhw", "cbEEWarmwasser", rwkCheckBox},          {"applicable_airing", "cbEELueftung", rwkCheckBox},
    {"applicable_cooling", "cbEEKuehlung", rwkCheckBox},
};
const TXmlFeld LueftungFelder[] = {
    {"window", "cbFensterlueftung", rwkCheckBox},
    {"funnel", "cbSchachtlueftung", rwkCheckBox},
    {"airing_system_no_heat_recovery", "cbLueftungsanlageOhneWRG", rwkCheckBox},
    {"airing_system_with_heat_recovery", "cbLueftungsanlageMitWRG", rwkCheckBox},
};

// Columns 1 to 7 of a consumption row: its element and reading.
const std::pair<const char*, int> VerbrauchSpalten[] = {
    {"period_start", 3},   {"period_end", 3},     {"amount_total", 2},          {"amount_dhw", 2},
    {"climate_factor", 2}, {"specific_value_heating", 2}, {"specific_value_dhw", 2},
};

bool XmlGecheckt(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

} // namespace

bool TForm1WG::XmlImportWG(const std::string& datei, int mode)
{
    TVexaCommons& v = VexaCommons();
    // 1. The reader has shown why it could not load the file; the read reports nothing more.
    if (!v.ReadXmlFile(datei)) {
        LetzterLesefehler.clear();
        return false;
    }
    const auto felder = [&](const TXmlElement* eltern, const auto& liste) {
        for (const TXmlFeld& f : liste)
            v.RWControlXmlTyped(eltern, mode, f.Element, dynamic_cast<TControl*>(Feld(f.Ziel)), f.Kind, f.Typ);
    };
    // 2.
    try {
        // 3.
        const TXmlElement* allgemein = v.GetNode(nullptr, "general_data");
        const TXmlElement* gebaeude = v.GetNode(nullptr, "building");
        const TXmlElement* aussteller = v.GetNode(nullptr, "issuer");
        const TXmlElement* bedarf = v.GetNode(nullptr, "energy_demand");
        const TXmlElement* verbrauch = v.GetNode(nullptr, "energy_consumption");
        const TXmlElement* modernisierung = v.GetNode(nullptr, "modernisation");
        // 4.
        v.RWStringXml(allgemein, mode, "software_name", SoftwareText);
        v.RWControlXmlTyped(allgemein, mode, "ce_date", Erstellungsdatum, rwkText, 3);
        v.RWControlXmlTyped(allgemein, mode, "valid_until", GueltigBis, rwkText, 3);
        InterfaceRelease = "3.0.0";
        felder(allgemein, AllgemeinFelder);
        // 5. No value of a variant is read outside the comparison grid.
        if (XmlGecheckt(QSPassCheckBox)) {
            QSPassCheckBox->Uncheck();
            QSPassCheckBoxClick();
        }
        // 6.
        felder(gebaeude, GebaeudeFelder);
        v.RWStringXml(gebaeude, mode, "buildling_image_file", GebaeudefotoPfad);
        v.RWControlXml(allgemein, mode, "data_by_issuer", cbAussteller, rwkCheckBox);
        v.RWControlXml(allgemein, mode, "data_by_owner", cbEigentuemer, rwkCheckBox);
        felder(aussteller, AusstellerFelder);
        v.RWStringXml(aussteller, mode, "logo_file", AusstellerLogoPfad);
        v.RWStringXml(aussteller, mode, "signature_file", AusstellerUnterschriftPfad);
        // 7.
        if (mode == rwmRead) {
            Aussteller_AusgabeART->SetCheck(AusstellerLogoPfad.empty() ? BF_UNCHECKED : BF_CHECKED);
            cbUnterschrift->SetCheck(AusstellerUnterschriftPfad.empty() ? BF_UNCHECKED : BF_CHECKED);
        }
        // 8.
        // The areas are numbers of the interface file (a point as decimal separator).
        v.RWControlXmlTyped(gebaeude, mode, "area", AN, rwkText, 2);
        v.RWControlXmlTyped(gebaeude, mode, "livingArea", Edit("tbWohnflaeche_Ist"), rwkText, 2);
        felder(bedarf, BedarfFelder);
        felder(v.GetNode(bedarf, "renewable_energy"), ErneuerbarFelder);
        felder(v.GetNode(bedarf, "airing_concept"), LueftungFelder);
        // 9. The demand rows; a row whose figures do not add up stops the import.
        const std::vector<const TXmlElement*> endenergie = v.GetAllNodes(bedarf, "final_energy");
        for (int r = 1; r <= 3; ++r) {
            const TXmlElement* e = r <= static_cast<int>(endenergie.size()) ? endenergie[static_cast<size_t>(r - 1)] : nullptr;
            std::string traeger;
            if (e) {
                std::string code;
                v.GetNodeValueStr(e, "energy_source", code);
                v.GetXMLEnergyType(code, traeger);
            }
            if (mode == rwmRead) GridEnergieBedarf->SetCell(0, r, traeger.c_str());
            const char* spalten[] = {"demand_heating", "demand_dhw", "demand_aux"};
            for (int c = 1; c <= 3; ++c) v.RWGridCellXml(e, mode, spalten[c - 1], GridEnergieBedarf, c, r, 2);
            if (mode != rwmRead) continue;
            if (!e) {
                GridEnergieBedarf->SetCell(4, r, "");
                continue;
            }
            // An empty figure is left empty and counts nothing; the total is written as the
            // form's reader takes it (no thousands separator).
            double summe = 0;
            bool eine = false;
            for (int c = 1; c <= 3; ++c) {
                double wert = 0;
                const std::string t = GridEnergieBedarf->GetCell(c, r);
                if (v.IsEmptyString(t)) continue;
                eine = true;
                if (!DeutscheZahlLesen(t, wert))
                    throw std::runtime_error("Fehler beim Lesen der XML-Datei: final_energy " + std::to_string(r) +
                                             ", Element " + spalten[c - 1] + ": \"" + t + "\" ist keine Zahl.");
                summe += wert;
            }
            GridEnergieBedarf->SetCell(4, r, eine ? FormatFloat("##0.0", summe).c_str() : "");
        }
        // 10.
        const TXmlElement* heizungWW = v.GetNode(verbrauch, "heating_dhw");
        v.RWControlXmlTyped(heizungWW, mode, "specific_value", qVerbrauch, rwkText, 2);
        v.RWControlXml(heizungWW, mode, "contains_dhw", rbEVWWenthalten, rwkRadioButton);
        if (mode == rwmRead) rbEVWWnichtEnthalten->SetCheck(XmlGecheckt(rbEVWWenthalten) ? BF_UNCHECKED : BF_CHECKED);
        v.RWControlXml(verbrauch, mode, "building_is_cooled", cbEVKuehlung, rwkCheckBox);
        const std::vector<const TXmlElement*> daten = v.GetAllNodes(heizungWW, "data");
        for (int r = 1; r <= 45 && mode == rwmRead; ++r) {
            const TXmlElement* e = r <= static_cast<int>(daten.size()) ? daten[static_cast<size_t>(r - 1)] : nullptr;
            std::string t;
            if (e) {
                std::string code;
                v.GetNodeValueStr(e, "energy_source", code);
                v.GetXMLEnergyType(code, t);
            }
            VerbrauchZelleSetzen(0, r, t);
            for (int c = 1; c <= 7; ++c) {
                t.clear();
                if (e) v.GetNodeValueStrTyped(e, VerbrauchSpalten[c - 1].first, t, VerbrauchSpalten[c - 1].second);
                VerbrauchZelleSetzen(c, r, t);
            }
            // The total counts a figure that is no number as 0.
            VerbrauchZelleSetzen(8, r,
                                 e ? FormatFloat("##0.0", TextAlsZahl(VerbrauchZelle(6, r)) +
                                                                  TextAlsZahl(VerbrauchZelle(7, r)))
                                   : std::string());
        }
        // 11.
        v.RWControlXml(modernisierung, mode, "recommendations_possible", rbModMoeglich, rwkRadioButton);
        if (mode == rwmRead) rbModNichtMoeglich->SetCheck(XmlGecheckt(rbModMoeglich) ? BF_UNCHECKED : BF_CHECKED);
        const std::vector<const TXmlElement*> tipps = v.GetAllNodes(modernisierung, "recommendation");
        for (int r = 1; r <= 32; ++r) {
            const TXmlElement* e = r <= static_cast<int>(tipps.size()) ? tipps[static_cast<size_t>(r - 1)] : nullptr;
            v.RWGridCellXml(e, mode, "building_part", GridModTipps, 1, r, 0);
            v.RWGridCellXml(e, mode, "description", GridModTipps, 2, r, 0);
        }
        // 12.
        if (mode == rwmRead) {
            GridModVergleich->SetCell(1, 2, qP->GetCaption().c_str());
            GridModVergleich->SetCell(1, 3, qE->GetCaption().c_str());
            GridModVergleich->SetCell(1, 4, CO2->GetCaption().c_str());
        }
        XmlVarianteLesen("variant1", 2, mode);
        XmlVarianteLesen("variant2", 4, mode);
    } catch (const std::exception& f) {
        // 13. A stop part-way is a failed read, so that no archive is written from half a form.
        if (mode == rwmRead) LetzterLesefehler = f.what();
        return false;
    }
    // 14.
    return true;
}

void TForm1WG::XmlVarianteLesen(const std::string& variante, int spalte, int mode)
{
    if (mode != rwmRead) return;
    TVexaCommons& v = VexaCommons();
    const TXmlElement* e = v.GetNode(v.GetNode(nullptr, "modernisation"), variante);
    if (!e) return;
    std::string nummern;
    for (const TXmlElement* n : v.GetAllNodes(v.GetNode(e, "recommended_measures"), "measure_number"))
        nummern += (nummern.empty() ? "" : ", ") + n->Text;
    GridModVergleich->SetCell(spalte, 1, nummern.c_str());
    const char* werte[] = {"q_P", "q_E", "CO2"};
    for (int r = 2; r <= 4; ++r) {
        v.RWGridCellXml(e, mode, werte[r - 2], GridModVergleich, spalte, r, 2);
        v.RWGridCellXml(e, mode, std::string(werte[r - 2]) + "_savings", GridModVergleich, spalte + 1, r, 2);
    }
}

} // namespace certprint
