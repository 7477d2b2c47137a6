// The game-end hand-over: the ordered steps that run when the player leaves the
// table after the summing-up (Engine::FinishGame) or in the middle of a game
// (Engine::LeaveTable). The engine decides what each step gets and in which
// order they run; the upper layers (club, history, statistics, award windows,
// online account) implement the steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player.h"

namespace pelko {

// Kind of game, as the history records it.
inline constexpr int HistoryKindComputer = 0;
inline constexpr int HistoryKindOnline = 1;
inline constexpr int HistoryKindTournament = 2;
inline constexpr int HistoryKindNetwork = 3;

// What the club step writes: the old line of `OldPlace` (1..5, or 0 for a new
// player) is removed from the club list and `Line` is entered. When
// `CycleEnded`, the club first enters the line's total (columns 39..44) in its
// best cycles and the line's total restarts at 0.
struct ClubLineStep {
    std::string Line;          // 59 characters, UTF-8
    int OldPlace = 0;          // 1..5 for a club member, 0 otherwise
    bool NetworkGame = false;  // "Pelko.net" instead of "Pelko.clb"
    bool CycleEnded = false;
};

// One history entry.
struct HistoryEntryStep {
    std::string Names;      // UTF-8: the player's name, or the seats' names "a/b/c"
    std::int32_t Result = 0;
    double Rating = 0.0;
    int Kind = HistoryKindComputer;
};

// The statistics post after a game.
struct StatisticsStep {
    int GamesPlayed = 0;       // 1 outside network games
    int CyclesCompleted = 0;   // 1 when GameNo is divisible by 25
    std::int32_t AmountWon = 0;   // positive result
    std::int32_t AmountLost = 0;  // negative result, as a positive amount
    int NetworkGames = 0;      // 1 on the server of a network game
    int TournamentGames = 0;   // 1 at tournament table position 1
};

// The end-of-cycle award.
struct CycleAwardStep {
    std::string Name;
    std::int32_t TotalAfter = 0;
    std::int32_t GameNo = 0;
    bool NetworkGame = false;
};

class GameEndSteps {
public:
    virtual ~GameEndSteps() = default;

    // Online rating play: update the online game record with the game's result
    // and write it back (asking to retry on failure). Returns the record as
    // written, or nothing when the player gave up.
    virtual std::optional<OnlineGameRecord> UpdateOnlineRecord(const TPlayer& player, std::int32_t result) = 0;
    // The history entry of the finished game.
    virtual void WriteHistoryEntry(const HistoryEntryStep& entry) = 0;
    // The statistics record posted to the web service.
    virtual void PostStatistics(const StatisticsStep& post) = 0;
    // Club, new and LAN players: replace the player's club line.
    virtual void StoreClubLine(const ClubLineStep& step) = 0;
    // Network connections (LAN or tournament) are closed.
    virtual void CloseConnections() = 0;
    // End of a cycle for club, new and LAN players: the award window.
    virtual void ShowCycleAward(const CycleAwardStep& award) = 0;
    // End of a cycle outside network games: offer the world top-ten entry.
    virtual void OfferWorldTopTen(std::int32_t totalAfter) = 0;
    // Online rating play that just completed a cycle: post the total to the online
    // top list, award the currency and show the award window.
    virtual void PostOnlineCycle(std::int32_t totalAfter) = 0;
    // Leaving in the middle of a game: a club member (place 1..5) loses the line.
    virtual void RemoveClubMember(int place, bool networkGame) = 0;
    // Back to the main menu (or the tournament window).
    virtual void ReturnToMenu() = 0;
};

}  // namespace pelko
