// A game on the global rating: the start record written before the game, and the
// record update and the rated cycle's result after it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "account_records.h"

namespace pelko {

class AccountSession;

// The start of a rated game. The game record is read; a start record is written
// (a failed write is tried again after the sound "WWrongs" and 2000 ms, and once
// more after 3000 ms; the pauses are timer steps). `Finished(true)` lets the game
// start; `Finished(false)` means the record could not be read or written.
class RatedStart : public QObject {
    Q_OBJECT
public:
    RatedStart(AccountSession& session, std::function<void(const QString&)> playSound, QObject* parent = nullptr);
    void Begin();
    // Pauses in percent of what they are (tests use 0).
    void SetPausePercent(int percent) { pausePercent_ = percent; }
    int Attempts() const { return attempts_; }

signals:
    void Finished(bool ok);

private:
    void Write();
    void Written(bool ok);

    AccountSession& session_;
    std::function<void(const QString&)> playSound_;
    int pausePercent_ = 100;
    int attempts_ = 0;
    TKavGame start_;
};

// Asks the player a Yes/No question; true for Yes.
using AskRepeat = std::function<bool(const QString& text)>;

// The end of a rated game: the record is read again, the game counted into it and
// written back; a failure asks "Could not connect to server!" + "Repeat?" and Yes
// starts over. Returns the record written, nothing when the player gave up (the
// session's record then stays what was read). The window keeps painting meanwhile.
std::optional<TKavGame> FinishRatedGame(AccountSession& session, qint64 result, qint64 totalAfter,
                                        const AskRepeat& ask);

struct RatedCycleAward {
    qint64 Place = 0;  // 0: the result was not written
    qint64 Kavs = 0;
};

// The end of a rated cycle: its total goes to the world table of rated play (302)
// with the account's nick, city, country and sex; a failure asks "Unable to write
// the result of the game!" + "Repeat?". The place earns Kavs, which the service
// credits; the balance is read again.
RatedCycleAward PostRatedCycle(AccountSession& session, qint64 totalAfter, const AskRepeat& ask);

}  // namespace pelko
