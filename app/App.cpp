#include "App.h"

#include <QDir>
#include <QIcon>
#include <stdexcept>

#include "ZemloDiff.h"

namespace {
// The program's picture at every size it was drawn in, built into the
// program: the window manager and task bars show it for every window.
QIcon ProgramIcon() {
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList(QDir::Files))
        icon.addFile(QStringLiteral(":/icons/") + file);
    return icon;
}

std::function<bool()>& SelfTestReplacement() {
    static std::function<bool()> replacement;
    return replacement;
}
} // namespace

App::App(int& argc, char** argv) : platform::Application(argc, argv) {
    setApplicationName(QStringLiteral("Paravue"));
    setApplicationVersion(QStringLiteral(PARAVUE_VERSION));
    setWindowIcon(ProgramIcon());
}

App* App::Instance() {
    auto* app = qobject_cast<App*>(QCoreApplication::instance());
    if (!app)
        throw std::logic_error("no application object");
    return app;
}

void App::Event_Open() {
    const bool passed = SelfTestReplacement() ? SelfTestReplacement()() : ZemloDiff::SelfTest();
    if (!passed) {
        MsgBox(QStringLiteral("ZemloDiff: SelfTest failed"));
        Quit(0);
    }
}

void App::SetSelfTestForTesting(std::function<bool()> selfTest) {
    SelfTestReplacement() = std::move(selfTest);
}
