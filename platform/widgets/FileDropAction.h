#pragma once

#include <QDropEvent>

namespace platform {

// Files dropped on the program are only read. A drag of files is therefore
// taken as a copy whatever it proposes: after a move the program the files
// come from (a file manager, with Shift held) would delete them. A drag that
// offers no copy is refused. Returns whether the drag was taken.
bool AcceptFilesAsCopy(QDropEvent& event);

} // namespace platform
