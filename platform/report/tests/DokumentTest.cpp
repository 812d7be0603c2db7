/*
 * Runs report documents from filling a template to the finished page, the PDF and the failure
 * messages. Fuellen opens a fresh document and dumps the test template into it. The tests then
 * look at the result at one of three levels: the elements kept for a page, which Texte joins into
 * a string, the primitives recorded when the page is drawn, or the text extracted from a written
 * PDF. Text goes into the document as Windows-1252, while the recorded primitives and the PDF are
 * compared in UTF-8.
 */
#include "BerichtTestHilfen.h"

#include "report/TBerichtDokument.h"

#include "gdi/RecordingBackend.h"

#include "support/Layoutpruefung.h"
#include "support/PdfTestHilfen.h"
#include "support/TestDateien.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

using namespace berichttest;

namespace {

// The overflow test looks for its last word, "weitergeht.", on page 2; keep that word when
// changing the text.
const char* const Bemerkung =
    "Die Bemerkung ist so lang, dass sie nicht in ihr Feld passt und auf der folgenden Seite an derselben "
    "Stelle weitergeht. ";

// Twelve numbered paragraphs, each ending in a line break, so that a test can tell which of them
// reached which page.
std::string LangeBemerkung()
{
    std::string t;
    for (int i = 1; i <= 12; ++i) t += "Absatz " + std::to_string(i) + ": " + Bemerkung + "\n";
    return t;
}

// The test page filled as a program fills its templates.
void Fuellen(TBerichtDokument& d, const std::string& bemerkung)
{
    // Closing first lets a document that is already in use be filled again.
    d.CloseDoc();
    d.OpenDoc();
    TBerichtVorlage* v = d.LoadTemplate(Daten("Testseite.tpl"));
    // A failed ASSERT leaves only this helper; the calling test goes on with the document
    // unfilled.
    ASSERT_TRUE(v) << d.Fehler();
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and "e" is one.
    v->SetFieldAsString("Test", "Objektadresse", "Hauptstra\xdf" "e 12\n12345 M\xfcnchen");
    v->SetFieldAsString("Test", "Bemerkung", bemerkung);
    d.DumpTemplate(v);
}

// Each text is followed by "|", so neighbouring elements cannot run together and an empty page
// gives "". Frames and pictures are left out.
std::string Texte(const bericht::TSeite& seite)
{
    std::string aus;
    for (const auto& e : seite.Elemente)
        if (const auto* t = std::get_if<bericht::TTextElement>(&e)) aus += t->Text + "|";
    return aus;
}

} // namespace

TEST(Dokument, AFilledTemplateDrawsEachElementOnTheRecordingDevice)
{
    App();
    TBerichtDokument d;
    Fuellen(d, "Kurz.");
    ASSERT_EQ(d.GetPageCount(), 1);
    const std::string log = Protokoll(d, 1);
    const std::string erwartet = Inhalt(Daten("Testseite.log"));
    // The whole log must match the stored one, so a shift of 0.1 mm in any element fails. The new
    // log is printed in full, for comparison with the stored file.
    EXPECT_EQ(log, erwartet) << log;
    const QImage bild = d.SeiteAlsBild(1, 100);
    EXPECT_TRUE(bild.save(QString::fromStdString("bericht_testseite.png")));
}

// A street as long as the certificate's record holds, above postcode and town: the field's
// lines take a smaller size and all stand inside its rectangle, the town's line too.
TEST(Dokument, AFieldsLinesTooManyForItsRectangleTakeASmallerSizeAndAllStayInside)
{
    App();
    TBerichtDokument d;
    d.OpenDoc();
    TBerichtVorlage* v = d.LoadTemplate(Daten("Testseite.tpl"));
    ASSERT_TRUE(v) << d.Fehler();
    std::string strasse;
    while (strasse.size() < 123) strasse += "Lindenallee ";
    // Eleven repeats make 132 characters; cut to 123 and with " 12a" added they give the 127
    // checked in the next line.
    strasse = strasse.substr(0, 123) + " 12a";
    ASSERT_EQ(strasse.size(), 127u);
    v->SetFieldAsString("Test", "Objektadresse", strasse + "\n12345 M\xfcnchen");
    v->SetFieldAsString("Test", "Bemerkung", "Kurz.");
    d.DumpTemplate(v);
    TRecordingDC dc(TSize(2100, 2970));
    d.SeiteZeichnen(dc, 1, TRect(0, 0, 2100, 2970));
    // The checks in the loop would also pass if the town's line were missing, so its presence is
    // recorded separately.
    bool ort = false;
    for (const gdi::TRecord& r : dc.Records()) {
        // The field's lines: in its rectangle (150, 480)-(950, 680) of the test page.
        if (r.Prim.Kind != gdi::TKind::Text || r.Prim.Text.Reference.x != 150 || r.Prim.Text.Reference.y < 480) continue;
        EXPECT_LE(r.Prim.Text.Reference.y + r.Prim.Text.Extent.cy, 680) << r.Prim.Text.Utf8;
        // 800 is the width of the field, 950 - 150.
        EXPECT_LE(r.Prim.Text.Extent.cx, 800) << r.Prim.Text.Utf8;
        ort = ort || r.Prim.Text.Utf8 == "12345 M\xc3\xbcnchen";
    }
    EXPECT_TRUE(ort);
}

// Lines too many for the rectangle even at the smallest size are never left out: each is
// drawn, those past the rectangle clipped to it, so the page shows them cut and the layout
// check names every one of them.
TEST(Dokument, AFieldsLinesThatCannotFitAreDrawnCutByItsRectangleNotLeftOut)
{
    App();
    TBerichtDokument d;
    d.OpenDoc();
    TBerichtVorlage* v = d.LoadTemplate(Daten("Testseite.tpl"));
    ASSERT_TRUE(v) << d.Fehler();
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "Zeile " + std::to_string(i) + "\n";
    v->SetFieldAsString("Test", "Objektadresse", text);
    v->SetFieldAsString("Test", "Bemerkung", "Kurz.");
    d.DumpTemplate(v);
    TRecordingDC dc(TSize(2100, 2970));
    d.SeiteZeichnen(dc, 1, TRect(0, 0, 2100, 2970));
    // Sets of whole texts: "Zeile 1" is not taken for "Zeile 10", and a text recorded twice counts
    // once.
    std::set<std::string> gezeichnet;
    for (const gdi::TRecord& r : dc.Records())
        if (r.Prim.Kind == gdi::TKind::Text && r.Prim.Text.Reference.x == 150 && r.Prim.Text.Reference.y >= 480)
            gezeichnet.insert(r.Prim.Text.Utf8);
    std::set<std::string> geschnitten;
    // The layout check works on the same records and reports the text of each line that is cut by
    // its clipping.
    for (const layout::TBefund& b : layout::Pruefen(dc.Records(), TRect(0, 0, 2100, 2970)))
        if (b.Art == layout::TBefundArt::Abgeschnitten) geschnitten.insert(b.Text);
    for (int i = 1; i <= 30; ++i) {
        const std::string zeile = "Zeile " + std::to_string(i);
        EXPECT_TRUE(gezeichnet.count(zeile)) << zeile;
        // The rectangle (200 high) holds the first lines at the field's size of 11 pt.
        EXPECT_EQ(geschnitten.count(zeile) == 1, i > 4) << zeile;
    }
}

TEST(Dokument, WrittenAsPdfEveryFieldTextCanBeFound)
{
    App();
    TTempOrdner ordner;
    TBerichtDokument d;
    Fuellen(d, "Kurze Bemerkung.");
    d.SetTextBold(true);
    // Writes directly onto the page the template filled, so the PDF holds text from both ways of
    // writing.
    d.Write(100, 1200, 2000, 1300, "Geschrieben mit Write");
    const std::string pdf = ordner.Datei("bericht.pdf");
    ASSERT_TRUE(d.WriteDoc(pdf));
    const TPdfText text = PdfText(QString::fromStdString(pdf));
    // Without the external tool the text cannot be checked, so the test counts as skipped and not
    // as failed.
    if (!text.Gestartet) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_TRUE(text.Gelesen);
    for (const char* s : {"Prüfbericht", "Objekt:", "Hauptstraße 12", "12345 München", "Vorgabe", "Kurze Bemerkung.",
                          "Geschrieben mit Write"})
        EXPECT_TRUE(text.Text.contains(QString::fromUtf8(s))) << s << "\n" << text.Text.toStdString();
}

TEST(Dokument, ALongFieldMarkedForOverflowContinuesOnTheNextPages)
{
    App();
    TBerichtDokument d;
    Fuellen(d, LangeBemerkung());
    ASSERT_GE(d.GetPageCount(), 2);
    // The document stays on the last page of the overflow, so what is written next would land
    // there and not on page 1.
    EXPECT_EQ(d.GetCurrentPage(), d.GetPageCount()); // the last page the field ran onto
    // Every paragraph on some page, once; the first page ends within the field's height.
    std::string alle;
    for (int s = 1; s <= d.GetPageCount(); ++s) alle += Texte(d.Seite(s));
    for (int i = 1; i <= 12; ++i) {
        // The colon keeps "Absatz 1:" from matching "Absatz 11:".
        const std::string absatz = "Absatz " + std::to_string(i) + ":";
        // Equal first and last positions rule out a paragraph printed twice, but they are equal
        // for a missing one as well; hence the second check.
        EXPECT_EQ(alle.find(absatz), alle.rfind(absatz)) << absatz;
        EXPECT_NE(alle.find(absatz), std::string::npos) << absatz;
    }
    EXPECT_EQ(Texte(d.Seite(1)).find("Absatz 12:"), std::string::npos);
    EXPECT_NE(Texte(d.Seite(2)).find("weitergeht."), std::string::npos);
    // The continuation stands in the same place, and only the field goes on.
    const auto& zweite = d.Seite(2).Elemente;
    // Stops the test here if the count is wrong, because the next line reads element 0.
    ASSERT_EQ(zweite.size(), 1u);
    // The rectangle of the field on page 1: a continuation does not start at the top of the new
    // page.
    EXPECT_EQ(std::get<bericht::TTextElement>(zweite[0]).Rechteck, TRect(100, 800, 2000, 1000));
    EXPECT_TRUE(d.SeiteAlsBild(2, 100).save("bericht_ueberlauf.png"));
}

TEST(Dokument, SetCurrentPageGoesBackAndWritesThere)
{
    App();
    TBerichtDokument d;
    d.OpenDoc();
    d.Write(100, 100, 900, 200, "eins");
    d.PageBreak();
    d.PageBreak();
    EXPECT_EQ(d.GetPageCount(), 3);
    EXPECT_EQ(d.GetCurrentPage(), 3);
    EXPECT_TRUE(d.SetCurrentPage(1));
    d.Write(100, 300, 900, 400, "nachgetragen");
    // Pages count from 1 to GetPageCount(). A number outside is refused and leaves the current
    // page as it was, which the following Write results depend on.
    EXPECT_FALSE(d.SetCurrentPage(0));
    EXPECT_FALSE(d.SetCurrentPage(4));
    EXPECT_EQ(d.GetCurrentPage(), 1);
    EXPECT_EQ(Texte(d.Seite(1)), "eins|nachgetragen|");
    EXPECT_EQ(Texte(d.Seite(3)), "");
    // A page break from page 1 adds a page after the last.
    d.PageBreak();
    // The current page was 1, yet the new page is number 4: a break appends at the end and does
    // not insert after the current page.
    EXPECT_EQ(d.GetCurrentPage(), 4);
}

TEST(Dokument, TextStateAndPenPersistBetweenCallsAndDocuments)
{
    App();
    TBerichtDokument d;
    d.OpenDoc();
    d.SetPenSize(3);
    d.SetTextAlignment(bericht::Mitte);
    d.SetTextBold(true);
    d.SetFontSize(14);
    d.SetTextColor(TColor(0, 0, 200));
    d.Write(100, 100, 900, 200, "a");
    d.Write(100, 300, 900, 400, "b");
    // Closing drops the pages but keeps the pen and the text settings, so "c" is written with the
    // values set before "a".
    d.CloseDoc();
    d.OpenDoc();
    d.Write(100, 500, 900, 600, "c");
    // A pen of 0 leaves out the frame; the other settings stay, only the alignment changes for
    // "d".
    d.SetPenSize(0);
    d.SetTextAlignment(bericht::Rechts);
    d.Write(100, 700, 900, 800, "d");
    const auto& e = d.Seite(1).Elemente;
    ASSERT_EQ(e.size(), 3u); // "c" with its frame, "d" without
    // The frame comes before its text in the list, so the indices are frame of "c", text of "c",
    // text of "d".
    EXPECT_EQ(std::get<bericht::TRahmenElement>(e[0]).Stift, 3);
    const auto& c = std::get<bericht::TTextElement>(e[1]);
    EXPECT_EQ(c.Schrift.Ausrichtung, bericht::Mitte);
    EXPECT_TRUE(c.Schrift.Fett);
    EXPECT_EQ(c.Schrift.Groesse, 14);
    EXPECT_EQ(c.Schrift.Farbe, TColor(0, 0, 200));
    EXPECT_EQ(std::get<bericht::TTextElement>(e[2]).Schrift.Ausrichtung, bericht::Rechts);
}

TEST(Dokument, PictureOptionsPlaceThePicture)
{
    App();
    struct TFall {
        int Option;
        TRect Platz; // the 40 x 20 picture in 1000, 1000, 1400, 1400
    };
    // 40 x 20 scaled to a width of 400 is 200 high. Option 0 stretches it over the whole
    // rectangle, 2 keeps the proportions at the top, and 16 centres it: (400 - 200) / 2 = 100 from
    // the top edge. 17 places it like 16 and adds a filled rectangle.
    const TFall faelle[] = {
        {0, TRect(1000, 1000, 1400, 1400)},
        {2, TRect(1000, 1000, 1400, 1200)},
        {16, TRect(1000, 1100, 1400, 1300)},
        {17, TRect(1000, 1100, 1400, 1300)},
    };
    for (const TFall& f : faelle) {
        TBerichtDokument d;
        d.OpenDoc();
        // Without a pen no frame is added, so the element count shows only what the option itself
        // adds.
        d.SetPenSize(0);
        ASSERT_TRUE(d.Picture(1000, 1000, 1400, 1400, Daten("logo.png"), f.Option));
        const auto& e = d.Seite(1).Elemente;
        ASSERT_EQ(e.size(), f.Option == 17 ? 2u : 1u) << f.Option;
        // The picture is the last element, with or without the rectangle below it.
        EXPECT_EQ(std::get<bericht::TBildElement>(e.back()).Rechteck, f.Platz) << f.Option;
        if (f.Option == 17) { // the signature's rectangle white below it
            EXPECT_EQ(std::get<bericht::TRahmenElement>(e[0]).Fuellung, TColor(255, 255, 255));
        }
    }
}

TEST(Dokument, AMissingTemplateOrPictureFailsTheDocumentAndNothingIsWritten)
{
    App();
    TTempOrdner ordner;
    const std::string pdf = ordner.Datei("alt.pdf");
    // An existing file with known content shows whether a refused WriteDoc touches it.
    Schreiben(pdf, "die alte Datei");
    // Begins with the PNG signature but holds no picture data, so recognising the file type is not
    // enough to accept it.
    Schreiben(ordner.Datei("kaputt.png"), "\x89PNG\r\n\x1a\n kein Bild");
    struct TFall {
        std::string Datei;
        bool Vorlage;
    };
    const TFall faelle[] = {
        {ordner.Datei("fehlt.tpl"), true},
        {ordner.Datei("fehlt.png"), false},
        {ordner.Datei("kaputt.png"), false},
        {ordner.Datei(""), false}, // a folder is no picture
    };
    for (const TFall& f : faelle) {
        TBerichtDokument d;
        // The document holds a good page before the failure; that page must not be written or
        // printed either.
        Fuellen(d, "vorher");
        if (f.Vorlage) {
            EXPECT_EQ(d.LoadTemplate(f.Datei), nullptr);
            // A failed LoadTemplate returns null, and passing that null on is refused without a
            // crash.
            EXPECT_FALSE(d.DumpTemplate(nullptr));
        } else {
            EXPECT_FALSE(d.Picture(100, 100, 500, 500, f.Datei, 16));
        }
        EXPECT_TRUE(d.Fehlgeschlagen());
        // Takes the place of the real message boxes, which would wait for a user. WriteDoc and
        // PrintDoc each report the failure once, hence two.
        TScriptedMessageBoxes boxen;
        EXPECT_FALSE(d.WriteDoc(pdf));
        EXPECT_FALSE(d.PrintDoc(nullptr, false));
        ASSERT_EQ(boxen.Anzahl(), 2u) << f.Datei;
        EXPECT_NE(boxen.Boxen()[0].text.find("\"" + f.Datei + "\""), std::string::npos) << boxen.Boxen()[0].text;
        EXPECT_EQ(Inhalt(pdf), "die alte Datei");
        // A new document starts without the failure.
        d.CloseDoc();
        d.OpenDoc();
        EXPECT_FALSE(d.Fehlgeschlagen());
    }
}

TEST(Dokument, AnRtfFieldShowsTheFormattedTextOfItsFileAndRunsOver)
{
    App();
    TTempOrdner ordner;
    const std::string vorlage = ordner.Datei("rtf.tpl");
    // The field is only 120 high, so the text of the file has to run over onto a second page.
    Schreiben(vorlage, "<vorlage><feld quelle=\"Test\" name=\"RTFDatei\" rtf=\"1\" ueberlauf=\"1\" "
                       "x=\"200\" y=\"500\" x2=\"1200\" y2=\"620\" groesse=\"10\"/></vorlage>");
    TBerichtDokument d;
    d.OpenDoc();
    TBerichtVorlage* v = d.LoadTemplate(vorlage);
    ASSERT_TRUE(v) << d.Fehler();
    // The value of an rtf field is the path of the file, not its text.
    v->SetFieldAsString("Test", "RTFDatei", Daten("Hinweis.rtf"));
    ASSERT_TRUE(d.DumpTemplate(v));
    ASSERT_FALSE(d.Fehlgeschlagen()) << d.Fehler();
    ASSERT_GE(d.GetPageCount(), 2);
    EXPECT_EQ(d.GetCurrentPage(), d.GetPageCount());
    bool fett = false, kursiv = false, gross = false;
    std::string alle;
    for (int s = 1; s <= d.GetPageCount(); ++s)
        for (const auto& e : d.Seite(s).Elemente) {
            // std::get throws for any other kind of element, so this also checks that the pages
            // hold nothing but text.
            const auto& t = std::get<bericht::TTextElement>(e);
            EXPECT_GE(t.Rechteck.top, 500);
            EXPECT_LE(t.Rechteck.bottom, 620);
            EXPECT_LE(t.Rechteck.right, 1201);
            // A change of format starts an element of its own, so the formatted words can be
            // compared whole. The size 16 comes from the file and overrides the 10 of the
            // template.
            fett |= t.Text == "Au\xdf" "enw\xe4nde" && t.Schrift.Fett;
            kursiv |= t.Text == "gut" && t.Schrift.Kursiv;
            gross |= t.Text == "Gro\xdf" "e" && t.Schrift.Groesse == 16;
            alle += t.Text;
        }
    EXPECT_TRUE(fett && kursiv && gross) << alle;
    // Escaped braces and backslashes in the file must arrive as plain characters.
    EXPECT_NE(alle.find("Ende{}\\"), std::string::npos) << alle;
    EXPECT_TRUE(d.SeiteAlsBild(1, 100).copy(0, 150, 827, 150).save("bericht_rtf.png"));

    // A file that is no RTF text fails the document, naming it.
    TBerichtVorlage* w = d.LoadTemplate(vorlage);
    // The template file itself serves as the wrong file: it begins with "<vorlage>" and not with
    // "{\rtf".
    w->SetFieldAsString("Test", "RTFDatei", vorlage);
    d.DumpTemplate(w);
    EXPECT_NE(d.Fehler().find("\"" + vorlage + "\" ist keine lesbare rtf-Datei"), std::string::npos) << d.Fehler();
}
