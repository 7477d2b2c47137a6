// pelko-sim --games N [--seed S] [--short] [--fine] [--repeat]
//           [--seat3 computer|random] [--trace]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "sim_driver.h"

namespace {

// Returns 2 so callers can write return Usage(...) directly.
int Usage(const char* message) {
    std::fprintf(stderr, "pelko-sim: %s\n", message);
    std::fprintf(stderr,
                 "usage: pelko-sim --games N [--seed S] [--short] [--fine] [--repeat] "
                 "[--seat3 computer|random] [--trace]\n");
    return 2;
}

// Accepts only decimal digits up to the end of the text. Empty text, trailing characters and a
// leading '-' (which strtoull would wrap to a huge value) are rejected.
bool ParseNumber(const char* text, unsigned long long& value) {
    if (!text || !*text) return false;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return *end == '\0' && text[0] != '-';
}

}  // namespace

int main(int argc, char** argv) {
    pelko::sim::SimOptions options;
    // The default seed comes from the clock, so runs differ unless --seed is given.
    options.Seed = pelko::SeededRandom::ClockSeed();
    bool gamesGiven = false;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        unsigned long long number = 0;
        if (arg == "--games") {
            // The cap of 100000000 keeps the count within int for options.Games.
            if (i + 1 >= argc || !ParseNumber(argv[++i], number) || number > 100000000ULL)
                return Usage("--games needs a whole number");
            options.Games = static_cast<int>(number);
            gamesGiven = true;
        } else if (arg == "--seed") {
            if (i + 1 >= argc || !ParseNumber(argv[++i], number)) return Usage("--seed needs a whole number");
            options.Seed = number;
        } else if (arg == "--short") {
            options.Rules.ShortGame = true;
        } else if (arg == "--fine") {
            options.Rules.FineBurned = true;
        } else if (arg == "--repeat") {
            options.Rules.RepeatedPrizes = true;
        } else if (arg == "--seat3") {
            // A missing value gives an empty view, which matches neither mode and reaches the
            // usage message.
            const std::string_view mode = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
            if (mode == "computer") options.Mode = pelko::sim::Seat3Mode::Computer;
            else if (mode == "random") options.Mode = pelko::sim::Seat3Mode::Random;
            else return Usage("--seat3 takes computer or random");
        } else if (arg == "--trace") {
            trace = true;
        } else {
            return Usage(("unknown option " + std::string(arg)).c_str());
        }
    }
    if (!gamesGiven) return Usage("--games is required");

    // With stdio sync off, stdout is written only through cout, so the summary is formatted with
    // snprintf and then streamed to keep it in order after the trace.
    std::ios::sync_with_stdio(false);
    if (trace) options.Trace = &std::cout;
    // The timing includes building the driver.
    const auto start = std::chrono::steady_clock::now();
    pelko::sim::SimDriver driver(options);
    try {
        for (int g = 0; g < options.Games; ++g) driver.PlayGame();
    } catch (const std::exception& e) {
        // Flushes the trace first, so it appears before the error message.
        std::cout.flush();
        std::fprintf(stderr, "pelko-sim: game %d: %s\n", driver.Games() + 1, e.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Zero when no measurable time passed, avoiding a division by zero.
    const double perSecond = seconds > 0 ? static_cast<double>(driver.Rounds()) / seconds : 0.0;
    char summary[256];
    std::snprintf(summary, sizeof summary,
                  "{\"type\":\"summary\",\"games\":%d,\"rounds\":%lld,\"seconds\":%.6f,\"roundsPerSecond\":%.1f}\n",
                  driver.Games(), driver.Rounds(), seconds, perSecond);
    std::cout << summary;
    std::cout.flush();
    return 0;
}
