/*
 * Draws the 60 x 100 calendar pictures from package pictures that a CalendarPictureSource hands
 * over by name. DrawCalendarPictures builds them in a fixed order: the date picture first, then
 * one inset picture for the Chinese year, then one for each holiday. Index i therefore holds
 * picture number i + 1, which is the numbering the calendar widget turns through. Each picture
 * starts as a transparent blank, gets the R_BASE background stretched over it, then its own
 * content. A picture the source cannot supply (a null image) is simply not drawn, so a thin
 * package still gives pictures.
 */
#include "calendar_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace pelko {

namespace {

// A new QImage holds uninitialised pixels, so the fill is needed; it keeps every spot that the
// base does not cover transparent, and the window shows through there.
QImage BlankPicture() {
    QImage image(kCalendarPictureWidth, kCalendarPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void DrawBase(QPainter& p, const CalendarPictureSource& source) {
    const QImage base = source(QStringLiteral("R_BASE"));
    // The base is scaled to the full 60 x 100 whatever its own size; without it the picture keeps
    // only its transparent background.
    if (!base.isNull()) p.drawImage(QRect(0, 0, kCalendarPictureWidth, kCalendarPictureHeight), base);
}

// Points to pixels on a 96 dpi screen, as the picture was designed.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

}  // namespace

QFont CalendarFont(int pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    // Pixel sizes from PointsToPixels, where + 36 is half of 72 and rounds to the nearest pixel:
    // 12 points gives (1152 + 36) / 72 = 16, 8 gives 11 and 7 gives 9.
    font.setPixelSize(PointsToPixels(pointSize));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

CalendarPicture DrawDatePicture(const CalendarDay& day, const CalendarPictureSource& source) {
    CalendarPicture picture{BlankPicture(), QString::fromStdString(day.SignName)};
    QPainter p(&picture.Image);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawBase(p, source);

    QFont dayFont = CalendarFont(12);
    p.setFont(dayFont);
    p.setPen(day.Sunday ? QColor(Qt::red) : QColor(Qt::black));
    // TextDontClip lets a number taller than the 20-pixel band spill over rather than be cut.
    p.drawText(QRect(0, 22, kCalendarPictureWidth, 20), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
               QString::number(day.Day));

    // Size 8, or 7 for names longer than eight characters; a name still wider than the
    // page (wide letters) is made smaller until it fits rather than cut off.
    QFont monthFont = CalendarFont(day.SmallMonthFont ? 7 : 8);
    const QString month = QString::fromStdString(day.MonthName);
    // Shrinks one pixel at a time until the word fits in 58 pixels (one pixel kept free at each
    // side). For example, an 11-pixel font that is too wide tries 10, then 9, and so on. It stops
    // at 6 pixels even if the word is still too wide, and TextDontClip then lets the word run past
    // the edges.
    while (monthFont.pixelSize() > 6 && QFontMetrics(monthFont).horizontalAdvance(month) > kCalendarPictureWidth - 2)
        monthFont.setPixelSize(monthFont.pixelSize() - 1);
    p.setFont(monthFont);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 42, kCalendarPictureWidth, 16), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
               month);

    const QImage sign = source(QString::fromStdString(day.SignPicture));
    // The sign is drawn at its own size, not scaled.
    if (!sign.isNull()) p.drawImage(17, 65, sign);
    return picture;
}

CalendarPicture DrawInsetPicture(const QString& pictureName, const QString& hint, const CalendarPictureSource& source) {
    CalendarPicture picture{BlankPicture(), hint};
    QPainter p(&picture.Image);
    DrawBase(p, source);
    const QImage inset = source(pictureName);
    // The inset is likewise drawn unscaled, its top-left corner at (3, 27).
    if (!inset.isNull()) p.drawImage(3, 27, inset);
    return picture;
}

std::vector<CalendarPicture> DrawCalendarPictures(const CalendarDay& day, const CalendarPictureSource& source) {
    std::vector<CalendarPicture> pictures;
    // Push order fixes the numbering: the widget shows picture number n from index n - 1.
    pictures.reserve(static_cast<size_t>(day.PictureCount()));
    pictures.push_back(DrawDatePicture(day, source));
    pictures.push_back(DrawInsetPicture(QString::fromStdString(day.YearPicture),
                                        QString::fromStdString(day.YearName), source));
    for (const CalendarHoliday& h : day.Holidays)
        pictures.push_back(DrawInsetPicture(QString::fromStdString(h.Picture), QString::fromStdString(h.Hint), source));
    return pictures;
}

}  // namespace pelko
