/*
 * Shows a font chooser over the caller's record and carries the result back. AlsQFont turns the
 * LOGFONT into the chooser's starting font, and AlsLogFont writes the chosen font into the record
 * after OK; heights in pixels become points and back on the way. The lambdas capture locals of
 * Execute by reference, which holds because they run while exec has not returned. With a modal
 * handler current no Qt dialog is built and the data goes to the handler.
 */
#include "owl/FontDialog.h"

#include "owl/TModalHandler.h"

#include "win/Codepage1252.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A screen font's height in logical units is its size in pixels at 96 per inch.
constexpr double PixelProPunkt = 96.0 / 72.0;

QFont AlsQFont(const LOGFONT& lf)
{
    // The face name may fill the whole array without a terminating zero, so its length is bounded.
    QFont f(QString::fromStdString(Cp1252ToUtf8(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)))));
    // The sign is dropped: -16 and 16 both give 16 pixels, that is 12 points. A height of 0 is
    // taken as the same 16.
    const double hoehe = lf.lfHeight ? std::abs(lf.lfHeight) : 16.0;
    f.setPointSizeF(hoehe / PixelProPunkt);
    f.setBold(lf.lfWeight >= 600);
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

// The chosen font into the record: face, height, weight and effects; the other fields
// (angles, character set) stay as the caller set them.
void AlsLogFont(const QFont& f, LOGFONT& lf)
{
    // Negative, as a LOGFONT gives the character height that way: 12 points become -16, 10 points
    // 13.33 and so -13.
    lf.lfHeight = -static_cast<int32_t>(std::lround(f.pointSizeF() * PixelProPunkt));
    lf.lfWeight = f.bold() ? 700 : 400;
    lf.lfItalic = f.italic() ? 1 : 0;
    lf.lfUnderline = f.underline() ? 1 : 0;
    lf.lfStrikeOut = f.strikeOut() ? 1 : 0;
    const std::string name = Utf8ToCp1252(f.family().toStdString());
    // Clearing first and copying one byte less than the array holds leaves a terminating zero even
    // when a long name is cut.
    std::memset(lf.lfFaceName, 0, LF_FACESIZE);
    std::strncpy(lf.lfFaceName, name.c_str(), LF_FACESIZE - 1);
}

} // namespace

TChooseFontDialog::TChooseFontDialog(TWindow* parent, TChooseFontData& data) : Parent(parent), Data(data) {}

int TChooseFontDialog::Execute()
{
    if (TModalHandler* h = TModalHandler::Current()) return h->RunFontDialog(Data) ? IDOK : IDCANCEL;

    QDialog dlg(Parent ? Parent->GetWidget() : nullptr);
    dlg.setWindowTitle(QStringLiteral("Schriftart"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* wahl = new QFontDialog(&dlg);
    wahl->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    if (Data.Flags & CF_INITTOLOGFONTSTRUCT) wahl->setCurrentFont(AlsQFont(Data.LogFont));
    layout->addWidget(wahl);
    QColor farbe(GetRValue(Data.Color), GetGValue(Data.Color), GetBValue(Data.Color));
    QPushButton* farbknopf = nullptr;
    if (Data.Flags & CF_EFFECTS) {
        farbknopf = new QPushButton(QStringLiteral("Farbe \u2026"), &dlg);
        const auto zeigen = [&] {
            QPixmap muster(16, 16);
            muster.fill(farbe);
            farbknopf->setIcon(QIcon(muster));
        };
        zeigen();
        QObject::connect(farbknopf, &QPushButton::clicked, &dlg, [&] {
            const QColor neu = QColorDialog::getColor(farbe, &dlg, QStringLiteral("Farbe"));
            if (neu.isValid()) {
                farbe = neu;
                zeigen();
            }
        });
        layout->addWidget(farbknopf);
    }
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbruch"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(knoepfe);
    if (dlg.exec() != QDialog::Accepted) return IDCANCEL;
    QFont f = wahl->currentFont();
    // The limits act after OK, not in the chooser: with a SizeMax of 12 a chosen 14 becomes 12.
    // The maximum comes second, so it wins if the two contradict.
    if (Data.SizeMin > 0) f.setPointSizeF(std::max<double>(f.pointSizeF(), Data.SizeMin));
    if (Data.SizeMax > 0) f.setPointSizeF(std::min<double>(f.pointSizeF(), Data.SizeMax));
    AlsLogFont(f, Data.LogFont);
    // Without CF_EFFECTS an underline or strike-out set in the chooser is dropped, and Color is
    // left as the caller gave it.
    if (!(Data.Flags & CF_EFFECTS)) Data.LogFont.lfUnderline = Data.LogFont.lfStrikeOut = 0;
    else Data.Color = RGB(static_cast<unsigned>(farbe.red()), static_cast<unsigned>(farbe.green()), static_cast<unsigned>(farbe.blue()));
    return IDOK;
}
