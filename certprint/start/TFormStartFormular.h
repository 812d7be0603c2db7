#pragma once
// TFormStartFormular: the start. With an import file on the command line it picks the form
// from the file and hands it the command line; without one it asks which certificate
// form to open.

#include "start/Formular.h"

#include "owl/TDialog.h"

#include <memory>

class TRadioButton;
class TButton;

namespace certprint {

class TFormStartFormular : public TDialog
{
public:
    static constexpr int Breite = 409, Hoehe = 146; // the client area [pixels]

    TFormStartFormular(TWindow* parent, TFormularFabrik fabrik);
    ~TFormStartFormular() override;

    // The command-line start, or the dialog shown modally until a form is opened.
    void FormCreate();
    void BtnStartClick();
    void StartWithImportFile();

    // The form of this run (nullptr when none was opened).
    TZertifikatFormular* Formular() const { return Form.get(); }
    std::unique_ptr<TZertifikatFormular> FormularUebernehmen() { return std::move(Form); }

    void SetupWindow() override;

    TRadioButton* RadioButtonWG;
    TRadioButton* RadioButtonNWG;
    TButton* BtnStart;

private:
    // Makes the form of the kind; a program without it says so.
    bool FormularAnlegen(bool nichtwohngebaeude);
    TFormularFabrik Fabrik;
    std::unique_ptr<TZertifikatFormular> Form;
    DECLARE_RESPONSE_TABLE(TFormStartFormular);
};

// The run from the entry on: the start, then the form until it is closed (never in batch
// mode). The exit status: 1 after a batch run that reported, else 0.
int CertprintLauf(TFormularFabrik fabrik);

} // namespace certprint
