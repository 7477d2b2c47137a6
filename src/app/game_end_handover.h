// The main window's side of the game-end hand-over and of the player records: the
// club line, the history entry, the award window, leaving a member's place, and
// the member lines a returning player's figures are read from.
#pragma once

#include "game_end.h"
#include "player.h"

#include <QString>

#include <functional>

namespace pelko {

class GameEndHandover final : public GameEndSteps, public PlayerRecords {
public:
    // --- GameEndSteps ---
    std::optional<OnlineGameRecord> UpdateOnlineRecord(const TPlayer& player, std::int32_t result) override;
    void WriteHistoryEntry(const HistoryEntryStep& entry) override;
    void PostStatistics(const StatisticsStep& post) override;
    void StoreClubLine(const ClubLineStep& step) override;
    void CloseConnections() override;
    void ShowCycleAward(const CycleAwardStep& award) override;
    void OfferWorldTopTen(std::int32_t totalAfter) override;
    void PostOnlineCycle(std::int32_t totalAfter) override;
    void RemoveClubMember(int place, bool networkGame) override;
    void ReturnToMenu() override;

    // --- PlayerRecords ---
    std::optional<std::string> MemberLine(int place, bool networkGame) override;
    std::optional<OnlineGameRecord> OnlineRecord() override;

    // The place the last cycle score took among the ten best (0: not entered).
    std::int32_t LastBestCyclePlace() const { return bestCyclePlace_; }

    // Set by the main window.
    std::function<void(const QString& messageKey)> OnError;
    std::function<void(std::int32_t place, const CycleAwardStep& award)> OnAward;
    std::function<void()> OnReturnToMenu;
    std::function<void()> OnCloseConnections;  // the network game's sockets
    std::function<void(const StatisticsStep&)> OnStatistics;
    std::function<void(std::int32_t totalAfter)> OnWorldTopTen;  // the posting window
    // Online rating play: the record the game starts from, its update at the end,
    // and the end of a rated cycle.
    std::function<std::optional<OnlineGameRecord>()> OnOnlineRecord;
    std::function<std::optional<OnlineGameRecord>(const TPlayer&, std::int32_t)> OnUpdateOnlineRecord;
    std::function<void(std::int32_t)> OnOnlineCycle;

private:
    std::int32_t bestCyclePlace_ = 0;
};

// The member place (1..5) that holds exactly `line` in the club file, 0 when none:
// after a change of name the player's kind follows the line to where it went.
int MemberPlaceOf(const QString& clubPath, const QByteArray& line);

}  // namespace pelko
