// The residential form's import of the XML interface file: the element map in its order,
// the demand, consumption and recommendation rows, and the two variants of the comparison.

#include "wohnen/TForm1WG.h"

#include "bindung/Archivsatz.h"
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
    // Name of the child element, looked up directly below the parent that Felder is given.
    const char* Element;
    // Name that ArchivortWG must know; otherwise TXmlSatz::Ziel throws and the import stops at
    // this entry.
    const char* Ziel;
    // Felder reads rwkText through Typisiert and treats any other kind as yes/no.
    int Kind;
    // Counts for text entries only; an entry that leaves it out is read as plain text (0).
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
// Post code, years and number of apartments are taken as text here, not as numbers, because no
// entry names a type.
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
// The qP, qE and CO2 entries are read back later for the first column of the comparison, so this
// table has to be worked through before that step.
const TXmlFeld BedarfFelder[] = {
    {"ratio_envelope_volume", "tbAzuVe_Ist", rwkText, 2}, {"q_h", "tbQh_Ist", rwkText, 2},
    {"e_P", "tbEP_Ist", rwkText, 2},                      {"H_T", "Ht", rwkText, 2},
    {"q_P", "qP", rwkText, 2},                            {"CO2", "CO2", rwkText, 2},
    {"q_E", "qE", rwkText, 2},                            {"q_P_EnEV", "qP_EnEV", rwkText, 2},
    {"H_T_EnEV", "Ht_EnEV", rwkText, 2},
};
// These elements lie in renewable_energy below energy_demand, not in energy_demand itself.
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

// The import's record: each value under the archive key of the control, held text or cell
// the import fills, in the import's order.
class TXmlSatz
{
public:
    // Only a reference is kept, so the record must outlive this object.
    explicit TXmlSatz(TArchivsatz& s) : Satz(s) {}
    // An unknown target is an error in the tables, not in the file, and throws instead of silently
    // losing the value. XmlSatzWGLesen catches it and turns it into the record's Fehler.
    void Ziel(const std::string& ziel, const std::string& wert)
    {
        std::string sek, key;
        if (!ArchivortWG(ziel, sek, key)) throw std::logic_error("XML-Import: kein Archivschl\xFCssel f\xFCr " + ziel);
        Satz.Setzen(sek, key, wert);
    }
    // The order is column, then row, as in the grids' GetCell and SetCell.
    void Zelle(const std::string& tabelle, int col, int row, const std::string& wert)
    {
        std::string sek, key;
        if (!ArchivortWG(tabelle, col, row, sek, key))
            throw std::logic_error("XML-Import: kein Archivschl\xFCssel f\xFCr " + tabelle);
        Satz.Setzen(sek, key, wert);
    }
    // Unlike Ziel this does not throw: an unknown target and a key not yet set both give an empty
    // string, so a caller cannot tell them apart.
    std::string Wert(const std::string& ziel) const
    {
        std::string sek, key;
        const std::string* w = ArchivortWG(ziel, sek, key) ? Satz.Wert(sek, key) : nullptr;
        return w ? *w : std::string();
    }
    // Gives back the text as it was stored, after typing, which lets the totals be formed from the
    // same text the form will receive.
    std::string Zellwert(const std::string& tabelle, int col, int row) const
    {
        std::string sek, key;
        const std::string* w = ArchivortWG(tabelle, col, row, sek, key) ? Satz.Wert(sek, key) : nullptr;
        return w ? *w : std::string();
    }

private:
    TArchivsatz& Satz;
};

// The first child of that name, or an empty element; a missing parent has none.
const TXmlElement* Kind(const TXmlElement* eltern, const std::string& name)
{
    // Static, so that the returned pointer stays valid after the call. As the result is never
    // null, calls can be nested and ->Text read without a test.
    static const TXmlElement leer;
    const TXmlElement* k = eltern ? eltern->ErstesKind(name) : nullptr;
    return k ? k : &leer;
}

std::vector<const TXmlElement*> Kinder(const TXmlElement* eltern, const std::string& name)
{
    return eltern ? eltern->AlleKinder(name) : std::vector<const TXmlElement*>{};
}

// A missing element reaches the conversion as empty text, the same as one that is present but
// empty.
std::string Typisiert(const TXmlElement* eltern, const std::string& name, int typ)
{
    return TVexaCommons::XmlWertTypisiert(Kind(eltern, name)->Text, typ);
}

// Only the exact text "true" gives "1"; a missing element gives "0", so an import also clears
// boxes the file does not mention.
std::string JaNein(const TXmlElement* eltern, const std::string& name)
{
    return Kind(eltern, name)->Text == "true" ? "1" : "0";
}

// Works through the table from first to last entry and writes each target, even when its element
// is missing. A box set before the import therefore does not survive it.
void Felder(TXmlSatz& satz, const TXmlElement* eltern, const TXmlFeld* anfang, const TXmlFeld* ende)
{
    for (const TXmlFeld* f = anfang; f != ende; ++f)
        satz.Ziel(f->Ziel, f->Kind == rwkText ? Typisiert(eltern, f->Element, f->Typ) : JaNein(eltern, f->Element));
}

// Takes the length from the array itself, so a table can grow without a count to be kept in step.
template <size_t N>
void Felder(TXmlSatz& satz, const TXmlElement* eltern, const TXmlFeld (&liste)[N])
{
    Felder(satz, eltern, liste, liste + N);
}

// The comparison column of a variant (2 or 4) and its savings beside it.
void Variante(TXmlSatz& satz, const TXmlElement* modernisierung, const std::string& variante, int spalte)
{
    // A variant that is missing empties its columns.
    const TXmlElement* e = Kind(modernisierung, variante);
    // The separator is put before each number but the first: 1, 4 and 7 become "1, 4, 7", and no
    // measures leave the text empty.
    std::string nummern;
    for (const TXmlElement* n : Kinder(Kind(e, "recommended_measures"), "measure_number"))
        nummern += (nummern.empty() ? "" : ", ") + n->Text;
    satz.Zelle("GridModVergleich", spalte, 1, nummern);
    const char* werte[] = {"q_P", "q_E", "CO2"};
    // Row 2 takes q_P, row 3 q_E and row 4 CO2, hence the index r - 2. For variant1 with spalte 2,
    // q_P goes to cell (2, 2) and q_P_savings to (3, 2).
    for (int r = 2; r <= 4; ++r) {
        satz.Zelle("GridModVergleich", spalte, r, Typisiert(e, werte[r - 2], 2));
        satz.Zelle("GridModVergleich", spalte + 1, r, Typisiert(e, std::string(werte[r - 2]) + "_savings", 2));
    }
}

// A control that does not exist counts as not checked.
bool XmlGecheckt(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

} // namespace

// Fills a record and touches no control. Failure shows in two ways: Meldung is set when the file
// could not be loaded and the record holds no values, Fehler when reading stopped part-way and the
// values up to that point are in it. Callers have to look at both.
TArchivsatz XmlSatzWGLesen(const std::string& datei)
{
    TArchivsatz ergebnis;
    // 1.
    exchange::TXmlDokument dok;
    // A document that loads but has no root element is treated like one that cannot be read.
    if (!dok.Laden(datei) || !dok.Wurzel()) {
        ergebnis.Meldung = TVexaCommons::XmlLesefehler(dok.Fehler());
        return ergebnis;
    }
    TXmlSatz satz(ergebnis);
    const TXmlElement* wurzel = dok.Wurzel();
    // A section missing from the file is no error: Kind hands out the empty element, and the
    // section's targets are written as empty or "0".
    try {
        // 3.
        const TXmlElement* allgemein = Kind(wurzel, "general_data");
        const TXmlElement* gebaeude = Kind(wurzel, "building");
        const TXmlElement* aussteller = Kind(wurzel, "issuer");
        const TXmlElement* bedarf = Kind(wurzel, "energy_demand");
        const TXmlElement* verbrauch = Kind(wurzel, "energy_consumption");
        const TXmlElement* modernisierung = Kind(wurzel, "modernisation");
        // 4.
        satz.Ziel("SoftwareText", Kind(allgemein, "software_name")->Text);
        satz.Ziel("Erstellungsdatum", Typisiert(allgemein, "ce_date", 3));
        satz.Ziel("GueltigBis", Typisiert(allgemein, "valid_until", 3));
        // A fixed value, not read from the file; XmlImportWG sets the same one when it does not
        // fill the form.
        satz.Ziel("InterfaceRelease", "3.0.0");
        Felder(satz, allgemein, AllgemeinFelder);
        // 6. (5., the seal mode switched off, is the form's.)
        Felder(satz, gebaeude, GebaeudeFelder);
        satz.Ziel("GebaeudefotoPfad", Kind(gebaeude, "buildling_image_file")->Text);
        // The two origin boxes come from general_data, although they are written among the
        // building and issuer fields.
        satz.Ziel("cbAussteller", JaNein(allgemein, "data_by_issuer"));
        satz.Ziel("cbEigentuemer", JaNein(allgemein, "data_by_owner"));
        Felder(satz, aussteller, AusstellerFelder);
        // Both paths are kept in variables because they also decide the two switches below: a path
        // that is given turns its switch on.
        const std::string logo = Kind(aussteller, "logo_file")->Text;
        const std::string unterschrift = Kind(aussteller, "signature_file")->Text;
        satz.Ziel("AusstellerLogoPfad", logo);
        satz.Ziel("AusstellerUnterschriftPfad", unterschrift);
        // 7.
        satz.Ziel("Aussteller_AusgabeART", logo.empty() ? "0" : "1");
        satz.Ziel("cbUnterschrift", unterschrift.empty() ? "0" : "1");
        // 8. The areas are numbers of the interface file (a point as decimal separator).
        satz.Ziel("AN", Typisiert(gebaeude, "area", 2));
        satz.Ziel("tbWohnflaeche_Ist", Typisiert(gebaeude, "livingArea", 2));
        Felder(satz, bedarf, BedarfFelder);
        Felder(satz, Kind(bedarf, "renewable_energy"), ErneuerbarFelder);
        Felder(satz, Kind(bedarf, "airing_concept"), LueftungFelder);
        // 9. The demand rows; a row whose figures do not add up stops the import.
        const std::vector<const TXmlElement*> endenergie = Kinder(bedarf, "final_energy");
        const char* spalten[] = {"demand_heating", "demand_dhw", "demand_aux"};
        // All three rows are written whatever the file holds. With two final_energy elements row 3
        // is emptied, so no figures of an earlier certificate stay in it.
        for (int r = 1; r <= 3; ++r) {
            const TXmlElement* e = r <= static_cast<int>(endenergie.size()) ? endenergie[static_cast<size_t>(r - 1)] : nullptr;
            satz.Zelle("GridEnergieBedarf", 0, r, e ? TVexaCommons::XmlEnergietraeger(Kind(e, "energy_source")->Text) : "");
            for (int c = 1; c <= 3; ++c) satz.Zelle("GridEnergieBedarf", c, r, e ? Typisiert(e, spalten[c - 1], 2) : "");
            if (!e) {
                satz.Zelle("GridEnergieBedarf", 4, r, "");
                continue;
            }
            // An empty figure is left empty and counts nothing; the total is written as the
            // form's reader takes it (no thousands separator).
            double summe = 0;
            // Tells a row without figures from one that adds up to 0: the first gets an empty
            // total, the second a written zero.
            bool eine = false;
            for (int c = 1; c <= 3; ++c) {
                double wert = 0;
                // The sum uses the typed text from the record, not the element's raw text, because
                // DeutscheZahlLesen expects the form's notation.
                const std::string t = satz.Zellwert("GridEnergieBedarf", c, r);
                if (t.find_first_not_of(' ') == std::string::npos) continue;
                eine = true;
                // The throw leaves the whole reading, so this row gets no total, and the
                // consumption, recommendation and comparison steps are not reached.
                if (!DeutscheZahlLesen(t, wert))
                    throw std::runtime_error("Fehler beim Lesen der XML-Datei: final_energy " + std::to_string(r) +
                                             ", Element " + spalten[c - 1] + ": \"" + t + "\" ist keine Zahl.");
                summe += wert;
            }
            // Figures of 100.5 and 20 with the third left empty give a total of 120.5, written
            // with one decimal.
            satz.Zelle("GridEnergieBedarf", 4, r, eine ? FormatFloat("##0.0", summe) : "");
        }
        // 10.
        const TXmlElement* heizungWW = Kind(verbrauch, "heating_dhw");
        satz.Ziel("qVerbrauch", Typisiert(heizungWW, "specific_value", 2));
        satz.Ziel("rbEVWWenthalten", JaNein(heizungWW, "contains_dhw"));
        satz.Ziel("cbEVKuehlung", JaNein(verbrauch, "building_is_cooled"));
        const std::vector<const TXmlElement*> daten = Kinder(heizungWW, "data");
        // 45 is also the row limit in DatenStatusPruefen; the two have to change together. Rows
        // beyond the file's data elements are emptied.
        for (int r = 1; r <= 45; ++r) {
            const TXmlElement* e = r <= static_cast<int>(daten.size()) ? daten[static_cast<size_t>(r - 1)] : nullptr;
            satz.Zelle("GridEnergieVerbrauch", 0, r, e ? TVexaCommons::XmlEnergietraeger(Kind(e, "energy_source")->Text) : "");
            // Columns 6 and 7 have to be in the record before the total in column 8 is formed,
            // since it reads them back from there.
            for (int c = 1; c <= 7; ++c)
                satz.Zelle("GridEnergieVerbrauch", c, r,
                           e ? Typisiert(e, VerbrauchSpalten[c - 1].first, VerbrauchSpalten[c - 1].second) : "");
            // The total counts a figure that is no number as 0.
            satz.Zelle("GridEnergieVerbrauch", 8, r,
                       e ? FormatFloat("##0.0", TextAlsZahl(satz.Zellwert("GridEnergieVerbrauch", 6, r)) +
                                                    TextAlsZahl(satz.Zellwert("GridEnergieVerbrauch", 7, r)))
                         : std::string());
        }
        // 11.
        satz.Ziel("rbModMoeglich", JaNein(modernisierung, "recommendations_possible"));
        const std::vector<const TXmlElement*> tipps = Kinder(modernisierung, "recommendation");
        // Writes columns 1 and 2 of all 32 rows, so recommendations left from before are cleared;
        // column 0 is not touched.
        for (int r = 1; r <= 32; ++r) {
            const TXmlElement* e = r <= static_cast<int>(tipps.size()) ? tipps[static_cast<size_t>(r - 1)] : nullptr;
            satz.Zelle("GridModTipps", 1, r, e ? Kind(e, "building_part")->Text : "");
            satz.Zelle("GridModTipps", 2, r, e ? Kind(e, "description")->Text : "");
        }
        // 12.
        satz.Zelle("GridModVergleich", 1, 2, satz.Wert("qP"));
        // Column 1 repeats the demand values stored in step 8. If they were not in the record yet,
        // Wert would give empty text without an error.
        satz.Zelle("GridModVergleich", 1, 3, satz.Wert("qE"));
        satz.Zelle("GridModVergleich", 1, 4, satz.Wert("CO2"));
        // Each variant takes two columns, values and savings: variant1 fills 2 and 3, variant2
        // fills 4 and 5.
        Variante(satz, modernisierung, "variant1", 2);
        Variante(satz, modernisierung, "variant2", 4);
    } catch (const std::exception& f) {
        // 13. A stop part-way is a failed read, so that no archive is written from half a form.
        ergebnis.Fehler = f.what();
    }
    return ergebnis;
}

// Returns false for a file that cannot be loaded, a failed binding or a read that stopped
// part-way. Only the first case shows a message here; the other two leave their text in
// LetzterLesefehler for the caller.
bool TForm1WG::XmlImportWG(const std::string& datei, int mode)
{
    TVexaCommons& v = VexaCommons();
    // 1. The file is read into the record; one that cannot be read is told, and the read
    // reports nothing more.
    const TArchivsatz satz = XmlSatzWGLesen(datei);
    if (!satz.Meldung.empty()) {
        v.MyShowMessage(satz.Meldung);
        // Emptied so that the text of an earlier failure is not taken for the reason of this one.
        LetzterLesefehler.clear();
        return false;
    }
    // 5. No value of a variant is read outside the comparison grid.
    if (XmlGecheckt(QSPassCheckBox)) {
        // The click handler is called after the box is cleared, so it finds the new state. Both
        // come before Durchlauf, so the imported values are put in after whatever the handler
        // does.
        QSPassCheckBox->Uncheck();
        QSPassCheckBoxClick();
    }
    // Any mode but rwmRead ends here: the record's values are not carried into the form, only the
    // release is set.
    if (mode != rwmRead) {
        InterfaceRelease = "3.0.0";
        return true;
    }
    // The form takes the keys the import filled and leaves every other as it is.
    TIniFile quelle(satz);
    std::string fehler;
    // Runs even when satz.Fehler is set, so the values read before the stop still reach the form
    // although the method then returns false.
    const bool gebunden = Durchlauf(&quelle, rwmRead, &satz, fehler);
    // 12. The actual state of the comparison as the edits took it.
    if (gebunden && satz.Fehler.empty()) {
        // Replaces the values the record gave these cells with the text the edits now show, so
        // grid and edits agree. After a failure the cells are left alone.
        GridModVergleich->SetCell(1, 2, qP->GetCaption().c_str());
        GridModVergleich->SetCell(1, 3, qE->GetCaption().c_str());
        GridModVergleich->SetCell(1, 4, CO2->GetCaption().c_str());
    }
    // The binding's error goes before the read's: if both occurred, LetzterLesefehler holds the
    // text from Durchlauf.
    if (!gebunden) {
        LetzterLesefehler = fehler;
        return false;
    }
    if (!satz.Fehler.empty()) {
        LetzterLesefehler = satz.Fehler;
        return false;
    }
    // 14.
    return true;
}

} // namespace certprint
