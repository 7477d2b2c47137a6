// The player's figures carried from game to game (games played, total score,
// rating) and the score information record filled from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelko {

// Kinds of player.
inline constexpr int PlayerKindNew = 6;
inline constexpr int PlayerKindOnline = 7;
inline constexpr int PlayerKindTournament = 8;
inline constexpr int GamesPerCycle = 25;

struct TPlayer {
    int Kind = PlayerKindNew;   // 1..5 club member place, 6 new, 7 online rating play, 8 tournament
    std::string Name;           // UTF-8
    std::string GamesText = "  0";
    std::int32_t GameNo = 1;
    std::int32_t TotalBefore = 0;
    std::int32_t ResultSoFar = 0;
    std::int32_t TotalAfter = 0;
    double Rating = 0.0;
    double NewRating = 0.0;
    std::string PasswordCode;   // characters 45..59 of the club line, carried unchanged
};

// The online game record of rating play (only the fields the engine reads).
struct OnlineGameRecord {
    std::int32_t Kon = 0;
    std::int32_t Best = 0;
    double Rating = 0.0;
    std::int32_t Sessions = 0;
    std::int32_t KonL = 0;
    std::int32_t Score = 0;
};

// The score information record: seven texts.
struct TCount {
    std::string Count_KonAll;
    std::string Count_KonCur;
    std::string Count_ScoBeg;
    std::string Count_ScoCur;
    std::string Count_ScoAll;
    std::string Count_ReiBeg;
    std::string Count_ReiCur;
    bool operator==(const TCount&) const = default;
};

// Where a returning player's figures come from when a game starts.
class PlayerRecords {
public:
    virtual ~PlayerRecords() = default;
    // The 59-character member line of club place 1..5 (UTF-8) of "Pelko.net" when
    // `networkGame`, else of "Pelko.clb"; nothing when it cannot be read.
    virtual std::optional<std::string> MemberLine(int place, bool networkGame) = 0;
    // The online game record (rating play, kind 7) or the tournament record (kind 8).
    virtual std::optional<OnlineGameRecord> OnlineRecord() { return std::nullopt; }
    virtual std::optional<OnlineGameRecord> TournamentRecord() { return std::nullopt; }
};

// Loads the player's figures for a new game by `Kind`. `records` may be null
// (then kinds 1..5, 7 and 8 fall back to a new player's figures).
void LoadPlayerFigures(TPlayer& player, PlayerRecords* records, bool networkGame);

// The rating after a game: the running average of result / 50, six decimals,
// held within -99.99 .. 99.99. `gamesText` is the count of recorded games.
double LocalRating(std::string_view gamesText, std::int32_t gameNo, std::int32_t result, double rating);

// Rating format of the score information: "  3,00", " -0,05", "  0,00".
std::string RatingText(double rating);

// The game's position in its cycle: GameNo mod 25, 25 for 0.
std::int32_t CyclePosition(std::int32_t gameNo);

struct ScoreInfoContext {
    bool OnlineRating = false;            // kind 7
    bool Tournament = false;              // kind 8 (menu item during a tournament)
    std::optional<OnlineGameRecord> Record;  // online or tournament record
};

// Fills the score information record from the player's figures.
void FillScoreInfo(TCount& count, const TPlayer& player, const ScoreInfoContext& context = {});

// The club member line (59 characters, UTF-8): name padded to 20, rating in 10
// with six decimals and a comma, games in 7, a space, total in 6, password code.
std::string BuildClubLine(std::string_view name, double rating, std::int32_t games,
                          std::int32_t total, std::string_view passwordCode);

// The rating field of a club line: six decimals with a comma, right-aligned in 10.
std::string ClubRatingText(double rating);

// Reads a club line back: the fields of a member place.
struct ClubLineFields {
    std::string Name;        // columns 1..20, trailing spaces kept
    double Rating = 0.0;     // columns 21..30
    std::string GamesText;   // columns 31..37
    std::int32_t Games = 0;
    std::int32_t Total = 0;  // columns 39..44
    std::string PasswordCode;  // columns 45..59
};
std::optional<ClubLineFields> ParseClubLine(std::string_view line);

}  // namespace pelko

namespace pelko {

// The online game record after a game of rating play (the record read back from
// the service, with `Kon` already counting this game): the new rating, and the
// cycle count, best total and current score.
OnlineGameRecord OnlineRecordAfterGame(const OnlineGameRecord& record, std::int32_t result, std::int32_t totalAfter);

}  // namespace pelko
