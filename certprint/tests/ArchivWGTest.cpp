// The residential archive file: passes of the whole form over small files, the seal's
// tables and code lists, and the open, import and save commands on a private folder.

#include "CertprintTestHilfen.h"

#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "controls/TEingabeGrid.h"
#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Kennwortablage.h"
#include "wohnen/TForm1WG.h"
#include "wohnen/TOpenLumoFile.h"
#include "wohnen/WohnenIds.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/Gadgets.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"
#include "owl/TModalHandler.h"
#include "support/Gebietsschema.h"
#include "support/TestDateien.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <dirent.h>
#include <sys/stat.h>

#include <clocale>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

using namespace certprint;

namespace {

using certprint_test::Utf8;

std::string Wert(const std::string& datei, const char* sektion, const char* key, const char* def = "<fehlt>")
{
    char buf[4096];
    GetPrivateProfileString(sektion, key, def, buf, sizeof buf, datei.c_str());
    return buf;
}

std::set<std::string> Dateien(const std::string& ordner)
{
    std::set<std::string> d;
    if (DIR* o = ::opendir(ordner.c_str())) {
        while (dirent* e = ::readdir(o))
            if (e->d_name[0] != '.') d.insert(e->d_name);
        ::closedir(o);
    }
    return d;
}

class ArchivWG : public ::testing::Test
{
protected:
    void SetUp() override
    {
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        ::setenv("XDG_CONFIG_HOME", Basis.pfad.c_str(), 1);
        ::setenv("XDG_DATA_HOME", Basis.pfad.c_str(), 1);
        TForm1WG::Kennwortablage = [] { return SitzungsablageOeffnen(std::make_shared<TKennwortwerte>()); };
        F = std::make_unique<TForm1WG>();
        ::mkdir(F->Archivordner.c_str(), 0700);
    }
    void TearDown() override
    {
        F.reset();
        TForm1WG::Kennwortablage = nullptr;
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }
    TEdit* E(const char* name) { return F->Edit(name); }
    std::string Text(const char* name) { return F->Edit(name)->GetCaption(); }
    void Setzen(const char* name, const char* text) { F->Edit(name)->SetCaption(text); }
    bool An(TCheckBox* b) { return b->GetCheck() == BF_CHECKED; }
    // A small certdesk-style exchange file (keys cased as certdesk writes them).
    std::string Austausch(const std::string& extra = "", const std::string& release = "3.0.0",
                          const std::string& siegel = "0", const std::string& siegelZeilen = "")
    {
        const std::string p = Basis.Datei("import.lumo");
        Schreiben(p, "[Evaluierung]\r\nTyp_Applikation=WG-Druck\r\nVersion_Interface=" + release +
                         "\r\nSoftware=KALORIUM\r\n[vexa-Guetesiegel]\r\nIstGuetesiegelAusweis=" + siegel + "\r\n" +
                         siegelZeilen +
                         "[Allgemeine_Angaben]\r\nObjekt_Typ=EFH\r\nObjekt_PLZ=12345\r\nObjekt_Ort=Ort\r\n"
                         "Objekt_Strasse=Weg 1\r\nBaujahr_Gebaeude=1965, 1980\r\nBaujahr_Anlage=1990\r\n"
                         "Anzahl_Wohneinheiten=2\r\nAN=150\r\nErmittlung_durch_Energiebedarf=1\r\n"
                         "Datenerhebung_Aussteller=1\r\n[Bewertungsgroessen]\r\nQh=80,5\r\nQtw=12,5\r\n"
                         "AVeVerhaeltnis=0,6\r\neP=1,2\r\ntHP=185\r\n[Energiebedarf]\r\nqP=120\r\nqE=100\r\n"
                         "HT=0,4\r\nEndenergiebedarf_Heizung_1=10\r\n" +
                         extra);
        return p;
    }
    TTempOrdner Basis{"certprint_archiv_wg"};
    std::unique_ptr<TForm1WG> F;
};

TEST_F(ArchivWG, AWrittenFormComparesEqualUntilAStoredValueChanges)
{
    const std::string datei = Basis.Datei("a.lumo");
    Setzen("Objekt_Ort", "M\xFCnster");
    F->VerbrauchZelleSetzen(3, 45, "1234");
    F->GridEnergieBedarf->SetCell(4, 3, "13,2");
    F->GridModVergleich->SetCell(5, 4, "12");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    EXPECT_EQ(Wert(datei, "Energieverbrauch", "Energieverbrauch_Brennstoffmenge_45"), "1234");
    EXPECT_EQ(Wert(datei, "Modernisierungsempfehlungen", "Vergleich_CO2_Prozent_2"), "12");
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
    // Not stored: the seal parameter edits.
    Setzen("tbQP_1", "99");
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
    F->VerbrauchZelleSetzen(3, 45, "1235");
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmCompare));
    // A read brings row 45 back, beyond the rows the grid shows.
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
    EXPECT_EQ(F->VerbrauchZelle(3, 45), "1234");
    EXPECT_EQ(F->GridEnergieVerbrauch->GetRowCount(), 26);
    EXPECT_EQ(F->AktuelleArchivdatei, datei);
}

TEST_F(ArchivWG, ANewFileWithoutTheSealHoldsTheActualStateOnly)
{
    const std::string datei = Basis.Datei("neu.lumo");
    Setzen("AN", "150");
    Setzen("tbAN_1", "140");
    Setzen("tbSolarH_1", "5");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    EXPECT_EQ(Wert(datei, "Evaluierung", "Typ_Applikation"), "WG-Druck");
    EXPECT_EQ(Wert(datei, "Evaluierung", "Version_Druckapplikation"), "3.1.1");
    EXPECT_EQ(Wert(datei, "Evaluierung", "Version_Interface"), "3.0.0");
    EXPECT_EQ(Wert(datei, "vexa-Guetesiegel", "IstGuetesiegelAusweis"), "0");
    EXPECT_EQ(Wert(datei, "Allgemeine_Angaben", "AN"), "150");
    EXPECT_EQ(Wert(datei, "Allgemeine_Angaben", "AN_1"), "<fehlt>");
    EXPECT_EQ(Wert(datei, "vexa-Guetesiegel", "GueteSiegelID"), "<fehlt>");
    // The solar keys, all three members, at the end of the recommendations.
    EXPECT_EQ(Wert(datei, "Modernisierungsempfehlungen", "SolaranlageFuerHeizung_1"), "5");
    EXPECT_EQ(Wert(datei, "vexa-Guetesiegel", "SolaranlageFuerHeizung_1"), "<fehlt>");
    Setzen("tbAN_1", "130");
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
    // The sections in the order of a new file, and the keys in the table's order.
    char namen[512];
    const DWORD n = GetPrivateProfileSectionNames(namen, sizeof namen, datei.c_str());
    std::vector<std::string> sektionen;
    for (const char* p = namen; p < namen + n && *p; p += std::strlen(p) + 1) sektionen.emplace_back(p);
    EXPECT_EQ(sektionen, (std::vector<std::string>{"Evaluierung", "vexa-Guetesiegel", "Allgemeine_Angaben",
                                                   "Bewertungsgroessen", "Energiebedarf", "Energieverbrauch",
                                                   "Modernisierungsempfehlungen"}));
    const std::string text = Inhalt(datei);
    EXPECT_LT(text.find("Objekt_Typ="), text.find("Objekt_PLZ="));
    EXPECT_LT(text.find("Energieverbrauch_Energietraeger_45="), text.find("Energieverbrauch_Zeitraum_von_1="));
    EXPECT_LT(text.find("Vergleich_CO2_Prozent_2="), text.find("SolaranlageFuerHeizung_Ist="));
}

TEST_F(ArchivWG, TheSealBindsTheVariantsAndTheSealSection)
{
    const std::string datei = Basis.Datei("siegel.lumo");
    F->QSPassCheckBox->Check();
    F->GueteSiegelID = "vexa-123456-0ABCD";
    Setzen("tbAN_1", "140");
    Setzen("tbSolarWW_2", "7");
    F->GridQSAufnahmeAnlage->SetCell(3, 1, "Steinkohle");
    F->GridQSAufnahmeAnlage->SetCell(3, 2, "Holzofen eigener Art");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    EXPECT_EQ(Wert(datei, "Allgemeine_Angaben", "AN_1"), "140");
    EXPECT_EQ(Wert(datei, "vexa-Guetesiegel", "GueteSiegelID"), "vexa-123456-0ABCD");
    EXPECT_EQ(Wert(datei, "vexa-Guetesiegel", "SolaranlageFuerWW_2"), "7");
    EXPECT_EQ(Wert(datei, "Modernisierungsempfehlungen", "SolaranlageFuerWW_2"), "<fehlt>");
    EXPECT_EQ(Wert(datei, "vexa-Guetesiegel", "Energietraeger_Heizung_Ist"), "7");
    EXPECT_EQ(Wert(datei, "vexa-Guetesiegel", "Energietraeger_Warmwasser_Ist"), "Holzofen eigener Art");
    EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare));
    // A read with the seal off looks for the solar keys among the recommendations.
    F->ArchivLesenSchreiben("", rwmClear);
    std::string text = Inhalt(datei);
    const auto p = text.find("IstGuetesiegelAusweis=1");
    ASSERT_NE(p, std::string::npos);
    text.replace(p, 23, "IstGuetesiegelAusweis=0");
    Schreiben(datei, text);
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
    EXPECT_FALSE(An(F->QSPassCheckBox));
    EXPECT_EQ(Text("tbSolarWW_2"), "");
    EXPECT_EQ(Text("AN"), "");
}

// The file read into the record alone holds, key by key, what the form holds once it has
// loaded the same file: the form's own save of it reads back to the same record. A read
// that stops does so at the same key with the same message.
TEST_F(ArchivWG, TheRecordReadAloneHoldsWhatTheFormLoads)
{
    TModalHandler boxen;
    F->cbAussteller->Check();
    F->QSPassCheckBox->Check();
    F->QSPassCheckBoxClick();
    Setzen("Objekt_Ort", "M\xFCnster");
    Setzen("tbAN_1", "140");
    Setzen("tbSolarH_2", "5");
    F->cbEEHeizung->Check();
    F->GridQSAufnahmeAnlage->SetCell(3, 1, "Steinkohle");
    F->GridQSMod1Huelle->SetCell(1, 1, "nein");
    F->GridQSMod1Huelle->SetCell(2, 1, "40");
    F->VerbrauchZelleSetzen(3, 40, "1234,5"); // a row below the grid's
    F->GridModVergleich->SetCell(2, 2, "77");
    F->SoftwareText = "KALORIUM";
    const std::string datei = Basis.Datei("satz.lumo"), wieder = Basis.Datei("wieder.lumo");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    ASSERT_TRUE(F->ArchivLesenSchreiben("", rwmClear));

    const TArchivsatz satz = ArchivsatzWGLesen(datei);
    EXPECT_EQ(satz.Fehler, "");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead)) << F->LetzterLesefehler;
    ASSERT_TRUE(F->ArchivLesenSchreiben(wieder, rwmWrite));
    EXPECT_TRUE(ArchivsatzWGLesen(wieder) == satz);
    const auto wert = [&](const char* sektion, const char* key) {
        const std::string* w = satz.Wert(sektion, key);
        return w ? *w : std::string("<fehlt>");
    };
    EXPECT_EQ(wert("Allgemeine_Angaben", "Objekt_Ort"), Text("Objekt_Ort"));
    EXPECT_EQ(wert("Allgemeine_Angaben", "AN_1"), "140");
    EXPECT_EQ(wert("Energiebedarf", "ErneuerbareEnergien_Heizung"), "1");
    EXPECT_EQ(wert("vexa-Guetesiegel", "SanierungBeruecksichtigt_Dach_1"), "0");
    EXPECT_EQ(F->GridQSMod1Huelle->GetCell(1, 1), "nein");
    EXPECT_EQ(wert("Energieverbrauch", "Energieverbrauch_Brennstoffmenge_40"), F->VerbrauchZelle(3, 40));
    EXPECT_EQ(wert("Modernisierungsempfehlungen", "Vergleich_qP_1"), "77");
    // Without the seal the record holds no key of the seal's tables, as the form reads none.
    const TArchivsatz ohne = ArchivsatzWGLesen(Austausch());
    EXPECT_EQ(ohne.Wert("vexa-Guetesiegel", "SanierungBeruecksichtigt_Dach_1"), nullptr);
    EXPECT_EQ(ohne.Wert("Allgemeine_Angaben", "AN_1"), nullptr);
    EXPECT_NE(ohne.Wert("Allgemeine_Angaben", "AN"), nullptr);

    std::string text = Inhalt(datei);
    const size_t p = text.find("ErneuerbareEnergien_Heizung=1");
    ASSERT_NE(p, std::string::npos);
    text.replace(p, 29, "ErneuerbareEnergien_Heizung=ja");
    Schreiben(datei, text);
    const TArchivsatz halb = ArchivsatzWGLesen(datei);
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmRead));
    EXPECT_EQ(halb.Fehler, F->LetzterLesefehler);
    ASSERT_FALSE(halb.Eintraege().empty());
    EXPECT_EQ(halb.Eintraege().back().Schluessel, "ErneuerbareEnergien_Heizung");
    EXPECT_EQ(halb.Eintraege().back().Wert, "ja");
}

// A record as the form's plans read it is written from what the plan knows of its keys: the
// bytes are still those its writes key by key make, with the seal's keys and without, and
// for a read that stopped at a refusal.
TEST_F(ArchivWG, ARecordReadByThePlanWritesWhatItsWritesKeyByKeyMake)
{
    TModalHandler boxen;
    F->QSPassCheckBox->Check();
    F->QSPassCheckBoxClick();
    Setzen("Objekt_Ort", "M\xFCnster");
    Setzen("tbAN_1", " 140");
    F->GridQSMod1Huelle->SetCell(1, 1, "nein");
    F->VerbrauchZelleSetzen(3, 40, "1234,5");
    const std::string datei = Basis.Datei("plan.lumo");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    const std::string text = Inhalt(datei);
    std::string halb = text;
    const size_t p = halb.find("ErneuerbareEnergien_Heizung=0");
    ASSERT_NE(p, std::string::npos);
    halb.replace(p, 29, "ErneuerbareEnergien_Heizung=ja");
    const TArchivsatz saetze[] = {ArchivsatzWGAusText(text), ArchivsatzWGLesen(Austausch()), ArchivsatzWGAusText(halb)};
    EXPECT_EQ(saetze[0].Fehler, "");
    EXPECT_NE(saetze[2].Fehler, "");
    for (size_t i = 0; i < std::size(saetze); ++i) {
        const std::string ziel = Basis.Datei("schritte" + std::to_string(i) + ".lumo");
        ArchivsatzSchreiben(saetze[i], ziel);
        EXPECT_EQ(ArchivsatzText(saetze[i]), Inhalt(ziel)) << i;
    }
}

TEST_F(ArchivWG, ABadYesNoValueStopsTheReadWhereItStands)
{
    Setzen("Aussteller_Firma", "vorher");
    const std::string datei = Austausch("[Modernisierungsempfehlungen]\r\nVergleich_qP_1=88\r\n");
    std::string text = Inhalt(datei);
    text.insert(text.find("Objekt_Typ"), "Ausstellgrund_Vermietung=ja\r\nGueltigBis=01.01.2030\r\n");
    Schreiben(datei, text);
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmRead));
    EXPECT_EQ(F->LetzterLesefehler,
              "Falscher Wert f\xFCr <Ausstellgrund_Vermietung> : Wert muss zwischen 0 und 1 sein.");
    // Rows 3 to 16 hold the file's values, the rest what it held.
    EXPECT_EQ(F->InterfaceRelease, "3.0.0");
    EXPECT_EQ(Text("Objekt_Ort"), "Ort");
    EXPECT_EQ(Text("GueltigBis"), "01.01.2030");
    EXPECT_EQ(Text("Aussteller_Firma"), "vorher");
    EXPECT_EQ(Text("tbQh_Ist"), "");
    // The comparison grid still goes into the seal parameter edits.
    F->GridModVergleich->SetCell(2, 2, "77");
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmRead));
    EXPECT_EQ(Text("tbQP_1"), "77");
}

// An exchange file opened shows the pages its two boxes of the basis ask for, as their clicks
// would, and the consumption page every period the file holds.
TEST_F(ArchivWG, AnExchangeFileOpensWithThePagesItsBasisAsksFor)
{
    struct TFall { const char *Bedarf, *Verbrauch; bool BedarfSeite, VerbrauchSeite; };
    for (const TFall& fall : {TFall{"0", "1", false, true}, {"1", "1", true, true}, {"1", "0", true, false},
                              {"0", "1", false, true}}) {
        std::string zeilen = "[Allgemeine_Angaben]\r\nErmittlung_durch_Energiebedarf=" + std::string(fall.Bedarf) +
                             "\r\nErmittlung_durch_Energieverbrauch=" + fall.Verbrauch + "\r\n[Energieverbrauch]\r\n";
        for (int p = 1; p <= 3; ++p) {
            const std::string n = std::to_string(p), jahr = std::to_string(2004 + p);
            zeilen += "Energieverbrauch_Energietraeger_" + n + "=Erdgas\r\nEnergieverbrauch_Zeitraum_von_" + n + "=01.01." +
                      jahr + "\r\nEnergieverbrauch_Zeitraum_bis_" + n + "=31.12." + jahr +
                      "\r\nEnergieverbrauch_Brennstoffmenge_" + n + "=1500\r\n";
        }
        const std::string datei = Basis.Datei("verbrauch.lumo");
        Schreiben(datei, "[Evaluierung]\r\nTyp_Applikation=WG-Druck\r\nVersion_Interface=3.0.0\r\n" + zeilen);
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead)) << F->LetzterLesefehler;
        EXPECT_EQ(An(F->cbBedarf), fall.BedarfSeite) << fall.Bedarf << fall.Verbrauch;
        EXPECT_EQ(An(F->cbVerbrauch), fall.VerbrauchSeite) << fall.Bedarf << fall.Verbrauch;
        EXPECT_EQ(F->TabSheetEnergiebedarf->GetTabVisible(), fall.BedarfSeite) << fall.Bedarf << fall.Verbrauch;
        EXPECT_EQ(F->TabSheetEnergieverbrauch->GetTabVisible(), fall.VerbrauchSeite) << fall.Bedarf << fall.Verbrauch;
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(F->GridEnergieVerbrauch->GetCell(1, p), "01.01." + std::to_string(2004 + p)) << p;
            EXPECT_EQ(F->GridEnergieVerbrauch->GetCell(2, p), "31.12." + std::to_string(2004 + p)) << p;
        }
    }
}

// An older exchange file wrote an empty postcode and town as a lone blank: it reads as the
// empty line it stands for (the certificate would print it indented) and compares equal with
// the form read from it. Any other value keeps its blanks.
TEST_F(ArchivWG, AnEmptyPostcodeAndTownWrittenAsABlankReadsEmpty)
{
    const std::string datei = Basis.Datei("aussteller.lumo");
    const auto lesen = [&](const std::string& zeilen) {
        Schreiben(datei, "[Evaluierung]\r\nTyp_Applikation=WG-Druck\r\nVersion_Interface=3.0.0\r\n"
                         "[Allgemeine_Angaben]\r\n" + zeilen);
        return F->ArchivLesenSchreiben(datei, rwmRead);
    };
    ASSERT_TRUE(lesen("Aussteller_PLZ_Ort=\" \"\r\nAussteller_Firma=\" \"\r\n")) << F->LetzterLesefehler;
    EXPECT_EQ(Text("Aussteller_PLZ_Ort"), "");
    EXPECT_EQ(Text("Aussteller_Firma"), " ");
    // Saved, the line is empty.
    const std::string gesichert = Basis.Datei("gesichert.lumo");
    ASSERT_TRUE(F->ArchivLesenSchreiben(gesichert, rwmWrite));
    EXPECT_EQ(Wert(gesichert, "Allgemeine_Angaben", "Aussteller_PLZ_Ort"), "");
    EXPECT_TRUE(F->ArchivLesenSchreiben(gesichert, rwmCompare));
    ASSERT_TRUE(lesen("Aussteller_PLZ_Ort=\"  12345 Ort\"\r\n")) << F->LetzterLesefehler;
    EXPECT_EQ(Text("Aussteller_PLZ_Ort"), "  12345 Ort");
}

TEST_F(ArchivWG, ExchangeKeysMatchWithoutRegardToCase)
{
    const std::string zeilen = "Eg_Heizung_Ist=1,1\r\n";
    const std::string solar = "[Modernisierungsempfehlungen]\r\nSolarAnlageFuerHeizung_Ist=3\r\n";
    ASSERT_TRUE(F->ArchivLesenSchreiben(Austausch(solar, "3.0.0", "0", zeilen), rwmRead));
    EXPECT_EQ(Text("tbQh_Ist"), "80,5");
    EXPECT_EQ(F->QtwText, "12,5");
    EXPECT_EQ(F->SoftwareText, "KALORIUM");
    EXPECT_EQ(Text("tbSolarH_Ist"), "3");
    // The seal is off in this file: its tables are not read.
    EXPECT_EQ(F->GridQSAufnahmeAnlage->GetCell(7, 1), "");
    ASSERT_TRUE(F->ArchivLesenSchreiben(Austausch(solar, "3.0.0", "1", zeilen), rwmRead));
    EXPECT_EQ(F->GridQSAufnahmeAnlage->GetCell(7, 1), "1,1");
}

TEST_F(ArchivWG, OneOfTheTwoRadioButtonsEndsChecked)
{
    struct
    {
        const char* zeile; // Warmwasser_enthalten and Empfehlungen_moeglich; "" missing
        bool an;
    } const faelle[] = {{"0", false}, {"1", true}, {"", false}};
    for (const auto& f : faelle) {
        std::string extra = "[Energieverbrauch]\r\n";
        if (*f.zeile) extra += std::string("Warmwasser_enthalten=") + f.zeile + "\r\n";
        extra += "[Modernisierungsempfehlungen]\r\n";
        if (*f.zeile) extra += std::string("Empfehlungen_moeglich=") + f.zeile + "\r\n";
        // Start from the other state.
        F->rbEVWWenthalten->SetCheck(f.an ? BF_UNCHECKED : BF_CHECKED);
        F->rbEVWWnichtEnthalten->SetCheck(f.an ? BF_CHECKED : BF_UNCHECKED);
        F->rbModMoeglich->SetCheck(f.an ? BF_UNCHECKED : BF_CHECKED);
        F->rbModNichtMoeglich->SetCheck(f.an ? BF_CHECKED : BF_UNCHECKED);
        ASSERT_TRUE(F->ArchivLesenSchreiben(Austausch(extra), rwmRead)) << f.zeile;
        EXPECT_EQ(An(F->rbEVWWenthalten), f.an) << f.zeile;
        EXPECT_EQ(An(F->rbEVWWnichtEnthalten), !f.an) << f.zeile;
        EXPECT_EQ(An(F->rbModMoeglich), f.an) << f.zeile;
        EXPECT_EQ(An(F->rbModNichtMoeglich), !f.an) << f.zeile;
    }
}

TEST_F(ArchivWG, AClearKeepsRadioButtonsAndSealTables)
{
    TModalHandler boxen;
    F->cbAussteller->Check();
    F->QSPassCheckBox->Check();
    F->QSPassCheckBoxClick();
    Setzen("tbAN_1", "140");
    Setzen("tbSolarH_2", "5");
    Setzen("Objekt_Ort", "Ort");
    F->GridQSMod1Huelle->SetCell(2, 1, "40");
    F->rbEVWWnichtEnthalten->Check();
    F->rbEVWWenthalten->Uncheck();
    F->SoftwareText = "x", F->QtwText = "1", F->RadioLueftungText = "2", F->GebaeudefotoPfad = "/x.jpg";
    F->VerbrauchZelleSetzen(0, 40, "Strommix");
    ASSERT_TRUE(F->ArchivLesenSchreiben("", rwmClear));
    EXPECT_FALSE(An(F->QSPassCheckBox));
    EXPECT_TRUE(An(F->rbEVWWnichtEnthalten));
    EXPECT_FALSE(An(F->rbEVWWenthalten));
    EXPECT_EQ(Text("tbAN_1"), "140");
    EXPECT_EQ(F->GridQSMod1Huelle->GetCell(2, 1), "40");
    EXPECT_EQ(Text("tbSolarH_2"), "");
    EXPECT_EQ(Text("Objekt_Ort"), "");
    EXPECT_EQ(F->VerbrauchZelle(0, 40), "");
    EXPECT_TRUE(boxen.Shown().empty());
    for (const std::string* t : {&F->InterfaceRelease, &F->SoftwareText, &F->QtwText, &F->RadioLueftungText,
                                 &F->GebaeudefotoPfad, &F->AusstellerLogoPfad})
        EXPECT_EQ(*t, "");
}

TEST_F(ArchivWG, CodedSealCellsReadAndWriteThroughTheirLists)
{
    const std::string datei = Austausch("", "3.0.0", "1",
                                        "Energietraeger_Heizung_Ist=7\r\n"
                                        "Energietraeger_Warmwasser_Ist=99\r\nUWert_Dach_Ist=0,9\r\n"
                                        "SanierungBeruecksichtigt_Dach_1=0\r\nUWert_Dach_1=0,2\r\n"
                                        "SanierungBeruecksichtigt_Aussenwand_1=2\r\nUWert_Aussenwand_1=0,3\r\n"
                                        "Anlagensystem_Warmwasser_2=0\r\nLueftungsanlage_2=1\r\n");
    int bewertet = 0;
    F->SiegelzeileBewerten = [&](TEingabeGrid& g, int) {
        ++bewertet;
        if (&g == F->GridQSAufnahmeAnlage) throw std::runtime_error("keine Zahl");
    };
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
    EXPECT_TRUE(An(F->QSPassCheckBox));
    EXPECT_EQ(F->GridQSAufnahmeAnlage->GetCell(3, 1), "Steinkohle");
    EXPECT_EQ(F->GridQSAufnahmeAnlage->GetCell(3, 2), "99");
    EXPECT_EQ(F->GridQSMod2Anlage->GetCell(2, 2), "Mit Heizung kombiniert");
    EXPECT_EQ(F->GridQSMod2Anlage->GetCell(2, 4), "zentrale Anlage");
    // Not renovated: the survey's U-value, greyed; renovated: the file's value.
    EXPECT_EQ(F->GridQSMod1Huelle->GetCell(1, 1), "nein");
    EXPECT_EQ(F->GridQSMod1Huelle->GetCell(5, 1), "0,9");
    TColor farbe;
    ASSERT_TRUE(F->GridQSMod1Huelle->GetCellColor(5, 1, farbe));
    EXPECT_EQ(farbe, clBtnFace);
    EXPECT_EQ(F->GridQSMod1Huelle->GetCell(1, 2), "ja");
    EXPECT_EQ(F->GridQSMod1Huelle->GetCell(5, 2), "0,3");
    ASSERT_TRUE(F->GridQSMod1Huelle->GetCellColor(5, 2, farbe));
    EXPECT_EQ(farbe, clWindow);
    // Every refresh ran; the failing ones were passed over. Survey 4 + 2, variants 2 x (4 + 2), one more for "nein".
    EXPECT_GE(bewertet, 18);
    const std::string aus = Basis.Datei("aus.lumo");
    ASSERT_TRUE(F->ArchivLesenSchreiben(aus, rwmWrite));
    EXPECT_EQ(Wert(aus, "vexa-Guetesiegel", "Energietraeger_Heizung_Ist"), "7");
    EXPECT_EQ(Wert(aus, "vexa-Guetesiegel", "Energietraeger_Warmwasser_Ist"), "99");
    EXPECT_EQ(Wert(aus, "vexa-Guetesiegel", "SanierungBeruecksichtigt_Dach_1"), "0");
    EXPECT_EQ(Wert(aus, "vexa-Guetesiegel", "Anlagensystem_Warmwasser_2"), "0");
    EXPECT_EQ(Wert(aus, "vexa-Guetesiegel", "Baujahr_Heizung"), "");
    EXPECT_EQ(Wert(aus, "vexa-Guetesiegel", "Eg_Heizung_Ist"), "");
}

TEST_F(ArchivWG, AWriteKeepsKeysItDoesNotNameAndGivesTheBytesOfWritesKeyByKey)
{
    const std::string datei = Basis.Datei("alt.lumo");
    Schreiben(datei, "; ein Kommentar\r\n[Evaluierung]\r\nDateiname_Archiv=alt.lumo\r\n\r\n[Eigenes]\r\nx=1\r\n");
    Setzen("Objekt_Ort", "Ort");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    EXPECT_EQ(Wert(datei, "Evaluierung", "Dateiname_Archiv"), "alt.lumo");
    EXPECT_EQ(Wert(datei, "Eigenes", "x"), "1");
    const std::string geschrieben = Inhalt(datei);
    // The same writes one by one through the system's functions give the same bytes.
    const std::string einzeln = Basis.Datei("einzeln.lumo");
    Schreiben(einzeln, "; ein Kommentar\r\n[Evaluierung]\r\nDateiname_Archiv=alt.lumo\r\n\r\n[Eigenes]\r\nx=1\r\n");
    std::vector<char> namen(4096), zeilen(1 << 16);
    GetPrivateProfileSectionNames(namen.data(), static_cast<DWORD>(namen.size()), datei.c_str());
    for (const char* s = namen.data(); *s; s += std::strlen(s) + 1) {
        GetPrivateProfileSection(s, zeilen.data(), static_cast<DWORD>(zeilen.size()), datei.c_str());
        for (const char* z = zeilen.data(); *z; z += std::strlen(z) + 1) {
            const std::string zeile = z;
            const auto gleich = zeile.find('=');
            ASSERT_TRUE(WritePrivateProfileString(s, zeile.substr(0, gleich).c_str(), zeile.substr(gleich + 1).c_str(),
                                                  einzeln.c_str()));
        }
    }
    EXPECT_EQ(Inhalt(einzeln), geschrieben);
}

TEST_F(ArchivWG, AValueReadsBackAsItWasWritten)
{
    const std::string datei = Basis.Datei("zeile.lumo");
    F->GridModTipps->SetCell(2, 1, "D\xE4mmen\r\n[Evaluierung]\r\nVersion_Interface=1.0");
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite));
    // A line break stays in its line.
    EXPECT_EQ(Wert(datei, "Evaluierung", "Version_Interface"), "3.0.0");
    EXPECT_EQ(Wert(datei, "Modernisierungsempfehlungen", "Empfehlungen_Massnahmen_1"),
              "D\xE4mmen  [Evaluierung]  Version_Interface=1.0");
    EXPECT_FALSE(F->ArchivLesenSchreiben(datei, rwmCompare));
    ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead));
    // Blanks around a value and enclosing quotes come back.
    for (const char* t : {" Weg 1", "Weg 1 ", "\"Villa\"", "'x'", "\"\"", "a\"b", "\"a"}) {
        Setzen("Objekt_Strasse", t);
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmWrite)) << t;
        EXPECT_TRUE(F->ArchivLesenSchreiben(datei, rwmCompare)) << t;
        Setzen("Objekt_Strasse", "");
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei, rwmRead)) << t;
        EXPECT_EQ(Text("Objekt_Strasse"), t);
    }
}

// An archive written on a German desktop reads back in the C locale, and the other way round:
// each read and written again gives the bytes the other wrote.
TEST_F(ArchivWG, AnArchiveWrittenInOneLocaleReadsBackInTheOther)
{
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    TModalHandler boxen;
    ASSERT_TRUE(F->DateiOeffnen(Austausch(), false, true)) << F->LeseStatus;
    F->GridEnergieBedarf->SetCell(4, 3, "13,2");
    F->VerbrauchZelleSetzen(3, 2, "1234,5");
    const std::string datei[2] = {Basis.Datei("c.lumo"), Basis.Datei("de.lumo")};
    for (int deutsch = 0; deutsch < 2; ++deutsch) {
        std::optional<TDeutschesGebietsschema> de;
        if (deutsch) {
            de.emplace();
            ASSERT_TRUE(de->Gesetzt()) << TDeutschesGebietsschema::Hinweis;
        } else std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei[deutsch], rwmWrite));
    }
    const std::string geschrieben[2] = {Inhalt(datei[0]), Inhalt(datei[1])};
    EXPECT_TRUE(geschrieben[0] == geschrieben[1]) << "the locale changed the archive";
    EXPECT_EQ(Wert(datei[1], "Bewertungsgroessen", "Qh"), "80,5");
    for (int deutsch = 0; deutsch < 2; ++deutsch) {
        std::optional<TDeutschesGebietsschema> de;
        if (deutsch) de.emplace();
        else std::setlocale(LC_ALL, "C");
        F->GridEnergieBedarf->SetCell(4, 3, "");
        F->VerbrauchZelleSetzen(3, 2, "");
        ASSERT_TRUE(F->ArchivLesenSchreiben(datei[1 - deutsch], rwmRead));
        EXPECT_EQ(F->GridEnergieBedarf->GetCell(4, 3), "13,2");
        EXPECT_EQ(F->VerbrauchZelle(3, 2), "1234,5");
        EXPECT_TRUE(F->ArchivLesenSchreiben(datei[1 - deutsch], rwmCompare));
        const std::string wieder = Basis.Datei("wieder.lumo");
        ASSERT_TRUE(F->ArchivLesenSchreiben(wieder, rwmWrite));
        EXPECT_TRUE(Inhalt(wieder) == geschrieben[1 - deutsch]) << deutsch;
        std::remove(wieder.c_str());
    }
    std::setlocale(LC_ALL, vorher.c_str());
}

// --- open, import and save

TEST_F(ArchivWG, TheReleaseIsComparedByItsNumbers)
{
    struct
    {
        const char* release;
        bool gut;
    } const faelle[] = {{"2.0.3", true}, {"2.0.10", true}, {"3.0.0", true}, {"10.0.0", true},
                        {"1.9", false},  {"", false},      {"2.0.2", false}, {"2.0", false}};
    TModalHandler boxen;
    for (const auto& f : faelle) {
        const size_t vorher = boxen.Shown().size();
        EXPECT_EQ(F->DateiEinlesen(Austausch("", f.release), false), f.gut) << f.release;
        if (!f.gut) {
            EXPECT_EQ(F->LeseStatus, "Wert f\xFCr \"Interface-Release\" muss mindestens 2.0.3 sein") << f.release;
            ASSERT_EQ(boxen.Shown().size(), vorher + 1);
        }
    }
}

TEST_F(ArchivWG, AFailedImportWritesNoArchiveAndAsksForNone)
{
    TModalHandler boxen;
    const std::string gut = F->Archivordner + "123456-0ABCD.lumo";
    Schreiben(gut, "[Evaluierung]\r\nVersion_Interface=3.0.0\r\n");
    const std::string vorher = Inhalt(gut);
    const std::string datei = Austausch("[Allgemeine_Angaben]\r\n");
    std::string text = Inhalt(datei);
    text.insert(text.find("Objekt_Typ"), "cbNeubau=1\r\nAusstellgrund_Neubau=2\r\n");
    Schreiben(datei, text);
    EXPECT_FALSE(F->DateiOeffnen(datei, false, false));
    // The message, no chooser.
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_EQ(boxen.Shown()[0].Kind, TModalHandler::TShown::MessageBox);
    EXPECT_NE(boxen.Shown()[0].Text.find("Ausstellgrund_Neubau"), std::string::npos);
    EXPECT_EQ(Dateien(F->Archivordner), std::set<std::string>{"123456-0ABCD.lumo"});
    EXPECT_EQ(Inhalt(gut), vorher);
    // What was read stays, and closing asks before anything is written, into a new file.
    EXPECT_EQ(Text("Objekt_Ort"), "Ort");
    EXPECT_NE(F->AktuelleArchivdatei, gut);
    boxen.MessageBoxAnswer(IDCANCEL);
    EXPECT_FALSE(F->SpeichernAbfrage(true));
    EXPECT_EQ(Dateien(F->Archivordner).size(), 1u);
}

TEST_F(ArchivWG, ImportsInOneMinuteMakeTwoArchives)
{
    TModalHandler boxen;
    const std::string datei = Austausch();
    // Unattended: no chooser, a new archive each time.
    ASSERT_TRUE(F->DateiOeffnen(datei, false, true)) << F->LeseStatus;
    EXPECT_EQ(F->LeseStatus, "ok");
    const std::string erstes = F->AktuelleArchivdatei;
    // Interactive: the chooser, answered with a new archive.
    boxen.Dialog([](TWindow& d) {
        auto& c = static_cast<TOpenLumoFile&>(d);
        c.RadioButtonNeu->Check();
        c.RadioButtonClick();
        c.ButtonOkClick();
    });
    ASSERT_TRUE(F->DateiOeffnen(datei, false, false));
    EXPECT_EQ(boxen.Pending(), 0u);
    EXPECT_NE(F->AktuelleArchivdatei, erstes);
    std::set<std::string> lumo;
    for (const std::string& n : Dateien(F->Archivordner)) {
        ASSERT_EQ(n.rfind("999999-", 0), 0u) << n;
        lumo.insert(n);
    }
    EXPECT_EQ(lumo.size(), 2u);
    EXPECT_EQ(Wert(erstes, "Allgemeine_Angaben", "Objekt_Ort"), "Ort");
    EXPECT_EQ(Wert(F->AktuelleArchivdatei, "Allgemeine_Angaben", "Objekt_Ort"), "Ort");
    EXPECT_EQ(F->Zertifikatsnummer + ".lumo", F->AktuelleArchivdatei.substr(F->Archivordner.size()));
}

TEST_F(ArchivWG, TheSaveQuestionAsksOnlyForAChangedForm)
{
    TModalHandler boxen;
    F->AktuelleArchivdatei = F->Archivordner + "haus.lumo";
    // No file yet: written without a question.
    EXPECT_TRUE(F->SpeichernAbfrage(false));
    EXPECT_TRUE(FileExists(F->AktuelleArchivdatei));
    EXPECT_TRUE(boxen.Shown().empty());
    // Unchanged: nothing asked.
    F->MenueSymbolleiste(CM_MENUEARCHIVSPEICHERN);
    EXPECT_TRUE(boxen.Shown().empty());
    // Changed: "Neu" asks with Cancel, and Cancel keeps the form.
    Setzen("Objekt_Ort", "Ort");
    boxen.MessageBoxAnswer(IDCANCEL);
    F->MenueSymbolleiste(CM_MENUEDATEINEU);
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_EQ(boxen.Shown()[0].Text, "Datei  \"" + Utf8(F->AktuelleArchivdatei) + "\"  sichern?");
    EXPECT_EQ(boxen.Shown()[0].Type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    EXPECT_EQ(Text("Objekt_Ort"), "Ort");
    // Saving asks whether to overwrite; Yes writes.
    boxen.MessageBoxAnswer(IDYES);
    F->MenueSymbolleiste(CM_MENUEARCHIVSPEICHERN);
    ASSERT_EQ(boxen.Shown().size(), 2u);
    EXPECT_EQ(boxen.Shown()[1].Text, "Datei  \"" + Utf8(F->AktuelleArchivdatei) + "\"  \xC3\xBC" "berschreiben?");
    EXPECT_EQ(Wert(F->AktuelleArchivdatei, "Allgemeine_Angaben", "Objekt_Ort"), "Ort");
}

TEST_F(ArchivWG, AFormWithoutNumberAsksForANameAndReturnKeepsAnExistingFile)
{
    TModalHandler boxen;
    const std::string gespeichert = F->Archivordner + "123456-0ABCD.lumo";
    Schreiben(gespeichert, Inhalt(Austausch()));
    const std::string vorher = Inhalt(gespeichert);
    // A form started empty has no certificate number, so no archive name.
    ASSERT_TRUE(F->Zertifikatsnummer.empty());
    Setzen("Objekt_Ort", "Leer");
    // "Speichern" asks for a name; the user picks the saved certificate and presses Return
    // on the question: No, the default, keeps the file.
    boxen.FileName(Utf8(gespeichert));
    F->MenueSymbolleiste(CM_MENUEARCHIVSPEICHERN);
    ASSERT_EQ(boxen.Shown().size(), 2u);
    EXPECT_EQ(boxen.Shown()[0].Kind, TModalHandler::TShown::FileSave);
    EXPECT_EQ(boxen.Shown()[1].Text, "Datei  \"" + Utf8(gespeichert) + "\n\"  \xC3\xBC" "berschreiben?");
    EXPECT_EQ(boxen.Shown()[1].Result, IDNO);
    EXPECT_EQ(Inhalt(gespeichert), vorher);
    // Closing asks as well; Return would save under a name, here No leaves nothing behind.
    boxen.MessageBoxAnswer(IDNO);
    EXPECT_TRUE(F->SpeichernAbfrage(true));
    EXPECT_EQ(boxen.Shown().size(), 3u);
    EXPECT_FALSE(FileExists(F->Archivordner + ".lumo"));
    EXPECT_EQ(Inhalt(gespeichert), vorher);
    // A name of its own is written and from then on saved without a dialog.
    const std::string neu = F->Archivordner + "Haus.lumo";
    boxen.FileName(Utf8(neu));
    F->MenueSymbolleiste(CM_MENUEARCHIVSPEICHERN);
    EXPECT_EQ(F->AktuelleArchivdatei, neu);
    EXPECT_EQ(Wert(neu, "Allgemeine_Angaben", "Objekt_Ort"), "Leer");
    const size_t bisher = boxen.Shown().size();
    F->MenueSymbolleiste(CM_MENUEARCHIVSPEICHERN);
    EXPECT_EQ(boxen.Shown().size(), bisher);
    // "Neu" after an archive opened under its number: the empty form is not that archive.
    F->Zertifikatsnummer = "123456-0ABCD";
    F->AktuelleArchivdatei = gespeichert;
    boxen.MessageBoxAnswer(IDNO);
    F->MenueSymbolleiste(CM_MENUEDATEINEU);
    EXPECT_FALSE(TVexaCommons::ArchivBenannt(F->AktuelleArchivdatei)) << F->AktuelleArchivdatei;
    boxen.FileName("");
    F->MenueSymbolleiste(CM_MENUEARCHIVSPEICHERN);
    EXPECT_EQ(boxen.Shown().back().Kind, TModalHandler::TShown::FileSave);
    EXPECT_EQ(Inhalt(gespeichert), vorher);
}

// The first "Speichern unter" with fresh settings: the archive folder does not exist yet. The
// program's own file dialog, confirmed on its proposal, saves into it, and "Öffnen" lists it.
TEST_F(ArchivWG, TheFirstSaveAsGoesIntoTheArchiveFolder)
{
    ::rmdir(F->Archivordner.c_str());
    ASSERT_FALSE(FileExists(F->Archivordner));
    Setzen("Objekt_PLZ", "12345");
    Setzen("Objekt_Ort", "Ort");
    Setzen("Objekt_Strasse", "Weg 1");
    std::string gezeigt;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        gezeigt = d->directory().absolutePath().toStdString();
        QMetaObject::invokeMethod(d, "accept");
    });
    F->MenueSymbolleiste(CM_MENUESPEICHERNUNTER);
    EXPECT_EQ(gezeigt + "/", Utf8(F->Archivordner));
    EXPECT_EQ(F->AktuelleArchivdatei.rfind(F->Archivordner, 0), 0u) << F->AktuelleArchivdatei;
    EXPECT_EQ(Dateien(Utf8(F->Archivordner)).size(), 1u);
    TOpenLumoFile c(F.get(), F->Archivordner, Basis.Datei("liste.ini"));
    c.ChangeToOpenFileMode();
    c.ReadFiles("", false);
    EXPECT_EQ(c.Zustand().Zeilen.size(), 1u);
}

TEST_F(ArchivWG, FolderAndFileNamesAreUtf8OnTheDisk)
{
    TModalHandler boxen;
    // "Speichern unter" with a name of umlauts, as the dialog hands it over.
    const std::string name = "B\xFCro K\xF6nigsplatz.lumo";
    boxen.FileName(Utf8(F->Archivordner + name));
    F->MenueSymbolleiste(CM_MENUESPEICHERNUNTER);
    EXPECT_EQ(F->AktuelleArchivdatei, F->Archivordner + name);
    EXPECT_EQ(Dateien(Utf8(F->Archivordner)), std::set<std::string>{Utf8(name)});
    EXPECT_EQ(Wert(Utf8(F->AktuelleArchivdatei), "Evaluierung", "Typ_Applikation"), "WG-Druck");
    // The chooser lists it under the program's text of its name.
    TOpenLumoFile c(F.get(), F->Archivordner, Basis.Datei("liste.ini"));
    c.ChangeToOpenFileMode();
    c.ReadFiles("", false);
    ASSERT_EQ(c.Zustand().Zeilen.size(), 1u);
    EXPECT_EQ(c.Zustand().Zeilen[0][0], name);
    // The seal mode's folder, made by its first archive.
    F->cbBedarf->Check();
    F->cbAussteller->Check();
    F->QSPassCheckBox->Check();
    F->QSPassCheckBoxClick();
    ASSERT_NE(F->Archivordner.find("Archiv_G\xFCtesiegel/"), std::string::npos);
    boxen.FileName(Utf8(F->Archivordner + "siegel.lumo"));
    F->MenueSymbolleiste(CM_MENUESPEICHERNUNTER);
    EXPECT_EQ(Dateien(Basis.pfad + "/hitzewacht/certprint").count(Utf8("Archiv_G\xFCtesiegel")), 1u)
        << *Dateien(Basis.pfad + "/hitzewacht/certprint").begin();
    EXPECT_TRUE(FileExists(Utf8(F->Archivordner + "siegel.lumo")));
}

TEST_F(ArchivWG, TheChooserListsEveryArchiveByName)
{
    // The list knows one archive saved earlier; the others, among them the nameless one
    // that earlier runs left, are found in the folder.
    Schreiben(F->Archivordner + "b.lumo", Inhalt(Austausch()));
    TOpenLumoFile(F.get(), F->Archivordner, Basis.Datei("liste.ini"))
        .AddToLumoFileList(F->Archivordner + "b.lumo", "Weg 1, 12345 Ort", "01.02.2026", "", "", "", "");
    for (const char* n : {".lumo", "A.LUMO", "a.lumo"}) Schreiben(F->Archivordner + n, Inhalt(Austausch()));
    TOpenLumoFile c(F.get(), F->Archivordner, Basis.Datei("liste.ini"));
    c.ChangeToOpenFileMode();
    c.ReadFiles("", false);
    std::vector<std::string> namen;
    for (const auto& z : c.Zustand().Zeilen) namen.push_back(z[0]);
    EXPECT_EQ(namen, (std::vector<std::string>{".lumo", "A.LUMO", "a.lumo", "b.lumo"}));
}

TEST_F(ArchivWG, AFailedWriteIsReportedAndKeepsTheFormOpen)
{
    TModalHandler boxen;
    // A save that worked before says so; the failed one after it takes that back and says why.
    F->AktuelleArchivdatei = Basis.Datei("da.lumo");
    EXPECT_TRUE(F->SpeichernAbfrage(true));
    EXPECT_EQ(F->StatusBar1->GetText(), "Datei: " + F->AktuelleArchivdatei + " gespeichert");
    F->AktuelleArchivdatei = Basis.Datei("fehlt/da.lumo");
    EXPECT_FALSE(F->SpeichernAbfrage(true));
    ASSERT_EQ(boxen.Shown().size(), 1u);
    EXPECT_EQ(boxen.Shown()[0].Text, "Die Archiv-Datei: " + Utf8(F->AktuelleArchivdatei) +
                                         " kann nicht geschrieben werden.\n\nDer Ordner der Datei existiert nicht.");
    EXPECT_EQ(F->StatusBar1->GetText(), "Datei: " + F->AktuelleArchivdatei + " nicht gespeichert");
}

} // namespace

namespace {

TEST_F(ArchivWG, SaveAsAsksBeforeItOverwritesAFile)
{
    TModalHandler boxen;
    const std::string ziel = F->Archivordner + "anders.lumo";
    const std::string vorher = F->AktuelleArchivdatei;
    boxen.FileName(Utf8(ziel));
    F->MenueSymbolleiste(CM_MENUESPEICHERNUNTER);
    EXPECT_EQ(F->AktuelleArchivdatei, ziel);
    EXPECT_EQ(Wert(ziel, "Evaluierung", "Typ_Applikation"), "WG-Druck");
    // Once more onto the same file: No keeps the file before and the file as it was.
    F->AktuelleArchivdatei = vorher;
    Setzen("Objekt_Ort", "Ort");
    boxen.FileName(Utf8(ziel));
    boxen.MessageBoxAnswer(IDNO);
    F->MenueSymbolleiste(CM_MENUESPEICHERNUNTER);
    EXPECT_EQ(F->AktuelleArchivdatei, vorher);
    EXPECT_EQ(Wert(ziel, "Allgemeine_Angaben", "Objekt_Ort"), "");
    ASSERT_EQ(boxen.Shown().size(), 3u);
    EXPECT_EQ(boxen.Shown()[0].Kind, TModalHandler::TShown::FileSave);
    EXPECT_EQ(boxen.Shown()[2].Text, "Datei  \"" + Utf8(ziel) + "\n\"  \xC3\xBC" "berschreiben?");
}

} // namespace

namespace {

TEST(Archivdatei, WhatCountsAsDamaged)
{
    TTempOrdner ordner{"certprint_defekt"};
    const struct
    {
        const char* inhalt;
        size_t laenge;
        bool beschaedigt;
    } faelle[] = {
        {"[Evaluierung]\r\nVersion_Interface=3.0.0\r\n; Notiz\r\n\r\n", 0, false},
        {"[Allgemeine_Angaben]\nObjekt_Ort=M\xFCnchen\tMitte\n", 0, false},
        {"", 0, false},
        {"[Evaluierung]\r\nVersion_Interface=3.0.0\r\n\x8F\x03\xA7\x01", 0, true},
        {"[Evaluierung]\r\nVersion\0=3.0.0\r\n", 29, true},
        {"[Evaluierung\r\nA=1\r\n", 0, true},
        {"[Evaluierung]\r\nkein Schluessel\r\n", 0, true},
    };
    for (const auto& f : faelle) {
        const std::string p = ordner.Datei("a.lumo");
        Schreiben(p, std::string(f.inhalt, f.laenge ? f.laenge : std::strlen(f.inhalt)));
        EXPECT_EQ(TVexaCommons::ArchivBeschaedigt(p), f.beschaedigt) << f.inhalt;
    }
    EXPECT_FALSE(TVexaCommons::ArchivBeschaedigt(ordner.Datei("fehlt.lumo")));
}

TEST_F(ArchivWG, ADamagedArchiveIsToldAndKeptUntilTheUserSaves)
{
    TModalHandler boxen;
    const std::string archiv = F->Archivordner + "123456-0ABCD.lumo";
    const std::string kaputt = Inhalt(Austausch()) + "\x8F\x03\xA7\x01\xFF\r\n";
    Schreiben(archiv, kaputt);
    boxen.Dialog([](TWindow& d) {
        auto& c = static_cast<TOpenLumoFile&>(d);
        c.GridLumoFilesClickCell(0, 1);
        c.ButtonOkClick();
    });
    ASSERT_TRUE(F->DateiOeffnen("", true, false));
    ASSERT_GE(boxen.Shown().size(), 2u);
    EXPECT_EQ(boxen.Shown()[1].Text, Utf8(TVexaCommons::DefektMeldung(archiv)));
    EXPECT_EQ(Text("Objekt_Ort"), "Ort");
    // The open wrote nothing.
    EXPECT_EQ(Inhalt(archiv), kaputt);
    EXPECT_FALSE(FileExists(archiv + ".defekt"));
    // The save asks; Yes keeps the old bytes beside it first.
    boxen.MessageBoxAnswer(IDYES);
    F->MenueSymbolleiste(CM_MENUEARCHIVSPEICHERN);
    EXPECT_EQ(Inhalt(archiv + ".defekt"), kaputt);
    EXPECT_FALSE(TVexaCommons::ArchivBeschaedigt(archiv));
    EXPECT_EQ(Wert(archiv, "Allgemeine_Angaben", "Objekt_Ort"), "Ort");
}

TEST_F(ArchivWG, AnArchiveOpenedFromTheChooserNamesTheCertificate)
{
    TModalHandler boxen;
    const std::string archiv = F->Archivordner + "123456-0ABCD.lumo";
    Schreiben(archiv, Inhalt(Austausch()));
    boxen.Dialog([](TWindow& d) {
        auto& c = static_cast<TOpenLumoFile&>(d);
        EXPECT_TRUE(c.OffenModus());
        c.GridLumoFilesClickCell(0, 1);
        c.ButtonOkClick();
    });
    ASSERT_TRUE(F->DateiOeffnen("", true, false));
    EXPECT_EQ(boxen.Pending(), 0u);
    EXPECT_EQ(F->Zertifikatsnummer, "123456-0ABCD");
    EXPECT_EQ(F->AktuelleArchivdatei, archiv);
    EXPECT_EQ(Text("Objekt_Ort"), "Ort");
    // Cancel in open mode changes nothing.
    boxen.Dialog([](TWindow& d) { static_cast<TOpenLumoFile&>(d).ButtonCancelClick(); });
    ASSERT_TRUE(F->DateiOeffnen("", true, false));
    EXPECT_EQ(F->AktuelleArchivdatei, archiv);
    EXPECT_FALSE(F->OhneSpeicherfrage);
}

// A file of the archive's name that is none (empty, of another program, not text) is named
// as such, once, whether opened from the chooser or imported, and the form keeps its text.
TEST_F(ArchivWG, AFileThatIsNoArchiveIsToldOnce)
{
    for (const char* inhalt : {"", "[Einstellungen]\r\nFarbe=blau\r\n", "\x01\x02\x03PK\x04"}) {
        SCOPED_TRACE(inhalt);
        const std::string datei = F->Archivordner + "123456-0FREM.lumo";
        Schreiben(datei, inhalt);
        const std::string meldung = Utf8("Die Datei " + datei + " ist keine Archivdatei.\n\n");
        Setzen("Objekt_Ort", "Hierort");
        {
            TModalHandler boxen;
            boxen.Dialog([](TWindow& d) {
                auto& c = static_cast<TOpenLumoFile&>(d);
                c.GridLumoFilesClickCell(0, 1);
                c.ButtonOkClick();
            });
            F->DateiOeffnen("", true, false);
            ASSERT_EQ(boxen.Shown().size(), 2u);
            EXPECT_EQ(boxen.Shown()[1].Text, meldung);
            EXPECT_EQ(Text("Objekt_Ort"), "Hierort");
        }
        TModalHandler boxen;
        EXPECT_FALSE(F->DateiOeffnen(datei, false, false));
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Text, meldung);
        std::remove(datei.c_str());
    }
}

// Datei › "Öffnen" through the form's menu over what was typed: a form with nothing typed
// opens the chooser at once; typed changes are asked about first, and the answer saves
// them, drops them, or keeps them with no chooser shown.
TEST_F(ArchivWG, OpeningAnotherArchiveAsksBeforeTypedChangesAreDropped)
{
    const std::string erstes = F->Archivordner + "123456-0AAAA.lumo", zweites = F->Archivordner + "123456-0BBBB.lumo";
    struct
    {
        bool benannt;        // an archive is open, else the form as it started
        const char* getippt; // into Objekt_Ort; nullptr: nothing
        int antwort;         // to the question (0: none expected)
        bool waehler;        // the chooser then comes up (and opens the second archive)
        const char* ortDanach;
        const char* ortImErsten; // Objekt_Ort in the first archive afterwards
    } const faelle[] = {
        {false, nullptr, 0, true, "Zweitort", "Ort"},
        {false, "Getippt", IDCANCEL, false, "Getippt", "Ort"},
        {true, nullptr, 0, true, "Zweitort", "Ort"},
        {true, "Getippt", IDCANCEL, false, "Getippt", "Ort"},
        {true, "Getippt", IDNO, true, "Zweitort", "Ort"},
        {true, "Getippt", IDYES, true, "Zweitort", "Getippt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.benannt ? "Archiv " : "neu ") + (f.getippt ? f.getippt : "-") + " " +
                     std::to_string(f.antwort));
        F = std::make_unique<TForm1WG>();
        Schreiben(erstes, Inhalt(Austausch()));
        std::string zweiter = Inhalt(Austausch());
        zweiter.replace(zweiter.find("Objekt_Ort=Ort"), 14, "Objekt_Ort=Zweitort");
        Schreiben(zweites, zweiter);
        TModalHandler boxen;
        const auto waehlen = [&boxen](const std::string& name) {
            boxen.Dialog([name](TWindow& d) {
                auto& c = static_cast<TOpenLumoFile&>(d);
                for (int r = 1; r < c.GridLumoFiles->GetRowCount(); ++r)
                    for (int s = 0; s < c.GridLumoFiles->GetColCount(); ++s)
                        if (c.GridLumoFiles->GetCell(s, r) == name) c.GridLumoFilesClickCell(s, r);
                c.ButtonOkClick();
            });
        };
        if (f.benannt) {
            waehlen("123456-0AAAA.lumo");
            ASSERT_TRUE(F->DateiOeffnen("", true, false));
            ASSERT_EQ(F->AktuelleArchivdatei, erstes);
        }
        if (f.getippt) certprint_test::Tippen(*E("Objekt_Ort"), f.getippt);
        const size_t vorher = boxen.Shown().size();
        if (f.antwort) boxen.MessageBoxAnswer(f.antwort);
        if (f.waehler) waehlen("123456-0BBBB.lumo");
        F->FindMenuItem(CM_MENUEARCHIVOEFFNEN)->trigger();
        EXPECT_EQ(boxen.Pending(), 0u);
        std::vector<TModalHandler::TShown> gezeigt(boxen.Shown().begin() + static_cast<long>(vorher), boxen.Shown().end());
        ASSERT_EQ(gezeigt.size(), (f.antwort ? 1u : 0u) + (f.waehler ? 1u : 0u));
        if (f.antwort) {
            EXPECT_EQ(gezeigt[0].Kind, TModalHandler::TShown::MessageBox);
            EXPECT_EQ(gezeigt[0].Text, f.benannt ? Utf8("Datei  \"" + erstes + "\"  sichern?")
                                                 : "Der Energieausweis ist noch nicht gesichert.\nJetzt sichern?");
        }
        EXPECT_EQ(Text("Objekt_Ort"), f.ortDanach);
        EXPECT_EQ(Wert(erstes, "Allgemeine_Angaben", "Objekt_Ort"), f.ortImErsten);
        if (f.waehler || f.benannt) EXPECT_EQ(F->AktuelleArchivdatei, f.waehler ? zweites : erstes);
    }
}

} // namespace

namespace {

// A record read from a file takes further keys as one set by hand: a key set again keeps
// its place, a new one goes to the end, and both are found.
TEST(Archivsatz, KeysSetAfterAReadKeepTheirPlaceAndNewOnesFollow)
{
    TArchivsatz satz = ArchivsatzWGAusText("[Allgemeine_Angaben]\r\nobjekt_ort=Ulm\r\n");
    ASSERT_EQ(satz.Fehler, "");
    const size_t n = satz.Eintraege().size();
    ASSERT_NE(satz.Wert("Allgemeine_Angaben", "Objekt_Ort"), nullptr);
    EXPECT_EQ(*satz.Wert("Allgemeine_Angaben", "Objekt_Ort"), "Ulm");
    TArchivsatz hand;
    for (const auto& e : satz.Eintraege()) hand.Setzen(e.Sektion, e.Schluessel, e.Wert);
    EXPECT_TRUE(hand == satz);
    const std::string schluessel = "Neu";
    for (TArchivsatz* s : {&satz, &hand}) {
        s->Setzen("Allgemeine_Angaben", "Objekt_Ort", "Bonn");
        s->Setzen("Zusatz", schluessel, "1");
    }
    EXPECT_TRUE(hand == satz);
    ASSERT_EQ(satz.Eintraege().size(), n + 1);
    EXPECT_EQ(satz.Eintraege().back().Schluessel, "Neu");
    EXPECT_EQ(*satz.Wert("Allgemeine_Angaben", "Objekt_Ort"), "Bonn");
    EXPECT_EQ(*satz.Wert("Zusatz", "Neu"), "1");
    EXPECT_EQ(satz.Wert("Zusatz", "neu"), nullptr);
}

} // namespace

namespace {

// A record's bytes are those its writes key by key leave in a new file, whatever names of
// either case or with blanks around them and whatever values it holds.
TEST(Archivsatz, ItsTextIsWhatItsWritesKeyByKeyMake)
{
    TTempOrdner ordner;
    const char* sektionen[] = {"Allgemeine_Angaben", "allgemeine_angaben", " Bewertung ", "\xC4nderungen", "x[y", ";z"};
    const char* keys[] = {"Objekt_Ort", "OBJEKT_ORT", " Objekt_Ort ", "AN_1", "\xE4", "a]b", "", "Lang_Genug_Fuer_Den_Speicher"};
    const std::string werte[] = {"", "1", " v ", "\"q\"", "'x'", "a\rb", "c\nd", "M\xFCnster", std::string("x\0y", 3),
                                 std::string(300, 'w')};
    unsigned zufall = 4711;
    const auto wahl = [&](size_t n) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 16) % n;
    };
    for (int fall = 0; fall < 60; ++fall) {
        TArchivsatz satz;
        const bool schlicht = fall % 2 == 0; // then no two keys of a section alike but for case
        for (int n = 0; n < 12; ++n) {
            const size_t s = wahl(std::size(sektionen)), k = wahl(std::size(keys));
            if (schlicht && (s == 1 || k == 1 || k == 2)) continue;
            satz.Setzen(sektionen[s], keys[k], schlicht ? werte[wahl(std::size(werte) - 2) + 1] : werte[wahl(std::size(werte))]);
        }
        const std::string datei = ordner.Datei("satz" + std::to_string(fall) + ".lumo");
        ArchivsatzSchreiben(satz, datei);
        EXPECT_EQ(ArchivsatzText(satz), Inhalt(datei)) << fall;
    }
}

} // namespace
