// The award and top-ten windows as the player sees them: the texts and sound for
// each kind of result, Escape and Enter, and the top ten read from a real club file.
#include "award_window.h"
#include "club_members.h"
#include "score_info_window.h"
#include "top_ten_window.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pelko;

// Tests the award, top-ten and score-info dialogs without a player at the keyboard. The award
// texts come from a data table of place and play kind, each checked against AwardTextsFor and the
// drawn picture's size. Each dialog test posts its key press with a zero timer before calling
// exec, because exec blocks until the dialog closes; the timer fires once the dialog's event loop
// runs. The top-ten test works on a copy of the real club file in a temporary folder.
class StoreWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void awardTexts_data();
    void awardTexts();
    void awardClosesWithEscapeAndPlaysOnce();
    void topTenShowsTheBestCycles();
    void scoreInfoShowsTheFigures();
};

void StoreWindowsTest::awardTexts_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("play");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QString>("line4");
    QTest::addColumn<bool>("medal");
    // The columns hold plain ints, so each AwardPlay is cast here and awardTexts casts it back
    // with AwardPlay(play).
    const int local = int(AwardPlay::LocalGuest), net = int(AwardPlay::Network), online = int(AwardPlay::OnlineRating);
    QTest::newRow("first, local") << 1 << local << "WFiBest" << "Your result - the best!" << "Result: 300"
                                  << "You become a Master of the Order!" << true;
    QTest::newRow("first, network") << 1 << net << "WFiBest" << "Your result - the best!" << "Result: 300"
                                    << "You become a Bachelor of the Order!" << true;
    // A first place logged in locally wins the medal but gets no fourth line.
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
    QTest::newRow("online place 257") << 257 << online << "WFiBads" << "Your result keeps to wish best"
                                      << "Result: 300 ; Place: 257" << "You have not hitted in ten best players..."
                                      << false;
}

// Every row uses a score of 300, so each expected third line starts with "Result: 300"; only the
// online rows append their place.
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
    // The picture is 450 by 570 whatever the place or play kind.
    QCOMPARE(DrawAward(info, QStringLiteral("Comic Sans MS")).size(), QSize(450, 570));
}

// Only the place is set, so the play kind and score keep their defaults; place 2 picks the same
// sound as place 4.
void StoreWindowsTest::awardClosesWithEscapeAndPlaysOnce() {
    AwardInfo info;
    info.AwardPlace = 2;
    QStringList played;
    AwardWindow w(info, QStringLiteral("Comic Sans MS"), [&](const QString& s) { played << s; });
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Escape); });
    QCOMPARE(w.exec(), int(QDialog::Rejected));
    // The callback records each sound it is asked to play, so one entry proves the sound played
    // exactly once.
    QCOMPARE(played, QStringList{QStringLiteral("WFiGood")});
}

void StoreWindowsTest::topTenShowsTheBestCycles() {
    QTemporaryDir dir;
    const QString clb = dir.path() + "/Pelko.clb";
    QVERIFY(QFile::copy(qEnvironmentVariable("PELKO_SOURCE_DIR") + "/data/Pelko.clb", clb));
    // The copy is made writable before StoreMember adds a member to it.
    QFile::setPermissions(clb, QFile::ReadOwner | QFile::WriteOwner);
    // A cycle of 5000 goes to the top: its row is drawn in the red of places 1-3.
    StoreMember(clb, MakeMemberLine(QStringLiteral("Champion"), 1.0, 25, 5000, EncodePassword("")), true);
    TopTenWindow w(clb, false, QImage(), QStringLiteral("Comic Sans MS"));
    const QImage image = w.Image1();
    QCOMPARE(image.size(), QSize(450, 570));
    // Scans every pixel of the rectangle for an exact colour match and stops at the first hit.
    auto hasColour = [&](QRect r, QColor c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == c) return true;
        return false;
    };
    QVERIFY(hasColour(QRect(95, 150, 200, 30), QColor(255, 0, 0)));       // place 1
    // Rows are 33 pixels apart, so place 5 starts at 150 + 4 * 33 = 282 and is drawn in dark blue.
    QVERIFY(hasColour(QRect(95, 150 + 4 * 33, 200, 30), QColor(0, 0, 128)));  // place 5
    // Space on Button1 accepts the dialog.
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.Button1, Qt::Key_Space); });
    QCOMPARE(w.exec(), int(QDialog::Accepted));
}

void StoreWindowsTest::scoreInfoShowsTheFigures() {
    // The figures arrive padded with leading spaces; the window shows them trimmed, as the
    // expected list below shows.
    TCount count{" 12", " 12", "   100", "   -30", "    70", "  1,50", "  1,20"};
    ScoreInfoWindow w(count, QStringLiteral("Tester"), QStringLiteral("Comic Sans MS"), AccountLamp::NotLoggedIn);
    // The title keeps the padding that follows the name.
    QCOMPARE(w.windowTitle(), QStringLiteral("Player:  Tester              "));
    const QStringList expected{"12", "12", "100", "-30", "70", "1,50", "1,20"};
    for (int i = 0; i < 7; ++i) QCOMPARE(w.Values[size_t(i)]->text(), expected[i]);
    QCOMPARE(w.Captions[2]->text(), QStringLiteral("The initial score:"));
    // Return accepts the dialog, where Escape rejected the award window.
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Return); });
    QCOMPARE(w.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(StoreWindowsTest)
#include "store_windows_qtest.moc"
