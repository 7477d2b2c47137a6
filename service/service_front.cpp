#include "service_front.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include "form_fields.h"
#include "script_context.h"
#include "string_cipher.h"

namespace pelko::service {

namespace {

using Status = QHttpServerResponder::StatusCode;

const QByteArray ScriptType = QByteArrayLiteral("text/html; charset=utf-8");

// Refuses a request body that announces more than the limit (or a chunked one,
// whose size is not known in advance) before the HTTP layer buffers it.
class GuardedTcpServer : public QTcpServer {
public:
    GuardedTcpServer(qint64 bodyLimit, QObject* parent) : QTcpServer(parent), BodyLimit(bodyLimit) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Connected before the HTTP layer connects its own reader, so this runs first.
        connect(socket, &QTcpSocket::readyRead, socket, [socket, limit = BodyLimit] { Inspect(socket, limit); });
        addPendingConnection(socket);
    }

private:
    static void Inspect(QTcpSocket* socket, qint64 limit) {
        const QByteArray head = socket->peek(64 * 1024).toLower();
        const qsizetype end = head.indexOf("\r\n\r\n");
        bool refuse = false;
        if (end < 0) {
            refuse = socket->bytesAvailable() > limit + 16 * 1024;  // headers that never end
        } else {
            const QByteArray headers = head.left(end);
            refuse = headers.contains("transfer-encoding: chunked");
            const qsizetype at = headers.indexOf("\r\ncontent-length:");
            if (at >= 0) {
                const qsizetype lineEnd = headers.indexOf('\r', at + 2);
                bool ok = false;
                const qint64 length =
                    headers.mid(at + 17, lineEnd < 0 ? -1 : lineEnd - at - 17).trimmed().toLongLong(&ok);
                if (!ok || length > limit) refuse = true;
            }
        }
        if (refuse) {
            socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/html; charset=utf-8\r\n"
                          "Content-Length: 2\r\nConnection: close\r\n\r\nno");
            socket->flush();
            socket->disconnectFromHost();
            socket->readAll();  // nothing of it reaches the HTTP layer
        }
    }

    qint64 BodyLimit;
};

bool SafeFileName(const QString& name) {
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
    for (QByteArray line : file.read(64 * 1024).split('\n')) {
        line = line.trimmed();
        if (line.startsWith(wanted)) {
            const QByteArray value = line.mid(wanted.size()).trimmed().toLower();
            return value == "1" || value == "yes" || value == "on" || value == "true";
        }
    }
    return false;
}

}  // namespace

ServiceFront::ServiceFront(ServiceConfig config, Store& store, LoginGuard& guard, QObject* parent)
    : QAbstractHttpServer(parent), Config(std::move(config)), Storage(store), Guard(guard) {}

quint16 ServiceFront::Start(const QHostAddress& address, quint16 port) {
    auto* server = new GuardedTcpServer(Config.BodyLimit, this);
    if (!server->listen(address, port)) {
        delete server;
        return 0;
    }
    bind(server);
    return server->serverPort();
}

QByteArray ServiceFront::BootstrapPage() const {
    auto path = [&](const char* script) {
        return QByteArray::fromStdString(EncipherString((Config.PublicUrl + QLatin1String(script)).toStdString()));
    };
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pelko</title></head><body>\n";
    page += "<p>AccPath=" + path("/pelko/account.php") + "#</p>\n";
    page += "<p>RIDezozPatt=" + path("/pelko/top10.php") + "#</p>\n";
    page += "<p>StatPath=" + path("/pelko/stat.php") + "#</p>\n";
    if (Config.PauseChat || ReadPauseFile(Config.PauseFile, "pause-chat")) page += "<p>RIReredUreri</p>\n";
    if (Config.PauseTopTen || ReadPauseFile(Config.PauseFile, "pause-top-ten")) page += "<p>RIDezozPause</p>\n";
    page += "</body></html>\n";
    return page;
}

QString ServiceFront::ClientAddress(const QHttpServerRequest& request) const {
    if (Config.BehindProxy) {
        const QByteArray forwarded = request.value("X-Forwarded-For");
        // The last entry is the one our own proxy added; earlier ones come from the client.
        if (!forwarded.isEmpty()) return QString::fromLatin1(forwarded.split(',').last().trimmed()).left(64);
    }
    QHostAddress address = request.remoteAddress();
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped) address = QHostAddress(v4);
    return address.toString();
}

void ServiceFront::ServeFile(const QHttpServerRequest& request, QTcpSocket* socket, const QString& folder,
                             const QString& name) {
    QHttpServerResponder responder = makeResponder(request, socket);
    if (!SafeFileName(name)) {
        responder.write(QByteArrayLiteral("no"), ScriptType, Status::NotFound);
        return;
    }
    QFile file(QDir(Config.DataDir).filePath(folder + QLatin1Char('/') + name));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        responder.write(QByteArrayLiteral("no"), ScriptType, Status::NotFound);
        return;
    }
    responder.write(file.readAll(), MimeType(name));
}

bool ServiceFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString path = request.url().path();
    const bool get = request.method() == QHttpServerRequest::Method::Get;
    const bool post = request.method() == QHttpServerRequest::Method::Post;

    QByteArray (*script)(ScriptContext&, const FormFields&) = nullptr;
    if (path == QLatin1String("/pelko/account.php")) script = &HandleAccount;
    else if (path == QLatin1String("/pelko/top10.php")) script = &HandleWorld;
    else if (path == QLatin1String("/pelko/stat.php")) script = &HandleStats;
    if (script || path == QLatin1String("/pelko/tourney.php")) {
        QHttpServerResponder responder = makeResponder(request, socket);
        QByteArray reply = NoReply();
        const QByteArray body = request.body();
        if (post && script && body.size() <= Config.BodyLimit) {
            ScriptContext context{Storage, Guard, Config.Cost, ClientAddress(request)};
            reply = script(context, FormFields::Parse(body, request.value("Content-Type")));
            Storage.ReleaseStatements();
        }
        responder.write(reply, ScriptType);
        return true;
    }
    if (!get) {
        missingHandler(request, socket);
        return true;
    }
    if (path == QLatin1String("/pelko/bootstrap.html")) {
        makeResponder(request, socket).write(BootstrapPage(), ScriptType);
    } else if (path == QLatin1String("/get_ip.php")) {
        makeResponder(request, socket).write(ClientAddress(request).toLatin1(), "text/plain; charset=utf-8");
    } else if (path == QLatin1String("/pelko/news.html")) {
        ServeFile(request, socket, QStringLiteral("."), QStringLiteral("news.html"));
    } else if (path.startsWith(QLatin1String("/pelko/photo/"))) {
        ServeFile(request, socket, QStringLiteral("photo"), path.mid(13));
    } else if (path.startsWith(QLatin1String("/musik/"))) {
        ServeFile(request, socket, QStringLiteral("musik"), path.mid(7));
    } else if (path.startsWith(QLatin1String("/downloads/zirur/cards/"))) {
        ServeFile(request, socket, QStringLiteral("downloads"), path.mid(23));
    } else {
        missingHandler(request, socket);
    }
    return true;
}

void ServiceFront::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QByteArrayLiteral("no"), ScriptType, Status::NotFound);
}

}  // namespace pelko::service
