#pragma once

// A main for Qt Test programs that need the application object: the program
// starts up as the real one does (file type, App with the shared menu bar),
// runs the test object and shuts down in the real order.

#include <QTest>

#include "App.h"
#include "Startup.h"

#define PARAVUE_APP_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char* argv[]) {                                                             \
        _InitFileTypes();                                                                          \
        const std::unique_ptr<App> app = _NewAppInstance(argc, argv);                              \
        int status = 0;                                                                            \
        {                                                                                          \
            TestClass test;                                                                        \
            status = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        ReleaseCachedGlobals();                                                                    \
        return status;                                                                             \
    }
