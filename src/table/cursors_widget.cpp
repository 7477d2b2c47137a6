/*
 * Turns cursor resource bytes into QCursor frames, draws a red fallback cursor for each kind with
 * QPainter, and plays multi-frame cursors on widgets. LoadCursorSet reads each built-in cursor
 * resource and passes it to AnimatedCursorFromResource. That function decodes the bytes after a
 * round trip through a temporary file, or returns the drawn fallback as a single frame.
 * CursorAnimator keeps one entry per animated widget, each with its own single-shot timer that
 * re-arms itself after every tick.
 */
#include "cursors_widget.h"

#include "asset_package.h"
#include "resource_cursors.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTemporaryFile>

#include <algorithm>

namespace pelko {
namespace {

// The 32x32 transparent canvas that every drawn cursor uses; hot spots are given in its pixel
// coordinates.
QPixmap Canvas() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QCursor RedArrow() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 22);
    arrow.lineTo(6.5, 17);
    arrow.lineTo(10.5, 26);
    arrow.lineTo(14, 24.5);
    arrow.lineTo(10, 15.5);
    arrow.lineTo(17, 15.5);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(QColor(220, 20, 20));
    p.drawPath(arrow);
    p.end();
    // The hot spot is at the arrow's tip.
    return QCursor(pixmap, 1, 1);
}

QCursor RedHand() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(QColor(220, 20, 20));
    p.drawRoundedRect(QRectF(9, 1, 5, 16), 2.5, 2.5);      // the pointing finger
    QPainterPath palm;
    palm.addRoundedRect(QRectF(6, 12, 18, 16), 5, 5);
    p.drawPath(palm);
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(14 + i * 3.5, 9 + i, 4, 7), 2, 2);
    p.end();
    // The hot spot is at the top of the pointing finger, which spans x 9..14 from y 1.
    return QCursor(pixmap, 11, 1);
}

QCursor RedHourglass() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath glass;
    glass.moveTo(8, 3);
    glass.lineTo(24, 3);
    glass.lineTo(17, 16);
    glass.lineTo(24, 29);
    glass.lineTo(8, 29);
    glass.lineTo(15, 16);
    glass.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 230, 160));
    p.drawPath(glass);
    p.setBrush(QColor(220, 20, 20));
    p.drawPolygon(QPolygonF({QPointF(11, 27), QPointF(21, 27), QPointF(16, 21)}));
    p.end();
    // The hot spot is at the canvas centre, where the glass narrows.
    return QCursor(pixmap, 16, 16);
}

QCursor RedBeam() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(220, 20, 20), 2));
    p.drawLine(16, 4, 16, 28);
    p.drawLine(11, 4, 21, 4);
    p.drawLine(11, 28, 21, 28);
    p.end();
    return QCursor(pixmap, 16, 16);
}

// The resource's bytes as read back from a file of our own in the temporary folder
// (never the program folder, which may be read-only or shared by two running copies).
QByteArray ThroughTemporaryFile(const QByteArray& bytes) {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/pelko-cursor-XXXXXX.ani"));
    // A failed open, a short write or a failed flush gives empty bytes; the file is removed when
    // `file` goes out of scope.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) return {};
    // Rewinds so that readAll returns what was just written.
    file.seek(0);
    return file.readAll();
}

}  // namespace

AnimatedCursor AnimatedCursorFromResource(const QByteArray& bytes, const QCursor& fallback) {
    AnimatedCursor out;
    // Empty input skips the temporary file altogether.
    const QByteArray data = bytes.isEmpty() ? QByteArray() : ThroughTemporaryFile(bytes);
    if (const auto picture = DecodeCursorResource(data)) {
        for (qsizetype i = 0; i < picture->Frames.size(); ++i) {
            out.Frames << QCursor(QPixmap::fromImage(picture->Frames[i]), picture->HotSpot.x(), picture->HotSpot.y());
            // value(i) gives 0 when the decoder supplied fewer delays than frames.
            out.DelaysMs << picture->DelaysMs.value(i);
        }
    } else {
        // A single frame with delay 0, so Animated() is false for a fallback.
        out.Frames << fallback;
        out.DelaysMs << 0;
    }
    return out;
}

QCursor CursorFromResource(const QByteArray& bytes, const QCursor& fallback) {
    return AnimatedCursorFromResource(bytes, fallback).Frames.first();
}

// The first frame is set at once, even for a still cursor. Only animated cursors keep an entry,
// and showing a still cursor drops any earlier entry for that widget.
void CursorAnimator::Show(QWidget* widget, const AnimatedCursor& cursor) {
    if (!widget || cursor.Frames.isEmpty()) return;
    widget->setCursor(cursor.Frames.first());
    auto it = std::find_if(entries_.begin(), entries_.end(), [widget](const auto& e) { return e->Widget == widget; });
    if (!cursor.Animated()) {
        if (it != entries_.end()) entries_.erase(it);
        return;
    }
    if (it == entries_.end()) {
        // Entries live on the heap so that the Entry address captured by the timer lambda stays
        // valid while the vector grows.
        entries_.push_back(std::make_unique<Entry>());
        it = std::prev(entries_.end());
    }
    Entry& e = **it;
    e.Widget = widget;
    e.Cursor = cursor;
    e.Frame = 0;
    e.Shown = 1;
    // Replacing the timer destroys the previous one and its connection, so a widget that is shown
    // again runs only one animation.
    e.Timer = std::make_unique<QTimer>();
    e.Timer->setSingleShot(true);
    QObject::connect(e.Timer.get(), &QTimer::timeout, this, [this, entry = &e] { Advance(*entry); });
    // Delays are floored at 10 ms: a delay of 0 or a missing one still waits 10 ms.
    e.Timer->start(qMax(10, cursor.DelaysMs.value(0)));
}

void CursorAnimator::Advance(Entry& e) {
    if (!e.Widget) return;  // the widget is gone; its entry waits for the next Show
    // Only the cursor under the pointer needs to move; others keep their frame.
    if (e.Widget->isVisible() && e.Widget->underMouse()) {
        // The frame index wraps round: with 3 frames the order is 0, 1, 2, 0, and so on.
        e.Frame = (e.Frame + 1) % int(e.Cursor.Frames.size());
        e.Widget->setCursor(e.Cursor.Frames[e.Frame]);
        ++e.Shown;
    }
    // The timer is re-armed on every tick, even while the pointer is elsewhere; the delay is the
    // one for the frame now shown.
    e.Timer->start(qMax(10, e.Cursor.DelaysMs.value(e.Frame)));
}

int CursorAnimator::FramesShown(const QWidget* widget) const {
    for (const auto& e : entries_)
        if (e->Widget == widget) return e->Shown;
    // A widget without an entry reports 1, the frame Show set; a null widget with no matching
    // entry reports 0.
    return widget ? 1 : 0;
}

CursorSet LoadCursorSet(bool own) {
    CursorSet set;
    // Pixmap cursors need a GUI application; anything else keeps the system's set.
    if (!own || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return set;
    // The program's cursor resources when it has them, else the drawn red set.
    auto resource = [](ResourceType type, const char* name) {
        // A missing resource becomes empty bytes, which skip the temporary file.
        return BuiltinResource(type, QString::fromLatin1(name)).value_or(QByteArray());
    };
    set.Normal = CursorFromResource(resource(ResourceType::Cursor, "CURARROW"), RedArrow());
    set.HandFrames = AnimatedCursorFromResource(resource(ResourceType::AniCursor, "CURHAND"), RedHand());
    set.WaitFrames = AnimatedCursorFromResource(resource(ResourceType::AniCursor, "CURWAIT"), RedHourglass());
    set.EditFrames = AnimatedCursorFromResource(resource(ResourceType::AniCursor, "CUREDIT"), RedBeam());
    // Each still cursor is its animation's first frame, so Hand matches the frame HandFrames
    // starts on.
    set.Hand = set.HandFrames.Frames.first();
    set.Wait = set.WaitFrames.Frames.first();
    set.Edit = set.EditFrames.Frames.first();
    return set;
}

}  // namespace pelko
