// The dialogs are designed for the small window. At the larger window sizes a
// dialog takes the table scale, so the whole program keeps one proportion: its
// size, the places of its controls, its fonts and its layout spacing grow by the
// same factor.
#pragma once

#include <QRect>

class QWidget;

namespace pelko {

// Multiplies a built dialog (and every control in it) by `k`; nothing for k <= 1.
// A dialog with a parent stays within 95% of the parent window's size (a tall
// dialog takes a smaller factor). Call once, after the dialog has all its controls.
void ScaleDialog(QWidget* dialog, double k);

// The factor a dialog was scaled by (1 when it was not). A dialog that paints its
// pictures itself scales its painter by it and paints in its design's pixels.
double DialogScale(const QWidget* dialog);
// The dialog's rectangle in its design's pixels.
QRect DesignRect(const QWidget* dialog);

}  // namespace pelko
