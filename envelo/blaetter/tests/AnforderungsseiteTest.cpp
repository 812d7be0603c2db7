// The requirements page of the project sheet: the explanatory paragraph by proof kind and
// edition, the two tables with their present and permitted values and verdicts on the
// recording device, the number options, the texts the page fills in as formats, and the page
// of the sample project as a golden page log and as pictures.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/bauphysik/Anforderungsseite.h"
#include "shell/TProgrammDatenblaetter.h"

#include "dewpoint/text/TText.h"
#include "gdi/RecordingBackend.h"
#include "balance/TEnergiebilanz.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "owl/TMDI.h"
#include "programm/Datenblaetter.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"
#include "support/PdfTestHilfen.h"

#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gdi::TKind;
using namespace anforderungsseite;

// Windows-1252 from UTF-8 (the texts of this file are UTF-8, the program's Windows-1252).
std::string W(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()).toLatin1().toStdString(); }

class TAnforderungsseiteTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        if (HasFatalFailure()) return;
        P = Zustand().Projekt();
        Fenster = dynamic_cast<TDatenWindow*>(
            Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Projekt", BlattProjekt));
        ASSERT_NE(Fenster, nullptr);
        SetSPRINTFCharacters('.', ','); // the shipped number form
        V = P->AktVariante;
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
        Zustand().DezimalstellenQP = Zustand().DezimalstellenHT = 2;
        TEnveloTest::TearDown();
    }
    // A residential building to be erected with normal inside temperatures under the edition
    // given (2, 0 or 1), monthly balance, both checks met.
    void Wohnneubau(int ausgabe)
    {
        V->EnEVAusgabe = static_cast<int16_t>(ausgabe);
        V->Wert227 = ausgabe == 2 ? 0 : 10000;
        V->Wert231 = ausgabe == 1 ? 5000 : 0;
        V->Gebaeudetyp = 0;
        V->Bestandsgebaeude = 0;
        V->BestandMassnahme = 0;
        V->AVePruefung = 0;
        V->KleinesGebaeude = 0;
        V->Sonderheizung = 0;
        V->SonderfallAusgabe1 = 1;
        V->Nutzung = 0;
        V->Zusatzanforderung = 0.0;
        V->VereinfachtesVerfahren = 0;
        V->Verfahrensindex = 0;
        V->Jahreswertindex = 12;
        V->Ausweisschalter1 = 0;
        V->Kuehlung = 0;
        V->Lueftungsanlage = 0;
        V->Bauteilflaeche = 300.0;
        V->Fensterflaeche = 50.0;
        V->V_e = 700.0;
        V->A_N = 224.0;
        V->Q_h[12] = 15000.0;
        V->Q_h[13] = 16000.0;
        V->Q_W = 2800.0;
        V->e_P[0] = 1.25;
        V->e_P[1] = 1.5;
        V->Q_P[0] = 22250.0;
        V->Q_P[1] = 28200.0;
        V->QPDoppelStrich[0] = 99.33;
        V->QPDoppelStrich[1] = 125.89;
        V->QPStrich[0] = 31.79;
        V->QPStrich[1] = 40.29;
        V->QPDoppelStrichMax[0] = 120.5;
        V->QPStrichMax = 38.6;
        V->HTStrich[0] = 0.4123;
        V->HTStrich[1] = 0.4567;
        V->HTStrichMax[0] = 0.6;
        V->PruefungQP[0] = V->PruefungQP[1] = 1;
        V->PruefungHT[0] = V->PruefungHT[1] = 1;
        V->PruefungGesamt[0] = V->PruefungGesamt[1] = 1;
        V->EnEVErfuellt = V->NachweisErfuellt = 1;
        V->SWZuPruefen = 0; // no summer proof asked (the sample has no summer room)
        for (int16_t* z : {&V->ZaWaermebruecken, &V->ZaFugendurchlaessigkeit, &V->ZaHeizkessel, &V->ZaCEKennzeichnung,
                           &V->ZaNiedertemperaturkessel, &V->ZaPrimaerenergiebedarf, &V->ZaKesseldaemmung,
                           &V->ZaVerteilung, &V->ZaZentralheizung, &V->ZaUmwaelzpumpe, &V->ZaZirkulationspumpe,
                           &V->ZaWarmwasserspeicher, &V->ZaRaumweiseRegelung, &V->ZaRohrleitungen, &V->ZaDaemmstoff035,
                           &V->ZaDaemmdickenVermindert, &V->ZaDaemmdicken, &V->ZaDichtheit, &V->ZaZuluftKuehlung,
                           &V->ZaLuftwechsel, &V->ZaWRGKennwerte, &V->ZaNutzerBeeinflussung, &V->ZaWRGVorrang,
                           &V->SWErgebnis, &V->Mindestwaermeschutz})
            *z = 0;
        ASSERT_EQ(WelcherNachweisEnEV(*V), 0);
    }
    void Block()
    {
        Fenster->AktBlock = TBlock();
        Fenster->AktBlock.Rechteck = Fenster->AktBlock.Inhalt =
            TRect(Fenster->Druckbereich.left, 100, Fenster->Druckbereich.right, 100);
        Fenster->AktBlock.Seite = Fenster->Text->SichtbareSeite + 1;
    }
    // The texts the page drew (UTF-8), in order; the pieces of a formula written one after the
    // other are one text in the notation of the page's sources: a lowered index after a "_", a
    // raised exponent after a "^".
    std::vector<std::string> Texte()
    {
        TRecordingDC dc;
        Block();
        Fenster->AnforderungenZeichnen(dc, 1);
        std::vector<std::string> t;
        const gdi::TRecord* vorige = nullptr;
        const gdi::TRecord* grund = nullptr; // the formula's first piece
        for (const auto& r : dc.Records()) {
            if (r.Prim.Kind != TKind::Text) continue;
            const gdi::TTextRun& x = r.Prim.Text;
            const bool folgt = vorige && !x.FromDrawText && !vorige->Prim.Text.FromDrawText &&
                               std::abs(vorige->Prim.Text.Reference.x + vorige->Prim.Text.Extent.cx - x.Reference.x) <= 1 &&
                               std::abs(vorige->Prim.Text.Reference.y - x.Reference.y) <= 8;
            if (!folgt) {
                t.push_back(x.Utf8);
                grund = &r;
            } else {
                const int h = std::abs(r.State.Font.GetLogFont().lfHeight);
                const int g = std::abs(grund->State.Font.GetLogFont().lfHeight);
                const char* art = h >= g ? "" : x.Reference.y > grund->Prim.Text.Reference.y ? "_" : "^";
                t.back() += art + x.Utf8;
            }
            vorige = &r;
        }
        return t;
    }
    // The cells after the first text that begins with `erster`.
    static std::vector<std::string> Nach(const std::vector<std::string>& texte, const std::string& erster, size_t n)
    {
        for (size_t i = 0; i < texte.size(); ++i)
            if (texte[i].rfind(erster, 0) == 0)
                return std::vector<std::string>(texte.begin() + static_cast<long>(i) + 1,
                                                texte.begin() + static_cast<long>(std::min(texte.size(), i + 1 + n)));
        return {};
    }
    static bool Hat(const std::vector<std::string>& texte, const std::string& text)
    {
        return std::find(texte.begin(), texte.end(), text) != texte.end();
    }
    std::string Absatz() const { return Erlaeuterung(*V, WelcherNachweisEnEV(*V)); }
    static std::string Gerahmt(UINT id) { return "\n" + Text(id) + "\n"; }

    TGesamtProjekt* P = nullptr;
    TProjekt* V = nullptr;
    TDatenWindow* Fenster = nullptr;
};

// Every text the page uses as a format takes exactly the names it is given and holds no other
// conversion than "%%", in all three editions; and a stray conversion stays text.
TEST_F(TAnforderungsseiteTest, EveryFormatTextTakesExactlyTheNamesItIsGiven)
{
    Wohnneubau(2);
    for (const TFormattext& f : Formattexte()) {
        const std::string t = Text(f.Nummer);
        EXPECT_FALSE(t.empty()) << f.Nummer;
        int namen = 0;
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != '%') continue;
            if (t[i + 1] == 's') ++namen;
            else EXPECT_EQ(t[i + 1], '%') << f.Nummer << ": " << t.substr(i, 8);
            ++i;
        }
        EXPECT_EQ(namen, f.Namen) << f.Nummer;
    }
    EXPECT_EQ(Ausfuellen("a %d %s 100%% %n%", "X"), "a %d X 100% %n%");
}

// The paragraph of each proof kind and edition, as the texts stand.
TEST_F(TAnforderungsseiteTest, TheParagraphFollowsTheProofKindAndTheEdition)
{
    Wohnneubau(2);
    const std::string wohngebaeude = "'Zu errichtendes Wohngebäude'";
    EXPECT_EQ(Absatz(), W("Bei dem vorliegenden Projekt handelt es sich um ein " + wohngebaeude +
                          " mit 'normalen Innentemperaturen'. Es bestehen somit gemäß EnEV § 3 Anforderungen sowohl "
                          "an den Jahres-Primärenergiebedarf QP als auch an den spezifischen Transmissionswärmeverlust "
                          "HT (siehe folgende Tabelle). Ferner sind bei einem Fensterflächenanteil von über 30% die "
                          "Bedingungen für den sommerlichen Wärmeschutz einzuhalten."));
    Wohnneubau(0);
    EXPECT_EQ(Absatz(), W("Bei dem vorliegenden Projekt handelt es sich um ein " + wohngebaeude +
                          ". Es bestehen somit gemäß EnEV § 3 Anforderungen sowohl an den Jahres-Primärenergiebedarf "
                          "QP als auch an den spezifischen Transmissionswärmeverlust HT (siehe folgende Tabelle). "
                          "Ferner sind die Bedingungen für den sommerlichen Wärmeschutz einzuhalten."));
    V->VereinfachtesVerfahren = 1;
    EXPECT_EQ(Absatz(), W("Bei dem vorliegenden Projekt handelt es sich um ein " + wohngebaeude +
                          ". Es wird der vereinfachte Nachweis gemäß EnEV § 3 (2) 1. geführt.\nEs bestehen somit "
                          "Anforderungen sowohl an den Jahres-Primärenergiebedarf QP als auch an den spezifischen "
                          "Transmissionswärmeverlust HT (siehe folgende Tabelle). Ferner sind die Bedingungen für den "
                          "sommerlichen Wärmeschutz einzuhalten."));

    struct TFall {
        const char* name;
        std::function<void(TProjekt&)> setzen;
        int art;
        std::string absatz; // UTF-8
    };
    const std::vector<TFall> faelle = {
        {"kind 4 with combined heat and power", [](TProjekt& v) { v.Sonderheizung = 1; }, 4,
         "Bei dem vorliegenden Projekt handelt es sich um ein 'Zu errichtendes Wohngebäude' mit 'normalen "
         "Innentemperaturen'. Das Gebäude wird zu mindestens 70% durch Kraft-Wärme-Kopplung beheizt. Es bestehen somit "
         "gemäß EnEV § 3 Anforderungen an den spezifischen Transmissionswärmeverlust (siehe folgende Tabelle)."},
        {"kind 7 with other heat generators",
         [](TProjekt& v) { v.Bestandsgebaeude = 1; v.AVePruefung = 1; v.Sonderheizung = 4; }, 7,
         "Bestehendes Gebäude, jedoch A/Ve-Prüfung. Das Gebäude wird überwiegend mit sonstigen Wärmeerzeugern, für "
         "welche keine Regeln der Technik vorliegen, beheizt. Es bestehen Anforderungen an den spezifischen "
         "Transmissionswärmeverlust. "},
        {"kind 7 with combined heat and power",
         [](TProjekt& v) { v.Bestandsgebaeude = 1; v.AVePruefung = 1; v.Sonderheizung = 1; }, 7,
         "Bestehendes Gebäude, jedoch A/Ve-Prüfung. Das Gebäude wird zu mindestens 70% durch Kraft-Wärme-Kopplung "
         "beheizt. Es bestehen Anforderungen an den spezifischen Transmissionswärmeverlust. "},
        {"an office of kind 1 under edition code 1",
         [](TProjekt& v) { v.EnEVAusgabe = 1; v.Wert227 = 10000; v.Wert231 = 5000; v.Gebaeudetyp = 1; v.Nutzung = 1; }, 1,
         "Bei dem vorliegenden Projekt handelt es sich um ein 'Zu errichtendes Bürogebäude' mit 'niedrigen "
         "Innentemperaturen'. Das Gebäude wird überwiegend mit sonstigen Wärmeerzeugern, für die in DIN V 18599-2 "
         "keine Berechnungsregeln angegeben sind, beheizt. Es bestehen somit gemäß EnEV § 4 Anforderungen an den "
         "spezifischen Transmissionswärmetransferkoeffizienten (siehe folgende Tabelle)."},
        {"kind 1 under edition code 0 (the text written in the form of 7846)",
         [](TProjekt& v) { v.EnEVAusgabe = 0; v.Wert227 = 10000; v.Gebaeudetyp = 1; }, 1,
         "Bei dem vorliegenden Projekt handelt es sich um ein 'Zu errichtendes Wohngebäude' mit 'niedrigen "
         "Innentemperaturen'. Es bestehen somit gemäß EnEV § 4 Anforderungen an den spezifischen "
         "Transmissionswärmeverlust (siehe folgende Tabelle)."},
        {"kind 13, changes of components, edition code 0",
         [](TProjekt& v) { v.EnEVAusgabe = 0; v.Wert227 = 10000; v.Bestandsgebaeude = 1; v.AVePruefung = 0; }, 13,
         "\nEs bestehen weder Anforderungen an den Primärenergiebedarf noch an die Transmissionswärmeverluste.\nEs "
         "bestehen Anforderungen an die U-Werte der geänderten Bauteile gemäß EnEV Anlage 3 Tabelle 1 Spalte 3.\n"},
        {"kind 15, restricted requirements, edition code 0",
         [](TProjekt& v) { v.EnEVAusgabe = 0; v.Wert227 = 10000; v.Gebaeudetyp = 2; }, 15,
         "\nFür den vorliegenden Gebäudetyp gilt nur § 13 der EnEV (Inbetriebnahme von Heizkesseln).\n"},
        {"kind 6 without construction measures",
         [](TProjekt& v) { v.Bestandsgebaeude = 1; v.BestandMassnahme = 3; }, 6,
         "\nBestehendes Gebäude, Berechnung nach dem A/Ve-Verfahren, keine bauliche Maßnahmen, d.h. es bestehen keine "
         "Anforderungen an den Primärenergiebedarf und an die Transmissionswärmeverluste.\n"},
        {"an energy renovation to new-build level",
         [](TProjekt& v) { v.Bestandsgebaeude = 1; v.BestandMassnahme = 2; }, 0,
         "Bei dem vorliegenden Projekt handelt es sich um ein 'Bestehendes Gebäude: Energetische Sanierung auf "
         "Neubau-Niveau nach EnEV' mit 'normalen Innentemperaturen'. Es bestehen somit gemäß EnEV § 3 Anforderungen "
         "sowohl an den Jahres-Primärenergiebedarf QP als auch an den spezifischen Transmissionswärmeverlust HT (siehe "
         "folgende Tabelle). Ferner sind bei einem Fensterflächenanteil von über 30% die Bedingungen für den "
         "sommerlichen Wärmeschutz einzuhalten."},
        {"settings outside the listed values", [](TProjekt& v) { v.Bestandsgebaeude = 3; }, -1, ""},
    };
    for (const TFall& f : faelle) {
        Wohnneubau(2);
        f.setzen(*V);
        EXPECT_EQ(WelcherNachweisEnEV(*V), f.art) << f.name;
        EXPECT_EQ(Absatz(), W(f.absatz)) << f.name;
    }
}

// The tables of a residential building to be erected: labels, figures with the table's
// number forms, the A/Ve cell, the verdicts and the paragraph of both checks met.
TEST_F(TAnforderungsseiteTest, TheTablesShowTheFiguresOfTheReportedCalculation)
{
    Wohnneubau(2);
    auto t = Texte();
    EXPECT_EQ(Nach(t, "Heizwärmebedarf Q_h", 3), (std::vector<std::string>{"15.000,00 ", " kWh/a ", " "}));
    EXPECT_EQ(Nach(t, "Spezif. Heizwärmebedarf Q''_h", 2), (std::vector<std::string>{"66,96 ", " kWh/m²a "}));
    EXPECT_EQ(Nach(t, "Wärmebed. für Warmwasser Q_W", 3),
              (std::vector<std::string>{"2.800,00 ", " kWh/a ", " Q_W = 12,5(kWh/m²a)·A_N"}));
    EXPECT_EQ(Nach(t, "Anlagenaufwandszahl e_P", 1), std::vector<std::string>{"1,25 "});
    EXPECT_EQ(Nach(t, "Primärenergiebedarf Q_P", 3),
              (std::vector<std::string>{"22.250,00 ", " kWh/a ", " Q_P = (Q_h + Q_W)·e_P"}));
    EXPECT_FALSE(Hat(t, "Primärenergiebed. für Kühlung Q_c"));
    EXPECT_EQ(Nach(t, " A     Summe der Hüllflächen", 2), (std::vector<std::string>{"  ", "350,00 m² "}));
    EXPECT_EQ(Nach(t, " V_e    beheiztes Gebäudevolumen", 2), (std::vector<std::string>{"  ", "700,00 m³ "}));
    EXPECT_TRUE(Hat(t, " A/V_e =  0,50 "));
    EXPECT_TRUE(Hat(t, "m-1")); // m and its exponent, raised
    EXPECT_EQ(Nach(t, " A_N   Gebäudenutzfläche", 2), (std::vector<std::string>{"  ", "224,00 m² "}));
    EXPECT_EQ(Nach(t, " Energiebedarf", 5),
              (std::vector<std::string>{" ", "vorhanden", "zulässig", "Anforderungen", "Bemerkungen"}));
    EXPECT_EQ(Nach(t, " Primärenergiebedarf Q''_P = Q_P/A_N [kWh/m²a]", 4),
              (std::vector<std::string>{" ", " 99,33 ", " 120,50 ", " erfüllt "}));
    EXPECT_EQ(Nach(t, " Spez. Transmissionswärmeverlust H'_T [W/(m²K)]", 4),
              (std::vector<std::string>{" ", " 0,41 ", " 0,60 ", " erfüllt "}));
    // The verdict below names Q_P and H'_T with their indices lowered, as the table does.
    EXPECT_EQ(Nach(t, " Spez. Transmissionswärmeverlust", 6).back(),
              "Die Anforderung bezüglich des Primärenergiebedarfs Q_P und die Anforderung an den spezifischen "
              "Transmissionswärmeverlust H'_T sind erfüllt.");

    // The simplified procedure: the second element of each pair, Qh of the heating period.
    V->VereinfachtesVerfahren = 1;
    V->Verfahrensindex = 1;
    V->Jahreswertindex = 13;
    t = Texte();
    EXPECT_EQ(Nach(t, "Heizwärmebedarf Q_h", 1), std::vector<std::string>{"16.000,00 "});
    EXPECT_EQ(Nach(t, "Anlagenaufwandszahl e_P", 1), std::vector<std::string>{"1,50 "});
    EXPECT_EQ(Nach(t, " Primärenergiebedarf Q''_P = Q_P/A_N [kWh/m²a]", 2), (std::vector<std::string>{" ", " 125,89 "}));

    // With a credited ventilation system the monthly balance shows eP*, the simplified one eP.
    V->NormaleInnentemperatur = 1;
    V->Lueftungsanlage = 2;
    V->eta_WRG_Angabe = 0.8;
    EXPECT_TRUE(Hat(Texte(), "Anlagenaufwandszahl e_P"));
    V->VereinfachtesVerfahren = 0;
    V->Verfahrensindex = 0;
    V->Jahreswertindex = 12;
    EXPECT_EQ(Nach(Texte(), "modifiz. Anlagenaufwandszahl e_P*", 1), std::vector<std::string>{"1,25 "});

    // Options: Q_P with three decimals, H'_T with four; the energy table keeps its own form.
    Zustand().DezimalstellenQP = 3;
    Zustand().DezimalstellenHT = 4;
    t = Texte();
    EXPECT_EQ(Nach(t, " Primärenergiebedarf Q''_P = Q_P/A_N [kWh/m²a]", 3),
              (std::vector<std::string>{" ", " 99,330 ", " 120,500 "}));
    EXPECT_EQ(Nach(t, " Spez. Transmissionswärmeverlust H'_T [W/(m²K)]", 3),
              (std::vector<std::string>{" ", " 0,4123 ", " 0,6000 "}));
    EXPECT_EQ(Nach(t, "Primärenergiebedarf Q_P", 1), std::vector<std::string>{"22.250,00 "});
}

// Buildings of other uses, cooling, the exponent form and missing figures.
TEST_F(TAnforderungsseiteTest, OtherUsesCoolingAndFiguresNotComputed)
{
    Wohnneubau(2);
    V->Nutzung = 2;
    auto t = Texte();
    EXPECT_EQ(Nach(t, "Spezif. Heizwärmebedarf Q'_h", 2), (std::vector<std::string>{"21,43 ", " kWh/m³a "}));
    EXPECT_EQ(Nach(t, "Wärmebed. für Warmwasser Q_W", 3), (std::vector<std::string>{"2.800,00 ", " kWh/a ", " "}));
    EXPECT_EQ(Nach(t, " A_N   Gebäudenutzfläche", 2), (std::vector<std::string>{"  ", " -- "}));
    EXPECT_EQ(Nach(t, " Primärenergiebedarf Q'_P = Q_P/V_e [kWh/m³a]", 3),
              (std::vector<std::string>{" ", " 31,79 ", " 38,60 "}));

    // Cooling counts under the editions 0 and 1 only.
    V->Nutzung = 0;
    V->Kuehlung = 2;
    V->Q_P_Kuehlung = 1200.0;
    V->q_P_Kuehlung = 8.0;
    V->Anteil_Kuehlung = 60.0;
    EXPECT_FALSE(Hat(Texte(), "Primärenergiebed. für Kühlung Q_c"));
    Wohnneubau(0);
    V->Kuehlung = 2;
    t = Texte();
    EXPECT_EQ(Nach(t, "Primärenergiebed. für Kühlung Q_c", 3),
              (std::vector<std::string>{"1.200,00 ", " kWh/a ", " Q_c = 8,0(kWh/m²a)·A_N·0,60"}));
    EXPECT_EQ(Nach(t, "Primärenergiebedarf Q_P", 3),
              (std::vector<std::string>{"22.250,00 ", " kWh/a ", " Q_P = (Q_h + Q_W)·e_P + Q_c"}));

    // At the exponent limit the figures are written whole.
    V->Q_h[12] = 2.5e6;
    EXPECT_EQ(Nach(Texte(), "Heizwärmebedarf Q_h", 1), std::vector<std::string>{"2.500.000 "});

    // A permitted value the balance could not compute: " -- ", judged neither way, and the
    // verdict names both figures as missing.
    V->QPDoppelStrichMax[0] = std::numeric_limits<double>::quiet_NaN();
    V->HTStrich[0] = std::numeric_limits<double>::quiet_NaN();
    t = Texte();
    EXPECT_EQ(Nach(t, " Primärenergiebedarf Q''_P = Q_P/A_N [kWh/m²a]", 4),
              (std::vector<std::string>{" ", " 99,33 ", " -- ", " -- "}));
    EXPECT_EQ(Nach(t, " Spez. Transmissionswärmeverlust H'_T [W/(m²K)]", 4),
              (std::vector<std::string>{" ", " -- ", " 0,60 ", " -- "}));
    EXPECT_EQ(Urteil(*V, 0), Text(IDS_AF_NICHT_GEFUEHRT) + " " + Text(IDS_AF_ES_FEHLT) +
                                 W(" Jahres-Primärenergiebedarf QP'', nicht berechnet; spezifischer "
                                   "Transmissionswärmeverlust H'T, nicht berechnet."));

    // The factor not computed for want of its table: the proof names the table.
    V->HTStrich[0] = 0.4123;
    V->QPDoppelStrichMax[0] = 120.5;
    V->QPDoppelStrich[0] = std::numeric_limits<double>::quiet_NaN();
    V->e_P[0] = std::numeric_limits<double>::quiet_NaN();
    V->Anlagenverfahren = 0;
    V->BilanzZusatz.FehlendeTabellen = {"Beiblatt1_2007_eP"};
    const std::string u = Urteil(*V, 0);
    V->BilanzZusatz.FehlendeTabellen.clear();
    EXPECT_NE(u.find(W("Jahres-Primärenergiebedarf QP'', nicht berechnet: die Anlagenaufwandszahl eP ist nicht berechnet "
                       "(Diagrammverfahren); Normtabelle ohne Werte (DIN V 4701-10 Beiblatt 1:2007-02): \"Beiblatt1_2007_eP\"")),
              std::string::npos)
        << u;
    EXPECT_NE(u.find("README"), std::string::npos) << u;
}

// The verdict paragraph states the one verdict with its reason, and names each check as the
// table above judges it: a failed check decides "nicht erfüllt" whatever is missing, and
// what is missing is named beside it; the further requirements are called met only when
// none is missing, and a Q_P'' not computed is called neither met nor failed.
TEST_F(TAnforderungsseiteTest, TheVerdictFollowsTheTableAndNamesWhatFailedOrIsMissing)
{
    const std::string sommer = W("Sommerlicher Wärmeschutz nicht nachgewiesen: kein Raum definiert (EnEV §3 (4))");
    const auto fehlt = [&](UINT lead, const std::string& was) { return " " + Text(lead) + " " + was + "."; };
    const struct {
        const char* was;
        bool qp, ht, summerMissing, weitere;
        const char* qpZeile;
        const char* htZeile;
        std::string urteil;
        bool qpNichtBerechnet = false;
    } faelle[] = {
        {"all met", false, false, false, false, " erfüllt ", " erfüllt ", Text(IDS_AF_ALLES_ERFUELLT)},
        {"Q_P failed", true, false, false, false, " nicht erfüllt ", " erfüllt ",
         Text(IDS_AF_QP_NICHT_ZUSATZ_ERFUELLT)},
        {"H'T failed, an additional one too", false, true, false, true, " erfüllt ", " nicht erfüllt ",
         Text(IDS_AF_HT_NICHT_ZUSATZ_NICHT)},
        {"both failed", true, true, false, false, " nicht erfüllt ", " nicht erfüllt ", Text(IDS_AF_ZUSATZ_ERFUELLT)},
        {"summer proof missing", false, false, true, false, " erfüllt ", " erfüllt ",
         Text(IDS_AF_NICHT_GEFUEHRT) + fehlt(IDS_AF_ES_FEHLT, sommer)},
        {"Q_P failed, summer proof missing", true, false, true, false, " nicht erfüllt ", " erfüllt ",
         Text(IDS_AF_QP_NICHT_ZUSATZ_OFFEN) + fehlt(IDS_AF_NICHT_NACHGEWIESEN, sommer)},
        {"H'T failed, summer proof missing", false, true, true, false, " erfüllt ", " nicht erfüllt ",
         Text(IDS_AF_HT_NICHT_ZUSATZ_OFFEN) + fehlt(IDS_AF_NICHT_NACHGEWIESEN, sommer)},
        {"both failed, summer proof missing", true, true, true, false, " nicht erfüllt ", " nicht erfüllt ",
         Text(IDS_AF_NICHTS_ERFUELLT_ZUSATZ_OFFEN) + fehlt(IDS_AF_NICHT_NACHGEWIESEN, sommer)},
        {"H'T failed, Q_P not computed", false, true, false, false, " -- ", " nicht erfüllt ",
         Text(IDS_AF_HT_ZUSATZ_ERFUELLT + 10000) +
             fehlt(IDS_AF_NICHT_NACHGEWIESEN, W("Jahres-Primärenergiebedarf QP'', nicht berechnet")),
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Wohnneubau(0);
        V->QPDoppelStrich[0] = 177.80; // against the permitted 144.71
        V->QPDoppelStrichMax[0] = f.qp ? 144.71 : 180.0;
        V->HTStrich[0] = 0.29;
        V->HTStrichMax[0] = f.ht ? 0.25 : 0.44;
        V->PruefungQP[0] = f.qp ? 2 : 1;
        V->PruefungHT[0] = f.ht ? 2 : 1;
        V->PruefungGesamt[0] = f.qp || f.ht ? 2 : 1;
        if (f.weitere) V->ZaWaermebruecken = 2;
        if (f.qpNichtBerechnet) V->QPDoppelStrich[0] = std::numeric_limits<double>::quiet_NaN();
        if (f.summerMissing) {
            V->SWZuPruefen = 1;
            V->SWNachweisart = 0;
            V->SWErgebnis = 2;
            ASSERT_TRUE(SommerNachweisOhneRaeume(*V));
        }
        V->NachweisErfuellt = V->EnEVErfuellt = f.qp || f.ht || f.summerMissing || f.weitere ? 0 : 1;
        const auto t = Texte();
        EXPECT_EQ(Nach(t, " Primärenergiebedarf Q''_P = Q_P/A_N [kWh/m²a]", 4).back(), f.qpZeile);
        EXPECT_EQ(Nach(t, " Spez. Transmissionswärmeverlust H'_T [W/(m²K)]", 4).back(), f.htZeile);
        EXPECT_EQ(Urteil(*V, 0), f.urteil);
        // The paragraph never says a check failed that its table row calls met.
        if (!f.ht) EXPECT_EQ(Urteil(*V, 0).find(W("H'T sind nicht erfüllt")), std::string::npos);
        if (f.qpNichtBerechnet) EXPECT_EQ(Urteil(*V, 0).find(W("QP ist erfüllt")), std::string::npos);
        if (f.summerMissing) EXPECT_EQ(Urteil(*V, 0).find(W("alle erfüllt")), std::string::npos);
    }
}

// Kinds with H'_T alone, no requirement at all, and the component procedure.
TEST_F(TAnforderungsseiteTest, VerdictsAndTablesByProofKind)
{
    Wohnneubau(2);
    // Kind 4: no Q_P check, so no energy table; the verdict is one of the H'_T texts.
    V->Sonderheizung = 1;
    V->PruefungQP[0] = 0;
    V->PruefungGesamt[0] = 1;
    ASSERT_EQ(WelcherNachweisEnEV(*V), 4);
    auto t = Texte();
    EXPECT_FALSE(Hat(t, "Heizwärmebedarf Q_h"));
    EXPECT_EQ(Nach(t, " Primärenergiebedarf Q''_P = Q_P/A_N [kWh/m²a]", 4),
              (std::vector<std::string>{" ", " -- ", " -- ", " keine "}));
    EXPECT_EQ(Urteil(*V, 4), Text(7887));
    // With the plant evaluated all the same the table and the present Q_P return.
    V->Ausweisschalter1 = 1;
    t = Texte();
    EXPECT_TRUE(Hat(t, "Heizwärmebedarf Q_h"));
    EXPECT_EQ(Nach(t, " Primärenergiebedarf Q''_P = Q_P/A_N [kWh/m²a]", 4),
              (std::vector<std::string>{" ", " 99,33 ", " -- ", " keine "}));
    V->PruefungHT[0] = 2;
    V->PruefungGesamt[0] = 2;
    V->ZaWaermebruecken = 2;
    EXPECT_EQ(Urteil(*V, 4), Text(7890));

    // Edition code 1, kind 1: the H'_T label and verdict of that edition.
    Wohnneubau(1);
    V->Gebaeudetyp = 1;
    V->PruefungQP[0] = 0;
    ASSERT_EQ(WelcherNachweisEnEV(*V), 1);
    t = Texte();
    EXPECT_TRUE(Hat(t, " Spez. Transmissionswärmetransferkoeffizient H'_T [W/(m²K)]"));
    EXPECT_EQ(Urteil(*V, 1), Text(22887));

    // Without construction measures: no permitted value, no requirement, no verdict.
    Wohnneubau(2);
    V->Bestandsgebaeude = 1;
    V->BestandMassnahme = 3;
    t = Texte();
    EXPECT_EQ(Nach(t, " Primärenergiebedarf Q''_P = Q_P/A_N [kWh/m²a]", 4),
              (std::vector<std::string>{" ", " 99,33 ", " -- ", " keine "}));
    EXPECT_EQ(Nach(t, " Spez. Transmissionswärmeverlust H'_T [W/(m²K)]", 4),
              (std::vector<std::string>{" ", " 0,41 ", " -- ", " keine "}));
    EXPECT_EQ(Urteil(*V, 6), "");

    // The component procedure: the framed paragraph and the verdict, no tables; the block
    // ends one text line below the verdict.
    Wohnneubau(0);
    V->Bestandsgebaeude = 1;
    V->AVePruefung = 0;
    V->PruefungGesamt[0] = 0;
    V->EnEVErfuellt = 0;
    t = Texte();
    EXPECT_FALSE(Hat(t, " Energiebedarf"));
    EXPECT_EQ(t.back(), "Die Anforderungen der Energieeinsparverordnung sind nicht erfüllt.");
    EXPECT_EQ(Fenster->AktBlock.Hoehe, 240 + Fenster->Text->Zeilenhoehe);
    // The measuring pass gives the same height and draws nothing.
    TRecordingDC dc;
    Block();
    Fenster->AnforderungenZeichnen(dc, 0);
    EXPECT_EQ(Fenster->AktBlock.Hoehe, 240 + Fenster->Text->Zeilenhoehe);
    for (const auto& r : dc.Records()) EXPECT_NE(r.Prim.Kind, TKind::Text);
}

// The page log of the sample project's variant (computed as it stands), and its pictures.
TEST_F(TAnforderungsseiteTest, TheSampleProjectsPage)
{
    (void)ProjektNeuBerechnen(*V);
    const auto zeichnen = [&](TDC& dc) {
        dc.SetBkMode(TRANSPARENT);
        Block();
        Fenster->AnforderungenZeichnen(dc, 1);
    };
    TRecordingDC dc(TSize(891, 1260));
    zeichnen(dc);
    std::ostringstream s;
    for (const auto& r : dc.Records()) {
        if (r.Prim.Kind == TKind::LineTo)
            s << "L " << r.Prim.Points[0].x << ' ' << r.Prim.Points[0].y << ' ' << r.Prim.Points[1].x << ' '
              << r.Prim.Points[1].y << '\n';
        else if (r.Prim.Kind == TKind::Text)
            s << "T " << r.Prim.Text.Reference.x << ' ' << r.Prim.Text.Reference.y << " |" << r.Prim.Text.Utf8 << "|\n";
    }
    const std::string pfad = std::string(SOURCE_DIR) + "/envelo/blaetter/tests/golden/anforderungen.log";
    if (std::getenv("GOLDEN_SCHREIBEN")) std::ofstream(pfad) << s.str();
    std::ifstream datei(pfad);
    ASSERT_TRUE(datei) << pfad;
    std::stringstream gold;
    gold << datei.rdbuf();
    EXPECT_EQ(s.str(), gold.str());

    QImage bild(891, 1260, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        TDC bilddc(bild);
        zeichnen(bilddc);
    }
    ASSERT_TRUE(bild.save("anforderungen.png"));
    QPdfWriter schreiber(QString("anforderungen.pdf"));
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
    schreiber.setResolution(108);
    {
        TDC pdf(schreiber);
        Fenster->Text->Drucken = 1;
        zeichnen(pdf);
        Fenster->Text->Drucken = 0;
    }
    EXPECT_GT(std::filesystem::file_size("anforderungen.pdf"), 1000u);
    EXPECT_EQ(PdfZahlbefunde("anforderungen.pdf"), std::vector<std::string>{});
}

} // namespace
