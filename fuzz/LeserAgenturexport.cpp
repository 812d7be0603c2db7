// The agency export's own output read by certprint: the certificate record, whatever its
// bytes hold, is written as the residential and the non-residential exchange file, and
// certprint's readers take each whole, every key they read with the value written.

#include "LeserHilfen.h"

#include "certdesk/verbrauchausweis/Agenturexport.h"

#include "bindung/Archivsatz.h"
#include "nichtwohnen/TForm1NWG.h"
#include "wohnen/TForm1WG.h"

#include "core/ByteImage.h"
#include "win/Profile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

namespace {

const char* ExportName = "agenturexport";
using ExportLayout = image::LayoutVon<TVerbrauchausweisDaten>;

// A residential certificate on calculated demand with one proposal and the seal, and a
// consumption certificate of an office: the record's image is the input.
std::vector<TMuster> ExportMuster()
{
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    std::memset(d.get(), 0, sizeof *d);
    image::SetField(d->Archivdatei, Ordner(ExportName) + "haus.lumo");
    d->RGTyp = 1;
    d->DateTimeAusstell[0] = 2008, d->DateTimeAusstell[1] = 3, d->DateTimeAusstell[2] = 5;
    d->DateTimeGueltig[0] = 2018, d->DateTimeGueltig[1] = 3, d->DateTimeGueltig[2] = 4;
    image::SetField(d->EAdresse, "Lindenweg 4");
    image::SetField(d->EOrt, "M\xFCnster");
    image::SetField(d->Aussteller[0], "Ingenieurb\xFCro Nord");
    d->CBDatenerhebungDurch = -1;
    for (auto& z : d->CBSonderzone) z = -1;
    d->Ausweisvarianten[1] = 1;
    d->CheckBoxVariante1 = 1;
    d->CBMitGuetesiegel = 1;
    for (int v = 0; v < 2; ++v) {
        image::SetField(d->VName[v], v ? "D\xE4mmung" : "Bestand");
        d->VA_N[v] = 145.5 + v;
        d->VQ_P[v] = 200 - 50 * v;
        d->VHTStrich[v] = 0.5 - 0.1 * v;
    }
    image::SetField(d->VTraegername[0][0], "Erdgas");
    d->Vq_Heizung[0][0] = 150.26;
    for (auto& t : d->Verbrauchsauswahl[0]) t = -1;
    d->Verbrauchsauswahl[0][0] = 0;
    d->AnzahlPerioden = 1;
    d->Perioden[0][0] = 2005, d->Perioden[1][0] = 1, d->Perioden[2][0] = 1;
    d->Perioden[3][0] = 2005, d->Perioden[4][0] = 12, d->Perioden[5][0] = 31;
    d->Verbrauch[0][0] = 1500;
    d->AnzahlEmpfehlungen = 1;
    image::SetField(d->EmpfehlungText[0], "Dach");
    image::SetField(d->EmpfehlungBemerkung[0], "D\xE4mmen\r\nzweite Zeile");
    std::vector<TMuster> m;
    for (int art = 0; art < 2; ++art) {
        if (art) d->RGTyp = 2, d->RGEnergieausweis = 2, d->CBMitGuetesiegel = 0;
        std::string bild(ExportLayout::Groesse, '\0');
        TVerbrauchausweisDaten::ImageLayout().Schreiben(*d, reinterpret_cast<uint8_t*>(bild.data()));
        TMuster t{bild, {}, 0};
        t.Voll = 16;
        t.Schritt = 4099;
        m.push_back(std::move(t));
    }
    return m;
}

// One file of the export read by one of certprint's readers.
void ExportRunde(const char* art, const std::string& text, certprint::TArchivsatz& satz)
{
    if (!satz.Fehler.empty()) Verletzt(ExportName, std::string(art) + ": certprint refuses the export's file: " + satz.Fehler);
    // The file's keys as the profile functions find them, looked up without a copy.
    TProfilAnsicht datei(text);
    for (const auto& e : satz.Eintraege()) {
        std::string_view wert;
        if (datei.Finden(e.Sektion, e.Schluessel, wert) && wert != e.Wert)
            Verletzt(ExportName, std::string(art) + ": certprint reads " + std::string(e.Sektion) + "/" +
                                     std::string(e.Schluessel) + " otherwise");
    }
    satz.Leeren();
}

Befund ExportLesen(std::string_view d)
{
    static const std::string pfad = Ordner(ExportName) + "fuzz.lumo";
    static std::string bild;
    bild.assign(ExportLayout::Groesse, '\0');
    std::memcpy(bild.data(), d.data(), std::min(d.size(), bild.size()));
    auto satz = std::make_unique<TVerbrauchausweisDaten>();
    std::memset(satz.get(), 0, sizeof *satz);
    TVerbrauchausweisDaten::ImageLayout().Lesen(*satz, reinterpret_cast<const uint8_t*>(bild.data()));
    // Pictures are another reader's; the export names them only once that has read them.
    satz->CBFoto = 0;
    satz->CBUnterschriftdatei = 0;
    // One record of certprint's for the run (its list is not made anew for every input).
    static certprint::TArchivsatz gelesen;
    {
        agentur::TAgenturDatei wg(pfad);
        agentur::AgenturDateiWGSchreiben(wg, *satz);
        const std::string text = wg.Text();
        certprint::ArchivsatzWGAusText(text, gelesen);
        ExportRunde("WG", text, gelesen);
    }
    {
        agentur::TAgenturDatei nw(pfad);
        agentur::AgenturDateiNWSchreiben(nw, *satz);
        const std::string text = nw.Text();
        certprint::ArchivsatzNWGAusText(text, gelesen);
        ExportRunde("NWG", text, gelesen);
    }
    return d.size() >= ExportLayout::Groesse ? Befund::Ganz : Befund::Kurz;
}

} // namespace

void AgenturexportLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({ExportName, ExportMuster, ExportLesen, SchnittBeliebig, Befund::Beliebig});
}

} // namespace fuzz
