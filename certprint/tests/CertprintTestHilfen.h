#pragma once
// The tests' stand-in of a certificate form, which records what the start asks of it, and
// the application with certprint's resources.

#include "start/Formular.h"

#include <functional>
#include <string>
#include <vector>

class TApplication;

namespace certprint_test {

TApplication& App();
// A picture of the tests, in the folder the tests run in.
std::string Bilddatei(const std::string& name);
// The start settings and the services object as a fresh run has them.
void StartZuruecksetzen(std::vector<std::string> parameter);

struct TFormularFake : certprint::TZertifikatFormular
{
    std::vector<std::string>& Protokoll;
    bool Nichtwohngebaeude;
    bool OeffnenGelingt = true;
    bool PdfGelingt = true;
    std::vector<std::string> Meldungen; // reported by the open through the message routine
    TFormularFake(std::vector<std::string>& protokoll, bool nwg) : Protokoll(protokoll), Nichtwohngebaeude(nwg) {}
    bool DateiOeffnen(const std::string& datei, bool archiv, bool still) override;
    bool PDFAusgabe(int art) override;
    std::string Pdf; // the file the output "wrote"
    std::string PdfDatei() const override { return Pdf; }
    void Zeigen() override { Protokoll.push_back("zeigen"); }
    void ErsteSeiteWaehlen() override { Protokoll.push_back("seite1"); }
    void StatusText(const std::string& t) override { Protokoll.push_back("status " + t); }
    void InVordergrund() override { Protokoll.push_back("vorne"); }
    int Ausfuehren() override
    {
        Protokoll.push_back("laufen");
        return 0;
    }
};

// A factory whose forms write into `protokoll` ("WG"/"NWG" first); `einrichten` may change the new form.
certprint::TFormularFabrik Fabrik(std::vector<std::string>& protokoll,
                                  std::function<void(TFormularFake&)> einrichten = {});

} // namespace certprint_test
