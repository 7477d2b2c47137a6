// The schema and its migrations on both engines.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <QFileInfo>

#include <cstdio>
#include <thread>

#include "service_client.h"
#include "service_harness.h"
#include "store.h"

using namespace pelko::service;
using pelko::testing::Backend;
using pelko::testing::HttpClient;
using pelko::testing::PrivateCluster;
using pelko::testing::ServiceInstance;

namespace {

// Qt loads the SQL drivers as plugins, which wants an application object.
QCoreApplication* App() {
    // Static because QCoreApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "service_tests";
    static char* argv[] = {name, nullptr};
    // Made only when no application exists yet; otherwise nullptr is returned and the existing one
    // is used.
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app;
}
// A namespace-scope constant runs App() during static initialization, before any test opens a
// Store.
[[maybe_unused]] const QCoreApplication* const AppCreated = App();

void CheckFreshAndReopened(const QString& location) {
    {
        // This store is destroyed at the end of the block, so the second Open below starts on a
        // fresh connection.
        Store store;
        QString error;
        ASSERT_TRUE(store.Open(location, &error)) << error.toStdString();
        EXPECT_EQ(store.SchemaVersion(), Store::LatestSchemaVersion());
        QSqlQuery q(store.Db());
        // Only gid is given; stat4 is left to the schema and is read back below as "#".
        ASSERT_TRUE(store.Exec(q, QStringLiteral("INSERT INTO stats (gid) VALUES (?)"), {7}));
    }
    // Opening again applies nothing twice and keeps the data.
    Store store;
    QString error;
    ASSERT_TRUE(store.Open(location, &error)) << error.toStdString();
    EXPECT_EQ(store.SchemaVersion(), Store::LatestSchemaVersion());
    QSqlQuery q(store.Db());
    // One row per applied version, so the count equals the latest version only if each migration
    // was recorded once and none repeated on reopening.
    ASSERT_TRUE(store.Exec(q, QStringLiteral("SELECT COUNT(*) FROM schema_version")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), Store::LatestSchemaVersion());
    ASSERT_TRUE(store.Exec(q, QStringLiteral("SELECT stat4 FROM stats WHERE gid = ?"), {7}));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("#"));
}

}  // namespace

TEST(ServiceStore, SqliteMigratesOnceInWalMode) {
    QTemporaryDir dir;
    // The db subfolder does not exist in the fresh temporary folder, so Open has to create it for
    // this to succeed.
    const QString location = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("db/pelko.sqlite"));
    CheckFreshAndReopened(location);
    Store store;
    QString error;
    ASSERT_TRUE(store.Open(location, &error));
    QSqlQuery q(store.Db());
    // The journal mode is kept in the file, so "wal" shows on this third opening too.
    ASSERT_TRUE(store.Exec(q, QStringLiteral("PRAGMA journal_mode")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
}

TEST(ServiceStore, PostgresMigratesOnce) {
    PrivateCluster& cluster = PrivateCluster::Get();
    if (!cluster.Ready()) GTEST_SKIP() << "PostgreSQL cannot start: " << cluster.Why();
    const auto location = cluster.NewDatabase();
    // NewDatabase gives no value when the cluster cannot create one.
    ASSERT_TRUE(location.has_value());
    CheckFreshAndReopened(QString::fromStdString(*location));
}

TEST(ServiceStore, NewerSchemaOrBadAddressIsRefused) {
    QTemporaryDir dir;
    const QString location = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("pelko.sqlite"));
    {
        Store store;
        QString error;
        ASSERT_TRUE(store.Open(location, &error));
        QSqlQuery q(store.Db());
        // A version above any the code knows makes the database newer than the service.
        ASSERT_TRUE(store.Exec(q, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {999}));
    }
    Store store;
    QString error;
    EXPECT_FALSE(store.Open(location, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("newer")));
    Store other;
    // An address of an unknown kind is refused as well.
    EXPECT_FALSE(other.Open(QStringLiteral("mysql://x"), &error));
}

// Every statement ends before its commit, so SQLite checkpoints its log.
TEST(ServiceStore, WriteAheadLogStaysBoundedAfterManyWrites) {
    ServiceInstance service(Backend::Sqlite, {"--sqlite-sync", "normal"});
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string top10 = service.BaseUrl().toStdString() + "/pelko/top10.php";
    HttpClient c;
    // 5000 results posted one after another; (i * 7919) % 100000 spreads the scores, e.g. i = 13
    // gives 102947 % 100000 = 2947.
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(c.Post(top10, pelko::testing::ResultBody(2, "Writer", (i * 7919) % 100000)).Status, 200) << i;
    EXPECT_EQ(c.Post(top10, "rgid=2").Body, "$5000");
    // The -wal file beside the database must stay under 8 MiB; if checkpoints never ran, it would
    // keep growing with each of the 5000 writes.
    const qint64 wal = QFileInfo(QString::fromStdString(service.DataDir()) + QStringLiteral("/pelko.sqlite-wal")).size();
    EXPECT_LT(wal, 8 * 1024 * 1024) << wal;
}

// Two services on one SQLite file both write, also writes that check a password.
TEST(ServiceStore, TwoProcessesOnOneSqliteFileBothWrite) {
    ServiceInstance first(Backend::Sqlite);
    ASSERT_TRUE(first.Ok()) << first.Failure();
    ServiceInstance second(Backend::Sqlite, {"--db", first.Database()});
    ASSERT_TRUE(second.Ok()) << second.Failure();
    const std::string bases[] = {first.BaseUrl().toStdString(), second.BaseUrl().toStdString()};
    ASSERT_EQ(pelko::testing::Post(bases[0] + "/pelko/account.php", pelko::testing::RegisterBody("One", "secret1")).Body, "ok");
    ASSERT_EQ(pelko::testing::Post(bases[1] + "/pelko/account.php", pelko::testing::RegisterBody("Two", "secret2")).Body, "ok");
    // Each thread writes only its own slot, and the slots are read after the joins, so plain ints
    // are enough.
    int refused[2] = {0, 0};
    std::thread writers[2];
    for (int w = 0; w < 2; ++w)
        writers[w] = std::thread([&, w] {
            HttpClient c;
            const std::string who = w == 0 ? "nick=One&pw=secret1" : "nick=Two&pw=secret2";
            for (int i = 0; i < 40; ++i) {
                // The info save checks the password, so each of these writes also reads the
                // member's row.
                if (c.Post(bases[w] + "/pelko/account.php", who + "&labelinfosave=0&about=n" + std::to_string(i)).Body != "ok")
                    ++refused[w];
                // A result post counts as refused only when its body is empty.
                if (c.Post(bases[w] + "/pelko/top10.php", pelko::testing::ResultBody(5, w ? "Two" : "One", i)).Body.empty())
                    ++refused[w];
            }
        });
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(refused[0], 0);
    EXPECT_EQ(refused[1], 0);
    // Two writers times 40 results gives 80 rows in gid 5.
    EXPECT_EQ(pelko::testing::Post(bases[0] + "/pelko/top10.php", "rgid=5").Body, "$80");
}

// The operator's credit names the real reason it failed.
TEST(ServiceStore, CreditReportsALockedDatabase) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    ASSERT_EQ(pelko::testing::Post(service.BaseUrl().toStdString() + "/pelko/account.php",
                                   pelko::testing::RegisterBody("Payer", "secret1")).Body,
              "ok");
    auto credit = [&](const std::string& what) {
        // The service binary runs as a separate process with --credit; stderr joins stdout, and
        // all the output is returned.
        const std::string command = std::string(PELKO_SERVICE_BINARY) + " --db '" + service.Database() + "' --data '" +
                                    service.DataDir() + "' --credit " + what + " 2>&1";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
        if (pipe) pclose(pipe);
        return out;
    };
    {
        Store holder;
        QString error;
        ASSERT_TRUE(holder.Open(QString::fromStdString(service.Database()), &error)) << error.toStdString();
        Transaction locked(holder);  // holds the write lock until the end of this block
        ASSERT_TRUE(locked.Ok());
        // While the lock is held the credit must name the lock, and must not mistake the failure
        // for a missing member.
        const std::string out = credit("Payer:5");
        EXPECT_NE(out.find("locked"), std::string::npos) << out;
        EXPECT_EQ(out.find("no such member"), std::string::npos) << out;
    }
    // Once the block has ended the lock is gone, and the same credit goes through.
    EXPECT_NE(credit("Payer:5").find("credited 5"), std::string::npos);
    EXPECT_NE(credit("Nobody:5").find("no such member"), std::string::npos);
}

// A restarted PostgreSQL is found again; one that stays down is a 503 and a log line.
TEST(ServiceStore, PostgresRestartedUnderARunningService) {
    ServiceInstance service(Backend::Postgres);
    if (service.SkippedForLackOfPostgres()) GTEST_SKIP() << service.Failure();
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string account = service.BaseUrl().toStdString() + "/pelko/account.php";
    ASSERT_EQ(pelko::testing::Post(account, pelko::testing::RegisterBody("Stayer", "secret1")).Body, "ok");
    const std::string login = "nick=Stayer&pw=secret1&label0=0";
    ASSERT_EQ(pelko::testing::Post(account, login).Body.substr(0, 3), "ok$");
    PrivateCluster& cluster = PrivateCluster::Get();
    // Stopped and started again under the running service, which must reconnect on its own for the
    // login after it.
    ASSERT_TRUE(cluster.Stop());
    ASSERT_TRUE(cluster.Start());
    EXPECT_EQ(pelko::testing::Post(account, login).Body.substr(0, 3), "ok$");
    EXPECT_EQ(pelko::testing::Post(account, "label1=0").Body, "$1");

    ASSERT_TRUE(cluster.Stop());
    // With the cluster down the service answers 503 and logs the reason, then recovers once the
    // cluster starts again.
    const pelko::testing::HttpReply down = pelko::testing::Post(account, login);
    EXPECT_EQ(down.Status, 503);
    EXPECT_NE(service.ErrorOutput().find("database unavailable"), std::string::npos) << service.ErrorOutput();
    ASSERT_TRUE(cluster.Start());
    EXPECT_EQ(pelko::testing::Post(account, login).Body.substr(0, 3), "ok$");
    EXPECT_TRUE(service.Alive());
}
