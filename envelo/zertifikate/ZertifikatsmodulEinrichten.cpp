/*
 * Connects the certificate forms to the program by registering small adapters, which turn the
 * references and strings of the registered signatures into the pointers the Start functions take
 * and hand their results back. The four forms go into the shared module record, the variant
 * manager into a separate hook of its own.
 */
#include "zertifikate/ZertifikatsmodulEinrichten.h"

#include "project/TProjektDialog.h"
#include "project/Variantenmanager.h"
#include "shell/Zertifikatsmodul.h"

#include "certdesk/datenaufnahme/TFormDatenaufnahme.h"
#include "certdesk/eewaermeg/TFormEEWaermeG.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"
#include "certdesk/varianten/TFormVariantenmanager.h"
#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"

void ZertifikatsmodulEinrichten()
{
    // Works on a copy of the current record and sets it back at the end, so entries not assigned
    // here keep their value.
    TZertifikatsmodul m = Zertifikatsmodul();
    m.Datenaufnahme = [](TDatenaufnahmeDaten& d, const std::string& hilfe, HWND owner) {
        return StartDatenaufnahme(&d, hilfe.c_str(), owner);
    };
    m.Energiekosten = [](TEnergiekostenDaten& d, TVerbrauchausweisDaten& verbrauch, const std::string& hilfe, HWND owner) {
        return StartEnergiekosten(&d, &verbrauch, hilfe.c_str(), owner);
    };
    m.EEWaermeG = [](TEEWaermeGDaten& d, const std::string& hilfe, HWND owner) {
        return StartEEWaermeG(&d, hilfe.c_str(), owner);
    };
    m.Verbrauchausweis = [](TVerbrauchausweisDaten& d, TEnergiekostenDaten& bericht, const std::string& hilfe, HWND owner) {
        return StartVerbrauchausweis(&d, &bericht, hilfe.c_str(), owner);
    };
    SetZertifikatsmodul(std::move(m));
    // The manager reports each change to the project dialog while it is open.
    SetVariantenmanagerForm([](TVariantenmanagerDaten& d, const std::string& hilfe, TProjektDialog& dialog) {
        // The inner callback holds the dialog by reference, so it may be called only while that
        // dialog exists.
        return StartVariantenmanager(&d, hilfe.c_str(), dialog.GetHandle(), [&dialog](int aktion, int index) {
            dialog.EvVariantenmanagerNachricht(static_cast<WPARAM>(aktion), static_cast<LPARAM>(index));
        });
    });
}
