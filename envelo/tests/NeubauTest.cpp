// A new house built from scratch through the program's windows, as a consultant builds it:
// a new project with its settings wizard (the simplified heating-period procedure, the plant
// and its carrier, the flat thermal-bridge allowance), the heated volume, two wall types whose
// layers come from the standard material library with thicknesses typed in the component
// editor, a window type, placements on the four facades with their areas typed in the area
// calculation, then the heat-protection proof opened from the project window and printed.
// The U-values, areas, H_T and H_T' on the screen and in the printed proof are those of a
// computation written out here: R = d/lambda, U = 1/(R_si + sum R + R_se), H_T = sum U A +
// dU_WB A, H_T' = H_T / A.

#include "Bedienung.h"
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
#include "guidesteps/TAssistent.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "project/Baustoffanbindung.h"
#include "project/TProgrammEditoren.h"
#include "project/TProjektDialog.h"
#include "shell/TProgrammBibliotheken.h"
#include "shell/TProgrammDatenblaetter.h"

#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Controls.h"
#include "owl/Printing.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "support/PdfTestHilfen.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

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
}

} // namespace
