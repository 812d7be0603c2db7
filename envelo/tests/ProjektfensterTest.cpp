// The project window as a user meets it: its size and column widths kept in "bauphys.ini",
// closing the project with its side files and editors, both trees filled from a variant
// (on recording lists), rows and selection, button and popup states, marks across the
// trees, renaming in place, the layout as the window grows and shrinks, the information
// panel with the verdict, and pictures of the window with the sample project.

#include "EnveloTestHilfen.h"

#include "guidesteps/ProjekteinstellungenIds.h"
#include "guidesteps/TAssistent.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "project/ProjektLayout.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "normtables/TMeteorologischeDaten.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "support/Grossprojekt.h"
#include "support/Projektbau.h"

#include "controls/TTreeList.h"
#include "controls/TTreeListFake.h"
#include "owl/Controls.h"
#include "owl/TMDI.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Profile.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using namespace projektbau;

std::string IniWert(const std::string& ini, const char* key)
{
    char t[80];
    GetPrivateProfileString("Einstellungen", key, "", t, sizeof t, ini.c_str());
    return t;
}

class TProjektfenster : public TEnveloTest {
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        Projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(Projekt);
        fs::create_directories(Ordner + "daten/hitzewacht");
        Ini = Ordner + "daten/hitzewacht/bauphys.ini";
    }
    void TearDown() override
    {
        TProjektDialog::SetMenueAnzeige({});
        SetSPRINTFCharacters('.', ',');
        TEnveloTest::TearDown();
    }
    TProjektDialog& Dialog() { return *Zustand().ProjektDialog; }
    // A new empty variant made current; the dialog's trees replaced by recording lists.
    TProjekt& LeereVariante()
    {
        TGesamtProjekt& p = *Zustand().Projekt();
        auto* v = new TProjekt();
        v->Nummer = static_cast<int16_t>(p.Varianten.GetItemsInContainer());
        p.Varianten.Add(v);
        p.AktVariante = v;
        Huelle.SetColumns(std::vector<Spaltenbeschreibung>(4));
        Aufbau.SetColumns(std::vector<Spaltenbeschreibung>(3));
        Dialog().BaeumeSetzen(&Huelle, &Aufbau);
        return *v;
    }
    void Fuellen()
    {
        Dialog().BauteilaufbauBaumFuellen();
        Dialog().HuellflaechenBaumFuellen();
    }
    std::string Projekt, Ini;
    TTreeListFake Huelle, Aufbau;
};

// --- size, widths, closing ---

TEST_F(TProjektfenster, WindowSizeAndColumnWidthsComeFromTheIniOrTheirDefaults)
{
    const struct {
        const char* ini;
        bool klein;
        int w, h;
    } groessen[] = {
        {"", true, 780, 480},
        {"", false, 1050, 600},
        {"ProjektWindowX=0\r\nProjektWindowY=700\r\n", true, 780, 480},
        {"ProjektWindowX=900\r\n", false, 1050, 600},
        {"ProjektWindowX=900\r\nProjektWindowY=500\r\n", true, 900, 500},
        {"ProjektWindowX=-40\r\nProjektWindowY=500\r\n", true, 780, 480},
    };
    for (const auto& g : groessen) {
        DateiSchreiben(Ini, std::string("[Einstellungen]\r\n") + g.ini);
        const TSize s = TProjektWindow::Fenstergroesse(Ini.c_str(), g.klein);
        EXPECT_EQ(s.cx, g.w) << g.ini << g.klein;
        EXPECT_EQ(s.cy, g.h) << g.ini << g.klein;
    }
    const struct {
        const char* wert;
        int a, b;
    } breiten[] = {{"0,50", 180, 110}, {"120,80", 120, 80}, {"", 200, 100}, {"300,250", 300, 250}};
    for (const auto& b : breiten) {
        DateiSchreiben(Ini, std::string("[Einstellungen]\r\n") + (*b.wert ? std::string("ProjektWindowSpRBt=") + b.wert : ""));
        Starten(Projekt);
        ASSERT_NE(Zustand().ProjektDialog, nullptr);
        EXPECT_EQ(Dialog().AufbauBreiten[0], b.a) << b.wert;
        EXPECT_EQ(Dialog().AufbauBreiten[1], b.b) << b.wert;
        // The tree takes the widths, widened where a name or share would be cut.
        EXPECT_GE(Dialog().Aufbaubaum()->GetColumnWidth(0), b.a) << b.wert;
        EXPECT_GE(Dialog().Aufbaubaum()->GetColumnWidth(1), b.b) << b.wert;
        if (b.a == 300) {
            EXPECT_EQ(Dialog().Aufbaubaum()->GetColumnWidth(0), 300);
            EXPECT_EQ(Dialog().Aufbaubaum()->GetColumnWidth(1), 250);
        }
        Beenden();
    }
}

TEST_F(TProjektfenster, TheSizeIsWrittenOnClosingAndOpensTheNextWindowAndTheProgramEnds)
{
    Starten(Projekt);
    TProjektWindow* f = Zustand().ProjektFenster;
    ASSERT_NE(f, nullptr);
    f->GetWidget()->showNormal();
    f->MoveWindow(0, 0, 820, 510);
    ProcessPendingEvents();
    // The component tree's widths as it shows them: the defaults, widened to its texts.
    const std::string aufbau = std::to_string(Dialog().Aufbaubaum()->GetColumnWidth(0)) + "," +
                               std::to_string(Dialog().Aufbaubaum()->GetColumnWidth(1));
    Befehl(CM_PROJEKT_SCHLIESSEN);
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_EQ(IniWert(Ini, "ProjektWindowX"), "820");
    EXPECT_EQ(IniWert(Ini, "ProjektWindowY"), "510");
    EXPECT_NE(IniWert(Ini, "ProjektWindowSp"), "");
    EXPECT_EQ(IniWert(Ini, "ProjektWindowSpRBt"), aufbau);
    EXPECT_EQ(Programmenden, 1); // closing the project ends the program
    Beenden();

    Starten(Projekt);
    ASSERT_NE(Zustand().ProjektFenster, nullptr);
    EXPECT_EQ(Zustand().ProjektFenster->Attr.W, 820);
    EXPECT_EQ(Zustand().ProjektFenster->Attr.H, 510);
    // A new project in place of the open one keeps the program running.
    Antworten({IDYES});
    Befehl(CM_PROJEKT_NEU);
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_EQ(Programmenden, 1);
}

// The settings wizard names the sample house's heating carrier as its sheets do: gas.
TEST_F(TProjektfenster, TheSettingsWizardShowsTheSampleHousesGas)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    std::string traeger;
    Dialoge->Dialog([&](TWindow& w) {
        if (auto* c = dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_PJ_TRAEGER)))
            traeger = qobject_cast<QComboBox*>(c->GetWidget())->currentText().toStdString();
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    Dialog().CmProjekteinstellungen();
    EXPECT_EQ(traeger, "1 Erdgas");
}

// Switched to an entered e_P in the settings wizard, the entered plant's carrier starts on the
// heating carrier chosen there (the sample house's gas), not on the list's first entry.
TEST_F(TProjektfenster, AnEnteredFactorStartsOnTheWizardsCarrier)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    ASSERT_NE(Zustand().Projekt()->AktVariante->Anlagenverfahren, 5);
    ASSERT_NE(Zustand().Projekt()->AktVariante->TraegerVorgabe, 1); // the record's carrier is not gas
    std::string traeger;
    Dialoge->Dialog([&](TWindow& w) {
        auto* verfahren = qobject_cast<QComboBox*>(w.ChildWithId(guidesteps::IDC_PJ_VERFAHREN)->GetWidget());
        ASSERT_NE(verfahren, nullptr);
        verfahren->setFocus();
        while (verfahren->currentIndex() != 5)
            QTest::keyClick(verfahren, verfahren->currentIndex() < 5 ? Qt::Key_Down : Qt::Key_Up);
        if (auto* c = dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_PJ_TRAEGER_VORGABE)))
            traeger = qobject_cast<QComboBox*>(c->GetWidget())->currentText().toStdString();
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    Dialog().CmProjekteinstellungen();
    EXPECT_EQ(traeger, "1 Erdgas");
}

// The sample house switched to the existing-building procedure in the settings wizard: its
// factor is not computed, and the window's list names the table it lacks.
TEST_F(TProjektfenster, TheExistingBuildingProcedureNamesItsMissingTableInTheWindow)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    Dialoge->Dialog([&](TWindow& w) {
        auto* verfahren = qobject_cast<QComboBox*>(w.ChildWithId(guidesteps::IDC_PJ_VERFAHREN)->GetWidget());
        ASSERT_NE(verfahren, nullptr);
        verfahren->setFocus();
        while (verfahren->currentIndex() != 3)
            QTest::keyClick(verfahren, verfahren->currentIndex() < 3 ? Qt::Key_Down : Qt::Key_Up);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialog().CmProjekteinstellungen();
    ProcessPendingEvents();
    const TProjekt& v = *Zustand().Projekt()->AktVariante;
    ASSERT_EQ(v.Anlagenverfahren, 3);
    EXPECT_FALSE(std::isfinite(v.e_P[v.GueltigerVerfahrensindex()]));
    EXPECT_EQ(Dialog().Paneltexte[IDC_T_ZUSATZANFORDERUNG], "F\xfcr den Nachweis fehlt:");
    const std::vector<std::string>& liste = Dialog().Anforderungen;
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [](const std::string& a) {
        return a.rfind("Normtabelle ohne Werte (DIN V 4701-10:2003-08, Anhang C, Tabelle C.3-1): \"C3_1\"", 0) == 0;
    })) << ::testing::PrintToString(liste) << ::testing::PrintToString(BoxTexte());
}

// The sample house's plant made incomplete or contradictory in the settings wizard: the
// factor is not computed, and the window's list of what the proof lacks names the cause.
struct TAnlagenfall {
    const char* Name;
    std::function<void(TWindow&, guidesteps::TAssistent&)> Bedienen;
    const char* Zeile; // the start of the list's line (Windows-1252)
};

void Anklicken(TWindow& w, int id)
{
    QWidget* b = w.ChildWithId(id)->GetWidget();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
}

// A row of the plant editor's inputs clicked, then an entry of its list chosen (UTF-8).
void EingabeWaehlen(TWindow& w, const std::string& zeile, const std::string& eintrag)
{
    auto* l = qobject_cast<QListWidget*>(w.ChildWithId(guidesteps::IDC_PJ_EINGABEN)->GetWidget());
    ASSERT_NE(l, nullptr);
    int r = 0;
    while (r < l->count() && l->item(r)->text().toStdString().rfind(zeile, 0) != 0) ++r;
    ASSERT_LT(r, l->count()) << zeile;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(r)).center());
    auto* c = qobject_cast<QComboBox*>(w.ChildWithId(guidesteps::IDC_PJ_EINGABE_WAHL)->GetWidget());
    const int i = c->findText(QString::fromStdString(eintrag), Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << eintrag;
    c->setCurrentIndex(i);
}

const TAnlagenfall Anlagenfaelle[] = {
    {"HeizungNichtAngekreuzt",
     [](TWindow& w, guidesteps::TAssistent& a) {
         a.SeiteZeigen(5);
         Anklicken(w, guidesteps::IDC_PJ_MIT_HA);
     },
     "ein Heizbereich (das Geb\xe4ude hat einen Heizw\xe4rmebedarf: \"Heizung\" ist in der Anlagentechnik nicht angekreuzt)"},
    {"ZuUndAbluftOhneLueftungsbereich",
     [](TWindow& w, guidesteps::TAssistent& a) {
         a.SeiteZeigen(4);
         Anklicken(w, guidesteps::IDC_PJ_LUEFTUNG + 2);
         if (!w.IsDlgButtonChecked(guidesteps::IDC_PJ_WRG)) Anklicken(w, guidesteps::IDC_PJ_WRG);
         a.SeiteZeigen(5);
         if (w.IsDlgButtonChecked(guidesteps::IDC_PJ_MIT_LA)) Anklicken(w, guidesteps::IDC_PJ_MIT_LA);
     },
     "ein L\xfc" "ftungsbereich (in den Projekteinstellungen ist eine L\xfc" "ftungsanlage gew\xe4hlt"},
    {"WaermepumpeWiederAufGas",
     [](TWindow& w, guidesteps::TAssistent& a) {
         a.SeiteZeigen(8);
         EingabeWaehlen(w, "Erzeuger 1: Brennwertkessel", "Elektrow\xc3\xa4rmepumpe Luft/Wasser 35/28");
         EingabeWaehlen(w, "Erzeuger 1: Energietr\xc3\xa4ger: ", "Erdgas");
     },
     "ein Energietr\xe4ger, der zum Erzeuger passt: Heizbereich 1 \"Heizung\", Erzeuger 1 hat \"Erdgas\", der Erzeuger braucht Strom"},
};

class TProjektfensterAnlage : public TProjektfenster, public ::testing::WithParamInterface<size_t> {};

TEST_P(TProjektfensterAnlage, APlantThatDoesNotRateTheHouseIsNamedInTheWindow)
{
    const TAnlagenfall& f = Anlagenfaelle[GetParam()];
    Starten(Projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    ASSERT_TRUE(std::isfinite(Zustand().Projekt()->AktVariante->e_P[0]));
    Dialoge->Dialog([&](TWindow& w) {
        f.Bedienen(w, dynamic_cast<guidesteps::TAssistent&>(w));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialog().CmProjekteinstellungen();
    ProcessPendingEvents();
    const TProjekt& v = *Zustand().Projekt()->AktVariante;
    EXPECT_FALSE(std::isfinite(v.e_P[v.GueltigerVerfahrensindex()]));
    EXPECT_EQ(Dialog().GetDlgItemText(IDC_URTEIL), "Der Nachweis nach EnEV konnte nicht gef\xfchrt werden!");
    EXPECT_EQ(Dialog().Paneltexte[IDC_T_ZUSATZANFORDERUNG], "F\xfcr den Nachweis fehlt:");
    const std::vector<std::string>& liste = Dialog().Anforderungen;
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [&](const std::string& z) { return z.rfind(f.Zeile, 0) == 0; }))
        << ::testing::PrintToString(liste);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TProjektfensterAnlage, ::testing::Range<size_t>(0, std::size(Anlagenfaelle)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(Anlagenfaelle[i.param].Name); });

// A variant whose balance cannot start (an old project read without its volume) is not proved,
// and the window's list names what it lacks rather than standing empty under its heading.
TEST_F(TProjektfenster, AProofThatCannotStartNamesWhatItLacks)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    TProjekt& v = *Zustand().Projekt()->AktVariante;
    v.Gebaeudevolumen.Flush(1);
    v.V_e = 0.0; // as such a file is read
    ProjektNeuBerechnenMelden(Zustand(), 2, 0);
    ProcessPendingEvents();
    ASSERT_LT(v.V_e, 0.01);
    EXPECT_EQ(Dialog().Paneltexte[IDC_T_ZUSATZANFORDERUNG], "F\xfcr den Nachweis fehlt:");
    EXPECT_EQ(Dialog().Anforderungen, std::vector<std::string>{"das beheizte Geb\xe4udevolumen Ve"});
}

// The simplified heating-period procedure ticked in the settings wizard needs no irradiance
// table: with a radiation data set that does not ship, closing the wizard says nothing of it.
// Choosing an existing building's component replacement on the same page rules the procedure
// out at once: its box is no longer offered, and the message on closing says why the monthly
// balance's data are asked for.
TEST_F(TProjektfenster, TheSimplifiedProcedureTickedAsksForNoRadiationData)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    const auto klick = [](TWindow& w, int id) {
        QWidget* b = w.ChildWithId(id)->GetWidget();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
    };
    const auto strahlung = [&] {
        std::vector<std::string> t;
        for (const std::string& b : BoxTexte())
            if (b.find("Strahlungswerte") != std::string::npos) t.push_back(b);
        return t;
    };
    Boxen.clear();
    Antworten({IDNO}); // the climate of the components stays
    Dialoge->Dialog([&](TWindow& w) {
        ASSERT_TRUE(w.ChildWithId(guidesteps::IDC_PJ_VEREINFACHT)->IsWindowEnabled());
        if (!w.IsDlgButtonChecked(guidesteps::IDC_PJ_VEREINFACHT)) klick(w, guidesteps::IDC_PJ_VEREINFACHT);
        ASSERT_TRUE(w.IsDlgButtonChecked(guidesteps::IDC_PJ_VEREINFACHT));
        w.SetDlgItemText(guidesteps::IDC_PJ_STRAHLUNG, "98");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialog().CmProjekteinstellungen();
    ProcessPendingEvents();
    EXPECT_EQ(Zustand().Projekt()->AktVariante->Verfahrensindex, 1);
    EXPECT_EQ(strahlung(), std::vector<std::string>{});

    Boxen.clear();
    std::string beschriftung;
    bool frei = true;
    Dialoge->Dialog([&](TWindow& w) {
        ASSERT_TRUE(w.IsDlgButtonChecked(guidesteps::IDC_PJ_VEREINFACHT));
        klick(w, guidesteps::IDC_PJ_BESTAND);
        klick(w, guidesteps::IDC_PJ_BESTANDSART);
        frei = w.ChildWithId(guidesteps::IDC_PJ_VEREINFACHT)->IsWindowEnabled();
        beschriftung = w.GetDlgItemText(guidesteps::IDC_PJ_VEREINFACHT);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialog().CmProjekteinstellungen();
    ProcessPendingEvents();
    EXPECT_FALSE(frei);
    EXPECT_EQ(beschriftung, "Vereinfachtes Heizperiodenverfahren (f\xFCr diese Variante nicht zul\xE4ssig)");
    const std::vector<std::string> t = strahlung();
    ASSERT_EQ(t.size(), 1u) << ::testing::PrintToString(BoxTexte());
    EXPECT_EQ(t[0].rfind("Das gew\xC3\xA4hlte vereinfachte Heizperiodenverfahren ist f\xC3\xBCr diese Variante nicht "
                         "zul\xC3\xA4ssig; sie wird nach dem Monatsbilanzverfahren berechnet. F\xC3\xBCr das "
                         "Monatsbilanzverfahren fehlen in den Klimadaten die Strahlungswerte (Datensatz 98).", 0),
              0u)
        << t[0];
}

// "Fenster" > "Alle schlie\xDFen" closes every child, the project window with the project
// (after the save question), and leaves the program running on its main window.
TEST_F(TProjektfenster, CloseAllClosesTheWindowsAndTheProgramGoesOn)
{
    Starten(Projekt);
    ASSERT_TRUE(Zustand().ProjektOffen());
    Zustand().SetGeaendert(true);
    Antworten({IDNO});
    ASSERT_TRUE(Menuewahl(CM_CLOSECHILDREN));
    ProcessPendingEvents();
    EXPECT_EQ(Boxen.size(), 1u) << "the save question";
    EXPECT_FALSE(Zustand().ProjektOffen());
    EXPECT_TRUE(Rahmen()->GetClientWindow()->GetMDIChildren().empty());
    EXPECT_EQ(Programmenden, 0);
    ASSERT_NE(Rahmen(), nullptr);
    EXPECT_TRUE(Rahmen()->IsWindow());
    // The program goes on: a new project opens in the main window.
    ASSERT_TRUE(Befehl(CM_PROJEKT_NEU));
    EXPECT_TRUE(Zustand().ProjektOffen());
    EXPECT_NE(Zustand().ProjektFenster, nullptr);
    EXPECT_EQ(Programmenden, 0);
    // It computes its plant with what ships: the detailed procedure, not the diagram
    // procedure whose tables do not ship.
    ASSERT_NE(Zustand().Projekt()->AktVariante, nullptr);
    EXPECT_EQ(Zustand().Projekt()->AktVariante->Anlagenverfahren, 2);
}

// An editor that agrees or refuses to close.
class TEditor : public TWindow {
public:
    explicit TEditor(bool zu) : TWindow(nullptr, "Editor"), Zu(zu) {}
    bool CanClose() override
    {
        ++Gefragt;
        return Zu;
    }
    bool Zu;
    int Gefragt = 0;
};

TEST_F(TProjektfenster, ClosingHandlesTheSideFilesAndAsksTheEditorsFirst)
{
    const auto anlegen = [this] {
        for (const char* e : {"pb0", "eb3", "fb1", "ini"}) DateiSchreiben(Datei(std::string("Haus.") + e), "geoeffnet");
    };
    const auto bearbeiten = [this] {
        for (const char* e : {"pb0", "eb3", "fb1", "ini"}) DateiSchreiben(Datei(std::string("Haus.") + e), "bearbeitet");
    };
    const struct {
        const char* fall;
        bool geaendert;
        int antwort;
        const char* danach; // the side files' text afterwards
    } faelle[] = {
        {"unchanged: only the backups go", false, IDOK, "bearbeitet"},
        {"changed, No: the files return to their backups", true, IDNO, "geoeffnet"},
        {"changed, Yes: saved, the edits stay", true, IDYES, "bearbeitet"},
    };
    for (const auto& f : faelle) {
        anlegen();
        Starten(Projekt);
        ASSERT_EQ(Zustand().ProjektOffen(), 1) << f.fall;
        bearbeiten();
        Zustand().SetGeaendert(f.geaendert);
        if (f.geaendert) Antworten({f.antwort});
        Befehl(CM_PROJEKT_SCHLIESSEN);
        EXPECT_EQ(Zustand().ProjektOffen(), 0) << f.fall;
        for (const char* e : {"pb0", "eb3", "fb1", "ini"})
            EXPECT_EQ(DateiInhalt(Datei(std::string("Haus.") + e)), f.danach) << f.fall << e;
        for (const char* e : {"px0", "ex3", "fx1", "ixi"}) EXPECT_FALSE(fs::exists(Datei(std::string("Haus.") + e))) << f.fall << e;
        Beenden();
    }

    // An editor that refuses keeps the project open, and nothing is written.
    DateiSchreiben(Ini, "[Einstellungen]\r\n");
    Starten(Projekt);
    auto* nein = new TEditor(false);
    TListenfenster eintrag;
    eintrag.Fenster = nein;
    eintrag.Projekt = true;
    FensterEintragen(Fensterverzeichnis().Bauteileditoren, eintrag);
    Befehl(CM_PROJEKT_SCHLIESSEN);
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_EQ(nein->Gefragt, 1);
    EXPECT_EQ(IniWert(Ini, "ProjektWindowSp"), "");
    EXPECT_EQ(IniWert(Ini, "ProjektWindowSpRBt"), "");
    nein->Zu = true;
    Befehl(CM_PROJEKT_SCHLIESSEN);
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_NE(IniWert(Ini, "ProjektWindowSpRBt"), "");
}

TEST_F(TProjektfenster, EnterWithoutAnEditDoesNothingAndEscapeClosesTheProject)
{
    Starten(Projekt);
    Dialog().SendMessage(WM_COMMAND, IDOK);
    ProcessPendingEvents();
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
    Dialog().SendMessage(WM_COMMAND, IDCANCEL);
    ProcessPendingEvents();
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_EQ(Programmenden, 1);
}

// --- the trees ---

TEST_F(TProjektfenster, AVariantWithoutTypesShowsTheTenGroupsInYellow)
{
    Starten(Projekt);
    LeereVariante();
    Fuellen();
    ASSERT_EQ(Aufbau.GetRowCount(), 10);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Aufbau.GetCellText(i, 0), Text(IDS_BAUTEILARTEN_ERSTER + i)) << i;
    EXPECT_EQ(Aufbau.GetCellText(9, 0), "Fenster");
    for (int i = 0; i < 10; ++i)
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(Aufbau.GetCellBackground(i, s), TColor(255, 255, 127)) << i << s;
            EXPECT_EQ(Aufbau.GetCellText(i, 1), "") << i;
        }
    EXPECT_EQ(Huelle.GetRowCount(), 0);
}

TEST_F(TProjektfenster, SharesAreasAndColoursFollowTheVariant)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    TFassade& sued = Fassade(v, "S\xfc" "d", FassadeAussenluft, 0, 90, true);
    TFassade& boden = Fassade(v, "Boden", FassadeErdreich, 8, 0, false);
    TRBauteil& wand = Bauteil(v, "Wand", 0, 0, 0.13, {});
    TRBauteil& platte = Bauteil(v, "Platte", 5, 0, 0.17, {});
    TPBauteil& w = Platzieren(v, wand, sued, "Wand S\xfc" "d", 20.0);
    TPBauteil& ausgenommen = Platzieren(v, wand, sued, "Abseite", 12.5);
    ausgenommen.InUmfassung = 0;
    TPBauteil& negativ = Platzieren(v, platte, boden, "Korrektur", -3.0);
    boden.FlaecheGesamt = -3.0;
    w.InUmfassung = negativ.InUmfassung = 1;
    TRFenster& ft = Fenstertyp(v, "Fenster 1", 1.3);
    TPFenster& fenster = Fenster(v, ft, w, sued, "F1", 1.5, 2.0);
    fenster.InUmfassung = 1;
    // An entry whose element the variant lacks gets no row.
    sued.PlatzierungListe.Add(TTypNummer(0, 99));

    // Area totals 0: every share "--", the groups with types a partial sum of 0.
    Fuellen();
    EXPECT_EQ(Aufbau.GetCellText(1, 1), "--");
    EXPECT_EQ(Aufbau.GetCellText(0, 1), "Teilsumme: 0,00 %");
    ASSERT_EQ(Huelle.GetRowCount(), 6); // Süd, Wand Süd, F1 (in it), Abseite, Boden, Korrektur
    EXPECT_EQ(Huelle.GetCellText(1, 0), "Wand S\xfc" "d");
    EXPECT_EQ(Huelle.GetCellText(2, 0), "F1");
    EXPECT_EQ(Huelle.GetRowLevel(2), 2);
    EXPECT_EQ(Huelle.GetCellText(3, 3), "(12,50)");
    EXPECT_EQ(Huelle.GetCellText(5, 2), "Bodenplatte");
    // A negative area is red in column 3 only.
    for (int zeile : {4, 5}) {
        EXPECT_EQ(Huelle.GetCellTextColor(zeile, 3), TColor(255, 0, 0)) << zeile;
        for (int s = 0; s < 3; ++s) EXPECT_EQ(Huelle.GetCellTextColor(zeile, s), TColor::Black) << zeile << s;
    }
    EXPECT_EQ(Huelle.GetCellTextColor(1, 3), TColor::Black);

    // With an envelope: shares of the net areas, the window group's ratio and partial sum.
    v.Bauteilflaeche = 37.0;
    v.Fensterflaeche = 3.0;
    v.Fensterflaechenanteil = 0.075;
    Fuellen();
    EXPECT_EQ(Aufbau.GetCellText(1, 1), "73,75 %"); // net areas (20 - 3 + 12.5) of 40
    EXPECT_EQ(Aufbau.GetCellText(0, 1), "Teilsumme: 73,75 %");
    const int fenstergruppe = Dialog().BauteilaufbauZeileSuchen(9, 0);
    EXPECT_EQ(Aufbau.GetCellText(fenstergruppe, 1), "Fensterfl\xe4" "chenanteil: 7,50 %   Teilsumme: 7,50 %");
    EXPECT_EQ(Aufbau.GetCellText(fenstergruppe + 1, 2), "1,300");

    // Opening a placed component shows its net area, closing it the gross area again.
    EXPECT_EQ(Huelle.GetCellText(1, 3), "20,00");
    Huelle.Klicken(1, 0);
    Dialog().HuellflaechenAuswahlGeaendert();
    Dialog().HuellflaechenZeileAufklappen();
    EXPECT_EQ(Huelle.GetCellText(1, 3), "17,00");
    EXPECT_EQ(w.IstTraeger, 1);
    Fuellen();
    EXPECT_TRUE(Huelle.IsRowOpen(1)); // the open state lives in the record
    Dialog().HuellflaechenZeileAufklappen();
    EXPECT_EQ(Huelle.GetCellText(1, 3), "20,00");
}

TEST_F(TProjektfenster, RowsOfTheConstructionTreeAndTheSelectionTheyGive)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    Bauteil(v, "Wand", 0, 0, 0.13, {});
    TRBauteil& k1 = Bauteil(v, "Kellerwand", 5, 2, 0.13, {});
    Bauteil(v, "Bodenplatte", 5, 0, 0.17, {});
    Fenstertyp(v, "F", 1.1);
    Fuellen();
    EXPECT_EQ(Dialog().BauteilaufbauZeileSuchen(3, 0), 4);
    EXPECT_EQ(Dialog().BauteilaufbauZeileSuchen(9, 0), 12);
    EXPECT_EQ(Dialog().BauteilaufbauZeileSuchen(k1.Nummer, 1), 7);
    const struct {
        int zeile, gruppe;
        bool typ;
    } zeilen[] = {{9, 6, false}, {10, 7, false}, {11, 8, false}, {7, -1, true}, {13, -1, false}};
    for (const auto& z : zeilen) {
        Aufbau.Klicken(z.zeile, 0);
        Dialog().BauteilaufbauAuswahlGeaendert();
        EXPECT_EQ(Dialog().AktGruppe, z.gruppe) << z.zeile;
        EXPECT_EQ(Dialog().AktRBauteil != nullptr, z.typ) << z.zeile;
        EXPECT_EQ(Dialog().AufbauZeile, z.zeile);
    }
    EXPECT_NE(Dialog().AktRFenster, nullptr);
}

TEST_F(TProjektfenster, ButtonsPopupsAndMarksFollowTheSelectionOfBothTrees)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    TFassade& f = Fassade(v, "Nord", FassadeAussenluft, 7, 90, true);
    Fassade(v, "Leer", FassadeAussenluft, 0, 90, true);
    TRBauteil& wand = Bauteil(v, "Au\xdf" "enwand", 0, 0, 0.13, {});
    TPBauteil& p = Platzieren(v, wand, f, "Wand Nord", 30);
    TRFenster& ft = Fenstertyp(v, "Holzfenster", 1.3);
    TPFenster& fn = Fenster(v, ft, p, f, "F Nord", 1, 1);
    Fuellen();
    std::vector<UINT> menues;
    TProjektDialog::SetMenueAnzeige([&](UINT m, const auto&, const TPoint&) {
        menues.push_back(m);
        return 0u;
    });

    // A facade, then a construction: both stay selected, so "assign" may come.
    Huelle.Klicken(0, 0);
    Dialog().HuellflaechenAuswahlGeaendert();
    Aufbau.Klicken(1, 0);
    Dialog().BauteilaufbauAuswahlGeaendert();
    EXPECT_NE(Dialog().AktFassade, nullptr);
    EXPECT_TRUE(Dialog().Knopfzustand.Zuordnen);
    EXPECT_FALSE(Dialog().Knopfzustand.NeuZuordnen);
    const auto aktiv = [&](UINT menue, UINT id) {
        for (const auto& e : Dialog().MenueEintraege(menue))
            if (e.Id == id) return e.Aktiv;
        ADD_FAILURE() << id;
        return false;
    };
    EXPECT_TRUE(aktiv(IDM_BAUTEILAUFBAU, CM_PROJEKTBAUTEILE_UMBENENNEN));
    EXPECT_TRUE(aktiv(IDM_BAUTEILAUFBAU, CM_AUFBAU_UMBENENNEN));
    EXPECT_TRUE(aktiv(IDM_BAUTEILAUFBAU, CM_AUFBAU_MARKIEREN)); // no enabler: always
    // A group row: delete only, the construction entries greyed.
    Aufbau.Klicken(0, 0);
    Dialog().BauteilaufbauAuswahlGeaendert();
    EXPECT_TRUE(Dialog().Knopfzustand.AufbauLoeschen);
    EXPECT_FALSE(Dialog().Knopfzustand.AufbauAendern);
    for (UINT id : {CM_AUFBAU_AENDERN, CM_AUFBAU_KOPIEREN, CM_PROJEKTBAUTEILE_UMBENENNEN, CM_AUFBAU_UMBENENNEN,
                    CM_AUFBAU_IN_DATENBANK, CM_AUFBAU_DATENBLATT, CM_AUFBAU_ZUORDNEN, CM_AUFBAU_NEU_ZUORDNEN})
        EXPECT_FALSE(aktiv(IDM_BAUTEILAUFBAU, id)) << id;
    // A button follows what the selection allows once its command is built: a group may be
    // deleted, but not changed.
    EXPECT_TRUE(Dialog().ChildWithId(IDC_AUFBAU_LOESCHEN)->IsWindowEnabled());
    EXPECT_FALSE(Dialog().ChildWithId(IDC_AUFBAU_AENDERN)->IsWindowEnabled());

    // Context menus: a facade 22, a placed window 23, nothing selected none; tree 121 always 24.
    Dialog().HuellflaechenKontextmenue();
    Huelle.Klicken(Dialog().HuellflaechenZeileSuchen(fn.Nummer, 2), 0);
    Dialog().HuellflaechenAuswahlGeaendert();
    ASSERT_NE(Dialog().AktPFenster, nullptr);
    Dialog().HuellflaechenKontextmenue();
    Huelle.ClearSelection();
    Dialog().HuellflaechenAuswahlGeaendert();
    Dialog().HuellflaechenKontextmenue();
    Dialog().BauteilaufbauKontextmenue();
    EXPECT_EQ(menues, (std::vector<UINT>{IDM_FASSADE, IDM_PROJEKTBAUTEILE, IDM_BAUTEILAUFBAU}));

    // Marking the placements of the outside walls' group, then of the empty window group.
    Aufbau.Klicken(0, 0);
    Dialog().BauteilaufbauAuswahlGeaendert();
    Dialog().CmBauteilaufbauMarkieren();
    const int wandzeile = Dialog().HuellflaechenZeileSuchen(p.Nummer, 1);
    EXPECT_EQ(Dialog().HuellMarken, std::vector<int>{wandzeile});
    EXPECT_EQ(Huelle.GetCellBackground(wandzeile, 3), TColor(0, 128, 128));
    EXPECT_TRUE(Huelle.IsRowOpen(0));
    EXPECT_EQ(f.FassadeZusatz, 1);
    ft.PFensterListe.Detach(TTypNummer(TTypNummer::Fenster, fn.Nummer));
    Fuellen();
    Aufbau.Klicken(Dialog().BauteilaufbauZeileSuchen(9, 0), 0);
    Dialog().BauteilaufbauAuswahlGeaendert();
    EXPECT_TRUE(Dialog().HuellMarken.empty()); // a selection change clears the marks
    Boxen.clear();
    Dialog().CmBauteilaufbauMarkieren();
    ASSERT_EQ(BoxTexte(), std::vector<std::string>{"Keine zugeh\u00f6rigen Projekt-Fenster definiert!"});
    EXPECT_EQ(Boxen[0].Titel, "Fenster markieren");

    // Marking the constructions of a facade opens the outside walls' group and scrolls to it.
    v.ArtVorhanden[0] = 0;
    Fuellen();
    Huelle.Klicken(0, 0);
    Dialog().HuellflaechenAuswahlGeaendert();
    Dialog().CmHuellflaecheMarkieren();
    EXPECT_EQ(v.ArtVorhanden[0], 1);
    EXPECT_TRUE(Aufbau.IsRowOpen(0));
    // The wall's type and the window type of the window in it.
    EXPECT_EQ(Dialog().AufbauMarken, (std::vector<int>{1, Dialog().BauteilaufbauZeileSuchen(ft.Nummer, 2)}));
    EXPECT_EQ(Aufbau.GetTopRow(), 1);
}

TEST_F(TProjektfenster, TheRequirementComboListsBackwardsAndAnIndexOutsideMarksNothing)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    TFassade& f = Fassade(v, "West", FassadeAussenluft, 4, 90, true);
    TRBauteil& wand = Bauteil(v, "Wand", 0, 0, 0.13, {});
    TPBauteil& erste = Platzieren(v, wand, f, "Erste", 10);
    TPBauteil& letzte = Platzieren(v, wand, f, "Letzte", 10);
    Fuellen();
    auto* combo = dynamic_cast<TComboBox*>(Dialog().ChildWithId(IDC_ZUSATZANFORDERUNGEN));
    ASSERT_NE(combo, nullptr);
    combo->ClearList();
    Dialog().Anforderungsliste = {TTypNummer(0, erste.Nummer), TTypNummer(-1, -1), TTypNummer(0, letzte.Nummer)};
    for (const char* t : {"a", "b", "c", "d"}) combo->AddString(t);
    const struct {
        int auswahl;
        int markiert; // the placed component's number, -1 none
    } faelle[] = {{0, letzte.Nummer}, {1, -1}, {2, erste.Nummer}, {3, -1}};
    for (const auto& fall : faelle) {
        combo->SetSelIndex(fall.auswahl);
        Dialog().ZusatzanforderungAuswaehlen();
        const std::vector<int> erwartet =
            fall.markiert < 0 ? std::vector<int>{} : std::vector<int>{Dialog().HuellflaechenZeileSuchen(fall.markiert, 1)};
        EXPECT_EQ(Dialog().HuellMarken, erwartet) << fall.auswahl;
    }
}

TEST_F(TProjektfenster, RenamingInPlaceRefusesAnEmptyNameAndTakesTheTextOver)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    TFassade& f = Fassade(v, "Ost", FassadeAussenluft, 3, 90, true);
    TRBauteil& wand = Bauteil(v, "Wand", 0, 0, 0.13, {});
    TPBauteil& p = Platzieren(v, wand, f, "Wand Ost", 10);
    Fuellen();
    // The short-name cell of a facade starts no edit.
    Huelle.Klicken(0, 1);
    Dialog().HuellflaechenAuswahlGeaendert();
    Dialog().HuellflaechenNamenBearbeiten();
    EXPECT_FALSE(Dialog().BearbeitungOffen());
    Huelle.Klicken(0, 0);
    Dialog().HuellflaechenAuswahlGeaendert();
    Dialog().HuellflaechenNamenBearbeiten();
    ASSERT_TRUE(Dialog().BearbeitungOffen());
    EXPECT_TRUE(Huelle.IsEditMode());
    EXPECT_EQ(Dialog().BearbeitungsText(), "Ost");
    Dialog().BearbeitungsTextSetzen("");
    Dialog().CmOk();
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Bitte geben Sie einen Namen ein"});
    EXPECT_TRUE(Dialog().BearbeitungOffen());
    Dialog().BearbeitungsTextSetzen("Ostseite");
    Dialog().CmOk();
    EXPECT_FALSE(Dialog().BearbeitungOffen());
    EXPECT_FALSE(Huelle.IsEditMode());
    EXPECT_STREQ(f.Name, "Ostseite");
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);
    // The short name of a placed component, empty allowed; Escape discards.
    Huelle.Klicken(1, 1);
    Dialog().HuellflaechenAuswahlGeaendert();
    Dialog().HuellflaechenNamenBearbeiten();
    Dialog().BearbeitungsTextSetzen("");
    Dialog().CmOk();
    EXPECT_STREQ(p.Kurztext, "");
    Huelle.Klicken(1, 0);
    Dialog().HuellflaechenNamenBearbeiten();
    Dialog().BearbeitungsTextSetzen("verworfen");
    Dialog().HuellflaechenBearbeitungAbbrechen();
    EXPECT_STREQ(p.Name, "Wand Ost");
}

TEST_F(TProjektfenster, PlacementsTakeTheirConstructionsNameAndTheDataSheetNeedsPlacements)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    TFassade& f = Fassade(v, "Nord", FassadeAussenluft, 7, 90, true);
    TRBauteil& t = Bauteil(v, "Au\xdf" "enwand 36,5 cm Ziegel mit WDVS", 0, 0, 0.13, {});
    TPBauteil& a = Platzieren(v, t, f, "Au\xdf" "enwand: 1", 10);
    TPBauteil& b = Platzieren(v, t, f, "Au\xdf" "enwand: 2", 12);
    Fuellen();
    // The data sheet of a variant without placements says why it does not open.
    TProjekt& mit = *Zustand().Projekt()->AktVariante;
    Zustand().Projekt()->AktVariante = &LeereVariante();
    Dialog().CmHuellflaechenDatenblatt();
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Keine Bauteile vorhanden!\n\nDas Datenblatt kann nicht ge\u00f6ffnet werden."});
    Zustand().Projekt()->AktVariante = &mit;
    Fuellen();
    Boxen.clear();
    // A group row: choose a construction first. Cancel in the question changes nothing.
    Aufbau.Klicken(0, 0);
    Dialog().BauteilaufbauAuswahlGeaendert();
    Dialog().CmProjektbauteileUmbenennen();
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"W\u00e4hlen Sie ein Bauteil bzw. ein Fenster aus!"});
    Aufbau.Klicken(1, 0);
    Dialog().BauteilaufbauAuswahlGeaendert();
    Antworten({IDCANCEL});
    Dialog().CmProjektbauteileUmbenennen();
    EXPECT_STREQ(a.Name, "Au\xdf" "enwand: 1");
    EXPECT_EQ(Zustand().ProjektGeaendert(), 0);
    Boxen.clear();
    Antworten({IDOK, IDOK});
    Dialog().CmProjektbauteileUmbenennen();
    ASSERT_EQ(Boxen.size(), 2u);
    EXPECT_EQ(Boxen[1].Text, "Die Namen der zugeh\u00f6rigen Projekt-Bauteile wurden ge\u00e4ndert!");
    EXPECT_STREQ(a.Name, std::string(t.Name).substr(0, 29).c_str());
    EXPECT_STREQ(b.Name, a.Name);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);
    // The renamed placements are shown marked.
    EXPECT_EQ(Dialog().HuellMarken.size(), 2u);
    EXPECT_EQ(Huelle.GetCellText(Dialog().HuellflaechenZeileSuchen(b.Nummer, 1), 0), a.Name);
}

TEST_F(TProjektfenster, TheWheelScrollsOnlyTheTreeWithTheFocus)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    for (int i = 0; i < 30; ++i) Fassade(v, ("F" + std::to_string(i)).c_str(), FassadeAussenluft, 0, 90, true);
    Fuellen();
    Huelle.Seite = 5;
    Huelle.SetTopRow(10);
    Dialog().EvMouseWheel(-120);
    EXPECT_EQ(Huelle.GetTopRow(), 10);
    Huelle.Fokus = true;
    Dialog().EvMouseWheel(-360); // one row per message, whatever the delta
    EXPECT_EQ(Huelle.GetTopRow(), 11);
    Dialog().EvMouseWheel(120);
    Dialog().EvMouseWheel(120);
    EXPECT_EQ(Huelle.GetTopRow(), 9);
}

TEST_F(TProjektfenster, WindowsShowingAnElementAboutToBeDeletedAreFoundByWhatTheyShow)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    TFassade& f = Fassade(v, "S", FassadeAussenluft, 0, 90, true);
    TRBauteil& t = Bauteil(v, "Wand", 0, 0, 0.13, {});
    TRBauteil& anderer = Bauteil(v, "Dach", 2, 0, 0.10, {});
    TPBauteil& p = Platzieren(v, t, f, "Wand S", 10);
    TRBauteil wiePlatzierung; // a construction numbered like the placement
    wiePlatzierung.Nummer = p.Nummer;
    TRFenster fenstertyp; // a window type of the same number
    fenstertyp.Nummer = t.Nummer;
    TOffeneFenster& o = Fensterverzeichnis();
    const auto fenster = [&](TFensterListe& liste, TListenfenster e) {
        auto* w = new TEditor(true);
        w->Create();
        e.Fenster = w;
        FensterEintragen(liste, e);
    };
    const auto offen = [] {
        std::vector<TAusgabeInhalt> inhalte;
        for (const TFensterListe* liste : Ausgabelisten())
            for (const TListenfenster& e : *liste) inhalte.push_back(TProjektDialog::Ausgabeinhalt(e));
        return inhalte;
    };
    // A placement's number may equal another construction's number: only what a window shows counts.
    fenster(o.Bauteildatenblaetter, {.RBauteil = &t, .PBauteil = &p});           // sheet of the placed component
    fenster(o.Glaserdiagramme, {.RBauteil = &t, .Bereich = 0});                   // Glaser window of its section 0
    fenster(o.Glaserdiagramme, {.RBauteil = &anderer, .Bereich = 0});             // another construction's window
    fenster(o.Temperaturdiagramme, {.RBauteil = &wiePlatzierung, .Bereich = 1});
    fenster(o.Fensterdatenblaetter, {.RFenster = &fenstertyp});
    ASSERT_EQ(offen().size(), 5u);
    Dialog().PBauteilAusgabenSchliessen(&p);
    ASSERT_EQ(offen().size(), 4u);
    Dialog().RBauteilAusgabenSchliessen(&t);
    ASSERT_EQ(offen().size(), 3u);
    for (const TAusgabeInhalt& i : offen()) EXPECT_FALSE(!i.Fenstertyp && i.Aufbau == t.Nummer);
    Dialog().RBauteilAusgabenSchliessen(&wiePlatzierung);
    Dialog().RBauteilAusgabenSchliessen(&anderer);
    Dialog().RFensterAusgabenSchliessen(&fenstertyp);
    EXPECT_TRUE(offen().empty());
    ProcessPendingEvents();
}

TEST_F(TProjektfenster, TheRefreshMessageOfAnyKindRebuildsPanelAndTrees)
{
    Starten(Projekt);
    TProjekt& v = *Zustand().Projekt()->AktVariante;
    ASSERT_FALSE(v.Fassaden.IsEmpty());
    for (WPARAM art : {0, 1, 2}) {
        const std::string name = "Neu " + std::to_string(art);
        image::SetField(v.Fassaden.At(0)->Name, name);
        Zustand().ProjektFenster->PostMessage(WM_PROJEKT_GEAENDERT, art);
        ProcessPendingEvents();
        EXPECT_EQ(Dialog().Huellbaum()->GetCellText(0, 0), name) << art;
    }
}

// Everything a tree shows: per row its level, open state, and each cell's text and colours.
std::vector<std::string> Bild(TTreeListInterface& baum, int spalten)
{
    std::vector<std::string> zeilen;
    for (int r = 0; r < baum.GetRowCount(); ++r) {
        std::string z = std::to_string(baum.GetRowLevel(r)) + (baum.IsRowOpen(r) ? "+" : "-");
        for (int c = 0; c < spalten; ++c)
            z += "|" + baum.GetCellText(r, c) + "/" + std::to_string(baum.GetCellBackground(r, c).GetValue()) + "/" +
                 std::to_string(baum.GetCellTextColor(r, c).GetValue());
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// The cells a tree announces as changed, and whether it was emptied, from here on.
struct TAnsage {
    explicit TAnsage(TTreeListInterface* baum)
    {
        auto* liste = dynamic_cast<TTreeList*>(baum);
        auto* sicht = liste ? qobject_cast<QAbstractItemView*>(liste->GetWidget()) : nullptr;
        if (sicht && !sicht->model()) sicht = nullptr;
        if (!sicht && liste && liste->GetWidget()) sicht = liste->GetWidget()->findChild<QAbstractItemView*>();
        EXPECT_TRUE(sicht && sicht->model()) << "the tree's view";
        if (!sicht || !sicht->model()) return;
        QObject::connect(sicht->model(), &QAbstractItemModel::dataChanged, &Empfaenger,
                         [this](const QModelIndex& a, const QModelIndex& b) { Zellen += (b.row() - a.row() + 1) * (b.column() - a.column() + 1); });
        QObject::connect(sicht->model(), &QAbstractItemModel::modelReset, &Empfaenger, [this] { ++Geleert; });
    }
    QObject Empfaenger;
    int Zellen = 0, Geleert = 0;
};

TEST_F(TProjektfenster, AfterAnEditTheTreesShowWhatAFillFromScratchShows)
{
    {
        TGesamtProjekt g(Ordner);
        auto* v = new TProjekt();
        Grossprojekt(*v, 40);
        Volumenberechnung(*v);
        ProjektNeuBerechnen(*v);
        g.Varianten.Add(v);
        ASSERT_TRUE(g.SpeichernAls(Datei("Gross.pbt")));
    }
    Starten(Datei("Gross.pbt"));
    TProjekt& v = *Zustand().Projekt()->AktVariante;
    TProjektDialog& d = Dialog();
    const auto melden = [&] {
        Zustand().ProjektFenster->PostMessage(WM_PROJEKT_GEAENDERT, 2);
        ProcessPendingEvents();
    };
    melden();
    // Each edit as the program makes it, then the refresh; "zellen" the most cells the tree
    // of the envelope may announce, -1 where its rows change and it is filled anew.
    const struct {
        const char* was;
        int zellen;
        std::function<void()> bearbeiten;
    } faelle[] = {
        {"nothing", 0, [] {}},
        {"a placed component's area", 6,
         [&] {
             v.PBauteile[5]->Flaeche = 31.5;
             ProjektNeuBerechnen(v);
         }},
        {"a placed window's name", 1, [&] { image::SetField(v.PFensterListe[3]->Name, std::string("Fenster neu")); }},
        {"a facade closed", 2, [&] { v.Fassaden.At(2)->FassadeZusatz = 0; }},
        {"a host opened", 2, [&] { v.PBauteile[1]->IstTraeger = 1; }},
        {"a type's U-value", 0, [&] { v.RBauteile[0]->k_Wert = 0.21; }},
        {"a placement deleted", -1, [&] { v.PFensterLoeschen(v.PFensterListe[0]->Nummer, 1); }},
        {"rows marked", -1, [&] { d.PlatzierungenMarkieren(v.RBauteile[2]); }},
    };
    for (const auto& f : faelle) {
        f.bearbeiten();
        TAnsage huelle(d.Huellbaum()), aufbau(d.Aufbaubaum());
        melden();
        const std::vector<std::string> h = Bild(*d.Huellbaum(), 4), a = Bild(*d.Aufbaubaum(), 3);
        if (f.zellen >= 0) {
            EXPECT_EQ(huelle.Geleert, 0) << f.was;
            EXPECT_LE(huelle.Zellen, f.zellen) << f.was;
            EXPECT_EQ(aufbau.Geleert, 0) << f.was;
        } else {
            EXPECT_EQ(huelle.Geleert, 1) << f.was;
        }
        // The same trees filled from scratch.
        d.Huellbaum()->ClearRows();
        d.Aufbaubaum()->ClearRows();
        d.MarkierungenLoeschen();
        d.BauteilaufbauBaumFuellen();
        d.HuellflaechenBaumFuellen();
        EXPECT_EQ(h, Bild(*d.Huellbaum(), 4)) << f.was;
        EXPECT_EQ(a, Bild(*d.Aufbaubaum(), 3)) << f.was;
    }
}

// --- the layout ---

TEST(ProjektLayout, TheTreesGrowThePanelMovesAndTheFactorsFollowTheFont)
{
    using namespace projektlayout;
    std::array<TRect, 65> ref;
    for (size_t i = 0; i < ref.size(); ++i) ref[i] = TRect(10 + int(i), 20 + int(i), 60 + int(i), 45 + int(i));
    const TFaktoren eins;
    const auto bei = [&](const TSize& client) {
        std::map<int, TRect> r;
        for (const TZiel& z : Anordnen(ref, eins, client)) r[z.Id] = z.Rechteck;
        return r;
    };
    const auto referenz = [&](int id) {
        for (size_t i = 0; i < Steuerelemente.size(); ++i)
            if (Steuerelemente[i].Id == id) return ref[i];
        return TRect();
    };
    // At the minimum tracking size (client 772 x 453) the reference layout.
    for (const auto& [id, r] : bei(TSize(772, 453))) EXPECT_EQ(r, referenz(id)) << id;
    const struct {
        TSize client;
        int id;
        int dx, dy, dw, dh; // the change against the reference
    } faelle[] = {
        {{872, 453}, 121, 0, 0, 100, 0},  {{872, 453}, 120, 0, 0, 100, 0},   {{872, 453}, 107, 0, 0, 0, 0},
        {{872, 453}, 105, 0, 0, 0, 0},    {{872, 453}, 169, 100, 0, 0, 0},   {{872, 453}, 102, 100, 0, 0, 0},
        {{772, 554}, 121, 0, 0, 0, 50},   {{772, 554}, 120, 0, 50, 0, 50},   {{772, 554}, 109, 0, 50, 0, 0},
        {{772, 554}, 114, 0, 101, 0, 0},  {{772, 554}, 162, 0, 0, 0, 0},     {{600, 450}, 121, 0, 0, -172, -1},
        {{600, 450}, 120, 0, -1, -172, -1}, {{600, 450}, 115, 0, -3, 0, 0},  {{600, 450}, 111, -172, 0, 0, 0},
        // The requirement row keeps to the bottom; its list takes the width the window gains.
        {{872, 453}, 110, 0, 0, 100, 0},  {{872, 453}, 205, 0, 0, 0, 0},     {{772, 554}, 110, 0, 101, 0, 0},
        {{772, 554}, 205, 0, 101, 0, 0},  {{600, 450}, 110, 0, -3, -172, 0}, {{600, 450}, 205, 0, -3, 0, 0},
    };
    for (const auto& f : faelle) {
        const TRect r = bei(f.client)[f.id], o = referenz(f.id);
        EXPECT_EQ(r.left - o.left, f.dx) << f.id << " " << f.client.cx << "x" << f.client.cy;
        EXPECT_EQ(r.top - o.top, f.dy) << f.id << " " << f.client.cx << "x" << f.client.cy;
        EXPECT_EQ(r.Width() - o.Width(), f.dw) << f.id;
        EXPECT_EQ(r.Height() - o.Height(), f.dh) << f.id;
    }
    const TFaktoren gross = Faktoren(TRect(5, 5, 585, 269));
    EXPECT_DOUBLE_EQ(gross.X, 1.25);
    EXPECT_NEAR(gross.Y, 1.2512, 0.0001);
    EXPECT_EQ(Mindestgroesse(gross), TSize(975, 600));
}

// --- the information panel ---

TEST_F(TProjektfenster, ThePanelShowsFiguresVerdictsAndIcons)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    TFassade& f = Fassade(v, "S", FassadeAussenluft, 0, 90, true);
    TRBauteil& t = Bauteil(v, "Wand", 0, 0, 0.13, {});
    Platzieren(v, t, f, "Wand", 100);
    const auto zeigen = [&]() -> TProjektDialog& {
        Dialog().ProjektdatenAnzeigen();
        return Dialog();
    };
    const auto text = [&](int id) { return Dialog().Paneltexte[id]; };
    // A computable balance of a residential new building.
    v.Bauteilflaeche = 400;
    v.Fensterflaeche = 100;
    v.V_e = 123456.78;
    v.A_N = 300;
    v.Verfahrensindex = 0;
    v.QPDoppelStrich[0] = 87.654;
    v.QPDoppelStrichMax[0] = 100.0;
    v.e_P[0] = 1.234;
    v.HTStrich[0] = 0.4;
    v.HTStrichMax[0] = 0.5;
    v.EnEVErfuellt = 1;
    v.NachweisErfuellt = 1;
    ASSERT_EQ(CanStartEnEV(v), StartBereit);
    SetSPRINTFCharacters(0, ',');
    zeigen();
    EXPECT_EQ(text(IDC_VOLUMEN), "123457 m\xb3");
    EXPECT_EQ(text(IDC_FLAECHE), "500,00 m\xb2");
    EXPECT_EQ(text(IDC_QP_VORHANDEN), "87,65");
    EXPECT_EQ(text(IDC_EP), "1,23");
    EXPECT_EQ(text(IDC_T_QP), "Prim\xe4renergiebed. QP''");
    EXPECT_EQ(text(IDC_URTEIL), "Die Anforderungen der EnEV sind erf\xfcllt!");
    EXPECT_EQ(Dialog().Urteilsbild, IDB_ERFUELLT);
    // A Q_P'' not computed is never met, whatever the overall results say.
    v.QPDoppelStrich[0] = std::nan("");
    zeigen();
    EXPECT_EQ(text(IDC_URTEIL), "Der Nachweis nach EnEV konnte nicht gef\xfchrt werden!");
    EXPECT_EQ(Dialog().Urteilsbild, IDB_UNBEKANNT);
    // Not computed for want of the diagram procedure's table: the list names the table and
    // how a user adds it.
    v.Anlagenverfahren = 0;
    v.e_P[0] = std::nan("");
    v.BilanzZusatz.FehlendeTabellen = {"Beiblatt1_2007_eP"};
    zeigen();
    ASSERT_EQ(Dialog().Anforderungen.size(), 2u);
    EXPECT_EQ(Dialog().Anforderungen[0], "Jahres-Prim\xe4renergiebedarf QP'', nicht berechnet: die Anlagenaufwandszahl eP ist "
                                         "nicht berechnet (Diagrammverfahren)");
    EXPECT_EQ(Dialog().Anforderungen[1].rfind("Normtabelle ohne Werte (DIN V 4701-10 Beiblatt 1:2007-02): \"Beiblatt1_2007_eP\"", 0), 0u);
    EXPECT_NE(Dialog().Anforderungen[1].find("wie die Datei README dort beschreibt."), std::string::npos);
    EXPECT_TRUE(Dialog().AnforderungenAktiv);
    v.BilanzZusatz.FehlendeTabellen.clear();
    v.e_P[0] = 1.234;
    v.QPDoppelStrich[0] = 87.654;
    // A required summer proof by rooms without a room: not made, and listed as such.
    v.SWZuPruefen = 1;
    v.SWNachweisart = 0;
    v.SWErgebnis = 2;
    v.NachweisErfuellt = 0;
    zeigen();
    EXPECT_EQ(text(IDC_URTEIL), "Der Nachweis nach EnEV konnte nicht gef\xfchrt werden!");
    ASSERT_FALSE(Dialog().Anforderungen.empty());
    EXPECT_EQ(Dialog().Anforderungen[0], "Sommerlicher W\xe4rmeschutz nicht nachgewiesen: kein Raum definiert (EnEV \xa7" "3 (4))");
    EXPECT_EQ(Dialog().Paneltexte[IDC_T_ZUSATZANFORDERUNG], "F\xfcr den Nachweis fehlt:");
    // A failed Q_P'' decides, whatever else is missing; the list names it first, then what
    // could not be proved.
    v.QPDoppelStrichMax[0] = 80.0;
    v.PruefungQP[0] = v.PruefungGesamt[0] = 2;
    v.PruefungHT[0] = 1;
    v.EnEVErfuellt = 0;
    zeigen();
    EXPECT_EQ(text(IDC_URTEIL), "Die Anforderungen der EnEV sind NICHT erf\xfcllt!");
    EXPECT_EQ(Dialog().Paneltexte[IDC_T_ZUSATZANFORDERUNG], "Nicht erf\xfcllte Anforderungen");
    EXPECT_EQ(Dialog().Anforderungen,
              (std::vector<std::string>{"Jahres-Prim\xe4renergiebedarf QP''",
                                        "Sommerlicher W\xe4rmeschutz nicht nachgewiesen: kein Raum definiert (EnEV \xa7" "3 (4))"}));
    v.QPDoppelStrichMax[0] = 100.0;
    v.PruefungQP[0] = v.PruefungGesamt[0] = 1;
    v.EnEVErfuellt = 1;
    v.SWZuPruefen = 0;
    v.SWErgebnis = 0;
    v.NachweisErfuellt = 1;
    SetSPRINTFCharacters('.', ',');
    v.V_e = 12345678;
    zeigen();
    EXPECT_EQ(text(IDC_VOLUMEN), "1,23457E+07 m\xb3");
    // A result index outside its pairs shows nothing of them.
    v.Verfahrensindex = 7;
    zeigen();
    EXPECT_EQ(text(IDC_QP_VORHANDEN), " -- ");
    EXPECT_EQ(text(IDC_HT_VORHANDEN), " -- ");
    EXPECT_EQ(text(IDC_HT_ZULAESSIG), "0,50"); // the permitted value is one figure
    v.Verfahrensindex = 0;
    // An office: QP' per m³ with two decimals whatever the option says.
    Zustand().FormatQP = "%4.3lf";
    v.Nutzung = 1;
    v.V_e = 1000;
    v.QPStrich[0] = 23.456;
    v.QPStrichMax = 30;
    zeigen();
    EXPECT_EQ(text(IDC_QP_VORHANDEN), "23,46");
    EXPECT_EQ(text(IDC_QP_ZULAESSIG), "30,00");
    EXPECT_EQ(text(IDC_QP_EINHEIT), "kWh/m\xb3" "a");
    EXPECT_EQ(text(IDC_BAUMASSNAHME), "Zu errichtendes B\xfcrogeb\xe4ude mit normaler Innentemperatur");
    // KfW efficiency house 55: the KfW verdicts.
    v.Nutzung = 0;
    v.Zusatzanforderung = 6;
    zeigen();
    EXPECT_EQ(text(IDC_BAUMASSNAHME), "Zu errichtendes KfW-Effizienzhaus 55 mit normaler Innentemperatur");
    EXPECT_EQ(text(IDC_URTEIL), "Die Anforderungen der EnEV in Verbindung mit den KfW-Anforderungen sind erf\xfcllt!");
    v.EnEVErfuellt = 0;
    zeigen();
    EXPECT_EQ(text(IDC_URTEIL), "Die Anforderungen der EnEV in Verbindung mit den KfW-Anforderungen sind NICHT erf\xfcllt!");
    EXPECT_EQ(Dialog().Urteilsbild, IDB_NICHT_ERFUELLT);
    // No construction measure on an existing building: never a verdict.
    v.Zusatzanforderung = 0;
    v.Bestandsgebaeude = 1;
    v.BestandMassnahme = 3;
    v.EnEVErfuellt = 1;
    zeigen();
    EXPECT_EQ(text(IDC_BAUMASSNAHME), "Keine Bauma\xdf" "nahme, mit normaler Innentemperatur");
    EXPECT_EQ(text(IDC_URTEIL), "Der Nachweis nach EnEV konnte nicht gef\xfchrt werden!");
    EXPECT_EQ(Dialog().Urteilsbild, IDB_UNBEKANNT);
    // Nothing placed: not computable, and the list names what the proof lacks.
    v.Bestandsgebaeude = 0;
    v.BestandMassnahme = 0;
    v.NachweisErfuellt = 0;
    TProjekt& leer = LeereVariante();
    leer.V_e = 500;
    zeigen();
    EXPECT_EQ(text(IDC_URTEIL), "Der Nachweis nach EnEV konnte nicht gef\xfchrt werden!");
    EXPECT_EQ(text(IDC_T_ZUSATZANFORDERUNG), "F\xfcr den Nachweis fehlt:");
    EXPECT_EQ(Dialog().Anforderungen, std::vector<std::string>{"platzierte Bauteile oder Fenster"});
    EXPECT_TRUE(Dialog().AnforderungenAktiv);
}

TEST_F(TProjektfenster, UnfulfilledRequirementsAreListedWithTheirElements)
{
    Starten(Projekt);
    TProjekt& v = LeereVariante();
    TFassade& f = Fassade(v, "Nord", FassadeAussenluft, 7, 90, true);
    TRBauteil& t = Bauteil(v, "Wand", 0, 0, 0.13, {});
    TPBauteil& p = Platzieren(v, t, f, "Wand N", 100);
    v.Bauteilflaeche = 100;
    v.V_e = 300;
    v.NachweisErfuellt = 0;
    v.EnEVAusgabe = 2;
    v.ZaWaermebruecken = 2;
    v.ZaHeizkessel = 2;
    v.ZaCEKennzeichnung = 2;
    v.Mindestwaermeschutz = 2;
    t.MindestwaermeschutzNachweis = 2;
    Dialog().ProjektdatenAnzeigen();
    EXPECT_EQ(Dialog().Paneltexte[IDC_T_ZUSATZANFORDERUNG], "Nicht erf\xfcllte Zusatzanforderungen");
    EXPECT_EQ(Dialog().Anforderungen,
              (std::vector<std::string>{"W\xe4rmebr\xfc" "cken (EnEV \xa7" "6 (2))", "Inbetriebnahme von Heizkesseln:",
                                        "  CE-Kennzeichnung (EnEV \xa7" "11 (1))", "Mindestw\xe4rmeschutz (DIN 4108-2)",
                                        "  Bauteil \"Wand\" in H\xfcllfl\xe4" "che \"Nord\""}));
    ASSERT_EQ(Dialog().Anforderungsliste.size(), 5u);
    EXPECT_EQ(Dialog().Anforderungsliste[4], TTypNummer(0, p.Nummer));
    EXPECT_TRUE(Dialog().AnforderungenAktiv);
    v.EnEVAusgabe = 1; // the other editions read their texts 10000 further
    Dialog().ProjektdatenAnzeigen();
    EXPECT_EQ(Dialog().Anforderungen[0], "W\xe4rmebr\xfc" "cken (EnEV \xa7" "7 (2))");
}

// --- pictures ---

TEST_F(TProjektfenster, TheSampleProjectRendersInItsWindowAtTwoSizes)
{
    Starten(Projekt);
    TProjektWindow* f = Zustand().ProjektFenster;
    ASSERT_NE(f, nullptr);
    QWidget* w = f->GetWidget();
    w->showNormal();
    for (const auto& [breite, hoehe, name] : {std::tuple{800, 500, "envelo_projektfenster_klein.png"},
                                              std::tuple{1150, 720, "envelo_projektfenster_gross.png"}}) {
        w->resize(breite, hoehe);
        ProcessPendingEvents();
        const std::string datei = (fs::current_path() / name).string();
        ASSERT_TRUE(RenderToPng(*f, datei)) << name;
        EXPECT_EQ(QImage(QString::fromStdString(datei)).width(), w->width()) << name;
    }
    EXPECT_GT(Dialog().Huellbaum()->GetRowCount(), 0);
    EXPECT_GT(Dialog().Aufbaubaum()->GetRowCount(), 9);
}

} // namespace

namespace {

// The project window's dialogs that show stored numbers, confirmed untouched on the sample
// house: the project saved afterwards has the bytes of the save before, and the status bar
// says unchanged.
TEST_F(TProjektfenster, ItsDialogsConfirmedUntouchedLeaveTheSavedProjectAsItWas)
{
    SetSPRINTFCharacters('.', ',');
    Starten(Projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    const auto ok = [&] { Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); }); };
    const struct
    {
        const char* Name;
        std::function<void()> Oeffnen;
    } faelle[] = {
        {"settings wizard", [&] { ok(); Dialog().CmProjekteinstellungen(); }},
        {"heated volume", [&] { ok(); Dialog().BeheiztesVolumenEingeben(); }},
        {"settings wizard again", [&] { ok(); Dialog().CmProjekteinstellungen(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        Zustand().SetGeaendert(true);
        ASSERT_TRUE(Dialog().ProjektSpeichern());
        const std::string vorher = DateiInhalt(Projekt);
        f.Oeffnen();
        ProcessPendingEvents();
        EXPECT_EQ(Dialoge->Pending(), 0u);
        EXPECT_FALSE(Zustand().ProjektGeaendert()) << "the status bar says unchanged";
        Zustand().SetGeaendert(true);
        ASSERT_TRUE(Dialog().ProjektSpeichern());
        const std::string danach = DateiInhalt(Projekt);
        ASSERT_EQ(danach.size(), vorher.size());
        size_t i = 0;
        while (i < danach.size() && danach[i] == vorher[i]) ++i;
        EXPECT_EQ(i, danach.size()) << "the first byte that changed";
    }
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();
}

} // namespace
