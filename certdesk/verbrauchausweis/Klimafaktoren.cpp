/*
 * Finds the climate factor for a one-year billing period, either by weather station or by
 * postcode. A postcode leads to a station through a sorted table searched by halving, and the
 * station's name then serves as the key in the station file. Both lookups turn the period's start
 * into a month section, read the text under it with one shared reader, and pass it on only if it
 * parses as a number within the permitted bounds. Nothing is cached: each lookup reads its file
 * again, and a missing or unusable value ends as an empty text instead of an error.
 */
#include "certdesk/verbrauchausweis/Klimafaktoren.h"

#include "certdesk/start/Certdesk.h"

#include "core/Zahltext.h"
#include "win/Codepage1252.h"
#include "win/Profile.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace klimafaktoren {

constexpr UINT IDS_WETTERSTATION_ERSTE = 1800; // station 0 .. 38: 1800 + index
// Has to stay outside 0..38, so that a row without a station can't be mistaken for a real index.
constexpr int Frei = -1;                       // a postcode that belongs to no station
constexpr const char* NichtVergeben = "nicht vergeben";
// A value is read as the files' writers expect it to be read: at most 126 characters. A longer
// one would be cut into another number, so it counts as damaged.
constexpr size_t Wertlaenge = 126;

// One row of the postcode table. It holds only an upper bound, the lower one being the row before,
// so the rows must stay in ascending order: the binary search relies on it, and a row in the wrong
// place would give wrong stations without any error.
struct TPLZZeile {
    // Five digits with leading zeros, because bounds are compared as text and not as numbers.
    std::string_view Bis; // the highest postcode of the row
    int Station;
};

// Each row covers the postcodes above the bound of the row before it, up to its own.
constexpr TPLZZeile PLZTabelle[] = {
    {"01000", Frei}, {"01999", 5}, {"02999", 11}, {"03999", 21}, {"04999", 20}, {"05999", Frei}, {"06999", 20},
    {"07330", 24}, {"07336", 8}, {"07380", 24}, {"07425", 8}, {"07499", 24}, {"07899", 8}, {"07930", 24},
    {"08199", 8}, {"08370", 24}, {"08499", 8}, {"08999", 24}, {"09356", 8}, {"09375", 24}, {"09379", 8},
    {"09384", 24}, {"09389", 8}, {"09556", 24}, {"09572", 8}, {"09576", 24}, {"09578", 8}, {"09580", 24},
    {"09618", 8}, {"09623", 24}, {"09999", 8},
    {"10999", 3}, {"11999", Frei}, {"13999", 3}, {"14999", 29}, {"15999", 21}, {"16999", 26}, {"17999", 12},
    {"18999", 30}, {"19999", 33},
    {"21150", 13}, {"21999", 4}, {"22999", 13}, {"23768", 33}, {"23769", 37}, {"23999", 33}, {"24999", 32},
    {"25844", 32}, {"25845", 22}, {"25848", 32}, {"25849", 22}, {"25862", 32}, {"25863", 22}, {"25868", 32},
    {"25869", 22}, {"25937", 32}, {"25938", 22}, {"25945", 32}, {"25946", 22}, {"25979", 32}, {"25980", 22},
    {"25991", 32}, {"25992", 22}, {"25995", 32}, {"25997", 22}, {"25998", 32}, {"25999", 22}, {"26999", 7},
    {"28999", 4},
    {"31999", 14}, {"37999", 10}, {"39999", 23},
    {"42999", 6}, {"43999", Frei}, {"47999", 6}, {"49999", 14},
    {"50999", 6}, {"51999", 28}, {"52999", 0}, {"53999", 28}, {"55115", 36}, {"55131", 17}, {"55245", 36},
    {"55246", 17}, {"55251", 36}, {"55252", 17}, {"55999", 36}, {"59999", 28},
    {"60999", 9}, {"61999", 10}, {"62999", Frei}, {"63999", 38}, {"64346", 38}, {"64347", 17}, {"64520", 38},
    {"64521", 17}, {"64559", 38}, {"64560", 17}, {"64568", 38}, {"64569", 17}, {"64576", 38}, {"64577", 17},
    {"64578", 38}, {"64579", 17}, {"64583", 38}, {"64584", 17}, {"64588", 38}, {"64589", 17}, {"64652", 38},
    {"64653", 17}, {"64664", 38}, {"64665", 17}, {"64682", 38}, {"64683", 17}, {"64999", 38}, {"65238", 28},
    {"65239", 17}, {"65427", 28}, {"65428", 17}, {"65438", 28}, {"65439", 17}, {"65450", 28}, {"65451", 17},
    {"65461", 28}, {"65462", 17}, {"65467", 28}, {"65468", 17}, {"65478", 28}, {"65479", 17}, {"65794", 28},
    {"65795", 17}, {"65899", 28}, {"65999", 9}, {"66999", 31}, {"67999", 31}, {"68999", 17}, {"69999", 38},
    {"75999", 35}, {"76256", 17}, {"76257", 35}, {"76306", 17}, {"76307", 35}, {"76326", 17}, {"76327", 35},
    {"76336", 17}, {"76337", 35}, {"76355", 17}, {"76356", 35}, {"76358", 17}, {"76359", 35}, {"76645", 17},
    {"76646", 35}, {"76668", 17}, {"76669", 35}, {"76683", 17}, {"76684", 35}, {"76697", 17}, {"76698", 35},
    {"76702", 17}, {"76703", 35}, {"76708", 17}, {"76709", 35}, {"76834", 17}, {"76835", 31}, {"76845", 17},
    {"76846", 31}, {"76847", 17}, {"76848", 31}, {"76854", 17}, {"76855", 31}, {"76856", 17}, {"76857", 31},
    {"76886", 17}, {"76887", 31}, {"76888", 17}, {"76889", 31}, {"76890", 17}, {"76891", 31}, {"76899", 17},
    {"77708", 17}, {"77709", 35}, {"77715", 17}, {"77716", 35}, {"77727", 17}, {"77728", 35}, {"77735", 17},
    {"77736", 35}, {"77739", 17}, {"77740", 35}, {"77755", 17}, {"77756", 35}, {"77760", 17}, {"77761", 35},
    {"77772", 17}, {"77773", 35}, {"77775", 17}, {"77776", 35}, {"77780", 17}, {"77781", 35}, {"77782", 17},
    {"77783", 35}, {"77784", 35}, {"77786", 17}, {"77787", 35}, {"77789", 17}, {"77790", 35}, {"77792", 17},
    {"77794", 35}, {"77795", 17}, {"77796", 35}, {"77882", 17}, {"77883", 35}, {"77886", 17}, {"77887", 35},
    {"77888", 17}, {"77889", 35}, {"77977", 17}, {"77978", 35}, {"77999", 17}, {"78199", 35}, {"78499", 19},
    {"79097", 35}, {"79117", 17}, {"79188", 35}, {"79189", 17}, {"79193", 35}, {"79194", 17}, {"79205", 35},
    {"79206", 17}, {"79218", 35}, {"79219", 17}, {"79223", 35}, {"79224", 17}, {"79226", 35}, {"79227", 17},
    {"79231", 35}, {"79232", 17}, {"79234", 35}, {"79235", 17}, {"79237", 35}, {"79238", 17}, {"79240", 35},
    {"79241", 17}, {"79243", 35}, {"79244", 17}, {"79248", 35}, {"79249", 17}, {"79257", 35}, {"79258", 17},
    {"79267", 35}, {"79268", 17}, {"79275", 35}, {"79276", 17}, {"79278", 35}, {"79280", 17}, {"79281", 35},
    {"79283", 17}, {"79287", 35}, {"79288", 17}, {"79290", 35}, {"79291", 17}, {"79294", 35}, {"79295", 17},
    {"79298", 35}, {"79299", 17}, {"79311", 35}, {"79312", 17}, {"79330", 35}, {"79331", 17}, {"79335", 35},
    {"79336", 17}, {"79340", 35}, {"79341", 17}, {"79345", 35}, {"79346", 17}, {"79352", 35}, {"79353", 17},
    {"79355", 35}, {"79356", 17}, {"79358", 35}, {"79359", 17}, {"79360", 35}, {"79362", 17}, {"79363", 35},
    {"79365", 17}, {"79366", 35}, {"79367", 17}, {"79368", 35}, {"79369", 17}, {"79378", 35}, {"79379", 17},
    {"79394", 35}, {"79395", 17}, {"79399", 35}, {"79400", 17}, {"79409", 35}, {"79410", 17}, {"79414", 35},
    {"79415", 17}, {"79417", 35}, {"79418", 17}, {"79422", 35}, {"79424", 17}, {"79425", 35}, {"79427", 17},
    {"79428", 35}, {"79429", 17}, {"79575", 35}, {"79576", 17}, {"79587", 35}, {"79589", 17}, {"79594", 35},
    {"79595", 17}, {"79999", 35},
    {"81999", 25}, {"82999", 18}, {"83999", 16}, {"84999", 34}, {"85999", 25}, {"86799", 1}, {"87699", 18},
    {"87999", 1}, {"88214", 19}, {"88661", 35}, {"88662", 19}, {"88689", 35}, {"88690", 19}, {"88708", 35},
    {"88709", 19}, {"88717", 35}, {"88719", 19}, {"88999", 35}, {"89999", 1},
    {"92538", 27}, {"92539", 15}, {"92556", 27}, {"92557", 15}, {"92692", 27}, {"92693", 15}, {"92695", 27},
    {"92697", 15}, {"92708", 27}, {"92709", 15}, {"92713", 27}, {"92714", 15}, {"92725", 27}, {"92727", 15},
    {"92999", 27}, {"94999", 34}, {"95999", 15}, {"96999", 2}, {"97999", 38}, {"98999", 24}, {"99329", 8},
    {"99333", 24}, {"99337", 8}, {"99399", 24}, {"99799", 8}, {"99819", 24}, {"99833", 8}, {"99866", 24},
    {"99880", 8}, {"99899", 24}, {"99999", 8},
};
// Catches a row lost or added by accident while editing. It checks the count only, not the order
// of the bounds or the station numbers.
static_assert(std::size(PLZTabelle) == 364);

// The value of one key, checked as a factor; empty for a missing or unusable one.
std::string Faktorwert(const std::string& datei, const std::string& abschnitt, const std::string& schluessel)
{
    // Much larger than the longest permitted value, so that an overlong one arrives with a length
    // above 126 and can be rejected below; a buffer of just that size would hide the cut.
    char wert[1024] = {};
    // With the empty default, a missing file, section or key and an empty value all give the
    // length 0.
    const DWORD n = GetPrivateProfileString(abschnitt.c_str(), schluessel.c_str(), "", wert, sizeof wert, datei.c_str());
    if (n == 0 || n > Wertlaenge) return {};
    const std::string text(wert, n);
    // The text goes back as it stands in the file, so "1,05" keeps its comma; the parsed number
    // serves only as the test.
    return KlimafaktorLesen(text) ? text : std::string();
}

struct TMonat {
    int Jahr, Monat;
};

// The month a one-year period counts from.
TMonat Abrechnungsmonat(const TDatum& beginn)
{
    // A start on 15.12.2005 stays in 2005-12. A start on 16.12.2005 raises the month to 13, which
    // wraps to 1 and moves the year on, giving 2006-01.
    TMonat m{beginn.Jahr, beginn.Monat};
    // The month is raised only when the day is past the 15th, since the second condition isn't
    // evaluated otherwise.
    if (beginn.Tag > 15 && ++m.Monat > 12) {
        m.Monat = 1;
        ++m.Jahr;
    }
    return m;
}

// A path of the record (Windows-1252) as the file functions take it.
std::string Pfad(const std::string& datenverzeichnis, const std::string& datei)
{
    // The folder has to bring its own trailing separator, as none is added here.
    return Cp1252ToUtf8(datenverzeichnis + datei);
}

} // namespace klimafaktoren

using namespace klimafaktoren;

std::string WetterstationName(int index)
{
    // This check also covers callers that pass on the -1 of an unknown name: they get an empty
    // text.
    if (index < 0 || index >= Wetterstationen) return {};
    return CertdeskText(IDS_WETTERSTATION_ERSTE + static_cast<UINT>(index));
}

std::string WetterstationAusPLZ(const std::string& plz)
{
    // std::string compares bytes unsigned, a prefix before the longer text: for five digits the numeric order.
    const auto zeile = std::lower_bound(std::begin(PLZTabelle), std::end(PLZTabelle), plz,
                                        [](const TPLZZeile& z, const std::string& p) { return z.Bis < p; });
    // "07333" is above "07330" and not above "07336", so it takes that row and station 8. An empty
    // text lands on the first row, which has no station; a text sorting after "99999" finds no row
    // at all. Both give the same answer.
    if (zeile == std::end(PLZTabelle) || zeile->Station == Frei) return NichtVergeben;
    return WetterstationName(zeile->Station);
}

int WetterstationIndex(const std::string& name)
{
    for (int i = 0; i < Wetterstationen; ++i)
        if (WetterstationName(i) == name) return i;
    return -1;
}

std::string KlimaAbschnitt(const TDatum& beginn)
{
    const TMonat m = Abrechnungsmonat(beginn);
    // The month is padded to two digits because the result must match the section name in the
    // files: "2006-01", not "2006-1".
    return zahltext::Format("%d-%02d", m.Jahr, m.Monat);
}

std::string PLZJahresdatei(int jahr) { return "KlimafaktorenNachPLZ_" + std::to_string(jahr) + ".QVR"; }

std::string KlimafaktorWetterstation(const std::string& datenverzeichnis, const TDatum& beginn, std::int16_t station)
{
    const std::string name = WetterstationName(station);
    // An index outside the stations has no name and so no key; it ends here before any file is
    // read.
    if (name.empty()) return {};
    const std::string datei = Pfad(datenverzeichnis, WetterstationDatei), abschnitt = KlimaAbschnitt(beginn);
    std::string wert = Faktorwert(datei, abschnitt, name);
    // A station file written on this desktop spells the names with umlauts in UTF-8.
    const std::string utf8 = Cp1252ToUtf8(name);
    // The second spelling is tried only if the first gave no usable factor, and only for names
    // that differ between the encodings; a plain ASCII name would just repeat the same read.
    if (wert.empty() && utf8 != name) wert = Faktorwert(datei, abschnitt, utf8);
    return wert;
}

std::string KlimafaktorPLZ(const std::string& datenverzeichnis, const TDatum& beginn, const std::string& plz)
{
    if (plz.empty()) return {};
    // The section's year names the file: a start late in December is looked up in the next year's.
    const std::string datei = Pfad(datenverzeichnis, PLZJahresdatei(Abrechnungsmonat(beginn).Jahr));
    // File and section come from the same shifted month: a start on 16.12.2005 reads section
    // 2006-01 in the file of 2006. The postcode is the key exactly as given.
    return Faktorwert(datei, KlimaAbschnitt(beginn), plz);
}

std::string KlimaZeitraum(const std::string& datenverzeichnis, bool wetterstationen, const char* schluessel)
{
    // Room for 126 characters and the terminator. Unlike a factor, a longer text is cut here and
    // not dropped.
    char text[127] = {};
    const std::string datei = Pfad(datenverzeichnis, wetterstationen ? WetterstationDatei : PLZZeitraumDatei);
    GetPrivateProfileString("Zeitraum", schluessel, "", text, sizeof text, datei.c_str());
    return text;
}

std::optional<double> KlimafaktorLesen(const std::string& text)
{
    const std::optional<double> z = zahltext::Zahl(text, true);
    // Both bounds are themselves permitted: 0.5 and 2.0 pass, 2.01 gives none.
    if (!z || *z < KlimafaktorMin || *z > KlimafaktorMax) return std::nullopt;
    return z;
}
