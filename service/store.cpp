#include "store.h"

#include <QAtomicInt>
#include <QMutex>
#include <QFileInfo>
#include <QDir>
#include <QSqlError>
#include <QStringList>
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
    // 3: what the service itself saw of a game record: Kon increases since the last
    // completed cycle, the time of the last increase, cycles seen complete and
    // cycles already posted to the rated world table
    "ALTER TABLE game_records ADD COLUMN kon_steps BIGINT NOT NULL DEFAULT 0;"
    "ALTER TABLE game_records ADD COLUMN kon_at BIGINT NOT NULL DEFAULT 0;"
    "ALTER TABLE game_records ADD COLUMN cycles_seen BIGINT NOT NULL DEFAULT 0;"
    "ALTER TABLE game_records ADD COLUMN cycles_posted BIGINT NOT NULL DEFAULT 0",
    // 4: result counts per score range for places without scanning: the key
    // 100000000 - score (higher scores first) split into seven levels of 4 bits;
    // node = key >> (4 * lvl) counts the results under it
    "CREATE TABLE world_tree (gid INTEGER NOT NULL, lvl INTEGER NOT NULL, node BIGINT NOT NULL,"
    " n BIGINT NOT NULL, PRIMARY KEY (gid, lvl, node));"
    "{TREE};"
    "CREATE INDEX world_results_own ON world_results (gid, nick_key, city, score DESC, id);"
    "DROP INDEX world_results_by_nick",  // the index above answers its questions too
};

QString TreeFill() {
    QStringList parts;
    for (int level = 0; level < 7; ++level)
        parts << QStringLiteral("INSERT INTO world_tree (gid, lvl, node, n) SELECT gid, %1, (100000000 - score) >> %2,"
                                " COUNT(*) FROM world_results GROUP BY gid, (100000000 - score) >> %2")
                     .arg(level)
                     .arg(4 * level);
    return parts.join(QLatin1Char(';'));
}

QAtomicInt connectionCounter;

// SQLite has one writer at a time; the worker threads of this process queue here
// rather than in SQLite's busy handler, which sleeps in steps of up to 100 ms.
// Other processes on the file still meet the busy timeout.
QMutex sqliteWriters;

}  // namespace

int Store::LatestSchemaVersion() { return static_cast<int>(std::size(Migrations)); }

Store::~Store() {
    ReleaseStatements();
    Statements.clear();
    if (Database.isValid()) {
        Database.close();
        Database = QSqlDatabase();
        QSqlDatabase::removeDatabase(ConnectionName);
    }
}

bool Store::Open(const QString& location, QString* error) {
    Location = location;
    if (!Connect(error)) return false;
    return Migrate(error);
}

bool Store::Connect(QString* error) {
    if (Database.isValid()) {
        Statements.clear();
        Database.close();
        Database = QSqlDatabase();
        QSqlDatabase::removeDatabase(ConnectionName);
    }
    ConnectionName = QStringLiteral("pelko-store-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    if (Location.startsWith(QLatin1String("sqlite:"))) {
        const QString path = Location.mid(7);
        if (path.isEmpty()) {
            *error = QStringLiteral("no SQLite file named");
            return false;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
        Database.setDatabaseName(path);
        Database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    } else if (Location.startsWith(QLatin1String("postgresql://")) || Location.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(Location);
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
        NoteFailure(*error);
        return false;
    }
    QSqlQuery q(Database);
    // Our statements are prepared once and run with new values all the time: a
    // plan made for every run cost more than running them.
    if (Postgres && !Exec(q, QStringLiteral("SET plan_cache_mode = force_generic_plan"))) {
        *error = q.lastError().text();
        return false;
    }
    if (!Postgres) {
        // WAL lets readers run beside the writer; FULL keeps every commit on disk
        // before the reply that reports it. The log is cut back after checkpoints.
        if (!Exec(q, QStringLiteral("PRAGMA journal_mode=WAL")) ||
            !Exec(q, SqliteFullSync ? QStringLiteral("PRAGMA synchronous=FULL") : QStringLiteral("PRAGMA synchronous=NORMAL")) ||
            !Exec(q, QStringLiteral("PRAGMA foreign_keys=ON")) || !Exec(q, QStringLiteral("PRAGMA busy_timeout=5000")) ||
            !Exec(q, QStringLiteral("PRAGMA journal_size_limit=4194304"))) {
            *error = q.lastError().text();
            return false;
        }
        q.finish();
    }
    return true;
}

bool Store::Reconnect(QString* error) { return Connect(error); }

bool Store::Alive() {
    QSqlQuery q(Database);
    const bool ok = Database.isOpen() && q.exec(QStringLiteral("SELECT 1")) && q.next();
    q.finish();
    return ok;
}

bool Store::TakeFailure() {
    const bool failed = Failed;
    Failed = false;
    return failed;
}

void Store::NoteFailure(const QString& text) {
    Failed = true;
    LastErrorText = text;
}

bool Store::Exec(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values) {
    return Exec(query, sql, QVariantList(values));
}

bool Store::Exec(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    if (values.isEmpty()) {
        if (query.exec(sql)) return true;
        NoteFailure(query.lastError().text());
        return false;
    }
    auto it = Statements.find(sql);
    if (it == Statements.end()) {
        QSqlQuery prepared(Database);
        prepared.setForwardOnly(true);
        if (!prepared.prepare(sql)) {
            NoteFailure(prepared.lastError().text());
            return false;
        }
        if (Statements.size() > 200) Statements.clear();  // only a fixed set of statements is ever used
        it = Statements.insert(sql, prepared);
    }
    QSqlQuery& statement = it.value();
    statement.finish();
    int index = 0;
    for (const QVariant& v : values) statement.bindValue(index++, v);
    const bool ok = statement.exec();
    if (!ok) NoteFailure(statement.lastError().text());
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
        *error = LastErrorText;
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
        const QString script =
            QString::fromLatin1(Migrations[v - 1]).replace(QLatin1String("{ID}"), id).replace(QLatin1String("{TREE}"), TreeFill());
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
        *error = LastErrorText;
        return false;
    }
    return true;
}

Transaction::Transaction(Store& store) : Owner(store) {
    if (Owner.Depth > 0 && Owner.FlatInner) {
        Flat = Started = true;
        return;
    }
    Owner.ReleaseStatements();
    QSqlQuery q(Owner.Db());
    if (Owner.Depth > 0) {
        Savepoint = true;
        Started = q.exec(QStringLiteral("SAVEPOINT pelko_request"));
    } else if (Owner.IsPostgres()) {
        Started = q.exec(QStringLiteral("BEGIN"));
    } else {
        sqliteWriters.lock();
        Locked = true;
        Started = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    if (Started) {
        ++Owner.Depth;
    } else {
        Owner.NoteFailure(q.lastError().text());
        Unlock();
    }
}

Transaction::~Transaction() {
    if (Flat) {
        if (!Done) Owner.InnerDropped = true;
        return;
    }
    if (Started && !Done) {
        Owner.ReleaseStatements();
        QSqlQuery q(Owner.Db());
        if (Savepoint) {
            q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT pelko_request"));
            q.exec(QStringLiteral("RELEASE SAVEPOINT pelko_request"));
        } else {
            q.exec(QStringLiteral("ROLLBACK"));
        }
        --Owner.Depth;
    }
    Unlock();
}

void Transaction::Unlock() {
    if (Locked) sqliteWriters.unlock();
    Locked = false;
}

bool Transaction::Commit() {
    if (!Started || Done) return false;
    if (Flat) return Done = true;
    // A statement still reading keeps its snapshot past the commit; end them all.
    Owner.ReleaseStatements();
    QSqlQuery q(Owner.Db());
    const bool committed = q.exec(Savepoint ? QStringLiteral("RELEASE SAVEPOINT pelko_request") : QStringLiteral("COMMIT"));
    if (!committed) {
        Owner.NoteFailure(q.lastError().text());
        return false;  // the destructor rolls back
    }
    Done = true;
    --Owner.Depth;
    Unlock();
    return true;
}

}  // namespace pelko::service
