#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "ContentOwner.h"
#include "Control.h"
#include "MenuBar.h"

class QEventLoop;
class QMenuBar;

namespace platform {

class WindowContent;

// A top-level window built from design values and a table of controls.
// Subclasses override the construction hooks and the events they handle;
// Construct() runs them in order. Each window class has one instance, reached
// through Implicit<W>().
class Window : public QWidget, public ContentOwner {
    Q_OBJECT
public:
    enum Frame { DocumentFrame = 0, MovableModalFrame = 1 };

    Window();
    ~Window() override;

    // The open window of class W, or a new one built with Construct().
    template <class W> static W* Implicit() {
        static QPointer<W> instance;
        if (instance.isNull() || instance->IsClosed()) {
            instance = new W;
            instance->Construct();
        }
        return instance.data();
    }

    // Builds the window: Layout, CreateControls, AddMenuHandlers, the tab
    // order, then shows it if its design value Visible is set and raises the
    // controls' Open events (in creation order) and the window's own.
    void Construct();

    // Design values.
    QString Title() const { return windowTitle(); }
    void SetTitle(const QString& title) { setWindowTitle(title); }
    // The size of the content area (below the menu bar).
    void SetContentSize(int width, int height);
    int Width() const;
    int Height() const;
    void SetMinimumContentSize(int width, int height);
    void SetMaximumContentSize(int width, int height);
    void SetFrame(int frame);
    int FrameKind() const { return frame_; }
    void SetResizable(bool resizable);
    bool Resizable() const { return resizable_; }
    void SetCloseButton(bool on);
    void SetMinimizeButton(bool on);
    void SetMaximizeButton(bool on);
    bool HasCloseButton() const { return closeButton_; }
    bool HasMinimizeButton() const { return minimizeButton_; }
    bool HasMaximizeButton() const { return maximizeButton_; }
    // Whether the window shows as soon as it is built.
    void SetDesignVisible(bool visible) { designVisible_ = visible; }

    // The window's menu bar, shared with other windows; null for none.
    platform::MenuBar* WindowMenuBar() const { return menuBar_; }
    void SetMenuBar(platform::MenuBar* bar);
    // The item of that Name in the window's menu bar, as type T; null when
    // the bar has no such item of that type.
    template <class T = MenuItem> T* MenuItemNamed(const QString& name) const {
        return menuBar_ ? dynamic_cast<T*>(menuBar_->Lookup(name)) : nullptr;
    }

    // Menu commands are bound by item Name; a handler returns True when it
    // handled the command.
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    // Runs this window's handler for the item; False when there is none or it
    // did not handle the command.
    bool HandleMenuCommand(const QString& itemName);
    // The window in front: the modal one while one is shown, else the active
    // one, else the one last active.
    static Window* Front();
    static std::vector<Window*> AllWindows();
    // Destroys every window (shut-down).
    static void DestroyAll();

    void Show();
    // Shows the window modally; returns once it is hidden or closed.
    void ShowModal();
    void Hide() { hide(); }
    // Closes the window: CancelClose may refuse; otherwise Close runs and the
    // window is destroyed.
    void Close() { close(); }
    bool IsClosed() const { return closed_; }
    // Closes the window because the application quits; False if refused.
    bool CloseForQuit();

    // The widget that holds the controls.
    QWidget* Content() const;
    const std::vector<Control*>& Controls() const override { return controls_; }
    // The control of that name (and index, for an element of a control array).
    Control* ControlByName(const QString& name, int index = -1) const;

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // True cancels the close; appQuitting tells whether the application quits.
    virtual bool Event_CancelClose(bool appQuitting);
    virtual void Event_Resized() {}
    virtual void Event_Resizing() {}
    virtual void Event_Deactivate() {}
    // x and y in content coordinates; True marks the press as handled.
    bool Event_MouseDown(int x, int y) override;

protected:
    // Construction hooks.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}

    // Creates a control of class C in the content area. Creation order is
    // stacking order.
    template <class C> C* NewControl(const QString& name, int index = -1) {
        auto* control = new C(this, Content(), name, index);
        controls_.push_back(control);
        return control;
    }

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ContentResized(QSize size) override;
    void ApplyWindowFlags();
    void ApplyTabOrder();
    int MenuBarHeight() const;
    void PlaceChildren();

    WindowContent* content_;
    QMenuBar* menuBarWidget_ = nullptr;
    platform::MenuBar* menuBar_ = nullptr;
    std::vector<Control*> controls_;
    std::map<QString, std::function<bool()>> menuHandlers_;
    QSize contentSize_;
    QSize minContent_{64, 64};
    QSize maxContent_{32000, 32000};
    int frame_ = DocumentFrame;
    bool resizable_ = true;
    bool closeButton_ = true;
    bool minimizeButton_ = true;
    bool maximizeButton_ = true;
    bool designVisible_ = true;
    bool closed_ = false;
    bool closingForQuit_ = false;
    QEventLoop* modalLoop_ = nullptr;
    QTimer resizedTimer_;
};

} // namespace platform
