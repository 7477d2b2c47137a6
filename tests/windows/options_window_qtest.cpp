#include "lang.h"
#include "options_rules.h"
#include "options_window.h"
#include "settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace pelko {

class OptionsWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir family_;

    OptionsHooks Hooks(bool graphics = false) {
        OptionsHooks h;
        h.ScreenSize = {1920, 1080};
        h.ProgramFolder = QDir(family_.path()).filePath("Pelko");
        h.FamilyFolder = family_.path();
        h.GraphicsPresent = [graphics] { return graphics; };
        return h;
    }

private slots:
    void init() {
        SetLanguage(kEnglish);
        SetLastOptionsTab(0);
        QDir().mkpath(QDir(family_.path()).filePath("Pelko"));
    }

    void SizeListFollowsTheScreen() {
        TSettings s;
        OptionsHooks h = Hooks();
        h.ScreenSize = {1280, 1024};
        OptionsWindow w(s, h);
        QCOMPARE(w.ComboBoxWSize->count(), 3);
        QCOMPARE(w.ComboBoxWSize->itemText(0), QString("Small window"));
        QCOMPARE(w.ComboBoxWSize->itemText(1), QString("Full screen"));
        QCOMPARE(w.ComboBoxWSize->itemText(2), QString("Average window 1"));
        QCOMPARE(w.ComboBoxWSize->toolTip(), QString("760 x 500"));
    }

    void FullScreenTurnsGifSavingOff() {
        TSettings s;
        s.SaveGif = true;
        OptionsWindow w(s, Hooks());
        QSignalSpy resized(&w, &OptionsWindow::WindowSizeChanged);
        QVERIFY(w.CheckBoxSG1->isChecked());
        w.ComboBoxWSize->setCurrentIndex(1);
        QCOMPARE(resized.count(), 1);
        QCOMPARE(s.WindowSize, 2);
        QVERIFY(!s.SaveGif);
        w.PageControl1->setCurrentIndex(6);
        QVERIFY(!w.CheckBoxSG1->isEnabled());
        QVERIFY(!w.CheckBoxSG1->isChecked());
        QVERIFY(w.ComboBoxWSize->toolTip().isEmpty());
    }

    void AnimalsForcesRandomAndChessMovesItBack() {
        TSettings s;
        s.BackAlwaysOne = true;
        OptionsWindow w(s, Hooks());
        QVERIFY(w.BackModes[1]->isChecked());
        QVERIFY(!w.BackModes[2]->isEnabled());
        w.ComboBox2->setCurrentIndex(8);  // "Animals"
        QVERIFY(w.BackModes[2]->isChecked());
        QVERIFY(!w.BackModes[0]->isEnabled() && !w.BackModes[1]->isEnabled() && w.BackModes[2]->isEnabled());
        QVERIFY(!s.BackAlwaysOne);
        w.ComboBox2->setCurrentIndex(5);  // "Chess"
        QVERIFY(w.BackModes[0]->isChecked());
        QVERIFY(w.BackModes[0]->isEnabled() && w.BackModes[1]->isEnabled() && !w.BackModes[2]->isEnabled());
        QCOMPARE(s.BackStyle, 5);
    }

    void BacksThatFailToLoadFallBack() {
        TSettings s;
        OptionsHooks h = Hooks();
        h.LoadBacks = [](int style) { return style < 3; };
        h.LoadCardFaces = [](int deck) { return deck == 0; };
        OptionsWindow w(s, h);
        w.ComboBox2->setCurrentIndex(7);
        QCOMPARE(s.BackStyle, 0);
        QCOMPARE(w.ComboBox2->currentIndex(), 0);
        w.ComboBox1->setCurrentIndex(12);
        QCOMPARE(s.CardDeck, 0);
        QCOMPARE(w.ComboBox1->currentIndex(), 0);
    }

    void ScaleOutsideTheRangeIsNotStoredAndDefaultRestores() {
        TSettings s;
        OptionsWindow w(s, Hooks());
        QSignalSpy fonts(&w, &OptionsWindow::FontsChanged);
        w.ComboBoxFont->setCurrentIndex(1);
        w.SpinEdit1->setValue(120);
        QCOMPARE(s.FontScales[1], 120);
        w.SpinEdit1->setValue(200);
        QCOMPARE(s.FontScales[1], 120);
        QCOMPARE(fonts.count(), 1);
        w.Button2->click();
        QCOMPARE(s.FontScales, TSettings().FontScales);
        QCOMPARE(w.SpinEdit1->value(), 100);
    }

    void SaluteBoxesWithoutTheGraphicsPackage() {
        TSettings s;
        OptionsWindow w(s, Hooks(false));
        w.show();
        w.PageControl1->setCurrentIndex(8);
        QVERIFY(!w.CheckBoxD1->isEnabled() && !w.CheckBoxD2->isEnabled());
        QVERIFY(!w.CheckBoxD1->isChecked() && !w.CheckBoxD2->isChecked());
        QVERIFY(!s.SaluteButtons && !s.SaluteCards);

        TSettings t;
        OptionsWindow with(t, Hooks(true));
        with.PageControl1->setCurrentIndex(8);
        QVERIFY(with.CheckBoxD1->isEnabled() && with.CheckBoxD1->isChecked());
        QVERIFY(t.SaluteButtons && t.SaluteCards);
    }

    void DesignNeedingTheGraphicsPackageFallsBackAndSaysSo() {
        TSettings s;
        QStringList shown;
        OptionsHooks h = Hooks(false);
        h.Attention = [&](const QStringList& lines) { shown = lines; };
        OptionsWindow w(s, h);
        w.ComboBoxD3->setCurrentIndex(3);
        QVERIFY(!s.DecoratedWindows);
        QCOMPARE(s.HeaderStyle, 2);
        QCOMPARE(w.ComboBoxD3->currentIndex(), 0);
        QCOMPARE(shown, QStringList{"Can`t find the file KavCGraph1.dll"});
        shown.clear();
        w.ComboBoxD3->setCurrentIndex(0);
        QVERIFY(shown.isEmpty());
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
            OptionsWindow w(s, Hooks(true));
            QCOMPARE(w.height(), look.Height);
        }
        TSettings s;
        OptionsWindow w(s, Hooks(true));
        w.ComboBoxD3->setCurrentIndex(2);
        QCOMPARE(s.HeaderStyle, 3);
        QCOMPARE(w.height(), 410);
        w.ComboBoxD3->setCurrentIndex(3);
        QVERIFY(s.DecoratedWindows);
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
        OptionsHooks h = Hooks();
        h.WindowCursor = [](bool own) { return QCursor(own ? Qt::CrossCursor : Qt::ArrowCursor); };
        QList<bool> looks;
        h.StyleButton = [&](QPushButton*, bool newLook) { looks << newLook; };
        OptionsWindow w(s, h);
        QCOMPARE(w.cursor().shape(), Qt::CrossCursor);
        QSignalSpy cursors(&w, &OptionsWindow::CursorsChanged);
        w.CheckBoxCur->click();
        QVERIFY(!s.OwnCursor);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(cursors.count(), 1);
        looks.clear();
        w.CheckBoxBut->click();
        QVERIFY(s.NewButtons);
        QVERIFY(looks.size() >= 17 && !looks.contains(false));  // Ok, Default, Passport and the download buttons
    }

    void GifAnimationUnchangedDuringAGame() {
        TSettings s;
        OptionsHooks h = Hooks();
        h.MainMenuShown = false;
        OptionsWindow w(s, h);
        w.CheckBox3->click();
        QVERIFY(s.GifAnimation);
        QVERIFY(w.CheckBox3->isChecked());
    }

    void DownloadButtonsFollowTheFilesAndPlayTheSound() {
        TSettings s;
        QStringList sounds;
        QList<int> kinds;
        OptionsHooks h = Hooks();
        h.PlaySound = [&](const QString& name) { sounds << name; };
        h.Download = [&](int kind) {
            kinds << kind;
            QFile f(QDir(family_.path()).filePath("KavBackG03.dll"));
            return f.open(QIODevice::WriteOnly);
        };
        OptionsWindow w(s, h);
        w.PageControl1->setCurrentIndex(7);
        auto* backG = w.findChild<QPushButton*>("ButtonDLLBackG_1");
        QVERIFY(backG && backG->isEnabled());
        backG->click();
        QCOMPARE(kinds, QList<int>{3});
        QCOMPARE(sounds, QStringList{"WToMenK"});
        QVERIFY(!backG->isEnabled());
        QVERIFY(!w.findChild<QPushButton*>("ButtonDLLBackG")->isEnabled());
        QVERIFY(w.findChild<QPushButton*>("ButtonDLLGraph")->isEnabled());
        QCOMPARE(w.DownloadButtons.size(), 15);
        QFile::remove(QDir(family_.path()).filePath("KavBackG03.dll"));
    }

    void LanguageSwitchRelabelsAtOnceAndTabIsRemembered() {
        TSettings s;
        {
            OptionsWindow w(s, Hooks());
            QSignalSpy spy(&w, &OptionsWindow::LanguageChanged);
            w.ComboBoxLan->setCurrentIndex(kRussian);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(s.Language, kRussian);
            QCOMPARE(w.PageControl1->tabText(0), QString::fromUtf8("Общие"));
            QCOMPARE(w.PageControl1->tabText(7), QString("DLL"));
            QCOMPARE(w.CheckBox7->text(), QString::fromUtf8("Короткий Пелко"));
            QCOMPARE(w.ComboBoxWSize->itemText(0), QString::fromUtf8("Маленькое окно"));
            // The longer Russian tab words still leave all nine tabs in view.
            w.show();
            QVERIFY(w.PageControl1->tabBar()->sizeHint().width() <= w.PageControl1->width());
            w.PageControl1->setCurrentIndex(4);
        }
        SetLanguage(kEnglish);
        QCOMPARE(LastOptionsTab(), 4);
        OptionsWindow again(s, Hooks());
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
        OptionsWindow w(s, Hooks());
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
        QVERIFY(!w.Button3->isVisibleTo(&w));
        QCOMPARE(w.Button3->text(), QString("Speed=4"));
        QVERIFY(!w.CheckBoxSG1->isEnabled());
        w.CheckBox6->click();
        QVERIFY(s.RepeatedPrizes);
        // Pictures go to files when asked, to look at the window.
        const QString shots = qEnvironmentVariable("PELKO_SHOT_DIR");
        if (!shots.isEmpty()) {
            w.show();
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
