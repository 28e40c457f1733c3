#pragma once

#include <functional>
#include <memory>

class App;

// The start-up steps, in the order main runs them.
void _InitFileTypes();
// Creates the application object with the shared menu bar.
std::unique_ptr<App> _NewAppInstance(int& argc, char** argv);
void _ApplicationAddMenuHandlers();
// Creates and opens the comparison window, the application's main window.
void _MakeDefaultView();

// Shut-down: releases the cached globals in order: the pointing-hand cursor,
// the windows, the menu bar, the file type.
void ReleaseCachedGlobals();
