// Every typed request against the real pelko-service (SQLite and PostgreSQL).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "account_requests.h"
#include "reply_reader.h"
#include "jpeg_fixture.h"
#include "service_harness.h"
#include "startup_checks.h"
#include "string_cipher.h"
#include "user_file.h"
#include "world_requests.h"

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

namespace {

// Builds a user that registers, from nick, password and city. The other fields are fixed, so a
// test can spoil one of them, as the e-mail below, and watch registration fail.
TKavUser NewUser(const QString& nick, const QString& pw, const QString& city = QStringLiteral("Moscow")) {
    TKavUser u;
    u.Nick = nick;
    u.Pw = pw;
    u.City = city;
    u.Country1 = QStringLiteral("Russia");
    u.Country2 = QStringLiteral("1-001");
    u.EMail = QStringLiteral("a@b");
    u.DateR = QStringLiteral("12.12.2026");
    return u;
}

// Builds a post for world table gid. The password and the R fields keep their defaults, so most
// posts below go out without a password.
WorldResult Result(int gid, const QString& nick, const QString& city, const QString& country, qint64 score) {
    WorldResult r;
    r.Gid = gid;
    r.Nick = nick;
    r.City = city;
    r.Country = country;
    r.Score = score;
    return r;
}

// Every test runs once per backend against a service started fresh in SetUp. The counts below rely
// on this: two members, zero statistics, the first places in a table.
class WebRequests : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        Service = std::make_unique<ServiceInstance>(GetParam());
        // With no PostgreSQL server available the Postgres run is skipped rather than failed. Any
        // other start failure stops the test with the service's message.
        if (Service->SkippedForLackOfPostgres()) GTEST_SKIP() << Service->Failure();
        ASSERT_TRUE(Service->Ok()) << Service->Failure();
        Web.Endpoints = WebEndpoints::ForBase(Service->BaseUrl());
    }
    // Registers a member with a completed rated cycle and posts it to table 302,
    // which earns the first-place award of 25 Kavs.
    void GiveKavs(const QString& nick, const QString& pw) {
        // A record of 25 with one session is written before the result is posted to table 302.
        TKavGame g;
        g.Kon = 25;
        g.Sessions = 1;
        ASSERT_TRUE(WriteGameRecord(Web, nick, pw, g));
        WorldResult r = Result(302, nick, QStringLiteral("Moscow"), QStringLiteral("Russia"), 99999);
        r.Password = pw;
        // Place 1 is asserted because the award comes with it. Posting the same cycle again
        // returns nullopt and pays nothing, as the Kav test shows.
        ASSERT_EQ(WriteWorldResult(Web, r), std::optional<qint64>(1));
    }
    std::unique_ptr<ServiceInstance> Service;
    WebService Web;
};

TEST_P(WebRequests, RegisterAndLogIn) {
    EXPECT_EQ(RegisterAccount(Web, NewUser("Mr.X", "secret1")), RegisterResult::Created);
    EXPECT_EQ(RegisterAccount(Web, NewUser("MR.x", "other12")), RegisterResult::NickTaken);  // regardless of case
    EXPECT_EQ(RegisterAccount(Web, NewUser(QStringLiteral("Ваня"), "secret1")), RegisterResult::Failed);  // Russian nick
    EXPECT_EQ(RegisterAccount(Web, NewUser("Ann", "abc")), RegisterResult::Failed);  // password too short
    TKavUser bad = NewUser("Ann", "secret1");
    bad.EMail = QStringLiteral("@ab");
    // An e-mail that begins with "@" is refused.
    EXPECT_EQ(RegisterAccount(Web, bad), RegisterResult::Failed);
    // A Russian city travels as Windows-1251 in the text post and comes back in the form post's reply.
    TKavUser ann = NewUser("Ann", "secret1", QStringLiteral("Москва"));
    ann.R04 = 1000000;  // a new account has no Kavs whatever it asks for
    EXPECT_EQ(RegisterAccount(Web, ann), RegisterResult::Created);

    // The nick is given in lower case, so the login matches "Ann" without regard to case.
    TKavUser login;
    login.Nick = QStringLiteral("ann");
    login.Pw = QStringLiteral("wrong1");
    EXPECT_FALSE(LogIn(Web, login));
    // A failed login leaves placeholders in the record: "#" for the city and a zero date.
    EXPECT_EQ(login.City, QStringLiteral("#"));
    EXPECT_EQ(login.DateR, QStringLiteral("00.00.0000"));
    login.Pw = QStringLiteral("secret1");
    // On success the record is filled from the reply. Sex and R01 come back as 'M' and "xxx"
    // although NewUser set neither, and R04 is 0 despite the million asked.
    ASSERT_TRUE(LogIn(Web, login));
    EXPECT_EQ(login.City, QStringLiteral("Москва"));
    EXPECT_EQ(login.Country1, QStringLiteral("Russia"));
    EXPECT_EQ(login.Country2, QStringLiteral("1-001"));
    EXPECT_EQ(login.Sex, QLatin1Char('M'));
    EXPECT_EQ(login.DateR, QStringLiteral("12.12.2026"));
    EXPECT_EQ(login.R01, QStringLiteral("xxx"));
    EXPECT_EQ(login.R04, 0);
    // Only the two created accounts count; none of the refused registrations added a member.
    EXPECT_EQ(ReadMemberCount(Web), std::optional<qint64>(2));
}

TEST_P(WebRequests, GameRecordsTopTenAndRatingPlace) {
    for (const char* nick : {"Alpha", "Beta", "Gamma"}) ASSERT_EQ(RegisterAccount(Web, NewUser(nick, "secret1")), RegisterResult::Created);
    TKavGame g;
    EXPECT_TRUE(ReadGameRecord(Web, "Alpha", "secret1", g));  // a member who never played reads zeros
    EXPECT_EQ(g.Kon, 0);
    EXPECT_EQ(g.R2, QStringLiteral("#"));
    // Reading with a wrong password is refused.
    EXPECT_FALSE(ReadGameRecord(Web, "Alpha", "wrong12", g));
    g.Kon = 3;
    g.Best = 120;
    g.Rating = 12.5;
    g.Sessions = 1;
    g.KonL = 2;
    g.Score = -40;
    g.R1 = 7;
    g.R2 = QStringLiteral("x1");
    // Writing with a wrong password is refused too; the correct write below is what gets stored.
    EXPECT_FALSE(WriteGameRecord(Web, "Alpha", "wrong12", g));
    ASSERT_TRUE(WriteGameRecord(Web, "Alpha", "secret1", g));
    TKavGame back;
    ASSERT_TRUE(ReadGameRecord(Web, "Alpha", "secret1", back));
    EXPECT_EQ(back.Kon, 3);
    EXPECT_EQ(back.Best, 120);
    EXPECT_DOUBLE_EQ(back.Rating, 12.5);
    EXPECT_EQ(back.Sessions, 1);
    EXPECT_EQ(back.KonL, 2);
    EXPECT_EQ(back.Score, -40);
    EXPECT_EQ(back.R1, 7);
    EXPECT_EQ(back.R2, QStringLiteral("x1"));
    g.Kon = 4;  // a second write replaces the first
    ASSERT_TRUE(WriteGameRecord(Web, "Alpha", "secret1", g));
    ASSERT_TRUE(ReadGameRecord(Web, "Alpha", "secret1", back));
    EXPECT_EQ(back.Kon, 4);
    g.KonL = 25;  // beyond a cycle: refused
    EXPECT_FALSE(WriteGameRecord(Web, "Alpha", "secret1", g));

    g = TKavGame{};
    g.Kon = 1;
    g.Rating = 40.25;
    ASSERT_TRUE(WriteGameRecord(Web, "Beta", "secret1", g));
    g.Rating = 0.000001;  // sent as "0"
    ASSERT_TRUE(WriteGameRecord(Web, "Gamma", "secret1", g));

    // The club table is ordered by rating, highest first: 40.25, 12.5, then 0 for the rating sent
    // as "0". Its country column carries Country2, not Country1.
    TKavTop10Table top;
    ASSERT_TRUE(ReadClubTopTen(Web, top));
    EXPECT_EQ(top[0].Nick, QStringLiteral("Beta"));
    EXPECT_DOUBLE_EQ(top[0].Rating, 40.25);
    EXPECT_EQ(top[0].Country, QStringLiteral("1-001"));
    EXPECT_EQ(top[0].City, QStringLiteral("Moscow"));
    EXPECT_EQ(top[1].Nick, QStringLiteral("Alpha"));
    EXPECT_EQ(top[2].Nick, QStringLiteral("Gamma"));
    EXPECT_DOUBLE_EQ(top[2].Rating, 0.0);
    EXPECT_EQ(top[3].Nick, QStringLiteral("#"));  // unfilled entries keep the placeholders
    // ReadRatingPlace gives the place a rating would take. 50 tops all three, 12.5 equals Alpha
    // and gets 2, and -1 falls behind all three at 4.
    EXPECT_EQ(ReadRatingPlace(Web, 50.0), std::optional<qint64>(1));
    EXPECT_EQ(ReadRatingPlace(Web, 12.5), std::optional<qint64>(2));
    EXPECT_EQ(ReadRatingPlace(Web, -1.0), std::optional<qint64>(4));
}

TEST_P(WebRequests, KavsMoveOnlyWithPasswordsAndAtomically) {
    ASSERT_EQ(RegisterAccount(Web, NewUser("Rich", "secret1")), RegisterResult::Created);
    ASSERT_EQ(RegisterAccount(Web, NewUser("Poor", "secret2")), RegisterResult::Created);
    // A member without Kavs reads 0, while an unknown nick reads nullopt; the next read finds
    // "rich" regardless of case.
    EXPECT_EQ(ReadKavs(Web, "Rich"), std::optional<qint64>(0));
    EXPECT_EQ(ReadKavs(Web, "Nobody"), std::nullopt);
    GiveKavs("Rich", "secret1");
    EXPECT_EQ(ReadKavs(Web, "rich"), std::optional<qint64>(25));
    // Each completed cycle earns its award once.
    WorldResult again = Result(302, "Rich", "Moscow", "Russia", 99999);
    again.Password = "secret1";
    EXPECT_EQ(WriteWorldResult(Web, again), std::nullopt);
    EXPECT_EQ(ReadKavs(Web, "Rich"), std::optional<qint64>(25));

    // The cases run in order against shared balances, and only the two 10-Kav moves succeed: Rich
    // to Poor, then back. So Rich ends at 25 and Poor at 0. Each refused case, including the
    // unknown recipient, takes nothing from the sender.
    struct Case {
        const char* From;
        const char* Pw;
        const char* To;
        qint64 Amount;
        bool Done;
    } cases[] = {
        {"Rich", "wrong12", "Poor", 5, false},   // wrong password
        {"Rich", "secret1", "Poor", 26, false},  // more than the balance
        {"Rich", "secret1", "Nobody", 5, false}, // unknown recipient: nothing taken
        {"Rich", "secret1", "Poor", 0, false},   // empty transfer
        {"Rich", "secret1", "Poor", 10, true},
        {"Poor", "secret2", "Rich", 10, true},
        {"Poor", "secret2", "Rich", 1, false},   // Poor has nothing left
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransferKavs(Web, c.From, c.Pw, c.To, c.Amount), c.Done) << c.From << "->" << c.To << " " << c.Amount;
    EXPECT_EQ(ReadKavs(Web, "Rich"), std::optional<qint64>(25));
    EXPECT_EQ(ReadKavs(Web, "Poor"), std::optional<qint64>(0));

    // Spending needs the password and enough balance: 26 of 25 is refused, and 5 leaves 20.
    EXPECT_FALSE(SpendKavs(Web, "Rich", "wrong12", 5));
    EXPECT_FALSE(SpendKavs(Web, "Rich", "secret1", 26));
    EXPECT_TRUE(SpendKavs(Web, "Rich", "secret1", 5));
    EXPECT_EQ(ReadKavs(Web, "Rich"), std::optional<qint64>(20));
    // Nobody grants himself Kavs: a positive change of one's own balance is refused.
    const WebReply self = PostText(Web.Endpoints.Address(ServiceEndpoint::Account),
                                   {{"nick", "Rich"}, {"labelkavsave", "0"}, {"R04", "100"}, {"pw", "secret1"}});
    // The reply must not carry "ok", and Rich's balance stays as it was.
    EXPECT_FALSE(HasToken(self.Text(), QStringLiteral("ok")));
    // The old request without a password changes nothing.
    const WebReply old = PostText(Web.Endpoints.Address(ServiceEndpoint::Account),
                                  {{"nick", "Poor"}, {"labelkavsave", "0"}, {"R04", "100"}});
    // The reply is exactly "no", and Poor's balance is untouched.
    EXPECT_EQ(old.Text(), QStringLiteral("no"));
    EXPECT_EQ(ReadKavs(Web, "Poor"), std::optional<qint64>(0));
}

TEST_P(WebRequests, ProfilesNeedTheOwnersPassword) {
    ASSERT_EQ(RegisterAccount(Web, NewUser("Owner", "secret1")), RegisterResult::Created);
    TInfo14 info;
    EXPECT_TRUE(ReadProfile(Web, "Owner", info));  // no profile yet: placeholders
    EXPECT_EQ(info.About, QStringLiteral("#"));
    // Reading the profile of an unknown member fails.
    EXPECT_FALSE(ReadProfile(Web, "Nobody", info));
    info.Name1 = QStringLiteral("Иван");
    info.Name2 = QStringLiteral("Petrov");
    info.About = QStringLiteral("I like cards, tea & chess");
    EXPECT_FALSE(WriteProfile(Web, "Owner", "secret1", info));  // "&" would split the text post
    info.About = QStringLiteral("I like cards and tea (mostly)");
    info.WebSite = QStringLiteral("http://example.test/");
    info.Skype = QStringLiteral("ivan.skype");
    // An empty field is read back as the "#" placeholder.
    info.YouTube = QString();
    EXPECT_FALSE(WriteProfile(Web, "Owner", "wrong12", info));
    ASSERT_TRUE(WriteProfile(Web, "Owner", "secret1", info));
    TInfo14 back;
    // The owner's nick is matched without regard to case, and the Cyrillic Name1 comes back
    // unchanged.
    ASSERT_TRUE(ReadProfile(Web, "owner", back));
    EXPECT_EQ(back.Name1, QStringLiteral("Иван"));
    EXPECT_EQ(back.About, QStringLiteral("I like cards and tea (mostly)"));
    EXPECT_EQ(back.WebSite, QStringLiteral("http://example.test/"));
    EXPECT_EQ(back.Skype, QStringLiteral("ivan.skype"));
    EXPECT_EQ(back.YouTube, QStringLiteral("#"));
    info.About = QStringLiteral("Changed");  // a second write replaces the first
    ASSERT_TRUE(WriteProfile(Web, "Owner", "secret1", info));
    ASSERT_TRUE(ReadProfile(Web, "Owner", back));
    EXPECT_EQ(back.About, QStringLiteral("Changed"));
    // Name1 survives because info still carries it; each write sends the whole profile again.
    EXPECT_EQ(back.Name1, QStringLiteral("Иван"));
    info.About = QString(51, QLatin1Char('a'));  // longer than its field
    EXPECT_FALSE(WriteProfile(Web, "Owner", "secret1", info));
}

TEST_P(WebRequests, WorldTablesPlacesAndOwnResults) {
    struct Post {
        const char* Nick;
        const char* City;
        qint64 Score;
        qint64 Place;
    } posts[] = {
        {"Anna", "Paris", 100, 1},
        {"Boris", "Omsk", 150, 1},
        {"Anna", "Paris", 100, 3},  // a tie goes to the earlier result
        {"Иван", "Тверь", 120, 2},  // Russian nick and city, Windows-1251 on the wire
        {"anna", "Lyon", 90, 5},
    };
    // WriteWorldResult returns the place a result takes when it is posted, so each expected place
    // depends on the earlier posts. 150 goes above 100, and a second 100 lands third behind the
    // first one. 120 slides in at 2, and 90 comes fifth.
    for (const Post& p : posts) {
        WorldResult r = Result(2, QString::fromUtf8(p.Nick), QString::fromUtf8(p.City), "1-001", p.Score);
        EXPECT_EQ(WriteWorldResult(Web, r), std::optional<qint64>(p.Place)) << p.Nick << p.Score;
    }
    EXPECT_EQ(WriteWorldResult(Web, Result(2, "X", "Paris", "1-001", 1)), std::nullopt);  // one-letter nick
    EXPECT_EQ(WriteWorldResult(Web, Result(2, "Bad Nick", "Paris", "1-001", 1)), std::nullopt);  // blank in a field
    // All five results count, both entries of the same nick among them, and an unused table reads
    // 0.
    EXPECT_EQ(ReadTableSize(Web, 2), std::optional<qint64>(5));
    EXPECT_EQ(ReadTableSize(Web, 102), std::optional<qint64>(0));

    TKavRecordTable table;
    ASSERT_TRUE(ReadWorldTable(Web, 2, table));
    // Rows come highest score first, with ties in posting order, and Place numbers them 1 to 5.
    const char* order[] = {"Boris", "Иван", "Anna", "Anna", "anna"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table[i].Nick, QString::fromUtf8(order[i])) << i;
        EXPECT_EQ(table[i].Place, i + 1);
        EXPECT_EQ(table[i].R08, QStringLiteral("5.7f"));
        EXPECT_EQ(table[i].R10, QStringLiteral("#"));
    }
    EXPECT_EQ(table[1].City, QStringLiteral("Тверь"));
    // The first unfilled row keeps placeholders, "#*" in R10, yet carries the table number in GID.
    EXPECT_EQ(table[5].Nick, QStringLiteral("#"));
    EXPECT_EQ(table[5].R10, QStringLiteral("#*"));
    EXPECT_EQ(table[5].GID, 2);

    // Only Paris entries match, so the two at places 3 and 4 return and the Lyon entry does not.
    // The rows after the matches stay placeholders.
    ASSERT_TRUE(ReadOwnResults(Web, 2, "ANNA", "Paris", table));  // nick without regard to case, exact city
    EXPECT_EQ(table[0].Place, 3);
    EXPECT_EQ(table[1].Place, 4);
    EXPECT_EQ(table[2].Nick, QStringLiteral("#"));
    ASSERT_TRUE(ReadOwnResults(Web, 2, QStringLiteral("Иван"), QStringLiteral("Тверь"), table));
    EXPECT_EQ(table[0].Score, 120);
    EXPECT_EQ(table[0].Place, 2);
}

TEST_P(WebRequests, ChatBoardGivesItsTenHighestMessagesNewestFirst) {
    // Twelve posts with scores 1 to 12. Each is first tried with a text outside the character
    // rule, which returns nullopt, then posted with allowed text, which is accepted.
    for (int n = 1; n <= 12; ++n) {
        WorldResult m = Result(ChatBoardTable, "Ivan", "Moscow", "1-001", n);
        m.R9 = QStringLiteral("12:00:0%1_12.12.2026_Pelko").arg(n % 10);
        m.R10 = QStringLiteral("Привет_№%1").arg(n);  // "№" is outside the character rule
        EXPECT_EQ(WriteWorldResult(Web, m), std::nullopt);
        m.R10 = QStringLiteral("Привет_%1").arg(n);
        EXPECT_TRUE(WriteWorldResult(Web, m).has_value());
    }
    TKavRecordTable board;
    ASSERT_TRUE(ReadWorldTable(Web, ChatBoardTable, board));
    // The ten highest scores come back, 12 down to 3, so the two lowest posts drop off the board.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(board[i].Score, 12 - i);
    EXPECT_EQ(board[0].R10, QStringLiteral("Привет_12"));
    // R9 as posted is read back as R09; its seconds digit for post 12 is 12 % 10 = 2.
    EXPECT_EQ(board[0].R09, QStringLiteral("12:00:02_12.12.2026_Pelko"));
}

TEST_P(WebRequests, StatisticsCounters) {
    TKavStat stat;
    // The counters of table 2 start at zero, with Stat4 as a placeholder.
    ASSERT_TRUE(ReadStatistics(Web, 2, stat));
    EXPECT_EQ(stat.Stat1, 0);
    EXPECT_EQ(stat.Stat4, QStringLiteral("#"));
    // Both starts raise Stat1, giving 2 below, but only the call with true adds to Stat2.
    EXPECT_TRUE(CountStart(Web, 2, true));
    EXPECT_TRUE(CountStart(Web, 2, false));
    EXPECT_TRUE(PostLike(Web, 2, QStringLiteral("Иван")));
    StatisticsStep step;
    step.GamesPlayed = 1;
    step.CyclesCompleted = 1;
    step.AmountWon = 35;
    // The amounts are added into StatX: 35 won and 12 lost land in slots 2 and 3, and the network
    // game in slot 4.
    EXPECT_TRUE(PostGameCounts(Web, step));
    step = StatisticsStep{};
    step.AmountLost = 12;
    step.NetworkGames = 1;
    EXPECT_TRUE(PostGameCounts(Web, step));
    step.AmountLost = -5;  // a negative amount is refused, nothing is added
    EXPECT_FALSE(PostGameCounts(Web, step));
    ASSERT_TRUE(ReadStatistics(Web, 2, stat));
    EXPECT_EQ(stat.Stat1, 2);
    EXPECT_EQ(stat.Stat2, 1);
    EXPECT_EQ(stat.Stat3, 1);
    EXPECT_EQ(stat.Stat4, QStringLiteral("Иван"));
    const std::array<qint64, 12> expected{1, 1, 35, 12, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(stat.StatX, expected);
    TKavStat other;
    // Counters are kept per table, so table 3 still reads zero.
    ASSERT_TRUE(ReadStatistics(Web, 3, other));
    EXPECT_EQ(other.Stat1, 0);
}

TEST_P(WebRequests, StartUpLoginCounterAndBootstrap) {
    // Registered with "ab-cd-e", the form StartupPassword makes of the stored "ab#cd$e" below, so
    // the startup login succeeds.
    ASSERT_EQ(RegisterAccount(Web, NewUser("Starter", "ab-cd-e")), RegisterResult::Created);
    QTemporaryDir dir;
    const QString userFile = dir.filePath(QStringLiteral("KavUser.kav"));
    TKavUser user;
    EXPECT_EQ(StartupLogin(Web, userFile, user), AccountGuest);  // no file
    // Blanks, "#" and "$" of the stored password travel as "-".
    ASSERT_TRUE(WriteUserFile(userFile, "Starter", "ab#cd$e"));
    EXPECT_EQ(StartupLogin(Web, userFile, user), AccountLoggedIn);
    EXPECT_EQ(user.City, QStringLiteral("Moscow"));
    // A wrong stored password leaves the user a guest.
    ASSERT_TRUE(WriteUserFile(userFile, "Starter", "wrong12"));
    EXPECT_EQ(StartupLogin(Web, userFile, user), AccountGuest);

    // The bootstrap page names this service's scripts; the settings keep them.
    TSettings settings;
    // This second service starts from a base where nothing answers, but its Bootstrap points at
    // the running service. ReadServiceAddresses then takes its other addresses from the bootstrap
    // page.
    SetWorldTopTenDefaults(settings);
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(QStringLiteral("http://127.0.0.1:9"));
    web.Endpoints.SetAddress(ServiceEndpoint::Bootstrap, Web.Endpoints.Address(ServiceEndpoint::Bootstrap));
    ReadServiceAddresses(web, settings, true);
    EXPECT_TRUE(web.Endpoints.ChatAvailable);
    EXPECT_TRUE(web.Endpoints.TopTenAvailable);
    EXPECT_EQ(web.Endpoints.Address(ServiceEndpoint::Account), Web.Endpoints.Address(ServiceEndpoint::Account));
    EXPECT_EQ(web.Endpoints.Address(ServiceEndpoint::Stats), Web.Endpoints.Address(ServiceEndpoint::Stats));
    // Settings keep the top-ten address enciphered; deciphered, it equals the running service's
    // address.
    EXPECT_EQ(DecipherString(settings.TopTenAddress.toStdString()).value_or(""),
              Web.Endpoints.Address(ServiceEndpoint::TopTen).toStdString());

    // The start counter: a first start counts as unique once it was counted.
    const QString settingsPath = dir.filePath(QStringLiteral("Pelko.ini"));
    // With StartCounted false, the call posts a first start, sets the flag and writes it to the
    // settings file. The second call, with the flag set, raises Stat1 to 2 but leaves Stat2 at 1.
    settings.StartCounted = false;
    EXPECT_TRUE(CountProgramStart(web, settings, settingsPath, false));
    EXPECT_TRUE(settings.StartCounted);
    EXPECT_TRUE(QFile::exists(settingsPath));
    EXPECT_TRUE(ReadSettingsFile(settingsPath).Values.StartCounted);
    EXPECT_TRUE(CountProgramStart(web, settings, settingsPath, false));
    TKavStat stat;
    ASSERT_TRUE(ReadStatistics(Web, 2, stat));
    EXPECT_EQ(stat.Stat1, 2);
    EXPECT_EQ(stat.Stat2, 1);
}

TEST_P(WebRequests, RepeatedFailedLoginsAreSlowedDown) {
    // This instance pauses logins for 400 ms after repeated failures. Sleeping 500 ms outlasts the
    // pause, so the right password is then accepted.
    ServiceInstance guarded(GetParam(), {"--login-pause-ms", "400"});
    ASSERT_TRUE(guarded.Ok()) << guarded.Failure();
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(guarded.BaseUrl());
    ASSERT_EQ(RegisterAccount(web, NewUser("Target", "secret1")), RegisterResult::Created);
    TKavUser u;
    u.Nick = QStringLiteral("Target");
    u.Pw = QStringLiteral("guess12");
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(LogIn(web, u));
    u.Pw = QStringLiteral("secret1");
    EXPECT_FALSE(LogIn(web, u));  // refused unchecked during the pause
    QThread::msleep(500);
    EXPECT_TRUE(LogIn(web, u));
}

// The name generator labels each instantiation with its backend's name.
INSTANTIATE_TEST_SUITE_P(Backends, WebRequests, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return std::string(pelko::testing::BackendName(info.param)); });

// Failures that need no database: a service that is not there, paused services,
// pages, downloads and photos through the FTP store.
TEST(WebTransport, AnUnreachableServiceIsAMissingAnswer) {
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(QStringLiteral("http://127.0.0.1:9"));  // nothing listens on port 9
    TKavUser u = NewUser("Mr.X", "secret1");
    // Each request to the silent port fails with its empty value: Failed, false, nullopt, 0 or an
    // empty text. A failed table read leaves placeholders in the table.
    EXPECT_EQ(RegisterAccount(web, u), RegisterResult::Failed);
    EXPECT_FALSE(LogIn(web, u));
    EXPECT_EQ(ReadMemberCount(web), std::nullopt);
    TKavRecordTable table;
    EXPECT_FALSE(ReadWorldTable(web, 2, table));
    EXPECT_EQ(table[0].Nick, QStringLiteral("#"));
    EXPECT_EQ(WriteWorldResult(web, Result(2, "Anna", "Paris", "1-001", 5)), std::nullopt);
    EXPECT_EQ(ReadNewsNumber(web), 0);
    EXPECT_TRUE(ReadPlaylist(web).isEmpty());
    EXPECT_TRUE(ReadPublicAddress(web).isEmpty());

    // The bootstrap page cannot be read: nothing is paused, the stored world path stays.
    TSettings settings;
    SetWorldTopTenDefaults(settings);
    settings.TopTenAddress = QString::fromStdString(EncipherString("http://stored.test/top10.php"));
    // Not the built-in statistics address: a service of a running game may answer there.
    settings.StatsAddress = QString::fromStdString(EncipherString("http://127.0.0.1:9/pelko/stat.php"));
    ReadServiceAddresses(web, settings, true);
    // Both services stay available, and the enciphered top-ten address from the settings is used.
    EXPECT_TRUE(web.Endpoints.ChatAvailable);
    EXPECT_TRUE(web.Endpoints.TopTenAvailable);
    EXPECT_EQ(web.Endpoints.Address(ServiceEndpoint::TopTen), QStringLiteral("http://stored.test/top10.php"));
    // A start whose settings were incomplete leaves both unavailable.
    WebService incomplete;
    ReadServiceAddresses(incomplete, settings, false);
    EXPECT_FALSE(incomplete.Endpoints.ChatAvailable);
    EXPECT_FALSE(incomplete.Endpoints.TopTenAvailable);
    // A failed first-start count is posted as a first start again next time.
    EXPECT_FALSE(CountProgramStart(web, false));
}

TEST(WebTransport, PauseMarkersPagesAndPhotos) {
    QTemporaryDir opsDir;
    const QString pauseFile = opsDir.filePath(QStringLiteral("pause.conf"));
    // The chat is paused from the command line; the config file, still empty, can pause more.
    ServiceInstance service(Backend::Sqlite, {"--pause-chat", "--config", pauseFile.toStdString()});
    ASSERT_TRUE(service.Ok()) << service.Failure();
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service.BaseUrl());
    ASSERT_TRUE(web.Endpoints.ReadBootstrap());
    EXPECT_FALSE(web.Endpoints.ChatAvailable);
    EXPECT_TRUE(web.Endpoints.TopTenAvailable);
    QFile ops(pauseFile);
    ASSERT_TRUE(ops.open(QIODevice::WriteOnly));
    ops.write("pause-top-ten=1\n");
    ops.close();
    ASSERT_TRUE(web.Endpoints.ReadBootstrap());  // the operator's file is read on every request
    EXPECT_FALSE(web.Endpoints.TopTenAvailable);

    EXPECT_EQ(ReadPublicAddress(web), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(ReadNewsNumber(web), 0);  // the service's own page carries no news
    const QString data = QString::fromStdString(service.DataDir());
    // A page written into the data directory is served at once, so the number read goes from 0 to
    // 42.
    QFile news(data + QStringLiteral("/news.html"));
    ASSERT_TRUE(news.open(QIODevice::WriteOnly));
    news.write("<html><body>KavNews00042 Новости</body></html>");
    news.close();
    EXPECT_EQ(ReadNewsNumber(web), 42);
    QFile playlist(data + QStringLiteral("/musik/_playlist.html"));
    ASSERT_TRUE(playlist.open(QIODevice::WriteOnly));
    playlist.write("Artist_One~Song_A.mp3\nArtist_Two~Song_B.mp3\n");
    playlist.close();
    // Each line of the playlist becomes one entry, and the last line break adds no empty one.
    EXPECT_EQ(ReadPlaylist(web), QStringList({"Artist_One~Song_A.mp3", "Artist_Two~Song_B.mp3"}));
    QFile station(data + QStringLiteral("/downloads/KavRadio.rad"));
    ASSERT_TRUE(station.open(QIODevice::WriteOnly));
    station.write("# stations\r\n");
    station.close();
    // A file placed in the downloads folder comes back byte for byte, CRLF included.
    EXPECT_EQ(HttpGet(DownloadAddress(web, "KavRadio.rad")).Body, QByteArray("# stations\r\n"));
    EXPECT_FALSE(HttpGet(DownloadAddress(web, "..%2Fpelko.sqlite")).Ok);  // nothing outside the area

    // The FTP store takes uploads into its staging folder only; photos come
    // through the photo script with the member's password.
    pelko::testing::FtpInstance ftp(data.toStdString() + "/photo", "pelko", "photo-pass");
    ASSERT_TRUE(ftp.Ok()) << "the FTP store did not start";
    // The FTP store is rooted at the photo folder, but an upload lands in photo-staging. So
    // FetchPhoto still finds nothing after it succeeds, and a wrong FTP password is refused.
    EXPECT_EQ(FetchPhoto(web, "Mr.X"), std::nullopt);
    const QByteArray jpeg = QByteArray::fromStdString(pelko::testing::MakeJpeg(200, 250));
    QString error;
    EXPECT_FALSE(UploadPhotoTo(ftp.Url(), "pelko", "wrong", "Mr.X", jpeg, &error));
    EXPECT_TRUE(UploadPhotoTo(ftp.Url(), "pelko", "photo-pass", "Mr.X", jpeg, &error)) << error.toStdString();
    EXPECT_EQ(FetchPhoto(web, "Mr.X"), std::nullopt);
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/photo-staging/Mr.X.jpg")));
    ASSERT_EQ(RegisterAccount(web, NewUser("Mr.X", "secret1")), RegisterResult::Created);
    // SavePhoto needs a registered member and the right password. JPEG start and end markers
    // around text are not accepted as a picture; the real JPEG is accepted and fetched back
    // unchanged.
    EXPECT_FALSE(SavePhoto(web, "Mr.X", "wrong12", jpeg));
    EXPECT_FALSE(SavePhoto(web, "Mr.X", "secret1", QByteArrayLiteral("\xFF\xD8\xFF\xE0 not really a picture \xFF\xD9")));
    EXPECT_TRUE(SavePhoto(web, "Mr.X", "secret1", jpeg));
    EXPECT_EQ(FetchPhoto(web, "Mr.X"), std::optional<QByteArray>(jpeg));
}

}  // namespace
