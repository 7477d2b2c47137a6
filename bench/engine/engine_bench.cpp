// Rounds per second of the engine on one core, through the same buttons and tick
// as the window (a view that pauses 0 ms), and the cost of its parts.
#include <benchmark/benchmark.h>

#include "settlement.h"
#include "sim_driver.h"

namespace {

void PlayGames(benchmark::State& state, pelko::sim::Seat3Mode mode) {
    pelko::sim::SimOptions options;
    options.Seed = 1;
    options.Mode = mode;
    options.Rules.RepeatedPrizes = true;
    options.Rules.FineBurned = true;
    pelko::sim::SimDriver driver(options);
    for (auto _ : state) benchmark::DoNotOptimize(driver.PlayGame());
    const double rounds = static_cast<double>(driver.Rounds());
    state.counters["rounds/s"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate);
    state.counters["s/round"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A whole game of 21 rounds, seat 3 by the computer rules.
void BM_GameComputerSeat3(benchmark::State& state) { PlayGames(state, pelko::sim::Seat3Mode::Computer); }
BENCHMARK(BM_GameComputerSeat3);

// The same with random legal human moves at seat 3.
void BM_GameRandomSeat3(benchmark::State& state) { PlayGames(state, pelko::sim::Seat3Mode::Random); }
BENCHMARK(BM_GameRandomSeat3);

// The parts: a shuffle, and the settlement of one round.
void BM_Shuffle(benchmark::State& state) {
    pelko::sim::QuietView view;
    pelko::SeededRandom random(3);
    pelko::EnglishWords words;
    pelko::Engine engine(view, random, words);
    for (auto _ : state) {
        engine.ShuffleDeck();
        benchmark::DoNotOptimize(engine.Table().Deck.Cards[36]);
    }
}
BENCHMARK(BM_Shuffle);

void BM_Settlement(benchmark::State& state) {
    pelko::TTable table;
    table.FirstSeat = 2;
    table.Order = {0, 2, 3, 1};
    const int totals[4] = {0, 19, 21, 25};
    for (int s = 1; s <= 3; ++s) {
        table.Seat(s).Total = static_cast<std::uint8_t>(totals[s]);
        table.Seat(s).Outcome = s == 2 ? pelko::OutcomePoint : s == 3 ? pelko::OutcomeBurnt : pelko::OutcomePlain;
        table.Seat(s).Bid = static_cast<std::uint8_t>(s);
    }
    pelko::TRuleOptions options{true, true, false};
    for (auto _ : state) {
        pelko::SettleDealResults(table, 1, options);
        pelko::SettleDealResults(table, 2, options);
        pelko::ComputeGameResults(table);
        benchmark::DoNotOptimize(table.Seat(1).GameResult);
    }
}
BENCHMARK(BM_Settlement);

}  // namespace

BENCHMARK_MAIN();
