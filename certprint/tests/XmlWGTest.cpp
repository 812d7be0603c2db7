// The XML interface file: the services object's readings, and the residential form's import
// of small documents, one behaviour each.

#include "CertprintTestHilfen.h"

#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "controls/TEingabeGrid.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Kennwortablage.h"
#include "wohnen/TForm1WG.h"

#include "exchange/TXmlDokument.h"
#include "win/Profile.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/TModalHandler.h"
#include "support/TestDateien.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

using namespace certprint;

namespace {

// The count skips names that begin with a dot, which drops "." and ".." along with hidden files;
// subfolders count like files. A folder that cannot be opened also counts 0, so SetUp creates the
// archive folder before a test relies on this number.
int Eintraege(const std::string& ordner)
{
    int n = 0;
    if (DIR* o = ::opendir(ordner.c_str())) {
        while (dirent* e = ::readdir(o)) n += e->d_name[0] != '.';
        ::closedir(o);
    }
    // Files are counted by name only, so an archive that was started but left empty would still
    // show up here.
    return n;
}

// A residential certificate with the values the checks below look at.
const char* const Dokument = R"(<?xml version="1.0" encoding="UTF-8"?>
<certificate>
  <general_data>
    <software_name>KALORIUM</software_name>
    <ce_date>2008-07-15</ce_date>
    <valid_until>2018-7-5</valid_until>
    <reason_construction>1</reason_construction>
    <reason_rental_sale>true</reason_rental_sale>
    <demand_based_certificate>true</demand_based_certificate>
    <data_by_issuer>true</data_by_issuer>
    <data_by_owner>false</data_by_owner>
  </general_data>
  <building>
    <bu_post_code>12345</bu_post_code>
    <bu_city>M&#252;nster</bu_city>
    <bu_street_no>Weg 1</bu_street_no>
    <year1_building>1965</year1_building>
    <area>123.45</area>
    <buildling_image_file></buildling_image_file>
  </building>
  <issuer>
    <company>B&#252;ro</company>
    <logo_file></logo_file>
    <signature_file>/nirgends/unterschrift.png</signature_file>
  </issuer>
  <energy_demand>
    <q_h>45.3</q_h>
    <q_P>120.5</q_P>
    <q_E>100</q_E>
    <CO2>30.25</CO2>
    <renewable_energy><applicable_heating>true</applicable_heating></renewable_energy>
    <airing_concept><window>true</window></airing_concept>
    <final_energy><energy_source>NaturalGas</energy_source><demand_heating>10.5</demand_heating>
      <demand_dhw>2</demand_dhw><demand_aux>0.7</demand_aux></final_energy>
    <final_energy><energy_source>naturalgas</energy_source><demand_heating>1000</demand_heating>
      <demand_dhw>0</demand_dhw><demand_aux>0.05</demand_aux></final_energy>
  </energy_demand>
  <energy_consumption>
    <heating_dhw>
      <data><energy_source>Wood</energy_source><period_start>2005-01-01</period_start>
        <specific_value_heating>n/a</specific_value_heating><specific_value_dhw>12.5</specific_value_dhw></data>
    </heating_dhw>
  </energy_consumption>
  <modernisation>
    <recommendations_possible>true</recommendations_possible>
    <recommendation><building_part>Dach</building_part><description>d&#228;mmen</description></recommendation>
    <variant1>
      <recommended_measures><measure_number>2</measure_number><measure_number>5</measure_number>
        <measure_number>7</measure_number></recommended_measures>
      <q_P>80.5</q_P><q_P_savings>33.2</q_P_savings>
    </variant1>
  </modernisation>
</certificate>
)";

// Each test gets its own form and its own temporary folder, which doubles as the configuration and
// data home. A test puts XML into that folder with Xml(), runs it through the form or the services
// object, and then looks at the edits, the grids, the archive folder and the message boxes.
class XmlWG : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application and its start state come first, then the environment, then the password
        // store, and the form last. A form built earlier could pick up the real home folder or the
        // real store.
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        ::setenv("XDG_CONFIG_HOME", Basis.pfad.c_str(), 1);
        ::setenv("XDG_DATA_HOME", Basis.pfad.c_str(), 1);
        // The factory is a static member, so it is in place before the form exists and would
        // outlast the test if TearDown did not clear it. Each call starts from fresh values, so no
        // password passes from one test to another.
        TForm1WG::Kennwortablage = [] { return SitzungsablageOeffnen(std::make_shared<TKennwortwerte>()); };
        F = std::make_unique<TForm1WG>();
        ::mkdir(F->Archivordner.c_str(), 0700);
    }
    void TearDown() override
    {
        // The form goes while the factory and the environment still stand, in case its destructor
        // uses them. Only then is the static factory emptied for the next test.
        F.reset();
        TForm1WG::Kennwortablage = nullptr;
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }
    // Writes into the temporary folder and returns the full path. Repeated calls under the default
    // name reuse one path, so a test that needs two files side by side passes a name of its own.
    // The default ending is in capitals and other calls pass a lower-case one: the import has to
    // take both.
    std::string Xml(const std::string& text, const char* name = "haus.XML")
    {
        const std::string p = Basis.Datei(name);
        Schreiben(p, text);
        return p;
    }
    std::string Text(const char* name) { return F->Edit(name)->GetCaption(); }
    bool An(TCheckBox* b) { return b->GetCheck() == BF_CHECKED; }
    TTempOrdner Basis{"certprint_xml_wg"};
    std::unique_ptr<TForm1WG> F;
};

// Checks the single readings without the form: typed text, yes/no values and energy codes. All
// look-ups start from nullptr, so they work on the document the services object holds after
// ReadXmlFile.
TEST_F(XmlWG, TheReadingsOfTheReader)
{
    TModalHandler boxen;
    TVexaCommons& v = VexaCommons();
    ASSERT_TRUE(v.ReadXmlFile(Xml("<r><d1>2008-07-15</d1><d2>2008-7-5</d2><n>45.3</n><t>1.5.2</t><ja>true</ja>"
                                  "<ja2>TRUE</ja2><e1>NaturalGas</e1><e2>naturalgas</e2></r>")));
    // Type 3 turns a full ISO date into day.month.year and leaves a short one such as 2008-7-5 as
    // it is; type 2 puts a decimal comma for the point; types 0 and 1 hand the text through. An
    // absent element reads as empty text.
    struct
    {
        const char* element;
        int typ;
        const char* text;
    } const faelle[] = {{"d1", 3, "15.07.2008"}, {"d2", 3, "2008-7-5"}, {"n", 2, "45,3"}, {"t", 0, "1.5.2"},
                        {"t", 1, "1.5.2"},       {"fehlt", 3, ""},         {"d1", 0, "2008-07-15"}};
    for (const auto& f : faelle) {
        // The text starts as "x" so that the absent element passes only if the call really empties
        // it.
        std::string t = "x";
        v.GetNodeValueStrTyped(nullptr, f.element, t, f.typ);
        EXPECT_EQ(t, f.text) << f.element << " " << f.typ;
    }
    // Only the lower-case "true" counts as yes; "TRUE" and an absent element are both no.
    EXPECT_TRUE(v.GetNodeValueBool(nullptr, "ja"));
    EXPECT_FALSE(v.GetNodeValueBool(nullptr, "ja2"));
    EXPECT_FALSE(v.GetNodeValueBool(nullptr, "fehlt"));
    // Codes are compared with their case, so "naturalgas" falls to "Unbekannt" just like an empty
    // code. The expected texts are Windows-1252, hence the single byte \xFC for the umlaut.
    for (auto [code, text] : {std::pair{"NaturalGas", "Erdgas H"}, std::pair{"naturalgas", "Unbekannt"},
                              std::pair{"", "Unbekannt"}, std::pair{"LiquidGas", "Fl\xFCssiggase"},
                              std::pair{"CoGen_Renewable", "KWK erneuerbar"}}) {
        std::string t;
        v.GetXMLEnergyType(code, t);
        EXPECT_EQ(t, text) << code;
    }
    // Absent elements and unknown codes are ordinary answers and raise no box; only the missing
    // document below does.
    EXPECT_TRUE(boxen.Shown().empty());
    // Without a document a look-up says so.
    v.XmlDokument.reset();
    EXPECT_EQ(v.GetNode(nullptr, "x"), nullptr);
    EXPECT_TRUE(v.GetAllNodes(nullptr, "x").empty());
    // One box for each of the two look-ups. The assertion ends the test before the index below
    // could reach into an empty list.
    ASSERT_EQ(boxen.Shown().size(), 2u);
    EXPECT_EQ(boxen.Shown()[0].Text, "GetNode: xmldoc ist null");
}

// Imports the sample document and follows its values into the form. Controls and cells are first
// set to the opposite of what the file asks for, so that a value the import merely skipped would
// be noticed.
TEST_F(XmlWG, TheImportFollowsTheElementMap)
{
    TModalHandler boxen;
    F->cbAussteller->Check();
    F->QSPassCheckBox->Check();
    F->QSPassCheckBoxClick();
    F->rbEVWWenthalten->Check();
    F->rbEVWWnichtEnthalten->Uncheck();
    // Old text in the columns of both variants: variant 2 is absent from the file, and its column
    // must come back empty instead of keeping a previous certificate's figures.
    for (int r = 1; r <= 4; ++r) F->GridModVergleich->SetCell(4, r, "alt"), F->GridModVergleich->SetCell(5, r, "alt");
    F->GridEnergieBedarf->SetCell(2, 3, "alt");
    F->AktuelleArchivdatei = "vorher.lumo";
    ASSERT_TRUE(F->ArchivLesenSchreiben(Xml(Dokument), rwmRead));
    // The import takes the seal off; the mode switch puts the current archive in its folder.
    EXPECT_EQ(F->AktuelleArchivdatei, F->Archivordner + VexaCommons().MakeLumoFilename(F->Zertifikatsnummer));
    EXPECT_EQ(F->SoftwareText, "KALORIUM");
    EXPECT_EQ(F->InterfaceRelease, "3.0.0");
    EXPECT_FALSE(An(F->QSPassCheckBox));
    EXPECT_EQ(Text("Erstellungsdatum"), "15.07.2008");
    // The short date does not match the full ISO form and arrives unchanged, unlike the creation
    // date above it.
    EXPECT_EQ(Text("GueltigBis"), "2018-7-5");
    // The file says 1 here, and that is not "true", so the box stays off.
    EXPECT_FALSE(An(F->cbNeubau));
    EXPECT_TRUE(An(F->cbVermietung));
    EXPECT_TRUE(An(F->cbAussteller));
    EXPECT_FALSE(An(F->cbEigentuemer));
    // The file is UTF-8 with a character reference, the form holds Windows-1252: &#252; becomes
    // the one byte \xFC.
    EXPECT_EQ(Text("Objekt_Ort"), "M\xFCnster");
    EXPECT_EQ(Text("AN"), "123,45");
    EXPECT_EQ(Text("tbQh_Ist"), "45,3");
    EXPECT_TRUE(An(F->cbEEHeizung));
    EXPECT_TRUE(An(F->cbFensterlueftung));
    // The path is taken as written, although no picture needs to be there for the import to
    // succeed.
    EXPECT_EQ(F->AusstellerUnterschriftPfad, "/nirgends/unterschrift.png");
    EXPECT_FALSE(An(F->Aussteller_AusgabeART));
    EXPECT_TRUE(An(F->cbUnterschrift));
    // Two final_energy rows with their totals; the third row empty.
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(0, 1), "Erdgas H");
    // The total is 10.5 + 2 + 0.7 = 13.2, written with a decimal comma.
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(4, 1), "13,2");
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(0, 2), "Unbekannt");
    // 1000 + 0 + 0.05 = 1000.05 is rounded to one decimal and carries no thousands separator, so
    // that it can be read back as a number.
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(4, 2), "1000,1");
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(F->GridEnergieBedarf->GetCell(c, 3), "") << c;
    // Consumption: no contains_dhw, a figure that is no number counts as 0.
    EXPECT_TRUE(An(F->rbEVWWnichtEnthalten));
    // The radio buttons were set the other way round before the import, so this shows that the
    // missing element switches them and does not just leave them alone.
    EXPECT_FALSE(An(F->rbEVWWenthalten));
    EXPECT_EQ(F->VerbrauchZelle(0, 1), "Holz");
    EXPECT_EQ(F->VerbrauchZelle(1, 1), "01.01.2005");
    // The heating figure is "n/a" and counts as 0, which leaves 0 + 12.5. The demand rows are
    // stricter: there such a text fails the import.
    EXPECT_EQ(F->VerbrauchZelle(8, 1), "12,5");
    EXPECT_EQ(F->VerbrauchZelle(8, 2), "");
    EXPECT_TRUE(An(F->rbModMoeglich));
    EXPECT_EQ(F->GridModTipps->GetCell(2, 1), "d\xE4mmen");
    EXPECT_EQ(F->GridModTipps->GetCell(1, 2), "");
    // The comparison: the actual state from the edits, variant 1, and no variant 2.
    EXPECT_EQ(F->GridModVergleich->GetCell(1, 2), "120,5");
    EXPECT_EQ(F->GridModVergleich->GetCell(1, 4), "30,25");
    // The measure numbers are joined in the order of the file, with a comma and a space between
    // them.
    EXPECT_EQ(F->GridModVergleich->GetCell(2, 1), "2, 5, 7");
    EXPECT_EQ(F->GridModVergleich->GetCell(2, 2), "80,5");
    EXPECT_EQ(F->GridModVergleich->GetCell(3, 2), "33,2");
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(F->GridModVergleich->GetCell(4, r), "") << r;
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(F->GridModVergleich->GetCell(5, r), "") << r;
    // The import fills no seal parameter edits.
    EXPECT_EQ(Text("tbQP_Ist"), "");
    EXPECT_TRUE(boxen.Shown().empty());
}

// The import's record holds what the form takes from the file: each of its keys reads back
// with its value from the archive the form saves after the import.
TEST_F(XmlWG, TheImportsRecordHoldsWhatTheFormTakes)
{
    TModalHandler boxen;
    const TArchivsatz satz = XmlSatzWGLesen(Xml(Dokument));
    ASSERT_EQ(satz.Fehler, "");
    ASSERT_TRUE(F->ArchivLesenSchreiben(Xml(Dokument), rwmRead)) << F->LetzterLesefehler;
    const std::string datei = Basis.Datei("import.lumo");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    const TArchivsatz archiv = ArchivsatzWGLesen(datei);
    // Guards the loop below, which would pass without checking anything if the record were empty.
    EXPECT_GT(satz.Eintraege().size(), 500u);
    // The comparison goes one way: every key of the import's record must be in the saved archive
    // with the same value, while the archive may hold further keys.
    for (const auto& e : satz.Eintraege()) {
        const std::string* w = archiv.Wert(e.Sektion, e.Schluessel);
        ASSERT_NE(w, nullptr) << e.Schluessel;
        EXPECT_EQ(*w, e.Wert) << e.Schluessel;
    }
    ASSERT_NE(satz.Wert("Allgemeine_Angaben", "AN"), nullptr);
    EXPECT_EQ(*satz.Wert("Allgemeine_Angaben", "AN"), "123,45");
    // A file that does not parse gives its message and no value.
    const TArchivsatz kaputt = XmlSatzWGLesen(Xml("<certificate><building>"));
    EXPECT_NE(kaputt.Meldung.find("Fehler beim Lesen der XML-Datei."), std::string::npos);
    EXPECT_TRUE(kaputt.Eintraege().empty());
}

// The demand grid has three rows for energy sources. The four elements carry the figures 1 to 4,
// so the last row shows which of them arrived there.
TEST_F(XmlWG, OnlyThreeFinalEnergyRowsAreRead)
{
    std::string xml = "<c><energy_demand>";
    for (int i = 1; i <= 4; ++i)
        xml += "<final_energy><energy_source>Wood</energy_source><demand_heating>" + std::to_string(i) +
               "</demand_heating><demand_dhw>0</demand_dhw><demand_aux>0</demand_aux></final_energy>";
    xml += "</energy_demand></c>";
    ASSERT_TRUE(F->ArchivLesenSchreiben(Xml(xml), rwmRead));
    // The fourth element neither replaces the third row nor adds to its total. The figure keeps
    // its own form, "3", while the total is printed with one decimal, "3,0".
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(1, 3), "3");
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(4, 3), "3,0");
}

// Sets an empty figure against one that is not a number: the first is left out of the total, the
// second ends the import with a message that names the row and the element.
TEST_F(XmlWG, ARowThatDoesNotAddUpFailsTheImport)
{
    TModalHandler boxen;
    std::string xml = Dokument;
    // The value 0.05 occurs only in the second final_energy element, so the change hits that row.
    // The position holds for both copies of the text, since each is altered just once.
    const auto p = xml.find("<demand_aux>0.05</demand_aux>");
    ASSERT_NE(p, std::string::npos);
    // An empty figure is taken as empty: the row adds up the others.
    std::string leer = xml;
    leer.replace(p, std::string("<demand_aux>0.05</demand_aux>").size(), "<demand_aux></demand_aux>");
    ASSERT_TRUE(F->ArchivLesenSchreiben(Xml(leer), rwmRead)) << F->LetzterLesefehler;
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(3, 2), "");
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(4, 2), "1000,0");
    // A figure that is no number stops the import.
    xml.replace(p, std::string("<demand_aux>0.05</demand_aux>").size(), "<demand_aux>n. a.</demand_aux>");
    // The recommendations are filled after the energy rows. This marker survives only if the
    // import stops before it gets to them.
    F->GridModTipps->SetCell(1, 1, "vorher");
    const std::string datei = Xml(xml, "haus.xml");
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmRead));
    // Rows are counted from 1 in the message, as in the grid.
    EXPECT_NE(F->LetzterLesefehler.find("final_energy 2"), std::string::npos) << F->LetzterLesefehler;
    EXPECT_NE(F->LetzterLesefehler.find("demand_aux"), std::string::npos);
    // Stopped at that row: its cells set, its total and all after it as they were.
    EXPECT_EQ(F->GridEnergieBedarf->GetCell(1, 2), "1000");
    EXPECT_EQ(F->GridModTipps->GetCell(1, 1), "vorher");
    // An import of it writes no archive and shows the message.
    EXPECT_FALSE(F->DateiOeffnen(datei, false, false));
    EXPECT_EQ(Eintraege(F->Archivordner), 0);
    // The direct read above kept its message in LetzterLesefehler and raised no box, so the only
    // box comes from opening the file.
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_NE(boxen.Shown()[0].Text.find("final_energy 2"), std::string::npos);
}

// Covers text that is not XML and a document that declares an entity in a DOCTYPE. Both end in the
// same message, and neither may touch a field or leave an archive behind.
TEST_F(XmlWG, AFileTheReaderRefusesChangesNothing)
{
    TModalHandler boxen;
    for (const char* inhalt : {"kein XML", "<!DOCTYPE c [<!ENTITY e \"x\">]><c><building><bu_city>&e;</bu_city>"
                                           "</building></c>"}) {
        // Set anew in each round, so that the second document is judged on its own.
        F->Edit("Objekt_Ort")->SetCaption("vorher");
        const size_t vorher = boxen.Shown().size();
        EXPECT_FALSE(F->ArchivLesenSchreiben(Xml(inhalt), rwmRead)) << inhalt;
        EXPECT_EQ(Text("Objekt_Ort"), "vorher");
        ASSERT_EQ(boxen.Shown().size(), vorher + 1);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the message and leaves the parser's own words open.
        EXPECT_EQ(boxen.Shown().back().Text.rfind("Fehler beim Lesen der XML-Datei.\n\nFehlermeldung: ", 0), 0u);
        // The open reports it once and writes nothing.
        EXPECT_FALSE(F->DateiOeffnen(Basis.Datei("haus.XML"), false, false));
        // One box from the direct read and one from the open. Unlike a bad figure, a document that
        // cannot be parsed is reported by the direct read itself.
        EXPECT_EQ(boxen.Shown().size(), vorher + 2);
        EXPECT_EQ(Eintraege(F->Archivordner), 0);
    }
}

// Takes a file the whole way: import, data check, and an archive whose values are read back from
// disk and not from the form.
TEST_F(XmlWG, AnImportedFileBecomesAnArchive)
{
    TModalHandler boxen;
    std::string xml = Dokument;
    // What the data check needs of an import.
    xml.replace(xml.find("<year1_building>"), 0, "<year_installation>1990</year_installation><n_apartments>2</n_apartments>");
    // A text that is not found gives npos, and replace then throws. A change to the sample
    // document therefore fails the test loudly instead of leaving the XML unaltered.
    const auto ersetzen = [&xml](const std::string& alt, const std::string& neu) {
        xml.replace(xml.find(alt), alt.size(), neu);
    };
    ersetzen("<signature_file>/nirgends/unterschrift.png</signature_file>", "");
    // An area with decimals and a row whose total passes 1,000 pass the data check.
    ASSERT_TRUE(F->DateiOeffnen(Xml(xml), false, true)) << F->LeseStatus;
    ASSERT_EQ(Eintraege(F->Archivordner), 1);
    char wert[64];
    // The archive is read with the profile functions by section and key. Its numbers keep the
    // decimal comma of the form.
    GetPrivateProfileString("Bewertungsgroessen", "qh", "", wert, sizeof wert, F->AktuelleArchivdatei.c_str());
    EXPECT_STREQ(wert, "45,3");
    GetPrivateProfileString("Allgemeine_Angaben", "AN", "", wert, sizeof wert, F->AktuelleArchivdatei.c_str());
    EXPECT_STREQ(wert, "123,45");
    // An empty mandatory value is named by the data check, the file read all the same.
    ersetzen("<year_installation>1990</year_installation>", "<year_installation></year_installation>");
    // Uses a second file name and the same form, which still holds the first import. LeseStatus
    // must name the field that is now empty.
    EXPECT_FALSE(F->DateiOeffnen(Xml(xml, "zwei.xml"), false, true));
    EXPECT_NE(F->LeseStatus.find("Baujahr"), std::string::npos) << F->LeseStatus;
}

} // namespace
