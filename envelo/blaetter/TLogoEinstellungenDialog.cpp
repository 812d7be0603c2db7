/*
 * Edits whether a logo is printed, from which file, on which pages and where. Werte is loaded
 * first and its three numbers are copied into working values; WerteAnzeigen turns these into
 * button states, and SaveData turns the buttons back into numbers and stores them. The file name
 * has no working copy and stays in the edit until SaveData. The opener's record is filled
 * separately, by the transfer mechanism, from the controls in the order of their creation.
 */
#include "blaetter/TLogoEinstellungenDialog.h"

#include "blaetter/EinstellungenIds.h"

#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

constexpr size_t NameLaenge = sizeof(TLogoGroessen::LogoFilename); // with the closing zero [bytes]

// The file dialog's data live as long as the program, so it opens on the last file chosen.
TOpenSaveData& Dateiwahl()
{
    static TOpenSaveData daten(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                               "Bilddateien (BMP, PNG, JPEG)|*.bmp;*.BMP;*.png;*.PNG;*.jpg;*.JPG;*.jpeg;*.JPEG|"
                               "Bitmap Files (*.BMP)|*.bmp;*.BMP|PNG-Dateien (*.PNG)|*.png;*.PNG|"
                               "JPEG-Dateien (*.JPG)|*.jpg;*.JPG;*.jpeg;*.JPEG|",
                               "", "BMP");
    return daten;
}

bool Gesetzt(const TCheckBox* box) { return box->GetCheck() == BF_CHECKED; }

} // namespace

// Spreads two numbers over one state per button: Plazierung 1 with Orientierung 2 sets AlleSeiten
// and Rechts and leaves the other three clear. A number outside its range leaves its whole group
// clear.
TLogoTransfer TLogoTransfer::Aus(const TLogoGroessen& logo)
{
    TLogoTransfer t;
    std::memcpy(t.Dateiname, logo.LogoFilename, sizeof t.Dateiname);
    // Closes the name even when the source field is filled to its last byte.
    t.Dateiname[sizeof t.Dateiname - 1] = '\0';
    t.Einbinden = logo.LogoInclude == 1;
    t.ErsteSeite = logo.Plazierung == 0;
    t.AlleSeiten = logo.Plazierung == 1;
    t.Links = logo.Orientierung == 0;
    t.Zentriert = logo.Orientierung == 1;
    t.Rechts = logo.Orientierung == 2;
    return t;
}

DEFINE_RESPONSE_TABLE1(TLogoEinstellungenDialog, TEinstellungenProperty)
    EV_COMMAND(IDC_LOGO_EINBINDEN, CmEinbinden),
    EV_COMMAND(IDC_LOGO_DURCHSUCHEN, CmDurchsuchen),
END_RESPONSE_TABLE;

TLogoEinstellungenDialog::TLogoEinstellungenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand,
                                                   TLogoTransfer* transfer)
    : TEinstellungenProperty(resourceId, keinProjekt, zustand)
{
    // In the order of the transfer record.
    Datei = new TEdit(this, IDC_LOGO_DATEI, NameLaenge);
    // The transfer walks the controls in creation order, each taking its own share of the buffer,
    // so moving one of these lines would shift the fields of those behind it.
    Einbindung = new TCheckBox(this, IDC_LOGO_EINBINDEN);
    ErsteSeite = new TRadioButton(this, IDC_LOGO_ERSTE_SEITE);
    AlleSeiten = new TRadioButton(this, IDC_LOGO_ALLE_SEITEN);
    Links = new TRadioButton(this, IDC_LOGO_LINKS);
    Zentriert = new TRadioButton(this, IDC_LOGO_ZENTRIERT);
    Rechts = new TRadioButton(this, IDC_LOGO_RECHTS);
    // Has no field in the record and so follows the seven controls that have one.
    Durchsuchen = new TButton(this, IDC_LOGO_DURCHSUCHEN);
    if (transfer) SetTransferBuffer(transfer);
    Lesen(Werte, false);
    ArbeitUebernehmen();
}

TLogoEinstellungenDialog::~TLogoEinstellungenDialog() = default;

void TLogoEinstellungenDialog::ArbeitUebernehmen()
{
    Einbinden = Werte.LogoInclude;
    Plazierung = Werte.Plazierung;
    Orientierung = Werte.Orientierung;
}

void TLogoEinstellungenDialog::StandardLesen()
{
    Lesen(Werte, true);
    ArbeitUebernehmen();
    // Before the window exists only the values change, since there are no controls to fill.
    if (GetHandle()) WerteAnzeigen();
}

void TLogoEinstellungenDialog::WerteAnzeigen()
{
    const bool an = Einbinden == 1;
    Einbindung->SetCheck(an ? BF_CHECKED : BF_UNCHECKED);
    Datei->EnableWindow(an);
    Durchsuchen->EnableWindow(an);
    TRadioButton* const knoepfe[] = {ErsteSeite, AlleSeiten, Links, Zentriert, Rechts};
    for (TRadioButton* r : knoepfe) {
        r->EnableWindow(an);
        // Just the display is cleared; Plazierung and Orientierung keep their numbers, so the
        // buttons can be set from them when the logo is switched on again.
        if (!an) r->Uncheck();
    }
    if (!an) return;
    ErsteSeite->SetCheck(Plazierung == 0 ? BF_CHECKED : BF_UNCHECKED);
    AlleSeiten->SetCheck(Plazierung == 1 ? BF_CHECKED : BF_UNCHECKED);
    Links->SetCheck(Orientierung == 0 ? BF_CHECKED : BF_UNCHECKED);
    Zentriert->SetCheck(Orientierung == 1 ? BF_CHECKED : BF_UNCHECKED);
    Rechts->SetCheck(Orientierung == 2 ? BF_CHECKED : BF_UNCHECKED);
    Datei->SetText(Werte.LogoFilename);
}

void TLogoEinstellungenDialog::CmEinbinden()
{
    Einbinden = Gesetzt(Einbindung) ? 1 : 0;
    WerteAnzeigen();
}

void TLogoEinstellungenDialog::CmDurchsuchen()
{
    TOpenSaveData& daten = Dateiwahl();
    TWindow* sheet = GetParentWindow();
    // With the sheet as owner, the whole sheet and not just this page is blocked while the file
    // dialog is open. Cancelling leaves the edit as it was.
    if (TFileOpenDialog(sheet ? sheet : this, daten).Execute() == IDOK) Datei->SetText(daten.FileName);
}

int TLogoEinstellungenDialog::CanClosePage()
{
    if (Einbindung->GetCheck() == BF_CHECKED) {
        const std::string name = Datei->GetCaption();
        std::error_code fehler;
        // An empty name passes, because SaveData switches the logo off for it. The error_code form
        // does not throw; a path that cannot be examined counts as not found.
        if (!name.empty() && !std::filesystem::exists(AlsPfad(name), fehler)) {
            ::MessageBox(0, Text(IDS_LOGO_NICHT_GEFUNDEN).c_str(), Text(IDS_FEHLER).c_str(), MB_OK);
            return 0;
        }
    }
    return TEinstellungenProperty::CanClosePage();
}

int TLogoEinstellungenDialog::SaveData()
{
    TransferData(tdGetData);
    Einbinden = Gesetzt(Einbindung) ? 1 : 0;
    // With the logo off the radio buttons are clear, no branch applies and the former numbers are
    // saved again: Orientierung 2 stays 2.
    if (Gesetzt(ErsteSeite)) Plazierung = 0;
    else if (Gesetzt(AlleSeiten)) Plazierung = 1;
    if (Gesetzt(Links)) Orientierung = 0;
    else if (Gesetzt(Zentriert)) Orientierung = 1;
    else if (Gesetzt(Rechts)) Orientierung = 2;
    const std::string name = Datei->GetCaption();
    std::memset(Werte.LogoFilename, 0, NameLaenge);
    // Copies at most NameLaenge - 1 bytes into the cleared field, so a closing zero remains.
    std::memcpy(Werte.LogoFilename, name.data(), std::min(name.size(), NameLaenge - 1));
    // Without a file name there is nothing to print, whatever the check box says.
    if (name.empty()) Einbinden = 0;
    Werte.LogoInclude = Einbinden;
    Werte.Plazierung = Plazierung;
    Werte.Orientierung = Orientierung;
    WerteSpeichern(Werte);
    return 1;
}
