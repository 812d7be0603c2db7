// Building the envelope in the project window: the back ends that move and place placed
// elements with their nesting rules, the facade, placement and construction commands, the
// facade wizard's hand-over, dragging rows, storing in and inserting from the libraries,
// and the small dialogs driven as a user would, with their pictures. Every operation is
// followed by the check that each element lies in one facade list and that hosts and
// sub-placements agree.

#include "EnveloTestHilfen.h"

#include "programm/EnveloIds.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektEditoren.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"
#include "project/Platzierung.h"
#include "project/TProjektDialog.h"
#include "project/TSicherungskopieDialog.h"

#include "guidesteps/Assistentendaten.h"
#include "model/TBauteilDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "support/Projektbau.h"

#include "controls/TTreeListFake.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"

#include <QImage>

#include <cstring>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace projektbau;
using platzierung::TElement;
using platzierung::TErgebnis;

// Each placed element in exactly the facade list of its facade number, in its type's list;
// a host lies directly on the same facade and lists the element, and the other way round.
::testing::AssertionResult Stimmig(const TProjekt& v)
{
    std::vector<TElement> alle;
    for (TPBauteil* p : v.PBauteile) alle.push_back({p, nullptr});
    for (TPFenster* w : v.PFensterListe) alle.push_back({nullptr, w});
    for (const TElement& e : alle) {
        const TTypNummer eintrag = e.Eintrag();
        int treffer = 0;
        for (const TFassade* f : v.Fassaden) {
            const bool drin = f->PlatzierungListe.Find(eintrag) != nullptr;
            treffer += drin;
            if (drin && f->Nummer != e.FassadeNummer())
                return ::testing::AssertionFailure() << e.Name() << " in the list of facade " << f->Nummer;
        }
        if (treffer != 1) return ::testing::AssertionFailure() << e.Name() << " in " << treffer << " facade lists";
        const bool imTyp = e.Bauteil ? e.Bauteil->RBauteil->PBauteilListe.Find(eintrag) != nullptr
                                     : e.Fenster->RFenster->PFensterListe.Find(eintrag) != nullptr;
        if (!imTyp) return ::testing::AssertionFailure() << e.Name() << " not in its type's list";
        if (e.Traeger().Nummer != -1) {
            const TElement t = platzierung::TraegerVon(v, e);
            if (!t || !t.Unterplatzierungen()->Find(eintrag))
                return ::testing::AssertionFailure() << e.Name() << " not listed by its host";
            if (t.Traeger().Nummer != -1) return ::testing::AssertionFailure() << e.Name() << " in a second level";
            if (t.FassadeNummer() != e.FassadeNummer())
                return ::testing::AssertionFailure() << e.Name() << " on another facade than its host";
        }
        for (const TTypNummer& u : *e.Unterplatzierungen()) {
            const TElement x = platzierung::ElementMit(v, u);
            if (!x || !(x.Traeger() == eintrag))
                return ::testing::AssertionFailure() << e.Name() << " lists one that is not in it";
        }
    }
    return ::testing::AssertionSuccess();
}

// Two facades, a wall with two windows on the first, a type "AW 2" placed twice on the second.
struct TKleinesHaus
{
    TProjekt v;
    TFassade& Sued = Fassade(v,
                             "S\xfc"
                             "d",
                             FassadeAussenluft, 0, 90.0, true);
    TFassade& Nord = Fassade(v, "Nord", FassadeAussenluft, 7, 90.0, true);
    TRBauteil& Wandtyp = Bauteil(v, "Wand", BauteilartAussenwand, 0, 0.13, {Bereich(100, {})});
    TRBauteil& Aw2 = Bauteil(v, "AW 2", BauteilartAussenwand, 0, 0.13, {Bereich(100, {})});
    TRFenster& Fenstertyp_ = Fenstertyp(v, "FE", 1.3);
    TPBauteil& Wand = Platzieren(v, Wandtyp, Sued, "Wand 1", 20.0);
    TPFenster& F1 = Fenster(v, Fenstertyp_, Wand, Sued, "FE: 1", 1.0, 1.5);
    TPFenster& F2 = Fenster(v, Fenstertyp_, Wand, Sued, "FE: 2", 1.0, 1.5);
    TPBauteil& N1 = Platzieren(v, Aw2, Nord, "AW 2: 1", 10.0);
    TPBauteil& N2 = Platzieren(v, Aw2, Nord, "AW 2: 2", 10.0);
};

TEST(Platzieren, MovesAndPlacementsKeepEveryListInStepAndRefuseForbiddenNesting)
{
    {
        // The wall moves with its windows; they stay inside it.
        TKleinesHaus h;
        ASSERT_TRUE(Stimmig(h.v));
        EXPECT_EQ(platzierung::Verschieben(h.v, {&h.Wand, nullptr}, &h.Nord), TErgebnis::Ok);
        EXPECT_TRUE(h.Sued.PlatzierungListe.IsEmpty());
        EXPECT_EQ(h.Nord.PlatzierungListe.GetItemsInContainer(), 5u);
        EXPECT_EQ(h.F1.FassadeNummer, 1);
        EXPECT_EQ(h.F2.TraegerNummer, h.Wand.Nummer);
        EXPECT_TRUE(Stimmig(h.v));
    }
    {
        // A window out of its wall onto the same facade; the wall gets its area back.
        TKleinesHaus h;
        h.v.FlaecheBerechnen(&h.Wand);
        const double vorher = h.Wand.NettoFlaeche;
        EXPECT_EQ(platzierung::Verschieben(h.v, {nullptr, &h.F1}, &h.Sued), TErgebnis::Ok);
        EXPECT_EQ(h.F1.TraegerNummer, -1);
        EXPECT_EQ(h.Wand.PlatzierungListe.GetItemsInContainer(), 1u);
        EXPECT_NEAR(h.Wand.NettoFlaeche, vorher + 1.5, 1e-9);
        EXPECT_TRUE(Stimmig(h.v));
        // Lying directly on it now, it cannot be moved there again.
        EXPECT_EQ(platzierung::Verschieben(h.v, {nullptr, &h.F1}, &h.Sued), TErgebnis::SchonAufFassade);
        // Back into the wall, then once more: it is there already.
        EXPECT_EQ(platzierung::InBauteilVerschieben(h.v, {nullptr, &h.F1}, {&h.Wand, nullptr}), TErgebnis::Ok);
        EXPECT_EQ(platzierung::InBauteilVerschieben(h.v, {nullptr, &h.F1}, {&h.Wand, nullptr}),
                  TErgebnis::SchonImTraeger);
        EXPECT_TRUE(Stimmig(h.v));
        // A window of the south wall into a wall on the north facade moves there.
        EXPECT_EQ(platzierung::InBauteilVerschieben(h.v, {nullptr, &h.F2}, {&h.N1, nullptr}), TErgebnis::Ok);
        EXPECT_EQ(h.F2.FassadeNummer, 1);
        EXPECT_TRUE(Stimmig(h.v));
    }
    // Refusals leave the variant as it was, whoever calls.
    const struct
    {
        const char* fall;
        TErgebnis erwartet;
    } verboten[] = {
        {"an element into itself", TErgebnis::InSichSelbst},
        {"a host into one of its windows", TErgebnis::TraegtSelbst},
        {"a host into another wall", TErgebnis::TraegtSelbst},
        {"a wall into a window that lies in a wall", TErgebnis::TraegerIstUnterbauteil},
        {"a construction into a window inside a wall", TErgebnis::TraegerIstUnterbauteil},
        {"a window type for a placed wall", TErgebnis::FalschePaarung},
        {"a component type for a placed window", TErgebnis::FalschePaarung},
        {"a facade number that names no facade", TErgebnis::FassadeUnbekannt},
    };
    for (const auto& f : verboten) {
        TKleinesHaus h;
        const std::string fall = f.fall;
        TErgebnis r = TErgebnis::Ok;
        if (fall == "an element into itself")
            r = platzierung::InBauteilVerschieben(h.v, {&h.N1, nullptr}, {&h.N1, nullptr});
        if (fall == "a host into one of its windows")
            r = platzierung::InBauteilVerschieben(h.v, {&h.Wand, nullptr}, {nullptr, &h.F1});
        if (fall == "a host into another wall")
            r = platzierung::InBauteilVerschieben(h.v, {&h.Wand, nullptr}, {&h.N1, nullptr});
        if (fall == "a wall into a window that lies in a wall")
            r = platzierung::InBauteilVerschieben(h.v, {&h.N1, nullptr}, {nullptr, &h.F1});
        if (fall == "a construction into a window inside a wall")
            r = platzierung::UnterbauteilZuordnen(h.v, &h.Aw2, nullptr, {nullptr, &h.F1});
        if (fall == "a window type for a placed wall")
            r = platzierung::NeuZuordnen(h.v, nullptr, &h.Fenstertyp_, {&h.Wand, nullptr});
        if (fall == "a component type for a placed window")
            r = platzierung::NeuZuordnen(h.v, &h.Aw2, nullptr, {nullptr, &h.F1});
        if (fall == "a facade number that names no facade") {
            h.N1.FassadeNummer = 7;
            r = platzierung::Verschieben(h.v, {&h.N1, nullptr}, &h.Sued);
            EXPECT_EQ(h.N1.FassadeNummer, 7) << fall;
            h.N1.FassadeNummer = 1;
        }
        EXPECT_EQ(r, f.erwartet) << fall;
        EXPECT_EQ(h.Sued.PlatzierungListe.GetItemsInContainer(), 3u) << fall;
        EXPECT_EQ(h.Wand.PlatzierungListe.GetItemsInContainer(), 2u) << fall;
        EXPECT_TRUE(Stimmig(h.v)) << fall;
    }
}

TEST(Platzieren, AnotherConstructionRenamesThePlacementAfterItsCount)
{
    TKleinesHaus h;
    // AW 2 had two placements: the wall becomes its third, whatever it was called.
    EXPECT_EQ(platzierung::NeuZuordnen(h.v, &h.Aw2, nullptr, {&h.Wand, nullptr}), TErgebnis::Ok);
    EXPECT_STREQ(h.Wand.Name, "AW 2: 3");
    EXPECT_EQ(h.Wand.RBauteil, &h.Aw2);
    EXPECT_TRUE(h.Wandtyp.PBauteilListe.IsEmpty());
    EXPECT_TRUE(Stimmig(h.v));
    // A ceiling type: the entry changes its kind in the facade, the type and the windows' host.
    TRBauteil& decke = Bauteil(h.v, "Decke", BauteilartDecke, 0, 0.13, {Bereich(100, {})});
    EXPECT_EQ(platzierung::NeuZuordnen(h.v, &decke, nullptr, {&h.Wand, nullptr}), TErgebnis::Ok);
    EXPECT_EQ(h.F1.TraegerArt, BauteilartDecke);
    EXPECT_TRUE(Stimmig(h.v));
    for (const auto& [name, erwartet] : {std::pair{"123456789012345678901234", "123456789012345678901234: 1"},
                                         std::pair{"1234567890123456789012345", "1234567890123456789012345"},
                                         std::pair{"12345678901234567890123456789", "12345678901234567890123456789"}}) {
        char n[30];
        platzierung::PlatzierungsnameSetzen(n, name, 1);
        EXPECT_STREQ(n, erwartet) << name;
    }
    char n[30];
    platzierung::PlatzierungsnameSetzen(n, "12345678901234567890123", 12);
    EXPECT_STREQ(n, "12345678901234567890123: 12");
    // Placing a construction inside a wall: the wall hosts it and gives it its area.
    TElement neu;
    EXPECT_EQ(platzierung::UnterbauteilZuordnen(h.v, nullptr, &h.Fenstertyp_, {&h.N1, nullptr}, &neu), TErgebnis::Ok);
    ASSERT_TRUE(neu.Fenster);
    EXPECT_EQ(neu.Fenster->TraegerNummer, h.N1.Nummer);
    EXPECT_EQ(h.N1.IstTraeger, 1);
    EXPECT_TRUE(Stimmig(h.v));
}

// --- the commands in the running program ---

// Editors, choosers and room windows as the tests see them: what was asked of them.
struct TEditorenAufzeichnung : TProjektEditoren
{
    // The editor windows are entered in the program's directory as the editors enter theirs;
    // the project dialog closes them with the project.
    std::vector<std::string> Protokoll;
    std::vector<TBauteilSchluessel> Bauteilwahl;
    int Wahlergebnis = IDOK;
    TTreeListFake Raum;
    HWND RaumHandle = static_cast<HWND>(0x5151);
    TPFenster* Zugeordnet = nullptr;
    TWindow* BauteilEditorOeffnen(TRBauteil& typ, TPBauteil* p) override
    {
        Protokoll.push_back(std::string("Bauteileditor ") + typ.Name + (p ? std::string(" ") + p->Name : ""));
        TListenfenster e;
        e.Fenster = new TWindow(nullptr, "Editor");
        e.RBauteil = &typ;
        e.Projekt = true;
        FensterEintragen(Fensterverzeichnis().Bauteileditoren, e);
        return e.Fenster;
    }
    TWindow* FensterEditorOeffnen(TRFenster& typ, TPFenster*) override
    {
        Protokoll.push_back(std::string("Fenstereditor ") + typ.Name);
        TListenfenster e;
        e.Fenster = new TWindow(nullptr, "Editor");
        e.RFenster = &typ;
        e.Projekt = true;
        FensterEintragen(Fensterverzeichnis().Fenstereditoren, e);
        return e.Fenster;
    }
    void PlatzierungSetzen(TWindow&, TPBauteil* p, TPFenster* w) override
    {
        Protokoll.push_back(std::string("Platzierung ") + (p ? p->Name : w ? w->Name : "-"));
    }
    void BauteilTypWaehlen(TWindow&) override { Protokoll.push_back("Bauteiltyp"); }
    void FlaecheEingeben(TWindow&) override { Protokoll.push_back("Fläche"); }
    void Umbenannt(TWindow&, const char* name) override { Protokoll.push_back(std::string("Umbenannt ") + name); }
    bool BauteilWahlVorhanden() const override { return true; }
    bool FensterWahlVorhanden() const override { return false; }
    int BauteileWaehlen(TWindow&, std::vector<TBauteilSchluessel>& g) override
    {
        g = Bauteilwahl;
        return Wahlergebnis;
    }
    int FensterWaehlen(TWindow&, std::vector<TFensterSchluessel>&) override { return IDCANCEL; }
    TTreeListInterface* Raumbaum(int welches) override { return welches == 1 ? &Raum : nullptr; }
    HWND RaumbaumFenster(int welches) override { return welches == 1 ? RaumHandle : 0; }
    void PFensterZuordnen(int, int, TPFenster& w) override { Zugeordnet = &w; }
};

class THuelleBefehle : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().ProjektDialog, nullptr);
        TGesamtProjekt& p = *Zustand().Projekt();
        V = new TProjekt();
        V->Nummer = static_cast<int16_t>(p.Varianten.GetItemsInContainer());
        image::SetField(V->Name, "Variante B");
        p.Varianten.Add(V);
        p.AktVariante = V;
        Huelle.SetColumns(std::vector<Spaltenbeschreibung>(4));
        Aufbau.SetColumns(std::vector<Spaltenbeschreibung>(3));
        D().BaeumeSetzen(&Huelle, &Aufbau);
        D().EditorenSetzen(&Editoren);
        D().FremdesHuellfenster = HuellHandle;
        D().FremdesAufbaufenster = AufbauHandle;
        D().Assistenten.Huellflaeche = [this](THuellflaechenDaten* d, char*, int flag, void*) -> unsigned char {
            Wizardflag = flag;
            if (Wizard) Wizard(*d);
            return WizardOk;
        };
    }
    void TearDown() override
    {
        if (Zustand().ProjektDialog) D().EditorenSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    TProjektDialog& D() { return *Zustand().ProjektDialog; }
    void Fuellen()
    {
        D().BauteilaufbauBaumFuellen();
        D().HuellflaechenBaumFuellen();
    }
    // The small house of the back-end tests in the current variant.
    void Haus()
    {
        S = &Fassade(*V,
                     "S\xfc"
                     "d",
                     FassadeAussenluft, 0, 90.0, true);
        N = &Fassade(*V, "Nord", FassadeAussenluft, 7, 90.0, true);
        Wandtyp = &Bauteil(*V, "Wand", BauteilartAussenwand, 0, 0.13, {Bereich(100, {})});
        Fenstertyp_ = &Fenstertyp(*V, "FE", 1.3);
        Wand = &Platzieren(*V, *Wandtyp, *S, "Wand 1", 20.0);
        F1 = &Fenster(*V, *Fenstertyp_, *Wand, *S, "FE: 1", 1.0, 1.5);
        F2 = &Fenster(*V, *Fenstertyp_, *Wand, *S, "FE: 2", 1.0, 1.5);
        Fuellen();
    }
    void HuelleWaehlen(int zeile)
    {
        Huelle.Klicken(zeile, 0);
        D().HuellflaechenAuswahlGeaendert();
    }
    void AufbauWaehlen(int zeile)
    {
        Aufbau.Klicken(zeile, 0);
        D().BauteilaufbauAuswahlGeaendert();
    }
    TProjekt* V = nullptr;
    TFassade *S = nullptr, *N = nullptr;
    TRBauteil* Wandtyp = nullptr;
    TRFenster* Fenstertyp_ = nullptr;
    TPBauteil* Wand = nullptr;
    TPFenster *F1 = nullptr, *F2 = nullptr;
    TTreeListFake Huelle, Aufbau;
    TEditorenAufzeichnung Editoren;
    HWND HuellHandle = static_cast<HWND>(0x1201), AufbauHandle = static_cast<HWND>(0x1211);
    std::function<void(THuellflaechenDaten&)> Wizard;
    unsigned char WizardOk = 1;
    int Wizardflag = -1;
};

TEST_F(THuelleBefehle, FacadeCommandsNameCountDeleteAndRememberTheirRows)
{
    for (int i = 0; i < 6; ++i) Fassade(*V, ("F" + std::to_string(i)).c_str(), FassadeAussenluft, 0, 90.0, true);
    Fuellen();
    Zustand().SetGeaendert(false);
    D().CmFassadeNeu();
    ASSERT_EQ(V->Fassaden.GetItemsInContainer(), 7u);
    EXPECT_STREQ(V->Fassaden.At(6)->Name, "H\xfcllfl\xe4"
                                          "che 7");
    EXPECT_EQ(V->Fassaden.At(6)->Nummer, 6);
    EXPECT_EQ(D().HuellZeile, 6);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    // A cancelled wizard leaves no facade.
    WizardOk = 0;
    D().CmFassadeNeu();
    EXPECT_EQ(V->Fassaden.GetItemsInContainer(), 7u);
    WizardOk = 1;
    // The name follows the count: after deleting facade 2 of six, "Hüllfläche 6" once more.
    V->FassadeLoeschen(V->Fassaden.At(6));
    V->FassadeLoeschen(V->Fassaden.At(2));
    D().CmFassadeNeu();
    EXPECT_STREQ(V->Fassaden.At(5)->Name, "H\xfcllfl\xe4"
                                          "che 6");
    Fuellen();

    // Facades without placements go without a question; the remembered row moves up from 3,
    // and stays when facade 0 goes.
    Boxen.clear();
    HuelleWaehlen(3);
    D().CmHuellflaecheLoeschen();
    EXPECT_TRUE(Boxen.empty());
    EXPECT_EQ(V->Fassaden.GetItemsInContainer(), 5u);
    EXPECT_EQ(D().HuellZeile, 2);
    HuelleWaehlen(0);
    D().CmHuellflaecheLoeschen();
    EXPECT_EQ(D().HuellZeile, 0);
    EXPECT_EQ(V->Fassaden.GetItemsInContainer(), 4u);
}

TEST_F(THuelleBefehle, DeletesAskForPlacedElementsAndTheEditorIsOpenedOnce)
{
    Haus();
    // A facade with placements asks Yes/No: No keeps it.
    HuelleWaehlen(0);
    Antworten({IDNO});
    D().CmHuellflaecheLoeschen();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "\"S\u00fcd\" l\u00f6schen? Die zugeh\u00f6rigen Projekt-Bauteile werden gel\u00f6scht!");
    EXPECT_EQ(V->Fassaden.GetItemsInContainer(), 2u);

    // Changing the wall opens its editor once; the second time the open one shows it.
    HuelleWaehlen(D().HuellflaechenZeileSuchen(Wand->Nummer, 1));
    D().CmHuellflaecheAendern();
    D().CmHuellflaecheAendern();
    EXPECT_EQ(Editoren.Protokoll, (std::vector<std::string>{"Bauteileditor Wand Wand 1", "Platzierung Wand 1"}));
    EXPECT_EQ(Fensterverzeichnis().Bauteileditoren.size(), 1u);
    // The type column asks the open editor for the kind, the area column for the area.
    Editoren.Protokoll.clear();
    D().HuellflaechenSpalteBearbeiten(2);
    D().HuellflaechenSpalteBearbeiten(3);
    EXPECT_EQ(Editoren.Protokoll,
              (std::vector<std::string>{"Platzierung Wand 1", "Bauteiltyp", "Platzierung Wand 1", "Fläche"}));

    // A short name of 12 characters keeps 10.
    D().PBauteilKurznameSetzen(Wand, "ABCDEFGHIJKL");
    EXPECT_STREQ(Wand->Kurztext, "ABCDEFGHIJ");

    // Deleting the wall, after OK, takes its windows along and leaves the facade's row current.
    Boxen.clear();
    Antworten({IDOK});
    D().CmHuellflaecheLoeschen();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text,
              "Bauteil-Daten gehen verloren!\nProjekt-Bauteil \"Wand 1\" wird aus Variante B gel\u00f6scht!");
    EXPECT_TRUE(V->PBauteile.IsEmpty());
    EXPECT_TRUE(V->PFensterListe.IsEmpty());
    EXPECT_EQ(D().HuellZeile, 0);
    EXPECT_TRUE(Stimmig(*V));
}

TEST_F(THuelleBefehle, MovingAndPlacingThroughTheDialogShowTheirRefusals)
{
    Haus();
    // The window lies in the wall: moved to its own facade it leaves the wall.
    HuelleWaehlen(D().HuellflaechenZeileSuchen(F1->Nummer, 2));
    Dialoge->EndDialog(IDOK);
    D().CmBauteilBewegen();
    EXPECT_EQ(F1->TraegerNummer, -1);
    EXPECT_EQ(D().HuellZeile, D().HuellflaechenZeileSuchen(F1->Nummer, 2));
    // Now directly on it: refused with 7305.
    Boxen.clear();
    D().BauteilVerschieben(nullptr, F1, S);
    ASSERT_EQ(BoxTexte(), std::vector<std::string>{
                              "Aktion nicht m\u00f6glich!\nBauteil geh\u00f6rt bereits zur H\u00fcllfl\u00e4che!"});
    // A construction into a window inside the wall: 7293.
    Boxen.clear();
    D().BauteilUnterbauteilZuordnen(Wandtyp, nullptr, nullptr, F2);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Aktion nicht m\u00f6glich!\n\"FE: 2\" ist selbst ein Unter-Bauteil. Einem Unter-Bauteil "
                             "kann kein weiteres Unter-Bauteil zugeordnet werden!");
    EXPECT_EQ(Boxen[0].Titel, "Bauteil einf\u00fcgen");
    // A window type for the wall: 7303.
    Boxen.clear();
    D().BauteilaufbauNeuZuordnen(nullptr, Fenstertyp_, Wand, nullptr);
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Zuordnung zwischen Bauteil und Fenster nicht m\u00f6glich!"});
    // Placing the wall type on the north facade, after OK: the facade is open and current.
    N->FassadeZusatz = 0;
    Antworten({IDOK});
    D().BauteilHuellflaecheZuordnen(Wandtyp, nullptr, N);
    EXPECT_EQ(N->PlatzierungListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(N->FassadeZusatz, 1);
    EXPECT_EQ(D().HuellZeile, D().HuellflaechenZeileSuchen(1, 0));
    EXPECT_TRUE(Stimmig(*V));
}

// "Bauteil der H\u00fcllfl\u00e4che zuordnen" nests the construction only in an element the user
// chose; on a row the tree kept after a refill the placement goes onto that row's facade.
// The status bar says how the chosen cell is edited.
TEST_F(THuelleBefehle, APlacementNestsOnlyInAChosenElementAndTheStatusBarTellsTheCell)
{
    Haus();
    ASSERT_NE(Zustand().Statuszeile, nullptr);
    const int wandzeile = D().HuellflaechenZeileSuchen(Wand->Nummer, 1);
    Huelle.Klicken(wandzeile, 3);
    D().HuellflaechenAuswahlGeaendert();
    EXPECT_EQ(Zustand().Statuszeile->GetText(), "Fl\xE4" "che: Doppelklick oder Eingabetaste \xF6" "ffnet die Fl\xE4" "chenberechnung");
    Huelle.Klicken(D().HuellflaechenZeileSuchen(S->Nummer, 0), 3);
    D().HuellflaechenAuswahlGeaendert();
    EXPECT_EQ(Zustand().Statuszeile->GetText(), "Fl\xE4" "che: Die Fl\xE4" "che der H\xFC" "llfl\xE4" "che ergibt sich aus ihren Bauteilen");

    // Chosen by the user: into the wall.
    HuelleWaehlen(wandzeile);
    AufbauWaehlen(D().BauteilaufbauZeileSuchen(Wandtyp->Nummer, 1));
    Antworten({IDOK});
    D().CmBauteilHuellflaecheZuordnen();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("Wand 1"), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(Wand->PlatzierungListe.GetItemsInContainer(), 3u);
    const size_t aufSued = S->PlatzierungListe.GetItemsInContainer();

    // The tree refilled and the wall's row current again, not chosen: onto the wall's facade.
    D().HuellZeile = D().HuellflaechenZeileSuchen(Wand->Nummer, 1);
    D().HuellflaechenBaumFuellen();
    D().HuellflaechenAuswahlWiederherstellen();
    ASSERT_EQ(D().AktPBauteil, Wand);
    Boxen.clear();
    Antworten({IDOK});
    D().CmBauteilHuellflaecheZuordnen();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("S\u00fcd"), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(Wand->PlatzierungListe.GetItemsInContainer(), 3u);
    EXPECT_EQ(S->PlatzierungListe.GetItemsInContainer(), aufSued + 1);
    EXPECT_TRUE(Stimmig(*V));
}

TEST_F(THuelleBefehle, ConstructionCommands)
{
    Haus();
    // A new component: its editor asks for the kind at once; "Außenwände" on top. It takes
    // the variant's change-filter switches for new constructions (image bytes 490, 464, 485
    // into 382, 383, 408) and leaves those of the boiler (488, 489) behind.
    V->Wert490[0] = 1;
    V->Wert461[3] = 1;
    V->Wert461[24] = 1;
    V->KesselAustausch = 1;
    Dialoge->EndDialog(IDOK);
    D().CmBauteilaufbauNeu();
    ASSERT_EQ(V->RBauteile.GetItemsInContainer(), 2u);
    const TRBauteil* neu = nullptr;
    for (const TRBauteil* t : V->RBauteile)
        if (t != Wandtyp) neu = t;
    ASSERT_NE(neu, nullptr);
    EXPECT_STREQ(neu->Name, "unbenannt");
    std::vector<int> gesetzt;
    for (int i = 0; i < TRBauteil::AnzahlAenderungen; ++i)
        if (neu->Aenderungen[i]) gesetzt.push_back(i);
    EXPECT_EQ(gesetzt, (std::vector<int>{0, 1, 26}));
    EXPECT_EQ(Editoren.Protokoll, (std::vector<std::string>{"Bauteileditor unbenannt", "Bauteiltyp"}));
    EXPECT_EQ(D().AufbauZeile, 0);
    EXPECT_EQ(Aufbau.GetTopRow(), 0);

    // A copy of a type with three placements has none and a number of its own.
    Platzieren(*V, *Wandtyp, *N, "Wand 2", 5.0);
    Platzieren(*V, *Wandtyp, *N, "Wand 3", 5.0);
    Fuellen();
    AufbauWaehlen(D().BauteilaufbauZeileSuchen(Wandtyp->Nummer, 1));
    Dialoge->EndDialog(IDOK);
    D().CmBauteilaufbauKopieren();
    ASSERT_EQ(V->RBauteile.GetItemsInContainer(), 3u);
    const TRBauteil* kopie = nullptr;
    for (const TRBauteil* t : V->RBauteile)
        if (t != Wandtyp && std::string(t->Name) == "Wand") kopie = t;
    ASSERT_NE(kopie, nullptr);
    EXPECT_TRUE(kopie->PBauteilListe.IsEmpty());
    EXPECT_NE(kopie->Nummer, Wandtyp->Nummer);

    // Cancel of a delete still counts as a change.
    Zustand().SetGeaendert(false);
    Antworten({IDCANCEL});
    D().CmBauteilaufbauLoeschen();
    EXPECT_EQ(V->RBauteile.GetItemsInContainer(), 3u);
    EXPECT_TRUE(Zustand().ProjektGeaendert());

    // Deleting the window group deletes every window type and placed window.
    AufbauWaehlen(D().BauteilaufbauZeileSuchen(9, 0));
    Antworten({IDOK});
    D().CmBauteilaufbauLoeschen();
    EXPECT_TRUE(V->RFensterListe.IsEmpty());
    EXPECT_TRUE(V->PFensterListe.IsEmpty());
    EXPECT_TRUE(Stimmig(*V));

    // Closing all groups with a ceiling type selected selects "Decken".
    TRBauteil& decke = Bauteil(*V, "Decke 1", BauteilartDecke, 0, 0.13, {Bereich(100, {})});
    V->ArtVorhanden[4] = 1;
    Fuellen();
    AufbauWaehlen(D().BauteilaufbauZeileSuchen(decke.Nummer, 1));
    D().CmBauteilaufbauZuklappen();
    EXPECT_EQ(D().AktGruppe, 4);
    EXPECT_EQ(Aufbau.GetCellText(D().AufbauZeile, 0), "Decken");
}

TEST_F(THuelleBefehle, FacadeWizardTakesBackItsFieldsAndHandsThemToTheWindows)
{
    Haus();
    S->FlaecheBodenplatte = 12.5; // handed to the wizard, never taken back
    V->Bestandsgebaeude = 0;
    V->BestandMassnahme = 0;
    Wizard = [](THuellflaechenDaten& d) {
        EXPECT_STREQ(d.Name, "S\xfc"
                             "d");
        EXPECT_EQ(d.FlaecheBodenplatte, 12.5);
        d.Fassadentyp = FassadeUnbeheizt;
        d.Neigung = 45.0;
        d.Orientierung = 3;
        d.F_C = 0.5;
        d.FlaecheBodenplatte = 99.0;
        image::SetField(d.Sonnenschutz1, "Markise");
        d.FensterUebernehmen = 1;
    };
    Antworten({IDOK});
    ASSERT_TRUE(D().HuellflaecheBearbeiten(S));
    EXPECT_EQ(Wizardflag, 0); // a new building
    EXPECT_EQ(S->Fassadentyp, FassadeUnbeheizt);
    EXPECT_EQ(S->Neigung, 90.0); // an unheated space stands upright
    EXPECT_EQ(S->FlaecheBodenplatte, 12.5);
    for (const TPFenster* w : {F1, F2}) {
        EXPECT_EQ(w->Orientierung, 3);
        EXPECT_EQ(w->Neigung, 90.0);
        EXPECT_EQ(w->F_C, 0.5);
        EXPECT_STREQ(w->Sonnenschutz1, "Markise");
    }
    // An existing building whose outer components are replaced: flag 1.
    V->Bestandsgebaeude = 1;
    Wizard = {};
    Antworten({IDOK});
    ASSERT_TRUE(D().HuellflaecheBearbeiten(S));
    EXPECT_EQ(Wizardflag, 1);
}

TEST_F(THuelleBefehle, DragsAskRefuseCopyAndMove)
{
    Haus();
    TPBauteil& n1 = Platzieren(*V, *Wandtyp, *N, "Wand N", 10.0);
    Fuellen();
    const auto ziehen = [&](int von, int nach, bool kopieren) {
        HuelleWaehlen(von);
        Huelle.Ziehen(HuellHandle, nach, kopieren);
        D().HuellflaechenZiehen();
        Huelle.Ablegen();
        Boxen.clear();
        D().HuellflaechenAblegen();
        Fuellen();
    };
    const int wand = D().HuellflaechenZeileSuchen(Wand->Nummer, 1);
    const int f1 = D().HuellflaechenZeileSuchen(F1->Nummer, 2);
    // The wall onto its own facade: 7289.
    ziehen(wand, 0, false);
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{
                              "Verschieben nicht m\u00f6glich!\n\"Wand 1\"geh\u00f6rt bereits zu \"S\u00fcd\"!"});
    // The wall with its windows onto another wall: 7292.
    ziehen(wand, D().HuellflaechenZeileSuchen(n1.Nummer, 1), false);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text.rfind("Aktion nicht m\u00f6glich!\n\"Wand 1\" mit Unter-Bauteilen", 0), 0u);
    // A window onto the other window in the same wall: 7293.
    ziehen(f1, D().HuellflaechenZeileSuchen(F2->Nummer, 2), false);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("ist selbst ein Unter-Bauteil"), std::string::npos);
    // A window onto the wall that holds it: 7294; with Ctrl a copy is asked for instead.
    ziehen(f1, wand, false);
    EXPECT_EQ(BoxTexte(),
              std::vector<std::string>{"Aktion nicht m\u00f6glich!\n\"FE: 1\" geh\u00f6rt bereits zu \"Wand 1\"!"});
    Antworten({IDOK});
    ziehen(f1, wand, true);
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Kopieren von \"FE: 1\" nach \"Wand 1\"!"});
    EXPECT_EQ(Wand->PlatzierungListe.GetItemsInContainer(), 3u);
    // Moving a window into the north wall after OK.
    Antworten({IDOK});
    ziehen(D().HuellflaechenZeileSuchen(F2->Nummer, 2), D().HuellflaechenZeileSuchen(n1.Nummer, 1), false);
    EXPECT_EQ(F2->TraegerNummer, n1.Nummer);
    EXPECT_EQ(F2->FassadeNummer, 1);
    EXPECT_TRUE(Stimmig(*V));
    // A facade onto itself does nothing; Ctrl onto another makes a copy there and makes it current.
    ziehen(0, 0, false);
    EXPECT_EQ(V->Fassaden.GetItemsInContainer(), 2u);
    ziehen(D().HuellflaechenZeileSuchen(1, 0), 0, true);
    ASSERT_EQ(V->Fassaden.GetItemsInContainer(), 3u);
    EXPECT_STREQ(V->Fassaden.At(0)->Name, "Nord");
    EXPECT_EQ(D().HuellZeile, 0);
    EXPECT_TRUE(Stimmig(*V));

    // A placed window over the open room window's tree: accepted, dropped onto a room.
    HuelleWaehlen(D().HuellflaechenZeileSuchen(F1->Nummer, 2));
    Editoren.Raum.SetColumns(std::vector<Spaltenbeschreibung>(1));
    Editoren.Raum.AddRow("Raum 1");
    Ablageinfo& a = Huelle.Ziehen(Editoren.RaumHandle, -1, false, TPoint(60, Editoren.Raum.TitleHeight + 2));
    D().HuellflaechenZiehen();
    EXPECT_TRUE(a.Annehmen);
    EXPECT_EQ(a.Cursor, 24101);
    EXPECT_EQ(Editoren.Raum.GetDropTarget(), 0);
    D().HuellflaechenAblegen();
    EXPECT_EQ(Editoren.Zugeordnet, F1);
    EXPECT_EQ(Editoren.Raum.GetDropTarget(), -1);
    // A placed component there is refused.
    HuelleWaehlen(D().HuellflaechenZeileSuchen(n1.Nummer, 1));
    Ablageinfo& b = Huelle.Ziehen(Editoren.RaumHandle, -1, false);
    D().HuellflaechenZiehen();
    EXPECT_FALSE(b.Annehmen);
    EXPECT_EQ(b.Cursor, 24104);

    // A construction over its own tree: no drop.
    AufbauWaehlen(D().BauteilaufbauZeileSuchen(Wandtyp->Nummer, 1));
    Ablageinfo& c = Aufbau.Ziehen(AufbauHandle, 0, false);
    D().BauteilaufbauZiehen();
    EXPECT_EQ(c.Cursor, 24104);
    // A group heading cannot be dragged: the drag ends at once.
    AufbauWaehlen(0);
    const int abbrueche = Aufbau.Abbrueche;
    Aufbau.Ziehen(HuellHandle, 0, false);
    D().BauteilaufbauZiehen();
    EXPECT_EQ(Aufbau.Abbrueche, abbrueche + 1);
}

TEST_F(THuelleBefehle, FlatRateEntriesBecomeConstructionsPlacedOnTheChosenFacade)
{
    Haus();
    const std::string vierzig = "Aussenwand Vollziegel vor 1918 ungedaemmt"; // 41
    TPauschalDaten eintraege;
    const auto eintrag = [&](int i, int16_t art, const std::string& text, double u) {
        eintraege.Art[i] = art;
        image::SetField(eintraege.Text[i], text);
        eintraege.U[i] = u;
        eintraege.g[i] = 0.6;
    };
    eintrag(0, BauteilartAussenwand, vierzig.substr(0, 40), 1.5);
    eintrag(1, BauteilartFlachdach, "Flachdach", 1.4);
    eintrag(2, BauteilartErdberuehrt, "Kellerdecke", 1.0);
    eintrag(3, TPauschalDaten::Fenster, "Holzfenster", 2.7);
    eintraege.Anzahl = 4;
    int tabelle = 0;
    D().Assistenten.Pauschal = [&](int t, TPauschalDaten* d, char*, void*) {
        tabelle = t;
        *d = eintraege;
        return true;
    };
    HuelleWaehlen(D().HuellflaechenZeileSuchen(1, 0));
    // The dialog opens with "Bauteil" chosen and the selected facade preselected; the test
    // chooses the institute's table with the facade.
    Dialoge->Dialog([](TWindow& d) {
        EXPECT_EQ(dynamic_cast<TCheckBox*>(d.ChildWithId(102))->GetCheck(), BF_CHECKED);
        EXPECT_EQ(dynamic_cast<TComboBox*>(d.ChildWithId(104))->GetSelIndex(), 1);
        dynamic_cast<TCheckBox*>(d.ChildWithId(102))->SetCheck(BF_UNCHECKED);
        dynamic_cast<TCheckBox*>(d.ChildWithId(101))->SetCheck(BF_CHECKED);
        dynamic_cast<TCheckBox*>(d.ChildWithId(105))->SetCheck(BF_CHECKED);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    D().CmAusDatenbankEinfuegen();
    EXPECT_EQ(tabelle, 1);
    ASSERT_EQ(V->RBauteile.GetItemsInContainer(), 4u);
    std::map<int, const TRBauteil*> nachArt;
    for (const TRBauteil* t : V->RBauteile)
        if (t != Wandtyp) nachArt[t->Bauteilart] = t;
    const TRBauteil* wand = nachArt[BauteilartAussenwand];
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(std::string(wand->Name), vierzig.substr(0, 29));
    EXPECT_EQ(std::string(wand->Bereiche.At(0)->UWertText), vierzig.substr(0, 40));
    EXPECT_EQ(wand->Rsi, 0.13);
    EXPECT_EQ(nachArt[BauteilartFlachdach]->Rsi, 0.10);
    EXPECT_EQ(nachArt[BauteilartFlachdach]->Rse, 0.04);
    EXPECT_EQ(nachArt[BauteilartErdberuehrt]->Rsi, 0.17);
    EXPECT_EQ(nachArt[BauteilartErdberuehrt]->Rse, 0.17);
    EXPECT_EQ(nachArt[BauteilartErdberuehrt]->Erdart, ErdartKellerdecke);
    EXPECT_EQ(V->RFensterListe.GetItemsInContainer(), 2u);
    // One placement of each on the north facade, which is open and current.
    EXPECT_EQ(N->PlatzierungListe.GetItemsInContainer(), 4u);
    EXPECT_EQ(D().HuellZeile, D().HuellflaechenZeileSuchen(1, 0));
    EXPECT_EQ(BoxTexte(),
              std::vector<std::string>{
                  "Kontrollieren Sie die bauteilspezifischen Einstellungen der eingef\u00fcgten Bauteile!"});
    EXPECT_TRUE(Stimmig(*V));

    // Without the check box nothing is placed; with a window type selected "Fenster" is
    // preselected, but the window chooser is not there, so the flat rates are offered.
    AufbauWaehlen(D().BauteilaufbauZeileSuchen(Fenstertyp_->Nummer, 2));
    Dialoge->Dialog([](TWindow& d) {
        EXPECT_FALSE(d.ChildWithId(103)->IsWindowEnabled());
        EXPECT_EQ(dynamic_cast<TCheckBox*>(d.ChildWithId(101))->GetCheck(), BF_CHECKED);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    D().CmAusDatenbankEinfuegen();
    EXPECT_EQ(V->RBauteile.GetItemsInContainer(), 7u);
    EXPECT_EQ(N->PlatzierungListe.GetItemsInContainer(), 4u);
}

TEST_F(THuelleBefehle, StoringInTheLibraryReportsOnlyAWrittenFile)
{
    Haus();
    TRBauteil& dach = Bauteil(*V, "Flachdach", BauteilartFlachdach, 0, 0.10, {Bereich(100, {})});
    Fuellen();
    AufbauWaehlen(D().BauteilaufbauZeileSuchen(dach.Nummer, 1));
    TBauteilDatei& bibliothek = *Zustand().Bauteile();
    const unsigned vorher = bibliothek.Liste.GetItemsInContainer();
    Dialoge->EndDialog(IDOK);
    D().CmInDatenbankSpeichern();
    ASSERT_EQ(Boxen.size(), 1u);
    if (bibliothek.Liste.GetItemsInContainer() == vorher + 1) {
        EXPECT_EQ(Boxen[0].Text, "Bauteil wurde in die Anwender-Datenbank gespeichert!");
        const TRBauteil* neu = nullptr;
        for (const TRBauteil* t : bibliothek.Liste)
            if (std::string(t->Name) == "Flachdach" && t->Schluessel.Datenbank == 2) neu = t;
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->Schluessel.Gruppe, 4); // kind 3 + 1
        EXPECT_EQ(neu->Nummer, -1);
    } else {
        EXPECT_EQ(Boxen[0].Text.substr(0, 27), "Kein Zugriff auf Datenbank!");
    }
    // A group row: 7285; the project is not changed by storing.
    AufbauWaehlen(0);
    Boxen.clear();
    D().CmInDatenbankSpeichern();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Bauteil/Fenster in Datenbank speichern");
}

// --- the small dialogs ---

TEST_F(THuelleBefehle, SmallDialogsKeepTheirRulesAndArePictured)
{
    const auto bild = [](TWindow& d, const char* name) {
        const std::string datei = (fs::current_path() / name).string();
        EXPECT_TRUE(RenderToPng(d, datei)) << name;
    };
    // "Neues Bauteil" without facades: the check box and the list are disabled.
    TBauteilNeuStruct neu;
    image::SetField(neu.Name, "unbenannt");
    neu.Bauteil = 1, neu.Fenster = 0, neu.SofortZuordnen = 0;
    Dialoge->Dialog([&](TWindow& d) {
        EXPECT_FALSE(d.ChildWithId(105)->IsWindowEnabled());
        EXPECT_FALSE(d.ChildWithId(104)->IsWindowEnabled());
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(TBauteilNeuDialog(&D(), IDD_BAUTEIL_NEU, &neu).Execute(), IDCANCEL);
    // With facades the list follows the check box each time; Abbruch leaves the record.
    neu.Fassaden.AddString("S\xfc"
                           "d");
    neu.Fassaden.AddString("Nord");
    neu.Fassaden.Select(1);
    Dialoge->Dialog([&](TWindow& d) {
        auto* box = dynamic_cast<TCheckBox*>(d.ChildWithId(105));
        EXPECT_TRUE(box->IsWindowEnabled());
        EXPECT_FALSE(d.ChildWithId(104)->IsWindowEnabled());
        box->SetCheck(BF_CHECKED);
        d.SendMessage(WM_COMMAND, 105);
        EXPECT_TRUE(d.ChildWithId(104)->IsWindowEnabled());
        bild(d, "envelo_bauteil_neu.png");
        box->SetCheck(BF_UNCHECKED);
        d.SendMessage(WM_COMMAND, 105);
        EXPECT_FALSE(d.ChildWithId(104)->IsWindowEnabled());
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(TBauteilNeuDialog(&D(), IDD_BAUTEIL_NEU, &neu).Execute(), IDCANCEL);
    EXPECT_EQ(neu.SofortZuordnen, 0);
    EXPECT_EQ(neu.Fassaden.GetSelIndex(), 1);

    // The facade of a placed element.
    TBauteilFassadenZuordnenStruct zuordnen;
    image::SetField(zuordnen.Name, "Wand 1");
    zuordnen.Fassaden.AddString("S\xfc"
                                "d");
    zuordnen.Fassaden.AddString("Nord");
    zuordnen.Fassaden.Select(0);
    Dialoge->Dialog([&](TWindow& d) {
        bild(d, "envelo_fassade_zuordnen.png");
        dynamic_cast<TComboBox*>(d.ChildWithId(101))->SetSelIndex(1);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(TBauteilFassadenZuordnenDialog(&D(), IDD_FASSADE_ZUORDNEN, &zuordnen).Execute(), IDOK);
    EXPECT_EQ(zuordnen.Fassaden.GetSelIndex(), 1);

    // The source of constructions.
    TBauteilEinfuegenStruct einfuegen;
    einfuegen.Bauteil = 1, einfuegen.Fenster = 0, einfuegen.PauschalDatenaufnahme = 0, einfuegen.PauschalInstitut = 0;
    einfuegen.SofortZuordnen = 1;
    einfuegen.Fassaden.AddString("S\xfc"
                                 "d");
    einfuegen.Fassaden.Select(0);
    Dialoge->Dialog([&](TWindow& d) {
        EXPECT_TRUE(d.ChildWithId(104)->IsWindowEnabled());
        bild(d, "envelo_bauteil_einfuegen.png");
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    TBauteilEinfuegenDialog(&D(), IDD_BAUTEIL_EINFUEGEN, &einfuegen).Execute();

    // "Kopieren": the prompt above the name; an empty name is taken.
    char name[30] = "Wand";
    Dialoge->Dialog([&](TWindow& d) {
        EXPECT_EQ(d.ChildWithId(200)->GetCaption(), "Name");
        bild(d, "envelo_bauteil_name.png");
        dynamic_cast<TEdit*>(d.ChildWithId(107))->SetText("");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(TBauteilNameDialog(&D(), IDD_BAUTEIL_NAME, name, "Name").Execute(), IDOK);
    EXPECT_STREQ(name, "");

    // The air volume: the entry button only with the explicit choice, and it ends with 50.
    TLuftVolumenStruct luft{1, 0};
    Dialoge->Dialog([&](TWindow& d) {
        EXPECT_FALSE(d.ChildWithId(105)->IsWindowEnabled());
        dynamic_cast<TCheckBox*>(d.ChildWithId(101))->SetCheck(BF_UNCHECKED);
        dynamic_cast<TCheckBox*>(d.ChildWithId(103))->SetCheck(BF_CHECKED);
        d.SendMessage(WM_COMMAND, 103);
        EXPECT_TRUE(d.ChildWithId(105)->IsWindowEnabled());
        bild(d, "envelo_luftvolumen.png");
        d.SendMessage(WM_COMMAND, 105);
    });
    EXPECT_EQ(TLuftVolumenDialog(&D(), IDD_LUFTVOLUMEN, &luft).Execute(), ID_LUFTVOLUMEN_EINGEBEN);
    EXPECT_EQ(luft.Berechnen, 0);
    EXPECT_EQ(luft.Eingeben, 1);

    // The automatic-save copy: no choice preselected, and OK without one takes none.
    TSicherungskopieWahl wahl;
    Dialoge->Dialog([&](TWindow& d) {
        for (int id : {101, 102, 103}) EXPECT_EQ(dynamic_cast<TCheckBox*>(d.ChildWithId(id))->GetCheck(), BF_UNCHECKED);
        bild(d, "envelo_sicherungskopie.png");
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(d.IsWindow()); // still open: nothing chosen
        dynamic_cast<TCheckBox*>(d.ChildWithId(102))->SetCheck(BF_CHECKED);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(TSicherungskopieDialog(&D(), IDD_SICHERUNGSKOPIE, &wahl).Execute(), IDOK);
    EXPECT_EQ(wahl.AlsNeuesProjekt, 1);
    EXPECT_EQ(wahl.Wiederherstellen, 0);

    // Hilfe opens the help at the dialog's context.
    std::vector<unsigned long> kontexte;
    TProjektHilfe vorher = SetProjektHilfe([&](HWND, unsigned long k) { kontexte.push_back(k); });
    Dialoge->Dialog([](TWindow& d) {
        d.SendMessage(WM_COMMAND, IDHELP);
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    TBauteilFassadenZuordnenDialog(&D(), IDD_FASSADE_ZUORDNEN, &zuordnen).Execute();
    SetProjektHilfe(std::move(vorher));
    EXPECT_EQ(kontexte, std::vector<unsigned long>{1134});
}

} // namespace
