/*
 * Sets up a modal dialog over a record owned by the caller. The constructor makes the controls in
 * the record's field order, and the transfer buffer carries the values in and, on OK, back out;
 * the help button is answered through the response table.
 */
#include "dewpoint/dialogs/TTauwasserDialog.h"

#include "dewpoint/dialogs/KlimaIds.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/TModule.h"

// clang-format off
DEFINE_RESPONSE_TABLE1(TTauwasserDialog, TDialog)
    EV_COMMAND(IDHELP, HandleButtonHelp),
END_RESPONSE_TABLE;
// clang-format on

TTauwasserDialog::TTauwasserDialog(TWindow* parent, int resourceId, TModule* module, const char* helpFile,
                                   TTauwasserStruct& record)
    : TDialog(parent, resourceId, module), HilfeDatei(helpFile ? helpFile : "")
{
    // The amount is shown, not edited; it goes back into the record as it came.
    new TEdit(this, IDC_TAUWASSERMENGE, sizeof record.Tauwassermenge); // read-only in the template
    new TRadioButton(this, IDC_NICHT_GEPRUEFT);
    new TRadioButton(this, IDC_UNBEDENKLICH);
    new TRadioButton(this, IDC_BEDENKLICH);
    // Taking the limits from the fields keeps edits and record in step: 32 + 3 * 2 + 50 = 88
    // bytes.
    new TEdit(this, IDC_TAUWASSER_KOMMENTAR, sizeof record.Kommentar);
    const std::pair<int, UINT> glyphen[] = {
        {IDOK, IDB_GLYPHE_OK}, {IDCANCEL, IDB_GLYPHE_ABBRUCH}, {IDHELP, IDB_GLYPHE_HILFE}};
    // The pictures are loaded from dewpoint's module, whichever module supplied the template.
    for (const auto& [id, bild] : glyphen) (new TGlyphButton(this, id))->SetGlyph(bild, &DewpointModul());
    SetTransferBuffer(&record);
}

TTauwasserDialog::~TTauwasserDialog() = default;

void TTauwasserDialog::HandleButtonHelp() { static_cast<void>(WinHelp(HilfeDatei, HELP_CONTEXT, 1157)); }
