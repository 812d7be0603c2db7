// The sheets and diagrams of library records, on a recording stand-in of the data-sheet
// windows: the component library's data, periodic and temperature sheets, its output sheet
// and the temperature and Glaser diagrams of section 0; the window-type library's data sheet
// and output sheet; their refusals, one window per record, the windows closed with deleted
// records and with the library, and the commands disabled while a kind is missing.

#include "BibliothekTestHilfen.h"
#include "BlattAttrappe.h"

#include "bibliothek/TBauteilDateiDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "bibliothek/TFensterDialog.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"

#include "core/ByteImage.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"

#include <QAction>
#include <QMenu>

namespace {

using V = std::vector<std::string>;

// The library's own diagram commands, which no menu item carries.
constexpr UINT BbTemperaturgrafik = 12007, BbGlasergrafik = 12008;

// The main window with its client, and a library window on it hosting the dialog.
struct TBbGast
{
    // The frame must exist before the library window is made on its client. The dialog is handed
    // to the window and also set as its Dialog before Create().
    TBbGast(TProgrammZustand& zustand, TDateiDialog* dialog, int art)
        : Client(new TMDIClient), Rahmen("Test", IDM_HAUPTMENUE, *Client)
    {
        Rahmen.Create();
        Fenster = new TDateiWindow(*Client, zustand, "Bibliothek", dialog, art);
        Fenster->Dialog = dialog;
        Fenster->Create();
    }
    // Declared before Rahmen because members are initialised in this order and the frame's
    // constructor already uses the client.
    TMDIClient* Client;
    TDecoratedMDIFrame Rahmen;
    TDateiWindow* Fenster;
};

// Fixture of the sheet tests. Bauteil() and Fenstertyp() make records, Bauteile() and
// Fenstertypen() host their dialog in a library window, and Blaetter records each sheet opened.
// The shared window register is the second place where a test looks, as it also lists the
// diagrams.
class TBibliotheksblatt : public TBibliothekTest
{
protected:
    // The windows go first, then their pending events and the shared register, and the libraries
    // last, because register entries and sheets point to library records. An entry left in the
    // register would also show up in the next test.
    void TearDown() override
    {
        Gast.reset();
        ProcessPendingEvents();
        FensterverzeichnisLeeren();
        TBibliothekTest::TearDown();
    }
    // A user-library component of one section with two layers and a winter climate.
    TRBauteil* Bauteil(int nummer, const char* name)
    {
        TBauteilDatei& bib = *Zustand.Bauteile();
        auto* b = new TRBauteil();
        b->Schluessel.Datenbank = 2;
        b->Schluessel.Gruppe = 1;
        b->Schluessel.Untergruppe = 0;
        b->Schluessel.Nummer = static_cast<int16_t>(nummer);
        b->Schluessel.LfdNummer = ++bib.LetzteNummer[2];
        image::SetField(b->Name, name);
        b->Rsi = 0.13;
        b->Rse = 0.04;
        // Inside and outside must differ: with equal temperatures the temperature diagram is
        // refused.
        b->Klima.ThetaInnenTau = 20;
        b->Klima.ThetaAussenTau = -10;
        b->FlaechenanteilNeu(true);
        TEinfachBauteil& e = *b->Bereich(0);
        // Layer 0 is the masonry with 240, layer 1 the insulation with 120.
        for (int i = 0; i < 2; ++i) {
            TSchicht s;
            image::SetField(s.Name, i ? "D\xe4mmung" : "Mauerwerk");
            s.Nummer = static_cast<int16_t>(i);
            // An ordinary material group. A layer of group 10 would make the Glaser diagram refuse
            // the component.
            s.Schluessel.Gruppe = 1;
            s.Dicke = i ? 120 : 240;
            s.Rohdichte = i ? 30 : 1200;
            s.Lambda = i ? 0.035 : 0.5;
            s.MuMin = s.MuMax = 10;
            s.SpezWaermekapazitaet = 1000;
            e.Schichten.Add(s);
        }
        // Fits the layers: 10 * (0.24 + 0.12) = 3.6.
        e.SdGesamt = 3.6;
        // A passed proof, so the Glaser diagram opens without messages unless a test changes this.
        e.FeuchteschutzErfuellt = 1;
        bib.Liste.Add(b);
        bib.Index.Add(TBTZeiger(b));
        return b;
    }
    TBauteilDateiDialog& Bauteile()
    {
        auto* d = new TBauteilDateiDialog(nullptr, IDD_BAUTEILDATENBANK, Zustand);
        d->BaumSetzen(&Liste);
        // The new host is complete before the one before it is destroyed by the assignment. A
        // dialog reference from an earlier call should not be used after this.
        Gast = std::make_unique<TBbGast>(Zustand, d, TDateiWindow::BauteilDatei);
        // User library on and maker library off, so the list shows the records Bauteil() makes.
        // Setting the checks is followed by the handler that reads them.
        d->Anwender->SetCheck(BF_CHECKED);
        d->Hersteller->SetCheck(BF_UNCHECKED);
        d->CmDatenbankWaehlen();
        return *d;
    }
    // Makes a window type of the user library in group 0 and puts it in list and index. The
    // pointer is returned so that a test can compare it with what a sheet was opened for.
    TRFenster* Fenstertyp(int nummer, const char* name)
    {
        TFensterDatei& bib = *Zustand.Fenster();
        auto* f = new TRFenster();
        f->Schluessel.Datenbank = 2;
        f->Schluessel.Gruppe = f->Schluessel.Untergruppe = 0;
        f->Schluessel.Nummer = static_cast<int16_t>(nummer);
        image::SetField(f->Name, name);
        f->U_w = 1.3;
        bib.Liste.Add(f);
        bib.Index.Add(TRFensterZeiger(f));
        return f;
    }
    TFensterDialog& Fenstertypen()
    {
        auto* d = new TFensterDialog(nullptr, IDD_FENSTERDATENBANK, Zustand);
        d->BaumSetzen(&Liste);
        Gast = std::make_unique<TBbGast>(Zustand, d, TDateiWindow::FensterDatei);
        // Leaves only the button of library 2 checked, the library Fenstertyp() uses.
        for (int i = 0; i < 4; ++i) d->Datenbank[i]->SetCheck(i == 2 ? BF_CHECKED : BF_UNCHECKED);
        d->CmDatenbankWaehlen();
        return *d;
    }
    // A template, so that the component and the window-type dialog share it; it needs no more of
    // them than AuswahlAktualisieren().
    template <class D> void Waehlen(D& d, std::initializer_list<const char*> namen)
    {
        Liste.ClearSelection();
        for (const char* n : namen)
            for (int r = 0; r < Liste.GetRowCount(); ++r)
                if (Liste.GetCellText(r, 0) == n) Liste.SetRowSelected(r, true);
        d.AuswahlAktualisieren();
    }
    // Hands out the boxes as "title: text" and forgets them, so each check sees just what came
    // since the last one. Called without using the result, it simply clears them.
    V Meldungen()
    {
        V m;
        for (const TBox& b : Boxen) m.push_back(b.Titel + ": " + b.Text);
        Boxen.clear();
        return m;
    }
    // Asks whether a command is enabled the way the framework does, through a command enabler.
    // This works for commands that have no button.
    static bool Frei(TWindow& d, UINT befehl)
    {
        TCommandEnabler ce(befehl);
        d.EvCommandEnable(ce);
        return ce.Enabled;
    }
    // Looks at the button's own window, whose state is separate from the answer Frei() gets.
    static bool KnopfFrei(TWindow& d, int id) { return d.ChildWithId(id)->IsWindowEnabled(); }

    TBlattAttrappe Blaetter;
    // Empty until Bauteile() or Fenstertypen() is called.
    std::unique_ptr<TBbGast> Gast;
};

// Each kind of sheet can be opened by two commands. The first must open one sheet with the right
// title, record and parent, the second must find that sheet and open no other.
TEST_F(TBibliotheksblatt, EachSheetOfTheSelectedComponentOpensOnceAndTheOtherCommandRaisesIt)
{
    TRBauteil* a = Bauteil(0, "Wand A");
    TRBauteil* b = Bauteil(1, "Wand B");
    TBauteilDateiDialog& d = Bauteile();
    TOffeneFenster& f = Fensterverzeichnis();
    struct Fall
    {
        // Zwilling is the other command for the same sheet.
        UINT Befehl, Zwilling;
        TBlattArt Art;
        std::string Titel;
        // The register's list for this kind, where the open sheet must stand exactly once.
        TFensterListe* Liste;
    };
    const Fall faelle[] = {
        {CM_BAUTEILDATEN, CM_DB_DATENBLATT, BlattBauteil, "Bauteil-Daten Wand A", &f.Bauteildatenblaetter},
        {CM_BT_PERIODISCH, CM_PERIODISCHER_WAERMEDURCHGANG, BlattPeriodisch,
         "Periodischer W\xe4rme\xfc"
         "bergang Wand A",
         &f.Periodendatenblaetter},
        {CM_TEMPERATURVERLAUF, CM_BT_TEMPERATURVERLAUF, BlattTemperaturverlauf, "Temperaturverlauf: Wand A",
         &f.Temperaturverlaufblaetter},
    };
    Waehlen(d, {"Wand A"});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Befehl);
        // Cleared before both commands, so the check at the end of the loop sees what the second
        // one did.
        a->Bereich(0)->HeindlBerechnet = 0;
        d.SendMessage(WM_COMMAND, fall.Befehl);
        ASSERT_EQ(fall.Liste->size(), 1u);
        const TBlattAttrappe::TOeffnung& o = Blaetter.Geoeffnet.back();
        EXPECT_EQ(o.Art, fall.Art);
        EXPECT_EQ(o.Titel, fall.Titel);
        EXPECT_EQ(o.Typ, a);
        EXPECT_EQ(o.Zweites, nullptr);
        EXPECT_EQ(o.Fenster->GetParentO(), Gast->Client);
        // Counted before the second command; the reference above is not used after it, since
        // another entry could move the vector's contents.
        const size_t n = Blaetter.Geoeffnet.size();
        a->Bereich(0)->HeindlBerechnet = 0;
        d.SendMessage(WM_COMMAND, fall.Zwilling);
        EXPECT_EQ(Blaetter.Geoeffnet.size(), n) << "raised, not opened";
        EXPECT_EQ(fall.Liste->size(), 1u);
        // The periodic sheet needs this calculation, and the command does it again even when the
        // sheet is only raised. The other two kinds leave the flag at 0.
        EXPECT_EQ(a->Bereich(0)->HeindlBerechnet, fall.Art == BlattPeriodisch ? 1 : 0);
    }
    // Another component, another sheet.
    Waehlen(d, {"Wand B"});
    // Sheets are kept apart by component: A's data sheet stays open and B gets a second one.
    d.SendMessage(WM_COMMAND, CM_BAUTEILDATEN);
    ASSERT_EQ(f.Bauteildatenblaetter.size(), 2u);
    EXPECT_EQ(Blaetter.Geoeffnet.back().Typ, b);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TBibliotheksblatt, ThePopupMenuOffersTheSheetsAndOpensTheChosenOne)
{
    TRBauteil* a = Bauteil(0, "Wand A");
    TBauteilDateiDialog& d = Bauteile();
    Waehlen(d, {"Wand A"});
    V frei;
    // Prepares the next popup menu: the function looks at the menu while it is up, then the given
    // command counts as chosen.
    Dialoge->PopupMenu(CM_DB_DATENBLATT, [&](const TShownPopup&, QMenu& menu) {
        for (QAction* a : menu.actions())
            if (!a->isSeparator() && a->isEnabled()) frei.push_back(a->text().toStdString());
        // Gives the menu its style and size, so that the picture shows it in full.
        menu.ensurePolished();
        menu.adjustSize();
        EXPECT_TRUE(menu.grab().save(QString::fromStdString(BildDatei("bauteildatenbank_menue.png"))));
    });
    d.EvKontextmenue();
    // The chosen command may still be waiting in the queue; the sheet is checked only after it was
    // handled.
    ProcessPendingEvents();
    // Group "Alle": no insert; the rest of the user library's commands and the three sheets.
    EXPECT_EQ(frei, (V{"\xc3\x84ndern", "Kopieren", "L\xc3\xb6schen", "Name", "Info", "Datenblatt", "Temperaturverlauf",
                       "Periodischer W\xc3\xa4rme\xc3\xbc"
                       "bergang",
                       "Grafik: Temperaturverlauf im Bauteil", "Grafik: Glaser-Diagramm"}));
    ASSERT_EQ(Blaetter.Geoeffnet.size(), 1u);
    EXPECT_EQ(Blaetter.Geoeffnet[0].Typ, a);
    // The two diagrams are reached from the same menu.
    for (UINT befehl : {BbTemperaturgrafik, BbGlasergrafik}) {
        Dialoge->PopupMenu(befehl);
        d.EvKontextmenue();
        ProcessPendingEvents();
    }
    ASSERT_EQ(Fensterverzeichnis().Temperaturdiagramme.size(), 1u);
    EXPECT_EQ(Fensterverzeichnis().Temperaturdiagramme[0].RBauteil, a);
    ASSERT_EQ(Fensterverzeichnis().Glaserdiagramme.size(), 1u);
    EXPECT_EQ(Fensterverzeichnis().Glaserdiagramme[0].RBauteil, a);
}

// Three wrong selections with five commands each: nothing, two components, and one component
// together with the empty row. The empty row counts, so the last one is refused as well.
TEST_F(TBibliotheksblatt, SheetsAndDiagramsWantExactlyOneComponent)
{
    Bauteil(0, "Wand A");
    Bauteil(1, "Wand B");
    TBauteilDateiDialog& d = Bauteile();
    const std::string genau = "W\xc3\xa4hlen Sie genau ein Bauteil aus, das Sie anzeigen wollen!";
    for (std::initializer_list<const char*> auswahl :
         {std::initializer_list<const char*>{}, {"Wand A", "Wand B"}, {"Wand A", ""}}) {
        Waehlen(d, auswahl);
        for (UINT befehl : {CM_BAUTEILDATEN, CM_PERIODISCHER_WAERMEDURCHGANG, CM_TEMPERATURVERLAUF, CM_TEMPERATURGRAFIK,
                            CM_GLASERGRAFIK}) {
            d.SendMessage(WM_COMMAND, befehl);
            // Exactly one box per command, as Meldungen() clears them each time. The Glaser
            // diagram has its own title; the temperature diagram shares that of the data sheets.
            EXPECT_EQ(Meldungen(),
                      V{(befehl == CM_GLASERGRAFIK ? "Glaser - Diagramm anzeigen: " : "Datenblatt anzeigen: ") + genau})
                << befehl << " with " << auswahl.size();
        }
    }
    EXPECT_TRUE(Blaetter.Geoeffnet.empty());
    EXPECT_TRUE(Fensterverzeichnis().Temperaturdiagramme.empty());
    EXPECT_TRUE(Fensterverzeichnis().Glaserdiagramme.empty());
}

// Goes through the reasons for a refusal one by one, undoing each before the next, and then opens
// the diagrams.
TEST_F(TBibliotheksblatt, TheDiagramsOfSectionZeroAsTheEditorShowsThem)
{
    TRBauteil* a = Bauteil(0, "Wand A");
    TRBauteil* b = Bauteil(1, "Wand B");
    TBauteilDateiDialog& d = Bauteile();
    Waehlen(d, {"Wand A"});
    TEinfachBauteil& e = *a->Bereich(0);
    auto& temperatur = Fensterverzeichnis().Temperaturdiagramme;
    auto& glaser = Fensterverzeichnis().Glaserdiagramme;

    // What neither diagram can show.
    e.Eingabeart = 1;
    d.SendMessage(WM_COMMAND, CM_TEMPERATURGRAFIK);
    d.SendMessage(WM_COMMAND, CM_GLASERGRAFIK);
    const std::string kein = "Kein Schichtaufbau!\n\n Keine weiteren Daten verf\xc3\xbcgbar!";
    EXPECT_EQ(Meldungen(), (V{"Temperaturverlauf anzeigen: " + kein, "Glaser - Diagramm anzeigen: " + kein}));
    e.Eingabeart = 0;
    // The same value as inside. The temperature diagram cannot be drawn without a difference.
    a->Klima.ThetaAussenTau = 20;
    d.SendMessage(WM_COMMAND, CM_TEMPERATURGRAFIK);
    EXPECT_EQ(Meldungen(), V{"Klimadaten fehlerhaft: Innen - und Au\xc3\x9f"
                             "entemperaturen sind gleich.\nKorrigieren Sie bitte die Eingaben!"});
    a->Klima.ThetaAussenTau = -10;
    // Only the first layer is changed; one such layer is enough for the refusal.
    e.Schichten.begin()->Schluessel.Gruppe = 10; // a slab of the system materials
    d.SendMessage(WM_COMMAND, CM_GLASERGRAFIK);
    EXPECT_EQ(Meldungen(), V{"Glaser - Diagramm anzeigen: Inhomogene Schicht im Bauteil! Keine "
                             "Diffusionsberechnung m\xc3\xb6glich!"});
    e.Schichten.begin()->Schluessel.Gruppe = 9; // an air layer has diffusion
    // Every command up to here was refused, so neither register list may have an entry.
    EXPECT_TRUE(temperatur.empty());
    EXPECT_TRUE(glaser.empty());

    // The verdicts of a failed proof inform, then the diagram opens; once per component.
    SetSPRINTFCharacters('.', ',');
    e.FeuchteschutzErfuellt = 0;
    // Each of these three flags gives one message, in the order of their indices.
    e.Diffusion.Meldungen[0] = e.Diffusion.Meldungen[1] = e.Diffusion.Meldungen[4] = 1;
    e.Diffusion.Tauwassermenge = 0.1234;
    d.SendMessage(WM_COMMAND, CM_GLASERGRAFIK);
    EXPECT_EQ(Meldungen(),
              (V{"Glaser-Diagramm: Verdunstungsmenge ist kleiner als Tauwassermenge!\nDas Bauteil ist nicht "
                 "unbedenklich in Bezug auf Feuchte!",
                 "Glaser-Diagramm: Erhebliche Tauwassermenge = 0,123 kg/m\xc2\xb2!\nBitte pr\xc3\xbc"
                 "fen Sie, ob Tauwassermenge unbedenklich ist!",
                 "Glaser-Diagramm: Tauwasserausfall an der Innenoberfl\xc3\xa4"
                 "che des Bauteils!"}));
    ASSERT_EQ(glaser.size(), 1u);
    EXPECT_EQ(glaser[0].RBauteil, a);
    EXPECT_EQ(glaser[0].Bereich, 0);
    // The flags above are still set, but with a passed proof they are not reported. The second
    // command finds the open diagram, so the count stays 1.
    e.FeuchteschutzErfuellt = 1;
    d.SendMessage(WM_COMMAND, BbGlasergrafik);
    EXPECT_EQ(glaser.size(), 1u);
    EXPECT_TRUE(Meldungen().empty());

    d.SendMessage(WM_COMMAND, CM_TEMPERATURGRAFIK);
    d.SendMessage(WM_COMMAND, BbTemperaturgrafik);
    ASSERT_EQ(temperatur.size(), 1u);
    Waehlen(d, {"Wand B"});
    d.SendMessage(WM_COMMAND, CM_TEMPERATURGRAFIK);
    ASSERT_EQ(temperatur.size(), 2u);
    EXPECT_EQ(temperatur[1].RBauteil, b);
    // The part 2, 1, 0, 1, 0 is Wand B's library, group, sub-group and number, followed by section
    // 0.
    const TDiagrammSchluessel schluessel{-1, -1, 2, 1, 0, 1, 0};
    // A diagram is found by its component's key, so the condition function must accept B's entry
    // for it.
    EXPECT_TRUE(TempWindowCondFunc(temperatur[1], &schluessel));
    EXPECT_TRUE(Meldungen().empty());
}

// Unlike the data sheets there is one output sheet for the library, kept in a single slot. A new
// selection replaces the sheet instead of adding one.
TEST_F(TBibliotheksblatt, TheOutputSheetShowsTheSelectedAndTakesThePlaceOfTheOneBefore)
{
    TRBauteil* a = Bauteil(0, "Wand A");
    TRBauteil* b = Bauteil(1, "Wand B");
    Bauteil(2, "Wand C");
    TBauteilDateiDialog& d = Bauteile();
    EXPECT_TRUE(KnopfFrei(d, IDC_BT_AUSGABE));
    Waehlen(d, {});
    d.CmAusgabe();
    EXPECT_EQ(Meldungen(), V{"Bauteile ausgeben: Kein Bauteil ausgew\xc3\xa4hlt!"});
    // A shared setting the sheet picks up when it opens. It is put back at once, so the second
    // sheet shows option 0.
    BlattOption() = 1;
    Waehlen(d, {"Wand A", "Wand B"});
    d.SendMessage(WM_COMMAND, IDC_BT_AUSGABE);
    BlattOption() = 0;
    ASSERT_EQ(Blaetter.Geoeffnet.size(), 1u);
    // A copy and not a reference, because opening the second sheet makes the vector grow.
    const TBlattAttrappe::TOeffnung erste = Blaetter.Geoeffnet[0];
    EXPECT_EQ(erste.Art, BlattBauteilAusgabe);
    EXPECT_EQ(erste.Titel, "Bauteil - Datenbank");
    EXPECT_EQ(erste.Option, 1);
    EXPECT_EQ(erste.Liste, (std::vector<const void*>{a, b}));
    TEinzelfenster& slot = Fensterverzeichnis().BibliothekBauteilblaetter;
    EXPECT_TRUE(slot.Offen);
    EXPECT_EQ(slot.Fenster, erste.Fenster);

    Waehlen(d, {"Wand C"});
    d.CmAusgabe();
    // The sheet before is gone only after the pending events were handled.
    ProcessPendingEvents();
    ASSERT_EQ(Blaetter.Geoeffnet.size(), 2u);
    EXPECT_EQ(Blaetter.Geoeffnet[1].Option, 0);
    EXPECT_FALSE(Blaetter.Lebt(erste.Fenster)) << "the one before closes";
    EXPECT_EQ(slot.Fenster, Blaetter.Geoeffnet[1].Fenster);
    // Closed by the user, the sheet leaves its slot.
    slot.Fenster->CloseWindow();
    ProcessPendingEvents();
    // The slot must notice that its window was closed from outside, or it would still point to it.
    EXPECT_FALSE(slot.Offen);
}

// Opens every window for two components, deletes one component and then closes the library.
// Windows hold pointers to records, so none may stay open for a deleted one.
TEST_F(TBibliotheksblatt, DeletingClosesTheRecordsWindowsAndClosingTheLibraryAllOfThem)
{
    Bauteil(0, "Wand A");
    Bauteil(1, "Wand B");
    TBauteilDateiDialog& d = Bauteile();
    TOffeneFenster& f = Fensterverzeichnis();
    for (const char* name : {"Wand A", "Wand B"}) {
        Waehlen(d, {name});
        for (UINT befehl : {CM_BAUTEILDATEN, CM_PERIODISCHER_WAERMEDURCHGANG, CM_TEMPERATURVERLAUF, CM_TEMPERATURGRAFIK,
                            CM_GLASERGRAFIK})
            d.SendMessage(WM_COMMAND, befehl);
    }
    d.CmAusgabe();
    // Three sheets for each of two components and the output sheet. The diagrams are not among
    // them and are counted in the register.
    ASSERT_EQ(Blaetter.Offen(), 7u);
    ASSERT_EQ(f.Temperaturdiagramme.size(), 2u);
    TWindow* diagrammB = f.Temperaturdiagramme[1].Fenster;

    Waehlen(d, {"Wand A"});
    Antworten({IDOK});
    d.CmLoeschen();
    ProcessPendingEvents();
    // Drops the question of the delete command.
    Meldungen();
    // 7 less A's three and the output sheet, which may list A.
    EXPECT_EQ(Blaetter.Offen(), 3u) << "B's three sheets stay, A's and the output sheet close";
    EXPECT_FALSE(f.BibliothekBauteilblaetter.Offen);
    for (TFensterListe* l : {&f.Bauteildatenblaetter, &f.Periodendatenblaetter, &f.Temperaturverlaufblaetter,
                             &f.Temperaturdiagramme, &f.Glaserdiagramme}) {
        ASSERT_EQ(l->size(), 1u);
        EXPECT_STREQ(l->front().RBauteil->Name, "Wand B");
    }
    // B's entry moved from 1 to 0 when A's was removed. The same window shows that it was kept and
    // not opened again.
    EXPECT_EQ(f.Temperaturdiagramme[0].Fenster, diagrammB);

    // Closing the library closes what is left, B's windows included.
    EXPECT_TRUE(d.CanClose());
    ProcessPendingEvents();
    EXPECT_EQ(Blaetter.Offen(), 0u);
    for (TFensterListe* l : {&f.Bauteildatenblaetter, &f.Periodendatenblaetter, &f.Temperaturverlaufblaetter,
                             &f.Temperaturdiagramme, &f.Glaserdiagramme})
        EXPECT_TRUE(l->empty());
}

// Takes away one condition after another: first some kinds of sheets, then the sheets as a whole,
// and at last the library window around the dialog.
TEST_F(TBibliotheksblatt, OnlyTheDiagramsWhileTheProgramHasNoSheetsAndNothingOutsideALibraryWindow)
{
    const UINT blaetter[] = {CM_BAUTEILDATEN,  CM_DB_DATENBLATT,     CM_PERIODISCHER_WAERMEDURCHGANG,
                             CM_BT_PERIODISCH, CM_TEMPERATURVERLAUF, CM_BT_TEMPERATURVERLAUF};
    const UINT diagramme[] = {CM_TEMPERATURGRAFIK, CM_GLASERGRAFIK, BbTemperaturgrafik, BbGlasergrafik};
    {
        TBauteilDateiDialog& d = Bauteile();
        for (UINT b : blaetter) EXPECT_TRUE(Frei(d, b)) << b;
        for (UINT b : diagramme) EXPECT_TRUE(Frei(d, b)) << b;
        // Now just the component sheet is on offer, so its command stays on and the periodic one
        // goes off: each kind is asked for by itself.
        Blaetter.Arten = {BlattBauteil};
        EXPECT_TRUE(Frei(d, CM_DB_DATENBLATT));
        EXPECT_FALSE(Frei(d, CM_BT_PERIODISCH));
    }
    // With no sheets at all the diagrams stay on, as they do not come from there. The output
    // button goes off, for it opens a sheet.
    DatenblaetterSetzen(nullptr);
    {
        TBauteilDateiDialog& d = Bauteile();
        for (UINT b : blaetter) EXPECT_FALSE(Frei(d, b)) << b;
        for (UINT b : diagramme) EXPECT_TRUE(Frei(d, b)) << b;
        EXPECT_FALSE(KnopfFrei(d, IDC_BT_AUSGABE));
        TFensterDialog& fd = Fenstertypen();
        EXPECT_FALSE(Frei(fd, CM_BAUTEILDATEN));
        EXPECT_FALSE(Frei(fd, CM_DB_DATENBLATT));
        EXPECT_FALSE(KnopfFrei(fd, IDC_VG_AUSGABE));
    }
    // Sheets are there again, so what is disabled below is due to the missing library window
    // alone.
    DatenblaetterSetzen(&Blaetter);
    // A dialog outside a library window (a chooser) opens none of them.
    TBauteilDateiDialog frei(nullptr, IDD_BAUTEILDATENBANK, Zustand);
    frei.BaumSetzen(&Liste);
    ASSERT_TRUE(frei.Create());
    for (UINT b : blaetter) EXPECT_FALSE(Frei(frei, b)) << b;
    for (UINT b : diagramme) EXPECT_FALSE(Frei(frei, b)) << b;
    EXPECT_FALSE(KnopfFrei(frei, IDC_BT_AUSGABE));
    frei.Destroy();
}

// The same rules for window types: refusals, one data sheet per record, one output sheet, and
// closing with the record and with the library.
TEST_F(TBibliotheksblatt, TheWindowTypesDataSheetAndOutputSheet)
{
    TRFenster* a = Fenstertyp(0, "Fenster A");
    TRFenster* b = Fenstertyp(1, "Fenster B");
    TFensterDialog& d = Fenstertypen();
    auto& liste = Fensterverzeichnis().Fensterdatenblaetter;
    EXPECT_TRUE(Frei(d, CM_DB_DATENBLATT));
    EXPECT_TRUE(KnopfFrei(d, IDC_VG_AUSGABE));

    // Nothing selected: both commands refuse, each with its own title and text.
    Waehlen(d, {});
    d.SendMessage(WM_COMMAND, CM_BAUTEILDATEN);
    d.CmAusgabe();
    EXPECT_EQ(Meldungen(), (V{"Datenblatt anzeigen: W\xc3\xa4hlen Sie genau ein Fenster aus, das Sie anzeigen wollen!",
                              "Fenster ausgeben: Kein Fenster ausgew\xc3\xa4hlt!"}));
    Waehlen(d, {"Fenster A"});
    d.SendMessage(WM_COMMAND, CM_BAUTEILDATEN);
    // The second command for the same record raises the sheet, so one opening is recorded.
    d.SendMessage(WM_COMMAND, CM_DB_DATENBLATT);
    ASSERT_EQ(Blaetter.Geoeffnet.size(), 1u);
    // The same kind of sheet as for a component; the title and the record tell them apart.
    EXPECT_EQ(Blaetter.Geoeffnet[0].Art, BlattBauteil);
    EXPECT_EQ(Blaetter.Geoeffnet[0].Titel, "Fenster-Daten Fenster A");
    EXPECT_EQ(Blaetter.Geoeffnet[0].Typ, a);
    EXPECT_EQ(Blaetter.Geoeffnet[0].Zweites, nullptr);
    Waehlen(d, {"Fenster B"});
    d.SendMessage(WM_COMMAND, CM_DB_DATENBLATT);
    ASSERT_EQ(liste.size(), 2u);

    Waehlen(d, {"Fenster A", "Fenster B"});
    d.SendMessage(WM_COMMAND, IDC_VG_AUSGABE);
    ASSERT_EQ(Blaetter.Geoeffnet.size(), 3u);
    EXPECT_EQ(Blaetter.Geoeffnet[2].Art, BlattFensterAusgabe);
    EXPECT_EQ(Blaetter.Geoeffnet[2].Titel, "Bauteil - Datenbank");
    // The records come in list order, as pointers into the library.
    EXPECT_EQ(Blaetter.Geoeffnet[2].Liste, (std::vector<const void*>{a, b}));
    EXPECT_TRUE(Fensterverzeichnis().BibliothekFensterblaetter.Offen);

    // Deleting A closes its data sheet and the output sheet; closing the library the rest.
    Waehlen(d, {"Fenster A"});
    Antworten({IDOK});
    d.CmLoeschen();
    ProcessPendingEvents();
    Meldungen();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].RFenster, b);
    // Of the three sheets A's data sheet and the output sheet are closed; B's stays.
    EXPECT_EQ(Blaetter.Offen(), 1u);
    EXPECT_FALSE(Fensterverzeichnis().BibliothekFensterblaetter.Offen);
    EXPECT_TRUE(d.CanClose());
    ProcessPendingEvents();
    EXPECT_EQ(Blaetter.Offen(), 0u);
    EXPECT_TRUE(liste.empty());
}

} // namespace
