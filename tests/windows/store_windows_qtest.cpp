// The award and top-ten windows as the player sees them: the texts and sound for
// each kind of result, Escape and Enter, and the top ten read from a real club file.
// Then the four window looks of every store window and the about window, with a
// real KavCGraph1.dll in a temporary family folder, and without one.
#include "about_window.h"
#include "attention_window.h"
#include "award_window.h"
#include "help_window.h"
#include "kav_cards_button_widget.h"
#include "options_window.h"
#include "speed_window.h"
#include "club_members.h"
#include "gif_writer.h"
#include "graphics_source.h"
#include "history_file.h"
#include "history_window.h"
#include "lang.h"
#include "package_writer.h"
#include "program_faces.h"
#include "program_folders.h"
#include "score_info_window.h"
#include "settings.h"
#include "test_images.h"
#include "top_ten_window.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace pelko;

// Each private slot is one QtTest function; a _data slot fills the rows its same-named test runs
// one by one, and cleanup runs after every test function. Tests that need window looks call
// MakeFamily first, since it resets settings_ and attention_ and installs the looks afresh for
// that row.
class StoreWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void awardTexts_data();
    void awardTexts();
    void awardClosesWithEscapeAndPlaysOnce();
    void topTenShowsTheBestCycles();
    void scoreInfoShowsTheFigures();
    void scoreInfoShowsTheVerdict_data();
    void scoreInfoShowsTheVerdict();
    void scoreInfoTakesTheTableScale_data();
    void scoreInfoTakesTheTableScale();
    void scoreInfoFontsFollowTheScales_data();
    void scoreInfoFontsFollowTheScales();
    void scoreInfoScrollIs315By400();
    void scoreInfoAnimationsFollowThePlay_data();
    void scoreInfoAnimationsFollowThePlay();
    void topTenAnimations_data();
    void topTenAnimations();
    void awardAnimations_data();
    void awardAnimations();
    void awardHeaderSpansTheWindow();
    void decoratedAwardShowsThePlaceAlone();
    void dialogButtonsAreCardButtons_data();
    void dialogButtonsAreCardButtons();
    void looksGiveTheirHeights_data();
    void looksGiveTheirHeights();
    void decoratedLookDrawsYellowOnTheBackdrop_data();
    void decoratedLookDrawsYellowOnTheBackdrop();
    void iconStepsOnItsTimer();
    void missingPackageFallsBackToStyle2Once_data();
    void missingPackageFallsBackToStyle2Once();
    void cleanup();
    void shots();

private:
    // A family folder with a program folder inside; with `package`, a small
    // KavCGraph1.dll in the family folder holding every picture these windows ask for.
    void MakeFamily(bool package);
    // Builds one window by short name for the row-driven tests; any name not matched, such as
    // "topten", gives the top-ten window.
    std::unique_ptr<QWidget> Open(const QString& window);

    // Created once with the test object, so every row shares the same family folder.
    QTemporaryDir family_;
    // The settings the installed looks read and may rewrite on fallback; MakeFamily replaces them
    // with defaults.
    TSettings settings_;
    // Lines reported for the attention window by the graphics source callback.
    QStringList attention_;
};

namespace {

// Colour of every backdrop JPEG in the test package; JPEG may shift it slightly, so tests compare
// it within 3.
const QColor kBackdrop(40, 0, 60);
// Frame k of the icon strips is drawn in colour k.
QColor FrameColour(int k) { return QColor::fromHsv((k - 1) * 36, 255, 255); }
// The first frame of the package's GifA .. GifG.
QColor LetterColour(char letter) { return QColor::fromHsv((letter - 'A') * 50, 255, 255); }

// The letter whose colour lies nearest to `c` (the GIF palette may round colours).
char NearestLetter(const QColor& c) {
    char best = '?';
    // Starts far above any real distance, so the first letter always becomes the best so far.
    int bestDistance = 1 << 30;
    for (char letter = 'A'; letter <= 'G'; ++letter) {
        const QColor l = LetterColour(letter);
        // Sum of channel differences; e.g. letter A is pure red (255, 0, 0), so a rounded (250, 3,
        // 0) lies 5 + 3 + 0 = 8 away.
        const int d = qAbs(l.red() - c.red()) + qAbs(l.green() - c.green()) + qAbs(l.blue() - c.blue());
        if (d < bestDistance) bestDistance = d, best = letter;
    }
    // Colours 120 or more from every letter give '?'.
    return bestDistance < 120 ? best : '?';
}

// The letters shown by the still players among `players`, left to right, top to bottom.
QString ShownLetters(QWidget* window, const QList<AnimationPlayer*>& players) {
    // One grab of the whole window, sampled at each player's centre; the callers use it only while
    // the players stand still.
    const QImage shot = window->grab().toImage();
    QString letters;
    for (const AnimationPlayer* player : players)
        letters += QLatin1Char(NearestLetter(shot.pixelColor(player->geometry().center())));
    return letters;
}

using pelko::testing::Encoded;
using pelko::testing::Filled;

// Exact match anywhere in the inclusive rectangle; Qt returns an invalid colour for points outside
// the image, which never matches.
bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

}  // namespace

void StoreWindowsTest::MakeFamily(bool package) {
    // The folder is made once per test object and reused by every row.
    QVERIFY(family_.isValid());
    QDir(family_.path()).mkpath(QStringLiteral("Pelko"));
    SetProgramFolder(family_.path() + QStringLiteral("/Pelko"));
    // Keeps rows with package false from seeing a file an earlier row wrote.
    QFile::remove(family_.path() + QStringLiteral("/KavCGraph1.dll"));
    SetLanguage(kEnglish);
    // Fresh settings per row, so a look set or a fallback written by an earlier row does not carry
    // over.
    settings_ = TSettings();
    attention_.clear();
    // The callback appends every line the source reports; tests then expect attention_ empty with
    // a package, or holding exactly one line without one.
    InstallWindowLooks(&settings_, PackageGraphicsSource([this](const QStringList& lines) { attention_ << lines; }));
    if (!package) return;
    QList<PackageEntry> entries;
    // The strip is ten 48 x 48 frames side by side, frame k (from 1) at x = 48 (k - 1) in
    // FrameColour(k); e.g. frame 3 fills x 96 to 143.
    QImage strip(480, 48, QImage::Format_ARGB32);
    for (int k = 1; k <= 10; ++k)
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) strip.setPixelColor(48 * (k - 1) + x, y, FrameColour(k));
    // Each window name gets a JPEG backdrop GForm<name> and an English title GForm<name>Eng.
    for (const char* w : {"Count", "History", "About", "EndG", "TopTen", "Opt"}) {
        const QString name = QString::fromLatin1(w);
        entries << PackageEntry{"JPEG", "GForm" + name, Encoded(Filled(64, 64, kBackdrop), "JPEG")};
        entries << PackageEntry{"RCDATA", "GForm" + name + "Eng", Encoded(Filled(120, 40, QColor(200, 160, 40)), "PNG")};
    }
    // The same strip picture serves as every window's icon.
    for (const char* icon : {"GIcon48COunt", "GIcon48History", "GIcon48About", "GIcon48EndG", "GIcon48WT", "GIcon48Opt"})
        entries << PackageEntry{"RCDATA", QString::fromLatin1(icon), Encoded(strip, "PNG")};
    // GifA .. GifG: three frames, the first in the letter's own colour.
    for (char letter = 'A'; letter <= 'G'; ++letter) {
        // Three 60 x 75 frames, the size the club players are checked to have; only the first
        // frame has the letter's colour, so a player still on frame 0 shows which Gif it loaded.
        GifWriter gif;
        for (const QColor& c : {LetterColour(letter), QColor(Qt::blue), QColor(Qt::green)})
            gif.AddFrame(Filled(60, 75, c), 50);
        entries << PackageEntry{"GIF", QStringLiteral("Gif") + QLatin1Char(letter), gif.Encode()};
    }
    // One grey header picture per window, plus GFormCountL.
    for (const char* header : {"CountInfo", "HistoryEng", "AboutEng", "EndGameEng", "TopTenEng", "GFormCountL", "OptionsEng"})
        entries << PackageEntry{"RCDATA", QString::fromLatin1(header), Encoded(Filled(200, 40, QColor(90, 90, 100)), "PNG")};
    QString error;
    // A failed check here returns only from MakeFamily; the failure is recorded and the calling
    // test goes on.
    QVERIFY2(WritePackage(family_.path() + QStringLiteral("/KavCGraph1.dll"), entries, &error), qPrintable(error));
}

std::unique_ptr<QWidget> StoreWindowsTest::Open(const QString& window) {
    const QString font = QStringLiteral("Comic Sans MS");
    if (window == QLatin1String("count")) {
        // The figures are padded strings; scoreInfoShowsTheFigures checks they are shown trimmed.
        const TCount count{" 12", " 12", "   100", "   -30", "    70", "  1,50", "  1,20"};
        return std::make_unique<ScoreInfoWindow>(count, QStringLiteral("Tester"), font, AccountLamp::NotLoggedIn);
    }
    // MakeFamily writes no history file; only shots adds entries to this one.
    if (window == QLatin1String("history"))
        return std::make_unique<HistoryWindow>(family_.path() + QStringLiteral("/Pelko/History"), SystemHistoryFormats(), false);
    if (window == QLatin1String("about")) return std::make_unique<AboutWindow>();
    if (window == QLatin1String("attention")) return std::make_unique<AttentionWindow>(QStringList{QStringLiteral("Line")});
    if (window == QLatin1String("help")) return std::make_unique<HelpWindow>(kEnglish);
    // The options window reads the real package itself.
    if (window == QLatin1String("options")) return std::make_unique<OptionsWindow>(settings_, true);
    if (window == QLatin1String("award")) {
        AwardInfo info;
        info.AwardPlace = 3;
        info.AwardScore = 420;
        return std::make_unique<AwardWindow>(info, font, nullptr);
    }
    // The club file in the program folder exists only after shots copies it in.
    return std::make_unique<TopTenWindow>(family_.path() + QStringLiteral("/Pelko/Pelko.clb"), false, QImage(), font);
}

// Runs after every test function and installs null settings with an empty source.
void StoreWindowsTest::cleanup() { InstallWindowLooks(nullptr, {}); }

// Four rows per window: header styles 1 to 3 plain, then decorated with style 2; e.g. "about style
// 3" expects 280 and "award decorated" 440.
void StoreWindowsTest::looksGiveTheirHeights_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("decorated");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("height");
    const struct {
        const char* Window;
        int Heights[4];  // style 1, 2, 3, decorated
    } windows[] = {{"count", {510, 525, 560, 525}},
                   {"history", {475, 490, 516, 490}},
                   {"about", {238, 254, 280, 260}},
                   {"award", {604, 620, 676, 440}},
                   {"topten", {700, 700, 700, 700}},
                   {"options", {360, 375, 410, 400}}};
    for (const auto& w : windows) {
        for (int style = 1; style <= 3; ++style)
            QTest::addRow("%s style %d", w.Window, style) << w.Window << false << style << w.Heights[style - 1];
        QTest::addRow("%s decorated", w.Window) << w.Window << true << 2 << w.Heights[3];
    }
}

// With the package present nothing falls back, so each window takes the asked-for look and both
// settings stay as set.
void StoreWindowsTest::looksGiveTheirHeights() {
    QFETCH(QString, window);
    QFETCH(bool, decorated);
    QFETCH(int, style);
    // MakeFamily resets settings_, so the look is set after it and before Open.
    MakeFamily(true);
    settings_.DecoratedWindows = decorated;
    settings_.HeaderStyle = uint8_t(style);
    const auto w = Open(window);
    QTEST(w->height(), "height");
    QVERIFY(attention_.isEmpty());
    QCOMPARE(settings_.DecoratedWindows, decorated);  // nothing fell back
    QCOMPARE(int(settings_.HeaderStyle), style);
}

// Each rectangle is where the window's yellow text falls in the decorated look; one exact (255,
// 255, 0) pixel inside it is enough.
void StoreWindowsTest::decoratedLookDrawsYellowOnTheBackdrop_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("text");  // where some yellow text must be
    QTest::newRow("count") << "count" << QRect(30, 82, 360, 30);
    QTest::newRow("about") << "about" << QRect(0, 68, 360, 38);
    QTest::newRow("award") << "award" << QRect(0, 70, 400, 50);
    QTest::newRow("topten") << "topten" << QRect(0, 71, 450, 28);
    QTest::newRow("options") << "options" << QRect(10, 66, 480, 280);
}

void StoreWindowsTest::decoratedLookDrawsYellowOnTheBackdrop() {
    QFETCH(QString, window);
    QFETCH(QRect, text);
    MakeFamily(true);
    settings_.DecoratedWindows = true;
    const auto w = Open(window);
    w->show();
    const QImage shot = w->grab().toImage();
    QVERIFY(HasColour(shot, text, QColor(255, 255, 0)));
    // The backdrop (stretched from the package's JPEG) shows in a free corner.
    const QColor corner = shot.pixelColor(w->width() - 3, w->height() / 2);
    // Red and blue within 3 of the backdrop allow for JPEG rounding.
    QVERIFY2(qAbs(corner.red() - kBackdrop.red()) <= 3 && qAbs(corner.blue() - kBackdrop.blue()) <= 3,
             qPrintable(corner.name()));
    // The title picture sits centred at the top.
    QCOMPARE(shot.pixelColor(w->width() / 2, 20), QColor(200, 160, 40));
    // With the package present, nothing may be reported.
    QVERIFY(attention_.isEmpty());
}

// Decorated score window: the icon must step on its own timer, and once stopped the grab at (38,
// 32), the middle of a 48 x 48 icon at (14, 8), must show the current frame's colour.
void StoreWindowsTest::iconStepsOnItsTimer() {
    MakeFamily(true);
    settings_.DecoratedWindows = true;
    ScoreInfoWindow w(TCount{}, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::LoggedIn);
    QVERIFY(w.Icon);
    w.show();
    const int first = w.Icon->Frame();
    QTRY_VERIFY(w.Icon->Frame() != first);
    // Stopping the timer before the grab keeps the frame read and the frame drawn the same.
    w.Icon->Timer48.stop();
    const QImage shot = w.grab().toImage();
    QCOMPARE(shot.pixelColor(14 + 24, 8 + 24).rgb(), FrameColour(w.Icon->Frame()).rgb());
    // The two club animations of local play run beside the button.
    QCOMPARE(w.Animations.size(), 2);
    // Three frames: the frame count of each Gif entry MakeFamily writes.
    QCOMPARE(w.Animations[0]->FrameCount(), 3);
    // QTRY waits until the second club player moves past its first frame.
    QTRY_VERIFY(w.Animations[1]->Frame() != 0);
}

// One row per look that needs the package: decorated, style 1 and style 3.
void StoreWindowsTest::missingPackageFallsBackToStyle2Once_data() {
    QTest::addColumn<bool>("decorated");
    QTest::addColumn<int>("style");
    QTest::newRow("decorated") << true << 2;
    QTest::newRow("style 1") << false << 1;
    QTest::newRow("style 3") << false << 3;
}

// Without the package, the first window sets the fallback: undecorated, style 2, and the count
// window at its style 2 height of 525.
void StoreWindowsTest::missingPackageFallsBackToStyle2Once() {
    QFETCH(bool, decorated);
    QFETCH(int, style);
    MakeFamily(false);
    settings_.DecoratedWindows = decorated;
    settings_.HeaderStyle = uint8_t(style);
    const auto count = Open(QStringLiteral("count"));
    QVERIFY(!settings_.DecoratedWindows);
    QCOMPARE(int(settings_.HeaderStyle), 2);
    QCOMPARE(count->height(), 525);
    // Later windows take style 2 without asking again.
    const auto about = Open(QStringLiteral("about"));
    // 254 is the about window's style 2 height, as in looksGiveTheirHeights.
    QCOMPARE(about->height(), 254);
    // Exactly one line for two windows.
    QCOMPARE(attention_, QStringList{QStringLiteral("Can`t find the file KavCGraph1.dll")});
}

// Place 1 plays WFiBest, place 4 WFiGood, place 0 WFiBads without a medal; for first place, Line4
// depends on the kind of play and is empty when logged in locally.
void StoreWindowsTest::awardTexts_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("play");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QString>("line4");
    QTest::addColumn<bool>("medal");
    // Plain ints, since the play column is declared as int.
    const int local = int(AwardPlay::LocalGuest), net = int(AwardPlay::Network), online = int(AwardPlay::OnlineRating);
    QTest::newRow("first, local") << 1 << local << "WFiBest" << "Your result - the best!" << "Result: 300"
                                  << "You become a Master of the Order!" << true;
    QTest::newRow("first, network") << 1 << net << "WFiBest" << "Your result - the best!" << "Result: 300"
                                    << "You become a Bachelor of the Order!" << true;
    QTest::newRow("first, logged in locally") << 1 << int(AwardPlay::LocalLoggedIn) << "WFiBest"
                                              << "Your result - the best!" << "Result: 300" << "" << true;
    QTest::newRow("fourth") << 4 << local << "WFiGood" << "Good result!" << "Result: 300"
                            << "You have hitted in top ten players!" << true;
    QTest::newRow("not entered") << 0 << local << "WFiBads" << "Your result keeps to wish best" << "Result: 300"
                                 << "You have not hitted in ten best players..." << false;
    // An online place far down the list keeps its number (no wrap to a small place).
    QTest::newRow("online place 300") << 300 << online << "WFiBads" << "Your result keeps to wish best"
                                      << "Result: 300 ; Place: 300" << "You have not hitted in ten best players..."
                                      << false;
    // A second far place; like 300, it is printed as given in Line3.
    QTest::newRow("online place 257") << 257 << online << "WFiBads" << "Your result keeps to wish best"
                                      << "Result: 300 ; Place: 257" << "You have not hitted in ten best players..."
                                      << false;
}

// The texts come from AwardTextsFor without a window; DrawAward must then give a 450 x 570 picture
// for every row.
void StoreWindowsTest::awardTexts() {
    QFETCH(int, place);
    QFETCH(int, play);
    AwardInfo info;
    info.AwardPlace = place;
    info.AwardScore = 300;
    info.Play = AwardPlay(play);
    const AwardTexts t = AwardTextsFor(info);
    QTEST(t.Sound, "sound");
    QTEST(t.Line2, "line2");
    QTEST(t.Line3, "line3");
    QTEST(t.Line4, "line4");
    QTEST(t.Medal, "medal");
    QCOMPARE(DrawAward(info, QStringLiteral("Comic Sans MS")).size(), QSize(450, 570));
}

// exec() blocks, so the key press is queued with a zero-time single shot to arrive once the
// dialog's loop runs.
void StoreWindowsTest::awardClosesWithEscapeAndPlaysOnce() {
    AwardInfo info;
    info.AwardPlace = 2;
    QStringList played;
    AwardWindow w(info, QStringLiteral("Comic Sans MS"), [&](const QString& s) { played << s; });
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Escape); });
    QCOMPARE(w.exec(), int(QDialog::Rejected));
    // The sound callback must run exactly once, with WFiGood for place 2.
    QCOMPARE(played, QStringList{QStringLiteral("WFiGood")});
}

void StoreWindowsTest::topTenShowsTheBestCycles() {
    QTemporaryDir dir;
    const QString clb = dir.path() + "/Pelko.clb";
    // Copies the club file from the source tree, so PELKO_SOURCE_DIR must be set.
    QVERIFY(QFile::copy(qEnvironmentVariable("PELKO_SOURCE_DIR") + "/data/Pelko.clb", clb));
    // QFile::copy keeps the source's permissions, so owner write is granted before StoreMember
    // writes to the copy.
    QFile::setPermissions(clb, QFile::ReadOwner | QFile::WriteOwner);
    // A cycle of 5000 goes to the top: its row is drawn in the red of places 1-3.
    StoreMember(clb, MakeMemberLine(QStringLiteral("Champion"), 1.0, 25, 5000, EncodePassword("")), true);
    TopTenWindow w(clb, false, QImage(), QStringLiteral("Comic Sans MS"));
    const QImage image = w.Image1();
    QCOMPARE(image.size(), QSize(450, 570));
    auto hasColour = [&](QRect r, QColor c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == c) return true;
        return false;
    };
    // Rows lie 33 pixels apart from y 150: place 1 in red, place 5 at 150 + 4 x 33 = 282 in navy.
    QVERIFY(hasColour(QRect(95, 150, 200, 30), QColor(255, 0, 0)));       // place 1
    QVERIFY(hasColour(QRect(95, 150 + 4 * 33, 200, 30), QColor(0, 0, 128)));  // place 5
    // Space on the button accepts the dialog.
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.Button1, Qt::Key_Space); });
    QCOMPARE(w.exec(), int(QDialog::Accepted));
}

void StoreWindowsTest::scoreInfoShowsTheFigures() {
    TCount count{" 12", " 12", "   100", "   -30", "    70", "  1,50", "  1,20"};
    ScoreInfoWindow w(count, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::NotLoggedIn);
    QCOMPARE(w.windowTitle(), QStringLiteral("Player:  Tester              "));
    const QStringList expected{"12", "12", "100", "-30", "70", "1,50", "1,20"};
    // Each value must equal its TCount string with the padding trimmed.
    for (int i = 0; i < 7; ++i) QCOMPARE(w.Values[size_t(i)]->text(), expected[i]);
    QCOMPARE(w.Captions[2]->text(), QStringLiteral("The initial score:"));
    // Return accepts the dialog.
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Return); });
    QCOMPARE(w.exec(), int(QDialog::Accepted));
}

// Scores are listed by seat, seat 3 being the player. Equal scores share a place and the next
// place is skipped: in the shared row, two at +70 are both 1st and the 0 is 3rd, printed without a
// sign.
void StoreWindowsTest::scoreInfoShowsTheVerdict_data() {
    QTest::addColumn<QList<int>>("scores");  // seats 1, 2, 3 (the player)
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("first") << QList<int>{40, -10, 70} << 1
                           << QStringList{"1st  Tester  +70", "2nd  West  +40", "3rd  East  -10"};
    QTest::newRow("second") << QList<int>{90, -10, 20} << 2
                            << QStringList{"1st  West  +90", "2nd  Tester  +20", "3rd  East  -10"};
    QTest::newRow("third") << QList<int>{90, 30, -120} << 3
                           << QStringList{"1st  West  +90", "2nd  East  +30", "3rd  Tester  -120"};
    QTest::newRow("first, shared") << QList<int>{70, 0, 70} << 1
                                   << QStringList{"1st  Tester  +70", "1st  West  +70", "3rd  East  0"};
}

// At the summing-up the window adds the player's place and the final scores, best
// first, and grows to hold them above "Ok".
void StoreWindowsTest::scoreInfoShowsTheVerdict() {
    QFETCH(QList<int>, scores);
    QFETCH(int, place);
    QFETCH(QStringList, lines);
    TTable table;
    // Index 0 is unused, so seat numbers index the names directly.
    const char* const names[4] = {"", "West", "East", "Tester"};
    for (int seat = 1; seat <= 3; ++seat) {
        table.Seat(seat).GameResult = scores[seat - 1];
        table.Seat(seat).Name = names[seat];
    }
    // The verdict is worked out from the table alone, before any window shows it.
    const GameVerdict verdict = VerdictOf(table);
    QCOMPARE(verdict.Place, place);
    QCOMPARE(VerdictLines(verdict), lines);

    ScoreInfoWindow w(TCount{}, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::NotLoggedIn);
    // No verdict labels exist until ShowVerdict is called.
    QVERIFY(!w.Verdict);
    const int heightBefore = w.height();
    w.ShowVerdict(verdict);
    QVERIFY(w.Verdict && w.FinalScores);
    const QStringList ordinals{"1st", "2nd", "3rd"};
    QCOMPARE(w.Verdict->text(), QStringLiteral("Your place in the game: ") + ordinals[place - 1]);
    QCOMPARE(w.FinalScores->text(), (QStringList{"Final scores:"} + lines).join('\n'));
    QVERIFY(w.height() > heightBefore);
    // Verdict below the last value, final scores above the button, button inside the grown window.
    QVERIFY(w.Values[6]->geometry().bottom() < w.Verdict->geometry().top());
    QVERIFY(w.FinalScores->geometry().bottom() < w.Button1->geometry().top());
    QVERIFY(w.Button1->geometry().bottom() < w.height());
    // In Russian the place reads as the word table says.
    SetLanguage(kRussian);
    QCOMPARE(VerdictText(verdict), QString::fromUtf8("Ваше место в игре: ") + QString::number(place) + QString::fromUtf8("-е"));
    // SetLanguage is a free call shared by the whole run, so English is restored for the tests
    // that follow.
    SetLanguage(kEnglish);
}

void StoreWindowsTest::scoreInfoTakesTheTableScale_data() {
    QTest::addColumn<double>("k");
    QTest::newRow("small window") << 1.0;
    QTest::newRow("average window 1") << 1.3;
    QTest::newRow("large window") << 2.0;
}

// At the larger window sizes the dialog is its small design times the table scale:
// its size, the places of its labels and button, and its fonts.
void StoreWindowsTest::scoreInfoTakesTheTableScale() {
    QFETCH(double, k);
    TTable table;
    for (int seat = 1; seat <= 3; ++seat) table.Seat(seat).GameResult = seat * 10;
    // The unscaled design to compare with; both windows show the same verdict, so they match
    // before scaling.
    ScoreInfoWindow small(TCount{}, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::NotLoggedIn);
    small.ShowVerdict(VerdictOf(table));
    ScoreInfoWindow w(TCount{}, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::NotLoggedIn);
    w.ShowVerdict(VerdictOf(table));
    w.SetTableScale(k);
    // Rounds to nearest; e.g. with k 1.3, a label at x 22 lands at 28.6, so 29.
    const auto times = [&](int v) { return int(std::lround(v * k)); };
    QCOMPARE(w.size(), QSize(times(small.width()), times(small.height())));
    // The scaled dialog has a fixed size.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    for (const auto& [scaled, design] : {std::pair{w.Values[3], small.Values[3]}, std::pair{w.Captions[6], small.Captions[6]},
                                          std::pair{w.Verdict, small.Verdict}}) {
        QCOMPARE(scaled->x(), times(design->x()));
        QCOMPARE(scaled->y(), times(design->y()));
        QCOMPARE(scaled->font().pixelSize(), times(design->font().pixelSize()));
    }
    QCOMPARE(w.Button1->y(), times(small.Button1->y()));
    QVERIFY(w.Button1->geometry().bottom() < w.height());
    w.show();
    QVERIFY(!w.grab().isNull());
    // Over a window too low for the whole factor, the dialog takes what fits.
    QWidget mainWindow;
    // A 1000-high parent caps the scale at 0.95 x 1000 / design height; e.g. a 600-high design
    // gives 950 / 600 ≈ 1.58, so k 2.0 drops to that while 1.0 and 1.3 stay.
    mainWindow.resize(1520, 1000);
    ScoreInfoWindow over(TCount{}, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::NotLoggedIn,
                         CountPlay::Local, &mainWindow);
    TTable seats;
    over.ShowVerdict(VerdictOf(seats));
    over.SetTableScale(k);
    // 950 is 0.95 of the parent's 1000.
    QVERIFY(over.height() <= 950);
    QCOMPARE(over.TableScale(), std::min(k, 0.95 * 1000 / small.height()));
}

void StoreWindowsTest::scoreInfoFontsFollowTheScales_data() {
    QTest::addColumn<int>("smallScale");
    QTest::addColumn<int>("largeScale");
    // Font scales in percent, for the small and the large font.
    QTest::newRow("as drawn") << 100 << 100;
    QTest::newRow("small up, large down") << 150 << 50;
    QTest::newRow("small down, large up") << 50 << 150;
}

// Captions 16, values 24, the heading 20 in the small font; "Ok" 20 in the large
// font, bold; each through its font's scale.
void StoreWindowsTest::scoreInfoFontsFollowTheScales() {
    QFETCH(int, smallScale);
    QFETCH(int, largeScale);
    MakeFamily(true);
    // Index 0 holds the large font and index 1 the small, as the checks below read them.
    settings_.FontNames[0] = QStringLiteral("Large Face");
    settings_.FontNames[1] = QStringLiteral("Small Face");
    settings_.FontScales[0] = largeScale;
    settings_.FontScales[1] = smallScale;
    ScoreInfoWindow w(TCount{}, QStringLiteral("Tester"), settings_.FontNames[1], AccountLamp::NotLoggedIn);
    // Percent scale with rounding; e.g. 16 at 150 gives 24, and 24 at 50 gives 12.
    const auto scaled = [](int n, int percent) { return int(std::lround(n * percent / 100.0)); };
    for (QLabel* caption : w.Captions) {
        QCOMPARE(caption->font().family(), QStringLiteral("Small Face"));
        QCOMPARE(caption->font().pixelSize(), scaled(16, smallScale));
    }
    for (QLabel* value : w.Values) QCOMPARE(value->font().pixelSize(), scaled(24, smallScale));
    QCOMPARE(w.Label1->font().pixelSize(), scaled(20, smallScale));
    QCOMPARE(w.Button1->font().family(), QStringLiteral("Large Face"));
    QCOMPARE(w.Button1->font().pixelSize(), scaled(20, largeScale));
    QVERIFY(w.Button1->font().bold());
    QVERIFY(w.Button1->geometry().bottom() < w.height());
}

// The scroll behind the labels is 315 wide and 400 high: parchment inside its
// right and bottom edges, the grey window just outside them.
void StoreWindowsTest::scoreInfoScrollIs315By400() {
    MakeFamily(true);
    // Style 2 places the scroll at (22, header height + 2).
    settings_.HeaderStyle = 2;
    ScoreInfoWindow w(TCount{}, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::NotLoggedIn);
    w.show();
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The same picture the window draws, built at 315 x 400 so its opaque edges can be found.
    const QImage scroll = ScrollPicture(315, 400).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(scroll.size(), QSize(315, 400));
    const QPoint at(22, w.Look().HeaderHeight() + 2);
    // The rightmost and the lowest opaque pixels of the scroll show in the window...
    QPoint right(-1, 0), low(0, -1);
    // Only fully opaque pixels count, since partly transparent ones blend with the window's grey.
    for (int y = 0; y < scroll.height(); ++y)
        for (int x = 0; x < scroll.width(); ++x)
            if (qAlpha(scroll.pixel(x, y)) == 255) {
                if (x > right.x()) right = QPoint(x, y);
                if (y > low.y()) low = QPoint(x, y);
            }
    // Makes sure the scan found edges near the picture's border.
    QVERIFY(right.x() >= 300 && low.y() >= 385);
    // The grab has no alpha, so the scroll pixel is compared with its alpha forced to 255.
    for (const QPoint& p : {right, low}) QCOMPARE(shot.pixel(at + p), scroll.pixel(p) | 0xff000000u);
    // ...and the window's grey lies just past the picture's 315 x 400.
    const QRgb grey = qRgb(192, 192, 192);
    // Just past the 315 x 400 picture, on the rows of the edge pixels found, the window's grey 192
    // must show.
    QCOMPARE(shot.pixel(at + QPoint(316, right.y())), grey);
    QCOMPARE(shot.pixel(at + QPoint(low.x(), 401)), grey);
}

// Plain looks use GClub names and decorated looks the package's Gif of the same letter; local and
// rating play show two clubs, tournament and network one.
void StoreWindowsTest::scoreInfoAnimationsFollowThePlay_data() {
    QTest::addColumn<int>("play");
    QTest::addColumn<bool>("decorated");
    QTest::addColumn<QStringList>("clubs");
    const struct {
        CountPlay Play;
        const char* Name;
        QStringList Plain, Decorated;
    } plays[] = {{CountPlay::Local, "local", {"GClubC", "GClubF"}, {"GifC", "GifF"}},
                 {CountPlay::OnlineRating, "rating", {"GClubA", "GClubB"}, {"GifA", "GifB"}},
                 {CountPlay::Tournament, "tournament", {"GClubE"}, {"GifE"}},
                 {CountPlay::Network, "network", {"GClubG"}, {"GifG"}}};
    for (const auto& p : plays) {
        QTest::addRow("%s plain", p.Name) << int(p.Play) << false << p.Plain;
        QTest::addRow("%s decorated", p.Name) << int(p.Play) << true << p.Decorated;
    }
}

// "GGenCount" and the club animations of the kind of play, running with the
// Gif-animation option and standing still without it (GGenCount on frame 14).
void StoreWindowsTest::scoreInfoAnimationsFollowThePlay() {
    QFETCH(int, play);
    QFETCH(bool, decorated);
    QFETCH(QStringList, clubs);
    // The name list is checked on its own first, before any window.
    QCOMPARE(ScoreInfoClubAnimations(CountPlay(play), decorated), clubs);
    // Each row runs with the Gif-animation option on and off, making the family again each time
    // because MakeFamily resets settings_.
    for (bool gif : {true, false}) {
        MakeFamily(true);
        settings_.DecoratedWindows = decorated;
        settings_.GifAnimation = gif;
        ScoreInfoWindow w(TCount{}, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::NotLoggedIn,
                          CountPlay(play));
        w.show();
        QVERIFY(w.GenCount);
        // GenCount is 100 x 120, the club players 60 x 75.
        QCOMPARE(w.GenCount->size(), QSize(100, 120));
        QCOMPARE(w.Animations.size(), clubs.size());
        QList<AnimationPlayer*> all{w.GenCount};
        all += w.Animations;
        for (AnimationPlayer* a : all) {
            QCOMPARE(a->Running(), gif);
            // Each stands clear of the labels, the button and the other animations.
            QVERIFY(w.rect().contains(a->geometry()));
            QVERIFY(!a->geometry().intersects(w.Button1->geometry()));
            for (QLabel* label : w.Values) QVERIFY(!a->geometry().intersects(label->geometry()));
            for (AnimationPlayer* b : all) QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
        }
        for (AnimationPlayer* club : w.Animations) QCOMPARE(club->size(), QSize(60, 75));
        if (!gif) {
            QCOMPARE(w.GenCount->Frame(), 14);
            // Standing on their first frames, the package's animations show their letters.
            if (decorated) {
                QString letters;
                // The last character of each Gif name is the letter whose colour its first frame
                // has; e.g. GifC reads as C.
                for (const QString& c : clubs) letters += c.back();
                QCOMPARE(ShownLetters(&w, w.Animations), letters);
            }
        }
    }
}

void StoreWindowsTest::topTenAnimations_data() {
    QTest::addColumn<bool>("decorated");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("club");
    QTest::newRow("plain local") << false << false << "GClubF";
    QTest::newRow("plain network") << false << true << "GClubG";
    QTest::newRow("decorated local") << true << false << "GifF";
    QTest::newRow("decorated network") << true << true << "GifG";
}

// "GTopTen" at (50, 575), 240 x 120, and the club animation at (340, 565), 60 x 75,
// below the picture; they run only with the Gif-animation option.
void StoreWindowsTest::topTenAnimations() {
    QFETCH(bool, decorated);
    QFETCH(bool, network);
    QFETCH(QString, club);
    // The name alone is checked before any window is built.
    QCOMPARE(TopTenClubAnimationName(network, decorated), club);
    for (bool gif : {true, false}) {
        MakeFamily(true);
        settings_.DecoratedWindows = decorated;
        settings_.GifAnimation = gif;
        // MakeFamily writes no club file, yet the window must still build its animations.
        TopTenWindow w(family_.path() + QStringLiteral("/Pelko/Pelko.clb"), network, QImage(),
                       QStringLiteral("Comic Sans MS"));
        w.show();
        QVERIFY(w.GTopTen && w.Club);
        QCOMPARE(w.GTopTen->geometry(), QRect(50, 575, 240, 120));
        QCOMPARE(w.Club->geometry(), QRect(340, 565, 60, 75));
        QCOMPARE(w.GTopTen->Running(), gif);
        QCOMPARE(w.Club->Running(), gif);
        QVERIFY(w.rect().contains(w.GTopTen->geometry()));
        for (AnimationPlayer* a : {w.GTopTen, w.Club}) QVERIFY(!a->geometry().intersects(w.Button1->geometry()));
        // Only decorated clubs are package Gifs whose first frame has a letter colour.
        if (decorated && !gif) QCOMPARE(ShownLetters(&w, {w.Club}), QString(club.back()));
    }
}

// Look 0 is decorated with style 2. stillFrame is the frame the award stands on with animation
// off. The locally logged-in row has no club, so it gives an empty name and a null rectangle.
void StoreWindowsTest::awardAnimations_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("look");  // 0 decorated, 1..3 header styles
    QTest::addColumn<int>("play");
    QTest::addColumn<QString>("award");
    QTest::addColumn<int>("stillFrame");
    QTest::addColumn<QString>("club");
    QTest::addColumn<QRect>("clubPlace");
    QTest::addColumn<int>("awardY");
    const int local = int(AwardPlay::LocalGuest), net = int(AwardPlay::Network), online = int(AwardPlay::OnlineRating);
    QTest::newRow("first, local, style 2") << 1 << 2 << local << "GEndBest" << 25 << "GClubF" << QRect(335, 495, 60, 75) << 240;
    QTest::newRow("fourth, network, style 1") << 4 << 1 << net << "GEndGood" << 24 << "GClubG" << QRect(335, 480, 60, 75) << 220;
    QTest::newRow("none, online, style 3") << 0 << 3 << online << "GEndBads" << 3 << "GClubB" << QRect(335, 550, 60, 75) << 280;
    QTest::newRow("first, logged in locally") << 1 << 2 << int(AwardPlay::LocalLoggedIn) << "GEndBest" << 25 << ""
                                             << QRect() << 240;
    QTest::newRow("fourth, decorated, network") << 4 << 0 << net << "GEndGood" << 24 << "GifG" << QRect(527, 42, 60, 75) << 150;
    QTest::newRow("none, decorated, online") << 0 << 0 << online << "GEndBads" << 3 << "GifB" << QRect(527, 42, 60, 75) << 150;
}

// RxGIFAn1 shows the award (100 x 200 at x 455): once after a place, looping without
// one, still on its frame with the Gif-animation option off. RxGIFAn2 shows the club.
void StoreWindowsTest::awardAnimations() {
    QFETCH(int, place);
    QFETCH(int, look);
    QFETCH(int, play);
    QFETCH(QString, award);
    QFETCH(int, stillFrame);
    QFETCH(QString, club);
    QFETCH(QRect, clubPlace);
    QFETCH(int, awardY);
    QCOMPARE(AwardAnimationName(place), award);
    // look == 0 selects the decorated club names.
    QCOMPARE(AwardClubAnimationName(AwardPlay(play), look == 0), club);
    for (bool gif : {true, false}) {
        MakeFamily(true);
        settings_.DecoratedWindows = look == 0;
        // A decorated row keeps style 2, as the other tests here do.
        settings_.HeaderStyle = uint8_t(look == 0 ? 2 : look);
        settings_.GifAnimation = gif;
        AwardInfo info;
        info.AwardPlace = place;
        info.AwardScore = 300;
        info.Play = AwardPlay(play);
        AwardWindow w(info, QStringLiteral("Comic Sans MS"), nullptr);
        w.show();
        QVERIFY(w.RxGIFAn1);
        QCOMPARE(w.RxGIFAn1->geometry(), QRect(455, awardY, 100, 200));
        QVERIFY(w.rect().contains(w.RxGIFAn1->geometry()));
        QCOMPARE(w.RxGIFAn1->Running(), gif);
        if (!gif) QCOMPARE(w.RxGIFAn1->Frame(), stillFrame);
        // Places 1 to 10 play the award once; place 0 loops.
        QCOMPARE(w.RxGIFAn1->PlaysOnce(), place >= 1 && place <= 10);
        QCOMPARE(w.RxGIFAn2 != nullptr, !club.isEmpty());
        // Without a club player there is nothing more to check for this pass.
        if (!w.RxGIFAn2) continue;
        QCOMPARE(w.RxGIFAn2->geometry(), clubPlace);
        QCOMPARE(w.RxGIFAn2->Running(), gif);
        QVERIFY(!w.RxGIFAn2->geometry().intersects(w.Button1->geometry()));
        if (look == 0 && !gif) QCOMPARE(ShownLetters(&w, {w.RxGIFAn2}), QString(club.back()));
    }
}

// The plain award's header is GCap550, centred across the picture and the animation.
void StoreWindowsTest::awardHeaderSpansTheWindow() {
    MakeFamily(true);
    settings_.HeaderStyle = 2;
    AwardInfo info;
    info.AwardPlace = 4;
    AwardWindow w(info, QStringLiteral("Comic Sans MS"), nullptr);
    w.show();
    // The header is 550 wide inside a 560-wide window.
    QCOMPARE(w.Look().HeaderWidth(), 550);
    QCOMPARE(w.width(), 560);
    const QImage cap = BuiltinPicture(QStringLiteral("GCap550"));
    QCOMPARE(cap.size(), QSize(550, 64));
    const QImage shot = w.grab().toImage();
    // Both ends of the cap show where the window puts them (5 in, 2 down).
    for (int x : {20, 529}) {
        // Only an opaque cap pixel shows its own colour in the window, not what lies behind it.
        QCOMPARE(cap.pixelColor(x, 32).alpha(), 255);
        QCOMPARE(shot.pixelColor(5 + x, 2 + 32).rgb(), cap.pixelColor(x, 32).rgb());
    }
}

// Decorated, the place picture stands alone at (248, 27) on the second picture; no medal.
void StoreWindowsTest::decoratedAwardShowsThePlaceAlone() {
    MakeFamily(true);
    settings_.DecoratedWindows = true;
    AwardInfo info;
    info.AwardPlace = 4;
    AwardWindow w(info, QStringLiteral("Comic Sans MS"), nullptr);
    const QImage place = BuiltinPicture(QStringLiteral("GPlace04"));
    QVERIFY(!place.isNull());
    // Converted so the alpha of the second picture can be read.
    const QImage image2 = w.Image2().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = place.convertToFormat(QImage::Format_ARGB32);
    int same = 0, opaque = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Transparent pixels of the place picture have no colour to compare.
            if (qAlpha(expected.pixel(x, y)) < 255) continue;
            ++opaque;
            if (image2.pixel(248 + x, 27 + y) == expected.pixel(x, y)) ++same;
        }
    // Stops an all-transparent picture from passing trivially.
    QVERIFY(opaque > 0);
    QCOMPARE(same, opaque);
    // Nothing else on the second picture: no medal round the place.
    const QRect placeRect(QPoint(248, 27), expected.size());
    // Every third pixel outside the place rectangle must be fully transparent.
    for (int y = 0; y < image2.height(); y += 3)
        for (int x = 0; x < image2.width(); x += 3)
            if (!placeRect.contains(x, y)) QCOMPARE(qAlpha(image2.pixel(x, y)), 0);
    // Without a place the second picture stays empty.
    info.AwardPlace = 0;
    const QImage none = DrawAwardPlace(info);
    // The middle of where the place would stand must stay transparent.
    QCOMPARE(none.pixelColor(248 + expected.width() / 2, 27 + expected.height() / 2).alpha(), 0);
}

void StoreWindowsTest::dialogButtonsAreCardButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("decorated");
    // Eight windows, each plain and decorated.
    for (const char* window : {"count", "topten", "award", "history", "attention", "help", "about", "options"})
        for (bool decorated : {false, true})
            QTest::addRow("%s %s", window, decorated ? "decorated" : "plain") << QString::fromLatin1(window) << decorated;
}

// Every push button of these windows is the card button at one of its own heights,
// with a caption of a readable size that lights up under the pointer.
void StoreWindowsTest::dialogButtonsAreCardButtons() {
    QFETCH(QString, window);
    QFETCH(bool, decorated);
    MakeFamily(true);
    settings_.DecoratedWindows = decorated;
    settings_.HeaderStyle = 2;
    const auto w = Open(window);
    const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    // The "Ok" button is found by its caption among the visible buttons.
    TKavCardsButton* ok = nullptr;
    for (QPushButton* button : buttons) {
        auto* b = qobject_cast<TKavCardsButton*>(button);
        QVERIFY2(b, qPrintable(button->objectName()));
        // LightFont is checked on every card button, hidden ones included.
        QVERIFY(b->LightFont());
        // Hidden buttons skip the height and font checks.
        if (!b->isVisibleTo(w.get())) continue;
        QVERIFY2(b->height() == 30 || b->height() == 45, qPrintable(QString::number(b->height())));
        QVERIFY(b->font().pixelSize() >= 13);
        if (b->text() == QLatin1String("Ok")) ok = b;
    }
    QVERIFY(ok);
    QVERIFY(ok->font().pixelSize() >= 16);
    const auto has = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour) return true;
        return false;
    };
    // The hover colour must differ from the caption colour and be absent before the pointer
    // enters.
    const QRgb hover = ok->ColorMouse().rgb();
    QVERIFY(hover != ok->FontColor().rgb());
    QVERIFY(!has(ok->grab().toImage().convertToFormat(QImage::Format_RGB32), hover));
    // Sent directly, the enter event needs no real mouse, and the next grab must show the hover
    // colour.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(ok, &enter);
    QVERIFY(has(ok->grab().toImage().convertToFormat(QImage::Format_RGB32), hover));
}

// With PELKO_SHOT_DIR and PELKO_GRAPHICS_PACKAGE (a built KavCGraph1.dll) set, every
// window is saved in every look for a person to look at; otherwise nothing happens.
void StoreWindowsTest::shots() {
    const QString dir = qEnvironmentVariable("PELKO_SHOT_DIR");
    const QString package = qEnvironmentVariable("PELKO_GRAPHICS_PACKAGE");
    if (dir.isEmpty() || package.isEmpty()) QSKIP("no PELKO_SHOT_DIR / PELKO_GRAPHICS_PACKAGE");
    UseProgramFaces();  // the faces the program draws in
    // No package is written; the real one is copied in just after, before any window is built.
    MakeFamily(false);
    QVERIFY(QFile::copy(package, family_.path() + "/KavCGraph1.dll"));
    QVERIFY(QFile::copy(qEnvironmentVariable("PELKO_SOURCE_DIR") + "/data/Pelko.clb", family_.path() + "/Pelko/Pelko.clb"));
    // Four history entries of different kinds and results, so the history window has rows in every
    // look.
    const struct {
        const char* Name;
        int Kind, Result;
    } games[] = {{"Old Fedya", 0, 120}, {"Aunt Klava/Old Fedya", 3, -40}, {"Captain Blood", 1, 75}, {"Lucky Nina", 2, 10}};
    for (const auto& g : games) {
        HisStr e;
        e.HName = QString::fromLatin1(g.Name);
        e.HRes = g.Result;
        e.HRei = 1.25;
        e.Ac = uint8_t(g.Kind);
        AppendHistoryEntry(family_.path() + "/Pelko/History", e, SystemHistoryFormats());
    }
    // Three languages x 4 looks x 7 windows give 84 pictures.
    for (int language : {kEnglish, kRussian, kGerman}) {
        for (int look = 0; look < 4; ++look) {  // 0 decorated, 1..3 header styles
            SetLanguage(language);
            // Suffix of the look and the language code's first three characters in lower case,
            // e.g. _style2_ followed by those three.
            const QString suffix = QStringLiteral("_%1_%2").arg(look == 0 ? QStringLiteral("decorated") : QStringLiteral("style%1").arg(look),
                                                                 QString::fromLatin1(LangCodes(language).data(), 3).toLower());
            for (const char* name : {"count", "history", "about", "award", "topten", "options", "speed"}) {
                // Set before each window is built, since both SpeedWindow and Open read settings_.
                settings_.DecoratedWindows = look == 0;
                settings_.HeaderStyle = uint8_t(look == 0 ? 2 : look);
                settings_.Language = uint8_t(language);
                std::unique_ptr<QWidget> w;
                const QString window = QString::fromLatin1(name);
                if (window == QLatin1String("speed")) w = std::make_unique<SpeedWindow>(settings_);
                else w = Open(window);
                w->show();
                // A short wait after show() before each grab.
                QTest::qWait(60);
                w->grab().save(dir + "/" + window + suffix + ".png");
            }
        }
    }
    // With the real package, no window may have reported a missing picture.
    QVERIFY(attention_.isEmpty());
}

QTEST_MAIN(StoreWindowsTest)
#include "store_windows_qtest.moc"
