#pragma once
// TBridge, TBridgeLink, TEventBridge: private: the widgets the layer makes for its windows
// hand their events to the window; widgets of Qt's own classes (controls) do it through an
// event filter.

#include "owl/TWindow.h"

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QString>
#include <QWidget>

// What a window's widget knows of its window; cleared when the window lets the widget go.
struct TBridgeLink {
    TWindow* Owner = nullptr;
};

template <class Base>
class TBridge : public Base, public TBridgeLink {
public:
    template <class... A>
    explicit TBridge(TWindow* owner, A&&... args) : Base(std::forward<A>(args)...)
    {
        Owner = owner;
    }
    ~TBridge() override
    {
        if (Owner) Owner->WidgetGone();
    }
    bool PaintsOwner = true;

protected:
    bool event(QEvent* e) override
    {
        if (Owner && Owner->HandleQtEvent(this, e)) return true;
        return Base::event(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        Base::paintEvent(e);
        if (Owner && PaintsOwner) Owner->PaintWidget(this);
    }
};

class TEventBridge : public QObject, public TBridgeLink {
public:
    TEventBridge(TWindow* owner, QWidget* widget) : QObject(widget)
    {
        Owner = owner;
        widget->installEventFilter(this);
    }
    ~TEventBridge() override
    {
        if (Owner) Owner->WidgetGone();
    }
    // Further widgets of the same control (the edit inside a combo box) report here too.
    void Watch(QObject* part) { part->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* e) override { return Owner && Owner->HandleQtEvent(target, e); }
};

// Windows-1252 texts of the system to and from Qt's.
QString FromCp1252(const char* text);
QString FromCp1252(const std::string& text);
std::string ToCp1252(const QString& text);
// Copies text into buffer as GetWindowText does; returns the bytes copied.
int CopyText(const std::string& text, char* buffer, int size);
// The virtual key of a Qt key, 0 for keys the system does not test.
UINT VirtualKey(int qtKey);
