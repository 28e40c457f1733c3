#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

namespace platform {

class TextArea;

// What screen readers and input aids see of a text area. The editor
// component brings an accessible text of its own, made for every text area
// that has once had the focus (Qt raises a focus event for it even when no
// assistive technology listens), which counts the characters from the start
// of the text at every edit, caret move and paint: typing at the end of a
// long text then cost in proportion to the whole text. This one answers every
// offset from the text's line index, at the cost of one line at most.
class TextAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextAreaAccessible(TextArea* area);
    // Makes text areas answer with this class rather than the component's.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text t) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TextArea* Area() const;
};

} // namespace platform
