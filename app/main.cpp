#include <QString>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "App.h"
#include "Application.h"
#include "DisplayCheck.h"
#include "DocumentHandOver.h"
#include "MemoryReuse.h"
#include "Startup.h"
#include "WindowActivation.h"
#include "DiffWin.h"

int main(int argc, char* argv[]) {
    if (const std::string reason = platform::NoDisplayReason(argc, argv); !reason.empty()) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        return EXIT_FAILURE;
    }
    KeepFreedMemoryForReuse();
    const platform::StartupTokens startupTokens = platform::StartupTokens::FromEnvironment();
    _InitFileTypes();
    const std::unique_ptr<App> app = _NewAppInstance(argc, argv);
    // Files named at launch (a file manager's "Open with"): while the program
    // runs already, they go to the running program and this one ends.
    platform::DocumentHandOver handOver(platform::Application::WhenNoMessage);
    if (handOver.Start(app->LaunchItems(), startupTokens.ForThisDisplay()) ==
        platform::DocumentHandOver::Outcome::Forwarded) {
        ReleaseCachedGlobals();
        return EXIT_SUCCESS;
    }
    handOver.OpenDocument.Set(
        [&app](const platform::FolderItem& item) { app->Event_OpenDocument(item); });
    int status = EXIT_FAILURE;
    try {
        _ApplicationAddMenuHandlers();
        _MakeDefaultView();
        // The files named at launch are handed over once the window is on
        // screen, so that it shows while they load.
        handOver.SetWindow(DiffWin::Instance());
        status = app->Run();
    } catch (const std::exception& e) {
        app->ReportUnhandledException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        app->ReportUnhandledException(QStringLiteral("unknown exception"));
    }
    ReleaseCachedGlobals();
    return status;
}
