// The page lists of the sheets on the sample project: which blocks each sheet kind has, in
// which order, page group and page and with which marks, under the conditions of the variant,
// of the sections and of the page settings; the cover's author block; printing, set-up and
// preview on the program's printer; the first pages of the proof as golden page logs, and
// every page of it rendered to PNG and PDF; every figure of the whole proof read back against
// the calculation.

#include "EnveloTestHilfen.h"

#include "blaetter/BlattIds.h"
#include "blaetter/Blattdaten.h"
#include "blaetter/Datenblattfenster.h"
#include "blaetter/SeitenlistenIds.h"
#include "blaetter/bauphysik/AnforderungenIds.h"
#include "shell/TProgrammDatenblaetter.h"

#include "aufmass/TVariantenManagerDialog.h"
#include "programm/AufmassIds.h"
#include "programm/EnveloIds.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "project/TProjektDialog.h"
#include "project/Variantenmanager.h"
#include "shell/TBauphysPreviewWindow.h"
#include "shell/TBauphysPrintout.h"

#include "core/ByteImage.h"
#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "balance/TAnforderungsErgebnis.h"
#include "balance/TAnlageTabV.h"
#include "balance/TAnlagenberechnung.h"
#include "balance/TEnergiebilanz.h"
#include "balance/TProjekteinstellungenDaten.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "normtables/TMeteorologischeDaten.h"
#include "owl/Printing.h"
#include "owl/Scroller.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "records/TSchicht.h"
#include "support/Druckdienst.h"
#include "support/PdfTestHilfen.h"

#include <cstring>
#include <cstdlib>
#include <cstdio>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <charconv>
#include <map>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// One block as the page logs show it: page function, page group, page, marks.
struct TEintrag
{
    std::string Name;
    int Gruppe, Seite, Textmarke, Tabellenart;
};

std::string Name(const TBlock& b)
{
    if (b.Seitenfunktion) return b.Seitenfunktion;
    return b.Textmarke == 1 ? "Freitext" : "?";
}

std::vector<TEintrag> Liste(TDatenWindow& w)
{
    std::vector<TEintrag> l;
    for (int i = 1; i < w.Blockanzahl; ++i) {
        const TBlock& b = w.Bloecke[i];
        l.push_back({Name(b), b.Seitengruppe, b.Seite, b.Textmarke, b.Tabellenart});
    }
    return l;
}

std::vector<std::string> Namen(TDatenWindow& w)
{
    std::vector<std::string> n;
    for (const TEintrag& e : Liste(w)) n.push_back(e.Name);
    return n;
}

bool Hat(const std::vector<std::string>& n, const std::string& name)
{
    return std::find(n.begin(), n.end(), name) != n.end();
}

int Anzahl(const std::vector<std::string>& n, const std::string& name)
{
    return static_cast<int>(std::count(n.begin(), n.end(), name));
}

// The first block of that page function, or nullptr.
const TBlock* Block(TDatenWindow& w, const std::string& name)
{
    for (int i = 1; i < w.Blockanzahl; ++i)
        if (Name(w.Bloecke[i]) == name) return &w.Bloecke[i];
    return nullptr;
}

std::string Zeilentext(const std::vector<char>& zeile) { return std::string(zeile.data()); }

class TSeitenlistenTest : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
        ASSERT_GT(V().RBauteile.GetItemsInContainer(), 0u) << "the sample project";
        Blaetter = std::make_unique<TProgrammDatenblaetter>(&Zustand());
        DatenblaetterSetzen(Blaetter.get());
    }
    void TearDown() override
    {
        for (TMDIChild* k : Client().GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) Schliessen(k);
        AuswahlProjektbauteile = 0;
        DatenblaetterSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    TProjekt& V() { return *Zustand().Projekt()->AktVariante; }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    void Schliessen(TMDIChild* w)
    {
        w->Destroy();
        delete w;
        ProcessPendingEvents();
    }
    TDatenWindow* Nachweis(TBlattArt art = BlattWaermeschutz)
    {
        std::vector<int> b(400, 0), f(400, 0);
        int nb = 0, nf = 0;
        for (const TRBauteil* t : V().RBauteile) b[nb++] = t->Nummer;
        for (const TRFenster* t : V().RFensterListe) f[nf++] = t->Nummer;
        return dynamic_cast<TDatenWindow*>(
            Datenblaetter().Nachweisblatt(Client(), "Nachweis", art, 0, nb, nf, b.data(), f.data()));
    }
    static void Umbrechen(TDatenWindow& w)
    {
        w.BloeckeErfassen();
        w.SeitenUmbrechen();
    }
    // A layered section with layers of the sample project.
    std::pair<TRBauteil*, TEinfachBauteil*> Geschichtet()
    {
        for (TRBauteil* b : V().RBauteile)
            for (TEinfachBauteil* t : b->Bereiche)
                if (t->Eingabeart == 0 && t->AnzahlSchichten() > 1 && b->Klima.Nachweisart == 0) return {b, t};
        return {nullptr, nullptr};
    }
    std::unique_ptr<TProgrammDatenblaetter> Blaetter;
};

// The proof sheet by the variant's proof kind and procedure: which chapters and pages it has.
TEST_F(TSeitenlistenTest, TheProofSheetFollowsTheProofKindAndTheProcedure)
{
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(WelcherNachweisEnEV(V()), 0);
    const TProjekt urbild(V());
    const struct
    {
        const char* fall;
        std::function<void(TProjekt&)> setzen;
        int nachweis;
        std::vector<std::string> mit, ohne;
    } faelle[] = {
        {"new building",
         [](TProjekt&) {},
         0,
         {"EnEVDefinitionenZeichnen", "WaermespeicherfaehigkeitZeichnen", "KapitelPrimaerenergie",
          "ProjektGrafikSeite", "KapitelHeizwaermebedarf", "EnergiebilanzGrafikZeichnen", "KapitelMonatsbilanzen"},
         {"BauteillisteZeichnen", "KapitelAenderungAussenbauteile", "KapitelErweiterung"}},
        {"small building: the component requirements instead of the balance",
         [](TProjekt& v) {
             v.EnEVAusgabe = 2;
             v.KleinesGebaeude = 1;
             v.V_e = 90.0;
         },
         9,
         {"BauteillisteZeichnen", "AnforderungOpakeBauteileZeichnen", "AnforderungFensterZeichnen"},
         {"EnEVDefinitionenZeichnen", "WaermespeicherfaehigkeitZeichnen", "KapitelPrimaerenergie",
          "KapitelHeizwaermebedarf", "KapitelMonatsbilanzen"}},
        {"simplified procedure",
         [](TProjekt& v) { v.VereinfachtesVerfahren = 1; },
         0,
         {"KapitelPrimaerenergie", "KapitelHeizwaermebedarf", "EnEVDefinitionenZeichnen"},
         {"KapitelMonatsbilanzen", "MonatsbilanzTabelleZeichnen"}},
        {"invalid proof kind",
         [](TProjekt& v) { v.Bestandsgebaeude = 7; },
         -1,
         {"EnEVDefinitionenZeichnen", "KapitelProjektdaten"},
         {"KapitelPrimaerenergie", "KapitelHeizwaermebedarf", "BauteillisteZeichnen", "KapitelMonatsbilanzen"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        V().VereinfachtesVerfahren = 0; // the sample project's own procedure is the simplified one
        f.setzen(V());
        ASSERT_EQ(WelcherNachweisEnEV(V()), f.nachweis);
        Umbrechen(*w);
        const std::vector<std::string> n = Namen(*w);
        for (const std::string& m : f.mit) EXPECT_TRUE(Hat(n, m)) << m;
        for (const std::string& o : f.ohne) EXPECT_FALSE(Hat(n, o)) << o;
        // Every chapter: its heading, then two contents lines, the first at line 1.
        const int kapitel = static_cast<int>(std::count_if(n.begin(), n.end(), [](const std::string& s) {
            return s.rfind("Kapitel", 0) == 0;
        }));
        const int bauteile = V().RBauteile.GetItemsInContainer() > 0 ? 1 : 0;
        const int fenster = V().RFensterListe.GetItemsInContainer() > 0 ? 1 : 0;
        EXPECT_EQ(w->InhaltAnzahl, 2 * (kapitel + 1 + bauteile + fenster)); // + volumes
        EXPECT_EQ(Zeilentext(w->Inhalt[1]), "Berechnungsgrundlagen");
        const TBlock* grundlagen = Block(*w, "KapitelBerechnungsgrundlagen");
        ASSERT_NE(grundlagen, nullptr);
        EXPECT_EQ(Zeilentext(w->Inhalt[2]), " " + std::to_string(grundlagen->Seite) + " ");
        // The windows' chapter names the page its first window starts on, however many pages
        // a window's blocks take.
        if (fenster) {
            const TBlock* erstes = Block(*w, "FensterHuellflaecheZeichnen");
            ASSERT_NE(erstes, nullptr);
            int zeile = 0;
            for (int k = 1; k < w->InhaltAnzahl; ++k)
                if (Zeilentext(w->Inhalt[static_cast<size_t>(k)]) == ::Text(IDS_KAPITEL_FENSTER)) zeile = k;
            ASSERT_GT(zeile, 0);
            EXPECT_EQ(Zeilentext(w->Inhalt[static_cast<size_t>(zeile + 1)]), " " + std::to_string(erstes->Seite) + " ");
        }
        // The requirement tables start a page in page group 9.
        if (const TBlock* liste = Block(*w, "ProjektbeschreibungZeichnen"); liste && f.nachweis == 9) {
            EXPECT_EQ(liste->Seitengruppe, 9);
            EXPECT_EQ(liste->Rechteck.top, 74);
            const TBlock* tabelle = Block(*w, "AnforderungOpakeBauteileZeichnen");
            ASSERT_NE(tabelle, nullptr);
            EXPECT_EQ(tabelle->Seitengruppe, 9);
            EXPECT_EQ(tabelle->Tabellenart, 2);
        }
        // Restore the variant's fields for the next case.
        V().EnEVAusgabe = urbild.EnEVAusgabe;
        V().KleinesGebaeude = urbild.KleinesGebaeude;
        V().V_e = urbild.V_e;
        V().VereinfachtesVerfahren = urbild.VereinfachtesVerfahren;
        V().Bestandsgebaeude = urbild.Bestandsgebaeude;
    }
    Schliessen(w);
}

// The plant tables: each odd slot of the description once, up to the first empty one.
TEST_F(TSeitenlistenTest, PlantTablesStopAtTheFirstEmptySlot)
{
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    V().Anlagenverfahren = 1;
    const struct
    {
        int heizung, wasser, lueftung;
    } faelle[] = {{1, 1, 0}, {0, 1, 1}, {1, 1, 1}, {0, 0, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.heizung << f.wasser << f.lueftung);
        V().MitHA = static_cast<uint8_t>(f.heizung);
        V().MitTWW = static_cast<uint8_t>(f.wasser);
        V().MitLA = static_cast<uint8_t>(f.lueftung);
        // As many tables as the description has odd parts with text before the first empty one.
        auto daten = std::make_unique<TProjekteinstellungenDaten>();
        TabVDatenLesen(V(), *daten);
        TAnlageTabV beschreibung;
        beschreibung.Fuellen(*daten);
        int erwartet = 0;
        while (erwartet < 9 && !beschreibung.Leer(2 * erwartet + 1)) ++erwartet;
        if (f.heizung || f.wasser || f.lueftung) EXPECT_GT(erwartet, 0);
        Umbrechen(*w);
        const std::vector<TEintrag> l = Liste(*w);
        int tabellen = 0;
        for (size_t i = 1; i < l.size(); ++i)
            if (l[i].Name == "AnlagentabelleZeichnen") {
                ++tabellen;
                EXPECT_EQ(l[i].Seite, l[i - 1].Seite + 1) << "each on a page of its own";
            }
        EXPECT_EQ(tabellen, erwartet);
    }
    // A gap in the slots ends the tables there.
    TAnlageTabV tab;
    tab.Setzen(1, "a");
    tab.Setzen(5, "c");
    EXPECT_FALSE(tab.Leer(1));
    EXPECT_TRUE(tab.Leer(3));
    EXPECT_TRUE(tab.Leer(0));
    EXPECT_TRUE(tab.Leer(21));
    Schliessen(w);
}

// On the cover the author block starts 460 units above the printable bottom, or below a long
// building-project block (on the next page when it does not fit there), never over it.
TEST_F(TSeitenlistenTest, TheCoverPlacesTheAuthorBlockBelowTheBuildingProject)
{
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    auto& zeilen = Zustand().Projekt()->Beschreibung.Spalte1;
    for (int gefuellt : {0, 12, 25}) {
        SCOPED_TRACE(gefuellt);
        for (int i = 0; i < 25; ++i) std::snprintf(zeilen[i], sizeof zeilen[i], "%s", i < gefuellt ? "Zeile" : "");
        Umbrechen(*w);
        const std::vector<TEintrag> l = Liste(*w);
        const TBlock* bau = Block(*w, "BauvorhabenZeichnen");
        ASSERT_NE(bau, nullptr);
        EXPECT_EQ(bau->Seitengruppe, 0);
        EXPECT_EQ(bau->Textmarke, 1);
        // Cover: titles, building project, spacer, three author blocks.
        const std::vector<std::string> n = Namen(*w);
        ASSERT_GE(n.size(), 8u);
        EXPECT_EQ(std::vector<std::string>(n.begin(), n.begin() + 8),
                  (std::vector<std::string>{"TitelzeileSchreiben", "TitelzeileSchreiben", "BauvorhabenZeichnen",
                                            "Abstand", "TitelzeileSchreiben", "TitelzeileSchreiben",
                                            "TitelzeileSchreiben", "InhaltsverzeichnisZeichnen"}));
        const TBlock& autor = w->Bloecke[5];
        const int ziel = w->Druckbereich.bottom - 460;
        if (bau->Rechteck.bottom + 20 <= ziel) {
            EXPECT_EQ(autor.Rechteck.top, ziel);
            EXPECT_EQ(autor.Seite, 1);
        } else if (autor.Seite == 1) {
            EXPECT_EQ(autor.Rechteck.top, bau->Rechteck.bottom + 20);
        } else {
            EXPECT_EQ(autor.Seite, 2);
        }
        EXPECT_GE(autor.Rechteck.top, bau->Rechteck.bottom) << "not over the building project";
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(l[static_cast<size_t>(i - 1)].Textmarke, 1) << i;
        EXPECT_EQ(w->Bloecke[8].Seite, w->Bloecke[7].Seite + 1) << "the contents on a page of their own";
    }
    Schliessen(w);
}

// The pages of one section by how it is built, and the pages of windows by the kind of sheet.
TEST_F(TSeitenlistenTest, ComponentPagesFollowTheSectionAndWindowPagesTheSheet)
{
    auto [typ, teil] = Geschichtet();
    ASSERT_NE(typ, nullptr);
    // One section only, so that the list is that of the section.
    while (typ->AnzahlBereiche() > 1) typ->FlaechenanteilLoeschen(typ->AnzahlBereiche() - 1);
    teil = *typ->Bereiche.begin();
    const TEinfachBauteil urbild(*teil);
    const std::vector<std::string> feuchte = {"PaintGlaser", "TauwasserbewertungZeichnen",
                                              "OberflaechentauwasserZeichnen"};
    const struct
    {
        const char* fall;
        std::function<void(TEinfachBauteil&)> setzen;
        std::vector<std::string> liste;
    } faelle[] = {
        {"layered",
         [](TEinfachBauteil& t) {
             t.SdGesamt = 5.0;
             t.FeuchteschutzErfuellt = 0;
             t.RollladenkastenPruefung = 0;
         },
         // The verdict right after the diagram and its calculation, before the surface limits.
         {"BauteilDatenblattZeichnen", "BauteilGrafikZeichnen", "SchichtenTabelleZeichnen", "PaintGlaser",
          "TauwasserbewertungZeichnen", "OberflaechentauwasserZeichnen"}},
        {"fixed U-value",
         [](TEinfachBauteil& t) {
             t.Eingabeart = 1;
             t.SdGesamt = 5.0;
             t.RollladenkastenPruefung = 0;
         },
         {"BauteilDatenblattZeichnen", "UWertOhneSchichtenZeichnen"}},
        {"a ceiling system material",
         [](TEinfachBauteil& t) {
             t.SdGesamt = 5.0;
             t.RollladenkastenPruefung = 0;
             for (TSchicht& s : t.Schichten) {
                 s.Schluessel.Gruppe = GruppeDecken;
                 break;
             }
         },
         {"BauteilDatenblattZeichnen", "BauteilGrafikZeichnen", "SchichtenTabelleZeichnen"}},
        {"no condensation",
         [](TEinfachBauteil& t) {
             t.SdGesamt = 0;
             t.RollladenkastenPruefung = 0;
         },
         {"BauteilDatenblattZeichnen", "BauteilGrafikZeichnen", "SchichtenTabelleZeichnen"}},
        {"roller-shutter box",
         [](TEinfachBauteil& t) {
             t.Eingabeart = 1;
             t.RollladenkastenPruefung = 1;
         },
         {"BauteilDatenblattZeichnen", "UWertOhneSchichtenZeichnen", "RollladenkastenZeichnen"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        *teil = urbild;
        f.setzen(*teil);
        auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().BauteilDatenblatt(Client(), "B", typ, nullptr));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Art, 5);
        EXPECT_EQ(Namen(*w), f.liste);
        for (const TEintrag& e : Liste(*w)) EXPECT_EQ(e.Gruppe, 4) << e.Name;
        const TBlock* daten = Block(*w, "BauteilDatenblattZeichnen");
        ASSERT_NE(daten, nullptr);
        EXPECT_EQ(daten->Tabellenart, 1);
        EXPECT_EQ(daten->Bauteil, typ);
        EXPECT_EQ(daten->Teil, teil);
        EXPECT_EQ(daten->ObjektNr, typ->Nummer);
        EXPECT_EQ(daten->TeilNr, teil->Nummer);
        if (const TBlock* grafik = Block(*w, "BauteilGrafikZeichnen")) {
            EXPECT_EQ(grafik->Hoehe, 320);
            EXPECT_EQ(grafik->Gedreht, 0);
            EXPECT_EQ(grafik->Tabellenart, 0);
            EXPECT_EQ(Block(*w, "SchichtenTabelleZeichnen")->Tabellenart, 2);
        }
        if (const TBlock* glaser = Block(*w, "PaintGlaser")) {
            EXPECT_GE(glaser->Hoehe, 650);
            EXPECT_EQ(glaser->Rechteck.top, 74) << "on a page of its own";
        }
        const std::string name(typ->Name, strnlen(typ->Name, sizeof typ->Name));
        EXPECT_EQ(w->GetCaption(), "Bauteil-Daten " + name);
        Schliessen(w);
    }
    *teil = urbild;

    // The moisture proof has no window pages; the proof has each window's envelope and
    // construction blocks, a library window only its construction block.
    ASSERT_GT(V().RFensterListe.GetItemsInContainer(), 0u);
    TDatenWindow* feuchteschutz = Nachweis(BlattFeuchteschutz);
    ASSERT_NE(feuchteschutz, nullptr);
    EXPECT_FALSE(Hat(Namen(*feuchteschutz), "FensteraufbauZeichnen"));
    EXPECT_TRUE(Hat(Namen(*feuchteschutz), "BauteilDatenblattZeichnen"));
    TDatenWindow* nachweis = Nachweis();
    ASSERT_NE(nachweis, nullptr);
    const std::vector<std::string> n = Namen(*nachweis);
    const int fenster = static_cast<int>(V().RFensterListe.GetItemsInContainer());
    EXPECT_EQ(Anzahl(n, "FensteraufbauZeichnen"), fenster);
    EXPECT_EQ(Anzahl(n, "FensterHuellflaecheZeichnen"), fenster);
    EXPECT_EQ(Block(*nachweis, "FensteraufbauZeichnen")->Seitengruppe, 5);
    EXPECT_EQ(Block(*nachweis, "FensterHuellflaecheZeichnen")->Tabellenart, 1);
    EXPECT_EQ(Anzahl(n, "ProjektfensterZeichnen"), static_cast<int>(V().PFensterListe.GetItemsInContainer()));
    TRFenster* typF = *V().RFensterListe.begin();
    auto* einzel = dynamic_cast<TDatenWindow*>(Datenblaetter().FensterDatenblatt(&Client(), "F", typF, nullptr));
    ASSERT_NE(einzel, nullptr);
    EXPECT_EQ(einzel->GetCaption(), "Fenster-Daten" + std::string(typF->Name, strnlen(typF->Name, sizeof typF->Name)));
    TRFenster bibliothek;
    bibliothek.Nummer = -1;
    TRFenster* liste[] = {&bibliothek};
    auto* bib =
        dynamic_cast<TDatenWindow*>(Datenblaetter().FensterAusgabe(&Client(), "Bib", BlattFensterAusgabe, 0, 1, liste));
    ASSERT_NE(bib, nullptr);
    EXPECT_EQ(Namen(*bib), std::vector<std::string>{"FensteraufbauZeichnen"});
    Schliessen(bib);
    Schliessen(einzel);
    Schliessen(nachweis);
    Schliessen(feuchteschutz);
}

// The texts a page puts on the recording device.
std::vector<std::string> Seitentexte(TDatenWindow& w, int seite)
{
    TRecordingDC dc(TSize(891, 1260));
    w.Text->SichtbareSeite = seite;
    TRect r(0, 0, 891, 1260);
    w.Paint(dc, false, r);
    std::vector<std::string> texte;
    for (const gdi::TRecord& rec : dc.Records())
        if (rec.Prim.Kind == gdi::TKind::Text) texte.push_back(rec.Prim.Text.Utf8);
    return texte;
}

// The Glaser diagram of a project component is captioned with the project's description
// (its file when it can be read); one outside the project never shows the project (the sheet hands it
// "Bauteil-Datenbank", the diagram heads it as a library component).
TEST_F(TSeitenlistenTest, TheGlaserDiagramIsCaptionedByWhereTheComponentComesFrom)
{
    auto [typ, teil] = Geschichtet();
    ASSERT_NE(typ, nullptr);
    teil->SdGesamt = std::max(teil->SdGesamt, 1.0);
    std::snprintf(Zustand().Projekt()->Beschreibung.Spalte1[2], 50, "%s", "Haus am See"); // the building project
    TRBauteil fremd(*typ);
    fremd.Nummer = -1;
    const struct
    {
        TRBauteil* bauteil;
        const char* titel;
    } faelle[] = {{typ, "Haus am See"}, {&fremd, "Bauteil aus Bauteildatenbank"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().BauteilDatenblatt(Client(), "B", f.bauteil, nullptr));
        ASSERT_NE(w, nullptr);
        const TBlock* glaser = Block(*w, "PaintGlaser");
        ASSERT_NE(glaser, nullptr);
        const std::vector<std::string> texte = Seitentexte(*w, glaser->Seite - 1);
        EXPECT_TRUE(std::any_of(texte.begin(), texte.end(),
                                [&](const std::string& s) { return s.find(f.titel) != std::string::npos; }))
            << testing::PrintToString(texte);
        if (f.bauteil == &fremd)
            EXPECT_TRUE(std::none_of(texte.begin(), texte.end(),
                                     [](const std::string& s) { return s.find("Haus am See") != std::string::npos; }));
        QImage bild(891, 1260, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            TDC dc(bild);
            TRect r(0, 0, 891, 1260);
            w->Paint(dc, false, r);
        }
        bild.save(f.bauteil == typ ? "glaser_projekt.png" : "glaser_bibliothek.png");
        Schliessen(w);
    }
}

// Every sheet kind lists its pages on the sample project; kinds 2 and 20 only the frame.
TEST_F(TSeitenlistenTest, EverySheetKindListsItsPages)
{
    const struct
    {
        TBlattArt art;
        const char* erste;
        int gruppe;
    } faelle[] = {
        {BlattProjekt, "KapitelProjektdaten", 1},
        {BlattEnergie, nullptr, 2},
        {BlattMassen, "MassenermittlungTitelZeichnen", 3},
        {BlattHuellflaechen, "ProjektbeschreibungZeichnen", 6},
        {BlattBauteilansicht, "ProjektbeschreibungZeichnen", 7},
        {BlattFlaechen, "ProjektbeschreibungZeichnen", 10},
        {BlattAnlagenbewertung, "AnlagenbewertungTitelZeichnen", 15},
        {BlattEnergiebedarfsausweis, "EnergiebedarfsausweisTitelZeichnen", 16},
        {BlattSW, "SommerschutzTitelZeichnen", 17},
        {BlattSWA1, "SommerschutzA1TitelZeichnen", 17},
        {BlattKfWCO2, "KfWTitelZeichnen", 18},
        {BlattEnergiepass, nullptr, 19},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Blatt", f.art));
        ASSERT_NE(w, nullptr);
        if (!f.erste) {
            EXPECT_EQ(w->Blockanzahl, 1);
        } else {
            ASSERT_GT(w->Blockanzahl, 1);
            EXPECT_EQ(Name(w->Bloecke[1]), f.erste);
            EXPECT_EQ(w->Bloecke[1].Seitengruppe, f.gruppe);
        }
        Schliessen(w);
    }
    // A certificate kind outside 0 to 5 gives the certificate no pages.
    V().Bestandsgebaeude = 7;
    ASSERT_EQ(WelcherEnergiebedarfsausweis(V()), -1);
    auto* ausweis = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Blatt", BlattEnergiebedarfsausweis));
    ASSERT_NE(ausweis, nullptr);
    EXPECT_EQ(ausweis->Blockanzahl, 1);
    Schliessen(ausweis);
    V().Bestandsgebaeude = 0;
    // The overview by envelope areas or by constructions: commands 910 and 911 lay it out anew
    // (closing an overview leaves the sort at 0).
    UebersichtNachHuellflaechen = 1;
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Blatt", BlattBauteilansicht));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Hat(Namen(*w), "BauteiluebersichtHuellflaechenZeichnen"));
    for (UINT befehl : {CM_UEBERSICHT_AUFBAUTEN, CM_UEBERSICHT_HUELLFLAECHEN}) {
        const int laeufe = w->Laeufe;
        w->SendMessage(WM_COMMAND, befehl, 0);
        EXPECT_EQ(w->Laeufe - laeufe, 2);
        const bool huelle = befehl == CM_UEBERSICHT_HUELLFLAECHEN;
        EXPECT_EQ(UebersichtNachHuellflaechen, huelle ? 1 : 0);
        EXPECT_EQ(Hat(Namen(*w), "BauteiluebersichtHuellflaechenZeichnen"), huelle);
        EXPECT_EQ(Hat(Namen(*w), "BauteiluebersichtAufbautenZeichnen"), !huelle);
    }
    Schliessen(w);
    UebersichtNachHuellflaechen = 1;
}

// Printing from the menu and from the popup menu, and the preview, leave the window on its
// page with its scroll range; the first command makes the program's printer, later windows
// use it with the settings chosen.
TEST_F(TSeitenlistenTest, PrintAndPreviewKeepThePageAndShareThePrinter)
{
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->Text->Seitenanzahl, 3);
    ASSERT_EQ(App->Drucker, nullptr);
    TCommandEnabler frei(CM_DRUCKEN);
    w->CeFilePrint(frei);
    EXPECT_TRUE(frei.Enabled);
    TPrinter* drucker = App->Drucker;
    ASSERT_NE(drucker, nullptr);
    // Page 3 shown, as the window's drawing pass leaves it.
    w->Text->SichtbareSeite = 2;
    w->Text->ScrollPosition = 2 * w->Text->ZeilenProSeite;
    {
        QImage bild(891, 1260, QImage::Format_RGB32);
        TDC dc(bild);
        TRect r(0, 0, 891, 1260);
        w->Paint(dc, false, r);
    }
    const long bereich = w->GetScroller()->YRange;
    ASSERT_EQ(bereich, static_cast<long>(w->Text->ZeilenProSeite) * w->Text->Seitenanzahl);
    for (UINT befehl : {CM_DRUCKEN, CM_BLATT_DRUCKEN}) {
        SCOPED_TRACE(befehl);
        const std::string pdf = Datei("druck" + std::to_string(befehl) + ".pdf");
        Dialoge->PrintDialog(true, [&](TPrintDialogData& d) {
            d.OutputFile = pdf;
            EXPECT_EQ(App->DruckAktiv, 1);
        });
        w->SendMessage(WM_COMMAND, befehl, 0);
        EXPECT_EQ(drucker->PagesPrinted(), w->Text->Seitenanzahl);
        EXPECT_EQ(w->Text->SichtbareSeite, 2);
        EXPECT_EQ(w->Text->ScrollPosition, 2 * w->Text->ZeilenProSeite);
        EXPECT_EQ(w->GetScroller()->YRange, bereich);
        EXPECT_EQ(App->DruckAktiv, 0);
        const TPdfText text = PdfText(QString::fromStdString(pdf));
        ASSERT_TRUE(text.Gelesen);
        const QStringList seiten = text.Text.split('\f', Qt::SkipEmptyParts);
        ASSERT_GE(seiten.size(), 3);
        EXPECT_TRUE(seiten[0].contains("Bauvorhaben")) << seiten[0].toStdString();
        EXPECT_TRUE(seiten[1].contains("Inhalt")) << seiten[1].toStdString();
        EXPECT_TRUE(seiten[2].contains("Berechnungsgrundlagen")) << seiten[2].toStdString();
    }
    // The preview, closed by its button.
    bool gesehen = false;
    Dialoge->Dialog([&](TWindow& f) {
        gesehen = true;
        EXPECT_EQ(App->DruckAktiv, 1);
        EXPECT_EQ(f.GetCaption(), "Druckvorschau");
        dynamic_cast<TBauphysPreviewWindow&>(f).CmDone();
    });
    w->SendMessage(WM_COMMAND, CM_DRUCKVORSCHAU, 0);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(w->Text->SichtbareSeite, 2);
    EXPECT_EQ(w->Text->ScrollPosition, 2 * w->Text->ZeilenProSeite);
    EXPECT_EQ(App->DruckAktiv, 0);
    // The set-up of one window is the printer of the next.
    Dialoge->PrintDialog(true, [](TPrintDialogData& d) { d.Landscape = true; });
    w->SendMessage(WM_COMMAND, CM_DRUCKERINSTALLATION, 0);
    TDatenWindow* zweites = Nachweis(BlattFeuchteschutz);
    ASSERT_NE(zweites, nullptr);
    TCommandEnabler auch(CM_DRUCKVORSCHAU);
    zweites->CeFilePrint(auch);
    EXPECT_TRUE(auch.Enabled);
    EXPECT_EQ(App->Drucker, drucker);
    EXPECT_TRUE(App->Drucker->GetSetup().Landscape);
    // Print data that cannot serve disable the three commands.
    drucker->GetSetup().Error = 1;
    TCommandEnabler gesperrt(CM_DRUCKERINSTALLATION);
    zweites->CeFilePrint(gesperrt);
    EXPECT_FALSE(gesperrt.Enabled);
    drucker->GetSetup().Error = 0;
    Schliessen(zweites);
    Schliessen(w);
}

// The proof of the sample project printed to a real queue as an office prints it: landscape,
// two pages per sheet, the pages "2,5": the queue gets one sheet with those two pages on it.
TEST_F(TSeitenlistenTest, TheProofGoesToARealQueueWithWhatTheDialogChose)
{
    TDruckdienst& dienst = TDruckdienst::Gemeinsam();
    ASSERT_TRUE(dienst.Fehler().empty()) << dienst.Fehler();
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_nachweis")) << dienst.Fehler();
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->Text->Seitenanzahl, 5);
    Dialoge->PrintDialog(true, [](TPrintDialogData& d) {
        d.PrinterName = "hw_nachweis";
        d.Landscape = true;
        d.PagesPerSheet = 2;
        d.PageRange = true;
        d.PageList = "2,5";
    });
    w->SendMessage(WM_COMMAND, CM_DRUCKEN, 0);
    ASSERT_NE(App->Drucker, nullptr);
    EXPECT_EQ(App->Drucker->GetError(), 0);
    EXPECT_EQ(App->Drucker->PagesPrinted(), 2);
    const auto aus = dienst.Ausgaben("hw_nachweis");
    ASSERT_EQ(aus.size(), 1u) << dienst.Protokoll();
    // One sheet read back by its text: the contents page and the page of the plant assessment,
    // each with its footer, not a blank sheet.
    const auto blaetter = Druckblaetter(aus[0]);
    ASSERT_EQ(blaetter.size(), 1u) << Beschreibung(blaetter);
    EXPECT_EQ(blaetter[0].Seiten, (std::vector<int>{2, 5})) << Beschreibung(blaetter);
    const std::string von = " von " + std::to_string(w->Text->Seitenanzahl);
    for (const std::string& wort : {std::string("Inhalt"), std::string("Prim\xc3\xa4renergiebedarf und Anlagenbewertung"),
                                    "Seite 2" + von, "Seite 5" + von})
        EXPECT_NE(blaetter[0].Text.find(wort), std::string::npos) << wort << "\n" << blaetter[0].Text;
    Schliessen(w);
}

// A landscape set-up on a queue: the preview shows the pages on their side, and after it (the
// user back in the program) the print dialog still shows that printer and landscape, and the
// queue prints the page turned on its sheet.
TEST_F(TSeitenlistenTest, ALandscapeSetUpOutlivesThePreview)
{
    TDruckdienst& dienst = TDruckdienst::Gemeinsam();
    ASSERT_TRUE(dienst.Fehler().empty()) << dienst.Fehler();
    ASSERT_TRUE(dienst.DruckerEinrichten("hw_vorschau")) << dienst.Fehler();
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    Dialoge->PrintDialog(true, [](TPrintDialogData& d) {
        d.PrinterName = "hw_vorschau";
        d.Landscape = true;
    });
    w->SendMessage(WM_COMMAND, CM_DRUCKERINSTALLATION, 0);
    bool quer = false;
    Dialoge->Dialog([&](TWindow& f) {
        auto& vorschau = dynamic_cast<TBauphysPreviewWindow&>(f);
        quer = vorschau.Seitengroesse.cx > vorschau.Seitengroesse.cy;
        vorschau.CmDone();
    });
    w->SendMessage(WM_COMMAND, CM_DRUCKVORSCHAU, 0);
    EXPECT_TRUE(quer) << "the preview's page lies on its side";
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    Dialoge->PrintDialog(true, [](TPrintDialogData& d) {
        EXPECT_EQ(d.PrinterName, "hw_vorschau");
        EXPECT_TRUE(d.Landscape);
        d.PageRange = true;
        d.PageList = "1";
    });
    w->SendMessage(WM_COMMAND, CM_DRUCKEN, 0);
    const auto aus = dienst.Ausgaben("hw_vorschau");
    ASSERT_EQ(aus.size(), 1u) << dienst.Protokoll();
    const auto blaetter = Druckblaetter(aus[0]);
    ASSERT_EQ(blaetter.size(), 1u) << Beschreibung(blaetter);
    EXPECT_NE(blaetter[0].Text.find("Bauvorhaben"), std::string::npos) << blaetter[0].Text;
    EXPECT_TRUE(blaetter[0].Gedreht) << "a landscape page lies turned on the sheet";
    Schliessen(w);
}

// What a page puts on the recording device, one line per primitive.
std::string Seitenprotokoll(TDatenWindow& w, int seite)
{
    TRecordingDC dc(TSize(891, 1260));
    w.Text->SichtbareSeite = seite;
    TRect r(0, 0, 891, 1260);
    w.Paint(dc, false, r);
    std::ostringstream o;
    static const char* const arten[] = {"LineTo", "Rectangle", "RoundRect", "Ellipse", "Arc", "Chord", "Pie",
                                        "Polygon", "Polyline", "SetPixel", "FillRect", "Text", "BitBlt",
                                        "StretchDIBits", "FocusRect"};
    for (const gdi::TRecord& rec : dc.Records()) {
        const gdi::TPrimitive& p = rec.Prim;
        o << arten[static_cast<int>(p.Kind)];
        if (p.Kind == gdi::TKind::Text) {
            o << ' ' << p.Text.Reference.x << ',' << p.Text.Reference.y << " \"" << p.Text.Utf8 << '"';
        } else if (p.Kind == gdi::TKind::LineTo || p.Kind == gdi::TKind::Polyline || p.Kind == gdi::TKind::Polygon) {
            for (const TPoint& q : p.Points) o << ' ' << q.x << ',' << q.y;
        } else {
            o << ' ' << p.Rect.left << ',' << p.Rect.top << ',' << p.Rect.right << ',' << p.Rect.bottom;
        }
        o << '\n';
    }
    return o.str();
}

// Pages 1 to 3 of the sample project's proof against the logs reviewed once; every page of it
// as a picture and in a PDF.
TEST_F(TSeitenlistenTest, TheProofsFirstPagesDrawAsReviewedAndEveryPageRenders)
{
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    const std::filesystem::path golden = std::filesystem::path(SOURCE_DIR) / "envelo/blaetter/tests/golden";
    for (int seite = 1; seite <= 3; ++seite) {
        SCOPED_TRACE(seite);
        const std::string ist = Seitenprotokoll(*w, seite - 1);
        const std::string name = "nachweis_seite" + std::to_string(seite) + ".txt";
        std::ofstream(std::filesystem::current_path() / name) << ist;
        std::ifstream soll(golden / name);
        if (!soll.good()) {
            ADD_FAILURE() << "no reviewed log " << name;
            continue;
        }
        std::stringstream s;
        s << soll.rdbuf();
        EXPECT_EQ(ist, s.str()) << "the page draws otherwise than reviewed: build/" << name;
    }
    for (int seite = 0; seite < w->Text->Seitenanzahl; ++seite) {
        QImage bild(891, 1260, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            TDC dc(bild);
            w->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            w->Paint(dc, false, r);
        }
        EXPECT_TRUE(bild.save(QString::fromStdString("nachweis_seite" + std::to_string(seite + 1) + ".png")));
    }
    w->Text->SichtbareSeite = 0;
    TPrinter drucker;
    TBauphysPrintout ausdruck(&drucker, "Nachweis", w, true);
    ASSERT_TRUE(drucker.PrintToPdf(ausdruck, "nachweis.pdf"));
    EXPECT_EQ(drucker.PagesPrinted(), w->Text->Seitenanzahl);
    EXPECT_EQ(PdfZahlbefunde("nachweis.pdf"), std::vector<std::string>{}); // every page of the sample project's proof
    Schliessen(w);
}

} // namespace

namespace {

// The printed lines of a page: the texts at one height, left to right, joined by two blanks.
std::vector<std::string> Zeilen(TDatenWindow& w, int seite)
{
    TRecordingDC dc(TSize(891, 1260));
    w.Text->SichtbareSeite = seite;
    TRect r(0, 0, 891, 1260);
    w.Paint(dc, false, r);
    std::map<int, std::vector<std::pair<int, std::string>>> hoehen;
    for (const gdi::TRecord& rec : dc.Records())
        if (rec.Prim.Kind == gdi::TKind::Text)
            hoehen[rec.Prim.Text.Reference.y].emplace_back(rec.Prim.Text.Reference.x, rec.Prim.Text.Utf8);
    // Cells of one row set their texts a few units apart (centred, bottom-aligned).
    std::vector<std::vector<std::pair<int, std::string>>> reihen;
    int oben = -1000;
    for (auto& [y, texte] : hoehen) {
        if (y - oben > 5) {
            reihen.emplace_back();
            oben = y;
        }
        reihen.back().insert(reihen.back().end(), texte.begin(), texte.end());
    }
    std::vector<std::string> z;
    for (auto& texte : reihen) {
        std::stable_sort(texte.begin(), texte.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string zeile;
        for (const auto& t : texte) zeile += t.second + "  ";
        z.push_back(zeile);
    }
    return z;
}

// A figure as a person reads it on the sheets: decimal comma, a point between thousands.
std::string Deutsch(double wert, int stellen)
{
    char roh[64];
    const auto ende = std::to_chars(roh, roh + sizeof roh, std::fabs(wert), std::chars_format::fixed, stellen).ptr;
    std::string s(roh, ende);
    const size_t punkt = s.find('.');
    std::string ganz = s.substr(0, punkt), rest = punkt == std::string::npos ? "" : "," + s.substr(punkt + 1);
    for (int i = static_cast<int>(ganz.size()) - 3; i > 0; i -= 3) ganz.insert(static_cast<size_t>(i), ".");
    return (wert < 0 && wert <= -0.5 * std::pow(10.0, -stellen) ? "-" : "") + ganz + rest;
}

std::string Utf8(const char* latin1) { return QString::fromLatin1(latin1).toStdString(); }

} // namespace

// The whole printed proof of the sample project read back: every figure it prints beside a
// label stands as the calculation has it, on every page it appears on (the envelope, volume and
// usable area, H_T and H_T' with its maximum, Q_h, Q_W, e_P, Q_P, Q_P'' with its maximum, the
// U-value, area and H_T of every component and window).
TEST_F(TSeitenlistenTest, EveryFigureOfTheWholeProofIsTheComputations)
{
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    const TProjekt& v = V();
    const int i = v.GueltigerVerfahrensindex();
    const double Q_h = v.Q_h[v.GueltigerJahreswertindex()];
    ASSERT_FALSE(std::isnan(Q_h) || std::isnan(v.Q_P[i]) || std::isnan(v.e_P[i]));

    std::vector<std::pair<int, std::string>> zeilen; // (page, line)
    for (int seite = 0; seite < w->Text->Seitenanzahl; ++seite)
        for (std::string& z : Zeilen(*w, seite)) zeilen.emplace_back(seite + 1, std::move(z));
    w->Text->SichtbareSeite = 0;
    {
        std::ofstream aus("nachweis_zeilen.txt");
        for (const auto& [seite, z] : zeilen) aus << seite << ": " << z << '\n';
    }

    // Every line holding `merkmal` and a figure holds `zahl`; at least `mindestens` such lines.
    // A line holding `ausser` (a running paragraph naming the symbol) is not one of them.
    const auto ueberall = [&](const std::string& merkmal, const std::string& zahl, int mindestens = 1,
                              const std::string& ausser = {}) {
        int gefunden = 0;
        for (const auto& [seite, z] : zeilen) {
            if (z.find(merkmal) == std::string::npos || z.find_first_of("0123456789") == std::string::npos) continue;
            if (!ausser.empty() && z.find(ausser) != std::string::npos) continue;
            ++gefunden;
            EXPECT_NE(z.find(zahl), std::string::npos)
                << "page " << seite << " prints beside \"" << merkmal << "\" not " << zahl << ":\n" << z;
        }
        EXPECT_GE(gefunden, mindestens) << "no line with \"" << merkmal << "\"";
    };

    PJStruct pj{};
    v.SetPjGroessen(pj);
    ueberall("Summe der H\xC3\xBC" "llfl\xC3\xA4" "chen", Deutsch(v.Huellflaeche, 2), 2);
    ueberall("beheiztes Geb\xC3\xA4udevolumen", Deutsch(v.V_e, 2), 2);
    ueberall("A/V   = ", Deutsch(pj.AV, 2), 2); // A/V_e, its index lowered
    ueberall("Geb\xC3\xA4udenutzfl\xC3\xA4" "che  ", Deutsch(v.A_N, 2), 2, "che   A  N"); // not the definitions' A_N
    ueberall("Heizw\xC3\xA4rmebedarf Q  h  ", Deutsch(Q_h, 2)); // Q_h, its index lowered
    ueberall("Q''  h", Deutsch(Q_h / v.A_N, 2));
    ueberall("Jahres-Heizw\xC3\xA4rmebedarf  ", Deutsch(Q_h, 0));
    ueberall("Warmwasser Q  W", Deutsch(v.Q_W, 2));
    ueberall("Anlagenaufwandszahl e  P  ", Deutsch(v.e_P[i], 2));
    // The plant description below is the calculation's own text; its number form is the sheets'
    // formatting's concern, its value is this test's.
    {
        std::string e = Deutsch(v.e_P[i], 2), punkt = e;
        std::replace(punkt.begin(), punkt.end(), ',', '.');
        int gefunden = 0;
        for (const auto& [seite, z] : zeilen)
            if (z.find("Anlagenaufwandszahl: eP = ") != std::string::npos) {
                ++gefunden;
                EXPECT_TRUE(z.find("= " + e) != std::string::npos || z.find("= " + punkt) != std::string::npos)
                    << "page " << seite << ":\n" << z;
            }
        EXPECT_EQ(gefunden, 1);
    }
    ueberall("Q  P   = (Q  h   + Q  W  )\xC2\xB7" "e  P", Deutsch(v.Q_P[i], 2));
    ueberall("Q''  P   = Q  P  /A  N", Deutsch(v.QPDoppelStrich[i], 2));
    ueberall("Q''  P   = Q  P  /A  N", Deutsch(v.QPDoppelStrichMax[0], 2));
    ueberall("H'  T   [W", Deutsch(v.HTStrich[i], 2));
    ueberall("H'  T   [W", Deutsch(v.HTStrichMax[0], 2));
    ueberall("H  T   / A", Deutsch(v.HTStrich[i], 2)); // H_T / A, its index lowered
    ueberall("(0,30+0,15(V  e  /A))", Deutsch(v.HTStrichMax[0], 2));
    ueberall("H  T   / Q  T", Deutsch(v.H_T[i], 1));
    ueberall("Transmission H  T", Deutsch(v.H_T[i], 2)); // the window sheet's H with its index T
    ueberall("Gesamte Geb\xC3\xA4udeh\xC3\xBC" "llfl\xC3\xA4" "che", Deutsch(v.H_T[i], 2), 4);
    ueberall("Gesamte Geb\xC3\xA4udeh\xC3\xBC" "llfl\xC3\xA4" "che", Deutsch(v.Huellflaeche, 2), 4);

    // Each component's page: its U-value in its head and below its layers.
    std::string bauteil;
    int bauteilseiten = 0, letzte = 0;
    for (const auto& [seite, z] : zeilen) {
        if (seite != letzte) bauteil.clear();
        letzte = seite;
        if (z.find("Bauteilaufbau  ") != std::string::npos) {
            bauteil.clear();
            for (const TRBauteil* t : v.RBauteile)
                if (z.find(Utf8(t->Name)) != std::string::npos) bauteil = Utf8(t->Name);
            EXPECT_FALSE(bauteil.empty()) << "page " << seite << " heads no component of the project:\n" << z;
            ++bauteilseiten;
            continue;
        }
        if (bauteil.empty()) continue;
        for (const TRBauteil* t : v.RBauteile) {
            if (Utf8(t->Name) != bauteil) continue;
            const std::string u = Deutsch(t->k_Wert, 3);
            if (z.find("Projekt-Bauteile") != std::string::npos || z.find("U = ") != std::string::npos)
                EXPECT_NE(z.find(u), std::string::npos) << "page " << seite << ", " << bauteil << " U = " << u << ":\n" << z;
        }
    }
    EXPECT_EQ(bauteilseiten, static_cast<int>(v.RBauteile.GetItemsInContainer()));
    // A placement's area in the area list and on its component's page; a window's area and H_T
    // in the line below its head on the window page.
    for (const TPBauteil* p : v.PBauteile) {
        const std::string name = Utf8(p->Name) + "  ";
        int gefunden = 0;
        for (const auto& [seite, z] : zeilen) {
            if (z.find(name) == std::string::npos || z.find("Bauteilaufbau") != std::string::npos ||
                z.find("Abgrenzung") != std::string::npos || z.find_first_of("0123456789") == std::string::npos)
                continue;
            ++gefunden;
            EXPECT_NE(z.find(Deutsch(p->NettoFlaeche, 2)), std::string::npos) << "page " << seite << ":\n" << z;
        }
        EXPECT_GE(gefunden, 2) << p->Name;
    }
    for (const TPFenster* f : v.PFensterListe) {
        ASSERT_NE(f->RFenster, nullptr);
        const std::string kopf = "Projektfenster  " + Utf8(f->Name) +
                                 (f->Anzahl > 1 ? " (Anzahl = " + std::to_string(f->Anzahl) + ")" : std::string()) + "  ";
        const std::string flaeche = Deutsch(f->GesamtNettoFlaeche, 2);
        const std::string ht = Deutsch(f->GesamtNettoFlaeche * f->RFenster->U_wBW, 2);
        bool gefunden = false;
        for (size_t k = 0; k + 1 < zeilen.size(); ++k) {
            const std::string& z = zeilen[k + 1].second;
            if (zeilen[k].second.find(kopf) != std::string::npos && z.find(" " + flaeche + "  m\xC2\xB2") != std::string::npos &&
                z.find(" " + ht + " W/K") != std::string::npos)
                gefunden = true;
        }
        EXPECT_TRUE(gefunden) << kopf << " A_w " << flaeche << ", H_T " << ht;
    }
    Schliessen(w);
}

namespace {

// The cover's building block names the street and the postcode and town of the project's
// description, as the launcher writes it beside the project file.
TEST_F(TSeitenlistenTest, TheCoverNamesTheBuildingsStreetAndTown)
{
    TGesamtProjekt& g = *Zustand().Projekt();
    ASSERT_FALSE(g.BeschreibungsPfad().empty());
    TBeschreibung datei = g.Beschreibung;
    std::snprintf(datei.Spalte1[3], sizeof datei.Spalte1[3], "%s", "Lindenweg 7");
    std::snprintf(datei.Spalte1[4], sizeof datei.Spalte1[4], "%s", "12345");
    std::snprintf(datei.Spalte1[5], sizeof datei.Spalte1[5], "%s", "Musterstadt");
    ASSERT_EQ(datei.Speichern(g.BeschreibungsPfad().string().c_str()), DateiGeschrieben);
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> deckblatt = Zeilen(*w, 0);
    const auto zeile = [&](const std::string& teil) {
        for (const std::string& z : deckblatt)
            if (z.find(teil) != std::string::npos) return z;
        return std::string();
    };
    EXPECT_NE(zeile("Lindenweg 7").find("Stra\xC3\x9F" "e"), std::string::npos) << zeile("Lindenweg 7");
    EXPECT_NE(zeile("12345 Musterstadt").find("Ort"), std::string::npos) << zeile("12345");
    Schliessen(w);
}

} // namespace

namespace {

// All printed lines of a sheet window, one text with every run of blanks made one blank (a
// sentence broken over two lines reads whole).
std::string Fliesstext(TDatenWindow& w)
{
    std::string alles;
    for (int seite = 0; seite < w.Text->Seitenanzahl; ++seite)
        for (const std::string& z : Zeilen(w, seite)) alles += z + " ";
    w.Text->SichtbareSeite = 0;
    std::string t;
    for (const char c : alles)
        if (c != ' ' || (!t.empty() && t.back() != ' ')) t += c;
    return t;
}

// The words of a text that are a raw "nan" or "inf" of a figure not computed.
std::vector<std::string> RoheZahlen(const std::string& text)
{
    std::vector<std::string> roh;
    std::istringstream woerter(text);
    for (std::string wort; woerter >> wort;) {
        QString w = QString::fromStdString(wort).toLower();
        w.remove(QRegularExpression("[^a-z]"));
        if (w == "nan" || w == "inf") roh.push_back(wort);
    }
    return roh;
}

std::string Einfach(const std::string& latin1)
{
    std::string t;
    for (const char c : Utf8(latin1.c_str()))
        if ((c != ' ' && c != '\n') || (!t.empty() && t.back() != ' ')) t += c == '\n' ? ' ' : c;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The text without its blanks: a symbol and its lowered index, drawn as two texts, read as one word.
std::string OhneLeer(std::string t)
{
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

} // namespace

// One verdict everywhere: the sample project without a summer room, with a room that holds,
// with one that fails and with a balance that cannot be computed, each recomputed and read on
// the proof (the verdict and the summer paragraph), the energy demand certificate (the box of
// the summer proof made), the summer sheet, the project window, the variant manager and the
// record the certificate module's manager is given; neither the proof nor the certificate
// prints a raw "nan" for what was not computed.
TEST_F(TSeitenlistenTest, TheProofTheCertificateTheProjectWindowAndTheManagersSayOneVerdict)
{
    TProjekt& v = V();
    // A room of 20 m² with one window to the south.
    const auto raum = [&](double A_w, double g, double F_C) {
        auto* r = new TSWRaum(true);
        r->Nummer = static_cast<int16_t>(v.SWRaeume2003.GetItemsInContainer());
        image::SetField(r->Name, "Kind");
        r->A_G = r->A_HF = 20.0;
        r->A_AW = 12.0;
        r->Bauart = 2;
        v.SWRaeume2003.Add(r);
        TSWFenster* f = v.SWFensterNeu(r, true, nullptr);
        image::SetField(f->Name, "Sued");
        f->A_w = A_w;
        f->g = g;
        f->F_C = F_C;
        f->Orientierung = 4;
    };
    const struct {
        const char* was;
        std::function<void()> setzen;
        TNachweisurteil urteil;
        UINT sommer;      // the summer paragraph of the proof
        bool sommerKreuz; // the certificate's box "summer proof made"
    } faelle[] = {
        {"no summer room", [] {}, UrteilNichtGefuehrt, 8437, false},
        {"a room that holds", [&] { raum(1.0, 0.5, 0.5); }, UrteilErfuellt, 8435, true},
        {"a room that fails", [&] { raum(8.0, 0.8, 1.0); }, UrteilNichtErfuellt, 8436, true},
        {"no irradiance for the monthly balance",
         [&] {
             raum(1.0, 0.5, 0.5);
             v.VereinfachtesVerfahrenGewuenscht = 0;
             v.Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
         },
         UrteilNichtGefuehrt, 8435, true},
    };
    // The verdict paragraph's texts: met, not met (by which part failed), not made.
    const std::vector<UINT> urteile[3] = {{IDS_AF_ENEV_ERFUELLT, IDS_AF_ALLES_ERFUELLT},
                                          {IDS_AF_ENEV_NICHT_ERFUELLT, IDS_AF_ZUSATZ_NICHT_ERFUELLT, IDS_AF_ZUSATZ_ERFUELLT,
                                           IDS_AF_NICHTS_ERFUELLT},
                                          {IDS_AF_NICHT_GEFUEHRT}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        v.SWRaeume2003.Flush(1);
        v.SWFenster2003.Flush(1);
        f.setzen();
        ProjektNeuBerechnen(v);
        ASSERT_EQ(Nachweisurteil(v), f.urteil);

        // The proof: its verdict alone, and the summer paragraph.
        TDatenWindow* w = Nachweis();
        ASSERT_NE(w, nullptr);
        const std::string nachweis = Fliesstext(*w);
        EXPECT_EQ(RoheZahlen(nachweis), std::vector<std::string>{});
        const int k = f.urteil == UrteilErfuellt ? 0 : f.urteil == UrteilNichtErfuellt ? 1 : 2;
        int gedruckt = 0;
        for (int u = 0; u < 3; ++u)
            for (const UINT id : urteile[u])
                if (OhneLeer(nachweis).find(OhneLeer(Einfach(::Text(id)))) != std::string::npos) {
                    EXPECT_EQ(u, k) << ::Text(id);
                    ++gedruckt;
                }
        EXPECT_EQ(gedruckt, 1) << "one verdict paragraph";
        EXPECT_NE(nachweis.find(Einfach(::Text(f.sommer))), std::string::npos) << ::Text(f.sommer);
        Schliessen(w);

        // The certificate's box of the summer proof made.
        auto* a = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Ausweis", BlattEnergiebedarfsausweis));
        ASSERT_NE(a, nullptr);
        a->AktBlock = TBlock();
        a->AktBlock.Rechteck = a->AktBlock.Inhalt = TRect(a->Druckbereich.left, 100, a->Druckbereich.right, 100);
        a->AktBlock.Seite = a->Text->SichtbareSeite + 1;
        TRecordingDC dc;
        a->AusweisSeite2Zeichnen(dc, 1);
        const int x = a->SpalteX[7], y = a->ZeileY[31];
        bool kreuz = false;
        for (const gdi::TRecord& r : dc.Records())
            if (r.Prim.Kind == gdi::TKind::LineTo && r.Prim.Points[0] == TPoint(x + 3, y + 3) &&
                r.Prim.Points[1] == TPoint(x + 17, y + 17))
                kreuz = true;
        EXPECT_EQ(kreuz, f.sommerKreuz);
        EXPECT_EQ(RoheZahlen(Fliesstext(*a)), std::vector<std::string>{});
        Schliessen(a);

        // The summer sheet of the rooms: each room's S against its S_max, judged as the room is.
        if (v.SWRaeume2003.GetItemsInContainer() > 0) {
            auto* s = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Sommer", BlattSWA1));
            ASSERT_NE(s, nullptr);
            const std::string sommer = Fliesstext(*s);
            for (const TSWRaum* r : v.SWRaeume2003) {
                const bool ueber = r->S > r->S_zul;
                EXPECT_EQ(ueber, f.urteil == UrteilNichtErfuellt);
                // "<=" drawn as the relation sign of the Symbol face.
                const std::string vergleich = Deutsch(r->S, 3) + (ueber ? " > " : " \xE2\x89\xA4 ") + Deutsch(r->S_zul, 3);
                EXPECT_NE(sommer.find(vergleich), std::string::npos) << vergleich << "\n" << sommer;
            }
            Schliessen(s);
        }

        // The project window.
        TProjektDialog& d = *Zustand().ProjektDialog;
        d.ProjektdatenAnzeigen();
        const char* fenster[3] = {"Die Anforderungen der EnEV sind erf\xfcllt!", "Die Anforderungen der EnEV sind NICHT erf\xfcllt!",
                                  "Der Nachweis nach EnEV konnte nicht gef\xfchrt werden!"};
        const UINT bilder[3] = {IDB_ERFUELLT, IDB_NICHT_ERFUELLT, IDB_UNBEKANNT};
        EXPECT_EQ(d.Paneltexte[IDC_URTEIL], fenster[k]);
        EXPECT_EQ(d.Urteilsbild, bilder[k]);

        // The variant manager's column "Erfüllt".
        bool gesehen = false;
        Dialoge->Dialog([&](TWindow& m) {
            auto& manager = dynamic_cast<TVariantenManagerDialog&>(m);
            gesehen = true;
            const std::string zeichen[3] = {::Text(IDS_JA), ::Text(IDS_NEIN), "--"};
            EXPECT_EQ(manager.Baum->GetCellText(manager.Aktuell, 1), zeichen[k]);
            manager.CloseWindow(IDCANCEL);
        });
        TVariantenManagerDialog(&d, IDD_VARIANTENMANAGER, Zustand()).Execute();
        EXPECT_TRUE(gesehen);

        // The record of the certificate module's manager.
        int erfuellt = -1;
        SetVariantenmanagerForm([&](TVariantenmanagerDaten& r, const std::string&, TProjektDialog&) {
            erfuellt = r.Erfuellt[r.Auswahl];
            return false;
        });
        d.VariantenmanagerStarten();
        SetVariantenmanagerForm({});
        EXPECT_EQ(erfuellt, f.urteil == UrteilErfuellt ? 1 : 0);
    }
}

// The energy demand certificate of the sample project, all its pages read back: the envelope,
// the volume, A/V_e and A_N, Q_P'' and its maximum, H_T' and its maximum, e_P and each
// carrier's end energy, absolute and per m² of A_N, as the calculation has them.
TEST_F(TSeitenlistenTest, EveryFigureOfTheEnergyDemandCertificateIsTheComputations)
{
    const TProjekt& v = V();
    const size_t i = static_cast<size_t>(v.GueltigerVerfahrensindex());
    ASSERT_FALSE(std::isnan(v.QPDoppelStrich[i]) || std::isnan(v.e_P[i]) || std::isnan(v.HTStrich[i]));
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Ausweis", BlattEnergiebedarfsausweis));
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<int, std::string>> zeilen;
    for (int seite = 0; seite < w->Text->Seitenanzahl; ++seite)
        for (std::string& z : Zeilen(*w, seite)) zeilen.emplace_back(seite + 1, std::move(z));
    w->Text->SichtbareSeite = 0;
    {
        std::ofstream aus("ausweis_zeilen.txt");
        for (const auto& [seite, z] : zeilen) aus << seite << ": " << z << '\n';
    }
    // Lines with `merkmal` hold `zahl` (blanks between the cells read as one); at least
    // `mindestens` lines have `merkmal`.
    for (auto& [seite, z] : zeilen) z = Einfach(QString::fromStdString(z).toLatin1().toStdString());
    const auto ueberall = [&](const std::string& merkmal, const std::string& zahl, int mindestens = 1) {
        int gefunden = 0;
        for (const auto& [seite, z] : zeilen) {
            if (z.find(merkmal) == std::string::npos) continue;
            ++gefunden;
            EXPECT_NE(z.find(zahl), std::string::npos) << "page " << seite << " beside \"" << merkmal << "\" not " << zahl << ":\n" << z;
        }
        EXPECT_GE(gefunden, mindestens) << "no line with \"" << merkmal << "\"";
    };
    const std::string m2 = " m\xC2\xB2", m3 = " m\xC2\xB3";
    const double A = v.Bauteilflaeche + v.Fensterflaeche;
    ueberall(" A: ", " " + Deutsch(A, 2) + m2);
    ueberall(" V e : ", " " + Deutsch(v.V_e, v.V_e > 9999.9 ? 0 : 2) + m3);
    ueberall(" A N : ", " " + Deutsch(v.A_N, 2) + m2);
    ueberall(" A/V e : ", " " + Deutsch(A / v.V_e, 2) + " 1/m");
    ueberall(" e P ", " " + Deutsch(v.e_P[i], 2) + " ");
    // Q_P'' permitted and computed in one row, H_T' permitted and computed in one row, on
    // every page that prints them.
    const std::string qp = " kWh/m\xC2\xB2" "a", ht = " W/(m\xC2\xB2K)";
    ueberall(qp, Deutsch(v.QPDoppelStrichMax[0], 2) + qp + " " + Deutsch(v.QPDoppelStrich[i], 2) + qp);
    int htZeilen = 0;
    for (const auto& [seite, z] : zeilen) {
        const size_t erste = z.find(ht);
        if (erste == std::string::npos || z.find(ht, erste + 1) == std::string::npos || z.find("pauschal") != std::string::npos)
            continue;
        ++htZeilen;
        EXPECT_NE(z.find(Deutsch(v.HTStrichMax[0], 2) + ht + " " + Deutsch(v.HTStrich[i], 2) + ht), std::string::npos)
            << "page " << seite << ":\n" << z;
    }
    EXPECT_GE(htZeilen, 1);
    // The end energy of the carriers, absolute and per m² of A_N.
    const double E1 = TAnlagenberechnung::Endenergiebedarf1(v), E2 = TAnlagenberechnung::Endenergiebedarf2(v);
    ASSERT_GT(E1, 0.0);
    const auto zelle = [](double e, int stellen, const std::string& einheit) {
        return e > 0.0 ? Deutsch(e, stellen) + einheit : std::string("--");
    };
    const std::string kwh = " kWh/a", je = " kWh/(m\xC2\xB2" "a)";
    ueberall(kwh, " " + zelle(E1, 0, kwh) + " " + zelle(E2, 0, kwh));
    ueberall("die Geb", " " + zelle(E1 / v.A_N, 2, je) + " " + zelle(E2 / v.A_N, 2, je));
    Schliessen(w);
}
