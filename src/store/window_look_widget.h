// The common look of the small modal windows of the store (score information, top
// ten, award): the header strip of header style 2 — a gold ribbon with the caption in
// yellow — drawn by the program itself so it needs no package, and the built-in
// pictures looked up by name with a drawn fallback.
#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QRect;

namespace pelko {

// A built-in PNG picture ":/pelko/RCDATA/<name>"; a null image when the program lacks it.
QImage BuiltinPicture(const QString& name);

// Draws the header ribbon across `rect` with `caption` in yellow (header style 2).
void PaintHeaderStyle2(QPainter& painter, const QRect& rect, const QString& caption);

// A parchment-coloured scroll of w x h: "GSvitok" when the program has it, else drawn.
QImage ScrollPicture(int w, int h);

}  // namespace pelko
