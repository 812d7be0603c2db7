#pragma once
// TPdfDokument: one PDF document as certprint fills it: a template opened from a file (or a
// new A4 document), text in the standard fonts Helvetica and Helvetica-Bold, lines, dashes,
// filled boxes and pictures drawn on the selected page, pages moved and deleted, saved.
//
// Geometry: millimetres from the top-left corner of the page, y growing downwards; a text's
// point is the start of its baseline (the coordinate files are made for it). A picture's
// pixel is one point (0.35278 mm) at scale 1. Texts are Windows-1252 bytes, written
// unchanged under WinAnsiEncoding; file names are Windows-1252 too.
//
// Nothing here throws: every failure is a result, and a document that could not be read
// stays empty. Built on libqpdf, which reads, decrypts, reorders and writes the file.

#include <memory>

namespace pdf {

enum class TStandardFont { Helvetica, HelveticaBold };
enum class TInformation { Author, Title, Creator, Producer };

class TPdfDokument {
public:
    TPdfDokument();
    ~TPdfDokument();
    TPdfDokument(const TPdfDokument&) = delete;
    TPdfDokument& operator=(const TPdfDokument&) = delete;

    // ---- the document ---------------------------------------------------------------
    // 1 when the file was read (an encrypted one then waits for DecryptWithPassword), 0 when
    // it is missing, no PDF, damaged, cut short or over 64 MB; the document is then empty.
    [[nodiscard]] int LoadFromFile(const char* datei);
    // 1 while the document is encrypted and not yet opened with its password, else 0.
    [[nodiscard]] int EncryptionStatus() const;
    // Opens an encrypted document with the caller's password and decrypts it (it is saved
    // without encryption): 1 with the user password, 2 with the owner password, also 1 for a
    // document that is not encrypted; 0 for a wrong password (the document stays locked, with
    // no pages), -1 without a document.
    [[nodiscard]] int DecryptWithPassword(const char* passwort);
    // A new document of one empty A4 page, which is selected.
    void NewDocument();
    // Adds an empty A4 page at the end and selects it; the new page count, 0 without a document.
    int NewPage();
    int PageCount() const;
    int SelectedPage() const; // 1-based, 0 without pages
    // 1 when page `seite` (1-based) exists and is now selected; otherwise 0 and the current
    // page stays selected.
    int SelectPage(int seite);
    // Moves the selected page to position `position` (1-based), where it stays selected; 0
    // for a position outside the document.
    int MovePage(int position);
    // Deletes the selected page and selects the page now at its position, or the new last
    // page; the page count left. Refused (0) when the document has one page.
    int DeletePage();
    // Sets one entry of the document information; nothing else is written there. 1, or 0
    // without a document.
    int SetInformation(TInformation eintrag, const char* text);
    // Makes the selected page a transparency group (RGB, not isolated, not knockout).
    int SetTransparencyGroup();
    // 1 when the whole document was written. The file is written beside the target and
    // renamed over it, so on failure (0) an earlier file of that name is left whole.
    [[nodiscard]] int SaveToFile(const char* datei);
    // Frees the document, its fonts and pictures; every setting returns to its start.
    void RemoveDocument();

    // ---- text ------------------------------------------------------------------------
    // The font's identifier (the same on a second call), 0 without a document.
    int AddStandardFont(TStandardFont font);
    // Selects an added font and sets the text size back to 12; 0 for an unknown identifier.
    int SelectFont(int font);
    void SetTextSize(double punkte); // [pt]
    double TextSize() const;        // [pt]
    // 0 the text starts at x, 1 it is centred on x, 2 it ends at x; other values are ignored.
    void SetTextAlign(int ausrichtung);
    // Text colour, 0 to 1: texts are drawn in the fill colour, so this sets the same colour
    // as SetFillColor.
    void SetTextColor(double rot, double gruen, double blau);
    // The text with its baseline starting at (x, y) [mm], aligned as set. 0 without a font,
    // page or document.
    int DrawText(double x, double y, const char* text);
    double GetTextWidth(const char* text) const; // in the current font and size [mm]
    double GetTextHeight() const;                // height of a line in the current font and size [mm]
    // Wrapping at blanks (a word wider than the width is broken between characters, a line
    // break in the text breaks the line): the number of lines times the line height [mm].
    double GetWrappedTextHeight(double breite, const char* text) const;
    // The wrapped lines from (x, y), the first baseline at y, one line height apart; each
    // line aligned within x to x + breite [mm] as set.
    int DrawWrappedText(double x, double y, double breite, const char* text);

    // ---- lines and boxes ---------------------------------------------------------------
    void SetLineWidth(double breite);         // [mm]
    void SetLineDash(double an, double aus);  // dash and gap [mm]; a zero length is a solid line
    void SetFillColor(double rot, double gruen, double blau);                   // 0 to 1
    void SetFillColorCMYK(double cyan, double magenta, double gelb, double schwarz); // 0 to 1
    int DrawLine(double x1, double y1, double x2, double y2);                   // black [mm]
    int DrawBox(double links, double oben, double breite, double hoehe);        // filled [mm]

    // ---- pictures ------------------------------------------------------------------------
    // A JPEG, PNG, BMP or ICO file (Windows-1252 path): its identifier, now selected, without
    // a mask; the same file added again gives the same identifier and is stored once. 0 when
    // the file cannot be read as a picture or is over 64 MB or 64 megapixels.
    int AddImageFromFile(const char* datei);
    int SelectImage(int bild); // 1, or 0 for an unknown identifier
    int ImageWidth() const;    // of the selected picture [pixels], 0 without one
    int ImageHeight() const;   // [pixels]
    // The selected picture with its top-left corner at (links, oben) [mm], at scale times one
    // point per pixel. 0 without a picture, page or document, or for a scale not above 0.
    int DrawScaledImage(double links, double oben, double skalierung);
    // Makes every pixel of the selected picture whose red, green and blue all lie in their
    // ranges (0 to 1) transparent where it is drawn from now on; 0 without a picture.
    int SetImageMask(double rot1, double gruen1, double blau1, double rot2, double gruen2, double blau2);

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

} // namespace pdf
