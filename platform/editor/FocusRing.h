#pragma once

#include <QWidget>

namespace platform {

// A ring in the highlight colour drawn over the edge of a control while it
// has the keyboard focus, so that a control that shows no caret (a read-only
// title) still shows where the keys go.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* control_;
};

} // namespace platform
