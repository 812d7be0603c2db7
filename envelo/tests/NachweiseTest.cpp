// The proof selection dialog driven as a user drives it, and the project window's commands
// that open the proofs, the sheets of one construction and its diagrams: what each opens,
// for which numbers, and the messages when it cannot. The sheets are a recording stand-in
// that makes small real child windows; the diagrams are dewpoint's own windows.

#include "Bedienung.h"
#include "EnveloTestHilfen.h"

#include "programm/Datenblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/bauphysMDIChild.h"
#include "project/NachweisIds.h"
#include "project/TLayoutDialog.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "dewpoint/glaser/GlaserIds.h"
#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"
#include "programm/BibliothekIds.h"
#include "shell/TProgrammBibliotheken.h"

#include "controls/TTreeList.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Codepage1252.h"
#include "core/ByteImage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWheelEvent>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A bare bauphysMDIChild with no content of its own. It is a separate type so that TearDown can
// recognise, by dynamic_cast, the sheet windows made here and leave the other MDI children alone.
struct TStandBlatt : bauphysMDIChild
{
    TStandBlatt(TMDIClient& client, const char* titel, TProgrammZustand& z) : bauphysMDIChild(client, titel, z) {}
};

// What a sheet was opened with.
struct TOeffnung
{
    TBlattArt Art;
    std::string Titel;
    std::vector<int> Bauteile, Fenster; // the proofs' numbers
    const void* Objekt = nullptr;       // the construction or window type
    // Both pointers are kept untyped because a component or a window can stand behind them; the
    // tests only compare addresses. Openings recorded without a placed element leave this one null
    // through its default.
    const void* Platziert = nullptr;    // the placed element
};

// Each override first records its arguments and then makes a window, so the order of Oeffnungen is
// the order in which the program asked for sheets. The fixture installs one instance per test
// through DatenblaetterSetzen and keeps ownership of it.
class TNachweisblaetter : public TFehlendeDatenblaetter
{
public:
    explicit TNachweisblaetter(TProgrammZustand& z) : Zustand(z) {}
    bool Vorhanden(TBlattArt) const override { return true; }
    TWindow* Nachweisblatt(TMDIClient& parent, const char* titel, TBlattArt art, int, int nb, int nf, const int* b,
                           const int* f) override
    {
        // The numbers are copied during the call, nb from b and nf from f, so the record does not
        // depend on the caller's arrays afterwards. A count of 0 gives an empty vector, which is
        // what the test for OK without a selected row expects.
        Oeffnungen.push_back({art, titel, std::vector<int>(b, b + nb), std::vector<int>(f, f + nf)});
        return Machen(parent, titel);
    }
    TWindow* BauteilDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TPBauteil* p) override
    {
        Oeffnungen.push_back({BlattBauteil, titel, {}, {}, typ, p});
        return Machen(parent, titel);
    }
    TWindow* FensterDatenblatt(TWindow* parent, const char* titel, TRFenster* typ, TPFenster* p) override
    {
        // Recorded under BlattBauteil like a component's data sheet. A window's sheet is told
        // apart by its title, "Fenster-Daten ...", and by the object pointers.
        Oeffnungen.push_back({BlattBauteil, titel, {}, {}, typ, p});
        // The parent arrives as a plain TWindow here, unlike in the other overrides. The
        // static_cast is unchecked, so callers have to pass the MDI client.
        return Machen(*static_cast<TMDIClient*>(parent), titel);
    }
    TWindow* PeriodenDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TBlattArt art) override
    {
        // Platziert is left out and stays null: this sheet is asked for by construction only. The
        // periodic cases further down therefore expect nullptr even when the command came from the
        // envelope tree.
        Oeffnungen.push_back({art, titel, {}, {}, typ});
        return Machen(parent, titel);
    }
    TWindow* VergleichDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TEinfachBauteil*, TRBauteil*,
                                 TEinfachBauteil*, TBlattArt art) override
    {
        // Only the first construction, the title and the kind are recorded. The sections and the
        // second construction are dropped, so a test cannot tell two comparisons apart by them.
        Oeffnungen.push_back({art, titel, {}, {}, typ});
        return Machen(parent, titel);
    }
    std::vector<TOeffnung> Oeffnungen;

private:
    // Creates the child at once, so the caller gets a live window it can register, raise or close.
    // Sheets still open at the end of a test are destroyed and deleted by TearDown.
    TWindow* Machen(TMDIClient& parent, const char* titel)
    {
        auto* w = new TStandBlatt(parent, titel, Zustand);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a pointer.
        EXPECT_TRUE(w->Create());
        return w;
    }
    TProgrammZustand& Zustand;
};

// The id must belong to a child of the dialog, as the result of ChildWithId is dereferenced at
// once. A child that is no button counts as off, so a false result alone does not prove that a
// button exists.
bool An(TWindow& dialog, int id)
{
    auto* b = qobject_cast<QAbstractButton*>(dialog.ChildWithId(id)->GetWidget());
    return b && b->isChecked();
}

// Qt reports a widget as visible only if its ancestors are shown too. That is why Auswahl shows
// the dialog before it runs the step; without it both trees would read as hidden.
bool Sichtbar(TTreeListInterface* t) { return dynamic_cast<TTreeList*>(t)->GetWidget()->isVisible(); }

bool Frei(TWindow& dialog, int id) { return dialog.ChildWithId(id)->GetWidget()->isEnabled(); }

// The selected rows as row indices. Only the first AnzahlAusgewaehlt entries of Auswahl count;
// what lies behind them is not part of the selection. In the project tree the components come
// first and the windows after them, so with P_() components row P_() is the first window.
std::vector<int> Ausgewaehlt(const TLayoutDialog& d)
{
    return std::vector<int>(d.Auswahl.begin(), d.Auswahl.begin() + d.AnzahlAusgewaehlt);
}

// Starts the program on a copy of the sample project and replaces the sheets by recording ones.
// The accessors fetch dialog, project and variant anew at each call, so they follow the program's
// current state and hold no pointers of their own.
class TNachweise : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
        // Possible only after the start, as the recorder keeps a reference to the program state.
        // DatenblaetterSetzen receives a plain pointer while the unique_ptr stays the owner, so
        // the registration has to be withdrawn before the fixture goes.
        Blaetter = std::make_unique<TNachweisblaetter>(Zustand());
        DatenblaetterSetzen(Blaetter.get());
        Zustand().SetGeaendert(false);
        // The tests index placed components up to 2 and window 0 without further checks. With
        // fewer in the sample project they would read past the lists, so the test stops here
        // instead.
        ASSERT_GE(V().PBauteile.GetItemsInContainer(), 3u);
        ASSERT_GE(V().PFensterListe.GetItemsInContainer(), 1u);
    }
    void TearDown() override
    {
        // The order matters: first the sheet windows go, then pending events run, then the
        // recorder is deregistered, and only then does the base class shut the program down.
        // Diagram windows are not TStandBlatt and are not handled by this loop.
        for (TMDIChild* c : Client().GetMDIChildren())
            if (dynamic_cast<TStandBlatt*>(c)) {
                c->Destroy();
                delete c;
            }
        ProcessPendingEvents();
        DatenblaetterSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    TProjektDialog& Dialog() { return *Zustand().ProjektDialog; }
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
    TProjekt& V() { return *P().AktVariante; }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    // The number of placed components. The tests also use it as the row index of the first window
    // in the project tree, since the windows are listed behind the components.
    int P_() const { return static_cast<int>(Zustand().Projekt()->AktVariante->PBauteile.GetItemsInContainer()); }
    // The proof selection runs with the step, from the project dialog's button as the user presses it.
    void Auswahl(std::function<void(TLayoutDialog&)> schritt)
    {
        // Queued before the click, because the click opens the dialog and does not come back until
        // it has ended. The step must therefore end the dialog itself, by CloseWindow(IDCANCEL) or
        // by sending IDOK. It may capture the test's locals by reference, as they outlive the
        // click.
        Dialoge->Dialog([schritt](TWindow& w) {
            // A cast to a reference: if another kind of dialog appears, it throws std::bad_cast
            // rather than letting the step work on the wrong window.
            auto& d = dynamic_cast<TLayoutDialog&>(w);
            d.GetWidget()->show();
            ProcessPendingEvents();
            schritt(d);
        });
        Klicken(Dialog(), IDC_NACHWEISE);
        ProcessPendingEvents();
    }
    // Copies of the openings of one kind, in the order they were made. For tests that are
    // interested in one sheet and not in what else was opened beside it.
    std::vector<TOeffnung> Oeffnungen(TBlattArt art) const
    {
        std::vector<TOeffnung> o;
        for (const TOeffnung& e : Blaetter->Oeffnungen)
            if (e.Art == art) o.push_back(e);
        return o;
    }
    // The captions of the message boxes since Boxen was last cleared, in order of appearance. An
    // empty result means that no message came.
    std::vector<std::string> Titel() const
    {
        std::vector<std::string> t;
        for (const TBox& b : Boxen) t.push_back(b.Titel);
        return t;
    }
    std::unique_ptr<TNachweisblaetter> Blaetter;
};

TEST_F(TNachweise, TheDialogStartsInPlacedComponentsWithEveryRowSelectedAndItsControlsFollowTheBoxes)
{
    const int zeilen = P_() + static_cast<int>(V().PFensterListe.GetItemsInContainer());
    // Some constructions fail the moisture proof; the first placed component's does.
    TRBauteil* kritisch = V().PBauteile[0]->RBauteil;
    ASSERT_NE(kritisch, nullptr);
    // Overwrites the verdict of each construction, so that exactly one fails whatever the sample
    // project says: 0 is failed, 1 is fulfilled.
    for (TRBauteil* t : V().RBauteile) t->FeuchteschutzErfuellt = t == kritisch ? 0 : 1;
    // The same construction leads to two different lists. Placed components are counted by their
    // row in the project tree, where several may share the construction; the other list holds its
    // position among the constructions.
    std::vector<int> kritischePlatziert, kritischeAufbauten;
    for (int i = 0; i < P_(); ++i)
        if (V().PBauteile[static_cast<unsigned>(i)]->RBauteil == kritisch) kritischePlatziert.push_back(i);
    for (unsigned i = 0; i < V().RBauteile.GetItemsInContainer(); ++i)
        if (V().RBauteile[i] == kritisch) kritischeAufbauten.push_back(static_cast<int>(i));

    // The first pass leaves AuswahlProjektbauteile at 0, because it ends among the constructions.
    // That variable outlives the dialog, so the second pass shows that opening the dialog sets it
    // back to 1.
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        Auswahl([&](TLayoutDialog& d) {
            // The start, also after constructions were chosen the time before.
            EXPECT_EQ(AuswahlProjektbauteile, 1);
            EXPECT_TRUE(Sichtbar(d.Projektbaum()));
            EXPECT_FALSE(Sichtbar(d.Aufbaubaum()));
            EXPECT_EQ(d.AnzahlEintraege, zeilen);
            EXPECT_EQ(d.AnzahlAusgewaehlt, zeilen);
            EXPECT_TRUE(An(d, IDC_NW_ENEV));
            EXPECT_FALSE(An(d, IDC_NW_FEUCHTE));
            EXPECT_FALSE(An(d, IDC_NW_KATALOG));
            EXPECT_TRUE(An(d, IDC_NW_PROJEKTBAUTEILE));
            // The two moisture options are locked as long as the moisture proof is off, which it
            // is at the start.
            EXPECT_FALSE(Frei(d, IDC_NW_AUSGEWAEHLTE));
            EXPECT_FALSE(Frei(d, IDC_NW_BEDENKLICHE));
            EXPECT_TRUE(Frei(d, IDC_NW_INFO));
            // Row P_() is the first one behind the components, so this confirms the row order on
            // which the tests build their indices.
            EXPECT_EQ(d.Projektbaum()->GetCellText(P_(), 2), "Fenster");
            // Moisture: "for the selected components" comes on and keeps the rows...
            Klicken(d, IDC_NW_FEUCHTE);
            EXPECT_TRUE(An(d, IDC_NW_AUSGEWAEHLTE));
            EXPECT_EQ(d.AnzahlAusgewaehlt, zeilen);
            // ...until the user clicks it: then the user picks the rows.
            Klicken(d, IDC_NW_AUSGEWAEHLTE);
            EXPECT_EQ(d.AnzahlAusgewaehlt, 0);
            EXPECT_EQ(d.Projektbaum()->GetSelectedCount(), 0);
            EXPECT_FALSE(Frei(d, IDC_NW_INFO));
            // Every critical component, never a window.
            Klicken(d, IDC_NW_BEDENKLICHE);
            EXPECT_EQ(Ausgewaehlt(d), kritischePlatziert);
            // All or none switch back to the selected components.
            Klicken(d, IDC_NW_ALLE);
            EXPECT_TRUE(An(d, IDC_NW_AUSGEWAEHLTE));
            EXPECT_FALSE(An(d, IDC_NW_BEDENKLICHE));
            EXPECT_EQ(d.AnzahlAusgewaehlt, zeilen);
            // "Critical" is chosen again first, so that the following click on "none" really has
            // something to switch back; after "all" the dialog was already on the selected
            // components.
            Klicken(d, IDC_NW_BEDENKLICHE);
            Klicken(d, IDC_NW_KEIN);
            EXPECT_TRUE(An(d, IDC_NW_AUSGEWAEHLTE));
            EXPECT_EQ(d.AnzahlAusgewaehlt, 0);
            // With nothing selected the first entry is -1, so code that reads the array without
            // the count does not take row 0 as selected.
            EXPECT_EQ(d.Auswahl[0], -1);
            // Constructions: the other tree, all rows; the critical ones among constructions.
            Klicken(d, IDC_NW_BAUTEILAUFBAUTEN);
            EXPECT_EQ(AuswahlProjektbauteile, 0);
            EXPECT_FALSE(Sichtbar(d.Projektbaum()));
            EXPECT_TRUE(Sichtbar(d.Aufbaubaum()));
            // The second tree lists component constructions and window constructions together, and
            // the switch selects all of them, whatever was selected in the first tree.
            EXPECT_EQ(d.AnzahlAusgewaehlt, static_cast<int>(V().RBauteile.GetItemsInContainer() +
                                                             V().RFensterListe.GetItemsInContainer()));
            Klicken(d, IDC_NW_BEDENKLICHE);
            EXPECT_EQ(Ausgewaehlt(d), kritischeAufbauten);
            d.CloseWindow(IDCANCEL);
        });
        // Proves that the queued step was used up. If the dialog had not opened, none of the
        // expectations inside the step would have run and the test would otherwise pass without
        // checking anything.
        EXPECT_EQ(Dialoge->Pending(), 0u);
    }
}

TEST_F(TNachweise, TheProcedureButtonsFollowTheVariantAndTheEnEVBox)
{
    const struct
    {
        const char* name;
        std::function<void(TProjekt&)> setzen;
        // Each case names a single button; the loop below expects the other three to be both off
        // and disabled. IDC_NW_BAUTEILVERFAHREN is the expected one in none of the cases.
        UINT an; // the one button on and enabled
    } faelle[] = {
        {"balance", [](TProjekt& v) { v.VereinfachtesVerfahren = 0; }, IDC_NW_AVE},
        {"simplified", [](TProjekt& v) { v.VereinfachtesVerfahren = 1; }, IDC_NW_VEREINFACHT},
        {"boiler rules only", [](TProjekt& v) { v.Gebaeudetyp = 2; }, IDC_NW_EINGESCHRAENKT},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TProjekt sicherung;
        const int16_t typ = V().Gebaeudetyp;
        const uint8_t vereinfacht = V().VereinfachtesVerfahren;
        f.setzen(V());
        // The first two cases are the same procedure, the energy balance, and differ only in
        // VereinfachtesVerfahren. This makes sure that the flag and not another procedure decides
        // between the two buttons. The third case is reached through Gebaeudetyp and is left out.
        if (f.an != IDC_NW_EINGESCHRAENKT) ASSERT_EQ(WelchesVerfahren(V()), VerfahrenEnergiebilanz);
        Auswahl([&](TLayoutDialog& d) {
            for (UINT id : {IDC_NW_AVE, IDC_NW_VEREINFACHT, IDC_NW_BAUTEILVERFAHREN, IDC_NW_EINGESCHRAENKT}) {
                EXPECT_EQ(An(d, id), id == f.an) << id;
                EXPECT_EQ(Frei(d, id), id == f.an) << id;
            }
            // Off: the three procedures off and disabled; the restricted requirements stay.
            Klicken(d, IDC_NW_ENEV);
            for (UINT id : {IDC_NW_AVE, IDC_NW_VEREINFACHT, IDC_NW_BAUTEILVERFAHREN}) {
                EXPECT_FALSE(An(d, id)) << id;
                EXPECT_FALSE(Frei(d, id)) << id;
            }
            // Example: in the boiler case the restricted button stays on and enabled while the
            // EnEV box is off; in the other two cases it was off before and remains so.
            EXPECT_EQ(An(d, IDC_NW_EINGESCHRAENKT), f.an == IDC_NW_EINGESCHRAENKT);
            EXPECT_EQ(Frei(d, IDC_NW_EINGESCHRAENKT), f.an == IDC_NW_EINGESCHRAENKT);
            // Ticking the box again has to bring back the variant's own button, so switching the
            // proof off must not lose which procedure applies.
            Klicken(d, IDC_NW_ENEV);
            EXPECT_TRUE(An(d, f.an));
            d.CloseWindow(IDCANCEL);
        });
        // The cases share one project and each sets one field only. Without restoring, the
        // Gebaeudetyp or the flag of one case would decide the next.
        V().Gebaeudetyp = typ;
        V().VereinfachtesVerfahren = vereinfacht;
    }
}

TEST_F(TNachweise, OkOpensTheChosenProofsOnTheRowsTheUserPicked)
{
    const int p = P_();
    // Rows and numbers are different things: the dialog works with row indices, the sheets receive
    // the elements' Nummer. Rows 0, 2 and p must arrive as the component numbers c0 and c2 and the
    // window number w0.
    const int c0 = V().PBauteile[0]->Nummer, c2 = V().PBauteile[2]->Nummer, w0 = V().PFensterListe[0]->Nummer;
    Auswahl([&](TLayoutDialog& d) {
        Klicken(d, IDC_NW_FEUCHTE);
        Klicken(d, IDC_NW_KATALOG);
        EXPECT_TRUE(An(d, IDC_NW_KATALOG));
        // Clicking the option that is already on empties the selection, so the three rows below
        // are the only ones selected. The last argument of ZeileKlicken keeps the rows picked
        // before, as the expected {0, 2, p} shows.
        Klicken(d, IDC_NW_AUSGEWAEHLTE);
        ZeileKlicken(d.Projektbaum(), 0, true);
        ZeileKlicken(d.Projektbaum(), 2, true);
        ZeileKlicken(d.Projektbaum(), p, true);
        EXPECT_EQ(Ausgewaehlt(d), (std::vector<int>{0, 2, p}));
        d.SendMessage(WM_COMMAND, IDOK);
    });
    // Three sheets from two clicks: the EnEV proof is ticked from the start, moisture and
    // catalogue were added. They open in the fixed order of the list below, and each gets the same
    // numbers.
    ASSERT_EQ(Blaetter->Oeffnungen.size(), 3u);
    const std::vector<std::pair<TBlattArt, const char*>> erwartet = {
        {BlattWaermeschutz, "Nachweis nach Energieeinsparverordnung"},
        {BlattFeuchteschutz, "Klimabedingter Feuchteschutz"},
        {BlattBauteilkatalog, "Bauteilkatalog"}};
    for (size_t i = 0; i < erwartet.size(); ++i) {
        const TOeffnung& o = Blaetter->Oeffnungen[i];
        EXPECT_EQ(o.Art, erwartet[i].first);
        EXPECT_EQ(o.Titel, erwartet[i].second);
        EXPECT_EQ(o.Bauteile, (std::vector<int>{c0, c2}));
        EXPECT_EQ(o.Fenster, (std::vector<int>{w0}));
    }
    // A reference to the program's own directory of open windows, so the checks further down read
    // the state of that moment and not a copy from here.
    const TOffeneFenster& f = Fensterverzeichnis();
    EXPECT_TRUE(f.Waermeschutznachweis.Offen && f.Feuchteschutznachweis.Offen && f.Bauteilkatalog.Offen);

    // Constructions: the numbers are the constructions' own.
    Blaetter->Oeffnungen.clear();
    Auswahl([&](TLayoutDialog& d) {
        Klicken(d, IDC_NW_BAUTEILAUFBAUTEN);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_EQ(Oeffnungen(BlattWaermeschutz).size(), 1u);
    EXPECT_EQ(AuswahlProjektbauteile, 0);
    // Compared by count: each construction and each window construction is selected when the tree
    // is switched, so as many numbers must arrive as the variant has entries.
    EXPECT_EQ(Oeffnungen(BlattWaermeschutz)[0].Bauteile.size(), V().RBauteile.GetItemsInContainer());
    EXPECT_EQ(Oeffnungen(BlattWaermeschutz)[0].Fenster.size(), V().RFensterListe.GetItemsInContainer());
    // Only the chosen proof opened; the other two windows of before are closed.
    EXPECT_TRUE(f.Waermeschutznachweis.Offen);
    EXPECT_FALSE(f.Feuchteschutznachweis.Offen);
    EXPECT_FALSE(f.Bauteilkatalog.Offen);

    // Cancel leaves no proof window open; OK with no row opens the proof with no numbers.
    Auswahl([](TLayoutDialog& d) { d.CloseWindow(IDCANCEL); });
    EXPECT_FALSE(f.Waermeschutznachweis.Offen);
    Blaetter->Oeffnungen.clear();
    Auswahl([](TLayoutDialog& d) {
        Klicken(d, IDC_NW_KEIN);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_EQ(Blaetter->Oeffnungen.size(), 1u);
    EXPECT_TRUE(Blaetter->Oeffnungen[0].Bauteile.empty());
    EXPECT_TRUE(Blaetter->Oeffnungen[0].Fenster.empty());
    // The main menu's command reaches the same selection.
    EXPECT_TRUE(Aktiviert(CM_NACHWEISE));
    // The answer has to be queued before the command, which runs the dialog to its end. Nothing
    // pending afterwards proves that the menu command did open it. The cancel also closes the
    // proof that the OK before had opened.
    Dialoge->EndDialog(IDCANCEL);
    Befehl(CM_NACHWEISE);
    EXPECT_EQ(Dialoge->Pending(), 0u);
    EXPECT_FALSE(f.Waermeschutznachweis.Offen);
}

TEST_F(TNachweise, InfoShowsTheSheetOfEachSelectedRowUntilOneIsClosed)
{
    BibliothekenEinrichten();
    const int p = P_();
    std::vector<TResId> gezeigt;
    Auswahl([&](TLayoutDialog& d) {
        Klicken(d, IDC_NW_KEIN);
        // One component, another component and the first window, each added to the selection, so
        // that the info command has three sheets to show in turn.
        for (int zeile : {0, 1, p}) ZeileKlicken(d.Projektbaum(), zeile, true);
        // Go on, close: the third sheet does not come.
        Dialoge->EndDialog(IDOK);
        Dialoge->EndDialog(IDCANCEL);
        Dialoge->EndDialog(IDOK);
        // Shown() lists the dialogs of the whole test, so the count before the click separates the
        // info sheets from those shown earlier.
        const size_t vorher = Dialoge->Shown().size();
        Klicken(d, IDC_NW_INFO);
        for (size_t i = vorher; i < Dialoge->Shown().size(); ++i) gezeigt.push_back(Dialoge->Shown()[i].Resource);
        // Of the three queued answers, OK took the first sheet on to the second and Cancel ended
        // the sequence there. The third answer is left over, which shows that no sheet asked for
        // it.
        EXPECT_EQ(Dialoge->Pending(), 1u);
        d.CloseWindow(IDCANCEL);
    });
    EXPECT_EQ(gezeigt, (std::vector<TResId>{IDD_BAUTEILINFO, IDD_BAUTEILINFO}));
}

TEST_F(TNachweise, TooManyPlacedComponentsRefuseTheSelection)
{
    TRBauteil* typ = V().RBauteile[0];
    // Adds components until the rows of the tree, components plus windows, reach the wanted total.
    // The number is taken before the new one is added: with 10 components it gets 1010, the next
    // 1011. Below 2000 rows the numbers stay under 3000 and fit into int16_t.
    const auto auffuellen = [&](int zeilen) {
        while (P_() + static_cast<int>(V().PFensterListe.GetItemsInContainer()) < zeilen) {
            auto* b = new TPBauteil();
            b->Nummer = static_cast<int16_t>(1000 + P_());
            b->RBauteil = typ;
            b->FassadeNummer = 0;
            V().PBauteile.Add(b);
        }
    };
    // The last total that is accepted; one row more is refused below. The two calls together pin
    // the limit from both sides.
    auffuellen(1999);
    int zeilen = 0;
    Auswahl([&](TLayoutDialog& d) {
        zeilen = d.AnzahlAusgewaehlt;
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(zeilen, 1999);
    // More than the sheets take: the first 400 numbers.
    ASSERT_EQ(Oeffnungen(BlattWaermeschutz).size(), 1u);
    EXPECT_EQ(Oeffnungen(BlattWaermeschutz)[0].Bauteile.size(), 400u);
    // The list is cut at its end: the first number passed on is still that of the first placed
    // component.
    EXPECT_EQ(Oeffnungen(BlattWaermeschutz)[0].Bauteile[0], V().PBauteile[0]->Nummer);

    auffuellen(2000);
    Blaetter->Oeffnungen.clear();
    Boxen.clear();
    // Ends the selection with OK should it open at all. Even then no sheet may appear, which the
    // last check of this test confirms.
    Dialoge->EndDialog(IDOK);
    Klicken(Dialog(), IDC_NACHWEISE);
    ProcessPendingEvents();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Nachweis anzeigen");
    EXPECT_EQ(Boxen[0].Text, "Zu viele Bauteile definiert! Ausführlicher Nachweis anzeigen ist nicht möglich!");
    EXPECT_TRUE(Blaetter->Oeffnungen.empty());
}

TEST_F(TNachweise, TheProofsSayWhyTheyCannotOpenAndWarnOfTheSmallBuildingOptions)
{
    // The same pattern serves for each refused case; the expected text is formed with the
    // variant's values when the message is compared.
    const char* const werteFehlen =
        "Werte fehlen!\nVolumen = %3.2lf m³\nAußenfläche = %3.2lf m²\nBerechnung konnte nicht durchgeführt werden!";
    const std::vector<TBlattArt> alle = {BlattWaermeschutz, BlattFeuchteschutz, BlattBauteilkatalog};
    // The first two cases refuse the EnEV proof and leave the other two sheets to open. The
    // building-size cases only warn, so all three still open. Captions and openings are compared
    // in order, so a message or a sheet too many fails as well.
    const struct
    {
        const char* name;
        std::function<void(TProjekt&)> vorher;
        std::vector<std::string> titel; // the captions of the messages, in order
        std::vector<TBlattArt> offen;
    } faelle[] = {
        {"no volume", [](TProjekt& v) { v.V_e = 0; }, {"Nachweis nach Energieeinsparverordnung anzeigen"},
         {BlattFeuchteschutz, BlattBauteilkatalog}},
        {"no envelope area", [](TProjekt& v) { v.Fensterflaeche = v.Bauteilflaeche = 0; },
         {"Nachweis nach Energieeinsparverordnung anzeigen"}, {BlattFeuchteschutz, BlattBauteilkatalog}},
        {"small volume, edition 2",
         [](TProjekt& v) {
             v.EnEVAusgabe = 2;
             v.KleinesGebaeude = 1;
             v.V_e = 150;
         },
         {"Gebäude mit geringem Volumen"}, alle},
        {"small floor area, edition 0",
         [](TProjekt& v) {
             v.EnEVAusgabe = 0;
             v.KleinesGebaeude = 1;
             v.A_N = 60;
         },
         {"Kleines Gebäude"}, alle},
        {"edition 1 warns of neither",
         [](TProjekt& v) {
             v.EnEVAusgabe = 1;
             v.KleinesGebaeude = 1;
             v.A_N = 60;
             v.V_e = 150;
         },
         {}, alle},
        // Last: the placed components do not come back.
        {"windows but no components", [](TProjekt& v) { v.PBauteile.Flush(Delete); },
         {"Feuchteschutznachweis für alle Bauteile", "Bauteilkatalog"}, {BlattWaermeschutz}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TProjekt& v = V();
        const double V_e = v.V_e, fenster = v.Fensterflaeche, bauteile = v.Bauteilflaeche, A_N = v.A_N;
        const int16_t ausgabe = v.EnEVAusgabe;
        const uint8_t klein = v.KleinesGebaeude;
        f.vorher(v);
        // The last case deletes the placed components. The dialog's current component would then
        // point to freed memory, so the selection is dropped before anything can use it.
        Dialog().AktPBauteil = nullptr;
        // No plant warning in the way.
        v.eP_AusserhalbBereich[0] = v.eP_AusserhalbBereich[1] = v.TabV_AusserhalbBereich[0] =
            v.TabV_AusserhalbBereich[1] = v.SK_AusserhalbBereich[0] = v.SK_AusserhalbBereich[1] = 0;
        Boxen.clear();
        Blaetter->Oeffnungen.clear();
        Auswahl([](TLayoutDialog& d) {
            Klicken(d, IDC_NW_FEUCHTE);
            Klicken(d, IDC_NW_KATALOG);
            d.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(Titel(), f.titel);
        std::vector<TBlattArt> offen;
        for (const TOeffnung& o : Blaetter->Oeffnungen) offen.push_back(o.Art);
        EXPECT_EQ(offen, f.offen);
        // A refused EnEV proof is recognised by the list not beginning with it. front() needs at
        // least one expected sheet, which each case of the table has.
        if (f.offen.front() != BlattWaermeschutz) {
            ASSERT_EQ(Boxen.size(), 1u);
            // Uses the variant's changed values, for example a volume of 0, and must therefore
            // come before they are put back at the end of the loop.
            EXPECT_EQ(Boxen[0].Text, QVR_format(werteFehlen, v.V_e, v.Fensterflaeche + v.Bauteilflaeche));
        } else if (f.titel.size() == 2) {
            EXPECT_EQ(Boxen[0].Text, "Keine Projekt-Bauteile angelegt!\n\nBerechnung konnte nicht durchgeführt werden!");
            EXPECT_EQ(Boxen[1].Text, "Keine Bauteile angelegt!\n\nKatalog kann nicht angezeigt werden!");
        }
        // Puts back the plain values for the next case. The deleted components are not among them,
        // which is why that case has to be the last one.
        v.V_e = V_e, v.Fensterflaeche = fenster, v.Bauteilflaeche = bauteile, v.A_N = A_N;
        v.EnEVAusgabe = ausgabe;
        v.KleinesGebaeude = klein;
    }
}

TEST_F(TNachweise, EachSheetOfAConstructionOpensOncePerObjectFromEitherTree)
{
    TPBauteil* p = V().PBauteile[0];
    TRBauteil* typ = p->RBauteil;
    ASSERT_NE(typ, nullptr);
    TProjektDialog& d = Dialog();
    // Selects as a click in the tree would leave it: the active tree, its current object, and the
    // other kinds of selection cleared.
    const auto aufbau = [&] {
        d.AktiverBaum = 0;
        d.AktRBauteil = typ, d.AktRFenster = nullptr, d.AktGruppe = -1;
    };
    const auto huelle = [&] {
        d.AktiverBaum = 1;
        d.AktPBauteil = p, d.AktPFenster = nullptr, d.AktFassade = nullptr;
    };
    // Each tree has its own current object, so both can be set together. The loop can then send
    // the commands of either tree without selecting again, and begins with the envelope tree as
    // the active one.
    aufbau();
    huelle();
    // An empty title means that no new sheet may be opened because an earlier row already opened
    // it. The order of the rows is therefore part of the test: each row marked "the same" must
    // come after the one that opened its sheet.
    const struct
    {
        const char* name;
        UINT befehl;
        TBlattArt art;
        const void* platziert;
        std::string titel;
    } faelle[] = {
        {"data sheet, constructions", CM_AUFBAU_DATENBLATT, BlattBauteil, nullptr,
         std::string("Bauteil-Daten ") + typ->Name},
        {"data sheet, main menu (the same)", CM_BAUTEILDATEN, BlattBauteil, nullptr, ""},
        {"data sheet, envelope", CM_PROJEKTBAUTEIL_DATENBLATT, BlattBauteil, p, std::string("Bauteil-Daten ") + typ->Name},
        {"periodic, constructions", CM_AUFBAU_PERIODISCH, BlattPeriodisch, nullptr,
         Utf8ToCp1252("Periodischer Wärmeübergang ") + typ->Name},
        {"periodic, envelope (the same)", CM_PROJEKTBAUTEIL_PERIODISCH, BlattPeriodisch, nullptr, ""},
        {"temperature profile, main menu", CM_TEMPERATURVERLAUF, BlattTemperaturverlauf, nullptr,
         std::string("Temperaturverlauf: ") + typ->Name},
        {"temperature profile, envelope (the same)", CM_PROJEKTBAUTEIL_TEMPERATURVERLAUF, BlattTemperaturverlauf,
         nullptr, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Blaetter->Oeffnungen.clear();
        Boxen.clear();
        // Reset before each command, so that a 1 afterwards can only come from this command and
        // not from an earlier calculation.
        for (TEinfachBauteil* b : typ->Bereiche) b->HeindlBerechnet = 0;
        d.SendMessage(WM_COMMAND, f.befehl);
        ProcessPendingEvents();
        // The text after << is evaluated only if the expectation fails, so front() is not called
        // on an empty list. The same holds for the check of the openings below.
        EXPECT_TRUE(BoxTexte().empty()) << BoxTexte().front();
        if (f.titel.empty()) {
            EXPECT_TRUE(Blaetter->Oeffnungen.empty()) << Blaetter->Oeffnungen.front().Titel;
        } else {
            ASSERT_EQ(Blaetter->Oeffnungen.size(), 1u);
            EXPECT_EQ(Blaetter->Oeffnungen[0].Art, f.art);
            EXPECT_EQ(Blaetter->Oeffnungen[0].Titel, f.titel);
            EXPECT_EQ(Blaetter->Oeffnungen[0].Objekt, typ);
            EXPECT_EQ(Blaetter->Oeffnungen[0].Platziert, f.platziert);
        }
        // The periodic values are computed each time, also for the open sheet.
        if (f.art == BlattPeriodisch)
            for (const TEinfachBauteil* b : typ->Bereiche) EXPECT_EQ(b->HeindlBerechnet, 1);
    }
    // The data sheet is kept once for the construction alone and once for the construction with
    // its placed component, so one construction gives two entries. The periodic sheet does not
    // depend on the placement and stays at one.
    EXPECT_EQ(Fensterverzeichnis().Bauteildatenblaetter.size(), 2u);
    EXPECT_EQ(Fensterverzeichnis().Periodendatenblaetter.size(), 1u);

    // A placed window from the envelope tree, its construction from the other.
    TPFenster* w = V().PFensterListe[0];
    d.AktPBauteil = nullptr, d.AktPFenster = w;
    d.AktRBauteil = nullptr, d.AktRFenster = w->RFenster;
    Blaetter->Oeffnungen.clear();
    // Three calls, two sheets: the first opens the placed window's, the second that of its
    // construction, and the third finds the first one already open.
    d.CmProjektbauteilDatenblatt();
    d.CmBauteilaufbauDatenblatt();
    d.CmProjektbauteilDatenblatt();
    ASSERT_EQ(Blaetter->Oeffnungen.size(), 2u);
    EXPECT_EQ(Blaetter->Oeffnungen[0].Platziert, w);
    EXPECT_EQ(Blaetter->Oeffnungen[1].Platziert, nullptr);
    EXPECT_EQ(Blaetter->Oeffnungen[1].Titel, std::string("Fenster-Daten ") + w->RFenster->Name);
}

TEST_F(TNachweise, ASelectionASheetOrDiagramCannotShowIsAMessage)
{
    TProjektDialog& d = Dialog();
    TFassade* fassade = V().Fassaden[0];
    TPFenster* w = V().PFensterListe[0];
    // The defaults mean that nothing is selected, with -1 for no group. The table fills it by
    // position: {0, nullptr, nullptr, 3} is group 3 in the construction tree, {1, nullptr,
    // nullptr, -1, fassade} a facade in the envelope tree.
    struct TWahl
    {
        int baum;
        TRBauteil* typ = nullptr;
        TRFenster* fenster = nullptr;
        int gruppe = -1;
        TFassade* fassade = nullptr;
        TPFenster* pfenster = nullptr;
    };
    // CM_GLASERGRAFIK appears for both trees because it follows the active one: a window or a
    // facade from the envelope tree and a group from the constructions each get their own text.
    const struct
    {
        UINT befehl;
        TWahl wahl;
        const char* titel;
        const char* text;
    } faelle[] = {
        {CM_AUFBAU_DATENBLATT, {0}, "Datenblatt öffnen", "Kein Bauteil- / Fensteraufbau vorhanden!"},
        {CM_AUFBAU_DATENBLATT, {0, nullptr, nullptr, 3}, "Datenblatt anzeigen",
         "Datenblatt anzeigen nicht möglich.\nSie haben einen Oberbegriff ausgewählt. Wählen Sie einen Bauteilaufbau oder ein Fenster aus!"},
        {CM_PROJEKTBAUTEIL_DATENBLATT, {1}, "Datenblatt öffnen", "Keine Projekt-Bauteile / Fenster vorhanden!"},
        {CM_PROJEKTBAUTEIL_DATENBLATT, {1, nullptr, nullptr, -1, fassade}, "Datenblatt anzeigen",
         "Datenblatt anzeigen nicht möglich.\nSie haben eine Fassade ausgewählt. Wählen Sie ein Bauteil oder ein Fenster aus!"},
        {CM_AUFBAU_PERIODISCH, {0}, "Datenblatt anzeigen", "Datenblatt anzeigen nicht möglich.\nWählen Sie einen Bauteilaufbau aus!"},
        {CM_PROJEKTBAUTEIL_PERIODISCH, {1}, "Datenblatt anzeigen", "Datenblatt anzeigen nicht möglich.\nWählen Sie ein Bauteil aus!"},
        {CM_AUFBAU_TEMPERATURVERLAUF, {0, nullptr, w->RFenster}, "Temperaturverlauf anzeigen",
         "Sie haben ein Fenster ausgewählt!\n\nTemperaturverlauf läßt sich nicht anzeigen"},
        {CM_AUFBAU_TEMPERATURVERLAUF, {0, nullptr, nullptr, 2}, "Temperaturverlauf anzeigen",
         "Temperatur anzeigen nicht möglich.\nSie haben einen Oberbegriff ausgewählt. Wählen Sie einen Bauteilaufbau aus!"},
        {CM_PROJEKTBAUTEIL_TEMPERATURVERLAUF, {1, nullptr, nullptr, -1, fassade}, "Temperaturverlauf anzeigen",
         "Temperaturverlauf anzeigen nicht möglich.\nSie haben eine Fassade ausgewählt. Wählen Sie ein Bauteil aus!"},
        {CM_TEMPERATURGRAFIK, {0}, "Temperaturverlauf anzeigen", "Kein Bauteil- / Fensteraufbau vorhanden!"},
        {CM_GLASERGRAFIK, {1, nullptr, nullptr, -1, nullptr, w}, "Glaser - Diagramm anzeigen",
         "Sie haben ein Fenster ausgewählt!\n\nGlaser-Diagramm läßt sich nicht anzeigen"},
        {CM_GLASERGRAFIK, {1, nullptr, nullptr, -1, fassade}, "Glaser - Diagramm anzeigen",
         "Glaser-Diagramm anzeigen nicht möglich.\nSie haben eine Fassade ausgewählt. Wählen Sie ein Bauteil oder ein Fenster aus!"},
        {CM_GLASERGRAFIK, {0, nullptr, nullptr, 1}, "Glaser - Diagramm anzeigen",
         "Glaser-Diagramm anzeigen nicht möglich.\nSie haben einen Oberbegriff ausgewählt. Wählen Sie ein Bauteil oder ein Fenster aus!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // Sets each part of the selection, including those the case leaves at their defaults, so
        // nothing of the previous case remains selected. The placed component is null throughout,
        // as with one the commands would have something to show.
        d.AktiverBaum = f.wahl.baum;
        d.AktRBauteil = f.wahl.typ, d.AktRFenster = f.wahl.fenster, d.AktGruppe = f.wahl.gruppe;
        d.AktFassade = f.wahl.fassade, d.AktPBauteil = nullptr, d.AktPFenster = f.wahl.pfenster;
        Boxen.clear();
        Blaetter->Oeffnungen.clear();
        d.SendMessage(WM_COMMAND, f.befehl);
        // ASSERT, since the next lines read Boxen[0]. Exactly one message also means that the
        // command stopped there and did not report a second reason.
        ASSERT_EQ(Boxen.size(), 1u);
        EXPECT_EQ(Boxen[0].Titel, f.titel);
        EXPECT_EQ(Boxen[0].Text, f.text);
        EXPECT_TRUE(Blaetter->Oeffnungen.empty());
    }
    // The recorder knows only sheets. Diagrams are real windows, so that none was opened has to be
    // read from the program's directory.
    EXPECT_TRUE(Fensterverzeichnis().Glaserdiagramme.empty());
    EXPECT_TRUE(Fensterverzeichnis().Temperaturdiagramme.empty());
}

// The output menu's two diagram entries reach the project window's active tree.
TEST_F(TNachweise, TheOutputMenuOpensBothDiagramsOfTheSelectedConstruction)
{
    TProjektDialog& d = Dialog();
    TRBauteil* typ = nullptr;
    // Looks for a construction that can be drawn: it has a section 0, is entered by layers
    // (Eingabeart 0), has more than one layer and a positive s_d. The loop runs to the end, so the
    // last match is taken.
    for (TRBauteil* t : V().RBauteile)
        if (const TEinfachBauteil* b = t->Bereich(0); b && b->Eingabeart == 0 && b->AnzahlSchichten() > 1 && b->SdGesamt > 0)
            typ = t;
    ASSERT_NE(typ, nullptr);
    for (UINT befehl : {CM_TEMPERATURGRAFIK, CM_GLASERGRAFIK}) {
        // The project window is the active one again after the first diagram opened.
        Zustand().ProjektFenster->BringWindowToTop();
        ProcessPendingEvents();
        d.AktiverBaum = 0;
        d.AktRBauteil = typ, d.AktRFenster = nullptr, d.AktGruppe = -1;
        ASSERT_TRUE(Menuewahl(befehl)) << befehl;
    }
    ASSERT_EQ(Fensterverzeichnis().Temperaturdiagramme.size(), 1u);
    EXPECT_EQ(Fensterverzeichnis().Temperaturdiagramme[0].RBauteil, typ);
    ASSERT_EQ(Fensterverzeichnis().Glaserdiagramme.size(), 1u);
    EXPECT_EQ(Fensterverzeichnis().Glaserdiagramme[0].RBauteil, typ);
    // TearDown closes only the recorded sheets, so the diagrams are closed here. The loop ends
    // because a closed window leaves its list; the pointer is copied first, as the entry is gone
    // by the time of the delete.
    for (TFensterListe* liste : {&Fensterverzeichnis().Temperaturdiagramme, &Fensterverzeichnis().Glaserdiagramme})
        while (!liste->empty()) {
            TWindow* w = liste->front().Fenster;
            w->Destroy();
            delete w;
            ProcessPendingEvents();
        }
}

TEST_F(TNachweise, TheDiagramsCheckTheLayersAndTheClimateAndReportTheCondensate)
{
    TProjektDialog& d = Dialog();
    TRBauteil* typ = nullptr;
    for (TRBauteil* t : V().RBauteile)
        if (const TEinfachBauteil* b = t->Bereich(0); b && b->Eingabeart == 0 && b->AnzahlSchichten() > 1 && b->SdGesamt > 0)
            typ = t;
    ASSERT_NE(typ, nullptr);
    TEinfachBauteil& b = *typ->Bereich(0);
    // Only what the cases change is saved: thickness and key of each layer. They are matched by
    // position when restored, so no case may add or remove a layer.
    std::vector<std::pair<double, TBaustoffSchluessel>> schichten;
    for (const TSchicht& s : b.Schichten) schichten.emplace_back(s.Dicke, s.Schluessel);
    const int16_t eingabeart = b.Eingabeart, unbedenklich = b.TauwasserUnbedenklich;
    const double sd = b.SdGesamt;
    const TDiffusion diffusion = b.Diffusion;
    const TKlima klima = typ->Klima;
    // Puts the construction back as it was, except that TauwasserInVerdunstung is set to 0 and not
    // to its old value. Otherwise the notice tested further down would come up in the middle of
    // the table's cases.
    const auto zurueck = [&] {
        b.Eingabeart = eingabeart;
        size_t i = 0;
        for (TSchicht& s : b.Schichten) std::tie(s.Dicke, s.Schluessel) = schichten[i++];
        b.SdGesamt = sd;
        b.Diffusion = diffusion;
        b.TauwasserUnbedenklich = unbedenklich;
        b.TauwasserInVerdunstung = 0;
        typ->Klima = klima;
    };
    const std::string kein = "Kein Schichtaufbau!\n\n Keine weiteren Daten verfügbar!";
    // Each case starts from a construction that can be drawn and spoils one thing. Most conditions
    // are tried with the command they stop and, where it differs, with the one they do not: zero
    // thickness stops the temperature profile but not Glaser, which still finds its s_d.
    const struct
    {
        const char* name;
        std::function<void()> aendern;
        UINT befehl;
        std::vector<std::pair<std::string, std::string>> boxen; // caption, text
        bool offen;
    } faelle[] = {
        {"fixed U, temperature", [&] { b.Eingabeart = 1; }, CM_TEMPERATURGRAFIK,
         {{"Temperaturverlauf anzeigen", kein}}, false},
        {"fixed U, Glaser", [&] { b.Eingabeart = 1; }, CM_GLASERGRAFIK, {{"Glaser - Diagramm anzeigen", kein}}, false},
        {"no thickness, temperature", [&] { for (TSchicht& s : b.Schichten) s.Dicke = 0; }, CM_TEMPERATURGRAFIK,
         {{"Temperaturverlauf anzeigen", "Bauteildicke ist 0!"}}, false},
        {"no thickness, Glaser tests s_d alone", [&] { for (TSchicht& s : b.Schichten) s.Dicke = 0; }, CM_GLASERGRAFIK, {}, true},
        {"no s_d", [&] { b.SdGesamt = 0; }, CM_GLASERGRAFIK,
         {{"Glaser - Diagramm anzeigen", "Äquivalente Luftschichtdicke ist 0!"}}, false},
        {"equal temperatures", [&] { typ->Klima.ThetaAussenTau = typ->Klima.ThetaInnenTau; }, CM_TEMPERATURGRAFIK,
         {{"Klimadaten fehlerhaft", "Innen - und Außentemperaturen sind gleich.\nKorrigieren Sie bitte die Eingaben!"}}, false},
        {"equal temperatures do not stop Glaser", [&] { typ->Klima.ThetaAussenTau = typ->Klima.ThetaInnenTau; },
         CM_GLASERGRAFIK, {}, true},
        {"an air layer", [&] { b.Schichten[0].Schluessel.Gruppe = GruppeLuftschichten; }, CM_GLASERGRAFIK, {}, true},
        {"a system material of group 10", [&] { b.Schichten[0].Schluessel.Gruppe = 10; }, CM_GLASERGRAFIK,
         {{"Glaser - Diagramm anzeigen", "Inhomogene Schicht im Bauteil! Keine Diffusionsberechnung möglich!"}}, false},
        {"significant condensate",
         [&] {
             // Flags 0, 1 and 4 each bring one box, in that order. For flag 1
             // TauwasserUnbedenklich picks the text: 0 asks the user to check the amount, 2 calls
             // it harmful and adds the reason from Kurztext, 5 has no text and stays silent.
             b.Diffusion.Meldungen[0] = 1, b.Diffusion.Meldungen[1] = 1, b.Diffusion.Meldungen[4] = 1;
             // Chosen so that the three decimals of the message show it in full, as 0.125.
             b.Diffusion.Tauwassermenge = 0.125;
             b.TauwasserUnbedenklich = 0;
         },
         CM_GLASERGRAFIK,
         {{"Glaser-Diagramm", "Verdunstungsmenge ist kleiner als Tauwassermenge!\nDas Bauteil ist nicht unbedenklich in Bezug auf Feuchte!"},
          {"Glaser-Diagramm", QVR_format("Erhebliche Tauwassermenge = %4.3lf kg/m²!\nBitte prüfen Sie, ob Tauwassermenge unbedenklich ist!", 0.125)},
          {"Glaser-Diagramm", "Tauwasserausfall an der Innenoberfläche des Bauteils!"}},
         true},
        {"harmful condensate with its reason",
         [&] {
             b.Diffusion.Meldungen[1] = 1;
             b.Diffusion.Tauwassermenge = 0.5;
             b.TauwasserUnbedenklich = 2;
             image::SetField(b.Kurztext, "Holz");
         },
         CM_GLASERGRAFIK,
         {{"Glaser-Diagramm",
           QVR_format("Die Tauwassermenge = %4.3lf kg/m²!\n wird als bedenklich eingestuft!\n Begründung: Holz", 0.5)}},
         true},
        {"a verdict code without a text reports nothing",
         [&] {
             b.Diffusion.Meldungen[1] = 1;
             b.TauwasserUnbedenklich = 5;
         },
         CM_GLASERGRAFIK, {}, true},
    };
    const auto waehlen = [&] {
        d.AktiverBaum = 0;
        d.AktRBauteil = typ, d.AktRFenster = nullptr, d.AktGruppe = -1;
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        waehlen();
        // Restoring comes first and the flags are cleared after it, since restoring brings back
        // the sample's whole Diffusion, including its own flags. These could add boxes that the
        // case does not expect.
        zurueck();
        b.Diffusion.Meldungen[0] = b.Diffusion.Meldungen[1] = b.Diffusion.Meldungen[4] = 0;
        f.aendern();
        Boxen.clear();
        d.SendMessage(WM_COMMAND, f.befehl);
        ProcessPendingEvents();
        std::vector<std::pair<std::string, std::string>> boxen;
        for (const TBox& box : Boxen) boxen.emplace_back(box.Titel, box.Text);
        EXPECT_EQ(boxen, f.boxen);
        TFensterListe& liste = f.befehl == CM_GLASERGRAFIK ? Fensterverzeichnis().Glaserdiagramme
                                                            : Fensterverzeichnis().Temperaturdiagramme;
        EXPECT_EQ(liste.size(), f.offen ? 1u : 0u);
        // The diagram is closed after each case. If it stayed open, the next case on the same
        // construction would find it in the list, and a refused diagram would look like an opened
        // one.
        while (!liste.empty()) {
            TWindow* w = liste.front().Fenster;
            w->Destroy();
            delete w;
            ProcessPendingEvents();
        }
    }
    zurueck();

    // Renewed condensation in the evaporation period: dewpoint's notice by the switch, also
    // before an open window comes to the top.
    b.TauwasserInVerdunstung = 1;
    // The first pass opens the diagram with the switch off, the second and third find it already
    // open with the switch on. Each time exactly one notice has to appear, its resource following
    // the switch, and in the end there is still a single window.
    for (int16_t schalter : {0, 1, 1}) {
        typ->TauwasserInVerdunstungBeruecksichtigen = schalter;
        waehlen();
        // Answers the notice and is queued before the command, as the notice holds up the command
        // until it is closed.
        Dialoge->EndDialog(IDOK);
        const size_t vorher = Dialoge->Shown().size();
        d.SendMessage(WM_COMMAND, CM_GLASERGRAFIK);
        ProcessPendingEvents();
        ASSERT_EQ(Dialoge->Shown().size(), vorher + 1);
        EXPECT_EQ(Dialoge->Shown().back().Resource, TResId(schalter ? IDD_GLASER_BERUECKSICHTIGT : IDD_GLASER_NICHT_BERUECKSICHTIGT));
    }
    EXPECT_EQ(Fensterverzeichnis().Glaserdiagramme.size(), 1u);
    b.TauwasserInVerdunstung = 0;

    // A construction without a section 0 opens nothing and says so.
    for (TEinfachBauteil* e : typ->Bereiche)
        if (e->Nummer == 0) e->Nummer = 7;
    for (UINT befehl : {CM_TEMPERATURGRAFIK, CM_GLASERGRAFIK}) {
        waehlen();
        Boxen.clear();
        d.SendMessage(WM_COMMAND, befehl);
        ASSERT_EQ(Boxen.size(), 1u);
        EXPECT_EQ(Boxen[0].Text, kein);
    }
    // Only the temperature list can be empty here; the Glaser list still holds the window opened
    // in the loop before.
    EXPECT_TRUE(Fensterverzeichnis().Temperaturdiagramme.empty());
    for (TEinfachBauteil* e : typ->Bereiche)
        if (e->Nummer == 7) e->Nummer = 0;
}

TEST_F(TNachweise, TheRightButtonOffersTheSelectionAndTheWheelMovesTheCurrentRow)
{
    const int zeilen = P_() + static_cast<int>(V().PFensterListe.GetItemsInContainer());
    Auswahl([&](TLayoutDialog& d) {
        TTreeListInterface* baum = d.Projektbaum();
        TRect r;
        // Row 1 is as good as another; the click only needs a point that surely lies on a row. The
        // rectangle is in the tree widget's coordinates, while the mouse events go to its inner
        // surface, hence the mapping below.
        ASSERT_TRUE(baum->GetCellRect(1, 0, r));
        QWidget* w = dynamic_cast<TTreeList*>(baum)->GetWidget();
        const QPoint p = Flaeche(baum)->mapFrom(w, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        // The right button as the desktop reports it: the press, then the context-menu request.
        const auto rechtsklick = [&] {
            QTest::mousePress(Flaeche(baum), Qt::RightButton, {}, p);
            QTest::mouseRelease(Flaeche(baum), Qt::RightButton, {}, p);
            QContextMenuEvent menue(QContextMenuEvent::Mouse, p, Flaeche(baum)->mapToGlobal(p));
            QApplication::sendEvent(Flaeche(baum), &menue);
        };
        // The choice is queued before the click, because the menu waits for it while it is open.
        // The selection afterwards, 0 rows and then all rows, shows that the chosen command was
        // carried out.
        Dialoge->PopupMenu(CM_NW_KEIN);
        rechtsklick();
        ProcessPendingEvents();
        ASSERT_EQ(Dialoge->Popups().size(), 1u);
        std::vector<std::pair<std::string, bool>> eintraege;
        for (const TShownMenuItem& e : Dialoge->Popups()[0].Items) eintraege.emplace_back(e.Text, e.Enabled);
        EXPECT_EQ(eintraege, (std::vector<std::pair<std::string, bool>>{
                                 {"Info", true}, {"Alle Bauteile auwählen", true}, {"Kein Bauteil auswählen", true}}));
        EXPECT_EQ(d.AnzahlAusgewaehlt, 0);
        Dialoge->PopupMenu(CM_NW_ALLE);
        rechtsklick();
        ProcessPendingEvents();
        ASSERT_EQ(Dialoge->Popups().size(), 2u);
        EXPECT_EQ(d.AnzahlAusgewaehlt, zeilen);
        // Info only while a row is selected.
        TCommandEnabler aus(CM_NW_INFO);
        d.CmKeinBauteil();
        d.CeBauteilInfo(aus);
        EXPECT_TRUE(aus.Handled);
        EXPECT_FALSE(aus.Enabled);

        // The wheel over the tree with the focus: up one row, down one row.
        w->setFocus();
        ProcessPendingEvents();
        ASSERT_TRUE(baum->HasFocus());
        // Starts far enough from the first row for a step up. The notches then give 3 to 2, back
        // to 3, and on to 4.
        baum->SetCurrentRow(3);
        for (const auto& [delta, zeile] : {std::pair{120, 2}, std::pair{-120, 3}, std::pair{-120, 4}}) {
            // The angle is given in eighths of a degree, so 120 is one notch of a usual wheel, and
            // positive turns away from the user. The pixel distance stays empty, so only the angle
            // can move the row.
            QWheelEvent rad(QPointF(p), QPointF(Flaeche(baum)->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Flaeche(baum), &rad);
            EXPECT_EQ(baum->GetCurrentRow(), zeile) << delta;
        }
        d.CloseWindow(IDCANCEL);
    });
}

TEST_F(TNachweise, TheSelectionDialogAsTheUserSeesIt)
{
    Auswahl([](TLayoutDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Nachweise - Dialog");
        // Grows the dialog to the size its layout asks for, but does not shrink it below its
        // present one, so that no control is cut off in the picture.
        d.GetWidget()->resize(d.GetWidget()->sizeHint().expandedTo(d.GetWidget()->size()));
        ProcessPendingEvents();
        // Writes the picture into the working directory for a person to look at. The test itself
        // checks only that it could be written, not what it shows.
        EXPECT_TRUE(RenderToPng(d, (fs::current_path() / "envelo_nachweise_dialog.png").string()));
        d.CloseWindow(IDCANCEL);
    });
}

} // namespace
