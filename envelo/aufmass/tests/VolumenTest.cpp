// The heated building volume and the air volume of the current variant: the dialogs work on
// copies of the variant's lists, OK takes the copy and the sum, and the air volume's choice.

#include "AufmassTestHilfen.h"

#include "programm/AufmassIds.h"
#include "programm/ProjektDialoge.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "owl/Controls.h"
#include "programm/EnveloIds.h"

#include <functional>

namespace {

using V = std::vector<std::string>;

class TVolumen : public TAufmassTest
{
protected:
    TProjekt& Variante() { return *Zustand().Projekt()->AktVariante; }
    void Formeldialog(const std::function<void(TFlaechenVolumenDialog&)>& schritt)
    {
        // The step is copied, since this method returns before the dialog opens and a reference to
        // it would dangle by then.
        Dialoge->Dialog([=](TWindow& w) { schritt(dynamic_cast<TFlaechenVolumenDialog&>(w)); });
    }
    // The choice of dialog 1017: explicit entry or not, ended with OK, Abbruch or its entry button.
    void Luftwahl(bool eingeben, int ende)
    {
        Dialoge->Dialog([=](TWindow& d) {
            // The two boxes are set opposite to each other, as setting one by code does not rely
            // on the other following.
            dynamic_cast<TCheckBox*>(d.ChildWithId(101))->SetCheck(eingeben ? BF_UNCHECKED : BF_CHECKED);
            dynamic_cast<TCheckBox*>(d.ChildWithId(103))->SetCheck(eingeben ? BF_CHECKED : BF_UNCHECKED);
            // Tells the dialog of the new choice, as a click would; setting the boxes alone may
            // not reach it.
            d.SendMessage(WM_COMMAND, 103);
            // ID_LUFTVOLUMEN_EINGEBEN serves as a marker here: it is turned into a press of button
            // 105, while IDOK and the like are sent as they are.
            d.SendMessage(WM_COMMAND, ende == ID_LUFTVOLUMEN_EINGEBEN ? 105 : ende);
        });
    }
};

TEST_F(TVolumen, AnEmptyListShowsTheDefaultEntryAndCancelRemovesIt)
{
    Variante().Gebaeudevolumen.Flush();
    Formeldialog([](TFlaechenVolumenDialog& d) {
        EXPECT_EQ(d.Liste->GetRowCount(), 1);
        EXPECT_EQ(d.Liste->GetCellText(0, 1), "Volumen 1");
        EXPECT_EQ(d.Liste->GetColumns()[2].Titel, "Volumen [m3]");
        // Changes the default entry, so that Cancel has something to discard.
        d.Aktuell->Wert = 99;
        d.CloseWindow(IDCANCEL);
    });
    // The project may count as changed already, so the test compares before and after instead of
    // expecting false.
    const bool vorher = Zustand().ProjektGeaendert();
    D().BeheiztesVolumenEingeben();
    // No step left waiting proves that the dialog did open and the checks in it ran.
    EXPECT_EQ(Dialoge->Pending(), 0u);
    EXPECT_EQ(Variante().Gebaeudevolumen.GetItemsInContainer(), 0u);
    EXPECT_EQ(Zustand().ProjektGeaendert(), vorher);
}

TEST_F(TVolumen, OkTakesTheEditedCopyAndItsSumDeletingAllGivesZero)
{
    // The reference stays usable across the dialogs, because OK changes the content of this list
    // and not the list object.
    TDimListe& liste = Variante().Gebaeudevolumen;
    liste.Flush();
    for (double w : {300.0, 150.5}) {
        TDimVolumen* e = Eintrag("Teil", w);
        e->Position = static_cast<int16_t>(liste.GetItemsInContainer());
        liste.Add(e);
    }
    // Kept for its address only; the entry itself may be gone after OK.
    TDimVolumen* erster = liste[0];
    Formeldialog([](TFlaechenVolumenDialog& d) {
        EXPECT_EQ(d.Summe->GetCaption(), "450.500");
        // Copies the first entry, 300: 450.5 + 300 = 750.5, the sum expected in V_e.
        d.CmKopieren();
        d.SendMessage(WM_COMMAND, IDOK);
    });
    D().BeheiztesVolumenEingeben();
    ASSERT_EQ(liste.GetItemsInContainer(), 3u);
    EXPECT_NE(liste[0], erster); // the copy took the list's place
    EXPECT_DOUBLE_EQ(Variante().V_e, 750.5);
    EXPECT_TRUE(Zustand().ProjektGeaendert());

    Formeldialog([this](TFlaechenVolumenDialog& d) {
        // Each deletion asks once, so three entries need three answers.
        Antworten({IDOK, IDOK, IDOK});
        for (int i = 0; i < 3; ++i) d.CmLoeschen();
        d.SendMessage(WM_COMMAND, IDOK);
    });
    D().BeheiztesVolumenEingeben();
    // An empty list is a valid result of OK: the default entry is not put back and the sum becomes
    // 0.
    EXPECT_EQ(liste.GetItemsInContainer(), 0u);
    EXPECT_DOUBLE_EQ(Variante().V_e, 0.0);
}

TEST_F(TVolumen, ASmallAirVolumeIsWarnedAbout)
{
    // The limit lies between the two cases: 9.5 is warned about, exactly 10 is not.
    const struct
    {
        double Wert;
        bool Warnung;
    } faelle[] = {{9.5, true}, {10.0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Wert);
        Variante().Luftvolumen.Flush();
        Variante().V_LuftEingegeben = 0;
        // The steps are queued in the order the dialogs open: first the choice, whose button then
        // leads to the formula dialog.
        Luftwahl(true, ID_LUFTVOLUMEN_EINGEBEN);
        Formeldialog([&](TFlaechenVolumenDialog& d) {
            // The flushed list shows the default entry, so row 0 exists; column 2 holds the
            // volume.
            d.ZelleOeffnen(0, 2);
            d.Zelleneditor()->SetText(std::to_string(f.Wert).c_str());
            EXPECT_TRUE(d.BearbeitungBeenden());
            d.SendMessage(WM_COMMAND, IDOK);
        });
        // Drops older messages, so that the count below covers this run only.
        Meldungen();
        D().LuftvolumenEingeben();
        // The warning does not hold back the value: mode and volume are taken in both cases.
        EXPECT_EQ(Variante().V_LuftEingegeben, 1);
        EXPECT_DOUBLE_EQ(Variante().V_Luft, f.Wert);
        const V m = Meldungen();
        EXPECT_EQ(m.size(), f.Warnung ? 1u : 0u);
        if (f.Warnung)
            EXPECT_EQ(m[0].rfind("Eingabepr\xc3\xbc"
                                 "fung: Sie haben ein unrealistisch kleines Luftvolumen",
                                 0),
                      0u);
    }
}

TEST_F(TVolumen, TheChoiceWithOkOnlySwitchesTheMode)
{
    Variante().V_LuftEingegeben = 0;
    Variante().Luftvolumen.Flush();
    // No step is queued for the formula dialog, as OK in the choice must not open it.
    Luftwahl(true, IDOK);
    D().LuftvolumenEingeben();
    EXPECT_EQ(Dialoge->Pending(), 0u);
    EXPECT_EQ(Variante().V_LuftEingegeben, 1);
    EXPECT_EQ(Variante().Luftvolumen.GetItemsInContainer(), 0u);
    // Cancel changes nothing; the table choice switches back.
    Dialoge->EndDialog(IDCANCEL);
    D().LuftvolumenEingeben();
    EXPECT_EQ(Variante().V_LuftEingegeben, 1);
    // Starts from the mode 1 left by the cancelled dialog, so the 0 below comes from this choice.
    Luftwahl(false, IDOK);
    D().LuftvolumenEingeben();
    EXPECT_EQ(Variante().V_LuftEingegeben, 0);
    // The main menu's commands reach the project dialog.
    EXPECT_TRUE(Aktiviert(CM_LUFTVOLUMEN));
    EXPECT_TRUE(Aktiviert(CM_GEBAEUDEVOLUMEN));
}

} // namespace
