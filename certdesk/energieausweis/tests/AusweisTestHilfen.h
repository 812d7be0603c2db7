/*
 * Gives the print run's tests an application object and a filled certificate record to start from.
 * A test calls App first, takes a fresh record from Record and changes only the fields its case is
 * about. Since each call builds its own record, tests do not disturb one another through it.
 */
#pragma once
// The print run's tests share: the application and a certificate record as a project hands it
// over.

#include "certdesk/energieausweis/Verbrauchsergebnisse.h"
#include "certdesk/start/Certdesk.h"

#include "core/ByteImage.h"
#include "owl/TApplication.h"
#include "owl/TModule.h"

#include <cstring>
#include <memory>
#include <string>

namespace ausweistest {

inline void App()
{
    // Created on the first call and kept for the rest of the process; later calls do nothing.
    static TApplication* app = new TApplication("certdesk_energieausweis_tests", "keine");
    (void)app;
}

inline const std::string Daten = AUSWEIS_DATEN; // templates and arrows

// A residential certificate on calculated demand with one variant, every page chosen.
inline std::unique_ptr<TVerbrauchausweisDaten> Record()
{
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    // Every byte is cleared, so whatever the lines below do not set is 0 or an empty text.
    std::memset(d.get(), 0, sizeof *d);
    image::SetField(d->Programmverzeichnis, Daten);
    d->RGEnergieausweis = 0;
    d->RGTyp = 1;
    for (auto& s : d->CBSeite) s = 1;
    d->CBAushang = 1;
    d->CBEmpfehlungen = 1;
    image::SetField(d->Eigentuemer, "Familie Berger");
    d->DateTimeAusstell[0] = 2008, d->DateTimeAusstell[1] = 3, d->DateTimeAusstell[2] = 15;
    d->DateTimeGueltig[0] = 2018, d->DateTimeGueltig[1] = 3, d->DateTimeGueltig[2] = 14;
    image::SetField(d->EGebaeudetyp, "Einfamilienhaus");
    image::SetField(d->EAdresse, "Lindenweg 4");
    image::SetField(d->EPLZ, "34117");
    image::SetField(d->EOrt, "Kassel");
    image::SetField(d->EGebaeudeteil, "Gesamtes Geb\xe4ude");
    image::SetField(d->EBaujahrGebaeude, "1965");
    image::SetField(d->EBaujahrGebaeudeText, "Anbau 1984");
    image::SetField(d->EBaujahrAnlagentechnik, "1998");
    image::SetField(d->EAnzahlWohnungen, "1");
    image::SetField(d->EGebaeudekategorie, "B\xfcrogeb\xe4ude");
    image::SetField(d->Aussteller[0], "Ingenieurb\xfcro Nord");
    image::SetField(d->Aussteller[1], "Dipl.-Ing. Jana Roth");
    image::SetField(d->Aussteller[2], "Am Markt 1");
    image::SetField(d->Aussteller[3], "34117 Kassel");
    // 0 would already be the index of a special zone; none is -1, so clearing the record is not
    // enough.
    for (auto& z : d->CBSonderzone) z = -1;
    for (auto& t : d->Verbrauchsauswahl[0]) t = -1;
    d->Verbrauchsauswahl[0][0] = 1; // natural gas
    image::SetField(d->VName[0], "Bestand");
    image::SetField(d->VName[1], "D\xe4mmung");
    // Slot 0 is the existing state, slot 1 the variant with the better figures.
    d->VQ_P[0] = 250, d->VQ_E[0] = 210, d->VEmission[0] = 55;
    d->VQ_P[1] = 150, d->VQ_E[1] = 130, d->VEmission[1] = 33;
    d->VQPMax[0] = 140.5, d->VHTStrich[0] = 0.85, d->VHTMax[0] = 0.6;
    image::SetField(d->VTraegername[0][0], "Erdgas");
    d->Vq_Heizung[0][0] = 180, d->Vq_Warmwasser[0][0] = 22.5, d->Vq_Hilfsenergie[0][0] = 3.1, d->Vq[0][0] = 205.6;
    // Starts from an empty result value, so the reference area is the only result that is not 0;
    // figures per area must be added by the test that needs them.
    TVerbrauchsergebnisse e;
    e.Bezugsflaeche[0] = 151.456;
    VerbrauchsergebnisseSetzen(*d, e);
    return d;
}

} // namespace ausweistest
