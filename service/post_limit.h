// How many world-table results one address may post in a minute. The world
// tables are open to anyone, so a few results a minute from one machine is what
// a player can reach by playing; more is someone filling a table. Safe to use
// from several threads.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>

#include <deque>

namespace pelko::service {

class PostLimit {
public:
    explicit PostLimit(int mostAddresses = 100000);

    // Counts a post from `address` and says whether it is within `perMinute`
    // posts of the last 60 seconds (0: no limit). A refused post is not counted.
    bool Take(const QString& address, int perMinute);
    // `nowMs` stands for the clock in tests.
    bool TakeAt(const QString& address, int perMinute, qint64 nowMs);

private:
    void DropQuiet(qint64 nowMs);

    QMutex mutex_;
    QElapsedTimer clock_;
    QHash<QString, std::deque<qint64>> posts_;  // times of the posts within the last minute
    int mostAddresses_;
};

// The one limit of this process, shared by every worker.
PostLimit& ProcessPostLimit();

}  // namespace pelko::service
