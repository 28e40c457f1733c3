/*
 * Turns a design font name into a QFont. The result is the application font, that font with the
 * named family, or the system fixed-pitch font sized like the application font.
 */
#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace platform {

namespace {
bool IsKnownMonospaceFamily(const QString& name) {
    static const QStringList kMonospace = {
        QStringLiteral("Monaco"),     QStringLiteral("Menlo"),
        QStringLiteral("Courier"),    QStringLiteral("Courier New"),
        QStringLiteral("Osaka-Mono"), QStringLiteral("Osaka－等幅"),
        QStringLiteral("Consolas"),   QStringLiteral("Lucida Console"),
        QStringLiteral("SF Mono")};
    return kMonospace.contains(name, Qt::CaseInsensitive);
}
} // namespace

QFont FontByName(const QString& name) {
    // An empty name is treated like System.
    if (name.isEmpty() || name == QLatin1String("System"))
        return QApplication::font();
    if (QFontDatabase::hasFamily(name)) {
        QFont font = QApplication::font();
        font.setFamily(name);
        return font;
    }
    if (IsKnownMonospaceFamily(name)) {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setStyleHint(QFont::TypeWriter);
        // The fixed font takes the application font's pixel size, so a monospace fallback is as
        // large as the text around it.
        font.setPixelSize(QFontInfo(QApplication::font()).pixelSize());
        return font;
    }
    return QApplication::font();
}

// A size of 0 or below leaves the font's size as it is.
void ApplyTextSize(QFont& font, int size) {
    if (size > 0)
        font.setPixelSize(size);
}

} // namespace platform
