// The two menu clock panels: the time of day from the digit pictures, and the
// world figure of the minute read from the real service in the background, with
// the clock's time set by the test.
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "clock_widget.h"
#include "lang.h"
#include "menu_clocks_widget.h"
#include "service_harness.h"
#include "table_pictures.h"
#include "world_test_data.h"

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

namespace {

// Copies one rectangle so that two renders can be compared pixel for pixel within that area.
QImage Cell(const QImage& image, const QRect& r) { return image.copy(r); }

}  // namespace

class MenuClocksTest : public QObject {
    Q_OBJECT
private slots:
    // Sets language 0 once for all tests; the tooltips compared below are in it.
    void initTestCase() { SetLanguage(0); }
    void timeOfDayDrawsItsDigitsAndBlinks();
    void worldFigureOfTheMinuteFromTheService();
    void smallWindowsShowNoPanelAndAskNothing();
};

void MenuClocksTest::timeOfDayDrawsItsDigitsAndBlinks() {
    QWidget host;
    TimeClockWidget clock(&host);
    const QImage face = BuiltinPicture(QStringLiteral("GClockBG"));
    QVERIFY(!face.isNull());
    const QImage nine = BuiltinPicture(QStringLiteral("GBClock9"));
    QVERIFY(!nine.isNull());
    // Both hour places are sized from the nine, so every digit picture is taken to share its size.
    const QRect firstHour(14, 15, nine.width(), nine.height());
    const QRect secondHour(34, 15, nine.width(), nine.height());
    clock.DrawTimeClock(QTime(9, 5, 0, 200));
    QImage at905 = clock.Render();
    // The face alone on a transparent image, which is the expected look of an hour place that
    // holds no digit.
    QImage blank(face.size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    {
        QPainter p(&blank);
        p.drawImage(0, 0, face);
    }
    // 9:05: no leading zero, the nine in the second place.
    QCOMPARE(Cell(at905, firstHour), Cell(blank, firstHour));
    QImage nineOnFace = blank;
    {
        QPainter p(&nineOnFace);
        p.drawImage(34, 15, nine);
    }
    // The second hour place must match the nine drawn on the face at that same position.
    QCOMPARE(Cell(at905, secondHour), Cell(nineOnFace, secondHour));
    // 10:05: the one is drawn.
    clock.DrawTimeClock(QTime(10, 5, 0, 200));
    QVERIFY(Cell(clock.Render(), firstHour) != Cell(blank, firstHour));
    // The points show in the second half of every second.
    const QRect points(55, 24, 10, 34);
    // Rendered at 200 ms into the second; the render at 700 ms must differ in the points area.
    const QImage early = clock.Render();
    clock.DrawTimeClock(QTime(10, 5, 0, 700));
    QVERIFY(Cell(clock.Render(), points) != Cell(early, points));
}

// Starts a real service with seeded data; the widget reads its figures from it in the background.
void MenuClocksTest::worldFigureOfTheMinuteFromTheService() {
    ServiceInstance service(Backend::Sqlite);
    QVERIFY2(service.Ok(), service.Failure().c_str());
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service.BaseUrl());
    QVERIFY(pelko::testing::SeedWorld(web));

    QWidget menu;
    menu.resize(1520, 1000);
    MenuClocks clocks(&menu);
    QTime now(14, 9, 59, 900);  // minute 9: kind 3
    // The widget asks these functions for the time, the service and the account each time it needs
    // them, so changing now or web below takes effect on the next tick.
    clocks.Now = [&now] { return now; };
    clocks.Web = [&web] { return web; };
    clocks.AccountNow = [] { return MenuClocks::Account{false, QString()}; };
    // Counts figure draws, so the wait below ends once the read started at showing has been drawn.
    QSignalSpy drawn(&clocks, &MenuClocks::FigureDrawn);
    const TableScale large = ScaleFor(LargeWindow);
    // The arguments are the scale, the left and right pictures, and the left and right buttons.
    clocks.Show(large, QRect(140, 160, 100, 200), QRect(1240, 160, 100, 200), QRect(80, 450, 200, 60),
                QRect(1240, 450, 200, 60));
    QVERIFY(clocks.Visible());
    // Same rectangle that ClockPlace gives for the left picture and the left button.
    QCOMPARE(clocks.ImClock1->geometry(), QRect(133, 369, 115, 64));
    QTRY_COMPARE(drawn.size(), 1);
    // Minute 9 gives kind 3, and in the seeded data the best Windows player has 1500.
    QCOMPARE(clocks.ImClock2->Figure().Kind, 3);
    QCOMPARE(clocks.ImClock2->Figure().Text, QStringLiteral("1500"));
    QCOMPARE(clocks.ImClock2->toolTip(), QStringLiteral("Best Windows Player: Boris"));

    // Second 1 of the next minutes brings the next kinds, each once.
    struct Step {
        QTime Now;
        int Kind;
        const char* Text;
    } steps[] = {{QTime(14, 10, 1, 10), 4, "700"}, {QTime(14, 12, 1, 10), 6, "2"}, {QTime(14, 13, 1, 10), 7, "2"},
                 {QTime(14, 14, 1, 10), 1, "50"}};
    // Each step ticks at second 0, then at second 1, then 20 ms later. Only the second-1 tick may
    // start a read, so the request count grows by exactly one.
    for (const Step& s : steps) {
        now = QTime(s.Now.hour(), s.Now.minute(), 0);
        clocks.Tick();
        now = s.Now;
        const int before = clocks.Requests();
        clocks.Tick();
        now = now.addMSecs(20);
        clocks.Tick();  // the same second again: no second read
        QCOMPARE(clocks.Requests(), before + 1);
        // Waits until the background read has finished before checking what it drew.
        QTRY_VERIFY(!clocks.Reading());
        QCOMPARE(clocks.ImClock2->Figure().Kind, s.Kind);
        QCOMPARE(clocks.ImClock2->Figure().Text, QString::fromLatin1(s.Text));
        // The guest's Kavs minute draws the member count with the Kavs digits.
        if (s.Kind == 6) {
            QCOMPARE(clocks.ImClock2->Figure().Letter, QLatin1Char('L'));
            QCOMPARE(clocks.ImClock2->Figure().Icon, QStringLiteral("Account48"));
        }
    }

    // The service stops: "00" and the hint ends in "NO CONNECT".
    web.Endpoints = WebEndpoints::ForBase(QStringLiteral("http://127.0.0.1:9"));
    now = QTime(14, 16, 0);
    clocks.Tick();
    now = QTime(14, 16, 1, 10);
    clocks.Tick();
    QTRY_VERIFY(!clocks.Reading());
    // Minute 16 gives kind 3 again, since 16 mod 7 + 1 = 3.
    QCOMPARE(clocks.ImClock2->Figure().Kind, 3);
    QCOMPARE(clocks.ImClock2->Figure().Text, QStringLiteral("00"));
    QCOMPARE(clocks.ImClock2->toolTip(), QStringLiteral("Best Windows Player: NO CONNECT"));
}

void MenuClocksTest::smallWindowsShowNoPanelAndAskNothing() {
    QWidget menu;
    MenuClocks clocks(&menu);
    // Points at an address where nothing answers; the test checks only that no request is made.
    clocks.Web = [] {
        WebService web;
        web.Endpoints = WebEndpoints::ForBase(QStringLiteral("http://127.0.0.1:9"));
        return web;
    };
    // The casts make both enum values int for the initializer list.
    for (int size : {int(SmallWindow), int(AverageWindow1)}) {
        clocks.Show(ScaleFor(size), QRect(60, 30, 100, 200), QRect(600, 30, 100, 200), QRect(40, 225, 100, 30),
                    QRect(620, 225, 100, 30));
        clocks.Tick();
        QVERIFY(!clocks.Visible());
        QVERIFY(clocks.ImClock1->isHidden());
        QVERIFY(clocks.ImClock2->isHidden());
        // Tick starts no read while the panels are hidden.
        QCOMPARE(clocks.Requests(), 0);
    }
}

QTEST_MAIN(MenuClocksTest)
#include "menu_clocks_qtest.moc"
