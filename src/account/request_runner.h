// Runs the blocking web requests off the window thread. The work runs on the
// global thread pool and returns what is to be done with its answer; that runs
// later on the window thread, and only while `context` still lives.
#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace pelko {

using RequestWork = std::function<std::function<void()>()>;

void RunInBackground(QObject* context, RequestWork work);

// Typed form: `work()` runs off the window thread, `done(answer)` on it.
template <class Work, class Done>
void RunRequest(QObject* context, Work work, Done done) {
    RunInBackground(context, [work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
        auto answer = work();
        return [done, answer]() mutable { done(answer); };
    });
}

// Runs `work` off the window thread and keeps the window's events flowing until it
// is done (for the steps of the game end, which answer before the next step runs).
template <class Work>
auto RunAndWait(Work work) -> decltype(work());

void WaitForBackground(RequestWork work);

template <class Work>
auto RunAndWait(Work work) -> decltype(work()) {
    decltype(work()) answer{};
    WaitForBackground([&answer, work = std::move(work)]() mutable -> std::function<void()> {
        auto a = work();
        return [&answer, a]() mutable { answer = a; };
    });
    return answer;
}

}  // namespace pelko
