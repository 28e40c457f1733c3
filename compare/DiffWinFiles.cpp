#include <memory>
#include <new>
#include <utility>

#include "BinaryStream.h"
#include "DiffWin.h"
#include "Application.h"
#include "Keyboard.h"
#include "DocumentCount.h"
#include "FileTypes1.h"
#include "MemoryRoom.h"

namespace {

// The unit of a read: bytes are kept block by block, and the Esc key is
// tested after each block.
constexpr qsizetype kReadBlockSize = 1024;

QString PaneHelpTag() {
    return QStringLiteral(
        "ここへファイルをドロップすると、この領域の内容がファイルの内容に置き換わります。\r"
        "（複数ファイルドロップ可能）\r"
        "（ウィンドウ内はどこへでもドロップ可能）");
}

// Said when a text does not fit in memory; what the pane showed stays.
QString NoMemoryMessage(const QString& name) {
    return QStringLiteral("「%1」はメモリが足りないため表示できません。").arg(name);
}

} // namespace

void DiffWin::Event_Open() {
    txtBox(0)->SetHelpTag(PaneHelpTag());
    txtBox(1)->SetHelpTag(PaneHelpTag());

    // Until a file is loaded, a pane's kept bytes are its default text in UTF-8.
    textClone[0] = txtBox(0)->Text().toUtf8();
    textClone[1] = txtBox(1)->Text().toUtf8();

    for (std::size_t row = 0; row < kEncodingMenuRows.size(); ++row)
        TE[row] = kEncodingMenuRows[row].encoding;

    compare();
    updateDiffCanvas();
}

void DiffWin::WinBack_Open(platform::Rectangle* me) {
    me->AcceptFileDrop(FileTypes1::Any()->ToString());
}

void DiffWin::txtBox_Open(platform::TextArea* me) {
    me->AcceptFileDrop(FileTypes1::Any()->ToString());
}

void DiffWin::WinBack_DropObject(platform::Rectangle*, platform::DragItem& obj, int32_t) {
    respondDrop(obj, 0);
}

void DiffWin::txtBox_DropObject(platform::TextArea* me, platform::DragItem& obj, int32_t) {
    respondDrop(obj, me->Index());
}

// The first file goes to the pane dropped on (the left one for the
// background), a second file to the other pane; later items are not looked at.
void DiffWin::respondDrop(platform::DragItem& obj, int32_t index) {
    const int32_t target = index == 0 ? 0 : 1;
    const int32_t other = 1 - target;
    if (!obj.FolderItemAvailable())
        return;
    setTextBox(obj.FolderItem(), target, titleBox(target));
    if (obj.NextItem() && obj.FolderItemAvailable())
        setTextBox(obj.FolderItem(), other, titleBox(other));
}

std::optional<platform::BinaryStream::OpenFailure>
DiffWin::setTextBox(const platform::FolderItem& item, int32_t index, platform::TextArea* titleBox) {
    if (item.IsNull())
        return std::nullopt;
    // A link stands for its target, whose name the title then shows.
    const platform::FolderItem file = item.Alias() ? item.Target() : item;
    if (file.IsNull() || !file.Exists())
        return platform::BinaryStream::OpenFailure::NotFound;
    const QString title = titleBox->Text();
    QByteArray bytes;
    bool fits = true;
    try {
        // Esc also stops a wait for a read that does not return. Room for
        // the whole file is made as it opens.
        platform::BinaryStream::OpenFailure failure;
        std::unique_ptr<platform::BinaryStream> stream =
            file.OpenAsBinaryFile(platform::Keyboard::AsyncEscapeDown, &failure);
        if (!stream)
            return failure;
        // The read holds the event loop, so the title is painted now.
        titleBox->SetText(QStringLiteral("読込み中（Escキーで中断可）"));
        titleBox->Refresh(true);
        while (!stream->AtEnd()) {
            stream->Read(kReadBlockSize);
            if (platform::Keyboard::AsyncEscapeDown())
                break;
        }
        bytes = stream->TakeBytes();
    } catch (const std::bad_alloc&) {
        fits = false;
    }

    QByteArray kept = std::exchange(textClone[index], std::move(bytes));
    if (!fits || !setTxEnc(index)) {
        // The refused bytes are let go before the message holds the program.
        std::swap(textClone[index], kept);
        kept = QByteArray();
        titleBox->SetText(title);
        platform::Application::MsgBox(NoMemoryMessage(file.DisplayName()));
        return std::nullopt;
    }
    titleBox->SetText(file.DisplayName());
    return std::nullopt;
}

// Shows the pane's kept bytes in its chosen encoding; the banner tells
// whether both panes now hold the same text.
bool DiffWin::setTxEnc(int32_t index) {
    platform::TextArea* pane = txtBox(index);
    const QString font = pane->TextFont();
    pane->SetTextFont(kEncodingMenuRows.at(encodingMode[index]).fixedPitch
                          ? QStringLiteral("Monaco")
                          : QStringLiteral("System"));
    if (!pane->SetText(textClone[index], TE.at(encodingMode[index]).value())) {
        pane->SetTextFont(font);
        return false;
    }
    SameFilm()->SetVisible(txtBox(0)->SameText(*txtBox(1)));
    return true;
}

// A text is taken only when what showing and comparing it will cost fits in
// the memory that the program may still use.
bool DiffWin::txtBox_Affordable(platform::TextArea* me, const platform::TextShape& shape) {
    const platform::TextArea* other = txtBox(me->Index() == 0 ? 1 : 0);
    return platform::FitsInMemory(shape, static_cast<std::uint64_t>(other->LineCount()),
                                  platform::MemoryRoom::Now());
}

void DiffWin::txtBox_NoMemoryToShow(platform::TextArea* me) {
    platform::Application::MsgBox(NoMemoryMessage(titleBox(me->Index())->Text()));
}

void DiffWin::TEBmenu_Open(platform::BevelButton* me) {
    for (const EncodingMenuRow& row : kEncodingMenuRows)
        me->AddRow(row.label.toString());
    me->SetMenuValue(0);
    me->SetCaption(me->List(0));
}

void DiffWin::TEBmenu_Action(platform::BevelButton* me) {
    const int32_t shown = encodingMode[me->Index()];
    me->SetCaption(me->List(me->MenuValue()));
    encodingMode[me->Index()] = me->MenuValue();
    if (!setTxEnc(me->Index())) {
        // The pane still shows its text in the encoding it had.
        encodingMode[me->Index()] = shown;
        me->SetMenuValue(shown);
        me->SetCaption(me->List(shown));
        platform::Application::MsgBox(NoMemoryMessage(titleBox(me->Index())->Text()));
    }
}

void DiffWin::Timer3_Action(platform::Timer*) {
    fCount = 0;
}

void DiffWin::Event_Deactivate() {
    fCount = 0;
}
