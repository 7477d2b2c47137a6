// The program's HTTP and FTP transport (libcurl, blocking). Every request carries
// the User-Agent "KavSpecAccess" and Accept "text/html, */*", shares one cookie
// store, and is bounded by a connect and a total time-out so that a dead service
// cannot hold the window for long.
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace pelko {

struct WebTimeouts {
    long ConnectMs = 3000;   // establishing the connection
    long TotalMs = 8000;     // the whole exchange, reply included
};

// Longer bounds for files (asset packages): a slow line may take a while, a
// stalled one (below 1 KB/s for 15 s) is given up.
WebTimeouts DownloadTimeouts();
// The 3000 ms read time-out of the tournament lobby.
WebTimeouts LobbyTimeouts();

struct WebReply {
    bool Ok = false;          // transport worked and the status was 2xx
    long Status = 0;          // HTTP status, 0 when no reply came
    QByteArray Body;
    QByteArray ContentType;
    QString Error;            // what went wrong, for logs and pelko-tool
    // The body as text in the charset the reply declares (UTF-8 or Windows-1251);
    // without a declaration, UTF-8 when the bytes are valid UTF-8, else Windows-1251.
    QString Text() const;
};

// Fields in order; names and values are ordinary (UTF-8) text.
using WebFields = std::vector<std::pair<QString, QString>>;

// Form A: name=value pairs joined by "&", unescaped, sent as Windows-1251 bytes.
WebReply PostText(const QString& url, const WebFields& fields, const WebTimeouts& timeouts = {});
// Form B: an HTML form post, names and values percent-encoded as UTF-8
// (announced as "charset=UTF-8" in the Content-Type).
WebReply PostForm(const QString& url, const WebFields& fields, const WebTimeouts& timeouts = {});
// A plain GET.
WebReply HttpGet(const QString& url, const WebTimeouts& timeouts = {});

// The exact bodies the two post forms send (for tests and pelko-tool).
QByteArray TextBody(const WebFields& fields);
QByteArray FormBody(const WebFields& fields);

// Uploads `data` as `remoteName` into the folder of `address` ("ftp://host:port/dir/"),
// passive mode.
bool FtpUpload(const QString& address, const QString& user, const QString& password, const QString& remoteName,
               const QByteArray& data, QString* error = nullptr, const WebTimeouts& timeouts = {});

}  // namespace pelko
