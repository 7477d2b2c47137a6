// The cursor set of the main window: the system's cursors, or the program's own
// red ones (the "own cursor" option). The program's cursors are drawn here; a
// cursor that cannot be made falls back to the system's.
#pragma once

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

}  // namespace pelko
