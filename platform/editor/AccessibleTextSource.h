#pragma once

#include <QString>

class QsciScintillaBase;

namespace platform {

// What the accessible text of a text area reads of it beyond the editor
// component's own messages, so that it needs to know nothing else of how the
// text area keeps its text.
class AccessibleTextSource {
public:
    virtual ~AccessibleTextSource() = default;

    // The component that shows the text and answers its messages.
    virtual QsciScintillaBase* Component() = 0;
    // The whole text; lines are separated by LF.
    virtual QString Text() const = 0;
    // Number of UTF-16 code units of Text().
    virtual int Length() const = 0;
    // The offset at which an existing line starts; the line count gives the
    // end of the text.
    virtual int LineOffset(long line) const = 0;
    virtual bool ReadOnly() const = 0;
    virtual bool Multiline() const = 0;
    // True when lines wrap at the text's width.
    virtual bool WrapsLines() const = 0;
};

} // namespace platform
