#pragma once
// A print service of a test's own: a CUPS daemon on a socket in a temporary folder, with PDF
// printers (cups-pdf) that write their jobs into a folder of the test, so that printing is
// checked against a real queue: what reaches it, and what it refuses. The daemon is the
// machine's (packages cups and printer-driver-cups-pdf) and runs as root, which the PDF
// printer's back end needs; where it cannot be started, `Fehler` says why. Starting the daemon
// takes a while, so a test program shares one (`Gemeinsam`) and each test sets up the
// printers it prints to.

#include <string>
#include <vector>

// One sheet a queue printed, read back from its text: the pages on it in their order on the
// sheet (of pages that print "Seite n ..."; none on a sheet without such text), whether their
// lines run down the sheet rather than across it (a landscape page alone, or two portrait
// pages, lie turned on a portrait sheet), and its words.
struct TDruckblatt {
    std::vector<int> Seiten;
    bool Gedreht = false;
    std::string Text;
};
std::vector<TDruckblatt> Druckblaetter(const std::string& pdf);
// The sheets in a line for a failure message.
std::string Beschreibung(const std::vector<TDruckblatt>& blaetter);

class TDruckdienst {
public:
    TDruckdienst();
    ~TDruckdienst();
    TDruckdienst(const TDruckdienst&) = delete;
    TDruckdienst& operator=(const TDruckdienst&) = delete;

    // The daemon of this test program, started at the first call.
    static TDruckdienst& Gemeinsam();

    // Empty when the daemon runs and this process prints to it; otherwise the reason.
    const std::string& Fehler() const { return Grund; }
    // Sets up a PDF printer of that name, taking jobs and with nothing printed yet (a printer
    // set up before is set up afresh); false (with the reason in Fehler) when it cannot be.
    bool DruckerEinrichten(const std::string& name);
    // Removes every printer set up here: the service then has none.
    bool AlleDruckerEntfernen();
    // The queue stops taking jobs (as an administrator's cupsreject does).
    bool AuftraegeAblehnen(const std::string& name);
    // The queue's jobs can no longer be withdrawn (a policy of the service forbids it).
    bool RuecknahmeVerbieten(const std::string& name);
    // Stops the daemon (the service no longer answers) and starts it again with its printers.
    bool Anhalten();
    bool Fortsetzen();
    // The PDF files the printer has written so far, waiting up to `sekunden` for `anzahl` of
    // them (0: a look without waiting).
    std::vector<std::string> Ausgaben(const std::string& name, size_t anzahl = 1, int sekunden = 20) const;
    // The jobs of the queue that have not ended, as lpstat lists them; empty when there are none.
    std::string Auftraege(const std::string& name) const;
    // The daemon's log, for a failure message.
    std::string Protokoll() const;

private:
    bool Befehl(const std::vector<std::string>& argumente);
    bool DaemonStarten();
    std::string Ordner, Socket, Grund;
    std::vector<std::string> Konfigurationen; // the printers' configuration files of cups-pdf
    std::vector<std::string> Drucker;         // the printers set up here
    int Prozess = -1;
};
