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
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "owl/Controls.h"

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
