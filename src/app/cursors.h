// The cursor set of the main window: the system's cursors, or the program's own
// red ones (the "own cursor" option). The program's cursors are drawn here; a
// cursor that cannot be made falls back to the system's.
#pragma once

#include <QByteArray>
#include <QCursor>

namespace pelko {

struct CursorSet {
    QCursor Normal{Qt::ArrowCursor};    // CURARROW
    QCursor Hand{Qt::PointingHandCursor};  // CURHAND
    QCursor Wait{Qt::WaitCursor};       // CURWAIT
    QCursor Edit{Qt::IBeamCursor};      // CUREDIT
};

// Index 0: the system's cursors; 1: the program's own.
CursorSet LoadCursorSet(bool own);

// A cursor from the bytes of a cursor resource (.cur) or an animated cursor
// resource (.ani, its first frame). The bytes go through a temporary file of this
// process in the temporary folder, which is removed again; anything that cannot
// be read gives `fallback`.
QCursor CursorFromResource(const QByteArray& bytes, const QCursor& fallback);

}  // namespace pelko
