/*
 * Draws the two 115 x 64 clock panels from built-in pictures. In each widget, paintEvent and
 * Render share one Paint routine, so the screen and the rendered image match. TimeClockWidget
 * repaints only when the hour, the minute or the half of the second changes. WorldFigureWidget
 * draws a WorldFigure, reloads digit pictures only when the colour letter changes, and emits
 * Clicked on a left release.
 */
#include "clock_widget.h"

#include "table_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace pelko {

namespace {

void DrawLabel(QPainter& p, int x, int y, const QString& text, const QColor& colour, int size) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    font.setPointSize(size);
    p.setFont(font);
    p.setPen(colour);
    const QFontMetrics m(font);
    // y is the top of the text; drawText takes a baseline, so the font's ascent is added.
    p.drawText(QPoint(x, y + m.ascent()), text);
}

}  // namespace

DigitSet LoadDigitSet(QChar letter) {
    DigitSet set;
    set.Letter = letter;
    const QString family = QStringLiteral("G") + letter + QStringLiteral("Clock");
    for (int d = 0; d < 10; ++d) set.Digits[d] = BuiltinPicture(family + QString::number(d));
    set.Minus = BuiltinPicture(family + QStringLiteral("M"));
    // The points always come from the B set, whatever the letter.
    set.Points = BuiltinPicture(QStringLiteral("GBClockP"));
    return set;
}

TimeClockWidget::TimeClockWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImClock1"));
    setFixedSize(kClockWidth, kClockHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    face_ = BuiltinPicture(QStringLiteral("GClockBG"));
    digits_ = LoadDigitSet(QLatin1Char('B'));
}

void TimeClockWidget::DrawTimeClock(const QTime& time) {
    // Seconds alone do not repaint: 12:00:01.200 to 12:00:02.300 changes nothing shown, since both
    // are in the first half of a second.
    const bool changed = !time_.isValid() || time.hour() != time_.hour() || time.minute() != time_.minute() ||
                         (time.msec() > 500) != (time_.msec() > 500);
    time_ = time;
    if (changed) update();
}

void TimeClockWidget::Paint(QPainter& p) const {
    p.drawImage(0, 0, face_);
    if (!time_.isValid()) return;
    // The hours are zero-padded, so 09:05 gives "0905". A leading 0 of the hour is skipped and
    // leaves the first slot empty.
    const QString hhnn = time_.toString(QStringLiteral("hhmm"));
    const int xs[4] = {14, 34, 61, 81};
    for (int i = 0; i < 4; ++i) {
        const int d = hhnn.at(i).digitValue();
        if (i == 0 && d == 0) continue;
        if (d >= 0 && d <= 9) p.drawImage(xs[i], 15, digits_.Digits[d]);
    }
    // The points show in the second half of every second, which makes them blink once a second.
    if (time_.msec() > 500) p.drawImage(55, 24, digits_.Points);
}

QImage TimeClockWidget::Render() const {
    QImage image(kClockWidth, kClockHeight, QImage::Format_ARGB32_Premultiplied);
    // A transparent start keeps the face's own transparency in the image.
    image.fill(Qt::transparent);
    QPainter p(&image);
    Paint(p);
    return image;
}

void TimeClockWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p);
}

WorldFigureWidget::WorldFigureWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImClock2"));
    setFixedSize(kClockWidth, kClockHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    face_ = BuiltinPicture(QStringLiteral("GClockBG"));
    // Kind 1 for a guest with no answer: text "00", letter R, and a hint ending in "NO CONNECT".
    // Since digits_ starts with a null letter, this call loads the R set.
    SetFigure(ComposeFigure(1, false, {}));
}

void WorldFigureWidget::SetFigure(const WorldFigure& figure) {
    figure_ = figure;
    // Digit pictures are reloaded only when the letter changes between figures.
    if (digits_.Letter != figure.Letter) digits_ = LoadDigitSet(figure.Letter);
    icon_ = BuiltinPicture(figure.Icon).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setToolTip(figure.Hint);
    update();
}

void WorldFigureWidget::Paint(QPainter& p) const {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, face_);
    p.drawImage(10, 10, icon_);
    // Text longer than six characters gets no places, so no digits are drawn.
    const DigitPlaces places = DigitPlacesFor(int(figure_.Text.size()));
    for (int i = 0; i < places.X.size(); ++i) {
        const QChar c = figure_.Text.at(i);
        // Characters other than digits and "-" give a null image and leave their place empty.
        const QImage& picture = c == QLatin1Char('-') ? digits_.Minus
                                : c.isDigit()         ? digits_.Digits[c.digitValue()]
                                                      : QImage();
        if (picture.isNull()) continue;
        if (places.Size.isValid())
            p.drawImage(QRect(QPoint(places.X[i], 15), places.Size), picture);
        else
            p.drawImage(places.X[i], 15, picture);
    }
    // The flag is drawn only when FlagOf is set and returns a picture.
    if (!figure_.Flag.isEmpty() && FlagOf) {
        const QImage flag = FlagOf(figure_.Flag);
        if (!flag.isNull()) p.drawImage(90, 10, flag);
    }
    const QColor aqua(0, 255, 255);
    // The labels use the flag's spot at x 90, since kinds 1 and 2 carry no flag.
    if (figure_.Shown == 1) DrawLabel(p, 90, 10, QStringLiteral("IQ"), QColor(255, 0, 0), 8);
    if (figure_.Shown == 2) {
        DrawLabel(p, 90, 10, QStringLiteral("D"), aqua, 8);
        if (!figure_.Short.isEmpty()) DrawLabel(p, 90, 25, figure_.Short, aqua, 12);
    }
}

QImage WorldFigureWidget::Render() const {
    QImage image(kClockWidth, kClockHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Paint(p);
    return image;
}

void WorldFigureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p);
}

void WorldFigureWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Any left release counts, even one outside the panel.
    if (event->button() == Qt::LeftButton) emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace pelko
