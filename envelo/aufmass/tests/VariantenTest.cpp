// The variant dialog: copying up to the limit, deleting, renaming to a unique name, the
// comment in lines of 127 characters and the start options.

#include "AufmassTestHilfen.h"

#include "aufmass/TVariantenManagerDialog.h"
#include "programm/AufmassIds.h"
#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "owl/Menus.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

using V = std::vector<std::string>;

class TVarianten : public TAufmassTest
{
protected:
    // Fetched from the program state at each call, so the tests see the project the dialog works
    // on.
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
    int Ausfuehren(const std::function<void(TVariantenManagerDialog&)>& schritt)
    {
        Dialoge->Dialog([&](TWindow& w) { schritt(dynamic_cast<TVariantenManagerDialog&>(w)); });
        // The dialog is a temporary and is gone when this returns. Its controls can be checked
        // only inside the step, results afterwards only in the project.
        return TVariantenManagerDialog(&D(), IDD_VARIANTENMANAGER, Zustand()).Execute();
    }
    static bool LoeschenImMenue(TModalHandler& dialoge, TVariantenManagerDialog& d)
    {
        // The answer has to wait before the menu opens. The handler is passed in because a static
        // method cannot reach the fixture's Dialoge.
        dialoge.PopupMenu(0);
        d.EvKontextmenue();
        for (const TShownMenuItem& i : dialoge.Popups().back().Items)
            if (i.Id == CM_VARIANTE_LOESCHEN) return i.Enabled;
        // A menu without the entry counts like one with the entry disabled.
        return false;
    }
};

TEST_F(TVarianten, CopyDeleteAndTheLimitOfThirty)
{
    while (P().Varianten.GetItemsInContainer() > 1) P().ProjektLoeschen(P().Varianten[1]->Nummer);
    Ausfuehren([&](TVariantenManagerDialog& d) {
        EXPECT_EQ(d.Baum->GetRowCount(), 1);
        // The last remaining variant cannot be deleted. Button, menu entry and the command itself
        // each keep to this rule.
        EXPECT_FALSE(d.Loeschen->IsWindowEnabled());
        EXPECT_FALSE(LoeschenImMenue(*Dialoge, d));
        d.CmVarianteLoeschen(); // refused without a question
        EXPECT_TRUE(Meldungen().empty());
        d.CmVarianteKopieren();
        EXPECT_EQ(d.Baum->GetRowCount(), 2);
        // A copy is selected as soon as it is made: the second variant has index 1.
        EXPECT_EQ(d.Aktuell, 1);
        EXPECT_TRUE(d.Loeschen->IsWindowEnabled());
        EXPECT_TRUE(LoeschenImMenue(*Dialoge, d));
        while (d.Baum->GetRowCount() < TVariantenManagerDialog::MaxVarianten) d.CmVarianteKopieren();
        // The loop has filled the list to 30, so this copy would be the 31st and is refused with a
        // message.
        d.CmVarianteKopieren();
        EXPECT_EQ(d.Baum->GetRowCount(), 30);
        EXPECT_EQ(Meldungen(), V{"Variante kopieren: Sie k\xc3\xb6nnen nicht mehr als 30 Varianten anlegen! L\xc3\xb6"
                                 "schen Sie eine Variante und wiederholen Sie den Kopiervorgang!"});
        EXPECT_TRUE(RenderToPng(d, Bild("envelo_variantenmanager.png")));
        // The copies are in the project while the dialog is still open. Index 29 is the thirtieth
        // variant, the one selected after the last copy.
        const std::string name = P().Varianten[29]->Name;
        // The answers are used in order: the first deletion is declined and leaves 30 rows, the
        // second is confirmed and leaves 29.
        Antworten({IDNO, IDYES});
        d.CmVarianteLoeschen();
        EXPECT_EQ(d.Baum->GetRowCount(), 30);
        d.CmVarianteLoeschen();
        EXPECT_EQ(d.Baum->GetRowCount(), 29);
        // The question came twice, once for each attempt. The message about the limit is missing
        // here because Meldungen() hands over only what has gathered since its last call.
        EXPECT_EQ(Meldungen(), V(2, "Variante l\xc3\xb6schen: " + name +
                                        " l\xc3\xb6schen? Alle Daten der Variante gehen verloren."));
        // After a deletion the first variant is selected, not the neighbour of the deleted one.
        EXPECT_EQ(d.Aktuell, 0);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(P().Varianten.GetItemsInContainer(), 29u);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
}

// The verdict column reads the one overall verdict: met, not met, and "--" for a proof not
// made (here a Q_P'' that could not be computed, though both overall results are set).
TEST_F(TVarianten, TheVerdictColumnReadsTheOneVerdict)
{
    while (P().Varianten.GetItemsInContainer() > 1) P().ProjektLoeschen(P().Varianten[1]->Nummer);
    // Two copies of variant 0 give three rows, one for each verdict.
    ASSERT_TRUE(P().ProjektKopieren(0));
    ASSERT_TRUE(P().ProjektKopieren(0));
    ASSERT_EQ(P().Varianten.GetItemsInContainer(), 3u);
    // All three start from the same met state, so that the two changes below alone make the rows
    // differ.
    for (TProjekt* v : P().Varianten) {
        v->SWZuPruefen = 0;
        v->EnEVErfuellt = v->NachweisErfuellt = 1;
    }
    // NaN stands for a value that could not be computed. It outweighs the two flags, which remain
    // 1 for this variant.
    P().Varianten[1]->QPDoppelStrich[0] = P().Varianten[1]->QPDoppelStrich[1] = std::nan("");
    // One of the two flags at 0 is enough for "not met"; NachweisErfuellt stays 1.
    P().Varianten[2]->EnEVErfuellt = 0;
    Ausfuehren([&](TVariantenManagerDialog& d) {
        ASSERT_EQ(d.Baum->GetRowCount(), 3);
        EXPECT_EQ(d.Baum->GetCellText(0, 1), Text(IDS_JA));
        EXPECT_EQ(d.Baum->GetCellText(1, 1), "--");
        EXPECT_EQ(d.Baum->GetCellText(2, 1), Text(IDS_NEIN));
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
}

TEST_F(TVarianten, ANameIsMadeUniqueAndAnEmptyOneRefused)
{
    while (P().Varianten.GetItemsInContainer() < 2) ASSERT_TRUE(P().ProjektKopieren(0));
    const std::string erster = P().Varianten[0]->Name;
    Ausfuehren([&](TVariantenManagerDialog& d) {
        d.Baum->SelectRow(1);
        d.EvVarianteGewaehlt();
        // Choosing a row makes its variant the project's current one at once, before OK.
        EXPECT_EQ(P().AktVariante, P().Varianten[1]);
        d.EvNameBearbeiten();
        ASSERT_NE(d.Namenseditor(), nullptr);
        d.Namenseditor()->SetText("");
        // The refusal returns false and keeps the editor open, so the next text can go into the
        // same editor.
        EXPECT_FALSE(d.EvNameBearbeitenBeenden());
        EXPECT_EQ(Meldungen(), V{"Eingabe-Pr\xc3\xbc"
                                 "fung: Geben Sie einen Variantennamen ein!"});
        d.Namenseditor()->SetText(erster.c_str());
        EXPECT_TRUE(d.EvNameBearbeitenBeenden());
        EXPECT_NE(d.Baum->GetCellText(1, 0), erster);
        // rfind with position 0 tests for a prefix, as it looks at the start only. The cell is
        // held to the first ten characters; the whole name is checked in the project after OK.
        EXPECT_EQ(d.Baum->GetCellText(1, 0).rfind(erster.substr(0, 10), 0), 0u);
        EXPECT_NE(d.Baum->GetCellText(1, 0).find('('), std::string::npos);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    const std::string neu = P().Varianten[1]->Name;
    EXPECT_EQ(neu.rfind(erster, 0), 0u);
    // The bracketed addition must come after the complete old name, not replace a part of it.
    EXPECT_GE(neu.find('('), erster.size());
    EXPECT_NE(neu.find(')'), std::string::npos);
}

TEST_F(TVarianten, ACommentIsKeptInLinesOf127AndTheOptionsOnOk)
{
    // Both options start at 0, so the values 1 after the dialog can only come from its check
    // boxes.
    P().VariantenmanagerAnzeigen = 0;
    P().AktVarianteMerken = 0;
    // The comment has 127 + 127 + 46 = 300 characters, with another letter for each expected line.
    const std::string kommentar = std::string(127, 'a') + std::string(127, 'b') + std::string(46, 'c');
    Ausfuehren([&](TVariantenManagerDialog& d) {
        // Setting plain text by code leaves a Qt document unmodified, so the flag is set by hand
        // below.
        d.Kommentar->SetText(kommentar.c_str());
        // As the user typed it.
        qobject_cast<QPlainTextEdit*>(d.Kommentar->GetWidget())->document()->setModified(true);
        d.BeiStart->SetCheck(BF_CHECKED);
        d.LetzteVariante->SetCheck(BF_CHECKED);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(P().VariantenmanagerAnzeigen, 1);
    EXPECT_EQ(P().AktVarianteMerken, 1);
    // The lengths show where the text was cut, the joined lines that no character was lost, added
    // or moved at a cut.
    std::vector<size_t> laengen;
    std::string zusammen;
    for (const TTextString* z : P().AktVariante->Textzeilen1) {
        laengen.push_back(std::strlen(z->Text));
        zusammen += z->Text;
    }
    EXPECT_EQ(laengen, (std::vector<size_t>{127, 127, 46}));
    EXPECT_EQ(zusammen, kommentar);
    // Shown again as it was.
    Ausfuehren([&](TVariantenManagerDialog& d) {
        // The lines are joined again without breaks, so the cuts at 127 do not show in the editor.
        EXPECT_EQ(d.Kommentar->GetCaption(), kommentar);
        d.CloseWindow(IDCANCEL);
    });
}

} // namespace
