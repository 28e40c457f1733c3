#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text that an input method is still composing. The editor component puts it
// into its document, to draw it in place, and takes it out again at every
// step of the composition; it is no part of the text until it is committed.
// This follows where it stands, from the document's changes, so that the
// text can be read without it.
class InputComposition {
public:
    // Around the component's handling of one input method event: whether
    // the event carries text still being composed (rather than committed
    // text or none).
    void BeginEvent(bool composing);
    void EndEvent() { inEvent_ = false; }

    // Follows one change of the document (byte positions); false when the
    // change is only the composed text coming or going, true when it changes
    // the committed text.
    bool Note(bool inserted, long position, long length);

    // The document was replaced: nothing is being composed in it.
    void Clear() { start_ = end_ = 0; }

    // The document's text without the composed text: the document itself
    // when nothing is being composed, else a copy kept in storage.
    std::string_view Committed(std::string_view document, std::string& storage) const;

    bool Composing() const { return end_ > start_; }

private:
    bool inEvent_ = false;
    bool composingEvent_ = false;
    long start_ = 0; // the composed text's byte range in the document
    long end_ = 0;
};

} // namespace platform
