// The table's furniture (score plates, turn hands, seat timers, frames, speech
// strips) drawn at any size: make-assets draws the resources with it, the table
// draws the pieces at the size and screen ratio they are shown at.
#pragma once

#include <QImage>
#include <QString>

namespace pelko::art {

// A piece by its resource name ("TabloSm", "TabloBg", "Hand_Up", "Hand_Down",
// "Hand_Left", "Hand_Right", "GTimerY", "GTimerR", "RamkaERSm", "RamkaERBg",
// "RamkaBBSm", "RamkaBBBg", "RamkaAc", "SPBlue" ... "SPFiolet" and their "B"
// forms) at logical size w x h for device pixel ratio `dpr`; a null image for
// another name.
QImage FurniturePicture(const QString& name, int w, int h, qreal dpr = 1);

}  // namespace pelko::art
