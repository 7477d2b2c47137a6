// The program's own cursors. CURARROW is a CURSOR resource holding one PNG;
// CURHAND, CURWAIT and CUREDIT are ANICURSOR resources holding an animated GIF
// (frames and their delays). All are 32 x 32; the hot spots are fixed here.
// The window code turns the frames into QCursor objects and steps them by a timer.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace pelko {

struct CursorPicture {
    QList<QImage> Frames;
    QList<int> DelaysMs;  // one per frame; empty for a still cursor
    QPoint HotSpot;
};

// CURARROW, CURHAND, CURWAIT or CUREDIT (case-insensitive); nullopt otherwise.
std::optional<CursorPicture> LoadProgramCursor(const QString& name);

}  // namespace pelko
