#pragma once
// TBridge, TBridgeLink, TEventBridge: private: the widgets the layer makes for its windows
// hand their events to the window; widgets of Qt's own classes (controls) do it through an
// event filter. Each registers with its window, whose Destroy clears every owner, so no
// widget that outlives the window's teardown calls into it.

#include "owl/TWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPaintEvent>
#include <QString>
#include <QWidget>

// What a bridge knows of its window; cleared when the window lets its widgets go.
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
        owner->AddBridge(this, this);
    }
    ~TBridge() override
    {
        if (Owner) Owner->BridgeGone(this);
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
        owner->AddBridge(this, this);
        widget->installEventFilter(this);
    }
    ~TEventBridge() override
    {
        if (Owner) Owner->BridgeGone(this);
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
// Whether every character of the text has its Windows-1252 byte, which the records and pages
// hold; the message that refuses one that has none, shown once the typing's event is done
// (one box for a paste of many such characters).
bool InCp1252(const QString& text);
void NichtInCp1252Melden();
// Copies text into buffer as GetWindowText does; returns the bytes copied.
int CopyText(const std::string& text, char* buffer, int size);
// The virtual key of a Qt key, 0 for keys the system does not test.
UINT VirtualKey(int qtKey);

// Key presses by the event itself: the application's key filter starts each delivery of a
// key event to a widget (KeyPressDelivered), and gets the same number for the one event
// handed on to the widget's parents, a new one for every new press, also one made at the
// same address. Windows then ask for the number of the press under way.
unsigned long long KeyPressDelivered(QObject* target, QKeyEvent* event);
unsigned long long CurrentKeyPress(QKeyEvent* event);
