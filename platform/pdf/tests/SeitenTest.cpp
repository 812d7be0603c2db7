// Templates opened, decrypted, reordered and saved: the page set that certprint's outputs
// keep, the refusal of damaged files, and the information written.

#include "PdfPruefung.h"
#include "pdf/TPdfDokument.h"
#include "support/TestDateien.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using pdf::TPdfDokument;
using pdf::TStandardFont;

// Each test runs on its own instance, so `pdf` starts without the pages or passwords of another
// test. Vorlage() writes through a document of its own and hands back a path: a test decides
// itself when `pdf` loads it.
class Seiten : public ::testing::Test {
protected:
    // Runs once before the suite's first test. GuiAppSicherstellen() creates the application just
    // when none exists, so several suites in one process can call it.
    static void SetUpTestSuite() { GuiAppSicherstellen(); }

    // A template of `n` A4 pages, each showing its number.
    std::string Vorlage(int n, const char* name = "vorlage.pdf")
    {
        // A second document, so that preparing a template does not touch the state of `pdf`.
        TPdfDokument v;
        v.NewDocument();
        v.SelectFont(v.AddStandardFont(TStandardFont::Helvetica));
        // NewDocument() must already have page 1 selected, as the first label is drawn without
        // NewPage(). For n = 3, NewPage() runs twice and must return 2 and 3, the numbers of the
        // pages it adds.
        for (int i = 1; i <= n; ++i) {
            if (i > 1) {
                EXPECT_EQ(v.NewPage(), i);
            }
            // Label and number form one word ("Seite2"): Reihenfolge() can cut the label off, and
            // Woerter() counts one word per label.
            EXPECT_EQ(v.DrawText(20, 20, ("Seite" + std::to_string(i)).c_str()), 1);
        }
        const std::string datei = ordner.Datei(name);
        EXPECT_EQ(v.SaveToFile(datei.c_str()), 1);
        return datei;
    }

    // The page labels of the saved document, in page order ("3 1 2").
    std::string Reihenfolge()
    {
        // Saves the present state of `pdf` under a fixed name. Tests that read ergebnis.pdf
        // themselves must call Reihenfolge() first, and each call overwrites the file.
        const std::string datei = ordner.Datei("ergebnis.pdf");
        EXPECT_EQ(pdf.SaveToFile(datei.c_str()), 1);
        std::string r;
        // pdftotext ends each page with a form feed, which would leave an empty piece at the end.
        // A page without text gives no entry at all, so the result shows the order of labels, not
        // the number of pages.
        for (const QString& seite : Text(datei).split('\f', Qt::SkipEmptyParts)) {
            // remove() works in place, hence the copy of the const string. It cuts out every
            // "Seite", so a second one drawn without a number does not disturb the result.
            const QString t = QString(seite).remove("Seite").simplified();
            if (!t.isEmpty()) r += (r.empty() ? "" : " ") + t.toStdString();
        }
        return r;
    }

    // Declared before `pdf` and therefore destroyed after it: the document is gone before its
    // folder object.
    TTempOrdner ordner{"pdfseiten"};
    TPdfDokument pdf;
};

// MovePage() takes the target place of the selected page. With page 3 selected, MovePage(1) turns
// 1 2 3 into 3 1 2 and the selection follows to place 1. Targets 0 and 4 lie outside the three
// pages and return 0. Moving place 1, labelled 3, back to the end restores 1 2 3, which also shows
// that the save in between left the document usable.
TEST_F(Seiten, MovingAPageKeepsItSelectedAtItsNewPlace)
{
    ASSERT_EQ(pdf.LoadFromFile(Vorlage(3).c_str()), 1);
    EXPECT_EQ(pdf.EncryptionStatus(), 0);
    ASSERT_EQ(pdf.PageCount(), 3);
    ASSERT_EQ(pdf.SelectPage(3), 1);
    EXPECT_EQ(pdf.MovePage(1), 1);
    EXPECT_EQ(pdf.SelectedPage(), 1);
    EXPECT_EQ(Reihenfolge(), "3 1 2");
    EXPECT_EQ(pdf.MovePage(4), 0);
    EXPECT_EQ(pdf.MovePage(0), 0);
    ASSERT_EQ(pdf.SelectPage(1), 1);
    EXPECT_EQ(pdf.MovePage(3), 1);
    EXPECT_EQ(Reihenfolge(), "1 2 3");
}

// Deletes from the middle, then from the end, then tries the only page. The results expected, 2
// and then 1, equal the pages left; 0 means that the deletion was refused and the page is still
// there.
TEST_F(Seiten, DeletingSelectsThePageAtTheSamePlaceOrTheNewLast)
{
    ASSERT_EQ(pdf.LoadFromFile(Vorlage(3).c_str()), 1);
    ASSERT_EQ(pdf.SelectPage(2), 1);
    EXPECT_EQ(pdf.DeletePage(), 2);
    EXPECT_EQ(pdf.SelectedPage(), 2);
    // What is drawn now lands on the former page 3.
    pdf.SelectFont(pdf.AddStandardFont(TStandardFont::Helvetica));
    // This label has no number, so the order still reads "1 3". That it landed on the right page
    // shows in the word count of page 2: "Seite3" and "Seite" make two.
    EXPECT_EQ(pdf.DrawText(20, 40, "Seite"), 1);
    EXPECT_EQ(Reihenfolge(), "1 3");
    const auto woerter = Woerter(ordner.Datei("ergebnis.pdf"), 2);
    EXPECT_EQ(woerter.size(), 2u);

    // Place 2 is now the last one, so the selection has to fall back to page 1.
    EXPECT_EQ(pdf.DeletePage(), 1);
    EXPECT_EQ(pdf.SelectedPage(), 1);
    EXPECT_EQ(pdf.DeletePage(), 0) << "the only page";
    EXPECT_EQ(pdf.PageCount(), 1);
    EXPECT_EQ(Reihenfolge(), "1");
}

// With the last of three pages deleted, place 3 no longer exists and the selection drops to 2.
// Selecting 3 or 0 afterwards returns 0 and must not move it.
TEST_F(Seiten, DeletingTheLastPageSelectsTheNewLast)
{
    ASSERT_EQ(pdf.LoadFromFile(Vorlage(3).c_str()), 1);
    ASSERT_EQ(pdf.SelectPage(3), 1);
    EXPECT_EQ(pdf.DeletePage(), 2);
    EXPECT_EQ(pdf.SelectedPage(), 2);
    EXPECT_EQ(pdf.SelectPage(3), 0);
    EXPECT_EQ(pdf.SelectPage(0), 0);
    EXPECT_EQ(pdf.SelectedPage(), 2) << "a number outside keeps the current page";
    EXPECT_EQ(Reihenfolge(), "1 2");
}

// Drawing goes on after the first save, to the same target. The second file must hold the earlier
// text once, not again for each save; the expected order follows the heights 20, 60 and 80.
TEST_F(Seiten, SavingTwiceWritesTheDrawingOnce)
{
    ASSERT_EQ(pdf.LoadFromFile(Vorlage(1).c_str()), 1);
    pdf.SelectFont(pdf.AddStandardFont(TStandardFont::Helvetica));
    pdf.DrawText(20, 60, "zuerst");
    const std::string a = ordner.Datei("a.pdf");
    ASSERT_EQ(pdf.SaveToFile(a.c_str()), 1);
    pdf.DrawText(20, 80, "danach");
    ASSERT_EQ(pdf.SaveToFile(a.c_str()), 1);
    EXPECT_EQ(Text(a).simplified(), "Seite1 zuerst danach");
    // The two entries are the template and a.pdf.
    EXPECT_EQ(ordner.Eintraege(), 2u) << "no temporary file is left beside the target";
}

// Three ways to fail: a missing folder, a target that is itself a folder and must survive, and no
// document at all. After RemoveDocument() there are no pages, and NewPage() does not start a new
// document.
TEST_F(Seiten, AFailedSaveSaysSoAndLeavesWhatWasThere)
{
    pdf.NewDocument();
    EXPECT_EQ(pdf.SaveToFile(ordner.Datei("fehlt/a.pdf").c_str()), 0);
    std::filesystem::create_directory(ordner.Datei("ordner"));
    EXPECT_EQ(pdf.SaveToFile(ordner.Datei("ordner").c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(ordner.Datei("ordner")));
    pdf.RemoveDocument();
    EXPECT_EQ(pdf.SaveToFile(ordner.Datei("leer.pdf").c_str()), 0);
    EXPECT_EQ(pdf.PageCount(), 0);
    EXPECT_EQ(pdf.NewPage(), 0);
}

// One good file is damaged in several ways, and the same `pdf` tries them all. Each refusal must
// leave it without a document: no pages, no drawing, no saving.
TEST_F(Seiten, DamagedOrOversizedTemplatesAreRefused)
{
    const std::string gut = Inhalt(Vorlage(2));
    const size_t sx = gut.rfind("startxref");
    ASSERT_NE(sx, std::string::npos);
    std::string falscheTabelle = gut;
    // "startxref" has 9 characters and a line break follows, so + 10 is the first digit of the
    // offset. It becomes '2' if it was '1', otherwise '1': surely another value, with the file's
    // length unchanged.
    falscheTabelle[sx + 10] = falscheTabelle[sx + 10] == '1' ? '2' : '1'; // the table's offset
    std::string falschesObjekt = gut;
    // The character before " 0 obj" is the last digit of the object's number. Changing it leaves
    // all offsets right, but the table now points to an object that bears another number.
    const size_t obj = falschesObjekt.find(" 0 obj");
    falschesObjekt.replace(obj - 1, 1, "7"); // the first object under another number
    struct {
        const char* Name;
        std::string Daten;
    } const faelle[] = {
        {"leer", ""},
        {"text", "Dies ist kein PDF.\n"},
        {"halb", gut.substr(0, gut.size() / 2)},
        {"ohne Ende", gut.substr(0, sx)},
        {"Tabelle verschoben", falscheTabelle},
        {"Objekt verschoben", falschesObjekt},
    };
    // The file name is the same for each case, so f.Name in the messages tells which damage was
    // accepted.
    for (const auto& f : faelle) {
        const std::string datei = ordner.Datei("kaputt.pdf");
        Schreiben(datei, f.Daten);
        EXPECT_EQ(pdf.LoadFromFile(datei.c_str()), 0) << f.Name;
        EXPECT_EQ(pdf.PageCount(), 0) << f.Name;
        EXPECT_EQ(pdf.DrawText(1, 1, "x"), 0);
        EXPECT_EQ(pdf.SaveToFile(ordner.Datei("nie.pdf").c_str()), 0) << f.Name;
    }
    EXPECT_EQ(pdf.LoadFromFile(ordner.Datei("fehlt.pdf").c_str()), 0);
    EXPECT_EQ(pdf.LoadFromFile(ordner.pfad.c_str()), 0) << "a folder";
    // Over 64 MB, though a whole PDF: refused before it is read.
    const std::string gross = ordner.Datei("gross.pdf");
    Schreiben(gross, gut);
    // Growing the file appends zero bytes behind the complete PDF. The size is 67108865 bytes, one
    // above the limit.
    std::filesystem::resize_file(gross, 64ull * 1024 * 1024 + 1);
    EXPECT_EQ(pdf.LoadFromFile(gross.c_str()), 0);
    // One check for all cases above: none of the refused saves may have created the file.
    EXPECT_FALSE(std::filesystem::exists(ordner.Datei("nie.pdf")));
}

// A PDF of the given objects (numbered from 1, the first the catalog) with its table.
std::string HandPdf(const std::vector<std::string>& objekte)
{
    // The header is 9 bytes long, so object 1 starts at offset 9. Each offset is noted just before
    // its object is appended; text inserted later in front of an object would make the table
    // wrong.
    std::string d = "%PDF-1.4\n";
    std::vector<size_t> stellen;
    for (size_t i = 0; i < objekte.size(); ++i) {
        stellen.push_back(d.size());
        d += std::to_string(i + 1) + " 0 obj\n" + objekte[i] + "\nendobj\n";
    }
    const size_t tabelle = d.size();
    // Entry 0 heads the list of free objects, which is why the table and /Size count one more than
    // the objects given.
    d += "xref\n0 " + std::to_string(objekte.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t s : stellen) {
        std::string z = std::to_string(s);
        // Table entries have a fixed length of 20 bytes, line end included, so the offset is
        // padded to ten digits: 9 becomes "0000000009 00000 n ".
        d += std::string(10 - z.size(), '0') + z + " 00000 n \n";
    }
    d += "trailer\n<< /Size " + std::to_string(objekte.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(tabelle) + "\n%%EOF\n";
    return d;
}

// One page drawing a form object whose stream dictionary is `form` (its data "0 0 m 9 9 l S").
std::string MitForm(const std::string& form)
{
    // Object numbers follow the order of this list, and the references depend on it: page 3 draws
    // the content in 4, which calls the form in 5. The content has 10 bytes and the form data 13,
    // so `form` must state /Length 13.
    return HandPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R "
                    "/Resources << /XObject << /X1 5 0 R >> >> >>",
                    "<< /Length 10 >>\nstream\nq /X1 Do Q\nendstream",
                    form + "\nstream\n0 0 m 9 9 l S\nendstream"});
}

// An unchanged template saves to the same bytes each time, whatever its streams' dictionaries
// held (unfiltered, parameters without a filter, an empty filter list).
TEST_F(Seiten, AnUnchangedTemplateSavesToTheSameBytes)
{
    const struct {
        const char* Fall;
        std::string Daten;
    } faelle[] = {
        {"own template", Inhalt(Vorlage(2))},
        {"unfiltered form", MitForm("<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Length 13 >>")},
        {"parameters without filter",
         MitForm("<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /DecodeParms << /Predictor 1 >> /Length 13 >>")},
        {"empty filter list", MitForm("<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Filter [] /Length 13 >>")},
    };
    // The template itself is not compared, as a first save may write it differently. What counts
    // is that `a`, loaded into a fresh document and saved as `b`, comes out byte for byte the
    // same.
    for (const auto& f : faelle) {
        const std::string vorlage = ordner.Datei("hand.pdf"), a = ordner.Datei("a.pdf"), b = ordner.Datei("b.pdf");
        Schreiben(vorlage, f.Daten);
        ASSERT_EQ(pdf.LoadFromFile(vorlage.c_str()), 1) << f.Fall;
        ASSERT_EQ(pdf.SaveToFile(a.c_str()), 1) << f.Fall;
        TPdfDokument wieder;
        ASSERT_EQ(wieder.LoadFromFile(a.c_str()), 1) << f.Fall;
        ASSERT_EQ(wieder.SaveToFile(b.c_str()), 1) << f.Fall;
        EXPECT_EQ(Inhalt(a), Inhalt(b)) << f.Fall;
        EXPECT_EQ(Text(b).simplified(), Text(a).simplified()) << f.Fall;
    }
}

// Encrypts a file as another program would (AES-256).
void Verschluesseln(const std::string& von, const std::string& nach, const char* benutzer, const char* eigentuemer)
{
    // QPDF reads objects from the source while the writer works, so `q` has to live until write()
    // is done and `nach` must be another file than `von`.
    QPDF q;
    q.processFile(von.c_str());
    QPDFWriter w(q, nach.c_str());
    // All permissions are granted, so a refusal in the tests comes from the password and not from
    // a restriction.
    w.setR6EncryptionParameters(benutzer, eigentuemer, true, true, true, true, true, true, qpdf_r3p_full, true);
    w.write();
}

// Loading an encrypted file succeeds, but status 1 and zero pages say that it waits for a
// password. Wrong tries leave it waiting, so the right one still works afterwards. The result
// tells which password matched: 1 for the user's, 2 for the owner's.
TEST_F(Seiten, AnEncryptedTemplateOpensOnlyWithItsPassword)
{
    const std::string geheim = ordner.Datei("geheim.pdf");
    Verschluesseln(Vorlage(2), geheim, "benutzer", "eigentuemer");
    ASSERT_EQ(pdf.LoadFromFile(geheim.c_str()), 1);
    EXPECT_EQ(pdf.EncryptionStatus(), 1);
    EXPECT_EQ(pdf.PageCount(), 0);
    EXPECT_EQ(pdf.DecryptWithPassword("falsch"), 0);
    EXPECT_EQ(pdf.DecryptWithPassword(""), 0);
    EXPECT_EQ(pdf.EncryptionStatus(), 1);
    EXPECT_EQ(pdf.SaveToFile(ordner.Datei("nie.pdf").c_str()), 0);
    EXPECT_EQ(pdf.DecryptWithPassword("benutzer"), 1);
    EXPECT_EQ(pdf.EncryptionStatus(), 0);
    EXPECT_EQ(pdf.PageCount(), 2);
    // Saved decrypted.
    EXPECT_EQ(Reihenfolge(), "1 2");
    // Read back with QPDF directly and without a password, independent of TPdfDokument.
    QPDF gespeichert;
    gespeichert.processFile(ordner.Datei("ergebnis.pdf").c_str());
    EXPECT_FALSE(gespeichert.isEncrypted());

    // Loaded anew, because the document above is already decrypted and the owner password needs a
    // waiting one.
    ASSERT_EQ(pdf.LoadFromFile(geheim.c_str()), 1);
    EXPECT_EQ(pdf.DecryptWithPassword("eigentuemer"), 2);
    EXPECT_EQ(pdf.PageCount(), 2);
}

// With an empty user password, a reader can open the file without asking. The document must
// nevertheless report status 1 and show no pages until DecryptWithPassword() succeeds.
TEST_F(Seiten, AnEncryptedTemplateWithoutUserPasswordStillWaitsForTheCallers)
{
    const std::string geheim = ordner.Datei("offen.pdf");
    Verschluesseln(Vorlage(1), geheim, "", "eigentuemer");
    ASSERT_EQ(pdf.LoadFromFile(geheim.c_str()), 1);
    EXPECT_EQ(pdf.EncryptionStatus(), 1);
    EXPECT_EQ(pdf.PageCount(), 0);
    EXPECT_EQ(pdf.DecryptWithPassword("falsch"), 0);
    EXPECT_EQ(pdf.PageCount(), 0);
    EXPECT_EQ(pdf.DecryptWithPassword("eigentuemer"), 2);
    EXPECT_EQ(pdf.PageCount(), 1);
}

// The title goes in as Windows-1252 (0xFC is the u umlaut) and must read back as the same text in
// UTF-8. Comparing the complete key set also catches entries nobody set.
TEST_F(Seiten, InformationHoldsWhatWasSetAndNothingElse)
{
    pdf.NewDocument();
    ASSERT_EQ(pdf.SetInformation(pdf::TInformation::Author, "vexa Applikation"), 1);
    pdf.SetInformation(pdf::TInformation::Title, "Energieausweis M\xfcller");
    pdf.SetInformation(pdf::TInformation::Creator, "vexa PDFCreator");
    pdf.SetInformation(pdf::TInformation::Producer, "vexa PDFCreator");
    EXPECT_EQ(pdf.SetTransparencyGroup(), 1);
    const std::string datei = ordner.Datei("info.pdf");
    ASSERT_EQ(pdf.SaveToFile(datei.c_str()), 1);

    QPDF q;
    q.processFile(datei.c_str());
    QPDFObjectHandle info = q.getTrailer().getKey("/Info");
    EXPECT_EQ(info.getKeys(), (std::set<std::string>{"/Author", "/Creator", "/Producer", "/Title"}));
    EXPECT_EQ(info.getKey("/Title").getUTF8Value(), "Energieausweis Müller");
    EXPECT_EQ(info.getKey("/Producer").getUTF8Value(), "vexa PDFCreator");
    QPDFObjectHandle seite = q.getAllPages().at(0);
    QPDFObjectHandle gruppe = seite.getKey("/Group");
    EXPECT_EQ(gruppe.getKey("/S").getName(), "/Transparency");
    EXPECT_EQ(gruppe.getKey("/CS").getName(), "/DeviceRGB");
    EXPECT_FALSE(gruppe.getKey("/I").getBoolValue());
    EXPECT_FALSE(gruppe.getKey("/K").getBoolValue());
}

} // namespace
