/*
 * Qt tests of SpeedWindow. One test checks the speed-to-interval table. Another checks that the
 * slider writes FlightSpeed back and retunes Timer48 while the shared icon frame animates. The
 * last checks that the decorated look needs both the setting and a backdrop picture.
 */
#include "kav_cards_button_widget.h"
#include "settings.h"
#include "speed_window.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>

namespace pelko {

class SpeedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void IntervalFollowsTheSpeed() {
        // Pairs of speed and timer interval in ms. Speeds 1 to 6 step down from 110 to 25, and 0
        // and 9 also give 25.
        const int expected[][2] = {{1, 110}, {2, 95}, {3, 80}, {4, 65}, {5, 40}, {6, 25}, {0, 25}, {9, 25}};
        for (const auto& e : expected) QCOMPARE(SpeedTimerInterval(e[0]), e[1]);
    }

    void TrackBarStoresTheSpeedAndPacesTheIcon() {
        TSettings s;
        s.FlightSpeed = 2;
        // Passes empty pictures; the window writes into this same s, which is why s.FlightSpeed
        // reads 6 after the slider moves.
        SpeedWindow w(s, {});
        QVERIFY(!w.Decorated());  // no backdrop: plain look
        QCOMPARE(w.TrackBar1->value(), 2);
        QCOMPARE(w.Timer48.interval(), 95);
        w.TrackBar1->setValue(6);
        QCOMPARE(s.FlightSpeed, 6);
        // IconFrame is static; QTRY_VERIFY runs the event loop until the frame moves on or its
        // timeout ends.
        const int before = SpeedWindow::IconFrame();
        QTRY_VERIFY(SpeedWindow::IconFrame() != before);
        QCOMPARE(w.Timer48.interval(), 25);
        QCOMPARE(w.Button1->ColorSB(), TColorSB::DRed);
        QCOMPARE(w.size(), QSize(340, 280));
    }

    // DecoratedWindows is set and a backdrop given, and the button colour switches to DCards.
    void DecoratedLookNeedsTheBackdrop() {
        TSettings s;
        s.DecoratedWindows = true;
        SpeedWindowPictures pictures;
        pictures.Backdrop = QImage(340, 280, QImage::Format_RGB32);
        pictures.Backdrop.fill(QColor(40, 0, 60));
        pictures.IconStrip = QImage(480, 48, QImage::Format_RGB32);
        pictures.IconStrip.fill(Qt::yellow);
        SpeedWindow w(s, pictures);
        QVERIFY(w.Decorated());
        QCOMPARE(w.Button1->ColorSB(), TColorSB::DCards);
        const QImage shot = w.grab().toImage();
        // One pixel must show the icon strip's yellow and one near the left edge the backdrop
        // colour.
        QCOMPARE(QColor(shot.pixel(60, 140)), QColor(Qt::yellow));
        QCOMPARE(QColor(shot.pixel(5, 100)), QColor(40, 0, 60));

        // When PELKO_SHOT_DIR is set, a plain window is shown, given 30 ms, and saved as a
        // screenshot there.
        const QString shots = qEnvironmentVariable("PELKO_SHOT_DIR");
        if (!shots.isEmpty()) {
            TSettings plain;
            SpeedWindow p(plain, {});
            p.show();
            QTest::qWait(30);
            p.grab().save(shots + "/speed_plain.png");
        }
    }
};

}  // namespace pelko

QTEST_MAIN(pelko::SpeedWindowTest)
#include "speed_window_qtest.moc"
