// The account session against the real service: the start-up login from the user
// file (and a file whose first line differs, which is ignored), sign-out, the
// payment page beside the account script, and the steps of rated play when the
// service refuses or is gone: the start record's retries, the end's and the rated
// cycle's "Repeat?".
#include "account_requests.h"
#include "account_session.h"
#include "rated_play.h"
#include "service_harness.h"
#include "user_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "qt_gtest_print.h"

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "account_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Lets the session's answers come in.
void WaitIdle(const AccountSession& session) {
    // Polls events in 20 ms slices for up to 20 seconds. The do-while runs at least one pass, so
    // an answer already queued is delivered even when the session is not yet busy. On timeout it
    // returns without failing, and the test's own checks then report the state.
    QDeadlineTimer deadline(20000);
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (session.Busy() && !deadline.hasExpired());
}

// Each test gets a fresh SQLite-backed service with the member "Starter"/"pass12" registered, and
// a user file path inside a temporary family folder that goes away with the fixture.
class AccountSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ASSERT_TRUE(Service.Ok()) << Service.Failure();
        Web.Endpoints = WebEndpoints::ForBase(Service.BaseUrl());
        TKavUser u;
        u.Nick = QStringLiteral("Starter");
        u.Pw = QStringLiteral("pass12");
        u.City = QStringLiteral("Tver");
        u.Country1 = QStringLiteral("Russia");
        u.Country2 = QStringLiteral("1-001");
        u.EMail = QStringLiteral("s@t.ru");
        u.DateR = QStringLiteral("01.02.2026");
        u.R01 = u.R02 = u.R03 = QStringLiteral("xxx");
        // Registration has to succeed, because the user-file login and the rated tests log in as
        // this member.
        ASSERT_EQ(RegisterAccount(Web, u), RegisterResult::Created);
        Session.Web = Web;
        // Only the path is set here; no user file exists until a test writes one.
        Session.UserFilePath = Family.filePath(QString::fromLatin1(UserFileName));
    }

    // Members are destroyed in reverse order, so Session goes first and Service, declared first,
    // outlives everything that talks to it.
    ServiceInstance Service{Backend::Sqlite};
    WebService Web;
    QTemporaryDir Family;
    AccountSession Session;
};

TEST_F(AccountSessionTest, StartupLoginReadsTheUserFile) {
    ASSERT_TRUE(WriteUserFile(Session.UserFilePath, QStringLiteral("Starter"), QStringLiteral("pass12")));
    TKavGame g;
    g.Kon = 7;
    g.KonL = 7;
    g.Score = 120;
    g.Rating = 17.42;
    // The record is written before the login, so the values checked below (Kon 7, Score 120) can
    // only have come from the login's read.
    ASSERT_TRUE(WriteGameRecord(Web, QStringLiteral("Starter"), QStringLiteral("pass12"), g));
    QList<int> states;
    // Collects every StateChanged emission, so the test can check that login emits exactly one
    // change and sign-out exactly one more.
    QObject::connect(&Session, &AccountSession::StateChanged, [&](int s) { states << s; });
    Session.StartupLogin();
    WaitIdle(Session);
    EXPECT_EQ(Session.State(), AccountLoggedIn);
    EXPECT_EQ(states, QList<int>{AccountLoggedIn});
    EXPECT_EQ(Session.User.Nick, QStringLiteral("Starter"));
    EXPECT_EQ(Session.User.City, QStringLiteral("Tver"));
    EXPECT_EQ(Session.User.Country2, QStringLiteral("1-001"));
    // The game record comes with the login, for the menu's account row.
    EXPECT_EQ(Session.Game.Kon, 7);
    EXPECT_EQ(Session.Game.Score, 120);

    // Kavs is set by hand so that SignOut's clearing of it can be seen.
    Session.Kavs = 40;
    Session.SignOut();
    EXPECT_EQ(Session.State(), AccountGuest);
    EXPECT_FALSE(Session.Kavs.has_value());
    EXPECT_EQ(states, (QList<int>{AccountLoggedIn, AccountGuest}));
}

TEST_F(AccountSessionTest, UserFileWithAnotherFirstLineIsIgnored) {
    ASSERT_TRUE(WriteUserFile(Session.UserFilePath, QStringLiteral("Starter"), QStringLiteral("pass12")));
    QFile f(Session.UserFilePath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    ASSERT_TRUE(bytes.startsWith("Kav User File\r\nStarter\r\n"));
    // Overwrites the first 13 bytes, "Kav User File", leaving the nick and password lines intact.
    bytes.replace(0, 13, "Kav User Fil_");  // the same length; only the first line differs
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    Session.StartupLogin();
    WaitIdle(Session);
    EXPECT_EQ(Session.State(), AccountGuest);
    EXPECT_TRUE(Session.User.Nick.isEmpty());
    // The file stays as it was.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

// With a refused password the state stays guest. DeleteUserFile reports success and the file is
// gone afterwards.
TEST_F(AccountSessionTest, WrongPasswordInTheUserFileStaysGuestAndDeleteRemovesIt) {
    ASSERT_TRUE(WriteUserFile(Session.UserFilePath, QStringLiteral("Starter"), QStringLiteral("wrong1")));
    Session.StartupLogin();
    WaitIdle(Session);
    EXPECT_EQ(Session.State(), AccountGuest);
    EXPECT_TRUE(DeleteUserFile(Session.UserFilePath));
    EXPECT_FALSE(QFile::exists(Session.UserFilePath));
}

TEST_F(AccountSessionTest, PaymentPageStandsBesideTheScripts) {
    // The page is derived from the service base: same host and port, with the path checked below.
    const QUrl page(Session.PaymentPage());
    EXPECT_EQ(page.path(), QStringLiteral("/pelko/pay.html"));
    EXPECT_EQ(page.host(), QUrl(Service.BaseUrl()).host());
    EXPECT_EQ(page.port(), QUrl(Service.BaseUrl()).port());
}

TEST_F(AccountSessionTest, RefusedStartRecordIsTriedThreeTimesThenFails) {
    // A second game within the hour is refused by a paced service.
    ServiceInstance paced(Backend::Sqlite, {"--game-record-checks", "on", "--min-game-interval", "3600"});
    ASSERT_TRUE(paced.Ok()) << paced.Failure();
    Session.Web.Endpoints = WebEndpoints::ForBase(paced.BaseUrl());
    TKavUser u;
    u.Nick = QStringLiteral("Paced");
    u.Pw = QStringLiteral("pace12");
    u.City = QStringLiteral("Tula");
    u.EMail = QStringLiteral("p@t.ru");
    ASSERT_EQ(RegisterAccount(Session.Web, u), RegisterResult::Created);
    TKavGame first;
    first.Kon = 1;
    // This record is the one game already played, so the session's start record becomes the second
    // game within the hour.
    ASSERT_TRUE(WriteGameRecord(Session.Web, u.Nick, u.Pw, first));
    Session.User = u;
    Session.SetState(AccountRated);

    QStringList sounds;
    RatedStart start(Session, [&sounds](const QString& s) { sounds << s; });
    // Pause 0 lets the three attempts run back to back without waiting.
    start.SetPausePercent(0);
    std::optional<bool> finished;
    QObject::connect(&start, &RatedStart::Finished, [&finished](bool ok) { finished = ok; });
    start.Begin();
    QDeadlineTimer deadline(20000);
    while (!finished && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(finished.has_value());
    EXPECT_FALSE(*finished);
    // Three refused attempts and a single "WWrongs" sound. The record still reads Kon 1 because
    // none of the writes landed.
    EXPECT_EQ(start.Attempts(), 3);
    EXPECT_EQ(sounds, QStringList{QStringLiteral("WWrongs")});
    TKavGame stored;
    ASSERT_TRUE(ReadGameRecord(Session.Web, u.Nick, u.Pw, stored));
    EXPECT_EQ(stored.Kon, 1);
}

TEST_F(AccountSessionTest, GameEndOnARecordThatIsGoneStartsItAfresh) {
    // The service checks the records; the member has none (reset or lost), while
    // the copy kept in the program stands at the last game of a cycle.
    ServiceInstance checked(Backend::Sqlite, {"--game-record-checks", "on", "--min-game-interval", "0"});
    ASSERT_TRUE(checked.Ok()) << checked.Failure();
    Session.Web.Endpoints = WebEndpoints::ForBase(checked.BaseUrl());
    TKavUser u;
    u.Nick = QStringLiteral("Reset");
    u.Pw = QStringLiteral("reset1");
    u.City = QStringLiteral("Tula");
    u.EMail = QStringLiteral("r@t.ru");
    ASSERT_EQ(RegisterAccount(Session.Web, u), RegisterResult::Created);
    Session.User = u;
    Session.SetState(AccountRated);
    // Kon 74 with KonL 24 means the local copy is one game short of closing a cycle. The
    // expectations below show it is neither carried over nor used to end a cycle.
    Session.LocalCopy.Kon = 74;
    Session.LocalCopy.KonL = 24;
    Session.LocalCopy.Score = 900;
    Session.LocalCopy.Sessions = 2;
    QStringList asked;
    // A result of 45 on a total of 945 (900 + 45). The ask callback would answer No, and the empty
    // list proves it was never asked.
    const auto end = FinishRatedGame(Session, 45, 945, [&asked](const QString& text) {
        asked << text;
        return false;
    });
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_TRUE(end.has_value());
    TKavGame stored;
    ASSERT_TRUE(ReadGameRecord(Session.Web, u.Nick, u.Pw, stored));
    EXPECT_EQ(stored.Kon, 1);
    EXPECT_EQ(stored.KonL, 1);
    EXPECT_EQ(stored.Score, 45);
    EXPECT_EQ(stored.Sessions, 0);
    // One game of 45: the mean 45 / 1 plus 1 / 25 gives 45.04.
    EXPECT_NEAR(stored.Rating, 45.04, 1e-6);
}

TEST_F(AccountSessionTest, GameEndAndRatedCycleAskToRepeatWhenTheServiceIsGone) {
    // Logs the member in while the service still answers and stores the built user in
    // Session.User, so the later calls have its nick and password.
    ASSERT_TRUE(LogIn(Web, (Session.User = [] {
                               TKavUser u;
                               u.Nick = QStringLiteral("Starter");
                               u.Pw = QStringLiteral("pass12");
                               return u;
                           }())));
    Session.SetState(AccountRated);
    Session.LocalCopy.Kon = 3;
    Session.LocalCopy.KonL = 3;
    // Game is made equal to LocalCopy at KonL 3, so the unchanged KonL checked below shows the
    // failed end left the record alone.
    Session.Game = Session.LocalCopy;
    {
        // A port nothing listens on any more.
        ServiceInstance gone(Backend::Sqlite);
        ASSERT_TRUE(gone.Ok()) << gone.Failure();
        Session.Web.Endpoints = WebEndpoints::ForBase(gone.BaseUrl());
    }
    QStringList asked;
    // yes counts down: the first ask answers Yes (1 > 0) and every later one No. So
    // FinishRatedGame retries once, then gives up after the second prompt.
    int yes = 1;
    const AskRepeat ask = [&](const QString& text) {
        asked << text;
        return yes-- > 0;
    };
    EXPECT_FALSE(FinishRatedGame(Session, 40, 100, ask).has_value());
    const QString repeat = QStringLiteral("Could not connect to server!\n\rRepeat?");
    EXPECT_EQ(asked, (QStringList{repeat, repeat}));  // Yes once, then No
    EXPECT_EQ(Session.Game.KonL, 3);  // the local record as it was

    asked.clear();
    // With yes at 0, the first prompt answers No. The cycle post gives up with place 0 and no
    // Kavs.
    yes = 0;
    const RatedCycleAward award = PostRatedCycle(Session, 500, ask);
    EXPECT_EQ(award.Place, 0);
    EXPECT_EQ(award.Kavs, 0);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Unable to write the result of the game!\n\rRepeat?")});
}

}  // namespace
