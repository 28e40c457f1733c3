#include <QString>
#include <exception>
#include <memory>

#include "App.h"
#include "Startup.h"

int main(int argc, char* argv[]) {
  _InitFileTypes();
  const std::unique_ptr<App> app = _NewAppInstance(argc, argv);
  int status = EXIT_FAILURE;
  try {
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
    // Files handed over by the desktop at launch are passed on here, once
    // the comparison window exists.
    status = app->Run();
  } catch (const std::exception& e) {
    app->ReportUnhandledException(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    app->ReportUnhandledException(QStringLiteral("unknown exception"));
  }
  ReleaseCachedGlobals();
  return status;
}
