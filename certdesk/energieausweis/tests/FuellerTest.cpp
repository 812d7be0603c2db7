/*
 * Fills the pages of an energy certificate from sample records and checks the text that lands in
 * each form field. Each test calls App(), takes a Record(), changes single inputs and lets a page
 * function write into a TFeldprotokoll, which the helpers then read back. One record serves
 * several cases within a test, so a change stays in force until a later statement resets it, and
 * the order of the cases matters. Each fill gets a new protocol, because fields left from an
 * earlier fill would hide that a page no longer writes them.
 */
#include "AusweisTestHilfen.h"

#include "certdesk/energieausweis/Seitenfueller.h"

#include "toolbelt/QVRSprintf.h"

#include <gtest/gtest.h>

#include <cmath>

#include <limits>

using namespace ausweistest;

namespace {

// Turns the null pointer for an unwritten field into a visible marker. The tests can so tell a
// field written with empty text ("") from one the page left out, and a failed comparison prints
// something readable.
std::string Wert(const TFeldprotokoll& p, const std::string& name)
{
    const std::string* w = p.Wert(name);
    return w ? *w : "<nicht gesetzt>";
}

// Joins the names in the order of p.Felder, so a comparison covers both which fields were written
// and their sequence. Every name is followed by a blank, hence the trailing blank in the expected
// strings.
std::string Namen(const TFeldprotokoll& p)
{
    std::string t;
    for (const auto& [n, w] : p.Felder) t += n + " ";
    return t;
}

// Consumption results: n periods with figures, or n rows in the per-carrier mode.
void Verbrauch(TVerbrauchausweisDaten& d, int perioden, int zeilen = 0)
{
    // The results are read out as a whole, changed and written back at the end; without the final
    // VerbrauchsergebnisseSetzen the figures set on e would not reach the record. The period count
    // and inputs go straight into d.
    TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    d.AnzahlPerioden = perioden;
    for (int i = 0; i < perioden; ++i) {
        // Rows 0 to 2 hold year, month and day of the start, rows 3 to 5 those of the end. Period
        // 0 runs from 01.01.2000 to 31.12.2000, and the year rises with the index, so a printed
        // date tells which period it came from.
        d.Perioden[0][i] = static_cast<int16_t>(2000 + i), d.Perioden[1][i] = 1, d.Perioden[2][i] = 1;
        d.Perioden[3][i] = static_cast<int16_t>(2000 + i), d.Perioden[4][i] = 12, d.Perioden[5][i] = 31;
        d.Verbrauch[i][0] = 1000;
        d.Klimafaktor[i] = 1.05;
        e.PeriodeEnergie[i] = 20000 + i, e.PeriodeWW[i] = 2500, e.PeriodeKennwert[i] = 132.25;
    }
    // The rows of the per-carrier mode are counted in the results, separately from the periods.
    // Row i is dated 03.02. of 1990 + i, which identifies it in the same way: row 4 prints
    // 03.02.1994.
    e.AnzahlZeilen = zeilen;
    for (int i = 0; i < zeilen; ++i) {
        e.ZeileDatum[0][i] = static_cast<uint16_t>(1990 + i), e.ZeileDatum[1][i] = 2, e.ZeileDatum[2][i] = 3;
        e.ZeileEnergie[i] = 100 + i;
    }
    // Three decimals, so that the expected "140,46" and "33,33" also check the rounding to two.
    e.Verbrauchskennwert = 140.456;
    e.StromVerbrauchskennwert = 33.333;
    VerbrauchsergebnisseSetzen(d, e);
}

TAusweisFormular Formular(bool wohnen)
{
    TAusweisFormular f;
    f.IstWohngebaeude = wohnen;
    // Puts the index it is called with into the carrier name, so "Tr28" in a field proves that row
    // 28 was asked for.
    f.Traegername = [](int i) { return "Tr" + std::to_string(i); };
    return f;
}

} // namespace

TEST(Fueller, CommonFieldsAndPageOne)
{
    App();
    // The first character groups thousands, the second separates decimals: 20000 becomes "20.000"
    // and 1.05 becomes "1,05".
    SetSPRINTFCharacters('.', ',');
    auto d = Record();
    TFeldprotokoll p;
    Seite1Fuellen(p, *d);
    // Exact list and order of the fields. Eigentuemer is absent here because its box is not
    // ticked; the second fill below ticks it.
    EXPECT_EQ(Namen(p), "WarnungPlanungsvariante QVRCopyright GueltigBis Gebaeudetyp Adresse Gebaeudeteil "
                        "BaujahrGebaeude BaujahrAnlagentechnik AnzahlWohnungen A_N Anlass0 Anlass1 Anlass2 Anlass3 "
                        "HinweisQualit\xe4t0 HinweisQualit\xe4t1 HinweisQualit\xe4t2 HinweisQualit\xe4t3 "
                        "HinweisQualit\xe4t4 Aussteller1 Aussteller2 Aussteller3 Aussteller4 Datum ");
    EXPECT_EQ(Wert(p, "WarnungPlanungsvariante"), ""); // written empty without the warning
    EXPECT_EQ(Wert(p, "QVRCopyright").substr(0, 13), "Erstellt mit ");
    // Ten years less one day after the issue date 15.03.2008.
    EXPECT_EQ(Wert(p, "GueltigBis"), "14.03.2018");
    EXPECT_EQ(Wert(p, "Datum"), "15.03.2008");
    EXPECT_EQ(Wert(p, "A_N"), "151,46 m\xb2");
    EXPECT_EQ(Wert(p, "BaujahrGebaeude"), "1965 Anbau 1984");
    EXPECT_EQ(Wert(p, "BaujahrAnlagentechnik"), "1998 "); // an empty remark leaves the blank
    EXPECT_EQ(Wert(p, "Anlass0"), "x");
    // Joining both boxes gives "x" only if exactly one of them is ticked and the other is written
    // empty; an unwritten one would bring in the marker.
    EXPECT_EQ(Wert(p, "HinweisQualit\xe4t0") + Wert(p, "HinweisQualit\xe4t1"), "x");

    d->CBHinweis = 1, d->CBEigentuemer = 1, d->CBTatsWohnflaeche = 1, d->EditTatsWohnflaeche = 120;
    // A zero in the first character empties the text. The separators around postcode and town
    // remain, which is why the address below ends in a comma and two blanks.
    d->EPLZ[0] = 0, d->EOrt[0] = 0;
    // The kind of certificate: 0 rests on the calculated demand, 2 on the measured consumption, 1
    // on both. With 1 both HinweisQualit\xe4t boxes are ticked, so the joined text becomes "xx".
    d->RGEnergieausweis = 1;
    TFeldprotokoll q;
    Seite1Fuellen(q, *d);
    EXPECT_EQ(Wert(q, "WarnungPlanungsvariante"), energieausweis::Planungsvariante);
    EXPECT_EQ(Wert(q, "Eigentuemer"), "Familie Berger");
    EXPECT_EQ(Wert(q, "Adresse"), "Lindenweg 4,  ");
    // The literal is split after \xe4 because a hex escape takes in all following hex digits, and
    // the "c" of "chliche" is one. Joining the pieces would change the character or fail to
    // compile.
    EXPECT_EQ(Wert(q, "A_N"), "151,46 m\xb2,   (Tats\xe4" "chliche Wohnfl\xe4" "che: 120,00 m\xb2)");
    EXPECT_EQ(Wert(q, "HinweisQualit\xe4t0") + Wert(q, "HinweisQualit\xe4t1"), "xx");

    TFeldprotokoll nw;
    // Index 4 is the fifth occasion box, which the residential page, with Anlass0 to Anlass3, does
    // not have.
    d->CBAnlassNW = 4;
    SeiteNW1Fuellen(nw, *d);
    EXPECT_EQ(Wert(nw, "Gebaeudetyp"), "B\xfcrogeb\xe4ude");
    EXPECT_EQ(Wert(nw, "Anlass4"), "x");
    EXPECT_EQ(Wert(nw, "A_N"), "151,46 m\xb2"); // no actual living area
    EXPECT_EQ(Wert(nw, "AnzahlWohnungen"), "<nicht gesetzt>");
}

TEST(Fueller, PageTwoFiguresAndTheirGaps)
{
    App();
    auto d = Record();
    TFeldprotokoll p;
    Seite2Fuellen(p, *d);
    EXPECT_EQ(Wert(p, "CO2"), "55,0"); // the pages' number text: the decimal comma
    EXPECT_EQ(Wert(p, "qPIst"), "250,00");
    EXPECT_EQ(Wert(p, "qPAnforderung"), "140,50");
    // Each value with its unit; "keine Anf." (below) with none.
    EXPECT_EQ(Wert(p, "qPAnforderungEinheit") + " " + Wert(p, "HTAnforderungEinheit"), "kWh/(m\xb2" "a) W/(m\xb2K)");
    EXPECT_EQ(Wert(p, "Bedarf11") + "|" + Wert(p, "Bedarf15"), "Erdgas|205,6");
    EXPECT_EQ(Wert(p, "Bedarf21"), "<nicht gesetzt>");
    EXPECT_EQ(Wert(p, "EmissionHinweis"), "<nicht gesetzt>");
    // Emissions whose factors are missing (NaN): the fill text, never "nan", and the page's note.
    const double co2 = d->VEmission[0];
    d->VEmission[0] = std::numeric_limits<double>::quiet_NaN();
    TFeldprotokoll ohneFaktoren;
    Seite2Fuellen(ohneFaktoren, *d);
    EXPECT_EQ(Wert(ohneFaktoren, "CO2"), "--");
    EXPECT_EQ(Wert(ohneFaktoren, "EmissionHinweis"), "Emissionsfaktoren nicht hinterlegt");
    // Restored so that the "--" for CO2 in the next case comes from the missing demand and not
    // from the NaN.
    d->VEmission[0] = co2;
    // A demand of -1 counts as not calculated and prints "--", while a maximum of 0 means that
    // there is no requirement and prints "keine Anf." without a unit. The joined text below is
    // therefore "--", "--" and "keine Anf.".
    d->VQ_P[0] = -1, d->VQPMax[0] = 0;
    TFeldprotokoll q;
    Seite2Fuellen(q, *d);
    EXPECT_EQ(Wert(q, "CO2") + Wert(q, "qPIst") + Wert(q, "qPAnforderung"), "----keine Anf.");
    EXPECT_EQ(Wert(q, "qPAnforderungEinheit"), "");
    EXPECT_EQ(Wert(q, "qPIstEinheit"), "kWh/(m\xb2" "a)"); // beside its "--"
    EXPECT_EQ(Wert(q, "EmissionHinweis"), "<nicht gesetzt>"); // no demand at all: nothing is missing
    d->RGEnergieausweis = 2;
    TFeldprotokoll r;
    Seite2Fuellen(r, *d);
    EXPECT_EQ(Namen(r), "WarnungPlanungsvariante QVRCopyright ");
    // Back to the demand certificate first; with kind 2 the page would stop after the common
    // fields and the variant index would not be tested.
    d->RGEnergieausweis = 0;
    d->Ausweisvarianten[0] = 31; // no variant of the 30: its figures stay unwritten
    TFeldprotokoll s;
    Seite2Fuellen(s, *d);
    EXPECT_EQ(Wert(s, "qPIst"), "<nicht gesetzt>");
    // Fields that don't depend on the variant are still written, here with empty text.
    EXPECT_EQ(Wert(s, "SonstigeAngaben0"), "");
}

TEST(Fueller, ConsumptionTablesOfPageThreeAndTheAppendix)
{
    App();
    SetSPRINTFCharacters('.', ',');
    auto d = Record();
    d->RGEnergieausweis = 1;
    d->Verbrauchsauswahl[0][2] = 10; // district heating in slot 3
    Verbrauch(*d, 2);
    TFeldprotokoll p;
    Seite3Fuellen(p, *d, Formular(true));
    // Field names are E, row, column. Slot 1 and slot 3 are joined with a comma; slot 2 has
    // neither carrier nor quantity and is skipped.
    EXPECT_EQ(Wert(p, "E11"), "Erdgas, Fernw\xe4rme");
    EXPECT_EQ(Wert(p, "E12") + " " + Wert(p, "E13"), "01.01.2000 31.12.2000");
    EXPECT_EQ(Wert(p, "E14") + " " + Wert(p, "E16") + " " + Wert(p, "E19"), "20.000 1,05 132,25");
    // Rows without a period are written empty rather than left out, and two periods fit on the
    // page, so the note about a separate sheet is empty too.
    EXPECT_EQ(Wert(p, "E31") + Wert(p, "E49") + Wert(p, "VaufGesBlatt"), "");
    EXPECT_EQ(Wert(p, "Durchschnitt"), "140,46");
    EXPECT_EQ(Wert(p, "WWNichtEnthalten"), "x");

    // Without a reference area or without a consumption entry the calculation leaves its
    // figures per area at 0: they are not known, and page 3 prints "--" for them (the area
    // on page 1 too), never a building of 0 kWh/(m\xb2a).
    {
        auto o = Record();
        o->RGEnergieausweis = 1;
        Verbrauch(*o, 2);
        TVerbrauchsergebnisse e = Verbrauchsergebnisse(*o);
        // Only the area is cleared; the stored PeriodeKennwert stays 132.25. Page 3 must still
        // print "--" in E19, so the area decides and not the stored figure. The energy in E14 does
        // not depend on the area and stays "20.000".
        e.Bezugsflaeche[0] = 0;
        VerbrauchsergebnisseSetzen(*o, e);
        TFeldprotokoll ohneFlaeche, seite1;
        Seite3Fuellen(ohneFlaeche, *o, Formular(true));
        Seite1Fuellen(seite1, *o);
        EXPECT_EQ(Wert(ohneFlaeche, "E14") + " " + Wert(ohneFlaeche, "E17") + Wert(ohneFlaeche, "E18") +
                      Wert(ohneFlaeche, "E19") + " " + Wert(ohneFlaeche, "Durchschnitt"),
                  "20.000 ------ --");
        EXPECT_EQ(Wert(seite1, "A_N"), "--");
        EXPECT_TRUE(std::isnan(energieausweis::Verbrauchskennwert(*o)));
        auto leer = Record();
        leer->RGEnergieausweis = 2;
        TFeldprotokoll ohnePerioden;
        Seite3Fuellen(ohnePerioden, *leer, Formular(true));
        // Without periods E11 and E19 are written empty, so the "--" of the joined text belongs to
        // Durchschnitt alone.
        EXPECT_EQ(Wert(ohnePerioden, "Durchschnitt") + Wert(ohnePerioden, "E11") + Wert(ohnePerioden, "E19"), "--");
        EXPECT_TRUE(std::isnan(energieausweis::Verbrauchskennwert(*leer)));
        // The counter-check: with area and periods present the figure is known, so the NaN results
        // above are not simply what the function returns for every record.
        EXPECT_FALSE(std::isnan(energieausweis::Verbrauchskennwert(*d)));
    }

    // A slot without a carrier but with a quantity adds the empty name.
    d->Verbrauch[0][1] = 5;
    TFeldprotokoll k;
    Seite3Fuellen(k, *d, Formular(true));
    EXPECT_EQ(Wert(k, "E11"), "Erdgas, , Fernw\xe4rme");

    // One appendix page. Perioden counts when ProTraeger is false, Zeilen when it is true; Strom
    // is the number of electricity periods and Seite the page index from 0.
    struct TFall {
        bool Wohnen, ProTraeger;
        int Perioden, Zeilen, Strom, Seite;
        std::string ErsteZeile, LetzteBelegte; // E11 and the last line that holds an entry ("" none)
    };
    // The appendix continues where page 3 ends, after 4 entries for residential and 3 for
    // non-residential buildings. Residential with 40 rows: 36 remain, rows 4 to 27 fill E1 to E24
    // of page 0 and rows 28 to 39 fill E1 to E12 of page 1. Non-residential with 17 rows: rows 3
    // to 15 fill the 13 lines of page 0 and row 16 goes to page 1, dated 1990 + 16 = 2006.
    const TFall faelle[] = {
        {true, false, 5, 0, 0, 0, "01.01.2004", "E1"},
        {true, true, 0, 40, 0, 0, "03.02.1994", "E24"},
        {true, true, 0, 40, 0, 1, "03.02.2018", "E12"},
        {false, false, 4, 0, 2, 0, "01.01.2003", "E1"},
        {false, false, 2, 0, 5, 0, "", ""},
        {false, true, 0, 17, 0, 0, "03.02.1993", "E13"},
        {false, true, 0, 17, 0, 1, "03.02.2006", "E1"},
    };
    for (const TFall& f : faelle) {
        auto a = Record();
        a->RGEnergieausweis = 2;
        a->CBVerbrauchserfassung = f.ProTraeger;
        Verbrauch(*a, f.Perioden, f.Zeilen);
        a->AnzahlStromperioden = f.Strom;
        // The amounts 1000, 2000 and so on identify the period: "4.000" can only be the fourth.
        for (int i = 0; i < f.Strom; ++i) a->StromMenge[i] = 1000 * (i + 1), a->Stromperioden[0][i] = 2000;
        TFeldprotokoll q;
        AnlageVerbrauchFuellen(q, *a, Formular(f.Wohnen), f.Seite);
        const std::string name = std::to_string(f.Wohnen) + std::to_string(f.Zeilen) + "/" + std::to_string(f.Seite);
        EXPECT_EQ(Wert(q, "E12"), f.ErsteZeile) << name;
        if (f.ProTraeger && !f.ErsteZeile.empty()) {
            // Index of the page's first row, from 0: 4 or 28 for residential, 3 or 3 + 13 = 16 for
            // non-residential buildings. The non-residential part holds for pages 0 and 1 only.
            const int erste = f.Wohnen ? 4 + 24 * f.Seite : (f.Seite == 0 ? 3 : 16);
            EXPECT_EQ(Wert(q, "E11"), "Tr" + std::to_string(erste)) << name;
        }
        const int zeilen = !f.Wohnen && f.Seite == 0 ? 13 : 24;
        std::string letzte;
        // An unwritten field yields the marker, which is not empty, and would count as an entry.
        // The scan so also demands that unused lines are written as empty text.
        for (int r = 1; r <= zeilen; ++r)
            if (!Wert(q, "E" + std::to_string(r) + "2").empty()) letzte = "E" + std::to_string(r);
        EXPECT_EQ(letzte, f.LetzteBelegte) << name;
        EXPECT_EQ(Wert(q, "E251"), "<nicht gesetzt>") << name;
        if (!f.Wohnen && f.Seite == 0) {
            EXPECT_EQ(Wert(q, "E143"), f.Strom >= 4 ? "4.000" : "") << name;
            EXPECT_EQ(Wert(q, "E153"), f.Strom >= 5 ? "5.000" : "") << name;
            EXPECT_EQ(Wert(q, "E163"), "") << name;
            // Without an electricity period its figure is not known.
            EXPECT_EQ(Wert(q, "SDurchschnitt"), f.Strom > 0 ? "33,33" : "--") << name;
        }
    }
    // On the calculated demand alone a page carries the common fields only.
    TFeldprotokoll leer;
    // d still holds its consumption figures; the kind alone has to keep them off the page.
    d->RGEnergieausweis = 0;
    AnlageVerbrauchFuellen(leer, *d, Formular(true), 0);
    EXPECT_EQ(Namen(leer), "WarnungPlanungsvariante QVRCopyright ");
}

TEST(Fueller, NonResidentialPageThreeAndTheNotices)
{
    App();
    auto d = Record();
    d->RGEnergieausweis = 2;
    // One period more than the three lines of this page hold. The fourth has no line E4, and the
    // note points to the separate sheet instead.
    Verbrauch(*d, 4);
    // Two periods counted, the second never entered: it prints nothing, not "00.00.0" and "0";
    // the first, entered without its dates, prints its amount alone.
    d->AnzahlStromperioden = 2;
    d->StromMenge[0] = 4321;
    // -1 stands for no zone chosen. Its field is written empty and the third zone keeps its own
    // place rather than moving up.
    d->CBSonderzone[0] = 2, d->CBSonderzone[1] = -1, d->CBSonderzone[2] = 17;
    image::SetField(d->StromSonstige, "Aufzug");
    TFeldprotokoll p;
    SeiteNW3Fuellen(p, *d, Formular(false));
    EXPECT_EQ(Wert(p, "VaufGesBlatt"), "Weitere Verbrauchsdaten auf gesondertem Blatt");
    EXPECT_EQ(Wert(p, "E31"), "Erdgas");
    EXPECT_EQ(Wert(p, "E41"), "<nicht gesetzt>");
    EXPECT_EQ(Wert(p, "S11") + "|" + Wert(p, "S12") + "|" + Wert(p, "S13"), "||4.321");
    EXPECT_EQ(Wert(p, "S21") + Wert(p, "S22") + Wert(p, "S23"), "<nicht gesetzt><nicht gesetzt><nicht gesetzt>");
    EXPECT_EQ(Wert(p, "StromSonstige"), ""); // other use not ticked
    EXPECT_EQ(Wert(p, "Sonderzone1") + "|" + Wert(p, "Sonderzone2") + "|" + Wert(p, "Sonderzone3"),
              "Werkstatt, Montage, Fertigung||gewerbliche W\xe4schereien");

    // Index 5 is the box for other use of electricity; the text "Aufzug" set above is printed only
    // once it is ticked.
    d->CBStromFuer[5] = 1;
    // Three zones are set, but this notice has fields for two, so Sonderzone3 stays unwritten.
    d->CBSonderzone[0] = 4, d->CBSonderzone[1] = 7, d->CBSonderzone[2] = 12;
    TFeldprotokoll a;
    AushangNWFuellen(a, *d);
    EXPECT_EQ(Wert(a, "StromSonstige"), "Aufzug");
    EXPECT_EQ(Wert(a, "Sonderzone1") + "|" + Wert(a, "Sonderzone2"), "hoher technische Ausstattung|erh\xf6hter L\xfc" "ftungsbedarf");
    EXPECT_EQ(Wert(a, "Sonderzone3"), "<nicht gesetzt>");
    EXPECT_EQ(Wert(a, "Eigentuemer"), "<nicht gesetzt>");

    struct TFall {
        int Art;
        std::string Ja, Nein, Text;
    };
    // With kind 1 the record has demand and consumption, and the notice takes the demand: its
    // title is "Endenergiebedarf" and hot water counts as included.
    for (const TFall& f : {TFall{2, "", "x", "Energieverbrauchskennwert"}, TFall{1, "x", "", "Endenergiebedarf"}}) {
        d->RGEnergieausweis = static_cast<int16_t>(f.Art);
        TFeldprotokoll w;
        AushangFuellen(w, *d);
        EXPECT_EQ(Wert(w, "WWEnthalten") + "|" + Wert(w, "WWNichtEnthalten") + "|" + Wert(w, "TextAushang"),
                  f.Ja + "|" + f.Nein + "|" + f.Text);
    }
}

TEST(Fueller, RecommendationsAndTheComparisonOfVariants)
{
    App();
    auto d = Record();
    struct TFall {
        int Anzahl;
        std::string Letzte, Anhang; // the last line of the page, the appendix's lines
    };
    // The page takes eight recommendations and the appendix the rest: 20 - 8 = 12 lines, ending in
    // M12.
    const TFall faelle[] = {{0, "", ""}, {8, "M8", ""}, {9, "M8", "M1"}, {20, "M8", "M12"}};
    for (const TFall& f : faelle) {
        d->AnzahlEmpfehlungen = f.Anzahl;
        // All 20 numbers are filled whatever the count, so it is AnzahlEmpfehlungen that limits
        // the output and not empty texts.
        for (int i = 0; i < 20; ++i) image::SetField(d->EmpfehlungNummer[i], std::to_string(i + 1));
        TFeldprotokoll p, a;
        EmpfehlungenFuellen(p, *d, Formular(true));
        AnlageEmpfehlungenFuellen(a, *d, Formular(true));
        std::string letzte, anhang;
        for (int z = 1; z <= 12; ++z) {
            // Tests whether the field was written at all. Unused lines must be left out here,
            // unlike those of the consumption tables, which are written empty.
            if (p.Wert("M" + std::to_string(z) + "1")) letzte = "M" + std::to_string(z);
            if (a.Wert("M" + std::to_string(z) + "1")) anhang = "M" + std::to_string(z);
        }
        EXPECT_EQ(letzte, f.Letzte) << f.Anzahl;
        EXPECT_EQ(anhang, f.Anhang) << f.Anzahl;
        if (f.Anzahl >= 9) {
            EXPECT_EQ(Wert(a, "M11"), "9");
        }
    }
    // Proposal 1 against the existing state: 250 to 150 saves 40 %.
    d->CheckBoxVariante1 = 1;
    // Entry 0 of Ausweisvarianten is the existing state, entries 1 and 2 are the proposals; each
    // holds the index of a variant in the record. The tick box decides whether the proposal is
    // shown.
    d->Ausweisvarianten[1] = 1;
    TFeldprotokoll p;
    EmpfehlungenFuellen(p, *d, Formular(false));
    EXPECT_EQ(Wert(p, "Gebaeudetyp"), "B\xfcrogeb\xe4ude");
    // Fields are MV, row, column: column 1 is the existing state, columns 2 and 3 the proposals.
    // Row 1 is the name, row 2 the figure and row 3 the saving, (250 - 150) / 250 = 40 %.
    EXPECT_EQ(Wert(p, "MV21") + " " + Wert(p, "MV12") + " " + Wert(p, "MV22") + " " + Wert(p, "MV32"),
              "250,0 D\xe4mmung 150,0 40,0");
    EXPECT_EQ(Wert(p, "MV13") + Wert(p, "MV11"), "<nicht gesetzt><nicht gesetzt>");
    EXPECT_EQ(Wert(p, "EmpfehlungJa"), "x");
    EXPECT_EQ(Wert(p, "EmissionHinweis"), "<nicht gesetzt>");
    // An emission not known, of the existing state or of the proposal: its figure and its saving
    // are "--", never a saving of 0, and the page names the missing factors.
    for (int unbekannt : {0, 1}) {
        // The loop value indexes VEmission directly, which works because the existing state uses
        // variant 0 and proposal 1 uses variant 1. The old value is put back at the end of the
        // pass so that only one emission is unknown at a time.
        const double co2 = d->VEmission[unbekannt];
        d->VEmission[unbekannt] = std::numeric_limits<double>::quiet_NaN();
        TFeldprotokoll e;
        EmpfehlungenFuellen(e, *d, Formular(false));
        EXPECT_EQ(Wert(e, unbekannt ? "MV62" : "MV61") + " " + Wert(e, "MV72"), "-- --") << unbekannt;
        EXPECT_EQ(Wert(e, "MV32"), "40,0") << unbekannt;
        EXPECT_EQ(Wert(e, "EmissionHinweis"), "Emissionsfaktoren nicht hinterlegt") << unbekannt;
        d->VEmission[unbekannt] = co2;
    }
    // Only proposal 2, a zero end energy of the existing state, and an index beyond the variants.
    d->CheckBoxVariante1 = 0, d->CheckBoxVariante2 = 1, d->Ausweisvarianten[2] = 1, d->VQ_E[0] = 0;
    TFeldprotokoll q;
    EmpfehlungenFuellen(q, *d, Formular(true));
    EXPECT_EQ(Wert(q, "MV12"), "<nicht gesetzt>");
    // The end energy saving would divide by the existing state's 0, so "0,0" is expected; the
    // saving in row 3 has its own base of 250 and stays 40.
    EXPECT_EQ(Wert(q, "MV53") + " " + Wert(q, "MV33"), "0,0 40,0");
    // Valid indices run from 0 to 29, so 30 is the first one outside.
    d->Ausweisvarianten[2] = 30;
    TFeldprotokoll r;
    EmpfehlungenFuellen(r, *d, Formular(true));
    EXPECT_EQ(Wert(r, "MV21"), "250,0");
    // A variant the record does not hold (deleted after the certificate took it) is named, without figures.
    EXPECT_EQ(Wert(r, "MV13") + " " + Wert(r, "MV23"), "Variante gel\xF6scht <nicht gesetzt>");
    // The existing state deleted: named; the proposal keeps its own figures but no saving.
    d->Ausweisvarianten[2] = 1, d->Ausweisvarianten[0] = -1;
    TFeldprotokoll b;
    EmpfehlungenFuellen(b, *d, Formular(true));
    EXPECT_EQ(Wert(b, "MV11") + " " + Wert(b, "MV21"), "Variante gel\xF6scht <nicht gesetzt>");
    // A saving needs both sides. Without the existing state it is left unwritten, while the
    // proposal's own 150 is still known.
    EXPECT_EQ(Wert(b, "MV23") + " " + Wert(b, "MV33"), "150,0 <nicht gesetzt>");
    // The existing state is made valid again, so that the missing figure below results from the
    // consumption certificate alone.
    d->Ausweisvarianten[0] = 0;
    d->RGEnergieausweis = 2;
    TFeldprotokoll s;
    EmpfehlungenFuellen(s, *d, Formular(true));
    EXPECT_EQ(Wert(s, "MV21"), "<nicht gesetzt>");
}
