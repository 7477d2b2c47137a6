// The club account of the run: its state (1 guest, 2 logged in, 3 playing on the
// global rating), the player's records as last read from the service, and the
// requests, which run off the window thread and answer on it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "account_records.h"
#include "startup_checks.h"
#include "web_endpoints.h"

namespace pelko {

class AccountSession : public QObject {
    Q_OBJECT
public:
    explicit AccountSession(QObject* parent = nullptr);

    // The service and the user file (set by the main window at start-up).
    WebService Web;
    QString UserFilePath;

    int State() const { return state_; }
    bool LoggedIn() const { return state_ >= AccountLoggedIn; }
    void SetState(int state);

    // The player's account and records, as last read.
    TKavUser User;
    TKavGame Game;
    // The game record as it was before the start record of the running rated game:
    // the game's figures come from it and its end counts the cycle from it.
    TKavGame LocalCopy;
    TKavTop10Table Top10;
    std::optional<qint64> Members;
    std::optional<qint64> Kavs;
    QByteArray OwnPhoto;
    QByteArray PresidentPhoto;
    TInfo14 PresidentInfo;

    // Runs a request off the window thread; the session counts it as waiting until
    // its answer has been handled.
    void Run(std::function<std::function<void()>()> work, QObject* context = nullptr);
    bool Busy() const { return busy_ > 0; }

    // The start-up login from the user file, in the background.
    void StartupLogin();
    // Forgets the login: state 1, the Kavs balance cleared.
    void SignOut();

    // The payment page the service serves beside its scripts.
    QString PaymentPage() const;

signals:
    void StateChanged(int state);
    void BusyChanged(bool busy);

private:
    int state_ = AccountGuest;
    int busy_ = 0;
};

}  // namespace pelko
