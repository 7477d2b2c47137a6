// The online work of the start-up and of the game end that needs no window:
// the bootstrap read at the end of the settings reading, the start-up login from
// the user file, the start counter, and the game counts after every game.
#pragma once

#include <QString>

#include <array>

#include "account_records.h"
#include "game_end.h"
#include "settings.h"
#include "web_endpoints.h"

namespace pelko {

// Account states.
inline constexpr int AccountGuest = 1;
inline constexpr int AccountLoggedIn = 2;
inline constexpr int AccountRated = 3;

// Fills the endpoint table from the settings and, when the settings reading got
// to its end, reads the bootstrap page; a world-top-ten or statistics path found
// there is also kept in the settings (enciphered) so a later run without the page
// uses it. When the reading did not get to its end the chat and the world top ten
// stay unavailable for the run.
void ReadServiceAddresses(WebService& web, TSettings& settings, bool settingsReadComplete);

// The start-up login: reads the user file, unscrambles the password and logs in.
// Returns the account state (AccountLoggedIn on success, else AccountGuest); on
// success `user` holds the reply's fields. No message either way.
int StartupLogin(const WebService& web, const QString& userFilePath, TKavUser& user);

// The start counter: posts count a start (a first start while StartCounted is
// off), then StartCounted takes the success of a first-start post, and the
// settings are saved. Call only when the club file marks this copy for start
// statistics. Returns whether the post was counted.
bool CountProgramStart(const WebService& web, TSettings& settings, const QString& settingsPath, bool clubFilesInvalid);
// The same with plain values, for callers without a settings file: returns the
// new StartCounted value.
bool CountProgramStart(const WebService& web, bool startCounted, bool* counted = nullptr);

// The game counts after a game, R1..R12.
std::array<qint64, 12> GameCounts(const StatisticsStep& step);
bool PostGameCounts(const WebService& web, const StatisticsStep& step);

}  // namespace pelko
