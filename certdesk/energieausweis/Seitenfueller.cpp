/*
 * Turns the certificate record into the texts of the printed pages, writing them by field name
 * through TAusweisFelder, so the target can be a report template or the list of TFeldprotokoll. A
 * page filler first writes the fields common to the pages, then those of its own page; the helpers
 * in the unnamed namespaces supply the blocks that several pages share. RGEnergieausweis steers
 * the content: 0 leaves the consumption pages after the common fields, 2 and above does the same
 * on the demand pages. A field that a filler skips keeps what the template holds, whereas an empty
 * text clears it. The record is only read.
 */
#include "certdesk/energieausweis/Seitenfueller.h"

#include "certdesk/energieausweis/Verbrauchsergebnisse.h"
#include "certdesk/energieausweis/Zahltexte.h"
#include "certdesk/start/Certdesk.h"

#include "report/TBerichtVorlage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using energieausweis::DatumText;
using energieausweis::Feldtext;
using energieausweis::Variantenindex;

void TVorlagenFelder::SetFieldAsString(const std::string& name, const std::string& text)
{
    // With no template attached the write is dropped silently, so a filler runs through without
    // effect.
    if (Vorlage) Vorlage->SetFieldAsString(energieausweis::Datenquelle, name, text);
}

// Searches the list from the front, so the first entry of that name counts. The pointer refers
// into Felder and is good only while that entry stays in place; a null pointer means the field was
// not written, which differs from a field written with an empty text.
const std::string* TFeldprotokoll::Wert(const std::string& name) const
{
    for (const auto& [n, t] : Felder)
        if (n == name) return &t;
    return nullptr;
}

namespace energieausweis {

std::string DatumText(int tag, int monat, int jahr)
{
    // A date never entered (its parts 0) prints nothing, not "00.00.0".
    if (tag <= 0 && monat <= 0 && jahr <= 0) return {};
    // Pads a single digit to two places: 5 becomes "05", 12 stays "12". The test for z >= 0 keeps
    // a negative number from getting a zero in front of its sign.
    auto zwei = [](int z) { return (z >= 0 && z < 10 ? "0" : "") + std::to_string(z); };
    // A date given in part is still printed, because only three missing parts suppress it: month 3
    // of 2008 without a day gives "00.03.2008".
    return zwei(tag) + "." + zwei(monat) + "." + std::to_string(jahr);
}

std::string SonderzonenText(int zone)
{
    // Zones 0 to 99 map to the texts 2251 to 2350, so zone 12 reads text 2263. The check has to
    // come before the cast: -1 as an unsigned number would wrap the sum to 2250 and fetch a text
    // outside the block.
    if (zone < 0 || zone > 99) return {};
    return CertdeskText(2251 + static_cast<UINT>(zone));
}

} // namespace energieausweis

namespace {

constexpr int CarrierKurzname = 1641;   // + carrier id: its short name
constexpr const char* WeitereDaten = "Weitere Verbrauchsdaten auf gesondertem Blatt";
// The texts are single-byte Windows-1252, where \xb2 is the superscript two. Saving such a literal
// as UTF-8 characters would change the bytes that reach the page.
constexpr const char* Quadratmeter = " m\xb2";
// The credit line of every page.
constexpr const char* Erstellt = "Erstellt mit Hitzewacht, Energieausweis nach EnEV 2007";


// An unset choice gives an empty text rather than no write, so the field is cleared whatever the
// template holds there. Integer switches of the record convert on the way in: a value other than 0
// prints the cross.
std::string X(bool an) { return an ? "x" : ""; }

// A figure of page 2 and the variant comparison, in the number text of every page.
std::string C(const char* format, double wert) { return Zahltext(format, wert); }

std::string Adresse(const TVerbrauchausweisDaten& d) { return Feldtext(d.EAdresse) + ", " + Feldtext(d.EPLZ) + " " + Feldtext(d.EOrt); }

// The record keeps a date as year, month, day, while DatumText takes day, month, year; hence the
// reversed indices. A date of three zeros comes out empty.
std::string Datum(const int16_t (&jmt)[3]) { return DatumText(jmt[2], jmt[1], jmt[0]); }


// The issuer's company, name, street, postcode and town. The record's fifth line, the
// issuer's number at the agency, is no part of the printed block: it goes to the agency export.
void Aussteller(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    for (int i = 0; i < 4; ++i) v.SetFieldAsString("Aussteller" + std::to_string(i + 1), Feldtext(d.Aussteller[i]));
}

// The reference area; one not given (0) prints the fill text alone.
std::string Flaeche(const TVerbrauchausweisDaten& d)
{
    if (!energieausweis::MitBezugsflaeche(d)) return "--";
    return Zahltext("%3.2lf%s", Verbrauchsergebnisse(d).Bezugsflaeche[0], Quadratmeter);
}

void Qualitaet(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    // Type 0 crosses only the first field, type 1 both the first and the second, type 2 only the
    // second. The umlaut is part of the field names and must match the template's names byte for
    // byte.
    const int art = d.RGEnergieausweis;
    v.SetFieldAsString("HinweisQualit\xe4t0", X(art < 2));
    v.SetFieldAsString("HinweisQualit\xe4t1", X(art == 1 || art == 2));
    v.SetFieldAsString("HinweisQualit\xe4t2", X(d.CBDatenerhebungDurch == 0));
    // These two are tested against 0 and 1 separately, so another value in the record crosses
    // neither.
    v.SetFieldAsString("HinweisQualit\xe4t3", X(d.CBDatenerhebungDurch == 1));
    v.SetFieldAsString("HinweisQualit\xe4t4", X(d.CBZusaetzlicheInfo != 0));
}

void Eigentuemer(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    // With the switch off the field is not written at all and keeps the template's content, unlike
    // the crosses, which are cleared.
    if (d.CBEigentuemer) v.SetFieldAsString("Eigentuemer", Feldtext(d.Eigentuemer));
}

// The building's lines from the address to the years: a residential building's plant and
// dwellings, a non-residential one's heat generator and air conditioning.
void Gebaeude(TAusweisFelder& v, const TVerbrauchausweisDaten& d, bool nichtwohn)
{
    // Generic parameters let one lambda join fields of differing types or lengths. The space
    // between them is added without a test, so two empty texts give a single space and not an
    // empty field.
    auto jahr = [](const auto& jahr, const auto& text) { return Feldtext(jahr) + " " + Feldtext(text); };
    v.SetFieldAsString("Adresse", Adresse(d));
    v.SetFieldAsString("Gebaeudeteil", Feldtext(d.EGebaeudeteil));
    if (nichtwohn) {
        v.SetFieldAsString("BaujahrGebaeude", jahr(d.EBaujahrGebaeudeNW, d.EBaujahrGebaeudeNWText));
        v.SetFieldAsString("BaujahrWaermeerzeuger", jahr(d.EBaujahrWaermeErzeugerNW, d.EBaujahrWaermeErzeugerNWText));
        v.SetFieldAsString("BaujahrKlimaanlage", jahr(d.EBaujahrKlimaNW, d.EBaujahrKlimaNWText));
    } else {
        v.SetFieldAsString("BaujahrGebaeude", jahr(d.EBaujahrGebaeude, d.EBaujahrGebaeudeText));
        v.SetFieldAsString("BaujahrAnlagentechnik", jahr(d.EBaujahrAnlagentechnik, d.EBaujahrAnlagentechnikText));
        v.SetFieldAsString("AnzahlWohnungen", Feldtext(d.EAnzahlWohnungen));
    }
}

void StromFuer(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    for (int i = 0; i < 6; ++i) v.SetFieldAsString("StromFuer" + std::to_string(i), X(d.CBStromFuer[i] != 0));
    // The free text belongs to the sixth box, index 5. It prints only while that box is set;
    // otherwise the field is cleared even if the record still holds a text.
    v.SetFieldAsString("StromSonstige", d.CBStromFuer[5] ? Feldtext(d.StromSonstige) : std::string());
}

// The number of consumption entries: one per carrier and period, or one per period.
int Eintraege(const TVerbrauchausweisDaten& d, const TVerbrauchsergebnisse& e)
{
    // The mode decides which count applies: calculated rows when consumption is recorded per
    // carrier, billing periods otherwise. The clamps bound the row index that Verbrauchszeile
    // later uses on the arrays, so a negative count prints no entries and 12 periods count as 10.
    return d.CBVerbrauchserfassung ? std::clamp(e.AnzahlZeilen, 0, TVerbrauchsergebnisse::Zeilen)
                                   : std::clamp(d.AnzahlPerioden, 0, 10);
}

// An electricity period entered: one of its dates or its amount given. The rest of the
// periods counted print empty rows.
bool Stromperiode(const TVerbrauchausweisDaten& d, int i)
{
    if (i < 0 || i >= 10) return false;
    // The six parts are year, month and day of the beginning (0 to 2) and of the end (3 to 5). One
    // part above 0 is enough to count the period as entered.
    for (int k = 0; k < 6; ++k)
        if (d.Stromperioden[k][i] > 0) return true;
    return d.StromMenge[i] > 0;
}

std::string Kurzname(int traeger)
{
    // A slot without a carrier gives the empty name; the list still takes it (and its comma).
    if (traeger < 0 || traeger > 99) return {};
    return CertdeskText(CarrierKurzname + static_cast<UINT>(traeger));
}

// Line `zeile` of a consumption table ("E" + line + column) with entry i, empty from n on.
void Verbrauchszeile(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TVerbrauchsergebnisse& e,
                     const TAusweisFormular& f, int zeile, int i, int n)
{
    // The columns start empty and are written in every case, so a row past the last entry prints
    // blank instead of showing the template's content.
    std::string spalte[9];
    if (i >= 0 && i < n) {
        if (d.CBVerbrauchserfassung) {
            // The carrier name comes from a callback of the form, which may be unset; calling an
            // empty std::function would throw, so the column then stays empty.
            spalte[0] = f.Traegername ? f.Traegername(i) : std::string();
            spalte[1] = DatumText(e.ZeileDatum[2][i], e.ZeileDatum[1][i], e.ZeileDatum[0][i]);
            spalte[2] = DatumText(e.ZeileDatum[5][i], e.ZeileDatum[4][i], e.ZeileDatum[3][i]);
            spalte[3] = Zahltext("%1.0lf", e.ZeileEnergie[i]);
            spalte[4] = Zahltext("%1.0lf", e.ZeileWW[i]);
            spalte[5] = Zahltext("%3.2lf", e.ZeileKlimafaktor[i]);
            spalte[6] = Zahltext("%3.2lf", e.ZeileHeizung[i]);
            spalte[7] = Zahltext("%3.2lf", e.ZeileWarmwasser[i]);
            spalte[8] = Zahltext("%3.2lf", e.ZeileKennwert[i]);
        } else {
            bool erster = true;
            for (int j = 0; j < 4; ++j) {
                // The carrier choice is read from row 0 for whichever period is printed; only the
                // amount tested below belongs to period i.
                const int id = d.Verbrauchsauswahl[0][j];
                // A slot is left out only if it has neither a carrier nor a positive amount. A
                // chosen carrier with amount 0 is still listed, and an amount without a carrier
                // takes its place in the list with an empty name.
                if (id < 0 && !(d.Verbrauch[i][j] > 0)) continue;
                // The flag decides about the comma, not the length of the text: the first name may
                // be empty, and the second must still be set off from it.
                if (!erster) spalte[0] += ", ";
                spalte[0] += Kurzname(id);
                erster = false;
            }
            spalte[1] = DatumText(d.Perioden[2][i], d.Perioden[1][i], d.Perioden[0][i]);
            spalte[2] = DatumText(d.Perioden[5][i], d.Perioden[4][i], d.Perioden[3][i]);
            spalte[3] = Zahltext("%1.0lf", e.PeriodeEnergie[i]);
            spalte[4] = Zahltext("%1.0lf", e.PeriodeWW[i]);
            spalte[5] = Zahltext("%3.2lf", d.Klimafaktor[i]);
            spalte[6] = Zahltext("%3.2lf", e.PeriodeHeizung[i]);
            spalte[7] = Zahltext("%3.2lf", e.PeriodeWarmwasser[i]);
            spalte[8] = Zahltext("%3.2lf", e.PeriodeKennwert[i]);
        }
    }
    // Without a reference area the calculation leaves the figures per area at 0: not known.
    if (i >= 0 && i < n && !energieausweis::MitBezugsflaeche(d))
        for (int c = 6; c < 9; ++c) spalte[c] = "--";
    for (int c = 0; c < 9; ++c) v.SetFieldAsString("E" + std::to_string(zeile) + std::to_string(c + 1), spalte[c]);
}

// The note under page 3's consumption table naming the periods without a climate factor.
std::string KlimafaktorHinweis(const TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    if (!f.PeriodenOhneKlimafaktor) return {};
    const int perioden = std::clamp(d.AnzahlPerioden, 0, 10);
    std::string liste;
    int n = 0;
    for (int i : f.PeriodenOhneKlimafaktor()) {
        // Indices outside the counted periods are passed over before they reach the date arrays.
        // They do not raise n either, so the choice between singular and plural below fits the
        // periods listed.
        if (i < 0 || i >= perioden) continue;
        if (n++) liste += ", ";
        liste += DatumText(d.Perioden[2][i], d.Perioden[1][i], d.Perioden[0][i]) + " - " +
                 DatumText(d.Perioden[5][i], d.Perioden[4][i], d.Perioden[3][i]);
    }
    if (n == 0) return {};
    // The factor is formatted like the climate factor column of the table, so note and table show
    // the same figure.
    const std::string eins = Zahltext("%3.2lf", 1.0);
    if (n == 1)
        return "F\xfcr den Abrechnungszeitraum " + liste + " wurde kein Klimafaktor gefunden; er ist ohne "
               "Witterungsbereinigung mit dem Klimafaktor " + eins + " angesetzt.";
    return "F\xfcr die Abrechnungszeitr\xe4ume " + liste + " wurden keine Klimafaktoren gefunden; sie sind ohne "
           "Witterungsbereinigung mit dem Klimafaktor " + eins + " angesetzt.";
}

} // namespace

namespace energieausweis {

bool MitBezugsflaeche(const TVerbrauchausweisDaten& d)
{
    // As the consumption calculation counts it: below 0.001 m2 it computes no figure per area.
    return Verbrauchsergebnisse(d).Bezugsflaeche[0] >= 0.001;
}

double Verbrauchskennwert(const TVerbrauchausweisDaten& d)
{
    const TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    // NaN stands for "not known" and prints as "--". The test is needed because the calculation
    // leaves 0 without a reference area, and a printed 0 would read as a real consumption of
    // nothing.
    if (!MitBezugsflaeche(d) || ::Eintraege(d, e) <= 0) return std::numeric_limits<double>::quiet_NaN();
    return e.Verbrauchskennwert;
}

double Stromkennwert(const TVerbrauchausweisDaten& d)
{
    // The same rule for electricity, with the number of its own periods in place of the
    // consumption entries.
    if (!MitBezugsflaeche(d) || d.AnzahlStromperioden <= 0) return std::numeric_limits<double>::quiet_NaN();
    return Verbrauchsergebnisse(d).StromVerbrauchskennwert;
}

} // namespace energieausweis

// The fillers call this before any early return, so the planning warning and the credit line are
// set even on a page whose other fields are left alone.
void AllgemeineFelderFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    v.SetFieldAsString("WarnungPlanungsvariante", d.CBHinweis ? energieausweis::Planungsvariante : "");
    v.SetFieldAsString("QVRCopyright", Erstellt);
}

void Seite1Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    AllgemeineFelderFuellen(v, d);
    v.SetFieldAsString("GueltigBis", Datum(d.DateTimeGueltig));
    Eigentuemer(v, d);
    v.SetFieldAsString("Gebaeudetyp", Feldtext(d.EGebaeudetyp));
    Gebaeude(v, d, false);
    const double flaeche = Verbrauchsergebnisse(d).Bezugsflaeche[0];
    // The living area is added in brackets only if its switch is set and a reference area exists;
    // otherwise Flaeche prints the area alone or "--". The literals are split after \xe4 because
    // the following "c" is a hexadecimal digit and would be read as part of the escape.
    v.SetFieldAsString("A_N", d.CBTatsWohnflaeche && energieausweis::MitBezugsflaeche(d)
                                  ? Zahltext("%3.2lf%s%3.2lf%s", flaeche, " m\xb2,   (Tats\xe4" "chliche Wohnfl\xe4" "che: ",
                                             d.EditTatsWohnflaeche, " m\xb2)")
                                  : Flaeche(d));
    // At most one of the four is crossed; a choice outside 0 to 3 leaves them blank.
    for (int i = 0; i < 4; ++i) v.SetFieldAsString("Anlass" + std::to_string(i), X(d.CBAnlass == i));
    Qualitaet(v, d);
    Aussteller(v, d);
    v.SetFieldAsString("Datum", Datum(d.DateTimeAusstell));
}

void SeiteNW1Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    AllgemeineFelderFuellen(v, d);
    v.SetFieldAsString("GueltigBis", Datum(d.DateTimeGueltig));
    Eigentuemer(v, d);
    v.SetFieldAsString("Gebaeudetyp", Feldtext(d.EGebaeudekategorie));
    Gebaeude(v, d, true);
    v.SetFieldAsString("A_N", Flaeche(d));
    // A non-residential building has its own choice field with five occasions, 0 to 4, so CBAnlass
    // is not consulted here.
    for (int i = 0; i < 5; ++i) v.SetFieldAsString("Anlass" + std::to_string(i), X(d.CBAnlassNW == i));
    Qualitaet(v, d);
    Aussteller(v, d);
    v.SetFieldAsString("Datum", Datum(d.DateTimeAusstell));
}

namespace {

void HT(TAusweisFelder& v, const TVerbrauchausweisDaten& d, int b)
{
    v.SetFieldAsString("HTIst", C("%3.2lf", d.VHTStrich[b]));
    v.SetFieldAsString("HTIstEinheit", "W/(m\xb2K)");
    // A limit below 0.001 counts as no requirement. The index b is used unchecked, so callers must
    // have tested it for b >= 0.
    const bool mit = d.VHTMax[b] >= 0.001;
    v.SetFieldAsString("HTAnforderung", mit ? C("%3.2lf", d.VHTMax[b]) : "keine Anf.");
    // The unit stands beside a value only, never after "keine Anf.".
    v.SetFieldAsString("HTAnforderungEinheit", mit ? "W/(m\xb2K)" : "");
}

void Erneuerbar(TAusweisFelder& v, const TVerbrauchausweisDaten& d, bool nichtwohn)
{
    v.SetFieldAsString("SonstigeAngaben0", X(d.CB_ErneuerbareEnergie_Einsetzbarkeit));
    v.SetFieldAsString("SonstigeAngaben1", X(d.CB_ErneuerbareEnergie_Heizung));
    // The numbers are field names of the template and do not run in the order of these lines: hot
    // water is 3, ventilation 2. Renumbering them in sequence would put crosses beside the wrong
    // statements.
    v.SetFieldAsString("SonstigeAngaben3", X(d.CB_ErneuerbareEnergie_Warmwasser));
    v.SetFieldAsString("SonstigeAngaben2", X(d.CB_ErneuerbareEnergie_Lueftung));
    v.SetFieldAsString("SonstigeAngaben8", X(d.CB_ErneuerbareEnergie_Kuehlung));
    if (nichtwohn) v.SetFieldAsString("SonstigeAngaben9", X(d.CB_ErneuerbareEnergie_Beleuchtung));
    v.SetFieldAsString("SonstigeAngaben4", X(d.CB_Fensterlueftung));
    v.SetFieldAsString("SonstigeAngaben5", X(d.CB_LueftungsanlageOhneWRG));
    v.SetFieldAsString("SonstigeAngaben6", X(d.CB_LueftungsanlageMitWRG));
    v.SetFieldAsString("SonstigeAngaben7", X(d.CB_Schachtlueftung));
}

} // namespace

void Seite2Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    AllgemeineFelderFuellen(v, d);
    if (d.RGEnergieausweis > 1) return;
    // Without a variant of the 30 its figures stay as the template holds them.
    if (const int b = Variantenindex(d.Ausweisvarianten[0]); b >= 0) {
        // A negative primary energy figure marks a variant without a result, and both figures then
        // print "--". If the demand is known and only the emission is not finite, the hint is
        // written as well, to explain the missing CO2 figure.
        const bool ohne = d.VQ_P[b] < 0;
        v.SetFieldAsString("CO2", ohne ? "--" : C("%2.1lf", d.VEmission[b]));
        if (!ohne && !std::isfinite(d.VEmission[b])) v.SetFieldAsString("EmissionHinweis", EmissionsfaktorenFehlen);
        v.SetFieldAsString("qPIst", ohne ? "--" : C("%3.2lf", d.VQ_P[b]));
        // The literal is split because "a" is a hexadecimal digit and would otherwise be taken
        // into the \xb2 escape.
        v.SetFieldAsString("qPIstEinheit", "kWh/(m\xb2" "a)");
        v.SetFieldAsString("qPAnforderung", d.VQPMax[b] >= 0.001 ? C("%3.2lf", d.VQPMax[b]) : "keine Anf.");
        v.SetFieldAsString("qPAnforderungEinheit", d.VQPMax[b] >= 0.001 ? "kWh/(m\xb2" "a)" : "");
        HT(v, d, b);
        for (int k = 0; k < 3; ++k) {
            const std::string name = Feldtext(d.VTraegername[k][b]);
            // Slots are not closed up: if only the second carrier has a name, its figures go to
            // "Bedarf21" to "Bedarf25", and the first row keeps the template's content.
            if (name.empty()) continue;
            const std::string z = "Bedarf" + std::to_string(k + 1);
            v.SetFieldAsString(z + "1", name);
            v.SetFieldAsString(z + "2", C("%2.1lf", d.Vq_Heizung[k][b]));
            v.SetFieldAsString(z + "3", C("%2.1lf", d.Vq_Warmwasser[k][b]));
            v.SetFieldAsString(z + "4", C("%2.1lf", d.Vq_Hilfsenergie[k][b]));
            v.SetFieldAsString(z + "5", C("%2.1lf", d.Vq[k][b]));
        }
    }
    Erneuerbar(v, d, false);
}

void SeiteNW2Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    AllgemeineFelderFuellen(v, d);
    if (d.RGEnergieausweis > 1) return;
    // Of the variant's figures this page writes only those of HT; the CO2, qP and carrier fields
    // of the residential page are not set here.
    if (const int b = Variantenindex(d.Ausweisvarianten[0]); b >= 0) HT(v, d, b);
    Erneuerbar(v, d, true);
}

void Seite3Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    AllgemeineFelderFuellen(v, d);
    if (d.RGEnergieausweis == 0) return;
    const TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    const int n = Eintraege(d, e);
    v.SetFieldAsString("WWEnthalten", X(e.MitWarmwasser));
    v.SetFieldAsString("WWNichtEnthalten", X(!e.MitWarmwasser));
    v.SetFieldAsString("Kuehlung", X(d.CBKuehlung));
    // The limit must equal the rows written below and the first entry of the residential appendix.
    // With 6 entries, indices 0 to 3 print here and 4 and 5 on the separate sheet.
    v.SetFieldAsString("VaufGesBlatt", n > 4 ? WeitereDaten : "");
    for (int r = 1; r <= 4; ++r) Verbrauchszeile(v, d, e, f, r, r - 1, n);
    v.SetFieldAsString("Durchschnitt", Zahltext("%3.2lf", energieausweis::Verbrauchskennwert(d)));
    v.SetFieldAsString("KlimafaktorHinweis", KlimafaktorHinweis(d, f));
}

void SeiteNW3Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    AllgemeineFelderFuellen(v, d);
    if (d.RGEnergieausweis == 0) return;
    const TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    const int n = Eintraege(d, e);
    v.SetFieldAsString("WWEnthaltenNW", X(e.MitWarmwasser));
    StromFuer(v, d);
    // This page has three consumption rows, so the non-residential appendix continues at index 3;
    // the two numbers have to be changed together.
    v.SetFieldAsString("VaufGesBlatt", n > 3 ? WeitereDaten : "");
    for (int r = 1; r <= 3; ++r) Verbrauchszeile(v, d, e, f, r, r - 1, n);
    v.SetFieldAsString("Durchschnitt", Zahltext("%3.2lf", energieausweis::Verbrauchskennwert(d)));
    v.SetFieldAsString("KlimafaktorHinweis", KlimafaktorHinweis(d, f));
    const int strom = std::clamp(d.AnzahlStromperioden, 0, 10);
    for (int p = 0; p < std::min(strom, 3); ++p) {
        // A period without data is skipped but keeps its row: with periods 1 and 3 entered, rows
        // S1 and S3 are filled and S2 is not written.
        if (!Stromperiode(d, p)) continue;
        const std::string z = "S" + std::to_string(p + 1);
        v.SetFieldAsString(z + "1", DatumText(d.Stromperioden[2][p], d.Stromperioden[1][p], d.Stromperioden[0][p]));
        v.SetFieldAsString(z + "2", DatumText(d.Stromperioden[5][p], d.Stromperioden[4][p], d.Stromperioden[3][p]));
        v.SetFieldAsString(z + "3", Zahltext("%1.0lf", d.StromMenge[p]));
    }
    v.SetFieldAsString("SDurchschnitt", Zahltext("%3.2lf", energieausweis::Stromkennwert(d)));
    v.SetFieldAsString("Gebaeudekategorie", Feldtext(d.EGebaeudekategorie));
    for (int z = 0; z < 3; ++z)
        v.SetFieldAsString("Sonderzone" + std::to_string(z + 1), energieausweis::SonderzonenText(d.CBSonderzone[z]));
}

void Seite4Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d) { AllgemeineFelderFuellen(v, d); }

void SeiteNW4Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d) { AllgemeineFelderFuellen(v, d); }

void AushangFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    AllgemeineFelderFuellen(v, d);
    const int art = d.RGEnergieausweis;
    const bool ww = Verbrauchsergebnisse(d).MitWarmwasser != 0;
    v.SetFieldAsString("Datum", Datum(d.DateTimeAusstell));
    Eigentuemer(v, d);
    v.SetFieldAsString("Gebaeudetyp", Feldtext(d.EGebaeudetyp));
    Gebaeude(v, d, false);
    v.SetFieldAsString("A_N", Flaeche(d));
    // On a demand certificate (types 0 and 1) hot water counts as included whatever the
    // consumption result says. The two conditions are exact opposites, so one of the two fields is
    // always crossed and never both.
    v.SetFieldAsString("WWEnthalten", X(ww || art < 2));
    v.SetFieldAsString("WWNichtEnthalten", X(!ww && art >= 2));
    v.SetFieldAsString("TextAushang", art < 2 ? "Endenergiebedarf" : "Energieverbrauchskennwert");
    Aussteller(v, d);
}

void AushangNWFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d)
{
    AllgemeineFelderFuellen(v, d);
    v.SetFieldAsString("Datum", Datum(d.DateTimeAusstell));
    Eigentuemer(v, d);
    v.SetFieldAsString("Gebaeudetyp", Feldtext(d.EGebaeudekategorie));
    v.SetFieldAsString("Sonderzone1", energieausweis::SonderzonenText(d.CBSonderzone[0]));
    v.SetFieldAsString("Sonderzone2", energieausweis::SonderzonenText(d.CBSonderzone[1]));
    Gebaeude(v, d, true);
    v.SetFieldAsString("A_N", Flaeche(d));
    v.SetFieldAsString("WWEnthaltenNW", X(Verbrauchsergebnisse(d).MitWarmwasser));
    StromFuer(v, d);
    Aussteller(v, d);
}

namespace {

// The upper bound of 20 is the capacity of the print: 8 rows on the recommendations page and 12 in
// the appendix.
int Empfehlungszahl(const TVerbrauchausweisDaten& d) { return std::clamp(d.AnzahlEmpfehlungen, 0, 20); }

void Empfehlungszeilen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, int erste, int zeilen)
{
    for (int z = 1; z <= zeilen; ++z) {
        // Rows count from 1, the record's arrays from 0: with erste = 8, row 1 reads index 8 and
        // writes "M11" to "M13". Nothing is checked here, so the caller must keep erste + zeilen
        // within the 20 entries.
        const int i = erste + z - 1;
        const std::string m = "M" + std::to_string(z);
        v.SetFieldAsString(m + "1", Feldtext(d.EmpfehlungNummer[i]));
        v.SetFieldAsString(m + "2", Feldtext(d.EmpfehlungText[i]));
        v.SetFieldAsString(m + "3", Feldtext(d.EmpfehlungBemerkung[i]));
    }
}

void GebaeudetypUndAdresse(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    v.SetFieldAsString("Gebaeudetyp", f.IstWohngebaeude ? Feldtext(d.EGebaeudetyp) : Feldtext(d.EGebaeudekategorie));
    v.SetFieldAsString("Adresse", Adresse(d));
}

// A variant of the comparison that the record does not hold.
const char* const VarianteGeloescht = "Variante gel\xF6scht";

// The saving in percent; a saving on a figure not known is not known either (NaN prints "--").
double Einsparung(double vorschlag, double bestand)
{
    // This test has to come first: a NaN for the existing state fails the comparison with 0 below
    // and would print a saving of 0 percent.
    if (!std::isfinite(vorschlag) || !std::isfinite(bestand)) return std::numeric_limits<double>::quiet_NaN();
    // From 200 down to 150 the saving is 25; a proposal of 250 gives -25, an increase. An existing
    // figure of 0 or less yields 0, which also avoids the division by zero.
    return bestand > 0 ? (1 - vorschlag / bestand) * 100 : 0;
}

} // namespace

void EmpfehlungenFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    AllgemeineFelderFuellen(v, d);
    GebaeudetypUndAdresse(v, d, f);
    v.SetFieldAsString("EmpfehlungJa", X(d.Empfehlungseinstellung == 0));
    v.SetFieldAsString("EmpfehlungNein", X(d.Empfehlungseinstellung != 0));
    Empfehlungszeilen(v, d, 0, std::min(Empfehlungszahl(d), 8));
    v.SetFieldAsString("WeitereEmpfehlung", X(d.Empfehlungsschalter));
    Aussteller(v, d);
    v.SetFieldAsString("Datum", Datum(d.DateTimeAusstell));
    // The comparison of the existing state with the proposals, on the calculated demand only.
    // A variant the record does not hold (deleted in the project after the certificate took it,
    // or an index beyond the 30) is named in its column's first row and has no figures; without
    // the existing state no saving is written.
    if (d.RGEnergieausweis >= 2 || !(d.CheckBoxVariante1 || d.CheckBoxVariante2)) return;
    // Entry 0 of the chosen variants is the existing state, entries 1 and 2 are the proposals.
    const int b = Variantenindex(d.Ausweisvarianten[0]);
    bool emissionUnbekannt = false;
    if (b < 0)
        v.SetFieldAsString("MV11", VarianteGeloescht);
    else {
        // The names are "MV", row, column. Column 1 is the existing state; rows 2, 4 and 6 hold
        // the figures, and rows 3, 5 and 7 the savings, which column 1 does not have.
        v.SetFieldAsString("MV21", C("%2.1lf", d.VQ_P[b]));
        v.SetFieldAsString("MV41", C("%2.1lf", d.VQ_E[b]));
        v.SetFieldAsString("MV61", C("%2.1lf", d.VEmission[b]));
        emissionUnbekannt = !std::isfinite(d.VEmission[b]);
    }
    for (int p = 1; p <= 2; ++p) {
        if (!(p == 1 ? d.CheckBoxVariante1 : d.CheckBoxVariante2)) continue;
        const int m = Variantenindex(d.Ausweisvarianten[p]);
        // Proposal 1 goes to column 2 and proposal 2 to column 3, also when only the second is
        // chosen; the other column is then left unwritten.
        const std::string s = std::to_string(p + 1);
        if (m < 0) {
            v.SetFieldAsString("MV1" + s, VarianteGeloescht);
            continue;
        }
        v.SetFieldAsString("MV1" + s, Feldtext(d.VName[m]));
        v.SetFieldAsString("MV2" + s, C("%2.1lf", d.VQ_P[m]));
        v.SetFieldAsString("MV4" + s, C("%2.1lf", d.VQ_E[m]));
        v.SetFieldAsString("MV6" + s, C("%2.1lf", d.VEmission[m]));
        emissionUnbekannt = emissionUnbekannt || !std::isfinite(d.VEmission[m]);
        // The proposal's own figures are already written at this point; only the savings need b,
        // and a negative b must not index the arrays.
        if (b < 0) continue;
        v.SetFieldAsString("MV3" + s, C("%2.1lf", Einsparung(d.VQ_P[m], d.VQ_P[b])));
        v.SetFieldAsString("MV5" + s, C("%2.1lf", Einsparung(d.VQ_E[m], d.VQ_E[b])));
        v.SetFieldAsString("MV7" + s, C("%2.1lf", Einsparung(d.VEmission[m], d.VEmission[b])));
    }
    // Gathered over the columns and written once, so a single unknown emission among the variants
    // shown is enough for the hint.
    if (emissionUnbekannt) v.SetFieldAsString("EmissionHinweis", EmissionsfaktorenFehlen);
}

void AnlageEmpfehlungenFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    AllgemeineFelderFuellen(v, d);
    GebaeudetypUndAdresse(v, d, f);
    // Continues after the 8 rows of the recommendations page: 12 recommendations give 4 rows here,
    // while 5 would give -3 and are clamped to none.
    Empfehlungszeilen(v, d, 8, std::clamp(Empfehlungszahl(d) - 8, 0, 12));
}

void AnlageVerbrauchFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f, int seite)
{
    AllgemeineFelderFuellen(v, d);
    if (d.RGEnergieausweis == 0) return;
    v.SetFieldAsString("Adresse", Adresse(d));
    const TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    const int n = Eintraege(d, e);
    // The first non-residential sheet is divided: 13 consumption rows, then electricity in rows 14
    // to 20. The other sheets use 24 rows for consumption.
    const bool ersteNW = !f.IstWohngebaeude && seite == 0;
    const int zeilen = ersteNW ? 13 : 24;
    // Residential sheets start at index 4, 28, 52. Non-residential ones start at 3, and since the
    // first holds 13 rows (3 to 15), the next begin at 16 and 40. A changed row count has to be
    // carried into these offsets, or entries are repeated or lost between sheets.
    const int erste = f.IstWohngebaeude ? 4 + 24 * seite : (seite == 0 ? 3 : 16 + 24 * (seite - 1));
    for (int r = 1; r <= zeilen; ++r) Verbrauchszeile(v, d, e, f, r, erste + r - 1, n);
    v.SetFieldAsString("Durchschnitt", Zahltext("%3.2lf", energieausweis::Verbrauchskennwert(d)));
    if (!ersteNW) return;
    const int strom = std::clamp(d.AnzahlStromperioden, 0, 10);
    for (int r = 14; r <= 20; ++r) {
        const int p = r - 10; // electricity periods 4 to 10
        // Row 14 is period 4 at index 3, row 20 is period 10 at index 9. Unlike page 3, a period
        // that is missing writes empty texts, so its row is cleared.
        const bool da = p <= strom && Stromperiode(d, p - 1);
        const int i = p - 1;
        const std::string z = "E" + std::to_string(r);
        v.SetFieldAsString(z + "1", da ? DatumText(d.Stromperioden[2][i], d.Stromperioden[1][i], d.Stromperioden[0][i]) : "");
        v.SetFieldAsString(z + "2", da ? DatumText(d.Stromperioden[5][i], d.Stromperioden[4][i], d.Stromperioden[3][i]) : "");
        v.SetFieldAsString(z + "3", da ? Zahltext("%1.0lf", d.StromMenge[i]) : "");
    }
    v.SetFieldAsString("SDurchschnitt", Zahltext("%3.2lf", energieausweis::Stromkennwert(d)));
}
