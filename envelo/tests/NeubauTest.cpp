// A new house built from scratch through the program's windows, as a consultant builds it:
// a new project with its settings wizard (the simplified heating-period procedure, the plant
// and its carrier, the flat thermal-bridge allowance), the heated volume, two wall types whose
// layers come from the standard material library with thicknesses typed in the component
// editor, a window type, placements on the four facades with their areas typed in the area
// calculation, then the heat-protection proof opened from the project window and printed.
// The U-values, areas, H_T and H_T' on the screen and in the printed proof are those of a
// computation written out here: R = d/lambda, U = 1/(R_si + sum R + R_se), H_T = sum U A +
// dU_WB A, H_T' = H_T / A.
// Then the plant, described in the plant editor that the menu opens: a gas condensing boiler,
// central hot water with circulation and a solar share, rated by the detailed procedure; the
// proof printed again shows Q_P'', Q_P''max, e_P and the verdict of a computation written out
// here from the procedure's formulas; without a summer room that proof could not be made.
// Then the summer heat protection of the living room, entered in the room list with its room
// and window wizards: the summer sheet printed shows S and the build-up of S_zul of the
// standard's table, and the proof printed is "erfuellt". Last the same house with an e_P
// entered (procedure 5) high enough to fail, "nicht erfuellt" with and without its summer room;
// and a copy of that variant heated by an electric air/water heat pump, entered in the plant
// editor, whose carrier follows it to electricity, with e_P written out from the procedure.

#include "Bedienung.h"
#include "Druckpruefung.h"
#include "EnveloTestHilfen.h"

#include "aufmass/TFlaechenVolumenDialog.h"
#include "bauteil/Klimaseiten.h"
#include "bauteil/TBauteilDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "blaetter/BlattIds.h"
#include "blaetter/TDatenWindow.h"
#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterWindow.h"
#include "guidesteps/ProjekteinstellungenIds.h"
#include "guidesteps/SommerAssistentIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/TBereichHA.h"
#include "guidesteps/TBereichLA.h"
#include "guidesteps/TBereichTWW.h"
#include "normtables/Primaerenergiefaktor.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/bauphysMDIChild.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "project/Baustoffanbindung.h"
#include "project/TProgrammEditoren.h"
#include "project/TProjektDialog.h"
#include "shell/TProgrammBibliotheken.h"
#include "shell/TProgrammDatenblaetter.h"
#include "sommer/SommerIds.h"
#include "sommer/TSWDialog.h"
#include "sommer/TSWWindow.h"

#include "balance/TAnforderungsErgebnis.h"
#include "dewpoint/text/TText.h"
#include "model/TBereichHA.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "owl/Controls.h"
#include "owl/Printing.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "support/PdfTestHilfen.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A layer as the hand computation takes it: the library's material and the thickness typed.
struct TLage {
    const char* Baustoff; // the start of its name in the standard library
    double Dicke;         // [mm]
    double Lambda;        // the library's design value [W/(m K)]
};

struct TWandtyp {
    const char* Name;
    std::vector<TLage> Lagen;
};

constexpr double Rsi = 0.13, Rse = 0.04; // exterior wall, heat flow horizontal [m2 K/W]

double UWert(const TWandtyp& t)
{
    double r = Rsi + Rse;
    for (const TLage& l : t.Lagen) r += l.Dicke / 1000.0 / l.Lambda;
    return 1.0 / r;
}

// A placement: the type, the facade's row name, the area typed.
struct TPlatzierung {
    int Typ; // 0 and 1 the wall types, 2 the window type
    const char* Fassade;
    double Flaeche; // [m2]
};

std::string Zahl(double wert, int stellen)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.*f", stellen, wert);
    std::string s = t;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// The lines of a PDF's pages as pdftotext lays them out; empty when it cannot read the file.
std::vector<std::string> PdfZeilen(const std::string& datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          QString::fromStdString(datei), QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    std::vector<std::string> zeilen;
    for (const QByteArray& z : p.readAllStandardOutput().split('\n')) zeilen.push_back(z.toStdString());
    return zeilen;
}
// A line that holds the parts in their order.
bool ZeileMitTeilen(const std::vector<std::string>& zeilen, const std::vector<std::string>& teile)
{
    for (const std::string& z : zeilen) {
        size_t ab = 0;
        bool alle = true;
        for (const std::string& t : teile) {
            ab = z.find(t, ab);
            if (ab == std::string::npos) {
                alle = false;
                break;
            }
            ab += t.size();
        }
        if (alle) return true;
    }
    return false;
}

// The plant editor's page of an area: the row of an input that begins with `anfang` clicked,
// then a kind chosen or a number typed and taken.
bool EingabeKlicken(TWindow& w, const std::string& anfang)
{
    auto* l = qobject_cast<QListWidget*>(w.ChildWithId(guidesteps::IDC_PJ_EINGABEN)->GetWidget());
    for (int i = 0; l && i < l->count(); ++i)
        if (l->item(i)->text().toStdString().rfind(anfang, 0) == 0) {
            l->scrollToItem(l->item(i));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
            return true;
        }
    return false;
}
void ArtWaehlen(TWindow& w, const std::string& anfang, const std::string& art)
{
    ASSERT_TRUE(EingabeKlicken(w, anfang)) << anfang;
    auto* c = qobject_cast<QComboBox*>(w.ChildWithId(guidesteps::IDC_PJ_EINGABE_WAHL)->GetWidget());
    ASSERT_NE(c, nullptr);
    const int i = c->findText(QString::fromStdString(art), Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << art;
    c->setCurrentIndex(i);
}
void ZahlTippen(TWindow& w, const std::string& anfang, const std::string& zahl)
{
    ASSERT_TRUE(EingabeKlicken(w, anfang)) << anfang;
    auto* e = qobject_cast<QLineEdit*>(w.ChildWithId(guidesteps::IDC_PJ_EINGABE_ZAHL)->GetWidget());
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromStdString(zahl));
    Klicken(w, guidesteps::IDC_PJ_EINGABE_UEBERNEHMEN);
}

// The mean heating-circuit temperature of a circuit designed for flow and return theta_V,
// theta_R at the heating period's mean outside temperature [degC].
double Heizkreistemperatur(double theta_V, double theta_R, double G_t, double t_HP)
{
    const double beta = (20.0 - (19.0 - G_t / t_HP)) / 32.0;
    const double f = std::pow(beta, 1.0 / 1.3);
    return ((theta_V - 20.0) * f + 20.0 + (theta_R - 20.0) * f + 20.0) / 2.0;
}

class TNeubau : public TEnveloTest {
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        // What the program's start installs.
        EditorenEinrichten();
        BibliothekenEinrichten();
        BaustoffdialogeEinrichten();
        KlimasheetEinrichten();
        DatenblaetterEinrichten();
    }
    TProjektDialog& D() { return *Zustand().ProjektDialog; }
    TProjekt& V() { return *Zustand().Projekt()->AktVariante; }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }

    // The row of the tree whose first columns hold a text beginning with `anfang`; -1 none.
    static int ZeileMit(TTreeListInterface& t, const std::string& anfang, int ab = 0)
    {
        for (int r = ab; r < t.GetRowCount(); ++r)
            for (int c = 0; c < std::min(4, t.GetColumnCount()); ++c)
                if (t.GetCellText(r, c).rfind(anfang, 0) == 0) return r;
        return -1;
    }
    // The area calculation that a double click on a placement's area opens: one entry typed.
    void FlaecheTippen(double wert)
    {
        Dialoge->Dialog([wert](TWindow& w) {
            auto& a = dynamic_cast<TFlaechenVolumenDialog&>(w);
            a.ZelleOeffnen(0, 2);
            ASSERT_NE(a.Zelleneditor(), nullptr);
            a.Zelleneditor()->SetText(Zahl(wert, 2).c_str());
            EXPECT_TRUE(a.BearbeitungBeenden());
            a.SendMessage(WM_COMMAND, IDOK);
        });
    }
    std::vector<std::string> Meldungen()
    {
        std::vector<std::string> m;
        for (; Gelesen < Boxen.size(); ++Gelesen) m.push_back(Boxen[Gelesen].Titel + ": " + Boxen[Gelesen].Text);
        return m;
    }
    size_t Gelesen = 0;
};

TEST_F(TNeubau, ANewHouseBuiltThroughTheWindowsIsProvedAndPrintedAsComputedByHand)
{
    const std::vector<TWandtyp> wandtypen = {
        {"AW Kalksandstein", {{"Kalkgips-, Gips-", 15, 0.70}, {"Kalksandstein 1800", 175, 0.99},
                              {"Mineralwolle (MW) WLS 035", 140, 0.035}, {"Kalk-, Kalkzement-", 10, 1.0}}},
        {"AW Holzfaser", {{"Kalkgips-, Gips-", 15, 0.70}, {"Kalksandstein 1400", 175, 0.70},
                          {"Holzfaserd\xe4mmplatte (WF) WLS 045", 120, 0.045}}},
    };
    const double U_w = 1.1; // [W/(m2 K)]
    const std::vector<TPlatzierung> platzierungen = {
        {0, "Fassade Nord", 42.5}, {0, "Fassade S\xfc" "d", 38.25}, {1, "Fassade Ost", 30.0},
        {1, "Fassade West", 31.5}, {2, "Fassade S\xfc" "d", 6.75},
    };
    const double dU_WB = 0.05; // the allowance chosen in the wizard [W/(m2 K)]
    const double V_e = 620.0;  // [m3]

    // --- a new project: the file does not exist; the settings wizard opens at once ---
    bool assistent = false;
    Dialoge = std::make_unique<TModalHandler>();
    Dialoge->Dialog([&](TWindow& w) {
        using namespace guidesteps;
        auto* a = dynamic_cast<TAssistent*>(&w);
        ASSERT_NE(a, nullptr) << "the settings wizard comes first";
        assistent = true;
        a->SeiteZeigen(1);
        ASSERT_TRUE(w.ChildWithId(IDC_PJ_VEREINFACHT)->IsWindowEnabled());
        Klicken(w, IDC_PJ_VEREINFACHT);
        a->SeiteZeigen(3);
        Klicken(w, IDC_PJ_WB + 2); // flat 0,05 W/(m2 K)
        a->SeiteZeigen(5);
        // The plant: heating and hot water, on natural gas.
        auto* traeger = qobject_cast<QComboBox*>(w.ChildWithId(IDC_PJ_TRAEGER)->GetWidget());
        ASSERT_NE(traeger, nullptr);
        traeger->setFocus();
        const int gas = traeger->findText(QStringLiteral("1 Erdgas"));
        ASSERT_GE(gas, 0);
        while (traeger->currentIndex() != gas) QTest::keyClick(traeger, traeger->currentIndex() < gas ? Qt::Key_Down : Qt::Key_Up);
        if (!w.IsDlgButtonChecked(IDC_PJ_MIT_HA)) Klicken(w, IDC_PJ_MIT_HA);
        if (!w.IsDlgButtonChecked(IDC_PJ_MIT_TWW)) Klicken(w, IDC_PJ_MIT_TWW);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    const std::string datei = Datei("Neubau.pbt");
    Starten(datei);
    ASSERT_TRUE(assistent);
    ASSERT_TRUE(Zustand().ProjektOffen());
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    EXPECT_EQ(V().VereinfachtesVerfahrenGewuenscht, 1);
    EXPECT_EQ(V().Fassaden.GetItemsInContainer(), 6u);
    // Its plant areas are a common new house's, each for the whole building: a gas condensing
    // boiler on radiators, hot water from a condensing boiler through a storage inside the
    // envelope with circulation and no trace heating, an exhaust-air plant.
    {
        ASSERT_EQ(V().BereicheHA.GetItemsInContainer(), 1u);
        ASSERT_EQ(V().BereicheTWW.GetItemsInContainer(), 1u);
        ASSERT_EQ(V().BereicheLA.GetItemsInContainer(), 1u);
        const TBereichHA& h = *V().BereicheHA[0];
        const TBereichTWW& t = *V().BereicheTWW[0];
        const TBereichLA& l = *V().BereicheLA[0];
        EXPECT_EQ(h.ErzeugerD, 5);
        EXPECT_EQ(h.Energietraeger3, 1);
        EXPECT_EQ(h.UebergabeD, 0);
        EXPECT_EQ(h.ReglerFreiD, 3);
        EXPECT_EQ(t.ErzeugerD, 3);
        EXPECT_EQ(t.Energietraeger2, 1);
        EXPECT_EQ(t.SpeicherD, 1);
        EXPECT_EQ(t.SpeicherInnenD, 1);
        EXPECT_FALSE(t.LeitungTW[2].Vorhanden) << "no trace-heated pipe";
        EXPECT_TRUE(t.LeitungTW[0].LeitungInnen && t.LeitungTW[1].LeitungInnen);
        EXPECT_EQ(l.AnlagenArtD, 0);
        for (double anteil : {h.AnteilFlaeche, t.AnteilFlaeche, l.AnteilFlaeche}) EXPECT_EQ(anteil, 100.0);
    }
    Meldungen();

    // --- the heated volume ---
    Dialoge->Dialog([&](TWindow& w) {
        auto& a = dynamic_cast<TFlaechenVolumenDialog&>(w);
        a.ZelleOeffnen(0, 2);
        a.Zelleneditor()->SetText(Zahl(V_e, 0).c_str());
        EXPECT_TRUE(a.BearbeitungBeenden());
        a.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(Menuewahl(CM_GEBAEUDEVOLUMEN));
    EXPECT_DOUBLE_EQ(V().V_e, V_e);

    // --- the wall types: new in the construction tree, layers from the library, thicknesses typed ---
    for (const TWandtyp& t : wandtypen) {
        SCOPED_TRACE(t.Name);
        Dialoge->Dialog([&](TWindow& w) {
            w.SetDlgItemText(IDC_NEU_NAME, t.Name);
            Klicken(w, IDC_NEU_BAUTEIL);
            w.SendMessage(WM_COMMAND, IDOK);
        });
        ASSERT_TRUE(Menuewahl(CM_BAUTEIL_NEU));
        ASSERT_EQ(Fensterverzeichnis().Bauteileditoren.size(), 1u) << ::testing::PrintToString(Meldungen());
        auto* editor = dynamic_cast<TBauteilWindow*>(Fensterverzeichnis().Bauteileditoren[0].Fenster);
        ASSERT_NE(editor, nullptr);
        TBauteilDialog& e = *editor->Dialog;
        ASSERT_EQ(e.Bauteil->Bauteilart, BauteilartAussenwand);

        // The library's chooser, from the editor's button.
        Klicken(e, IDC_BT_BAUSTOFF);
        ProcessPendingEvents();
        ASSERT_TRUE(TBaustoffWahlDialog::Offen());
        TBaustoffWahlDialog* wahl = nullptr;
        for (TMDIChild* k : Client().GetMDIChildren())
            if (auto* f = dynamic_cast<TDateiWindow*>(k))
                if (auto* d = dynamic_cast<TBaustoffWahlDialog*>(f->Dialog)) wahl = d;
        ASSERT_NE(wahl, nullptr);
        for (const TLage& l : t.Lagen) {
            SCOPED_TRACE(l.Baustoff);
            TTreeListInterface& baum = *wahl->Baum();
            const int zeile = ZeileMit(baum, l.Baustoff);
            ASSERT_GE(zeile, 0) << baum.GetRowCount() << " rows";
            ZeileKlicken(&baum, zeile, false);
            ProcessPendingEvents();
            Klicken(*wahl, IDC_BS_EINFUEGEN);
            ProcessPendingEvents();
        }
        EXPECT_TRUE(Meldungen().empty());
        ASSERT_EQ(e.AktBereich->AnzahlSchichten(), static_cast<int>(t.Lagen.size()));

        // Each thickness typed into its cell (column 1) of the layer table.
        for (const TLage& l : t.Lagen) {
            SCOPED_TRACE(l.Baustoff);
            const int zeile = ZeileMit(*e.Schichten, l.Baustoff, 1);
            ASSERT_GE(zeile, 1);
            ZelleKlicken(e.Schichten, zeile, 1, false, true);
            ProcessPendingEvents();
            ASSERT_NE(e.Zelle, nullptr) << "the double click opens the cell's edit";
            auto* zeileEdit = qobject_cast<QLineEdit*>(e.Zelle->GetWidget());
            if (!zeileEdit) zeileEdit = e.Zelle->GetWidget()->findChild<QLineEdit*>();
            ASSERT_NE(zeileEdit, nullptr);
            zeileEdit->selectAll();
            QTest::keyClicks(zeileEdit, QString::number(l.Dicke, 'f', 0));
            QTest::keyClick(zeileEdit, Qt::Key_Return);
            ProcessPendingEvents();
        }
        EXPECT_NEAR(e.AktBereich->k_Wert, UWert(t), 1e-9);
        // OK stores the type and closes the editor.
        QTest::mouseClick(e.ChildWithId(IDOK)->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        EXPECT_TRUE(Fensterverzeichnis().Bauteileditoren.empty()) << ::testing::PrintToString(Meldungen());
    }
    ASSERT_EQ(V().RBauteile.GetItemsInContainer(), 2u);

    // --- the window type, its U_w typed in the window editor ---
    Dialoge->Dialog([&](TWindow& w) {
        w.SetDlgItemText(IDC_NEU_NAME, "FE Holz");
        Klicken(w, IDC_NEU_FENSTER);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(Menuewahl(CM_BAUTEIL_NEU));
    ASSERT_EQ(Fensterverzeichnis().Fenstereditoren.size(), 1u);
    {
        auto* editor = dynamic_cast<TFensterWindow*>(Fensterverzeichnis().Fenstereditoren[0].Fenster);
        ASSERT_NE(editor, nullptr);
        TFensterBearbeitenDialog& f = *editor->Dialog;
        QWidget* feld = f.Uw->GetWidget();
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, "1,1");
        ProcessPendingEvents();
        QTest::mouseClick(f.Ok->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        EXPECT_TRUE(Fensterverzeichnis().Fenstereditoren.empty()) << ::testing::PrintToString(Meldungen());
    }
    ASSERT_EQ(V().RFensterListe.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(V().RFensterListe[0]->U_w, U_w);

    // --- the placements: the type's row, the facade's row, "zuordnen"; the area by a double click ---
    TTreeListInterface& aufbau = *D().Aufbaubaum();
    TTreeListInterface& huelle = *D().Huellbaum();
    const char* typnamen[] = {wandtypen[0].Name, wandtypen[1].Name, "FE Holz"};
    for (const TPlatzierung& p : platzierungen) {
        SCOPED_TRACE(std::string(typnamen[p.Typ]) + " on " + p.Fassade);
        const int typzeile = ZeileMit(aufbau, typnamen[p.Typ]);
        ASSERT_GE(typzeile, 0);
        ZeileKlicken(&aufbau, typzeile, false);
        ProcessPendingEvents();
        const int fassade = ZeileMit(huelle, p.Fassade);
        ASSERT_GE(fassade, 0);
        ZeileKlicken(&huelle, fassade, false);
        ProcessPendingEvents();
        const size_t vorher = V().PBauteile.GetItemsInContainer() + V().PFensterListe.GetItemsInContainer();
        Antworten({IDOK});
        QTest::mouseClick(D().ChildWithId(IDC_ZUORDNEN)->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        ASSERT_EQ(V().PBauteile.GetItemsInContainer() + V().PFensterListe.GetItemsInContainer(), vorher + 1)
            << ::testing::PrintToString(Meldungen());
        // The new placement's row under its facade; its area cell, double-clicked.
        const int zeile = p.Typ < 2 ? D().HuellflaechenZeileSuchen(V().PBauteile[V().PBauteile.GetItemsInContainer() - 1]->Nummer, 1)
                                    : D().HuellflaechenZeileSuchen(V().PFensterListe[V().PFensterListe.GetItemsInContainer() - 1]->Nummer, 2);
        ASSERT_GT(zeile, fassade);
        FlaecheTippen(p.Flaeche);
        ZelleKlicken(&huelle, zeile, 3, false, true);
        ProcessPendingEvents();
        EXPECT_EQ(Dialoge->Pending(), 0u) << "the area calculation opened";
        // The editor the area went through closes with OK.
        for (auto* liste : {&Fensterverzeichnis().Bauteileditoren, &Fensterverzeichnis().Fenstereditoren})
            for (const TListenfenster& l : std::vector<TListenfenster>(*liste)) {
                if (auto* b = dynamic_cast<TBauteilWindow*>(l.Fenster)) QTest::mouseClick(b->Dialog->ChildWithId(IDOK)->GetWidget(), Qt::LeftButton);
                if (auto* f = dynamic_cast<TFensterWindow*>(l.Fenster)) QTest::mouseClick(f->Dialog->Ok->GetWidget(), Qt::LeftButton);
                ProcessPendingEvents();
            }
        EXPECT_TRUE(Fensterverzeichnis().Bauteileditoren.empty());
        EXPECT_TRUE(Fensterverzeichnis().Fenstereditoren.empty());
    }
    Meldungen();

    // --- the hand computation ---
    double A = 0, H_T_ohneWB = 0;
    for (const TPlatzierung& p : platzierungen) {
        const double u = p.Typ < 2 ? UWert(wandtypen[static_cast<size_t>(p.Typ)]) : U_w;
        A += p.Flaeche;
        H_T_ohneWB += u * p.Flaeche;
    }
    const double H_T = H_T_ohneWB + dU_WB * A;
    const double H_T_Strich = H_T / A;
    const int k = V().Verfahrensindex == 1 ? 1 : 0;
    ASSERT_EQ(V().PBauteile.GetItemsInContainer(), 4u);
    ASSERT_EQ(V().PFensterListe.GetItemsInContainer(), 1u);
    for (size_t i = 0; i < 4; ++i) {
        const TPBauteil& p = *V().PBauteile[static_cast<unsigned>(i)];
        EXPECT_NEAR(p.Flaeche, platzierungen[i].Flaeche, 1e-9) << p.Name;
    }
    EXPECT_NEAR(V().PFensterListe[0]->Flaeche, platzierungen[4].Flaeche, 1e-9);
    EXPECT_NEAR(V().H_T_ohneWB[k], H_T_ohneWB, 1e-6);
    EXPECT_NEAR(V().H_T[k], H_T, 1e-6);
    EXPECT_NEAR(V().HTStrich[k], H_T_Strich, 1e-9);

    // --- the proof, from the project window's button, and printed ---
    Dialoge->Dialog([](TWindow& d) { d.SendMessage(WM_COMMAND, IDOK); });
    QTest::mouseClick(D().ChildWithId(IDC_NACHWEISE)->GetWidget(), Qt::LeftButton);
    ProcessPendingEvents();
    auto* nachweis = dynamic_cast<TDatenWindow*>(Fensterverzeichnis().Waermeschutznachweis.Fenster);
    ASSERT_NE(nachweis, nullptr) << ::testing::PrintToString(Meldungen());
    nachweis->UpdateWindow();
    ProcessPendingEvents();
    const std::string pdf = Datei("Nachweis.pdf");
    Dialoge->PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = pdf; });
    nachweis->SendMessage(WM_COMMAND, CM_BLATT_DRUCKEN);
    ProcessPendingEvents();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const TPdfText text = PdfText(QString::fromStdString(pdf));
    if (!text.Gestartet) GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(text.Gelesen);
    const std::string gedruckt = text.Text.toStdString();
    // As the proof prints them: H_T' to two places, H_T to one, the areas and U-values to two and three.
    for (const std::string& zahl : {Zahl(H_T, 1), Zahl(H_T_Strich, 2), Zahl(A, 2)})
        EXPECT_NE(gedruckt.find(zahl), std::string::npos) << zahl;
    for (const TWandtyp& t : wandtypen) EXPECT_NE(gedruckt.find(Zahl(UWert(t), 3)), std::string::npos) << t.Name;
    EXPECT_TRUE(PdfZahlbefunde(QString::fromStdString(pdf)).empty()) << ::testing::PrintToString(PdfZahlbefunde(QString::fromStdString(pdf)));

    // --- the plant, in the plant editor the menu opens ---
    Meldungen(); // what the first proof warned of
    const double L_HA3 = 30.0, P_Pumpe = 40.0, P_N = 12.0; // [m], [W], [kW]
    const double A_Kollektor = 5.0, P_KesselTW = 12.0;      // [m2], [kW]
    Dialoge->Dialog([&](TWindow& w) {
        using namespace guidesteps;
        auto& a = dynamic_cast<TAssistent&>(w);
        ASSERT_EQ(a.AktuelleSeite(), 7) << "the command opens the plant areas";
        // The detailed procedure, on the plant page two steps back; no ventilation plant.
        Klicken(w, IDC_ZURUECK);
        Klicken(w, IDC_ZURUECK);
        ASSERT_EQ(a.AktuelleSeite(), 5);
        auto* verfahren = qobject_cast<QComboBox*>(w.ChildWithId(IDC_PJ_VERFAHREN)->GetWidget());
        verfahren->setFocus();
        while (verfahren->currentIndex() != 2) QTest::keyClick(verfahren, verfahren->currentIndex() < 2 ? Qt::Key_Down : Qt::Key_Up);
        if (w.IsDlgButtonChecked(IDC_PJ_MIT_LA)) Klicken(w, IDC_PJ_MIT_LA);
        Klicken(w, IDC_WEITER);
        Klicken(w, IDC_WEITER);
        ASSERT_EQ(a.AktuelleSeite(), 7);
        // The heating: radiators under an electronic controller, the distribution shortened,
        // its pump, the condensing boiler's power.
        Klicken(w, IDC_WEITER);
        ASSERT_EQ(a.AktuelleSeite(), 8);
        ASSERT_TRUE(EingabeKlicken(w, "Erzeuger 1: Brennwertkessel 55/45"));
        ASSERT_TRUE(EingabeKlicken(w, "Erzeuger 1: Energietr\xc3\xa4ger: Erdgas"));
        ArtWaehlen(w, "Regelung der Raumtemperatur", "PI-Regler (elektronisch)");
        ZahlTippen(w, "Leitung 3: L\xc3\xa4nge L", Zahl(L_HA3, 0));
        ZahlTippen(w, "Leistung der Heizkreispumpe P", Zahl(P_Pumpe, 0));
        ZahlTippen(w, "Erzeuger 1: Nennleistung P_N", Zahl(P_N, 0));
        // The hot water: circulation without trace heating, the storage inside the envelope,
        // from a condensing boiler, with solar collectors.
        Klicken(w, IDC_ZURUECK);
        Klicken(w, IDC_PJ_ART + 1);
        Klicken(w, IDC_WEITER);
        ASSERT_EQ(a.AktuelleSeite(), 8);
        ArtWaehlen(w, "Leitung 3: vorhanden", "nein");
        ArtWaehlen(w, "Aufstellung des Speichers", "innerhalb");
        ArtWaehlen(w, "Erzeuger: ", "Brennwert-Heizkessel");
        ZahlTippen(w, "Nennleistung des Kessels", Zahl(P_KesselTW, 0));
        ArtWaehlen(w, "Solaranlage", "vorhanden");
        ZahlTippen(w, "Kollektorfl\xc3\xa4" "che A", Zahl(A_Kollektor, 0));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(Menuewahl(CM_ANLAGENTECHNIK));
    EXPECT_EQ(Dialoge->Pending(), 0u);
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    ASSERT_EQ(V().Anlagenverfahren, 2);
    ASSERT_EQ(V().BereicheHA.GetItemsInContainer(), 1u);
    ASSERT_EQ(V().BereicheTWW.GetItemsInContainer(), 1u);
    const TBereichHA& ha = *V().BereicheHA[0];
    const TBereichTWW& tw = *V().BereicheTWW[0];
    ASSERT_EQ(ha.ErzeugerD, 5);
    ASSERT_EQ(tw.ErzeugerD, 3);
    ASSERT_TRUE(tw.SolarD);

    // --- the detailed procedure written out (per m2 of A_N, kWh/(m2 a), unless Q) ---
    const TProjekt& v = V();
    const double a = v.A_N, t_HP = v.t_HPAnlage, G_t = v.G_tAnlage, t_E = v.t_HP_Vorgabe;
    const double Q_hAnlage = v.Q_hAnlage[v.GueltigerVerfahrensindex()];
    const double q_h = Q_hAnlage / a, q_tw = 12.5, c = 0.001;
    const double f_gas = GetPrimaerenergiefaktor(1, 0, v.EnEVAusgabe, 1.1), f_el = v.f_p_Strom;
    ASSERT_TRUE(f_gas > 0 && f_el > 0) << "the standard factors ship";
    // Hot water: pipes inside the envelope (20 degC, 85 % recoverable), the circulation's hours.
    const double t_Z = std::min(24.0, 1.0 / (50.0 / a + 0.07) + 10.0);
    double Q_d = 0, R_d = 0; // [kWh/a]
    for (const auto& l : tw.LeitungTW) {
        if (!l.Vorhanden) continue;
        ASSERT_TRUE(l.LeitungInnen);
        const bool stich = l.LeitungArt < 1;
        const double q = stich ? c * (32.0 - 20.0) * l.Laenge * l.U_Leitung * 350.0 * 24.0
                               : c * (32.0 - 20.0) * l.Laenge * l.U_Leitung * 0.5 * 350.0 * (24.0 - t_Z) +
                                     c * (50.0 - 20.0) * l.Laenge * l.U_Leitung * 350.0 * t_Z;
        Q_d += q;
        R_d += 0.85 * t_HP / 350.0 * q;
    }
    const double q_TW_d = Q_d / a, q_h_TW_d = R_d / a;
    const double q_TW_d_HE = tw.P_Zirkulation * 350.0 * t_Z / (a * 1000.0);
    const double q_TW_s = (1.0 / 45.0) * (50.0 - 20.0) * 1.2 * 350.0 * tw.q_B_S / a;
    const double q_h_TW_s = 0.85 * t_HP / 350.0 * q_TW_s;
    const double q_TW = q_tw + q_TW_d + q_TW_s, q_h_TW = q_h_TW_d + q_h_TW_s;
    // The solar share of flat-plate collectors.
    const double Q = q_TW * a; // [kWh/a]
    const double* kw = tw.KollektorKennwert;
    const double X = (172 * kw[3] + 271 * kw[0] - 18.8 * kw[1] - 653 * kw[2] - 0.792 * kw[4] - 20.7) * A_Kollektor;
    const double a_1 = -2.73 - 0.6 * std::log(A_Kollektor / Q);
    const double b_s = 5.305 * tw.V_Solar / Q + 0.8 - 27.02 * std::pow(tw.V_Solar / Q, 2);
    const double c_1 = 1.12 - 2.36 * tw.V_Speicher / Q;
    const double d_1 = 1.22 - 0.464 * std::sqrt(Q) * tw.q_B_Solar / tw.V_Speicher;
    const double phi = 0.927; // f_NA, row 2, column 2
    const double sigma = (q_TW_s * a * 47.0 / 30.0 * 365.0 / 350.0 * 5.0 / 6.0 +
                          phi * X * a_1 * (1.037 - 0.00185 * tw.Neigung) * b_s * c_1 * d_1) / Q;
    ASSERT_GT(sigma, 0.05);
    ASSERT_LT(sigma, 0.8);
    const double alpha_TW = 1.0 - sigma;
    // The boiler for hot water.
    const double theta_K = 0.002 * a + 35.0;
    const double beta_TW = q_TW * a * alpha_TW / (P_KesselTW * 350.0 * 24.0);
    const double e_TW = ((1.0 / beta_TW - 1.0) * (1.0 - t_HP / 350.0) * 0.02 * (theta_K - 20.0) * tw.q_B_Kessel + 1.0) / tw.eta_Kessel;
    const double h_TW = beta_TW * 350.0 * 24.0 * tw.P_KesselHilfs / a;
    const double q_TW_s_HE = c * tw.P_Ladepumpe * (q_TW * a / tw.P_Speicherladung) * alpha_TW / a;
    const double h_Solar = tw.P_Solarpumpe * tw.t_Solarpumpe / (a * 1000.0 * sigma);
    const double q_TW_HE = q_TW_d_HE + q_TW_s_HE + alpha_TW * h_TW + sigma * h_Solar;
    const double Q_TWP = (q_TW * e_TW * alpha_TW * f_gas + q_TW_HE * f_el) * a;
    // Heating: radiators at the outside walls, controller class 2, the circuit at 55/45 degC.
    const double q_H_ce = 0.7;
    const double theta_HK = Heizkreistemperatur(55.0, 45.0, G_t, t_HP);
    double Q_Hd = 0;
    for (const auto& l : ha.LeitungHA) {
        if (!l.Vorhanden) continue;
        ASSERT_TRUE(l.LeitungInnen);
        const double f = l.LeitungArt == 0 ? 0.1 : 0.15, g = l.LeitungArt == 0 ? 0.8 : 1.0;
        Q_Hd += c * (theta_HK - 20.0) * l.Laenge * l.U_Leitung * f * g * t_HP * 24.0;
    }
    EXPECT_EQ(ha.LeitungHA[2].Laenge, L_HA3);
    const double q_H_d = Q_Hd / a;
    const double q_H_d_HE = P_Pumpe * t_HP * 24.0 / (std::max(1.0, 1.4 - 20.0 / a) * 1000.0 * a);
    const double q_H = q_h - q_h_TW + q_H_ce + q_H_d;
    // The condensing boiler 55/45 degC at its load ratio.
    const double beta_H = (q_H * a / 24.0) / P_N / t_E;
    const double D_K = 0.02 * (theta_HK - 20.0) * ha.q_B70;
    const double A_K = (7.0 / 3.0 * D_K + 1.0) / ((1.0 / beta_H - 1.0) * D_K + 1.0);
    const double B_K = ha.eta_100 + 0.003 * (ha.theta_Pruef - theta_HK);
    const double e_H = 1.0 / (A_K * B_K);
    const double h_H = t_E * 24.0 * ha.P_KesselHilfsD / a * (10.0 / 3.0) * beta_H;
    const double Q_HP = (q_H * e_H * f_gas + (q_H_d_HE + h_H) * f_el) * a;
    const double Q_P = Q_TWP + Q_HP;                   // [kWh/a]
    const double e_P = Q_P / (q_tw * a + Q_hAnlage);   // [-]
    const double QP2 = Q_P / a;                        // [kWh/(m2 a)]
    // The permitted primary energy of a residential new building, hot water not electric.
    const double r = A / V_e, b = 2600.0 / (100.0 + a);
    const double QP2max = std::clamp(50.94 + 75.29 * r + b, 66.0 + b, 130.0 + b);
    EXPECT_NEAR(v.e_P[k], e_P, 1e-9);
    EXPECT_NEAR(v.QPDoppelStrich[k], QP2, 1e-6);
    EXPECT_NEAR(v.QPDoppelStrichMax[0], QP2max, 1e-9);

    // --- the proof printed again ---
    const auto nachweisDrucken = [&](const std::string& name) {
        Dialoge->Dialog([](TWindow& d) { d.SendMessage(WM_COMMAND, IDOK); });
        QTest::mouseClick(D().ChildWithId(IDC_NACHWEISE)->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        auto* n = dynamic_cast<TDatenWindow*>(Fensterverzeichnis().Waermeschutznachweis.Fenster);
        EXPECT_NE(n, nullptr) << ::testing::PrintToString(Meldungen());
        if (!n) return std::string();
        n->UpdateWindow();
        ProcessPendingEvents();
        const std::string datei = Datei(name);
        Dialoge->PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = datei; });
        n->SendMessage(WM_COMMAND, CM_BLATT_DRUCKEN);
        ProcessPendingEvents();
        const std::string text = PdfText(QString::fromStdString(datei)).Text.toStdString();
        const std::vector<std::string> befunde = zahlenpruefung::Zahlbefunde(text);
        EXPECT_TRUE(befunde.empty()) << ::testing::PrintToString(befunde);
        return text;
    };
    // The verdict follows from the figures, on page 4 of the proof (its table of Q_P'' and
    // H_T' and the paragraph under it) and in the chapter of the additional requirements: a
    // requirement not met decides it ("nicht erfuellt", whatever else is missing, which the
    // paragraph names as not proved); with every requirement met, a house without a summer
    // room is a proof that could not be made (the summer proof named as missing), and with
    // its room proved it is "erfuellt".
    const double HT_max = std::clamp(0.3 + 0.15 / r, 0.44, 1.05); // [W/(m2 K)]
    ASSERT_LE(H_T_Strich, HT_max);
    const std::string erfuellt = "erf\xc3\xbcllt", nichtErfuellt = "nicht erf\xc3\xbcllt";
    const std::string sommerFehlt = "Sommerlicher W\xc3\xa4rmeschutz nicht nachgewiesen: kein Raum definiert";
    const auto urteilPruefen = [&](const std::string& gedruckt, double qp2, bool sommerraum) {
        // The text as read, its lines joined: a sentence may wrap.
        std::string text = gedruckt;
        std::replace(text.begin(), text.end(), '\n', ' ');
        const size_t von = text.find("QP/AN [kWh/m\xc2\xb2" "a]");
        const size_t ht = text.find("Spez. Transmissionsw\xc3\xa4rmeverlust", von);
        const size_t absatz = text.find("Bemerkungen", ht);
        const size_t seitenende = text.find('\f', absatz);
        ASSERT_NE(von, std::string::npos);
        ASSERT_NE(ht, std::string::npos);
        ASSERT_NE(absatz, std::string::npos);
        ASSERT_NE(seitenende, std::string::npos);
        const std::string zeileQP = text.substr(von, ht - von), zeileHT = text.substr(ht, absatz - ht);
        const std::string urteil = text.substr(absatz, seitenende - absatz);
        SCOPED_TRACE(zeileQP + "\n" + zeileHT + "\n" + urteil);
        // The paragraph's symbols set with their indices lowered, read without blanks (the reader
        // may set one before a lowered index).
        const auto ohneLeer = [](std::string t) {
            t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
            return t;
        };
        const std::string urteilWoerter = ohneLeer(urteil);
        // The rows: the figures as printed, and their verdicts. The labels' lowered indices
        // make the reader take the label column before the figures, so both rows are read as
        // one: H'_T never fails here, so a "nicht erfuellt" is the Q_P row's.
        const std::string zeilen = zeileQP + zeileHT;
        const auto anzahl = [&](const std::string& w) {
            int n = 0;
            for (size_t p = zeilen.find(w); p != std::string::npos; p = zeilen.find(w, p + 1)) ++n;
            return n;
        };
        EXPECT_NE(zeilen.find(Zahl(qp2, 2)), std::string::npos);
        EXPECT_NE(zeilen.find(Zahl(QP2max, 2)), std::string::npos);
        EXPECT_NE(zeilen.find(Zahl(H_T_Strich, 2)), std::string::npos);
        EXPECT_NE(zeilen.find(Zahl(HT_max, 2)), std::string::npos);
        EXPECT_EQ(anzahl(nichtErfuellt), qp2 > QP2max ? 1 : 0);
        EXPECT_EQ(anzahl(erfuellt), 2);
        // The paragraph under them follows the rows.
        const bool gefuehrt = text.find("konnte nicht gef\xc3\xbchrt werden") == std::string::npos;
        if (qp2 > QP2max) {
            EXPECT_TRUE(gefuehrt) << "a failed requirement decides the verdict";
            EXPECT_NE(urteilWoerter.find(ohneLeer("Prim\xc3\xa4renergiebedarfs QP ist nicht erf\xc3\xbcllt")), std::string::npos);
            EXPECT_NE(urteilWoerter.find(ohneLeer("Transmissionsw\xc3\xa4rmeverlust H'T ist erf\xc3\xbcllt")), std::string::npos);
            EXPECT_EQ(urteil.find("Nicht nachgewiesen: " + sommerFehlt) != std::string::npos, !sommerraum);
            // The further requirements are called met only when the summer proof is made.
            EXPECT_EQ(urteil.find("Diese sind alle erf\xc3\xbcllt") != std::string::npos, sommerraum);
            EXPECT_EQ(urteil.find("Diese sind nicht alle nachgewiesen") != std::string::npos, !sommerraum);
            EXPECT_EQ(Nachweisurteil(V()), UrteilNichtErfuellt);
        } else if (!sommerraum) {
            EXPECT_FALSE(gefuehrt) << "the summer proof is missing";
            EXPECT_NE(urteil.find("Es fehlt: " + sommerFehlt), std::string::npos);
            EXPECT_EQ(Nachweisurteil(V()), UrteilNichtGefuehrt);
        } else {
            EXPECT_TRUE(gefuehrt);
            EXPECT_NE(urteilWoerter.find(ohneLeer("QP und die Anforderung an den spezifischen Transmissionsw\xc3\xa4rmeverlust "
                                                  "H'T sind erf\xc3\xbcllt")),
                      std::string::npos);
            EXPECT_NE(urteil.find("Diese sind ebenfalls alle erf\xc3\xbcllt"), std::string::npos);
            EXPECT_EQ(urteil.find(nichtErfuellt), std::string::npos);
            EXPECT_EQ(urteil.find("nachgewiesen"), std::string::npos);
            EXPECT_EQ(Nachweisurteil(V()), UrteilErfuellt);
        }
        // The project window states the same verdict (Windows-1252).
        const std::string fenster = D().GetDlgItemText(IDC_URTEIL);
        if (qp2 > QP2max) EXPECT_EQ(fenster, "Die Anforderungen der EnEV sind NICHT erf\xfcllt!");
        else if (!sommerraum) EXPECT_EQ(fenster, "Der Nachweis nach EnEV konnte nicht gef\xfchrt werden!");
        else EXPECT_EQ(fenster, "Die Anforderungen der EnEV sind erf\xfcllt!");
        // The chapter of the additional requirements.
        EXPECT_NE(text.find(sommerraum ? "Der sommerliche W\xc3\xa4rmeschutz ist erf\xc3\xbcllt nach DIN 4108-2:2003-07"
                                       : "Der sommerliche W\xc3\xa4rmeschutz ist nicht nachgewiesen"),
                  std::string::npos);
    };
    std::string gedrucktDetail = nachweisDrucken("NachweisAnlage.pdf");
    for (const std::string& zahl : {Zahl(e_P, 2), Zahl(QP2, 2), Zahl(QP2max, 2)})
        EXPECT_NE(gedrucktDetail.find(zahl), std::string::npos) << zahl << "\n" << gedrucktDetail;
    urteilPruefen(gedrucktDetail, QP2, false);

    // --- the summer heat protection: the living room with its south window, in the room list ---
    // The room and its window through their wizards, from the room list's buttons; the
    // window has an external blind.
    const double A_G = 32.0, A_AW = 24.0, A_D = 0.0; // [m2]
    const double A_w = 6.75, g = 0.6, F_C = 0.3;      // [m2], [-], [-]
    const auto tippen = [](TWindow& w, int id, const std::string& text) {
        auto* e = qobject_cast<QLineEdit*>(w.ChildWithId(id)->GetWidget());
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text.c_str()));
    };
    ASSERT_TRUE(Menuewahl(CM_SOMMER_RAUMLISTE));
    auto* raumliste = dynamic_cast<TSWWindow*>(Fensterverzeichnis().Raumliste.Fenster);
    ASSERT_NE(raumliste, nullptr);
    TSWDialog& sw = *raumliste->Dialog;
    Dialoge->Dialog([&](TWindow& w) {
        using namespace guidesteps;
        auto& as = dynamic_cast<TAssistent&>(w);
        tippen(w, IDC_SR_NAME, "Wohnen");
        ASSERT_TRUE(w.IsDlgButtonChecked(IDC_SR_BERECHNET)) << "a room is proved by S";
        Klicken(w, IDC_WEITER);
        ASSERT_EQ(as.AktuelleSeite(), 1);
        tippen(w, IDC_SR_A_G, Zahl(A_G, 0));
        tippen(w, IDC_SR_A_AW, Zahl(A_AW, 0));
        tippen(w, IDC_SR_A_D, Zahl(A_D, 0));
        Klicken(w, IDC_SR_BAUART); // heavy: sand-lime brick
        if (w.IsDlgButtonChecked(IDC_SR_NACHTLUEFTUNG)) Klicken(w, IDC_SR_NACHTLUEFTUNG);
        Klicken(w, IDC_WEITER);
        ASSERT_EQ(as.AktuelleSeite(), 2);
        Klicken(w, IDC_SR_SONNENSCHUTZ); // no solar-control glazing
        Klicken(w, IDOK);
    });
    QTest::mouseClick(sw.ChildWithId(IDC_SW_NEUER_RAUM)->GetWidget(), Qt::LeftButton);
    ProcessPendingEvents();
    EXPECT_EQ(Dialoge->Pending(), 0u);
    ASSERT_EQ(V().SWRaeume2003.GetItemsInContainer(), 1u) << ::testing::PrintToString(Meldungen());
    Dialoge->Dialog([&](TWindow& w) {
        using namespace guidesteps;
        tippen(w, IDC_SF_NAME, "Terrassenfenster");
        tippen(w, IDC_SF_G, Zahl(g, 1));
        tippen(w, IDC_SF_A_W, Zahl(A_w, 2));
        tippen(w, IDC_SF_SONNENSCHUTZ, "Au\xc3\x9f" "enjalousie");
        tippen(w, IDC_SF_F_C, Zahl(F_C, 1));
        Klicken(w, IDOK);
    });
    ZeileKlicken(sw.Baum(), sw.ZeileSuchen(V().SWRaeume2003[0]->Nummer, 0), false);
    ProcessPendingEvents();
    QTest::mouseClick(sw.ChildWithId(IDC_SW_NEUES_FENSTER)->GetWidget(), Qt::LeftButton);
    ProcessPendingEvents();
    EXPECT_EQ(Dialoge->Pending(), 0u);
    ASSERT_EQ(V().SWFenster2003.GetItemsInContainer(), 1u) << ::testing::PrintToString(Meldungen());
    EXPECT_TRUE(Meldungen().empty());
    const TSWFenster& swf = *V().SWFenster2003[0];
    EXPECT_EQ(swf.Orientierung, 0) << "south";
    EXPECT_EQ(swf.Neigung, 90.0);
    // DIN 4108-2:2003-07, 8: S = sum A_w g F_C / A_G against S_zul, the sum of the supplements
    // of its table 9: the climate region; the heavy construction 0,115 f_gew with
    // f_gew = (A_W + 0,3 A_AW + 0,1 A_D) / A_G of the net wall and roof; none for night
    // ventilation, solar-control glazing, tilted or north windows.
    const TSWRaum& raum = *V().SWRaeume2003[0];
    const double S = A_w * g * F_C / A_G;
    const double S_1[3] = {0.04, 0.03, 0.015};
    ASSERT_TRUE(V().SommerKlimaregion >= 0 && V().SommerKlimaregion <= 2);
    const double f_gew = (A_w + 0.3 * (A_AW - A_w) + 0.1 * A_D) / A_G;
    const double S_zul = S_1[V().SommerKlimaregion] + 0.115 * f_gew;
    ASSERT_LE(S, S_zul);
    EXPECT_NEAR(raum.S, S, 1e-12);
    EXPECT_NEAR(raum.f_gew, f_gew, 1e-12);
    EXPECT_NEAR(raum.S_zul, S_zul, 1e-12);
    EXPECT_EQ(V().SWErgebnis, NachweisErfuellt);
    // The room's row in the list.
    const int raumzeile = sw.ZeileSuchen(raum.Nummer, 0);
    EXPECT_EQ(sw.Baum()->GetCellText(raumzeile, 1), Zahl(S, 3));
    EXPECT_EQ(sw.Baum()->GetCellText(raumzeile, 2), Zahl(S_zul, 3));
    EXPECT_EQ(sw.Baum()->GetCellText(raumzeile, 3), "ja");

    // The summer sheet, from the main menu, printed: its window row and the build-up of S_zul.
    ASSERT_TRUE(Menuewahl(CM_SOMMER_DATENBLATT));
    auto* sommerblatt = dynamic_cast<TDatenWindow*>(Fensterverzeichnis().Sommerschutzblatt.Fenster);
    ASSERT_NE(sommerblatt, nullptr) << ::testing::PrintToString(Meldungen());
    sommerblatt->UpdateWindow();
    ProcessPendingEvents();
    const std::string sommerPdf = Datei("Sommerschutz.pdf");
    Dialoge->PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = sommerPdf; });
    sommerblatt->SendMessage(WM_COMMAND, CM_BLATT_DRUCKEN);
    ProcessPendingEvents();
    {
        const std::vector<std::string> zeilen = PdfZeilen(sommerPdf);
        ASSERT_FALSE(zeilen.empty());
        for (const std::string& z : zeilen) EXPECT_TRUE(zahlenpruefung::Zahlbefunde(z).empty()) << z;
        const char* regionen[3] = {"Klimaregion A", "Klimaregion B", "Klimaregion C"};
        const std::vector<std::vector<std::string>> reihen = {
            {"Nettogrundfl\xc3\xa4" "che AG", "Au\xc3\x9f" "enwandfl\xc3\xa4" "che AAW"},
            {Zahl(A_G, 2) + " m\xc2\xb2", Zahl(A_AW - A_w, 2) + " m\xc2\xb2 (Brutto: " + Zahl(A_AW, 2) + " m\xc2\xb2)"},
            {"Terrassenfenster", "S\xc3\xbc" "d", "90,00\xc2\xb0", "nein", Zahl(A_w, 2) + " m\xc2\xb2", Zahl(g, 2),
             Zahl(F_C, 2), Zahl(A_w * g * F_C, 3)},
            {"Sonnenschutzvorrichtung: Au\xc3\x9f" "enjalousie"},
            {"Sonneneintragskennwert S = \xce\xa3(Aw \xc2\xb7 g \xc2\xb7 FC) / AG = " + Zahl(S, 3)},
            {regionen[V().SommerKlimaregion], Zahl(S_1[V().SommerKlimaregion], 3)},
            {"schwere Bauart (fgew = " + Zahl(f_gew, 3) + ")", Zahl(0.115 * f_gew, 3)},
            {"Keine erh\xc3\xb6hte Nachtl\xc3\xbc" "ftung", "0,000"},
            {"Keine Sonnenschutzverglasung", "0,000"},
            {"Fensterneigung < 60\xc2\xb0(fneig = 0,000)", "0,000"},
            {"Orientierung(fnord = 0,000)", "0,000"},
            {"Summe = Smax", Zahl(S_zul, 3)},
            {"Bedingung S \xe2\x89\xa4 Szul ist erf\xc3\xbcllt, da " + Zahl(S, 3) + " \xe2\x89\xa4 " + Zahl(S_zul, 3)},
            {"Die Anforderungen f\xc3\xbcr den Raum 'Wohnen' nach DIN 4108-2:2003-07 sind erf\xc3\xbcllt"},
        };
        for (const auto& reihe : reihen)
            EXPECT_TRUE(ZeileMitTeilen(zeilen, reihe)) << ::testing::PrintToString(reihe) << "\n"
                                                       << ::testing::PrintToString(zeilen);
        EXPECT_FALSE(ZeileMitTeilen(zeilen, {nichtErfuellt}));
    }

    // The proof printed with its summer room: every requirement is met and proved.
    const std::string gedrucktErfuellt = nachweisDrucken("NachweisErfuellt.pdf");
    for (const std::string& zahl : {Zahl(e_P, 2), Zahl(QP2, 2), Zahl(QP2max, 2), Zahl(H_T_Strich, 2)})
        EXPECT_NE(gedrucktErfuellt.find(zahl), std::string::npos) << zahl << "\n" << gedrucktErfuellt;
    urteilPruefen(gedrucktErfuellt, QP2, true);

    // --- the same house with its e_P entered (procedure 5) ---
    // An e_P so high that the primary energy fails its requirement.
    const double eP_Vorgabe = 2.5;
    Dialoge->Dialog([&](TWindow& w) {
        using namespace guidesteps;
        auto& as = dynamic_cast<TAssistent&>(w);
        as.SeiteZeigen(5);
        auto* verfahren = qobject_cast<QComboBox*>(w.ChildWithId(IDC_PJ_VERFAHREN)->GetWidget());
        verfahren->setFocus();
        while (verfahren->currentIndex() != 5) QTest::keyClick(verfahren, Qt::Key_Down);
        Klicken(w, IDC_PJ_EP_EINGEBEN);
        ASSERT_EQ(as.AktuelleSeite(), 9);
        auto* e = qobject_cast<QLineEdit*>(w.ChildWithId(IDC_PJ_EP_VORGABE)->GetWidget());
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromStdString(Zahl(eP_Vorgabe, 2)));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(Menuewahl(CM_PROJEKTEINSTELLUNGEN));
    ASSERT_EQ(V().Anlagenverfahren, 5);
    const double QP2_Vorgabe = eP_Vorgabe * (q_tw * a + V().Q_h[V().GueltigerJahreswertindex()]) / a;
    EXPECT_NEAR(V().e_P[k], eP_Vorgabe, 1e-12);
    EXPECT_NEAR(V().QPDoppelStrich[k], QP2_Vorgabe, 1e-6);
    ASSERT_GT(QP2_Vorgabe, QP2max);
    const std::string gedrucktVorgabe = nachweisDrucken("NachweisVorgabe.pdf");
    for (const std::string& zahl : {Zahl(eP_Vorgabe, 2), Zahl(QP2_Vorgabe, 2), Zahl(QP2max, 2)})
        EXPECT_NE(gedrucktVorgabe.find(zahl), std::string::npos) << zahl << "\n" << gedrucktVorgabe;
    urteilPruefen(gedrucktVorgabe, QP2_Vorgabe, true);

    // --- failed and missing: the summer room deleted from the room list ---
    Antworten({IDYES});
    ZeileKlicken(sw.Baum(), sw.ZeileSuchen(raum.Nummer, 0), false);
    ProcessPendingEvents();
    QTest::mouseClick(sw.ChildWithId(IDC_SW_LOESCHEN)->GetWidget(), Qt::LeftButton);
    ProcessPendingEvents();
    ASSERT_TRUE(V().SWRaeume2003.IsEmpty()) << ::testing::PrintToString(Meldungen());
    urteilPruefen(nachweisDrucken("NachweisVorgabeOhneSommer.pdf"), QP2_Vorgabe, false);

    // --- a second variant, copied in the variant manager: the house heated by an electric
    // air/water heat pump, entered in the plant editor and rated by the detailed procedure ---
    ASSERT_EQ(D().EvVariantenmanagerNachricht(2, 0), 1);
    ASSERT_EQ(Zustand().Projekt()->Varianten.GetItemsInContainer(), 2u);
    ASSERT_EQ(Zustand().Projekt()->AktVariante->Nummer, 1) << "the copy is the variant in work";
    const double COP[3] = {2.9, 3.7, 4.5}; // at A-7/W35, A2/W35, A7/W35 [-]
    Meldungen();
    Dialoge->Dialog([&](TWindow& w) {
        using namespace guidesteps;
        auto& a = dynamic_cast<TAssistent&>(w);
        ASSERT_EQ(a.AktuelleSeite(), 7);
        Klicken(w, IDC_ZURUECK);
        Klicken(w, IDC_ZURUECK);
        ASSERT_EQ(a.AktuelleSeite(), 5);
        auto* verfahren = qobject_cast<QComboBox*>(w.ChildWithId(IDC_PJ_VERFAHREN)->GetWidget());
        verfahren->setFocus();
        while (verfahren->currentIndex() != 2) QTest::keyClick(verfahren, verfahren->currentIndex() < 2 ? Qt::Key_Down : Qt::Key_Up);
        Klicken(w, IDC_WEITER);
        Klicken(w, IDC_WEITER);
        Klicken(w, IDC_WEITER);
        ASSERT_EQ(a.AktuelleSeite(), 8);
        // The carrier follows the generator: the heat pump's electricity, not the boiler's gas.
        ArtWaehlen(w, "Erzeuger 1: Brennwertkessel", "Elektrow\xc3\xa4rmepumpe Luft/Wasser 55/45");
        EXPECT_TRUE(EingabeKlicken(w, "Erzeuger 1: Energietr\xc3\xa4ger: Strom-Mix"));
        const char* punkte[3] = {"Erzeuger 1: Leistungszahl bei A-7/W35", "Erzeuger 1: Leistungszahl bei A2/W35",
                                 "Erzeuger 1: Leistungszahl bei A7/W35"};
        for (int i = 0; i < 3; ++i) ZahlTippen(w, punkte[i], Zahl(COP[i], 1));
        // The coefficients are measured at the circuit's own temperatures: no correction.
        ArtWaehlen(w, "Erzeuger 1: Luft: Korrektur nach Tabelle 5.3-8", "nein");
        EXPECT_FALSE(EingabeKlicken(w, "Erzeuger 1: Luft: Zeile der Korrektur"));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(Menuewahl(CM_ANLAGENTECHNIK));
    EXPECT_EQ(Dialoge->Pending(), 0u);
    EXPECT_TRUE(Meldungen().empty());
    const TProjekt& wp = V();
    ASSERT_EQ(wp.Anlagenverfahren, 2);
    ASSERT_EQ(wp.BereicheHA[0]->ErzeugerD, 14);
    ASSERT_EQ(wp.BereicheHA[0]->Energietraeger3, 18);
    EXPECT_TRUE(wp.BilanzZusatz.Anlagenmaengel.empty()) << ::testing::PrintToString(wp.BilanzZusatz.Anlagenmaengel);
    // The same house and hot water; the heating's generator: an air/water heat pump for a
    // 55/45 degC circuit, epsilon = 0,08 COP(A-7) + 0,745 COP(A2) + 0,053 COP(A7), e = 1/epsilon,
    // its electricity at the factor of the electricity mix, no auxiliary energy of its own.
    EXPECT_NEAR(wp.Q_hAnlage[wp.GueltigerVerfahrensindex()], Q_hAnlage, 1e-6);
    const double eps_WP = 0.08 * COP[0] + 0.745 * COP[1] + 0.053 * COP[2];
    const double e_WP = 1.0 / eps_WP;
    const double f_strom = GetPrimaerenergiefaktor(18, 0, wp.EnEVAusgabe, 1.1);
    ASSERT_GT(f_strom, f_gas) << "electricity is rated above gas";
    EXPECT_NEAR(wp.BereicheHA[0]->e_H[0], e_WP, 1e-12);
    const double Q_HP_WP = (q_H * e_WP * f_strom + q_H_d_HE * f_el) * a;
    const double e_P_WP = (Q_TWP + Q_HP_WP) / (q_tw * a + Q_hAnlage);
    const double QP2_WP = (Q_TWP + Q_HP_WP) / a;
    EXPECT_NEAR(wp.e_P[k], e_P_WP, 1e-9);
    EXPECT_NEAR(wp.QPDoppelStrich[k], QP2_WP, 1e-6);
    const std::string gedrucktWP = nachweisDrucken("NachweisWaermepumpe.pdf");
    for (const std::string& zahl : {Zahl(e_P_WP, 2), Zahl(QP2_WP, 2), Zahl(QP2max, 2)})
        EXPECT_NE(gedrucktWP.find(zahl), std::string::npos) << zahl << "\n" << gedrucktWP;
    urteilPruefen(gedrucktWP, QP2_WP, false);
}

// A plant sheet kept open while heating areas are added in the settings wizard's plant
// editor follows them: its pages are laid out anew, every footer counts the pages the sheet
// now has, and no text of its printout lies on another.
TEST_F(TNeubau, AnOpenPlantSheetFollowsTheAreasAddedInTheWizard)
{
    const std::string projekt = Datei("Haus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    TProjekt& v = V();
    // The detailed procedure for new buildings, whose areas the sheets describe.
    v.NormaleInnentemperatur = 1;
    v.Anlagenverfahren = 1;
    v.MitHA = 1;
    v.TabV_AusserhalbBereich[0] = v.TabV_AusserhalbBereich[1] = 0;
    Befehl(CM_ANLAGENBEWERTUNG);
    ProcessPendingEvents();
    ASSERT_TRUE(Fensterverzeichnis().Anlagenbewertung.Offen) << (Boxen.empty() ? "" : BoxTexte().front());
    auto* blatt = dynamic_cast<bauphysMDIChild*>(Fensterverzeichnis().Anlagenbewertung.Fenster);
    ASSERT_NE(blatt, nullptr);
    const int seiten = blatt->Text->Seitenanzahl;
    const unsigned bereiche = v.BereicheHA.GetItemsInContainer();
    Dialoge->Dialog([&](TWindow& w) {
        for (int i = 0; i < 3; ++i) Klicken(w, guidesteps::IDC_PJ_BEREICH_NEU);
        // Each area for its share of the floor area: each gets its sheet.
        qobject_cast<QComboBox*>(w.ChildWithId(guidesteps::IDC_PJ_AUFTEILUNG)->GetWidget())->setCurrentIndex(1);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(CM_ANLAGENTECHNIK);
    ProcessPendingEvents();
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), bereiche + 3);
    ASSERT_TRUE(Fensterverzeichnis().Anlagenbewertung.Offen);
    ASSERT_EQ(Fensterverzeichnis().Anlagenbewertung.Fenster, blatt);
    const int n = blatt->Text->Seitenanzahl;
    EXPECT_GT(n, seiten);
    std::vector<std::string> texte;
    EXPECT_EQ(druckpruefung::Befunde(*blatt, "Anlagenbewertung", false, std::nullopt, &texte),
              std::vector<std::string>{});
    ASSERT_EQ(texte.size(), static_cast<size_t>(n));
    for (int s = 1; s <= n; ++s) {
        const std::string fuss = "Seite " + std::to_string(s) + " von " + std::to_string(n);
        EXPECT_NE(texte[static_cast<size_t>(s - 1)].find(fuss), std::string::npos) << fuss << "\n" << texte[s - 1];
    }
}

// The chart window, shown at the screen's right edge as every start shows it, gives way to an
// editor opened under it (a component's and a window construction's): every button of the
// editor is visible and outside the chart's frame; once the editor is closed the chart shows
// again where it stood.
TEST_F(TNeubau, AnEditorOpenedUnderTheChartWindowShowsEveryButton)
{
    const std::string projekt = Datei("Haus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    ProcessPendingEvents();
    const auto chart = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowType() == Qt::Tool && w->isVisible()) return w;
        return nullptr;
    };
    QWidget* vorher = chart();
    ASSERT_NE(vorher, nullptr) << "the chart window shows";
    const QRect platz = vorher->frameGeometry();
    const struct {
        const char* Name;
        std::function<TWindow*()> Oeffnen;
        TFensterListe& Liste;
    } faelle[] = {
        {"component editor", [&] { return D().BauteilEditor(*V().RBauteile.begin(), nullptr); },
         Fensterverzeichnis().Bauteileditoren},
        {"window editor", [&] { return D().Editoren().FensterEditorOeffnen(**V().RFensterListe.begin(), nullptr); },
         Fensterverzeichnis().Fenstereditoren},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TWindow* editor = f.Oeffnen();
        ASSERT_NE(editor, nullptr);
        ProcessPendingEvents();
        ASSERT_EQ(f.Liste.size(), 1u);
        const QWidget* oben = chart();
        int gezeigt = 0;
        for (const QAbstractButton* k : editor->GetWidget()->findChildren<QAbstractButton*>()) {
            if (!k->isVisibleTo(editor->GetWidget()) || k->text().isEmpty()) continue;
            ++gezeigt;
            const QRect r(k->mapToGlobal(QPoint(0, 0)), k->size());
            EXPECT_TRUE(k->isVisible()) << k->text().toStdString();
            if (oben) EXPECT_FALSE(oben->frameGeometry().intersects(r)) << k->text().toStdString() << " under the chart";
        }
        EXPECT_GE(gezeigt, 2) << "OK and Abbruch at least";
        QAbstractButton* abbruch = nullptr;
        for (QAbstractButton* k : editor->GetWidget()->findChildren<QAbstractButton*>())
            if (k->text().remove('&') == "Abbruch" || k->text().remove('&') == "Abbrechen") abbruch = k;
        ASSERT_NE(abbruch, nullptr);
        QTest::mouseClick(abbruch, Qt::LeftButton);
        ProcessPendingEvents();
        EXPECT_TRUE(f.Liste.empty());
        ASSERT_EQ(chart(), vorher) << "the chart window shows again";
        EXPECT_EQ(vorher->frameGeometry(), platz);
    }
}

} // namespace
