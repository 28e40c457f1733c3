#pragma once

#include <QLabel>

#include "Control.h"

namespace platform {

// A static text. Lines of its text may be separated by CR.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    enum Align { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

    Label(platform::Window* window, QWidget* content, const QString& name, int index = -1);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    void SetTextFont(const QString& fontName);
    // Pixels; 0 keeps the default size.
    void SetTextSize(int size);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderline(bool underline);
    void SetTextColor(const QColor& color);
    void SetTextAlign(int align);
    void SetMultiline(bool multiline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyFont();

    QString text_;
    QString fontName_ = QStringLiteral("System");
    int size_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

} // namespace platform
