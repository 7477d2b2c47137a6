// The club and history steps of the game-end hand-over: what the main window's
// GameEndSteps runs for StoreClubLine, RemoveClubMember and WriteHistoryEntry.
// Each returns the message key a window must show, or nothing.
#pragma once

#include "club_file.h"
#include "game_end.h"
#include "history_file.h"
#include "player.h"

#include <QString>

#include <optional>

namespace pelko {

// "Pelko.net" while a network game is on, "Pelko.clb" otherwise, in `programFolder`.
QString ClubFilePath(const QString& programFolder, bool networkGame);
// The history folder of a program folder.
QString HistoryFolder(const QString& programFolder);

struct ClubStepResult {
    ClubWriteResult Result = ClubWriteResult::Unchanged;
    int BestCyclePlace = 0;            // place reached in the best cycles, 0 when none
    std::optional<QString> MessageKey;  // "Error of disk writing!" when a write failed
};

// Removes the old line of a returning member, then enters the new line (with the
// best-cycle entry at the end of a cycle).
ClubStepResult StoreClubLine(const QString& programFolder, const ClubLineStep& step);

// Leaving in the middle of a game: member place 1..5 loses its line.
ClubStepResult RemoveClubMember(const QString& programFolder, int place, bool networkGame);

// Where a returning club member's figures come from when a game starts: the
// member line of the club file of the current mode.
class ClubPlayerRecords : public PlayerRecords {
public:
    explicit ClubPlayerRecords(QString programFolder) : programFolder_(std::move(programFolder)) {}
    std::optional<std::string> MemberLine(int place, bool networkGame) override;

private:
    QString programFolder_;
};

struct HistoryStepResult {
    HistoryAppend Append;
    std::optional<QString> MessageKey;  // "Cann`t save history!" when it failed
};

HistoryStepResult WriteHistoryEntry(const QString& programFolder, const HistoryEntryStep& step,
                                    const HistoryFormats& formats = SystemHistoryFormats());

}  // namespace pelko
