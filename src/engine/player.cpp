/*
 * Loads the figures a player carries into a game, works out the running rating, fills the seven
 * score-information texts, and writes and reads the fixed-column club member line.
 * LoadPlayerFigures picks its source by Kind: kinds 1..5 read a club line through ParseClubLine,
 * kinds 7 and 8 read an online or tournament record, and every failure falls back to a new
 * player's figures. FillScoreInfo then turns those figures into text, calling LocalRating and
 * RatingText for local play. BuildClubLine and ParseClubLine share one column layout, so a line
 * written by one reads back through the other. OnlineRecordAfterGame updates the online record
 * after a game of rating play.
 */
#include "player.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text_columns.h"

namespace pelko {
namespace {

// A whole number from text with spaces around it; nothing when it is no number.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    // Spaces are trimmed from both ends only; a space between digits fails the digit check below.
    // For example " -12 " gives -12, while "", "   " and "+" give nothing.
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    if (b == e) return std::nullopt;
    std::size_t i = b;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
    if (i == e) return std::nullopt;
    long long value = 0;
    for (; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Stopping at two thousand million keeps the cast to int32 in range, even for a negated
        // value.
        if (value > 2000000000LL) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// A rating written with a comma (or a point) as decimal sign.
std::optional<double> ParseRating(std::string_view text) {
    // Spaces are dropped anywhere and a comma becomes a point, so "  3,500000" reaches strtod as
    // "3.500000".
    std::string s;
    for (char c : text) {
        if (c == ' ') continue;
        if (c == ',') c = '.';
        if ((c < '0' || c > '9') && c != '.' && c != '-' && c != '+') return std::nullopt;
        s.push_back(c);
    }
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod must use up the whole text, so "1.2.3" or "--1" is refused; an infinite value is
    // refused too.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// These match TPlayer's defaults, so a new player reads the same as a fresh record; Name and
// PasswordCode stay as they are.
void NewPlayerFigures(TPlayer& player) {
    player.TotalBefore = 0;
    player.GameNo = 1;
    player.Rating = 0.0;
    player.GamesText = "  0";
}

std::string EmptyPasswordCode() {
    // Five spaces, each written as its code plus 809.
    return "841841841841841";
}

}  // namespace

void LoadPlayerFigures(TPlayer& player, PlayerRecords* records, bool networkGame) {
    if (player.Kind >= 1 && player.Kind <= 5) {
        std::optional<ClubLineFields> fields;
        if (records)
            if (auto line = records->MemberLine(player.Kind, networkGame)) fields = ParseClubLine(*line);
        if (!fields) {
            NewPlayerFigures(player);
            return;
        }
        player.Name = fields->Name;
        player.Rating = fields->Rating;
        player.GamesText = fields->GamesText;
        player.TotalBefore = fields->Total;
        player.PasswordCode = fields->PasswordCode;
        // GameNo counts the game about to be played, one past the games already recorded.
        player.GameNo = fields->Games + 1;
        return;
    }
    if (player.Kind == PlayerKindOnline) {
        const auto record = records ? records->OnlineRecord() : std::nullopt;
        // A record with no games counts as a new player, just like a missing one.
        if (!record || record->Kon == 0) {
            NewPlayerFigures(player);
            return;
        }
        // Padding to 7 matches the width of the games column of a club line.
        player.GamesText = PadLeft(std::to_string(record->Kon), 7);
        player.Rating = record->Rating;
        player.TotalBefore = record->Score;
        player.GameNo = record->Kon + 1;
        return;
    }
    if (player.Kind == PlayerKindTournament) {
        const auto record = records ? records->TournamentRecord() : std::nullopt;
        // A missing tournament record reads as all zeros, giving GameNo 1, rating 0 and score 0
        // instead of the new-player branch.
        const OnlineGameRecord r = record.value_or(OnlineGameRecord{});
        player.GameNo = r.Kon + 1;
        player.ResultSoFar = 0;
        player.TotalAfter = r.Score;
        player.TotalBefore = r.Score;
        player.Rating = r.Rating;
        player.GamesText = PadLeft(std::to_string(r.Kon), 7);
        return;
    }
    NewPlayerFigures(player);
}

double LocalRating(std::string_view gamesText, std::int32_t gameNo, std::int32_t result, double rating) {
    // A zero game number returns the rating unchanged, which also keeps the division below from
    // using zero.
    if (gameNo == 0) return rating;
    // k is the count of recorded games, taken as 0 when the text is no number. For example "  4",
    // rating 2.0, result 150 and gameNo 5 give (8 + 3) / 5 = 2.2.
    const long double k = ParseInt(gamesText).value_or(0);
    long double v = (k * static_cast<long double>(rating) + static_cast<long double>(result) / 50.0L) * 1000000.0L /
                    static_cast<long double>(gameNo);
    v = std::nearbyint(v) / 1000000.0L;  // halves to even (the default rounding mode)
    if (v > 99.99L) v = 99.99L;
    if (v < -99.99L) v = -99.99L;
    return static_cast<double>(v);
}

std::string RatingText(double rating) {
    // The rating is rounded to hundredths first, so -0.001 gives n = 0 and prints "0,00" with no
    // minus sign.
    const long long n = static_cast<long long>(std::nearbyint(rating * 100.0));
    std::string text;
    if (n == 0) {
        text = "0,00";
    } else {
        std::string digits = std::to_string(n < 0 ? -n : n);
        while (digits.size() < 3) digits.insert(digits.begin(), '0');
        text = digits.substr(0, digits.size() - 2) + "," + digits.substr(digits.size() - 2);
        if (rating < 0) text.insert(text.begin(), '-');
    }
    return PadLeft(text, 6);
}

std::int32_t CyclePosition(std::int32_t gameNo) {
    const std::int32_t m = gameNo % GamesPerCycle;
    // Game 25 gives 25, 26 gives 1, 50 gives 25.
    return m == 0 ? GamesPerCycle : m;
}

void FillScoreInfo(TCount& count, const TPlayer& player, const ScoreInfoContext& context) {
    const OnlineGameRecord record = context.Record.value_or(OnlineGameRecord{});
    // A tournament starts from the record's score rather than TotalBefore and gives no current
    // rating.
    if (context.Tournament) {
        count.Count_KonAll = std::to_string(player.GameNo);
        count.Count_KonCur = "-";
        count.Count_ScoBeg = std::to_string(record.Score);
        count.Count_ScoCur = std::to_string(player.ResultSoFar);
        count.Count_ScoAll = std::to_string(record.Score + player.ResultSoFar);
        count.Count_ReiBeg = std::to_string(std::llround(record.Rating));
        count.Count_ReiCur = "?";
        return;
    }
    count.Count_KonAll = std::to_string(player.GameNo);
    // Rating play shows its own session count, KonL + 1; local play shows the position in the
    // 25-game cycle.
    count.Count_KonCur = std::to_string(context.OnlineRating ? record.KonL + 1 : CyclePosition(player.GameNo));
    count.Count_ScoBeg = std::to_string(player.TotalBefore);
    count.Count_ScoCur = std::to_string(player.ResultSoFar);
    count.Count_ScoAll = std::to_string(player.TotalBefore + player.ResultSoFar);
    if (context.OnlineRating) {
        count.Count_ReiBeg = std::to_string(std::llround(record.Rating));
        count.Count_ReiCur = "?";
    } else {
        count.Count_ReiBeg = RatingText(player.Rating);
        // The current rating is a preview that treats ResultSoFar as the result of this game.
        count.Count_ReiCur = RatingText(LocalRating(player.GamesText, player.GameNo, player.ResultSoFar, player.Rating));
    }
}

std::string ClubRatingText(double rating) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", rating);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.') c = ',';
    // A small negative value prints as "-0,000000"; it is written without the sign.
    if (text == "-0,000000") text = "0,000000";
    return PadLeft(text, 10);
}

std::string BuildClubLine(std::string_view name, double rating, std::int32_t games, std::int32_t total,
                          std::string_view passwordCode) {
    // The widths 20 + 10 + 7 + 1 + 6 + 15 add up to the 59 columns of a member line.
    std::string line = PadRight(name, 20);
    line += ClubRatingText(rating);
    line += PadLeft(std::to_string(games), 7);
    line += ' ';
    line += PadLeft(std::to_string(total), 6);
    // An empty password code is written as the fixed code of five spaces.
    line += PadRight(passwordCode.empty() ? std::string_view(EmptyPasswordCode()) : passwordCode, 15);
    return line;
}

std::optional<ClubLineFields> ParseClubLine(std::string_view line) {
    // The line must reach the end of the total field at column 44; the password code may be
    // shorter or missing. The space at column 38 is not checked.
    if (Utf8Length(line) < 44) return std::nullopt;
    ClubLineFields fields;
    fields.Name = Utf8Mid(line, 0, 20);
    fields.GamesText = Utf8Mid(line, 30, 7);
    const auto rating = ParseRating(Utf8Mid(line, 20, 10));
    const auto games = ParseInt(fields.GamesText);
    const auto total = ParseInt(Utf8Mid(line, 38, 6));
    // All three numbers must read, or the whole line is refused.
    if (!rating || !games || !total) return std::nullopt;
    fields.Rating = *rating;
    fields.Games = *games;
    fields.Total = *total;
    fields.PasswordCode = Utf8Mid(line, 44, 15);
    return fields;
}

}  // namespace pelko

namespace pelko {

// The rating is updated only when Kon is not 0, which also avoids dividing by zero. For example
// Kon 25, rating 1 and result 50 give 1 + (1000 + 0 + 50) / 25 = 43.
OnlineGameRecord OnlineRecordAfterGame(const OnlineGameRecord& record, std::int32_t result, std::int32_t totalAfter) {
    OnlineGameRecord after = record;
    if (record.Kon != 0) {
        const double k = record.Kon;
        after.Rating = k / 25.0 + (1000.0 + k * (record.Rating - k / 25.0) + result) / k;
    }
    // KonL 24 means this game is the 25th of the session. The session's total may raise Best, the
    // session count goes up, and both KonL and Score start again from 0. Otherwise the game is
    // added to the running session.
    if (record.KonL + 1 > 24) {
        if (totalAfter > after.Best) after.Best = totalAfter;
        ++after.Sessions;
        after.KonL = 0;
        after.Score = 0;
    } else {
        ++after.KonL;
        after.Score = totalAfter;
    }
    return after;
}

}  // namespace pelko
