/*
 * Implements the top-level window as a WindowContent child placed below an optional menu bar
 * widget, so content sizes and window sizes differ by the bar height. Construct runs the subclass
 * hooks, the tab order, showing and the Open events in sequence. A process-wide list keeps every
 * window ordered by last activation; changeEvent updates it and Front reads it. When the content
 * is resized, the controls move by their locks, and Event_Resized is deferred through a
 * zero-interval single-shot timer. Closing asks Event_CancelClose, then marks the window closed,
 * ends any modal loop and deletes the window later.
 */
#include "Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <algorithm>

#include "Application.h"
#include "WindowContent.h"

namespace platform {

namespace {
// Every window, the one last active first.
std::vector<Window*>& WindowsByActivation() {
    // Holds raw pointers, so each window erases itself in its destructor.
    static std::vector<Window*> windows;
    return windows;
}
} // namespace

// The content is a Qt child of the window and reports resizes and presses back through the
// ContentOwner reference.
Window::Window() : content_(new WindowContent(this, *this)) {
    // A new window goes to the back of the list until it is activated.
    WindowsByActivation().push_back(this);
    resizedTimer_.setSingleShot(true);
    // Starting an active QTimer restarts it, so a burst of resizes raises Event_Resized once,
    // after control returns to the event loop.
    resizedTimer_.setInterval(0);
    connect(&resizedTimer_, &QTimer::timeout, this, [this] { Event_Resized(); });
    ApplyWindowFlags();
}

Window::~Window() {
    // A window destroyed while ShowModal waits ends that loop so that ShowModal can return.
    if (modalLoop_)
        modalLoop_->quit();
    std::erase(WindowsByActivation(), this);
    delete menuBarWidget_;
}

void Window::Construct() {
    Layout();
    CreateControls();
    AddMenuHandlers();
    ApplyTabOrder();
    // Shown first, so that the controls have their on-screen geometry when
    // their Open handlers and the window's measure them.
    if (designVisible_)
        Show();
    for (Control* control : controls_)
        if (control->Open)
            control->Open();
    Event_Open();
}

QWidget* Window::Content() const {
    return content_;
}

int Window::MenuBarHeight() const {
    // Zero without a menu bar, so every size below is then the plain window size.
    return menuBarWidget_ ? menuBarWidget_->sizeHint().height() : 0;
}

void Window::SetContentSize(int width, int height) {
    contentSize_ = QSize(width, height);
    // The window is the content plus the bar: a 400x300 content area with a 20-pixel bar gives a
    // 400x320 window.
    if (resizable_)
        resize(width, height + MenuBarHeight());
    else
        setFixedSize(width, height + MenuBarHeight());
    // Places the content at once instead of waiting for resizeEvent to do it.
    content_->setGeometry(0, MenuBarHeight(), width, height);
}

int Window::Width() const {
    return width();
}

int Window::Height() const {
    return height() - MenuBarHeight();
}

void Window::SetMinimumContentSize(int width, int height) {
    minContent_ = QSize(width, height);
    // Limits are stored in any case, so SetResizable(true) can apply them later.
    if (resizable_)
        setMinimumSize(width, height + MenuBarHeight());
}

void Window::SetMaximumContentSize(int width, int height) {
    maxContent_ = QSize(width, height);
    if (resizable_)
        setMaximumSize(std::min(width, QWIDGETSIZE_MAX),
                       std::min(height + MenuBarHeight(), QWIDGETSIZE_MAX));
}

void Window::SetFrame(int frame) {
    frame_ = frame;
    ApplyWindowFlags();
}

void Window::SetResizable(bool resizable) {
    resizable_ = resizable;
    // Flags come first because whether the maximize button shows depends on resizable_.
    ApplyWindowFlags();
    if (resizable) {
        SetMinimumContentSize(minContent_.width(), minContent_.height());
        SetMaximumContentSize(maxContent_.width(), maxContent_.height());
    } else {
        // A window made fixed keeps its current size as both limits.
        setFixedSize(size());
    }
}

void Window::SetCloseButton(bool on) {
    closeButton_ = on;
    ApplyWindowFlags();
}

void Window::SetMinimizeButton(bool on) {
    minimizeButton_ = on;
    ApplyWindowFlags();
}

void Window::SetMaximizeButton(bool on) {
    maximizeButton_ = on;
    ApplyWindowFlags();
}

void Window::ApplyWindowFlags() {
    // MovableModalFrame becomes a Qt dialog and any other value a normal window.
    // CustomizeWindowHint limits the decorations to the hints added here.
    Qt::WindowFlags flags = (frame_ == MovableModalFrame ? Qt::Dialog : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint;
    if (closeButton_)
        flags |= Qt::WindowCloseButtonHint;
    if (minimizeButton_)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maximizeButton_ && resizable_)
        flags |= Qt::WindowMaximizeButtonHint;
    // Flags are rebuilt in full from the stored state on every call.
    setWindowFlags(flags);
}

void Window::SetMenuBar(platform::MenuBar* bar) {
    menuBar_ = bar;
    // Only the widget belongs to this window; the MenuBar itself is not deleted here.
    delete menuBarWidget_;
    menuBarWidget_ = bar ? bar->CreateWidget() : nullptr;
    if (menuBarWidget_) {
        menuBarWidget_->setParent(this);
        // Polished first so that sizeHint, which MenuBarHeight reads, reflects the style.
        menuBarWidget_->ensurePolished();
        menuBarWidget_->show();
    }
    // The bar height moves the content's top and changes its height.
    PlaceChildren();
}

void Window::PlaceChildren() {
    const int bar = MenuBarHeight();
    if (menuBarWidget_)
        menuBarWidget_->setGeometry(0, 0, width(), bar);
    content_->setGeometry(0, bar, width(), height() - bar);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceChildren();
}

void Window::ContentResized(QSize size) {
    // The first report only records the size, so it yields no deltas.
    if (!contentSize_.isValid())
        contentSize_ = size;
    // Growing from 400x300 to 450x280 gives dx 50 and dy -20.
    const int dx = size.width() - contentSize_.width();
    const int dy = size.height() - contentSize_.height();
    contentSize_ = size;
    // A report of the unchanged size raises no events.
    if (dx == 0 && dy == 0)
        return;
    for (Control* control : controls_)
        control->ApplyLocks(dx, dy);
    Event_Resizing();
    // Event_Resized waits until control returns to the event loop.
    resizedTimer_.start();
}

void Window::ApplyTabOrder() {
    // Depth first over the parent links, siblings by their tab index.
    std::vector<Control*> order;
    // Lists the children of a parent (null for top level) and sorts them by tab index; the stable
    // sort keeps creation order among equal indices.
    std::function<void(Control*)> visit = [&](Control* parent) {
        std::vector<Control*> children;
        for (Control* c : controls_)
            if (c->ParentControl() == parent)
                children.push_back(c);
        std::stable_sort(children.begin(), children.end(),
                         [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
        for (Control* c : children) {
            order.push_back(c);
            visit(c);
        }
    };
    visit(nullptr);
    QWidget* previous = nullptr;
    for (Control* c : order) {
        QWidget* w = c->Widget();
        // Widgets without Tab focus are skipped, so the previous focusable widget links straight
        // to the next.
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

Control* Window::ControlByName(const QString& name, int index) const {
    // The index must match exactly, so the default -1 finds only controls whose Index is -1.
    for (Control* control : controls_)
        if (control->Name() == name && control->Index() == index)
            return control;
    return nullptr;
}

void Window::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
    // A second handler for the same item name replaces the first.
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::HandleMenuCommand(const QString& itemName) {
    const auto it = menuHandlers_.find(itemName);
    return it != menuHandlers_.end() && it->second();
}

Window* Window::Front() {
    // A modal window is in front from the moment it shows, before the window
    // manager has activated it.
    if (auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget()))
        return modal;
    if (auto* active = qobject_cast<Window*>(QApplication::activeWindow()))
        return active;
    // Closed windows can stay in the list until their deferred deletion, so they are skipped.
    for (Window* w : WindowsByActivation())
        if (w->isVisible() && !w->closed_)
            return w;
    return nullptr;
}

std::vector<Window*> Window::AllWindows() {
    // Returns a copy, so a caller can iterate it while windows are destroyed.
    return WindowsByActivation();
}

void Window::DestroyAll() {
    // Each destructor erases its window from the list, so the loop ends when the list is empty.
    while (!WindowsByActivation().empty())
        delete WindowsByActivation().back();
}

void Window::Show() {
    // raise and activateWindow also bring an already shown window to the front.
    show();
    raise();
    activateWindow();
}

void Window::ShowModal() {
    // Modality changes only while the window is hidden.
    if (isVisible() && !isModal())
        hide();
    setWindowModality(Qt::ApplicationModal);
    Show();
    // ShowModal returns only when hideEvent, closeEvent or the destructor quits this loop.
    QEventLoop loop;
    modalLoop_ = &loop;
    // The window may be destroyed while the loop runs, so afterwards it is reached only through
    // the QPointer.
    QPointer<Window> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self) {
        self->modalLoop_ = nullptr;
        // Modality is cleared only once the window is hidden, keeping the rule above.
        if (!self->isVisible())
            self->setWindowModality(Qt::NonModal);
    }
}

void Window::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide from the window system, such as minimizing, leaves ShowModal waiting.
    if (modalLoop_ && !event->spontaneous())
        modalLoop_->quit();
}

bool Window::Event_CancelClose(bool) {
    return false;
}

bool Window::Event_MouseDown(int, int) {
    return false;
}

bool Window::CloseForQuit() {
    // An already closed window counts as closed.
    if (closed_)
        return true;
    // close() delivers closeEvent synchronously, so the flag holds exactly while Event_CancelClose
    // runs.
    closingForQuit_ = true;
    const bool closed = close();
    closingForQuit_ = false;
    return closed;
}

void Window::closeEvent(QCloseEvent* event) {
    // Closing again raises no second round of events.
    if (closed_) {
        event->accept();
        return;
    }
    if (Event_CancelClose(closingForQuit_ || Application::IsQuitting())) {
        event->ignore();
        return;
    }
    // Marked closed before the events, so Implicit and Front treat the window as gone before its
    // deletion.
    closed_ = true;
    event->accept();
    if (modalLoop_)
        modalLoop_->quit();
    Event_Close();
    // The destructor, run later, removes the window from the activation list.
    deleteLater();
}

void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Becoming active moves the window to the front of the list; losing activation raises
    // Deactivate.
    if (isActiveWindow()) {
        auto& windows = WindowsByActivation();
        std::erase(windows, this);
        windows.insert(windows.begin(), this);
    } else {
        Event_Deactivate();
    }
}

} // namespace platform
