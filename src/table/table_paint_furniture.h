// The table's furniture pictures (score plates, speech strips, frames, turn hands,
// seat timers) by their resource names. The program's own pictures are used when
// it has them; otherwise an equivalent is drawn here, so the table is complete
// in any build.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pelko {

// "TabloSm", "TabloBg", "SPBlue", "SPBlueB", ..., "Hand_Up", "Hand_Down",
// "RamkaBBSm", "RamkaBBBg", "RamkaERSm", "RamkaERBg", "GTimerR", "GTimerY".
// A null image for an unknown name.
QImage TableFurniture(const QString& name);

// The same piece drawn for exactly the logical size it is shown at on a screen of
// device pixel ratio `dpr` (drawn once per size and kept); the resource scaled to
// the size when there is no drawing for the name.
QImage FurnitureAt(const QString& name, QSize size, qreal dpr);

}  // namespace pelko
