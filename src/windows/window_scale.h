// The dialogs are designed for the small window. At the larger window sizes a
// dialog takes the table scale, so the whole program keeps one proportion: its
// size, the places of its controls, its fonts and its layout spacing grow by the
// same factor.
#pragma once

class QWidget;

namespace pelko {

// Multiplies a built dialog (and every control in it) by `k`; nothing for k <= 1.
// Call once, after the dialog has all its controls.
void ScaleDialog(QWidget* dialog, double k);

}  // namespace pelko
