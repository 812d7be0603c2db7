// The certificate command on the sample project with the certificate module's own form, as
// the program installs it: the form opens on the project's data and a confirmed edit goes
// back into the project; a cancelled one changes nothing.

#include "EnveloTestHilfen.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "shell/ZertifikatIds.h"
#include "shell/Zertifikatsmodul.h"

#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "owl/Controls.h"

#include <QLineEdit>
#include <QTest>

#include <cstring>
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
        TZertifikatsmodul m;
        m.Verbrauchausweis = [](TVerbrauchausweisDaten& d, TEnergiekostenDaten& bericht, const std::string& hilfe,
                                HWND owner) { return StartVerbrauchausweis(&d, &bericht, hilfe.c_str(), owner); };
        SetZertifikatsmodul(m);
    }
    void TearDown() override
    {
        SetZertifikatsmodul({});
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

TEST_F(TVerbrauchausweisForm, TheCommandOpensTheFormAndTakesTheEditsBack)
{
    ASSERT_TRUE(Aktiviert(CM_ENERGIEAUSWEIS));
    const std::string variante(P().AktVariante->Name, strnlen(P().AktVariante->Name, sizeof P().AktVariante->Name));
    for (const bool ok : {false, true}) {
        const std::string vorher = Feld(P().Text49849[3]);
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
        EXPECT_EQ(Feld(P().Text49849[3]), ok ? "Neustadt" : vorher);
        EXPECT_EQ(Zustand().ProjektGeaendert(), ok);
    }
    EXPECT_EQ(Feld(P().Text49849[0]), "Reihenhaus");
}
