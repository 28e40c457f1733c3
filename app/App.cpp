#include "App.h"

#include <stdexcept>

#include "ZemloDiff.h"

namespace {
std::function<bool()>& SelfTestReplacement() {
    static std::function<bool()> replacement;
    return replacement;
}
} // namespace

App::App(int& argc, char** argv) : platform::Application(argc, argv) {
    setApplicationName(QStringLiteral("Paravue"));
    setApplicationVersion(QStringLiteral(PARAVUE_VERSION));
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
