// The component editor on a project construction: opening from the project dialog (one
// window per type), the layer tree and the placed components shown, and the close
// protocol that stores or restores.

#include "EnveloTestHilfen.h"

#include "bauteil/BauteilIds.h"
#include "bauteil/Bauteilanzeige.h"
#include "bauteil/TBauteilDialog.h"

#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "project/ProjektEditoren.h"
#include "project/TProjektDialog.h"

#include "core/ByteImage.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "owl/TModalHandler.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Profile.h"

#include <QApplication>

#include <filesystem>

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
    EXPECT_EQ(Gestuft(9.5), "9.50");
    EXPECT_EQ(Gestuft(25), "25.0");
    EXPECT_EQ(Gestuft(120), "120");
    EXPECT_EQ(Gestuft(0.5), "0.50");
    EXPECT_EQ(Gestuft(1500), "1500");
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
}

TEST_F(TBauteilEditor, TheProjectDialogOpensOneEditorAndForgetsItWhenItCloses)
{
    D().AktRBauteil = Wand;
    D().AktRFenster = nullptr;
    D().BauteilaufbauOeffnen();
    D().BauteilaufbauOeffnen();
    ASSERT_EQ(D().Verzeichnis.Bauteileditoren.size(), 1u);
    ASSERT_EQ(Editoren(), 1u);
    auto* f = dynamic_cast<TBauteilWindow*>(D().Verzeichnis.Bauteileditoren[0].Fenster);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dialog->Bauteil, Wand);
    EXPECT_EQ(f->Dialog->Projekt, 1);
    f->Dialog->CmOk();
    EXPECT_EQ(Editoren(), 0u);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(D().Verzeichnis.Bauteileditoren.empty());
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
