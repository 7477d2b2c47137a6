/*
 * Blocking libcurl transport. Each HTTP call builds a fresh easy handle, applies the shared
 * options in Common (one cookie store, time-outs, at most five redirects, http and https only,
 * capture of body and Content-Type), then Perform runs it and classifies the result into a
 * WebReply. PostText and PostForm differ only in how the body is encoded and announced. HttpGet
 * adds a stall check for long time-outs. FtpUpload sets its own options and streams the buffer
 * through ReadUpload. The process-wide curl state is created on first use by Global().
 */
#include "web_client.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

#include "cp1251.h"

namespace pelko {

namespace {

const char* const UserAgent = "KavSpecAccess";

// One cookie store for every request of the run, as a browser-like client keeps.
struct CurlGlobal {
    CURLSH* Share = nullptr;
    std::mutex Locks[CURL_LOCK_DATA_LAST];

    CurlGlobal() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Share = curl_share_init();
        curl_share_setopt(Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(Share, CURLSHOPT_LOCKFUNC, &Lock);
        curl_share_setopt(Share, CURLSHOPT_UNLOCKFUNC, &Unlock);
        curl_share_setopt(Share, CURLSHOPT_USERDATA, this);
    }
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
        static_cast<CurlGlobal*>(self)->Locks[data].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* self) { static_cast<CurlGlobal*>(self)->Locks[data].unlock(); }
};

// A function-local static, so curl_global_init runs once, on the first call, and the
// initialisation itself is thread-safe in C++11.
CurlGlobal& Global() {
    static CurlGlobal global;
    return global;
}

// 256 MiB; a reply that would grow past this is abandoned.
constexpr size_t MostReplyBytes = 256u * 1024u * 1024u;

size_t Collect(char* data, size_t size, size_t count, void* target) {
    auto* body = static_cast<QByteArray*>(target);
    const size_t n = size * count;
    // Returning less than n makes curl stop with a write error, so Perform sets Error and Ok stays
    // false. The bytes received so far remain in Body.
    if (static_cast<size_t>(body->size()) + n > MostReplyBytes) return 0;  // aborts the transfer
    body->append(data, static_cast<qsizetype>(n));
    return n;
}

size_t CollectHeader(char* data, size_t size, size_t count, void* target) {
    const size_t n = size * count;
    QByteArray line(data, static_cast<qsizetype>(n));
    // Each header line arrives whole with its CR LF. mid(13) skips the 13 characters of
    // "content-type:" and trimmed drops the line end. After redirects, each match overwrites, so
    // the last Content-Type seen wins.
    if (line.toLower().startsWith("content-type:")) *static_cast<QByteArray*>(target) = line.mid(13).trimmed();
    return n;
}

// Owns one easy handle and its header list and frees both on scope exit. Handle is null when
// curl_easy_init fails, which Post, HttpGet and FtpUpload check first.
struct Easy {
    CURL* Handle = curl_easy_init();
    curl_slist* Headers = nullptr;
    ~Easy() {
        curl_slist_free_all(Headers);
        if (Handle) curl_easy_cleanup(Handle);
    }
};

void Common(Easy& e, const QByteArray& url, const WebTimeouts& t, WebReply& reply) {
    curl_easy_setopt(e.Handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(e.Handle, CURLOPT_USERAGENT, UserAgent);
    curl_easy_setopt(e.Handle, CURLOPT_SHARE, Global().Share);
    curl_easy_setopt(e.Handle, CURLOPT_COOKIEFILE, "");  // cookies on, kept in memory
    // Keeps libcurl from using signals for its time-outs, which matters when requests run off the
    // main thread.
    curl_easy_setopt(e.Handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e.Handle, CURLOPT_CONNECTTIMEOUT_MS, t.ConnectMs);
    curl_easy_setopt(e.Handle, CURLOPT_TIMEOUT_MS, t.TotalMs);
    curl_easy_setopt(e.Handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e.Handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e.Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e.Handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(e.Handle, CURLOPT_WRITEDATA, &reply.Body);
    curl_easy_setopt(e.Handle, CURLOPT_HEADERFUNCTION, &CollectHeader);
    curl_easy_setopt(e.Handle, CURLOPT_HEADERDATA, &reply.ContentType);
    e.Headers = curl_slist_append(e.Headers, "Accept: text/html, */*");
    // An empty "Expect:" removes curl's default Expect: 100-continue on posts, so the body is sent
    // without waiting for an interim reply.
    e.Headers = curl_slist_append(e.Headers, "Expect:");
}

WebReply Perform(Easy& e, WebReply& reply) {
    // The list is attached here, after Post has appended its Content-Type line.
    curl_easy_setopt(e.Handle, CURLOPT_HTTPHEADER, e.Headers);
    const CURLcode code = curl_easy_perform(e.Handle);
    // Status is read even after a transport failure and stays 0 when no reply came. A 404, for
    // example, ends as Error "HTTP status 404" with Ok false.
    curl_easy_getinfo(e.Handle, CURLINFO_RESPONSE_CODE, &reply.Status);
    if (code != CURLE_OK) {
        reply.Error = QString::fromUtf8(curl_easy_strerror(code));
    } else if (reply.Status < 200 || reply.Status >= 300) {
        reply.Error = QStringLiteral("HTTP status %1").arg(reply.Status);
    } else {
        reply.Ok = true;
    }
    return reply;
}

WebReply Post(const QString& url, const QByteArray& body, const char* contentType, const WebTimeouts& t) {
    WebReply reply;
    Easy e;
    if (!e.Handle) {
        reply.Error = QStringLiteral("no HTTP client");
        return reply;
    }
    const QByteArray address = url.toUtf8();
    Common(e, address, t, reply);
    curl_easy_setopt(e.Handle, CURLOPT_POST, 1L);
    curl_easy_setopt(e.Handle, CURLOPT_POSTFIELDS, body.constData());
    // With the size given, curl sends exactly body.size() bytes. The body is not copied and lives
    // through the Perform call below.
    curl_easy_setopt(e.Handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    e.Headers = curl_slist_append(e.Headers, contentType);
    return Perform(e, reply);
}

QByteArray Escape(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Percent-encodes every byte outside letters, digits and "-._~", so "a b" becomes "a%20b". A
    // null result gives an empty array.
    char* escaped = curl_easy_escape(nullptr, utf8.constData(), static_cast<int>(utf8.size()));
    QByteArray out(escaped ? escaped : "");
    curl_free(escaped);
    return out;
}

}  // namespace

// Downloads get 5 s to connect and 10 minutes in total; the lobby gets 3 s for both.
WebTimeouts DownloadTimeouts() { return {5000, 600000}; }
WebTimeouts LobbyTimeouts() { return {3000, 3000}; }

QString WebReply::Text() const {
    const QByteArray type = ContentType.toLower();
    const qsizetype at = type.indexOf("charset=");
    if (at >= 0) {
        // The 8 skips "charset=". For `text/html; charset="windows-1251"; x=y` the cut at ";",
        // trim and quote removal leave `windows-1251`.
        QByteArray charset = type.mid(at + 8);
        const qsizetype end = charset.indexOf(';');
        if (end >= 0) charset.truncate(end);
        charset = charset.trimmed();
        charset.replace('"', "");
        if (charset == "windows-1251" || charset == "cp1251")
            return QString::fromStdString(Cp1251ToUtf8(std::string_view(Body.constData(), Body.size())));
        // Any declared charset other than the two Windows-1251 names is decoded as UTF-8.
        return QString::fromUtf8(Body);
    }
    const QString utf8 = QString::fromUtf8(Body);
    // QString::fromUtf8 puts U+FFFD where bytes are not valid UTF-8, so its presence switches the
    // decoding to Windows-1251.
    if (!utf8.contains(QChar(0xFFFD))) return utf8;
    return QString::fromStdString(Cp1251ToUtf8(std::string_view(Body.constData(), Body.size())));
}

// Names and values go in as they are, with no escaping. {{"gid","2"},{"nick","Ann"}} gives
// "gid=2&nick=Ann". Characters with no Windows-1251 form become "?".
QByteArray TextBody(const WebFields& fields) {
    QString joined;
    for (const auto& [name, value] : fields) {
        if (!joined.isEmpty()) joined += QLatin1Char('&');
        joined += name + QLatin1Char('=') + value;
    }
    return QByteArray::fromStdString(Utf8ToCp1251(joined.toStdString(), '?'));
}

// Each name and value is escaped separately, so {"nick","a b"} gives "nick=a%20b" (a space becomes
// %20, not "+").
QByteArray FormBody(const WebFields& fields) {
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty()) out += '&';
        out += Escape(name) + '=' + Escape(value);
    }
    return out;
}

WebReply PostText(const QString& url, const WebFields& fields, const WebTimeouts& timeouts) {
    return Post(url, TextBody(fields), "Content-Type: application/x-www-form-urlencoded", timeouts);
}

WebReply PostForm(const QString& url, const WebFields& fields, const WebTimeouts& timeouts) {
    return Post(url, FormBody(fields), "Content-Type: application/x-www-form-urlencoded; charset=UTF-8", timeouts);
}

WebReply HttpGet(const QString& url, const WebTimeouts& timeouts) {
    WebReply reply;
    Easy e;
    if (!e.Handle) {
        reply.Error = QStringLiteral("no HTTP client");
        return reply;
    }
    const QByteArray address = url.toUtf8();
    Common(e, address, timeouts, reply);
    // Only long totals, such as DownloadTimeouts' 600000 ms, get the stall check: under 1024
    // bytes/s for 15 s aborts the transfer.
    if (timeouts.TotalMs > 60000) {
        curl_easy_setopt(e.Handle, CURLOPT_LOW_SPEED_LIMIT, 1024L);
        curl_easy_setopt(e.Handle, CURLOPT_LOW_SPEED_TIME, 15L);
    }
    return Perform(e, reply);
}

namespace {
struct UploadSource {
    const QByteArray* Data;
    qsizetype Offset = 0;
};
size_t ReadUpload(char* buffer, size_t size, size_t count, void* source) {
    auto* s = static_cast<UploadSource*>(source);
    // Hands curl at most its buffer size from the current offset. Returning 0 at the end finishes
    // the upload. Ten bytes through a 4-byte buffer go as 4, 4, 2, then 0.
    const size_t n = std::min(size * count, static_cast<size_t>(s->Data->size() - s->Offset));
    std::memcpy(buffer, s->Data->constData() + s->Offset, n);
    s->Offset += static_cast<qsizetype>(n);
    return n;
}
}  // namespace

bool FtpUpload(const QString& address, const QString& user, const QString& password, const QString& remoteName,
               const QByteArray& data, QString* error, const WebTimeouts& timeouts) {
    Easy e;
    if (!e.Handle) return false;
    QString folder = address;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const QByteArray url = (folder + QString::fromUtf8(Escape(remoteName))).toUtf8();
    const QByteArray userBytes = user.toUtf8(), passwordBytes = password.toUtf8();
    UploadSource source{&data};
    // This path skips Common, so the call makes sure curl_global_init has run before the handle is
    // used.
    Global();
    curl_easy_setopt(e.Handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(e.Handle, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(e.Handle, CURLOPT_USERNAME, userBytes.constData());
    curl_easy_setopt(e.Handle, CURLOPT_PASSWORD, passwordBytes.constData());
    curl_easy_setopt(e.Handle, CURLOPT_UPLOAD, 1L);
    // libcurl tries EPSV first and falls back to PASV when the server refuses it.
    curl_easy_setopt(e.Handle, CURLOPT_FTP_USE_EPSV, 1L);  // passive mode
    curl_easy_setopt(e.Handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e.Handle, CURLOPT_CONNECTTIMEOUT_MS, timeouts.ConnectMs);
    curl_easy_setopt(e.Handle, CURLOPT_TIMEOUT_MS, timeouts.TotalMs);
    curl_easy_setopt(e.Handle, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(e.Handle, CURLOPT_READDATA, &source);
    curl_easy_setopt(e.Handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(data.size()));
    const CURLcode code = curl_easy_perform(e.Handle);
    // Error is written only on failure and only when a target was given. A null handle returns
    // false without setting it.
    if (code != CURLE_OK && error) *error = QString::fromUtf8(curl_easy_strerror(code));
    return code == CURLE_OK;
}

}  // namespace pelko
