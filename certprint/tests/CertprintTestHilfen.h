#pragma once
// The tests' stand-in of a certificate form, which records what the start asks of it, and
// the application with certprint's resources.

#include "druck/PdfKit.h"
#include "start/Formular.h"

#include "win/Codepage1252.h"

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

class TApplication;
class TEdit;

namespace certprint {
class TEingabeGrid;
}

namespace certprint_test {

TApplication& App();
// A text of the forms (CP1252) as the window shows it (UTF-8).
inline std::string Utf8(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }
// A picture of the tests, in the folder the tests run in.
std::string Bilddatei(const std::string& name);
// The start settings and the services object as a fresh run has them.
void StartZuruecksetzen(std::vector<std::string> parameter);

struct TFormularFake : certprint::TZertifikatFormular
{
    std::vector<std::string>& Protokoll;
    bool Nichtwohngebaeude;
    bool OeffnenGelingt = true;
    bool PdfGelingt = true;
    std::vector<std::string> Meldungen; // reported by the open through the message routine
    TFormularFake(std::vector<std::string>& protokoll, bool nwg) : Protokoll(protokoll), Nichtwohngebaeude(nwg) {}
    bool DateiOeffnen(const std::string& datei, bool archiv, bool still) override;
    bool PDFAusgabe(int art) override;
    std::string Pdf; // the file the output "wrote"
    std::string PdfDatei() const override { return Pdf; }
    void Zeigen() override { Protokoll.push_back("zeigen"); }
    void ErsteSeiteWaehlen() override { Protokoll.push_back("seite1"); }
    void StatusText(const std::string& t) override { Protokoll.push_back("status " + t); }
    void InVordergrund() override { Protokoll.push_back("vorne"); }
    int Ausfuehren() override
    {
        Protokoll.push_back("laufen");
        return 0;
    }
};

// A factory whose forms write into `protokoll` ("WG"/"NWG" first); `einrichten` may change the new form.
certprint::TFormularFabrik Fabrik(std::vector<std::string>& protokoll,
                                  std::function<void(TFormularFake&)> einrichten = {});

// A word of a PDF page as pdftotext places it, in points from the page's top left.
struct TWort
{
    std::string Text; // UTF-8
    double X0, Y0, X1, Y1;
};
// The words of each page of a PDF file (pdftotext -bbox); empty when it cannot be read.
std::vector<std::vector<TWort>> Seitenwoerter(const std::string& pdf);
// The words with the pieces of a symbol joined as the formulas write it: a piece that follows
// the word before it without a gap and lower down is its index ("A" "N" as "A_N"), one that
// follows an index without a gap stands beside it again ("A_N" ")" as "A_N)").
std::vector<TWort> Symbolwoerter(const std::vector<TWort>& seite);
// The page's text, its words in their order, one blank apart.
std::string Seitentext(const std::vector<TWort>& seite);
// Where a label stands to its figure: on its line to its right, in its column below it, or
// above it (a date over its line).
enum class TLage { Rechts, Unter, Ueber };
// Whether the figure (words apart by blanks) stands as `lage` says to one place of the label.
bool Beieinander(const std::vector<TWort>& seite, const std::string& label, const std::string& figur, TLage lage);
// A label and the figure that must stand beside it on the template pages listed.
struct TLabelPaar
{
    std::vector<int> seiten;
    const char* label;
    const char* figur;
    TLage lage;
};
// Every pair listed for template page `nr` found beside each other on that page's words.
void PaareAufSeitePruefen(const std::vector<TWort>& seite, int nr, std::span<const TLabelPaar> paare);

// The area of an A4 page the forms print in [mm]: their frames' width, and 10 mm from the
// top and the bottom edge.
inline constexpr certprint::TFeldkasten Druckbereich{18, 10, 192, 287};
// The page writers run through the layout check into the template `vorlage` (all its pages
// kept), against the coordinate file `koordinaten`; `schreiben` gets the kit and the
// identifiers of the normal and the bold font. The template's lines and printed texts come
// from its layout description `layout`. The pages are kept as `name`.pdf and as pictures
// `name`-N.png to look at. The findings, each with `name` first.
std::vector<std::string> FormularPruefen(const std::string& vorlage, const std::string& koordinaten,
                                         const std::string& name,
                                         const std::function<void(certprint::TPdfKit&, int, int)>& schreiben,
                                         const std::string& layout);
// The folder of the templates' layout descriptions, ending in '/'.
inline std::string Layoutordner() { return TEST_SOURCE_DIR "/../../resources/certprint/Vorlagen/"; }
// Every finding not listed as open fails, and so does a listed one that no longer occurs.
void BefundePruefen(const std::vector<std::string>& befunde, const std::set<std::string>& offen = {});

// A text (Windows-1252) entered as a user enters it, through the control's own editor: the
// cell's editor opened (a line edit, or a drop-down's edit), its text selected, the text
// typed key by key and Enter pressed; the edit's text selected and typed over. `einfuegen`:
// pasted from the clipboard (Ctrl+V) instead of typed.
void Tippen(certprint::TEingabeGrid& grid, int col, int row, const std::string& text, bool einfuegen = false);
void Tippen(TEdit& edit, const std::string& text, bool einfuegen = false);

} // namespace certprint_test
