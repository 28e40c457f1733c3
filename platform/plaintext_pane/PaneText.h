#pragma once

#include <QChar>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

namespace platform {

// How a text area keeps text so that only a line end starts a new line and
// line k of the text is line k of the pane.
//
// The text document turns CR, LF, U+2029 and the frame marks U+FDD0/U+FDD1
// into block breaks and lays U+2028 out as a line break. Line ends (CR LF,
// CR, LF) are unified to LF; each of the other characters is shown by a
// stand-in glyph of the same length that carries its original in its
// character format, so that the text read back is the text that was set.
namespace pane_text {

// CR LF and lone CR become LF.
QString UnifyLineEnds(QString text);

// True when c must be shown by a stand-in.
bool NeedsStandIn(QChar c);

// Inserts text (line ends already unified) at the cursor as one edit,
// showing the characters that need it by stand-ins. Returns True when a
// stand-in was inserted.
bool Insert(QTextCursor& cursor, const QString& text);

// Puts the originals of the stand-ins among the document's positions
// [from, from + text.size()) back into text, which holds those positions.
void RestoreStandIns(const QTextDocument& document, int from, QString& text);

// True when the format is that of a stand-in.
bool IsStandInFormat(const QTextCharFormat& format);

} // namespace pane_text
} // namespace platform
