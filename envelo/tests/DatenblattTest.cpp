// The main menu's data sheets of the current variant, on a recording stand-in of the sheets
// that makes small real child windows: each command opens its kind with its title, once,
// and brings the open one to the front; the reasons a sheet does not open; the warnings
// that let it open all the same; the certificate's questions and wizard; the component
// comparison; and the commands disabled while the program has no sheets.

#include "EnveloTestHilfen.h"

#include "programm/Datenblaetter.h"
#include "programm/Einzelblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/bauphysMDIChild.h"
#include "shell/EBAusweis.h"
#include "toolbelt/QVRSprintf.h"

#include "aufmass/TBTVergleichDialog.h"
#include "project/TProjektDialog.h"
#include "sommer/TSWDialog.h"
#include "sommer/TSWWindow.h"

#include "core/ByteImage.h"
#include "guidesteps/KfWCO2Ids.h"
#include "balance/TAnlagenberechnung.h"
#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TSWRaum.h"
#include "normtables/TNormdaten.h"
#include "owl/Controls.h"
#include "owl/TMDI.h"
#include "win/Codepage1252.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// A sheet of the stand-in; its slot clears when it goes, with nothing of its own doing.
struct TBlatt : bauphysMDIChild
{
    // The number is taken while the object is built, before `Create`, so a window whose creation
    // failed would count as well.
    TBlatt(TMDIClient& client, const char* titel, TBlattArt art, TProgrammZustand& z)
        : bauphysMDIChild(client, titel, z), Art(art), Nummer(++Gemacht)
    {
    }
    TBlattArt Art;
    // Tells a replacement from the window it replaced. An address would not do, since the
    // allocator may hand the freed one out again.
    int Nummer; // the windows made so far, this one included
    // Runs on through the whole test program and is not reset between tests, so numbers can be
    // compared with each other but not with fixed values.
    static inline int Gemacht = 0;
};

// One recorded opening. The two components stay null for a single sheet, so `{art, titel}` is a
// complete expectation for it.
struct TAufruf
{
    TBlattArt Art;
    std::string Titel;
    TRBauteil* Links = nullptr;
    TRBauteil* Rechts = nullptr;
    // Components are compared by address: an expectation has to name the very objects of the
    // variant, not equal ones.
    bool operator==(const TAufruf& o) const
    {
        return Art == o.Art && Titel == o.Titel && Links == o.Links && Rechts == o.Rechts;
    }
};

// Used by the test library when an expectation fails. Only kind and title are printed, so two
// records that differ just in their components look alike in the message.
std::ostream& operator<<(std::ostream& os, const TAufruf& a) { return os << a.Art << " \"" << a.Titel << "\""; }

// Records every opening and makes a real child window for it.
class TBlattAufzeichnung : public TFehlendeDatenblaetter
{
public:
    explicit TBlattAufzeichnung(TProgrammZustand& z) : Zustand(z) {}
    // With every kind present, a command that is disabled or refuses while this recorder is
    // installed does so for another reason than a lacking sheet.
    bool Vorhanden(TBlattArt) const override { return true; }
    TWindow* Einzelblatt(TMDIClient& parent, const char* titel, TBlattArt art) override
    {
        // Recorded before the window is made, so the opening is counted even if making it fails.
        Aufrufe.push_back({art, titel});
        return Machen(parent, titel, art);
    }
    // The two sections are left unnamed and are not recorded; a test can check the compared
    // components here, but not which of their sections were passed on.
    TWindow* VergleichDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* links, TEinfachBauteil*,
                                 TRBauteil* rechts, TEinfachBauteil*, TBlattArt art) override
    {
        Aufrufe.push_back({art, titel, links, rechts});
        return Machen(parent, titel, art);
    }
    std::vector<TAufruf> Aufrufe;

private:
    // The caller gets a plain pointer. The tests find the window again through the client's
    // children and release it with `Schliessen`, or leave that to the program's own closing.
    TWindow* Machen(TMDIClient& parent, const char* titel, TBlattArt art)
    {
        auto* w = new TBlatt(parent, titel, art, Zustand);
        EXPECT_TRUE(w->Create());
        return w;
    }
    // Handed on to each sheet made, so the state has to outlive this recorder and its windows.
    TProgrammZustand& Zustand;
};

// Runs the program on a copy of the sample project with the recorder in place of the real sheets.
// The helpers read the current project, variant and client window afresh at each call, so they
// follow a change of the current variant.
class TDatenblatt : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        // The program has to be running before the recorder is built, because the recorder keeps a
        // reference to its state.
        Starten(projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
        ASSERT_NE(Zustand().ProjektDialog, nullptr);
        Blaetter = std::make_unique<TBlattAufzeichnung>(Zustand());
        DatenblaetterSetzen(Blaetter.get());
        // Starts each test from an unchanged project, so that a changed mark found later comes
        // from what the test did.
        Zustand().SetGeaendert(false);
    }
    void TearDown() override
    {
        // The sheets go first, while the recorder and the project they were made with still exist.
        // The directory then lets go of the recorder before the fixture's member destroys it.
        for (TBlatt* b : Offen()) Schliessen(b);
        DatenblaetterSetzen(nullptr);
        // Several tests install a wizard that captures their local variables by reference. Those
        // are gone once the test body has returned, so the function must not stay installed.
        EBAusweisAssistent() = {};
        TEnveloTest::TearDown();
    }
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
    TProjekt& V() { return *P().AktVariante; }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    // Kind 0 stands for every kind. The result is a separate list, so a caller may close the
    // windows while walking it; the cast leaves out other child windows, such as the project's.
    std::vector<TBlatt*> Offen(TBlattArt art = TBlattArt(0))
    {
        std::vector<TBlatt*> b;
        for (TMDIChild* k : Client().GetMDIChildren())
            if (auto* s = dynamic_cast<TBlatt*>(k); s && (art == 0 || s->Art == art)) b.push_back(s);
        return b;
    }
    void Schliessen(TMDIChild* fenster)
    {
        // The window is taken down before its object is deleted, and queued events run before the
        // return, so a test can check the slot at once. The pointer passed in is dead afterwards.
        fenster->Destroy();
        delete fenster;
        ProcessPendingEvents();
    }
    // A variant of no placements, current until the test puts the other back.
    TProjekt& LeereVariante()
    {
        auto* v = new TProjekt();
        // Read before the variant is added, so it equals its position counted from zero: with one
        // variant present, the new one gets number 1.
        v->Nummer = static_cast<int16_t>(P().Varianten.GetItemsInContainer());
        P().Varianten.Add(v);
        P().AktVariante = v;
        return *v;
    }
    // Settings of the sample variant under which the plant assessment opens without a word.
    void AnlagenbewertungMoeglich()
    {
        // Each setting removes one reason the plant assessment has to refuse: low temperatures,
        // the diagram procedure (0) and a variant without a plant kind. It acts on the current
        // variant, so it has to be called before another one is put in its place.
        V().NormaleInnentemperatur = 1;
        V().Anlagenverfahren = 1;
        V().MitHA = 1;
        // Both flags are cleared because `GueltigerVerfahrensindex` decides which of the two
        // counts; a set one would bring up the range warning.
        V().TabV_AusserhalbBereich[0] = V().TabV_AusserhalbBereich[1] = 0;
    }
    // The directory holds only the bare pointer, so this member has to live until `TearDown` has
    // taken the pointer back.
    std::unique_ptr<TBlattAufzeichnung> Blaetter;
};

TEST_F(TDatenblatt, EachCommandOpensItsKindOnceAndBringsTheOpenOneToTheFront)
{
    AnlagenbewertungMoeglich();
    // Each summer sheet needs a room of its own edition. Without one, its command shows a message
    // instead of opening.
    V().SWRaeume2001.Add(new TSWRaum(false));
    V().SWRaeume2003.Add(new TSWRaum(true));
    // Selects the title of the later summer sheet: 1 gives "E DIN 4108-2/A1:2002-02", as the table
    // below expects, while 0 gives "DIN 4108-2:2003-07".
    V().SWBerechnungsvariante = 1;
    bool assistent = false;
    // Notes that it ran and confirms in one expression; without the confirmation the certificate's
    // sheet would not open.
    EBAusweisAssistent() = [&](TProjekt&, const std::string&, HWND, bool&) { return assistent = true; };
    const struct
    {
        UINT befehl;
        TBlattArt art;
        const char* titel; // UTF-8
    } faelle[] = {
        {CM_PROJEKTDATEN, BlattProjekt, "Projekt-Datenblatt"},
        {CM_HUELLFLAECHENDATEN, BlattHuellflaechen, "Hüllflächen-Datenblatt"},
        {CM_BAUTEILUEBERSICHT, BlattBauteilansicht, "Bauteil-Übersicht"},
        {CM_VOLUMENDATEN, BlattFlaechen, "Volumen - und Flächendatenblatt"},
        {CM_MASSENERMITTLUNG, BlattMassen, "Massenermittlung"},
        {CM_ANLAGENBEWERTUNG, BlattAnlagenbewertung, "Anlagenbewertung nach DIN V 4701-10"},
        {CM_ENERGIEBEDARFSAUSWEIS, BlattEnergiebedarfsausweis, "Energiebedarfsausweis"},
        {CM_SOMMER_DATENBLATT_2001, BlattSW, "Sommerlicher Wärmeschutz nach DIN 4108-2:2001-03"},
        {CM_SOMMER_DATENBLATT, BlattSWA1, "Sommerlicher Wärmeschutz nach E DIN 4108-2/A1:2002-02"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        // Emptied for each command, so the counts below start at zero: 1 after the first choice,
        // still 1 after the second, 2 once the closed sheet is opened again.
        Blaetter->Aufrufe.clear();
        Boxen.clear();
        EXPECT_TRUE(Aktiviert(f.befehl));
        Befehl(f.befehl);
        ProcessPendingEvents();
        // The text after `<<` is evaluated only if the check fails, so `front()` is not reached on
        // an empty list.
        EXPECT_TRUE(BoxTexte().empty()) << BoxTexte().front();
        // The table is written in UTF-8 while captions are in code page 1252. An "ü" is two bytes
        // in the one and a single byte in the other, so unconverted titles would not match.
        const std::string titel = Utf8ToCp1252(f.titel);
        ASSERT_EQ(Blaetter->Aufrufe, (std::vector<TAufruf>{{f.art, titel}}));
        // Has to stop the test on failure, since the next line takes the first element.
        ASSERT_EQ(Offen(f.art).size(), 1u);
        TBlatt* blatt = Offen(f.art).front();
        EXPECT_EQ(blatt->GetCaption(), titel);
        EXPECT_TRUE(Blattplatz(f.art)->Offen);
        EXPECT_EQ(Blattplatz(f.art)->Fenster, blatt);
        // Another window in front; the second choice brings the one sheet back.
        Zustand().ProjektFenster->BringWindowToTop();
        ProcessPendingEvents();
        Befehl(f.befehl);
        ProcessPendingEvents();
        EXPECT_EQ(Blaetter->Aufrufe.size(), 1u);
        EXPECT_EQ(Offen(f.art).size(), 1u);
        EXPECT_EQ(Client().GetActiveMDIChild(), blatt);
        // Closed, the slot is free and the command opens a new one.
        Schliessen(blatt);
        EXPECT_FALSE(Blattplatz(f.art)->Offen);
        Befehl(f.befehl);
        // The sheet opened here stays up, so after the loop one of each kind is open. The checks
        // that follow depend on that.
        EXPECT_EQ(Blaetter->Aufrufe.size(), 2u);
    }
    EXPECT_TRUE(assistent);
    // The project window's own command shares the envelope sheet of the main menu.
    Blaetter->Aufrufe.clear();
    // The loop left the envelope sheet open, so this call may only raise it and must add no
    // record.
    Zustand().ProjektDialog->CmHuellflaechenDatenblatt();
    EXPECT_TRUE(Blaetter->Aufrufe.empty());
    // With the slot free again, the same call now has to open a sheet, under the same kind and
    // title as the main menu's command.
    Schliessen(Offen(BlattHuellflaechen).front());
    Zustand().ProjektDialog->CmHuellflaechenDatenblatt();
    EXPECT_EQ(Blaetter->Aufrufe, (std::vector<TAufruf>{{BlattHuellflaechen, Utf8ToCp1252("Hüllflächen-Datenblatt")}}));
    // Saving under a new name closes the project's sheets, through the directory.
    EXPECT_TRUE(Zustand().ProjektDialog->AusgabefensterOffen());
    Zustand().ProjektDialog->AusgabefensterSchliessen();
    ProcessPendingEvents();
    EXPECT_TRUE(Offen().empty());
    EXPECT_FALSE(ProjektblattOffen());
    // Closing the project closes its sheets.
    Befehl(CM_PROJEKTDATEN);
    Befehl(CM_MASSENERMITTLUNG);
    ASSERT_EQ(Offen().size(), 2u);
    // Clears any changed mark left by the steps above, so the close command meets an unchanged
    // project.
    Zustand().SetGeaendert(false);
    Befehl(CM_PROJEKT_SCHLIESSEN);
    ProcessPendingEvents();
    EXPECT_FALSE(Zustand().ProjektOffen());
    EXPECT_TRUE(Offen().empty());
    EXPECT_FALSE(ProjektblattOffen());
}

TEST_F(TDatenblatt, ASheetThatCannotShowItsDataSaysWhyAndOpensNothing)
{
    // Held by reference because some cases make an empty variant current; `V()` would then no
    // longer mean the sample.
    TProjekt& sample = V();
    // The message gives the outer area as windows plus components, so the expected text is built
    // from the same sum before a case alters anything.
    const std::string flaeche = QVR_format("%3.2lf", sample.Fensterflaeche + sample.Bauteilflaeche);
    // Needs its own variable: the table keeps only the `c_str()` pointer, which has to stay valid
    // through the loop.
    const std::string ohneVolumen =
        "Werte fehlen!\nVolumen = 0,00 m³\nAußenfläche = " + flaeche + " m²\nBerechnung konnte nicht";
    const struct
    {
        const char* name;
        std::function<void()> vorher;
        UINT befehl;
        const char* text; // the start of the message, UTF-8
    } faelle[] = {
        {"no placements", [&] { LeereVariante(); }, CM_PROJEKTDATEN, "Keine Projekt-Bauteile angelegt!"},
        {"no volume", [&] { sample.V_e = 0; }, CM_PROJEKTDATEN, ohneVolumen.c_str()},
        {"envelope, no placements", [&] { LeereVariante(); }, CM_HUELLFLAECHENDATEN, "Keine Bauteile vorhanden!"},
        {"overview, no placements", [&] { LeereVariante(); }, CM_BAUTEILUEBERSICHT, "Keine Bauteile vorhanden!"},
        {"volume sheet, no volume", [&] { sample.V_e = 0; }, CM_VOLUMENDATEN, "Kein Gebäudevolumen eingegeben!"},
        {"plant, low temperatures", [&] { sample.NormaleInnentemperatur = 0; }, CM_ANLAGENBEWERTUNG,
         "Die Datenblätter stehen nur bei Gebäuden mit normalen"},
        {"plant, diagram procedure", [&] { sample.Anlagenverfahren = 0; }, CM_ANLAGENBEWERTUNG,
         "Die Datenblätter stehen nur zur Verfügung:"},
        {"plant, no plant kind", [&] { sample.MitHA = sample.MitTWW = sample.MitLA = 0; }, CM_ANLAGENBEWERTUNG,
         "Die Datenblätter können nicht angezeigt werden."},
        {"summer, no rooms of 2001", [] {}, CM_SOMMER_DATENBLATT_2001,
         "Datenblatt kann nicht angezeigt werden, da keine"},
        {"certificate, boiler rules only", [&] { sample.Gebaeudetyp = 2; }, CM_ENERGIEBEDARFSAUSWEIS,
         "Für das vorliegende Gebäude muss kein Energie- oder Wärmebedarfsausweis aufgestellt werden!"},
    };
    int assistent = 0;
    // Counts and confirms. If the certificate reached its wizard despite the refusal, the sheet
    // would open too, and both the record and the count would show it.
    EBAusweisAssistent() = [&](TProjekt&, const std::string&, HWND, bool&) { return ++assistent > 0; };
    const double V_e = sample.V_e;
    const int16_t gebaeudetyp = sample.Gebaeudetyp;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Comes before the case's own change and also undoes the plant changes of earlier rounds.
        // `MitTWW` and `MitLA` stay 0 after their case, but `MitHA` set to 1 is enough.
        AnlagenbewertungMoeglich();
        // Only 2003 rooms are added, so the case for 2001 fails for want of its own edition
        // although the variant does have rooms.
        V().SWRaeume2003.Add(new TSWRaum(true));
        f.vorher();
        Boxen.clear();
        Befehl(f.befehl);
        ASSERT_EQ(Boxen.size(), 1u);
        // `rfind` with position 0 looks at the start only, so the message has to begin with the
        // text.
        EXPECT_EQ(Boxen[0].Text.rfind(f.text, 0), 0u) << Boxen[0].Text;
        EXPECT_TRUE(Blaetter->Aufrufe.empty());
        // Only the current variant is switched back; the empty one stays in the project's
        // container. Volume and building type are restored by hand because the setup call above
        // does not touch them.
        P().AktVariante = &sample;
        sample.V_e = V_e;
        sample.Gebaeudetyp = gebaeudetyp;
    }
    EXPECT_EQ(assistent, 0);
    // The cases write to the fields directly, which sets no changed mark, and a refused command
    // must not set one either.
    EXPECT_FALSE(Zustand().ProjektGeaendert());
}

TEST_F(TDatenblatt, APlantOutsideItsRangeIsPointedOutAndTheSheetOpensAllTheSame)
{
    // States what the cases below assume about the sample, so that a different sample fails here
    // and not with a puzzling missing message.
    ASSERT_EQ(WelchesVerfahren(V()), VerfahrenEnergiebilanz);
    ASSERT_NE(WelcherNachweisEnEV(V()), 4);
    ASSERT_NE(WelcherNachweisEnEV(V()), 5);
    V().NormaleInnentemperatur = 1;
    // The index of the balance whose flags count; `1 - b` is the other one, whose flag must stay
    // without effect.
    const int b = V().GueltigerVerfahrensindex();
    const struct
    {
        int16_t verfahren;
        // Points into the current variant, which stays the same throughout this test.
        uint8_t* flag;
        const char* text; // "" none
    } faelle[] = {
        {0, &V().eP_AusserhalbBereich[b], "vgl. Beiblatt 1 zu DIN V 4701-10."},
        {7, &V().eP_AusserhalbBereich[b], "vgl. DIN V 4701-10 Anhang C.5."},
        {1, &V().TabV_AusserhalbBereich[b], "vgl. DIN V 4701-10 Anhang C.1-C.3."},
        {4, &V().SK_AusserhalbBereich[b], "siehe \"Regeln zur Datenaufnahme, Abschnitt 4\"."},
        {1, &V().eP_AusserhalbBereich[b], ""},       // another procedure's flag
        {1, &V().TabV_AusserhalbBereich[1 - b], ""}, // the other balance's flag
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // All six flags are cleared so that exactly one is set in a round. In the fifth case that
        // is the eP flag under procedure 1, which looks at its own table flag only: no message,
        // and the sheet opens.
        V().eP_AusserhalbBereich[0] = V().eP_AusserhalbBereich[1] = 0;
        V().TabV_AusserhalbBereich[0] = V().TabV_AusserhalbBereich[1] = 0;
        V().SK_AusserhalbBereich[0] = V().SK_AusserhalbBereich[1] = 0;
        V().Anlagenverfahren = f.verfahren;
        *f.flag = 1;
        Boxen.clear();
        Blaetter->Aufrufe.clear();
        Befehl(CM_PROJEKTDATEN);
        if (*f.text) {
            ASSERT_EQ(Boxen.size(), 1u);
            EXPECT_NE(Boxen[0].Text.find(f.text), std::string::npos) << Boxen[0].Text;
            EXPECT_EQ(Boxen[0].Titel, "Primärenergiebezogene Anlagenaufwandszahl eP");
        } else {
            EXPECT_TRUE(Boxen.empty());
        }
        EXPECT_EQ(Blaetter->Aufrufe.size(), 1u);
        // An open sheet would only be raised in the next round, leaving the record empty and its
        // count at 0.
        for (TBlatt* s : Offen()) Schliessen(s);
    }
    // The plant assessment tells of its tables' range and opens.
    AnlagenbewertungMoeglich();
    // The setup call has just cleared both table flags and chosen procedure 1, so the flag of the
    // valid balance is the one cause of the message.
    V().TabV_AusserhalbBereich[b] = 1;
    Boxen.clear();
    Blaetter->Aufrufe.clear();
    Befehl(CM_ANLAGENBEWERTUNG);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("Anhang C.1-C.3."), std::string::npos);
    EXPECT_EQ(Blaetter->Aufrufe.size(), 1u);
}

// A data file of the standard tables that cannot be read is named once the tables have been
// loaded, after the event that loaded them; the range warning names the tables a look-up missed.
TEST_F(TDatenblatt, UnreadTableFilesAndMissedTablesAreNamed)
{
    TNormdaten& daten = TNormdaten::Instanz();
    // The tables are one instance shared by the whole program, so the folder is kept as a copy and
    // put back later.
    const std::string standard = daten.Ordner();
    const std::string ordner = Ordner + "normtabellen/";
    std::filesystem::create_directories(ordner);
    // The closing `[Ende]` is left out, which makes the file unreadable as a table file. The
    // temporary stream is closed at the end of the statement, so the content is on disk before the
    // folder is switched.
    std::ofstream(ordner + "eigene_tabellen.txt", std::ios::binary) << "[Eigene]\n1 = 2.5\n";
    SetNormtablesFolder(ordner);
    Boxen.clear();
    uint8_t bereich = 0;
    // The value is of no interest: the look-up makes the tables load, and the load comes upon the
    // bad file.
    TNormdaten::Wert("Eigene", {1}, normtables::KeinWert(), 0, bereich);
    EXPECT_TRUE(Boxen.empty()) << "not inside the calculation";
    ProcessPendingEvents();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Normtabellen");
    EXPECT_NE(Boxen[0].Text.find("\neigene_tabellen.txt\n"), std::string::npos) << Boxen[0].Text;
    EXPECT_NE(Boxen[0].Text.find("\"[Ende]\""), std::string::npos) << Boxen[0].Text;

    SetNormtablesFolder(standard);
    // No file has a table of this name, so the look-up misses and the name is kept for the next
    // range warning.
    TNormdaten::Wert("Eine Tabelle, die keine Datei hat", {1}, normtables::KeinWert(), 0, bereich);
    ProcessPendingEvents();
    V().NormaleInnentemperatur = 1;
    V().Anlagenverfahren = 0;
    // The diagram procedure with its flag set brings up the range warning, which carries the list
    // of missed tables.
    V().eP_AusserhalbBereich[V().GueltigerVerfahrensindex()] = 1;
    Boxen.clear();
    Befehl(CM_PROJEKTDATEN);
    ASSERT_EQ(Boxen.size(), 1u) << "the standard tables are read whole";
    EXPECT_NE(Boxen[0].Text.find("fehlen den Berechnungen:"), std::string::npos) << Boxen[0].Text;
    EXPECT_NE(Boxen[0].Text.find("\nEine Tabelle, die keine Datei hat"), std::string::npos) << Boxen[0].Text;
    for (TBlatt* s : Offen()) Schliessen(s);
}

// The diagram procedure, whose tables do not ship, names the table it lacks and how a user
// adds it, in the warning before the project sheet as on the sheet; with the table added, a
// usable area outside its range is named with its value, its field and the table's range.
TEST_F(TDatenblatt, TheDiagramProcedureNamesItsMissingTableAndAnAreaOutsideItsRange)
{
    TProjekt& v = V();
    v.NormaleInnentemperatur = 1;
    v.Anlagenverfahren = 0;
    v.AnlageNrBeiblatt2007 = 0;
    v.HeizwaermeQuelle = 2; // the bungalow's usable area and heating demand, entered
    v.A_N_Vorgabe = 76.8;
    v.q_hVorgabe = 80.0;
    ASSERT_TRUE(v.EnEVAusgabe == 0 || v.EnEVAusgabe == 1) << "the 2007 supplement";
    const auto oeffnen = [&] {
        // Recomputed first, so that the value and the flags follow the table folder set at that
        // moment. Messages are cleared only afterwards, so those counted come from the command.
        ProjektNeuBerechnen(v);
        Boxen.clear();
        Blaetter->Aufrufe.clear();
        Befehl(CM_PROJEKTDATEN);
        EXPECT_EQ(Blaetter->Aufrufe.size(), 1u);
        for (TBlatt* s : Offen()) Schliessen(s);
    };
    oeffnen();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text.rfind("Die Anlagenaufwandszahl eP konnte nicht ermittelt werden (Diagrammverfahren).", 0), 0u)
        << Boxen[0].Text;
    EXPECT_NE(Boxen[0].Text.find("Normtabellen ohne Werte (DIN V 4701-10 Beiblatt 1:2007-02): \"Beiblatt1_2007_eP\""),
              std::string::npos)
        << Boxen[0].Text;
    EXPECT_NE(Boxen[0].Text.find("Ordners \"normtables\" im Programmordner ein, wie die Datei README dort beschreibt."),
              std::string::npos)
        << Boxen[0].Text;
    EXPECT_EQ(Boxen[0].Text.find("liegen nicht mehr in diesem Bereich"), std::string::npos) << "a missing table is no range";
    // The description is in code page 1252 and is converted before it is searched.
    EXPECT_NE(Cp1252ToUtf8(TAnlagenberechnung(v).AnlagensystemBeschreibung()).find("\"Beiblatt1_2007_eP\""),
              std::string::npos)
        << "the plant sheet names it too";

    // The table added by the user, from 100 m2 on: 76.8 m2 lies below it.
    TNormdaten& daten = TNormdaten::Instanz();
    const std::string standard = daten.Ordner();
    const std::string ordner = Ordner + "normtabellen_bereich/";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner + "beiblatt.txt", std::ios::binary)
        << "[Beiblatt1_2007_eP]\nQuelle = eigene Werte\nSpalten = 100 10000\nZeilenachse = q_h\n"
           "0 40 = 1.5 1.2\n0 120 = 1.8 1.4\n[Ende]\n";
    SetNormtablesFolder(ordner);
    oeffnen();
    // Put back before the checks, because a failing `ASSERT` leaves the test and would leave later
    // ones with this folder.
    SetNormtablesFolder(standard);
    // An area of 76.8 lies below the first column (100), so that column is used as it stands: 1.5
    // at q_h 40 and 1.8 at 120. A q_h of 80 is halfway, giving 1.5 + 0.5 * 0.3 = 1.65.
    EXPECT_DOUBLE_EQ(v.e_P[v.GueltigerVerfahrensindex()], 1.65) << "the edge column at q_h 80";
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("vgl. Beiblatt 1 zu DIN V 4701-10."), std::string::npos) << Boxen[0].Text;
    // Numbers are shown the German way: 76.8 as "76,80" and 10000 as "10.000,00".
    EXPECT_NE(Boxen[0].Text.find("\n\nGebäudenutzfläche A_N = 76,80 m² liegt außerhalb des Bereichs der Tabelle "
                                 "\"Beiblatt1_2007_eP\" (100,00 bis 10.000,00 m²); gerechnet wird mit dem Wert am Rand der "
                                 "Tabelle."),
              std::string::npos)
        << Boxen[0].Text;
}

TEST_F(TDatenblatt, MassesAreRecomputedAlsoWhenTheOpenSheetOnlyComesToTheFront)
{
    Befehl(CM_MASSENERMITTLUNG);
    ASSERT_EQ(Offen(BlattMassen).size(), 1u);
    ASSERT_FALSE(V().BaustoffSummen.IsEmpty());
    // Emptied by hand while the sheet is open. If the command only raised the window, the sums
    // would stay empty and the sheet would show outdated masses.
    V().BaustoffSummen.Flush();
    Befehl(CM_MASSENERMITTLUNG);
    EXPECT_FALSE(V().BaustoffSummen.IsEmpty());
    EXPECT_EQ(Blaetter->Aufrufe.size(), 1u);
}

TEST_F(TDatenblatt, TheCertificateAsksWhereNoneIsRequiredAndOpensOnlyAfterAConfirmedWizard)
{
    std::vector<std::pair<WPARAM, LPARAM>> posts;
    SetPostfunktion([&](TWindow*, UINT, WPARAM wp, LPARAM lp) { posts.emplace_back(wp, lp); });
    bool bestaetigt = false, aendert = false;
    int aufrufe = 0;
    // Takes its answer from the two switches above, so each step sets them before it gives the
    // command.
    EBAusweisAssistent() = [&](TProjekt& v, const std::string& hilfe, HWND, bool& geaendert) {
        ++aufrufe;
        EXPECT_EQ(&v, &V());
        EXPECT_EQ(hilfe, Zustand().HilfeDateiPfad);
        geaendert = aendert;
        return bestaetigt;
    };
    // An extension below 30 m3 of an existing building: no certificate is required.
    V().Bestandsgebaeude = 1;
    V().BestandMassnahme = 1;
    V().ErweiterungMin30m3 = 0;
    V().Ausweisschalter2 = 0;
    // Result 0 means that no certificate is required, which is what brings up the question.
    ASSERT_EQ(WelcherEnergiebedarfsausweis(V()), 0);
    Antworten({IDNO});
    Befehl(CM_ENERGIEBEDARFSAUSWEIS);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text.rfind("Für das vorliegende Gebäude muss kein", 0), 0u);
    EXPECT_NE(Boxen[0].Text.find("Wollen Sie trotzdem den Ausweis anzeigen lassen?"), std::string::npos);
    // The question comes before the wizard, so a "No" ends the command without running it.
    EXPECT_EQ(aufrufe, 0);
    // Yes: the wizard runs; cancelled, nothing opens and nothing changed.
    Antworten({IDYES});
    Befehl(CM_ENERGIEBEDARFSAUSWEIS);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_TRUE(Blaetter->Aufrufe.empty());
    // Confirmed without a change: the sheet opens, the project stays unchanged.
    bestaetigt = true;
    Antworten({IDYES});
    Befehl(CM_ENERGIEBEDARFSAUSWEIS);
    EXPECT_EQ(Blaetter->Aufrufe, (std::vector<TAufruf>{{BlattEnergiebedarfsausweis, "Energiebedarfsausweis"}}));
    EXPECT_FALSE(Zustand().ProjektGeaendert());
    EXPECT_TRUE(posts.empty());
    // Confirmed with a change: changed and refreshed, the open sheet brought to the front.
    aendert = true;
    Antworten({IDYES});
    Befehl(CM_ENERGIEBEDARFSAUSWEIS);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    EXPECT_FALSE(posts.empty());
    // How many refreshes are posted is left open; each one has to carry the same parameters, 2 and
    // 0.
    for (const auto& p : posts) EXPECT_EQ(p, (std::pair<WPARAM, LPARAM>(2, 0)));
    EXPECT_EQ(Blaetter->Aufrufe.size(), 1u);
    // Three runs for four commands: the first was answered with "No", the others were cancelled,
    // confirmed, and confirmed with a change.
    EXPECT_EQ(aufrufe, 3);
    SetPostfunktion({});
}

TEST_F(TDatenblatt, TheCO2ProofOpensItsSheetWhenBothVariantsHaveAVolume)
{
    ASSERT_GT(V().V_e, 0);
    // Has to be set before the command, which runs the dialog to its end before it returns.
    Dialoge->Dialog([&](TWindow& w) {
        // Both boxes take entry 0, so the proof compares a variant with itself and the one volume
        // checked above is enough.
        dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_KFW_VORHER))->SetSelIndex(0);
        dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_KFW_NACHHER))->SetSelIndex(0);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(CM_KFW_CO2_NACHWEIS);
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();
    EXPECT_EQ(Blaetter->Aufrufe, (std::vector<TAufruf>{{BlattKfWCO2, "Datenblatt KfW-CO2-Nachweis"}}));
    EXPECT_TRUE(Zustand().ProjektGeaendert());
}

TEST_F(TDatenblatt, TheComparisonShowsTheLatestChoiceOfEachKindInANewWindow)
{
    TRBauteil* typ = nullptr;
    // There is no break; the test for a null `typ` keeps the first type that has a section.
    for (TRBauteil* t : V().RBauteile)
        if (!typ && t->AnzahlBereiche() > 0) typ = t;
    ASSERT_NE(typ, nullptr);
    const auto waehlen = [&](int art, bool vollstaendig) {
        // Captures by value: the function runs later, inside the command, and needs the choice as
        // it was when set up.
        Dialoge->Dialog([=](TWindow& w) {
            auto& d = dynamic_cast<TBTVergleichDialog&>(w);
            d.Bauteil = {typ, typ};
            // A null second section stands for an incomplete choice.
            d.Bereich = {typ->Bereiche.At(0), vollstaendig ? typ->Bereiche.At(0) : nullptr};
            d.Diagrammart = static_cast<int16_t>(art);
            // The qualified call goes straight to the base class, past any closing of the dialog's
            // own, so the fields set above reach the command as they are.
            d.TDialog::CloseWindow(IDOK);
        });
        Befehl(CM_BAUTEILVERGLEICH);
        ProcessPendingEvents();
    };
    EXPECT_TRUE(Aktiviert(CM_BAUTEILVERGLEICH));
    waehlen(0, true);
    ASSERT_EQ(Offen(BlattVergleichTemperatur).size(), 1u);
    // Kept as a number, because the window itself is gone after the next choice.
    const int erstes = Offen(BlattVergleichTemperatur).front()->Nummer;
    waehlen(0, true);
    ASSERT_EQ(Offen(BlattVergleichTemperatur).size(), 1u);
    EXPECT_NE(Offen(BlattVergleichTemperatur).front()->Nummer, erstes);
    EXPECT_EQ(Blattplatz(BlattVergleichTemperatur)->Fenster, Offen(BlattVergleichTemperatur).front());
    waehlen(1, true);
    // The other kind has its own slot, so the temperature sheet stays open beside it.
    EXPECT_EQ(Offen(BlattVergleichTemperatur).size(), 1u);
    EXPECT_EQ(Offen(BlattVergleichGlaser).size(), 1u);
    const TAufruf temperatur{BlattVergleichTemperatur, "Bauteilvergleich-Datenblatt", typ, typ};
    EXPECT_EQ(Blaetter->Aufrufe,
              (std::vector<TAufruf>{
                  temperatur, temperatur, {BlattVergleichGlaser, "Bauteilvergleich-Datenblatt", typ, typ}}));
    // A missing section: told; cancelled: nothing.
    Blaetter->Aufrufe.clear();
    Boxen.clear();
    waehlen(0, false);
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Datenblatt anzeigen nicht möglich!"});
    EXPECT_EQ(Boxen[0].Titel, "Info");
    Dialoge->EndDialog(IDCANCEL);
    Befehl(CM_BAUTEILVERGLEICH);
    EXPECT_TRUE(Blaetter->Aufrufe.empty());
    // Neither the refused nor the cancelled choice closes the two sheets already open.
    EXPECT_EQ(Offen().size(), 2u);
}

TEST_F(TDatenblatt, WithoutSheetsOrWithoutAProjectTheCommandsAreDisabled)
{
    // The certificate's command needs a wizard to be enabled; without this one the first loop
    // would fail on it.
    EBAusweisAssistent() = [](TProjekt&, const std::string&, HWND, bool&) { return true; };
    const UINT befehle[] = {CM_PROJEKTDATEN,          CM_HUELLFLAECHENDATEN,     CM_BAUTEILUEBERSICHT,
                            CM_VOLUMENDATEN,          CM_MASSENERMITTLUNG,       CM_ANLAGENBEWERTUNG,
                            CM_ENERGIEBEDARFSAUSWEIS, CM_SOMMER_DATENBLATT_2001, CM_SOMMER_DATENBLATT,
                            CM_BAUTEILVERGLEICH};
    // Shows that the commands are enabled to begin with, so their being disabled below is due to
    // the change made in between.
    for (UINT befehl : befehle) EXPECT_TRUE(Aktiviert(befehl)) << befehl;
    DatenblaetterSetzen(nullptr);
    for (UINT befehl : befehle) EXPECT_FALSE(Aktiviert(befehl)) << befehl;
    // The CO2 proof keeps its wizard; the detailed proofs need their sheets.
    EXPECT_TRUE(Aktiviert(CM_KFW_CO2_NACHWEIS));
    EXPECT_FALSE(Aktiviert(CM_NACHWEISE));
    // Given directly, past the disabled menu item, the command still has to open nothing.
    Befehl(CM_HUELLFLAECHENDATEN);
    EXPECT_TRUE(Offen().empty());
    // The certificate needs its wizard besides its sheet.
    DatenblaetterSetzen(Blaetter.get());
    EBAusweisAssistent() = {};
    EXPECT_FALSE(Aktiviert(CM_ENERGIEBEDARFSAUSWEIS));
    // The sheets are installed again here, so it is the closed project that disables the commands.
    Zustand().ProjektSchliessen();
    for (UINT befehl : befehle) EXPECT_FALSE(Aktiviert(befehl)) << befehl;
}

} // namespace

namespace {

TEST_F(TDatenblatt, TheRoomListOpensTheSheetOfItsEdition)
{
    V().SWRaeume2003.Add(new TSWRaum(true));
    // With 0 the sheet keeps its kind but carries the 2003 title; the first test covers the value
    // 1.
    V().SWBerechnungsvariante = 0;
    Befehl(CM_SOMMER_RAUMLISTE);
    ProcessPendingEvents();
    TSWDialog* liste = SWRaumliste(1);
    ASSERT_NE(liste, nullptr);
    // Called on the list itself and not through the main menu, yet it has to reach the same kind
    // of sheet.
    liste->CmDatenblatt();
    EXPECT_EQ(Blaetter->Aufrufe,
              (std::vector<TAufruf>{{BlattSWA1, Utf8ToCp1252("Sommerlicher Wärmeschutz nach DIN 4108-2:2003-07")}}));
}

} // namespace
