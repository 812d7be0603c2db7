// The component editor on a project construction: opening from the project dialog (one
// window per type), the layer tree and the placed components shown, and the close
// protocol that stores or restores.

#include "BlattAttrappe.h"
#include "EnveloTestHilfen.h"

#include "bauteil/Baustoffdialoge.h"
#include "bauteil/Bauteilanzeige.h"
#include "bauteil/Faktordialoge.h"
#include "bauteil/Klimaseiten.h"
#include "bauteil/TBTOptimierungDialog.h"
#include "bauteil/TBauteilDialog.h"
#include "bauteil/TBauteilFlaechenBereicheDialog.h"
#include "bauteil/TBauteilTypDialog.h"
#include "programm/BauteilIds.h"
#include "project/Baustoffanbindung.h"

#include "dewpoint/propsheet/TPropertyDialog.h"
#include "guidesteps/Assistentendaten.h"
#include "dewpoint/propsheet/TPropertyPage.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"
#include "programm/TBauteilEditorAnbindung.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektEditoren.h"
#include "programm/TProgrammZustand.h"
#include "project/TProjektDialog.h"

#include "balance/TEnergiebilanz.h"
#include "core/ByteImage.h"
#include "win/Codepage1252.h"
#include "model/TBauteilDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "owl/TMDI.h"
#include "owl/TModalHandler.h"
#include "records/TEinfachBauteil.h"
#include "support/Gebietsschema.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Profile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

TSchicht Schicht(const char* name, double dicke, double dichte, double lambda, double mu)
{
    TSchicht s;
    image::SetField(s.Name, std::string(name));
    s.Schluessel.Gruppe = 1;
    s.Dicke = dicke;
    s.Rohdichte = dichte;
    s.Lambda = lambda;
    s.MuMin = mu;
    s.MuMax = mu * 2;
    s.SpezWaermekapazitaet = 1000;
    return s;
}

TBaustoff Baustoff(const char* name, double dicke, double lambda, int gruppe = 5, int datenbank = 2, int nummer = 1)
{
    TBaustoff b;
    image::SetField(b.Name, std::string(name));
    b.Schluessel.Datenbank = static_cast<int16_t>(datenbank);
    b.Schluessel.Gruppe = static_cast<int16_t>(gruppe);
    b.Schluessel.Nummer = static_cast<int16_t>(nummer);
    b.Dicke = dicke;
    b.Lambda = lambda;
    b.Rohdichte = 100;
    b.MuMin = b.MuMax = 10;
    return b;
}

// The strongly ventilated air layer of the standard library.
TBaustoff StarkBelueftet() { return Baustoff("Luftschicht, stark bel\xfc" "ftet", 40, 0.2, 9, 0, 3); }

class TBauteilEditor : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().ProjektDialog, nullptr);
        SetSPRINTFCharacters(0, '.');
        V = Zustand().Projekt()->AktVariante;
        ASSERT_NE(V, nullptr);
        ASSERT_GT(V->Fassaden.GetItemsInContainer(), 0u);
        Wand = new TRBauteil();
        image::SetField(Wand->Name, std::string("Wand Test"));
        Wand->Bauteilart = BauteilartAussenwand;
        Wand->Rsi = 0.13;
        Wand->Rse = 0.04;
        ASSERT_EQ(V->BauteilNeu(Wand), 1);
        Wand->FlaechenanteilNeu(true);
        TEinfachBauteil& b = *Wand->Bereich(0);
        int16_t n = 0;
        for (TSchicht s : {Schicht("Kalkgipsputz", 15, 1400, 0.7, 10), Schicht("Mauerwerk", 240, 1200, 0.5, 5),
                           Schicht("D\xe4mmung", 120, 30, 0.035, 20)}) {
            s.Nummer = n++;
            b.Schichten.Add(s);
        }
        TFassade* f = *V->Fassaden.begin();
        P1 = V->PBauteilNeu(Wand, f, 1);
        P2 = V->PBauteilNeu(Wand, f, 1);
        ASSERT_TRUE(P1 && P2);
        P1->Flaeche = 12.5;
        P2->Flaeche = 7.5;
        V->FlaecheBerechnen(P1);
        V->FlaecheBerechnen(P2);
        V->ModellNeuBerechnen();
        Gelesen = Boxen.size();
    }
    void TearDown() override
    {
        SetSPRINTFCharacters('.', ',');
        TEnveloTest::TearDown();
    }
    // As the project dialog opens it: entered in the directory, so that it closes before the project.
    TBauteilDialog* Oeffnen(TPBauteil* p = nullptr)
    {
        TWindow* w = D().Editoren().BauteilEditorOeffnen(*Wand, p);
        auto* f = dynamic_cast<TBauteilWindow*>(w);
        return f ? f->Dialog : nullptr;
    }
    TProjektDialog& D() { return *Zustand().ProjektDialog; }
    std::vector<std::string> Meldungen()
    {
        std::vector<std::string> m;
        for (; Gelesen < Boxen.size(); ++Gelesen) m.push_back(Boxen[Gelesen].Titel + ": " + Boxen[Gelesen].Text);
        return m;
    }
    static std::string Zelle(const TBauteilDialog& d, int z, int s) { return d.Schichten->GetCellText(z, s); }
    size_t Editoren() const { return Fensterverzeichnis().Bauteileditoren.size(); }

    TProjekt* V = nullptr;
    TRBauteil* Wand = nullptr;
    TPBauteil *P1 = nullptr, *P2 = nullptr;
    size_t Gelesen = 0;
};

TEST(Bauteilanzeige, FormatsOfTheLayerCells)
{
    using bauteilanzeige::Gestuft;
    using bauteilanzeige::ZahlFuerEdit;
    // The sheets' number form, as on a German desktop.
    SetSPRINTFCharacters('.', ',');
    EXPECT_EQ(Gestuft(9.5), "9,50");
    EXPECT_EQ(Gestuft(25), "25,0");
    EXPECT_EQ(Gestuft(120), "120");
    EXPECT_EQ(Gestuft(0.5), "0,50");
    EXPECT_EQ(Gestuft(1500), "1.500");
    EXPECT_EQ(bauteilanzeige::Format("%4.3lf", 4780.25), "4.780,250");
    // An edit over a cell takes the number without the thousands mark, with a point.
    EXPECT_EQ(ZahlFuerEdit("4.780,250"), "4780.250");
    EXPECT_EQ(ZahlFuerEdit("0,700"), "0.700");
    EXPECT_EQ(ZahlFuerEdit(" -- "), " -- ");
    EXPECT_EQ(ZahlFuerEdit("Kalkgipsputz"), "Kalkgipsputz");
    SetSPRINTFCharacters(0, '.');
    EXPECT_EQ(Gestuft(1500), "1500");
    EXPECT_EQ(ZahlFuerEdit("12.5"), "12.5");
    TSchicht s = Schicht("x", 100, 1, 0.5, 1);
    EXPECT_DOUBLE_EQ(bauteilanzeige::SchichtR(s), 0.2);
    s.LambdaUnbekannt = 1;
    EXPECT_EQ(bauteilanzeige::SchichtR(s), 0);
    s.LambdaUnbekannt = 0;
    s.Lambda = 0; // no division by zero: a very large resistance
    EXPECT_DOUBLE_EQ(bauteilanzeige::SchichtR(s), 100000.0);
}

TEST(Bauteilanzeige, CorrectionSumCountsSwitchedTerms)
{
    TEinfachBauteil b;
    b.LuftspaltKorrektur = 1;
    b.DeltaUg = 0.01;
    b.DeltaUBelueftet2008 = 0.02;
    EXPECT_NEAR(bauteilanzeige::Korrektursumme(b, false), 0.03, 1e-12);
    b.ZusatzKorrektur = 1;
    b.DeltaUZusatz = -0.01;
    EXPECT_NEAR(bauteilanzeige::Korrektursumme(b, false), 0.02, 1e-12);
    b.DeltaUBelueftet = 0.004; // too small to count
    b.DeltaUUmkehrdach = 0.05; // counts on an inverted roof only
    EXPECT_NEAR(bauteilanzeige::Korrektursumme(b, false), 0.02, 1e-12);
    EXPECT_NEAR(bauteilanzeige::Korrektursumme(b, true), 0.07, 1e-12);
}

TEST(Bauteilfenster, SizeFromTheIniOnlyWhenBothAreSet)
{
    const std::string ini = (std::filesystem::temp_directory_path() / "bauteil_groesse.ini").string();
    std::filesystem::remove(ini);
    EXPECT_EQ(TBauteilWindow::Fenstergroesse(ini.c_str(), true), TSize(780, 480));
    EXPECT_EQ(TBauteilWindow::Fenstergroesse(ini.c_str(), false), TSize(1024, 600));
    WritePrivateProfileString("Einstellungen", "BauteilWindowX", "900", ini.c_str());
    WritePrivateProfileString("Einstellungen", "BauteilWindowY", "0", ini.c_str());
    EXPECT_EQ(TBauteilWindow::Fenstergroesse(ini.c_str(), true), TSize(780, 480));
    WritePrivateProfileString("Einstellungen", "BauteilWindowY", "500", ini.c_str());
    EXPECT_EQ(TBauteilWindow::Fenstergroesse(ini.c_str(), true), TSize(900, 500));
    EXPECT_TRUE(TBauteilWindow::MaximiertOeffnen(800, true));
    EXPECT_FALSE(TBauteilWindow::MaximiertOeffnen(1000, true));
    EXPECT_TRUE(TBauteilWindow::MaximiertOeffnen(1050, false));
    std::filesystem::remove(ini);
}

TEST_F(TBauteilEditor, OpensOneWindowPerTypeWithItsLayersAndPlacements)
{
    TBauteilDialog* d = Oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Oeffnen(P2), d) << "a second request brings the open editor up";
    EXPECT_EQ(Editoren(), 1u);
    EXPECT_EQ(d->AktPBauteil, P2);
    EXPECT_EQ(d->Geaendert, 0);

    // Rsi, three layers, Rse, the sum.
    ASSERT_EQ(d->Schichten->GetRowCount(), 6);
    EXPECT_EQ(d->Schichten->GetRowHeader(0), "Innen");
    EXPECT_EQ(Zelle(*d, 0, 5), "0.130");
    EXPECT_EQ(Zelle(*d, 1, 0), "Kalkgipsputz");
    EXPECT_EQ(Zelle(*d, 1, 1), "15.0");
    EXPECT_EQ(Zelle(*d, 2, 1), "240");
    EXPECT_EQ(Zelle(*d, 2, 5), "0.480");
    EXPECT_EQ(Zelle(*d, 3, 4), "0.035");
    EXPECT_EQ(d->Schichten->GetRowHeader(4), "Au\xdf"
                                             "en"); // Windows-1252
    EXPECT_EQ(Zelle(*d, 4, 5), "0.040");
    EXPECT_EQ(d->Schichten->GetRowHeader(5), "Summe");
    EXPECT_EQ(Zelle(*d, 5, 1), "375");
    EXPECT_EQ(Zelle(*d, 5, 9), "-");
    EXPECT_EQ(d->Schichten->GetCellBackground(5, 0), TColor(255, 255, 127));
    // The µ the moisture proof used is black, the other grey.
    const TSchicht& putz = *d->AktBereich->Schichten.begin();
    EXPECT_EQ(d->Schichten->GetCellTextColor(1, putz.MuOberwert ? 7 : 6), TColor(0, 0, 0));
    EXPECT_EQ(d->Schichten->GetCellTextColor(1, putz.MuOberwert ? 6 : 7), TColor(192, 192, 192));

    // Two placements and their sum.
    ASSERT_EQ(d->Projektbauteile->GetRowCount(), 3);
    EXPECT_EQ(d->Projektbauteile->GetCellText(0, 3), "12.50");
    EXPECT_EQ(d->Projektbauteile->GetCellText(1, 3), "7.50");
    EXPECT_EQ(d->Projektbauteile->GetRowHeader(2).empty() ? d->Projektbauteile->GetCellText(2, 0) : "", "Summe");
    EXPECT_EQ(d->Projektbauteile->GetCellText(2, 3), "20.00");
    EXPECT_EQ(d->Projektbauteile->GetCellText(2, 6), " -- ");

    char u[32];
    QVR_sprintf(u, "%4.3lf", Wand->k_Wert);
    EXPECT_EQ(d->Mittel->GetCaption(), u);
    EXPECT_EQ(d->Art->GetCaption(), "Au\xdf"
                                    "enwand");
    EXPECT_EQ(d->Fenster->GetCaption(), "Bauteilaufbau Wand Test: Bereich 1 von 1");

    EXPECT_TRUE(RenderToPng(*d->Fenster, (std::filesystem::current_path() / "envelo_bauteileditor.png").string()));

    // A moisture proof that cannot be made: its cells say so, each whole in its column, as
    // every figure of the table is.
    d->AktBereich->Diffusion.Tauwassermenge = -2000.0;
    d->SchichtBaumFuellen();
    EXPECT_EQ(Zelle(*d, 5, 8), "nicht berechenbar");
    QAbstractItemView* baum = qobject_cast<QAbstractItemView*>(d->Schichten->GetWidget());
    if (!baum && d->Schichten->GetWidget()) baum = d->Schichten->GetWidget()->findChild<QAbstractItemView*>();
    ASSERT_NE(baum, nullptr);
    const QFontMetrics fm(baum->font());
    for (int s = 1; s < 11; ++s)
        for (int z = 0; z < d->Schichten->GetRowCount(); ++z) {
            const QString text = QString::fromStdString(Cp1252ToUtf8(Zelle(*d, z, s)));
            EXPECT_LE(fm.horizontalAdvance(text), d->Schichten->GetColumnWidth(s)) << "row " << z << ", column " << s;
        }
    EXPECT_TRUE(RenderToPng(*d->Fenster, (std::filesystem::current_path() / "envelo_bauteileditor_feuchte.png").string()));
}

TEST_F(TBauteilEditor, TheProjectDialogOpensOneEditorAndForgetsItWhenItCloses)
{
    D().AktRBauteil = Wand;
    D().AktRFenster = nullptr;
    D().BauteilaufbauOeffnen();
    D().BauteilaufbauOeffnen();
    ASSERT_EQ(Fensterverzeichnis().Bauteileditoren.size(), 1u);
    ASSERT_EQ(Editoren(), 1u);
    auto* f = dynamic_cast<TBauteilWindow*>(Fensterverzeichnis().Bauteileditoren[0].Fenster);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dialog->Bauteil, Wand);
    EXPECT_EQ(f->Dialog->Projekt, 1);
    f->Dialog->CmOk();
    EXPECT_EQ(Editoren(), 0u);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Fensterverzeichnis().Bauteileditoren.empty());
    EXPECT_EQ(Editoren(), 0u);
}

TEST_F(TBauteilEditor, LayerButtonsFollowTheRow)
{
    TBauteilDialog* d = Oeffnen();
    ASSERT_NE(d, nullptr);
    struct Fall
    {
        int Zeile;
        bool Neu, Aendern, Loeschen;
    };
    for (const Fall& f : {Fall{0, false, true, false}, Fall{2, true, true, true}, Fall{4, true, true, false},
                          Fall{5, false, false, false}}) {
        d->Schichten->SelectRow(f.Zeile);
        d->SchichtKnoepfeAktivieren();
        EXPECT_EQ(d->Neu->IsWindowEnabled(), f.Neu) << f.Zeile;
        EXPECT_EQ(d->Aendern->IsWindowEnabled(), f.Aendern) << f.Zeile;
        EXPECT_EQ(d->Loeschen->IsWindowEnabled(), f.Loeschen) << f.Zeile;
    }
}

TEST_F(TBauteilEditor, OkUnchangedKeepsTheProjectStateAndClosesTheWindow)
{
    const bool vorher = Zustand().ProjektGeaendert();
    TBauteilDialog* d = Oeffnen();
    ASSERT_NE(d, nullptr);
    d->CmOk();
    QApplication::processEvents();
    EXPECT_EQ(Editoren(), 0u);
    EXPECT_EQ(Zustand().ProjektGeaendert(), vorher);
    EXPECT_TRUE(Meldungen().empty());
    // The layer columns' widths are kept.
    char sp[100] = {};
    GetPrivateProfileString("Einstellungen", "BauteilWindowSp", "", sp, sizeof sp, Zustand().IniDateiPfad.c_str());
    EXPECT_NE(std::string(sp), "");
}

TEST_F(TBauteilEditor, CancelAfterAnEditAsksAndNoRestores)
{
    TBauteilDialog* d = Oeffnen();
    ASSERT_NE(d, nullptr);
    const double flaeche = P1->NettoFlaeche;
    // An edit: a layer less, a placement's area and F_x changed.
    d->AktBereich->SchichtLoeschen(1);
    P1->Flaeche = 30;
    V->FlaecheBerechnen(P1);
    P1->F_xEigen = 1;
    P1->F_x[0] = P1->F_x[1] = 0.5;
    d->Geaendert = 1;

    Antworten({IDCANCEL});
    d->CmCancel();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Bauteil schlie\xc3\x9f"
                                                    "en: Bauteil Wand Test wurde ver\xc3\xa4ndert. "
                                                    "\xc3\x84nderungen in " +
                                                    std::string(V->Name) +
                                                    " \xc3\xbc"
                                                    "bernehmen?"});
    EXPECT_EQ(Editoren(), 1u) << "Cancel keeps the editor open";

    Antworten({IDNO});
    d->CmCancel();
    QApplication::processEvents();
    EXPECT_EQ(Editoren(), 0u);
    TRBauteil* wand = V->RBauteilMitNummer(Wand->Nummer);
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->Bereich(0)->AnzahlSchichten(), 3);
    TPBauteil* p = PBauteilMitNummer(V->PBauteile, P1->Nummer);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->NettoFlaeche, flaeche);
    EXPECT_EQ(p->F_xEigen, 0);
}

TEST_F(TBauteilEditor, NoClosesTheDiagramsOfSectionsAddedMeanwhile)
{
    TBauteilDialog* d = Oeffnen();
    ASSERT_NE(d, nullptr);
    Wand->FlaechenanteilNeu(true);
    d->Geaendert = 1;
    D().TemperaturGrafikOeffnen(Wand);
    D().GlaserGrafikOeffnen(Wand);
    auto& temperatur = Fensterverzeichnis().Temperaturdiagramme;
    auto& glaser = Fensterverzeichnis().Glaserdiagramme;
    ASSERT_EQ(temperatur.size(), 1u);
    ASSERT_EQ(glaser.size(), 1u);
    glaser[0].Bereich = 1; // as if it showed the section added
    Antworten({IDNO});
    d->CmCancel();
    QApplication::processEvents();
    EXPECT_TRUE(glaser.empty());
    ASSERT_EQ(temperatur.size(), 1u);
    EXPECT_EQ(temperatur[0].Bereich, 0) << "the first section's diagram stays open";
    EXPECT_EQ(V->RBauteilMitNummer(Wand->Nummer)->AnzahlBereiche(), 1);
}

// The layer tree's menu reaches the section's temperature and Glaser diagrams.
TEST_F(TBauteilEditor, TheLayerMenuOpensBothDiagrams)
{
    TBauteilDialog* d = Oeffnen();
    ASSERT_NE(d, nullptr);
    for (UINT befehl : {CM_BT_TEMPERATURGRAFIK, CM_BT_GLASERGRAFIK}) {
        Dialoge->PopupMenu(befehl);
        d->SchichtaufbauKontextmenue();
        ProcessPendingEvents();
    }
    ASSERT_EQ(Fensterverzeichnis().Temperaturdiagramme.size(), 1u);
    EXPECT_EQ(Fensterverzeichnis().Temperaturdiagramme[0].Bereich, 0);
    ASSERT_EQ(Fensterverzeichnis().Glaserdiagramme.size(), 1u);
    EXPECT_EQ(Fensterverzeichnis().Glaserdiagramme[0].Bereich, 0);
}

TEST_F(TBauteilEditor, YesStoresAndMarksTheProjectChanged)
{
    Zustand().SetGeaendert(false);
    TBauteilDialog* d = Oeffnen();
    ASSERT_NE(d, nullptr);
    d->AktBereich->SchichtLoeschen(2);
    d->Geaendert = 1;
    Antworten({IDYES});
    d->CmCancel();
    QApplication::processEvents();
    EXPECT_EQ(Editoren(), 0u);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    EXPECT_EQ(V->RBauteilMitNummer(Wand->Nummer)->Bereich(0)->AnzahlSchichten(), 2);
}

TEST_F(TBauteilEditor, ComponentMethodWarningCancelKeepsTheEditorOpen)
{
    V->Bestandsgebaeude = 1;
    V->BestandMassnahme = 0;
    if (WelchesVerfahren(*V) != VerfahrenBauteile) GTEST_SKIP() << "the variant's settings give no component method";
    TBauteilDialog* d = Oeffnen();
    ASSERT_NE(d, nullptr);
    Wand->AnforderungAenderung = NachweisNichtErfuellt;
    Wand->UMax = 0.24;
    Wand->k_Wert = 0.31;
    Antworten({IDCANCEL});
    d->CmOk();
    EXPECT_EQ(Meldungen(),
              std::vector<std::string>{"Warnung Bauteilverfahren: Maximal zul\xc3\xa4ssiger U-Wert : 0.240 "
                                       "W/m\xc2\xb2K. Tats\xc3\xa4"
                                       "chlicher U-Wert des Bauteils: 0.310 "
                                       "W/m\xc2\xb2K. Die Anforderungen der EnEV sind nicht erf\xc3\xbcllt!"});
    EXPECT_EQ(Editoren(), 1u);
    Antworten({IDOK});
    d->CmOk();
    QApplication::processEvents();
    EXPECT_EQ(Editoren(), 0u);
}

} // namespace

// --- the layer commands and the air-layer rules ---

class TSchichtbefehle : public TBauteilEditor
{
protected:
    void SetUp() override
    {
        TBauteilEditor::SetUp();
        BaustoffdialogeEinrichten();
        D_ = Oeffnen();
        ASSERT_NE(D_, nullptr);
        Meldungen();
    }
    void Zeile(int r)
    {
        D_->Schichten->SelectRow(r);
        D_->Schichten->SetCurrentRow(r);
    }
    std::vector<std::string> Namen() const
    {
        std::vector<std::string> n;
        for (const TSchicht& s : D_->AktBereich->Schichten) n.emplace_back(s.Name, strnlen(s.Name, sizeof s.Name));
        return n;
    }
    void Leeren()
    {
        while (D_->AktBereich->AnzahlSchichten() > 0) D_->AktBereich->SchichtLoeschen(0);
        D_->SchichtBaumFuellen();
    }
    TBauteilDialog* D_ = nullptr;
};

TEST_F(TSchichtbefehle, InsertingGoesInFrontOfTheSelectedRow)
{
    TBaustoff a = Baustoff("A", 10, 0.04), b = Baustoff("B", 20, 0.04), c = Baustoff("C", 30, 0.04);
    const std::vector<TBaustoff*> drei = {&a, &b, &c};
    Zeile(2);
    D_->SchichtenEinfuegen(drei);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Kalkgipsputz", "A", "B", "C", "Mauerwerk", "D\xe4mmung"}));
    EXPECT_EQ(D_->Schichten->GetCurrentRow(), 5) << "the former layer 1 stays selected, now as layer 4";
    EXPECT_EQ(D_->Geaendert, 1);
    EXPECT_EQ(D_->Schichten->GetRowCount(), 9);

    struct Fall
    {
        int Zeile;
        std::vector<std::string> Erwartet;
    };
    for (const Fall& f : {Fall{0, {"A", "Kalkgipsputz", "Mauerwerk", "D\xe4mmung"}},
                          Fall{5, {"Kalkgipsputz", "Mauerwerk", "D\xe4mmung", "A"}},
                          Fall{4, {"Kalkgipsputz", "Mauerwerk", "D\xe4mmung", "A"}}}) {
        Leeren();
        for (TSchicht s : {Schicht("Kalkgipsputz", 15, 1400, 0.7, 10), Schicht("Mauerwerk", 240, 1200, 0.5, 5),
                           Schicht("D\xe4mmung", 120, 30, 0.035, 20)})
            D_->AktBereich->SchichtHinzufuegen(static_cast<short>(D_->AktBereich->AnzahlSchichten() - 1), &s);
        D_->SchichtBaumFuellen();
        Zeile(f.Zeile);
        D_->SchichtenEinfuegen({&a});
        EXPECT_EQ(Namen(), f.Erwartet) << "row " << f.Zeile;
    }

    // Replacing the last layer with two puts both at the end.
    Zeile(4);
    D_->SchichtErsetzen({&b, &c});
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Kalkgipsputz", "Mauerwerk", "D\xe4mmung", "B", "C"}));
}

TEST_F(TSchichtbefehle, StronglyVentilatedAirLayerSetsAndRestoresRse)
{
    TBaustoff luft = StarkBelueftet();
    Zeile(4);
    D_->SchichtenEinfuegen({&luft});
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{
                  "Stark bel\xc3\xbc"
                  "ftete Luftschicht: Alle Schichten nach \n\"Luftschicht, stark bel\xc3\xbc"
                  "ftet\"\nbleiben unber\xc3\xbc"
                  "cksichtigt bei U-Wert- und Diffusionsberechnung!",
                  "Stark bel\xc3\xbc"
                  "ftete Luftschicht: Nach EN ISO 6946 Abschnitt 5.3.3 muss Rse gleich Rsi gesetzt werden. Der Wert "
                  "Rse wird angepasst!"}));
    EXPECT_DOUBLE_EQ(Wand->Rse, 0.13);
    // A second one: Rse equals Rsi already, only the first message.
    Zeile(1);
    D_->SchichtenEinfuegen({&luft});
    EXPECT_EQ(Meldungen().size(), 1u);

    // Deleting it puts the kind's standard Rse back, with 8431.
    Zeile(1);
    Antworten({IDOK});
    D_->CmSchichtLoeschen();
    const auto m = Meldungen();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].substr(0, 23), "Bauteilschicht l\xc3\xb6schen");
    EXPECT_NE(m[1].find("wieder auf den Standardwert"), std::string::npos);
    EXPECT_NEAR(Wand->Rse, Wand->StandardRseSetzen(), 1e-12);
    // With the standard Rse already set no message.
    Zeile(4);
    Antworten({IDOK});
    D_->CmSchichtLoeschen();
    EXPECT_EQ(Meldungen().size(), 1u);
}

TEST_F(TSchichtbefehle, NewLayerOnAnEmptySectionAndDeleteMessages)
{
    Leeren();
    ASSERT_EQ(D_->Schichten->GetRowCount(), 3);
    Zeile(1);
    D_->CmSchichtLoeschen();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Schicht l\xc3\xb6schen: Bisher keine Schicht vorhanden!"});

    // The group dialog (group 1 preselected) confirmed, the material dialog cancelled: the
    // new layer stays.
    Dialoge->EndDialog(IDOK);
    Dialoge->EndDialog(IDCANCEL);
    D_->CmSchichtNeu();
    ASSERT_EQ(D_->AktBereich->AnzahlSchichten(), 1);
    const TSchicht& s = *D_->AktBereich->Schichten.begin();
    EXPECT_EQ(std::string(s.Name), "unbenannt");
    EXPECT_EQ(s.Schluessel.Gruppe, 1);
    EXPECT_EQ(s.Schichtgrafik, 1);
    EXPECT_EQ(s.Schluessel.Datenbank, -1);
    // Its µ and λ are 0: both warnings, also after the cancel.
    const auto m = Meldungen();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("\xc2\xb5-Werten = 0"), std::string::npos);
    EXPECT_NE(m[1].find("lambda-Wert = 0"), std::string::npos);
    EXPECT_EQ(Dialoge->Pending(), 0u);

    // On row 0 and the sum row there is no layer to put in front of.
    Zeile(0);
    D_->CmSchichtLoeschen();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Schicht l\xc3\xb6schen: Keine Schicht ausgew\xc3\xa4hlt!"});
}

TEST_F(TSchichtbefehle, ChangeCopyAndStoreMoveTheSelection)
{
    Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); });
    Zeile(3);
    D_->CmSchichtAendern();
    EXPECT_EQ(D_->Schichten->GetCurrentRow(), 4) << "the next row after a confirmed change";

    Zeile(2);
    D_->CmSchichtKopieren();
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Kalkgipsputz", "Mauerwerk", "Mauerwerk", "D\xe4mmung"}));
    EXPECT_EQ(D_->Schichten->GetCurrentRow(), 2);
    // Rows that are no layer: nothing happens.
    for (int r : {0, 5, 6}) {
        Zeile(r);
        D_->CmSchichtKopieren();
        D_->CmBaustoffSpeichern();
    }
    EXPECT_EQ(Namen().size(), 4u);
    EXPECT_TRUE(Meldungen().empty());

    // The sum row cannot be changed; Rsi and Rse open the type dialog.
    Zeile(6);
    D_->CmSchichtAendern();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Schicht \xc3\xa4ndern: Summen werden berechnet und k\xc3\xb6nnen "
                                                    "nicht manuell ge\xc3\xa4ndert werden!"});
    Zeile(0);
    D_->CmSchichtAendern();
    ASSERT_FALSE(Dialoge->Shown().empty());
    EXPECT_EQ(Dialoge->Shown().back().Caption, "Bauteil-Einstellungen");
}

TEST_F(TSchichtbefehle, MenuEnablersFollowTheRow)
{
    struct Fall
    {
        int Zeile;
        bool Neu, Aendern, Gewaehlt;
    };
    for (const Fall& f : {Fall{0, false, true, false}, Fall{2, true, true, true}, Fall{4, true, true, false},
                          Fall{5, false, false, false}}) {
        Zeile(f.Zeile);
        TCommandEnabler neu(CM_BT_SCHICHT_NEU), aendern(CM_BT_SCHICHT_AENDERN), gewaehlt(CM_BT_SCHICHT_KOPIEREN);
        D_->CeSchichtNeu(neu);
        D_->CeSchichtAendern(aendern);
        D_->CeSchichtGewaehlt(gewaehlt);
        EXPECT_EQ(neu.Enabled, f.Neu) << f.Zeile;
        EXPECT_EQ(aendern.Enabled, f.Aendern) << f.Zeile;
        EXPECT_EQ(gewaehlt.Enabled, f.Gewaehlt) << f.Zeile;
    }
    // The menu's "Neu" is a command of its own; 101 stays the corrections button.
    EXPECT_NE(CM_BT_SCHICHT_NEU, IDC_BT_KORREKTUREN);
}

// --- section choice, direct U-value and the layer options ---

TEST(Faktordialoge, RFromUAndBack)
{
    EXPECT_NEAR(RAusU(0.25, 0.13, 0.04), 3.83, 1e-12);
    EXPECT_NEAR(RAusU(10, 0.13, 0.04), 0.0, 1e-12);
    EXPECT_NEAR(RAusU(0, 0.13, 0.04), 9.99, 1e-12);
    EXPECT_NEAR(UAusR(1.83, 0.13, 0.04), 0.5, 1e-12);
    EXPECT_NEAR(UAusR(-0.17, 0.13, 0.04), 9.99, 1e-12);
}

TEST_F(TSchichtbefehle, UValueDialogFollowsTheTypedValueAndCancelStillSwitches)
{
    std::vector<std::pair<std::string, std::string>> gesehen;
    Dialoge->Dialog([&](TWindow& w) {
        auto& l = dynamic_cast<TLambdaDialog&>(w);
        for (const char* u : {"0.5", "10", "0"}) {
            l.U->SetText(u);
            gesehen.emplace_back(u, l.R->GetCaption());
        }
        l.RWahl->Check();
        l.CmEingabeart();
        l.R->SetText("1.83");
        gesehen.emplace_back("R 1.83", l.U->GetCaption());
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "envelo_bauteil_uwert.png").string()));
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    D_->CmUWertEingabe();
    EXPECT_EQ(gesehen, (std::vector<std::pair<std::string, std::string>>{
                           {"0.5", "1.830"}, {"10", "0.000"}, {"0", "9.990"}, {"R 1.83", "0.500"}}));
    // Cancelled, yet the section now has its U-value entered and the layer buttons are gone.
    EXPECT_EQ(D_->AktBereich->Eingabeart, 1);
    EXPECT_FALSE(D_->Neu->IsWindowVisible());
    EXPECT_TRUE(D_->UWert->IsWindowVisible());
    EXPECT_FALSE(D_->Schichten->IsWindowEnabled());

    Dialoge->Dialog([](TWindow& w) {
        auto& l = dynamic_cast<TLambdaDialog&>(w);
        l.U->SetText("0.25");
        l.Masse->SetText("300");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmUWertEingabe();
    EXPECT_DOUBLE_EQ(D_->AktBereich->k_Wert, 0.25);
    EXPECT_NEAR(D_->AktBereich->Waermedurchlasswiderstand, 3.83, 1e-9);
    EXPECT_DOUBLE_EQ(D_->AktBereich->Flaechenmasse, 300);

    D_->CmSchichtaufbau();
    EXPECT_EQ(D_->AktBereich->Eingabeart, 0);
    EXPECT_TRUE(D_->Neu->IsWindowVisible());
    EXPECT_EQ(D_->AktBereich->AnzahlSchichten(), 3) << "the layers were kept";
}

TEST_F(TSchichtbefehle, SurfaceHeatingNumberBeyondTheLayersIsCleared)
{
    D_->AktBereich->EditorSchalter = 5;
    D_->Heizung->Check();
    EXPECT_TRUE(D_->FlaechenheizungUebernehmen());
    EXPECT_EQ(D_->AktBereich->EditorSchalter, 0);
    EXPECT_EQ(D_->Heizung->GetCheck(), BF_UNCHECKED);
    Meldungen();

    // Checking the box takes layer 1 and shows the note; unchecking shows nothing.
    D_->Heizung->Check();
    D_->CmFlaechenheizungVorSchicht();
    EXPECT_EQ(D_->AktBereich->EditorSchalter, 1);
    const auto m = Meldungen();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].substr(0, 17), "Fl\xc3\xa4"
                                   "chenheizung: ");
    EXPECT_EQ(Wand->BereichMarkiert, 1);
    D_->Heizung->SetCheck(BF_UNCHECKED);
    D_->CmFlaechenheizungVorSchicht();
    EXPECT_EQ(D_->AktBereich->EditorSchalter, 0);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TSchichtbefehle, ChoosingASectionDoesNotMarkTheComponentChanged)
{
    Wand->FlaechenanteilNeu(true);
    D_->BereicheFuellen();
    D_->Bereich->SetSelIndex(1);
    D_->EvBereichGewaehlt();
    EXPECT_EQ(D_->AktBereich, Wand->Bereich(1));
    EXPECT_EQ(D_->Geaendert, 0);
    EXPECT_EQ(D_->Schichten->GetRowCount(), 3);
    EXPECT_EQ(D_->Fenster->GetCaption(), "Bauteilaufbau Wand Test: Bereich 2 von 2");
}

// --- type, F_x and Delta H_T,FH ---

TEST_F(TSchichtbefehle, TypeDialogProposalsByKindAndSubKind)
{
    TRBauteil kopie(*Wand);
    kopie.Deckenart = DeckeNachObenAussenluft;
    Dialoge->Dialog([&](TWindow& w) {
        auto& t = dynamic_cast<TBauteilTypDialog&>(w);
        t.Arten[BauteilartDecke]->Check();
        t.EvBauteilTyp();
        t.Decken[DeckeNachObenAussenluft]->SetCheck(BF_UNCHECKED);
        t.Decken[DeckeNachUntenAussenluft]->Check();
        t.EvDeckenart();
        EXPECT_EQ(t.Rsi->GetCaption(), "0.170");
        t.Arten[BauteilartDecke]->SetCheck(BF_UNCHECKED);
        t.Arten[BauteilartAussenwand]->Check();
        t.EvBauteilTyp();
        t.Arten[BauteilartAussenwand]->SetCheck(BF_UNCHECKED);
        t.Arten[BauteilartDecke]->Check();
        t.EvBauteilTyp();
        EXPECT_EQ(t.Decken[DeckeNachUntenAussenluft]->GetCheck(), BF_CHECKED) << "the sub-kind stored at its click";
        EXPECT_EQ(t.Rsi->GetCaption(), "0.170");
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "envelo_bauteiltyp.png").string()));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    TBauteilTypDialog typ(D_, IDD_BAUTEIL_TYP, &kopie, V);
    EXPECT_EQ(typ.Execute(), IDOK);
    EXPECT_EQ(kopie.Bauteilart, BauteilartDecke);
    EXPECT_EQ(kopie.Deckenart, DeckeNachUntenAussenluft);
    EXPECT_DOUBLE_EQ(kopie.Rsi, 0.17);
    EXPECT_EQ(kopie.Zusatzwert2, 0) << "downward heat flow";

    // A library record: 20 °C on a flat roof, 12 °C on a wall.
    for (auto [art, grad] : {std::pair{BauteilartFlachdach, 20.0}, std::pair{BauteilartAussenwand, 12.0}}) {
        TRBauteil satz;
        Dialoge->Dialog([art = art](TWindow& w) {
            auto& t = dynamic_cast<TBauteilTypDialog&>(w);
            t.Arten[0]->SetCheck(BF_UNCHECKED);
            t.Arten[art]->Check();
            t.EvBauteilTyp();
            w.SendMessage(WM_COMMAND, IDOK);
        });
        TBauteilTypDialog d(nullptr, IDD_BAUTEIL_TYP, &satz, V);
        d.Execute();
        EXPECT_DOUBLE_EQ(satz.Klima.ThetaOberflaecheVerdunstung, grad) << art;
    }

    // Kind 9 shows no kind and stays 9.
    TRBauteil besonders;
    besonders.Bauteilart = BauteilartSonstige;
    Dialoge->EndDialog(IDOK);
    TBauteilTypDialog d9(nullptr, IDD_BAUTEIL_TYP, &besonders, nullptr);
    d9.Execute();
    EXPECT_EQ(besonders.Bauteilart, BauteilartSonstige);
}

TEST_F(TSchichtbefehle, TypeChangeKeepsTheSectionAndTheRow)
{
    Zeile(2);
    Dialoge->Dialog([](TWindow& w) {
        auto& t = dynamic_cast<TBauteilTypDialog&>(w);
        t.Arten[0]->SetCheck(BF_UNCHECKED);
        t.Arten[BauteilartAbseitenwand]->Check();
        t.EvBauteilTyp();
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmBauteilTyp();
    TRBauteil* wand = V->RBauteilMitNummer(Wand->Nummer);
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->Bauteilart, BauteilartAbseitenwand);
    EXPECT_DOUBLE_EQ(wand->Rse, 0.13);
    EXPECT_EQ(D_->AktBereich, wand->Bereich(0));
    EXPECT_EQ(D_->Schichten->GetCurrentRow(), 2);
    EXPECT_EQ(D_->Geaendert, 1);
}

TEST_F(TSchichtbefehle, FxAndSurfaceHeatingGoIntoBothProcedures)
{
    D_->AktPBauteil = nullptr;
    const size_t vorher = Dialoge->Shown().size();
    D_->CmFxEingeben(); // nothing selected: nothing opens
    D_->CmFlaechenheizung();
    D_->CmFlaecheEingeben();
    EXPECT_EQ(Dialoge->Shown().size(), vorher);

    D_->AktPBauteil = P1;
    Dialoge->Dialog([](TWindow& w) {
        auto& f = dynamic_cast<TF_xDialog&>(w);
        EXPECT_FALSE(f.F_x->IsWindowEnabled()) << "greyed until the own entry is chosen";
        f.Eigen->Check();
        f.CmEigeneEingabe();
        EXPECT_TRUE(f.F_x->IsWindowEnabled());
        f.F_x->SetText("0.6");
        f.Kommentar->SetText("gemessen");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmFxEingeben();
    EXPECT_EQ(P1->F_xEigen, 1);
    EXPECT_DOUBLE_EQ(P1->F_x[0], 0.6);
    EXPECT_DOUBLE_EQ(P1->F_x[1], 0.6);
    EXPECT_EQ(std::string(P1->F_xText), "gemessen");
    EXPECT_EQ(D_->Projektbauteile->GetCellText(0, 4), "0.60 !!");

    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<THTFHDialog&>(w).DeltaHT->SetText("3.5");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmFlaechenheizung();
    EXPECT_DOUBLE_EQ(P1->H_Zusatz[0], 3.5);
    EXPECT_DOUBLE_EQ(P1->H_Zusatz[1], 3.5);
    // A value out of range keeps the dialog open: the step's OK is refused, the handler's cancel ends it.
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<THTFHDialog&>(w).DeltaHT->SetText("10000");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmFlaechenheizung();
    EXPECT_DOUBLE_EQ(P1->H_Zusatz[0], 3.5);

    // The area dialog cancelled leaves no default entry behind.
    ASSERT_TRUE(P1->DimListe.IsEmpty());
    Dialoge->EndDialog(IDCANCEL);
    D_->CmFlaecheEingeben();
    EXPECT_TRUE(P1->DimListe.IsEmpty());
}

// The placements' list and the F_x dialog show the factor of the procedure the component page
// and the window editor show: a stored choice of the tables' procedure counts, an index
// outside the pair is the first.
TEST_F(TSchichtbefehle, TheListAndTheFxDialogShowTheFactorTheSheetsShow)
{
    P1->F_xEigen = 1;
    P1->F_x[0] = 0.35;
    P1->F_x[1] = 0.6;
    const struct {
        int verfahren, tabellen;
        const char* fx;
    } faelle[] = {{0, 0, "0.35"}, {1, 0, "0.60"}, {0, 1, "0.60"}, {2, 0, "0.35"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fx);
        V->Verfahrensindex = f.verfahren;
        V->Tabellenverfahren = static_cast<int16_t>(f.tabellen);
        D_->ProjektbauteilBaumFuellen();
        EXPECT_EQ(D_->Projektbauteile->GetCellText(0, 4), std::string(f.fx) + " !!");
        D_->AktPBauteil = P1;
        std::string gezeigt;
        Dialoge->Dialog([&](TWindow& w) {
            char text[40] = {};
            dynamic_cast<TF_xDialog&>(w).F_x->GetText(text, sizeof text);
            gezeigt = text;
            w.SendMessage(WM_COMMAND, IDCANCEL);
        });
        D_->CmFxEingeben();
        EXPECT_EQ(gezeigt, f.fx);
    }
}

// --- layout and keys ---

TEST(Bauteillayout, ControlsFollowTheSize)
{
    TBauteilDialog::TLayout basis{};
    for (int i = 1; i < 27; ++i) basis[i] = TRect(10 * i, 5 * i, 10 * i + 40, 5 * i + 20);
    basis[11] = TRect(14, 107, 14 + 748, 107 + 179);
    EXPECT_EQ(TBauteilDialog::Layout(basis, TSize(772, 453)), basis);

    const auto groesser = TBauteilDialog::Layout(basis, TSize(772 + 10, 453 + 3));
    EXPECT_EQ(groesser[11], TRect(14, 107, 14 + 758, 107 + 180)) << "the tree grows by dx and h = 1";
    EXPECT_EQ(groesser[22].left, basis[22].left + 10) << "OK keeps its distance from the right";
    EXPECT_EQ(groesser[22].top, basis[22].top + 1);
    EXPECT_EQ(groesser[14], TRect(basis[14].left, basis[14].top + 1, basis[14].right, basis[14].bottom + 1));
    const auto kleiner = TBauteilDialog::Layout(basis, TSize(772, 453 - 3));
    EXPECT_EQ(kleiner[20].top, basis[20].top - 1) << "h = -1 for dy = -3";
    EXPECT_EQ(kleiner[20].bottom, basis[20].bottom - 2);
}

TEST(Bauteillayout, CursorKeysBecomeScrollRequests)
{
    struct Fall
    {
        UINT Taste, Nachricht, Anfrage;
    };
    for (const Fall& f : {Fall{VK_PRIOR, WM_VSCROLL, SB_PAGEUP}, Fall{VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
                          Fall{VK_LEFT, WM_HSCROLL, 0}, Fall{VK_RIGHT, WM_HSCROLL, 1}, Fall{VK_DOWN, WM_VSCROLL, SB_LINEDOWN}}) {
        UINT n = 0, a = 0;
        EXPECT_TRUE(TBauteilDialog::Rollbefehl(f.Taste, n, a));
        EXPECT_EQ(n, f.Nachricht);
        EXPECT_EQ(a, f.Anfrage);
    }
    UINT n = 0, a = 0;
    EXPECT_FALSE(TBauteilDialog::Rollbefehl(VK_HOME, n, a));
    EXPECT_FALSE(TBauteilDialog::Rollbefehl(VK_END, n, a));
}

TEST_F(TSchichtbefehle, LayoutOfTheRealDialogKeepsItsPlacesAtTheReference)
{
    ASSERT_TRUE(D_->LayoutBereit);
    const TRect baum = D_->Basis[11];
    EXPECT_GT(baum.Width(), 0);
    // The window grown: the layer tree takes the width, the OK button moves with it.
    D_->Fenster->GetWidget()->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_TRUE(RenderToPng(*D_->Fenster, (std::filesystem::current_path() / "envelo_bauteil_gross.png").string()));
}

TEST_F(TSchichtbefehle, StoringInTheLibraryAddsACopyUnderItsKindsGroup)
{
    TBauteilDatei* datei = Zustand().Bauteile();
    ASSERT_NE(datei, nullptr);
    Wand->Bauteilart = BauteilartDecke;
    const size_t vorher = datei->Liste.GetItemsInContainer();
    const int32_t zaehler = datei->LetzteNummer[DatenbankAnwender];
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(TInputDialog::ID_INPUT, "Decke gespeichert");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmInDatenbankSpeichern();
    const auto m = Meldungen();
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(datei->Liste.GetItemsInContainer(), vorher + 1) << m[0];
    const TRBauteil* neu = nullptr;
    for (const TRBauteil* r : datei->Liste)
        if (std::string(r->Name) == "Decke gespeichert") neu = r;
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Schluessel.Datenbank, DatenbankAnwender);
    EXPECT_EQ(neu->Schluessel.Gruppe, BauteilartDecke + 1) << "the library's group of the kind";
    EXPECT_EQ(neu->Schluessel.Nummer, 0);
    EXPECT_EQ(neu->Schluessel.LfdNummer, zaehler + 1);
    EXPECT_EQ(neu->Nummer, -1);
    EXPECT_TRUE(neu->PBauteilListe.IsEmpty());
    EXPECT_EQ(std::string(Wand->Name), "Wand Test") << "the edited type keeps its name";
    EXPECT_EQ(D_->Geaendert, 0);
}

// --- the climate pages ---

TEST(Klimaseiten, StandardClimateShownWithItsDigitsAndTakenBack)
{
    TRBauteil b;
    b.Klima.StandardDefinition();
    TKlimaseiten s;
    KlimaseitenFuellen(b, s);
    const auto& k = s.Klima;
    EXPECT_EQ((std::vector<std::string>{k.TauInnen, k.TauAussen, k.TauPhiInnen, k.TauPhiAussen, k.TauDauer}),
              (std::vector<std::string>{"20", "-10", "50", "80", "1440"}));
    EXPECT_EQ((std::vector<std::string>{k.VerdInnen, k.VerdAussen, k.VerdPhiInnen, k.VerdPhiAussen, k.VerdDauer}),
              (std::vector<std::string>{"12", "12", "70", "70", "2160"}));
    const auto& t = s.Temperatur;
    EXPECT_EQ((std::vector<std::string>{t.InnenWinter, t.AussenWinter, t.InnenSommer, t.AussenSommer, t.Hell, t.Dunkel}),
              (std::vector<std::string>{"20", "-10", "20", "12", "25", "65"}));
    EXPECT_EQ(s.Nachweis.Fuehren, 1);

    // Shown with the decimals they need, never rounded; untouched they come back bit for bit,
    // also a share that the per cent shown cannot give back exactly.
    b.Klima.PhiInnenTau = 0.554;
    b.Klima.ThetaInnenTau = 20.4;
    b.Temperaturen.TAussenWinter = -12.5;
    b.Klima.Eckformel = 1;
    KlimaseitenFuellen(b, s);
    EXPECT_EQ(std::string(s.Klima.TauPhiInnen), "55.4");
    EXPECT_EQ(std::string(s.Klima.TauInnen), "20.4");
    EXPECT_EQ(std::string(s.Temperatur.AussenWinter), "-12.5");
    image::SetField(s.Klima.VerdPhiInnen, std::string("65"));
    s.Klima.Weber = s.Klima.Schild = 0; // neither formula chosen: it stays
    s.Klima.Eingeben = 0;               // not entered: computed
    KlimaseitenUebernehmen(s, b);
    EXPECT_EQ(b.Klima.PhiInnenTau, 0.554);
    EXPECT_EQ(b.Klima.ThetaInnenTau, 20.4);
    EXPECT_EQ(b.Temperaturen.TAussenWinter, -12.5);
    EXPECT_DOUBLE_EQ(b.Klima.PhiInnenVerdunstung, 0.65);
    EXPECT_EQ(b.Klima.Eckformel, 1);
    EXPECT_EQ(b.Klima.AussenluftVerdunstung, 1);
}

class TKlimaFake : public TKlimaOeffner
{
public:
    int Ausfuehren(TWindow*, TKlimaseiten& seiten, int art, int) override
    {
        Art = art;
        if (Antwort == 1) image::SetField(seiten.Klima.TauAussen, std::string("-5"));
        return Antwort;
    }
    int Antwort = 2, Art = -1;
};

TEST_F(TSchichtbefehle, ClimateTakenOverOnlyAfterOk)
{
    TKlimaFake fake;
    TKlimaOeffner* vorher = SetKlimaOeffner(&fake);
    const double aussen = Wand->Klima.ThetaAussenTau;
    D_->CmKlima();
    EXPECT_EQ(fake.Art, BauteilartAussenwand);
    EXPECT_DOUBLE_EQ(Wand->Klima.ThetaAussenTau, aussen);
    EXPECT_EQ(D_->Geaendert, 0) << "cancel changes nothing";
    fake.Antwort = 1;
    D_->CmKlima();
    EXPECT_DOUBLE_EQ(Wand->Klima.ThetaAussenTau, -5);
    EXPECT_EQ(D_->Geaendert, 1);
    SetKlimaOeffner(vorher);
}

// The climate sheet opened on the component and confirmed untouched: every edit shows its
// value with the digits it needs in the German form, and every stored value comes back bit for bit.
TEST_F(TSchichtbefehle, ClimateSheetConfirmedUntouchedKeepsEveryValue)
{
    SetSPRINTFCharacters('.', ',');
    KlimasheetEinrichten();
    TKlima& k = Wand->Klima;
    TTemperatur& t = Wand->Temperaturen;
    k.StandardDefinition();
    k.ThetaInnenTau = 18.5;
    k.ThetaAussenTau = -12.5;
    k.PhiInnenTau = 0.554;
    k.DauerVerdunstung = 0.1 + 0.2; // computed: no short text is the same double
    t.TInnenWinter = 18.5;
    t.TAussenWinter = -12.5;
    t.TAussenSommer = 12.5;
    const TKlima klima = k;
    const TTemperatur temperatur = t;
    const auto gezeigt = [](TWindow& seite, int id) {
        auto* zeile = qobject_cast<QLineEdit*>(seite.ChildWithId(id)->GetWidget());
        return zeile ? zeile->text().toStdString() : std::string();
    };
    std::vector<std::string> gesehen;
    std::string radios;
    Dialoge->Dialog([&](TWindow& w) {
        auto& sheet = dynamic_cast<TPropertyDialog&>(w);
        TPropertyPage &n = *sheet.GetPageRef(0), &c = *sheet.GetPageRef(1), &p = *sheet.GetPageRef(2);
        for (int id : {105, 106, 107, 110}) gesehen.push_back(gezeigt(c, id)); // thaw in/out, phi, evaporation hours
        for (int id : {105, 106, 115}) gesehen.push_back(gezeigt(p, id));      // winter in/out, summer out
        radios = n.ChildWithId(123)->GetCaption() + " | " + n.ChildWithId(122)->GetCaption();
        sheet.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmKlima();
    EXPECT_EQ(gesehen, (std::vector<std::string>{"18,5", "-12,5", "55,4", "0,3", "18,5", "-12,5", "12,5"}));
    EXPECT_EQ(radios, "0,5 kg/m\xB2 | 1,0 kg/m\xB2");
    EXPECT_EQ(std::memcmp(&k, &klima, sizeof k), 0) << "every climate value bit for bit";
    EXPECT_EQ(std::memcmp(&t, &temperatur, sizeof t), 0) << "every temperature bit for bit";
    EXPECT_EQ(Dialoge->Pending(), 0u);
    SetKlimaOeffner(nullptr);
}

// With the program's decimal comma (and points grouping thousands) a value typed with a
// comma counts with its decimals, and a mass of thousands is not cut at its group mark.
TEST_F(TSchichtbefehle, UValueDialogWithTheDecimalComma)
{
    SetSPRINTFCharacters('.', ',');
    D_->AktBereich->Flaechenmasse = 1250;
    std::string r, masse;
    Dialoge->Dialog([&](TWindow& w) {
        auto& l = dynamic_cast<TLambdaDialog&>(w);
        masse = l.Masse->GetCaption();
        l.U->SetText("0,5");
        r = l.R->GetCaption();
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmUWertEingabe();
    EXPECT_EQ(r, "1.830");
    EXPECT_EQ(masse, "1250.00");
    EXPECT_DOUBLE_EQ(D_->AktBereich->k_Wert, 0.5);
    EXPECT_DOUBLE_EQ(D_->AktBereich->Flaechenmasse, 1250);
}

// On a German desktop the small dialogs' number edits show the decimal comma of the settings
// and take a number typed with a comma or a point whole.
TEST_F(TSchichtbefehle, GermanDesktopTheUValueDialogShowsTheCommaAndTakesCommaOrPoint)
{
    TDeutschesGebietsschema deutsch;
    if (!deutsch.Gesetzt()) GTEST_SKIP() << TDeutschesGebietsschema::Hinweis;
    SetSPRINTFCharacters('.', ',');
    D_->AktBereich->Flaechenmasse = 250.5;
    const auto gezeigt = [](TEdit* e) {
        auto* zeile = qobject_cast<QLineEdit*>(e->GetWidget());
        return zeile ? zeile->text().toStdString() : std::string();
    };
    std::vector<std::string> gesehen;
    Dialoge->Dialog([&](TWindow& w) {
        auto& l = dynamic_cast<TLambdaDialog&>(w);
        gesehen.push_back(gezeigt(l.Masse));
        for (const char* getippt : {"0,5", "0.25"}) {
            QWidget* zeile = l.U->GetWidget();
            zeile->setFocus();
            QTest::keyClick(zeile, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(zeile, getippt);
            QApplication::processEvents();
            gesehen.push_back(gezeigt(l.U) + " " + gezeigt(l.R));
        }
        // Left, the field shows the comma whichever mark was typed.
        QWidget* zeile = l.U->GetWidget();
        zeile->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(zeile->window()));
        zeile->setFocus();
        QTest::keyClick(zeile, Qt::Key_Tab);
        QApplication::processEvents();
        gesehen.push_back(gezeigt(l.U));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmUWertEingabe();
    EXPECT_EQ(gesehen, (std::vector<std::string>{"250,50", "0,5 1,830", "0.25 3,830", "0,25"}));
    EXPECT_DOUBLE_EQ(D_->AktBereich->k_Wert, 0.25);
    EXPECT_DOUBLE_EQ(D_->AktBereich->Flaechenmasse, 250.5);
}

TEST_F(TSchichtbefehle, HelpOpensTheEditorsTopic)
{
    unsigned long kontext = 0;
    const TProjektHilfe vorher = SetProjektHilfe([&](HWND, unsigned long k) { kontext = k; });
    D_->CmHelp();
    EXPECT_EQ(kontext, 1102u);
    SetProjektHilfe(vorher);
}

namespace {

TEST_F(TSchichtbefehle, TheChooserMakesTheOpenMaterialLibraryClose)
{
    TMDIClient& client = D_->Fenster->Client;
    const auto fenster = [&](int art) {
        int n = 0;
        for (TMDIChild* k : client.GetMDIChildren())
            if (auto* d = dynamic_cast<TDateiWindow*>(k); d && d->Art == art) ++n;
        return n;
    };
    auto* dialog = new TBaustoffDialog(nullptr, IDD_BAUSTOFFDATENBANK, Zustand());
    auto* bibliothek = new TDateiWindow(client, Zustand(), "Baustoff-Datenbank", dialog, TDateiWindow::BaustoffDatei);
    bibliothek->Dialog = dialog;
    ASSERT_TRUE(bibliothek->Create());
    ProcessPendingEvents();
    ASSERT_TRUE(TBaustoffDialog::Offen());
    Baustoffdialoge()->WahlOeffnen(client, Zustand());
    ProcessPendingEvents();
    EXPECT_FALSE(TBaustoffDialog::Offen());
    EXPECT_EQ(fenster(TDateiWindow::BaustoffDatei), 0);
    EXPECT_EQ(fenster(TDateiWindow::BaustoffWahl), 1);
    EXPECT_TRUE(TBaustoffWahlDialog::Offen());
    for (TMDIChild* k : client.GetMDIChildren())
        if (auto* d = dynamic_cast<TDateiWindow*>(k); d && d->Art == TDateiWindow::BaustoffWahl) {
            d->Destroy();
            delete d;
        }
    ProcessPendingEvents();
}

} // namespace

namespace {

// The real climate sheet: the component's climate on its three pages, a typed value taken
// over on OK.
TEST_F(TSchichtbefehle, TheClimateSheetOfTheMoistureProofEditsTheComponentsClimate)
{
    KlimasheetEinrichten();
    std::string gesehen;
    Dialoge->Dialog([&](TWindow& w) {
        auto& sheet = dynamic_cast<TPropertyDialog&>(w);
        ASSERT_EQ(sheet.GetEntryCount(), 3);
        TPropertyPage& klima = *sheet.GetPageRef(1);
        gesehen = klima.GetDlgItemText(106);
        klima.SetDlgItemText(106, "-12");
        sheet.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmKlima();
    EXPECT_EQ(gesehen, QVR_format("%1.0lf", -10.0)) << "the outside temperature of the condensation period";
    EXPECT_DOUBLE_EQ(Wand->Klima.ThetaAussenTau, -12);
    EXPECT_EQ(D_->Geaendert, 1);
    SetKlimaOeffner(nullptr);
}

} // namespace

namespace {

// The component library's records open in the editor as library records, once each; a
// record about to be deleted loses its editor's edits; closing the library asks every
// library editor.
TEST_F(TSchichtbefehle, LibraryRecordsOpenInTheEditorAndCloseWithTheLibrary)
{
    TBauteilEditorAnbindung* anbindung = BauteilEditorAnbindung();
    ASSERT_NE(anbindung, nullptr);
    TRBauteil satz(*Wand);
    satz.Nummer = -1;
    satz.PBauteilListe.Flush();
    const double rsi = satz.Rsi;
    const auto bibliothekseditoren = [&] {
        std::vector<TBauteilWindow*> f;
        for (const TListenfenster& e : Fensterverzeichnis().Bauteileditoren)
            if (auto* w = dynamic_cast<TBauteilWindow*>(e.Fenster); w && w->Dialog && !w->Dialog->Projekt) f.push_back(w);
        return f;
    };
    anbindung->Oeffnen(*D_->Fenster, Zustand(), satz, false);
    anbindung->Oeffnen(*D_->Fenster, Zustand(), satz, false);
    ProcessPendingEvents();
    ASSERT_EQ(bibliothekseditoren().size(), 1u);
    TBauteilDialog& d = *bibliothekseditoren().front()->Dialog;
    EXPECT_EQ(d.Bauteil, &satz);

    // Edited, then the record goes: the edits are dropped and the editor closes unasked.
    satz.Rsi = 0.25;
    d.Geaendert = 1;
    const size_t boxen = Boxen.size();
    anbindung->Verwerfen(satz);
    ProcessPendingEvents();
    EXPECT_TRUE(bibliothekseditoren().empty());
    EXPECT_DOUBLE_EQ(satz.Rsi, rsi);
    EXPECT_EQ(Boxen.size(), boxen);

    // An editor that keeps its edits (Cancel in its question) keeps the library open.
    anbindung->Oeffnen(*D_->Fenster, Zustand(), satz, false);
    ProcessPendingEvents();
    ASSERT_EQ(bibliothekseditoren().size(), 1u);
    bibliothekseditoren().front()->Dialog->Geaendert = 1;
    Antworten({IDCANCEL});
    EXPECT_FALSE(anbindung->AlleSchliessen());
    ASSERT_EQ(bibliothekseditoren().size(), 1u);
    bibliothekseditoren().front()->Dialog->Geaendert = 0;
    EXPECT_TRUE(anbindung->AlleSchliessen());
    ProcessPendingEvents();
    EXPECT_TRUE(bibliothekseditoren().empty());
    EXPECT_EQ(Fensterverzeichnis().Bauteileditoren.size(), 1u) << "the project's editor stays";
}

} // namespace

namespace {

// --- the layer tree edited in place, layers dragged, the column titles ---

class TSchichtbearbeitung : public TSchichtbefehle
{
protected:
    void SetUp() override
    {
        TSchichtbefehle::SetUp();
        if (HasFatalFailure()) return;
        TSchicht vierte = Schicht("Holz", 20, 500, 0.13, 40);
        D_->AktBereich->SchichtHinzufuegen(2, &vierte);
        D_->ErgebnisseAnzeigen(1, 1, 0, 1);
        D_->SchichtBaumFuellen();
        D_->Geaendert = 0;
        ASSERT_EQ(D_->Schichten->GetRowCount(), 7);
    }
    // The text typed into the edit over the cell and taken; false when the cell opened no
    // edit or the text was refused.
    bool Eingeben(int r, int c, const char* text)
    {
        if (!D_->ZelleBearbeiten(r, c) || !D_->Zelle) return false;
        D_->Zelle->SetText(text);
        return D_->EvSchichtBearbeitenBeenden();
    }
    TSchicht& Lage(int i) { return *D_->AktBereich->SchichtMitNummer(i); }
    void Ersetzen(int i, const TBaustoff& b)
    {
        D_->AktBereich->SchichtAendern(static_cast<short>(i), &b);
        D_->ErgebnisseAnzeigen(1, 1, 0, 1);
        D_->SchichtBaumFuellen();
    }
    // As the tree reports a drag from row `von` that ends over row `nach` (with Ctrl: a copy).
    void Ziehen(int von, int nach, bool kopieren)
    {
        Zeile(von);
        TTreeList& t = *D_->Schichten;
        TRect r;
        ASSERT_TRUE(t.GetCellRect(nach, 0, r)) << nach;
        const QPoint global = t.GetWidget()->mapToGlobal(QPoint(r.left + 4, (r.top + r.bottom) / 2));
        t.DragMoved(global, kopieren);
        if (!t.IsDragging()) return;
        t.DragEnded(global, kopieren);
    }
    void Vorher()
    {
        Leeren();
        for (TSchicht s : {Schicht("A", 10, 100, 0.04, 1), Schicht("B", 20, 100, 0.04, 1), Schicht("C", 30, 100, 0.04, 1),
                           Schicht("D", 40, 100, 0.04, 1)})
            D_->AktBereich->SchichtHinzufuegen(static_cast<short>(D_->AktBereich->AnzahlSchichten() - 1), &s);
        D_->ErgebnisseAnzeigen(1, 1, 0, 1);
        D_->SchichtBaumFuellen();
        Meldungen();
    }
};

using Namen_t = std::vector<std::string>;

TEST_F(TSchichtbearbeitung, OnlyTheEditableCellsOpenAnEdit)
{
    // Rows: 0 Rsi, 1 to 4 the layers (4 wood: a plain material), 5 Rse, 6 the sum.
    struct Fall
    {
        int Zeile, Spalte;
        bool Offen;
    };
    const auto pruefen = [&](std::initializer_list<Fall> faelle, const char* was) {
        for (const Fall& f : faelle) {
            EXPECT_EQ(D_->ZelleBearbeiten(f.Zeile, f.Spalte), f.Offen) << was << " row " << f.Zeile << " col " << f.Spalte;
            EXPECT_EQ(D_->Zelle != nullptr, f.Offen);
            EXPECT_EQ(D_->Schichten->IsEditMode(), f.Offen);
            D_->EvSchichtBearbeitenAbbrechen();
            EXPECT_EQ(D_->Zelle, nullptr);
            EXPECT_FALSE(D_->Schichten->IsEditMode());
        }
    };
    pruefen({{1, 3, false}, {1, 10, false}, {1, 11, false}, {6, 0, false}, {6, 1, false}, {0, 5, true}, {0, 4, false},
             {5, 5, true}, {5, 0, false}, {1, 0, true}, {1, 1, true}, {1, 2, true}, {1, 4, true}, {1, 5, false},
             {1, 6, true}, {1, 7, true}, {1, 8, false}, {1, 9, true}},
            "plain");
    // s_d entered: column 8 instead of 6 and 7; lambda not known: no column 4.
    TBaustoff sd(Lage(0));
    sd.SdVorgabe = 1;
    sd.LambdaUnbekannt = 1;
    Ersetzen(0, sd);
    pruefen({{1, 8, true}, {1, 6, false}, {1, 7, false}, {1, 4, false}}, "s_d");
    // A slab (group 10): thickness and R, no material values.
    TBaustoff decke = Baustoff("Decke", 200, 2.0, 10, 0, 1);
    Ersetzen(1, decke);
    pruefen({{2, 1, true}, {2, 5, true}, {2, 4, false}, {2, 6, false}, {2, 7, false}, {2, 8, false}, {2, 9, false}},
            "slab");
    // Air layers of EN ISO 6946: their R follows the table.
    for (int nummer : {4, 10}) {
        Ersetzen(1, Baustoff("Luft", 20, 0.1, 9, 0, nummer));
        pruefen({{2, 1, true}, {2, 5, false}}, "air");
    }
}

TEST_F(TSchichtbearbeitung, SurfaceResistanceRecomputesEverySection)
{
    Wand->FlaechenanteilNeu(true);
    TEinfachBauteil& zweiter = *Wand->Bereich(1);
    TSchicht s = Schicht("Beton", 200, 2400, 2.0, 80);
    zweiter.SchichtHinzufuegen(-1, &s);
    D_->ErgebnisseAnzeigen(1, 1, 0, 2);
    const double u2 = zweiter.k_Wert;
    ASSERT_TRUE(Eingeben(0, 5, "0.17"));
    EXPECT_DOUBLE_EQ(Wand->Rsi, 0.17);
    EXPECT_EQ(Zelle(*D_, 0, 5), "0.170");
    EXPECT_NEAR(zweiter.k_Wert, 1.0 / (1.0 / u2 + 0.04), 1e-9) << "the other section too";
    EXPECT_EQ(D_->Geaendert, 1);
    EXPECT_EQ(D_->Zelle, nullptr);
    ASSERT_TRUE(Eingeben(5, 5, "0,08")) << "a decimal comma counts as the point";
    EXPECT_DOUBLE_EQ(Wand->Rse, 0.08);
}

// The refresh of an edit runs the variant's balance, once; the placements the editor lists
// show the H_T of that run.
TEST_F(TSchichtbearbeitung, AnEditRunsTheBalanceOnceAndTheListShowsItsResult)
{
    static int laeufe;
    struct TZaehler {
        TZaehler() { TProjekt::BilanzlaufSetzen([](TProjekt& v) { ++laeufe, TEnergiebilanz(v).Berechnen(); }); }
        ~TZaehler() { TProjekt::BilanzlaufSetzen([](TProjekt& v) { TEnergiebilanz(v).Berechnen(); }); }
    } zaehler;
    const int k = std::clamp(static_cast<int>(V->Verfahrensindex), 0, 1);
    for (const char* dicke : {"300", "20"}) {
        laeufe = 0;
        ASSERT_TRUE(Eingeben(2, 1, dicke)) << dicke;
        EXPECT_EQ(laeufe, 1) << dicke;
        char ht[32];
        QVR_sprintf(ht, "%2.1lf", P1->H_T[k]);
        EXPECT_EQ(D_->Projektbauteile->GetCellText(0, 5), ht) << dicke;
    }
}

TEST_F(TSchichtbearbeitung, RefusedTextsKeepTheEditOpen)
{
    EXPECT_FALSE(Eingeben(2, 1, "100000"));
    EXPECT_EQ(Meldungen(), Namen_t{"Eingabe-Pr\xc3\xbc" "fung: Bitte geben Sie eine Zahl von 0 bis 99999 ein."});
    ASSERT_NE(D_->Zelle, nullptr) << "the edit stays open";
    D_->Zelle->SetText("99999");
    EXPECT_TRUE(D_->EvSchichtBearbeitenBeenden());
    EXPECT_DOUBLE_EQ(Lage(1).Dicke, 99999);
    EXPECT_EQ(D_->Zelle, nullptr);

    EXPECT_FALSE(Eingeben(1, 0, ""));
    EXPECT_EQ(Meldungen(), Namen_t{"Eingabe-Pr\xc3\xbc" "fung: Geben Sie einen Namen ein!"});
    D_->Zelle->SetText("Kalkzementputz mit einem sehr langen Namen");
    EXPECT_TRUE(D_->EvSchichtBearbeitenBeenden());
    EXPECT_EQ(std::string(Lage(0).Name), std::string("Kalkzementputz mit einem sehr lang"));
    EXPECT_FALSE(Eingeben(1, 2, "10000")) << "density up to 9999";
    EXPECT_EQ(Meldungen(), Namen_t{"Eingabe-Pr\xc3\xbc" "fung: Bitte geben Sie eine Zahl von 0 bis 9999 ein."});
    D_->EvSchichtBearbeitenAbbrechen();
    EXPECT_TRUE(Eingeben(1, 6, "12345678")) << "µ up to 99999999";
    EXPECT_DOUBLE_EQ(Lage(0).MuMin, 12345678);
}

TEST_F(TSchichtbearbeitung, SystemMaterialsKeepTheirResistance)
{
    Ersetzen(1, Baustoff("Decke", 200, 2.0, 10, 0, 1));
    ASSERT_TRUE(Eingeben(2, 1, "300"));
    EXPECT_DOUBLE_EQ(Lage(1).Dicke, 300);
    EXPECT_NEAR(Lage(1).Lambda, 3.0, 1e-12) << "lambda times 1.5, R kept at 0.1";
    ASSERT_TRUE(Eingeben(2, 5, "0.2"));
    EXPECT_NEAR(Lage(1).Lambda, 1.5, 1e-12);
    EXPECT_EQ(Zelle(*D_, 2, 5), "0.200");

    // An air layer takes lambda from the air-layer table for its new thickness.
    const TBaustoff luft = Baustoff("Luftschicht, ruhend", 10, 0.1, 9, 0, 4);
    Ersetzen(1, luft);
    TBaustoff erwartet = luft;
    erwartet.LuftschichtdickeAendern(25);
    ASSERT_TRUE(Eingeben(2, 1, "25"));
    EXPECT_DOUBLE_EQ(Lage(1).Dicke, 25);
    EXPECT_DOUBLE_EQ(Lage(1).Lambda, erwartet.Lambda);
    EXPECT_NE(Lage(1).Lambda, 0.1);
}

TEST_F(TSchichtbearbeitung, DraggingMovesOrCopiesALayer)
{
    struct Fall
    {
        int Von, Nach;
        bool Kopieren;
        Namen_t Erwartet;
        int Gewaehlt; // -1: not looked at
        std::string Meldung;
    };
    const Namen_t abcd{"A", "B", "C", "D"};
    for (const Fall& f : {Fall{1, 4, false, {"B", "C", "A", "D"}, 3, ""}, Fall{1, 4, true, {"A", "B", "C", "A", "D"}, 4, ""},
                          Fall{4, 1, false, {"D", "A", "B", "C"}, 1, ""}, Fall{4, 1, true, {"D", "A", "B", "C", "D"}, 1, ""},
                          Fall{2, 5, false, {"A", "C", "D", "B"}, 4, ""}, Fall{2, 2, false, abcd, 2, ""},
                          Fall{2, 3, false, abcd, 2, ""},
                          Fall{2, 0, false, abcd, -1,
                               "Schicht einf\xc3\xbcgen: Schicht l\xc3\xa4\xc3\x9ft sich nicht vor "
                               "W\xc3\xa4rme\xc3\xbc" "bergangswiderstand einf\xc3\xbcgen!"},
                          Fall{2, 6, false, abcd, -1,
                               "Schicht einf\xc3\xbcgen: Schicht l\xc3\xa4\xc3\x9ft sich nicht nach "
                               "W\xc3\xa4rme\xc3\xbc" "bergangswiderstand einf\xc3\xbcgen!"}}) {
        Vorher();
        D_->Geaendert = 0;
        Ziehen(f.Von, f.Nach, f.Kopieren);
        EXPECT_EQ(Namen(), f.Erwartet) << f.Von << " onto " << f.Nach << (f.Kopieren ? " copied" : "");
        if (f.Gewaehlt >= 0) {
            EXPECT_EQ(D_->Schichten->GetSelectedRow(), f.Gewaehlt) << f.Von << " onto " << f.Nach;
            EXPECT_EQ(D_->Schichten->GetCurrentRow(), f.Gewaehlt);
        }
        EXPECT_EQ(Meldungen(), f.Meldung.empty() ? Namen_t{} : Namen_t{f.Meldung});
        EXPECT_EQ(D_->Geaendert, f.Meldung.empty() ? 1 : 0);
        EXPECT_EQ(D_->Schichten->GetDropTarget(), -1);
    }
}

TEST_F(TSchichtbearbeitung, DragFeedbackAndTheSurfaceRowsThatStay)
{
    Vorher();
    TTreeList& t = *D_->Schichten;
    TRect r;
    ASSERT_TRUE(t.GetCellRect(3, 0, r));
    const QPoint ueber = t.GetWidget()->mapToGlobal(QPoint(r.left + 4, (r.top + r.bottom) / 2));
    Zeile(1);
    t.DragMoved(ueber, false);
    ASSERT_NE(t.GetDropInfo(), nullptr);
    EXPECT_TRUE(t.GetDropInfo()->Annehmen);
    EXPECT_EQ(t.GetDropInfo()->Cursor, 24101);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor) << "the program's own move cursor";
    EXPECT_EQ(t.GetDropTarget(), 3);
    t.DragMoved(ueber, true);
    EXPECT_EQ(t.GetDropInfo()->Cursor, 24103);
    // Outside the tree: refused and unmarked.
    t.DragMoved(ueber + QPoint(5000, 5000), true);
    EXPECT_FALSE(t.GetDropInfo()->Annehmen);
    EXPECT_EQ(t.GetDropInfo()->Cursor, 24104);
    EXPECT_EQ(t.GetDropTarget(), -1);
    t.DragEnded(ueber + QPoint(5000, 5000), false);
    EXPECT_EQ(Namen(), (Namen_t{"A", "B", "C", "D"}));
    // The surface-resistance rows cannot be pulled.
    for (int zeile : {0, 5}) {
        Zeile(zeile);
        t.DragMoved(ueber, false);
        EXPECT_FALSE(t.IsDragging()) << zeile;
    }
    EXPECT_EQ(Namen(), (Namen_t{"A", "B", "C", "D"}));
}

TEST_F(TSchichtbearbeitung, ClickOnTheTitlesSwitchesToUnitsAndBack)
{
    const auto titel = [&](int c) { return D_->Schichten->GetColumns()[c].Titel; };
    EXPECT_EQ(titel(5), "R / R_T");
    D_->EvSpaltentitelWechseln();
    EXPECT_EQ(titel(0), "Baustoff");
    EXPECT_EQ(titel(1), "[mm]");
    EXPECT_EQ(titel(2), "[kg/m\xb3]");
    EXPECT_EQ(titel(5), "[m\xb2K/W]");
    EXPECT_EQ(titel(11), "[kg/m\xb2]");
    D_->EvSpaltentitelWechseln();
    EXPECT_EQ(titel(1), "Dicke");
    EXPECT_EQ(titel(5), "R");
    EXPECT_EQ(titel(6), "\xb5_min");
    EXPECT_EQ(titel(11), "m_W,V");
}

// On the widget: a double click opens the edit over the cell, Enter takes it, Esc drops it;
// a row pulled with the mouse moves the layer.
TEST_F(TSchichtbearbeitung, EditAndDragOnTheWidget)
{
    TTreeList& t = *D_->Schichten;
    auto* baum = static_cast<QTreeView*>(t.GetWidget());
    ASSERT_NE(baum, nullptr);
    QWidget* flaeche = baum->viewport();
    const auto mitte = [&](int zeile, int spalte) {
        TRect r;
        EXPECT_TRUE(t.GetCellRect(zeile, spalte, r));
        return flaeche->mapFrom(baum, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    };
    const auto doppelklick = [&](int zeile, int spalte) {
        const QPoint p = mitte(zeile, spalte);
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, p);
        QTest::mouseDClick(flaeche, Qt::LeftButton, {}, p);
        QTest::mouseRelease(flaeche, Qt::LeftButton, {}, p);
        ProcessPendingEvents();
    };
    const auto editor = [&]() -> QLineEdit* {
        if (!D_->Zelle || !D_->Zelle->GetWidget()) return nullptr;
        if (auto* l = qobject_cast<QLineEdit*>(D_->Zelle->GetWidget())) return l;
        return D_->Zelle->GetWidget()->findChild<QLineEdit*>();
    };
    doppelklick(2, 1);
    QLineEdit* e = editor();
    ASSERT_NE(e, nullptr) << "the double click opened the edit";
    EXPECT_EQ(e->text().toStdString(), "240");
    EXPECT_TRUE(RenderToPng(*D_->Fenster, (std::filesystem::current_path() / "envelo_bauteil_zelle.png").string()));
    e->selectAll();
    QTest::keyClicks(e, "250");
    QTest::keyClick(e, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(D_->Zelle, nullptr);
    EXPECT_DOUBLE_EQ(Lage(1).Dicke, 250);
    EXPECT_EQ(Zelle(*D_, 2, 1), "250");

    doppelklick(2, 1);
    e = editor();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, "300");
    QTest::keyClick(e, Qt::Key_Escape);
    ProcessPendingEvents();
    EXPECT_EQ(D_->Zelle, nullptr);
    EXPECT_DOUBLE_EQ(Lage(1).Dicke, 250) << "Esc drops the edit";
    EXPECT_EQ(Fensterverzeichnis().Bauteileditoren.size(), 1u) << "and leaves the editor open";

    // The first layer pulled onto the third: it goes in front of it.
    const QPoint von = mitte(1, 0), nach = mitte(3, 0);
    QTest::mousePress(flaeche, Qt::LeftButton, {}, von);
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = von + (nach - von) * i / 4;
        QMouseEvent m(QEvent::MouseMove, p, flaeche->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(flaeche, &m);
    }
    QMouseEvent los(QEvent::MouseButtonRelease, nach, flaeche->mapToGlobal(nach), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(flaeche, &los);
    ProcessPendingEvents();
    EXPECT_EQ(Namen(), (Namen_t{"Mauerwerk", "Kalkgipsputz", "D\xe4mmung", "Holz"}));
    EXPECT_EQ(t.GetSelectedRow(), 2);
}

// On a German desktop the layer table shows its figures in the sheets' form, and a number
// typed into a cell is taken as the user means it, whichever mark was typed: a key a number
// cannot take is refused with the range message, never dropped unnoticed.
TEST_F(TSchichtbearbeitung, GermanFormOfTheLayerTableAndTheNumbersTypedIntoItsCells)
{
    SetSPRINTFCharacters('.', ',');
    D_->ErgebnisseAnzeigen(1, 1, 0, 1);
    D_->SchichtBaumFuellen();
    // Row 1 the plaster: 15 mm, lambda 0.7; row 2 the masonry, 240 mm.
    EXPECT_EQ(Zelle(*D_, 1, 1), "15,0");
    EXPECT_EQ(Zelle(*D_, 1, 4), "0,700");
    EXPECT_EQ(Zelle(*D_, 1, 2), "1.400");
    // No decimal point anywhere: a point stands only before a comma, or groups a whole number.
    for (int r = 0; r < D_->Schichten->GetRowCount(); ++r)
        for (int c = 1; c <= 11; ++c) {
            const std::string z = Zelle(*D_, r, c);
            const size_t punkt = z.find('.'), komma = z.find(',');
            const bool gruppiert = komma == std::string::npos ? z.find_first_not_of(" -") < punkt &&
                                                                    z[z.find_first_not_of(" -")] != '0'
                                                              : punkt < komma;
            EXPECT_TRUE(punkt == std::string::npos || gruppiert) << "row " << r << " col " << c << ": " << z;
        }
    TTreeList& t = *D_->Schichten;
    QWidget* flaeche = static_cast<QTreeView*>(t.GetWidget())->viewport();
    const auto tippen = [&](int zeile, int spalte, const char* text, bool enter) -> std::string {
        TRect r;
        EXPECT_TRUE(t.GetCellRect(zeile, spalte, r));
        const QPoint p = flaeche->mapFrom(t.GetWidget(), QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, p);
        QTest::mouseDClick(flaeche, Qt::LeftButton, {}, p);
        ProcessPendingEvents();
        if (!D_->Zelle) return "no edit";
        auto* e = qobject_cast<QLineEdit*>(D_->Zelle->GetWidget());
        if (!e) return "no line";
        const std::string vorher = e->text().toStdString();
        // The user types into the window in front, where the edit has the keyboard focus.
        e->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(e->window()));
        e->setFocus();
        e->selectAll();
        if (!*text) QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        ProcessPendingEvents();
        if (enter) QTest::keyClick(e, Qt::Key_Return);
        ProcessPendingEvents();
        if (D_->Zelle) QTest::keyClick(qobject_cast<QLineEdit*>(D_->Zelle->GetWidget()), Qt::Key_Escape);
        ProcessPendingEvents();
        return vorher;
    };
    EXPECT_EQ(tippen(2, 1, "1000,5", false), "240") << "the edit opens on the cell's number";
    EXPECT_EQ(tippen(1, 2, "", false), "1400") << "without its thousands mark";
    Meldungen();
    const struct
    {
        const char* Getippt;
        double Dicke;      // [mm] kept
        const char* Zelle;   // shown
        const char* Meldung; // the message, nullptr for none
    } faelle[] = {
        {"12,5", 12.5, "12,5", nullptr},
        {"12.5", 12.5, "12,5", nullptr},
        // refused while typed and at Return in the same words, with the column's range
        {"-12,5", 12.5, "12,5", "Eingabefehler: Bitte geben Sie eine Zahl von 0 bis 99.999 ein."}, // the sign refused
        {"1e9", 19, "19,0", "Eingabefehler: Bitte geben Sie eine Zahl von 0 bis 99.999 ein."},     // the "e" refused
        {"1.000,5", 1000.5, "1.001", nullptr},
        {"1.400", 1400, "1.400", nullptr}, // the point as the cells show thousands
        {"0,625", 0.625, "0,63", nullptr},
        // empty: refused, the value kept as it was
        {"", 0.625, "0,63", "Eingabe-Pr\xC3\xBC" "fung: Bitte geben Sie eine Zahl von 0 bis 99.999 ein."},
    };
    for (const auto& f : faelle) {
        tippen(2, 1, f.Getippt, true);
        const std::vector<std::string> m = Meldungen();
        EXPECT_DOUBLE_EQ(Lage(1).Dicke, f.Dicke) << f.Getippt;
        EXPECT_EQ(Zelle(*D_, 2, 1), f.Zelle) << f.Getippt;
        EXPECT_EQ(m, f.Meldung ? std::vector<std::string>{f.Meldung} : std::vector<std::string>{}) << f.Getippt;
    }
}

} // namespace

namespace {

// --- the condensate assessment ---

class TTauwasserbewertung : public TSchichtbefehle
{
protected:
    void SetUp() override
    {
        TSchichtbefehle::SetUp();
        if (HasFatalFailure()) return;
        B = D_->AktBereich;
        B->Diffusion.Tauwassermenge = 1.234;
        std::fill(std::begin(B->Diffusion.Meldungen), std::end(B->Diffusion.Meldungen), int16_t{0});
        B->Diffusion.Meldungen[1] = 1;
        B->FeuchteschutzErfuellt = 0;
        B->TauwasserUnbedenklich = 0;
        D_->ErgebnisseAnzeigen(0, 0, 0, 1);
    }
    // The dialog answered: the verdict's radio (101, 102, 103) set and the comment typed, then OK.
    void Bewerten(UINT radio, const char* kommentar, std::string* menge = nullptr)
    {
        Dialoge->Dialog([=](TWindow& w) {
            if (menge) *menge = w.GetDlgItemText(105);
            for (UINT id : {101u, 102u, 103u})
                dynamic_cast<TCheckBox*>(w.ChildWithId(id))->SetCheck(id == radio ? BF_CHECKED : BF_UNCHECKED);
            w.SetDlgItemText(104, kommentar);
            w.SendMessage(WM_COMMAND, IDOK);
        });
    }
    TEinfachBauteil* B = nullptr;
};

TEST_F(TTauwasserbewertung, TheVerdictDecidesTheMoistureProof)
{
    EXPECT_TRUE(D_->Tauwasser->IsWindowVisible());
    EXPECT_EQ(D_->Urteil->GetCaption(), "Nicht gepr\xfc" "ft");

    std::string menge;
    Bewerten(102, "Holzschutz beachtet", &menge);
    D_->CmTauwasser();
    EXPECT_EQ(menge, "1.234");
    EXPECT_EQ(B->TauwasserUnbedenklich, 1);
    EXPECT_EQ(B->FeuchteschutzErfuellt, 1) << "harmless, and no other mark";
    EXPECT_EQ(Wand->FeuchteschutzErfuellt, 1);
    EXPECT_EQ(std::string(B->Kurztext), "Holzschutz beachtet");
    EXPECT_EQ(D_->Urteil->GetCaption(), "Unbedenklich");
    EXPECT_EQ(D_->Geaendert, 1);

    struct Fall
    {
        UINT Radio;
        int Meldung; // a further mark set, -1 none
        int Urteil, Erfuellt;
    };
    for (const Fall& f : {Fall{103, -1, 2, 0}, Fall{101, -1, 0, 0}, Fall{102, 0, 1, 0}, Fall{102, 4, 1, 0}}) {
        if (f.Meldung >= 0) B->Diffusion.Meldungen[f.Meldung] = 1;
        Bewerten(f.Radio, "");
        D_->CmTauwasser();
        EXPECT_EQ(B->TauwasserUnbedenklich, f.Urteil) << f.Radio;
        EXPECT_EQ(B->FeuchteschutzErfuellt, f.Erfuellt) << f.Radio << " " << f.Meldung;
        if (f.Meldung >= 0) B->Diffusion.Meldungen[f.Meldung] = 0;
    }
    EXPECT_EQ(D_->Urteil->GetCaption(), "Unbedenklich");

    // Cancel leaves the section as it was.
    Dialoge->EndDialog(IDCANCEL);
    B->Diffusion.Meldungen[0] = 1;
    D_->CmTauwasser();
    EXPECT_EQ(B->TauwasserUnbedenklich, 1);
    EXPECT_EQ(B->FeuchteschutzErfuellt, 0);
    EXPECT_EQ(Dialoge->Pending(), 0u);
}

TEST_F(TTauwasserbewertung, OkAsksForTheAssessmentStillMissingAndNoSectionIsSaid)
{
    const size_t vorher = Dialoge->Shown().size();
    Bewerten(102, "");
    D_->CmOk();
    ProcessPendingEvents();
    ASSERT_EQ(Dialoge->Shown().size(), vorher + 1);
    EXPECT_EQ(Dialoge->Shown().back().Caption, "Erhebliche Tauwassermenge");
    EXPECT_EQ(Editoren(), 0u);
    TRBauteil* wand = V->RBauteilMitNummer(Wand->Nummer);
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->Bereich(0)->TauwasserUnbedenklich, 1);
}

TEST_F(TSchichtbefehle, CommandsOnTheSectionSayThereIsNone)
{
    TEinfachBauteil* b = D_->AktBereich;
    D_->AktBereich = nullptr;
    const std::string meldung = "Bauteil Wand Test: kein Bereich: Kein Fl\xc3\xa4" "chenbereich definiert!";
    D_->CmTauwasser();
    D_->CmKorrekturenU();
    D_->CmSchichtOptimieren();
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{meldung, meldung, meldung}));
    EXPECT_TRUE(Dialoge->Shown().empty() || Dialoge->Shown().back().Caption != "Schicht optimieren");
    D_->AktBereich = b;
}

} // namespace

namespace {

// --- the diagrams of the current section ---

TEST_F(TSchichtbefehle, DiagramsRefuseWhatTheyCannotShow)
{
    auto& ausgaben = Fensterverzeichnis().Glaserdiagramme;
    const size_t vorher = ausgaben.size();
    D_->AktBereich->Eingabeart = 1;
    D_->CmTemperaturGrafik();
    D_->CmGlaserGrafik();
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{
                               "Temperaturverlauf anzeigen: Kein Schichtaufbau!\n\n Keine weiteren Daten verf\xc3\xbc" "gbar!",
                               "Glaser - Diagramm anzeigen: Kein Schichtaufbau!\n\n Keine weiteren Daten verf\xc3\xbc" "gbar!"}));
    D_->AktBereich->Eingabeart = 0;

    // A slab (group 10) has no diffusion; an air layer (group 9) has.
    TBaustoff decke = Baustoff("Decke", 200, 2.0, 10, 0, 1);
    decke.MuMin = decke.MuMax = 0;
    D_->AktBereich->SchichtAendern(1, &decke);
    D_->ErgebnisseAnzeigen(1, 1, 0, 1);
    D_->CmGlaserGrafik();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Glaser - Diagramm anzeigen: Inhomogene Schicht im Bauteil! Keine "
                                                    "Diffusionsberechnung m\xc3\xb6glich!"});
    const TBaustoff luft = Baustoff("Luftschicht, ruhend", 20, 0.1, 9, 0, 4);
    D_->AktBereich->SchichtAendern(1, &luft);
    D_->ErgebnisseAnzeigen(1, 1, 0, 1);
    D_->CmGlaserGrafik();
    for (const std::string& m : Meldungen()) EXPECT_EQ(m.find("Inhomogene"), std::string::npos) << m;
    EXPECT_EQ(ausgaben.size(), vorher + 1);

    // Equal temperatures of the condensation period: no profile.
    Wand->Klima.ThetaInnenTau = Wand->Klima.ThetaAussenTau = 20;
    D_->CmTemperaturGrafik();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Klimadaten fehlerhaft: Innen - und Au\xc3\x9f"
                                                    "entemperaturen sind gleich.\nKorrigieren Sie bitte die Eingaben!"});
    EXPECT_EQ(ausgaben.size(), vorher + 1);
}

TEST_F(TSchichtbefehle, ADiagramIsOpenOncePerSection)
{
    auto& ausgaben = Fensterverzeichnis().Temperaturdiagramme;
    const size_t vorher = ausgaben.size();
    D_->CmTemperaturGrafik();
    ASSERT_EQ(ausgaben.size(), vorher + 1);
    TWindow* erstes = ausgaben.back().Fenster;
    EXPECT_EQ(ausgaben.back().Bereich, 0);
    D_->CmTemperaturGrafik();
    EXPECT_EQ(ausgaben.size(), vorher + 1) << "the same section raises its window";
    // The project dialog's own command finds the editor's window of section 0.
    D().TemperaturGrafikOeffnen(Wand);
    EXPECT_EQ(ausgaben.size(), vorher + 1);

    Wand->FlaechenanteilNeu(true);
    D_->BereicheFuellen();
    D_->AktBereich = Wand->Bereich(1);
    TSchicht s = Schicht("Beton", 200, 2400, 2.0, 80);
    D_->AktBereich->SchichtHinzufuegen(-1, &s);
    D_->ErgebnisseAnzeigen(1, 1, 0, 1);
    D_->CmTemperaturGrafik();
    ASSERT_EQ(ausgaben.size(), vorher + 2) << "another section, another window";
    EXPECT_EQ(ausgaben.back().Bereich, 1);
    EXPECT_NE(ausgaben.back().Fenster, erstes);
    // Closing the window takes it off the list.
    ausgaben.back().Fenster->CloseWindow();
    ProcessPendingEvents();
    EXPECT_EQ(ausgaben.size(), vorher + 1);
}

TEST_F(TSchichtbefehle, LibraryDiagramsMatchByKeyAndSection)
{
    TBauteilEditorAnbindung* anbindung = BauteilEditorAnbindung();
    ASSERT_NE(anbindung, nullptr);
    TRBauteil satz(*Wand);
    satz.Nummer = -1;
    satz.Schluessel.Datenbank = 2;
    satz.Schluessel.Gruppe = 1;
    satz.Schluessel.Untergruppe = 0;
    satz.Schluessel.Nummer = 7;
    satz.PBauteilListe.Flush();
    anbindung->Oeffnen(*D_->Fenster, Zustand(), satz, false);
    ProcessPendingEvents();
    TBauteilDialog* d = nullptr;
    for (const TListenfenster& e : Fensterverzeichnis().Bauteileditoren)
        if (auto* w = dynamic_cast<TBauteilWindow*>(e.Fenster); w && w->Dialog && !w->Dialog->Projekt) d = w->Dialog;
    ASSERT_NE(d, nullptr);
    auto& liste = Fensterverzeichnis().Temperaturdiagramme;
    const size_t vorher = liste.size();
    d->CmTemperaturGrafik();
    d->CmTemperaturGrafik();
    ASSERT_EQ(liste.size(), vorher + 1);
    EXPECT_EQ(liste.back().Bereich, 0);
    const TDiagrammSchluessel gleich{-1, -1, 2, 1, 0, 7, 0}, anders{-1, -1, 2, 1, 0, 8, 0}, bereich{-1, -1, 2, 1, 0, 7, 1};
    EXPECT_TRUE(TempWindowCondFunc(liste.back(), &gleich));
    EXPECT_FALSE(TempWindowCondFunc(liste.back(), &anders));
    EXPECT_FALSE(TempWindowCondFunc(liste.back(), &bereich));
    liste.back().Fenster->CloseWindow();
    ProcessPendingEvents();
    EXPECT_EQ(liste.size(), vorher);
    d->Geaendert = 0;
    d->CmCancel();
    ProcessPendingEvents();
}

} // namespace

namespace {

// --- the data sheets of the component and of a placed component ---

class TBauteilblaetter : public TSchichtbefehle
{
protected:
    void Platziert(int zeile)
    {
        D_->Projektbauteile->SelectRow(zeile);
        D_->EvProjektbauteilGewaehlt();
        ASSERT_NE(D_->AktPBauteil, nullptr);
    }
    bool Frei(UINT befehl)
    {
        TCommandEnabler ce(befehl);
        D_->EvCommandEnable(ce);
        return ce.Enabled;
    }
    size_t Ausgaben(int platzierung)
    {
        size_t n = 0;
        for (const TFensterListe* liste : Ausgabelisten())
            for (const TListenfenster& e : *liste) {
                const TAusgabeInhalt a = TProjektDialog::Ausgabeinhalt(e);
                n += !a.Fenstertyp && a.Aufbau == Wand->Nummer && a.Bereich == -1 && a.Platzierung == platzierung;
            }
        return n;
    }
    TBlattAttrappe Blaetter;
};

TEST_F(TBauteilblaetter, EachCommandOpensItsSheetOnceAndTheMainMenusTwinRaisesIt)
{
    TOffeneFenster& f = Fensterverzeichnis();
    struct Fall
    {
        UINT Befehl, Zwilling;
        TBlattArt Art;
        std::string Titel;
        TFensterListe* Liste;
        bool Platziert;
    };
    const Fall faelle[] = {
        {CM_BT_DATENBLATT, CM_BAUTEILDATEN, BlattBauteil, "Bauteil-Daten Wand Test", &f.Bauteildatenblaetter, false},
        {CM_BT_PERIODISCH, CM_PERIODISCHER_WAERMEDURCHGANG, BlattPeriodisch,
         "Periodischer W\xe4rme\xfc" "bergang Wand Test", &f.Periodendatenblaetter, false},
        {CM_BT_TEMPERATURVERLAUF, CM_TEMPERATURVERLAUF, BlattTemperaturverlauf, "Temperaturverlauf: Wand Test",
         &f.Temperaturverlaufblaetter, false},
        {CM_BT_PROJEKTBAUTEIL_DATENBLATT, CM_BT_PROJEKTBAUTEIL_DATENBLATT, BlattBauteil, "Bauteil-Daten Wand Test",
         &f.Bauteildatenblaetter, true},
    };
    Platziert(0);
    TPBauteil* p = D_->AktPBauteil;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Befehl);
        const size_t vorher = fall.Liste->size();
        for (TEinfachBauteil* b : Wand->Bereiche) b->HeindlBerechnet = 0;
        D_->SendMessage(WM_COMMAND, fall.Befehl);
        ASSERT_EQ(fall.Liste->size(), vorher + 1);
        const TBlattAttrappe::TOeffnung& o = Blaetter.Geoeffnet.back();
        EXPECT_EQ(o.Art, fall.Art);
        EXPECT_EQ(o.Titel, fall.Titel);
        EXPECT_EQ(o.Typ, Wand);
        EXPECT_EQ(o.Zweites, fall.Platziert ? static_cast<const void*>(p) : nullptr);
        EXPECT_TRUE(o.Liste.empty());
        EXPECT_EQ(fall.Liste->back().Fenster, o.Fenster);
        EXPECT_EQ(Ausgaben(fall.Platziert ? p->Nummer : -1), fall.Platziert ? 1u : 1u * (&fall - faelle + 1));
        // The same sheet again: brought up, none opened.
        const size_t geoeffnet = Blaetter.Geoeffnet.size();
        if (fall.Art == BlattPeriodisch) EXPECT_EQ(Wand->Bereich(0)->HeindlBerechnet, 1);
        for (TEinfachBauteil* b : Wand->Bereiche) b->HeindlBerechnet = 0;
        D_->SendMessage(WM_COMMAND, fall.Zwilling);
        EXPECT_EQ(Blaetter.Geoeffnet.size(), geoeffnet);
        EXPECT_EQ(fall.Liste->size(), vorher + 1);
        // The periodic values are computed again even then.
        if (fall.Art == BlattPeriodisch) EXPECT_EQ(Wand->Bereich(0)->HeindlBerechnet, 1);
    }
    EXPECT_EQ(Blaetter.Offen(), 4u);
    EXPECT_EQ(D_->Geaendert, 0);
}

TEST_F(TBauteilblaetter, AnotherPlacedComponentOpensAnotherSheetAndTheSheetsGoWithTheirWindows)
{
    auto& liste = Fensterverzeichnis().Bauteildatenblaetter;
    const size_t vorher = liste.size();
    Platziert(0);
    TPBauteil* erster = D_->AktPBauteil;
    D_->CmProjektbauteilDatenblatt();
    Platziert(1);
    ASSERT_NE(D_->AktPBauteil, erster);
    D_->CmProjektbauteilDatenblatt();
    ASSERT_EQ(liste.size(), vorher + 2);
    EXPECT_EQ(Blaetter.Geoeffnet[1].Zweites, D_->AktPBauteil);

    // A sheet that closes leaves its list and the project's output windows.
    TWindow* zweites = liste.back().Fenster;
    zweites->CloseWindow();
    ProcessPendingEvents();
    EXPECT_EQ(liste.size(), vorher + 1);
    EXPECT_EQ(Ausgaben(D_->AktPBauteil->Nummer), 0u);
    D_->CmProjektbauteilDatenblatt();
    EXPECT_EQ(Blaetter.Geoeffnet.size(), 3u) << "a closed sheet opens anew";

    // Deleting the construction closes every sheet of it.
    D_->CmDatenblatt();
    D_->CmPeriodisch();
    EXPECT_EQ(Blaetter.Offen(), 4u);
    D().RBauteilAusgabenSchliessen(Wand);
    ProcessPendingEvents();
    EXPECT_EQ(Blaetter.Offen(), 0u);
    EXPECT_EQ(liste.size(), vorher);
    EXPECT_TRUE(Fensterverzeichnis().Periodendatenblaetter.empty());
}

TEST_F(TBauteilblaetter, EnabledOnlyForTheKindsThereAre)
{
    const UINT befehle[] = {CM_BT_DATENBLATT, CM_BAUTEILDATEN, CM_BT_PERIODISCH, CM_PERIODISCHER_WAERMEDURCHGANG,
                            CM_BT_TEMPERATURVERLAUF, CM_TEMPERATURVERLAUF, CM_BT_PROJEKTBAUTEIL_DATENBLATT};
    // The placed component's sheet needs one selected (none is, as for a type without any).
    D_->AktPBauteil = nullptr;
    for (UINT b : befehle) EXPECT_EQ(Frei(b), b != CM_BT_PROJEKTBAUTEIL_DATENBLATT) << b;
    Platziert(0);
    EXPECT_TRUE(Frei(CM_BT_PROJEKTBAUTEIL_DATENBLATT));
    Blaetter.Arten = {BlattPeriodisch};
    for (UINT b : befehle)
        EXPECT_EQ(Frei(b), b == CM_BT_PERIODISCH || b == CM_PERIODISCHER_WAERMEDURCHGANG) << b;
    // The program as it is: no kind, every command disabled and none opens anything.
    DatenblaetterSetzen(nullptr);
    for (UINT b : befehle) {
        EXPECT_FALSE(Frei(b)) << b;
        D_->SendMessage(WM_COMMAND, b);
    }
    EXPECT_TRUE(Fensterverzeichnis().Bauteildatenblaetter.empty());
    EXPECT_TRUE(Blaetter.Geoeffnet.empty());
    DatenblaetterSetzen(&Blaetter);
}

} // namespace

namespace {

// --- structural measures and corrections of the U-value ---

TEST(Bauteilanzeige, MeasureCodesByKindAndCeiling)
{
    struct Fall
    {
        int Art, Decke, Code;
    };
    for (const Fall& f : {Fall{3, -1, 2}, Fall{4, 2, 1}, Fall{4, 0, 1}, Fall{4, 3, 3}, Fall{4, 4, 3}, Fall{4, 5, 0},
                          Fall{8, -1, 5}, Fall{7, -1, 0}, Fall{0, -1, 0}, Fall{1, -1, 1}, Fall{2, -1, 1}, Fall{5, 0, 3},
                          Fall{6, -1, 3}, Fall{9, -1, 0}})
        EXPECT_EQ(bauteilanzeige::Massnahmencode(f.Art, f.Decke), f.Code) << f.Art << "/" << f.Decke;
}

TEST(Korrekturdaten, LayerIndexesAndTheFiftyNames)
{
    TEinfachBauteil b;
    for (int i = 0; i < 51; ++i) {
        TSchicht s = Schicht(("Schicht " + std::to_string(i + 1)).c_str(), 10, 100, 0.04, 1);
        b.SchichtHinzufuegen(static_cast<short>(b.AnzahlSchichten() - 1), &s);
    }
    b.LuftspaltSchicht = -1;
    b.BefestigungSchicht = 2;
    b.BefestigungKorrektur = 1;
    b.Niederschlag = 3.5;
    image::SetField(b.ZusatzKorrekturText, std::string(99, 'g'));
    TKorrekturDaten d;
    TBauteilDialog::KorrekturenFuellen(b, d);
    EXPECT_EQ(d.AnzahlSchichten, 50);
    EXPECT_EQ(std::string(d.Schichtnamen[49]), "Schicht 50");
    EXPECT_EQ(d.LuftspaltSchicht, 0) << "-1 is handed as 0";
    EXPECT_EQ(d.BefestigungSchicht, 2);
    EXPECT_EQ(d.Niederschlag, 3.5);
    EXPECT_EQ(strnlen(d.ZusatzKorrekturText, sizeof d.ZusatzKorrekturText), 98u) << "the text ends in its field";

    struct Fall
    {
        uint8_t An;
        int16_t Index, Erwartet;
    };
    for (const Fall& f : {Fall{0, 2, -1}, Fall{1, 2, 2}, Fall{1, 50, 50}, Fall{1, 51, -1}, Fall{1, -3, -1}}) {
        d.LuftspaltKorrektur = f.An;
        d.LuftspaltSchicht = f.Index;
        TBauteilDialog::KorrekturenUebernehmen(d, b);
        EXPECT_EQ(b.LuftspaltSchicht, f.Erwartet) << int(f.An) << " " << f.Index;
    }
    EXPECT_EQ(b.BefestigungSchicht, 2);
    EXPECT_EQ(b.Niederschlag, 3.5);
}

TEST_F(TSchichtbefehle, TheCorrectionWizardSwitchesACorrectionOnAndOff)
{
    ASSERT_EQ(D_->AktBereich->LuftspaltSchicht, -1);
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_EQ(dynamic_cast<TComboBox*>(w.ChildWithId(1004))->GetCount(), 3);
        dynamic_cast<TButton*>(w.ChildWithId(1000))->Click();
        dynamic_cast<TComboBox*>(w.ChildWithId(1002))->SetSelIndex(1);
        dynamic_cast<TComboBox*>(w.ChildWithId(1004))->SetSelIndex(2);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmKorrekturenU();
    EXPECT_EQ(D_->AktBereich->LuftspaltKorrektur, 1);
    EXPECT_EQ(D_->AktBereich->LuftspaltSchicht, 2);
    EXPECT_EQ(D_->AktBereich->LuftspaltStufe, 1);
    EXPECT_EQ(D_->Geaendert, 1);
    EXPECT_NE(D_->UText->GetCaption(), "U-Wert") << "the corrected U-value is shown as such";

    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TButton*>(w.ChildWithId(1000))->Click();
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmKorrekturenU();
    EXPECT_EQ(D_->AktBereich->LuftspaltKorrektur, 0);
    EXPECT_EQ(D_->AktBereich->LuftspaltSchicht, -1);

    // Cancelled: nothing changes.
    D_->Geaendert = 0;
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TButton*>(w.ChildWithId(1000))->Click();
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    D_->CmKorrekturenU();
    EXPECT_EQ(D_->AktBereich->LuftspaltKorrektur, 0);
    EXPECT_EQ(D_->Geaendert, 0);
}

TEST_F(TSchichtbefehle, TheMeasureWizardKeepsTheFlagsItWasGiven)
{
    Wand->Aenderungen[3] = 1;
    Wand->Aenderungen[26] = 1;
    Dialoge->EndDialog(IDOK);
    D_->CmBaulicheMassnahme();
    EXPECT_EQ(Wand->Aenderungen[3], 1);
    EXPECT_EQ(Wand->Aenderungen[26], 1);
    EXPECT_EQ(D_->Geaendert, 1);
    D_->Geaendert = 0;
    Dialoge->EndDialog(IDCANCEL);
    D_->CmBaulicheMassnahme();
    EXPECT_EQ(D_->Geaendert, 0);
}

} // namespace

namespace {

// --- the optimisation of a layer ---

TEST_F(TSchichtbefehle, TheOptimisationDialogOpensWithItsProposals)
{
    image::SetField(Wand->Name, std::string("Wand Test mit langem Namen"));
    Zeile(3);
    Dialoge->Dialog([&](TWindow& w) {
        const auto an = [&w](int id) { return dynamic_cast<TCheckBox*>(w.ChildWithId(id))->GetCheck() == BF_CHECKED; };
        const auto frei = [&w](int id) { return w.ChildWithId(id)->IsWindowEnabled(); };
        EXPECT_TRUE(an(114));
        EXPECT_FALSE(an(115));
        EXPECT_TRUE(an(104));
        EXPECT_TRUE(an(108));
        auto* schichten = dynamic_cast<TComboBox*>(w.ChildWithId(102));
        ASSERT_EQ(schichten->GetCount(), 3);
        EXPECT_EQ(schichten->GetString(2), "3   D\xe4mmung");
        EXPECT_EQ(schichten->GetSelIndex(), 2) << "the selected row's layer";
        EXPECT_EQ(w.GetDlgItemText(110), bauteilanzeige::Format("%4.3lf", D_->AktBereich->k_Wert));
        EXPECT_EQ(w.GetDlgItemText(112), "Optimiert: Wand Test mit lang");
        EXPECT_TRUE(frei(110));
        EXPECT_FALSE(frei(112));
        EXPECT_TRUE(frei(109));
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "envelo_bauteil_optimierung.png").string()));
        dynamic_cast<TButton*>(w.ChildWithId(105))->Click();
        EXPECT_FALSE(frei(110));
        dynamic_cast<TButton*>(w.ChildWithId(104))->Click();
        EXPECT_TRUE(frei(110));
        dynamic_cast<TButton*>(w.ChildWithId(109))->Click();
        EXPECT_TRUE(frei(112));
        dynamic_cast<TButton*>(w.ChildWithId(108))->Click();
        EXPECT_FALSE(frei(112));
        EXPECT_EQ(w.GetDlgItemText(112), "Optimiert: Wand Test mit lang") << "not cleared";
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    const double dicke = D_->AktBereich->SchichtMitNummer(2)->Dicke;
    D_->CmSchichtOptimieren();
    EXPECT_EQ(D_->AktBereich->SchichtMitNummer(2)->Dicke, dicke);
    EXPECT_EQ(D_->Geaendert, 0);

    // Without a project to add to, "speichern unter" is not offered.
    TBTOptimierungStruct daten{};
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_FALSE(w.ChildWithId(109)->IsWindowEnabled());
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    TBTOptimierungDialog ohne(D_, IDD_BT_OPTIMIERUNG, &daten, false);
    EXPECT_EQ(ohne.Execute(), IDCANCEL);
}

TEST_F(TSchichtbefehle, OptimisingInPlaceChangesOnlyTheChosenLayer)
{
    Zeile(1);
    const double putz = D_->AktBereich->SchichtMitNummer(0)->Dicke, mauer = D_->AktBereich->SchichtMitNummer(1)->Dicke;
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TComboBox*>(w.ChildWithId(102))->SetSelIndex(2);
        w.SetDlgItemText(110, "0.200");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmSchichtOptimieren();
    EXPECT_NEAR(D_->AktBereich->k_Wert, 0.2, 0.005);
    EXPECT_GT(D_->AktBereich->SchichtMitNummer(2)->Dicke, 120);
    EXPECT_EQ(D_->AktBereich->SchichtMitNummer(0)->Dicke, putz);
    EXPECT_EQ(D_->AktBereich->SchichtMitNummer(1)->Dicke, mauer);
    EXPECT_EQ(D_->Schichten->GetSelectedRow(), 3);
    EXPECT_EQ(D_->Geaendert, 1);
}

TEST_F(TSchichtbefehle, OptimisedAndSavedUnderANewNameInANewWindow)
{
    Zeile(3);
    const double daemmung = D_->AktBereich->SchichtMitNummer(2)->Dicke;
    const size_t typen = V->RBauteile.GetItemsInContainer();
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(110, "0.200");
        dynamic_cast<TButton*>(w.ChildWithId(109))->Click();
        w.SetDlgItemText(112, "Optimiert: Wand Test mit einem sehr langen Namen");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    D_->CmSchichtOptimieren();
    ProcessPendingEvents();
    EXPECT_EQ(D_->AktBereich->SchichtMitNummer(2)->Dicke, daemmung) << "the edited component stays";
    EXPECT_EQ(D_->Geaendert, 0);
    ASSERT_EQ(V->RBauteile.GetItemsInContainer(), typen + 1);
    TRBauteil* neu = nullptr;
    for (TRBauteil* b : V->RBauteile)
        if (std::string(b->Name) == "Optimiert: Wand Test mit eine") neu = b; // 29 characters
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->PBauteilListe.GetItemsInContainer(), 0u);
    EXPECT_GT(neu->Bereich(0)->SchichtMitNummer(2)->Dicke, daemmung);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    ASSERT_EQ(Editoren(), 2u);
    auto* f = dynamic_cast<TBauteilWindow*>(Fensterverzeichnis().Bauteileditoren.back().Fenster);
    ASSERT_TRUE(f && f->Dialog);
    EXPECT_EQ(f->Dialog->Bauteil, neu);
    EXPECT_EQ(f->Dialog->Schichten->GetSelectedRow(), 3);
}

} // namespace

namespace {

// --- the area ranges ---

class TFlaechenbereiche : public TSchichtbefehle
{
protected:
    // A dialog on sections with these shares (names "A", "B", ...).
    std::unique_ptr<TBauteilFlaechenBereicheDialog> Dialog(std::initializer_list<double> anteile)
    {
        auto d = std::make_unique<TBauteilFlaechenBereicheDialog>(D_, IDD_BT_BEREICHE);
        int i = 0;
        for (double a : anteile) {
            auto b = std::make_unique<TEinfachBauteil>();
            b->Nummer = static_cast<int16_t>(i);
            b->Flaechenanteil = a;
            image::SetField(b->Name, std::string(1, static_cast<char>('A' + i)));
            d->Bereiche.push_back(std::move(b));
            ++i;
        }
        d->AktBereich = 0;
        d->Bauteil = Wand;
        return d;
    }
    // Runs the dialog; `schritt` works on it, then it is cancelled.
    void Ausfuehren(TBauteilFlaechenBereicheDialog& d, std::function<void(TBauteilFlaechenBereicheDialog&)> schritt)
    {
        Dialoge->Dialog([&](TWindow& w) {
            schritt(dynamic_cast<TBauteilFlaechenBereicheDialog&>(w));
            if (w.GetHandle()) w.SendMessage(WM_COMMAND, IDCANCEL);
        });
        d.Execute();
    }
    // The proposals of the next range dialog (19): name, d, share; then cancelled.
    void Vorschlag(std::string& name, std::string& anteil)
    {
        Dialoge->Dialog([&](TWindow& w) {
            name = w.GetDlgItemText(101);
            anteil = w.GetDlgItemText(102);
            w.SendMessage(WM_COMMAND, IDCANCEL);
        });
    }
};

TEST_F(TFlaechenbereiche, TheSharesMustSumToAHundred)
{
    struct Fall
    {
        double A, B;
        bool Schliesst;
    };
    for (const Fall& f : {Fall{90, 10.04, true}, Fall{90, 9.9, false}, Fall{90, 10.05, true}, Fall{90, 9.95, true},
                          Fall{90, 10.06, false}}) {
        auto d = Dialog({f.A, f.B});
        bool schliesst = false;
        Ausfuehren(*d, [&](TBauteilFlaechenBereicheDialog& w) {
            EXPECT_EQ(w.SummeFeld->GetCaption(), bauteilanzeige::Format("%3.2lf", f.A + f.B));
            schliesst = w.CanClose();
        });
        EXPECT_EQ(schliesst, f.Schliesst) << f.A << " + " << f.B;
        EXPECT_EQ(Meldungen(), f.Schliesst ? std::vector<std::string>{}
                                           : std::vector<std::string>{"Fl\xc3\xa4" "chenbereiche schlie\xc3\x9f" "en: Die "
                                                                      "Prozentsumme der Anteile ist nicht 100%!"});
    }
}

TEST_F(TFlaechenbereiche, NewRangesProposeTheRestAndTheNextNumber)
{
    struct Fall
    {
        std::vector<double> Anteile;
        std::string Name, Anteil;
    };
    for (const Fall& f : {Fall{{60, 40}, "Bereich 3", "0.00"}, Fall{{100, 20}, "Bereich 3", "-20.00"},
                          Fall{{}, "Bereich 1", "100.00"}}) {
        auto d = std::make_unique<TBauteilFlaechenBereicheDialog>(D_, IDD_BT_BEREICHE);
        for (double a : f.Anteile) {
            auto b = std::make_unique<TEinfachBauteil>();
            b->Nummer = static_cast<int16_t>(d->Bereiche.size());
            b->Flaechenanteil = a;
            d->Bereiche.push_back(std::move(b));
        }
        std::string name, anteil;
        Ausfuehren(*d, [&](TBauteilFlaechenBereicheDialog& w) {
            Vorschlag(name, anteil);
            w.CmEinfuegen();
        });
        EXPECT_EQ(name, f.Name);
        EXPECT_EQ(anteil, f.Anteil);
        EXPECT_EQ(d->Bereiche.size(), f.Anteile.size()) << "cancelled: nothing added";
    }

    // Confirmed: appended as the last row and selected; a copy keeps the layers.
    auto d = Dialog({60, 40});
    TSchicht s = Schicht("Beton", 200, 2400, 2.0, 80);
    d->Bereiche[0]->SchichtHinzufuegen(-1, &s);
    Ausfuehren(*d, [&](TBauteilFlaechenBereicheDialog& w) {
        w.Bereiche[1]->Flaechenanteil = 30;
        w.Summe = 90;
        w.Liste->SetCurrentRow(0);
        Dialoge->Dialog([](TWindow& a) { a.SendMessage(WM_COMMAND, IDOK); });
        w.CmKopieren();
        ASSERT_EQ(w.Bereiche.size(), 3u);
        EXPECT_EQ(w.Bereiche[2]->Nummer, 2);
        EXPECT_EQ(w.Bereiche[2]->AnzahlSchichten(), 1);
        EXPECT_EQ(w.Liste->GetCellText(2, 0), "Bereich 3");
        EXPECT_EQ(w.Liste->GetCellText(2, 3), "10.00");
        EXPECT_EQ(w.Liste->GetCurrentRow(), 2);
        EXPECT_EQ(w.SummeFeld->GetCaption(), "100.00");
        EXPECT_EQ(w.Geaendert, 1);
    });
}

TEST_F(TFlaechenbereiche, DeletingRenumbersAndClosesTheLastSectionsDiagrams)
{
    auto d = Dialog({50, 30, 20});
    std::vector<int> geschlossen;
    d->DiagrammeSchliessen = [&](int b) { geschlossen.push_back(b); };
    Ausfuehren(*d, [&](TBauteilFlaechenBereicheDialog& w) {
        w.Liste->SetCurrentRow(1);
        Antworten({IDOK});
        w.CmLoeschen();
        ASSERT_EQ(w.Bereiche.size(), 2u);
        EXPECT_EQ(std::string(w.Bereiche[1]->Name), "C");
        EXPECT_EQ(w.Bereiche[1]->Nummer, 1);
        EXPECT_EQ(w.Liste->GetRowCount(), 2);
        EXPECT_EQ(w.Liste->GetCurrentRow(), 0);
        EXPECT_EQ(w.AktBereich, 0);
        EXPECT_EQ(w.SummeFeld->GetCaption(), "70.00");
        // Down to none: OK and the row buttons go, "Neu" brings them back.
        for (int i = 0; i < 2; ++i) {
            Antworten({IDOK});
            w.CmLoeschen();
        }
        EXPECT_TRUE(w.Bereiche.empty());
        EXPECT_EQ(w.SummeFeld->GetCaption(), "");
        EXPECT_FALSE(w.ChildWithId(IDOK)->IsWindowEnabled());
        EXPECT_FALSE(w.Loeschen->IsWindowEnabled());
        w.CmLoeschen();
        Dialoge->Dialog([](TWindow& a) { a.SendMessage(WM_COMMAND, IDOK); });
        w.CmEinfuegen();
        EXPECT_TRUE(w.ChildWithId(IDOK)->IsWindowEnabled());
        EXPECT_EQ(w.SummeFeld->GetCaption(), "100.00");
    });
    EXPECT_EQ(geschlossen, (std::vector<int>{2, 1, 0}));
    const auto m = Meldungen();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], "Bauteil - Bereich l\xc3\xb6schen: Bereich B l\xc3\xb6schen.\nAlle Bereichs-Daten gehen verloren!");
    EXPECT_EQ(m[3], "Fl\xc3\xa4" "chenbereich l\xc3\xb6schen: Alle Fl\xc3\xa4" "chenbereiche sind gel\xc3\xb6scht!");
}

TEST_F(TFlaechenbereiche, CellsAreEditedInPlace)
{
    auto d = Dialog({50, 50});
    Ausfuehren(*d, [&](TBauteilFlaechenBereicheDialog& w) {
        EXPECT_EQ(w.Liste->GetRowHeader(0), "1");
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "envelo_bauteil_bereiche.png").string()));
        const auto eingeben = [&](int r, int c, const char* text) {
            if (!w.ZellenEdit && !w.ZelleOeffnen(r, c)) return false;
            w.ZellenEdit->SetText(text);
            return w.EvZelleUebernehmen();
        };
        EXPECT_FALSE(eingeben(0, 2, "Ja"));
        EXPECT_EQ(Meldungen(), std::vector<std::string>{"Eingabe-Pr\xc3\xbc" "fung: Geben Sie entweder 'ja' oder 'nein' ein!"});
        EXPECT_NE(w.ZellenEdit, nullptr) << "the edit stays open";
        EXPECT_TRUE(eingeben(0, 2, "ja"));
        EXPECT_EQ(w.Bereiche[0]->Gefach, 1);
        EXPECT_FALSE(eingeben(0, 1, "1000"));
        EXPECT_EQ(Meldungen(), std::vector<std::string>{"Eingabe-Pr\xc3\xbc" "fung: Bitte geben Sie eine Zahl von -999 bis 999 ein."});
        EXPECT_TRUE(eingeben(0, 1, "-20"));
        EXPECT_EQ(w.Bereiche[0]->Abstand, -20);
        EXPECT_TRUE(eingeben(1, 3, "40"));
        EXPECT_EQ(w.Liste->GetCellText(1, 3), "40") << "as typed";
        EXPECT_EQ(w.SummeFeld->GetCaption(), "90.00");
        EXPECT_FALSE(eingeben(1, 0, ""));
        Meldungen();
        EXPECT_TRUE(eingeben(1, 0, "Rippe"));
        EXPECT_EQ(std::string(w.Bereiche[1]->Name), "Rippe");
        EXPECT_EQ(w.Geaendert, 1);
    });
}

TEST_F(TFlaechenbereiche, TheEditorTakesTheRangesBackAfterOk)
{
    const size_t vorher = Dialoge->Shown().size();
    Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDCANCEL); });
    D_->CmBereiche();
    ASSERT_EQ(Dialoge->Shown().size(), vorher + 1);
    EXPECT_EQ(Dialoge->Shown().back().Caption, "Fl\xc3\xa4" "chenbereiche");
    EXPECT_EQ(Wand->AnzahlBereiche(), 1);
    EXPECT_EQ(D_->Geaendert, 0);

    Dialoge->Dialog([](TWindow& w) {
        auto& d = dynamic_cast<TBauteilFlaechenBereicheDialog&>(w);
        ASSERT_EQ(d.Bereiche.size(), 1u);
        d.Bereiche[0]->Flaechenanteil = 60;
        auto zweiter = std::make_unique<TEinfachBauteil>(*d.Bereiche[0]);
        zweiter->Nummer = 1;
        zweiter->Flaechenanteil = 40;
        d.Bereiche.push_back(std::move(zweiter));
        d.Summe = 100;
        d.Geaendert = 1;
        d.Liste->AddRow("x");
        d.Liste->SetCurrentRow(1);
        d.ChildWithId(IDOK)->SetFocus();
        QApplication::processEvents();
        d.AktBereich = 1;
        d.CloseWindow(IDOK);
    });
    D_->CmBereiche();
    ASSERT_EQ(Wand->AnzahlBereiche(), 2);
    EXPECT_EQ(D_->AktBereich, Wand->Bereich(1));
    EXPECT_EQ(D_->Bereich->GetString(0), "1 (60%)");
    EXPECT_EQ(D_->Bereich->GetString(1), "2 (40%)");
    EXPECT_EQ(D_->Bereich->GetSelIndex(), 1);
    EXPECT_EQ(D_->Geaendert, 1);
    EXPECT_GT(Wand->Bereich(1)->k_Wert, 0);
    EXPECT_EQ(D_->Schichten->GetRowCount(), 6) << "the second section's layers";
}

} // namespace
