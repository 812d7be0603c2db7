// The component information sheet: the layer table's cells (R of a layer without
// conductivity, the decimals by size, a system material, no moisture results), the
// sub-kind line, the unit titles, the walk of the library's information command and a
// picture; and the component chooser's drag cursors.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBauteilDateiDialog.h"
#include "bibliothek/TBauteilInfoDialog.h"
#include "bibliothek/TBauteilWahlDialog.h"
#include "programm/BibliothekIds.h"

#include "core/ByteImage.h"
#include "model/TBauteilDatei.h"
#include "model/TRBauteil.h"
#include "owl/Controls.h"
#include "records/TEinfachBauteil.h"

namespace {

using V = std::vector<std::string>;

// Supplies components with one section and three layers whose values are chosen to reach the
// special cases of the sheet, and reads the fake table back as text.
class TBauteilInfo : public TBibliothekTest
{
protected:
    static TSchicht Schicht(const char* name, double d, double lambda, int gruppe = 1)
    {
        TSchicht s;
        image::SetField(s.Name, name);
        s.Schluessel.Gruppe = static_cast<int16_t>(gruppe);
        s.Dicke = d;
        s.Lambda = lambda;
        s.Rohdichte = 1200;
        s.MuMin = 5;
        s.MuMax = 10;
        s.SpezWaermekapazitaet = 1000;
        s.SdSchicht = 0.99;
        s.Flaechenmasse = -1;
        return s;
    }
    // The component goes into the user library's list and index as well, so the same record serves
    // tests that open the sheet directly and tests that go through the library or the chooser. The
    // returned pointer is for changing values, not for deleting.
    TRBauteil* Bauteil(const char* name, int nummer = 0)
    {
        auto* b = new TRBauteil();
        b->Schluessel.Datenbank = 2;
        b->Schluessel.Gruppe = 1;
        b->Schluessel.Untergruppe = 0;
        b->Schluessel.Nummer = static_cast<int16_t>(nummer);
        image::SetField(b->Name, name);
        b->Bauteilart = 0;
        b->Rsi = 0.13;
        b->Rse = 0.04;
        b->k_Wert = 0.25;
        auto* bereich = new TEinfachBauteil();
        bereich->Nummer = 0;
        bereich->k_Wert = 0.25;
        // The layers add up to 9.99 + 240 + 100 = 349.99, not 375, so a test can tell the stored
        // total from a sum over the layers.
        bereich->DickeGesamt = 375;
        bereich->Flaechenmasse = 320;
        bereich->SdGesamt = 99.9;
        bereich->Diffusion.Tauwassermenge = -2000; // no moisture results
        int16_t n = 0;
        // Taken by value, since the elements of an initializer list are const and the number is
        // still to be set. The layers stand for small thickness, zero conductivity and group 9,
        // the system material.
        for (TSchicht s :
             {Schicht("Putz", 9.99, 0.7), Schicht("Mauerwerk", 240, 0), Schicht("Luftschicht", 100, 0.2, 9)}) {
            s.Nummer = n++;
            bereich->Schichten.Add(s);
        }
        b->Bereiche.Add(bereich);
        Zustand.Bauteile()->Liste.Add(b);
        Zustand.Bauteile()->Index.Add(TBTZeiger(b));
        return b;
    }
    // The table's rows, each its header, then the cells of the columns asked for.
    static V Zeilen(const TTreeListInterface& t, std::initializer_list<int> spalten)
    {
        V z;
        for (int r = 0; r < t.GetRowCount(); ++r) {
            // Column 0 is part of each row without being asked for, so the lists of columns in the
            // tests start at 1.
            std::string zeile = t.GetRowHeader(r) + "|" + t.GetCellText(r, 0);
            for (int s : spalten) zeile += "|" + t.GetCellText(r, s);
            z.push_back(zeile);
        }
        return z;
    }
};

TEST_F(TBauteilInfo, TheLayerTableShowsEachLayerAndTheSums)
{
    TRBauteil* b = Bauteil("Au\xdf"
                           "enwand");
    // A reference into the component, not a copy: the changes made further down have to be seen by
    // the open dialog when it fills the table again.
    TEinfachBauteil& bereich = *b->Bereiche[0];
    TBauteilInfoDialog d(nullptr, IDD_BAUTEILINFO, b);
    d.TabelleSetzen(&Liste);
    // The checks run inside the handler because the modal dialog's controls exist only while
    // Execute is running; the IDCANCEL at its end lets Execute return.
    Dialoge->Dialog([&](TWindow&) {
        EXPECT_EQ(d.Texte[1]->GetCaption(), "Au\xdf"
                                            "enwand");
        EXPECT_EQ(d.Texte[2]->GetCaption(), "");
        EXPECT_EQ(d.Texte[3]->GetCaption(), "0,250");
        // The section has the number 0 but is shown as 1, and as the only one it takes 100%.
        EXPECT_EQ(d.Bereiche->GetString(0), "1 (100%)");
        // Thickness 9.99 two decimals, 240 none; lambda 0 gives R = d x 1000; the system
        // material dashes its moisture columns; without moisture results W_T and W_V dash.
        EXPECT_EQ(Zeilen(Liste, {1, 5, 6, 8, 9, 10}),
                  (V{"Innen|W\xe4rme\xfc"
                     "bergangswiderstand||0,130||||",
                     "|Putz|9,99|0,014|5|0,99|1.000|-", "|Mauerwerk|240|240.000,000|5|0,99|1.000|-",
                     "|Luftschicht|100|0,500|-|-||",
                     "Au\xdf"
                     "en|W\xe4rme\xfc"
                     "bergangswiderstand||0,040||||",
                     "Summe||375|4,000||-|-|-"}));
        // Row 5 is the sum: inside surface, three layers and outside surface take the rows 0 to 4.
        EXPECT_EQ(Liste.GetCellBackground(5, 11), TColor(255, 255, 127));
        // The factor the proof uses is black, the other grey.
        EXPECT_EQ(Liste.GetCellTextColor(1, 6), TColor(0, 0, 0));
        EXPECT_EQ(Liste.GetCellTextColor(1, 7), TColor(192, 192, 192));
        // The s_d sum: two decimals below 100 m, one below 1000 m, none above.
        bereich.Diffusion.Tauwassermenge = 0.012;
        // 100.0 and 1000.0 sit exactly on the limits and already belong to the next format. In
        // "1.000" the dot separates thousands; the decimal sign is the comma.
        for (const auto& [sd, text] : {std::pair{99.9, "99,90"}, {100.0, "100,0"}, {1000.0, "1.000"}}) {
            bereich.SdGesamt = sd;
            d.SchichtenAnzeigen();
            EXPECT_EQ(Liste.GetCellText(5, 8), text) << sd;
        }
        EXPECT_EQ(Liste.GetCellText(5, 10), "0,012");
        // Switched twice, so that the way back to the plain titles is tested too. The material
        // column has no unit and keeps its title.
        d.EinheitenUmschalten();
        EXPECT_EQ(Liste.GetColumns()[1].Titel, "[mm]");
        EXPECT_EQ(Liste.GetColumns()[0].Titel, "Baustoff");
        d.EinheitenUmschalten();
        EXPECT_EQ(Liste.GetColumns()[1].Titel, "Dicke");
        // A section number that no section has leaves the table empty.
        d.Bereiche->AddString("2");
        d.Bereiche->SetSelIndex(1);
        d.BereichWechseln();
        EXPECT_EQ(Liste.GetRowCount(), 0);
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(d.Execute(), IDCANCEL);
}

TEST_F(TBauteilInfo, TheSubKindLineNamesCeilingsAndGroundComponentsOnly)
{
    // Kind 4 takes its line from Deckenart and kind 5 from Erdart. The values 5 and 4 have no text
    // there, and the last case sets both fields on kind 0 to show that they are then ignored.
    TRBauteil* b = Bauteil("B");
    const struct
    {
        int art, decke, erde;
        const char* text;
    } faelle[] = {{4, 2, 0, "Decke unter nicht ausgebautem Dachraum"},
                  {4, 5, 0, ""},
                  {5, 0, 2, "Wand an Erdreich"},
                  {5, 0, 4, ""},
                  {0, 1, 1, ""}};
    for (const auto& f : faelle) {
        b->Bauteilart = static_cast<int16_t>(f.art);
        b->Deckenart = static_cast<int16_t>(f.decke);
        b->Erdart = static_cast<int16_t>(f.erde);
        // The same component is changed for each case, but the dialog is new, so the line is built
        // afresh when it opens.
        TBauteilInfoDialog d(nullptr, IDD_BAUTEILINFO, b);
        Dialoge->Dialog([&](TWindow& w) {
            EXPECT_EQ(d.Texte[2]->GetCaption(), f.text) << f.art << f.decke << f.erde;
            w.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(d.Execute(), IDOK);
    }
}

TEST_F(TBauteilInfo, SchliessenOnTheSecondOfThreeEndsTheWalk)
{
    Bauteil("A", 0);
    Bauteil("B", 1);
    Bauteil("C", 2);
    TBauteilDateiDialog d(nullptr, IDD_BAUTEILDATENBANK, Zustand);
    d.BaumSetzen(&Liste);
    ASSERT_TRUE(d.Create());
    d.Anwender->SetCheck(BF_CHECKED);
    d.Hersteller->SetCheck(BF_UNCHECKED);
    d.CmDatenbankWaehlen();
    Liste.ClearSelection();
    for (int r = 0; r < 3; ++r) Liste.SetRowSelected(r, true);
    d.AuswahlAktualisieren();
    V gesehen;
    // Two answers for three selected components: OK moves on to B, and the cancel there has to end
    // the walk before C. A third sheet would add a name to gesehen.
    for (int antwort : {IDOK, IDCANCEL})
        Dialoge->Dialog([&, antwort](TWindow& w) {
            gesehen.push_back(dynamic_cast<TBauteilInfoDialog&>(w).Texte[0]->GetCaption());
            w.SendMessage(WM_COMMAND, antwort);
        });
    d.CmInfo();
    EXPECT_EQ(gesehen, (V{"A", "B"}));
    // With nothing selected the command shows a message box in place of a sheet.
    Liste.ClearSelection();
    d.AuswahlAktualisieren();
    d.CmInfo();
    ASSERT_EQ(Boxen.size(), 1u);
    // The box text is compared as UTF-8, where the umlaut takes two bytes, whereas component names
    // in these tests use one byte per character.
    EXPECT_EQ(Boxen[0].Text, "Kein Bauteil ausgew\xc3\xa4hlt!");
    d.Destroy();
}

TEST_F(TBauteilInfo, RendersTheSheet)
{
    TRBauteil* b = Bauteil("Au\xdf"
                           "enwand Mauerwerk 36,5");
    // Replaces the -2000 set by Bauteil, so the picture shows moisture figures where there would
    // be dashes.
    b->Bereiche[0]->Diffusion.Tauwassermenge = 0.012;
    b->Bereiche[0]->Diffusion.Verdunstungsmenge = 1.5;
    TBauteilInfoDialog d(nullptr, IDD_BAUTEILINFO, b);
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, BildDatei("bauteilinfo.png")));
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(d.Execute(), IDCANCEL);
}

// The component chooser's drag: over its own list the no-drop cursor, over the choice the
// drop cursor and a drop there.
TEST_F(TBauteilInfo, TheChoosersDragShowsWhereADropIsTaken)
{
    Bauteil("A");
    // Declared before the dialog, which is given its address, so it is destroyed after the dialog.
    TTreeListFake rechts;
    TBauteilWahlDialog d(nullptr, IDD_BAUTEILWAHL, Zustand);
    d.BaumSetzen(&Liste);
    d.GewaehlteSetzen(&rechts);
    ASSERT_TRUE(d.Create());
    Liste.ClearSelection();
    Liste.SetRowSelected(0, true);
    d.AuswahlAktualisieren();
    // A reference to the fake's drag data: the test moves the drag by changing the window in it
    // and reads the dialog's answer from the same object.
    Ablageinfo& a = Liste.Ziehen(d.ChildWithId(IDC_BT_LISTE)->GetHandle(), 0, false);
    d.EvZiehen();
    EXPECT_EQ(a.Cursor, 24104);
    EXPECT_FALSE(a.Annehmen);
    // The same drag, now over the choice: EvZiehen must judge the target anew and turn the earlier
    // refusal into an acceptance.
    a.Fenster = d.ChildWithId(IDC_BW_GEWAEHLTE)->GetHandle();
    d.EvZiehen();
    EXPECT_EQ(a.Cursor, 24101);
    EXPECT_TRUE(a.Annehmen);
    d.EvAblegen();
    // The dropped component is the only row, so the list of chosen ones has no blank row at its
    // end.
    EXPECT_EQ(rechts.GetRowCount(), 1);
    d.Destroy();
}

} // namespace
