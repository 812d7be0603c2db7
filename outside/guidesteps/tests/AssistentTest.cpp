// Each wizard driven by the modal handler as a user would: pages filled, confirmed and
// cancelled, and the caller's record afterwards; the first page of each as a picture.
#include "guidesteps/KfWCO2Ids.h"
#include "guidesteps/KorrekturUwIds.h"
#include "guidesteps/ProjekteinstellungenIds.h"
#include "guidesteps/SommerAssistentIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/VerschattungIds.h"
#include "guidesteps/guidesteps.h"

#include "balance/TProjekteinstellungenDaten.h"
#include "core/LayoutRegister.h"
#include "model/TProjekt.h"
#include "normtables/TNormdaten.h"
#include "owl/Controls.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "support/Bildschirmpruefung.h"
#include "win/MessageBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <set>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Weiter = guidesteps::IDC_WEITER;

TApplication& App()
{
    static TApplication* app = new TApplication("guidesteps_tests", "keine");
    return *app;
}

template <class R> std::vector<uint8_t> Bild(const R& r)
{
    std::vector<uint8_t> b(R::ImageLayout().Groesse);
    R::ImageLayout().Schreiben(r, b.data());
    return b;
}

void Klicken(TWindow& d, int id)
{
    auto* b = dynamic_cast<TButton*>(d.ChildWithId(id));
    ASSERT_NE(b, nullptr) << id;
    b->Click();
}

void Auswaehlen(TWindow& d, int id, int index)
{
    auto* c = dynamic_cast<TComboBox*>(d.ChildWithId(id));
    ASSERT_NE(c, nullptr) << id;
    c->SetSelIndex(index);
}

// The list rows a user marks with the mouse.
void Markieren(TWindow& d, int id, std::initializer_list<int> zeilen)
{
    auto* l = qobject_cast<QListWidget*>(d.ChildWithId(id)->GetWidget());
    ASSERT_NE(l, nullptr);
    for (int z : zeilen) l->item(z)->setSelected(true);
}

std::string Bilddatei(const std::string& name) { return (fs::current_path() / name).string(); }

class Assistent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App();
        Dialoge = std::make_unique<TModalHandler>();
    }
    void TearDown() override
    {
        EXPECT_EQ(Dialoge->Pending(), 0u);
        Dialoge.reset();
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> m;
        for (const auto& s : Dialoge->Shown())
            if (s.Kind == TModalHandler::TShown::MessageBox) m.push_back(s.Text);
        return m;
    }
    std::unique_ptr<TModalHandler> Dialoge;
};

TEST(Assistentendaten, LayoutsAreEnteredAndNewRecordsHoldTheDefaults)
{
    int gefunden = 0;
    for (const auto& e : image::Layouts()) {
        const std::string satz(e.satz);
        if (satz != "TAnlageWizardDaten" && satz != "THuellflaechenDaten" && satz != "TPauschalDaten" &&
            satz != "TBauteilAnforderungDaten" && satz != "TKorrekturDaten" && satz != "TKfWCO2Daten" &&
            satz != "TEBAusweisDaten")
            continue;
        ++gefunden;
        std::string fehler;
        EXPECT_TRUE(e.pruefen(&fehler)) << fehler;
        EXPECT_TRUE(e.rundreise(&fehler)) << fehler;
    }
    EXPECT_EQ(gefunden, 7);
    EXPECT_EQ(Bild(TEBAusweisDaten()), std::vector<uint8_t>(698, 0));
    const THuellflaechenDaten h;
    const auto b = Bild(h);
    ASSERT_EQ(b.size(), 848u);
    double neigung;
    std::memcpy(&neigung, &b[34], 8);
    EXPECT_EQ(neigung, 90.0);
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[42]), "Ohne Sonnenschutzvorrichtungen");
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[560]), "W\xE4rmeschutzverglasung");
    EXPECT_EQ(b[268], 1);
    EXPECT_EQ(h.Reserve843, 4);
    EXPECT_EQ(h.AlphaWand, 0.4);
}

TEST_F(Assistent, WorkStepGuideReturnsTheChoice)
{
    for (int wahl : {0, 1, 2}) {
        TBauteilNeuDaten d;
        Dialoge->Dialog([wahl](TWindow& w) {
            if (wahl == 0) EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_bauteilneu.png")));
            Klicken(w, 1001 + wahl);
            w.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_TRUE(StartBauteilNeu(&d, nullptr, nullptr));
        EXPECT_EQ(d.Auswahl, wahl);
    }
    TBauteilNeuDaten d;
    d.Auswahl = 2;
    Dialoge->Dialog([](TWindow& w) {
        Klicken(w, 1001);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(StartBauteilNeu(&d, nullptr, nullptr));
    EXPECT_EQ(d.Auswahl, 2);
}

TEST_F(Assistent, FacadeWizardEditsTheFieldsOfItsPagesAndChecksRanges)
{
    THuellflaechenDaten d;
    image::SetField(d.Name, "Fassade Nord");
    d.Orientierung = 7;
    d.FlaecheBodenplatte = 123.25;
    d.Erdreichwerte2[0] = 4.5;
    const THuellflaechenDaten vorher = d;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_huellflaeche.png")));
        EXPECT_EQ(w.GetDlgItemText(1001), "Fassade Nord");
        w.SetDlgItemText(1001, std::string(60, 'N').c_str()); // longer than the field
        w.SendMessage(WM_COMMAND, Weiter);
        EXPECT_TRUE(w.ChildWithId(2003)->IsWindowVisible());
        EXPECT_FALSE(w.ChildWithId(1001)->IsWindowVisible());
        Auswaehlen(w, 2001, 3); // Ost
        w.SetDlgItemText(2003, "200");
        w.SendMessage(WM_COMMAND, IDOK); // refused: the tilt is out of range
        EXPECT_TRUE(w.IsWindow());
        w.SetDlgItemText(2003, " 45,5 ");
        w.SetDlgItemText(2007, "0.75");
        w.SendMessage(WM_COMMAND, Weiter);
        w.SendMessage(WM_COMMAND, Weiter); // the ground and unheated pages do not apply to outside air
        EXPECT_TRUE(w.ChildWithId(5001)->IsWindowVisible());
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_huellflaeche_fenster.png")));
        Klicken(w, 5001);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    EXPECT_EQ(StartWizard(&d, nullptr, 0, nullptr), 1);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Neigung: 200 ° liegt nicht im Bereich von 0 bis 180 °. Bitte geben Sie eine Zahl von 0 bis 180 ° ein.");
    EXPECT_EQ(std::string(d.Name), std::string(29, 'N'));
    EXPECT_EQ(d.Orientierung, 3);
    EXPECT_EQ(d.Neigung, 45.5);
    EXPECT_EQ(d.F_C1, 0.75);
    EXPECT_EQ(d.FensterUebernehmen, 1);
    // What the pages do not show comes back as it went in.
    EXPECT_EQ(d.FlaecheBodenplatte, 123.25);
    EXPECT_EQ(d.Erdreichwerte2[0], 4.5);
    EXPECT_EQ(d.F_h, vorher.F_h);
    EXPECT_EQ(std::string(d.Sonnenschutz2), "Ohne Sonnenschutzvorrichtungen");

    // Cancelled after edits: the record is untouched to the byte.
    const auto bild = Bild(d);
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(1001, "anders");
        Klicken(w, 1004);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(StartWizard(&d, nullptr, 0, nullptr), 0);
    EXPECT_EQ(Bild(d), bild);
}

TEST_F(Assistent, FacadeWizardOffersThePagesOfTheKind)
{
    THuellflaechenDaten d;
    image::SetField(d.Name, "Keller");
    d.Erdreichart = 1;
    d.Vorhangfassade = 1;
    Dialoge->Dialog([](TWindow& w) {
        Klicken(w, 1004); // Erdreich
        // Outside an existing building's replacement the curtain wall's switches are closed.
        EXPECT_FALSE(w.ChildWithId(1011)->IsWindowEnabled());
        EXPECT_TRUE(w.ChildWithId(1010)->IsWindowEnabled());
        w.SendMessage(WM_COMMAND, Weiter);
        EXPECT_TRUE(w.ChildWithId(3001)->IsWindowVisible());
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_SCHRITT), "Schritt 2 von 2");
        Auswaehlen(w, 3001, 3); // unbeheizter Keller
        w.SetDlgItemText(3003, "38,4");
        w.SendMessage(WM_COMMAND, Weiter); // the last page: stays
        EXPECT_TRUE(w.ChildWithId(3001)->IsWindowVisible());
        Klicken(w, 3004);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(StartWizard(&d, nullptr, 0, nullptr), 1);
    EXPECT_EQ(d.Fassadentyp, 1);
    EXPECT_EQ(d.Erdreichart, 5);
    EXPECT_EQ(d.Perimeter, 38.4);
    EXPECT_EQ(d.Perimeterdaemmung, 1);
    EXPECT_EQ(d.FensterUebernehmen, 0);
    EXPECT_EQ(d.Orientierung, 0); // the orientation page did not apply

    // A slab on ground keeps its finer code; the replacement switches apply with the flag.
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(w.ChildWithId(1011)->IsWindowEnabled());
        Klicken(w, 1011);
        Auswaehlen(w, 3001, 0);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d.Erdreichart = 2;
    d.Perimeterdaemmung = 0;
    EXPECT_EQ(StartWizard(&d, nullptr, 1, nullptr), 1);
    EXPECT_EQ(d.Erdreichart, 2);
    EXPECT_EQ(d.VorhangfassadeErsetzt, 1);
}

TEST_F(Assistent, MeasureWizardSetsTheFlagsOfTheComponentGroupOnly)
{
    struct TFall
    {
        int Code;
        int Flag; // the flag the user marks
    };
    for (const TFall f : {TFall{0, 3}, TFall{1, 12}, TFall{2, 17}, TFall{3, 21}, TFall{5, 26}}) {
        TBauteilAnforderungDaten d;
        d.Massnahmen[0] = 1; // a wall flag, outside every other group
        d.FensterWert1 = 77;
        Dialoge->Dialog([f](TWindow& w) {
            if (f.Code == 3) EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_massnahme.png")));
            const int seite = f.Code == 5 ? 4 : f.Code;
            Klicken(w, 1000 * (seite + 1) + f.Flag);
            if (f.Code == 0) Klicken(w, 1000); // the wall flag switched off again
            w.SendMessage(WM_COMMAND, IDOK);
        });
        ASSERT_TRUE(StartBauteilAenderung(&d, f.Code, nullptr, nullptr)) << f.Code;
        const uint8_t gesetzt = f.Flag < 26 ? d.Massnahmen[f.Flag] : d.Aussentuer;
        EXPECT_EQ(gesetzt, 1) << f.Code;
        EXPECT_EQ(d.Massnahmen[0], f.Code == 0 ? 0 : 1) << f.Code;
        int anzahl = d.Aussentuer;
        for (uint8_t m : d.Massnahmen) anzahl += m;
        EXPECT_EQ(anzahl, f.Code == 0 ? 1 : 2) << f.Code;
        EXPECT_EQ(d.FensterWert1, 77);
    }
    // A group without measures: nothing changes, and cancelling changes nothing either.
    TBauteilAnforderungDaten d;
    d.Massnahmen[5] = 1;
    const auto bild = Bild(d);
    Dialoge->EndDialog(IDOK);
    EXPECT_TRUE(StartBauteilAenderung(&d, 6, nullptr, nullptr));
    EXPECT_EQ(Bild(d), bild);
    Dialoge->Dialog([](TWindow& w) {
        Klicken(w, 1001);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(StartBauteilAenderung(&d, 0, nullptr, nullptr));
    EXPECT_EQ(Bild(d), bild);
}

// Code 4, a window type: its three measures on a page of their own; the component flags and
// the U_g of the new glazing pass unchanged.
TEST_F(Assistent, MeasureWizardOfAWindowType)
{
    TBauteilAnforderungDaten d;
    d.FensterMassnahmen[2] = 1;
    d.FensterWert1 = 5;
    d.FensterWert2 = -7;
    d.Massnahmen[0] = 1;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_massnahme_fenster.png")));
        Klicken(w, 6000);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(StartBauteilAenderung(&d, 4, nullptr, nullptr));
    EXPECT_EQ(d.FensterMassnahmen[0], 1);
    EXPECT_EQ(d.FensterMassnahmen[1], 0);
    EXPECT_EQ(d.FensterMassnahmen[2], 1);
    EXPECT_EQ(d.FensterWert1, 5);
    EXPECT_EQ(d.FensterWert2, -7);
    EXPECT_EQ(d.Massnahmen[0], 1);
}

TEST_F(Assistent, CorrectionWizardTakesBackTheCorrectionsSwitchedOn)
{
    TKorrekturDaten d;
    d.AnzahlSchichten = 3;
    image::SetField(d.Schichtnamen[0], "Putz");
    image::SetField(d.Schichtnamen[1], "Mineralwolle");
    image::SetField(d.Schichtnamen[2], "Mauerwerk");
    d.Niederschlag = 2.5;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_korrekturen.png")));
        EXPECT_FALSE(w.ChildWithId(1002)->IsWindowEnabled());
        Klicken(w, 1000);
        EXPECT_TRUE(w.ChildWithId(1002)->IsWindowEnabled());
        Auswaehlen(w, 1002, 2);
        auto* schichten = dynamic_cast<TComboBox*>(w.ChildWithId(1004));
        ASSERT_EQ(schichten->GetCount(), 3);
        EXPECT_EQ(schichten->GetString(1), "2   Mineralwolle");
        Auswaehlen(w, 1004, 1);
        w.SendMessage(WM_COMMAND, Weiter);
        w.SendMessage(WM_COMMAND, Weiter);
        w.SendMessage(WM_COMMAND, Weiter);
        w.SendMessage(WM_COMMAND, Weiter);
        Klicken(w, 5000);
        w.SetDlgItemText(5002, "20");
        w.SendMessage(WM_COMMAND, IDOK); // refused: outside -10 to 10
        w.SetDlgItemText(5002, "-0,05");
        w.SetDlgItemText(5004, std::string(150, 'b').c_str());
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    EXPECT_EQ(StartKorrekturenU(&d, nullptr, nullptr), 1);
    EXPECT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(d.LuftspaltKorrektur, 1);
    EXPECT_EQ(d.LuftspaltStufe, 2);
    EXPECT_EQ(d.LuftspaltSchicht, 1);
    EXPECT_EQ(d.ZusatzKorrektur, 1);
    EXPECT_EQ(d.DeltaUZusatz, -0.05);
    EXPECT_EQ(strnlen(d.ZusatzKorrekturText, sizeof d.ZusatzKorrekturText), 98u);
    EXPECT_EQ(d.UmkehrdachKorrektur, 0);
    EXPECT_EQ(d.Niederschlag, 2.5); // a correction left off keeps its values

    const auto bild = Bild(d);
    Dialoge->Dialog([](TWindow& w) {
        Klicken(w, 1000);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(StartKorrekturenU(&d, nullptr, nullptr), 0);
    EXPECT_EQ(Bild(d), bild);

    // A record with a layer count beyond its names and unterminated names offers the 50
    // names it holds, each cut to its field.
    TKorrekturDaten kaputt;
    kaputt.AnzahlSchichten = 200;
    std::memset(kaputt.Schichtnamen, 'x', sizeof kaputt.Schichtnamen);
    kaputt.LuftspaltSchicht = 120;
    Dialoge->Dialog([](TWindow& w) {
        auto* schichten = dynamic_cast<TComboBox*>(w.ChildWithId(1004));
        ASSERT_EQ(schichten->GetCount(), 50);
        EXPECT_EQ(schichten->GetString(49), "50   " + std::string(40, 'x'));
        EXPECT_EQ(schichten->GetSelIndex(), 49);
        Klicken(w, 1000);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(StartKorrekturenU(&kaputt, nullptr, nullptr), 1);
    EXPECT_EQ(kaputt.LuftspaltSchicht, 49);
}

// Standard-data files of a test's own, in a folder removed afterwards.
class MitNormdaten : public Assistent
{
protected:
    void SetUp() override
    {
        Assistent::SetUp();
        Ordner = fs::temp_directory_path() / ("guidesteps_" + std::to_string(::getpid()));
        fs::create_directories(Ordner);
    }
    void TearDown() override
    {
        SetNormtablesFolder((fs::temp_directory_path() / "guidesteps_leer").string());
        fs::remove_all(Ordner);
        Assistent::TearDown();
    }
    void Datei(const std::string& inhalt)
    {
        std::ofstream(Ordner / "test.txt") << inhalt;
        SetNormtablesFolder(Ordner.string());
    }
    fs::path Ordner;
};

// The flat-rate tables as shipped, without values: the notice says so in German, names the
// source whole and shows every line of it.
TEST_F(MitNormdaten, AnEmptyFlatRateTableSaysSoInFull)
{
    std::ifstream f(PAUSCHALWERTE);
    std::stringstream s;
    s << f.rdbuf();
    Datei(s.str());
    for (int tabelle : {0, 1}) {
        Dialoge->Dialog([](TWindow& w) {
            auto* text = qobject_cast<QLabel*>(w.ChildWithId(1000)->GetWidget());
            ASSERT_NE(text, nullptr);
            const std::string t = text->text().toStdString();
            EXPECT_EQ(t.rfind("F\u00fcr diese Tabelle sind keine Werte hinterlegt (Quelle: ", 0), 0u) << t;
            EXPECT_EQ(t.find("values"), std::string::npos) << t;
            EXPECT_EQ(t.find("shipped"), std::string::npos) << t;
            EXPECT_TRUE(text->wordWrap());
            EXPECT_FALSE(w.ChildWithId(1001)->GetWidget()->isVisible()) << "the empty list covers no text";
            EXPECT_LE(text->heightForWidth(text->width()), text->height()) << t;
            EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_pauschal_leer.png")));
            w.SendMessage(WM_COMMAND, IDCANCEL);
        });
        if (tabelle == 0) {
            CreateBTPauschal(nullptr, nullptr);
            static_cast<void>(ShowBTPauschal(0, nullptr));
            DeleteBTPauschal();
        } else {
            CreateBTPauschal2(nullptr, nullptr);
            static_cast<void>(ShowBTPauschal2(0, nullptr));
            DeleteBTPauschal2();
        }
    }
}

TEST_F(MitNormdaten, PlantWizardOffersThePlantsWithValues)
{
    Datei("[Beispielanlagen_eP]\nQuelle = Testwerte\nSpalten = 100 200\nZeilenachse = q_h\n"
          "3 40 = 1.5 1.3\n3 80 = 1.4 1.2\n50 40 = 0.9 0.8\n50 80 = 0.9 0.8\n[Ende]\n");
    TAnlageWizardDaten d;
    d.A_N = 150;
    d.q_h = 60;
    d.q_EplusW = 72.5;
    d.Q_PZulaessig = 100;
    d.Anlage = -1;
    const auto vorher = Bild(d);
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_anlagen.png")));
        EXPECT_EQ(w.GetDlgItemText(1002), "150");
        EXPECT_EQ(w.GetDlgItemText(1006), "72,5");
        w.SendMessage(WM_COMMAND, Weiter);
        auto* l = dynamic_cast<TListBox*>(w.ChildWithId(2001));
        ASSERT_EQ(l->GetCount(), 2);
        // e_P of plant 3 at A_N 150 and q_h 60: the mean of 1.4 and 1.3 = 1.35; Q_P = 1.35 x 72.5.
        EXPECT_EQ(l->GetString(0), "Anlage 3:  e_P = 1,35,  Q''_P = 97,9 kWh/(m\xB2"
                                   "a)  (erf\xFCllt)");
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_anlagen_wahl.png")));
        w.SendMessage(WM_COMMAND, IDOK); // nothing chosen yet
        l->SetSelIndex(1);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    EXPECT_TRUE(StartAnlagen(&d, nullptr, nullptr));
    EXPECT_EQ(d.Anlage, 50);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Wählen Sie eine Anlage!"});
    (void)vorher;

    // Without values the wizard says so and cannot be confirmed.
    Datei("[Beispielanlagen_eP]\nQuelle = nicht mitgeliefert\n[Ende]\n");
    Dialoge->Dialog([](TWindow& w) {
        w.SendMessage(WM_COMMAND, Weiter);
        EXPECT_NE(w.GetDlgItemText(2002).find("keine Werte hinterlegt"), std::string::npos);
        w.SendMessage(WM_COMMAND, IDOK);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    d.Anlage = 7;
    EXPECT_FALSE(StartAnlagen(&d, nullptr, nullptr));
    EXPECT_EQ(d.Anlage, 7);
}

TEST_F(MitNormdaten, FlatRateTableWritesTheChosenEntries)
{
    Datei("[Pauschalwerte_Datenaufnahme]\nQuelle = Testtabelle\n"
          "0 1 = 1.7\nText_0_1 = Massive Konstruktion bis 1918\n"
          "10 1 = 2.7 0.75\nText_10_1 = Holzfenster, zwei Scheiben\n"
          "3 1 = 2.1\nText_3_1 = Flachdach \xC3\xBC"
          "ber 1969\n"
          "12 1 = 9\n[Ende]\n");
    CreateBTPauschal2(nullptr, nullptr);
    auto d = std::make_unique<TPauschalDaten>();
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_pauschal.png")));
        EXPECT_EQ(w.GetDlgItemText(1000), "Quelle: Testtabelle");
        auto* l = dynamic_cast<TListBox*>(w.ChildWithId(1001));
        ASSERT_EQ(l->GetCount(), 3); // the row of kind 12 is no kind of component
        EXPECT_EQ(l->GetString(1), "Fenster: Holzfenster, zwei Scheiben   U = 2,7 W/(m\xB2K), g = 0,75");
        Markieren(w, 1001, {1, 2});
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(ShowBTPauschal2(1, d.get()));
    DeleteBTPauschal2();
    ASSERT_EQ(d->Anzahl, 2);
    EXPECT_EQ(d->Art[0], 10);
    EXPECT_EQ(d->U[0], 2.7);
    EXPECT_EQ(d->g[0], 0.75);
    EXPECT_EQ(d->Art[1], 3);
    EXPECT_STREQ(d->Text[1], "Flachdach \xFC"
                             "ber 1969");
    EXPECT_EQ(d->g[1], 0);

    // The other table has no values: it says so, offers nothing, and a cancel writes nothing.
    CreateBTPauschal(nullptr, nullptr);
    const auto bild = Bild(*d);
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_NE(w.GetDlgItemText(1000).find("keine Werte hinterlegt"), std::string::npos);
        EXPECT_EQ(dynamic_cast<TListBox*>(w.ChildWithId(1001))->GetCount(), 0);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(ShowBTPauschal(1, d.get()));
    DeleteBTPauschal();
    EXPECT_EQ(Bild(*d), bild);
    // For reference only, without a record.
    Dialoge->EndDialog(IDOK);
    EXPECT_TRUE(ShowBTPauschal(0, nullptr));
}

TEST_F(Assistent, SettingsWizardEditsItsPagesAndKeepsTheRest)
{
    using namespace guidesteps;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    d->Anlagenverfahren = 2;
    d->MitHA = 1;
    d->Anteil_LA = 40;
    d->f_p_Strom = 2.7;
    d->AnzahlHA = 1;
    d->BloeckeHA[0][10] = 0x5A;
    d->EnEVAusgabe = 0;
    d->Neubaustufe = -1; // a stored level outside the table
    d->KlimaWerte[0] = 20.123456; // shown rounded, kept exactly when not typed over
    d->KlimaWerte[7] = 0.5;
    d->TraegerCodeHeizung = 0;
    d->f_p_Heizung = 1.1;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_projekteinstellungen.png")));
        auto& a = dynamic_cast<TAssistent&>(w);
        EXPECT_EQ(a.AktuelleSeite(), 0);
        EXPECT_EQ(w.GetDlgItemText(IDC_SCHRITT), "Schritt 1 von 9"); // with the page of the area chosen
        EXPECT_EQ(w.GetDlgItemText(IDC_PJ_PHI_I), "50");
        // The plant procedure and the carrier are offered by their names, in the order of their codes.
        auto* verfahren = qobject_cast<QComboBox*>(w.ChildWithId(IDC_PJ_VERFAHREN)->GetWidget());
        auto* traeger = qobject_cast<QComboBox*>(w.ChildWithId(IDC_PJ_TRAEGER)->GetWidget());
        ASSERT_TRUE(verfahren && traeger);
        ASSERT_EQ(verfahren->count(), 8);
        EXPECT_EQ(verfahren->currentText().toStdString(), "2 Detailliertes Verfahren");
        EXPECT_EQ(verfahren->itemText(0).toStdString(), "0 Diagrammverfahren");
        EXPECT_EQ(verfahren->itemText(6).toStdString(), "6 Anlagenaufwandszahl anpassen");
        EXPECT_EQ(verfahren->itemText(5).toStdString(), "5 Anlagenaufwandszahl eingeben");
        EXPECT_EQ(verfahren->itemText(7).toStdString(), "7 Beispielanlage");
        ASSERT_EQ(traeger->count(), 23);
        EXPECT_EQ(traeger->currentText().toStdString(), "0 Heiz\u00f6l");
        EXPECT_EQ(traeger->itemText(10).toStdString(), "10 Fernw\u00e4rme aus KWK: Fossiler Brennstoff");
        EXPECT_EQ(traeger->itemText(22).toStdString(), "22 Sonstige");
        // Each variant of a carrier has a name of its own (BHKW, Fernw\u00e4rme, Nahw\u00e4rme, Strom).
        std::set<std::string> namen;
        for (int i = 0; i < traeger->count(); ++i) {
            const std::string t = traeger->itemText(i).toStdString();
            namen.insert(t.substr(t.find(' ') + 1));
        }
        EXPECT_EQ(namen.size(), 23u);
        EXPECT_EQ(traeger->itemText(9).toStdString(), "9 BHKW innerhalb des Geb\u00e4udes: Erneuerbarer Brennstoff");
        EXPECT_EQ(traeger->itemText(13).toStdString(), "13 Fernw\u00e4rme aus Heizwerken: Erneuerbarer Brennstoff");
        // Carrier 0: the factor comes from the table and cannot be typed.
        EXPECT_FALSE(w.ChildWithId(IDC_PJ_F_P_HEIZUNG)->IsWindowEnabled());
        a.SeiteZeigen(5);
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_anlagentechnik.png")));
        verfahren->setFocus();
        QTest::keyClick(verfahren, Qt::Key_Down); // the next procedure, as the arrow key chooses it
        EXPECT_EQ(verfahren->currentText().toStdString(), "3 Detailliertes Verf. Bestand");
        traeger->setFocus();
        for (int i = 0; i < 10; ++i) QTest::keyClick(traeger, Qt::Key_Down);
        EXPECT_EQ(traeger->currentText().toStdString(), "10 Fernw\u00e4rme aus KWK: Fossiler Brennstoff");
        EXPECT_TRUE(w.ChildWithId(IDC_PJ_F_P_HEIZUNG)->IsWindowEnabled()) << "another carrier's factor is typed";
        w.SetDlgItemText(IDC_PJ_F_P_HEIZUNG, "0,7");
        Klicken(w, IDC_PJ_MIT_LA);
        w.SetDlgItemText(IDC_PJ_ANTEIL_LA, "55");
        w.SetDlgItemText(IDC_PJ_F_P_STROM, "1,8");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    const double a_N = 212.5;
    EXPECT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, a_N, nullptr, 0));
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(d->Anlagenverfahren, 3);
    EXPECT_EQ(d->TraegerCodeHeizung, 10);
    EXPECT_EQ(d->f_p_Heizung, 0.7);
    EXPECT_EQ(d->MitLA, 1);
    EXPECT_EQ(d->Anteil_LA, 55);
    EXPECT_EQ(d->f_p_Strom, 1.8);
    EXPECT_EQ(d->AnzahlHA, 1);
    EXPECT_EQ(d->BloeckeHA[0][10], 0x5A);
    EXPECT_EQ(d->Neubaustufe, -1);
    EXPECT_EQ(d->KlimaWerte[0], 20.123456);
    EXPECT_EQ(d->KlimaGeaendert, 0);

    // Codes no entry stands for are shown with none chosen and kept as they came.
    d->Anlagenverfahren = 9;
    d->TraegerCodeHeizung = -1;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_EQ(qobject_cast<QComboBox*>(w.ChildWithId(IDC_PJ_VERFAHREN)->GetWidget())->currentIndex(), -1);
        EXPECT_EQ(qobject_cast<QComboBox*>(w.ChildWithId(IDC_PJ_TRAEGER)->GetWidget())->currentIndex(), -1);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, a_N, nullptr, 0));
    EXPECT_EQ(d->Anlagenverfahren, 9);
    EXPECT_EQ(d->TraegerCodeHeizung, -1);

    // A cancel writes nothing, whatever was typed.
    const auto bild = Bild(*d);
    Dialoge->Dialog([](TWindow& w) {
        Auswaehlen(w, IDC_PJ_VERFAHREN, 0);
        Klicken(w, IDC_PJ_STUFE + 2);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(StartPJWizard(d.get(), nullptr, 0, 1, a_N, nullptr, 0));
    EXPECT_EQ(Bild(*d), bild);
}

TEST_F(Assistent, SettingsWizardOffersTheSimplifiedProcedureWhereTheVariantMayTakeIt)
{
    using namespace guidesteps;
    // A new variant may take it: the record says so, the box is open, and a tick reaches
    // the variant, whose recalculation then uses it.
    TProjekt v;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(v, *d);
    EXPECT_EQ(d->VereinfachtesVerfahrenGewuenscht, 0);
    ASSERT_EQ(d->VereinfachtesVerfahrenMoeglich, 1);
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TAssistent&>(w).SeiteZeigen(1);
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_verordnung.png")));
        EXPECT_TRUE(w.ChildWithId(IDC_PJ_VEREINFACHT)->IsWindowEnabled());
        EXPECT_FALSE(w.IsDlgButtonChecked(IDC_PJ_VEREINFACHT));
        Klicken(w, IDC_PJ_VEREINFACHT);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 100, nullptr, 0));
    EXPECT_EQ(d->VereinfachtesVerfahrenGewuenscht, 1);
    EinstellungenSchreiben(*d, v);
    EXPECT_EQ(v.VereinfachtesVerfahrenGewuenscht, 1);

    // An office building may not: the box is greyed and says why, and the wish it holds is
    // kept for when the variant may take it again.
    v.Nutzung = 1;
    EinstellungenLesen(v, *d);
    ASSERT_EQ(d->VereinfachtesVerfahrenMoeglich, 0);
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_FALSE(w.ChildWithId(IDC_PJ_VEREINFACHT)->IsWindowEnabled());
        EXPECT_NE(w.GetDlgItemText(IDC_PJ_VEREINFACHT).find("nicht zul\xE4ssig"), std::string::npos)
            << w.GetDlgItemText(IDC_PJ_VEREINFACHT);
        // Without a heated volume the usable area is not computed, and says so.
        EXPECT_NE(w.GetDlgItemText(IDC_PJ_NUTZFLAECHE).find("A_N = nicht berechnet"), std::string::npos)
            << w.GetDlgItemText(IDC_PJ_NUTZFLAECHE);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, -1, nullptr, 0));
    EXPECT_EQ(d->VereinfachtesVerfahrenGewuenscht, 1);

    // An existing building whose components are replaced may not; switched to "Keine
    // Ma\xDFnahme" on the first page, the box opens at once, and closes again with the
    // replacement.
    v.Nutzung = 0;
    v.Bestandsgebaeude = 1;
    v.BestandMassnahme = 0;
    v.AVePruefung = 0;
    EinstellungenLesen(v, *d);
    ASSERT_EQ(d->VereinfachtesVerfahrenMoeglich, 0);
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_FALSE(w.ChildWithId(IDC_PJ_VEREINFACHT)->IsWindowEnabled());
        Klicken(w, IDC_PJ_BESTANDSART + 3);
        EXPECT_TRUE(w.ChildWithId(IDC_PJ_VEREINFACHT)->IsWindowEnabled());
        Klicken(w, IDC_PJ_BESTANDSART);
        EXPECT_FALSE(w.ChildWithId(IDC_PJ_VEREINFACHT)->IsWindowEnabled());
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(StartPJWizard(d.get(), nullptr, 0, 1, 100, nullptr, 0));
    EXPECT_EQ(v.Bestandsgebaeude, 1);
    EXPECT_EQ(v.BestandMassnahme, 0);
}

// The storage-heating rule is stored set on a new variant (its default) and acts only where
// the building is heated mainly by electric storage heating: a gas-heated house never shows it
// ticked, nor can tick it, and keeps the stored rule as it came.
TEST_F(Assistent, SettingsWizardShowsTheStorageHeatingRuleOnlyForStorageHeating)
{
    using namespace guidesteps;
    TProjekt v;
    ASSERT_EQ(v.Speicherheizung80, 1);
    ASSERT_NE(v.Sonderheizung, 5);
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(v, *d);
    EXPECT_EQ(d->SpeicherheizungZutreffend, 0);
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_FALSE(w.IsDlgButtonChecked(IDC_PJ_SPEICHERHEIZUNG));
        EXPECT_FALSE(w.ChildWithId(IDC_PJ_SPEICHERHEIZUNG)->IsWindowEnabled());
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 100, nullptr, 0));
    EXPECT_EQ(d->Speicherheizung80, 1);

    // Electric storage heating: the rule shows as stored and the user's choice is taken.
    v.Sonderheizung = 5;
    EinstellungenLesen(v, *d);
    EXPECT_EQ(d->SpeicherheizungZutreffend, 1);
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(w.IsDlgButtonChecked(IDC_PJ_SPEICHERHEIZUNG));
        EXPECT_TRUE(w.ChildWithId(IDC_PJ_SPEICHERHEIZUNG)->IsWindowEnabled());
        Klicken(w, IDC_PJ_SPEICHERHEIZUNG);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 100, nullptr, 0));
    EXPECT_EQ(d->Speicherheizung80, 0);
}

TEST_F(Assistent, SettingsWizardLevelEditionClimateAndTheThermalBridgePage)
{
    using namespace guidesteps;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    d->EnEVAusgabe = 2;
    d->WBVerfahren = 0;
    d->KlimaWerte[2] = -10;
    // Opened on the thermal bridges; the detailed values open with their methods.
    Dialoge->Dialog([](TWindow& w) {
        auto& a = dynamic_cast<TAssistent&>(w);
        EXPECT_EQ(a.AktuelleSeite(), 3);
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_waermebruecken.png")));
        EXPECT_FALSE(w.ChildWithId(IDC_PJ_H_WB1)->IsWindowEnabled());
        Klicken(w, IDC_PJ_WB + 3);
        EXPECT_TRUE(w.ChildWithId(IDC_PJ_H_WB1)->IsWindowEnabled());
        w.SetDlgItemText(IDC_PJ_H_WB1, "12,5");
        Klicken(w, IDC_PJ_STUFE + 2);  // KfW-Effizienzhaus 70
        Klicken(w, IDC_PJ_AUSGABE + 1); // edition code 0
        w.SetDlgItemText(IDC_PJ_THETA_E, "-5");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 100, nullptr, 1));
    EXPECT_EQ(d->WBVerfahren, 3);
    EXPECT_EQ(d->H_WB_Detail1, 12.5);
    EXPECT_EQ(d->Neubaustufe, 2);
    EXPECT_EQ(d->EnEVAusgabe, 0);
    EXPECT_EQ(d->KlimaWerte[2], -5);
    EXPECT_EQ(d->KlimaGeaendert, 1);

    // A humidity out of range is named with its range and unit.
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(IDC_PJ_PHI_E, "120");
        w.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(dynamic_cast<TAssistent&>(w).AktuelleSeite(), 2);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    EXPECT_FALSE(StartPJWizard(d.get(), nullptr, 0, 1, 100, nullptr, 0));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find("von 0 bis 100 %"), std::string::npos) << Meldungen()[0];
}

// The four wizards whose steps share one area of the dialog, each step as Weiter brings it:
// every text whole in its control, every control inside the frame its middle lies in.
TEST_F(Assistent, EachStepOfTheWizardsOnOneAreaKeepsItsControlsInsideTheirFrames)
{
    using namespace guidesteps;
    THuellflaechenDaten huelle;
    image::SetField(huelle.Name, "Fassade Nord");
    auto einstellungen = std::make_unique<TProjekteinstellungenDaten>();
    // A heating area and the entered e_P: the plant editor's pages apply as well.
    einstellungsbereiche::Setzen(*einstellungen, 0, TBereichHA());
    einstellungen->Anlagenverfahren = 5;
    TRaumWizardDaten raum;
    image::SetField(raum.Name, "Flur");
    raum.Berechnet = 1; // proven with S: the pages of the figures apply
    TRaumA1WizardDaten raumA1;
    image::SetField(raumA1.Name, "Kind");
    raumA1.Berechnet = 1;
    raumA1.Sonnenschutzwahl = 2;
    const std::vector<std::pair<std::string, std::function<void()>>> assistenten = {
        {"Huellflaeche", [&] { StartWizard(&huelle, nullptr, 0, nullptr); }},
        {"Projekteinstellungen", [&] { StartPJWizard(einstellungen.get(), nullptr, 0, 1, 212.5, nullptr, 0); }},
        {"Raum", [&] { StartRaum(&raum, nullptr, nullptr); }},
        {"Raum A1", [&] { StartRaumA1(&raumA1, nullptr, nullptr); }},
    };
    for (const auto& [name, starten] : assistenten) {
        std::string befunde;
        int schritte = 0;
        Dialoge->Dialog([&, name = name](TWindow& w) {
            auto& a = dynamic_cast<TAssistent&>(w);
            for (;;) {
                ++schritte;
                const std::string schritt = name + " " + w.GetDlgItemText(IDC_SCHRITT);
                for (const std::string& b : bildschirm::Pruefen(*w.GetWidget(), schritt)) befunde += "\n  " + b;
                std::string datei = "guidesteps_" + name + "_" + std::to_string(schritte) + ".png";
                std::replace(datei.begin(), datei.end(), ' ', '_');
                EXPECT_TRUE(RenderToPng(w, Bilddatei(datei)));
                const int seite = a.AktuelleSeite();
                if (!w.ChildWithId(Weiter)->IsWindowEnabled()) break;
                Klicken(w, Weiter);
                if (a.AktuelleSeite() == seite) break;
            }
            w.SendMessage(WM_COMMAND, IDCANCEL);
        });
        starten();
        EXPECT_GE(schritte, 3) << name;
        EXPECT_EQ(befunde, "") << name;
    }
    EXPECT_TRUE(Meldungen().empty());
}

TEST(Assistentendaten, TheSummerRecordsHaveTheirSizesAndStartZeroed)
{
    int gefunden = 0;
    for (const auto& e : image::Layouts()) {
        const std::string satz(e.satz);
        if (satz != "TRaumWizardDaten" && satz != "TRaumA1WizardDaten" && satz != "TFensterWizardDaten" &&
            satz != "TFensterA1WizardDaten")
            continue;
        ++gefunden;
        std::string fehler;
        EXPECT_TRUE(e.pruefen(&fehler)) << fehler;
        EXPECT_TRUE(e.rundreise(&fehler)) << fehler;
    }
    EXPECT_EQ(gefunden, 4);
    EXPECT_EQ(Bild(TRaumWizardDaten()), std::vector<uint8_t>(4142, 0));
    EXPECT_EQ(Bild(TRaumA1WizardDaten()), std::vector<uint8_t>(4158, 0));
    EXPECT_EQ(Bild(TFensterWizardDaten()), std::vector<uint8_t>(153, 0));
    EXPECT_EQ(Bild(TFensterA1WizardDaten()), std::vector<uint8_t>(147, 0));
}

TEST_F(Assistent, SummerRoomWizardOffersThePagesOfItsProof)
{
    using namespace guidesteps;
    TRaumA1WizardDaten d;
    image::SetField(d.Name, "Kind");
    d.Berechnet = 1;
    d.A_G = 12.0;
    d.Sonnenschutzwahl = 2;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_sw_raum.png")));
        w.SetDlgItemText(IDC_SR_NAME, std::string(40, 'R').c_str());
        w.SendMessage(WM_COMMAND, Weiter);
        EXPECT_TRUE(w.ChildWithId(IDC_SR_A_G)->IsWindowVisible());
        EXPECT_EQ(w.GetDlgItemText(IDC_SR_A_G), "12");
        w.SetDlgItemText(IDC_SR_A_AW, "30,5");
        Klicken(w, IDC_SR_BAUART + 2);
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_sw_raum_flaechen.png")));
        w.SendMessage(WM_COMMAND, Weiter);
        Klicken(w, IDC_SR_SONNENSCHUTZ + 1);
        // The page of a room proven without S does not apply.
        EXPECT_FALSE(w.ChildWithId(IDC_WEITER)->IsWindowEnabled());
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartRaumA1(&d, nullptr, nullptr));
    EXPECT_EQ(std::string(d.Name), std::string(29, 'R'));
    EXPECT_EQ(d.A_AW, 30.5);
    EXPECT_EQ(d.Bauart, 2);
    EXPECT_EQ(d.Sonnenschutzwahl, 1);

    // A room proven without S: its verdict and text; cancelled, nothing changes.
    TRaumWizardDaten r;
    image::SetField(r.Name, "Flur");
    Dialoge->Dialog([](TWindow& w) {
        w.SendMessage(WM_COMMAND, Weiter);
        EXPECT_TRUE(w.ChildWithId(IDC_SR_ANTWORT)->IsWindowVisible());
        Klicken(w, IDC_SR_ANTWORT + 1);
        w.SetDlgItemText(IDC_SR_HINWEIS, "Nordseite");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartRaum(&r, nullptr, nullptr));
    EXPECT_EQ(r.Antwort, 1);
    EXPECT_STREQ(r.Hinweistext, "Nordseite");
    const auto bild = Bild(r);
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(IDC_SR_NAME, "anders");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(StartRaum(&r, nullptr, nullptr));
    EXPECT_EQ(Bild(r), bild);
}

TEST_F(Assistent, SummerWindowWizardChecksItsNumbers)
{
    using namespace guidesteps;
    TFensterWizardDaten d;
    image::SetField(d.Name, "Fenster");
    d.g = 0.6;
    d.Neigung = 90.0;
    d.F_F = 0.8;
    d.F_C = 1.0;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_sw_fenster.png")));
        w.SetDlgItemText(IDC_SF_G, "1,5");
        w.SendMessage(WM_COMMAND, IDOK); // refused: g above 1
        EXPECT_TRUE(w.IsWindow());
        w.SetDlgItemText(IDC_SF_G, "0,45");
        w.SetDlgItemText(IDC_SF_A_W, "2,25");
        Auswaehlen(w, IDC_SF_ORIENTIERUNG, 7);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    EXPECT_TRUE(StartFenster(&d, nullptr, nullptr));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Gesamtenergiedurchlassgrad g: 1,5 liegt nicht im Bereich von 0 bis 1. Bitte geben Sie eine Zahl von 0 bis 1 ein.");
    EXPECT_EQ(d.g, 0.45);
    EXPECT_EQ(d.A_w, 2.25);
    EXPECT_EQ(d.Orientierung, 7);
    EXPECT_EQ(d.F_F, 0.8);

    TFensterA1WizardDaten a;
    image::SetField(a.Name, "Gaube");
    a.Dachfenster = 0;
    Dialoge->Dialog([](TWindow& w) {
        Klicken(w, IDC_SF_DACHFENSTER);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(StartFensterA1(&a, nullptr, nullptr));
    EXPECT_EQ(a.Dachfenster, 1);
}

} // namespace

TEST_F(Assistent, CO2WizardEditsBothStatesAndKeepsTheNames)
{
    using namespace guidesteps;
    TKfWCO2Daten d;
    EXPECT_EQ(Bild(d).size(), 4830u);
    image::SetField(d.Variantennamen[0], "Bestand");
    image::SetField(d.Variantennamen[1], "Saniert");
    d.Varianten[0] = 0;
    d.Varianten[1] = 1;
    d.Modus = 1;
    d.Traeger[0][0] = 1;
    image::SetField(d.Traegername[0][0], "Gaskessel");
    d.Deckungsanteil[0][0] = 100;
    d.Faktor[0][0] = 0.25;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_kfwco2.png")));
        Auswaehlen(w, IDC_KFW_NACHHER, 0); // both the same variant: allowed, the proof tells
        w.SendMessage(WM_COMMAND, Weiter);
        // Without a carrier a row takes no input; an out-of-range share keeps the page.
        EXPECT_FALSE(w.ChildWithId(IDC_KFW_ANTEIL + KfWZeile)->IsWindowEnabled());
        w.SetDlgItemText(IDC_KFW_ANTEIL, "120");
        w.SendMessage(WM_COMMAND, Weiter);
        EXPECT_TRUE(w.ChildWithId(IDC_KFW_ANTEIL)->IsWindowVisible());
        w.SetDlgItemText(IDC_KFW_ANTEIL, "60");
        Auswaehlen(w, IDC_KFW_TRAEGER + KfWZeile, 21); // code 20
        w.SendMessage(WM_COMMAND, IDC_KFW_TRAEGER + KfWZeile); // the choice told: the row opens
        w.SetDlgItemText(IDC_KFW_NAME + KfWZeile, "W\xE4rmepumpe");
        w.SetDlgItemText(IDC_KFW_ANTEIL + KfWZeile, "40");
        w.SetDlgItemText(IDC_KFW_FAKTOR + KfWZeile, "0,6");
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_kfwco2_vorher.png")));
        w.SendMessage(WM_COMMAND, Weiter);
        Klicken(w, IDC_KFW_SOLAR + KfWSeite);
        w.SetDlgItemText(IDC_KFW_TEXT + KfWSeite, "Nach der Sanierung");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(StartKfWCO2(&d, nullptr, nullptr));
    EXPECT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(d.Varianten[0], 0);
    EXPECT_EQ(d.Varianten[1], 0);
    EXPECT_EQ(d.Modus, 1); // the kind of credit unchanged: the edition kept
    EXPECT_EQ(d.Deckungsanteil[0][0], 60);
    EXPECT_EQ(d.Traeger[0][1], 20);
    EXPECT_EQ(std::string(d.Traegername[0][1]), "W\xE4rmepumpe");
    EXPECT_EQ(d.Faktor[0][1], 0.6);
    EXPECT_EQ(d.Traeger[0][2], -1);
    EXPECT_EQ(d.Solaranlage[1], 1);
    EXPECT_EQ(std::string(d.Text[1]), "Nach der Sanierung");
    EXPECT_EQ(std::string(d.Variantennamen[1]), "Saniert");

    // Cancelled: untouched to the byte.
    const auto bild = Bild(d);
    Dialoge->Dialog([](TWindow& w) {
        Klicken(w, IDC_KFW_PV);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(StartKfWCO2(&d, nullptr, nullptr));
    EXPECT_EQ(Bild(d), bild);
}

// The window editor's two wizards: their records keep the window's byte layout.
TEST(Assistentendaten, TheWindowEditorsRecordsHaveTheirLayouts)
{
    for (const auto& e : image::Layouts()) {
        const std::string satz(e.satz);
        if (satz != "TVerschattungDaten" && satz != "TKorrekturUwDaten") continue;
        std::string fehler;
        EXPECT_TRUE(e.pruefen(&fehler)) << fehler;
        EXPECT_TRUE(e.rundreise(&fehler)) << fehler;
    }
    TVerschattungDaten v;
    v.F_C = 0.25;
    v.Werte[2] = 30;
    const auto bv = Bild(v);
    ASSERT_EQ(bv.size(), 226u);
    double f;
    std::memcpy(&f, &bv[170], 8);
    EXPECT_EQ(f, 0.25);
    std::memcpy(&f, &bv[218], 8);
    EXPECT_EQ(f, 30);
    // A new correction record holds the window type's defaults: no correction.
    const TKorrekturUwDaten k;
    const auto bk = Bild(k);
    ASSERT_EQ(bk.size(), 115u);
    EXPECT_EQ(bk[0], 1);
    EXPECT_EQ(bk[2], 1);
    EXPECT_EQ(bk[4], 0);
}

TEST_F(Assistent, ShadingWizardShowsTheProductAndTakesBothPages)
{
    TVerschattungDaten d;
    image::SetField(d.Text1, "Ohne Sonnenschutzvorrichtungen");
    d.Wert1 = 1;
    image::SetField(d.Text2, "Jalousie, au\xDF"
                             "en");
    d.F_C = 0.25;
    d.Faktoren[0] = 0.9;
    d.Faktoren[1] = d.Faktoren[2] = 1;
    d.Werte[0] = 10;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_verschattung.png")));
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_VS_SONNENSCHUTZ2), "Jalousie, au\xDF"
                                                                      "en");
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_VS_F_C), "0,25");
        w.SetDlgItemText(guidesteps::IDC_VS_SONNENSCHUTZ1, std::string(150, 'a').c_str());
        w.SendMessage(WM_COMMAND, Weiter);
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_VS_F_S), "F_s = F_h \xB7 F_o \xB7 F_f = 0,9");
        w.SetDlgItemText(guidesteps::IDC_VS_F_O, "0,8");
        w.SetDlgItemText(guidesteps::IDC_VS_WINKEL_O, "35");
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_VS_F_S), "F_s = F_h \xB7 F_o \xB7 F_f = 0,72");
        w.SetDlgItemText(guidesteps::IDC_VS_F_F, "x");
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_VS_F_S), "F_s = F_h \xB7 F_o \xB7 F_f = ?");
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_verschattung_faktoren.png")));
        w.SendMessage(WM_COMMAND, IDOK); // refused: no number
        w.SetDlgItemText(guidesteps::IDC_VS_F_F, "1,2");
        w.SendMessage(WM_COMMAND, IDOK); // refused: above 1
        w.SetDlgItemText(guidesteps::IDC_VS_F_F, "0.95");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    Dialoge->MessageBoxAnswer(IDOK);
    ASSERT_TRUE(StartVerschattungWizard(&d, nullptr, nullptr));
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[1], "Verschattungsfaktor F_f: 1,2 liegt nicht im Bereich von 0 bis 1. Bitte geben Sie eine Zahl von 0 bis 1 ein.");
    EXPECT_EQ(strnlen(d.Text1, sizeof d.Text1), 80u);
    EXPECT_EQ(d.F_C, 0.25);
    EXPECT_EQ(d.Faktoren[1], 0.8);
    EXPECT_EQ(d.Faktoren[2], 0.95);
    EXPECT_EQ(d.Werte[0], 10);
    EXPECT_EQ(d.Werte[1], 35);

    const auto bild = Bild(d);
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(guidesteps::IDC_VS_F_C, "0,5");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(StartVerschattungWizard(&d, nullptr, nullptr));
    EXPECT_EQ(Bild(d), bild);
}

TEST_F(Assistent, UwCorrectionWizardShowsTheCorrectionAndKeepsAForeignStep)
{
    TKorrekturUwDaten d;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_FALSE(w.IsDlgButtonChecked(guidesteps::IDC_KU_ZUSCHLAG));
        Klicken(w, guidesteps::IDC_KU_ZUSCHLAG);
        Auswaehlen(w, guidesteps::IDC_KU_STUFE, 3);
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_korrekturen_uw.png")));
        w.SendMessage(WM_COMMAND, Weiter);
        EXPECT_FALSE(w.ChildWithId(guidesteps::IDC_KU_WERT)->IsWindowEnabled());
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_KU_ERGEBNIS), "Korrektur Delta U_w = 0,3 W/(m\xB2K)");
        Klicken(w, guidesteps::IDC_KU_EIGEN);
        w.SetDlgItemText(guidesteps::IDC_KU_WERT, "-0,05");
        w.SetDlgItemText(guidesteps::IDC_KU_TEXT, std::string(150, 'b').c_str());
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_KU_ERGEBNIS), "Korrektur Delta U_w = 0,25 W/(m\xB2K)");
        EXPECT_TRUE(RenderToPng(w, Bilddatei("guidesteps_korrekturen_uw_eigen.png")));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_EQ(StartKorrekturenUw(&d, nullptr, nullptr), 1);
    EXPECT_EQ(d.Schalter1, 0);
    EXPECT_EQ(d.Schalter2, 1);
    EXPECT_EQ(d.Stufe, 3);
    EXPECT_EQ(d.Eigen, 1);
    EXPECT_EQ(d.EigenWert, -0.05);
    EXPECT_EQ(strnlen(d.Text, sizeof d.Text), 99u);

    // A step from a file outside 0 to 4 is offered unchosen, adds nothing and comes back as
    // it was; an own value switched off keeps its number and reason.
    d.Stufe = 7;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_EQ(dynamic_cast<TComboBox*>(w.ChildWithId(guidesteps::IDC_KU_STUFE))->GetSelIndex(), -1);
        Klicken(w, guidesteps::IDC_KU_ABSCHLAG);
        w.SendMessage(WM_COMMAND, Weiter);
        Klicken(w, guidesteps::IDC_KU_EIGEN);
        EXPECT_EQ(w.GetDlgItemText(guidesteps::IDC_KU_ERGEBNIS), "Korrektur Delta U_w = 0 W/(m\xB2K)");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_EQ(StartKorrekturenUw(&d, nullptr, nullptr), 1);
    EXPECT_EQ(d.Schalter2, 0);
    EXPECT_EQ(d.Stufe, 7);
    EXPECT_EQ(d.Eigen, 0);
    EXPECT_EQ(d.EigenWert, -0.05);

    const auto bild = Bild(d);
    Dialoge->Dialog([](TWindow& w) {
        Klicken(w, guidesteps::IDC_KU_ZUSCHLAG);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(StartKorrekturenUw(&d, nullptr, nullptr), 0);
    EXPECT_EQ(Bild(d), bild);
}
