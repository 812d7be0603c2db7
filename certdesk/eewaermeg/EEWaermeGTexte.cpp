/*
 * Writes the German sentences that report the check: the works, the special conditions, the duty,
 * a description and a proof duty for a measure, and the verdicts. The functions keep no state and
 * compute no shares; they read the record and the minimum values through TEEWaermeGPruefung, so
 * NutzungspflichtErmitteln and the form's derived values have to be in place first. Conditions of
 * KombinationPruefen are tested here again to explain why a measure counts or not, so a change
 * there needs a matching change here. Literals with non-ASCII characters pass through W before
 * they are joined with record text.
 */
#include "certdesk/eewaermeg/EEWaermeGTexte.h"

#include "certdesk/start/Certdesk.h"

#include "toolbelt/Numerik.h"
#include "toolbelt/QVRSprintf.h"
#include "owl/TModule.h"
#include "win/Codepage1252.h"

#include <cstring>

namespace eewaermeg {

namespace {

// The code's texts are written in UTF-8; the record and the pages take Windows-1252.
std::string W(const char* utf8) { return Utf8ToCp1252(utf8); }
// One decimal, whatever the digit in the name suggests; F3 gives two.
std::string F2(double v) { return QVR_format("%2.1lf", v); }
std::string F3(double v) { return QVR_format("%3.2lf", v); }
// The callers test their index before adding it to the first string number, so that no foreign
// entry is loaded.
std::string Tabelle(UINT id) { return CertdeskModul().LoadString(id); }
// The length is bounded by N, which copes with a field that fills its array without a closing
// zero. The bytes are taken as they are: W would convert them a second time, as the record already
// holds Windows-1252.
template <size_t N>
std::string Feld(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}

// Kept in UTF-8 like the two texts below; it goes through W at the point of use. The leading blank
// line sets it off from the proof it follows.
const char* const Vorlage = "\n\nVorlage- und Aufbewahrungsfristen von den Nachweisen regelt § 10 Abs. 2 und Abs. 3.";
// Begins with a space because it completes a sentence such as "Die Nutzung von Wärmepumpen
// (elektrisch)".
const char* const NichtErfuellt = " gilt somit nicht als Erfüllung der Pflicht nach § 3 Abs. 1.";
// The line break in front serves the callers that put a heading or sentence before it; those that
// open with this text pass SachkundigerUsw + 1 to skip it.
const char* const SachkundigerUsw = "\nNachweis im Sinne des § 10 Abs. 3 ist die Bescheinigung eines Sachkundigen, des "
                                    "Anlagenherstellers oder des Fachbetriebs, der die Anlage eingebaut hat.";

// The comparison of a value with its minimum, as the heat-pump paragraphs state it.
std::string Vergleich(double wert, double minimum, const char* nutzung)
{
    // The test is >= as in KombinationPruefen, so a value equal to the minimum is reported as
    // sufficient there and here: 3.5 against 3.5 takes this branch.
    if (wert >= minimum) return W(" und ist größer gleich der Mindestjahresarbeitszahl von ") + F2(minimum) + ".";
    return W(" und ist kleiner als die Mindestjahresarbeitszahl von ") + F2(minimum) + "." + W("\nDie Nutzung von ") +
           W(nutzung) + W(NichtErfuellt);
}

// Describes an electric pump in the order kind, hot water, performance factor, meters. The factor
// and the meters are judged separately, so the sentence on non-fulfilment can appear twice.
std::string WPElektrisch(int art, bool ww, double jaz, double minimum, bool zaehler)
{
    std::string t = W("Elektrisch angetriebene Wärmepumpe: ");
    // Kinds 0 to 6 map to strings 3071 to 3077; -1 for no choice leaves the kind blank.
    if (art >= 0 && art <= 6) t += Tabelle(3071 + art);
    if (ww)
        t += W("\nDie Warmwasserbereitung des Gebäudes erfolgt durch die Wärmepumpe oder zu einem wesentlichen "
               "Anteil durch andere Erneuerbare Energien.");
    t += W("\nDie Jahresarbeitszahl beträgt ") + F2(jaz) + Vergleich(jaz, minimum, "Wärmepumpen (elektrisch)");
    if (zaehler)
        t += W("\nDie Wärmepumpen verfügen über einen Wärmemengen- und Stromzähler.");
    else {
        t += W("\nDie Wärmepumpen verfügen über keine Wärmemengen- und Stromzähler.");
        // Kinds 2 and 4 need no meters, so for them the lack is stated without a consequence.
        if (!OhneZaehler(art)) t += W("\nDie Nutzung von Wärmepumpen (elektrisch)") + W(NichtErfuellt);
    }
    return t;
}

// Opens with a line break, unlike WPElektrisch, since it is placed after it; both callers keep
// that order.
std::string WPFossil(double jaz, double minimum)
{
    return W("\nMit fossilen Brennstoffen angetriebene Wärmepumpe:") + W("\nDie Jahresarbeitszahl beträgt ") + F2(jaz) +
           Vergleich(jaz, minimum, "Wärmepumpen (fossil)");
}

} // namespace

// Takes a fraction, not a percentage: 0.15 becomes 15.0 %. The sign is passed as an argument and
// therefore needs no escaping in the format.
std::string Prozent(double bruch) { return QVR_format("%2.1lf%s", bruch * 100, " %"); }

// The phrases are in the dative to fit after "wird von", and the one for 2 closes its relative
// clause with a comma. They are plain ASCII and need no W; an unset choice gives an empty phrase.
std::string Bescheiniger(int auswahl)
{
    switch (auswahl) {
    case 0: return "einem Sachkundigen";
    case 1: return "dem Anlagenhersteller";
    case 2: return "dem Fachbetrieb, der die Anlage eingebaut hat,";
    default: return "";
    }
}

// Index 2 is the kind for which NutzungspflichtErmitteln drops the duty.
std::string Baumassnahme(int art)
{
    switch (art) {
    case 0: return W("Zu errichtendes Gebäude");
    case 1: return W("Bauliche Erweiterung eines Bestandsgebäudes");
    case 2: return W("Baumaßnahme an Bestandsgebäuden (ohne Erweiterung)");
    default: return "";
    }
}

// Builds up to three list entries; one with nothing before it gets no line break, so the text
// never starts with an empty line.
std::string BaulicheBesonderheiten(const TEEWaermeGEingaben& e)
{
    std::string t;
    if (e.CBKleiner50qm) t += W("- Die neu erstellte Nutzfläche beträgt nicht mehr als 50 m².");
    if (e.CBBefreitesGebaeude) {
        if (t.size() > 1) t += "\n";
        t += W("- Von der Nutzungspflicht befreites Gebäude nach § 4: ");
        // Choices 0 to 10 map to strings 3011 to 3021. Outside that range the entry ends after its
        // introduction.
        if (e.CBoxGebaeudeBefreit >= 0 && e.CBoxGebaeudeBefreit <= 10) t += Tabelle(3011 + e.CBoxGebaeudeBefreit);
    }
    if (e.CBAusnahme) {
        if (t.size() > 1) t += "\n";
        t += W("- Ausnahmeregelung nach § 9: ");
        // Strings 3001 to 3003, with the same treatment of a missing choice.
        if (e.CBoxAusnahme >= 0 && e.CBoxAusnahme <= 2) t += Tabelle(3001 + e.CBoxAusnahme);
    }
    return t;
}

std::string NutzungspflichtText(const TEEWaermeGPruefung& p)
{
    // Without a record the duty is reported as existing, in line with the flags
    // NutzungspflichtErmitteln leaves in that case.
    if (p.PflichtBesteht || !p.Daten) return W("Es besteht Nutzungspflicht nach § 3 Abs. 1 und § 4 EEWärmeG.");
    const TEEWaermeGEingaben& e = p.Daten->Eingaben;
    std::string t = W("Es besteht keine Nutzungspflicht nach § 3 und § 4 EEWärmeG.");
    // Work on an existing building gets its own text only when it is the sole reason. CBAusnahme
    // comes next and wins over CBKleiner50qm and CBBefreitesGebaeude, which share the general text
    // set above.
    if (e.RGBaumassnahme == 2 && !e.CBKleiner50qm && !e.CBBefreitesGebaeude && !e.CBAusnahme)
        t = W("Es besteht keine Nutzungspflicht nach § 3 Abs. 1 und § 4 EEWärmeG. Die Länder können eine Pflicht zur "
              "Nutzung von Erneuerbaren Energien bei bereits errichteten Gebäuden festlegen.");
    else if (e.CBAusnahme)
        t = W("Es besteht keine Nutzungspflicht nach § 3, § 4 und § 9 EEWärmeG.");
    // The two flags differ only through CBDennochPruefen: no duty, but the requirements are
    // examined.
    if (p.AnforderungPruefen) t += W("\nDie Anforderungen nach EEWärmeG werden dennoch geprüft.");
    return t;
}

// Takes the return value of KombinationPruefen, where a negative number means not examined.
std::string ErgebnisText(int ergebnis)
{
    if (ergebnis < 0) return W("Es bestehen keine Anforderungen nach § 3 Abs. 1 des EEWärmeG.");
    if (ergebnis == 1) return W("Die Anforderungen des EEWärmeG sind erfüllt.");
    return W("Die Anforderungen des EEWärmeG sind nicht erfüllt.");
}

// Relies on the order of TEEWaermeGMassnahme, in which mGeo is the last of the renewable energies.
std::string UeberschriftNutzung1(int m)
{
    return W(m <= mGeo ? "Erneuerbare Energien nach EEWärmeG § 5" : "Ersatzmaßnahmen nach EEWärmeG § 7");
}

// Explains measure m from the inputs, whether or not its check box on the use page is set;
// choosing the measures is up to the caller. No record or an unknown number gives an empty text.
// The cases mBioGas and mBioFluessig stop early once their basic condition fails, while mBioFest
// and mKWK go on to name the proof even then.
std::string BeschreibungNutzung(const TEEWaermeGPruefung& p, int m)
{
    if (!p.Daten) return "";
    const TEEWaermeGEingaben& e = p.Daten->Eingaben;
    std::string t;
    switch (m) {
    case mStrahlung:
        // Only the collector route has something to explain; a share entered directly leaves the
        // text empty.
        if (e.RGStrahlungDeckungsanteil != 1) break;
        if (e.CBSolarKeymark) {
            // The two shares with the places that tell them apart.
            const int n = EntscheidendeStellen(p.AperturVorhanden, p.AperturGefordert, 3);
            // One n for both figures keeps them comparable; the * in the format takes it as the
            // precision.
            const auto anteil = [n](double a) { return QVR_format("%4.*lf", n, a); };
            t = W(e.RBStrahlungWohngebaeude != 0 ? "Wohngebäude mit mehr als zwei Wohnungen"
                                                 : "Wohngebäude mit höchstens zwei Wohnungen") +
                W("\n\nAperturfläche der Solarkollektoren: ") + F3(e.EditStrahlungAperturflaeche) + W(" m²") +
                W("\nGebäudenutzfläche nach EnEV: ") + F3(e.EditStrahlungA_N) + W(" m²") +
                W("\n\nVorhandene Aperturfläche der Solarkollektoren je m² Nutzfläche: ") + anteil(p.AperturVorhanden) +
                W(" m²") + W("\nZur Pflichterfüllung geforderte Aperturfläche der Solarkollektoren je m² Nutzfläche: ") +
                anteil(p.AperturGefordert) + W(" m²");
        } else
            t = W("Die Solarkollektoren sind nicht mit dem europäischen Prüfzeichen \"Solar Keymark\" zertifiziert. "
                  "Die Nutzung der solaren Strahlungsenergie gilt somit nicht als Erfüllung der Pflicht nach § 3 Abs. 1.");
        break;
    case mBioGas:
        // Without a KWK plant the measure cannot count, so the gas quality and the proof are not
        // mentioned.
        if (!e.CBGasBioKWKAnlage) {
            t = W("Die Nutzung von gasförmiger Biomasse erfolgt nicht in einer KWK - Anlage.") +
                W("\nDie Nutzung der gasförmigen Biomasse") + W(NichtErfuellt);
            break;
        }
        t = W("Die Nutzung von gasförmiger Biomasse erfolgt in einer KWK - Anlage.") + W("\nDer Nachweis darüber wird von ") +
            Bescheiniger(e.RGGasBioBescheinigung) + " bescheingt.";
        if (e.CBGasBioErdgasqualitaet) {
            t += W("\n\nDie gasförmige Biomasse wird auf Erdgasqualität aufbereitet und eingespeist.");
            t += W(e.CBGasBioBesteTechnik ? "\nMethanemissionen in die Atmosphäre und der Stromverbauch werden nach der "
                                            "jeweils besten verfügbaren Technik gesenkt."
                                          : "\nMethanemissionen in die Atmosphäre und der Stromverbauch werden nicht nach "
                                            "der jeweils besten verfügbaren Technik gesenkt.");
            t += W(e.CBGasBioEE ? "\nDie Prozesswärme, die zur Erzeugung und Aufbereitung der gasförmigen Biomasse "
                                  "erforderlich ist, wird aus Erneuerbaren Energien oder aus Abwärme gewonnen."
                                : "\nDie Prozesswärme, die zur Erzeugung und Aufbereitung der gasförmigen Biomasse "
                                  "erforderlich ist, wird weder aus Erneuerbaren Energien oder noch aus Abwärme gewonnen.");
            // One sentence covers both conditions, so failing the two of them does not repeat it.
            if (!e.CBGasBioBesteTechnik || !e.CBGasBioEE) t += W("\nDie Nutzung der gasförmigen Biomasse") + W(NichtErfuellt);
        }
        break;
    case mBioFluessig:
        // The boiler is the basic condition here; the ordinance is looked at only for a boiler
        // that meets it.
        if (!e.CBFluessigBioHeizkessel) {
            t = W("Die Nutzung von flüssiger Biomasse erfolgt in einem Heizkessel, der nicht der besten verfügbaren "
                  "Technik entspricht.") +
                W("\nDie Nutzung der flüssigen Biomasse") + W(NichtErfuellt);
            break;
        }
        t = W("Die Nutzung von flüssiger Biomasse erfolgt in einem Heizkessel, der der besten verfügbaren Technik "
              "entspricht.") +
            W("\nDer Nachweis darüber wird von ") + Bescheiniger(e.RGFluessigBioBescheinigung) + " bescheingt.";
        // An ordinance not in force is left out of the text and has no effect in the check either.
        if (e.CBFluessigBioNachV) {
            t += W("\n\nDie Biomasse-Nachhaltigkeitsverordnung - BioNachV ist in Kraft.");
            if (e.CBFluessigBioNachVErfuellt)
                t += W("\nDie in der Nachhaltigkeitsverordnung gestellten Anforderungen sind erfüllt.");
            else
                t += W("\nDie in der Nachhaltigkeitsverordnung gestellten Anforderungen sind nicht erfüllt.") +
                     W("\nDie Nutzung der flüssigen Biomasse") + W(NichtErfuellt);
        }
        break;
    case mBioFest: {
        // Unlike in the biogas text, this sentence follows each failed condition, so it can appear
        // three times.
        const std::string nicht = W("\nDie Nutzung der festen Biomasse") + W(NichtErfuellt);
        if (e.CBFestBioBedingung1)
            t = W("Die Anforderungen der Verordnung über kleine und mittlere Feuerungsanlagen werden erfüllt.");
        else
            t = W("Die Anforderungen der Verordnung über kleine und mittlere Feuerungsanlagen werden nicht erfüllt.") + nicht;
        if (e.CBFestBioBedingung2)
            t += W("\nEs wird ausschließlich Biomasse nach § 3 Abs. 1 Nr. 4, 5, 5a oder 8 der Verordnung über kleine und "
                   "mittlere Feuerungsanlagen eingesetzt.");
        else
            t += W("\nEs wird nicht ausschließlich Biomasse nach § 3 Abs. 1 Nr. 4, 5, 5a oder 8 der Verordnung über "
                   "kleine und mittlere Feuerungsanlagen eingesetzt.") +
                 nicht;
        if (e.CBFestBioBedingung3)
            t += W("\nDer entsprechend dem Verfahren der DIN EN 303-5 (1999-06) ermittelte Kesselwirkungsgrad für "
                   "Biomassezentralheizungsanlagen unterschreitet nicht 86 % (bis 50 KW Leistung) bzw. 88% (über 50 KW "
                   "Leistung).");
        else
            t += W("\nDer entsprechend dem Verfahren der DIN EN 303-5 (1999-06) ermittelte Kesselwirkungsgrad für "
                   "Biomassezentralheizungsanlagen unterschreitet 86 % (bis 50 KW Leistung) bzw. 88% (über 50 KW "
                   "Leistung).") +
                 nicht;
        t += W("\nDer Nachweis darüber wird von ") + Bescheiniger(e.RGFestBioBescheinigung) + " bescheingt.";
        break;
    }
    case mGeo:
        // The electric pump has to come first: its text is the only one in this case that does not
        // begin with a line break.
        if (e.CBWP_elektrisch)
            t += WPElektrisch(e.cxCBWP_elektrischArt, e.CBWP_elektrischWW, e.EditWP_elektrischArbeitszahlVorh,
                              p.ArbeitszahlMinGeo, e.CBWP_elektrischZaehler);
        if (e.CBWP_fossil) t += WPFossil(e.EditWP_fossilArbeitszahlVorh, p.ArbeitszahlMinFossil);
        // KombinationPruefen sets no condition for this plant, so only its name is given.
        if (e.CBWP_andere) t += W("\nAnlage ohne Wärmepumpe:\n") + Feld(e.EditWP_andereBezeichnung);
        break;
    case mAbwaerme:
        if (e.CBAbwaermeWP_elektrisch)
            t += WPElektrisch(e.cxCBAbwaermeWP_elektrischArt, e.CBAbwaermeWP_elektrischWW,
                              e.EditAbwaermeWP_elektrischArbeitszahlVorh, p.ArbeitszahlMinAbwaerme,
                              e.CBAbwaermeWP_elektrischZaehler);
        if (e.CBAbwaermeWP_fossil) t += WPFossil(e.EditAbwaermeWP_fossilArbeitszahlVorh, p.ArbeitszahlMinFossil);
        if (e.CBAbwaermeRLTMitWRG) {
            // Recovery rate and performance figure are judged one by one; KombinationPruefen wants
            // both, so a single failure is enough for this sentence to hold.
            const std::string nicht = W("\nDie Nutzung der RLT-Anlage mit WRG") + W(NichtErfuellt);
            t += W("\nRaumlufttechnische Anlage mit Wärmerückgewinnung:") + W("\nDer Wärmerückgewinnungsgrad beträgt ") +
                 F2(e.EditAbwaermeRLTMitWRGGradVorh);
            if (e.EditAbwaermeRLTMitWRGGradVorh >= p.WRGGradMin)
                t += W("% und ist größer gleich des Mindestwärmerückgewinnungsgrad von ") + F2(p.WRGGradMin) + "%.";
            else
                t += W("% und ist kleiner als der Mindestwärmerückgewinnungsgrad von ") + F2(p.WRGGradMin) + "%." + nicht;
            t += W("\nDie Leistungszahl beträgt ") + F2(e.EditAbwaermeRLTMitWRGLeistungszahl);
            if (e.EditAbwaermeRLTMitWRGLeistungszahl >= p.LeistungszahlMin)
                t += W(" und ist größer gleich der Leistungszahl von ") + F2(p.LeistungszahlMin) + ".";
            else
                t += W(" und ist kleiner als die Leistungszahl von ") + F2(p.LeistungszahlMin) + "." + nicht;
        }
        if (e.CBAbwaermeAndereAnlage) {
            t += "\nAnlage:" + Feld(e.EditAbwaerme_andereBezeichnung);
            if (e.CBAbwaermeWP_AndereAnlageStandDerTechnik)
                t += W("\nDie Nutzung der Anlage erfolgt nach dem Stand der Technik.");
            else
                t += W("\nDie Nutzung der Anlage erfolgt nicht nach dem Stand der Technik.") +
                     W("\nDie Nutzung der Anlage") + W(NichtErfuellt);
        }
        break;
    case mKWK:
        if (e.CBKWKEffizienz)
            t = W("Die KWK-Anlage ist hocheffizient im Sinne der Richtlinie 2004/8/EG.");
        else
            t = W("Die KWK-Anlage ist nicht hocheffizient im Sinne der Richtlinie 2004/8/EG.") +
                W("\nDie Nutzung von Wärme aus der KWK-Anlage") + W(NichtErfuellt);
        // The operator decides who certifies: only a self-run plant uses the choice in
        // RGKWKBescheinigung.
        if (e.RGKWKAnlagenbetreiber == 0)
            t += W("\nDer Verpflichtete betreibt die Anlage selbst.") +
                 W("\nDer Nachweis bei Nutzung von Wärme aus KWK-Anlagen wird von ") +
                 Bescheiniger(e.RGKWKBescheinigung) + " bescheingt.";
        else
            t += W("\nDer Verpflichtete betreibt die Anlage nicht selbst.") +
                 W("\nDer Nachweis bei Nutzung von Wärme aus KWK-Anlagen wird vom Anlagenbetreiber bescheinigt.");
        break;
    case mEnEV: {
        const bool nwg = e.CBNichtwohngebaeude != 0;
        // Matches the check, which then takes the undercut of the transmission alone.
        if (e.CBEnEVQPKeineAnf)
            t = W("Primärenergiebedarf:\nEs bestehen keine Anforderungen an den Primärenergiebedarf, da Berechnung des "
                  "Heizsystems nicht möglich");
        else {
            t = W("Primärenergiebedarf:\nvorhanden = ") + F2(e.EditQPVorhanden) +
                W(nwg ? " kWh/ma, zulässig = " : " kWh/m²a, zulässig = ") + F2(e.EditQPZulaessig);
            // By the formula of Unterschreitung 110 against 100 gives -10, which gets the sentence
            // without a percentage. This paragraph speaks for the primary energy alone: with 20
            // here and -5 for the transmission it still reports 20 %, while the measure's share is
            // 0.
            if (e.EditQPUnterschreitung > 0)
                t += W(nwg ? " kWh/ma, dies entspricht einer Unterschreitung der EnEV-Anforderung um "
                           : " kWh/m²a, dies entspricht einer Unterschreitung der EnEV-Anforderung um ") +
                     F2(e.EditQPUnterschreitung) + "%.";
            else
                t += W(" kWh/m²a, d.h. keine Unterschreitung der EnEV-Anforderung.");
        }
        t += W("\n\nTransmissionsbedarf:\nvorhanden = ") + F3(e.EditHTVorhanden) + W(" W/m²K, zulässig = ") +
             F3(e.EditHTZulaessig);
        // Judged like the primary energy, but also stated when CBEnEVQPKeineAnf is set.
        if (e.EditHTUnterschreitung > 0)
            t += W(" W/m²K, dies entspricht einer Unterschreitung der EnEV-Anforderung um ") + F2(e.EditHTUnterschreitung) +
                 "%.";
        else
            t += W(" W/m²K, d.h. keine Unterschreitung der EnEV-Anforderung.");
        break;
    }
    case mNahwaerme:
        // The flag lies in the record beside Eingaben, not within it; it alone decides whether the
        // share is 1 or 0.
        if (p.Daten->CBNahwaermeBescheinigung)
            t = W("Der Wärmenetzbetreiber bescheinigt, dass die Anforderungen des EEWärmeG erfüllt sind");
        else
            t = W("Der Wärmenetzbetreiber bescheinigt nicht, dass die Anforderungen des EEWärmeG erfüllt sind.") +
                W("\nDie Nutzung von Wärme aus dem Netz der Nah- oder Fernwärmeversorgung") + W(NichtErfuellt);
        break;
    }
    return t;
}

// Names the proof for measure m and, except for solar radiation, adds the retention periods from
// Vorlage. Biogas without a KWK plant and liquid biomass without the required boiler return an
// empty text, as they cannot count towards the duty.
std::string Nachweisverpflichtung(const TEEWaermeGPruefung& p, int m)
{
    if (!p.Daten) return "";
    const TEEWaermeGEingaben& e = p.Daten->Eingaben;
    const std::string sachkundiger = W("Nachweis im Sinne des § 10 Abs. 3 ist die Bescheinigung eines Sachkundigen.");
    switch (m) {
    case mStrahlung:
        return W("Sofern solare Strahlungsenergie durch Solarkollektoren genutzt wird, ist der Nachweis im Sinne des § 10 "
                 "Abs. 3 das Zertifikat \"Solar Keymark\".");
    case mBioGas: {
        if (!e.CBGasBioKWKAnlage) return "";
        std::string t = W("KWK-Anlage:") + W(SachkundigerUsw);
        if (e.CBGasBioErdgasqualitaet)
            t += W("\n\nErdgasqualität der gasförmigen Biomasse:") +
                 W("\nNachweis im Sinne des § 10 Abs. 3 ist die Bescheinigung des Brennstofflieferanten.");
        return t + W(Vorlage);
    }
    case mBioFluessig: {
        if (!e.CBFluessigBioHeizkessel) return "";
        std::string t = W("Heizkessel:") + W(SachkundigerUsw);
        if (e.CBFluessigBioNachV)
            t += W("\n\nBiomasse-Nachhaltigkeitsverordnung - BioNachV:") +
                 W("\nNachweis im Sinne des § 10 Abs. 3 ist der in der Nachhaltigkeitsverordnung vorgesehene Nachweis.");
        return t + W(Vorlage);
    }
    // The + 1 steps over the line break at the start of SachkundigerUsw, one byte in UTF-8, as no
    // heading comes before it.
    case mBioFest: return W(SachkundigerUsw + 1) + W(Vorlage);
    case mGeo: return sachkundiger + W(Vorlage);
    // A ventilation plant with heat recovery widens the circle of those who may certify; its text
    // then stands for the other plants of this measure too.
    case mAbwaerme: return (e.CBAbwaermeRLTMitWRG ? W(SachkundigerUsw + 1) : sachkundiger) + W(Vorlage);
    case mKWK:
        // SachkundigerUsw keeps its line break here, because it follows a sentence.
        if (e.RGKWKAnlagenbetreiber == 0)
            return W("Der Verpflichtete betreibt die Anlage selbst.") + W(SachkundigerUsw) + W(Vorlage);
        return W("Der Verpflichtete betreibt die Anlage nicht selbst.") +
               W("\nNachweis im Sinne des § 10 Abs. 3 ist die Bescheinigung des Anlagenbetreibers.") + W(Vorlage);
    case mEnEV:
        return W("Nachweis im Sinne des § 10 Abs. 3 ist der Energieausweis nach § 18 der Energieeinsparverordnung.") +
               W(Vorlage);
    case mNahwaerme:
        return W("Nachweis im Sinne des § 10 Abs. 3 ist die Bescheinigung des Wärmenetzbetreibers.") + W(Vorlage);
    }
    // Reached for an m outside 0 to 8.
    return "";
}

// summe is a sum of degrees, not of percentages, with the same limit as KombinationPruefen: 0.6 +
// 0.3 = 0.9 fails, exactly 1 passes. After a result of -1 the sum is 0 and this would read as not
// fulfilled, so the caller has to look at that result first.
std::string KombinationFazit(double summe)
{
    return summe >= 1 ? W("Nutzungspflicht erfüllt: Die Summe der prozentualen Anteile ist größer als 100%")
                      : W("Nutzungspflicht nicht erfüllt: Die Summe der prozentualen Anteile ist kleiner als 100%");
}

} // namespace eewaermeg
