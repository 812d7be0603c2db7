/*
 * Loads report templates from XML files and checks three things: the elements and fields a good
 * template yields, the message a bad one is refused with, and the text that reaches the page. The
 * first two tests call TBerichtVorlage::Laden directly, which returns something false and fills
 * the error string on failure. The last one goes through TBerichtDokument, which loads the
 * template, puts it on a page and draws that page into a recording device context whose records
 * are then compared.
 */
#include "BerichtTestHilfen.h"

#include "report/TBerichtDokument.h"
#include "report/TBerichtVorlage.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <variant>
#include <vector>

using namespace berichttest;

TEST(Vorlage, TheTestPageHasEachElementKindAndItsFields)
{
    App();
    std::string fehler;
    auto vorlage = TBerichtVorlage::Laden(Daten("Testseite.tpl"), fehler);
    ASSERT_TRUE(vorlage) << fehler;
    int texte = 0, linien = 0, rahmen = 0, flaechen = 0, bilder = 0;
    for (const auto& e : vorlage->Eintraege()) {
        // An entry with Feld >= 0 belongs to a field. Skipping it keeps the field texts out of the
        // count, so that texte holds the fixed texts only.
        if (e.Feld >= 0) continue;
        if (std::holds_alternative<bericht::TTextElement>(e.Element)) ++texte;
        if (std::holds_alternative<bericht::TLinienElement>(e.Element)) ++linien;
        // Frames and filled areas share one element type; the pen width tells them apart. A Stift
        // of 0 counts as an area, anything above as a frame.
        if (const auto* r = std::get_if<bericht::TRahmenElement>(&e.Element)) ++(r->Stift > 0 ? rahmen : flaechen);
        if (const auto* b = std::get_if<bericht::TBildElement>(&e.Element)) {
            ++bilder;
            EXPECT_EQ(b->Bild.width(), 40);
        }
    }
    EXPECT_EQ(texte, 2);
    EXPECT_EQ(linien, 1);
    EXPECT_EQ(rahmen, 1);
    EXPECT_EQ(flaechen, 1);
    EXPECT_EQ(bilder, 1);

    // Must stop the test on a mismatch, since the lines below index up to field 2.
    ASSERT_EQ(vorlage->Felder().size(), 4u);
    const auto& hinweis = vorlage->Felder()[1];
    EXPECT_EQ(hinweis.Quelle, "Test");
    EXPECT_EQ(hinweis.Name, "HinweisQualit\xe4t0"); // UTF-8 in the file, Windows-1252 in the program
    EXPECT_EQ(hinweis.Text.Text, "Vorgabe");
    EXPECT_EQ(hinweis.Text.Schrift.Ausrichtung, bericht::Rechts);
    EXPECT_EQ(hinweis.Text.Schrift.Farbe, TColor(0xa0, 0, 0));
    EXPECT_TRUE(vorlage->Felder()[2].Ueberlauf);

    EXPECT_TRUE(vorlage->SetFieldAsString("Test", "HinweisQualit\xe4t0", "gepr\xfc" "ft"));
    EXPECT_EQ(vorlage->Felder()[1].Text.Text, "gepr\xfc" "ft");
    // A field the template lacks, or one of another data source, is ignored.
    EXPECT_FALSE(vorlage->SetFieldAsString("Test", "Gibtesnicht", "x"));
    // Source and name must both match. The first field still showing its preset text proves that
    // the refused call wrote nothing.
    EXPECT_FALSE(vorlage->SetFieldAsString("Andere", "Objektadresse", "x"));
    EXPECT_EQ(vorlage->Felder()[0].Text.Text, "(ohne Adresse)");
}

TEST(Vorlage, AFileThatIsNoTemplateIsRefusedNamingTheFileAndTheCause)
{
    App();
    TTempOrdner ordner;
    Schreiben(ordner.Datei("logo.png"), Inhalt(Daten("logo.png")));
    struct TFall {
        const char* Inhalt;
        const char* Grund;
    };
    // Grund is only a part of the expected message. "1,5" and "2e98" both begin with valid digits,
    // so a number must be checked to its end and not just parsed from its start. "../logo.png"
    // must fail for its place and not as unreadable, which means the folder is checked before the
    // picture is read.
    const TFall faelle[] = {
        {"<vorlage><text x=\"1\" y=\"2\" x2=\"3\">a</text></vorlage>", "ohne x, y, x2 und y2"},
        {"<vorlage><linie x=\"1,5\" y=\"2\" x2=\"3\" y2=\"4\"/></vorlage>", "\"x\" ist keine ganze Zahl"},
        {"<vorlage><linie x=\"1\" y=\"2e98\" x2=\"3\" y2=\"4\"/></vorlage>", "\"y\" ist keine ganze Zahl"},
        {"<vorlage><rahmen x=\"1\" y=\"2\" x2=\"3\" y2=\"4\" farbe=\"rot\"/></vorlage>", "keine Farbe"},
        {"<vorlage><feld name=\"A\" x=\"1\" y=\"2\" x2=\"3\" y2=\"4\"/></vorlage>", "ohne quelle und name"},
        {"<vorlage><kreis/></vorlage>", "unbekanntes Element <kreis>"},
        {"<vorlage><text x=\"1\" y=\"2\" x2=\"3\" y2=\"4\">a</vorlage>", "kein lesbares XML"},
        {"<seite/>", "nicht <vorlage>"},
        // What follows the root element would be dropped.
        {"<vorlage/>garbage", "kein lesbares XML"},
        {"<vorlage/><vorlage><kreis/></vorlage>", "kein lesbares XML"},
        {"<vorlage></vorlage>\n<!-- gut -->\n<text x=\"1\" y=\"2\" x2=\"3\" y2=\"4\">a</text>", "kein lesbares XML"},
        {"", "kein lesbares XML"},
        {"<vorlage><bild x=\"1\" y=\"2\" x2=\"3\" y2=\"4\" datei=\"fehlt.png\"/></vorlage>", "fehlt.png\" ist nicht lesbar"},
        {"<vorlage><bild x=\"1\" y=\"2\" x2=\"3\" y2=\"4\" datei=\"../logo.png\"/></vorlage>", "nicht im Ordner der Vorlage"},
        {"<vorlage><bild x=\"1\" y=\"2\" x2=\"3\" y2=\"4\" datei=\"Testseite.tpl\"/></vorlage>", "ist nicht lesbar"},
    };
    for (const TFall& f : faelle) {
        // The name matters to the last case: its picture is Testseite.tpl, the template itself, so
        // the file exists beside the template but holds no picture.
        const std::string pfad = ordner.Datei("Testseite.tpl");
        Schreiben(pfad, f.Inhalt);
        std::string fehler;
        EXPECT_FALSE(TBerichtVorlage::Laden(pfad, fehler)) << f.Inhalt;
        EXPECT_NE(fehler.find("\"" + pfad + "\""), std::string::npos) << fehler;
        EXPECT_NE(fehler.find(f.Grund), std::string::npos) << f.Inhalt << " -> " << fehler;
    }
    std::string fehler;
    // A missing file has a cause of its own, apart from "kein lesbares XML" for an empty one. The
    // search starts at the file name because the folder before it differs from run to run.
    EXPECT_FALSE(TBerichtVorlage::Laden(ordner.Datei("gibtesnicht.tpl"), fehler));
    EXPECT_NE(fehler.find("gibtesnicht.tpl\" kann nicht geladen werden: Die Datei fehlt"), std::string::npos);
    // The picture beside a well-formed template is taken.
    Schreiben(ordner.Datei("gut.tpl"), "<vorlage><bild x=\"1\" y=\"2\" x2=\"3\" y2=\"4\" datei=\"logo.png\"/></vorlage>");
    EXPECT_TRUE(TBerichtVorlage::Laden(ordner.Datei("gut.tpl"), fehler)) << fehler;
    // Blanks, comments and processing instructions after it are no content.
    Schreiben(ordner.Datei("gut.tpl"), "<vorlage/>\n  <!-- Ende -->\n<?stil a?>\n");
    EXPECT_TRUE(TBerichtVorlage::Laden(ordner.Datei("gut.tpl"), fehler)) << fehler;
}

// A template's fixed texts write their symbols as the proof's pages do: "A_N" with its index
// lowered in a smaller size, centred as the whole line; a field's text (what the user typed)
// stands as it is, underscore and all.
TEST(Vorlage, FixedTextsDrawTheirSymbolsAndFieldsTheirTextAsItStands)
{
    App();
    TTempOrdner ordner;
    const std::string pfad = ordner.Datei("formel.tpl");
    // The umlauts are UTF-8 bytes here (C3 A4) and come back from the drawing as the single
    // Windows-1252 byte E4.
    Schreiben(pfad, "<vorlage><text x=\"100\" y=\"100\" x2=\"900\" y2=\"150\" ausrichtung=\"mitte\">"
                    "Geb\xC3\xA4udenutzfl\xC3\xA4" "che (A_N)</text>"
                    "<feld quelle=\"T\" name=\"F\" x=\"100\" y=\"200\" x2=\"900\" y2=\"250\">Haus_1</feld></vorlage>");
    TBerichtDokument d;
    d.OpenDoc();
    TBerichtVorlage* v = d.LoadTemplate(pfad);
    ASSERT_NE(v, nullptr);
    // Loading alone puts nothing on the page; DumpTemplate does, so it has to come before
    // SeiteZeichnen.
    ASSERT_TRUE(d.DumpTemplate(v));
    TRecordingDC dc(TSize(2100, 2970));
    d.SeiteZeichnen(dc, 1, TRect(0, 0, 2100, 2970));
    // These pointers lead into the recorder's own list, so dc must outlive them and nothing more
    // may be drawn into it while they are used.
    std::vector<const gdi::TRecord*> t;
    for (const auto& r : dc.Records())
        if (r.Prim.Kind == gdi::TKind::Text) t.push_back(&r);
    // The fixed text falls into three records, before, in and after the index; the field's text
    // stays whole as the fourth, although it has an underscore too.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->Prim.Text.Raw, "Geb\xE4udenutzfl\xE4" "che (A");
    EXPECT_EQ(t[1]->Prim.Text.Raw, "N");
    EXPECT_EQ(t[2]->Prim.Text.Raw, ")");
    EXPECT_EQ(t[3]->Prim.Text.Raw, "Haus_1");
    // lfHeight is negative when it gives the character height and positive for the cell height, so
    // only its size is compared.
    const auto hoehe = [](const gdi::TRecord* r) { return std::abs(r->State.Font.GetLogFont().lfHeight); };
    EXPECT_LT(hoehe(t[1]), hoehe(t[0]));
    EXPECT_GT(t[1]->Prim.Text.Reference.y, t[0]->Prim.Text.Reference.y); // lowered
    // Centred as one line: as far from the left edge as its end from the right.
    const int links = t[0]->Prim.Text.Reference.x, rechts = t[2]->Prim.Text.Reference.x + t[2]->Prim.Text.Extent.cx;
    // The template's edges 100 and 900 are compared with drawn positions directly, as the page is
    // drawn at its own size. A line from 340 to 661 leaves 240 and 239, a difference of 1, which
    // passes; the 2 leaves room for rounding.
    EXPECT_LE(std::abs((links - 100) - (900 - rechts)), 2);
}
