// Asset packages and the built-in resources behind one lookup.
//
// A package is a ZIP archive whose entries are named TYPE/NAME (for example
// RCDATA/Ch06MedB or JPEG/Fon05YeB); it keeps its historical file name
// (KavCards06A.dll ...). A package file is looked for by its bare name in the
// program folder first and then in the family folder; nothing else is tried.
// The built-in resources live in Qt's resource system as :/pelko/TYPE/NAME.
// Resource names are matched without regard to case in both sources.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

struct zip;

namespace pelko {

enum class ResourceType { RcData, Jpeg, Gif, Bitmap, AniCursor, Cursor };

// "RCDATA", "JPEG", "GIF", "BITMAP", "ANICURSOR", "CURSOR".
QString ResourceTypeName(ResourceType type);
// The type for a folder or entry prefix, case-insensitive; nullopt when unknown.
std::optional<ResourceType> ResourceTypeFromName(const QString& name);

// Path of a package file by the search order (program folder, then family
// folder); empty when it is in neither place.
QString FindPackage(const QString& fileName);

// True when the package file exists in the program folder or the family folder.
bool PackagePresent(const QString& fileName);

// One opened package. Entries are indexed on open; Read() fetches the bytes.
class AssetPackage {
public:
    AssetPackage() = default;
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    // Opens `fileName` by the search order. False when neither place holds a
    // readable package.
    bool Open(const QString& fileName);
    // Opens the package at exactly this path.
    bool OpenPath(const QString& path);
    void Close();
    bool IsOpen() const { return archive_ != nullptr; }
    // The path that was opened (empty when closed).
    QString Path() const { return path_; }

    bool Contains(ResourceType type, const QString& name) const;
    // The bytes of a resource; nullopt when the package lacks it or it is unreadable.
    std::optional<QByteArray> Read(ResourceType type, const QString& name) const;
    // The names of every resource of a type, as stored.
    QStringList Names(ResourceType type) const;

private:
    ::zip* archive_ = nullptr;
    QString path_;
    QHash<QString, qint64> index_;  // "TYPE/NAME" upper-cased -> entry index
    QHash<QString, QString> stored_;  // same key -> entry name as stored
};

// A built-in resource (:/pelko/TYPE/NAME, name matched without regard to case).
std::optional<QByteArray> BuiltinResource(ResourceType type, const QString& name);
// True when the built-in source has that resource.
bool BuiltinResourceExists(ResourceType type, const QString& name);
// The Qt resource path of a built-in resource (empty when it does not exist);
// useful for APIs that want a file name (QMovie, QSoundEffect ...).
QString BuiltinResourcePath(ResourceType type, const QString& name);

// Either the built-in source (empty package name) or one opened package.
class ResourceSource {
public:
    // Empty name: the built-in source, always available. Otherwise the package
    // opened by the search order; false when it cannot be opened.
    bool Open(const QString& packageName);
    bool IsBuiltin() const { return builtin_; }
    const QString& PackageName() const { return name_; }
    std::optional<QByteArray> Read(ResourceType type, const QString& name) const;
    void Close();

private:
    bool builtin_ = true;
    QString name_;
    AssetPackage package_;
};

}  // namespace pelko
