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

#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <functional>
#include <string>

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
