#include "ParavueIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

// The executable's folder, its parent, then that folder's child "Resources".
std::optional<QDir> applicationBundleResources() {
    const QString executable = QCoreApplication::applicationFilePath();
    if (executable.isEmpty())
        return std::nullopt;
    QDir folder = QFileInfo(executable).absoluteDir();
    if (!folder.cdUp())
        return std::nullopt;
    return QDir(folder.filePath(QStringLiteral("Resources")));
}

// Installed, the program has no Resources folder: its picture is the icon
// that the install puts into the desktop's icon theme, found from the
// program's own folder (PREFIX/bin -> PREFIX/share/icons/...).
QString installedPicture() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(PARAVUE_INSTALLED_PICTURE));
}

} // namespace

platform::Picture ParavueIcon() {
    static platform::Picture pic;
    if (pic)
        return pic;
    const std::optional<QDir> resources = applicationBundleResources();
    if (!resources)
        return nullptr;
    auto picture = std::make_shared<QImage>();
    if (picture->load(resources->filePath(QStringLiteral("Paravue Icon.png")), "PNG") ||
        picture->load(installedPicture(), "PNG"))
        pic = std::move(picture);
    return pic;
}
