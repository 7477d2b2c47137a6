// Two main windows of one program play a LAN game against each other on loopback
// sockets, driven as their players drive them: the player windows with their
// network sections, the waiting windows, a whole deal clicked through the real
// action buttons, a chat line, and a client who leaves mid-game while the server
// keeps its club place. A port that cannot be opened stops before the waiting window.
#include "app_test_helpers.h"
#include "club_file.h"
#include "club_members.h"
#include "lan_chat_widget.h"
#include "lan_play.h"
#include "lan_session.h"
#include "main_window.h"
#include "program_folders.h"
#include "score_info_window.h"
#include "seating.h"
#include "settings.h"
#include "step_queue.h"
#include "table_widget.h"
#include "wait_window.h"
#include "welcome_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pelko;
using pelko::testing::CopyClubFiles;
using pelko::testing::PopupItem;
using pelko::testing::StartToMenu;

namespace {

// What the players of the two windows do whenever a modal window comes up. Every
// answer is posted, so the answering never runs inside its own polling.
class Players : public QObject {
public:
    MainWindow* Server = nullptr;
    MainWindow* Client = nullptr;
    MainWindow* Client2 = nullptr;  // a second client joins after the first when set
    QString ClientAddress = QStringLiteral("127.0.0.1");
    QMessageBox::StandardButton Answer = QMessageBox::No;
    QStringList Messages;
    int ServerWaits = 0;
    int NoticeSeat = -1;  // where the client showed its notice while waiting for the deal

    Players() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &Players::Look);
        timer_.start();
    }

private:
    bool Once(QWidget* w) {
        for (const QPointer<QWidget>& p : handled_)
            if (p == w) return false;
        handled_ << QPointer<QWidget>(w);
        return true;
    }

    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* welcome = qobject_cast<WelcomeWindow*>(modal)) {
            if (!Once(welcome)) return;
            const bool server = welcome->parentWidget() == Server;
            QTimer::singleShot(0, welcome, [this, welcome, server] {
                const QString name = server ? QStringLiteral("Host")
                                            : welcome->parentWidget() == Client2 ? QStringLiteral("Guest2")
                                                                                 : QStringLiteral("Guest");
                if (welcome->Edit1->isEnabled()) welcome->Edit1->setText(name);
                welcome->Edit2->setText(QStringLiteral("abc"));
                if (welcome->Edit3->isEnabled()) welcome->Edit3->setText(QStringLiteral("abc"));
                if (welcome->Lan && !server) {
                    QTest::mouseClick(welcome->Lan->RadioClient, Qt::LeftButton);
                    welcome->Lan->Edit4->clear();
                    QTest::keyClicks(welcome->Lan->Edit4, ClientAddress);
                }
                QTest::mouseClick(welcome->Button1, Qt::LeftButton);
            });
        } else if (auto* wait = dynamic_cast<TFormWait*>(modal)) {
            if (wait->parentWidget() == Server) {
                // The server's player waits for a client, then presses "Ok".
                if (Once(wait)) {
                    ++ServerWaits;
                    if (Client) QTimer::singleShot(0, Client, [this] { Client->OpenWelcome(PlayerKindNew); });
                } else if (Client2 && Client->Screen() == MainWindow::ScreenState::Table &&
                           Client2->Screen() == MainWindow::ScreenState::Menu && Once(Client2)) {
                    QTimer::singleShot(0, Client2, [this] { Client2->OpenWelcome(PlayerKindNew); });
                } else if (wait->Button1->isEnabled() && Client->Screen() == MainWindow::ScreenState::Table &&
                           (!Client2 || Client2->Screen() == MainWindow::ScreenState::Table) && Once(wait->Button1)) {
                    NoticeSeat = Client->Lan()->WaitingNoticeSeat();
                    QTimer::singleShot(0, wait, [wait] { QTest::mouseClick(wait->Button1, Qt::LeftButton); });
                }
            }  // a client's window closes by itself
        } else if (auto* info = qobject_cast<ScoreInfoWindow*>(modal)) {
            if (Once(info)) QTimer::singleShot(0, info, [info] { QTest::keyClick(info, Qt::Key_Return); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!Once(box)) return;
            Messages << box->text();
            QAbstractButton* b = box->button(Answer);
            if (!b) b = box->buttons().value(0);
            QTimer::singleShot(0, box, [b] { QTest::mouseClick(b, Qt::LeftButton); });
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            if (Once(dialog)) QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        }
    }

    QTimer timer_;
    QList<QPointer<QWidget>> handled_;
};

void PrepareFolder(const QString& folder) {
    CopyClubFiles(folder);
    TSettings s;
    s.SoundOn = false;
    s.MusicOn = false;
    s.ShortGame = true;
    s.NetGame = true;
    s.WindowSize = 1;
    QFile f(folder + "/Pelko.ini");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(EncodeSettings(s));
}

// A port nobody listens on just now.
quint16 FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

bool ClickAnAction(MainWindow& w) {
    if (w.Screen() != MainWindow::ScreenState::Table) return false;
    TableWidget* t = w.Table();
    for (QPushButton* b : {static_cast<QPushButton*>(t->Button7), static_cast<QPushButton*>(t->Button12),
                           static_cast<QPushButton*>(t->Button8)}) {
        if (b->isVisible() && b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

bool Settled(MainWindow& a, MainWindow& b) {
    const LanSession& x = a.Lan()->Session();
    const LanSession& y = b.Lan()->Session();
    return x.BytesSent() + y.BytesSent() == x.BytesReceived() + y.BytesReceived();
}

QByteArray MemberLine(const QString& folder, int place) {
    ClubLines lines;
    if (!ReadClubLines(folder + "/Pelko.net", lines)) return {};
    return lines[size_t(place - 1)];
}

}  // namespace

class LanPlayTest : public QObject {
    Q_OBJECT

private slots:
    void aDealBetweenTwoWindowsThenTheClientLeaves();
    void closingTheServersWindowEndsTheClientsGame();
    void aPortInUseOpensNoWaitingWindow();
    void theTwoCopiesOfAnAnnouncementReachTheWireApart();
};

void LanPlayTest::aDealBetweenTwoWindowsThenTheClientLeaves() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PrepareFolder(dir.path());
    if (QTest::currentTestFailed()) return;
    SetProgramFolder(dir.path());
    // The server's player is the member at place 1 of the network club.
    const QByteArray host = MakeMemberLine(QStringLiteral("Host"), 30.0, 3, 20, EncodePassword("abc"));
    QCOMPARE(StoreMember(dir.path() + "/Pelko.net", host, false).Result, ClubWriteResult::Written);
    QVERIFY(MemberLine(dir.path(), 1).startsWith("Host"));

    MainWindow server, client;
    StartToMenu(server);
    StartToMenu(client);
    const quint16 port = FreePort();
    QVERIFY(port != 0);
    server.Settings().ServerPort = QString::number(port);
    client.Settings().ServerPort = QString::number(port);
    Players players;
    players.Server = &server;
    players.Client = &client;

    // The server opens its player window; the client joins from inside its waiting.
    QVERIFY(server.OpenWelcome(1));
    QCOMPARE(players.ServerWaits, 1);
    QCOMPARE(players.NoticeSeat, 2);  // over the server's seat
    QVERIFY2(players.Messages.isEmpty(), qPrintable(players.Messages.join(" | ")));
    QCOMPARE(server.Screen(), MainWindow::ScreenState::Table);
    QCOMPARE(client.Screen(), MainWindow::ScreenState::Table);
    LanSession& s = server.Lan()->Session();
    LanSession& c = client.Lan()->Session();
    QCOMPARE(s.Role(), 1);
    QCOMPARE(c.Role(), 2);
    QCOMPARE(c.SeatName(2), QStringLiteral("Host"));
    QCOMPARE(s.SeatName(1), QStringLiteral("Guest"));
    QCOMPARE(client.Settings().ServerIP, QStringLiteral("127.0.0.1"));
    QTRY_VERIFY(!c.FirstDealPending());
    QVERIFY(client.GameEngine()->Table().Deck.Cards == server.GameEngine()->Table().Deck.Cards);
    QCOMPARE(client.Lan()->WaitingNoticeSeat(), 0);
    QCOMPARE(server.GameEngine()->Player().Kind, 1);

    // The chat strip is on both tables; Enter sends the client's line to the server.
    for (MainWindow* w : {&server, &client}) {
        QVERIFY(w->Table()->Edit1->isVisible());
        QVERIFY(w->Table()->BitBtn1->isEnabled());
    }
    QTest::keyClicks(client.Table()->Edit1, QStringLiteral("hello"));
    QTest::keyClick(client.Table()->Edit1, Qt::Key_Return);
    QVERIFY(client.Table()->Edit1->text().isEmpty());
    QTRY_COMPARE(server.Table()->Chat()[0].Text, QStringLiteral("hello"));
    QCOMPARE(server.Table()->Chat()[0].Seat, 2);
    QCOMPARE(client.Table()->Chat()[0].Text, QStringLiteral("hello"));

    // A message that comes while the client's deal flow pauses waits for the pause's
    // end and is then handled, in order: the client sees the server's move only after.
    client.SetPausePercent(100);
    auto serverBids = [&] {
        const TTable& t = server.GameEngine()->Table();
        return t.Phase == 2 && t.TurnState == 3 && server.Table()->Button7->isEnabled();
    };
    for (int step = 0; step < 5000 && !serverBids(); ++step) {
        const bool clicked = ClickAnAction(server) | ClickAnAction(client);
        QTest::qWait(clicked ? 1 : 3);
    }
    QVERIFY(serverBids());
    QTRY_VERIFY(!client.Steps()->Busy() && Settled(server, client));
    const TTable before = client.GameEngine()->Table();
    client.Steps()->Wait(600);
    QVERIFY(ClickAnAction(server));
    QTRY_VERIFY(c.HeldCount() > 0);
    QVERIFY(client.Steps()->Busy());
    QCOMPARE(client.GameEngine()->Table().TurnState, before.TurnState);
    QCOMPARE(client.GameEngine()->Table().Phase, before.Phase);
    QTRY_VERIFY(!client.Steps()->Busy());
    QCOMPARE(c.HeldCount(), 0);
    QVERIFY(client.GameEngine()->Table().TurnState != before.TurnState ||
            client.GameEngine()->Table().Phase != before.Phase);
    client.SetPausePercent(0);

    // One whole deal clicked through on both tables, until the server deals again.
    for (int step = 0; step < 20000; ++step) {
        if (server.GameEngine()->Table().RoundNo == 2 && client.GameEngine()->Table().RoundNo == 2 && Settled(server, client))
            break;
        const bool clicked = ClickAnAction(server) | ClickAnAction(client);
        QTest::qWait(clicked ? 1 : 3);
    }
    QVERIFY2(players.Messages.isEmpty(), qPrintable(players.Messages.join(" | ")));
    const TTable& st = server.GameEngine()->Table();
    const TTable& ct = client.GameEngine()->Table();
    QCOMPARE(int(st.RoundNo), 2);
    QCOMPARE(int(ct.RoundNo), 2);
    QVERIFY(ct.Deck.Cards == st.Deck.Cards);
    // The new deal starts with an empty chat memo.
    QCOMPARE(server.Table()->Chat()[0].Seat, 0);
    QCOMPARE(client.Table()->Chat()[0].Seat, 0);
    for (int seat = 1; seat <= 3; ++seat) {
        const TSeat& mine = ct.Seat(seat);
        const TSeat& theirs = st.Seat(SeatOfRole(RoleOfSeat(seat, 2), 1));
        QCOMPARE(mine.Score, theirs.Score);
        QCOMPARE(mine.Wins, theirs.Wins);
        QCOMPARE(mine.Count, theirs.Count);
    }

    // The client leaves mid-game: the server's player sees the box and the menu,
    // and keeps the club place; the client's "Exit to menu" asked first.
    players.Answer = QMessageBox::Yes;
    PopupItem(client, "Quit")->trigger();
    QTRY_COMPARE(client.Screen(), MainWindow::ScreenState::Menu);
    QTRY_COMPARE(server.Screen(), MainWindow::ScreenState::Menu);
    QCOMPARE(players.Messages.size(), 2);
    QVERIFY(players.Messages[0].startsWith(QStringLiteral("You want to leave in the main menu?")));
    QCOMPARE(players.Messages[1], LanInterruptedMessage());
    QVERIFY(MemberLine(dir.path(), 1).startsWith("Host"));
    QVERIFY(!s.IsListening());
    QVERIFY(!c.IsConnected());
    QVERIFY(!server.Table()->Edit1->isVisibleTo(server.Table()));
    QVERIFY(!server.GameEngine()->Table().TableActive);

    for (MainWindow* w : {&server, &client}) w->close();
}

void LanPlayTest::closingTheServersWindowEndsTheClientsGame() {
    QTemporaryDir dir;
    PrepareFolder(dir.path());
    if (QTest::currentTestFailed()) return;
    SetProgramFolder(dir.path());
    MainWindow server, client;
    StartToMenu(server);
    StartToMenu(client);
    const QString port = QString::number(FreePort());
    server.Settings().ServerPort = port;
    client.Settings().ServerPort = port;
    Players players;
    players.Server = &server;
    players.Client = &client;
    QVERIFY(server.OpenWelcome(PlayerKindNew));
    QTRY_VERIFY(!client.Lan()->Session().FirstDealPending());

    // The server's player closes the window mid-game and says yes to the question.
    players.Answer = QMessageBox::Yes;
    server.close();
    QVERIFY(!server.isVisible());
    QTRY_COMPARE(client.Screen(), MainWindow::ScreenState::Menu);
    QCOMPARE(players.Messages.size(), 2);
    QVERIFY(players.Messages[0].startsWith(QStringLiteral("You want to leave from game?")));
    QCOMPARE(players.Messages[1], LanInterruptedMessage());
    QVERIFY(!client.Lan()->Session().IsConnected());
    client.close();
}

void LanPlayTest::aPortInUseOpensNoWaitingWindow() {
    QTemporaryDir dir;
    PrepareFolder(dir.path());
    if (QTest::currentTestFailed()) return;
    SetProgramFolder(dir.path());
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    MainWindow w;
    StartToMenu(w);
    w.Settings().ServerPort = QString::number(taken.serverPort());
    Players players;
    players.Server = &w;
    // The error box, then the player gives up with "Cancel" in the player window.
    QTimer::singleShot(0, &w, [&] {
        QTRY_COMPARE(players.Messages.size(), 1);
        QTRY_VERIFY(qobject_cast<WelcomeWindow*>(QApplication::activeModalWidget()));
        auto* welcome = qobject_cast<WelcomeWindow*>(QApplication::activeModalWidget());
        QVERIFY(welcome->Network());
        QCOMPARE(welcome->Edit1->maxLength(), 6);
        // A client's address with a part missing shows on the window's red line.
        QTest::mouseClick(welcome->Lan->RadioClient, Qt::LeftButton);
        welcome->Lan->Edit4->clear();
        QTest::keyClicks(welcome->Lan->Edit4, QStringLiteral("10.0.7"));
        QTest::mouseClick(welcome->Button1, Qt::LeftButton);
        QCOMPARE(welcome->Label4->text(), QStringLiteral("Incorrect IP-address!"));
        QTest::mouseClick(welcome->Button2, Qt::LeftButton);
    });
    QVERIFY(!w.OpenWelcome(PlayerKindNew));
    QCOMPARE(players.ServerWaits, 0);
    QVERIFY(players.Messages.value(0).startsWith(QStringLiteral("The port can not be opened!")));
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QVERIFY(!w.Lan()->Session().IsListening());
    QCOMPARE(players.Messages.size(), 1);
    QCOMPARE(w.Settings().ServerIP, QStringLiteral("10.0.7"));  // what was typed is remembered
    w.close();
}

QTEST_MAIN(LanPlayTest)
// In a game of three people each move goes to the previous machine in the ring and,
// 200 ms later, to the next one: the pause of the deal flow reaches the wire.
void LanPlayTest::theTwoCopiesOfAnAnnouncementReachTheWireApart() {
    QTemporaryDir dir;
    PrepareFolder(dir.path());
    if (QTest::currentTestFailed()) return;
    SetProgramFolder(dir.path());
    MainWindow server, client, client2;
    for (MainWindow* w : {&server, &client, &client2}) StartToMenu(*w);
    const QString port = QString::number(FreePort());
    for (MainWindow* w : {&server, &client, &client2}) w->Settings().ServerPort = port;
    Players players;
    players.Server = &server;
    players.Client = &client;
    players.Client2 = &client2;
    QVERIFY(server.OpenWelcome(PlayerKindNew));
    QTRY_VERIFY(!client.Lan()->Session().FirstDealPending() && !client2.Lan()->Session().FirstDealPending());
    QVERIFY(server.Lan()->Session().ThreePersons());

    auto serverBids = [&] {
        const TTable& t = server.GameEngine()->Table();
        return t.Phase == 2 && t.TurnState == 3 && server.Table()->Button7->isEnabled() && !server.Steps()->Busy();
    };
    for (int step = 0; step < 5000 && !serverBids(); ++step) {
        const bool clicked = ClickAnAction(server) | ClickAnAction(client) | ClickAnAction(client2);
        QTest::qWait(clicked ? 1 : 3);
    }
    QVERIFY(serverBids());
    server.SetPausePercent(100);
    const LanSession& one = client.Lan()->Session();
    const LanSession& two = client2.Lan()->Session();
    const quint64 before1 = one.BytesReceived(), before2 = two.BytesReceived();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(server.Table()->Button7, Qt::LeftButton);
    qint64 at1 = -1, at2 = -1;
    while (clock.elapsed() < 2000 && (at1 < 0 || at2 < 0)) {
        QTest::qWait(1);
        if (at1 < 0 && one.BytesReceived() > before1) at1 = clock.elapsed();
        if (at2 < 0 && two.BytesReceived() > before2) at2 = clock.elapsed();
    }
    QVERIFY(at1 >= 0 && at2 >= 0);
    QVERIFY2(qAbs(at1 - at2) >= 150, qPrintable(QStringLiteral("copies %1 ms and %2 ms after the move").arg(at1).arg(at2)));
    server.SetPausePercent(0);
    players.Answer = QMessageBox::Yes;
    for (MainWindow* w : {&client2, &client, &server}) w->close();
}

#include "lan_play_qtest.moc"
