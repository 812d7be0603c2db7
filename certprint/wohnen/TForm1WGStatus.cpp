// The residential form's data status: the missing and badly formed entries as one report.

#include "wohnen/TForm1WG.h"

#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "owl/Controls.h"

#include <string>

namespace certprint {

// Checks the residential form's entries and leaves the outcome in bericht, either "ok" or a
// heading with the findings below it. The general data is tested only for a form filled in by
// hand, the evaluation fields only for an import, and the demand and consumption blocks only when
// their box is checked. VexaCommons judges whether a text is a valid number or date, while this
// method decides which fields count and words the message. A finding does not end the run, so one
// call collects the findings of all blocks that apply.
void TForm1WG::DatenStatusPruefen(bool importModus, std::string& bericht)
{
    TVexaCommons& v = VexaCommons();
    // The heading must stay the same text as in the last test of this method, which recognises a
    // report without findings by it. The assignment also drops whatever the caller had in the
    // string.
    bericht = "DatenStatus:";
    const auto zeile = [&bericht](const std::string& text) { bericht += "\n" + text; };
    const auto text = [](TEdit* e) { return e->GetCaption(); };
    const auto groesserNull = [&v](const std::string& t) { return v.FloatDatenStatus(t, false, false, false); };
    const std::string fehlt = "- Allgemeine Angaben: fehlende Angaben zu [";
    const std::string format = "- Allgemeine Angaben: falsches Format bei [";
    const bool siegel = QSPassCheckBox->GetCheck() == BF_CHECKED;
    const bool bedarf = cbBedarf->GetCheck() == BF_CHECKED;
    const bool verbrauch = cbVerbrauch->GetCheck() == BF_CHECKED;

    if (!importModus) {
        if (text(GueltigBis).empty()) zeile(fehlt + "G\xFCltig bis]");
        if (!v.DateDatenStatus(text(GueltigBis), "DD.MM.YYYY")) zeile(format + "G\xFCltig bis]");
        if (text(Objekt_Typ).empty()) zeile(fehlt + "Geb\xE4udetyp/Nutzung]");
        if (text(Objekt_PLZ).empty()) zeile(fehlt + "Objekt/Postleitzahl]");
        if (text(Objekt_Ort).empty()) zeile(fehlt + "Objekt/Ort]");
        if (text(Objekt_Strasse).empty()) zeile(fehlt + "Objekt/Strasse]");
        if (!v.IntDatenStatus(text(Anzahl_Wohneinheiten), false, false, false)) zeile(fehlt + "Anzahl Wohnungen]");
        // With the seal box checked, the issuer's name and address are not asked for. XmlImportWG
        // clears that box, so a later check with importModus false asks for them again.
        if (!siegel) {
            if (text(Aussteller_Firma).empty()) zeile(fehlt + "Aussteller Firma]");
            if (text(Aussteller_Vorname_Name).empty()) zeile(fehlt + "Aussteller Vorname/Name]");
            // The literal is split after \xDF because the following "e" is itself a hex digit and
            // would be read as part of the escape. The same holds for \xE4 before "che" further
            // down.
            if (text(Aussteller_Strasse_Nr).empty()) zeile(fehlt + "Aussteller Sra\xDF" "e Nr.]");
            if (text(Aussteller_PLZ_Ort).empty()) zeile(fehlt + "Aussteller PLZ/Ort]");
        }
        // The issue date may stay empty; only one that is filled in has to match the format.
        if (!text(Erstellungsdatum).empty() && !v.DateDatenStatus(text(Erstellungsdatum), "DD.MM.YYYY"))
            zeile(format + "Austellungsdatum]");
    }

    if (!groesserNull(text(AN))) zeile(fehlt + "Nutzfl\xE4" "che AN]");
    // A year of blanks alone is missing, not badly formed; a missing year is said once.
    const auto leer = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    if (leer(text(Baujahr_Gebaeude))) zeile(fehlt + "Baujahr Geb\xE4ude]");
    else if (!v.DateDatenStatus(text(Baujahr_Gebaeude), "YYYY+")) zeile(format + "Baujahr Geb\xE4ude]");
    if (leer(text(Baujahr_Anlage))) zeile(fehlt + "Baujahr Anlage]");
    else if (!v.DateDatenStatus(text(Baujahr_Anlage), "YYYY+")) zeile(format + "Baujahr Anlage]");

    if (bedarf) {
        if (!groesserNull(text(qP))) zeile("- Energiebedarf: fehlende Angaben zu [Prim\xE4renergiebedarf Ist-Wert]");
        if (!groesserNull(text(qE))) zeile("- Energiebedarf: fehlende Angaben zu [Endenergiebedarf Ist-Wert]");
        // Grid columns count from 0 and the message counts from 1, so a bad cell in column 1 is
        // reported as spalte 2.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                if (!v.FloatDatenStatus(GridEnergieBedarf->GetCell(c, r), true, false, true))
                    zeile("- Energiebedarf: fehlende Angaben zu [Energiebedarf], zeile:" + std::to_string(r) +
                          ", spalte:" + std::to_string(c + 1));
    }

    if (verbrauch) {
        if (!groesserNull(text(qVerbrauch))) zeile("- Energieverbrauch: fehlende Angaben zu [Energieverbrauchskennwert]");
        const auto zelle = [this](int c, int r) { return VerbrauchZelle(c, r); };
        // The first row without a start date ends the check, so rows below a gap are not looked
        // at.
        for (int r = 1; r <= 45 && !zelle(1, r).empty(); ++r) {
            const std::string z = std::to_string(r);
            for (int c = 3; c <= 8; ++c)
                if (!v.FloatDatenStatus(zelle(c, r), true, false, true))
                    zeile("- Energieverbrauch: fehlende Angaben zu [Energieverbrauch], zeile:" + z +
                          ", spalte:" + std::to_string(c + 1));
            // A text that cannot be read as a number never reaches the comparison. 999999999
            // itself still passes, 1000000000 is reported.
            double wert = 0;
            if (DeutscheZahlLesen(zelle(3, r), wert) && wert > 999999999)
                zeile("- Energieverbrauch: Wert ist zu gross, zeile:" + z);
            if (DeutscheZahlLesen(zelle(4, r), wert) && wert > 999999999)
                zeile("- Anteil Warmwasser: Wert ist zu gross, zeile:" + z);
            // One message covers both dates of the period, so a row with two bad dates is named
            // once.
            if (!v.DateDatenStatus(zelle(1, r), "DD.MM.YYYY") || !v.DateDatenStatus(zelle(2, r), "DD.MM.YYYY"))
                zeile("- Energieverbrauch: Datumswert nicht im Format DD.MM.YYYY, zeile:" + z);
        }
    }

    // Row 1 is left out because it holds the list of measure numbers, such as "1, 3", which is
    // text. This block runs in both modes.
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            if (!v.FloatDatenStatus(GridModVergleich->GetCell(c, r), true, true, true))
                zeile("- Modernisierungsempfehlungen: kein numerischer Wert bei Variantenvergleich, zeile:" +
                      std::to_string(r) + ", spalte:" + std::to_string(c) + "\n" +
                      "   Bei den Prozentangaben darf kein %-Zeichen eingegeben werden.");

    if (importModus) {
        const std::string b = "- Bewertungsgroessen: fehlende Angaben zu [";
        // An import may leave these figures out, so an empty text passes before the number test is
        // asked.
        const auto leerOderPositiv = [&](const std::string& t) { return t.empty() || groesserNull(t); };
        if (SoftwareText.empty()) zeile("- Evaluierung: fehlende Angaben zu [Verwendete Software]");
        if (!leerOderPositiv(text(Edit("tbAzuVe_Ist")))) zeile(b + "AZuVe]");
        if (bedarf) {
            if (!leerOderPositiv(text(Edit("tbQh_Ist")))) zeile(b + "qH]");
            if (!leerOderPositiv(QtwText)) zeile(b + "qTW]");
            if (!leerOderPositiv(text(Edit("tbEP_Ist")))) zeile(b + "eP]");
            if (!leerOderPositiv(text(Edit("tbTHP_Ist")))) zeile(b + "tHP]");
            // A choice that is given must be a whole number of its range.
            const auto wahl = [&](const std::string& t, long bis, const char* name) {
                if (t.empty()) return;
                // The whole-number test has to come first, since std::stol throws on text without
                // a number. With bis = 4 a "4" passes and a "7" is reported.
                if (!v.IntDatenStatus(t, false, false, false) || std::stol(t) > bis) zeile(b + name + "]");
            };
            wahl(RadioLueftungText, 4, "Radio_Lueftung");
            wahl(RadioVerfahrenQhText, 2, "Radio_Verfahren_Qh");
            wahl(RadioVerfahrenEPText, 5, "Radio_Verfahren_eP");
        }
    }

    if (bericht == "DatenStatus:") bericht = "ok";
}

} // namespace certprint
