#pragma once

#include <QDropEvent>

namespace platform {

// Files dropped on the program are only read. A drag of files is therefore
// taken as a copy whatever it proposes: after a move the program the files
// come from (a file manager, with Shift held) would delete them. A drag that
// offers only a move (a GTK file manager's, with Shift held) is taken as a
// copy too, where the desktop's drag protocol lets the target say so (X's
// does); elsewhere it is refused. Returns whether the drag was taken.
bool AcceptFilesAsCopy(QDropEvent& event);

// A drag from another program that a window or control took (text dragged
// from an editor, files) is told to its source as a copy, after the window
// has handled it: a source told Move deletes what was dragged. Where the
// protocol cannot say Copy for a drag that offers none, the drag is refused.
// Qt lets an event take only an offered action, and a window takes over its
// controls' answer through it; hence this runs once the whole event is done.
void ReportDropFromElsewhereAsCopy(QEvent& event);

} // namespace platform
