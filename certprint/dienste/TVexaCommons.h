#pragma once
// TVexaCommons: the one services object both certificate forms share. Here its message
// routines, which show a box, or in batch mode write the run's first message into the
// error file; its questions, which in batch mode take their safe answer; the check of the
// number reading; and the display of a written PDF file.

#include "win/WinTypes.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TControl;
class TEdit;
class TPictureView;
class TStringGrid;
class TWindow;
class TColor;
class TListBox;

namespace exchange {
class THttpClient;
struct TFormFeld;
} // namespace exchange

namespace exchange {
struct TXmlElement;
class TXmlDokument;
} // namespace exchange

namespace certprint {

class TIniFile;
class TPdfKit;
class TOptions1;
struct TKuerzung;

// The application's title, the caption of the program's message boxes (Windows-1252).
extern const char* const ApplikationsTitel;

class TVexaCommons
{
public:
    // Texts are Windows-1252.
    void MyShowMessage(const std::string& text);
    void MyShowMessage2(const std::string& text, const std::string& caption);
    // A question with the buttons of `type` (MB_YESNO, MB_OKCANCEL, ...): the id chosen. In
    // batch mode no one answers: the text is reported as a message and the safe answer
    // (No, or Cancel where there is no No) is returned.
    int MyFrage(const std::string& text, const std::string& caption, UINT type);
    // Reads "1,234" as a number; false, after the message, when the reading fails.
    bool CheckDecimalPoint();
    // Shows the PDF file through the desktop; a failure is reported. Always true.
    bool OpenPDF(const std::string& pfad);

    // The binding of a form to its archive file (modes and kinds in bindung/Bindung.h). Each
    // call reads the key into the control (rwmRead), writes the control to the file
    // (rwmWrite), empties the control (rwmClear, no file needed) or raises a difference
    // (rwmCompare). Every failure and difference raises TBindungsFehler; the result is true.
    bool RWControl(TIniFile* ini, int mode, const std::string& section, const std::string& key, TControl* control,
                   int kind);
    bool RWGridCell(TIniFile* ini, int mode, const std::string& section, const std::string& key, TStringGrid* grid,
                    int col, int row);
    // Rows first to last; numbered: key + "_" + row for each, else all rows share the key.
    bool RWGridColumn(TIniFile* ini, int mode, const std::string& section, const std::string& key,
                      TStringGrid* grid, int col, int firstRow, int lastRow, bool numbered);
    bool RWGridCell_ConvertArray(TIniFile* ini, int mode, const std::string& section, const std::string& key,
                                 TStringGrid* grid, int col, int row, int highIndex, const std::string* display,
                                 const std::string* stored);
    // storedToDisplay: a stored value to its display text, else the other way; the last
    // matching entry wins, a value without a match passes unchanged.
    void GetConvertArrayValue(bool storedToDisplay, int highIndex, const std::string& value,
                              const std::string* display, const std::string* stored, std::string& result);
    bool RWString(TIniFile* ini, int mode, const std::string& section, const std::string& key, std::string& text);

    // The picture file into the image, fitted into the container with its proportions;
    // an empty name empties the image. A failure raises caption + " kann nicht von der
    // Datei:" + file + " geladen werden". checkSize asks the settings' size check.
    void LoadImageToControl(TPictureView* image, TWindow* container, const std::string& caption,
                            const std::string& file, bool checkSize);
    // Colours a cell, or every non-fixed cell; a cell in button face keeps its colour.
    void SetOneGridCellColor(TStringGrid* grid, const TColor& color, int col, int row);
    void SetGridCellColors(TStringGrid* grid, const TColor& color);
    void SetOneControl(TWindow* control, bool allowed, bool editable, bool colourise);
    // street + ", " + postcode + " " + town; empty parts stay.
    void MakeObjektAdresse(const std::string& plz, const std::string& ort, const std::string& strasse,
                           std::string& adresse);

    // Archive and PDF file names: base + ".lumo"; prefix + cleaned name + ".pdf".
    std::string MakeLumoFilename(const std::string& basis);
    // True when the archive path names a certificate: its file name is more than the
    // extension (an empty certificate number gives ".lumo", which names none).
    static bool ArchivBenannt(const std::string& pfad);
    // The file system's name of a path held as the program's text (Windows-1252): UTF-8.
    // Every path becomes a file name through this, once, where the file is opened or made.
    static std::string Dateiname(const std::string& pfad);
    // A file that names no certificate program (an empty or a foreign one) is no archive,
    // whatever else it holds; an XML interface file is judged by its reader. The message for it.
    static bool KeineArchivdatei(const std::string& pfad);
    static std::string KeineArchivdateiMeldung(const std::string& pfad)
    {
        return "Die Datei " + pfad + " ist keine Archivdatei.";
    }
    // True when the archive file holds what no INI text holds: bytes that are no text
    // (control characters other than tab and line ends) or a line that is neither a
    // section, a key with "=", a comment nor empty. A missing file is not damaged.
    static bool ArchivBeschaedigt(const std::string& pfad);
    // The same over the file's bytes.
    static bool ArchivTextBeschaedigt(std::string_view text);
    // Before a damaged archive is written over, its bytes are kept beside it as
    // "<file>.defekt" and the file removed, so that the write starts afresh; false when that
    // copy cannot be made (the write must not go on).
    static bool DefekteArchivdateiBehalten(const std::string& pfad);
    static std::string DefektMeldung(const std::string& pfad);
    // The PDF file name is cut at a character of the name so that it keeps to the file
    // system's 255 bytes (as UTF-8); the prefix (the certificate number) is kept whole.
    std::string MakePdfFilename(const std::string& name, const std::string& praefix);
    // Why a file cannot be written, in German ("" when it can be opened for writing, so
    // that the cause lies elsewhere, as a program holding it).
    static std::string SchreibFehler(const std::string& pfad);
    // Each of . / \ : * ? " < > | blank and comma becomes "_".
    std::string StringPflegeDateiname(const std::string& text);
    // The user's temporary folder, ending in '/'.
    std::string TempOrdner();

    // Texts of the forms: cuts the text before the last `zeichen` (dropped; false, the text
    // unchanged, when there is none); empty or blanks only; a number text formatted by the
    // pattern (0 for what is no number), and the same keeping an empty text empty.
    bool ClipString(std::string& text, char zeichen);
    bool IsEmptyString(const std::string& text);
    std::string FormatFloatText(const std::string& muster, const std::string& text);
    std::string FormatFloatText_KeepEmpty(const std::string& muster, const std::string& text);
    // The field help: each control (null ones left out) shows the text as its tool tip, and
    // the small info control beside them is shown with the same text.
    void InitOneHint(TWindow* control, TWindow* info, const std::string& hint);
    void InitMultiHint(const std::vector<TWindow*>& controls, TWindow* info, const std::string& hint);

    // The value checks of the data status: a number (a whole number) as the flags allow
    // (an empty text only when empty is allowed); a date "DD.MM.YYYY", a year "YYYY" (1001
    // to 2099) or a text starting with one ("YYYY+"); any other pattern is false.
    bool FloatDatenStatus(const std::string& text, bool leer, bool negativ, bool null);
    bool IntDatenStatus(const std::string& text, bool leer, bool negativ, bool null);
    bool DateDatenStatus(const std::string& text, const std::string& muster);

    // The "Tabelle" menu: the grid whose cells the commands clear, whether they are on,
    // whether deleting a row moves the rows below up, and the cell selected last.
    TStringGrid* TabelleAktuell = nullptr;
    bool TabelleAktiv = false;
    bool TabelleZeilenNachruecken = false;
    int TabelleZeile = -1, TabelleSpalte = -1;
    void MenuTabZeileLoeschenClick();
    void MenuTabSpalteLoeschenClick();
    void MenuTabAllLoeschenClick();

    // The form's settings dialog, whose picture size check the picture loading asks; none: no check.
    TOptions1* Options1 = nullptr;

    // ---- PDF output: the coordinate table and the writers (druck/PdfSchreiben.cpp) ----
    // The coordinate file (x TAB y TAB field name per line, centimetres with a decimal
    // comma, "EOF" in the first column of the last line) replaces the table; the search
    // starts again at its first row. False, after the message, when it cannot be read.
    bool LoadCoor(const std::string& fileName);
    // The field's point [mm] at or after the search position, which moves past it; a field
    // not found there is reported and gives (0, 0), the position unchanged.
    bool PDFGetCoor(const std::string& name, double& x, double& y);
    int PDFGetCoorRow() const { return Suchposition; }
    void PDFSetCoorRow(int row) { Suchposition = row; }

    // Each writer looks its field up first and draws nothing when it is missing; texts are
    // left-aligned at the point, else they end there.
    void PDFWriteString(TPdfKit& pdf, const std::string& feld, const std::string& text, bool links, int font,
                        double size);
    // Fitted into its box, maxWidth [mm] wide and maxHeight [mm] high from the tallest
    // letters' top (0: one line): at its size when it fits; else shrunk down to 6 pt, on its
    // line or broken into the lines the box holds; else cut to the box and ended by an
    // ellipsis, so that the page shows the cut.
    void PDFWriteStringClipped(TPdfKit& pdf, const std::string& feld, const std::string& text, bool links,
                               int maxWidth, int font, double size, double maxHeight = 0);
    // On one line at feldEinzeilig when narrower than maxWidth, else broken into two lines
    // at feld1 and feld2 (at a blank, else at a hyphen, else between characters); when the
    // rest is too wide for its line, both lines shrink until it fits, down to 6 pt, and a rest
    // too wide even so is fitted as the clipped writer fits its text, into maxHeight2 [mm]
    // from its letters' top (0: one line).
    void PDFWriteStringConditionalTwoLines(TPdfKit& pdf, const std::string& feldEinzeilig, const std::string& feld1,
                                           const std::string& feld2, const std::string& text, int maxWidth, int font,
                                           int sizeOneLine, int sizeTwoLines, double maxHeight2 = 0);
    // One grid column, rows first to last, each `step` [mm] below the one before.
    void PDFWriteTabColumn(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid, int firstRow,
                           int lastRow, int col, double step, bool links, int font, double size);
    // Each cell fitted into its box maxWidth [mm] wide and one row high as the clipped writer fits
    // its text: on its line, else in two smaller lines where the row holds them.
    void PDFWriteTabColumnClipped(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid, int firstRow,
                                  int lastRow, int col, double step, double maxWidth, bool links, int font,
                                  double size);
    // Each cell wrapped to wrapWidth; one whose lines are higher than maxHeight is fitted
    // into that box as the clipped writer fits its text.
    void PDFWriteTabColumnWrapped(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid, int firstRow,
                                  int lastRow, int col, double step, double wrapWidth, double maxHeight, bool links,
                                  int font, double size);
    // Each non-empty cell read as a number and formatted by the pattern; with `zeile`, only
    // the cells of the rows it takes (a total of a row without parts stays off the page).
    void PDFWriteTabColumnDbl(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid,
                              const std::string& pattern, int firstRow, int lastRow, int col, double step, bool links,
                              int font, double size, const std::function<bool(int row)>& zeile = {});
    // An X across the box base + "_OL" / base + "_UR" when checked; an unchecked box
    // leaves its two lines for later look-ups.
    void PDFSetCross(TPdfKit& pdf, const std::string& basis, bool checked);
    // The picture fitted into the box of the two fields and centred; the transparent form
    // leaves near-white pixels out.
    void PDFDrawFoto(TPdfKit& pdf, const std::string& feldOL, const std::string& feldUR, const std::string& datei);
    void PDFDrawFotoTransp(TPdfKit& pdf, const std::string& feldOL, const std::string& feldUR,
                           const std::string& datei);
    // "CO2-Emissionen" with the value in a grey box and its unit, at "CO2_left" or "CO2_right".
    void PDFWriteCO2(TPdfKit& pdf, bool left, int font, const std::string& value, bool footnote);
    // The fields a written PDF file shows cut, told in one message: each by its caption
    // (`beschriftung` of its coordinate name, the name where it gives none), with its table
    // row, and the pages of the file it stands on. `seiten[i]` is the template's page that
    // became the file's page i + 1; a cut on a page the file left out is not told. Nothing
    // cut, no message; in batch mode, where the error file is for failures, the text goes to
    // the standard error output.
    void PDFKuerzungenMelden(const std::vector<TKuerzung>& kuerzungen, const std::vector<int>& seiten,
                             const std::function<std::string(const std::string&)>& beschriftung);

    // The check of an edit's text before a form is printed (dienste/Feldpruefung.cpp): an
    // empty text fails when required; a text fails unless it is, by kind, anything (0), an
    // integer (1), a number (2), a date dd.MM.yyyy (3), a year from 1000 to 2100 (4), or
    // begins with one (5). A failure records page, edit and message in PruefSeite,
    // PruefFeld and Pruefmeldung and raises TPruefFehler with the message.
    void CheckEditField(TWindow* page, TEdit* edit, const std::string& caption, bool required, int kind);

    // ---- the XML interface file (dienste/XmlLesen.cpp) ----
    // Loads the file as the one document held, in place of the one before; false after the
    // message "Fehler beim Lesen der XML-Datei.\n\nFehlermeldung: " + the reader's reason,
    // the document before kept. The reader takes no document type, at most 16 MiB and 64 levels.
    bool ReadXmlFile(const std::string& datei);
    // The first direct child of the parent (nullptr: the root) of that name, compared
    // exactly; a missing child is an empty element. Without a document: the message
    // "GetNode: xmldoc ist null" and nullptr (GetAllNodes: an empty list).
    const exchange::TXmlElement* GetNode(const exchange::TXmlElement* parent, const std::string& name);
    std::vector<const exchange::TXmlElement*> GetAllNodes(const exchange::TXmlElement* parent, const std::string& name);
    // The child's text; typed: 0 and 1 as it stands, 2 a number ("." becomes ","), 3 a date
    // (ten characters YYYY-MM-DD become DD.MM.YYYY, others stay).
    void GetNodeValueStr(const exchange::TXmlElement* parent, const std::string& name, std::string& text);
    void GetNodeValueStrTyped(const exchange::TXmlElement* parent, const std::string& name, std::string& text,
                              int type);
    // True when the child's text is exactly "true".
    bool GetNodeValueBool(const exchange::TXmlElement* parent, const std::string& name);
    // Read mode only (XML is never written): the control's text, or its check by the
    // child's text; a cell (empty without a parent); a held text.
    void RWControlXmlTyped(const exchange::TXmlElement* parent, int mode, const std::string& name, TControl* control,
                           int kind, int type);
    void RWControlXml(const exchange::TXmlElement* parent, int mode, const std::string& name, TControl* control,
                      int kind);
    void RWGridCellXml(const exchange::TXmlElement* parent, int mode, const std::string& name, TStringGrid* grid,
                       int col, int row, int type);
    void RWStringXml(const exchange::TXmlElement* parent, int mode, const std::string& name, std::string& text);
    // The carrier text of an energy_source code; "Unbekannt" for any other.
    void GetXMLEnergyType(const std::string& code, std::string& text);
    // The typed reading of an element's text and the carrier of a code, without a document.
    static std::string XmlWertTypisiert(std::string text, int type);
    static std::string XmlEnergietraeger(const std::string& code);
    // The message of a file the XML reader refused, with its reason.
    static std::string XmlLesefehler(const std::string& grund);
    std::shared_ptr<exchange::TXmlDokument> XmlDokument;

    // The coordinate table: x, y and field name of each line of the file.
    struct TKoordinatenzeile
    {
        std::string X, Y, Name;
    };
    std::vector<TKoordinatenzeile> GridXY;

    // ---- the agency: web services, certificate numbers, anonymised copies and their
    // mailing (agentur/). Texts are Windows-1252; only https addresses are asked. ----
    static constexpr const char* ProgrammVersion = "3.1.1";
    // True when the server answered (any status); false with the client's error text.
    bool HttpGetRequest(const std::string& url, std::string& antwort, std::string& fehler, long& status);
    // The fields (and file parts) go in their order as a multipart form body.
    bool HttpPostRequest(const std::string& url, const std::vector<exchange::TFormFeld>& felder, std::string& antwort,
                         std::string& fehler, long& status);
    bool VersionCheck(const std::string& version, bool nurVerbindung, bool meldenWennAktuell);
    bool GetVexaUserdata(const std::string& userid, const std::string& password, std::string& name,
                         std::string& firma, std::string& strasse, std::string& plzOrt, std::string& vexaNr,
                         std::string& fehler);
    bool CheckGuetesiegel(const std::string& archivdatei, const std::string& userid, const std::string& password,
                          std::vector<std::string>& warnungen, std::vector<std::string>& fehler);
    // The seal's acceptance; false after its message.
    bool GuetesiegelAkzeptiert(const std::string& userid, const std::string& password,
                               const std::string& guetesiegelId);
    std::string MakeHash(const std::string& text);
    // The copy in the sent-files folder without the personal keys; false when it cannot be made.
    bool CopyAnonym(const std::string& archivdatei, std::string& kopie);
    // The same into that folder (ending in '/'); the seal check's copy goes to a private temporary folder.
    bool CopyAnonymNach(const std::string& archivdatei, const std::string& ordner, std::string& kopie);
    void MakeEPNr(const std::string& ausstellerNr, std::string& nummer);
    void EPNrZeitstempel(std::string& zeitstempel);
    void Zeitstempel_Suche(int zahl, std::string& ziffer);
    void getPLZ(const std::string& text, std::string& plz);
    void makeCleanText(const std::string& text, std::string& ergebnis);
    // Whether the server's issuer number is one MakeEPNr takes as it stands (six digits or NN-NNN).
    static bool AusstellerNrGueltig(const std::string& nummer);

    // Where the form in use keeps its archives, set when it is made (folders end in '/').
    struct TVersandOrte
    {
        std::string Archivordner, VersandtOrdner, NichtVersandtOrdner, Listendatei, Betreff;
        std::string* AktuelleArchivdatei = nullptr; // the form's path, which follows a moved file
    };
    TVersandOrte Versand;
    // The mailing dialog; true when it was shown. dateiliste: the form's archive list, refreshed.
    bool SendLumoFiles(TListBox* dateiliste, bool beimSchliessen, bool versionspruefung, bool hinweisAus);
    // The offer when a form closes: once a day, and only with more than five files.
    void SendLumoFilesOnClose(TListBox* dateiliste);
    // What the last mailing did to the form's current archive file.
    bool AktuelleDateiVerschoben = false;
    std::string AlterArchivpfad;

    // The last exchange with the web server was cancelled by the user (or the program's end).
    bool Abgebrochen = false;

private:
    std::shared_ptr<exchange::THttpClient> Http;
    bool AustauschLaeuft = false; // an exchange with the web server runs

    // The field looked up, font, size and alignment set; then `zeichnen` for each row from
    // first to last (its point `step` below the one before); the alignment reset to left.
    void Zeilen(TPdfKit& pdf, const std::string& feld, int firstRow, int lastRow, double step, bool links, int font,
                double size, const std::function<void(int, double, double)>& zeichnen);
    void FotoZeichnen(TPdfKit& pdf, const std::string& feldOL, const std::string& feldUR, const std::string& datei,
                      bool transparent);
    int Suchposition = 0;
};

// The failed field check's message (Windows-1252).
struct TPruefFehler : std::runtime_error
{
    using std::runtime_error::runtime_error;
};
// What the last failed field check found: the page, the edit and the message.
extern TWindow* PruefSeite;
extern TEdit* PruefFeld;
extern std::string Pruefmeldung;

// The services object of this run; made at first use.
TVexaCommons& VexaCommons();
// A new services object in place of the one before (as a form's creation makes one).
TVexaCommons& VexaCommonsNeu();

} // namespace certprint
