// The consultant report's and the energy certificate's records: every variant's results,
// the report's and the certificate's inputs handed over and, through a stand-in of the
// module that reads the records as its forms would and edits them, taken back.

#include "EnveloTestHilfen.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "programm/ZertifikatIds.h"
#include "shell/Energiekosten.h"
#include "shell/Projektfelder.h"
#include "shell/Zertifikatsmodul.h"

#include "balance/TAnforderungspruefung.h"
#include "balance/TEnergiebilanz.h"
#include "core/ByteImage.h"
#include "model/TBereichHA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "toolbelt/QVRSprintf.h"

#include "certdesk/energieausweis/EnergieausweisDruck.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"
#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/TModalHandler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

using feld::Text;

// Equal, or both not a number (the results without the climate data files).
bool Gleich(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Fixture for the two records, run on a fresh copy of the sample project for each test. The tests
// change the active variant's fields directly, then either call the filling functions or send the
// menu command with a lambda standing in as the module, and read the record. The per-variant
// arrays are indexed by the variant's position in Varianten, which Slot() finds.
class TEnergiekosten : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
        ASSERT_NE(P().AktVariante, nullptr);
        // Starting from an unchanged project lets the later checks on ProjektGeaendert() show only
        // what the test's own commands did.
        Zustand().SetGeaendert(false);
        // The record outlives a single test, so whatever the previous one filled in has to go.
        // Zeroing it bytewise holds only while the record consists of plain data; a member with a
        // constructor, such as a std::string, would be destroyed by it.
        std::memset(&Energiekostendaten(), 0, sizeof(TEnergiekostenDaten));
    }
    void TearDown() override
    {
        // The lambdas in the module hold references to locals of the test body, and those are gone
        // by now. The module is therefore emptied before the base class shuts anything down, so
        // that no command can still run into them.
        SetZertifikatsmodul({});
        TEnveloTest::TearDown();
    }
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
    TProjekt& V() { return *P().AktVariante; }
    TBeschreibung& B() { return P().Beschreibung; }
    // Appends a copy of the active variant under a new name; the copy carries all settings made up
    // to this moment, so the moment of the call matters. The active variant stays the same.
    TProjekt& NeueVariante(const std::string& name)
    {
        auto* v = new TProjekt(V());
        // The count is taken before Add, so the number equals the new zero-based position: with
        // two variants present the copy becomes number 2.
        v->Nummer = static_cast<int16_t>(P().Varianten.GetItemsInContainer());
        image::SetField(v->Name, name);
        P().Varianten.Add(v);
        return *v;
    }
    // Compares addresses, not numbers or names, because a copied variant may agree in everything
    // else. Gives -1 for a variant that is not in the list, so the result must be checked before
    // it is used as an index wherever that can happen.
    int Slot(const TProjekt& v)
    {
        int i = 0;
        for (const TProjekt* e : P().Varianten) {
            if (e == &v) return i;
            ++i;
        }
        return -1;
    }
};

TEST_F(TEnergiekosten, PlantNotesBandsAndProofSituationsByTheVariantsSettings)
{
    // The rows are pairs that differ in one respect where a rule has priority: with procedure 0
    // and an entered demand, 60 gives hint 4, but 35 gives 3, because leaving the range counts
    // before the demand being entered.
    const struct
    {
        const char* fall;
        int16_t verfahren, quelle;
        double q_h;
        uint8_t mitBereichen;
        int16_t hinweis;
    } faelle[] = {
        {"diagram, entered demand of 35: the range wins", 0, 2, 35, 1, 3},
        {"diagram, entered demand in range", 0, 2, 60, 1, 4},
        {"example plant above 90", 7, 0, 95, 1, 3},
        {"table, no plant areas", 1, 2, 60, 0, 2},
        {"detailed with areas", 2, 0, 60, 1, 0},
        {"system combination, entered", 4, 2, 60, 1, 4},
        {"e_P from the table", 6, 0, 60, 1, 1},
    };
    TEnergiekostenDaten& d = Energiekostendaten();
    for (const auto& f : faelle) {
        V().Anlagenverfahren = f.verfahren;
        V().HeizwaermeQuelle = f.quelle;
        V().q_h_Bezug = f.q_h;
        V().MitHA = V().MitTWW = V().MitLA = f.mitBereichen;
        // The record is not cleared between the rows. The row expecting 0 follows one that left a
        // 2, so the filling has to write the zero and may not merely skip the slot.
        EnergiekostenVariantenFuellen(P(), &d);
        EXPECT_EQ(d.VAnlagenHinweis[Slot(V())], f.hinweis) << f.fall;
    }

    // The bands: 0.7 and 0.55 of the permitted Q_P'' capped at 60 and 40, H_T' without caps.
    const int i = Slot(V());
    // Built after the loop, so it sees the same settings as the last filling: those of the last
    // row. The permitted values come from the same calculation the program uses, which means that
    // the factors and caps are tested here, not the maxima themselves.
    TAnforderungspruefung a(V());
    const double q = a.QPDoppelSTrichMaxStandardBerechnen();
    double h = a.HTSTrichMaxStandardBerechnen();
    // Where the percentage rule applies, the reduced value is the base of all H_T' bands, and it
    // is also what the variant must hold further down.
    if (a.ProzentRegelHTStrichAnwenden()) h *= 0.76;
    EXPECT_DOUBLE_EQ(d.VQPBand[0][i], q * 1.4);
    // The cap works after the factor: for a permitted value of 100, 0.7 gives 70 and is cut to 60,
    // and 0.55 gives 55 and is cut to 40, while band 0 stays at 140 without a cap.
    EXPECT_DOUBLE_EQ(d.VQPBand[4][i], std::min(q * 0.7, 60.0));
    EXPECT_DOUBLE_EQ(d.VQPBand[5][i], std::min(q * 0.55, 40.0));
    EXPECT_DOUBLE_EQ(d.VHTBand[4][i], h * 0.7);
    EXPECT_DOUBLE_EQ(d.VHTBand[5][i], h * 0.55);
    // Besides the record, the variant itself must carry both permitted values, the one for H_T'
    // after the reduction by 0.76.
    EXPECT_DOUBLE_EQ(V().BilanzZusatz.QPDoppelStrichMaxStandard, q);
    EXPECT_DOUBLE_EQ(V().BilanzZusatz.HTStrichMaxStandard, h);

    // For a new building the number is the additional requirement plus one, so level 2 gives 3.
    // For the renovation the step counts only together with the minus flag: without it the number
    // is 10, with it 11 for step 0 and 12 for step 1.
    const struct
    {
        const char* fall;
        int16_t bestand, massnahme;
        uint8_t minus;
        int16_t stufe;
        double zusatz;
        int16_t code, nummer;
    } situationen[] = {
        {"new building, funding level 2", 0, 0, 0, 0, 2, 1, 3},
        {"renovation to new-building level", 1, 2, 0, 0, 0, 4, 10},
        {"renovation minus 30 %", 1, 2, 1, 0, 0, 4, 11},
        {"renovation minus 50 %", 1, 2, 1, 1, 0, 4, 12},
        {"no construction work", 1, 3, 0, 0, 0, 0, 0},
    };
    // The last row expects 0 for both values right after 4 and 12, so a situation without a proof
    // has to overwrite what the slot held.
    for (const auto& s : situationen) {
        V().Bestandsgebaeude = s.bestand;
        V().BestandMassnahme = s.massnahme;
        V().SanierungMinus = s.minus;
        V().SanierungMinusStufe = s.stufe;
        V().Zusatzanforderung = s.zusatz;
        EnergiekostenVariantenFuellen(P(), &d);
        EXPECT_EQ(d.VNachweiscode[i], s.code) << s.fall;
        EXPECT_EQ(d.VNachweisnummer[i], s.nummer) << s.fall;
    }
}

// With every loss and gain at zero the shares would be 0/0. The comparisons with 0.0 catch that,
// because a NaN is unequal to everything.
TEST_F(TEnergiekosten, SharesNeedAPositiveSumAndTheRecordIsClearedFirst)
{
    TEnergiekostenDaten& d = Energiekostendaten();
    const int i = Slot(V());
    // Both entries of each pair are cleared, so the sum is zero whichever of the two the filling
    // picks.
    V().Q_T_Summe[0] = V().Q_T_Summe[1] = 0;
    V().Q_V_Summe[0] = V().Q_V_Summe[1] = 0;
    V().Q_W = 0;
    std::fill(std::begin(V().Q_NA), std::end(V().Q_NA), 0.0);
    V().Q_i_genutzt_Summe[0] = V().Q_i_genutzt_Summe[1] = 0;
    std::fill(std::begin(V().Q_S_opak), std::end(V().Q_S_opak), 0.0);
    std::fill(std::begin(V().Q_S_genutzt), std::end(V().Q_S_genutzt), 0.0);
    d.VAnteilTransmission[i] = 55; // left by a run before
    image::SetField(d.VName[29], "alt");
    // Slot 29 is the last of the thirty. Its name is checked before the filling runs, so that the
    // result can only come from the clearing.
    EnergiekostenVariantenLeeren(&d);
    EXPECT_EQ(d.VName[29][0], 0);
    EnergiekostenVariantenFuellen(P(), &d);
    EXPECT_EQ(d.VSumme[i], 0.0);
    EXPECT_EQ(d.VAnteilTransmission[i], 0.0);
    EXPECT_EQ(d.VAnteilPrimaerenergie[i], 0.0);
    EXPECT_EQ(Text(d.VName[i]), Text(V().Name));
}

TEST_F(TEnergiekosten, TwoHundredEntriesAtMostAndMissingPlacementsSkipped)
{
    // An empty variant instead of a copy from NeueVariante(): the entry count below then depends
    // only on the components and windows placed here.
    auto* v = new TProjekt();
    v->Nummer = static_cast<int16_t>(P().Varianten.GetItemsInContainer());
    P().Varianten.Add(v);
    auto* wand = new TRBauteil();
    wand->Nummer = 1;
    wand->Bauteilart = 0;
    wand->k_Wert = 0.3;
    v->RBauteile.Add(wand);
    // Put first on purpose: if the unresolved reference took up an entry, "W0" would move to entry
    // 1 and every later name with it.
    wand->PBauteilListe.Add(TTypNummer(0, 999)); // names no placed component
    for (int k = 0; k < 150; ++k) {
        auto* b = new TPBauteil();
        // The type refers to its placements by number, so these have to be distinct: components
        // take 100 to 249, windows 300 to 379, and 999 stays free for the missing one.
        b->Nummer = static_cast<int16_t>(100 + k);
        image::SetField(b->Name, "W" + std::to_string(k));
        b->Flaeche = 2;
        v->PBauteile.Add(b);
        wand->PBauteilListe.Add(TTypNummer(0, b->Nummer));
    }
    auto* typ = new TRFenster();
    typ->Nummer = 2;
    typ->U_w = 1.1;
    v->RFensterListe.Add(typ);
    for (int k = 0; k < 80; ++k) {
        auto* w = new TPFenster();
        w->Nummer = static_cast<int16_t>(300 + k);
        // The window knows its type by pointer and by number; both are set so that they agree.
        w->RFenster = typ;
        w->RFensterNummer = 2;
        w->DeltaU_Psi = 0.1;
        image::SetField(w->Name, "F" + std::to_string(k));
        v->PFensterListe.Add(w);
        typ->PFensterListe.Add(TTypNummer(TTypNummer::Fenster, w->Nummer));
    }
    TEnergiekostenDaten& d = Energiekostendaten();
    EnergiekostenVariantenFuellen(P(), &d);
    const int i = Slot(*v);
    // Slot() may return -1, which must not reach the array accesses that follow.
    ASSERT_GE(i, 0);
    // 150 components and 80 windows make 230 placements for 200 entries. Components come first and
    // fill 0 to 149; the windows get the remaining fifty, F0 to F49, and the last thirty are
    // dropped.
    EXPECT_EQ(d.VAnzahlEintraege[i], 200);
    // The entry arrays have the entry as first index and the variant as second, the reverse of
    // arrays such as VRandbedingungen.
    EXPECT_EQ(Text(d.EName[0][i]), "W0");
    EXPECT_EQ(Text(d.EName[149][i]), "W149");
    EXPECT_EQ(d.EArt[150][i], TTypNummer::Fenster);
    EXPECT_EQ(Text(d.EName[199][i]), "F49");
    // The U-value of a window entry includes the surcharge for the edge: 1.1 + 0.1.
    EXPECT_DOUBLE_EQ(d.EU[150][i], 1.2);
}

TEST_F(TEnergiekosten, ThirtyOneVariantsFillThirtySlots)
{
    // The name is built from the count before the variant is added, so name and position agree:
    // "V29" stands in the last slot, and "V30" at position 30 has none.
    while (P().Varianten.GetItemsInContainer() < 31)
        NeueVariante("V" + std::to_string(P().Varianten.GetItemsInContainer()));
    TEnergiekostenDaten& d = Energiekostendaten();
    EnergiekostenVariantenLeeren(&d);
    EnergiekostenVariantenFuellen(P(), &d);
    EXPECT_EQ(Text(d.VName[29]), "V29");

    int aufrufe = 0;
    TZertifikatsmodul m;
    // The certificate's record is a different type with its own thirty slots, so the limit is
    // checked once more along that path. Returning false counts as cancelled.
    m.Verbrauchausweis = [&](TVerbrauchausweisDaten& a, TEnergiekostenDaten&, const std::string&, HWND) {
        ++aufrufe;
        EXPECT_EQ(Text(a.VName[29]), "V29");
        return false;
    };
    SetZertifikatsmodul(m);
    Befehl(CM_ENERGIEAUSWEIS);
    // Without this count the test would pass even if the command never reached the module and the
    // check inside it never ran.
    EXPECT_EQ(aufrufe, 1);
}

// The same command runs twice with the same edits. The lambda reads its answer by reference, so
// changing the variable between the runs turns the cancelled dialog into a confirmed one.
TEST_F(TEnergiekosten, ConfirmedReportIsStoredCancelledChangesNothing)
{
    EXPECT_FALSE(Aktiviert(CM_ENERGIEBERATUNG)); // no module: disabled
    image::SetField(B().Spalte1[3], "Hauptstr. 1");
    image::SetField(B().Spalte1[4], "12345");
    image::SetField(B().Spalte1[5], "Ort");
    image::SetField(B().Spalte3[1], "1987"); // the description's plant year
    // With the project's own text empty, the form is offered the year from the description
    // instead. That default may enter the project only on OK, which the checks after both runs
    // show.
    P().Text12136[0] = 0;
    P().Wert53417 = 25; // more recommendations than the record has room for
    P().Wert51449 = 1;
    bool antwort = false;
    int aufrufe = 0;
    TZertifikatsmodul m;
    m.Energiekosten = [&](TEnergiekostenDaten& d, TVerbrauchausweisDaten& a, const std::string& hilfe, HWND owner) {
        ++aufrufe;
        EXPECT_EQ(hilfe, Zustand().HilfeDateiPfad);
        EXPECT_NE(owner, HWND{});
        EXPECT_EQ(Text(d.Objektadresse), "Hauptstr. 1, 12345 Ort");
        EXPECT_EQ(Text(d.EditBaujahrHA), "1987");
        EXPECT_EQ(Text(d.PdfDatei), AlsText(P().GetEKostenPDFName().string()));
        EXPECT_EQ(Text(d.Vorlagenordner), AlsText(Zustand().ProgrammPfad));
        // The certificate record handed along: consumption data, the rest clear.
        EXPECT_EQ(a.CBFoto, 1);
        // The 25 stored in the project are cut to the 20 the record can take.
        EXPECT_EQ(a.AnzahlEmpfehlungen, 20);
        EXPECT_EQ(a.Programmverzeichnis[0], 0);
        EXPECT_EQ(a.VName[0][0], 0);
        // Longer than the project keeps: of the 1200 characters 999 come back after OK.
        image::SetField(d.MemoBewertungBestand, std::string(1200, 'b'));
        d.ModMarken[9][3] = 1;           // the tenth flag row of the measures
        d.UnabhKostenMarken[10][19] = 1; // the eleventh of the independent costs
        // The limit also works on the way back: a row count of 40 from the module is stored as 20,
        // so that it cannot point past the rows.
        d.ModZeilen = 40;
        d.EditWohnflaeche = 88.5;
        return antwort;
    };
    SetZertifikatsmodul(m);
    EXPECT_TRUE(Aktiviert(CM_ENERGIEBERATUNG));
    Befehl(CM_ENERGIEBERATUNG);
    EXPECT_EQ(aufrufe, 1);
    // Neither the offered year nor the module's edits may have reached the project after the
    // cancelled run, and it must not count as changed.
    EXPECT_EQ(P().Text12136[0], 0);
    EXPECT_EQ(P().Text13537[0], 0);
    EXPECT_FALSE(Zustand().ProjektGeaendert());

    antwort = true;
    Befehl(CM_ENERGIEBERATUNG);
    EXPECT_EQ(Text(P().Text12136), "1987"); // kept after OK
    EXPECT_EQ(Text(P().Text13537), std::string(999, 'b'));
    EXPECT_EQ(P().Wert45471[9][3], 1);
    EXPECT_EQ(P().Wert40887[10][19], 1);
    EXPECT_EQ(P().Wert41107, 20);
    EXPECT_DOUBLE_EQ(feld::Lesen<double>(P().Wert11199), 88.5);
    EXPECT_TRUE(Zustand().ProjektGeaendert());
}

// The report's page heads and title take the object's address and year as the description
// gives them: parts not given are left out with their commas, never "Objekt: ,"; the sample
// project names both.
TEST_F(TEnergiekosten, TheReportTakesTheAddressPartsGivenAndTheYearOfConstruction)
{
    // Postcode and town are joined by a blank, and the street is set before them with a comma only
    // if something follows: street and town without a postcode give "Hauptstr. 1, Ort".
    const struct {
        const char *strasse, *plz, *ort, *adresse;
    } faelle[] = {
        {"", "", "", ""},
        {"Hauptstr. 1", "", "", "Hauptstr. 1"},
        {"", "12345", "Ort", "12345 Ort"},
        {"", "", "Ort", "Ort"},
        {"Hauptstr. 1", "", "Ort", "Hauptstr. 1, Ort"},
    };
    std::string adresse, baujahr;
    TZertifikatsmodul m;
    // Only copies the two texts out and cancels, so no run stores anything that could influence
    // the next case.
    m.Energiekosten = [&](TEnergiekostenDaten& d, TVerbrauchausweisDaten&, const std::string&, HWND) {
        adresse = Text(d.Objektadresse);
        baujahr = Text(d.Baujahr);
        return false;
    };
    SetZertifikatsmodul(m);
    Befehl(CM_ENERGIEBERATUNG);
    // The sample project's own values are checked first, since the loop overwrites the
    // description's address fields.
    EXPECT_EQ(adresse, "Lindenweg 4, 12345 Musterstadt");
    EXPECT_EQ(baujahr, "2009");
    for (const auto& f : faelle) {
        image::SetField(B().Spalte1[3], f.strasse);
        image::SetField(B().Spalte1[4], f.plz);
        image::SetField(B().Spalte1[5], f.ort);
        Befehl(CM_ENERGIEBERATUNG);
        EXPECT_EQ(adresse, f.adresse) << f.strasse << "|" << f.plz << "|" << f.ort;
    }
}

TEST_F(TEnergiekosten, TheReportCommandRunsTheFormOnTheSampleProject)
{
    TZertifikatsmodul m;
    m.Energiekosten = [](TEnergiekostenDaten& d, TVerbrauchausweisDaten& a, const std::string& hilfe, HWND owner) {
        return StartEnergiekosten(&d, &a, hilfe.c_str(), owner);
    };
    SetZertifikatsmodul(m);
    size_t varianten = 0;
    TModalHandler h;
    // The handler has to be registered before the command is sent, because the command does not
    // return until the dialog is closed. The callback plays the user: it edits a field and ends
    // the dialog with OK.
    h.Dialog([&](TWindow& w) {
        auto* f = dynamic_cast<TFormEnergiekosten*>(&w);
        ASSERT_NE(f, nullptr);
        // Copied out here because the form can no longer be asked once the command has returned.
        varianten = f->Variantennamen.size();
        EXPECT_EQ(f->Variantennamen.front(), Text(V().Name));
        EXPECT_TRUE(RenderToPng(*f, "envelo_energiekosten.png"));
        f->Edit("EditAnzahlWE")->SetCaption("4");
        f->SetModalResult(IDOK);
    });
    ASSERT_TRUE(Befehl(CM_ENERGIEBERATUNG));
    // Nothing pending means that the dialog really appeared and the callback was used.
    EXPECT_EQ(h.Pending(), 0u);
    EXPECT_EQ(varianten, P().Varianten.GetItemsInContainer());
    EXPECT_EQ(Text(Energiekostendaten().EditAnzahlWE), "4");
    EXPECT_TRUE(Zustand().ProjektGeaendert());
}

TEST_F(TEnergiekosten, APathTooLongIsRefusedWithTheMessage)
{
    int aufrufe = 0;
    TZertifikatsmodul m;
    m.Energiekosten = [&](TEnergiekostenDaten&, TVerbrauchausweisDaten&, const std::string&, HWND) {
        // Counts the call and answers OK at the same time. Should the refusal fail, both the count
        // and the changed flag would give it away.
        return ++aufrufe > 0;
    };
    m.Verbrauchausweis = [&](TVerbrauchausweisDaten&, TEnergiekostenDaten&, const std::string&, HWND) {
        return ++aufrufe > 0;
    };
    SetZertifikatsmodul(m);
    const std::string vorher = Zustand().ProgrammPfad;
    // 522 characters with the slashes, more than the records can take as a path.
    Zustand().ProgrammPfad = "/" + std::string(520, 'p') + "/";
    Befehl(CM_ENERGIEBERATUNG);
    Befehl(CM_ENERGIEAUSWEIS);
    // Put back before the first check, because a failing ASSERT leaves the test at once and the
    // path would stay altered.
    Zustand().ProgrammPfad = vorher;
    EXPECT_EQ(aufrufe, 0);
    ASSERT_EQ(Boxen.size(), 2u);
    EXPECT_NE(Boxen[0].Text.find("ist zu lang"), std::string::npos);
    EXPECT_FALSE(Zustand().ProjektGeaendert());
}

TEST_F(TEnergiekosten, CertificateSubstitutesPlantsOnceToldAndRecalculatesBack)
{
    // Reference results of plant 76 for the certificate.
    TProjekt& a = V();
    // Plant 77 under procedure 0 is a case the certificate replaces by plant 76. Both results are
    // calculated beforehand for comparison, 77 last, so that the variant enters the command with
    // its own plant.
    a.Anlagenverfahren = 0;
    a.AnlageNrBeiblatt2007 = 76;
    ProjektNeuBerechnen(a);
    // The table values exist per calculation procedure, so the index has to follow the variant's
    // Verfahrensindex.
    const double eP76 = a.eP_TabV[a.Verfahrensindex == 1 ? 1 : 0];
    a.AnlageNrBeiblatt2007 = 77;
    ProjektNeuBerechnen(a);
    const double eP77 = a.eP_TabV[a.Verfahrensindex == 1 ? 1 : 0];
    // Copied while plant 77 is set, so this variant needs the substitution too and the single
    // message covers two variants.
    TProjekt& b = NeueVariante("zweite");
    ProjektNeuBerechnen(b);

    bool antwort = false;
    int aufrufe = 0;
    TZertifikatsmodul m;
    m.Verbrauchausweis = [&](TVerbrauchausweisDaten& d, TEnergiekostenDaten&, const std::string&, HWND) {
        // The third call comes from the last command, after the plants have been changed to 12;
        // the expectations below no longer hold then and are left out.
        if (++aufrufe > 2) return false;
        EXPECT_EQ(a.AnlageNrBeiblatt2007, 77); // its settings are already its own
        // The plant number is back at 77 while the record still shows the result for 76. Gleich()
        // also accepts two NaNs, for runs without climate data.
        EXPECT_TRUE(Gleich(d.Ve_P[Slot(a)], eP76));
        image::SetField(d.EPLZ, "99999");
        return antwort;
    };
    SetZertifikatsmodul(m);
    EXPECT_TRUE(Aktiviert(CM_ENERGIEAUSWEIS));
    // Cancelled first, confirmed second: the changed flag is not reset in between, so the other
    // order would leave it set for the cancelled run. Recalculating with the variant's own plant
    // must not set it either.
    for (bool ok : {false, true}) {
        antwort = ok;
        Boxen.clear();
        Befehl(CM_ENERGIEAUSWEIS);
        ASSERT_EQ(Boxen.size(), 1u) << ok; // two substituted variants, one message
        EXPECT_EQ(Boxen[0].Titel, "Prim\xC3\xA4renergiefaktor Strom");
        EXPECT_TRUE(Gleich(a.eP_TabV[a.Verfahrensindex == 1 ? 1 : 0], eP77)) << ok;
        EXPECT_EQ(Zustand().ProjektGeaendert(), ok);
    }
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(Text(P().Text49849[2]), "99999"); // stored after OK

    // Neither rule applies: no message.
    a.AnlageNrBeiblatt2007 = b.AnlageNrBeiblatt2007 = 12;
    Boxen.clear();
    Befehl(CM_ENERGIEAUSWEIS);
    EXPECT_TRUE(Boxen.empty());
}

// The issuer's postcode and town go into the certificate (and from there into the exchange
// file) as one line, the blank only between two given parts: an empty address is an empty
// line, never the lone blank certprint printed indented.
TEST_F(TEnergiekosten, TheIssuersPostcodeAndTownMakeOneLineWithoutALoneBlank)
{
    const struct
    {
        const char *Plz, *Ort, *Zeile;
    } faelle[] = {{"", "", ""}, {"12345", "", "12345"}, {"", "Ort", "Ort"}, {"12345", "Ort", "12345 Ort"}};
    for (const auto& f : faelle) {
        image::SetField(B().Spalte1[17], f.Plz);
        image::SetField(B().Spalte1[18], f.Ort);
        // A new record for every case, so that no line is left over from the one before.
        auto d = std::make_unique<TVerbrauchausweisDaten>();
        ASSERT_TRUE(EnergieausweisFuellen(P(), Zustand().ProgrammPfad, d.get()));
        EXPECT_EQ(Text(d->Aussteller[3]), f.Zeile) << "\"" << f.Plz << "\" \"" << f.Ort << "\"";
    }
}

// A_N "from the proof" is the chosen existing state's, not the active variant's; the chosen
// variants come back as they were stored.
TEST_F(TEnergiekosten, TheUsableAreaFromTheProofIsTheChosenExistingStates)
{
    TProjekt& bestand = V();
    TProjekt& neu = NeueVariante("Neubau");
    // Two clearly different areas, so that the result tells which variant it was taken from.
    bestand.A_N = 140.8;
    neu.A_N = 176.0;
    // The new building is made active on purpose: a filling that simply used the active variant
    // would give 176.0 in the first case instead of 140.8.
    P().AktVariante = &neu;
    P().Wert51710 = 3;
    const struct
    {
        int16_t gewaehlt;
        double a_N;
    } faelle[] = {{static_cast<int16_t>(Slot(bestand)), 140.8}, {static_cast<int16_t>(Slot(neu)), 176.0},
                  {29, 176.0}}; // no such variant: the active one's
    for (const auto& f : faelle) {
        P().AusweisVarianten[0] = f.gewaehlt;
        auto d = std::make_unique<TVerbrauchausweisDaten>();
        ASSERT_TRUE(EnergieausweisFuellen(P(), Zustand().ProgrammPfad, d.get()));
        // The choice itself is handed over unchanged. Even 29, for which no variant exists, stays
        // 29, although the area then comes from the active variant.
        EXPECT_EQ(d->Ausweisvarianten[0], f.gewaehlt);
        EXPECT_DOUBLE_EQ(d->A_N, f.a_N) << f.gewaehlt;
        EXPECT_DOUBLE_EQ(d->A_NNachweis, f.a_N) << f.gewaehlt;
    }
}

// An existing house on the existing-building procedure, whose table does not ship, and "Keine
// Baumaßnahme", as a certificate asks: the certificate gets no e_P and what the proof lacks,
// and its print run's input check refuses it, naming the table.
TEST_F(TEnergiekosten, ACertificateWithoutAComputedPlantFactorIsRefusedWithWhatTheProofLacks)
{
    V().Anlagenverfahren = 3;
    V().Bestandsgebaeude = 1;
    V().BestandMassnahme = 3;
    ProjektNeuBerechnen(V());
    // A precondition of the test: if the plant factor could be calculated, there would be nothing
    // to refuse and the checks below would be meaningless.
    ASSERT_FALSE(std::isfinite(V().e_P[V().GueltigerVerfahrensindex()]));
    P().AusweisVarianten[0] = static_cast<int16_t>(Slot(V()));
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    ASSERT_TRUE(EnergieausweisFuellen(P(), Zustand().ProgrammPfad, d.get()));
    const int i = Slot(V());
    EXPECT_TRUE(std::isnan(d->Ve_P[i]));
    // The length is limited to the field, so that the reading stops at its end even if the text
    // fills it without a terminating zero.
    const std::string fehlt(d->VNachweisFehlt[i], strnlen(d->VNachweisFehlt[i], sizeof d->VNachweisFehlt[i]));
    // rfind with position 0 finds the text only at the very start, so this checks how the message
    // begins.
    EXPECT_EQ(fehlt.rfind("die Anlagenaufwandszahl eP, nicht berechnet", 0), 0u) << fehlt;
    EXPECT_NE(fehlt.find("\"C3_1\""), std::string::npos) << fehlt;
    d->RGEnergieausweis = 0;
    // The count after the input check must contain only the message that the check itself shows.
    Boxen.clear();
    EXPECT_FALSE(energieausweis::EingabenPruefen(*d, true));
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text.rfind("Der Energieausweis kann nicht erstellt werden: die Anlagenaufwandszahl eP", 0), 0u)
        << Boxen[0].Text;
    EXPECT_NE(Boxen[0].Text.find("\"C3_1\""), std::string::npos) << Boxen[0].Text;
}

TEST_F(TEnergiekosten, CertificateAndReportTakeTheirOwnAirChangeAndRequirementCodes)
{
    V().Lueftungsanlage = 0;
    V().Dichtheitsnachweis = 0;
    V().ErhoehterLuftwechsel = 0;
    V().EigeneRandbedingungen = 0;
    V().Nutzung = 0;
    // Two more characters than the certificate's field takes: with the project's own postcode text
    // empty, the description's is used and cut to "12345".
    image::SetField(B().Spalte1[4], "1234567"); // the description's postcode
    P().Text49849[2][0] = 0;
    // The existing building gets an air change of 1.0 and the new one 0.7 in the certificate,
    // while the report shows 0.70 in both cases; the two records must not share this value.
    const struct
    {
        const char* fall;
        int16_t bestand;
        double zusatz;
        int32_t code;
        double n;
        int16_t anforderung;
    } faelle[] = {
        {"existing, no leaks", 1, 0, 1, 1.0, 0},
        {"new, funding level 3", 0, 3, 1, 0.7, 3},
    };
    TEnergiekostenDaten& bericht = Energiekostendaten();
    for (const auto& f : faelle) {
        V().Bestandsgebaeude = f.bestand;
        V().BestandMassnahme = 3;
        V().Zusatzanforderung = f.zusatz;
        auto d = std::make_unique<TVerbrauchausweisDaten>();
        ASSERT_TRUE(EnergieausweisFuellen(P(), Zustand().ProgrammPfad, d.get()));
        EnergiekostenVariantenFuellen(P(), &bericht);
        const int i = Slot(V());
        EXPECT_EQ(d->VLuftdichtheit[i], f.code) << f.fall;
        EXPECT_DOUBLE_EQ(d->VLuftwechsel[i], f.n) << f.fall;
        // The decimal character is asked for, so the expectation holds with a comma as well as
        // with a point.
        EXPECT_EQ(Text(bericht.VRandbedingungen[i][6]), std::string("0") + GetSPRINTFDecimalCharacter() + "70 /h")
            << f.fall;
        EXPECT_EQ(d->VAnforderung[i], f.anforderung) << f.fall;
        // The two records count differently: level 3 is 3 in the certificate and 4 in the report.
        // For an existing building this relation does not apply.
        if (f.bestand == 0) EXPECT_EQ(bericht.VNachweisnummer[i], f.anforderung + 1) << f.fall;
        EXPECT_EQ(Text(d->EPLZ), "12345") << f.fall;
    }
}

TEST_F(TEnergiekosten, CertificateTakesPlantAreasAgencyCodesAndComponentGroups)
{
    auto* v = new TProjekt();
    v->Nummer = static_cast<int16_t>(P().Varianten.GetItemsInContainer());
    P().Varianten.Add(v);
    v->Anlagenverfahren = 1;
    v->Verfahrensindex = 0;
    v->MitHA = v->MitTWW = 1;
    v->ModusHA = 1;  // every heating area by its share
    v->ModusTWW = 0; // the first hot-water area for all
    v->CodeErzeugerHA = 11, v->CodeTraegerHA = 12, v->CodeErzeugerTWW = 13, v->CodeTraegerTWW = 14;
    TBereichHA& ha = *v->BereicheHA.At(0);
    ha.AnteilFlaeche = 60, ha.q_H_d = 10, ha.q_H_s = 5;
    ha.alpha_H[0] = 0.7, ha.alpha_H[2] = 0.1, ha.f_p_H[0] = 1.1, ha.e_H[0] = 1.3;
    // The copy keeps the first area's factors; only number, share and the two heat amounts differ,
    // so the weighting shows in those amounts alone.
    auto* ha2 = new TBereichHA(ha);
    ha2->Nummer = static_cast<int16_t>(ha.Nummer + 1);
    ha2->AnteilFlaeche = 40, ha2->q_H_d = 20, ha2->q_H_s = 0;
    v->BereicheHA.Add(ha2);
    TBereichTWW& tw = *v->BereicheTWW.At(0);
    tw.AnteilFlaeche = 100, tw.q_TW_d = 3, tw.q_TW_s = 2;
    tw.alpha_TW[0] = 1.0, tw.alpha_TW[2] = 0.25, tw.f_p_TW[0] = 0.7, tw.e_TW[0] = 1.8;
    auto* tw2 = new TBereichTWW(tw);
    tw2->Nummer = static_cast<int16_t>(tw.Nummer + 1);
    tw2->q_TW_d = 1000; // not computed in mode 0: must not count
    v->BereicheTWW.Add(tw2);

    // Component types by kind and sub-kind, each placed once with 10 m2 net and H_T 2 W/K.
    const struct
    {
        int16_t art, deckenart, erdart;
        double u;
        int gruppe;
    } typen[] = {
        {BauteilartAussenwand, 0, 0, 0.2, 1},
        {BauteilartSteildach, 0, 0, 0.4, 0},
        {BauteilartDecke, DeckeNachObenAussenluft, 0, 0.6, 0},
        {BauteilartDecke, DeckeNachUntenUnbeheizt, 0, 0.3, 3},
        {BauteilartErdberuehrt, 0, ErdartKellerwand, 0.4, 1},
        {BauteilartErdberuehrt, 0, ErdartKellerdecke, 0.5, 3},
        {BauteilartAussentuer, 0, 0, 1.8, 2},
    };
    int16_t nummer = 1;
    // Places one component with values that reveal a wrong choice: gross 12 against net 10, and 99
    // in the entry of H_T that belongs to the other procedure. The running number is shared with
    // the types, so types and placements use 1 to 16 without a duplicate; the window's 50 and 51
    // lie beyond.
    auto platzieren = [&](TRBauteil* t, uint8_t zaehlt) {
        auto* b = new TPBauteil();
        b->Nummer = nummer++;
        b->RBauteil = t;
        b->Flaeche = 12; // gross: not the envelope's area
        b->NettoFlaeche = 10;
        b->H_T[0] = 2, b->H_T[1] = 99;
        b->InUmfassung = zaehlt;
        v->PBauteile.Add(b);
        return b;
    };
    for (const auto& t : typen) {
        auto* typ = new TRBauteil();
        typ->Nummer = nummer++;
        typ->Bauteilart = t.art, typ->Deckenart = t.deckenart, typ->Erdart = t.erdart, typ->k_Wert = t.u;
        v->RBauteile.Add(typ);
        platzieren(typ, 1);
    }
    // A second wall outside the envelope: if it counted, the wall group would have 30 m2 instead
    // of 20.
    platzieren(v->RBauteile.At(0), 0); // not counted in the envelope
    // Without a type there is neither a kind to choose the group by nor a U-value, so the
    // placement must be passed over without the pointer being used.
    platzieren(nullptr, 1);            // an orphan without type
    auto* ftyp = new TRFenster();
    ftyp->Nummer = 50;
    ftyp->U_w = 1.1;
    v->RFensterListe.Add(ftyp);
    auto* w = new TPFenster();
    w->Nummer = 51;
    w->RFenster = ftyp;
    w->DeltaU_Psi = 0.1;
    w->GesamtNettoFlaeche = 5;
    w->InUmfassung = 1;
    w->H_T[0] = 6;
    v->PFensterListe.Add(w);
    // The divisor of the shares: two components with 2 W/K each are 4 of 20, hence 20 percent.
    v->H_T_ohneWB[0] = 20;

    auto d = std::make_unique<TVerbrauchausweisDaten>();
    // A pattern other than zero, so that every checked field the filling does not set or clear
    // itself shows up as a wrong value.
    std::memset(d.get(), 0x55, sizeof(TVerbrauchausweisDaten)); // what a last run left
    ASSERT_TRUE(EnergieausweisFuellen(P(), Zustand().ProgrammPfad, d.get()));
    const int i = Slot(*v);
    ASSERT_GE(i, 0);
    // The heating areas are weighted by their shares of 60 and 40 percent: 6 + 8 = 14. The storage
    // part is 3, as the second area has none.
    EXPECT_DOUBLE_EQ(d->VHA_qd[i], 0.6 * 10 + 0.4 * 20);
    EXPECT_DOUBLE_EQ(d->VHA_qs[i], 0.6 * 5);
    EXPECT_DOUBLE_EQ(d->VTWW_qd[i], 3);
    EXPECT_DOUBLE_EQ(d->VTWW_qs[i], 2);
    // The areas hold these shares as fractions and the certificate as percentages: 0.1 becomes 10,
    // and 0.7 becomes 70 below.
    EXPECT_DOUBLE_EQ(d->VHA_alpha2[i], 10);
    EXPECT_DOUBLE_EQ(d->VHA_f_p[i], 1.1);
    EXPECT_DOUBLE_EQ(d->VHA_e[i], 1.3);
    EXPECT_DOUBLE_EQ(d->VHA_alpha0[i], 70);
    EXPECT_DOUBLE_EQ(d->VTWW_alpha2[i], 25);
    EXPECT_DOUBLE_EQ(d->VTWW_f_p[i], 0.7);
    EXPECT_DOUBLE_EQ(d->VTWW_e[i], 1.8);
    EXPECT_DOUBLE_EQ(d->VTWW_alpha0[i], 100);
    EXPECT_EQ(d->VCodeErzeugerHA[i], 11);
    EXPECT_EQ(d->VCodeTraegerHA[i], 12);
    EXPECT_EQ(d->VCodeErzeugerTWW[i], 13);
    EXPECT_EQ(d->VCodeTraegerTWW[i], 14);

    // Roof 0.4 and top ceiling 0.6; walls 0.2 and cellar wall 0.4; door 1.8 (10 m2) with the
    // window 1.2 (5 m2); lower ceiling 0.3 and cellar ceiling 0.5.
    const double flaeche[4] = {20, 20, 15, 20};
    // Means weighted by area: the door with 10 m2 at 1.8 and the window with 5 m2 at 1.2 give 24 /
    // 15 = 1.6. In the other groups both areas are equal, so the plain mean results.
    const double u[4] = {0.5, 0.3, (18 + 6) / 15.0, 0.4};
    const double anteil[4] = {20, 20, (2 + 6) / 20.0 * 100, 20};
    for (int g = 0; g < 4; ++g) {
        EXPECT_DOUBLE_EQ(d->VGruppeFlaeche[i][g], flaeche[g]) << g;
        EXPECT_DOUBLE_EQ(d->VGruppeU[i][g], u[g]) << g;
        EXPECT_DOUBLE_EQ(d->VGruppeAnteil[i][g], anteil[g]) << g;
    }

    // The diagram procedure sums no areas; without heating and hot-water areas the first
    // areas give 0; no H_T gives no shares, an empty group no mean U.
    v->Anlagenverfahren = 0;
    v->MitHA = v->MitTWW = 0;
    v->H_T_ohneWB[0] = 0;
    // Taking the pitched roof out of the envelope leaves only the top ceiling in the first group,
    // hence 10 m2 and its own 0.6 as the mean.
    for (TPBauteil* b : v->PBauteile)
        if (b->RBauteil && b->RBauteil->Bauteilart == BauteilartSteildach) b->InUmfassung = 0;
    // Filled with the pattern again, because the zeros expected now must be written by the filling
    // and not be left from the first run.
    std::memset(d.get(), 0x55, sizeof(TVerbrauchausweisDaten));
    ASSERT_TRUE(EnergieausweisFuellen(P(), Zustand().ProgrammPfad, d.get()));
    for (double x : {d->VHA_qd[i], d->VHA_qs[i], d->VTWW_qd[i], d->VTWW_qs[i], d->VHA_alpha2[i], d->VHA_f_p[i],
                     d->VHA_e[i], d->VHA_alpha0[i], d->VTWW_alpha2[i], d->VTWW_f_p[i], d->VTWW_e[i], d->VTWW_alpha0[i]})
        EXPECT_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(d->VGruppeFlaeche[i][0], 10);
    EXPECT_DOUBLE_EQ(d->VGruppeU[i][0], 0.6);
    // With the divisor at zero the shares have to be exactly 0, not the infinity a division would
    // give.
    for (int g = 0; g < 4; ++g) EXPECT_EQ(d->VGruppeAnteil[i][g], 0.0) << g;
}

} // namespace
