// The page fillers of the consultant report: the named fields of each page from the record
// and its figures; the contents, the component list and the plant text are written onto the
// page directly.

#include "certdesk/energiekosten/EBeratungBericht.h"

#include "certdesk/energieausweis/Zahltexte.h"
#include "certdesk/energiekosten/Ergebnisfelder.h"
#include "certdesk/energiekosten/Kennwerte.h"
#include "certdesk/energiekosten/Kostenrechnung.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"
#include "certdesk/start/Certdesk.h"

#include "core/Zahltext.h"
#include "gdi/Formelsatz.h"
#include "report/TBerichtDokument.h"
#include "report/TBerichtVorlage.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

using namespace energiekosten;

namespace ebericht {

// Fills the pages of the energy consulting report one call per page, taking values from the record
// in f.Daten and from the cost functions and placing them as text in the template's named fields.
// Each page filler runs SeitenkopfFuellen exactly once, which writes the common head and advances
// the shared page counter, so calls must follow the order of the printed pages. States are
// numbered in two ways: s is 0 for the existing building and k + 1 for proposal k, while the cost
// functions take k itself or Bestand. The two list writers return the entry at which the next page
// resumes, and ModernisierungKostenFuellen returns whether a continuation page is needed.
const char* const Quelle = "Energieberatung";

namespace {

// All but the last are the first id of a run of texts; Tabellentext adds an index, so the entries
// of a run must stay consecutive in the string table. Requirement 13, the last of its run of 14,
// resolves to 2411 + 13 = 2424, the same id as IDS_OHNE_QP_ANFORDERUNG.
constexpr UINT IDS_KURZNAME = 1641, IDS_EINHEIT = 1701, IDS_GESCHOSS = 1721, IDS_ERFUELLT = 1730, IDS_ART = 1740,
               IDS_BAUMASSNAHME = 2401, IDS_ANFORDERUNG = 2411, IDS_OHNE_QP_ANFORDERUNG = 2424;
const char* const Schoepfer = "Kalorium X 5 - Energieberatungsbericht";

// The array length bounds the search for the terminator, so a field filled to its last byte is
// read in full without running past it.
template <size_t N> std::string Text(const char (&feld)[N]) { return std::string(feld, strnlen(feld, N)); }
// Builds the numbered field names of the templates. Nested calls give two numbers without a
// separator: N(N("V_Verbrauch", 3), 2) is "V_Verbrauch32".
std::string N(const std::string& s, int i) { return s + std::to_string(i); }

void Setzen(TBerichtVorlage* v, const std::string& feld, const std::string& text)
{
    // A null template is accepted, so a filler may run without one; the fields are then skipped
    // while the page is still counted.
    if (v) v->SetFieldAsString(Quelle, feld, text);
}

std::string Kopfzeile2(int s)
{
    // s is the state number: 0 is the existing building, and any other value is printed as the
    // proposal number counted from 1.
    if (s == 0) return "B E S T A N D";
    return zahltext::Format("%s%d", "M O D E R N I S I E R U N G S V O R S C H L A G   ", s);
}

// A text of the table by an index that may lie outside it.
std::string Tabellentext(UINT basis, int index, int anzahl)
{
    // The range test comes before the cast, as a negative index turned into UINT would address an
    // unrelated text.
    return index >= 0 && index < anzahl ? CertdeskText(basis + static_cast<UINT>(index)) : "";
}

// Units 0 to 5 have a text and anything else gives an empty one. The cost tables and the carrier
// table treat unit 0 as "no unit" and leave out the quantity before this text is used.
std::string Einheit(int e) { return Tabellentext(IDS_EINHEIT, e, 6); }
std::string Kurzname(int c) { return Tabellentext(IDS_KURZNAME, c, Traeger); }

// The carrier rows of a cost table: name, quantity with unit, kWh, cost.
void Traegerzeile(TBerichtVorlage* v, int i, const std::string& name, bool hatMenge, double menge, int einheit,
                  double kwh, double kosten)
{
    const std::string e = N("Energietraeger", i);
    Setzen(v, e, name);
    if (name.empty()) return;
    // A carrier without a unit of its own is shown in kWh alone, so its quantity column stays
    // empty.
    Setzen(v, e + "Verbraucha", hatMenge && einheit != 0 ? Tb("%1.0lf%s%s", menge, " ", Einheit(einheit).c_str()) : "");
    Setzen(v, e + "Verbrauchb", Tb("%1.0lf%s", kwh, " kWh"));
    // Texts and field names are single-byte Windows-1252, where 0x80 is the euro sign; saving or
    // converting them as UTF-8 would break both the output and the match with the template's field
    // names.
    Setzen(v, e + "Kosten", Tb("%1.0lf%s", kosten, " \x80"));
}

void Summen(TBerichtVorlage* v, double kwh, double kosten, double kwhSpez, double kostenSpez)
{
    // The totals come in ready from the caller and are not added up from the printed rows. As
    // those are rounded one by one, the visible rows may differ from the total by a unit or so.
    Setzen(v, "EnergietraegerGesamtVerbrauchb", Tb("%1.0lf%s", kwh, " kWh"));
    Setzen(v, "EnergietraegerGesamtKosten", Tb("%1.0lf%s", kosten, " \x80"));
    Setzen(v, "EnergietraegerGesamtVerbrauchbqm", Tb("%1.0lf%s", kwhSpez, " kWh/m\xB2"));
    Setzen(v, "EnergietraegerGesamtKostenqm", Tb("%3.2lf%s", kostenSpez, " \x80/m\xB2"));
}

void VerbrauchskostenTabelleFuellen(TEnergiekostenDaten& d, TBerichtVorlage* v)
{
    for (int i = 0; i < 4; ++i) {
        // A negative carrier index marks an unused row; it gets an empty name, which makes
        // Traegerzeile stop after the name field.
        const int c = d.Verbrauchstraeger[i];
        const std::string name = c >= 0 ? Kurzname(c) : "";
        Traegerzeile(v, i + 1, name, true, VerbrauchMittel(d, i), d.Verbrauchseinheit[i], VerbrauchKWh(d, i),
                     VerbrauchKosten(d, i));
    }
    Summen(v, VerbrauchKWhSumme(d), VerbrauchKostenSumme(d), VerbrauchKWhSpez(d), VerbrauchKostenSpez(d));
}

void BedarfskostenTabelleFuellen(TEnergiekostenDaten& d, TBerichtVorlage* v, int r)
{
    // r is a cost row, not a state number: k for proposal k, Bestand for the existing building.
    // Field rows count from 1, carriers from 0.
    for (int j = 0; j < 4; ++j)
        Traegerzeile(v, j + 1, TextAn(ZustandTraegerName(d, r, j), NameBreite), true, ZustandMenge(d, r, j),
                     ZustandEinheit(d, r, j), ZustandKWh(d, r, j), ZustandKosten(d, r, j));
    Setzen(v, "EnergietraegerUnabhKosten", Tb("%1.0lf%s", UnabhKostenGesamt(d, r), " \x80"));
    Summen(v, ZustandEndenergie(d, r), Energiekosten(d, r), ZustandEndenergieSpez(d, r), ZustandKostenSpez(d, r));
}

// The measures of proposal k in the order of the list.
std::vector<int> Massnahmen(const TEnergiekostenDaten& d, int k)
{
    // The cost page and its continuation page both call this and split the result at the same
    // position, so the order must be the same in both calls; ascending j guarantees that.
    std::vector<int> m;
    for (int j = 0; j < Massnahmenzahl(d); ++j)
        if (d.ModMarken[k][j]) m.push_back(j);
    return m;
}

// The rate entry of proposal k: the common one when one set serves all.
int Zinsindex(const TEnergiekostenDaten& d, int k) { return d.Tarifschalter ? 10 : k; }

} // namespace

// Turns a state number into the index of its variant in the record. A negative result means the
// state has no variant, and callers must test for it before indexing the V arrays.
int Variante(const TEnergiekostenDaten& d, int s) { return VarianteVonZustand(d, s); }

double Emission(const TEnergiekostenDaten& d, int v, int e)
{
    // An index outside the record's variants or the 15 emission kinds gives 0 instead of a read
    // outside the block.
    if (v < 0 || v >= TEnergiekostenDaten::Varianten || e < 0 || e > 14) return 0;
    double w;
    // The value is copied bytewise because it lies at an odd offset in a byte block, where reading
    // through a double pointer could be misaligned. Kind 3, for example, takes the eight bytes
    // from 655 + 24 = 679 on.
    std::memcpy(&w, d.VEmissionen[v] + 655 + 8 * e, sizeof w);
    return w;
}

std::string EmissionName(int e)
{
    // The position in this list is the emission kind e used by Emission and by the note numbers in
    // EmissionTabelleFuellen, so the order cannot change on its own.
    static const char* const Namen[15] = {"TOPP-\xC4quivalent", "SO2-\xC4quivalent", "SO2", "NOx", "HCL",
                                          "HF", "Staub", "CO", "NMVOC", "CO2-\xC4quivalent", "CO2", "CH4", "N2O",
                                          "Perflourmethan", "Perflourethan"};
    // A negative kind stands for an unused column or diagram and gets no heading at all, not even
    // the suffix with the unit.
    if (e < 0) return "";
    return std::string(e <= 14 ? Namen[e] : "") + " - Emissionen in kg/a";
}

const char* ZahlFormatWaehlen(double x)
{
    // The limits fall and the first one reached wins, so the order matters. Small values gain one
    // decimal per power of ten and keep about three significant digits: 250 gets one decimal, 12.3
    // gets two, and 0.0345 misses 0.1, reaches 0.01 and is shown with four.
    static const std::pair<double, const char*> Stufen[] = {
        {1000, "%1.0lf"}, {100, "%2.1lf"}, {1, "%3.2lf"},     {0.1, "%4.3lf"},  {0.01, "%5.4lf"},   {0.001, "%6.5lf"},
        {1e-4, "%7.6lf"}, {1e-5, "%8.7lf"}, {1e-6, "%9.8lf"}, {1e-7, "%10.9lf"}, {1e-8, "%11.10lf"}};
    for (const auto& [grenze, format] : Stufen)
        if (x >= grenze) return format;
    // Zero, negative values, values below 1e-8 and NaN reach no limit and are printed without
    // decimals.
    return "%1.0lf";
}

std::string Tb(const char* format, double wert, const char* einheit, const char* einheit2)
{
    // The format must name the number first and then at most two texts, in this order; callers
    // pass the unit, or a separator followed by the unit.
    return QVR_format(format, wert, einheit, einheit2);
}

void SeitenkopfFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    // The number is taken before the null test, so a page without a template still uses up its
    // number and the following pages keep theirs. A second call for the same page would shift
    // every later number.
    const int seite = f.Seitenzaehler++;
    if (!v || !f.Daten) return;
    TEnergiekostenDaten& d = *f.Daten;
    Setzen(v, "Objektadresse", Text(d.Objektadresse));
    // The date is stored as year, month, day and printed the other way round: 2009, 3, 7 becomes
    // 07.03.2009.
    Setzen(v, "Berichtdatum",
           zahltext::Format("%02d.%02d.%04d", d.DateTimeAusstell[2], d.DateTimeAusstell[1], d.DateTimeAusstell[0]));
    for (int i = 0; i < 4; ++i) {
        Setzen(v, N("Eigent\xFCmerZeile", i + 1), Text(d.EigentuemerZeile[i]));
        Setzen(v, N("AusstellerZeile", i + 1), Text(d.AusstellerZeile[i]));
    }
    Setzen(v, "Copyright", Schoepfer);
    Setzen(v, "Seitenzahl", zahltext::Format("%d", seite));
}

void TitelseiteFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    if (!v) return;
    TEnergiekostenDaten& d = *f.Daten;
    // The owner's and the issuer's lines, one below the other in one field each, so that a
    // line too long for the width wraps onto the next instead of being cut.
    const auto untereinander = [](const auto& zeilen) {
        std::string t;
        // The break goes in front of every line but the first, so nothing trails the last one; an
        // empty line in the record remains as a blank line.
        for (size_t i = 0; i < std::size(zeilen); ++i) t += (i ? "\n" : "") + Text(zeilen[i]);
        return t;
    };
    Setzen(v, "Eigent\xFCmerZeilen", untereinander(d.EigentuemerZeile));
    Setzen(v, "AusstellerZeilen", untereinander(d.AusstellerZeile));
    Setzen(v, "Geb\xE4udetyp", Text(d.Gebaeudetyp));
    Setzen(v, "Geb\xE4udetypZeile2", Text(d.GebaeudetypZeile[0]));
    Setzen(v, "Geb\xE4udetypZeile3", Text(d.GebaeudetypZeile[1]));
    Setzen(v, "BaujahrGeb\xE4ude", Text(d.Baujahr));
    Setzen(v, "BaujahrHA", Text(d.EditBaujahrHA));
    Setzen(v, "AnzahlEinheiten", Text(d.EditAnzahlWE));
    Setzen(v, "AnzahlVollgeschosse", Text(d.EditAnzahlVollgeschosse));
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // written in one piece, the "c" of "che" would become part of the character code. The same
    // holds for the other split literals below.
    Setzen(v, "Fl\xE4" "che", Tb("%3.2lf%s", d.BestandA_N, " m\xB2"));
    // The label and the value depend on the same switch, so the page never shows a living area
    // without its caption.
    Setzen(v, "WohnflaecheText", d.CBWohnflaeche ? "Beheizte Wohnfl\xE4" "che" : " ");
    Setzen(v, "Wohnflaeche", d.CBWohnflaeche ? Tb("%3.2lf%s", d.EditWohnflaeche, " m\xB2") : " ");
    Setzen(v, "Volumen", Tb("%2.1lf%s", d.BestandV_e, " m\xB3"));
    Setzen(v, "Kellergeschoss", Tabellentext(IDS_GESCHOSS, d.Auswahlindex[0], 4));
    Setzen(v, "Dachgeschoss", Tabellentext(IDS_GESCHOSS, d.Auswahlindex[1], 4));
}

// Writes one page of at most 36 entries, beginning with entry erster, and returns the index of the
// first entry not yet written, which the caller passes in for the next page. Once the index
// reaches InhaltHoechst, 101 is returned instead.
int InhaltsverzeichnisSchreiben(TFormEnergiekosten& f, TBerichtVorlage* v, int erster)
{
    SeitenkopfFuellen(f, v);
    TBerichtDokument& e = *f.VPEngine1;
    e.SetTextBold(false);
    e.SetFontSize(10);
    const int anzahl = std::clamp(f.InhaltAnzahl, 0, TFormEnergiekosten::InhaltHoechst);
    // Number of pages the contents take, rounded up: 36 entries need one, 37 need two. The stored
    // page numbers do not count these pages, so this is added to each number printed below.
    const int seiten = (anzahl + 35) / 36;
    int i = std::max(erster, 0);
    for (int y = 560; i < anzahl && i < erster + 36; ++i, y += 50) {
        const bool haupt = f.InhaltEbene[i] != 0;
        // Main entries are bold and start at the margin; sub-entries are indented and therefore
        // have less room for dots.
        const int x = haupt ? 220 : 350;
        e.SetTextAlignment(0);
        e.SetTextBold(haupt);
        // The dots fill the line up to the page number, as many as fit (up to 157; none where
        // the title alone takes more than the line). More dots never take fewer lines, so the
        // count is found by halving instead of trying each one.
        const std::string& titel = f.InhaltTitel[static_cast<size_t>(i)];
        // Measures with the engine's current text state and the width of the box written below.
        // Bold and font size must be set before this runs, or the dots would be counted for a
        // different lettering.
        const auto eineZeile = [&](size_t punkte) {
            return TBerichtDokument::Zeilen(titel + std::string(punkte, '.'), e.GetTextState(), 1660 - x, true).size() <= 1;
        };
        size_t punkte = 157;
        if (!eineZeile(punkte)) {
            // Halving keeps two bounds: passt fits, or is 0, and zuViele does not fit. Starting
            // from 0 and 157 it tries 78, then 39 or 117, and ends after at most eight tries when
            // the bounds are neighbours. A title too long by itself leaves passt at 0.
            size_t passt = 0, zuViele = punkte; // eineZeile(zuViele) is false
            while (zuViele - passt > 1) {
                const size_t mitte = passt + (zuViele - passt) / 2;
                (eineZeile(mitte) ? passt : zuViele) = mitte;
            }
            punkte = passt;
        }
        e.Write(x, y, 1660, y + 42, titel + std::string(punkte, '.'));
        e.SetTextAlignment(1);
        e.Write(1660, y, 1870, y + 42, zahltext::Format("%d", f.InhaltSeite[i] + seiten));
    }
    // The text state belongs to the engine and outlives this call, so it is put back for whatever
    // is written next.
    e.SetTextBold(false);
    e.SetTextAlignment(0);
    return i >= TFormEnergiekosten::InhaltHoechst ? 101 : i;
}

void ZustandBeschreibungFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    for (int i = 0; i < 4; ++i) Setzen(v, N("Beschreibung", i + 1), Text(f.Daten->MemoBeschreibung[i]));
}

void VorschlagBeschreibungFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    for (int i = 0; i < 4; ++i) Setzen(v, N("Beschreibung", i + 1), Text(f.Daten->MemoModBeschreibung[i]));
}

// Returns seven verdicts in the order of the page's rows: primary energy and transmission loss at
// new-building level, the same two at renovation level, the components, and the efficiency houses
// of limit bands 4 and 5. qpIst is passed in because it belongs to the state and is not read from
// the variant.
std::array<int, 7> Anforderungsurteile(const TEnergiekostenDaten& d, int var, double qpIst)
{
    // Starts with all entries zero. The component loop below counts on this start value being
    // NichtBeurteilt.
    std::array<int, 7> u{};
    if (var < 0 || var >= TEnergiekostenDaten::Varianten) return u;
    // Zero, negative, infinite and NaN values all count as not computed. Without this test a limit
    // of 0 would make every building fail, and a figure of 0 would pass every limit.
    const auto berechnet = [](double x) { return std::isfinite(x) && x > 0; };
    // A figure or a limit not computed judges nothing.
    const auto urteil = [&](double ist, double grenze) {
        if (!berechnet(ist) || !berechnet(grenze)) return NichtBeurteilt;
        // Reaching the limit exactly is enough: 0.45 against 0.45 is met.
        return ist <= grenze ? Erfuellt : Verfehlt;
    };
    // One part not judged leaves the pair not judged, even when the other part misses its limit.
    const auto beide = [](int a, int b) {
        if (a == NichtBeurteilt || b == NichtBeurteilt) return NichtBeurteilt;
        return a == Erfuellt && b == Erfuellt ? Erfuellt : Verfehlt;
    };
    // Without a primary-energy requirement (76 % of the transmission limit instead) neither the
    // primary-energy rows nor the efficiency houses, which need both, are judged.
    const bool mitQP = d.VRegel76[var] == 0;
    const double ht = d.VHTStrich[var]; // [W/(m2K)]
    const int qpNeubau = mitQP ? urteil(qpIst, d.VQPBand[1][var]) : NichtBeurteilt;
    const int qpSanierung = mitQP ? urteil(qpIst, d.VQPBand[0][var]) : NichtBeurteilt;
    u[0] = qpNeubau;
    u[1] = urteil(ht, d.VHTBand[1][var]);
    u[2] = qpSanierung;
    u[3] = urteil(ht, d.VHTBand[0][var]);
    // The components: missed when one misses its requirement, met when one has one and none misses.
    const int anzahl = std::clamp(static_cast<int>(d.VAnzahlEintraege[var]), 0, TEnergiekostenDaten::Eintraege);
    for (int j = 0; j < anzahl; ++j) {
        // A miss is final, since the other branch only acts while nothing has been judged. The
        // values 1, 2, 1 give met, then missed, and it stays missed; values other than 1 and 2
        // leave the verdict as it is.
        if (d.EAnforderung[j][var] == 2) u[4] = Verfehlt;
        else if (d.EAnforderung[j][var] == 1 && u[4] == NichtBeurteilt) u[4] = Erfuellt;
    }
    u[5] = mitQP ? beide(urteil(qpIst, d.VQPBand[4][var]), urteil(ht, d.VHTBand[4][var])) : NichtBeurteilt;
    u[6] = mitQP ? beide(urteil(qpIst, d.VQPBand[5][var]), urteil(ht, d.VHTBand[5][var])) : NichtBeurteilt;
    return u;
}

void AnforderungenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int s)
{
    // Heading and page head are written before the test for a variant, so a state without one
    // still gets an identified and counted page.
    Setzen(v, "Kopfzeile2", Kopfzeile2(s));
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    const int var = Variante(d, s);
    if (!v || var < 0) return;
    Setzen(v, "Baumassnahme", Tabellentext(IDS_BAUMASSNAHME, d.VNachweiscode[var], 5));
    const int anforderung = d.VNachweisnummer[var];
    // Requirement 5 is the one text with placeholders; it takes the variant's percentages for
    // primary energy and transmission loss, in that order.
    if (anforderung == 5)
        Setzen(v, "Anforderung", CertdeskText(IDS_ANFORDERUNG + 5, {d.VProzent_QP[var], d.VProzent_HT[var]}));
    else
        Setzen(v, "Anforderung", Tabellentext(IDS_ANFORDERUNG, anforderung, 14));
    const bool ohneQP = d.VRegel76[var] != 0;
    // Without a primary-energy limit the page speaks of 76 % of the transmission limit; so does the
    // short description.
    Setzen(v, "KurzeBeschreibung", ohneQP ? CertdeskText(IDS_OHNE_QP_ANFORDERUNG) : " ");
    std::string ohne;
    // Written as a negated comparison so that NaN counts as not calculated too; "<= 0" would let
    // it through.
    if (!(ZustandPrimaerenergieSpez(d, Slot(s)) > 0))
        ohne = "Prim\xE4renergiebedarf kann nicht angezeigt werden, da Prim\xE4renergiebedarf nicht berechnet wurde!";
    // Comes after the test above and replaces its message: where no primary energy limit applies,
    // a missing figure is of no interest.
    if (ohneQP) ohne = "Keine  Anforderungen an den Prim\xE4renergiebedarf.";
    Setzen(v, "OhneQPDoppelStrich", ohne);
    Setzen(v, "Prozent76HTStrich",
           ohneQP ? "Neubau-Niveau (= 100 %) bedeutet hier: 76 % des H\xF6" "chstwerts des Transmissionsverlusts der Tabelle 1 "
                    "(EnEV, Anlage 1)."
                  : "");
    const auto urteile = Anforderungsurteile(d, var, ZustandPrimaerenergieSpez(d, Slot(s)));
    // Row n has two boxes, "Sanierung1" plus n for met and "Sanierung2" plus n for missed. A row
    // not judged has both cleared, so an empty pair does not mean a failure.
    for (int n = 1; n <= 7; ++n) {
        Setzen(v, N("Sanierung1", n), urteile[n - 1] == Erfuellt ? "X" : "");
        Setzen(v, N("Sanierung2", n), urteile[n - 1] == Verfehlt ? "X" : "");
    }
    // The variant manager's marks say what the variant renovates, not what it meets: they stand
    // under their own labels below the table.
    std::string marken = "Sanierung ber\xFC" "cksichtigt (Variantenmanager): ";
    static const char* const Bauteile[7] = {"Dach", "Au\xDF" "enwand", "Fenster", "Unt. Geb.-Abschluss", "Heizung",
                                            "Warmwasser", "L\xFC" "ftungsanlage"};
    for (int m = 0; m < 7; ++m) {
        const int wert = d.VMarken[m][var];
        // The first four marks are building parts with three levels, the last three are systems
        // with two. The value 1 therefore reads "teilw." for the roof but "ja" for the heating,
        // and 2 is "ja" for the roof but unknown, "--", for the heating.
        const char* stufe = wert == 0 ? "nein" : wert == 2 && m < 4 ? "ja" : wert == 1 && m < 4 ? "teilw." : wert == 1 ? "ja" : "--";
        marken += zahltext::Format("%s%s: %s", m ? ", " : "", Bauteile[m], stufe);
    }
    Setzen(v, "Sanierungsmarken", marken);
}

void OhneVarianteFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int k)
{
    // k is the proposal index counted from 0, whereas the heading and the text both count from 1.
    Setzen(v, "Kopfzeile2", Kopfzeile2(k + 1));
    SeitenkopfFuellen(f, v);
    Setzen(v, "Vorschlag", zahltext::Format("Vorschlag %d: Variante gel\xF6scht", k + 1));
}

// Writes one page of the component list, starting with entry erster, and returns the entry for the
// next page; a result equal to the number of entries means the list is finished. A state without a
// variant returns erster unchanged.
int BauteillisteSchreiben(TFormEnergiekosten& f, TBerichtVorlage* v, int s, int erster)
{
    Setzen(v, "Kopfzeile2", Kopfzeile2(s));
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    const int var = Variante(d, s);
    if (var < 0) return erster;
    TBerichtDokument& e = *f.VPEngine1;
    e.SetTextBold(false);
    e.SetFontSize(9);
    const int anzahl = std::clamp(static_cast<int>(d.VAnzahlEintraege[var]), 0, TEnergiekostenDaten::Eintraege);
    // y and zeilen advance together, 40 units per line. vorige starts with a number that is no
    // component type, and all three start afresh on each page.
    int y = 690, zeilen = 0, vorige = -1000;
    // The limit printed for a component whose record holds none. The switch below picks it by
    // component type, so it must run before the row is written.
    double vorgabe = 0.45;
    const auto ueberschrift = [&](int art) {
        e.SetTextBold(true);
        e.SetTextAlignment(0);
        // Type 9 has no heading text, but its blank line takes up the space and is counted like
        // the others.
        e.Write(220, y, 1850, y + 40, art == 9 ? "" : Tabellentext(IDS_ART, art, 11));
        e.SetTextBold(false);
        y += 40;
        ++zeilen;
        vorige = art;
    };
    int j = std::max(erster, 0);
    for (; j < anzahl; ++j) {
        const int art = d.EArt[j][var];
        switch (art) {
        case 0: case 7: case 9: vorgabe = 0.45; break;
        case 1: case 2: case 4: vorgabe = 0.30; break;
        case 3: vorgabe = 0.25; break;
        case 5: case 6: vorgabe = 0.50; break;
        case 8: vorgabe = 2.90; break;
        case 10: vorgabe = 1.70; break;
        default: break;
        }
        // The first row of a page always gets a heading, so a group that runs over from the page
        // before is named again.
        if (zeilen == 0) {
            ueberschrift(art);
        } else if (art != vorige) {
            y += 40;
            ++zeilen;
            if (zeilen > 38) break;
            ueberschrift(art);
        }
        e.SetTextAlignment(0);
        e.Write(220, y, 720, y + 40, Text(d.EName[j][var]));
        e.SetTextAlignment(1);
        e.Write(730, y, 930, y + 40, Tb("%3.2lf", d.EFlaeche[j][var]));
        e.Write(940, y, 1140, y + 40, Tb("%4.3lf", d.EU[j][var]));
        // A negative limit means the entry has none of its own; the default for its type is shown
        // with an asterisk, in a box 10 units wider to make room for it.
        if (d.EUMax[j][var] < 0)
            e.Write(1150, y, 1430, y + 40, Tb("%3.2lf%s", vorgabe, "*"));
        else
            e.Write(1150, y, 1420, y + 40, Tb("%3.2lf", d.EUMax[j][var]));
        e.Write(1440, y, 1590, y + 40, Tabellentext(IDS_ERFUELLT, d.EAnforderung[j][var], 3));
        if (!BauteilBewertung(f, j, var, 1600, y)) return anzahl; // the message follows from the builder
        y += 40;
        ++zeilen;
        if (zeilen > 39) {
            // The row has already been written and break skips the loop's increment, so the index
            // is advanced by hand; otherwise the next page would repeat this row.
            ++j;
            break;
        }
    }
    e.SetTextAlignment(0);
    return j;
}

void AnlagentechnikFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int s)
{
    Setzen(v, "Kopfzeile2", Kopfzeile2(s));
    SeitenkopfFuellen(f, v);
    const int var = Variante(*f.Daten, s);
    if (var < 0) return;
    TBerichtDokument& e = *f.VPEngine1;
    e.SetTextBold(false);
    e.SetFontSize(9);
    e.SetTextAlignment(0);
    // The calculation program's fixed sentences name the expenditure factor "eP" (the modified
    // one "eP*"): the page sets it as e_P, as its balance page does, where nothing else in the
    // description would be read by the notation (a name a user typed may hold a "_").
    std::string text = Text(f.Daten->VAnlagenbeschreibung[var]);
    // Records whether a replacement took place; only then is the text written with formula
    // notation switched on.
    bool formel = false;
    if (const auto teile = formelsatz::Stuecke(text);
        teile.empty() || (teile.size() == 1 && teile[0].Art == formelsatz::TArt::Text))
        for (const auto& [alt, neu] : {std::pair<std::string, std::string>{": eP* = ", ": e_P* = "},
                                       std::pair<std::string, std::string>{": eP = ", ": e_P = "}})
            for (size_t i = text.find(alt); i != std::string::npos; i = text.find(alt, i + neu.size())) {
                // The search goes on behind the inserted text. ": eP = 1,2" becomes ": e_P = 1,2",
                // and the new form no longer contains the old one, so no place is replaced twice.
                text.replace(i, alt.size(), neu);
                formel = true;
            }
    // With formel false, the text is written literally and an underscore typed by a user stays an
    // underscore.
    e.Write(220, 640, 1880, 2390, text, formel);
}

void VerbrauchFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    static const char* const Nutzung[4] = {"V_Raumheizung", "V_WWBereitung", "V_Kochen", "V_Licht"};
    for (int i = 0; i < 4; ++i) {
        const int c = d.Verbrauchstraeger[i], einheit = d.Verbrauchseinheit[i];
        Setzen(v, N("V_Etr", i + 1), c >= 0 ? Kurzname(c) : "");
        Setzen(v, N("V_EtrEinheit", i + 1), einheit >= 0 ? "in " + Einheit(einheit) : "");
        // The first index of CBNutzung is the use and the second the carrier, whereas the field
        // name holds the use as a word and the carrier as its number.
        for (int u = 0; u < 4; ++u) Setzen(v, N(Nutzung[u], i + 1), d.CBNutzung[u][i] ? "X" : "");
    }
    for (int p = 1; p <= Periodenzahl(d); ++p) {
        // The first index of Perioden selects the date part: 0 to 2 hold year, month and day of
        // the start, 3 to 5 those of the end. tag(3) therefore reads rows 5, 4 and 3 to print day,
        // month, year.
        const auto tag = [&](int erste) {
            return zahltext::Format("%d.%d.%d", d.Perioden[erste + 2][p - 1], d.Perioden[erste + 1][p - 1],
                                    d.Perioden[erste][p - 1]);
        };
        Setzen(v, N("V_ZeitraumVon", p), tag(0));
        Setzen(v, N("V_ZeitraumBis", p), tag(3));
        Setzen(v, N("V_Verwendet", p), d.PeriodeGewaehlt[p - 1] ? "*" : "");
        for (int i = 1; i <= 4; ++i)
            Setzen(v, N(N("V_Verbrauch", p), i), d.Verbrauchstraeger[i - 1] >= 0 ? Tb("%1.0lf", d.Verbrauch[p - 1][i - 1]) : "");
    }
    // The averages use the field names of a row 11: carrier 2 goes to "V_Verbrauch112". An average
    // of zero or less leaves its field empty.
    for (int i = 1; i <= 4; ++i) {
        const double m = VerbrauchMittel(d, i - 1);
        // The average as a whole number, then shown as the other quantities are.
        Setzen(v, N("V_Verbrauch11", i), m > 0 ? Tb("%1.0lf", zahltext::FuehrendeZahl(zahltext::Format("%1.0lf", m))) : "");
    }
    // The ten notes are independent of the number of periods and are all written, even when fewer
    // periods are filled in.
    for (int i = 1; i <= 10; ++i) Setzen(v, N("V_Nutzungsaenderung", i), Text(d.Periodentext[i - 1]));
}

void VerbrauchskostenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    VerbrauchskostenTabelleFuellen(*f.Daten, v);
    Setzen(v, "Bewertung", Text(f.Daten->MemoBewertungBestand));
}

void BestandKostenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    BedarfskostenTabelleFuellen(*f.Daten, v, Bestand);
    Setzen(v, "Bewertung", Text(f.Daten->MemoBewertungBestand));
}

// Lists up to five measures of proposal k and returns true when there are more, in which case
// ModernisierungFortsetzungFuellen has to fill a further page.
bool ModernisierungKostenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int k)
{
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    Setzen(v, "Kopfzeile2", Kopfzeile2(k + 1));
    Setzen(v, "ModNummer", zahltext::Format("%d", k + 1)); // a template kept from before
    BedarfskostenTabelleFuellen(d, v, k);
    Setzen(v, "Einsparung", Tb("%1.0lf%s", Einsparung(d, k), " \x80"));
    const std::vector<int> m = Massnahmen(d, k);
    const bool mehr = m.size() > 5;
    for (size_t n = 0; n < std::min<size_t>(m.size(), 5); ++n) {
        const int zeile = static_cast<int>(n) + 1;
        if (mehr && n == 4) {
            double rest = 0;
            for (size_t i = 4; i < m.size(); ++i) rest += d.ModBetrag[m[i]];
            Setzen(v, N("Modernisierung", zeile), "Weitere Modernisierungsma\xDFnahmen siehe folgende Seite");
            Setzen(v, N("Investkosten", zeile), Tb("%1.0lf%s", rest, " \x80"));
        } else {
            Setzen(v, N("Modernisierung", zeile), Text(d.ModText[m[n]]));
            Setzen(v, N("Investkosten", zeile), Tb("%1.0lf%s", d.ModBetrag[m[n]], " \x80"));
        }
    }
    Setzen(v, "InvestKostenGesamt", Tb("%1.0lf%s", Investitionskosten(d, k), " \x80"));
    return mehr;
}

void ModernisierungFortsetzungFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int k)
{
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    Setzen(v, "Kopfzeile2", Kopfzeile2(k + 1));
    Setzen(v, "ModNummer", zahltext::Format("%d", k + 1)); // a template kept from before
    const std::vector<int> m = Massnahmen(d, k);
    double uebertrag = 0;
    // Adds up the measures the page before listed one by one. The limit of 4 must match the line
    // at which that page starts its summary, or amounts would be missing or counted twice.
    for (size_t i = 0; i < std::min<size_t>(m.size(), 4); ++i) uebertrag += d.ModBetrag[m[i]];
    Setzen(v, "Modernisierung1", "\xDC" "bertrag Modernisierungsma\xDFnahmen 1 - 4 von vorheriger Seite");
    Setzen(v, "Investkosten1", Tb("%1.0lf%s", uebertrag, " \x80"));
    for (size_t i = 4, n = 2; i < m.size() && n <= 18; ++i, ++n) {
        Setzen(v, N("Modernisierung", static_cast<int>(n)), Text(d.ModText[m[i]]));
        Setzen(v, N("Investkosten", static_cast<int>(n)), Tb("%1.0lf%s", d.ModBetrag[m[i]], " \x80"));
    }
    Setzen(v, "InvestKostenGesamt", Tb("%1.0lf%s", Investitionskosten(d, k), " \x80"));
}

void UnabhKostenSeiteFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int r)
{
    // r is a cost row, so it is converted into the state number the heading expects.
    Setzen(v, "Kopfzeile2", Kopfzeile2(r == Bestand ? 0 : r + 1));
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    // The marks have a row for each value from 0 to 10; for any other value the page keeps only
    // its heading and head.
    if (r < 0 || r > 10) return;
    int n = 1;
    for (int j = 0; j < UnabhKostenzahl(d) && n <= 20; ++j) {
        if (!d.UnabhKostenMarken[r][j]) continue;
        Setzen(v, N("Modernisierung", n), Text(d.UnabhKostenText[j]));
        Setzen(v, N("Investkosten", n), Tb("%1.0lf%s", d.UnabhKostenBetrag[j], " \x80"));
        ++n;
    }
    Setzen(v, "InvestKostenGesamt", Tb("%1.0lf%s", UnabhKostenGesamt(d, r), " \x80"));
}

void EnergiebilanzFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int s)
{
    Setzen(v, "Kopfzeile2", Kopfzeile2(s));
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    const int w = Variante(d, s);
    if (w < 0) return;
    // Pairs each template field with its figure of the variant; all of these are printed as whole
    // numbers. A new field needs only one more entry here.
    const std::pair<const char*, double> ganz[] = {
        {"QT", d.VQ_T[w]}, {"QV", d.VQ_V[w]}, {"QWW", d.VQ_W[w]}, {"deltaQil", d.VQ_NA[w]}, {"Qi", d.VQ_i[w]},
        {"QSopak", d.VQ_S_opak[w]}, {"QS", d.VQ_S[w]}, {"Qh", d.VSumme[w]}, {"QE", d.VEndenergie[w]},
        {"QP", d.VPrimaerenergie[w]}, {"QCE", d.VQE_Kuehlung[w]}, {"QCP", d.VQP_Kuehlung[w]}, {"CO2", d.VEmission[w]}};
    for (const auto& [feld, wert] : ganz) Setzen(v, feld, Tb("%1.0lf", wert));
    Setzen(v, "eta", Tb("%2.1lf", d.VVerhaeltnis[w]));
    Setzen(v, "eP", Tb("%3.2lf", d.Ve_P[w]));
    // These are printed with one decimal. Transmission groups 5 and 7 share the field
    // "AnteilQT_DL", and group 6 has its own; "CO2proqm" is no share but uses the same number
    // format.
    const std::pair<const char*, double> anteile[] = {
        {"AnteilQT", d.VAnteilTransmission[w]}, {"AnteilQV", d.VAnteilLueftung[w]},
        {"AnteilQWW", d.VAnteilWarmwasser[w]}, {"AnteildeltaQil", d.VAnteilNachtabsenkung[w]},
        {"AnteilQi", d.VAnteilInnere[w]}, {"AnteilQSopak", d.VAnteilOpak[w]}, {"AnteilQS", d.VAnteilSolar[w]},
        {"AnteilQE", d.VAnteilEndenergie[w]}, {"AnteilQP", d.VAnteilPrimaerenergie[w]},
        {"AnteilQT_AW", d.VGruppenanteil[0][w]}, {"AnteilQT_F", d.VGruppenanteil[1][w]},
        {"AnteilQT_D", d.VGruppenanteil[2][w]}, {"AnteilQT_G", d.VGruppenanteil[3][w]},
        {"AnteilQT_TW", d.VGruppenanteil[4][w]}, {"AnteilQT_WB", d.VGruppenanteil[6][w]},
        {"AnteilQT_DL", d.VGruppenanteil[5][w] + d.VGruppenanteil[7][w]}, {"CO2proqm", d.VEmissionSpezifisch[w]}};
    for (const auto& [feld, wert] : anteile) Setzen(v, feld, Tb("%2.1lf", wert));
    // The hint appears when either emission figure is not a finite number, which explains the gap
    // on the page; otherwise the field is cleared.
    const bool bekannt = std::isfinite(d.VEmission[w]) && std::isfinite(d.VEmissionSpezifisch[w]);
    Setzen(v, "EmissionHinweis", bekannt ? "" : EmissionsfaktorenFehlen);
    for (int n = 0; n < 8; ++n) Setzen(v, N("Randbedingung", n + 1), Text(d.VRandbedingungen[w][n]));
}

void WirtschaftlichkeitFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int k)
{
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    // Entry 10 holds the rates common to all proposals; otherwise proposal k uses its own entry.
    // All three rates and the mark must be read from the same entry.
    const int q = Zinsindex(d, k);
    Setzen(v, "Kopfzeile2", Kopfzeile2(k + 1));
    Setzen(v, "ModNummer", zahltext::Format("%d", k + 1)); // a template kept from before
    // Rates are stored as fractions: 0.035 is shown as 3.5 percent here and enters the calculation
    // below as the factor 1.035.
    Setzen(v, "Preissteigerung", Tb("%3.2lf%s", d.Tarif1[q] * 100, " %"));
    Setzen(v, "Zinseinsp", Tb("%3.2lf%s", d.Tarif2[q] * 100, " %"));
    Setzen(v, "ZinsInv", Tb("%3.2lf%s", d.Tarif3[q] * 100, " %"));
    static const int Jahre[10] = {2, 4, 6, 8, 10, 12, 15, 20, 25, 30};
    for (int i = 0; i < 10; ++i) {
        const int n = Jahre[i];
        // The yearly saving is carried over n years with rising energy prices and its own interest
        // rate, while the investment grows by a third rate. Both therefore refer to the same year
        // and can be compared.
        const double s = KostenUeberJahre(Einsparung(d, k), 1 + d.Tarif2[q], 1 + d.Tarif1[q], n, d.TarifMarke[q]);
        const double inv = VerzinsterBetrag(Investitionskosten(d, k), 1 + d.Tarif3[q], n);
        Setzen(v, N("EIndex", i + 1), Tb("%1.0lf", Preisfaktor(1 + d.Tarif1[q], n, d.TarifMarke[q])));
        Setzen(v, N("Einsparung", i + 1), Tb("%1.0lf%s", s, " \x80"));
        Setzen(v, N("IKosten", i + 1), Tb("%1.0lf%s", inv, " \x80"));
        // Investment minus savings, so the sign shows whether the measure has paid off: 12000
        // against 15000 gives -3000, meaning it has been recovered within these years.
        Setzen(v, N("Amortisation", i + 1), Tb("%1.0lf%s", inv - s, " \x80"));
    }
}

namespace {

// The comparison table of four columns: a value of each state per column (none for an empty
// column), its share of the existing state's, how a value is shown.
struct TSpalte
{
    // Takes both the variant index and the cost row, since some figures are stored by variant and
    // others computed by cost row; each column uses the one it needs.
    std::function<double(int v, int r)> Wert; // empty for an empty column
    std::function<std::string(double)> Zeigen;
    double Schwelle; // a share is shown while the existing value is above it
    const char* Leer; // the share of an empty column or of an existing value not above the threshold
};

// The fill text of a figure not known, as the formatted printing writes it.
constexpr const char* Unbekannt = "--";

// Fills the table; returns the columns (bit c for column c) that show a value not known.
unsigned Vergleichstabelle(TFormEnergiekosten& f, TBerichtVorlage* v, const TSpalte (&spalten)[4])
{
    // One bit per column, set as soon as the existing state or a proposal has a value there that
    // is not finite. Callers use it to decide on the note about missing emission factors.
    unsigned unbekannt = 0;
    TEnergiekostenDaten& d = *f.Daten;
    static const char* const Namen[4] = {"V_Qh", "V_Kosten", "V_P", "V_CO2"};
    const int bestand = Variante(d, 0);
    double basis[4] = {};
    for (int c = 0; c < 4; ++c) {
        const TSpalte& s = spalten[c];
        // Without an existing state there is nothing to compare with, so the columns are cleared
        // just as unused ones are.
        if (!s.Wert || bestand < 0) {
            Setzen(v, N(Namen[c], 0), "");
            Setzen(v, N(Namen[c], 0) + "Anteil", " ");
            continue;
        }
        // Kept as the divisor for the shares of all proposals, which is why the existing state is
        // handled first.
        basis[c] = s.Wert(bestand, Bestand);
        if (!std::isfinite(basis[c])) unbekannt |= 1u << c;
        Setzen(v, N(Namen[c], 0), s.Zeigen(basis[c]));
        // A share of a value not known is not known either.
        Setzen(v, N(Namen[c], 0) + "Anteil", std::isfinite(basis[c]) ? "100 %" : Unbekannt);
    }
    // Counts the places in the table, while k counts the proposals. If only proposals 1 and 4 are
    // in use, they take places 1 and 2 but are still labelled "Vorschlag 1" and "Vorschlag 4".
    int m = 1;
    for (int k = 0; k < 10; ++k) {
        if (!VorschlagGenutzt(d, k)) continue;
        const int w = Variante(d, k + 1);
        Setzen(v, N("V_Vorschlag", m), N("Vorschlag ", k + 1));
        for (int c = 0; c < 4; ++c) {
            const TSpalte& s = spalten[c];
            if (!s.Wert || bestand < 0) {
                // The page's template serves several pages: an empty column clears what the last one showed.
                Setzen(v, N(Namen[c], m), "");
                Setzen(v, N(Namen[c], m) + "Anteil", "");
                continue;
            }
            const double wert = s.Wert(w, k);
            if (!std::isfinite(wert)) unbekannt |= 1u << c;
            Setzen(v, N(Namen[c], m), s.Zeigen(wert));
            const bool bekannt = std::isfinite(wert) && std::isfinite(basis[c]);
            // An unknown value on either side makes the share unknown. Otherwise 15000 against an
            // existing 20000 gives 75 percent, and the threshold keeps a zero or tiny existing
            // value from being used as divisor.
            Setzen(v, N(Namen[c], m) + "Anteil",
                   !bekannt                ? Unbekannt
                   : basis[c] > s.Schwelle ? Tb("%2.1lf%s", wert / basis[c] * 100, " %")
                                           : s.Leer);
        }
        ++m;
    }
    return unbekannt;
}

} // namespace

void VergleichTabelleFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    Setzen(v, "V_Header1", "Endenergiebedarf in kWh/a");
    Setzen(v, "V_Header2", "Energiekosten in \x80/a");
    Setzen(v, "V_Header3", "Prim\xE4renergie- bedarf in kWh/a");
    Setzen(v, "V_Header4", "CO2 - \xC4quivalent - Emissionen in kg/a");
    const auto ganz = [](double x) { return Tb("%1.0lf", x); };
    // The order of the columns must match the four headings above. A share is left blank when the
    // existing value is 0.1 or less.
    const TSpalte spalten[4] = {
        {[&](int w, int) { return d.VEndenergie[w]; }, ganz, 0.1, " "},
        {[&](int, int r) { return static_cast<double>(Energiekosten(d, r)); }, ganz, 0.1, " "},
        {[&](int w, int) { return d.VPrimaerenergie[w]; }, ganz, 0.1, " "},
        {[&](int w, int) { return d.VEmission[w]; }, ganz, 0.1, " "}};
    // Only bit 3, the CO2 column, matters here, since the other three columns do not depend on
    // emission factors.
    const bool unbekannt = Vergleichstabelle(f, v, spalten) & 8u;
    Setzen(v, "V_Kommentar1",
           std::string("CO2-\xC4quivalente sind das Ergebnis der Aggregation von Treibhausgasen (THG) nach ihrem "
                       "Treibhauspotenzial (THP) und stellen einen Indikator f\xFCr das Umweltproblemfeld \"Klima\" dar.") +
               (unbekannt ? std::string("\n") + EmissionsfaktorenFehlen : std::string()));
}

void EmissionTabelleFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, const int (&arten)[4])
{
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    TSpalte spalten[4];
    for (int c = 0; c < 4; ++c) {
        const int e = arten[c];
        Setzen(v, N("V_Header", c + 1), EmissionName(e));
        // The column keeps an empty Wert, by which the table recognises it as unused; its other
        // members are not read in that case.
        if (e < 0) continue;
        // e is captured by value because it changes with every pass, d by reference because the
        // record outlives the table. Emissions can be very small, so the number format follows the
        // size of the value and any existing value above zero gets shares.
        spalten[c] = {[&d, e](int w, int) { return Emission(d, w, e); },
                      [](double x) { return Tb(ZahlFormatWaehlen(x), x); }, 0.0, ""};
    }
    const bool unbekannt = Vergleichstabelle(f, v, spalten) != 0;
    // The numbers are emission kinds as in EmissionName. Notes appear in the order of this list
    // whatever the order of the columns: kinds 0, 1 and 3 give the NOx note first, then SO2
    // equivalent, then TOPP equivalent.
    static const std::pair<int, const char*> Hinweise[4] = {
        {8, "NMVOC sind fl\xFC" "chtige Nichtmethan-Kohlenwasserstoffe (non-methane volatile organic compounds)."},
        {3, "NOx (Stickoxide, angegeben als NO2) sind versauernd wirkende Luftschadstoffe, deren Versauerungswirkung in "
            "SO2-\xC4quivalenten ber\xFC" "cksichtigt wird und die zus\xE4tzlich eutrophierend wirken. Au\xDF" "erdem tragen "
            "sie zur bodennahen Ozonbildung bei."},
        {1, "SO2-\xC4quivalent ist der quantitative Ausdruck des Versauerungspotenzials, bezogen auf das \"Leit\"-Gas SO2. "
            "In die SO2-\xC4quivalente gehen neben SO2 auch die Luftschadstoffe NOx, HCl, HF, NH3 und H2S ein."},
        {0, "TOPP-\xC4quivalente (tropospheric ozone precursor potential equivalents = troposph\xE4rische Ozon- "
            "Vorl\xE4ufer-\xC4quivalente) sind der quantitative Ausdruck des bodennahen Ozonbildungspotenzials und werden "
            "aus der relativen Ozonbildungsrate der Luftschadstoffe CO, NMVOC und NOx sowie des Treibhausgases CH4 "
            "gebildet. Je gr\xF6\xDF" "er die Menge an troposph\xE4rischen Ozon-Vorl\xE4ufer-\xC4quivalenten, umso h\xF6her "
            "ist die Gefahr von Sommersmog."}};
    std::string hinweis;
    for (const auto& [art, text] : Hinweise)
        if (std::find(std::begin(arten), std::end(arten), art) != std::end(arten)) hinweis += std::string(text) + "\n";
    // Every column shows emissions, so here an unknown value in any of them calls for the note.
    if (unbekannt) hinweis += std::string(EmissionsfaktorenFehlen) + "\n";
    Setzen(v, "V_Kommentar1", hinweis);
}

void EmissionDiagrammeFuellen(TFormEnergiekosten& f, TBerichtVorlage* v, int e1, int e2)
{
    SeitenkopfFuellen(f, v);
    Setzen(v, "EmissionenDiagramm1", EmissionName(e1));
    // A negative e2 means that the page has one diagram only; the second title is then overwritten
    // with a blank.
    Setzen(v, "EmissionenDiagramm2", e2 < 0 ? " " : EmissionName(e2));
}

void ErgebnisFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    Setzen(v, "Ergebnis", Text(f.Daten->MemoBewertungMod));
}

void RandbedingungenFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    Setzen(v, "Nutzungsfaktor", Tb("%3.2lf", Nutzungsfaktor(d)));
    for (int i = 0; i < 6; ++i) {
        const std::string name = TextAn(TraegerTabelleName(d, i), NameBreite);
        const int einheit = TraegerTabelleEinheit(d, i);
        const int n = i + 1;
        Setzen(v, N("ETraegerRandb", n), name);
        // Heating value and price per unit need a unit to refer to, so they stay empty without
        // one. The price per kWh does not and is shown for every named carrier.
        const bool mitEinheit = !name.empty() && einheit != 0;
        const std::string e = Einheit(einheit);
        Setzen(v, N("Heizwert", n), mitEinheit ? Tb("%3.2lf%s%s", TraegerTabelleHeizwert(d, i), " kWh/", e.c_str()) : "");
        Setzen(v, N("Preis", n), mitEinheit ? Tb("%5.4lf%s%s", TraegerTabellePreis(d, i), " \x80/", e.c_str()) : "");
        Setzen(v, N("PreiskWh", n), name.empty() ? "" : Tb("%5.4lf%s", TraegerTabellePreisKWh(d, i), " \x80/kWh"));
    }
}

void AnlagenverzeichnisFuellen(TFormEnergiekosten& f, TBerichtVorlage* v)
{
    SeitenkopfFuellen(f, v);
    TEnergiekostenDaten& d = *f.Daten;
    for (int n = 1; n <= 8; ++n) Setzen(v, N("Anlage", n), d.CBAnlage[n - 1] ? "X" : "");
    // Attachments 9 to 17 carry a free text besides the box. Number 9 takes its text from
    // Weitere[0] and puts it in "AnlageText1"; when the box is off, the text is cleared even if
    // the record still holds one.
    for (int n = 9; n <= 17; ++n) {
        const bool an = d.CBAnlage[n - 1] != 0;
        Setzen(v, N("Anlage", n), an ? "X" : "");
        Setzen(v, N("AnlageText", n - 8), an ? Text(d.Weitere[n - 9]) : "");
    }
}

} // namespace ebericht
