// The table's furniture pictures (score plates, speech strips, frames, turn hands,
// seat timers) by their resource names. The program's own pictures are used when
// it has them; otherwise an equivalent is drawn here, so the table is complete
// in any build.
#pragma once

#include <QImage>
#include <QString>

namespace pelko {

// "TabloSm", "TabloBg", "SPBlue", "SPBlueB", ..., "Hand_Up", "Hand_Down",
// "RamkaBBSm", "RamkaBBBg", "RamkaERSm", "RamkaERBg", "GTimerR", "GTimerY".
// A null image for an unknown name.
QImage TableFurniture(const QString& name);

}  // namespace pelko
