/*
 * Draws and animates the title picture off screen and paints it over the widget. DrawFirstFrame
 * renders the still part once into base_. Each Tick then copies base_ into frame_, draws the name
 * letters with the current colour rotation and the four suit pictures at their places on the
 * rectangle, advances the tick count and asks for a repaint. Tick does nothing until
 * DrawFirstFrame has run, and paintEvent shows black until then. A mouse release emits Finished.
 */
#include "title_screen.h"

#include "lang.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace pelko {
namespace {

// The title picture is a fixed 760 x 500, whatever the window size.
constexpr int kW = 760;
constexpr int kH = 500;
// The run of the four pictures: the rectangle x 155..550, y 68..362.
constexpr int kLeft = 155, kRight = 550, kTop = 68, kBottom = 362;
// With these bounds the perimeter is 2·395 + 2·294 = 1378 pixels, so at one pixel per 20 ms tick a
// picture takes about 27.6 s to go round once.
constexpr int kPerimeter = 2 * (kRight - kLeft) + 2 * (kBottom - kTop);

// Ten colours for up to ten letters; which colour each letter gets shifts with palette_.
const QColor kLetterColours[10] = {QColor(128, 0, 0),   QColor(0, 0, 255),   QColor(255, 255, 0), QColor(0, 128, 0),
                                   QColor(255, 0, 0),   QColor(0, 0, 128),   QColor(255, 128, 64), QColor(0, 255, 255),
                                   QColor(128, 0, 128), QColor(0, 255, 0)};

void Bevel(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(192, 192, 192));
    auto frame = [&](const QRect& f, const QColor& light, const QColor& dark) {
        p.setPen(light);
        p.drawLine(f.topLeft(), f.topRight());
        p.drawLine(f.topLeft(), f.bottomLeft());
        p.setPen(dark);
        p.drawLine(f.bottomLeft(), f.bottomRight());
        p.drawLine(f.topRight(), f.bottomRight());
    };
    frame(r, Qt::white, Qt::black);
    frame(r.adjusted(1, 1, -1, -1), Qt::white, Qt::black);
    frame(r.adjusted(5, 5, -5, -5), Qt::black, Qt::white);
    frame(r.adjusted(6, 6, -6, -6), Qt::black, Qt::white);
}

// A small card-suit picture for the runners: heart, diamond, club, spade.
QImage SuitPicture(int suit) {
    QImage image(54, 54, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawRoundedRect(QRectF(3, 3, 48, 48), 8, 8);
    static const char16_t symbols[4] = {u'\u2665', u'\u2666', u'\u2663', u'\u2660'};
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(36);
    p.setFont(f);
    // Hearts and diamonds (0 and 1) are red, clubs and spades black; suit must be 0..3 because it
    // indexes symbols.
    p.setPen(suit < 2 ? QColor(200, 0, 0) : Qt::black);
    p.drawText(QRect(3, 1, 48, 48), Qt::AlignCenter, QString(QChar(symbols[suit])));
    return image;
}

QImage LogoPicture() {
    QImage logo;
    // Uses the logo resource when present; otherwise draws a 64 x 64 green disc with a gold ring
    // and a P.
    if (QFile::exists(QStringLiteral(":/pelko/RCDATA/Logo"))) logo.load(QStringLiteral(":/pelko/RCDATA/Logo"));
    if (!logo.isNull()) return logo;
    logo = QImage(64, 64, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 100, 40));
    p.setPen(QPen(QColor(220, 180, 60), 3));
    p.drawEllipse(QRectF(3, 3, 58, 58));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 220, 90));
    p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("P"));
    return logo;
}

}  // namespace


TitleScreen::TitleScreen(QWidget* parent) : QWidget(parent) {
    // The main window's title picture: it covers the window while the title runs and
    // is freed when the title ends, so the menu never shows it.
    setObjectName(QStringLiteral("ImTitle"));
    // paintEvent covers every pixel, with either the frame or black, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kW, kH);
    logo_ = LogoPicture();
    for (int i = 0; i < 4; ++i) runners_[size_t(i)] = SuitPicture(i);
}

void TitleScreen::DrawFirstFrame() {
    base_ = QImage(kW, kH, QImage::Format_RGB32);
    base_.fill(Qt::black);
    QPainter p(&base_);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A QRect built from two points includes both corners: the outer panel is 501 x 401 and the
    // inner one 301 x 201.
    Bevel(p, QRect(QPoint(130, 50), QPoint(630, 450)));
    Bevel(p, QRect(QPoint(230, 150), QPoint(530, 350)));
    QFont date(QStringLiteral("Comic Sans MS"));
    date.setPixelSize(24);
    p.setFont(date);
    p.setPen(Qt::red);
    p.drawText(QRect(230, 240, 300, 32), Qt::AlignHCenter | Qt::AlignTop, ReleaseDateText(Language()));
    QFont version(QStringLiteral("Comic Sans MS"));
    version.setPixelSize(24);
    p.setFont(version);
    p.setPen(QColor(0, 100, 100));
    p.drawText(QRect(230, 315, 300, 30), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("V ") + QLatin1String(kProgramVersion));
    // The logo is drawn at its own 64 x 64 size.
    const QImage logo = logo_.size() == QSize(64, 64) ? logo_ : logo_.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(250, 270, logo);
    p.drawImage(445, 270, logo);
    p.end();
    // One Tick fills frame_ with the name and the pictures at their corners; ticks_ is then set
    // back to 0, so counting starts again with the first timed Tick, which redraws the start
    // position.
    ticks_ = 0;
    palette_ = 0;
    Tick();
    ticks_ = 0;
}

QPoint TitleScreen::RunnerPosition(int index) const {
    // Each picture starts at its corner and moves one pixel per tick clockwise.
    static const int startOffsets[4] = {0, kRight - kLeft, 2 * (kRight - kLeft) + (kBottom - kTop),
                                        (kRight - kLeft) + (kBottom - kTop)};
    // Corners: top-left, top-right, bottom-left, bottom-right as the offsets above.
    int d = (startOffsets[index] + ticks_) % kPerimeter;
    const int w = kRight - kLeft, h = kBottom - kTop;
    // Walks the perimeter clockwise: top, right, bottom, left. For index 2 at tick 0, d = 1084;
    // taking off 395 and then 294 leaves 395, which is not below 395, so 395 more comes off and
    // the picture sits at (155, 362).
    if (d < w) return {kLeft + d, kTop};
    d -= w;
    if (d < h) return {kRight, kTop + d};
    d -= h;
    if (d < w) return {kRight - d, kBottom};
    d -= w;
    return {kLeft, kBottom - d};
}

void TitleScreen::DrawRunner(QPainter& p, int index) {
    const QPoint at = RunnerPosition(index);
    // The position is the picture's top-left corner, so pictures on the right and bottom edges
    // reach 54 pixels beyond the rectangle.
    p.drawImage(at.x(), at.y(), runners_[size_t(index)]);
}

void TitleScreen::DrawName(QPainter& p) {
    // Only the first ten letters are shown, so each takes a different colour of kLetterColours.
    const QString name = QString::fromUtf8(GameNameUpper().data(), qsizetype(GameNameUpper().size())).left(10);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm(f);
    // The first letter starts at 368, 13 px further left per extra letter; each letter
    // moves the next one on by its own advance, so wide letters take more room.
    int x = 368 - 13 * (int(name.size()) - 1);
    // For five letters the first starts at 368 − 52 = 316.
    for (int i = 0; i < name.size(); ++i) {
        p.setPen(kLetterColours[(i + palette_) % 10]);
        // The letters' cells start at y 175.
        p.drawText(x, 175 + fm.ascent(), QString(name[i]));
        x += fm.horizontalAdvance(name[i]);
    }
}

void TitleScreen::Tick() {
    if (base_.isNull()) return;
    // Every tenth tick palette_ steps down by one mod 10, so each colour moves on one letter:
    // going from 0 to 9, letter 1 takes colour 0, which letter 0 had.
    if (ticks_ > 0 && ticks_ % 10 == 0) palette_ = (palette_ + 9) % 10;
    // Starting each frame from a copy of the still part wipes the previous letters and pictures.
    frame_ = base_;
    QPainter p(&frame_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawName(p);
    for (int i = 0; i < 4; ++i) DrawRunner(p, i);
    p.end();
    ++ticks_;
    update();
}

void TitleScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Before DrawFirstFrame has run, the widget shows plain black.
    if (frame_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.drawImage(0, 0, frame_);
}

void TitleScreen::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first; Finished is then emitted on every release, so a listener may
    // receive it more than once.
    QWidget::mouseReleaseEvent(event);
    emit Finished();
}

}  // namespace pelko
