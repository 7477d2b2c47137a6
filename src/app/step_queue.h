// The deal flow as the window plays it. The engine runs each of its steps at once;
// what it shows, plays and sends on the way comes here as small steps, which run in
// the order they were given. A step may ask the ones after it to wait (a pause of the
// deal, a sound played to its end): the queue then goes back to the event loop and a
// single-shot timer resumes it, so the window keeps painting and answering while the
// deal waits, and nothing on the window thread ever sleeps.
//
// While steps are still to run the queue is busy: the window drops action-button
// clicks and computer ticks, and holds received network messages until Drained.
#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

namespace pelko {

class StepQueue : public QObject {
    Q_OBJECT
public:
    explicit StepQueue(QObject* parent = nullptr);

    // Runs `step` now when nothing waits, else after the steps before it.
    void Run(std::function<void()> step);
    // Runs `step` like Run; the steps after it wait the milliseconds it returns.
    void RunThenWait(std::function<int()> step);
    // The steps given after this wait `milliseconds` (scaled by the wait percent).
    void Wait(int milliseconds);

    // Steps are waiting or running.
    bool Busy() const { return running_ || timer_.isActive() || !steps_.empty(); }
    // Runs every step that is left at once, without the waits (leaving the table,
    // closing the window).
    void Flush();
    // Waits take this share of what they ask (100 as asked; tests use 0).
    void SetWaitPercent(int percent) { waitPercent_ = percent; }

signals:
    // The last step after a wait has run: held clicks are over, held messages may go in.
    void Drained();

private:
    void Pump();

    std::deque<std::function<int()>> steps_;
    QTimer timer_;
    QTimer drainTimer_;  // tells Drained from the event loop, never from inside a step
    bool running_ = false;
    bool flushing_ = false;
    int waitPercent_ = 100;
};

}  // namespace pelko
