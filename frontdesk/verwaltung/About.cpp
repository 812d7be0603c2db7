/*
 * Fills the about dialog in two stages: the constructor ties control wrappers to their resource
 * numbers, and SetupWindow sets the picture and the fonts once the base class has created the
 * widgets.
 */
#include "verwaltung/About.h"

#include "verwaltung/DialogeIds.h"
#include "verwaltung/FrontdeskIds.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/TModule.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

namespace {

void Schrift(TStatic* s, double faktor)
{
    QWidget* w = s->GetWidget();
    if (!w) return;
    QFont f = w->font();
    f.setBold(true);
    // pointSizeF is -1 for a font sized in pixels, so the pixel size is scaled then: 13 pixels
    // times 1.5 is 19.5, cut to 19.
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * faktor);
    else f.setPixelSize(static_cast<int>(f.pixelSize() * faktor));
    w->setFont(f);
}

} // namespace

TAboutBox::TAboutBox(TWindow* parent, TModule* module) : TDialog(parent, IDD_INFO, module)
{
    ProgramIcon = new TPictureView(this, IDC_INFO_SYMBOL);
    ProductName = new TStatic(this, IDC_INFO_PRODUKT);
    Label1 = new TStatic(this, IDC_INFO_PROGRAMM);
    Version = new TStatic(this, IDC_INFO_VERSION);
}

void TAboutBox::SetupWindow()
{
    TDialog::SetupWindow();
    if (const TModule* m = GetModule()) {
        const QIcon symbol = m->LoadIcon(IDI_FRONTDESK);
        if (!symbol.isNull()) ProgramIcon->SetPicture(symbol.pixmap(64, 64).toImage());
    }
    Schrift(ProductName, 1.5);
    Schrift(Label1, 1.5);
    Schrift(Version, 1.0);
}
