#include "App.h"

int32_t fCount = 0;

void App::Event_OpenDocument(const QFileInfo&) {}
