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
//   GET  /radio/F.mp3                     DATA/radio/, as a radio station: a chunked
//                                         reply without end that sends the file round
//                                         and round at the pace of its bit rate
//
// The event-loop thread only moves bytes: it reads requests (every connection's
// buffer bounded whatever the headers say, with time limits on a request and on
// an idle connection, and a cap on connections), streams files from disk and
// writes replies; radio listeners are fed from a timer of their connection.
// Scripts run on worker threads with a database connection each;
// requests that check a password have their own pool, so hashing never holds up
// a plain read. Writes without a password (world results, statistics) go to one
// writer thread that runs whatever has queued up in one transaction and answers
// them all after the one commit.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QThreadPool>

#include "login_guard.h"
#include "service_config.h"

namespace pelko::service {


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
    void ServeStation(HttpConnection* connection, const QString& name);
    QString ClientAddress(const HttpConnection* connection, const HttpRequest& request) const;

    ServiceConfig Config;
    LoginGuard& Guard;
    int Live = 0;
    int Listeners = 0;
    QThreadPool Plain;
    QThreadPool Passwords;
    BatchWriter* Writer = nullptr;
};

}  // namespace pelko::service
