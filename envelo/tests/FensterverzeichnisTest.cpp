// The window directory with its look-up conditions, the refresh of every open window in
// its order, the chart record filled from the variants and the chart window made in its
// stored placement (a recording library of the test takes the calls in the chart library's place).

#include "EnveloTestHilfen.h"

#include "guidesteps/ProjekteinstellungenIds.h"
#include "programm/ChartDaten.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "shell/bauphysMDIClient.h"

#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"

#include "plotpane/TFormCharts.h"

#include "core/ByteImage.h"
#include "win/Profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Keeps every call and the image of every record; no window.
class TChartAufzeichnung : public TChartBibliothek
{
public:
    // Answers true so that the program goes on to show and fill the window; the test of the
    // opening expects exactly that sequence of three calls.
    bool CreateChart(const std::string& hilfeDatei, void*) override
    {
        HilfeDatei = hilfeDatei;
        Aufrufe.push_back("CreateChart");
        return true;
    }
    void ShowChart() override
    {
        // The call without a placement resets the kept one, so ChartWindow() then answers a
        // default placement and not that of an earlier call.
        Platzierung = {};
        Aufrufe.push_back("ShowChart");
    }
    void ShowChart(TChartWindowDaten daten) override
    {
        Platzierung = daten;
        std::string t = "ShowChart(";
        const auto w = daten.Werte();
        // A comma goes before each value but the first, so ten values give
        // "ShowChart(10,20,740,400,220,240,1,0,1,1)", which repeats the form of the INI entry
        // inside the brackets.
        for (size_t i = 0; i < w.size(); ++i) t += (i ? "," : "") + std::to_string(w[i]);
        Aufrufe.push_back(t + ")");
    }
    void ChartAktualisieren(const TChartDaten* daten) override
    {
        Aufrufe.push_back("ChartAktualisieren");
        // A null record is logged as a call but leaves no image, so Bilder can hold fewer entries
        // than there were refreshes. The image is a copy and stays readable after the caller's
        // record is gone.
        if (daten) Bilder.push_back(TChartDaten::ImageLayout().Bild(*daten));
    }
    TChartWindowDaten ChartWindow() override { return Platzierung; }
    void CloseChart() override { Aufrufe.push_back("CloseChart"); }
    void ChartVisible(short sichtbar) override { Aufrufe.push_back("ChartVisible(" + std::to_string(sichtbar) + ")"); }

    std::vector<std::string> Aufrufe;              // "CreateChart", "ShowChart", "ShowChart(...)", ...
    // The array size has to equal the size of the record's layout;
    // TheRecordHasItsFieldsAtTheirOffsets pins the same 6460 bytes.
    std::vector<std::array<uint8_t, 6460>> Bilder; // the records handed over, as images
    TChartWindowDaten Platzierung;                 // the placement last shown
    std::string HilfeDatei;
};

// Puts a recording library in the chart library's place for the test's time.
struct TChartMitschnitt
{
    // Each object installs a new recorder with an empty call list. In a test that starts the
    // program it has to stand before Starten(), because opening the project already creates and
    // fills the chart window. References got through ChartBibliothek() must not be used after this
    // object has gone.
    TChartMitschnitt() { ChartBibliothekSetzen(std::make_unique<TChartAufzeichnung>()); }
    ~TChartMitschnitt() { ChartBibliothekSetzen(nullptr); }
};

// Window pointers the refresh only hands on: the recorded posts stand for the windows.
std::array<char, 64> Attrappen;
// Gives the address of the i-th byte of Attrappen, so different numbers give different pointers
// that can be compared but must not be dereferenced. The index has to stay below 64; the largest
// one used here is 30.
TWindow* W(int i) { return reinterpret_cast<TWindow*>(&Attrappen[static_cast<size_t>(i)]); }

// Takes the posts of the refresh for as long as it lives. An and Werte grow together, so entry i
// of both belongs to the same post.
struct TPosten
{
    std::vector<TWindow*> An;
    std::vector<std::pair<WPARAM, LPARAM>> Werte;
    // Runs inside the post, before the window is noted, so a test can look at the state of the
    // project at the very moment a certain window is told.
    std::function<void(TWindow*)> Dabei;
    TPosten()
    {
        // The function holds the address of this object, so the destructor has to take it away
        // again; a later post would otherwise write into a destroyed object.
        SetPostfunktion([this](TWindow* w, UINT m, WPARAM wp, LPARAM lp) {
            EXPECT_EQ(m, WM_PROJEKT_NEU_BERECHNET);
            if (Dabei) Dabei(w);
            An.push_back(w);
            Werte.emplace_back(wp, lp);
        });
    }
    ~TPosten() { SetPostfunktion({}); }
};

// A variant the balance can start on: something placed, an envelope area and a volume.
TProjekt* Rechenbar(const char* name, int16_t nummer)
{
    auto* v = new TProjekt();
    image::SetField(v->Name, name);
    v->Nummer = nummer;
    v->PBauteile.Add(new TPBauteil());
    v->Bauteilflaeche = 200.0;
    v->V_e = 1000.0;
    // Both balances get the same values. A test that changes index 1 alone thereby shows which
    // index the chart reads for a variant.
    for (int b = 0; b < 2; ++b) {
        // 80 against 100 permitted gives 80 percent for the primary energy, and below 0.3 against
        // 0.6 gives 50 percent for the transmission.
        v->QPDoppelStrich[b] = 80.0;
        v->QPDoppelStrichMax[b] = 100.0;
        v->HTStrich[b] = 0.3;
        v->HTStrichMax[b] = 0.6;
        // Differs from H_T on purpose of the shares: 25 of 200 is 12.5 percent, while 25 of 150
        // would be 16.7, so the expected 12.5 proves that H_T is the divisor.
        v->H_T_ohneWB[b] = 150.0;
        v->H_T[b] = 200.0;
        v->Q_T_Summe[b] = 10000.0;
        v->Q_V_Summe[b] = 4000.0;
        v->Q_i_genutzt_Summe[b] = 3000.0;
        v->Q_P[b] = 20000.0;
        for (int k = 0; k < 8; ++k) v->H_T_Gruppen[b][k] = 25.0;
        // The last group is the surcharge; with 0 here the record's Zuschlag flag stays 0 until a
        // case sets a share.
        v->H_T_Gruppen[b][7] = 0.0;
    }
    v->Q_W = 2500.0;
    // The heating energy of the chart takes entry 12 of both solar arrays; the other entries keep
    // what the constructor gave them.
    v->Q_S_opak[12] = 500.0;
    v->Q_S_genutzt[12] = 2000.0;
    return v;
}

// Holds a program state without any window: a new project with three variants that can be
// computed, the second of them current. Tests change a variant through Variante() and then fill
// the record from the state.
class TChart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table test calls SetUp again for each case, so this has to begin a new project;
        // variants left from the case before would shift the columns.
        Zustand.ProjektAnlegen(false);
        for (int i = 0; i < 3; ++i) {
            TProjekt* v = Rechenbar(("Variante " + std::to_string(i)).c_str(), static_cast<int16_t>(i));
            Projekt().Varianten.Add(v);
        }
        Projekt().AktVariante = Variante(1);
    }
    TGesamtProjekt& Projekt() { return *Zustand.Projekt(); }
    TProjekt* Variante(int i)
    {
        // Counts through the container from 0 and answers null past its end, so Variante(2) is the
        // third variant and Variante(3) is null until more are added.
        int n = 0;
        for (TProjekt* v : Projekt().Varianten)
            if (n++ == i) return v;
        return nullptr;
    }
    TProgrammZustand Zustand;
};

TEST_F(TChart, ThreeVariantsTheSecondCurrentFillTheirColumns)
{
    const TChartDaten d = ChartDatenFuellen(Zustand);
    EXPECT_EQ(d.Anzahl, 3);
    EXPECT_EQ(d.AktuelleVariante, 1);
    EXPECT_STREQ(d.Namen[2], "Variante 2");
    EXPECT_EQ(d.Heizwaermebilanz[0], 1);
    // The permitted value is drawn as 100 percent and the variant's own values relative to it: 80
    // / 100 gives 80, 0.3 / 0.6 gives 50.
    EXPECT_DOUBLE_EQ(d.Anforderung[0], 100.0);
    EXPECT_DOUBLE_EQ(d.Primaerenergie[0], 80.0);
    EXPECT_DOUBLE_EQ(d.Transmission[0], 50.0);
    // Gains enter the record with a negative sign, losses with a positive one.
    EXPECT_DOUBLE_EQ(d.Q_i[0], -3000.0);
    // The known terms add up to 11000: 16500 of losses and hot water less 5500 of gains. Q_NA is
    // taken from the record itself, so this line checks the sum and not how Q_NA came about.
    EXPECT_DOUBLE_EQ(d.Heizenergie[0], 10000.0 + 4000.0 + 2500.0 - 3000.0 - 500.0 - 2000.0 + d.Q_NA[0]);
    // The first index is the group, the second the variant's column: 25 of 200 is 12.5 percent.
    EXPECT_DOUBLE_EQ(d.Transmissionsanteile[0][0], 12.5);
    EXPECT_EQ(d.Kuehlung, 0);
    EXPECT_EQ(d.Zuschlag, 0);
    EXPECT_EQ(d.Anzahl, 3);
    // The columns after the last variant stay empty.
    EXPECT_STREQ(d.Namen[3], "");
    EXPECT_DOUBLE_EQ(d.Anforderung[3], 0.0);
}

TEST_F(TChart, FlagsAndTheVariantsThatShowOnlyTheirName)
{
    // Each case changes the third variant alone, so its effects are looked for in column 2, while
    // Kuehlung and Zuschlag are flags of the whole record that one variant is enough to set.
    const struct
    {
        const char* fall;
        std::function<void(TProjekt&)> aendern;
        std::function<void(const TChartDaten&)> pruefen;
    } faelle[] = {
        {"cooling in a residential variant of the 2007 rules", [](TProjekt& v) { v.Kuehlung = 1; },
         [](const TChartDaten& d) { EXPECT_EQ(d.Kuehlung, 1); }},
        {"cooling under the 2002/2004 rules shows no cooling series",
         [](TProjekt& v) {
             // The cooling flag of the variant stays set here; the rules chosen by EnEVAusgabe
             // keep it out of the record.
             v.Kuehlung = 1;
             v.EnEVAusgabe = 2;
         },
         [](const TChartDaten& d) { EXPECT_EQ(d.Kuehlung, 0); }},
        {"one surcharge share above 0.0001", [](TProjekt& v) { v.H_T_Gruppen[0][7] = 1.0; },
         [](const TChartDaten& d) { EXPECT_EQ(d.Zuschlag, 1); }},
        {"low inside temperatures: shares, but no balance", [](TProjekt& v) { v.NormaleInnentemperatur = 0; },
         [](const TChartDaten& d) {
             EXPECT_EQ(d.Heizwaermebilanz[2], 0);
             EXPECT_DOUBLE_EQ(d.Transmission[2], 50.0);
             EXPECT_DOUBLE_EQ(d.Transmissionsanteile[1][2], 12.5);
             // The seven series of the balance have to be zero in this column, although the
             // variant itself still holds values such as Q_W = 2500.
             for (const double* spalte :
                  {d.Q_T, d.Q_V, d.Q_W, d.Q_i, d.Heizenergie, d.EndenergieWaerme, d.PrimaerenergieWaerme})
                 EXPECT_DOUBLE_EQ(spalte[2], 0.0);
         }},
        {"component procedure without the switch: the name alone",
         [](TProjekt& v) {
             // These two values select the component procedure; the next case adds Wert243 and
             // thereby gets the values back.
             v.Bestandsgebaeude = 1;
             v.BestandMassnahme = 0;
         },
         [](const TChartDaten& d) {
             EXPECT_STREQ(d.Namen[2], "Variante 2");
             EXPECT_DOUBLE_EQ(d.Anforderung[2], 0.0);
             EXPECT_DOUBLE_EQ(d.Transmission[2], 0.0);
             EXPECT_DOUBLE_EQ(d.Q_T[2], 0.0);
         }},
        {"component procedure with the switch: values, no permitted value",
         [](TProjekt& v) {
             v.Bestandsgebaeude = 1;
             v.BestandMassnahme = 0;
             v.Wert243 = 1;
         },
         [](const TChartDaten& d) {
             // The permitted value is left out while the ratio is still formed: 0.3 / 0.6 stays 50
             // percent.
             EXPECT_DOUBLE_EQ(d.Anforderung[2], 0.0);
             EXPECT_DOUBLE_EQ(d.Transmission[2], 50.0);
         }},
        {"heating-period balance: its values against the one permitted value the requirements keep",
         [](TProjekt& v) {
             v.Verfahrensindex = 1;
             // With both limits of index 1 at zero, the limits of index 0 have to serve: 90 / 100
             // gives 90 percent and 0.45 / 0.6 gives 75. Dividing by the limits of index 1 would
             // give no finite number.
             v.QPDoppelStrichMax[1] = v.HTStrichMax[1] = 0.0;
             v.QPDoppelStrich[1] = 90.0;
             v.HTStrich[1] = 0.45;
         },
         [](const TChartDaten& d) {
             EXPECT_DOUBLE_EQ(d.Primaerenergie[2], 90.0);
             EXPECT_DOUBLE_EQ(d.Transmission[2], 75.0);
         }},
        {"H_T of zero divides nothing, whatever H_T without bridges says", [](TProjekt& v) { v.H_T[0] = 0.0; },
         [](const TChartDaten& d) {
             // H_T_ohneWB is still 150 here, so a check of that value instead of H_T would let a
             // division by zero through.
             for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(d.Transmissionsanteile[k][2], 0.0);
         }},
        {"a name filling its field is cut and terminated", [](TProjekt& v) { std::memset(v.Name, 'N', sizeof v.Name); },
         [](const TChartDaten& d) { EXPECT_EQ(std::string(d.Namen[2]), std::string(29, 'N')); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Starts over from three unchanged variants, because the cases must not add up.
        SetUp();
        f.aendern(*Variante(2));
        const TChartDaten d = ChartDatenFuellen(Zustand);
        f.pruefen(d);
        // Looks at all 30 columns, also those without a variant, since an infinite or undefined
        // share would reach the drawing.
        for (int i = 0; i < 30; ++i)
            for (int k = 0; k < 8; ++k) EXPECT_TRUE(std::isfinite(d.Transmissionsanteile[k][i]));
    }
}

TEST_F(TChart, ThirtyOneVariantsFillThirtyColumns)
{
    // Adds the numbers 3 to 30, which makes 31 variants for the 30 columns of the record; the last
    // one is left out and nothing is written behind the arrays.
    for (int i = 3; i < 31; ++i) Projekt().Varianten.Add(Rechenbar("Mehr", static_cast<int16_t>(i)));
    Projekt().AktVariante = Variante(30);
    const TChartDaten d = ChartDatenFuellen(Zustand);
    EXPECT_EQ(d.Anzahl, 30);
    EXPECT_EQ(d.AktuelleVariante, 0); // the current one has no column
}

TEST(TChartDatenLayout, TheRecordHasItsFieldsAtTheirOffsets)
{
    EXPECT_EQ(image::LayoutVon<TChartDaten>::Groesse, 6460u);
    // Sets the first and last elements of several arrays, because these show a wrong element size
    // or a wrong start the soonest.
    TChartDaten d;
    d.Kuehlung = 1;
    d.Zuschlag = 1;
    d.Anzahl = 3;
    d.AktuelleVariante = 2;
    image::SetField(d.Namen[1], "Zwei");
    d.Heizwaermebilanz[29] = 1;
    d.Anforderung[0] = 100.0;
    d.PrimaerenergieKuehlung[29] = 4.5;
    d.Transmissionsanteile[7][29] = 7.25;
    const auto b = TChartDaten::ImageLayout().Bild(d);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 1);
    // The record is packed: two flag bytes, then a 32-bit number at the odd-looking offset 2 and
    // the next at 6. A compiler's own alignment would put the first at 4.
    EXPECT_EQ(image::GetI32(b.data(), 2), 3);
    EXPECT_EQ(image::GetI32(b.data(), 6), 2);
    // The names start at 10 and take 30 bytes each, so the second stands at 40. After 30 names the
    // flags run from 910 to 939, and the first series of doubles begins at 940.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()) + 40), "Zwei");
    EXPECT_EQ(b[939], 1);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 940), 100.0);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 4300 + 29 * 8), 4.5);
    // Eight groups of 30 doubles, 240 bytes each: 4540 + 1680 + 232 = 6452, so this value fills
    // the last eight bytes of the 6460.
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 4540 + 240 * 7 + 29 * 8), 7.25);
}

TEST_F(TChart, TheRefreshPostsInItsOrderAndRecomputesBeforeItsPosts)
{
    // The directory is shared by the whole program and outlives a test, so it is emptied before
    // and after.
    FensterverzeichnisLeeren();
    TOffeneFenster& f = Fensterverzeichnis();
    TRBauteil typ;
    // The windows are numbered in the order in which the refresh has to reach them; the expected
    // list below is then simply the count upwards.
    f.BibliothekBauteilblaetter.Eintragen(W(1));
    f.BibliothekFensterblaetter.Eintragen(W(2));
    f.Bauteildatenblaetter = {{W(3)}, {W(4)}};
    f.Periodendatenblaetter = {{W(5), &typ}};
    f.Temperaturverlaufblaetter = {{W(6)}};
    f.Fensterdatenblaetter = {{W(7)}};
    f.Glaserdiagramme = {{W(8)}};
    f.Temperaturdiagramme = {{W(9)}};
    f.Projektdatenblatt.Eintragen(W(10));
    f.Massendatenblatt.Eintragen(W(11));
    int n = 12;
    for (TEinzelfenster* e :
         {&f.Anlagenbewertung, &f.Energiebedarfsausweis, &f.KfWCO2Blatt, &f.Fassadendatenblatt, &f.Bauteiluebersicht,
          &f.Flaechendatenblatt, &f.Waermeschutznachweis, &f.Feuchteschutznachweis, &f.Bauteilkatalog,
          &f.Temperaturvergleich, &f.Glaservergleich, &f.Sommerschutzblatt, &f.Sommerschutzblatt2001})
        e->Eintragen(W(n++));
    f.Projektfenster = W(n++);
    // The project window is known to the directory and to the program state, so both get the same
    // pointer. The state's pointer is cleared at the end, before the fixture takes the state down.
    Zustand.ProjektFenster = reinterpret_cast<TProjektWindow*>(f.Projektfenster);
    f.Raumliste.Eintragen(W(n++));
    f.Raumliste2001.Eintragen(W(n++));
    f.Fenstereditoren = {{W(n++)}};
    f.Bauteileditoren = {{W(n++)}, {W(n++)}};
    // A window that closed: its flag and its pointer are gone.
    f.Feuchteschutznachweis.Austragen();

    // One entry in the masses makes their recomputation visible: this variant has nothing that
    // yields a sum, so the entry has disappeared afterwards.
    Variante(1)->BaustoffSummen.Add(TBaustoffSumme());
    TPosten posten;
    // Starts at 99, so a sheet that is not told at all cannot pass for one told after the
    // recomputation.
    size_t summenBeimPosten = 99;
    posten.Dabei = [&](TWindow* w) {
        if (w == W(11)) summenBeimPosten = Variante(1)->BaustoffSummen.GetItemsInContainer();
    };
    const TChartMitschnitt mitschnitt;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 7);
    std::vector<TWindow*> erwartet;
    for (int i = 1; i < n; ++i)
        if (i != 19) erwartet.push_back(W(i)); // 19: the moisture protection proof, closed
    EXPECT_EQ(posten.An, erwartet);
    // The first number of the post is the kind of the change, 2 for NeuBerechnetProjekt, the
    // second the value given by the caller.
    EXPECT_EQ(posten.Werte.front(), (std::pair<WPARAM, LPARAM>{2, 7}));
    EXPECT_EQ(summenBeimPosten, 0u) << "the masses are recomputed before their sheet is told";
    const auto& chart = dynamic_cast<TChartAufzeichnung&>(ChartBibliothek());
    // One refresh fills the chart once and neither creates nor shows its window again.
    EXPECT_EQ(chart.Aufrufe, std::vector<std::string>{"ChartAktualisieren"});
    FensterverzeichnisLeeren();
    Zustand.ProjektFenster = nullptr;
}

TEST_F(TChart, TheLookUpConditionsFindTheWindowOfTheirKey)
{
    TRBauteil a, b;
    a.Nummer = 3;
    b.Nummer = 4;
    TPBauteil p;
    // The first sheet belongs to a placed component of type a, the second to the type a itself,
    // the third to type b.
    const TFensterListe blaetter = {{W(1), &a, nullptr, &p}, {W(2), &a}, {W(3), &b}};
    EXPECT_EQ(ErstesFenster(blaetter, BauteilDatenPBauteilCondFunc, &p)->Fenster, W(1));
    // Entry 1 has the type a as well but is passed over, because it also names a placed component;
    // the sheet of the type itself is wanted.
    EXPECT_EQ(ErstesFenster(blaetter, BauteilDatenRBauteilCondFunc, &a)->Fenster, W(2));
    EXPECT_EQ(ErstesFenster(blaetter, BauteilWindowCondFunc, &b)->Fenster, W(3));
    // The window condition finds nothing although a stands in two entries, since both are
    // component sheets.
    EXPECT_EQ(ErstesFenster(blaetter, FensterDatenRFensterCondFunc, &a), nullptr);

    TRBauteil bibliothek;
    bibliothek.Nummer = -1;
    bibliothek.Schluessel.Datenbank = 2;
    bibliothek.Schluessel.Gruppe = 1;
    bibliothek.Schluessel.Untergruppe = 0;
    bibliothek.Schluessel.Nummer = 5;
    // A project's construction is found by its number and the last field of the entry; one from
    // the library has the number -1 and is told apart by its four-part key.
    const TFensterListe diagramme = {{W(4), &a, nullptr, nullptr, nullptr, 0},
                                     {W(5), &bibliothek, nullptr, nullptr, nullptr, 1}};
    // The second value is compared with the entry's last field: {3, 0} finds the diagram of a, {3,
    // 1} finds none. In the library keys below, the last part 6 instead of 5 is enough to miss.
    const TDiagrammSchluessel projekt{3, 0, 0, 0, 0, 0}, andereVariante{3, 1, 0, 0, 0, 0};
    const TDiagrammSchluessel ausBibliothek{-1, 1, 2, 1, 0, 5}, andererSchluessel{-1, 1, 2, 1, 0, 6};
    EXPECT_EQ(ErstesFenster(diagramme, GlaserWindowCondFunc, &projekt)->Fenster, W(4));
    EXPECT_EQ(ErstesFenster(diagramme, TempWindowCondFunc, &andereVariante), nullptr);
    EXPECT_EQ(ErstesFenster(diagramme, TempWindowCondFunc, &ausBibliothek)->Fenster, W(5));
    EXPECT_EQ(ErstesFenster(diagramme, GlaserWindowCondFunc, &andererSchluessel), nullptr);
}

// Through the running program: the chart window made at the opening, in its stored
// placement, and a refresh with only the project window open.
class TChartfenster : public TEnveloTest
{
};

TEST_F(TChartfenster, MadeAtTheOpeningInItsStoredPlacementAndRefilledByEveryRefresh)
{
    const TChartMitschnitt mitschnitt;
    const std::string projekt = Datei("Haus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    auto* chart = dynamic_cast<TChartAufzeichnung*>(&ChartBibliothek());
    ASSERT_NE(chart, nullptr);
    // The order matters: the window is created, then shown, then filled with the record.
    EXPECT_EQ(chart->Aufrufe, (std::vector<std::string>{"CreateChart", "ShowChart", "ChartAktualisieren"}));
    ASSERT_EQ(chart->Bilder.size(), 1u);
    // The number of variants stands at offset 2 of the image; the sample project has one.
    EXPECT_EQ(image::GetI32(chart->Bilder[0].data(), 2), 1);

    // Only a full entry is handed on as a placement. A first value of -1, too few numbers or plain
    // text lead to the call without arguments, which leaves the placement to the library.
    const struct
    {
        const char* eintrag;
        const char* aufruf;
    } faelle[] = {
        {"10,20,740,400,220,240,1,0,1,1", "ShowChart(10,20,740,400,220,240,1,0,1,1)"},
        {"-1,20,740,400,220,240,1,0,1,1", "ShowChart"},
        {"10,20,740", "ShowChart"},
        {"Fenster", "ShowChart"},
    };
    for (const auto& f : faelle) {
        WritePrivateProfileString("Einstellungen", "ChartWindow", f.eintrag, Zustand().IniDateiPfad.c_str());
        chart->Aufrufe.clear();
        App->MdiClient->ChartFensterAnlegen();
        // The size is asserted first because the next line reads the second call.
        ASSERT_EQ(chart->Aufrufe.size(), 3u) << f.eintrag;
        EXPECT_EQ(chart->Aufrufe[1], f.aufruf) << f.eintrag;
    }

    // Made after the opening, so that it collects the posts of this one refresh and not those of
    // the start.
    TPosten posten;
    chart->Aufrufe.clear();
    ProjektNeuBerechnenMelden(Zustand(), NeuBerechnetKonstruktion, 0);
    ASSERT_EQ(posten.An.size(), 1u);
    EXPECT_EQ(posten.An[0], Fensterverzeichnis().Projektfenster);
    EXPECT_EQ(chart->Aufrufe, std::vector<std::string>{"ChartAktualisieren"});
}

} // namespace

namespace {

// The chart library itself with the sample project: the chart window shows the current
// variant beside the project window, the menu shows and hides it, and the close of the
// project stores its placement and takes it away; the next opening puts it back there.
TEST_F(TChartfenster, TheSampleProjectInTheChartWindow)
{
    const std::string projekt = Datei("Haus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    // No recorder is installed here, so the form of the real library has to exist after the
    // opening.
    TFormCharts* chart = ChartFormular();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->parentWidget(), Rahmen()->GetWidget()->window());
    const TProjekt& v = *Zustand().Projekt()->AktVariante;
    ASSERT_EQ(chart->CVAnforderungen.DatensatzAnzahl(), 1);
    // The name field may be filled to its last byte without a terminator, hence the bounded
    // length.
    EXPECT_EQ(chart->CVAnforderungen.Kategorie(0), std::string(v.Name, strnlen(v.Name, sizeof v.Name)));
    EXPECT_EQ(chart->CVBilanz.DatensatzAnzahl(), 1);
    // The sample is proved with the heating-period balance: its H_T' stands against the permitted value.
    EXPECT_GT(chart->CVAnforderungen.Wert(0, 3), 0.0);
    chart->grab().save(QStringLiteral("envelo_diagramme.png"));

    EXPECT_TRUE(Aktiviert(CM_DIAGRAMMFENSTER));
    ASSERT_TRUE(Befehl(CM_DIAGRAMMFENSTER));
    EXPECT_FALSE(chart->isVisible());
    ASSERT_TRUE(Befehl(CM_DIAGRAMMFENSTER));
    EXPECT_TRUE(chart->isVisible());

    // The settings wizard changes what the proof computes: the chart follows it at once. The
    // existing-building procedure without its table computes no primary energy, so its column goes.
    ASSERT_TRUE(std::isfinite(chart->CVAnforderungen.Wert(0, 2)));
    // The handler is put in place before the menu choice, since the dialog runs inside that
    // command and is answered there.
    Dialoge->Dialog([&](TWindow& w) {
        auto* verfahren = qobject_cast<QComboBox*>(w.ChildWithId(guidesteps::IDC_PJ_VERFAHREN)->GetWidget());
        ASSERT_NE(verfahren, nullptr);
        verfahren->setFocus();
        // The entry is chosen by key presses, as a user does it, because the dialog may react to
        // those differently from an index set by code. The loop needs the box to have an entry
        // with index 3.
        while (verfahren->currentIndex() != 3)
            QTest::keyClick(verfahren, verfahren->currentIndex() < 3 ? Qt::Key_Down : Qt::Key_Up);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(Menuewahl(CM_PROJEKTEINSTELLUNGEN));
    ProcessPendingEvents();
    ASSERT_EQ(Zustand().Projekt()->AktVariante->Anlagenverfahren, 3);
    // NaN marks a bar that is not drawn, as opposed to one of height zero; the finite value
    // asserted before the dialog shows that the change took it away.
    EXPECT_TRUE(std::isnan(chart->CVAnforderungen.Wert(0, 2))) << chart->CVAnforderungen.Wert(0, 2);
    EXPECT_GT(chart->CVAnforderungen.Wert(0, 3), 0.0); // H_T' is still proved

    // Moves the window and switches an option, so that the stored placement differs from the one
    // the window got at the opening.
    chart->move(120, 60);
    chart->CBAlleVarianten->setChecked(true);
    // Has to be read before the close, which takes the form away.
    const TChartWindowDaten vorher = ChartWindow();
    ASSERT_TRUE(Befehl(CM_PROJEKT_SCHLIESSEN));
    ASSERT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_EQ(ChartFormular(), nullptr);
    EXPECT_FALSE(Aktiviert(CM_DIAGRAMMFENSTER));
    char text[199];
    GetPrivateProfileString("Einstellungen", "ChartWindow", "", text, sizeof text, Zustand().IniDateiPfad.c_str());
    // Compares the values read back from the INI file; the raw text goes into the message if they
    // differ.
    EXPECT_EQ(ChartPlatzierungLesen(Zustand().IniDateiPfad).Werte(), vorher.Werte()) << text;

    // Ends the program and starts it again, so the placement can come back through the INI file
    // alone.
    Beenden();
    Starten(projekt);
    ASSERT_NE(ChartFormular(), nullptr);
    EXPECT_EQ(ChartWindow().Werte(), vorher.Werte());
}

} // namespace
