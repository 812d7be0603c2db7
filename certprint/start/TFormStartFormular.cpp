/*
 * Runs the program's start: CertprintLauf creates the start dialog, lets it open a form, takes the
 * form over and runs it once the dialog is gone. FormCreate chooses the path: a first parameter
 * leads to StartWithImportFile, otherwise the modal dialog waits for BtnStartClick. Both paths
 * make the form through FormularAnlegen and pass it to Kommandozeilenschritt.
 */
#include "start/TFormStartFormular.h"

#include "start/CertprintIds.h"
#include "start/Kommandozeile.h"

#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"

#include "owl/Controls.h"
#include "owl/TApplication.h"

#include <QWidget>

namespace certprint {

DEFINE_RESPONSE_TABLE1(TFormStartFormular, TDialog)
EV_COMMAND(IDC_BTNSTART, BtnStartClick), END_RESPONSE_TABLE;

TFormStartFormular::TFormStartFormular(TWindow* parent, TFormularFabrik fabrik)
    : TDialog(parent, IDD_STARTFORMULAR), Fabrik(std::move(fabrik))
{
    RadioButtonWG = new TRadioButton(this, IDC_RADIOBUTTONWG);
    RadioButtonNWG = new TRadioButton(this, IDC_RADIOBUTTONNWG);
    BtnStart = new TButton(this, IDC_BTNSTART);
}

TFormStartFormular::~TFormStartFormular() = default;

void TFormStartFormular::SetupWindow()
{
    TDialog::SetupWindow();
    GetWidget()->setFixedSize(Breite, Hoehe);
    // One button is preselected, so BtnStartClick can decide by this one alone.
    RadioButtonWG->Check();
    BtnStart->SetCaption("Druckapplikation starten");
}

// IstNWG is set before the factory runs and stays set if no form results. An empty factory counts
// as a missing form.
bool TFormStartFormular::FormularAnlegen(bool nichtwohngebaeude)
{
    Startwerte().IstNWG = nichtwohngebaeude;
    Form = Fabrik ? Fabrik(nichtwohngebaeude) : nullptr;
    if (Form) return true;
    VexaCommons().MyShowMessage(nichtwohngebaeude
                                    ? "Das Formular f\xFCr Nichtwohngeb\xE4ude ist in dieser Ausgabe nicht enthalten."
                                    : "Das Formular f\xFCr Wohngeb\xE4ude ist in dieser Ausgabe nicht enthalten.");
    return false;
}

void TFormStartFormular::FormCreate()
{
    if (!Parameter(1).empty()) StartWithImportFile();
    else Execute();
}

void TFormStartFormular::BtnStartClick()
{
    // The command line is not read on this path: the start settings keep their first values.
    if (!FormularAnlegen(!RadioButtonWG->GetCheck())) return;
    Kommandozeilenschritt(*Form, !Startwerte().IstNWG);
    // The dialog is hidden for the rest of the run: its modal loop ends.
    CloseWindow(IDOK);
}

void TFormStartFormular::StartWithImportFile()
{
    // The settings have to be complete before Kommandozeilenschritt reads them.
    ParseCommandLine();
    bool gefunden = true;
    const bool wohngebaeude = IsResidentialImportFile(Parameter(1), gefunden);
    if (!gefunden || !FormularAnlegen(!wohngebaeude)) return;
    Kommandozeilenschritt(*Form, wohngebaeude);
    if (!Startwerte().BatchModus) Form->InVordergrund();
}

int CertprintLauf(TFormularFabrik fabrik)
{
    // Declared outside the block so that the form outlives the dialog, which is destroyed at the
    // block's end.
    std::unique_ptr<TZertifikatFormular> formular;
    {
        TFormStartFormular start(nullptr, std::move(fabrik));
        // A failure while the start runs ends the start, not the program.
        try {
            start.FormCreate();
        } catch (...) {
        }
        // This also runs after an exception: a form made before the failure is still taken over
        // and, outside batch mode, run.
        formular = start.FormularUebernehmen();
    }
    const TStartwerte& s = Startwerte();
    if (s.BatchModus) return s.BatchMeldung ? 1 : 0;
    if (formular) return formular->Ausfuehren();
    return 0;
}

} // namespace certprint
