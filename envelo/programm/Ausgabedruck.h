#pragma once
// What the print and preview commands of an output window do around its printout: the
// program's printer (made on first use), the program's printing flag raised for the length of
// the command, and the page the window shows kept across it. The heat-demand certificate's
// window leaves its page state as the printout set it and prints without banding.

class TPrinter;
class bauphysMDIChild;

// The program's printer, made on first use; nullptr without the program's application.
TPrinter* AusgabeDrucker();

// Prints every page after the printer dialog; false when nothing was printed.
bool AusgabeDrucken(bauphysMDIChild& fenster, bool ausweis = false);
// The preview frame over the main client, modal until it closes.
void AusgabeVorschau(bauphysMDIChild& fenster, bool ausweis = false);
