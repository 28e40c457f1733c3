#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <functional>

#include "FolderItem.h"

namespace platform {

class MenuBar;
class Window;

// The application: its Open and OpenDocument events, its menu bar, quitting
// with an exit code, message boxes, and the report of an exception that
// escapes an event handler.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* Instance();

    // Raised once, when the event loop has started.
    virtual void Event_Open() {}
    // Raised for every file the desktop hands to the application.
    virtual void Event_OpenDocument(const FolderItem& /*item*/) {}

    // The files named on the command line after the options Qt takes, as the
    // system gave their names.
    QList<FolderItem> LaunchItems() const;

    platform::MenuBar* AppMenuBar() const { return menuBar_; }
    void SetMenuBar(platform::MenuBar* bar) { menuBar_ = bar; }
    // The window that takes the menu commands that the window in front leaves
    // unhandled; null for none.
    Window* MainWindow() const;
    void SetMainWindow(Window* window);

    // Runs the event loop, raising Open once it runs. Returns the exit status:
    // the code given to Quit, or non-zero after an unhandled exception.
    int Run();
    // Closes every window (telling them that the application quits; a window
    // that refuses stops the quit) and ends the event loop with the code.
    void Quit(int exitCode);
    static bool IsQuitting();

    // Shows a message and waits for the user to dismiss it. One message is
    // shown at a time: one asked for while another is open waits until that
    // one is dismissed, then shows (and MsgBox returns at once).
    static void MsgBox(const QString& text);
    // Runs action now, or, while a message is open, once it is dismissed
    // and the event that showed it is over: what waits runs in the order it
    // was given, before anything given later.
    static void WhenNoMessage(std::function<void()> action);
    // Replaces the message box, for tests.
    static void SetMessageBoxHandler(std::function<void(const QString&)> handler);

    // Reports an exception that escaped everything: a message on standard
    // error and in a message box; the program then ends with a non-zero status.
    void ReportUnhandledException(const QString& what);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static void ShowMessage(const QString& text);
    static void RunWaiting();

    // The command line as Qt left it: arguments() decodes the names and
    // loses bytes that are no UTF-8.
    const int& argc_;
    char** const argv_;
    platform::MenuBar* menuBar_ = nullptr;
    QPointer<Window> mainWindow_;
    bool quitting_ = false;
    bool failed_ = false;
    bool reporting_ = false;
};

} // namespace platform
