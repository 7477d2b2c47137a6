#include "store.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QDir>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>

namespace pelko::service {

namespace {

// Each entry is one schema version; "{ID}" is the engine's auto-numbered key.
const char* const Migrations[] = {
    // 1: members, profiles, game records, world results, statistics
    "CREATE TABLE members ("
    " id {ID}, nick TEXT NOT NULL, nick_key TEXT NOT NULL UNIQUE, pw_hash TEXT NOT NULL,"
    " city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL,"
    " email TEXT NOT NULL, dater TEXT NOT NULL, r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,"
    " kavs BIGINT NOT NULL DEFAULT 0, r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT 0,"
    " created_at TEXT NOT NULL);"
    "CREATE TABLE profiles ("
    " nick_key TEXT PRIMARY KEY, name1 TEXT, name2 TEXT, about TEXT, telephone TEXT, emailo TEXT,"
    " website TEXT, skype TEXT, ok TEXT, vk TEXT, telegram TEXT, facebook TEXT, twitter TEXT,"
    " instagramm TEXT, youtube TEXT);"
    "CREATE TABLE game_records ("
    " nick_key TEXT NOT NULL, game TEXT NOT NULL, kon BIGINT NOT NULL, best BIGINT NOT NULL,"
    " rating DOUBLE PRECISION NOT NULL, sessions BIGINT NOT NULL, konl BIGINT NOT NULL,"
    " score BIGINT NOT NULL, r1 BIGINT NOT NULL, r2 TEXT NOT NULL, PRIMARY KEY (nick_key, game));"
    "CREATE TABLE world_results ("
    " id {ID}, gid INTEGER NOT NULL, nick TEXT NOT NULL, nick_key TEXT NOT NULL, country TEXT NOT NULL,"
    " city TEXT NOT NULL, score BIGINT NOT NULL, r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL,"
    " r10 TEXT NOT NULL, created_at TEXT NOT NULL);"
    "CREATE TABLE stats ("
    " gid INTEGER PRIMARY KEY, stat1 BIGINT NOT NULL DEFAULT 0, stat2 BIGINT NOT NULL DEFAULT 0,"
    " stat3 BIGINT NOT NULL DEFAULT 0, stat4 TEXT NOT NULL DEFAULT '#',"
    " x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,"
    " x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,"
    " x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0,"
    " x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0,"
    " staty BIGINT NOT NULL DEFAULT 0, statz TEXT NOT NULL DEFAULT '#')",
    // 2: the orderings the scripts read by
    "CREATE INDEX world_results_by_score ON world_results (gid, score DESC, id);"
    "CREATE INDEX world_results_by_nick ON world_results (gid, nick_key, city);"
    "CREATE INDEX game_records_by_rating ON game_records (game, rating DESC)",
};

QAtomicInt connectionCounter;

}  // namespace

int Store::LatestSchemaVersion() { return static_cast<int>(std::size(Migrations)); }

Store::~Store() {
    Statements.clear();
    if (Database.isValid()) {
        Database.close();
        Database = QSqlDatabase();
        QSqlDatabase::removeDatabase(ConnectionName);
    }
}

bool Store::Open(const QString& location, QString* error) {
    ConnectionName = QStringLiteral("pelko-store-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    if (location.startsWith(QLatin1String("sqlite:"))) {
        const QString path = location.mid(7);
        if (path.isEmpty()) {
            *error = QStringLiteral("no SQLite file named");
            return false;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
        Database.setDatabaseName(path);
        Database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    } else if (location.startsWith(QLatin1String("postgresql://")) || location.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(location);
        Postgres = true;
        Database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ConnectionName);
        QString host = QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        if (host.isEmpty()) host = url.host();
        if (!host.isEmpty()) Database.setHostName(host);
        if (url.port() > 0) Database.setPort(url.port());
        if (!url.userName().isEmpty()) Database.setUserName(url.userName());
        if (!url.password().isEmpty()) Database.setPassword(url.password());
        QString name = url.path();
        if (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
        Database.setDatabaseName(name.isEmpty() ? QStringLiteral("pelko") : name);
        Database.setConnectOptions(QStringLiteral("connect_timeout=5"));
    } else {
        *error = QStringLiteral("unknown database address (use sqlite:PATH or postgresql://...)");
        return false;
    }
    if (!Database.open()) {
        *error = Database.lastError().text();
        return false;
    }
    QSqlQuery q(Database);
    if (!Postgres) {
        // WAL lets readers run beside the writer; FULL keeps every commit on disk
        // before the reply that reports it.
        if (!Exec(q, QStringLiteral("PRAGMA journal_mode=WAL")) || !Exec(q, SqliteFullSync ? QStringLiteral("PRAGMA synchronous=FULL") : QStringLiteral("PRAGMA synchronous=NORMAL")) ||
            !Exec(q, QStringLiteral("PRAGMA foreign_keys=ON"))) {
            *error = q.lastError().text();
            return false;
        }
    }
    return Migrate(error);
}

bool Store::Exec(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values) {
    if (values.size() == 0) return query.exec(sql);
    auto it = Statements.find(sql);
    if (it == Statements.end()) {
        QSqlQuery prepared(Database);
        prepared.setForwardOnly(true);
        if (!prepared.prepare(sql)) return false;
        if (Statements.size() > 200) Statements.clear();  // only a fixed set of statements is ever used
        it = Statements.insert(sql, prepared);
    }
    QSqlQuery& statement = it.value();
    statement.finish();
    int index = 0;
    for (const QVariant& v : values) statement.bindValue(index++, v);
    const bool ok = statement.exec();
    // The caller reads the kept statement's result through its own handle; QSqlQuery
    // shares results between copies, which Qt marks deprecated but still supports.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    query = statement;
    QT_WARNING_POP
    return ok;
}

void Store::ReleaseStatements() {
    for (QSqlQuery& statement : Statements) statement.finish();
}

int Store::SchemaVersion() {
    QSqlQuery q(Database);
    if (!Exec(q, QStringLiteral("SELECT MAX(version) FROM schema_version")) || !q.next()) return 0;
    return q.value(0).toInt();
}

bool Store::Migrate(QString* error) {
    QSqlQuery q(Database);
    if (!Exec(q, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"))) {
        *error = q.lastError().text();
        return false;
    }
    Transaction tx(*this);
    if (!tx.Ok()) {
        *error = Database.lastError().text();
        return false;
    }
    // Instances starting together on one PostgreSQL database migrate one at a time.
    if (Postgres && !Exec(q, QStringLiteral("SELECT pg_advisory_xact_lock(8650)"))) {
        *error = q.lastError().text();
        return false;
    }
    const int current = SchemaVersion();
    if (current > LatestSchemaVersion()) {
        *error = QStringLiteral("the database schema (version %1) is newer than this service knows").arg(current);
        return false;
    }
    const QString id = Postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    for (int v = current + 1; v <= LatestSchemaVersion(); ++v) {
        const QString script = QString::fromLatin1(Migrations[v - 1]).replace(QLatin1String("{ID}"), id);
        for (const QString& statement : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!Exec(q, statement)) {
                *error = QStringLiteral("migration %1: %2").arg(v).arg(q.lastError().text());
                return false;
            }
        }
        if (!Exec(q, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {v})) {
            *error = q.lastError().text();
            return false;
        }
    }
    if (!tx.Commit()) {
        *error = Database.lastError().text();
        return false;
    }
    return true;
}

Transaction::Transaction(Store& store) : Owner(store) { Started = Owner.Db().transaction(); }

Transaction::~Transaction() {
    if (Started && !Done) Owner.Db().rollback();
}

bool Transaction::Commit() {
    if (!Started || Done) return false;
    Done = true;
    if (Owner.Db().commit()) return true;
    Owner.Db().rollback();
    return false;
}

}  // namespace pelko::service
