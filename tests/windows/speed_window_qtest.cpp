/*
 * Checks the speed window in each look. With a graphics package written to a temporary family
 * folder, its header, title and icon strip come from the package's pictures. Without the package
 * it falls back once to the plain look, sets the settings to undecorated style 2 and sends one
 * attention line. Install must run before each SpeedWindow is built, since it sets the program
 * folder, language and installed looks. Other cases build the window from given pictures and check
 * how the track bar drives FlightSpeed and the icon timer.
 */
#include "graphics_source.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "package_writer.h"
#include "program_folders.h"
#include "settings.h"
#include "speed_window.h"
#include "test_images.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QSlider>
#include <QTest>

namespace pelko {

using pelko::testing::Encoded;
using pelko::testing::Filled;

class SpeedWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir family_;
    // Lines the graphics source reports for the attention window, gathered by the callback Install
    // hands to PackageGraphicsSource; cleared on each Install so a case sees only its own reports.
    QStringList attention_;

    // A family folder whose KavCGraph1.dll (when `package`) holds the speed window's
    // pictures; the looks read it through the installed graphics source.
    void Install(TSettings& s, bool package) {
        QDir(family_.path()).mkpath("Pelko");
        SetProgramFolder(family_.path() + "/Pelko");
        SetLanguage(kEnglish);
        const QString path = family_.path() + "/KavCGraph1.dll";
        // Without this removal, a case with package false could still find the file an earlier
        // case wrote.
        QFile::remove(path);
        attention_.clear();
        InstallWindowLooks(&s, PackageGraphicsSource([this](const QStringList& l) { attention_ << l; }));
        if (!package) return;
        QString error;
        // Each picture is filled with one colour, so a single pixel of a grab tells which picture
        // is drawn there.
        QVERIFY(WritePackage(path,
                             {{"JPEG", "GFormSpeed", Encoded(Filled(340, 280, QColor(40, 0, 60)), "JPEG")},
                              {"RCDATA", "GFormSpeedEng", Encoded(Filled(340, 64, QColor(200, 160, 40)), "PNG")},
                              {"RCDATA", "SpeedEng", Encoded(Filled(300, 48, QColor(90, 90, 100)), "PNG")},
                              {"RCDATA", "GIcon48Speed", Encoded(Filled(480, 48, QColor(0, 200, 0)), "PNG")}},
                             &error));
    }

private slots:
    // Runs after every test function and installs null settings with an empty source.
    void cleanup() { InstallWindowLooks(nullptr, {}); }

    void LooksFromTheGraphicsPackage() {
        const struct {
            bool Decorated;
            int Style;
            QPoint At;
            QColor Colour;
        } cases[] = {
            {true, 2, {60, 150}, QColor(0, 200, 0)},     // the icon strip at (55,138)
            {true, 2, {170, 20}, QColor(200, 160, 40)},  // the title over the backdrop
            {false, 1, {40, 20}, QColor(90, 90, 100)},   // the concise header at (20,5)
            {false, 3, {160, 40}, QColor(200, 160, 40)}, // the title over the ribbon
        };
        for (const auto& c : cases) {
            TSettings s;
            s.DecoratedWindows = c.Decorated;
            s.HeaderStyle = static_cast<uint8_t>(c.Style);
            Install(s, true);
            SpeedWindow w(s);
            QCOMPARE(w.Decorated(), c.Decorated);
            // Style 1 gives 48, style 3 gives 90, and style 2, used by the decorated case, gives
            // 64.
            QCOMPARE(w.Look().HeaderHeight(), c.Style == 1 ? 48 : c.Style == 3 ? 90 : 64);
            const QImage shot = w.grab().toImage();
            QCOMPARE(shot.pixelColor(c.At), c.Colour);
            // With the package present, no case may report anything.
            QVERIFY(attention_.isEmpty());
        }
    }

    void MissingPackageGivesThePlainLookAndSaysSoOnce() {
        for (int style : {0, 1, 3}) {  // 0: decorated
            TSettings s;
            s.DecoratedWindows = style == 0;
            // The decorated case keeps header style 2, so every case differs from the fallback in
            // at least one setting.
            s.HeaderStyle = static_cast<uint8_t>(style == 0 ? 2 : style);
            Install(s, false);
            SpeedWindow w(s);
            QVERIFY(!w.Decorated());
            QVERIFY(!s.DecoratedWindows);
            QCOMPARE(s.HeaderStyle, 2);
            QCOMPARE(w.Button1->ColorSB(), TColorSB::DRed);
            // The second window is built on the rewritten settings; the single line that follows
            // shows the message came once per case.
            SpeedWindow again(s);
            QCOMPARE(attention_, QStringList{"Can`t find the file KavCGraph1.dll"});
        }
    }

    void IntervalFollowsTheSpeed() {
        // Speeds 1 to 6 give 110, 95, 80, 65, 40 and 25 ms; the out-of-range 0 and 9 also give 25.
        const int expected[][2] = {{1, 110}, {2, 95}, {3, 80}, {4, 65}, {5, 40}, {6, 25}, {0, 25}, {9, 25}};
        for (const auto& e : expected) QCOMPARE(SpeedTimerInterval(e[0]), e[1]);
    }

    void TrackBarStoresTheSpeedAndPacesTheIcon() {
        TSettings s;
        s.FlightSpeed = 2;
        // An empty set of pictures has no backdrop.
        SpeedWindow w(s, {});
        QVERIFY(!w.Decorated());  // no backdrop: plain look
        QCOMPARE(w.TrackBar1->value(), 2);
        QCOMPARE(w.Timer48.interval(), 95);
        // Moving the slider writes 6 back into the same TSettings and shortens the timer to 25 ms.
        w.TrackBar1->setValue(6);
        QCOMPARE(s.FlightSpeed, 6);
        // IconFrame is static, so the check only needs some change; QTRY_VERIFY polls until its
        // timeout.
        const int before = SpeedWindow::IconFrame();
        QTRY_VERIFY(SpeedWindow::IconFrame() != before);
        QCOMPARE(w.Timer48.interval(), 25);
        QCOMPARE(w.Button1->ColorSB(), TColorSB::DRed);
        QCOMPARE(w.size(), QSize(340, 280));
    }

    // A given backdrop alone makes the window decorated, with the DCards button and the yellow
    // strip over the purple backdrop.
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
        QCOMPARE(QColor(shot.pixel(60, 140)), QColor(Qt::yellow));
        QCOMPARE(QColor(shot.pixel(5, 100)), QColor(40, 0, 60));

        // Only with PELKO_SHOT_DIR set is a plain window also saved as speed_plain.png for a
        // person to look at.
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
