// Stand-ins of the two dialogs until the module's own dialogs come: the date dialog takes
// the proposed day as confirmed, the calorific-value dialog changes nothing.

#include "certdesk/energiekosten/EnergiekostenDialoge.h"

namespace energiekosten {

bool HeizwertDialogZeigen(TWindow*, THeizwertAngaben&) { return false; }

bool DatumDialogZeigen(TWindow*, TTag&, bool) { return true; }

} // namespace energiekosten
