// The service's storage: one schema with versioned migrations, on SQLite (the
// embedded default, in WAL mode) or PostgreSQL (several service instances behind
// a reverse proxy share one database).
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace pelko::service {

class Store {
public:
    Store() = default;
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // `location` is "sqlite:PATH" or a "postgresql://user:password@host:port/name"
    // address (a "host" query item may name a socket folder). Opens the database
    // and brings the schema up to date.
    bool Open(const QString& location, QString* error);

    // SQLite only: FULL (the default) syncs every commit to disk before the reply;
    // NORMAL syncs at WAL checkpoints, so a power cut (not a crash) may lose the
    // latest commits. Set before Open.
    bool SqliteFullSync = true;

    QSqlDatabase& Db() { return Database; }
    bool IsPostgres() const { return Postgres; }
    int SchemaVersion();
    static int LatestSchemaVersion();

    // Runs one statement with positional values; false on any database error.
    // Statements with values are prepared once and kept (`query` shares the kept
    // statement's result), which saves the database a parse per request.
    bool Exec(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values = {});
    bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& values);
    // Ends every kept statement's reading, so none holds a read snapshot between
    // requests or across a commit (SQLite could not checkpoint its WAL past it, and
    // another process's writer would find the snapshot stale).
    void ReleaseStatements();

    // Whether a statement or transaction failed since the last call (which clears it).
    bool TakeFailure();
    // True when the connection still answers a trivial statement.
    bool Alive();
    // Opens the connection again after it was lost (a restarted PostgreSQL).
    bool Reconnect(QString* error);
    // The last database error, for the operator's messages.
    QString LastError() const { return LastErrorText; }

    // Batch mode: transactions opened inside another one neither open a
    // savepoint nor commit; one that ends without its commit marks the batch
    // (see InnerDropped), which the batch then undoes as a whole.
    bool FlatInner = false;
    bool InnerDropped = false;

private:
    friend class Transaction;
    bool Connect(QString* error);
    bool Migrate(QString* error);
    void NoteFailure(const QString& text);

    QSqlDatabase Database;
    QHash<QString, QSqlQuery> Statements;
    QString ConnectionName;
    QString Location;
    QString LastErrorText;
    bool Postgres = false;
    bool Failed = false;
    int Depth = 0;  // open transactions; inner ones are savepoints
};

// A write transaction that rolls back unless committed. On SQLite it takes the
// write lock at once (BEGIN IMMEDIATE): a transaction that reads first and writes
// later could otherwise find its snapshot stale when another connection wrote.
// Inside another transaction of the same store it is a savepoint (or, in batch
// mode, nothing: see FlatInner).
class Transaction {
public:
    explicit Transaction(Store& store);
    ~Transaction();
    bool Ok() const { return Started; }
    bool Commit();

private:
    void Unlock();

    Store& Owner;
    bool Started = false;
    bool Done = false;
    bool Locked = false;
    bool Savepoint = false;
    bool Flat = false;
};

}  // namespace pelko::service
