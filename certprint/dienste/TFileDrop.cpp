/*
 * Turns files dropped on one control into a list of paths and a call of OnDrop. SetDropControl
 * puts an event filter on the control's widget; the filter packs a drop into a TDropInfo for Drop,
 * which unpacks it and tells the handler. Loesen undoes the hooking before another control is set
 * and when the component ends.
 */
#include "dienste/TFileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QUrl>

namespace certprint {

// The hook on the control's widget: drops go to the component, everything else on to the widget.
class TFileDrop::THaken : public QObject
{
public:
    explicit THaken(TFileDrop& besitzer) : Besitzer(besitzer) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        if (!Besitzer.Frei) return false;
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            if (!d->mimeData() || !d->mimeData()->hasUrls()) return false;
            // Qt delivers a drop only where the drag was accepted before, so enter and move are
            // answered too.
            d->acceptProposedAction();
            return true;
        }
        if (e->type() != QEvent::Drop) return false;
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData() || !d->mimeData()->hasUrls()) return false;
        std::vector<std::string> dateien;
        for (const QUrl& url : d->mimeData()->urls())
            if (url.isLocalFile()) dateien.push_back(url.toLocalFile().toStdString());
        // A drop of web links alone leaves the list empty, and the event goes on to the widget.
        if (dateien.empty()) return false;
        QWidget* w = qobject_cast<QWidget*>(ziel);
        const QPoint p = d->position().toPoint();
        const TDropInfo info(std::move(dateien), TPoint(p.x(), p.y()), w && w->rect().contains(p));
        d->acceptProposedAction();
        Besitzer.Drop(info);
        return true;
    }

private:
    TFileDrop& Besitzer;
};

TFileDrop::TFileDrop() = default;

TFileDrop::~TFileDrop() { Loesen(); }

void TFileDrop::SetEnableDrop(bool frei)
{
    // Frei changes only with a living control; the token tells whether the object behind the raw
    // pointer still exists.
    if (!Steuerelement || !Lebt || !*Lebt) return;
    Frei = frei;
    Steuerelement->DragAcceptFiles(frei);
}

void TFileDrop::Loesen()
{
    // The filter comes off before its object is freed; Fenster turns null by itself when the
    // widget is gone.
    if (Fenster && Haken) Fenster->removeEventFilter(Haken.get());
    Haken.reset();
    // A control deleted before the component is not touched.
    if (Steuerelement && Lebt && *Lebt && Steuerelement->IsWindow()) Steuerelement->DragAcceptFiles(false);
    Lebt.reset();
    Frei = false;
    Steuerelement = nullptr;
    Fenster = nullptr;
}

void TFileDrop::SetDropControl(TWindow* steuerelement)
{
    if (steuerelement == Steuerelement) return;
    Loesen();
    if (!steuerelement) return;
    Steuerelement = steuerelement;
    Lebt = steuerelement->AliveToken();
    if (!steuerelement->IsWindow()) steuerelement->Create();
    Fenster = steuerelement->GetWidget();
    Haken = std::make_unique<THaken>(*this);
    if (Fenster) Fenster->installEventFilter(Haken.get());
    // Comes last because SetEnableDrop does nothing until Steuerelement and Lebt are set.
    SetEnableDrop(true);
}

void TFileDrop::Drop(const TDropInfo& info)
{
    Dateien.clear();
    Anzahl = static_cast<int>(info.DragQueryFileCount());
    info.DragQueryPoint(Punkt);
    std::vector<char> puffer(128);
    for (int i = 0; i < Anzahl; ++i) {
        const UINT laenge = info.DragQueryFile(static_cast<UINT>(i), nullptr, 0);
        // The length leaves out the closing zero: a path of 127 characters fits the first 128
        // bytes, one of 128 needs 129.
        if (laenge + 1 > puffer.size()) puffer.assign(laenge + 1, '\0');
        info.DragQueryFile(static_cast<UINT>(i), puffer.data(), static_cast<UINT>(puffer.size()));
        Dateien.emplace_back(puffer.data());
    }
    if (OnDrop) OnDrop(*this);
}

} // namespace certprint
