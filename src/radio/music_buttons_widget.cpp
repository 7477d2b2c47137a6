/*
 * Draws and drives the music player's three round buttons. Each MusicButton paints a picture from
 * a cache keyed by picture name, loaded from the program's pictures or drawn here when that fails.
 * It repaints whenever the TrackPlayer emits Changed. A left press marks the button held, and the
 * matching release calls the player according to the button's role. MusicButtons creates the three
 * buttons hidden on the parent, and Place shows them in a row at the bottom of the table only when
 * all of its conditions hold.
 */
#include "music_buttons_widget.h"

#include "resource_loading.h"
#include "table_layout.h"
#include "track_player.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace pelko {

namespace {

// The button pictures: the program's own when it has them, else drawn here.
QImage Drawn(const QString& name) {
    // The image is 61 x 61 to match the button's fixed size, and it starts transparent so that
    // only the disc shows on the translucent widget.
    QImage image(61, 61, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient face(QPointF(24, 20), 44);
    face.setColorAt(0, QColor(120, 160, 255));
    face.setColorAt(0.6, QColor(30, 60, 170));
    face.setColorAt(1, QColor(10, 20, 80));
    p.setBrush(face);
    p.setPen(QPen(QColor(230, 190, 90), 2.5));
    p.drawEllipse(QRectF(3, 3, 55, 55));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    // Any name other than MP_Play, MP_Pause or MP_Next falls through to the volume drawing in the
    // final branch.
    if (name == QLatin1String("MP_Play")) {
        QPainterPath tri;
        tri.moveTo(24, 18);
        tri.lineTo(43, 30.5);
        tri.lineTo(24, 43);
        tri.closeSubpath();
        p.drawPath(tri);
    } else if (name == QLatin1String("MP_Pause")) {
        p.drawRoundedRect(QRectF(21, 19, 7, 23), 2, 2);
        p.drawRoundedRect(QRectF(33, 19, 7, 23), 2, 2);
    } else if (name == QLatin1String("MP_Next")) {
        // Two triangles, each 12 px wide, start at x 17 and x 30, and a bar follows at x 42.
        for (qreal x : {17.0, 30.0}) {
            QPainterPath tri;
            tri.moveTo(x, 20);
            tri.lineTo(x + 12, 30.5);
            tri.lineTo(x, 41);
            tri.closeSubpath();
            p.drawPath(tri);
        }
        p.drawRect(QRectF(42, 20, 3, 21));
    } else {
        // The volume: minus on the left, plus on the right; the number goes between.
        p.setPen(QPen(QColor(255, 255, 255, 235), 3, Qt::SolidLine, Qt::RoundCap));
        // The minus spans x 9..17 and the plus is centred at x 48, which leaves the middle free
        // for the number that paintEvent writes.
        p.drawLine(QPointF(9, 30.5), QPointF(17, 30.5));
        p.drawLine(QPointF(44, 30.5), QPointF(52, 30.5));
        p.drawLine(QPointF(48, 26.5), QPointF(48, 34.5));
    }
    return image;
}

const QImage& Picture(const QString& name) {
    static QHash<QString, QImage> pictures;
    // On the first request for a name, LoadPngFrom is tried with an empty second argument and
    // Drawn is used if it fails; the result is stored, so later paints neither load nor draw it
    // again.
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        QImage image;
        if (!LoadPngFrom(name, QString(), &image)) image = Drawn(name);
        it = pictures.insert(name, image);
    }
    return *it;
}

}  // namespace

MusicButton::MusicButton(Role role, TrackPlayer& player, QWidget* parent) : QWidget(parent), role_(role), player_(player) {
    // The name carries the role number, for example MusicButton1 for play / pause.
    setObjectName(QStringLiteral("MusicButton%1").arg(int(role)));
    setFixedSize(61, 61);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    // All three buttons repaint on a player change, but only play / pause takes the player's hint
    // as its tooltip.
    connect(&player_, &TrackPlayer::Changed, this, [this] {
        if (role_ == PlayPause) setToolTip(player_.Hint());
        update();
    });
}

QString MusicButton::PictureName() const {
    switch (role_) {
        // The play / pause button shows the Pause picture while the player plays and the Play
        // picture otherwise.
        case PlayPause: return player_.IsPlaying() ? QStringLiteral("MP_Pause") : QStringLiteral("MP_Play");
        case Next: return QStringLiteral("MP_Next");
        case Volume: break;
    }
    return QStringLiteral("MP_Volume");
}

void MusicButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int shift = down_ ? 1 : 0;
    p.drawImage(shift, shift, Picture(PictureName()));
    // Only the volume button writes text, which is the player's volume centred over the picture
    // and shifted with it while held.
    if (role_ != Volume) return;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::yellow);
    p.drawText(QRect(shift, shift, 61, 61), Qt::AlignCenter, QString::number(player_.Volume()));
}

void MusicButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    down_ = true;
    update();
}

void MusicButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only after a left press on this button. Qt sends the release to the pressed
    // widget even when the pointer has left it, so letting go outside still acts.
    if (event->button() != Qt::LeftButton || !down_) return;
    down_ = false;
    update();
    switch (role_) {
        case PlayPause: player_.PlayPause(); break;
        case Next: player_.NextTrack(); break;
        // x is clamped to 0..60, the widget's width, so a release at x 70 outside the button is
        // taken as 60.
        case Volume: player_.VolumeClick(qBound(0, int(event->position().x()), 60)); break;
    }
}

MusicButtons::MusicButtons(TrackPlayer& player, QWidget* parent) : player_(player) {
    for (int k = 0; k < 3; ++k) {
        // Role(k + 1) maps indices 0, 1 and 2 to PlayPause, Next and Volume, which matches
        // Button(k) reading index k - 1.
        buttons_[size_t(k)] = new MusicButton(MusicButton::Role(k + 1), player, parent);
        buttons_[size_t(k)]->hide();
    }
}

void MusicButtons::Place(const TableScale& scale, bool titleEnded) {
    // The 1e-9 tolerance lets a computed scale such as 1.4999999999 count as 1.5.
    const bool shown = titleEnded && player_.Ready() && scale.Sx >= 1.5 - 1e-9;
    for (int k = 0; k < 3; ++k) {
        MusicButton* b = buttons_[size_t(k)];
        // The buttons are spaced 65 px apart (61 wide plus a 4 px gap) starting at x 10, with
        // their tops 70 px above the table's bottom. For example, with a table height of 900 they
        // sit at y 830 and x 10, 75 and 140.
        b->move(10 + 65 * k, scale.Table.height() - 70);
        b->setVisible(shown);
        // Raising the buttons keeps them above the parent's other children while they are visible.
        if (shown) b->raise();
    }
}

void MusicButtons::Hide() {
    for (MusicButton* b : buttons_) b->hide();
}

}  // namespace pelko
