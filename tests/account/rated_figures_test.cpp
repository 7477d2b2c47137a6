// The figures of games on the global rating: the start record, the update at the
// end of the game, the cycle, and the two mended faults (a record read back with
// Kon 0; KonL and Score taken from the copy kept before the start record).
#include "rated_figures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pelko;

namespace {

// One rated game as the program plays it against a service that stores what it is
// sent: the start record is written and read back, then the end record.
TKavGame PlayOne(const TKavGame& before, qint64 result) {
    const TKavGame read = StartRecord(before);  // what the service holds during the game
    return EndRecord(read, before, result, before.Score + result);
}

TEST(RatedFigures, StartRecordCountsTheGameAsMinus1000) {
    TKavGame g;
    g.Kon = 4;
    g.Rating = 50.0 / 4 + 4.0 / 25;  // four games, sum 50
    g.KonL = 4;
    g.Score = 50;
    g.Best = 7;
    g.Sessions = 2;
    const TKavGame s = StartRecord(g);
    EXPECT_EQ(s.Kon, 5);
    EXPECT_NEAR(s.Rating, (50.0 - 1000.0) / 5 + 5.0 / 25, 1e-9);
    EXPECT_EQ(s.KonL, 0);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.Best, 7);
    EXPECT_EQ(s.Sessions, 2);
}

TEST(RatedFigures, GamesInARowKeepTheRatingAsMeanPlusGamesOver25) {
    const std::vector<qint64> results = {120, -40, 0, 300, -75};
    TKavGame g;
    qint64 sum = 0;
    for (size_t k = 0; k < results.size(); ++k) {
        g = PlayOne(g, results[k]);
        sum += results[k];
        const double n = double(k + 1);
        EXPECT_EQ(g.Kon, qint64(k + 1));
        EXPECT_NEAR(g.Rating, double(sum) / n + n / 25.0, 1e-9);
        // The cycle is counted from the local copy: the start record's KonL 0 and
        // Score 0 do not reset it.
        EXPECT_EQ(g.KonL, qint64(k + 1));
        EXPECT_EQ(g.Score, sum);
    }
}

TEST(RatedFigures, EndReplacesTheMinus1000ByTheResult) {
    TKavGame before;
    before.Kon = 9;
    before.Rating = 12.5;
    const TKavGame read = StartRecord(before);
    const TKavGame end = EndRecord(read, before, 210, 210);
    EXPECT_NEAR(end.Rating, read.Rating + (1000.0 + 210.0) / 10.0, 1e-9);
}

TEST(RatedFigures, RecordReadBackWithKon0CountsTheGameAsTheFirst) {
    TKavGame read;  // the start record was lost or the record reset: all zero
    // The copy from before the start belongs to the record that is gone; even on
    // the last game of its cycle it neither ends a cycle nor carries its score.
    for (const qint64 konL : {5, 24}) {
        TKavGame local;
        local.Kon = 40;
        local.KonL = konL;
        local.Score = 100;
        const TKavGame end = EndRecord(read, local, 30, 130);
        EXPECT_EQ(end.Kon, 1);
        EXPECT_NEAR(end.Rating, 30.0 + 1.0 / 25.0, 1e-9);
        EXPECT_EQ(end.KonL, 1);
        EXPECT_EQ(end.Score, 30);
        EXPECT_EQ(end.Sessions, 0);
        EXPECT_EQ(end.Best, 0);
    }
}

TEST(RatedFigures, TheTwentyFifthGameCompletesTheCycle) {
    TKavGame g;
    g.Best = 900;
    qint64 sum = 0;
    for (int k = 0; k < 24; ++k) {
        g = PlayOne(g, 40);
        sum += 40;
    }
    EXPECT_EQ(g.KonL, 24);
    EXPECT_EQ(g.Sessions, 0);
    g = PlayOne(g, 100);
    sum += 100;
    EXPECT_EQ(g.Kon, 25);
    EXPECT_EQ(g.KonL, 0);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.Sessions, 1);
    EXPECT_EQ(g.Best, sum);  // 1060 beats 900
    // A weaker cycle leaves the best alone.
    for (int k = 0; k < 25; ++k) g = PlayOne(g, -10);
    EXPECT_EQ(g.Sessions, 2);
    EXPECT_EQ(g.Best, sum);
    EXPECT_EQ(g.KonL, 0);
}

TEST(RatedFigures, PlacesEarnKavs) {
    const std::pair<qint64, qint64> cases[] = {{0, 0}, {1, 25}, {2, 10}, {10, 10}, {11, 0}, {-1, 0}};
    for (const auto& [place, kavs] : cases) EXPECT_EQ(AwardKavsForPlace(place), kavs) << place;
}

}  // namespace
