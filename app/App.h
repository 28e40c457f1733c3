#pragma once

#include <functional>

#include "Application.h"

// The application object.
class App : public platform::Application {
    Q_OBJECT
public:
    App(int& argc, char** argv);

    // The registered application object.
    static App* Instance();

    // Runs the engine's self-test; when it fails, says so and quits with 0.
    void Event_Open() override;
    // A file handed over by the desktop.
    void Event_OpenDocument(const platform::FolderItem& item) override;

    // Replaces the self-test that Event_Open runs, for tests.
    static void SetSelfTestForTesting(std::function<bool()> selfTest);
};
