#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "Control.h"
#include "SingleListener.h"

namespace platform {

// A picture that code draws into; shared by whoever holds it.
using Picture = std::shared_ptr<QImage>;

// Makes a picture of the given size; depth is the bits per pixel (16 or 32).
Picture NewPicture(int width, int height, int depth);

// A drawing surface that shows its backdrop picture.
class Canvas : public QWidget, public Control {
    Q_OBJECT
public:
    Canvas(platform::Window* window, QWidget* content, const QString& name, int index = -1);

    // The picture the canvas shows; drawing into it after it is set shows once
    // the current event has ended.
    Picture Backdrop() const { return backdrop_; }
    void SetBackdrop(Picture picture);

    void SetAcceptFocus(bool accept);
    // With AcceptTabs the Tab key reaches KeyDown instead of moving the focus.
    void SetAcceptTabs(bool accept) { acceptTabs_ = accept; }

    // Wheel turns in lines: deltaY positive when scrolling down. True marks
    // the turn as handled.
    SingleListener<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
    // The typed key as text ("\t" for Tab); True marks it as handled.
    SingleListener<bool(const QString& key)> KeyDown;
    SingleListener<void()> GotFocus;
    SingleListener<void()> LostFocus;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Picture backdrop_;
    bool acceptTabs_ = false;
    QPoint wheelRemainder_; // eighths of a degree not yet turned into lines
};

} // namespace platform
