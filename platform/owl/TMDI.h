#pragma once
// TMDIClient, TMDIChild, TDecoratedMDIFrame: MDI: the client over QMdiArea holds the
// children (QMdiSubWindow); the decorated MDI frame starts the command route at the active
// child (its client window first), then the MDI client, the frame and the application. A
// child closed by the user or by "close all" is destroyed and then deleted, as the class
// library's MDI children are.

#include "owl/TFrameWindow.h"

class TMDIChild;

class TMDIClient : public TWindow {
public:
    explicit TMDIClient(TModule* module = nullptr);

    TMDIChild* GetActiveMDIChild() const;
    std::vector<TMDIChild*> GetMDIChildren() const;

    void CmCascadeChildren();
    void CmTileChildren();      // side by side
    void CmTileChildrenHoriz(); // one above the other
    void CmArrangeIcons();
    void CmCloseChildren();
    // Closes every child that agrees (CanClose); true when all closed.
    bool CloseChildren();

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;

private:
    friend class TMDIChild;
    void Activated(TMDIChild* child);
    void Forget(TMDIChild* child)
    {
        if (Active == child) Active = nullptr;
    }
    TMDIChild* Active = nullptr;
    DECLARE_RESPONSE_TABLE(TMDIClient);
};

class TMDIChild : public TFrameWindow {
public:
    TMDIChild(TMDIClient& parent, const char* title = nullptr, TWindow* clientWnd = nullptr, bool shrinkToClient = false,
              TModule* module = nullptr);
    ~TMDIChild() override;

    void EvClose() override;
    // Destroys the window and deletes the object once the event loop runs again.
    void CloseAndDelete();
    // Moves the child, and shrinks it where the client is smaller, so that its frame lies
    // wholly inside the client's visible area.
    void InsideClient();

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void SetupWindow() override;
    void PlaceClient(QWidget* clientWidget) override;

private:
    bool TitelFolgt = false; // the frame was taken into the area untitled; SetupWindow gives it its title
};

class TDecoratedMDIFrame : public TDecoratedFrame {
public:
    TDecoratedMDIFrame(const char* title, const TResId& menuResId, TMDIClient& clientWnd, bool trackMenuSelection = false,
                       TModule* module = nullptr);
    TMDIClient* GetClientWindow() const { return static_cast<TMDIClient*>(ClientWnd); }
    TWindow* GetCommandTarget() override;
};
