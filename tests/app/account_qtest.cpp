// Games on the global rating on the real main window against the real service
// (with its game-record checks on): the account's menu row opens the account
// window, "Play global rating" and Close start the game, its end writes the record;
// the twenty-fifth game of a cycle posts to the rated table and brings the award;
// a service that is gone leaves the player a guest with the message.
#include "account_requests.h"
#include "account_session.h"
#include "account_window.h"
#include "app_test_helpers.h"
#include "award_window.h"
#include "club_game_end.h"
#include "history_file.h"
#include "kav_cards_button_widget.h"
#include "menu_screen.h"
#include "options_window.h"
#include "passport_window.h"
#include "program_folders.h"
#include "score_info_window.h"
#include "service_harness.h"
#include "settings.h"
#include "table_widget.h"
#include "user_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::CopyClubFiles;
using pelko::testing::ServiceInstance;
using pelko::testing::StartToMenu;

namespace {

// Answers every modal window as a player would: the account window ticks "Play
// global rating" (when it may) and closes; score information and award windows are
// closed; message boxes are answered No.
class Player : public QObject {
public:
    QStringList Messages;
    QList<AwardTexts> Awards;
    QList<int> ScoreLamps;  // the account state when each score window showed
    QList<QStringList> ScoreValues;
    int AccountWindows = 0;
    bool TickRating = true;
    bool AnswerYes = false;
    bool PassportAsked = false, PassportShown = false;
    AccountSession* Session = nullptr;

    Player() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &Player::Look);
        timer_.start();
    }

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* o = qobject_cast<OptionsWindow*>(modal)) {
            // "Passport" once (after this look returns: the passport is modal too), then Ok.
            if (PassportShown) {
                o->Button1->click();
            } else if (!PassportAsked) {
                PassportAsked = true;
                QTimer::singleShot(0, o->Button4, &QPushButton::click);
            }
        } else if (auto* p = qobject_cast<PassportWindow*>(modal)) {
            PassportShown = true;
            p->EditNick->setText(QStringLiteral("Путник"));
            p->EditCity->setText(QStringLiteral("Самара"));
            p->Button1->click();
        } else if (auto* a = qobject_cast<AccountWindow*>(modal)) {
            // Wait for the reads of the opening.
            if (a->ReadsDone() < 1 || (Session && Session->Busy())) return;
            ++AccountWindows;
            if (TickRating && a->CheckRating->isEnabled() && !a->CheckRating->isChecked()) a->CheckRating->click();
            a->ButtonClose->click();
        } else if (auto* s = qobject_cast<ScoreInfoWindow*>(modal)) {
            ScoreLamps << (Session ? Session->State() : 0);
            QStringList values;
            for (QLabel* v : s->Values) values << v->text().trimmed();
            ScoreValues << values;
            QTest::keyClick(s, Qt::Key_Return);
        } else if (auto* w = qobject_cast<AwardWindow*>(modal)) {
            Awards << w->Texts();
            QTest::keyClick(w, Qt::Key_Escape);
        } else if (auto* m = qobject_cast<QMessageBox*>(modal)) {
            Messages << m->text();
            QAbstractButton* b = m->button(AnswerYes ? QMessageBox::Yes : QMessageBox::No);
            if (!b) b = m->buttons().value(0);
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    QTimer timer_;
};

// Clicks the action buttons until the game is handed over and the menu is back;
// returns the game's result.
int PlayToTheEnd(MainWindow& w) {
    TableWidget* t = w.Table();
    int result = 0;
    for (int step = 0; step < 5000 && w.Screen() == MainWindow::ScreenState::Table; ++step) {
        if (w.GameEngine() && w.GameEngine()->Table().GameFinished) result = w.GameEngine()->Table().Seat(3).GameResult;
        bool clicked = false;
        for (QPushButton* b : {static_cast<QPushButton*>(t->Button7), static_cast<QPushButton*>(t->Button12),
                               static_cast<QPushButton*>(t->Button8)}) {
            if (b->isVisible() && b->isEnabled()) {
                QTest::mouseClick(b, Qt::LeftButton);
                clicked = true;
                break;
            }
        }
        QTest::qWait(clicked ? 1 : 5);
    }
    return result;
}

TKavUser Member(const QString& nick, const QString& pw) {
    TKavUser u;
    u.Nick = nick;
    u.Pw = pw;
    u.City = QStringLiteral("Kazan");
    u.Country1 = QStringLiteral("Russia");
    u.Country2 = QStringLiteral("1-001");
    u.Sex = QLatin1Char('M');
    u.EMail = QStringLiteral("r@kazan.ru");
    u.DateR = QStringLiteral("01.02.2026");
    u.R01 = u.R02 = u.R03 = QStringLiteral("xxx");
    return u;
}

}  // namespace

class AccountMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aRatedGameFromTheMenuWritesTheRecord();
    void theTwentyFifthRatedGameCompletesTheCycle();
    void aServiceThatIsGoneLeavesAGuest();
    void aRatedGameLeftMidwayStaysCountedAsMinus1000();
    void thePassportFromTheOptionsReachesTheSettingsFile();

private:
    // A family folder with the program folder "Pelko" in it and the user file of
    // `nick` beside it, so that the start-up login logs the player in.
    bool Prepare(QTemporaryDir& family, const QString& nick, const QString& pw) {
        const QString folder = family.path() + "/Pelko";
        if (!QDir().mkpath(folder)) return false;
        CopyClubFiles(folder);
        TSettings s;
        SetWorldTopTenDefaults(s);
        s.SoundOn = s.MusicOn = false;
        s.ShortGame = true;
        QFile ini(folder + "/Pelko.ini");
        if (!ini.open(QIODevice::WriteOnly)) return false;
        ini.write(EncodeSettings(s));
        ini.close();
        SetProgramFolder(folder);
        return WriteUserFile(family.path() + "/" + QString::fromLatin1(UserFileName), nick, pw);
    }
    QByteArray ClubFile(const QTemporaryDir& family) {
        QFile f(family.path() + "/Pelko/Pelko.clb");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void AccountMainWindowTest::aRatedGameFromTheMenuWritesTheRecord() {
    ServiceInstance service(Backend::Sqlite, {"--game-record-checks", "on", "--min-game-interval", "0"});
    QVERIFY2(service.Ok(), service.Failure().c_str());
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service.BaseUrl());
    QCOMPARE(RegisterAccount(web, Member(QStringLiteral("Rater"), QStringLiteral("rpass1"))), RegisterResult::Created);

    QTemporaryDir family;
    QVERIFY(Prepare(family, QStringLiteral("Rater"), QStringLiteral("rpass1")));
    const QByteArray club = ClubFile(family);
    Player player;
    MainWindow w;
    player.Session = w.Account();
    w.SetServiceBase(service.BaseUrl());
    StartToMenu(w);
    QTRY_COMPARE(w.Account()->State(), AccountLoggedIn);
    QTRY_VERIFY(w.Menu()->ClubRow[4]->text().startsWith(QStringLiteral("Rater")));
    QCOMPARE(w.Menu()->ImageAcc->State(), AccountLoggedIn);

    // The account's row: the account window, "Play global rating", Close, the game.
    QTest::mouseClick(w.Menu()->ClubRow[4], Qt::LeftButton);
    QCOMPARE(player.AccountWindows, 1);
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Table);
    QCOMPARE(w.Account()->State(), AccountRated);
    QCOMPARE(w.GameEngine()->Player().Kind, PlayerKindOnline);
    // The start record is on the service while the game runs: Kon + 1, a game of -1000.
    TKavGame during;
    QVERIFY(ReadGameRecord(web, QStringLiteral("Rater"), QStringLiteral("rpass1"), during));
    QCOMPARE(during.Kon, qint64(1));
    QCOMPARE(during.Rating, -1000.0 + 1.0 / 25.0);

    const int result = PlayToTheEnd(w);
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QVERIFY2(player.Messages.isEmpty(), qPrintable(player.Messages.join(" | ")));
    QCOMPARE(player.ScoreLamps, QList<int>{AccountRated});
    // The game's place in its cycle comes from the online record; the new rating is "?".
    QCOMPARE(player.ScoreValues.value(0).value(1), QStringLiteral("1"));
    QCOMPARE(player.ScoreValues.value(0).value(6), QStringLiteral("?"));
    QVERIFY(player.Awards.isEmpty());
    QCOMPARE(w.Account()->State(), AccountLoggedIn);
    QCOMPARE(w.Menu()->ImageAcc->State(), AccountLoggedIn);

    TKavGame after;
    QVERIFY(ReadGameRecord(web, QStringLiteral("Rater"), QStringLiteral("rpass1"), after));
    QCOMPARE(after.Kon, qint64(1));
    QCOMPARE(after.KonL, qint64(1));
    QCOMPARE(after.Score, qint64(result));
    QCOMPARE(after.Sessions, qint64(0));
    QVERIFY(std::abs(after.Rating - (result + 1.0 / 25.0)) < 1e-4);
    // The menu's row shows the record; the club file is not touched by rated play.
    QVERIFY(w.Menu()->ClubRow[4]->text().contains(QStringLiteral("      1 ")));
    QCOMPARE(ClubFile(family), club);
    // The history has the game as online rating play.
    const QString history = HistoryFileName(HistoryFolder(family.path() + "/Pelko"), 1);
    const QList<HistoryRow> rows = HistoryRows(CheckHistoryFile(history).EntryLines);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Player.trimmed(), QStringLiteral("Rater"));

    // Without the tick the window opens and closes and no game starts.
    player.TickRating = false;
    QTest::mouseClick(w.Menu()->ClubRow[4], Qt::LeftButton);
    QCOMPARE(player.AccountWindows, 2);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QCOMPARE(w.Account()->State(), AccountLoggedIn);
    // The account icon opens the window without rated play.
    player.TickRating = true;
    QTest::mouseClick(w.Menu()->ImageAcc, Qt::LeftButton);
    QCOMPARE(player.AccountWindows, 3);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QCOMPARE(w.Account()->State(), AccountLoggedIn);
    w.close();
}

void AccountMainWindowTest::theTwentyFifthRatedGameCompletesTheCycle() {
    ServiceInstance service(Backend::Sqlite, {"--game-record-checks", "on", "--min-game-interval", "0"});
    QVERIFY2(service.Ok(), service.Failure().c_str());
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service.BaseUrl());
    const QString nick = QStringLiteral("Cycler"), pw = QStringLiteral("cpass1");
    QCOMPARE(RegisterAccount(web, Member(nick, pw)), RegisterResult::Created);
    // 24 games played as the program plays them: a start record, then the end.
    TKavGame g;
    for (int k = 1; k <= 24; ++k) {
        g.Kon = k;
        g.KonL = 0;
        g.Score = 0;
        QVERIFY(WriteGameRecord(web, nick, pw, g));
        g.KonL = k;
        g.Score = 10 * k;
        g.Rating = 1.0;
        QVERIFY(WriteGameRecord(web, nick, pw, g));
    }
    QCOMPARE(ReadKavs(web, nick), std::optional<qint64>(0));

    QTemporaryDir family;
    QVERIFY(Prepare(family, nick, pw));
    Player player;
    MainWindow w;
    player.Session = w.Account();
    w.SetServiceBase(service.BaseUrl());
    StartToMenu(w);
    QTRY_COMPARE(w.Account()->State(), AccountLoggedIn);
    // The fifth row shows the record read with the start-up login.
    QVERIFY2(w.Menu()->ClubRow[4]->text().contains(QStringLiteral("     24 ")), qPrintable(w.Menu()->ClubRow[4]->text()));
    // Button5 (the fifth row) starts the rated game through the account window.
    QTest::mouseClick(w.Menu()->ClubRow[4], Qt::LeftButton);
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Table);
    // The game starts from the record before its start record.
    QCOMPARE(w.GameEngine()->Player().GameNo, 25);
    QCOMPARE(w.GameEngine()->Player().TotalBefore, 240);
    const int result = PlayToTheEnd(w);
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QVERIFY2(player.Messages.isEmpty(), qPrintable(player.Messages.join(" | ")));
    QCOMPARE(player.ScoreValues.value(0).value(0), QStringLiteral("25"));
    QCOMPARE(player.ScoreValues.value(0).value(1), QStringLiteral("25"));  // KonL 24 + 1
    QCOMPARE(player.ScoreValues.value(0).value(2), QStringLiteral("240"));

    TKavGame after;
    QVERIFY(ReadGameRecord(web, nick, pw, after));
    QCOMPARE(after.Kon, qint64(25));
    QCOMPARE(after.KonL, qint64(0));
    QCOMPARE(after.Score, qint64(0));
    QCOMPARE(after.Sessions, qint64(1));
    QCOMPARE(after.Best, qint64(qMax(0, 240 + result)));
    // The cycle's total is first on the rated table: 25 Kavs and the award window.
    QCOMPARE(player.Awards.size(), 1);
    QVERIFY(player.Awards[0].Medal);
    QCOMPARE(player.Awards[0].Line4, QStringLiteral("You become the Vice-President of the order!"));
    QCOMPARE(ReadKavs(web, nick), std::optional<qint64>(25));
    QCOMPARE(w.Account()->Kavs, std::optional<qint64>(25));
    QCOMPARE(w.Account()->State(), AccountLoggedIn);
    w.close();
}

void AccountMainWindowTest::aServiceThatIsGoneLeavesAGuest() {
    auto service = std::make_unique<ServiceInstance>(Backend::Sqlite);
    QVERIFY2(service->Ok(), service->Failure().c_str());
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service->BaseUrl());
    QCOMPARE(RegisterAccount(web, Member(QStringLiteral("Lonely"), QStringLiteral("lpass1"))), RegisterResult::Created);
    QTemporaryDir family;
    QVERIFY(Prepare(family, QStringLiteral("Lonely"), QStringLiteral("lpass1")));
    const QByteArray club = ClubFile(family);
    Player player;
    MainWindow w;
    player.Session = w.Account();
    w.SetServiceBase(service->BaseUrl());
    StartToMenu(w);
    QTRY_COMPARE(w.Account()->State(), AccountLoggedIn);
    service.reset();  // gone before the game starts

    QTest::mouseClick(w.Menu()->ClubRow[4], Qt::LeftButton);
    QTRY_VERIFY(!player.Messages.isEmpty());
    QCOMPARE(player.Messages, QStringList{QStringLiteral("Could not connect to server!")});
    QCOMPARE(w.Account()->State(), AccountGuest);
    QCOMPARE(w.Menu()->ImageAcc->State(), AccountGuest);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QVERIFY(!w.GameEngine() || !w.GameEngine()->Table().TableActive);
    // Nothing local was written: the club file as it was, no history.
    QCOMPARE(ClubFile(family), club);
    QVERIFY(!QFile::exists(HistoryFileName(HistoryFolder(family.path() + "/Pelko"), 1)));
    w.close();
}

void AccountMainWindowTest::aRatedGameLeftMidwayStaysCountedAsMinus1000() {
    ServiceInstance service(Backend::Sqlite, {"--game-record-checks", "on", "--min-game-interval", "0"});
    QVERIFY2(service.Ok(), service.Failure().c_str());
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service.BaseUrl());
    const QString nick = QStringLiteral("Leaver"), pw = QStringLiteral("lpass2");
    QCOMPARE(RegisterAccount(web, Member(nick, pw)), RegisterResult::Created);
    QTemporaryDir family;
    QVERIFY(Prepare(family, nick, pw));
    Player player;
    MainWindow w;
    player.Session = w.Account();
    w.SetServiceBase(service.BaseUrl());
    StartToMenu(w);
    QTRY_COMPARE(w.Account()->State(), AccountLoggedIn);
    QTest::mouseClick(w.Menu()->ClubRow[4], Qt::LeftButton);
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Table);
    // "Exit to menu" in the middle of the game, confirmed.
    player.AnswerYes = true;
    pelko::testing::PopupItem(w, "Quit")->trigger();
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QCOMPARE(w.Account()->State(), AccountLoggedIn);
    TKavGame stored;
    QVERIFY(ReadGameRecord(web, nick, pw, stored));
    QCOMPARE(stored.Kon, qint64(1));
    QCOMPARE(stored.KonL, qint64(0));
    QCOMPARE(stored.Rating, -1000.0 + 1.0 / 25.0);
    QVERIFY(!QFile::exists(HistoryFileName(HistoryFolder(family.path() + "/Pelko"), 1)));
    w.close();
}

void AccountMainWindowTest::thePassportFromTheOptionsReachesTheSettingsFile() {
    ServiceInstance service(Backend::Sqlite);
    QVERIFY2(service.Ok(), service.Failure().c_str());
    QTemporaryDir family;
    QVERIFY(Prepare(family, QStringLiteral("Nobody"), QStringLiteral("npass1")));
    Player player;
    MainWindow w;
    w.SetServiceBase(service.BaseUrl());
    StartToMenu(w);
    QTest::mouseClick(w.Menu()->Button10, Qt::LeftButton);
    QVERIFY(player.PassportShown);
    w.close();
    QTRY_VERIFY(!w.isVisible());
    const TSettings s = ReadSettingsFile(family.path() + "/Pelko/Pelko.ini").Values;
    QCOMPARE(s.Nick, QStringLiteral("Путник"));
    QCOMPARE(s.City, QStringLiteral("Самара"));
}

QTEST_MAIN(AccountMainWindowTest)
#include "account_qtest.moc"
