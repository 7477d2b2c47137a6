/*
 * Draws a short spark animation in a child layer over a button or a card hand on a top-level
 * window. SetSalute sets the two flags that gate SaluteButton and SaluteCards. Each of these maps
 * its target into host coordinates and builds a FireworkWidget seeded from that target. The widget
 * fires one burst when built and two more at frames 5 and 10. On each timer tick it moves the
 * sparks and repaints them as fading strokes, then deletes itself after kFrames ticks.
 */
#include "firework_widget.h"

#include <QDialog>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pelko {

namespace {

bool saluteButtons = false;
bool saluteCards = false;

// A small generator of our own, so a salute never disturbs the game's random source.
quint32 NextRandom(quint32& state) {
    // Xorshift steps; a zero state would stay zero for good, which the constructor prevents by
    // setting the low bit of the seed.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Maps a draw to [0, 1) in steps of 0.0001: a draw of 123456 gives 3456 / 10000 = 0.3456.
double Unit(quint32& state) { return double(NextRandom(state) % 10000) / 10000.0; }

const std::array<QColor, 6> kSparkColours{QColor(255, 215, 0), QColor(255, 80, 40),  QColor(255, 255, 255),
                                          QColor(80, 220, 255), QColor(255, 90, 200), QColor(140, 255, 90)};

// The widget that stands for the whole window: for a button in a dialog, the window
// under the dialog, so the salute outlives a dialog that closes at once.
QWidget* SaluteHost(const QWidget* button) {
    QWidget* top = button->window();
    if (qobject_cast<QDialog*>(top) && top->parentWidget()) return top->parentWidget()->window();
    return top;
}

}  // namespace

FireworkWidget::FireworkWidget(QWidget* host, const QRect& area, quint32 seed, const QString& name)
    : QWidget(host), seed_(seed | 1u) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Room around the area for the sparks to fly; clipped to the host.
    const int margin = std::max(30, std::min(area.width(), area.height()));
    // A 100 x 30 button gets a margin of max(30, 30) = 30, so the layer is 160 x 90 before it is
    // clipped to the host.
    setGeometry(area.adjusted(-margin, -margin, margin, margin).intersected(host->rect()));
    // Three bursts a little apart inside the area.
    const QPointF origin = area.topLeft() - pos();
    for (int k = 0; k < 3; ++k)
        burstCentres_.push_back(origin + QPointF(area.width() * (0.2 + 0.6 * Unit(seed_)),
                                                 area.height() * (0.2 + 0.6 * Unit(seed_))));
    Burst(burstCentres_[0], 0);
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(kInterval);
    show();
    raise();
}

void FireworkWidget::Burst(QPointF centre, int born) {
    const int count = 22;
    // A spark's speed is a fraction of reach: for a 160 x 90 layer reach is 90 / 9 = 10, so speeds
    // fall between 4.5 and 10 pixels a frame.
    const double reach = std::max(3.0, std::min(width(), height()) / 9.0);
    const QColor colour = kSparkColours[NextRandom(seed_) % kSparkColours.size()];
    for (int i = 0; i < count; ++i) {
        // Angles are spread evenly around the circle, each jittered by up to half a step.
        const double angle = 2 * std::numbers::pi * (i + Unit(seed_) * 0.5) / count;
        const double speed = reach * (0.45 + 0.55 * Unit(seed_));
        Spark s;
        s.Pos = s.Last = centre;
        s.Velocity = QPointF(std::cos(angle) * speed, std::sin(angle) * speed);
        s.Colour = i % 4 == 0 ? QColor(255, 255, 220) : colour;
        s.Born = born;
        sparks_.push_back(s);
    }
}

void FireworkWidget::Step() {
    ++frame_;
    // The last tick only tears down; deleteLater defers destruction until control has left this
    // timer slot.
    if (frame_ >= kFrames) {
        timer_.stop();
        hide();
        deleteLater();
        return;
    }
    if (frame_ == 5) Burst(burstCentres_[1], frame_);
    if (frame_ == 10) Burst(burstCentres_[2], frame_);
    for (Spark& s : sparks_) {
        s.Last = s.Pos;
        s.Pos += s.Velocity;
        // Velocity loses 14% a frame and gains 0.35 downward, so sparks slow down and sag.
        s.Velocity = s.Velocity * 0.86 + QPointF(0, 0.35);  // air and a little gravity
    }
    update();
}

void FireworkWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Spark& s : sparks_) {
        const int age = frame_ - s.Born;
        const int life = kFrames - 10;
        // Sparks from bursts not yet born are skipped. Each spark fades linearly to zero alpha
        // over 26 - 10 = 16 frames, and its first three frames are drawn thicker.
        if (age < 0 || age > life) continue;
        QColor c = s.Colour;
        c.setAlphaF(std::max(0.0, 1.0 - double(age) / life));
        p.setPen(QPen(c, age < 3 ? 2.5 : 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.Last, s.Pos);
    }
}

void SetSalute(bool buttons, bool cards) {
    saluteButtons = buttons;
    saluteCards = cards;
}

bool SaluteButtonsOn() { return saluteButtons; }
bool SaluteCardsOn() { return saluteCards; }

FireworkWidget* SaluteButton(const QWidget* button) {
    if (!saluteButtons || !button) return nullptr;
    QWidget* host = SaluteHost(button);
    QRect area(host->mapFromGlobal(button->mapToGlobal(QPoint(0, 0))), button->size());
    // A dialog may stand out of the window under it: the salute keeps to the window.
    const QRect inside = host->rect();
    // Clamping slides the area back inside the host; when the button is wider than the host, the
    // upper bound drops to the left edge.
    area.moveLeft(std::clamp(area.left(), inside.left(), std::max(inside.left(), inside.right() - area.width())));
    area.moveTop(std::clamp(area.top(), inside.top(), std::max(inside.top(), inside.bottom() - area.height())));
    return new FireworkWidget(host, area, quint32(reinterpret_cast<quintptr>(button)) ^ quint32(area.x() * 7919));
}

FireworkWidget* SaluteCards(QWidget* hand) {
    if (!saluteCards || !hand || !hand->parentWidget() || !hand->isVisible()) return nullptr;
    QWidget* host = hand->window();
    const QRect area(host->mapFromGlobal(hand->mapToGlobal(QPoint(0, 0))), hand->size());
    return new FireworkWidget(host, area, quint32(area.y() * 31 + area.x()), QStringLiteral("FireworkCards"));
}

}  // namespace pelko
