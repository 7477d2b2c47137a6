// The world side of the real main window against the real service: the decorated
// look's "Top Ten" opens the world viewer on the local club table, the popup opens
// the viewer and the statistics window, the menu clocks show at the large size
// only, and a finished cycle against the computer is offered for posting after
// its award window.
#include "account_session.h"
#include "app_test_helpers.h"
#include "award_window.h"
#include "club_members.h"
#include "clock_widget.h"
#include "lang.h"
#include "main_window.h"
#include "main_window_world.h"
#include "menu_clocks_widget.h"
#include "menu_screen.h"
#include "package_writer.h"
#include "program_folders.h"
#include "score_info_window.h"
#include "service_harness.h"
#include "settings.h"
#include "table_widget.h"
#include "welcome_window.h"
#include "world_read_window.h"
#include "world_stat_window.h"
#include "world_test_data.h"
#include "world_write_window.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::CopyClubFiles;
using pelko::testing::PopupItem;
using pelko::testing::ServiceInstance;
using pelko::testing::StartToMenu;

namespace {

// Returns the image encoded in the given format, through a buffer that writes into the returned
// byte array; the result becomes the contents of a package entry.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// RGB32 carries no alpha, so every pixel of the picture is the given opaque colour.
QImage Filled(int w, int h, const QColor& c) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// A family folder with the program folder, the club files, quiet settings and,
// when asked, a graphics package with the world viewer's pictures.
struct Home {
    // The temporary directory is deleted with the Home, so each test keeps its Home alive for the
    // whole body and builds it before the MainWindow that reads from it.
    QTemporaryDir Family;
    QString Folder;
    Home(int windowSize, bool decorated) {
        Folder = Family.path() + "/Pelko";
        QDir().mkpath(Folder);
        CopyClubFiles(Folder);
        // The settings are encoded into Pelko.ini before SetProgramFolder, so a window built
        // afterwards finds them there; sound and music are off and the short game is on.
        TSettings s;
        SetWorldTopTenDefaults(s);
        s.SoundOn = false;
        s.MusicOn = false;
        s.ShortGame = true;
        s.WindowSize = uint8_t(windowSize);
        s.DecoratedWindows = decorated;
        s.Nick = QStringLiteral("Carla");
        s.City = QStringLiteral("Lyon");
        QFile f(Folder + "/Pelko.ini");
        f.open(QIODevice::WriteOnly);
        f.write(EncodeSettings(s));
        f.close();
        SetProgramFolder(Folder);
        // Only the decorated look gets the graphics package. It is written into the family folder,
        // the parent of the program folder, and holds two JPEG backgrounds and one PNG for the Top
        // Ten picture.
        if (decorated) {
            QString error;
            WritePackage(Family.path() + "/KavCGraph1.dll",
                         {{"JPEG", "GFormWorld", Encoded(Filled(820, 640, QColor(40, 0, 60)), "JPEG")},
                          {"JPEG", "GFormStat", Encoded(Filled(500, 400, QColor(40, 0, 60)), "JPEG")},
                          {"RCDATA", "WorldTopTen1", Encoded(Filled(64, 64, QColor(200, 160, 40)), "PNG")}},
                         &error);
        }
    }
};

// Answers the windows of a game and its end; the world windows are left to `OnWorld`.
class Answerer : public QObject {
public:
    // Returns true when it has dealt with the modal window; that window is then remembered in
    // last_ and not offered again on later ticks.
    std::function<bool(QWidget*)> OnWorld;
    int Awards = 0;
    // Shared with the test body, which adds its own entries, so it records the order across both
    // sources.
    QStringList Order;  // the windows in the order they came
    // Modal windows run their own event loop and block the test code, so a 5 ms timer running
    // inside that loop is what answers them.
    Answerer() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Only windows handled through OnWorld are remembered; the other kinds are closed by
            // their click or key, so they stop being the active modal window.
            if (!modal || modal == last_) return;
            // Fields are filled only where enabled, then Button1 confirms the form.
            if (auto* w = qobject_cast<WelcomeWindow*>(modal)) {
                if (w->Edit1->isEnabled()) w->Edit1->setText(QStringLiteral("Tester"));
                w->Edit2->setText(QStringLiteral("abc"));
                if (w->Edit3->isEnabled()) w->Edit3->setText(QStringLiteral("abc"));
                QTest::mouseClick(w->Button1, Qt::LeftButton);
            } else if (auto* s = qobject_cast<ScoreInfoWindow*>(modal)) {
                QTest::keyClick(s, Qt::Key_Return);
            } else if (auto* a = qobject_cast<AwardWindow*>(modal)) {
                ++Awards;
                Order << "award";
                QTest::keyClick(a, Qt::Key_Escape);
            } else if (auto* m = qobject_cast<QMessageBox*>(modal)) {
                QTest::mouseClick(m->buttons().value(0), Qt::LeftButton);
            } else if (OnWorld && OnWorld(modal)) {
                last_ = modal;
            }
        });
        timer_.start();
    }

private:
    // The timer belongs to the Answerer, so answering stops when the Answerer goes out of scope.
    QTimer timer_;
    // QPointer becomes null when the remembered window is deleted.
    QPointer<QWidget> last_;
};

// Plays by clicking the first visible, enabled button among Button7, Button12 and Button8, in that
// order. When the engine reports the game finished, it quits through the popup and waits up to 20
// s for the menu.
void PlayToTheEnd(MainWindow& w) {
    TableWidget* t = w.Table();
    // The 5000-step cap ends a game that never finishes; the wait for the menu afterwards then
    // fails instead of hanging.
    for (int step = 0; step < 5000 && w.Screen() == MainWindow::ScreenState::Table; ++step) {
        if (w.GameEngine()->Table().GameFinished) {
            PopupItem(w, "Quit")->trigger();
            break;
        }
        bool clicked = false;
        for (QPushButton* b : {static_cast<QPushButton*>(t->Button7), static_cast<QPushButton*>(t->Button12),
                               static_cast<QPushButton*>(t->Button8)}) {
            if (b->isVisible() && b->isEnabled()) {
                QTest::mouseClick(b, Qt::LeftButton);
                clicked = true;
                break;
            }
        }
        // After a click it waits only 1 ms; with nothing to click it waits 5 ms so the engine's
        // timers can move on.
        QTest::qWait(clicked ? 1 : 5);
    }
    QTRY_COMPARE_WITH_TIMEOUT(w.Screen(), MainWindow::ScreenState::Menu, 20000);
}

}  // namespace

class WorldAppTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void topTenAndThePopupOpenTheWorldWindows();
    void clocksShowAtTheLargeSizeOnly();
    void aFinishedCycleIsOfferedForPosting();

private:
    // After the start-up has found its addresses, the window talks to the test's service.
    void UseService(MainWindow& w) {
        // UserFilePath is set once start-up is done; only after that is Web replaced with the
        // client pointed at the test's service.
        QTRY_VERIFY(!w.Account()->UserFilePath.isEmpty());
        w.Account()->Web = web_;
    }
    std::unique_ptr<ServiceInstance> service_;
    WebService web_;
};

void WorldAppTest::initTestCase() {
    // One service, backed by Sqlite, serves all three tests; QVERIFY2 prints its start-up failure.
    service_ = std::make_unique<ServiceInstance>(Backend::Sqlite);
    QVERIFY2(service_->Ok(), service_->Failure().c_str());
    web_.Endpoints = WebEndpoints::ForBase(service_->BaseUrl());
    web_.Endpoints.TopTenAvailable = true;  // as the service's start page says when nothing is paused
    // Seeds the world data whose tables, rows and statistics the later compares expect.
    QVERIFY(pelko::testing::SeedWorld(web_));
}

void WorldAppTest::topTenAndThePopupOpenTheWorldWindows() {
    Home home(1, true);
    MainWindow w;
    StartToMenu(w);
    UseService(w);
    QList<int> tables;
    QStringList firstRows;
    QStringList stats;
    Answerer answers;
    // Records each viewer's table and first row text, and the statistics window's first and fifth
    // values, then closes the window with its button.
    answers.OnWorld = [&](QWidget* modal) {
        if (auto* v = qobject_cast<WorldReadWindow*>(modal)) {
            if (v->Reading()) return false;
            tables << v->Table();
            firstRows << v->RowTexts().value(0);
            QTest::mouseClick(v->ButtonClose, Qt::LeftButton);
            return true;
        }
        if (auto* s = qobject_cast<WorldStatWindow*>(modal)) {
            if (s->Reading()) return false;
            stats << s->Values[0]->text() << s->Values[4]->text();
            QTest::mouseClick(s->ButtonClose, Qt::LeftButton);
            return true;
        }
        return false;
    };
    // The decorated look's "Top Ten": the local club table.
    QTest::mouseClick(w.Menu()->Button9, Qt::LeftButton);
    // The modal viewer is shown and closed by the answerer within the click, so the table list is
    // already filled here.
    QCOMPARE(tables, QList<int>{6});
    QVERIFY(firstRows.value(0).startsWith(QStringLiteral("1|||")));
    // The popup's item: the table the run remembers, table 3 after table 6.
    PopupItem(w, "MWorld")->trigger();
    QCOMPARE(tables, (QList<int>{6, 3}));
    QCOMPARE(firstRows.value(1), QStringLiteral("1|1-001|M|Boris|1500"));
    // The statistics window is answered in the same way as the viewer.
    PopupItem(w, "MStat")->trigger();
    QCOMPARE(stats, (QStringList{"1", "4"}));
    // Closing the world windows leaves the main window on the menu.
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Menu);
}

void WorldAppTest::clocksShowAtTheLargeSizeOnly() {
    {
        Home home(LargeWindow, false);
        MainWindow w;
        StartToMenu(w);
        UseService(w);
        MenuClocks* clocks = w.World()->Clocks();
        QTRY_VERIFY(clocks->Visible());
        QVERIFY(clocks->ImClock1->isVisible());
        QVERIFY(clocks->ImClock2->isVisible());
        // Between the decorative pictures and the buttons below them.
        QVERIFY(clocks->ImClock1->geometry().top() >= w.Menu()->ImageSvLeft->geometry().top() + 200 - 36);
        QVERIFY(clocks->ImClock2->geometry().bottom() < w.Menu()->Button10->geometry().top());
        // Now captures `now` by reference, so assigning `now` later moves the clocks' time without
        // installing a new function.
        QTime now(14, 9, 0, 300);
        clocks->Now = [&now] { return now; };
        QTRY_COMPARE(clocks->ImClock1->Time(), now);
        QTRY_VERIFY(!clocks->Reading());
        // The time moves on past the next whole second before the second clock's figure and text
        // are checked.
        now = QTime(14, 9, 1, 10);
        QTRY_COMPARE(clocks->ImClock2->Figure().Kind, 3);
        QTRY_COMPARE(clocks->ImClock2->Figure().Text, QStringLiteral("1500"));
        QCOMPARE(clocks->ImClock2->toolTip(), QStringLiteral("Best Windows Player: Boris"));
        // The table hides them.
        Answerer answers;
        QTest::mouseClick(w.Menu()->Button6, Qt::LeftButton);
        QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
        QTRY_VERIFY(!clocks->Visible());
        QVERIFY(clocks->ImClock1->isHidden());
    }
    Home home(SmallWindow, false);
    MainWindow w;
    StartToMenu(w);
    // Gives any clock timer 100 ms to run; Requests() of 0 then shows the small size made no
    // reading at all.
    QTest::qWait(100);
    QVERIFY(!w.World()->Clocks()->Visible());
    QVERIFY(w.World()->Clocks()->ImClock2->isHidden());
    QCOMPARE(w.World()->Clocks()->Requests(), 0);
}

void WorldAppTest::aFinishedCycleIsOfferedForPosting() {
    Home home(1, false);
    // The member is stored in the club file before the MainWindow is built, so the menu's club
    // rows are read with it present.
    const QString clb = home.Folder + "/Pelko.clb";
    QCOMPARE(StoreMember(clb, MakeMemberLine(QStringLiteral("Cycler"), 50.0, 24, 150, EncodePassword("abc")), false)
                 .Result,
             ClubWriteResult::Written);
    MainWindow w;
    StartToMenu(w);
    UseService(w);
    // Stays -1 until the post reports a place; the wait below looks for a place of at least 1.
    qint64 place = -1;
    qint64 score = 0;
    Answerer answers;
    // The offer is not modal: it is looked for among the window's children.
    QTimer look;
    look.setInterval(5);
    QPointer<WorldWriteWindow> seen;
    connect(&look, &QTimer::timeout, &look, [&] {
        auto* post = w.findChild<WorldWriteWindow*>();
        // seen keeps the same offer from being handled twice, and the visibility check waits until
        // it is shown.
        if (!post || post == seen || !post->isVisible()) return;
        seen = post;
        answers.Order << "post";
        // The score is read from the offer's label before sending, to be compared later with what
        // the service stored.
        score = post->LabelScore->text().toLongLong();
        // The connection's context is the offer itself, so it goes away with the window; post is
        // captured by value and the test's variables by reference.
        connect(post, &WorldWriteWindow::Answered, post, [&, post](qint64 p) {
            place = p;
            QTest::mouseClick(post->ButtonClose, Qt::LeftButton);
        });
        QTest::mouseClick(post->ButtonSend, Qt::LeftButton);
    });
    look.start();
    QTest::mouseClick(w.Menu()->ClubRow[0], Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    PlayToTheEnd(w);
    QTRY_VERIFY(place >= 1);
    // The answerer writes "award" and the look timer writes "post" into the same list, so this
    // checks that the award window came first.
    QCOMPARE(answers.Order, (QStringList{"award", "post"}));
    QTRY_VERIFY(!w.findChild<WorldWriteWindow*>());  // "Close" ends it
    TKavRecordTable own;
    QVERIFY(ReadOwnResults(web_, 2, QStringLiteral("Carla"), QStringLiteral("Lyon"), own));
    // The service's first own result must carry the score the offer showed and the place it
    // answered.
    QCOMPARE(own[0].Score, score);
    QCOMPARE(own[0].Place, place);
}

QTEST_MAIN(WorldAppTest)
#include "world_app_qtest.moc"
