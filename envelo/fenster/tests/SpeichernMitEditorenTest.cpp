// Saving the project while a component editor and a window-construction editor hold edits,
// and the settings wizard run while a window editor is open: the program's real editors,
// opened through the project dialog.

#include "EnveloTestHilfen.h"

#include "bauteil/TBauteilDialog.h"
#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterWindow.h"
#include "aufmass/TFlaechenVolumenDialog.h"
#include "project/TProgrammEditoren.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "project/TProjektDialog.h"

#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "model/TSWRaum.h"
#include "support/Projektbau.h"

#include "controls/TTreeList.h"
#include "controls/TTreeListInterface.h"
#include "owl/Controls.h"
#include "owl/TModalHandler.h"

#include <QTest>
#include <QTreeView>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace projektbau;

class TSpeichernMitEditoren : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        VorherigeFabrik = TProjektDialog::SetEditorenFabrik({});
        EditorenEinrichten();
        Projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(Projekt);
        Starten(Projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
        TProjekt& v = *Zustand().Projekt()->AktVariante;
        TFassade& f = Fassade(v, "Testfassade", FassadeAussenluft, 0, 90, true);
        Wand = &Bauteil(v, "Testwand", BauteilartAussenwand, 0, 0.13, {Bereich(100, {})});
        TPBauteil& wirt = Platzieren(v, *Wand, f, "Wand Test", 40);
        Wirt = &wirt;
        Typ = &Fenstertyp(v, "Testfenster", 1.3);
        Eins = &Fenster(v, *Typ, wirt, f, "Fenster A", 1.0, 1.2);
        v.ModellNeuBerechnen();
        TProjektDialog& p = *Zustand().ProjektDialog;
        // As the envelope tree's change command opens them, on a placed component and window.
        p.AktFassade = nullptr;
        p.AktPBauteil = &wirt;
        p.CmHuellflaecheAendern();
        p.AktPBauteil = nullptr;
        p.AktPFenster = Eins;
        p.CmHuellflaecheAendern();
        ProcessPendingEvents();
        ASSERT_EQ(Fensterverzeichnis().Bauteileditoren.size(), 1u);
        ASSERT_EQ(Fensterverzeichnis().Fenstereditoren.size(), 1u);
        auto* b = dynamic_cast<TBauteilWindow*>(Fensterverzeichnis().Bauteileditoren[0].Fenster);
        auto* w = dynamic_cast<TFensterWindow*>(Fensterverzeichnis().Fenstereditoren[0].Fenster);
        ASSERT_TRUE(b && b->Dialog && w && w->Dialog);
        Bauteileditor = b->Dialog;
        Fenstereditor = w->Dialog;
    }
    void TearDown() override
    {
        if (Zustand().ProjektDialog && Bauteileditor) {
            Bauteileditor->Geaendert = 0;
            Fenstereditor->Geaendert = 0;
            Zustand().ProjektDialog->BearbeitungsfensterSchliessen();
        }
        ProcessPendingEvents();
        TEnveloTest::TearDown();
        TProjektDialog::SetEditorenFabrik(VorherigeFabrik);
    }

    TProjektDialog::TEditorenFabrik VorherigeFabrik;
    std::string Projekt;
    TRBauteil* Wand = nullptr;
    TRFenster* Typ = nullptr;
    TPFenster* Eins = nullptr;
    TPBauteil* Wirt = nullptr;
    TBauteilDialog* Bauteileditor = nullptr;
    TFensterBearbeitenDialog* Fenstereditor = nullptr;
};

TEST_F(TSpeichernMitEditoren, OpenEditsAreSavedOnlyAfterTheQuestionAndThenCountAsStored)
{
    TProjektDialog& p = *Zustand().ProjektDialog;
    // No unstored edits: saved without a question.
    Zustand().SetGeaendert(true);
    EXPECT_TRUE(p.ProjektSpeichern());
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();

    Fenstereditor->Uw->SetText("1.1");
    ASSERT_EQ(Fenstereditor->Geaendert, 1);
    Wand->Rsi = 0.25;
    Bauteileditor->Geaendert = 1;
    Zustand().SetGeaendert(true);
    const std::string vorher = DateiInhalt(Projekt);

    // Cancel: nothing written, the editors keep their undo.
    Antworten({IDCANCEL});
    EXPECT_FALSE(p.ProjektSpeichern());
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Es befinden sich Bauteile/Fenster in Bearbeitung. Die bereits vorgenommenen "
                             "\u00c4nderungen werden mitgespeichert. Die urspr\u00fcnglichen Bauteile/Fenster "
                             "werden \u00fcberschrieben!");
    EXPECT_EQ(Boxen[0].Titel, "Projekt speichern");
    EXPECT_EQ(DateiInhalt(Projekt), vorher);
    EXPECT_EQ(Fenstereditor->Geaendert, 1);
    EXPECT_EQ(Bauteileditor->Geaendert, 1);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);

    // OK: the edits are saved and become what a later rejection returns to.
    Boxen.clear();
    Antworten({IDOK});
    EXPECT_TRUE(p.ProjektSpeichern());
    EXPECT_EQ(Boxen.size(), 1u);
    EXPECT_NE(DateiInhalt(Projekt), vorher);
    EXPECT_EQ(Fenstereditor->Geaendert, 0);
    EXPECT_EQ(Bauteileditor->Geaendert, 0);
    EXPECT_DOUBLE_EQ(Fenstereditor->FensterKopie->U_w, 1.1);
    EXPECT_DOUBLE_EQ(Bauteileditor->Sicherung->Rsi, 0.25);

    // Closing them now asks nothing and keeps the saved values.
    Boxen.clear();
    EXPECT_TRUE(p.BearbeitungsfensterSchliessen());
    ProcessPendingEvents();
    Bauteileditor = nullptr;
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();
    EXPECT_DOUBLE_EQ(Typ->U_w, 1.1);
    EXPECT_DOUBLE_EQ(Wand->Rsi, 0.25);
}

TEST_F(TSpeichernMitEditoren, TheSettingsWizardLeavesTheWindowEditorOnItsPlacedWindow)
{
    // The placed window changed behind the editor's back: the editor shows it anew after the
    // settings, without counting that as an edit of its own.
    ASSERT_EQ(Fenstereditor->Anzahl->GetCaption(), "1");
    Eins->Anzahl = 4;
    Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); });
    Zustand().ProjektDialog->CmProjekteinstellungen();
    ProcessPendingEvents();
    EXPECT_EQ(Fenstereditor->Anzahl->GetCaption(), "4");
    EXPECT_EQ(Fenstereditor->Aktualisieren, 0);
    EXPECT_EQ(Fenstereditor->Projektfenster, Eins);
    EXPECT_EQ(Fenstereditor->ProjektfensterIndex, 0);
    EXPECT_EQ(Fenstereditor->Geaendert, 0);
}

// The project window's commands on open editors reach the real editors: the type column of
// a placed component asks the editor's kind dialog, a rename reaches the editor's
// backup copy (a later "No" keeps the new name) and its caption.
TEST_F(TSpeichernMitEditoren, TheProjectWindowsCommandsReachTheOpenEditors)
{
    TProjektDialog& p = *Zustand().ProjektDialog;
    std::vector<std::string> gezeigt;
    Dialoge->Dialog([&](TWindow& w) {
        gezeigt.push_back(w.GetCaption());
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    p.AktFassade = nullptr;
    p.AktPFenster = nullptr;
    p.AktPBauteil = Wirt;
    p.HuellflaechenSpalteBearbeiten(2);
    EXPECT_EQ(gezeigt, std::vector<std::string>{"Bauteil-Einstellungen"}) << "the kind of the placed component";

    p.RBauteilUmbenennen(Wand, "Umbenannte Wand");
    p.RFensterUmbenennen(Typ, "Umbenanntes Fenster");
    EXPECT_STREQ(Bauteileditor->Sicherung->Name, "Umbenannte Wand");
    EXPECT_STREQ(Fenstereditor->FensterKopie->Name, "Umbenanntes Fenster");
    EXPECT_NE(Bauteileditor->Fenster->GetCaption().find("Umbenannte Wand"), std::string::npos);
}

// The area column of the envelope tree, chosen with the mouse and taken with Enter, asks the
// open editor's area dialog, for a placed component and for a placed window alike.
TEST_F(TSpeichernMitEditoren, EnterOnTheAreaColumnAsksTheEditorsAreaDialog)
{
    TProjektDialog& p = *Zustand().ProjektDialog;
    p.HuellflaechenBaumFuellen();
    ProcessPendingEvents();
    auto* baum = dynamic_cast<TTreeList*>(p.Huellbaum());
    ASSERT_NE(baum, nullptr);
    auto* ansicht = static_cast<QTreeView*>(baum->GetWidget());
    ASSERT_NE(ansicht, nullptr);
    std::vector<std::string> gezeigt;
    // Each step answers one modal window: scripted again before each Enter.
    const auto abbrechen = [&] {
        Dialoge->Dialog([&](TWindow& w) {
            gezeigt.push_back(w.GetCaption());
            w.SendMessage(WM_COMMAND, IDCANCEL);
        });
    };
    const auto klicken = [&](int zeile, int spalte) {
        ASSERT_GE(zeile, 0);
        baum->ScrollRowIntoView(zeile);
        baum->ScrollColumnIntoView(spalte);
        TRect r;
        ASSERT_TRUE(baum->GetCellRect(zeile, spalte, r)) << "row " << zeile << " not shown";
        QWidget* flaeche = ansicht->viewport();
        const QPoint mitte = flaeche->mapFrom(ansicht, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, mitte);
        ProcessPendingEvents();
        ASSERT_EQ(baum->GetCurrentRow(), zeile);
        ASSERT_EQ(baum->GetCurrentColumn(), spalte);
    };
    const auto enterAufFlaeche = [&](int zeile) {
        klicken(zeile, 3);
        abbrechen();
        QTest::keyClick(ansicht, Qt::Key_Return);
        ProcessPendingEvents();
    };
    // The facade's row opened with the plus key, as the user finds the wall below it.
    int fassade = -1;
    for (const TFassade* f : Zustand().Projekt()->AktVariante->Fassaden)
        if (std::string(f->Name) == "Testfassade") fassade = p.HuellflaechenZeileSuchen(f->Nummer, 0);
    klicken(fassade, 0);
    if (!baum->IsRowOpen(fassade)) QTest::keyClick(ansicht, Qt::Key_Plus);
    ProcessPendingEvents();
    const int wand = p.HuellflaechenZeileSuchen(Wirt->Nummer, 1);
    klicken(wand, 0);
    if (!baum->IsRowOpen(wand)) QTest::keyClick(ansicht, Qt::Key_Plus);
    ProcessPendingEvents();
    enterAufFlaeche(p.HuellflaechenZeileSuchen(Wirt->Nummer, 1));
    EXPECT_EQ(gezeigt, std::vector<std::string>{"Fl\xE4" "chenberechnung: Wand Test"}) << "the placed component's area entry";
    EXPECT_EQ(Wirt->DimListe.GetItemsInContainer(), 0u) << "Cancel drops the entry it started with";
    gezeigt.clear();
    enterAufFlaeche(p.HuellflaechenZeileSuchen(Eins->Nummer, 2));
    EXPECT_EQ(gezeigt, std::vector<std::string>{"Fl\xE4" "chenberechnung: Fenster A"}) << "the placed window's area entry";
    EXPECT_EQ(Dialoge->Pending(), 0u);
}

// A placed window dropped from the project window onto the open summer room window's tree
// joins the room of the drop row: the program's editors name that tree as the drop target.
TEST_F(TSpeichernMitEditoren, APlacedWindowDroppedOnTheRoomTreeJoinsTheRoom)
{
    TProjekt& v = *Zustand().Projekt()->AktVariante;
    auto* raum = new TSWRaum(true);
    raum->Nummer = static_cast<int16_t>(v.SWRaeume2003.GetItemsInContainer());
    image::SetField(raum->Name, "Kinderzimmer");
    raum->A_G = raum->A_HF = 12.0;
    v.SWRaeume2003.Add(raum);
    TProjektEditoren& e = Zustand().ProjektDialog->Editoren();
    EXPECT_EQ(e.Raumbaum(1), nullptr) << "no room window open";
    ASSERT_TRUE(Befehl(CM_SOMMER_RAUMLISTE));
    ProcessPendingEvents();
    ASSERT_NE(e.Raumbaum(1), nullptr);
    EXPECT_NE(e.RaumbaumFenster(1), HWND(0));
    EXPECT_EQ(e.Raumbaum(0), nullptr) << "the 2001 edition's window is closed";
    const auto fenster = [&] {
        int n = 0;
        for (const TSWFenster* f : v.SWFenster2003) n += f->RaumNummer == raum->Nummer;
        return n;
    };
    const int vorher = fenster();
    int zeile = -1;
    for (int i = 0; i < e.Raumbaum(1)->GetRowCount(); ++i)
        if (e.Raumbaum(1)->GetCellText(i, 0) == "Kinderzimmer") zeile = i;
    ASSERT_GE(zeile, 0);
    e.PFensterZuordnen(1, zeile, *Eins);
    EXPECT_EQ(fenster(), vorher + 1);
}

} // namespace

namespace {

// Every dialog and cell that shows a stored number, opened and confirmed untouched: the project
// saved afterwards has the bytes it had before, the editors count no change, and the status bar
// stays unchanged. The values carry more digits than the fields' usual decimals.
TEST_F(TSpeichernMitEditoren, EveryDialogConfirmedUntouchedLeavesTheSavedProjectAsItWas)
{
    TProjektDialog& p = *Zustand().ProjektDialog;
    TProjekt& v = *Zustand().Projekt()->AktVariante;
    TBauteilDialog& b = *Bauteileditor;
    TFensterBearbeitenDialog& w = *Fenstereditor;
    Wirt->Flaeche = 48.589999999999996;
    v.FlaecheBerechnen(Wirt);
    Wirt->F_x[0] = 0.875;
    Wirt->F_x[1] = 0.8751;
    Wirt->H_Zusatz[0] = Wirt->H_Zusatz[1] = 0.1234;
    TBaustoff lage{};
    image::SetField(lage.Name, "Daemmung");
    lage.Dicke = 175.4;
    lage.Rohdichte = 1400.25;
    lage.Lambda = 0.0345678;
    lage.MuMin = 1.5;
    lage.MuMax = 2.5;
    lage.SpezWaermekapazitaet = 1030.5;
    b.AktBereich->SchichtHinzufuegen(static_cast<short>(b.AktBereich->AnzahlSchichten() - 1), &lage);
    b.AktPBauteil = Wirt;
    b.SchichtBaumFuellen();
    b.ProjektbauteilBaumFuellen();
    Wand->Rsi = 0.1234;
    Typ->Verglasung.g = 0.625;
    Typ->U_w = 1.234;
    Typ->Rahmenanteil = 33.3333;
    v.ModellNeuBerechnen();
    w.WerteAnzeigen();
    w.Geaendert = 0;
    const auto ok = [&] { Dialoge->Dialog([](TWindow& d) { d.SendMessage(WM_COMMAND, IDOK); }); };
    const struct
    {
        const char* Name;
        std::function<void()> Oeffnen;
    } faelle[] = {
        {"placement area", [&] { ok(); b.CmFlaecheEingeben(); }},
        {"F_x", [&] { ok(); b.CmFxEingeben(); }},
        {"component type", [&] { ok(); b.CmBauteilTyp(); }},
        {"surface heating", [&] { ok(); b.CmFlaechenheizung(); }},
        {"layer cells",
         [&] {
             for (const auto& [r, c] : {std::pair{0, 5}, {1, 1}, {1, 2}, {1, 4}, {1, 6}, {1, 7}, {1, 9}}) {
                 ASSERT_TRUE(b.ZelleBearbeiten(r, c)) << c;
                 EXPECT_TRUE(b.EvSchichtBearbeitenBeenden()) << c;
             }
         }},
        {"window editor", [&] { w.WerteUebernehmen(); }},
        {"refused negative area",
         [&] {
             // A sum below 0 is refused with its message; Cancel then leaves the placement.
             Dialoge->Dialog([](TWindow& d) {
                 auto& f = dynamic_cast<TFlaechenVolumenDialog&>(d);
                 f.ZelleOeffnen(0, 2);
                 ASSERT_NE(f.Zelleneditor(), nullptr);
                 f.Zelleneditor()->SetText("-5");
                 ASSERT_TRUE(f.BearbeitungBeenden());
                 d.SendMessage(WM_COMMAND, IDOK);
                 EXPECT_TRUE(d.IsWindow()) << "the dialog stays open";
                 d.SendMessage(WM_COMMAND, IDCANCEL);
             });
             Antworten({IDOK});
             b.CmFlaecheEingeben();
             EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Die Fl\u00e4che ist zusammen kleiner als 0 m\u00b2.\n"
                                                            "Eine Fl\u00e4che unter 0 wird nicht angenommen."});
             Boxen.clear();
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        Zustand().SetGeaendert(true);
        ASSERT_TRUE(p.ProjektSpeichern());
        const std::string vorher = DateiInhalt(Projekt);
        ASSERT_FALSE(Zustand().ProjektGeaendert());
        f.Oeffnen();
        ProcessPendingEvents();
        EXPECT_EQ(Dialoge->Pending(), 0u);
        EXPECT_EQ(b.Geaendert, 0);
        EXPECT_EQ(w.Geaendert, 0);
        EXPECT_FALSE(Zustand().ProjektGeaendert()) << "the status bar says unchanged";
        Zustand().SetGeaendert(true);
        ASSERT_TRUE(p.ProjektSpeichern());
        EXPECT_TRUE(DateiInhalt(Projekt) == vorher) << "the project's bytes changed";
    }
    EXPECT_EQ(Wirt->DimListe.GetItemsInContainer(), 0u);
    EXPECT_EQ(Wirt->Flaeche, 48.589999999999996);
    EXPECT_EQ(Wirt->F_x[1], 0.8751);
    EXPECT_EQ(Wirt->H_Zusatz[0], 0.1234);
    EXPECT_EQ(Typ->Verglasung.g, 0.625);
    EXPECT_EQ(Typ->U_w, 1.234);
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();

    // The component editor cancelled after an edit, "Nein" to keeping it: the placements and
    // the type come back as they were, their areas bit for bit.
    // The save with the editor's question makes the values above what "Nein" returns to.
    // The net area as a file may hold it, one bit off what the area computation gives, and the
    // losses computed from it.
    Wirt->F_xEigen = 1;
    Wirt->NettoFlaeche = std::nextafter(Wirt->NettoFlaeche, 0.0);
    b.BauteilBerechnen(1, 1, 2);
    b.Geaendert = 1;
    Zustand().SetGeaendert(true);
    Antworten({IDOK});
    ASSERT_TRUE(p.ProjektSpeichern());
    Boxen.clear();
    const std::string vorher = DateiInhalt(Projekt);
    ASSERT_TRUE(b.ZelleBearbeiten(0, 5));
    b.Zelle->SetText("0.2");
    ASSERT_TRUE(b.EvSchichtBearbeitenBeenden());
    ASSERT_EQ(b.Geaendert, 1);
    Antworten({IDNO});
    b.CmCancel();
    ProcessPendingEvents();
    Bauteileditor = nullptr;
    Zustand().SetGeaendert(true);
    ASSERT_TRUE(p.ProjektSpeichern());
    EXPECT_TRUE(DateiInhalt(Projekt) == vorher) << "the project's bytes changed";
}

} // namespace
