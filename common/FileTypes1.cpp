/*
 * Owns the single type "any": _Initialize builds it, Any hands out a raw pointer to it, and
 * Release destroys it.
 */
#include "FileTypes1.h"

std::unique_ptr<platform::FileType> FileTypes1::pAny;

void FileTypes1::_Initialize() {
    pAny = std::make_unique<platform::FileType>();
    pAny->SetName(QStringLiteral("any"));
    pAny->SetExtensions(QString());
    pAny->SetMacType(QStringLiteral("????"));
    pAny->SetMacCreator(QStringLiteral("????"));
    pAny->ToString();
}

platform::FileType* FileTypes1::Any() {
    return pAny.get();
}

void FileTypes1::Release() {
    pAny.reset();
}
