// The menu calendar on a window: placement, turning of the right picture, the
// midnight rebuild, hiding outside the menu, and the timer without the package.
#include "calendar_widget.h"
#include "package_writer.h"
#include "program_folders.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace pelko;

namespace {

// Hashes the name into a hue from 0 to 359, so each picture name gets its own colour for the whole
// run; pixel checks compare against it to tell which picture was drawn.
QColor ColourOf(const QString& name) { return QColor::fromHsv(int(qHash(name) % 360), 200, 200).toRgb(); }

// A calendar package stand-in: every picture a solid colour of its own; R_BASE white.
std::optional<CalendarPictureSource> TestPackage() {
    // The size depends on the name. The base is 60x100, four-character names such as sign pictures
    // are 26x26, and all others are 54x68.
    return CalendarPictureSource([](const QString& name) {
        const bool sign = name.size() == 4;  // R_01 .. R_12
        QImage image(name == "R_BASE" ? QSize(60, 100) : sign ? QSize(26, 26) : QSize(54, 68),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(name == "R_BASE" ? QColor(Qt::white) : ColourOf(name));
        return image;
    });
}

// Only one word is translated; every other word comes back in English.
std::string RussianWords(std::string_view english, int language) {
    if (language == 1 && english == "Capricorn") return "Козерог";
    return std::string(english);
}

QByteArray Png(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Counts strongly red pixels in the rows from top up to bottom, excluding bottom, across the full
// width.
int RedPixels(const QImage& image, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 120 && c.blue() < 120) ++n;
        }
    return n;
}

// Counts pixels whose brightest channel is below 90, that is near-black ink, in the rows from top
// up to bottom, excluding bottom.
int DarkPixels(const QImage& image, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qMax(qRed(image.pixel(x, y)), qMax(qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y)))) < 90) ++n;
    return n;
}

}  // namespace

class CalendarWidgetTest : public QObject {
    Q_OBJECT

    QDateTime now_;

    // The calendar is a child of the returned host, so destroying the host destroys it. Its clock
    // reads now_ through this, so a test moves time by assigning now_.
    std::unique_ptr<QWidget> MakeHost(CalendarWidget** calendar, bool withPackage = true) {
        auto host = std::make_unique<QWidget>();
        host->resize(760, 500);
        auto* c = new CalendarWidget(host.get());
        c->SetClock([this] { return now_; });
        c->SetWords(&EnglishWord);
        // Language 0 selects the English words.
        c->SetLanguageSource([] { return 0; });
        if (withPackage)
            c->SetPackageOpener(&TestPackage);
        else
            c->SetPackageOpener([] { return std::optional<CalendarPictureSource>(); });
        *calendar = c;
        return host;
    }

private slots:
    void placement_data() {
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::addColumn<QRect>("left");
        QTest::addColumn<QRect>("right");
        // The host is 760 wide, so the full-screen row scales x by 1280/760 and y by 1.44. The
        // pictures keep their 60x100 size at every scale; only their positions move.
        QTest::newRow("small") << 1.0 << 1.0 << QRect(150, 95, 60, 100) << QRect(550, 95, 60, 100);
        QTest::newRow("1.44") << 1.44 << 1.44 << QRect(229, 159, 60, 100) << QRect(805, 159, 60, 100);
        QTest::newRow("large") << 2.0 << 2.0 << QRect(330, 240, 60, 100) << QRect(1130, 240, 60, 100);
        QTest::newRow("full screen") << 1280.0 / 760 << 1.44 << QRect(274, 159, 60, 100) << QRect(947, 159, 60, 100);
    }
    void placement() {
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(QRect, left);
        QFETCH(QRect, right);
        now_ = QDateTime(QDate(2026, 1, 7), QTime(12, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        calendar->SetTableScale(sx, sy);
        calendar->ShowCalendar();
        QCOMPARE(calendar->ImCalL()->geometry(), left);
        QCOMPARE(calendar->ImCalR()->geometry(), right);
    }

    void turnsThroughYearAndHolidays() {
        now_ = QDateTime(QDate(2026, 1, 7), QTime(12, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        host->show();
        calendar->ShowCalendar();
        QVERIFY(calendar->ImCalL()->isVisible());
        QVERIFY(calendar->ImCalR()->isVisible());
        QVERIFY(calendar->TimerCal()->isActive());
        // The timer ticks every 10 s.
        QCOMPARE(calendar->TimerCal()->interval(), 10000);
        QCOMPARE(calendar->PictureCount(), 3);
        QCOMPARE(calendar->ImCalL()->toolTip(), QString("Capricorn"));
        // Picture 2 is the year; with a holiday present, Tick swaps the right picture between 2
        // and 3, so the hints alternate holiday, year, holiday.
        QCOMPARE(calendar->RightPicture(), 2);
        QCOMPARE(calendar->ImCalR()->toolTip(), QString("Year Of The Horse"));

        QSignalSpy ticks(calendar, &CalendarWidget::Ticked);
        const QStringList expected = {"Christmas (The Orthodox holiday)", "Year Of The Horse",
                                      "Christmas (The Orthodox holiday)"};
        for (const QString& hint : expected) {
            calendar->Tick();
            QCOMPARE(calendar->ImCalR()->toolTip(), hint);
        }
        // Each Tick emits Ticked once.
        QCOMPARE(ticks.count(), 3);
        // A refresh of the menu keeps the turning; a relayout builds afresh.
        calendar->ShowCalendar();
        QCOMPARE(calendar->RightPicture(), 3);
        calendar->Relayout();
        QCOMPARE(calendar->RightPicture(), 2);
        // After the relayout the right picture is 2, so this Tick brings the holiday. Its 54x68
        // picture placed at (3, 27) covers x from 3 to 56 and y from 27 to 94. Pixel (10, 40) is
        // therefore the holiday colour, while (1, 10) is outside it and shows the white base.
        calendar->Tick();
        // The right picture shows the holiday: the base with the holiday picture at (3, 27).
        QCOMPARE(calendar->ImCalR()->Image().pixel(10, 40), ColourOf("R_ROGDEST").rgb());
        QCOMPARE(calendar->ImCalR()->Image().pixel(1, 10), QColor(Qt::white).rgb());
    }

    void quietDayShowsOnlyTheYear() {
        now_ = QDateTime(QDate(2022, 3, 3), QTime(9, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        calendar->ShowCalendar();
        QCOMPARE(calendar->PictureCount(), 2);
        calendar->Tick();
        calendar->Tick();
        // With no holiday there is nothing to swap to, so the right picture stays on the year.
        QCOMPARE(calendar->RightPicture(), 2);
        QCOMPARE(calendar->ImCalR()->toolTip(), QString("Year Of The Tiger"));
    }

    void rebuildsAtMidnight() {
        now_ = QDateTime(QDate(2026, 1, 6), QTime(23, 59, 55));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        calendar->ShowCalendar();
        QCOMPARE(calendar->Day().Day, 6);
        QCOMPARE(calendar->PictureCount(), 2);
        // A Tick on a new date rebuilds the day: the holiday appears and the picture count goes
        // from 2 to 3.
        now_ = QDateTime(QDate(2026, 1, 7), QTime(0, 0, 5));
        calendar->Tick();
        QCOMPARE(calendar->Day().Day, 7);
        QCOMPARE(calendar->PictureCount(), 3);
        // The same day later on: no rebuild, the pictures keep turning.
        now_ = QDateTime(QDate(2026, 1, 7), QTime(0, 0, 25));
        const int right = calendar->RightPicture();
        calendar->Tick();
        QVERIFY(calendar->RightPicture() != right);
    }

    void hiddenOutsideTheMenu() {
        now_ = QDateTime(QDate(2026, 1, 7), QTime(12, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        host->show();
        calendar->ShowCalendar();
        QVERIFY(calendar->ImCalL()->isVisible());
        calendar->HideCalendar();
        QVERIFY(!calendar->ImCalL()->isVisible());
        QVERIFY(!calendar->ImCalR()->isVisible());
        QSignalSpy ticks(calendar, &CalendarWidget::Ticked);
        // While hidden, neither Tick nor Relayout shows the pictures, but the timer keeps running
        // and Ticked is still emitted.
        calendar->Tick();
        calendar->Relayout();  // a change of language at the table does not bring it back
        QVERIFY(!calendar->ImCalL()->isVisible());
        QVERIFY(!calendar->ImCalR()->isVisible());
        QCOMPARE(ticks.count(), 1);
        QVERIFY(calendar->TimerCal()->isActive());
        calendar->ShowCalendar();
        QVERIFY(calendar->ImCalR()->isVisible());
    }

    void withoutPackageHiddenButTicking() {
        now_ = QDateTime(QDate(2026, 1, 7), QTime(12, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar, false);
        host->show();
        // BuildCalendar reports false without a package, and nothing is shown.
        QVERIFY(!calendar->BuildCalendar());
        calendar->ShowCalendar();
        QVERIFY(!calendar->ImCalL()->isVisible());
        QVERIFY(!calendar->ImCalR()->isVisible());
        QCOMPARE(calendar->PictureCount(), 0);
        // The news and chat checks ride on the ticks.
        QVERIFY(calendar->TimerCal()->isActive());
        QSignalSpy ticks(calendar, &CalendarWidget::Ticked);
        calendar->Tick();
        QCOMPARE(ticks.count(), 1);
        QVERIFY(!calendar->ImCalR()->isVisible());
    }

    void relayoutAfterLanguageChange() {
        now_ = QDateTime(QDate(2026, 1, 7), QTime(12, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        calendar->ShowCalendar();
        QCOMPARE(calendar->ImCalL()->toolTip(), QString("Capricorn"));
        int language = 1;
        calendar->SetWords(&RussianWords);
        calendar->SetLanguageSource([&language] { return language; });
        calendar->SetTableScale(2.0, 2.0);
        // After the relayout, the tooltip and holiday name follow the new language, and the
        // position matches the left rectangle of the large placement row.
        calendar->Relayout();
        QCOMPARE(calendar->ImCalL()->toolTip(), QString("Козерог"));
        QCOMPARE(calendar->ImCalL()->pos(), QPoint(330, 240));
        QCOMPARE(calendar->Day().Holidays.at(0).Name, std::string("Рождество Христово"));
    }

    // The program's own opener: KavCalendar01.dll in the program folder, else in the
    // family folder; names in any case.
    void opensThePackageBesideTheProgram() {
        QTemporaryDir family;
        QVERIFY(family.isValid());
        const QString program = family.filePath("Pelko");
        QVERIFY(QDir().mkpath(program));
        SetProgramFolder(program);
        now_ = QDateTime(QDate(2026, 1, 7), QTime(12, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        calendar->SetPackageOpener(&OpenCalendarPackage);
        // The new program folder is empty and the package is not written yet, so the real opener
        // finds nothing.
        QVERIFY(!calendar->BuildCalendar());

        // The base is named in lower case to show that name lookup ignores case. The file goes
        // into the family folder, the parent of the program folder, to exercise the fallback.
        const QList<PackageEntry> entries = {{"RCDATA", "r_base", Png({60, 100}, QColor(10, 200, 30))},
                                             {"RCDATA", "R_10", Png({26, 26}, QColor(0, 0, 255))},
                                             {"RCDATA", "R_ROGDEST", Png({54, 68}, QColor(250, 250, 0))}};
        QString error;
        QVERIFY2(WritePackage(family.filePath("KavCalendar01.dll"), entries, &error), qPrintable(error));
        QVERIFY(calendar->BuildCalendar());
        QCOMPARE(calendar->PictureCount(), 3);
        const auto& pictures = calendar->Pictures();
        QCOMPARE(pictures[0].Image.pixel(2, 98), qRgb(10, 200, 30));
        // The 26x26 sign placed at (17, 65) covers (22, 70), which comes out blue.
        QCOMPARE(pictures[0].Image.pixel(17 + 5, 65 + 5), qRgb(0, 0, 255));
        // The year's animal is missing from this package: its picture shows the base alone.
        QCOMPARE(pictures[1].Image.pixel(27, 50), qRgb(10, 200, 30));
        // The holiday picture placed at (3, 27) covers (27, 50), so the third picture is yellow
        // there.
        QCOMPARE(pictures[2].Image.pixel(27, 50), qRgb(250, 250, 0));

        // A damaged package counts as missing.
        QFile bad(family.filePath("KavCalendar01.dll"));
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write("not a package");
        bad.close();
        QVERIFY(!calendar->BuildCalendar());
        // Puts the program folder back so later tests do not look in the deleted temporary folder.
        SetProgramFolder(QCoreApplication::applicationDirPath());
    }

    // The window background shows through the transparent parts of the pictures.
    void windowBackgroundUnderThePictures() {
        now_ = QDateTime(QDate(2026, 1, 7), QTime(12, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        host->setAutoFillBackground(true);
        QPalette palette = host->palette();
        palette.setColor(QPalette::Window, QColor(20, 110, 60));
        host->setPalette(palette);
        calendar->SetPackageOpener([] {
            return std::optional<CalendarPictureSource>([](const QString& name) {
                QImage image(name == "R_BASE" ? QSize(60, 100) : QSize(10, 10), QImage::Format_ARGB32);
                image.fill(Qt::white);
                // Pixel (0, 0) of every picture is fully transparent.
                image.setPixel(0, 0, qRgba(0, 0, 0, 0));  // a rounded corner
                return image;
            });
        });
        host->show();
        calendar->ShowCalendar();
        const QImage shot = host->grab().toImage();
        const QPoint at = calendar->ImCalL()->pos();
        // The grab shows the host's green at the transparent corner and the white picture at (30,
        // 5).
        QCOMPARE(shot.pixel(at), qRgb(20, 110, 60));
        QCOMPARE(shot.pixel(at + QPoint(30, 5)), qRgb(255, 255, 255));
    }

    void datePicture_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("red");
        QTest::newRow("Sunday") << QDate(2022, 4, 24) << true;
        QTest::newRow("Saturday") << QDate(2022, 4, 23) << false;
    }
    void datePicture() {
        QFETCH(QDate, date);
        QFETCH(bool, red);
        now_ = QDateTime(date, QTime(12, 0));
        CalendarWidget* calendar = nullptr;
        auto host = MakeHost(&calendar);
        calendar->ShowCalendar();
        const QImage image = calendar->ImCalL()->Image();
        QCOMPARE(image.size(), QSize(60, 100));
        // Rows 22 to 41 hold the day number: red on a Sunday, dark otherwise.
        QCOMPARE(RedPixels(image, 22, 42) > 5, red);
        // The month word is written in black below the day; the sign sits at (17, 65).
        QVERIFY(DarkPixels(image, 42, 60) > 10);
        QCOMPARE(DarkPixels(image, 22, 42) > 5, !red);
        // The date's 26x26 sign picture placed at (17, 65) covers (30, 78), while row 64, just
        // above it, is still the white base.
        QCOMPARE(image.pixel(17 + 13, 65 + 13), ColourOf("R_02").rgb());
        QCOMPARE(image.pixel(17 + 13, 64), QColor(Qt::white).rgb());
    }
};

QTEST_MAIN(CalendarWidgetTest)
#include "calendar_widget_qtest.moc"
