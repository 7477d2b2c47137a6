/*
 * Checks the player figures: the local rating and its text forms, the fixed-width club line and
 * its parser, loading figures by player kind through fake records, the score-information strings,
 * and how an online record advances after a game. Each case compares literal inputs against
 * hand-worked results.
 */
#include "engine_test_support.h"
#include "player.h"

namespace pelko {
namespace {

TEST(PlayerFigures, LocalRating) {
    // Each expected value fits (games in the text × old rating + result / 50) / GameNo. For
    // example, (24 × 1.5 + 0) / 25 = 1.44, and 10000 / 50 = 200 is held at 99.99.
    struct Case {
        const char* Games;
        int GameNo;
        int Result;
        double Rating;
        double Expected;
    };
    const Case cases[] = {
        {"  0", 1, 150, 0.0, 3.0},              // a new player's first game
        {"      1", 2, -50, 3.0, 1.0},          // running average of result / 50
        {"      2", 3, 1, 0.0, 0.006667},       // six decimals
        {"      0", 1, 10000, 0.0, 99.99},      // held at the bounds
        {"      0", 1, -10000, 0.0, -99.99},
        {"     24", 25, 0, 1.5, 1.44},
    };
    // With a 1e-9 tolerance the six-decimal rounding must match exactly: 0.02 / 3 is expected as
    // 0.006667.
    for (const Case& c : cases) EXPECT_NEAR(LocalRating(c.Games, c.GameNo, c.Result, c.Rating), c.Expected, 1e-9) << c.Result;
}

TEST(PlayerFigures, RatingTexts) {
    struct Case {
        double Rating;
        const char* Text;
        const char* ClubText;
    };
    // RatingText is six wide with a comma and two decimals (12.345678 gives 12,35 and 0.004 gives
    // 0,00). ClubRatingText is ten wide with six decimals.
    const Case cases[] = {
        {3.0, "  3,00", "  3,000000"},  {0.0, "  0,00", "  0,000000"},   {0.05, "  0,05", "  0,050000"},
        {0.5, "  0,50", "  0,500000"},  {-0.05, " -0,05", " -0,050000"}, {12.345678, " 12,35", " 12,345678"},
        {-99.99, "-99,99", "-99,990000"}, {0.004, "  0,00", "  0,004000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RatingText(c.Rating), c.Text) << c.Rating;
        EXPECT_EQ(ClubRatingText(c.Rating), c.ClubText) << c.Rating;
    }
}

TEST(PlayerFigures, ClubLineRoundTrip) {
    // The name is padded to 20 characters, then come rating (10), games (7), total (7) and the
    // 15-character password code, so with an ASCII name the code starts at byte 44.
    const std::string line = BuildClubLine("Вася", 3.0, 1, -150, "331332333266266");
    EXPECT_EQ(line, "Вася                  3,000000      1   -150331332333266266");
    const auto fields = ParseClubLine(line);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->Name, "Вася                ");
    EXPECT_DOUBLE_EQ(fields->Rating, 3.0);
    EXPECT_EQ(fields->GamesText, "      1");
    EXPECT_EQ(fields->Games, 1);
    EXPECT_EQ(fields->Total, -150);
    EXPECT_EQ(fields->PasswordCode, "331332333266266");
    // A new player without a password gets the code of five spaces.
    EXPECT_EQ(BuildClubLine("X", 0, 1, 0, "").substr(44), "841841841841841");
    // A line with non-numeric fields, or one too short for the layout, yields no fields.
    EXPECT_FALSE(ParseClubLine("##################################### #####################"));
    EXPECT_FALSE(ParseClubLine("short"));
}

// Place 3 holds a member with 24 games, place 4 an unreadable line, and every other place is free.
// Both online queries return the one settable record.
class Records final : public PlayerRecords {
public:
    std::optional<std::string> MemberLine(int place, bool networkGame) override {
        LastNetwork = networkGame;
        if (place == 3) return BuildClubLine("Olga", -1.25, 24, 730, "331332333266266");
        if (place == 4) return std::string("##################################### #####################");
        return std::nullopt;
    }
    std::optional<OnlineGameRecord> OnlineRecord() override { return Online; }
    std::optional<OnlineGameRecord> TournamentRecord() override { return Online; }
    std::optional<OnlineGameRecord> Online;
    bool LastNetwork = false;
};

TEST(PlayerFigures, LoadByKind) {
    Records records;
    TPlayer member;
    member.Kind = 3;
    // A member's Kind serves as its club place, and the game number is the stored games plus one:
    // 24 gives 25.
    LoadPlayerFigures(member, &records, true);
    EXPECT_TRUE(records.LastNetwork);
    EXPECT_EQ(member.Name, "Olga                ");
    EXPECT_EQ(member.GameNo, 25);
    EXPECT_EQ(member.TotalBefore, 730);
    EXPECT_DOUBLE_EQ(member.Rating, -1.25);
    EXPECT_EQ(member.PasswordCode, "331332333266266");

    TPlayer freePlace;  // a place whose line is free or unreadable starts like a new player
    freePlace.Kind = 4;
    freePlace.GameNo = 9;
    LoadPlayerFigures(freePlace, &records, false);
    EXPECT_EQ(freePlace.GameNo, 1);

    TPlayer online;
    online.Kind = PlayerKindOnline;
    records.Online = OnlineGameRecord{0, 0, 0.0, 0, 0, 0};
    LoadPlayerFigures(online, &records, false);
    EXPECT_EQ(online.GameNo, 1);
    // The first record field gives the games played and the last the total before: 40 gives GameNo
    // 41 and a seven-wide GamesText, and 320 becomes TotalBefore.
    records.Online = OnlineGameRecord{40, 900, 12.5, 1, 15, 320};
    LoadPlayerFigures(online, &records, false);
    EXPECT_EQ(online.GameNo, 41);
    EXPECT_EQ(online.GamesText, "     40");
    EXPECT_EQ(online.TotalBefore, 320);
    EXPECT_DOUBLE_EQ(online.Rating, 12.5);
}

TEST(PlayerFigures, ScoreInformation) {
    TPlayer player;
    player.GameNo = 1;
    player.TotalBefore = 0;
    player.ResultSoFar = 150;
    player.GamesText = "  0";
    TCount count;
    // A first game shows game 1, cycle place 1, total before 0, this game's 150 and the sum 150,
    // then ratings 0,00 and 150 / 50 = 3,00.
    FillScoreInfo(count, player);
    EXPECT_EQ(count, (TCount{"1", "1", "0", "150", "150", "  0,00", "  3,00"}));

    player.GameNo = 50;
    player.TotalBefore = 1200;
    player.ResultSoFar = -20;
    player.GamesText = "     49";
    player.Rating = 2.0;
    FillScoreInfo(count, player);
    EXPECT_EQ(count.Count_KonAll, "50");
    EXPECT_EQ(count.Count_KonCur, "25");  // the place in the cycle, never 0
    // The overall score is the total before plus the result so far: 1200 − 20 = 1180.
    EXPECT_EQ(count.Count_ScoAll, "1180");
    EXPECT_EQ(count.Count_ReiCur, "  1,95");  // (49 x 2 - 0.4) / 50

    ScoreInfoContext online;
    online.OnlineRating = true;
    online.Record = OnlineGameRecord{49, 0, 7.6, 1, 3, 100};
    // Online, the cycle place is KonL plus one (3 gives 4) and the starting rating is rounded (7.6
    // gives 8). The current rating is shown as unknown.
    FillScoreInfo(count, player, online);
    EXPECT_EQ(count.Count_KonCur, "4");
    EXPECT_EQ(count.Count_ReiBeg, "8");
    EXPECT_EQ(count.Count_ReiCur, "?");

    ScoreInfoContext tournament;
    tournament.Tournament = true;
    tournament.Record = OnlineGameRecord{10, 0, 1500.4, 0, 0, 300};
    // A tournament shows no cycle place, takes the score from the record (300 − 20 = 280) and
    // rounds the rating to a whole number.
    FillScoreInfo(count, player, tournament);
    EXPECT_EQ(count, (TCount{"50", "-", "300", "-20", "280", "1500", "?"}));
}

TEST(PlayerFigures, OnlineRecordAfterAGame) {
    const OnlineGameRecord before{10, 500, 4.0, 2, 23, 640};
    // The third argument is the new score, 640 + 200 = 840, and KonL moves from 23 to 24.
    const OnlineGameRecord mid = OnlineRecordAfterGame(before, 200, 840);
    EXPECT_NEAR(mid.Rating, 4.0 + 1200.0 / 10.0, 1e-9);
    EXPECT_EQ(mid.KonL, 24);
    EXPECT_EQ(mid.Score, 840);
    // The 25th game closes the cycle: KonL and Score return to 0, Sessions counts one more, and
    // Best takes 740 over the earlier 500.
    const OnlineGameRecord end = OnlineRecordAfterGame(mid, -100, 740);
    EXPECT_EQ(end.KonL, 0);  // the cycle is complete
    EXPECT_EQ(end.Score, 0);
    EXPECT_EQ(end.Sessions, 3);
    EXPECT_EQ(end.Best, 740);
}

}  // namespace
}  // namespace pelko
