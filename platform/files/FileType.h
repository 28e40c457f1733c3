#pragma once

#include <QString>

namespace platform {

// A file type that drop targets accept by name. Converting the type to its
// string form (its Name) registers it with the run time, once; changing any
// of its properties withdraws the registration until the next conversion.
class FileType {
public:
    FileType() = default;
    FileType(const FileType&) = delete;
    FileType& operator=(const FileType&) = delete;
    ~FileType();

    QString Name() const { return name_; }
    QString Extensions() const { return extensions_; }
    QString MacType() const { return macType_; }
    QString MacCreator() const { return macCreator_; }
    void SetName(const QString& name);
    void SetExtensions(const QString& extensions);
    void SetMacType(const QString& macType);
    void SetMacCreator(const QString& macCreator);

    // The string form: the Name. Registers the type if it is not registered.
    QString ToString();

    bool IsRegistered() const { return registered_; }
    // How often the type has been registered since it was made.
    int RegistrationCount() const { return registrations_; }

    // True when a registered type of that name accepts the file at path: a
    // type with no extension and the wildcard Mac type "????" accepts every
    // file; otherwise the file's suffix must be one of the ';'-separated
    // extensions.
    static bool RegisteredTypeMatches(const QString& typeName, const QString& path);

private:
    void Withdraw();
    bool Matches(const QString& path) const;

    QString name_;
    QString extensions_;
    QString macType_;
    QString macCreator_;
    bool registered_ = false;
    int registrations_ = 0;
};

} // namespace platform
