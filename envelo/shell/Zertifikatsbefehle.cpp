// The main client's commands that hand the current variant or the project to a form of the
// certificate module (renewable-heat check, survey simplifications) and the funding bank's
// CO2 comparison, and that take a confirmed form's values back.

#include "programm/ZertifikatIds.h"
#include "shell/Energiekosten.h"
#include "shell/Zertifikatsmodul.h"
#include "shell/bauphysMDIClient.h"

#include "programm/Einzelblaetter.h"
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
#include "core/ByteImage.h"
#include "win/MessageBox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Null when no project is open and also when the open one has no current variant. A non-null
// result therefore proves that Projekt() was non-null too, so callers may test this pointer alone.
TProjekt* AktuelleVariante(const TProgrammZustand& z)
{
    TGesamtProjekt* p = z.Projekt();
    return p ? p->AktVariante : nullptr;
}

} // namespace

// Runs only once a form's values are back in the project. The commands return earlier when a form
// is cancelled, so looking at a form does not mark the project as changed.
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
    // Testing v covers p as well. An entry without an installed form is an empty std::function and
    // tests false, so the command ends quietly instead of throwing on the call.
    if (!v || !form) return;
    // The description as its file holds it now; a missing file leaves what was read before.
    static_cast<void>(p->Beschreibung.Oeffnen(p->BeschreibungsPfad().string().c_str()));
    // make_unique value-initialises the record, which matters because EEWaermeGFuellen carries the
    // Aufrufer value it finds there over into the filled one.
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
        // The program folder is the one path DatenaufnahmeFuellen checks, so it can be named here
        // without a zuLang result.
        PfadZuLangMelden(Zustand.ProgrammPfad);
        return;
    }
    if (!form(d, Zustand.HilfeDateiPfad, GetHandle())) return;
    DatenaufnahmeZurueckschreiben(d, *v);
    // The order counts: the confirmed simplifications are in the variant first, then the volume is
    // calculated, then the whole variant, and only then is the change announced.
    Volumenberechnung(*v);
    {
        TMeldungenSammeln sammeln;
        ProjektNeuBerechnen(*v);
    }
    ZertifikatGeaendert();
}

// Works on the whole project, so no current variant is needed. The form is called directly and not
// through Zertifikatsmodul(), so it does not depend on installed entries.
void bauphysMDIClient::CmKfWCO2Nachweis()
{
    TGesamtProjekt* p = Zustand.Projekt();
    if (!p) return;
    TKfWCO2Daten d;
    KfWFuellen(*p, d);
    // A local copy, because the call takes a writable character pointer; the path in Zustand stays
    // out of its reach.
    std::string hilfe = Zustand.HilfeDateiPfad;
    if (!StartKfWCO2(&d, hilfe.data(), reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle())))) return;
    KfWZurueckschreiben(d, *p);
    ZertifikatGeaendert();
    static constexpr UINT meldungen[] = {IDS_KFW_OHNE_VOLUMEN_VORHER, IDS_KFW_OHNE_VOLUMEN_NACHHER,
                                         IDS_KFW_OHNE_VOLUMEN_BEIDE};
    // The inputs are already stored and marked as changed, whatever the result. 0 opens the data
    // sheet; 1 to 3 pick a message at r - 1, so 2 gives IDS_KFW_OHNE_VOLUMEN_NACHHER; other values
    // show nothing.
    const int r = p->KfWCO2Berechnen();
    if (r == 0) EinzelblattOeffnen(*this, BlattKfWCO2, Text(IDS_KFW_DATENBLATT));
    else if (r >= 1 && r <= 3) Meldung(GetHandle(), meldungen[r - 1], IDS_KFW_CO2_NACHWEIS, MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::CeEEWaermeG(TCommandEnabler& ce) { ce.Enable(Zustand.ProjektOffen() && Zertifikatsmodul().EEWaermeG); }

void bauphysMDIClient::CeDatenaufnahme(TCommandEnabler& ce)
{
    ce.Enable(Zustand.ProjektOffen() && Zertifikatsmodul().Datenaufnahme);
}

void bauphysMDIClient::EnergiekostenStarten()
{
    TGesamtProjekt* p = Zustand.Projekt();
    const auto& form = Zertifikatsmodul().Energiekosten;
    if (!p || !form) return;
    TEnergiekostenDaten& d = Energiekostendaten();
    std::string zuLang;
    const std::string pdf = AlsText(p->GetEKostenPDFName().string());
    // Measured on the converted text, as that is what the field stores. The comparison is >=
    // because the terminating zero needs a byte: a field of 100 bytes would take 99 characters.
    // Tested before anything is filled.
    if (pdf.size() >= sizeof d.PdfDatei) {
        PfadZuLangMelden(p->GetEKostenPDFName().string());
        return;
    }
    // The certificate record handed along holds the consumption data only; the rest is clear.
    auto ausweis = std::make_unique<TVerbrauchausweisDaten>();
    VerbrauchsdatenFuellen(*p, ausweis.get());
    // The record comes by reference from Energiekostendaten() and outlives this call, so the
    // variant entries are cleared before the present variants are entered.
    EnergiekostenVariantenLeeren(&d);
    EnergiekostenVariantenFuellen(*p, &d);
    // The description as its file holds it now; a missing file leaves what was read before.
    static_cast<void>(p->Beschreibung.Oeffnen(p->BeschreibungsPfad().string().c_str()));
    if (!EnergiekostenProjektdatenFuellen(*p, Zustand.ProgrammPfad, &d, &zuLang)) {
        PfadZuLangMelden(zuLang);
        return;
    }
    image::SetField(d.PdfDatei, pdf);
    if (!form(d, *ausweis, Zustand.HilfeDateiPfad, GetHandle())) return;
    EnergiekostenZurueckschreiben(&d, *p);
    ZertifikatGeaendert();
}

// Variants may be calculated under substitute rules for the time the record is filled and the form
// is open. From AusweisErsatzregelnAnwenden on, no path may return before the variants in ersetzt
// are recalculated.
void bauphysMDIClient::EnergieausweisStarten()
{
    TGesamtProjekt* p = Zustand.Projekt();
    const auto& form = Zertifikatsmodul().Verbrauchausweis;
    if (!p || !form) return;
    TEnergiekostenDaten& bericht = Energiekostendaten();
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    std::string zuLang;
    // The report's fields the certificate shares, refreshed from the project.
    EnergiekostenAusweisfelderFuellen(*p, &bericht);
    static_cast<void>(p->Beschreibung.Oeffnen(p->BeschreibungsPfad().string().c_str()));
    std::vector<TProjekt*> ersetzt;
    {
        TMeldungenSammeln sammeln;
        ersetzt = AusweisErsatzregelnAnwenden(*p);
    }
    // Has to stand between the substitution and the recalculation below, so that the record is
    // filled while the substitute rules are in effect.
    const bool gefuellt = EnergieausweisFuellen(*p, Zustand.ProgrammPfad, d.get(), &zuLang);
    bool bestaetigt = false;
    if (gefuellt) {
        if (!ersetzt.empty())
            Meldung(GetHandle(), IDS_AUSWEIS_AUSNAHMEREGEL, IDS_PRIMAERENERGIEFAKTOR_STROM, MB_OK);
        bestaetigt = form(*d, bericht, Zustand.HilfeDateiPfad, GetHandle());
    }
    // Whatever the form gave: the substituted variants follow their own settings again.
    {
        TMeldungenSammeln sammeln;
        for (TProjekt* v : ersetzt) ProjektNeuBerechnen(*v);
    }
    // Reported only now, and not where the filling failed, so that neither a path that is too long
    // nor a cancelled form skips the recalculation above.
    if (!gefuellt) {
        PfadZuLangMelden(zuLang);
        return;
    }
    if (!bestaetigt) return;
    EnergieausweisZurueckschreiben(d.get(), *p);
    ZertifikatGeaendert();
}

void bauphysMDIClient::CeEnergiekosten(TCommandEnabler& ce)
{
    ce.Enable(Zustand.ProjektOffen() && Zertifikatsmodul().Energiekosten);
}

void bauphysMDIClient::CeEnergieausweis(TCommandEnabler& ce)
{
    ce.Enable(Zustand.ProjektOffen() && Zertifikatsmodul().Verbrauchausweis);
}
