/*
 * Wraps the Qt application with the program's startup, quitting and message handling. Run posts
 * Event_Open into the loop it starts, and it turns an exit after an unhandled exception into a
 * failure status. Quit asks each window to close before it ends the loop. Message boxes go through
 * one shared queue, so only one is open at a time and actions given meanwhile wait their turn.
 * notify catches exceptions that escape any event handler and reports them.
 */
#include "Application.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <exception>
#include <vector>

#include "FileDropAction.h"
#include "MenuBar.h"
#include "Window.h"

namespace platform {

namespace {
// A function-local static, so the handler exists before its first use. When it is set, it replaces
// the message box for every message, the exception report included.
std::function<void(const QString&)>& MessageBoxHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

// The message open, and what waits for it to be dismissed.
struct Messages {
    bool open = false;
    std::deque<std::function<void()>> waiting;
};

// Shared by MsgBox, WhenNoMessage and RunWaiting; open is true only while a message is being
// shown.
Messages& OpenMessage() {
    static Messages messages;
    return messages;
}
} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), argc_(argc), argv_(argv) {
    // Closing the last window does not end the program; only Quit or an exception report ends the
    // event loop.
    setQuitOnLastWindowClosed(false);
    connect(this, &QApplication::focusChanged, this, [this] {
        // Menu items are enabled according to where the focus is, so each focus change refreshes
        // them.
        if (menuBar_)
            menuBar_->UpdateEnabled();
    });
}

Application::~Application() = default;

QList<FolderItem> Application::LaunchItems() const {
    QList<FolderItem> items;
    // Starts at 1 to skip the program's own name; argc_ refers to the count Qt left after taking
    // its options.
    for (int i = 1; i < argc_; ++i)
        items.append(FolderItem(QByteArray(argv_[i])));
    return items;
}

Application* Application::Instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

Window* Application::MainWindow() const {
    return mainWindow_.data();
}

void Application::SetMainWindow(Window* window) {
    mainWindow_ = window;
}

int Application::Run() {
    quitting_ = false;
    // Posted with a zero delay so that Event_Open runs inside the loop that exec starts.
    QTimer::singleShot(0, this, [this] { Event_Open(); });
    const int status = exec();
    return failed_ ? EXIT_FAILURE : status;
}

void Application::Quit(int exitCode) {
    if (!quitting_) {
        quitting_ = true;
        // Guarded pointers are collected first, because closing one window may delete others; a
        // window deleted this way is skipped.
        std::vector<QPointer<Window>> windows;
        for (Window* w : Window::AllWindows())
            windows.emplace_back(w);
        for (const QPointer<Window>& w : windows) {
            if (w && !w->CloseForQuit()) {
                quitting_ = false;
                return;
            }
        }
    }
    // Reached again while a quit is under way, it ends the loop without asking the windows a
    // second time.
    exit(exitCode);
}

bool Application::IsQuitting() {
    const Application* app = Instance();
    return app && app->quitting_;
}

void Application::MsgBox(const QString& text) {
    // The queued action is the one that shows the box, so a message asked for while another is
    // open is shown later from RunWaiting.
    WhenNoMessage([text] {
        Messages& messages = OpenMessage();
        messages.open = true;
        // Blocks in the box's own event loop; a MsgBox from an event handled meanwhile finds open
        // set and is queued.
        ShowMessage(text);
        messages.open = false;
        // What waited runs once the event that showed the message is over,
        // not inside the handler that showed it.
        if (!messages.waiting.empty())
            QTimer::singleShot(0, QCoreApplication::instance(), &Application::RunWaiting);
    });
}

void Application::WhenNoMessage(std::function<void()> action) {
    Messages& messages = OpenMessage();
    if (messages.open || !messages.waiting.empty())
        messages.waiting.push_back(std::move(action));
    else
        action();
}

void Application::RunWaiting() {
    Messages& messages = OpenMessage();
    // A message shown by what runs stops the rest until it is dismissed.
    while (!messages.open && !messages.waiting.empty()) {
        const std::function<void()> next = std::move(messages.waiting.front());
        messages.waiting.pop_front();
        next();
    }
}

void Application::ShowMessage(const QString& text) {
    if (MessageBoxHandler()) {
        MessageBoxHandler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, applicationName(), text, QMessageBox::Ok, activeWindow());
    box.exec();
}

void Application::SetMessageBoxHandler(std::function<void(const QString&)> handler) {
    MessageBoxHandler() = std::move(handler);
}

void Application::ReportUnhandledException(const QString& what) {
    failed_ = true;
    std::fprintf(stderr, "%s: unhandled exception: %s\n", qPrintable(applicationName()),
                 qPrintable(what));
    std::fflush(stderr);
    // An exception raised while the report box runs its own event loop is only printed, not shown
    // in a second box.
    if (!reporting_) {
        reporting_ = true;
        // Shown even over another message: the program ends after it.
        ShowMessage(
            QStringLiteral("An unhandled exception occurred:\n%1\n\nThe program will now quit.")
                .arg(what));
        reporting_ = false;
    }
    // Ends the event loop; Run then returns EXIT_FAILURE because failed_ is set.
    exit(EXIT_FAILURE);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        const bool handled = QApplication::notify(receiver, event);
        // Reached only when delivery returned without throwing.
        ReportDropFromElsewhereAsCopy(*event);
        return handled;
    } catch (const std::exception& e) {
        ReportUnhandledException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ReportUnhandledException(QStringLiteral("unknown exception"));
    }
    return false;
}

} // namespace platform
