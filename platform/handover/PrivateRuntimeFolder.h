#pragma once

#include <QString>

namespace platform {

// A folder of this user's that no other user can enter, for files such as
// local sockets: $XDG_RUNTIME_DIR, else a folder "paravue-<uid>" in the
// temporary folder, made when missing. Either is taken only when it is a
// real folder (no link) owned by this user with no access for others; the
// result is empty when neither is.
QString PrivateRuntimeFolder();

} // namespace platform
