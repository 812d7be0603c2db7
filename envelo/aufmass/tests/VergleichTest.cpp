// The component comparison: the choice of each side from the variant's component types
// and sections, and OK refusing a section that cannot show the chosen diagram.

#include "AufmassTestHilfen.h"

#include "aufmass/TBTVergleichDialog.h"
#include "programm/AufmassIds.h"

#include "core/ByteImage.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"

#include <functional>

namespace {

using V = std::vector<std::string>;

// Gives the project a known content before each test: the first variant has a wall with a layered
// and a fixed section and a roof with one section, a second variant has a ceiling. The tree rows
// of the tests follow from this order.
class TVergleich : public TAufmassTest
{
protected:
    void SetUp() override
    {
        TAufmassTest::SetUp();
        TGesamtProjekt& p = *Zustand().Projekt();
        TProjekt& erste = *p.Varianten[0];
        // Component types already in the variant would shift the row numbers the tests rely on.
        erste.RBauteile.Flush();
        Wand = Typ(erste, "Wand", 0, {{"Bereich 1", false}, {"Bereich 2", true}});
        Typ(erste, "Dach", 2, {{"Sparren", false}});
        auto* zweite = new TProjekt();
        // The number is taken before the variant is added, so it equals the index the variant is
        // about to get.
        zweite->Nummer = static_cast<int16_t>(p.Varianten.GetItemsInContainer());
        image::SetField(zweite->Name, "Variante B");
        p.Varianten.Add(zweite);
        Decke = Typ(*zweite, "Decke", 4, {{"Feld", false}});
    }
    void TearDown() override
    {
        Dialog.reset(); // before the project dialog, its parent, goes
        TAufmassTest::TearDown();
    }
    // A component type with sections: layered ones with one layer, or of a fixed U-value.
    static TRBauteil* Typ(TProjekt& v, const char* name, int16_t art,
                          std::initializer_list<std::pair<const char*, bool>> bereiche)
    {
        auto* t = new TRBauteil();
        image::SetField(t->Name, std::string(name));
        t->Bauteilart = art;
        t->Nummer = static_cast<int16_t>(v.RBauteile.GetItemsInContainer());
        int16_t n = 0;
        for (const auto& [b, fest] : bereiche) {
            auto* e = new TEinfachBauteil();
            image::SetField(e->Name, std::string(b));
            e->Nummer = n++;
            // 1 marks a section entered with a fixed U-value. It gets no layer, and that is the
            // section refused for the Glaser diagram.
            e->Eingabeart = fest ? 1 : 0;
            if (!fest) e->Schichten.Add(TSchicht());
            t->Bereiche.Add(e);
        }
        v.RBauteile.Add(t);
        return t;
    }
    int Ausfuehren(const std::function<void(TBTVergleichDialog&)>& schritt, TBTVergleichDialog*& ergebnis)
    {
        // The step is held by reference, which is enough because Execute runs it before this
        // method returns.
        Dialoge->Dialog([&](TWindow& w) { schritt(dynamic_cast<TBTVergleichDialog&>(w)); });
        Dialog = std::make_unique<TBTVergleichDialog>(&D(), IDD_BAUTEILVERGLEICH, Zustand().Projekt());
        // Only borrowed: the fixture keeps the dialog after Execute so that a test can read its
        // choice. The pointer is valid until TearDown or the next call.
        ergebnis = Dialog.get();
        return Dialog->Execute();
    }
    // Both point into the project's lists and serve to compare identity, not just names.
    TRBauteil *Wand = nullptr, *Decke = nullptr;
    std::unique_ptr<TBTVergleichDialog> Dialog;
};

TEST_F(TVergleich, OkAtOnceComparesTheFirstSectionWithItself)
{
    TBTVergleichDialog* d = nullptr;
    EXPECT_EQ(Ausfuehren(
                  [&](TBTVergleichDialog& w) {
                      for (TTreeList* b : w.Baum) {
                          // Two types and three sections make five rows: 0 wall, 1 and 2 its
                          // sections, 3 roof, 4 its section. Rows under a closed type are counted
                          // too.
                          ASSERT_EQ(b->GetRowCount(), 5);
                          // The second column names the kind by Bauteilart, here 0. The literal is
                          // split after \xdf because the "e" that follows would be read as a hex
                          // digit.
                          EXPECT_EQ(b->GetCellText(0, 1), "Au\xdf"
                                                          "enwand");
                          EXPECT_EQ(b->GetCellText(1, 0), "Bereich 1");
                          EXPECT_FALSE(b->IsRowOpen(0));
                      }
                      // No function is installed in InfoZeigen during this test, so the button has
                      // nothing to call.
                      EXPECT_FALSE(w.Info[0]->IsWindowEnabled());
                      w.SendMessage(WM_COMMAND, IDOK);
                  },
                  d),
              IDOK);
    // With nothing chosen, both sides start on the first type and its first section, and comparing
    // a section with itself is allowed.
    EXPECT_EQ(d->Bauteil[0], Wand);
    EXPECT_EQ(d->Bauteil[1], Wand);
    EXPECT_EQ(d->Bereich[0], Wand->Bereiche[0]);
    EXPECT_EQ(d->Bereich[1], Wand->Bereiche[0]);
    EXPECT_EQ(d->Diagrammart, 0);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TVergleich, ASectionOfFixedUValueCannotShowTheGlaserDiagram)
{
    TBTVergleichDialog* d = nullptr;
    EXPECT_EQ(Ausfuehren(
                  [&](TBTVergleichDialog& w) {
                      // Row 2 is "Bereich 2", the section with the fixed U-value.
                      w.Baum[0]->SelectRow(2);
                      w.AuswahlLesen(0);
                      EXPECT_EQ(w.Bereich[0], Wand->Bereiche[1]);
                      w.Baum[1]->SelectRow(3); // a type row: its first section
                      w.AuswahlLesen(1);
                      EXPECT_STREQ(w.Bereich[1]->Name, "Sparren");
                      // Both buttons are set by hand, as setting one by code need not clear the
                      // other; DiagrammartWaehlen then takes over the choice.
                      w.Glaser->SetCheck(BF_CHECKED);
                      w.Temperatur->SetCheck(BF_UNCHECKED);
                      w.DiagrammartWaehlen();
                      w.SendMessage(WM_COMMAND, IDOK);
                      EXPECT_EQ(Meldungen(),
                                V{"Glaserdiagramm anzeigen: Das links ausgew\xc3\xa4hlte Bauteil l\xc3\xa4\xc3\x9f"
                                  "t sich nicht anzeigen.\nW\xc3\xa4hlen Sie ein anderes Bauteil bzw. einen "
                                  "anderen Bereich aus!"});
                      // A refused OK leaves the dialog open, so the choice can be corrected in the
                      // same run.
                      EXPECT_TRUE(w.IsWindow());
                      // Another variant on the left: its first type and section, all rows closed.
                      w.AlleAufklappen(0);
                      // Index 1 is the second variant. Its ceiling has a layered section, so the
                      // OK below succeeds with the Glaser diagram still chosen.
                      w.Varianten[0]->SetSelIndex(1);
                      w.VarianteWaehlen(0);
                      EXPECT_EQ(w.Bauteil[0], Decke);
                      EXPECT_FALSE(w.Baum[0]->IsRowOpen(0));
                      w.AlleAufklappen(1);
                      EXPECT_TRUE(RenderToPng(w, Bild("envelo_bauteilvergleich.png")));
                      w.SendMessage(WM_COMMAND, IDOK);
                  },
                  d),
              IDOK);
    EXPECT_EQ(d->Diagrammart, 1);
    EXPECT_EQ(d->Bereich[0], Decke->Bereiche[0]);
}

// With the libraries installed, "Bauteil-Info" shows the side's chosen type; without a type nothing.
TEST_F(TVergleich, BauteilInfoShowsTheChosenTypeOfItsSide)
{
    std::vector<TRBauteil*> gezeigt;
    // Must be set before Ausfuehren creates the dialog, whose buttons are enabled only with it.
    TBTVergleichDialog::InfoZeigen = [&](TWindow*, TRBauteil* typ) { gezeigt.push_back(typ); };
    TBTVergleichDialog* d = nullptr;
    EXPECT_EQ(Ausfuehren(
                  [&](TBTVergleichDialog& w) {
                      EXPECT_TRUE(w.Info[0]->IsWindowEnabled());
                      EXPECT_TRUE(w.Info[1]->IsWindowEnabled());
                      // Moves the left side to the second variant, so that the two sides show
                      // different types and a mix-up would be noticed.
                      w.Varianten[0]->SetSelIndex(1);
                      w.VarianteWaehlen(0);
                      w.SendMessage(WM_COMMAND, IDC_BV_INFO_LINKS);
                      w.SendMessage(WM_COMMAND, IDC_BV_INFO_RECHTS);
                      // Without a type the button's command must not reach InfoZeigen, so the list
                      // below has two entries, not three.
                      w.Bauteil[1] = nullptr;
                      w.SendMessage(WM_COMMAND, IDC_BV_INFO_RECHTS);
                      w.SendMessage(WM_COMMAND, IDCANCEL);
                  },
                  d),
              IDCANCEL);
    // InfoZeigen is static and its function refers to the local list, so it must be cleared before
    // the test ends. It would also enable the buttons in the other tests.
    TBTVergleichDialog::InfoZeigen = nullptr;
    EXPECT_EQ(gezeigt, (std::vector<TRBauteil*>{Decke, Wand}));
}

TEST_F(TVergleich, CancelReturnsCancel)
{
    TBTVergleichDialog* d = nullptr;
    // The dialog's result is the value given to CloseWindow, not a fixed one.
    EXPECT_EQ(Ausfuehren([](TBTVergleichDialog& w) { w.CloseWindow(IDCANCEL); }, d), IDCANCEL);
}

} // namespace
