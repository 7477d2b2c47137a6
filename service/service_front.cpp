/*
 * Serves HTTP/1.1 on a QTcpServer. Each accepted socket becomes an HttpConnection that reads one
 * bounded request at a time, parses its head strictly and passes it to ServiceFront::Handle.
 * Handle routes script paths to the batch writer, the world-table cache or one of two thread
 * pools. It answers on the event-loop thread through a queued call guarded by QPointer. Other GET
 * paths serve files from the data folder or an endless MP3 stream. A connection stays Busy from
 * dispatch until Reply, so pipelined requests wait in its buffer and replies keep their order.
 */
#include "service_front.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "form_fields.h"
#include "script_runner.h"
#include "script_context.h"
#include "string_cipher.h"

namespace pelko::service {

struct HttpRequest {
    QByteArray Method;
    QString Path;  // percent-decoded, without the query
    QList<QPair<QByteArray, QByteArray>> Headers;  // names in lower case
    QByteArray Body;
    bool KeepAlive = true;

    // Linear search in which the first header of a name wins. A missing header reads as an empty
    // array, which callers treat as absent.
    QByteArray Header(const char* name) const {
        for (const auto& h : Headers)
            if (h.first == name) return h.second;
        return {};
    }
};

namespace {

const QByteArray ScriptType = QByteArrayLiteral("text/html; charset=utf-8");
// The largest request head accepted before a 431 refusal.
constexpr qsizetype HeadLimit = 8 * 1024;
constexpr qint64 SocketBuffer = 16 * 1024;  // what Qt may hold for us beyond our own buffer
constexpr qint64 FileChunk = 32 * 1024;
// The station timer's period; each tick sends what the clock says is due.
constexpr int StationTickMs = 200;
constexpr qint64 StationBurstMs = 2000;  // sent at once, so a player starts without waiting

// Only the statuses this file sends have a name; any other goes out as Error.
QByteArray StatusText(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

// The bit rate of an MP3 file in bytes a second, from its first frame header
// (after an ID3v2 tag); 128 kbit/s when there is none.
qint64 Mp3ByteRate(QFile& file) {
    const QByteArray head = file.read(64 * 1024);
    file.seek(0);
    qsizetype at = 0;
    // An ID3v2 size is four bytes of seven bits each, after a 10-byte header. For example, size
    // bytes 00 00 02 01 give 2*128+1 = 257, so the frame search starts at offset 267.
    if (head.startsWith("ID3") && head.size() >= 10)
        at = 10 + ((head[6] & 0x7F) << 21 | (head[7] & 0x7F) << 14 | (head[8] & 0x7F) << 7 | (head[9] & 0x7F));
    static const int mpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int mpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    // Only the first 64 KiB are searched, and a header must lie wholly inside it.
    for (; at + 3 < head.size(); ++at) {
        const auto b1 = uchar(head[at + 1]), b2 = uchar(head[at + 2]);
        // A frame header starts with 11 set bits, and its layer bits must read 1.
        if (uchar(head[at]) != 0xFF || (b1 & 0xE0) != 0xE0 || ((b1 >> 1) & 3) != 1) continue;  // layer III only
        const int version = (b1 >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        // Version bits 01 are reserved, so that candidate is skipped.
        if (version == 1) continue;
        const int kbits = (version == 3 ? mpeg1 : mpeg2)[b2 >> 4];
        // Table entries of 0 and a sampling index of 3 are skipped. For example, kbits 128 gives
        // 128*1000/8 = 16000 bytes a second.
        if (kbits > 0 && (b2 >> 2 & 3) != 3) return kbits * 1000 / 8;
    }
    return 128 * 1000 / 8;
}

QByteArray ReplyHead(int status, const QByteArray& type, qint64 length, bool keepAlive) {
    // With keepAlive false, Connection: close is added. The final blank line ends the head, so the
    // body follows directly.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + StatusText(status) + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(length) + (keepAlive ? "\r\n" : "\r\nConnection: close\r\n") +
           "\r\n";
}

bool SafeFileName(const QString& name) {
    // The first character cannot be a dot, and no slash is allowed, so a name is one path
    // component of at most 100 characters.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._~()!,@-]{0,99}$"));
    return pattern.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

QByteArray MimeType(const QString& name) {
    const QString lower = name.toLower();
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))) return "image/jpeg";
    if (lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm"))) return "text/html; charset=utf-8";
    if (lower.endsWith(QLatin1String(".mp3"))) return "audio/mpeg";
    if (lower.endsWith(QLatin1String(".rad")) || lower.endsWith(QLatin1String(".txt"))) return "text/plain; charset=windows-1251";
    return "application/octet-stream";
}

bool ReadPauseFile(const QString& path, const char* key) {
    if (path.isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray wanted = QByteArray(key) + "=";
    // Only the first 64 KiB are read. The first line starting with the key decides, so a later
    // line for the same key has no effect.
    for (QByteArray line : file.read(64 * 1024).split('\n')) {
        line = line.trimmed();
        if (line.startsWith(wanted)) {
            const QByteArray value = line.mid(wanted.size()).trimmed().toLower();
            // Any other value, like a missing file or key, means not paused.
            return value == "1" || value == "yes" || value == "on" || value == "true";
        }
    }
    return false;
}

// An IPv4-mapped IPv6 address becomes plain IPv4, so the same client compares and prints alike on
// a dual-stack listener.
QHostAddress Plain4(QHostAddress address) {
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped) address = QHostAddress(v4);
    return address;
}

}  // namespace


// One client connection: reads one request at a time into a bounded buffer and
// hands it to the front; the next is read once the reply is on its way.
class HttpConnection : public QObject {
public:
    // The connection is a child of the front and becomes the socket's parent. Live counts it from
    // here until its destructor.
    HttpConnection(ServiceFront* front, QTcpSocket* socket) : QObject(front), Front(front), Socket(socket) {
        socket->setParent(this);
        socket->setReadBufferSize(SocketBuffer);
        Timer.setSingleShot(true);
        connect(&Timer, &QTimer::timeout, this, [this] { TimedOut(); });
        connect(socket, &QTcpSocket::readyRead, this, [this] { Read(); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { Written(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { Close(); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this] { Close(); });
        ++Front->Live;
        Wait(Front->Config.IdleTimeoutMs);
        // Bytes may already wait on a freshly accepted socket, so reading starts at once instead
        // of waiting for readyRead.
        Read();
    }
    ~HttpConnection() override {
        --Front->Live;
        // Listeners counts only connections that became radio streams.
        if (Listening) --Front->Listeners;
    }

    QHostAddress Peer() const { return Plain4(Socket->peerAddress()); }

    void Reply(int status, const QByteArray& type, const QByteArray& body) {
        // Once closed, late replies are dropped, for example one coming back from a worker after a
        // timeout.
        if (Closed) return;
        Socket->write(ReplyHead(status, type, body.size(), KeepAlive) + body);
        Finished();
    }

    void ReplyFile(std::unique_ptr<QFile> file, const QByteArray& type) {
        if (Closed) return;
        // Content-Length is the file's size when the head is written; Pump then sends the bytes.
        Socket->write(ReplyHead(200, type, file->size(), KeepAlive));
        Streaming = std::move(file);
        Wait(Front->Config.IdleTimeoutMs);
        Pump();
    }

    // A radio station: a chunked reply that never ends, the file sent round and
    // round at `byteRate` (after a first burst), from a timer of this connection so
    // the event loop stays free. The connection closes when the listener goes.
    void ReplyStation(std::unique_ptr<QFile> file, qint64 byteRate) {
        if (Closed) return;
        Listening = true;
        ++Front->Listeners;
        // A stream without an end cannot be followed by another request on the same connection.
        KeepAlive = false;
        Socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nTransfer-Encoding: chunked\r\n"
                      "Cache-Control: no-cache, no-store\r\nConnection: close\r\n\r\n");
        Station = std::move(file);
        StationRate = byteRate;
        StationClock.start();
        // The tick keeps firing while bytes wait; Broadcast holds back whenever two chunks are
        // still unsent.
        connect(&StationTick, &QTimer::timeout, this, [this] { Broadcast(); });
        StationTick.start(StationTickMs);
        Wait(Front->Config.IdleTimeoutMs);
        Broadcast();
    }

private:
    void Wait(int ms) { Timer.start(ms); }

    // What the clock says is due goes out, as long as the listener keeps taking it;
    // one that fell behind is not flooded afterwards, it just hears the station later.
    void Broadcast() {
        if (Closed || !Station) return;
        // For example, at 16000 bytes a second the burst is 32000. At 5 s elapsed with 90000
        // already sent, due is 32000 + 80000 - 90000 = 22000.
        const qint64 burst = StationRate * StationBurstMs / 1000;
        qint64 due = burst + StationClock.elapsed() * StationRate / 1000 - StationSent;
        // A listener more than a burst behind has the excess counted as sent without sending it.
        // For example, due 50000 against a burst of 32000 adds 18000 to StationSent and leaves
        // 32000 to send.
        if (due > burst) {
            StationSent += due - burst;
            due = burst;
        }
        // Writing stops while two chunks are still unsent in the socket, so a slow listener ties
        // up at most that much.
        while (due > 0 && Socket->bytesToWrite() < 2 * FileChunk) {
            QByteArray chunk = Station->read(qMin(due, FileChunk));
            if (chunk.isEmpty()) {
                // An empty file or a failed seek ends the stream instead of looping forever.
                if (Station->size() == 0 || !Station->seek(0)) return Stop();  // round again
                continue;
            }
            // Each piece is one HTTP chunk: its length in hexadecimal, CRLF, the bytes, CRLF. For
            // example, 32768 bytes go out under the length 8000.
            Socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            StationSent += chunk.size();
            due -= chunk.size();
        }
    }

    void Stop() {
        Closed = true;
        // abort drops unsent bytes at once, so Close finds the socket unconnected and schedules
        // deletion.
        Socket->abort();
        Close();
    }

    void Read() {
        if (Closed || Busy || Streaming || Station) return;  // the bytes wait in the socket (and the network) meanwhile
        // room bounds In to the largest head, its blank line and the largest photo body: 8192 + 4
        // + 131072 = 139268 bytes with the defaults. Once In is full nothing more is read, and
        // Parse decides on what is held.
        const qint64 room = HeadLimit + 4 + Front->Config.PhotoBodyLimit - In.size();
        if (Socket->bytesAvailable() > 0) {
            if (In.isEmpty()) Wait(Front->Config.RequestTimeoutMs);  // a request has begun: its clock runs
            In += Socket->read(qMax<qint64>(0, qMin(room, Socket->bytesAvailable())));
        }
        Parse();
    }

    void Parse() {
        if (Closed || Busy || Streaming) return;
        if (In.isEmpty()) return;
        // The head ends at the first blank line. For example, more than 8192 bytes without one is
        // refused with 431.
        const qsizetype end = In.indexOf("\r\n\r\n");
        if (end < 0) {
            if (In.size() > HeadLimit) Refuse(431);
            return;
        }
        // A head that is complete in the buffer but longer than HeadLimit is refused too.
        if (end > HeadLimit) return Refuse(431);
        HttpRequest request;
        qint64 length = 0;
        int problem = 0;
        if (!ParseHead(In.left(end), request, &length, &problem)) return Refuse(problem);
        // Only the photo script gets the larger limit, so a big body on any other path is refused
        // with 413 from its head alone.
        const qint64 limit = request.Path == QLatin1String("/pelko/photo.php") ? Front->Config.PhotoBodyLimit
                                                                                : Front->Config.BodyLimit;
        if (length > limit) return Refuse(413);
        if (In.size() < end + 4 + length) {
            // 100 Continue is sent once per request and only while the body is still missing, so a
            // client that waits for it starts sending.
            if (!ContinueSent && request.Header("expect").toLower() == "100-continue") {
                Socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                ContinueSent = true;
            }
            return;
        }
        request.Body = In.mid(end + 4, length);
        // Bytes after this body stay in In as the start of a pipelined request.
        In.remove(0, end + 4 + length);
        ContinueSent = false;
        KeepAlive = request.KeepAlive;
        Busy = true;
        Timer.stop();  // the reply comes from us; no clock on the client meanwhile
        // Busy stays true until Reply, so Read and Parse leave further requests in the buffer.
        Front->Handle(this, request);
    }

    // The head of a request; refuses what could be read two ways (a body length
    // given twice differently, or together with a transfer coding).
    static bool ParseHead(const QByteArray& head, HttpRequest& request, qint64* length, int* problem) {
        *problem = 400;
        // Lines are split at LF, and a trailing CR is stripped from each, so heads with bare LF
        // line ends are taken as well.
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines[0].trimmed().split(' ');
        // The request line needs exactly three space-separated parts with an HTTP/1. version, for
        // example GET /x HTTP/1.1.
        if (first.size() != 3 || !first[2].startsWith("HTTP/1.")) return false;
        request.Method = first[0];
        const bool http10 = first[2] == "HTTP/1.0";
        QByteArray target = first[1];
        const qsizetype query = target.indexOf('?');
        // The query is dropped; scripts take their fields from the body only.
        if (query >= 0) target.truncate(query);
        if (!target.startsWith('/')) return false;
        request.Path = QUrl::fromPercentEncoding(target);
        std::optional<qint64> announced;
        bool coded = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QByteArray line = lines[i];
            if (line.endsWith('\r')) line.chop(1);
            // An empty line here, for example from a bare LF LF, is refused rather than taken as
            // the end of the head.
            if (line.isEmpty()) return false;
            if (line[0] == ' ' || line[0] == '\t') return false;  // folded header lines are not taken
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) return false;
            const QByteArray name = line.left(colon).toLower();
            if (name.contains(' ') || name.contains('\t')) return false;
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.Headers.append({name, value});
            if (name == "content-length") {
                bool ok = false;
                const qint64 n = value.toLongLong(&ok);
                // A repeated Content-Length must carry the same value: 10 then 10 is taken, 10
                // then 12 is 400. A plus sign, a negative or a non-numeric value is refused.
                if (!ok || n < 0 || value.startsWith('+') || (announced && *announced != n)) return false;
                announced = n;
            } else if (name == "transfer-encoding") {
                coded = true;
            }
        }
        if (coded) {
            *problem = announced ? 400 : 411;  // only bodies of announced length are taken
            return false;
        }
        *length = announced.value_or(0);
        const QByteArray connection = request.Header("connection").toLower();
        // HTTP/1.0 keeps the connection only when keep-alive is named. HTTP/1.1 keeps it unless
        // close is named.
        request.KeepAlive = http10 ? connection.contains("keep-alive") : !connection.contains("close");
        return true;
    }

    void Refuse(int status) {
        KeepAlive = false;
        // Busy stops further parsing while the refusal is written, and KeepAlive false makes
        // Finished close afterwards.
        Busy = true;
        In.clear();
        Reply(status, ScriptType, QByteArrayLiteral("no"));
    }

    // A reply is written: close, or go on with the next request.
    void Finished() {
        if (!KeepAlive) {
            Closed = true;
            // Closed is set first, so Close waits until the socket is really unconnected before
            // deleting anything.
            Wait(Front->Config.IdleTimeoutMs);  // a peer that never takes the last reply is cut off
            Socket->disconnectFromHost();
            return;
        }
        Busy = false;
        // A request already in the buffer gets the shorter request timeout; an empty buffer gets
        // the idle timeout.
        Wait(In.isEmpty() ? Front->Config.IdleTimeoutMs : Front->Config.RequestTimeoutMs);
        // From the event loop, not from here: pipelined requests answered at once
        // would otherwise nest one call per request.
        QMetaObject::invokeMethod(this, [this] { Read(); }, Qt::QueuedConnection);
    }

    void Written() {
        if (Station) Wait(Front->Config.IdleTimeoutMs);  // a listener that stops taking bytes is let go
        if (Streaming) {
            Wait(Front->Config.IdleTimeoutMs);  // a reader that stops taking bytes is let go
            Pump();
        }
    }

    void Pump() {
        // Refills only while less than one chunk waits in the socket, so the file is never held
        // whole in memory. Written calls Pump again as bytes leave.
        while (Streaming && Socket->bytesToWrite() < FileChunk) {
            const QByteArray chunk = Streaming->read(FileChunk);
            if (chunk.isEmpty()) {
                // End of file: the reply is complete, and the connection goes on as after any
                // reply.
                Streaming.reset();
                Finished();
                return;
            }
            Socket->write(chunk);
        }
    }

    void TimedOut() {
        // A timeout after Closed means the last reply was never taken, so the socket is dropped.
        if (Closed) return Socket->abort();
        // A half-received request gets 408. In any other case the connection is cut without a
        // reply.
        if (!Busy && !Streaming && !In.isEmpty()) return Refuse(408);
        Closed = true;
        Socket->abort();
    }

    void Close() {
        // Closed with the socket still connected means Finished is flushing a last reply. The
        // disconnected signal, or the timer's abort, brings the call back.
        if (Closed && Socket->state() != QAbstractSocket::UnconnectedState) return;  // still flushing a last reply
        Closed = true;
        Timer.stop();
        StationTick.stop();
        Streaming.reset();
        Station.reset();
        // deleteLater, because Close runs from inside the socket's own signals.
        deleteLater();
    }

    ServiceFront* Front;
    QTcpSocket* Socket;
    QTimer Timer;
    QByteArray In;
    // The file of a plain reply while it is being sent.
    std::unique_ptr<QFile> Streaming;
    std::unique_ptr<QFile> Station;
    QTimer StationTick;
    QElapsedTimer StationClock;
    qint64 StationRate = 0;
    // Bytes counted as sent since the stream began, including the skipped excess of a listener
    // that fell behind.
    qint64 StationSent = 0;
    bool Listening = false;
    // True from dispatch until Reply, while the request is with the front or a worker.
    bool Busy = false;
    bool KeepAlive = true;
    bool ContinueSent = false;
    bool Closed = false;
};

ServiceFront::ServiceFront(ServiceConfig config, LoginGuard& guard, QObject* parent)
    : QTcpServer(parent), Config(std::move(config)), Guard(guard) {
    // An expiry timeout of -1 keeps pool threads alive, so each keeps its thread_local Store
    // connection.
    Plain.setMaxThreadCount(qMax(1, Config.Workers));
    Plain.setExpiryTimeout(-1);
    Passwords.setMaxThreadCount(qMax(1, Config.PasswordWorkers));
    Passwords.setExpiryTimeout(-1);
    // The writer starts its thread here and reads Config and Guard, so the destructor deletes it
    // first.
    Writer = new BatchWriter(Config, Guard);
}

ServiceFront::~ServiceFront() {
    // Deleting the writer runs and answers its queued jobs before the pools are drained and the
    // connections deleted.
    delete Writer;
    Plain.waitForDone();
    Passwords.waitForDone();
    close();
    const QObjectList children = this->children();
    // Connections are deleted here, while the Live and Listeners counters their destructors
    // decrement still exist.
    for (QObject* child : children)
        if (dynamic_cast<HttpConnection*>(child)) delete child;
}

quint16 ServiceFront::Start(const QHostAddress& address, quint16 port) {
    setMaxPendingConnections(256);
    if (!listen(address, port)) return 0;
    // Returns the bound port, which differs from port when port is 0; 0 means listening failed.
    return serverPort();
}

void ServiceFront::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Live counts the connections that exist, so with the default of 1000 the 1001st is answered
    // 503.
    if (Live >= Config.MostConnections) {
        // Full: say so and close, rather than leave the caller hanging.
        socket->write(ReplyHead(503, ScriptType, 2, false) + "no");
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that never lets the close finish is aborted after two seconds.
        QTimer::singleShot(2000, socket, [socket] { socket->abort(); socket->deleteLater(); });
        return;
    }
    new HttpConnection(this, socket);
}

QByteArray ServiceFront::BootstrapPage() const {
    auto path = [&](const char* script) {
        // Each script URL is the public base plus the script path, passed through EncipherString
        // before it goes into the page.
        return QByteArray::fromStdString(EncipherString((Config.PublicUrl + QLatin1String(script)).toStdString()));
    };
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pelko</title></head><body>\n";
    page += "<p>AccPath=" + path("/pelko/account.php") + "#</p>\n";
    page += "<p>RIDezozPatt=" + path("/pelko/top10.php") + "#</p>\n";
    page += "<p>StatPath=" + path("/pelko/stat.php") + "#</p>\n";
    // The pause file is read on every request for this page, so an operator can pause without a
    // restart. The config flags pause regardless of the file.
    if (Config.PauseChat || ReadPauseFile(Config.PauseFile, "pause-chat")) page += "<p>RIReredUreri</p>\n";
    if (Config.PauseTopTen || ReadPauseFile(Config.PauseFile, "pause-top-ten")) page += "<p>RIDezozPause</p>\n";
    page += "</body></html>\n";
    return page;
}

QString ServiceFront::ClientAddress(const HttpConnection* connection, const HttpRequest& request) const {
    const QHostAddress peer = connection->Peer();
    // Only a trusted proxy's X-Forwarded-For is read; from any other peer the header is ignored.
    if (Config.TrustedProxies.contains(peer)) {
        // The last entry is the one our proxy added; earlier ones come from the client.
        const QByteArray forwarded = request.Header("x-forwarded-for");
        // With a, b the client is b. A missing or unparseable value gives a null address, and the
        // peer is used instead.
        const QHostAddress client(QString::fromLatin1(forwarded.split(',').last().trimmed()));
        if (!client.isNull()) return Plain4(client).toString();
    }
    return peer.toString();
}

void ServiceFront::ServeFile(HttpConnection* connection, const QString& folder, const QString& name) {
    if (!SafeFileName(name)) return connection->Reply(404, ScriptType, QByteArrayLiteral("no"));
    // Only files inside the folder: a link leading out of it is not followed.
    const QString base = QDir(QDir(Config.DataDir).filePath(folder)).canonicalPath();
    const QFileInfo info(QDir(Config.DataDir).filePath(folder + QLatin1Char('/') + name));
    const QString real = info.canonicalFilePath();
    auto file = std::make_unique<QFile>(real);
    // An empty canonical path means the folder or file does not exist; directories are refused as
    // well.
    if (base.isEmpty() || real.isEmpty() || !real.startsWith(base + QLatin1Char('/')) || !QFileInfo(real).isFile() ||
        !file->open(QIODevice::ReadOnly))
        return connection->Reply(404, ScriptType, QByteArrayLiteral("no"));
    connection->ReplyFile(std::move(file), MimeType(name));
}

void ServiceFront::ServeStation(HttpConnection* connection, const QString& name) {
    if (!SafeFileName(name) || !name.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
        return connection->Reply(404, ScriptType, QByteArrayLiteral("no"));
    const QString base = QDir(QDir(Config.DataDir).filePath(QStringLiteral("radio"))).canonicalPath();
    const QString real = QFileInfo(QDir(base).filePath(name)).canonicalFilePath();
    auto file = std::make_unique<QFile>(real);
    if (base.isEmpty() || real.isEmpty() || !real.startsWith(base + QLatin1Char('/')) || !QFileInfo(real).isFile() ||
        !file->open(QIODevice::ReadOnly))
        return connection->Reply(404, ScriptType, QByteArrayLiteral("no"));
    // Checked after the file is found, so a missing station is 404 even when the station limit is
    // reached.
    if (Listeners >= Config.MostListeners) return connection->Reply(503, ScriptType, QByteArrayLiteral("no"));
    // The file's bit rate sets the pace; Mp3ByteRate leaves the file at its start.
    const qint64 rate = Mp3ByteRate(*file);
    connection->ReplyStation(std::move(file), rate);
}

void ServiceFront::Handle(HttpConnection* connection, const HttpRequest& request) {
    const QString& path = request.Path;
    const bool get = request.Method == "GET";
    const bool post = request.Method == "POST";

    ScriptFunction script = nullptr;
    if (path == QLatin1String("/pelko/account.php")) script = &HandleAccount;
    else if (path == QLatin1String("/pelko/top10.php")) script = &HandleWorld;
    else if (path == QLatin1String("/pelko/stat.php")) script = &HandleStats;
    else if (path == QLatin1String("/pelko/photo.php")) script = &HandlePhoto;
    // tourney.php is known, but it is always answered no. Any script path answers no, with status
    // 200, to a non-POST request.
    if (script || path == QLatin1String("/pelko/tourney.php")) {
        if (!post || !script) return connection->Reply(200, ScriptType, NoReply());
        FormFields fields = FormFields::Parse(request.Body, request.Header("content-type"));
        const QString address = ClientAddress(connection, request);
        // The connection may be deleted before a worker finishes; QPointer turns that into a
        // dropped reply.
        QPointer<HttpConnection> target(connection);
        auto answer = [this, target](const ScriptReply& reply) {
            // Replies are posted to this object's thread, since the socket is used only there;
            // workers and the writer call answer from their own threads.
            QMetaObject::invokeMethod(
                this, [target, reply] { if (target) target->Reply(reply.Status, ScriptType, reply.Body); },
                Qt::QueuedConnection);
        };
        // Batched writes skip the cache lookup; the writer touches their table after the commit.
        if (Batchable(script, fields)) {
            Writer->Add({script, std::move(fields), address, answer});
            return;
        }
        const qint64 read = TableRead(script, fields);
        if (read >= 0) {
            // A cached top ten less than a second old is answered on the event-loop thread,
            // without a worker.
            if (const auto cached = Tables().Get(read)) return connection->Reply(200, ScriptType, *cached);
        }
        // Requests with pw run on their own pool, so slow hashing does not hold up other requests.
        QThreadPool& pool = fields.Has(QStringLiteral("pw")) ? Passwords : Plain;
        pool.start([this, answer, script, fields = std::move(fields), address, read] {
            // The generation is read before the script runs. If a write touches the table
            // meanwhile, Put sees a newer generation and does not cache this reply.
            const quint64 generation = read >= 0 ? Tables().Generation(read) : 0;
            const ScriptReply reply = RunScript(Config, Guard, script, fields, address);
            if (read >= 0 && reply.Status == 200) Tables().Put(read, reply.Body, generation);
            // A table write run on a pool drops its table's cache entry before it is answered.
            if (const qint64 gid = TableWrite(script, fields); gid >= 0) Tables().Touch(gid);
            answer(reply);
        });
        return;
    }
    // Non-script paths take GET only; any other method gets 404.
    if (!get) return connection->Reply(404, ScriptType, QByteArrayLiteral("no"));
    if (path == QLatin1String("/pelko/bootstrap.html")) {
        connection->Reply(200, ScriptType, BootstrapPage());
    } else if (path == QLatin1String("/get_ip.php")) {
        connection->Reply(200, "text/plain; charset=utf-8", ClientAddress(connection, request).toLatin1());
    } else if (path == QLatin1String("/pelko/news.html")) {
        ServeFile(connection, QStringLiteral("."), QStringLiteral("news.html"));
    } else if (path == QLatin1String("/pelko/pay.html")) {
        ServeFile(connection, QStringLiteral("."), QStringLiteral("pay.html"));
    } else if (path.startsWith(QLatin1String("/pelko/photo/"))) {
        // mid(13) drops /pelko/photo/ and leaves the file name, which ServeFile checks. For
        // example, /pelko/photo/x.jpg serves photo/x.jpg.
        ServeFile(connection, QStringLiteral("photo"), path.mid(13));
    } else if (path.startsWith(QLatin1String("/musik/"))) {
        ServeFile(connection, QStringLiteral("musik"), path.mid(7));
    } else if (path.startsWith(QLatin1String("/downloads/zirur/cards/"))) {
        // Card files come straight from the downloads folder.
        ServeFile(connection, QStringLiteral("downloads"), path.mid(23));
    } else if (path.startsWith(QLatin1String("/radio/"))) {
        ServeStation(connection, path.mid(7));
    } else {
        connection->Reply(404, ScriptType, QByteArrayLiteral("no"));
    }
}

}  // namespace pelko::service
