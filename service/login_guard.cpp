/*
 * Counts failed password checks per key in two tables, one by nick and one by address, under one
 * mutex. Time is read from a monotonic clock started in the constructor. Failed feeds both tables,
 * and Blocked refuses when either table holds a pause that lasts past now.
 */
#include "login_guard.h"

#include <QMutexLocker>

#include <algorithm>

namespace pelko::service {

namespace {
constexpr qint64 ForgetAfterMs = 15 * 60 * 1000;
}  // namespace

LoginGuard::LoginGuard(int freeFailures, qint64 firstPauseMs, qint64 longestPauseMs, int mostEntries)
    : FreeFailures(freeFailures), FirstPauseMs(firstPauseMs), LongestPauseMs(longestPauseMs),
      MostEntries(std::max(1, mostEntries)) {
    Clock.start();
}

bool LoginGuard::BlockedIn(const Table& table, const QString& key, qint64 now) const {
    const auto it = table.Entries.constFind(key);
    return it != table.Entries.constEnd() && it->BlockedUntil > now;
}

bool LoginGuard::Blocked(const QString& nickKey, const QString& address) {
    QMutexLocker locker(&Lock);
    const qint64 now = Clock.elapsed();
    return BlockedIn(Nicks, nickKey, now) || BlockedIn(Addresses, address, now);
}

void LoginGuard::FailIn(Table& table, const QString& key, qint64 now) {
    auto it = table.Entries.find(key);
    if (it == table.Entries.end()) {
        if (table.Entries.size() >= MostEntries) {
            // Full: the least recently failed entry makes room; the rest stay.
            table.Entries.remove(table.Recency.back());
            table.Recency.pop_back();
        }
        table.Recency.push_front(key);
        it = table.Entries.insert(key, Entry{});
        it->Place = table.Recency.begin();
    } else {
        // Splice moves the node without copying it, so the stored Place iterator stays valid.
        table.Recency.splice(table.Recency.begin(), table.Recency, it->Place);
    }
    Entry& e = *it;
    // After fifteen quiet minutes with no pause running, the count starts over.
    if (now - e.LastFailure > ForgetAfterMs && e.BlockedUntil <= now) e.Failures = 0;
    e.LastFailure = now;
    ++e.Failures;
    if (e.Failures >= FreeFailures) {
        // With the defaults of 5 and 1000 ms, the 5th failure pauses 1 s, the 6th 2 s and the 7th
        // 4 s, until 1000 << 6 passes the 60 s cap. The limit of 20 keeps the shift in range.
        const int doublings = std::min(e.Failures - FreeFailures, 20);
        e.BlockedUntil = now + std::min(FirstPauseMs << doublings, LongestPauseMs);
    }
}

void LoginGuard::Failed(const QString& nickKey, const QString& address) {
    QMutexLocker locker(&Lock);
    const qint64 now = Clock.elapsed();
    FailIn(Nicks, nickKey, now);
    FailIn(Addresses, address, now);
}

int LoginGuard::Entries() const {
    QMutexLocker locker(&Lock);
    return static_cast<int>(Nicks.Entries.size() + Addresses.Entries.size());
}

}  // namespace pelko::service
