// The HTTP front of the service: one URL layout (below), scripts answered with
// "text/html; charset=utf-8" replies, static pages and files from the data folder.
//
//   GET  /pelko/bootstrap.html            script paths and pause markers
//   POST /pelko/account.php               club account
//   POST /pelko/top10.php                 world tables and the chat board (table 100)
//   POST /pelko/stat.php                  statistics
//   POST /pelko/tourney.php               tournament lobby (not served yet: "no")
//   GET  /get_ip.php                      the caller's address
//   GET  /pelko/photo/NICK.jpg            DATA/photo/
//   GET  /pelko/news.html                 DATA/news.html
//   GET  /musik/_playlist.html, /musik/F  DATA/musik/
//   GET  /downloads/zirur/cards/F         DATA/downloads/
#pragma once

#include <QAbstractHttpServer>
#include <QString>

#include "login_guard.h"
#include "password_hash.h"
#include "store.h"

namespace pelko::service {

struct ServiceConfig {
    QString DataDir;
    QString PublicUrl;        // how the program reaches us, e.g. http://127.0.0.1:8650
    QString PauseFile;        // optional operator file: lines "pause-chat=1", "pause-top-ten=1"
    bool PauseChat = false;
    bool PauseTopTen = false;
    bool BehindProxy = false;  // take the client address from the proxy's X-Forwarded-For entry
    qint64 BodyLimit = 16 * 1024;
    HashCost Cost = HashCost::Interactive;
};

class ServiceFront : public QAbstractHttpServer {
    Q_OBJECT
public:
    ServiceFront(ServiceConfig config, Store& store, LoginGuard& guard, QObject* parent = nullptr);

    // Listens on `address`:`port` (0 for any free port); returns the port or 0.
    quint16 Start(const QHostAddress& address, quint16 port);
    void SetPublicUrl(const QString& url) { Config.PublicUrl = url; }

    QByteArray BootstrapPage() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QString ClientAddress(const QHttpServerRequest& request) const;
    void ServeFile(const QHttpServerRequest& request, QTcpSocket* socket, const QString& folder, const QString& name);

    ServiceConfig Config;
    Store& Storage;
    LoginGuard& Guard;
};

}  // namespace pelko::service
