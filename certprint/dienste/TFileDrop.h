#pragma once
// TFileDrop: files dropped from the desktop onto one chosen control of a form (the
// picture panels take the building photo, the logo and the signature so). It hooks the
// control's widget once; without a drop control, EnableDrop is ignored.

#include "owl/TWindow.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace certprint {

class TFileDrop
{
public:
    TFileDrop();
    ~TFileDrop();
    TFileDrop(const TFileDrop&) = delete;
    TFileDrop& operator=(const TFileDrop&) = delete;

    // The paths of the last drop (Windows-1252), in the order the desktop gave them.
    const std::vector<std::string>& Files() const { return Dateien; }
    int FileCount() const { return Anzahl; }
    bool EnableDrop() const { return Frei; }
    // Only with a drop control: whether it accepts dropped files.
    void SetEnableDrop(bool frei);
    TWindow* DropControl() const { return Steuerelement; }
    // nullptr releases the control; another control is hooked (its window made when it has
    // none yet) and the drop switched on; the control already set changes nothing.
    void SetDropControl(TWindow* steuerelement);
    // The drop point of the last drop, in the control's client coordinates.
    TPoint DropPoint() const { return Punkt; }
    // Called after a drop, with the component.
    std::function<void(TFileDrop&)> OnDrop;

    // A drop on the control (WM_DROPFILES).
    void Drop(const TDropInfo& info);

private:
    class THaken;
    void Loesen();
    std::vector<std::string> Dateien;
    int Anzahl = 0;
    bool Frei = false;
    TWindow* Steuerelement = nullptr;
    std::shared_ptr<TWindow* const> Lebt; // reads nullptr once the control object is deleted
    std::unique_ptr<THaken> Haken;
    QPointer<QWidget> Fenster;
    TPoint Punkt{0, 0};
};

} // namespace certprint
