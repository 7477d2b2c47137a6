// Kavs come only from cycles the service saw complete: the minting attacks
// against the real service, on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "service_client.h"
#include "service_harness.h"

using namespace pelko::testing;

namespace {

class ServiceKavs : public ::testing::TestWithParam<Backend> {};

}  // namespace

TEST_P(ServiceKavs, MintingEndsAtTheCyclesReallyPlayed) {
    ServiceInstance service(GetParam(), {"--game-record-checks", "on", "--min-game-interval", "0"});
    if (service.SkippedForLackOfPostgres()) GTEST_SKIP() << service.Failure();
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string account = service.BaseUrl().toStdString() + "/pelko/account.php";
    const std::string top10 = service.BaseUrl().toStdString() + "/pelko/top10.php";
    HttpClient c;
    ASSERT_EQ(c.Post(account, RegisterBody("Minter", "secret1")).Body, "ok");
    auto record = [&](long long kon, long long sessions, long long konl) {
        return c.Post(account, RecordBody("Minter", "secret1", kon, sessions, konl)).Body;
    };
    auto kavs = [&] { return c.Post(account, "nick=Minter&labelkavread=0").Body; };

    // The attack: a record declaring a hundred million cycles, then rising scores.
    EXPECT_EQ(record(100000000, 100000000, 0), "no");
    for (int score = 1; score <= 10; ++score) EXPECT_EQ(c.Post(top10, RatedBody("Minter", "secret1", score)).Body, "no");
    // Records that jump are refused on the way too.
    struct Jump {
        long long Kon, Sessions, KonL;
    } jumps[] = {{2, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (const Jump& j : jumps) EXPECT_EQ(record(j.Kon, j.Sessions, j.KonL), "no") << j.Kon << " " << j.Sessions;

    EXPECT_EQ(c.Post(top10, "gid=302").Body, "");  // read (and kept for a moment) before the post below
    // A real cycle: 25 games, each started (Kon + 1, KonL sent as 0) and ended.
    for (int game = 1; game <= 25; ++game) {
        ASSERT_EQ(record(game, 0, 0), "ok") << game;
        if (game == 12) EXPECT_EQ(record(game, 1, 0), "no");  // a cycle ended too early
        if (game == 12) EXPECT_EQ(record(game + 2, 0, 0), "no");  // two games at once
        if (game == 12) {
            // A running total or a best cycle no game can reach (25,240 a game, 631,000 a cycle).
            auto scored = [&](long long konl, long long score, long long best) {
                std::string body = RecordBody("Minter", "secret1", game, 0, konl);
                body.replace(body.find("crdpelkoscore=0"), 15, "crdpelkoscore=" + std::to_string(score));
                body.replace(body.find("crdpelkobest=0"), 14, "crdpelkobest=" + std::to_string(best));
                return c.Post(account, body).Body;
            };
            EXPECT_EQ(scored(12, 12 * 25240 + 1, 0), "no");
            EXPECT_EQ(scored(0, 1, 0), "no");
            EXPECT_EQ(scored(12, 0, -631001), "no");
            EXPECT_EQ(scored(12, -12 * 25240, 631000), "ok");
        }
        ASSERT_EQ(game < 25 ? record(game, 0, game) : record(game, 1, 0), "ok") << game;
    }
    EXPECT_EQ(c.Post(top10, RatedBody("Minter", "secret1", 500)).Body, "$1");
    EXPECT_EQ(kavs(), "ok$25$");
    EXPECT_EQ(c.Post(top10, "gid=302").Body.substr(0, 4), "$1 1");  // the read after the post sees it
    // The minting loop again: no second result, no second award.
    for (int score = 501; score <= 520; ++score) EXPECT_EQ(c.Post(top10, RatedBody("Minter", "secret1", score)).Body, "no");
    EXPECT_EQ(record(25, 2, 0), "no");  // no new cycle without 25 new games
    EXPECT_EQ(kavs(), "ok$25$");
    EXPECT_EQ(c.Post(top10, "rgid=302").Body, "$1");

    // Games come no faster than the shortest game allows.
    ServiceInstance paced(GetParam(), {"--game-record-checks", "on", "--min-game-interval", "3600"});
    ASSERT_TRUE(paced.Ok()) << paced.Failure();
    const std::string pacedAccount = paced.BaseUrl().toStdString() + "/pelko/account.php";
    ASSERT_EQ(c.Post(pacedAccount, RegisterBody("Pacer", "secret1")).Body, "ok");
    EXPECT_EQ(c.Post(pacedAccount, RecordBody("Pacer", "secret1", 1, 0, 0)).Body, "ok");
    EXPECT_EQ(c.Post(pacedAccount, RecordBody("Pacer", "secret1", 1, 0, 1)).Body, "ok");
    EXPECT_EQ(c.Post(pacedAccount, RecordBody("Pacer", "secret1", 2, 0, 0)).Body, "no");
}

// Two instances on one database, sixteen posts of one completed cycle at once:
// one result and one award.
TEST_P(ServiceKavs, ParallelRatedPostsOfOneCycleGiveOneResult) {
    ServiceInstance first(GetParam());
    if (first.SkippedForLackOfPostgres()) GTEST_SKIP() << first.Failure();
    ASSERT_TRUE(first.Ok()) << first.Failure();
    ServiceInstance second(GetParam(), {"--db", first.Database()});
    ASSERT_TRUE(second.Ok()) << second.Failure();
    const std::string bases[] = {first.BaseUrl().toStdString(), second.BaseUrl().toStdString()};
    ASSERT_EQ(Post(bases[0] + "/pelko/account.php", RegisterBody("Racer", "secret1")).Body, "ok");
    ASSERT_EQ(Post(bases[1] + "/pelko/account.php", RecordBody("Racer", "secret1", 25, 1, 0)).Body, "ok");

    std::atomic<int> results{0};
    std::vector<std::thread> posters;
    for (int i = 0; i < 16; ++i)
        posters.emplace_back([&, i] {
            const HttpReply r = Post(bases[i % 2] + "/pelko/top10.php", RatedBody("Racer", "secret1", 1000 + i));
            if (r.Body.rfind('$', 0) == 0) ++results;
        });
    for (std::thread& t : posters) t.join();
    EXPECT_EQ(results.load(), 1);
    EXPECT_EQ(Post(bases[0] + "/pelko/top10.php", "rgid=302").Body, "$1");
    EXPECT_EQ(Post(bases[1] + "/pelko/account.php", "nick=Racer&labelkavread=0").Body, "ok$25$");
}

INSTANTIATE_TEST_SUITE_P(Backends, ServiceKavs, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return std::string(BackendName(info.param)); });
