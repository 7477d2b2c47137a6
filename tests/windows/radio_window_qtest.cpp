// TFormRadio on a real logo package and station list: the on/off picture follows
// the radio and toggles it, the volume picture and its buttons, the 28 countries
// with flags, and a country that does not hold the current station.
#include "../radio/radio_test_files.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "radio.h"
#include "radio_window.h"
#include "settings.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace pelko;
using namespace pelko::testing;

class RadioWindowTest : public QObject {
    Q_OBJECT
private slots:
    void volumePictures_data();
    void volumePictures();
    void thePictureTogglesTheRadio();
    void countriesWithFlagsAndTheirStations();
};

namespace {

struct Fixture {
    RadioFolders Folders;
    Radio Radio_;
    TSettings Settings;
    Fixture() {
        WriteRadioPackage(Folders.Family("KavRadio02.dll"));
        WriteFileReplacing(Folders.Family("KavRadio.rad"), SampleStationList());
        Radio_.CheckRadio(false);
        Radio_.ChooseStation("AVTORAD");  // a station of the test list, whatever the built-in default
    }
};

}  // namespace

void RadioWindowTest::volumePictures_data() {
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("afterPlus");
    QTest::newRow("0") << 0 << "RRADIO_VOLUME00" << "RRADIO_VOLUME01";
    QTest::newRow("30") << 30 << "RRADIO_VOLUME03" << "RRADIO_VOLUME04";
    QTest::newRow("100: plus does nothing") << 100 << "RRADIO_VOLUME10" << "RRADIO_VOLUME10";
}

void RadioWindowTest::volumePictures() {
    QFETCH(int, volume);
    QFETCH(QString, picture);
    QFETCH(QString, afterPlus);
    Fixture f;
    QVERIFY(f.Radio_.RadioAvailable());
    f.Radio_.State().Volume = volume;
    RadioWindow w(f.Radio_, f.Settings);
    QCOMPARE(w.size(), QSize(340, 320));
    QCOMPARE(w.Image3Name(), picture);
    QVERIFY(!w.Image3->pixmap().isNull());
    QTest::mouseClick(w.ButtonPlus, Qt::LeftButton);
    QCOMPARE(w.Image3Name(), afterPlus);
    QCOMPARE(f.Radio_.State().Volume, std::min(100, volume + 10));
    QTest::mouseClick(w.ButtonMinus, Qt::LeftButton);
    QCOMPARE(f.Radio_.State().Volume, std::min(100, volume + 10) - 10);
}

void RadioWindowTest::thePictureTogglesTheRadio() {
    Fixture f;
    RadioWindow w(f.Radio_, f.Settings);
    QCOMPARE(w.Image1Name(), QStringLiteral("RRADIO_MAINR"));
    QCOMPARE(w.Image1->pixmap().toImage().pixelColor(70, 45), QColor(Qt::red));
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    QVERIFY(f.Radio_.Playing());
    QCOMPARE(w.Image1Name(), QStringLiteral("RRADIO_MAING"));
    // The default station's logo sits inside the frame.
    const QImage frame = w.Image2->pixmap().toImage();
    QCOMPARE(frame.size(), QSize(180, 180));
    QCOMPARE(frame.pixelColor(90, 90), QColor(Qt::cyan));
    QCOMPARE(frame.pixelColor(5, 5), QColor(Qt::yellow));
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    QVERIFY(!f.Radio_.Playing());
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

void RadioWindowTest::countriesWithFlagsAndTheirStations() {
    Fixture f;
    f.Radio_.ToggleRadio();
    RadioWindow w(f.Radio_, f.Settings);
    QCOMPARE(w.ComboBox1->count(), 28);
    QCOMPARE(w.ComboBox1->currentIndex(), 0);
    QCOMPARE(w.ComboBox1->itemText(12), TrQ(LangTable("RadioCountries"), 12));
    for (int i = 0; i < 28; ++i) QVERIFY2(!w.ComboBox1->itemIcon(i).isNull(), qPrintable(w.ComboBox1->itemText(i)));
    QCOMPARE(w.ComboBox2->count(), 3);
    QCOMPARE(w.ComboBox2->currentText(), QStringLiteral("Авторадио Moscow"));
    QCOMPARE(w.ComboBox2->toolTip(), QStringLiteral("Авторадио Moscow"));
    // The USA do not hold the station: their first one is chosen, and plays.
    w.ComboBox1->setCurrentIndex(12);
    emit w.ComboBox1->activated(12);
    QCOMPARE(f.Radio_.State().CountryFilter, 12);
    QCOMPARE(w.ComboBox2->count(), 2);
    QCOMPARE(w.ComboBox2->currentIndex(), 0);
    QCOMPARE(f.Radio_.State().StationName, QStringLiteral("KEXP 90.3 Seattle"));
    QCOMPARE(w.ComboBox2->toolTip(), QStringLiteral("KEXP 90.3 Seattle"));
    QVERIFY(f.Radio_.Playing());
    // Choosing the second station of the box.
    w.ComboBox2->setCurrentIndex(1);
    emit w.ComboBox2->activated(1);
    QCOMPARE(f.Radio_.State().StationName, QStringLiteral("SomaFM Groove Salad"));
    // Its logo is not in the package: the frame shows the default logo.
    QCOMPARE(w.Image2->pixmap().toImage().pixelColor(90, 90), QColor(Qt::blue));
}

QTEST_MAIN(RadioWindowTest)
#include "radio_window_qtest.moc"
