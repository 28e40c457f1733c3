#pragma once

namespace platform {

// What the Edit menu does with the text that has the keyboard focus, so that
// the menu needs to know nothing of how a text keeps its characters.
class EditableText {
public:
    virtual ~EditableText() = default;

    // The text that has the keyboard focus (or holds the widget that has it);
    // null when no text has it.
    static EditableText* Focused();

    virtual bool IsEditable() const = 0;
    virtual bool HasSelection() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanPaste() const = 0;

    virtual void Undo() = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    // Removes the selected characters; nothing happens in a read-only text.
    virtual void DeleteSelection() = 0;
    virtual void SelectAll() = 0;
};

} // namespace platform
