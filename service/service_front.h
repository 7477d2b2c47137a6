// The HTTP front of the service: one URL layout (below), scripts answered with
// "text/html; charset=utf-8" replies, static pages and files from the data folder.
//
//   GET  /pelko/bootstrap.html            script paths and pause markers
//   POST /pelko/account.php               club account
//   POST /pelko/photo.php                 a member's photo (the one request with a larger body)
//   POST /pelko/top10.php                 world tables and the chat board (table 100)
//   POST /pelko/stat.php                  statistics
//   POST /pelko/tourney.php               tournament lobby (not served yet: "no")
//   GET  /get_ip.php                      the caller's address
//   GET  /pelko/photo/NICK.jpg            DATA/photo/
//   GET  /pelko/news.html                 DATA/news.html
//   GET  /musik/_playlist.html, /musik/F  DATA/musik/
//   GET  /downloads/zirur/cards/F         DATA/downloads/
//
// The event-loop thread only moves bytes: it reads requests (every connection's
// buffer bounded whatever the headers say, with time limits on a request and on
// an idle connection, and a cap on connections), streams files from disk and
// writes replies. Scripts run on worker threads with a database connection each;
// requests that check a password have their own pool, so hashing never holds up
// a plain read. Writes without a password (world results, statistics) go to one
// writer thread that runs whatever has queued up in one transaction, each request
// in its own savepoint, and answers them all after the one commit.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QThreadPool>

#include "login_guard.h"
#include "password_hash.h"

namespace pelko::service {

struct ServiceConfig {
    QString DataDir;
    QString PublicUrl;        // how the program reaches us, e.g. http://127.0.0.1:8650
    QString PauseFile;        // optional operator file: lines "pause-chat=1", "pause-top-ten=1"
    bool PauseChat = false;
    bool PauseTopTen = false;
    QList<QHostAddress> TrustedProxies;  // peers whose X-Forwarded-For names the client
    qint64 BodyLimit = 16 * 1024;
    qint64 PhotoBodyLimit = 128 * 1024;  // a base64 photo in a form post
    HashCost Cost = HashCost::Interactive;
    QString DbLocation;        // as Store::Open takes it
    bool SqliteFullSync = true;
    int Workers = 8;           // threads for requests without a password
    int PasswordWorkers = 2;   // threads for requests that check a password
    int MostConnections = 1000;
    int RequestTimeoutMs = 10000;  // from a request's first byte to its last
    int IdleTimeoutMs = 30000;     // a kept-alive connection with nothing to do, or a stalled reader
    qint64 MinGameIntervalS = 30;
    bool CheckGameRecords = true;
};

class HttpConnection;
class BatchWriter;
struct HttpRequest;

class ServiceFront : public QTcpServer {
public:
    ServiceFront(ServiceConfig config, LoginGuard& guard, QObject* parent = nullptr);
    ~ServiceFront() override;

    // Listens on `address`:`port` (0 for any free port); returns the port or 0.
    quint16 Start(const QHostAddress& address, quint16 port);
    void SetPublicUrl(const QString& url) { Config.PublicUrl = url; }

    QByteArray BootstrapPage() const;
    const ServiceConfig& Settings() const { return Config; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    friend class HttpConnection;
    void Handle(HttpConnection* connection, const HttpRequest& request);
    void ServeFile(HttpConnection* connection, const QString& folder, const QString& name);
    QString ClientAddress(const HttpConnection* connection, const HttpRequest& request) const;

    ServiceConfig Config;
    LoginGuard& Guard;
    int Live = 0;
    QThreadPool Plain;
    QThreadPool Passwords;
    BatchWriter* Writer = nullptr;
};

// One line on the error output with the time, for the operator and a supervisor.
void LogLine(const QString& text);

}  // namespace pelko::service
