// The hand-over to the certificate module's forms and back, with a stand-in of the module
// that reads the record as its form would and edits it; the funding bank's CO2 comparison
// through its wizard.

#include "EnveloTestHilfen.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "programm/ZertifikatIds.h"
#include "shell/Zertifikatsmodul.h"

#include "balance/TAnforderungspruefung.h"
#include "core/ByteImage.h"
#include "guidesteps/KfWCO2Ids.h"
#include "model/TDimVolumen.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "owl/Controls.h"
#include "owl/PageControl.h"

#include "certdesk/eewaermeg/TFormEEWaermeG.h"

#include <QTest>

#include <cstring>
#include <string>

namespace {

// Reads a fixed-size text field up to its first zero byte or to n bytes, whichever comes first, so
// a field filled to its last byte is still read within bounds.
std::string Feld(const char* feld, size_t n) { return std::string(feld, strnlen(feld, n)); }
// Takes N from the array itself. A plain pointer does not match this overload, so its caller has
// to pass the length.
template <size_t N> std::string Feld(const char (&f)[N]) { return Feld(f, N); }

// Runs each test on its own started copy of the sample project. P(), V() and B() dereference
// without checking and rely on the assertions in SetUp().
class TZertifikat : public TEnveloTest
{
protected:
    // The file has to be copied before the program starts on it. A fatal assertion here keeps the
    // test body from running, and clearing the changed flag last makes a later ProjektGeaendert()
    // speak for the test's own command.
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
        ASSERT_NE(P().AktVariante, nullptr);
        Zustand().SetGeaendert(false);
    }
    void TearDown() override
    {
        // The installed callbacks capture locals of the test body by reference, and those are gone
        // by now. They are taken out before the base class shuts the program down.
        SetZertifikatsmodul({});
        TEnveloTest::TearDown();
    }
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
    TProjekt& V() { return *P().AktVariante; }
    TBeschreibung& B() { return P().Beschreibung; }
};

TEST_F(TZertifikat, RenewableHeatRecordTakesTheComparisonValuesByTheBuildingsKind)
{
    // Results of our own: the sample project's may be not a number without its climate data.
    V().QPDoppelStrich[0] = 71.5;
    V().QPStrich[0] = 22.5;
    V().HTStrich[0] = 0.45;
    V().HTStrichMax[0] = 0.6;
    TAnforderungspruefung a(V());
    // Taken once, before the loop changes Nutzung and the permitted values, so all rows compare
    // with the same two standard maxima.
    const double qpStandard = a.QPDoppelSTrichMaxStandardBerechnen(), htStandard = a.HTSTrichMaxStandardBerechnen();
    // Inputs first, then the expected record. A permitted value of 0 means no requirement, and
    // then both Q_P figures are expected as 0. Only the limit of the building's own kind counts:
    // the last row has qpMax 80 and still expects no requirement, because its qpStrichMax is 0.
    const struct {
        const char* fall;
        int16_t nutzung;
        double qpMax, qpStrichMax;
        bool keineAnf;
        double qp, qpZul, htZul;
    } faelle[] = {
        {"residential", 0, 80, 0, false, V().QPDoppelStrich[0], qpStandard, htStandard},
        {"residential, no permitted Q_P", 0, 0, 0, true, 0, 0, htStandard * 0.76},
        {"non-residential", 1, 80, 25, false, V().QPStrich[0], 25, V().HTStrichMax[0]},
        {"non-residential, no permitted Q_P'", 2, 80, 0, true, 0, 0, V().HTStrichMax[0]},
    };
    V().Verfahrensindex = 0;
    for (const auto& f : faelle) {
        V().Nutzung = f.nutzung;
        V().QPDoppelStrichMax[0] = f.qpMax;
        V().QPStrichMax = f.qpStrichMax;
        // A fresh zeroed record for each row, so that nothing left from the row before can satisfy
        // a check.
        TEEWaermeGDaten d{};
        ASSERT_TRUE(EEWaermeGFuellen(P(), V(), Zustand().ProgrammPfad, d)) << f.fall;
        EXPECT_EQ(d.Eingaben.CBNichtwohngebaeude, f.nutzung != 0) << f.fall;
        EXPECT_EQ(d.QPKeineAnfBerechnet, f.keineAnf) << f.fall;
        EXPECT_DOUBLE_EQ(d.QPVorhandenBerechnet, f.qp) << f.fall;
        EXPECT_DOUBLE_EQ(d.QPZulaessigBerechnet, f.qpZul) << f.fall;
        EXPECT_DOUBLE_EQ(d.HTZulaessigBerechnet, f.htZul) << f.fall;
        EXPECT_DOUBLE_EQ(d.HTVorhandenBerechnet, V().HTStrich[0]) << f.fall;
    }
}

TEST_F(TZertifikat, RenewableHeatRecordTakesTheDescriptionsTexts)
{
    // Street, postcode and town join to 45 + 2 + 5 + 1 + 40 = 93 characters. The cut at 79
    // therefore falls inside the town and leaves 26 of its 40 letters.
    image::SetField(B().Spalte1[3], std::string(45, 's'));
    image::SetField(B().Spalte1[4], "12345");
    image::SetField(B().Spalte1[5], std::string(40, 'o'));
    // Two empty entries: each is expected to appear as a dash, giving "- / -" in the address's
    // third line.
    image::SetField(B().Spalte1[6], "");
    image::SetField(B().Spalte1[7], "");
    image::SetField(B().Spalte1[10], "54321");
    image::SetField(B().Spalte1[11], "Eigenort");
    image::SetField(B().Text260, "/pfad/unterschrift.png");
    // A negative area separates the two records: the renewable heat record is expected to hold 0,
    // the survey record -3.
    V().A_N = -3;
    TEEWaermeGDaten d{};
    ASSERT_TRUE(EEWaermeGFuellen(P(), V(), Zustand().ProgrammPfad, d));
    // Joined whole and then cut at 79 characters.
    EXPECT_EQ(Feld(d.Objektadresse), (std::string(45, 's') + ", 12345 " + std::string(40, 'o')).substr(0, 79));
    EXPECT_EQ(Feld(d.ObjektadresseZeile3), "- / -");
    EXPECT_EQ(Feld(d.EigentuemerZeile5), "54321 Eigenort");
    EXPECT_EQ(Feld(d.UnterschriftdateiPfad), "/pfad/unterschrift.png");
    EXPECT_EQ(d.A_N_Berechnet, 0.0);
    EXPECT_EQ(d.CBNahwaermeBescheinigung, 0);

    TDatenaufnahmeDaten a{};
    ASSERT_TRUE(DatenaufnahmeFuellen(V(), Zustand().ProgrammPfad, a));
    EXPECT_EQ(a.A_N, -3.0); // the survey gets it as it is
}

TEST_F(TZertifikat, ConfirmedRenewableHeatFormIsStoredCancelledChangesNothing)
{
    EXPECT_FALSE(Aktiviert(CM_EEWAERMEG)); // no module: disabled
    // The callback holds this by reference, so setting it to true further down changes the answer
    // of the module already installed.
    bool antwort = false;
    int aufrufe = 0;
    TZertifikatsmodul m;
    m.EEWaermeG = [&](TEEWaermeGDaten& d, const std::string& hilfe, HWND owner) {
        ++aufrufe;
        EXPECT_EQ(hilfe, Zustand().HilfeDateiPfad);
        EXPECT_NE(owner, HWND{});
        EXPECT_EQ(Feld(d.PdfDatei), AlsText(P().GetEEWaermeGPDFName().string()));
        // Longer than the stored field. After the confirmed run 99 of the 120 characters are
        // expected.
        image::SetField(d.Eingaben.EditWP_andereBezeichnung, std::string(120, 'w'));
        // Changed by the form on purpose: this flag must not find its way back into the variant,
        // which the check for 7 proves.
        d.Eingaben.CBNichtwohngebaeude = !d.Eingaben.CBNichtwohngebaeude;
        d.Eingaben.EditKWKDeckungsanteil = 42;
        return antwort;
    };
    SetZertifikatsmodul(m);
    EXPECT_TRUE(Aktiviert(CM_EEWAERMEG));
    // A value that a flag of 0 or 1 cannot produce, so any write to the stored field would show.
    V().EEWaermeG.CBNichtwohngebaeude = 7; // whatever was stored stays
    Befehl(CM_EEWAERMEG);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(V().EEWaermeG.EditKWKDeckungsanteil, 0);
    EXPECT_FALSE(Zustand().ProjektGeaendert());

    antwort = true;
    Befehl(CM_EEWAERMEG);
    EXPECT_EQ(V().EEWaermeG.EditKWKDeckungsanteil, 42);
    EXPECT_EQ(Feld(V().EEWaermeG.EditWP_andereBezeichnung), std::string(99, 'w'));
    EXPECT_EQ(V().EEWaermeG.CBNichtwohngebaeude, 7);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
}

TEST_F(TZertifikat, ConfirmedSurveyAddsTheDormersVolume)
{
    TZertifikatsmodul m;
    m.Datenaufnahme = [&](TDatenaufnahmeDaten& d, const std::string&, HWND) {
        EXPECT_EQ(Feld(d.Programmverzeichnis), AlsText(Zustand().ProgrammPfad));
        d.CBDachgaubenUebermessen = 1;
        d.EAnzahlGauben = 1;
        d.EGaubenLaenge = 2;
        d.EA_Wohnfl = 123.5;
        d.RGWohnflaeche = 2;
        d.A_N = 999; // read only
        return true;
    };
    SetZertifikatsmodul(m);
    // Kept before the command runs, since the handler adds the dormers to this very value.
    const double v_e = V().V_e;
    Befehl(CM_VEREINFACHUNGEN_AUFMASS);
    // The entry is found by its name, which the record holds in a one-byte encoding: \xF6 is a
    // single character there, while message box texts are compared as UTF-8.
    const TDimVolumen* gauben = nullptr;
    for (const TDimVolumen* e : V().Gebaeudevolumen)
        if (Feld(e->Name) == "Volumenerh\xF6hung Dachgauben") gauben = e;
    ASSERT_NE(gauben, nullptr);
    // One dormer of length 2 is expected as 18, and the building's volume has to grow by the same
    // amount.
    EXPECT_DOUBLE_EQ(gauben->Wert, 18.0);
    EXPECT_DOUBLE_EQ(V().V_e, v_e + 18.0);
    EXPECT_NE(V().A_N, 999.0);
    EXPECT_EQ(V().Wohnflaeche, 123.5);
    EXPECT_EQ(V().WohnflaecheArt, 2);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
}

TEST_F(TZertifikat, APathTooLongForItsFieldIsRefusedNotCut)
{
    int aufrufe = 0;
    TZertifikatsmodul m;
    // The condition is true on every call, so the form would count as confirmed if it were
    // reached; the count then shows whether it was.
    m.Datenaufnahme = [&](TDatenaufnahmeDaten&, const std::string&, HWND) { return ++aufrufe > 0; };
    SetZertifikatsmodul(m);
    const std::string vorher = Zustand().ProgrammPfad;
    // 1 + 520 + 1 = 522 characters, more than the record's path field takes.
    Zustand().ProgrammPfad = "/" + std::string(520, 'p') + "/";
    Befehl(CM_VEREINFACHUNGEN_AUFMASS);
    // Put back before the checks, because a failing ASSERT leaves the test at once and TearDown()
    // would run with the false path.
    Zustand().ProgrammPfad = vorher;
    EXPECT_EQ(aufrufe, 0);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("ist zu lang"), std::string::npos);
    EXPECT_FALSE(Zustand().ProjektGeaendert());
}

TEST_F(TZertifikat, CO2WizardGetsTenNamesAndAProofWithoutVolumesIsToldButStored)
{
    // Filled up to twelve variants so that the list has more than the ten the wizard offers. The
    // number is read before Add(), so it equals the variant's position, and entry 9 is named "V9".
    while (P().Varianten.GetItemsInContainer() < 12) {
        auto* v = new TProjekt();
        v->Nummer = static_cast<int16_t>(P().Varianten.GetItemsInContainer());
        image::SetField(v->Name, "V" + std::to_string(v->Nummer));
        P().Varianten.Add(v);
    }
    std::vector<std::string> namen;
    // The reply is handed over before the command, which does not return until its dialog is
    // closed. An ASSERT in here leaves only this lambda, not the test.
    Dialoge->Dialog([&](TWindow& w) {
        auto* c = dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_KFW_VORHER));
        ASSERT_NE(c, nullptr);
        for (int i = 0; i < c->GetCount(); ++i) namen.push_back(c->GetString(i));
        // Selects the last two of the ten entries, 9 and 8. The project is expected to store these
        // list positions unchanged.
        c->SetSelIndex(10 - 1);
        dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_KFW_NACHHER))->SetSelIndex(10 - 2);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(CM_KFW_CO2_NACHWEIS);
    ASSERT_EQ(namen.size(), 10u);
    EXPECT_EQ(namen[9], "V9");
    EXPECT_EQ(P().KfWVarianteVorher, 9);
    EXPECT_EQ(P().KfWVarianteNachher, 8);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Der KfW-CO2-Nachweis kann nicht gef\xC3\xBChrt werden!\nBei beiden Varianten ist kein Volumen "
                             "eingegeben.");

    // Cancelled: nothing changes.
    Zustand().SetGeaendert(false);
    Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDCANCEL); });
    Befehl(CM_KFW_CO2_NACHWEIS);
    EXPECT_FALSE(Zustand().ProjektGeaendert());
    // Still the one box from the first run: cancelling adds no message.
    EXPECT_EQ(Boxen.size(), 1u);
}

} // namespace

TEST_F(TZertifikat, TheRenewableHeatCommandRunsTheFormOnTheVariant)
{
    TZertifikatsmodul m;
    m.EEWaermeG = [](TEEWaermeGDaten& d, const std::string& hilfe, HWND owner) {
        return StartEEWaermeG(&d, hilfe.c_str(), owner);
    };
    SetZertifikatsmodul(m);
    V().EEWaermeG.RGBaumassnahme = 0;
    // Starts from an unticked box, so a single click has to end at 1.
    V().EEWaermeG.CBNutzungKWK = 0;
    std::string pdf;
    Dialoge->Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormEEWaermeG&>(w);
        // Copied while the form exists; the comparison follows after the command has closed it.
        pdf = Feld(f.Daten->PdfDatei);
        f.Feld<TPageControl>("PageControl1")->SetActivePage(f.Feld<TTabSheet>("TabSheetNutzung"));
        QWidget* box = f.Feld("CBNutzungKWK")->GetWidget();
        // A check box reacts only on its indicator and label, and the widget may be wider than
        // both. The click therefore goes 8 pixels from the left edge at half height, not to the
        // centre.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_TRUE(f.Feld<TTabSheet>("TabSheetKWK")->GetTabVisible());
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    Befehl(CM_EEWAERMEG);
    // Nothing pending means the dialog really came up and the reply above was used.
    EXPECT_EQ(Dialoge->Pending(), 0u);
    EXPECT_EQ(pdf, AlsText(P().GetEEWaermeGPDFName().string()));
    EXPECT_EQ(V().EEWaermeG.CBNutzungKWK, 1);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
}
