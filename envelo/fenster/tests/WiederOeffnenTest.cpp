// Every editor and window of a construction opened, closed as its user closes it and opened
// again, twice in a row, on the sample project: the program's real editors and windows,
// reached through the project window's commands and the main menu.

#include "EnveloTestHilfen.h"

#include "bauteil/TBauteilDialog.h"
#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterWindow.h"
#include "project/TProgrammEditoren.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "project/TProjektDialog.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "support/Projektbau.h"

#include "controls/TTreeListInterface.h"
#include "owl/TModalHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <functional>
#include <string>

namespace {

class TWiederOeffnen : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        VorherigeFabrik = TProjektDialog::SetEditorenFabrik({});
        EditorenEinrichten();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
    }
    void TearDown() override
    {
        ProcessPendingEvents();
        TEnveloTest::TearDown();
        TProjektDialog::SetEditorenFabrik(VorherigeFabrik);
    }
    TProjektDialog& D() { return *Zustand().ProjektDialog; }
    TProjekt& V() { return *Zustand().Projekt()->AktVariante; }

    // The construction's row of the construction tree chosen, as a click on it chooses it.
    void Waehlen(const char* name)
    {
        TTreeListInterface& baum = *D().Aufbaubaum();
        for (int zeile = 0; zeile < baum.GetRowCount(); ++zeile)
            if (baum.GetCellText(zeile, 0) == name) {
                baum.SelectRow(zeile);
                baum.SetCurrentRow(zeile);
                D().BauteilaufbauAuswahlGeaendert();
                D().AktiverBaum = 0;
                return;
            }
        ADD_FAILURE() << "no row " << name;
    }
    // Its user's way out: the editor's cancel button, another window's close button.
    static void Schliessen(TWindow& w)
    {
        if (auto* b = dynamic_cast<TBauteilWindow*>(&w)) KnopfKlicken(*b->Dialog, IDCANCEL);
        else if (auto* f = dynamic_cast<TFensterWindow*>(&w)) KnopfKlicken(*f->Dialog, IDCANCEL);
        else w.GetWidget()->close();
    }
    static void KnopfKlicken(TWindow& dialog, int id)
    {
        TWindow* knopf = dialog.ChildWithId(id);
        ASSERT_NE(knopf, nullptr);
        auto* qt = qobject_cast<QAbstractButton*>(knopf->GetWidget());
        ASSERT_NE(qt, nullptr);
        qt->click();
    }
    static std::string Name(const char* feld, size_t n) { return std::string(feld, strnlen(feld, n)); }

    TProjektDialog::TEditorenFabrik VorherigeFabrik;
};

// The window-construction editor opened from the construction tree, cancelled and opened
// again used to find the closed editor in a second list; now every kind of window is found
// only while it is open, however often it comes and goes.
TEST_F(TWiederOeffnen, EveryEditorAndWindowOpensAgainAfterItsUserClosedIt)
{
    // A wall of three layers and a window type, shown in the construction tree.
    TBaustoff putz, stein;
    for (TBaustoff* b : {&putz, &stein}) {
        b->Schluessel.Gruppe = 1;
        b->SpezWaermekapazitaet = 1000;
    }
    putz.Lambda = 0.7, putz.MuMin = putz.MuMax = 10, putz.Rohdichte = 1400;
    stein.Lambda = 0.5, stein.MuMin = stein.MuMax = 5, stein.Rohdichte = 1200;
    using namespace projektbau;
    Bauteil(V(), "Pruefwand", BauteilartAussenwand, 0, 0.13,
            {Bereich(100, {Schicht(putz, 15), Schicht(stein, 240), Schicht(putz, 20)})});
    Fenstertyp(V(), "Prueffenster", 1.3);
    V().ModellNeuBerechnen();
    D().BauteilaufbauBaumFuellen();
    const std::string bauteil = "Pruefwand", fenster = "Prueffenster";
    TOffeneFenster& f = Fensterverzeichnis();
    const auto erstes = [](const TFensterListe& l) { return l.empty() ? nullptr : l.front().Fenster; };
    const struct
    {
        const char* was;
        std::function<void()> oeffnen;
        std::function<TWindow*()> offen; // the window the directory holds for it
    } faelle[] = {
        {"component editor", [&] { Waehlen(bauteil.c_str()); D().CmBauteilaufbauAendern(); },
         [&] { return erstes(f.Bauteileditoren); }},
        {"window-construction editor", [&] { Waehlen(fenster.c_str()); D().CmBauteilaufbauAendern(); },
         [&] { return erstes(f.Fenstereditoren); }},
        {"Glaser window", [&] { Waehlen(bauteil.c_str()); D().CmGlaserGrafik(); },
         [&] { return erstes(f.Glaserdiagramme); }},
        {"temperature window", [&] { Waehlen(bauteil.c_str()); D().CmTemperaturGrafik(); },
         [&] { return erstes(f.Temperaturdiagramme); }},
        {"summer rooms", [&] { Befehl(CM_SOMMER_RAUMLISTE); },
         [&] { return f.Raumliste.Offen ? f.Raumliste.Fenster : nullptr; }},
        {"summer rooms 2001", [&] { Befehl(CM_SOMMER_RAUMLISTE_2001); },
         [&] { return f.Raumliste2001.Offen ? f.Raumliste2001.Fenster : nullptr; }},
    };
    for (const auto& fall : faelle)
        for (int runde = 0; runde < 2; ++runde) {
            SCOPED_TRACE(std::string(fall.was) + " round " + std::to_string(runde));
            fall.oeffnen();
            ProcessPendingEvents();
            TWindow* w = fall.offen();
            ASSERT_NE(w, nullptr);
            ASSERT_NE(w->GetWidget(), nullptr);
            EXPECT_TRUE(w->GetWidget()->isVisible());
            fall.oeffnen(); // a second command brings the open one up
            ProcessPendingEvents();
            EXPECT_EQ(fall.offen(), w);
            Schliessen(*w);
            ProcessPendingEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(fall.offen(), nullptr);
        }
    EXPECT_TRUE(Boxen.empty()) << Boxen.front().Text;
}

} // namespace
