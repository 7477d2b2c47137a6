/*
 * Keeps the account's state and a count of requests in flight. Run hands work to RunInBackground,
 * and the closure that work returns runs back on the session's side, behind a QPointer, so a
 * handler whose window has closed is skipped while the count still comes down. StartupLogin reads
 * the user file and then the game record off the window thread, and applies them only if no login
 * happened in the meantime.
 */
#include "account_session.h"

#include <QPointer>
#include <QUrl>

#include "account_requests.h"
#include "request_runner.h"

namespace pelko {

AccountSession::AccountSession(QObject* parent) : QObject(parent) {}

void AccountSession::SetState(int state) {
    // Out-of-range states and repeats of the current one are dropped, so StateChanged fires only
    // on a real change.
    if (state < AccountGuest || state > AccountRated || state == state_) return;
    state_ = state;
    emit StateChanged(state_);
}

void AccountSession::Run(std::function<std::function<void()>()> work, QObject* context) {
    // Only the step from 0 to 1 emits BusyChanged(true); nested requests just raise the count.
    if (busy_++ == 0) emit BusyChanged(true);
    QObject* target = context ? context : this;
    // The count must come down even when the asking window has gone meanwhile.
    RunInBackground(this, [work = std::move(work), guard = QPointer<QObject>(target), this]() mutable {
        std::function<void()> finish = work();
        return [finish = std::move(finish), guard, this] {
            if (guard && finish) finish();
            if (--busy_ == 0) emit BusyChanged(false);
        };
    });
}

void AccountSession::StartupLogin() {
    const WebService web = Web;
    const QString path = UserFilePath;
    Run([web, path, this]() -> std::function<void()> {
        TKavUser user;
        const int state = pelko::StartupLogin(web, path, user);
        // The menu's account row shows the game record.
        TKavGame game;
        const bool read = state == AccountLoggedIn && ReadGameRecord(web, user.Nick, user.Pw, game);
        return [this, user, state, game, read] {
            // A login made meanwhile in the account window stands.
            if (state != AccountLoggedIn || LoggedIn()) return;
            User = user;
            if (read) Game = game;
            SetState(AccountLoggedIn);
        };
    });
}

void AccountSession::SignOut() {
    Kavs.reset();
    User.R04 = 0;
    SetState(AccountGuest);
}

QString AccountSession::PaymentPage() const {
    const QUrl account(Web.Endpoints.Address(ServiceEndpoint::Account));
    QUrl page = account;
    page.setPath(QStringLiteral("/pelko/pay.html"));
    // Only the account endpoint's scheme, host and port are kept; its path is replaced and its
    // query is cleared.
    page.setQuery(QString());
    return page.toString();
}

}  // namespace pelko
