#include "InputComposition.h"

namespace platform {

void InputComposition::BeginEvent(bool composing) {
    inEvent_ = true;
    composingEvent_ = composing;
}

bool InputComposition::Note(bool inserted, long position, long length) {
    if (inEvent_) {
        // The component first takes back what it had shown of the
        // composition, then inserts the new state of it in one piece.
        if (!inserted && position >= start_ && position + length <= end_) {
            end_ -= length;
            return false;
        }
        if (inserted && composingEvent_) {
            if (!Composing())
                start_ = end_ = position;
            end_ += length;
            return false;
        }
    }
    // An edit of the committed text moves the composed text along; one in
    // the middle of it ends the composition as far as the text is concerned.
    if (Composing()) {
        const long shift = inserted ? length : -length;
        if (inserted ? position <= start_ : position + length <= start_) {
            start_ += shift;
            end_ += shift;
        } else if (position < end_) {
            Clear();
        }
    }
    return true;
}

std::string_view InputComposition::Committed(std::string_view document,
                                             std::string& storage) const {
    if (!Composing() || std::size_t(end_) > document.size())
        return document;
    storage.assign(document.substr(0, std::size_t(start_)));
    storage.append(document.substr(std::size_t(end_)));
    return storage;
}

} // namespace platform
