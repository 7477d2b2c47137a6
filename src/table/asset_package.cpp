/*
 * Finds game resources by type and name, either among the pictures compiled into the program's Qt
 * resources or in a zip package found at the path ProgramFile gives, then the one FamilyFile
 * gives. Both sides key entries by the upper-cased "TYPE/NAME" string, so lookups ignore case.
 * AssetPackage holds an open archive and an index of its entries from OpenPath until Close or
 * destruction. ResourceSource chooses the built-in resources for an empty package name and
 * otherwise reads through its AssetPackage.
 */
#include "asset_package.h"

#include "program_folders.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <zip.h>

#include <array>

// The generated pictures are compiled into this static library; referencing
// their initialiser makes sure the linker keeps them.
static void InitBuiltinPictures() { Q_INIT_RESOURCE(pelko_pictures); }

namespace pelko {

namespace {

// ResourceTypeName indexes this array by the enum value and ResourceTypeFromName casts a position
// back, so the order must follow ResourceType.
constexpr std::array<const char*, 6> kTypeNames{"RCDATA", "JPEG", "GIF", "BITMAP", "ANICURSOR",
                                                "CURSOR"};
// No resource of ours comes near this; a larger entry is a damaged or hostile file.
constexpr zip_uint64_t kMaxEntrySize = 64u * 1024u * 1024u;

QString Key(ResourceType type, const QString& name) {
    // Type GIF and name "Menu1" give "GIF/MENU1".
    return (ResourceTypeName(type) + QLatin1Char('/') + name).toUpper();
}

// Index of the built-in resources: upper-cased "TYPE/NAME" -> resource path.
const QHash<QString, QString>& BuiltinIndex() {
    // The index is built once, under the mutex, on the first call; every later call returns the
    // same hash.
    static QMutex mutex;
    static QHash<QString, QString> index;
    static bool built = false;
    QMutexLocker lock(&mutex);
    if (!built) {
        InitBuiltinPictures();
        QDirIterator it(QStringLiteral(":/pelko"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Keys drop the ":/pelko/" prefix, so a file at ":/pelko/GIF/x.gif" answers a lookup
            // of type GIF, name "X.GIF".
            const QString rel = path.mid(QStringLiteral(":/pelko/").size());
            index.insert(rel.toUpper(), path);
        }
        built = true;
    }
    return index;
}

}  // namespace

QString ResourceTypeName(ResourceType type) {
    return QString::fromLatin1(kTypeNames[static_cast<size_t>(type)]);
}

std::optional<ResourceType> ResourceTypeFromName(const QString& name) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
        if (name.compare(QLatin1String(kTypeNames[i]), Qt::CaseInsensitive) == 0)
            return static_cast<ResourceType>(i);
    return std::nullopt;
}

QString FindPackage(const QString& fileName) {
    // A name with a slash is refused, so only a bare file name is looked for in the two folders,
    // in order.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return {};
    for (const QString& path : {ProgramFile(fileName), FamilyFile(fileName)})
        if (QFileInfo(path).isFile()) return path;
    return {};
}

bool PackagePresent(const QString& fileName) { return !FindPackage(fileName).isEmpty(); }

AssetPackage::~AssetPackage() { Close(); }

bool AssetPackage::Open(const QString& fileName) {
    // Closing first means a failed open leaves no archive open rather than the previous one.
    Close();
    // The first place that holds a readable package wins.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return false;
    for (const QString& path : {ProgramFile(fileName), FamilyFile(fileName)})
        if (QFileInfo(path).isFile() && OpenPath(path)) return true;
    return false;
}

bool AssetPackage::OpenPath(const QString& path) {
    Close();
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) return false;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) continue;
        const QString name = QString::fromUtf8(raw);
        const int slash = name.indexOf(QLatin1Char('/'));
        // An entry needs a type folder and a name after the first slash: "GIF/a.gif" is kept,
        // while "GIF/", "/a", slash-less names and unknown type folders are skipped.
        if (slash <= 0 || slash == name.size() - 1) continue;
        if (!ResourceTypeFromName(name.left(slash))) continue;
        // index_ maps the upper-cased name to the entry number for reading and stored_ to the name
        // as stored for Names; two names that differ only in case leave the later entry.
        const QString key = name.toUpper();
        index_.insert(key, i);
        stored_.insert(key, name);
    }
    archive_ = archive;
    path_ = path;
    return true;
}

void AssetPackage::Close() {
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
    path_.clear();
    index_.clear();
    stored_.clear();
}

bool AssetPackage::Contains(ResourceType type, const QString& name) const {
    return index_.contains(Key(type, name));
}

std::optional<QByteArray> AssetPackage::Read(ResourceType type, const QString& name) const {
    if (!archive_) return std::nullopt;
    const auto it = index_.constFind(Key(type, name));
    if (it == index_.constEnd()) return std::nullopt;
    const auto entry = static_cast<zip_uint64_t>(it.value());
    zip_stat_t st;
    zip_stat_init(&st);
    // An entry of unknown size or over 64 MiB is refused before any buffer is allocated.
    if (zip_stat_index(archive_, entry, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size > kMaxEntrySize)
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(archive_, entry, 0);
    if (!file) return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(file, bytes.data(), st.size);
    zip_fclose(file);
    // A failed or short read gives nullopt, never partial data.
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) return std::nullopt;
    return bytes;
}

QStringList AssetPackage::Names(ResourceType type) const {
    QStringList names;
    const QString prefix = ResourceTypeName(type) + QLatin1Char('/');
    for (auto it = stored_.constBegin(); it != stored_.constEnd(); ++it)
        if (it.key().startsWith(prefix)) names << it.value().mid(prefix.size());
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString BuiltinResourcePath(ResourceType type, const QString& name) {
    return BuiltinIndex().value(Key(type, name));
}

bool BuiltinResourceExists(ResourceType type, const QString& name) {
    return BuiltinIndex().contains(Key(type, name));
}

std::optional<QByteArray> BuiltinResource(ResourceType type, const QString& name) {
    const QString path = BuiltinResourcePath(type, name);
    // An unknown name has an empty path and so gives nullopt.
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool ResourceSource::Open(const QString& packageName) {
    Close();
    name_ = packageName;
    // An empty package name selects the built-in resources, and that choice cannot fail.
    builtin_ = packageName.isEmpty();
    if (builtin_) return true;
    // If the package fails to open, builtin_ stays false, so Read returns nullopt from the closed
    // package.
    return package_.Open(packageName);
}

std::optional<QByteArray> ResourceSource::Read(ResourceType type, const QString& name) const {
    if (builtin_) return BuiltinResource(type, name);
    return package_.Read(type, name);
}

void ResourceSource::Close() {
    package_.Close();
    // After Close, reads go to the built-in resources.
    builtin_ = true;
    name_.clear();
}

}  // namespace pelko
