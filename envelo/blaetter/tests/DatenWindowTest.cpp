// The data-sheet window on the sample project: the page engine's geometry and page breaks on
// the recording device, the refresh kinds, the library sheets, the shared sheet edits, the
// window's size, every kind opened through the installed sheets, and kind 0 rendered.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Blattdaten.h"
#include "blaetter/Datenblattfenster.h"
#include "shell/TProgrammDatenblaetter.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TStatusBarZeit.h"
#include "programm/TProgrammZustand.h"

#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TLogoGroessen.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "records/TEinfachBauteil.h"
#include "owl/SystemMetrics.h"
#include "owl/TMDI.h"
#include "owl/Menus.h"
#include "owl/TModalHandler.h"
#include "project/TProjektWindow.h"
#include "support/PdfTestHilfen.h"
#include "support/Zahlenpruefung.h"
#include "win/Profile.h"

#include <QImage>
#include <QTest>
#include <QPdfWriter>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Records what the stores read and write, by file name.
struct TSpeicherProtokoll
{
    // Names without folder, in the order of the calls; tests compare whole lists, so an extra or
    // repeated access shows up as well.
    std::vector<std::string> Gelesen, Geschrieben;
};

// Wraps a store and notes its reads and writes. Everything but writing is passed on to the wrapped
// store.
class TProtokollSpeicher : public TBlattspeicher
{
public:
    TProtokollSpeicher(std::unique_ptr<TBlattspeicher> innen, std::string datei, TSpeicherProtokoll& p)
        : Innen(std::move(innen)), Datei(std::move(datei)), P(p)
    {
    }
    bool Lesen(const TBlattSchluessel& s) override
    {
        P.Gelesen.push_back(Datei);
        return Innen->Lesen(s);
    }
    // Does not reach the wrapped store: it notes the name and reports success, so tests see what
    // would be saved while nothing is written.
    bool Schreiben() override
    {
        P.Geschrieben.push_back(Datei);
        return true;
    }
    int32_t* Startseite(int g) override { return Innen->Startseite(g); }
    double* Spalten(int g, int s) override { return Innen->Spalten(g, s); }

private:
    std::unique_ptr<TBlattspeicher> Innen;
    std::string Datei;
    // Refers to the fixture's record, so a store must be gone before the fixture is.
    TSpeicherProtokoll& P;
};

// Drops the folder, because the test project lies at a different path from run to run while
// expected names such as Haus.eb0 stay fixed.
std::string Name(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }

class TDatenWindowTest : public TBlattTest
{
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function; without this check the
        // set-up would go on without a usable project.
        if (HasFatalFailure()) return;
        // Must be installed before the first sheet opens, as sheets get their stores from it. It
        // captures the fixture, so TearDown has to replace it.
        BlattspeicherMacherSetzen([this](TSpeicherArt art, const std::string& datei) -> std::unique_ptr<TBlattspeicher> {
            return std::make_unique<TProtokollSpeicher>(BlattspeicherImSpeicher(art), Name(datei), Protokoll);
        });
    }
    void TearDown() override
    {
        // Sheets a failed test left open are closed first, while the record their stores write to
        // still exists.
        for (TMDIChild* k : Client().GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) Schliessen(k);
        BlattspeicherMacherSetzen({});
        DatenblaetterSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
    TProjekt& V() { return *P().AktVariante; }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    // Destroys the window and frees the object, then lets pending events run. The caller's pointer
    // is dangling afterwards.
    void Schliessen(TMDIChild* w)
    {
        w->Destroy();
        delete w;
        ProcessPendingEvents();
    }
    TDatenWindow* Einzelblatt(TBlattArt art)
    {
        // The factory hands out a general window; the cast gives null if another kind of window
        // was installed, which the callers check.
        return dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Blatt", art));
    }
    // A component type of the variant with a section.
    TRBauteil* ProjektBauteil()
    {
        // Adds a type only when the variant has none, so repeated calls within a test return the
        // same one.
        if (V().RBauteile.GetItemsInContainer() == 0) {
            auto* t = new TRBauteil();
            // Tests take the first section without asking, so a type without any gets one here.
            if (t->AnzahlBereiche() == 0) t->Bereiche.Add(new TEinfachBauteil());
            V().BauteilNeu(t);
        }
        return *V().RBauteile.begin();
    }
    // A window type of the variant (the sample project has none of its own).
    TRFenster* ProjektFenster()
    {
        if (V().RFensterListe.GetItemsInContainer() == 0) V().FensterNeu(new TRFenster());
        return *V().RFensterListe.begin();
    }
    // The kind-0 proof over every component and window type of the variant.
    TDatenWindow* Nachweis()
    {
        // The numbers are passed as arrays of 400 with separate counts. The loops below do not
        // check the bound, so the variant may hold at most 400 types of either sort.
        std::vector<int> b(400, 0), f(400, 0);
        int nb = 0, nf = 0;
        // Called for their effect: afterwards both lists have at least one entry, so the proof
        // covers a component and a window.
        ProjektBauteil();
        ProjektFenster();
        for (const TRBauteil* t : V().RBauteile) b[nb++] = t->Nummer;
        for (const TRFenster* t : V().RFensterListe) f[nf++] = t->Nummer;
        return dynamic_cast<TDatenWindow*>(
            Datenblaetter().Nachweisblatt(Client(), "Nachweis", BlattWaermeschutz, 0, nb, nf, b.data(), f.data()));
    }
    // The blocks of the last measuring pass, 0 to Blockanzahl - 1.
    static std::vector<TBlock> Bloecke(TDatenWindow& w)
    {
        std::vector<TBlock> b;
        // Copies the blocks, so a test can go on comparing them after a further pass has changed
        // the window's own. Entries from Blockanzahl on do not belong to the pass.
        for (int i = 0; i < w.Blockanzahl; ++i) b.push_back(w.Bloecke[i]);
        return b;
    }
    // Lays the sheet out again after a test has changed something the layout depends on. Recording
    // comes first, because the page breaks are made over the recorded blocks.
    void Umbrechen(TDatenWindow& w)
    {
        w.BloeckeErfassen();
        w.SeitenUmbrechen();
    }

    TSpeicherProtokoll Protokoll;
};

// The page rules as the sheet must keep them: each block 10 below its predecessor unless it
// went to a new page, where it starts 50 below the printable top; a block breaks the page
// only when it would not fit above printable bottom - 40, the builders' own breaks aside
// (before a chapter and before every further piece of a table).
TEST_F(TDatenWindowTest, PortraitAndLandscapeSheetsBreakTheirPagesByTheRules)
{
    struct
    {
        TBlattArt art;
        // Upright the printable area is 831 by 1206, lying down 1200 by 837; the offsets 30 and 24
        // at the left and top stay the same.
        TRect druckbereich;
        int zeilen;
    } faelle[] = {
        {BlattProjekt, TRect(30, 24, 861, 1230), 90},
        {BlattHuellflaechen, TRect(30, 24, 1230, 861), 57},
        {BlattBauteilansicht, TRect(30, 24, 1230, 861), 57},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        TDatenWindow* w = Einzelblatt(f.art);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Druckbereich, f.druckbereich);
        EXPECT_EQ(w->Text->ZeilenProSeite, f.zeilen);
        const std::vector<TBlock> b = Bloecke(*w);
        ASSERT_GE(b.size(), 2u);
        // Block 0 is an anchor strip 5 high at the printable top, from 24 to 29, drawn in by 10 on
        // both sides: 30 + 10 = 40 on the left, 861 - 10 = 851 on the right when upright.
        EXPECT_EQ(b[0].Rechteck, TRect(40, 24, f.druckbereich.right - 10, 29));
        // 24 + 50: the first real block starts at the page start and not 10 below the anchor,
        // which is why the loop compares neighbours only from block 2 on.
        EXPECT_EQ(b[1].Rechteck.top, 74);
        EXPECT_EQ(b[1].Rechteck.left, 40);
        EXPECT_EQ(b[1].Rechteck.right, f.druckbereich.right - 10);
        // 1190 on the upright sheet, 821 on the one lying down.
        const int grenze = f.druckbereich.bottom - 40;
        for (size_t i = 2; i < b.size(); ++i) {
            SCOPED_TRACE(i);
            if (b[i].Seite == b[i - 1].Seite) {
                EXPECT_EQ(b[i].Rechteck.top, b[i - 1].Rechteck.bottom + 10);
                // The fit is tested with 20 although the gap is 10. After a block ending at 1000
                // an upright page takes a block of height 170, as 1000 + 20 + 170 = 1190, while
                // one of 171 goes to the next page.
                EXPECT_LE(b[i - 1].Rechteck.bottom + 20 + b[i].Hoehe, grenze);
            } else {
                // Exactly one further, so a break leaves no empty page between two blocks.
                EXPECT_EQ(b[i].Seite, b[i - 1].Seite + 1);
                EXPECT_EQ(b[i].Rechteck.top, 74);
                // A block may have no function name, and a string must not be built from a null
                // pointer.
                const std::string name = b[i].Seitenfunktion ? b[i].Seitenfunktion : "";
                // Chapters, tables and the plant description pages start their own pages.
                const bool eigenerUmbruch = name.rfind("Kapitel", 0) == 0 || b[i].Tabellenart == 2 ||
                                            name == "AnlagentabelleZeichnen";
                // Only a break without a reason of its own has to be explained by lack of room.
                if (!eigenerUmbruch) EXPECT_GT(b[i - 1].Rechteck.bottom + 20 + b[i].Hoehe, grenze);
            }
        }
        // Block pages count from 1, so the last block's page is also the page count.
        EXPECT_EQ(w->Text->Seitenanzahl, b.back().Seite);
        Schliessen(w);
    }
}

TEST_F(TDatenWindowTest, TheLogoPushesTheFirstBlockOfEveryPageOrOnlyOfTheFirst)
{
    TDatenWindow* w = Einzelblatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    // With a single page the loop over later pages would compare nothing and both placements would
    // look alike.
    ASSERT_GT(w->Text->Seitenanzahl, 1);
    const std::string ini = Zustand().DatenPfad + "global.ini";
    for (int plazierung : {1, 0}) {
        SCOPED_TRACE(plazierung);
        WritePrivateProfileString("Logo", "LogoInclude", "1", ini.c_str());
        WritePrivateProfileString("Logo", "Plazierung", std::to_string(plazierung).c_str(), ini.c_str());
        // Removes the project's own settings file, so the logo values can only come from the
        // global.ini just written.
        std::filesystem::remove(TIniEinstellungenGroessen::ProjektIniName(&P()));
        // Set by hand, so the test needs no picture. The first block then moves from 74 to 74 + 62
        // = 136.
        w->LogoHoehe = 62;
        Umbrechen(*w);
        const std::vector<TBlock> b = Bloecke(*w);
        EXPECT_EQ(b[1].Rechteck.top, 74 + 62);
        // Only blocks that open a page matter here. With placement 1 they start at 136 on later
        // pages too, with 0 at 74 again.
        for (size_t i = 2; i < b.size(); ++i)
            if (b[i].Seite != b[i - 1].Seite) EXPECT_EQ(b[i].Rechteck.top, plazierung ? 74 + 62 : 74) << i;
    }
    Schliessen(w);
}

// A table emitted in pieces with page indexes breaks before every piece but the first,
// however small the pieces.
struct TStueckblatt : TDatenWindow
{
    using TDatenWindow::TDatenWindow;
    // The parameter list has to match TSeiteFuenf, to which the member is cast. It sets a height
    // only when not drawing, since that is when the layout needs one.
    void Stueck(TDC&, int, int, int, int, int, int zeichnen)
    {
        if (!zeichnen) AktBlock.InhaltHoehe = AktBlock.Hoehe = 30;
    }
    // One complete pass over three pieces, in the order preparing, emitting, storing the count.
    // The index 0 to 2 tells the engine which piece it gets; the 2 after it ends up as the block's
    // Tabellenart.
    void Durchlauf(int zeichnen)
    {
        TRecordingDC dc(TSize(891, 1260));
        SeitenVorbereiten(dc, zeichnen);
        for (int index = 0; index < 3; ++index)
            SeiteAusgebenMitParametern(dc, 0, 0, 0, 0, 0, index, 2, zeichnen,
                                       static_cast<TSeiteFuenf>(&TStueckblatt::Stueck));
        // After the last piece the number stands one past it: pieces 1, 2 and 3 leave 4, which
        // counts block 0 as well.
        Blockanzahl = AktBlock.Nummer;
    }
};

TEST_F(TDatenWindowTest, PageIndexesBreakBeforeEachFurtherPiece)
{
    auto* w = new TStueckblatt(Client(), "Stuecke", Zustand(), 2, 0, 0, 0, nullptr, nullptr);
    ASSERT_TRUE(w->Create());
    // The first pass records the blocks, the second, with the mark cleared, places them on pages.
    // The checks below read the result of the second.
    w->Erfassen = 1;
    w->Durchlauf(0);
    w->Erfassen = 0;
    w->Durchlauf(0);
    ASSERT_EQ(w->Blockanzahl, 4);
    // Three pieces of 30 with gaps of 10 need only 110, so nothing but the page index can have
    // caused these breaks.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->Bloecke[i].Seite, i) << i;
        EXPECT_EQ(w->Bloecke[i].Rechteck.top, 74) << i;
        EXPECT_EQ(w->Bloecke[i].Tabellenart, 2);
    }
    // Page 2 holds block 2 alone and names it twice. On the last page the second number is
    // Blockanzahl, 4, and not the last block's number 3.
    EXPECT_EQ(w->Seiten[2], (TBlockSeiteStruct{2, 2}));
    EXPECT_EQ(w->Seiten[3], (TBlockSeiteStruct{3, 4}));
    Schliessen(w);
}

TEST_F(TDatenWindowTest, RefreshKindsRebuildWhatTheyMust)
{
    TDatenWindow* w = Einzelblatt(BlattMassen);
    ASSERT_NE(w, nullptr);
    const struct
    {
        int art;
        // Expected increases per message: kind 1 rebuilds the graphics and lays out again, 0 only
        // rebuilds the graphics, 2 only lays out, and 7 does nothing. A new layout counts as two
        // runs and one redraw.
        int grafik, laeufe, neuzeichnungen;
    } faelle[] = {{0, 1, 0, 0}, {1, 1, 2, 1}, {2, 0, 2, 1}, {7, 0, 0, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        BauteilGrafikGeaendert = 1;
        // Opening the sheet has already moved these counters, so only the differences are
        // compared.
        const int grafik = w->GrafikErneuert, laeufe = w->Laeufe, neu = w->Neuzeichnungen;
        EXPECT_EQ(w->SendMessage(WM_PROJEKT_NEU_BERECHNET, f.art, 0), 0);
        EXPECT_EQ(w->GrafikErneuert - grafik, f.grafik);
        EXPECT_EQ(w->Laeufe - laeufe, f.laeufe);
        EXPECT_EQ(w->Neuzeichnungen - neu, f.neuzeichnungen);
        // The mark is cleared by the sheet that rebuilds the graphics. Kinds 2 and 7 leave it
        // standing, so the pending rebuild is not lost.
        EXPECT_EQ(BauteilGrafikGeaendert, f.grafik ? 0 : 1);
    }
    // Kind 7 left the global mark set; later tests would start with it.
    BauteilGrafikGeaendert = 0;
    Schliessen(w);
}

// A window outside the project has its construction block only, a window of the project its
// envelope block first; the indexes of the recording, measuring and drawing passes agree.
TEST_F(TDatenWindowTest, LibraryWindowSheetsKeepTheirBlockIndexesInEveryPass)
{
    TRFenster* projektfenster = ProjektFenster();
    TRFenster bibliothek1, bibliothek2;
    // The number -1 puts a window outside the project. Both live on the stack and the blocks point
    // to them, so the sheet has to be closed before the test returns.
    bibliothek1.Nummer = bibliothek2.Nummer = -1;
    TRFenster* liste[] = {&bibliothek1, &bibliothek2};
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().FensterAusgabe(&Client(), "Bib", BlattFensterAusgabe, 0, 2, liste));
    ASSERT_NE(w, nullptr);
    w->BloeckeErfassen();
    // The count from the recording pass is the yardstick: a block left out or added in the
    // measuring or drawing pass would shift the indexes of all blocks after it.
    const int erfasst = w->Blockanzahl;
    w->SeitenUmbrechen();
    EXPECT_EQ(w->Blockanzahl, erfasst);
    QImage bild(891, 1260, QImage::Format_RGB32);
    {
        // The device context ends with this scope, before the test goes on.
        TDC dc(bild);
        TRect r(0, 0, 891, 1260);
        w->Paint(dc, false, r);
    }
    EXPECT_EQ(w->Blockanzahl, erfasst);
    ASSERT_EQ(erfasst, 1 + 2); // block 0 and one construction block each
    for (int i = 1; i < erfasst; ++i) {
        EXPECT_EQ(w->Bloecke[i].Fenster, liste[i - 1]);
        EXPECT_STREQ(w->Bloecke[i].Seitenfunktion, "FensteraufbauZeichnen");
    }

    auto* p = dynamic_cast<TDatenWindow*>(Datenblaetter().FensterDatenblatt(&Client(), "P", projektfenster, nullptr));
    ASSERT_NE(p, nullptr);
    ASSERT_GE(p->Blockanzahl, 1 + 2);
    EXPECT_STREQ(p->Bloecke[1].Seitenfunktion, "FensterHuellflaecheZeichnen");
    EXPECT_EQ(p->Bloecke[2].Fenster, projektfenster);
    Schliessen(p);
    Schliessen(w);
}

TEST_F(TDatenWindowTest, ProjectSheetsShareTheEditsAndTheLastOneFreesThem)
{
    TDatenWindow* a = Einzelblatt(BlattProjekt);
    TDatenWindow* b = Einzelblatt(BlattHuellflaechen);
    ASSERT_TRUE(a && b);
    const std::vector<std::string> dateien = {"Haus.eb0", "Haus.fb0", "Haus.pb0"};
    // Two sheets are open, yet each of the three files was read once.
    EXPECT_EQ(Protokoll.Gelesen, dateien);
    EXPECT_EQ(ProjektBlattdaten().Fensterzahl, 2);
    EXPECT_EQ(a->Fixdaten(), b->Fixdaten());

    // Marks only the project widths as changed, so closing this sheet writes Haus.pb0 and neither
    // of the other two files.
    a->FixDatenAenderung();
    Schliessen(a);
    EXPECT_EQ(Protokoll.Geschrieben, std::vector<std::string>{"Haus.pb0"});
    // The other sheet is still registered and keeps the stores alive; its own closing frees them
    // without a second write.
    EXPECT_NE(ProjektBlattdaten().Fixdaten, nullptr);
    Schliessen(b);
    EXPECT_EQ(Protokoll.Geschrieben.size(), 1u);
    EXPECT_EQ(ProjektBlattdaten().Fixdaten, nullptr);
    EXPECT_EQ(ProjektBlattdaten().Fensterzahl, 0);

    TDatenWindow* c = Einzelblatt(BlattMassen);
    ASSERT_NE(c, nullptr);
    // 3 + 3: the stores were freed with the last sheet, so the next one has to read all three
    // again.
    EXPECT_EQ(Protokoll.Gelesen.size(), 6u);
    Schliessen(c);
}

// The stores belong to a variant: when the sheets show another variant, what was changed is
// written and the new variant's stores are read; the old component numbers are not reused.
TEST_F(TDatenWindowTest, AVariantSwitchWritesTheChangesAndReadsTheNewVariantsEdits)
{
    TDatenWindow* a = Einzelblatt(BlattProjekt);
    ASSERT_NE(a, nullptr);
    // Marks the component edits as changed; of the old variant's files only Haus.eb0 may then be
    // written.
    a->EBAenderung();
    TProjekt* alt = P().AktVariante;
    auto* neu = new TProjekt();
    neu->Nummer = static_cast<int16_t>(P().Varianten.GetItemsInContainer());
    P().Varianten.Add(neu);
    // Set directly instead of through the project's own selection, so the sheet learns of the
    // switch only by the refresh message.
    P().AktVariante = neu;
    const std::string n = std::to_string(neu->Nummer);
    Protokoll.Gelesen.clear();
    a->SendMessage(WM_PROJEKT_NEU_BERECHNET, 2, 0);
    EXPECT_EQ(Protokoll.Geschrieben, std::vector<std::string>{"Haus.eb0"});
    EXPECT_EQ(Protokoll.Gelesen, (std::vector<std::string>{"Haus.eb" + n, "Haus.fb" + n, "Haus.pb" + n}));
    EXPECT_EQ(ProjektBlattdaten().Variante, neu->Nummer);
    // A sheet opened now shares the new variant's stores.
    TDatenWindow* b = Einzelblatt(BlattMassen);
    ASSERT_NE(b, nullptr);
    // Still the three reads of the switch, as the new sheet finds the stores already loaded.
    EXPECT_EQ(Protokoll.Gelesen.size(), 3u);
    Schliessen(b);
    Schliessen(a);
    // Put back only after both sheets are closed, so they sign off under the variant their stores
    // belong to.
    P().AktVariante = alt;
}

TEST_F(TDatenWindowTest, ALibrarySheetNeverTouchesTheProjectsEdits)
{
    TRBauteil* typ = ProjektBauteil();
    TRBauteil bibliothek(*typ);
    bibliothek.Nummer = -1;
    TRBauteil* liste[] = {&bibliothek};
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().BauteilAusgabe(&Client(), "Bib", BlattBauteilAusgabe, 0, 1, liste));
    auto* einzeln = dynamic_cast<TDatenWindow*>(Datenblaetter().BauteilDatenblatt(Client(), "B", &bibliothek, nullptr));
    ASSERT_TRUE(w && einzeln);
    // Library sheets do not share a store: each of the two reads the file for itself.
    EXPECT_EQ(Protokoll.Gelesen, (std::vector<std::string>{"datei.pbf", "datei.pbf"}));
    EXPECT_EQ(ProjektBlattdaten().Fensterzahl, 0);
    EXPECT_FALSE(w->Projektblatt());
    // Its component pages take the widths of its own store.
    w->BlockLaden(1);
    ASSERT_EQ(w->AktBlock.Seitengruppe, 4);
    w->DateiFixDaten->Spalten(4, 1)[3] = 17.5;
    w->SpaltenLayoutSetzen();
    EXPECT_EQ(w->Spaltenlayout[0][3], 17.5);
    // Only this sheet is marked as changed. The other one's width was altered directly in its
    // store without a mark, so its closing writes nothing and a single write remains.
    einzeln->DateiFixDatenGeaendert = 1;
    Schliessen(einzeln);
    Schliessen(w);
    EXPECT_EQ(Protokoll.Geschrieben, std::vector<std::string>{"datei.pbf"});
}

TEST_F(TDatenWindowTest, ComponentWidthsTakeTheHalfOfTheMoistureSetting)
{
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().BauteilDatenblatt(Client(), "B", ProjektBauteil(), nullptr));
    ASSERT_NE(w, nullptr);
    w->BlockLaden(1);
    ASSERT_EQ(w->AktBlock.Seitengruppe, 4);
    const double* b = w->Fixdaten()->Spalten(4, 1);
    for (int feuchte : {1, 0}) {
        w->SeitenGroessen->FeuchteDaten = feuchte;
        w->SpaltenLayoutSetzen();
        // The store holds two layouts of 11 columns in one row, counted from 1. With moisture data
        // column 1 comes from slot 1, without it from slot 12, and column 11 from slot 11 or 22.
        for (int i = 1; i <= 11; ++i) EXPECT_EQ(w->Spaltenlayout[0][i], b[feuchte ? i : i + 11]) << feuchte << i;
    }
    Schliessen(w);
}

TEST_F(TDatenWindowTest, AStoredSizeOfZeroGivesTheDefaultSize)
{
    const bool klein = TProjektWindow::KleineSchrift();
    const char* ini = Zustand().IniDateiPfad.c_str();
    // One zero is enough to discard the pair: the stored height of 700 is not taken either, and
    // the sheet opens with the default height.
    WritePrivateProfileString("Einstellungen", "DatenWindowX", "0", ini);
    WritePrivateProfileString("Einstellungen", "DatenWindowY", "700", ini);
    TDatenWindow* w = Einzelblatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Attr.W, klein ? 780 : 1050);
    EXPECT_EQ(w->Attr.H, klein ? 480 : 600);
    Schliessen(w);
    // Closing kept the window's size; a stored one is taken.
    EXPECT_EQ(GetPrivateProfileInt("Einstellungen", "DatenWindowX", 0, ini), klein ? 780u : 1050u);
    WritePrivateProfileString("Einstellungen", "DatenWindowX", "900", ini);
    WritePrivateProfileString("Einstellungen", "DatenWindowY", "700", ini);
    w = Einzelblatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Attr.W, 900);
    EXPECT_EQ(w->Attr.H, 700);
    Schliessen(w);
}

// Every kind opens on the sample project through the installed sheets, lays out its pages
// and is entered in the window directory while it lives.
TEST_F(TDatenWindowTest, EveryKindOpensThroughTheInstalledSheets)
{
    TRBauteil* typ = ProjektBauteil();
    TEinfachBauteil* teil = *typ->Bereiche.begin();
    TRFenster* fenster = ProjektFenster();
    V().V_e = 480; // [m3] the volume pages of the area sheet
    std::vector<TDatenWindow*> offen;
    // An ASSERT in here leaves only the lambda. A sheet that failed is then missing from the list,
    // and the count of 23 below shows it.
    const auto dazu = [&](TWindow* w, int art) {
        auto* d = dynamic_cast<TDatenWindow*>(w);
        ASSERT_NE(d, nullptr) << art;
        EXPECT_EQ(d->Art, art);
        EXPECT_GE(d->Text->Seitenanzahl, 1) << art;
        // The energy sheet and the energy pass have nothing but their anchor block.
        if (art == 2 || art == 20) EXPECT_EQ(d->Blockanzahl, 1) << art;
        else EXPECT_GT(d->Blockanzahl, 1) << art;
        offen.push_back(d);
    };
    for (TBlattArt art : {BlattProjekt, BlattEnergie, BlattMassen, BlattHuellflaechen, BlattBauteilansicht, BlattFlaechen,
                          BlattAnlagenbewertung, BlattEnergiebedarfsausweis, BlattSW, BlattSWA1, BlattKfWCO2,
                          BlattEnergiepass}) {
        EXPECT_TRUE(Datenblaetter().Vorhanden(art));
        dazu(Datenblaetter().Einzelblatt(Client(), "E", art), art);
    }
    // The remaining entries are zero and are not meant to be read; the counts of 1 passed below
    // limit the sheet to the first number.
    const int nr[400] = {typ->Nummer};
    const int fnr[400] = {fenster->Nummer};
    for (TBlattArt art : {BlattWaermeschutz, BlattFeuchteschutz, BlattBauteilkatalog})
        dazu(Datenblaetter().Nachweisblatt(Client(), "N", art, 0, 1, 1, nr, fnr), art);
    dazu(Datenblaetter().BauteilDatenblatt(Client(), "B", typ, nullptr), 5);
    dazu(Datenblaetter().FensterDatenblatt(&Client(), "F", fenster, nullptr), 5);
    dazu(Datenblaetter().PeriodenDatenblatt(Client(), "P", typ, BlattPeriodisch), 11);
    for (TBlattArt art : {BlattTemperaturverlauf, BlattVergleichTemperatur, BlattVergleichGlaser})
        dazu(Datenblaetter().VergleichDatenblatt(Client(), "V", typ, teil, typ, teil, art), art);
    TRBauteil* bauteile[] = {typ};
    TRFenster* fensterliste[] = {fenster};
    dazu(Datenblaetter().BauteilAusgabe(&Client(), "BA", BlattBauteilAusgabe, 0, 1, bauteile), 9);
    dazu(Datenblaetter().FensterAusgabe(&Client(), "FA", BlattFensterAusgabe, 0, 1, fensterliste), 10);
    // 12 single sheets, 3 proofs, 3 data sheets for component, window and period, 3 comparisons
    // and 2 library outputs.
    EXPECT_EQ(offen.size(), 23u);

    TOffeneFenster& f = Fensterverzeichnis();
    // The 19 kinds with a single place in the directory. The other four of the 23 sheets are
    // entered in lists, which are checked after closing.
    const std::pair<TEinzelfenster*, int> plaetze[] = {
        {&f.Projektdatenblatt, 1}, {&f.Energiedatenblatt, 2}, {&f.Massendatenblatt, 3}, {&f.Fassadendatenblatt, 6},
        {&f.Bauteiluebersicht, 7}, {&f.Flaechendatenblatt, 8}, {&f.Anlagenbewertung, 15},
        {&f.Energiebedarfsausweis, 16}, {&f.Sommerschutzblatt2001, 17}, {&f.Sommerschutzblatt, 18},
        {&f.KfWCO2Blatt, 19}, {&f.Energiepass, 20}, {&f.Waermeschutznachweis, 0}, {&f.Feuchteschutznachweis, 4},
        {&f.Bauteilkatalog, 21}, {&f.Temperaturvergleich, 13}, {&f.Glaservergleich, 14},
        {&f.BibliothekBauteilblaetter, 9}, {&f.BibliothekFensterblaetter, 10}};
    for (const auto& [platz, art] : plaetze) {
        ASSERT_TRUE(platz->Offen) << art;
        EXPECT_EQ(dynamic_cast<TDatenWindow*>(platz->Fenster)->Art, art);
    }
    // Set to 1 first, so the 0 found after closing must come from the overview sheet.
    UebersichtNachHuellflaechen = 1;
    for (TDatenWindow* w : offen) Schliessen(w);
    for (const auto& [platz, art] : plaetze) EXPECT_FALSE(platz->Offen) << art;
    for (const TFensterListe* liste : {&f.Bauteildatenblaetter, &f.Fensterdatenblaetter, &f.Periodendatenblaetter,
                                       &f.Temperaturverlaufblaetter})
        EXPECT_TRUE(liste->empty());
    // Closing the overview sets the next one's sort.
    EXPECT_EQ(UebersichtNachHuellflaechen, 0);
    // The setting is global and outlives the test, so it is left at 1 for the following ones.
    UebersichtNachHuellflaechen = 1;
}

// Kind 0, drawn page by page to pictures and a PDF to look at.
TEST_F(TDatenWindowTest, TheProofSheetDrawsItsPagesToPicturesAndPdf)
{
    TDatenWindow* w = Nachweis();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->Text->Seitenanzahl, 3);
    const std::string pdf = Datei("Nachweis.pdf");
    {
        QPdfWriter schreiber(QString::fromStdString(pdf));
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 108 dots per inch A4 measures about 893 by 1263 pixels, so the sheet's 891 by 1260
        // fits at one unit to the pixel.
        schreiber.setResolution(108);
        // Declared after the writer, so it ends first; leaving the scope finishes the PDF before
        // its size and text are read.
        QPainter maler(&schreiber);
        for (int seite = 0; seite < w->Text->Seitenanzahl; ++seite) {
            // The writer starts with an open page; a call before the first one would put a blank
            // page in front.
            if (seite > 0) schreiber.newPage();
            TDC dc(maler);
            // Counts from 0, whereas the blocks' pages count from 1.
            w->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            w->Paint(dc, false, r);
        }
    }
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    // Every page as a German reader reads it: no decimal point, no nan.
    const TPdfText text = PdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.Gelesen);
    EXPECT_EQ(zahlenpruefung::Zahlbefunde(text.Text.toStdString()), std::vector<std::string>{});
    for (int seite = 0; seite < 2; ++seite) {
        QImage bild(891, 1260, QImage::Format_RGB32);
        // A new QImage has undefined pixels; without the white ground the pixel checks below would
        // mean nothing.
        bild.fill(Qt::white);
        {
            TDC dc(bild);
            w->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            w->Paint(dc, false, r);
        }
        const std::string png = Datei("Nachweis" + std::to_string(seite + 1) + ".png");
        ASSERT_TRUE(bild.save(QString::fromStdString(png)));
        // Copies are made only when the variable is set. It must name an existing folder, or
        // copy_file throws and the test fails.
        if (const char* ablage = std::getenv("BLATT_BILDER")) {
            std::filesystem::copy_file(png, std::string(ablage) + "/" + Name(png),
                                       std::filesystem::copy_options::overwrite_existing);
            if (seite == 0)
                std::filesystem::copy_file(pdf, std::string(ablage) + "/Nachweis.pdf",
                                           std::filesystem::copy_options::overwrite_existing);
        }
        // Something is drawn inside the printable area, nothing outside it.
        EXPECT_NE(bild.pixel(45, 80), qRgb(255, 255, 255));
        EXPECT_EQ(bild.pixel(10, 10), qRgb(255, 255, 255));
    }
    Schliessen(w);
}

// A right click on the page opens "Ausgabe bearbeiten" with the items the sheet kind allows.
TEST_F(TDatenWindowTest, TheRightButtonOpensTheSheetsMenuWithItsItemsForTheKind)
{
    const struct
    {
        TBlattArt art;
        bool nummerierung;
    } faelle[] = {{BlattProjekt, true}, {BlattMassen, false}, {BlattBauteilansicht, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        TDatenWindow* w = Einzelblatt(f.art);
        ASSERT_NE(w, nullptr);
        // Popups are collected over the whole test, so each sheet is checked by one more entry
        // than before.
        const size_t vorher = Dialoge->Popups().size();
        Dialoge->PopupMenu(0);
        QTest::mouseClick(w->GetClientWidget(), Qt::RightButton, {}, QPoint(120, 140));
        ProcessPendingEvents();
        ASSERT_EQ(Dialoge->Popups().size(), vorher + 1);
        std::map<UINT, TShownMenuItem> item;
        std::vector<std::string> texte;
        for (const TShownMenuItem& i : Dialoge->Popups().back().Items) {
            item[i.Id] = i;
            // Entries with the id 0 carry no command and are left out; the list then compares
            // wording and order of the real items.
            if (i.Id != 0) texte.push_back(i.Text);
        }
        EXPECT_EQ(texte, (std::vector<std::string>{"Seite bearbeiten Ein/Aus", "Grafik bearbeiten", "Bauteil bearbeiten",
                                                   "Bauteil-Übersicht sortieren nach", "Gehe zu Seite . . .",
                                                   "Seiten-Nummerierung", "Einstellungen",
                                                   "Spaltenbreite: Standardeinstellungen", "Drucken"}));
        EXPECT_TRUE(item[6505].Enabled);
        EXPECT_FALSE(item[6505].Checked);
        EXPECT_EQ(item[6514].Enabled, f.nummerierung);
        EXPECT_FALSE(item[11844].Enabled); // only in page-edit mode
        Schliessen(w);
    }
}

// The active sheet tells the status bar its variant, whether the project changed and the
// page shown with the page count.
TEST_F(TDatenWindowTest, TheActiveSheetShowsVariantChangeAndPageInTheStatusBar)
{
    ASSERT_NE(Zustand().Statuszeile, nullptr);
    TDatenWindow* w = Einzelblatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    // The status bar follows the active sheet, so the window has to be in front before anything is
    // drawn.
    w->BringWindowToTop();
    ProcessPendingEvents();
    ASSERT_TRUE(w->IstAktiv());
    const int seiten = w->Text->Seitenanzahl;
    ASSERT_GE(seiten, 2);
    // Joins both states in two rounds: page index 0 with an unchanged project, index 1 with a
    // changed one. A field that was not refreshed would keep the first round's text.
    for (int seite : {0, 1}) {
        Zustand().SetGeaendert(seite == 1);
        QImage bild(891, 1260, QImage::Format_RGB32);
        {
            TDC dc(bild);
            w->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            // Drawing is what carries the page to the status bar; setting the visible page alone
            // is not relied on here.
            w->Paint(dc, false, r);
        }
        TStatusBarZeit& s = *Zustand().Statuszeile;
        // The name is a character array of fixed size; strnlen stops at its end even if no
        // terminating zero fits in.
        EXPECT_EQ(s.DateiGadget().GetText(), std::string(V().Name, strnlen(V().Name, sizeof V().Name)));
        EXPECT_EQ(s.GeaendertGadget().GetText(), seite == 1 ? "Ge\xE4ndert" : "Nicht ge\xE4ndert");
        const std::string n = std::to_string(seite + 1);
        EXPECT_EQ(s.VarianteGadget().GetText(), "Seite " + n + "           " + n + " / " + std::to_string(seiten));
    }
    // The second round left the project marked as changed.
    Zustand().SetGeaendert(false);
    Schliessen(w);
}

// The main menu's commands open the real sheets: once, and the open one again.
TEST_F(TDatenWindowTest, TheMainMenuOpensTheRealSheetOnce)
{
    const struct
    {
        UINT befehl;
        TEinzelfenster* platz;
        int art;
    } faelle[] = {{CM_PROJEKTDATEN, &Fensterverzeichnis().Projektdatenblatt, 1},
                  {CM_MASSENERMITTLUNG, &Fensterverzeichnis().Massendatenblatt, 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        ASSERT_TRUE(Aktiviert(f.befehl));
        ASSERT_TRUE(Befehl(f.befehl));
        ProcessPendingEvents();
        ASSERT_TRUE(f.platz->Offen) << ::testing::PrintToString(BoxTexte());
        auto* w = dynamic_cast<TDatenWindow*>(f.platz->Fenster);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Art, f.art);
        // Counted with the sheet open, so the same number after the second command means that no
        // further window was made, and the pointer shows it is the same one.
        const size_t kinder = Client().GetMDIChildren().size();
        ASSERT_TRUE(Befehl(f.befehl));
        ProcessPendingEvents();
        EXPECT_EQ(f.platz->Fenster, w);
        EXPECT_EQ(Client().GetMDIChildren().size(), kinder);
    }
}

} // namespace
