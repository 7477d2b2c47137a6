// Slows down password guessing. Failed password checks are counted twice: per
// nick (so one nick cannot be guessed from many addresses) and per address (so
// one address cannot try many nicks). After a few failures on either count,
// every password request for that nick or from that address is refused
// unchecked for a while, the pause doubling with each further failure (capped).
// A success clears nothing: a guesser could otherwise log in to an own account
// between guesses. Counts are forgotten after a quiet quarter of an hour, and
// each table keeps at most a fixed number of entries, dropping the least
// recently failed one when full. Safe to use from several threads.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>

#include <list>

namespace pelko::service {

class LoginGuard {
public:
    explicit LoginGuard(int freeFailures = 5, qint64 firstPauseMs = 1000, qint64 longestPauseMs = 60000,
                        int mostEntries = 100000);

    bool Blocked(const QString& nickKey, const QString& address);
    void Failed(const QString& nickKey, const QString& address);
    int Entries() const;

private:
    struct Entry {
        int Failures = 0;
        qint64 BlockedUntil = 0;
        qint64 LastFailure = 0;
        std::list<QString>::iterator Place;  // in the table's recency list
    };
    // One count table with its recency order, most recent at the front.
    struct Table {
        QHash<QString, Entry> Entries;
        std::list<QString> Recency;
    };
    bool BlockedIn(const Table& table, const QString& key, qint64 now) const;
    void FailIn(Table& table, const QString& key, qint64 now);

    int FreeFailures;
    qint64 FirstPauseMs;
    qint64 LongestPauseMs;
    int MostEntries;
    QElapsedTimer Clock;
    mutable QMutex Lock;
    Table Nicks;
    Table Addresses;
};

}  // namespace pelko::service
