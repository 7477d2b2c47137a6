// The cursor set of the main window: the system's cursors, or the program's own
// red ones (the "own cursor" option). The program's cursors are drawn here; a
// cursor that cannot be made falls back to the system's.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace pelko {

// The frames of an animated cursor with each frame's time on the screen; a still
// cursor has one frame.
struct AnimatedCursor {
    QList<QCursor> Frames;
    QList<int> DelaysMs;
    bool Animated() const { return Frames.size() > 1; }
};

struct CursorSet {
    QCursor Normal{Qt::ArrowCursor};    // CURARROW
    QCursor Hand{Qt::PointingHandCursor};  // CURHAND
    QCursor Wait{Qt::WaitCursor};       // CURWAIT
    QCursor Edit{Qt::IBeamCursor};      // CUREDIT
    // The animations of the program's own hand, wait and edit cursors (empty for the
    // system's set).
    AnimatedCursor HandFrames, WaitFrames, EditFrames;
};

// Index 0: the system's cursors; 1: the program's own.
CursorSet LoadCursorSet(bool own);

// A cursor from the bytes of a cursor resource (.cur) or an animated cursor
// resource (.ani, its first frame). The bytes go through a temporary file of this
// process in the temporary folder, which is removed again; anything that cannot
// be read gives `fallback`.
QCursor CursorFromResource(const QByteArray& bytes, const QCursor& fallback);
// Every frame of an animated cursor resource with its display rate (a .cur gives one
// frame); anything that cannot be read gives the one frame `fallback`.
AnimatedCursor AnimatedCursorFromResource(const QByteArray& bytes, const QCursor& fallback);

// Plays animated cursors on widgets: each widget shows its animation's frames in
// turn while the pointer is over it.
class CursorAnimator : public QObject {
public:
    explicit CursorAnimator(QObject* parent = nullptr) : QObject(parent) {}
    // `widget` shows `cursor` (its first frame at once); a still cursor just stays.
    void Show(QWidget* widget, const AnimatedCursor& cursor);
    // Frames shown so far on `widget` (tests).
    int FramesShown(const QWidget* widget) const;

private:
    struct Entry {
        QPointer<QWidget> Widget;
        AnimatedCursor Cursor;
        int Frame = 0;
        int Shown = 0;
        std::unique_ptr<QTimer> Timer;
    };
    void Advance(Entry& entry);
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace pelko
