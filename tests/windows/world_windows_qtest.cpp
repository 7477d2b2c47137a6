// The world windows against the real service: the viewer on every table in both
// looks, the posting window's rules and answers, and the statistics window with
// the like flow. The pictures of the decorated look come from memory.
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "account_session.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "passport_window.h"
#include "service_harness.h"
#include "settings.h"
#include "world_read_window.h"
#include "world_stat_window.h"
#include "world_test_data.h"
#include "world_write_window.h"

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

namespace {

// Exercises the world viewer, posting and statistics windows against a ServiceInstance on the
// SQLite backend, seeded once by SeedWorld in initTestCase. MemoryPackage answers every picture
// request with a flat image so the decorated look never falls back. Each decorated test installs
// it through InstallWindowLooks and uninstalls it with a null pointer. EmptyReplies and the port-9
// address stand for an empty answer and an unreachable service. WhenUp polls for the next modal
// dialog of a type, so it must be armed before the call that blocks on that dialog. Tests copy
// settings_ because the windows write into the settings they get.
QImage Filled(int w, int h, const QColor& c) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// Every name resolves to an image, so no look ever reports a missing picture.
GraphicsSource MemoryPackage() {
    GraphicsSource s;
    s.Png = [](const QString&) { return Filled(64, 64, QColor(200, 160, 40)); };
    s.Jpeg = [](const QString&) { return Filled(100, 100, QColor(40, 0, 60)); };
    // The animation has two 60x75 frames of 90 each.
    s.Gif = [](const QString&) { return AnimationFrames{{Filled(60, 75, Qt::red), Filled(60, 75, Qt::blue)}, {90, 90}}; };
    s.Attention = [](const QStringList&) {};
    return s;
}

WebService ServiceAt(const QString& base) {
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(base);
    return web;
}

// Answers every request with an empty 200 reply.
class EmptyReplies : public QTcpServer {
public:
    EmptyReplies() {
        // Port 0 lets the system choose a free port, which Base reads back.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                // The fixed reply is sent on the first readyRead whatever the request holds.
                // readAll drains the request first.
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
};

// Runs `act` on the next modal window of type T once it is up.
template <class T>
void WhenUp(std::function<void(T*)> act) {
    // The polling function holds a shared pointer to itself so it can re-arm its 10 ms timer until
    // a modal widget of type T is active. It then runs act once and stops.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) return act(w);
        QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(10, *poll);
}

// Only the nick and city vary; the country code and sex are fixed.
TSettings Passport(const QString& nick, const QString& city) {
    TSettings s;
    s.Nick = nick;
    s.City = city;
    s.CountryCode = QStringLiteral("1-016");
    s.Sex = QStringLiteral("W");
    return s;
}

}  // namespace

class WorldWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decoratedViewerShowsEveryTable_data();
    void decoratedViewerShowsEveryTable();
    void decoratedViewerKeepsItsTableForTheRun();
    void plainViewerChoosesByItsIcons();
    void viewerSaysNoConnectWithoutTheService();
    void postingSendsOnceAndShowsThePlace();
    void anEmptyReplyLeavesSendEnabled();
    void anIncognitoPassportIsAskedForAtOnce();
    void statisticsAndTheLikeFlow();

private:
    // Created in initTestCase and kept for the whole run, so every test reads the same seeded
    // data.
    std::unique_ptr<ServiceInstance> service_;
    WebService web_;
    QTemporaryDir dir_;
    WorldReadPlaces places_;
    AccountSession account_;
    // The passport template that tests copy, so one window's writes do not reach the next test.
    TSettings settings_;
};

void WorldWindowsTest::initTestCase() {
    SetLanguage(0);
    service_ = std::make_unique<ServiceInstance>(Backend::Sqlite);
    // If the service does not start, initTestCase fails and the run stops here.
    QVERIFY2(service_->Ok(), service_->Failure().c_str());
    web_ = ServiceAt(service_->BaseUrl());
    QVERIFY(pelko::testing::SeedWorld(web_));
    const QString data = qEnvironmentVariable("PELKO_SOURCE_DIR") + QStringLiteral("/data/");
    // The local and network tables are read from these two files under PELKO_SOURCE_DIR/data.
    places_ = {data + QStringLiteral("Pelko.clb"), data + QStringLiteral("Pelko.net")};
    // The logged-in account supplies the own rows on table 302, as plainViewerChoosesByItsIcons
    // checks.
    account_.SetState(AccountLoggedIn);
    account_.User.Nick = QStringLiteral("Second");
    account_.User.City = QStringLiteral("Tula");
    settings_ = Passport(QStringLiteral("Anna"), QStringLiteral("Paris"));
}

// Columns: the table, its expected first row (empty for none), the status line, the number of own
// rows and the selector that must be checked.
void WorldWindowsTest::decoratedViewerShowsEveryTable_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("selector");
    QTest::newRow("1 rating") << 1 << "1|1-001|M|Ruler|12.50" << "" << 0 << 1;
    QTest::newRow("2 account") << 2 << "1|1-001|M|Ruler|800" << "Number of games: 2" << 1 << 0;
    QTest::newRow("3 windows") << 3 << "1|1-001|M|Boris|1500" << "Number of games: 3" << 2 << 0;
    QTest::newRow("4 android") << 4 << "1|1-020|M|Droid|700" << "Number of games: 1" << 0 << 0;
    // Against the seeded service, table 5 still reports No Connect and has no rows.
    QTest::newRow("5 tournament") << 5 << "" << "No Connect" << 0 << 0;
    QTest::newRow("6 local") << 6 << "" << "" << 0 << 0;
    QTest::newRow("7 net") << 7 << "" << "" << 0 << 0;
}

void WorldWindowsTest::decoratedViewerShowsEveryTable() {
    QFETCH(int, table);
    QFETCH(QString, firstRow);
    QFETCH(QString, status);
    QFETCH(int, own);
    QFETCH(int, selector);
    TSettings s = settings_;
    s.DecoratedWindows = true;
    InstallWindowLooks(&s, MemoryPackage());
    WorldReadWindow w(s, web_, &account_, places_, table);
    QVERIFY(w.Decorated());
    QCOMPARE(w.Table(), table);
    QTRY_VERIFY(!w.Reading());
    // Tables 6 and 7 come from the local files and always show ten rows, the first beginning
    // "1|||".
    if (table >= 6) {
        QCOMPARE(w.RowTexts().size(), 10);
        QVERIFY(w.RowTexts()[0].startsWith(QStringLiteral("1|||")));
    } else if (!firstRow.isEmpty()) {
        QCOMPARE(w.RowTexts().value(0), firstRow);
    } else {
        QVERIFY(w.RowTexts().isEmpty());
    }
    QCOMPARE(w.StatusText(), status);
    QCOMPARE(int(w.View().Own.size()), own);
    QVERIFY(w.Selector[size_t(selector)]->isChecked());
    // Selector 0 is enabled only on table 5.
    QCOMPARE(w.Selector[0]->isEnabled(), table == 5);
    // Exactly one table button is selected: the one for the shown table.
    for (WorldTableButton* b : w.TableButtons) QCOMPARE(b->Selected(), b->Number() == table);
    InstallWindowLooks(nullptr, {});
}

// After each step a new window is opened with table 0. It opened table 4 after 4 was chosen, 3
// after 6, 2 after 2 and 3 after 1.
void WorldWindowsTest::decoratedViewerKeepsItsTableForTheRun() {
    TSettings s = settings_;
    s.DecoratedWindows = true;
    InstallWindowLooks(&s, MemoryPackage());
    struct Step {
        int Chosen, NextOpens;
    } steps[] = {{4, 4}, {6, 3}, {2, 2}, {1, 3}};
    for (const Step& step : steps) {
        {
            WorldReadWindow w(s, web_, &account_, places_, 0);
            QTest::mouseClick(w.TableButtons[size_t(step.Chosen - 1)], Qt::LeftButton);
            QCOMPARE(w.Table(), step.Chosen);
            QTRY_VERIFY(!w.Reading());
        }
        WorldReadWindow again(s, web_, &account_, places_, 0);
        QCOMPARE(again.Table(), step.NextOpens);
        QTRY_VERIFY(!again.Reading());
    }
    InstallWindowLooks(nullptr, {});
}

void WorldWindowsTest::plainViewerChoosesByItsIcons() {
    TSettings s = settings_;
    {
        WorldReadWindow w(s, web_, &account_, places_, 0);
        QVERIFY(!w.Decorated());
        // Table 0 lets the window choose; in the plain look that is table 2, with Icons[0]
        // checked.
        QCOMPARE(w.Table(), 2);  // "Windows" at the start of the run
        QVERIFY(w.Icons[0]->isChecked());
        QTRY_VERIFY(!w.Reading());
        QCOMPARE(w.RowTexts().value(1), QStringLiteral("2|1-016|W|Anna|1200"));
        // The passport settings (Anna of Paris) match two rows as the user's own.
        QCOMPARE(w.View().Own.size(), 2);  // Anna of Paris by the passport
        QTest::mouseClick(w.Icons[2], Qt::LeftButton);
        QCOMPARE(w.Table(), 302);
        QTRY_VERIFY(!w.Reading());
        // On table 302 the own row is found by the account's nick, not the passport's.
        QCOMPARE(w.View().Own.value(0).Nick, QStringLiteral("Second"));  // by the account
        QTest::mouseClick(w.Icons[1], Qt::LeftButton);
        QTRY_VERIFY(!w.Reading());
        // The single row matches the first row of table 4 in the decorated cases.
        QCOMPARE(w.RowTexts(), QStringList{"1|1-020|M|Droid|700"});
    }
    WorldReadWindow again(s, web_, &account_, places_, 0);
    // The plain viewer remembers the last icon, so the next window opens on table 102.
    QCOMPARE(again.Table(), 102);
    QVERIFY(again.Icons[1]->isChecked());
    QTRY_VERIFY(!again.Reading());
    again.Choose(2);
    QTRY_VERIFY(!again.Reading());
}

void WorldWindowsTest::viewerSaysNoConnectWithoutTheService() {
    TSettings s = settings_;
    s.DecoratedWindows = true;
    InstallWindowLooks(&s, MemoryPackage());
    // No service is reached at this address, so every online table must end reading with No
    // Connect and no rows.
    const WebService gone = ServiceAt(QStringLiteral("http://127.0.0.1:9"));
    for (int table : {1, 2, 3, 4}) {
        WorldReadWindow w(s, gone, &account_, places_, table);
        QTRY_VERIFY(!w.Reading());
        QCOMPARE(w.StatusText(), QStringLiteral("No Connect"));
        QVERIFY(w.RowTexts().isEmpty());
    }
    InstallWindowLooks(nullptr, {});
}

// A score of 1400 posted once gives place 2. Send stays off afterwards, even after the passport
// closes.
void WorldWindowsTest::postingSendsOnceAndShowsThePlace() {
    TSettings s = Passport(QStringLiteral("Carla"), QStringLiteral("Lyon"));
    WorldWriteWindow w(s, web_, 1400);
    QCOMPARE(w.LabelScore->text(), QStringLiteral("1400"));
    QCOMPARE(w.LabelNick->text(), QStringLiteral("Carla"));
    QCOMPARE(w.LabelCity->text(), QStringLiteral("Lyon"));
    QVERIFY(w.ButtonSend->isEnabled());
    QSignalSpy answered(&w, &WorldWriteWindow::Answered);
    QTest::mouseClick(w.ButtonSend, Qt::LeftButton);
    // Send is disabled at once, before the answer arrives.
    QVERIFY(!w.ButtonSend->isEnabled());  // waiting for the answer
    QTRY_COMPARE(answered.size(), 1);
    QCOMPARE(answered[0][0].toLongLong(), 2);
    QCOMPARE(w.LabelPlace->text(), QStringLiteral("Your place: 2"));
    QVERIFY(!w.ButtonSend->isEnabled());
    // Coming back from the passport does not allow a second post.
    QSignalSpy closed(&w, &WorldWriteWindow::PassportClosed);
    // Armed before OpenPassport, because the passport window is modal and the call waits for it.
    WhenUp<PassportWindow>([](PassportWindow* p) { p->accept(); });
    w.OpenPassport();
    QTRY_COMPARE(closed.size(), 1);
    QVERIFY(!w.ButtonSend->isEnabled());
}

// An empty 200 reply counts as failure: Answered carries 0, Send is enabled again and a message
// box named WriteFailed appears.
void WorldWindowsTest::anEmptyReplyLeavesSendEnabled() {
    EmptyReplies empty;
    TSettings s = Passport(QStringLiteral("Carla"), QStringLiteral("Lyon"));
    WorldWriteWindow w(s, ServiceAt(empty.Base()), 500);
    w.show();
    QSignalSpy answered(&w, &WorldWriteWindow::Answered);
    QTest::mouseClick(w.ButtonSend, Qt::LeftButton);
    QTRY_COMPARE(answered.size(), 1);
    QCOMPARE(answered[0][0].toLongLong(), 0);
    QVERIFY(w.ButtonSend->isEnabled());
    auto* box = w.findChild<QMessageBox*>(QStringLiteral("WriteFailed"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Unable to write the result of the game!"));
    QVERIFY(w.LabelPlace->text().isEmpty());
    // Closes the message box.
    box->accept();
}

// Starting as Incognito opens the passport at once. A Cyrillic nick leaves Send disabled; a
// Cyrillic city does not.
void WorldWindowsTest::anIncognitoPassportIsAskedForAtOnce() {
    struct Case {
        const char* Nick;
        const char* City;
        bool SendAfter;
    } cases[] = {{"Dora", "Oslo", true}, {"Дора", "Oslo", false}, {"Dora", "Осло", true}};
    for (const Case& c : cases) {
        TSettings s = Passport(QStringLiteral("Incognito"), QStringLiteral("Paris"));
        bool asked = false;
        // Armed before the window is built, because the passport opens once the window is shown.
        WhenUp<PassportWindow>([&](PassportWindow* p) {
            asked = true;
            p->EditNick->setText(QString::fromUtf8(c.Nick));
            p->EditCity->setText(QString::fromUtf8(c.City));
            p->accept();
        });
        WorldWriteWindow w(s, web_, 100);
        QSignalSpy closed(&w, &WorldWriteWindow::PassportClosed);
        QVERIFY(w.ButtonSend->isEnabled());  // "Incognito" and "Paris" pass the checks
        w.show();
        QTRY_VERIFY(asked);
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(w.LabelNick->text(), QString::fromUtf8(c.Nick));
        // The window writes the new nick back into the caller's settings.
        QCOMPARE(s.Nick, QString::fromUtf8(c.Nick));
        QCOMPARE(w.ButtonSend->isEnabled(), c.SendAfter);
    }
}

void WorldWindowsTest::statisticsAndTheLikeFlow() {
    // A failed read shows "No Connect" in the first row.
    {
        TSettings s = settings_;
        // An empty callback is passed because no like is made here.
        WorldStatWindow w(s, ServiceAt(QStringLiteral("http://127.0.0.1:9")), {});
        QTRY_VERIFY(!w.Reading());
        QCOMPARE(w.Values[0]->text(), QStringLiteral("No Connect"));
    }
    TSettings s = settings_;
    s.Nick = QStringLiteral("Incognito");
    s.Liked = false;
    int saved = 0;
    // The callback counts saves and must run exactly once after the like succeeds.
    WorldStatWindow w(s, web_, [&saved] { ++saved; });
    QTRY_VERIFY(!w.Reading());
    QCOMPARE(w.Values[0]->text(), QStringLiteral("1"));
    QCOMPARE(w.Values[4]->text(), QStringLiteral("4"));
    QCOMPARE(w.Values[2]->text(), QStringLiteral("0"));
    QVERIFY(w.ButtonLike->isEnabled());

    // Cancel posts nothing.
    WhenUp<QInputDialog>([](QInputDialog* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Nick"));
        QCOMPARE(box->labelText(), QStringLiteral("Nick"));
        box->reject();
    });
    QTest::mouseClick(w.ButtonLike, Qt::LeftButton);
    QVERIFY(!w.Posting());
    QCOMPARE(s.Nick, QStringLiteral("Incognito"));
    TKavStat stat;
    QVERIFY(ReadStatistics(web_, 2, stat));
    QCOMPARE(stat.Stat3, 0);

    // A bad nick is asked again; the good one is cut to twelve and liked.
    QStringList answers{QStringLiteral("Z!?#"), QStringLiteral("Zebedee_the_Great")};
    int asked = 0;
    // Each answer re-arms the poll for the next prompt while answers remain. The first nick is
    // refused and asked again; the second, 17 characters long, is cut to its first twelve,
    // "Zebedee_the_".
    std::function<void(QInputDialog*)> answer = [&](QInputDialog* box) {
        box->setTextValue(answers.value(asked++));
        box->accept();
        if (asked < answers.size()) WhenUp<QInputDialog>(answer);
    };
    WhenUp<QInputDialog>(answer);
    QSignalSpy liked(&w, &WorldStatWindow::LikeAnswered);
    QTest::mouseClick(w.ButtonLike, Qt::LeftButton);
    QTRY_COMPARE(liked.size(), 1);
    QCOMPARE(asked, 2);
    // The like result carries true on success.
    QVERIFY(liked[0][0].toBool());
    QCOMPARE(s.Nick, QStringLiteral("Zebedee_the_"));
    QVERIFY(s.Liked);
    QCOMPARE(saved, 1);
    QVERIFY(!w.ButtonLike->isEnabled());
    QCOMPARE(w.Values[2]->text(), QStringLiteral("1"));
    QCOMPARE(w.Values[3]->text(), QStringLiteral("Zebedee_the_"));
    // The server now holds one like under the cut nick.
    QVERIFY(ReadStatistics(web_, 2, stat));
    QCOMPARE(stat.Stat3, 1);
    QCOMPARE(stat.Stat4, QStringLiteral("Zebedee_the_"));
    // Once liked, a new window offers no like.
    WorldStatWindow later(s, web_, {});
    // Liked is already set, so the button is disabled before the read finishes.
    QVERIFY(!later.ButtonLike->isEnabled());
    QTRY_VERIFY(!later.Reading());
}

QTEST_MAIN(WorldWindowsTest)
#include "world_windows_qtest.moc"
