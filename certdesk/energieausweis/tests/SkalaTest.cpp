/*
 * Draws the certificate's scales, arrows, numbering and planning notice into report documents and
 * checks the elements that land on page one. No picture is compared: the tests look at rectangles,
 * texts, font sizes and colours. Most of them go through Gezeichnet, which sorts the page's
 * elements into pictures and texts in drawing order. The indices in the expectations therefore
 * depend on the order in which the drawing functions place things, and a new document is opened
 * per case so that they start at zero.
 */
#include "AusweisTestHilfen.h"

#include "certdesk/energieausweis/EnergieausweisDruck.h"
#include "certdesk/energieausweis/Zahltexte.h"

#include "report/TBerichtDokument.h"

#include <gtest/gtest.h>

#include <variant>

using namespace ausweistest;
using namespace energieausweis;

namespace {

// Texte and Groessen run in parallel: Groessen[i] is the font size of Texte[i]. Bilder counts on
// its own, so how pictures and texts alternate on the page is lost.
struct TGezeichnet {
    std::vector<TRect> Bilder;
    std::vector<std::pair<TRect, std::string>> Texte;
    std::vector<int> Groessen;
};

TGezeichnet Gezeichnet(const TBerichtDokument& doc)
{
    TGezeichnet g;
    // Elements of other kinds are passed over and do not shift the indices.
    for (const auto& e : doc.Seite(1).Elemente) {
        if (const auto* b = std::get_if<bericht::TBildElement>(&e)) g.Bilder.push_back(b->Rechteck);
        if (const auto* t = std::get_if<bericht::TTextElement>(&e)) {
            g.Texte.emplace_back(t->Rechteck, t->Text);
            g.Groessen.push_back(t->Schrift.Groesse);
        }
    }
    return g;
}

} // namespace

TEST(Skala, ResidentialArrowsSitWhereTheValueFallsOnTheScale)
{
    App();
    struct TFall {
        int Typ;
        // Values for the upper and the lower arrow. At -99 and below an arrow is left out; -98 is
        // drawn.
        double Oben, Unten;
        std::vector<TRect> Bilder;
        std::vector<TRect> Texte;
    };
    // The left edges follow 360 + 2.9 * value, with the product cut toward zero: 100 gives 650,
    // 299.9 gives 869.71 and so 1229, -98 gives -284.2 and so 76. Above 450 the arrow stays at
    // 1680. The upper text starts 70 right of the arrow's left edge, and from 300 on it ends 10
    // before it: 1230 gives 1220.
    const TFall faelle[] = {
        {0, -100, -100, {}, {}},
        {0, -99, -99, {}, {}},
        {0, -98, -100, {TRect(76, 740, 126, 830)}, {TRect(146, 750, 416, 830)}},
        {0, 450, -100, {TRect(1665, 740, 1715, 830)}, {TRect(1385, 750, 1655, 830)}},
        {0, 450.5, -100, {TRect(1680, 740, 1730, 830)}, {TRect(1400, 750, 1670, 830)}},
        {0, 1000, -100, {TRect(1680, 740, 1730, 830)}, {TRect(1400, 750, 1670, 830)}},
        {0, 299.9, -100, {TRect(1229, 740, 1279, 830)}, {TRect(1299, 750, 1569, 830)}}, // right of the arrow
        {0, 300, -100, {TRect(1230, 740, 1280, 830)}, {TRect(950, 750, 1220, 830)}},    // left of it
        {0, 100, 299.9,
         {TRect(650, 740, 700, 830), TRect(1229, 1020, 1279, 1110)},
         {TRect(720, 750, 990, 830), TRect(1299, 1040, 1639, 1110)}},
        {1, 100, 300, // the notice's scale; the lower arrow keeps its rows
         {TRect(650, 1470, 700, 1560), TRect(1230, 1020, 1280, 1110)},
         {TRect(720, 1480, 990, 1560), TRect(970, 1040, 1220, 1110)}},
    };
    for (const TFall& f : faelle) {
        TBerichtDokument doc;
        doc.OpenDoc();
        SkalaPfeileZeichnen(doc, Daten, f.Typ, f.Oben, f.Unten);
        // Comes before the rectangles, so that a failed drawing reports the document's own error
        // instead of a list of differences.
        ASSERT_FALSE(doc.Fehlgeschlagen()) << doc.Fehler();
        const TGezeichnet g = Gezeichnet(doc);
        EXPECT_EQ(g.Bilder, f.Bilder) << f.Oben << " " << f.Unten;
        ASSERT_EQ(g.Texte.size(), f.Texte.size()) << f.Oben;
        for (size_t i = 0; i < f.Texte.size(); ++i) EXPECT_EQ(g.Texte[i].first, f.Texte[i]) << f.Oben << " " << i;
        // Without an upper arrow there is no text of its own at index 0 to look at.
        if (f.Oben > -99) {
            // In the pages' number form: halves away from zero, thousands grouped.
            EXPECT_EQ(g.Texte[0].second, "Dieses Geb\xe4ude: " + Zahltext("%1.0lf", f.Oben) + " kWh/(m\xb2" "a)");
        }
    }
}

TEST(Skala, NonResidentialScaleFollowsTheComparisonValue)
{
    App();
    {
        TBerichtDokument doc;
        doc.OpenDoc();
        VergleichsskalaZeichnen(doc, Daten, 0, 80, 0.5); // no comparison value: nothing at all
        EXPECT_TRUE(doc.Seite(1).Elemente.empty());
    }
    // A second document, so that the indices below count from this one call.
    TBerichtDokument doc;
    doc.OpenDoc();
    VergleichsskalaZeichnen(doc, Daten, 1, 200, 100); // twice the comparison value: capped
    const TGezeichnet g = Gezeichnet(doc);
    ASSERT_EQ(g.Bilder.size(), 2u);
    EXPECT_EQ(g.Bilder[0], TRect(1650, 1170, 1700, 1260));
    // The comparison value's arrow. Its text ends 10 units before it, at 1030.
    EXPECT_EQ(g.Bilder[1], TRect(1040, 1450, 1090, 1540));
    ASSERT_GE(g.Texte.size(), 3u);
    EXPECT_EQ(g.Texte[0].first, TRect(1370, 1180, 1640, 1260)); // left of the arrow beyond 800
    EXPECT_EQ(g.Texte[1], std::make_pair(TRect(730, 1470, 1030, 1540), std::string("100 kWh/(m\xb2" "a)")));
    EXPECT_EQ(g.Texte[2].second, "H\xe4ufigster Wert dieser Geb\xe4udekategorie f\xfcr Strom (Vergleichswert)*");
    EXPECT_EQ(g.Texte[3], std::make_pair(TRect(345, 1332, 465, 1380), std::string("0"))); // the numbering follows
}

TEST(Skala, NumberingStepsAndLastLabel)
{
    App();
    struct TFall {
        double C;
        std::string Beschriftung; // labels after "0", the last with ">"
        int Groesse;
        // Moves with the number of steps and the label's length: with eight steps "0" starts at
        // 480 and "20" at 475, with ten steps "10" starts at 451 and "100" at 441.
        int ErstesX; // left edge of the first label after "0"
    };
    // For 50, 100 and 250 the step is a fifth of the value and the scale has eight of them: 100
    // gives 20 up to 160. For 60 and 600 it has ten, of 10 and 100. The value 1 gives steps of 0.2
    // whose labels are rounded: 0.2 and 0.4 print as 0, 1.6 as 2.
    const TFall faelle[] = {
        {100, "20 40 60 80 100 120 140 160 >160", 12, 475},
        {50, "10 20 30 40 50 60 70 80 >80", 12, 475},
        {60, "10 20 30 40 50 60 70 80 90 100 >100", 12, 451},
        {250, "50 100 150 200 250 300 350 400 >400", 12, 475},
        {600, "100 200 300 400 500 600 700 800 900 1.000 >1.000", 12, 441},
        {601, "100 200 300 400 500 600 700 800 900 1.000 >1.000", 10, 441},
        {1, "0 0 1 1 1 1 1 2 >2", 12, 480},
    };
    for (const TFall& f : faelle) {
        TBerichtDokument doc;
        doc.OpenDoc();
        SkalaBeschriften(doc, 0, f.C);
        const TGezeichnet g = Gezeichnet(doc);
        ASSERT_GE(g.Texte.size(), 3u) << f.C;
        EXPECT_EQ(g.Texte[0].second, "0");
        std::string labels;
        // Starts at 1 because the "0" was checked by itself; the blanks go between labels, not
        // before the first.
        for (size_t i = 1; i < g.Texte.size(); ++i) labels += (i > 1 ? " " : "") + g.Texte[i].second;
        EXPECT_EQ(labels, f.Beschriftung) << f.C;
        EXPECT_EQ(g.Texte[1].first.left, f.ErstesX) << f.C;
        EXPECT_EQ(g.Texte[1].first.top, 812);
        // The label with ">" keeps its place at the right end, whatever the number of steps.
        EXPECT_EQ(g.Texte.back().first, TRect(1660, 812, 1780, 860));
        // The smaller font starts just above 600: 600 still has 12, 601 has 10.
        EXPECT_EQ(g.Groessen[0], f.Groesse) << f.C;
    }
}

TEST(Skala, PlanningNoticeTwiceInRedOnlyWithItsFlag)
{
    App();
    TBerichtDokument doc;
    doc.OpenDoc();
    // Uses the same document as the call after it; since this one must add nothing, the two
    // elements counted below come from the second call.
    PlanungshinweisSchreiben(doc, false);
    EXPECT_TRUE(doc.Seite(1).Elemente.empty());
    PlanungshinweisSchreiben(doc, true);
    const auto& e = doc.Seite(1).Elemente;
    ASSERT_EQ(e.size(), 2u);
    // The second of the two texts is examined. If it were not a text element, std::get would throw
    // and the test would fail.
    const auto& t = std::get<bericht::TTextElement>(e[1]);
    EXPECT_EQ(t.Rechteck, TRect(430, 1600, 1620, 2100));
    EXPECT_EQ(t.Schrift.Farbe, TColor(255, 0, 0));
    EXPECT_EQ(t.Schrift.Groesse, 26);
    EXPECT_EQ(t.Schrift.Ausrichtung, bericht::Mitte);
    EXPECT_EQ(t.Text, energieausweis::Planungsvariante);
}
