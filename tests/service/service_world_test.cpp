// Places in the world tables come from counts per score range: they must agree
// with a plain count over the whole score range, ties and extremes included.
#include <gtest/gtest.h>

#include <random>

#include "service_client.h"
#include "service_harness.h"

using namespace pelko::testing;

namespace {

class ServiceWorld : public ::testing::TestWithParam<Backend> {};

}  // namespace

TEST_P(ServiceWorld, PlacesAgreeWithAPlainCount) {
    ServiceInstance service(GetParam());
    if (service.SkippedForLackOfPostgres()) GTEST_SKIP() << service.Failure();
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string top10 = service.BaseUrl().toStdString() + "/pelko/top10.php";
    HttpClient c;
    std::mt19937 random(2026);
    const long long fixed[] = {100000000, -100000000, 0, 0, 15, 16, 17, 255, 256, -1, 100000000, 4095, 4096};
    std::vector<long long> scores;
    for (int i = 0; i < 240; ++i) {
        long long score;
        if (i < static_cast<int>(std::size(fixed))) score = fixed[i];
        else if (i % 3 == 0) score = scores[random() % scores.size()];  // a tie with an earlier one
        else score = static_cast<long long>(random() % 200000001) - 100000000;
        long long place = 1;
        for (const long long s : scores) place += s >= score ? 1 : 0;  // later equal results come after
        const std::string nick = i % 2 ? "Odd" : "Even";
        ASSERT_EQ(c.Post(top10, ResultBody(7, nick, score)).Body, "$" + std::to_string(place)) << i << " " << score;
        scores.push_back(score);
    }
    EXPECT_EQ(c.Post(top10, "rgid=7").Body, "$240");
    // Own results: the ten best of one nick, each with its place in the whole table.
    const std::string own = c.Post(top10, "gid=7&nick=Odd&city=Omsk").Body;
    std::vector<std::pair<long long, int>> odd;  // score, order of posting
    for (int i = 1; i < 240; i += 2) odd.push_back({scores[i], i});
    std::sort(odd.begin(), odd.end(), [](auto a, auto b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    std::string expected;
    for (int k = 0; k < 10; ++k) {
        long long place = 1;
        for (int j = 0; j < 240; ++j)
            if (scores[j] > odd[k].first || (scores[j] == odd[k].first && j < odd[k].second)) ++place;
        expected += "$" + std::to_string(place) + " " + std::to_string(odd[k].second + 1) + " " +
                    std::to_string(odd[k].first) + " Odd 1-001 Omsk M 5.7f # #*";
    }
    EXPECT_EQ(own, expected);
}

// The tables of cycle totals take only totals a cycle can reach (631,000 either
// way), a passport nick and city, and a few results a minute from one address;
// the chat board's messages are not results.
TEST(ServiceWorldLimits, WhatATableTakes) {
    ServiceInstance service(Backend::Sqlite, {"--posts-per-minute", "4"});
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string top10 = service.BaseUrl().toStdString() + "/pelko/top10.php";
    HttpClient c;
    struct Case {
        int gid;
        std::string nick;
        long long score;
        bool taken;
    } cases[] = {
        {2, "Ann", 631000, true},       {2, "Ann", 631001, false},  {102, "Ann", -631001, false},
        {302, "Ann", 100000000, false}, {7, "Ann", 100000000, true}, {2, "A", 10, false},  // a one-letter nick
        {2, "Ann Lee", 10, false},      {2, "%C0%ED%ED%E0", -631000, true},  // "Анна" in Windows-1251
    };
    for (const Case& k : cases) {
        const std::string reply = c.Post(top10, ResultBody(k.gid, k.nick, k.score)).Body;
        EXPECT_EQ(reply.rfind('$', 0) == 0, k.taken) << k.gid << " " << k.nick << " " << k.score << ": " << reply;
    }
    // Three results were taken above; the fourth is the last of this minute.
    EXPECT_EQ(c.Post(top10, ResultBody(7, "Bob", 5)).Body.rfind('$', 0), 0u);
    EXPECT_EQ(c.Post(top10, ResultBody(7, "Bob", 6)).Body, "no");
    EXPECT_EQ(c.Post(top10, ResultBody(100, "Bob", 1)).Body.rfind('$', 0), 0u);
    EXPECT_EQ(c.Post(top10, "rgid=7").Body, "$2");
}

INSTANTIATE_TEST_SUITE_P(Backends, ServiceWorld, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return std::string(BackendName(info.param)); });
