// The radio as a player reaches it on the real main window: the corner on the menu
// at the larger sizes, a radio left playing starting when the title screen ends
// (the tune's option goes off), the corner's clicks, the popup's "Radio" opening
// the radio window, and the missing files named when the list is not there.
#include "../radio/radio_test_files.h"
#include "app_test_helpers.h"
#include "attention_window.h"
#include "main_window.h"
#include "menu_screen.h"
#include "radio_corner_widget.h"
#include "radio_state.h"
#include "radio_window.h"
#include "settings.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace pelko;
using namespace pelko::testing;

namespace {

void WriteSettings(const QString& folder, int windowSize, bool musicOn) {
    TSettings s;
    SetWorldTopTenDefaults(s);
    s.SoundOn = false;
    s.MusicOn = musicOn;
    s.WindowSize = uint8_t(windowSize);
    s.RadioListServerFirst = false;
    QFile f(folder + "/Pelko.ini");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(EncodeSettings(s));
}

// Runs `act` on the next modal window once it is up (`act` closes it) and waits
// until it has gone.
template <class Act>
void OnNextModal(Act act) {
    bool done = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&done, &act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || done) return;
        done = true;
        act(modal);
    });
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// Closes the next modal window and tells what it was.
QString CloseNextModal() {
    QString seen;
    OnNextModal([&seen](QWidget* modal) {
        if (auto* a = qobject_cast<AttentionWindow*>(modal)) seen = a->Line(0)->text();
        else seen = modal->objectName();
        modal->close();
    });
    return seen;
}

}  // namespace

class RadioMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aRadioLeftPlayingStartsAfterTheTitle();
    void theCornerOnlyAtTheLargerSizes();
    void withoutTheListBothFilesAreNamed();
};

void RadioMainWindowTest::aRadioLeftPlayingStartsAfterTheTitle() {
    RadioFolders folders;
    const QString home = folders.Family("Pelko");
    CopyClubFiles(home);
    WriteSettings(home, LargeWindow, true);
    QVERIFY(WriteRadioPackage(folders.Family("KavRadio02.dll")));
    QVERIFY(WriteFileReplacing(folders.Family("KavRadio.rad"), SampleStationList()));
    QVERIFY(WriteFileReplacing(folders.Family("KavRadio.ini"),
                               AnsiBytes(QStringLiteral("Радио Маяк\r\nhttp://127.0.0.1:9/mayak\r\nRussian Federation\r\n"
                                                        "RRADIO_LOGO_MAYAKFM\r\n1\r\n50\r\n0\r\n"))));
    {
        MainWindow w;
        StartToMenu(w);
        QVERIFY(!w.Settings().MusicOn);
        auto* corner = w.findChild<RadioCorner*>(QStringLiteral("ImRadio"));
        QVERIFY(corner);
        QVERIFY(corner->isVisible());
        QCOMPARE(corner->LampName(), QStringLiteral("GRadioG"));
        QVERIFY(corner->toolTip().contains(QStringLiteral("Радио Маяк")));
        // The corner sits between the animation and "New Player", under the club list.
        MenuScreen* menu = w.Menu();
        QVERIFY(corner->x() > menu->RxGIFAn1->geometry().right() - 110);
        QVERIFY(corner->x() + corner->width() <= menu->Button6->x() + 110);
        QVERIFY(corner->y() > menu->ClubRow[4]->geometry().bottom() - 62);
        QVERIFY(corner->geometry().bottom() <= w.height());
        // A left click stops it, another starts it again.
        QTest::mouseClick(corner, Qt::LeftButton);
        QCOMPARE(corner->LampName(), QStringLiteral("GRadioR"));
        // The popup's "Radio" opens the radio window; its picture turns the radio on.
        PopupItem(w, "MRadio")->trigger();
        OnNextModal([corner](QWidget* modal) {
            auto* window = qobject_cast<RadioWindow*>(modal);
            QVERIFY(window);
            QCOMPARE(window->Image1Name(), QStringLiteral("RRADIO_MAINR"));
            QTest::mouseClick(window->Image1, Qt::LeftButton);
            QCOMPARE(corner->LampName(), QStringLiteral("GRadioG"));
            QTest::mouseClick(window->Button1, Qt::LeftButton);
        });
        QCOMPARE(corner->LampName(), QStringLiteral("GRadioG"));
        // The right click opens the window too.
        QTest::mouseClick(corner, Qt::RightButton);
        QCOMPARE(CloseNextModal(), QStringLiteral("FormRadio"));
    }
    // The window is gone: the state file holds the playing station.
    TRadioState back;
    QVERIFY(ReadRadioState(folders.Family("KavRadio.ini"), back));
    QCOMPARE(back.StationName, QStringLiteral("Радио Маяк"));
    QVERIFY(back.AutoPlay);
    QCOMPARE(back.Volume, 50);
}

void RadioMainWindowTest::theCornerOnlyAtTheLargerSizes() {
    RadioFolders folders;
    const QString home = folders.Family("Pelko");
    CopyClubFiles(home);
    WriteSettings(home, SmallWindow, false);
    QVERIFY(WriteRadioPackage(folders.Family("KavRadio02.dll")));
    QVERIFY(WriteFileReplacing(folders.Family("KavRadio.rad"), SampleStationList()));
    MainWindow w;
    StartToMenu(w);
    auto* corner = w.findChild<RadioCorner*>(QStringLiteral("ImRadio"));
    QVERIFY(corner);
    QVERIFY(!corner->isVisible());
    // Not playing: the default state, the popup item still opens the window.
    QCOMPARE(corner->LampName(), QStringLiteral("GRadioR"));
    PopupItem(w, "MRadio")->trigger();
    QCOMPARE(CloseNextModal(), QStringLiteral("FormRadio"));
}

void RadioMainWindowTest::withoutTheListBothFilesAreNamed() {
    RadioFolders folders;
    const QString home = folders.Family("Pelko");
    CopyClubFiles(home);
    WriteSettings(home, LargeWindow, false);
    QVERIFY(WriteRadioPackage(folders.Family("KavRadio02.dll")));
    MainWindow w;
    StartToMenu(w);
    auto* corner = w.findChild<RadioCorner*>(QStringLiteral("ImRadio"));
    QVERIFY(corner && corner->isVisible());
    QCOMPARE(corner->LampName(), QStringLiteral("GRadioB"));
    QTest::mouseClick(corner, Qt::LeftButton);
    const QString text = CloseNextModal();
    QVERIFY2(text.contains(QStringLiteral("KavRadio.rad + KavRadio02.dll")), qPrintable(text));
    PopupItem(w, "MRadio")->trigger();
    QVERIFY(CloseNextModal().contains(QStringLiteral("KavRadio.rad + KavRadio02.dll")));
}

QTEST_MAIN(RadioMainWindowTest)
#include "radio_main_window_qtest.moc"
