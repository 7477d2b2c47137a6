#include "login_guard.h"

#include <algorithm>

namespace pelko::service {

namespace {
constexpr qint64 ForgetAfterMs = 15 * 60 * 1000;
constexpr int MostAddresses = 100000;
}  // namespace

LoginGuard::LoginGuard(int freeFailures, qint64 firstPauseMs, qint64 longestPauseMs)
    : FreeFailures(freeFailures), FirstPauseMs(firstPauseMs), LongestPauseMs(longestPauseMs) {
    Clock.start();
}

bool LoginGuard::Blocked(const QString& address) {
    const auto it = Entries.constFind(address);
    return it != Entries.constEnd() && it->BlockedUntil > Clock.elapsed();
}

void LoginGuard::Failed(const QString& address) {
    const qint64 now = Clock.elapsed();
    if (Entries.size() >= MostAddresses) Prune(now);
    Entry& e = Entries[address];
    if (now - e.LastFailure > ForgetAfterMs) e.Failures = 0;
    e.LastFailure = now;
    ++e.Failures;
    if (e.Failures >= FreeFailures) {
        const int doublings = std::min(e.Failures - FreeFailures, 20);
        e.BlockedUntil = now + std::min(FirstPauseMs << doublings, LongestPauseMs);
    }
}

void LoginGuard::Succeeded(const QString& address) { Entries.remove(address); }

void LoginGuard::Prune(qint64 now) {
    for (auto it = Entries.begin(); it != Entries.end();) {
        if (now - it->LastFailure > ForgetAfterMs && it->BlockedUntil <= now) it = Entries.erase(it);
        else ++it;
    }
    if (Entries.size() >= MostAddresses) Entries.clear();  // under a flood, forget rather than grow
}

}  // namespace pelko::service
