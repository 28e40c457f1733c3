/*
 * A tool button that either runs Action on a click or, when it has a menu, pops up its rows at
 * once and runs Action with MenuValue set to the chosen row. Each row is kept both in rows_ and as
 * a menu action.
 */
#include "BevelButton.h"

#include <QMenu>

#include "Fonts.h"

namespace platform {

BevelButton::BevelButton(platform::Window* window, QWidget* content, const QString& name, int index)
    : QToolButton(content), Control(this, window, name, index) {
    // Clicking the button leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    ApplyFont();
    connect(this, &QToolButton::clicked, this, [this] {
        // With a menu, the press opens the menu, and Action comes from RowChosen instead.
        if (hasMenu_ == NoMenu && Action)
            Action();
    });
}

void BevelButton::SetTextSize(int size) {
    size_ = size;
    ApplyFont();
}

void BevelButton::SetBold(bool bold) {
    bold_ = bold;
    ApplyFont();
}

void BevelButton::ApplyFont() {
    QFont font = FontByName(QStringLiteral("System"));
    ApplyTextSize(font, size_);
    font.setBold(bold_);
    setFont(font);
}

void BevelButton::SetHasMenu(int kind) {
    hasMenu_ = kind;
    // The menu is made once; asking for a menu again while one exists only records the kind.
    if (kind != NoMenu && !menu_) {
        menu_ = new QMenu(this);
        setMenu(menu_);
        setPopupMode(QToolButton::InstantPopup);
    } else if (kind == NoMenu && menu_) {
        // Dropping the menu also drops every row, so rows added later start again at 0.
        setMenu(nullptr);
        delete menu_;
        menu_ = nullptr;
        rows_.clear();
    }
}

void BevelButton::AddRow(const QString& text) {
    if (!menu_)
        SetHasMenu(PopupMenu);
    // Each row keeps the index it was added at; for example, the third AddRow reports row 2.
    const int row = static_cast<int>(rows_.size());
    rows_.append(text);
    QAction* action = menu_->addAction(text);
    connect(action, &QAction::triggered, this, [this, row] { RowChosen(row); });
}

QString BevelButton::List(int row) const {
    return row >= 0 && row < rows_.size() ? rows_.at(row) : QString();
}

void BevelButton::RowChosen(int row) {
    // Set before Action so that the handler reads the chosen row.
    menuValue_ = row;
    if (Action)
        Action();
}

} // namespace platform
