// The reader of XML interface files: whatever it accepts is a tree within its limits that
// reads the same a second time and again after being written out; whatever it refuses it
// gives a reason for and keeps the document loaded before.

#include "LeserHilfen.h"

#include "exchange/TXmlDokument.h"
#include "win/Codepage1252.h"

#include <algorithm>
#include <string>

namespace fuzz {

namespace {

const char* Name = "xml";

// The sample holds one of each notation the reader has to resolve: a named entity, a character
// reference (&#228; is an a with diaeresis), CDATA with a bare '<', an empty element, repeated
// siblings and two-byte UTF-8 characters.
const char* Beispieldokument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- one residential certificate -->\n"
    "<certificate>\n"
    "  <general_data><software_name>KALORIUM &amp; Co</software_name><ce_date>2008-07-15</ce_date>"
    "<reason_construction>true</reason_construction></general_data>\n"
    "  <building><bu_post_code>12345</bu_post_code><bu_city>M\xc3\xbchlheim</bu_city>"
    "<bu_street_no><![CDATA[Weg <3>]]></bu_street_no><area>123.45</area></building>\n"
    "  <issuer><company>Planungsb\xc3\xbcro</company><logo_file/></issuer>\n"
    "  <energy_demand><q_h>45.3</q_h>"
    "<final_energy><energy_source>NaturalGas</energy_source><demand_heating>10.5</demand_heating>"
    "<demand_dhw>2</demand_dhw><demand_aux>0.7</demand_aux></final_energy>"
    "<final_energy><energy_source>Wood</energy_source></final_energy></energy_demand>\n"
    "  <energy_consumption><heating_dhw><contains_dhw>true</contains_dhw>"
    "<data><period_start>2005-01-01</period_start><amount_total>1000</amount_total></data></heating_dhw>"
    "</energy_consumption>\n"
    "  <modernisation><recommendations_possible>true</recommendations_possible>"
    "<recommendation><building_part>Dach</building_part><description>d&#228;mmen</description></recommendation>"
    "<variant1><recommended_measures><measure_number>2</measure_number><measure_number>5</measure_number>"
    "</recommended_measures><q_P>120.5</q_P></variant1></modernisation>\n"
    "</certificate>\n";

std::vector<TMuster> XmlMuster()
{
    TMuster m;
    m.Daten = Beispieldokument;
    // The document is complete without its final line break, so this length is a boundary; one
    // byte less also loses the '>' of the last end tag.
    m.Grenzen.push_back(m.Daten.size() - 1); // without the last line break
    return {m};
}

// Counts levels, not edges: an element without children gives 1, and <a><b/></a> gives 2.
size_t Tiefe(const exchange::TXmlElement& e)
{
    size_t t = 0;
    for (const auto& k : e.Kinder) t = std::max(t, Tiefe(k));
    return t + 1;
}

bool Gleich(const exchange::TXmlElement& a, const exchange::TXmlElement& b)
{
    // The numbers of children are compared first, which keeps the index below in range for both
    // trees. The order of the children counts.
    if (a.Name != b.Name || a.Text != b.Text || a.Kinder.size() != b.Kinder.size()) return false;
    for (size_t i = 0; i < a.Kinder.size(); ++i)
        if (!Gleich(a.Kinder[i], b.Kinder[i])) return false;
    return true;
}

// Tells whether the tree can go through Schreiben and be read again. A name read as "?" would be
// written as "<?>", which opens a processing instruction and no element. A '?' in the text does no
// harm.
bool Schreibbar(const exchange::TXmlElement& e)
{
    // A name with a character that Windows-1252 lacks reads as '?', which names no element.
    if (e.Name.find('?') != std::string::npos) return false;
    for (const auto& k : e.Kinder)
        if (!Schreibbar(k)) return false;
    return true;
}

// The tree as XML again: its own text first, then the children.
void Schreiben(const exchange::TXmlElement& e, std::string& s)
{
    // Names and texts are held in Windows-1252. Schreiben puts out no XML declaration, and without
    // one a document counts as UTF-8, hence the conversion.
    s += "<" + Cp1252ToUtf8(e.Name) + ">";
    // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character are all 0x80 or
    // above, so none of them equals a character escaped here.
    for (char c : Cp1252ToUtf8(e.Text)) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        // An XML reader turns a raw carriage return into a line feed; only the character reference
        // brings it back, so the trees would differ without this case.
        case '\r': s += "&#13;"; break;
        default: s.push_back(c);
        }
    }
    for (const auto& k : e.Kinder) Schreiben(k, s);
    s += "</" + Cp1252ToUtf8(e.Name) + ">";
}

Befund XmlLesen(std::string_view d)
{
    exchange::TXmlDokument dok;
    // Loads a document with a known root first, so that a refusal of d can be seen to have left it
    // in place.
    if (!dok.Lesen("<vorher/>")) Verletzt(Name, "a plain document is refused");
    if (!dok.Lesen(d)) {
        if (dok.Fehler().empty()) Verletzt(Name, "a refusal without a reason");
        if (!dok.Wurzel() || dok.Wurzel()->Name != "vorher") Verletzt(Name, "a refused document replaced the one before");
        return Befund::Fehler;
    }
    const exchange::TXmlElement* w = dok.Wurzel();
    if (!w || !dok.Fehler().empty()) Verletzt(Name, "an accepted document without a root or with a reason");
    if (Tiefe(*w) > exchange::TXmlDokument::MaxTiefe) Verletzt(Name, "a tree deeper than the limit");
    exchange::TXmlDokument zweites;
    // The second object has held no document before, unlike dok, so a result that depends on
    // earlier content shows as a difference too.
    if (!zweites.Lesen(d) || !Gleich(*zweites.Wurzel(), *w)) Verletzt(Name, "a second read differs");
    if (Schreibbar(*w)) {
        std::string s;
        Schreiben(*w, s);
        exchange::TXmlDokument wieder;
        if (!wieder.Lesen(s)) Verletzt(Name, "the tree written out is refused: " + wieder.Fehler());
        if (!Gleich(*wieder.Wurzel(), *w)) Verletzt(Name, "the tree written out reads differently");
    }
    return Befund::Ganz;
}

} // namespace

void XmlLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({Name, XmlMuster, XmlLesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
