/*
 * Builds a fixed table of keys, modifier masks and editor commands, and gives the editor component
 * exactly those bindings. Apply clears every binding the component has, then assigns each table
 * row in order. Typed copies a key press and drops its text when Ctrl is held without Alt. Nothing
 * is kept between calls, so both may run at any time.
 */
#include "TextFieldKeys.h"

#include <Qsci/qsciscintillabase.h>

namespace platform::TextFieldKeys {

namespace {

using Sci = QsciScintillaBase;

// One row of the table: a Scintilla key code or an uppercase letter, a mask of SCMOD_ bits, and
// the SCI_ command that the key runs.
struct Binding {
    int key;
    int modifiers;
    int command;
};

constexpr int kNone = Sci::SCMOD_NORM;
constexpr int kShift = Sci::SCMOD_SHIFT;
constexpr int kCtrl = Sci::SCMOD_CTRL;
// A mask may combine modifiers; a row matches only its exact combination, so Ctrl+Shift needs its
// own rows.
constexpr int kCtrlShift = Sci::SCMOD_CTRL | Sci::SCMOD_SHIFT;

// Several rows share a command (Backspace with or without Shift, Ctrl+Y and Ctrl+Shift+Z), so a
// key can differ from the one the command is usually known by.
constexpr Binding kBindings[] = {
    // Moving, and with Shift selecting.
    {Sci::SCK_LEFT, kNone, Sci::SCI_CHARLEFT},
    {Sci::SCK_LEFT, kShift, Sci::SCI_CHARLEFTEXTEND},
    {Sci::SCK_LEFT, kCtrl, Sci::SCI_WORDLEFT},
    {Sci::SCK_LEFT, kCtrlShift, Sci::SCI_WORDLEFTEXTEND},
    {Sci::SCK_RIGHT, kNone, Sci::SCI_CHARRIGHT},
    {Sci::SCK_RIGHT, kShift, Sci::SCI_CHARRIGHTEXTEND},
    {Sci::SCK_RIGHT, kCtrl, Sci::SCI_WORDRIGHT},
    {Sci::SCK_RIGHT, kCtrlShift, Sci::SCI_WORDRIGHTEXTEND},
    {Sci::SCK_UP, kNone, Sci::SCI_LINEUP},
    {Sci::SCK_UP, kShift, Sci::SCI_LINEUPEXTEND},
    {Sci::SCK_DOWN, kNone, Sci::SCI_LINEDOWN},
    {Sci::SCK_DOWN, kShift, Sci::SCI_LINEDOWNEXTEND},
    // Home and End go to the ends of the line as shown, not to its first
    // non-blank character.
    {Sci::SCK_HOME, kNone, Sci::SCI_HOMEDISPLAY},
    {Sci::SCK_HOME, kShift, Sci::SCI_HOMEDISPLAYEXTEND},
    {Sci::SCK_HOME, kCtrl, Sci::SCI_DOCUMENTSTART},
    {Sci::SCK_HOME, kCtrlShift, Sci::SCI_DOCUMENTSTARTEXTEND},
    {Sci::SCK_END, kNone, Sci::SCI_LINEENDDISPLAY},
    {Sci::SCK_END, kShift, Sci::SCI_LINEENDDISPLAYEXTEND},
    {Sci::SCK_END, kCtrl, Sci::SCI_DOCUMENTEND},
    {Sci::SCK_END, kCtrlShift, Sci::SCI_DOCUMENTENDEXTEND},
    {Sci::SCK_PRIOR, kNone, Sci::SCI_PAGEUP},
    {Sci::SCK_PRIOR, kShift, Sci::SCI_PAGEUPEXTEND},
    {Sci::SCK_NEXT, kNone, Sci::SCI_PAGEDOWN},
    {Sci::SCK_NEXT, kShift, Sci::SCI_PAGEDOWNEXTEND},
    // Deleting a character or a word.
    {Sci::SCK_BACK, kNone, Sci::SCI_DELETEBACK},
    {Sci::SCK_BACK, kShift, Sci::SCI_DELETEBACK},
    {Sci::SCK_BACK, kCtrl, Sci::SCI_DELWORDLEFT},
    {Sci::SCK_DELETE, kNone, Sci::SCI_CLEAR},
    {Sci::SCK_DELETE, kCtrl, Sci::SCI_DELWORDRIGHT},
    {Sci::SCK_RETURN, kNone, Sci::SCI_NEWLINE},
    {Sci::SCK_RETURN, kShift, Sci::SCI_NEWLINE},
    // The Edit menu's commands, for a window whose menu bar does not take
    // them, with the desktop's other keys for cut, copy and paste; and redo.
    {'Z', kCtrl, Sci::SCI_UNDO},
    {'X', kCtrl, Sci::SCI_CUT},
    {Sci::SCK_DELETE, kShift, Sci::SCI_CUT},
    {'C', kCtrl, Sci::SCI_COPY},
    {Sci::SCK_INSERT, kCtrl, Sci::SCI_COPY},
    {'V', kCtrl, Sci::SCI_PASTE},
    {Sci::SCK_INSERT, kShift, Sci::SCI_PASTE},
    {'Y', kCtrl, Sci::SCI_REDO},
    {'Z', kCtrlShift, Sci::SCI_REDO},
};

} // namespace

void Apply(QsciScintillaBase& text) {
    // Clearing first leaves the component with only the rows below, whatever it came with.
    text.SendScintilla(Sci::SCI_CLEARALLCMDKEYS);
    for (const Binding& binding : kBindings)
        text.SendScintilla(Sci::SCI_ASSIGNCMDKEY,
                           static_cast<unsigned long>(binding.key | binding.modifiers << 16),
                           static_cast<long>(binding.command));
}

QKeyEvent Typed(const QKeyEvent& press) {
    const Qt::KeyboardModifiers held = press.modifiers() & ~Qt::KeypadModifier;
    // Ctrl together with Alt is let through with its text, so AltGr characters still type.
    const bool chord = (held & Qt::ControlModifier) && !(held & Qt::AltModifier);
    // All fields are copied; only the text is emptied for a chord. Ctrl+Shift+Z keeps its key,
    // modifiers and repeat count but carries no text.
    return QKeyEvent(press.type(), press.key(), press.modifiers(), press.nativeScanCode(),
                     press.nativeVirtualKey(), press.nativeModifiers(),
                     chord ? QString() : press.text(), press.isAutoRepeat(),
                     static_cast<quint16>(press.count()), press.device());
}

} // namespace platform::TextFieldKeys
