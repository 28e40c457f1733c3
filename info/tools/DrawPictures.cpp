// Build-time painter of the program's own pictures, drawn from plain shapes
// so that no font or outside artwork is needed:
//
//   paravue_draw_pictures icon SIZE <file.png>   the application picture, SIZE x SIZE
//   paravue_draw_pictures cursor <file.png>      the 32 x 32 pointing hand
//
// The hand's hot spot, the tip of its index finger, is at (12, 1).

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Two pages side by side with the comparison strip between them: light blue
// for agreeing lines, an amber band joining a block of differing lines.
// Drawn on a 128 x 128 grid, scaled to the size asked for. Each page shows
// ten lines of text where they stand at least two pixels apart, fewer at the
// small sizes of panels and menus, each with its edges on whole pixels, so
// that the lines stay apart instead of blurring into grey.
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = size / 128.0;
    p.scale(scale, scale);
    // A rectangle of the grid moved to whole pixels, at least a pixel high.
    const auto onPixels = [scale](const QRectF& r) {
        const double top = std::round(r.top() * scale);
        const double bottom = std::max(top + 1, std::round(r.bottom() * scale));
        return QRectF(QPointF(std::round(r.left() * scale), top) / scale,
                      QPointF(std::round(r.right() * scale), bottom) / scale);
    };

    QLinearGradient background(0, 0, 0, 128);
    background.setColorAt(0, QColor(0x3d, 0x5a, 0x80));
    background.setColorAt(1, QColor(0x1f, 0x2f, 0x48));
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(2, 2, 124, 124), 22, 22);

    const QRectF leftPage = onPixels(QRectF(14, 18, 40, 92));
    const QRectF rightPage = onPixels(QRectF(74, 18, 40, 92));
    const QRectF strip = onPixels(QRectF(56, 18, 16, 92));
    const QColor amber(0xff, 0xb3, 0x3b);

    // The lines: 8 units apart on the grid, or two pixels at the least.
    const int lines = std::min(10, int(80 * scale / 2));
    const double pitch = 80.0 / lines;
    const auto lineAt = [&](const QRectF& page, int i, double width) {
        return onPixels(QRectF(page.left() + 5, page.top() + 8 + i * pitch, width, pitch * 7 / 16));
    };
    // Lines 4-6 of ten on the left differ from lines 5-9 on the right.
    const int leftFirst = lines * 3 / 10, leftLast = lines * 6 / 10 - 1;
    const int rightFirst = lines * 4 / 10, rightLast = lines * 9 / 10 - 1;

    p.setBrush(QColor(0xb4, 0xdc, 0xf5));
    p.drawRect(strip);
    p.setBrush(amber);
    p.drawPolygon(QPolygonF({QPointF(strip.left(), lineAt(leftPage, leftFirst, 1).top()),
                             QPointF(strip.right(), lineAt(rightPage, rightFirst, 1).top()),
                             QPointF(strip.right(), lineAt(rightPage, rightLast, 1).bottom()),
                             QPointF(strip.left(), lineAt(leftPage, leftLast, 1).bottom())}));

    p.setBrush(QColor(0xfa, 0xfa, 0xf7));
    p.drawRoundedRect(leftPage, 3, 3);
    p.drawRoundedRect(rightPage, 3, 3);

    const auto drawLines = [&](const QRectF& page, int firstChanged, int lastChanged) {
        for (int i = 0; i < lines; ++i) {
            const double width = (i * 7 % 5 == 0) ? 22 : 30 - (i % 3) * 3;
            const bool changed = i >= firstChanged && i <= lastChanged;
            p.setBrush(changed ? amber : QColor(0x8a, 0x94, 0xa3));
            p.drawRoundedRect(lineAt(page, i, width), 1.5, 1.5);
        }
    };
    drawLines(leftPage, leftFirst, leftLast);
    drawLines(rightPage, rightFirst, rightLast);
    return image;
}

// A white hand with a black outline, index finger pointing up.
QImage drawCursor() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const auto rounded = [](const QRectF& r, double radius) {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        return path;
    };
    QPainterPath thumb = rounded(QRectF(-2.5, -2.5, 5, 11), 2.5);
    thumb = QTransform().translate(8.5, 17.5).rotate(-40).map(thumb);
    const QPainterPath hand = rounded(QRectF(9.5, 0.5, 5, 17), 2.5)              // index finger
                                  .united(rounded(QRectF(14.5, 8.5, 4, 10), 2))  // middle finger
                                  .united(rounded(QRectF(18.5, 10.5, 4, 9), 2))  // ring finger
                                  .united(rounded(QRectF(22.5, 12.5, 4, 8), 2))  // little finger
                                  .united(rounded(QRectF(9.5, 14.5, 17, 12), 4)) // palm
                                  .united(thumb);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the folded fingers.
    p.drawLine(QPointF(14.5, 12), QPointF(14.5, 16));
    p.drawLine(QPointF(18.5, 13), QPointF(18.5, 17));
    p.drawLine(QPointF(22.5, 14), QPointF(22.5, 18));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    const bool icon = argc == 4 && std::strcmp(argv[1], "icon") == 0 && std::atoi(argv[2]) > 0;
    const bool cursor = argc == 3 && std::strcmp(argv[1], "cursor") == 0;
    if (!icon && !cursor) {
        std::fprintf(stderr, "usage: paravue_draw_pictures icon SIZE <file.png> | cursor <file.png>\n");
        return 1;
    }
    const QImage image = icon ? drawIcon(std::atoi(argv[2])) : drawCursor();
    const char* file = argv[argc - 1];
    if (!image.save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "paravue_draw_pictures: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
