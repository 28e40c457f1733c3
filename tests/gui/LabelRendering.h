#pragma once

// What a label really draws, rendered offscreen: its own rendering, the one it
// would have with room for all its lines, the first and the last row that
// carry ink, and the width that its text needs.

#include <QFontMetrics>
#include <QImage>
#include <algorithm>

#include "Label.h"

inline QImage shot(platform::Label* label) {
    return label->grab().toImage();
}

// The label rendered with room below it for every line of its text, then
// given back its own height.
inline QImage shotWithRoom(platform::Label* label) {
    const int height = label->Height();
    label->SetHeight(height + 200);
    const QImage image = shot(label);
    label->SetHeight(height);
    return image;
}

// The last row of a rendering that differs from its bottom-right pixel (the
// background of a rendering with room to spare); -1 when there is none.
inline int lastInkRow(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return y;
    return -1;
}

// The first row of a rendering that differs from its bottom-right pixel; -1
// when there is none.
inline int firstInkRow(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return y;
    return -1;
}

// The width that the label's widest line takes in the label's own font: its
// advance, which the underline follows, or its ink, whichever reaches further.
inline int widthNeeded(const platform::Label* label) {
    const QFontMetrics metrics = label->fontMetrics();
    int width = 0;
    for (const QString& line : label->Text().split(QChar(u'\r')))
        width = std::max(
            {width, metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1});
    return width;
}
