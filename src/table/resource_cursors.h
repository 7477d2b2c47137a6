// The program's own cursors. CURARROW is a CURSOR resource holding a .cur file;
// CURHAND, CURWAIT and CUREDIT are ANICURSOR resources holding an animated .ani
// (RIFF "ACON": a header, the display rate and one .cur per frame). All are 32 x 32
// with the hot spot kept in the files. The window code turns the frames into
// QCursor objects and steps them by a timer.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace pelko {

struct CursorPicture {
    QList<QImage> Frames;
    QList<int> DelaysMs;  // one per frame; 0 for a still cursor
    QPoint HotSpot;
};

// A .cur file or an .ani file; nullopt when the bytes are not a whole readable cursor
// (a single bad frame spoils an animated one).
std::optional<CursorPicture> DecodeCursorResource(const QByteArray& bytes);

// CURARROW, CURHAND, CURWAIT or CUREDIT (case-insensitive); nullopt otherwise.
std::optional<CursorPicture> LoadProgramCursor(const QString& name);

}  // namespace pelko
