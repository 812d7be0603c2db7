#pragma once
// A print service of a test's own: a CUPS daemon on a socket in a temporary folder, with PDF
// printers (cups-pdf) that write their jobs into a folder of the test, so that printing is
// checked against a real queue: what reaches it, and what it refuses. The daemon is the
// machine's (packages cups and printer-driver-cups-pdf) and runs as root, which the PDF
// printer's back end needs; where it cannot be started, `Fehler` says why.

#include <string>
#include <vector>

class TDruckdienst {
public:
    TDruckdienst();
    ~TDruckdienst();
    TDruckdienst(const TDruckdienst&) = delete;
    TDruckdienst& operator=(const TDruckdienst&) = delete;

    // Empty when the daemon runs and this process prints to it; otherwise the reason.
    const std::string& Fehler() const { return Grund; }
    // Sets up a PDF printer of that name; false (with the reason in Fehler) when it cannot be.
    bool DruckerEinrichten(const std::string& name);
    // The queue stops taking jobs (as an administrator's cupsreject does).
    bool AuftraegeAblehnen(const std::string& name);
    // The PDF files the printer has written so far, waiting up to `sekunden` for `anzahl` of them.
    std::vector<std::string> Ausgaben(const std::string& name, size_t anzahl = 1, int sekunden = 60) const;
    // The daemon's log, for a failure message.
    std::string Protokoll() const;

private:
    bool Befehl(const std::vector<std::string>& argumente);
    std::string Ordner, Socket, Grund;
    std::vector<std::string> Konfigurationen; // the printers' configuration files of cups-pdf
    int Prozess = -1;
};
