#pragma once

#include <QByteArray>
#include <QStringView>
#include <cstddef>

class QsciScintillaBase;
class ILoader;

namespace platform {

// Builds the document that a text area shows from a text given in pieces,
// without a copy of the whole text: each piece is turned into UTF-8 and
// handed to the editor component's loader, which makes the line table as it
// goes. Line ends are unified on the way: CR LF and lone CR become LF, also
// where a CR LF is split between two pieces.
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
    // once; the loader takes no more text.
    void* TakeDocument();
    // The length in bytes of the longest line added so far.
    std::size_t LongestLine() const { return longestLine_; }

private:
    void Feed(const char* data, std::size_t size);

    ILoader* loader_ = nullptr;
    bool pendingCr_ = false;     // the last piece ended with a CR (already made LF)
    char16_t highSurrogate_ = 0; // the last UTF-16 piece ended with this half
    QByteArray unified_;         // room for a piece whose line ends change
    std::size_t lineSoFar_ = 0;  // bytes of the last line, which may go on
    std::size_t longestLine_ = 0;
};

} // namespace platform
