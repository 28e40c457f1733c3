/*
 * Declares a Qt widget that is also a Control and keeps a fill colour, a border colour and a
 * border width. It overrides paintEvent, and by default the fill is white and the border black and
 * one unit wide.
 */
#pragma once

#include <QColor>
#include <QWidget>

#include "Control.h"

namespace platform {

// A filled rectangle with a border.
class Rectangle : public QWidget, public Control {
    Q_OBJECT
public:
    Rectangle(platform::Window* window, QWidget* content, const QString& name, int index = -1);

    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color);
    QColor BorderColor() const { return border_; }
    void SetBorderColor(const QColor& color);
    void SetBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
    // Only a setter exists for the width, so callers cannot read it back.
    int borderWidth_ = 1;
};

} // namespace platform
