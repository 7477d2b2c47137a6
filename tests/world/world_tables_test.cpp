// The world viewer's tables: what each table reads, from the real service, from
// the club files and with the service gone; the selection of the run; the
// statistics rows and the cycle post.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "service_harness.h"
#include "world_posts.h"
#include "world_tables.h"
#include "world_test_data.h"

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

namespace {

// Collects the nick of each row in table order, so one comparison checks the names, their order
// and any repeated nick together.
QStringList Nicks(const QList<WorldRow>& rows) {
    QStringList nicks;
    for (const WorldRow& r : rows) nicks << r.Nick;
    return nicks;
}

// Builds a service description whose endpoints all derive from the one base URL; every other field
// keeps its default.
WebService ServiceAt(const QString& base) {
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(base);
    return web;
}

}  // namespace

TEST(WorldTables, ButtonsAndTheSelectionOfTheRun) {
    // One expected row per decorated table number; the number is streamed into each failure
    // message to tell which case broke.
    struct Case {
        int Number, Gid;
        WorldTableSource Source;
        WorldSelector Selector;
        bool ByAccount;
    } cases[] = {
        {1, 0, WorldTableSource::AccountTopTen, WorldSelector::Rating, true},
        {2, 302, WorldTableSource::Web, WorldSelector::Score, true},
        {3, 2, WorldTableSource::Web, WorldSelector::Score, false},
        {4, 102, WorldTableSource::Web, WorldSelector::Score, false},
        {5, 0, WorldTableSource::Tournament, WorldSelector::Score, false},
        {6, 0, WorldTableSource::LocalClub, WorldSelector::Score, false},
        {7, 0, WorldTableSource::NetClub, WorldSelector::Score, false},
    };
    // Each table is looked up by its number and compared field by field, so a wrong source shows
    // up apart from a wrong selector.
    for (const Case& c : cases) {
        const WorldTableInfo& t = DecoratedTable(c.Number);
        EXPECT_EQ(t.Gid, c.Gid) << c.Number;
        EXPECT_EQ(t.Source, c.Source) << c.Number;
        EXPECT_EQ(t.Selector, c.Selector) << c.Number;
        EXPECT_EQ(t.ByAccount, c.ByAccount) << c.Number;
    }
    // Opening after any table other than 2, 3 and 4 shows table 3.
    const int opened[8][2] = {{0, 3}, {1, 3}, {2, 2}, {3, 3}, {4, 4}, {5, 3}, {6, 3}, {7, 3}};
    // Each pair is the table open before and the table expected; 0 and 5 to 7 all fall back to 3.
    for (const auto& o : opened) EXPECT_EQ(TableOnOpen(o[0]), o[1]) << o[0];
    EXPECT_EQ(PlainTable(102).Icon, std::string("Android"));
    EXPECT_EQ(PlainTable(302).Icon, std::string("Account48"));
    EXPECT_EQ(PlainTable(5).Gid, 2);
    // The run's selection is expected to be decorated table 3 with plain gid 2, the same gid that
    // case 3 above carries.
    EXPECT_EQ(RunSelection().Decorated, 3);
    EXPECT_EQ(RunSelection().PlainGid, 2);
}

TEST(WorldTables, ClubFilesGiveTheirTopTenLines) {
    // The club file is found through PELKO_SOURCE_DIR; if that variable is unset the path begins
    // at /data and the Connected check fails.
    const QString source = qEnvironmentVariable("PELKO_SOURCE_DIR") + QStringLiteral("/data/Pelko.clb");
    const WorldView view = ReadClubTable(source);
    ASSERT_TRUE(view.Connected);
    ASSERT_EQ(view.Rows.size(), 10);
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is read a second time, raw, to get the expected scores independently of
    // ReadClubTable.
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(view.Rows[k - 1].Place, k);
        // Row k is checked against file line k+4 (0-based), columns 20 to 25, trimmed; for k = 1
        // that is lines[5].
        EXPECT_EQ(view.Rows[k - 1].Score, QString::fromLatin1(lines[k + 4].mid(20, 6)).trimmed()) << k;
    }
    EXPECT_FALSE(view.Size.has_value());
    // A missing file reads as not connected rather than as an empty table.
    EXPECT_FALSE(ReadClubTable(QStringLiteral("/nonexistent/Pelko.net")).Connected);
}

TEST(WorldTables, WebTablesWithSizesAndOwnResults) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const WebService web = ServiceAt(service.BaseUrl());
    // Seeds the tables and statistics; the assertion stops the test if the service refused any
    // post.
    ASSERT_TRUE(pelko::testing::SeedWorld(web));

    WorldView windows = ReadWebTable(web, 2, QStringLiteral("Anna"), QStringLiteral("Paris"));
    ASSERT_TRUE(windows.Connected);
    // Ordered by score, highest first: Boris 1500, then Anna's 1200 and 900, with both of Anna's
    // results kept.
    EXPECT_EQ(Nicks(windows.Rows), (QStringList{"Boris", "Anna", "Anna"}));
    EXPECT_EQ(windows.Rows[1].Country, QStringLiteral("1-016"));
    EXPECT_EQ(windows.Rows[1].Sex, QStringLiteral("W"));
    EXPECT_EQ(windows.Rows[0].Score, QStringLiteral("1500"));
    // The size counts all three results posted to gid 2, not only the rows of one player.
    EXPECT_EQ(windows.Size, std::optional<qint64>(3));
    ASSERT_EQ(windows.Own.size(), 2);
    EXPECT_EQ(windows.Own[0].Place, 2);
    EXPECT_EQ(windows.Own[1].Place, 3);

    // Droid is the only result in table 102, and Nobody has none, so Own stays empty.
    const WorldView android = ReadWebTable(web, 102, QStringLiteral("Nobody"), QStringLiteral("Rome"));
    EXPECT_EQ(Nicks(android.Rows), QStringList{"Droid"});
    EXPECT_TRUE(android.Own.isEmpty());

    const WorldView account = ReadWebTable(web, 302, QStringLiteral("Second"), QStringLiteral("Tula"));
    EXPECT_EQ(Nicks(account.Rows), (QStringList{"Ruler", "Second"}));
    ASSERT_EQ(account.Own.size(), 1);
    EXPECT_EQ(account.Own[0].Place, 2);

    // The rating table takes no gid; 12.5 is expected back as "12.50" and puts Ruler ahead of
    // 3.25.
    const WorldView rating = ReadAccountTable(web);
    ASSERT_TRUE(rating.Connected);
    EXPECT_EQ(Nicks(rating.Rows), (QStringList{"Ruler", "Second"}));
    EXPECT_EQ(rating.Rows[0].Score, QStringLiteral("12.50"));
    EXPECT_EQ(rating.Rows[1].Place, 2);

    // The post of a finished cycle under the passport.
    TSettings passport;
    passport.Nick = QStringLiteral("Carla");
    passport.City = QStringLiteral("Lyon");
    passport.CountryCode = QStringLiteral("1-016");
    passport.Sex = QStringLiteral("W");
    // A score of 1300 lands below Boris's 1500 and above Anna's 1200, so the service reports place
    // 2.
    EXPECT_EQ(PostCycleResult(web, passport, 1300), std::optional<qint64>(2));
    // Read back as Carla, only her one result is Own, and row 1 carries the sex taken from the
    // passport.
    windows = ReadWebTable(web, 2, passport.Nick, passport.City);
    EXPECT_EQ(windows.Own.size(), 1);
    EXPECT_EQ(windows.Rows[1].Sex, QStringLiteral("W"));

    TKavStat stat;
    ASSERT_TRUE(ReadStatistics(web, 2, stat));
    // The seed posts one start and four game steps, so values 0 and 4 read 1 and 4; its single win
    // of 30 and three losses of 10 each both total 30.
    const QStringList values = StatValues(stat);
    ASSERT_EQ(values.size(), 10);
    EXPECT_EQ(values[0], QStringLiteral("1"));  // one start
    EXPECT_EQ(values[4], QStringLiteral("4"));  // four games with the computer
    EXPECT_EQ(values[6], QStringLiteral("30"));
    EXPECT_EQ(values[7], QStringLiteral("30"));
}

TEST(WorldTables, AServiceThatIsGoneReadsAsNoConnect) {
    // Nothing is expected to answer on port 9 of the local host, so every request fails to
    // connect.
    const WebService web = ServiceAt(QStringLiteral("http://127.0.0.1:9"));
    EXPECT_FALSE(ReadWebTable(web, 2, QStringLiteral("Anna"), QStringLiteral("Paris")).Connected);
    EXPECT_FALSE(ReadAccountTable(web).Connected);
    TSettings passport;
    passport.Nick = QStringLiteral("Carla");
    passport.City = QStringLiteral("Lyon");
    // A post that cannot reach the service yields no place at all, not a zero place.
    EXPECT_EQ(PostCycleResult(web, passport, 100), std::nullopt);
}

TEST(WorldTables, LikeNicksAreCutToThePassport) {
    // Surrounding spaces are trimmed and the nick is cut to 12 characters: "Alexander_the_Great"
    // becomes "Alexander_th", while "Ann" stays as it is.
    EXPECT_EQ(LikeNick(QStringLiteral("  Alexander_the_Great ")), QStringLiteral("Alexander_th"));
    EXPECT_EQ(LikeNick(QStringLiteral("Ann")), QStringLiteral("Ann"));
}
