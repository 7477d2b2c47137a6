/*
 * Runs the start-up and end-of-game network steps over one WebService. ReadServiceAddresses first
 * loads the endpoint table from the enciphered settings values. Only after a complete settings
 * read does it fetch the bootstrap page and copy the announced paths back into the settings.
 * StartupLogin turns the saved user file into a login attempt, CountProgramStart posts the start
 * counter and saves the resulting flag, and PostGameCounts sends one statistics step as twelve
 * counts.
 */
#include "startup_checks.h"

#include "account_requests.h"
#include "user_file.h"
#include "world_requests.h"

namespace pelko {

void ReadServiceAddresses(WebService& web, TSettings& settings, bool settingsReadComplete) {
    web.Endpoints.ApplySettings(settings.TopTenAddress, settings.StatsAddress);
    if (!settingsReadComplete) return;  // the flags stay unavailable for this run
    WebEndpoints::BootstrapPaths paths;
    // A failed read leaves the settings as they were. Only a non-empty announced path overwrites a
    // value, so a page without a marker keeps the earlier address.
    if (web.Endpoints.ReadBootstrap(web.Timeouts, &paths)) {
        if (!paths.TopTenEnciphered.isEmpty()) settings.TopTenAddress = paths.TopTenEnciphered;
        if (!paths.StatsEnciphered.isEmpty()) settings.StatsAddress = paths.StatsEnciphered;
    }
}

int StartupLogin(const WebService& web, const QString& userFilePath, TKavUser& user) {
    const auto entry = ReadUserFile(userFilePath);
    if (!entry) return AccountGuest;
    const auto password = UnscramblePassword(entry->PwC);
    if (!password) return AccountGuest;
    // Each failure (no file, a password that does not unscramble, a rejected login) returns
    // AccountGuest with `user` untouched. `user` is replaced only after LogIn accepts the
    // candidate.
    TKavUser candidate;
    candidate.Nick = entry->Nick;
    // The sent password has blank, "#" and "$" turned into "-", while PwC keeps the scrambled text
    // from the file.
    candidate.Pw = StartupPassword(*password);
    candidate.PwC = entry->PwC;
    if (!LogIn(web, candidate)) return AccountGuest;
    user = candidate;
    return AccountLoggedIn;
}

bool CountProgramStart(const WebService& web, bool startCounted, bool* counted) {
    const bool ok = CountStart(web, web.GameNumber, !startCounted);
    if (counted) *counted = ok;
    // Once a start has been counted the flag stays true whatever the post does. Otherwise it
    // becomes the post's success: false plus a failed post gives false, so the next run posts as a
    // first start again.
    return startCounted ? true : ok;
}

bool CountProgramStart(const WebService& web, TSettings& settings, const QString& settingsPath, bool clubFilesInvalid) {
    bool counted = false;
    settings.StartCounted = CountProgramStart(web, settings.StartCounted, &counted);
    // The settings are written even when the post failed.
    WriteSettingsFile(settingsPath, settings, clubFilesInvalid);
    return counted;
}

std::array<qint64, 12> GameCounts(const StatisticsStep& step) {
    // The six step values fill R1..R6; R7..R12 go out as zero.
    return {step.GamesPlayed, step.CyclesCompleted, step.AmountWon, step.AmountLost, step.NetworkGames,
            step.TournamentGames, 0, 0, 0, 0, 0, 0};
}

bool PostGameCounts(const WebService& web, const StatisticsStep& step) {
    return AddGameCounts(web, web.GameNumber, GameCounts(step));
}

}  // namespace pelko
