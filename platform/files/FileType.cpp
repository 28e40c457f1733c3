/*
 * Keeps a process-wide list of FileType objects: ToString adds an object, any setter or the
 * destructor takes it out, and RegisteredTypeMatches searches the list by name and path.
 */
#include "FileType.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::vector<FileType*>& Registry() {
    // Holds raw pointers, so an object must leave the list before it is destroyed, which the
    // destructor sees to; the static is built on first use.
    static std::vector<FileType*> registry;
    return registry;
}
} // namespace

FileType::~FileType() {
    Withdraw();
}

void FileType::SetName(const QString& name) {
    Withdraw();
    name_ = name;
}

void FileType::SetExtensions(const QString& extensions) {
    Withdraw();
    extensions_ = extensions;
}

void FileType::SetMacType(const QString& macType) {
    Withdraw();
    macType_ = macType;
}

void FileType::SetMacCreator(const QString& macCreator) {
    Withdraw();
    macCreator_ = macCreator;
}

QString FileType::ToString() {
    if (!registered_) {
        registered_ = true;
        // Counts only the change from unregistered to registered, so repeated ToString calls with
        // no setter in between count once.
        ++registrations_;
        Registry().push_back(this);
    }
    return name_;
}

void FileType::Withdraw() {
    if (!registered_)
        return;
    registered_ = false;
    std::erase(Registry(), this);
}

bool FileType::Matches(const QString& path) const {
    if (extensions_.isEmpty())
        return macType_ == QLatin1String("????");
    const QString suffix = QFileInfo(path).suffix();
    const auto list = extensions_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A leading '.' is dropped and case is ignored, so ".TXT" accepts notes.txt.
    return std::any_of(list.begin(), list.end(), [&](QString e) {
        if (e.startsWith(QLatin1Char('.')))
            e.remove(0, 1);
        return e.compare(suffix, Qt::CaseInsensitive) == 0;
    });
}

bool FileType::RegisteredTypeMatches(const QString& typeName, const QString& path) {
    const auto& registry = Registry();
    return std::any_of(registry.begin(), registry.end(),
                       [&](const FileType* t) { return t->name_ == typeName && t->Matches(path); });
}

} // namespace platform
