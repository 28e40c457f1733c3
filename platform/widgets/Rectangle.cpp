/*
 * Draws a bordered rectangle by filling the whole widget in the border color, then filling its
 * inside in the fill color.
 */
#include "Rectangle.h"

#include <QPainter>

namespace platform {

Rectangle::Rectangle(platform::Window* window, QWidget* content, const QString& name, int index)
    : QWidget(content), Control(this, window, name, index) {}

void Rectangle::SetFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void Rectangle::SetBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void Rectangle::SetBorderWidth(int width) {
    borderWidth_ = width;
    update();
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), border_);
    const int b = borderWidth_;
    // The inside is inset by the border width on every side: with b = 2, a 100 by 50 rectangle is
    // filled 96 by 46 at (2, 2).
    painter.fillRect(rect().adjusted(b, b, -b, -b), fill_);
}

} // namespace platform
