/*
 * Runs request scripts against a Store that belongs to the current thread. RunScript serves one
 * request on the calling worker, while BatchWriter's single thread drains a queue of password-free
 * writes, up to 256 at a time in one outer transaction. Both paths build a ScriptContext from the
 * config and release statements after each script. On a lost connection both reconnect and run
 * once more before answering 503. Committed world-table writes bump the TableCache generation, so
 * reads that overlapped them are not cached.
 */
#include "script_runner.h"

#include <QDateTime>
#include <QMutexLocker>

#include <cstdio>
#include <memory>

#include "field_rules.h"
#include "store.h"

namespace pelko::service {

namespace {

// The database connection of this worker thread, opened at its first request.
Store* WorkerStore(const ServiceConfig& config, QString* error) {
    // Each worker thread, and the writer thread, owns its own connection, which lives as long as
    // the thread.
    thread_local std::unique_ptr<Store> store;
    if (!store) {
        auto fresh = std::make_unique<Store>();
        fresh->SqliteFullSync = config.SqliteFullSync;
        // On failure the thread keeps no Store, so its next request tries to open the database
        // again.
        if (!fresh->Open(config.DbLocation, error)) return nullptr;
        store = std::move(fresh);
    }
    return store.get();
}

}  // namespace

// Runs a script; a lost connection (a restarted PostgreSQL) is opened again and
// the request tried once more. A database that stays away is a 503.
ScriptReply RunScript(const ServiceConfig& config, LoginGuard& guard, ScriptFunction script, const FormFields& fields,
                      const QString& address) {
    QString error;
    Store* store = WorkerStore(config, &error);
    if (!store) {
        LogLine(QStringLiteral("database unavailable: %1").arg(error));
        return {503, NoReply()};
    }
    for (int attempt = 0;; ++attempt) {
        ScriptContext context{*store,         guard, config.Cost, address, config.DataDir, config.MinGameIntervalS,
                              config.CheckGameRecords, config.PostsPerMinute};
        QByteArray reply = script(context, fields);
        store->ReleaseStatements();
        // The reply stands when no failure was recorded or the connection still answers. Only a
        // failure on a dead connection leads to a reconnect and a second run.
        if (!store->TakeFailure() || store->Alive()) return {200, reply};
        const QString lost = store->LastError();
        // Attempt 1 is already the repeat, so a second loss ends with the database's own error. A
        // failed reconnect is logged with the reconnect error instead.
        if (attempt == 1 || !store->Reconnect(&error)) {
            LogLine(QStringLiteral("database unavailable: %1").arg(attempt == 1 ? lost : error));
            return {503, NoReply()};
        }
        LogLine(QStringLiteral("database connection lost (%1); connected again, repeating the request").arg(lost.trimmed()));
    }
}

TableCache& Tables() {
    static TableCache cache;
    return cache;
}

// The world table a request reads whole (its top ten), or writes; -1 for others.
qint64 TableRead(ScriptFunction script, const FormFields& fields) {
    // Only a request whose single field is gid reads a whole table. A gid of 0 is a real table,
    // since -1 alone means none.
    if (script != &HandleWorld || fields.Count() != 1) return -1;
    const auto gid = ParseInteger(fields.Value(QStringLiteral("gid")), 0, 100000);
    return gid ? *gid : -1;
}
qint64 TableWrite(ScriptFunction script, const FormFields& fields) {
    if (script != &HandleWorld || !fields.Has(QStringLiteral("score"))) return -1;
    const auto gid = ParseInteger(fields.Value(QStringLiteral("gid")), 0, 100000);
    return gid ? *gid : -1;
}

// A write that needs no password: a world result or a statistics counter.
bool Batchable(ScriptFunction script, const FormFields& fields) {
    // Any request carrying pw stays out of batches and runs on its own.
    if (fields.Has(QStringLiteral("pw"))) return false;
    if (script == &HandleWorld) return fields.Has(QStringLiteral("score"));
    if (script == &HandleStats)
        return fields.Has(QStringLiteral("stat1")) || fields.Has(QStringLiteral("stat3")) || fields.Has(QStringLiteral("r1"));
    return false;
}

BatchWriter::BatchWriter(const ServiceConfig& config, LoginGuard& guard) : Config(config), Guard(guard) {
    // The thread starts in the body, after Config and Guard are bound, so Run never sees them
    // unset.
    Thread = std::thread([this] { Run(); });
}

BatchWriter::~BatchWriter() {
    {
        QMutexLocker locker(&Lock);
        // Stopping is set under the lock, so Run cannot miss it between its empty check and its
        // wait.
        Stopping = true;
    }
    Wake.wakeAll();
    Thread.join();
}

void BatchWriter::Add(Job job) {
    {
        QMutexLocker locker(&Lock);
        Queue.push_back(std::move(job));
    }
    Wake.wakeOne();
}

void BatchWriter::Run() {
    for (;;) {
        std::vector<Job> batch;
        {
            QMutexLocker locker(&Lock);
            while (Queue.empty() && !Stopping) Wake.wait(&Lock);
            // Run returns only when it is stopping and nothing is queued, so jobs added before
            // destruction are still run and answered.
            if (Queue.empty()) return;
            // At most 256 jobs share one commit; the rest wait for the next round.
            while (!Queue.empty() && batch.size() < 256) {
                batch.push_back(std::move(Queue.front()));
                Queue.pop_front();
            }
        }
        const std::vector<ScriptReply> replies = RunBatch(batch);
        // Answers run outside the lock, after RunBatch has committed or given up, so Add is never
        // held up by an answer.
        for (size_t i = 0; i < batch.size(); ++i) batch[i].Answer(replies[i]);
    }
}

std::vector<ScriptReply> BatchWriter::RunBatch(const std::vector<Job>& batch) {
    QString error;
    Store* store = WorkerStore(Config, &error);
    if (!store) {
        LogLine(QStringLiteral("database unavailable: %1").arg(error));
        return std::vector<ScriptReply>(batch.size(), ScriptReply{503, NoReply()});
    }
    auto run = [&](const Job& job) {
        ScriptContext context{*store, Guard, Config.Cost, job.Address, Config.DataDir, Config.MinGameIntervalS,
                              Config.CheckGameRecords, Config.PostsPerMinute};
        ScriptReply reply{200, job.Script(context, job.Fields)};
        store->ReleaseStatements();
        return reply;
    };
    for (int attempt = 0;; ++attempt) {
        std::vector<ScriptReply> replies;
        bool committed = false;
        // FlatInner is on only for the batched run and is cleared after the outer transaction
        // ends. InnerDropped is cleared, so only this attempt's requests can set it.
        store->FlatInner = true;
        store->InnerDropped = false;
        {
            // Scoped, so the outer transaction is finished, whether committed or not, before
            // FlatInner is reset.
            Transaction outer(*store);
            if (outer.Ok()) {
                for (const Job& job : batch) {
                    replies.push_back(run(job));
                    if (store->InnerDropped) break;
                }
                // Commit is tried only when no request dropped its part. Otherwise the outer
                // transaction ends uncommitted and committed stays false.
                committed = !store->InnerDropped && outer.Commit();
            }
        }
        store->FlatInner = false;
        if (committed) {
            for (const Job& job : batch)
                if (const qint64 gid = TableWrite(job.Script, job.Fields); gid >= 0) Tables().Touch(gid);
            return replies;
        }
        const bool lost = store->TakeFailure() && !store->Alive();
        if (!lost && store->InnerDropped) {
            // A request did not finish its transaction: undone with the batch, so
            // each is run again on its own.
            replies.clear();
            // Each request now runs without FlatInner, as a separate run, so a failing one no
            // longer undoes the others.
            for (const Job& job : batch) replies.push_back(run(job));
            // Any failure recorded during these single runs is taken here and its value left
            // unused.
            store->TakeFailure();
            for (const Job& job : batch)
                if (const qint64 gid = TableWrite(job.Script, job.Fields); gid >= 0) Tables().Touch(gid);
            return replies;
        }
        // The outer transaction failed, yet the connection is alive and no request dropped its
        // part: every job is answered 200 no.
        if (!lost) return std::vector<ScriptReply>(batch.size(), ScriptReply{200, NoReply()});  // nothing of it stored
        const QString why = store->LastError();
        // As in RunScript, the second attempt is the last, and the message names either the lost
        // connection or the failed reconnect.
        if (attempt == 1 || !store->Reconnect(&error)) {
            LogLine(QStringLiteral("database unavailable: %1").arg(attempt == 1 ? why : error));
            return std::vector<ScriptReply>(batch.size(), ScriptReply{503, NoReply()});
        }
        LogLine(QStringLiteral("database connection lost (%1); connected again, repeating %2 writes")
                    .arg(why.trimmed())
                    .arg(batch.size()));
    }
}

void LogLine(const QString& text) {
    // Each line is an ISO UTC time with milliseconds, then pelko-service: and the text. It is
    // flushed at once, so a supervisor sees it even if the process ends.
    std::fprintf(stderr, "%s pelko-service: %s\n",
                 qPrintable(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)), qPrintable(text));
    std::fflush(stderr);
}

}  // namespace pelko::service
