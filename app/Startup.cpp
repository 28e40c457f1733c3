#include "Startup.h"

#include "App.h"
#include "CursorRelease.h"
#include "DiffWin.h"
#include "FileTypes1.h"
#include "MenuBar1.h"
#include "Window.h"

void _InitFileTypes() {
    FileTypes1::_Initialize();
}

std::unique_ptr<App> _NewAppInstance(int& argc, char** argv) {
    auto app = std::make_unique<App>(argc, argv);
    app->SetMenuBar(MenuBar1::Instance());
    return app;
}

void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView() {
    // The Help commands of the usage-help and credits windows reach the
    // comparison window's handlers this way.
    platform::Application::Instance()->SetMainWindow(DiffWin::Instance());
}

void ReleaseCachedGlobals() {
    ReleaseFingerCursor();
    platform::Window::DestroyAll();
    if (auto* app = platform::Application::Instance())
        app->SetMenuBar(nullptr);
    MenuBar1::Release();
    FileTypes1::Release();
}
