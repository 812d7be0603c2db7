// The window-construction editor as a user meets it, on the running program: the list of
// placed windows with its sum row, typed values recalculated at once, the method display,
// closing with its question and checks, the library record written back, a placed window
// deleted while the editor is open, the entry aids through stand-ins, the further window
// data, a placement that names no placed window, and pictures of the editor.

#include "EnveloTestHilfen.h"

#include "fenster/Fensterhilfen.h"
#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterHerstellerDialog.h"
#include "fenster/TFensterWindow.h"
#include "programm/FensterIds.h"
#include "project/TProgrammEditoren.h"

#include "aufmass/TFlaechenVolumenDialog.h"
#include "guidesteps/KorrekturUwIds.h"
#include "guidesteps/VerschattungIds.h"

#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "shell/bauphysMDIClient.h"

#include "model/TDimVolumen.h"
#include "model/TFensterDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "support/Bildschirmpruefung.h"
#include "support/Gebietsschema.h"
#include "support/Projektbau.h"

#include "controls/TTreeList.h"
#include "controls/TTreeListInterface.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/TModalHandler.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace projektbau;

// Aids that the tests answer: each one present, its answer scripted.
class TTesthilfen : public TFehlendeFensterhilfen
{
public:
    bool Vorhanden(THilfe) const override { return true; }
    // Plays the area dialog: it records what the editor handed over, then either refuses, leaving
    // list and l_g untouched, or writes 2.5 into the first entry and 6.0 into l_g. Confirming
    // needs a list with at least one entry, because the first one is written without a look at the
    // count.
    bool FlaecheEingeben(TWindow&, const TPFenster&, TDimListe& eintraege, long&, double& l_g, double&) override
    {
        ++Flaechenaufrufe;
        EintraegeGesehen = static_cast<int>(eintraege.GetItemsInContainer());
        // Only the first name seen is kept, so a later call in the same test does not overwrite
        // what the first call was given.
        if (eintraege.GetItemsInContainer() > 0 && ErsterName.empty()) ErsterName = (*eintraege.begin())->Name;
        if (!FlaecheBestaetigen) return false;
        (*eintraege.begin())->Wert = 2.5;
        l_g = 6.0;
        return true;
    }
    bool F_xEingeben(TWindow&, TF_xDaten& d) override
    {
        // The factor is marked as the user's own and handed back as text with a decimal point,
        // which the editor has to turn into a number.
        d.Eigen = 1;
        image::SetField(d.Wert, "0.5");
        return true;
    }
    // False means the aid answers like a cancelled dialog; a test has to set it before the call
    // that is to be confirmed.
    bool FlaecheBestaetigen = false;
    int Flaechenaufrufe = 0;
    // Starts at -1 so that an aid that was not called differs from one that was given an empty
    // list.
    int EintraegeGesehen = -1;
    std::string ErsterName;
};

// Gives each test a running program with a copied sample project, one window type and two placed
// windows of it in the same wall. Typ, Eins and Zwei point into the project, so a test that edits
// through them changes the very objects the editor shows. Editor is set by Oeffnen, and Liste and
// Sichtbar work on it, so they may be used only after that call.
class TFensterEditor : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
        TProjekt& v = Variante();
        TFassade& f = Fassade(v, "Testfassade", FassadeAussenluft, 0, 90, true);
        TRBauteil& wand = Bauteil(v, "Testwand", BauteilartAussenwand, 0, 0.13, {Bereich(100, {})});
        TPBauteil& wirt = Platzieren(v, wand, f, "Wand Test", 40);
        Typ = &Fenstertyp(v, "Testfenster", 1.3);
        // Fenster A has 1.0 x 1.2 = 1.2 m2 and a count of 1, Fenster B 2.0 x 1.5 x 2 = 6.0 m2. The
        // areas and the sum of 7.2 expected in the tests come from these two lines.
        Eins = &Fenster(v, *Typ, wirt, f, "Fenster A", 1.0, 1.2);
        Zwei = &Fenster(v, *Typ, wirt, f, "Fenster B", 2.0, 1.5, 2);
        // Comes last, so that the model is calculated with the wall and both windows in place
        // before an editor reads it.
        v.ModellNeuBerechnen();
    }
    // The project dialog closes the editors it opened before the project goes; an editor
    // the test opened itself is closed here, without the question.
    void TearDown() override
    {
        // The loop runs over a copy, because a closing editor takes its entry out of the
        // directory's own list and would upset an iteration over it.
        for (const TListenfenster& e : std::vector<TListenfenster>(Fensterverzeichnis().Fenstereditoren))
            if (auto* f = dynamic_cast<TFensterWindow*>(e.Fenster)) {
                f->Dialog->Geaendert = 0;
                if (f->CanClose()) f->CloseAndDelete();
            }
        // Events still waiting are handled before the base class takes the program down, and the
        // pointer to the closed editor is dropped.
        ProcessPendingEvents();
        Editor = nullptr;
        TEnveloTest::TearDown();
    }
    TProjekt& Variante() const { return *Zustand().Projekt()->AktVariante; }
    // Opens the editor in the main client and lets pending events run, so the dialog is filled
    // when the test reads it. modus 1 edits a type of the project, 0 a record of the library.
    // Without hilfen the editor works with the program's own aids.
    TFensterBearbeitenDialog& Oeffnen(TRFenster& typ, TPFenster* p = nullptr, int modus = 1,
                                      TFensterhilfen* hilfen = nullptr)
    {
        Editor = FensterEditorOeffnen(*App->MdiClient, Zustand(), typ, p, modus, hilfen);
        ProcessPendingEvents();
        return *Editor->Dialog;
    }
    TTreeListInterface& Liste() const { return *Editor->Dialog->Liste(); }
    bool Sichtbar(int id) const
    {
        TWindow* c = Editor->Dialog->ChildWithId(id);
        // isHidden looks at the control's own hidden state, while isVisible would also need every
        // parent on the screen. An id that the dialog does not have counts as not shown.
        return c && c->GetWidget() && !c->GetWidget()->isHidden();
    }
    std::string Bild(const std::string& name) const { return (fs::current_path() / name).string(); }

    TRFenster* Typ = nullptr;
    TPFenster *Eins = nullptr, *Zwei = nullptr;
    TFensterWindow* Editor = nullptr;
};

TEST_F(TFensterEditor, ListeMitSummenzeileUndBilder)
{
    // Set before opening, since the caption and the enabled state of the radiator cover are
    // checked on the freshly opened editor.
    Zwei->Heizkoerper = 2;
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Zwei);
    EXPECT_TRUE(d.Abdeckung->IsWindowEnabled());
    EXPECT_EQ(d.Abdeckung->GetCaption(), "fensterseitige Abdeckung, nicht demontierbar");
    // Two placed windows and the sum row; row 1 is Fenster B with both of its pieces, 2 x 3.00 =
    // 6.00.
    ASSERT_EQ(Liste().GetRowCount(), 3);
    EXPECT_EQ(Liste().GetCellText(0, 0), "Fenster A");
    EXPECT_EQ(Liste().GetCellText(1, 3), "6,00");
    EXPECT_EQ(Liste().GetCellText(2, 0), "Summe");
    EXPECT_EQ(Liste().GetCellText(2, 3), "7,20");
    EXPECT_EQ(Liste().GetCellText(2, 6), "---"); // direct entry: no psi supplement
    EXPECT_EQ(Liste().GetCellBackground(2, 9), TColor(255, 255, 127));
    // The editor was opened for Zwei, so the second window is current and not the first one of the
    // list.
    EXPECT_EQ(d.ProjektfensterIndex, 1);
    EXPECT_EQ(Liste().GetSelectedRow(), 1);
    EXPECT_FALSE(Sichtbar(IDC_FB_KEINE_PROJEKTFENSTER));
    EXPECT_EQ(Editor->GetCaption(), "Fensteraufbau Testfenster");

    // Each method's fields as they show: every text whole, every control inside its frame.
    std::string befunde;
    // Collects the findings of all methods in one string, so a single run names every control that
    // does not fit and the comparison with "" prints them together.
    const auto pruefen = [&](const std::string& name) {
        for (const std::string& b : bildschirm::Pruefen(*Editor->GetWidget(), name)) befunde += "\n  " + b;
    };
    pruefen("Fenstereditor");
    // The window list's heads keep their titles whole in the header's font, with the margins
    // the header draws beside a title.
    auto* liste = dynamic_cast<TTreeList*>(&Liste());
    ASSERT_NE(liste, nullptr);
    auto* ansicht = static_cast<QTreeView*>(liste->GetWidget());
    const QHeaderView* kopf = ansicht->header();
    for (int i = 0; i < kopf->count(); ++i) {
        // A hidden column has no width to hold its title and would fail the comparison below.
        if (kopf->isSectionHidden(i)) continue;
        const QString titel = ansicht->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_GE(kopf->sectionSize(i), QFontMetrics(kopf->font()).horizontalAdvance(titel) + 8) << titel.toStdString();
    }
    // The test makes the choice in the list and calls the display method itself, then lets the
    // layout settle before the picture is taken and the controls are measured.
    d.Verfahren->SetSelIndex(1);
    d.VerfahrenAnzeigen();
    ProcessPendingEvents();
    EXPECT_TRUE(RenderToPng(*Editor, Bild("fenstereditor_verfahren1.png")));
    pruefen("Fenstereditor Verfahren 1");
    d.Verfahren->SetSelIndex(2);
    d.VerfahrenAnzeigen();
    ProcessPendingEvents();
    EXPECT_TRUE(RenderToPng(*Editor, Bild("fenstereditor_verfahren2.png")));
    pruefen("Fenstereditor Verfahren 2");
    EXPECT_EQ(befunde, "");
    // The small size is only drawn, after the findings have been compared: at 500 x 300 the
    // controls are not required to fit.
    Editor->GetWidget()->resize(500, 300);
    ProcessPendingEvents();
    EXPECT_TRUE(RenderToPng(*Editor, Bild("fenstereditor_klein.png")));
}

TEST_F(TFensterEditor, OhneProjektfensterUndOkOhneFrage)
{
    // A type without any placed window: the hint replaces the list and the count, while the fields
    // still hold the inclination 90 and the count 1.
    TRFenster& leer = Fenstertyp(Variante(), "Leer", 1.1);
    TFensterBearbeitenDialog& d = Oeffnen(leer);
    EXPECT_TRUE(Sichtbar(IDC_FB_KEINE_PROJEKTFENSTER));
    EXPECT_FALSE(Sichtbar(IDC_FB_LISTE));
    EXPECT_FALSE(Sichtbar(IDC_FB_ANZAHL));
    EXPECT_EQ(d.Neigung->GetCaption(), "90");
    EXPECT_EQ(d.Anzahl->GetCaption(), "1");
    // The number of boxes is compared with the number before, so a box shown earlier while the
    // project was opened does not count against CmOk.
    const size_t vorher = Boxen.size();
    d.CmOk();
    ProcessPendingEvents();
    EXPECT_EQ(Boxen.size(), vorher);
    EXPECT_TRUE(Fensterverzeichnis().Fenstereditoren.empty());
}

TEST_F(TFensterEditor, SummenzeileWaehltDasLetzteFenster)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    // Row 2 is the sum row and stands for no window. The handler has to settle on the last real
    // window and move the selection back to row 1, otherwise the fields and the marked row would
    // disagree.
    Liste().SelectRow(2);
    d.EvProjektfensterGewaehlt();
    EXPECT_EQ(d.ProjektfensterIndex, 1);
    EXPECT_EQ(d.Projektfenster, Zwei);
    EXPECT_EQ(Liste().GetSelectedRow(), 1);
    EXPECT_EQ(d.Anzahl->GetCaption(), "2");
}

TEST_F(TFensterEditor, EingetippteWerteSofortBerechnet)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    // Setting the text is all the test does; the model, the area 3 x 1.2 = 3.60 in the list and
    // the edit flag have to follow without any further call.
    d.Anzahl->SetText("3");
    EXPECT_EQ(Eins->Anzahl, 3);
    EXPECT_EQ(Liste().GetCellText(0, 3), "3,60");
    EXPECT_EQ(d.Geaendert, 1);
    // Direct entry: U_w,BW is U_w plus the correction, never below 0.
    Typ->DeltaU_w = -0.2;
    // The correction was put into the type first, because the text change starts the calculation
    // at once: 0.1 - 0.2 = -0.1, which is raised to 0.
    d.Uw->SetText("0.1");
    EXPECT_DOUBLE_EQ(Typ->U_w, 0.1);
    EXPECT_DOUBLE_EQ(Typ->U_wBW, 0.0);
    EXPECT_EQ(d.UwBW->GetCaption(), "0.00");
}

// On a German desktop the edits and the placed-window table show the decimal comma; a value
// typed with a comma or a point is taken whole, and a gain not computed shows the fill text.
TEST_F(TFensterEditor, GermanDesktopShowsTheCommaAndTakesCommaOrPoint)
{
    // Stands before Oeffnen, so the editor is created and filled under the German settings. Where
    // they cannot be set the test is skipped, as the comma could not be expected.
    TDeutschesGebietsschema deutsch;
    if (!deutsch.Gesetzt()) GTEST_SKIP() << TDeutschesGebietsschema::Hinweis;
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Zwei);
    // What the edit shows, not what it hands on (that has a point).
    const auto gezeigt = [](TEdit* e) {
        // The widget of an edit may be the line edit itself or hold one inside, so both are tried.
        auto* zeile = qobject_cast<QLineEdit*>(e->GetWidget());
        if (!zeile) zeile = e->GetWidget()->findChild<QLineEdit*>();
        return zeile ? zeile->text().toStdString() : std::string();
    };
    EXPECT_EQ(gezeigt(d.Uw), "1,30");
    for (TEdit* e : {d.Korrekturwert, d.UwBW, d.Rahmenanteil, d.Paneelanteil, d.G, d.Ug, d.UfBW, d.PsiG, d.Neigung})
        EXPECT_EQ(gezeigt(e).find('.'), std::string::npos) << gezeigt(e);
    // The index of direct entry is remembered and comes last in the loop, because the values typed
    // further down go into U_w itself, which the other methods calculate.
    const int direkt = d.Verfahren->GetSelIndex();
    for (int verfahren : {1, 2, direkt}) { // the presets of the methods' tables too
        d.Verfahren->SetSelIndex(verfahren);
        d.VerfahrenAnzeigen();
        ProcessPendingEvents();
        EXPECT_EQ(gezeigt(d.PsiG).find('.'), std::string::npos) << verfahren << " " << gezeigt(d.PsiG);
    }
    EXPECT_EQ(Liste().GetCellText(1, 3), "6,00");
    EXPECT_EQ(Liste().GetCellText(2, 3), "7,20");
    // Covers the sum row too: ten cells in each of the three rows, none with a point or a "nan".
    for (int r = 0; r < Liste().GetRowCount(); ++r)
        for (int c = 0; c < 10; ++c) {
            const std::string zelle = Liste().GetCellText(r, c);
            EXPECT_EQ(zelle.find('.'), std::string::npos) << r << " " << c << " " << zelle;
            EXPECT_EQ(zelle.find("nan"), std::string::npos) << r << " " << c << " " << zelle;
        }
    for (const char* getippt : {"1,4", "1.4"}) {
        SCOPED_TRACE(getippt);
        QWidget* zeile = d.Uw->GetWidget();
        // Goes through real key presses, since the separator matters only for what a user types.
        // Ctrl+A selects the old text so that the new one replaces it instead of being added to
        // it.
        zeile->setFocus();
        QTest::keyClick(zeile, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(zeile, getippt);
        ProcessPendingEvents();
        EXPECT_DOUBLE_EQ(Typ->U_w, 1.4);
    }
    // A solar gain not computed: the fill text in its column, never "nan".
    Zwei->Q_SMonat = Zwei->Q_SVereinfacht = std::numeric_limits<double>::quiet_NaN();
    // The gains were changed in the model and not through a field, so the list has to be refreshed
    // by hand. Both are NaN, so it does not matter which of the two the column shows.
    d.ProjektfensterlisteAktualisieren();
    ProcessPendingEvents();
    for (int c = 0; c < 10; ++c) EXPECT_EQ(Liste().GetCellText(1, c).find("nan"), std::string::npos) << c;
}

TEST_F(TFensterEditor, PaneeleNachVerfahrenUndAnteil)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    d.Verfahren->SetSelIndex(1);
    d.VerfahrenAnzeigen();
    // Pins the limit from which a panel share counts: 0.001 % still hides the panel's fields,
    // 0.002 % shows them.
    d.Paneelanteil->SetText("0.001");
    EXPECT_FALSE(Sichtbar(IDC_FB_U_P));
    d.Paneelanteil->SetText("0.002");
    EXPECT_TRUE(Sichtbar(IDC_FB_U_P));
    EXPECT_TRUE(Sichtbar(IDC_FB_PANEELTYP));
    // Method 1: frame 30 %, U_g 1.1, U_f,BW 1.4 gives 1.19.
    d.Paneelanteil->SetText("0");
    d.Rahmenanteil->SetText("30");
    d.Ug->SetText("1.1");
    d.UfBW->SetText("1.4");
    // The glazing takes 100 - 30 - 0 = 70 %, so U_w = 0.01 x (70 x 1.1 + 30 x 1.4) = 0.77 + 0.42 =
    // 1.19. The tolerance allows for the rounding of doubles, and the caption shows two decimals.
    EXPECT_NEAR(Typ->U_w, 1.19, 1e-12);
    EXPECT_EQ(d.Uw->GetCaption(), "1.19");
    // Method 2 hides the shares and the panel, and sets 30 % and 0 at once.
    d.Paneelanteil->SetText("0.5");
    // The panel share was just set to 0.5, so the 0 expected at the end can only come from the
    // change of method.
    d.Verfahren->SetSelIndex(2);
    // Both buttons are set by hand before VerfahrenAnzeigen, which takes the frame share from
    // them.
    d.Rahmen30->SetCheck(BF_CHECKED);
    d.Rahmen20->SetCheck(BF_UNCHECKED);
    d.VerfahrenAnzeigen();
    EXPECT_FALSE(Sichtbar(IDC_FB_RAHMENANTEIL));
    EXPECT_FALSE(Sichtbar(IDC_FB_U_P));
    EXPECT_TRUE(Sichtbar(IDC_FB_RAHMEN30));
    EXPECT_DOUBLE_EQ(Typ->Rahmenanteil, 30);
    EXPECT_DOUBLE_EQ(Typ->Paneelanteil, 0);
}

TEST_F(TFensterEditor, TabellenwertFehltBehaeltUw)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    // A value that differs from the type's usual 1.3, so that it can be recognised when the
    // calculation leaves it alone.
    Typ->U_w = 1.7;
    Typ->Verglasung.Scheibenklasse = 1;
    Typ->Verglasung.U_gZeile5 = 5; // DIN V 4108-4 table 8: a row we do not ship
    Typ->Rahmen.U_fKlasse = 2;
    // Einrichten is 1 while the values go into fields and lists, and back at 0 before UwBerechnen,
    // so the calculation under test is the one called by name with method and lists complete.
    d.Einrichten = 1;
    d.WerteAnzeigen();
    d.Verfahren->SetSelIndex(3);
    d.TabellenlistenFuellen();
    d.Einrichten = 0;
    d.UwBerechnen();
    // A missing cell is NaN; it must raise the flag and the hint and must not get into U_w, which
    // keeps its 1.7.
    EXPECT_TRUE(d.TabellenwertFehlt);
    EXPECT_DOUBLE_EQ(Typ->U_w, 1.7);
    EXPECT_TRUE(Sichtbar(IDC_FB_TABELLENWERT_FEHLT));
}

TEST_F(TFensterEditor, AbbruchNachBezeichnungUndNeinStelltHer)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    QTest::keyClicks(d.Bezeichnung->GetWidget(), "Neu");
    // The name text and the count are also changed directly in the model, so that No has something
    // to put back in both the type and its placed window.
    image::SetField(Typ->Bezeichnung, "Neu");
    Eins->Anzahl = 7;
    // The answer is queued first, because the box opens inside CmCancel and needs its reply there.
    Antworten({IDNO});
    d.CmCancel();
    ProcessPendingEvents();
    ASSERT_FALSE(Boxen.empty());
    EXPECT_EQ(Boxen.back().Titel, "Fenster schließen");
    EXPECT_NE(Boxen.back().Text.find("Testfenster"), std::string::npos);
    EXPECT_STREQ(Typ->Bezeichnung, "Testfenster");
    EXPECT_EQ(Eins->Anzahl, 1);
    EXPECT_TRUE(Fensterverzeichnis().Fenstereditoren.empty());
}

// A name that looks like a format goes into the question as it is.
TEST_F(TFensterEditor, NameAlsArgumentNieAlsFormat)
{
    // Taken as a printf format, this name would ask for arguments that nobody passes. The check
    // expects it in the question character for character, between quotes.
    image::SetField(Typ->Name, "%s%d%n");
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    d.Geaendert = 1;
    Antworten({IDCANCEL});
    d.CmCancel();
    ASSERT_FALSE(Boxen.empty());
    EXPECT_NE(Boxen.back().Text.find("\"%s%d%n\""), std::string::npos) << Boxen.back().Text;
    EXPECT_EQ(Fensterverzeichnis().Fenstereditoren.size(), 1u); // Cancel keeps it open
}

TEST_F(TFensterEditor, AnforderungFragtJeFenster)
{
    TProjekt& v = Variante();
    // Puts the project into the state of an existing building, the precondition for the component
    // procedure that checks each window's U value.
    v.Bestandsgebaeude = 1;
    v.BestandMassnahme = 0;
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    if (WelchesVerfahren(v) != VerfahrenBauteile) GTEST_SKIP() << "the sample's settings give no component procedure";
    // The limit 0.5 lies well below the type's U_w of 1.3, so both placed windows miss it.
    Typ->AnforderungU_w = 2;
    Typ->U_wMax = 0.5;
    d.Geaendert = 1;
    // One answer for each window: Yes goes on to the next question, No ends the check with false.
    // Two boxes in the order of the list show that the first Yes did not speak for both windows.
    Antworten({IDYES, IDNO});
    const size_t vorher = Boxen.size();
    EXPECT_FALSE(d.AnforderungenPruefen());
    ASSERT_EQ(Boxen.size(), vorher + 2);
    EXPECT_NE(Boxen[vorher].Text.find("Fenster A"), std::string::npos);
    EXPECT_NE(Boxen[vorher + 1].Text.find("Fenster B"), std::string::npos);
}

TEST_F(TFensterEditor, GeloeschtesProjektfensterWirdErsetzt)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Zwei);
    // From here on Zwei names a window that the project no longer has, so the test does not use it
    // again.
    ASSERT_EQ(Variante().PFensterLoeschen(Zwei->Nummer, 1), 1);
    // Tells the editor that the project has changed. It has to let go of the deleted window and
    // take one that is left: first Eins, with one row and the sum, and after the second deletion
    // none at all.
    Editor->SendMessage(WM_PROJEKT_NEU_BERECHNET, 2, 0);
    EXPECT_EQ(d.Projektfenster, Eins);
    EXPECT_EQ(Liste().GetRowCount(), 2);
    ASSERT_EQ(Variante().PFensterLoeschen(Eins->Nummer, 1), 1);
    Editor->SendMessage(WM_PROJEKT_NEU_BERECHNET, 2, 0);
    EXPECT_EQ(d.Projektfenster, nullptr);
    EXPECT_TRUE(Sichtbar(IDC_FB_KEINE_PROJEKTFENSTER));
    // The editors' own refresh (lParam 1) is ignored.
    EXPECT_EQ(Editor->SendMessage(WM_PROJEKT_NEU_BERECHNET, 2, 1), 0);
}

TEST_F(TFensterEditor, FlaecheAbgebrochenAufLeererListe)
{
    TTesthilfen hilfen;
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins, 1, &hilfen);
    // The case depends on an empty list: the editor then offers the aid one entry of its own
    // making, which must vanish again when the aid is cancelled.
    ASSERT_EQ(Eins->DimListe.GetItemsInContainer(), 0u);
    d.CmFlaecheEingeben();
    EXPECT_EQ(hilfen.EintraegeGesehen, 1);
    // \xE4 is the letter ä in the one-byte Windows text. The literal is split because a hex escape
    // takes every hex digit that follows, and the "c" of "che" is one.
    EXPECT_EQ(hilfen.ErsterName, "Fl\xE4"
                                 "che 1");
    EXPECT_EQ(Eins->DimListe.GetItemsInContainer(), 0u);
    EXPECT_EQ(d.Geaendert, 0);
    hilfen.FlaecheBestaetigen = true;
    // The same call, now confirmed: the entry's 2.5 becomes the window's area and 6.0 its glass
    // edge, and both show in the list at once.
    d.CmFlaecheEingeben();
    EXPECT_DOUBLE_EQ(Eins->Flaeche, 2.5);
    EXPECT_EQ(Liste().GetCellText(0, 3), "2,50");
    EXPECT_EQ(Liste().GetCellText(0, 4), "6,00");
}

TEST_F(TFensterEditor, EigenesF_xMitMarke)
{
    TTesthilfen hilfen;
    Variante().Verfahrensindex = 1;
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins, 1, &hilfen);
    d.CmF_xEingeben();
    // The single factor entered goes into both places of F_x, and the list marks it with "!!" as
    // the user's own.
    EXPECT_DOUBLE_EQ(Eins->F_x[0], 0.5);
    EXPECT_DOUBLE_EQ(Eins->F_x[1], 0.5);
    EXPECT_EQ(Liste().GetCellText(0, 7), "0,50 !!");
}

TEST_F(TFensterEditor, BeschreibungVon200Zeichen)
{
    // The dialog works on a copy, so the type in the project keeps its description.
    TRFenster kopie(*Typ);
    const std::string text(200, 'x');
    // The script is registered before Execute, which is modal and returns only after the dialog
    // has closed. It runs when the dialog is up and has to end it itself, here with OK.
    Dialoge->Dialog([&](TWindow& w) {
        auto& h = dynamic_cast<TFensterHerstellerDialog&>(w);
        QTest::keyClicks(h.Beschreibung->GetWidget(), QString::fromStdString(text));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    TFensterHerstellerDialog dialog(nullptr, IDD_FENSTER_HERSTELLER, &kopie);
    EXPECT_EQ(dialog.Execute(), IDOK);
    // The 200 characters are stored in two pieces, numbered from 0 without a gap. Joined in that
    // order they must give back the text with nothing lost or doubled at the cut.
    ASSERT_EQ(kopie.Beschreibung.GetItemsInContainer(), 2u);
    int nummer = 0;
    std::string zusammen;
    for (const TTextString* z : kopie.Beschreibung) {
        EXPECT_EQ(z->Nummer, nummer++);
        zusammen += z->Text;
    }
    EXPECT_EQ(zusammen, text);
    std::string gezeigt;
    Dialoge->Dialog([&](TWindow& w) {
        // The text is copied out while the dialog still exists; it is compared after Execute.
        gezeigt = dynamic_cast<TFensterHerstellerDialog&>(w).Beschreibung->GetCaption();
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    TFensterHerstellerDialog wieder(nullptr, IDD_FENSTER_HERSTELLER, &kopie);
    wieder.Execute();
    EXPECT_EQ(gezeigt, text);
}

// The program's own aid: the measure wizard on its window page, only for an existing building.
TEST_F(TFensterEditor, BaulicheMassnahmeUeberDenAssistenten)
{
    TProjekt& v = Variante();
    v.Bestandsgebaeude = 1;
    v.BestandMassnahme = 0;
    // A value already there, to show that ticking a measure in the wizard leaves the U_g of the
    // measure as it was.
    Typ->U_gMassnahme = 1.1;
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    ASSERT_TRUE(d.ChildWithId(IDC_FB_MASSNAHME)->IsWindowEnabled());
    Dialoge->Dialog([](TWindow& w) {
        w.CheckDlgButton(6001, BF_CHECKED);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d.CmBaulicheMassnahme();
    // The tick at control 6001 arrives in entry 1 and in no neighbour; entry 0 stays at 0.
    EXPECT_EQ(Typ->Massnahmen[1], 1);
    EXPECT_EQ(Typ->Massnahmen[0], 0);
    EXPECT_DOUBLE_EQ(Typ->U_gMassnahme, 1.1);
    EXPECT_EQ(d.Geaendert, 1);
    // Changed behind the editor's back, so the button's state is worked out again by hand; in a
    // project the measure needs an existing building.
    v.Bestandsgebaeude = 0;
    d.MassnahmeFreigeben();
    EXPECT_FALSE(d.ChildWithId(IDC_FB_MASSNAHME)->IsWindowEnabled());
}

// The project dialog's editors: the window editor opens in the main client, a second call
// brings the same window, and the placed window to show can be changed from outside.
TEST_F(TFensterEditor, ProjektdialogOeffnetDenEditor)
{
    // Opens the editor through the project dialog's interface and not through Oeffnen, so Editor
    // stays null and the test reaches the dialog through f. TearDown still finds the window in the
    // directory.
    TProgrammEditoren editoren(Zustand());
    TWindow* w = editoren.FensterEditorOeffnen(*Typ, Eins);
    ASSERT_NE(w, nullptr);
    ProcessPendingEvents();
    // The second call names no placed window and must bring back the editor already open for this
    // type instead of a second one.
    EXPECT_EQ(editoren.FensterEditorOeffnen(*Typ, nullptr), w);
    auto* f = dynamic_cast<TFensterWindow*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dialog->ProjektModus, 1);
    editoren.PlatzierungSetzen(*w, nullptr, Zwei);
    EXPECT_EQ(f->Dialog->Projektfenster, Zwei);
    EXPECT_EQ(f->Dialog->Anzahl->GetCaption(), "2");
    editoren.Umbenannt(*w, "Anders");
    EXPECT_EQ(w->GetCaption(), "Fensteraufbau Anders");
    // Component types open in the component editor beside it.
    TWindow* bauteil = editoren.BauteilEditorOeffnen(*Variante().RBauteile.begin()[0], nullptr);
    ASSERT_NE(bauteil, nullptr);
    EXPECT_EQ(dynamic_cast<TFensterWindow*>(bauteil), nullptr);
    // Closed here, because TearDown closes only the window editors.
    bauteil->CloseWindow();
    ProcessPendingEvents();
}

TEST_F(TFensterEditor, PlatzierungOhneFensterWirdUebergangen)
{
    // The number 9999 belongs to no placed window. The entry is added before opening, so the list,
    // the edits and the restoring all meet it.
    Typ->PFensterListe.Add(TTypNummer(TTypNummer::Fenster, 9999));
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    EXPECT_EQ(Liste().GetRowCount(), 3);
    EXPECT_EQ(d.Platzierungen().size(), 2u);
    d.Anzahl->SetText("4");
    // No has to put the count back to 1 while walking over placements of which one leads to
    // nothing.
    Antworten({IDNO});
    d.CmCancel();
    ProcessPendingEvents();
    EXPECT_EQ(Eins->Anzahl, 1);
}

TEST_F(TFensterEditor, BibliothekOkOhneAenderungSchreibtDatei)
{
    TFensterDatei* bibliothek = Zustand().Fenster();
    ASSERT_NE(bibliothek, nullptr);
    auto* satz = new TRFenster();
    image::SetField(satz->Name, "Bibliotheksfenster");
    // The database number chooses the file: the record lands in the one at Dateinamen[2].
    satz->Schluessel.Datenbank = 2;
    ASSERT_EQ(bibliothek->Einfuegen(satz), DateiGeschrieben);
    const fs::path datei = bibliothek->Dateinamen[2];
    ASSERT_TRUE(fs::exists(datei));
    // The file is removed after the insertion, so finding it again after CmOk proves that OK
    // writes it even when nothing was edited.
    fs::remove(datei);
    TFensterBearbeitenDialog& d = Oeffnen(*satz, nullptr, 0);
    EXPECT_EQ(Editor->GetCaption(), "Datenbank-Fenster Bibliotheksfenster");
    EXPECT_FALSE(Sichtbar(IDC_FB_FENSTER_SPEICHERN));
    d.CmOk();
    ProcessPendingEvents();
    EXPECT_TRUE(Fensterverzeichnis().Fenstereditoren.empty());
    EXPECT_TRUE(fs::exists(datei));
}

} // namespace

// The program's own aids behind the editor: the take-off dialog for the area, the shading and
// the U_w correction wizards, each taken back only when confirmed.
TEST_F(TFensterEditor, FlaecheUeberDieAufmasseingabe)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    ASSERT_TRUE(d.ChildWithId(IDC_FB_VERSCHATTUNGEN)->IsWindowEnabled());
    // First the cancelled dialog: the entry prepared for it must not stay in the window's list,
    // and the edit flag stays 0.
    Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDCANCEL); });
    d.CmFlaecheEingeben();
    EXPECT_EQ(Eins->DimListe.GetItemsInContainer(), 0u);
    EXPECT_EQ(d.Geaendert, 0);
    Dialoge->Dialog([](TWindow& w) {
        auto& a = dynamic_cast<TFlaechenVolumenDialog&>(w);
        ASSERT_NE(a.Eintrag(0), nullptr);
        EXPECT_EQ(std::string(a.Eintrag(0)->Name), "Fl\xE4"
                                                   "che 1");
        a.Eintrag(0)->Wert = 3.0;
        a.LgFeld->SetText("4.5");
        a.Nummer->SetText("7");
        // The handler for the number is called by the script, after the text is set and before OK
        // takes the dialog's values over.
        a.EvNummerGeaendert();
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d.CmFlaecheEingeben();
    EXPECT_EQ(Eins->DimListe.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(Eins->Flaeche, 3.0);
    EXPECT_DOUBLE_EQ(Eins->l_g, 4.5);
    // The number typed into the dialog ends up in Reserve53.
    EXPECT_EQ(Eins->Reserve53, 7);
    EXPECT_EQ(d.Geaendert, 1);
    EXPECT_EQ(Liste().GetCellText(0, 3), "3,00");
}

// The area dialog as the editor opens it for a window, with the formula part as it opens and
// switched over:
// every control whole inside the dialog, every text inside its control.
TEST_F(TFensterEditor, DieFlaechenberechnungZeigtJedesFeldGanz)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    // The findings are kept outside the script, one string for each state, and compared once the
    // dialog has closed.
    std::string zu, offen;
    Dialoge->Dialog([&](TWindow& w) {
        auto& a = dynamic_cast<TFlaechenVolumenDialog&>(w);
        ProcessPendingEvents();
        EXPECT_TRUE(RenderToPng(a, Bild("fenster_flaeche.png")));
        for (const std::string& b : bildschirm::Pruefen(*a.GetWidget(), "Fl\u00e4che")) zu += "\n  " + b;
        // Switches to the opposite of the state the dialog opened in, so both states are inspected
        // whichever comes first.
        a.FormelteilUmschalten(!a.FormelteilOffen());
        ProcessPendingEvents();
        EXPECT_TRUE(RenderToPng(a, Bild("fenster_flaeche_formel.png")));
        for (const std::string& b : bildschirm::Pruefen(*a.GetWidget(), "Fl\u00e4che umgeschaltet")) offen += "\n  " + b;
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    d.CmFlaecheEingeben();
    EXPECT_EQ(zu, "");
    EXPECT_EQ(offen, "");
}

TEST_F(TFensterEditor, VerschattungUndKorrekturUeberDieAssistenten)
{
    // With all three factors at 1 beforehand, the 0.8 entered for F_h alone makes the product
    // shown in F_s: 0.8 x 1 x 1 = 0.80.
    Eins->F_h = Eins->F_o = Eins->F_f = 1;
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(guidesteps::IDC_VS_F_C, "0,5");
        w.SetDlgItemText(guidesteps::IDC_VS_F_H, "0,8");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d.CmVerschattungen();
    EXPECT_EQ(Eins->F_C, 0.5);
    EXPECT_EQ(Eins->F_h, 0.8);
    EXPECT_EQ(d.F_c->GetCaption(), "0,50");
    EXPECT_EQ(d.F_s->GetCaption(), "0,80");

    ASSERT_TRUE(d.ChildWithId(IDC_FB_KORREKTUR)->IsWindowEnabled());
    // Noted before the wizard runs, so the design value can be checked as the old U_w plus 0.2, in
    // this case 1.3 + 0.2 = 1.5.
    const double u_w = Typ->U_w;
    Dialoge->Dialog([](TWindow& w) {
        w.CheckDlgButton(guidesteps::IDC_KU_ZUSCHLAG, BF_CHECKED);
        // Step 2 is chosen by its index in the list, and the same index is what the type stores in
        // Korrekturstufe.
        dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_KU_STUFE))->SetSelIndex(2);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d.CmKorrektur();
    EXPECT_EQ(Typ->Korrektur1, 0);
    EXPECT_EQ(Typ->Korrekturstufe, 2);
    EXPECT_NEAR(Typ->DeltaU_w, 0.2, 1e-12);
    EXPECT_EQ(d.Korrekturwert->GetCaption(), "0.20");
    EXPECT_NEAR(Typ->U_wBW, u_w + 0.2, 1e-12);
    // Cancelled: nothing changes.
    Dialoge->Dialog([](TWindow& w) {
        // The tick is really taken away before Cancel; a wizard that wrote straight into the type
        // would lose the 0.2 and fail the checks below.
        w.CheckDlgButton(guidesteps::IDC_KU_ZUSCHLAG, BF_UNCHECKED);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    d.CmKorrektur();
    EXPECT_EQ(Typ->Korrektur1, 0);
    EXPECT_NEAR(Typ->U_wBW, u_w + 0.2, 1e-12);
}

namespace {

TEST_F(TFensterEditor, F_xUeberDenDialogDesBauteileditors)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    Dialoge->Dialog([](TWindow& w) {
        w.CheckDlgButton(105, BF_CHECKED);
        // CheckDlgButton only changes the state of the button. The command message is what a click
        // would send along, so it follows before the texts are filled in.
        w.SendMessage(WM_COMMAND, 105);
        w.SetDlgItemText(101, "0.5");
        w.SetDlgItemText(103, "unbeheizter Flur");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d.CmF_xEingeben();
    EXPECT_EQ(Eins->F_xEigen, 1);
    EXPECT_DOUBLE_EQ(Eins->F_x[0], 0.5);
    EXPECT_STREQ(Eins->F_xText, "unbeheizter Flur");
    EXPECT_EQ(d.Geaendert, 1);
    // Cancelled: the placed window keeps its factor.
    Dialoge->Dialog([](TWindow& w) {
        // 0.9 is typed and then cancelled; the 0.5 confirmed before has to survive.
        w.SetDlgItemText(101, "0.9");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    d.CmF_xEingeben();
    EXPECT_DOUBLE_EQ(Eins->F_x[0], 0.5);
}

} // namespace

namespace {

TEST_F(TFensterEditor, HerstellerzeilenVonVerglasungUndRahmenInDenDialogenDerBibliotheken)
{
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins);
    ASSERT_TRUE(d.ChildWithId(IDC_FB_VERGLASUNG_HERSTELLER)->IsWindowEnabled());
    ASSERT_TRUE(d.ChildWithId(IDC_FB_RAHMEN_HERSTELLER)->IsWindowEnabled());
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(110, "Glaswerk Nord");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d.CmVerglasungHersteller();
    EXPECT_STREQ(Typ->Verglasung.Herstellerzeilen[0], "Glaswerk Nord");
    EXPECT_EQ(d.Geaendert, 1);
    // Reset after the confirmed edit, otherwise the flag would still be 1 and the cancelled dialog
    // could not be told from an edit.
    d.Geaendert = 0;
    // Cancelled: the frame's lines stay and the editor counts no edit.
    const std::string vorher = Typ->Rahmen.Herstellerzeilen[0];
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(110, "Rahmenbau Sued");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    d.CmRahmenHersteller();
    // vorher is a copy of the text and not a pointer to the field, so a change of the field would
    // show.
    EXPECT_EQ(std::string(Typ->Rahmen.Herstellerzeilen[0]), vorher);
    EXPECT_EQ(d.Geaendert, 0);
}

} // namespace

#include "bibliothek/TFensterWahlDialog.h"
#include "bibliothek/TSatzWahlDialog.h"
#include "programm/BibliothekIds.h"
#include "programm/TFensterEditorAnbindung.h"
#include "project/TFensterAssistenten.h"

namespace {

// The window-type library's side of the editor: an editor of a record about to be deleted
// drops its edits and closes unasked; closing the library asks each library editor, and
// one that refuses keeps it open.
TEST_F(TFensterEditor, TheLibraryDropsAnEditorsEditsAndAsksItsEditorsOnClosing)
{
    // Sets up the program's editors first; the connection asked for in the next line must then
    // exist.
    EditorenEinrichten();
    TFensterEditorAnbindung* anbindung = FensterEditorAnbindung();
    ASSERT_NE(anbindung, nullptr);
    auto* satz = new TRFenster();
    image::SetField(satz->Name, "Bibliotheksfenster");
    satz->Schluessel.Datenbank = 2;
    satz->U_w = 1.3;
    ASSERT_EQ(Zustand().Fenster()->Einfuegen(satz), DateiGeschrieben);

    anbindung->Oeffnen(*App->MdiClient, Zustand(), *satz);
    ProcessPendingEvents();
    ASSERT_EQ(Fensterverzeichnis().Fenstereditoren.size(), 1u);
    auto* fenster = dynamic_cast<TFensterWindow*>(Fensterverzeichnis().Fenstereditoren.front().Fenster);
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->Dialog->ProjektModus, 0);
    // The record is changed in memory and the flag raised, as after an edit. Verwerfen has to
    // bring back the 1.3 and close the editor without a box.
    satz->U_w = 2.0;
    fenster->Dialog->Geaendert = 1;
    anbindung->Verwerfen(*satz);
    ProcessPendingEvents();
    EXPECT_DOUBLE_EQ(satz->U_w, 1.3);
    EXPECT_TRUE(Fensterverzeichnis().Fenstereditoren.empty());
    EXPECT_TRUE(Boxen.empty());

    anbindung->Oeffnen(*App->MdiClient, Zustand(), *satz);
    ProcessPendingEvents();
    // The earlier pointer went with the first editor, so the new one is fetched from the
    // directory.
    fenster = dynamic_cast<TFensterWindow*>(Fensterverzeichnis().Fenstereditoren.front().Fenster);
    fenster->Dialog->Geaendert = 1;
    // Cancel makes AlleSchliessen return false and leaves the editor open with its edits, so the
    // next call asks again and No lets it close. That gives the two boxes counted at the end;
    // Verwerfen added none.
    Antworten({IDCANCEL});
    EXPECT_FALSE(anbindung->AlleSchliessen());
    EXPECT_EQ(Fensterverzeichnis().Fenstereditoren.size(), 1u);
    Antworten({IDNO});
    EXPECT_TRUE(anbindung->AlleSchliessen());
    ProcessPendingEvents();
    EXPECT_TRUE(Fensterverzeichnis().Fenstereditoren.empty());
    EXPECT_EQ(Boxen.size(), 2u);
}

// The editor takes a window type as its library file holds it, and a glazing from the
// glazing library; the type stays the project's window with its name.
TEST_F(TFensterEditor, TheChoosersGiveTheEditorALibraryWindowTypeAndGlazing)
{
    auto* satz = new TRFenster();
    image::SetField(satz->Name, "Holz IV 78");
    image::SetField(satz->Bezeichnung, "Holz IV 78");
    satz->Schluessel.Datenbank = 2;
    satz->U_w = 0.95;
    // Writes the record with U_w 0.95. The value is changed in memory afterwards, so the 0.95
    // expected later can come only from the file.
    ASSERT_EQ(Zustand().Fenster()->Einfuegen(satz), DateiGeschrieben);
    satz->U_w = 5.0; // an edit the file does not have
    auto* glas = new TVerglasung();
    image::SetField(glas->Name, "Dreifach");
    glas->Schluessel.Datenbank = 2;
    glas->U_g = 0.6;
    glas->g = 0.5;
    ASSERT_EQ(Zustand().Verglasungen()->Einfuegen(glas), DateiGeschrieben);

    TFensterAssistenten hilfen(Zustand().HilfeDateiPfad, Zustand().DatenbankPfad, &Zustand());
    TFensterBearbeitenDialog& d = Oeffnen(*Typ, Eins, 1, &hilfen);
    ASSERT_TRUE(d.ChildWithId(IDC_FB_FENSTER_AUS_DATENBANK)->IsWindowEnabled());
    // Builds the script for either chooser: it selects the row with the given name, then confirms
    // in the way of the dialog that is open. The name is captured as a pointer, which is enough
    // for the string literals passed here.
    const auto waehlen = [](const char* name) {
        return [name](TWindow& w) {
            auto& b = dynamic_cast<TBrowserDialog&>(w);
            TTreeListInterface& liste = *b.Baum();
            liste.ClearSelection();
            for (int r = 0; r < liste.GetRowCount(); ++r)
                if (liste.GetCellText(r, 0) == name) liste.SetRowSelected(r, true);
            // The selection was made in the list by code, so the dialog is told to read it before
            // the record is taken over.
            if (auto* f = dynamic_cast<TFensterWahlDialog*>(&w)) {
                f->AuswahlAktualisieren();
                f->CmUebernehmen();
            } else if (auto* v = dynamic_cast<TVerglasungEinfuegenDialog*>(&w)) {
                v->AuswahlAktualisieren();
                v->CmEinfuegen();
            }
        };
    };
    Dialoge->Dialog(waehlen("Holz IV 78"));
    d.CmFensterAusDatenbank();
    EXPECT_DOUBLE_EQ(Typ->U_w, 0.95);
    // Only the values come from the library; the project's window keeps the name under which it is
    // placed.
    EXPECT_STREQ(Typ->Name, "Testfenster");
    Dialoge->Dialog(waehlen("Dreifach"));
    d.CmVerglasungAuswaehlen();
    EXPECT_DOUBLE_EQ(Typ->Verglasung.U_g, 0.6);
    EXPECT_STREQ(Typ->Verglasung.Name, "Dreifach");
    // The aids are this test's: the editor closes before they go.
    d.Geaendert = 0;
    // Geaendert was set to 0 so that CanClose has no edits to ask about.
    if (Editor->CanClose()) Editor->CloseAndDelete();
    ProcessPendingEvents();
    Editor = nullptr;
}

} // namespace
