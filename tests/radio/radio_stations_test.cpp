// The station list and the state file as bytes: good lines read, damaged ones
// skipped; the state's seven lines, its defaults and the volume pictures.
#include "file_write.h"
#include "music_playlist.h"
#include "radio_state.h"
#include "radio_stations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A raw station line and whether ParseStationLine should accept it.
struct LineCase {
    const char* Line;
    bool Good;
};

TEST(RadioStations, GoodLinesReadAndDamagedOnesAreSkipped) {
    // To be accepted, a line needs a known country code, a '#' right after the code and after the
    // identifier, all six fields and a non-empty address. A trailing CRLF is allowed, and a line
    // starting with '#' is a comment.
    const LineCase cases[] = {
        {"RUS#AVTORAD#Avto Moscow#Russian Federation#http://a.example/s#RRADIO_LOGO_AVTORADIO#", true},
        {"SK0#ARIRANG#Arirang#South Korea#http://b.example/s#RRADIO_LOGO_ARIRANG#\r\n", true},
        {"# RUS#COMMENT#a comment#x#http://c.example#L#", false},
        {"RUS#SHORT", false},                                          // too short
        {"RUSXAVTORAD#Avto#Russian Federation#http://a#L#", false},     // no "#" after the code
        {"RUS#AVTORADXAvto#Russian Federation#http://a#L#", false},     // no "#" after the identifier
        {"XYZ#AVTORAD#Avto#Nowhere#http://a.example/s#L#", false},      // unknown country code
        {"RUS#AVTORAD#Avto#Russian Federation#", false},               // fields missing
        {"RUS#AVTORAD#Avto#Russian Federation##L#", false},            // no address
        {"", false},
    };
    for (const LineCase& c : cases) EXPECT_EQ(ParseStationLine(c.Line).has_value(), c.Good) << c.Line;

    // The six '#'-separated fields map in order to Code, Id, Name, Country, Url and Logo.
    const auto s = ParseStationLine("UA0#ROKSUA0#Radio ROKS#Ukraine#http://online.example/RadioROKS#RRADIO_LOGO_ROKS#");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Code, "UA0");
    EXPECT_EQ(s->Id, "ROKSUA0");
    EXPECT_EQ(s->Name, "Radio ROKS");
    EXPECT_EQ(s->Country, "Ukraine");
    EXPECT_EQ(s->Url, "http://online.example/RadioROKS");
    EXPECT_EQ(s->Logo, "RRADIO_LOGO_ROKS");
}

// The list is encoded by AnsiBytes, and ParseStationList decodes the Cyrillic name back while
// skipping the comment and the broken line. LooksLikeStationList rejects empty input, HTML wrapped
// around a station-shaped line, plain text, and a good line followed by a NUL byte (28 bytes with
// the \0).
TEST(RadioStations, NamesAreWindows1251AndAListNeedsOneGoodLine) {
    const QByteArray list = AnsiBytes(QStringLiteral("# list\r\nRUS#AVTORAD#Авторадио Moscow#Russian Federation#"
                                                      "http://a.example/s#RRADIO_LOGO_AVTORADIO#\r\nbroken\r\n"));
    const QList<RadioStation> stations = ParseStationList(list);
    ASSERT_EQ(stations.size(), 1);
    EXPECT_EQ(stations[0].Name, QStringLiteral("Авторадио Moscow"));
    EXPECT_TRUE(LooksLikeStationList(list));
    for (const QByteArray& junk : {QByteArray(), QByteArray("<!DOCTYPE html><html>RUS#AVTORAD#A#B#http://a#L#</html>"),
                                   QByteArray("just text\r\n"), QByteArray("RUS#AVTORAD#A#B#http://a#L#\0", 28)})
        EXPECT_FALSE(LooksLikeStationList(junk)) << junk.constData();
}

// The country codes are case-sensitive, and an unknown code gives -1. The indexes run from 0 to
// 27.
TEST(RadioStations, TheTwentyEightCountriesInTheirOrder) {
    EXPECT_EQ(RadioCountryIndex("RUS"), 0);
    EXPECT_EQ(RadioCountryIndex("USA"), 12);
    EXPECT_EQ(RadioCountryIndex("DE0"), 16);
    EXPECT_EQ(RadioCountryIndex("SK0"), 27);
    EXPECT_EQ(RadioCountryIndex("rus"), -1);
    EXPECT_STREQ(RadioCountries()[21].English, "Czech Republic");
}

TEST(RadioState, SevenLinesRoundTripAndBadNumbersKeepTheValueBefore) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("KavRadio.ini");
    TRadioState s = DefaultRadioState();
    EXPECT_EQ(s.StationName, QStringLiteral("Pelko Demo Radio"));  // our service's demo station
    EXPECT_EQ(s.StationLogo, "RRADIO_LOGO_PELKODM");
    EXPECT_EQ(s.Volume, 30);
    EXPECT_FALSE(s.AutoPlay);
    // A missing file leaves the defaults.
    EXPECT_FALSE(ReadRadioState(path, s));
    EXPECT_EQ(s.StationName, DefaultRadioState().StationName);

    s.StationName = QStringLiteral("Радио Маяк");
    s.StationUrl = "http://m.example/mayak";
    s.AutoPlay = true;
    s.Volume = 70;
    s.CountryFilter = 5;
    ASSERT_TRUE(WriteRadioState(path, s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The state is exactly seven CRLF-ended lines, and the last three are autoplay, volume and
    // country filter.
    EXPECT_EQ(bytes.count("\r\n"), 7);
    EXPECT_TRUE(bytes.endsWith("1\r\n70\r\n5\r\n"));
    TRadioState back = DefaultRadioState();
    ASSERT_TRUE(ReadRadioState(path, back));
    EXPECT_EQ(back.StationName, s.StationName);
    EXPECT_EQ(back.StationUrl, s.StationUrl);
    EXPECT_TRUE(back.AutoPlay);
    EXPECT_EQ(back.Volume, 70);
    EXPECT_EQ(back.CountryFilter, 5);

    // Only "1" plays; numbers that do not read or lie outside keep the value before.
    ASSERT_TRUE(WriteFileReplacing(path, "A\r\nhttp://x\r\nC\r\nL\r\nyes\r\n250\r\nx7\r\n"));
    TRadioState odd = DefaultRadioState();
    ASSERT_TRUE(ReadRadioState(path, odd));
    EXPECT_EQ(odd.StationName, "A");
    EXPECT_FALSE(odd.AutoPlay);
    EXPECT_EQ(odd.Volume, 30);
    EXPECT_EQ(odd.CountryFilter, 0);
}

TEST(RadioState, VolumePictures) {
    // Every case fits the tenth of the volume rounded up. For example, 11 gives 2, 30 gives 3 and
    // 91 gives 10, while 0 stays 00.
    const std::pair<int, const char*> cases[] = {{0, "RRADIO_VOLUME00"},  {1, "RRADIO_VOLUME01"},  {10, "RRADIO_VOLUME01"},
                                                 {11, "RRADIO_VOLUME02"}, {30, "RRADIO_VOLUME03"}, {91, "RRADIO_VOLUME10"},
                                                 {100, "RRADIO_VOLUME10"}};
    for (const auto& [volume, name] : cases) EXPECT_EQ(VolumePictureName(volume), QLatin1String(name)) << volume;
}

}  // namespace

namespace {

TEST(MusicPlaylist, LinesBecomeTracks) {
    const QByteArray page = "Old_Kav~Morning_Waltz.mp3\r\nNo Tilde.mp3\n\nКав~Вальс.MP3\n";
    // Empty lines are dropped and each remaining line is appended to the base URL. Text before '~'
    // is the artist and text after it is the title, with underscores turned into spaces and the
    // extension removed even in upper case. Without a tilde the artist is empty. Three tracks are
    // too few to be ready.
    const QList<MusicTrack> tracks = ParsePlaylist(page, QStringLiteral("http://127.0.0.1:8650/musik/"));
    ASSERT_EQ(tracks.size(), 3);
    EXPECT_EQ(tracks[0].Url, "http://127.0.0.1:8650/musik/Old_Kav~Morning_Waltz.mp3");
    EXPECT_EQ(tracks[0].Artist, "Old Kav");
    EXPECT_EQ(tracks[0].Title, "Morning Waltz");
    EXPECT_EQ(tracks[1].Artist, "");
    EXPECT_EQ(tracks[1].Title, "No Tilde");
    EXPECT_EQ(tracks[2].Artist, QStringLiteral("Кав"));
    EXPECT_EQ(tracks[2].Title, QStringLiteral("Вальс"));
    EXPECT_FALSE(PlaylistReady(tracks));
}

TEST(MusicPlaylist, VolumeClicks) {
    struct Case {
        int Volume, X, After;
    };
    // A click at x 35 or more raises the volume by 5, capped at 100, so 95 becomes 100. A click
    // from x 1 to 25 lowers it by 5, floored at 0. Clicks at x 26 to 34 and at 0 change nothing.
    const Case cases[] = {{50, 35, 55}, {50, 60, 55}, {100, 50, 100}, {50, 34, 50}, {50, 26, 50},
                          {50, 25, 45}, {50, 1, 45},  {50, 0, 50},    {0, 10, 0},   {95, 40, 100}};
    for (const Case& c : cases) EXPECT_EQ(VolumeAfterClick(c.Volume, c.X), c.After) << c.Volume << " at " << c.X;
}

}  // namespace
