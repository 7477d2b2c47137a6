// The failed-login slow-down under attack: guesses around an own login, from many
// addresses, through a forged X-Forwarded-For, and the time an unknown nick takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "login_guard.h"
#include "service_client.h"
#include "service_harness.h"

using namespace pelko::testing;
using pelko::service::LoginGuard;

namespace {

std::string From(const std::string& address) { return "X-Forwarded-For: " + address; }

std::string Login(const std::string& account, const std::string& nick, const std::string& pw, const std::string& address) {
    return Post(account, "nick=" + nick + "&pw=" + pw + "&label0=0", {}, {From(address)}).Body.substr(0, 3);
}

}  // namespace

TEST(ServiceLogin, SlowDownHoldsAcrossAnOwnLoginAndAcrossAddresses) {
    ServiceInstance service(Backend::Sqlite, {"--trusted-proxy", "127.0.0.1", "--login-pause-ms", "60000"});
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string account = service.BaseUrl().toStdString() + "/pelko/account.php";
    for (const char* nick : {"Own", "Victim", "Other"}) ASSERT_EQ(Post(account, RegisterBody(nick, "secret1")).Body, "ok");

    // One address: four guesses, a login to its own account, one more guess.
    for (const char* nick : {"Ann", "Bob", "Cid", "Dan"}) EXPECT_EQ(Login(account, nick, "guess12", "10.0.0.1"), "no");
    EXPECT_EQ(Login(account, "Own", "secret1", "10.0.0.1"), "ok$");
    EXPECT_EQ(Login(account, "Eve", "guess12", "10.0.0.1"), "no");
    EXPECT_EQ(Login(account, "Own", "secret1", "10.0.0.1"), "no");  // the address pauses
    EXPECT_EQ(Login(account, "Own", "secret1", "10.0.0.9"), "ok$");  // the nick does not

    // One nick from many addresses.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Login(account, "Victim", "guess12", "10.0.1." + std::to_string(i)), "no");
    EXPECT_EQ(Login(account, "Victim", "secret1", "10.0.1.6"), "no");  // the nick pauses
    EXPECT_EQ(Login(account, "Other", "secret1", "10.0.1.6"), "ok$");  // the address does not

    // X-Forwarded-For from a peer that is not a trusted proxy changes nothing.
    ServiceInstance direct(Backend::Sqlite, {"--login-pause-ms", "60000"});
    ASSERT_TRUE(direct.Ok()) << direct.Failure();
    const std::string directAccount = direct.BaseUrl().toStdString() + "/pelko/account.php";
    ASSERT_EQ(Post(directAccount, RegisterBody("Own", "secret1")).Body, "ok");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Login(directAccount, "Nick" + std::to_string(i), "guess12", "10.0.2." + std::to_string(i)), "no");
    EXPECT_EQ(Login(directAccount, "Own", "secret1", "10.0.2.9"), "no");
}

TEST(ServiceLogin, AnUnknownNickCostsAsMuchAsAWrongPassword) {
    ServiceInstance service(Backend::Sqlite, {"--trusted-proxy", "127.0.0.1", "--hash-cost", "interactive"});
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string account = service.BaseUrl().toStdString() + "/pelko/account.php";
    ASSERT_EQ(Post(account, RegisterBody("Real", "secret1")).Body, "ok");
    auto timeOf = [&](const std::string& nick, const std::string& address) {
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(Login(account, nick, "guess12", address), "no");
        return Milliseconds(std::chrono::steady_clock::now() - t0);
    };
    std::vector<double> wrong, unknown;
    for (int i = 1; i <= 4; ++i) {  // four: below the free failures of a nick and of an address
        wrong.push_back(timeOf("Real", "10.0.3." + std::to_string(i)));
        unknown.push_back(timeOf("Ghost" + std::to_string(i), "10.0.4." + std::to_string(i)));
    }
    std::sort(wrong.begin(), wrong.end());
    std::sort(unknown.begin(), unknown.end());
    const double w = (wrong[1] + wrong[2]) / 2, u = (unknown[1] + unknown[2]) / 2;
    EXPECT_LT(w, 2 * u) << "wrong password " << w << " ms, unknown nick " << u << " ms";
    EXPECT_LT(u, 2 * w) << "wrong password " << w << " ms, unknown nick " << u << " ms";
}

// The count tables stay bounded under a flood and drop only their oldest entries.
TEST(ServiceLogin, GuardTablesAreBoundedWithoutBeingCleared) {
    LoginGuard guard(2, 60000, 60000, 10);
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 2; ++k) guard.Failed(QStringLiteral("nick%1").arg(i), QStringLiteral("a%1").arg(i));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(guard.Blocked(QStringLiteral("nick%1").arg(i), QStringLiteral("z")));
    guard.Failed(QStringLiteral("nick9"), QStringLiteral("a9"));  // the most recent again
    for (int i = 100; i < 103; ++i) guard.Failed(QStringLiteral("flood%1").arg(i), QStringLiteral("f%1").arg(i));
    EXPECT_LE(guard.Entries(), 20);
    EXPECT_FALSE(guard.Blocked(QStringLiteral("nick0"), QStringLiteral("z")));  // the oldest made room
    for (int i = 3; i < 10; ++i) EXPECT_TRUE(guard.Blocked(QStringLiteral("nick%1").arg(i), QStringLiteral("z"))) << i;
}
