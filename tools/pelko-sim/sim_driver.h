// Plays whole games against the computer with no window: one player through N
// games, seat 3 played by the computer rules or by random legal moves, clicking
// the same buttons and ticking the same tick as the window does.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine.h"
#include "quiet_view.h"
#include "sim_club.h"

namespace pelko::sim {

enum class Seat3Mode { Computer, Random };

struct SimOptions {
    int Games = 1;
    std::uint64_t Seed = 1;
    TRuleOptions Rules;
    Seat3Mode Mode = Seat3Mode::Computer;
    std::ostream* Trace = nullptr;  // JSON Lines, or nothing
};

class SimDriver {
public:
    explicit SimDriver(const SimOptions& options);
    // Plays the next game to its end (through "Exit to menu"); returns its rounds.
    // Throws std::runtime_error when no button or tick can move the game on.
    int PlayGame();
    long long Rounds() const { return Rounds_; }
    int Games() const { return GamesPlayed_; }
    const Engine& GameEngine() const { return Engine_; }
    const SimClub& Club() const { return Club_; }

private:
    void Seat3Bids();
    void Seat3Draws();
    void TraceRound();
    void TraceGame(int rounds, std::int32_t gameNo, std::int32_t totalBefore, double ratingBefore);

    SimOptions Options_;
    QuietView View_;
    SeededRandom Random_;
    SeededRandom HumanRandom_;
    EnglishWords Words_;
    SimClub Club_;
    Engine Engine_;
    long long Rounds_ = 0;
    int GamesPlayed_ = 0;
    std::string Line_;
};

}  // namespace pelko::sim
