/*
 * Runs a request's work on the global thread pool and queues the step that handles its answer to
 * the application object, so that step runs on the thread of the application's event loop. The
 * step runs only if the context object still exists when it comes up. WaitForBackground wraps the
 * same path and spins a local event loop until that step has run.
 */
#include "request_runner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThreadPool>

#include <memory>

namespace pelko {

void RunInBackground(QObject* context, RequestWork work) {
    // The QPointer turns null when `context` is destroyed, so an answer that arrives after its
    // window is gone is dropped, not run.
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start([guard, work = std::move(work)]() mutable {
        std::function<void()> finish = work();
        // The answer goes to the application object, which outlives every window;
        // the guard is read there, on the window thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, finish = std::move(finish)] {
                if (guard && finish) finish();
            },
            Qt::QueuedConnection);
    });
}

void WaitForBackground(RequestWork work) {
    QEventLoop loop;
    auto done = std::make_shared<bool>(false);
    // The local event loop is the context here, and its own step sets `done` and quits it, so the
    // caller resumes right after the answer is handled.
    RunInBackground(&loop, [work = std::move(work), done, &loop]() mutable -> std::function<void()> {
        std::function<void()> finish = work();
        return [finish, done, &loop] {
            if (finish) finish();
            *done = true;
            loop.quit();
        };
    });
    // Paint and timer events still run while waiting; clicks and keys are held back so they cannot
    // start another step during the wait.
    if (!*done) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace pelko
