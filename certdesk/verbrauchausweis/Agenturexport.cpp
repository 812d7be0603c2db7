/*
 * Turns the data of an energy certificate into a file of sections and keys, saves it and opens it
 * for printing. AgenturExport is the way in: it lets the form be read, runs the checks that can
 * stop the export, then hands one TAgenturDatei to the residential or the non-residential writer.
 * The writers add keys to that object and return nothing; Speichern follows once at the end.
 * Values held per variant go through TSpalten, which maps the existing state and two proposals to
 * slots of the variant arrays.
 */
#include "certdesk/verbrauchausweis/Agenturexport.h"

#include "certdesk/verbrauchausweis/AgenturexportIds.h"
#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"
#include "certdesk/verbrauchausweis/VerbrauchausweisIds.h"

#include "certdesk/energieausweis/EnergieausweisDruck.h"
#include "certdesk/energieausweis/Verbrauchsergebnisse.h"
#include "certdesk/start/Certdesk.h"
#include "certdesk/start/CertdeskIds.h"

#include "core/Zahltext.h"
#include "gdi/Bilddatei.h"
#include "owl/Desktop.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"
#include "win/Profilwert.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

namespace agentur {

using energieausweis::Feldtext;

namespace {

const char* const Evaluierung = "Evaluierung";
const char* const Allgemein = "Allgemeine_Angaben";
const char* const Bewertung = "Bewertungsgroessen";
const char* const Bedarf = "Energiebedarf";
const char* const Siegel = "vexa-Guetesiegel";
const char* const Verbrauch = "Energieverbrauch";
const char* const Empfehlungen = "Modernisierungsempfehlungen";

// The escapes are single bytes of code page 1252, the encoding of the texts here. A hex escape
// runs on as long as hex digits follow; here a blank and the letter u end it, but a digit or a
// letter from a to f right behind it would be swallowed.
const char* const Software = "KALORIUM\xAE EnEV X";
const char* const Wohngebaeude = "Wohngeb\xE4ude";

// The value forms of the file.
// A value not computed (a proposal's e_P, say) is written empty, never as "nan".
std::string Eins(double x) { return std::isfinite(x) ? PunktZuKomma(zahltext::Format("%2.1lf", x)) : std::string(); }
// The width of 3 never pads, as two decimals already need four characters: 0.5 goes out as "0,50".
std::string Zwei(double x) { return std::isfinite(x) ? PunktZuKomma(zahltext::Format("%3.2lf", x)) : std::string(); }
// No decimals are printed, so there is no point to turn into a comma: 1234.6 goes out as "1235".
std::string Ganz(double x) { return std::isfinite(x) ? zahltext::Format("%1.0lf", x) : std::string(); }
std::string Zahl(long long n) { return std::to_string(n); }
std::string Flag(bool an) { return an ? "1" : "0"; }
// The parts lie in the order year, month, day, while DatumText is given the day first.
template <typename T> std::string Datum(const T (&teile)[3]) { return DatumText(teile[2], teile[1], teile[0]); }
// A date of the period blocks (years, months, days of all ten slots one after the other).
std::string Datum(const int16_t (&teile)[6][10], int erster, int p)
{
    // erster is the row of the year, with month and day in the two rows below it. The callers pass
    // 0 for the start of a period and 3 for its end, so the end of period 2 comes from
    // teile[5][2], teile[4][2] and teile[3][2]. A larger erster than 3 would leave the six rows.
    return DatumText(teile[erster + 2][p], teile[erster + 1][p], teile[erster][p]);
}

// The three columns: the existing state and the two proposals, each with its variant; a
// proposal's column only when it is used. A variant outside the 30 slots reads 0.
struct TSpalten
{
    // Slot of each column in the variant arrays; a negative value means that no variant is chosen.
    // Code that indexes an array directly, without Wert, has to test for this first.
    int Variante[3];
    // The existing state counts as used even without a variant, so its keys are written in that
    // case too, with the values Wert supplies.
    bool Genutzt[3];
    explicit TSpalten(const TVerbrauchausweisDaten& d)
        : Variante{energieausweis::Variantenindex(d.Ausweisvarianten[0]), energieausweis::Variantenindex(d.Ausweisvarianten[1]),
                   energieausweis::Variantenindex(d.Ausweisvarianten[2])},
          Genutzt{true, d.CheckBoxVariante1 != 0, d.CheckBoxVariante2 != 0}
    {
    }
    template <typename T, size_t N> T Wert(const T (&feld)[N], int spalte) const
    {
        // N comes from the type of the array, so the bound follows the field that is passed. With
        // Variante -1 the result is T{}, which Zwei then writes as "0,00"; the key itself stays in
        // the file.
        const int v = Variante[spalte];
        return v >= 0 && static_cast<size_t>(v) < N ? feld[v] : T{};
    }
    int Bestand() const { return Variante[0]; }
};

// The emissions of a column as the certificate shows them: none when they are not computed
// (the certificate then shows "--"), which the file writes as an absent value, not as 0.
std::optional<double> Emission(const TVerbrauchausweisDaten& d, const TSpalten& s, int spalte)
{
    const int v = s.Variante[spalte];
    if (v < 0 || static_cast<size_t>(v) >= std::size(d.VEmission)) return std::nullopt;
    const double co2 = d.VEmission[v], qp = d.VQ_P[v];
    // Written as !(qp >= 0) so that a primary energy that is not a number is refused along with a
    // negative one; qp < 0 would let it through.
    if (!std::isfinite(co2) || co2 < 0 || !(qp >= 0)) return std::nullopt;
    return co2;
}

// One key per used column: key[0] for the existing state, key[1] and key[2] for the proposals.
template <typename Form>
void Spalten(TAgenturDatei& f, const char* sektion, const TSpalten& s, const std::string (&keys)[3], Form&& form)
{
    // An unused proposal gets no key at all, which differs from a key with an empty value. form is
    // called for used columns only.
    for (int c = 0; c < 3; ++c)
        if (s.Genutzt[c]) f.Schreiben(sektion, keys[c], form(c));
}

// The keys of a stem: stem + "Ist", "1", "2".
template <typename Form> void Stamm(TAgenturDatei& f, const char* sektion, const TSpalten& s, const std::string& stamm, Form&& form)
{
    // "Flaeche_Dach_" becomes "Flaeche_Dach_Ist", "Flaeche_Dach_1" and "Flaeche_Dach_2"; the stem
    // has to bring its own closing underscore.
    Spalten(f, sektion, s, {stamm + "Ist", stamm + "1", stamm + "2"}, std::forward<Form>(form));
}

// The row of one key: existing-state key, then stem + "_1", stem + "_2".
template <typename Form>
void Reihe(TAgenturDatei& f, const char* sektion, const TSpalten& s, const std::string& ist, const std::string& stamm,
           Form&& form)
{
    // The key of the existing state is passed on its own because it does not always follow the
    // stem: "Qh" and "qh" give Qh, qh_1 and qh_2. Unlike Stamm, the underscore is added here.
    Spalten(f, sektion, s, {ist, stamm + "_1", stamm + "_2"}, std::forward<Form>(form));
}

// A picture the certificate program can read: its path made absolute and canonical (no "..",
// no links), else the empty text.
std::string Bildpfad(const char (&feld)[260])
{
    const std::string pfad = Feldtext(feld);
    if (pfad.empty()) return {};
    std::error_code fehler;
    // With the error code as second argument, a missing file or a broken path ends in the empty
    // text and not in an exception that would break off the export.
    const std::filesystem::path p = std::filesystem::canonical(Cp1252ToUtf8(pfad), fehler);
    if (fehler || !std::filesystem::is_regular_file(p, fehler)) return {};
    const std::string kanonisch = Utf8ToCp1252(p.string());
    // A name the code page cannot hold names another file.
    if (Cp1252ToUtf8(kanonisch) != p.string()) return {};
    // The picture is loaded only as a test and dropped on return; the path alone goes into the
    // file.
    gdi::TBild bild;
    if (gdi::BildLesen(kanonisch.c_str(), bild) != gdi::TBildErgebnis::Gelesen) return {};
    return kanonisch;
}

void Evaluierungsdaten(TAgenturDatei& f, bool wohn)
{
    f.Schreiben(Evaluierung, "Typ_Applikation", wohn ? "WG-Druck" : "NWG-Druck");
    f.Schreiben(Evaluierung, "Version_Interface", wohn ? "3.0.0" : "2.0.3");
    f.Schreiben(Evaluierung, "Software", Software);
}

void Objekt(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    f.Schreiben(Allgemein, "Objekt_PLZ", Feldtext(d.EPLZ));
    f.Schreiben(Allgemein, "Objekt_Ort", Feldtext(d.EOrt));
    f.Schreiben(Allgemein, "Objekt_Strasse", Feldtext(d.EAdresse));
    f.Schreiben(Allgemein, "Objekt_Gebaeudeteil", Feldtext(d.EGebaeudeteil));
}

// The two lengths are template parameters because year and note are character arrays of their own
// sizes. "1978" with the note "Anbau 1995" gives "1978 Anbau 1995"; with the year empty the note
// stands alone.
template <size_t J, size_t T> std::string Baujahr(const char (&jahr)[J], const char (&text)[T])
{
    // One blank between year and note; an empty part adds none, so an empty field goes out empty.
    const std::string j = Feldtext(jahr), t = Feldtext(text);
    return j.empty() ? t : t.empty() ? j : j + " " + t;
}

void Datenerhebung(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    f.Schreiben(Allgemein, "HinweiseZusatzInfos", Flag(d.CBZusaetzlicheInfo));
    // Item 0 stands for the owner and all other values for the issuer, so exactly one of the two
    // flags is 1.
    f.Schreiben(Allgemein, "Datenerhebung_Eigentuemer", Flag(d.CBDatenerhebungDurch == 0));
    f.Schreiben(Allgemein, "Datenerhebung_Aussteller", Flag(d.CBDatenerhebungDurch != 0));
}

void Aussteller(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    // The slots of d.Aussteller are not in the order of the keys: the number is in slot 4, while
    // firm, name, street and town are in 0 to 3.
    f.Schreiben(Allgemein, "VexaAusstellerNr", Feldtext(d.Aussteller[4]));
    f.Schreiben(Allgemein, "Aussteller_Firma", Feldtext(d.Aussteller[0]));
    f.Schreiben(Allgemein, "Aussteller_Vorname_Name", Feldtext(d.Aussteller[1]));
    f.Schreiben(Allgemein, "Aussteller_Strasse_Nr", Feldtext(d.Aussteller[2]));
    f.Schreiben(Allgemein, "Aussteller_PLZ_Ort", Feldtext(d.Aussteller[3]));
    f.Schreiben(Allgemein, "Aussteller_AusgabeArt", "0");
    // The signature is printed only from a picture the program can read.
    const std::string unterschrift = d.CBUnterschriftdatei ? Bildpfad(d.Unterschriftdatei) : std::string();
    if (!unterschrift.empty()) f.Schreiben(Allgemein, "AusstellerUnterschrift_Pfad", unterschrift);
    // The flag follows the tested path and not the tick box. If the box is ticked but the picture
    // cannot be read, the file gets "0" here and no path key.
    f.Schreiben(Allgemein, "Aussteller_AusgabeUnterschrift", Flag(!unterschrift.empty()));
}

// The callers write the photo's key in all cases, so a photo that is not wanted or not readable
// shows up as an empty value, unlike the signature's path, whose key is left out.
std::string Foto(const TVerbrauchausweisDaten& d) { return d.CBFoto ? Bildpfad(d.EditFoto) : std::string(); }

// The figures of one consumption row: a used carrier column and a billing period.
struct TVerbrauchszeile
{
    int Spalte, Periode, Traeger;
    // Energie and Warmwasser are amounts of the period; Heizung and WarmwasserKennwert are related
    // to the area and stay 0 when there is none. Verbrauchszeilen fills the struct by position, so
    // a new or moved field means changing the initialiser there too.
    double Energie, Warmwasser, Klimafaktor, Heizung, WarmwasserKennwert;
};

// All periods of the first used column, then those of the next; every period of a used
// column makes a row, a quantity of 0 too.
std::vector<TVerbrauchszeile> Verbrauchszeilen(const TVerbrauchausweisDaten& d)
{
    std::vector<TVerbrauchszeile> zeilen;
    const int perioden = AnzahlPeriodenGueltig(d);
    // The consumption belongs to the building as it stands, hence the area of column 0, the
    // existing state.
    const double flaeche = Verbrauchsergebnisse(d).Bezugsflaeche[0];
    for (int c = 0; c < 4; ++c) {
        const int id = d.Verbrauchsauswahl[0][c];
        // The number is used as index into d.TraegerHeizwert below and as offset to a text in
        // Kurzname, so a column with no carrier or one outside 0 to 21 is left out before either
        // happens.
        if (id < 0 || id >= 22) continue;
        for (int p = 0; p < perioden; ++p) {
            TVerbrauchszeile z{c, p, id, 0, 0, d.Klimafaktor[p], 0, 0};
            // An example for the figures: 2000 units at a heating value of 10 make 20000 kWh, and
            // a share of 10 percent puts 2000 of them into hot water. An area of 180 plus 20 extra
            // with a Leerstand of 10 gives a = 180. With a climate factor of 1.1 and a
            // Korrekturfaktor of 1, heating is 18000 * 1.1 / 180 = 110 and hot water 2000 / 180 =
            // 11.1.
            z.Energie = d.Verbrauch[p][c] * d.TraegerHeizwert[id];
            z.Warmwasser = z.Energie * d.WarmwasserAnteil[p][c] * 0.01;
            const double a = (flaeche + d.Zusatzflaeche[p]) * (100 - d.Leerstand[p]) * 0.01;
            // A Leerstand of 100 or a missing area gives a = 0. The row is still kept, with its
            // energy and with both area figures at 0, and the division is not reached.
            if (a > 0) {
                // The climate factor corrects the heating part only.
                z.Heizung = (z.Energie - z.Warmwasser) * d.Klimafaktor[p] * d.Korrekturfaktor[p] / a;
                z.WarmwasserKennwert = z.Warmwasser * d.Korrekturfaktor[p] / a;
            }
            zeilen.push_back(z);
        }
    }
    return zeilen;
}

// The short names have to lie at consecutive text ids in the order of the carriers: carrier 5 is
// read from IDS_TRAEGER_KURZ + 5. Inserting an id between them would shift the names.
std::string Kurzname(int traeger) { return CertdeskText(IDS_TRAEGER_KURZ + static_cast<UINT>(traeger)); }

// The consumption rows numbered from 1, under the stems of the file's kind in this order:
// carrier, from, to, energy [kWh], its hot-water part, climate factor, heating and hot-water
// figures and (the residential file) their sum.
void VerbrauchszeilenSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d, const std::vector<std::string>& stamm)
{
    // The number runs on over the columns: two carriers with three periods each fill 1 to 3 and 4
    // to 6.
    int n = 0;
    for (const TVerbrauchszeile& z : Verbrauchszeilen(d)) {
        const std::string k = std::to_string(++n);
        // The sum is rounded from the exact figures, not from the two printed ones, so it may
        // differ from them in the last digit: 10.04 and 10.04 print as "10,0" each, their sum
        // 20.08 as "20,1".
        const std::string werte[] = {Kurzname(z.Traeger),    Datum(d.Perioden, 0, z.Periode), Datum(d.Perioden, 3, z.Periode),
                                     Ganz(z.Energie),        Ganz(z.Warmwasser),              Zwei(z.Klimafaktor),
                                     Eins(z.Heizung),        Eins(z.WarmwasserKennwert),      Eins(z.Heizung + z.WarmwasserKennwert)};
        // Stems and values are matched by position, and the shorter list ends the row. The
        // residential writer passes nine stems; the non-residential one passes eight and so leaves
        // out the sum.
        for (size_t i = 0; i < stamm.size() && i < std::size(werte); ++i) f.Schreiben(Verbrauch, stamm[i] + k, werte[i]);
    }
}

void EmpfehlungsZeilen(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    // Setting 0 means that recommendations are possible. The flag does not govern the rows below,
    // which are written for whatever AnzahlEmpfehlungenGueltig returns.
    f.Schreiben(Empfehlungen, "Empfehlungen_moeglich", Flag(d.Empfehlungseinstellung == 0));
    for (int r = 0; r < AnzahlEmpfehlungenGueltig(d); ++r) {
        const std::string k = std::to_string(r + 1);
        f.Schreiben(Empfehlungen, "Empfehlungen_Bau_Anlagenteil_" + k, Feldtext(d.EmpfehlungText[r]));
        f.Schreiben(Empfehlungen, "Empfehlungen_Massnahmen_" + k, Feldtext(d.EmpfehlungBemerkung[r]));
    }
}

// Returns the button that was pressed, so the same helper serves for plain notices and for
// questions the caller has to evaluate.
int Meldung(UINT text, UINT typ)
{
    return MessageBox(AnwendungsFenster(), CertdeskText(text).c_str(), CertdeskText(IDS_EINGABEPRUEFUNG).c_str(), typ);
}

bool SiegelVerfahren(int verfahren) { return verfahren >= 1 && verfahren <= 3; }

} // namespace

std::string PunktZuKomma(std::string text)
{
    // Replaces each point in the text, so it suits a single number only; a date or a sentence
    // passed here would lose its full stops.
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The path arrives in code page 1252, as the data fields hold it, and is handed to Puffer as
// UTF-8.
TAgenturDatei::TAgenturDatei(const std::string& datei) : Puffer(Cp1252ToUtf8(datei), std::string()) {}

void TAgenturDatei::Schreiben(const char* sektion, const std::string& schluessel, const std::string& wert)
{
    // The writers pass their texts raw. ProfilWert is applied here, in the one place that leads
    // into Puffer, so a value must not be put through it beforehand.
    Puffer.WriteString(sektion, schluessel.c_str(), ProfilWert(wert).c_str());
}

// Schreiben reports nothing, so this result is where the caller learns whether the file was
// written.
bool TAgenturDatei::Speichern() { return Puffer.Speichern() != FALSE; }

void AllgemeineAngabenSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    const TSpalten s(d);
    const std::string typ = Feldtext(d.EGebaeudetyp);
    // An empty building type goes out as the general word for a residential building, so the key
    // has a value in either case.
    f.Schreiben(Allgemein, "Objekt_Typ", typ.empty() ? Wohngebaeude : typ);
    Objekt(f, d);
    f.Schreiben(Allgemein, "Baujahr_Gebaeude", Baujahr(d.EBaujahrGebaeude, d.EBaujahrGebaeudeText));
    f.Schreiben(Allgemein, "Baujahr_Anlage", Baujahr(d.EBaujahrAnlagentechnik, d.EBaujahrAnlagentechnikText));
    f.Schreiben(Allgemein, "Anzahl_Wohneinheiten", Feldtext(d.EAnzahlWohnungen));
    f.Schreiben(Allgemein, "GueltigBis", Datum(d.DateTimeGueltig));
    f.Schreiben(Allgemein, "Erstellungsdatum", Datum(d.DateTimeAusstell));
    f.Schreiben(Allgemein, "GebaeudeFoto_Pfad", Foto(d));
    const char* gruende[] = {"Ausstellgrund_Neubau", "Ausstellgrund_Vermietung", "Ausstellgrund_Modernisierung",
                             "Ausstellgrund_Sonstiges"};
    // The position in gruende is the item number of CBAnlass, so the order of the names matters.
    // An item outside 0 to 3 sets all four flags to 0.
    for (int i = 0; i < 4; ++i) f.Schreiben(Allgemein, gruende[i], Flag(d.CBAnlass == i));
    const int art = d.RGEnergieausweis;
    // 0 is a demand certificate, 1 is both kinds together and 2 a consumption certificate: the two
    // flags become 1 and 0, 1 and 1, or 0 and 1. With another value neither key is written.
    if (art >= 0 && art <= 2) {
        f.Schreiben(Allgemein, "Ermittlung_durch_Energiebedarf", Flag(art <= 1));
        f.Schreiben(Allgemein, "Ermittlung_durch_Energieverbrauch", Flag(art >= 1));
    }
    Datenerhebung(f, d);
    const TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    Reihe(f, Allgemein, s, "AN", "AN", [&](int c) { return Ganz(e.Bezugsflaeche[c]); });
    if (d.RGWohngebaeude == 1 || d.CBMitGuetesiegel)
        Reihe(f, Allgemein, s, "Wohnflaeche", "Wohnflaeche", [&](int c) { return Ganz(s.Wert(d.VWohnflaeche, c)); });
    Aussteller(f, d);
}

void BewertungsgroessenSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    const TSpalten s(d);
    // feld is taken as a reference to the array, not as a pointer, because Wert needs the length
    // from its type to check the slot.
    const auto reihe = [&](const char* ist, const char* stamm, const auto& feld, auto form) {
        Reihe(f, Bewertung, s, ist, stamm, [&](int c) { return form(s.Wert(feld, c)); });
    };
    const auto eins = [](double x) { return Eins(x); };
    const auto zwei = [](double x) { return Zwei(x); };
    reihe("A_Huelle_Ist", "A_Huelle", d.VA, zwei);
    reihe("AVeVerhaeltnis", "AVeVerhaeltnis", d.VAVe, zwei);
    reihe("Qh", "qh", d.Vq_h, eins);
    reihe("Qtw", "qtw", d.VQ_W, eins);
    reihe("eP", "eP", d.Ve_P, eins);
    reihe("tHP", "tHP", d.VHeiztage, [](double x) { return Ganz(x); });
    // The codes for airtightness and for the two methods are written for the existing state alone;
    // the proposals have no key for them.
    f.Schreiben(Bewertung, "Radio_Lueftung", Zahl(s.Wert(d.VLuftdichtheit, 0)));
    reihe("nLA", "nLA", d.VLuftwechsel, eins);
    f.Schreiben(Bewertung, "Radio_Verfahren_Qh", Zahl(s.Wert(d.VVerfahren, 0)));
    f.Schreiben(Bewertung, "Radio_Verfahren_eP", Zahl(s.Wert(d.VAnlagenklasse, 0)));
    reihe("Ve_Ist", "Ve", d.VV_e, eins);
    reihe("Vi_Ist", "Vi", d.VV, eins);
    reihe("UWB_Ist", "UWB", d.VWaermebrueckenzuschlag, eins);
    reihe("Q_h_d_Ist", "Q_h_d", d.VHA_qd, eins);
    reihe("Q_h_s_Ist", "Q_h_s", d.VHA_qs, eins);
    reihe("Q_tw_d_Ist", "Q_tw_d", d.VTWW_qd, eins);
    reihe("Q_tw_s_Ist", "Q_tw_s", d.VTWW_qs, eins);
}

void EnergiebedarfSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    const TSpalten s(d);
    // Requirement values at or below 0.1 stand for none.
    const auto oderNull = [](double x) { return x > 0.1 ? Zwei(x) : std::string("0,0"); };
    f.Schreiben(Bedarf, "qP", Eins(s.Wert(d.VQ_P, 0)));
    f.Schreiben(Bedarf, "qE", Eins(s.Wert(d.VQ_E, 0)));
    // This requirement is left out altogether when there is none, while HT_EnEV further down is
    // written as "0,0" in the same case.
    if (const double q = s.Wert(d.VQPMax, 0); q > 0.1) f.Schreiben(Bedarf, "qP_EnEV", Zwei(q));
    Reihe(f, Bedarf, s, "qP_EnEV_Neubau_Ist", "qP_EnEV_Neubau", [&](int c) { return Eins(s.Wert(d.VQPMaxStandard, c)); });
    Reihe(f, Bedarf, s, "qP_EnEV_Modernisierung_Ist", "qP_EnEV_Modernisierung",
          [&](int c) { return Eins(s.Wert(d.VQPMaxStandard14, c)); });
    // 0.45 goes out as "0,45" with two decimals. 0.1 and below, and also a value that is not a
    // number, fail the comparison in oderNull and go out as "0,0".
    Reihe(f, Bedarf, s, "HT", "HT", [&](int c) { return oderNull(s.Wert(d.VHTStrich, c)); });
    f.Schreiben(Bedarf, "HT_EnEV", oderNull(s.Wert(d.VHTMax, 0)));
    // Starts at 1 because this value has no key for the existing state.
    for (int c = 1; c <= 2; ++c)
        if (s.Genutzt[c]) f.Schreiben(Bedarf, "HT_EnEV_Neubau_" + std::to_string(c), Zwei(s.Wert(d.VHTMaxStandard, c)));
    Reihe(f, Bedarf, s, "HT_EnEV_Modernisierung_Ist", "HT_EnEV_Modernisierung",
          [&](int c) { return Zwei(s.Wert(d.VHTMaxStandard14, c)); });
    const std::optional<double> co2 = Emission(d, s, 0);
    // Three outcomes: emissions that are not computed leave the value empty, 0 to 0.1 gives "0,0",
    // and 23.4 gives "23,4".
    f.Schreiben(Bedarf, "CO2", !co2 ? std::string() : *co2 > 0.1 ? Eins(*co2) : std::string("0,0"));
    f.Schreiben(Bedarf, "ErneuerbareEnergien_Einsetzbarkeit", Flag(d.CB_ErneuerbareEnergie_Einsetzbarkeit));
    f.Schreiben(Bedarf, "ErneuerbareEnergien_Heizung", Flag(d.CB_ErneuerbareEnergie_Heizung));
    f.Schreiben(Bedarf, "ErneuerbareEnergien_Warmwasser", Flag(d.CB_ErneuerbareEnergie_Warmwasser));
    f.Schreiben(Bedarf, "ErneuerbareEnergien_Lueftung", Flag(d.CB_ErneuerbareEnergie_Lueftung));
    f.Schreiben(Bedarf, "ErneuerbareEnergien_Kuehlung", Flag(d.CB_ErneuerbareEnergie_Kuehlung));
    f.Schreiben(Bedarf, "Lueftungskonzept_Fensterlueftung", Flag(d.CB_Fensterlueftung));
    f.Schreiben(Bedarf, "Lueftungskonzept_Schachtlueftung", Flag(d.CB_Schachtlueftung));
    f.Schreiben(Bedarf, "Lueftungskonzept_LueftungsanlageOhneWRG", Flag(d.CB_LueftungsanlageOhneWRG));
    f.Schreiben(Bedarf, "Lueftungskonzept_LueftungsanlageMitWRG", Flag(d.CB_LueftungsanlageMitWRG));
    const int b = s.Bestand();
    // The loop below indexes the arrays directly with b, so it must not be reached without a
    // variant. Keys added behind this line would be missing in that case; those that do not depend
    // on the variant belong above it.
    if (b < 0) return;
    for (int slot = 0; slot < 3; ++slot) {
        const std::string name = Feldtext(d.VTraegername[slot][b]);
        // A carrier slot without a name is skipped but keeps its number: with slots 1 and 3
        // filled, the file has keys ending in _1 and _3 and none in _2.
        if (name.empty()) continue;
        const std::string k = std::to_string(slot + 1);
        f.Schreiben(Bedarf, "Endenergiebedarf_Energietraeger_" + k, name);
        f.Schreiben(Bedarf, "Endenergiebedarf_Heizung_" + k, Eins(d.Vq_Heizung[slot][b]));
        f.Schreiben(Bedarf, "Endenergiebedarf_Warmwasser_" + k, Eins(d.Vq_Warmwasser[slot][b]));
        f.Schreiben(Bedarf, "Endenergiebedarf_Hilfsgeraete_" + k, Eins(d.Vq_Hilfsenergie[slot][b]));
        f.Schreiben(Bedarf, "Endenergiebedarf_Gesamt_" + k, Eins(d.Vq[slot][b]));
    }
}

void GuetesiegelSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    // A consumption certificate carries no seal, so the section consists of this one flag,
    // whatever the tick box says.
    if (d.RGEnergieausweis >= 2) {
        f.Schreiben(Siegel, "IstGuetesiegelAusweis", "0");
        return;
    }
    const TSpalten s(d);
    f.Schreiben(Siegel, "IstGuetesiegelAusweis", Flag(d.CBMitGuetesiegel));
    // A value of a component group (roof, wall, windows and doors, floor) of the column's variant.
    const auto gruppe = [&](const double (&feld)[30][4], int c, int teil) {
        // Wert cannot be used here: with a two-dimensional field its element type would be an
        // array, which a function cannot return. The test for a missing variant is therefore
        // repeated.
        const int v = s.Variante[c];
        return v >= 0 ? feld[v][teil] : 0.0;
    };
    const char* teile[] = {"Dach", "Aussenwand", "Fenster_Tueren", "Boden"};
    // t is both the index into teile and the last index of the VGruppe fields, so the names must
    // stay in the order of the data.
    for (int t = 0; t < 4; ++t) {
        const std::string teil = teile[t];
        Stamm(f, Siegel, s, "Flaeche_" + teil + "_", [&](int c) { return Eins(gruppe(d.VGruppeFlaeche, c, t)); });
        Stamm(f, Siegel, s, "UWert_" + teil + "_", [&](int c) { return Zwei(gruppe(d.VGruppeU, c, t)); });
        Stamm(f, Siegel, s, "Anteil_Energieverluste_" + teil + "_", [&](int c) { return Eins(gruppe(d.VGruppeAnteil, c, t)); });
    }
    f.Schreiben(Siegel, "Vereinfachungen_UWert", Flag(d.CBVereinfachungenBei_U));
    f.Schreiben(Siegel, "Vereinfachungen_Flaechenermittlung", Flag(d.CBVereinfachungenBei_A));
    f.Schreiben(Siegel, "Vereinfachungen_Anlagentechnik", Flag(d.CBVereinfachungenBei_eP));
    // These three build the function that Stamm calls per column. The inner one keeps the address
    // of the field in d, not of a local copy, and so remains valid after the outer one has
    // returned.
    const auto zahl = [&s](const auto& feld) { return [&s, p = &feld](int c) { return Zahl(s.Wert(*p, c)); }; };
    const auto eins = [&s](const double (&feld)[30]) { return [&s, p = &feld](int c) { return Eins(s.Wert(*p, c)); }; };
    const auto zwei = [&s](const double (&feld)[30]) { return [&s, p = &feld](int c) { return Zwei(s.Wert(*p, c)); }; };
    Stamm(f, Siegel, s, "Anlagensystem_Heizung_", zahl(d.VCodeErzeugerHA));
    Stamm(f, Siegel, s, "Energietraeger_Heizung_", zahl(d.VCodeTraegerHA));
    // Anlagenjahre holds the years by plant: 0 heating, 1 ventilation, 2 hot water, 3 solar.
    f.Schreiben(Siegel, "Baujahr_Heizung", Feldtext(d.Anlagenjahre[0]));
    Stamm(f, Siegel, s, "Leistung_Heizung_", eins(d.VWert10922));
    Stamm(f, Siegel, s, "SolarAnlageFuerHeizung_", eins(d.VHA_alpha2));
    Stamm(f, Siegel, s, "fP_Heizung_", zwei(d.VHA_f_p));
    Stamm(f, Siegel, s, "Eg_Heizung_", zwei(d.VHA_e));
    Stamm(f, Siegel, s, "Deckungsanteil_Heizung_", eins(d.VHA_alpha0));
    // Only the year and the efficiency depend on the tick box; the code of the ventilation plant
    // below is written in both cases.
    if (d.CBLueftungVorhanden) {
        f.Schreiben(Siegel, "Baujahr_Lueftungsanlage", Feldtext(d.Anlagenjahre[1]));
        Stamm(f, Siegel, s, "Wirkungsgrad_Lueftungsanlage_", eins(d.VWRG));
    }
    Stamm(f, Siegel, s, "Lueftungsanlage_", zahl(d.VLueftungscode));
    Stamm(f, Siegel, s, "Anlagensystem_Warmwasser_", zahl(d.VCodeErzeugerTWW));
    Stamm(f, Siegel, s, "Energietraeger_Warmwasser_", zahl(d.VCodeTraegerTWW));
    f.Schreiben(Siegel, "Baujahr_Warmwasser", Feldtext(d.Anlagenjahre[2]));
    Stamm(f, Siegel, s, "Leistung_Warmwasser_", eins(d.VWert10930));
    Stamm(f, Siegel, s, "SolarAnlageFuerWW_", eins(d.VTWW_alpha2));
    Stamm(f, Siegel, s, "fP_Warmwasser_", zwei(d.VTWW_f_p));
    Stamm(f, Siegel, s, "Eg_Warmwasser_", zwei(d.VTWW_e));
    Stamm(f, Siegel, s, "Deckungsanteil_Warmwasser_", eins(d.VTWW_alpha0));
    // The existing state's code 0 means none, a proposal's code 2.
    Stamm(f, Siegel, s, "SolaranlageVorhanden_", [&](int c) { return Flag(s.Wert(d.VWert10946, c) != (c == 0 ? 0 : 2)); });
    if (d.CBSolarVorhanden) {
        f.Schreiben(Siegel, "Baujahr_Solaranlage", Feldtext(d.Anlagenjahre[3]));
        Stamm(f, Siegel, s, "Kollektorflaeche_Solaranlage_", eins(d.VWert10938));
    }
    // The order is that of the first index of VMarken. The first four names equal those in teile;
    // heating and hot water follow.
    const char* sanierung[] = {"Dach", "Aussenwand", "Fenster_Tueren", "Boden", "Heizung", "Warmwasser"};
    // The marks say what a proposal renovates, so the existing state has none and the loop starts
    // at 1.
    for (int c = 1; c <= 2; ++c) {
        if (!s.Genutzt[c]) continue;
        for (int m = 0; m < 6; ++m)
            f.Schreiben(Siegel, std::string("SanierungBeruecksichtigt_") + sanierung[m] + "_" + std::to_string(c),
                        Zahl(s.Wert(d.VMarken[m], c)));
    }
}

void EnergieverbrauchSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    const TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    f.Schreiben(Verbrauch, "Energieverbrauchskennwert", Eins(e.Verbrauchskennwert));
    f.Schreiben(Verbrauch, "Warmwasser_enthalten", Flag(e.MitWarmwasser));
    f.Schreiben(Verbrauch, "Wird_gekuehlt", Flag(d.CBKuehlung));
    // Nine stems, in the order of the values in VerbrauchszeilenSchreiben; the ninth receives the
    // sum of heating and hot water.
    VerbrauchszeilenSchreiben(f, d,
                              {"Energieverbrauch_Energietraeger_", "Energieverbrauch_Zeitraum_von_",
                               "Energieverbrauch_Zeitraum_bis_", "Energieverbrauch_Brennstoffmenge_",
                               "Energieverbrauch_Anteil_Warmwasser_", "Energieverbrauch_Klimafaktor_",
                               "Energieverbrauch_Kennwert_Heizung_", "Energieverbrauch_Kennwert_Warmwasser_",
                               "Energieverbrauch_Kennwert_"});
}

void EmpfehlungenSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    // The rows come before the returns below, so each kind of certificate gets them. The
    // comparison after them needs demand figures and at least one proposal.
    EmpfehlungsZeilen(f, d);
    const TSpalten s(d);
    if (d.RGEnergieausweis != 0 && d.RGEnergieausweis != 1) return;
    if (!s.Genutzt[1] && !s.Genutzt[2]) return;
    f.Schreiben(Empfehlungen, "Vergleich_qP_Ist", Eins(s.Wert(d.VQ_P, 0)));
    f.Schreiben(Empfehlungen, "Vergleich_qE_Ist", Eins(s.Wert(d.VQ_E, 0)));
    const std::optional<double> co2Ist = Emission(d, s, 0);
    f.Schreiben(Empfehlungen, "Vergleich_CO2_Ist", co2Ist ? Eins(*co2Ist) : std::string());
    // The saving against the existing state in percent; negative when the proposal is worse.
    const auto ersparnis = [&](const double (&x)[30], int c) {
        // With 200 for the existing state, a proposal of 150 saves 25 percent and one of 250 gives
        // -25. An existing value of 0 or less yields 0, which avoids the division.
        const double ist = s.Wert(x, 0);
        return ist > 0 ? (1 - s.Wert(x, c) / ist) * 100 : 0.0;
    };
    for (int c = 1; c <= 2; ++c) {
        if (!s.Genutzt[c]) continue;
        const std::string k = std::to_string(c);
        const int v = s.Variante[c];
        f.Schreiben(Empfehlungen, "Vergleich_gemaessNummern_" + k, v >= 0 ? Feldtext(d.VName[v]) : std::string());
        // The fields are held as pointers to the arrays so that the loop can recognise the
        // emissions by their address; only they are put to the test for unknown values.
        const std::pair<const char*, const double (*)[30]> groessen[] = {{"qP", &d.VQ_P}, {"qE", &d.VQ_E}, {"CO2", &d.VEmission}};
        for (const auto& [name, feld] : groessen) {
            // Unknown emissions of either column leave the value and the saving absent.
            const bool unbekannt = feld == &d.VEmission && (!co2Ist || !Emission(d, s, c));
            f.Schreiben(Empfehlungen, std::string("Vergleich_") + name + "_" + k, unbekannt ? std::string() : Eins(s.Wert(*feld, c)));
            f.Schreiben(Empfehlungen, std::string("Vergleich_") + name + "_Prozent_" + k,
                        unbekannt ? std::string() : Eins(ersparnis(*feld, c)));
        }
    }
}

void AgenturDateiWGSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    Evaluierungsdaten(f, true);
    AllgemeineAngabenSchreiben(f, d);
    // Only this section is left out for a consumption certificate. The other writers are called
    // for all kinds and decide for themselves what to leave out.
    if (d.RGEnergieausweis < 2) BewertungsgroessenSchreiben(f, d);
    EnergiebedarfSchreiben(f, d);
    GuetesiegelSchreiben(f, d);
    EnergieverbrauchSchreiben(f, d);
    EmpfehlungenSchreiben(f, d);
}

void AgenturDateiNWSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d)
{
    Evaluierungsdaten(f, false);
    f.Schreiben(Allgemein, "Erstellungsdatum", Datum(d.DateTimeAusstell));
    f.Schreiben(Allgemein, "GueltigBis", Datum(d.DateTimeGueltig));
    const std::string nutzung = Feldtext(d.EGebaeudekategorie);
    f.Schreiben(Allgemein, "Hauptnutzung", nutzung);
    // The building's main use; certprint's non-residential form shows "Hauptnutzung" in its place.
    f.Schreiben(Allgemein, "Objekt_Typ", nutzung);
    Objekt(f, d);
    f.Schreiben(Allgemein, "Baujahr_Gebaeude", Baujahr(d.EBaujahrGebaeudeNW, d.EBaujahrGebaeudeNWText));
    f.Schreiben(Allgemein, "Baujahr_Waermeerzeuger", Baujahr(d.EBaujahrWaermeErzeugerNW, d.EBaujahrWaermeErzeugerNWText));
    f.Schreiben(Allgemein, "Baujahr_Klimaanlage", Baujahr(d.EBaujahrKlimaNW, d.EBaujahrKlimaNWText));
    const TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    f.Schreiben(Allgemein, "Nettogrundflaeche", Ganz(e.Bezugsflaeche[0]));
    f.Schreiben(Allgemein, "GebaeudeFoto_Pfad", Foto(d));
    // The occasions by their item: new building, letting, modernisation, other, notice.
    const std::pair<const char*, int> gruende[] = {{"Ausstellgrund_Neubau", 0}, {"Ausstellgrund_Vermietung", 1},
                                                   {"Ausstellgrund_Modernisierung", 2}, {"Ausstellgrund_Sonstiges", 4},
                                                   {"Ausstellgrund_Aushang", 3}};
    // Here item 3 is the notice and item 4 the other occasions, unlike the residential list, where
    // 3 is the other occasions. The number is therefore written next to each key and not taken
    // from the position.
    for (const auto& [key, item] : gruende) f.Schreiben(Allgemein, key, Flag(d.CBAnlassNW == item));
    // Fixed values, because AgenturExport turns a non-residential demand certificate away before
    // this writer is reached.
    f.Schreiben(Allgemein, "NachEnergiebedarf", "0");
    f.Schreiben(Allgemein, "NachEnergieverbrauch", "1");
    Datenerhebung(f, d);
    Aussteller(f, d);
    for (int z = 0; z < 3; ++z)
        f.Schreiben(Allgemein, "Sonderzone_" + std::to_string(z + 1), energieausweis::SonderzonenText(d.CBSonderzone[z]));

    f.Schreiben(Verbrauch, "Warmwasser_enthalten", Flag(e.MitWarmwasser));
    // Eight stems only: without a ninth, the sum of heating and hot water is not written.
    VerbrauchszeilenSchreiben(f, d,
                              {"Verbrauch1_Energietraeger_", "Verbrauch1_ZeitraumVon_", "Verbrauch1_ZeitraumBis_",
                               "Verbrauch1_Menge_", "Verbrauch1_AnteilWW_", "Verbrauch1_Klimafaktor_",
                               "Verbrauch1_KennwertH_", "Verbrauch1_KennwertWW_"});
    // Electricity has periods of its own, with their own count and dates, so these numbers do not
    // correspond to those of the heating rows above.
    for (int p = 0; p < AnzahlStromPeriodenGueltig(d); ++p) {
        const std::string k = std::to_string(p + 1);
        f.Schreiben(Verbrauch, "VerbrauchStrom_ZeitraumVon_" + k, Datum(d.Stromperioden, 0, p));
        f.Schreiben(Verbrauch, "Verbrauchstrom_ZeitraumBis_" + k, Datum(d.Stromperioden, 3, p));
        f.Schreiben(Verbrauch, "Verbrauchstrom_Menge_" + k, Ganz(d.StromMenge[p]));
    }
    f.Schreiben(Verbrauch, "VerbrauchskennwertHeizungWW", Eins(e.Verbrauchskennwert));
    f.Schreiben(Verbrauch, "VerbrauchskennwertStrom", Eins(e.StromVerbrauchskennwert));
    f.Schreiben(Verbrauch, "VergleichskennwertHeizungWW", Eins(d.EVergleichHeizenergie));
    f.Schreiben(Verbrauch, "VergleichskennwertStrom", Eins(d.EVergleichStrom));
    // The uses of electricity: heating, hot water, ventilation, built-in lighting, cooling, other.
    const std::pair<const char*, int> strom[] = {{"StromverbrauchHatBeleuchtung", 3}, {"StromverbrauchHatLueftung", 2},
                                                 {"StromverbrauchHatKuehlung", 4},    {"StromverbrauchHatHeizung", 0},
                                                 {"StromverbrauchHatWW", 1},          {"StromverbrauchHatSonstiges", 5}};
    // i is the position of the use in CBStromFuer; the keys are listed in another order, so the
    // pairs must be kept together.
    for (const auto& [key, i] : strom) f.Schreiben(Verbrauch, key, Flag(d.CBStromFuer[i]));
    // Text left in the field after the last box was unticked does not get into the file.
    f.Schreiben(Verbrauch, "StromverbrauchSonstigesText", d.CBStromFuer[5] ? Feldtext(d.StromSonstige) : std::string());

    // Only the rows, not EmpfehlungenSchreiben: the comparison of the proposals belongs to the
    // residential file.
    EmpfehlungsZeilen(f, d);
}

bool GuetesiegelVoraussetzungenPruefen(const TVerbrauchausweisDaten& d, bool wohn)
{
    // True means that the export may go on, so cases in which no seal is asked for pass without a
    // message.
    if (d.RGEnergieausweis >= 2 || !wohn || !d.CBMitGuetesiegel) return true;
    const TSpalten s(d);
    // Fewer than two proposals is a question, not a refusal: the export goes on with Yes, and
    // another answer stops it.
    if ((!s.Genutzt[1] || !s.Genutzt[2]) &&
        Meldung(IDS_AGENTUR_SIEGEL_ZWEI_VARIANTEN, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return false;
    // Stops at the first used column that fails, so the user sees one message at a time. The test
    // for a negative slot has to stand before the array access.
    for (int c = 0; c < 3; ++c) {
        // A column without a variant has no plant evaluation that admits the seal.
        if (!s.Genutzt[c] || (s.Variante[c] >= 0 && SiegelVerfahren(d.VAnlagenverfahren[s.Variante[c]]))) continue;
        // The messages for the existing state and the two proposals lie at consecutive ids in the
        // order of the columns.
        Meldung(IDS_AGENTUR_SIEGEL_VERFAHREN + static_cast<UINT>(c), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

TExport AgenturExport(TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    // Called before d is first looked at, because all the checks below judge what d holds. Both
    // callbacks of the form are optional and are skipped when they are not set.
    if (f.FormularAuslesen) f.FormularAuslesen();
    const bool wohn = f.IstWohngebaeude;
    // A ticked proposal of a demand certificate whose variant was deleted has no figures: the
    // agency's reader would take zeros for data, so nothing is written until one is chosen.
    if (d.RGEnergieausweis < 2) {
        const TSpalten s(d);
        for (int c = 1; c <= 2; ++c)
            if (s.Genutzt[c] && s.Variante[c] < 0) {
                // The texts for proposal 1 and 2 follow each other, hence c - 1 as the offset.
                Meldung(IDS_AGENTUR_VORSCHLAG_OHNE_VARIANTE + static_cast<UINT>(c - 1), MB_OK | MB_ICONEXCLAMATION);
                return TExport::Abgebrochen;
            }
    }
    if (!GuetesiegelVoraussetzungenPruefen(d, wohn)) return TExport::Abgebrochen;
    // Without an existing-state variant there is no primary energy either.
    const int b = energieausweis::Variantenindex(d.Ausweisvarianten[0]);
    // A negative primary energy counts as not computed. b < 0 is tested first, as it must not be
    // used as an index.
    if (d.RGEnergieausweis < 2 && (b < 0 || d.VQ_P[b] < 0.0)) {
        Meldung(IDS_AGENTUR_OHNE_PRIMAERENERGIE, MB_OK | MB_ICONEXCLAMATION);
        return TExport::Abgebrochen;
    }
    // Stands before the input check and the writers, which are given d afterwards; the refusals
    // above do not need it.
    if (f.VerbrauchBerechnen) f.VerbrauchBerechnen();
    if (!energieausweis::EingabenPruefen(d, wohn)) return TExport::Abgebrochen;
    // Refused before anything is written: the file of an earlier export stays.
    if (!wohn && d.RGEnergieausweis < 2) {
        Meldung(IDS_AGENTUR_NUR_VERBRAUCH_NW, MB_OK | MB_ICONEXCLAMATION);
        return TExport::Abgebrochen;
    }
    const std::string pfad = Feldtext(d.Archivdatei);
    TAgenturDatei datei(pfad);
    if (wohn) AgenturDateiWGSchreiben(datei, d);
    else AgenturDateiNWSchreiben(datei, d);
    // With an empty path the writers have filled the object for nothing, but Speichern is not
    // called, and the user gets the same message as for a failed save.
    if (pfad.empty() || !datei.Speichern()) {
        // Puts the path under the message, which Meldung cannot do because it takes only the id of
        // a text.
        const std::string text = CertdeskText(IDS_AGENTUR_NICHT_GESCHRIEBEN) + "\n" + pfad;
        MessageBox(AnwendungsFenster(), text.c_str(), CertdeskText(IDS_EINGABEPRUEFUNG).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return TExport::NichtGeschrieben;
    }
    // certprint from the program folder, with the file as its one argument; the desktop's
    // program for the file kind only when that cannot be started.
    const std::string datei8 = Cp1252ToUtf8(pfad);
    // The name is appended without a separator, so Programmverzeichnis has to end with one.
    const std::string programm = Cp1252ToUtf8(Feldtext(d.Programmverzeichnis) + "certprint");
    if (ProgrammStarten(programm, {datei8}).Gestartet() || DokumentOeffnen(datei8)) return TExport::Geoeffnet;
    Meldung(IDS_AGENTUR_NICHT_GEOEFFNET, MB_OK | MB_ICONEXCLAMATION);
    // The file has been saved at this point; the result differs from NichtGeschrieben in that the
    // user can still open it by hand.
    return TExport::NichtGeoeffnet;
}

} // namespace agentur
