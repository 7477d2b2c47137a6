// The radio on real files and real loopback sockets: availability and the corner's
// lamp, the station box of a country, the server list that replaces the old one
// only when it is good, and a stream played from a loopback web server.
#include "audio_stream.h"
#include "radio.h"
#include "radio_corner_widget.h"
#include "radio_test_files.h"
#include "music_buttons_widget.h"
#include "table_layout.h"
#include "track_player.h"

#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>

using namespace pelko;
using namespace pelko::testing;

// Qt Test runs these private slots in the order declared, and each slot ending in _data fills the
// rows for the slot of the same name without that suffix.
class RadioTest : public QObject {
    Q_OBJECT
private slots:
    void availabilityAndLamp_data();
    void availabilityAndLamp();
    void aCountryWithoutTheStationChoosesItsFirst();
    void togglingPlaysTheStationAtItsVolume();
    void theServerListReplacesTheOldOnlyWhenGood_data();
    void theServerListReplacesTheOldOnlyWhenGood();
    void aLoopbackStationPlays();
    void aStreamThatCannotOpenPlaysNothing();
    void theCornerShowsAtTheLargerSizes();
    void theMusicPlayerNeedsFiveTracks_data();
    void theMusicPlayerNeedsFiveTracks();
};

// The rows show that availability needs both the logo package and the station list in the family
// folder. Only the row with both files expects an available radio.
void RadioTest::availabilityAndLamp_data() {
    QTest::addColumn<bool>("package");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("available");
    QTest::newRow("both") << true << true << true;
    QTest::newRow("package without the list") << true << false << false;
    QTest::newRow("list without the package") << false << true << false;
    QTest::newRow("neither") << false << false << false;
}

// The state file written below sets its fifth line (autoplay) to 1 and its volume to 40. The
// station name and volume load in every row, but playback starts only in the row where the radio
// is available.
void RadioTest::availabilityAndLamp() {
    QFETCH(bool, package);
    QFETCH(bool, list);
    QFETCH(bool, available);
    RadioFolders folders;
    if (package) QVERIFY(WriteRadioPackage(folders.Family("KavRadio02.dll")));
    if (list) QVERIFY(WriteFileReplacing(folders.Family("KavRadio.rad"), SampleStationList()));
    // A state file that says "playing": an unavailable radio does not play.
    QVERIFY(WriteFileReplacing(folders.Family("KavRadio.ini"),
                               AnsiBytes(QStringLiteral("Вести FM\r\nhttp://127.0.0.1:9/vesti\r\nRussian Federation\r\nL\r\n1\r\n40\r\n0\r\n"))));
    Radio radio;
    // The false argument is the one used wherever the test writes its own list. The true argument,
    // used in the server-list test, starts a download.
    radio.CheckRadio(false);
    QCOMPARE(radio.RadioAvailable(), available);
    QCOMPARE(radio.Playing(), available);
    QCOMPARE(radio.State().StationName, QStringLiteral("Вести FM"));
    QCOMPARE(radio.State().Volume, 40);
    RadioCorner corner(radio, nullptr);
    // A playing, available radio shows GRadioG and an unavailable one shows GRadioB.
    QCOMPARE(corner.LampName(), available ? QStringLiteral("GRadioG") : QStringLiteral("GRadioB"));
    QVERIFY(corner.toolTip().contains(QStringLiteral("Вести FM")));
    if (available) {
        // Toggling the playing radio stops it, and the lamp turns to GRadioR.
        radio.ToggleRadio();
        QCOMPARE(corner.LampName(), QStringLiteral("GRadioR"));
    }
    // The state goes back to its file at the end.
    QVERIFY(radio.SaveRadioState());
    TRadioState back;
    QVERIFY(ReadRadioState(folders.Family("KavRadio.ini"), back));
    QCOMPARE(back.StationName, QStringLiteral("Вести FM"));
    QCOMPARE(back.AutoPlay, false);
}

void RadioTest::aCountryWithoutTheStationChoosesItsFirst() {
    RadioFolders folders;
    QVERIFY(WriteRadioPackage(folders.Family("KavRadio02.dll")));
    QVERIFY(WriteFileReplacing(folders.Family("KavRadio.rad"), SampleStationList()));
    Radio radio;
    radio.CheckRadio(false);
    QVERIFY(radio.RadioAvailable());
    // The default station is in Russia's box and stays chosen there.
    auto box = radio.FillStationList(0);
    QVERIFY(box);
    QCOMPARE(box->Names.size(), 3);
    QCOMPARE(box->Selected, 0);
    QCOMPARE(box->Ids.value(1), QByteArray("MAYAKFM"));
    // Starting playback here means the country change below must also retune the live channel, not
    // just the state.
    radio.ToggleRadio();
    QVERIFY(radio.Channel());
    // The USA does not hold it: its first station is chosen and, playing, heard.
    box = radio.FillStationList(12);
    QVERIFY(box);
    QCOMPARE(box->Names, QStringList({QStringLiteral("KEXP 90.3 Seattle"), QStringLiteral("SomaFM Groove Salad")}));
    QCOMPARE(box->Selected, 0);
    QCOMPARE(radio.State().StationName, QStringLiteral("KEXP 90.3 Seattle"));
    QCOMPARE(radio.State().StationCountry, QStringLiteral("USA"));
    QCOMPARE(radio.State().StationLogo, QStringLiteral("RRADIO_LOGO_KEXPSEA"));
    QVERIFY(radio.Channel());
    QCOMPARE(radio.Channel()->Address(), QByteArray("http://127.0.0.1:9/kexp"));
    // A country without stations shows an empty box and changes nothing.
    box = radio.FillStationList(27);
    QVERIFY(box);
    QVERIFY(box->Names.isEmpty());
    QCOMPARE(radio.State().StationName, QStringLiteral("KEXP 90.3 Seattle"));
    // An identifier the list lacks leaves the default logo.
    radio.ChooseStation("NOWHERE");
    QCOMPARE(radio.State().StationLogo, QStringLiteral("RRADIO_LOGO_RADIOUN"));
}

// No state file is written, so the default volume of 30 applies, and the channel reports 0.3.
void RadioTest::togglingPlaysTheStationAtItsVolume() {
    RadioFolders folders;
    QVERIFY(WriteRadioPackage(folders.Family("KavRadio02.dll")));
    QVERIFY(WriteFileReplacing(folders.Family("KavRadio.rad"), SampleStationList()));
    Radio radio;
    radio.CheckRadio(false);
    QSignalSpy changed(&radio, &Radio::Changed);
    // The URL is set straight on the state, so the next toggle plays that address.
    radio.State().StationUrl = "http://127.0.0.1:9/avto";
    radio.ToggleRadio();
    QVERIFY(radio.Playing());
    QVERIFY(radio.Channel());
    QCOMPARE(radio.Channel()->Address(), radio.State().StationUrl);
    QCOMPARE(qRound(radio.Channel()->Volume() * 100), 30);
    // Plus at 100 does nothing; minus at 0 neither.
    while (radio.VolumeUp()) {}
    QCOMPARE(radio.State().Volume, 100);
    QVERIFY(!radio.VolumeUp());
    QCOMPARE(qRound(radio.Channel()->Volume() * 100), 100);
    while (radio.VolumeDown()) {}
    QCOMPARE(radio.State().Volume, 0);
    // Toggling off also drops the channel, so Channel() returns null.
    radio.ToggleRadio();
    QVERIFY(!radio.Playing());
    QVERIFY(!radio.Channel());
    QVERIFY(changed.count() >= 2);
}

// The status and body are served as the downloaded list. A 404 with a good body, an HTML page
// holding a station-shaped line, and plain text all leave the old list alone. Only a 200 with real
// station lines replaces it.
void RadioTest::theServerListReplacesTheOldOnlyWhenGood_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("a good list") << 200 << SampleStationList() << true;
    QTest::newRow("not found") << 404 << SampleStationList() << false;
    QTest::newRow("a web page") << 200 << QByteArray("<html><body>RUS#AVTORAD#A#B#http://a#L#</body></html>") << false;
    QTest::newRow("text without stations") << 200 << QByteArray("nothing\r\nhere\r\n") << false;
}

// Only an old server list (.ser) exists, with no .rad file, so the radio starts unavailable.
// CheckRadio(true) asks the loopback server for /downloads/zirur/cards/KavRadio.rad, and
// ListPending stays true until the reply is handled.
void RadioTest::theServerListReplacesTheOldOnlyWhenGood() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, replaced);
    RadioFolders folders;
    QVERIFY(WriteRadioPackage(folders.Family("KavRadio02.dll")));
    const QByteArray old = AnsiBytes(QStringLiteral("USA#OLDLIST#Old#USA#http://old.example#L#\r\n"));
    QVERIFY(WriteFileReplacing(folders.Family("KavRadio.ser"), old));
    LoopbackWeb web;
    web.Replies.insert("/downloads/zirur/cards/KavRadio.rad", {status, "text/plain", body});
    Radio radio;
    radio.SetDownloadBase(web.Base().toStdString());
    radio.CheckRadio(true);
    QVERIFY(radio.ListPending());
    QVERIFY(!radio.RadioAvailable());
    // QTRY_VERIFY keeps running the event loop, so the server and the radio's request can exchange
    // bytes before the check passes.
    QTRY_VERIFY(!radio.ListPending());
    QCOMPARE(web.Requests, 1);
    QCOMPARE(radio.RadioAvailable(), replaced);
    QFile ser(folders.Family("KavRadio.ser"));
    QVERIFY(ser.open(QIODevice::ReadOnly));
    // The .ser file holds the downloaded bytes only when they were good; otherwise the old bytes
    // stay.
    QCOMPARE(ser.readAll(), replaced ? body : old);
    // In every row, no KavRadio.rad file is left behind in the family folder.
    QVERIFY(!QFile::exists(folders.Family("KavRadio.rad")));
    // The replaced list is the sample, so the USA has two stations.
    if (replaced) QCOMPARE(radio.FillStationList(12)->Names.size(), 2);
}

// The loopback server serves a 3-second tone as audio/wav, and the stream gets its full URL as
// Latin-1 bytes.
void RadioTest::aLoopbackStationPlays() {
    LoopbackWeb web;
    web.Replies.insert("/demo.wav", {200, "audio/wav", ToneWav(3.0)});
    AudioStream stream((web.Base() + QStringLiteral("/demo.wav")).toLatin1());
    stream.SetVolume(0.3);
    stream.Play();
    // The stream opens and says so, with or without a sound card.
    auto opened = [&stream] {
        const int s = stream.Status();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferingMedia || s == QMediaPlayer::BufferedMedia ||
               s == QMediaPlayer::EndOfMedia;
    };
    QTRY_VERIFY_WITH_TIMEOUT(opened(), 15000);
    QVERIFY(web.Requests >= 1);
    if (!AudioStream::HaveAudioOutput())
        QSKIP("This machine has no audio output: the stream opened, its position is not checked.");
    // A rising position is checked only where audio output exists, since the skip above ends the
    // test on machines without it.
    QTRY_VERIFY_WITH_TIMEOUT(stream.Position() > 0, 15000);
    QVERIFY(stream.Length() > 2000);
    stream.Stop();
    QVERIFY(!stream.Playing());
}

// Each of the three addresses must end in InvalidMedia, not playing and with length 0. The first
// is a port that was just freed, so the connection is refused; the second is malformed; the third
// is empty.
void RadioTest::aStreamThatCannotOpenPlaysNothing() {
    // Nothing listens there, or the address is none: no sound, no message, no crash.
    QTcpServer closed;
    // Port 0 lets the system pick a free port, which is closed again below so that nothing listens
    // on it.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QByteArray nowhere = QStringLiteral("http://127.0.0.1:%1/none.mp3").arg(closed.serverPort()).toLatin1();
    closed.close();
    for (const QByteArray& address : {nowhere, QByteArray("::not an address::"), QByteArray()}) {
        AudioStream stream(address);
        stream.SetVolume(0.5);
        stream.Play();
        QTRY_COMPARE_WITH_TIMEOUT(stream.Status(), int(QMediaPlayer::InvalidMedia), 10000);
        QVERIFY(!stream.Playing());
        QCOMPARE(stream.Length(), 0);
        stream.Stop();
    }
}

// The corner is hidden at the small window and the first average size, and shown at the second
// average size and the large one.
void RadioTest::theCornerShowsAtTheLargerSizes() {
    const std::pair<int, bool> sizes[] = {{SmallWindow, false}, {AverageWindow1, false}, {AverageWindow2, true}, {LargeWindow, true}};
    for (const auto& [size, shown] : sizes) QCOMPARE(RadioCorner::ShownAt(ScaleFor(size)), shown);
}

// The player becomes ready only at five tracks, so four lines must stay not ready.
void RadioTest::theMusicPlayerNeedsFiveTracks_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("ready");
    QTest::newRow("four lines") << 4 << false;
    QTest::newRow("five lines") << 5 << true;
}

// Each playlist line is named Kav_Band~Tune_N.mp3. The menu is sized to the large window's table,
// because the button positions below are measured from its bottom edge.
void RadioTest::theMusicPlayerNeedsFiveTracks() {
    QFETCH(int, lines);
    QFETCH(bool, ready);
    LoopbackWeb web;
    QByteArray page;
    for (int i = 1; i <= lines; ++i) page += "Kav_Band~Tune_" + QByteArray::number(i) + ".mp3\r\n";
    web.Replies.insert("/musik/_playlist.html", {200, "text/html", page});
    TrackPlayer player;
    QWidget menu;
    menu.resize(ScaleFor(LargeWindow).Table);
    MusicButtons buttons(player, &menu);
    menu.show();
    player.LoadPlaylist(web.Base() + QStringLiteral("/musik/_playlist.html"));
    QTRY_COMPARE(player.Tracks().size(), lines);
    QCOMPARE(player.Ready(), ready);
    buttons.Place(ScaleFor(LargeWindow), true);
    // Buttons 1 to 3 are visible only when the playlist is ready.
    for (int k = 1; k <= 3; ++k) QCOMPARE(buttons.Button(k)->isVisible(), ready);
    if (!ready) {
        QVERIFY(!player.Stream());
        return;
    }
    // A random track waits at volume 50, with its stream made but not played.
    QCOMPARE(player.Volume(), 50);
    // The hint turns underscores into spaces and the tilde into "  :  ", giving "Kav Band  :  Tune
    // N".
    QVERIFY(player.Hint().startsWith(QStringLiteral("Kav Band  :  Tune ")));
    QVERIFY(player.Stream());
    QVERIFY(player.Stream()->Address().startsWith((web.Base() + QStringLiteral("/musik/Kav_Band~Tune_")).toLatin1()));
    // The buttons sit 70 pixels above the menu's bottom, at x 10 and x 140.
    QCOMPARE(buttons.Button(1)->pos(), QPoint(10, menu.height() - 70));
    QCOMPARE(buttons.Button(3)->pos(), QPoint(140, menu.height() - 70));
    QCOMPARE(buttons.Button(1)->toolTip(), player.Hint());
    QCOMPARE(buttons.Button(1)->PictureName(), QStringLiteral("MP_Play"));
    QTest::mouseClick(buttons.Button(1), Qt::LeftButton);
    QVERIFY(player.IsPlaying());
    QCOMPARE(buttons.Button(1)->PictureName(), QStringLiteral("MP_Pause"));
    // On button 3, a click at x 50 raises the volume by 5, from 50 to 55. A click at x 10 lowers
    // it by 5, so two clicks give 55, then 50, then 45, and the stream follows.
    QTest::mouseClick(buttons.Button(3), Qt::LeftButton, {}, QPoint(50, 30));
    QCOMPARE(player.Volume(), 55);
    QTest::mouseClick(buttons.Button(3), Qt::LeftButton, {}, QPoint(10, 30));
    QTest::mouseClick(buttons.Button(3), Qt::LeftButton, {}, QPoint(10, 30));
    QCOMPARE(player.Volume(), 45);
    QCOMPARE(qRound(player.Stream()->Volume() * 100), 45);
    // Button 2 may leave the player on a different stream, so the volume is checked again on the
    // stream the player now holds.
    QTest::mouseClick(buttons.Button(2), Qt::LeftButton);
    QVERIFY(player.IsPlaying());
    QCOMPARE(qRound(player.Stream()->Volume() * 100), 45);
    // The small window has no room for them.
    buttons.Place(ScaleFor(SmallWindow), true);
    QVERIFY(!buttons.Button(1)->isVisible());
}

QTEST_MAIN(RadioTest)
#include "radio_qtest.moc"
