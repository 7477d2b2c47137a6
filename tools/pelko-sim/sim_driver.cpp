/*
 * Drives one engine through whole games with no screen. The constructor wires the quiet view, the
 * engine's random stream and the in-memory club into the engine. Each PlayGame call starts a game
 * and loops: it reads the table's phase and turn state and presses the button or tick that state
 * needs, until the club reports a return to the menu. Seat 3's bids and draws come from a second
 * random stream, either uniformly or through the computer's own choice functions. With a trace
 * stream set, one JSON line is written after each finished round and one after each game, both
 * built in the reused Line_ buffer.
 */
#include "sim_driver.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "computer.h"
#include "settlement.h"

namespace pelko::sim {
namespace {

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

// Uses fixed notation with six decimals, so a rating of 1.5 is written as 1.500000 and every trace
// line keeps the same shape.
void AppendDouble(std::string& out, double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    out += buffer;
}

}  // namespace

// Engine_ is declared after the view, both random streams, the words and the club, so they exist
// before it takes them. HumanRandom_ starts from the same seed mixed with another value. Seat 3's
// random choices therefore repeat for a given seed, and they never consume values from the
// engine's Random_.
SimDriver::SimDriver(const SimOptions& options)
    : Options_(options),
      Random_(options.Seed),
      HumanRandom_(options.Seed ^ 0x5EA7u),
      Engine_(View_, Random_, Words_) {
    Engine_.SetRuleOptions(options.Rules);
    // The club serves both as the source of member lines and as the game-end handler. Its
    // ReturnToMenu sets the flag that PlayGame loops on.
    Engine_.SetPlayerRecords(&Club_);
    Engine_.SetGameEndSteps(&Club_);
}

void SimDriver::Seat3Bids() {
    int bid = 0;
    if (Options_.Mode == Seat3Mode::Random) {
        // Random mode picks one of three bid values from HumanRandom_ without looking at the
        // table.
        bid = HumanRandom_.Uniform(3) + 1;
    } else {
        bid = ChooseBid(Engine_.Table().Seat(3), HumanRandom_);
    }
    // The bid maps onto the button the window would use: BidFirst goes to the main button,
    // BidFirstSecond to the second, and any other value to the third.
    if (bid == BidFirst) Engine_.MainButtonClick();
    else if (bid == BidFirstSecond) Engine_.SecondButtonClick();
    else Engine_.ThirdButtonClick();
}

void SimDriver::Seat3Draws() {
    // The main button stands for taking. When it is disabled, both modes fall through to the
    // second button.
    const bool canTake = Engine_.Screen().MainButton.Enabled;
    bool take = false;
    if (Options_.Mode == Seat3Mode::Random) {
        take = canTake && HumanRandom_.Uniform(2) == 1;
    } else {
        TSeat probe = Engine_.Table().Seat(3);  // decide on a copy: the engine keeps the outcome
        take = canTake && DrawDecision(probe, HumanRandom_);
    }
    if (take) Engine_.MainButtonClick();
    else Engine_.SecondButtonClick();
}

// Returns only once the club's ReturnToMenu has run. A game that loops more than 100000 times, or
// reaches a state with no enabled main button, throws instead.
int SimDriver::PlayGame() {
    TPlayer player;
    player.Name = "Simulator";
    // A member line left by an earlier game makes the player kind 1. With none, on the first game
    // or after the member was removed, the player starts as new.
    player.Kind = Club_.Line ? 1 : PlayerKindNew;
    Engine_.SetPlayer(player);
    // Must be cleared before starting, because the previous game's end left it set and the loop
    // below would otherwise exit at once.
    Club_.BackInMenu = false;
    Engine_.StartGame();
    // Read after StartGame, which fills these values in, so the game trace can report before and
    // after.
    const std::int32_t gameNo = Engine_.Player().GameNo;
    const std::int32_t totalBefore = Engine_.Player().TotalBefore;
    const double ratingBefore = Engine_.Player().Rating;
    int rounds = 0;
    // A round takes well under a hundred steps; this only stops a stuck game.
    for (long steps = 0; !Club_.BackInMenu; ++steps) {
        if (steps > 100000) throw std::runtime_error("the game does not move on");
        const TTable& table = Engine_.Table();
        const TableScreen& screen = Engine_.Screen();
        // Phase 1 is stepped only with the main button, whatever the turn state holds.
        if (table.Phase == 1) {
            Engine_.MainButtonClick();
            continue;
        }
        // Each turn state gets the input the window would give. States 1, 2, 11 and 12 get a
        // computer tick, 3 and 13 hand seat 3 its bid or draw, 20 takes the second button, and 15
        // presses the main button and is the one place where rounds are counted and traced.
        switch (table.TurnState) {
        case 1:
        case 2:
        case 11:
        case 12: Engine_.ComputerTick(); break;
        case 3: Seat3Bids(); break;
        case 13: Seat3Draws(); break;
        case 15:
            Engine_.MainButtonClick();
            ++rounds;
            ++Rounds_;
            if (Options_.Trace) TraceRound();
            break;
        case 20: Engine_.SecondButtonClick(); break;
        default:
            // Any other state must offer the main button. If it does not, nothing can move the
            // game on and the run stops with an error.
            if (!screen.MainButton.Enabled) throw std::runtime_error("no button to press");
            Engine_.MainButtonClick();
            break;
        }
    }
    // Counted only after the loop. Round traces during the game print GamesPlayed_ + 1, and the
    // game trace prints the new value, so both carry the same game number.
    ++GamesPlayed_;
    if (Options_.Trace) TraceGame(rounds, gameNo, totalBefore, ratingBefore);
    return rounds;
}

void SimDriver::TraceRound() {
    const TTable& table = Engine_.Table();
    // Places is indexed by seat number 1..3, like the seats themselves; index 0 is not read here.
    const std::array<int, 4> places = Places(table);
    std::string& out = Line_;
    out.clear();
    out += "{\"type\":\"round\",\"game\":";
    out += std::to_string(GamesPlayed_ + 1);
    out += ",\"round\":";
    out += std::to_string(table.RoundNo);
    out += ",\"first\":";
    out += std::to_string(table.FirstSeat);
    out += ",\"options\":{\"fine\":";
    AppendBool(out, Options_.Rules.FineBurned);
    out += ",\"repeat\":";
    AppendBool(out, Options_.Rules.RepeatedPrizes);
    out += ",\"short\":";
    AppendBool(out, Options_.Rules.ShortGame);
    out += "},\"seat3\":\"";
    out += Options_.Mode == Seat3Mode::Random ? "random" : "computer";
    out += "\",\"deck\":[";
    // Deck and hand cards are 1-based, so the loops run 1..CardsInDeck and 1..Count.
    for (int i = 1; i <= CardsInDeck; ++i) {
        if (i > 1) out += ',';
        out += '"';
        out += CardCodeUtf8(table.Deck.Cards[static_cast<std::size_t>(i)]);
        out += '"';
    }
    out += "],\"seats\":[";
    for (int s = 1; s <= 3; ++s) {
        const TSeat& seat = table.Seat(s);
        if (s > 1) out += ',';
        out += "{\"seat\":" + std::to_string(s) + ",\"cards\":[";
        for (int c = 1; c <= seat.Count; ++c) {
            if (c > 1) out += ',';
            out += '"';
            out += CardCodeUtf8(seat.Cards[static_cast<std::size_t>(c)]);
            out += '"';
        }
        out += "],\"bid\":" + std::to_string(seat.Bid);
        out += ",\"total\":" + std::to_string(seat.Total);
        out += ",\"outcome\":" + std::to_string(seat.Outcome);
        out += ",\"place\":" + std::to_string(places[static_cast<std::size_t>(s)]);
        out += ",\"deal\":" + std::to_string(seat.DealResult);
        out += ",\"wins\":" + std::to_string(seat.Wins);
        out += ",\"score\":" + std::to_string(seat.Score);
        out += ",\"gameResult\":" + std::to_string(seat.GameResult);
        out += '}';
    }
    out += "]}\n";
    *Options_.Trace << out;
}

// Runs after GamesPlayed_ was incremented. The before values are the ones captured at the start of
// the game; result, totalAfter and ratingAfter are read from the engine's player as the game's end
// left it.
void SimDriver::TraceGame(int rounds, std::int32_t gameNo, std::int32_t totalBefore, double ratingBefore) {
    const TPlayer& player = Engine_.Player();
    std::string& out = Line_;
    out.clear();
    out += "{\"type\":\"game\",\"game\":" + std::to_string(GamesPlayed_);
    out += ",\"rounds\":" + std::to_string(rounds);
    out += ",\"gameNo\":" + std::to_string(gameNo);
    out += ",\"totalBefore\":" + std::to_string(totalBefore);
    out += ",\"result\":" + std::to_string(player.ResultSoFar);
    out += ",\"totalAfter\":" + std::to_string(player.TotalAfter);
    out += ",\"ratingBefore\":";
    AppendDouble(out, ratingBefore);
    out += ",\"ratingAfter\":";
    AppendDouble(out, player.NewRating);
    out += "}\n";
    *Options_.Trace << out;
}

}  // namespace pelko::sim
