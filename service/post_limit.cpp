/*
 * Keeps, for each address, the times of its posts within the last minute as a sliding window, all
 * under one mutex. TakeAt drops expired times and refuses a post when the window is full. When the
 * table has reached its cap, it first prunes idle addresses.
 */
#include "post_limit.h"

#include <QMutexLocker>

namespace pelko::service {

namespace {
constexpr qint64 MinuteMs = 60000;
}

PostLimit::PostLimit(int mostAddresses) : mostAddresses_(mostAddresses) { clock_.start(); }

bool PostLimit::Take(const QString& address, int perMinute) { return TakeAt(address, perMinute, clock_.elapsed()); }

bool PostLimit::TakeAt(const QString& address, int perMinute, qint64 nowMs) {
    if (perMinute <= 0) return true;
    QMutexLocker lock(&mutex_);
    // Pruning runs only when a new address arrives at a full table. Addresses with a post inside
    // the last minute are kept.
    if (posts_.size() >= mostAddresses_ && !posts_.contains(address)) DropQuiet(nowMs);
    std::deque<qint64>& times = posts_[address];
    while (!times.empty() && nowMs - times.front() >= MinuteMs) times.pop_front();
    // With perMinute 5 and posts at 0, 10, 20, 30 and 40 s, a sixth post at 50 s is refused. At 60
    // s the first time has dropped out, so a post is allowed again.
    if (int(times.size()) >= perMinute) return false;
    times.push_back(nowMs);
    return true;
}

void PostLimit::DropQuiet(qint64 nowMs) {
    // Addresses whose last post is a minute old hold nothing worth keeping.
    for (auto it = posts_.begin(); it != posts_.end();) {
        if (it->empty() || nowMs - it->back() >= MinuteMs)
            it = posts_.erase(it);
        else
            ++it;
    }
}

PostLimit& ProcessPostLimit() {
    static PostLimit limit;
    return limit;
}

}  // namespace pelko::service
