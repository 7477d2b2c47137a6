// The requests of the account window: each runs off the window thread through the
// account session and is shown when its answer comes.
#include "account_window.h"

#include "account_requests.h"
#include "account_session.h"
#include "country_chooser_widget.h"
#include "field_checks.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "user_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <optional>

namespace pelko {

namespace {

// Carries the answers of the opening reads from the background job to the window thread. The flags
// say whether a read succeeded, and an empty optional means that value was not read.
struct OpeningReads {
    bool TopRead = false;
    TKavTop10Table Top10;
    bool GameRead = false;
    TKavGame Game;
    std::optional<qint64> Place;
    std::optional<qint64> Members;
    std::optional<QByteArray> OwnPhoto;
    bool InfoRead = false;
    TInfo14 Info;
    TInfo14 PresidentInfo;
    std::optional<QByteArray> PresidentPhoto;
};

}  // namespace

// The session state is copied here on the window thread. The background job then reads only these
// copies and calls the free read functions. Everything it learns goes into one OpeningReads, which
// the returned closure applies to session_ and the widgets.
void AccountWindow::ReadAll() {
    const WebService web = session_.Web;
    const bool in = session_.LoggedIn();
    const QString nick = session_.User.Nick, pw = session_.User.Pw;
    session_.Run(
        [web, in, nick, pw, this]() -> std::function<void()> {
            // The order of the opening: the club top ten; the game record and the rating
            // place; the member count; the own photo and profile; the President's.
            OpeningReads r;
            r.TopRead = ReadClubTopTen(web, r.Top10);
            if (in) {
                r.GameRead = ReadGameRecord(web, nick, pw, r.Game);
                // The rating place is asked for only after the game record was read, because the
                // record's rating is the key for it.
                if (r.GameRead) r.Place = ReadRatingPlace(web, r.Game.Rating);
            }
            r.Members = ReadMemberCount(web);
            if (in) {
                r.OwnPhoto = FetchPhoto(web, nick);
                r.InfoRead = ReadProfile(web, nick, r.Info);
            }
            // The first entry of the top-ten table is taken as the President, even when the
            // top-ten read failed. When its nick is "#" or empty, neither profile nor photo is
            // read, and PresidentInfo stays default.
            const QString president = r.Top10[0].Nick;
            if (president != QLatin1String("#") && !president.isEmpty()) {
                ReadProfile(web, president, r.PresidentInfo);
                r.PresidentPhoto = FetchPhoto(web, president);
            }
            return [this, r, in] {
                if (r.TopRead) session_.Top10 = r.Top10;
                // A sign-out while the reads ran leaves nothing of the account behind.
                if (in && session_.LoggedIn()) {
                    if (r.GameRead) {
                        session_.Game = r.Game;
                        session_.Game.Place = r.Place.value_or(0);
                    }
                    // The own photo is replaced even when the fetch gave nothing, so a failed
                    // fetch clears the photo shown before.
                    session_.OwnPhoto = r.OwnPhoto.value_or(QByteArray());
                    if (r.InfoRead) session_.User.Info = r.Info;
                }
                // A failed member count keeps the count from an earlier read, so the label below
                // shows "-" only until a first count arrives.
                if (r.Members) session_.Members = r.Members;
                // The President's data is replaced on every round, so a round with no President
                // clears what the last one showed.
                session_.PresidentInfo = r.PresidentInfo;
                session_.PresidentPhoto = r.PresidentPhoto.value_or(QByteArray());
                LabelMembers->setText(TrQ("Club members: ") +
                                      (session_.Members ? QString::number(*session_.Members) : QStringLiteral("-")));
                ShowResults();
                ShowTop10();
                ShowKavs();
                ShowOwn();
                ShowPresident();
                // Counts finished opening rounds, and only after every view has been redrawn.
                ++readsDone_;
            };
        },
        this);
}

void AccountWindow::CreateAccount() {
    // Only a signed-out window registers. The new account is built wholly from the input fields.
    if (session_.LoggedIn()) return;
    TKavUser u;
    u.Nick = EditNick->text();
    u.Pw = EditPw->text();
    u.City = EditCity->text();
    u.EMail = EditEMail->text();
    u.Country1 = Country->ShortName();
    u.Country2 = Country->Code();
    u.Sex = RadioFemale->isChecked() ? QLatin1Char('W') : QLatin1Char('M');
    // The date travels as one field of a reply split at blanks.
    u.DateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The remaining user fields get fixed starting values before they go to the server.
    u.R01 = u.R02 = u.R03 = QStringLiteral("xxx");
    u.R04 = u.R05 = u.R06 = 0;
    // The button stays disabled while the request runs. On failure, CheckFields is called again
    // below.
    ButtonCreate->setEnabled(false);
    const WebService web = session_.Web;
    session_.Run(
        [web, u, this]() -> std::function<void()> {
            const RegisterResult created = RegisterAccount(web, u);
            TKavUser in = u;
            // Logging in is tried only when registration answered Created, because && stops at the
            // first false.
            const bool loggedIn = created == RegisterResult::Created && LogIn(web, in);
            return [this, created, loggedIn, in, u] {
                if (created == RegisterResult::NickTaken) {
                    ShowMessage(TrQ("The club already has a player with the same Nick!"));
                } else if (created == RegisterResult::Failed) {
                    ShowMessage(TrQ("Could not create account!"));
                }
                // Any result other than Created resets the session's registration date and
                // rechecks the fields, after the matching message.
                if (created != RegisterResult::Created) {
                    session_.User.DateR = QStringLiteral("00.00.0000");
                    CheckFields();
                    return;
                }
                ShowMessage(TrQ("Your account has been successfully created!"));
                // If registration worked but the log-in did not, the session keeps the user built
                // from the fields, whose R04 is 0. Kavs then starts at 0 until ReadAll or a
                // refresh.
                session_.User = loggedIn ? in : u;
                session_.User.PwC = ScramblePassword(u.Pw);
                session_.Kavs = session_.User.R04;
                session_.SetState(2);
                ShowUser();
                // ReadAll fills in the game record, photo, profile and club data the new session
                // still lacks.
                ReadAll();
            };
        },
        this);
}

void AccountWindow::LoginOrSignOut() {
    // Signing out needs no request: the account's data is cleared at once. Top ten, member count
    // and the President's data stay, because they do not belong to the account.
    if (session_.LoggedIn()) {
        session_.SignOut();
        session_.Game = TKavGame{};
        session_.OwnPhoto.clear();
        session_.User.Info = TInfo14{};
        ShowResults();
        ShowKavs();
        ShowOwn();
        return;
    }
    TKavUser u;
    u.Nick = EditNick->text();
    u.Pw = EditPw->text();
    ButtonLogin->setEnabled(false);
    const WebService web = session_.Web;
    session_.Run(
        [web, u, this]() mutable -> std::function<void()> {
            const bool ok = LogIn(web, u);
            return [this, ok, u]() mutable {
                if (!ok) {
                    CheckFields();
                    ShowMessage(TrQ("Login failed!"));
                    return;
                }
                // The scrambled password is stored alongside the plain one before the user becomes
                // the session's.
                u.PwC = ScramblePassword(u.Pw);
                session_.User = u;
                session_.Kavs = u.R04;
                session_.SetState(2);
                ShowUser();
                ReadAll();
            };
        },
        this);
}

void AccountWindow::SaveUserFile() {
    // The buttons change only after a successful write, so a failed save leaves Save enabled.
    if (!WriteUserFile(session_.UserFilePath, EditNick->text(), EditPw->text())) return;
    ButtonSave->setEnabled(false);
    ButtonDelete->setEnabled(true);
}

void AccountWindow::DeleteUserFile() {
    // The namespace prefix is needed because the member function of the same name would hide the
    // free one.
    pelko::DeleteUserFile(session_.UserFilePath);
    // Delete stays enabled only if a user file is still found after the delete.
    ButtonDelete->setEnabled(UserFileExists());
}

void AccountWindow::RefreshResults() {
    if (!session_.LoggedIn()) return;
    const WebService web = session_.Web;
    const QString nick = session_.User.Nick, pw = session_.User.Pw;
    session_.Run(
        [web, nick, pw, this]() -> std::function<void()> {
            TKavGame g;
            const bool read = ReadGameRecord(web, nick, pw, g);
            // Without a game record there is no rating to look up, so the place stays empty.
            const std::optional<qint64> place = read ? ReadRatingPlace(web, g.Rating) : std::nullopt;
            return [this, g, read, place] {
                // The answer is dropped when the read failed or the player signed out while it
                // ran.
                if (!read || !session_.LoggedIn()) return;
                session_.Game = g;
                // An unread place is stored as 0.
                session_.Game.Place = place.value_or(0);
                ShowResults();
            };
        },
        this);
}

// The club top ten needs no log-in, so this runs in either state, and a failed read keeps the old
// table.
void AccountWindow::RefreshTop10() {
    const WebService web = session_.Web;
    session_.Run(
        [web, this]() -> std::function<void()> {
            TKavTop10Table t;
            const bool read = ReadClubTopTen(web, t);
            return [this, t, read] {
                if (!read) return;
                session_.Top10 = t;
                ShowTop10();
            };
        },
        this);
}

void AccountWindow::RefreshKavs() {
    if (!session_.LoggedIn()) return;
    const WebService web = session_.Web;
    const QString nick = session_.User.Nick;
    session_.Run(
        [web, nick, this]() -> std::function<void()> {
            const std::optional<qint64> kavs = ReadKavs(web, nick);
            return [this, kavs] {
                if (kavs && session_.LoggedIn()) session_.Kavs = kavs;
                // The view is redrawn even when the read failed, still showing the previous
                // balance.
                ShowKavs();
            };
        },
        this);
}

void AccountWindow::AddKavs() {
    if (!session_.LoggedIn()) return;
    // The comment to give with a payment names the member.
    QApplication::clipboard()->setText(session_.User.Nick + QLatin1Char('#') + TrQ("Refill"));
    ShowMessage(TrQ("Add a comment when you pay, simply by inserting it from the clipboard!") + QStringLiteral("\n\r") +
                TrQ("In case of payment, Kavs will be credited to the account within 24 hours."));
    // The payment page opens only when an OpenAddress handler is set.
    if (OpenAddress) OpenAddress(QUrl(session_.PaymentPage()));
}

void AccountWindow::TransferKavs() {
    if (!session_.LoggedIn()) return;
    const qint64 amount = SpinAmount->value();
    // Checks against the balance known locally, with an unknown balance counting as 0. With
    // balance 5, amount 7 is refused as too much, while amount 0 passes this test and is stopped
    // as empty below.
    const qint64 balance = session_.Kavs.value_or(0);
    if (amount > balance) {
        ShowMessage(TrQ("You do not have enough Kavs to transfer!"));
        return;
    }
    if (amount == 0) {
        ShowMessage(TrQ("I can not make an empty transfer!"));
        return;
    }
    const QString to = EditRecipient->text();
    const QString question = TrQ("Do you really want to transfer to a club member") + QStringLiteral(" \"") + to +
                             QStringLiteral("\" ") + QString::number(amount) + QLatin1Char(' ') + TrQ("Kavs") +
                             QLatin1Char('?');
    // The transfer starts only after the player confirms it.
    if (!AskYesNo(question)) return;
    ConfirmedTransfer(to, amount);
}

void AccountWindow::ConfirmedTransfer(const QString& to, qint64 amount) {
    const WebService web = session_.Web;
    const QString nick = session_.User.Nick, pw = session_.User.Pw;
    ButtonTransfer->setEnabled(false);
    session_.Run(
        [web, nick, pw, to, amount, this]() -> std::function<void()> {
            enum class Outcome { NoConnect, TooLittle, NoMember, Done };
            Outcome outcome = Outcome::Done;
            // The balance is read from the server again before sending. The local check may rest
            // on an old value, and an unreadable balance ends the transfer as no connection.
            std::optional<qint64> balance = ReadKavs(web, nick);
            if (!balance) {
                outcome = Outcome::NoConnect;
            } else if (*balance < amount) {
                outcome = Outcome::TooLittle;
            } else if (!pelko::TransferKavs(web, nick, pw, to, amount)) {
                // One request moves the Kavs: a refusal takes nothing from the player.
                outcome = Outcome::NoMember;
            }
            // After a send attempt, whether refused or done, the balance is read once more. If
            // that read fails, the balance from before the send is what the window gets.
            if (balance && outcome != Outcome::TooLittle) {
                if (const auto after = ReadKavs(web, nick)) balance = after;
            }
            return [this, outcome, balance] {
                // The button comes back only if the player is still signed in.
                ButtonTransfer->setEnabled(session_.LoggedIn());
                if (balance && session_.LoggedIn()) session_.Kavs = balance;
                ShowKavs();
                switch (outcome) {
                case Outcome::NoConnect: ShowMessage(TrQ("No Connect!")); break;
                case Outcome::TooLittle: ShowMessage(TrQ("You do not have enough Kavs to transfer!")); break;
                case Outcome::NoMember: ShowMessage(TrQ("There is no club member with that nick!")); break;
                case Outcome::Done: ShowMessage(TrQ("Transfer is successful!")); break;
                }
            };
        },
        this);
}

}  // namespace pelko
