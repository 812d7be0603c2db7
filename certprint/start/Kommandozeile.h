#pragma once
// The command line: import file, page word, PDF file and overwrite switch or, in batch
// mode, PDF file and error file; and the choice of the form from the import file.

#include <string>

namespace certprint {

// Fills the start settings from parameters 2 to 4. In batch mode an error file left by an
// earlier run is removed, so that the file exists afterwards exactly when this run reported.
void ParseCommandLine();

// Whether the import file belongs to the residential form: an XML interface file by its
// element general_data/is_non_residential, an exchange file by Evaluierung/Typ_Applikation.
// `gefunden` turns false, after the message, when the file names no form.
bool IsResidentialImportFile(const std::string& pfad, bool& gefunden);

} // namespace certprint
