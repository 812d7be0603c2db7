// The renovation and additional-requirements chapters of the project sheet on the sample
// project: the count of the change filter and the six group pages of the change of outer
// components, the extension, retrofit and maintenance texts by the variant's settings and
// edition, the additional requirements with their verdicts, the chapters the project sheet
// lists, and the pages drawn to pictures.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "shell/TProgrammDatenblaetter.h"

#include "dewpoint/text/TText.h"
#include "gdi/GdiConstants.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "model/TSWRaum.h"
#include "owl/TMDI.h"
#include "programm/Datenblaetter.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Page texts are compared byte by byte in Latin-1, while the literals here are UTF-8. An "ä" is
// two bytes in the literal and one in the page, so every expected literal with umlauts, ß or ² has
// to pass through this first.
std::string Win(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()).toLatin1().toStdString(); }

// Fixture that opens one project sheet window on the sample project and edits the project's
// current variant in place. Page methods run directly on hand-made blocks, and their text is read
// back from the window. Bestand() gives a known start, and cases that run through a table apply
// their own settings on top of it.
class TRenovierungskapitelTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // A fatal assertion in the base only leaves the base's SetUp, so this function would go on
        // and use a project that was never set up.
        if (HasFatalFailure()) return;
        P = Zustand().Projekt();
        Fenster = dynamic_cast<TDatenWindow*>(
            Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Projekt", BlattProjekt));
        // The cast gives null if the factory returns another kind of window. Every helper below
        // dereferences Fenster unchecked, so the setup has to stop here.
        ASSERT_NE(Fenster, nullptr);
        V = P->AktVariante;
        // The cases mark the sample project's windows, facades and component types.
        ASSERT_FALSE(V->RFensterListe.IsEmpty()) << "the sample project was not found";
        ASSERT_FALSE(V->Fassaden.IsEmpty());
        ASSERT_FALSE(V->RBauteile.IsEmpty());
        Bestand();
    }
    // A change of outer components of the 2002/2004 edition without any measure marked.
    void Bestand()
    {
        // The edition hangs on two fields. EnEVAusgabe 2 with Wert227 0 is the 2002/2004 state;
        // the cases change to the 2007 one with EnEVAusgabe 0 and Wert227 10000, which also shifts
        // many text numbers, such as 8047 to 18047.
        V->EnEVAusgabe = 2;
        V->Wert227 = V->Wert231 = 0;
        V->Bestandsgebaeude = 1;
        // Fields not listed in this function, such as ErweiterungMin30m3, ZusatzinfoBestand or the
        // boiler data, keep what a case gave them. A case that depends on one has to set it
        // itself.
        V->BestandMassnahme = 0;
        V->AVePruefung = 0;
        V->Gebaeudetyp = 0;
        V->KleinesGebaeude = 0;
        V->KesselAustausch = 0;
        V->Ausweisschalter2 = 0;
        // Marks are cleared on every component type and window, since a single one left over from
        // an earlier table row would change the count and the pages of the next.
        for (TRBauteil* b : V->RBauteile) std::fill(std::begin(b->Aenderungen), std::end(b->Aenderungen), 0);
        for (TRFenster* f : V->RFensterListe) std::fill(std::begin(f->Massnahmen), std::end(f->Massnahmen), 0);
        for (TFassade* f : V->Fassaden) f->Vorhangfassade = f->VorhangfassadeErsetzt = f->FuellungErsetzt = 0;
    }
    // Returns the first type of the kind, or null if there is none. Callers use the result at
    // once, so the sample project must hold a type of each kind they ask for.
    TRBauteil* Typ(int art)
    {
        for (TRBauteil* b : V->RBauteile)
            if (b->Bauteilart == art) return b;
        return nullptr;
    }
    // Starts a fresh block with no height: top and bottom are both 100, across the full print
    // width. A page method that lays something out gives it a height, which is how Seite() tells a
    // filled page from an empty one.
    void Block()
    {
        Fenster->AktBlock = TBlock();
        Fenster->AktBlock.Rechteck = Fenster->AktBlock.Inhalt =
            TRect(Fenster->Druckbereich.left, 100, Fenster->Druckbereich.right, 100);
        // Block pages count from 1 and the visible page from 0, so visible page 0 becomes 1 and
        // the block lies on the page being shown.
        Fenster->AktBlock.Seite = Fenster->Text->SichtbareSeite + 1;
    }
    // The text a page laid out, or "-" when it laid out nothing.
    std::string Seite(void (TDatenWindow::*seite)(TDC&, int))
    {
        TRecordingDC dc;
        Block();
        (Fenster->*seite)(dc, 0);
        // The height decides, not the text. Blocktext belongs to the window and Block() does not
        // clear it, so it is no evidence that this page wrote anything.
        return Fenster->AktBlock.Hoehe > 0 ? Fenster->Blocktext : std::string("-");
    }
    // The order is that of groups 1 to 6 and must match the expected lists in the tables. The last
    // page also carries the boiler exchange and the significant change, so it can have text
    // without any curtain wall.
    std::vector<std::string> Gruppen()
    {
        std::vector<std::string> g;
        for (auto s : {&TDatenWindow::ErneuerungAussenwaendeZeichnen, &TDatenWindow::ErneuerungFensterZeichnen,
                       &TDatenWindow::ErneuerungAussentuerenZeichnen, &TDatenWindow::ErneuerungDaecherZeichnen,
                       &TDatenWindow::ErneuerungGegenUnbeheiztZeichnen, &TDatenWindow::ErneuerungVorhangfassadenZeichnen})
            g.push_back(Seite(s));
        return g;
    }
    std::vector<std::string> Kapitel()
    {
        // Pages are broken anew on each call, so the block list reflects the settings a case has
        // just changed.
        Fenster->SeitenUmbrechen();
        std::vector<std::string> k;
        // Block 0 is left out. A block may have no page function name, so the null test has to
        // come before the comparison of the first seven letters, the length of "Kapitel".
        for (int i = 1; i < Fenster->Blockanzahl; ++i)
            if (const char* n = Fenster->Bloecke[i].Seitenfunktion; n && std::strncmp(n, "Kapitel", 7) == 0) k.push_back(n);
        return k;
    }

    TGesamtProjekt* P = nullptr;
    TProjekt* V = nullptr;
    TDatenWindow* Fenster = nullptr;
};

// Which group pages lay out a block, and their texts, by the measures marked and the settings.
TEST_F(TRenovierungskapitelTest, TheGroupPagesListTheMarkedMeasuresWithTheirRequirements)
{
    // Every count and text below presumes the proof that follows from Bestand()'s settings. If
    // another one is chosen, the rest of the case says nothing, so it ends here.
    ASSERT_EQ(WelcherNachweisEnEV(*V), 13);
    EXPECT_EQ(Fenster->AnzahlAenderungsanforderungen(), 0);
    // With nothing marked all six pages stay empty, and the sheet leaves out the chapter as a
    // whole.
    EXPECT_EQ(Gruppen(), std::vector<std::string>(6, "-"));
    const auto kapitel = Kapitel();
    EXPECT_EQ(std::count(kapitel.begin(), kapitel.end(), "KapitelAenderungAussenbauteile"), 0);

    // One row: setzen changes the variant after Bestand() has run, anzahl is the expected count of
    // requirements, and gruppen holds six entries in the order of Gruppen().
    struct TFall {
        const char* name;
        std::function<void(TProjekt&)> setzen;
        int anzahl;
        std::vector<std::string> gruppen; // UTF-8, "-" for no block
    };
    // Count and pages are checked apart because they can differ: a boiler exchange on an extension
    // counts 1 but lays out nothing. The rows also fix which mark gives which letter:
    // Aenderungen[3] is 1d, [8] is 4.1c, [23] is 5f, and a window's Massnahmen[2] is 2c.
    const std::vector<TFall> faelle = {
        {"only the boiler exchange", [](TProjekt& v) { v.KesselAustausch = 1; }, 1,
         {"-", "-", "-", "-", "-",
          " \n\nAustausch eines Heizkessels oder Umstellung einer Heizungsanlage auf einen anderen Energieträger\n"}},
        {"the boiler exchange on an extension",
         [](TProjekt& v) { v.BestandMassnahme = 1; v.ErweiterungMin30m3 = 0; v.KesselAustausch = 1; }, 1,
         {"-", "-", "-", "-", "-", "-"}},
        {"windows only, low inside temperatures",
         [this](TProjekt& v) { v.Gebaeudetyp = 1; V->RFensterListe[0u]->Massnahmen[2] = 1; }, 1,
         {"-",
          " \n2. Erneuerung von Fenster, Fenstertüren und Dachflächenfenster\n\n2c) Die Verglasung wird ersetzt.\n\n"
          "Anforderungen an Fenster, Fenstertüren und Dachflächenfenster: U_w = 2,8 (a,b) bzw. keine (c) W/(m²K)\n",
          "-", "-", "-", "-"}},
        {"outer wall d with the core insulation note",
         [this](TProjekt&) { Typ(BauteilartAussenwand)->Aenderungen[3] = 1; }, 1,
         {" \n1. Erneuerung von Außenwänden\n\n1d) Es werden Dämmschichten eingebaut.\nAnforderungen an Kerndämmung "
          "gilt als erfüllt, wenn der bestehende Hohlraum zwischen den Schalen vollständig mit Dämmstoff ausgefüllt "
          "wird.\n\nAnforderungen an Außenwände: U_AW = 0,45 (a, c, f) bzw. 0,35 (b, d, e) W/(m²K)\n",
          "-", "-", "-", "-", "-"}},
        {"a door at low inside temperatures has no requirement line",
         [this](TProjekt& v) { v.Gebaeudetyp = 1; Typ(BauteilartAussentuer)->Aenderungen[26] = 1; }, 1,
         {"-", "-", " \n\n3. Erneuerung von Außentüren\n\nAußentüren werden erneuert.\n\n", "-", "-", "-"}},
        {"the ceiling below the roof space is a steep roof, the slab is group 5 f",
         [this](TProjekt&) { Typ(BauteilartDecke)->Aenderungen[8] = 1; Typ(BauteilartErdberuehrt)->Aenderungen[23] = 1; }, 2,
         {"-", "-", "-",
          " \n4. Erneuerung von Decken, Dächer und Dachschrägen\n\n4.1 Steildächer\n\n4.1c) Innenseitige Bekleidungen "
          "oder Verschalungen werden aufgebracht oder erneuert.\n\nAnforderungen an Steildächer: U_D = 0,3 W/(m²K)\n",
          " \n5. Erneuerung von Wänden und Decken gegen unbeheizte Räume und gegen Erdreich\n\n5f)Dämmschichten "
          "werden eingebaut.\n\nAnforderungen an Wände und Decken gegen unbeheizte Räume \nund gegen Erdreich: b) und "
          "e) U_G = U_u = 0,40 W/(m²K) \n                    a), c), d) und f) U_G = U_u = 0,50 W/(m²K)\n",
          "-"}},
        {"a marked type that is not placed does not count",
         [](TProjekt& v) {
             // A copy of an existing type is a valid component that no part of the building uses
             // yet. Marking the original instead could count, as it may be placed.
             auto* frei = new TRBauteil(*v.RBauteile[0u]);
             frei->Aenderungen[0] = 1;
             // An assertion in a lambda leaves only the lambda. It is allowed because the lambda
             // returns nothing, and the loop below still checks the row.
             ASSERT_EQ(v.BauteilNeu(frei), 1);
         },
         0, {"-", "-", "-", "-", "-", "-"}},
        {"a significant change with a curtain wall at low inside temperatures",
         [](TProjekt& v) {
             v.Gebaeudetyp = 1;
             // The boiler exchange counts 1, as in the first row; the replaced curtain wall and
             // Ausweisschalter2 bring the total to 3. The last page then has three parts: group 6,
             // the boiler exchange and the significant change.
             v.KesselAustausch = 1;
             v.Ausweisschalter2 = 1;
             v.Fassaden[0u]->Vorhangfassade = 1;
             v.Fassaden[0u]->VorhangfassadeErsetzt = 1;
         },
         3,
         {"-", "-", "-", "-", "-",
          " \n\n6. Erneuerung von Vorhangfassaden\n\n6a) Das gesamte Bauteil wird ersetzt oder erstmalig eingebaut.\n\n"
          "Anforderungen an Vorhangfassaden: U = 3,0 W/(m²K), bei Sonderverglasungen U = 3,0 W/(m²K)\n\n\n"
          "Austausch eines Heizkessels oder Umstellung einer Heizungsanlage auf einen anderen Energieträger\n\n"
          "Wesentliche Änderung\n\nSie führen mehr als zwei Erneuerungsmaßnahmen in Verbindung mit dem Austausch eines "
          "Heizkessels bzw. der Umstellung der Heizungsanlage auf einen anderen Energieträger durch, d.h. es handelt "
          "sich um eine 'Wesentliche Änderung'.\n"}},
    };
    for (const TFall& f : faelle) {
        // Without this reset the rows would add up: the windows row sets Gebaeudetyp to 1, for
        // example, which would change the requirement values in the wall row after it.
        Bestand();
        f.setzen(*V);
        // Expectations instead of assertions let the remaining rows run after a failure, and the
        // row's name tells which one it was.
        EXPECT_EQ(Fenster->AnzahlAenderungsanforderungen(), f.anzahl) << f.name;
        std::vector<std::string> erwartet;
        // The "-" for an empty page is plain ASCII and comes through the conversion unchanged.
        for (const std::string& g : f.gruppen) erwartet.push_back(Win(g));
        EXPECT_EQ(Gruppen(), erwartet) << f.name;
    }

    // Two sheet windows keep their own filters.
    Bestand();
    Typ(BauteilartAussenwand)->Aenderungen[0] = 1;
    EXPECT_EQ(Fenster->AnzahlAenderungsanforderungen(), 1);
    EXPECT_TRUE(Fenster->AenderungsFilter[0]);
    // A second sheet on the same project. Both windows read the same marks, but each has its own
    // AenderungsFilter, filled when its own count runs.
    auto* zweites = dynamic_cast<TDatenWindow*>(
        Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Projekt", BlattProjekt));
    ASSERT_NE(zweites, nullptr);
    EXPECT_EQ(zweites->AnzahlAenderungsanforderungen(), 1);
    // The mark goes away, and only the first window counts again: its count falls to 0 and its
    // filter entry is cleared.
    Typ(BauteilartAussenwand)->Aenderungen[0] = 0;
    EXPECT_EQ(Fenster->AnzahlAenderungsanforderungen(), 0);
    EXPECT_FALSE(Fenster->AenderungsFilter[0]);
    // The second window has not counted since, so its entry still holds the old state. With a
    // filter shared between windows, the recount in the first would have cleared it here too.
    EXPECT_TRUE(zweites->AenderungsFilter[0]);
}

// The headings by edition, and which chapters the project sheet lists.
TEST_F(TRenovierungskapitelTest, TheHeadingsFollowTheEditionAndTheSheetListsItsChapters)
{
    TRecordingDC dc;
    // Chapter headings are read from Titeltext, not Blocktext, so they are called directly here
    // instead of through Seite().
    Block();
    Fenster->KapitelAenderungAussenbauteile(dc, 0);
    EXPECT_EQ(std::string(Fenster->Titeltext.data()), Win("\n EnEV Anhang 3 Änderung von Außenbauteilen bestehender Gebäude\n"));
    // Change to the 2007 edition: both fields have to move together, and Bestand() takes them back
    // further down.
    V->EnEVAusgabe = 0;
    V->Wert227 = 10000;
    Block();
    Fenster->KapitelNachruestung(dc, 0);
    EXPECT_EQ(std::string(Fenster->Titeltext.data()), Win("\n EnEV §10 Nachrüstungsverpflichtungen bei bestehenden Gebäuden\n"));

    // A change of components with a measure: its own chapter, the retrofit and maintenance.
    Bestand();
    // One marked measure is enough for the chapter to be listed; the case above has shown that it
    // is missing without any.
    Typ(BauteilartAussenwand)->Aenderungen[0] = 1;
    V->ZusatzinfoBestand = V->ZusatzinfoBestand2 = 1;
    auto k = Kapitel();
    // Exactly one of each, so a chapter listed twice fails as well as one left out.
    for (const char* n : {"KapitelAenderungAussenbauteile", "KapitelNachruestung", "KapitelAufrechterhaltung"})
        EXPECT_EQ(std::count(k.begin(), k.end(), n), 1) << n;
    // Restricted requirements: neither retrofit nor maintenance.
    V->ZusatzinfoBestand = V->ZusatzinfoBestand2 = 0;
    // The wall mark is still set. Only the two ZusatzinfoBestand fields have changed, so they
    // alone account for the two chapters that drop out.
    k = Kapitel();
    EXPECT_EQ(std::count(k.begin(), k.end(), "KapitelNachruestung"), 0);
    EXPECT_EQ(std::count(k.begin(), k.end(), "KapitelAufrechterhaltung"), 0);
}

TEST_F(TRenovierungskapitelTest, ExtensionRetrofitAndMaintenanceTexts)
{
    // Extension of at least 30 m3, more than half again: 8044 and the unchanged 8045.
    V->ErweiterungMin30m3 = 1;
    V->ErweiterungUeber50 = 1;
    V->Ausweisschalter2 = 1;
    // Kept for both editions: the first text of the page changes in 2007, while this paragraph has
    // to appear again word for word.
    const std::string ueber50 = Text(8045);
    EXPECT_EQ(Seite(&TDatenWindow::ErweiterungZeichnen), " \n" + Text(8044) + "\n\n" + ueber50 + "\n");
    V->EnEVAusgabe = 0;
    V->Wert227 = 10000;
    const std::string e2007 = Seite(&TDatenWindow::ErweiterungZeichnen);
    // rfind with start position 0 can only match at the very beginning, so this asks whether the
    // page starts with the text. What follows is left to the next check.
    EXPECT_EQ(e2007.rfind(Win(" \nErweiterung der Nutzfläche um mehr als 50 m² \n"), 0), 0u);
    EXPECT_NE(e2007.find("\n\n" + ueber50 + "\n"), std::string::npos);
    // With neither size marked the page is not empty: it lays out a sentence saying that no
    // extension was entered.
    V->ErweiterungMin30m3 = V->ErweiterungUeber50 = 0;
    EXPECT_EQ(Seite(&TDatenWindow::ErweiterungZeichnen), Win(" \nKeine Erweiterungsmaßnahme eingegeben!\n"));

    // Retrofit: the pieces in their order by the boiler data.
    struct TFall {
        const char* name;
        std::function<void(TProjekt&)> setzen;
        std::vector<int> texte;
    };
    // ZusatzinfoWert3 matters only with a renewed burner (ZusatzinfoWert2 is 1), where 0, 1 and 2
    // give 8049, 8050 and 8048. ZusatzinfoWert1 puts 8047 in front, and the rules 8056 to 8058
    // close every row, in 2007 as 18056 to 18058.
    const std::vector<TFall> faelle = {
        {"nothing but the three rules", [](TProjekt&) {}, {8056, 8057, 8058}},
        {"burner renewed, low-temperature boiler", [](TProjekt& v) { v.ZusatzinfoWert2 = 1; v.ZusatzinfoWert3 = 0; },
         {8049, 8056, 8057, 8058}},
        {"burner renewed, condensing boiler", [](TProjekt& v) { v.ZusatzinfoWert2 = 1; v.ZusatzinfoWert3 = 1; },
         {8050, 8056, 8057, 8058}},
        {"burner not renewed", [](TProjekt& v) { v.ZusatzinfoWert3 = 2; }, {8056, 8057, 8058}},
        {"boiler before 1978 and exempt kitchen stove, below 4 kW",
         [](TProjekt& v) { v.ZusatzinfoWert1 = 1; v.Kesselausnahmen[3] = 1; v.Kesselleistung = 0; },
         {8047, 8053, 8054, 8056, 8057, 8058}},
        {"above 400 kW, other boiler with renewed burner",
         [](TProjekt& v) { v.Kesselleistung = 2; v.ZusatzinfoWert2 = 1; v.ZusatzinfoWert3 = 2; },
         {8048, 8055, 8056, 8057, 8058}},
        {"the 2007 edition", [](TProjekt& v) { v.Wert227 = 10000; v.ZusatzinfoWert1 = 1; },
         {18047, 18056, 18057, 18058}},
    };
    for (const TFall& f : faelle) {
        // Only Wert227 goes back; EnEVAusgabe is still 0 from the extension part. The retrofit
        // texts therefore follow the number offset alone, not the edition selector.
        V->Wert227 = 0;
        V->ZusatzinfoWert1 = V->ZusatzinfoWert2 = 0;
        // Bestand() leaves the boiler data alone, so each row starts from these neutral values: no
        // burner renewed, no exemption, and Kesselleistung 1, the class that adds no text of its
        // own.
        V->ZusatzinfoWert3 = 2;
        std::fill(std::begin(V->Kesselausnahmen), std::end(V->Kesselausnahmen), 0);
        V->Kesselleistung = 1;
        f.setzen(*V);
        // After one leading blank, each piece has a line break before and after it. Texts 8049 and
        // 8056 in a row thus give " \n8049\n\n8056\n", with an empty line between them.
        std::string erwartet = " ";
        for (const int id : f.texte) erwartet += "\n" + Text(static_cast<UINT>(id)) + "\n";
        EXPECT_EQ(Seite(&TDatenWindow::NachruestungZeichnen), erwartet) << f.name;
    }
    // The loop builds its expectation from the same text table as the page, so a wrong entry would
    // pass there. These two checks pin down the wording itself.
    EXPECT_EQ(Text(18047).rfind(Win("EnEV 2002 §9(1) "), 0), 0u);
    EXPECT_EQ(Text(18058).rfind(Win("EnEV §10(2) Bei Wohngebäuden mit nicht mehr als zwei Wohnungen, von denen der "
                                  "Eigentümer eine Wohnung am 1. Februar 2002 selbst bewohnt hat"), 0), 0u);

    // The last row of the table has left Wert227 at 10000, so it must be cleared before the
    // 2002/2004 text is checked.
    V->Wert227 = 0;
    EXPECT_EQ(Seite(&TDatenWindow::AufrechterhaltungZeichnen), "\n" + Text(8059) + "\n\n");
    V->Wert227 = 10000;
    EXPECT_EQ(Seite(&TDatenWindow::AufrechterhaltungZeichnen).rfind(Win("\nEnEV §11(1) Außenbauteile"), 0), 0u);
}

// The additional requirements: each block by the states the proof left, in both editions.
TEST_F(TRenovierungskapitelTest, TheAdditionalRequirementsShowTheirVerdicts)
{
    // The Za fields have three states: 0 does not apply and prints nothing, 1 prints the
    // requirement with 7914, and 2 prints it with 7915. Both verdicts bring their own line breaks.
    const std::string ja = "\n" + Text(7914) + "\n", nein = "\n" + Text(7915) + "\n";
    // Heating: kind 0 with only the CE marking applying and met.
    V->Sonderheizung = 0;
    V->Kesselanlage = 1;
    V->ZaCEKennzeichnung = 1;
    V->ZaNiedertemperaturkessel = V->ZaPrimaerenergiebedarf = V->ZaKesseldaemmung = 0;
    EXPECT_EQ(Seite(&TDatenWindow::BeheizungsartZeichnen),
              "\n" + Text(7905) + ".\n" + Text(7912) + "\n" + "\n" + Text(7913) + ja + "\n");
    // Boiler insulation now applies and is not met. Its text 7918 appears as 17918 because of the
    // 2007 offset, followed by the negative verdict.
    V->ZaKesseldaemmung = 2;
    V->Wert227 = 10000;
    const std::string heizung2007 = Seite(&TDatenWindow::BeheizungsartZeichnen);
    EXPECT_NE(heizung2007.find(Win("\nEnEV §13(1) Heizkessel, die mit flüssigen")), std::string::npos);
    EXPECT_NE(heizung2007.find("\n" + Text(17918) + nein), std::string::npos);
    // Without a boiler, 7919 replaces the boiler requirements, although ZaKesseldaemmung is still
    // 2. Kind 7 has no name to print, so only the full stop remains on its line.
    V->Kesselanlage = 0;
    V->Sonderheizung = 7;
    EXPECT_EQ(Seite(&TDatenWindow::BeheizungsartZeichnen), "\n.\n" + Text(7919) + "\n\n");

    // Distribution and pipes: a state 0 leaves nothing, not even a line break.
    V->Wert227 = 0;
    V->ZaZentralheizung = 1;
    // The circulation pump between two printed requirements does not apply, so 7923 must follow
    // directly after the verdict on 7921.
    V->ZaUmwaelzpumpe = 0;
    V->ZaZirkulationspumpe = 2;
    V->ZaWarmwasserspeicher = V->ZaRaumweiseRegelung = 0;
    EXPECT_EQ(Seite(&TDatenWindow::AnforderungHeizungsanlageZeichnen),
              "\n" + Text(7920) + "\n\n" + Text(7921) + ja + "\n" + Text(7923) + nein);
    V->ZaDaemmdicken = 1;
    V->ZaDaemmstoff035 = V->ZaDaemmdickenVermindert = 0;
    V->Wert227 = 10000;
    // The offset does not reach every text: the heading stays 7926 in 2007, while the requirement
    // below it becomes 17927.
    EXPECT_EQ(Seite(&TDatenWindow::AnforderungVerteilungZeichnen), "\n" + Text(7926) + "\n\n" + Text(17927) + ja);
    EXPECT_EQ(Text(17927).rfind(Win("EnEV Anlage 5 1. "), 0), 0u);

    // Ventilation: a), b), c) with the 2002/2004 selector; a) and the 2007 b) otherwise.
    V->LA_BedingungA = 1;
    // Unlike in the Za fields, 0 here does not mean that the condition does not apply: b) is still
    // printed, with the negative verdict.
    V->LA_BedingungB = 0;
    V->LA_BedingungC = 1;
    V->ZaWRGKennwerte = V->ZaNutzerBeeinflussung = 0;
    V->ZaWRGVorrang = 2;
    // Both fields matter on this page: EnEVAusgabe decides whether a), b) and c) are listed, and
    // Wert227 which number a) is taken from.
    V->EnEVAusgabe = 2;
    V->Wert227 = 0;
    const std::string kopf = "\n" + Text(7930) + ": \n\n" + Text(7931);
    EXPECT_EQ(Seite(&TDatenWindow::AnforderungLueftungZeichnen),
              kopf + "\n" + Text(7932) + ja + "\n" + Text(7933) + nein + "\n" + Text(7934) + ja + "\n" + Text(7937) + nein);
    V->EnEVAusgabe = 0;
    V->Wert227 = 10000;
    // c) is gone, and the 2007 b) is met although LA_BedingungB is still 0, so it does not show
    // that flag. The heading texts and 7937 keep their numbers.
    EXPECT_EQ(Seite(&TDatenWindow::AnforderungLueftungZeichnen),
              kopf + "\n" + Text(17932) + ja + "\n" + Win("b) der mit Hilfe der Anlage erreichte Luftwechsel EnEV §6 Absatz 2 genügt. ") +
                  ja + "\n" + Text(7937) + nein);

    // Summer heat protection by method, with the remark; the proofs by rooms have a room.
    V->SWRaeume2003.Add(new TSWRaum());
    V->SWRaeume2001.Add(new TSWRaum());
    // The two flags are set against each other in the first three rows, so reading the wrong one
    // fails. Method 0 follows SW2003Erfuellt in both variants, the variant changing only the
    // standard named; method 1 follows SW2001Erfuellt. Method 2 is met with both flags 0, and
    // method 9 has no sentence.
    struct TSommer {
        int methode, gruppe2003, gruppe2001, variante;
        const char* satz; // UTF-8
    };
    for (const TSommer& f : std::vector<TSommer>{
             {0, 1, 0, 0, "Der sommerliche Wärmeschutz ist erfüllt nach DIN 4108-2:2003-07 Abschnitt 8."},
             {0, 0, 1, 1, "Der sommerliche Wärmeschutz ist nicht erfüllt nach E DIN 4108-2/A1:2002-02 Abschnitt 8."},
             {1, 1, 0, 0, "Der sommerliche Wärmeschutz ist nicht erfüllt nach DIN 4108-2:2001-03 Abschnitt 8."},
             {2, 0, 0, 0, "Der sommerliche Wärmeschutz ist erfüllt nach EnEV Anhang 1 Nr. 2.9.2."},
             {5, 0, 0, 0, "Der sommerliche Wärmeschutz ist noch nicht geprüft."},
             {9, 1, 1, 0, ""}}) {
        V->SWNachweisart = static_cast<int16_t>(f.methode);
        V->SW2003Erfuellt = static_cast<uint8_t>(f.gruppe2003);
        V->SW2001Erfuellt = static_cast<uint8_t>(f.gruppe2001);
        V->SWBerechnungsvariante = static_cast<uint8_t>(f.variante);
        // The remark is stored as Latin-1 characters with a closing zero, 27 bytes and the zero
        // here, and the page prints it unconverted.
        std::strcpy(V->Text19292, Win("Rollläden an allen Fenstern").c_str());
        // With an empty sentence, as for method 9, the heading and the remark stay, with four line
        // breaks between them.
        EXPECT_EQ(Seite(&TDatenWindow::SommerschutzErgebnisZeichnen),
                  Win(std::string("\nSommerlicher Wärmeschutz\n\n") + f.satz + "\n\nRollläden an allen Fenstern"))
            << f.methode;
    }
    // A proof by rooms without a room is not made, whatever its group's flag says.
    V->SWRaeume2003.Flush(1);
    // Method 0 looks at the 2003 list. The room still in the 2001 list does not help, and the flag
    // set to 1 must not turn the result into a met proof.
    V->SWNachweisart = 0;
    V->SW2003Erfuellt = 1;
    EXPECT_EQ(Seite(&TDatenWindow::SommerschutzErgebnisZeichnen),
              Win("\nSommerlicher Wärmeschutz\n\nDer sommerliche Wärmeschutz ist nicht nachgewiesen: für den Nachweis "
                  "nach DIN 4108-2 ist kein Raum definiert.\n\nRollläden an allen Fenstern"));

    // The heading carries no edition offset.
    TRecordingDC dc;
    // Wert227 is still 10000 from the ventilation part, so an offset on the heading, or on 8315
    // and 8316 below, would show up as a different text.
    Block();
    Fenster->KapitelZusatzanforderungen(dc, 0);
    EXPECT_EQ(std::string(Fenster->Titeltext.data()), "\n Zusatzanforderungen\n");
    EXPECT_EQ(Seite(&TDatenWindow::MindestwaermeschutzZeichnen), "\n" + Text(8315) + "\n\n\n" + Text(8316) + "\n\n");
}

// The chapters of a change of components with every group, drawn and looked at.
TEST_F(TRenovierungskapitelTest, ThePagesRender)
{
    // Marks 0, 2 and 4 are the letters a, c and e of group 1, which gives the wall page several
    // lines to draw.
    for (const int f : {0, 2, 4}) Typ(BauteilartAussenwand)->Aenderungen[f] = 1;
    V->RFensterListe[0u]->Massnahmen[0] = 1;
    V->KesselAustausch = 1;
    V->Ausweisschalter2 = 1;
    V->ZusatzinfoBestand = V->ZusatzinfoBestand2 = V->ZusatzinfoWert1 = 1;
    QImage bild(891, 1260, QImage::Format_RGB32);
    // A new QImage has undefined contents. The white fill is also what the pixel check at the end
    // compares with.
    bild.fill(Qt::white);
    {
        // The inner scope ends the device context before the picture is saved and read, so that
        // all drawing is finished by then.
        TDC dc(bild);
        // Text is drawn without filling its background, so it does not paint over what lies
        // beneath it.
        dc.SetBkMode(TRANSPARENT);
        int oben = 40;
        for (auto s : {&TDatenWindow::KapitelAenderungAussenbauteile, &TDatenWindow::ErneuerungAussenwaendeZeichnen,
                       &TDatenWindow::ErneuerungFensterZeichnen, &TDatenWindow::ErneuerungVorhangfassadenZeichnen,
                       &TDatenWindow::KapitelNachruestung, &TDatenWindow::NachruestungZeichnen}) {
            // Block() supplies a fresh block on the visible page; its rectangle is then replaced
            // so that the blocks stack up, inset by 10 on both sides.
            Block();
            Fenster->AktBlock.Rechteck = Fenster->AktBlock.Inhalt =
                TRect(Fenster->Druckbereich.left + 10, oben, Fenster->Druckbereich.right - 10, oben);
            (Fenster->*s)(dc, 1);
            // The block's height is known only after the call. A block at 40 that is 30 high puts
            // the next one at 80; a page without content still moves it on by 10.
            oben += Fenster->AktBlock.Hoehe + 10;
        }
    }
    // The relative name puts the picture into the directory the test runs in, for looking at by
    // eye, and a later run overwrites it.
    ASSERT_TRUE(bild.save("renovierung.png"));
    // The point lies ten rows below the top of the first block, the chapter heading. If it is
    // still white, nothing was painted there.
    EXPECT_NE(bild.pixel(45, 50), qRgb(255, 255, 255));
}

} // namespace
