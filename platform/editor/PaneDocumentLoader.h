#pragma once

#include <QByteArray>
#include <QStringView>
#include <cstddef>
#include <cstdint>

class QsciScintillaBase;
class ILoader;

namespace platform {

// Builds the document that a text area shows from a text given in pieces,
// without a copy of the whole text: each piece is turned into UTF-8 and
// handed to the editor component's loader, which makes the line table as it
// goes. Line ends are unified on the way: CR LF and lone CR become LF, also
// where a CR LF is split between two pieces.
//
// When the component cannot make the loader or refuses a piece (it is out of
// memory), the loader takes no more text and gives no document.
class PaneDocumentLoader {
public:
    // A styled document keeps a style for every byte, which wrapping can
    // follow; others keep none, which halves the memory a text takes.
    explicit PaneDocumentLoader(QsciScintillaBase& editor, qsizetype expectedBytes = 0,
                                bool styled = false);
    ~PaneDocumentLoader();
    PaneDocumentLoader(const PaneDocumentLoader&) = delete;
    PaneDocumentLoader& operator=(const PaneDocumentLoader&) = delete;

    // Appends valid UTF-8; a piece may end in the middle of a character only
    // if the next piece completes it.
    void AddUtf8(const char* data, std::size_t size);
    // Appends UTF-16; a piece may end between the two halves of a surrogate
    // pair.
    void AddUtf16(QStringView text);
    // The finished document, to be set with SCI_SETDOCPOINTER and released
    // once; the loader takes no more text. None when the text did not all go in.
    void* TakeDocument();

    // For tests: loaders refuse a piece that takes their text past this many
    // bytes, as the component does when it runs out of memory.
    static void RefuseBeyondForTesting(std::size_t bytes) { refuseBeyond_ = bytes; }
    // The length in bytes of the longest line added so far.
    std::size_t LongestLine() const { return longestLine_; }
    // The number of lines added so far; no text is one line.
    std::size_t Lines() const { return lines_; }

private:
    void Feed(const char* data, std::size_t size);

    ILoader* loader_ = nullptr;
    bool failed_ = false;
    bool pendingCr_ = false;     // the last piece ended with a CR (already made LF)
    char16_t highSurrogate_ = 0; // the last UTF-16 piece ended with this half
    QByteArray unified_;         // room for a piece whose line ends change
    std::size_t lineSoFar_ = 0;  // bytes of the last line, which may go on
    std::size_t longestLine_ = 0;
    std::size_t lines_ = 1;
    std::size_t fed_ = 0;
    static inline std::size_t refuseBeyond_ = SIZE_MAX;
};

} // namespace platform
