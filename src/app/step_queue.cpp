#include "step_queue.h"

#include <utility>

namespace pelko {

StepQueue::StepQueue(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        Pump();
        if (!Busy()) emit Drained();
    });
    // A queue that empties without a wait (a step that showed a modal window while
    // messages came) says so too, once back in the event loop, where no engine step
    // is running that a held message could cut into.
    drainTimer_.setSingleShot(true);
    drainTimer_.setInterval(0);
    connect(&drainTimer_, &QTimer::timeout, this, [this] {
        if (!Busy()) emit Drained();
    });
}

void StepQueue::Run(std::function<void()> step) {
    steps_.push_back([step = std::move(step)] {
        step();
        return 0;
    });
    Pump();
}

void StepQueue::RunThenWait(std::function<int()> step) {
    steps_.push_back(std::move(step));
    Pump();
}

void StepQueue::Wait(int milliseconds) {
    steps_.push_back([milliseconds] { return milliseconds; });
    Pump();
}

void StepQueue::Flush() {
    timer_.stop();
    flushing_ = true;
    Pump();
    flushing_ = false;
}

void StepQueue::Pump() {
    // A step that opens a modal window may be given more steps meanwhile: they wait
    // for the outer loop below, which keeps the order.
    if (running_ || timer_.isActive()) return;
    running_ = true;
    while (!steps_.empty()) {
        std::function<int()> step = std::move(steps_.front());
        steps_.pop_front();
        const int wait = step() * waitPercent_ / 100;
        if (wait > 0 && !flushing_) {
            timer_.start(wait);
            break;
        }
    }
    running_ = false;
    if (steps_.empty() && !timer_.isActive() && !drainTimer_.isActive()) drainTimer_.start();
}

}  // namespace pelko
