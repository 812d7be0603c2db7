// The consultant report's two small dialogs: the module's calorific-value and date dialogs,
// filled from the report's values and read back only when the user confirms.

#include "certdesk/energiekosten/EnergiekostenDialoge.h"

#include "certdesk/dialoge/TFormDatumDialog.h"
#include "certdesk/dialoge/TFormHeizwertDialog.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"

namespace energiekosten {

bool HeizwertDialogZeigen(TWindow* owner, THeizwertAngaben& angaben)
{
    TFormHeizwertDialog dialog(owner);
    if (!dialog.Create()) return false;
    dialog.EditName->SetCaption(angaben.Name.c_str());
    dialog.CBEinheit->SetSelIndex(angaben.Einheit >= 0 && angaben.Einheit < dialog.CBEinheit->GetCount() ? angaben.Einheit : -1);
    dialog.EditHeizwert->SetCaption(angaben.Heizwert.c_str());
    dialog.EditPreis->SetCaption(angaben.Preis.c_str());
    if (dialog.ShowModal() != mrOk) return false;
    // The unit list is gone once the dialog has closed: the dialog keeps the choice.
    angaben.Einheit = dialog.EinheitIndex;
    angaben.Heizwert = dialog.HeizwertText;
    angaben.Preis = dialog.PreisText;
    return true;
}

// The module's date dialog has no note on periods of other lengths; the report asks for none.
bool DatumDialogZeigen(TWindow* owner, TTag& datum, bool)
{
    TFormDatumDialog dialog(owner);
    if (!dialog.Create()) return false;
    if (datum.Jahr > 0) dialog.cxDateEdit1->SetDate(datum.Jahr, datum.Monat, datum.Tag);
    if (dialog.ShowModal() != mrOk) return false;
    uint16_t j = 0, m = 0, t = 0;
    dialog.cxDateEdit1->GetDate(j, m, t);
    datum = {j, m, t};
    return true;
}

} // namespace energiekosten
