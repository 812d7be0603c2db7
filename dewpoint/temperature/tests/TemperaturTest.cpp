// The temperature-profile window: its drawing on the recording device at the fixed frame
// the window draws in (72, 12, 503, 359), on a screen 768 pixels high, its scale steps, the
// cases it cannot scale, and the picture a person looks at.

#include "DiagrammTestApp.h"

#include "dewpoint/temperature/TBauteilTempWindow.h"
#include "toolbelt/QVRSprintf.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "support/Gebietsschema.h"
#include "support/Testwand.h"

#include "owl/SystemMetrics.h"
#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Gives each test an MDI client on a simulated screen, together with what a profile window only
// points to: the print flag, the graphic and text sizes and the list of open windows. These are
// fixture members so that they outlive the windows, which TearDown closes while the members still
// exist.
class Temperaturfenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DiagrammTestApp();
        // The screen height has to be set before a window paints, because the heading boxes take
        // their height from it: 0.05 * 0.8 * 768 = 30.72, truncated to 30 units, so they run from
        // 12 to 42.
        SetScreenSizeForTests(TSize(1024, 768));
        Client.Attr.W = 1000;
        Client.Attr.H = 700;
        ASSERT_TRUE(Client.Create());
    }
    void TearDown() override
    {
        // The children go before their client, and the pending events are processed in between so
        // that a deletion still queued happens while the client exists.
        for (TMDIChild* c : Client.GetMDIChildren()) c->CloseAndDelete();
        ProcessPendingEvents();
        Client.Destroy();
        SetScreenSizeForTests(TSize());
    }

    // Opens the window without a printer and with a callback that takes it out of Liste when it
    // goes. A component number below zero stands for a library type and gets a blank instead of a
    // project name. The window keeps the address of typ, so typ must live as long as the window
    // can still paint.
    TBauteilTempWindow* Oeffnen(TRBauteil& typ, bool mitListe = true)
    {
        TDiagrammFensterliste liste;
        if (mitListe)
            liste = [this](TWindow* f) { Liste.erase(std::remove(Liste.begin(), Liste.end(), f), Liste.end()); };
        // The title is split after the hex escape because such an escape swallows every hex digit
        // that follows it, and the next letter, e, is one.
        auto* w = new TBauteilTempWindow(Client,
                                         "Temperaturverlauf in Bauteil Au\xDF"
                                         "enwand",
                                         nullptr, &DruckAktiv, typ.Nummer >= 0 ? "Musterhaus" : " ", &typ, 0,
                                         &typ.Klima, &typ.Temperaturen, std::move(liste), &GG, &TG);
        if (mitListe) Liste.push_back(w);
        EXPECT_TRUE(w->Create());
        ProcessPendingEvents();
        return w;
    }

    TMDIClient Client;
    int DruckAktiv = 0;
    std::vector<TWindow*> Liste;
    TBtGrafikGroessen GG;
    TBtTextGroessen TG;
};

// 100 and 200 mm with the winter temperatures the profile stored at the boundaries.
std::unique_ptr<TRBauteil> ZweiSchichten(double innen = 20, double aussen = -10)
{
    auto typ = Bauteiltyp({100, 200});
    typ->Temperaturen.TInnenWinter = innen;
    typ->Temperaturen.TAussenWinter = aussen;
    TEinfachBauteil& eb = Bereich0(*typ);
    // The boundary temperatures are written by hand, without running the computation, so the
    // expected positions follow from round numbers. The defaults give 19, 5 and -9.5 degrees: each
    // layer holds the value at its inner side, and the outer surface closes the row.
    eb.Schichten[0].Temperaturverlauf[0] = innen - 1;
    eb.Schichten[1].Temperaturverlauf[0] = (innen + aussen) / 2;
    eb.Aussenoberflaeche.Temperaturverlauf[0] = aussen + 0.5;
    return typ;
}

TEST_F(Temperaturfenster, TwoLayersGetBandsByThicknessAndScalesInMetresAndDegrees)
{
    auto typ = ZweiSchichten();
    TBauteilTempWindow* w = Oeffnen(*typ);
    TRecordingDC dc(TSize(1024, 768));
    TRect r;
    w->Paint(dc, false, r);
    // The frame is 431 by 347 units, and the diagram spans a fifth to four fifths of it,
    // truncated: 72 + 86 = 158 to 72 + 344 = 416 across, 12 + 69 = 81 to 12 + 277 = 289 down.
    EXPECT_EQ(w->Diagramm, TRect(158, 81, 416, 289));
    ASSERT_EQ(w->Baender.size(), 3u);
    // The 258 units of width for 300 mm make 0.86 units per mm, hence 86 and 172. The layer
    // numbers below are expected over the middle of each band.
    EXPECT_DOUBLE_EQ(w->Baender[1] - w->Baender[0], 86);
    EXPECT_DOUBLE_EQ(w->Baender[2] - w->Baender[1], 172);
    EXPECT_EQ(Text(dc, "1")->Reference.x, 158 + 43);
    EXPECT_EQ(Text(dc, "2")->Reference.x, 244 + 86);
    EXPECT_EQ(w->AnzahlTeilstriche, 15);
    EXPECT_EQ(w->Teilung, 20);
    for (const char* t : {"0,00", "0,10", "0,20", "0,30", "-10,0", "0,0", "10,0", "20,0", "[m]", "Innen",
                          "Au\xDF"
                          "en",
                          "[\xB0"
                          "C]",
                          "T", " Schichtdicke d "})
        EXPECT_TRUE(HatText(dc, t)) << t;
    EXPECT_FALSE(HatText(dc, "0,05"));
    // The warmer air an eighth below the top, the colder an eighth above the bottom; the
    // first tick and label at -10 on the colder level.
    EXPECT_EQ(w->Temperaturstriche.front(), 289 - 26);
    // An eighth of the height is 208 / 8 = 26 units, which leaves 156 units for the 30 K between
    // the two air temperatures, or 5.2 units per K.
    EXPECT_EQ(w->Temperaturstriche.back(), 81 + 26);
    ASSERT_NE(Text(dc, "-10,0"), nullptr);
    const TRect zehn = Text(dc, "-10,0")->DrawTextRect;
    EXPECT_EQ(zehn.top + (zehn.bottom - zehn.top) / 2, 263);
    // The temperature line in the winter pen: from the inside air through the boundaries.
    std::vector<TPoint> kurve;
    // The pen tells the profile from axes and ticks. Only the second point of each segment is
    // kept, so the point where the line starts is not in kurve.
    for (const gdi::TRecord& l : Linien(dc))
        if (l.State.Pen == GG.TemperaturWPen) kurve.push_back(l.Prim.Points[1]);
    ASSERT_EQ(kurve.size(), 1u + 3 + 2);
    EXPECT_EQ(kurve[0], TPoint(153, 107));
    // The inner surface is 1 K colder than the air: 107 + 5.2 = 112.2, truncated to 112. The line
    // ends 10 units right of the diagram on the level of the outside air.
    EXPECT_EQ(kurve[1], TPoint(158, static_cast<int>(107 + 1 * w->MassstabY)));
    EXPECT_EQ(kurve.back(), TPoint(426, 263));
    // The heading boxes: 5 % of 80 % of 768 below the frame's top; their texts a third of the
    // font's height and half the thick rule off the boxes' sides (5 units), the leading blank
    // counting towards it on the left.
    EXPECT_EQ(Text(dc, " Projekt: Musterhaus")->DrawTextRect, TRect(72 + 2, 12, 287 - 5, 42));
    EXPECT_EQ(Text(dc, " Bauteil: Au\xDF"
                       "enwand,      Bereich: 1")
                  ->DrawTextRect,
              TRect(287 + 2, 12, 503 - 5, 42));
}

// The scales take the separators of the print-layout settings whatever the desktop's locale:
// the decimal comma by default, the point for a user who chose it.
TEST_F(Temperaturfenster, TheScalesTakeTheSettingsSeparatorsOnAGermanDesktop)
{
    auto typ = ZweiSchichten();
    TBauteilTempWindow* w = Oeffnen(*typ);
    // The German locale stays in force for both passes, so the decimal point expected in the
    // second one can come only from the settings.
    TDeutschesGebietsschema de;
    ASSERT_TRUE(de.Gesetzt()) << TDeutschesGebietsschema::Hinweis;
    for (const char dezimal : {',', '.'}) {
        SCOPED_TRACE(dezimal);
        SetSPRINTFCharacters(0, dezimal);
        TRecordingDC dc(TSize(1024, 768));
        TRect r;
        w->Paint(dc, false, r);
        const bool komma = dezimal == ',';
        for (const char* t : {"0,00", "0,10", "0,30", "-10,0", "0,0", "20,0"}) EXPECT_EQ(HatText(dc, t), komma) << t;
        for (const char* t : {"0.10", "-10.0"}) EXPECT_EQ(HatText(dc, t), !komma) << t;
    }
    // The separators are kept outside the window and would carry over into later tests, so they
    // are put back here. The loop checks with EXPECT, not ASSERT, so that a failed text cannot
    // skip this line.
    SetSPRINTFCharacters('.', ',');
}

TEST_F(Temperaturfenster, AColderInsideLiesLowAndItsLabelsRunDownFromTheOutside)
{
    auto typ = ZweiSchichten(-5, 25);
    TBauteilTempWindow* w = Oeffnen(*typ);
    TRecordingDC dc(TSize(1024, 768));
    TRect r;
    w->Paint(dc, false, r);
    EXPECT_EQ(w->Temperaturstriche.front(), 81 + 26) << "the outside level is the upper one";
    EXPECT_EQ(w->Temperaturstriche.back(), 289 - 26);
    std::vector<std::pair<int, std::string>> etiketten;
    // Keeps the labels with exactly one decimal, which are the temperatures; the thickness labels
    // have two, and the comma in the heading is not the last but one character.
    for (const auto& t : Texte(dc))
        if (t.FromDrawText && t.Raw.find(',') != std::string::npos && t.Raw.size() >= 3 &&
            t.Raw[t.Raw.size() - 2] == ',')
            etiketten.emplace_back(t.DrawTextRect.top + (t.DrawTextRect.bottom - t.DrawTextRect.top) / 2, t.Raw);
    // The span is again 30 K on 156 units, so 10 K are 52 units: 25 degrees at 107, then 159, 211
    // and -5 degrees at 263. The order of the entries is the order of drawing.
    const std::vector<std::pair<int, std::string>> erwartet = {
        {107, "25,0"}, {159, "15,0"}, {211, "5,0"}, {263, "-5,0"}};
    EXPECT_EQ(etiketten, erwartet);
}

TEST_F(Temperaturfenster, TheThicknessScaleStepsByTheTotalThickness)
{
    auto typ = ZweiSchichten();
    TBauteilTempWindow* w = Oeffnen(*typ);
    const struct
    {
        double dicke; // [mm]
        int anzahl;
        double teilung; // [mm]
    } faelle[] = {{365, 18, 20},
                  {24, 24, 1},
                  {100, 25, 4},
                  {1000, 10, 100},
                  {300, 15, 20},
                  {0, 0, 0},
                  {std::numeric_limits<double>::quiet_NaN(), 0, 0}};
    // All rows run on one window, so the zero after 300 mm also shows that a thickness without a
    // scale clears the previous steps. A remainder is dropped: 365 / 20 = 18.25 gives 18
    // divisions.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dicke);
        w->Skalierung(f.dicke);
        EXPECT_EQ(w->AnzahlTeilstriche, f.anzahl);
        EXPECT_NEAR(w->Teilung, f.teilung, 1e-9);
    }
}

TEST_F(Temperaturfenster, APrintedPageTakesTheSmallerCaptionFont)
{
    auto typ = ZweiSchichten();
    TBauteilTempWindow* w = Oeffnen(*typ);
    EXPECT_EQ(w->Druckausgabe, 0);
    // The same window paints twice and only Druckausgabe changes, so the flag alone accounts for
    // the caption height of 12 instead of 14.
    for (int druck : {0, 1}) {
        w->Druckausgabe = druck;
        TRecordingDC dc(TSize(1024, 768));
        TRect r;
        w->Paint(dc, false, r);
        for (const gdi::TRecord& rec : dc.Records())
            if (rec.Prim.Kind == gdi::TKind::Text && rec.Prim.Text.Raw == " Schichtdicke d ") {
                EXPECT_EQ(rec.State.Font.GetLogFont().lfHeight, druck ? 12 : 14);
            }
    }
}

TEST_F(Temperaturfenster, WithoutThicknessOrSpanOnlyTheFrameAndTheHeadingsAreDrawn)
{
    // Case 0 has a total thickness of zero, case 1 the same 20 degrees on both sides and case 2 a
    // NaN thickness that spreads to the sum. None of them yields a usable scale.
    for (int fall : {0, 1, 2}) {
        SCOPED_TRACE(fall);
        auto typ = ZweiSchichten(fall == 1 ? 20 : 20, fall == 1 ? 20 : -10);
        if (fall == 0)
            for (TSchicht& s : Bereich0(*typ).Schichten) s.Dicke = 0;
        if (fall == 2) Bereich0(*typ).Schichten[0].Dicke = std::numeric_limits<double>::quiet_NaN();
        TBauteilTempWindow* w = Oeffnen(*typ);
        TRecordingDC dc(TSize(1024, 768));
        TRect r;
        w->Paint(dc, false, r);
        EXPECT_EQ(Textinhalte(dc), (std::vector<std::string>{" Projekt: Musterhaus", " Bauteil: Au\xDF"
                                                                                     "enwand,      Bereich: 1"}));
        for (const gdi::TRecord& rec : dc.Records()) EXPECT_NE(rec.Prim.Kind, gdi::TKind::Rectangle);
        EXPECT_EQ(Linien(dc).size(), 7u);
        w->CloseAndDelete(); // before its component type goes
        ProcessPendingEvents();
    }
}

TEST_F(Temperaturfenster, ALibraryComponentHasAnEmptyProjectBoxAndTheWindowLeavesItsList)
{
    auto typ = ZweiSchichten();
    typ->Nummer = -1;
    TBauteilTempWindow* w = Oeffnen(*typ);
    TRecordingDC dc(TSize(1024, 768));
    TRect r;
    w->Paint(dc, false, r);
    int gefuellt = 0;
    // With a blank project name only the right heading box, from 287 to 503, may be filled; a
    // second fill would mean that the left box was drawn as well.
    for (const gdi::TRecord& rec : dc.Records())
        if (rec.Prim.Kind == gdi::TKind::FillRect) {
            ++gefuellt;
            EXPECT_EQ(rec.Prim.Rect, TRect(287, 12, 503, 42));
        }
    EXPECT_EQ(gefuellt, 1);
    EXPECT_FALSE(HatText(dc, " Projekt:  "));

    ASSERT_EQ(Liste.size(), 1u);
    w->SendMessage(WM_CLOSE);
    ProcessPendingEvents();
    EXPECT_TRUE(Liste.empty());
    // Without a list it closes all the same; a long project name stays whole.
    auto ohne = new TBauteilTempWindow(Client, "Temperaturverlauf", nullptr, &DruckAktiv,
                                       "Ein sehr langer Projektname, der nicht in das Feld passt", typ.get(), 0,
                                       &typ->Klima, &typ->Temperaturen, {}, &GG, &TG);
    ASSERT_TRUE(ohne->Create());
    EXPECT_EQ(ohne->ProjektName(), "Ein sehr langer Projektname, der nicht in das Feld passt");
    ohne->SendMessage(WM_CLOSE);
    ProcessPendingEvents();
    EXPECT_TRUE(Client.GetMDIChildren().empty());
}

TEST_F(Temperaturfenster, ThePictureOfTheTestWall)
{
    auto typ = std::make_unique<TRBauteil>();
    typ->Nummer = 3;
    std::strncpy(typ->Name,
                 "Au\xDF"
                 "enwand",
                 sizeof typ->Name - 1);
    auto* eb = new TEinfachBauteil(grafiktest::Bereich(grafiktest::Wandschichten()));
    eb->Nummer = 0;
    // Here the real computation fills the temperatures, and it has to run before the window paints
    // them. The checks only ensure that both images were written; their content is for the eye.
    eb->Berechnungen(typ->Klima, typ->Temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
    typ->Bereiche.Add(eb);
    TBauteilTempWindow* w = Oeffnen(*typ);
    QImage bild(720, 600, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        TDC dc(bild);
        TRect r;
        w->Paint(dc, false, r);
    }
    EXPECT_TRUE(bild.save(QString::fromStdString(BildDatei("temperatur_wand.png"))));
    w->GetWidget()->resize(640, 480);
    ProcessPendingEvents();
    EXPECT_TRUE(RenderToPng(*w, BildDatei("temperatur_fenster.png")));
}

} // namespace
