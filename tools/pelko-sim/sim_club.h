// The simulator's club: one member line kept in memory and carried from game to
// game exactly as the club file would carry it (the total restarts at 0 after a
// game that ends a cycle).
#pragma once

#include <optional>
#include <string>

#include "game_end.h"
#include "player.h"

namespace pelko::sim {

class SimClub final : public PlayerRecords, public GameEndSteps {
public:
    // PlayerRecords
    std::optional<std::string> MemberLine(int place, bool networkGame) override;

    // GameEndSteps
    std::optional<OnlineGameRecord> UpdateOnlineRecord(const TPlayer&, std::int32_t) override { return std::nullopt; }
    void WriteHistoryEntry(const HistoryEntryStep& entry) override { LastHistory = entry; }
    void PostStatistics(const StatisticsStep&) override {}
    void StoreClubLine(const ClubLineStep& step) override;
    void CloseConnections() override {}
    void ShowCycleAward(const CycleAwardStep&) override { ++CycleAwards; }
    void OfferWorldTopTen(std::int32_t) override {}
    void PostOnlineCycle(std::int32_t) override {}
    void RemoveClubMember(int, bool) override { Line.reset(); }
    void ReturnToMenu() override { BackInMenu = true; }

    std::optional<std::string> Line;  // member place 1
    std::optional<HistoryEntryStep> LastHistory;
    std::optional<std::string> LastBestCycleLine;
    int CycleAwards = 0;
    bool BackInMenu = false;
};

}  // namespace pelko::sim
