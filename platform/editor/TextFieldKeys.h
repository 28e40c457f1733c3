#pragma once

#include <QKeyEvent>

class QsciScintillaBase;

// The keys of a text: those of a plain text field of the desktop and no
// others. The editor component comes with a code editor's keys (duplicate,
// cut, delete or swap the line, change case, overtype, zoom), which would
// change a pane's text with no command that names it.
namespace platform::TextFieldKeys {

// Replaces the component's key bindings by the text field's: moving and
// selecting by character, word, line, page and text; deleting a character or
// a word; a new line; undo, redo, cut, copy, paste and select all.
void Apply(QsciScintillaBase& text);

// The key press that the component is to see: a chord with Ctrl (and without
// Alt, which with Ctrl may stand for AltGr) types no character, as in a text
// field. Other presses come back as they were.
QKeyEvent Typed(const QKeyEvent& press);

} // namespace platform::TextFieldKeys
