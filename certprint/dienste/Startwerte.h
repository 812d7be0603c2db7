#pragma once
// The start settings: program-wide values set once while the program starts (the start
// dialog or the command line) and read by the forms and the PDF output.

#include <string>
#include <vector>

namespace certprint {

struct TStartwerte
{
    bool IstNWG = false;               // the non-residential form was chosen
    int Ausgabeart = 0;                // 10 certificate pages, 20 notice pages, 30 a file without a page word
    bool BatchModus = false;           // no window, no message loop
    bool UeberschreibenFragen = false; // the PDF output asks before it overwrites a file
    std::string BatchPdfDatei;         // file names as the command line gave them (file system bytes)
    std::string BatchFehlerDatei;
    bool FehlerDateiGeschrieben = false;
    std::string PdfZielDatei;
    bool PdfZielGegeben = false;
    // A message arose in batch mode (also one that could not be written): the run ends with status 1.
    bool BatchMeldung = false;
};

// The values of this run.
TStartwerte& Startwerte();

// Parameters 1 to 4 of the command line as the system gave them; a parameter not given is empty.
std::string Parameter(int nummer);
int ParameterAnzahl();
// The command line without the program's name, for the start and for the tests.
void ParameterSetzen(std::vector<std::string> parameter);

} // namespace certprint
