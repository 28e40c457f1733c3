#pragma once

#include <memory>

#include "TextDecoder.h"
#include "TextEncoding.h"

namespace platform {

// A fresh decoder for `encoding`.
std::unique_ptr<TextDecoder> OpenTextDecoder(TextEncoding encoding);

} // namespace platform
