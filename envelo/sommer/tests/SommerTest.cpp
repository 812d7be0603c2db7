// The summer heat protection room lists of both editions, driven as a user would: the rows
// with their verdicts and colours, the set-up of each edition, the wizards' records, the
// commands on rooms and windows with the limit of eight windows, dragging, a placed window
// dropped in, the optimisation of g and F_C, and pictures of both windows.

#include "EnveloTestHilfen.h"

#include "sommer/SWAssistentendaten.h"
#include "sommer/SommerIds.h"
#include "sommer/TSWDialog.h"
#include "sommer/TSWWindow.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "project/TProjektDialog.h"

#include "balance/TEnergiebilanz.h"
#include "guidesteps/Assistentendaten.h"
#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "support/Projektbau.h"

#include "controls/TTreeListFake.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Profile.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// A window of a room: area, g, F_C.
struct TFensterwerte
{
    const char* Name;
    double A_w, g, F_C;
};

class TSommer : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        // The tests work on a copy of the sample project, so their changes do not touch the sample
        // itself.
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().ProjektDialog, nullptr);
        TGesamtProjekt& p = *Zustand().Projekt();
        V = new TProjekt();
        // The number is taken before the variant is added, which makes it equal to the index the
        // variant gets: with one variant present the new one is number 1.
        V->Nummer = static_cast<int16_t>(p.Varianten.GetItemsInContainer());
        image::SetField(V->Name, "Variante S");
        // With edition 2 the 2003 list keeps the variant's A1 switch; with 1 it clears it on
        // opening, as the edition test below shows.
        V->EnEVAusgabe = 2;
        V->SommerKlimaregion = 1;
        p.Varianten.Add(V);
        // The new variant has to be current before a list is opened, because the window and its
        // dialog are made on the current variant.
        p.AktVariante = V;
    }

    // The edition's room list through the main menu, with a recording tree in its own's
    // place unless the test looks at the real one.
    TSWDialog& Oeffnen(bool neu, bool eigenerBaum = false)
    {
        Befehl(neu ? CM_SOMMER_RAUMLISTE : CM_SOMMER_RAUMLISTE_2001);
        TEinzelfenster& e = neu ? Fensterverzeichnis().Raumliste : Fensterverzeichnis().Raumliste2001;
        auto* w = dynamic_cast<TSWWindow*>(e.Fenster);
        EXPECT_NE(w, nullptr);
        D = w->Dialog;
        if (!eigenerBaum) {
            // Column 0 holds the name and column 3 the verdict; the columns must exist before the
            // tree is filled.
            Baum.SetColumns(std::vector<Spaltenbeschreibung>(4));
            D->BaumSetzen(&Baum);
            // This is the handle that the drags below pass to the fake tree as the window under
            // the mouse.
            D->FremdesBaumfenster = BaumHandle;
            // The first filling went into the dialog's own tree, so the rows are written again for
            // the fake.
            D->BaumFuellen();
        }
        // The record is copied before the step changes it, so Raumdaten2001 holds what the dialog
        // proposed and not what the test entered. The result stands for OK or Cancel of the
        // wizard; the other three replacements work the same way.
        D->Assistenten.Raum = [this](TRaumWizardDaten* d, char*, void*) {
            Raumdaten2001 = *d;
            if (Raumschritt2001) Raumschritt2001(*d);
            return AssistentOk;
        };
        D->Assistenten.RaumA1 = [this](TRaumA1WizardDaten* d, char*, void*) {
            Raumdaten = *d;
            if (Raumschritt) Raumschritt(*d);
            return AssistentOk;
        };
        D->Assistenten.Fenster = [this](TFensterWizardDaten* d, char*, void*) {
            Fensterdaten2001 = *d;
            return AssistentOk;
        };
        D->Assistenten.FensterA1 = [this](TFensterA1WizardDaten* d, char*, void*) {
            Fensterdaten = *d;
            if (Fensterschritt) Fensterschritt(*d);
            return AssistentOk;
        };
        return *D;
    }

    // A room of the group, computed, with its windows.
    TSWRaum& Raum(bool neu, const char* name, double A_G, std::initializer_list<TFensterwerte> fenster = {})
    {
        TSWRaumListe& liste = neu ? V->SWRaeume2003 : V->SWRaeume2001;
        auto* r = new TSWRaum(neu);
        // As with variants, the number equals the index in the list, so the first room of an
        // edition is number 0.
        r->Nummer = static_cast<int16_t>(liste.GetItemsInContainer());
        image::SetField(r->Name, name);
        r->A_G = r->A_HF = A_G;
        r->A_AW = 2 * A_G;
        liste.Add(r);
        for (const TFensterwerte& f : fenster) {
            TSWFenster* w = V->SWFensterNeu(r, neu, nullptr);
            image::SetField(w->Name, f.Name);
            w->A_w = f.A_w;
            w->g = f.g;
            w->F_C = f.F_C;
        }
        // Computed last, when the windows have their values; earlier the verdict would belong to a
        // room without them.
        r->SWBerechnen(V->SommerKlimaregion, neu ? V->SWFenster2003 : V->SWFenster2001, neu, false);
        return *r;
    }
    // Adds its windows after Raum has computed the room and does not compute again, so the room's
    // S and verdict do not include them. It suits tests that look at the number of windows alone.
    TSWRaum& Mit(bool neu, const char* name, int fenster)
    {
        TSWRaum& r = Raum(neu, name, 20.0);
        for (int i = 0; i < fenster; ++i) {
            TSWFenster* w = V->SWFensterNeu(&r, neu, nullptr);
            image::SetField(w->Name, ("F" + std::to_string(i + 1)).c_str());
            w->A_w = 1.0;
        }
        return r;
    }
    // Queued events run first, so the rows are built from the state those events leave behind.
    // Before a list is opened D is null and just the events are handled.
    void Auffrischen()
    {
        ProcessPendingEvents();
        if (D) D->BaumFuellen();
    }
    // Clicking moves the fake tree's current row; the dialog learns of it through the handler
    // called here, and commands such as CmLoeschen then act on that row.
    void Waehlen(int zeile)
    {
        Baum.Klicken(zeile, 0);
        D->EvAuswahlGeaendert();
    }
    // The level becomes leading blanks: a room at level 0 reads "Kind", its window at level 1
    // reads " Ost". One comparison thus checks order, names and nesting together.
    std::vector<std::string> Zeilen() const
    {
        std::vector<std::string> t;
        for (int i = 0; i < Baum.GetRowCount(); ++i)
            t.push_back(std::string(Baum.GetRowLevel(i), ' ') + Baum.GetCellText(i, 0));
        return t;
    }
    // isHidden reports whether the control itself was hidden, whatever the state of its parents,
    // where isVisible would also need the whole window on the screen. A control that does not
    // exist counts as not visible.
    bool Sichtbar(int id) const { return D->ChildWithId(id) && !D->ChildWithId(id)->GetWidget()->isHidden(); }
    bool Aktiv(int id) const { return D->ChildWithId(id) && D->ChildWithId(id)->IsWindowEnabled(); }
    // The next drag in the tree onto a row (-1: no row), with or without Ctrl.
    void Ziehen(int von, int nach, bool kopieren)
    {
        // The order is that of a real drag: the source row becomes current, the target is set and
        // reported, the button is released and the end handler does the work. Any question it asks
        // must already have its answer queued.
        Waehlen(von);
        Baum.Ziehen(BaumHandle, nach, kopieren);
        D->EvZiehenUeber();
        Baum.Ablegen();
        D->EvZiehenEnde();
        Auffrischen();
    }
    TSWFensterListe& Fensterliste(bool neu) { return neu ? V->SWFenster2003 : V->SWFenster2001; }

    TProjekt* V = nullptr;
    TSWDialog* D = nullptr;
    TTreeListFake Baum;
    HWND BaumHandle = static_cast<HWND>(0x5501);
    // Set to false, the next wizards report Cancel; the step functions still run, but the dialog
    // must drop the result.
    bool AssistentOk = true;
    TRaumWizardDaten Raumdaten2001;
    TRaumA1WizardDaten Raumdaten;
    TFensterWizardDaten Fensterdaten2001;
    TFensterA1WizardDaten Fensterdaten;
    std::function<void(TRaumWizardDaten&)> Raumschritt2001;
    std::function<void(TRaumA1WizardDaten&)> Raumschritt;
    std::function<void(TFensterA1WizardDaten&)> Fensterschritt;
};

// Covers the cases of a row. With the flag set and S not negative, S is compared with its limit
// and equality passes: 0,125 against 0,125 is "ja". A negative S gives dashes throughout, even for
// a limit that is known. With the flag clear the verdict comes from the code, 20 for "ja" and 21
// for "nein", in black and without figures.
TEST_F(TSommer, RoomRowsShowSAndTheVerdictInItsColour)
{
    const TColor rot(255, 0, 0), gruen(0, 255, 0), schwarz(0, 0, 0);
    const struct
    {
        uint8_t berechnet;
        double S, S_max;
        int16_t code; // the answer of a room proven without S in its units
        const char *s, *s_max, *erfuellt;
        TColor farbe;
    } faelle[] = {
        {1, 0.125, 0.125, 20, "0,125", "0,125", "ja", gruen}, {1, 0.2, 0.125, 20, "0,200", "0,125", "nein", rot},
        {1, -1.0, 0.125, 20, "--", "--", "--", schwarz},      {0, -1.0, 0.0, 20, "--", "--", "ja", schwarz},
        {0, -1.0, 0.0, 21, "--", "--", "nein", schwarz},
    };
    for (const auto& f : faelle) {
        TSWRaum r(true);
        r.NachweisMoeglich = f.berechnet;
        r.S = f.S;
        r.S_zul = f.S_max;
        r.Konvertierungscode = f.code;
        // Raumzeile is static and works on the room alone, so no list has to be open here.
        const TSWDialog::TRaumzeile z = TSWDialog::Raumzeile(r);
        EXPECT_EQ(z.S, f.s) << f.S;
        EXPECT_EQ(z.S_max, f.s_max) << f.S;
        EXPECT_EQ(z.Erfuellt, f.erfuellt) << f.S << " " << f.code;
        EXPECT_EQ(z.Farbe, f.farbe) << f.S;
    }
}

// A room that fails, made in the room list, turns the project window's verdict at once from
// "not made" (no room) to "not met": the screen reads as a fresh calculation does.
TEST_F(TSommer, TheProjectWindowsVerdictFollowsTheRoomListsEdits)
{
    TGesamtProjekt& p = *Zustand().Projekt();
    // The sample's first variant takes the place of the empty one from SetUp. V is moved along
    // with it because the lambdas below compute from V.
    V = p.Varianten[0];
    p.AktVariante = V;
    V->SWNachweisart = 0; // the proof by the rooms of the later editions
    ProjektNeuBerechnen(*V);
    TProjektDialog& projekt = *Zustand().ProjektDialog;
    const auto gezeigt = [&] {
        ProcessPendingEvents();
        return projekt.Paneltexte[IDC_URTEIL];
    };
    // Computes and displays anew, which overwrites the panel. gezeigt must therefore be read
    // before this is called, or the comparison would set the fresh text against itself.
    const auto frisch = [&] {
        ProjektNeuBerechnen(*V);
        projekt.ProjektdatenAnzeigen();
        return projekt.Paneltexte[IDC_URTEIL];
    };
    projekt.ProjektdatenAnzeigen();
    const std::string vorher = gezeigt();
    ASSERT_EQ(vorher, frisch());
    ASSERT_EQ(vorher, "Der Nachweis nach EnEV konnte nicht gef\xfchrt werden!")
        << "the sample has no summer room: its summer proof is not made";

    Oeffnen(true);
    Raumschritt = [](TRaumA1WizardDaten& d) {
        d.A_G = 8.0;
        d.A_AW = 12.0;
        d.Bauart = 2;
    };
    D->CmNeuerRaum();
    Auffrischen();
    // The rooms have no windows yet, so the row equals the room's index; the new room is the last
    // one.
    Waehlen(static_cast<int>(V->SWRaeume2003.GetItemsInContainer()) - 1);
    // A window of 6.0 with g 0.8 and no shading on a floor of 8.0 is meant to put the room above
    // its limit.
    Fensterschritt = [](TFensterA1WizardDaten& d) {
        d.A_w = 6.0;
        d.g = 0.8;
        d.F_C = 1.0;
        d.Orientierung = 4; // south
    };
    D->CmNeuesFenster();
    // Taken before frisch runs, so it shows what the edits alone brought to the screen.
    const std::string danach = gezeigt();
    EXPECT_EQ(danach, "Die Anforderungen der EnEV sind NICHT erf\xfcllt!");
    EXPECT_EQ(danach, frisch());
}

// The expected rows are Kind 0, Ost 1, Sued 2 and Buero 3. Neither the list entry 77, for which no
// window exists, nor window 90, whose room 9 does not exist, may take up a row, since that would
// shift the ones below.
TEST_F(TSommer, TheTreeSkipsWhatNamesNothingAndKeepsEachRoomsOpenState)
{
    TSWRaum& a = Raum(true, "Kind", 12.0, {{"Ost", 2.0, 0.6, 1.0}, {"Sued", 3.0, 0.6, 0.5}});
    Raum(true, "Buero", 20.0);
    a.Aufgeklappt = 1;
    // An entry without a window, and a window whose room is gone.
    a.FensterListe.Add(TTypNummer(0, 77));
    auto* waise = new TSWFenster();
    waise->Nummer = 90;
    waise->RaumNummer = 9;
    image::SetField(waise->Name, "Waise");
    V->SWFenster2003.Add(waise);
    Oeffnen(true);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Kind", " Ost", " Sued", "Buero"}));
    EXPECT_TRUE(Baum.IsRowOpen(0));
    EXPECT_FALSE(Baum.IsRowOpen(3));
    EXPECT_EQ(Baum.GetCellBackground(0, 2), TColor(0xFF, 0xFF, 0x7F));
    // The second argument is the level: room number 1 is found in row 3, while window 90 has no
    // row and yields -1.
    EXPECT_EQ(D->ZeileSuchen(1, 0), 3);
    EXPECT_EQ(D->ZeileSuchen(90, 1), -1);
    TSWRaum* r = nullptr;
    TSWFenster* w = nullptr;
    // A window row sets just the window pointer and leaves the room pointer null; the return value
    // is the row itself.
    EXPECT_EQ(D->ZeileAuswerten(r, w, 2), 2);
    EXPECT_EQ(r, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->Name, "Sued");
    // Closing a row is the room's, kept with the project; Ctrl is not needed.
    Baum.Klicken(0, 0);
    D->EvAufklappen();
    EXPECT_EQ(a.Aufgeklappt, 0);
    // Toggling one row changes the room's flag without marking the project as changed. The
    // commands that open or close every row do mark it, as the last check on the list shows.
    EXPECT_FALSE(Zustand().ProjektGeaendert());
    D->CmAlleAufklappen();
    EXPECT_EQ(a.Aufgeklappt, 1);
    EXPECT_TRUE(Baum.IsRowOpen(3));
    D->CmAlleZuklappen();
    EXPECT_FALSE(Baum.IsRowOpen(0));
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    // A room's expanded flag is part of its image.
    FILE* f = std::tmpfile();
    a.Aufgeklappt = 1;
    ASSERT_TRUE(a.Speichern(f));
    // The stream was just written, so it has to be repositioned before it may be read; the
    // temporary file disappears when it is closed.
    std::rewind(f);
    TSWRaum gelesen(true);
    ASSERT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    std::fclose(f);
    EXPECT_EQ(gelesen.Aufgeklappt, 1);
    EXPECT_STREQ(gelesen.Name, "Kind");
}

// The lists are opened with their own tree, since this is about the real controls. The 2001 list
// comes first and stays open while the 2003 list is opened, so both entries are in use at once.
TEST_F(TSommer, EachEditionSetsUpItsTextsAndTheA1Switch)
{
    // An empty 2001 group: nothing to act on.
    Oeffnen(false, true);
    EXPECT_EQ(D->Baum()->GetRowCount(), 0);
    for (int id : {IDC_SW_NEUES_FENSTER, IDC_SW_AENDERN, IDC_SW_KOPIEREN, IDC_SW_LOESCHEN, IDC_SW_PROJEKTFENSTER})
        EXPECT_FALSE(Aktiv(id)) << id;
    EXPECT_TRUE(Aktiv(IDC_SW_NEUER_RAUM));
    EXPECT_TRUE(Sichtbar(IDC_SW_T_TABELLE_2001));
    EXPECT_TRUE(Sichtbar(IDC_SW_T_ANFORDERUNG_30));
    for (int id :
         {IDC_SW_T_TABELLE_2003, IDC_SW_T_TABELLE_A1, IDC_SW_PRUEFUNG_A1, IDC_SW_OPTIMIEREN, IDC_SW_T_ANFORDERUNG})
        EXPECT_FALSE(Sichtbar(id)) << id;

    // The 2003 window on another edition of the regulation clears the switch, unchanged.
    V->EnEVAusgabe = 1;
    V->SWBerechnungsvariante = 1;
    // Cleared just before opening, so that a set flag afterwards could only come from the opening
    // itself.
    Zustand().SetGeaendert(false);
    Oeffnen(true, true);
    EXPECT_EQ(V->SWBerechnungsvariante, 0);
    // The title is chosen from the same switch the opening clears, so the caption must already be
    // the one without A1.
    EXPECT_EQ(Fensterverzeichnis().Raumliste.Fenster->GetCaption(),
              "Sommerlicher W\xe4rmeschutz nach DIN 4108-2:2003-07");
    EXPECT_FALSE(Zustand().ProjektGeaendert());
    EXPECT_TRUE(Sichtbar(IDC_SW_T_BEDINGUNG_ANDERE));
    EXPECT_TRUE(Sichtbar(IDC_SW_T_ANFORDERUNG));
    EXPECT_FALSE(Sichtbar(IDC_SW_PRUEFUNG_A1));
    EXPECT_FALSE(Sichtbar(IDC_SW_T_ANFORDERUNG_30));
    EXPECT_TRUE(Sichtbar(IDC_SW_OPTIMIEREN));
    // Opened again it comes to the top, no second window.
    TWindow* erstes = Fensterverzeichnis().Raumliste.Fenster;
    Befehl(CM_SOMMER_RAUMLISTE);
    EXPECT_EQ(Fensterverzeichnis().Raumliste.Fenster, erstes);
}

// Switches A1 off in an open list and follows it through the caption, the visible texts, the
// optimise button and the rooms' limits.
TEST_F(TSommer, TheA1SwitchChangesTitleTextsAndComputesEveryRoom)
{
    V->SWBerechnungsvariante = 1;
    TSWRaum& r = Raum(true, "Kind", 12.0, {{"Ost", 2.0, 0.6, 1.0}});
    Oeffnen(true, true);
    auto* w = dynamic_cast<TSWWindow*>(Fensterverzeichnis().Raumliste.Fenster);
    EXPECT_EQ(w->GetCaption(), "Sommerlicher W\xe4rmeschutz nach E DIN 4108-2/A1:2002-02");
    EXPECT_TRUE(Sichtbar(IDC_SW_T_TABELLE_A1));
    EXPECT_FALSE(Sichtbar(IDC_SW_OPTIMIEREN));
    // No limit computed for this room comes near 99.0, so a value below 1.0 afterwards proves that
    // the room was computed again.
    r.S_zul = 99.0; // computed again by the switch
    // Setting the box does not run the command, so the handler is called next and reads the new
    // state.
    D->CheckDlgButton(IDC_SW_PRUEFUNG_A1, BF_UNCHECKED);
    D->CmPruefungA1();
    EXPECT_EQ(V->SWBerechnungsvariante, 0);
    EXPECT_EQ(w->GetCaption(), "Sommerlicher W\xe4rmeschutz nach DIN 4108-2:2003-07");
    EXPECT_TRUE(Sichtbar(IDC_SW_OPTIMIEREN));
    EXPECT_TRUE(Sichtbar(IDC_SW_T_TABELLE_2003));
    EXPECT_LT(r.S_zul, 1.0);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
}

// Three numbers, none negative, are accepted as they stand, including "0,0,0". Anything else, such
// as two numbers, a negative one or text, makes all three widths 150 and keeps no part of the
// input: "200,80" does not become 200, 80, 150.
TEST_F(TSommer, ColumnWidthsComeFromTheIniAndGoBackOnClose)
{
    const struct
    {
        const char* text;
        std::array<int, 3> breiten;
    } faelle[] = {
        {"150,150,150", {150, 150, 150}},
        {"200,80,90", {200, 80, 90}},
        {"0,0,0", {0, 0, 0}},
        {"200,80", {150, 150, 150}},
        {"-5,80,90", {150, 150, 150}},
        {"abc", {150, 150, 150}},
        {"", {150, 150, 150}},
    };
    for (const auto& f : faelle) EXPECT_EQ(TSWDialog::SpaltenbreitenLesen(f.text), f.breiten) << f.text;

    const char* ini = Zustand().IniDateiPfad.c_str();
    // Written before the list is opened, because the widths are taken from the ini file at that
    // time.
    WritePrivateProfileString("Einstellungen", "SWWindowSp", "0,0,0", ini);
    Raum(false, "Wohnen mit einem langen Namen", 30.0);
    Oeffnen(false, true);
    // The tree sized its columns itself; the widths it has are stored on close.
    const int breite = D->Baum()->GetColumnWidth(0);
    EXPECT_GT(breite, 0);
    // CanClose is what stores the widths. Just the first column is compared, read back with the
    // same parser the dialog uses.
    EXPECT_TRUE(D->CanClose());
    char text[40];
    GetPrivateProfileString("Einstellungen", "SWWindowSp", "", text, sizeof text, ini);
    EXPECT_EQ(TSWDialog::SpaltenbreitenLesen(text)[0], breite);
}

// The room packs two wizard fields into a flag and a code. The code is 20 when the choice is 2 and
// 10 otherwise, plus the answer; the flag is 0 for choice 0 alone. Choice 0 with answer 1 gives
// flag 0 and code 11, choice 1 with answer 1 gives flag 1 and the same code, so reading back needs
// both values.
TEST_F(TSommer, WizardRecordsCarryTheRoomsCodingBothWays)
{
    // Fresh rooms: 2003 with code 20 and its flag, 2001 with code 10.
    TRaumA1WizardDaten a1;
    sommer::RaumDatenFuellen(TSWRaum(true), true, a1);
    EXPECT_EQ(a1.Sonnenschutzwahl, 2);
    EXPECT_EQ(a1.Antwort, 0);
    EXPECT_EQ(a1.EntwurfA1, 1);
    TRaumWizardDaten d;
    sommer::RaumDatenFuellen(TSWRaum(false), d);
    EXPECT_EQ(d.Sonnenschutzwahl, 0);
    EXPECT_EQ(d.Antwort, 0);

    const struct
    {
        int16_t wahl, antwort;
        uint8_t flag;
        int16_t code;
    } faelle[] = {{1, 1, 1, 11}, {0, 1, 0, 11}, {2, 0, 1, 20}, {2, 1, 1, 21}, {1, 0, 1, 10}};
    for (const auto& f : faelle) {
        TSWRaum r(true);
        TRaumA1WizardDaten e;
        // The record is first filled from the room, so the fields this case does not set hold
        // valid values when the record is taken over.
        sommer::RaumDatenFuellen(r, false, e);
        e.Sonnenschutzwahl = f.wahl;
        e.Antwort = f.antwort;
        sommer::RaumDatenUebernehmen(e, r);
        EXPECT_EQ(r.Sonnenschutzverglasung, f.flag) << f.wahl << f.antwort;
        EXPECT_EQ(r.Konvertierungscode, f.code) << f.wahl << f.antwort;
        // A second, untouched record is filled from the room, so the values can come from the
        // stored flag and code and from nowhere else.
        TRaumA1WizardDaten zurueck;
        sommer::RaumDatenFuellen(r, false, zurueck);
        EXPECT_EQ(zurueck.Sonnenschutzwahl, f.wahl);
        EXPECT_EQ(zurueck.Antwort, f.antwort);
    }
    // A record starts zeroed, and a name too long for the room is cut in its field.
    TFensterA1WizardDaten leer;
    EXPECT_EQ(leer.g, 0.0);
    EXPECT_EQ(leer.Name[0], '\0');
    TRaumWizardDaten lang;
    // The copy into the room must therefore stop by length and not by a terminator; 29 characters
    // and the closing zero remain.
    std::memset(lang.Name, 'x', sizeof lang.Name); // no end in the field
    TSWRaum r(false);
    sommer::RaumDatenUebernehmen(lang, r);
    EXPECT_EQ(std::string(r.Name), std::string(29, 'x'));
}

TEST_F(TSommer, NewRoomsAreNumberedInOrderAndANewWindowCarriesTheRecordsText)
{
    Oeffnen(true);
    D->CmNeuerRaum();
    EXPECT_STREQ(Raumdaten.Name, "Raum 1");
    D->CmNeuerRaum();
    Auffrischen();
    ASSERT_EQ(V->SWRaeume2003.GetItemsInContainer(), 2u);
    EXPECT_STREQ(V->SWRaeume2003[0]->Name, "Raum 1");
    EXPECT_EQ(V->SWRaeume2003[0]->Nummer, 0);
    EXPECT_STREQ(V->SWRaeume2003[1]->Name, "Raum 2");
    EXPECT_EQ(V->SWRaeume2003[1]->Nummer, 1);
    // A new room becomes the current row, ready for a window to be added to it.
    EXPECT_EQ(Baum.GetSelectedRow(), 1);
    // A cancelled wizard leaves no room behind.
    AssistentOk = false;
    D->CmNeuerRaum();
    EXPECT_EQ(V->SWRaeume2003.GetItemsInContainer(), 2u);
    AssistentOk = true;

    Waehlen(0);
    // The new rooms have set the flag already; it is cleared so that the check below belongs to
    // the window.
    Zustand().SetGeaendert(false);
    D->CmNeuesFenster();
    Auffrischen();
    ASSERT_EQ(V->SWFenster2003.GetItemsInContainer(), 1u);
    const TSWFenster& w = *V->SWFenster2003[0];
    EXPECT_STREQ(w.Name, "Fenster");
    EXPECT_STREQ(w.Sonnenschutz, "Ohne Sonnenschutzvorrichtung");
    EXPECT_EQ(w.g, 0.6);
    EXPECT_EQ(w.RaumNummer, 0);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Raum 1", " Fenster", "Raum 2"}));
    EXPECT_EQ(Baum.GetSelectedRow(), 1);
    // The room was closed before; it is opened so that its new, now current window can be seen.
    EXPECT_TRUE(Baum.IsRowOpen(0));
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    // Changing the window: its record comes from the window.
    Fensterschritt = [](TFensterA1WizardDaten& d) { d.A_w = 2.5; };
    D->CmAendern();
    EXPECT_EQ(V->SWFenster2003[0]->A_w, 2.5);
}

// Voll is row 0 with its eight windows in rows 1 to 8, and Sieben is row 9 with windows in rows 10
// to 16. Each way of adding a window is tried on the full room and must end in a message, with no
// window left over in the variant's list.
TEST_F(TSommer, ARoomTakesNoNinthWindowFromAnySource)
{
    // A placed window needs a facade, a wall type, a window type and a placed wall before it, so
    // these are built in that order.
    TFassade& f = projektbau::Fassade(*V,
                                      "S\xfc"
                                      "d",
                                      FassadeAussenluft, 0, 90.0, true);
    TRBauteil& wt = projektbau::Bauteil(*V, "Wand", BauteilartAussenwand, 0, 0.13, {projektbau::Bereich(100, {})});
    TRFenster& ft = projektbau::Fenstertyp(*V, "FE", 1.3);
    TPBauteil& wand = projektbau::Platzieren(*V, wt, f, "Wand 1", 20.0);
    TPFenster& pf = projektbau::Fenster(*V, ft, wand, f, "FE: 1", 1.0, 1.5);
    TSWRaum& voll = Mit(true, "Voll", 8);
    TSWRaum& sieben = Mit(true, "Sieben", 7);
    Oeffnen(true);
    const size_t vorher = V->SWFenster2003.GetItemsInContainer();
    const std::string einfuegen =
        "Fenster einf\u00fcgen nicht m\u00f6glich. Es k\u00f6nnen h\u00f6chstens 8 Fenster pro "
        "Raum definiert werden!";
    // New window, from a placed window, a dropped placed window, a drag from the other room.
    Waehlen(0);
    D->CmNeuesFenster();
    // Queued ahead of the command, because the chooser is modal and CmProjektfenster does not
    // return until it is closed.
    Dialoge->EndDialog(IDOK); // the chooser with the placed window and the first room
    D->CmProjektfenster();
    // Row 3 is a window of Voll, so the drop counts for the room that window belongs to.
    Baum.Ziehen(BaumHandle, 3, false);
    Baum.Ablegen();
    D->PFensterZuordnen(&pf);
    Ziehen(10, 0, false);
    Ziehen(10, 0, true);
    // A move into its own full room.
    Ziehen(1, 0, false);
    // One box for each attempt: new window, chooser, dropped window, move, copy, and the move
    // within the full room.
    ASSERT_EQ(Boxen.size(), 6u);
    for (const TBox& b : Boxen) {
        EXPECT_EQ(b.Text, einfuegen);
        EXPECT_EQ(b.Titel, "Fenster einf\u00fcgen");
    }
    EXPECT_EQ(V->SWFenster2003.GetItemsInContainer(), vorher);
    EXPECT_EQ(voll.FensterListe.GetItemsInContainer(), 8u);
    // The copy command names copying; the room of seven takes one more.
    Boxen.clear();
    Waehlen(10);
    // Picks Voll as the target through the first entry of the room selection, then confirms.
    Dialoge->Dialog([](TWindow& d) {
        dynamic_cast<TComboBox*>(d.ChildWithId(IDC_ZU_RAEUME))->SetSelIndex(0);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    D->CmKopieren();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Fenster kopieren");
    EXPECT_EQ(Boxen[0].Text, "Fenster kopieren nicht m\u00f6glich. Es k\u00f6nnen h\u00f6chstens 8 Fenster pro Raum "
                             "definiert werden!");
    Boxen.clear();
    Auffrischen();
    // The current row is put on the full room while the drop points at row 9. The window must go
    // to Sieben, so the drop target decides and not the current row.
    D->AktZeile = 0;
    Baum.Ziehen(BaumHandle, 9, false);
    Baum.Ablegen();
    D->PFensterZuordnen(&pf);
    Auffrischen();
    EXPECT_TRUE(Boxen.empty());
    EXPECT_EQ(sieben.FensterListe.GetItemsInContainer(), 8u);
    // No queued answer is left, so each prepared dialog was really opened.
    EXPECT_EQ(Dialoge->Pending(), 0u);
}

// The rows are numbered by position, so every successful drag shifts the numbers the next one
// uses; the expected lists after each step show the state it starts from.
TEST_F(TSommer, DraggingMovesAndCopiesRoomsAndWindows)
{
    Raum(true, "A", 10.0, {{"A1", 1.0, 0.6, 1.0}});
    Raum(true, "B", 10.0, {{"B1", 1.0, 0.6, 1.0}});
    Raum(true, "C", 10.0);
    for (TSWRaum* r : V->SWRaeume2003) r->Aufgeklappt = 1;
    Oeffnen(true);
    ASSERT_EQ(Zeilen(), (std::vector<std::string>{"A", " A1", "B", " B1", "C"}));
    // A room onto its own row, onto its own window and onto no row: nothing changes.
    Zustand().SetGeaendert(false);
    Ziehen(0, 0, false);
    Ziehen(0, 1, true);
    Ziehen(0, -1, false);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"A", " A1", "B", " B1", "C"}));
    EXPECT_FALSE(Zustand().ProjektGeaendert());
    EXPECT_TRUE(Boxen.empty());
    // Room A onto C: it takes C's place; with Ctrl a copy goes there.
    Ziehen(0, 4, false);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"B", " B1", "C", "A", " A1"}));
    EXPECT_EQ(Baum.GetSelectedRow(), 3);
    // The copy is placed before the room in row 0 and the source stays, so C now appears twice.
    Ziehen(2, 0, true);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"C", "B", " B1", "C", "A", " A1"}));
    EXPECT_EQ(Baum.GetSelectedRow(), 0);
    // A window onto a row of its own room: refused without Ctrl, copied with it.
    Ziehen(5, 4, false);
    // A single box up to here also shows that moving and copying rooms asked no question.
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Fenster verschieben");
    EXPECT_EQ(Boxen[0].Text, "Verschieben nicht m\u00f6glich!\n\"A1\"geh\u00f6rt bereits zu \"A\"!");
    Antworten({IDOK});
    Ziehen(5, 4, true);
    EXPECT_EQ(Boxen.back().Text, "Kopieren von \"A1\" nach \"A\"!");
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"C", "B", " B1", "C", "A", " A1", " A1"}));
    // A window onto another room's window row: moved into that room after the question.
    Antworten({IDOK});
    // Row 6 is the second A1, made by the copy before. It is added behind B1 in row 3, and the
    // receiving room, row 1, becomes current instead of the window.
    Ziehen(6, 2, false);
    EXPECT_EQ(Boxen.back().Text, "Verschieben von \"A1\" nach \"B\"!");
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"C", "B", " B1", " A1", "C", "A", " A1"}));
    EXPECT_EQ(Baum.GetSelectedRow(), 1);
    // Cancelled: nothing moves.
    Antworten({IDCANCEL});
    Ziehen(6, 0, false);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"C", "B", " B1", " A1", "C", "A", " A1"}));
}

// The names contain format directives and must appear in the messages letter for letter. Used as
// part of a format they would be replaced or would consume arguments that do not exist.
TEST_F(TSommer, NamesAreQuotedAsTheyAreNeverReadAsFormats)
{
    Raum(true, "%s%n%d Raum", 10.0, {{"%s%s%s", 1.0, 0.6, 1.0}});
    Raum(true, "B", 10.0);
    V->SWRaeume2003[0]->Aufgeklappt = 1;
    Oeffnen(true);
    // One answer for the move and one for each deletion, all declining, so both rooms are still
    // there at the end.
    Antworten({IDCANCEL, IDNO, IDNO});
    Ziehen(1, 2, false);
    EXPECT_EQ(Boxen.back().Text, "Verschieben von \"%s%s%s\" nach \"B\"!");
    Waehlen(1);
    D->CmLoeschen();
    EXPECT_EQ(Boxen.back().Text, "\"%s%s%s\" l\u00f6schen? Die Fenster-Daten gehen verloren!");
    Waehlen(0);
    D->CmLoeschen();
    EXPECT_EQ(Boxen.back().Text, "\"%s%n%d Raum\" l\u00f6schen? Die zugeh\u00f6rigen Fenster werden gel\u00f6scht!");
    EXPECT_EQ(V->SWRaeume2003.GetItemsInContainer(), 2u);
}

// The tree starts as A, A1, A2, B, C in rows 0 to 4. Deleting a window makes its room current;
// deleting a room keeps the row number, which then belongs to the room that moved up, or to the
// last row if there is none.
TEST_F(TSommer, DeletingLeavesTheCurrentRowOnTheRoomOrItsIndex)
{
    Raum(true, "A", 10.0, {{"A1", 1.0, 0.6, 1.0}, {"A2", 1.0, 0.6, 1.0}});
    Raum(true, "B", 10.0);
    Raum(true, "C", 10.0);
    V->SWRaeume2003[0]->Aufgeklappt = 1;
    Oeffnen(true);
    Antworten({IDYES, IDYES, IDYES});
    Waehlen(2);
    D->CmLoeschen();
    Auffrischen();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"A", " A1", "B", "C"}));
    EXPECT_EQ(Baum.GetSelectedRow(), 0);
    Waehlen(2);
    D->CmLoeschen();
    Auffrischen();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"A", " A1", "C"}));
    EXPECT_EQ(Baum.GetSelectedRow(), 2);
    // C was number 2 and has become 1: the rooms are numbered again after a deletion, so that
    // number and index still agree.
    EXPECT_EQ(V->SWRaeume2003[1]->Nummer, 1);
    // No new selection: the command acts on the row the previous deletion left current, which is
    // C.
    D->CmLoeschen();
    Auffrischen();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"A", " A1"}));
    EXPECT_EQ(Baum.GetSelectedRow(), 1);
    // No current object: the error of the command.
    Baum.ClearRows();
    D->EvAuswahlGeaendert();
    D->CmLoeschen();
    EXPECT_EQ(Boxen.back().Text, "Fehler bei Funktion L\u00f6schen!");
}

// Row numbers at the start are A 0 with windows 1 to 3 and B 4 with window 5; the copy of A is
// appended as row 6.
TEST_F(TSommer, CopiesOfRoomsAndPlacedWindowsDroppedIn)
{
    TFassade& f = projektbau::Fassade(*V,
                                      "S\xfc"
                                      "d",
                                      FassadeAussenluft, 0, 90.0, true);
    TRBauteil& wt = projektbau::Bauteil(*V, "Wand", BauteilartAussenwand, 0, 0.13, {projektbau::Bereich(100, {})});
    TRFenster& ft = projektbau::Fenstertyp(*V, "FE", 1.3);
    TPBauteil& wand = projektbau::Platzieren(*V, wt, f, "Wand 1", 20.0);
    TPFenster& pf = projektbau::Fenster(*V, ft, wand, f, "FE: 1", 1.0, 1.5);
    Raum(true, "A", 10.0, {{"A1", 1.0, 0.6, 1.0}, {"A2", 1.0, 0.6, 1.0}, {"A3", 1.0, 0.6, 1.0}});
    Raum(true, "B", 10.0, {{"B1", 1.0, 0.6, 1.0}});
    for (TSWRaum* r : V->SWRaeume2003) r->Aufgeklappt = 1;
    Oeffnen(true);
    Waehlen(0);
    Dialoge->Dialog([](TWindow& d) {
        // An empty name is accepted for a copy, in contrast to renaming in place, which refuses
        // it.
        d.SetDlgItemText(TInputDialog::ID_INPUT, "");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    D->CmKopieren();
    Auffrischen();
    ASSERT_EQ(V->SWRaeume2003.GetItemsInContainer(), 3u);
    const TSWRaum& kopie = *V->SWRaeume2003[2];
    EXPECT_STREQ(kopie.Name, "");
    EXPECT_EQ(kopie.FensterListe.GetItemsInContainer(), 3u);
    std::set<int> nummern;
    for (const TSWFenster* w : V->SWFenster2003) nummern.insert(w->Nummer);
    // 3 + 1 windows and 3 copied ones give seven different numbers, so the copies are windows of
    // their own and do not share the originals' numbers.
    EXPECT_EQ(nummern.size(), 7u);
    EXPECT_EQ(Baum.GetSelectedRow(), 6);
    // A placed window on a window row of B lands in B, without a question.
    ASSERT_EQ(SWRaumliste(1), D);
    EXPECT_EQ(SWRaumliste(0), nullptr);
    SWRaumliste(1)->PFensterZuordnen(&pf, 5);
    Auffrischen();
    EXPECT_TRUE(Boxen.empty());
    // The new window follows B1 in row 5 and takes row 6, which pushes the copied room down to row
    // 7; the window becomes the current row.
    EXPECT_EQ(Zeilen()[6], " FE: 1");
    EXPECT_EQ(V->SWRaeume2003[1]->FensterListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(Baum.GetSelectedRow(), 6);
}

// Equal areas of 2.0 with g 0.6 and 0.4 give a mean of (1.2 + 0.8) / 4.0 = 0.5. The list is opened
// once and the dialog three times: cancelled, with kind 2 and with kind 0.
TEST_F(TSommer, TheOptimiserShowsTheMeansAndWritesTheChosenKind)
{
    Raum(true, "Kind", 12.0, {{"Ost", 2.0, 0.6, 1.0}, {"Sued", 2.0, 0.4, 1.0}});
    Oeffnen(true);
    Waehlen(0);
    TSWFensterListe& fenster = Fensterliste(true);
    // The means, the constant and the question cancelled: the dialog stays, nothing changes.
    Antworten({IDCANCEL});
    // This function runs while CmOptimieren is inside the modal dialog, so its checks see the real
    // controls and it has to close the dialog itself.
    Dialoge->Dialog([&](TWindow& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_OPT_G), "0,500");
        EXPECT_EQ(d.GetDlgItemText(IDC_OPT_G_ART2), "0,500");
        EXPECT_EQ(d.GetDlgItemText(IDC_OPT_F_C), "1,000");
        EXPECT_EQ(d.GetDlgItemText(IDC_OPT_F_C_ART1), "1,000");
        EXPECT_EQ(d.GetDlgItemText(IDC_OPT_F_C_ART0), "1,000");
        EXPECT_EQ(d.GetCaption(), "Optimierung der Fenster von Kind");
        d.SendMessage(WM_COMMAND, IDC_OPT_ART2);
        // Declining the question must not end the dialog; the Cancel command below does that.
        EXPECT_TRUE(d.IsWindow());
        RenderToPng(d, (fs::current_path() / "envelo_sw_optimieren.png").string());
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    D->CmOptimieren();
    EXPECT_EQ(Boxen.back().Text, "Die F_C-Faktoren der Fenster werden ge\u00e4ndert. Fortfahren?");
    EXPECT_EQ(fenster[0]->g, 0.6);
    // Kind 2: every window gets the mean g.
    Antworten({IDOK});
    // No closing command is sent here: a completed optimisation ends the dialog by itself.
    Dialoge->Dialog([](TWindow& d) { d.SendMessage(WM_COMMAND, IDC_OPT_ART2); });
    D->CmOptimieren();
    EXPECT_DOUBLE_EQ(fenster[0]->g, 0.5);
    EXPECT_DOUBLE_EQ(fenster[1]->g, 0.5);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    // Kind 0: no sun protection, text 7611, whatever they had.
    image::SetField(fenster[0]->Sonnenschutz, "Markise");
    fenster[0]->F_C = 0.4;
    Antworten({IDOK});
    Dialoge->Dialog([](TWindow& d) { d.SendMessage(WM_COMMAND, IDC_OPT_ART0); });
    D->CmOptimieren();
    for (const TSWFenster* w : fenster) {
        EXPECT_EQ(w->F_C, 1.0);
        EXPECT_STREQ(w->Sonnenschutz, "Ohne Sonnenschutzvorrichtungen");
    }
    EXPECT_EQ(Dialoge->Pending(), 0u);
}

// Windows of different g and F_C: the proposal the dialog shows is what every window gets,
// and the room then meets its limit; a room the proposal leaves above it (the older procedure's
// F_F of 0,9 is not in the limit) is told so with both figures.
TEST_F(TSommer, TheOptimiserAppliesTheProposalItShowedAndSaysWhenTheRoomStillFails)
{
    // Runs the same steps for both editions. The areas 3.0 and 1.0 differ, so the mean g is (1.8 +
    // 0.8) / 4.0 = 0.65 and not the plain average of 0.7.
    for (const bool neu : {true, false}) {
        SCOPED_TRACE(neu);
        TSWRaum& r = Raum(neu, "Kind", 12.0, {{"Ost", 3.0, 0.6, 0.5}, {"Sued", 1.0, 0.8, 0.3}});
        // Set after the room was computed; the new factor takes effect when the optimisation
        // computes the room again.
        if (!neu)
            for (TSWFenster* w : Fensterliste(false)) w->F_F = 0.9;
        Oeffnen(neu);
        Waehlen(0);
        std::string vorschlag;
        // The first answer is for the question, the second for the message that follows in the
        // older edition. The newer edition uses the first alone.
        Antworten({IDOK, IDOK});
        // The boxes of the previous pass would otherwise be counted in the checks below.
        Boxen.clear();
        Dialoge->Dialog([&](TWindow& d) {
            vorschlag = d.GetDlgItemText(IDC_OPT_F_C_ART2);
            d.SendMessage(WM_COMMAND, IDC_OPT_ART2);
        });
        D->CmOptimieren();
        // The shown text has three decimals, so the stored value is formatted the same way before
        // it is compared.
        for (const TSWFenster* w : Fensterliste(neu)) EXPECT_EQ(QVR_format("%4.3lf", w->F_C), vorschlag);
        if (neu) {
            EXPECT_EQ(r.Erfuellt, 1);
            // The proposed F_C is the one that brings S exactly to its limit, so the two agree to
            // rounding and the room still counts as meeting it.
            EXPECT_NEAR(r.S, r.S_zul, 1e-12);
            EXPECT_EQ(Boxen.size(), 1u) << "the question alone";
        } else {
            EXPECT_EQ(r.Erfuellt, 0);
            ASSERT_EQ(Boxen.size(), 2u);
            // rfind with position 0 tests for a beginning; the figures after it are left out of
            // the comparison.
            EXPECT_EQ(Boxen[1].Text.rfind("Die Fenster sind nach dem Vorschlag ge\u00e4ndert, der Raum erf\u00fcllt die "
                                          "Anforderung damit aber nicht: S = ",
                                          0),
                      0u)
                << Boxen[1].Text;
        }
    }
}

// With g 0 no F_C can be derived from the mean g, so kind 2 returns a negative value. Kind 1 looks
// for g from the mean F_C of 1 and remains available.
TEST_F(TSommer, ANegativeOptimumNeverReachesTheWindows)
{
    // Windows without g: kind 2 has no limit; its button is disabled.
    TSWRaum& r = Raum(true, "Kind", 12.0, {{"Ost", 2.0, 0.0, 1.0}});
    Oeffnen(true);
    Waehlen(0);
    ASSERT_GE(r.SWOptimumBerechnen(Fensterliste(true), 1), 0.0);
    ASSERT_LT(r.SWOptimumBerechnen(Fensterliste(true), 2), 0.0);
    Dialoge->Dialog([](TWindow& d) {
        EXPECT_FALSE(d.ChildWithId(IDC_OPT_ART2)->IsWindowEnabled());
        EXPECT_TRUE(d.ChildWithId(IDC_OPT_ART1)->IsWindowEnabled());
        EXPECT_EQ(d.GetDlgItemText(IDC_OPT_F_C_ART2), "-1,000");
        // Sent directly, the command passes the disabled button, so FensterOptimieren itself has
        // to refuse it before it asks anything.
        d.SendMessage(WM_COMMAND, IDC_OPT_ART2);
        EXPECT_TRUE(d.IsWindow());
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    D->CmOptimieren();
    EXPECT_TRUE(Boxen.empty());
    EXPECT_EQ(Fensterliste(true)[0]->F_C, 1.0);
    // A room that cannot be optimised at all never reaches the dialog.
    r.NachweisMoeglich = 0;
    D->CmOptimieren();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Optimierung kann nicht berechnet werden!");
}

// An empty name keeps the edit open so the user can correct it. A name of 35 characters is
// accepted and cut to 29, and CmOk ends the edit just as leaving it does.
TEST_F(TSommer, RenamingInPlaceKeepsTwentyNineCharactersAndRefusesAnEmptyName)
{
    Raum(true, "Kind", 12.0);
    Oeffnen(true);
    Baum.Klicken(0, 0);
    D->EvAuswahlGeaendert();
    D->EvNameBearbeitenBeginn();
    ASSERT_TRUE(D->NameBearbeiten());
    EXPECT_TRUE(Baum.IsEditMode());
    D->NamensTextSetzen("");
    D->EvNameBearbeitenEnde();
    EXPECT_TRUE(D->NameBearbeiten());
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Bitte geben Sie einen Namen ein");
    D->NamensTextSetzen(std::string(35, 'k'));
    D->CmOk();
    EXPECT_FALSE(D->NameBearbeiten());
    EXPECT_EQ(std::string(V->SWRaeume2003[0]->Name), std::string(29, 'k'));
    // The popup menu: every command of the room list, the data sheet greyed until it is there.
    Dialoge->PopupMenu(CM_SW_KOPIEREN);
    Dialoge->Dialog([](TWindow& d) { d.SendMessage(WM_COMMAND, IDCANCEL); });
    D->EvKontextmenue();
    ProcessPendingEvents();
    ASSERT_EQ(Dialoge->Popups().size(), 1u);
    std::vector<std::pair<UINT, bool>> eintraege;
    for (const TShownMenuItem& e : Dialoge->Popups()[0].Items) eintraege.push_back({e.Id, e.Enabled});
    // The entry with id 0 is the separator before the data sheet.
    EXPECT_EQ(eintraege, (std::vector<std::pair<UINT, bool>>{{CM_SW_NEUER_RAUM, true},
                                                             {CM_SW_NEUES_FENSTER, true},
                                                             {CM_SW_AENDERN, true},
                                                             {CM_SW_KOPIEREN, true},
                                                             {CM_SW_LOESCHEN, true},
                                                             {0, true},
                                                             {CM_SW_DATENBLATT, false}}));
    EXPECT_EQ(Dialoge->Pending(), 0u); // the chosen copy asked for the copy's name
    // Only the name column is edited.
    Baum.Klicken(0, 2);
    D->EvNameBearbeitenBeginn();
    EXPECT_FALSE(D->NameBearbeiten());
}

// Two open rooms with two windows and one window make five rows, with Kinderzimmer in row 0 and
// Wintergarten in row 3. The second has 9.0 of glass at g 0.8 on a floor of 10.0 and fails, so one
// picture shows both verdicts.
TEST_F(TSommer, BothEditionsArePictured)
{
    for (bool neu : {false, true}) {
        Raum(neu, "Kinderzimmer", 12.0,
             {{"Ost", 2.0, 0.6, 1.0},
              {"S\xfc"
               "d",
               1.5, 0.6, 0.5}});
        Raum(neu, "Wintergarten", 10.0, {{"Glasdach", 9.0, 0.8, 1.0}});
        for (TSWRaum* r : neu ? V->SWRaeume2003 : V->SWRaeume2001) r->Aufgeklappt = 1;
        // The share is stored as a fraction and shown in percent with two decimals: 0.3125 appears
        // as 31,25.
        V->Fensterflaechenanteil = 0.3125;
        V->SWZuPruefen = 1;
        Oeffnen(neu, true);
        ASSERT_EQ(D->Baum()->GetRowCount(), 5);
        EXPECT_EQ(D->Baum()->GetCellText(0, 3), "ja");
        EXPECT_EQ(D->Baum()->GetCellText(3, 3), "nein");
        EXPECT_EQ(D->GetDlgItemText(IDC_SW_FENSTERANTEIL), "31,25");
        auto* w = dynamic_cast<TSWWindow*>(
            (neu ? Fensterverzeichnis().Raumliste : Fensterverzeichnis().Raumliste2001).Fenster);
        // A window row current, so that both rooms show their colours.
        D->Baum()->SelectRow(1);
        // On a narrow screen the list opens maximized; shown normally, the picture does not take
        // the size of the whole area.
        w->GetWidget()->showNormal();
        ProcessPendingEvents();
        EXPECT_TRUE(
            RenderToPng(*w, (fs::current_path() / (neu ? "envelo_sw_2003.png" : "envelo_sw_2001.png")).string()));
    }
}

} // namespace
