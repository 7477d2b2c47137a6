// The schema and its migrations on both engines.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "service_harness.h"
#include "store.h"

using namespace pelko::service;
using pelko::testing::PrivateCluster;

namespace {

// Qt loads the SQL drivers as plugins, which wants an application object.
QCoreApplication* App() {
    static int argc = 1;
    static char name[] = "service_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app;
}
[[maybe_unused]] const QCoreApplication* const AppCreated = App();

void CheckFreshAndReopened(const QString& location) {
    {
        Store store;
        QString error;
        ASSERT_TRUE(store.Open(location, &error)) << error.toStdString();
        EXPECT_EQ(store.SchemaVersion(), Store::LatestSchemaVersion());
        QSqlQuery q(store.Db());
        ASSERT_TRUE(store.Exec(q, QStringLiteral("INSERT INTO stats (gid) VALUES (?)"), {7}));
    }
    // Opening again applies nothing twice and keeps the data.
    Store store;
    QString error;
    ASSERT_TRUE(store.Open(location, &error)) << error.toStdString();
    EXPECT_EQ(store.SchemaVersion(), Store::LatestSchemaVersion());
    QSqlQuery q(store.Db());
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
    const QString location = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("db/pelko.sqlite"));
    CheckFreshAndReopened(location);
    Store store;
    QString error;
    ASSERT_TRUE(store.Open(location, &error));
    QSqlQuery q(store.Db());
    ASSERT_TRUE(store.Exec(q, QStringLiteral("PRAGMA journal_mode")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
}

TEST(ServiceStore, PostgresMigratesOnce) {
    PrivateCluster& cluster = PrivateCluster::Get();
    if (!cluster.Ready()) GTEST_SKIP() << "PostgreSQL cannot start: " << cluster.Why();
    const auto location = cluster.NewDatabase();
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
        ASSERT_TRUE(store.Exec(q, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {999}));
    }
    Store store;
    QString error;
    EXPECT_FALSE(store.Open(location, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("newer")));
    Store other;
    EXPECT_FALSE(other.Open(QStringLiteral("mysql://x"), &error));
}
