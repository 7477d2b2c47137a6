// The menu clocks' arithmetic and the world figure of each minute kind, read from
// the real service with posted data and from a service that is gone.
#include <gtest/gtest.h>

#include "clock_figures.h"
#include "lang.h"
#include "service_harness.h"
#include "world_test_data.h"

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

// Windowed sizes decide by size alone, while full screen depends on the client area. 1600×1000 and
// 1920×860 show the panels; 1290×900 and 1920×850 do not.
TEST(ClockFigures, PanelsShowOnlyAtLargeSizes) {
    struct Case {
        int Size;
        QSize Client;
        bool Shown;
    } cases[] = {
        {SmallWindow, {}, false},        {AverageWindow1, {}, false},      {AverageWindow2, {}, true},
        {LargeWindow, {}, true},         {FullScreen, {1600, 1000}, true}, {FullScreen, {1290, 900}, false},
        {FullScreen, {1920, 860}, true}, {FullScreen, {1920, 850}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClocksShown(ScaleFor(c.Size, c.Client)), c.Shown) << c.Size << " " << c.Client.width() << "x"
                                                                    << c.Client.height();
    // Whatever the size, a card scale below 1.6 hides them.
    TableScale small = ScaleFor(LargeWindow);
    small.Cs = 1.5;
    EXPECT_FALSE(ClocksShown(small));
}

TEST(ClockFigures, PlaceKindAndSchedule) {
    // Under a picture at (140, 160), 200 high, above a button at top 450: the gap of
    // 90 is halved and the panel's middle sits in it.
    EXPECT_EQ(ClockPlace(QRect(140, 160, 100, 200), QRect(80, 450, 200, 60)), QRect(133, 369, 115, 64));
    // The expected kinds fit minute mod 7 plus 1: minute 7 gives 1, minute 13 gives 7, and minute
    // 8 below gives 2.
    EXPECT_EQ(FigureKindAt(QTime(14, 7, 1)), 1);
    EXPECT_EQ(FigureKindAt(QTime(14, 13, 1)), 7);
    // Shown returns the kind of the minute being shown. Tick returns a kind only on the first tick
    // in second 1 of a later minute, and nothing on any other tick.
    FigureSchedule s;
    EXPECT_EQ(s.Shown(QTime(14, 7, 1)), 1);
    EXPECT_EQ(s.Tick(QTime(14, 7, 1, 500)), std::nullopt);  // drawn at showing, not again in that second
    EXPECT_EQ(s.Tick(QTime(14, 7, 2)), std::nullopt);
    // Still second 0 of minute 8, so there is no new kind yet.
    EXPECT_EQ(s.Tick(QTime(14, 8, 0, 980)), std::nullopt);
    // First tick in second 1 of minute 8 returns kind 2, since 8 mod 7 + 1 = 2.
    EXPECT_EQ(s.Tick(QTime(14, 8, 1, 10)), std::optional<int>(2));
    EXPECT_EQ(s.Tick(QTime(14, 8, 1, 30)), std::nullopt);
    EXPECT_EQ(s.Tick(QTime(14, 13, 0, 990)), std::nullopt);
    EXPECT_EQ(s.Tick(QTime(14, 13, 1)), std::optional<int>(7));
}

TEST(ClockFigures, CountsShortenAndDigitsTakeTheirPlaces) {
    struct Case {
        qint64 Value;
        const char* Text;
        const char* Letter;
    } cases[] = {{0, "0", ""},         {999, "999", ""},       {1000, "1", "K"},         {999999, "999", "K"},
                 {1234567, "1", "M"},  {999999999, "999", "M"}, {5000000000, "5", "G"}};
    // Below 1000 the number stands as it is. Larger numbers are cut down to thousands, millions or
    // billions with the letter K, M or G, and the remainder is dropped, not rounded: 999999 gives
    // 999 K and 1234567 gives 1 M.
    for (const Case& c : cases) {
        QString letter;
        EXPECT_EQ(ShortCount(c.Value, &letter), QString::fromLatin1(c.Text)) << c.Value;
        EXPECT_EQ(letter, QString::fromLatin1(c.Letter)) << c.Value;
    }
    // X holds the digits' left positions: three digits step 20 from 29, and six digits step 9 from
    // 15. Seven digits have no layout and give an empty list. Size is left invalid for three
    // digits and set to 15×40 for four.
    EXPECT_EQ(DigitPlacesFor(1).X, QList<int>{50});
    EXPECT_EQ(DigitPlacesFor(3).X, (QList<int>{29, 49, 69}));
    EXPECT_FALSE(DigitPlacesFor(3).Size.isValid());
    EXPECT_EQ(DigitPlacesFor(4).Size, QSize(15, 40));
    EXPECT_EQ(DigitPlacesFor(6).X, (QList<int>{15, 24, 33, 42, 51, 60}));
    EXPECT_TRUE(DigitPlacesFor(7).X.isEmpty());
}

TEST(ClockFigures, EveryKindFromTheServiceAndWithoutIt) {
    // Language 0 is the language the expected hints below are written in.
    SetLanguage(0);
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service.BaseUrl());
    WebService gone;
    gone.Endpoints = WebEndpoints::ForBase(QStringLiteral("http://127.0.0.1:9"));

    // An empty world first: the leaders' tables have no first entry.
    for (int kind : {3, 4, 5}) {
        const WorldFigure f = ComposeFigure(kind, false, ReadFigure(web, kind, false, {}));
        EXPECT_EQ(f.Text, QStringLiteral("00")) << kind;
        EXPECT_TRUE(f.Hint.endsWith(QStringLiteral(": No"))) << f.Hint.toStdString();
    }
    EXPECT_EQ(ComposeFigure(1, false, ReadFigure(web, 1, false, {})).Text, QStringLiteral("0"));  // no games yet

    // Posts the world data the cases below expect.
    ASSERT_TRUE(pelko::testing::SeedWorld(web));
    // Gives the text, letter, icon and hint for each kind, plus the hint when the service is gone.
    // Kind 6 depends on LoggedIn: the logged-in case expects the Kavs figure, the guest case the
    // member count.
    struct Case {
        int Kind;
        bool LoggedIn;
        const char* Text;
        char Letter;
        const char* Icon;
        const char* Hint;
        const char* HintGone;
    } cases[] = {
        {1, false, "50", 'R', "Windows", "Dynamic IQ for Windows (percent)", "Dynamic IQ for Windows (percent): NO CONNECT"},
        {2, false, "4", 'A', "Windows", "Games played with PC", "Games played with PC: NO CONNECT"},
        {3, false, "1500", 'G', "Windows", "Best Windows Player: Boris", "Best Windows Player: NO CONNECT"},
        {4, false, "700", 'Y', "Android", "Best Android Player: Droid", "Best Android Player: NO CONNECT"},
        {5, false, "800", 'V', "Account48", "The best player of games from under the account: Ruler",
         "The best player of games from under the account: NO CONNECT"},
        {6, true, "10", 'L', "GKavs128", "Kavs", "Kavs: NO CONNECT"},
        // A guest sees the member count in the Kavs minutes, in the Kavs digits.
        {6, false, "2", 'L', "Account48", "Club members: ", "Club members:  NO CONNECT"},
        {7, false, "2", 'N', "Account48", "Club members: ", "Club members:  NO CONNECT"},
    };
    for (const Case& c : cases) {
        // The same nick goes to every read.
        const QString nick = QStringLiteral("Second");
        const WorldFigure f = ComposeFigure(c.Kind, c.LoggedIn, ReadFigure(web, c.Kind, c.LoggedIn, nick));
        EXPECT_TRUE(f.Connected) << c.Kind;
        EXPECT_EQ(f.Text, QString::fromLatin1(c.Text)) << c.Kind;
        EXPECT_EQ(f.Letter, QLatin1Char(c.Letter)) << c.Kind;
        EXPECT_EQ(f.Icon, QString::fromLatin1(c.Icon)) << c.Kind;
        EXPECT_EQ(f.Hint, QString::fromLatin1(c.Hint)) << c.Kind;
        // Against the unreachable address, each kind must report not connected, show "00" and give
        // the NO CONNECT hint.
        const WorldFigure g = ComposeFigure(c.Kind, c.LoggedIn, ReadFigure(gone, c.Kind, c.LoggedIn, nick));
        EXPECT_FALSE(g.Connected) << c.Kind;
        EXPECT_EQ(g.Text, QStringLiteral("00")) << c.Kind;
        EXPECT_EQ(g.Hint, QString::fromLatin1(c.HintGone)) << c.Kind;
    }
    // The first leader's flag comes through as the figure's Flag.
    EXPECT_EQ(ComposeFigure(3, false, ReadFigure(web, 3, false, {})).Flag, QStringLiteral("1-001"));
    // A hand-built answer tests the shortening without the service: kind 2 with 1234567 shows "1"
    // with the letter M, as ShortCount gives.
    FigureAnswer many;
    many.Ok = true;
    many.Number = 1234567;
    const WorldFigure shortened = ComposeFigure(2, false, many);
    EXPECT_EQ(shortened.Text, QStringLiteral("1"));
    EXPECT_EQ(shortened.Short, QStringLiteral("M"));
}
