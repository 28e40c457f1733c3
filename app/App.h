#pragma once

#include <cstdint>
#include <functional>

#include "Application.h"

// Count of files handed over by the desktop since the last reset (0 to 2);
// while 0 or 1 it is the pane that the next handed-over file goes to.
extern int32_t fCount;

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
