// pelko-service [--listen 127.0.0.1:8650] [--db sqlite:PATH | --db postgresql://...] [--data DIR]
// (pelko-service --help lists every option)
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "login_guard.h"
#include "password_hash.h"
#include "script_context.h"
#include "service_front.h"
#include "store.h"

using namespace pelko::service;

namespace {

// The returned 1 becomes the process exit code wherever main returns it.
int Fail(const QString& message) {
    std::fprintf(stderr, "pelko-service: %s\n", qPrintable(message));
    return 1;
}

// The folders the front serves, a news page without news and a payment page when
// the operator has put none there.
void PrepareDataFolder(const QString& dataDir) {
    QDir dir(dataDir);
    // mkpath succeeds when a folder already exists, so restarts leave these folders untouched.
    for (const char* sub : {"photo", "musik", "downloads"}) dir.mkpath(QString::fromLatin1(sub));
    QFile news(dir.filePath(QStringLiteral("news.html")));
    // Written only when missing, so a news page the operator has put there is never overwritten.
    if (!news.exists() && news.open(QIODevice::WriteOnly))
        news.write("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pelko news</title></head>\n"
                   "<body><h1>Pelko news</h1><p>No news yet.</p><!-- KavNews00000 --></body></html>\n");
    QFile pay(dir.filePath(QStringLiteral("pay.html")));
    // Like the news page, written only when no file exists yet.
    if (!pay.exists() && pay.open(QIODevice::WriteOnly))
        pay.write("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Kavs</title></head>\n"
                  "<body><h1>Kavs</h1><p>Kavs are credited by the club's operator after a payment. "
                  "Paste the text the game put on the clipboard into your message to the operator.</p>"
                  "</body></html>\n");
}

// Every connection costs a descriptor: take what the system allows, and keep the
// connection cap below it with room for the database and the log.
int DescriptorRoom() {
    rlimit limit{};
    // When the limit cannot be read, 1000 is assumed.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1000;
    // The soft limit is raised to the hard one, and then read back, because the raise may be
    // refused.
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    // Huge or unlimited values are held to 1 << 20 before conversion to int. With a limit of 1024,
    // the cap becomes 896; 128 descriptors stay free, and the result is never below 16.
    const rlim_t room = limit.rlim_cur > 1 << 20 ? 1 << 20 : limit.rlim_cur;
    return std::max(16, static_cast<int>(room) - 128);
}

// The operator's credit after a payment, with the real reason when it fails.
int Credit(Store& store, const QString& request) {
    // Exactly one ":" is accepted, so a nick that holds one cannot be credited this way.
    const QStringList parts = request.split(QLatin1Char(':'));
    bool ok = false;
    // With any other count of parts, ok stays false and the request is refused.
    const qint64 amount = parts.size() == 2 ? parts[1].toLongLong(&ok) : 0;
    if (!ok || amount <= 0) return Fail(QStringLiteral("--credit wants nick:amount with a positive amount"));
    const QString key = NickKey(parts[0]);
    // The existence check and the credit share one transaction, so nothing is stored unless Commit
    // succeeds.
    Transaction tx(store);
    if (!tx.Ok()) return Fail(QStringLiteral("database: %1").arg(store.LastError()));
    QSqlQuery q(store.Db());
    if (!store.Exec(q, QStringLiteral("SELECT 1 FROM members WHERE nick_key = ?"), {key}))
        return Fail(QStringLiteral("database: %1").arg(store.LastError()));
    // No row means the key matches no member, and the transaction ends without a change.
    if (!q.next()) return Fail(QStringLiteral("no such member: %1").arg(parts[0]));
    store.ReleaseStatements();
    // The failure flag is cleared here, so that the one taken after CreditKavs tells a database
    // error apart from a refused balance.
    store.TakeFailure();
    if (!CreditKavs(store, key, amount))
        return Fail(store.TakeFailure() ? QStringLiteral("database: %1").arg(store.LastError())
                                        : QStringLiteral("the balance would pass 1,000,000,000 Kavs"));
    if (!tx.Commit()) return Fail(QStringLiteral("database: %1").arg(store.LastError()));
    // Only reached after a successful commit; the exit code is 0.
    std::printf("credited %lld Kavs to %s\n", static_cast<long long>(amount), qPrintable(parts[0]));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelko-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Pelko online service."));
    parser.addHelpOption();
    // Loopback by default, so the service is reachable only from this machine until told
    // otherwise.
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address and port (port 0: any free port)."),
                                    QStringLiteral("host:port"), QStringLiteral("127.0.0.1:8650"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("sqlite:PATH or postgresql://user:pw@host:port/name."),
                                QStringLiteral("address"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Data folder (photos, news, musik, downloads)."),
                                  QStringLiteral("dir"));
    const QCommandLineOption publicUrl(QStringLiteral("public-url"),
                                       QStringLiteral("Address the program reaches us at (default: from --listen)."),
                                       QStringLiteral("url"));
    const QCommandLineOption config(QStringLiteral("config"),
                                    QStringLiteral("Operator file with the lines pause-chat=1 / pause-top-ten=1."),
                                    QStringLiteral("file"));
    const QCommandLineOption pauseChat(QStringLiteral("pause-chat"), QStringLiteral("Announce the chat as paused."));
    const QCommandLineOption pauseTopTen(QStringLiteral("pause-top-ten"), QStringLiteral("Announce the world top ten as paused."));
    const QCommandLineOption behindProxy(QStringLiteral("behind-proxy"),
                                         QStringLiteral("A proxy on this machine: trust its X-Forwarded-For "
                                                        "(the same as --trusted-proxy 127.0.0.1 --trusted-proxy ::1)."));
    const QCommandLineOption trustedProxy(QStringLiteral("trusted-proxy"),
                                          QStringLiteral("Trust X-Forwarded-For from this proxy address (repeatable)."),
                                          QStringLiteral("address"));
    const QCommandLineOption workers(QStringLiteral("workers"), QStringLiteral("Threads for requests without a password."),
                                     QStringLiteral("n"), QStringLiteral("8"));
    const QCommandLineOption passwordWorkers(QStringLiteral("password-workers"),
                                             QStringLiteral("Threads for requests that check a password."),
                                             QStringLiteral("n"), QString::number(qMax(2, QThread::idealThreadCount())));
    const QCommandLineOption maxConnections(QStringLiteral("max-connections"),
                                            QStringLiteral("Open connections at most; more are refused with 503."),
                                            QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption maxListeners(QStringLiteral("max-listeners"),
                                          QStringLiteral("Listeners of the radio stream at most; more are refused with 503."),
                                          QStringLiteral("n"), QStringLiteral("32"));
    const QCommandLineOption requestTimeout(QStringLiteral("request-timeout-ms"),
                                            QStringLiteral("Time for a request from its first byte to its last."),
                                            QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption idleTimeout(QStringLiteral("idle-timeout-ms"),
                                         QStringLiteral("Time an idle or stalled connection is kept."),
                                         QStringLiteral("ms"), QStringLiteral("30000"));
    const QCommandLineOption minGameInterval(QStringLiteral("min-game-interval"),
                                             QStringLiteral("Shortest time between two rated games of a member."),
                                             QStringLiteral("seconds"), QStringLiteral("30"));
    // Anything but "off" keeps the checks on.
    const QCommandLineOption gameRecordChecks(QStringLiteral("game-record-checks"),
                                              QStringLiteral("on (default): game records move only as play moves them; "
                                                             "off: taken as written (test set-ups only)."),
                                              QStringLiteral("on|off"), QStringLiteral("on"));
    const QCommandLineOption postsPerMinute(QStringLiteral("posts-per-minute"),
                                            QStringLiteral("World-table results one address may post in a minute "
                                                           "(0: no limit; the chat board is not counted)."),
                                            QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption hashCost(QStringLiteral("hash-cost"), QStringLiteral("interactive (default) or min (tests)."),
                                      QStringLiteral("cost"), QStringLiteral("interactive"));
    const QCommandLineOption loginPause(QStringLiteral("login-pause-ms"),
                                        QStringLiteral("First pause after repeated failed logins."),
                                        QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption bodyLimit(QStringLiteral("body-limit"), QStringLiteral("Largest request body in bytes."),
                                       QStringLiteral("bytes"), QStringLiteral("16384"));
    const QCommandLineOption sqliteSync(QStringLiteral("sqlite-sync"),
                                        QStringLiteral("full (default: every commit on disk before the reply) or normal."),
                                        QStringLiteral("mode"), QStringLiteral("full"));
    const QCommandLineOption credit(QStringLiteral("credit"),
                                    QStringLiteral("Operator: add Kavs to a member after a payment and exit."),
                                    QStringLiteral("nick:amount"));
    parser.addOptions({listen, db, data, publicUrl, config, pauseChat, pauseTopTen, behindProxy, trustedProxy, workers,
                       passwordWorkers, maxConnections, maxListeners, requestTimeout, idleTimeout, minGameInterval,
                       gameRecordChecks, postsPerMinute,
                       hashCost, loginPause, bodyLimit, sqliteSync, credit});
    // Handles --help and exits, and stops on an unknown option, before any set-up runs.
    parser.process(app);

    // Hashing must work before anything else, since any password request relies on it.
    if (!InitPasswordHashing()) return Fail(QStringLiteral("libsodium cannot start"));

    ServiceConfig cfg;
    cfg.DataDir = parser.isSet(data) ? parser.value(data)
                                     : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is created first, so a fresh machine with no data folder can still start.
    if (!QDir().mkpath(cfg.DataDir)) return Fail(QStringLiteral("cannot create the data folder %1").arg(cfg.DataDir));
    // An absolute path keeps every later file path independent of the working directory.
    cfg.DataDir = QDir(cfg.DataDir).absolutePath();
    PrepareDataFolder(cfg.DataDir);
    cfg.PauseFile = parser.value(config);
    cfg.PauseChat = parser.isSet(pauseChat);
    cfg.PauseTopTen = parser.isSet(pauseTopTen);
    // --behind-proxy adds both loopback addresses; --trusted-proxy addresses are appended after
    // them.
    if (parser.isSet(behindProxy)) cfg.TrustedProxies << QHostAddress(QHostAddress::LocalHost) << QHostAddress(QHostAddress::LocalHostIPv6);
    for (const QString& proxy : parser.values(trustedProxy)) {
        const QHostAddress address(proxy);
        // One unreadable proxy address stops start-up, rather than being skipped.
        if (address.isNull()) return Fail(QStringLiteral("--trusted-proxy wants an address, not %1").arg(proxy));
        cfg.TrustedProxies << address;
    }
    // Any value other than "min", including a misspelling, keeps the interactive cost.
    cfg.Cost = parser.value(hashCost) == QLatin1String("min") ? HashCost::Minimum : HashCost::Interactive;
    // Text that does not parse reads as 0 and is clamped up to 256 bytes; values above 16 MiB are
    // held to 16 MiB.
    cfg.BodyLimit = std::clamp<qint64>(parser.value(bodyLimit).toLongLong(), 256, 16 * 1024 * 1024);
    // The photo limit is never smaller than the general body limit.
    cfg.PhotoBodyLimit = std::max(cfg.PhotoBodyLimit, cfg.BodyLimit);
    cfg.Workers = std::clamp(parser.value(workers).toInt(), 1, 256);
    cfg.PasswordWorkers = std::clamp(parser.value(passwordWorkers).toInt(), 1, 256);
    // The cap is also held below the descriptors the system grants, as computed by DescriptorRoom.
    cfg.MostConnections = std::clamp(parser.value(maxConnections).toInt(), 1, DescriptorRoom());
    // Listeners are connections too, so there can never be more of them than connections; 0 allows
    // none.
    cfg.MostListeners = std::clamp(parser.value(maxListeners).toInt(), 0, cfg.MostConnections);
    cfg.RequestTimeoutMs = std::clamp(parser.value(requestTimeout).toInt(), 100, 600000);
    cfg.IdleTimeoutMs = std::clamp(parser.value(idleTimeout).toInt(), 100, 3600000);
    cfg.MinGameIntervalS = std::clamp<qint64>(parser.value(minGameInterval).toLongLong(), 0, 86400);
    // Only the exact word "off" turns the checks off.
    cfg.CheckGameRecords = parser.value(gameRecordChecks) != QLatin1String("off");
    cfg.PostsPerMinute = std::clamp(parser.value(postsPerMinute).toInt(), 0, 1000000);
    // Only the exact word "normal" relaxes syncing; anything else keeps full sync.
    cfg.SqliteFullSync = parser.value(sqliteSync) != QLatin1String("normal");
    // Without --db, an SQLite file inside the data folder is used.
    cfg.DbLocation = parser.isSet(db) ? parser.value(db)
                                      : QStringLiteral("sqlite:") + QDir(cfg.DataDir).filePath(QStringLiteral("pelko.sqlite"));

    {
        // Brings the schema up to date before any worker connects.
        Store store;
        // Set before Open, which is where the database is opened and the schema brought up to
        // date.
        store.SqliteFullSync = cfg.SqliteFullSync;
        QString error;
        if (!store.Open(cfg.DbLocation, &error)) return Fail(QStringLiteral("database: %1").arg(error));
        // Credit mode exits here with Credit's code, without listening. In either case this Store
        // closes at the end of the block, before the front starts.
        if (parser.isSet(credit)) return Credit(store, parser.value(credit));
    }

    const QString listenText = parser.value(listen);
    // The last colon separates the port, so "::1:8650" gives the host "::1" and the port 8650.
    const qsizetype colon = listenText.lastIndexOf(QLatin1Char(':'));
    bool portOk = false;
    const int port = colon > 0 ? listenText.mid(colon + 1).toInt(&portOk) : 0;
    const QHostAddress address(colon > 0 ? listenText.left(colon) : QString());
    // Port 0 is accepted here and lets the system choose a free port.
    if (address.isNull() || !portOk || port < 0 || port > 65535)
        return Fail(QStringLiteral("--listen wants host:port, e.g. 127.0.0.1:8650"));

    // Five failures are free, the first pause comes from --login-pause-ms with a minimum of 1 ms,
    // and the guard's own defaults give the 60 s cap and the table size.
    LoginGuard guard(5, qMax(1, parser.value(loginPause).toInt()));
    ServiceFront front(cfg, guard);
    const quint16 bound = front.Start(address, static_cast<quint16>(port));
    // Start reports 0 when it cannot listen, and otherwise the port it is bound to.
    if (bound == 0) return Fail(QStringLiteral("cannot listen on %1").arg(listenText));
    // The port in the address is the bound one, so with port 0 the address shows the port the
    // system picked.
    const QString base = QStringLiteral("http://%1:%2").arg(address.toString()).arg(bound);
    front.SetPublicUrl(parser.isSet(publicUrl) ? parser.value(publicUrl) : base);
    std::printf("pelko-service listening on %s\n", qPrintable(base));
    // Flushed so that a process reading stdout sees the address before the event loop takes over.
    std::fflush(stdout);
    // Runs the event loop until the application quits; its result becomes the exit code.
    return app.exec();
}
