// The worker side of the service: scripts run with the worker thread's own
// database connection (opened again after a lost connection, the request tried
// once more, a 503 when the database stays away); writes without a password run
// in batches on one writer thread; the world top tens read last are kept for a
// second.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "form_fields.h"
#include "login_guard.h"
#include "script_context.h"
#include "service_config.h"

namespace pelko::service {

struct ScriptReply {
    int Status = 200;
    QByteArray Body;
};

using ScriptFunction = QByteArray (*)(ScriptContext&, const FormFields&);

// Runs one script on the calling worker thread.
ScriptReply RunScript(const ServiceConfig& config, LoginGuard& guard, ScriptFunction script, const FormFields& fields,
                      const QString& address);

// A write that needs no password: a world result or a statistics counter.
bool Batchable(ScriptFunction script, const FormFields& fields);

// The world table a request reads whole (its top ten), or writes; -1 for others.
qint64 TableRead(ScriptFunction script, const FormFields& fields);
qint64 TableWrite(ScriptFunction script, const FormFields& fields);

// The top ten of each world table as last read, answered without the database
// for up to a second. A write through this process drops its table's entry
// before it is answered; a read that overlapped a write is not kept. Writes
// through another instance on the same database show within the second.
class TableCache {
public:
    TableCache() { Clock.start(); }

    std::optional<QByteArray> Get(qint64 gid) {
        QMutexLocker locker(&Lock);
        const auto it = Entries.constFind(gid);
        if (it == Entries.constEnd() || Clock.elapsed() - it->At > 1000) return std::nullopt;
        return it->Reply;
    }
    quint64 Generation(qint64 gid) {
        QMutexLocker locker(&Lock);
        return Generations.value(gid);
    }
    void Put(qint64 gid, const QByteArray& reply, quint64 generation) {
        QMutexLocker locker(&Lock);
        if (Generations.value(gid) != generation) return;
        if (Entries.size() > 1000) Entries.clear();
        Entries.insert(gid, {reply, Clock.elapsed()});
    }
    void Touch(qint64 gid) {
        QMutexLocker locker(&Lock);
        ++Generations[gid];
        Entries.remove(gid);
    }

private:
    struct Entry {
        QByteArray Reply;
        qint64 At = 0;
    };
    QMutex Lock;
    QElapsedTimer Clock;
    QHash<qint64, Entry> Entries;
    QHash<qint64, quint64> Generations;
};

TableCache& Tables();

// Runs queued writes in batches: one transaction, one commit (one sync to disk)
// for all of them. A request that cannot finish its part undoes the batch, which
// then runs again request by request. Replies leave only after the commit, so an
// acknowledged write is a stored write.
class BatchWriter {
public:
    struct Job {
        ScriptFunction Script;
        FormFields Fields;
        QString Address;
        std::function<void(const ScriptReply&)> Answer;  // called on the writer thread
    };

    BatchWriter(const ServiceConfig& config, LoginGuard& guard);
    ~BatchWriter();
    void Add(Job job);

private:
    void Run();
    std::vector<ScriptReply> RunBatch(const std::vector<Job>& batch);

    const ServiceConfig& Config;
    LoginGuard& Guard;
    QMutex Lock;
    QWaitCondition Wake;
    std::deque<Job> Queue;
    bool Stopping = false;
    std::thread Thread;
};


// One line on the error output with the time, for the operator and a supervisor.
void LogLine(const QString& text);

}  // namespace pelko::service
