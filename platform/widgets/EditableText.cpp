/*
 * Finds the text with the keyboard focus by walking up from Qt's focus widget through its parents
 * to the first EditableText.
 */
#include "EditableText.h"

#include <QApplication>
#include <QWidget>

namespace platform {

EditableText* EditableText::Focused() {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (auto* text = dynamic_cast<EditableText*>(widget))
            return text;
    return nullptr;
}

} // namespace platform
