// The calculation-basis chapter of the project sheet on the sample project: the texts that
// fill in a number, the standards by edition, which blocks a proof kind gets, the definitions
// and the boundary conditions by the variant's settings, the names printed for the climate
// data sets, the pages on the recording device, and the chapter of the proof sheet drawn to
// pictures.

#include "blaetter/Einpassen.h"
#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/bauphysik/Berechnungsgrundlagen.h"
#include "shell/TProgrammDatenblaetter.h"

#include "gdi/GdiConstants.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/TMDI.h"
#include "programm/Datenblaetter.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "texte/DatacoreTexte.h"
#include "toolbelt/QVRSprintf.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace berechnungsgrundlagen_test {

using gdi::TKind;
using namespace berechnungsgrundlagen;

// Windows-1252 from UTF-8 (the texts of this file are UTF-8, the program's Windows-1252).
std::string W(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()).toLatin1().toStdString(); }

// Fixture for the calculation-basis pages. SetUp opens a project sheet window on the sample
// project and puts its current variant into a known state. A test then changes settings on V and
// calls a page of Fenster directly, or through Seite() when it wants the laid-out text. Neubau()
// is the common starting point, so the case tables below need to name only what differs from it.
class TBerechnungsgrundlagenTest : public TBlattTest {
protected:
    // The order matters: the window and V have to exist before Neubau(), which writes through V.
    void SetUp() override
    {
        TBlattTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would go on with a half-built state.
        if (HasFatalFailure()) return;
        // Every expected text with a number depends on this, for instance 3.14159 at two places
        // comes out as "3,14". The first character is the thousands separator.
        SetSPRINTFCharacters('.', ','); // the sheet's numbers with a decimal comma
        P = Zustand().Projekt();
        // The factory's result is cast to the concrete window type because the tests reach into
        // its blocks, texts and page methods. Another window type would give null, which the
        // assertion catches before the pointer is used.
        Fenster = dynamic_cast<TDatenWindow*>(
            Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Projekt", BlattProjekt));
        ASSERT_NE(Fenster, nullptr);
        V = P->AktVariante;
        Neubau();
    }
    // A residential building to be erected under the 2002/2004 edition, monthly balance, the
    // settings of a new variant.
    void Neubau()
    {
        // Edition selector 2 goes with zero in both values of the next line, the same triple that
        // Ausgabe(2) writes. The three belong together and have to be changed together.
        V->EnEVAusgabe = 2;
        V->Wert227 = V->Wert231 = 0;
        V->Bestandsgebaeude = 0;
        V->BestandMassnahme = 0;
        V->AVePruefung = 0;
        V->Gebaeudetyp = 0;
        V->KleinesGebaeude = 0;
        V->Sonderheizung = 0;
        V->SonderfallAusgabe1 = 3;
        V->ErweiterungMin30m3 = 1;
        V->ErweiterungSonderfall = 0;
        V->Nutzung = 0;
        V->VereinfachtesVerfahren = 0;
        // Each entry stands for an exception paragraph of the definitions. With all of them at 0
        // the definitions go straight from the opening sentence to the area A.
        std::fill(std::begin(V->Wert452), std::end(V->Wert452), 0);
        // Mass class: 1 prints the building as heavy ("schweres"), 0 as light ("leichtes");
        // another value such as 2 leaves the sentence out.
        V->Wert428 = 1;
        V->V_LuftEingegeben = 0;
        V->BisDreiGeschosse = 0;
        // Thermal-bridge mode 0 prints the flat surcharge of 0,10 W/(m²K). Modes 1 and 2 print
        // 0,15 and 0,05, modes 3 and 4 the exact proof.
        V->WBVerfahren = 0;
        V->Ausweisschalter1 = 1;
        // 19.0 is the value printed without a remark; a different one, such as 20.5, is printed as
        // deviating from the standard.
        V->Theta_i = 19.0;
        V->Waermespeicherfaehigkeit = 50.0;
        V->c_wirk_NA = 18.0;
        // While this is 0 the own gains, hours and hot water below do not reach the text: an
        // office prints 6,0 W/m² and 10,0 hours although 5.0 and 7.0 are stored here. The stored
        // values equal the residential defaults, so switching it on alone changes nothing for a
        // residential building.
        V->EigeneRandbedingungen = 0;
        V->Innentemperatur = 19.0;
        V->InterneGewinne = 5.0;
        V->Nachtabschaltung = 7.0;
        V->Warmwasserbedarf = 12.5;
        V->q_i_Eigen = 0;
        V->q_i_Eingabe = 0.0;
        // Night setback hours of a building that is neither residential nor office (Nutzung 2).
        // They are printed even when own conditions are on.
        V->BilanzZusatz.t_NA_Sonstige = 0.0;
        V->Dichtheitsnachweis = 0;
        // 0 selects the standard data sets for radiation and outside temperature, which is what
        // lets the text speak of the reference climate.
        V->Abweichung1 = V->Abweichung2 = 0;
        // These two matter to the climate paragraph: set to 2 and 1 they make it name the data
        // sets as a deviation although both are still the standard ones. A case that changes a
        // further field needs a reset for it in this method, or its value carries over into the
        // next case.
        V->Anlagenverfahren = 0;
        V->HeizgrenzWahl = 0;
    }
    // Switches the edition with the two values that go with it: selector 2 gives 0 and 0, selector
    // 0 gives 10000 and 0, selector 1 gives 10000 and 5000. It touches nothing else, so a building
    // type set earlier stays.
    void Ausgabe(int selektor)
    {
        V->EnEVAusgabe = static_cast<int16_t>(selektor);
        V->Wert227 = selektor == 2 ? 0 : 10000;
        V->Wert231 = selektor == 1 ? 5000 : 0;
    }
    // Gives the window a fresh block before a page is called. The pages write their height and
    // name into AktBlock, so a block used before would carry over the results of the previous
    // call.
    void Block()
    {
        Fenster->AktBlock = TBlock();
        // Full print width with top and bottom both at 100, so the block starts without a height
        // of its own.
        Fenster->AktBlock.Rechteck = Fenster->AktBlock.Inhalt =
            TRect(Fenster->Druckbereich.left, 100, Fenster->Druckbereich.right, 100);
        // Block pages count from 1 while SichtbareSeite counts from 0. The added 1 puts the block
        // on the page being shown, the condition for drawing anything.
        Fenster->AktBlock.Seite = Fenster->Text->SichtbareSeite + 1;
    }
    // The text a page laid out, or "-" when it laid out nothing; its symbols in the notation of
    // the formulas, without the marks around them.
    std::string Seite(void (TDatenWindow::*seite)(TDC&, int))
    {
        // The page runs with 0 as its second argument, the measuring pass: it still builds
        // Blocktext and the height but draws nothing, so this device only has to be there.
        TRecordingDC dc;
        Block();
        (Fenster->*seite)(dc, 0);
        // The height decides, not the text, so whatever Blocktext holds after a page that laid out
        // nothing cannot pass for its output.
        if (Fenster->AktBlock.Hoehe <= 0) return "-";
        std::string t = Fenster->Blocktext;
        // The marks sit around the symbols inside the text. Taking them out lets expected texts be
        // written plainly, as in "V_e" or "q_i · A_N".
        t.erase(std::remove(t.begin(), t.end(), einpassen::Formelmarke), t.end());
        return t;
    }
    std::string Definitionen() { return Seite(&TDatenWindow::EnEVDefinitionenZeichnen); }
    // Despite its name this page lays out the whole boundary-conditions block: inside temperature,
    // heat capacity, internal gains, hot water, night setback, airtightness and climate data.
    std::string Randbedingungen() { return Seite(&TDatenWindow::WaermespeicherfaehigkeitZeichnen); }

    TGesamtProjekt* P = nullptr;
    // The current variant of P, not a copy: changes made here are what the pages read at their
    // next call. The fixture deletes none of the three pointers.
    TProjekt* V = nullptr;
    TDatenWindow* Fenster = nullptr;
};

// Only the searched piece is converted. The text has to be in the program's encoding already, as
// Seite() returns it; otherwise pieces with umlauts would not be found.
bool Enthaelt(const std::string& text, const std::string& utf8) { return text.find(W(utf8)) != std::string::npos; }

// A text of the table that fills in a number takes exactly the values its page passes, and a
// text with other conversions cannot make the page read anything.
TEST_F(TBerechnungsgrundlagenTest, EveryNumberTextTakesExactlyTheValuesItIsGiven)
{
    for (const TZahltext& t : Zahltexte()) {
        const std::string text = Text(t.Nummer);
        // Stops the test at a number missing from the text table, since counting conversions in an
        // empty text would say nothing useful.
        ASSERT_FALSE(text.empty()) << t.Nummer;
        // Starts as true on purpose: the check below passes only if Umwandlungen() itself writes
        // false for a text without foreign conversions.
        bool fremd = true;
        EXPECT_EQ(Umwandlungen(text, &fremd), t.Werte) << t.Nummer << ": " << text;
        EXPECT_FALSE(fremd) << t.Nummer << ": " << text;
    }
    // Only the first number conversion is filled; "%s", "%d", a second "%f" and a lone '%'
    // stay as they are, "%%" is one percent sign.
    bool fremd = false;
    // Two number conversions, "%4.2lf" and "%f", among things that must not be counted. The flag
    // starts as false this time, so it has to be raised by the call.
    const std::string boese = "%s %d %4.2lf %f 100%% %";
    EXPECT_EQ(Umwandlungen(boese, &fremd), 2);
    EXPECT_TRUE(fremd);
    // 3.14159 goes into "%4.2lf" and gives "3,14", which fills the width of 4 exactly. The later
    // "%f" gets no value and stays as text.
    EXPECT_EQ(ZahlEinsetzen(boese, 3.14159), "%s %d 3,14 %f 100% %");
    // "-2,000" has six characters, so the width of 8 puts two blanks in front; with the blank
    // missing after "c =" in the pattern, those two are the whole gap.
    EXPECT_EQ(ZahlEinsetzen("c =%8.3f.", -2.0), "c =  -2,000.");
    // No conversion to fill, yet the pair of percent signs still becomes one. The pair has to be
    // consumed as a unit: its second sign followed by " d" would otherwise read as an integer
    // conversion with a blank flag.
    EXPECT_EQ(ZahlEinsetzen("50%% der", 1.0), "50% der");
}

// The standards list: the regulation and DIN V 4701-10 by the edition, the rest the same.
TEST_F(TBerechnungsgrundlagenTest, TheStandardsListFollowsTheEdition)
{
    const std::string din4108 =
        "DIN 4108-2, Ausgabe 2003-07: Mindestanforderungen an den Wärmeschutz\n"
        "DIN 4108-3, Ausgabe 2001-07, Berichtigungen zu DIN 4108-3:2001-07, Ausgabe 2002-04, : Klimabedingter Feuchteschutz\n"
        "DIN V 4108-4, Ausgabe 2007-06: Wärme- und feuchteschutztechnische Bemessungswerte\n"
        "DIN V 4108-6, Ausgabe 2003-06: Berechnung des Jahresheizwärme- und des Jahresheizenergiebedarfs, geändert durch "
        "DIN V 4108-6 Berichtigung 1 2004-03\n"
        "DIN EN ISO 6946, Ausgabe 2008-04: Wärmedurchlasswiderstand und Wärmedurchgangskoeffizient\n"
        "DIN EN ISO 10077-1, Ausgabe 2006-12: Wärmetechnisches Verhalten von Fenstern, Türen und Abschlüssen\n"
        "DIN EN ISO 13370, Ausgabe 1998-10: Wärmeübertragung über das Erdreich\n";
    const std::string ende =
        "DIN V 4701-12, Ausgabe 2004-02: Energetische Bewertung heiz- und raumlufttechnischer Anlagen im Bestand\n"
        "PAS 1027, Ausgabe 2004-02: Energetische Bewertung heiz- und raumlufttechnischer Anlagen im Bestand, Ergänzung zur "
        "DIN 4701-12\n"
        "Anmerkung: Die verwendeten Werte zur Wärmeleitfähigkeit von Baustoffen (lambda-Werte) sind Bemessungswerte\n";
    const std::string enev = "Verordnung über energiesparenden Wärmeschutz und energiesparende Anlagentechnik bei "
                             "Gebäuden (Energieeinsparverordnung - EnEV) vom ";
    const std::string din4701 =
        "DIN V 4701-10, Ausgabe 2003-08: Energetische Bewertung heiz- und raumlufttechnischer Anlagen";
    // What varies by edition is the date that ends the regulation's line and the amendment added
    // to DIN V 4701-10. Selectors 0 and 1 expect the same text, selector 2 the earlier date and no
    // amendment.
    const struct {
        int selektor;
        const char *datum, *aenderung;
    } faelle[] = {{2, "07. Dezember 2004", ""}, {0, "24. Juli 2007", ", geändert durch A1 : 2006-12"},
                  {1, "24. Juli 2007", ", geändert durch A1 : 2006-12"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.selektor);
        Ausgabe(f.selektor);
        // The amendment goes before the line break, so it continues the DIN V 4701-10 line; for
        // selector 2 it is empty and the line ends after the title. Comparing the whole text also
        // fixes the order of the entries.
        const std::string soll = "\nFolgende Normen und Verordnungen werden verwendet:\n\n" + enev + f.datum + "\n" +
                                 din4108 + din4701 + f.aenderung + "\n" + ende;
        EXPECT_EQ(Seite(&TDatenWindow::NormenlisteZeichnen), W(soll));
        // A small building or a change of components lists the same.
        V->Bestandsgebaeude = 1;
        // With BestandMassnahme still 0 from Neubau() this is the change of components, which
        // loses the definitions and boundary-conditions blocks but keeps this list.
        EXPECT_EQ(Seite(&TDatenWindow::NormenlisteZeichnen), W(soll));
        // Put back by hand because Ausgabe() does not reset it; the next edition has to start from
        // the new building again.
        V->Bestandsgebaeude = 0;
    }
}

// Which proof kinds get the definitions block (and its opening sentence) and the
// boundary-conditions block.
TEST_F(TBerechnungsgrundlagenTest, TheBlocksAProofKindGets)
{
    const std::string heizwaerme = "Die Berechnung des Heizwärme- bzw Heizenergiebedarfs erfolgt unter folgenden Annahmen:";
    const std::string transmission =
        "Die Berechnung des spezifischen Transmissionswärmeverlusts erfolgt unter folgenden Annahmen:";
    // Turns the variant into an existing building with the given measure. In the rows below 1 is
    // an extension, 3 the A/Ve procedure, and 0 the change of components or, with AVePruefung set,
    // the A/Ve check.
    const auto bestand = [](TProjekt& v, int massnahme) {
        v.Bestandsgebaeude = 1;
        v.BestandMassnahme = static_cast<int16_t>(massnahme);
    };
    // The two blocks are decided separately. Kinds 5 and 7 have no definitions but can have
    // boundary conditions, while kind 4 has the transmission sentence and gets boundary conditions
    // only with Ausweisschalter1 set. Low inside temperatures (Gebaeudetyp 1) move the kind up by
    // one, from 0 to 1, 2 to 3 and 13 to 14, and take the boundary conditions away.
    const struct {
        const char* fall;
        std::function<void(TProjekt&)> setzen;
        // The proof kind WelcherNachweisEnEV() must derive from the settings. It is checked too,
        // so that a row cannot pass with the right blocks for the wrong kind.
        int art;
        std::string eroeffnung; // UTF-8, "-" for no definitions block
        bool randbedingungen;
    } faelle[] = {
        {"new building", [](TProjekt&) {}, 0, heizwaerme, true},
        {"new building, low inside temperatures", [](TProjekt& v) { v.Gebaeudetyp = 1; }, 1, transmission, false},
        {"extension", [&](TProjekt& v) { bestand(v, 1); }, 2, heizwaerme, true},
        {"extension, low", [&](TProjekt& v) { bestand(v, 1); v.Gebaeudetyp = 1; }, 3, transmission, false},
        {"special heating, full balance clear", [](TProjekt& v) { v.Sonderheizung = 1; v.Ausweisschalter1 = 0; }, 4,
         transmission, false},
        {"special heating, full balance set", [](TProjekt& v) { v.Sonderheizung = 1; }, 4, transmission, true},
        {"extension with special heating, full balance set", [&](TProjekt& v) { bestand(v, 1); v.Sonderheizung = 1; },
         5, "-", true},
        {"extension with special heating, full balance clear",
         [&](TProjekt& v) { bestand(v, 1); v.Sonderheizung = 1; v.Ausweisschalter1 = 0; }, 5, "-", false},
        {"A/Ve check", [&](TProjekt& v) { bestand(v, 0); v.AVePruefung = 1; }, 6, heizwaerme, true},
        {"A/Ve check, special heating, full balance set",
         [&](TProjekt& v) { bestand(v, 0); v.AVePruefung = 1; v.Sonderheizung = 1; }, 7, "-", true},
        {"A/Ve procedure, low", [&](TProjekt& v) { bestand(v, 3); v.Gebaeudetyp = 1; }, 8, transmission, false},
        {"change of components", [&](TProjekt& v) { bestand(v, 0); }, 13, "-", false},
        {"change of components, low", [&](TProjekt& v) { bestand(v, 0); v.Gebaeudetyp = 1; }, 14, "-", false},
        {"restricted requirements", [](TProjekt& v) { v.Gebaeudetyp = 2; }, 15, transmission, false},
        {"third edition, low",
         [](TProjekt& v) {
             // The same three values as Ausgabe(1), written out because a row works on the variant
             // it is handed. This edition changes the opening sentence, which speaks of the
             // transfer coefficient in place of the heat loss.
             v.EnEVAusgabe = 1;
             v.Wert227 = 10000;
             v.Wert231 = 5000;
             v.SonderfallAusgabe1 = 1;
             v.Gebaeudetyp = 1;
         },
         1, "Die Berechnung des spezifischen Transmissionswärmetransferkoeffizienten erfolgt unter folgenden Annahmen:",
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Goes before the row's own settings; rows such as the special heating ones would
        // otherwise leave their switches set for those after them.
        Neubau();
        f.setzen(*V);
        // Fatal, so a wrong kind ends the whole test here, before block differences that would
        // only follow from it are reported.
        ASSERT_EQ(WelcherNachweisEnEV(*V), f.art);
        const std::string d = Definitionen();
        // The text begins with a line break, so the search for the end of the first line starts at
        // position 1. From position 0 it would find that leading break and compare an empty piece.
        if (f.eroeffnung == "-") EXPECT_EQ(d, "-");
        else EXPECT_EQ(d.substr(0, d.find('\n', 1)), W("\n" + f.eroeffnung));
        // Randbedingungen() returns "-" when the page laid out nothing, so the comparison turns
        // presence into a bool.
        EXPECT_EQ(Randbedingungen() != "-", f.randbedingungen) << Fenster->Blocktext;
    }
}

// The definitions block in full for a new building, then its paragraphs by the settings.
TEST_F(TBerechnungsgrundlagenTest, TheDefinitionsFollowTheSettings)
{
    // Runs on the state SetUp left, with thermal-bridge mode 0 and no exceptions. The full text
    // pins down headings, blank lines and the order of the paragraphs, so the rows further down
    // can look for single pieces.
    EXPECT_EQ(Definitionen(),
              W("\nDie Berechnung des Heizwärme- bzw Heizenergiebedarfs erfolgt unter folgenden Annahmen:"
                "\n\nWärmeübertragende Umfassungsfläche A (EnEV, Anhang 1, 1.3)\nDie wärmeübertragende "
                "Umfassungsfläche A eines Gebäudes ist nach Anhang B der DIN EN ISO 13789:1999-10, Fall "
                "'Außenabmessung' zu ermitteln."
                "\n\nBeheiztes Gebäudevolumen V_e (EnEV, Anhang 1, 1.3)\nDas beheizte Gebäudevolumen V_e ist das "
                "Volumen, das von der wärmeübertragenden Umfassungsfläche A umschlossen wird."
                "\n\nBeheiztes Luftvolumen V (EnEV, Anhang 1, 2.4)\nDas beheizte Luftvolumen V darf vereinfachend wie "
                "folgt aus dem beheizten Gebäudevolumen V_e berechnet werden:   V = 0,80 · V_e "
                "\n\nGebäudenutzfläche A_N (EnEV, Anhang 1, 1.3)\nDie Gebäudenutzfläche A_N wird bei Wohngebäuden wie "
                "folgt ermittelt:   A_N = 0,32 · V_e "
                "\n\nBerücksichtigung der Wärmebrücken (EnEV, Anhang 1, 2.5)\nOhne weiteren Nachweis darf die "
                "Berücksichtigung dadurch erfolgen, dass für die gesamte wärmeübertragende Umfassungsfläche die "
                "Wärmedurchgangskoeffizienten um dU = 0,10 W/(m²K) erhöht werden.\n"));

    // All four exceptions, each after an empty line, in their order.
    std::fill(std::begin(V->Wert452), std::end(V->Wert452), 1);
    const std::string d = Definitionen();
    // Each search begins behind the previous hit, which is what checks the order. The fourth piece
    // starts with the last words of the paragraph before it, so it also shows that the hardship
    // case follows directly; the fifth shows that the definitions come after the exceptions.
    size_t bei = 0;
    for (const char* absatz :
         {"\n\nAusnahme Baudenkmal\nSoweit bei Baudenkmälern oder sonstiger besonders erhaltenswerter Bausubstanz",
          "\n\nAusnahme\nSoweit durch andere als in der EnEV vorgesehene Maßnahmen",
          "\n\nAusnahme\nSoweit das beheizte Gebäudevolumen eines zu errichtenden Gebäudes 100m³ nicht übersteigt",
          "festgelegten Höchstwerte nicht überschreiten. \n\nHärtefall\nDie nach Landesrecht zuständigen Stellen "
          "können auf Antrag von den Anforderungen der EnEV befreien",
          "\n\nWärmeübertragende Umfassungsfläche A"}) {
        const size_t p = d.find(W(absatz), bei);
        // Has to be fatal: adding 1 to npos gives 0, and the next search would start again from
        // the beginning of the text.
        ASSERT_NE(p, std::string::npos) << absatz;
        bei = p + 1;
    }

    const struct {
        const char* fall;
        std::function<void(TProjekt&)> setzen;
        // Pieces that must occur and pieces that must not. The second list catches a branch
        // printing beside the right one, for example "0,80" when the factor for up to three
        // storeys is 0,76, or "%%" left unresolved in "50%".
        std::vector<std::string> mit, ohne; // UTF-8
    } faelle[] = {
        {"thermal bridges of an existing building with inside insulation", [](TProjekt& v) { v.WBVerfahren = 1; },
         {"(EnEV, Anhang 1, 2.5)\nSind bei bestehenden Gebäuden mehr als 50% der Außenwände",
          "um dU = 0,15 W/(m²K) erhöht werden.\n"},
         {"%%", "0,10"}},
        {"rule constructions kept", [](TProjekt& v) { v.WBVerfahren = 2; }, {"um dU = 0,05 W/(m²K) erhöht werden.\n"}, {}},
        {"exact proof, method 3", [](TProjekt& v) { v.WBVerfahren = 3; },
         {"2.5)\nEs wurde ein genauer Nachweis der Wärmebrücken nach DIN V 4108-6 in Verbindung mit weiteren "
          "anerkannten Regeln der Technik geführt.\n"},
         {}},
        {"exact proof, method 4", [](TProjekt& v) { v.WBVerfahren = 4; }, {"2.5)\nEs wurde ein genauer Nachweis"}, {}},
        {"a thermal-bridge mode beyond the list", [](TProjekt& v) { v.WBVerfahren = 5; },
         {"Berücksichtigung der Wärmebrücken (EnEV, Anhang 1, 2.5)\n"}, {"dU =", "genauer Nachweis"}},
        {"simplified procedure", [](TProjekt& v) { v.VereinfachtesVerfahren = 1; },
         {"\n\nBerücksichtigung der Wärmebrücken (EnEV, Anhang 1, 3)\nDer Einfluss der Wärmebrücken ist durch "
          "Anwendung der Planungsbeispiele nach DIN 4108 Bbl. 2: 2004-01 zu begrenzen.\n"},
         {"2.5)"}},
        {"simplified procedure, 2007", [](TProjekt& v) { v.VereinfachtesVerfahren = 1; v.EnEVAusgabe = 0; v.Wert227 = 10000; },
         {"(EnEV, Anlage 1, 3)\n", "Bbl. 2: 2006-03 zu begrenzen.\n", "Umfassungsfläche A (EnEV, Anlage 1, 1.4.1)",
          "Gebäudevolumen V_e (EnEV, Anlage 1, 1.4.2)", "Luftvolumen V (EnEV, Anlage 1, 2.4)",
          "Gebäudenutzfläche A_N (EnEV, Anlage 1, 1.4.4)"},
         {"Anhang 1"}},
        {"at most three full storeys", [](TProjekt& v) { v.BisDreiGeschosse = 1; },
         {"berechnet werden:   V = 0,76 · V_e   bei Gebäuden bis zu 3 Vollgeschossen\n\n"}, {"0,80"}},
        {"air volume entered", [](TProjekt& v) { v.V_LuftEingegeben = 1; v.V = 612.5; },
         {"\nDas beheizte Luftvolumen V wurde nach DIN EN 832 ermittelt:   V = 612,50 m³\n\n"}, {"0,80", "0,76"}},
        {"non-residential", [](TProjekt& v) { v.Nutzung = 2; }, {}, {"Gebäudenutzfläche A_N", "0,32"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The row with the entered air volume leaves 612.5 in V->V, which does no harm since
        // V_LuftEingegeben is cleared here and the factor formula is printed again.
        Neubau();
        f.setzen(*V);
        const std::string t = Definitionen();
        for (const std::string& m : f.mit) EXPECT_TRUE(Enthaelt(t, m)) << m << "\n" << t;
        for (const std::string& o : f.ohne) EXPECT_FALSE(Enthaelt(t, o)) << o << "\n" << t;
    }
}

// The boundary conditions in full for a new building, in full for the simplified procedure,
// then their sentences by the settings.
TEST_F(TBerechnungsgrundlagenTest, TheBoundaryConditionsFollowTheSettings)
{
    // Ends with a line break, so the sentence on q_i that follows starts a line of its own. The
    // rows below rely on this when they search for that sentence with a leading break.
    const std::string gewinne =
        "\n\nInterne Wärmegewinne (DIN V 4108-6, Anhang D, Tabelle D.3)\nDie mittleren internen "
        "Brutto-Wärmegewinne Phi errechnen sich aus der mittleren internen Wärmeleistung q_i und der "
        "Gebäudenutzfläche A_N wie folgt: Phi = q_i · A_N.\n";
    // Kept apart because the full text, the simplified one and a row of the table all expect it
    // unchanged.
    const std::string warmwasser = "\n\nWarmwasserbereitung (EnEV, Anhang 1, 2.2)\nAls Nutz-Wärmebedarf für die "
                                   "Warmwasserbereitung wird 12,5 kWh/m²a angesetzt.";
    const std::string nicht_gemessen = "\nEs erfolgt keine Messung der Dichtheit des gesamten Gebäudes.";
    // The full text for the monthly balance, with the two capacities 50.0 and 18.0 printed to two
    // places and the other numbers to one.
    EXPECT_EQ(Randbedingungen(),
              W("\nDie mittlere Gebäude-Innentemperatur wird nach DIN V 4108-6, Anhang D, Tabelle D.3 auf 19,0 °C "
                "festgelegt.\n\nWirksame Wärmespeicherfähigkeit (DIN V 4108-6, 6.5.2)\nDas Gebäude wird als schweres "
                "Gebäude eingestuft.\nDie wirksame Wärmespeicherfähigkeit zur Bestimmung des Ausnutzungsgrades "
                "solarer und interner Wärmegewinne beträgt:\nc_wirk = 50,00 Wh/(m³ K) · V_e (beheiztes "
                "Gebäudevolumen).\nDie wirksame Wärmespeicherfähigkeit zur Berücksichtigung der Heizunterbrechung bei "
                "Nachtabschaltung beträgt:\nc_wirk = 18,00 Wh/(m³ K) · V_e (beheiztes Gebäudevolumen)." +
                gewinne + "Bei Wohngebäuden wird q_i auf 5,0 W/m² gesetzt." + warmwasser +
                "\n\nDie Nachtabschaltung (Heizunterbrechung) wird mit 7,0 Stunden angenommen."
                "\n\nDichtheit des gesamten Gebäudes (DIN V 4108-6, Anhang D, Tabelle D.3)" +
                nicht_gemessen +
                "\n\nMeteorologische Daten (DIN V 4108-6, Anhang D, Tabelle D.3)\nEs wird das Referenzklima "
                "Deutschland nach Tabelle D.5 verwendet.\n"));
    // The simplified procedure drops inside temperature, heat capacity and night setback, takes
    // the gains as 22 · A_N, and refers to Table D.1 in place of D.3. The first Neubau() in the
    // loop below clears the switch again.
    V->VereinfachtesVerfahren = 1;
    EXPECT_EQ(Randbedingungen(),
              W("\n\nInterne Wärmegewinne (EnEV, Anhang 1, Tabelle 2)\nDie internen Wärmegewinne werden aus der "
                "Gebäudenutzfläche A_N berechnet: Q_i = 22 · A_N." +
                warmwasser + "\n\nDichtheit des gesamten Gebäudes (DIN V 4108-6, Anhang D, Tabelle D.1)" +
                nicht_gemessen +
                "\n\nMeteorologische Daten (DIN V 4108-6, Anhang D, Tabelle D.1)\nEs wird der Gradtagzahlfaktor für "
                "den mittleren Standort Deutschland verwendet.\n"));

    // Only turns the own values on; which values count is up to the row. Left as Neubau() set them
    // they are 5.0 W/m², 7.0 hours and 12.5 kWh/m²a.
    const auto eigen = [](TProjekt& v) { v.EigeneRandbedingungen = 1; };
    // An own value is called a deviation only if it differs from the default of the use: 5.0 W/m²
    // and 7.0 hours for a residential building, 6.0 and 10.0 for an office. So 4.5 deviates and an
    // office's own 6.0 does not. Hot water is different: outside residential use it appears only
    // with own conditions, and then as a deviation, even at 0.0 or 12.5.
    const struct {
        const char* fall;
        std::function<void(TProjekt&)> setzen;
        // In the climate rows Abweichung1 picks the radiation set and Abweichung2 the temperature
        // set, each with its own numbering: Garmisch-Partenkirchen is 15 in one and 38 in the
        // other. The numbers 16 and 40 print the names entered in the variant's own text fields.
        std::vector<std::string> mit, ohne; // UTF-8
    } faelle[] = {
        {"own qi 5.0 of a residential building", [&](TProjekt& v) { eigen(v); },
         {"\nBei Wohngebäuden wird q_i auf 5,0 W/m² gesetzt.", warmwasser, "mit 7,0 Stunden", "auf 19,0 °C"},
         {"Tabelle D.3 wird q_i", "abweichend von der EnEV", "Tabelle D.3 mit"}},
        {"own qi 4.5", [&](TProjekt& v) { eigen(v); v.InterneGewinne = 4.5; },
         {"\nAbweichend von DIN V 4108-6, Anhang D, Tabelle D.3 wird q_i auf 4,5 W/m² gesetzt."}, {"Bei Wohngebäuden"}},
        {"office", [](TProjekt& v) { v.Nutzung = 1; },
         {"\nBei Büro- und Verwaltungsgebäuden wird q_i auf 6,0 W/m² gesetzt.",
          "\n\nDie Nachtabschaltung (Heizunterbrechung) wird mit 10,0 Stunden angenommen."},
         {"Warmwasserbereitung"}},
        {"office, own 6.0 and 10.0 hours", [&](TProjekt& v) { v.Nutzung = 1; eigen(v); v.InterneGewinne = 6.0; v.Nachtabschaltung = 10.0; v.Warmwasserbedarf = 0.0; },
         {"wird q_i auf 6,0 W/m² gesetzt.", "mit 10,0 Stunden angenommen.",
          "(EnEV, Anhang 1, 2.2)\nAls Nutz-Wärmebedarf für die Warmwasserbereitung wird abweichend von der EnEV 0,0 "
          "kWh/m²a angesetzt."},
         {"Tabelle D.3 wird q_i", "Tabelle D.3 mit"}},
        {"office, own 8 hours", [&](TProjekt& v) { v.Nutzung = 1; eigen(v); v.InterneGewinne = 6.0; v.Nachtabschaltung = 8.0; },
         {"\n\nDie Nachtabschaltung (Heizunterbrechung) wird abweichend von DIN V 4108-6, Anhang D, Tabelle D.3 mit "
          "8,0 Stunden angenommen."},
         {}},
        {"other building", [](TProjekt& v) { v.Nutzung = 2; v.BilanzZusatz.t_NA_Sonstige = 6.5; },
         {"\nBei dem vorliegenden Gebäude wird q_i auf 5,0 W/m² gesetzt.", "mit 6,5 Stunden angenommen."},
         {"Warmwasserbereitung"}},
        {"other building, qi by other rules", [](TProjekt& v) { v.Nutzung = 2; v.q_i_Eigen = 1; v.q_i_Eingabe = 3.5; },
         {"\nBei dem vorliegenden Gebäude wird q_i nach anderen Regeln der Technik auf 3,5 W/m² gesetzt.",
          "mit 0,0 Stunden"},
         {}},
        {"other building, own conditions",
         [&](TProjekt& v) { v.Nutzung = 2; eigen(v); v.InterneGewinne = 4.0; v.Nachtabschaltung = 9.0; v.BilanzZusatz.t_NA_Sonstige = 6.5; },
         {"nach anderen Regeln der Technik auf 4,0 W/m² gesetzt.",
          "Die Nachtabschaltung (Heizunterbrechung) wird mit 6,5 Stunden angenommen.",
          "wird abweichend von der EnEV 12,5 kWh/m²a angesetzt."},
         {}},
        {"own hot water", [&](TProjekt& v) { eigen(v); v.Warmwasserbedarf = 10.0; },
         {"wird abweichend von der EnEV 10,0 kWh/m²a angesetzt."}, {"wird 12,5"}},
        {"inside temperature 20.5", [](TProjekt& v) { v.Theta_i = 20.5; },
         {"\nDie mittlere Gebäude-Innentemperatur wird abweichend von DIN V 4108-6, Anhang D, Tabelle D.3 auf 20,5 "
          "°C festgelegt.\n"},
         {"19,0"}},
        {"light building, other capacities", [](TProjekt& v) { v.Wert428 = 0; v.Waermespeicherfaehigkeit = 15.0; v.c_wirk_NA = 12.0; },
         {"(DIN V 4108-6, 6.5.2)\nDas Gebäude wird als leichtes Gebäude eingestuft.\n",
          "\nc_wirk = 15,00 Wh/(m³ K) · V_e (beheiztes Gebäudevolumen).", "\nc_wirk = 12,00 Wh/(m³ K)"},
         {"schweres"}},
        {"a mass class beyond the list", [](TProjekt& v) { v.Wert428 = 2; }, {"(DIN V 4108-6, 6.5.2)\n\nDie wirksame"},
         {"leichtes", "schweres"}},
        {"airtightness measured", [](TProjekt& v) { v.Dichtheitsnachweis = 1; },
         {"Tabelle D.3)\nEs erfolgt eine Messung der Dichtheit des gesamten Gebäudes."}, {"keine Messung"}},
        {"own data sets", [](TProjekt& v) { v.Abweichung1 = 16; v.Abweichung2 = 40; std::strcpy(v.Text22938, "Messung Dach"); std::strcpy(v.Text19454, "Wetterstation Berg"); },
         {"\n\nMeteorologische Daten (abweichend von DIN V 4108-6, Anhang D, Tabelle D.3)\nStrahlungsintensitäten: "
          "Messung Dach\nAußenlufttemperaturen: Wetterstation Berg\n"},
         {"Referenzklima"}},
        {"the sets of region 1", [](TProjekt& v) { v.Abweichung1 = 1; v.Abweichung2 = 1; },
         {"\nStrahlungsintensitäten: Referenzregion 1 (Norderney)\nAußenlufttemperaturen: Norderney\n"}, {"Noderney"}},
        {"the sets of region 15", [](TProjekt& v) { v.Abweichung1 = 15; v.Abweichung2 = 38; },
         {"Strahlungsintensitäten: Referenzregion 15 (Garmisch-Partenkirchen)\nAußenlufttemperaturen: "
          "Garmisch-Partenkirchen\n"},
         {}},
        {"standard sets, not under public law", [](TProjekt& v) { v.Anlagenverfahren = 2; v.HeizgrenzWahl = 1; },
         {"(abweichend von DIN V 4108-6, Anhang D, Tabelle D.3)\nStrahlungsintensitäten: Deutschland\n"
          "Außenlufttemperaturen: Deutschland\n"},
         {"Referenzklima"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Also needed before the first row, because the simplified procedure is still switched on
        // from the check above.
        Neubau();
        f.setzen(*V);
        const std::string t = Randbedingungen();
        for (const std::string& m : f.mit) EXPECT_TRUE(Enthaelt(t, m)) << m << "\n" << t;
        for (const std::string& o : f.ohne) EXPECT_FALSE(Enthaelt(t, o)) << o << "\n" << t;
    }
}

// Names misspelt in the stored texts print right where they are only printed; the
// certificate hand-over keeps its stored name of a location.
TEST_F(TBerechnungsgrundlagenTest, TheSheetsPrintTheNamesRight)
{
    // The stored text 8651 has to keep its spelling while the printed name is right, so the
    // correction belongs in Temperaturdatensatz(). Changing the text table would break the second
    // check.
    EXPECT_EQ(Temperaturdatensatz(*V, 1), "Norderney");
    EXPECT_EQ(Text(8651), "Noderney");
    EXPECT_EQ(Temperaturdatensatz(*V, 38), "Garmisch-Partenkirchen");
    EXPECT_EQ(Strahlungsdatensatz(*V, 15), "Referenzregion 15 (Garmisch-Partenkirchen)");
    // 0 is the standard set, so it gives a name, not an empty text.
    EXPECT_EQ(Strahlungsdatensatz(*V, 0), "Deutschland");
    EXPECT_EQ(Temperaturdatensatz(*V, 39), "Oberstdorf");
    // One past 16, the number of the own radiation set. Numbers outside the range, below zero as
    // well, give an empty text.
    EXPECT_EQ(Strahlungsdatensatz(*V, 17), "");
    EXPECT_EQ(Temperaturdatensatz(*V, -1), "");
    EXPECT_EQ(Text(7248), "Teilweise beheizter Keller");
    // Both lookups must give the same spelling for this text.
    EXPECT_EQ(DatacoreText(7248), "Teilweise beheizter Keller");
}

// The pages on the recording device: the heading, nothing drawn on the measuring pass or for a
// block of another page, the same height either way, no room for a page with nothing to say.
TEST_F(TBerechnungsgrundlagenTest, ThePagesLayOutOnEveryPassAndDrawOnlyOnTheShownPage)
{
    // Collects only the text pieces, in the order they were recorded. Lines or fills do not count,
    // so an empty result means no text was drawn, not that nothing was.
    const auto texte = [](const TRecordingDC& dc) {
        std::vector<std::string> t;
        for (const auto& r : dc.Records())
            if (r.Prim.Kind == TKind::Text) t.push_back(r.Prim.Text.Utf8);
        return t;
    };
    {
        TRecordingDC dc;
        Block();
        Fenster->KapitelBerechnungsgrundlagen(dc, 1);
        // The title carries a line break on either side, but the recorded piece below is the bare
        // word, because breaks are not drawn as text.
        EXPECT_EQ(std::string(Fenster->Titeltext.data()), "\nBerechnungsgrundlagen\n");
        // The page writes its own name into the block. The test of the whole chapter finds its
        // blocks by these names.
        EXPECT_STREQ(Fenster->AktBlock.Seitenfunktion, "KapitelBerechnungsgrundlagen");
        const auto t = texte(dc);
        EXPECT_EQ(std::count(t.begin(), t.end(), "Berechnungsgrundlagen"), 1);
    }
    for (auto seite : {&TDatenWindow::NormenlisteZeichnen, &TDatenWindow::EnEVDefinitionenZeichnen,
                       &TDatenWindow::WaermespeicherfaehigkeitZeichnen}) {
        // One device per pass, so records of one cannot be counted for another.
        TRecordingDC messen, zeichnen, anders;
        Block();
        (Fenster->*seite)(messen, 0);
        // Height and name are copied now, since the next Block() replaces the block that holds
        // them.
        const int hoehe = Fenster->AktBlock.Hoehe;
        const std::string name = Fenster->AktBlock.Seitenfunktion;
        SCOPED_TRACE(name);
        EXPECT_TRUE(texte(messen).empty());
        Block();
        (Fenster->*seite)(zeichnen, 1);
        // Pages are broken by heights taken without drawing. A drawing pass with a different
        // height would no longer fit the place reserved for the block.
        EXPECT_EQ(Fenster->AktBlock.Hoehe, hoehe);
        // Without a lower bound the comparison above would also hold for a page that lays out
        // nothing on either pass.
        EXPECT_GT(hoehe, 100);
        EXPECT_GT(texte(zeichnen).size(), 5u);
        Block();
        // Moves the block one page past the shown one. The pass still asks for drawing, so the
        // page number alone has to hold the output back, while the height must come out as before.
        ++Fenster->AktBlock.Seite;
        (Fenster->*seite)(anders, 1);
        EXPECT_EQ(Fenster->AktBlock.Hoehe, hoehe);
        EXPECT_TRUE(texte(anders).empty());
    }
    // A change of components: neither block takes room or draws.
    V->Bestandsgebaeude = 1;
    // The standards list is left out here because it is printed for a change of components too.
    for (auto seite : {&TDatenWindow::EnEVDefinitionenZeichnen, &TDatenWindow::WaermespeicherfaehigkeitZeichnen}) {
        TRecordingDC dc;
        Block();
        (Fenster->*seite)(dc, 1);
        // A height of 0 keeps the block from leaving a gap in the sheet. The pass is the drawing
        // one, and here all records are checked, not just the texts.
        EXPECT_EQ(Fenster->AktBlock.Hoehe, 0);
        EXPECT_TRUE(dc.Records().empty());
    }
    // The closing block adds a line break to the block text and emits it.
    TRecordingDC dc;
    // May be set before Block(), which replaces AktBlock and leaves Blocktext alone.
    Fenster->Blocktext = "Ende";
    Block();
    Fenster->TextblockAbschliessen(dc, 1);
    // The line break is added to the window's own text, so the change is still visible after the
    // call.
    EXPECT_EQ(Fenster->Blocktext, "Ende\n");
    EXPECT_GT(Fenster->AktBlock.Hoehe, 0);
    const auto t = texte(dc);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Ende"), 1);
}

// The chapter in the proof sheet of the sample project with its monthly balance: every block
// on its page, drawn to pictures to look at.
TEST_F(TBerechnungsgrundlagenTest, TheChapterOfTheProofSheetRenders)
{
    V = P->AktVariante;
    V->VereinfachtesVerfahren = 0;
    V->Verfahrensindex = 0;
    V->Jahreswertindex = 12;
    // All exceptions on, which makes the definitions block longer and puts more strain on the page
    // breaks.
    std::fill(std::begin(V->Wert452), std::end(V->Wert452), 1);
    // Room for 400 component numbers and 400 window numbers. The loops below do not check the
    // limit, so a larger sample project needs larger vectors.
    std::vector<int> b(400, 0), f(400, 0);
    int nb = 0, nf = 0;
    for (const TRBauteil* t : V->RBauteile) b[nb++] = t->Nummer;
    for (const TRFenster* t : V->RFensterListe) f[nf++] = t->Nummer;
    // The sheet gets the numbers as plain arrays with their counts. Both vectors live to the end
    // of the test, so the pointers stay valid through the calls below.
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Nachweisblatt(*Rahmen()->GetClientWindow(), "Nachweis",
                                                                          BlattWaermeschutz, 0, nb, nf, b.data(), f.data()));
    ASSERT_NE(w, nullptr);
    // Blocks have to be collected with their heights before they can be spread over pages; the
    // checks below read the positions after both steps.
    w->BloeckeErfassen();
    w->SeitenUmbrechen();
    std::vector<int> seiten;
    // Counting starts at 1, so the entry at index 0 is not looked at.
    for (int i = 1; i < w->Blockanzahl; ++i) {
        const TBlock& k = w->Bloecke[i];
        // The name may be null, and building a std::string from a null pointer is undefined, hence
        // the empty text in its place.
        const std::string n = k.Seitenfunktion ? k.Seitenfunktion : "";
        if (n != "KapitelBerechnungsgrundlagen" && n != "NormenlisteZeichnen" && n != "EnEVDefinitionenZeichnen" &&
            n != "WaermespeicherfaehigkeitZeichnen")
            continue;
        EXPECT_GT(k.Hoehe, 0) << n;
        // After the page break a block has to end inside the print area; reaching below it would
        // mean the block was not moved to the next page.
        EXPECT_LE(k.Rechteck.bottom, w->Druckbereich.bottom) << n;
        // Turns the block's page, counted from 1, into the index SichtbareSeite expects, and keeps
        // each page once in the order met, so that it is painted only once.
        if (std::find(seiten.begin(), seiten.end(), k.Seite - 1) == seiten.end()) seiten.push_back(k.Seite - 1);
    }
    ASSERT_GE(seiten.size(), 2u); // the four blocks do not fit on one page
    for (const int seite : seiten) {
        QImage bild(891, 1260, QImage::Format_RGB32);
        // A new QImage has undefined content, so it is filled before painting.
        bild.fill(Qt::white);
        {
            // The inner braces end the device's life before the picture is saved, so nothing is
            // painting on the image any more at that point.
            TDC dc(bild);
            // Chooses the page that Paint() shows; blocks of other pages draw nothing.
            w->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            w->Paint(dc, false, r);
        }
        // The file name counts from 1, so index 3 gives berechnungsgrundlagen_4.png. The relative
        // path puts the pictures into the working directory, where a later run overwrites them.
        // Only the saving is checked; the look is left to the eye.
        EXPECT_TRUE(bild.save(QString("berechnungsgrundlagen_%1.png").arg(seite + 1)));
    }
}

} // namespace berechnungsgrundlagen_test
