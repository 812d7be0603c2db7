// Opening, creating, closing and deleting the one project of the calculation program.

#include "bauphysMDIClient.h"

#include "Globale.h"

#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "model/TEnergietraeger.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "win/MessageBox.h"

#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Whether nothing at all is at the path. A file that exists but cannot be reached (a folder
// without access, a broken medium) is not missing: a new empty project must never be made
// under its name, or the next save would replace the user's file.
bool FehltDatei(const std::string& pfad)
{
    std::error_code e;
    const fs::file_status st = fs::symlink_status(pfad, e);
    return st.type() == fs::file_type::not_found;
}

std::string Basis(const TGesamtProjekt& p) { return AlsPfad(p.GetProjektPfad() + p.GetFileName(0)); }

struct TSeitenArt {
    const char* Arbeit;
    const char* Sicherung;
    bool Einzeln;
};
constexpr TSeitenArt SeitenArten[] = {{".pb", ".px", false}, {".eb", ".ex", false}, {".fb", ".fx", false}, {".ini", ".ixi", true}};

} // namespace

void bauphysMDIClient::ProjektFensterAnlegen()
{
    AktProjektDialog = new TProjektDialog(nullptr, 1002);
    AktProjektFenster = new TProjektWindow(*this, AktGesamtProjekt, AktProjektDialog);
    AktProjektFenster->Dialog = AktProjektDialog;
    AktProjektDialog->ProjektFenster = AktProjektFenster;
    AktProjektDialog->Client = this;
    AktProjektFenster->SetCaption(AktGesamtProjekt->Dateiname);
    AktProjektFenster->SetIcon(GetModule(), 1001);
    AktProjektFenster->Create();
}

void bauphysMDIClient::ProjektOeffnen()
{
    ProjektOeffnenKonvertieren();
    if (!AktGesamtProjekt) return;
    const std::string basis = Basis(*AktGesamtProjekt);
    bool ok = true;
    for (const auto& a : SeitenArten) ok = AktGesamtProjekt->ZusatzFilesKopieren(basis, basis, a.Arbeit, a.Sicherung, a.Einzeln) && ok;
    if (!ok) Meldung(GetHandle(), 7006, 7004, MB_OK);
}

void bauphysMDIClient::ProjektOeffnenKonvertieren()
{
    const std::string pfad = AlsPfad(ProjektDateiDaten.FileName);
    AktGesamtProjekt = new TGesamtProjekt(ProgrammPfad);
    ProjektOffen = 1;
    const auto aufgeben = [] {
        delete AktGesamtProjekt;
        AktGesamtProjekt = nullptr;
        ProjektOffen = 0;
    };

    if (FehltDatei(pfad)) {
        NeuesProjektAnlegen();
        // A path the project file cannot hold is refused rather than kept as another name.
        if (!AktGesamtProjekt->DateinameSetzen(pfad)) {
            CloseChildren();
            aufgeben();
            DateiFeld(Text(7074));
            VarianteFeld("");
            Meldung(GetHandle(), 7017, 7014, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        ProjektUnbenannt = 0;
        ProjektGeaendert = 1;
        GeaendertFeld(Text(7061));
        DateiFeld(Text(7062) + ": " + AktGesamtProjekt->GetFileName(1));
        if (AktProjektFenster) AktProjektFenster->SetCaption(AktGesamtProjekt->Dateiname);
        return;
    }

    if (SicherungskopiePruefen(ProjektDateiDaten.FileName) != 0) {
        aufgeben();
        return;
    }
    const TDateiErgebnis r = AktGesamtProjekt->Oeffnen(AlsPfad(ProjektDateiDaten.FileName));
    if (r == DateiGelesen) {
        ProjektUnbenannt = 0;
        ProjektGeaendert = 0;
        ProjektFensterAnlegen();
        DateiFeld(Text(7062) + ": " + AktGesamtProjekt->GetFileName(1));
        VarianteFeld(AktGesamtProjekt->AktVariante ? AktGesamtProjekt->AktVariante->Name : "");
        GeaendertFeld(Text(7073));
        return;
    }
    aufgeben();
    if (IstAeltereVersion(r)) {
        // The upgrade of older project files comes with the file upgrade; until then the
        // file stays exactly as it is.
        MessageBox(GetHandle(), TextMit(9924, ProjektDateiDaten.FileName).c_str(), Text(7014).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (r == DateiNichtGelesen) Meldung(GetHandle(), 7016, 7014, MB_OK | MB_ICONEXCLAMATION);
    Meldung(GetHandle(), 7017, 7014, MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::NeuesProjektAnlegen()
{
    delete AktGesamtProjekt;
    AktGesamtProjekt = new TGesamtProjekt(ProgrammPfad);
    TEnergietraegerDatei traeger(DatenbankPfad.c_str());
    // Settings that cannot be read leave the carriers' defaults.
    static_cast<void>(traeger.Oeffnen(&AktGesamtProjekt->Energietraeger2));
    AktGesamtProjekt->Energietraeger1 = AktGesamtProjekt->Energietraeger2;

    auto* variante = new TProjekt();
    variante->Energietraeger = AktGesamtProjekt->Energietraeger1;
    struct TNeueFlaeche {
        UINT Name;
        int16_t Typ;
        uint8_t IstFassade;
        int16_t Orientierung;
        double Neigung; // [°]; 0 keeps the facade's default
    };
    static constexpr TNeueFlaeche flaechen[] = {
        {7054, 1, 0, 0, 0}, {7055, 0, 1, 7, 0}, {7056, 0, 1, 4, 0},
        {7057, 0, 1, 0, 0}, {7058, 0, 1, 3, 0}, {7059, 0, 0, 0, 30.0},
    };
    int16_t nummer = 0;
    for (const TNeueFlaeche& f : flaechen) {
        auto* fassade = new TFassade();
        fassade->Nummer = nummer++;
        image::SetField(fassade->Name, Text(f.Name));
        fassade->Fassadentyp = f.Typ;
        fassade->IstFassade = f.IstFassade;
        fassade->Orientierung = f.Orientierung;
        if (f.Neigung > 0) fassade->Neigung = f.Neigung;
        variante->Fassaden.Add(fassade);
    }
    AktGesamtProjekt->Varianten.Add(variante);
    AktGesamtProjekt->AktVariante = variante;
    ProjektOffen = 1;
    ProjektUnbenannt = 1;
    ProjektGeaendert = 0;
    ProjektFensterAnlegen();
    DateiFeld(Text(7060));
    VarianteFeld(variante->Name);
    GeaendertFeld(Text(7073));
}

bool bauphysMDIClient::ProjektSchliessenFragen()
{
    if (ProjektOffen && AktGesamtProjekt) {
        const std::string frage = TextMit(7005, AktGesamtProjekt->GetFileName(1));
        if (MessageBox(GetHandle(), frage.c_str(), Text(7001).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    if (!CloseChildren()) return false;
    if (ProjektOffen) {
        delete AktGesamtProjekt;
        AktGesamtProjekt = nullptr;
        ProjektOffen = 0;
    }
    return true;
}

void bauphysMDIClient::CmProjektNeu()
{
    if (ProjektSchliessenFragen()) NeuesProjektAnlegen();
}

void bauphysMDIClient::CmProjektOeffnen()
{
    if (!ProjektSchliessenFragen()) return;
    if (TFileOpenDialog(this, ProjektDateiDaten).Execute() == IDOK) ProjektOeffnen();
}

void bauphysMDIClient::CmProjektSchliessen()
{
    if (!CloseChildren()) return;
    DateiFeld(Text(7074));
    VarianteFeld("");
}

void bauphysMDIClient::CmProjektLoeschen()
{
    if (!AktGesamtProjekt) return;
    const std::string frage = TextMit(7071, AktGesamtProjekt->GetFileName(1));
    if (MessageBox(GetHandle(), frage.c_str(), Text(7070).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    const std::string basis = Basis(*AktGesamtProjekt);
    const fs::path datei = AktGesamtProjekt->Pfad();
    bool ok = true;
    for (const auto& a : SeitenArten) ok = AktGesamtProjekt->ZusatzFilesLoeschen(basis, a.Arbeit, a.Einzeln) && ok;
    if (!ok) Meldung(GetHandle(), 7072, 7004, MB_OK);
    ok = true;
    for (const auto& a : SeitenArten) ok = AktGesamtProjekt->ZusatzFilesLoeschen(basis, a.Sicherung, a.Einzeln) && ok;
    if (!ok) Meldung(GetHandle(), 7072, 7004, MB_OK);
    if (!CloseChildren()) return;
    ProjektGeaendert = 0;
    std::error_code e;
    fs::remove(datei, e);
    GeaendertFeld(Text(7073));
    DateiFeld(Text(7074));
    VarianteFeld("");
}
