// The radio plays the demo station from the real service on loopback through the
// ffmpeg backend, the station rendered at build time; and the shipped list and the
// built-in default both name that station.
#include "audio_stream.h"
#include "radio.h"
#include "radio_state.h"
#include "radio_test_files.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QTest>
#include <QUrl>

#ifdef PELKO_DEMO_STATION
#include "service_harness.h"
#endif

using namespace pelko;
using namespace pelko::testing;

class RadioServiceStationTest : public QObject {
    Q_OBJECT
private slots:
    void theShippedListBeginsWithTheDefaultStation();
    void theRadioPlaysTheDemoStationFromTheService();
};

void RadioServiceStationTest::theShippedListBeginsWithTheDefaultStation() {
    QFile list(QStringLiteral(PELKO_SOURCE_DIR_FALLBACK "/data/radio/stations.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QByteArray first;
    while (!list.atEnd() && (first.isEmpty() || first.startsWith('#'))) first = list.readLine().trimmed();
    const QList<QByteArray> fields = first.split('#');
    QVERIFY(fields.size() >= 6);
    const TRadioState def = DefaultRadioState();
    QCOMPARE(fields[4], def.StationUrl);
    QCOMPARE(QString::fromUtf8(fields[2]), def.StationName);
    QCOMPARE(QString::fromUtf8(fields[5]), def.StationLogo);
    const QUrl url(QString::fromLatin1(def.StationUrl));
    QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(url.port(), 8650);
}

void RadioServiceStationTest::theRadioPlaysTheDemoStationFromTheService() {
#ifndef PELKO_DEMO_STATION
    // PELKO_DEMO_STATION names the rendered file when it exists; without it the test is skipped.
    QSKIP("The demo station was not rendered (fluidsynth, lame or the soundfont missing: run scripts/setup).");
#else
    ServiceInstance service(Backend::Sqlite);
    QVERIFY2(service.Ok(), service.Failure().c_str());
    const QDir data(QString::fromStdString(service.DataDir()));
    QVERIFY(data.mkpath(QStringLiteral("radio")));
    // The rendered station is copied into the service's data folder as radio/demo.mp3.
    QVERIFY(QFile::copy(QStringLiteral(PELKO_DEMO_STATION), data.filePath(QStringLiteral("radio/demo.mp3"))));

    RadioFolders folders;
    QVERIFY(WriteRadioPackage(folders.Family(QStringLiteral("KavRadio02.dll"))));
    QVERIFY(WriteFileReplacing(folders.Family(QStringLiteral("KavRadio.rad")), SampleStationList()));
    Radio radio;
    radio.CheckRadio(false);
    // The default station's address, on the service of this test.
    const QString path = QUrl(QString::fromLatin1(DefaultRadioState().StationUrl)).path();
    radio.State().StationUrl = (service.BaseUrl() + path).toLatin1();
    radio.ToggleRadio();
    QVERIFY(radio.Playing());
    AudioStream* stream = radio.Channel();
    QVERIFY(stream);
    // The stream opens and reports it, with or without a sound card.
    auto opened = [stream] {
        const int s = stream->Status();
        // Unlike the loopback WAV test, EndOfMedia does not count here.
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferingMedia || s == QMediaPlayer::BufferedMedia;
    };
    QTRY_VERIFY_WITH_TIMEOUT(opened(), 15000);
    QVERIFY(service.Alive());
    if (!AudioStream::HaveAudioOutput()) {
        // The radio is toggled off before the skip so that the stream stops.
        radio.ToggleRadio();
        QSKIP("This machine has no audio output: the demo station opened and reported its status; "
              "whether its position advances is not checked.");
    }
    QTRY_VERIFY_WITH_TIMEOUT(stream->Position() > 0, 15000);
    const qint64 first = stream->Position();
    // A second advance of over 1000 beyond the first reading shows that playback keeps going, not
    // just that it started.
    QTRY_VERIFY_WITH_TIMEOUT(stream->Position() > first + 1000, 15000);
    radio.ToggleRadio();
    QVERIFY(!radio.Playing());
#endif
}

QTEST_MAIN(RadioServiceStationTest)
#include "radio_service_station_qtest.moc"
