#include <QString>
#include <exception>
#include <memory>

#include "App.h"
#include "DocumentHandOver.h"
#include "MemoryReuse.h"
#include "Startup.h"

int main(int argc, char* argv[]) {
    platform::KeepFreedMemoryForReuse();
    _InitFileTypes();
    const std::unique_ptr<App> app = _NewAppInstance(argc, argv);
    // Files named at launch (a file manager's "Open with"): while the program
    // runs already, they go to the running program and this one ends.
    platform::DocumentHandOver handOver;
    if (handOver.Start(app->LaunchItems()) == platform::DocumentHandOver::Outcome::Forwarded) {
        ReleaseCachedGlobals();
        return EXIT_SUCCESS;
    }
    handOver.OpenDocument = [&app](const platform::FolderItem& item) {
        app->Event_OpenDocument(item);
    };
    int status = EXIT_FAILURE;
    try {
        _ApplicationAddMenuHandlers();
        _MakeDefaultView();
        // The files named at launch are handed over once the event loop runs.
        status = app->Run();
    } catch (const std::exception& e) {
        app->ReportUnhandledException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        app->ReportUnhandledException(QStringLiteral("unknown exception"));
    }
    ReleaseCachedGlobals();
    return status;
}
