#pragma once

#include <QStringList>
#include <QToolButton>

#include "Control.h"
#include "SingleListener.h"

class QMenu;

namespace platform {

// A push button that may carry a pop-up menu of rows.
class BevelButton : public QToolButton, public Control {
    Q_OBJECT
public:
    // HasMenu: 0 no menu, 1 the menu pops up when the button is pressed.
    enum MenuKind { NoMenu = 0, PopupMenu = 1 };

    BevelButton(platform::Window* window, QWidget* content, const QString& name, int index = -1);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetTextSize(int size);
    void SetBold(bool bold);

    int HasMenu() const { return hasMenu_; }
    void SetHasMenu(int kind);
    void AddRow(const QString& text);
    int ListCount() const { return static_cast<int>(rows_.size()); }
    // The text of a menu row; empty for a row that does not exist.
    QString List(int row) const;
    // The selected row; setting it in code raises no Action.
    int MenuValue() const { return menuValue_; }
    void SetMenuValue(int row) { menuValue_ = row; }

    // Raised by a click on a button without menu, or when the user picks a row.
    SingleListener<void()> Action;

private:
    void ApplyFont();
    void RowChosen(int row);

    QMenu* menu_ = nullptr;
    QStringList rows_;
    int menuValue_ = 0;
    int hasMenu_ = NoMenu;
    int size_ = 0;
    bool bold_ = false;
};

} // namespace platform
