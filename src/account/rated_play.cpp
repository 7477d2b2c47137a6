/*
 * Drives the account side of a rated game. RatedStart reads the game record, keeps it as the
 * session's LocalCopy, and writes the start record, making up to three write attempts with pauses
 * between them; it reports once through Finished. FinishRatedGame and PostRatedCycle block until
 * their background work ends and loop for as long as the supplied AskRepeat agrees to retry. The
 * first reads the record back and writes the end record computed from it and LocalCopy; the second
 * posts the cycle total to table 300 plus the game number, then refreshes the Kavs balance.
 */
#include "rated_play.h"

#include <QTimer>

#include "account_requests.h"
#include "account_session.h"
#include "lang.h"
#include "rated_figures.h"
#include "request_runner.h"
#include "world_requests.h"

namespace pelko {

RatedStart::RatedStart(AccountSession& session, std::function<void(const QString&)> playSound, QObject* parent)
    : QObject(parent), session_(session), playSound_(std::move(playSound)) {}

void RatedStart::Begin() {
    const WebService web = session_.Web;
    const QString nick = session_.User.Nick, pw = session_.User.Pw;
    // Passing this as the context means the answer is dropped if this object is destroyed before
    // the read returns.
    session_.Run(
        [web, nick, pw, this]() -> std::function<void()> {
            TKavGame game;
            const bool read = ReadGameRecord(web, nick, pw, game);
            return [this, game, read] {
                if (!read) {
                    emit Finished(false);
                    return;
                }
                // The game's figures and the end of the game work from this copy.
                session_.Game = game;
                // LocalCopy must be set before the start record is written, because EndRecord
                // takes the cycle's KonL and Score from it.
                session_.LocalCopy = game;
                start_ = StartRecord(game);
                Write();
            };
        },
        this);
}

void RatedStart::Write() {
    ++attempts_;
    const WebService web = session_.Web;
    const QString nick = session_.User.Nick, pw = session_.User.Pw;
    const TKavGame start = start_;
    session_.Run(
        [web, nick, pw, start, this]() -> std::function<void()> {
            const bool ok = WriteGameRecord(web, nick, pw, start);
            return [this, ok] { Written(ok); };
        },
        this);
}

void RatedStart::Written(bool ok) {
    if (ok) {
        emit Finished(true);
        return;
    }
    if (attempts_ >= 3) {
        emit Finished(false);
        return;
    }
    if (attempts_ == 1 && playSound_) playSound_(QStringLiteral("WWrongs"));
    // The pause after a failed write is 2 s after the first attempt and 3 s after the second,
    // scaled by pausePercent_. For example, at 50 percent the pauses are 1 s and 1.5 s.
    const int pause = (attempts_ == 1 ? 2000 : 3000) * pausePercent_ / 100;
    QTimer::singleShot(pause, this, &RatedStart::Write);
}

std::optional<TKavGame> FinishRatedGame(AccountSession& session, qint64 result, qint64 totalAfter,
                                        const AskRepeat& ask) {
    const WebService web = session.Web;
    const QString nick = session.User.Nick, pw = session.User.Pw;
    const TKavGame local = session.LocalCopy;
    for (;;) {
        struct Answer {
            bool Read = false;
            bool Written = false;
            TKavGame Got, Put;
        };
        // Read and write run together in one background task, so the end record is always computed
        // from the record just read.
        const Answer a = RunAndWait([web, nick, pw, local, result, totalAfter] {
            Answer out;
            out.Read = ReadGameRecord(web, nick, pw, out.Got);
            if (!out.Read) return out;
            out.Put = EndRecord(out.Got, local, result, totalAfter);
            out.Written = WriteGameRecord(web, nick, pw, out.Put);
            return out;
        });
        if (a.Written) {
            session.Game = a.Put;
            return a.Put;
        }
        // The local record returns to what was read.
        if (a.Read) session.Game = a.Got;
        // Without an ask callback, a failure ends the loop at once.
        if (!ask || !ask(TrQ("Could not connect to server!") + QStringLiteral("\n\r") + TrQ("Repeat?"))) return std::nullopt;
    }
}

RatedCycleAward PostRatedCycle(AccountSession& session, qint64 totalAfter, const AskRepeat& ask) {
    WorldResult r;
    r.Gid = 300 + session.Web.GameNumber;
    r.Nick = session.User.Nick;
    r.City = session.User.City;
    r.Country = session.User.Country1;
    r.Score = totalAfter;
    r.Sex = QString(session.User.Sex);
    r.Password = session.User.Pw;
    const WebService web = session.Web;
    RatedCycleAward award;
    for (;;) {
        const std::optional<qint64> place = RunAndWait([web, r] { return WriteWorldResult(web, r); });
        if (place) {
            award.Place = *place;
            break;
        }
        if (!ask || !ask(TrQ("Unable to write the result of the game!") + QStringLiteral("\n\r") + TrQ("Repeat?")))
            return award;
    }
    // Reached only once a place is known; a place beyond 10 earns 0.
    award.Kavs = AwardKavsForPlace(award.Place);
    const QString nick = session.User.Nick;
    const std::optional<qint64> balance = RunAndWait([web, nick] { return ReadKavs(web, nick); });
    if (balance) {
        session.Kavs = balance;
        session.User.R04 = *balance;
    }
    return award;
}

}  // namespace pelko
