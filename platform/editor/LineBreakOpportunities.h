#pragma once

class QString;
class QsciScintillaBase;

namespace platform {

// The component wraps a line after a blank or where the style changes, and
// anywhere at all in a run that has neither. Japanese has no blanks, so rows
// began with "。" or "、" and list numbers stood alone on a row. This gives
// the component the Unicode line-breaking rules: every place where they allow
// a break becomes a change between two styles that look the same.
//
// For read-only texts whose document keeps styles (see PaneDocumentLoader):
// an edit would leave the marks where they were. text is the editor's whole
// text.
void MarkLineBreakOpportunities(QsciScintillaBase& editor, const QString& text);

} // namespace platform
