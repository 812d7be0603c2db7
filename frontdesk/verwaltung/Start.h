#pragma once
// What the launcher fixes at start: its folders, the description file named on the command
// line, the path of the calculation program, and the automatic update.

#include <string>
#include <vector>

// The launcher's folder settings, Windows-1252 texts of at most 259 characters; folders
// end with "/" but the projects folder "projekte" and a "Daten1" taken as it stands.
struct TOrdner
{
    std::string ProgramFolder;   // the launcher's own folder
    std::string ProjectFolder;   // offered by the open and save dialogs of projects
    std::string CalcProgramPath; // the calculation program, empty when missing
    std::string StartFileName;   // the description file of the command line, empty when none
    std::string FormsFolder;     // program folder + "Formulare/"
    std::string AddressFilePath; // the address file
    std::string HelpFile;        // the help file
};

// The one set of the running launcher.
TOrdner& Ordner();

// The description file of the program's arguments (without the program's name, UTF-8):
// none gives "", one is taken as it stands, more than one or one of 260 bytes or more give
// "" and set `abgelehnt`.
std::string StartdateiAusArgumenten(const std::vector<std::string>& argumente, bool& abgelehnt);

// Fixes every folder from the program folder (UTF-8, with or without a trailing "/") and
// the registry's "Daten1" and "Daten2"; the start file stays as it was.
void OrdnerFestlegen(TOrdner& ordner, const std::string& programmOrdner);

// Programs are never started from a stored path: updates come with the system's packages,
// so this does nothing.
void StartSilentUpdate();
