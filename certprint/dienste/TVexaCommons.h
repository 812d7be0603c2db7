#pragma once
// TVexaCommons: the one services object both certificate forms share. Here its message
// routines, which show a box, or in batch mode write the run's first message into the
// error file; its questions, which in batch mode take their safe answer; the check of the
// number reading; and the display of a written PDF file.

#include "win/WinTypes.h"

#include <string>

namespace certprint {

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
};

// The services object of this run; made at first use.
TVexaCommons& VexaCommons();
// A new services object in place of the one before (as a form's creation makes one).
TVexaCommons& VexaCommonsNeu();

} // namespace certprint
