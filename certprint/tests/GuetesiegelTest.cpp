// The quality-seal mode: the ratings and their rules as one table, the grids' editing
// rules, the switch, the refreshes of the archive pass, the four seal pages in a dry run
// and as a written file, the pictogram's overlays and the variants' arrows.

#include "Ausweisdaten.h"
#include "CertprintTestHilfen.h"

#include "controls/TEingabeGrid.h"
#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "druck/Formpruefung.h"
#include "druck/PdfKit.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/Kennwortablage.h"
#include "wohnen/TForm1WG.h"

#include "bindung/Bindung.h"
#include "owl/Controls.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"
#include "owl/TModalHandler.h"
#include "pdf/TPdfDokument.h"
#include "support/Layoutpruefung.h"
#include "support/TestDateien.h"
#include "win/Codepage1252.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

using namespace certprint;
using certprint_test::TAufzeichner;

namespace {

namespace fs = std::filesystem;

std::string SiegelProgrammordner()
{
    const char* p = std::getenv("PROGRAM_DIR");
    return std::string(p ? p : ".") + "/";
}

// The words right of a label on its line, left to right; none when the label is not found.
std::optional<std::vector<certprint_test::TWort>> SiegelWoerterRechts(const std::vector<certprint_test::TWort>& woerter,
                                                                       const std::string& label)
{
    const std::vector<certprint_test::TWort> seite = certprint_test::Symbolwoerter(woerter);
    std::vector<std::string> teile;
    std::istringstream in(label);
    for (std::string t; in >> t;) teile.push_back(t);
    for (size_t i = 0; i + teile.size() <= seite.size(); ++i) {
        bool gleich = true;
        for (size_t k = 0; k < teile.size() && gleich; ++k) gleich = seite[i + k].Text == teile[k];
        if (!gleich) continue;
        const auto& ende = seite[i + teile.size() - 1];
        const double mitte = (ende.Y0 + ende.Y1) / 2;
        std::vector<certprint_test::TWort> rechts;
        for (const auto& w : seite)
            if (std::abs((w.Y0 + w.Y1) / 2 - mitte) <= 3 && w.X0 > ende.X1) rechts.push_back(w);
        std::sort(rechts.begin(), rechts.end(), [](const auto& a, const auto& b) { return a.X0 < b.X0; });
        return rechts;
    }
    return std::nullopt;
}

// The words right of a label on its line, left to right, one blank apart.
std::string SiegelZeileRechts(const std::vector<certprint_test::TWort>& woerter, const std::string& label)
{
    const auto rechts = SiegelWoerterRechts(woerter, label);
    if (!rechts) return "<" + label + " not found>";
    std::string r;
    for (const auto& w : *rechts) r += (r.empty() ? "" : " ") + w.Text;
    return r;
}

std::string SiegelDateiLesen(const std::string& datei)
{
    std::ifstream in(datei, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Guetesiegel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        ::setenv("XDG_CONFIG_HOME", Basis.pfad.c_str(), 1);
        ::setenv("XDG_DATA_HOME", Basis.pfad.c_str(), 1);
        TForm1WG::Kennwortablage = [] { return SitzungsablageOeffnen(std::make_shared<TKennwortwerte>()); };
        F = std::make_unique<TForm1WG>();
        F->Programmordner = SiegelProgrammordner();
        // Without the program folder's templates and pictures the seal's tests would fail: say so once.
        ASSERT_TRUE(fs::exists(F->Programmordner + "Vorlagen/qs_button_rot.bmp"))
            << "PROGRAM_DIR must name the program folder with its templates";
        F->QSGridsInitialisieren(); // the rating pictures of the program folder
        certprint_test::AusweisAusfuellen(*F);
    }
    void TearDown() override
    {
        F.reset();
        TForm1WG::Kennwortablage = nullptr;
        Einstellungen() = TEinstellungen();
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> m;
        for (const auto& s : Dialoge.Shown())
            if (s.Kind == TModalHandler::TShown::MessageBox) m.push_back(s.Text);
        return m;
    }
    void SiegelAn()
    {
        F->QSPassCheckBox->Check();
        F->QSPassCheckBoxClick();
    }
    // A survey and two variants that fill every field of the seal pages.
    void SiegelAusfuellen()
    {
        SiegelAn();
        TStringGrid* h = F->GridQSAufnahmeHuelle;
        const char* u[] = {"0,18", "0,5", "2,8", "0,9"};
        for (int r = 1; r <= 4; ++r) {
            h->SetCell(1, r, std::to_string(40 * r).c_str());
            ASSERT_TRUE(F->GridQSAufnahmeHuelle->Bearbeiten(2, r, u[r - 1]));
            h->SetCell(3, r, std::to_string(10 * r).c_str());
        }
        TEingabeGrid* a = F->GridQSAufnahmeAnlage;
        a->SetCell(1, 1, "1990");
        a->SetCell(4, 1, "24");
        a->SetCell(6, 1, "1,1");
        a->SetCell(7, 1, "1,3");
        a->SetCell(8, 1, "100");
        a->SetCell(1, 2, "1990");
        a->SetCell(2, 2, "Mit Heizung kombiniert");
        for (TEingabeGrid* v : {F->GridQSMod1Anlage, F->GridQSMod2Anlage}) {
            ASSERT_TRUE(v->ListeWaehlen(1, 1, 1)); // "ja"
            ASSERT_TRUE(v->Bearbeiten(2, 1, "Brennwert-Kessel"));
            ASSERT_TRUE(v->Bearbeiten(3, 1, "Erdgas"));
            v->SetCell(4, 1, "1,1");
            v->SetCell(5, 1, "18");
            v->SetCell(7, 1, "1,05");
            v->SetCell(8, 1, "100");
        }
        ASSERT_TRUE(F->GridQSMod1Huelle->ListeWaehlen(1, 2, 2)); // the wall: "ja"
        ASSERT_TRUE(F->GridQSMod1Huelle->Bearbeiten(5, 2, "0,2"));
        F->GridModVergleich->SetCell(2, 2, "120");
        F->GridModVergleich->SetCell(2, 3, "100");
        F->GridModVergleich->SetCell(4, 2, "90");
        F->GridModVergleich->SetCell(4, 3, "80");
        for (auto [n, t] : std::initializer_list<std::pair<const char*, const char*>>{{"tbA_Ist", "420"},
                                                                                      {"tbAN_Ist", "187,4"},
                                                                                      {"tbAzuVe_Ist", "0,62"},
                                                                                      {"tbQE_Ist", "162,2"},
                                                                                      {"tbQE_1", "100"},
                                                                                      {"tbQE_2", "80"},
                                                                                      {"tbQhd_Ist", "4,1"},
                                                                                      {"tbQhs_Ist", "1,2"}})
            F->Edit(n)->SetCaption(t);
    }
    TAufzeichner Trocken(int seitensatz)
    {
        EXPECT_TRUE(VexaCommons().LoadCoor(SiegelProgrammordner() + "Vorlagen/coor.ovr"));
        F->PdfSchrift = 1;
        F->PdfSchriftFett = 2;
        TAufzeichner k;
        F->PDFSeitenSchreiben(k, seitensatz);
        return k;
    }

    TTempOrdner Basis{"certprint_guetesiegel"};
    TModalHandler Dialoge;
    std::unique_ptr<TForm1WG> F;
};

TEST_F(Guetesiegel, RatingsWithTheirLimitsAndRules)
{
    const std::string jahr = std::to_string(F->Jahr);
    const std::string alt = std::to_string(F->Jahr - 21), jung = std::to_string(F->Jahr - 20);
    struct TFall
    {
        const char* name;
        std::function<TStringGrid*(TForm1WG&)> setzen;
        bool huelle;
        int zeile;
        bool empfohlen;
        int bewertung;
    };
    const auto heizung = [jung](TForm1WG& f, const char* fp, const char* eg) {
        TStringGrid* a = f.GridQSAufnahmeAnlage;
        a->SetCell(1, 1, jung.c_str());
        a->SetCell(6, 1, fp);
        a->SetCell(7, 1, eg);
        return a;
    };
    const auto huelle = [](const char* u) {
        return [u](TForm1WG& f) {
            f.GridQSAufnahmeHuelle->SetCell(2, 1, u);
            return static_cast<TStringGrid*>(f.GridQSAufnahmeHuelle);
        };
    };
    const auto kennzahlen = [](TForm1WG& f, const char* ave, const char* ht) {
        f.Edit("tbAzuVe_Ist")->SetCaption(ave);
        f.Ht->SetCaption(ht);
    };
    const TFall faelle[] = {
        {"a U-value empty", huelle(""), true, 1, false, 0},
        {"no number", huelle("x"), true, 1, false, 0},
        {"the green limit", huelle("0,2"), true, 1, false, 1},
        {"the yellow limit", huelle("0,4"), true, 1, false, 2},
        {"above", huelle("0,41"), true, 1, false, 3},
        {"solar not there",
         [](TForm1WG& f) {
             f.GridQSAufnahmeAnlage->SetCell(2, 3, "nicht vorhanden");
             return static_cast<TStringGrid*>(f.GridQSAufnahmeAnlage);
         },
         false, 3, false, 3},
        {"solar there",
         [](TForm1WG& f) {
             f.GridQSAufnahmeAnlage->SetCell(2, 3, "vorhanden");
             return static_cast<TStringGrid*>(f.GridQSAufnahmeAnlage);
         },
         false, 3, false, 1},
        {"a variant without solar", [](TForm1WG& f) { return static_cast<TStringGrid*>(f.GridQSMod1Anlage); }, false, 3,
         true, 3},
        {"heating of 20 years", [&](TForm1WG& f) { return heizung(f, "1", "1,2"); }, false, 1, false, 1},
        {"heating of 21 years",
         [&](TForm1WG& f) {
             heizung(f, "1", "1,2");
             f.GridQSAufnahmeAnlage->SetCell(1, 1, alt.c_str());
             return static_cast<TStringGrid*>(f.GridQSAufnahmeAnlage);
         },
         false, 1, false, 2},
        {"heating of 21 years renewed in a variant",
         [&](TForm1WG& f) {
             f.GridQSAufnahmeAnlage->SetCell(1, 1, alt.c_str());
             TStringGrid* v = f.GridQSMod1Anlage;
             v->SetCell(1, 1, "ja");
             v->SetCell(4, 1, "1");
             v->SetCell(7, 1, "1");
             return v;
         },
         false, 1, true, 1},
        {"heating of 21 years kept in a variant",
         [&](TForm1WG& f) {
             f.GridQSAufnahmeAnlage->SetCell(1, 1, alt.c_str());
             TStringGrid* v = f.GridQSMod1Anlage;
             v->SetCell(4, 1, "1");
             v->SetCell(7, 1, "1");
             return v;
         },
         false, 1, true, 2},
        {"fP x eg above the yellow limit", [&](TForm1WG& f) { return heizung(f, "1,1", "1,2"); }, false, 1, false, 3},
        {"air heat pump, HT' 0,70",
         [&](TForm1WG& f) {
             kennzahlen(f, "0,5", "0,70");
             TStringGrid* a = heizung(f, "1", "1");
             a->SetCell(2, 1,
                        "W\xE4rmepumpe Au\xDF"
                        "enluft");
             return a;
         },
         false, 1, false, 1},
        {"air heat pump, HT' 0,78",
         [&](TForm1WG& f) {
             kennzahlen(f, "0,5", "0,78");
             TStringGrid* a = heizung(f, "1", "1");
             a->SetCell(2, 1,
                        "W\xE4rmepumpe Au\xDF"
                        "enluft");
             return a;
         },
         false, 1, false, 2},
        {"air heat pump without A/Ve",
         [&](TForm1WG& f) {
             kennzahlen(f, "0", "5");
             TStringGrid* a = heizung(f, "1", "1");
             a->SetCell(2, 1,
                        "W\xE4rmepumpe Au\xDF"
                        "enluft");
             return a;
         },
         false, 1, false, 1},
        {"heating losses 9,3",
         [&](TForm1WG& f) {
             f.Edit("tbQhd_Ist")->SetCaption("5");
             f.Edit("tbQhs_Ist")->SetCaption("4,3");
             return heizung(f, "1", "1");
         },
         false, 1, false, 1},
        {"heating losses 9,31",
         [&](TForm1WG& f) {
             f.Edit("tbQhd_Ist")->SetCaption("5");
             f.Edit("tbQhs_Ist")->SetCaption("4,31");
             return heizung(f, "1", "1");
         },
         false, 1, false, 2},
        {"hot-water losses 16,7",
         [&](TForm1WG& f) {
             f.Edit("tbQtwd_Ist")->SetCaption("16,7");
             TStringGrid* a = f.GridQSAufnahmeAnlage;
             a->SetCell(1, 2, jung.c_str());
             a->SetCell(6, 2, "1");
             a->SetCell(7, 2, "1");
             return a;
         },
         false, 2, false, 1},
        {"hot-water losses 16,71",
         [&](TForm1WG& f) {
             f.Edit("tbQtwd_Ist")->SetCaption("16,71");
             TStringGrid* a = f.GridQSAufnahmeAnlage;
             a->SetCell(1, 2, jung.c_str());
             a->SetCell(6, 2, "1");
             a->SetCell(7, 2, "1");
             return a;
         },
         false, 2, false, 2},
        {"a variant's own losses",
         [&](TForm1WG& f) {
             f.Edit("tbQhd_Ist")->SetCaption("20");
             f.Edit("tbQhd_2")->SetCaption("9,31");
             TStringGrid* v = f.GridQSMod2Anlage;
             v->SetCell(1, 1, "ja");
             v->SetCell(4, 1, "1");
             v->SetCell(7, 1, "1");
             return v;
         },
         false, 1, true, 2},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto f = std::make_unique<TForm1WG>();
        f->Programmordner = SiegelProgrammordner();
        TStringGrid* g = fall.setzen(*f);
        EXPECT_EQ(f->QSBewertungBerechnen(g, fall.huelle, fall.zeile, fall.empfohlen), fall.bewertung);
    }
    (void)jahr;
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Guetesiegel, TheGridsRules)
{
    TEingabeGrid* v = F->GridQSMod1Anlage;
    v->SetCell(3, 1, "Erdgas");
    v->SetCell(5, 1, "18");
    v->SetCell(4, 1, "1,1");
    // "Mit Heizung kombiniert" takes the heating's carrier, power and fP, which are then locked.
    ASSERT_TRUE(v->ListeWaehlen(2, 2, 0));
    EXPECT_EQ(v->GetCell(2, 2), "Mit Heizung kombiniert");
    for (int c : {3, 4, 5}) {
        EXPECT_EQ(v->GetCell(c, 2), v->GetCell(c, 1));
        TEditorArt art;
        EXPECT_FALSE(v->EditorFuer(c, 2, art)) << c;
    }
    TEditorArt art;
    EXPECT_TRUE(v->EditorFuer(8, 2, art));
    EXPECT_FALSE(v->EditorFuer(3, 3, art)); // solar: no carrier
    EXPECT_TRUE(v->EditorFuer(2, 3, art));
    EXPECT_EQ(art, edComboList);
    EXPECT_EQ(v->ComboListe.front(), "nicht erneuern/einbauen");

    // A variant's envelope row "nein" takes the surveyed U-value with the same rating.
    ASSERT_TRUE(F->GridQSAufnahmeHuelle->Bearbeiten(2, 2, "0,3"));
    EXPECT_EQ(F->GridQSMod2Huelle->GetCell(4, 2), "0,3");
    ASSERT_TRUE(F->GridQSMod1Huelle->ListeWaehlen(1, 2, 2)); // "ja"
    ASSERT_TRUE(F->GridQSMod1Huelle->Bearbeiten(5, 2, "0,2"));
    ASSERT_TRUE(F->GridQSMod1Huelle->ListeWaehlen(1, 2, 0)); // "nein"
    EXPECT_EQ(F->GridQSMod1Huelle->GetCell(5, 2), "0,3");
    const QImage* ist = F->GridQSMod1Huelle->GetCellPicture(6, 2);
    const QImage* soll = F->GridQSMod1Huelle->GetCellPicture(7, 2);
    ASSERT_TRUE(ist && soll);
    EXPECT_EQ(*ist, F->Bewertungsbilder[2]);
    EXPECT_EQ(*soll, F->Bewertungsbilder[2]);

    // A share of 101 and the year 20000 are refused; a year of the range is taken and rated.
    EXPECT_FALSE(F->GridQSAufnahmeHuelle->Bearbeiten(3, 1, "101"));
    EXPECT_TRUE(F->GridQSAufnahmeHuelle->Bearbeiten(3, 1, "100"));
    TEingabeGrid* a = F->GridQSAufnahmeAnlage;
    for (const std::string& jahr :
         {std::string("20000"), std::string("1899"), std::string("x"), std::to_string(F->Jahr + 1)})
        EXPECT_FALSE(a->Bearbeiten(1, 1, jahr)) << jahr;
    a->SetCell(6, 1, "1");
    a->SetCell(7, 1, "1");
    EXPECT_TRUE(a->Bearbeiten(1, 1, "1995"));
    ASSERT_NE(a->GetCellPicture(9, 1), nullptr);
    const int b = F->Jahr - 1995 > 20 ? 2 : 1;
    EXPECT_EQ(*a->GetCellPicture(9, 1), F->Bewertungsbilder[b]);
    EXPECT_EQ(*F->GridQSMod2Anlage->GetCellPicture(9, 1), F->Bewertungsbilder[b]);
    EXPECT_FALSE(F->Bewertungsbilder[b].isNull());

    // Key figures that follow each other.
    F->Edit("tbQE_1")->SetCaption("99");
    F->QSKennzahlGeaendert("tbQE_1");
    EXPECT_EQ(F->GridModVergleich->GetCell(2, 3), "99");
    F->Edit("tbHT_Ist")->SetCaption("0,55");
    F->QSKennzahlGeaendert("tbHT_Ist");
    EXPECT_EQ(F->Ht->GetCaption(), "0,55");
}

TEST_F(Guetesiegel, TheSwitchAndTheRefreshesOfTheArchivePass)
{
    // Consumption only: the message, and the mode stays off.
    F->cbVerbrauch->Check();
    F->cbBedarf->Uncheck();
    SiegelAn();
    EXPECT_NE(F->QSPassCheckBox->GetCheck(), static_cast<UINT>(BF_CHECKED));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], Cp1252ToUtf8("vexa-G\xFCtesiegel nur mit bedarfsbasiertem Energieausweis und Erfassung "
                                           "durch Aussteller"));
    // On: the issuer from the stored data, trimmed, and not editable; the seal's archive.
    F->cbBedarf->Check();
    Einstellungen().name = "  Anna Beispiel ";
    Einstellungen().vexaNr = "AB1234";
    F->Aussteller_AusgabeART->Check();
    SiegelAn();
    EXPECT_EQ(F->Aussteller_Vorname_Name->GetCaption(), "Anna Beispiel");
    EXPECT_EQ(F->VexaAusstellerNr->GetCaption(), "AB1234");
    EXPECT_NE(F->Aussteller_AusgabeART->GetCheck(), static_cast<UINT>(BF_CHECKED));
    EXPECT_FALSE(F->Aussteller_Firma->IsWindowEnabled());
    EXPECT_NE(F->AktuelleArchivdatei.find("Archiv_G\xFCtesiegel/"), std::string::npos);
    // A consumption basis later switches the whole mode off again.
    F->cbBedarf->Uncheck();
    F->cbBedarfClick();
    EXPECT_NE(F->QSPassCheckBox->GetCheck(), static_cast<UINT>(BF_CHECKED));
    EXPECT_TRUE(F->Aussteller_Firma->IsWindowEnabled());
    EXPECT_NE(F->AktuelleArchivdatei.find("Archiv_WG/"), std::string::npos);
    ASSERT_EQ(Meldungen().size(), 2u);
    F->cbBedarf->Check();
    F->cbBedarfClick();
    SiegelAn();

    // The archive pass read a survey row and a variant row of "nein": ratings and copies.
    F->GridQSAufnahmeHuelle->SetCell(2, 1, "0,3");
    F->QSTabellenzeileGebunden('A', F->GridQSAufnahmeHuelle, 1, rwmRead);
    EXPECT_EQ(*F->GridQSAufnahmeHuelle->GetCellPicture(4, 1), F->Bewertungsbilder[2]);
    EXPECT_EQ(F->GridQSMod1Huelle->GetCell(4, 1), "0,3");
    F->GridQSMod2Huelle->SetCell(5, 1, "0,1"); // what the file held
    F->QSTabellenzeileGebunden('B', F->GridQSMod2Huelle, 1, rwmRead);
    EXPECT_EQ(F->GridQSMod2Huelle->GetCell(5, 1), "0,3");
    EXPECT_EQ(*F->GridQSMod2Huelle->GetCellPicture(7, 1), F->Bewertungsbilder[2]);
    EXPECT_EQ(Meldungen().size(), 2u);
}

TEST_F(Guetesiegel, TheSealPagesInADryRun)
{
    SiegelAusfuellen();
    // The ventilation of variant 2 renewed with 80 %; variant 1 keeps the heating.
    ASSERT_TRUE(F->GridQSMod2Anlage->ListeWaehlen(2, 4, 1)); // "zentrale Anlage"
    F->GridQSMod2Anlage->SetCell(5, 4, "80");
    ASSERT_TRUE(F->GridQSMod1Anlage->ListeWaehlen(1, 1, 0)); // "nein"
    F->cbFensterlueftung->Check();
    Trocken(20); // the notice of the seal template: its pages 1 and 2 only
    TAufzeichner k = Trocken(10);
    for (const std::string& m : Meldungen()) ADD_FAILURE() << m;
    pdf::TPdfDokument vorlage;
    ASSERT_EQ(vorlage.LoadFromFile((SiegelProgrammordner() + "Vorlagen/template_20_mitQS.t4d").c_str()), 1);
    EXPECT_EQ(vorlage.PageCount(), 13);
    // Every seal page written; the seal mark on the certificate pages and page 10.
    for (int s : {10, 11, 12, 13}) EXPECT_FALSE(k.Texte(s).empty()) << s;
    int siegel = 0;
    for (const auto& e : k.Eintraege)
        if (e.Art == "bild" && e.Text.find(".png") != std::string::npos && e.Text.find("Pfeil") == std::string::npos)
            ++siegel;
    EXPECT_EQ(siegel, 4); // pages 1, 3, 7 and 10
    // The pictograms of both variants, each from a private work file that is gone after its page.
    int piktogramme = 0;
    for (const auto& e : k.Eintraege)
        if (e.Art == "bild" && e.Text.size() > 4 && e.Text.compare(e.Text.size() - 4, 4, ".bmp") == 0 &&
            e.Text.find("qs_button") == std::string::npos) {
            ++piktogramme;
            EXPECT_FALSE(fs::exists(e.Text)) << e.Text;
        }
    EXPECT_EQ(piktogramme, 2);
    // Variant 1 keeps heating and hot water, variant 2 its hot water.
    const auto keine = [&k](int seite) {
        int n = 0;
        for (const auto& e : k.Texte(seite)) n += e.Text == "Keine Ver\xE4nderung";
        return n;
    };
    EXPECT_EQ(keine(11), 2);
    EXPECT_EQ(keine(12), 1);
    EXPECT_NE(k.TextMit(12, "Brennwert-Kessel"), nullptr);
    // Savings of variant 2 against the certificate's qE 162,2 and qP 183,6.
    EXPECT_NE(k.TextMit(12, "51 %"), nullptr);
    EXPECT_NE(k.TextMit(11, "38 %"), nullptr);
    EXPECT_NE(k.TextMit(11, "35 %"), nullptr);
    // Page 13: the concept "mit WRG" for variant 2, the existing one for variant 1.
    EXPECT_NE(k.TextMit(13, "L\xFC"
                            "ftungsanlage mit WRG"),
              nullptr);
    EXPECT_NE(k.TextMit(13, "Fensterl\xFC"
                            "ftung"),
              nullptr);
    // The WRG cross of variant 2: two lines more on page 12 than on page 11.
    int linien[14] = {};
    for (const auto& e : k.Eintraege)
        if (e.Art == "linie") ++linien[e.Seite];
    EXPECT_EQ(linien[12] - linien[11], 3 * 2); // "vorhanden", "mit WRG" and "zentral"

    // qE 0: savings "0 %" without a division.
    F->qE->SetCaption("0");
    k = Trocken(10);
    EXPECT_NE(k.TextMit(11, "0 %"), nullptr);
    // Variant 2 never filled in: no saving of 100 % and no arrow of its own, only the
    // certificate's two; its name never stands left of the scale.
    F->qE->SetCaption("162,2");
    for (int r : {2, 3}) F->GridModVergleich->SetCell(4, r, "");
    k = Trocken(10);
    // The savings stand at the scales' right (the plant's coverage of 100 % stays).
    int striche = 0;
    for (const auto& e : k.Texte(12)) {
        if (e.X > 180 && e.Text.find('%') != std::string::npos) ADD_FAILURE() << e.Text << " at " << e.X << "," << e.Y;
        striche += e.X > 180 && e.Text == "-";
    }
    EXPECT_EQ(striche, 2);
    EXPECT_EQ(k.TextMit(12, "Variante 2"), nullptr);
    int pfeile = 0;
    for (const auto& e : k.Eintraege)
        if (e.Seite == 12 && e.Art == "bild" && e.Text.find("Pfeil") != std::string::npos) ++pfeile;
    EXPECT_EQ(pfeile, 2);

    // A block out of order: the later fields of the page are not found.
    std::string coor = SiegelDateiLesen(SiegelProgrammordner() + "Vorlagen/coor.ovr");
    const size_t a = coor.find("\tHuelle_Flaeche_Dach\r\n", coor.find("Seite10"));
    const size_t b = coor.find("\tAnlage_Baujahr_Heizung\r\n", a);
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    const size_t za = coor.rfind('\n', a) + 1, zb = coor.rfind('\n', b) + 1;
    const std::string zeileA = coor.substr(za, coor.find('\n', za) + 1 - za);
    const std::string zeileB = coor.substr(zb, coor.find('\n', zb) + 1 - zb);
    coor.erase(zb, zeileB.size());
    coor.insert(za, zeileB);
    const std::string datei = Basis.Datei("coor.ovr");
    std::ofstream(datei, std::ios::binary) << coor;
    ASSERT_TRUE(VexaCommons().LoadCoor(datei));
    TAufzeichner leer;
    VexaCommons().PDFSetCoorRow(0);
    F->QSSeitenSchreiben(leer, "Lindenweg 4, 48149 M\xFCnster", "Lindenweg 4", "48149 M\xFCnster");
    bool fehlt = false;
    for (const std::string& m : Meldungen())
        fehlt = fehlt || m == "Koordinaten f\xC3\xBCr Control: <Huelle_Flaeche_Dach> fehlen";
    EXPECT_TRUE(fehlt);
    (void)zeileA;
}

// Without the issuer's firm and town and with the plant's size and share cells empty, the seal
// pages write no lone comma and no unit without its value; with both, firm and town stand
// after one another with a comma.
TEST_F(Guetesiegel, EmptyIssuerAndCellsLeaveNoStrayCommaOrUnit)
{
    SiegelAusfuellen();
    F->Edit("Aussteller_Firma")->SetCaption("");
    F->Edit("Aussteller_PLZ_Ort")->SetCaption("");
    for (int r = 1; r <= 4; ++r) {
        for (int c : {4, 8}) F->GridQSAufnahmeAnlage->SetCell(c, r, "");
        for (TEingabeGrid* g : {F->GridQSMod1Anlage, F->GridQSMod2Anlage})
            for (int c : {5, 8}) g->SetCell(c, r, "");
    }
    TAufzeichner k = Trocken(10);
    for (int seite : {10, 11, 12, 13})
        for (const auto& e : k.Texte(seite)) {
            const size_t a = e.Text.find_first_not_of(' ');
            const std::string t = a == std::string::npos ? std::string() : e.Text.substr(a);
            for (const char* streu : {",", "%", "kW", "m\xB2"}) EXPECT_NE(t, streu) << "page " << seite;
        }
    for (const auto& [firma, ort, kurz] : {std::tuple{"Ingenieurb\xFCro", "12345 Musterstadt", "Ingenieurb\xFCro, 12345 Musterstadt"},
                                           std::tuple{"Ingenieurb\xFCro", "", "Ingenieurb\xFCro"},
                                           std::tuple{"", "12345 Musterstadt", "12345 Musterstadt"}}) {
        F->Edit("Aussteller_Firma")->SetCaption(firma);
        F->Edit("Aussteller_PLZ_Ort")->SetCaption(ort);
        k = Trocken(10);
        for (int seite : {11, 12, 13}) EXPECT_NE(k.TextMit(seite, kurz), nullptr) << kurz << " on page " << seite;
    }
}

TEST_F(Guetesiegel, TheValueArrowsOfTheVariantPages)
{
    const std::string datei = Basis.Datei("pfeile.ovr");
    std::ofstream(datei, std::ios::binary) << "2\t3\tP_Start\r\n8\t0,019\tP_Laenge\r\nEOF\t\t\r\n";
    struct TFall
    {
        double wert;
        double x;
        const char* text;
    } const faelle[] = {{400, 20 + 80 - 2.8, "400"},
                        {500, 20 + 1.104 * 80 - 2.8, "500"},
                        {123.6, 20 + 80 * 123.6 / 400 - 2.8, "124"},
                        {10, 20 + 2 - 2.8, "10"}, {-40, 20 - 8 - 2.8, "-40"}};
    F->PdfSchrift = 1;
    for (const TFall& fall : faelle) {
        ASSERT_TRUE(VexaCommons().LoadCoor(datei));
        TAufzeichner k;
        F->PDFWertPfeilZeichnen(k, "P", "Vorlagen/PfeilSchwarz.png", fall.wert, true, true, false, "Ist-Wert");
        ASSERT_EQ(k.Eintraege.size(), 3u) << fall.wert;
        EXPECT_EQ(k.Eintraege[0].Art, "bild");
        EXPECT_NEAR(k.Eintraege[0].X, fall.x, 1e-9);
        EXPECT_NEAR(k.Eintraege[0].Y, 30, 1e-9);
        EXPECT_NEAR(k.Eintraege[0].Groesse, 0.19, 1e-9);
        EXPECT_EQ(k.Eintraege[2].Text, fall.text);
        // Near the scale's start the texts stand right of the arrow, inside the scale's box.
        const bool rechts = fall.x - 1.0 - 20 > 15;
        EXPECT_EQ(k.Eintraege[1].Rechts, rechts) << fall.wert;
        EXPECT_NEAR(k.Eintraege[1].X, rechts ? fall.x - 1.0 : fall.x + 1.0 + 5.6, 1e-9) << fall.wert;
        EXPECT_NEAR(k.Eintraege[1].Y, 32.6, 1e-9);
        EXPECT_NEAR(k.Eintraege[2].Y, 32.6 - 8.2 * 0.5, 1e-9);
        EXPECT_EQ(k.Farbe.R, 0); // grey only while the texts were drawn
    }
    EXPECT_TRUE(Meldungen().empty());
}

// A variant's arrow beside the existing state's on the same scale, as a variant page draws the
// two: the variant's value and caption clear of the other arrow and its texts, inside the scale's
// box, whether the variant lies left of the existing state, right of it, near the scale's start
// (where its texts cannot stand left of it), or close to the existing state near either end.
TEST_F(Guetesiegel, AVariantsTextsKeepClearOfTheExistingStatesArrow)
{
    struct TFall
    {
        double ist, variante;
    } const faelle[] = {{162, 80}, {184, 90}, {300, 30}, {100, 150}, {250, 240}, {120, 40}, {380, 200}, {390, 330}, {240, 330},
                      // Close together near an end: both texts on the open side, one after the other.
                      {60, 30}, {30, 60}, {80, 90}, {20, 25}, {0, 0}, {370, 340}, {340, 390}, {395, 380}, {400, 400}};
    for (const bool ende : {true, false})
        for (const TFall& f : faelle) {
            SCOPED_TRACE(std::string(ende ? "final" : "primary") + " energy, " + std::to_string(f.ist) + " / " +
                         std::to_string(f.variante));
            // The points are looked up in the order of the file.
            ASSERT_TRUE(VexaCommons().LoadCoor(SiegelProgrammordner() + "Vorlagen/coor.ovr"));
            pdf::TPdfDokument d;
            d.NewDocument();
            F->PdfSchrift = d.AddStandardFont(pdf::TStandardFont::Helvetica);
            TPdfDokumentKit kit(d);
            TFormpruefung p(kit);
            if (ende)
                F->PDFWertSkalaZeichnen(p, "Pfeil_End", "Vorlagen/PfeilGrauDick.png", "Vorlagen/PfeilSchwarz.png", f.ist,
                                        &f.variante, "Variante 2", true);
            else
                F->PDFWertSkalaZeichnen(p, "Pfeil_Primaer", "Vorlagen/PfeilGrauDickNachOben.png",
                                        "Vorlagen/PfeilSchwarzNachOben.png", f.ist, &f.variante, "Variante 2", false);
            ASSERT_EQ(p.Texte.size(), 4u);
            for (const std::string& befund : p.Befunde(certprint_test::Druckbereich)) ADD_FAILURE() << befund;
            // The scale runs from 110 to 186 mm, its box's texts from 108 to 190 mm.
            for (const TFormpruefung::TText& t : p.Texte) {
                EXPECT_GE(t.Tinte.Links, 108 - 0.05) << t.Text;
                EXPECT_LE(t.Tinte.Rechts, 190 + 0.05) << t.Text;
            }
        }
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Guetesiegel, OverlaysByteForByte)
{
    const auto bild = [&](const char* name, int breite, const std::vector<uchar>& pixel, QImage::Format format) {
        QImage b(breite, 4, format);
        if (format == QImage::Format_Indexed8) {
            QVector<QRgb> palette(256);
            for (int i = 0; i < 256; ++i) palette[i] = qRgb(i, 255 - i, i / 2);
            b.setColorTable(palette);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < breite; ++x) b.scanLine(y)[x] = pixel[static_cast<size_t>(y * breite + x)];
        } else {
            b.fill(Qt::white);
        }
        const std::string p = Basis.Datei(name);
        EXPECT_TRUE(b.save(QString::fromStdString(p), "BMP"));
        return p;
    };
    std::vector<uchar> grund(16), oben(16, 255);
    for (int i = 0; i < 16; ++i) grund[static_cast<size_t>(i)] = static_cast<uchar>(i);
    oben[1] = 200, oben[6] = 0, oben[15] = 254;
    const std::string a = bild("grund.bmp", 4, grund, QImage::Format_Indexed8);
    const std::string b = bild("oben.bmp", 4, oben, QImage::Format_Indexed8);
    const std::string arbeit = Basis.Datei("arbeit.bmp");
    ASSERT_TRUE(F->AddMaskedImageToTempFile(a, arbeit, false));
    ASSERT_TRUE(F->AddMaskedImageToTempFile(b, arbeit, true));
    QImage e(QString::fromStdString(arbeit));
    ASSERT_EQ(e.format(), QImage::Format_Indexed8);
    std::vector<uchar> erwartet = grund;
    erwartet[1] = 200, erwartet[6] = 0, erwartet[15] = 254;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(e.constScanLine(y)[x], erwartet[static_cast<size_t>(y * 4 + x)]) << x << y;
    EXPECT_TRUE(Meldungen().empty());

    // Another size, or not 8 bits a pixel: the message, the work file unchanged.
    const std::string schmal = bild("schmal.bmp", 3, std::vector<uchar>(12, 1), QImage::Format_Indexed8);
    const std::string farbig = bild("farbig.bmp", 4, {}, QImage::Format_RGB32);
    const std::string vorher = SiegelDateiLesen(arbeit);
    EXPECT_FALSE(F->AddMaskedImageToTempFile(schmal, arbeit, true));
    EXPECT_FALSE(F->AddMaskedImageToTempFile(farbig, arbeit, true));
    EXPECT_EQ(SiegelDateiLesen(arbeit), vorher);
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[0], Cp1252ToUtf8("AddMaskedImageToTempFile: Bilder haben nicht identische Gr\xF6\xDF"
                                           "e: :<" +
                                           schmal + "> , <" + arbeit + ">"));
}

TEST_F(Guetesiegel, TheSealMarkFile)
{
    const std::string echt = SiegelDateiLesen(SiegelProgrammordner() + "Vorlagen/dgx2.txt");
    ASSERT_EQ(echt.size(), 100u + 61881u);
    EXPECT_EQ(echt.compare(100, 8, "\x89PNG\r\n\x1a\n"), 0);
    SiegelAn();
    F->GueteSiegelID = "vexa-AB1234-00001";
    fs::create_directories(Basis.Datei("p/Vorlagen"));
    F->Programmordner = Basis.Datei("p/");
    const std::string datei = Basis.Datei("siegel.ovr");
    std::ofstream(datei, std::ios::binary)
        << "1\t1\tGueteSiegel_Pos\r\n0,01\t0\tGueteSiegel_Scale\r\n2\t2\tGueteSiegelID\r\n";
    // Short, or no picture behind the header: the message, and the identifier all the same.
    for (const std::string& inhalt : {echt.substr(0, 100 + 61880), std::string(100 + 61881, 'x')}) {
        std::ofstream(Basis.Datei("p/Vorlagen/dgx2.txt"), std::ios::binary) << inhalt;
        ASSERT_TRUE(VexaCommons().LoadCoor(datei));
        TAufzeichner k;
        F->GueteSiegelZeichnen(k);
        ASSERT_EQ(k.Eintraege.size(), 1u);
        EXPECT_EQ(k.Eintraege[0].Text, "vexa-AB1234-00001");
    }
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[1], "Fehler beim Laden der Siegel-Datei");
    // The real one draws, and leaves no file behind in the temporary folder.
    std::ofstream(Basis.Datei("p/Vorlagen/dgx2.txt"), std::ios::binary) << echt;
    ASSERT_TRUE(VexaCommons().LoadCoor(datei));
    TAufzeichner k;
    F->GueteSiegelZeichnen(k);
    ASSERT_EQ(k.Eintraege.size(), 2u);
    EXPECT_EQ(k.Eintraege[0].Art, "bild");
    EXPECT_FALSE(fs::exists(k.Eintraege[0].Text));
    EXPECT_NEAR(k.Eintraege[0].Groesse, 0.1, 1e-9);
}

TEST_F(Guetesiegel, TheSealPagesAndAGridAsPictures)
{
    TEinstellungen& e = Einstellungen();
    e.name = "Anna Beispiel", e.firma = "Planungsb\xFCro Beispiel", e.strasse = "Am Markt 1";
    e.plz = "48143 M\xFCnster", e.vexaNr = "AB1234";
    F->Zertifikatsnummer = "AB1234-K2X9Q";
    SiegelAusfuellen();
    const std::string ziel = Basis.Datei("siegel.pdf");
    Startwerte().PdfZielGegeben = true;
    Startwerte().PdfZielDatei = ziel;
    // The agency's check gives the certificate its number: the seal prints that one.
    std::vector<std::string> pruefungen;
    F->GuetesiegelZugangPruefen = [&] {
        pruefungen.push_back("zugang");
        return true;
    };
    F->GuetesiegelOnlinePruefen = [&] {
        pruefungen.push_back("online " + F->GueteSiegelID);
        F->Zertifikatsnummer = "AB1234-K2X9R";
        return true;
    };
    ASSERT_TRUE(F->PDFAusgabe(10));
    for (const std::string& m : Meldungen()) ADD_FAILURE() << m;
    EXPECT_EQ(pruefungen, (std::vector<std::string>{"zugang", "online vexa-AB1234-K2X9Q"}));
    const std::string text = "pdftotext '" + ziel + "' - | grep -c 'vexa-AB1234-K2X9R' | grep -q '^[4-9]'";
    EXPECT_EQ(std::system(text.c_str()), 0); // pages 3, 7, 10 to 13 (page 1 went)
    // Each seal page read back: every label with its own figure beside it.
    using certprint_test::TLage;
    const char* const adresse = "Lindenweg 4, 48149 M\xC3\xBCnster";
    const certprint_test::TLabelPaar paare[] = {
        {{1}, "Objekt", adresse, TLage::Rechts},
        {{1}, "Fl\xC3\xA4" "che [m\xC2\xB2]", "40", TLage::Unter},
        {{1}, "mittl. U-Wert [W/(m\xC2\xB2\xC2\xB7K)]", "0,18", TLage::Unter},
        {{1}, "Anteil Verluste", "10 %", TLage::Unter},
        {{1}, "Au\xC3\x9F" "enwand", "80", TLage::Rechts},
        {{1}, "Au\xC3\x9F" "enwand", "0,50", TLage::Rechts},
        {{1}, "Au\xC3\x9F" "enwand", "20 %", TLage::Rechts},
        {{1}, "Fenster / T\xC3\xBCren", "2,80", TLage::Rechts},
        {{1}, "Bodenplatte / Kellerdecke", "40 %", TLage::Rechts},
        {{1}, "Baujahr", "1990", TLage::Unter},
        {{1}, "Anlagensystem", "Standardkessel", TLage::Unter},
        {{1}, "Leistung", "24 kW", TLage::Unter},
        {{1}, "Deckung", "100 %", TLage::Unter},
        {{1}, "Warmwasser", "Mit Heizung kombiniert", TLage::Rechts},
        {{1}, "Aussteller", "vexa-AB1234-K2X9R", TLage::Rechts},
        {{1}, "Datum", "16.12.2026", TLage::Ueber},
        {{2, 3}, "Lindenweg 4, 48149 M\xC3\xBCnster", "vexa-AB1234-K2X9R", TLage::Rechts},
        {{2, 3}, "U-Wert vorhanden", "0,18", TLage::Unter},
        {{2, 3}, "U-Wert empfohlen", "0,18", TLage::Unter},
        {{2}, "Au\xC3\x9F" "enwand", "ja", TLage::Rechts},
        {{2}, "Au\xC3\x9F" "enwand", "0,20", TLage::Rechts},
        {{3}, "Au\xC3\x9F" "enwand", "nein", TLage::Rechts},
        {{2, 3}, "empfohlene Anlage", "Brennwert-Kessel", TLage::Unter},
        {{2, 3}, "Heizung", "18 kW", TLage::Rechts},
        {{2, 3}, "Warmwasser", "Keine Ver\xC3\xA4nderung", TLage::Rechts},
        {{2}, "Endenergie", "38 %", TLage::Rechts},
        {{2}, "Prim\xC3\xA4renergie", "35 %", TLage::Rechts},
        {{3}, "Endenergie", "51 %", TLage::Rechts},
        {{3}, "Prim\xC3\xA4renergie", "51 %", TLage::Rechts},
        {{4}, "Geb\xC3\xA4udenutzfl\xC3\xA4" "che A_N [m\xC2\xB2]", "187", TLage::Rechts},
        {{4}, "Kompaktheit A/V_e [1/m]", "0,62", TLage::Rechts},
        {{4}, "H'_T f\xC3\xBCr Neubau [W/(m\xC2\xB2\xC2\xB7K)]", "0,55", TLage::Rechts},
        {{4}, "Bodenplatte / Kellerdecke: Fl\xC3\xA4" "che [m\xC2\xB2]", "160", TLage::Rechts},
        {{4}, "Heizung: Verteilungsverluste [kWh/(m\xC2\xB2\xC2\xB7" "a)]", "4,1", TLage::Rechts},
        {{4}, "Warmwasser: Baujahr", "1990", TLage::Rechts},
    };
    // The key figures: the state, then variant 1, then variant 2, left to right on the row.
    const std::pair<const char*, const char*> kennwerte[] = {
        {"spez. Endenergiebedarf Q_E [kWh/(m\xC2\xB2\xC2\xB7" "a)]", "162,2 100,0 80,0"},
        {"Au\xC3\x9F" "enwand: U-Wert [W/(m\xC2\xB2\xC2\xB7K)]", "0,50 0,20 0,50"},
        {"Heizung: System", "Standardkessel Brennwert-Kessel Brennwert-Kessel"},
        {"Heizung: Energietr\xC3\xA4ger", "Heiz\xC3\xB6l EL Erdgas Erdgas"},
        {"Heizung: Leistung [kW]", "24 18 18"},
        {"Heizung: Erzeugeraufwandszahl e_g [-]", "1,30 1,05 1,05"},
    };
    std::map<int, int> siegelseiten;
    for (const auto& seite : certprint_test::Seitenwoerter(ziel)) {
        // A seal page carries "Gütesiegel <n>" in its head.
        int nr = 0;
        for (int n = 1; n <= 4; ++n)
            if (certprint_test::Beieinander(seite, "G\xC3\xBCtesiegel", std::to_string(n), TLage::Rechts)) nr = n;
        if (nr == 0) continue;
        ++siegelseiten[nr];
        certprint_test::PaareAufSeitePruefen(seite, nr, paare);
        if (nr == 4) {
            for (const auto& [label, werte] : kennwerte) EXPECT_EQ(SiegelZeileRechts(seite, label), werte) << label;
            // The figures of a column end on one right edge, whatever their places: 420 and
            // 0,62 and 162,2 of the state, 100,0 and 18 of variant 1, 80,0 and 18 of variant 2.
            std::vector<std::vector<double>> enden(3);
            for (const char* label : {"thermische H\xC3\xBCllfl\xC3\xA4" "che A [m\xC2\xB2]", "Kompaktheit A/V_e [1/m]",
                                      kennwerte[0].first, "Heizung: Leistung [kW]"}) {
                const auto rechts = SiegelWoerterRechts(seite, label);
                ASSERT_TRUE(rechts) << label;
                for (size_t k = 0; k < rechts->size() && k < 3; ++k) enden[k].push_back((*rechts)[k].X1);
            }
            for (const auto& spalte : enden) {
                ASSERT_GE(spalte.size(), 2u);
                for (double e : spalte) EXPECT_NEAR(e, spalte.front(), 0.3);
            }
        }
    }
    EXPECT_EQ(siegelseiten, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    const std::string bild = certprint_test::Bilddatei("certprint_guetesiegel");
    const std::string befehl = "pdftoppm -r 60 -png '" + ziel + "' '" + bild + "'";
    EXPECT_EQ(std::system(befehl.c_str()), 0);
    // The certificate pages 3 to 7 and the four seal pages.
    const std::string info = "pdfinfo '" + ziel + "' | grep -q '^Pages: *9$'";
    EXPECT_EQ(std::system(info.c_str()), 0);
    F->GuetesiegelOnlinePruefen = [] { return false; };
    fs::remove(ziel);
    EXPECT_FALSE(F->PDFAusgabe(10));
    EXPECT_FALSE(fs::exists(ziel));
    QWidget* w = F->GridQSMod1Anlage->GetWidget();
    ASSERT_NE(w, nullptr);
    F->TabSheetQSModTipps1->SetTabVisible(true);
    EXPECT_TRUE(w->grab().save(QString::fromStdString(certprint_test::Bilddatei("certprint_siegelgrid.png"))));
}

// A seal page without its ratings would be a wrong certificate: without a rating picture in
// the program folder the output says which and writes nothing.
TEST_F(Guetesiegel, WithoutARatingPictureThereIsNoSealOutput)
{
    Einstellungen().vexaNr = "AB1234";
    F->Zertifikatsnummer = "AB1234-K2X9Q";
    SiegelAusfuellen();
    F->GuetesiegelZugangPruefen = [] { return true; };
    F->GuetesiegelOnlinePruefen = [] { return true; };
    const std::string ordner = Basis.Datei("programm") + "/";
    fs::create_directories(ordner);
    fs::copy(F->Programmordner + "Vorlagen", ordner + "Vorlagen", fs::copy_options::recursive);
    fs::remove(ordner + "Vorlagen/qs_button_rot_print.bmp");
    F->Programmordner = ordner;
    const std::string ziel = Basis.Datei("ohne_bewertung.pdf");
    Startwerte().PdfZielGegeben = true;
    Startwerte().PdfZielDatei = ziel;
    EXPECT_FALSE(F->PDFAusgabe(10));
    EXPECT_FALSE(fs::exists(ziel));
    const std::vector<std::string> m = Meldungen();
    ASSERT_FALSE(m.empty());
    EXPECT_NE(m.back().find("qs_button_rot_print.bmp"), std::string::npos) << m.back();
}

} // namespace

namespace {

// The residential certificate with every page written: consumption rows and
// recommendations for the further pages, and the seal's four pages.
class Formlayout : public Guetesiegel
{
protected:
    std::vector<std::string> Pruefen(const std::string& name)
    {
        const std::string vorlagen = SiegelProgrammordner() + "Vorlagen/";
        return certprint_test::FormularPruefen(vorlagen + "template_20_mitQS.t4d", vorlagen + "coor.ovr", name,
                                               [&](TPdfKit& kit, int normal, int fett) {
                                                   F->PdfSchrift = normal;
                                                   F->PdfSchriftFett = fett;
                                                   F->PDFSeitenSchreiben(kit, 10);
                                               },
                                               certprint_test::Layoutordner() + "template_20_mitQS.layout");
    }
    void AllesAusfuellen()
    {
        certprint_test::VerbrauchAusfuellen(*F, 6);
        certprint_test::EmpfehlungenAusfuellen(*F, 10);
        F->cbEEHeizung->Check();
        F->cbFensterlueftung->Check();
        F->rbEVWWenthalten->Check();
        SiegelAusfuellen();
    }
};

// Every text the form writes with the tests' sample data stays inside its box and the
// printable area, clear of every other: pages 1 to 13.
TEST_F(Formlayout, TheSampleCertificateWithItsSealPagesHasNoFinding)
{
    AllesAusfuellen();
    certprint_test::BefundePruefen(Pruefen("certprint_layout_wg"));
    EXPECT_TRUE(Meldungen().empty());
}

// The same with every free text typed at length, as a user types it into the form's edits
// and cells, each far beyond what it takes: building type, street, town and building part,
// carriers, the variants' measures and the recommendations; the issuer's lines of 79
// characters.
TEST_F(Formlayout, NamesTypedAtLengthStayInsideTheirBoxes)
{
    AllesAusfuellen();
    for (auto [feld, wort, genommen] : std::initializer_list<std::tuple<const char*, const char*, size_t>>{
             {"Objekt_Typ", "Mehrfamilienhaus", 90},
             {"Objekt_Strasse", "Lindenallee", 100},
             {"Objekt_Ort", "Frankfurt am Main", 60},
             {"Objekt_Gebaeudeteil", "Geb\xE4udeteil", 127}}) {
        certprint_test::Tippen(*F->Edit(feld), layout::Lang(300, wort));
        EXPECT_EQ(F->Edit(feld)->GetCaption(), layout::Lang(300, wort).substr(0, genommen));
    }
    // The issuer's lines are the agency's in the seal's mode, set by the program, not typed.
    for (auto [feld, wort] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Aussteller_Vorname_Name", "Ingenieurin"},
                                                                    {"Aussteller_Firma", "Ingenieurb\xFCro"},
                                                                    {"Aussteller_Strasse_Nr", "Lindenallee"},
                                                                    {"Aussteller_PLZ_Ort", "Frankfurt am Main"}})
        F->Edit(feld)->SetCaption(layout::Lang(79, wort).c_str());
    struct TZelle
    {
        TEingabeGrid* grid;
        int col, von, bis;
        std::string text;
        size_t genommen;
    } const zellen[] = {
        {F->GridEnergieBedarf, 0, 1, 3, layout::Lang(100, "Fernw\xE4rme"), 60},
        {F->GridModVergleich, 2, 1, 1, layout::Lang(200, "1, 2, 3, 4, 5"), 140},
        {F->GridModVergleich, 4, 1, 1, layout::Lang(200, "1, 2, 3, 4, 5"), 110},
        {F->GridEnergieVerbrauch, 0, 1, 6, layout::Lang(100, "Fernw\xE4rme"), 55},
        {F->GridModTipps, 1, 1, 10,
         layout::Lang(200, "Au\xDF"
                           "enwand"),
         110},
        {F->GridModTipps, 2, 1, 10, layout::Lang(1200, "Beschreibungszeile"), 255},
    };
    for (const TZelle& z : zellen)
        for (int r = z.von; r <= z.bis; ++r) {
            certprint_test::Tippen(*z.grid, z.col, r, z.text);
            EXPECT_EQ(z.grid->GetCell(z.col, r), z.text.substr(0, z.genommen)) << z.col << "," << r;
        }
    certprint_test::BefundePruefen(Pruefen("certprint_layout_wg_lang"));
    EXPECT_TRUE(Meldungen().empty());
}

} // namespace
