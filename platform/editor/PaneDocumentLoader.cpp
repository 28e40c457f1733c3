#include "PaneDocumentLoader.h"

#include <Qsci/qsciglobal.h>
#include <Qsci/qsciscintillabase.h>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "HugePages.h"

// The loader's interface below was checked against the header of this
// version of the component; a newer one may order or type it otherwise.
static_assert(QSCINTILLA_VERSION == 0x020d03,
              "check ILoader against the editor component's ILoader.h, then this version");

// The editor component's loader (SCI_CREATELOADER): text added to it becomes
// a document that no view watches while it grows, so loading costs no
// notifications and no redraws. Declared here as the component defines it,
// under the component's own name, so that the object the component returns
// is of this type for every check of dynamic types.
class ILoader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;

protected:
    ~ILoader() = default;
};

namespace platform {

namespace {

// Pieces handed to the component at once; larger ones are split.
constexpr std::size_t kFeedSize = std::size_t(1) << 22;

// The component's own call for messages with arguments, which returns
// pointers whole as an integer of their size.
using DirectFunction = std::intptr_t (*)(void* editor, unsigned int message, std::uintptr_t wParam,
                                         std::intptr_t lParam);

ILoader* CreateLoader(QsciScintillaBase& editor, qsizetype expectedBytes, bool styled) {
    const auto call = reinterpret_cast<DirectFunction>(
        editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETDIRECTFUNCTION));
    void* const self = editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETDIRECTPOINTER);
    const std::intptr_t options =
        (styled ? 0 : QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE) |
        QsciScintillaBase::SC_DOCUMENTOPTION_TEXT_LARGE;
    return reinterpret_cast<ILoader*>(call(self, QsciScintillaBase::SCI_CREATELOADER,
                                           static_cast<std::uintptr_t>(expectedBytes), options));
}

} // namespace

PaneDocumentLoader::PaneDocumentLoader(QsciScintillaBase& editor, qsizetype expectedBytes,
                                       bool styled) {
    // The component makes room for the whole text at once, then fills it.
    AdviseHugePagesForNextBlock(std::size_t(std::max<qsizetype>(expectedBytes, 0)));
    try {
        loader_ = CreateLoader(editor, expectedBytes, styled);
    } catch (const std::bad_alloc&) {
        loader_ = nullptr;
    }
    failed_ = !loader_;
}

PaneDocumentLoader::~PaneDocumentLoader() {
    if (loader_)
        loader_->Release();
}

void PaneDocumentLoader::Feed(const char* data, std::size_t size) {
    if (failed_)
        return;
    for (std::size_t at = 0; at < size;) {
        const auto* lf = static_cast<const char*>(std::memchr(data + at, '\n', size - at));
        const std::size_t end = lf ? static_cast<std::size_t>(lf - data) : size;
        lineSoFar_ += end - at;
        longestLine_ = std::max(longestLine_, lineSoFar_);
        if (lf) {
            lineSoFar_ = 0;
            ++lines_;
        }
        at = end + (lf ? 1 : 0);
    }
    while (size > 0) {
        const std::size_t piece = std::min(size, kFeedSize);
        fed_ += piece;
        if (fed_ > refuseBeyond_ ||
            loader_->AddData(data, static_cast<std::ptrdiff_t>(piece)) != 0) {
            failed_ = true;
            return;
        }
        data += piece;
        size -= piece;
    }
}

void PaneDocumentLoader::AddUtf8(const char* data, std::size_t size) {
    if (size == 0 || failed_)
        return;
    if (pendingCr_ && data[0] == '\n') {
        ++data;
        --size;
    }
    pendingCr_ = false;
    const char* cr = static_cast<const char*>(std::memchr(data, '\r', size));
    if (!cr) {
        Feed(data, size);
        return;
    }
    // Only this piece is rewritten; the bytes before its first CR go as they are.
    const std::size_t before = static_cast<std::size_t>(cr - data);
    Feed(data, before);
    unified_.resize(0);
    unified_.reserve(static_cast<qsizetype>(size - before));
    for (std::size_t i = before; i < size; ++i) {
        if (data[i] != '\r') {
            unified_.append(data[i]);
            continue;
        }
        unified_.append('\n');
        if (i + 1 < size && data[i + 1] == '\n')
            ++i;
        else if (i + 1 == size)
            pendingCr_ = true;
    }
    Feed(unified_.constData(), static_cast<std::size_t>(unified_.size()));
}

void PaneDocumentLoader::AddUtf16(QStringView text) {
    if (failed_)
        return;
    QString joined;
    if (highSurrogate_ && !text.isEmpty()) {
        joined.reserve(2);
        joined.append(QChar(highSurrogate_));
        joined.append(text.front());
        text = text.sliced(1);
        highSurrogate_ = 0;
        const QByteArray pair = joined.toUtf8();
        AddUtf8(pair.constData(), static_cast<std::size_t>(pair.size()));
    }
    if (!text.isEmpty() && QChar::isHighSurrogate(text.back().unicode())) {
        highSurrogate_ = text.back().unicode();
        text.chop(1);
    }
    const QByteArray utf8 = text.toUtf8();
    AddUtf8(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void* PaneDocumentLoader::TakeDocument() {
    if (highSurrogate_) {
        // A lone half at the very end shows as the replacement character.
        const QByteArray lone = QString(QChar(highSurrogate_)).toUtf8();
        highSurrogate_ = 0;
        AddUtf8(lone.constData(), static_cast<std::size_t>(lone.size()));
    }
    if (failed_)
        return nullptr;
    void* document = loader_->ConvertToDocument();
    loader_ = nullptr;
    return document;
}

} // namespace platform
