// Slows down password guessing: after a few failed password checks from one
// address, every request with a password from that address is refused unchecked
// for a while, the pause doubling with each further failure (capped).
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>

namespace pelko::service {

class LoginGuard {
public:
    explicit LoginGuard(int freeFailures = 5, qint64 firstPauseMs = 1000, qint64 longestPauseMs = 60000);

    bool Blocked(const QString& address);
    void Failed(const QString& address);
    void Succeeded(const QString& address);

private:
    struct Entry {
        int Failures = 0;
        qint64 BlockedUntil = 0;
        qint64 LastFailure = 0;
    };
    void Prune(qint64 now);

    int FreeFailures;
    qint64 FirstPauseMs;
    qint64 LongestPauseMs;
    QElapsedTimer Clock;
    QHash<QString, Entry> Entries;
};

}  // namespace pelko::service
