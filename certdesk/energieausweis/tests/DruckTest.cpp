#include "AusweisTestHilfen.h"

#include "certdesk/energieausweis/EnergieausweisDruck.h"
#include "certdesk/energieausweis/Seitenfueller.h"

#include "BerichtTestHilfen.h"

#include "owl/Desktop.h"
#include "owl/Printing.h"
#include "owl/TModalHandler.h"
#include "report/TBerichtDokument.h"
#include "report/TBerichtVorschau.h"
#include "support/Layoutpruefung.h"
#include "support/PdfTestHilfen.h"
#include "support/TestDateien.h"
#include "support/Zahlenpruefung.h"
#include "win/Codepage1252.h"
#include "win/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <filesystem>

using namespace ausweistest;
using namespace energieausweis;

namespace {

// Turns a page sequence into one comparable string: each template name without its four-character
// extension, "#n" for an appendix page other than 0, and a blank after each. The second page of
// the consumption appendix thus reads "energieausweisAnlageVerbrauch#1 ". The trailing blank
// belongs to the expected texts too.
std::string Vorlagen(const std::vector<TSeitenplan>& s)
{
    std::string t;
    for (const auto& p : s) t += p.Vorlage.substr(0, p.Vorlage.size() - 4) + (p.Anlagenseite ? "#" + std::to_string(p.Anlagenseite) : "") + " ";
    return t;
}

// Changes only the number of consumption rows; the results are read first so that the reference
// area and the other figures survive being written back.
void Zeilen(TVerbrauchausweisDaten& d, int zeilen)
{
    TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    e.AnzahlZeilen = zeilen;
    VerbrauchsergebnisseSetzen(d, e);
}

// The record of a consumption certificate with its figures, for the whole run.
std::unique_ptr<TVerbrauchausweisDaten> Verbrauchsausweis(bool wohnen)
{
    auto d = Record();
    d->RGEnergieausweis = 1;
    d->AnzahlPerioden = 3;
    d->AnzahlStromperioden = 3;
    d->EVergleichHeizenergie = 120;
    d->EVergleichStrom = 40;
    d->AnzahlEmpfehlungen = 2;
    image::SetField(d->EmpfehlungNummer[0], "1");
    // The literal is split after \xdf because the following e is a hexadecimal digit and would be
    // read as part of the escape.
    image::SetField(d->EmpfehlungText[0], "Au\xdf" "enwand");
    image::SetField(d->EmpfehlungBemerkung[0], "W\xe4rmed\xe4mmverbundsystem 14 cm");
    image::SetField(d->EmpfehlungNummer[1], "2");
    image::SetField(d->EmpfehlungText[1], "Heizung");
    image::SetField(d->EmpfehlungBemerkung[1], "Brennwertkessel mit au\xdf" "entemperaturgef\xfchrter Regelung");
    d->CheckBoxVariante1 = 1;
    d->Ausweisvarianten[1] = 1;
    for (int i = 0; i < 3; ++i) {
        d->Perioden[0][i] = static_cast<int16_t>(2005 + i), d->Perioden[1][i] = 1, d->Perioden[2][i] = 1;
        d->Perioden[3][i] = static_cast<int16_t>(2005 + i), d->Perioden[4][i] = 12, d->Perioden[5][i] = 31;
        // Gives 1.1, 1.05 and 1.0 for the three periods.
        d->Klimafaktor[i] = 1.1 - 0.05 * i;
        d->Stromperioden[0][i] = d->Perioden[0][i], d->Stromperioden[1][i] = 1, d->Stromperioden[2][i] = 1;
        d->Stromperioden[3][i] = d->Perioden[0][i], d->Stromperioden[4][i] = 12, d->Stromperioden[5][i] = 31;
        d->StromMenge[i] = 5800 + 100 * i;
        d->Verbrauch[i][0] = 2300 + 50 * i;
    }
    // Taken from the record and not started empty, so the reference area set by Record is kept.
    TVerbrauchsergebnisse e = Verbrauchsergebnisse(*d);
    for (int i = 0; i < 3; ++i) {
        e.PeriodeEnergie[i] = 23000 + 500 * i, e.PeriodeWW[i] = 2900;
        // The figure of a period is the sum of its two parts: 128 + 19.15 = 147.15 for the first,
        // then 148.15 and 149.15.
        e.PeriodeHeizung[i] = 128 + i, e.PeriodeWarmwasser[i] = 19.15, e.PeriodeKennwert[i] = 147.15 + i;
    }
    // The mean of the three period figures above. No calculation runs in these tests, so the sums
    // have to be kept consistent by hand when a value changes.
    e.Verbrauchskennwert = 148.15;
    e.StromVerbrauchskennwert = 38.5;
    e.MitWarmwasser = 1;
    VerbrauchsergebnisseSetzen(*d, e);
    d->CBSonderzone[0] = 3;
    d->CBStromFuer[3] = 1;
    (void)wohnen;
    return d;
}

// A form with the same carrier name for every row. The other callbacks stay empty: the record is
// printed as it is, nothing is recalculated and no note on climate factors appears. Tests that
// need one of them set it on the returned value.
TAusweisFormular Druckformular(bool wohnen)
{
    TAusweisFormular f;
    f.IstWohngebaeude = wohnen;
    f.Traegername = [](int) { return std::string("Erdgas"); };
    return f;
}

const std::string Protokolle = std::string(TEST_SOURCE_DIR) + "/daten/";

// What the layout check finds on a page drawn on the recording device: a text cut, over
// another text or a line, off the sheet, and in the tables a text on a cell's rule or a
// figure off its column's edge.
std::vector<layout::TBefund> Befunde(const TRecordingDC& dc)
{
    // The sheet given here has to be the rectangle the pages are drawn into, or texts would be
    // reported as lying off the sheet wrongly or not at all.
    std::vector<layout::TBefund> b = layout::Pruefen(dc.Records(), TRect(0, 0, 2100, 2970));
    for (layout::TBefund& z : layout::Zellenbefunde(dc.Records())) b.push_back(std::move(z));
    return b;
}

} // namespace

// Compares the whole page sequence for five combinations of building type, certificate kind and
// owner flag, then for a record with only the notice and with nothing chosen.
TEST(Druck, PageSequenceAndTemplatesByKindAndBuildingType)
{
    App();
    struct TFall {
        bool Wohnen;
        int Art;
        bool Eigentuemer;
        std::string Vorlagen;
    };
    // The owner flag turns the first page and the notice to their "a" templates, as from
    // energieausweis1 to energieausweis1a. Page 3 depends on the kind: kind 0 takes the "a"
    // template for both building types, kinds 1 and 2 the plain one. Page 4 depends on the
    // building type alone.
    const TFall faelle[] = {
        {true, 0, false, "energieausweis1 energieausweis2a energieausweis3a energieausweis4 energieausweisaushang "
                         "energieausweisempfehlungena "},
        {true, 2, true, "energieausweis1a energieausweis2 energieausweis3 energieausweis4 energieausweisaushanga "
                        "energieausweisempfehlungen "},
        {false, 1, false, "energieausweis_nw1 energieausweis_nw2a energieausweis_nw3 energieausweis_nw4 "
                          "energieausweisaushang_nw2 energieausweisempfehlungen "},
        {false, 2, true, "energieausweis_nw1a energieausweis_nw2 energieausweis_nw3 energieausweis_nw4 "
                         "energieausweisaushang_nwa energieausweisempfehlungen "},
        {false, 0, true, "energieausweis_nw1a energieausweis_nw2a energieausweis_nw3a energieausweis_nw4 "
                         "energieausweisaushang_nwa2 energieausweisempfehlungen "},
    };
    for (const TFall& f : faelle) {
        auto d = Record();
        d->RGEnergieausweis = static_cast<int16_t>(f.Art);
        d->CBEigentuemer = f.Eigentuemer;
        EXPECT_EQ(Vorlagen(Seitenfolge(*d, f.Wohnen)), f.Vorlagen) << f.Art;
    }
    // Only the notice: it is the first page.
    auto d = Record();
    for (auto& s : d->CBSeite) s = 0;
    d->CBEmpfehlungen = 0;
    EXPECT_EQ(Vorlagen(Seitenfolge(*d, true)), "energieausweisaushang ");
    // With the notice off as well no page is left, and the sequence is empty.
    d->CBAushang = 0;
    EXPECT_TRUE(Seitenfolge(*d, true).empty());
}

// Checks the entry counts at which an appendix page appears, each time with the last count that
// still fits and the first that does not.
TEST(Druck, AppendixPagesFollowTheNumberOfEntries)
{
    App();
    struct TFall {
        bool Wohnen;
        int Art, Zeilen, Strom;
        int Empfehlungen;
        std::string Anhang;
    };
    const std::string w = "energieausweisAnlageVerbrauch", nw = "energieausweisAnlageVerbrauchNW";
    // Residential page 3 holds 4 rows: the fifth opens the appendix, the 29th its second page. For
    // the other buildings more than 3 rows or more than 3 electricity periods open it, and the
    // 17th row brings a second page, which uses the residential template. The ninth recommendation
    // opens the recommendations appendix.
    const TFall faelle[] = {
        {true, 1, 4, 0, 0, ""},
        {true, 1, 5, 0, 0, w + " "},
        {true, 1, 28, 0, 0, w + " "},
        {true, 1, 29, 0, 0, w + " " + w + "#1 "},
        {true, 0, 29, 0, 0, ""}, // the demand certificate has none
        {false, 1, 3, 3, 0, ""},
        {false, 1, 4, 3, 0, nw + " "},
        {false, 1, 2, 4, 0, nw + " "},
        {false, 1, 16, 0, 0, nw + " "},
        {false, 1, 17, 0, 0, nw + " " + w + "#1 "},
        {false, 0, 17, 0, 0, nw + " " + w + "#1 "}, // made also on the demand, with the common fields
        {true, 1, 0, 0, 8, ""},
        {true, 1, 0, 0, 9, "energieausweisAnlageEmpfehlungen "},
    };
    for (const TFall& f : faelle) {
        auto d = Record();
        for (auto& s : d->CBSeite) s = 0;
        d->CBAushang = 0;
        // Only page 3 is switched on again; the recommendations page is still chosen from Record.
        // These two lead every sequence here, which the erase below relies on.
        d->CBSeite[2] = 1;
        d->CBVerbrauchserfassung = 1;
        d->RGEnergieausweis = static_cast<int16_t>(f.Art);
        d->AnzahlStromperioden = f.Strom;
        d->AnzahlEmpfehlungen = f.Empfehlungen;
        Zeilen(*d, f.Zeilen);
        auto s = Seitenfolge(*d, f.Wohnen);
        // Needs at least two entries in the sequence; what remains is the appendix alone.
        s.erase(s.begin(), s.begin() + 2); // page 3 and the recommendations
        EXPECT_EQ(Vorlagen(s), f.Anhang) << f.Wohnen << " " << f.Zeilen << " " << f.Strom;
    }
    // The recommendations appendix needs the recommendations page.
    auto d = Record();
    // 12 is above the 8 entries that fit on the page, so only the missing recommendations page can
    // keep the appendix away.
    d->AnzahlEmpfehlungen = 12;
    d->CBEmpfehlungen = 0;
    EXPECT_EQ(Vorlagen(Seitenfolge(*d, true)).find("AnlageEmpfehlungen"), std::string::npos);
}

// Builds a good document, then lets two runs fail for different reasons, and checks that the first
// document is still the current one.
TEST(Druck, ARefusedCheckOrAMissingTemplateKeepsTheLastDocument)
{
    App();
    TEnergieausweisDruck druck;
    auto d = Record();
    TScriptedMessageBoxes boxen;
    int ausgelesen = 0;
    TAusweisFormular f = Druckformular(true);
    f.FormularAuslesen = [&] { ++ausgelesen; };
    ASSERT_TRUE(druck.EnergieausweisErstellen(*d, f));
    // The box text is evaluated only if the check fails, so reading the first box is valid there.
    ASSERT_EQ(boxen.Anzahl(), 0u) << boxen.Boxen()[0].text;
    // The address is kept to show at the end that the document is the same object, not one built
    // again with as many pages.
    TBerichtDokument* erstes = &druck.Dokument();
    // Four pages, the notice and the recommendations.
    EXPECT_EQ(erstes->GetPageCount(), 6);
    EXPECT_EQ(erstes->GetCaption(), "Seitenansicht Energieausweis");
    EXPECT_EQ(ausgelesen, 1);

    d->Verfahrensklasse[0] = 1; // refused
    EXPECT_FALSE(druck.EnergieausweisErstellen(*d, f));
    EXPECT_EQ(ausgelesen, 2); // the form was read before the checks
    // Set back so that the next run passes this check and fails on the template alone.
    d->Verfahrensklasse[0] = 0;
    TTempOrdner ordner;
    image::SetField(d->Programmverzeichnis, ordner.Datei(""));
    EXPECT_FALSE(druck.EnergieausweisErstellen(*d, f));
    // One box for the refused check and one for the template; neither failure is silent or
    // reported twice.
    ASSERT_EQ(boxen.Anzahl(), 2u);
    // The message names the full path of the first template of the sequence, looked for in the
    // empty folder.
    EXPECT_NE(boxen.Boxen()[1].text.find(ordner.Datei("energieausweis1.tpl")), std::string::npos) << boxen.Boxen()[1].text;
    EXPECT_EQ(boxen.Boxen()[1].caption, "Bericht");
    EXPECT_EQ(&druck.Dokument(), erstes);
    EXPECT_EQ(druck.Dokument().GetPageCount(), 6);
    EXPECT_FALSE(druck.Dokument().Fehlgeschlagen());
}

// The row count is 0 until the callback runs, so an appendix can appear only if the pages are
// counted after the consumption calculation.
TEST(Druck, TheConsumptionIsComputedBeforePageThreeAndItsAppendixCounted)
{
    App();
    TEnergieausweisDruck druck;
    auto d = Verbrauchsausweis(true);
    TAusweisFormular f = Druckformular(true);
    // The callback writes to the same record the run is given, as the form's calculation does; it
    // sets both the flag and the rows the appendix needs.
    f.VerbrauchBerechnen = [&] {
        d->CBVerbrauchserfassung = 1;
        Zeilen(*d, 5); // one entry more than page 3 holds
    };
    TScriptedMessageBoxes boxen;
    ASSERT_TRUE(druck.EnergieausweisErstellen(*d, f));
    // The six regular pages and one appendix page for the fifth row.
    EXPECT_EQ(druck.Dokument().GetPageCount(), 7);
}

// Each page kind drawn on the recording device against its reviewed log, and as a picture
// to look at. AUSWEIS_PROTOKOLLE_SCHREIBEN=1 writes the logs anew.
TEST(Druck, EveryPageKindAgainstItsReviewedLog)
{
    App();
    // Only the presence of the variable counts, not its value: set to 0 it writes the logs too.
    const bool schreiben = std::getenv("AUSWEIS_PROTOKOLLE_SCHREIBEN") != nullptr;
    struct TFall {
        bool Wohnen;
        int Art;
        int Zeilen; // rows of one carrier and period, 0: one row per period
        std::vector<std::string> Namen;
    };
    // The names follow the page sequence and also name the log and picture files. 29 and 17 rows
    // are the smallest counts with two appendix pages, and 20 recommendations add their own
    // appendix, so those two cases have 6 + 2 + 1 = 9 pages.
    const TFall faelle[] = {
        {true, 1, 0, {"wohnen1", "wohnen2", "wohnen3", "wohnen4", "wohnen_aushang", "wohnen_empfehlungen"}},
        {false, 2, 0, {"nw1", "nw2", "nw3", "nw4", "nw_aushang", "nw_empfehlungen"}},
        {true, 2, 29, {"wohnen1_verbrauch", "wohnen2_verbrauch", "wohnen3_zeilen", "wohnen4_verbrauch",
                       "wohnen_aushang_verbrauch", "wohnen_empfehlungen_verbrauch", "wohnen_anlage1", "wohnen_anlage2",
                       "anlage_empfehlungen"}},
        {false, 1, 17, {"nw1_bedarf", "nw2_bedarf", "nw3_zeilen", "nw4_bedarf", "nw_aushang_bedarf",
                        "nw_empfehlungen_bedarf", "nw_anlage1", "nw_anlage2", "nw_anlage_empfehlungen"}},
    };
    for (const TFall& f : faelle) {
        TEnergieausweisDruck druck;
        auto d = Verbrauchsausweis(f.Wohnen);
        d->RGEnergieausweis = static_cast<int16_t>(f.Art);
        // The optional marks are spread over the cases: owner and first hint without rows, the
        // second hint only for the non-residential case with rows.
        d->CBEigentuemer = f.Zeilen == 0;
        d->CBHinweis = f.Zeilen == 0;
        d->CBHinweis2 = f.Zeilen > 0 && !f.Wohnen;
        if (f.Zeilen) {
            d->CBVerbrauchserfassung = 1;
            d->AnzahlEmpfehlungen = 20;
            // The first two recommendations come from the helper, so filling starts at index 2,
            // which is printed as number 3.
            for (int i = 2; i < 20; ++i) {
                image::SetField(d->EmpfehlungNummer[i], std::to_string(i + 1));
                image::SetField(d->EmpfehlungText[i], "Bauteil " + std::to_string(i + 1));
            }
            d->AnzahlStromperioden = 10;
            TVerbrauchsergebnisse e = Verbrauchsergebnisse(*d);
            e.AnzahlZeilen = f.Zeilen;
            for (int i = 0; i < f.Zeilen; ++i) {
                // One full calendar year per row, from 1990 on; 29 rows end with 2018.
                e.ZeileDatum[0][i] = static_cast<uint16_t>(1990 + i), e.ZeileDatum[1][i] = 1, e.ZeileDatum[2][i] = 1;
                e.ZeileDatum[3][i] = static_cast<uint16_t>(1990 + i), e.ZeileDatum[4][i] = 12, e.ZeileDatum[5][i] = 31;
                e.ZeileEnergie[i] = 21000 + 10 * i, e.ZeileKlimafaktor[i] = 1.0, e.ZeileKennwert[i] = 140 + i;
            }
            VerbrauchsergebnisseSetzen(*d, e);
        }
        TScriptedMessageBoxes boxen({IDOK, IDOK, IDOK});
        ASSERT_TRUE(druck.EnergieausweisErstellen(*d, Druckformular(f.Wohnen)));
        const TBerichtDokument& doc = druck.Dokument();
        // Has to stop the test on a mismatch, because the loop below uses the page number as an
        // index into the names.
        ASSERT_EQ(doc.GetPageCount(), static_cast<int>(f.Namen.size()));
        for (int s = 1; s <= doc.GetPageCount(); ++s) {
            const std::string& name = f.Namen[static_cast<size_t>(s - 1)];
            const std::string log = berichttest::Protokoll(doc, s);
            // In writing mode the log is stored before it is compared, so the comparison then
            // reads what was just written and says nothing about the page.
            if (schreiben) Schreiben(Protokolle + name + ".log", log);
            EXPECT_EQ(log, Inhalt(Protokolle + name + ".log")) << name;
            // No text cut, over another text or a line, or off the sheet; the planning notice is
            // stamped over the page on purpose.
            TRecordingDC dc(TSize(2100, 2970));
            doc.SeiteZeichnen(dc, s, TRect(0, 0, 2100, 2970));
            // The recorded texts are UTF-8 while the constant is Windows-1252; without the
            // conversion the umlaut would keep the notice from being found.
            const std::string hinweis = Cp1252ToUtf8(energieausweis::Planungsvariante);
            // Its lines, as the page wraps it.
            const auto gestempelt = [&](const std::string& t) { return t.size() >= 8 && hinweis.find(t) != std::string::npos; };
            // A finding is excused if its text is a piece of the notice, or if it lies over such a
            // piece. The minimum of eight characters keeps short page texts that happen to occur
            // in the notice, such as "Ist", from being excused.
            for (const layout::TBefund& b : Befunde(dc))
                if (!gestempelt(b.Text) && !(b.Art == layout::TBefundArt::UeberText && gestempelt(b.Mit)))
                    ADD_FAILURE() << "certificate, " << name << ": " << b.Beschreibung();
            // The pictures go to the working directory; a picture that cannot be saved fails the
            // test.
            EXPECT_TRUE(doc.SeiteAlsBild(s, 100).save(QString::fromStdString("ausweis_" + name + ".png")));
        }
        EXPECT_TRUE(druck.Dokument().WriteDoc("ausweis_" + f.Namen[0] + "_alle.pdf"));
    }
}

// Every page of both building kinds with a street of 127 characters, the record's cap, and
// names at theirs: building part, the issuer's lines, the variants' names. Nothing is cut,
// over another text or a line, or past the sheet.
TEST(Druck, TextsAtTheirCapsStayInsideTheirBoxesOnEveryPage)
{
    App();
    for (const bool wohnen : {true, false}) {
        SCOPED_TRACE(wohnen);
        auto d = Verbrauchsausweis(wohnen);
        // The lengths are the most the fields hold, so the boxes on the page are tried with the
        // longest text a record can bring.
        image::SetField(d->EAdresse, layout::Lang(127, "Lindenallee"));
        image::SetField(d->EPLZ, "12345");
        image::SetField(d->EOrt, "M\xfc" "nchen");
        image::SetField(d->EGebaeudeteil, layout::Lang(29, "Gartenhaus"));
        // All lines and all variant names are filled, not only those a certificate usually has, so
        // that no box is tried with a short neighbour.
        for (auto& zeile : d->Aussteller) image::SetField(zeile, layout::Lang(29, "Ingenieurb\xfc" "ro"));
        for (auto& name : d->VName) image::SetField(name, layout::Lang(29, "Variante"));
        TEnergieausweisDruck druck;
        TScriptedMessageBoxes boxen({IDOK, IDOK, IDOK});
        ASSERT_TRUE(druck.EnergieausweisErstellen(*d, Druckformular(wohnen)));
        const TBerichtDokument& doc = druck.Dokument();
        const std::string hinweis = Cp1252ToUtf8(energieausweis::Planungsvariante);
        // The same exemption for the planning notice as in the log test: pieces of at least eight
        // characters.
        const auto gestempelt = [&](const std::string& t) { return t.size() >= 8 && hinweis.find(t) != std::string::npos; };
        for (int s = 1; s <= doc.GetPageCount(); ++s) {
            TRecordingDC dc(TSize(2100, 2970));
            doc.SeiteZeichnen(dc, s, TRect(0, 0, 2100, 2970));
            for (const layout::TBefund& b : Befunde(dc))
                if (!gestempelt(b.Text) && !(b.Art == layout::TBefundArt::UeberText && gestempelt(b.Mit)))
                    ADD_FAILURE() << "certificate, page " << s << ": " << b.Beschreibung();
            // The file name carries 1 for the residential set and 0 for the other, then the page
            // number.
            EXPECT_TRUE(doc.SeiteAlsBild(s, 100).save(QString::fromStdString("ausweis_lang_" + std::to_string(wohnen) + "_" + std::to_string(s) + ".png")));
        }
    }
}

// Emissions not known (the factors ship without values): page 2 and the recommendations'
// comparison print "--" and name the missing factors once, in the room under the figure,
// over nothing else of the page.
TEST(Druck, EmissionsNotKnownAreNamedOnceUnderTheirFigure)
{
    App();
    TEnergieausweisDruck druck;
    auto d = Verbrauchsausweis(true);
    // Both variants in use lose their emission, the existing state and the proposal, so no page
    // has a known value to print instead. NaN is the mark for a figure not computed and prints as
    // "--".
    for (int v : {0, 1}) d->VEmission[v] = std::numeric_limits<double>::quiet_NaN();
    TScriptedMessageBoxes boxen({IDOK, IDOK, IDOK});
    ASSERT_TRUE(druck.EnergieausweisErstellen(*d, Druckformular(true)));
    const TBerichtDokument& doc = druck.Dokument();
    const std::string hinweis = "Emissionsfaktoren nicht hinterlegt";
    std::vector<int> seiten;
    for (int s = 1; s <= doc.GetPageCount(); ++s) {
        TRecordingDC dc(TSize(2100, 2970));
        doc.SeiteZeichnen(dc, s, TRect(0, 0, 2100, 2970));
        int n = 0;
        for (const gdi::TRecord& r : dc.Records())
            if (r.Prim.Kind == gdi::TKind::Text) {
                // Counts whole recorded texts equal to the note, so a note wrapped over two lines
                // would not be counted and the page total at the end would fail.
                n += r.Prim.Text.Utf8 == hinweis;
                // Applied to every text on every page, also those without the note: a NaN must not
                // show through as a number text anywhere.
                EXPECT_EQ(zahlenpruefung::Zahlbefunde(r.Prim.Text.Utf8), std::vector<std::string>{}) << s;
            }
        // One note per page even where several figures are unknown, as in the comparison of the
        // variants.
        EXPECT_LE(n, 1) << s;
        if (n == 0) continue;
        seiten.push_back(s);
        // Only findings that involve the note matter here, as the overlapping text or as the one
        // overlapped.
        for (const layout::TBefund& b : Befunde(dc))
            if (b.Text == hinweis || b.Mit == hinweis) ADD_FAILURE() << s << ": " << b.Beschreibung();
        EXPECT_TRUE(doc.SeiteAlsBild(s, 100).save(QString::fromStdString("ausweis_emission_unbekannt_" + std::to_string(s) + ".png")));
    }
    EXPECT_EQ(seiten.size(), 2u); // page 2 and the recommendations
}

// Takes the finished certificate through its three ways out: the PDF file with its viewer, the
// printer and the preview, including a viewer that does not start and files that cannot be
// written.
TEST(Druck, PreviewPrinterAndPdfFile)
{
    App();
    TTempOrdner ordner;
    TEnergieausweisDruck druck;
    auto d = Verbrauchsausweis(true);
    image::SetField(d->PdfDatei, ordner.Datei("ausweis.pdf"));
    std::string geoeffnet;
    bool oeffnen = true;
    // Replaces the call that opens a file on the desktop: it notes what was to be opened and
    // answers with the flag, so a failing viewer can be played. It refers to local variables, so
    // the former call must be put back before the test ends.
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet = a;
        return oeffnen;
    });
    TScriptedMessageBoxes boxen;
    ASSERT_TRUE(druck.PdfDatei(*d, Druckformular(true)));
    EXPECT_NE(geoeffnet.find("ausweis.pdf"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(ordner.Datei("ausweis.pdf")), 1000u);
    // Every page as a German reader reads it: no decimal point, no nan.
    const TPdfText text = PdfText(QString::fromStdString(ordner.Datei("ausweis.pdf")));
    ASSERT_TRUE(text.Gelesen);
    EXPECT_EQ(zahlenpruefung::Zahlbefunde(text.Text.toStdString()), std::vector<std::string>{});
    // The document is the certificate, in the file and as the print job, not its preview.
    auto pdfTitel = [](const std::string& pdf) {
        std::string aus;
        // Reads the title with the pdfinfo tool; if that is not installed the title stays empty
        // and the comparison fails.
        if (FILE* p = ::popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r")) {
            char zeile[512];
            while (std::fgets(zeile, sizeof zeile, p))
                if (std::strncmp(zeile, "Title:", 6) == 0) aus = zeile + 6;
            ::pclose(p);
        }
        aus.erase(0, aus.find_first_not_of(' '));
        return aus.substr(0, aus.find('\n'));
    };
    EXPECT_EQ(pdfTitel(ordner.Datei("ausweis.pdf")), "Energieausweis");
    {
        // The handler answers the print dialog with yes and sends the job to a file; it lives only
        // for this block, before the preview is opened.
        TModalHandler dialoge;
        dialoge.PrintDialog(true, [&](TPrintDialogData& p) { p.OutputFile = ordner.Datei("gedruckt.pdf"); });
        ASSERT_TRUE(druck.Drucken(*d, Druckformular(true)));
        EXPECT_EQ(pdfTitel(ordner.Datei("gedruckt.pdf")), "Energieausweis");
    }
    std::filesystem::copy_file(ordner.Datei("ausweis.pdf"), "ausweis_wohnen.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    // From here on the viewer is reported as not started: the run returns false although the file
    // has been written.
    oeffnen = false;
    EXPECT_FALSE(druck.PdfDatei(*d, Druckformular(true)));
    // Exactly one box in total also shows that the successful PDF and print runs before it raised
    // none.
    ASSERT_EQ(boxen.Anzahl(), 1u);
    EXPECT_EQ(boxen.Boxen()[0].caption, "Bericht");
    // Where the file went, with its full path.
    EXPECT_EQ(boxen.Boxen()[0].text, "Das Programm zum Anzeigen von PDF-Dateien konnte nicht ge\xC3\xB6" "ffnet werden. "
                                     "Die pdf-Datei wurde geschrieben:\n" + ordner.Datei("ausweis.pdf"));
    EXPECT_EQ(boxen.Boxen()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(std::filesystem::exists(ordner.Datei("ausweis.pdf"))); // the file stays
    // A file that cannot be written is named too, not claimed; a relative name with its folder.
    image::SetField(d->PdfDatei, ordner.Datei("fehlt/ausweis.pdf"));
    // The subfolder does not exist, so writing fails; the check after it shows that it is not
    // created on the way.
    EXPECT_FALSE(druck.PdfDatei(*d, Druckformular(true)));
    ASSERT_EQ(boxen.Anzahl(), 2u);
    EXPECT_EQ(boxen.Boxen()[1].text, "Die pdf-Datei kann nicht geschrieben werden:\n" + ordner.Datei("fehlt/ausweis.pdf"));
    EXPECT_FALSE(std::filesystem::exists(ordner.Datei("fehlt")));
    image::SetField(d->PdfDatei, "fehlt/ausweis.pdf");
    EXPECT_FALSE(druck.PdfDatei(*d, Druckformular(true)));
    ASSERT_EQ(boxen.Anzahl(), 3u);
    // The expected path is built from the working directory, since the message has to show where a
    // relative name pointed.
    EXPECT_EQ(boxen.Boxen()[2].text, "Die pdf-Datei kann nicht geschrieben werden:\n" +
                                         (std::filesystem::current_path() / "fehlt/ausweis.pdf").string());
    SetDesktopAufruf(vorher);

    std::string titel;
    // Must be queued before the preview opens, because the call below returns only after the
    // window is closed. The timer fires in the preview's own event loop, reads the title and
    // closes it.
    QTimer::singleShot(0, [&] {
        if (auto* v = dynamic_cast<TBerichtVorschau*>(QApplication::activeModalWidget())) {
            titel = v->windowTitle().toStdString();
            v->close();
        }
    });
    EXPECT_TRUE(druck.Ansicht(*d, Druckformular(true)));
    // The preview's title has the prefix that the titles of the PDF and the print job must not
    // have.
    EXPECT_EQ(titel, "Seitenansicht Energieausweis");
}

// Ten periods without a climate factor, the longest note: named in one note under page 3's
// consumption table, whole, over nothing else, on both building kinds; without the form's
// answer there is no note.
TEST(Druck, PeriodsWithoutAClimateFactorAreNamedUnderTheConsumptionTable)
{
    App();
    for (const bool wohnen : {true, false}) {
        SCOPED_TRACE(wohnen);
        auto d = Verbrauchsausweis(wohnen);
        d->AnzahlPerioden = 10;
        for (int i = 0; i < 10; ++i) {
            // Full calendar years from 1998 to 2007, which the expected note repeats in the same
            // order.
            d->Perioden[0][i] = static_cast<int16_t>(1998 + i), d->Perioden[1][i] = 1, d->Perioden[2][i] = 1;
            d->Perioden[3][i] = static_cast<int16_t>(1998 + i), d->Perioden[4][i] = 12, d->Perioden[5][i] = 31;
            d->Klimafaktor[i] = 1.0;
        }
        // Only page 3 stays chosen, so it is page 1 of the document, the number drawn below.
        d->CBSeite[0] = d->CBSeite[1] = d->CBSeite[3] = 0;
        d->CBAushang = d->CBEmpfehlungen = 0;
        TAusweisFormular f = Druckformular(wohnen);
        // 10 and -1 lie outside the periods 0 to 9; the expected note lists ten periods, so these
        // two have to be skipped.
        f.PeriodenOhneKlimafaktor = [] { return std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}; };
        TEnergieausweisDruck druck;
        TScriptedMessageBoxes boxen({IDOK, IDOK, IDOK});
        ASSERT_TRUE(druck.EnergieausweisErstellen(*d, f));
        const TBerichtDokument& doc = druck.Dokument();
        TRecordingDC dc(TSize(2100, 2970));
        doc.SeiteZeichnen(dc, 1, TRect(0, 0, 2100, 2970));
        std::string text;
        for (const gdi::TRecord& r : dc.Records())
            if (r.Prim.Kind == gdi::TKind::Text) text += r.Prim.Text.Utf8 + " ";
        std::string liste;
        // Gives "01.01.1998 - 31.12.1998, 01.01.1999 - 31.12.1999" and so on, with the comma only
        // between periods.
        for (int j = 1998; j <= 2007; ++j)
            liste += (j > 1998 ? ", 01.01." : "01.01.") + std::to_string(j) + " - 31.12." + std::to_string(j);
        const std::string hinweis = "F\xC3\xBCr die Abrechnungszeitr\xC3\xA4ume " + liste +
                                    " wurden keine Klimafaktoren gefunden; sie sind ohne Witterungsbereinigung mit dem "
                                    "Klimafaktor 1,00 angesetzt.";
        std::string zusammen; // the note's lines as the page wraps them, joined
        // A recorded text counts as a line of the note if it occurs in it and has more than 20
        // characters; a single date has 10 and is passed over.
        for (const gdi::TRecord& r : dc.Records())
            if (r.Prim.Kind == gdi::TKind::Text && hinweis.find(r.Prim.Text.Utf8) != std::string::npos &&
                r.Prim.Text.Utf8.size() > 20)
                zusammen += (zusammen.empty() ? "" : " ") + r.Prim.Text.Utf8;
        // Equality covers several things at once: no line is missing, none is out of order and the
        // note is not printed twice. On a failure all texts of the page are shown.
        EXPECT_EQ(zusammen, hinweis) << text;
        // No finding is excused on this page, not even one at the planning notice.
        for (const layout::TBefund& b : Befunde(dc))
            ADD_FAILURE() << b.Beschreibung();
        EXPECT_TRUE(doc.SeiteAlsBild(1, 100).save(QString::fromStdString("ausweis_ohne_klimafaktor_" + std::to_string(wohnen) + ".png")));
        // Every period has its factor: no note.
        f.PeriodenOhneKlimafaktor = [] { return std::vector<int>{}; };
        ASSERT_TRUE(druck.EnergieausweisErstellen(*d, f));
        TRecordingDC ohne(TSize(2100, 2970));
        // The document is asked for again after the second run, not reached through the reference
        // taken before it.
        druck.Dokument().SeiteZeichnen(ohne, 1, TRect(0, 0, 2100, 2970));
        // Looks for a fragment from the middle of the note in each recorded text, so the list of
        // periods before it does not matter.
        for (const gdi::TRecord& r : ohne.Records())
            if (r.Prim.Kind == gdi::TKind::Text) EXPECT_EQ(r.Prim.Text.Utf8.find("Klimafaktoren gefunden"), std::string::npos);
    }
}
