// The KfW CO2 confirmation sheet on the recording device: the two tables with their
// systems, flat-rate items and placeholders, the guards of a variant or a result index the
// project does not hold, the title, remarks, confirmation and signature pages, and the
// whole sheet drawn to pictures to look at.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "shell/TProgrammDatenblaetter.h"

#include "dewpoint/text/TText.h"
#include "gdi/RecordingBackend.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "owl/TMDI.h"
#include "programm/OffeneFenster.h"
#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "toolbelt/QVRSprintf.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using gdi::TKind;

class TKfWCO2BlattTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        if (HasFatalFailure()) return;
        P = Zustand().Projekt();
        Vorgaben();
        W = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "KfW", BlattKfWCO2));
        ASSERT_NE(W, nullptr);
        SetSPRINTFCharacters('.', ','); // the shipped number form
    }
    void TearDown() override
    {
        for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) {
                k->Destroy();
                delete k;
            }
        ProcessPendingEvents();
        DatenblaetterSetzen(nullptr);
        SetSPRINTFCharacters('.', ',');
        TEnveloTest::TearDown();
    }
    // Two states on the first variant: system 1 as the form's first line, systems 2 and 3 absent.
    void Vorgaben()
    {
        P->KfWVarianteVorher = P->KfWVarianteNachher = 0;
        P->KfWFormularStand = 0;
        for (int s = 0; s < 2; ++s) {
            for (int j = 0; j < 3; ++j) {
                P->KfWHeizsystem[s][j] = j == 0 ? 0 : -1;
                image::SetField(P->KfWHeizsystemName[s][j], j == 0 ? "Erdgas" : "--");
                P->KfWFaktor[s][j] = j == 0 ? 0.27 : 0.0;
                P->KfWDeckungsanteil[s][j] = j == 0 ? 100.0 : 0.0;
                P->KfWEmission[s][j] = j == 0 ? 16.875 : 0.0;
            }
            P->KfWSolaranlage[s] = 0;
            P->KfWGutschriftAnrechnen[s] = 0;
            P->KfWGutschriftWert[s] = 0.0;
            P->KfWGutschrift[s] = 0.0;
            P->KfWEmission[s][3] = 16.875;
            P->KfWText[s][0] = '\0';
        }
    }
    TProjekt& V0() { return *P->Varianten[0]; }
    // A block on the shown page.
    void Block()
    {
        W->AktBlock = TBlock();
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(W->Druckbereich.left, 100, W->Druckbereich.right, 100);
        W->AktBlock.Seite = W->Text->SichtbareSeite + 1;
    }
    // The texts a page function drew, in order.
    std::vector<std::string> Texte(void (TDatenWindow::*seite)(TDC&, int))
    {
        TRecordingDC dc;
        Block();
        (W->*seite)(dc, 1);
        std::vector<std::string> t;
        for (const auto& r : dc.Records())
            if (r.Prim.Kind == TKind::Text) t.push_back(r.Prim.Text.Raw);
        return t;
    }
    static bool Hat(const std::vector<std::string>& texte, const std::string& text)
    {
        for (const auto& t : texte)
            if (t == text) return true;
        return false;
    }
    // The cells of one table row from column a, right after the row's first text.
    static std::vector<std::string> Nach(const std::vector<std::string>& texte, const std::string& erster, size_t n)
    {
        for (size_t i = 0; i < texte.size(); ++i)
            if (texte[i] == erster) return std::vector<std::string>(texte.begin() + static_cast<long>(i) + 1,
                                                                   texte.begin() + static_cast<long>(std::min(texte.size(), i + 1 + n)));
        return {};
    }
    TGesamtProjekt* P = nullptr;
    TDatenWindow* W = nullptr;
};

TEST_F(TKfWCO2BlattTest, TheTablesShowTheVariantsFiguresAndTheStoredEmissions)
{
    V0().V_e = 1000.0;
    V0().Jahreswertindex = 12;
    V0().Q_h[12] = 12345.678;
    const auto vorher = Texte(&TDatenWindow::KfWVorModernisierungZeichnen);
    EXPECT_TRUE(Hat(vorher, " Projekt:"));
    EXPECT_TRUE(Hat(vorher, " Vor der Modernisierung "));
    EXPECT_EQ(Nach(vorher, " beheiztes Geb\xE4udevolumen ", 1), std::vector<std::string>{"1.000,00"});
    EXPECT_EQ(Nach(vorher, " Geb\xE4udenutzfl\xE4" "che ", 1), std::vector<std::string>{"320,00"});
    EXPECT_EQ(Nach(vorher, " (nach EnEV berechneter) Jahresheizw\xE4rmebedarf ", 1), std::vector<std::string>{"12.345,68"});
    // System 1 with its figures, the absent systems 2 and 3 with their placeholders.
    EXPECT_EQ(Nach(vorher, " Erdgas", 4),
              (std::vector<std::string>{"0,27            ", "100,0 %       ", "16,9       ", " "}));
    EXPECT_EQ(Nach(vorher, " --", 4), (std::vector<std::string>{" --            ", " --       ", " --       ", " "}));
    EXPECT_EQ(Nach(vorher, " Summe ", 3), (std::vector<std::string>{" ", "100,0 %       ", "16,9       "}));
    // The shares of the sum row read 100.0 whatever the systems add up to.
    P->KfWDeckungsanteil[0][0] = 60.0;
    EXPECT_EQ(Nach(Texte(&TDatenWindow::KfWVorModernisierungZeichnen), " Summe ", 2)[1], "100,0 %       ");

    const auto nachher = Texte(&TDatenWindow::KfWNachModernisierungZeichnen);
    EXPECT_FALSE(Hat(nachher, " Projekt:"));
    EXPECT_TRUE(Hat(nachher, " Nach der Modernisierung "));
    // An absent flat-rate item is its placeholder and then those of a system row, in both tables.
    const std::string l12 = " --            ", l7 = " --       ";
    const auto folge = [](const std::vector<std::string>& t, const std::vector<std::string>& f) {
        return std::search(t.begin(), t.end(), f.begin(), f.end()) != t.end();
    };
    EXPECT_TRUE(folge(vorher, {l12, l12, l7, l7}));
    EXPECT_TRUE(folge(nachher, {l12, l12, l7, l7}));
}

// In either table each column's "--" ends where the figure it stands for ends: those of the
// absent systems and flat-rate items where the first system's factor, share and emission end,
// those of a deleted variant's V_e, A_N and Q_h where the variant's figures end.
TEST_F(TKfWCO2BlattTest, APlaceholderEndsWhereTheFigureItStandsForEnds)
{
    V0().V_e = 1000.0;
    V0().Jahreswertindex = 12;
    V0().Q_h[12] = 12345.678;
    // The right end of each figure or placeholder in the columns of the factor, the share and
    // the emission, by column; those above the systems' head row apart.
    struct TEnde {
        int Spalte, Ende; // [layout units]
        bool Kopf;
        std::string Text;
    };
    const auto enden = [&](void (TDatenWindow::*seite)(TDC&, int)) {
        TRecordingDC dc;
        Block();
        (W->*seite)(dc, 1);
        std::vector<TEnde> e;
        bool kopf = true;
        TRecordingDC mass;
        for (const auto& r : dc.Records()) {
            if (r.Prim.Kind != TKind::Text) continue;
            const std::string& t = r.Prim.Text.Raw;
            if (t == " Faktor f ") kopf = false;
            const int x = r.Prim.Text.Reference.x;
            if (t.find_first_not_of(' ') == std::string::npos || t.find_first_not_of(" 0123456789.,-%") != std::string::npos ||
                x < W->SpalteX[4] || x >= W->SpalteX[7])
                continue;
            mass.SelectObject(r.State.Font);
            const int spalte = x < W->SpalteX[5] ? 4 : x < W->SpalteX[6] ? 5 : 6;
            e.push_back({spalte, x + mass.GetTextExtent(t.substr(0, t.find_last_not_of(' ') + 1).c_str()).cx, kopf, t});
        }
        return e;
    };
    P->KfWSolaranlage[1] = 1;
    for (const auto seite : {&TDatenWindow::KfWVorModernisierungZeichnen, &TDatenWindow::KfWNachModernisierungZeichnen}) {
        const std::vector<TEnde> e = enden(seite);
        int placeholders = 0;
        for (int spalte = 4; spalte <= 6; ++spalte) {
            // The first system's figure of the column, the first below the head row.
            const auto figur = std::find_if(e.begin(), e.end(), [&](const TEnde& x) { return !x.Kopf && x.Spalte == spalte; });
            ASSERT_NE(figur, e.end()) << spalte;
            ASSERT_EQ(figur->Text.find("--"), std::string::npos) << figur->Text;
            for (const TEnde& x : e)
                if (!x.Kopf && x.Spalte == spalte) {
                    placeholders += x.Text.find("--") != std::string::npos;
                    // A unit apart at most, as the widths of the figures' characters round.
                    EXPECT_LE(std::abs(x.Ende - figur->Ende), 1) << "\"" << x.Text << "\" in column " << spalte << " against \"" << figur->Text << "\"";
                }
        }
        EXPECT_GE(placeholders, 7); // of systems 2 and 3 and at least one flat-rate item
    }
    // A deleted variant's figures.
    std::vector<TEnde> figuren;
    for (const TEnde& x : enden(&TDatenWindow::KfWVorModernisierungZeichnen))
        if (x.Kopf) figuren.push_back(x);
    ASSERT_EQ(figuren.size(), 3u);
    P->KfWVarianteVorher = -1;
    std::vector<TEnde> leer;
    for (const TEnde& x : enden(&TDatenWindow::KfWVorModernisierungZeichnen))
        if (x.Kopf) leer.push_back(x);
    ASSERT_EQ(leer.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(leer[i].Text, " --");
        EXPECT_LE(std::abs(leer[i].Ende - figuren[i].Ende), 1) << figuren[i].Text;
    }
}

TEST_F(TKfWCO2BlattTest, TheFlatRateItemsFollowTheFormEdition)
{
    V0().V_e = 1000.0;
    P->KfWSolaranlage[1] = 1;
    P->KfWGutschriftAnrechnen[1] = 1;
    struct Fall {
        int stand;
        double wert, gutschrift;
        const char* zeile;
        const char* abzug;
    } faelle[] = {
        {1, 80.0, -5.0, " Pauschal Zu- und Abluftanlage (WRG 80,00 %)", "-5,0       "},
        {0, 59.9, 0.0, " Pauschal Zu- und Abluftanlage (WRG 59,90 %)", "0,0       "},
        {2, 4.0, -5.0, " Pauschal Photovoltaikanlage (4,00 kW peak)", "-5,0       "},
        {2, 10.0, -10.0, " Pauschal Photovoltaikanlage (10,00 kW peak)", "-10,0       "},
        // An edition the form does not know reads as the first.
        {7, 80.0, -5.0, " Pauschal Zu- und Abluftanlage (WRG 80,00 %)", "-5,0       "},
    };
    for (const Fall& f : faelle) {
        P->KfWFormularStand = f.stand;
        P->KfWGutschriftWert[1] = f.wert;
        P->KfWGutschrift[1] = f.gutschrift;
        const auto t = Texte(&TDatenWindow::KfWNachModernisierungZeichnen);
        EXPECT_EQ(Nach(t, " Pauschal Solarkollektor ", 3),
                  (std::vector<std::string>{" --            ", " --       ", "-3,0       "}));
        EXPECT_EQ(Nach(t, f.zeile, 3), (std::vector<std::string>{" --            ", " --       ", f.abzug})) << f.stand;
    }
}

// A stored position that names no variant, or a result index beyond the series, prints the
// placeholders, never a figure read past the list or the array.
TEST_F(TKfWCO2BlattTest, APositionOrIndexOutsideTheProjectPrintsNoFigures)
{
    V0().V_e = 500.0;
    V0().Q_h[13] = 4321.0;
    V0().Jahreswertindex = 13;
    EXPECT_EQ(Nach(Texte(&TDatenWindow::KfWVorModernisierungZeichnen), " (nach EnEV berechneter) Jahresheizw\xE4rmebedarf ", 1),
              std::vector<std::string>{"4.321,00"});
    V0().Jahreswertindex = 14;
    EXPECT_EQ(Nach(Texte(&TDatenWindow::KfWVorModernisierungZeichnen), " (nach EnEV berechneter) Jahresheizw\xE4rmebedarf ", 1),
              std::vector<std::string>{" --"});
    V0().Jahreswertindex = 12;

    for (int16_t pos : {int16_t(-1), static_cast<int16_t>(P->Varianten.GetItemsInContainer())}) {
        P->KfWVarianteVorher = pos;
        EXPECT_EQ(W->KfWVariante(0), nullptr);
        const auto t = Texte(&TDatenWindow::KfWVorModernisierungZeichnen);
        EXPECT_EQ(Nach(t, " beheiztes Geb\xE4udevolumen ", 1), std::vector<std::string>{" --"}) << pos;
        EXPECT_EQ(Nach(t, " Erdgas", 3), (std::vector<std::string>{" --            ", " --       ", " --       "}));
        EXPECT_EQ(Nach(t, " Summe ", 3), (std::vector<std::string>{" ", " --       ", " --       "}));
        // The state says which variant is missing, and the stored saving is not printed.
        EXPECT_TRUE(Hat(t, " Vor der Modernisierung: Variante gel\xF6scht ")) << pos;
        EXPECT_EQ(Texte(&TDatenWindow::KfWBestaetigungZeichnen).back(),
                  " Keine CO2-Einsparung berechnet: die Variante vor der Modernisierung ist gel\xF6scht.");
        P->KfWVarianteNachher = pos;
        EXPECT_TRUE(Hat(Texte(&TDatenWindow::KfWNachModernisierungZeichnen), " Nach der Modernisierung: Variante gel\xF6scht "));
        EXPECT_EQ(Texte(&TDatenWindow::KfWBestaetigungZeichnen).back(),
                  " Keine CO2-Einsparung berechnet: die Varianten vor und nach der Modernisierung sind gel\xF6scht.");
        P->KfWVarianteNachher = 0;
    }
    P->KfWVarianteVorher = 0;
    EXPECT_TRUE(Hat(Texte(&TDatenWindow::KfWVorModernisierungZeichnen), " Vor der Modernisierung "));
}

// A state whose first system was never chosen (a new project's "--" with the form's f 0,81 and
// 100 %) prints no emission and no sum, and the confirmation computes no saving.
TEST_F(TKfWCO2BlattTest, AStateWithoutAChosenSystemPrintsNoEmission)
{
    image::SetField(P->KfWHeizsystemName[0][0], "--");
    P->KfWFaktor[0][0] = 0.81;
    P->KfWEmission[0][0] = P->KfWEmission[0][3] = 0.0;
    const auto t = Texte(&TDatenWindow::KfWVorModernisierungZeichnen);
    EXPECT_EQ(Nach(t, " --", 3), (std::vector<std::string>{" --            ", " --       ", " --       "}));
    EXPECT_EQ(Nach(t, " Summe ", 3), (std::vector<std::string>{" ", " --       ", " --       "}));
    EXPECT_EQ(Texte(&TDatenWindow::KfWBestaetigungZeichnen).back(),
              " Keine CO2-Einsparung berechnet: f\xFCr den Zustand vor der Modernisierung ist kein "
              "Energietr\xE4ger/Heizungssystem gew\xE4hlt.");
    image::SetField(P->KfWHeizsystemName[1][0], "--");
    EXPECT_EQ(Texte(&TDatenWindow::KfWBestaetigungZeichnen).back(),
              " Keine CO2-Einsparung berechnet: f\xFCr beide Zust\xE4nde ist kein Energietr\xE4ger/Heizungssystem gew\xE4hlt.");
    // Without a chosen system after the modernisation neither sum is printed; chosen, it is.
    const auto n = Texte(&TDatenWindow::KfWNachModernisierungZeichnen);
    EXPECT_EQ(Nach(n, " Summe ", 3), (std::vector<std::string>{" ", " --       ", " --       "}));
    image::SetField(P->KfWHeizsystemName[1][0], "Erdgas");
    EXPECT_EQ(Nach(Texte(&TDatenWindow::KfWNachModernisierungZeichnen), " Summe ", 3),
              (std::vector<std::string>{" ", "100,0 %       ", "16,9       "}));
}

TEST_F(TKfWCO2BlattTest, TitleConfirmationTextsAndSignature)
{
    // The title by the variant's proof and the form edition.
    const std::string kopf = "\n KfW-CO2-Geb\xE4udesanierungs-Programm, Ma\xDFnahme-Paket 4 ";
    struct Fall {
        int stand;
        const char* datum;
    } faelle[] = {{0, "(Datum: 02/2006)"}, {1, "(Datum: 11/2004)"}, {2, "(Datum: 12/2003)"}, {3, "(Datum: 02/2006)"}};
    for (const Fall& f : faelle) {
        P->KfWFormularStand = f.stand;
        TRecordingDC dc;
        Block();
        W->KfWTitelZeichnen(dc, 1);
        const std::string titel = W->Titeltext.data();
        EXPECT_EQ(titel.rfind(kopf + f.datum + "\n ", 0), 0u) << titel;
        const bool oeffentlich = titel == kopf + f.datum + "\n ";
        EXPECT_TRUE(oeffentlich || titel == kopf + f.datum + "\n (Randbedingungen weichen von DIN 4108-6 Tabelle D.3 ab)\n")
            << titel;
    }
    // The calculation basis follows the edition.
    P->KfWFormularStand = 1;
    TRecordingDC dc;
    Block();
    W->KfWBerechnungsgrundlagenZeichnen(dc, 0);
    EXPECT_NE(W->Blocktext.find("Zu- und Abluftanlage mit 60% WRG"), std::string::npos);
    P->KfWFormularStand = 2;
    W->KfWBerechnungsgrundlagenZeichnen(dc, 0);
    EXPECT_NE(W->Blocktext.find("Photovoltaik-Anlage um 400 kg CO2/\x1FkW_peak\x1F pro Jahr, jedoch nicht mehr als um 10 kg"),
              std::string::npos);

    // The saving, negative when the state after is worse.
    for (auto [vor, nach, text] : {std::tuple{42.5, 17.3, "25,2"}, std::tuple{1.0, 4.0, "-3,0"}}) {
        P->KfWEmission[0][3] = vor;
        P->KfWEmission[1][3] = nach;
        EXPECT_TRUE(Hat(Texte(&TDatenWindow::KfWBestaetigungZeichnen),
                        std::string(" Mit den Ma\xDFnahmen wird eine CO2-Einsparung von ") + text +
                            " kg pro m\xB2 Geb\xE4udenutzfl\xE4" "che und Jahr erreicht."));
    }

    // Empty author lines leave their cells blank; the dotted lines are always drawn.
    for (int z = 14; z <= 20; ++z) P->Beschreibung.Spalte1[z][0] = '\0';
    const std::string punkte = " . . . . . . . . . . . . . . . . . . . . . . . . . . . ";
    auto t = Texte(&TDatenWindow::KfWUnterschriftZeichnen);
    EXPECT_EQ(std::count(t.begin(), t.end(), punkte), 5);
    EXPECT_TRUE(Hat(t, " Name, Anschrift und Funktion des Aufstellers"));
    EXPECT_TRUE(Hat(t, " Tel.   Fax "));
    image::SetField(P->Beschreibung.Spalte1[14], "Ingenieurb\xFCro Kranz");
    image::SetField(P->Beschreibung.Spalte1[17], "12345");
    image::SetField(P->Beschreibung.Spalte1[18], "Musterstadt");
    image::SetField(P->Beschreibung.Spalte1[19], "0123 456");
    t = Texte(&TDatenWindow::KfWUnterschriftZeichnen);
    EXPECT_TRUE(Hat(t, " Ingenieurb\xFCro Kranz"));
    EXPECT_TRUE(Hat(t, " 12345 Musterstadt"));
    EXPECT_TRUE(Hat(t, " Tel. 0123 456  Fax "));
}

// The remark pages come only with a remark; the whole sheet drawn page by page.
TEST_F(TKfWCO2BlattTest, TheSheetListsItsPagesAndDrawsThem)
{
    const auto bloecke = [this] {
        W->BloeckeErfassen();
        W->SeitenUmbrechen();
        return W->Blockanzahl;
    };
    const int ohne = bloecke();
    image::SetField(P->KfWText[0], "Altbau von 1965,\nunged\xE4mmt.");
    EXPECT_EQ(bloecke(), ohne + 1);
    image::SetField(P->KfWText[1], "Au\xDF" "enwand mit 14 cm WDVS.");
    EXPECT_EQ(bloecke(), ohne + 2);
    Block();
    TRecordingDC dc;
    W->KfWBemerkungVorModernisierungZeichnen(dc, 0);
    EXPECT_EQ(W->Blocktext, "\nAltbau von 1965,\nunged\xE4mmt.\n");

    V0().V_e = 1000.0;
    P->KfWSolaranlage[1] = 1;
    ASSERT_GE(W->Text->Seitenanzahl, 1);
    for (int seite = 0; seite < W->Text->Seitenanzahl; ++seite) {
        QImage bild(891, 1260, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            TDC bilddc(bild);
            W->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            W->Paint(bilddc, false, r);
        }
        const std::string png = Datei("KfWCO2_" + std::to_string(seite + 1) + ".png");
        ASSERT_TRUE(bild.save(QString::fromStdString(png)));
        if (const char* ablage = std::getenv("BLATT_BILDER"))
            std::filesystem::copy_file(png, std::string(ablage) + "/" + std::filesystem::path(png).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
        EXPECT_NE(bild.pixel(45, 80), qRgb(255, 255, 255));
    }
}

// The main menu's command: the wizard confirmed as it stands, the computation succeeds and
// the real sheet opens with its pages (no remark: seven), once.
TEST_F(TKfWCO2BlattTest, TheCommandOpensTheRealSheetAfterTheWizard)
{
    W->Destroy();
    delete W;
    W = nullptr;
    ProcessPendingEvents();
    ASSERT_FALSE(Fensterverzeichnis().KfWCO2Blatt.Offen);
    V0().V_e = 1000.0;
    for (int i = 0; i < 2; ++i) {
        Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); });
        ASSERT_TRUE(Befehl(CM_KFW_CO2_NACHWEIS));
        ProcessPendingEvents();
        ASSERT_TRUE(Fensterverzeichnis().KfWCO2Blatt.Offen) << ::testing::PrintToString(BoxTexte());
    }
    auto* w = dynamic_cast<TDatenWindow*>(Fensterverzeichnis().KfWCO2Blatt.Fenster);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Art, 19);
    size_t blaetter = 0;
    for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren()) blaetter += dynamic_cast<TDatenWindow*>(k) != nullptr;
    EXPECT_EQ(blaetter, 1u);
    w->BloeckeErfassen();
    w->SeitenUmbrechen();
    EXPECT_EQ(w->Blockanzahl, 1 + 7); // the page frame's block and the seven pages
}

} // namespace
