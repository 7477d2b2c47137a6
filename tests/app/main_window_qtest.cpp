// The main window driven as a player drives it: the title screen, the menu, the
// welcome window and whole "Short Pelko" games clicked through the real action
// buttons, with the club file and the history checked afterwards on a real
// program folder; the close question; a missing club file at start-up.
#include "app_test_helpers.h"
#include "builtin_cards.h"
#include "award_window.h"
#include "club_file.h"
#include "club_game_end.h"
#include "club_members.h"
#include "history_file.h"
#include "help_window.h"
#include "face_ellipse.h"
#include "firework_widget.h"
#include "image_codecs.h"
#include "kav_cards_button_widget.h"
#include "package_writer.h"
#include "picture_names.h"
#include "table_paint_cards.h"
#include "lang.h"
#include "main_window.h"
#include "menu_screen.h"
#include "options_window.h"
#include "program_folders.h"
#include "recording.h"
#include "score_info_window.h"
#include "settings.h"
#include "sound_player.h"
#include "step_queue.h"
#include "table_fonts.h"
#include "table_layout.h"
#include "title_screen.h"
#include "top_ten_window.h"
#include "table_widget.h"
#include "welcome_window.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pelko;
using pelko::testing::CopyClubFiles;
using pelko::testing::PopupItem;
using pelko::testing::StartToMenu;

namespace {

// Answers every modal window that comes up, as a player would, and remembers it.
class DialogAnswerer : public QObject {
public:
    QString Name = QStringLiteral("Tester");
    QString Password = QStringLiteral("abc");
    QMessageBox::StandardButton Answer = QMessageBox::No;
    QStringList Messages;        // texts of the message boxes
    int ScoreInfos = 0;
    QStringList ScoreInfoGames;  // "General number of game" of each score window
    QStringList Verdicts;        // the place and the final scores, when shown
    QList<double> ScoreInfoScales;  // the table scale each score window took
    QList<QSize> ScoreInfoSizes;
    QList<int> PlayerResults;       // the player's game result when it was shown
    QList<QSize> WelcomeSizes;      // the welcome windows as they came up
    QList<AwardTexts> Awards;

    DialogAnswerer() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::Look);
        timer_.start();
    }

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* w = qobject_cast<WelcomeWindow*>(modal)) {
            WelcomeSizes << w->size();
            if (w->Edit1->isEnabled()) w->Edit1->setText(Name);
            w->Edit2->setText(Password);
            if (w->Edit3->isEnabled()) w->Edit3->setText(Password);
            QTest::mouseClick(w->Button1, Qt::LeftButton);
        } else if (auto* s = qobject_cast<ScoreInfoWindow*>(modal)) {
            ++ScoreInfos;
            ScoreInfoGames << s->Values[0]->text();
            if (s->Verdict) Verdicts << s->Verdict->text() + QLatin1Char('\n') + s->FinalScores->text();
            ScoreInfoScales << s->TableScale();
            ScoreInfoSizes << s->size();
            if (auto* main = qobject_cast<MainWindow*>(s->parentWidget()); main && main->GameEngine())
                PlayerResults << main->GameEngine()->Table().Seat(3).GameResult;
            // Enter confirms.
            QTest::keyClick(s, Qt::Key_Return);
        } else if (auto* a = qobject_cast<AwardWindow*>(modal)) {
            Awards << a->Texts();
            // Escape closes.
            QTest::keyClick(a, Qt::Key_Escape);
        } else if (auto* m = qobject_cast<QMessageBox*>(modal)) {
            Messages << m->text();
            QAbstractButton* b = m->button(Answer);
            if (!b) b = m->buttons().value(0);
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    QTimer timer_;
};

void WriteQuietSettings(const QString& folder, int windowSize = 1, bool saveGif = false, int language = kEnglish) {
    TSettings s;
    SetWorldTopTenDefaults(s);  // as a settings file the program wrote: every line readable
    s.SoundOn = false;
    s.MusicOn = false;
    s.ShortGame = true;
    s.WindowSize = uint8_t(windowSize);
    s.SaveGif = saveGif;
    s.GifDelay = 300;
    s.Language = uint8_t(language);
    QFile f(folder + "/Pelko.ini");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(EncodeSettings(s));
}

// Clicks the action buttons until the game has been handed over and the menu is back;
// with `leaveByMenu` the popup menu's "Exit to menu" ends the summed-up game.
void PlayToTheEnd(MainWindow& w, bool leaveByMenu) {
    TableWidget* t = w.Table();
    for (int step = 0; step < 5000 && w.Screen() == MainWindow::ScreenState::Table; ++step) {
        if (leaveByMenu && w.GameEngine()->Table().GameFinished) {
            PopupItem(w, "Quit")->trigger();
            break;
        }
        bool clicked = false;
        for (QPushButton* b : {static_cast<QPushButton*>(t->Button7), static_cast<QPushButton*>(t->Button12),
                               static_cast<QPushButton*>(t->Button8)}) {
            if (b->isVisible() && b->isEnabled()) {
                QTest::mouseClick(b, Qt::LeftButton);
                clicked = true;
                break;
            }
        }
        QTest::qWait(clicked ? 1 : 5);
    }
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Menu);
}

// A silent sound device that says how long each sound lasts, so that sounds played
// to their end make the deal wait as a real device does.
struct LengthOnlyOutput : SoundOutput {
    int Played = 0;
    int Play(const QByteArray&) override {
        ++Played;
        return 150;
    }
    void Stop() override {}
};

QList<QByteArray> MemberLines(const QString& folder) {
    ClubLines lines;
    if (!ReadClubLines(folder + "/Pelko.clb", lines)) return {};
    return QList<QByteArray>(lines.begin(), lines.begin() + 5);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGamesThroughTheButtons_data();
    void wholeGamesThroughTheButtons();
    void closeAsksOnlyAtTheTable();
    void dealsAreRecordedAsGifs_data();
    void dealsAreRecordedAsGifs();
    void aRecordingThatCannotBeWrittenIsReportedOnce();
    void leavingMidGameRemovesTheMember();
    void theWindowStaysLiveThroughADeal();
    void closingAtTheTableLeavesTheGame();
    void buttonsLightUpAndDisabledOnesFade_data();
    void buttonsLightUpAndDisabledOnesFade();
    void helpApologisesOnlyWithoutPagesOfItsOwn();
    void theChosenDeckReachesTheTable();
    void theBuiltInDeckSpeaksThePlayersLanguage();
    void aNewLanguageRelabelsTheMenuWhileTheOptionsAreOpen();
    void missingClubFileEndsTheStartUp_data();
    void missingClubFileEndsTheStartUp();
    void theTitleShowsTheWholeLogoAndTheWordInItsPlace();
    void menuCaptionsAndTextFollowTheScale_data();
    void menuCaptionsAndTextFollowTheScale();
    void theSaluteFollowsItsBoxesAndThePackage_data();
    void theSaluteFollowsItsBoxesAndThePackage();
};

void MainWindowTest::wholeGamesThroughTheButtons_data() {
    QTest::addColumn<int>("gamesBefore");
    QTest::addColumn<bool>("member");
    QTest::addColumn<bool>("leaveByMenu");
    QTest::addColumn<int>("windowSize");
    QTest::newRow("new player, first game") << 0 << false << false << 1;
    // A member with 24 games: this game completes a cycle and brings the award window.
    QTest::newRow("member completing a cycle") << 24 << true << false << 1;
    // After the summing-up the popup's "Exit to menu" hands the game over like the
    // second button: the member keeps the line, now with the game counted.
    QTest::newRow("member leaving by the popup menu") << 3 << true << true << 1;
    // In the large window the summing-up's dialog takes the table scale.
    QTest::newRow("new player, large window") << 0 << false << false << 5;
}

void MainWindowTest::wholeGamesThroughTheButtons() {
    QFETCH(int, gamesBefore);
    QFETCH(bool, member);
    QFETCH(bool, leaveByMenu);
    QFETCH(int, windowSize);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path(), windowSize);
    SetProgramFolder(dir.path());
    const QString clb = dir.path() + "/Pelko.clb";
    if (member) {
        // The member sits at place 1 with a high rating and a cycle score of 150.
        const StoreMemberResult r =
            StoreMember(clb, MakeMemberLine(QStringLiteral("Cycler"), 50.0, gamesBefore, 150, EncodePassword("abc")), false);
        QCOMPARE(r.Result, ClubWriteResult::Written);
        QVERIFY(MemberLines(dir.path()).value(0).startsWith("Cycler"));
    }

    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    QTest::mouseClick(member ? static_cast<QPushButton*>(w.Menu()->ClubRow[0]) : w.Menu()->Button6, Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    QVERIFY(w.GameEngine());
    QVERIFY(PopupItem(w, "GenCount")->isEnabled());
    QVERIFY(PopupItem(w, "Quit")->isEnabled());
    // The popup menu takes the table scale too.
    const QFont designFont = QApplication::font(w.PopupMenu1());
    QCOMPARE(w.PopupMenu1()->font().pointSizeF(), designFont.pointSizeF() * (windowSize == 5 ? 2 : 1));

    PlayToTheEnd(w, leaveByMenu);
    QVERIFY2(answers.Messages.isEmpty(), qPrintable(answers.Messages.join(" | ")));
    QCOMPARE(answers.ScoreInfos, 1);  // opened by itself at the summing-up
    QCOMPARE(answers.ScoreInfoGames.value(0), QString::number(gamesBefore + 1));
    QVERIFY(!PopupItem(w, "GenCount")->isEnabled());
    // The summing-up gives the verdict: the player's place is the one of its line in
    // the final scores.
    QCOMPARE(answers.Verdicts.size(), 1);
    // The summing-up's dialog grows with the table, as far as the window holds it.
    if (windowSize == 5) {
        QVERIFY(answers.ScoreInfoScales.value(0) > 1.3);
        QVERIFY(answers.ScoreInfoScales.value(0) <= 2.0);
        QVERIFY(answers.ScoreInfoSizes.value(0).height() <= w.height());
    } else {
        QCOMPARE(answers.ScoreInfoScales.value(0), 1.0);
    }
    // So did the welcome window: twice its small design in the large window.
    if (!member) {
        WelcomeWindow design(PlayerKindNew, QString(), QString());
        QCOMPARE(answers.WelcomeSizes.value(0), design.size() * (windowSize == 5 ? 2 : 1));
    }
    {
        const QStringList verdict = answers.Verdicts[0].split('\n');
        QCOMPARE(verdict.size(), 5);
        QVERIFY(verdict[0].startsWith(QLatin1String("Your place in the game: ")));
        const QString place = verdict[0].section(QLatin1Char(' '), -1);
        const QString who = member ? QStringLiteral("Cycler") : QStringLiteral("Tester");
        const QStringList mine = verdict.filter(QRegularExpression(QStringLiteral("^\\d\\S*  %1  ").arg(who)));
        QCOMPARE(mine.size(), 1);
        QVERIFY2(mine[0].startsWith(place + QStringLiteral("  ")), qPrintable(answers.Verdicts[0]));
        // Its figure is the game result the plate shows.
        const int result = answers.PlayerResults.value(0);
        QVERIFY2(mine[0].endsWith(QStringLiteral("  ") + (result > 0 ? QStringLiteral("+") : QString()) + QString::number(result)),
                 qPrintable(answers.Verdicts[0]));
    }

    // The club file holds the player's new line with one more game.
    const QByteArray name = member ? QByteArray("Cycler") : QByteArray("Tester");
    QByteArray line;
    for (const QByteArray& l : MemberLines(dir.path()))
        if (l.startsWith(name)) line = l;
    QVERIFY2(!line.isEmpty(), "the player's line is missing from the club file");
    QCOMPARE(line.mid(30, 7).trimmed().toInt(), gamesBefore + 1);
    QCOMPARE(line.mid(44, 15), EncodePassword("abc"));
    QCOMPARE(ReadClubStart(clb).LayoutRight, true);
    QVERIFY(CheckClubFile(clb).Ok());

    // The history has the entry.
    const auto files = ListHistoryFiles(HistoryFolder(dir.path()), SystemHistoryFormats());
    QCOMPARE(files.size(), 1);
    QCOMPARE(files[0].Entries, 1);
    const HistoryFileCheck check = CheckHistoryFile(HistoryFileName(HistoryFolder(dir.path()), 1));
    const QList<HistoryRow> rows = HistoryRows(check.EntryLines);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Player.trimmed(), QString::fromLatin1(name));
    QCOMPARE(rows[0].Type, QStringLiteral("Local"));

    if (gamesBefore + 1 == 25) {
        // End of the cycle: the award, the cycle score in the best cycles, the score restarted.
        QCOMPARE(answers.Awards.size(), 1);
        QCOMPARE(line.mid(38, 6).trimmed(), QByteArray("0"));
        ClubLines lines;
        QVERIFY(ReadClubLines(clb, lines));
        bool inBestCycles = false;
        for (int k = 5; k < 15; ++k) inBestCycles = inBestCycles || lines[size_t(k)].startsWith("Cycler");
        QCOMPARE(inBestCycles, answers.Awards[0].Medal);
    } else {
        QCOMPARE(answers.Awards.size(), 0);
    }

    // The menu closes without a question.
    w.close();
    QTRY_VERIFY(!w.isVisible());
    QVERIFY(answers.Messages.isEmpty());
}

void MainWindowTest::dealsAreRecordedAsGifs_data() {
    QTest::addColumn<int>("windowSize");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("small window") << int(SmallWindow) << true;
    QTest::newRow("average window 1: recording off") << int(AverageWindow1) << false;
}

void MainWindowTest::dealsAreRecordedAsGifs() {
    QFETCH(int, windowSize);
    QFETCH(bool, recorded);
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path(), windowSize, true);
    SetProgramFolder(dir.path());
    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    QTest::mouseClick(w.Menu()->Button6, Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    // Every deal starts a recording of its own once its table is laid out.
    QCOMPARE(w.Recorder()->Recording(), recorded);
    QTest::mouseClick(w.Table()->Button7, Qt::LeftButton);
    QTest::qWait(250);  // a couple of 100 ms captures
    PlayToTheEnd(w, false);
    QVERIFY(!w.Recorder()->Recording());

    const QStringList files = QDir(dir.path() + "/GIFGame").entryList({"*.gif"}, QDir::Files);
    if (!recorded) {
        QVERIFY(files.isEmpty());
        return;
    }
    // Deals settled within one second share a name, so there is at least one file.
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        QVERIFY(QRegularExpression(R"(^\d{4}\.\d\d\.\d\d-\d\d\.\d\d\.\d\d\.gif$)").match(name).hasMatch());
        QFile f(dir.path() + "/GIFGame/" + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto gif = DecodeGif(f.readAll());
        QVERIFY(gif.has_value());
        QCOMPARE(gif->Size, w.size());
        QVERIFY(gif->Frames.size() >= 2);
        for (int k = 0; k + 1 < gif->Frames.size(); ++k) QCOMPARE(gif->Frames[k].DelayMs, 300);
        QCOMPARE(gif->Frames.last().DelayMs, 5000);
    }
}

void MainWindowTest::aRecordingThatCannotBeWrittenIsReportedOnce() {
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path(), SmallWindow, true);
    // A file where the GIFGame folder should be: no recording can be written.
    QFile blocker(dir.path() + "/GIFGame");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetProgramFolder(dir.path());
    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    QTest::mouseClick(w.Menu()->Button6, Qt::LeftButton);
    QVERIFY(w.Recorder()->Recording());
    PlayToTheEnd(w, false);
    // Said once, then the game goes on without recording; the option itself stays.
    QCOMPARE(answers.Messages.size(), 1);
    QVERIFY(answers.Messages[0].contains(QStringLiteral("GIFGame")));
    QVERIFY(!w.Recorder()->Recording());
    QVERIFY(w.Settings().SaveGif);
    QVERIFY(QFileInfo(dir.path() + "/GIFGame").isFile());
}

void MainWindowTest::closeAsksOnlyAtTheTable() {
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path(), AverageWindow2);
    SetProgramFolder(dir.path());
    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    // The menu comes up at the saved window size; the title screen had the base size.
    QCOMPARE(w.size(), ScaleFor(AverageWindow2).Table);
    QCOMPARE(w.Menu()->size(), ScaleFor(AverageWindow2).Table);
    QTest::mouseClick(w.Menu()->Button6, Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    QCOMPARE(w.Table()->size(), ScaleFor(AverageWindow2).Table);
    QTest::mouseClick(w.Table()->Button7, Qt::LeftButton);  // the round starts

    // A right click on the cards opens no menu; elsewhere on the table it does.
    auto popupAfterRightClick = [&](QWidget* target) {
        bool opened = false;
        QTimer::singleShot(50, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        QTest::qWait(100);
        return opened;
    };
    QTest::mouseMove(w.Table()->ImageCards[2], QPoint(10, 10));
    QVERIFY(!popupAfterRightClick(w.Table()->ImageCards[2]));
    QTest::mouseMove(w.Table(), QPoint(5, 5));
    QVERIFY(popupAfterRightClick(w.Table()));

    // "No" keeps the game.
    answers.Answer = QMessageBox::No;
    w.close();
    QCOMPARE(answers.Messages.size(), 1);
    QVERIFY(answers.Messages[0].startsWith(QStringLiteral("You want to leave from game?")));
    QVERIFY(w.isVisible());
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);

    // "Yes" closes and writes the settings.
    answers.Answer = QMessageBox::Yes;
    w.close();
    QCOMPARE(answers.Messages.size(), 2);
    QVERIFY(!w.isVisible());
    QVERIFY(QFile::exists(dir.path() + "/Pelko.ini"));
    QCOMPARE(ReadSettingsFile(dir.path() + "/Pelko.ini").Values.PlayerName, QStringLiteral("Tester"));
}

void MainWindowTest::leavingMidGameRemovesTheMember() {
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path());
    SetProgramFolder(dir.path());
    const QString clb = dir.path() + "/Pelko.clb";
    // Equal ratings: the newer line goes above, so "Stayer" is at place 1 and "Leaver" at 2.
    StoreMember(clb, MakeMemberLine(QStringLiteral("Leaver"), 30.0, 3, 20, EncodePassword("abc")), false);
    StoreMember(clb, MakeMemberLine(QStringLiteral("Stayer"), 30.0, 5, 10, EncodePassword("xyz")), false);
    QVERIFY(MemberLines(dir.path()).value(1).startsWith("Leaver"));
    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    QTest::mouseClick(w.Menu()->ClubRow[1], Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    QCOMPARE(w.GameEngine()->Player().Kind, 2);
    QTest::mouseClick(w.Table()->Button7, Qt::LeftButton);

    // A change of name enters the line anew: it goes above the equal rating to place 1,
    // and the player's place follows it.
    answers.Name = QStringLiteral("Renamed");
    QVERIFY(PopupItem(w, "ChangeName")->isEnabled());
    PopupItem(w, "ChangeName")->trigger();
    QCOMPARE(answers.Messages.size(), 1);
    QVERIFY(answers.Messages[0].endsWith(QStringLiteral("Renamed")));
    QVERIFY(MemberLines(dir.path()).value(0).startsWith("Renamed"));
    QCOMPARE(w.GameEngine()->Player().Kind, 1);

    // "Exit to menu" asks; "Yes" gives up the game and the member's own place only.
    answers.Answer = QMessageBox::Yes;
    PopupItem(w, "Quit")->trigger();
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QCOMPARE(answers.Messages.size(), 2);
    QVERIFY(answers.Messages[1].startsWith(QStringLiteral("You want to leave in the main menu?")));
    const QList<QByteArray> lines = MemberLines(dir.path());
    QVERIFY(lines[0].startsWith("Stayer"));
    for (int k = 1; k < 5; ++k) QVERIFY(MemberPlaceFree(lines[k]));
    QVERIFY(ListHistoryFiles(HistoryFolder(dir.path()), SystemHistoryFormats()).isEmpty());

    // A wrong password keeps the welcome window open with its error line.
    answers.Password = QStringLiteral("bad");
    QTimer::singleShot(200, [&] {
        if (auto* welcome = qobject_cast<WelcomeWindow*>(QApplication::activeModalWidget())) {
            QCOMPARE(welcome->Label4->text(), QStringLiteral("The incorrect password!"));
            welcome->reject();
        }
    });
    QTest::mouseClick(w.Menu()->ClubRow[0], Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    w.close();
}

// Closing the window at the table and saying yes leaves the game as "Exit to menu"
// does: a member who is losing cannot keep the club place by closing.
void MainWindowTest::closingAtTheTableLeavesTheGame() {
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path());
    SetProgramFolder(dir.path());
    const QString clb = dir.path() + "/Pelko.clb";
    StoreMember(clb, MakeMemberLine(QStringLiteral("Closer"), 30.0, 3, 20, EncodePassword("abc")), false);
    QVERIFY(MemberLines(dir.path()).value(0).startsWith("Closer"));
    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    QTest::mouseClick(w.Menu()->ClubRow[0], Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    QTest::mouseClick(w.Table()->Button7, Qt::LeftButton);

    answers.Answer = QMessageBox::No;
    w.close();
    QVERIFY(w.isVisible());
    QVERIFY(MemberLines(dir.path()).value(0).startsWith("Closer"));

    answers.Answer = QMessageBox::Yes;
    w.close();
    QTRY_VERIFY(!w.isVisible());
    QTest::qWait(20);
    QVERIFY(!w.isVisible());  // the hand-over does not bring the menu back
    QCOMPARE(answers.Messages.size(), 2);
    QVERIFY(answers.Messages[1].startsWith(QStringLiteral("You want to leave from game?")));
    QVERIFY(MemberPlaceFree(MemberLines(dir.path()).value(0)));
    QVERIFY(ListHistoryFiles(HistoryFolder(dir.path()), SystemHistoryFormats()).isEmpty());
}

// Help in English and Russian opens its own pages at once; a language without pages
// of its own gets the apology first, then the English pages.
void MainWindowTest::buttonsLightUpAndDisabledOnesFade_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("windowSize");
    QTest::newRow("English, small") << int(kEnglish) << 1;
    QTest::newRow("Russian, small") << int(kRussian) << 1;
    QTest::newRow("German, large") << int(kGerman) << 5;
}

namespace {

int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
    return n;
}

QImage Shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

void MainWindowTest::buttonsLightUpAndDisabledOnesFade() {
    QFETCH(int, language);
    QFETCH(int, windowSize);
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path(), windowSize, false, language);
    SetProgramFolder(dir.path());
    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    MenuScreen* m = w.Menu();

    // The menu's buttons share one caption size, and each caption fits whole.
    const std::vector<TKavCardsButton*> side{m->Button6, m->Button9, m->BHistory, m->Button10, m->BMode, m->Button11};
    for (TKavCardsButton* b : side) {
        QVERIFY(b->LightFont());
        QCOMPARE(b->font().pixelSize(), m->Button9->font().pixelSize());
        QCOMPARE(b->CaptionFont().pixelSize(), b->font().pixelSize());
    }
    // Under the pointer a caption turns yellow.
    QCOMPARE(CountColour(Shot(m->Button9), qRgb(255, 255, 0)), 0);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(m->Button9, &enter);
    QVERIFY(CountColour(Shot(m->Button9), qRgb(255, 255, 0)) > 10);

    // At the table before the round: the main button can be pressed, "I`ll be I, II"
    // and "Pass" cannot, and show it: silver captions on a faded face.
    QTest::mouseClick(m->Button6, Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    TableWidget* t = w.Table();
    QVERIFY(t->Button7->isEnabled() && !t->Button12->isEnabled() && t->Button12->isVisible());
    QCOMPARE(t->Button12->text(), TrQ("Pass"));
    const QImage enabled = Shot(t->Button7), disabled = Shot(t->Button12);
    const int h = enabled.height(), q = CapWidth(h);
    // Between the rounded ends (whose corners show what lies under the button).
    const QRect body(q, 0, enabled.width() - 2 * q, h);
    QVERIFY(CountColour(enabled.copy(body), qRgb(255, 255, 255)) > 10);
    QCOMPARE(CountColour(disabled.copy(body), qRgb(255, 255, 255)), 0);
    QVERIFY(CountColour(disabled.copy(body), qRgb(192, 192, 192)) > 10);
    // The faces apart from the captions: a band near the left end of the capsule.
    long lift = 0;
    for (int y = 3; y < h - 3; ++y) lift += qGray(disabled.pixel(q + 2, y)) - qGray(enabled.pixel(q + 2, y));
    QVERIFY2(lift / (h - 6) >= 50, qPrintable(QString::number(lift / (h - 6))));
    for (TKavCardsButton* b : {t->Button7, t->Button8, t->Button12}) QVERIFY(b->LightFont());
    QCoreApplication::sendEvent(t->Button7, &enter);
    QVERIFY(CountColour(Shot(t->Button7), qRgb(255, 255, 0)) > 10);
    // A button that cannot be pressed does not light up.
    QCoreApplication::sendEvent(t->Button12, &enter);
    QCOMPARE(CountColour(Shot(t->Button12), qRgb(255, 255, 0)), 0);
}

void MainWindowTest::helpApologisesOnlyWithoutPagesOfItsOwn() {
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path());
    SetProgramFolder(dir.path());
    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    const std::pair<int, bool> cases[] = {{kEnglish, false}, {kRussian, false}, {kGerman, true}};
    for (const auto& [language, apology] : cases) {
        SetLanguage(language);
        answers.Messages.clear();
        PopupItem(w, "HelpItem")->trigger();
        QTRY_VERIFY(w.findChild<HelpWindow*>());
        QCOMPARE(answers.Messages.size(), apology ? 1 : 0);
        delete w.findChild<HelpWindow*>();
    }
    SetLanguage(kEnglish);
    w.close();
}

// The built-in deck's corners follow the language chosen in the options: the preview
// changes at once, and the next game's cards show the new letters on the table.
void MainWindowTest::theBuiltInDeckSpeaksThePlayersLanguage() {
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path());
    SetProgramFolder(dir.path());
    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    QCOMPARE(int(w.Settings().CardDeck), 0);
    // The corner of the preview's first card (the jack) before and after the change.
    const auto previewCorner = [](OptionsWindow* options) {
        const QImage preview = options->Image1->pixmap().toImage();
        const qreal dpr = preview.devicePixelRatio();
        return preview.copy(QRect(0, 0, int(18 * dpr), int(18 * dpr)));
    };
    QImage englishPreview, germanPreview;
    QTimer::singleShot(100, &w, [&] {
        auto* options = qobject_cast<OptionsWindow*>(QApplication::activeModalWidget());
        if (!options) return;
        englishPreview = previewCorner(options);
        options->ComboBoxLan->setCurrentIndex(kGerman);
        germanPreview = previewCorner(options);
        options->accept();
    });
    QTest::mouseClick(w.Menu()->Button10, Qt::LeftButton);
    QVERIFY(!englishPreview.isNull() && !germanPreview.isNull());
    QVERIFY(englishPreview != germanPreview);
    QCOMPARE(int(w.Settings().Language), int(kGerman));

    QTest::mouseClick(w.Menu()->Button6, Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    // The player's hand shows a jack of spades ("Вп" in the card codes): "B" in German.
    TableWidget* t = w.Table();
    t->SetHand(3, {QString::fromUtf8("Вп")});
    t->DrawHand(3, true);
    const QImage surface = t->ImageCards[2]->Surface;
    const qreal dpr = surface.devicePixelRatio();
    const int x = HandFan(t->ImageCards[2]->width(), 1, t->PaintContext().Cell.width())[0] + 1;
    // The index letter, inside the face's rounded corner (face pixels 3..15).
    const QRect letter(3, 3, 13, 13);
    const QRect corner(int((x + letter.left()) * dpr), int((1 + letter.top()) * dpr), int(letter.width() * dpr),
                       int(letter.height() * dpr));
    const auto cornerOf = [&](int language) {
        return BuiltinCardFace(QStringLiteral("Pi2J"), {69, 94}, dpr, language)
            .copy(QRect(int(letter.left() * dpr), int(letter.top() * dpr), corner.width(), corner.height()));
    };
    const QImage shown = surface.copy(corner).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, cornerOf(kGerman).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(shown != cornerOf(kEnglish).convertToFormat(QImage::Format_ARGB32));
    // The card code itself is unchanged.
    QCOMPARE(t->PaintContext().Cards.BuiltinFaces, true);
    SetLanguage(kEnglish);
    w.Settings().Language = kEnglish;
    answers.Answer = QMessageBox::Yes;
    w.close();
}

// The deck chosen in the options is the one dealt: the table's faces come from the
// deck's package, not from the built-in pictures.
void MainWindowTest::theChosenDeckReachesTheTable() {
    QTemporaryDir family;
    const QString folder = family.path() + "/Pelko";
    QVERIFY(QDir().mkpath(folder));
    CopyClubFiles(folder);
    SetProgramFolder(folder);
    TSettings s;
    SetWorldTopTenDefaults(s);
    s.SoundOn = s.MusicOn = false;
    s.ShortGame = true;
    s.CardDeck = 1;  // the first deck of KavCards06A.dll
    QFile ini(folder + "/Pelko.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(EncodeSettings(s));
    ini.close();

    const QRgb green = qRgb(20, 200, 40);
    auto png = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    QList<PackageEntry> entries;
    for (int rank = 0; rank < 9; ++rank)
        for (int suit = 0; suit < 4; ++suit) {
            QImage face(69, 94, QImage::Format_RGB32);
            face.fill(green);
            // Packages store their faces with the ellipse inverted; loading turns it back.
            InvertEllipse(face, FaceEllipse(1, DeckIsWide(1)));
            entries.append({"RCDATA", CardFaceName(rank, suit, 1, 1), png(face)});
        }
    for (int suit = 0; suit < 4; ++suit) {
        QImage symbol(20, 20, QImage::Format_RGB32);
        symbol.fill(qRgb(192, 192, 192));
        entries.append({"RCDATA", SuitSymbolName(suit, 1, false), png(symbol)});
        entries.append({"RCDATA", SuitSymbolName(suit, 1, true), png(symbol.scaled(40, 40))});
    }
    QString error;
    QVERIFY2(WritePackage(family.path() + "/KavCards06A.dll", entries, &error), qPrintable(error));

    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    QTest::mouseClick(w.Menu()->Button6, Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    QCOMPARE(int(w.Settings().CardDeck), 1);
    const QImage six = w.Table()->PaintContext().Cards.Faces.value(QStringLiteral("Ch06"));
    QVERIFY(!six.isNull());
    QCOMPARE(six.pixel(34, 47), green);
    QVERIFY(answers.Messages.isEmpty());
    answers.Answer = QMessageBox::Yes;
    w.close();
}

// The options take effect at once: the menu behind the window is in the new language
// before the window closes.
void MainWindowTest::aNewLanguageRelabelsTheMenuWhileTheOptionsAreOpen() {
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path());
    SetProgramFolder(dir.path());
    MainWindow w;
    StartToMenu(w);
    const QString english = w.Menu()->Button6->text();
    QString seen;
    bool optionsShown = false;
    QTimer::singleShot(100, &w, [&] {
        auto* options = qobject_cast<OptionsWindow*>(QApplication::activeModalWidget());
        if (!options) return;
        optionsShown = true;
        options->ComboBoxLan->setCurrentIndex(kRussian);
        seen = w.Menu()->Button6->text();
        options->accept();
    });
    QTest::mouseClick(w.Menu()->Button10, Qt::LeftButton);
    QVERIFY(optionsShown);
    QVERIFY(!seen.isEmpty() && seen != english);
    QCOMPARE(w.Menu()->Button6->text(), seen);
    QCOMPARE(int(w.Settings().Language), int(kRussian));
    SetLanguage(kEnglish);
    w.Settings().Language = kEnglish;
    w.close();
}

// A deal against the computer with its real pauses and sounds: a 20 ms timer of the
// window thread keeps firing all through it, a second click on "Open Cards" that comes
// while the hands are being opened is dropped, and the deal ends as the engine says.
void MainWindowTest::theWindowStaysLiveThroughADeal() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path());
    SetProgramFolder(dir.path());
    LengthOnlyOutput sounds;
    SetSoundOutput(&sounds);

    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    w.Settings().SoundOn = true;
    w.SetPausePercent(100);
    w.SetTickInterval(200);

    QElapsedTimer clock;
    qint64 last = 0, longestGap = 0;
    int ticks = 0, ticksWhileWaiting = 0;
    QTimer beat;
    beat.setInterval(20);
    connect(&beat, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        longestGap = qMax(longestGap, now - last);
        last = now;
        ++ticks;
        if (w.Steps()->Busy()) ++ticksWhileWaiting;
    });
    clock.start();
    beat.start();

    QTest::mouseClick(w.Menu()->Button6, Qt::LeftButton);
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Table);
    // The shuffle sound is played to its end: the deal waits, the window does not.
    QVERIFY(sounds.Played > 0);
    QVERIFY(w.Steps()->Busy());
    const Engine& e = *w.GameEngine();
    TableWidget* t = w.Table();
    bool doubleClicked = false;
    for (int step = 0; step < 3000 && e.Table().TurnState != 15; ++step) {
        if (!w.Steps()->Busy() && e.Table().TurnState == 14 && t->Button7->isEnabled()) {
            QTest::mouseClick(t->Button7, Qt::LeftButton);
            QVERIFY(w.Steps()->Busy());  // the hands open one by one
            QTest::qWait(30);
            QTest::mouseClick(t->Button7, Qt::LeftButton);
            doubleClicked = true;
            break;
        }
        for (QPushButton* b : {static_cast<QPushButton*>(t->Button7), static_cast<QPushButton*>(t->Button12),
                               static_cast<QPushButton*>(t->Button8)}) {
            if (!w.Steps()->Busy() && b->isVisible() && b->isEnabled()) {
                QTest::mouseClick(b, Qt::LeftButton);
                break;
            }
        }
        QTest::qWait(5);
    }
    QVERIFY(doubleClicked);
    QTRY_VERIFY(!w.Steps()->Busy());
    beat.stop();
    // The second click pressed nothing: the round's results stay on the table.
    QCOMPARE(int(e.Table().TurnState), 15);
    QCOMPARE(t->Button7->text(), QString::fromStdString(e.Screen().MainButton.Caption));
    QCOMPARE(t->Button7->text(), QStringLiteral("The result of a Round"));
    QVERIFY(t->Button7->isEnabled());
    // The window's own timer kept firing while the deal waited out its pauses and
    // sounds (a pause that slept would leave no tick inside a wait). Counted, not
    // timed, so a loaded machine cannot fail it.
    QVERIFY2(ticksWhileWaiting > 10, qPrintable(QStringLiteral("%1 ticks during the waits, longest gap %2 ms")
                                                   .arg(ticksWhileWaiting)
                                                   .arg(longestGap)));
    QVERIFY(ticks > 20);
    QVERIFY(answers.Messages.isEmpty());

    SetSoundOutput(nullptr);
    w.SetPausePercent(0);
    answers.Answer = QMessageBox::Yes;
    w.close();
    QTRY_VERIFY(!w.isVisible());
}

void MainWindowTest::missingClubFileEndsTheStartUp_data() {
    QTest::addColumn<QString>("missing");
    QTest::newRow("local club file") << QStringLiteral("Pelko.clb");
    QTest::newRow("network club file") << QStringLiteral("Pelko.net");
}

void MainWindowTest::missingClubFileEndsTheStartUp() {
    QFETCH(QString, missing);
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    QVERIFY(QFile::remove(dir.path() + "/" + missing));
    SetProgramFolder(dir.path());
    DialogAnswerer answers;
    MainWindow w;
    int ended = -1;
    connect(&w, &MainWindow::Ended, this, [&](int code) { ended = code; });
    w.show();
    QTRY_COMPARE(ended, 1);
    QCOMPARE(w.ExitCode(), 1);
    QVERIFY(!w.StartUpDone());
    QCOMPARE(answers.Messages.size(), 1);
    QVERIFY(answers.Messages[0].startsWith(QStringLiteral("Can`t find the file")));
    QVERIFY(answers.Messages[0].contains(dir.path() + "/" + missing));
    QVERIFY(!w.isVisible());
    // Nothing was written: the start-up ended before the settings could be saved.
    QVERIFY(!QFile::exists(dir.path() + "/Pelko.ini"));
}

// Silver of the title screen's inner panel.
bool Silver(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(192, 192, 192); }

void MainWindowTest::theTitleShowsTheWholeLogoAndTheWordInItsPlace() {
    QTemporaryDir dir;
    CopyClubFiles(dir.path());
    WriteQuietSettings(dir.path());
    SetProgramFolder(dir.path());
    MainWindow w;
    w.show();
    QTRY_VERIFY(w.StartUpDone());
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Title);
    const QImage title = w.Title()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Both logos are 64 x 64: something of them shows in their last 16 columns, and
    // nothing lies right beside them.
    for (int left : {250, 445}) {
        int drawn = 0;
        for (int y = 280; y < 334; ++y)
            for (int x = left + 48; x < left + 64; ++x) drawn += Silver(title, x, y) ? 0 : 1;
        QVERIFY2(drawn > 50, qPrintable(QString::number(left)));
    }
    for (int y = 270; y < 334; ++y) QVERIFY(Silver(title, 445 + 66, y));
    // "PELKO" starts at x 368 - 4 * 13 = 316, its cells at y 175: nothing of it above
    // or left of that on the silver panel, and its letters below.
    int letters = 0;
    for (int y = 157; y < 230; ++y)
        for (int x = 240; x < 520; ++x) {
            const bool silver = Silver(title, x, y);
            if (y < 175 || x < 316) QVERIFY2(silver, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            else letters += silver ? 0 : 1;
        }
    QVERIFY(letters > 500);

    // A click on the title picture ends the title; the menu shows no title picture.
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("ImTitle")));
    QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("ImTitle")), Qt::LeftButton);
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Menu);
    QTRY_VERIFY(!w.findChild<QWidget*>(QStringLiteral("ImTitle")));
}

void MainWindowTest::menuCaptionsAndTextFollowTheScale_data() {
    QTest::addColumn<int>("windowSize");
    QTest::addColumn<QSize>("clientArea");
    QTest::addColumn<QRect>("caption");
    QTest::addColumn<QRect>("strip");
    QTest::newRow("small") << 1 << QSize() << QRect(180, 12, 400, 70) << QRect(205, 183, 350, 40);
    QTest::newRow("large") << 5 << QSize() << QRect(360, 24, 800, 140) << QRect(410, 366, 700, 80);
    // A tall full screen: cs = 1000 / 760, sy = 2; the pictures keep the card scale
    // and their centres move down with the table.
    QTest::newRow("tall full screen") << 2 << QSize(1000, 1000) << QRect(237, 48, 526, 92) << QRect(270, 380, 461, 53);
}

void MainWindowTest::menuCaptionsAndTextFollowTheScale() {
    QFETCH(int, windowSize);
    QFETCH(QSize, clientArea);
    QFETCH(QRect, caption);
    QFETCH(QRect, strip);
    TSettings settings;
    const TableScale scale = ScaleFor(windowSize, clientArea);
    MenuScreen m;
    m.Arrange(scale, settings, kEnglish);
    QCOMPARE(m.CaptionRect(), caption);
    QCOMPARE(m.StripRect(), strip);
    // The caption picture is drawn in its place: a good part of it differs from the
    // plain menu colour.
    m.SetBackground(QImage(), qRgb(0, 128, 0));
    const QImage shot = m.grab().toImage().convertToFormat(QImage::Format_RGB32);
    long drawn = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x) drawn += shot.pixel(x, y) != qRgb(0, 128, 0) ? 1 : 0;
    QVERIFY2(drawn > long(caption.width()) * caption.height() / 10, qPrintable(QString::number(drawn)));
    // The list's text height is its character cell height.
    const TableFonts fonts = TableFonts::FromSettingsOrder(settings.FontNames, settings.FontScales);
    const int cell = MenuListFont(fonts, scale.Cs, scale.IsSmall()).PixelHeight;
    for (TKavCardsButton* b : {m.ClubRow[0], m.Panel[0], m.Panel[3]})
        QVERIFY2(qAbs(QFontMetrics(b->font()).height() - cell) <= 1, qPrintable(b->objectName()));
}

void MainWindowTest::theSaluteFollowsItsBoxesAndThePackage_data() {
    QTest::addColumn<bool>("package");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("cards");
    QTest::newRow("both on") << true << true << true;
    QTest::newRow("buttons only") << true << true << false;
    // The boxes count only with the interface graphics package.
    QTest::newRow("no graphics package") << false << true << true;
}

// Counts the salutes as they start, and notes for each salute on the cards whether
// the player had just won the deal.
class SaluteWatch : public QObject {
public:
    explicit SaluteWatch(MainWindow& w) : w_(w) { w.installEventFilter(this); }
    int Buttons = 0, Cards = 0, CardsWithoutAWin = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ChildPolished) return false;
        auto* f = qobject_cast<FireworkWidget*>(static_cast<QChildEvent*>(e)->child());
        if (!f) return false;
        if (f->objectName() == QLatin1String("FireworkCards")) {
            ++Cards;
            if (!w_.GameEngine() || w_.GameEngine()->Table().Seat(3).DealResult <= 0) ++CardsWithoutAWin;
        } else {
            ++Buttons;
        }
        return false;
    }

private:
    MainWindow& w_;
};

void MainWindowTest::theSaluteFollowsItsBoxesAndThePackage() {
    QFETCH(bool, package);
    QFETCH(bool, buttons);
    QFETCH(bool, cards);
    QTemporaryDir family;
    const QString folder = family.path() + "/Pelko";
    QVERIFY(QDir().mkpath(folder));
    CopyClubFiles(folder);
    WriteQuietSettings(folder);
    {
        TSettings s = ReadSettingsFile(folder + "/Pelko.ini").Values;
        QFile ini(folder + "/Pelko.ini");
        s.SaluteButtons = buttons;
        s.SaluteCards = cards;
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(EncodeSettings(s));
    }
    SetProgramFolder(folder);
    if (package) {
        QString error;
        QVERIFY2(WritePackage(family.path() + "/KavCGraph1.dll", {{"RCDATA", "GIcon48Opt", "a picture"}}, &error),
                 qPrintable(error));
    }

    DialogAnswerer answers;
    MainWindow w;
    StartToMenu(w);
    SaluteWatch watch(w);
    // The top ten: a salute as it opens, and one more as its "Ok" closes it.
    QTimer::singleShot(100, &w, [&] {
        if (auto* top = qobject_cast<TopTenWindow*>(QApplication::activeModalWidget()))
            QTest::mouseClick(top->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(w.Menu()->Button9, Qt::LeftButton);
    const int expected = package && buttons ? 2 : 0;
    QCOMPARE(watch.Buttons, expected);
    // The salutes end by themselves.
    QTRY_VERIFY(w.findChildren<FireworkWidget*>().isEmpty());

    // A whole game: the cards salute only the player's won deals.
    QTest::mouseClick(w.Menu()->Button6, Qt::LeftButton);
    PlayToTheEnd(w, false);
    QCOMPARE(watch.CardsWithoutAWin, 0);
    if (!(package && cards)) QCOMPARE(watch.Cards, 0);
    QVERIFY(answers.Messages.isEmpty());
    w.close();
}

QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"
