/*
 * Checks TXmlDokument through its two ways in, Laden for a file and Lesen for bytes in memory.
 * Good input is compared by walking the tree from Wurzel() with the helpers Namen and TextVon.
 * Refused input must leave a reason in Fehler() and the earlier tree in place. Small documents
 * stand inline in the tests, the large one is a fixture file, and the oversized one is written to
 * a temporary folder.
 */
#include "exchange/TXmlDokument.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using exchange::TXmlDokument;
using exchange::TXmlElement;

const std::string Fixture = std::string(TEST_SOURCE_DIR) + "/daten/ausweis.xml";

std::vector<std::string> Namen(const TXmlElement& e)
{
    std::vector<std::string> v;
    for (const TXmlElement& k : e.Kinder) v.push_back(k.Name);
    return v;
}

// Walks down from e, taking the first child of each name in turn. Once a step finds nothing, e
// stays null for the rest of the path, so a wrong path yields the marker text instead of a crash
// and stays distinct from an element without text.
std::string TextVon(const TXmlElement* e, std::initializer_list<const char*> pfad)
{
    for (const char* n : pfad) e = e ? e->ErstesKind(n) : nullptr;
    return e ? e->Text : "<missing>";
}

TEST(XmlDokument, ReadsTheSectionsAndRepeatedElementsInDocumentOrder)
{
    TXmlDokument d;
    ASSERT_TRUE(d.Laden(Fixture)) << d.Fehler();
    EXPECT_TRUE(d.Fehler().empty());
    const TXmlElement* w = d.Wurzel();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Name, "certificate");
    EXPECT_EQ(Namen(*w), (std::vector<std::string>{"general_data", "building", "issuer", "energy_demand",
                                                   "energy_consumption", "modernisation"}));

    // Texts as they stand, in Windows-1252, with entities and CDATA resolved.
    EXPECT_EQ(TextVon(w, {"general_data", "software_name"}), "KALORIUM Test & Co");
    EXPECT_EQ(TextVon(w, {"general_data", "ce_date"}), "2008-07-15");
    // The expected bytes are Windows-1252: one byte 0xFC for the u umlaut, where UTF-8 would have
    // two.
    EXPECT_EQ(TextVon(w, {"building", "bu_city"}), "M\xfchlheim");
    EXPECT_EQ(TextVon(w, {"building", "bu_street_no"}), "Weg <3>");
    // The blanks around the number must survive; the reader does not trim.
    EXPECT_EQ(TextVon(w, {"building", "area"}), " 123.45 ");
    EXPECT_EQ(TextVon(w, {"issuer", "logo_file"}), "");
    EXPECT_EQ(TextVon(w, {"energy_consumption", "heating_dhw", "data", "amount_total"}), "1000");

    // Names compare exactly; a missing element is no element.
    EXPECT_EQ(TextVon(w, {"building", "BU_CITY"}), "<missing>");
    // The first step already fails here, so the second runs on a null element.
    EXPECT_EQ(TextVon(w, {"nirgends", "q_h"}), "<missing>");

    const TXmlElement* bedarf = w->ErstesKind("energy_demand");
    ASSERT_NE(bedarf, nullptr);
    std::vector<std::string> traeger;
    for (const TXmlElement* f : bedarf->AlleKinder("final_energy")) traeger.push_back(TextVon(f, {"energy_source"}));
    EXPECT_EQ(traeger, (std::vector<std::string>{"NaturalGas", "Wood", "Electrical"}));
    // ErstesKind must give the first of the three repeated elements, the NaturalGas one.
    EXPECT_EQ(TextVon(bedarf->ErstesKind("final_energy"), {"demand_heating"}), "10.5");
    EXPECT_TRUE(bedarf->AlleKinder("fehlt").empty());

    // Joining the texts checks their content and their order in one comparison.
    std::string nummern;
    for (const TXmlElement* m : w->ErstesKind("modernisation")->ErstesKind("variant1")->ErstesKind("recommended_measures")->AlleKinder("measure_number"))
        nummern += m->Text;
    EXPECT_EQ(nummern, "257");
}

TEST(XmlDokument, TextsComeAsWindows1252WhateverTheFileIsEncodedIn)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"<a>M\xc3\xbc \xe2\x82\xac</a>", "M\xfc \x80"}, // UTF-8
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>M\xfc \x80</a>", "M\xfc \x80"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>M\xfc</a>", "M\xfc"},
        {"<a>&#x4E2D;&#228;</a>", "?\xe4"}, // a character Windows-1252 lacks
    };
    for (const auto& [datei, text] : faelle) {
        TXmlDokument d;
        // A failed read has to end the test here, because the next line dereferences the root.
        ASSERT_TRUE(d.Lesen(datei)) << datei << ": " << d.Fehler();
        EXPECT_EQ(d.Wurzel()->Text, text) << datei;
    }
}

// Builds tiefe nested elements around one x: 2 gives <e><e>x</e></e>.
std::string Geschachtelt(size_t tiefe)
{
    std::string s;
    for (size_t i = 0; i < tiefe; ++i) s += "<e>";
    s += "x";
    for (size_t i = 0; i < tiefe; ++i) s += "</e>";
    return s;
}

// Each refused with a reason, and the document loaded before stays.
TEST(XmlDokument, RefusesDangerousAndDamagedDocumentsWithAReason)
{
    const std::string ganz = Inhalt(Fixture);
    // With an empty fixture both cut cases would pass without testing a cut.
    ASSERT_FALSE(ganz.empty());
    struct TFall {
        const char* was;
        std::string daten;
        const char* grund; // a piece of the reason
    };
    // The second cut keeps five characters of the last closing tag, "</cer", so the root element
    // is never closed.
    const TFall faelle[] = {
        {"internal entity", "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"boom\">]>\n<a>&e;</a>", "document type"},
        {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", "document type"},
        {"external DTD", "<!DOCTYPE a SYSTEM \"a.dtd\"><a/>", "document type"},
        {"undeclared entity", "<a>&e;</a>", ""},
        {"cut file", ganz.substr(0, ganz.size() / 2), ""},
        {"cut before the root's end", ganz.substr(0, ganz.rfind("</certificate>") + 5), ""},
        {"65 levels", Geschachtelt(65), "64"},
        {"two roots", "<a/><b/>", ""},
        {"no XML", "[Evaluierung]\nTyp_Applikation=WG-Druck\n", ""},
        {"empty", "", ""},
    };
    for (const TFall& f : faelle) {
        TXmlDokument d;
        // Gives the document a known root, so that the checks below can tell that the refused read
        // did not replace it.
        ASSERT_TRUE(d.Lesen("<alt/>"));
        EXPECT_FALSE(d.Lesen(f.daten)) << f.was;
        EXPECT_NE(d.Fehler(), "") << f.was;
        EXPECT_NE(d.Fehler().find(f.grund), std::string::npos) << f.was << ": " << d.Fehler();
        ASSERT_NE(d.Wurzel(), nullptr) << f.was;
        EXPECT_EQ(d.Wurzel()->Name, "alt") << f.was;
    }
    // The counterpart of the 65-level case: exactly 64 levels are still accepted, which pins the
    // limit from both sides.
    TXmlDokument d;
    EXPECT_TRUE(d.Lesen(Geschachtelt(64))) << d.Fehler();
}

TEST(XmlDokument, RefusesAFileOver16MiBAndAMissingFile)
{
    TTempOrdner ordner;
    const std::string gross = ordner.Datei("gross.xml");
    {
        // The inner scope closes the stream, so the whole file is on disk before Laden opens it.
        std::ofstream f(gross, std::ios::binary);
        f << "<a>";
        const std::string block(1024 * 1024, 'x');
        // 17 blocks of 1 MiB and 7 bytes of tags make 17825799 bytes, over the 16777216 of 16 MiB.
        // The content is well-formed, so only its size can be the reason for the refusal.
        for (int i = 0; i < 17; ++i) f << block;
        f << "</a>";
    }
    TXmlDokument d;
    EXPECT_FALSE(d.Laden(gross));
    EXPECT_NE(d.Fehler().find("16 MiB"), std::string::npos) << d.Fehler();
    // Nothing was loaded before, so after the refusal there is still no root.
    EXPECT_EQ(d.Wurzel(), nullptr);
    EXPECT_FALSE(d.Laden(ordner.Datei("fehlt.xml")));
    EXPECT_NE(d.Fehler(), "");
}

} // namespace
