// Downloading an asset package (or the radio station list) into the family
// folder. The file arrives in a temporary file beside its target, is checked
// (HTTP status, a readable package with resources, or a text station list) and
// only then renamed to its name, so a broken download never looks installed.
#pragma once

#include <QString>

#include <string>

namespace pelko {

// What the download tells the window around it.
class DownloadFeedback {
public:
    virtual ~DownloadFeedback() = default;
    // Wait cursor on / off.
    virtual void Busy(bool on) { (void)on; }
    // "WToMenK" on success, "WWrongs" on failure.
    virtual void PlaySound(const QString& name) = 0;
};

// The maker's download location (built-in service address).
std::string DefaultDownloadBase();

// The address of a file: base + "/downloads/zirur/cards/" + file name (the path
// is not repeated when the base already ends with it).
std::string DownloadAddress(const std::string& base, const QString& fileName);

// Downloads kind 1..9 (see DownloadFileName) into the family folder. False with
// `error` set when the kind is unknown, the transfer or the checks fail, or the
// file cannot be put in place; nothing is left behind then.
bool DownloadPackage(int kind, DownloadFeedback* feedback, QString* error = nullptr,
                     const std::string& base = DefaultDownloadBase(), long timeoutSeconds = 300);

// The checks on a downloaded file: a package with TYPE/NAME resources, or for
// KavRadio.rad a non-empty text file.
bool DownloadedFileIsGood(const QString& path, const QString& fileName, QString* error);

}  // namespace pelko
