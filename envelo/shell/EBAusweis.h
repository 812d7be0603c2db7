#pragma once
// The data wizard of the heat-demand certificate over a variant: it shows the variant's
// certificate data, takes the user's edits back into it and answers true when the user
// confirmed; `geaendert` says whether data changed. The program's is guidesteps' wizard;
// unset, the certificate command stays disabled. Tests may install a stand-in.

#include "win/WinTypes.h"

#include <functional>
#include <string>

class TProjekt;

using TEBAusweisAssistent =
    std::function<bool(TProjekt& variante, const std::string& hilfe, HWND besitzer, bool& geaendert)>;
TEBAusweisAssistent& EBAusweisAssistent();

struct TEBAusweisDaten;
// The program's wizard (guidesteps' certificate data wizard), the assistant of a program
// start; and the copies between the variant and the wizard's record (texts cut to their
// field with its terminator).
bool EBAusweisWizard(TProjekt& variante, const std::string& hilfe, HWND besitzer, bool& geaendert);
void EBAusweisDatenLesen(const TProjekt& variante, TEBAusweisDaten& daten);
void EBAusweisDatenUebernehmen(const TEBAusweisDaten& daten, TProjekt& variante);
