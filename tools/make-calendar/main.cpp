// make-calendar FOLDER [--sheet FILE.png]
// Draws the pictures of the calendar package into FOLDER/RCDATA/NAME.png (packed by
// make-package into KavCalendar01.dll). With --sheet it also writes a contact sheet:
// every picture as the menu shows it, at its own size and at three times the size.
#include "art.h"
#include "calendar_dates.h"
#include "calendar_pictures.h"
#include "holiday_table.h"
#include "lang.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>

#include <cstdio>

namespace {

bool Save(const QDir& dir, const QString& name, const QImage& image) {
    if (image.isNull()) {
        std::fprintf(stderr, "make-calendar: no drawing for %s\n", qPrintable(name));
        return false;
    }
    const QString path = dir.filePath(name + ".png");
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "make-calendar: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage ContactSheet(const QHash<QString, QImage>& pictures) {
    using namespace pelko;
    const CalendarPictureSource source = [&](const QString& name) { return pictures.value(name.toUpper()); };
    std::vector<CalendarPicture> shown;
    // The date picture on a Sunday and on weekdays with long month names in several
    // languages, then every year and every holiday picture.
    const WordLookup words = [](std::string_view english, int language) { return Tr(english, language); };
    const std::pair<QDate, int> dates[] = {{QDate(2022, 4, 24), 0}, {QDate(2026, 9, 16), 0}, {QDate(2026, 12, 31), 0},
                                           {QDate(2026, 9, 20), 1}, {QDate(2026, 2, 3), 2}, {QDate(2026, 11, 9), 5},
                                           {QDate(2026, 7, 4), 7}, {QDate(2026, 3, 21), 9}};
    for (const auto& [date, language] : dates) shown.push_back(DrawDatePicture(MakeCalendarDay(date, language, words), source));
    for (const QString& name : art::AnimalNames()) shown.push_back(DrawInsetPicture(name, {}, source));
    QStringList seen;
    for (const HolidayEntry& e : HolidayTable()) {
        const QString name = QString::fromStdString(e.Picture);
        if (seen.contains(name.toUpper())) continue;
        seen << name.toUpper();
        shown.push_back(DrawInsetPicture(name, {}, source));
    }
    constexpr int kColumns = 12, kZoom = 3, kGap = 8;
    const int rows = int((shown.size() + kColumns - 1) / kColumns);
    const int cellW = 60 * (kZoom + 1) + kGap * 3, cellH = 100 * kZoom + kGap * 2;
    QImage sheet(kColumns * cellW, rows * cellH, QImage::Format_ARGB32);
    sheet.fill(QColor(40, 90, 60));  // a green table felt, like the menu background
    QPainter p(&sheet);
    for (size_t i = 0; i < shown.size(); ++i) {
        const int x = int(i % kColumns) * cellW + kGap, y = int(i / kColumns) * cellH + kGap;
        p.drawImage(x, y, shown[i].Image);
        p.drawImage(QRect(x + 60 + kGap, y, 60 * kZoom, 100 * kZoom), shown[i].Image);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString sheetPath;
    const int sheetAt = args.indexOf("--sheet");
    if (sheetAt >= 0 && sheetAt + 1 < args.size()) {
        sheetPath = args[sheetAt + 1];
        args.remove(sheetAt, 2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: make-calendar FOLDER [--sheet FILE.png]\n");
        return 2;
    }
    QDir dir(args[0] + "/RCDATA");
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "make-calendar: cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }
    QHash<QString, QImage> pictures;  // upper-case name -> picture
    pictures.insert("R_BASE", pelko::art::DrawBase());
    for (int sign = 1; sign <= 12; ++sign)
        pictures.insert(QString::fromStdString(pelko::ZodiacPicture(sign)), pelko::art::DrawSign(sign));
    for (const QString& name : pelko::art::AnimalNames()) pictures.insert(name.toUpper(), pelko::art::DrawAnimal(name));
    // Every picture the holiday table names must have a drawing.
    QHash<QString, QString> stored;  // upper-case -> name as the table writes it
    for (const pelko::HolidayEntry& e : pelko::HolidayTable()) {
        const QString name = QString::fromStdString(e.Picture);
        stored.insert(name.toUpper(), name);
        pictures.insert(name.toUpper(), pelko::art::DrawHoliday(name));
    }
    bool ok = true;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        ok = Save(dir, stored.value(it.key(), it.key()), it.value()) && ok;
    if (!ok) return 1;
    if (!sheetPath.isEmpty() && !ContactSheet(pictures).save(sheetPath, "PNG")) {
        std::fprintf(stderr, "make-calendar: cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }
    std::printf("%s: %lld calendar pictures\n", qPrintable(dir.path()), static_cast<long long>(pictures.size()));
    return 0;
}
