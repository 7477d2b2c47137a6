/*
 * Drives OptionsWindow against one temporary folder that holds the program folder "Pelko" and,
 * beside it, the packages the window looks for. Graphics and CardBacks write those packages with
 * WritePackage, and SoundNames takes the place of the sound output to record what is played. init
 * resets the language, the remembered tab, the program folder and the graphics package before
 * every test. Each test then builds a TSettings, opens a window on it, works the controls and
 * checks both the widgets and the settings, because the window writes into the settings as the
 * controls change. Passing false as the second constructor argument makes the window behave as
 * during a game.
 */
#include "asset_package.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "options_rules.h"
#include "options_window.h"
#include "package_writer.h"
#include "picture_names.h"
#include "program_folders.h"
#include "settings.h"
#include "sound_player.h"
#include "window_look_widget.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>

namespace pelko {

// family_ lives as long as the test object, so a package written in one test stays for the next
// unless it is removed; init and the removals at the end of some tests keep the card and graphics
// packages from leaking.
class OptionsWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir family_;
    // The screen size handed to most windows; SizeListFollowsTheScreen passes a smaller one to pin
    // down the size list.
    const QSize screen_{1920, 1080};

    // The graphics package in the family folder, or none. The window only asks whether
    // it is there; the looks come from the installed source (none in these tests).
    void Graphics(bool present) {
        const QString path = QDir(family_.path()).filePath("KavCGraph1.dll");
        // Removed first so each call starts from no package; when present, the package holds a
        // single RCDATA entry.
        QFile::remove(path);
        if (!present) return;
        QString error;
        QVERIFY2(WritePackage(path, {{"RCDATA", "GIcon48Opt", "a picture"}}, &error), qPrintable(error));
    }

    // KavCards06B.dll with the small backs of the given styles (the built-in style 0
    // needs no package).
    void CardBacks(std::initializer_list<int> styles) {
        // One dark blue 69 x 94 PNG is reused for every back picture, under the names BackName
        // gives for each picture of each requested style.
        QImage back(69, 94, QImage::Format_ARGB32);
        back.fill(Qt::darkBlue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        back.save(&buffer, "PNG");
        QList<PackageEntry> entries;
        for (int style : styles)
            for (int i = 1; i <= BackPictureCount(style); ++i) entries.append({"RCDATA", BackName(i, style, 1, true), png});
        QString error;
        QVERIFY2(WritePackage(QDir(family_.path()).filePath("KavCards06B.dll"), entries, &error), qPrintable(error));
    }

    // The sounds played through the program's sound routine.
    struct SoundNames : SoundOutput {
        QList<QByteArray> Played;
        int Play(const QByteArray& wav) override {
            Played << wav;
            return 0;
        }
        void Stop() override {}
        bool Was(const char* name) const {
            return Played.contains(BuiltinResource(ResourceType::RcData, QString::fromLatin1(name)).value_or(QByteArray()));
        }
    };

private slots:
    // Runs before every test.
    void init() {
        SetLanguage(kEnglish);
        SetLastOptionsTab(0);
        QDir().mkpath(QDir(family_.path()).filePath("Pelko"));
        SetProgramFolder(QDir(family_.path()).filePath("Pelko"));
        Graphics(false);
    }

    void SizeListFollowsTheScreen() {
        TSettings s;
        // With a 1280 x 1024 screen the list has three entries, and its tooltip gives the small
        // window's size.
        OptionsWindow w(s, true, nullptr, {1280, 1024});
        QCOMPARE(w.ComboBoxWSize->count(), 3);
        QCOMPARE(w.ComboBoxWSize->itemText(0), QString("Small window"));
        QCOMPARE(w.ComboBoxWSize->itemText(1), QString("Full screen"));
        QCOMPARE(w.ComboBoxWSize->itemText(2), QString("Average window 1"));
        QCOMPARE(w.ComboBoxWSize->toolTip(), QString("760 x 500"));
    }

    void FullScreenTurnsGifSavingOff() {
        TSettings s;
        s.SaveGif = true;
        OptionsWindow w(s, true, nullptr, screen_);
        QSignalSpy resized(&w, &OptionsWindow::WindowSizeChanged);
        QVERIFY(w.CheckBoxSG1->isChecked());
        // Full screen is index 1 but is stored as WindowSize 2; choosing it emits
        // WindowSizeChanged once and clears SaveGif.
        w.ComboBoxWSize->setCurrentIndex(1);
        QCOMPARE(resized.count(), 1);
        QCOMPARE(s.WindowSize, 2);
        QVERIFY(!s.SaveGif);
        w.PageControl1->setCurrentIndex(6);
        // On tab 6 the gif-saving box is then disabled and unchecked, and the size box has no
        // tooltip.
        QVERIFY(!w.CheckBoxSG1->isEnabled());
        QVERIFY(!w.CheckBoxSG1->isChecked());
        QVERIFY(w.ComboBoxWSize->toolTip().isEmpty());
    }

    void AnimalsForcesRandomAndChessMovesItBack() {
        TSettings s;
        s.BackAlwaysOne = true;
        CardBacks({5, 8});
        OptionsWindow w(s, true, nullptr, screen_);
        // BackAlwaysOne starts with mode 1 checked and mode 2 disabled; the packages for styles 5
        // and 8 let both styles load.
        QVERIFY(w.BackModes[1]->isChecked());
        QVERIFY(!w.BackModes[2]->isEnabled());
        w.ComboBox2->setCurrentIndex(8);  // "Animals"
        // This style forces mode 2, the only mode left enabled, and clears BackAlwaysOne in the
        // settings.
        QVERIFY(w.BackModes[2]->isChecked());
        QVERIFY(!w.BackModes[0]->isEnabled() && !w.BackModes[1]->isEnabled() && w.BackModes[2]->isEnabled());
        QVERIFY(!s.BackAlwaysOne);
        w.ComboBox2->setCurrentIndex(5);  // "Chess"
        QVERIFY(w.BackModes[0]->isChecked());
        QVERIFY(w.BackModes[0]->isEnabled() && w.BackModes[1]->isEnabled() && !w.BackModes[2]->isEnabled());
        // Going back to a style with a package reopens modes 0 and 1, checks mode 0 and stores the
        // style number.
        QCOMPARE(s.BackStyle, 5);
        // Removed so later tests see no card package.
        QFile::remove(QDir(family_.path()).filePath("KavCards06B.dll"));
    }

    void BacksThatFailToLoadFallBack() {
        // Without the card packages only the built-in faces and backs load.
        TSettings s;
        OptionsWindow w(s, true, nullptr, screen_);
        // Neither this back style nor the deck chosen below loads, so the box and the stored value
        // both return to 0.
        w.ComboBox2->setCurrentIndex(7);
        QCOMPARE(s.BackStyle, 0);
        QCOMPARE(w.ComboBox2->currentIndex(), 0);
        w.ComboBox1->setCurrentIndex(12);
        QCOMPARE(s.CardDeck, 0);
        QCOMPARE(w.ComboBox1->currentIndex(), 0);
    }

    void ScaleOutsideTheRangeIsNotStoredAndDefaultRestores() {
        TSettings s;
        OptionsWindow w(s, true, nullptr, screen_);
        QSignalSpy fonts(&w, &OptionsWindow::FontsChanged);
        w.ComboBoxFont->setCurrentIndex(1);
        // Entry 1's scale accepts 120, while 200 leaves the setting at 120; FontsChanged fires
        // once, for the accepted value only.
        w.SpinEdit1->setValue(120);
        QCOMPARE(s.FontScales[1], 120);
        w.SpinEdit1->setValue(200);
        QCOMPARE(s.FontScales[1], 120);
        QCOMPARE(fonts.count(), 1);
        // Button2 restores every default scale, and the spin box shows 100 again.
        w.Button2->click();
        QCOMPARE(s.FontScales, TSettings().FontScales);
        QCOMPARE(w.SpinEdit1->value(), 100);
    }

    // The small gear beside the flag turns while "Gif-animation" is on and stands on
    // frame 35 when it is off; during a game the box changes nothing.
    void OptionsAnimationFollowsGifAnimation() {
        TSettings s;
        s.GifAnimation = true;
        OptionsWindow w(s, true, nullptr, screen_);
        w.show();
        QVERIFY(w.RxGIFAn1->isVisible());
        QVERIFY(!w.RxGIFAn1->pixmap().isNull());
        QCOMPARE(w.RxGIFAn1->pixmap().size(), QSize(32, 32));
        QVERIFY(w.GifRunning());
        // QTRY waits until the animation has moved past frame 2, which shows it actually advances.
        QTRY_VERIFY(w.GifFrame() > 2);

        w.CheckBox3->setChecked(false);
        QVERIFY(!w.GifRunning());
        QCOMPARE(w.GifFrame(), 35);
        const QImage stopped = w.RxGIFAn1->pixmap().toImage();
        w.CheckBox3->setChecked(true);
        QVERIFY(w.GifRunning());
        // Checking the box again restarts from frame 0.
        QCOMPARE(w.GifFrame(), 0);
        // The stop frame is a frame of its own, not the first one.
        QVERIFY(w.RxGIFAn1->pixmap().toImage() != stopped);

        TSettings t;
        t.GifAnimation = false;
        // Opened as during a game: the gear stays on frame 35 even after the box is checked.
        OptionsWindow atTable(t, false, nullptr, screen_);
        QVERIFY(!atTable.GifRunning());
        QCOMPARE(atTable.GifFrame(), 35);
        atTable.CheckBox3->setChecked(true);
        QVERIFY(!atTable.GifRunning());
        QCOMPARE(atTable.GifFrame(), 35);
    }

    void SaluteBoxesWithoutTheGraphicsPackage() {
        TSettings s;
        OptionsWindow w(s, true, nullptr, screen_);
        w.show();
        // Without the graphics package the two salute boxes on tab 8 are disabled and unchecked,
        // and both settings stay false.
        w.PageControl1->setCurrentIndex(8);
        QVERIFY(!w.CheckBoxD1->isEnabled() && !w.CheckBoxD2->isEnabled());
        QVERIFY(!w.CheckBoxD1->isChecked() && !w.CheckBoxD2->isChecked());
        QVERIFY(!s.SaluteButtons && !s.SaluteCards);

        TSettings t;
        // With the package in place, fresh settings get both salutes turned on by the window
        // itself. The package stays until the next init removes it.
        Graphics(true);
        OptionsWindow with(t, true, nullptr, screen_);
        with.PageControl1->setCurrentIndex(8);
        QVERIFY(with.CheckBoxD1->isEnabled() && with.CheckBoxD1->isChecked());
        QVERIFY(t.SaluteButtons && t.SaluteCards);
    }

    void DesignNeedingTheGraphicsPackageFallsBackAndSaysSo() {
        TSettings s;
        QStringList shown;
        GraphicsSource source;
        // Captures the lines the window asks to show; InstallWindowLooks makes this source the one
        // the window reports through.
        source.Attention = [&](const QStringList& lines) { shown = lines; };
        InstallWindowLooks(nullptr, source);
        OptionsWindow w(s, true, nullptr, screen_);
        // Without the graphics package, index 3 is refused: the box returns to 0, DecoratedWindows
        // stays false, HeaderStyle is 2 and the message names the package.
        w.ComboBoxD3->setCurrentIndex(3);
        QVERIFY(!s.DecoratedWindows);
        QCOMPARE(s.HeaderStyle, 2);
        QCOMPARE(w.ComboBoxD3->currentIndex(), 0);
        QCOMPARE(shown, QStringList{"Can`t find the file KavCGraph1.dll"});
        shown.clear();
        // A design that needs no package shows nothing.
        w.ComboBoxD3->setCurrentIndex(0);
        QVERIFY(shown.isEmpty());
        // Installs an empty source so later tests do not reach a callback that still refers to
        // this test's local list.
        InstallWindowLooks(nullptr, {});
    }

    void HeaderStyleSetsTheHeightAndRestylesAtOnce() {
        const struct {
            bool Decorated;
            int Style, Height;
        } looks[] = {{false, 1, 360}, {false, 2, 375}, {false, 3, 410}, {true, 2, 400}};
        for (const auto& look : looks) {
            TSettings s;
            s.DecoratedWindows = look.Decorated;
            s.HeaderStyle = static_cast<uint8_t>(look.Style);
            // The graphics package is written on every pass and is still there for the checks
            // after the loop, so decoration is allowed there, unlike in the test above.
            Graphics(true);
            OptionsWindow w(s, true, nullptr, screen_);
            QCOMPARE(w.height(), look.Height);
        }
        TSettings s;
        OptionsWindow w(s, true, nullptr, screen_);
        w.ComboBoxD3->setCurrentIndex(2);
        // Index 2 stores header style 3 and resizes the window at once.
        QCOMPARE(s.HeaderStyle, 3);
        QCOMPARE(w.height(), 410);
        w.ComboBoxD3->setCurrentIndex(3);
        QVERIFY(s.DecoratedWindows);
        // Index 3 turns decoration on, and the window background becomes black straight away.
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
        const QString shots = qEnvironmentVariable("PELKO_SHOT_DIR");
        if (!shots.isEmpty()) {
            w.show();
            QTest::qWait(20);
            w.grab().save(shots + "/options_decorated.png");
        }
    }

    void CursorAndButtonLookFollowTheirBoxes() {
        TSettings s;
        OptionsWindow w(s, true, nullptr, screen_);
        QCOMPARE(w.cursor().shape(), Qt::BitmapCursor);  // the program's own red arrow
        QSignalSpy cursors(&w, &OptionsWindow::CursorsChanged);
        // Clicking clears OwnCursor, brings back the arrow and emits CursorsChanged once.
        w.CheckBoxCur->click();
        QVERIFY(!s.OwnCursor);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(cursors.count(), 1);
        // NewButtons turns on, and every TKavCardsButton in the window, at least 17 of them, takes
        // the smooth look.
        w.CheckBoxBut->click();
        QVERIFY(s.NewButtons);
        // Ok, Default, Passport and the download buttons take the smooth look.
        const QList<TKavCardsButton*> buttons = w.findChildren<TKavCardsButton*>();
        QVERIFY(buttons.size() >= 17);
        for (TKavCardsButton* b : buttons) QVERIFY(b->Smooth());
    }

    void GifAnimationUnchangedDuringAGame() {
        TSettings s;
        // Opened as during a game: the click changes neither the stored value nor the box, which
        // both stay on.
        OptionsWindow w(s, false, nullptr, screen_);
        w.CheckBox3->click();
        QVERIFY(s.GifAnimation);
        QVERIFY(w.CheckBox3->isChecked());
    }

    void DownloadButtonsFollowTheFilesAndPlayTheSound() {
        {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), 8650);
            // The test needs the download to fail; if any service answers on that local port, it
            // is skipped.
            if (probe.waitForConnected(200)) QSKIP("a service answers at the built-in address; the failing download cannot be shown");
        }
        TSettings s;
        s.SoundOn = true;
        SoundNames sounds;
        // Sound is on and the recorder is installed, so the failure sound can be checked.
        SetSoundOutput(&sounds);
        OptionsWindow w(s, true, nullptr, screen_);
        w.PageControl1->setCurrentIndex(7);
        auto* backG = w.findChild<QPushButton*>("ButtonDLLBackG_1");
        QVERIFY(backG && backG->isEnabled());
        // The window keeps 15 download buttons.
        QCOMPARE(w.DownloadButtons.size(), 15);
        // Nothing answers at the service: the download fails, says so with its sound
        // and leaves the buttons as they were.
        backG->click();
        // The failure plays "WWrongs" and not "WToMenK"; the button stays enabled and no package
        // file appears.
        QVERIFY(sounds.Was("WWrongs"));
        QVERIFY(!sounds.Was("WToMenK"));
        QVERIFY(backG->isEnabled());
        QVERIFY(!QFile::exists(QDir(family_.path()).filePath("KavBackG03.dll")));
        // A package that is there needs no download.
        QString error;
        QVERIFY2(WritePackage(QDir(family_.path()).filePath("KavBackG03.dll"), {{"JPEG", "BG1", "x"}}, &error),
                 qPrintable(error));
        // Leaving tab 7 and coming back makes the window check the files again; that package's
        // button and ButtonDLLBackG turn off, while ButtonDLLGraph stays on.
        w.PageControl1->setCurrentIndex(5);
        w.PageControl1->setCurrentIndex(7);
        QVERIFY(!backG->isEnabled());
        QVERIFY(!w.findChild<QPushButton*>("ButtonDLLBackG")->isEnabled());
        QVERIFY(w.findChild<QPushButton*>("ButtonDLLGraph")->isEnabled());
        // Detaches the local recorder before it is destroyed, and removes the package for later
        // tests.
        SetSoundOutput(nullptr);
        QFile::remove(QDir(family_.path()).filePath("KavBackG03.dll"));
    }

    void LanguageSwitchRelabelsAtOnceAndTabIsRemembered() {
        TSettings s;
        {
            OptionsWindow w(s, true, nullptr, screen_);
            QSignalSpy spy(&w, &OptionsWindow::LanguageChanged);
            // The heading above the tabs is the only thing drawn there.
            const auto heading = [&] { return w.grab(QRect(0, 0, 330, 60)).toImage(); };
            const QImage english = heading();
            w.ComboBoxLan->setCurrentIndex(kRussian);
            // One LanguageChanged signal; the tab texts, the check box and the size list are
            // relabelled, and the DLL tab keeps its name.
            QCOMPARE(spy.count(), 1);
            QVERIFY(heading() != english);
            QCOMPARE(s.Language, kRussian);
            QCOMPARE(w.PageControl1->tabText(0), QString::fromUtf8("Общие"));
            QCOMPARE(w.PageControl1->tabText(7), QString("DLL"));
            QCOMPARE(w.CheckBox7->text(), QString::fromUtf8("Короткий Пелко"));
            QCOMPARE(w.ComboBoxWSize->itemText(0), QString::fromUtf8("Маленькое окно"));
            // The longer Russian tab words still leave all nine tabs in view.
            w.show();
            // Once shown, the tab bar's preferred width fits the page control.
            QVERIFY(w.PageControl1->tabBar()->sizeHint().width() <= w.PageControl1->width());
            w.PageControl1->setCurrentIndex(4);
        }
        // The global language is set back so the remaining checks, and later tests, run in
        // English.
        SetLanguage(kEnglish);
        QCOMPARE(LastOptionsTab(), 4);
        OptionsWindow again(s, true, nullptr, screen_);
        again.show();
        QCOMPARE(again.PageControl1->currentIndex(), 4);
    }

    void ControlsCarryTheValues() {
        TSettings s;
        s.WindowSize = 3;
        s.ShortGame = true;
        s.CardDeck = 40;
        s.BackgroundPicture = 7;
        s.BackgroundColour = 3;
        s.GifSource = 2;
        s.GifDelay = 250;
        s.RadioListServerFirst = false;
        s.HeaderStyle = 3;
        s.MenuDesign = s.TableDesign = 1;
        OptionsWindow w(s, true, nullptr, screen_);
        // WindowSize 3 appears as index 2 and HeaderStyle 3 as index 2, both one below the stored
        // value; GifSource 2 checks RadioSources[1].
        QCOMPARE(w.ComboBoxWSize->currentIndex(), 2);
        QVERIFY(w.CheckBox7->isChecked());
        QCOMPARE(w.ComboBox1->currentText(), QString("French"));
        QCOMPARE(w.ComboBoxBG1->currentText(), QString("Casino"));
        QCOMPARE(w.ComboBoxBG2->currentText(), QString("Yellow"));
        QVERIFY(!w.ComboBoxBG1->isEnabled() && !w.ComboBoxBG2->isEnabled());
        QCOMPARE(w.ComboBoxSG1->currentIndex(), 1);
        QCOMPARE(w.SpinEditSG1->value(), 250);
        QVERIFY(w.RadioSources[1]->isChecked());
        QCOMPARE(w.ComboBoxD3->currentIndex(), 2);
        // Button3 is hidden here but still carries its speed label, and the gif-saving box is
        // disabled.
        QVERIFY(!w.Button3->isVisibleTo(&w));
        QCOMPARE(w.Button3->text(), QString("Speed=4"));
        QVERIFY(!w.CheckBoxSG1->isEnabled());
        w.CheckBox6->click();
        // Clicking CheckBox6 sets RepeatedPrizes.
        QVERIFY(s.RepeatedPrizes);
        // Pictures go to files when asked, to look at the window.
        const QString shots = qEnvironmentVariable("PELKO_SHOT_DIR");
        if (!shots.isEmpty()) {
            w.show();
            // One picture per tab, each taken 20 ms after the tab is switched.
            for (int i = 0; i < w.PageControl1->count(); ++i) {
                w.PageControl1->setCurrentIndex(i);
                QTest::qWait(20);
                w.grab().save(QDir(shots).filePath(QStringLiteral("options_%1.png").arg(i)));
            }
        }
    }
};

}  // namespace pelko

QTEST_MAIN(pelko::OptionsWindowTest)
#include "options_window_qtest.moc"
