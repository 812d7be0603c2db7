// The main client's commands that hand the current variant or the project to a form of the
// certificate module (renewable-heat check, survey simplifications) and the funding bank's
// CO2 comparison, and that take a confirmed form's values back.

#include "shell/bauphysMDIClient.h"
#include "shell/ZertifikatIds.h"
#include "shell/Zertifikatsmodul.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "balance/TEnergiebilanz.h"
#include "guidesteps/Assistentendaten.h"
#include "guidesteps/guidesteps.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/THuellErgebnis.h"
#include "win/MessageBox.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

TProjekt* AktuelleVariante(const TProgrammZustand& z)
{
    TGesamtProjekt* p = z.Projekt();
    return p ? p->AktVariante : nullptr;
}

} // namespace

void bauphysMDIClient::ZertifikatGeaendert()
{
    Zustand.SetGeaendert(true);
    ProjektNeuBerechnenMelden(Zustand, 2, 0);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
}

void bauphysMDIClient::PfadZuLangMelden(const std::string& pfad)
{
    MessageBox(GetHandle(), TextMit(IDS_PFAD_ZU_LANG_FORMULAR, AlsText(pfad)).c_str(), Text(IDS_FORMULAR).c_str(),
               MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::EEWaermeGStarten()
{
    TGesamtProjekt* p = Zustand.Projekt();
    TProjekt* v = AktuelleVariante(Zustand);
    const auto& form = Zertifikatsmodul().EEWaermeG;
    if (!v || !form) return;
    // The description as its file holds it now; a missing file leaves what was read before.
    static_cast<void>(p->Beschreibung.Oeffnen(p->BeschreibungsPfad().string().c_str()));
    auto d = std::make_unique<TEEWaermeGDaten>();
    std::string zuLang;
    if (!EEWaermeGFuellen(*p, *v, Zustand.ProgrammPfad, *d, &zuLang)) {
        PfadZuLangMelden(zuLang);
        return;
    }
    if (!form(*d, Zustand.HilfeDateiPfad, GetHandle())) return;
    EEWaermeGZurueckschreiben(*d, *v);
    {
        TMeldungenSammeln sammeln;
        ProjektNeuBerechnen(*v);
    }
    ZertifikatGeaendert();
}

void bauphysMDIClient::DatenaufnahmeStarten()
{
    TProjekt* v = AktuelleVariante(Zustand);
    const auto& form = Zertifikatsmodul().Datenaufnahme;
    if (!v || !form) return;
    TDatenaufnahmeDaten d{};
    if (!DatenaufnahmeFuellen(*v, Zustand.ProgrammPfad, d)) {
        PfadZuLangMelden(Zustand.ProgrammPfad);
        return;
    }
    if (!form(d, Zustand.HilfeDateiPfad, GetHandle())) return;
    DatenaufnahmeZurueckschreiben(d, *v);
    Volumenberechnung(*v);
    {
        TMeldungenSammeln sammeln;
        ProjektNeuBerechnen(*v);
    }
    ZertifikatGeaendert();
}

void bauphysMDIClient::CmKfWCO2Nachweis()
{
    TGesamtProjekt* p = Zustand.Projekt();
    if (!p) return;
    TKfWCO2Daten d;
    KfWFuellen(*p, d);
    std::string hilfe = Zustand.HilfeDateiPfad;
    if (!StartKfWCO2(&d, hilfe.data(), reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle())))) return;
    KfWZurueckschreiben(d, *p);
    ZertifikatGeaendert();
    static constexpr UINT meldungen[] = {IDS_KFW_OHNE_VOLUMEN_VORHER, IDS_KFW_OHNE_VOLUMEN_NACHHER,
                                         IDS_KFW_OHNE_VOLUMEN_BEIDE};
    const int r = p->KfWCO2Berechnen();
    // The proof made, its data sheet opens once the sheets are there.
    if (r >= 1 && r <= 3) Meldung(GetHandle(), meldungen[r - 1], IDS_KFW_CO2_NACHWEIS, MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::CeEEWaermeG(TCommandEnabler& ce) { ce.Enable(Zustand.ProjektOffen() && Zertifikatsmodul().EEWaermeG); }

void bauphysMDIClient::CeDatenaufnahme(TCommandEnabler& ce)
{
    ce.Enable(Zustand.ProjektOffen() && Zertifikatsmodul().Datenaufnahme);
}
