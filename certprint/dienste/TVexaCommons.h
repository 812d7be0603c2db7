#pragma once
// TVexaCommons: the one services object both certificate forms share. Here its message
// routines, which show a box, or in batch mode write the run's first message into the
// error file; its questions, which in batch mode take their safe answer; the check of the
// number reading; and the display of a written PDF file.

#include "win/WinTypes.h"

#include <string>
#include <vector>

class TControl;
class TPictureView;
class TStringGrid;
class TWindow;
class TColor;

namespace certprint {

class TIniFile;
class TOptions1;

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
    std::string MakePdfFilename(const std::string& name, const std::string& praefix);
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
};

// The services object of this run; made at first use.
TVexaCommons& VexaCommons();
// A new services object in place of the one before (as a form's creation makes one).
TVexaCommons& VexaCommonsNeu();

} // namespace certprint
