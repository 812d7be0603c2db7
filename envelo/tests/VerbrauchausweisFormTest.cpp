// The certificate module installed as the program installs it at its start: every entry point
// opens its own form from envelo's menu, and the certificate command's form opens on the
// project's data; a confirmed edit goes back into the project, a cancelled one changes nothing.

#include "EnveloTestHilfen.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/ZertifikatIds.h"
#include "shell/Zertifikatsmodul.h"

#include "zertifikate/ZertifikatsmodulEinrichten.h"

#include "certdesk/datenaufnahme/TFormDatenaufnahme.h"
#include "certdesk/eewaermeg/TFormEEWaermeG.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"
#include "certdesk/varianten/TFormVariantenmanager.h"
#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"
#include "guidesteps/KfWCO2Ids.h"
#include "project/Variantenmanager.h"
#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "shell/Projektfelder.h"
#include "owl/Desktop.h"
#include "support/PdfTestHilfen.h"

#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class TVerbrauchausweisForm : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
        Zustand().SetGeaendert(false);
        ZertifikatsmodulEinrichten();
    }
    void TearDown() override
    {
        SetZertifikatsmodul({});
        SetVariantenmanagerForm({});
        TEnveloTest::TearDown();
    }
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
};

void Tippen(TEdit& e, const char* text)
{
    auto* zeile = static_cast<QLineEdit*>(e.GetWidget());
    zeile->selectAll();
    QTest::keyClick(zeile, Qt::Key_Delete);
    QTest::keyClicks(zeile, QString::fromLatin1(text));
}

std::string Feld(const char (&f)[128]) { return std::string(f, strnlen(f, sizeof f)); }

} // namespace

TEST_F(TVerbrauchausweisForm, EveryEntryPointOpensItsFormFromTheMenu)
{
    // The menu's command and the form it must open; each closed by its close box, its
    // question answered "no", so that nothing changes and the project stays unchanged (the
    // variant manager gives its selection and options back whichever way it closes).
    struct TEintrag
    {
        UINT Befehl;
        const char* Name;
        std::function<bool(TWindow&)> IstForm;
    };
    const TEintrag eintraege[] = {
        {CM_VEREINFACHUNGEN_AUFMASS, "survey", [](TWindow& w) { return dynamic_cast<TFormDatenaufnahme*>(&w) != nullptr; }},
        {CM_EEWAERMEG, "renewable heat", [](TWindow& w) { return dynamic_cast<TFormEEWaermeG*>(&w) != nullptr; }},
        {CM_ENERGIEAUSWEIS, "certificate", [](TWindow& w) { return dynamic_cast<TFormVerbrauchausweis*>(&w) != nullptr; }},
        {CM_ENERGIEBERATUNG, "consultant report", [](TWindow& w) { return dynamic_cast<TFormEnergiekosten*>(&w) != nullptr; }},
        {CM_VARIANTENMANAGER, "variant manager", [](TWindow& w) { return dynamic_cast<TFormVariantenmanager*>(&w) != nullptr; }},
    };
    for (const TEintrag& e : eintraege) {
        ASSERT_TRUE(Aktiviert(e.Befehl)) << e.Name;
        bool gesehen = false;
        Dialoge->Dialog([&](TWindow& w) {
            gesehen = e.IstForm(w);
            w.GetWidget()->close();
        });
        Antworten({IDNO, IDNO});
        Befehl(e.Befehl);
        EXPECT_TRUE(gesehen) << e.Name;
        EXPECT_EQ(Dialoge->Pending(), 0u) << e.Name;
        EXPECT_FALSE(Zustand().ProjektGeaendert()) << e.Name;
        AntwortListe.clear();
    }
}

TEST_F(TVerbrauchausweisForm, TheCommandOpensTheFormAndTakesTheEditsBack)
{
    ASSERT_TRUE(Aktiviert(CM_ENERGIEAUSWEIS));
    const std::string variante(P().AktVariante->Name, strnlen(P().AktVariante->Name, sizeof P().AktVariante->Name));
    for (const bool ok : {false, true}) {
        // The certificate's own town, or while it has none the description's.
        const std::string eigener = Feld(P().Text49849[3]);
        const char* ort = P().Beschreibung.Spalte1[5];
        const std::string vorher = eigener.empty() ? std::string(ort, strnlen(ort, sizeof P().Beschreibung.Spalte1[5])) : eigener;
        bool gesehen = false;
        Dialoge->Dialog([&](TWindow& w) {
            auto* f = dynamic_cast<TFormVerbrauchausweis*>(&w);
            ASSERT_NE(f, nullptr);
            gesehen = true;
            ASSERT_GE(f->CBVarianteBestand->GetCount(), 1);
            EXPECT_EQ(f->CBVarianteBestand->GetString(0).rfind(variante, 0), 0u) << f->CBVarianteBestand->GetString(0);
            EXPECT_EQ(f->EOrt->GetCaption(), vorher);
            Tippen(*f->EOrt, "Neustadt");
            Tippen(*f->EGebaeudetyp, "Reihenhaus");
            if (ok) QTest::mouseClick(f->BitBtnFertig->GetWidget(), Qt::LeftButton);
            else w.GetWidget()->close();
        });
        if (!ok) Antworten({IDNO});
        Befehl(CM_ENERGIEAUSWEIS);
        EXPECT_TRUE(gesehen);
        EXPECT_EQ(Feld(P().Text49849[3]), ok ? "Neustadt" : eigener); // a cancel keeps what was stored
        EXPECT_EQ(Zustand().ProjektGeaendert(), ok);
    }
    EXPECT_EQ(Feld(P().Text49849[0]), "Reihenhaus");
}


TEST_F(TVerbrauchausweisForm, AConsumptionCertificateOnTheComponentMethodShowsTheAreaItsFiguresUse)
{
    // The sample house as an existing building on the component method (no demand
    // certificate), with one year of natural gas: its A_N from the volume is 0,32 x 440 m3.
    TProjekt& v = *P().AktVariante;
    v.Bestandsgebaeude = 1, v.BestandMassnahme = 0, v.AVePruefung = 0;
    ProjektNeuBerechnen(v);
    ASSERT_EQ(WelchesVerfahren(v), VerfahrenBauteile);
    ASSERT_NEAR(v.A_N, 140.8, 1e-9);
    P().Wert51772[1] = 1, P().Wert51772[5] = 2; // natural gas in m3 in slot 2
    P().Wert51952 = 1;
    P().Wert51832[0] = P().Wert51892[0] = 2006;
    P().Wert51852[0] = P().Wert51852[10] = 1;
    P().Wert51912[0] = 12, P().Wert51912[10] = 31;
    P().Wert51956[0] = P().Wert51956[10] = 1;
    P().Wert52276[0][0][1] = 1500;

    const auto seite = [](TFormVerbrauchausweis& f, const char* name) {
        ASSERT_TRUE(f.PageControl1->SetActivePage(f.Control<TTabSheet>(name))) << name;
        ProcessPendingEvents();
    };
    const auto klick = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); };
    const auto kennwert = [](TFormVerbrauchausweis& f) { return f.tbvPeriode->GetDisplayText(0, f.Periode.Kennwert); };

    // Demand and consumption first: the grid takes the existing state's A_N. Then consumption
    // alone, with no A_N typed: the page and the grid keep that area, and it is stored.
    bool gesehen = false;
    Dialoge->Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormVerbrauchausweis&>(w);
        gesehen = true;
        klick(f.RGEnergieausweis->GetItemWidget(1));
        seite(f, "TabSheetVerbrauch");
        const std::string mitBestand = kennwert(f);
        EXPECT_EQ(mitBestand, "106,53"); // 1500 m3 x 10 kWh/m3 / 140,8 m2
        seite(f, "TabSheetStart");
        klick(f.RGEnergieausweis->GetItemWidget(2));
        seite(f, "TabSheetA_N");
        EXPECT_EQ(f.RGA_N->GetItemIndex(), 0);
        EXPECT_EQ(f.EA_N->GetCaption(), "140.80"); // handed on with a point
        EXPECT_EQ(static_cast<QLineEdit*>(f.EA_N->GetWidget())->text(),
                  QString("140,80")); // shown as the grid shows it
        seite(f, "TabSheetVerbrauch");
        EXPECT_EQ(kennwert(f), mitBestand);
        klick(f.BitBtnFertig->GetWidget());
    });
    Befehl(CM_ENERGIEAUSWEIS);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(P().Wert49820[0], 2);
    EXPECT_NEAR(feld::Lesen<double>(P().Wert51712, 0), 140.8, 1e-9);

    // Without a volume the component method computes no A_N: taken over from the proof, the
    // page shows no number and the certificate keeps no area, not a negative one.
    v.Gebaeudevolumen.Flush();
    (void)Volumenberechnung(v);
    ProjektNeuBerechnen(v);
    ASSERT_FALSE(v.A_N > 0) << v.A_N;
    P().Wert51710 = 3;
    gesehen = false;
    Dialoge->Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormVerbrauchausweis&>(w);
        gesehen = true;
        seite(f, "TabSheetA_N");
        EXPECT_EQ(f.RGA_N->GetItemIndex(), 3);
        EXPECT_EQ(f.EA_N->GetCaption(), "");
        seite(f, "TabSheetVerbrauch");
        seite(f, "TabSheetA_N");
        EXPECT_EQ(f.EA_N->GetCaption(), "");
        klick(f.BitBtnFertig->GetWidget());
    });
    Befehl(CM_ENERGIEAUSWEIS);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(feld::Lesen<double>(P().Wert51712, 0), 0.0);
}

// A variant the consultant report and the certificate took, deleted in the variant manager's
// window: the question names what takes it, the references stay empty instead of becoming
// another variant, and both forms and both PDF files name the proposal without a variant.
TEST_F(TVerbrauchausweisForm, AVariantDeletedAfterTheReportAndTheCertificateTookItIsNamedNotReplaced)
{
    // Three variants: after variant 1 is deleted, another one is variant 1 again, so that a
    // silent replacement would show.
    ASSERT_TRUE(P().ProjektKopieren(0));
    ASSERT_TRUE(P().ProjektKopieren(0));
    P().Wert12170 = 1, P().BerichtVarianten[0] = 0, P().BerichtVarianten[1] = 1, P().Wert12196[0] = 1;
    P().AusweisVarianten[0] = 0, P().AusweisVarianten[1] = 1, P().Wert53402[0] = 1;
    Zustand().SetGeaendert(false);

    Dialoge->Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormVariantenmanager&>(w);
        ASSERT_EQ(f.tbvVarManager->GetRecordCount(), 3);
        f.tbvVarManager->SelectRecord(1);
        QTest::mouseClick(f.BitBtnLoeschen->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        EXPECT_EQ(f.tbvVarManager->GetRecordCount(), 2);
        QTest::mouseClick(f.BitBtnBearbeitenV2->GetWidget(), Qt::LeftButton);
    });
    Antworten({IDOK});
    Befehl(CM_VARIANTENMANAGER);
    ASSERT_EQ(P().Varianten.GetItemsInContainer(), 2u);
    ASSERT_FALSE(Boxen.empty());
    const std::string frage = Boxen.front().Text;
    EXPECT_NE(frage.find("Energieberatungsbericht: Vorschlag 1"), std::string::npos) << frage;
    EXPECT_NE(frage.find("Energieausweis: Modernisierungsvariante 1"), std::string::npos) << frage;
    EXPECT_EQ(P().BerichtVarianten[1], TGesamtProjekt::VarianteGeloescht);
    EXPECT_EQ(P().AusweisVarianten[1], TGesamtProjekt::VarianteGeloescht);

    std::vector<std::string> geoeffnet;
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet.push_back(a);
        return true;
    });
    const auto pdfText = [](const std::filesystem::path& pdf) {
        const TPdfText t = PdfText(QString::fromStdString(pdf.string()));
        return t.Gelesen ? t.Text.toStdString() : std::string("(nicht gelesen)");
    };
    // The report: the proposal's row without a variant, named; its page in the PDF.
    std::filesystem::remove(P().GetEKostenPDFName());
    Dialoge->Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormEnergiekosten&>(w);
        ASSERT_EQ(f.tbvVar->GetRecordCount(), 1);
        EXPECT_EQ(f.tbvVar->GetDisplayText(0, f.Spalte.VarVariante), "");
        EXPECT_EQ(f.tbvVar->GetDisplayText(0, f.Spalte.VarBeschreibung), "Variante gel\xF6scht");
        QTest::mouseClick(f.Knopf("BitBtnpdf")->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        f.SetModalResult(IDOK);
    });
    Befehl(CM_ENERGIEBERATUNG);
    EXPECT_NE(pdfText(P().GetEKostenPDFName()).find("Vorschlag 1: Variante gel\xC3\xB6scht"), std::string::npos)
        << BoxTexte().back();
    EXPECT_EQ(P().BerichtVarianten[1], TGesamtProjekt::VarianteGeloescht) << "confirmed untouched, still empty";

    // The certificate: the list of modernisation variant 1 names it; so does the comparison in the PDF.
    std::filesystem::remove(P().GetEnergieausweisPDFName());
    Dialoge->Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormVerbrauchausweis&>(w);
        EXPECT_EQ(f.CBVarianteMod1->GetSelIndex(), -1);
        EXPECT_EQ(f.CBVarianteMod1->GetCueBanner(), "Variante gel\xF6scht");
        EXPECT_EQ(f.CBVarianteBestand->GetCueBanner(), "");
        QTest::mouseClick(f.BitBtnpdf->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    Befehl(CM_ENERGIEAUSWEIS);
    EXPECT_NE(pdfText(P().GetEnergieausweisPDFName()).find("Variante gel\xC3\xB6scht"), std::string::npos)
        << BoxTexte().back();
    EXPECT_EQ(P().AusweisVarianten[1], TGesamtProjekt::VarianteGeloescht);
    SetDesktopAufruf(vorher);
}

// The same for the CO2 comparison's two states: the question names the state, the reference
// stays empty, and the comparison's wizard names it and refuses to go on until one is chosen.
TEST_F(TVerbrauchausweisForm, AVariantDeletedAfterTheCO2ComparisonTookItIsNamedNotReplaced)
{
    ASSERT_TRUE(P().ProjektKopieren(0));
    ASSERT_TRUE(P().ProjektKopieren(0));
    P().KfWVarianteVorher = 0, P().KfWVarianteNachher = 1;
    Zustand().SetGeaendert(false);

    Dialoge->Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormVariantenmanager&>(w);
        f.tbvVarManager->SelectRecord(1);
        QTest::mouseClick(f.BitBtnLoeschen->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        EXPECT_EQ(f.tbvVarManager->GetRecordCount(), 2);
        QTest::mouseClick(f.BitBtnBearbeitenV2->GetWidget(), Qt::LeftButton);
    });
    Antworten({IDOK});
    Befehl(CM_VARIANTENMANAGER);
    ASSERT_EQ(P().Varianten.GetItemsInContainer(), 2u);
    ASSERT_FALSE(Boxen.empty());
    EXPECT_NE(Boxen.front().Text.find("KfW-CO2-Nachweis: nach der Modernisierung"), std::string::npos) << Boxen.front().Text;
    EXPECT_EQ(Boxen.front().Text.find("vor der Modernisierung"), std::string::npos) << Boxen.front().Text;
    EXPECT_EQ(P().KfWVarianteVorher, 0);
    EXPECT_EQ(P().KfWVarianteNachher, TGesamtProjekt::VarianteGeloescht);

    Boxen.clear();
    Zustand().SetGeaendert(false);
    bool gesehen = false;
    Dialoge->Dialog([&](TWindow& w) {
        gesehen = true;
        auto* vorher = dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_KFW_VORHER));
        auto* nachher = dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_KFW_NACHHER));
        ASSERT_TRUE(vorher && nachher);
        EXPECT_EQ(vorher->GetSelIndex(), 0);
        EXPECT_EQ(vorher->GetCueBanner(), "");
        EXPECT_EQ(nachher->GetSelIndex(), -1) << "no other variant in its place";
        EXPECT_EQ(nachher->GetCueBanner(), "Variante gel\xF6scht");
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "envelo_kfwco2_geloescht.png").string()));
        w.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(nachher->IsWindowVisible()) << "refused, on the first page";
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    Antworten({IDOK});
    Befehl(CM_KFW_CO2_NACHWEIS);
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Die Variante nach der Modernisierung ist gel\xC3\xB6scht. W\xC3\xA4hlen Sie eine andere!");
    EXPECT_EQ(P().KfWVarianteNachher, TGesamtProjekt::VarianteGeloescht);
    EXPECT_FALSE(Zustand().ProjektGeaendert());
}
