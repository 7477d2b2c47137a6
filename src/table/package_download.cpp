/*
 * Fetches one downloadable file with libcurl into a ".download" file beside its place in the
 * family folder, checks it, and only then renames it over the old file. DownloadPackage turns a
 * kind into a file name through DownloadFileName and builds the address with DownloadAddress.
 * WriteChunk streams the body into a Sink, and DownloadedFileIsGood judges the finished temporary
 * file. When a feedback object is given, it is set busy around the transfer and plays one sound at
 * the end. For an unknown kind, it only plays the failure sound.
 */
#include "package_download.h"

#include "asset_package.h"
#include "picture_names.h"
#include "program_folders.h"
#include "service_addresses.h"

#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

namespace pelko {

namespace {

// Hard cap of 1 GiB (1024*1024*1024 bytes) on one body. WriteChunk refuses any chunk that would
// take the running total past it.
constexpr qint64 kMaxDownload = 1024LL * 1024 * 1024;
// Appended to the base address. DownloadAddress also uses it to recognise a base that already ends
// with it.
const char kDownloadPath[] = "/downloads/zirur/cards/";

// Per-transfer state given to libcurl as the write callback's user pointer: the open temporary
// file, the bytes written so far, and whether the callback gave up.
struct Sink {
    QFile* File;
    qint64 Written = 0;
    // Set when WriteChunk refused a chunk. libcurl then reports a write error, and this flag marks
    // the refusal as our own.
    bool Failed = false;
};

// libcurl write callback. Each call brings size*count bytes, and returning any other count makes
// libcurl abort the transfer. Example: with 1 GiB already written, any further non-empty chunk is
// refused.
size_t WriteChunk(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const qint64 n = static_cast<qint64>(size * count);
    // A short write to the file also counts as failure, so a full disk cannot leave a silently
    // truncated file.
    if (sink->Written + n > kMaxDownload || sink->File->write(data, n) != n) {
        sink->Failed = true;
        return 0;  // aborts the transfer
    }
    sink->Written += n;
    return size * count;
}

// Error pointers are optional throughout; a null pointer just drops the text.
void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

}  // namespace

std::string DefaultDownloadBase() { return BuiltInAddress(ServiceEndpoint::Downloads); }

// Example: bases "X" and "X//" both give X + "/downloads/zirur/cards/" + name, because trailing
// slashes are stripped first. A base already ending in the full path gets only the file name
// appended.
std::string DownloadAddress(const std::string& base, const QString& fileName) {
    std::string root = base;
    const std::string path = kDownloadPath;
    // Suffix test. The comparison runs only when the base is at least as long as the path, so a
    // short base cannot index before its start.
    if (root.size() >= path.size() && root.compare(root.size() - path.size(), path.size(), path) == 0)
        return root + fileName.toStdString();
    while (!root.empty() && root.back() == '/') root.pop_back();
    return root + path + fileName.toStdString();
}

// Two checks, chosen by file name. The station list must be readable, non-empty, free of zero
// bytes, and must not start like an HTML page. Every other file must open as an AssetPackage and
// list at least one resource of an accepted type.
bool DownloadedFileIsGood(const QString& path, const QString& fileName, QString* error) {
    if (fileName == kRadioStationList) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            SetError(error, QStringLiteral("cannot read the station list"));
            return false;
        }
        const QByteArray bytes = file.readAll();
        const QByteArray head = bytes.left(64).trimmed().toLower();
        // Only the first 64 bytes, trimmed and lower-cased, are tested for an HTML start. This
        // rejects a page served with status 200 in place of the list.
        if (bytes.isEmpty() || bytes.contains('\0') || head.startsWith("<!doctype") || head.startsWith("<html")) {
            SetError(error, QStringLiteral("the station list is not a text file"));
            return false;
        }
        return true;
    }
    AssetPackage package;
    if (!package.OpenPath(path)) {
        SetError(error, QStringLiteral("%1 is not a package").arg(fileName));
        return false;
    }
    // Every package holds resources; the background package holds JPEG pictures,
    // the card, voice and graphics packages PNG or WAV data.
    ResourceType expected = ResourceType::RcData;
    // The background package is checked for Jpeg names, every other package for RcData names.
    if (fileName == kBackgroundPackage) expected = ResourceType::Jpeg;
    bool any = !package.Names(expected).isEmpty();
    // Calendar, radio and graphics packages pass with names of any of RcData, Jpeg, Gif or Bitmap.
    // For other packages only the single expected type counts.
    if (fileName == kCalendarPackage || fileName == kRadioPackage || fileName == kGraphicsPackage)
        for (ResourceType t : {ResourceType::RcData, ResourceType::Jpeg, ResourceType::Gif, ResourceType::Bitmap})
            any = any || !package.Names(t).isEmpty();
    if (!any) {
        SetError(error, QStringLiteral("%1 holds no pictures or sounds").arg(fileName));
        return false;
    }
    return true;
}

bool DownloadPackage(int kind, DownloadFeedback* feedback, QString* error, const std::string& base,
                     long timeoutSeconds) {
    const QString fileName = DownloadFileName(kind);
    // Kinds outside 1..9 give an empty name. The failure sound plays, but Busy is neither switched
    // on nor off.
    if (fileName.isEmpty()) {
        SetError(error, QStringLiteral("unknown download %1").arg(kind));
        if (feedback) feedback->PlaySound(QStringLiteral("WWrongs"));
        return false;
    }
    if (feedback) feedback->Busy(true);
    // "..\" is the family folder, whatever the working folder is.
    const QString target = FamilyFile(fileName);
    // Writing to a sibling file keeps the existing target untouched until the new file has passed
    // every check.
    const QString temp = target + QStringLiteral(".download");
    bool ok = false;
    QFile file(temp);
    // Truncate discards any leftover from an earlier interrupted download.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        SetError(error, QStringLiteral("cannot write %1").arg(temp));
    } else {
        Sink sink{&file};
        CURL* curl = curl_easy_init();
        long status = 0;
        // Starts as CURLE_FAILED_INIT so that a failed curl_easy_init is reported as a curl
        // failure below.
        CURLcode code = CURLE_FAILED_INIT;
        if (curl) {
            const std::string address = DownloadAddress(base, fileName);
            curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
            // Up to five redirects are followed. The status read afterwards belongs to the final
            // response.
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
            // Connecting may take at most 20 s. The whole transfer is bounded by timeoutSeconds.
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
            curl_easy_setopt(curl, CURLOPT_USERAGENT, "KavSpecAccess");
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteChunk);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
            code = curl_easy_perform(curl);
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            curl_easy_cleanup(curl);
        }
        // Closed before any check so the data is flushed and the file can be reopened, renamed or
        // removed.
        file.close();
        // The order of checks is transfer error, then HTTP status, then content. A status of 0 (no
        // response read) fails the second test.
        if (code != CURLE_OK || sink.Failed) {
            SetError(error, QStringLiteral("download failed: %1").arg(QString::fromUtf8(curl_easy_strerror(code))));
        } else if (status != 200) {
            SetError(error, QStringLiteral("download failed: HTTP status %1").arg(status));
        } else if (DownloadedFileIsGood(temp, fileName, error)) {
            // The target is removed first because QFile::rename does not replace an existing file.
            QFile::remove(target);
            ok = QFile::rename(temp, target);
            if (!ok) SetError(error, QStringLiteral("cannot put %1 in place").arg(target));
        }
    }
    // Every failure path reaches this removal, so no partial ".download" file remains.
    if (!ok) QFile::remove(temp);
    if (feedback) {
        feedback->PlaySound(ok ? QStringLiteral("WToMenK") : QStringLiteral("WWrongs"));
        feedback->Busy(false);
    }
    return ok;
}

}  // namespace pelko
